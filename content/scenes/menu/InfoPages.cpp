// About us with the credits, the daily-reward, chest and free-reward menus (frames with their buttons;
// their behaviour comes with the rewards), the not-enough-money notice and the network error panel.
#include <string>

#include "content/scenes/UiKit.h"
#include "content/scenes/menu/MenuBuild.h"
#include "content/scenes/menu/MenuLinks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localisation/Language.h"
#include "game/localisation/LanguageElements_MainMenu.h"
#include "game/menus/LevelSystem.h"
#include "game/menus/MenuController.h"

namespace lw {

using namespace ui;

namespace {

Text* Header(GameObject* page, std::string name, const std::string& text) {
    return Label(page, std::move(name), text, at::kTop, {0, -190}, {1200, 110}, 68, colors::kWhite,
                 TextAlignment::MiddleCenter, true);
}

// A notice over the whole menu: a message and an OK button that closes it.
GameObject* Notice(GameObject* canvas, std::string name, const std::string& message) {
    GameObject* notice = ShadedCover(canvas, std::move(name), colors::kShade);
    notice->SetActive(false);
    GameObject* box = &Panel(notice, "box", at::kCenter, {0, 0}, {980, 460}, colors::kPanel)->gameObject();
    Label(box, "message", message, at::kTop, {0, -150}, {900, 200}, 38);
    Button* ok = MakeButton(box, "okButton", at::kBottom, {0, 90}, {320, 110}, colors::kGreen, "OK", 48);
    Handle<GameObject> target(notice);
    ok->onClick.Add([target] {
        if (GameObject* n = target.Get()) n->SetActive(false);
    });
    return notice;
}

void BuildAboutUs(MenuBuild& m, const MenuLinks& links) {
    GameObject* page = AddMenuPage(m, "aboutUsMenu", "aboutusmenu");
    m.hub->aboutUsMenu = page;
    Backdrop(page, "backdrop", colors::kBackdrop);
    m.labels->aboutUsHeader = Header(page, "aboutUsHeader", m.lang.aboutUsHeader);
    GameObject* box =
        &Panel(page, "credits", at::kCenter, {0, -60}, {1500, 720}, colors::kPanel)->gameObject();
    auto line = [&](std::string name, const std::string& role, const std::string& person, float y) {
        Text* t = Label(box, name, role, at::kTop, {-380, y}, {720, 80}, 30, {1, 1, 1, 0.8f},
                        TextAlignment::MiddleRight);
        Label(box, name + "Name", person, at::kTop, {360, y}, {640, 60}, 40, colors::kYellow,
              TextAlignment::MiddleLeft, true);
        return t;
    };
    std::string design, code;
    for (const MenuLinks::Credit& c : links.credits) (c.role == "programming" ? design : code) = c.name;
    m.labels->programming = line("programming", m.lang.programming, design, -80);
    m.labels->userInterface = line("userInterface", m.lang.userInterface, code, -170);
    m.labels->graphics = line("graphics", m.lang.graphicsPart, links.graphics, -260);
    m.labels->translation = line("translation", m.lang.translation, links.translation, -350);
    m.labels->contactUs = Label(box, "contactUs", m.lang.contactUs, at::kTop, {0, -460}, {800, 70}, 46,
                                colors::kWhite, TextAlignment::MiddleCenter, true);
    MenuController* hub = m.hub;
    float x = -260;
    for (const MenuLinks::Credit& c : links.credits) {
        hub->contactUrls[c.type] = c.url;
        Button* b =
            MakeButton(box, "contact" + c.type, at::kTop, {x, -570}, {460, 100}, colors::kBlue, c.name, 38);
        const std::string type = c.type;
        b->onClick.Add([hub, type] { hub->ContactUs(type); });
        x += 520;
    }
    m.labels->copyright =
        Label(page, "copyright", m.lang.copyright, at::kBottom, {0, 50}, {1600, 50}, 28, {1, 1, 1, 0.6f});
    BindMenuChange(m, BackButton(page), "mainmenu", "aboutusmenu", "MainMenu");
}

void BuildDailyRewards(MenuBuild& m) {
    GameObject* page = AddMenuPage(m, "dailyRewardsMenu", "dailyrewardsmenu");
    m.hub->dailyRewardsMenu = page;
    Backdrop(page, "backdrop", colors::kBackdrop);
    m.labels->dailyRewardsHeader = Header(page, "dailyRewardsHeader", m.lang.dailyRewards);
    GameObject* days = Node(page, "days", at::kCenter, {0, 0}, {1700, 420});
    for (int d = 0; d < 7; ++d) {
        GameObject* day =
            &Panel(days, "Day " + std::to_string(d + 1), at::kCenter,
                   {-720.0f + 240.0f * static_cast<float>(d), 0}, {210, 300}, colors::kPanelLight)
                 ->gameObject();
        Label(day, "day", std::to_string(d + 1), at::kTop, {0, -50}, {200, 70}, 52, colors::kWhite,
              TextAlignment::MiddleCenter, true);
        Icon(day, "icon", d % 2 ? "ui_gem" : "ui_coin", at::kCenter, {0, -20}, 100);
    }
    // The claim pop-up.
    GameObject* popUp =
        &Panel(page, "rewardPopUp", at::kCenter, {0, -20}, {900, 480}, colors::kPanel)->gameObject();
    popUp->SetActive(false);
    m.labels->congratulations = Label(popUp, "congratulations", m.lang.congrats_short, at::kTop, {0, -100},
                                      {800, 90}, 56, colors::kYellow, TextAlignment::MiddleCenter, true);
    m.labels->collect = ButtonText(MakeButton(popUp, "collectButton", at::kBottom, {0, 100}, {380, 120},
                                              colors::kGreen, m.lang.collect, 50));
    BindMenuChange(m, BackButton(page), "mainmenu", "dailyrewardsmenu", "MainMenu");
}

void BuildChests(MenuBuild& m) {
    GameObject* page = AddMenuPage(m, "chestMenu", "chestmenu");
    m.hub->chestMenu = page;
    Backdrop(page, "backdrop", colors::kBackdrop);
    for (int i = 0; i < 2; ++i) {
        Button* chest =
            MakeButton(page, i == 0 ? "silverChest" : "goldChest", at::kCenter,
                       {i == 0 ? -330.0f : 330.0f, 0}, {520, 520}, i == 0 ? colors::kGrey : colors::kOrange);
        Icon(&chest->gameObject(), "icon", "ui_star", at::kCenter, {0, 40}, 260, colors::kYellow);
        Label(&chest->gameObject(), "timer", "", at::kBottom, {0, 70}, {480, 70}, 44, colors::kWhite,
              TextAlignment::MiddleCenter, true);
    }
    BindMenuChange(m, BackButton(page), "mainmenu", "chestmenu", "MainMenu");
}

// A social button: children 0 and 1 its two texts, 2 the already-taken note, 3 the connection-problem note,
// then the two reward badges.
Button* SocialButton(GameObject* page, std::string name, float y, Color color, const std::string& shortText,
                     const std::string& longText, Text** shortLabel, Text** longLabel, Text** taken,
                     Text** problem, GameObject** moneyBadge, GameObject** goldBadge, const Language& lang) {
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
    if (moneyBadge) {
        GameObject* money =
            &Panel(o, "money", at::kRight, {-380, 0}, {230, 90}, colors::kShade)->gameObject();
        Icon(money, "icon", "ui_coin", at::kLeft, {45, 0}, 64);
        Label(money, "amount", "+5000", at::kRight, {-80, 0}, {150, 80}, 38, colors::kWhite,
              TextAlignment::MiddleCenter, true);
        *moneyBadge = money;
    }
    if (goldBadge) {
        GameObject* gold = &Panel(o, "gold", at::kRight, {-130, 0}, {230, 90}, colors::kShade)->gameObject();
        Icon(gold, "icon", "ui_gem", at::kLeft, {45, 0}, 64);
        Label(gold, "amount", "+50", at::kRight, {-80, 0}, {150, 80}, 38, colors::kWhite,
              TextAlignment::MiddleCenter, true);
        *goldBadge = gold;
    }
    return b;
}

void BuildFreeRewards(MenuBuild& m, const MenuLinks& links) {
    GameObject* page = AddMenuPage(m, "freeRewardMenu", "freerewardmenu");
    MenuController* hub = m.hub;
    hub->freeRewardMenu = page;
    if (!links.instagram.empty()) hub->instagramUrl = links.instagram;
    if (!links.youtube.empty()) hub->youtubeUrl = links.youtube;
    Backdrop(page, "backdrop", colors::kBackdrop);
    Header(page, "freeRewardsHeader", m.lang.freeRewards);
    LanguageElements_MainMenu* l = m.labels;
    hub->instagram = SocialButton(page, "instagram", 230, colors::kPurple, m.lang.follow, m.lang.follow_long,
                                  &l->follow, &l->follow_long, &l->alreadyTakenFollow,
                                  &l->connectionProblemFollow, &hub->instaMoney, &hub->instaGold, m.lang);
    hub->youtubeButton =
        SocialButton(page, "youtubeButton", 10, colors::kRed, m.lang.subscribe, m.lang.subscribe_long,
                     &l->subscribe, &l->subscribe_long, &l->alreadyTakenDownload,
                     &l->connectionProblemDownload, &hub->youtubeMoney, &hub->youtubeGold, m.lang);
    Text* unusedTaken = nullptr;
    Text* unusedProblem = nullptr;
    hub->watchAD = SocialButton(page, "watchAD", -210, colors::kGreen, m.lang.watchVideo,
                                m.lang.watchVideo_long, &l->watchVideo, &l->watchVideo_long, &unusedTaken,
                                &unusedProblem, nullptr, nullptr, m.lang);
    Icon(&hub->watchAD->gameObject(), "icon", "ui_play", at::kRight, {-200, 0}, 110);
    GameObject* banner =
        &Panel(page, "downloadBanner", at::kBottom, {0, 110}, {1300, 110}, colors::kPanel)->gameObject();
    l->download = Label(banner, "download", m.lang.download, at::kLeft, {180, 0}, {320, 80}, 40,
                        colors::kYellow, TextAlignment::MiddleLeft, true);
    l->download_long =
        Label(banner, "download_long", m.lang.download_long, at::kRight, {-420, 0}, {760, 80}, 34);
    BindMenuChange(m, BackButton(page), "mainmenu", "freerewardmenu", "MainMenu");
}

}  // namespace

void BuildInfoPages(MenuBuild& m) {
    const MenuLinks links = LoadMenuLinks(m.options.contentDir);
    m.hub->moreGamesUrl = links.moreGames;
    BuildAboutUs(m, links);
    BuildDailyRewards(m);
    BuildChests(m);
    BuildFreeRewards(m, links);
    m.levels->notEnoughMoney = Notice(m.canvas, "notEnoughMoney", m.lang.notEnoughMoney_mode);
    m.hub->networkErrorPanel = Notice(m.canvas, "networkErrorPanel", m.lang.connectionProblem);
}

}  // namespace lw
