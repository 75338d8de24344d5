#pragma once
// The "key=value" words that configure an instrument, a drum kit or an effect layer.
// Every key is checked against the ones the reader knows, so a typo fails the build
// instead of silently falling back to a default.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace audiogen {

class ParamList {
 public:
  // words: "vol=0.4", "env=0.01,0.2,0.6,0.3", "freq=300>80" or bare flags ("bass").
  ParamList(const std::vector<std::string>& words, std::size_t first, int line);

  void requireKnown(std::initializer_list<std::string_view> keys) const;

  bool has(std::string_view key) const;
  bool flag(std::string_view key) const;
  double number(std::string_view key, double fallback) const;
  // A comma list of exactly `count` numbers, or `fallback` when the key is absent.
  std::vector<double> numbers(std::string_view key, std::vector<double> fallback) const;
  // "a>b" (a sweep from a to b) or a single "a" (a constant).
  std::pair<double, double> sweep(std::string_view key, std::pair<double, double> fallback) const;
  std::string word(std::string_view key, std::string fallback) const;

  int line() const { return line_; }

 private:
  const std::string* find(std::string_view key) const;

  std::vector<std::pair<std::string, std::string>> entries_;  // value empty for flags
  int line_;
};

}  // namespace audiogen
