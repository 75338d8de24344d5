/*
 * Keeps one surviving instance that mirrors the preference store in fields. Awake claims the
 * instance and declares the keys, then fInit reads the stored values and applies the volumes. From
 * then on the setters write through to the store, and Update rereads it whenever its revision has
 * moved. The stage code, ending and popup flags exist in memory alone.
 */
#include "game/state/Singleton.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/Engine.h"
#include "engine/Json.h"

namespace game {

Singleton* Singleton::instance = nullptr;

void Singleton::Awake() {
  if (instance == nullptr) instance = this;
  if (instance != this) {
    // A later scene's copy: the first instance and its values stay as they are.
    engine().Destroy(gameObject());
    return;
  }
  engine().DontDestroyOnLoad(gameObject());
  // The game's keys; any other stored line is dropped at the next save. The
  // highest chapter is never saved lower than another writer stored it.
  engine::Preferences& prefs = engine().prefs();
  for (const char* key : {kSoundVolume, kMusicVolume, kVibration, kMode, kReview, kFirst}) prefs.Declare(key);
  prefs.Declare(kMaxChapter, engine::Preferences::Merge::Highest);
}

// A discarded copy also comes through here, so the pointer is cleared just when its owner goes.
void Singleton::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void Singleton::OnSceneChange() {
  engine().SetTimeScale(1);
  ClearPopupFlags();
}

// The stage code and ending are left alone, so they carry over a scene change.
void Singleton::ClearPopupFlags() {
  bShowOptionPopup = bShowListPopup1 = bShowListPopup2 = bShowListPopup3 = false;
  bShowTutorial = bShowReview = false;
}

// The ratio is rounded up to two decimals: 720 x 1080 gives 0.6667, then 0.67 and the result 1;
// 720 x 1280 gives 0.5625, then 0.57 and 0. A zero height returns early to avoid the division.
int Singleton::DisplayRateFor(int width, int height) {
  if (height == 0) return 0;
  const float ratio = static_cast<float>(width) / static_cast<float>(height);
  const float rounded = std::ceil(ratio * 100) / 100;
  // Shortest decimal text of the rounded ratio, as the screen test compares texts.
  char text[32];
  // Tries ever more digits until the text reads back as the same float; nine are enough for any
  // float. For 0.67 one digit gives 0.7, which differs, and two digits match.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(rounded));
    if (std::strtof(text, nullptr) == rounded) break;
  }
  return std::string(text) == "0.67" ? 1 : 0;
}

namespace {

constexpr int kLastChapter = 19;  // the Epilogue

// The finite test comes first because a NaN would pass through clamp unchanged. It reads as full
// volume, while -0.5 becomes 0 and 3 becomes 1.
float Volume(float stored) { return std::isfinite(stored) ? std::clamp(stored, 0.0f, 1.0f) : 1.0f; }

}  // namespace

void Singleton::fInit() {
  engine::Engine& e = engine();
  e.platform().SetVSync(0);
  e.platform().SetTargetFrameRate(60);
  iMarket = 0;
  iDisplayRate = DisplayRateFor(e.platform().ScreenWidth(), e.platform().ScreenHeight());

  ReadStored();

  iEnd = 0;
  ClearPopupFlags();

  AS_Music = gameObject().GetComponent<engine::AudioSource>();
  // Keeps the listener volume, which carries the sound setting, from scaling the music too. It
  // must be set before the check below, which applies the music volume only to a source with this
  // flag.
  if (AS_Music) AS_Music->ignoreListenerVolume = true;
  e.SetListenerVolume(fSoundVolume);
  if (AS_Music && AS_Music->ignoreListenerVolume) AS_Music->SetVolume(fMusicVolume);
}

