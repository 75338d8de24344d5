#pragma once
// The first scene: starts the menu theme, and once the opening presentation has
// played shows the loading text and loads the main menu in the background.

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace game {

class Singleton;

class IntroController : public engine::Behaviour {
 public:
  Singleton* S_Singleton = nullptr;
  engine::GameObject* GO_LoadingText = nullptr;

  void Start() override;
  void OnDestroy() override;
  // Called by the opening presentation when it has finished.
  void CallbackShowLoading();

  bool Invoke(std::string_view method, std::optional<int> arg) override;

 private:
  engine::Routine ShowLoading();
};

}  // namespace game
