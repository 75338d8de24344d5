#pragma once
// The desktop's language as the game names it (platform/common/LanguageNames.h).

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/common/LanguageNames.h"

namespace platform {

// The language the environment asks for, in the order a POSIX system reads it:
// LANGUAGE (its first entry), LC_ALL, LC_MESSAGES, LANG. The "C" and "POSIX"
// locales name no language. Nothing when none of them says.
using EnvLookup = std::function<const char*(const char* name)>;
std::optional<std::string> LanguageFromEnvironment(const EnvLookup& lookup);

// The environment first, then the system's preferred locales through SDL, and
// English when nothing tells.
std::string DetectSystemLanguage();

}  // namespace platform
