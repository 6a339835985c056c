// The main page, the settings page, the top bar with the wallet and the loading screen of the main menu.
#include <string>

#include "content/scenes/SettingsPanel.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/menu/MenuAnimations.h"
#include "content/scenes/menu/MenuBuild.h"
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/garage/CarSelection.h"
#include "game/guidance/Arrow_MainMenu.h"
#include "game/guidance/Highlighter.h"
#include "game/guidance/MessageBox.h"
#include "game/guidance/PlusIconPointer.h"
#include "game/guidance/TipsDisplayer.h"
#include "game/localisation/Language.h"
#include "game/localisation/LanguageElements_MainMenu.h"
#include "game/localisation/Settings.h"
#include "game/menus/MenuController.h"
#include "game/menus/Tutorial_MainMenu.h"
#include "game/rewards/DailyRewards.h"

namespace lw {

using namespace ui;

// m must already hold the hub, labels, tutorial and daily rewards, whose fields are filled here,
// and the garage. Each prefix given to BindMenuChange has to equal the one its page was added
// under, since the animations ignore a prefix they do not know.
void BuildMainPage(MenuBuild& m) {
    GameObject* page = AddMenuPage(m, "mainMenu", "mainmenu", true);
    m.hub->mainMenu = page;
    // The hub makes this first child visible when it is created.
    GameObject* content = Cover(page, "content");
    // The page is active from the start, so this alpha alone keeps the buttons out of sight at
    // first. Anything added to the page before content would take its place as first child.
    content->AddComponent<CanvasGroup>()->alpha = 0;
    // See-through, so the selected car turning on its stand shows behind the buttons.
    Backdrop(content, "backdrop", {colors::kBackdrop.r, colors::kBackdrop.g, colors::kBackdrop.b, 0.3f});

    Label(content, "title", "LOTWRIGHT", at::kTop, {0, -250}, {1200, 150}, 120, colors::kYellow,
          TextAlignment::MiddleCenter, true);
    m.labels->stayHome =
        Label(content, "stayHome", m.lang.stayHome, at::kTop, {0, -345}, {800, 60}, 38, {1, 1, 1, 0.8f});

    // Larger than the drive button by 30 on each side (700 against 640, 280 against 220), so it
    // shows as a rim around it. It takes no raycasts, so the rim does not catch taps.
    Image* glow =
        Panel(content, "driveHighlighter", at::kCenter, {0, 10}, {700, 280}, {0.45f, 0.95f, 0.55f, 0.55f});
    glow->raycastTarget = false;
    glow->gameObject().AddComponent<CanvasGroup>();
    glow->gameObject().AddComponent<Highlighter>();
    Button* drive = MakeButton(content, "driveButton", at::kCenter, {0, 10}, {640, 220}, colors::kGreen,
                               m.lang.drive, 90);
    m.labels->drive = ButtonText(drive);
    BindMenuChange(m, drive, "modeselectionmenu", "mainmenu", "ModeSelectionMenu");
    // The arrow's right edge at -365 (-430 plus half of 130) stays clear of the drive button's
    // left edge at -320.
    m.tutorial->arrow =
        &Icon(content, "arrow", "ui_arrow", at::kCenter, {-430, 10}, 130, colors::kYellow)->gameObject();
    m.tutorial->arrow->AddComponent<Arrow_MainMenu>()->moveY = 40;

    Button* garage = MakeButton(content, "garageButton", at::kCenter, {-470, -300}, {420, 140},
                                colors::kOrange, m.lang.garage, 54);
    m.labels->garage = ButtonText(garage);
    // The click captures the component pointer and not m, which is only the builders' shared
    // struct and may be gone by then.
    CarSelection* cars = m.garage;
    garage->onClick.Add([cars] { cars->ShowSelectedCar(); });
    BindMenuChange(m, garage, "garagemenu", "mainmenu", "GarageMenu");

    Button* settings = MakeButton(content, "settingsButton", at::kCenter, {0, -300}, {420, 140},
                                  colors::kBlue, m.lang.settings, 54);
    m.labels->settings = ButtonText(settings);
    BindMenuChange(m, settings, "settingsmenu", "mainmenu", "SettingsMenu");

    Button* about = MakeButton(content, "aboutUsButton", at::kCenter, {470, -300}, {420, 140}, colors::kTeal,
                               m.lang.aboutUs, 54);
    m.labels->aboutUs = ButtonText(about);
    BindMenuChange(m, about, "aboutusmenu", "mainmenu", "AboutUsMenu");

    // Rewards on the left, the maker's page on the right.
    Button* daily = MakeButton(content, "dailyRewardsButton", at::kLeft, {230, 230}, {360, 130},
                               colors::kPurple, m.lang.dailyRewards, 34);
    m.labels->dailyRewards = ButtonText(daily);
    // The calendar opens itself once it knows the date.
    DailyRewards* calendar = m.daily;
    daily->onClick.Add([calendar] { calendar->DailyCheck(); });
    calendar->dailyRewardsButton = daily;
    // The call to the rewards sits in a bubble that settles to half its strength after a few seconds.
    Image* bubble =
        Panel(content, "rewardsMessageBox", at::kLeft, {230, 115}, {430, 64}, colors::kPanelLight);
    // Lets taps through: the bubble spans 83 to 147 in height, so its lower edge overlaps the free
    // rewards button, whose top is at 85.
    bubble->raycastTarget = false;
    m.labels->getYourRewards =
        Label(&bubble->gameObject(), "getYourRewards", m.lang.getYourReward, at::kCenter, {0, 0}, {420, 60},
              32, colors::kYellow, TextAlignment::MiddleCenter, true);
    bubble->gameObject().AddComponent<MessageBox>();
    Button* free = MakeButton(content, "freeRewardsButton", at::kLeft, {230, 20}, {360, 130}, colors::kOrange,
                              m.lang.freeRewards, 34);
    m.labels->freeRewards = ButtonText(free);
    BindMenuChange(m, free, "freerewardmenu", "mainmenu", "FreeRewardMenu");
    Button* chests = MakeButton(content, "chestButton", at::kLeft, {230, -130}, {360, 130}, colors::kTeal,
                                m.lang.chests, 34);
    m.labels->chests = ButtonText(chests);
    // The star keeps to the left end of the face, clear of the label.
    Icon(&chests->gameObject(), "icon", "ui_star", at::kCenter, {-132, 0}, 64, colors::kYellow);
    BindMenuChange(m, chests, "chestmenu", "mainmenu", "ChestMenu");

    Button* more = MakeButton(content, "moreGamesButton", at::kRight, {-230, 230}, {360, 130}, colors::kRed,
                              m.lang.moreGames, 34);
    m.labels->moreGames = ButtonText(more);
    MenuController* hub = m.hub;
    more->onClick.Add([hub] { hub->MoreGames(); });

    Button* exit =
        MakeButton(content, "exitButton", at::kBottomLeft, {90, 90}, {110, 110}, colors::kGrey, "X", 56);
    exit->onClick.Add([hub] { hub->ExitGame(); });
}

// Runs before the hub is made, so m.hub cannot be used here; the controller, animator and labels
// must be set. It also fills m.settings from the panel.
void BuildSettingsPage(MenuBuild& m) {
    GameObject* page = AddMenuPage(m, "settingsMenu", "settingsmenu");
    Backdrop(page, "menuBackdrop", colors::kBackdrop);
    SettingsPanel parts = BuildSettingsPanel(page, m.controller);
    m.settings = parts.settings;
    m.labels->settingsHeader = parts.header;
    m.labels->controls = parts.controls;
    m.labels->graphics_settings = parts.graphics;
    m.labels->ultra = parts.ultra;
    m.labels->high = parts.high;
    m.labels->medium = parts.medium;
    m.labels->low = parts.low;
    m.labels->music = parts.audio;
    m.labels->language_settings = parts.language;
    // The hub is made after the panel (its first-frame step comes after the panel's): bind through the build.
    Animator* animator = m.animator;
    GameObject* controller = m.controller;
    // Does by hand what BindMenuChange does, in the same order: open trigger, close trigger,
    // ChangeMenu. The hub is looked up at click time; without one the triggers are still sent, but
    // ChangeMenu is skipped.
    parts.backButton->onClick.Add([animator, controller] {
        animator->SetTrigger("mainmenu_open");
        animator->SetTrigger("settingsmenu_close");
        if (auto* hub = controller->GetComponent<MenuController>()) hub->ChangeMenu("MainMenu");
    });
}

// Needs the hub to exist, because the labels made here are stored in its wallet.
void BuildTopBar(MenuBuild& m) {
    GameObject* bar =
        &Panel(m.canvas, "topBar", at::kTop, {0, -60}, {1920, 120}, {0.04f, 0.06f, 0.11f, 0.85f}, "")
             ->gameObject();
    // Across the whole top edge, however wide the screen (the wallet pills sit at its right end).
    if (auto* rect = bar->GetComponent<RectTransform>()) {
        // With the anchors at the two top corners, sizeDelta.x is added to the parent's width, so
        // 0 means exactly as wide as the canvas and replaces the 1920 above. Both anchors have y
        // 1, so the height does not stretch and stays 120.
        rect->anchorMin = {0, 1};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, 120};
    }
    Wallet& wallet = m.hub->wallet;
    struct Pill {
        const char* prefix;
        const char* icon;
        float x;
        // Pointers to Wallet members let one loop fill the fields of both currencies.
        Text* Wallet::*figure;
        Text* Wallet::*floating;
    };
    // x runs from the right edge to the pill's centre: at 380 wide, gold covers -390 to -10 and
    // money -810 to -430, with 40 between them. The prefix also names the objects, and goldPanel
    // is looked up by name below.
    const Pill pills[] = {{"money", "ui_coin", -620, &Wallet::moneyText, &Wallet::moneyLoseOrEarnText},
                          {"gold", "ui_gem", -200, &Wallet::goldText, &Wallet::goldLoseOrEarnText}};
    for (const Pill& p : pills) {
        GameObject* pill = &Panel(bar, std::string(p.prefix) + "Panel", at::kTopRight, {p.x, -60}, {380, 86},
                                  colors::kPanelLight)
                                ->gameObject();
        Icon(pill, std::string(p.prefix) + "Icon", p.icon, at::kLeft, {44, 0}, 70);
        wallet.*p.figure = Label(pill, std::string(p.prefix) + "Text", "00", at::kCenter, {30, 0}, {280, 80},
                                 46, colors::kWhite, TextAlignment::MiddleCenter, true);
        // A child of the canvas, not of the bar: its top at -125 lies just under the bar's lower
        // edge at -120. The extra 30 matches the figure's offset inside the pill, so money's
        // figure and label are both centred on -590.
        Text* floating =
            Label(m.canvas, std::string(p.prefix) + "LoseOrEarnText", "", at::kTopRight, {p.x + 30, -160},
                  {300, 70}, 44, colors::kGreen, TextAlignment::MiddleCenter, true);
        floating->color.a = 0;
        wallet.*p.floating = floating;
    }
    // The "+" beside the gold figure, placed for a balance of three, four or five digits.
    Image* plus =
        Icon(bar->FindChild("goldPanel"), "plusIcon", "ui_circle", at::kCenter, {108, 0}, 40, colors::kGreen);
    Label(&plus->gameObject(), "plus", "+", at::kCenter, {0, 2}, {40, 40}, 36, colors::kWhite,
          TextAlignment::MiddleCenter, true);
    auto* pointer = plus->gameObject().AddComponent<PlusIconPointer>();
    // More digits widen the centred figure, so the plus moves right. At 150, half its width of 40
    // brings it to 170, still inside the pill's half width of 190.
    pointer->threeDecimalPosition = 108;
    pointer->fourDecimalPosition = 132;
    pointer->fiveDecimalPosition = 150;
    pointer->yPosition = 0;

