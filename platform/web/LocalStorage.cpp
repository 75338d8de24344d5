#include "platform/web/LocalStorage.h"

#include <algorithm>
#include <string_view>

#include "platform/web/Imports.h"

namespace platform::web {

std::optional<std::string> LocalStorage::Read() {
  std::string text(1024, '\0');
  size_t length = brawnelle_prefs_read(text.data(), text.size());
  // The returned length may pass the 1024 bytes offered: at 3000 the buffer grows to 3000 and a
  // second call fills it.
  if (length > text.size()) {
    text.resize(length);
    length = brawnelle_prefs_read(text.data(), text.size());
  }
  text.resize(std::min(length, text.size()));
  if (text.empty()) return std::nullopt;
  return text;
}

bool LocalStorage::Write(const std::string& text) {
  // The stored text is one "key<TAB>type<TAB>value" line per preference; each
  // line becomes the entry of its key. A refused entry (a full quota) keeps its
  // old value; the others are still tried, each is whole either way.
  bool stored = true;
  std::string_view rest(text);
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos || tab == 0) continue;
    if (brawnelle_pref_write(line.data(), tab, line.data(), line.size()) == 0) stored = false;
  }
  return stored;
}

}  // namespace platform::web
