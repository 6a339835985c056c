// Mode selection, the parking groups, the level list (60 buttons, 20 shown at a time) and the fun-mode grid
// (42 buttons).
#include <string>

#include "content/FunLevelRewards.h"
#include "content/LevelFormat.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/menu/MenuBuild.h"
#include "content/scenes/waterfront/DriftSprites.h"
#include "engine/core/GameObject.h"
#include "engine/core/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/guidance/LevelStarsDisplay.h"
#include "game/guidance/NowAvailable.h"
#include "game/localisation/Language.h"
#include "game/localisation/LanguageElements_MainMenu.h"
#include "game/menus/FunModeLevels.h"
#include "game/menus/LevelSystem.h"
#include "game/menus/MenuController.h"
#include "game/menus/Tutorial_MainMenu.h"

namespace lw {

using namespace ui;

namespace {

// The money each parking level pays: beginner levels 1,000 rising by 250, timed levels from 6,000 by 300,
// expert levels from 12,000 by 400.
int LevelReward(int level) {
    // Level 1 pays 1000 and level 20 pays 5750; the next groups run from 6000 to 11700 and from
    // 12000 to 19600. The bounds 20 and 40 must stay in step with kGroupSize and with the ranges
    // written on the group buttons.
    if (level <= 20) return 1000 + 250 * (level - 1);
    if (level <= 40) return 6000 + 300 * (level - 21);
    return 12000 + 400 * (level - 41);
}

// Levels that share a group fill one screen of the grid; the same positions are used again by the
// next group.
constexpr int kGroupSize = 20;

// A mode card: a tall button with its title at the top and an info line at the bottom.
struct Card {
    // Neither pointer owns anything. The button is kept to hang children and click handlers on,
    // the title to be stored among the menu's language labels.
    Button* button;
    Text* title;
};

// The cards differ only in x, colour and text. The callers place them 460 apart, from -690 to 690,
// which leaves 60 between cards 400 wide.
Card ModeCard(GameObject* page, std::string name, float x, Color color, const std::string& title) {
    Button* b = MakeButton(page, std::move(name), at::kCenter, {x, -10}, {400, 540}, color);
    Text* t = Label(&b->gameObject(), "title", title, at::kTop, {0, -80}, {370, 130}, 48, colors::kWhite,
                    TextAlignment::MiddleCenter, true);
    return {b, t};
}

// The unlock badge of a mode card: "TO UNLOCK", a padlock and the price (or a video picture).
GameObject* UnlockBadge(GameObject* card, std::string name, const Language& lang, std::string price,
                        const char* icon) {
    GameObject* badge =
        &Panel(card, std::move(name), at::kBottom, {0, 120}, {340, 170}, colors::kShade)->gameObject();
    Label(badge, "toUnlock", lang.toUnlock, at::kTop, {0, -34}, {320, 50}, 32, colors::kWhite,
          TextAlignment::MiddleCenter, true);
    Icon(badge, "lock", "ui_lock", at::kBottomLeft, {55, 58}, 62, colors::kYellow);
    // An empty price means the mode is not bought with currency: the icon stands alone in the
    // middle, larger. Otherwise the price takes the middle and the icon moves to the right. The
    // free mode card passes an empty price with the video picture.
    if (price.empty()) {
        Icon(badge, "icon", icon, at::kBottom, {0, 58}, 70);
    } else {
        Label(badge, "price", price, at::kBottom, {5, 58}, {170, 60}, 38, colors::kYellow,
              TextAlignment::MiddleCenter, true);
        Icon(badge, "icon", icon, at::kBottomRight, {-48, 58}, 48);
    }
    return badge;
}

// Starts with no text; the caller stores the returned pointer in LevelSystem, which is how the
// line can be filled later.
Text* InfoLine(GameObject* card, std::string name) {
    return Label(card, std::move(name), "", at::kBottom, {0, 60}, {380, 60}, 36, colors::kWhite,
                 TextAlignment::MiddleCenter, true);
}

// Besides building the page, this fills the pointers through which LevelSystem, the language
// labels, the tutorial and the hub reach its parts. The parking card is bound straight to its
// page, while the three cards with an unlock badge call SelectMode, so that opening them is left
// to LevelSystem.
void BuildModeSelection(MenuBuild& m) {
    GameObject* page = AddMenuPage(m, "modeSelectionMenu", "modeselectionmenu");
    m.hub->modeSelectionMenu = page;
    Backdrop(page, "backdrop", colors::kBackdrop);
    LevelSystem* levels = m.levels;

    Card parking = ModeCard(page, "parkingModeButton", -690, colors::kBlue, m.lang.parkingMode);
    m.labels->parkingMode = parking.title;
    Icon(&parking.button->gameObject(), "icon", "ui_wheel", at::kCenter, {0, 20}, 200);
    levels->parkingModeInfo = InfoLine(&parking.button->gameObject(), "parkingModeInfo");
    // The lower-case strings are the keys given to AddMenuPage, the page to open first and this
    // page second. They must be spelled the same in both places.
    BindMenuChange(m, parking.button, "parkingmodemenu", "modeselectionmenu", "ParkingModeMenu");

    Card fun = ModeCard(page, "funModeButton", -230, colors::kPurple, m.lang.funMode);
    m.labels->funMode = fun.title;
    Icon(&fun.button->gameObject(), "icon", "ui_star", at::kCenter, {0, 40}, 180, colors::kYellow);
    levels->funModeButton = &fun.button->gameObject();
    levels->funInfo = InfoLine(&fun.button->gameObject(), "funInfo");
    // The price is turned into text now, so funModePrice must already have its final value when
    // the page is built.
    levels->toUnlockFunMode = UnlockBadge(&fun.button->gameObject(), "toUnlockFunMode", m.lang,
                                          FormatGrouped(levels->funModePrice), "ui_coin");
    // The handler keeps a bare pointer, so the LevelSystem must live as long as the button. The
    // same holds for the other click handlers on these pages.
    fun.button->onClick.Add([levels] { levels->SelectMode("FunMode"); });
    // "NEW!" blinks on the card until fun mode is bought.
    Label(&fun.button->gameObject(), "newBadge", m.lang.neww, at::kTopRight, {-70, 14}, {170, 56}, 38,
          colors::kYellow, TextAlignment::MiddleCenter, true)
        ->gameObject()
        .AddComponent<NowAvailable>();

    Card drift = ModeCard(page, "driftModeButton", 230, colors::kOrange, m.lang.parkourMode);
    m.labels->parkourMode = drift.title;
    Icon(&drift.button->gameObject(), "icon", "ui_gear", at::kCenter, {0, 40}, 180);
    levels->driftModeButton = &drift.button->gameObject();
    levels->driftInfo = InfoLine(&drift.button->gameObject(), "driftInfo");
    levels->toUnlockDriftMode = UnlockBadge(&drift.button->gameObject(), "toUnlockDriftMode", m.lang,
                                            FormatGrouped(levels->driftModePrice), "ui_coin");
    drift.button->onClick.Add([levels] { levels->SelectMode("DriftMode"); });

    Card free = ModeCard(page, "freeModeButton", 690, colors::kGreen, m.lang.freeMode);
    m.labels->freeMode = free.title;
    m.tutorial->freeMode = free.button;
    Icon(&free.button->gameObject(), "icon", "ui_pedal_gas", at::kCenter, {0, 40}, 180);
    levels->freeModeButton = &free.button->gameObject();
    // The empty price selects the badge form with only the video picture.
    levels->toUnlockFreeMode =
        UnlockBadge(&free.button->gameObject(), "toUnlockFreeMode", m.lang, "", "ui_play");
    free.button->onClick.Add([levels] { levels->SelectMode("FreeMode"); });

    // A mode still to come: its note blinks when pressed.
    Button* parkour =
        MakeButton(page, "parkourDriftButton", at::kBottom, {0, 110}, {560, 100}, colors::kGrey);
    Icon(&parkour->gameObject(), "lock", "ui_lock", at::kLeft, {60, 0}, 64);
    Text* soon = Label(&parkour->gameObject(), "comingSoon", m.lang.comingSoon, at::kCenter, {30, 0},
                       {440, 90}, 42, colors::kYellow, TextAlignment::MiddleCenter, true);
    soon->color.a = 0.35f;  // faint until pressed
    m.hub->comingSoon = soon;
    m.tutorial->parkourMode = parkour;
    // Copied to a local so that the lambda holds the hub itself and not the MenuBuild reference,
    // which need not be valid any more when the button is pressed.
    MenuController* hub = m.hub;
    parkour->onClick.Add([hub] { hub->ParkourDrift(); });

    BindMenuChange(m, BackButton(page), "mainmenu", "modeselectionmenu", "MainMenu");
}

// The three group buttons differ only in data, so they come from a table. A new group needs a row
// here, a reward range in LevelReward and a mode name that LevelSystem knows.
void BuildParkingModes(MenuBuild& m) {
    GameObject* page = AddMenuPage(m, "parkingModeMenu", "parkingmodemenu");
    m.hub->parkingModeMenu = page;
    Backdrop(page, "backdrop", colors::kBackdrop);
    LevelSystem* levels = m.levels;
    // The label and guard entries are pointers to members: they name which field of the labels or
    // tutorial object receives the new text or button, so one loop can fill different fields.
    struct Group {
        const char* name;
        const char* mode;
        const std::string* title;
        Text* LanguageElements_MainMenu::*label;
        Color color;
        const char* range;
        Button* Tutorial_MainMenu::*guard;
    };
    const Group groups[] = {
        {"beginnerModeButton", "BeginnerMode", &m.lang.beginnerMode, &LanguageElements_MainMenu::beginnerMode,
         colors::kGreen, "1 - 20", nullptr},
        {"timeModeButton", "TimeMode", &m.lang.timeMode, &LanguageElements_MainMenu::timeMode,
         colors::kOrange, "21 - 40", &Tutorial_MainMenu::timeMode},
        {"expertModeButton", "ExpertMode", &m.lang.expertMode, &LanguageElements_MainMenu::expertMode,
         colors::kRed, "41 - 60", &Tutorial_MainMenu::expertMode},
    };
    // The three buttons land at -560, 0 and 560; at 500 wide they have 60 between them.
    float x = -560;
    for (const Group& g : groups) {
        Button* b = MakeButton(page, g.name, at::kCenter, {x, -20}, {500, 440}, g.color);
        m.labels->*g.label = Label(&b->gameObject(), "title", *g.title, at::kTop, {0, -90}, {460, 120}, 50,
                                   colors::kWhite, TextAlignment::MiddleCenter, true);
        Label(&b->gameObject(), "range", g.range, at::kCenter, {0, -20}, {460, 120}, 80, {1, 1, 1, 0.9f},
              TextAlignment::MiddleCenter, true);
        // The beginner row has no guard, and using a null member pointer would be undefined
        // behaviour, so the test must stay.
        if (g.guard) m.tutorial->*g.guard = b;
        // The lambda gets its own string, because g refers to a table that ends with this
        // function.
        const std::string mode = g.mode;
        // All three buttons open the same level page, so the page change alone could not tell
        // which group was meant; the mode passed here carries that choice. Both bindings are
        // needed.
        b->onClick.Add([levels, mode] { levels->SelectMode(mode); });
        BindMenuChange(m, b, "levelselectionmenu", "parkingmodemenu", "LevelSelectionMenu");
        x += 560;
    }
    BindMenuChange(m, BackButton(page), "modeselectionmenu", "parkingmodemenu", "ModeSelectionMenu");
}

// All the levels get their buttons at once, with the groups stacked on the same 20 positions.
// LevelSystem is given the parent node and the two face sprites, so it can show one group and set
// each face without building anything again.
void BuildLevelSelection(MenuBuild& m) {
    // Comes before the star icons are made, since they use sprite names from the drift set.
    RegisterDriftSprites();
    GameObject* page = AddMenuPage(m, "levelSelectionMenu", "levelselectionmenu");
    m.hub->levelSelectionMenu = page;
    Backdrop(page, "backdrop", colors::kBackdrop);
    LevelSystem* levels = m.levels;
    levels->header = Label(page, "header", m.lang.beginnerMode, at::kTop, {0, -190}, {1000, 100}, 64,
                           colors::kWhite, TextAlignment::MiddleCenter, true);
    levels->unlockedLevelSprite = "ui_level_open";
    levels->lockedLevelSprite = "ui_level_locked";
    GameObject* grid = Node(page, "levels", at::kCenter, {0, -110}, {1500, 800});
    levels->levelsParent = grid;
    for (int n = 1; n <= kLevelCount; ++n) {
        // Level 1 takes slot 0, level 20 slot 19, and level 21 slot 0 again.
        const int slot = (n - 1) % kGroupSize;
        // Five columns, filled left to right and then down. Level 27 has slot 6, so column 1 and
        // row 1, which puts it at (-300, 100). The row relies on integer division before the cast.
        const float bx = -600.0f + 300.0f * static_cast<float>(slot % 5);
        const float by = 300.0f - 200.0f * static_cast<float>(slot / 5);
        GameObject* o = Node(grid, "Level " + std::to_string(n), at::kCenter, {bx, by}, {256, 184});
        // Each button starts with the locked face, so a level does not look open before its state
        // has been applied.
        auto* face = o->AddComponent<Image>("ui_level_locked");
        auto* button = o->AddComponent<Button>();
        button->targetGraphic = face;
        // Child 0: the reward behind one currency sign; child 1: the name.
        Label(o, "reward", "$" + FormatGrouped(LevelReward(n), Culture::EnglishUS()), at::kBottom, {0, 34},
              {240, 56}, 38, colors::kYellow, TextAlignment::MiddleCenter, true);
        // Created empty, and between the reward and the stars, because the child order is part of
        // the layout that other code can index.
        Label(o, "name", "", at::kTop, {0, -36}, {240, 60}, 40, colors::kWhite, TextAlignment::MiddleCenter,
              true);
        // Child 2: the best accuracy stars, between the name and the reward.
        auto* stars = o->AddComponent<LevelStarsDisplay>();
        stars->level = n;
        stars->row = Node(o, "stars", at::kCenter, {0, 2}, {180, 56});
        stars->filledStar = kFilledStarSprite;
        stars->emptyStar = kEmptyStarSprite;
        // The stars sit at x -58, 0 and 58; at 54 wide they leave 4 between them. They are added
        // from left to right, so index 0 in starImages is the left one.
        for (int i = 0; i < 3; ++i)
            stars->starImages.push_back(Icon(stars->row, "star" + std::to_string(i + 1), kEmptyStarSprite,
                                             at::kCenter, {-58.0f + 58.0f * static_cast<float>(i), 0}, 54));
        // Hidden at first, so that a level without a result does not show an empty row.
        stars->row->SetActive(false);
        // n is captured by value; a reference would point at a loop variable that no longer exists
        // when the button is pressed.
        button->onClick.Add([levels, n] { levels->SelectLevel(n); });
    }
    BindMenuChange(m, BackButton(page), "parkingmodemenu", "levelselectionmenu", "ParkingModeMenu");
}

void BuildFunModeList(MenuBuild& m) {
    GameObject* page = AddMenuPage(m, "funModeMenu", "funmodemenu");
    m.hub->funModeMenu = page;
    Backdrop(page, "backdrop", colors::kBackdrop);
    m.labels->funModeHeader = Label(page, "funModeHeader", m.lang.funMode, at::kTop, {0, -190}, {1000, 100},
                                    64, colors::kWhite, TextAlignment::MiddleCenter, true);
    // The grid sits on the controller object's FunModeLevels (the page starts hidden, and the rewards are
    // copied on every menu start).
    auto* fun = m.controller->AddComponent<FunModeLevels>();
    GameObject* grid = Node(page, "funLevels", at::kCenter, {0, -90}, {1680, 760});
    for (int n = 1; n <= kFunLevelCount; ++n) {
        // Seven columns and, for 42 levels, six rows. Level 10 has slot 9, so column 2 and row 1,
        // at (-245, 189); level 42 ends at (735, -315).
        const int slot = n - 1;
        const float bx = -735.0f + 245.0f * static_cast<float>(slot % 7);
        const float by = 315.0f - 126.0f * static_cast<float>(slot / 7);
        Button* b = MakeButton(grid, "FunLevel " + std::to_string(n), at::kCenter, {bx, by}, {224, 110},
                               colors::kPurple);
        // The number at the left, the reward at the right, both clear of the face's rounded edges.
        Label(&b->gameObject(), "number", std::to_string(n), at::kLeft, {48, 0}, {80, 100}, 50,
              colors::kWhite, TextAlignment::MiddleCenter, true);
        // The culture is fixed so that the digits are grouped the same way in every game language,
        // to match the dollar sign in front.
        Label(&b->gameObject(), "reward", "$" + FormatGrouped(FunLevelPayout(n), Culture::EnglishUS()),
              at::kRight, {-78, 0}, {128, 100}, 27, colors::kYellow, TextAlignment::MiddleCenter, true);
        b->onClick.Add([fun, n] { fun->SelectFunLevel(n); });
        // The two lists run in parallel: fun level n is at index n - 1 in both. The stored reward
        // comes from the same function as the label, so the number on the button and the one kept
        // by FunModeLevels agree.
        fun->levels.push_back(b);
        fun->levelRewards.push_back(FunLevelPayout(n));
    }
    BindMenuChange(m, BackButton(page), "modeselectionmenu", "funmodemenu", "ModeSelectionMenu");
}

}  // namespace

// Expects the hub, levels, labels, tutorial and controller of m to be set already, because the
// builders use them without a null check.
void BuildModePages(MenuBuild& m) {
    BuildModeSelection(m);
    BuildParkingModes(m);
    BuildLevelSelection(m);
    BuildFunModeList(m);
}

}  // namespace lw
