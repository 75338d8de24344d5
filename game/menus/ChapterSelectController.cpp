/*
 * Runs the chapter-select popup for any Part, with PartData deciding which chapters its buttons
 * stand for. Start turns the highest chapter reached into visible buttons and a first selection,
 * and later clicks move that selection or change the mode. Starting a game takes two steps:
 * OnClickStart fixes the scene and stage and begins the closing animation, and CallbackShowOff
 * loads the scene when the animation ends. The selection is kept as a button index and becomes a
 * chapter number only when a scene or stage is looked up.
 */
#include "game/menus/ChapterSelectController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/audio/SoundsController.h"
#include "game/menus/Texts.h"
#include "game/state/Catalogue.h"
#include "game/state/Singleton.h"

namespace game {

namespace {

constexpr Texts kStart{"시작", "Start", "Start"};
constexpr Texts kBack{"뒤로", "Back", "Back"};

// Gives null for a negative or too large index, so a list shorter than the chapter range is never
// read past its end.
template <class T>
T* At(const std::vector<T*>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

// Takes a chapter number, not a button index: button 0 of Part 2 is chapter 8 and answers to
// OnClickCh8.
std::string ChapterSelectController::ChapterHandler(int chapter) {
  if (chapter == 0) return "OnClickPrologue";
  if (chapter == 19) return "OnClickEpilogue";
  return "OnClickCh" + std::to_string(chapter);
}

std::string ChapterSelectController::ChapterLabelName(int chapter) {
  if (chapter == 0) return "Txt_Prologue";
  if (chapter == 19) return "Txt_Epilogue";
  return "Txt_Ch" + std::to_string(chapter);
}

void ChapterSelectController::Awake() { S_Singleton = Singleton::instance; }

void ChapterSelectController::OnShown() {
  iMode = S_Singleton ? S_Singleton->GetMode() : 1;
  ShowModeMarks();
}

// Clears all three marks first, so at most one stays on; a mode outside 0 to 2 leaves none.
void ChapterSelectController::ShowModeMarks() {
  Hide(GO_Check1);
  Hide(GO_Check2);
  Hide(GO_Check3);
  engine::GameObject* marks[] = {GO_Check1, GO_Check2, GO_Check3};
  if (iMode >= 0 && iMode < 3) Show(marks[iMode]);
}

int ChapterSelectController::StageOf(int index) const { return FirstStageOfChapter(data_.firstChapter + index); }

// Part 2 turns chapter 11 into 11 % 8 = 3, and Part 3 turns 19 into 19 % 14 = 5. Part 1 has
// modulus 0, which must not reach the % operator; its chapters already equal their indexes.
int ChapterSelectController::LastShownIndex() const {
  return data_.modulus > 0 ? iMaxChapter % data_.modulus : iMaxChapter;
}

void ChapterSelectController::Start() {
  iMode = S_Singleton ? S_Singleton->GetMode() : 1;
  ShowModeMarks();

  const int reached = S_Singleton ? S_Singleton->GetMaxChapter() : 0;
  // With chapter 16 reached, Part 1 is capped at 7 and shows all eight of its buttons, 0 to 7.
  iMaxChapter = std::min(reached, data_.lastChapter);
  const int k = LastShownIndex();
  for (int i = 0; i <= k; ++i) Show(At(GO_Button, i));

  const std::string language = engine().platform().Language();
  // Titles, Start and Back come in Korean or English only; the mode names get the full language
  // instead.
  const bool korean = IsKorean(language);
  for (int i = 0; i < ChapterCount(); ++i) {
    const ChapterTitle* title = TitleOfChapter(data_.firstChapter + i);
    if (engine::Text* label = At(Txt_Chapters, i); label && title)
      label->text = std::string(korean ? title->selectKorean : title->selectEnglish);
  }
  if (Txt_Easy) Txt_Easy->text = std::string(ModeName(0, language));
  if (Txt_Normal) Txt_Normal->text = std::string(ModeName(1, language));
  if (Txt_Hard) Txt_Hard->text = std::string(ModeName(2, language));
  if (Txt_Start) Txt_Start->text = std::string(korean ? kStart.korean : kStart.english);
  if (Txt_Back) Txt_Back->text = std::string(korean ? kBack.korean : kBack.english);

  // The preselection happens once, so a later run would not override the player's own choice.
  if (!bReady) {
    iBeforeSelected = k;
    Show(At(GO_Selected, k));
    bReady = true;
    // The first Part always starts somewhere; the others only once reached.
    const bool inRange = data_.part == 1 || (iMaxChapter >= data_.firstChapter && iMaxChapter <= data_.lastChapter);
    // Parts 2 and 3 leave the stage alone until their first chapter, 8 or 14, is reached.
    if (inRange && S_Singleton) S_Singleton->SetStage(StageOf(k));
  }
}

void ChapterSelectController::OnDestroy() {
  S_Singleton = nullptr;
  SC_Sounds = nullptr;
  GO_Button.clear();
  GO_Selected.clear();
  Txt_Chapters.clear();
}

void ChapterSelectController::OnClickChapter(int index) {
  if (SC_Sounds) SC_Sounds->PlayClick();
  // Must come before iBeforeSelected changes, or the old highlight would stay on. Clicking the
  // selected chapter again hides and reshows the same mark.
  Hide(At(GO_Selected, iBeforeSelected));
  iBeforeSelected = index;
  Show(At(GO_Selected, index));
}

void ChapterSelectController::SelectMode(int mode) {
  if (SC_Sounds) SC_Sounds->PlayClick();
  iMode = mode;
  if (S_Singleton) S_Singleton->SetMode(mode);
  ShowModeMarks();
}

void ChapterSelectController::OnClickStart() {
  if (SC_Sounds) SC_Sounds->PlayPlay();
  if (S_Singleton) S_Singleton->StopMusic();
  // Scene and stage are settled before Close, because CallbackShowOff only reads sChapter and
  // bStartGame.
  sChapter = std::string(SceneOfChapter(data_.firstChapter + iBeforeSelected));
  if (S_Singleton) S_Singleton->SetStage(StageOf(iBeforeSelected));
  if (!sChapter.empty()) engine().scenes().Expect(sChapter);  // read while the list closes
  bStartGame = true;
  // No Back sound here, as PlayPlay has already sounded.
  Close(false);
}

void ChapterSelectController::CallbackShowOff() {
  FinishClose();
  // A plain close arrives here too; bStartGame is what tells it from Start.
  if (bStartGame && !sChapter.empty()) engine().scenes().Load(sChapter);
}

// The base class lets Back close the popup only while this is true, so without a Singleton the key
// does nothing here.
bool ChapterSelectController::FlagSet() const {
  if (!S_Singleton) return false;
  switch (data_.part) {
    case 1: return S_Singleton->GetShowListPopup1();
    case 2: return S_Singleton->GetShowListPopup2();
    default: return S_Singleton->GetShowListPopup3();
  }
}

void ChapterSelectController::ClearFlag() {
  if (!S_Singleton) return;
  switch (data_.part) {
    case 1: S_Singleton->SetShowListPopup1(false); break;
    case 2: S_Singleton->SetShowListPopup2(false); break;
    default: S_Singleton->SetShowListPopup3(false); break;
  }
}

bool ChapterSelectController::Invoke(std::string_view method, std::optional<int> arg) {
  static const engine::MethodTable<ChapterSelectController> kMethods{{
      {"OnClickEasy", &ChapterSelectController::OnClickEasy},
      {"OnClickNormal", &ChapterSelectController::OnClickNormal},
      {"OnClickHard", &ChapterSelectController::OnClickHard},
      {"OnClickStart", &ChapterSelectController::OnClickStart},
      {"OnClickClose", &ChapterSelectController::OnClickClose},
      {"CallbackShowOff", &ChapterSelectController::CallbackShowOff},
  }};
  if (kMethods.Call(*this, method, arg)) return true;
  // Chapter buttons share one method, so their names are matched by loop. Part 2 accepts
  // OnClickCh8 to OnClickCh13, with OnClickCh10 giving index 2.
  for (int i = 0; i < ChapterCount(); ++i) {
    if (method == ChapterHandler(data_.firstChapter + i)) {
      // While calls are held the click is dropped, yet true is still returned because the name was
      // recognised.
      if (!callsHeld()) OnClickChapter(i);
      return true;
    }
  }
  return false;
}

}  // namespace game
