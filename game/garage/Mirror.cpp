/*
 * Picks the driven car's mirror view once, from the scene name and the saved keys, hides it, and
 * then flips it on each click. In a scene with another name, mirrorcamera stays as it was set.
 */
#include "game/garage/Mirror.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/shell/SavedKeys.h"

namespace lw {

namespace {

// An index outside the list gives null, and Start and Click then do nothing.
GameObject* At(const std::vector<GameObject*>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

void Mirror::Start() {
    const std::string& scene = engine().scene().name();
    if (scene == "waterfront") {
        const int car = SavedKeys::SelectedCar.Get();
        mirrorcamera = At(SavedKeys::DriftModeSelected.Get() == 1 ? cameras : cameras1, car);
    } else if (scene == "WebDemoScene 5") {
        const bool testDrive = SavedKeys::SelectedLevel.Get() == -2;
        mirrorcamera = At(cameras, (testDrive ? SavedKeys::TestDriveCar : SavedKeys::SelectedCar).Get());
    }
    if (mirrorcamera) mirrorcamera->SetActive(false);
}

void Mirror::Click() {
    if (mirrorcamera) mirrorcamera->SetActive(!mirrorcamera->activeSelf());
}

}  // namespace lw
