/*
 * Keeps the settings popup in step with the shared Singleton. Start reads both volumes and the
 * vibration setting from it into the fields and sliders, and the Slider_ handlers write a change
 * straight back, so the Singleton is up to date while the popup is open. Leaving for the menu
 * takes two steps: the click sets bMainMenu, and CallbackShowOff loads the scene after the close.
 */
#include "game/menus/SettingController.h"

#include "engine/Engine.h"
#include "game/audio/SoundsController.h"
#include "game/menus/Texts.h"
#include "game/state/Singleton.h"

namespace game {

namespace {
constexpr Texts kSoundVolume{"효과음 볼륨", "効果音ボリューム", "Sound Effect Volume"};
constexpr Texts kMusicVolume{"음악 볼륨", "音楽ボリューム", "Music Volume"};
constexpr Texts kVibration{"진동", "振動", "Vibration"};
constexpr Texts kMain{"메인화면", "メイン画面", "Main"};
constexpr Texts kClose{"닫기", "閉じる", "Close"};

// A null label is skipped, so Start also works with a layout that leaves some labels unset.
void SetText(engine::Text* label, const Texts& texts, std::string_view language) {
  if (label) label->text = std::string(texts.For(language));
}
}  // namespace

void SettingController::Start() {
  S_Singleton = Singleton::instance;
  const std::string language = engine().platform().Language();
  SetText(Txt_SoundVolume, kSoundVolume, language);
  SetText(Txt_MusicVolume, kMusicVolume, language);
  SetText(Txt_Vibration, kVibration, language);
  SetText(Txt_Main, kMain, language);
  SetText(Txt_Close, kClose, language);
  SetText(Txt_Close2, kClose, language);

  // The menu has one Close; inside a battle or a story, Main and a second Close.
  const bool inMenu = engine().scenes().activeName() == "02.Menu";
  if (inMenu) {
    if (GO_Main) GO_Main->SetActive(false);
    if (GO_Close2) GO_Close2->SetActive(false);
  } else if (GO_Close) {
    GO_Close->SetActive(false);
  }

  // Without a Singleton the labels are already set, but the fields keep their defaults: both
  // volumes 1 and vibration on.
  if (!S_Singleton) return;
  fSoundVolume = S_Singleton->GetSoundVolume();
  fMusicVolume = S_Singleton->GetMusicVolume();
  bVibration = S_Singleton->GetVibration();
  if (S_SoundVolume) S_SoundVolume->SetValue(fSoundVolume);
  if (S_MusicVolume) S_MusicVolume->SetValue(fMusicVolume);
  // The slider serves as a switch: true becomes 1 and false 0, which Slider_Vibration turns back
  // into a bool.
  if (S_Vibration) S_Vibration->SetValue(bVibration ? 1.0f : 0.0f);
}

void SettingController::OnDestroy() {
  S_Singleton = nullptr;
  SC_Sounds = nullptr;
  S_SoundVolume = S_MusicVolume = S_Vibration = nullptr;
}

void SettingController::Slider_SoundVolume(float value) {
  fSoundVolume = value;
  if (S_Singleton) S_Singleton->SetSoundVolume(value);
}

void SettingController::Slider_MusicVolume(float value) {
  fMusicVolume = value;
  if (S_Singleton) S_Singleton->SetMusicVolume(value);
}

void SettingController::Slider_Vibration(float value) {
  // Exactly 1 means on; 0 or a value in between, such as 0.5, turns vibration off.
  bVibration = value == 1;
  if (S_Singleton) S_Singleton->SetVibration(bVibration);
}

void SettingController::OnClickMainMenu() {
  if (S_Singleton) S_Singleton->StopMusic();
  // Set before Close, since CallbackShowOff tests it to tell this exit from a plain close.
  bMainMenu = true;
  Close(false);
}

void SettingController::CallbackShowOff() {
  FinishClose();
  if (bMainMenu) engine().scenes().Load("02.Menu");
}

bool SettingController::FlagSet() const { return S_Singleton && S_Singleton->GetShowOptionPopup(); }

void SettingController::ClearFlag() {
  if (S_Singleton) S_Singleton->SetShowOptionPopup(false);
}

void SettingController::OnHidden() {
  // Volumes and vibration are written as they change; this makes them last.
  engine().prefs().Save();
}

bool SettingController::Invoke(std::string_view method, std::optional<int> arg) {
  static const engine::MethodTable<SettingController> kMethods{{
      {"OnClickClose", &SettingController::OnClickClose},
      {"OnClickMainMenu", &SettingController::OnClickMainMenu},
      {"CallbackShowOff", &SettingController::CallbackShowOff},
  }};
  return kMethods.Call(*this, method, arg);
}

}  // namespace game
