// The window's CPU-side parts, without a display: rich text and text direction, the canvas mapping, the
// scene walk that feeds the renderer, and the sounds made in code. (The meshes themselves are CPU data of
// the engine and the game, tested with the unit tests.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshLibrary.h"
#include "engine/ui/CanvasScaler.h"
#include "platform/sdl/audio/AudioClips.h"
#include "platform/sdl/audio/AudioOutput.h"
#include "platform/sdl/render/SceneCollector.h"
#include "platform/sdl/ui/BidiText.h"
#include "platform/sdl/ui/CanvasMapping.h"
#include "platform/sdl/ui/RichText.h"

namespace lw {
namespace {

// Gives small hand-made inputs to the parts of the window that need no display and compares the
// results with known values. Text goes through tag parsing and then direction runs, window sizes
// through CanvasMapping, and little scenes through SceneCollector into a FrameScene. The collector
// tests share a fixture that loads a scene with Build before walking it. The sound tests make
// clips and mix submitted voices by hand. CanvasScaler and MeshLibrary hold state shared beyond a
// single test, so a changed canvas size has to be put back.
TEST(RichText, TagsAreStrippedAndTheFirstColourAndBoldKept) {
    struct Case {
        const char* in;
        const char* plain;
        bool hasColor;
        bool bold;
    } cases[] = {
        {"Reward : 1500", "Reward : 1500", false, false},
        {"<color=#FF0000>Red</color> text", "Red text", true, false},
        {"<b>LEVEL</b> <size=40>7</size>", "LEVEL 7", false, true},
        {"a < b and c > d", "a < b and c > d", false, false},  // not tags
        {"<color=yellow>+</color>", "+", true, false},
    };
    for (const Case& c : cases) {
        RichTextLook look = ParseRichText(c.in);
        EXPECT_EQ(look.plain, c.plain) << c.in;
        EXPECT_EQ(look.color.has_value(), c.hasColor) << c.in;
        EXPECT_EQ(look.bold, c.bold) << c.in;
    }
    // Eight digits carry alpha last: hex 80 is 128, so alpha is 128 / 255, about 0.5.
    EXPECT_EQ(*ParseTagColor("#00ff0080"), (Color{0, 1, 0, 128 / 255.0f}));
    // Too few digits and an unknown colour name both give no value rather than a default colour.
    EXPECT_FALSE(ParseTagColor("#12").has_value());
    EXPECT_FALSE(ParseTagColor("mauve").has_value());
}

TEST(BidiText, MixedLinesRunInDisplayOrder) {
    EXPECT_FALSE(HasRightToLeft("Привет, Hello 123"));
    EXPECT_TRUE(HasRightToLeft("المكافأة : 1500"));
    // An Arabic line: the amount is read last, so it stands on the left, digits in their own order.
    auto runs = VisualRuns("المكافأة : 1500", true);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_FALSE(runs[0].rtl);
    EXPECT_EQ(runs[0].text, "1500");
    EXPECT_TRUE(runs[1].rtl);
    EXPECT_EQ(runs[1].text, "المكافأة : ");
    // A counter keeps "1/60" as it reads.
    auto counter = VisualRuns("المراحل: 1/60", true);
    ASSERT_EQ(counter.size(), 2u);
    EXPECT_EQ(counter[0].text, "1/60");
    EXPECT_EQ(counter[1].text, "المراحل: ");
    // A Latin name inside Arabic text: three runs, the name in the middle.
    auto name = VisualRuns("أنت Lotwright حقيقي", true);
    ASSERT_EQ(name.size(), 3u);
    EXPECT_EQ(name[0].text, " حقيقي");
    EXPECT_EQ(name[1].text, "Lotwright");
    EXPECT_FALSE(name[1].rtl);
    EXPECT_EQ(name[2].text, "أنت ");
    // In a left-to-right paragraph an Arabic word stays where it is read; a number after it belongs to it
    // and stands on its left.
    auto ltr = VisualRuns("Hello مرحبا 7", false);
    ASSERT_EQ(ltr.size(), 3u);
    EXPECT_EQ(ltr[0].text, "Hello ");
    EXPECT_EQ(ltr[1].text, "7");
    EXPECT_TRUE(ltr[2].rtl);
    EXPECT_EQ(ltr[2].text, "مرحبا ");
    // The first letter with a direction decides, and leading spaces are skipped. Digits and the
    // percent sign have no such direction, so that text falls back to left-to-right.
    EXPECT_TRUE(ParagraphIsRtl("  مرحبا Hello"));
    EXPECT_FALSE(ParagraphIsRtl("Hello مرحبا"));
    EXPECT_FALSE(ParagraphIsRtl("12 %"));
    // A space between two words of the same direction does not start a new run.
    auto single = VisualRuns("مرحبا بك", true);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].text, "مرحبا بك");
    EXPECT_TRUE(VisualRuns("", true).empty());
}

TEST(CanvasMapping, TheReferenceCanvasFitsTheWindowCentred) {
    CanvasMapping m = CanvasMapping::For(1280, 720);
    EXPECT_FLOAT_EQ(m.scale, 1280.0f / 1920.0f);
    // Canvas y grows upwards and window y downwards, so the canvas origin lands at the window's
    // bottom edge, y = 720.
    Vec2 bottomLeft = m.ToWindow({0, 0}), topRight = m.ToWindow({1920, 1080});
    EXPECT_FLOAT_EQ(bottomLeft.x, 0);
    EXPECT_FLOAT_EQ(bottomLeft.y, 720);
    EXPECT_FLOAT_EQ(topRight.x, 1280);
    EXPECT_FLOAT_EQ(topRight.y, 0);
    // A square window keeps the canvas's shape: bands above and below.
    CanvasMapping sq = CanvasMapping::For(1000, 1000);
    EXPECT_NEAR(sq.offsetX, 0, 1e-3f);
    EXPECT_NEAR(sq.offsetY, (1000 - 1080 * sq.scale) / 2, 1e-3f);
    Vec2 back = sq.ToCanvas(sq.ToWindow({300, 200}));
    EXPECT_NEAR(back.x, 300, 1e-3f);
    EXPECT_NEAR(back.y, 200, 1e-3f);
}

TEST(CanvasMapping, ACanvasSizedForTheWindowFillsItEdgeToEdge) {
    // One window wider than 16:9 and two narrower, so the canvas has to grow in either direction.
    for (auto [w, h] : {std::pair{1680, 720}, {1024, 768}, {1000, 1000}}) {
        SCOPED_TRACE(w);
        // Must come before the size is read and the mapping made: both depend on this static
        // screen size.
        CanvasScaler::SetScreen(w, h);
        Vec2 canvas = CanvasScaler::size();
        CanvasMapping m = CanvasMapping::For(w, h);
        EXPECT_NEAR(m.offsetX, 0, 1e-3f);
        EXPECT_NEAR(m.offsetY, 0, 1e-3f);
        Vec2 topRight = m.ToWindow(canvas), bottomLeft = m.ToWindow({0, 0});
        EXPECT_NEAR(topRight.x, static_cast<float>(w), 1e-2f);
        EXPECT_NEAR(topRight.y, 0, 1e-2f);
        EXPECT_NEAR(bottomLeft.y, static_cast<float>(h), 1e-2f);
        // Measured from the right edge, since the canvas width differs between the windows; the
        // way back must return the same point.
        Vec2 back = m.ToCanvas(m.ToWindow({canvas.x - 60, 150}));
        EXPECT_NEAR(back.x, canvas.x - 60, 1e-2f);
        EXPECT_NEAR(back.y, 150, 1e-2f);
    }
    // Restores the reference canvas that the mapping test above relies on with its 1920 x 1080
    // corners.
    CanvasScaler::Reset();
}

class CollectorTest : public ::testing::Test {
  protected:
    // To be called once per test: it loads index 0, the first scene added to the fixture's engine.
    void Build(std::function<void(Scene&)> build) {
        engine.AddScene("t", std::move(build));
        engine.LoadSceneNow(0);
    }
    // Uses a new collector per call, so the walk is a first walk; a test about repeated walks has
    // to keep its own collector.
    FrameScene Collect() {
        FrameScene f;
        SceneCollector c;
        c.Collect({&engine.scene()}, f);
        return f;
    }
    Engine engine;
};

TEST_F(CollectorTest, HiddenObjectsAndDisabledRenderersAreNotDrawn) {
    Build([](Scene& s) {
        s.CreateObject("shown")->AddComponent<MeshRenderer>();
        GameObject* hidden = s.CreateObject("hidden");
        // The child itself stays active; it must be left out because its parent is hidden.
        hidden->CreateChild("child")->AddComponent<MeshRenderer>();
        hidden->SetActive(false);
        s.CreateObject("off")->AddComponent<MeshRenderer>()->SetEnabled(false);
    });
    FrameScene f = Collect();
    ASSERT_EQ(f.items.size(), 1u);
    EXPECT_EQ(f.items[0].renderer->gameObject().name, "shown");
}

TEST_F(CollectorTest, HiddenPiecesAreHandedOverAheadOnlyOnTheFirstWalkOfAScene) {
    // One piece is shown, one hangs under a hidden parent and one has its renderer switched off.
    // The last two must land in dormant, in scene order.
    auto build = [](Scene& s) {
        auto paint = MakeMaterial({1, 1, 1, 1});
        s.CreateObject("shown")->AddComponent<MeshRenderer>(MeshKind::Box, Vec3{1, 1, 1}, paint);
        GameObject* hidden = s.CreateObject("hidden");
        hidden->CreateChild("child")->AddComponent<MeshRenderer>(MeshKind::Quad, Vec3{2, 1, 2}, paint);
        hidden->SetActive(false);
        s.CreateObject("off")
            ->AddComponent<MeshRenderer>(MeshKind::Box, Vec3{1, 1, 1}, paint)
            ->SetEnabled(false);
    };
    Build(build);
    // Kept across the walks, because the collector itself has to remember which scene it has
    // already walked in full.
    SceneCollector c;
    FrameScene f;
    c.Collect({&engine.scene()}, f);
    ASSERT_EQ(f.items.size(), 1u);
    std::vector<std::string> names;
    for (const DrawItem& item : f.dormant) names.push_back(item.renderer->gameObject().name);
    EXPECT_EQ(names, (std::vector<std::string>{"child", "off"}));
    // The frame is reused too: items must be refilled, not appended to, or the count would be 2.
    c.Collect({&engine.scene()}, f);
    EXPECT_EQ(f.items.size(), 1u);
    EXPECT_TRUE(f.dormant.empty());  // the same scene again: nothing new to make
    engine.LoadSceneNow(0);          // a new load of the scene is walked in full once more
    c.Collect({&engine.scene()}, f);
    EXPECT_EQ(f.dormant.size(), 2u);
}

TEST_F(CollectorTest, WorldPlacementMatchesTheTransforms) {
    Build([](Scene& s) {
        GameObject* parent = s.CreateObject("parent");
        parent->transform.localPosition = {10, 0, 0};
        parent->transform.localRotation = Quat::Yaw(90);
        parent->transform.localScale = {2, 2, 2};
        GameObject* child = parent->CreateChild("child");
        child->transform.localPosition = {0, 1, 1};
        auto* r = child->AddComponent<MeshRenderer>(MeshKind::Box, Vec3{1, 1, 1}, MakeMaterial({1, 1, 1, 1}));
        // The offset is scaled with the rest. The child's height of 1 and the centre's 0.5 are
        // both doubled by the parent, which puts the middle at 3.
        r->center = {0, 0.5f, 0};
    });
    FrameScene f = Collect();
    ASSERT_EQ(f.items.size(), 1u);
    const Transform& t = engine.scene().Find("parent/child")->transform;
    Vec3 expect = t.TransformPoint({0, 0.5f, 0});
    EXPECT_NEAR(f.items[0].center.x, expect.x, 1e-4f);
    EXPECT_NEAR(f.items[0].center.y, expect.y, 1e-4f);
    EXPECT_NEAR(f.items[0].center.z, expect.z, 1e-4f);
    // A unit box has a half diagonal of 0.866; doubled, with the small margin, that is about 1.83.
    EXPECT_NEAR(f.items[0].radius, std::sqrt(3.0f) / 2 * 2 + 0.1f, 0.05f);  // scaled by the parent
}

TEST_F(CollectorTest, AStandingRegisteredShapeIsCulledAroundItsMiddleNotItsFoot) {
    // The maker returns an empty mesh, since placement and radius must follow from the size and
    // the origin, not from vertices.
    auto flat = [](Vec3, int) { return MeshData{}; };
    // The library is shared and outlives the test, so the names are chosen not to clash with real
    // shapes.
    MeshId standing = MeshLibrary::Shared().Register("test_collector_standing", flat, MeshOrigin::Standing);
    MeshId centred = MeshLibrary::Shared().Register("test_collector_centred", flat);
    Build([&](Scene& s) {
        auto paint = MakeMaterial({1, 1, 1, 1});
        s.CreateObject("standing")->AddComponent<MeshRenderer>(standing, Vec3{1, 4, 1}, paint);
        s.CreateObject("centred")->AddComponent<MeshRenderer>(centred, Vec3{1, 4, 1}, paint);
        s.CreateObject("ramp")->AddComponent<MeshRenderer>(MeshKind::Ramp, Vec3{1, 4, 1}, paint);
    });
    FrameScene f = Collect();
    ASSERT_EQ(f.items.size(), 3u);
    for (const DrawItem& item : f.items) {
        SCOPED_TRACE(item.renderer->gameObject().name);
        // With a height of 4, a shape standing on its foot has its middle at 2, a centred one at
        // 0. The built-in ramp counts as standing.
        bool stands = item.renderer->gameObject().name != "centred";
        EXPECT_NEAR(item.center.y, stands ? 2.0f : 0.0f, 1e-4f);
        // Half the diagonal of 1 x 4 x 1 is about 2.12. Around the foot, a sphere that size would
        // miss the top at 4, and the shape could vanish while still in view.
        EXPECT_NEAR(item.radius, Vec3(1, 4, 1).Length() / 2 + 0.05f, 1e-3f);
    }
}

TEST_F(CollectorTest, CamerasComeInDepthOrderAndTheFirstDirectionalLightIsTheSun) {
    Build([](Scene& s) {
        // Created in the order 5, -1, 0, so creation order cannot pass for depth order.
        s.CreateObject("top")->AddComponent<Camera>()->depth = 5;
        s.CreateObject("mirror")->AddComponent<Camera>()->depth = -1;
        s.CreateObject("main")->AddComponent<Camera>()->depth = 0;
        // Comes before the sun but is a point light, so it must be passed over; sun2 is
        // directional but comes later and must lose to the first.
        s.CreateObject("lamp")->AddComponent<Light>()->type = LightType::Point;
        GameObject* sun = s.CreateObject("sun");
        sun->transform.localRotation = Quat::Euler(90, 0, 0);
        sun->AddComponent<Light>();
        s.CreateObject("sun2")->AddComponent<Light>();
    });
    FrameScene f = Collect();
    ASSERT_EQ(f.cameras.size(), 3u);
    EXPECT_EQ(f.cameras[0].camera->gameObject().name, "mirror");
    EXPECT_EQ(f.cameras[2].camera->gameObject().name, "top");
    ASSERT_NE(f.sun, nullptr);
    EXPECT_EQ(f.sun->gameObject().name, "sun");
    EXPECT_NEAR(f.sunForward.y, -1, 1e-4f);  // pitched straight down
}

