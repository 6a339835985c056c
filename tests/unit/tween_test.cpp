/*
 * Checks tweens by driving a live Engine one Tick at a time and comparing values, completion
 * counts and the number of live tweens at chosen frames. The fixture loads a scene with one
 * component whose float most tweens read and write, and settings such as the ease are chained onto
 * a new tween before the next Tick. The easing and text cutting tests need no engine and call the
 * functions directly. Many callbacks write to locals of the test, so a tween must not be stepped
 * after those locals are gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Ease.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextTyping.h"
#include "engine/ui/UiTweens.h"

namespace lw {
namespace {

// Frame counts in the tests translate to seconds through this step: 30 frames are half a second,
// 60 are one second.
constexpr float kDt = 1.0f / 60.0f;

class Holder : public Component {
  public:
    float value = 0;
    bool routineDone = false;
    // Suspends at the co_await and sets the flag when resumed, so routineDone tells whether the
    // wait has run out. It has to be started through StartRoutine.
    Routine WaitThenMark(float seconds) {
        co_await WaitSeconds{seconds};
        routineDone = true;
    }
};

class TweenFixture : public ::testing::Test {
  protected:
    // Scenes are addressed by the order they are added, so "first" is 0 and "second" is 1. The
    // holder can be looked up once scene 0 is loaded, because the scene's own function creates it.
    void SetUp() override {
        engine.AddScene("first", [](Scene& s) { s.CreateObject("holder")->AddComponent<Holder>(); });
        engine.AddScene("second", [](Scene& s) { s.CreateObject("other"); });
        engine.LoadSceneNow(0);
        holder = engine.Find("holder")->GetComponent<Holder>();
    }
    void Frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) engine.Tick(dt);
    }
    // Takes no start value: the tween reads it through the getter. The lambdas hold a copy of the
    // component pointer, and the returned tween lets the caller chain an ease, a delay, loops or a
    // callback.
    Tween* FloatTween(float end, float duration) {
        Holder* h = holder;
        return Tweens::To(
            *h, [h] { return h->value; }, [h](float v) { h->value = v; }, end, duration);
    }

    Engine engine;
    // Points into the loaded scene and owns nothing, so it must not be followed once the object is
    // destroyed or another scene is loaded.
    Holder* holder = nullptr;
};

// Two timers here run on real time (the tween with SetUpdate(true) and the first delayed call) and
// three on scaled time (the plain tween, the second delayed call and the routine).
TEST_F(TweenFixture, ScaledClockStandsStillAtTimeScaleZeroWhileRealTimeRunsOn) {
    float realValue = 0;
    bool realCall = false, scaledCall = false;
    FloatTween(1, 1)->SetEase(Ease::Linear);
    Tweens::FromTo(
        *holder, [&](float v) { realValue = v; }, 0.0f, 1.0f, 1.0f)
        ->SetEase(Ease::Linear)
        ->SetUpdate(true);
    // Without a fourth argument a delayed call counts real time; the next one passes false to
    // follow the scaled clock.
    Tweens::DelayedCall(*holder, 0.5f, [&] { realCall = true; });
    Tweens::DelayedCall(
        *holder, 0.5f, [&] { scaledCall = true; }, /*realTime=*/false);
    holder->StartRoutine(holder->WaitThenMark(0.5f));

    Time::SetTimeScale(0);
    // 90 frames are 1.5 s of real time, past both the 0.5 s call and the 1 s real-time tween,
    // while the scaled timers have seen no time at all.
    Frames(90);
    EXPECT_EQ(holder->value, 0.0f);
    EXPECT_FALSE(scaledCall);
    EXPECT_FALSE(holder->routineDone);
    EXPECT_TRUE(realCall);
    EXPECT_EQ(realValue, 1.0f);

    Time::SetTimeScale(1);
    // Half a second of scaled time: the call and the routine fall due, and the linear tween is
    // half way, which shows the frozen 1.5 s were not made up afterwards.
    Frames(30);
    EXPECT_TRUE(scaledCall);
    EXPECT_TRUE(holder->routineDone);
    EXPECT_NEAR(holder->value, 0.5f, 1e-4);
    Frames(30);
    EXPECT_EQ(holder->value, 1.0f);
}

