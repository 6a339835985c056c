#pragma once
// The menu hub's transition table: when the player moves from one menu to the next, which menu appears at
// once, how long the two overlap so their open and close animations can play, and which menu is hidden
// after that wait. The first matching row wins; names are compared exactly.
#include <string_view>

namespace lw {

struct MenuTransition {
    std::string_view shownAtOnce;  // menu name shown at once, "" for none
    float wait = 0.0f;             // seconds on the scaled clock before the hide; 0 with no hide
    std::string_view hiddenAfter;  // menu name hidden after the wait, "" for none
};

MenuTransition FindMenuTransition(std::string_view menuLeft, std::string_view nextMenu);

}  // namespace lw
