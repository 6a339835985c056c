#pragma once
// The run-long side of the game that every scene relies on.
#include <string>

#include "game/shell/GameOptions.h"

namespace lw {

class Engine;
class GameObject;
class LanguageManager;
class LocalAdNetwork;
class SaveNotice;
class Scene;

// Installs the process-wide services from the command line: the analytics sinks (analytics.jsonl beside
// the save, the log, the console's event list), the local ad network in the asked mode, and the game's
// random seed. Safe to call again for another engine (tests).
void InstallGameServices(Engine& engine, const GameOptions& options);

// The local ad network installed above (null before).
LocalAdNetwork* InstalledAdNetwork();

// A language manager object ("LanguageManager") with the tables from `contentDir`; it has not chosen yet.
LanguageManager* CreateLanguageManager(Scene& scene, const std::string& contentDir);
// The ad-service keeper's object ("MyAppStart"): the keeper, the interstitial keeper and the reward dispatch.
GameObject* CreateAdKeeper(Scene& scene);

// Creates the objects that live for the whole run, unless live ones exist: the analytics front
// ("AnalyticsManager"), the language manager ("LanguageManager", its tables from `contentDir`, the start-up
// choice made at once so the scene's labels read the right table), the ad-service keeper ("MyAppStart",
// with the interstitial keeper and the reward dispatch), the ad overlay ("adOverlay") and the save notice
// ("saveNotice"). The first scene
// loaded calls it while it is built; the objects move to the persistent scene when they are created.
void EnsurePersistentObjects(Scene& scene, const std::string& contentDir);

// The save notice ("saveNotice": a banner and the backup offer), on its own canvas under `parent`.
SaveNotice* CreateSaveNotice(GameObject* parent);

}  // namespace lw
