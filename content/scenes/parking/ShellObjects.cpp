/*
 * Sets up what outlasts a single scene: process-wide services first, then the objects that use
 * them. InstallGameServices has to run before EnsurePersistentObjects, which builds the ad overlay
 * only when an ad network is already installed. The network sits in a function-local static and is
 * handed out as a raw pointer, while the overlay and the save notice hang under the keeper's
 * object and share its lifetime. Both start with their visible parts hidden and their canvas
 * object active, so their components stay able to show them.
 */
#include "content/scenes/parking/ShellObjects.h"

#include <memory>

#include "content/SaveNoticeTable.h"
#include "content/scenes/SplashScene.h"
#include "content/scenes/UiKit.h"
#include "engine/console/ConsoleHooks.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localisation/LanguageManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AnalyticsServices.h"
#include "game/services/InterstitialKeeper.h"
#include "game/services/JsonLinesAnalytics.h"
#include "game/services/LocalAdNetwork.h"
#include "game/services/LocalAdOverlay.h"
#include "game/services/RewardDispatcher.h"
#include "game/shell/GameRandom.h"
#include "game/shell/MyAppStart.h"
#include "game/shell/SaveNotice.h"
#include "game/shell/SavedKeys.h"
#include "vehicle/EngineSound.h"

namespace lw {

namespace {
// Created on first use and kept until the process ends. The reference lets InstallGameServices
// fill the slot, while others get a plain pointer without ownership.
std::unique_ptr<LocalAdNetwork>& Network() {
    static std::unique_ptr<LocalAdNetwork> network;
    return network;
}
}  // namespace

LocalAdNetwork* InstalledAdNetwork() {
    return Network().get();
}

void InstallGameServices(Engine& engine, const GameOptions& options) {
    // Without a data directory the path stays empty instead of becoming "/analytics.jsonl" at the
    // root of the disk.
    std::string path = options.dataDir.empty() ? std::string() : options.dataDir + "/analytics.jsonl";
    auto sink = std::make_shared<JsonLinesAnalytics>(path);
    // The hook is set before the sink is installed, so no event can pass through it unrecorded by
    // the console.
    sink->onEventText = [](std::string_view text) { ConsoleEvents::Record(std::string(text)); };
    // One shared object fills both roles.
    AnalyticsServices::Install(sink, sink);

    // A second call keeps the existing network and only changes its mode and engine. Replacing the
    // object would leave the ad overlay with a dangling pointer.
    if (!Network()) Network() = std::make_unique<LocalAdNetwork>(options.adsMode);
    Network()->SetMode(options.adsMode);
    Network()->Attach(engine);

    // The engine note follows the game's sound setting ("Sound" absent or 1: on).
    EngineSound::audible = [] { return SavedKeys::Sound.Get() != 0; };

    // The game and the tweens get the same seed, so both random sequences can be repeated from one
    // option.
    GameRandom::Seed(options.seed);
    Tweens::SeedRandom(options.seed);
}

// Only loads the tables; choosing a language and publishing the manager as Instance are left to
// the caller.
LanguageManager* CreateLanguageManager(Scene& scene, const std::string& contentDir) {
    auto* manager = scene.CreateObject("LanguageManager")->AddComponent<LanguageManager>();
    manager->languages = LanguageManager::LoadTables(contentDir + "/languages");
    return manager;
}

GameObject* CreateAdKeeper(Scene& scene) {
    GameObject* keeper = scene.CreateObject("MyAppStart");
    keeper->AddComponent<MyAppStart>();
    keeper->AddComponent<InterstitialKeeper>();
    keeper->AddComponent<RewardDispatcher>();
    return keeper;
}

void EnsurePersistentObjects(Scene& scene, const std::string& contentDir) {
    using namespace ui;
    if (!AnalyticsManager::Instance) scene.CreateObject("AnalyticsManager")->AddComponent<AnalyticsManager>();

    if (!LanguageManager::Instance) {
        LanguageManager* manager = CreateLanguageManager(scene, contentDir);
        // The choice needs the tables loaded just above. Set follows it, so the rest of the
        // scene's building finds a manager that has already chosen.
        manager->ChooseStartupLanguage();
        LanguageManager::Instance.Set(manager);
    }

    // This one check also covers the ad overlay and the save notice: while a keeper lives, neither
    // is built again.
    if (!MyAppStart::instance) {
        // A key that is already set wins over the one in the content directory. It is filled in
        // before the keeper exists, so the keeper can read it from its first moment.
        if (MyAppStart::appKey.empty()) MyAppStart::appKey = LoadAppKey(contentDir);
        GameObject* keeper = CreateAdKeeper(scene);

        // The ad overlay lives under the keeper's object so it survives every load with it.
        if (LocalAdNetwork* network = InstalledAdNetwork()) {
            GameObject* canvasObject = keeper->CreateChild("adOverlay");
            canvasObject->AddComponent<RectTransform>();
            // Above the save notice's 900, so an ad covers the notice as well.
            canvasObject->AddComponent<lw::Canvas>()->sortingOrder = 1000;
            auto* overlay = canvasObject->AddComponent<LocalAdOverlay>();
            overlay->network = network;
            GameObject* panel = Cover(canvasObject, "adPanel");
            Backdrop(panel, "adBackground", {0.02f, 0.02f, 0.04f, 0.97f});
            overlay->titleText = Label(panel, "adTitle", "", at::kCenter, {0, 120}, {1400, 120}, 72,
                                       colors::kWhite, TextAlignment::MiddleCenter, true);
            overlay->countdownText = Label(panel, "adCountdownText", "", at::kCenter, {0, -20}, {1400, 90},
                                           48, colors::kYellow, TextAlignment::MiddleCenter, true);
            // No label is asked for here; the "X" is added as a separate child below.
            Button* close =
                MakeButton(panel, "adCloseButton", at::kTopRight, {-90, -90}, {120, 120}, colors::kGrey);
            Label(&close->gameObject(), "x", "X", at::kCenter, {0, 0}, {120, 120}, 60, colors::kWhite,
                  TextAlignment::MiddleCenter, true);
            // The raw capture holds because the button sits under the object that carries the
            // overlay.
            close->onClick.Add([overlay] { overlay->Close(); });
            overlay->closeButton = close;
            overlay->panel = panel;
            // Only the panel is switched off. The overlay component is on its parent, which stays
            // active and can bring the panel back.
            panel->SetActive(false);
        }
        CreateSaveNotice(keeper);
    }
}

SaveNotice* CreateSaveNotice(GameObject* parent) {
    using namespace ui;
    GameObject* canvasObject = parent->CreateChild("saveNotice");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<lw::Canvas>()->sortingOrder = 900;
    auto* notice = canvasObject->AddComponent<SaveNotice>();
    notice->texts = SaveNoticeTable();

    // Along the bottom edge, clear of the wallet figures and the menus' buttons; taps pass through it.
    Image* banner = Panel(canvasObject, "banner", at::kBottom, {0, 72}, {1480, 120}, colors::kRed);
    banner->raycastTarget = false;
    notice->banner = &banner->gameObject();
    notice->bannerText = Label(notice->banner, "saveNoticeText", "", at::kCenter, {0, 0}, {1430, 112}, 30,
                               colors::kWhite, TextAlignment::MiddleCenter, true);
    // The text covers almost the whole banner, so it has to let taps through too, not just the
    // image behind it.
    notice->bannerText->raycastTarget = false;
    notice->banner->SetActive(false);

    GameObject* offer = ShadedCover(canvasObject, "backupOffer", colors::kShade);
    notice->offer = offer;
    GameObject* box = &Panel(offer, "box", at::kCenter, {0, 0}, {1200, 560}, colors::kPanel)->gameObject();
    notice->offerText = Label(box, "backupOfferText", "", at::kTop, {0, -170}, {1120, 260}, 38);
    // The two buttons lie 260 either side of the middle and are 440 wide, covering -480 to -40 and
    // 40 to 480, which leaves a gap of 80 inside the 1200 wide box.
    Button* restore =
        MakeButton(box, "restoreBackupButton", at::kBottom, {-260, 100}, {440, 120}, colors::kGreen, " ", 44);
    restore->oncePerOpening = true;
    // The notice keeps the label, as with the banner and offer texts, so that the wording can be
    // set from its own table.
    notice->restoreText = ButtonText(restore);
    restore->onClick.Add([notice] { notice->RestoreBackup(); });
    Button* keep =
        MakeButton(box, "newGameButton", at::kBottom, {260, 100}, {440, 120}, colors::kGrey, " ", 44);
    keep->oncePerOpening = true;
    notice->keepText = ButtonText(keep);
    keep->onClick.Add([notice] { notice->KeepNewGame(); });
    offer->SetActive(false);
    return notice;
}

}  // namespace lw