TEST_F(TweenFixture, OneSecondAtSixtyFramesEndsOnTheSixtiethFrameWithTheDefaultEase) {
    int completions = 0;
    FloatTween(10, 1)->OnComplete([&] { ++completions; });
    Frames(30);
    EXPECT_NEAR(holder->value, 7.5f, 1e-3);  // out-quad at half time: 0.75
    // After 59 frames out-quad gives 10 * (1 - (1/60)^2), about 9.997, so the value is close to
    // the end but the tween has not completed.
    Frames(29);
    EXPECT_LT(holder->value, 10.0f);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(holder->value, 10.0f);
    EXPECT_EQ(completions, 1);
    // Further frames must not complete the tween a second time, and it must have left the list of
    // live tweens.
    Frames(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::Count(), 0);
}

class Starter : public Component {
  public:
    std::function<void()> onUpdate;
    void Update() override {
        // Runs the callback once. The slot is cleared after the call, so a callback that sets
        // onUpdate again would have its new value wiped.
        if (onUpdate) onUpdate();
        onUpdate = nullptr;
    }
};

TEST_F(TweenFixture, TweenStartedInAFrameStepsFromTheNextFrame) {
    auto* starter = engine.Find("holder")->AddComponent<Starter>();
    starter->onUpdate = [&] { FloatTween(1, 1)->SetEase(Ease::Linear); };
    Frames(1);
    EXPECT_EQ(holder->value, 0.0f);  // created during this frame's update: no time has passed for it
    // Counting the frame of creation would give 31/60, about 0.517, which is outside the
    // tolerance.
    Frames(30);
    EXPECT_NEAR(holder->value, 0.5f, 1e-4);
}

// One row of the loop test. endValue is compared when endTime is positive; a forever loop is
// checked through its checkpoints instead.
struct LoopCase {
    int loops;
    LoopType type;
    std::vector<std::pair<float, float>> checkpoints;  // (seconds, value)
    float endTime;                                     // < 0: never completes
    float endValue;
};

TEST_F(TweenFixture, LoopsRestartYoyoAndForeverWithCompletionAfterTheLastLoop) {
    // The whole part of a time is the loop index and the rest is the place within it. With Yoyo an
    // odd index runs backwards: 1.25 s is index 1, so 1 - 0.25 = 0.75, while 4.5 s is index 4,
    // forwards, at 0.5. Two yoyo loops therefore end at 0.
    const std::vector<LoopCase> cases = {
        {1, LoopType::Restart, {{0.5f, 0.5f}}, 1, 1},
        {2, LoopType::Restart, {{0.5f, 0.5f}, {1.25f, 0.25f}}, 2, 1},
        {2, LoopType::Yoyo, {{0.5f, 0.5f}, {1.25f, 0.75f}}, 2, 0},
        {5, LoopType::Yoyo, {{1.25f, 0.75f}, {4.5f, 0.5f}}, 5, 1},  // odd count ends at the end value
        {-1, LoopType::Yoyo, {{3.25f, 0.75f}, {20.5f, 0.5f}}, -1, 0},
        {-1, LoopType::Restart, {{10.5f, 0.5f}, {31.75f, 0.75f}}, -1, 0},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE("loops " + std::to_string(c.loops) + (c.type == LoopType::Yoyo ? " yoyo" : " restart"));
        // Starts outside the 0 to 1 range of the tween, so a setter that was not called cannot
        // pass for a correct value.
        float value = -1;
        int completions = 0;
        Tweens::FromTo(
            *holder, [&](float v) { value = v; }, 0.0f, 1.0f, 1.0f)
            ->SetEase(Ease::Linear)
            ->SetLoops(c.loops, c.type)
            ->OnComplete([&] { ++completions; });
        float t = 0;
        for (auto [at, expected] : c.checkpoints) {
            // A step of 0.25 adds up without rounding error in a float, so t lands on each
            // checkpoint; the small margin keeps the comparison from adding an extra tick.
            while (t + 1e-4f < at) {
                engine.Tick(0.25f);
                t += 0.25f;
            }
            EXPECT_NEAR(value, expected, 1e-4) << "at " << at;
            EXPECT_EQ(completions, 0) << "at " << at;
        }
        if (c.endTime > 0) {
            // Stops one tick short of the end. For an end at 2 s the ticks go on from 1.25 to
            // 1.75, so the tick after that has to be the completing one.
            while (t + 1e-4f < c.endTime - 0.25f) {
                engine.Tick(0.25f);
                t += 0.25f;
            }
            EXPECT_EQ(completions, 0);
            engine.Tick(0.25f);
            EXPECT_EQ(completions, 1);
            EXPECT_EQ(value, c.endValue);
            engine.Tick(0.25f);
            EXPECT_EQ(completions, 1);
        } else {
            // 400 ticks are 100 s, or 100 more loops, with no completion.
            for (int i = 0; i < 400; ++i) engine.Tick(0.25f);
            EXPECT_EQ(completions, 0);
            EXPECT_TRUE(Tweens::IsTweening(*holder));
            // A forever loop does not end by itself, and its callbacks refer to this iteration's
            // locals, so it has to be killed before they go out of scope.
            Tweens::KillAll(*holder);
        }
        // Each row must leave no live tween behind, or the next row would step it too.
        engine.Tick(kDt);
        EXPECT_EQ(Tweens::Count(), 0);
    }
}

