#pragma once
// The best completed run of one level, kept so a ghost car can drive it again beside the player: where it
// was played (scene and level), the car, the physics step it ran with, how long it took to win, and the
// car's pose at the start of every physics step of the player car from the scene's first one.
//
// The file is binary, little-endian: "LWGHOST" and a zero byte, the format version, the header fields, the
// poses (floats bit for bit) and a checksum of everything before it. A file of any other format version is
// refused, never read with this layout.
#include <cstdint>
#include <string>
#include <vector>

#include "game/replay/Replay.h"

namespace lw {

struct GhostRun {
    static constexpr uint16_t kFormatVersion = 1;

    int scene = 0;  // the scene the run was played in
    int level = 0;  // the parking level in the parking scene, the fun level in the harbour
    int car = 0;    // the car (SelectedCar)
    float frameStep = 1.0f / 60.0f;
    double seconds = 0;  // game time from the first physics step to the win
    std::vector<ReplayPose> poses;

    std::string Encode() const;
    // Reads `bytes` into `out`. On failure returns false with `error` saying what is wrong ("not a ghost
    // file", "made by a newer version of the game", "damaged").
    static bool Decode(const std::string& bytes, GhostRun& out, std::string& error);

    // Written next to its place and renamed over it, so a kill leaves the old ghost or the new one.
    bool WriteFile(const std::string& path, std::string& error) const;
    static bool ReadFile(const std::string& path, GhostRun& out, std::string& error);
};

}  // namespace lw
