// The car catalogue file and its loader.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/CarCatalogue.h"

namespace lw {
namespace {

// Reads the catalogue in the content directory fixed at build time by LW_CONTENT_DIR. The error
// pointer may be null when the caller checks the list itself.
std::vector<CarSpec> Shipped(std::string* error) {
    return LoadCarCatalogue(CarCataloguePath(LW_CONTENT_DIR), error);
}

// Every fixed key of the saved-data store. A car's name is its ownership key, so it must be none of them.
const std::vector<std::string> kSavedKeys = {
    "Money",
    "Gold",
    "FirstPlay",
    "SelectedLevel",
    "SelectedCar",
    "TestDriveCar",
    "SelectedFunLevel",
    "DriftModeSelected",
    "FunModeUnlocked",
    "DriftModeUnlocked",
    "FreeModeUnlocked",
    "HighScore",
    "MaxCrashes",
    "ControlType",
    "DriftControlType",
    "GraphicsQuality",
    "screen",
    "theScreenWidth",
    "theScreenHeight",
    "Music",
    "Sound",
    "Language",
    "Instagram",
    "Youtube",
    "OldDate",
    "PlayGameCount",
    "LastSilverChestOpen",
    "LastGoldChestOpen",
};

TEST(CarCatalogue, ShippedCatalogueLoads) {
    std::string error;
    std::vector<CarSpec> cars = Shipped(&error);
    EXPECT_EQ(error, "");
    // Reward index 13 needs at least 14 cars. This is an ASSERT because cars[0] is read below.
    ASSERT_GE(cars.size(), 14u);
    // Rewards select car indices 8 and 13; a test drive lasts 30 s minus 2 s per car index, so an index
    // of 15 or more would end the drive at once.
    EXPECT_LE(cars.size(), 15u);

    EXPECT_EQ(cars[0].price, 0) << "the starter car is free";
    EXPECT_EQ(cars[0].carPurchaseType, CarSpec::CarPurchaseType::Money);
}

TEST(CarCatalogue, NamesAreUsableOwnershipKeys) {
    std::vector<CarSpec> cars = Shipped(nullptr);
    ASSERT_FALSE(cars.empty());
    std::set<std::string> seen;
    for (const CarSpec& car : cars) {
        SCOPED_TRACE(car.name);
        // insert reports false in second when the name is already in the set. Two cars with one
        // name would share one ownership key.
        EXPECT_TRUE(seen.insert(car.name).second) << "name used twice";
        EXPECT_EQ(std::count(kSavedKeys.begin(), kSavedKeys.end(), car.name), 0);
        // Stops the test here on an empty name, since the next check reads its first character.
        ASSERT_FALSE(car.name.empty());
        // The cast matters: isupper and isalnum are undefined for negative values, which a plain
        // char can hold for bytes outside ASCII.
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(car.name[0])));
        EXPECT_TRUE(std::all_of(car.name.begin(), car.name.end(),
                                [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }));
        // Colour buttons are keys as well and are recognised by these words.
        EXPECT_EQ(car.name.find("Color"), std::string::npos);
        EXPECT_EQ(car.name.find("Camouflage"), std::string::npos);
    }
}

TEST(CarCatalogue, RatingsAndMeasuresAreInRange) {
    std::vector<CarSpec> cars = Shipped(nullptr);
    ASSERT_FALSE(cars.empty());
    // The starting values lie outside the expected sizes, so the first car replaces all four.
    float shortest = 100, longest = 0, narrowest = 100, widest = 0;
    for (const CarSpec& car : cars) {
        SCOPED_TRACE(car.name);
        // The garage bars show these fractions; each must fill part of its bar.
        for (float bar : {car.acceleration / 100.0f, car.maxSpeed / 360.0f, car.brakePower / 100.0f}) {
            // Zero would leave a bar empty and more than 1 would overfill it. A maxSpeed of 180,
            // for example, fills 180 / 360 = 0.5.
            EXPECT_GT(bar, 0.0f);
            EXPECT_LE(bar, 1.0f);
        }
        EXPECT_GE(car.price, 0);
        for (float c : car.bodyColor) {
            EXPECT_GE(c, 0.0f);
            EXPECT_LE(c, 1.0f);
        }
        // Leaves room for the overhangs at both ends together: a car 4.5 long needs a wheelbase
        // below 4.1.
        EXPECT_LT(car.wheelbase, car.length - 0.4f);
        EXPECT_GT(car.mass, 500.0f);
        EXPECT_GT(car.height, 1.0f);
        shortest = std::min(shortest, car.length);
        longest = std::max(longest, car.length);
        narrowest = std::min(narrowest, car.width);
        widest = std::max(widest, car.width);
    }
    // These pin the extremes of the whole range of cars, not each car. A new shortest car must
    // still lie between 3.45 and 3.75, or this expectation has to change with it.
    EXPECT_NEAR(shortest, 3.6f, 0.15f);
    EXPECT_NEAR(narrowest, 1.6f, 0.1f);
    EXPECT_NEAR(longest, 5.0f, 0.15f);
    EXPECT_NEAR(widest, 2.0f, 0.1f);
    // Every car after the starter has a price.
    for (size_t i = 1; i < cars.size(); ++i) EXPECT_GT(cars[i].price, 0) << cars[i].name;
}

// A name starts with a letter and goes on with letters and digits, and must not look like a saved
// key. FunModeLevel3 and Level12 are refused because a number follows the prefix, while
// FunModeLevelX passes. Letters outside ASCII are refused as well.
TEST(CarCatalogue, NameRules) {
    struct Case {
        const char* name;
        bool usable;
    };
    const Case cases[] = {
        {"Pipster", true},       {"Car9", true},       {"Money", false},
        {"Gold", false},         {"screen", false},    {"FunModeLevel3", false},
        {"FunModeLevelX", true}, {"Level12", false},   {"RedColor", false},
        {"Camouflage2", false},  {"Two Words", false}, {"Dash-Car", false},
        {"_Under", false},       {"9Lives", false},    {"", false},
        {"Ünicode", false},
    };
    // Case is a local type with plain text, so the name itself is enough to label a failing row.
    for (const Case& c : cases) EXPECT_EQ(IsUsableCarName(c.name), c.usable) << c.name;
}

// The base for the broken and varied cars below. CarWith edits it as text, so keep one space after
// each colon and no commas or braces inside a string value. Its type is SUV, which the body style
// test relies on.
constexpr const char* kGoodCar = R"({"name": "Testa", "carPurchaseType": "Gold", "price": 500,
    "acceleration": 50, "maxSpeed": 200, "brakePower": 60, "carType": "SUV", "bodyColor": [0.1, 0.2, 0.3],
    "length": 4.5, "width": 1.9, "height": 1.6, "wheelbase": 2.8, "mass": 1500})";

TEST(CarCatalogue, ParsesEveryField) {
    // Starts with old text so that the check below proves a successful parse clears the slot.
    std::string error = "stale";
    std::vector<CarSpec> cars =
        ParseCarCatalogue(std::string("{\"cars\": [") + kGoodCar + "]}", "t.json", &error);
    EXPECT_EQ(error, "");
    ASSERT_EQ(cars.size(), 1u);
    const CarSpec& c = cars[0];
    EXPECT_EQ(c.name, "Testa");
    EXPECT_EQ(c.carPurchaseType, CarSpec::CarPurchaseType::Gold);
    EXPECT_EQ(c.price, 500);
    EXPECT_EQ(c.acceleration, 50.0f);
    EXPECT_EQ(c.maxSpeed, 200.0f);
    EXPECT_EQ(c.brakePower, 60.0f);
    EXPECT_EQ(c.carType, CarSpec::CarType::SUV);
    EXPECT_FLOAT_EQ(c.bodyColor[2], 0.3f);
    EXPECT_FLOAT_EQ(c.length, 4.5f);
    EXPECT_FLOAT_EQ(c.width, 1.9f);
    EXPECT_FLOAT_EQ(c.height, 1.6f);
    EXPECT_FLOAT_EQ(c.wheelbase, 2.8f);
    EXPECT_FLOAT_EQ(c.mass, 1500.0f);
    EXPECT_EQ(ToString(c.carType), "SUV");
    EXPECT_EQ(ToString(c.carPurchaseType), "Gold");
}

// Replaces `"field": old` in the good car with `"field": value` (or drops the field for an empty value).
std::string CarWith(const std::string& field, const std::string& value) {
    std::string car = kGoodCar;
    // The quotes are part of the search, so a field name cannot match inside a longer one. The
    // field must be present in the good car, since nothing here handles a failed search.
    size_t at = car.find("\"" + field + "\"");
    // A plain value ends at the next comma or closing brace after the colon.
    size_t end = car.find_first_of(",}", car.find(':', at));
    // An array holds commas of its own, so its end is moved to just past the closing bracket. The
    // + 2 skips the colon and the one space after it.
    if (car[car.find(':', at) + 2] == '[') end = car.find(']', at) + 1;
    if (value.empty()) {
        // The comma after the value goes with it, so dropping price leaves carPurchaseType
        // followed directly by acceleration. This suits fields that have another one after them.
        size_t cut = car[end] == ',' ? end + 1 : end;
        return car.erase(at, cut - at);
    }
    return car.replace(at, end - at, "\"" + field + "\": " + value);
}

// The good car with one more field in front.
std::string CarPlus(const std::string& field, const std::string& value) {
    std::string car = kGoodCar;
    // The new field ends in a comma because the existing ones follow it. It should be one the good
    // car lacks, or the key would appear twice.
    return car.insert(car.find('{') + 1, "\"" + field + "\": " + value + ", ");
}