TEST(AudioClips, NamesPickTheirSounds) {
    struct Case {
        const char* name;
        ClipKind kind;
    } cases[] = {{"ButtonClick", ClipKind::Click}, {"buttonClick2", ClipKind::Click2},
                 {"MenuMusic", ClipKind::Music},   {"engine_loop", ClipKind::Engine},
                 {"coins", ClipKind::Coin},        {"CrashSound", ClipKind::Crash},
                 {"somethingElse", ClipKind::Blip}};
    for (const Case& c : cases) EXPECT_EQ(ClipKindForName(c.name), c.kind) << c.name;
    // The engine and the music are left out of this loop; they are checked separately below.
    for (ClipKind k : {ClipKind::Click, ClipKind::Click2, ClipKind::Coin, ClipKind::Crash, ClipKind::Blip,
                       ClipKind::Whoosh}) {
        std::vector<float> clip = MakeClip(k);
        ASSERT_FALSE(clip.empty());
        float peak = 0;
        for (float s : clip) {
            ASSERT_TRUE(std::isfinite(s));
            peak = std::max(peak, std::fabs(s));
        }
        // Loud enough to be heard, and within the -1..1 range of float samples so that it does not
        // clip.
        EXPECT_GT(peak, 0.05f);
        EXPECT_LE(peak, 1.0f);
    }
    // The music loops for several seconds.
    EXPECT_GT(MakeClip(ClipKind::Music).size(), static_cast<size_t>(kAudioRate * 8));
}

// Sign changes per second of the engine voice.
double Crossings(float revs) {
    // A new voice per call, so nothing carries over from another rev value. The loop below takes
    // one second of samples, which makes the count a rate.
    EngineVoice v;
    int n = 0;
    float last = 0;
    for (int i = 0; i < kAudioRate; ++i) {
        float s = v.Next(revs);
        // Zero counts as not positive, so resting at zero between two negative samples adds no
        // crossing.
        if ((s > 0) != (last > 0)) ++n;
        last = s;
    }
    return n;
}

TEST(AudioClips, TheEngineVoiceRisesWithTheRevs) {
    // Five times the revs must more than double the crossings, a wide margin that leaves the exact
    // timbre free.
    EXPECT_GT(Crossings(3.0f), Crossings(0.6f) * 2);
}

TEST(AudioOutput, ARestartedClipPlaysAgainAndAOneShotEnds) {
    AudioOutput out;
    out.PrepareClips();  // no device: the test mixes by hand
    AudioOutput::Voice click;
    // The id tells the mixer that a later Submit means the same voice. Submit gets copies, so the
    // address of the original serves as a stable key.
    click.id = &click;
    click.kind = ClipKind::Click;
    click.playCount = 1;
    // Two floats per frame, left and right, for 4096 frames.
    std::vector<float> buf(2 * 4096);
    // Each call moves playback on by 4096 frames and sums the squared samples. Mix has to
    // overwrite the buffer, or the old sound would still be counted when silence is expected.
    auto energy = [&] {
        out.Mix(buf.data(), 4096);
        double e = 0;
        for (float s : buf) e += s * s;
        return e;
    };
    out.Submit({click});
    EXPECT_GT(energy(), 0.1);  // the click sounds
    // The same id and playCount mean that the clip goes on from where it was instead of starting
    // again.
    out.Submit({click});
    EXPECT_LT(energy(), 1e-6);  // and has ended (it does not loop)
    click.playCount = 2;        // Play() again
    out.Submit({click});
    EXPECT_GT(energy(), 0.1);
    // With no voices submitted, nothing may sound.
    out.Submit({});
    EXPECT_LT(energy(), 1e-6);
}

}  // namespace
}  // namespace lw
