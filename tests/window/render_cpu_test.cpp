// The window's CPU-side parts, without a display: meshes built in code, rich text and text direction,
// the canvas mapping, the scene walk that feeds the renderer, and the sounds made in code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/CarShape.h"
#include "engine/ui/CanvasScaler.h"
#include "platform/sdl/audio/AudioClips.h"
#include "platform/sdl/audio/AudioOutput.h"
#include "platform/sdl/render/MeshData.h"
#include "platform/sdl/render/SceneCollector.h"
#include "platform/sdl/ui/BidiText.h"
#include "platform/sdl/ui/CanvasMapping.h"
#include "platform/sdl/ui/RichText.h"

namespace lw {
namespace {

Vec3 P(const MeshVertex& v) {
    return {v.px, v.py, v.pz};
}
Vec3 N(const MeshVertex& v) {
    return {v.nx, v.ny, v.nz};
}

TEST(MeshData, EveryKindBuildsClosedConsistentTriangles) {
    for (int k = 0; k < static_cast<int>(MeshKind::Count); ++k) {
        MeshKind kind = static_cast<MeshKind>(k);
        MeshData m = BuildMesh(kind, {2, 1, 3});
        SCOPED_TRACE(MeshKindName(kind));
        ASSERT_FALSE(m.vertices.empty());
        ASSERT_EQ(m.indices.size() % 3, 0u);
        int against = 0;
        for (size_t t = 0; t < m.indices.size(); t += 3) {
            for (int i = 0; i < 3; ++i) ASSERT_LT(m.indices[t + i], m.vertices.size());
            const MeshVertex &a = m.vertices[m.indices[t]], &b = m.vertices[m.indices[t + 1]],
                             &c = m.vertices[m.indices[t + 2]];
            Vec3 face = Cross(P(b) - P(a), P(c) - P(a));
            if (face.Length() < 1e-9f) continue;  // degenerate slivers at poles are harmless
            if (Dot(face, N(a) + N(b) + N(c)) < 0) ++against;
        }
        // The winding follows the normals, so back-face culling keeps the outside.
        EXPECT_EQ(against, 0);
        for (const MeshVertex& v : m.vertices) EXPECT_NEAR(N(v).Length(), 1.0f, 1e-3f);
    }
}

TEST(MeshData, ExtentsFollowTheSizeOfEachKind) {
    struct Case {
        MeshKind kind;
        Vec3 size, min, max;
    } cases[] = {
        {MeshKind::Box, {2, 1, 4}, {-1, -0.5f, -2}, {1, 0.5f, 2}},
        {MeshKind::Plane, {3, 0, 5}, {-1.5f, 0, -2.5f}, {1.5f, 0, 2.5f}},
        {MeshKind::Cylinder, {1, 2, 1}, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {MeshKind::CarBody, {1.8f, 0.7f, 4.2f}, {-0.95f, 0, -2.15f}, {0.95f, 0.75f, 2.15f}},
        {MeshKind::Wheel, {0.3f, 0.7f, 0.7f}, {-0.2f, -0.35f, -0.35f}, {0.2f, 0.35f, 0.35f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(MeshKindName(c.kind));
        MeshData m = BuildMesh(c.kind, c.size);
        EXPECT_GE(m.boundsMin.x, c.min.x - 1e-3f);
        EXPECT_GE(m.boundsMin.y, c.min.y - 1e-3f);
        EXPECT_GE(m.boundsMin.z, c.min.z - 1e-3f);
        EXPECT_LE(m.boundsMax.x, c.max.x + 1e-3f);
        EXPECT_LE(m.boundsMax.y, c.max.y + 1e-3f);
        EXPECT_LE(m.boundsMax.z, c.max.z + 1e-3f);
        // And it fills most of its box.
        EXPECT_GT(m.boundsMax.z - m.boundsMin.z, (c.max.z - c.min.z) * 0.8f);
    }
}

// Where the roof of a cabin mesh begins and ends along the car, and how high its body mesh reaches.
struct Silhouette {
    float roofFront = -1e9f, roofRear = 1e9f, top = 0;
};
Silhouette SilhouetteOf(CarStyle style, uint32_t details = 0) {
    const Vec3 size{1.6f, 0.6f, 2.2f};
    Silhouette s;
    for (const MeshVertex& v : BuildMesh(MeshKind::CarCabin, size, CarShapeCode(style, details)).vertices)
        if (v.py > size.y * 0.9f)
            s.roofFront = std::max(s.roofFront, v.pz), s.roofRear = std::min(s.roofRear, v.pz);
    s.top = BuildMesh(MeshKind::CarBody, {1.8f, 0.7f, 4.4f}, CarShapeCode(style, details)).boundsMax.y;
    return s;
}

TEST(MeshData, BodyStylesGiveCarsTheirOwnSilhouettes) {
    // A van's roof runs nearly the cabin's whole length, a coupe's is short between raked screens.
    Silhouette van = SilhouetteOf(CarStyle::Van), coupe = SilhouetteOf(CarStyle::Coupe),
               hatch = SilhouetteOf(CarStyle::Hatchback), sedan = SilhouetteOf(CarStyle::Sedan);
    EXPECT_GT(van.roofFront - van.roofRear, 1.5f * (coupe.roofFront - coupe.roofRear));
    // A hatch falls steeply at the back, a saloon slopes to its boot.
    EXPECT_LT(hatch.roofRear, sedan.roofRear - 0.2f);
    // The pickup's bed rails and a wing stand above the body line; a plain saloon does not.
    EXPECT_LT(sedan.top, 0.71f);
    EXPECT_GT(SilhouetteOf(CarStyle::Pickup).top, 0.75f);
    EXPECT_GT(SilhouetteOf(CarStyle::Sedan, kDetailSpoiler).top, 0.75f);
    // Every style still builds a consistent, closed-up mesh.
    for (int i = 0; i < static_cast<int>(CarStyle::Count); ++i) {
        SCOPED_TRACE(CarStyleName(static_cast<CarStyle>(i)));
        for (MeshKind kind : {MeshKind::CarBody, MeshKind::CarCabin}) {
            MeshData m = BuildMesh(kind, {1.8f, 0.7f, 4.4f}, CarShapeCode(static_cast<CarStyle>(i), 0x1f));
            ASSERT_FALSE(m.indices.empty());
            for (uint32_t index : m.indices) ASSERT_LT(index, m.vertices.size());
        }
    }
}

TEST(MeshData, APlaneShowsItsImageTopRowAtTheFarEnd) {
    MeshData m = BuildMesh(MeshKind::Plane, {2, 0, 2});
    for (const MeshVertex& v : m.vertices) {
        // Image rows start at the top.
        EXPECT_FLOAT_EQ(v.v, v.pz > 0 ? 0.0f : 1.0f);
        EXPECT_FLOAT_EQ(v.u, v.px > 0 ? 1.0f : 0.0f);
    }
}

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
    EXPECT_EQ(*ParseTagColor("#00ff0080"), (Color{0, 1, 0, 128 / 255.0f}));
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
    EXPECT_TRUE(ParagraphIsRtl("  مرحبا Hello"));
    EXPECT_FALSE(ParagraphIsRtl("Hello مرحبا"));
    EXPECT_FALSE(ParagraphIsRtl("12 %"));
    auto single = VisualRuns("مرحبا بك", true);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].text, "مرحبا بك");
    EXPECT_TRUE(VisualRuns("", true).empty());
}

TEST(CanvasMapping, TheReferenceCanvasFitsTheWindowCentred) {
    CanvasMapping m = CanvasMapping::For(1280, 720);
    EXPECT_FLOAT_EQ(m.scale, 1280.0f / 1920.0f);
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
    for (auto [w, h] : {std::pair{1680, 720}, {1024, 768}, {1000, 1000}}) {
        SCOPED_TRACE(w);
        CanvasScaler::SetScreen(w, h);
        Vec2 canvas = CanvasScaler::size();
        CanvasMapping m = CanvasMapping::For(w, h);
        EXPECT_NEAR(m.offsetX, 0, 1e-3f);
        EXPECT_NEAR(m.offsetY, 0, 1e-3f);
        Vec2 topRight = m.ToWindow(canvas), bottomLeft = m.ToWindow({0, 0});
        EXPECT_NEAR(topRight.x, static_cast<float>(w), 1e-2f);
        EXPECT_NEAR(topRight.y, 0, 1e-2f);
        EXPECT_NEAR(bottomLeft.y, static_cast<float>(h), 1e-2f);
        Vec2 back = m.ToCanvas(m.ToWindow({canvas.x - 60, 150}));
        EXPECT_NEAR(back.x, canvas.x - 60, 1e-2f);
        EXPECT_NEAR(back.y, 150, 1e-2f);
    }
    CanvasScaler::Reset();
}

class CollectorTest : public ::testing::Test {
  protected:
    void Build(std::function<void(Scene&)> build) {
        engine.AddScene("t", std::move(build));
        engine.LoadSceneNow(0);
    }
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
        hidden->CreateChild("child")->AddComponent<MeshRenderer>();
        hidden->SetActive(false);
        s.CreateObject("off")->AddComponent<MeshRenderer>()->SetEnabled(false);
    });
    FrameScene f = Collect();
    ASSERT_EQ(f.items.size(), 1u);
    EXPECT_EQ(f.items[0].renderer->gameObject().name, "shown");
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
        r->center = {0, 0.5f, 0};
    });
    FrameScene f = Collect();
    ASSERT_EQ(f.items.size(), 1u);
    const Transform& t = engine.scene().Find("parent/child")->transform;
    Vec3 expect = t.TransformPoint({0, 0.5f, 0});
    EXPECT_NEAR(f.items[0].center.x, expect.x, 1e-4f);
    EXPECT_NEAR(f.items[0].center.y, expect.y, 1e-4f);
    EXPECT_NEAR(f.items[0].center.z, expect.z, 1e-4f);
    EXPECT_NEAR(f.items[0].radius, std::sqrt(3.0f) / 2 * 2 + 0.1f, 0.05f);  // scaled by the parent
}