// Both tweens belong to the holder and the second is also linked to another object, so the death
// of either object must end the second one.
TEST_F(TweenFixture, DiesSilentlyWithItsOwnerOrItsLink) {
    int sets = 0, completions = 0;
    GameObject* other = engine.scene().CreateObject("linked");
    Tweens::FromTo(
        *holder, [&](float) { ++sets; }, 0.0f, 1.0f, 1.0f)
        ->OnComplete([&] { ++completions; });
    Tweens::FromTo(
        *holder, [&](float) { ++sets; }, 0.0f, 1.0f, 1.0f)
        ->SetLink(*other)
        ->OnComplete([&] { ++completions; });
    Frames(10);
    // Two tweens stepped for 10 frames, one setter call per tween and frame.
    EXPECT_EQ(sets, 20);
    other->Destroy();
    Frames(1);
    EXPECT_EQ(sets, 21);  // only the first one stepped
    // From here on the holder pointer is not followed. The 120 frames below are 2 s, well past the
    // 1 s duration, so a surviving tween would show up in sets or completions.
    holder->gameObject().Destroy();
    int before = sets;
    Frames(120);
    EXPECT_EQ(sets, before);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tweens::Count(), 0);
}

// Covers a scaled tween, a real-time tween and a delayed call, since being on real time must not
// carry a tween over into the next scene.
TEST_F(TweenFixture, DiesWithItsSceneWhenAnotherSceneLoads) {
    int sets = 0, calls = 0;
    FloatTween(1, 0.5f)->OnComplete([&] { ++calls; });
    Tweens::FromTo(
        *holder, [&](float) { ++sets; }, 0.0f, 1.0f, 0.5f)
        ->SetUpdate(true);
    Tweens::DelayedCall(*holder, 0.2f, [&] { ++calls; });
    Frames(2);
    engine.LoadScene(1);
    // Taken right after the load is asked for, so the check also demands that the old scene's
    // tweens get no further step in the next frame.
    int before = sets;
    Frames(60);
    EXPECT_EQ(engine.sceneIndex(), 1);
    EXPECT_EQ(sets, before);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenFixture, HidingTheOwnerKeepsItsTweensAndDelayedCallsRunning) {
    bool called = false;
    FloatTween(1, 0.5f);
    Tweens::DelayedCall(*holder, 0.3f, [&] { called = true; });
    holder->gameObject().SetActive(false);
    // 40 frames are about 0.67 s, enough for both the 0.3 s call and the 0.5 s tween to finish on
    // the inactive object.
    Frames(40);
    EXPECT_EQ(holder->value, 1.0f);
    EXPECT_TRUE(called);
}

