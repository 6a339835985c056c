#include "content/scenes/SplashScene.h"

#include <nlohmann/json.hpp>

#include "content/AdsConfig.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/parking/ShellObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TextLimits.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/services/AnalyticsManager.h"
#include "game/shell/MyAppStart.h"
#include "game/shell/SplashScreen.h"

namespace lw {

std::string LoadAppKey(const std::string& contentDir) {
    const std::string path = contentDir + "/data/ads.json";
    std::string text;
    if (!ReadLimitedFile(path, {kAdsFileLimit, kAdsFileLimit}, text)) {
        Log::Warning("ads.json: cannot read " + path);
        return "";
    }
    std::string error;
    std::string key = ParseAppKey(text, error);
    if (!error.empty()) Log::Warning(error);
    return key;
}

void BuildSplashScene(Scene& scene, const GameOptions& options) {
    MyAppStart::appKey = LoadAppKey(options.contentDir);
    if (!MyAppStart::instance) {
        // The first visit: the objects that live for the whole run (each keeps itself alive).
        EnsurePersistentObjects(scene, options.contentDir);
    } else {
        // The splash loaded again (a language change): fresh copies, as on every load of this scene. The new
        // language manager takes over and chooses again from the saved choice; the keeper's copy removes
        // itself, so one keeper stays alive.
        CreateLanguageManager(scene, options.contentDir);
        scene.CreateObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
        CreateAdKeeper(scene);
    }

    GameObject* canvas = ui::Canvas(scene, "canvas");
    ui::Backdrop(canvas, "backdrop", ui::colors::kBackdrop);
    ui::Label(canvas, "title", "LOTWRIGHT", ui::at::kCenter, {0, 120}, {1400, 200}, 150, ui::colors::kYellow,
              TextAlignment::MiddleCenter, true);
    auto* splash = canvas->AddComponent<SplashScreen>();
    splash->loadingSlider =
        ui::Bar(canvas, "loadingSlider", ui::at::kCenter, {0, -140}, {900, 36}, ui::colors::kGreen);
    splash->loadingText = ui::Label(canvas, "loadingText", "", ui::at::kCenter, {0, -220}, {800, 70}, 46,
                                    ui::colors::kWhite, TextAlignment::MiddleCenter, true);
}

}  // namespace lw
