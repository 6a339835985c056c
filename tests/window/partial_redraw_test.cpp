// Drawing only what changed: the changed rectangles of a frame, the stamps of the UI's quads and of the 3D
// view's things (with the ground their shadows fall on), and when the 3D view must be drawn whole. The
// pixels themselves are compared in the window test (partial_redraw_test.sh).
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "platform/sdl/render/DirtyRegion.h"
#include "platform/sdl/render/Frustum.h"
#include "platform/sdl/render/SceneChanges.h"

namespace lw {
namespace {

// Checks how differences between two frames become rectangles to redraw, first with hand-made
// rectangles and stamps, then with a small real scene. In the scene tests SceneCollector fills a
// FrameScene, StampItems turns its items into stamps for a given view, and AddChanges compares two
// stamp lists and marks a screen region and a shadow region. LookOfScene answers separately
// whether a partial redraw is possible at all and whether the picture as a whole changed. A region
// is given its size with Reset before anything is added. Rectangles are half-open, so x1 and y1
// lie just outside.
bool Overlap(const PixelRect& a, const PixelRect& b) {
    return !a.Intersection(b).empty();
}

// Samples start at r's top-left corner, so a one-pixel rectangle is tested exactly, while an empty
// one counts as covered.
bool Covers(const DirtyRegion& d, const PixelRect& r) {
    // Every pixel of r lies in some rectangle of d (checked on a grid of its pixels).
    for (int y = r.y0; y < r.y1; y += 3)
        for (int x = r.x0; x < r.x1; x += 3) {
            bool in = false;
            for (const PixelRect& p : d.rects()) in |= x >= p.x0 && x < p.x1 && y >= p.y0 && y < p.y1;
            if (!in) return false;
        }
    return true;
}

TEST(DirtyRegion, RectanglesMergeWhenTheyMeetAndStayApartOtherwise) {
    // The gap of 5 pixels between 50 and 55 is small enough to merge. In the chain, the last
    // rectangle overlaps both earlier ones, so joining it to just one of them would leave an
    // overlap. The last case adds six rectangles to a region limited to four, which forces merging
    // though none of them touch.
    struct Case {
        const char* what;
        std::vector<PixelRect> added;
        size_t rects;
    } cases[] = {
        {"far apart", {{10, 10, 50, 50}, {300, 300, 340, 340}}, 2},
        {"overlapping", {{10, 10, 50, 50}, {40, 40, 90, 90}}, 1},
        {"a few pixels apart", {{10, 10, 50, 50}, {55, 10, 90, 50}}, 1},
        {"a chain the last one joins", {{10, 10, 50, 50}, {200, 10, 240, 50}, {45, 10, 205, 50}}, 1},
        {"outside the window", {{-50, -50, -10, -10}, {700, 10, 800, 40}}, 0},
        {"empty", {{30, 30, 30, 60}}, 0},
        {"more than the limit",
         {{0, 0, 10, 10},
          {100, 0, 110, 10},
          {200, 0, 210, 10},
          {300, 0, 310, 10},
          {400, 0, 410, 10},
          {500, 0, 510, 10}},
         4},
    };
    for (const Case& c : cases) {
        DirtyRegion d(4);
        d.Reset(640, 360);
        for (const PixelRect& r : c.added) d.Add(r);
        EXPECT_EQ(d.rects().size(), c.rects) << c.what;
        // Merging may mark more than was added but must not lose a pixel. A rectangle outside the
        // window clips to nothing and passes trivially.
        for (const PixelRect& r : c.added) EXPECT_TRUE(Covers(d, r.Intersection(d.bounds()))) << c.what;
        for (size_t i = 0; i < d.rects().size(); ++i) {
            // A rectangle equal to its own intersection with the bounds lies wholly inside them.
            EXPECT_FALSE(d.rects()[i].Intersection(d.bounds()) != d.rects()[i]) << c.what << ": outside";
            for (size_t j = i + 1; j < d.rects().size(); ++j)
                EXPECT_FALSE(Overlap(d.rects()[i], d.rects()[j])) << c.what << ": overlapping rectangles";
        }
        EXPECT_FALSE(d.all()) << c.what;
    }
}

TEST(DirtyRegion, TheWholeWindowIsAll) {
    DirtyRegion d;
    d.Reset(320, 200);
    EXPECT_TRUE(d.empty());
    // Larger than the window on all sides, so once clipped it is the full 320 x 200.
    d.Add({-10, -10, 400, 300});
    EXPECT_TRUE(d.all());
    // Reset also clears what was marked, so AddAll is tested from an empty region.
    d.Reset(320, 200);
    d.AddAll();
    ASSERT_EQ(d.rects().size(), 1u);
    EXPECT_EQ(d.rects()[0], (PixelRect{0, 0, 320, 200}));
    EXPECT_EQ(d.area(), 320 * 200);
}

TEST(AddChanges, OnlyWhatChangedCameOrWentIsMarked) {
    // The screen and shadow rectangles both follow from x: stamp(2, 100) covers 100..120 on screen
    // and 100..105 on the shadow's diagonal. The things stand 100 pixels apart, so separate
    // changes do not merge by accident.
    auto stamp = [](uint64_t look, int x) {
        return ChangeStamp{look, {x, 0, x + 20, 20}, {x, x, x + 5, x + 5}};
    };
    std::vector<ChangeStamp> before = {stamp(1, 0), stamp(2, 100), stamp(3, 200), stamp(4, 300)};

    DirtyRegion screen, shadow;
    auto run = [&](const std::vector<ChangeStamp>& now) {
        // Both regions are reused, so each run starts by clearing them. The shadow region is
        // square because its rectangles lie on the diagonal: the one at 500 would fall outside a
        // height of 360.
        screen.Reset(640, 360);
        shadow.Reset(640, 640);
        AddChanges(before, now, screen, &shadow);
    };
    run(before);
    EXPECT_TRUE(screen.empty());
    EXPECT_TRUE(shadow.empty());

    // The third thing moved: its old and new places, nothing else.
    std::vector<ChangeStamp> moved = before;
    // The old place 200..220 and the new one 210..230 overlap and merge into 200..230.
    moved[2] = stamp(3, 210);
    run(moved);
    ASSERT_EQ(screen.rects().size(), 1u);
    EXPECT_EQ(screen.rects()[0], (PixelRect{200, 0, 230, 20}));
    EXPECT_FALSE(shadow.empty());

    // Same place, another look (a new colour).
    std::vector<ChangeStamp> painted = before;
    painted[1].look = 99;
    run(painted);
    ASSERT_EQ(screen.rects().size(), 1u);
    EXPECT_EQ(screen.rects()[0], (PixelRect{100, 0, 120, 20}));

    // One more thing in the middle of the list: the things after it shift but are unchanged.
    std::vector<ChangeStamp> grown = before;
    // Comparing the lists index by index would mark the three shifted things as well; they have to
    // be matched across the insertion.
    grown.insert(grown.begin() + 1, stamp(7, 500));
    run(grown);
    ASSERT_EQ(screen.rects().size(), 1u);
    EXPECT_EQ(screen.rects()[0], (PixelRect{500, 0, 520, 20}));

    // The last one gone.
    std::vector<ChangeStamp> shrunk(before.begin(), before.end() - 1);
    run(shrunk);
    ASSERT_EQ(screen.rects().size(), 1u);
    EXPECT_EQ(screen.rects()[0], (PixelRect{300, 0, 320, 20}));
}

// A camera over a floor with a box standing on it, lit by a low sun from the left: the shadow falls right.
class SceneChangesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.AddScene("t", [this](Scene& s) {
            GameObject* cam = s.CreateObject("camera");
            camera = cam->AddComponent<Camera>();
            cam->transform.localPosition = {0, 3, -10};
            cam->transform.localRotation = Quat::Euler(12, 0, 0);
            GameObject* sun = s.CreateObject("sun");
            sun->AddComponent<Light>();
            // Pitched 35 degrees down and turned 90 degrees, so the light travels towards +x.
            // ViewOf repeats these angles for its light matrix, and the two must stay equal.
            sun->transform.localRotation = Quat::Euler(35, 90, 0);
            // Created before the box, which makes the floor item 0 and the box item 1 in the stamp
            // lists below.
            floor = s.CreateObject("floor")->AddComponent<MeshRenderer>(MeshKind::Plane, Vec3{40, 1, 40},
                                                                        MakeMaterial({0.3f, 0.3f, 0.3f, 1}));
            GameObject* b = s.CreateObject("box");
            box = b->AddComponent<MeshRenderer>(MeshKind::Box, Vec3{1, 2, 1}, MakeMaterial({1, 0, 0, 1}));
            // The box is 2 high and centred on its position, so at height 1 its foot rests on the
            // floor.
            b->transform.localPosition = {0, 1, 0};
        });
        engine.LoadSceneNow(0);
    }
    // Walks the live scene anew with a fresh collector, so a transform changed by a test shows up
    // in the next call.
    FrameScene Collect() {
        FrameScene f;
        SceneCollector c;
        c.Collect({&engine.scene()}, f);
        return f;
    }
    StampView ViewOf(const FrameScene& f) {
        StampView v;
        v.width = 640;
        v.height = 360;
        v.viewProj = CameraViewProjection(f.cameras[0], 640.0f / 360.0f, 200);
        v.shadows = true;
        // The light's eye stands 150 units back against the sun's direction, looking along it at
        // the origin where the box stands.
        v.lightViewProj =
            Mat4::Ortho(35, 35, 1, 320) * Mat4::View(-f.sunForward * 150.0f, Quat::Euler(35, 90, 0));
        v.shadowSize = 2048;
        v.shadowMargin = 3;
        v.sunForward = f.sunForward;
        return v;
    }
    // Maps -1..1 to pixels, so the middle of the view lands at 320, 180. Rows grow with ndc.y and
    // are not flipped.
    PixelRect PixelOf(const StampView& v, Vec3 p) {
        Vec3 ndc = v.viewProj.TransformPoint(p);
        int x = static_cast<int>((ndc.x * 0.5f + 0.5f) * v.width),
            y = static_cast<int>((ndc.y * 0.5f + 0.5f) * v.height);
        return {x, y, x + 1, y + 1};
    }
    Engine engine;
    Camera* camera = nullptr;
    MeshRenderer* floor = nullptr;
    MeshRenderer* box = nullptr;
};

