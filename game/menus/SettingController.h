#pragma once
// The settings popup: sound-effect volume, music volume and vibration, acting at
// once; saved when the popup is hidden. Outside the main menu it also offers Main.

#include "engine/Slider.h"
#include "engine/Text.h"
#include "game/menus/PopupController.h"

namespace game {

class SettingController : public PopupController {
 public:
  SettingController() : PopupController(true) {}

  float fSoundVolume = 1;
  float fMusicVolume = 1;
  bool bVibration = true;
  engine::Slider* S_SoundVolume = nullptr;
  engine::Slider* S_MusicVolume = nullptr;
  engine::Slider* S_Vibration = nullptr;
  engine::GameObject* GO_Close = nullptr;
  engine::GameObject* GO_Main = nullptr;
  engine::GameObject* GO_Close2 = nullptr;
  engine::Text* Txt_SoundVolume = nullptr;
  engine::Text* Txt_MusicVolume = nullptr;
  engine::Text* Txt_Vibration = nullptr;
  engine::Text* Txt_Close = nullptr;
  engine::Text* Txt_Main = nullptr;
  engine::Text* Txt_Close2 = nullptr;
  bool bMainMenu = false;

  void Start() override;
  void OnDestroy() override;

  void Slider_SoundVolume(float value);
  void Slider_MusicVolume(float value);
  void Slider_Vibration(float value);
  void OnClickMainMenu();
  void CallbackShowOff() override;

  bool Invoke(std::string_view method, std::optional<int> arg) override;

 protected:
  bool FlagSet() const override;
  void ClearFlag() override;
  void OnHidden() override;
};

}  // namespace game
