#pragma once
// The rewards' designer data, read from content/data/rewards.json: the world-clock address, the days of the
// daily calendar and the chests' waiting times.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/garage/Car.h"
#include "game/rewards/DailyRewardAsset.h"

namespace lw {

struct RewardsData {
    std::string worldClock;
    // The calendar's days in order; a car day names a car of the catalogue.
    std::vector<DailyRewardAssetPtr> calendar;
    // Catalogue indices of the cars of days 7 and 14 (-1: that day gives no car).
    int car1Index = -1;
    int car2Index = -1;
    uint64_t silverWaitMs = 0;
    uint64_t goldWaitMs = 0;
};

// Reads the data; `cars` is the catalogue in car-index order. On any problem returns empty data (no address,
// no days, zero waits) and sets `error` to a message naming the file, the entry and the field ("rewards.json:
// day 7: 'rewardCar' names no car of the catalogue: 'Nope'").
RewardsData ParseRewardsData(std::string_view json, const std::vector<CarPtr>& cars, std::string* error);
RewardsData LoadRewardsData(const std::string& contentDir, const std::vector<CarPtr>& cars,
                            std::string* error);

}  // namespace lw