TEST_F(SceneChangesTest, AMovedBoxMarksItselfAndItsShadowButNotTheRestOfTheFloor) {
    FrameScene f0 = Collect();
    // One view serves both frames, so any difference between the stamps comes from the box.
    StampView v = ViewOf(f0);
    std::vector<ChangeStamp> before, now;
    StampItems(f0, v, before);
    ASSERT_EQ(before.size(), 2u);
    EXPECT_TRUE(before[0].shadow.empty()) << "the floor casts no shadow";
    EXPECT_FALSE(before[1].shadow.empty());

    box->gameObject().transform.localPosition = {0.3f, 1, 0};
    FrameScene f1 = Collect();
    StampItems(f1, v, now);
    // The picture as a whole must count as unchanged, or moving one box would force a full redraw.
    EXPECT_EQ(LookOfScene(f0, 640, 360, 4).whole, LookOfScene(f1, 640, 360, 4).whole);
    DirtyRegion screen, shadow;
    screen.Reset(640, 360);
    shadow.Reset(2048, 2048);
    AddChanges(before, now, screen, &shadow);
    ASSERT_FALSE(screen.empty());
    EXPECT_FALSE(screen.all());
    EXPECT_FALSE(shadow.empty());
    // The box's middle before and after, and the floor where the light through its top lands.
    Vec3 sun = f1.sunForward;
    Vec3 top{0.3f, 2, 0};
    // Follows the light from the box's top edge height of 2 down to 0. With sun.y about -0.574
    // that is 3.49 units along the ray, which lands near x = 3.16. The last point in the loop
    // below is halfway, at height 1.
    Vec3 shadowEnd = top + sun * (2 / -sun.y);
    for (Vec3 p : {Vec3{0, 1, 0}, Vec3{0.3f, 1, 0}, shadowEnd, top + sun * (1 / -sun.y)})
        EXPECT_TRUE(Covers(screen, PixelOf(v, p))) << p.x << " " << p.y << " " << p.z;
    // A corner of the floor far from both stays as it was.
    EXPECT_FALSE(Covers(screen, PixelOf(v, {-12, 0, 10})));
    EXPECT_LT(screen.area(), 640 * 360 / 4);
}