TEST_F(TweenFixture, KillCompletePauseAndHandles) {
    int completions = 0;
    // A handle can still be tested after its tween has ended, when it turns false; a plain pointer
    // could not tell.
    Handle<Tween> h = FloatTween(4, 1)->SetEase(Ease::Linear)->OnComplete([&] { ++completions; });
    Frames(15);
    ASSERT_TRUE(h);
    // Killing with complete jumps to the end value and runs OnComplete before returning. The
    // handle is then empty, and killing through it again returns false.
    EXPECT_TRUE(Tweens::Kill(h, /*complete=*/true));
    EXPECT_EQ(holder->value, 4.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(h);
    EXPECT_FALSE(Tweens::Kill(h));

    holder->value = 0;
    FloatTween(4, 1)->OnComplete([&] { ++completions; });
    Frames(15);
    float reached = holder->value;
    // KillAll returns how many tweens it ended. Without complete, the value stays where it was and
    // the callback does not run, so completions remains 1.
    EXPECT_EQ(Tweens::KillAll(*holder), 1);
    Frames(60);
    EXPECT_EQ(holder->value, reached);
    EXPECT_EQ(completions, 1);

    holder->value = 0;
    Handle<Tween> p = FloatTween(1, 1)->SetEase(Ease::Linear);
    Frames(15);
    // Paused frames do not count towards the duration: 15 frames before the pause and 45 after it
    // make the full 60, whatever passes in between.
    EXPECT_EQ(Tweens::Pause(*holder), 1);
    EXPECT_FALSE(p->IsPlaying());
    float paused = holder->value;
    Frames(60);
    EXPECT_EQ(holder->value, paused);
    Tweens::Play(*holder);
    Frames(45);
    EXPECT_EQ(holder->value, 1.0f);
    EXPECT_FALSE(p);

    // Completing a forever loop stops it at the end of its loop without a completion.
    FloatTween(2, 1)->SetLoops(-1, LoopType::Yoyo)->OnComplete([&] { ++completions; });
    // Ten frames in, the tween is still on its first, forward loop, so its end is 2.
    Frames(10);
    Tweens::KillAll(*holder, true);
    EXPECT_EQ(holder->value, 2.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, DelayReadsTheStartValueWhenItEnds) {
    // The delay takes 30 frames, the 20 and 10 below. The getter is read when it is over, so the
    // tween runs from 5 to 10 and stands at 7.5 after another 30 frames.
    FloatTween(10, 1)->SetEase(Ease::Linear)->SetDelay(0.5f);
    Frames(20);
    EXPECT_EQ(holder->value, 0.0f);
    holder->value = 5;  // changed during the delay: the tween starts from here
    Frames(10);
    EXPECT_NEAR(holder->value, 5.0f, 1e-3);
    Frames(30);
    EXPECT_NEAR(holder->value, 7.5f, 1e-3);
    Frames(30);
    EXPECT_EQ(holder->value, 10.0f);
}

TEST_F(TweenFixture, ZeroDurationCompletesAtItsFirstStep) {
    bool done = false;
    FloatTween(3, 0)->OnComplete([&] { done = true; });
    // Even with no duration nothing is written at creation; the end value and the callback come
    // with the first Tick.
    EXPECT_EQ(holder->value, 0.0f);
    Frames(1);
    EXPECT_EQ(holder->value, 3.0f);
    EXPECT_TRUE(done);
}

TEST_F(TweenFixture, OnCompleteMayChainTheNextTween) {
    std::vector<float> seen;
    // The end value is set before OnComplete runs, which is why the second tween starts from 1.
    // Creating a tween inside the callback must be allowed while the engine is stepping tweens.
    FloatTween(1, 0.5f)->OnComplete([&] {
        seen.push_back(holder->value);
        FloatTween(2, 0.5f)->OnComplete([&] { seen.push_back(holder->value); });
    });
    // Two tweens of 30 frames each, with ten frames to spare for the hand-over.
    Frames(70);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], 1.0f);
    EXPECT_EQ(seen[1], 2.0f);
}

TEST(Ease, EveryNamedEaseStartsAtZeroAndEndsAtOne) {
    const Ease all[] = {Ease::Linear,    Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,
                        Ease::InCubic,   Ease::OutCubic,  Ease::InOutCubic, Ease::InSine,
                        Ease::OutSine,   Ease::InOutSine, Ease::InBack,     Ease::OutBack,
                        Ease::InOutBack, Ease::InBounce,  Ease::OutBounce,  Ease::InOutBounce};
    for (Ease e : all) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_EQ(EvaluateEase(e, 0), 0.0f);
        EXPECT_EQ(EvaluateEase(e, 1), 1.0f);
        // Input outside 0 to 1 is clamped: -0.5 gives the result for 0 and 2 the result for 1,
        // also for the back curves that leave the range in between.
        EXPECT_EQ(EvaluateEase(e, -0.5f), 0.0f);
        EXPECT_EQ(EvaluateEase(e, 2), 1.0f);
        // Near the ends the curve is near its end points (no jump at 0 or 1).
        EXPECT_NEAR(EvaluateEase(e, 0.001f), 0.0f, 0.02f);
        EXPECT_NEAR(EvaluateEase(e, 0.999f), 1.0f, 0.02f);
    }
}

