// The paint menu on the real main menu: which action a colour offers, preview and undo, saving, buying with
// gold (its own price, once), the video unlock, the back key, and the colours restored at a menu start.
#include "content/ColorCatalogue.h"
#include "engine/render/MeshRenderer.h"
#include "game/garage/ColorInformation.h"
#include "garage_fixture.h"

namespace lw::testing_garage {
namespace {

// Drives the paint menu of the real scene by tapping buttons found by path, then checks what a tap
// left behind: the car's live material, the saved prefs, the log and which widgets are shown.
// Tests in Paint begin with the garage and its paint menu already open, while those in
// PaintRestore write a save first and start the menu themselves, because colours are put back at
// that start. Within one test the prefs and the material carry over from step to step, so the
// order of previews, saves and exits is part of what is tested.
class Paint : public GarageFixture {
  protected:
    void SetUp() override {
        StartMenu();
        OpenGarage();
        OpenPaint();
    }
    // Null when the path finds nothing or the object has no ColorInformation. Tests read prices
    // through it, so a changed price needs no change here.
    ColorInformation* Info(std::string_view name) {
        GameObject* o = Find(std::string("**/colors/") + std::string(name));
        return o ? o->GetComponent<ColorInformation>() : nullptr;
    }
    // Taps a colour and, for one to buy, opens the pop-up as the buy button does.
    void Preview(std::string_view name) { Tap(std::string("**/colors/") + std::string(name)); }
    // The pop-up deals with the colour previewed last, so a Preview has to come first.
    void OpenPopUp() { Tap("**/customizationMenu/buyColor"); }
    void ConfirmPurchase() { Tap("**/pop_up/box/purchaseProcessObjects/yesButton"); }
};

TEST_F(Paint, AColourOffersSaveBuyOrWatchByWhatItCosts) {
    struct Case {
        const char* colour;
        bool save, buy, watch;
    };
    // One free colour, two sold for gold (one plain, one patterned) and one unlocked by video. All
    // rows run in the same open menu, so each preview must also hide the button the row before it
    // showed.
    for (const Case& c :
         {Case{"RedColor", true, false, false}, Case{"BlueColor", false, true, false},
          Case{"GreenCamouflage", false, true, false}, Case{"DesertCamouflage", false, false, true}}) {
        SCOPED_TRACE(c.colour);
        Preview(c.colour);
        EXPECT_EQ(Shown("**/customizationMenu/selectColor"), c.save);
        EXPECT_EQ(Shown("**/customizationMenu/buyColor"), c.buy);
        EXPECT_EQ(Shown("**/customizationMenu/watchButton"), c.watch);
    }
    // Free colours are owned from the first play on; the others are not.
    EXPECT_EQ(Prefs::GetInt("WhiteColor", 0), 1);
    // Previewing alone must not grant ownership. With a default of 0, a missing key and a stored 0
    // both count as not owned.
    EXPECT_EQ(Prefs::GetInt("BlueColor", 0), 0);
    EXPECT_EQ(Prefs::GetInt("DesertCamouflage", 0), 0);
}

TEST_F(Paint, LeavingWithoutSavingPutsTheExactPreviousPaintBack) {
    // A reference to the car's live material, so later reads see each preview; the values to
    // compare with are copied out below before anything is tapped.
    Material& m = ShownPaint();
    const Color color = m.color, spec = m.specColor;
    const float gloss = m.glossiness;
    Preview("BlueColor");
    // Proves the preview really changed the paint; otherwise the checks after leaving would pass
    // with nothing to undo.
    EXPECT_NE(m.color.b, color.b);
    // A second preview on top of the first: leaving must return to the paint worn when the menu
    // opened, not to BlueColor.
    Preview("GreenCamouflage");
    EXPECT_EQ(m.mainTexture, "camo_GreenCamouflage");
    EXPECT_FLOAT_EQ(m.color.r, 1.0f) << "a camouflage shows its pattern on a white base";
    Tap("**/paintBackButton");
    EXPECT_FALSE(Shown("**/customizationMenu"));
    EXPECT_FLOAT_EQ(m.color.r, color.r);
    EXPECT_FLOAT_EQ(m.color.g, color.g);
    EXPECT_FLOAT_EQ(m.color.b, color.b);
    EXPECT_FLOAT_EQ(m.specColor.r, spec.r);
    EXPECT_FLOAT_EQ(m.glossiness, gloss);
    EXPECT_EQ(m.mainTexture, "") << "no texture before, none after";
    EXPECT_TRUE(Log::Contains("Color NOT saved, returning the default color"));
    EXPECT_EQ(Prefs::GetString("Pipster_selectedColor", ""), "");

    // A car wearing a pattern gets the pattern back, not just a colour.
    m.SetTexture("_MainTex", "camo_GreenCamouflage");
    // The pattern is written straight to the material while no colour is saved, so it can only
    // come back from what the car wore when the menu was reopened.
    m.SetColor("_Color", {1, 1, 1, 1});
    Tap("**/customizeButton");
    Preview("RedColor");
    EXPECT_EQ(m.mainTexture, "");
    Tap("**/paintBackButton");
    EXPECT_EQ(m.mainTexture, "camo_GreenCamouflage");
}

TEST_F(Paint, AColourPreviewedAfterASaveDoesNotStayOnTheCar) {
    Material& m = ShownPaint();
    Preview("RedColor");
    Tap("**/customizationMenu/selectColor");
    EXPECT_EQ(Prefs::GetString("Pipster_selectedColor", ""), "RedColor");
    // Copied after the save, so it holds the saved paint and not the one the car had when the menu
    // opened.
    const Color red = m.color;
    Preview("BlackColor");
    EXPECT_NE(m.color.r, red.r);
    Tap("**/paintBackButton");
    EXPECT_TRUE(Log::Contains("Color saved"));
    EXPECT_FLOAT_EQ(m.color.r, red.r) << "the saved colour, not the one last previewed";
    EXPECT_FLOAT_EQ(m.color.g, red.g);
}

TEST_F(Paint, AGoldColourBoughtWithExactlyItsPriceIsOwnedSavedAndOwnedForEveryCar) {
    const int price = Info("GreenCamouflage")->price;
    // The exact price is the boundary: a balance equal to the price must be enough, and it ends at
    // 0.
    Prefs::SetInt("Gold", price);
    Preview("GreenCamouflage");
    OpenPopUp();
    EXPECT_EQ(Find("**/pop_up/box/price")->GetComponent<Text>()->text, std::to_string(price));
    ConfirmPurchase();
    // The default of -1 keeps a missing key from passing as an empty balance.
    EXPECT_EQ(Prefs::GetInt("Gold", -1), 0);
    EXPECT_EQ(Prefs::GetInt("GreenCamouflage", 0), 1);
    EXPECT_EQ(Prefs::GetString("Pipster_selectedColor", ""), "GreenCamouflage");
    EXPECT_FALSE(Shown("**/pop_up"));
    EXPECT_FALSE(Shown("**/colors/GreenCamouflage/priceBadge")) << "an owned colour loses its badges";
    EXPECT_EQ(ShownPaint().mainTexture, "camo_GreenCamouflage");
    Tap("**/paintBackButton");
    EXPECT_EQ(ShownPaint().mainTexture, "camo_GreenCamouflage") << "saved: the paint stays";

    // Owned for another car too: it offers saving there.
    Prefs::SetInt("Bramblet", 1);
    // Steps from Pipster, car 0, to Bramblet, car 1. The colour's key carries no car name, so the
    // purchase counts here too, while the selected colour is stored per car.
    garage->ChangeCar("Right");
    Frames(1);
    OpenPaint();
    Preview("GreenCamouflage");
    EXPECT_TRUE(Shown("**/customizationMenu/selectColor"));
    EXPECT_FALSE(Shown("**/customizationMenu/buyColor"));
}

TEST_F(Paint, NotEnoughGoldShowsTheNoticeAndChangesNothing) {
    const int price = Info("UrbanCamouflage")->price;
    // One gold short, the largest balance that must still be refused.
    Prefs::SetInt("Gold", price - 1);
    Preview("UrbanCamouflage");
    OpenPopUp();
    ConfirmPurchase();
    EXPECT_TRUE(Shown("**/pop_up"));
    EXPECT_FALSE(Shown("**/pop_up/box/purchaseProcessObjects"));
    EXPECT_EQ(Find("**/pop_up/box/message")->GetComponent<Text>()->text, "Not enough balance!");
    EXPECT_EQ(Prefs::GetInt("Gold", 0), price - 1);
    // Fails only on a stored 1; a missing key and a stored 0 are both accepted.
    EXPECT_FALSE(Prefs::HasKey("UrbanCamouflage") && Prefs::GetInt("UrbanCamouflage", 0) == 1);
    EXPECT_EQ(Prefs::GetString("Pipster_selectedColor", ""), "");
    // The next purchase starts from the question again.
    Tap("**/pop_up/box/closeButton");
    OpenPopUp();
    EXPECT_TRUE(Shown("**/pop_up/box/purchaseProcessObjects"));
    EXPECT_EQ(Find("**/pop_up/box/message")->GetComponent<Text>()->text,
              "Are you sure you want to purchase?");
}

TEST_F(Paint, TheColourBeingBoughtIsChargedItsOwnPriceWhateverTheButtonSays) {
    Prefs::SetInt("Gold", 1000);
    Preview("PinkCamouflage");
    paint->BuyColorButton(150);  // a binding left with another colour's price
    // Tells the two prices apart only while PinkCamouflage does not itself cost 150.
    EXPECT_EQ(Prefs::GetInt("Gold", 0), 1000 - Info("PinkCamouflage")->price);
    EXPECT_EQ(Prefs::GetInt("PinkCamouflage", 0), 1);
}

TEST_F(Paint, ASecondConfirmOfOnePurchasePaysOnceAtAnyDistance) {
    // Frames run between the two clicks; 0 puts both before the next tick.
    for (int gap : {0, 1, 3, 8}) {
        SCOPED_TRACE(gap);
        Prefs::SetInt("Gold", 3000);
        // The round before left the colour owned, and an owned colour offers saving instead of
        // buying, so ownership is reset along with the gold.
        Prefs::SetInt("OrangeColor", 0);
        Preview("OrangeColor");
        OpenPopUp();
        // Kept and clicked directly, so the second click reaches the same button whatever the
        // pop-up did in between.
        Button* yes = ButtonAt("**/pop_up/box/purchaseProcessObjects/yesButton");
        ASSERT_NE(yes, nullptr);
        yes->Click();
        Frames(gap);
        yes->Click();
        Frames(1);
        EXPECT_EQ(Prefs::GetInt("Gold", 0), 3000 - Info("OrangeColor")->price);
    }
}

TEST_F(Paint, TheVideoUnlocksTheColourItWasAskedForAndOnlyOneAVideoMayUnlock) {
    Preview("DesertCamouflage");
    Tap("**/customizationMenu/watchButton");
    ASSERT_EQ(ads.videos.size(), 1u);
    EXPECT_EQ(ads.videos[0], "Camouflage");
    // The reward names only the kind of video, not a colour, so the menu has to remember that
    // DesertCamouflage asked for it.
    ads.Reward("Camouflage");
    EXPECT_EQ(Prefs::GetInt("DesertCamouflage", 0), 1);
    EXPECT_EQ(Prefs::GetString("Pipster_selectedColor", ""), "DesertCamouflage");
    EXPECT_FALSE(Shown("**/colors/DesertCamouflage/videoBadge"));
    EXPECT_EQ(ShownPaint().mainTexture, "camo_DesertCamouflage");

    // A late reward after the player moved on to a gold colour unlocks nothing more.
    Preview("PinkCamouflage");
    ads.Reward("Camouflage");
    EXPECT_EQ(Prefs::GetInt("PinkCamouflage", 0), 0);
    // A reward nobody asked for in this visit unlocks nothing.
    Tap("**/paintBackButton");
    OpenPaint();
    Preview("PinkCamouflage");
    ads.Reward("Camouflage");
    EXPECT_EQ(Prefs::GetInt("PinkCamouflage", 0), 0);
}

TEST_F(Paint, TheBackKeyClosesThePaintMenuBeforeLeavingTheGarage) {
    Material& m = ShownPaint();
    const Color before = m.color;
    Preview("BlueColor");
    // Press and release are queued in separate frames, so the menu sees one complete key press,
    // which may close only one layer.
    engine.input.QueueKey(Key::Escape, true);
    Frames(1);
    engine.input.QueueKey(Key::Escape, false);
    Frames(1);
    EXPECT_FALSE(Shown("**/customizationMenu"));
    EXPECT_EQ(hub->currentMenu, "GarageMenu");
    EXPECT_FLOAT_EQ(m.color.b, before.b) << "closed as its own back button closes it";
}

class PaintRestore : public GarageFixture {};

TEST_F(PaintRestore, EveryCarTakesItsSavedColourAtTheMenuStart) {
    Prefs::SetInt("FirstPlay", 1);
    Prefs::SetString("Pipster_selectedColor", "BlueColor");
    Prefs::SetString("Bramblet_selectedColor", "GreenCamouflage");
    // Three different saves: a plain colour for car 0, a pattern for car 1 and an unknown name for
    // car 2. Durmont gets no entry, which covers the empty value.
    Prefs::SetString("Cassivel_selectedColor", "NoSuchColor");
    StartMenu();
    const Color blue{0.10f, 0.30f, 0.85f, 1};
    EXPECT_NEAR(PaintOf(0).color.b, blue.b, 1e-4);
    EXPECT_EQ(PaintOf(0).mainTexture, "");
    EXPECT_EQ(PaintOf(1).mainTexture, "camo_GreenCamouflage");
    EXPECT_FLOAT_EQ(PaintOf(1).color.g, 1.0f);
    EXPECT_TRUE(Log::Contains("Selected color for Pipster is BlueColor"));
    EXPECT_TRUE(Log::Contains("Fonksiyon butonu: BlueColor"));
    EXPECT_TRUE(Log::Contains("Selected color for Cassivel is NoSuchColor"));
    EXPECT_TRUE(Log::Contains("Selected color for Durmont is ")) << "an empty value is logged too";
    // This line is logged for BlueColor, which has a button, and must be absent for a name that
    // matches none.
    EXPECT_FALSE(Log::Contains("Fonksiyon butonu: NoSuchColor"));
    EXPECT_EQ(PaintOf(2).mainTexture, "") << "a name no button has leaves the car as made";
}

TEST_F(PaintRestore, TheCarInPlayWearsTheGaragePaintOnBodyRoofAndPillars) {
    Prefs::SetInt("FirstPlay", 1);
    Prefs::SetString("Pipster_selectedColor", "PinkCamouflage");
    Prefs::SetInt("SelectedLevel", 1);
    StartMenu();
    // Taken before the next scene loads, because the garage component belongs to the menu scene.
    MaterialPtr garagePaint = garage->CarAt(0)->bodyMaterial;
    engine.LoadSceneNow(2);
    Frames(2);
    for (const char* part : {"cars/Pipster/body", "cars/Pipster/cabin"}) {
        SCOPED_TRACE(part);
        GameObject* o = Find(part);
        ASSERT_NE(o, nullptr);
        auto* renderer = o->GetComponent<MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        // Compares the material pointers, so a copy with equal colours would fail.
        EXPECT_EQ(renderer->material, garagePaint) << "one material for the garage and the road";
        EXPECT_EQ(renderer->material->mainTexture, "camo_PinkCamouflage");
    }
}

}  // namespace
}  // namespace lw::testing_garage
