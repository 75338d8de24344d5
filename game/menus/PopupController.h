#pragma once
// The pattern every popup shares: a window that carries the controller, a backdrop
// panel shown and hidden with it, a popup-open flag in the game state, and one
// close animation (the window swells a little and shrinks to nothing while its
// picture fades) that ends in CallbackShowOff.

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace game {

class Singleton;
class SoundsController;

class PopupController : public engine::Behaviour {
 public:
  static constexpr float kCloseSeconds = 0.4f;

  Singleton* S_Singleton = nullptr;
  SoundsController* SC_Sounds = nullptr;
  engine::GameObject* GO_Panel = nullptr;
  engine::GameObject* GO_Window = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  virtual void OnClickClose();
  virtual void CallbackShowOff() = 0;

 protected:
  // Popups opened over a battle or a story freeze it and close on real time.
  explicit PopupController(bool freezesScene) : freezesScene_(freezesScene) {}
  // The game state's flag that says this popup is up.
  virtual bool FlagSet() const = 0;
  virtual void OnShown() {}
  virtual void OnHidden() {}
  // Runs the close animation; `withBackSound` plays the Back sound first.
  void Close(bool withBackSound);
  // The common end of every CallbackShowOff: time scale back, flag down, window hidden.
  void FinishClose();
  virtual void ClearFlag() = 0;

 private:
  bool freezesScene_;
};

}  // namespace game
