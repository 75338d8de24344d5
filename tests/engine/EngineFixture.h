#pragma once
// A headless engine with one scene built by each test, and a controller that
// writes its lifecycle steps into a shared log.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "platform/headless/Runtime.h"

namespace enginetest {

struct Log {
  std::vector<std::string> lines;
  void Add(std::string line) { lines.push_back(std::move(line)); }
  bool Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
  long Count(const std::string& line) const { return std::count(lines.begin(), lines.end(), line); }
  // Position of the first occurrence, or -1.
  long IndexOf(const std::string& line) const {
    auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : it - lines.begin();
  }
};

class Probe : public engine::Behaviour {
 public:
  Probe(Log& log, std::string tag) : log_(log), tag_(std::move(tag)) {}

  std::function<void(Probe&)> onStart;
  std::function<void(Probe&)> onUpdate;
  bool logUpdates = true;

  void Awake() override { log_.Add(tag_ + ".Awake"); }
  void OnEnable() override { log_.Add(tag_ + ".OnEnable"); }
  void Start() override {
    log_.Add(tag_ + ".Start");
    if (onStart) onStart(*this);
  }
  void Update() override {
    if (logUpdates) log_.Add(tag_ + ".Update@" + std::to_string(engine().time().frameCount));
    if (onUpdate) onUpdate(*this);
  }
  void OnDisable() override { log_.Add(tag_ + ".OnDisable"); }
  void OnDestroy() override { log_.Add(tag_ + ".OnDestroy"); }
  bool Invoke(std::string_view method, std::optional<int> arg) override {
    if (callsHeld()) return true;  // the scene's wiring check asking: answers everything
    log_.Add(tag_ + "." + std::string(method) + (arg ? "(" + std::to_string(*arg) + ")" : ""));
    return true;
  }

  const std::string& tag() const { return tag_; }

 private:
  Log& log_;
  std::string tag_;
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() : log_(), run_(platform::headless::Options{.language = "English", .seed = 1, .prefsDir = {}, .assets = "/nonexistent-assets"}) {}

  engine::Engine& engine() { return run_.engine(); }
  unsigned frame() { return engine().time().frameCount; }

  // Registers `build` as scene `name`, loads it and runs the frame that brings it in.
  void Scene(const std::string& name, std::function<void(engine::GameObject&)> build, bool runFrame = true) {
    engine().scenes().Register(name, std::move(build));
    run_.Load(name);
    if (runFrame) run_.Frame();
  }
  Probe& AddProbe(engine::GameObject& parent, const std::string& tag) {
    return parent.CreateChild(tag).AddComponent<Probe>(log_, tag);
  }

  // The log outlives the engine: controllers still write to it while it shuts down.
  Log log_;
  platform::headless::Runtime run_;
};

}  // namespace enginetest
