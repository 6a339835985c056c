#pragma once
// Every key of the saved-data store, in one place: its text as stored, its type and the value a reader gets
// while it is absent. Game and content code reads and writes saved data only through these:
//
//   SavedKeys::Money.Get()                   // "Money", 0 while absent
//   SavedKeys::SelectedLevel.Set(7)
//   SavedKeys::LevelOpen(8).Set(1)           // "Level 8"
//   SavedKeys::LevelCost(8).Get()            // "Level8 cost"
//   SavedKeys::FunModeUnlocked.Has()         // tested for presence only
//
// The texts are the stored ones and must never change: an install's progress is kept under them. Two
// families differ by one space: "Level " + n (the level is open) and "Level" + n + " cost" (its reward).
// Numbers are written in decimal without leading zeros.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsValue.h"

namespace lw {

// How the game reads a key: by its value (absent reads as the default), only whether it exists, or whether
// it exists and then its value (absent means something of its own, e.g. "Music" absent is music on).
enum class SavedKeyRead { Value, Presence, PresenceThenValue };

// One saved key of type T (int, float or std::string). `Name` is std::string_view for the fixed keys and
// std::string for a key of a family, built from a number or an object name.
template <class T, class Name = std::string_view>
class SavedKey {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, std::string>);

  public:
    using Absent = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

    constexpr SavedKey(Name name, Absent absent, SavedKeyRead read = SavedKeyRead::Value)
        : name_(std::move(name)), absent_(absent), read_(read) {}

    constexpr const Name& name() const { return name_; }
    constexpr Absent absent() const { return absent_; }
    constexpr SavedKeyRead read() const { return read_; }
    static constexpr PrefsType type() {
        if constexpr (std::is_same_v<T, int>) return PrefsType::Int;
        if constexpr (std::is_same_v<T, float>) return PrefsType::Float;
        return PrefsType::String;
    }

    // The stored value, or the absent value.
    T Get() const {
        if constexpr (std::is_same_v<T, int>) return Prefs::GetInt(name_, absent_);
        if constexpr (std::is_same_v<T, float>) return Prefs::GetFloat(name_, absent_);
        if constexpr (std::is_same_v<T, std::string>) return Prefs::GetString(name_, absent_);
    }
    // A text key read without a copy (for every-frame reads); valid until the key is next written.
    std::string_view GetView() const requires std::is_same_v<T, std::string> {
        return Prefs::GetStringView(name_, absent_);
    }
    void Set(Absent v) const {
        if constexpr (std::is_same_v<T, int>) Prefs::SetInt(name_, v);
        if constexpr (std::is_same_v<T, float>) Prefs::SetFloat(name_, v);
        if constexpr (std::is_same_v<T, std::string>) Prefs::SetString(name_, v);
    }
    bool Has() const { return Prefs::HasKey(name_); }
    void Delete() const { Prefs::DeleteKey(name_); }

  private:
    Name name_;
    Absent absent_;
    SavedKeyRead read_;
};

using IntKey = SavedKey<int>;
using FloatKey = SavedKey<float>;
using StringKey = SavedKey<std::string>;
using IntFamilyKey = SavedKey<int, std::string>;
using StringFamilyKey = SavedKey<std::string, std::string>;

// A registry row: what a fixed key or a family is.
struct SavedKeyInfo {
    std::string_view
        name;  // the key; for a family its pattern ("Level N", "Level N cost", "CAR_selectedColor")
    PrefsType type;
    SavedKeyRead read;
    std::string_view absent;  // what a reader gets while it is absent, as text
};

