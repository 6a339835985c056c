#pragma once

// Parking-level layouts as plain data, read from the hand-editable .lvl files under content/levels/.
// The grammar is written down in content/levels/README.md. Units are metres and degrees; y is up and a
// yaw of 0 faces +z; a positive yaw turns +z toward +x (forward = (sin yaw, cos yaw) in x/z).

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/parking/ParkingLevels.h"

namespace lw {

// Tags the level objects carry. A collision with an object whose tag contains "CityObject" is no crash;
// an empty tag is an ordinary obstacle.
inline constexpr std::string_view kKerbTag = "CityObjectKerb";
inline constexpr std::string_view kLineTag = "CityObjectLine";
inline constexpr std::string_view kPropTag = "CityObjectProp";
inline constexpr std::string_view kGateTag = "CityObjectGate";
inline constexpr std::string_view kObstacleTag = "";

inline constexpr int kLevelCount = kParkingLevelCount;
// Fun-mode puzzles of the "waterfront" scene, under content/levels/fun/.
inline constexpr int kFunLevelCount = 42;

// What a level file may hold: beyond these the file is refused (the shipped levels stay far below).
inline constexpr std::size_t kMaxLevelFileBytes = 64 * 1024;
inline constexpr std::size_t kMaxLevelLineLength = 200;
inline constexpr std::size_t kMaxLevelObjects = 1000;
inline constexpr std::size_t kMaxLevelAreas = 16;

enum class LevelObjectKind { Wall, ParkedCar, Cone, Kerb, Line, Prop, Gate };

// Fixed measures of the objects whose size the file does not give.
inline constexpr float kParkedCarLength = 4.4f;
inline constexpr float kParkedCarWidth = 1.8f;
inline constexpr float kParkedCarHeight = 1.45f;
inline constexpr float kConeSize = 0.4f;
inline constexpr float kConeHeight = 0.7f;
inline constexpr float kDefaultWallHeight = 1.2f;
inline constexpr float kDefaultKerbHeight = 0.15f;
inline constexpr float kDefaultLineWidth = 0.12f;
inline constexpr float kGatePostSize = 0.3f;
inline constexpr float kGateHeight = 1.1f;

struct LevelPose {
    float x = 0.0f;
    float z = 0.0f;
    float yaw = 0.0f;  // degrees
};

// A parking area: `length` runs along the heading of a car parked in it, `width` across.
struct LevelArea {
    float x = 0.0f;
    float z = 0.0f;
    float yaw = 0.0f;
    float length = 0.0f;
    float width = 0.0f;
    int line = 0;  // source line, for messages
};

// One placed object. The box is centred on (x, z), `length` along its local z, `width` along its local x,
// `height` up from the ground. For a gate the box is the opening (the door panel); two posts of
// kGatePostSize stand just outside its ends (see GatePosts).
struct LevelObject {
    LevelObjectKind kind = LevelObjectKind::Wall;
    float x = 0.0f;
    float z = 0.0f;
    float yaw = 0.0f;
    float length = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    std::string style;                          // parked car: colour word; prop: its kind
    std::array<float, 3> color{0.f, 0.f, 0.f};  // parked car body colour, 0..1
    std::string tag;
    int line = 0;
};

struct LevelData {
    std::string fileName;
    int time = 0;  // seconds; 0 when the file has no `time`
    bool hasTime = false;
    LevelPose spawn;  // where the car starts: the centre of its footprint and its heading
    bool hasSpawn = false;
    float groundSizeX = 0.0f;
    float groundSizeZ = 0.0f;
    std::vector<LevelArea> areas;  // in parking order
    std::vector<LevelObject> objects;
};

// Parses one level. Problems are appended to `errors` as "file:line: message" (or "file: message" for the
// whole file); the returned data holds whatever could be read. A file over the size or line-length limit
// is refused whole (nothing read); objects and areas past their limits are refused from the line that
// goes over.
LevelData ParseLevel(std::string_view text, std::string_view fileName, std::vector<std::string>& errors);

// Reads and parses one file; a file that cannot be read is an error.
LevelData LoadLevelFile(const std::string& path, std::vector<std::string>& errors);

// Reads level01.lvl .. level60.lvl from `dir`. The result always has kLevelCount entries, entry i being
// level i + 1 (empty when its file is missing). Also reports a `time` missing on a timed level (21..40)
// or present on an untimed one.
std::vector<LevelData> LoadAllLevels(const std::string& dir, std::vector<std::string>& errors);

// Reads fun01.lvl .. fun42.lvl from `dir` (the fun folder). The result always has kFunLevelCount entries,
// entry i being fun level i + 1. A fun level has exactly one area and no `time`.
std::vector<LevelData> LoadFunLevels(const std::string& dir, std::vector<std::string>& errors);

// The file name of fun level n: "fun07.lvl".
std::string FunLevelFileName(int funLevelNumber);

// The file name of level n: "level07.lvl".
std::string LevelFileName(int levelNumber);

// Levels 21..40 run against the clock.
bool IsTimedLevel(int levelNumber);

// True for objects the car may touch without it counting as a crash.
bool IsCityObjectTag(std::string_view tag);

// The two solid posts of a gate, as wall-like boxes.
std::array<LevelObject, 2> GatePosts(const LevelObject& gate);

}  // namespace lw
