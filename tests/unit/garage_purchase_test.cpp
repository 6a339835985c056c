// Car purchases through the confirmation panel: one purchase pays once however the confirm is repeated,
// and the back key closes the panel first, so a panel left from before can never charge for another car.
#include "garage_fixture.h"

namespace lw::testing_garage {
namespace {

class CarPurchase : public GarageFixture {
  protected:
    void SetUp() override {
        StartMenu();
        OpenGarage();
    }
    void BackKey() {
        engine.input.QueueKey(Key::Escape, true);
        Frames(1);
        engine.input.QueueKey(Key::Escape, false);
        Frames(1);
    }
};

TEST_F(CarPurchase, ASecondConfirmPaysNothingAtAnyDistance) {
    for (int gap : {0, 1, 3, 8}) {
        SCOPED_TRACE(gap);
        Prefs::SetInt("Money", 30000);
        Prefs::SetInt("Bramblet", 0);
        Prefs::SetInt("SelectedCar", 0);
        garage->currentCar = 1;
        Frames(1);
        Tap("**/purchaseButton");
        Button* yes = ButtonAt("**/button_Purchase");
        ASSERT_NE(yes, nullptr);
        yes->Click();
        Frames(gap);
        yes->Click();
        Frames(1);
        EXPECT_EQ(Prefs::GetInt("Money", 0), 30000 - 12000);
        EXPECT_EQ(Prefs::GetInt("Bramblet", 0), 1);
        Frames(30);
    }
}

TEST_F(CarPurchase, TheBackKeyClosesTheOpenPanelAndALeftoverConfirmChargesNothing) {
    const int money = Prefs::GetInt("Money", 0);
    garage->ChangeCar("Right");  // Bramblet, not owned
    Frames(1);
    Tap("**/purchaseButton");
    Frames(20);
    ASSERT_EQ(hub->currentMenu, "WarningPanel");
    BackKey();
    EXPECT_EQ(hub->currentMenu, "GarageMenu") << "the panel closes; the garage stays";
    EXPECT_TRUE(Shown("**/garageMenu"));
    EXPECT_FALSE(Shown("**/greyPanel"));
    Frames(30);
    EXPECT_FALSE(Shown("**/warningPanel"));
    BackKey();
    Frames(30);
    EXPECT_EQ(hub->currentMenu, "MainMenu") << "with nothing open the back key leaves the garage";

    // Back in the garage on the selected, owned car: a confirm from an old panel buys nothing.
    OpenGarage();
    ASSERT_EQ(garage->currentCar, 0);
    ButtonAt("**/button_Purchase")->Click();
    garage->Purchase();
    Frames(1);
    EXPECT_EQ(Prefs::GetInt("Money", 0), money);
    EXPECT_EQ(Prefs::GetInt("Pipster", 0), 1);
}

}  // namespace
}  // namespace lw::testing_garage