TEST(CarCatalogue, BrokenCataloguesNameTheProblem) {
    struct Case {
        std::string json;
        std::string message;
    };
    // A second name for the base, so that the duplicate row can join it with string +.
    const std::string good = kGoodCar;
    // Most rows change one thing in a car that is otherwise valid, so the message can only come
    // from that change. The wheelbase of 4.4 is a legal number by itself but too long for a car of
    // 4.5. Rows that start with cars.json also check that the file name and car index lead the
    // message.
    const std::vector<Case> cases = {
        {"{\"cars\": [", "cars.json: not valid JSON"},
        {"[]", "cars.json: expected an object with a non-empty \"cars\" array"},
        {"{\"cars\": []}", "non-empty \"cars\" array"},
        {"{\"cars\": [3]}", "cars.json: car 0: must be an object"},
        {"{\"cars\": [" + CarWith("price", "") + "]}", "cars.json: car 0 'Testa': missing field 'price'"},
        {"{\"cars\": [" + CarWith("price", "12.5") + "]}", "'price' must be a whole number"},
        {"{\"cars\": [" + CarWith("price", "-1") + "]}", "'price' must lie in"},
        {"{\"cars\": [" + CarWith("carPurchaseType", "\"Gems\"") + "]}", "'carPurchaseType' must be"},
        {"{\"cars\": [" + CarWith("carType", "\"Van\"") + "]}", "'carType' must be"},
        {"{\"cars\": [" + CarWith("maxSpeed", "400") + "]}", "'maxSpeed' must lie in 0..360"},
        {"{\"cars\": [" + CarWith("acceleration", "\"fast\"") + "]}", "'acceleration' must be a number"},
        {"{\"cars\": [" + CarWith("bodyColor", "[1, 2, 0]") + "]}", "'bodyColor' must be [r, g, b]"},
        {"{\"cars\": [" + CarWith("bodyColor", "[1, 0]") + "]}", "'bodyColor' must be [r, g, b]"},
        {"{\"cars\": [" + CarWith("wheelbase", "4.4") + "]}", "'wheelbase' must leave"},
        {"{\"cars\": [" + CarWith("name", "\"Money\"") + "]}", "car 0 'Money': name must be"},
        {"{\"cars\": [" + CarWith("name", "\"Big Car\"") + "]}", "name must be"},
        {"{\"cars\": [" + good + ", " + good + "]}", "cars.json: car 1 'Testa': name used twice"},
        {"{\"cars\": [" + CarPlus("bodyStyle", "\"Limo\"") + "]}", "'bodyStyle' must name a body style"},
        {"{\"cars\": [" + CarPlus("bodyStyle", "3") + "]}", "'bodyStyle' must name a body style"},
        {"{\"cars\": [" + CarPlus("details", "[\"spoiler\", \"wings\"]") + "]}", "'details' must be a list"},
        {"{\"cars\": [" + CarPlus("details", "\"spoiler\"") + "]}", "'details' must be a list"},
    };
    for (const Case& c : cases) {
        std::string error;
        std::vector<CarSpec> cars = ParseCarCatalogue(c.json, "cars.json", &error);
        // One bad entry refuses the whole catalogue: in the duplicate row the first car is fine,
        // yet no car is returned.
        EXPECT_TRUE(cars.empty()) << c.json;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.json << "\ngave: " << error;
        // Without an error slot the loader still refuses quietly.
        EXPECT_TRUE(ParseCarCatalogue(c.json, "cars.json", nullptr).empty());
    }
}

// Without a bodyStyle the style is taken from carType, so changing the type to Supersport changes
// both. A given bodyStyle wins over the SUV type, as the Pickup row shows. Details are separate
// bits joined with OR and leave the style alone.
TEST(CarCatalogue, BodyStyleFollowsTheCarTypeUnlessGiven) {
    struct Case {
        std::string car;
        CarStyle style;
        uint32_t details;
    } cases[] = {
        {CarWith("carType", "\"SUV\""), CarStyle::SUV, 0},
        {CarWith("carType", "\"Supersport\""), CarStyle::Supersport, 0},
        {CarPlus("bodyStyle", "\"Pickup\""), CarStyle::Pickup, 0},
        {CarPlus("details", "[\"spoiler\", \"roofRails\"]"), CarStyle::SUV,
         kDetailSpoiler | kDetailRoofRails},
    };
    for (const Case& c : cases) {
        std::string error;
        auto cars = ParseCarCatalogue("{\"cars\": [" + c.car + "]}", "t.json", &error);
        // Must hold before cars[0] is read; the parser's message explains a failure.
        ASSERT_EQ(cars.size(), 1u) << error;
        EXPECT_EQ(cars[0].bodyStyle, c.style) << c.car;
        EXPECT_EQ(cars[0].details, c.details) << c.car;
    }
    // The shipped cars come in more shapes than there are car types.
    std::set<CarStyle> styles;
    for (const CarSpec& car : LoadCarCatalogue(CarCataloguePath(LW_CONTENT_DIR), nullptr))
        styles.insert(car.bodyStyle);
    // The set keeps each style once, so this counts different shapes and not cars.
    EXPECT_GE(styles.size(), 8u);
}

TEST(CarCatalogue, MissingFileIsAnError) {
    std::string error;
    EXPECT_TRUE(LoadCarCatalogue("/nonexistent/cars.json", &error).empty());
    // Searching for a part of the text lets the message name the file with or without its
    // directory.
    EXPECT_NE(error.find("cars.json: cannot be read"), std::string::npos) << error;
}

}  // namespace
}  // namespace lw
