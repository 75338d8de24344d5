#pragma once
// Runs the game on the headless runtime from a checked script and keeps the log.
// The first command that is not a set-up command starts the game at "01.Intro".

#include <memory>
#include <string>
#include <vector>

#include "app/driver/Script.h"
#include "platform/headless/Runtime.h"

namespace driver {

class Driver {
 public:
  Driver();
  ~Driver();

  // Runs every command; a ScriptError names the line of the first that fails.
  void Run(const std::vector<Command>& script);

  // The log lines so far (JSON, one event each).
  const std::vector<std::string>& log() const;

 private:
  void Setup(const Command& command);
  void Execute(const Command& command);
  void StartGame();
  engine::GameObject& Shown(const Command& command, const std::string& path);
  void Dump();

  platform::headless::Options options_;
  std::vector<std::pair<std::string, std::string>> prefs_;
  std::unique_ptr<platform::headless::Runtime> run_;
  bool quit_ = false;
};

}  // namespace driver
