// The reward pages of the main menu: the 14-day calendar, the two chests, the free rewards, and the reward
// screen that pays the calendar's days over all of them.
#include <string>

#include "content/CarEntries.h"
#include "content/RewardsData.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/menu/MenuBuild.h"
#include "content/scenes/menu/MenuLinks.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localisation/Language.h"
#include "game/localisation/LanguageElements_MainMenu.h"
#include "game/menus/MenuController.h"
#include "game/rewards/ChestController.h"
#include "game/rewards/DailyRewards.h"
#include "game/rewards/DailyRewards_Day.h"
#include "game/rewards/RewardScreen.h"
#include "game/services/RewardDispatcher.h"

namespace lw {

using namespace ui;

namespace {

// The column positions below are worked out for seven, centred from -720 to 720, and the purple
// last column is tested with a literal 7. Changing this number means changing those as well.
constexpr int kDaysPerRow = 7;

Text* Header(GameObject* page, std::string name, const std::string& text) {
    return Label(page, std::move(name), text, at::kTop, {0, -190}, {1200, 110}, 68, colors::kWhite,
                 TextAlignment::MiddleCenter, true);
}

// The number of days is not fixed here: every entry of the loaded calendar becomes one button, and
// the entry's position gives its day number.
void BuildCalendar(MenuBuild& m, const RewardsData& data) {
    GameObject* page = AddMenuPage(m, "dailyRewardsMenu", "dailyrewardsmenu");
    m.hub->dailyRewardsMenu = page;
    Backdrop(page, "backdrop", colors::kBackdrop);
    m.labels->dailyRewardsHeader = Header(page, "dailyRewardsHeader", m.lang.dailyRewards);

    DailyRewards* daily = m.daily;
    const int days = static_cast<int>(data.calendar.size());
    // Rounds up, so a part-filled row still counts: 14 days give 2 rows, 15 give 3, and an empty
    // calendar gives 0.
    const int rows = (days + kDaysPerRow - 1) / kDaysPerRow;
    GameObject* parent =
        Node(page, "rewardButtons", at::kCenter, {0, -40}, {1700, 310.0f * static_cast<float>(rows)});
    for (int i = 0; i < days; ++i) {
        const int row = i / kDaysPerRow, column = i % kDaysPerRow;
        // The centre of the first row, chosen so that the whole block is centred in the parent:
        // two rows lie at 155 and -155, a single row at 0.
        const float top = 155.0f * static_cast<float>(rows - 1);
        Button* button = MakeButton(
            parent, "Day " + std::to_string(i + 1), at::kCenter,
            {-720.0f + 240.0f * static_cast<float>(column), top - 310.0f * static_cast<float>(row)},
            {215, 280}, i % 7 == 6 ? colors::kPurple : colors::kPanelLight);
        GameObject* o = &button->gameObject();
        auto* day = o->AddComponent<DailyRewards_Day>();
        // Entry 0 is day 1, so the order in the data is the order of payment.
        day->dailyRewardAsset = data.calendar[static_cast<size_t>(i)];
        day->dayNumber = i + 1;
        day->dayNumberText = Label(o, "dayNumberText", "", at::kTop, {0, -38}, {200, 60}, 44, colors::kWhite,
                                   TextAlignment::MiddleCenter, true);
        // The picture and texts are created blank. The day component holds the pointers and has
        // the asset to fill them from.
        day->rewardImage = Icon(o, "rewardImage", "", at::kCenter, {0, -4}, 110);
        day->rewardText = Label(o, "rewardText", "", at::kBottom, {0, 38}, {205, 56}, 38, colors::kYellow,
                                TextAlignment::MiddleCenter, true);
        // A copy made in each pass and captured by value, so every button passes its own day. It
        // counts from 1 like dayNumber, not from 0 like i.
        const int number = i + 1;
        button->onClick.Add([daily, number] { daily->RewardPlayer(number); });
    }

    Button* back = BackButton(page);
    // The back button does two things: it tells DailyRewards that the player is leaving, and it is
    // bound to the page change below.
    back->onClick.Add([daily] { daily->BackButton(); });
    BindMenuChange(m, back, "mainmenu", "dailyrewardsmenu", "MainMenu");

    daily->dailyRewardsMenu = page;
    // Copies the pointer as it is now, so the main menu page must have been built and stored in
    // the hub before this runs.
    daily->mainMenu = m.hub->mainMenu;
    daily->backButton = back;
    daily->rewardButtonsParent = parent;
    daily->canvas = m.animator;
    daily->car1Sprite = "ui_car";
    daily->car2Sprite = "ui_car";
    // A negative index stands for a car that the data did not give; DailyRewards then keeps the
    // index it already has. Index 0 is a valid car.
    if (data.car1Index >= 0) daily->car1Index = data.car1Index;
    if (data.car2Index >= 0) daily->car2Index = data.car2Index;
    daily->http = m.options.http;
    // The first address that is not empty wins: the static override, then the one from the build
    // options, then the one in the reward data. An override therefore beats both others even when
    // all three are set.
    daily->dateURL = !DailyRewards::clockOverride.empty() ? DailyRewards::clockOverride
                     : !m.options.clockUrl.empty()        ? m.options.clockUrl
                                                          : data.worldClock;
}

// The pop-up over every page (the wallet's top bar stays above it, so the payment shows counting).
void BuildRewardScreen(MenuBuild& m) {
    // The component sits on the controller object and not on the cover, which starts inactive, so
    // it does not depend on the pop-up being open.
    auto* screen = m.controller->AddComponent<RewardScreen>();
    // Hangs on the canvas rather than on a menu page, so that it can appear whichever page is
    // open.
    GameObject* cover = ShadedCover(m.canvas, "rewardScreen", colors::kShade);
    // Starts fully transparent as well as inactive. Whatever opens the screen has to raise the
    // alpha too, or the active pop-up would stay invisible.
    cover->AddComponent<CanvasGroup>()->alpha = 0;
    cover->SetActive(false);
    GameObject* box =
        &Panel(cover, "box", at::kCenter, {0, -20}, {900, 560}, {0.12f, 0.17f, 0.29f, 1})->gameObject();
    m.labels->congratulations = Label(box, "congratulations", m.lang.congrats_short, at::kTop, {0, -80},
                                      {800, 90}, 56, colors::kYellow, TextAlignment::MiddleCenter, true);
    screen->rewardImage = Icon(box, "rewardImage", "ui_coin", at::kCenter, {0, 40}, 170);
    screen->rewardText = Label(box, "rewardText", "", at::kCenter, {0, -80}, {600, 90}, 64, colors::kWhite,
                               TextAlignment::MiddleCenter, true);
    Button* collect = MakeButton(box, "collectButton", at::kBottom, {0, 90}, {380, 120}, colors::kGreen,
                                 m.lang.collect, 50);
    m.labels->collect = ButtonText(collect);
    collect->oncePerOpening = true;
    collect->onClick.Add([screen] { screen->Collect(); });
    screen->rewardScreen = cover;
    // One picture for each kind of reward: coins, gems, and the car icon for a custom one.
    screen->moneySprite = "ui_coin";
    screen->goldSprite = "ui_gem";
    screen->customSprite = "ui_car";
}

// Both chests come from one loop, silver on the left and gold on the right. They share the layout
// and the reward amount and differ in sprite, colour, type and waiting time.
void BuildChests(MenuBuild& m, const RewardsData& data) {
    GameObject* page = AddMenuPage(m, "chestMenu", "chestmenu");
    m.hub->chestMenu = page;
    Backdrop(page, "backdrop", colors::kBackdrop);
    for (int i = 0; i < 2; ++i) {
        const bool gold = i == 1;
        Button* button =
            MakeButton(page, gold ? "goldChest" : "silverChest", at::kCenter, {gold ? 330.0f : -330.0f, -20},
                       {520, 560}, gold ? colors::kOrange : colors::kGrey);
        GameObject* o = &button->gameObject();
        Icon(o, "icon", gold ? "ui_chest_gold" : "ui_chest_silver", at::kCenter, {0, 60}, 300);
        GameObject* reward = &Panel(o, "reward", at::kTop, {0, -60}, {260, 80}, colors::kShade)->gameObject();
        Icon(reward, "icon", "ui_coin", at::kLeft, {40, 0}, 56);
        // The text is made from the controller's own constant, so the amount shown follows that
        // constant when it changes.
        Label(reward, "amount", RewardScreen::AmountText(ChestController::kReward), at::kRight, {-95, 0},
              {170, 70}, 38, colors::kWhite, TextAlignment::MiddleCenter, true);
        auto* chest = o->AddComponent<ChestController>();
        chest->chestType = gold ? ChestController::ChestType::Gold : ChestController::ChestType::Silver;
        // A wait of 0 counts as not given and leaves the ChestController default in place. A chest
        // that opens at once can therefore not be set up through this data.
        if (const uint64_t wait = gold ? data.goldWaitMs : data.silverWaitMs)
            chest->waitTimeMiliSeconds = wait;
        chest->timerText = Label(o, "timer", "", at::kBottom, {0, 70}, {480, 80}, 50, colors::kWhite,
                                 TextAlignment::MiddleCenter, true);
        // Each handler holds the controller of its own chest; that controller lives on the same
        // object as the button.
        button->onClick.Add([chest] { chest->ChestClick(); });
    }
    Button* back = BackButton(page);
    MenuController* hub = m.hub;
    // Leaving the page runs the hub's ad call in addition to the page change bound below.
    back->onClick.Add([hub] { hub->ShowCustomPercentAD(4); });
    BindMenuChange(m, back, "mainmenu", "chestmenu", "MainMenu");
}

// A social button: children 0 and 1 its two texts, 2 the already-taken note, 3 the connection-problem note,
// then the two reward badges.
Button* SocialButton(GameObject* page, std::string name, float y, Color color, const std::string& shortText,
                     const std::string& longText, Text** shortLabel, Text** longLabel, Text** taken,
                     Text** problem, GameObject** moneyBadge, GameObject** goldBadge, const Language& lang) {
    // The four text pointers are written without a check and must not be null. The two badge
    // pointers may be null, and then that badge is not built at all. The order in which the
    // children are created must stay, because BuildFreeRewards finds the connection note as child
    // 3.
    Button* b = MakeButton(page, std::move(name), at::kCenter, {0, y}, {1300, 190}, color);
    GameObject* o = &b->gameObject();
    *shortLabel = Label(o, "short", shortText, at::kLeft, {230, 30}, {400, 70}, 48, colors::kWhite,
                        TextAlignment::MiddleLeft, true);
    *longLabel = Label(o, "long", longText, at::kLeft, {330, -40}, {600, 60}, 32, {1, 1, 1, 0.85f},
                       TextAlignment::MiddleLeft);
    *taken =
        Label(o, "alreadyTaken", lang.alreadyTaken, at::kRight, {-300, 0}, {560, 150}, 30, colors::kYellow);
    (*taken)->gameObject().SetActive(false);
    *problem = Label(o, "connectionProblem", lang.connectionProblem, at::kRight, {-300, 0}, {560, 150}, 30,
                     colors::kRed);
    (*problem)->gameObject().SetActive(false);
    // The badges: the currency's icon at the left, the amount kept to the right end, clear of the icon.
    if (moneyBadge) {
        // The badges are 230 wide and centred 250 apart, at -380 and -130 from the right edge, so
        // 20 stays free between them.
        GameObject* money =
            &Panel(o, "money", at::kRight, {-380, 0}, {230, 90}, colors::kShade)->gameObject();
        Icon(money, "icon", "ui_coin", at::kLeft, {45, 0}, 64);
        // The amount is fixed text and is not read from the code that pays it, so the two have to
        // be changed together.
        Label(money, "amount", "+5000", at::kRight, {-88, 0}, {144, 80}, 38, colors::kWhite,
              TextAlignment::MiddleRight, true);
        *moneyBadge = money;
    }
    if (goldBadge) {
        GameObject* gold = &Panel(o, "gold", at::kRight, {-130, 0}, {230, 90}, colors::kShade)->gameObject();
        Icon(gold, "icon", "ui_gem", at::kLeft, {45, 0}, 64);
        Label(gold, "amount", "+50", at::kRight, {-88, 0}, {144, 80}, 38, colors::kWhite,
              TextAlignment::MiddleRight, true);
        *goldBadge = gold;
    }
    return b;
}

void BuildFreeRewards(MenuBuild& m) {
    const MenuLinks links = LoadMenuLinks(m.options.contentDir);
    GameObject* page = AddMenuPage(m, "freeRewardMenu", "freerewardmenu");
    MenuController* hub = m.hub;
    hub->freeRewardMenu = page;
    // A link that is absent from the content leaves the address already set in the hub.
    if (!links.instagram.empty()) hub->instagramUrl = links.instagram;
    if (!links.youtube.empty()) hub->youtubeUrl = links.youtube;
    Backdrop(page, "backdrop", colors::kBackdrop);
    Header(page, "freeRewardsHeader", m.lang.freeRewards);
    LanguageElements_MainMenu* l = m.labels;
    hub->instagram = SocialButton(page, "instagram", 190, colors::kPurple, m.lang.follow, m.lang.follow_long,
                                  &l->follow, &l->follow_long, &l->alreadyTakenFollow,
                                  &l->connectionProblemFollow, &hub->instaMoney, &hub->instaGold, m.lang);
    // The notes of this button go into the label fields ending in Download; code that shows them
    // has to use those names.
    hub->youtubeButton =
        SocialButton(page, "youtubeButton", -30, colors::kRed, m.lang.subscribe, m.lang.subscribe_long,
                     &l->subscribe, &l->subscribe_long, &l->alreadyTakenDownload,
                     &l->connectionProblemDownload, &hub->youtubeMoney, &hub->youtubeGold, m.lang);
    // SocialButton writes both note pointers in every case, so the watch button needs somewhere to
    // put them. Its notes are still created, hidden, but no label field refers to them.
    Text* unusedTaken = nullptr;
    Text* unusedProblem = nullptr;
    hub->watchAD = SocialButton(page, "watchAD", -250, colors::kGreen, m.lang.watchVideo,
                                m.lang.watchVideo_long, &l->watchVideo, &l->watchVideo_long, &unusedTaken,
                                &unusedProblem, nullptr, nullptr, m.lang);
    // Takes the space that the reward badges use on the other two buttons. It is added after
    // SocialButton returns, so the child indexes 0 to 3 do not shift.
    Icon(&hub->watchAD->gameObject(), "icon", "ui_play", at::kRight, {-200, 0}, 110);

    // Offline, the follow button also shows its connection-problem note, which the hub hides 4 s later.
    Button* follow = hub->instagram;
    // The connection is tested at the moment of the press, not when the page is built. FreeRewards
    // is called in both cases; being offline only adds the note.
    follow->onClick.Add([hub, follow] {
        if (hub->engine().app.internetReachability == NetworkReachability::NotReachable)
            if (GameObject* note = follow->gameObject().child(3)) note->SetActive(true);
        hub->FreeRewards(MenuController::kInstagram);
    });
    hub->youtubeButton->onClick.Add([hub] { hub->FreeRewards(MenuController::kYoutube); });
    hub->watchAD->onClick.Add([hub] { hub->FreeRewards(MenuController::kWatchAD); });
    // The binding captures nothing and looks up the current controller when the reward arrives. A
    // captured hub could be gone by then, for instance after a scene change; with no controller
    // alive the call does nothing.
    RewardDispatcher::Bind("FreeReward", [] {
        if (MenuController* live = MenuController::Instance.Get()) live->WatchAdRewarded();
    });

    // A plain panel with two texts; it has no click handler.
    GameObject* banner =
        &Panel(page, "downloadBanner", at::kBottom, {0, 110}, {1300, 110}, colors::kPanel)->gameObject();
    l->download = Label(banner, "download", m.lang.download, at::kLeft, {180, 0}, {320, 80}, 40,
                        colors::kYellow, TextAlignment::MiddleLeft, true);
    l->download_long =
        Label(banner, "download_long", m.lang.download_long, at::kRight, {-420, 0}, {760, 80}, 34);
    Button* back = BackButton(page);
    back->onClick.Add([hub] { hub->Show50PercentAD(); });
    BindMenuChange(m, back, "mainmenu", "freerewardmenu", "MainMenu");
}

}  // namespace

// The reward data is loaded once and shared by the calendar and the chests. The reward screen is
// built last, so that its cover comes after the pages made here.
void BuildRewardPages(MenuBuild& m) {
    std::string error;
    const RewardsData data = LoadRewardsData(m.options.contentDir, CarEntries(m.options.contentDir), &error);
    // A load error is logged and building goes on with the data that came back. The pages can take
    // gaps: an empty calendar gives no day buttons, a negative car index or a zero wait keeps the
    // default.
    if (!error.empty()) Log::Error(error);
    BuildCalendar(m, data);
    BuildChests(m, data);
    BuildFreeRewards(m);
    BuildRewardScreen(m);
}

}  // namespace lw
