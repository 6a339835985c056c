// The seven shipped language tables: complete, translated, and shaped the way their readers join them.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/localisation/Language.h"
#include "game/localisation/LanguageManager.h"

namespace lw {
namespace {

// The order counts: the last test compares the loaded tables with this list by index and takes
// index 2 as German.
const std::vector<std::string> kCodes = {"ENG", "TUR", "GER", "RUS", "SPA", "FRE", "ARA"};

std::string TablePath(const std::string& code) {
    return std::string(LW_CONTENT_DIR) + "/languages/" + code + ".json";
}

// With exceptions switched off, bad JSON yields a discarded value. A file that cannot be opened
// gives empty text and ends the same way, so the caller's is_object() check catches both.
nlohmann::json ReadJson(const std::string& code) {
    std::ifstream in(TablePath(code), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

// Uses EXPECT because ASSERT works only in functions that return void. The record starts with
// English defaults, so a field missing from the file would show up here as English text.
Language Load(const std::string& code) {
    Language l;
    std::string error;
    EXPECT_TRUE(LoadLanguageJson(TablePath(code), l, &error)) << error;
    return l;
}

// Decodes UTF-8 into code points (the tables are well-formed; a bad byte becomes U+FFFD).
std::vector<char32_t> CodePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The leading bits tell how many bytes follow: 110 means one, 1110 two and 11110 three.
        // Anything else, such as a stray continuation byte, gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // Also catches a sequence cut off by the end of the string, so the loop below does not
        // read past it. Only one byte is skipped, and decoding picks up again at the next.
        if (extra < 0 || i + extra >= s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the first byte: 0x1F, 0x0F or 0x07 for one, two or
        // three further bytes. For C3 A9 this gives 3, and then (3 << 6) | 0x29 = 0xE9, the letter
        // é.
        char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
        for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

bool IsLowerCaseLetter(char32_t c) {
    if (c >= 'a' && c <= 'z') return true;
    // 0xF7 is the division sign, which sits in the middle of the letters.
    if (c >= 0xDF && c <= 0xFF && c != 0xF7) return true;  // Latin-1 lower case
    if (c >= 0x100 && c <= 0x17F) {
        // Latin Extended-A pairs capitals and small letters; the dotless i and a few are odd ones out.
        if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return true;
        // In these two stretches the small letter has the even number, as in 0x142 (ł). Elsewhere
        // in the block it is the odd one, as in 0x11F (ğ) and 0x15F (ş).
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c % 2 == 0;
        return c % 2 == 1;
    }
    return c >= 0x430 && c <= 0x45F;  // Cyrillic small letters
}

// One character of the range is enough, so texts may mix in Latin names or digits.
bool HasScript(const std::string& s, char32_t from, char32_t to) {
    for (char32_t c : CodePoints(s))
        if (c >= from && c <= to) return true;
    return false;
}

// Fields whose English text is written in capitals: their translations are capitals too (Arabic has none).
std::vector<std::string> CapitalFields(const Language& english) {
    std::vector<std::string> names;
    for (const LanguageTextField& f : LanguageTextFields()) {
        const std::string& text = english.*(f.member);
        bool lower = false;
        for (char32_t c : CodePoints(text)) lower = lower || IsLowerCaseLetter(c);
        // A text without any letters would count as capitals too, as only a small letter rules a
        // field out.
        if (!lower) names.emplace_back(f.name);
    }
    return names;
}

// Words that are the same in the language as in English: the native word, not a text left untranslated.
const std::map<std::string, std::set<std::string>> kSameWord = {
    {"GER", {"garage", "level", "levels", "ultra", "parkourMode", "controlGamepad"}},
    {"FRE", {"garage", "ultra", "Score"}},
    {"SPA", {"no"}},
};

TEST(LanguageTables, EveryFileNamesEveryFieldAndFifteenTips) {
    for (const std::string& code : kCodes) {
        SCOPED_TRACE(code);
        nlohmann::json root = ReadJson(code);
        ASSERT_TRUE(root.is_object());
        for (std::string_view name : LanguageFieldNames()) {
            // Must come before the lookups below: operator[] on a non-const object inserts a
            // missing key, which would also upset the size check.
            ASSERT_TRUE(root.contains(std::string(name))) << "missing field " << name;
            // The tips are an array and are checked further down through the loaded record.
            if (name == "tips") continue;
            ASSERT_TRUE(root[std::string(name)].is_string()) << name;
            EXPECT_FALSE(root[std::string(name)].get<std::string>().empty()) << name;
        }
        // Every known name has been found by now, so an equal count leaves no room for a misspelt
        // or outdated extra.
        EXPECT_EQ(root.size(), LanguageFieldNames().size()) << "no unknown fields";
        Language l = Load(code);
        // The name is not a field of the JSON; the loader takes it from the file name.
        EXPECT_EQ(l.name, code);
        ASSERT_EQ(l.tips.size(), 15u);
        std::set<std::string> distinct;
        for (const std::string& tip : l.tips) {
            EXPECT_FALSE(tip.empty());
            distinct.insert(tip);
        }
        EXPECT_EQ(distinct.size(), 15u) << "every tip says something of its own";
    }
}

TEST(LanguageTables, TheSixOthersLeaveNothingInEnglish) {
    const Language english = Load("ENG");
    for (const std::string& code : kCodes) {
        if (code == "ENG") continue;
        SCOPED_TRACE(code);
        const Language l = Load(code);
        auto same = kSameWord.find(code);
        for (const LanguageTextField& f : LanguageTextFields()) {
            // Skips only the words listed for this language. A new entry belongs in that list only
            // if the translation really is spelt like the English.
            if (same != kSameWord.end() && same->second.count(std::string(f.name))) continue;
            EXPECT_NE(l.*(f.member), english.*(f.member)) << f.name << " is still the English text";
        }
        // Compared position by position with the English tips, which relies on both tables having
        // the same number of them.
        for (size_t i = 0; i < l.tips.size(); ++i) EXPECT_NE(l.tips[i], english.tips[i]) << "tip " << i;
        // Russian and Arabic texts are in their own script: every field holds letters of it.
        if (code == "RUS" || code == "ARA") {
            // The Cyrillic block for Russian and the Arabic block for the other.
            const char32_t from = code == "RUS" ? 0x400 : 0x600, to = code == "RUS" ? 0x4FF : 0x6FF;
            for (const LanguageTextField& f : LanguageTextFields())
                EXPECT_TRUE(HasScript(l.*(f.member), from, to)) << f.name << ": " << l.*(f.member);
            for (const std::string& tip : l.tips) EXPECT_TRUE(HasScript(tip, from, to)) << tip;
        }
    }
}

TEST(LanguageTables, CapitalLabelsStayCapitals) {
    const Language english = Load("ENG");
    // Taken from the English table at run time, so changing the case of an English text changes
    // what is asked of the translations.
    const std::vector<std::string> capitals = CapitalFields(english);
    // Guards against an empty list, with which the loop below would pass without checking
    // anything.
    ASSERT_GT(capitals.size(), 40u) << "most labels are written in capitals";
    for (const std::string& code : kCodes) {
        SCOPED_TRACE(code);
        const Language l = Load(code);
        for (const LanguageTextField& f : LanguageTextFields()) {
            if (std::find(capitals.begin(), capitals.end(), f.name) == capitals.end()) continue;
            const std::vector<char32_t> letters = CodePoints(l.*(f.member));
            // Arabic passes by itself, as its letters lie outside the ranges that count as lower
            // case.
            EXPECT_TRUE(std::none_of(letters.begin(), letters.end(), IsLowerCaseLetter))
                << f.name << ": " << l.*(f.member);
        }
    }
}

// The readers join texts with amounts, numbers and marks of their own ("Reward : " + 500, "LEVEL" + " 7",
// "SCORE" + ":", "LOADING" + ".. %45", "TIPS" + " #1", "*" + "TEST DRIVE" + "*"), so the tables carry no
// placeholders or format marks and each joined field ends the way its reader expects.
TEST(LanguageTables, TextsEndTheWayTheirReadersJoinThem) {
    // The reader puts its own mark right after these texts, so a colon in the table would show up
    // twice.
    const std::vector<std::string> bare = {"level",     "levels",     "loading",  "Score",
                                           "highScore", "tipsHeader", "testDrive"};
    for (const std::string& code : kCodes) {
        SCOPED_TRACE(code);
        const Language l = Load(code);
        for (const LanguageTextField& f : LanguageTextFields()) {
            const std::string& t = l.*(f.member);
            EXPECT_EQ(t.find_first_of("{}%\n\t"), std::string::npos) << f.name << ": " << t;
            // The reward text is the exception: it has to end in a space because the amount is
            // appended directly.
            if (f.name != "reward") {
                EXPECT_NE(t.front(), ' ') << f.name;
                EXPECT_NE(t.back(), ' ') << f.name;
            }
        }
        for (const std::string& tip : l.tips)
            EXPECT_EQ(tip.find_first_of("{}%\n\t"), std::string::npos) << tip;
        // Needed before the substr below, where a shorter text would make the unsigned start
        // position wrap round.
        ASSERT_GE(l.reward.size(), 2u);
        EXPECT_EQ(l.reward.substr(l.reward.size() - 2), ": ") << "the amount follows the reward text";
        EXPECT_EQ(l.totalScore.back(), ':');
        EXPECT_EQ(l.totalMoney.back(), ':');
        for (const std::string& name : bare) {
            for (const LanguageTextField& f : LanguageTextFields()) {
                if (f.name != name) continue;
                const std::string& t = l.*(f.member);
                EXPECT_EQ(t.find_first_of(":.#*!"), std::string::npos)
                    << name << " is joined with marks by its reader: " << t;
            }
        }
        // On/off buttons say the same thing as their row titles.
        EXPECT_NE(l.musicOn, l.musicOff);
        EXPECT_NE(l.soundOn, l.soundOff);
        EXPECT_NE(l.select, l.selected);
    }
}

TEST(LanguageTables, EveryCodeTheGameCanAskForNamesItsTable) {
    auto tables = LanguageManager::LoadTables(std::string(LW_CONTENT_DIR) + "/languages");
    // Stops the test on a missing table before the loop indexes by code.
    ASSERT_EQ(tables.size(), kCodes.size());
    for (size_t i = 0; i < kCodes.size(); ++i) EXPECT_EQ(tables[i]->name, kCodes[i]);
    for (const char* system : {"Arabic", "French", "German", "Russian", "Spanish", "Turkish", "English"}) {
        LanguageManager m;
        m.languages = tables;
        // Follows the path from a system language name to a code and from there to a loaded table.
        // A code without a table would leave the wrong language, or none, selected.
        m.SetLanguage(LanguageManager::CodeForSystemLanguage(system));
        ASSERT_TRUE(m.language);
        EXPECT_EQ(m.language->name, LanguageManager::CodeForSystemLanguage(system)) << system;
    }
    const Language& german = *tables[2];
    EXPECT_EQ(german.drive, "FAHREN");
    // Shows the join with real text: the space at the end of the field separates it from the
    // amount.
    EXPECT_EQ(german.reward + "500", "Belohnung : 500");
}

}  // namespace
}  // namespace lw
