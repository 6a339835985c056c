// About us with the credits, then the reward pages (RewardPages.cpp), the not-enough-money notice and the
// network error panel.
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

// Spans 135 to 245 units below the top edge (190 plus and minus half of 110), which clears the top
// bar's 120.
Text* Header(GameObject* page, std::string name, const std::string& text) {
    return Label(page, std::move(name), text, at::kTop, {0, -190}, {1200, 110}, 68, colors::kWhite,
                 TextAlignment::MiddleCenter, true);
}

// A notice over the whole menu: a message and an OK button that closes it.
GameObject* Notice(GameObject* canvas, std::string name, const std::string& message) {
    // Starts hidden and gets no trigger prefix, so the menu animations do not know it: it appears
    // and disappears through its active flag, without a fade.
    GameObject* notice = ShadedCover(canvas, std::move(name), colors::kShade);
    notice->SetActive(false);
    GameObject* box = &Panel(notice, "box", at::kCenter, {0, 0}, {980, 460}, colors::kPanel)->gameObject();
    Label(box, "message", message, at::kTop, {0, -150}, {900, 200}, 38);
    Button* ok = MakeButton(box, "okButton", at::kBottom, {0, 90}, {320, 110}, colors::kGreen, "OK", 48);
    // Held by handle, so a click after the notice is destroyed finds null and does nothing.
    Handle<GameObject> target(notice);
    ok->onClick.Add([target] {
        if (GameObject* n = target.Get()) n->SetActive(false);
    });
    return notice;
}

// m.hub and m.labels must be set already. The credit rows step down by 90 from -80 to -350; the
// contact buttons end at -620, inside the panel's height of 720.
void BuildAboutUs(MenuBuild& m, const MenuLinks& links) {
    GameObject* page = AddMenuPage(m, "aboutUsMenu", "aboutusmenu");
    m.hub->aboutUsMenu = page;
    Backdrop(page, "backdrop", colors::kBackdrop);
    m.labels->aboutUsHeader = Header(page, "aboutUsHeader", m.lang.aboutUsHeader);
    GameObject* box =
        &Panel(page, "credits", at::kCenter, {0, -60}, {1500, 720}, colors::kPanel)->gameObject();
    // The right-aligned role spans -740 to -20 and the left-aligned name 40 to 680, so the columns
    // meet near the middle. Only the role label is returned, to be stored among the language
    // labels.
    auto line = [&](std::string name, const std::string& role, const std::string& person, float y) {
        Text* t = Label(box, name, role, at::kTop, {-380, y}, {720, 80}, 30, {1, 1, 1, 0.8f},
                        TextAlignment::MiddleRight);
        Label(box, name + "Name", person, at::kTop, {360, y}, {640, 60}, 40, colors::kYellow,
              TextAlignment::MiddleLeft, true);
        return t;
    };
    std::string design, code;
    // "programming" goes to design, which the first line prints; any other role goes to code. When
    // several credits share a line, the last one wins.
    for (const MenuLinks::Credit& c : links.credits) (c.role == "programming" ? design : code) = c.name;
    m.labels->programming = line("programming", m.lang.programming, design, -80);
    m.labels->userInterface = line("userInterface", m.lang.userInterface, code, -170);
    m.labels->graphics = line("graphics", m.lang.graphicsPart, links.graphics, -260);
    m.labels->translation = line("translation", m.lang.translation, links.translation, -350);
    m.labels->contactUs = Label(box, "contactUs", m.lang.contactUs, at::kTop, {0, -460}, {800, 70}, 46,
                                colors::kWhite, TextAlignment::MiddleCenter, true);
    MenuController* hub = m.hub;
    // Two credits give centres at -260 and 260, which leaves 60 between buttons 460 wide.
    float x = -260;
    for (const MenuLinks::Credit& c : links.credits) {
        hub->contactUrls[c.type] = c.url;
        Button* b =
            MakeButton(box, "contact" + c.type, at::kTop, {x, -570}, {460, 100}, colors::kBlue, c.name, 38);
        // A copy, because c belongs to the links local to BuildInfoPages, which are gone when the
        // button is clicked.
        const std::string type = c.type;
        b->onClick.Add([hub, type] { hub->ContactUs(type); });
        x += 520;
    }
    m.labels->copyright =
        Label(page, "copyright", m.lang.copyright, at::kBottom, {0, 50}, {1600, 50}, 28, {1, 1, 1, 0.6f});
    BindMenuChange(m, BackButton(page), "mainmenu", "aboutusmenu", "MainMenu");
}

}  // namespace

void BuildInfoPages(MenuBuild& m) {
    const MenuLinks links = LoadMenuLinks(m.options.contentDir);
    m.hub->moreGamesUrl = links.moreGames;
    BuildAboutUs(m, links);
    BuildRewardPages(m);
    m.levels->notEnoughMoney = Notice(m.canvas, "notEnoughMoney", m.lang.notEnoughMoney_mode);
    m.hub->networkErrorPanel = Notice(m.canvas, "networkErrorPanel", m.lang.connectionProblem);
}

}  // namespace lw
