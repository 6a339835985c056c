/*
 * Drives the main menu by menu name. ChangeMenu is the way in: it picks a sound, starts
 * MenuTransitionRoutine for the pair of names and records the new one, which that routine reads
 * again after its wait. MenuObject and the transition table both match names exactly, so a name
 * has to agree in both. Start settles the screen size before the graphics quality scales it, and
 * Update turns the back key into a click on the tagged button.
 */
#include "game/menus/MenuController.h"

#include "engine/core/Animator.h"
#include "engine/core/AudioSource.h"
#include "engine/core/Ease.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/garage/CarSelection.h"
#include "game/guidance/ControlChoice.h"
#include "game/menus/MenuQuality.h"
#include "game/menus/MenuTransition.h"
#include "game/rewards/DailyRewards.h"
#include "game/shell/SavedKeys.h"

namespace lw {

void MenuController::Awake() {
    Instance.Set(this);
    if (mainMenu && mainMenu->child(0))
        if (auto* group = mainMenu->child(0)->GetComponent<CanvasGroup>()) group->alpha = 1.0f;
}

void MenuController::Start() {
    // Rewritten at every start, so the key of fun level 1 holds 1 even on a fresh install.
    SavedKeys::FunModeLevel(1).Set(1);
    // Has to come before ApplyGraphicsQuality, which scales these two sides: while both are still
    // 0 it would ask for a 0 by 0 resolution.
    KeepScreenSize();
    ApplyGraphicsQuality();
    // The first ChangeMenu looks up its transition from this name. Were it left empty, a move to
    // the garage would match no row and the main menu would stay on screen.
    currentMenu = "MainMenu";
    carSelection = gameObject().GetComponent<CarSelection>();
    wallet.ReadStartingFigures();
    ShowFreeRewardState();
    // Taps on the main menu are ignored for a moment after the scene starts.
    if (mainMenu)
        if (auto* group = mainMenu->GetComponent<CanvasGroup>()) {
            group->blocksRaycasts = false;
            // The group may be destroyed before the delay ends; the handle then gives null and the
            // call does nothing.
            Handle<CanvasGroup> guarded(group);
            Tweens::DelayedCall(
                *this, kTouchGuardSeconds,
                [guarded] {
                    if (CanvasGroup* g = guarded.Get()) g->blocksRaycasts = true;
                },
                false);
        }
}

void MenuController::KeepScreenSize() {
    if (SavedKeys::Screen.Get() != 0) {
        theScreenWidth = SavedKeys::TheScreenWidth.Get();
        theScreenHeight = SavedKeys::TheScreenHeight.Get();
        return;
    }
    // Measured once, at the very first start: later starts never measure a screen a previous run lowered.
    SavedKeys::Screen.Set(1);
    theScreenWidth = static_cast<float>(engine().app.screenWidth);
    theScreenHeight = static_cast<float>(engine().app.screenHeight);
    SavedKeys::TheScreenWidth.Set(theScreenWidth);
    SavedKeys::TheScreenHeight.Set(theScreenHeight);
}

// A social reward already paid: its badges are gone and the button's already-taken note (child 2) shows.
void MenuController::ShowFreeRewardState() {
    // Shared by both social rewards. A key other than 1 leaves the scene's own set-up untouched.
    // The note is found by position, so reordering the button's children would switch on the wrong
    // one.
    auto paid = [](const IntKey& key, GameObject* money, GameObject* gold, Button* button) {
        if (key.Get() != 1) return;
        if (money) money->SetActive(false);
        if (gold) gold->SetActive(false);
        if (button)
            if (GameObject* note = button->gameObject().child(2)) note->SetActive(true);
    };
    paid(SavedKeys::Instagram, instaMoney, instaGold, instagram);
    paid(SavedKeys::Youtube, youtubeMoney, youtubeGold, youtubeButton);
}

void MenuController::ApplyGraphicsQuality() {
    if (std::optional<QualityChoice> choice = MenuQualityFor(SavedKeys::GraphicsQuality.Get()))
        ApplyQuality(engine().app, *choice, theScreenWidth, theScreenHeight);
}

void MenuController::Update() {
    wallet.SetMoneyAndGold();
    if (engine().input.BackKeyDown()) PressBackButton();
}

void MenuController::PressBackButton() {
    // Without a tagged object that carries a Button the key press is dropped, so a menu that
    // should answer the back key needs one.
    GameObject* back = engine().FindWithTag("BackButton");
    if (!back) return;
    auto* button = back->GetComponent<Button>();
    if (!button) return;
    // As if tapped: the back button becomes the selected object (its click sound follows from that).
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(back);
    button->Click();
}

GameObject* MenuController::MenuObject(std::string_view name) const {
    if (name == "MainMenu") return mainMenu;
    if (name == "ModeSelectionMenu") return modeSelectionMenu;
    if (name == "ParkingModeMenu") return parkingModeMenu;
    if (name == "LevelSelectionMenu") return levelSelectionMenu;
    if (name == "FunModeMenu") return funModeMenu;
    if (name == "GarageMenu") return garageMenu;
    if (name == "SettingsMenu") return settingsMenu;
    if (name == "DailyRewardsMenu") return dailyRewardsMenu;
    if (name == "ChestMenu") return chestMenu;
    if (name == "FreeRewardMenu") return freeRewardMenu;
    if (name == "AboutUsMenu") return aboutUsMenu;
    // The transition table's empty name also ends here, so callers test the object and not the
    // name.
    return nullptr;
}

void MenuController::ChangeMenu(std::string_view nextMenu) {
    if (auto* calendar = gameObject().GetComponentInChildren<DailyRewards>(true))
        calendar->check = nextMenu == "DailyRewardsMenu";
    GameObject* selected =
        EventSystem::current() ? EventSystem::current()->currentSelectedGameObject() : nullptr;
    PlayButtonClickSound(selected && selected->name.find("Back") != std::string::npos ? "Forward"
                                                                                      : "Backward");
    if (nextMenu == "FunModeMenu") {
        // The table shows FunModeMenu only on the way from ModeSelectionMenu; activating it here
        // covers a move from another menu too.
        if (animator) {
            animator->SetTrigger("funmodemenu_open");
            animator->SetTrigger("modeselectionmenu_close");
        }
        if (funModeMenu) funModeMenu->SetActive(true);
    }
    // currentMenu still names the menu being left at this point. Assigning it first would look up
    // a move from the new menu to itself.
    StartRoutine(MenuTransitionRoutine(currentMenu, std::string(nextMenu)));
    currentMenu = std::string(nextMenu);
}

// Both names are taken by value because the routine outlives the call that started it. Going from
// ModeSelectionMenu to ParkingModeMenu, the second is activated at once and the first is hidden
// 0.15 seconds later, unless it has become current again.
Routine MenuController::MenuTransitionRoutine(std::string menuLeft, std::string nextMenu) {
    const MenuTransition step = FindMenuTransition(menuLeft, nextMenu);
    if (GameObject* shown = MenuObject(step.shownAtOnce)) shown->SetActive(true);
    if (step.hiddenAfter.empty()) co_return;
    co_await WaitSeconds{step.wait};
    // The player may have come back to this menu during the overlap (Drive, then Back at once): a late
    // hide must not take away the menu that is current now, or no menu and no back button are left.
    GameObject* hidden = MenuObject(step.hiddenAfter);
    if (hidden && hidden != MenuObject(currentMenu)) hidden->SetActive(false);
}

void MenuController::PlayButtonClickSound(std::string_view sound) {
    if (sound == "Forward") {
        if (buttonClickForward) buttonClickForward->Play();
    } else if (sound == "Backward") {
        if (buttonClickBackward) buttonClickBackward->Play();
    }
}

// Fades the label between its present alpha and 1 in five half-second legs, 2.5 seconds in all.
// Both callbacks go through the handle, so a label destroyed midway is not touched.
void MenuController::ParkourDrift() {
    if (!comingSoon) return;
    Handle<Text> label(comingSoon);
    Tweens::To(
        *comingSoon, [label] { return label ? label->color.a : 1.0f; },
        [label](float a) {
            if (Text* t = label.Get()) t->color.a = a;
        },
        1.0f, 0.5f)
        ->SetEase(Ease::InOutQuad)
        ->SetLoops(5, LoopType::Yoyo);
}

void MenuController::ContactUs(std::string_view type) {
    PlayButtonClickSound("Forward");
    // An unknown type still gives the click sound but opens nothing; find, unlike operator[], adds
    // no empty entry to the map.
    auto it = contactUrls.find(type);
    if (it != contactUrls.end()) engine().app.OpenURL(it->second);
}

void MenuController::MoreGames() {
    engine().app.OpenURL(moreGamesUrl);
}

void MenuController::ExitGame() {
    engine().app.Quit();
}

void MenuController::ChangeScene(int sceneIndex) {
    PlayButtonClickSound("Forward");
    // The first drive of a new install waits for the choice of controls, then goes on.
    ControlChoice* choice = ControlChoice::Instance.Get();
    if ((sceneIndex == 2 || sceneIndex == 3) && choice && ControlChoice::Owed()) {
        // The callback may run much later, when the hub could be gone, hence the handle. It calls
        // the loader directly, so the click sound is not repeated and the controls check is not
        // run a second time.
        Handle<MenuController> self(this);
        choice->Open([self, sceneIndex] {
            if (MenuController* hub = self.Get()) hub->loader.ChangeScene(*hub, sceneIndex);
        });
        return;
    }
    loader.ChangeScene(*this, sceneIndex);
}

}  // namespace lw
