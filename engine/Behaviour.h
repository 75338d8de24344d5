#pragma once
// A controller: a component with lifecycle steps, timed routines and public methods
// that scene data calls by name.
//
// Order of the steps: Awake when the object first becomes live and shown (objects of
// a scene in creation order), OnEnable each time it is shown, Start once before its
// first Update, Update every frame from the frame after it was shown, OnDisable when
// hidden, OnDestroy when the object or its scene goes. A controller that survives
// scene changes hears OnSceneChange when a new scene replaces the old one, before
// the new scene's objects wake.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnSceneChange() {}

  // Calls a public method by name; returns whether this controller has it.
  // Controllers answer from a table of their own (see MethodTable).
  virtual bool Invoke(std::string_view /*method*/, std::optional<int> /*arg*/) { return false; }
  // Whether this controller has the method, asked without calling it: Invoke runs
  // with calls held, which MethodTable honours. A controller that answers some
  // names by other means acts on them only when its calls are not held.
  bool Knows(std::string_view method);
  // The names this controller's own data calls by (a story's cue sounds, say) that
  // resolve to nothing; the scene's wiring check reports them.
  virtual std::vector<std::string> UnknownNames() const { return {}; }

  // The driver's dump: a controller that has state worth showing names its key
  // ("state", "story", "battle") and writes one JSON object.
  virtual std::string DumpKey() const { return {}; }
  virtual std::string DumpJson() const { return "{}"; }

  // Starts a routine under a name: its first step runs before this call returns.
  void StartRoutine(std::string name, Routine routine);
  // Stops every run of the named routine on this controller.
  void StopRoutine(std::string_view name);
  void StopAllRoutines();
  int RunningRoutines(std::string_view name) const;

  bool started() const { return started_; }
  bool destroyed() const { return destroyed_; }

 protected:
  bool callsHeld() const { return callsHeld_; }

 private:
  template <class T>
  friend class MethodTable;
  friend class Engine;
  friend class GameObject;
  struct Run {
    std::string name;
    Routine routine;
    bool stopped = false;
    unsigned startedFrame = 0;
  };
  // Resumes the routines whose wait is over; `kind` selects the frame phase.
  void ResumeRoutines(WaitKind phase, double dt, unsigned frame);
  void Sweep();

  std::vector<Run> runs_;
  int resumeDepth_ = 0;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool callsHeld_ = false;
};

// A constant table of a controller's public methods, so that Invoke reads as data:
//   static const MethodTable<Story1Controller> kMethods{{
//       {"CallbackEnd", &Story1Controller::CallbackEnd}, ...}};
//   bool Invoke(...) override { return kMethods.Call(*this, method, arg); }
template <class T>
class MethodTable {
 public:
  using Plain = void (T::*)();
  using WithInt = void (T::*)(int);
  struct Entry {
    std::string_view name;
    Plain plain = nullptr;
    WithInt withInt = nullptr;
    Entry(std::string_view n, Plain p) : name(n), plain(p) {}
    Entry(std::string_view n, WithInt w) : name(n), withInt(w) {}
  };
  MethodTable(std::initializer_list<Entry> entries) : entries_(entries) {}

  bool Call(T& self, std::string_view method, std::optional<int> arg) const {
    for (const Entry& e : entries_) {
      if (e.name != method) continue;
      if (self.callsHeld_) return true;
      if (e.plain) (self.*e.plain)();
      else (self.*e.withInt)(arg.value_or(0));
      return true;
    }
    return false;
  }

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine
