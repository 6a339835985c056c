#include "game/menus/MenuTransition.h"

#include <array>

namespace lw {

namespace {

struct Row {
    std::string_view left;
    std::string_view next;  // "" matches any next menu
    MenuTransition result;
};

constexpr std::string_view kMain = "MainMenu";

// Specific pairs first; the two catch-all rows of the main menu follow.
constexpr std::array<Row, 12> kRows{{
    {"ModeSelectionMenu", kMain, {kMain, 0.14f, "ModeSelectionMenu"}},
    {"FreeRewardMenu", kMain, {kMain, 0.15f, "FreeRewardMenu"}},
    {"ModeSelectionMenu", "ParkingModeMenu", {"ParkingModeMenu", 0.15f, "ModeSelectionMenu"}},
    {"ParkingModeMenu", "ModeSelectionMenu", {"ModeSelectionMenu", 0.15f, "ParkingModeMenu"}},
    {"ModeSelectionMenu", "FunModeMenu", {"FunModeMenu", 0.15f, "ModeSelectionMenu"}},
    {"FunModeMenu", "ModeSelectionMenu", {"ModeSelectionMenu", 0.15f, "FunModeMenu"}},
    {"LevelSelectionMenu", "ParkingModeMenu", {"ParkingModeMenu", 0.15f, "LevelSelectionMenu"}},
    {"ParkingModeMenu", "LevelSelectionMenu", {"LevelSelectionMenu", 0.15f, "ParkingModeMenu"}},
    {"AboutUsMenu", kMain, {kMain, 0.14f, "AboutUsMenu"}},
    {"SettingsMenu", kMain, {kMain, 0.14f, "SettingsMenu"}},
    {"DailyRewardsMenu", kMain, {kMain, 0.14f, "DailyRewardsMenu"}},
    {"ChestMenu", kMain, {kMain, 0.14f, "ChestMenu"}},
}};

}  // namespace

MenuTransition FindMenuTransition(std::string_view menuLeft, std::string_view nextMenu) {
    for (const Row& row : kRows)
        if (row.left == menuLeft && row.next == nextMenu) return row.result;
    // Leaving the main menu for anything (itself included) hides it after the overlap.
    if (menuLeft == kMain) return {"", 0.14f, kMain};
    // Coming back to the main menu from a menu without its own row shows it at once and hides nothing.
    if (nextMenu == kMain) return {kMain, 0.0f, ""};
    return {};
}

}  // namespace lw
