#include "game/menus/PopupController.h"

#include "engine/Engine.h"
#include "engine/Image.h"
#include "game/audio/SoundsController.h"
#include "game/state/Singleton.h"

namespace game {

void PopupController::OnEnable() {
  // The close animation leaves the window at scale 0 and alpha 0; every show
  // brings it back whole.
  if (GO_Window) {
    engine().tweens().Kill(*GO_Window);
    GO_Window->scale = engine::Vec3::One();
    if (auto* image = GO_Window->GetComponent<engine::Image>()) image->color.a = 1;
  }
  if (GO_Panel) GO_Panel->SetActive(true);
  OnShown();
}

void PopupController::OnDisable() {
  OnHidden();
  if (GO_Panel) GO_Panel->SetActive(false);
}

void PopupController::Update() {
  if (FlagSet() && engine().input().GetKeyDown(engine::Key::Back)) OnClickClose();
}

void PopupController::OnClickClose() { Close(true); }

void PopupController::Close(bool withBackSound) {
  if (withBackSound && SC_Sounds) SC_Sounds->PlayBack();
  if (!GO_Window) return;
  auto& tweens = engine().tweens();
  tweens.Scale(*GO_Window, {0, 0, 0}, kCloseSeconds).SetEase(engine::Ease::InBack).SetUnscaled(freezesScene_);
  tweens.Fade(*GO_Window, 0, kCloseSeconds)
      .SetEase(engine::Ease::Linear)
      .SetUnscaled(freezesScene_)
      .OnComplete(engine::Call(*this, &PopupController::CallbackShowOff));
}

void PopupController::FinishClose() {
  // The first close to end ends the popup; a close started again on the way
  // (Back pressed twice) must not end whatever popup is up when it would finish.
  if (GO_Window) engine().tweens().Kill(*GO_Window);
  if (freezesScene_) engine().SetTimeScale(1);
  ClearFlag();
  if (GO_Window) GO_Window->SetActive(false);
}

}  // namespace game
