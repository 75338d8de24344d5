#pragma once
// Everything a run does to the outside world, reported as it happens. The headless
// runtime writes these as a replayable log; the desktop runtime ignores them.

#include <string>

namespace engine {

class Trace {
 public:
  virtual ~Trace() = default;
  virtual void Scene(const std::string& /*name*/) {}
  virtual void Sound(const std::string& /*source*/, const std::string& /*clip*/) {}
  virtual void Music(const std::string& /*action*/, const std::string& /*clip*/, float /*volume*/) {}
  virtual void Vibrate() {}
  virtual void Url(const std::string& /*url*/) {}
  virtual void Clipboard(const std::string& /*text*/) {}
  virtual void Quit() {}
  virtual void Pref(const std::string& /*key*/, const std::string& /*value*/) {}
  // A save of the preferences, and whether the storage took it.
  virtual void Save(bool /*saved*/) {}
  virtual void TimeScale(float /*value*/) {}
  virtual void Tap(const std::string& /*target*/, bool /*missed*/) {}
  // A call by name that nothing answers: a misspelt handler of the scene data on
  // the object at `object`, or a cue's sound that the bank has not. Reported as a
  // scene is built and again whenever it is called.
  virtual void UnknownCall(const std::string& /*object*/, const std::string& /*name*/) {}
};

}  // namespace engine