TEST_F(CollectorTest, CamerasComeInDepthOrderAndTheFirstDirectionalLightIsTheSun) {
    Build([](Scene& s) {
        s.CreateObject("top")->AddComponent<Camera>()->depth = 5;
        s.CreateObject("mirror")->AddComponent<Camera>()->depth = -1;
        s.CreateObject("main")->AddComponent<Camera>()->depth = 0;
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
    for (ClipKind k : {ClipKind::Click, ClipKind::Click2, ClipKind::Coin, ClipKind::Crash, ClipKind::Blip,
                       ClipKind::Whoosh}) {
        std::vector<float> clip = MakeClip(k);
        ASSERT_FALSE(clip.empty());
        float peak = 0;
        for (float s : clip) {
            ASSERT_TRUE(std::isfinite(s));
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_GT(peak, 0.05f);
        EXPECT_LE(peak, 1.0f);
    }
    // The music loops for several seconds.
    EXPECT_GT(MakeClip(ClipKind::Music).size(), static_cast<size_t>(kAudioRate * 8));
}

// Sign changes per second of the engine voice.
double Crossings(float revs) {
    EngineVoice v;
    int n = 0;
    float last = 0;
    for (int i = 0; i < kAudioRate; ++i) {
        float s = v.Next(revs);
        if ((s > 0) != (last > 0)) ++n;
        last = s;
    }
    return n;
}

TEST(AudioClips, TheEngineVoiceRisesWithTheRevs) {
    EXPECT_GT(Crossings(3.0f), Crossings(0.6f) * 2);
}

TEST(AudioOutput, ARestartedClipPlaysAgainAndAOneShotEnds) {
    AudioOutput out;
    out.PrepareClips();  // no device: the test mixes by hand
    AudioOutput::Voice click;
    click.id = &click;
    click.kind = ClipKind::Click;
    click.playCount = 1;
    std::vector<float> buf(2 * 4096);
    auto energy = [&] {
        out.Mix(buf.data(), 4096);
        double e = 0;
        for (float s : buf) e += s * s;
        return e;
    };
    out.Submit({click});
    EXPECT_GT(energy(), 0.1);  // the click sounds
    out.Submit({click});
    EXPECT_LT(energy(), 1e-6);  // and has ended (it does not loop)
    click.playCount = 2;        // Play() again
    out.Submit({click});
    EXPECT_GT(energy(), 0.1);
    out.Submit({});
    EXPECT_LT(energy(), 1e-6);
}

}  // namespace
}  // namespace lw