TEST(Ease, KnownValuesAndShapes) {
    for (Ease e : {Ease::Linear, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutSine, Ease::InOutBack,
                   Ease::InOutBounce})
        EXPECT_NEAR(EvaluateEase(e, 0.5f), 0.5f, 1e-5) << static_cast<int>(e);  // symmetric: half at half
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::InQuad, 0.5f), 0.25f);
    // The in-out curves are two half-size copies: quad at 0.25 is 2 * 0.25^2 = 0.125, and cubic at
    // 0.75 is 1 - 4 * 0.25^3 = 0.9375.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::InOutQuad, 0.25f), 0.125f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::InCubic, 0.5f), 0.125f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::InOutCubic, 0.75f), 0.9375f);
    EXPECT_NEAR(EvaluateEase(Ease::OutSine, 0.5f), std::sqrt(0.5f), 1e-6);
    // The peak is searched for in steps of a hundredth, so the tolerance below also covers a peak
    // that lies between two samples.
    float maxOutBack = 0, minInBack = 0;
    for (int i = 1; i < 100; ++i) {
        maxOutBack = std::max(maxOutBack, EvaluateEase(Ease::OutBack, i / 100.0f));
        minInBack = std::min(minInBack, EvaluateEase(Ease::InBack, i / 100.0f));
    }
    EXPECT_NEAR(maxOutBack, 1.1f, 0.01f);  // the classic 10% overshoot
    EXPECT_NEAR(minInBack, -0.1f, 0.01f);
    // Neighbouring samples must not fall. Back and bounce curves are absent from this list because
    // they change direction on the way.
    for (Ease e : {Ease::InQuad, Ease::OutQuad, Ease::InOutCubic, Ease::InOutSine, Ease::OutCubic})
        for (int i = 0; i < 100; ++i)
            EXPECT_LE(EvaluateEase(e, i / 100.0f), EvaluateEase(e, (i + 1) / 100.0f));
}

TEST(Ease, DesignerCurvesFromKeysOrFunctions) {
    EaseCurve straight = EaseCurve::LinearKeys();
    for (float t : {0.0f, 0.3f, 0.5f, 0.9f, 1.0f}) EXPECT_NEAR(straight.Evaluate(t), t, 1e-5);
    // Keys are time, value and two tangents. With flat tangents the curve is 3t^2 - 2t^3, which at
    // 0.25 gives 0.1875 - 0.03125 = 0.15625.
    EaseCurve flatKeys({{0, 0, 0, 0}, {1, 1, 0, 0}});  // smoothstep
    EXPECT_NEAR(flatKeys.Evaluate(0.25f), 0.15625f, 1e-5);
    EXPECT_NEAR(flatKeys.Evaluate(0.5f), 0.5f, 1e-5);
    EaseCurve hump({{0, 0}, {0.5f, 1}, {1, 0}});  // unsorted input is sorted
    EXPECT_NEAR(hump.Evaluate(0.5f), 1.0f, 1e-5);
    // A curve made of keys need not end at 1; its last key decides.
    EXPECT_NEAR(hump.Evaluate(1.0f), 0.0f, 1e-5);
    EaseCurve fn([](float t) { return t * t * t; });
    EXPECT_FLOAT_EQ(fn.Evaluate(0.5f), 0.125f);
    // An Ease converts to a curve implicitly, so a named ease can stand where a curve is wanted.
    EaseCurve named = Ease::InQuad;
    EXPECT_FLOAT_EQ(named.Evaluate(0.5f), 0.25f);
}

TEST_F(TweenFixture, OutBackOvershootsAndLandsExactly) {
    float maxSeen = 0;
    Holder* h = holder;
    Tweens::To(
        *h, [h] { return h->value; },
        [&, h](float v) {
            h->value = v;
            // The overshoot is over before the last frame, so the largest value has to be caught
            // in the setter. About 110 is expected for a target of 100.
            maxSeen = std::max(maxSeen, v);
        },
        100.0f, 1.0f)
        ->SetEase(Ease::OutBack);
    Frames(60);
    EXPECT_GT(maxSeen, 105.0f);
    EXPECT_EQ(holder->value, 100.0f);
}

