#pragma once
// The device's language as the game names it: "Korean", "Japanese", "English",
// "French", ... The game itself only tells Korean and Japanese from the rest.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The English name of a language from a locale code ("ko", "ja_JP.UTF-8",
// "pt-BR"); "Unknown" for a code we have no name for.
std::string LanguageName(std::string_view localeCode);

// The language the environment asks for, in the order a POSIX system reads it:
// LANGUAGE (its first entry), LC_ALL, LC_MESSAGES, LANG. The "C" and "POSIX"
// locales name no language. Nothing when none of them says.
using EnvLookup = std::function<const char*(const char* name)>;
std::optional<std::string> LanguageFromEnvironment(const EnvLookup& lookup);

// The environment first, then the system's preferred locales through SDL, and
// English when nothing tells.
std::string DetectSystemLanguage();

}  // namespace platform
