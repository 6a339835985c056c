// The saved-key registry: the stored texts, types and absent values, the families, and a scan of the game's
// sources for saved data reached around the registry.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "game/shell/SavedKeys.h"

using namespace lw;

namespace {

// Compares the registry's key texts, types and absent values with tables written out by hand, then
// reads the game's own sources for code that goes round it. The fixture puts an in-memory store
// behind Prefs, so a value set through a key object can be read back from the store by its raw
// text. For the scan, GameSourceLines gathers the lines, and Offences strips their comments with
// Code, matches them against patterns and passes string literals to IsKeyLiteral, which asks the
// registry's Classify. One test tries Offences on made-up lines, another on the real sources.
struct SavedKeysTest : ::testing::Test {
    PrefsStore store;
    SavedKeysTest() {
        store.OpenInMemory();
        Prefs::Use(&store);
    }
    ~SavedKeysTest() override { Prefs::Use(nullptr); }
};

TEST(SavedKeys, FixedKeysKeepTheirStoredTextsAndTypes) {
    // An install's progress lives under these texts: changing one loses it.
    const std::pair<const char*, PrefsType> expected[] = {
        {"Money", PrefsType::Int},
        {"Gold", PrefsType::Int},
        {"FirstPlay", PrefsType::Int},
        {"SelectedLevel", PrefsType::Int},
        {"SelectedCar", PrefsType::Int},
        {"TestDriveCar", PrefsType::Int},
        {"SelectedFunLevel", PrefsType::Int},
        {"DriftModeSelected", PrefsType::Int},
        {"FunModeUnlocked", PrefsType::Int},
        {"DriftModeUnlocked", PrefsType::Int},
        {"FreeModeUnlocked", PrefsType::Int},
        {"HighScore", PrefsType::Int},
        {"MaxCrashes", PrefsType::Int},
        {"ControlType", PrefsType::Int},
        {"DriftControlType", PrefsType::Int},
        {"CameraView", PrefsType::Int},
        {"CameraDistance", PrefsType::Float},
        {"CameraHeight", PrefsType::Float},
        {"SteeringSensitivity", PrefsType::Float},
        {"ShowGuideLines", PrefsType::Int},
        {"ShowParkingSensors", PrefsType::Int},
        {"ShowGhostCar", PrefsType::Int},
        {"ColorBlindPalette", PrefsType::Int},
        {"ControlChoiceMade", PrefsType::Int},
        {"DesktopControls", PrefsType::Int},
        {"ShowMap", PrefsType::Int},
        {"KeyHintShown", PrefsType::Int},
        {"GraphicsQuality", PrefsType::Int},
        {"screen", PrefsType::Int},
        {"theScreenWidth", PrefsType::Float},
        {"theScreenHeight", PrefsType::Float},
        {"Music", PrefsType::Int},
        {"Sound", PrefsType::Int},
        {"Language", PrefsType::String},
        {"Instagram", PrefsType::Int},
        {"Youtube", PrefsType::Int},
        {"OldDate", PrefsType::String},
        {"PlayGameCount", PrefsType::Int},
        {"LastSilverChestOpen", PrefsType::String},
        {"LastGoldChestOpen", PrefsType::String},
    };
    // Compared by position, so a key added, removed or moved in the registry needs the same change
    // in the table. The size is asserted first because the loop indexes both lists with one
    // counter.
    auto fixed = SavedKeys::Fixed();
    ASSERT_EQ(fixed.size(), std::size(expected));
    for (size_t i = 0; i < fixed.size(); ++i) {
        EXPECT_EQ(fixed[i].name, expected[i].first);
        EXPECT_EQ(fixed[i].type, expected[i].second) << expected[i].first;
    }
    // How a key is read is part of its meaning: with Presence a stored 0 still counts as unlocked,
    // while Music stored as 0 reads as 0.
    EXPECT_EQ(SavedKeys::FunModeUnlocked.read(), SavedKeyRead::Presence);
    EXPECT_EQ(SavedKeys::Music.read(), SavedKeyRead::PresenceThenValue);
}

TEST(SavedKeys, FamiliesBuildTheStoredTexts) {
    // Held as std::string because the key objects are temporaries, gone once the table is built.
    // The texts are irregular and must stay so: a space stands before the number in "Level 5" but
    // not in "Level5 cost", and a car or colour name is the whole key.
    const std::pair<std::string, const char*> rows[] = {
        {SavedKeys::LevelOpen(5).name(), "Level 5"},
        {SavedKeys::LevelCost(5).name(), "Level5 cost"},
        {SavedKeys::LevelOpen(60).name(), "Level 60"},
        {SavedKeys::FunModeLevel(42).name(), "FunModeLevel42"},
        {SavedKeys::FunLevelReward(3).name(), "FunLevel3_reward"},
        {SavedKeys::CarTested(0).name(), "CarTested_0"},
        {SavedKeys::CarOwned("Pipster").name(), "Pipster"},
        {SavedKeys::ColorOwned("RedColor").name(), "RedColor"},
        {SavedKeys::CarSelectedColor("Pipster").name(), "Pipster_selectedColor"},
    };
    for (const auto& [got, want] : rows) EXPECT_EQ(got, want);
    // Addresses are compared: the lookup must hand back the registry's own object, not an equal
    // one.
    EXPECT_EQ(SavedKeys::Currency("Money"), &SavedKeys::Money);
    EXPECT_EQ(SavedKeys::Currency("Gold"), &SavedKeys::Gold);
    EXPECT_EQ(SavedKeys::Currency("money"), nullptr);  // compared exactly
    EXPECT_EQ(SavedKeys::Currency(""), nullptr);
}

TEST_F(SavedKeysTest, ReadsGiveTheAbsentValueUntilWrittenAndFamiliesStayApart) {
    EXPECT_EQ(SavedKeys::Money.Get(), 0);
    EXPECT_EQ(SavedKeys::Music.Get(), 1);  // absent means on
    EXPECT_EQ(SavedKeys::Language.Get(), "");
    EXPECT_EQ(SavedKeys::TheScreenWidth.Get(), 0.0f);
    EXPECT_FALSE(SavedKeys::FunModeUnlocked.Has());
    EXPECT_EQ(store.Size(), 0u);  // reading writes nothing

    SavedKeys::FunModeUnlocked.Set(0);  // presence counts, whatever the value
    EXPECT_TRUE(SavedKeys::FunModeUnlocked.Has());
    SavedKeys::Music.Set(0);
    EXPECT_EQ(SavedKeys::Music.Get(), 0);
    SavedKeys::TheScreenWidth.Set(1920.0f);
    // Read by raw text, so a key object that wrote under another name would fail here even if its
    // own Get agreed with its Set.
    EXPECT_EQ(store.GetFloat("theScreenWidth"), 1920.0f);
    SavedKeys::Language.Set("TUR");
    EXPECT_EQ(store.GetString("Language"), "TUR");
    EXPECT_EQ(SavedKeys::Language.GetView(), "TUR");

    SavedKeys::LevelOpen(5).Set(1);
    SavedKeys::LevelCost(5).Set(900);
    EXPECT_EQ(store.GetInt("Level 5"), 1);
    EXPECT_EQ(store.GetInt("Level5 cost"), 900);
    // Both entries belong to level 5; deleting the first must leave the cost of 900 in place.
    SavedKeys::LevelOpen(5).Delete();
    EXPECT_FALSE(store.HasKey("Level 5"));
    EXPECT_EQ(SavedKeys::LevelCost(5).Get(), 900);
}

TEST(SavedKeys, ClassifyNamesTheKeyOrFamily) {
    // A number in the key comes back as N, so "Level7 cost" gives "Level N cost". An empty second
    // column means no match: "Level 7 cost" mixes two forms, and "Pipster", though a valid car
    // key, has nothing in its text to mark it as one.
    const std::pair<const char*, const char*> rows[] = {
        {"Money", "Money"},
        {"screen", "screen"},
        {"Level 7", "Level N"},
        {"Level7 cost", "Level N cost"},
        {"FunModeLevel12", "FunModeLevelN"},
        {"FunLevel3_reward", "FunLevelN_reward"},
        {"CarTested_0", "CarTested_N"},
        {"Level07", ""},
        {"Level  7", ""},
        {"Level 7 cost", ""},
        {"money", ""},
        {"Pipster", ""},
    };
    for (const auto& [key, family] : rows) {
        auto info = SavedKeys::Classify(key);
        EXPECT_EQ(info ? std::string(info->name) : std::string(), family) << key;
    }
}

// ---------------------------------------------------------------------------------------------------------
// The game and content sources reach saved data only through the registry.

struct SourceLine {
    // Relative to LW_SOURCE_DIR, with forward slashes on every platform.
    std::string file;
    // Counted from 1, as editors do.
    int number;
    std::string text;
};

// Walks both folders with their subfolders and keeps the .cpp and .h files, line by line, so that
// an offence can be reported with its place.
std::vector<SourceLine> GameSourceLines() {
    namespace fs = std::filesystem;
    std::vector<SourceLine> lines;
    for (const char* dir : {"game", "content"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(LW_SOURCE_DIR) / dir)) {
            std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::string rel = fs::relative(entry.path(), LW_SOURCE_DIR).generic_string();
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test. It passes over both SavedKeys.h and SavedKeys.cpp, which have to spell
            // the keys out.
            if (rel.rfind("game/shell/SavedKeys.", 0) == 0) continue;  // the registry itself
            std::ifstream in(entry.path());
            std::string text;
            int n = 0;
            while (std::getline(in, text)) lines.push_back({rel, ++n, text});
        }
    }
    return lines;
}

