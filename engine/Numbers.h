#pragma once
// Numbers read from text (preference files, driver scripts) the same way on every
// standard library: some have no floating-point from_chars, and strtof alone would
// also take hexadecimal, "inf", "nan" and leading blanks. (The game never changes
// the C locale, so the decimal point stays a dot.)

#include <optional>
#include <string_view>

namespace engine {

// A finite decimal number: an optional '-', digits with an optional '.', and an
// optional exponent ("0.5", "-3", "2.5e-3", ".5"). Nothing for any other text.
std::optional<float> ParseFloat(std::string_view text);
// A whole number that fits an int, in decimal with an optional '-'.
std::optional<int> ParseInt(std::string_view text);

}  // namespace engine
