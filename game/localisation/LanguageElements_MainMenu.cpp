/*
 * Fills a menu's labels by walking a constant list that pairs each label member with the table
 * field it shows. Awake borrows the active table from LanguageManager::Current and
 * SetLanguageForMainMenu then runs through the list. The component holds a plain pointer and does
 * not own the table, so the pointer is good only as long as the manager or another holder keeps
 * that table alive.
 */
#include "game/localisation/LanguageElements_MainMenu.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/localisation/Language.h"
#include "game/localisation/LanguageManager.h"

namespace lw {

namespace {

using Self = LanguageElements_MainMenu;

// Both halves are pointers to members, not to objects, so one constant list serves whichever
// component and table are at hand. A field may appear in several rows: Language::purchase fills
// both purchase and purchase2. The names do not always match: the label graphics takes
// graphicsPart, while graphics_settings takes graphics. A new label needs a row here besides its
// member in the class, or this code never writes it.
struct Binding {
    Text* Self::*label;
    std::string Language::*field;
};

// Label, table field; in the order of the labels.
constexpr Binding kBindings[] = {
    {&Self::drive, &Language::drive},
    {&Self::garage, &Language::garage},
    {&Self::settings, &Language::settings},
    {&Self::moreGames, &Language::moreGames},
    {&Self::aboutUs, &Language::aboutUs},
    {&Self::getYourRewards, &Language::getYourReward},
    {&Self::stayHome, &Language::stayHome},
    {&Self::dailyRewards, &Language::dailyRewards},
    {&Self::freeRewards, &Language::freeRewards},
    {&Self::chests, &Language::chests},
    {&Self::freeMode, &Language::freeMode},
    {&Self::parkingMode, &Language::parkingMode},
    {&Self::funMode, &Language::funMode},
    {&Self::expertMode, &Language::expertMode},
    {&Self::timeMode, &Language::timeMode},
    {&Self::beginnerMode, &Language::beginnerMode},
    {&Self::parkourMode, &Language::parkourMode},
    {&Self::funModeHeader, &Language::funMode},
    {&Self::acceleration, &Language::acceleration},
    {&Self::maxSpeed, &Language::maxSpeed},
    {&Self::brake, &Language::brake},
    {&Self::purchase, &Language::purchase},
    {&Self::purchase2, &Language::purchase},
    {&Self::yes, &Language::yes},
    {&Self::yes_customize, &Language::yes},
    {&Self::no, &Language::no},
    {&Self::no_customize, &Language::no},
    {&Self::select, &Language::select},
    {&Self::warning, &Language::warning1},
    {&Self::warning_customize, &Language::warning1},
    {&Self::testError, &Language::testError},
    {&Self::customize, &Language::customize},
    {&Self::aboutUsHeader, &Language::aboutUsHeader},
    {&Self::programming, &Language::programming},
    {&Self::userInterface, &Language::userInterface},
    {&Self::graphics, &Language::graphicsPart},
    {&Self::contactUs, &Language::contactUs},
    {&Self::translation, &Language::translation},
    {&Self::settingsHeader, &Language::settings},
    {&Self::controls, &Language::controls},
    {&Self::language_settings, &Language::language},
    {&Self::graphics_settings, &Language::graphics},
    {&Self::ultra, &Language::ultra},
    {&Self::high, &Language::high},
    {&Self::medium, &Language::medium},
    {&Self::low, &Language::low},
    {&Self::music, &Language::music},
    {&Self::dailyRewardsHeader, &Language::dailyRewards},
    {&Self::congratulations, &Language::congrats_short},
    {&Self::collect, &Language::collect},
    {&Self::copyright, &Language::copyright},
    {&Self::follow, &Language::follow},
    {&Self::follow_long, &Language::follow_long},
    {&Self::watchVideo, &Language::watchVideo},
    {&Self::watchVideo_long, &Language::watchVideo_long},
    {&Self::download, &Language::download},
    {&Self::download_long, &Language::download_long},
    {&Self::subscribe, &Language::subscribe},
    {&Self::subscribe_long, &Language::subscribe_long},
    {&Self::alreadyTakenFollow, &Language::alreadyTaken},
    {&Self::alreadyTakenDownload, &Language::alreadyTaken},
    {&Self::connectionProblemFollow, &Language::connectionProblem},
    {&Self::connectionProblemDownload, &Language::connectionProblem},
};

}  // namespace

void LanguageElements_MainMenu::Awake() {
    // Current returns a reference and falls back to the English defaults, so the pointer is set
    // from here on, with or without a manager.
    language = &LanguageManager::Current();
    SetLanguageForMainMenu();
}

void LanguageElements_MainMenu::SetLanguageForMainMenu() {
    // Before Awake has run there may be no table; the labels then keep the text they have.
    if (!language) return;
    // Each row is resolved against this component for the label and against the table for the
    // text. A null label is skipped.
    for (const Binding& b : kBindings)
        if (Text* label = this->*b.label) label->SetText(language->*b.field);
}

}  // namespace lw
