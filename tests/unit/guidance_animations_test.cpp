// The hint and decoration animations at fixed times: positions, scales, fills, alphas, colours, texture
// offsets and the stop lamp's emission, on the game and the real clock.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/guidance/Arrow_MainMenu.h"
#include "game/guidance/GearAnimation.h"
#include "game/guidance/GearArrowAnim.h"
#include "game/guidance/GearPopUp.h"
#include "game/guidance/Hata.h"
#include "game/guidance/Highlighter.h"
#include "game/guidance/Meshdeactive.h"
#include "game/guidance/MessageBox.h"
#include "game/guidance/MoreRewardAnim.h"
#include "game/guidance/NowAvailable.h"
#include "game/guidance/PlusIconPointer.h"
#include "game/guidance/PointFinger.h"
#include "game/guidance/TrailerCars.h"
#include "game/guidance/WaterAnimation.h"
#include "game/shell/SavedKeys.h"
#include "vehicle/ControlButton.h"

namespace lw {
namespace {

// Plays each animation in a small scene of its own, in steps of a hundredth of a second, and
// compares what it has changed with values worked out by hand. A test describes its objects in a
// builder, Load creates them and runs one frame, and RunTo moves on to the moments to check. Saved
// values, the network state and other inputs are set before Load, because components may read them
// at set-up. RunTo counts real time, so a time scale of 0 stops the game clock but not the test.
constexpr float kDt = 0.01f;

class Animations : public ::testing::Test {
  protected:
    // One scene is registered, and it calls whatever builder is stored at that moment, so a test
    // can load scene 0 again with other contents. An empty std::function would throw when called,
    // hence the check.
    Animations() {
        store.OpenInMemory();
        Prefs::Use(&store);
        engine.SetPrefs(&store);
        engine.AddScene("scene", [this](Scene& s) {
            if (build) build(s);
        });
    }
    // The time scale and the current store are global. The store is a member and goes away with
    // the fixture, so Prefs must let go of it here.
    ~Animations() override {
        Time::SetTimeScale(1);
        Prefs::Use(nullptr);
    }
    // Builds the scene and runs its first frame (set-up and the first step).
    void Load(std::function<void(Scene&)> b) {
        build = std::move(b);
        engine.LoadSceneNow(0);
        // This first frame isn't added to elapsed, and elapsed isn't reset either: a test that
        // loads again sets it to 0 itself.
        engine.Tick(kDt);
    }
    // Runs until `seconds` of real time have passed since the first frame of the scene.
    void RunTo(float seconds) {
        // Half a step of slack makes the loop stop at the step nearest to the target despite
        // rounding in the sum. For 0.14 it ticks at 0.13, since 0.135 is below the target, and
        // stops at 0.14, since 0.145 is not. A target already passed runs nothing.
        while (elapsed + kDt / 2 < seconds) {
            engine.Tick(kDt);
            elapsed += kDt;
        }
    }
    static GameObject* UiObject(Scene& s, const char* name, Vec2 at = {0, 0}) {
        GameObject* o = s.CreateObject(name);
        o->AddComponent<RectTransform>()->anchoredPosition = at;
        return o;
    }
    static float Y(GameObject* o) { return o->GetComponent<RectTransform>()->anchoredPosition.y; }
    static float X(GameObject* o) { return o->GetComponent<RectTransform>()->anchoredPosition.x; }

