/*
 * Plays one segment of the story, the lines a stage code owns, on a stage of backgrounds,
 * illustrations and portraits. The start of the scene loads the script, finds the segment's first
 * and last line and runs the set-up steps; the fading title card then hands over to the first
 * line. From there each accepted tap moves a shared cursor, writes the line and its log entry and
 * runs the cue steps tied to that line. Steps that start a tween lock the cursor, and the tween's
 * callback runs the follow-up steps and unlocks it. A tap past the last line, or Skip, goes on to
 * a battle, the next chapter or the end of the Part.
 */
#include "game/story/StoryController.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/ParticleSystem.h"
#include "engine/ScrollView.h"
#include "engine/TweenPlayer.h"
#include "game/audio/SoundsController.h"
#include "game/state/Catalogue.h"
#include "game/state/Singleton.h"

namespace game::story {

using engine::GameObject;

namespace {

// Alpha stays at 1, so a dimmed portrait gets darker without turning see-through.
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
// Every shake of the stage: one second, strength 5, vibrato 20, randomness 90,
// no snapping, and it does not die down.
constexpr engine::ShakeParams kShake{5, 20, 90, false, false};

// An exact match by linear search. An empty list contains nothing, so a highlight row or grey set
// without stages applies nowhere.
template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Every text label of an object and its children, in hierarchy order.
void CollectTexts(GameObject& object, std::vector<engine::Text*>& out) {
  // The object's own labels come before those of its children, and each child is finished before
  // the next. WriteLog relies on this order to tell the speaker label from the text label.
  for (const auto& component : object.components())
    if (auto* text = dynamic_cast<engine::Text*>(component.get())) out.push_back(text);
  for (const auto& child : object.children()) CollectTexts(*child, out);
}

// The colour of an object's graphic of kind Graphic (Image or Text), if it has one.
template <class Graphic>
engine::Color* ColourOf(GameObject* object) {
  // The result points into the live component, so writing through it recolours the graphic at
  // once. It is null when the object or the graphic is missing, and callers must check for that.
  if (!object) return nullptr;
  auto* graphic = object->GetComponent<Graphic>();
  return graphic ? &graphic->color : nullptr;
}

// The stage objects by their names in the cue tables; the portraits go by theirs.
struct NamedObject {
  std::string_view name;
  GameObject* StoryController::*field;
};
// Object searches this table before the portraits, so a portrait that shared one of these names
// could not be reached through it. A new stage object needs a row here before cues can name it.
constexpr NamedObject kObjects[] = {
    {"Background1", &StoryController::GO_Background1},
    {"Background2", &StoryController::GO_Background2},
    {"BlackBackground", &StoryController::GO_BlackBackground},
    {"Illur1", &StoryController::GO_Illur1},
    {"Illur2", &StoryController::GO_Illur2},
    {"Illur3", &StoryController::GO_Illur3},
    {"Smoke", &StoryController::GO_Smoke},
    {"KnifeEvade", &StoryController::GO_KnifeEvade},
    {"Shuriken", &StoryController::GO_Shuriken},
    {"Rain", &StoryController::PS_Rain},
    {"Review", &StoryController::GO_Review},
    {"Next", &StoryController::GO_Next},
    {"End", &StoryController::GO_End},
};

// The game state's music operations that cues name.
struct MusicOperation {
  std::string_view name;
  void (Singleton::*play)();
};
constexpr MusicOperation kMusicOperations[] = {
    {"FadeoutMusic", &Singleton::FadeoutMusic},
    {"PlaySorrowMusic", &Singleton::PlaySorrowMusic},
    {"StopMusic", &Singleton::StopMusic},
    {"PlayMusic", &Singleton::PlayMusic},
};

// The name must match exactly, case included. The pointer leads into a constant table and stays
// valid; null means the name is unknown.
const MusicOperation* MusicOperationNamed(std::string_view name) {
  for (const MusicOperation& operation : kMusicOperations)
    if (operation.name == name) return &operation;
  return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- scene start

void StoryController::Start() {
  // The order matters: the language picks the script, the script gives the line range, and the
  // range limits which sprites are loaded. InitStage comes after all of these because it may show
  // the first line at once.
  S_Singleton = Singleton::instance;
  iStage = S_Singleton ? S_Singleton->GetStage() : 0;
  InitLanguage();
  SD_Data = StoryData::Load(engine().resources(), std::string(ScriptPath()));
  SetupIndex();
  LoadSegmentSprites();
  InitStage();
  V_CharPosition = {0, 0, 0};
  V_CharLook = {1, 1, 0};
}

void StoryController::InitLanguage() {
  // Any language other than "Korean" gets the English card and, through ScriptPath, the English
  // script.
  sLanguage = engine().platform().Language();
  // Only the codes that open a chapter of this Part have a title card of their own.
  const bool opensChapter = iStage == 0 || iStage == 191 || (iStage % 10 == 1 && iStage <= 181);
  // Codes 1, 11, 21 and so on up to 181 pass, as do 0 and 191. Code 12 leaves a remainder of 2 and
  // fails, so the labels keep the text they had.
  if (!opensChapter || !book_.FindStage(iStage)) return;
  // Integer division turns the stage code into the chapter number: 0 gives 0, 11 gives 1 and 191
  // gives 19.
  const ChapterTitle* title = TitleOfChapter(iStage / 10);
  if (!title) return;
  const bool korean = sLanguage == "Korean";
  if (Txt_Chapter) Txt_Chapter->text = std::string(korean ? title->cardLabelKorean : title->cardLabelEnglish);
  if (Txt_ChapterName) Txt_ChapterName->text = std::string(korean ? title->cardNameKorean : title->cardNameEnglish);
}

std::string_view StoryController::ScriptPath() const {
  return sLanguage == "Korean" ? book_.scriptKorean : book_.scriptEnglish;
}

std::string_view StoryController::TagOf(int stage) const {
  const StageDirection* direction = book_.FindStage(stage);
  return direction ? direction->tag : std::string_view{};
}

// Finds the segment between its two marker lines, which carry the tag as their speaker. With the
// start marker at index 40 and the end marker at 55, the segment runs from 41 to 54 and the cursor
// starts at 41. When a marker is not found, the matching index keeps the value it had.
void StoryController::SetupIndex() {
  const std::string_view tag = TagOf(iStage);
  for (int i = 0; i < static_cast<int>(SD_Data.Llist.size()); ++i) {
    const StoryData::Contents& line = SD_Data.Llist[static_cast<size_t>(i)];
    if (line.sTalker != tag) continue;
    if (line.sTalk == kStartMarker) {
      // A later start of the same tag overrides an earlier one.
      iStartIndex = iCurrentIndex = i + 1;
    } else if (line.sTalk == kEndMarker) {
      iEndIndex = i - 1;
      // The first end marker closes the search, so later lines with the same tag are not looked
      // at.
      break;
    }
  }
}

// Asks for the segment's sprites ahead of play. The results are dropped here; RunStep asks for the
// same path again when the cue comes up. A new operation that swaps a picture has to be added to
// this loader too.
void StoryController::LoadSegmentSprites() {
  const StageDirection* direction = book_.FindStage(iStage);
  if (!direction) return;
  engine::Resources& resources = engine().resources();
  auto load = [&](const Steps& steps) {
    for (const Step& step : steps) {
      // A portrait the script names may show the face it was built with.
      if (const Portrait* portrait = FindPortrait(step.object); portrait && portrait->Img && portrait->Img->sprite)
        resources.LoadSprite(portrait->Img->sprite->path);
      // Uses the same ImageOf test as RunStep, so a picture whose target has no image is not
      // loaded.
      if (step.op == Op::Sprite && ImageOf(step.object)) resources.LoadSprite(std::string(step.text));
    }
  };
  // The set-up, then line by line what a tap, an ended fade and an ended move
  // run there.
  load(direction->setUp);
  // Both ends are included. An empty range, with the end before the start, loads just the set-up's
  // sprites.
  for (int line = iStartIndex; line <= iEndIndex; ++line) {
    for (const LineCue& cue : direction->lines)
      if (cue.line == line) load(cue.cue);
    // Unlike the tap cues above, which come from this stage alone, these lists are gathered from
    // every stage of the book, exactly as the callbacks gather them at run time.
    load(StepsOfLine(line, &LineCue::end, book_.endCues));
    load(StepsOfLine(line, &LineCue::move, book_.moves));
    load(StepsOfLine(line, &LineCue::afterMove, book_.afterMoves));
  }
}

void StoryController::InitStage() {
  V_LogPosition = kLogHidden;
  if (GO_LogScroll) GO_LogScroll->position = V_LogPosition;
  Hide(GO_LogScroll);
  Hide(GO_LogBackground);

  Hide(GO_Setting);
  Hide(GO_Next);
  Hide(GO_End);
  Hide(GO_Loading);

  // The pointer is kept for the taps and is null for a code the book does not list. The set-up
  // runs after the hiding above, so its steps have the last word on what is visible.
  direction_ = book_.FindStage(iStage);
  if (direction_) RunSteps(direction_->setUp);

  // A second segment follows its battle and opens without a title card.
  if (iStage % 10 == 2) {
    // The cursor must already stand on the first line here. CallbackCoverOff leaves out the same
    // codes, otherwise the first line would be written and logged twice.
    BeginLines();
  }
}

// Lets go of the references without deleting any object. Code that still runs afterwards meets
// null and takes its early exit, as Update does without S_Singleton.
void StoryController::OnDestroy() {
  S_Singleton = nullptr;
  SC_Sounds = nullptr;
  SC_Setting = nullptr;
  GO_Talker = GO_Next = GO_End = GO_LogBackground = GO_LogScroll = GO_Content = nullptr;
  Txt_Talker = Txt_Talk = Txt_Chapter = Txt_ChapterName = nullptr;
  Sbar_Log = nullptr;
  GO_Background1 = GO_Background2 = GO_BlackBackground = nullptr;
  GO_Illur1 = GO_Illur2 = GO_Illur3 = GO_Smoke = GO_KnifeEvade = GO_Shuriken = PS_Rain = nullptr;
  GO_CoverBackground = GO_CoverLine = GO_CoverChapter = GO_CoverChapterName = nullptr;
  GO_Pattern1 = GO_Pattern2 = GO_Pattern3 = GO_Pattern4 = nullptr;
  GO_Loading = GO_Setting = GO_Review = nullptr;
  portraits.clear();
}

// ---------------------------------------------------------------- one line

void StoryController::ProcessText() {
  // A missing or short script leaves nothing to show; the stage stays empty.
  if (iCurrentIndex < 0 || iCurrentIndex >= static_cast<int>(SD_Data.Llist.size())) return;
  const StoryData::Contents& line = SD_Data.Llist[static_cast<size_t>(iCurrentIndex)];
  // The Next marker is switched on with the first line; after that, HoldCursor and RestoreCursor
  // turn it off and on.
  if (iCurrentIndex == iStartIndex) Show(GO_Next);
  if (line.sTalker == kNarration) {
    Hide(GO_Talker);
  } else {
    Show(GO_Talker);
    if (Txt_Talker) Txt_Talker->text = line.sTalker;
  }
  if (Txt_Talk) Txt_Talk->text = line.sTalk;
  // Each call adds an entry, so running ProcessText twice for one line would show that line twice
  // in the backlog.
  WriteLog(line.sTalker, line.sTalk);
  // Everyone is dimmed first and the speakers lit afterwards. In the reverse order the grey would
  // cover the highlight.
  GrayCharacter();

  // The first fitting row wins. It must list the stage, and then either the speaker or this line's
  // index among its forced lines. Forced indices count from the start of the whole script, not of
  // the segment.
  for (const HighlightRow& row : book_.highlights) {
    if (!Contains(row.stages, iStage)) continue;
    if (!Contains(row.speakers, std::string_view(line.sTalker)) && !Contains(row.forced, iCurrentIndex)) continue;
    for (std::string_view name : row.portraits)
      if (const Portrait* portrait = FindPortrait(name)) Highlight(*portrait);
    break;
  }
}

// When a row names several portraits they are lit in turn, and the last one ends up in front of
// the others.
void StoryController::Highlight(const Portrait& portrait) {
  // Lighting never shows a hidden portrait.
  if (portrait.Img) portrait.Img->color = engine::Color::White();
  if (portrait.GO) portrait.GO->SetAsLastSibling();
}

// All sets that list the stage are applied, unlike the highlight rows, where the first match ends
// the search. Just the colour changes; the drawing order stays as it was.
void StoryController::GrayCharacter() {
  for (const GreySet& set : book_.greys) {
    if (!Contains(set.stages, iStage)) continue;
    for (std::string_view name : set.portraits)
      if (const Portrait* portrait = FindPortrait(name); portrait && portrait->Img) portrait->Img->color = kGrey;
  }
}

void StoryController::WriteLog(const std::string& sTalker, const std::string& sTalk) {
  if (!GO_Content) return;
  GameObject* entry = engine().resources().Instantiate("Prefab/Panel_LogText", *GO_Content);
  if (!entry) return;
  entry->SetAsLastSibling();
  std::vector<engine::Text*> labels;
  // Label 0 is the speaker and label 1 the spoken text, by hierarchy order in the prefab.
  // Reordering the prefab's labels would swap them.
  CollectTexts(*entry, labels);
  // Narration keeps the template's own speaker label.
  if (labels.size() > 0 && sTalker != kNarration) labels[0]->text = sTalker;
  if (labels.size() > 1) labels[1]->text = sTalk;
}

// Counts the children of the list, so anything else placed under GO_Content is counted as well.
int StoryController::LogEntries() const {
  return GO_Content ? static_cast<int>(GO_Content->children().size()) : 0;
}

// ---------------------------------------------------------------- the tap

void StoryController::OnClickScreen() {
  // bLoadEnd is false while a tween holds the cursor. A tap let through then would move the
  // cursor, and the tween's callback would run the steps of the wrong line.
  if (!bLoadEnd || bLog) return;
  // The cursor may run past the end. With the last line at 54, the next tap makes it 55 and ends
  // the segment; if the review popup opened there, a later tap makes it 56 and reaches SegmentEnd
  // again.
  ++iCurrentIndex;
  // The text goes first and the cues after it, so a cue can override the colours and drawing order
  // that the highlight has just set.
  if (iCurrentIndex <= iEndIndex) ProcessText();
  if (!direction_) return;
  // A cue line outside the segment (a script shorter than its table) never runs.
  if (iCurrentIndex <= iEndIndex)
    for (const LineCue& cue : direction_->lines)
      if (cue.line == iCurrentIndex) RunSteps(cue.cue);
  // Checked after the cues have run, so the End marker replaces Next even if one of them called
  // RestoreCursor.
  if (iCurrentIndex == iEndIndex) {
    Hide(GO_Next);
    Show(GO_End);
  }
  if (iCurrentIndex > iEndIndex) SegmentEnd();
}

// Inside this method SegmentEnd::Battle still names the enumeration, because a name before :: is
// looked up among types and namespaces, not functions.
void StoryController::SegmentEnd() {
  const StageInfo* info = FindStage(iStage);
  if (!info || info->part != book_.part || !S_Singleton) return;
  switch (info->end) {
    case SegmentEnd::Battle:
      StartRoutine("ShowLoading", ShowLoading());
      break;
    case SegmentEnd::NextChapter:
      NextChapter(*info);
      break;
    case SegmentEnd::Review:
      // The one-time review request; the scene stays on its last line, and the
      // first tap after the popup has closed takes the normal way on.
      if (S_Singleton->GetMarket() < 3 && !S_Singleton->GetReview() && !engine().scenes().loading()) {
        if (SC_Sounds) SC_Sounds->PlayClick();
        // Set before the popup shows, so the next pass through this case finds GetReview true and
        // goes on to the next chapter.
        S_Singleton->SetReview(true);
        engine().SetTimeScale(0);
        S_Singleton->SetShowReview(true);
        Show(GO_Review);
      } else {
        NextChapter(*info);
      }
      break;
    case SegmentEnd::EndOfPart:
      EndOfPart(*info);
      break;
  }
}

// Uses S_Singleton without a check; both callers test it first. The new stage must be stored
// before the load, since a story scene reads it in Start.
void StoryController::NextChapter(const StageInfo& info) {
  S_Singleton->StopMusic();
  RaiseAtSegmentEnd(*S_Singleton, info.raiseFrom);
  S_Singleton->SetStage(info.nextStage);
  engine().scenes().Load(std::string(info.nextScene));
}

// Records the ending through SetEnd and, unlike NextChapter, sets no next stage itself.
void StoryController::EndOfPart(const StageInfo& info) {
  S_Singleton->StopMusic();
  RaiseAtSegmentEnd(*S_Singleton, info.raiseFrom);
  S_Singleton->SetEnd(info.ending);
  engine().scenes().Load(std::string(info.nextScene));
}

void StoryController::OnClickSkip() {
  // Skip works at any moment: neither the cursor nor the backlog stops it.
  if (SC_Sounds) SC_Sounds->PlayClick();
  if (S_Singleton) S_Singleton->StopMusic();
  const StageInfo* info = FindStage(iStage);
  // The book is asked here as well because Skip can come without any cue table for the stage; on
  // the tap's path OnClickScreen has already returned in that case.
  if (!info || info->part != book_.part || !S_Singleton || !book_.FindStage(iStage)) return;
  switch (info->end) {
    case SegmentEnd::Battle:
      StartRoutine("ShowLoading", ShowLoading());
      break;
    case SegmentEnd::NextChapter:
    case SegmentEnd::Review:  // Skip never asks for the review
      NextChapter(*info);
      break;
    case SegmentEnd::EndOfPart:
      EndOfPart(*info);
      break;
  }
}

void StoryController::OnClickSettings() {
  // Once Skip or a segment end has asked for the next scene, no popup opens: it
  // would leave that scene frozen.
  if (engine().scenes().loading()) return;
  // Freezes scaled time while the popup is up. The title card fades on unscaled time and is not
  // held by this.
  engine().SetTimeScale(0);
  if (SC_Sounds) SC_Sounds->PlayClick();
  // Update reads this flag, so a second Back press does not open the popup again.
  if (S_Singleton) S_Singleton->SetShowOptionPopup(true);
  Show(GO_Setting);
}

void StoryController::Update() {
  if (!S_Singleton) return;
  // Returns before any key is read, so the tap keys are ignored along with Back while the request
  // is up.
  if (book_.backWaitsForReview && S_Singleton->GetShowReview()) return;
  const engine::Input& input = engine().input();
  // A player who left the game comes back to the settings popup, as after Back.
  if (!S_Singleton->GetShowOptionPopup() && (input.GetKeyDown(engine::Key::Back) || input.GetKeyDown(engine::Key::Pause)))
    OnClickSettings();
  // Space and Enter (a gamepad's A) are a tap on the story screen.
  if ((input.GetKeyDown(engine::Key::Space) || input.GetKeyDown(engine::Key::Enter)) && ScreenTakesTaps())
    OnClickScreen();
}

bool StoryController::ScreenTakesTaps() const {
  // What keeps a finger off the story screen keeps the keys off it too: a popup, the
  // backlog, the title card and the loading screen lie over it; a scene on its way
  // out takes no more lines.
  auto shown = [](const GameObject* object) { return object && object->activeInHierarchy(); };
  // Needs S_Singleton, which Update has checked. Whether a tween holds the cursor is not tested
  // here, because OnClickScreen does that itself.
  return !S_Singleton->AnyPopupUp() && !bLog &&
         !shown(GO_CoverBackground) && !shown(GO_Loading) && !engine().scenes().loading();
}

// ---------------------------------------------------------------- the backlog

void StoryController::OnClickLog() {
  // The lock covers opening and closing alike, so the log cannot change while an effect is holding
  // the cursor.
  if (!bLoadEnd) return;
  if (SC_Sounds) SC_Sounds->PlayClick();
  if (!bLog) {
    // Set at once, not when the backdrop is done, so taps stop immediately and CallbackLogOn can
    // tell an open log from one closed early.
    bLog = true;
    Show(GO_LogScroll);
    Show(GO_LogBackground);
    // The list comes into view when the backdrop's tween ends (CallbackLogOn).
    RestartTween(GO_LogBackground);
  } else {
    // Only x moves between hidden and shown; CallbackLogOn brings it back to 0, and y keeps the
    // value InitStage gave it.
    V_LogPosition.x = kLogHidden.x;
    bLog = false;
    if (GO_LogScroll) GO_LogScroll->position = V_LogPosition;
    Hide(GO_LogScroll);
    Hide(GO_LogBackground);
  }
}

void StoryController::CallbackLogOn() {
  // The log may have been closed before the backdrop finished.
  if (!bLog) return;
  V_LogPosition.x = 0;
  if (GO_LogScroll) {
    GO_LogScroll->position = V_LogPosition;
    // The newest lines first: the list opens at its bottom, where the bar reads 0.
    if (auto* view = GO_LogScroll->GetComponent<engine::ScrollView>()) view->ScrollToBottom();
  }
  if (Sbar_Log) Sbar_Log->value = 0;
}

// ---------------------------------------------------------------- title card and loading

void StoryController::CallbackCoverOff() {
  if (iStage % 10 != 2) StartRoutine("ShowCoverOff", ShowCoverOff());
}

// Waits, fades the title card and then starts the lines. If the first line is narration, the
// talker is hidden before the fade, so it does not show through the thinning card.
engine::Routine StoryController::ShowCoverOff() {
  if (iCurrentIndex >= 0 && iCurrentIndex < static_cast<int>(SD_Data.Llist.size()) &&
      SD_Data.Llist[static_cast<size_t>(iCurrentIndex)].sTalker == kNarration)
    Hide(GO_Talker);
  co_await engine::WaitSeconds{kCoverWaitSeconds};

  // The eight graphics of the card fade together; only the backdrop's alpha ends
  // the loop, so the others may go below zero on the way.
  using engine::Image, engine::Text;
  // A missing graphic leaves a null entry, which the loops skip. These pointers are used across
  // frames, so the card's objects have to live until the fade ends.
  engine::Color* targets[8] = {ColourOf<Image>(GO_CoverBackground), ColourOf<Image>(GO_CoverLine),
                               ColourOf<Text>(GO_CoverChapter),     ColourOf<Text>(GO_CoverChapterName),
                               ColourOf<Image>(GO_Pattern1),        ColourOf<Image>(GO_Pattern2),
                               ColourOf<Image>(GO_Pattern3),        ColourOf<Image>(GO_Pattern4)};
  engine::Color colours[8];
  for (int i = 0; i < 8; ++i) colours[i] = targets[i] ? *targets[i] : engine::Color{0, 0, 0, 0};

  // Without a backdrop the loop is skipped and the lines begin right after the wait.
  while (targets[0] && colours[0].a > 0) {
    // Written as a step per reference frame, so frames of exactly that length
    // step exactly as much; unscaled, as the card goes on fading under a popup.
    const float step = kCoverFadeStep * (engine().time().unscaledDeltaTime / kCoverFadeFrame);
    // Every graphic loses the same amount. If the backdrop starts at alpha 1 and a pattern at 0.5,
    // the pattern is at 0 halfway through and near -0.5 at the end. A frame twice the reference
    // length takes twice the step.
    for (int i = 0; i < 8; ++i) {
      colours[i].a -= step;
      if (targets[i]) *targets[i] = colours[i];
    }
    co_await engine::EndOfFrame{};
  }

  BeginLines();
}

// Both ways into the dialogue meet here, with and without a title card. The first line gets its
// text but no tap cue, since those run in OnClickScreen after the cursor has moved; the opening
// picture has to come from the set-up.
void StoryController::BeginLines() {
  for (GameObject* cover : {GO_CoverBackground, GO_Pattern1, GO_Pattern2, GO_Pattern3, GO_Pattern4}) Hide(cover);
  // Music that is already playing, perhaps begun by a set-up step, is not started again.
  if (S_Singleton && !S_Singleton->IsPlayMusic()) S_Singleton->PlayMusic();
  ProcessText();
}

engine::Routine StoryController::ShowLoading() {
  Show(GO_Loading);
  RestartTween(GO_Loading);
  if (S_Singleton) S_Singleton->StopMusic();
  const StageInfo* info = FindStage(iStage);
  const BattleInfo* battle = info && info->part == book_.part ? BattleFromStage(iStage) : nullptr;
  if (!battle) co_return;
  // The scene loads in the background while the loading panel is up, and the routine waits on that
  // load.
  auto load = engine().scenes().LoadAsync(std::string(battle->scene));
  co_await engine::WaitLoad{load};
}

// The routine is taken by reference and read again after each wait, so it must outlive the
// playback; RunStep passes one that belongs to the book. A beat with a wait of 0 is followed by
// the next without a pause.
engine::Routine StoryController::PlaySoundRoutine(const SoundRoutine& routine) {
  for (const SoundBeat& beat : routine.beats) {
    PlaySound(beat.sound);
    if (beat.waitAfter > 0) co_await engine::WaitSeconds{beat.waitAfter};
  }
}

// ---------------------------------------------------------------- the cursor hand-shake

void StoryController::HoldCursor() {
  // A flag, not a counter: after two holds, the first restore already frees the cursor. Whoever
  // holds must make sure that some callback or step restores it.
  bLoadEnd = false;
  Hide(GO_Next);
}

void StoryController::RestoreCursor() {
  bLoadEnd = true;
  // On the last line the End marker stands in for Next, so Next stays hidden.
  if (iCurrentIndex != iEndIndex) Show(GO_Next);
}

// Collects the steps a line has in one phase, picked by the member pointer. It looks through all
// stages of the book, then the part-wide rows, and keeps that order. Nothing is merged, so a step
// listed in both places runs twice.
Steps StoryController::StepsOfLine(int line, Steps LineCue::*field,
                                  const std::vector<story::LineSteps>& partWide) const {
  Steps steps;
  for (const StageDirection& stage : book_.stages)
    for (const LineCue& cue : stage.lines)
      if (cue.line == line) steps.insert(steps.end(), (cue.*field).begin(), (cue.*field).end());
  for (const story::LineSteps& row : partWide)
    if (Contains(row.lines, line)) steps.insert(steps.end(), row.steps.begin(), row.steps.end());
  return steps;
}

// Runs when a fade ends. The cursor has been locked since the fade began, so iCurrentIndex is
// still the line that started it. MoveCharacter then either starts the line's moves or frees the
// cursor.
void StoryController::CallbackEnd() {
  RunSteps(StepsOfLine(iCurrentIndex, &LineCue::end, book_.endCues));
  MoveCharacter();
}

void StoryController::MoveCharacter() {
  const Steps moves = StepsOfLine(iCurrentIndex, &LineCue::move, book_.moves);
  // RunStep clears this when it really starts a slide or a shake. A move whose target is missing
  // leaves it true, so the line cannot wait for a callback that would not come.
  bool noMoveYet = true;
  for (const Step& step : moves) RunStep(step, noMoveYet);
  // A line without a slide or a shake frees the cursor at once.
  if (noMoveYet) RestoreCursor();
}

// The cursor is freed before the follow-up steps, because one of them may hold it again for
// another tween. The other order would undo that hold.
void StoryController::CallbackMoveEnd() {
  RestoreCursor();
  RunSteps(StepsOfLine(iCurrentIndex, &LineCue::afterMove, book_.afterMoves));
}

// ---------------------------------------------------------------- stage operations

void StoryController::TweenCharacter(GameObject* X) {
  // A portrait the scene does not have cannot report back; it must not hold the cursor.
  if (!X) return;
  // No completion is attached here, unlike in the fades below. The release has to arrive from
  // elsewhere, and CallbackEnd and CallbackMoveEnd can be called by name through Invoke.
  HoldCursor();
  Show(X);
  X->SetAsLastSibling();
  RestartTween(X);
}

// Mirrors the object across the middle of its parent: x = -300 becomes 300, and a second call puts
// it back.
void StoryController::ChangePosition(GameObject* X) {
  if (!X) return;
  V_CharPosition = X->position;
  V_CharPosition.x = -V_CharPosition.x;
  X->position = V_CharPosition;
}

// Flips the picture left to right by negating the x scale, so 1 becomes -1. Calling it twice
// restores the first look.
void StoryController::ChangeLook(GameObject* X) {
  if (!X) return;
  V_CharLook = X->scale;
  V_CharLook.x = -V_CharLook.x;
  X->scale = V_CharLook;
}

void StoryController::ChangeCenter(GameObject* X) {
  if (X) X->position.x = 0;
}

// Reports to CallbackMoveEnd and so goes straight to the after-move steps; the line's end and move
// steps are not run by it.
void StoryController::MoveCenter(GameObject* X) {
  if (!X) return;
  HoldCursor();
  engine().tweens().MoveX(*X, 0, kSlideSeconds).OnComplete(engine::Call(*this, &StoryController::CallbackMoveEnd));
}

void StoryController::TweenBackground(GameObject* X) {
  if (!X) return;
  HoldCursor();
  Show(X);
  // Starts from clear white, so an object that was shown before fades in from nothing again. The
  // drawing order is left alone, unlike in TweenIllurFadeIn, which also brings its object to the
  // front.
  if (auto* image = X->GetComponent<engine::Image>()) image->color = {1, 1, 1, 0};
  FadeThenCallBack(*X, 1, kFadeInSeconds);
}

void StoryController::TweenFadeInBlack() {
  if (!GO_BlackBackground) return;
  HoldCursor();
  Show(GO_BlackBackground);
  GO_BlackBackground->SetAsLastSibling();
  // The fade starts from the alpha the cover has.
  FadeThenCallBack(*GO_BlackBackground, 1, kFadeInSeconds);
}

// The common tail of the fades. Callers hold the cursor first, and CallbackEnd leads to its
// release.
void StoryController::FadeThenCallBack(GameObject& X, float alpha, float seconds) {
  engine().tweens().Fade(X, alpha, seconds).SetEase(engine::Ease::Linear).OnComplete(
      engine::Call(*this, &StoryController::CallbackEnd));
}

void StoryController::TweenIllurFadeIn(GameObject* X) {
  if (!X) return;
  HoldCursor();
  Show(X);
  X->SetAsLastSibling();
  if (auto* image = X->GetComponent<engine::Image>()) image->color = {1, 1, 1, 0};
  FadeThenCallBack(*X, 1, kFadeInSeconds);
}

void StoryController::TweenIllurFadeOut(GameObject* X) {
  if (!X) return;
  HoldCursor();
  Show(X);
  // The object stays active at alpha 0 when this ends. If it should be switched off, the line
  // needs a Hide among its end steps.
  FadeThenCallBack(*X, 0, kFadeOutSeconds);
}

// ---------------------------------------------------------------- the cue steps

void StoryController::RunSteps(const Steps& steps) {
  // The flag is fresh for each list, so the first slide or shake of every list reports its end.
  bool noMoveYet = true;
  for (const Step& step : steps) RunStep(step, noMoveYet);
}

// Carries out one step. The flag is shared by all steps of a list and tells whether a slide or
// shake has already taken on the job of reporting. A step whose object is empty or unknown gets a
// null X.
void StoryController::RunStep(const Step& step, bool& noMoveYet) {
  GameObject* X = step.object.empty() ? nullptr : Object(step.object);
  switch (step.op) {
    case Op::Show: Show(X); break;
    case Op::Hide: Hide(X); break;
    case Op::ShowInFront:
      Show(X);
      if (X) X->SetAsLastSibling();
      break;
    case Op::ToFront:
      if (X) X->SetAsLastSibling();
      break;
    case Op::Place:
      if (X) X->position = step.value;
      break;
    case Op::Sprite:
      if (engine::Image* image = ImageOf(step.object)) image->sprite = engine().resources().LoadSprite(std::string(step.text));
      break;
    case Op::White:
      if (engine::Image* image = ImageOf(step.object)) image->color = engine::Color::White();
      break;
    case Op::Sound: PlaySound(step.text); break;
    case Op::Music:
      // The name is looked up before S_Singleton is tested, so an unknown one is reported even
      // without a game state. The variable declared in the condition is still in scope in the else
      // branch.
      if (const MusicOperation* music = MusicOperationNamed(step.text); !music) ReportUnknown(step.text);
      else if (S_Singleton) (S_Singleton->*music->play)();
      break;
    case Op::Start:
      if (const SoundRoutine* routine = RoutineNamed(step.text); !routine) ReportUnknown(step.text);
      else StartRoutine(std::string(routine->name), PlaySoundRoutine(*routine));
      break;
    case Op::Hold: HoldCursor(); break;
    case Op::Restore: RestoreCursor(); break;
    case Op::StopParticles:
      if (X)
        if (auto* particles = X->GetComponent<engine::ParticleSystem>()) particles->Stop();
      break;
    case Op::TweenCharacter: TweenCharacter(X); break;
    case Op::ChangePosition: ChangePosition(X); break;
    case Op::ChangeLook: ChangeLook(X); break;
    case Op::ChangeCenter: ChangeCenter(X); break;
    case Op::MoveCenter: MoveCenter(X); break;
    case Op::TweenBackground: TweenBackground(X); break;
    case Op::TweenFadeInBlack: TweenFadeInBlack(); break;
    case Op::TweenIllurFadeIn: TweenIllurFadeIn(X); break;
    case Op::TweenIllurFadeOut: TweenIllurFadeOut(X); break;
    // Runs the current line's move list with a flag of its own. The step must not stand in a move
    // list itself, as it would call itself without end.
    case Op::MoveCharacter: MoveCharacter(); break;
    // Does not hold the cursor. After a fade it is still held, but a slide in a tap cue or a
    // set-up needs a Hold step before it if taps should wait.
    case Op::Slide: {
      if (!X) break;
      engine::Tween& slide = engine().tweens().MoveX(*X, step.value.x, kSlideSeconds);
      // Of two slides started together, the first one reports.
      if (noMoveYet) slide.OnComplete(engine::Call(*this, &StoryController::CallbackMoveEnd));
      noMoveYet = false;
      break;
    }
    case Op::Shake: {
      const Portrait* portrait = FindPortrait(step.object);
      // Shakes the portrait's image object where there is one, otherwise the object the name
      // stands for.
      GameObject* target = portrait && portrait->Img ? &portrait->Img->gameObject() : X;
      if (!target) break;
      engine::Tween& shake = engine().tweens().Shake(*target, kSlideSeconds, kShake);
      if (noMoveYet) shake.OnComplete(engine::Call(*this, &StoryController::CallbackMoveEnd));
      noMoveYet = false;
      break;
    }
  }
}

// The pointer leads into the portraits list, so it is good until that list changes; OnDestroy
// clears it.
const StoryController::Portrait* StoryController::FindPortrait(std::string_view name) const {
  for (const Portrait& portrait : portraits)
    if (portrait.name == name) return &portrait;
  return nullptr;
}

GameObject* StoryController::Object(std::string_view name) const {
  for (const NamedObject& named : kObjects)
    if (named.name == name) return this->*named.field;
  const Portrait* portrait = FindPortrait(name);
  return portrait ? portrait->GO : nullptr;
}

// Portraits are tried first here, the reverse of Object. A portrait without an image gives null
// and does not fall back on the components of its GO.
engine::Image* StoryController::ImageOf(std::string_view name) const {
  if (const Portrait* portrait = FindPortrait(name)) return portrait->Img;
  GameObject* object = Object(name);
  return object ? object->GetComponent<engine::Image>() : nullptr;
}

// ---------------------------------------------------------------- names the cues call by

const SoundRoutine* StoryController::RoutineNamed(std::string_view name) const {
  for (const SoundRoutine& routine : book_.routines)
    if (routine.name == name) return &routine;
  return nullptr;
}

// The name is resolved before SC_Sounds is tested, so an unknown sound is reported even in a scene
// without a sounds controller.
void StoryController::PlaySound(std::string_view operation) {
  const std::optional<SoundsController::Effect> effect = SoundsController::EffectNamed(operation);
  if (!effect) ReportUnknown(operation);
  else if (SC_Sounds) SC_Sounds->PlaySource(*effect);
}

void StoryController::ReportUnknown(std::string_view name) {
  engine().trace().UnknownCall(gameObject().Path(), std::string(name));
}

// Tells whether RunStep could find the name a step uses, without running it. An operation that
// looks its text up by name needs a case here too, or a wrong name passes unnoticed.
bool StoryController::Resolves(const Step& step) const {
  switch (step.op) {
    case Op::Sound: return SoundsController::EffectNamed(step.text).has_value();
    case Op::Music: return MusicOperationNamed(step.text) != nullptr;
    case Op::Start: return RoutineNamed(step.text) != nullptr;
    default: break;
  }
  if (step.object.empty()) return true;
  const auto named = [&](const NamedObject& object) { return object.name == step.object; };
  // Compares with the portrait names listed in the book, not the portraits in the scene, so the
  // check does not depend on what a scene has wired up.
  return std::any_of(std::begin(kObjects), std::end(kObjects), named) || Contains(book_.portraits, step.object);
}

// Gathers every name that does not resolve, in table order. A name used wrongly three times
// appears three times.
std::vector<std::string> StoryController::UnknownNames() const {
  std::vector<std::string> unknown;
  const auto check = [&](const Steps& steps) {
    for (const Step& step : steps)
      if (!Resolves(step)) unknown.emplace_back(step.object.empty() ? step.text : step.object);
  };
  for (const StageDirection& stage : book_.stages) {
    check(stage.setUp);
    for (const LineCue& line : stage.lines)
      for (const Steps* steps : {&line.cue, &line.end, &line.move, &line.afterMove}) check(*steps);
  }
  for (const std::vector<LineSteps>* table : {&book_.endCues, &book_.moves, &book_.afterMoves})
    for (const LineSteps& row : *table) check(row.steps);
  // Beats are checked on their own, because PlaySoundRoutine plays them directly and no step names
  // their sounds.
  for (const SoundRoutine& routine : book_.routines)
    for (const SoundBeat& beat : routine.beats)
      if (!SoundsController::EffectNamed(beat.sound)) unknown.emplace_back(beat.sound);
  return unknown;
}

// ---------------------------------------------------------------- scene calls and dump

bool StoryController::Invoke(std::string_view method, std::optional<int> arg) {
  // Built once, on the first call. The strings are what callers use, so renaming a method leaves
  // its string as it is, and changing a string cuts off whoever calls by it.
  static const engine::MethodTable<StoryController> kMethods{{
      {"OnClickScreen", &StoryController::OnClickScreen},
      {"OnClickLog", &StoryController::OnClickLog},
      {"OnClickSkip", &StoryController::OnClickSkip},
      {"OnClickSettings", &StoryController::OnClickSettings},
      {"CallbackLogOn", &StoryController::CallbackLogOn},
      {"CallbackEnd", &StoryController::CallbackEnd},
      {"CallbackMoveEnd", &StoryController::CallbackMoveEnd},
      {"CallbackCoverOff", &StoryController::CallbackCoverOff},
  }};
  return kMethods.Call(*this, method, arg);
}

std::string StoryController::DumpJson() const {
  // Narration hides the talker but leaves the last speaker's name in the label. The dump gives an
  // empty speaker then, not the stale name.
  const bool talkerShown = GO_Talker && GO_Talker->activeSelf();
  engine::JsonObject json;
  json.Add("iStage", iStage)
      .Add("iStartIndex", iStartIndex)
      .Add("iEndIndex", iEndIndex)
      .Add("iCurrentIndex", iCurrentIndex)
      .Add("bLoadEnd", bLoadEnd)
      .Add("bLog", bLog)
      .Add("speaker", talkerShown && Txt_Talker ? Txt_Talker->text : std::string())
      .Add("line", Txt_Talk ? Txt_Talk->text : std::string())
      .Add("log_entries", LogEntries());
  return json.str();
}

}  // namespace game::story
