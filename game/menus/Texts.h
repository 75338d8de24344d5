#pragma once
// Picks the text of the player's language: Korean, Japanese, or English for every
// other language.

#include <string_view>

namespace game {

struct Texts {
  std::string_view korean, japanese, english;
  std::string_view For(std::string_view language) const {
    if (language == "Korean") return korean;
    if (language == "Japanese") return japanese;
    return english;
  }
};

}  // namespace game
