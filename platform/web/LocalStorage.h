#pragma once
// Preferences in the browser's localStorage, one entry per preference. Each entry
// is written whole by the browser, so a tab closed in the middle of a save leaves
// every preference at its old value or its new one; an entry that cannot be read
// is left out, and its preference reads as its default.

#include "engine/Preferences.h"

namespace platform::web {

class LocalStorage : public engine::PreferenceStorage {
 public:
  std::optional<std::string> Read() override;
  bool Write(const std::string& text) override;
};

}  // namespace platform::web
