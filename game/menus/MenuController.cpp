#include "game/menus/MenuController.h"

#include "engine/Engine.h"
#include "game/audio/SoundsController.h"
#include "game/menus/Links.h"
#include "game/state/Catalogue.h"
#include "game/state/Singleton.h"

namespace game {

namespace {

void Disable(engine::Button* button) {
  if (button) button->interactable = false;
}

}  // namespace

void MenuController::Start() {
  S_Singleton = Singleton::instance;
  // The menu track the intro started keeps running; after a stop it starts again.
  if (S_Singleton && !S_Singleton->IsPlayMusic()) S_Singleton->PlayMusic();
  for (engine::GameObject* popup : {GO_Setting, GO_ListPart1, GO_ListPart2, GO_ListPart3}) Hide(popup);
  // Must come before ApplyLocks, which takes the open pictures from Spr_Images.
  Spr_Images = engine().resources().LoadSheet(kSheet);
  ApplyLocks();
  Hide(GO_2);
  Hide(GO_Copyright);
  InitLanguage();
}

// Reaching chapter 7 leaves both Parts disabled, 8 to 13 opens Part 2 only, and 14 opens both. It
// only hides locks and disables buttons, never the reverse, so it counts on the scene starting
// with locks shown and buttons enabled.
void MenuController::ApplyLocks() {
  const int reached = S_Singleton ? S_Singleton->GetMaxChapter() : 0;
  // Without the sheet an open button shows a missing picture, not a plain rectangle.
  auto openPicture = [this](size_t index) {
    return index < Spr_Images.size() ? Spr_Images[index] : engine().resources().SheetSprite(kSheet, index);
  };
  if (reached < kFirstChapterPart2) {
    Disable(Btn_Part2);
    Disable(Btn_Part3);
    return;
  }
  Hide(GO_Lock2);
  if (Img_Part2) Img_Part2->sprite = openPicture(kOpenPicturePart2);
  if (reached >= kFirstChapterPart3) {
    Hide(GO_Lock3);
    if (Img_Part3) Img_Part3->sprite = openPicture(kOpenPicturePart3);
  } else {
    Disable(Btn_Part3);
  }
}

void MenuController::InitLanguage() {
  sLanguage = engine().platform().Language();
  engine::GameObject* const titles[] = {GO_TitleK, GO_TitleJ, GO_TitleE};
  // Index into titles; any language other than Korean and Japanese falls to 2, the English one.
  const size_t mine = sLanguage == "Korean" ? 0 : sLanguage == "Japanese" ? 1 : 2;
  // The matching title is not switched on here, only left as the scene has it.
  for (size_t i = 0; i < 3; ++i)
    if (i != mine) Hide(titles[i]);
  // All three are hidden, the player's own too, because CallbackShowOnSubTitle brings that one in
  // later.
  for (engine::GameObject* subtitle : {GO_SubjectK, GO_SubjectJ, GO_SubjectE}) Hide(subtitle);
  engine::Text* const labels[] = {Txt_Part1, Txt_Part2, Txt_Part3};
  for (int part = 1; part <= 3; ++part)
    if (engine::Text* label = labels[part - 1]) label->text = std::string(PartLabel(part, sLanguage));
}

// A chapter list keeps its flag up until its closing animation ends, so the press that closes the
// list does not also quit.
void MenuController::Update() {
  // With nothing up, Back leaves the game at once: no sound, no question.
  if (engine().input().GetKeyDown(engine::Key::Back) && !(S_Singleton && S_Singleton->AnyPopupUp()))
    engine().Quit();
}

void MenuController::OnDestroy() {
  S_Singleton = nullptr;
  SC_Sounds = nullptr;
}

// Every popup of the menu opens the same way: its flag up, a click, the window shown.
// The menu never freezes time for them.
void MenuController::OpenPopup(void (Singleton::*raiseFlag)(bool), engine::GameObject* window) {
  if (engine().scenes().loading()) return;  // a chapter is on its way in
  // The setter is passed as a member pointer, so one body serves all four popups. A chapter list
  // lowers its flag again in ClearFlag.
  if (S_Singleton) (S_Singleton->*raiseFlag)(true);
  if (SC_Sounds) SC_Sounds->PlayClick();
  Show(window);
}

void MenuController::OnClickPart1() { OpenPopup(&Singleton::SetShowListPopup1, GO_ListPart1); }
void MenuController::OnClickPart2() { OpenPopup(&Singleton::SetShowListPopup2, GO_ListPart2); }
void MenuController::OnClickPart3() { OpenPopup(&Singleton::SetShowListPopup3, GO_ListPart3); }
void MenuController::OnClickSettings() { OpenPopup(&Singleton::SetShowOptionPopup, GO_Setting); }

void MenuController::OnClickAdsList() {
  if (SC_Sounds) SC_Sounds->PlayClick();
  const float market = S_Singleton ? S_Singleton->GetMarket() : 0;
  // ForMarket matches the float exactly against 0, 1 and 2; for any other market it returns an
  // empty address and nothing is opened.
  if (std::string_view url = links::ForMarket(links::kMakerListing, market); !url.empty())
    engine().OpenURL(std::string(url));
}

void MenuController::OnClickExit() {
  if (SC_Sounds) SC_Sounds->PlayClick();
  engine().Quit();
}

void MenuController::CallbackShowOnSubTitle() {
  if (SC_Sounds) SC_Sounds->PlaySwing();
  Show(sLanguage == "Korean" ? GO_SubjectK : sLanguage == "Japanese" ? GO_SubjectJ : GO_SubjectE);
}

void MenuController::CallbackShowCopryright() {
  Show(GO_2);
  Show(GO_Copyright);
}

// Callers name methods by text, so renaming a method must leave its string here unchanged.
bool MenuController::Invoke(std::string_view method, std::optional<int> arg) {
  static const engine::MethodTable<MenuController> kMethods{{
      {"OnClickPart1", &MenuController::OnClickPart1},
      {"OnClickPart2", &MenuController::OnClickPart2},
      {"OnClickPart3", &MenuController::OnClickPart3},
      {"OnClickSettings", &MenuController::OnClickSettings},
      {"OnClickAdsList", &MenuController::OnClickAdsList},
      {"OnClickExit", &MenuController::OnClickExit},
      {"CallbackShowOnSubTitle", &MenuController::CallbackShowOnSubTitle},
      {"CallbackShowCopryright", &MenuController::CallbackShowCopryright},
  }};
  return kMethods.Call(*this, method, arg);
}

}  // namespace game
