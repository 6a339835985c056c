/*
 * Publishes values of the calendar, the reward screen and the chests to the console. Each entry
 * joins a component type, a pair of names and a getter that receives the object as const, so
 * reading a field does not change it.
 */
#include "game/rewards/RewardsConsole.h"

#include "engine/console/ConsoleFields.h"
#include "game/rewards/ChestController.h"
#include "game/rewards/DailyRewards.h"
#include "game/rewards/RewardScreen.h"

namespace lw {

// The console names are plain strings, separate from the members. Renaming a member leaves them as
// they are, and changing a string changes what a console predicate has to ask for.
void RegisterRewardsConsoleFields() {
    ConsoleFields::Add<DailyRewards>("DailyRewards", "date", [](const DailyRewards& d) { return d.date; });
    ConsoleFields::Add<DailyRewards>("DailyRewards", "rewardTaken",
                                     [](const DailyRewards& d) { return d.rewardTaken; });
    ConsoleFields::Add<DailyRewards>("DailyRewards", "dateChecked",
                                     [](const DailyRewards& d) { return d.dateChecked; });
    ConsoleFields::Add<DailyRewards>("DailyRewards", "firstEnter",
                                     [](const DailyRewards& d) { return d.firstEnter; });
    ConsoleFields::Add<DailyRewards>("DailyRewards", "_dateNowStr",
                                     [](const DailyRewards& d) { return d._dateNowStr; });
    // The calendar position a claim made now stores (written when its reward is collected).
    ConsoleFields::Add<DailyRewards>("DailyRewards", "pendingPlayGameCount",
                                     [](const DailyRewards& d) { return d.pendingPlayGameCount(); });
    // Goes through the accessor because the flag itself is private.
    ConsoleFields::Add<RewardScreen>("RewardScreen", "pending",
                                     [](const RewardScreen& r) { return r.pending(); });
    // Keeps the amount of the last GiveReward, even after it is collected or a car is shown, so it
    // means something only together with pending and _sentReward.
    ConsoleFields::Add<RewardScreen>("RewardScreen", "_sentValue",
                                     [](const RewardScreen& r) { return r._sentValue; });
    // Shown as the enum's number: 0 for Money, 1 for Gold, 2 for Car.
    ConsoleFields::Add<RewardScreen>("RewardScreen", "_sentReward",
                                     [](const RewardScreen& r) { return static_cast<int>(r._sentReward); });
    // A double holds whole numbers exactly only up to 2^53.
    ConsoleFields::Add<ChestController>("ChestController", "lastChestOpen", [](const ChestController& c) {
        return static_cast<double>(c.lastChestOpen);
    });
    ConsoleFields::Add<ChestController>(
        "ChestController", "waitTimeMiliSeconds",
        [](const ChestController& c) { return static_cast<double>(c.waitTimeMiliSeconds); });
}

}  // namespace lw
