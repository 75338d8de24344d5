#pragma once
// Runs the game on the headless runtime from a checked script and keeps the log.
// The first command that is not a set-up command starts the game at "01.Intro".

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/driver/Script.h"
#include "engine/Input.h"
#include "platform/headless/Runtime.h"

namespace driver {

// The name a script gives a key ("left", "back", ...).
std::string KeyName(engine::Key key);

class Driver {
 public:
  Driver();
  ~Driver();

  // Runs every command up to the first that fails, and names its line.
  Outcome Run(const std::vector<Command>& script);

  // The log lines so far (JSON, one event each).
  const std::vector<std::string>& log() const;

  // The running game (null before the first frame) and whether it has quit; the
  // random player looks at the game between the commands it sends.
  platform::headless::Runtime* runtime() { return run_.get(); }
  bool quit() const { return quit_; }

 private:
  Outcome Setup(const Command& command);
  Outcome Execute(const Command& command);
  void StartGame();
  // The shown object at `path`, or the error that names the line.
  std::pair<engine::GameObject*, Outcome> Shown(const Command& command, const std::string& path);
  void Dump();

  platform::headless::Options options_;
  std::vector<std::pair<std::string, std::string>> prefs_;
  std::unique_ptr<platform::headless::Runtime> run_;
  bool quit_ = false;
};

}  // namespace driver
