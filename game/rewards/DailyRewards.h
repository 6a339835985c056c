#pragma once
// The daily calendar of the main menu: one claim per calendar day, consecutive days (or one day skipped)
// advance through the days, a gap of three or more days starts again at day 1, and past the last day the
// last day's reward is offered every day. The date comes from the world-clock service, never from the
// device clock, so without a connection nothing can be claimed. When the main menu opens with a reward due,
// the calendar opens by itself and cannot be left until the reward is claimed; the reward is shown and paid
// by the reward screen.
//
// Saved data: "OldDate" (the last claim, "YYYY-MM-DD"; empty: never claimed) and "PlayGameCount" (the
// calendar position: the index of the day the next advance offers). Opening the calendar only decides what
// a claim would store; the day, the date, the count, and a car's ownership and selection are all stored
// together when the player collects the reward, so quitting before that loses nothing and skips nothing.
#include <string>
#include <vector>

#include "engine/core/CivilDate.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/rewards/DailyRewardAsset.h"

namespace lw {

class Animator;
class Button;
class GameObject;
class HttpClient;
struct HttpResponse;

class DailyRewards : public Component {
  public:
    // The calendar of the loaded main menu (the console points it at another world clock).
    static inline InstanceSlot<DailyRewards> Instance;
    // The address the console's local world clock put in force for this run (empty: none); it wins over
    // the command line and the designer data when a menu is built.
    static inline std::string clockOverride;

    std::string dateURL;
    // The current date as received ("YYYY-MM-DD"); empty until a fetch has succeeded.
    std::string date;
    Button* dailyRewardsButton = nullptr;
    GameObject* dailyRewardsMenu = nullptr;
    GameObject* mainMenu = nullptr;
    Button* backButton = nullptr;
    bool rewardTaken = false;
    bool buttonClicked = false;
    bool check = true;
    bool firstEnter = true;
    bool dateChecked = false;
    std::vector<DailyRewardAssetPtr> dailyRewards;
    GameObject* rewardButtonsParent = nullptr;
    std::vector<Button*> rewardButtons;
    Animator* canvas = nullptr;
    std::string car1Sprite;
    std::string car2Sprite;
    // Car indices selected by the day-7 and day-14 cars (their places in the catalogue).
    int car1Index = 8;
    int car2Index = 13;
    // The date a claim made now stores.
    std::string _dateNowStr;

    // The app's web client (none: every fetch fails).
    HttpClient* http = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;

    void DailyCheck();
    void RewardPlayer(int value);
    void BackButton();
    void ActivateButton(int index);
    void ArrangeRewards();
    void DisableAll();

    // The calendar position a claim made now stores.
    int pendingPlayGameCount() const { return pendingCount_; }

  private:
    void CollectDays();
    void DateCheck();
    void OnDate(const HttpResponse& answer);
    void ContinueDateCheck();
    void AutomaticCheck();
    void PressDailyRewardsButton();
    bool MainMenuIsShown() const;
    void CheckDay();
    void TickUp(int index);
    int DayCount() const { return static_cast<int>(rewardButtons.size()); }

    int pendingCount_ = 0;
    bool autoOpenWaiting_ = false;
    std::string lastLan_;
    bool lanLogged_ = false;
};

}  // namespace lw
