#pragma once
// The rewards' fields shown to the console's "field" predicate: the calendar's state, the reward pending
// on the reward screen and a chest's wait.
namespace lw {

void RegisterRewardsConsoleFields();

}  // namespace lw