    // The +N / -N labels pop up under their figure and fade.
    auto* animator = bar->AddComponent<Animator>();
    wallet.moneyTransactionAnimator = animator;
    // Made after the loop has set both pointers. Handles, because the labels sit on the canvas and
    // may be destroyed apart from the bar that carries this animator.
    Handle<Text> moneyLabel(wallet.moneyLoseOrEarnText), goldLabel(wallet.goldLoseOrEarnText);
    animator->onTrigger = [moneyLabel, goldLabel](std::string_view trigger) {
        // A trigger that does not begin with "money" plays the gold label.
        Text* label = trigger.starts_with("money") ? moneyLabel.Get() : goldLabel.Get();
        if (!label) return;
        // Without this, a second transaction within 1.4 seconds (0.8 wait plus 0.6 fade) would be
        // dimmed by the first one's fade. Only the alpha changes here, not the text or the tint.
        Tweens::KillAll(*label);
        label->color.a = 1;
        Tweens::Fade(*label, 0.0f, 0.6f)->SetDelay(0.8f);
    };
}

void BuildLoadingScreen(MenuBuild& m) {
    // Not added as a menu page, so it has no trigger prefix and stays inactive until its active
    // flag is set.
    GameObject* screen = Cover(m.canvas, "loadingScreen");
    screen->SetActive(false);
    Backdrop(screen, "backdrop", colors::kBackdrop);
    Label(screen, "title", "LOTWRIGHT", at::kTop, {0, -260}, {1200, 150}, 110, colors::kYellow,
          TextAlignment::MiddleCenter, true);
    m.labels->tipsHeader = Label(screen, "tipsHeader", "", at::kCenter, {0, 170}, {900, 70}, 44,
                                 colors::kYellow, TextAlignment::MiddleCenter, true);
    m.labels->tip = Label(screen, "tip", "", at::kCenter, {0, 90}, {1400, 90}, 36);
    // A random tip each time the loading screen opens, as the parking scene's shows.
    auto* tips = screen->AddComponent<TipsDisplayer>();
    tips->headerText = m.labels->tipsHeader;
    tips->tipsText = m.labels->tip;
    Image* icon = Icon(screen, "carLoadingIcon", "ui_car", at::kCenter, {0, -90}, 220, colors::kYellow);
    // Filled mode draws only the fillAmount share of the picture across its width: 0.25 shows a
    // quarter of the car, 0 none of it.
    icon->type = ImageType::Filled;
    icon->fillMethod = FillMethod::Horizontal;
    icon->fillAmount = 0;
    Slider* bar = Bar(screen, "loadingSlider", at::kCenter, {0, -240}, {1000, 44}, colors::kGreen);
    Text* text = Label(screen, "loadingText", m.lang.loading + "..", at::kCenter, {0, -320}, {800, 70}, 46,
                       colors::kWhite, TextAlignment::MiddleCenter, true);
    m.labels->loading = text;
    // A reference into the hub, so the assignments reach the loader itself; the hub must exist
    // first. The loader and labels->loading hold the same text object.
    SceneLoader& loader = m.hub->loader;
    loader.loadingScreen = screen;
    loader.loadingSlider = bar;
    loader.carLoadingIcon = icon;
    loader.loadingText = text;
}

}  // namespace lw