// A cut is a byte offset at which the text may be split. Opening tags belong to the character
// after them, so "<b>ab</b>" can be cut after 4 bytes; closing tags at the end join the last
// character, giving 9. A closing tag in the middle waits for the next character.
TEST(TypingCuts, TagsAreWholeAndCharactersAreCodePoints) {
    struct Case {
        std::string text;
        bool rich;
        std::vector<uint32_t> cuts;
    };
    // The row with two-byte characters is written as two literals because a hex escape swallows
    // every hex digit that follows, and "a" is one. Empty text still has the single cut 0.
    const std::vector<Case> cases = {
        {"ab", true, {0, 1, 2}},
        {"<b>a</b>", true, {0, 8}},
        {"<b>ab</b>", true, {0, 4, 9}},
        {"x<color=#ff0000>y</color>z", true, {0, 1, 17, 26}},
        {"<size=40>A</size>", true, {0, 17}},
        {"<b>a</b>", false, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"a<b", true, {0, 1, 2, 3}},      // an unclosed '<' is a character
        {"<x>y", true, {0, 1, 2, 3, 4}},  // an unknown tag is characters
        {"\xC3\x87"
         "a\xC4\x9F",
         true,
         {0, 2, 3, 5}},  // "Çağ"
        {"", true, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TypingCuts(0, c.text, c.rich), c.cuts);
    }
    // The first argument is added to the cuts, as when the typed text follows 3 bytes that are
    // already there.
    EXPECT_EQ(TypingCuts(3, "ab", true), (std::vector<uint32_t>{3, 4, 5}));
}

// Checks that each lead byte is followed by the right number of continuation bytes, which is what
// a cut through a character would break.
bool ValidUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The leading bits give the length: 0xC3 >> 5 is 6, so two bytes. A stray continuation
        // byte matches no case and yields 0.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

TEST_F(TweenFixture, TypingAppendsOverTheDurationAndNeverShowsHalfATag) {
    auto* text = engine.Find("holder")->AddComponent<Text>();
    text->text = "Reward : ";
    const std::string typed = "<color=#00ff00>G\xC3\xBCn</color> <b>1500</b>";
    bool done = false;
    Tweens::TypeText(*text, typed, 1.0f)->SetEase(Ease::Linear)->OnComplete([&] { done = true; });
    const std::string full = "Reward : " + typed;
    std::vector<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        engine.Tick(kDt);
        // Keeps one copy of each state shown, so the checks below run over the steps of the typing
        // and not over frames.
        if (seen.empty() || seen.back() != text->text) seen.push_back(text->text);
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(text->text, full);
    ASSERT_GE(seen.size(), 8u);  // G ü n space 1 5 0 0
    for (const std::string& s : seen) {
        SCOPED_TRACE(s);
        EXPECT_EQ(full.compare(0, s.size(), s), 0);  // a prefix of the final text
        EXPECT_TRUE(ValidUtf8(s));
        size_t open = s.rfind('<');
        if (open != std::string::npos) {
            EXPECT_NE(s.find('>', open), std::string::npos);
        }
        // 9 is the length of "Reward : ". The full text is exempt because it ends with a closing
        // tag.
        if (s.size() > 9 && s.size() < full.size()) {
            EXPECT_NE(s.back(), '>');  // a tag comes with the character after it
        }
    }
    // Half way through (linear), about half of the 8 visible characters are there.
    text->text = "";
    // Typing appends to what the text holds, so it was emptied first. Half of 8 characters gives
    // "abcd".
    Tweens::TypeText(*text, "abcdefgh", 1.0f)->SetEase(Ease::Linear);
    Frames(30);
    EXPECT_EQ(text->text, "abcd");
}

TEST_F(TweenFixture, TypingDiesWithItsText) {
    auto* text = engine.scene().CreateObject("label")->AddComponent<Text>();
    bool done = false;
    Tweens::TypeText(*text, "hello", 1.0f)->OnComplete([&] { done = true; });
    Frames(10);
    text->gameObject().Destroy();
    // Longer than the whole typing time, so a tween that outlived its text would have completed by
    // now.
    Frames(80);
    EXPECT_FALSE(done);
}

