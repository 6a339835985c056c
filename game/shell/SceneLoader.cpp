/*
 * Starts a background scene load and a routine on the owner that copies its progress to the
 * displays once per frame until it is done. The displays are optional, and a missing one is
 * skipped.
 */
#include "game/shell/SceneLoader.h"

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/localisation/LanguageManager.h"

namespace lw {

namespace {
// Shares ownership of the load, which therefore outlives ChangeScene(). The loader is a plain
// pointer and must exist for as long as the routine runs.
Routine LoadRoutine(SceneLoader* loader, std::shared_ptr<AsyncOperation> load) {
    while (!load->isDone) {
        loader->ShowProgress(load->progress);
        co_await NextFrame{};
    }
}
}  // namespace

float SceneLoader::BarValue(float progress) {
    // A progress of 0.45 gives 0.5, shown as %50; from 0.9 on the bar is full.
    return Clamp01(progress / 0.9f);
}

std::string SceneLoader::ProgressText(std::string_view loading, float barValue) {
    std::string s(loading);
    s += ".. %";
    s += std::to_string(RoundHalfToEven(static_cast<double>(barValue) * 100.0));
    return s;
}

void SceneLoader::ShowProgress(float progress) {
    float p = BarValue(progress);
    if (loadingSlider) loadingSlider->SetValue(p);
    if (carLoadingIcon) carLoadingIcon->SetFillAmount(p);
    if (loadingText) loadingText->SetText(ProgressText(LanguageManager::Current().loading, p));
}

void SceneLoader::ChangeScene(Component& owner, int sceneIndex) {
    if (loading_) {
        Log::Info("Scene " + std::to_string(sceneIndex) + " not loaded: the scene is already being left.");
        return;
    }
    // Never cleared again, so one loader serves a single scene change.
    loading_ = true;
    if (loadingScreen) loadingScreen->SetActive(true);
    std::shared_ptr<AsyncOperation> load = owner.engine().LoadSceneAsync(sceneIndex);
    owner.StartRoutine(LoadRoutine(this, std::move(load)));
}

}  // namespace lw
