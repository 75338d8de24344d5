#pragma once
// Resource paths of the pictures the scene builders use beyond those the game's
// own tables name. One place, so that art and code agree.

namespace game::layout::paths {

inline constexpr const char* kLogo = "Img_UI/logo";
inline constexpr const char* kIntroBackground = "Img_Background/intro";
inline constexpr const char* kEndBackground1 = "Img_End/background1";
inline constexpr const char* kEndBackground2 = "Img_End/background2";
inline constexpr const char* kEndPart1 = "Img_End/part1";
inline constexpr const char* kEndPart2 = "Img_End/part2";
inline constexpr const char* kEndPart3 = "Img_End/part3";
inline constexpr const char* kContinued = "Img_End/continued";

}  // namespace game::layout::paths
