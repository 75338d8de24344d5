#pragma once
// The contents the save loop writes: generation n sets every preference of the game
// to values drawn from n, and a counter, so that a file names its generation and
// the test knows the whole text it must hold.

#include <string>

#include "engine/Preferences.h"
#include "engine/Trace.h"

namespace reliability {

inline constexpr const char* kGeneration = "Generation";

inline void SetGeneration(engine::Preferences& prefs, int n) {
  prefs.SetInt(kGeneration, n);
  prefs.SetFloat("SoundVolume", float(n % 101) / 100);
  prefs.SetFloat("MusicVolume", float(n * 7 % 101) / 100);
  prefs.SetBool("Vibration", n % 2 == 0);
  prefs.SetInt("Mode", n % 3);
  prefs.SetInt("MaxChapter", n % 20);
  prefs.SetBool("Review", n % 4 == 0);
  prefs.SetBool("First", n % 5 == 0);
}

// The text the preference store hands its storage for generation n.
inline std::string GenerationText(int n) {
  engine::MemoryStorage memory;
  engine::Trace trace;
  engine::Preferences prefs(memory, trace);
  SetGeneration(prefs, n);
  prefs.Save();
  return *memory.Read();
}

}  // namespace reliability
