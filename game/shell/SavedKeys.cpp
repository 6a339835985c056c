/*
 * Builds the stored key texts, describes them in constant tables and swaps the store behind Prefs
 * for one in memory and back. The key functions, the tables and Classify() rely on the same
 * prefixes and suffixes, so a change to one has to be made in the others. The swap keeps its state
 * in one Scratch object: its player pointer is set exactly while the scratch store is in use.
 */
#include "game/shell/SavedKeys.h"

#include <array>

namespace lw::SavedKeys {

namespace {

// Name, type and way of reading come from the key itself, but the absent text is written by hand:
// a changed default in the key has to be changed in its row as well.
template <class K>
constexpr SavedKeyInfo Info(const K& key, std::string_view absent) {
    return {key.name(), K::type(), key.read(), absent};
}

// These rows also decide what UseScratchSave() copies and which exact names Classify() knows, so a
// fixed key left out is missing from both.
constexpr std::array kFixed = {
    Info(Money, "0"),
    Info(Gold, "0"),
    Info(FirstPlay, "presence"),
    Info(SelectedLevel, "0"),
    Info(SelectedCar, "0"),
    Info(TestDriveCar, "0"),
    Info(SelectedFunLevel, "0"),
    Info(DriftModeSelected, "0"),
    Info(FunModeUnlocked, "presence"),
    Info(DriftModeUnlocked, "presence"),
    Info(FreeModeUnlocked, "presence"),
    Info(HighScore, "0"),
    Info(MaxCrashes, "0"),
    Info(ControlType, "0"),
    Info(DriftControlType, "0"),
    Info(CameraView, "0 (chase)"),
    Info(CameraDistance, "1"),
    Info(CameraHeight, "1"),
    Info(SteeringSensitivity, "1"),
    Info(GuideLines, "on (1)"),
    Info(ParkingSensors, "on (1)"),
    Info(ShowGhost, "on (1)"),
    Info(ColorBlindPalette, "0 (usual colours)"),
    Info(ControlChoiceMade, "set at the first menu start"),
    Info(DesktopControls, "0 (none chosen)"),
    Info(ShowMap, "on (1)"),
    Info(KeyHintShown, "0"),
    Info(GraphicsQuality, "0"),
    Info(Screen, "0"),
    Info(TheScreenWidth, "0"),
    Info(TheScreenHeight, "0"),
    Info(Music, "on (1)"),
    Info(Sound, "on (1)"),
    Info(Language, "the device language"),
    Info(Instagram, "0"),
    Info(Youtube, "0"),
    Info(OldDate, "\"\""),
    Info(PlayGameCount, "0"),
    Info(LastSilverChestOpen, "never opened"),
    Info(LastGoldChestOpen, "never opened"),
};

// A numbered family: prefix, the number, suffix.
struct Numbered {
    std::string_view prefix;
    std::string_view suffix;
    SavedKeyInfo info;
};
// "Level " and "Level" do not clash: in "Level8 cost" the first prefix fails on its space, and in
// "Level 8" the second row's suffix fails.
constexpr Numbered kNumbered[] = {
    {"Level ", "", {"Level N", PrefsType::Int, SavedKeyRead::Value, "0"}},
    {"Level", " cost", {"Level N cost", PrefsType::Int, SavedKeyRead::Value, "0"}},
    {"FunModeLevel", "", {"FunModeLevelN", PrefsType::Int, SavedKeyRead::Value, "0"}},
    {"FunLevel", "_reward", {"FunLevelN_reward", PrefsType::Int, SavedKeyRead::Value, "0"}},
    {"CarTested_", "", {"CarTested_N", PrefsType::Int, SavedKeyRead::Value, "0"}},
    {"LevelStars", "", {"LevelStarsN", PrefsType::Int, SavedKeyRead::Value, "0"}},
};

// Numbered rows are taken over by index, so a new one in kNumbered has to be added here too. The
// last three have no number to match, and Classify() does not find them.
constexpr std::array kFamilies = {
    kNumbered[0].info,
    kNumbered[1].info,
    kNumbered[2].info,
    kNumbered[3].info,
    kNumbered[4].info,
    kNumbered[5].info,
    SavedKeyInfo{"CAR", PrefsType::Int, SavedKeyRead::Value, "0"},
    SavedKeyInfo{"COLOR", PrefsType::Int, SavedKeyRead::Value, "0"},
    SavedKeyInfo{"CAR_selectedColor", PrefsType::String, SavedKeyRead::Value, "\"\""},
};

std::string Join(std::string_view prefix, int n, std::string_view suffix) {
    std::string key(prefix);
    key += std::to_string(n);
    key += suffix;
    return key;
}

// Decimal without leading zeros (a lone "0" is allowed), with an optional minus sign.
bool IsNumber(std::string_view s) {
    // "0", "12" and "-1" pass; "", "-" and "007" do not. Only the characters are checked, so a
    // number too large for an int passes too.
    if (!s.empty() && s[0] == '-') s.remove_prefix(1);
    if (s.empty() || (s[0] == '0' && s.size() > 1)) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

IntFamilyKey LevelOpen(int level) {
    return {Join("Level ", level, ""), 0};
}
IntFamilyKey LevelCost(int level) {
    return {Join("Level", level, " cost"), 0};
}
IntFamilyKey LevelStars(int level) {
    return {Join("LevelStars", level, ""), 0};
}
IntFamilyKey FunModeLevel(int level) {
    return {Join("FunModeLevel", level, ""), 0};
}
IntFamilyKey FunLevelReward(int level) {
    return {Join("FunLevel", level, "_reward"), 0};
}
IntFamilyKey CarTested(int carIndex) {
    return {Join("CarTested_", carIndex, ""), 0};
}
// The name is the whole key, with nothing added: a renamed car reads as not owned, and a name
// equal to another key would share its value.
IntFamilyKey CarOwned(std::string_view carName) {
    return {std::string(carName), 0};
}
IntFamilyKey ColorOwned(std::string_view colorButtonName) {
    return {std::string(colorButtonName), 0};
}
StringFamilyKey CarSelectedColor(std::string_view carName) {
    return {std::string(carName) + "_selectedColor", ""};
}

// The pointer refers to a constant that lives for the whole run, so callers may keep it.
const IntKey* Currency(std::string_view type) {
    if (type == Money.name()) return &Money;
    if (type == Gold.name()) return &Gold;
    return nullptr;
}

std::span<const SavedKeyInfo> Fixed() {
    return kFixed;
}

std::span<const SavedKeyInfo> Families() {
    return kFamilies;
}

namespace {
struct Scratch {
    PrefsStore store;
    PrefsStore* player = nullptr;  // the store in use before the scratch one
};
// Created on first use and kept for the run, so the pointer handed to Prefs stays valid.
Scratch& TheScratch() {
    static Scratch scratch;
    return scratch;
}
}  // namespace

void UseScratchSave() {
    Scratch& s = TheScratch();
    // Without this, a second call would remember the scratch store as the player's and lose the
    // way back.
    if (s.player) return;
    PrefsStore& player = Prefs::Store();
    s.store.OpenInMemory();
    for (const SavedKeyInfo& key : kFixed) {
        // An absent key stays absent in the copy, so presence tests such as FunModeUnlocked.Has()
        // give the same answer on both stores.
        if (!player.HasKey(key.name)) continue;
        // Goes by the type actually stored, not the one the key declares.
        switch (player.TypeOf(key.name)) {
            case PrefsType::Int:
                s.store.SetInt(key.name, player.GetInt(key.name));
                break;
            case PrefsType::Float:
                s.store.SetFloat(key.name, player.GetFloat(key.name));
                break;
            case PrefsType::String:
                s.store.SetString(key.name, player.GetStringView(key.name));
                break;
            case PrefsType::None:
                break;
        }
    }
    s.player = &player;
    // Switched last, once the copy is complete. Family keys are not copied, so LevelOpen(8) reads
    // 0 here until it is set.
    Prefs::Use(&s.store);
}

void UsePlayerSave() {
    Scratch& s = TheScratch();
    if (!s.player) return;
    // Prefs leaves the scratch store before it is closed, so no read or write reaches a closed
    // store.
    Prefs::Use(s.player);
    s.player = nullptr;
    s.store.Close();
}

bool UsingScratchSave() {
    return TheScratch().player != nullptr;
}

std::optional<SavedKeyInfo> Classify(std::string_view key) {
    for (const SavedKeyInfo& info : kFixed)
        if (info.name == key) return info;
    for (const Numbered& f : kNumbered) {
        // Leaves at least one character for the number and keeps the lengths below from going
        // under zero: "Level cost" has 10 characters, 5 + 5, and is skipped.
        if (key.size() <= f.prefix.size() + f.suffix.size()) continue;
        if (key.substr(0, f.prefix.size()) != f.prefix) continue;
        if (key.substr(key.size() - f.suffix.size()) != f.suffix) continue;
        // "Level 8 cost" belongs to no family: the first row leaves "8 cost" as its number and the
        // second leaves " 8".
        if (IsNumber(key.substr(f.prefix.size(), key.size() - f.prefix.size() - f.suffix.size())))
            return f.info;
    }
    return std::nullopt;
}

}  // namespace lw::SavedKeys
