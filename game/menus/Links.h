#pragma once
// Every outside address the game opens or shares, by store market (0 the Android
// store, 1 the second Android store, 2 the iOS store). One place to change them.

#include <string_view>

namespace game::links {

// The maker's listing, opened from the main menu: a web page in the Android store,
// a search through the second store's app, the maker's page through the iOS app.
inline constexpr std::string_view kMakerListing[] = {
    "https://brawnelle.studio/store/android/developer",
    "brawnelle-store2://search?keyword=Brawnelle%20Studio",
    "brawnelle-ios-store://developer/brawnelle-studio",
};

// The game's own store page, opened by the review request, through each store
// app's link scheme.
inline constexpr std::string_view kGameReview[] = {
    "market://details?id=studio.brawnelle.game",
    "brawnelle-store2://product/studio.brawnelle.game",
    "brawnelle-ios-store://app/brawnelle",
};

// Short links to the game, shared from the menu.
inline constexpr std::string_view kShortLink[] = {
    "https://brawnelle.studio/s/play",
    "https://brawnelle.studio/s/store2",
};

// The game's web page in the iOS store, by storefront.
inline constexpr std::string_view kIosPageKorean = "https://brawnelle.studio/ios/kr/app/brawnelle";
inline constexpr std::string_view kIosPageJapanese = "https://brawnelle.studio/ios/jp/app/brawnelle";
inline constexpr std::string_view kIosPage = "https://brawnelle.studio/ios/app/brawnelle";

// The address for a market, or empty when the market has none.
template <size_t N>
std::string_view ForMarket(const std::string_view (&table)[N], float market) {
  for (size_t i = 0; i < N; ++i)
    if (market == static_cast<float>(i)) return table[i];
  return {};
}

}  // namespace game::links
