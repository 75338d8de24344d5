#pragma once
// The dialogue player shared by the three story controllers. A story scene has one;
// it loads its Part's script, finds the segment of the current stage code between
// its marker lines, opens with the chapter's title card, then shows one line a tap
// and directs the stage from the book's cue tables. The three controllers differ
// only in their book (see CueTable.h).
//
// The hand-shake with the stage: an operation that starts an animation holds the
// cursor (taps are refused); the animation reports to CallbackEnd (fades, entrance
// tweens, the shuriken) or to CallbackMoveEnd (slides, shakes, the walk to the
// centre), and the cursor is free again once a move has ended.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "game/story/CueTable.h"
#include "game/story/StoryData.h"

namespace game {

class Singleton;
class SoundsController;
class SettingController;
struct StageInfo;

namespace story {

class StoryController : public engine::Behaviour {
 public:
  // One character on stage: the portrait object (slides, turns, carries the
  // entrance tween) and its picture (colour, sprite, shake).
  struct Portrait {
    std::string name;  // "Eva"
    engine::GameObject* GO = nullptr;
    engine::Image* Img = nullptr;
  };

  // Timings of the stage operations.
  static constexpr float kSlideSeconds = 1.0f;
  static constexpr float kFadeInSeconds = 2.0f;
  static constexpr float kFadeOutSeconds = 0.5f;
  static constexpr float kCoverWaitSeconds = 1.0f;
  // The title card fades by this much alpha per 1/60 s (1.2 a second), however
  // long the frames take.
  static constexpr float kCoverFadeStep = 0.02f;
  static constexpr float kCoverFadeFrame = 1.0f / 60.0f;
  static constexpr engine::Vec3 kLogHidden{2000, 210, 0};

  Singleton* S_Singleton = nullptr;
  SoundsController* SC_Sounds = nullptr;
  std::string sLanguage;
  int iStage = 0;
  StoryData SD_Data;
  int iStartIndex = 0;
  int iEndIndex = 0;
  int iCurrentIndex = 0;
  bool bLoadEnd = true;
  bool bLog = false;

  // The text box and the backlog.
  engine::GameObject* GO_Talker = nullptr;
  engine::Text* Txt_Talker = nullptr;
  engine::Text* Txt_Talk = nullptr;
  engine::GameObject* GO_Next = nullptr;
  engine::GameObject* GO_End = nullptr;
  engine::GameObject* GO_LogBackground = nullptr;
  engine::GameObject* GO_LogScroll = nullptr;
  engine::GameObject* GO_Content = nullptr;
  engine::ScrollBar* Sbar_Log = nullptr;
  engine::Vec3 V_LogPosition{};

  // The stage.
  engine::GameObject* GO_Background1 = nullptr;
  engine::GameObject* GO_Background2 = nullptr;
  engine::GameObject* GO_BlackBackground = nullptr;
  engine::GameObject* GO_Illur1 = nullptr;
  engine::GameObject* GO_Illur2 = nullptr;
  engine::GameObject* GO_Illur3 = nullptr;
  engine::GameObject* GO_Smoke = nullptr;
  engine::GameObject* GO_KnifeEvade = nullptr;
  engine::GameObject* GO_Shuriken = nullptr;
  engine::GameObject* PS_Rain = nullptr;  // the object carrying the rain particles
  std::vector<Portrait> portraits;        // in the book's order
  engine::Vec3 V_CharPosition{};
  engine::Vec3 V_CharLook{1, 1, 0};

  // The title card, the loading screen and the popups.
  engine::GameObject* GO_CoverBackground = nullptr;
  engine::GameObject* GO_CoverLine = nullptr;
  engine::GameObject* GO_CoverChapter = nullptr;
  engine::GameObject* GO_CoverChapterName = nullptr;
  engine::GameObject* GO_Pattern1 = nullptr;
  engine::GameObject* GO_Pattern2 = nullptr;
  engine::GameObject* GO_Pattern3 = nullptr;
  engine::GameObject* GO_Pattern4 = nullptr;
  engine::Text* Txt_Chapter = nullptr;
  engine::Text* Txt_ChapterName = nullptr;
  engine::GameObject* GO_Loading = nullptr;
  engine::GameObject* GO_Setting = nullptr;
  SettingController* SC_Setting = nullptr;
  engine::GameObject* GO_Review = nullptr;

