#pragma once
// The main menu: the title in the player's language, the three Part buttons with
// their locks, settings, the store listing, share and exit. With no popup up the
// Back key quits.

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Text.h"

namespace game {

class Singleton;
class SoundsController;

class MenuController : public engine::Behaviour {
 public:
  // The first chapters of Part 2 and Part 3, and the open pictures of their buttons
  // in the menu's sprite sheet.
  static constexpr int kFirstChapterPart2 = 8;
  static constexpr int kFirstChapterPart3 = 14;
  static constexpr size_t kOpenPicturePart2 = 7;
  static constexpr size_t kOpenPicturePart3 = 8;
  static constexpr const char* kSheet = "Img_Main/UIMain";

  Singleton* S_Singleton = nullptr;
  SoundsController* SC_Sounds = nullptr;
  std::vector<engine::SpriteRef> Spr_Images;
  engine::GameObject* GO_TitleK = nullptr;
  engine::GameObject* GO_SubjectK = nullptr;
  engine::GameObject* GO_TitleJ = nullptr;
  engine::GameObject* GO_SubjectJ = nullptr;
  engine::GameObject* GO_TitleE = nullptr;
  engine::GameObject* GO_SubjectE = nullptr;
  engine::GameObject* GO_2 = nullptr;
  engine::GameObject* GO_Copyright = nullptr;
  engine::GameObject* GO_Setting = nullptr;
  engine::GameObject* GO_ListPart1 = nullptr;
  engine::GameObject* GO_ListPart2 = nullptr;
  engine::GameObject* GO_ListPart3 = nullptr;
  engine::Button* Btn_Part2 = nullptr;
  engine::Button* Btn_Part3 = nullptr;
  engine::Image* Img_Part2 = nullptr;
  engine::Image* Img_Part3 = nullptr;
  engine::GameObject* GO_Lock2 = nullptr;
  engine::GameObject* GO_Lock3 = nullptr;
  engine::Text* Txt_Part1 = nullptr;
  engine::Text* Txt_Part2 = nullptr;
  engine::Text* Txt_Part3 = nullptr;
  std::string sLanguage;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnClickPart1();
  void OnClickPart2();
  void OnClickPart3();
  void OnClickSettings();
  void OnClickAdsList();
  void OnClickExit();
  void CallbackShowOnSubTitle();
  void CallbackShowCopryright();
  void InitLanguage();

  bool Invoke(std::string_view method, std::optional<int> arg) override;

 private:
  void OpenPopup(void (Singleton::*raiseFlag)(bool), engine::GameObject* window);
  void ApplyLocks();
};

}  // namespace game
