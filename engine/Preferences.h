#pragma once
// The preference store: ints, floats and bools by key, with a default for a key
// that was never written. Writes stay in memory until Save.

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class Trace;

// Where the saved preferences live: a file on the desktop, a folder in tests,
// nothing at all in memory-only runs.
class PreferenceStorage {
 public:
  virtual ~PreferenceStorage() = default;
  virtual std::optional<std::string> Read() = 0;
  // Replaces the stored text whole, or leaves the old one whole and returns false.
  virtual bool Write(const std::string& text) = 0;
};

class MemoryStorage : public PreferenceStorage {
 public:
  std::optional<std::string> Read() override { return text_; }
  bool Write(const std::string& text) override { text_ = text; return true; }
 private:
  std::optional<std::string> text_;
};

class Preferences {
 public:
  using Value = std::variant<int, float, bool>;

  Preferences(PreferenceStorage& storage, Trace& trace);
  // Reads what the storage holds; lines that cannot be read are left out, so those
  // keys read as their defaults.
  void Load();
  bool Save();

  int GetInt(const std::string& key, int fallback) const;
  float GetFloat(const std::string& key, float fallback) const;
  bool GetBool(const std::string& key, bool fallback) const;
  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }
  void SetBool(const std::string& key, bool value) { Set(key, value); }
  bool Has(const std::string& key) const { return values_.contains(key); }

  static std::string Format(const Value& value);
  static bool IsValidKey(const std::string& key);

 private:
  void Set(const std::string& key, Value value);
  PreferenceStorage& storage_;
  Trace& trace_;
  std::map<std::string, Value> values_;
};

}  // namespace engine
