#include "platform/sdl/SystemLanguage.h"

#include <SDL.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace platform {

namespace {

// ISO 639-1 codes and the names the game compares against.
constexpr std::array<std::pair<std::string_view, std::string_view>, 46> kLanguages{{
    {"af", "Afrikaans"}, {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},   {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},
    {"el", "Greek"},     {"en", "English"},    {"es", "Spanish"},    {"et", "Estonian"},
    {"eu", "Basque"},    {"fa", "Persian"},    {"fi", "Finnish"},    {"fo", "Faroese"},
    {"fr", "French"},    {"he", "Hebrew"},     {"hi", "Hindi"},      {"hr", "Croatian"},
    {"hu", "Hungarian"}, {"id", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},
    {"ja", "Japanese"},  {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},
    {"ms", "Malay"},     {"nb", "Norwegian"},  {"nl", "Dutch"},      {"nn", "Norwegian"},
    {"no", "Norwegian"}, {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"},   {"sk", "Slovak"},     {"sl", "Slovenian"},  {"sr", "Serbian"},
    {"sv", "Swedish"},   {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"}, {"zh", "Chinese"},
}};

// The language part of a locale code: "ja" of "ja_JP.UTF-8", lower case.
std::string LanguagePart(std::string_view code) {
  std::string out;
  for (char c : code) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

bool NamesNoLanguage(std::string_view code) {
  const std::string part = LanguagePart(code);
  return part.empty() || part == "c" || part == "posix";
}

}  // namespace

std::string LanguageName(std::string_view localeCode) {
  const std::string part = LanguagePart(localeCode);
  for (const auto& [code, name] : kLanguages)
    if (code == part) return std::string(name);
  return "Unknown";
}

std::optional<std::string> LanguageFromEnvironment(const EnvLookup& lookup) {
  if (const char* list = lookup("LANGUAGE")) {
    std::string_view entries(list);
    while (!entries.empty()) {
      const size_t colon = entries.find(':');
      const std::string_view entry = entries.substr(0, colon);
      if (!NamesNoLanguage(entry)) return LanguageName(entry);
      if (colon == std::string_view::npos) break;
      entries.remove_prefix(colon + 1);
    }
  }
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
    SDL_free(locales);
  }
  return language;
}

}  // namespace platform
