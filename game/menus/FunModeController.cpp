/*
 * Runs one fun-mode level from placing the car to leaving for the next level, with saved keys
 * carrying the chosen level, car and rewards between scenes. Awake collects the levels first,
 * because Start and the level queries depend on that list. Start either sets up the level or, for
 * a drift run, only adjusts the shared buttons and disables the component. ParkingCompleted pays
 * and sets parkingCompleted, which x3MoreRewarded requires before it adds its bonus. NextLevel and
 * SkipLevel store a new SelectedFunLevel before changing the scene, and Start reads it on the next
 * visit.
 */
#include "game/menus/FunModeController.h"

#include "engine/core/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/drift/DriftUIManager.h"
#include "game/guidance/ColorBlindPalette.h"
#include "game/localisation/LanguageManager.h"
#include "game/menus/FunModeLevel.h"
#include "game/services/AdService.h"
#include "game/services/RewardDispatcher.h"
#include "game/shell/GameRandom.h"
#include "game/shell/SavedKeys.h"
#include "game/shell/Wallet.h"
#include "vehicle/ControlButton.h"
#include "vehicle/DrivingControls.h"

namespace lw {

namespace {
void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
bool Shown(GameObject* o) {
    return o && o->activeSelf();
}
// Zero stands for fun mode: FunModeLevels::SelectFunLevel stores 0, while LevelSystem stores 1
// when a drift run starts.
bool FunModeSelected() {
    return SavedKeys::DriftModeSelected.Get() == 0;
}
}  // namespace

// The lambda holds no pointer to a controller. It asks Instance when the reward arrives, so an
// empty slot means nothing is paid.
void FunModeController::BindRewards() {
    RewardDispatcher::Bind("x3MoreReward_FunMode", [] {
        if (FunModeController* fun = Instance.Get()) fun->x3MoreRewarded();
    });
}

void FunModeController::Awake() {
    Instance.Set(this);
    BindRewards();
    levels.clear();
    if (levelsParent) {
        // Child order sets the numbering: index 0 is level 1. A child without the component still
        // takes a place, so the later numbers do not shift.
        for (size_t i = 0; i < levelsParent->childCount(); ++i)
            levels.push_back(levelsParent->child(i)->GetComponent<FunModeLevel>());
    }
}

int FunModeController::CurrentLevel() const {
    const int selected = SavedKeys::SelectedFunLevel.Get();
    if (selected >= 1 && selected <= static_cast<int>(levels.size())) return selected;
    // With 10 levels, a stored 0 or 11 is played as level 1. An empty list gives 1 too, which is
    // why CurrentLevelObject checks the index again.
    return 1;
}

FunModeLevel* FunModeController::CurrentLevelObject() const {
    const size_t index = static_cast<size_t>(CurrentLevel() - 1);
    return index < levels.size() ? levels[index] : nullptr;
}

bool FunModeController::IsLastLevel() const {
    // With no levels this is 1 >= 0, so it is true and nothing tries to move on.
    return CurrentLevel() >= static_cast<int>(levels.size());
}

int FunModeController::LevelReward() const {
    return SavedKeys::FunLevelReward(CurrentLevel()).Get();
}

void FunModeController::Start() {
    const bool fun = FunModeSelected();
    for (GameObject* o : {resetButton, arrow, gradualGas, skipLevelButton}) Show(o, fun);
    Show(driftPointDisplayer, !fun);

    // Must follow the loop above: the ordinary pedal appears only if the gradual one is off or not
    // assigned, and the driving controls then get whichever of the two is on.
    Show(normalGas, !Shown(gradualGas));
    if (drivingButtons) {
        GameObject* pedal = Shown(gradualGas) ? gradualGas : (Shown(normalGas) ? normalGas : nullptr);
        if (pedal) drivingButtons->gasButton = pedal->GetComponent<ControlButton>();
    }

    if (!fun) {
        SetEnabled(false);
        return;
    }

    const int selected = SavedKeys::SelectedFunLevel.Get();
    if (selected != CurrentLevel())
        Log::Warning("Fun level " + std::to_string(selected) + " does not exist; level 1 is played.");
    FunModeLevel* level = CurrentLevelObject();
    if (level) {
        level->gameObject().SetActive(true);
        currentParkingArea = level->parkingArea;
    }
    // There is no level after the last one: no way on to it.
    if (IsLastLevel()) {
        // Has to come after the loop that switched skipLevelButton on, or the skip would reappear.
        Show(nextLevelButton, false);
        Show(skipLevelButton, false);
    }
    SpawnCar(level);
    if (music) music->SetEnabled(false);
}

void FunModeController::SpawnCar(FunModeLevel* level) {
    if (!cars || !level || !level->spawnPoint) return;
    const int selected = SavedKeys::SelectedCar.Get();
    GameObject* car = selected >= 0 ? cars->child(static_cast<size_t>(selected)) : nullptr;
    if (!car) {
        Log::Warning("Car " + std::to_string(selected) + " does not exist; the first car is used.");
        car = cars->child(0);
    }
    if (!car) return;
    spawnedCar = car;
    // Moved before it is activated, so a car that was off first appears at the spawn point.
    car->transform.SetPosition(level->spawnPoint->transform.position());
    car->transform.SetRotation(level->spawnPoint->transform.rotation());
    car->SetActive(true);
}

void FunModeController::ParkingCompleted() {
    // The flag is set only at the end of the first call, so repeated reports of the same parking
    // neither pay nor restart the screen.
    if (parkingCompleted) return;
    Log::Info("Parking completed.");
    const int level = CurrentLevel();
    // The last level opens nothing: there is no level after it.
    if (!IsLastLevel()) SavedKeys::FunModeLevel(level + 1).Set(1);
    Ads::EnsureInterstitialLoaded();

    Show(drivingControlsCanvas, false);
    const int reward = LevelReward();
    if (x3MoreRewardText) x3MoreRewardText->SetText("+" + FormatGrouped(2LL * reward));

    Show(levelCompletedMenu, true);
    if (levelCompletedHeader) Tweens::AnchorPos(*levelCompletedHeader, kHeaderShownPosition, kSlideSeconds);
    if (levelCompletedPanel) Tweens::AnchorPos(*levelCompletedPanel, kPanelShownPosition, kSlideSeconds);

    const Language& language = LanguageManager::Current();
    Text* header = levelCompletedHeader
                       ? levelCompletedHeader->gameObject().GetComponentInChildren<Text>(true)
                       : nullptr;
    if (rewardText) rewardText->SetText("");
    if (congratulationsText) congratulationsText->SetText("");
    if (header) header->SetText("");
    if (congratulationsText)
        Tweens::TypeText(*congratulationsText, language.congratulations, kTypingSeconds, true)
            ->SetEase(Ease::Linear);
    if (rewardText)
        Tweens::TypeText(*rewardText, language.reward + std::to_string(reward), kTypingSeconds, true)
            ->SetEase(Ease::Linear);
    if (header) header->SetText(language.levelCompleted);

    Wallet::Commit(SavedKeys::Money.name(), false, reward);
    parkingCompleted = true;
}

void FunModeController::ChangeParkingAreaSprite(std::string_view s) {
    const std::string texture = ColorBlindPalette::AreaTexture(
        s == "Completed" ? completed : (s == "InProgress" ? inProgress : normal));
    if (!currentParkingArea) return;
    auto* renderer = currentParkingArea->GetComponent<MeshRenderer>();
    if (!renderer || !renderer->material) return;
    // Set only on a change: the detection asks every frame.
    if (renderer->material->mainTexture != texture) renderer->material->SetTexture("_MainTex", texture);
}

void FunModeController::Reset() {
    FunModeLevel* level = CurrentLevelObject();
    if (spawnedCar && level && level->spawnPoint) {
        auto* body = spawnedCar->GetComponent<Rigidbody>();
        // Kinematic during the move, so that forces do not act on the body while its transform is
        // replaced.
        if (body) body->SetKinematic(true);
        spawnedCar->transform.SetPosition(level->spawnPoint->transform.position());
        spawnedCar->transform.SetRotation(level->spawnPoint->transform.rotation());
        if (body) body->SetKinematic(false);
    }
    if (GameRandom::Get().Range(1, 10) == 1) Ads::ShowInterstitial();
}

void FunModeController::NextLevel() {
    DriftUIManager* ui = gameObject().GetComponent<DriftUIManager>();
    if (IsLastLevel()) {
        Log::Info("There is no fun level after level " + std::to_string(CurrentLevel()) + ".");
        return;
    }
    // One way out per visit: a second tap while the next level loads would skip a level.
    if (ui && ui->Leaving()) return;
    // CurrentLevel follows this key at once: after 4 becomes 5 here, LevelReward would already
    // read level 5's amount.
    SavedKeys::SelectedFunLevel.Set(CurrentLevel() + 1);
    Show(levelCompletedMenu, false);
    if (GameRandom::Get().Range(1, 4) == 1) Ads::ShowInterstitial();
    if (ui) ui->ChangeScene(3);
}

void FunModeController::SkipLevel(int amount) {
    DriftUIManager* ui = gameObject().GetComponent<DriftUIManager>();
    if (IsLastLevel()) {
        Log::Info("There is no fun level after level " + std::to_string(CurrentLevel()) + ".");
        return;
    }
    if (ui && ui->Leaving()) return;
    // A balance equal to the price is enough. The refusals all come before the first write, so a
    // refused skip costs and opens nothing.
    if (SavedKeys::Gold.Get() < amount) {
        Show(notEnoughMoneyPanel, true);
        return;
    }
    const int level = CurrentLevel();
    SavedKeys::FunModeLevel(level + 1).Set(1);
    SavedKeys::SelectedFunLevel.Set(level + 1);
    Wallet::Commit(SavedKeys::Gold.name(), true, amount);
    // Returns the game to normal speed in case the skip is made while time is slowed or stopped.
    Time::SetTimeScale(1);
    if (ui) ui->ChangeScene(3);
}

void FunModeController::x3MoreReward() {
    // The button is spent by its tap; a video that pays nothing makes it usable again.
    Handle<Button> button(x3MoreRewardButton ? x3MoreRewardButton->GetComponent<Button>() : nullptr);
    // The callback carries a Handle rather than a raw pointer, and checks it, because the button
    // may be gone by the time the video ends.
    Ads::ShowRewardedVideo("x3MoreReward_FunMode", [button] {
        if (Button* b = button.Get()) b->Rearm();
    });
}

void FunModeController::x3MoreRewarded() {
    // Paid once per completed level: the button is off from then on, and a late second reward finds it so.
    Button* button = x3MoreRewardButton ? x3MoreRewardButton->GetComponent<Button>() : nullptr;
    if (!parkingCompleted || tripled_) return;
    tripled_ = true;
    // ParkingCompleted has already paid the reward once, so twice as much makes three times in
    // all: 1500 at the parking, then 3000 here.
    Wallet::Commit(SavedKeys::Money.name(), false, 2 * LevelReward());
    if (button) button->interactable = false;
}

}  // namespace lw
