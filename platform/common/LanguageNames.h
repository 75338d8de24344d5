#pragma once
// Languages as the game names them: "Korean", "Japanese", "English", "French",
// ... from the codes devices give ("ko", "ja_JP.UTF-8", "pt-BR"). The desktop
// reads them from its environment, the browser from its list of languages; the
// game itself only tells Korean and Japanese from the rest.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The English name of a language from a locale code or language tag; "Unknown"
// for a code we have no name for.
std::string LanguageName(std::string_view localeCode);
// Whether a code names no language at all: empty, "C" or "POSIX".
bool NamesNoLanguage(std::string_view code);
// The name of the first entry of a ':'-separated list that names a language;
// nothing when none does.
std::optional<std::string> FirstLanguageName(std::string_view list);

}  // namespace platform
