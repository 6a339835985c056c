/*
 * Changes a saved balance and counts the on-screen figure towards it. ReadStartingFigures has to
 * run first, because the figures begin at 0 and SetMoneyAndGold would draw that 0 rather than the
 * stored balance. After that, a tween started by PlayCount moves the figure, and SetMoneyAndGold
 * redraws both labels from the store and the figures.
 */
#include "game/shell/Wallet.h"

#include <climits>
#include <string>

#include "engine/core/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Tween.h"
#include "engine/ui/Text.h"
#include "game/shell/SavedKeys.h"

namespace lw {

namespace {
constexpr Color kLoseColor{1, 0, 0, 1};
constexpr Color kEarnColor{0, 1, 0, 1};

// The figure truncated toward zero equals the balance: show the balance itself.
bool ShowsBalance(double virtualValue, int balance) {
    // A count up to 500 shows 499.7 as it is, but 500.4 on the way down already counts as 500.
    return static_cast<long long>(virtualValue) == static_cast<long long>(balance);
}
double Shown(double virtualValue, int balance) {
    return ShowsBalance(virtualValue, balance) ? static_cast<double>(balance) : virtualValue;
}
}  // namespace

int Wallet::Apply(int balance, bool lose, int amount) {
    // Sums in 64 bits, so neither the negation nor the addition can overflow: 2147483600 plus 100
    // is held exactly, then capped at 2147483647.
    long long v = static_cast<long long>(balance) + (lose ? -static_cast<long long>(amount) : amount);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

void Wallet::ReadStartingFigures() {
    virtualMoney = SavedKeys::Money.Get();
    virtualGold = SavedKeys::Gold.Get();
}

double Wallet::ShownMoney() const {
    return Shown(virtualMoney, money);
}
double Wallet::ShownGold() const {
    return Shown(virtualGold, gold);
}

void Wallet::SetMoneyAndGold() {
    money = SavedKeys::Money.Get();
    gold = SavedKeys::Gold.Get();
    if (moneyText) {
        size_t n = ShowsBalance(virtualMoney, money) ? FormatGroupedTo(buffer_, sizeof buffer_, money)
                                                     : FormatGroupedTo(buffer_, sizeof buffer_, virtualMoney);
        moneyText->SetText(std::string_view(buffer_, n < sizeof buffer_ ? n : sizeof buffer_ - 1));
    }
    if (goldText) {
        size_t n = ShowsBalance(virtualGold, gold) ? FormatGroupedTo(buffer_, sizeof buffer_, gold)
                                                   : FormatGroupedTo(buffer_, sizeof buffer_, virtualGold);
        goldText->SetText(std::string_view(buffer_, n < sizeof buffer_ ? n : sizeof buffer_ - 1));
    }
}

bool Wallet::Commit(std::string_view type, bool lose, int amount) {
    const IntKey* key = SavedKeys::Currency(type);
    if (!key) return false;
    // Starts from the store, not from the money or gold fields, which may be a frame old.
    key->Set(Apply(key->Get(), lose, amount));
    return true;
}

void Wallet::PlayCount(std::string_view type, bool lose, int amount) {
    const IntKey* key = SavedKeys::Currency(type);
    if (!key) return;
    // Compares addresses, so Currency must return the SavedKeys object itself; whatever is not
    // Money is handled as gold here.
    bool isMoney = key == &SavedKeys::Money;
    Text* label = isMoney ? moneyLoseOrEarnText : goldLoseOrEarnText;
    if (label) {
        std::string sign = lose ? "-" : "+";
        sign += std::to_string(amount);
        label->SetText(sign);
        label->color = lose ? kLoseColor : kEarnColor;
    }
    if (moneyTransactionAnimator)
        moneyTransactionAnimator->SetTrigger(isMoney ? (lose ? "money_lose" : "money_earn")
                                                     : (lose ? "gold_lose" : "gold_earn"));

    // Count from what the player sees now to the stored balance; a count still running is replaced.
    // The tween drives the progress 0..1 (default ease, game clock); the figure follows it exactly.
    double to = key->Get();
    // With 100 shown and 150 just stored, this gives 100; a count interrupted at 120.5 resumes
    // from 120.5.
    double from = isMoney ? ShownMoney() : ShownGold();
    double* figure = isMoney ? &virtualMoney : &virtualGold;
    Handle<Tween>& running = isMoney ? moneyCount_ : goldCount_;
    // The old count must stop before the figure is set, or both tweens would write to it.
    Tweens::Kill(running);
    *figure = from;
    // The callback keeps a raw pointer into this wallet, so the wallet must outlive the count.
    running = Tweens::FromTo(
        owner_, [figure, from, to](float p) { *figure = p == 1.0f ? to : from + (to - from) * p; }, 0.0f,
        1.0f, kCountSeconds);
}

void Wallet::MoneyTransaction(std::string_view type, bool lose, int amount) {
    // Storing comes first because PlayCount reads its target from the store.
    if (!Commit(type, lose, amount)) return;
    PlayCount(type, lose, amount);
}

}  // namespace lw
