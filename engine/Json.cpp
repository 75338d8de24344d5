/*
 * Builds JSON text by appending: JsonObject collects its members in body_, and str() adds the
 * braces.
 */
#include "engine/Json.h"

#include <cmath>
#include <cstdio>

namespace engine {

std::string JsonQuote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
          out += buffer;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string JsonNumber(double value) {
  // JSON has no form for infinity or NaN.
  if (!std::isfinite(value)) return "null";
  char buffer[32];
  // Six significant digits keep float noise (0.30000001) out of the logs.
  std::snprintf(buffer, sizeof buffer, "%.6g", value);
  return buffer;
}

// The value goes in unchecked, and a repeated key is written again.
JsonObject& JsonObject::Raw(std::string_view key, std::string_view json) {
  if (!body_.empty()) body_ += ',';
  body_ += JsonQuote(key);
  body_ += ':';
  body_ += json;
  return *this;
}

}  // namespace engine
