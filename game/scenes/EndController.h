#pragma once
// The ending scene after each Part: the Part's graphic, then the to-be-continued
// graphic; a tap once both have played, or the Back key at any time, returns to
// the main menu.

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace game {

class Singleton;

class EndController : public engine::Behaviour {
 public:
  Singleton* S_Singleton = nullptr;
  engine::GameObject* GO_Background = nullptr;
  engine::GameObject* GO_Background2 = nullptr;
  engine::GameObject* GO_Part1 = nullptr;
  engine::GameObject* GO_Part2 = nullptr;
  engine::GameObject* GO_Part3 = nullptr;
  engine::GameObject* GO_Continued = nullptr;
  int iEnd = 0;
  bool bTouch = false;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void CallbackShowEnd();
  void CallbackComplete();
  void OnClickTouch();

  bool Invoke(std::string_view method, std::optional<int> arg) override;

 private:
  void BackToMenu();
};

}  // namespace game