// The line without its // comment (a "//" inside a string literal is kept).
std::string Code(const std::string& line) {
    bool quoted = false;
    // The bound keeps line[i + 1] in range, and adding on the left avoids the wrap that size() - 1
    // would give on an empty line.
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        // Steps over the escaped character, so that \" inside a literal does not end it.
        if (line[i] == '\\' && quoted) {
            ++i;
        } else if (line[i] == '"') {
            quoted = !quoted;
        } else if (!quoted && line[i] == '/' && line[i + 1] == '/') {
            return line.substr(0, i);
        }
    }
    return line;
}

// A string literal that is a fixed key or has the form of a numbered family key.
bool IsKeyLiteral(const std::string& literal) {
    if (SavedKeys::Classify(literal)) return true;
    // The suffix is 14 characters long, and the size must be greater, so some name has to stand
    // before it: "Pipster_selectedColor" has 21 and counts, the bare suffix does not.
    return literal.size() > 14 && literal.substr(literal.size() - 14) == "_selectedColor";
}

// One line can give several entries: Prefs::GetInt("Money", 0) is reported once as a direct call
// and once for its literal. The patterns are static, so they are compiled on the first call only.
std::vector<std::string> Offences(const std::vector<SourceLine>& lines) {
    static const std::regex prefsInclude(R"(#\s*include\s*"engine/prefs/)");
    // Matches Prefs:: and PrefsStore::. A call through an object, such as store.SetInt("Level 3",
    // 1), is caught by its literal instead.
    static const std::regex prefsCall(R"(\bPrefs(Store)?::)");
    // A quote right after the bracket, as in SavedKeys::CarOwned("Gold"); SavedKeys::LevelOpen(n)
    // passes.
    static const std::regex literalArgument(R"re(SavedKeys::\w+\(\s*")re");
    // A key type, perhaps a variable name, then an opening bracket and a quote, as in IntKey
    // mine{"Mine", 0}.
    static const std::regex adHocKey(
        R"re(\b(SavedKey\s*<[^>]*>|IntKey|FloatKey|StringKey|\w+FamilyKey)\s*\w*\s*[({]\s*")re");
    // Group 1 is the text between the quotes, with a backslash and the character after it taken as
    // a pair.
    static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    std::vector<std::string> out;
    for (const SourceLine& l : lines) {
        std::string code = Code(l.text);
        std::string where = l.file + ":" + std::to_string(l.number) + ": ";
        if (std::regex_search(code, prefsInclude))
            out.push_back(where + "includes the saved-data store directly (use game/shell/SavedKeys.h)");
        if (std::regex_search(code, prefsCall))
            out.push_back(where + "calls the saved-data store directly (use game/shell/SavedKeys.h)");
        if (std::regex_search(code, literalArgument) || std::regex_search(code, adHocKey))
            out.push_back(where + "builds a saved key from a literal outside the registry");
        // Looked for in the whole line, because Code has already cut the comment that carries it.
        // It excuses literals only: the checks above have run by now.
        if (l.text.find("not a saved key") != std::string::npos) continue;
        for (std::sregex_iterator m(code.begin(), code.end(), literal), end; m != end; ++m)
            if (IsKeyLiteral((*m)[1].str()))
                out.push_back(where + "literal saved key \"" + (*m)[1].str() +
                              "\" (use its SavedKeys constant)");
    }
    return out;
}

