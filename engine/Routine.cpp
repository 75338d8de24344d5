#include "engine/Routine.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace engine {

void RoutineFailed() noexcept {
#if defined(__cpp_exceptions)
  // Only a build with exceptions can have one in flight here.
  try {
    throw;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "brawnelle: a timed routine failed: %s\n", error.what());
    std::abort();
  } catch (...) {
  }
#endif
  std::fputs("brawnelle: a timed routine failed\n", stderr);
  std::abort();
}

}  // namespace engine
