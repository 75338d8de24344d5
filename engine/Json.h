#pragma once
// A tiny JSON object writer for logs and dumps: keys in the order they are added.

#include <string>
#include <string_view>

namespace engine {

std::string JsonQuote(std::string_view text);
std::string JsonNumber(double value);

class JsonObject {
 public:
  JsonObject& Add(std::string_view key, std::string_view value) { return Raw(key, JsonQuote(value)); }
  JsonObject& Add(std::string_view key, const char* value) { return Raw(key, JsonQuote(value)); }
  JsonObject& Add(std::string_view key, const std::string& value) { return Raw(key, JsonQuote(value)); }
  JsonObject& Add(std::string_view key, bool value) { return Raw(key, value ? "true" : "false"); }
  JsonObject& Add(std::string_view key, int value) { return Raw(key, std::to_string(value)); }
  JsonObject& Add(std::string_view key, unsigned value) { return Raw(key, std::to_string(value)); }
  JsonObject& Add(std::string_view key, double value) { return Raw(key, JsonNumber(value)); }
  JsonObject& Add(std::string_view key, float value) { return Raw(key, JsonNumber(static_cast<double>(value))); }
  // A value that is already JSON (an object or an array).
  JsonObject& Raw(std::string_view key, std::string_view json);
  std::string str() const { return "{" + body_ + "}"; }

 private:
  std::string body_;
};

}  // namespace engine
