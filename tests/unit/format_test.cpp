// Grouped number display, the cultures behind it, rounding and the British integer reading.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cfenv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Culture.h"
#include "engine/core/NumberFormat.h"

namespace lw {
namespace {

// Exact lookup that must hand back a reference, so a missing name is recorded as a failure and US
// English stands in; the remaining checks of the test still run.
const Culture& C(const char* name) {
    const Culture* c = Culture::Find(name);
    EXPECT_NE(c, nullptr) << name;
    return c ? *c : Culture::EnglishUS();
}

// Restores the current culture a test changes.
class CurrentCultureTest : public ::testing::Test {
  protected:
    // Runs after a failed assertion too, so a changed culture can't leak into tests that format
    // with the current one.
    void TearDown() override { Culture::SetCurrent(saved_); }

  private:
    // Bound while the fixture is constructed, before the test body can call SetCurrent.
    const Culture& saved_ = Culture::Current();
};

// Names act as keys, so they must be unique, and Find must return the very entry of the table: the
// check compares addresses, not contents.
TEST(Culture, TableIsConsistent) {
    std::set<std::string> names;
    for (const Culture& c : Culture::All()) {
        SCOPED_TRACE(std::string(c.Name()));
        EXPECT_TRUE(names.insert(std::string(c.Name())).second) << "duplicate name";
        EXPECT_EQ(Culture::Find(c.Name()), &c);
        // With equal separators, a number such as 1.234 could be read as a group or as a fraction.
        EXPECT_NE(c.GroupSeparator(), c.DecimalSeparator());
        // The facet carries the table's separators, whatever locales the machine has.
        EXPECT_EQ(std::use_facet<std::numpunct<char>>(c.Locale()).thousands_sep(), c.GroupSeparator());
        EXPECT_EQ(std::use_facet<std::numpunct<char>>(c.Locale()).decimal_point(), c.DecimalSeparator());
    }
    // The empty name is the invariant culture and has to be in the table like the others.
    for (const char* required : {"en-US", "en-GB", "de-DE", "tr-TR", "pt-BR", "pt-PT", "ru-RU", "fr-FR",
                                 "es-ES", "it-IT", "ar-SA", "ar-EG", ""})
        EXPECT_NE(Culture::Find(required), nullptr) << required;
}

// Case and the choice of '-' or '_' don't matter. "de-AT" has an entry of its own, while "de-LU"
// has none and falls back through its language to de-DE. If the language is unknown or empty, as
// in "-DE", the result is en-US and `known` is false.
TEST(Culture, FromNameMatchesExactlyThenByLanguageThenFallsBack) {
    struct Case {
        const char* name;
        const char* expected;
        bool known;
    };
    const Case cases[] = {
        {"de-DE", "de-DE", true}, {"de_de", "de-DE", true},  {"DE-de", "de-DE", true},
        {"de-AT", "de-AT", true}, {"de-LU", "de-DE", true},  {"fr", "fr-FR", true},
        {"fr-CA", "fr-FR", true}, {"pt", "pt-BR", true},     {"pt-PT", "pt-PT", true},
        {"tr", "tr-TR", true},    {"ar-MA", "ar-SA", true},  {"invariant", "", true},
        {"", "", true},           {"xx-YY", "en-US", false}, {"klingon", "en-US", false},
        {"-DE", "en-US", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as the opposite of the expected value, so the check fails if the function leaves
        // it unwritten.
        bool known = !c.known;
        EXPECT_EQ(Culture::FromName(c.name, &known).Name(), c.expected);
        EXPECT_EQ(known, c.known);
    }
    EXPECT_EQ(Culture::Find("de-LU"), nullptr);  // Find stays exact
}

// Everything from '.' or '@' on is cut before the lookup, so "ru_RU.UTF-8@latin" is looked up as
// ru_RU. "C", "POSIX" and the empty value count as known and give en-US; FromName gives the
// invariant culture for an empty name instead.
TEST(Culture, FromPosixLocaleDropsCodesetAndModifier) {
    struct Case {
        const char* value;
        const char* expected;
        bool known;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", "de-DE", true},
        {"tr_TR.ISO-8859-9", "tr-TR", true},
        {"ru_RU.UTF-8@latin", "ru-RU", true},
        {"fr_FR@euro", "fr-FR", true},
        {"en_GB", "en-GB", true},
        {"fr_CA.UTF-8", "fr-FR", true},
        {"C", "en-US", true},
        {"C.UTF-8", "en-US", true},
        {"POSIX", "en-US", true},
        {"", "en-US", true},
        {"xx_XX.UTF-8", "en-US", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        bool known = !c.known;
        EXPECT_EQ(Culture::FromPosixLocale(c.value, &known).Name(), c.expected);
        EXPECT_EQ(known, c.known);
    }
}

TEST(Culture, FromSystemLocaleReadsLcAllThenLcNumericThenLang) {
    // In order of priority; the columns of the cases below use the same order.
    const char* vars[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
    // An empty optional means the variable was not set, which differs from set to an empty string
    // and is restored differently. The values are copied because setenv may invalidate the
    // pointers getenv returned.
    std::optional<std::string> saved[3];
    for (int i = 0; i < 3; ++i)
        if (const char* v = std::getenv(vars[i])) saved[i] = v;

    struct Case {
        const char* lcAll;
        const char* lcNumeric;
        const char* lang;
        const char* expected;
    };
    // nullptr stands for unset and "" for set but empty; both pass the choice on to the next
    // variable. "C" is a real value and ends the search, so the fourth case gives en-US although
    // LANG names Turkish.
    const Case cases[] = {
        {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8", "de-DE"},
        {"", "fr_FR.UTF-8", "ru_RU.UTF-8", "fr-FR"},
        {nullptr, nullptr, "tr_TR.UTF-8", "tr-TR"},
        {nullptr, "C", "tr_TR.UTF-8", "en-US"},
        {nullptr, nullptr, nullptr, "en-US"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        const char* values[] = {c.lcAll, c.lcNumeric, c.lang};
        for (int i = 0; i < 3; ++i) {
            if (values[i])
                setenv(vars[i], values[i], 1);
            else
                unsetenv(vars[i]);
        }
        bool known = false;
        // These checks must stay non-fatal: an ASSERT would leave the function before the loop
        // that restores the process-wide environment.
        EXPECT_EQ(Culture::FromSystemLocale(&known).Name(), c.expected);
        EXPECT_TRUE(known);
    }
    for (int i = 0; i < 3; ++i) {
        if (saved[i])
            setenv(vars[i], saved[i]->c_str(), 1);
        else
            unsetenv(vars[i]);
    }
}

// The L option makes fmt take its separators from the locale passed in; without it the output
// would ignore the culture.
TEST(Culture, LocaleGroupsAndPlacesTheDecimalSeparatorForFmt) {
    EXPECT_EQ(fmt::format(C("de-DE").Locale(), "{:L}", 1234567), "1.234.567");
    EXPECT_EQ(fmt::format(C("de-DE").Locale(), "{:.1Lf}", 1234.5), "1.234,5");
    EXPECT_EQ(fmt::format(C("en-GB").Locale(), "{:.1Lf}", 1234.5), "1,234.5");
    EXPECT_EQ(fmt::format(C("ru-RU").Locale(), "{:L}", 1234567), "1 234 567");
}

// Calls without a culture argument use the one current at the time of the call, so the same number
// changes from "78.200" to "78,200" after the switch.
TEST_F(CurrentCultureTest, CurrentFollowsSetCurrent) {
    Culture::SetCurrent(C("de-DE"));
    EXPECT_EQ(Culture::Current().Name(), "de-DE");
    EXPECT_EQ(FormatGrouped(78200), "78.200");
    char buf[32];
    // The returned length leaves out the terminator: "78.200" is 6 characters.
    EXPECT_EQ(FormatGroupedTo(buf, sizeof buf, 78200), 6u);
    EXPECT_STREQ(buf, "78.200");
    Culture::SetCurrent(Culture::EnglishUS());
    EXPECT_EQ(FormatGrouped(78200), "78,200");
}

// Values below 10 get a leading zero, and the sign isn't counted as a digit: -5 gives "-05".
// LLONG_MIN is the edge case, because its magnitude is one more than LLONG_MAX and can't be had by
// negating it as a long long.
TEST(FormatGrouped, GroupsByThreesWithAtLeastTwoDigits) {
    struct Case {
        long long value;
        const char* expected;
    };
    const Case cases[] = {
        {0, "00"},
        {5, "05"},
        {-5, "-05"},
        {10, "10"},
        {-10, "-10"},
        {99, "99"},
        {100, "100"},
        {999, "999"},
        {1000, "1,000"},
        {-1000, "-1,000"},
        {78200, "78,200"},
        {123456, "123,456"},
        {-1234567, "-1,234,567"},
        {LLONG_MAX, "9,223,372,036,854,775,807"},
        {LLONG_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatGrouped(c.value, Culture::EnglishUS()), c.expected) << c.value;
}

// The separator belongs to the region, not just the language: pt-BR groups with a dot and pt-PT
// with a space, de-DE with a dot and de-CH with an apostrophe.
TEST(FormatGrouped, UsesTheCulturesGroupSeparator) {
    struct Case {
        const char* culture;
        const char* expected;
    };
    const Case cases[] = {
        {"en-US", "-1,234,567"}, {"en-GB", "-1,234,567"}, {"de-DE", "-1.234.567"}, {"tr-TR", "-1.234.567"},
        {"pt-BR", "-1.234.567"}, {"es-ES", "-1.234.567"}, {"it-IT", "-1.234.567"}, {"ru-RU", "-1 234 567"},
        {"fr-FR", "-1 234 567"}, {"pt-PT", "-1 234 567"}, {"de-CH", "-1'234'567"}, {"ar-SA", "-1,234,567"},
        {"", "-1,234,567"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatGrouped(-1234567, C(c.culture)), c.expected) << c.culture;
    // The padding to two digits doesn't depend on the culture.
    EXPECT_EQ(FormatGrouped(7, C("de-DE")), "07");
}

TEST(FormatGrouped, AcceptsEveryIntegerType) {
    const Culture& us = Culture::EnglishUS();
    EXPECT_EQ(FormatGrouped(static_cast<short>(-5), us), "-05");
    EXPECT_EQ(FormatGrouped(1500u, us), "1,500");
    EXPECT_EQ(FormatGrouped(INT_MIN, us), "-2,147,483,648");
    // This value is above LLONG_MAX, so unsigned input must not pass through a signed long long on
    // its way to the text.
    EXPECT_EQ(FormatGrouped(std::numeric_limits<unsigned long long>::max(), us),
              "18,446,744,073,709,551,615");
}

// 0.49999999999999994 is the trap for floor(x + 0.5): the sum rounds to 1.0 and would give "01".
// Negative values that round to zero lose their sign. 1e20 doesn't fit a long long yet keeps all
// its digits, and NaN and the infinities become plain words without padding or grouping.
TEST(FormatGrouped, RealsGoToTheNearestWholeNumberHalvesAwayFromZero) {
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {2.5, "03"},
        {-2.5, "-03"},
        {0.5, "01"},
        {1.5, "02"},
        {0.4, "00"},
        {-0.4, "00"},  // no "-00"
        {-0.0, "00"},
        {0.49999999999999994, "00"},
        {1234.5, "1,235"},
        {78199.6, "78,200"},
        {-999.5, "-1,000"},
        {1e20, "100,000,000,000,000,000,000"},
        {-1e20, "-100,000,000,000,000,000,000"},
        {std::nan(""), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatGrouped(c.value, Culture::EnglishUS()), c.expected) << c.value;
    EXPECT_EQ(FormatGrouped(2.5f, C("de-DE")), "03");
    EXPECT_EQ(FormatGrouped(1e20, C("de-DE")), "100.000.000.000.000.000.000");
}

TEST(FormatGroupedTo, WritesLikeSnprintf) {
    char buf[8];
    // Filling with 'x' makes it visible which bytes a call left alone.
    std::memset(buf, 'x', sizeof buf);
    // Like snprintf, the result is the full length, 9, even though 8 bytes hold just 7 characters
    // and the terminator. A caller detects a cut by a result not below the buffer size.
    EXPECT_EQ(FormatGroupedTo(buf, sizeof buf, 1234567LL, Culture::EnglishUS()), 9u);  // "1,234,567" cut
    EXPECT_STREQ(buf, "1,234,5");

    std::memset(buf, 'x', sizeof buf);
    EXPECT_EQ(FormatGroupedTo(buf, 0, 5, Culture::EnglishUS()), 2u);
    EXPECT_EQ(buf[0], 'x');  // nothing written

    // One byte has room for the terminator alone, so the text is empty while the length is still
    // that of "05".
    EXPECT_EQ(FormatGroupedTo(buf, 1, 5, Culture::EnglishUS()), 2u);
    EXPECT_EQ(buf[0], '\0');

    // The constant leaves out the terminator, hence the + 1. LLONG_MIN fills it exactly: 19
    // digits, 6 separators and the sign make 26.
    char fits[kGroupedIntMaxChars + 1];
    EXPECT_EQ(FormatGroupedTo(fits, sizeof fits, LLONG_MIN, Culture::EnglishUS()), kGroupedIntMaxChars);
    EXPECT_STREQ(fits, "-9,223,372,036,854,775,808");
}

TEST(FormatGroupedTo, AgreesWithFormatGrouped) {
    char buf[kGroupedIntMaxChars + 1];
    for (const Culture& culture : Culture::All()) {
        // Runs through 1, 10, 73, 514 and so on, reaching many lengths in few steps. The bound is
        // checked before each multiplication, so v * 7 + 3 can't overflow, and -v is representable
        // too.
        for (long long v = 1; v > 0 && v < LLONG_MAX / 7; v = v * 7 + 3) {
            for (long long s : {v, -v}) {
                std::string expected = FormatGrouped(s, culture);
                ASSERT_EQ(FormatGroupedTo(buf, sizeof buf, s, culture), expected.size());
                ASSERT_EQ(std::string(buf), expected);
            }
        }
        for (double d : {0.5, -2.5, 1234.5, 99999.49}) {
            FormatGroupedTo(buf, sizeof buf, d, culture);
            EXPECT_EQ(std::string(buf), FormatGrouped(d, culture));
        }
    }
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double value;
        long long expected;
    };
    const Case cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {-3.5, -4},
        {2.4999999999999996, 2},
        {2.5000000000000004, 3},
        {0.49999999999999994, 0},
        {-2.6, -3},
        {7.0, 7},
        {4503599627370495.5, 4503599627370496},  // 2^52 - 0.5
        {1e300, LLONG_MAX},
        {-1e300, LLONG_MIN},
        {std::nan(""), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(RoundHalfToEven(c.value), c.expected) << c.value;

    // The floating-point rounding mode does not change the result.
    const int mode = std::fegetround();
    // Functions such as std::nearbyint follow this mode: rounding upward would turn 2.5 into 3.
    // The default mode is already covered by the table above.
    for (int m : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(m);
        EXPECT_EQ(RoundHalfToEven(2.5), 2);
        EXPECT_EQ(RoundHalfToEven(-3.5), -4);
        EXPECT_EQ(RoundHalfToEven(2.6), 3);
    }
    // The mode belongs to the thread and would otherwise affect the floating-point results of
    // later tests.
    std::fesetround(mode);
}

// The same tie rule for floats, with the limits of int: 3e9 is above 2,147,483,647 and is clamped
// to INT_MAX.
TEST(Rounding, RoundToIntOfFloats) {
    struct Case {
        float value;
        int expected;
    };
    const Case cases[] = {
        {0.5f, 0},   {1.5f, 2},     {2.5f, 2},       {-0.5f, 0},       {-1.5f, -2},     {44.5f, 44},
        {45.5f, 46}, {99.99f, 100}, {3e9f, INT_MAX}, {-3e9f, INT_MIN}, {1080.5f, 1080},
    };
    for (const Case& c : cases) EXPECT_EQ(RoundToInt(c.value), c.expected) << c.value;
}

// The value, not the spelling, must be whole: 1.5E3 is 1500, and 214748364.7e1 is exactly INT_MAX.
// Digits and exponent have to be weighed together, since a 31-digit number with e-30 is just 1.
// With zero digits, even an exponent too large for an int is harmless.
TEST(ParseIntBritish, AcceptsBritishWholeNumbers) {
    struct Case {
        const char* text;
        int expected;
    };
    const Case cases[] = {
        {"1,500", 1500},
        {"1500", 1500},
        {" 1,500 ", 1500},
        {"\t42\r\n", 42},
        {"+7", 7},
        {"-7", -7},
        {"-0", 0},
        {"007", 7},
        {"1,000,000", 1000000},
        {"1,2,3", 123},  // separators are not checked against groups of three
        {"1,500,", 1500},
        {"1500.00", 1500},
        {"1,500.0", 1500},
        {"1500.", 1500},
        {".0", 0},
        {"1.5E3", 1500},
        {"15e2", 1500},
        {"15E+2", 1500},
        {"1500e-2", 15},
        {"1.50E1", 15},
        {"-2.5e1", -25},
        {"0e999999999999", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2,147,483,647", INT_MAX},
        {"214748364.7e1", INT_MAX},
        {"0.0000000000000000000001e22", 1},
        {"00000000000000000000000000001", 1},
        {"1000000000000000000000000000000e-30", 1},
    };
    for (const Case& c : cases) {
        std::optional<int> got = ParseIntBritish(c.text);
        // Fatal, because the next line reads the optional's value.
        ASSERT_TRUE(got.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(*got, c.expected) << '"' << c.text << '"';
    }
}

// The whole text must match: trailing letters, inner spaces, a comma before the first digit or
// after the point all reject it. "15e-1" is well formed but equals 1.5. Values outside int, such
// as 2147483648, give no result here, whereas RoundToInt clamps them.
TEST(ParseIntBritish, RejectsEverythingElse) {
    const char* cases[] = {
        "",         "   ",        "+",           "-",       "12a",         "a12",
        "--1",      "+-1",        "- 1",         "1 000",   "1.5",         "15e-1",
        "1e",       "1e+",        "e5",          ".",       ",5",          "1.5,0",
        "1.000,00", "2147483648", "-2147483649", "1e10",    "3e9",         "99999999999999999999",
        "£1,500",   "1,500 £",    "0x10",        "1_000",   "1500..0",     "1e1.5",
        "1e5e1",    "(5)",        "5-",          "1,500.5", "9e999999999",
    };
    for (const char* text : cases) EXPECT_EQ(ParseIntBritish(text), std::nullopt) << '"' << text << '"';
    // The explicit length keeps the NUL inside the view; read as a C string it would end after
    // "12" and be accepted. The literal is split because "\03" would be a single octal escape.
    EXPECT_EQ(ParseIntBritish(std::string_view("12\0"
                                               "3",
                                               4)),
              std::nullopt);
}

}  // namespace
}  // namespace lw
