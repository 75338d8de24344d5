// brawnelle-textfit [LANGUAGE...]: the text-fit measurement of every label, as JSON
// lines on standard output (language, scene, object path, text, box, used, margin),
// for the designer's report. Exit status 1 when no font covers the game's scripts.

#include <cstdio>
#include <string>

#include "engine/Json.h"
#include "platform/sdl/Fonts.h"
#include "tools/report/TextFit.h"

int main(int argc, char** argv) {
  platform::Fonts fonts;
  if (!fonts.available()) {
    std::fputs("brawnelle-textfit: no font covering Hangul, Kana and Latin on this system\n", stderr);
    return 1;
  }
  std::vector<std::string> languages;
  for (int i = 1; i < argc; ++i) languages.push_back(argv[i]);
  if (languages.empty()) languages = {"Korean", "Japanese", "English"};
  for (const std::string& language : languages) {
    for (const report::TextBox& label : report::MeasureLabels(fonts, language)) {
      engine::JsonObject line;
      line.Add("language", label.language).Add("where", label.where).Add("path", label.path).Add("text", label.text);
      line.Add("box_w", label.box.x).Add("box_h", label.box.y).Add("used_w", label.used.x).Add("used_h", label.used.y);
      line.Add("one_line_w", label.oneLine.x);
      line.Add("margin", label.Margin());
      std::printf("%s\n", line.str().c_str());
    }
  }
  return 0;
}
