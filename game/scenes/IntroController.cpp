/*
 * Starts the music and, once CallbackShowLoading is called, moves on to the menu scene. The load
 * is awaited in a routine, so the loading text can stay on screen while it runs.
 */
#include "game/scenes/IntroController.h"

#include "engine/Engine.h"
#include "game/state/Singleton.h"

namespace game {

void IntroController::Start() {
  S_Singleton = Singleton::instance;
  if (S_Singleton) S_Singleton->PlayMusic();
  if (GO_LoadingText && GO_LoadingText->activeSelf()) GO_LoadingText->SetActive(false);
  engine().scenes().Expect("02.Menu");  // its pictures are read while the title shows
}

void IntroController::OnDestroy() {
  S_Singleton = nullptr;
  GO_LoadingText = nullptr;
}

void IntroController::CallbackShowLoading() { StartRoutine("ShowLoading", ShowLoading()); }

engine::Routine IntroController::ShowLoading() {
  if (GO_LoadingText) GO_LoadingText->SetActive(true);
  const auto menu = engine().scenes().LoadAsync("02.Menu");
  // Nothing follows the wait, so the routine uses no pointer that OnDestroy may have cleared by
  // then.
  co_await engine::WaitLoad{menu};
}

bool IntroController::Invoke(std::string_view method, std::optional<int> arg) {
  static const engine::MethodTable<IntroController> kMethods{{
      {"CallbackShowLoading", &IntroController::CallbackShowLoading},
  }};
  return kMethods.Call(*this, method, arg);
}

}  // namespace game
