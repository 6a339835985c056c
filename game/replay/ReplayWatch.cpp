/*
 * Carries one watch from request to end: Request parks the replay in pending_, BeforeSceneBuild
 * turns it into player_ or drops it, and OnFrame plays it out and loads the menu, whose build
 * comes back to BeforeSceneBuild and ends the watch. Begin and End are a pair: what Begin switches
 * (save, analytics, driving tap), End switches back. pending_ and player_ are not set together,
 * since Request refuses while either is.
 */
#include "game/replay/ReplayWatch.h"

#include "engine/core/Log.h"
#include "game/replay/ReplayPlayer.h"
#include "game/services/AnalyticsManager.h"
#include "game/shell/SavedKeys.h"
#include "vehicle/DriveInputTap.h"

namespace lw {

namespace {

ReplayWatch*& LiveSlot() {
    static ReplayWatch* watch = nullptr;
    return watch;
}

}  // namespace

ReplayWatch::ReplayWatch() {
    LiveSlot() = this;
}

ReplayWatch::~ReplayWatch() {
    Stop();
    // Another ReplayWatch built later may hold the slot by now; its entry must stay.
    if (LiveSlot() == this) LiveSlot() = nullptr;
}

ReplayWatch* ReplayWatch::Live() {
    return LiveSlot();
}

bool ReplayWatch::Watching() {
    return LiveSlot() && LiveSlot()->watching();
}

bool ReplayWatch::Request(Replay replay, const std::string& what) {
    if (pending_ || player_) {
        Log::Info("A replay is already being watched; the tap does nothing.");
        return false;
    }
    if (replay.steps.empty()) {
        Log::Info("Replay watch: " + what + " has no driving to show.");
        return false;
    }
    pending_ = std::make_unique<Replay>(std::move(replay));
    what_ = what;
    return true;
}

void ReplayWatch::BeforeSceneBuild(Engine& engine, int index) {
    if (player_) End();
    if (!pending_) return;
    // A request is good for the next scene build alone; kept after a mismatch, it would start a
    // watch at some later, unrelated visit to that scene.
    if (index != pending_->scene) {
        Log::Warning("Replay watch not started: scene " + std::to_string(index) + " was loaded instead of " +
                     std::to_string(pending_->scene));
        pending_.reset();
        return;
    }
    Begin(engine);
}

void ReplayWatch::Begin(Engine& engine) {
    // The player's choices (controls, camera, language, sound, guidance) carry over into the watch's save.
    SavedKeys::UseScratchSave();
    AnalyticsManager::SetQuiet(true);
    // The level as it was played, with the player's own balance on screen.
    const int money = SavedKeys::Money.Get();
    ReplayPlayer::SeedSave(*pending_);
    // Written after SeedSave, so the balance read above wins over whatever the seeding stored.
    SavedKeys::Money.Set(money);
    previousTap_ = DriveInputTap::Current();
    player_ = std::make_unique<ReplayPlayer>(std::move(*pending_), false);  // takes the driving input
    pending_.reset();
    sceneLoad_ = engine.sceneLoadCount();
    endAt_ = -1;
    leaving_ = false;
    Log::Info("Replay watch: " + what_ + " (nothing is paid or saved while it plays)");
}

void ReplayWatch::End() {
    if (!player_) return;
    player_.reset();
    // The player must be gone before this test. A tap found here was installed by someone else and
    // is left in place.
    if (!DriveInputTap::Current()) DriveInputTap::Install(previousTap_);
    previousTap_ = nullptr;
    SavedKeys::UsePlayerSave();
    AnalyticsManager::SetQuiet(false);
    Log::Info("Replay watch ended; the player's saved data is in use again.");
}

void ReplayWatch::Stop() {
    pending_.reset();
    End();
}

void ReplayWatch::OnFrame(Engine& engine) {
    // Once another load is counted, the player gets no more steps in a scene it was not made for.
    if (!player_ || engine.sceneLoadCount() != sceneLoad_) return;
    player_->OnFrame(engine);
    if (!player_->finished() || leaving_) return;
    // Set once, on the first finished frame: finishing at 40.0 s loads the menu at 42.0 s,
    // whatever the time scale. leaving_ then keeps later frames from loading it again.
    if (endAt_ < 0) endAt_ = engine.time.unscaledTime + kEndHoldSeconds;
    if (engine.time.unscaledTime < endAt_) return;
    leaving_ = true;
    engine.LoadScene(kMenuScene);
}

}  // namespace lw
