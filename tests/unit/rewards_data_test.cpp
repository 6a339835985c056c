// The rewards' designer data and the console's world-clock command line.
#include <gtest/gtest.h>

#include <string>

#include "content/CarEntries.h"
#include "content/RewardsData.h"
#include "engine/console/ConsoleRegistry.h"
#include "platform/worldclock/WorldClockConsole.h"

namespace lw {
namespace {

// Loads the shipped rewards data and checks it against the car catalogue, then feeds the same
// parser broken JSON and the console parser good and bad world-clock lines. The catalogue is
// loaded first and handed to both readers, because a car day must resolve to one of its entries.
// Problems come back as text in a string, where empty means success. The console test has to
// register its commands before it parses a line.
TEST(RewardsData, TheShippedCalendarHasFourteenDaysWithTheCatalogueCarsOnDaysSevenAndFourteen) {
    const auto& cars = CarEntries(LW_CONTENT_DIR);
    std::string error;
    const RewardsData data = LoadRewardsData(LW_CONTENT_DIR, cars, &error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_EQ(data.calendar.size(), 14u);
    EXPECT_TRUE(data.worldClock.ends_with("/api/json/est/now"));
    // The index starts at 0, so 6 and 13 are days 7 and 14. The check compares two booleans, so it
    // also fails when some other day gives a car.
    for (size_t i = 0; i < data.calendar.size(); ++i) {
        const bool carDay = i == 6 || i == 13;
        EXPECT_EQ(data.calendar[i]->rewardType == DailyRewardAsset::RewardType::Car, carDay)
            << "day " << i + 1;
        EXPECT_FALSE(data.calendar[i]->tickSprite.empty());
    }
    // The day-7 and day-14 cars select the indices 8 and 13 of the catalogue.
    EXPECT_EQ(data.car1Index, 8);
    EXPECT_EQ(data.car2Index, 13);
    EXPECT_EQ(data.calendar[6]->rewardCar, cars[8]);
    EXPECT_EQ(data.calendar[13]->rewardCar, cars[13]);
    // Real waits: hours, the gold chest longer than the silver one.
    EXPECT_EQ(data.silverWaitMs, 4ULL * 3600 * 1000);
    EXPECT_EQ(data.goldWaitMs, 12ULL * 3600 * 1000);
}

TEST(RewardsData, BadDataIsRejectedWithTheEntryAndFieldNamed) {
    const auto& cars = CarEntries(LW_CONTENT_DIR);
    // An object left open after a comma: each case appends its own calendar and the closing brace.
    // The clock address and the waits are valid here, so the calendar is the only thing left to
    // reject.
    const std::string head =
        R"({"worldClock":"http://127.0.0.1:1/api/json/est/now","chests":{"silverWaitHours":4,"goldWaitHours":12},)";
    struct Case {
        std::string json;
        const char* message;
    };
    // Days are counted from 1 in the messages: in the case with `{}` followed by a value of -5,
    // the empty first entry passes and day 2 is named. A car given as a list is reported like an
    // unknown one, with an empty name.
    const Case cases[] = {
        {"[]", "rewards.json: not a JSON object"},
        {R"({"worldClock":"file:///etc/passwd","calendar":[{}],"chests":{}})",
         "rewards.json: 'worldClock' must be an http:// or https:// address"},
        {head + R"("calendar":[]})", "rewards.json: 'calendar' must be a list of days"},
        {head + R"("calendar":[{"rewardType":7}]})", "rewards.json: day 1: 'rewardType' must be a text"},
        {head + R"("calendar":[{"rewardType":"Gems"}]})",
         "rewards.json: day 1: 'rewardType' must be Money, Gold or Car, not 'Gems'"},
        {head + R"("calendar":[{},{"rewardValue":-5}]})",
         "rewards.json: day 2: 'rewardValue' must be a whole number from 1 to 1000000000"},
        {head + R"("calendar":[{"rewardType":"Car","rewardCar":["Iskarra"]}]})",
         "rewards.json: day 1: 'rewardCar' names no car of the catalogue: ''"},
        {head + R"("calendar":[{"rewardType":"Car","rewardCar":"Nope"}]})",
         "rewards.json: day 1: 'rewardCar' names no car of the catalogue: 'Nope'"},
        {R"({"worldClock":"http://x/api","calendar":[{}],"chests":{"silverWaitHours":0,"goldWaitHours":1}})",
         "rewards.json: chests: 'silverWaitHours' must be a number of hours above 0, at most a year"},
    };
    for (const Case& c : cases) {
        std::string error;
        const RewardsData data = ParseRewardsData(c.json, cars, &error);
        EXPECT_EQ(error, c.message) << c.json;
        // A rejected file yields no partial data: the address in `head` is valid, yet it must not
        // be handed out once a later field fails.
        EXPECT_TRUE(data.calendar.empty());
        EXPECT_TRUE(data.worldClock.empty());
    }
}

TEST(WorldClockCommand, ReadsDatesDayMovesAndModesAndRejectsTheRest) {
    RegisterWorldClockConsoleCommands(nullptr);
    // A date needs more than the right shape, so 2026-02-30 is refused. "status" must have a code,
    // and 99 is no acceptable one, while "hang" takes no further word.
    const std::pair<ConsoleArgs::List, bool> rows[] = {
        {{"worldclock", "2026-03-01"}, true},
        {{"worldclock", "+3"}, true},
        {{"worldclock", "-1"}, true},
        {{"worldclock", "status", "500"}, true},
        {{"worldclock", "nofield"}, true},
        {{"worldclock", "hang"}, true},
        {{"worldclock", "short"}, true},
        {{"worldclock", "baddate"}, true},
        {{"worldclock", "huge"}, true},
        {{"worldclock", "down"}, true},
        {{"worldclock"}, false},
        {{"worldclock", "2026-02-30"}, false},
        {{"worldclock", "tomorrow"}, false},
        {{"worldclock", "+x"}, false},
        {{"worldclock", "+1000000"}, false},
        {{"worldclock", "status"}, false},
        {{"worldclock", "status", "99"}, false},
        {{"worldclock", "hang", "now"}, false},
    };
    for (const auto& [args, good] : rows) {
        ConsoleAction action;
        std::string error;
        std::string line;
        for (const auto& a : args) line += a + " ";
        // The line is only parsed; the resulting action is not run. Result and error text must
        // agree, with a text present exactly when the line is refused.
        EXPECT_EQ(ParseConsoleCommand(args, action, error), good) << line << error;
        EXPECT_EQ(error.empty(), good) << line;
    }
    StopConsoleWorldClock();
}

}  // namespace
}  // namespace lw
