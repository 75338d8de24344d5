// The desktop game: a window, the game's scenes, and the intro first.
// The assets come from the build's asset folder unless BRAWNELLE_ASSETS names
// another one.
#include <cstdio>
#include <string>

#include "game/layout/Scenes.h"
#include "platform/sdl/DesktopRuntime.h"

int main() {
  std::string error;
  auto desktop = platform::DesktopRuntime::Create(platform::DesktopOptions::FromEnvironment(BRAWNELLE_ASSET_DIR), error);
  if (!desktop) {
    std::fprintf(stderr, "brawnelle: %s\n", error.c_str());
    return 1;
  }
  game::RegisterScenes(desktop->engine());
  desktop->engine().scenes().Load("01.Intro");
  return desktop->Run();
}
