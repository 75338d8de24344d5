#pragma once
// A story script: the lines of one Part in one language, marker lines included.
// Stored as UTF-8 text, one record a line: number TAB speaker TAB text, with "\n"
// for a line break and "\\" for a backslash inside the text. A record's position
// in the file is its line index.

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Resources;
}

namespace game::story {

// The speaker key of narration, the same in both languages.
inline constexpr std::string_view kNarration = "설명";
inline constexpr std::string_view kStartMarker = "[start]";
inline constexpr std::string_view kEndMarker = "[end]";

class StoryData {
 public:
  struct Contents {
    int iNumber = 0;
    std::string sTalker;
    std::string sTalk;
  };

  // A record line that does not have three fields; it still takes its index.
  struct Problem {
    int line;  // 0-based record index
    std::string message;
  };

  std::vector<Contents> Llist;

  // Reads the stored form. A malformed record keeps its place with what could be
  // read, so that the indices of the lines after it stay right.
  static StoryData Parse(std::string_view text, std::vector<Problem>* problems = nullptr);
  // The script at a resource path; empty when the asset is missing.
  static StoryData Load(engine::Resources& resources, const std::string& path);

  // "\n" and "\\" in the stored text.
  static std::string Unescape(std::string_view stored);
};

}  // namespace game::story
