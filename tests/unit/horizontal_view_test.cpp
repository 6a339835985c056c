// The driving camera keeps a 16:9 screen's width of view on narrower screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/driving/HorizontalViewKeeper.h"

namespace lw {
namespace {

// The horizontal field of view of a vertical one on a screen of this shape.
float Across(float vertical, float aspect) {
    return 2 * std::atan(std::tan(vertical * 0.5f * kDegToRad) * aspect) * kRadToDeg;
}

TEST(HorizontalViewKeeper, NarrowerScreensOpenTheViewToA16By9Width) {
    const float across = Across(55, 16.0f / 9.0f);  // about 85.6 degrees
    struct Case {
        int w, h;
        float vertical;
    } cases[] = {
        {1920, 1080, 55},   {1280, 720, 55},      // 16:9: as designed
        {2560, 1080, 55},                         // wider: as designed, more at the sides
        {1024, 768, 69.5f}, {1280, 1024, 73.1f},  // 4:3 and 5:4: the same width of view
        {720, 1280, 90},                          // tall: as far as the limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Engine engine;
        GameObject* o = engine.scene().CreateObject("mainCamera");
        auto* camera = o->AddComponent<Camera>();
        camera->fieldOfView = 55;
        o->AddComponent<HorizontalViewKeeper>();
        engine.app.SetResolution(c.w, c.h, true);
        engine.Tick(1.0f / 60.0f);
        engine.Tick(1.0f / 60.0f);
        EXPECT_NEAR(camera->fieldOfView, c.vertical, 0.1f);
        float aspect = static_cast<float>(c.w) / static_cast<float>(c.h);
        if (c.vertical < 90) {
            EXPECT_NEAR(Across(camera->fieldOfView, std::min(aspect, 16.0f / 9.0f)), across, 0.1f);
        }
    }
}

}  // namespace
}  // namespace lw
