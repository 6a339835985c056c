#pragma once
// The money and gold wallet: both balances in the saved data, their figures on screen and the animated
// one-second transaction. One class for both owners (the main-menu hub and the parking scene's UI).
//
// A transaction changes the stored balance at the call, so a read right after it (a second purchase's
// balance check) sees the new balance and leaving the scene mid-count loses nothing; the figure still
// counts from the shown value to the new balance over one second with its +N / -N label, colour and
// animator trigger. Balances saturate at the 32-bit limits instead of wrapping.
#include <string_view>

#include "engine/core/Handle.h"

namespace lw {

class Animator;
class Component;
class Text;
class Tween;

class Wallet {
  public:
    static constexpr float kCountSeconds = 1.0f;

    explicit Wallet(Component& owner) : owner_(owner) {}
    Wallet(const Wallet&) = delete;
    Wallet& operator=(const Wallet&) = delete;

    // Last read balances, refreshed by SetMoneyAndGold.
    int money = 0;
    int gold = 0;
    // The figures shown while a count runs (double, so every 32-bit balance is exact).
    double virtualMoney = 0;
    double virtualGold = 0;

    Text* moneyText = nullptr;
    Text* goldText = nullptr;
    Text* moneyLoseOrEarnText = nullptr;
    Text* goldLoseOrEarnText = nullptr;
    // Plays the label animations on "money_earn", "money_lose", "gold_earn", "gold_lose".
    Animator* moneyTransactionAnimator = nullptr;

    // The owner's starting figures: virtualMoney / virtualGold from the store.
    void ReadStartingFigures();
    // Refreshes both figures from the store; the owner calls it every frame.
    void SetMoneyAndGold();
    // type "Money" or "Gold" (exact); lose subtracts. Any other type does nothing.
    void MoneyTransaction(std::string_view type, bool lose, int amount);

    // The two halves of a transaction, for callers that store first and show the count later (the level
    // reward is stored when the level is won and counted one second later).
    // Stores the change; returns false for an unknown type.
    static bool Commit(std::string_view type, bool lose, int amount);
    // Shows the label, sets the trigger and counts the figure from its shown value to the stored balance.
    void PlayCount(std::string_view type, bool lose, int amount);

    // The figure a currency shows now (the stored integer, or the counting value).
    double ShownMoney() const;
    double ShownGold() const;

    // Saturating change of a balance.
    static int Apply(int balance, bool lose, int amount);

  private:
    Component& owner_;
    Handle<Tween> moneyCount_;
    Handle<Tween> goldCount_;
    char buffer_[32] = {};
};

}  // namespace lw
