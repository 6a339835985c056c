/*
 * Gets the current date, compares it with the last claim and decides which day is open and what a
 * claim will store. firstEnter separates two routes through DateCheck: the check at start-up ends
 * in AutomaticCheck, which decides whether to press the button, while a press goes through
 * DailyCheck to CheckDay, which opens the calendar. CheckDay has to run before RewardPlayer, as it
 * sets the _dateNowStr and pendingCount_ that the claim takes. The saved values change when the
 * reward screen runs that claim.
 */
#include "game/rewards/DailyRewards.h"

#include "engine/core/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/Button.h"
#include "game/menus/MenuController.h"
#include "game/rewards/DailyRewards_Day.h"
#include "game/rewards/RewardDates.h"
#include "game/rewards/RewardScreen.h"
#include "game/shell/NetworkController.h"
#include "game/shell/SavedKeys.h"

namespace lw {

namespace {

bool Reachable(const Engine& engine) {
    return engine.app.internetReachability != NetworkReachability::NotReachable;
}

// Null both for a null button and for one without a day component; callers skip either case.
DailyRewards_Day* DayOf(Button* button) {
    return button ? button->gameObject().GetComponent<DailyRewards_Day>() : nullptr;
}

// The last claim's date, or nullopt when there is none or it cannot be read. A date kept in an older
// culture-dependent form is stored again as "YYYY-MM-DD" the first time it is read.
std::optional<CivilDate> StoredClaimDate() {
    const std::string stored = SavedKeys::OldDate.Get();
    if (stored.empty()) return std::nullopt;
    bool older = false;
    std::optional<CivilDate> d = ReadStoredDate(stored, &older);
    if (!d) {
        // The text is left as stored, so callers can still tell an unreadable date from no claim
        // at all.
        Log::Warning("Daily rewards: the stored claim date \"" + stored + "\" cannot be read");
    } else if (older) {
        SavedKeys::OldDate.Set(d->Iso());
    }
    return d;
}

}  // namespace

void DailyRewards::Awake() {
    Instance.Set(this);
}

void DailyRewards::Start() {
    CollectDays();
    if (Reachable(engine())) {
        Log::Info("Internet connection accepted.");
        DateCheck();
    }
}

// Fills both lists in step, in child order, so one index means the same day in each. Children
// without a button or a day component are skipped and take no day number. Without a parent both
// lists stay empty and DayCount is 0.
void DailyRewards::CollectDays() {
    rewardButtons.clear();
    dailyRewards.clear();
    if (!rewardButtonsParent) return;
    for (const auto& child : rewardButtonsParent->children()) {
        auto* button = child->GetComponent<Button>();
        DailyRewards_Day* day = DayOf(button);
        if (!day) continue;
        rewardButtons.push_back(button);
        dailyRewards.push_back(day->dailyRewardAsset);
        day->SetInitialReferences();
    }
}

void DailyRewards::DateCheck() {
    if (dateChecked) {
        ContinueDateCheck();
        return;
    }
    if (!http) {
        Log::Warning("Daily rewards: no web client, no current date");
        return;
    }
    // The answer may come after this menu is gone; the handle then gives null and the answer is
    // dropped.
    Handle<DailyRewards> self(this);
    http->Get(dateURL, [self](const HttpResponse& answer) {
        if (DailyRewards* calendar = self.Get()) calendar->OnDate(answer);
    });
}

void DailyRewards::OnDate(const HttpResponse& answer) {
    const std::optional<CivilDate> today = DateFromClockAnswer(answer);
    if (!today) {
        // Nothing opens; the next press of the daily-rewards button asks again. A press the player made
        // (not the check when the menu opens) is answered with the connection panel, so the button is
        // never seen to do nothing.
        Log::Warning("Daily rewards: no current date from the world clock");
        Log::Info("World clock answer: " + (!answer.error.empty() ? answer.error
                                            : !answer.Ok()        ? "status " + std::to_string(answer.status)
                                                                  : std::string("no date in it")));
        if (!firstEnter && MainMenuIsShown())
            if (NetworkController* network = NetworkController::Instance.Get()) network->NetworkError();
        return;
    }
    date = today->Iso();
    Log::Info("Current date is: " + date);
    ContinueDateCheck();
}

void DailyRewards::ContinueDateCheck() {
    // firstEnter stays true until DailyCheck clears it, so an answer that arrives after a press
    // counts as the answer to that press.
    if (firstEnter) {
        AutomaticCheck();
    } else if (MainMenuIsShown()) {
        CheckDay();
    } else {
        // A late answer to a press: the player has moved on (another menu, a scene load).
        Log::Info("Daily rewards: the calendar opens from the main menu only");
    }
    // Set after the branches: a DailyCheck run from inside AutomaticCheck still finds it false and
    // fetches the date again. Later checks reuse the date already held.
    dateChecked = true;
}

bool DailyRewards::MainMenuIsShown() const {
    const MenuController* hub = MenuController::Instance.Get();
    // Without a hub there is no menu name or loader to ask, so an active main menu is enough.
    if (!hub) return mainMenu && mainMenu->activeInHierarchy();
    return hub->currentMenu == "MainMenu" && mainMenu && mainMenu->activeInHierarchy() &&
           !hub->loader.loading();
}

void DailyRewards::AutomaticCheck() {
    const bool claimedBefore = !SavedKeys::OldDate.Get().empty();
    const std::optional<CivilDate> last = StoredClaimDate();
    const std::optional<CivilDate> today = CivilDate::FromIso(date);
    // A claim made yesterday gives 1 and is due; one made today gives 0 and is not, nor is a
    // stored date later than today. A date that cannot be read counts as due.
    const bool due = !claimedBefore || !last || !today || DaysBetween(*last, *today) >= 1;
    if (!due) {
        rewardTaken = true;
        return;
    }
    if (MainMenuIsShown()) {
        PressDailyRewardsButton();
        rewardTaken = false;
    } else {
        // Update makes the press later, in the first frame that shows the main menu.
        autoOpenWaiting_ = true;
        Log::Info("Daily rewards: a reward is due; the calendar opens when the main menu shows");
    }
}

void DailyRewards::PressDailyRewardsButton() {
    if (dailyRewardsButton)
        dailyRewardsButton->Click();
    else
        DailyCheck();
}

void DailyRewards::DailyCheck() {
    // Must come before DateCheck: it sends the answer to CheckDay rather than AutomaticCheck, and
    // lets OnDate show the connection panel on failure.
    firstEnter = false;
    if (Reachable(engine())) {
        CollectDays();
        Log::Info("Internet connection accepted.");
        DateCheck();
    } else if (NetworkController* network = NetworkController::Instance.Get()) {
        network->NetworkError();
    }
}

// Opens the calendar, then sorts the claim by the days since the last one. Claimed on Monday:
// Monday gives 0 and closes all days, Tuesday (1) and Wednesday (2) go on with the streak,
// Thursday (3) starts again at day 1.
void DailyRewards::CheckDay() {
    if (dailyRewardsMenu) dailyRewardsMenu->SetActive(true);
    if (canvas) {
        canvas->SetTrigger("mainmenu_close");
        canvas->SetTrigger("dailyrewardsmenu_open");
    }
    if (MenuController* hub = MenuController::Instance.Get()) hub->ChangeMenu("DailyRewardsMenu");

    const std::optional<CivilDate> today = CivilDate::FromIso(date);
    if (SavedKeys::OldDate.Get().empty()) {
        Log::Info("First play");
        ActivateButton(0);
        _dateNowStr = date;
        // The claim of index 0 stores 1, the index ArrangeRewards offers next.
        pendingCount_ = 1;
        // Only the first opening locks the calendar here. A later one keeps rewardTaken as it is,
        // since the saved date stays empty until the reward is collected, even with day 1 already
        // claimed.
        if (!buttonClicked) rewardTaken = false;
    } else {
        const std::optional<CivilDate> last = StoredClaimDate();
        // An unreadable stored date counts as a broken streak: day 1 again.
        const long long d = last && today ? DaysBetween(*last, *today) : 3;
        // Below 0 means the stored date lies after today; it is handled like a claim made today.
        if (d <= 0) {
            Log::Info("<1");
            DisableAll();
            rewardTaken = true;
        } else if (d <= 2) {
            Log::Info("12");
            ArrangeRewards();
            _dateNowStr = date;
            rewardTaken = false;
        } else {
            Log::Info("22222");
            ActivateButton(0);
            pendingCount_ = 1;
            _dateNowStr = date;
            rewardTaken = false;
        }
    }
    buttonClicked = true;
}

// With index 3, days 0 to 2 are ticked, day 3 keeps the state it has and the days from 4 on are
// locked. Ticked days stay pressable, but RewardPlayer turns them away through isTaken.
void DailyRewards::ActivateButton(int index) {
    for (int i = 0; i < DayCount(); ++i) {
        Button* button = rewardButtons[i];
        if (i > index) {
            button->interactable = false;
        } else if (i < index) {
            button->interactable = true;
            TickUp(i);
        }
    }
}

void DailyRewards::ArrangeRewards() {
    const int last = DayCount() - 1;
    if (last < 0) return;
    int k = SavedKeys::PlayGameCount.Get();
    if (k < 0) k = 0;
    // With 14 days, last is 13. A saved 12 offers index 12 and stores 13; a saved 13 offers index
    // 13 and stores 13 again, which is how the last day repeats. A negative count is taken as 0
    // above.
    if (k >= last) {
        ActivateButton(last);
        pendingCount_ = last;
    } else {
        ActivateButton(k);
        pendingCount_ = k + 1;
    }
}

void DailyRewards::DisableAll() {
    // The count saved by the last claim: 3 ticks indices 0 to 2 and locks the rest.
    const int count = SavedKeys::PlayGameCount.Get();
    for (int i = 0; i < DayCount(); ++i) {
        if (i < count)
            TickUp(i);
        else
            rewardButtons[i]->interactable = false;
    }
}

// The index is not checked, so callers keep it below DayCount. isTaken is set first, so that
// SetInitialReferences runs with the new state.
void DailyRewards::TickUp(int index) {
    if (DailyRewards_Day* day = DayOf(rewardButtons[index])) {
        day->isTaken = true;
        day->SetInitialReferences();
    }
}

// Takes the day number counted from 1, so day 1 is index 0 in both lists.
void DailyRewards::RewardPlayer(int value) {
    if (value < 1 || value > DayCount() || value > static_cast<int>(dailyRewards.size())) return;
    Button* button = rewardButtons[value - 1];
    DailyRewards_Day* day = DayOf(button);
    if (day && day->isTaken) return;  // a second tap on a day already claimed
    if (_dateNowStr.empty()) return;  // no opening has decided what a claim stores
    RewardScreen* screen = RewardScreen::Instance.Get();
    const DailyRewardAssetPtr& reward = dailyRewards[value - 1];
    if (!screen || !reward) {
        Log::Warning("Daily rewards: no reward screen to pay day " + std::to_string(value));
        return;
    }

    // What the claim stores, written when the reward is collected.
    const std::string claimDate = _dateNowStr;
    // Copied with the date at the tap, so another CheckDay before the reward is collected cannot
    // change what this claim stores.
    const int claimCount = pendingCount_;
    // -1 leaves the selected car alone; a car on a day other than 7 or 14 keeps it so.
    int selectCar = -1;
    if (reward->rewardType == DailyRewardAsset::RewardType::Car) {
        if (value == 14) {
            screen->customSprite = car2Sprite;
            selectCar = car2Index;
        } else if (value == 7) {
            screen->customSprite = car1Sprite;
            selectCar = car1Index;
        }
        screen->GiveCar(reward->rewardCar);
    } else {
        screen->GiveReward(reward->rewardType == DailyRewardAsset::RewardType::Gold
                               ? RewardScreen::RewardType::Gold
                               : RewardScreen::RewardType::Money,
                           reward->rewardValue);
    }
    // Captures plain values and not this, so the claim can still run if the calendar has been
    // destroyed by then.
    screen->SetClaim([claimDate, claimCount, selectCar] {
        SavedKeys::OldDate.Set(claimDate);
        SavedKeys::PlayGameCount.Set(claimCount);
        if (selectCar >= 0) SavedKeys::SelectedCar.Set(selectCar);
    });

    // Ticked before the reward is collected, which blocks a second tap on the day while the saved
    // data is still unchanged.
    TickUp(value - 1);
    rewardTaken = true;
    if (backButton) backButton->gameObject().SetActive(true);
}

void DailyRewards::BackButton() {
    // Also stops Update from correcting the hub's menu name while the player leaves.
    rewardTaken = true;
}

void DailyRewards::Update() {
    // Read without a copy: this runs every frame.
    const std::string_view oldDate = SavedKeys::OldDate.GetView();
    // lastLan_ starts empty, so without lanLogged_ an empty saved date would not be logged even
    // once.
    if (!lanLogged_ || oldDate != lastLan_) {
        // Written when it changes rather than every frame, so the log stays readable.
        lastLan_ = oldDate;
        lanLogged_ = true;
        Log::Info("LAN:" + lastLan_);
    }
    if (backButton) backButton->gameObject().SetActive(rewardTaken);
    // While a claim is open, the hub's menu name is made to follow the panel that is active. If
    // both panels are active, the main menu is tested last and wins.
    if (!rewardTaken && check)
        if (MenuController* hub = MenuController::Instance.Get()) {
            if (dailyRewardsMenu && dailyRewardsMenu->activeInHierarchy() &&
                hub->currentMenu != "DailyRewardsMenu")
                hub->currentMenu = "DailyRewardsMenu";
            if (mainMenu && mainMenu->activeInHierarchy() && hub->currentMenu != "MainMenu")
                hub->currentMenu = "MainMenu";
        }
    if (autoOpenWaiting_ && MainMenuIsShown()) {
        // Cleared before the press, so one due reward opens the calendar once.
        autoOpenWaiting_ = false;
        PressDailyRewardsButton();
        rewardTaken = false;
    }
}

}  // namespace lw
