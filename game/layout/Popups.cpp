#include "game/layout/Popups.h"

#include "engine/Engine.h"
#include "engine/Slider.h"
#include "game/audio/SoundsController.h"
#include "game/layout/Common.h"
#include "game/menus/ReviewController.h"
#include "game/menus/SettingController.h"
#include "game/menus/TutorialController.h"
#include "game/state/Catalogue.h"

namespace game::layout {

using namespace engine;

namespace {

constexpr Color kBackdrop{0.05f, 0.04f, 0.10f, 0.72f};
constexpr Color kInk{0.22f, 0.16f, 0.28f, 1};
constexpr Color kButtonInk = Color::White();

// The backdrop comes first so that it draws under the window; it also catches the
// taps meant for the scene behind.
template <class Controller>
Controller& AddWindow(GameObject& root, const std::string& name, const std::string& picture, Vec2 size) {
  GameObject& panel = AddPanel(root, name + "Panel", kCanvas, kBackdrop);
  panel.anchor = Anchor::Cover;
  GameObject& window = AddImage(root, name, picture, {}, size);
  window.GetComponent<Image>()->raycastTarget = true;
  auto& controller = window.AddComponent<Controller>();
  controller.GO_Window = &window;
  controller.GO_Panel = &panel;
  if (GameObject* bank = root.Find("SoundsController")) controller.SC_Sounds = bank->GetComponent<SoundsController>();
  panel.SetActive(false);
  window.SetActive(false);
  return controller;
}

// A button with its label as a child; returns the label. A button the controller
// keeps no field for is named after its handler.
Text& AddLabelledButton(GameObject& parent, const std::string& name, const std::string& label, const std::string& picture,
                        Vec3 at, GameObject& target, const std::string& method, Vec2 size = {220, 84}) {
  GameObject& button = AddButton(parent, name, picture, at, size, target, method);
  return *AddLabel(button, label, "", 30, {0, 4, 0}, size, kButtonInk).GetComponent<Text>();
}

Slider& AddSlider(GameObject& parent, const std::string& name, Vec3 at, std::function<void(float)> changed,
                  bool isSwitch = false) {
  const Vec2 size = isSwitch ? Vec2{140, 56} : Vec2{440, 40};
  const Vec2 knobSize = isSwitch ? Vec2{52, 52} : Vec2{60, 60};
  GameObject& object = AddImage(parent, name, isSwitch ? "Img_UI/switch_off" : "Img_UI/slider_track", at, size);
  object.GetComponent<Image>()->raycastTarget = true;
  auto& slider = object.AddComponent<Slider>();
  GameObject& fill = AddImage(object, "Fill", isSwitch ? "Img_UI/switch_on" : "Img_UI/slider_fill", {}, size);
  GameObject& knob = AddImage(object, "Handle", isSwitch ? "Img_UI/switch_knob" : "Img_UI/slider_knob", {}, knobSize);
  slider.fill = fill.handle();
  slider.handle = knob.handle();
  slider.wholeNumbers = isSwitch;
  slider.tapToggles = isSwitch;
  // A volume knob stands half over either end of its track: a press on it drags it.
  slider.touchSize = {isSwitch ? size.x : size.x + knobSize.x, kFingertip};
  slider.onValueChanged = std::move(changed);
  slider.Refresh();
  return slider;
}

Text* Caption(GameObject& parent, const std::string& name, Vec3 at) {
  return AddLabel(parent, name, "", 32, at, {520, 48}, kInk).GetComponent<Text>();
}

}  // namespace

GameObject& AddSettingPopup(GameObject& root, bool inMenu) {
  auto& popup = AddWindow<SettingController>(root, "GO_Setting", "Img_UI/window_m", {620, 760});
  GameObject& window = *popup.GO_Window;
  AddImage(window, "Img_Title", "Img_UI/icon_gear_w", {0, 335, 0}, {64, 64});
  popup.Txt_SoundVolume = Caption(window, "Txt_SoundVolume", {0, 210, 0});
  popup.S_SoundVolume = &AddSlider(window, "S_SoundVolume", {0, 150, 0}, [&popup](float v) { popup.Slider_SoundVolume(v); });
  popup.Txt_MusicVolume = Caption(window, "Txt_MusicVolume", {0, 60, 0});
  popup.S_MusicVolume = &AddSlider(window, "S_MusicVolume", {0, 0, 0}, [&popup](float v) { popup.Slider_MusicVolume(v); });
  popup.Txt_Vibration = Caption(window, "Txt_Vibration", {0, -90, 0});
  popup.S_Vibration =
      &AddSlider(window, "S_Vibration", {0, -150, 0}, [&popup](float v) { popup.Slider_Vibration(v); }, true);
  // The controller keeps the buttons of its scene and hides the others when it
  // starts; the builder only places them where they belong.
  const float buttonY = -280;
  popup.Txt_Close = &AddLabelledButton(window, "GO_Close", "Txt_Close", "Img_UI/btn_blue", {0, buttonY, 0}, window, "OnClickClose");
  popup.GO_Close = window.FindChild("GO_Close");
  popup.Txt_Main = &AddLabelledButton(window, "GO_Main", "Txt_Main", "Img_UI/btn_coral", {-130, buttonY, 0}, window, "OnClickMainMenu");
  popup.GO_Main = window.FindChild("GO_Main");
  popup.Txt_Close2 = &AddLabelledButton(window, "GO_Close2", "Txt_Close2", "Img_UI/btn_blue", {130, buttonY, 0}, window, "OnClickClose");
  popup.GO_Close2 = window.FindChild("GO_Close2");
  if (inMenu) {
    popup.GO_Main->SetActive(false);
    popup.GO_Close2->SetActive(false);
  } else {
    popup.GO_Close->SetActive(false);
  }
  return window;
}

GameObject& AddTutorialPopup(GameObject& root) {
  auto& popup = AddWindow<TutorialController>(root, "GO_Tutorial", "Img_UI/window_tutorial", {700, 1180});
  GameObject& window = *popup.GO_Window;
  // The page picture fills the window; the text blocks sit on it where each page
  // puts them.
  popup.Img_Background = AddImage(window, "Img_Background", "Img_Tutorial/1", {0, 40, 0}, {660, 1040})
                             .GetComponent<Image>();
  struct Block {
    const char* object;
    const char* label;
    GameObject** field;
    Text** text;
  };
  const Block blocks[] = {
      {"GO_Text1", "Txt_Tutorial1", &popup.GO_Text1, &popup.Txt_Tutorial1},
      {"GO_Text2", "Txt_Tutorial2", &popup.GO_Text2, &popup.Txt_Tutorial2},
      {"GO_Text3", "Txt_Tutorial3", &popup.GO_Text3, &popup.Txt_Tutorial3},
      {"GO_Skill", "Txt_Skill", &popup.GO_Skill, &popup.Txt_Skill},
  };
  // The pages place a block by its left edge (x -300), so the block's own point is
  // that edge and its plate and text hang to the right of it.
  constexpr float kHalfWidth = 310;
  for (const Block& b : blocks) {
    GameObject& block = window.CreateChild(b.object);
    AddPanel(block, "Plate", {620, TutorialController::kBlockLineHeight + TutorialController::kPlatePadding},
             {0.08f, 0.06f, 0.14f, 0.82f}, {kHalfWidth, 0, 0})
        .GetComponent<Image>()->raycastTarget = false;
    GameObject& label = AddLabel(block, b.label, "", TutorialController::kBlockFontSize, {kHalfWidth, 0, 0},
                                 {590, TutorialController::kBlockLineHeight}, Color::White(), Align::Left);
    *b.field = &block;
    *b.text = label.GetComponent<Text>();
  }
  // The first two blocks start shown: the first page only places them.
  popup.GO_Text3->SetActive(false);
  popup.GO_Skill->SetActive(false);
  // The skill note shows on the last page only, whose three blocks fill the space
  // under the picture; it sits on the foot of the picture instead.
  popup.GO_Skill->position = {-300, 45, 0};
  const float buttonY = -530;
  popup.Txt_Prev = &AddLabelledButton(window, "OnClickPrev", "Txt_Prev", "Img_UI/btn_blue_s", {-220, buttonY, 0}, window, "OnClickPrev", {180, 76});
  popup.Txt_Close = &AddLabelledButton(window, "OnClickClose", "Txt_Close", "Img_UI/btn_coral", {0, buttonY, 0}, window, "OnClickClose", {180, 76});
  popup.Txt_Next = &AddLabelledButton(window, "OnClickNext", "Txt_Next", "Img_UI/btn_blue_s", {220, buttonY, 0}, window, "OnClickNext", {180, 76});
  return window;
}

GameObject& AddReviewPopup(GameObject& root) {
  auto& popup = AddWindow<ReviewController>(root, "GO_Review", "Img_UI/window_s", {620, 520});
  GameObject& window = *popup.GO_Window;
  // The ribbon carries the popup's sign, as the settings' ribbon carries its gear.
  AddImage(window, "Img_Title", "Img_UI/icon_star_w", {0, 216, 0}, {64, 64});
  // The Japanese request breaks between its words at a narrower width than the
  // others, which keep their lines long.
  const bool japanese = IsJapanese(root.engine().platform().Language());
  popup.Txt_ReviewText = AddLabel(window, "Txt_ReviewText", "", 28, {0, 40, 0}, {japanese ? 480.0f : 520.0f, 260}, kInk)
                             .GetComponent<Text>();
  popup.Txt_Review = &AddLabelledButton(window, "OnClickReview", "Txt_Review", "Img_UI/btn_gold", {-130, -180, 0}, window, "OnClickReview");
  popup.Txt_Close = &AddLabelledButton(window, "OnClickClose", "Txt_Close", "Img_UI/btn_blue", {130, -180, 0}, window, "OnClickClose");
  return window;
}

}  // namespace game::layout