namespace SavedKeys {

using R = SavedKeyRead;

// Wallet.
inline constexpr IntKey Money{"Money", 0};
inline constexpr IntKey Gold{"Gold", 0};
// The first main-menu start has written the first-play values.
inline constexpr IntKey FirstPlay{"FirstPlay", 0, R::Presence};
// What the parking scene plays: 1..60 a level, -1 free mode, -2 a test drive.
inline constexpr IntKey SelectedLevel{"SelectedLevel", 0};
inline constexpr IntKey SelectedCar{"SelectedCar", 0};
inline constexpr IntKey TestDriveCar{"TestDriveCar", 0};
// The fun level in play, counted from 1.
inline constexpr IntKey SelectedFunLevel{"SelectedFunLevel", 0};
// In the drift-and-fun scene: 1 a drift run, 0 fun mode.
inline constexpr IntKey DriftModeSelected{"DriftModeSelected", 0};
inline constexpr IntKey FunModeUnlocked{"FunModeUnlocked", 0, R::Presence};
inline constexpr IntKey DriftModeUnlocked{"DriftModeUnlocked", 0, R::Presence};
inline constexpr IntKey FreeModeUnlocked{"FreeModeUnlocked", 0, R::Presence};
inline constexpr IntKey HighScore{"HighScore", 0};
inline constexpr IntKey MaxCrashes{"MaxCrashes", 0};
// Driving controls: 1 steering wheel, 2 touch buttons, 3 tilt; 0 applies none.
inline constexpr IntKey ControlType{"ControlType", 0};
inline constexpr IntKey DriftControlType{"DriftControlType", 0};
// The driving camera's view: 0 chase, 1 overhead, 2 close.
inline constexpr IntKey CameraView{"CameraView", 0};
// The player's driving camera distance and height, and steering sensitivity, as factors (1 as designed).
inline constexpr FloatKey CameraDistance{"CameraDistance", 1.0f};
inline constexpr FloatKey CameraHeight{"CameraHeight", 1.0f};
inline constexpr FloatKey SteeringSensitivity{"SteeringSensitivity", 1.0f};
// Driving guidance, 1 on, 0 off; absent means on: the guide lines on the ground.
inline constexpr IntKey GuideLines{"ShowGuideLines", 1, R::PresenceThenValue};
// ... the parking sensors' arcs and beeps.
inline constexpr IntKey ParkingSensors{"ShowParkingSensors", 1, R::PresenceThenValue};
// ... the ghost car driving the level's best run beside the player.
inline constexpr IntKey ShowGhost{"ShowGhostCar", 1, R::PresenceThenValue};
// Not 0 = the colour-blind palette: the completed parking area shows white with a dark tick instead of green.
inline constexpr IntKey ColorBlindPalette{"ColorBlindPalette", 0};
// The first-run choice of controls: 0 still owed (a new install), 1 made (or the install played before it).
inline constexpr IntKey ControlChoiceMade{"ControlChoiceMade", 0, R::PresenceThenValue};
// The desktop device chosen there: 1 keyboard, 2 gamepad; 0 none chosen.
inline constexpr IntKey DesktopControls{"DesktopControls", 0};
// The top-down map of timed and expert levels, 1 shown, 0 hidden; absent means shown.
inline constexpr IntKey ShowMap{"ShowMap", 1, R::PresenceThenValue};
// 1 = the desktop key hint has been shown at a level start.
inline constexpr IntKey KeyHintShown{"KeyHintShown", 0};
// 5 ultra, 4 high, 3 medium, 2 low.
inline constexpr IntKey GraphicsQuality{"GraphicsQuality", 0};
// 1 = the device's full screen size has been kept in theScreenWidth / theScreenHeight.
inline constexpr IntKey Screen{"screen", 0};
inline constexpr FloatKey TheScreenWidth{"theScreenWidth", 0.0f};
inline constexpr FloatKey TheScreenHeight{"theScreenHeight", 0.0f};
// 1 on, 0 off; absent means on.
inline constexpr IntKey Music{"Music", 1, R::PresenceThenValue};
inline constexpr IntKey Sound{"Sound", 1, R::PresenceThenValue};
// The chosen language code; absent means the device language.
inline constexpr StringKey Language{"Language", "", R::PresenceThenValue};
// 1 = the follow (subscribe) reward has been paid.
inline constexpr IntKey Instagram{"Instagram", 0};
inline constexpr IntKey Youtube{"Youtube", 0};
// Daily rewards: the date of the last claim and the position in the calendar.
inline constexpr StringKey OldDate{"OldDate", ""};
inline constexpr IntKey PlayGameCount{"PlayGameCount", 0};
// Chests: the time of the last opening, as a decimal count of 100-nanosecond ticks.
inline constexpr StringKey LastSilverChestOpen{"LastSilverChestOpen", "", R::PresenceThenValue};
inline constexpr StringKey LastGoldChestOpen{"LastGoldChestOpen", "", R::PresenceThenValue};

// Families.
// "Level " + n: 1 = parking level n is open.
IntFamilyKey LevelOpen(int level);
// "Level" + n + " cost": the money reward of parking level n.
IntFamilyKey LevelCost(int level);
// "LevelStars" + n: the best accuracy stars (1..3) a win of parking level n has earned; absent before.
IntFamilyKey LevelStars(int level);
// "FunModeLevel" + n: 1 = fun level n is open.
IntFamilyKey FunModeLevel(int level);
// "FunLevel" + n + "_reward": the money reward of fun level n.
IntFamilyKey FunLevelReward(int level);
// "CarTested_" + car index: test drives taken with that car.
IntFamilyKey CarTested(int carIndex);
// The car's catalogue name: 1 = the car is owned.
IntFamilyKey CarOwned(std::string_view carName);
// The colour button's name: 1 = the colour is owned (for every car).
IntFamilyKey ColorOwned(std::string_view colorButtonName);
// Car name + "_selectedColor": the name of the colour saved for that car.
StringFamilyKey CarSelectedColor(std::string_view carName);
// The balance a wallet transaction of `type` ("Money" or "Gold", compared exactly) moves; nullptr for any
// other text.
const IntKey* Currency(std::string_view type);

// Every fixed key, in the order above.
std::span<const SavedKeyInfo> Fixed();
// The numbered families and the named ones.
std::span<const SavedKeyInfo> Families();
// The fixed key or numbered family `key` belongs to (nullopt for anything else, car and colour names
// included): "Level 7" is "Level N", "Money" is "Money".
std::optional<SavedKeyInfo> Classify(std::string_view key);

// Not keys: whether the store keeps what the player does, and the answers to its backup offer (the save
// notice's view of the store).
inline const SaveStatus& StoreStatus() {
    return Prefs::Store().Status();
}
inline bool RestoreBackup() {
    return Prefs::Store().RestoreBackup();
}
inline void DeclineBackup() {
    Prefs::Store().DeclineBackup();
}

// Not keys: a scratch save in memory that takes the place of the player's (a watched replay plays on it, so
// nothing it does is kept). It starts as a copy of the player's fixed keys; UsePlayerSave() puts the
// player's save back in use and empties the scratch one. Calls while already in that state do nothing.
void UseScratchSave();
void UsePlayerSave();
bool UsingScratchSave();

}  // namespace SavedKeys

}  // namespace lw
