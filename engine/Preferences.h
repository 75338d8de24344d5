#pragma once
// The preference store: ints, floats and bools by key, with a default for a key
// that was never written. Writes stay in memory until Save.
//
// Another writer may share the storage (a second browser tab, a second desktop
// process). A save therefore reads what is stored first and writes over it only
// the keys this session set since its last save, so a setting changed elsewhere
// is not put back by a session that never touched it; a key that only rises
// (the highest chapter reached) keeps the higher of the two.

#include <map>
#include <optional>
#include <set>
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
  // How a save joins this session's value of a key with the stored one.
  enum class Merge { Latest, Highest };

  Preferences(PreferenceStorage& storage, Trace& trace);
  // Reads what the storage holds; lines that cannot be read are left out, so those
  // keys read as their defaults.
  void Load();
  // Takes in what another writer stored: every key this session has not set since
  // its last save reads as stored now.
  void TakeIn();
  // Whether the storage took the save; a failed save keeps this session's changes
  // for the next one.
  bool Save();

  // The keys the game has. Once any is declared, keys that are not are left out
  // of every save (a damaged or foreign line is not carried on for ever).
  void Declare(const std::string& key, Merge merge = Merge::Latest);

  int GetInt(const std::string& key, int fallback) const;
  float GetFloat(const std::string& key, float fallback) const;
  bool GetBool(const std::string& key, bool fallback) const;
  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }
  void SetBool(const std::string& key, bool value) { Set(key, value); }
  bool Has(const std::string& key) const { return values_.contains(key); }
  // Grows whenever values may have changed under the game (taken in from another
  // writer, or joined at a save), so that those who keep copies read them again.
  unsigned revision() const { return revision_; }
  // How many saves the storage has refused in this session.
  unsigned failedSaves() const { return failedSaves_; }

  static std::string Format(const Value& value);
  static bool IsValidKey(const std::string& key);

 private:
  using Values = std::map<std::string, Value>;
  void Set(const std::string& key, Value value);
  Values ReadStored() const;
  // What this session read, what is stored over it, and this session's changes
  // over that.
  Values Joined(const Values& stored) const;
  bool IsKept(const std::string& key) const { return merges_.empty() || merges_.contains(key); }

  PreferenceStorage& storage_;
  Trace& trace_;
  Values values_;
  std::set<std::string> changed_;
  std::map<std::string, Merge> merges_;
  unsigned revision_ = 0;
  unsigned failedSaves_ = 0;
};

}  // namespace engine
