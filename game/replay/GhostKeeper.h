#pragma once
// Keeps the fastest completed run of every parking level and fun level in the data dir beside the save, one
// ghost file per level ("ghost-parking-7.lwghost", "ghost-fun-3.lwghost"), and reads it back for the ghost
// car. A slower run leaves the kept one alone. A file that cannot be used is ignored with one log line.
#include <string>

#include "game/replay/GhostRun.h"

namespace lw {

class GhostKeeper {
  public:
    // The scenes whose levels keep ghosts.
    static constexpr int kParkingScene = 2;
    static constexpr int kHarbourScene = 3;

    // `folder`: the data dir. The keeper is the live one until it goes.
    explicit GhostKeeper(std::string folder);
    ~GhostKeeper();
    GhostKeeper(const GhostKeeper&) = delete;
    GhostKeeper& operator=(const GhostKeeper&) = delete;

    static GhostKeeper* Live();

    // The name of a level's runs: "parking-7" for parking level 7 in the parking scene, "fun-3" for fun
    // level 3 in the harbour; "" for anything else (free driving, a test drive, another scene).
    static std::string LevelName(int scene, int level);
    // The level in a log line: "parking level 7", "fun level 3".
    static std::string Describe(int scene, int level);
    // The ghost file of that level ("" when the level keeps none).
    std::string PathOf(int scene, int level) const;

    // Keeps `run` when the level has no usable ghost yet or `run` is faster than the kept one; true when
    // written. Logs what it did.
    bool Offer(const GhostRun& run) const;
    // The level's kept run. False when there is none, or (logged once per call) when its file is damaged,
    // foreign or made for another level.
    bool Load(int scene, int level, GhostRun& out) const;

  private:
    std::string folder_;
};

}  // namespace lw
