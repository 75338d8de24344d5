// brawnelle-trim: trims rasterised art to what is drawn (tools/trim/Trim.h).
//
//   brawnelle-trim picture IN.png OUT.png
//   brawnelle-trim sheet IN.png IN.sheet OUT.png OUT.sheet
#include <cstdio>
#include <string>
#include <string_view>

#include "tools/trim/Trim.h"

int main(int argc, char** argv) {
  std::string error;
  bool done = false;
  if (argc == 4 && std::string_view(argv[1]) == "picture") done = trim::TrimPicture(argv[2], argv[3], error);
  else if (argc == 6 && std::string_view(argv[1]) == "sheet")
    done = trim::TrimSheet(argv[2], argv[3], argv[4], argv[5], error);
  else error = "usage: brawnelle-trim picture IN.png OUT.png | sheet IN.png IN.sheet OUT.png OUT.sheet";
  if (!done) std::fprintf(stderr, "brawnelle-trim: %s\n", error.c_str());
  return done ? 0 : 1;
}
