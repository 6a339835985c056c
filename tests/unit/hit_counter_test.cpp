// Fun mode's knock counter: obstacle touches count, those soon after the last touch do not, and whatever the
// crash count lets through ("CityObject" tags) does not either.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/driving/HitCounter.h"

namespace lw {
namespace {

TEST(HitCounter, ATouchSoonAfterTheLastOneIsTheSameKnock) {
    struct Case {
        std::vector<float> touches;  // game seconds from the start
        int hits;
    } cases[] = {
        {{0.1f}, 1},
        {{0.1f, 1.0f}, 2},                    // 0.9 s apart: a new knock
        {{0.1f, 0.5f}, 1},                    // 0.4 s apart: the same one
        {{0.1f, 0.6f, 1.1f, 1.6f, 2.1f}, 1},  // scraping along: every touch renews the quiet time
        {{0.1f, 0.6f, 1.5f}, 2},
    };
    for (const Case& c : cases) {
        Engine engine;
        GameObject* car = engine.scene().CreateObject("car");
        auto* counter = car->AddComponent<HitCounter>();
        GameObject* wall = engine.scene().CreateObject("wall");
        double clock = 0;
        for (float at : c.touches) {
            while (engine.time.time < at - 1e-6) engine.Tick(1.0f / 60.0f);
            clock = engine.time.time;
            counter->OnCollisionEnter(*wall);
        }
        EXPECT_EQ(counter->hits, c.hits) << "last touch at " << clock;
    }
}

TEST(HitCounter, TouchesOfCityObjectsAreNoKnockAndDoNotHoldBackTheNext) {
    Engine engine;
    auto* counter = engine.scene().CreateObject("car")->AddComponent<HitCounter>();
    GameObject* ground = engine.scene().CreateObject("quay");
    ground->tag = "CityObjectGround";
    GameObject* wall = engine.scene().CreateObject("wall");
    wall->tag = "Untagged";
    engine.Tick(1.0f / 60.0f);
    counter->OnCollisionEnter(*ground);
    EXPECT_EQ(counter->hits, 0);
    counter->OnCollisionEnter(*wall);  // right after rolling onto the ground: still a knock
    EXPECT_EQ(counter->hits, 1);
}

}  // namespace
}  // namespace lw
