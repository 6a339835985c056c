// The canvas takes the screen's shape: its size for screens of every shape, and the parking scene's driving
// controls laid out on it, in the screen's corners and still the targets of touches there.
#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "parking_scene_fixture.h"

namespace lw::testing {
namespace {

TEST(CanvasScaler, MatchesTheShorterSideAndGrowsAlongTheOther) {
    struct Case {
        int w, h;
        float canvasW, canvasH;
    } cases[] = {
        {1920, 1080, 1920, 1080}, {1280, 720, 1920, 1080},     // 16:9 at any size: the reference
        {1680, 720, 2520, 1080},  {2560, 1080, 2560, 1080},    // wide: wider
        {1024, 768, 1920, 1440},  {720, 1280, 1920, 3413.3f},  // 4:3 and portrait: taller
        {0, 720, 1920, 1080},     {1280, -5, 1920, 1080},      // no screen: the reference
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Vec2 size = CanvasScaler::SizeFor(c.w, c.h);
        EXPECT_NEAR(size.x, c.canvasW, 0.2f);
        EXPECT_NEAR(size.y, c.canvasH, 0.2f);
    }
}

class CanvasLayoutTest : public ParkingSceneTest {
  protected:
    void TearDown() override {
        CanvasScaler::Reset();
        ParkingSceneTest::TearDown();
    }
    Rect RectOf(std::string_view path) {
        GameObject* o = Find(path);
        auto* rt = o ? o->GetComponent<RectTransform>() : nullptr;
        EXPECT_NE(rt, nullptr) << path;
        return rt ? rt->WorldRect() : Rect{};
    }
};

TEST_F(CanvasLayoutTest, DrivingControlsSitInTheScreensCornersOnEveryShape) {
    const char* kControls = "canvas/drivingControlsCanvas/";
    for (auto [w, h] : {std::pair{1280, 720}, {1680, 720}, {1024, 768}, {1080, 1350}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        CanvasScaler::SetScreen(w, h);
        Vec2 canvas = CanvasScaler::size();
        Load(5);
        // Whatever the shape, each control keeps the same margins to its own corner of the screen.
        Rect wheel = RectOf(std::string(kControls) + "steeringWheel");
        EXPECT_NEAR(wheel.xMin(), 65, 0.5f);
        EXPECT_NEAR(wheel.yMin(), 50, 0.5f);
        Rect gas = RectOf(std::string(kControls) + "gasButton");
        EXPECT_NEAR(canvas.x - gas.xMax(), 60, 0.5f);
        EXPECT_NEAR(gas.yMin(), 60, 0.5f);
        Rect gear = RectOf(std::string(kControls) + "gearBox");
        EXPECT_NEAR(canvas.x - gear.xMax(), 40, 0.5f);
        Rect pause = RectOf(std::string(kControls) + "pauseButton");
        EXPECT_NEAR(canvas.x - pause.xMax(), 34, 0.5f);
        EXPECT_NEAR(canvas.y - pause.yMax(), 16, 0.5f);
        // A full-screen cover spans the whole canvas.
        Rect cover = RectOf("canvas/drivingControlsCanvas");
        EXPECT_EQ(cover, (Rect{0, 0, canvas.x, canvas.y}));
        // The middle of the screen, where the bay is, stays clear: nothing of the corners reaches it.
        EXPECT_LT(wheel.xMax(), canvas.x * 0.5f - 300);
        EXPECT_GT(gas.xMin(), canvas.x * 0.5f + 300);
        // Touches find the controls where they are drawn.
        EventSystem* events = EventSystem::current();
        ASSERT_NE(events, nullptr);
        EXPECT_EQ(events->HandlerAt(wheel.center()), Find(std::string(kControls) + "steeringWheel"));
        EXPECT_EQ(events->Raycast(pause.center()), Find(std::string(kControls) + "pauseButton"));
    }
}

}  // namespace
}  // namespace lw::testing
