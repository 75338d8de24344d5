// The language from the environment, read as a POSIX system reads it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/sdl/SystemLanguage.h"

namespace {

// Checks how a language name is found from locale settings, without touching the real environment.
// Each table row holds its own variables, which the first test serves to
// platform::LanguageFromEnvironment through a lookup function; the second test passes
// colon-separated browser tags to platform::FirstLanguageName. A code that is not recognised gives
// "Unknown", whereas settings that name no language give no value.
struct LanguageCase {
  const char* name;
  std::map<std::string, std::string> environment;
  std::optional<std::string> expected;
};

class SystemLanguageTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(SystemLanguageTest, EnvironmentNamesTheLanguage) {
  const auto& env = GetParam().environment;
  auto lookup = [&](const char* key) -> const char* {
    auto it = env.find(key);
    // Null for a missing key, as getenv answers, but an empty string for a variable set to
    // nothing. The pointer leads into the row's own map, which outlives the call.
    return it == env.end() ? nullptr : it->second.c_str();
  };
  EXPECT_EQ(platform::LanguageFromEnvironment(lookup), GetParam().expected);
}

// In "C:fr_FR:en" the C entry is passed over and fr_FR decides, ahead of the Korean LANG. The
// closing lambda names each test after its row, so row names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Locales, SystemLanguageTest,
    ::testing::Values(
        LanguageCase{"language_ko", {{"LANGUAGE", "ko"}}, "Korean"},
        LanguageCase{"lang_ja", {{"LANG", "ja_JP.UTF-8"}}, "Japanese"},
        LanguageCase{"language_list_first_real_entry", {{"LANGUAGE", "C:fr_FR:en"}, {"LANG", "ko_KR.UTF-8"}}, "French"},
        LanguageCase{"language_wins_over_lang", {{"LANGUAGE", "ja"}, {"LANG", "ko_KR.UTF-8"}}, "Japanese"},
        LanguageCase{"lc_all_wins_over_lang", {{"LC_ALL", "ko_KR.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "Korean"},
        LanguageCase{"lc_messages_before_lang", {{"LC_MESSAGES", "ja_JP"}, {"LANG", "en_GB"}}, "Japanese"},
        LanguageCase{"empty_language_falls_through", {{"LANGUAGE", ""}, {"LANG", "ko"}}, "Korean"},
        LanguageCase{"c_locale_names_nothing", {{"LANG", "C.UTF-8"}, {"LC_ALL", "POSIX"}}, std::nullopt},
        LanguageCase{"region_with_dash", {{"LANG", "pt-BR"}}, "Portuguese"},
        LanguageCase{"upper_case_code", {{"LANG", "KO_kr"}}, "Korean"},
        LanguageCase{"unknown_code", {{"LANG", "xx_YY"}}, "Unknown"},
        LanguageCase{"nothing_set", {}, std::nullopt}),
    [](const auto& param) { return std::string(param.param.name); });

// The browser hands its language tags in the order it prefers them; the web
// game names the first that names a language, English when none does.
TEST(BrowserLanguages, TheFirstTagThatNamesALanguageDecidesByItsEnglishName) {
  const std::pair<const char*, const char*> cases[] = {
      {"ko-KR:en-US", "Korean"}, {"ja", "Japanese"}, {"en-GB", "English"}, {"pt-BR", "Portuguese"},
      {"C:fr-FR", "French"},     {"xx-YY", "Unknown"}, {"", "English"},
  };
  // Only the empty list reaches the English fallback; "xx-YY" already yields the value "Unknown".
  for (const auto& [tags, name] : cases) EXPECT_EQ(platform::FirstLanguageName(tags).value_or("English"), name) << tags;
}

}  // namespace
