#pragma once
// One run of the game under the random player, from boot to quit: the driver that
// plays it and every script line sent so far, which replay the run exactly.

#include <functional>
#include <string>
#include <vector>

#include "app/driver/Driver.h"

namespace monkey {

class Session {
 public:
  // Starts the game after the set-up lines (seed, language, screen, preferences).
  explicit Session(const std::vector<std::string>& setup);

  // Plays the lines, as the driver would read them from a script.
  void Send(const std::vector<std::string>& lines);

  // The first line the driver refused: the player only sends lines it accepts, so
  // this is the player's own fault. Nothing is played after it.
  const driver::Outcome& error() const { return error_; }

  platform::headless::Runtime& run() { return *driver_.runtime(); }
  bool quit() const { return driver_.quit(); }
  const std::vector<std::string>& script() const { return script_; }

  // Called with each line as it is sent.
  std::function<void(const std::string&)> onLine;

 private:
  void Play(const std::vector<std::string>& lines);

  driver::Driver driver_;
  std::vector<std::string> script_;
  driver::Outcome error_;
};

}  // namespace monkey
