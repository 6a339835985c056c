// The designer files are refused beyond sane limits, with the file and the line named: level files (size,
// line length, objects, areas), the car catalogue (size, line length, cars) and language tables (size,
// line length).
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "content/CarCatalogue.h"
#include "content/LevelFormat.h"
#include "game/localisation/Language.h"
#include "scratch_dir.h"

namespace lw {
namespace {

constexpr const char* kLevelHead = "ground 40 40\nspawn 0 -15 0\narea 0 15 0 5 2.5\n";

std::string Repeat(const std::string& line, size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += line;
    return s;
}

TEST(ContentLimits, LevelFilesBeyondTheLimitsAreRefusedWithFileAndLine) {
    struct Case {
        const char* name;
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"too big", std::string(kLevelHead) + Repeat("# filler line of a level that goes on\n", 2000),
         "big.lvl: larger than 65536 bytes"},
        {"long line", std::string(kLevelHead) + "wall 0 0 0 2 2 " + std::string(300, '1') + "\n",
         "big.lvl:4: line longer than 200 characters"},
        {"too many objects", std::string(kLevelHead) + Repeat("cone 1 1\n", 1001),
         "big.lvl:1004: more than 1000 objects"},
        {"too many areas", std::string(kLevelHead) + Repeat("area 0 0 0 5 2.5\n", 16),
         "big.lvl:19: more than 16 areas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> errors;
        LevelData level = ParseLevel(c.text, "big.lvl", errors);
        // front() on an empty vector is undefined, so the test must stop here when nothing was
        // reported.
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors.front(), c.error);
        // Even a refused level comes back with its lists within the limits.
        EXPECT_LE(level.objects.size(), kMaxLevelObjects);
        EXPECT_LE(level.areas.size(), kMaxLevelAreas);
    }
    std::vector<std::string> errors;
    ParseLevel(std::string(kLevelHead) + Repeat("cone 1 1\n", 1000), "full.lvl", errors);
    EXPECT_TRUE(errors.empty()) << "the limit itself is allowed";
}

TEST(ContentLimits, AHugeFileIsNotReadWhole) {
    ScratchDir dir;
    const std::string path = dir.File("huge.lvl");
    {
        // The inner scope closes the stream, so all 16 MiB are on disk before the load. The file
        // is also one over-long line, so a single error shows that the size check ends the matter.
        // The message carries the file name without its folder.
        std::ofstream out(path, std::ios::binary);
        const std::string block(1 << 20, '#');
        for (int i = 0; i < 16; ++i) out << block;
    }
    std::vector<std::string> errors;
    LoadLevelFile(path, errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front(), "huge.lvl: larger than 65536 bytes");
}

TEST(ContentLimits, CatalogueAndLanguageFilesBeyondTheLimitsAreRefused) {
    std::string car = R"({"name": "Car%", "carPurchaseType": "Money", "price": 1, "acceleration": 50,
        "maxSpeed": 200, "brakePower": 50, "carType": "Sedan"})";
    std::string many = "{\"cars\": [";
    // One car more than allowed. The % gives way to a letter and the index (A0, B1, then A26 after
    // Z25), so no two names are equal and only the count is at fault.
    for (size_t i = 0; i <= kMaxCars; ++i) {
        std::string c = car;
        c.replace(c.find('%'), 1, std::string(1, static_cast<char>('A' + i % 26)) + std::to_string(i));
        many += (i ? "," : "") + c;
    }
    many += "]}";
    struct Case {
        const char* name;
        std::string text;
        std::string error;
    };
    // The padding spaces are legal JSON but also make an over-long line, so the first case shows
    // that size is reported before line length.
    const Case cars[] = {
        {"too big", "{\"cars\": []}" + std::string(70000, ' '), "cars.json: larger than 65536 bytes"},
        {"long line", "{\n\"cars\": [\"" + std::string(1200, 'x') + "\"]}",
         "cars.json:2: line longer than 1000 characters"},
        {"too many cars", many, "cars.json: more than 64 cars"},
    };
    for (const Case& c : cars) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_TRUE(ParseCarCatalogue(c.text, "cars.json", &error).empty());
        EXPECT_EQ(error, c.error);
    }
    const Case languages[] = {
        {"too big", "{}" + std::string(70000, '\n'), "TUR.json: larger than 65536 bytes"},
        {"long line", "{\n\"drive\": \"" + std::string(2500, 'x') + "\"\n}",
         "TUR.json:2: line longer than 2000 characters"},
    };
    for (const Case& c : languages) {
        SCOPED_TRACE(c.name);
        // A fresh table for each case starts with the default texts. The long-line case carries
        // its own drive text, so a partly applied file would show in the last check.
        Language table;
        std::string error;
        EXPECT_FALSE(ParseLanguageJson(c.text, "TUR.json", table, &error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(table.drive, "DRIVE") << "the table is left unchanged";
    }
}

}  // namespace
}  // namespace lw
