#pragma once
// One recorded run: where it was played (scene, level, car and the saved values that shape a level), the
// seed and frame step it ran with, the driving input of every physics step, and where the car was at the
// end, so a playback can tell whether it followed the run exactly.
//
// The file is binary, little-endian: "LWREPLAY", the format version, the header fields, the steps as runs
// of identical inputs (the floats kept bit for bit), and a checksum of everything before it. A file of any
// other format version is refused, never read with this layout.
#include <cstdint>
#include <string>
#include <vector>

#include "vehicle/DriveInput.h"

namespace lw {

struct ReplayPose {
    float position[3] = {0, 0, 0};
    float rotation[4] = {0, 0, 0, 1};  // x, y, z, w
    bool operator==(const ReplayPose&) const = default;
};

struct Replay {
    static constexpr uint16_t kFormatVersion = 1;

    std::string gameVersion;
    int scene = 0;        // the scene the run was played in
    int level = 0;        // the parking level (SelectedLevel)
    int funLevel = 0;     // the fun level (SelectedFunLevel)
    int car = 0;          // the car (SelectedCar)
    int maxCrashes = 0;   // the crash limit the level ran with (MaxCrashes)
    int levelReward = 0;  // the parking level's reward ("Level" + n + " cost")
    int funReward = 0;    // the fun level's reward ("FunLevel" + n + "_reward")
    int money = 0;        // the balance at the start (Money)
    uint64_t seed = 0;
    float frameStep = 1.0f / 60.0f;  // seconds per frame the run was played with
    std::vector<DriveInput> steps;   // one per physics step of the player car
    ReplayPose end;                  // the car after the last step
    double seconds = 0;              // game time from the scene's start to the end of the recording

    // The file's bytes.
    std::string Encode() const;
    // Reads `bytes` into `out`. On failure returns false with `error` saying what is wrong in a sentence
    // the player can read ("not a replay file", "made by a newer version of the game", "damaged").
    static bool Decode(const std::string& bytes, Replay& out, std::string& error);

    // Writes the file next to its final place and renames it over, so a kill leaves the old file or the
    // new one, never half of one.
    bool WriteFile(const std::string& path, std::string& error) const;
    static bool ReadFile(const std::string& path, Replay& out, std::string& error);
};

}  // namespace lw