TEST_F(TweenFixture, ShakeStaysWithinStrengthAndEndsAtTheStart) {
    // A fixed seed makes the shake repeatable, which the lower bound on the distance relies on.
    Tweens::SeedRandom(7);
    GameObject* go = engine.scene().CreateObject("shaken");
    const Vec3 start{3, 4, 5};
    go->transform.localPosition = start;
    bool done = false;
    Tweens::ShakePosition(go->transform, 3.0f, 20.0f, 2, 40.0f)->OnComplete([&] { done = true; });
    float maxDist = 0;
    // A shake of 3 s takes 180 frames. 179 are checked here for distance and for an unchanged z,
    // and the last one must put the object back exactly where it was.
    for (int i = 0; i < 179; ++i) {
        engine.Tick(kDt);
        Vec3 d = go->transform.localPosition - start;
        EXPECT_EQ(d.z, 0.0f);
        maxDist = std::max(maxDist, d.Length());
    }
    EXPECT_LE(maxDist, 20.0f + 1e-3f);
    EXPECT_GT(maxDist, 15.0f);  // no fade: it really swings out to about the full strength
    EXPECT_FALSE(done);
    engine.Tick(kDt);
    EXPECT_TRUE(done);
    EXPECT_EQ(go->transform.localPosition, start);
}

TEST_F(TweenFixture, ShakeAskedForEveryFrameKeepsItsPlaceAndSettlesAfterTheLastAsk) {
    GameObject* go = engine.scene().CreateObject("points");
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchoredPosition = {100, 50};
    float maxDist = 0;
    for (int i = 0; i < 300; ++i) {
        // Asking again while a shake runs must replace or prolong it and keep the first rest
        // position. Taking the current, displaced position as the new rest would let the object
        // drift away, and stacking shakes would raise the count.
        Tweens::ShakeAnchorPos(*rt, 3.0f, 20.0f, 2, 40.0f);
        engine.Tick(kDt);
        Vec2 d = rt->anchoredPosition - Vec2{100, 50};
        maxDist = std::max(maxDist, std::sqrt(d.x * d.x + d.y * d.y));
    }
    EXPECT_EQ(Tweens::Count(), 1);
    EXPECT_LE(maxDist, 20.0f + 1e-3f);
    EXPECT_GT(maxDist, 10.0f);
    // The last ask came before the loop's final Tick, which is its first frame; 1 + 178 = 179.
    Frames(178);  // 179 frames, just under 3 s, after the last ask
    EXPECT_NE(rt->anchoredPosition, (Vec2{100, 50}));
    Frames(1);
    EXPECT_EQ(rt->anchoredPosition, (Vec2{100, 50}));
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenFixture, TransformTweensOnUiObjectsMoveTheRectTransform) {
    GameObject* canvasChild = engine.scene().CreateObject("arrow");
    auto* rt = canvasChild->AddComponent<RectTransform>();
    rt->anchoredPosition = {10, 20};
    Vec2 before = rt->localPosition();
    // The target is relative to the local position just read, so the anchored y moves by the same
    // 10, from 20 to 30.
    Tweens::LocalMoveY(canvasChild->transform, before.y + 10, 1.0f);
    Tweens::Scale(canvasChild->transform, 1.1f, 1.0f);
    Frames(60);
    EXPECT_NEAR(rt->anchoredPosition.y, 30.0f, 1e-4);
    EXPECT_EQ(rt->anchoredPosition.x, 10.0f);
    EXPECT_EQ(canvasChild->transform.localScale, (Vec3{1.1f, 1.1f, 1.1f}));
    // The move went to the RectTransform and left the plain transform position at zero, while the
    // scale did land on the transform.
    EXPECT_EQ(canvasChild->transform.localPosition, Vec3{});
    // Pausing by object reaches the tweens of its transform.
    Tweens::Scale(canvasChild->transform, 2.0f, 1.0f);
    // The two earlier tweens ended after their 60 frames, so the new scale tween is the one
    // counted.
    EXPECT_EQ(Tweens::Pause(*canvasChild), 1);
}

}  // namespace
}  // namespace lw
