// The scene file list (the asset manifest, scenes.txt): any text reads, the
// pictures a scene's first frame waits for are among its files, and a manifest
// of plain names (what the build writes: no control characters, no scene that
// starts as a comment does) is written back as one that reads the same.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/SceneFiles.h"
#include "fuzz/FuzzFiles.h"

namespace {

// Every scene the text could name: the first field of each of its lines.
template <typename Visit>
void EachScene(std::string_view text, Visit visit) {
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    visit(line.substr(0, line.find('\t')));
  }
}

// Whether every name of the text is one the build could have written.
bool Plain(std::string_view text) {
  bool lineStart = true;
  for (char c : text) {
    if (lineStart && c == '#') return false;
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') return false;
    lineStart = c == '\n';
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const engine::SceneFiles manifest = engine::SceneFiles::Parse(text);
  const engine::SceneFiles again = engine::SceneFiles::Parse(manifest.Format());
  const bool plain = Plain(text);
  FUZZ_REQUIRE(!plain || again.Format() == manifest.Format());
  EachScene(text, [&](std::string_view scene) {
    const auto& files = manifest.Of(scene);
    FUZZ_REQUIRE(!plain || files == again.Of(scene));
    for (const std::string& first : manifest.FirstDrawn(scene)) {
      bool listed = false;
      for (const std::string& file : files) listed = listed || file == first;
      FUZZ_REQUIRE(listed);
    }
  });
  return 0;
}
