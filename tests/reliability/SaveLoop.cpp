// brawnelle_save_loop DIR: saves the preferences into DIR through the desktop
// game's storage, one generation after the other, until it is killed. It starts
// from the generation it finds there, as the game starts from what it saved, and
// says so on its output once its first save is done.

#include <cstdio>

#include "engine/Preferences.h"
#include "platform/common/AtomicFileStorage.h"
#include "reliability/SaveGenerations.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: brawnelle_save_loop DIR\n");
    return 2;
  }
  platform::AtomicFileStorage storage(argv[1]);
  engine::Trace trace;
  engine::Preferences prefs(storage, trace);
  prefs.Load();
  const int first = prefs.GetInt(reliability::kGeneration, 0) + 1;
  for (int n = first;; ++n) {
    reliability::SetGeneration(prefs, n);
    if (!prefs.Save()) return 1;
    if (n == first) {
      std::fputs("saving\n", stdout);
      std::fflush(stdout);
    }
  }
}
