// The money and gold wallet: display, the one-second transaction, storing at the call, saturation.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "engine/core/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Text.h"
#include "game/shell/Wallet.h"

namespace lw {
namespace {

// Each test puts balances into an in-memory preference store, then calls Start, which builds the
// scene around a Wallet and ticks one frame. Transactions go straight to the wallet, and the tests
// compare three things: the stored balance, the texts and the animator's triggers. Time advances
// only through fixed 1/60 s ticks, so counts end on predictable frames.
constexpr float kDt = 1.0f / 60.0f;

// Gives the wallet a live component to belong to. Update refreshes the balance texts, so a test
// must tick a frame before it reads them.
struct WalletOwner : Component {
    Wallet wallet{*this};
    void Update() override { wallet.SetMoneyAndGold(); }
};

class WalletTest : public ::testing::Test {
  protected:
    // Only registers the scene; its builder runs when Start loads it. ReadStartingFigures is
    // called inside that builder, so a test must store its balances before Start, and owner is
    // null until then.
    void SetUp() override {
        store.OpenInMemory();
        Prefs::Use(&store);
        engine = std::make_unique<Engine>();
        engine->AddScene("wallet", [this](Scene& s) {
            GameObject* o = s.CreateObject("owner");
            owner = o->AddComponent<WalletOwner>();
            Wallet& w = owner->wallet;
            w.moneyText = o->CreateChild("moneyText")->AddComponent<Text>();
            w.goldText = o->CreateChild("goldText")->AddComponent<Text>();
            w.moneyLoseOrEarnText = o->CreateChild("moneyLoseOrEarnText")->AddComponent<Text>();
            w.goldLoseOrEarnText = o->CreateChild("goldLoseOrEarnText")->AddComponent<Text>();
            w.moneyTransactionAnimator = o->AddComponent<Animator>();
            w.ReadStartingFigures();
        });
    }
    void TearDown() override {
        // The time scale is static and outlives the engine, so a pause left on would freeze the
        // counts of later tests.
        Time::SetTimeScale(1);
        // The scene goes while the store is still installed, and Prefs lets go of the store before
        // the fixture destroys it.
        engine.reset();
        Prefs::Use(nullptr);
    }
    void Start() {
        engine->LoadSceneNow(0);
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Tick(kDt);
    }
    // Adds half a frame so the cast rounds to the nearest count: 1.1 s gives 66 ticks, even if the
    // division lands just under 66.
    void Seconds(float s) { Frames(static_cast<int>(s / kDt + 0.5f)); }
    Wallet& wallet() { return owner->wallet; }

