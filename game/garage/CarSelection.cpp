/*
 * Runs the garage by recomputing its view each frame: Update derives buttons, labels, price and
 * bar targets from currentCar, the saved keys and the open menu, so an action such as SelectCar
 * need only write a key. Start restores the saved index, runs the first-play set-up when needed
 * and leaves the cars hidden until a later call shows one. A purchase passes through Answer to
 * Purchase, which pays, marks the car owned and selects it. MenuController's currentMenu text
 * decides whether the garage or the confirmation counts as open.
 */
#include "game/garage/CarSelection.h"

#include <cstdio>

#include "engine/core/Animator.h"
#include "engine/core/Ease.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/garage/CarCustomizer.h"
#include "game/garage/CarInfoGiver.h"
#include "game/localisation/Language.h"
#include "game/localisation/LanguageManager.h"
#include "game/menus/LevelSystem.h"
#include "game/menus/MenuController.h"
#include "game/services/AnalyticsManager.h"
#include "game/shell/SavedKeys.h"

namespace lw {

namespace {

// Fields left unbound are skipped, so callers need no null checks.
void Show(Button* b, bool shown) {
    if (b) b->gameObject().SetActive(shown);
}
void Show(Image* i, bool shown) {
    if (i) i->gameObject().SetActive(shown);
}

}  // namespace

void CarSelection::RebuildCars() {
    // An index into this list follows the order of the children, and SelectedCar saves such an
    // index: reordering the children changes which car a saved choice means, while ownership goes
    // by name.
    cars.clear();
    if (!carsObject) return;
    for (const auto& child : carsObject->children())
        if (child->IsAlive()) cars.push_back(child.get());
}

CarInfoGiver* CarSelection::InfoAt(int index) const {
    if (index < 0 || index >= static_cast<int>(cars.size())) return nullptr;
    return cars[index]->GetComponent<CarInfoGiver>();
}

// Null for a bad index, an object without a CarInfoGiver or one without an entry, so callers need
// a single check.
CarPtr CarSelection::CarAt(int index) const {
    CarInfoGiver* info = InfoAt(index);
    return info ? info->car : nullptr;
}

bool CarSelection::InGarage() const {
    return menuController && menuController->currentMenu == "GarageMenu";
}

bool CarSelection::PaintMenuOpen() const {
    return customizationMenu && customizationMenu->activeInHierarchy();
}

int CarSelection::OwnedFlag() const {
    // With no target car this reads as not owned.
    return targetCar ? SavedKeys::CarOwned(targetCar->name).Get() : 0;
}

// Keys are built on first use and kept: index 3 on an empty list adds entries 0 to 3. The index
// must not be negative, and a later call that grows the list can invalidate a returned reference.
const IntFamilyKey& CarSelection::TestedKey(int index) {
    while (static_cast<int>(testedKeys_.size()) <= index)
        testedKeys_.push_back(SavedKeys::CarTested(static_cast<int>(testedKeys_.size())));
    return testedKeys_[index];
}

void CarSelection::Start() {
    menuController = gameObject().GetComponent<MenuController>();
    levelSystem = gameObject().GetComponent<LevelSystem>();
    RebuildCars();
    ShowCurrentCar();
    if (SavedKeys::SelectedCar.Has()) currentCar = SavedKeys::SelectedCar.Get();
    // A saved index that names no car (the catalogue shrank) falls back to the first car.
    if (currentCar < 0 || currentCar >= static_cast<int>(cars.size())) currentCar = 0;
    if (SavedKeys::FirstPlay.Has()) {
        if (auto* customizer = gameObject().GetComponent<CarCustomizer>()) customizer->ClearPreviousData();
    } else {
        FirstPlay();
    }
    // targetCar comes first because UpdateCarInformation returns early without it, and that call
    // computes the targets the sliders take below.
    targetCar = CarAt(currentCar);
    UpdateCarInformation();
    // The bars start at the shown car's values; they glide only after a change.
    if (acceleration) acceleration->SetValueWithoutNotify(accelerationTarget);
    if (maxSpeed) maxSpeed->SetValueWithoutNotify(maxSpeedTarget);
    if (brakePower) brakePower->SetValueWithoutNotify(brakePowerTarget);
    // Hiding leaves currentCar alone, so the restored choice is kept while no car is visible.
    HideCars();
}

void CarSelection::FirstPlay() {
    // Later starts find this key and take the other branch, so balances and ownership are not
    // reset again.
    SavedKeys::FirstPlay.Set(1);
    SavedKeys::SelectedCar.Set(0);
    SavedKeys::ControlType.Set(1);
    SavedKeys::DriftControlType.Set(2);
    SavedKeys::MaxCrashes.Set(3);
    if (auto* customizer = gameObject().GetComponent<CarCustomizer>()) customizer->SetInitialColors();
    const int levelAmount = levelSystem ? levelSystem->levelAmount : 0;
    // Levels are closed before the first is opened: with levelAmount 3, keys 1 to 3 become 0 and
    // then key 1 becomes 1. Without a level system the loop is skipped and level 1 is still
    // opened.
    for (int n = 1; n <= levelAmount; ++n) SavedKeys::LevelOpen(n).Set(0);
    SavedKeys::LevelOpen(1).Set(1);
    SavedKeys::FunModeLevel(1).Set(1);
    SavedKeys::Money.Set(defaultMoney);
    SavedKeys::Gold.Set(defaultGold);
    for (size_t i = 0; i < cars.size(); ++i)
        if (CarPtr car = CarAt(static_cast<int>(i))) SavedKeys::CarOwned(car->name).Set(0);
    // Has to follow the loop, which writes 0 for the first car too.
    if (CarPtr first = CarAt(0)) SavedKeys::CarOwned(first->name).Set(1);
}

void CarSelection::Update() {
    CheckCarStatus();
    // Resolved again each frame, so a currentCar changed from outside is followed as well.
    targetCar = CarAt(currentCar);
    UpdateCarInformation();
    GlideBars(Time::deltaTime());
    Show(customizeButton, !PaintMenuOpen() && OwnedFlag() == 1);
    // While painting, the car stays the one whose paint the menu stored (another car would be given it).
    const Input& input = engine().input;
    if (!PaintMenuOpen()) {
        if (input.GetKeyDown(Key::Right)) ChangeCar("Right");
        if (input.GetKeyDown(Key::Left)) ChangeCar("Left");
    }
    // Taken after the status check, so CheckCarStatus works with the menu state of the frame
    // before unless Answer has cleared the flag.
    warning = menuController && menuController->currentMenu == "WarningPanel";
}

void CarSelection::UpdateCarInformation() {
    if (!targetCar) return;
    const bool gold = targetCar->carPurchaseType == Car::CarPurchaseType::Gold;
    Show(moneyIcon, !gold);
    Show(goldIcon, gold);
    if (price) {
        FormatGroupedTo(buffer_, sizeof buffer_, targetCar->price);
        price->SetText(buffer_);
    }
    // The targets are fractions: acceleration 75 gives 0.75, and so does a maxSpeed of 270.
    accelerationTarget = targetCar->acceleration / 100.0f;
    maxSpeedTarget = targetCar->maxSpeed / 360.0f;
    brakePowerTarget = targetCar->brakePower / 100.0f;
}

// Each bar heads for its value as a one-second tween with the default ease would, restarted every frame
// from where the bar stands: after a car change the bars glide to the new values.
void CarSelection::GlideBars(float dt) {
    // OutQuad is t * (2 - t), so a 0.1 s frame gives 0.19, and a bar at 0.5 heading for 1.0 moves
    // to 0.595. Each frame closes a share of what is left, so the bar slows as it nears the
    // target; a dt of 0 leaves it still.
    const float step = EvaluateEase(Ease::OutQuad, dt / kBarSeconds);
    auto glide = [step](Slider* bar, float target) {
        if (bar) bar->SetValueWithoutNotify(bar->value + (target - bar->value) * step);
    };
    glide(acceleration, accelerationTarget);
    glide(maxSpeed, maxSpeedTarget);
    glide(brakePower, brakePowerTarget);
}

void CarSelection::CheckCarStatus() {
    const bool paintOpen = PaintMenuOpen();
    const int owned = OwnedFlag();
    // An owned car with the paint menu closed offers Select; one not owned offers purchase and
    // test drive; an open paint menu, or a flag that is neither 0 nor 1, offers none of them.
    // While the warning flag is still set in the garage, these buttons stay as they were.
    if (!warning && InGarage()) {
        if (owned == 1 && !paintOpen) {
            Show(purchaseButton, false);
            Show(testDriveButton, false);
            Show(selectButton, true);
        } else if (owned != 0 || paintOpen) {
            Show(purchaseButton, false);
            Show(testDriveButton, false);
            Show(selectButton, false);
        } else {
            Show(purchaseButton, true);
            Show(testDriveButton, true);
            Show(selectButton, false);
            const int tested = TestedKey(currentCar).Get();
            if (testDrive) {
                std::snprintf(buffer_, sizeof buffer_, "%s (%d/2)",
                              LanguageManager::Current().testDrive.c_str(), tested);
                testDrive->SetText(buffer_);
            }
            // With a tested count of 1 the label ends in (1/2) and the button works; at 2 it stays
            // visible but cannot be pressed.
            if (testDriveButton) testDriveButton->interactable = tested < 2;
        }
    } else if (!InGarage()) {
        Show(purchaseButton, false);
        Show(testDriveButton, false);
        Show(selectButton, false);
        Show(customizeButton, false);
    }
    // Compared with the saved key instead of a member, so label and button follow SelectCar by the
    // next status check.
    const bool isSelected = currentCar == SavedKeys::SelectedCar.Get();
    const Language& lang = LanguageManager::Current();
    if (selectCarText) selectCarText->SetText(isSelected ? lang.selected : lang.select);
    if (selectButton) selectButton->interactable = !isSelected;
}

bool CarSelection::CloseSubPanel() {
    auto* customizer = gameObject().GetComponent<CarCustomizer>();
    // Checked before the paint menu because both can be open, and one back step closes only the
    // pop-up.
    if (customizer && customizer->pop_up && customizer->pop_up->activeInHierarchy()) {
        customizer->pop_up->SetActive(false);
        return true;
    }
    if (PaintMenuOpen()) {
        // Hiding the menu alone would leave an unsaved preview on the car, so the paint is settled
        // first.
        if (customizer) customizer->BackButtonFromCustomize();
        customizationMenu->SetActive(false);
        return true;
    }
    if (!menuController || menuController->currentMenu != "WarningPanel") return false;
    // Answer returns currentMenu to the garage; the trigger and the grey panel below handle only
    // what is seen.
    Answer("No");
    if (menuController->animator) menuController->animator->SetTrigger("warningpanel_close");
    Show(greyPanel, false);
    return true;
}

void CarSelection::ShowCurrentCar() {
    RebuildCars();
    // One car is active when currentCar is in range, and none otherwise.
    for (size_t i = 0; i < cars.size(); ++i) cars[i]->SetActive(static_cast<int>(i) == currentCar);
}

void CarSelection::HideCars() {
    RebuildCars();
    for (GameObject* car : cars) car->SetActive(false);
}

void CarSelection::ShowSelectedCar() {
    // Drops a car that was only browsed: with car 3 shown and 1 saved, the garage returns to 1.
    currentCar = SavedKeys::SelectedCar.Get();
    if (currentCar < 0 || currentCar >= static_cast<int>(cars.size())) currentCar = 0;
    ShowCurrentCar();
    onCarChanged.Invoke();
}

void CarSelection::ChangeCar(std::string_view direction) {
    const int count = static_cast<int>(cars.size());
    if (count > 0 && (direction == "Right" || direction == "Left")) {
        // Browsing wraps round: with 5 cars, Right from 4 gives 0 and Left from 0 gives 4. Another
        // direction text keeps the index but still refreshes and notifies below.
        if (direction == "Right") {
            currentCar = currentCar + 1 >= count ? 0 : currentCar + 1;
        } else {
            currentCar = currentCar - 1 < 0 ? count - 1 : currentCar - 1;
        }
        ShowCurrentCar();
    }
    targetCar = CarAt(currentCar);
    UpdateCarInformation();
    // Runs last so that listeners find the new index and targetCar in place.
    onCarChanged.Invoke();
}

void CarSelection::SelectCar() {
    // Ownership is not checked here: CheckCarStatus shows the select button for owned cars, and
    // Purchase sets the owned key before calling this.
    SavedKeys::SelectedCar.Set(currentCar);
}

void CarSelection::ShowWarningPanel(std::string_view type) {
    CarPtr car = CarAt(currentCar);
    if (type == "CarPurchase") {
        if (warningText) {
            warningText->SetText(LanguageManager::Current().warning1);
            // The size and the button are set again because a refused purchase leaves the text at
            // 27 and the button hidden.
            warningText->fontSize = 33;
        }
        Show(button_Purchase, true);
    }
    if (!car) return;
    if (price_warning) {
        FormatGroupedTo(buffer_, sizeof buffer_, car->price);
        price_warning->SetText(buffer_);
    }
    const bool gold = car->carPurchaseType == Car::CarPurchaseType::Gold;
    Show(gold_Warning, gold);
    Show(money_warning, !gold);
}

void CarSelection::Answer(std::string_view answer) {
    // Cleared at once because Update refreshes the flag only after CheckCarStatus; otherwise the
    // garage buttons would stay unchanged for one more frame.
    warning = false;
    if (answer == "Purchase") {
        Purchase();
    } else if (answer == "No") {
        if (menuController) menuController->currentMenu = "GarageMenu";
    }
}

void CarSelection::Purchase() {
    targetCar = CarAt(currentCar);
    if (!targetCar) return;
    // A car is bought once: a confirmation that arrives after the purchase (a second tap while the panel
    // closes) takes nothing.
    if (SavedKeys::CarOwned(targetCar->name).Get() != 0) {
        Log::Info("Car " + targetCar->name + " is already owned; nothing bought.");
        return;
    }
    const IntKey& currency = targetCar->CurrencyKey();
    const bool gold = targetCar->carPurchaseType == Car::CarPurchaseType::Gold;
    // A balance equal to the price is enough: 3400 buys a car priced 3400, while 3399 goes to the
    // refusal below.
    if (currency.Get() >= targetCar->price) {
        if (menuController) menuController->MoneyTransaction(currency.name(), true, targetCar->price);
        SavedKeys::CarOwned(targetCar->name).Set(1);
        if (menuController && menuController->animator) {
            menuController->animator->SetTrigger("warningpanel_close");
            menuController->animator->SetTrigger("garagemenu_open");
        }
        Show(greyPanel, false);
        if (menuController) menuController->currentMenu = "GarageMenu";
        if (AnalyticsManager* analytics = AnalyticsManager::Instance.Get()) {
            // Spending is reported as a negative amount: a price of 500 is sent as -500.
            analytics->ResourceEvent(currency.name(), -static_cast<float>(targetCar->price), "Cars",
                                     targetCar->name);
            if (gold) analytics->DesignEvent("CarPurchased: " + targetCar->name);
            analytics->SendFirebaseEvent(targetCar->name + (gold ? "_gold" : "_money"));
        }
        // The bought car becomes the selected one without a separate tap on Select.
        SelectCar();
    } else {
        const Language& lang = LanguageManager::Current();
        if (warningText) {
            warningText->SetText(gold ? lang.warningG : lang.warningM);
            warningText->fontSize = 27;
        }
        // With the button hidden the player cannot confirm again; WarningPanel stays the current
        // menu, so CloseSubPanel can still dismiss it.
        Show(button_Purchase, false);
        if (menuController) menuController->currentMenu = "WarningPanel";
    }
}

}  // namespace lw
