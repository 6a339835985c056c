/*
 * Turns taps on colour buttons into paint on the shown car's shared material, and into saved
 * ownership and per-car choices. A button object's name links these: it is the ownership key, the
 * saved value and the way back to its ColorInformation. SelectColor previews and remembers the
 * name, then saving, buying or a video reward acts on it, and BackButtonFromCustomize settles
 * which paint stays. StoreNonSavedMaterials has to run before the first preview of a visit,
 * because ChooseNonSavedColor can only put back what that call recorded.
 */
#include "game/garage/CarCustomizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/garage/CarSelection.h"
#include "game/garage/ColorInformation.h"
#include "game/localisation/LanguageManager.h"
#include "game/menus/MenuController.h"
#include "game/services/AdService.h"
#include "game/services/RewardDispatcher.h"
#include "game/shell/SavedKeys.h"

namespace lw {

namespace {

void Show(Button* b, bool shown) {
    if (b) b->gameObject().SetActive(shown);
}

}  // namespace

// In this three-argument form the flag is keepSpecular and the kind comes from the colour's own
// type; the four-argument form takes the camouflage choice in that third place.
void CarCustomizer::Paint(Material& material, const ColorInformation& colour, bool keepSpecular) {
    Paint(material, colour, colour.colorType == ColorInformation::ColorType::camouflage, keepSpecular);
}

void CarCustomizer::Paint(Material& material, const ColorInformation& colour, bool camouflage,
                          bool keepSpecular) {
    if (camouflage) {
        material.SetColor("_Color", {1, 1, 1, 1});
        // keepSpecular matters for a camouflage only; a plain colour writes its specular whatever
        // the flag says.
        if (!keepSpecular) material.SetColor("_SpecColor", colour.specularColor);
        material.SetFloat("_Glossiness", colour.Smoothness);
        material.SetTexture("_MainTex", colour.camouflageTexture);
    } else {
        material.SetColor("_Color", colour.color);
        material.SetFloat("_Glossiness", colour.Smoothness);
        material.SetColor("_SpecColor", colour.specularColor);
        // Clears the pattern of an earlier camouflage, which would otherwise stay on the material
        // with the plain colour.
        material.SetTexture("_MainTex", "");
    }
}

void CarCustomizer::Awake() {
    if (!Instance) Instance.Set(this);
    // The handler looks the instance up when the reward arrives instead of holding this object, so
    // an empty slot makes the reward do nothing.
    RewardDispatcher::Bind("Camouflage", [] {
        if (CarCustomizer* customizer = Instance.Get()) customizer->UnlockCamouflage();
    });
}

void CarCustomizer::Start() {
    _carSelection = gameObject().GetComponent<CarSelection>();
    RebuildColors();
    // A list that is already filled is kept; an empty one takes the children that carry a Button,
    // and saved colours are later looked up by name in this list.
    if (colorButtons.empty())
        for (GameObject* c : colors)
            if (auto* b = c->GetComponent<Button>()) colorButtons.push_back(b);
    if (SavedKeys::FirstPlay.Has()) RestoreSavedColors();
}

void CarCustomizer::RebuildColors() {
    // Cleared before the parent is checked, so without a parent the list ends up empty instead of
    // keeping old pointers.
    colors.clear();
    if (!colorsParent) return;
    for (const auto& child : colorsParent->children())
        if (child->IsAlive()) colors.push_back(child.get());
}

void CarCustomizer::GrantFreeColors() {
    RebuildColors();
    for (GameObject* button : colors) {
        auto* info = button->GetComponent<ColorInformation>();
        // Ownership is added here and not taken away: a colour priced 0 is set to 1, while one
        // priced 50 keeps whatever its key holds, so earlier purchases survive a restart.
        if (info && info->price == 0) SavedKeys::ColorOwned(button->name).Set(1);
    }
}

// Every car takes the colour saved for it; a name that matches no button, or that is neither a plain
// colour nor a camouflage, leaves the car as it is.
void CarCustomizer::RestoreSavedColors() {
    if (!_carSelection) return;
    // Works on CarSelection's list as it stands at this moment; a car that is not in it is not
    // repainted.
    for (size_t i = 0; i < _carSelection->cars.size(); ++i) {
        CarPtr car = _carSelection->CarAt(static_cast<int>(i));
        if (!car) continue;
        const std::string value = SavedKeys::CarSelectedColor(car->name).Get();
        Log::Info("Selected color for " + car->name + " is " + value);
        if (value.empty()) continue;
        for (Button* button : colorButtons) {
            if (!button || button->gameObject().name != value) continue;
            Log::Info("Fonksiyon butonu: " + button->gameObject().name);
            auto* info = button->gameObject().GetComponent<ColorInformation>();
            if (!info || !car->bodyMaterial) break;
            // The saved name decides the kind here, not colorType, and "Camouflage" is tested
            // first, so a name containing both words is painted as a camouflage.
            if (value.find("Camouflage") != std::string::npos)
                Paint(*car->bodyMaterial, *info, true, false);
            else if (value.find("Color") != std::string::npos)
                Paint(*car->bodyMaterial, *info, false, false);
            break;
        }
    }
}

ColorInformation* CarCustomizer::InfoNamed(std::string_view name) const {
    for (GameObject* c : colors)
        if (c->name == name) return c->GetComponent<ColorInformation>();
    return nullptr;
}

// The pointer is borrowed: the local CarPtr ends with the call and the material lives on through
// the catalogue entry, so fetch it afresh rather than storing it.
Material* CarCustomizer::ShownMaterial() const {
    if (!_carSelection) return nullptr;
    CarPtr car = _carSelection->CarAt(_carSelection->currentCar);
    return car ? car->bodyMaterial.get() : nullptr;
}

std::string CarCustomizer::ShownCarName() const {
    if (!_carSelection) return {};
    CarPtr car = _carSelection->CarAt(_carSelection->currentCar);
    return car ? car->name : std::string();
}

// Records the four properties that Paint can change, so it must run before a preview overwrites
// them. With no shown material the previous record stays.
void CarCustomizer::StoreNonSavedMaterials() {
    Material* m = ShownMaterial();
    if (!m) return;
    _nonSavedMaterialColor = m->GetColor("_Color");
    _nonSavedMaterialSpecularColor = m->GetColor("_SpecColor");
    _nonSavedSmoothness = m->GetFloat("_Glossiness");
    _nonSavedMaterialTexture = m->GetTexture("_MainTex");
}

void CarCustomizer::CheckColorsAvailability() {
    // All three action buttons stay hidden until the next tap, when SelectColor shows the fitting
    // one.
    Show(selectColor, false);
    Show(buyColor, false);
    Show(watchButton, false);
    for (GameObject* c : colors) {
        if (SavedKeys::ColorOwned(c->name).Get() != 1) continue;
        // All children of an owned button are treated as badges and hidden, so anything else
        // placed under it disappears too.
        for (const auto& badge : c->children()) badge->SetActive(false);
        auto* info = c->GetComponent<ColorInformation>();
        if (info && info->colorType == ColorInformation::ColorType::camouflage)
            if (auto* picture = c->GetComponent<Image>()) picture->sprite = info->camouflageSprite;
    }
}

void CarCustomizer::SelectColor() {
    EventSystem* events = EventSystem::current();
    SelectColor(events ? events->currentSelectedGameObject() : nullptr);
}

void CarCustomizer::SelectColor(GameObject* button) {
    if (!button) return;
    ColorInformation* info = button->GetComponent<ColorInformation>();
    if (!info) return;
    const std::string& name = button->name;
    selectedColorName = name;
    Log::Info("Selected color name is: " + name);

    const int owned = SavedKeys::ColorOwned(name).Get();
    Log::Info(name + ": " + std::to_string(owned));
    if (owned == 1) {
        Show(selectColor, true);
        Show(buyColor, false);
        Show(watchButton, false);
    } else {
        // A colour not owned is offered in one way only: watchAD picks the video button and hides
        // the buy button, or the reverse.
        Show(selectColor, false);
        Show(watchButton, info->watchAD);
        Show(buyColor, !info->watchAD);
    }

    // BuyColorButton and WatchADButton read _buttonName, while SelectColorButton saves
    // selectedColorName; a tap sets both to the same colour.
    _buttonName = name;
    const bool camouflage = info->colorType == ColorInformation::ColorType::camouflage;
    Log::Info((camouflage ? "Selected camouflage is: " : "Selected color is: ") + name);
    // Painted whether owned or not, since this is the preview; the car's saved colour does not
    // change until SelectColorButton runs.
    if (Material* m = ShownMaterial()) Paint(*m, *info);
}

void CarCustomizer::SelectColorButton() {
    const std::string car = ShownCarName();
    if (car.empty() || selectedColorName.empty()) return;
    SavedKeys::CarSelectedColor(car).Set(selectedColorName);
    // Tells BackButtonFromCustomize that a colour was saved; without it, leaving would put the
    // recorded paint back.
    _userSelectedColor = true;
}

void CarCustomizer::BuyColorButton(int price) {
    ColorInformation* info = InfoNamed(_buttonName);
    if (!info) return;
    // A second confirm of the same purchase (two taps in one frame) finds the colour owned: it is saved
    // again, never paid again.
    if (SavedKeys::ColorOwned(_buttonName).Get() == 1) {
        if (pop_up) pop_up->SetActive(false);
        SelectColorButton();
        return;
    }
    const int cost = info->price;
    if (price != cost)
        Log::Warning("Paint: the purchase button asked " + std::to_string(price) + " gold for " +
                     _buttonName + ", which costs " + std::to_string(cost));
    // With 40 gold and a cost of 50 the call ends in this branch: the message is shown, and
    // neither the balance nor an ownership key changes. A balance equal to the cost is enough to
    // buy.
    if (SavedKeys::Gold.Get() < cost) {
        if (purchaseProcessObjects) purchaseProcessObjects->SetActive(false);
        if (pop_up_message) pop_up_message->SetText(LanguageManager::Current().notEnoughMoney);
        return;
    }
    if (pop_up) pop_up->SetActive(false);
    if (MenuController* hub = MenuController::Instance.Get())
        hub->MoneyTransaction(SavedKeys::Gold.name(), true, cost);
    Log::Info(_buttonName);
    // The flag is set before the refresh, which reads it to remove the badges; SelectColorButton
    // then saves the new colour for the shown car.
    SavedKeys::ColorOwned(_buttonName).Set(1);
    CheckColorsAvailability();
    SelectColorButton();
}

void CarCustomizer::WatchADButton() {
    // Copied because another colour may be tapped before the reward arrives, and a tap changes
    // _buttonName.
    videoColorName_ = _buttonName;
    Ads::ShowRewardedVideo("Camouflage");
}

// The reward unlocks the colour the video was asked for, and only one that a video may unlock.
void CarCustomizer::UnlockCamouflage() {
    ColorInformation* info = InfoNamed(videoColorName_);
    if (!info || !info->watchAD) return;
    // Both names return to the video's colour, since a later tap may have moved them and
    // SelectColorButton saves selectedColorName.
    _buttonName = videoColorName_;
    selectedColorName = videoColorName_;
    SavedKeys::ColorOwned(_buttonName).Set(1);
    CheckColorsAvailability();
    // The car may be showing another preview by now, so the unlocked colour is painted again
    // before it is saved.
    if (Material* m = ShownMaterial()) Paint(*m, *info);
    SelectColorButton();
}

void CarCustomizer::BackButtonFromCustomize() {
    if (!_userSelectedColor) {
        Log::Info("Color NOT saved, returning the default color");
        ChooseNonSavedColor();
    } else {
        Log::Info("Color saved");
        // Reset so that the next visit starts as unsaved.
        _userSelectedColor = false;
        // A colour previewed after the save must not stay on the car: the saved one goes back on.
        PaintToSavedColor();
    }
    // A reward that arrives after the menu is left no longer applies to this colour.
    videoColorName_.clear();
}

void CarCustomizer::ChooseNonSavedColor() {
    // Writes to the car shown now, so it must still be the car StoreNonSavedMaterials read.
    Material* m = ShownMaterial();
    if (!m) return;
    m->SetColor("_Color", _nonSavedMaterialColor);
    m->SetColor("_SpecColor", _nonSavedMaterialSpecularColor);
    m->SetFloat("_Glossiness", _nonSavedSmoothness);
    m->SetTexture("_MainTex", _nonSavedMaterialTexture);
}

void CarCustomizer::PaintToSavedColor() {
    const std::string car = ShownCarName();
    Material* m = ShownMaterial();
    if (car.empty() || !m) return;
    const std::string saved = SavedKeys::CarSelectedColor(car).Get();
    // The first usable button with the saved name ends the search; without a match the material
    // keeps its current paint.
    for (Button* button : colorButtons) {
        if (!button || saved.empty() || button->gameObject().name != saved) continue;
        auto* info = button->gameObject().GetComponent<ColorInformation>();
        if (!info) continue;
        Log::Info("Saved color is " + saved);
        if (EventSystem* events = EventSystem::current())
            if (GameObject* current = events->currentSelectedGameObject()) _buttonName = current->name;
        Paint(*m, *info, info->colorType == ColorInformation::ColorType::camouflage);
        return;
    }
    Log::Info("Not saved");
}

}  // namespace lw
