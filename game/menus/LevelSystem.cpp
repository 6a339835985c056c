/*
 * Prepares the parking level buttons and the mode buttons of the main menu, and handles taps on
 * both. Start runs in a fixed order: SetInitialReferences sizes the per-level vectors,
 * ParseRewardsAndNames fills them from the buttons' labels, and PublishRewards finally saves the
 * parsed amounts. The Check methods turn saved flags into visible hints and counts. SelectMode
 * filters the level grid, enters a mode that is unlocked, or tries to unlock it, while SelectLevel
 * leaves for scene 2. Saved keys carry the choice to the next scene.
 */
#include "game/menus/LevelSystem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localisation/Language.h"
#include "game/localisation/LanguageElements_MainMenu.h"
#include "game/localisation/LanguageManager.h"
#include "game/menus/LevelRewardLabel.h"
#include "game/menus/MenuController.h"
#include "game/services/AdService.h"
#include "game/services/AnalyticsManager.h"
#include "game/shell/SavedKeys.h"

namespace lw {

namespace {

// A level button carries the name of its open flag ("Level 7").
std::string LevelButtonName(int level) {
    return SavedKeys::LevelOpen(level).name();
}

void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
void SetShown(Text* text, bool shown) {
    if (text) text->gameObject().SetActive(shown);
}

}  // namespace

std::string LevelSystem::BadRewardLog(int level, std::string_view label) {
    return "Level " + std::to_string(level) + ": the reward label \"" + std::string(label) +
           "\" is not a number; the level pays 0.";
}

// A missing object or one without a Button counts as not interactable, so the mode checks hide its
// unlock hint.
bool LevelSystem::ButtonInteractable(GameObject* object) {
    if (!object) return false;
    auto* button = object->GetComponent<Button>();
    return button && button->interactable;
}

void LevelSystem::Awake() {
    if (!Instance) Instance.Set(this);
    // The level count is known as soon as the scene exists: the garage's first-play set-up writes one open
    // flag per level and runs before this component's first-frame step (see the menu object's start order).
    if (levelsParent) levelAmount = static_cast<int>(levelsParent->childCount());
}

void LevelSystem::Start() {
    SetInitialReferences();
    ParseRewardsAndNames();
    CheckLevelsAvailability();
    ShowGroup(levelStartPoint, levelEndPoint);
    PublishRewards();
}

void LevelSystem::SetInitialReferences() {
    menuController = gameObject().GetComponent<MenuController>();
    _language = gameObject().GetComponent<LanguageElements_MainMenu>();
    levelAmount = levelsParent ? static_cast<int>(levelsParent->childCount()) : 0;
    // Rebuilt at the full level count, so every index below levelAmount is valid in all four
    // vectors; a level whose label cannot be read keeps a reward of 0.
    levels.assign(levelAmount, nullptr);
    levelRewardsTexts.assign(levelAmount, nullptr);
    levelRewards.assign(levelAmount, 0);
    levelNames.assign(levelAmount, nullptr);
    for (int i = 0; i < levelAmount; ++i) {
        GameObject* child = levelsParent->child(static_cast<size_t>(i));
        levels[i] = child->GetComponent<Button>();
        child->name = LevelButtonName(i + 1);
    }
    // Clips the opening group to the levels that exist: an end of 20 with 12 buttons becomes 12.
    if (levelAmount < levelEndPoint) levelEndPoint = levelAmount;
    CheckFreeMode();
    CheckDriftMode();
    CheckFunMode();
    CheckParkingMode();
}

void LevelSystem::ParseRewardsAndNames() {
    const Language& lang = LanguageManager::Current();
    for (int i = 0; i < levelAmount; ++i) {
        GameObject* button = levelsParent->child(static_cast<size_t>(i));
        // The button's children are found by position: the first must be the reward label, the
        // second the level name. Reordering them would make the name be read as an amount.
        GameObject* rewardLabel = button->child(0);
        GameObject* nameLabel = button->child(1);
        levelRewardsTexts[i] = rewardLabel ? rewardLabel->GetComponent<Text>() : nullptr;
        levelNames[i] = nameLabel ? nameLabel->GetComponent<Text>() : nullptr;
        if (levelRewardsTexts[i]) {
            const std::string& label = levelRewardsTexts[i]->text;
            // A label of "$1,500" loses its first character and is read as 1500. The leading
            // symbol is required: without it, "1,500" would lose its first digit and only ",500"
            // would be parsed.
            if (std::optional<int> reward = ParseLevelRewardLabel(label)) {
                levelRewards[i] = *reward;
            } else {
                levelRewards[i] = 0;
                Log::Warning(BadRewardLog(i + 1, label));
            }
        } else {
            Log::Warning(BadRewardLog(i + 1, ""));
        }
        if (levelNames[i]) levelNames[i]->SetText(lang.level + " " + std::to_string(i + 1));
    }
}

void LevelSystem::CheckLevelsAvailability() {
    for (int i = 0; i < levelAmount; ++i) {
        // Any nonzero flag opens a parking level, whereas a fun level needs exactly 1.
        bool open = SavedKeys::LevelOpen(i + 1).Get() != 0;
        GameObject* button = levelsParent->child(static_cast<size_t>(i));
        if (auto* image = button->GetComponent<Image>())
            image->sprite = open ? unlockedLevelSprite : lockedLevelSprite;
        if (levels[i]) levels[i]->interactable = open;
    }
}

void LevelSystem::ShowGroup(int start, int end) {
    // Everything is hidden first, so the previous group disappears. The range counts from 0 and
    // leaves out its end: 20 to 40 shows levels 21 to 40.
    for (int i = 0; i < levelAmount; ++i) levelsParent->child(static_cast<size_t>(i))->SetActive(false);
    for (int i = start; i < end && i < levelAmount; ++i)
        levelsParent->child(static_cast<size_t>(i))->SetActive(true);
}

void LevelSystem::PublishRewards() {
    for (int i = 0; i < levelAmount; ++i) SavedKeys::LevelCost(i + 1).Set(levelRewards[i]);
}

void LevelSystem::CheckFreeMode() {
    // The hint has to be updated first, because showInterstitial is taken from its visibility just
    // below.
    SetShown(toUnlockFreeMode, ButtonInteractable(freeModeButton) && !SavedKeys::FreeModeUnlocked.Has());
    // Whether entering free mode shows an interstitial is decided here only, from what the player sees
    // right now: a later video unlock in the same visit does not change it.
    showInterstitial = !(toUnlockFreeMode && toUnlockFreeMode->activeInHierarchy());
}

void LevelSystem::CheckDriftMode() {
    if (!ButtonInteractable(driftModeButton)) {
        SetShown(toUnlockDriftMode, false);
        return;
    }
    // Unlocking is judged by the key's presence, not by its value, so storing 0 would not lock the
    // mode again.
    bool unlocked = SavedKeys::DriftModeUnlocked.Has();
    SetShown(toUnlockDriftMode, !unlocked);
    SetShown(driftInfo, unlocked);
    if (driftInfo)
        driftInfo->SetText(LanguageManager::Current().highScore + ": " +
                           FormatGrouped(SavedKeys::HighScore.Get()));
}

void LevelSystem::CheckFunMode() {
    if (!ButtonInteractable(funModeButton)) {
        SetShown(toUnlockFunMode, false);
        return;
    }
    bool unlocked = SavedKeys::FunModeUnlocked.Has();
    SetShown(toUnlockFunMode, !unlocked);
    SetShown(funInfo, unlocked);
    int open = 0;
    for (int n = 1; n <= kFunLevels; ++n)
        if (SavedKeys::FunModeLevel(n).Get() == 1) ++open;
    if (funInfo)
        funInfo->SetText(LanguageManager::Current().levels + ": " + std::to_string(open) + "/" +
                         std::to_string(kFunLevels));
}

void LevelSystem::CheckParkingMode() {
    // There is no unlock test here, unlike in the drift and fun checks: parking levels have only
    // their own open flags.
    int open = 0;
    for (int n = 1; n <= kParkingLevels; ++n)
        if (SavedKeys::LevelOpen(n).Get() != 0) ++open;
    if (parkingModeInfo)
        parkingModeInfo->SetText(LanguageManager::Current().levels + ": " + std::to_string(open) + "/" +
                                 std::to_string(kParkingLevels));
}

void LevelSystem::ShowNotEnoughMoney() {
    if (!notEnoughMoney) return;
    notEnoughMoney->SetActive(true);
    if (Text* label = notEnoughMoney->GetComponentInChildren<Text>())
        label->SetText(LanguageManager::Current().notEnoughMoney_mode);
}

void LevelSystem::SelectMode(std::string_view modeName) {
    // Takes a pointer to member, so each mode names the label whose current text is copied to the
    // header; a missing part leaves the header unchanged.
    auto setHeader = [this](Text* LanguageElements_MainMenu::*label) {
        if (header && _language && _language->*label) header->SetText((_language->*label)->text);
    };
    if (modeName == "BeginnerMode") {
        setHeader(&LanguageElements_MainMenu::beginnerMode);
        levelStartPoint = 0;
        levelEndPoint = 20;
        // The three parking groups split the grid into blocks of 20: levels 1 to 20, 21 to 40 and
        // 41 to 60. ShowGroup stops early when fewer buttons exist.
        ShowGroup(levelStartPoint, levelEndPoint);
    } else if (modeName == "TimeMode") {
        setHeader(&LanguageElements_MainMenu::timeMode);
        levelStartPoint = 20;
        levelEndPoint = 40;
        ShowGroup(levelStartPoint, levelEndPoint);
    } else if (modeName == "ExpertMode") {
        setHeader(&LanguageElements_MainMenu::expertMode);
        levelStartPoint = 40;
        levelEndPoint = 60;
        ShowGroup(levelStartPoint, levelEndPoint);
    } else if (modeName == "FreeMode") {
        if (SavedKeys::FreeModeUnlocked.Has()) {
            if (menuController) menuController->ChangeScene(2);
            if (showInterstitial) Ads::ShowInterstitial();
            // SelectLevel stores the tapped level under the same key; -1 stands for free mode,
            // which has no level.
            SavedKeys::SelectedLevel.Set(-1);
            SendEventFirebase("FreeMode_entered");
        } else {
            Ads::ShowRewardedVideo("UnlockFreeMode");
        }
    } else if (modeName == "DriftMode") {
        // A tap has three outcomes: an unlocked mode is entered, too little money shows the panel,
        // and a balance of at least driftModePrice buys the mode. Buying does not start it; the
        // player taps again.
        if (SavedKeys::DriftModeUnlocked.Has()) {
            if (menuController) menuController->ChangeScene(3);
            Ads::ShowInterstitial();
            SendEventFirebase("DriftMode_entered");
            SavedKeys::DriftModeSelected.Set(1);
        } else if (SavedKeys::Money.Get() < driftModePrice) {
            SendEventFirebase("DriftMode_couldNotEnter");
            ShowNotEnoughMoney();
        } else {
            if (menuController)
                menuController->MoneyTransaction(SavedKeys::Money.name(), true, driftModePrice);
            SavedKeys::DriftModeUnlocked.Set(1);
            SetShown(toUnlockDriftMode, false);
            SetShown(driftInfo, true);
            CheckDriftMode();
            SendEventFirebase("DriftMode_unlocked");
        }
    } else if (modeName == "FunMode") {
        // Follows the same three steps as drift mode, but entering opens the level grid menu
        // instead of a scene; the scene starts once FunModeLevels gets a level.
        if (SavedKeys::FunModeUnlocked.Has()) {
            if (menuController) menuController->ChangeMenu("FunModeMenu");
            SavedKeys::DriftModeSelected.Set(0);
            SendEventFirebase("FunMode_selected");
        } else if (SavedKeys::Money.Get() < funModePrice) {
            SendEventFirebase("FunMode_couldNotEnter");
            ShowNotEnoughMoney();
        } else {
            if (menuController) menuController->MoneyTransaction(SavedKeys::Money.name(), true, funModePrice);
            SavedKeys::FunModeUnlocked.Set(1);
            SetShown(toUnlockFunMode, false);
            SetShown(funInfo, true);
            CheckFunMode();
            SendEventFirebase("FunMode_unlocked");
        }
    } else {
        Log::Info(kNoModeLog);
    }
}

void LevelSystem::SelectLevel(int level) {
    SavedKeys::SelectedLevel.Set(level);
    SendEventFirebase("ParkingLevel" + std::to_string(level) + "_entered");
    if (menuController) menuController->ChangeScene(2);
}

void LevelSystem::UnlockFreeMode() {
    // Makes the next FreeMode tap enter at once, as SelectMode tests this key with Has().
    SavedKeys::FreeModeUnlocked.Set(1);
    SendEventFirebase("FreeMode_unlocked");
    SetShown(toUnlockFreeMode, false);
}

// Events are dropped when no AnalyticsManager is live, so callers need no check of their own.
void LevelSystem::SendEventFirebase(std::string_view str) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance.Get()) analytics->SendFirebaseEvent(str);
}

}  // namespace lw
