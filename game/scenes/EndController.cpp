/*
 * Plays one of three endings, chosen by iEnd, and then waits to return to the menu. Start shows
 * the background and graphic and restarts the graphic's tween; CallbackShowEnd brings in
 * GO_Continued, and CallbackComplete sets bTouch, from which point a tap is accepted. Both
 * callbacks can be reached by name through Invoke.
 */
#include "game/scenes/EndController.h"

#include "engine/Engine.h"
#include "engine/TweenPlayer.h"
#include "game/state/Singleton.h"

namespace game {

void EndController::Start() {
  S_Singleton = Singleton::instance;
  // Without a Singleton the first ending is shown.
  iEnd = S_Singleton ? S_Singleton->GetEnd() : 0;
  for (engine::GameObject* object : {GO_Background, GO_Background2, GO_Part1, GO_Part2, GO_Part3, GO_Continued})
    Hide(object);

  // Each ending: its background, its graphic, and that graphic's animation from the start.
  struct Ending {
    engine::GameObject* background;
    engine::GameObject* graphic;
  };
  const Ending endings[] = {{GO_Background, GO_Part1}, {GO_Background, GO_Part2}, {GO_Background2, GO_Part3}};
  // Any other value leaves all six objects hidden. 2 shows GO_Background2 with GO_Part3, while 0
  // and 1 share GO_Background.
  if (iEnd >= 0 && iEnd < 3) {
    const Ending& ending = endings[iEnd];
    Show(ending.background);
    Show(ending.graphic);
    RestartTween(ending.graphic);
  }
  // Music that is already playing carries on instead of being started again.
  if (S_Singleton && !S_Singleton->IsPlayMusic()) S_Singleton->PlayMusic();
}

void EndController::Update() {
  if (engine().input().GetKeyDown(engine::Key::Back)) BackToMenu();
}

void EndController::OnDestroy() {
  S_Singleton = nullptr;
  GO_Background = GO_Background2 = GO_Part1 = GO_Part2 = GO_Part3 = GO_Continued = nullptr;
}

void EndController::CallbackShowEnd() {
  Show(GO_Continued);
  RestartTween(GO_Continued);
}

void EndController::CallbackComplete() { bTouch = true; }

void EndController::OnClickTouch() {
  if (bTouch) BackToMenu();
}

void EndController::BackToMenu() {
  if (S_Singleton) S_Singleton->StopMusic();
  engine().scenes().Load("02.Menu");
}

bool EndController::Invoke(std::string_view method, std::optional<int> arg) {
  static const engine::MethodTable<EndController> kMethods{{
      {"CallbackShowEnd", &EndController::CallbackShowEnd},
      {"CallbackComplete", &EndController::CallbackComplete},
      {"OnClickTouch", &EndController::OnClickTouch},
  }};
  return kMethods.Call(*this, method, arg);
}

}  // namespace game
