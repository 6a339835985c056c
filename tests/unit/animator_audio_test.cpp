/*
 * Checks Animator's trigger and parameter records and AudioSource's play state on components added
 * to objects in a fresh Engine for each test. The animator tests write through the setters, then
 * compare the history, the pending triggers and what the onTrigger and onBool hooks received. The
 * audio tests change the enabled, active and playOnAwake settings around Play and Stop, then move
 * time on with Engine.Tick to see looping, the end of a clip and pausing. Histories and play
 * counts build up within a test, so later expectations depend on the steps before them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace lw {
namespace {

TEST(AnimatorModel, RecordsTriggersInOrderAndCallsTheHookWhileActive) {
    Engine engine;
    GameObject* canvas = engine.scene().CreateObject("canvas");
    auto* animator = canvas->AddComponent<Animator>();
    std::vector<std::string> played;
    // The hook receives a string_view, so emplace_back builds an owned string from it; the list
    // then stays valid whatever happens to the viewed text.
    animator->onTrigger = [&](std::string_view t) { played.emplace_back(t); };

    animator->SetTrigger("mainmenu_close");
    animator->SetTrigger("dailyrewardsmenu_open");
    animator->SetTrigger("mainmenu_close");
    EXPECT_EQ(animator->lastTrigger(), "mainmenu_close");
    EXPECT_EQ(animator->triggerHistory(),
              (std::vector<std::string>{"mainmenu_close", "dailyrewardsmenu_open", "mainmenu_close"}));
    EXPECT_TRUE(animator->WasTriggered("dailyrewardsmenu_open"));
    EXPECT_FALSE(animator->WasTriggered("dailyrewardsmenu_close"));
    EXPECT_EQ(animator->TriggerCount("mainmenu_close"), 2);
    EXPECT_EQ(played, animator->triggerHistory());

    // Pending triggers: set once however often, withdrawn by a reset, consumed once.
    EXPECT_TRUE(animator->IsTriggerSet("mainmenu_close"));
    animator->ResetTrigger("mainmenu_close");
    EXPECT_FALSE(animator->IsTriggerSet("mainmenu_close"));
    EXPECT_TRUE(animator->ConsumeTrigger("dailyrewardsmenu_open"));
    EXPECT_FALSE(animator->ConsumeTrigger("dailyrewardsmenu_open"));
    EXPECT_TRUE(animator->WasTriggered("dailyrewardsmenu_open"));  // the history keeps it

    // Disabled or hidden: recorded, not played.
    animator->SetEnabled(false);
    animator->SetTrigger("money_earn");
    animator->SetEnabled(true);
    canvas->SetActive(false);
    animator->SetTrigger("money_lose");
    // Still the three calls from the start: money_earn came while the component was disabled and
    // money_lose while its object was inactive. The history holds five names by now.
    EXPECT_EQ(played.size(), 3u);
    EXPECT_EQ(animator->lastTrigger(), "money_lose");
    EXPECT_EQ(animator->TriggerCount("money_earn"), 1);

    animator->ClearHistory();
    EXPECT_TRUE(animator->triggerHistory().empty());
    EXPECT_EQ(animator->lastTrigger(), "");
    EXPECT_FALSE(animator->WasTriggered("money_lose"));
}

TEST(AnimatorModel, ParametersReadBackWithDefaults) {
    Engine engine;
    auto* animator = engine.scene().CreateObject("door")->AddComponent<Animator>();
    std::vector<std::pair<std::string, bool>> bools;
    animator->onBool = [&](std::string_view n, bool v) { bools.emplace_back(std::string(n), v); };
    EXPECT_FALSE(animator->GetBool("Play"));
    animator->SetBool("Play", true);
    EXPECT_TRUE(animator->GetBool("Play"));
    animator->SetBool("Play", false);
    EXPECT_FALSE(animator->GetBool("Play"));
    // Exactly two entries: reading a bool does not call the hook, and setting one to false is
    // reported just like setting it to true.
    EXPECT_EQ(bools, (std::vector<std::pair<std::string, bool>>{{"Play", true}, {"Play", false}}));
    EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);
    animator->SetFloat("Speed", 2.5f);
    EXPECT_EQ(animator->GetFloat("Speed"), 2.5f);
    animator->SetInteger("Gear", 3);
    EXPECT_EQ(animator->GetInteger("Gear"), 3);
    // A name that was never set reads as 0 even when another integer has a value.
    EXPECT_EQ(animator->GetInteger("Other"), 0);
}

TEST(AudioSourceModel, PlaysOnlyWhenEnabledAndActive) {
    Engine engine;
    GameObject* go = engine.scene().CreateObject("buttonClickForward");
    auto* source = go->AddComponent<AudioSource>("click");
    // Nothing has called Play yet; adding the component to an active object is enough, and it
    // counts as the first start.
    EXPECT_TRUE(source->isPlaying());  // playOnAwake
    EXPECT_EQ(source->playCount(), 1);
    source->Play();  // restarts
    EXPECT_EQ(source->playCount(), 2);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    // A refused Play is not counted either, so the count stays at 2.
    EXPECT_EQ(source->playCount(), 2);
    source->SetEnabled(true);  // enabling a play-on-awake source starts it
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->playCount(), 3);

    go->SetActive(false);  // hiding stops it, and Play does nothing while hidden
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->playCount(), 3);

    go->SetActive(true);
    // Cleared only after the object is shown again, so the disable and enable below are what
    // counts: the first ends any sound still running, the second must not start one.
    source->playOnAwake = false;
    source->SetEnabled(false);
    source->SetEnabled(true);
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSourceModel, PauseResumesAndAKnownLengthEndsAShot) {
    Engine engine;
    GameObject* go = engine.scene().CreateObject("music");
    auto* music = go->AddComponent<AudioSource>();
    music->playOnAwake = false;
    music->loop = true;
    music->clipLength = 1.0f;
    auto* shot = go->AddComponent<AudioSource>();
    shot->playOnAwake = false;
    shot->clipLength = 0.5f;
    music->Play();
    shot->Play();
    // Twenty steps of 0.05 s cover one whole 1 s music clip, so its looping position is back near
    // 0, within about one step. The 0.5 s shot does not loop and has ended on the way.
    for (int i = 0; i < 20; ++i) engine.Tick(0.05f);  // 1 s
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->time(), 0.0f, 0.051f);
    EXPECT_FALSE(shot->isPlaying());

    music->Pause();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(music->isPaused());
    float at = music->time();
    int starts = music->playCount();
    for (int i = 0; i < 5; ++i) engine.Tick(0.05f);
    // Compared exactly, because 0.25 s of ticks must leave a paused position untouched.
    EXPECT_EQ(music->time(), at);
    music->UnPause();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->playCount(), starts);  // resuming is not a new start
}

}  // namespace
}  // namespace lw
