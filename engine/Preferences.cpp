#include "engine/Preferences.h"

#include <cctype>
#include <cstdio>
#include <sstream>
#include <string_view>

#include "engine/Numbers.h"
#include "engine/Trace.h"

namespace engine {

// Stored text: one "key<TAB>type<TAB>value" line per preference.

Preferences::Preferences(PreferenceStorage& storage, Trace& trace) : storage_(storage), trace_(trace) {}

// A tab or line break in a key would split its stored line in the wrong place; neither is allowed
// here.
bool Preferences::IsValidKey(const std::string& key) {
  if (key.empty() || key.size() > 64) return false;
  for (char c : key)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-')) return false;
  return true;
}

// Nine significant digits bring a finite float back exactly: 0.1f is written as 0.100000001.
std::string Preferences::Format(const Value& value) {
  if (auto* i = std::get_if<int>(&value)) return std::to_string(*i);
  if (auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(std::get<float>(value)));
  return buffer;
}

namespace {
template <typename T>
std::optional<Preferences::Value> Widen(std::optional<T> value) {
  if (!value) return std::nullopt;
  return *value;
}

std::optional<Preferences::Value> Parse(const std::string& type, const std::string& text) {
  if (type == "bool") {
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
  }
  if (type == "int") return Widen(ParseInt(text));
  if (type == "float") return Widen(ParseFloat(text));
  return std::nullopt;
}

const char* TypeName(const Preferences::Value& value) {
  return std::holds_alternative<int>(value) ? "int" : std::holds_alternative<bool>(value) ? "bool" : "float";
}
}  // namespace

Preferences::Values Preferences::ReadStored() const {
  Values stored;
  std::optional<std::string> text = storage_.Read();
  if (!text) return stored;
  // A file saved by an editor may begin with a UTF-8 byte-order mark and end its
  // lines with CR LF; neither is part of a key or a value.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::istringstream lines(text->starts_with(kByteOrderMark) ? text->substr(kByteOrderMark.size()) : *text);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream fields(line);
    std::string key, type, value;
    if (!std::getline(fields, key, '\t') || !std::getline(fields, type, '\t') || !std::getline(fields, value)) continue;
    if (!IsValidKey(key)) continue;
    if (auto parsed = Parse(type, value)) stored[key] = *parsed;
  }
  return stored;
}

void Preferences::Load() {
  values_ = ReadStored();
  changed_.clear();
  ++revision_;
}

void Preferences::TakeIn() {
  values_ = Joined(ReadStored());
  ++revision_;
}

void Preferences::Declare(const std::string& key, Merge merge) { merges_[key] = merge; }

Preferences::Values Preferences::Joined(const Values& stored) const {
  // What this session read before stays where the storage reads nothing now (a
  // read that failed must not lose the progress it holds); what is stored now
  // goes over it, and this session's own changes over that.
  Values joined;
  for (const Values* from : {&values_, &stored})
    for (const auto& [key, value] : *from)
      if (IsKept(key)) joined[key] = value;
  for (const std::string& key : changed_) {
    if (!IsKept(key)) continue;
    const Value& mine = values_.at(key);
    auto theirs = joined.find(key);
    const auto merge = merges_.find(key);
    const bool highest = merge != merges_.end() && merge->second == Merge::Highest;
    if (highest && theirs != joined.end() && std::holds_alternative<int>(mine) &&
        std::holds_alternative<int>(theirs->second) && std::get<int>(theirs->second) > std::get<int>(mine))
      continue;  // another writer got further: that stays
    joined[key] = mine;
  }
  return joined;
}

bool Preferences::Save() {
  Values joined = Joined(ReadStored());
  std::string text;
  for (const auto& [key, value] : joined) text += key + '\t' + TypeName(value) + '\t' + Format(value) + '\n';
  const bool saved = storage_.Write(text);
  trace_.Save(saved);
  if (!saved) {
    ++failedSaves_;
    return false;
  }
  // The session now reads what it stored, other writers' keys included.
  values_ = std::move(joined);
  changed_.clear();
  ++revision_;
  return true;
}

void Preferences::Set(const std::string& key, Value value) {
  // Keys are names chosen by the game; anything else is refused, never written.
  if (!IsValidKey(key)) return;
  values_[key] = value;
  changed_.insert(key);
  trace_.Pref(key, Format(value));
}

// A value of another type gives the fallback, with no conversion, though Has still finds the key.
int Preferences::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  return fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* f = std::get_if<float>(&it->second)) return *f;
  return fallback;
}

bool Preferences::GetBool(const std::string& key, bool fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* b = std::get_if<bool>(&it->second)) return *b;
  return fallback;
}

}  // namespace engine
