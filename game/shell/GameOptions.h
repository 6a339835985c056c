#pragma once
// What the command line hands the game: data and content folders, the device it pretends to be, and the
// behaviour of the simulated services. Filled by the app before the scenes are registered; read-only after.
#include <cstdint>
#include <string>

#include "game/services/AdsMode.h"

namespace lw {

class HttpClient;

struct GameOptions {
    bool headless = false;
    // Folder of the save file (save.db) and of anything else kept beside it (analytics.jsonl).
    std::string dataDir;
    // Designer data: levels, cars, colours, calendar, language tables.
    std::string contentDir;
    // Seed of the game's random numbers (given with --seed, otherwise drawn at start-up).
    uint64_t seed = 0;
    // Real seconds per frame of a headless run.
    float dt = 1.0f / 60.0f;
    // Scene index the game starts in.
    int startScene = 0;
    // Device screen size in pixels.
    int screenWidth = 1920;
    int screenHeight = 1080;
    // Device language by its English name ("English", "Turkish", ...).
    std::string systemLanguage = "English";
    // Number formatting culture ("en-US", "de-DE", ...).
    std::string culture = "en-US";
    // Start with no network: reachability NotReachable and every web request failing with "offline".
    bool offline = false;
    AdsMode adsMode = AdsMode::Simulate;
    // Address of the world-clock service; empty: the game's built-in address.
    std::string clockUrl;
    // The app's web client; the app polls it once per frame (answers arrive at frame step 6).
    HttpClient* http = nullptr;
};

}  // namespace lw
