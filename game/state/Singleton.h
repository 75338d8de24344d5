#pragma once
// The game state: the one object that lives for the whole run. It holds the
// settings and progress (persisted), the stage code, ending and popup flags (in
// memory), and owns the music source. Every controller takes it from `instance`
// when its scene starts.

#include <string>

#include "engine/AudioSource.h"
#include "engine/Behaviour.h"
#include "game/state/SaveNote.h"

namespace game {

class Singleton : public engine::Behaviour {
 public:
  static Singleton* instance;

  // Preference keys and their defaults.
  static constexpr const char* kSoundVolume = "SoundVolume";
  static constexpr const char* kMusicVolume = "MusicVolume";
  static constexpr const char* kVibration = "Vibration";
  static constexpr const char* kMode = "Mode";
  static constexpr const char* kMaxChapter = "MaxChapter";
  static constexpr const char* kReview = "Review";
  static constexpr const char* kFirst = "First";

  int iMarket = 0;
  int iDisplayRate = 0;
  bool bReview = false;
  float fSoundVolume = 1;
  float fMusicVolume = 1;
  bool bVibration = true;
  engine::AudioSource* AS_Music = nullptr;
  int iMode = 1;
  int iStage = 0;
  int iMaxChapter = 0;
  int iEnd = 0;
  bool bShowOptionPopup = false;
  bool bShowListPopup1 = false;
  bool bShowListPopup2 = false;
  bool bShowListPopup3 = false;
  bool bShowTutorial = false;
  bool bFirstGame = true;
  bool bShowReview = false;

  void Awake() override;
  void Start() override { fInit(); }
  // Takes in what another writer (a second tab or process) stored, and keeps the
  // save note up.
  void Update() override;
  void OnDestroy() override;
  // A new scene starts with no popup up and time running, whatever the old one
  // left behind: its popups went with it.
  void OnSceneChange() override;
  void fInit();

  // Setters: persisted ones write the store; Mode, MaxChapter, Review and First
  // are saved at once, the volumes and vibration when the settings popup closes.
  void SetSoundVolume(float value);
  void SetMusicVolume(float value);
  void SetVibration(bool value);
  void SetMode(int value);
  void SetMaxChapter(int value);
  void SetReview(bool value);
  void SetFirstGame(bool value);
  void SetStage(int value) { iStage = value; }
  void SetEnd(int value) { iEnd = value; }
  void SetShowOptionPopup(bool value) { bShowOptionPopup = value; }
  void SetShowListPopup1(bool value) { bShowListPopup1 = value; }
  void SetShowListPopup2(bool value) { bShowListPopup2 = value; }
  void SetShowListPopup3(bool value) { bShowListPopup3 = value; }
  void SetShowTutorial(bool value) { bShowTutorial = value; }
  void SetShowReview(bool value) { bShowReview = value; }

  float GetMarket() const { return static_cast<float>(iMarket); }
  int GetDisplayRate() const { return iDisplayRate; }
  bool GetReview() const { return bReview; }
  bool GetFirstGame() const { return bFirstGame; }
  float GetSoundVolume() const { return fSoundVolume; }
  float GetMusicVolume() const { return fMusicVolume; }
  bool GetVibration() const { return bVibration; }
  int GetStage() const { return iStage; }
  int GetMode() const { return iMode; }
  int GetMaxChapter() const { return iMaxChapter; }
  int GetEnd() const { return iEnd; }
  bool GetShowOptionPopup() const { return bShowOptionPopup; }
  bool GetShowListPopup1() const { return bShowListPopup1; }
  bool GetShowListPopup2() const { return bShowListPopup2; }
  bool GetShowListPopup3() const { return bShowListPopup3; }
  bool GetShowTutorial() const { return bShowTutorial; }
  bool GetShowReview() const { return bShowReview; }
  // Whether any popup of the scene is up: the settings, a chapter list, the
  // tutorial or the review request. Back and the screen's taps wait for it.
  bool AnyPopupUp() const {
    return bShowOptionPopup || bShowListPopup1 || bShowListPopup2 || bShowListPopup3 || bShowTutorial || bShowReview;
  }

  // Music director.
  void PlayMusic();
  void PlayMusicAction();
  void PlayMusicGameStatus(int iParam);
  void PlaySorrowMusic();
  void FadeoutMusic();
  void StopMusic();
  bool IsPlayMusic() const;

  // The screen ratio test of the battle layout: "0.67" screens only.
  static int DisplayRateFor(int width, int height);

  std::string DumpKey() const override { return "state"; }
  std::string DumpJson() const override;

 private:
  void ClearPopupFlags();
  // The persisted values as the store has them now.
  void ReadStored();
  engine::Routine FadeMusic(int iFlag);
  void SetClip(const char* path);
  // Starts a track (null: the current clip again) at the music volume, ending any fade.
  void PlayTrack(const char* path);

  unsigned storedRevision_ = 0;
  SaveNote saveNote_;
};

}  // namespace game
