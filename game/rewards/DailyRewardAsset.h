#pragma once
// One day's reward of the daily calendar, a designer-made data object: money, gold or a car.
#include <memory>
#include <string>

#include "game/garage/Car.h"

namespace lw {

struct DailyRewardAsset {
    enum class RewardType { Money = 0, Gold = 1, Car = 2 };

    // Pictures of the reward by type, and of a claimed day.
    std::string moneySprite;
    std::string goldSprite;
    std::string carSprite;
    std::string tickSprite;
    RewardType rewardType = RewardType::Money;
    int rewardValue = 100;
    CarPtr rewardCar;  // the car a Car reward gives
};

using DailyRewardAssetPtr = std::shared_ptr<DailyRewardAsset>;

}  // namespace lw
