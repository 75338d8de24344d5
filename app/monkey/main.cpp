// brawnelle-monkey --seed N --events M [--player-only] [--prefs DIR] [--probe-seconds S]: plays a seeded
// random session and checks the game's invariants after every input. Everything it
// prints is a driver script: comments say what happened, and when an invariant
// broke, the lines replay the run to that point (`brawnelle-driver FILE`).
// Exit status: 0 all held, 1 an invariant broke, 2 bad arguments (or a line of its
// own that the driver refused).

#include <charconv>
#include <iostream>
#include <string>

#include "app/monkey/Monkey.h"

namespace {

int Usage() {
  std::cerr << "usage: brawnelle-monkey --seed N --events M [--player-only] [--prefs DIR] [--probe-seconds S]\n";
  return 2;
}

template <class T>
bool ReadNumber(const char* text, T& value) {
  const std::string_view s(text);
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  return error == std::errc() && end == s.data() + s.size();
}

}  // namespace

int main(int argc, char** argv) {
  monkey::Options options;
  bool seeded = false, counted = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--seed" && hasValue) seeded = ReadNumber(argv[++i], options.seed);
    else if (arg == "--events" && hasValue) counted = ReadNumber(argv[++i], options.events) && options.events >= 0;
    else if (arg == "--player-only") options.playerOnly = true;
    else if (arg == "--prefs" && hasValue) options.prefsDir = argv[++i];
    else if (arg == "--probe-seconds" && hasValue) {
      if (!ReadNumber(argv[++i], options.probeSeconds) || options.probeSeconds < 1) return Usage();
    }
    else return Usage();
  }
  if (!seeded || !counted) return Usage();

  const monkey::Report report = monkey::Monkey(options).Run();
  if (!report.error.empty()) {
    std::cerr << "brawnelle-monkey: seed " << options.seed << ": sent a line the driver refused: " << report.error << '\n';
    return 2;
  }
  const std::string mode = options.playerOnly ? ", player only" : "";
  if (!report.broken) {
    std::cout << "# brawnelle-monkey: seed " << options.seed << mode << ": " << report.events << " inputs, "
              << report.frames << " frames, " << report.runs << " runs, " << report.scenes.size()
              << " scenes: every invariant held\n# scenes:";
    for (const std::string& scene : report.scenes) std::cout << ' ' << scene;
    std::cout << '\n';
    return 0;
  }
  const monkey::Broken& broken = *report.broken;
  std::cout << "# brawnelle-monkey: seed " << options.seed << mode << ", input " << broken.event
            << ": broken invariant '" << broken.finding.invariant << "': " << broken.finding.detail << '\n'
            << "# This is a driver script that replays the run to that point: brawnelle-driver FILE\n"
            << report.replay;
  return 1;
}
