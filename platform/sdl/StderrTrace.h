#pragma once
// What the game does to the outside world, one JSON line each on standard error
// (BRAWNELLE_TRACE=1): the same lines the headless log records, so a desktop
// session can be watched and checked from outside.

#include "engine/JsonTrace.h"

namespace platform {

class StderrTrace : public engine::JsonTrace {
 protected:
  void Emit(std::string line) override;
};

}  // namespace platform
