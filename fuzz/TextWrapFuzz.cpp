// The text wrapper's cost and its lines. The input, repeated to a long text (a
// damaged script's line), is wrapped with a measure that gives each character a
// width from its first byte, some of them none at all. Wrapping must end within
// kBudget, far above what a text of the longest length a label shows costs, and
// its lines must lie in order inside the part of the text that is wrapped.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/TextWrap.h"
#include "fuzz/FuzzFiles.h"

namespace {

constexpr auto kBudget = std::chrono::milliseconds(250);
constexpr size_t kLongText = 256 * 1024;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const float wrapWidth = static_cast<float>(data[0]) / 4;  // 0 (line feeds only) to 64 characters
  const std::string_view piece(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string text;
  while (text.size() < kLongText) text += piece;

  const auto measure = [](std::string_view run) {
    float width = 0;
    for (unsigned char c : run)
      if ((c & 0xC0) != 0x80) width += static_cast<float>(c % 4);  // 0 to 3 units
    return width;
  };
  std::vector<engine::TextLine> lines;
  const auto start = std::chrono::steady_clock::now();
  engine::WrapText(text, wrapWidth, measure, lines);
  FUZZ_REQUIRE(std::chrono::steady_clock::now() - start < kBudget);

  size_t after = 0;
  for (const engine::TextLine& line : lines) {
    FUZZ_REQUIRE(line.begin >= after && line.begin <= line.end && line.end <= engine::kLongestWrappedText);
    after = line.end;
  }
  return 0;
}
