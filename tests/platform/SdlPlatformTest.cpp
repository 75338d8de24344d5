// What the game agrees to open as a link, on the desktop and in the browser.
#include <gtest/gtest.h>

#include "platform/sdl/SdlPlatform.h"

namespace {

// Checks two decisions about links: whether IsOpenableUrl accepts an address, and which address
// BrowserUrl gives a browser in its place. Each is a table of cases run by one parameterised test,
// so a new rule needs only a new row.
struct UrlCase {
  const char* url;
  bool openable;
};

class OpenableUrlTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(OpenableUrlTest, OnlyWebAndStorePagesOpen) {
  // The rows have no name generator and are only numbered, so the address is printed to show which
  // one failed.
  EXPECT_EQ(platform::IsOpenableUrl(GetParam().url), GetParam().openable) << GetParam().url;
}

// The scheme may be in capitals but must start at the first character, so leading spaces or a dash
// refuse the link. Something must follow the slashes, and a space, a line break or a non-ASCII
// letter anywhere refuses the whole address.
INSTANTIATE_TEST_SUITE_P(Links, OpenableUrlTest,
                         ::testing::Values(UrlCase{"https://example.com/app?id=1", true},
                                           UrlCase{"HTTP://example.com", true},
                                           UrlCase{"market://details?id=studio.brawnelle", true},
                                           UrlCase{"itms-apps://itunes.example.com/app/id1", true},
                                           UrlCase{"file:///etc/passwd", false},
                                           UrlCase{"javascript:alert(1)", false},
                                           UrlCase{"https://", false},
                                           UrlCase{"https://example.com/a b", false},
                                           UrlCase{"https://example.com/\n--option", false},
                                           UrlCase{"-https://example.com", false},
                                           UrlCase{"data:text/html,hi", false},
                                           UrlCase{"https://example.org/\u00e9", false},
                                           UrlCase{"  https://example.org", false},
                                           UrlCase{"", false}));

struct BrowserCase {
  const char* url;
  const char* page;
};

class BrowserUrlTest : public ::testing::TestWithParam<BrowserCase> {};

// A browser cannot follow a store app's link: it opens the store's web page for
// the same listing, and refuses what the desktop refuses.
TEST_P(BrowserUrlTest, StoreLinksBecomeTheStoresWebPages) {
  EXPECT_EQ(platform::BrowserUrl(GetParam().url), GetParam().page) << GetParam().url;
}

// For market links the scheme gives way to the store's web address and the rest is kept, so
// details?id=x survives unchanged. An itms-apps link only swaps its scheme for https, and an
// ordinary https link passes through as it is.
INSTANTIATE_TEST_SUITE_P(
    Links, BrowserUrlTest,
    ::testing::Values(
        BrowserCase{"market://details?id=studio.brawnelle.game",
                    "https://brawnelle.studio/store/android/details?id=studio.brawnelle.game"},
        BrowserCase{"MARKET://details?id=x", "https://brawnelle.studio/store/android/details?id=x"},
        BrowserCase{"itms-apps://apps.example.com/app/id1", "https://apps.example.com/app/id1"},
        BrowserCase{"https://example.com/app?id=1", "https://example.com/app?id=1"},
        BrowserCase{"market://details?id=a b", ""}, BrowserCase{"brawnelle-store2://product/x", ""},
        BrowserCase{"javascript:alert(1)", ""}, BrowserCase{"market://", ""}));

}  // namespace