TEST_F(SceneChangesTest, ThePictureAsAWholeChangesWithCameraSunAndSize) {
    FrameScene f = Collect();
    SceneLook base = LookOfScene(f, 640, 360, 4);
    EXPECT_TRUE(base.partial);
    EXPECT_NE(LookOfScene(f, 641, 360, 4).whole, base.whole);
    EXPECT_NE(LookOfScene(f, 640, 360, 3).whole, base.whole);

    camera->gameObject().transform.localPosition = {0, 3.1f, -10};
    EXPECT_NE(LookOfScene(Collect(), 640, 360, 4).whole, base.whole);
    // The camera goes back first, so the difference checked next comes from the sun alone.
    camera->gameObject().transform.localPosition = {0, 3, -10};
    engine.scene().Find("sun")->transform.localRotation = Quat::Euler(36, 90, 0);
    EXPECT_NE(LookOfScene(Collect(), 640, 360, 4).whole, base.whole);

    // A new colour keeps the picture's look but changes the box's own.
    std::vector<ChangeStamp> a, b;
    StampView v = ViewOf(f);
    StampItems(Collect(), v, a);
    // The material is changed in place, and both stamp lists use the same view and sun, so colour
    // is the one difference between them.
    box->material->color = {0, 1, 0, 1};
    StampItems(Collect(), v, b);
    EXPECT_EQ(a[0].look, b[0].look);
    EXPECT_NE(a[1].look, b[1].look);
}

