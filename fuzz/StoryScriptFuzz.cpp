// The story script reader and the content checker: any pair of scripts for a Part
// is read line by line and checked against the Part's cue tables; every problem
// of the reader is at one of its lines, every message of the checker says where.

#include <cstdint>
#include <string>

#include "fuzz/FuzzFiles.h"
#include "game/story/ScriptLint.h"
#include "game/story/StoryData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte picks the Part; a NUL byte splits the Korean script from the English.
  const std::vector<const game::story::StoryBook*> books = game::story::AllBooks();
  const game::story::StoryBook& book = *books[data[0] % books.size()];
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const size_t split = rest.find('\0');
  const game::story::ScriptSource korean{"K.txt", rest.substr(0, split), true};
  const game::story::ScriptSource english{"E.txt", split == std::string::npos ? std::string() : rest.substr(split + 1),
                                          split != std::string::npos};

  std::vector<game::story::StoryData::Problem> problems;
  const game::story::StoryData script = game::story::StoryData::Parse(korean.text, &problems);
  for (const auto& problem : problems) FUZZ_REQUIRE(problem.line >= 0 && size_t(problem.line) < script.Llist.size());

  for (const game::story::LintMessage& message : game::story::LintPart(book, korean, english)) {
    FUZZ_REQUIRE(message.line >= 0);
    FUZZ_REQUIRE(!message.Format().empty());
  }
  return 0;
}
