/*
 * Writes each trace line to stderr and flushes it at once.
 */
#include "platform/sdl/StderrTrace.h"

#include <cstdio>

namespace platform {

void StderrTrace::Emit(std::string line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
}

}  // namespace platform
