/*
 * Keeps one best run per level as a file. Offer writes a run only if it beats the readable one on
 * disk, Load gives it back after checking that it belongs to the level asked for, and both take
 * the path from PathOf.
 */
#include "game/replay/GhostKeeper.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace lw {

namespace {

// The function-local static exists from its first use, so a keeper built during static
// initialisation still finds the slot ready.
GhostKeeper*& LiveSlot() {
    static GhostKeeper* keeper = nullptr;
    return keeper;
}

std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", s);
    return text;
}

}  // namespace

GhostKeeper::GhostKeeper(std::string folder) : folder_(std::move(folder)) {
    LiveSlot() = this;
}

GhostKeeper::~GhostKeeper() {
    // The newest keeper takes the slot, so an older one that goes later must not clear it.
    if (LiveSlot() == this) LiveSlot() = nullptr;
}

GhostKeeper* GhostKeeper::Live() {
    return LiveSlot();
}

std::string GhostKeeper::LevelName(int scene, int level) {
    // An empty name means the level keeps no ghost; PathOf passes it on, and Offer and Load then
    // refuse.
    if (level < 1) return "";
    if (scene == kParkingScene) return "parking-" + std::to_string(level);
    if (scene == kHarbourScene) return "fun-" + std::to_string(level);
    return "";
}

std::string GhostKeeper::Describe(int scene, int level) {
    return std::string(scene == kParkingScene ? "parking level " : "fun level ") + std::to_string(level);
}

std::string GhostKeeper::PathOf(int scene, int level) const {
    std::string name = LevelName(scene, level);
    if (name.empty()) return "";
    // With folder "saves", level 3 of the parking scene gives "saves/ghost-parking-3.lwghost"; an
    // empty folder gives a relative path.
    return (folder_.empty() ? std::string() : folder_ + "/") + "ghost-" + name + ".lwghost";
}

bool GhostKeeper::Offer(const GhostRun& run) const {
    std::string path = PathOf(run.scene, run.level);
    if (path.empty() || run.poses.empty()) return false;
    GhostRun kept;
    std::string error;
    std::error_code ec;
    // A tie keeps the old run. A file that cannot be read, or that names another scene or level,
    // fails this test and is overwritten below.
    if (std::filesystem::exists(path, ec) && GhostRun::ReadFile(path, kept, error) &&
        kept.scene == run.scene && kept.level == run.level && kept.seconds <= run.seconds) {
        Log::Info("Ghost: the best run of " + Describe(run.scene, run.level) + " (" + Seconds(kept.seconds) +
                  ") stays; this one took " + Seconds(run.seconds));
        return false;
    }
    if (!run.WriteFile(path, error)) {
        Log::Warning("Ghost not kept: " + error);
        return false;
    }
    Log::Info("Ghost kept: the best run of " + Describe(run.scene, run.level) + " in " +
              Seconds(run.seconds));
    return true;
}

bool GhostKeeper::Load(int scene, int level, GhostRun& out) const {
    std::string path = PathOf(scene, level);
    std::error_code ec;
    // A level without a kept run is normal and returns without a warning; the error_code form
    // keeps a file system error from throwing.
    if (path.empty() || !std::filesystem::exists(path, ec)) return false;
    GhostRun run;
    std::string error;
    if (!GhostRun::ReadFile(path, run, error)) {
        Log::Warning("Ghost ignored: " + path + ": " + error);
        return false;
    }
    if (run.scene != scene || run.level != level) {
        Log::Warning("Ghost ignored: " + path + ": made for another level");
        return false;
    }
    // The caller's run is replaced only after all checks, so a failed load leaves it untouched.
    out = std::move(run);
    return true;
}

}  // namespace lw
