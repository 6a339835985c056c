// Calendar dates, the world clock's answer and the stored claim date, and the chests' tick arithmetic.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/CivilDate.h"
#include "engine/net/HttpClient.h"
#include "game/rewards/ChestController.h"
#include "game/rewards/DailyRewards_Day.h"
#include "game/rewards/RewardDates.h"
#include "game/rewards/RewardScreen.h"

namespace lw {
namespace {

// Checks the date and time arithmetic behind the rewards on fixed inputs, without a scene or a
// network. Dates from the clock's answer and from the save are both reduced to a CivilDate, or to
// nothing when they can't be read, and day differences are taken from there. Chests count in ticks
// of 100 ns instead, starting at year 1. The last test ties the two scales together by deriving
// the chests' Unix offset from CivilDate.
TEST(CivilDate, DaysSinceEpochRoundTripsAcrossLeapYearsAndCenturies) {
    EXPECT_EQ((CivilDate{1970, 1, 1}.DaysSinceEpoch()), 0);
    // 2000 is divisible by 400 and so has a 29 February, making two days from the 28th to 1 March.
    // 1900 is divisible by 100 but not by 400, so there it is one day.
    EXPECT_EQ((CivilDate{2000, 3, 1}.DaysSinceEpoch() - CivilDate{2000, 2, 28}.DaysSinceEpoch()), 2);
    EXPECT_EQ((CivilDate{1900, 3, 1}.DaysSinceEpoch() - CivilDate{1900, 2, 28}.DaysSinceEpoch()), 1);
    EXPECT_EQ((CivilDate{2026, 12, 31}.PlusDays(1)), (CivilDate{2027, 1, 1}));
    EXPECT_EQ((CivilDate{2024, 3, 1}.PlusDays(-1)), (CivilDate{2024, 2, 29}));
    EXPECT_EQ((CivilDate{1, 1, 1}.DaysSinceEpoch()), -719162);  // the ticks epoch of the chests
    // The range starts before year 1 (day -719162) and ends after year 9999, and the odd step
    // lands on varying days of the month. The round trip must hold even for days whose year lies
    // outside what Valid() accepts.
    for (long long d = -800000; d < 3000000; d += 997) {
        const CivilDate c = CivilDate::FromDaysSinceEpoch(d);
        ASSERT_TRUE(c.Valid() || c.year < 1 || c.year > 9999) << d;
        ASSERT_EQ(c.DaysSinceEpoch(), d);
    }
}

// Both the shape and the date itself must be right. Years below 1000 are padded to four digits
// when written, and year 0 is refused when read.
TEST(CivilDate, IsoFormIsExactlyTenCharactersOfARealDate) {
    EXPECT_EQ(CivilDate::FromIso("2026-03-01"), (CivilDate{2026, 3, 1}));
    EXPECT_EQ(CivilDate::FromIso("2024-02-29"), (CivilDate{2024, 2, 29}));
    EXPECT_EQ((CivilDate{987, 4, 5}.Iso()), "0987-04-05");
    for (const char* bad :
         {"", "2026-3-01", "2026-03-1", "2026/03/01", "2026-02-29", "2026-13-01", "2026-00-10", "2026-04-31",
          " 2026-03-01", "2026-03-01 ", "+026-03-01", "0000-01-01", "2026-03-0x"})
        EXPECT_FALSE(CivilDate::FromIso(bad)) << '"' << bad << '"';
}

TEST(ClockAnswer, OnlyARealDateInTheFieldOfASuccessfulAnswerCounts) {
    struct Case {
        long status;
        std::string body;
        std::string error;
        const char* want;  // nullptr: no date
    };
    const std::string ok =
        R"({"$id":"1","currentDateTime":"2026-03-01T07:00-05:00","utcOffset":"-05:00:00"})";
    // Status, error text and body must all agree. A 500 with a perfect body gives no date, and
    // neither does a 200 that carries a transport error. The field must be a string in a JSON
    // object and begin with a full, real date; a time after it is ignored.
    const Case cases[] = {
        {200, ok, "", "2026-03-01"},
        {200, R"({"currentDateTime":"2026-03-01"})", "", "2026-03-01"},
        {500, ok, "", nullptr},
        {0, "", "Couldn't connect to server", nullptr},
        {200, "", "response too large", nullptr},
        {200, R"({"$id":"1","utcOffset":"-05:00:00"})", "", nullptr},
        {200, R"({"currentDateTime":"2026-03"})", "", nullptr},
        {200, R"({"currentDateTime":"2026-02-30T07:00-05:00"})", "", nullptr},
        {200, R"({"currentDateTime":20260301})", "", nullptr},
        {200, R"(["currentDateTime","2026-03-01"])", "", nullptr},
        // The text after a fixed marker would read as a date here; the JSON does not.
        {200, R"({"note":"currentDateTime\":\"2026-03-01","x":1})", "", nullptr},
        {200, R"({"currentDateTime":"2026-03-01T07:00)", "", nullptr},
        {200, "<html>busy</html>", "", nullptr},
    };
    for (const Case& c : cases) {
        // The response is filled in by hand, so each combination of status, error and body can be
        // tried without a server.
        HttpResponse r;
        r.status = c.status;
        r.body = c.body;
        r.error = c.error;
        const auto got = DateFromClockAnswer(r);
        if (c.want) {
            ASSERT_TRUE(got) << c.body;
            EXPECT_EQ(got->Iso(), c.want);
        } else {
            EXPECT_FALSE(got) << c.status << " " << c.body;
        }
    }
}

TEST(StoredClaimDate, IsoIsReadAsItIsAndOlderCultureFormsOnceAsOlder) {
    struct Case {
        const char* stored;
        const char* want;  // nullptr: unreadable
        bool older;
    };
    // The separators and the AM/PM marker settle the order of day and month. "3/1/2026 12:00:00
    // AM" is month first and "01/03/2026 00:00:00" is day first, and both mean 1 March. A form
    // that fits no rule gives no date instead of a guess.
    const Case cases[] = {
        {"2026-03-01", "2026-03-01", false},
        {"3/1/2026 12:00:00 AM", "2026-03-01", true},    // en-US
        {"12/31/2025 12:00:00 AM", "2025-12-31", true},  // month first with AM/PM
        {"01.03.2026 00:00:00", "2026-03-01", true},     // de-DE, ru-RU
        {"1.03.2026 00:00:00", "2026-03-01", true},      // tr-TR
        {"01/03/2026 00:00:00", "2026-03-01", true},     // fr-FR, es-ES: day first
        {"2026/03/01 0:00:00", "2026-03-01", true},      // ja-JP
        {"2026-03-01 00:00:00", "2026-03-01", true},
        {"31/12/2025 00:00:00", "2025-12-31", true},
        {"13/31/2025 12:00:00 AM", nullptr, false},  // no 13th month
        {"2/30/2026 12:00:00 AM", nullptr, false},
        {"yesterday", nullptr, false},
        {"1/2/3", nullptr, false},
        {"", nullptr, false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected value, so the check fails if a successful read
        // leaves the flag unset.
        bool older = !c.older;
        const auto got = ReadStoredDate(c.stored, &older);
        if (c.want) {
            ASSERT_TRUE(got) << c.stored;
            EXPECT_EQ(got->Iso(), c.want) << c.stored;
            EXPECT_EQ(older, c.older) << c.stored;
        } else {
            EXPECT_FALSE(got) << c.stored;
        }
    }
    // The result is the second date minus the first, so it turns negative when the second one is
    // earlier.
    EXPECT_EQ(DaysBetween({2026, 2, 28}, {2026, 3, 1}), 1);
    EXPECT_EQ(DaysBetween({2026, 3, 4}, {2026, 3, 1}), -3);
}

TEST(RewardTexts, DaysShowUpToTenPlainlyAndTheRewardScreenUpToNine) {
    // Both screens put a plus sign in front and group thousands with a comma, so 2500 becomes
    // "+2,500".
    EXPECT_EQ(DailyRewards_Day::RewardText(10), "+10");
    EXPECT_EQ(DailyRewards_Day::RewardText(2500), "+2,500");
    EXPECT_EQ(DailyRewards_Day::RewardText(1000), "+1,000");
    EXPECT_EQ(RewardScreen::AmountText(9), "+9");
    EXPECT_EQ(RewardScreen::AmountText(10), "+10");
    EXPECT_EQ(RewardScreen::AmountText(1000), "+1,000");
    EXPECT_EQ(RewardScreen::AmountText(1500), "+1,500");
}

TEST(ChestTicks, SavedTimesAreDigitsWithinSixtyFourBits) {
    // The second value is the largest that 64 bits hold. One more must be refused, not wrapped
    // round to 0, and signs, spaces, hex and exponents are refused as well.
    EXPECT_EQ(ChestController::ParseTicks("639000000000000000"), 639000000000000000ULL);
    EXPECT_EQ(ChestController::ParseTicks("18446744073709551615"), 18446744073709551615ULL);
    for (const char* bad : {"", "18446744073709551616", "99999999999999999999999", "-5", "+5", "12 ", " 12",
                            "1e9", "0x10", "abc", "12.5"})
        EXPECT_FALSE(ChestController::ParseTicks(bad)) << bad;
}

TEST(ChestTicks, TheWaitCountsDownInWholeSecondsAndEndsInItsLastSecond) {
    ChestController chest;
    chest.waitTimeMiliSeconds = 4ULL * 3600 * 1000;
    const int64_t opened = 639000000000000000LL;
    chest.lastChestOpen = static_cast<uint64_t>(opened);
    // Ticks per second. One millisecond is therefore 10,000 ticks, the smallest step that changes
    // the countdown below.
    constexpr int64_t kSecond = 10'000'000;
    EXPECT_EQ(chest.SecondsLeft(opened), 14400);
    EXPECT_EQ(chest.SecondsLeft(opened + 1), 14400);       // under a millisecond
    // The wait is 14,400,000 ms. After 1 ms, 14,399,999 ms remain, and dropping the fraction of a
    // second gives 14399.
    EXPECT_EQ(chest.SecondsLeft(opened + 10'000), 14399);  // one millisecond
    EXPECT_EQ(chest.SecondsLeft(opened + 3 * 3600 * kSecond), 3600);
    // After 14399 s exactly 1000 ms remain, which is 1. One millisecond later 999 ms remain, which
    // is 0.
    EXPECT_EQ(chest.SecondsLeft(opened + 14399 * kSecond), 1);
    EXPECT_EQ(chest.SecondsLeft(opened + 14399 * kSecond + 10'000), 0);  // less than a second left: ready
    EXPECT_LT(chest.SecondsLeft(opened + 20000 * kSecond), 0);
    // The clock set back lengthens the wait.
    EXPECT_EQ(chest.SecondsLeft(opened - 60 * kSecond), 14460);
    // 3725 is 1 hour, 2 minutes and 5 seconds. Hours are neither padded nor wrapped at 24, and a
    // negative rest shows as zero.
    EXPECT_EQ(ChestController::CountdownText(3725), "1:02:05");
    EXPECT_EQ(ChestController::CountdownText(14399), "3:59:59");
    EXPECT_EQ(ChestController::CountdownText(0), "0:00:00");
    EXPECT_EQ(ChestController::CountdownText(-4), "0:00:00");
    EXPECT_EQ(ChestController::CountdownText(100 * 3600), "100:00:00");
    // Year 1 is the ticks' epoch: 1970 starts 621355968000000000 ticks later.
    const CivilDate yearOne{1, 1, 1};
    // 719162 days × 86400 s × 10,000,000 ticks gives 621355968000000000. The 64-bit factor
    // matters, as the product is far beyond 32 bits.
    EXPECT_EQ(ChestController::kUnixEpochTicks, -yearOne.DaysSinceEpoch() * 86400LL * kSecond);
}

}  // namespace
}  // namespace lw