  explicit StoryController(const StoryBook& book) : book_(book) {}

  const StoryBook& book() const { return book_; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Scene start, in order: InitLanguage, the script, SetupIndex, InitStage.
  void InitLanguage();
  void SetupIndex();
  void InitStage();
  void ProcessText();
  void WriteLog(const std::string& sTalker, const std::string& sTalk);
  void GrayCharacter();

  // Taps and buttons.
  void OnClickScreen();
  void OnClickLog();
  void OnClickSkip();
  void OnClickSettings();

  // What the scene's tweens and animations call when they end.
  void CallbackLogOn();
  void CallbackEnd();
  void CallbackMoveEnd();
  void CallbackCoverOff();

  // Stage operations.
  void TweenCharacter(engine::GameObject* X);
  void ChangePosition(engine::GameObject* X);
  void ChangeLook(engine::GameObject* X);
  void ChangeCenter(engine::GameObject* X);
  void MoveCenter(engine::GameObject* X);
  void TweenBackground(engine::GameObject* X);
  void TweenFadeInBlack();
  void TweenIllurFadeIn(engine::GameObject* X);
  void TweenIllurFadeOut(engine::GameObject* X);
  void MoveCharacter();

  // The tag of a stage code in this Part, empty for codes it does not play.
  std::string_view TagOf(int stage) const;
  // A stage object or portrait by its name in the cue tables ("Eva", "Illur1").
  engine::GameObject* Object(std::string_view name) const;
  const Portrait* FindPortrait(std::string_view name) const;
  // The script of this Part for the language.
  std::string_view ScriptPath() const;

  bool Invoke(std::string_view method, std::optional<int> arg) override;
  // The names of the book's cues that resolve to nothing: sounds the bank has not,
  // music operations, sound routines and objects the controller does not know.
  std::vector<std::string> UnknownNames() const override;
  std::string DumpKey() const override { return "story"; }
  std::string DumpJson() const override;

  // The number of backlog entries.
  int LogEntries() const;

 private:
  // Whether a tap on the story screen would reach it now.
  bool ScreenTakesTaps() const;
  void RunSteps(const Steps& steps);
  // noMoveYet: no slide or shake of these steps has started, so the next one reports.
  void RunStep(const Step& step, bool& noMoveYet);
  void HoldCursor();
  void RestoreCursor();
  // The steps of a line in one of the three end tables.
  Steps StepsOfLine(int line, Steps LineCue::*field, const std::vector<story::LineSteps>& partWide) const;
  // Loads the picture of every sprite step the segment may run, in script order,
  // so that the scene has asked for them all before its first frame.
  void LoadSegmentSprites();
  void SegmentEnd();
  void NextChapter(const StageInfo& info);
  void EndOfPart(const StageInfo& info);
  // Hides the title card, starts the music if it is not playing and shows the first line.
  void BeginLines();
  // Fades X's graphic to alpha over seconds, then reports to CallbackEnd.
  void FadeThenCallBack(engine::GameObject& X, float alpha, float seconds);
  void Highlight(const Portrait& portrait);
  engine::Image* ImageOf(std::string_view name) const;
  const SoundRoutine* RoutineNamed(std::string_view name) const;
  // Plays the sound bank's operation of that name ("PlayKnife").
  void PlaySound(std::string_view operation);
  // Whether every name a step calls by resolves.
  bool Resolves(const Step& step) const;
  // Records a cue's call of a name that resolves to nothing.
  void ReportUnknown(std::string_view name);

  engine::Routine ShowCoverOff();
  engine::Routine ShowLoading();
  engine::Routine PlaySoundRoutine(const SoundRoutine& routine);

  const StoryBook& book_;
  const StageDirection* direction_ = nullptr;
};

}  // namespace story
}  // namespace game
