/*
 * Converts text to a number only when all of it is one: a shape check guards strtof for floats,
 * and the end pointer of from_chars does the same for ints.
 */
#include "engine/Numbers.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Whether the text has the shape of a plain decimal number, before it is converted.
bool IsDecimal(std::string_view text) {
  size_t at = 0;
  auto digits = [&] {
    const size_t start = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at - start;
  };
  if (at < text.size() && text[at] == '-') ++at;
  size_t mantissa = digits();
  if (at < text.size() && text[at] == '.') {
    ++at;
    mantissa += digits();
  }
  // Digits on both sides of the dot count together, so "5." and ".5" pass while "-" and "." do
  // not.
  if (mantissa == 0) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    if (digits() == 0) return false;
  }
  return at == text.size();
}

}  // namespace

std::optional<float> ParseFloat(std::string_view text) {
  if (!IsDecimal(text)) return std::nullopt;
  // strtof reads up to a null character, which a string_view need not have.
  const std::string terminated(text);
  const float value = std::strtof(terminated.c_str(), nullptr);
  // A well-formed "1e99" overflows to infinity and is refused here.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // For "12px" the end stops at 'p'; a number too large for an int sets the error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace engine
