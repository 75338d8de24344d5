/*
 * Finds the user's language from environment variables, then from SDL's preferred locales.
 */
#include "platform/sdl/SystemLanguage.h"

#include <SDL.h>

#include <cstdlib>

namespace platform {

std::optional<std::string> LanguageFromEnvironment(const EnvLookup& lookup) {
  if (const char* list = lookup("LANGUAGE"))
    if (auto first = FirstLanguageName(list)) return first;
  // The first variable that names a language decides: with LC_ALL=C and LANG=de_DE, LANG does.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = lookup(name);
    if (value && !NamesNoLanguage(value)) return LanguageName(value);
  }
  return std::nullopt;
}

std::string DetectSystemLanguage() {
  if (auto fromEnvironment = LanguageFromEnvironment([](const char* name) { return std::getenv(name); }))
    return *fromEnvironment;
  std::string language = "English";
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].language && !NamesNoLanguage(locales[0].language)) language = LanguageName(locales[0].language);
    // The list is one allocation, and the name has been copied out by now.
    SDL_free(locales);
  }
  return language;
}

}  // namespace platform