void Singleton::ReadStored() {
  // A damaged or hand-edited file must not give the game values no button can
  // set: a mode out of range reads as its default, a chapter or a volume as the
  // nearest one the game knows.
  const engine::Preferences& prefs = engine().prefs();
  // Remembering the revision here makes Update's comparison equal again, so one change in the
  // store causes one reread.
  storedRevision_ = prefs.revision();
  fSoundVolume = Volume(prefs.GetFloat(kSoundVolume, 1));
  fMusicVolume = Volume(prefs.GetFloat(kMusicVolume, 1));
  bVibration = prefs.GetBool(kVibration, true);
  iMode = prefs.GetInt(kMode, 1);
  if (iMode < 0 || iMode > 2) iMode = 1;
  iMaxChapter = std::clamp(prefs.GetInt(kMaxChapter, 0), 0, kLastChapter);
  bReview = prefs.GetBool(kReview, false);
  bFirstGame = prefs.GetBool(kFirst, true);
}

void Singleton::Update() {
  if (engine().prefs().revision() != storedRevision_) {
    // The old volumes are kept so that the engine is told only about a volume that really changed.
    const float sound = fSoundVolume, music = fMusicVolume;
    ReadStored();
    if (fSoundVolume != sound) engine().SetListenerVolume(fSoundVolume);
    if (fMusicVolume != music && AS_Music && AS_Music->ignoreListenerVolume) AS_Music->SetVolume(fMusicVolume);
  }
  saveNote_.Update(engine());
}

void Singleton::SetSoundVolume(float value) {
  fSoundVolume = value;
  engine().SetListenerVolume(value);
  engine().prefs().SetFloat(kSoundVolume, value);
}

void Singleton::SetMusicVolume(float value) {
  fMusicVolume = value;
  if (AS_Music && AS_Music->ignoreListenerVolume) AS_Music->SetVolume(value);
  engine().prefs().SetFloat(kMusicVolume, value);
}

void Singleton::SetVibration(bool value) {
  bVibration = value;
  engine().prefs().SetBool(kVibration, value);
}

void Singleton::SetMode(int value) {
  iMode = value;
  engine().prefs().SetInt(kMode, value);
  engine().prefs().Save();
}

// Writes whatever it is given; the rule that progress does not drop is kept by the callers
// RaiseAtSegmentEnd and RaiseAtVictory.
void Singleton::SetMaxChapter(int value) {
  iMaxChapter = value;
  engine().prefs().SetInt(kMaxChapter, value);
  engine().prefs().Save();
}

void Singleton::SetReview(bool value) {
  bReview = value;
  engine().prefs().SetBool(kReview, value);
  engine().prefs().Save();
}

void Singleton::SetFirstGame(bool value) {
  bFirstGame = value;
  engine().prefs().SetBool(kFirst, value);
  engine().prefs().Save();
}

std::string Singleton::DumpJson() const {
  // Built first because its finished text is nested in the state object through Raw. Without a
  // music source it reports volume 0 and not playing.
  engine::JsonObject music;
  music.Add("clip", AS_Music && AS_Music->clip ? AS_Music->clip->path : std::string())
      .Add("volume", AS_Music ? AS_Music->volume() : 0.0f)
      .Add("playing", AS_Music && AS_Music->isPlaying());
  engine::JsonObject state;
  state.Add("iMarket", iMarket)
      .Add("iDisplayRate", iDisplayRate)
      .Add("bReview", bReview)
      .Add("fSoundVolume", fSoundVolume)
      .Add("fMusicVolume", fMusicVolume)
      .Add("bVibration", bVibration)
      .Add("iMode", iMode)
      .Add("iStage", iStage)
      .Add("iMaxChapter", iMaxChapter)
      .Add("iEnd", iEnd)
      .Add("bShowOptionPopup", bShowOptionPopup)
      .Add("bShowListPopup1", bShowListPopup1)
      .Add("bShowListPopup2", bShowListPopup2)
      .Add("bShowListPopup3", bShowListPopup3)
      .Add("bShowTutorial", bShowTutorial)
      .Add("bShowReview", bShowReview)
      .Add("bFirstGame", bFirstGame)
      .Raw("music", music.str());
  return state.str();
}

}  // namespace game
