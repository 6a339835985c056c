#pragma once
// One day button of the daily calendar: draws its number, the reward's picture and amount, or the tick of a
// claimed day.
#include <string>

#include "engine/core/Component.h"
#include "game/rewards/DailyRewardAsset.h"

namespace lw {

class Image;
class Text;

class DailyRewards_Day : public Component {
  public:
    DailyRewardAssetPtr dailyRewardAsset;
    int dayNumber = 1;  // 1-based
    Text* dayNumberText = nullptr;
    Image* rewardImage = nullptr;
    Text* rewardText = nullptr;
    // The day shows as claimed (in memory only; rebuilt from the calendar position at each opening).
    bool isTaken = false;

    void SetInitialReferences();

    // "+" and the value: plainly up to 10, grouped ("+2,500") above.
    static std::string RewardText(int value);
};

}  // namespace lw
