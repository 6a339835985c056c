// The language table record, its English defaults, the ENG.json table and the JSON loader.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "game/localisation/Language.h"
#include "scratch_dir.h"

namespace lw {
namespace {

std::string EngPath() {
    return std::string(LW_CONTENT_DIR) + "/languages/ENG.json";
}

// Returns a pointer into `l`, valid as long as the record is. Unknown names give null, and so does
// "tips", which is not among the text fields; callers assert before they dereference it.
const std::string* Text(const Language& l, const std::string& field) {
    for (const LanguageTextField& f : LanguageTextFields()) {
        if (f.name == field) return &(l.*(f.member));
    }
    return nullptr;
}

// Writes `text` to a file in the test's own scratch folder and returns its path.
std::string Scratch(const ScratchDir& dir, const std::string& name, const std::string& text) {
    std::string path = dir.File(name);
    // The temporary stream is closed at the end of this statement, so the file is complete on disk
    // before the path is handed out. Binary mode keeps the bytes exactly as given.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(Language, HasEveryFieldInTableOrder) {
    // A field added to the record has to be added here at the same position, because names are
    // compared by index.
    const std::vector<std::string> expected = {
        "drive", "garage", "settings", "moreGames", "aboutUs", "mainMenu", "restart", "skipLevel",
        "nextLevel", "resume", "continueFree", "retry", "getYourReward", "stayHome", "dailyRewards",
        "freeRewards", "freeMode", "parkingMode", "funMode", "expertMode", "timeMode", "beginnerMode",
        "parkourMode", "nowAvailable", "comingSoon", "level", "levels", "toUnlock", "neww", "acceleration",
        "maxSpeed", "brake", "purchase", "yes", "no", "select", "selected", "warning1", "warningM",
        "warningG", "testDrive", "testError", "alreadyTested", "customize", "selectColor", "buyColor",
        "aboutUsHeader", "programming", "userInterface", "graphicsPart", "contactUs", "translation",
        "language", "music", "musicOn", "musicOff", "soundOn", "soundOff", "congrats_short", "collect",
        "tipsHeader", "tips", "loading", "copyright", "follow", "follow_long", "watchVideo",
        "watchVideo_long", "download", "download_long", "subscribe", "subscribe_long", "alreadyTaken",
        "connectionProblem", "matchBetter", "slowDown", "reward", "congratulations", "levelCompleted",
        "gameOver", "gameOver_TimeMode", "gamePaused", "controls", "graphics", "ultra", "high", "medium",
        "low", "sound", "ready", "notEnoughMoney", "notEnoughMoney_mode", "playAgain", "newHighScore",
        "highScore", "Score", "watchAD", "totalScore", "totalMoney", "introTutorial", "resetButtonTutorial",
        "testEnded",
        // Our own addition: the chest button's label.
        "chests",
        // The key hint of the first drive and the crash toast's word.
        "keyHint", "crash",
        // The settings panel's guide line and parking sensor switches.
        "guideLinesOn", "guideLinesOff", "sensorsOn", "sensorsOff", "paletteOn", "paletteOff",
        // The choice of controls and the gamepad's key hint.
        "controlChoiceTitle", "controlChoiceNote", "controlWheel", "controlButtons", "controlTilt",
        "controlKeyboard", "controlGamepad", "chooseControls", "keyHintGamepad",
        // The ghost car switch and the outcome screens' replay buttons.
        "ghostOn", "ghostOff", "watchReplay", "watchHow", "replayBadge",
        // The engine button's two states.
        "engineStart", "engineStop"};
    const std::vector<std::string_view>& names = LanguageFieldNames();
    // Stops here when the lengths differ, so the loop below cannot index past the shorter list.
    ASSERT_EQ(names.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(names[i], expected[i]) << "field " << i;
    // The text fields are the same list without the tips.
    size_t t = 0;
    // Walks both lists together, with `t` moving on only for text fields. The field after the tips
    // is therefore compared with the entry one place earlier in the text list.
    for (std::string_view name : names) {
        if (name == "tips") continue;
        ASSERT_LT(t, LanguageTextFields().size());
        EXPECT_EQ(LanguageTextFields()[t++].name, name);
    }
    // Catches surplus entries at the end of the text list, which the loop would not reach.
    EXPECT_EQ(t, LanguageTextFields().size());
}

// Fields whose English text is their own name in capitals, split where a capital follows a lower-case
// letter (moreGames -> MORE GAMES).
TEST(Language, NamedDefaultsAreTheFieldNameInCapitals) {
    // Only fields that follow the rule belong here. Those with punctuation, sentences or a wording
    // of their own are spelt out in the next test.
    const std::vector<std::string> fields = {
        "drive",          "garage",     "settings",     "moreGames",    "aboutUs",
        "mainMenu",       "restart",    "skipLevel",    "nextLevel",    "resume",
        "continueFree",   "retry",      "dailyRewards", "freeRewards",  "freeMode",
        "parkingMode",    "funMode",    "expertMode",   "timeMode",     "beginnerMode",
        "level",          "levels",     "toUnlock",     "acceleration", "maxSpeed",
        "brake",          "purchase",   "yes",          "no",           "select",
        "selected",       "testDrive",  "customize",    "selectColor",  "buyColor",
        "contactUs",      "language",   "music",        "loading",      "slowDown",
        "levelCompleted", "gamePaused", "controls",     "ultra",        "high",
        "medium",         "low",        "sound",        "playAgain",    "highScore",
        "Score",          "watchAD"};
    Language l;
    for (const std::string& field : fields) {
        std::string want;
        for (size_t i = 0; i < field.size(); ++i) {
            // Only a step from small to capital gets a space: "watchAD" is split before the A but
            // not before the D, and "Score" gets none in front. The casts are needed because these
            // functions are undefined for negative char values.
            if (i > 0 && std::islower(static_cast<unsigned char>(field[i - 1])) &&
                std::isupper(static_cast<unsigned char>(field[i]))) {
                want += ' ';
            }
            want += static_cast<char>(std::toupper(static_cast<unsigned char>(field[i])));
        }
        const std::string* text = Text(l, field);
        // A name missing from the table ends the test here with the field named, instead of
        // dereferencing null.
        ASSERT_NE(text, nullptr) << field;
        EXPECT_EQ(*text, want) << field;
    }
    // Two results written out by hand, so that a mistake in the loop's own splitting rule cannot
    // go unnoticed.
    EXPECT_EQ(l.moreGames, "MORE GAMES");
    EXPECT_EQ(l.watchAD, "WATCH AD");
}

TEST(Language, FixedDefaultsAreExact) {
    // Compared character by character, including trailing spaces and punctuation, because other
    // code joins some of these texts with amounts.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"getYourReward", "GET YOUR REWARDS!"},
        {"stayHome", "#STAYHOME"},
        {"parkourMode", "DRIFT & PARKOUR"},
        {"nowAvailable", "AVAILABLE NOW!"},
        {"comingSoon", "COMING SOON!"},
        {"neww", "NEW!"},
        {"warning1", "Are you sure you want to purchase?"},
        {"testError", "You should have an active internet connection to watch the ad."},
        {"alreadyTested", "You have already tested this car."},
        {"aboutUsHeader", "ABOUT US"},
        {"programming", "Game Design, Marketing;"},
        {"userInterface", "Programming, User Interface (UI) Design;"},
        {"graphicsPart", "3D Graphics, Lighting, Level Design;"},
        {"translation", "Translation;"},
        {"musicOn", "MUSIC: ON"},
        {"musicOff", "MUSIC: OFF"},
        {"soundOn", "SOUND: ON"},
        {"soundOff", "SOUND: OFF"},
        {"congrats_short", "CONGRATULATIONS!"},
        {"collect", "COLLECT!"},
        {"tipsHeader", "TIPS"},
        {"follow", "FOLLOW!"},
        {"follow_long", "FOLLOW US ON INSTAGRAM!"},
        {"watchVideo", "WATCH VIDEO!"},
        {"watchVideo_long", "WATCH VIDEO AND EARN!"},
        {"download", "DOWNLOAD!"},
        {"download_long", "DOWNLOAD OUR NEW GAME!"},
        {"subscribe", "SUBSCRIBE!"},
        {"subscribe_long", "SUBSCRIBE ON YOUTUBE!"},
        {"alreadyTaken", "You've already taken this reward! Thank you!"},
        {"connectionProblem", "Please check your internet connection and try again."},
        {"matchBetter", "PARK BETTER"},
        {"reward", "Reward : "},
        {"congratulations", "CONGRATULATIONS! You are making progress on being a real Lotwright."},
        {"gameOver", "OOPS! IT LOOKS LIKE YOU HAVE CRASHED."},
        {"gameOver_TimeMode", "OOPS! IT LOOKS LIKE YOUR TIME IS UP."},
        {"graphics", "GRAPHICS1"},
        {"ready", "READY!"},
        {"newHighScore", "NEW HIGH SCORE!"},
        {"totalScore", "TOTAL SCORE:"},
        {"totalMoney", "MONEY:"},
        {"introTutorial",
         "WELCOME TO FUN MODE! Here you can find a lot of challenging & enjoyable levels. Don't forget, "
         "levels will be harder as you complete them!"},
        {"resetButtonTutorial", "If you get stuck, use this button to reset your car."},
        {"testEnded",
         "You have completed your test drive. You can purchase this car on Main Menu if you have enough "
         "money! :)"},
    };
    // A freshly made record with nothing loaded: these are the texts a player sees for any field a
    // table leaves out.
    Language l;
    for (const auto& [field, want] : texts) {
        const std::string* text = Text(l, field);
        ASSERT_NE(text, nullptr) << field;
        EXPECT_EQ(*text, want) << field;
    }
    EXPECT_EQ(l.reward + "500", "Reward : 500");
    // The default record already has all 15 places for tips, so code that picks one by index works
    // before a table is loaded.
    ASSERT_EQ(l.tips.size(), 15u);
    for (const std::string& tip : l.tips) EXPECT_EQ(tip, "");
    // The texts left to us still say something.
    for (const std::string* t :
         {&l.warningM, &l.warningG, &l.notEnoughMoney, &l.notEnoughMoney_mode, &l.copyright}) {
        // Only required to be there; their exact wording may change without touching this test.
        EXPECT_FALSE(t->empty());
    }
    EXPECT_EQ(l.name, "ENG");
}

TEST(Language, EnglishTableFillsEveryField) {
    Language l;
    // Wipes the defaults first. Otherwise a field missing from the file would keep its built-in
    // English text and the test could not tell the difference.
    for (const LanguageTextField& f : LanguageTextFields()) l.*(f.member) = "";
    l.tips.clear();
    l.name.clear();
    std::string error;
    ASSERT_TRUE(LoadLanguageJson(EngPath(), l, &error)) << error;
    EXPECT_EQ(error, "");
    // The name was cleared above, so it must have been set by the loader, from "ENG" in the file
    // name.
    EXPECT_EQ(l.name, "ENG");
    for (const LanguageTextField& f : LanguageTextFields()) EXPECT_FALSE((l.*(f.member)).empty()) << f.name;
    ASSERT_EQ(l.tips.size(), 15u);
    for (const std::string& tip : l.tips) EXPECT_FALSE(tip.empty());
    // The English table shows the documented texts.
    Language defaults;
    // A sample of four fields ties the file to the built-in texts, so that the two do not drift
    // apart unnoticed.
    EXPECT_EQ(l.matchBetter, defaults.matchBetter);
    EXPECT_EQ(l.reward, defaults.reward);
    EXPECT_EQ(l.gameOver_TimeMode, defaults.gameOver_TimeMode);
    EXPECT_EQ(l.levelCompleted, defaults.levelCompleted);
}

TEST(Language, PartialFileKeepsTheOtherTexts) {
    ScratchDir dir;
    // The file name is part of the test: TUR.json is what gives the record its name below.
    std::string path = Scratch(dir, "TUR.json", R"({"drive": "SUR", "tips": ["Bir", "Iki"]})");
    Language l;
    std::string error;
    ASSERT_TRUE(LoadLanguageJson(path, l, &error)) << error;
    EXPECT_EQ(l.name, "TUR");
    EXPECT_EQ(l.drive, "SUR");
    // Not named in the file, so it keeps the default it had before loading.
    EXPECT_EQ(l.garage, "GARAGE");
    EXPECT_EQ(l.matchBetter, "PARK BETTER");
    // The list is replaced as a whole. The 15 default tips become 2, with nothing left over from
    // the old list behind them.
    EXPECT_EQ(l.tips, (std::vector<std::string>{"Bir", "Iki"}));
    std::remove(path.c_str());

    // Reading over an earlier table changes only what the new file names.
    ASSERT_TRUE(ParseLanguageJson(R"({"garage": "GARAJ"})", "x.json", l, &error)) << error;
    // Still the text from the first file: parsing does not go back to the defaults before it
    // applies the new fields.
    EXPECT_EQ(l.drive, "SUR");
    EXPECT_EQ(l.garage, "GARAJ");
    // An object without fields is valid input and changes nothing, so an empty table is not an
    // error.
    ASSERT_TRUE(ParseLanguageJson("{}", "empty.json", l, &error)) << error;
    EXPECT_EQ(l.garage, "GARAJ");
}

TEST(Language, BrokenFilesAreErrorsAndChangeNothing) {
    struct Case {
        std::string json;
        std::string message;
    };
    // Each message starts with the name passed as the second argument, so a player's log points at
    // the file. Matching is strict: a wrong type, an unknown key and an empty tip list are all
    // refused, and "name" is unknown because it comes from the file name.
    const std::vector<Case> cases = {
        {"{\"drive\": \"GO\"", "bad.json: not valid JSON"},
        {"", "bad.json: not valid JSON"},
        {"[\"drive\"]", "bad.json: expected an object of texts"},
        {"{\"drive\": 3}", "bad.json: 'drive' must be a string"},
        {"{\"drive\": null}", "bad.json: 'drive' must be a string"},
        {"{\"drive\": \"GO\", \"dirve\": \"GO\"}", "bad.json: unknown field 'dirve'"},
        {"{\"tips\": \"one\"}", "bad.json: 'tips' must be a non-empty array of strings"},
        {"{\"tips\": []}", "bad.json: 'tips' must be a non-empty array of strings"},
        {"{\"tips\": [\"a\", 2]}", "bad.json: 'tips' must be a non-empty array of strings"},
        {"{\"name\": \"XX\"}", "bad.json: unknown field 'name'"},
    };
    for (const Case& c : cases) {
        // A new record for each case, so that the checks below see only what this one input did.
        Language l;
        std::string error;
        EXPECT_FALSE(ParseLanguageJson(c.json, "bad.json", l, &error)) << c.json;
        EXPECT_EQ(error, c.message) << c.json;
        // The telling case is the one with "drive" followed by the misspelt "dirve": its first
        // field is fine and must still not be applied. The loader therefore has to check the whole
        // object before it writes anything.
        EXPECT_EQ(l.drive, "DRIVE") << "a broken file must not half-apply: " << c.json;
        // Covers the list ["a", 2] in the same way: its good first entry must not have replaced
        // the 15 tips.
        EXPECT_EQ(l.tips.size(), 15u);
        // The error text is optional, and passing null must give the same result.
        EXPECT_FALSE(ParseLanguageJson(c.json, "bad.json", l, nullptr));
    }
    Language l;
    std::string error;
    EXPECT_FALSE(LoadLanguageJson("/nonexistent/GER.json", l, &error));
    // Only the end of the path is compared, so the message may show the full path or just the file
    // name.
    EXPECT_NE(error.find("GER.json: cannot be read"), std::string::npos) << error;
    // The name is taken over only on success, so a failed GER.json leaves the record English.
    EXPECT_EQ(l.name, "ENG");
}

TEST(Language, CodesMapToTheirFiles) {
    for (const char* code : {"ENG", "TUR", "GER", "RUS", "SPA", "FRE", "ARA"}) {
        // The seven codes have to match exactly, capitals included.
        EXPECT_EQ(LanguageCodeFile(code), std::string(code) + ".json");
    }
    // Among the refused are a code in small letters, one cut short, one that already has the
    // extension and one with a path step in it. Only listed codes are turned into file names, so
    // no other text can lead to a file outside the folder.
    for (const char* code : {"", "eng", "POR", "ENG.json", "../ENG", "EN"})
        EXPECT_EQ(LanguageCodeFile(code), "") << code;
}

}  // namespace
}  // namespace lw
