#pragma once
// The game's own words around its title and its endings, in the three languages
// the game speaks. The texts of the controllers' tables live with the controllers.

#include "game/menus/Texts.h"

namespace game::layout {

inline constexpr Texts kTitle{"브라우넬", "ブラウネル", "Brawnelle"};
inline constexpr Texts kSubtitle{"주먹으로 나라를 지키는 공주", "拳で国を守るお姫様",
                                 "A princess who guards her kingdom with her fists"};

// The caption under each Part's closing picture.
inline constexpr Texts kPartEnds[] = {
    {"파트 1 끝", "パート 1 完", "End of Part 1"},
    {"파트 2 끝", "パート 2 完", "End of Part 2"},
    {"끝", "おわり", "The End"},
};

// The line that follows: more to come after the first two Parts, thanks after the last.
inline constexpr Texts kToBeContinued{"다음 이야기에 계속...", "つづく...", "To be continued..."};
inline constexpr Texts kThanks{"플레이해 주셔서 감사합니다", "遊んでくれてありがとう", "Thank you for playing"};

}  // namespace game::layout
