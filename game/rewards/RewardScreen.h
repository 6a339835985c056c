#pragma once
// The reward pop-up of the main menu: shows a reward (a picture and "+" with the amount) and pays it when
// the player presses its collect button. The daily calendar pays through it.
//
// A shown reward is paid exactly once: Collect pays only while a reward is pending, so a second tap during
// the closing fade pays nothing. A claim that belongs to the payment (the calendar's day, date and count)
// is handed over with the reward and committed by the same Collect, never before.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/garage/Car.h"

namespace lw {

class GameObject;
class Image;
class Text;

class RewardScreen : public Component {
  public:
    enum class RewardType { Money = 0, Gold = 1, Car = 2 };

    // The first reward screen created.
    static inline InstanceSlot<RewardScreen> Instance;

    static constexpr float kFadeSeconds = 0.3f;

    GameObject* rewardScreen = nullptr;  // with a CanvasGroup
    Image* rewardImage = nullptr;
    Text* rewardText = nullptr;
    std::string moneySprite;
    std::string goldSprite;
    // The picture of a car; callers may set it before showing a car.
    std::string customSprite;

    int _sentValue = 0;
    RewardType _sentReward = RewardType::Money;
    CarPtr _sentCar;

    void Awake() override;

    void GiveReward(RewardType rewardType, int value);
    void GiveCar(CarPtr car);
    // Pays the pending reward (and commits its claim), then closes. Does nothing when nothing is pending.
    void Collect();
    void OpenRewardScreen();
    void CloseRewardScreen();

    // What Collect commits together with the payment of the reward shown next; set after GiveReward or
    // GiveCar, cleared when it has run.
    void SetClaim(std::function<void()> commit) { claim_ = std::move(commit); }
    // A reward is shown and not yet collected.
    bool pending() const { return pending_; }

    // "+" and the value: plainly up to 9, grouped ("+1,500") from 10 on.
    static std::string AmountText(int value);

  private:
    bool pending_ = false;
    std::function<void()> claim_;
};

}  // namespace lw