TEST_F(SceneChangesTest, WaterRenderTexturesAndSecondScreensAreDrawnWhole) {
    // Each case adds one thing to a scene that otherwise has a single plain camera, so that thing
    // alone must rule out a partial redraw.
    struct Case {
        const char* what;
        std::function<void(Scene&)> add;
    } cases[] = {
        {"water, which moves with time",
         [](Scene& s) {
             s.CreateObject("sea")->AddComponent<MeshRenderer>(MeshKind::Water, Vec3{10, 1, 10},
                                                               MakeMaterial({0, 0, 1, 1}));
         }},
        {"a mirror's render texture",
         [](Scene& s) { s.CreateObject("mirror")->AddComponent<Camera>()->targetTexture = "mirror"; }},
        {"a second screen camera",
         [](Scene& s) { s.CreateObject("second")->AddComponent<Camera>()->depth = 1; }},
    };
    for (const Case& c : cases) {
        Engine e;
        e.AddScene("t", [&](Scene& s) {
            s.CreateObject("camera")->AddComponent<Camera>();
            c.add(s);
        });
        e.LoadSceneNow(0);
        FrameScene f;
        SceneCollector collector;
        collector.Collect({&e.scene()}, f);
        EXPECT_FALSE(LookOfScene(f, 640, 360, 4).partial) << c.what;
    }
    // The counterpart: without such things the answer is true, so the cases above do not pass
    // merely because it is always false.
    EXPECT_TRUE(LookOfScene(Collect(), 640, 360, 4).partial);
}

}  // namespace
}  // namespace lw