    PrefsStore store;
    std::unique_ptr<Engine> engine;
    WalletOwner* owner = nullptr;
};

TEST_F(WalletTest, AbsentBalancesShowDoubleZero) {
    Start();
    EXPECT_EQ(wallet().moneyText->text, "00");
    EXPECT_EQ(wallet().goldText->text, "00");
}

TEST_F(WalletTest, AnEarningIsStoredAtOnceAndTheFigureCountsOverOneSecond) {
    Prefs::SetInt("Money", 78200);
    Start();
    EXPECT_EQ(wallet().moneyText->text, "78,200");
    wallet().MoneyTransaction("Money", false, 5000);
    EXPECT_EQ(Prefs::GetInt("Money", 0), 83200) << "a read right after the call sees the new balance";
    EXPECT_EQ(wallet().moneyLoseOrEarnText->text, "+5000");
    EXPECT_EQ(wallet().moneyLoseOrEarnText->color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(wallet().moneyTransactionAnimator->lastTrigger(), "money_earn");
    Seconds(0.5f);
    // The commas must go first, because stoi stops at the first one and would read "80,700" as 80.
    int shown = std::stoi([&] {
        std::string t = wallet().moneyText->text;
        t.erase(std::remove(t.begin(), t.end(), ','), t.end());
        return t;
    }());
    EXPECT_GT(shown, 78200);
    EXPECT_LT(shown, 83200);
    // With the 30 ticks above, these 36 make 66, just past the 60 that the count needs.
    Seconds(0.6f);
    EXPECT_EQ(wallet().moneyText->text, "83,200");
}

TEST_F(WalletTest, ASpendingShowsRedMinusAndASecondSpendingSeesTheFirst) {
    Prefs::SetInt("Gold", 3400);
    Start();
    wallet().MoneyTransaction("Gold", true, 3000);
    EXPECT_EQ(wallet().goldLoseOrEarnText->text, "-3000");
    EXPECT_EQ(wallet().goldLoseOrEarnText->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(wallet().moneyTransactionAnimator->lastTrigger(), "gold_lose");
    // A second purchase's balance check cannot spend the same gold again.
    EXPECT_LT(Prefs::GetInt("Gold", 0), 3000);
    // Ten ticks are a sixth of a second, so the second spending starts while the first is still
    // counting. The balance goes 3400, 400, 100.
    Frames(10);
    wallet().MoneyTransaction("Gold", true, 300);
    Seconds(1.1f);
    EXPECT_EQ(Prefs::GetInt("Gold", 0), 100);
    EXPECT_EQ(wallet().goldText->text, "100") << "overlapping counts end on the stored balance";
}

TEST_F(WalletTest, AnAmountOfZeroPlaysTheLabelAndChangesNothing) {
    Prefs::SetInt("Money", 500);
    Start();
    wallet().MoneyTransaction("Money", false, 0);
    EXPECT_EQ(wallet().moneyLoseOrEarnText->text, "+0");
    EXPECT_TRUE(wallet().moneyTransactionAnimator->WasTriggered("money_earn"));
    Seconds(1.1f);
    EXPECT_EQ(Prefs::GetInt("Money", 0), 500);
    EXPECT_EQ(wallet().moneyText->text, "500");
}

TEST_F(WalletTest, OtherTypeStringsDoNothing) {
    Prefs::SetInt("Money", 500);
    Prefs::SetInt("Gold", 50);
    Start();
    // The match is exact: a different case or a trailing space is enough to make the call do
    // nothing, with no label and no trigger.
    for (const char* type : {"money", "GOLD", "Coins", "", "Money "})
        wallet().MoneyTransaction(type, false, 10);
    Seconds(1.1f);
    EXPECT_EQ(Prefs::GetInt("Money", 0), 500);
    EXPECT_EQ(Prefs::GetInt("Gold", 0), 50);
    EXPECT_EQ(wallet().moneyLoseOrEarnText->text, "");
    EXPECT_TRUE(wallet().moneyTransactionAnimator->triggerHistory().empty());
}

// Both currencies share one animator, and no frame runs between the calls, so the history must
// hold both triggers in call order.
TEST_F(WalletTest, BothCurrenciesAtOnce) {
    Start();
    wallet().MoneyTransaction("Money", false, 5000);
    wallet().MoneyTransaction("Gold", false, 50);
    EXPECT_EQ(wallet().moneyLoseOrEarnText->text, "+5000");
    EXPECT_EQ(wallet().goldLoseOrEarnText->text, "+50");
    EXPECT_EQ(wallet().moneyTransactionAnimator->triggerHistory(),
              (std::vector<std::string>{"money_earn", "gold_earn"}));
    Seconds(1.1f);
    EXPECT_EQ(wallet().moneyText->text, "5,000");
    EXPECT_EQ(wallet().goldText->text, "50");
}

TEST_F(WalletTest, TheCountStandsStillWhileTheGameIsPaused) {
    Prefs::SetInt("Money", 1000);
    Start();
    wallet().MoneyTransaction("Money", false, 1000);
    Seconds(0.3f);
    Time::SetTimeScale(0);
    Frames(1);  // the figure shows the count's last step
    std::string during = wallet().moneyText->text;
    Seconds(2.0f);
    EXPECT_EQ(wallet().moneyText->text, during);
    Time::SetTimeScale(1);
    // Only unpaused ticks move the count: 18 before the pause and 48 here make 66, past the 60 it
    // needs.
    Seconds(0.8f);
    EXPECT_EQ(wallet().moneyText->text, "2,000");
}

TEST_F(WalletTest, BalancesSaturateInsteadOfWrapping) {
    EXPECT_EQ(Wallet::Apply(INT_MAX - 5, false, 100), INT_MAX);
    EXPECT_EQ(Wallet::Apply(INT_MIN + 5, true, 100), INT_MIN);
    EXPECT_EQ(Wallet::Apply(INT_MAX, true, INT_MAX), 0);
    // 0 minus INT_MIN is 2,147,483,648, one more than an int can hold, so the result clamps to
    // INT_MAX.
    EXPECT_EQ(Wallet::Apply(0, true, INT_MIN), INT_MAX) << "taking away the most negative amount";
    Prefs::SetInt("Money", INT_MAX - 10);
    Start();
    wallet().MoneyTransaction("Money", false, 1000);
    EXPECT_EQ(Prefs::GetInt("Money", 0), INT_MAX);
    Seconds(1.1f);
    EXPECT_EQ(wallet().moneyText->text, "2,147,483,647");
}

}  // namespace
}  // namespace lw
