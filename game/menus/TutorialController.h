#pragma once
// The battle tutorial: eight pages of a picture with up to four text blocks,
// paged with Prev and Next; the page is kept between openings in one battle.

#include <string>

#include "engine/Image.h"
#include "engine/Text.h"
#include "game/menus/PopupController.h"

namespace game {

class TutorialController : public PopupController {
 public:
  static constexpr int kPages = 8;
  // The text blocks' font size (12 CSS pixels on a 360-pixel-wide phone), the
  // height of one of their lines, and what their plate adds around the lines.
  static constexpr int kBlockFontSize = 24;
  static constexpr float kBlockLineHeight = 35;
  static constexpr float kPlatePadding = 14;

  TutorialController() : PopupController(true) {}

  engine::Image* Img_Background = nullptr;
  engine::GameObject* GO_Text1 = nullptr;
  engine::GameObject* GO_Text2 = nullptr;
  engine::GameObject* GO_Text3 = nullptr;
  engine::GameObject* GO_Skill = nullptr;
  engine::Text* Txt_Prev = nullptr;
  engine::Text* Txt_Close = nullptr;
  engine::Text* Txt_Next = nullptr;
  engine::Text* Txt_Tutorial1 = nullptr;
  engine::Text* Txt_Tutorial2 = nullptr;
  engine::Text* Txt_Tutorial3 = nullptr;
  engine::Text* Txt_Skill = nullptr;
  engine::Vec3 V_Position1{};
  engine::Vec3 V_Position2{};
  engine::Vec3 V_Position3{};
  int iPage = 1;
  std::string sLanguage;

  void Start() override;
  void OnDestroy() override;

  void OnClickNext();
  void OnClickPrev();
  void CallbackShowOff() override;
  void ShowPage(int page);

  bool Invoke(std::string_view method, std::optional<int> arg) override;

 protected:
  bool FlagSet() const override;
  // Sizes a block's label and plate to its text as the device wraps it.
  void FitBlock(engine::GameObject* block, engine::Text* text);
  void ClearFlag() override;
};

}  // namespace game
