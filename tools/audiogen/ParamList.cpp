/*
 * Keeps the settings of one line as text, in written order, and converts them when asked. The
 * constructor rejects malformed and repeated words, so a lookup can stop at the first match. Value
 * getters return the caller's fallback for a missing key, and errors carry the stored line number.
 * Unknown keys are noticed only if the caller runs requireKnown.
 */
#include "audiogen/ParamList.h"

#include <algorithm>

#include "audiogen/ParseError.h"
#include "audiogen/TextLines.h"

namespace audiogen {

ParamList::ParamList(const std::vector<std::string>& words, std::size_t first, int line)
    : line_(line) {
  for (std::size_t i = first; i < words.size(); ++i) {
    const std::string& w = words[i];
    // Splits at the first '=', so the value may contain more of them: a=b=c gives a and b=c.
    std::size_t eq = w.find('=');
    std::string key = eq == std::string::npos ? w : w.substr(0, eq);
    std::string value = eq == std::string::npos ? std::string() : w.substr(eq + 1);
    if (key.empty()) throw ParseError(line, "'" + w + "' has no name before '='");
    // A bare word is stored with an empty value and counts as a flag, so 'key=' has to be refused
    // here or it would pass for one.
    if (eq != std::string::npos && value.empty()) throw ParseError(line, "'" + key + "=' has no value");
    if (find(key) != nullptr) throw ParseError(line, "'" + key + "' is given twice");
    entries_.emplace_back(std::move(key), std::move(value));
  }
}

void ParamList::requireKnown(std::initializer_list<std::string_view> keys) const {
  for (const auto& entry : entries_) {
    if (std::find(keys.begin(), keys.end(), entry.first) == keys.end()) {
      std::string known;
      for (std::string_view k : keys) known += (known.empty() ? "" : " ") + std::string(k);
      throw ParseError(line_, "unknown setting '" + entry.first + "' (known: " + known + ")");
    }
  }
}

// The pointer leads into entries_ and holds only as long as the list lives unchanged.
const std::string* ParamList::find(std::string_view key) const {
  for (const auto& entry : entries_) {
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

bool ParamList::has(std::string_view key) const { return find(key) != nullptr; }

bool ParamList::flag(std::string_view key) const {
  const std::string* v = find(key);
  if (v == nullptr) return false;
  if (!v->empty()) throw ParseError(line_, "'" + std::string(key) + "' is a flag and takes no value");
  return true;
}

double ParamList::number(std::string_view key, double fallback) const {
  const std::string* v = find(key);
  if (v == nullptr) return fallback;
  return parseNumber(*v, line_, "'" + std::string(key) + "'");
}

// The fallback also sets the expected count: with two defaults exactly two numbers are accepted,
// while an empty fallback takes any number of them.
std::vector<double> ParamList::numbers(std::string_view key, std::vector<double> fallback) const {
  const std::string* v = find(key);
  if (v == nullptr) return fallback;
  std::vector<double> out;
  std::size_t pos = 0;
  // The `<=` keeps a trailing comma from being ignored: '1,2,' yields a third, empty piece that
  // goes to parseNumber like the others.
  while (pos <= v->size()) {
    std::size_t comma = v->find(',', pos);
    if (comma == std::string::npos) comma = v->size();
    out.push_back(parseNumber(std::string_view(*v).substr(pos, comma - pos), line_, "'" + std::string(key) + "'"));
    pos = comma + 1;
  }
  if (!fallback.empty() && out.size() != fallback.size()) {
    throw ParseError(line_, "'" + std::string(key) + "' takes " + std::to_string(fallback.size()) +
                                " comma-separated numbers");
  }
  return out;
}

// '800>200' gives 800 and 200; a single '440' gives 440 for both ends, a sweep that stands still.
std::pair<double, double> ParamList::sweep(std::string_view key, std::pair<double, double> fallback) const {
  const std::string* v = find(key);
  if (v == nullptr) return fallback;
  std::size_t arrow = v->find('>');
  std::string what = "'" + std::string(key) + "'";
  if (arrow == std::string::npos) {
    double x = parseNumber(*v, line_, what);
    return {x, x};
  }
  return {parseNumber(std::string_view(*v).substr(0, arrow), line_, what),
          parseNumber(std::string_view(*v).substr(arrow + 1), line_, what)};
}

std::string ParamList::word(std::string_view key, std::string fallback) const {
  const std::string* v = find(key);
  // A key written without '=' returns its empty value, not the fallback.
  return v == nullptr ? fallback : *v;
}

}  // namespace audiogen