TEST(SavedKeys, TheScanFindsKeysReachedAroundTheRegistry) {
    const std::pair<const char*, bool> rows[] = {
        {"#include \"engine/prefs/Prefs.h\"", true},
        {"int m = Prefs::GetInt(\"Money\", 0);", true},
        {"SavedKeys::CarOwned(\"Gold\").Set(1);", true},
        {"IntKey mine{\"Mine\", 0};", true},
        {"store.SetInt(\"Level 3\", 1);", true},
        {"auto v = Prefs::GetStringView(SavedKeys::OldDate.name());", true},
        {"wallet.MoneyTransaction(SavedKeys::Money.name(), false, 5);", false},
        {"SavedKeys::LevelOpen(n).Set(1);", false},
        {"// the allowance \"MaxCrashes\"", false},
        {"p.Resource(Source, \"Gold\", 1.0f);  // not a saved key", false},
        {"Log::Info(\"Level completed\");", false},
    };
    // Each row is scanned as a file of one line, and only whether anything was reported is
    // compared, not how much.
    for (const auto& [text, offends] : rows)
        EXPECT_EQ(Offences({{"x.cpp", 1, text}}).empty(), !offends) << text;
}

TEST(SavedKeys, GameAndContentReachSavedDataOnlyThroughTheRegistry) {
    std::vector<SourceLine> lines = GameSourceLines();
    // With no lines there would be no offences, and the test would pass without having looked at
    // anything.
    ASSERT_GT(lines.size(), 1000u);  // the sources were found
    std::vector<std::string> offences = Offences(lines);
    // Joined into one message, so a single run shows every place to mend.
    std::string all;
    for (const auto& o : offences) all += o + "\n";
    EXPECT_TRUE(offences.empty()) << all;
}

}  // namespace