    // Members are destroyed in reverse order, so the store, declared first, outlives the engine
    // that holds a pointer to it.
    PrefsStore store;
    Engine engine;
    std::function<void(Scene&)> build;
    float elapsed = 0;
};

// After a wait of 0.15 s the arrow goes from 10 to 40 in one second and back in the next, so it is
// at 25 after half a second and again after one and a half. A step moves it by 0.3, so the
// tolerance of 0.7 allows for about two steps.
TEST_F(Animations, MainMenuArrowBobsAfterItsDelayAndItsDelayIgnoresAPause) {
    GameObject* arrow = nullptr;
    Load([&](Scene& s) {
        arrow = UiObject(s, "arrow", {-430, 10});
        auto* a = arrow->AddComponent<Arrow_MainMenu>();
        a->moveY = 40;
        a->ease = Ease::Linear;
    });
    RunTo(0.14f);
    EXPECT_FLOAT_EQ(Y(arrow), 10) << "still waiting";
    RunTo(0.15f + 0.5f + kDt);
    EXPECT_NEAR(Y(arrow), 25, 0.7f) << "half way up";
    RunTo(0.15f + 1.0f + kDt);
    EXPECT_NEAR(Y(arrow), 40, 0.7f);
    RunTo(0.15f + 1.5f + kDt);
    EXPECT_NEAR(Y(arrow), 25, 0.7f) << "back down: back and forth";
    EXPECT_FLOAT_EQ(X(arrow), -430);

    // With the game paused the delay still runs out (the swing itself follows the game clock).
    GameObject* paused = nullptr;
    // Without the reset elapsed would still be above 1.6, and RunTo(0.3f) would return at once.
    elapsed = 0;
    Load([&](Scene& s) {
        paused = UiObject(s, "arrow", {0, 0});
        paused->AddComponent<Arrow_MainMenu>()->ease = Ease::Linear;
    });
    Time::SetTimeScale(0);
    RunTo(0.3f);
    // The position can't tell a waiting arrow from a started one while the game clock stands
    // still, so the tween itself is asked for.
    EXPECT_TRUE(Tweens::IsTweening(*paused)) << "the delay ran out on the real clock";
    EXPECT_FLOAT_EQ(Y(paused), 0);
    Time::SetTimeScale(1);
    RunTo(0.8f);
    EXPECT_NEAR(Y(paused), 5, 0.3f) << "10 * 0.5 s of game time after the pause";
}

// The arrow goes from -250 to -220 in a second, so after half a second it is at -235 wherever it
// was started. The test drive row expects that move too, although the object is hidden: hiding it
// must not keep the tween from running.
TEST_F(Animations, GearArrowByLevel) {
    struct Case {
        int level;
        const char* name;
        bool shownAfter;
        bool moves;
        float scale;
    };
    const Case cases[] = {
        {-1, "arrow", false, false, 1},     // free mode: hidden, still
        {1, "arrow", true, true, 1.3f},     // level 1: larger
        {1, "gearPointer", true, true, 1},  // a pointer keeps its size
        {7, "arrow", true, true, 1},        //
        {-2, "arrow", false, true, 1},      // test drive: started, then hidden
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.name);
        SavedKeys::SelectedLevel.Set(c.level);
        GameObject* arrow = nullptr;
        elapsed = 0;
        Load([&](Scene& s) {
            arrow = UiObject(s, c.name, {-250, 720});
            auto* a = arrow->AddComponent<GearArrowAnim>();
            a->moveX = -220;
            a->ease = Ease::Linear;
        });
        RunTo(0.5f);
        EXPECT_EQ(arrow->activeSelf(), c.shownAfter);
        EXPECT_FLOAT_EQ(arrow->transform.localScale.x, c.scale);
        EXPECT_FLOAT_EQ(arrow->transform.localScale.z, c.scale);
        if (c.moves)
            EXPECT_NEAR(X(arrow), -235, 0.7f);
        else
            EXPECT_FLOAT_EQ(X(arrow), -250);
        EXPECT_FLOAT_EQ(Y(arrow), 720);
    }
}

// The limit is a plain comparison, so free mode at -1 and the test drive at -2 show the pop-up as
// well. It is checked right after the first frame, with no wait.
TEST_F(Animations, GearPopUpShowsBelowLevelFour) {
    for (int level : {-2, -1, 1, 2, 3, 4, 5, 60}) {
        SavedKeys::SelectedLevel.Set(level);
        GameObject* popUp = nullptr;
        Load([&](Scene& s) {
            popUp = UiObject(s, "gearPopUp");
            popUp->AddComponent<GearPopUp>();
        });
        EXPECT_EQ(popUp->activeSelf(), level < 4) << level;
    }
}

// The object's name decides: with "Finger" in it the position moves, otherwise the image's fill
// does. From 400 to 500 in a second gives 450 at 0.5 s. At 1.25 s a restart gives 425 and a fill
// of 0.25, where going back and forth would give 475 and 0.75.
TEST_F(Animations, PointingFingerSlidesAndOthersFillEachTimeFromTheStart) {
    GameObject *finger = nullptr, *slider = nullptr;
    Image* fill = nullptr;
    Load([&](Scene& s) {
        finger = UiObject(s, "swipeFinger", {270, 400});  // "Finger" in the name, case as written
        auto* f = finger->AddComponent<PointFinger>();
        f->moveY = 500;
        f->ease = Ease::Linear;
        slider = UiObject(s, "slider");
        fill = slider->AddComponent<Image>();
        fill->type = ImageType::Filled;
        fill->fillAmount = 0;
        slider->AddComponent<PointFinger>()->ease = Ease::Linear;
    });
    RunTo(0.5f + kDt);
    EXPECT_NEAR(Y(finger), 450, 2);
    EXPECT_NEAR(fill->fillAmount, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(X(finger), 270);
    RunTo(1.25f + kDt);
    EXPECT_NEAR(Y(finger), 425, 2) << "a new loop starts again from the bottom";
    EXPECT_NEAR(fill->fillAmount, 0.25f, 0.02f);
    EXPECT_FLOAT_EQ(Y(slider), 0) << "the fill does not move";

    // "finger" in lower case is not a finger: it fills (an object without an image stays as it is).
    GameObject* other = nullptr;
    elapsed = 0;
    Load([&](Scene& s) {
        other = UiObject(s, "fingerPointer", {0, 400});
        other->AddComponent<PointFinger>()->moveY = 500;
    });
    RunTo(0.5f);
    EXPECT_FLOAT_EQ(Y(other), 400);
}

// The button is hidden from the first frame and its wait of 0.8 s runs on while it is inactive.
// Online it then grows to 1.1 in 0.75 s, so half way it is at 1.05. Offline it appears as well,
// but can't be pressed and keeps its size.
TEST_F(Animations, MoreRewardButtonAppearsAndPulsesOnlyOnline) {
    for (bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        engine.app.internetReachability =
            online ? NetworkReachability::ReachableViaLocalArea : NetworkReachability::NotReachable;
        GameObject* button = nullptr;
        elapsed = 0;
        Load([&](Scene& s) {
            button = UiObject(s, "x3MoreRewardButton");
            button->AddComponent<Image>();
            button->AddComponent<Button>();
            button->AddComponent<MoreRewardAnim>()->ease = Ease::Linear;
        });
        EXPECT_FALSE(button->activeSelf());
        RunTo(0.79f);
        EXPECT_FALSE(button->activeSelf());
        RunTo(0.81f);
        EXPECT_TRUE(button->activeSelf()) << "shown after 0.8 s";
        RunTo(0.8f + 0.375f + 2 * kDt);
        if (online) {
            EXPECT_NEAR(button->transform.localScale.x, 1.05f, 0.006f);
            EXPECT_TRUE(button->GetComponent<Button>()->interactable);
        } else {
            EXPECT_FLOAT_EQ(button->transform.localScale.x, 1);
            EXPECT_FALSE(button->GetComponent<Button>()->interactable);
        }
        RunTo(0.8f + 0.75f + 2 * kDt);
        EXPECT_NEAR(button->transform.localScale.y, online ? 1.1f : 1.0f, 0.003f);
    }
}

// Black to the highlight colour takes a second, and so does the way back, so a hundred halves last
// 100 s and, being even, end on black. At 103 s a blink that had gone on would be at full
// highlight, with red at 1, so the zero there proves that it stopped.
TEST_F(Animations, GearColourBlinksAHundredTimes) {
    Image* track = nullptr;
    GearAnimation* anim = nullptr;
    Load([&](Scene& s) {
        GameObject* o = UiObject(s, "gearBox");
        track = o->AddComponent<Image>();
        track->color = {0, 0, 0, 1};
        o->AddComponent<Button>()->targetGraphic = track;
        anim = o->AddComponent<GearAnimation>();
        anim->highlightedColor = {1, 0.5f, 0, 1};
    });
    RunTo(1 + kDt);
    EXPECT_NEAR(track->color.r, 1, 0.01f);
    EXPECT_NEAR(track->color.g, 0.5f, 0.01f);
    RunTo(2 + kDt);
    EXPECT_NEAR(track->color.r, 0, 0.03f) << "and back";
    RunTo(100.5f);
    EXPECT_NEAR(track->color.r, 0, 0.01f) << "a hundred halves end where it started";
    RunTo(103);
    EXPECT_NEAR(track->color.r, 0, 1e-4f) << "then it stops";
}

// The glow fades out in 1.5 s and back in by 3 s, all on the real clock with the game stopped.
// Half way only a wide range is checked, so that test point doesn't depend on the shape of the
// curve.
TEST_F(Animations, HighlighterAndMessageBoxRunWhileThePauseHoldsTheGame) {
    CanvasGroup* glow = nullptr;
    Image* bubble = nullptr;
    Text* words = nullptr;
    Load([&](Scene& s) {
        GameObject* h = UiObject(s, "highlighter");
        glow = h->AddComponent<CanvasGroup>();
        h->AddComponent<Highlighter>();
        GameObject* box = UiObject(s, "messageBox");
        bubble = box->AddComponent<Image>();
        GameObject* child = box->CreateChild("text");
        child->AddComponent<RectTransform>();
        words = child->AddComponent<Text>("Hello");
        words->color.a = 0;
        box->AddComponent<MessageBox>();
    });
    Time::SetTimeScale(0);
    RunTo(0.75f + kDt);
    EXPECT_GT(glow->alpha, 0.2f);
    EXPECT_LT(glow->alpha, 0.8f);
    RunTo(1.5f + 2 * kDt);
    EXPECT_NEAR(glow->alpha, 0, 0.02f);
    RunTo(3 + kDt);
    EXPECT_NEAR(glow->alpha, 1, 0.05f);
    RunTo(5.9f);
    EXPECT_FLOAT_EQ(bubble->color.a, 1);
    EXPECT_FLOAT_EQ(words->color.a, 0);
    // The message box's wait ran on through the pause; its fades follow the game clock once it runs again.
    RunTo(6.2f);
    EXPECT_FLOAT_EQ(bubble->color.a, 1);
    Time::SetTimeScale(1);
    // The fades start with the game clock at 6.2 s of real time, not at 6.0 when the wait ended.
    // Taking 0.2 off puts elapsed at 6.0 again, so 6.5 means half a second of fading: the bubble
    // is half way from 1 to 0.5, the words half way from 0 to 1.
    elapsed -= 0.2f;  // count the fade from here
    RunTo(6.5f + 2 * kDt);
    EXPECT_NEAR(bubble->color.a, 0.75f, 0.03f) << "in-out-quad half way";
    EXPECT_NEAR(words->color.a, 0.5f, 0.05f);
    RunTo(7.1f);
    EXPECT_FLOAT_EQ(bubble->color.a, 0.5f);
    EXPECT_FLOAT_EQ(words->color.a, 1);
}

// What hides the badge is that the key exists, not what it holds: a saved 0 hides it just as a
// saved 1 does.
TEST_F(Animations, NewBadgeBlinksUntilFunModeIsBoughtWhateverTheSavedValue) {
    struct Case {
        bool saved;
        int value;
        bool shown;
    };
    for (const Case& c : {Case{false, 0, true}, Case{true, 1, false}, Case{true, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.saved) + " " + std::to_string(c.value));
        // A key left by the case before would hide the badge in a case that expects none.
        Prefs::DeleteAll();
        if (c.saved) SavedKeys::FunModeUnlocked.Set(c.value);
        Text* badge = nullptr;
        elapsed = 0;
        Load([&](Scene& s) {
            GameObject* o = UiObject(s, "newBadge");
            badge = o->AddComponent<Text>("");
            o->AddComponent<NowAvailable>();
        });
        EXPECT_EQ(badge->gameObject().activeSelf(), c.shown);
        if (!c.shown) continue;
        EXPECT_EQ(badge->text, "NEW!");
        RunTo(0.4f + kDt);
        EXPECT_NEAR(badge->color.a, 0.5f, 0.05f) << "in-out-cubic half way";
        RunTo(0.8f + 2 * kDt);
        EXPECT_NEAR(badge->color.a, 0, 0.01f);
        RunTo(1.6f + 2 * kDt);
        EXPECT_NEAR(badge->color.a, 1, 0.01f);
    }
}

// The place changes at 1000 and at 10000; fewer than three digits count as three, and more than
// five as five. The icon starts at 7, which is none of the places, so one that hasn't been moved
// yet is easy to tell.
TEST_F(Animations, PlusIconTakesItsPlaceByTheNumberOfDigits) {
    const std::pair<int, float> cases[] = {{0, 100},    {999, 100},   {1000, 122},
                                           {9999, 122}, {10000, 145}, {250000, 145}};
    for (const auto& [gold, x] : cases) {
        SCOPED_TRACE(gold);
        SavedKeys::Gold.Set(gold);
        GameObject* plus = nullptr;
        elapsed = 0;
        Load([&](Scene& s) {
            plus = UiObject(s, "plusIcon", {7, 7});
            auto* p = plus->AddComponent<PlusIconPointer>();
            p->threeDecimalPosition = 100;
            p->fourDecimalPosition = 122;
            p->fiveDecimalPosition = 145;
            p->yPosition = -2;
        });
        RunTo(0.03f);
        EXPECT_FLOAT_EQ(X(plus), 7) << "waits 0.05 s";
        RunTo(0.07f);
        EXPECT_FLOAT_EQ(X(plus), x);
        EXPECT_FLOAT_EQ(Y(plus), -2);
        // This makes the amount six digits long, so an icon that kept following the gold would
        // jump from 100 or 122 to 145.
        SavedKeys::Gold.Set(gold + 100000);
        RunTo(0.5f);
        EXPECT_FLOAT_EQ(X(plus), x) << "placed once per set-up";
    }
    PlusIconPointer defaults;
    EXPECT_FLOAT_EQ(defaults.PositionFor(999), -6.7f);
    EXPECT_FLOAT_EQ(defaults.PositionFor(1000), 19.6f);
    EXPECT_FLOAT_EQ(defaults.PositionFor(9999), 19.6f);
    EXPECT_FLOAT_EQ(defaults.PositionFor(10000), 35.6f);
    EXPECT_FLOAT_EQ(defaults.yPosition, -3.5f);
}

// The offset grows by the rate times the seconds and is wrapped into the range from 0 up to but
// not including 1, also for a negative rate. The long run checks that range once a second, so an
// offset that just kept growing would fail early.
TEST_F(Animations, WaterScrollsWithinOneTextureRepeat) {
    MeshRenderer* water = nullptr;
    WaterAnimation* anim = nullptr;
    Load([&](Scene& s) {
        GameObject* o = s.CreateObject("water");
        water =
            o->AddComponent<MeshRenderer>(MeshKind::Water, Vec3{10, 0, 10}, MakeMaterial({0, 0.3f, 0.5f, 1}));
        anim = o->AddComponent<WaterAnimation>();
        anim->animRate = {0.3f, -0.7f};
    });
    RunTo(1);
    EXPECT_NEAR(anim->offset.x, 0.3f, 0.01f);
    EXPECT_NEAR(anim->offset.y, 0.3f, 0.01f) << "-0.7 wraps to 0.3";
    EXPECT_EQ(water->material->GetTextureOffset("_MainTex").x, anim->offset.x);
    for (float t = 2; t <= 200; t += 1) {
        RunTo(t);
        ASSERT_GE(anim->offset.x, 0);
        ASSERT_LT(anim->offset.x, 1);
        ASSERT_GE(anim->offset.y, 0);
        ASSERT_LT(anim->offset.y, 1);
    }
    const Vec2 shown = water->material->GetTextureOffset("_MainTex");
    // The material keeps the offset it had when the renderer was switched off, while the
    // component's own offset moves on by 0.3 in the next second, which makes the two differ.
    water->SetEnabled(false);
    RunTo(201);
    EXPECT_EQ(water->material->GetTextureOffset("_MainTex").x, shown.x)
        << "a switched-off renderer is left alone";
    EXPECT_NE(anim->offset.x, shown.x) << "the offset keeps moving";
}

// At 90 degrees a second the car turns from facing along z to facing along x in one second. The
// lamp's material is shared between the test and the component, so the test reads the emission
// straight from it; a few steps after each press or release give it time to follow.
TEST_F(Animations, ShowCarTurnsAndBrakeLampsFollowTheBrakeButton) {
    GameObject* car = nullptr;
    ControlButton* brake = nullptr;
    MaterialPtr lamp = MakeMaterial({0.3f, 0, 0, 1});
    GameObject* hidden = nullptr;
    Load([&](Scene& s) {
        car = s.CreateObject("showCar");
        car->AddComponent<TrailerCars>()->speed = 90;
        brake = UiObject(s, "brakeButton")->AddComponent<ControlButton>();
        auto* lamps = car->AddComponent<Meshdeactive>();
        lamps->stoplamp = lamp;
        lamps->brakebutton = brake;
        // Switched off here, so that finding it active after the first frame shows Hata turned it
        // on.
        hidden = s.CreateObject("araba");
        hidden->SetActive(false);
        s.CreateObject("hata")->AddComponent<Hata>()->Araba = hidden;
    });
    EXPECT_TRUE(hidden->activeSelf());
    RunTo(1);
    const Vec3 forward = car->transform.localRotation.Forward();
    EXPECT_NEAR(forward.x, 1, 0.02f) << "a quarter turn in a second";
    EXPECT_NEAR(forward.z, 0, 0.02f);
    EXPECT_FALSE(lamp->emission());
    brake->Press();
    RunTo(1.05f);
    EXPECT_TRUE(lamp->emission());
    EXPECT_FLOAT_EQ(car->GetComponent<Meshdeactive>()->input, 1);
    brake->Release();
    RunTo(1.1f);
    EXPECT_FALSE(lamp->emission());
}

}  // namespace
}  // namespace lw
