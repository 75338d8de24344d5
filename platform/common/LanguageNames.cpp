/*
 * Turns locale codes and language tags into English language names. Each lookup first cuts the
 * code down to its lower-case language part, so "ja_JP.UTF-8" and "JA-jp" give the same answer.
 * For a list, every entry is first tested for naming a language at all, and the first that does is
 * looked up in the table. Nothing is kept between calls.
 */
#include "platform/common/LanguageNames.h"

#include <array>
#include <cctype>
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
    // The cast is needed because tolower is undefined for a negative char, which a non-ASCII byte
    // can be.
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

}  // namespace

bool NamesNoLanguage(std::string_view code) {
  const std::string part = LanguagePart(code);
  // The suffix is already cut off here, so "C.UTF-8" counts as "c" and "_KR" as empty.
  return part.empty() || part == "c" || part == "posix";
}

std::string LanguageName(std::string_view localeCode) {
  const std::string part = LanguagePart(localeCode);
  for (const auto& [code, name] : kLanguages)
    if (code == part) return std::string(name);
  return "Unknown";
}

std::optional<std::string> FirstLanguageName(std::string_view list) {
  while (!list.empty()) {
    const size_t colon = list.find(':');
    const std::string_view entry = list.substr(0, colon);
    // A code that is not in the table still ends the search: "C:xx:ko" skips "C" and gives
    // "Unknown", not "Korean".
    if (!NamesNoLanguage(entry)) return LanguageName(entry);
    // Must come before remove_prefix: npos + 1 wraps to 0, so the last entry would be read again
    // forever.
    if (colon == std::string_view::npos) break;
    list.remove_prefix(colon + 1);
  }
  return std::nullopt;
}

}  // namespace platform
