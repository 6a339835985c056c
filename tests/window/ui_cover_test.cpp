// The UI walk decides when a page hides the whole window, so the 3D view under it is not drawn.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "platform/sdl/render/TextureCache.h"
#include "platform/sdl/ui/TextRenderer.h"
#include "platform/sdl/ui/UiBatch.h"
#include "platform/sdl/ui/UiRenderer.h"

namespace lw {
namespace {

struct Panel {
    bool fill = true;  // covers the canvas; otherwise a 600x400 box
    float alpha = 1;
    std::string sprite;
    float roll = 0;
};
Panel Page(float alpha = 1, std::string sprite = "", float roll = 0) {
    return {true, alpha, std::move(sprite), roll};
}
Panel Box(std::string sprite = "") {
    return {false, 1, std::move(sprite), 0};
}

// `hides` comes after the defaulted window size, so a row has to spell out both sizes to reach it.
struct CoverCase {
    const char* name;
    std::vector<Panel> panels;  // bottom first
    int windowW = 1280, windowH = 720;
    bool hides;
};

// Builds a one-canvas scene from the case, loads it and runs Prepare, whose walk over the UI
// settles what hidesScene() returns. The test makes no draw call of its own.
bool Hides(const CoverCase& c) {
    Engine engine;
    engine.AddScene("t", [&](Scene& s) {
        GameObject* canvas = s.CreateObject("canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
        int n = 0;
        // Children are created in list order, which makes a later panel lie over an earlier one;
        // the two mirror cases rest on this.
        for (const Panel& p : c.panels) {
            GameObject* o = canvas->CreateChild("panel" + std::to_string(n++));
            auto* rt = o->AddComponent<RectTransform>();
            if (p.fill)
                rt->FillParent();
            else
                rt->Place({0.5f, 0.5f}, {0, 0}, {600, 400});
            auto* image = o->AddComponent<Image>(p.sprite);
            image->color = {0.1f, 0.2f, 0.3f, p.alpha};
            if (p.roll != 0) o->transform.localRotation = Quat::Euler(0, 0, p.roll);
        }
    });
    engine.LoadSceneNow(0);
    UiBatch batch;
    TextureCache textures;
    TextRenderer text;
    UiRenderer ui(batch, textures, text);
    // The mapping comes from the case's window size, so the same page can cover a 1280x720 window
    // and still leave bars in a 1600x720 one.
    ui.Prepare({&engine.scene()}, CanvasMapping::For(c.windowW, c.windowH), c.windowW, c.windowH);
    return ui.hidesScene();
}

TEST(UiCover, OnlyAPlainOpaquePageOverTheWholeWindowHidesTheScene) {
    // Most rows differ from the plain opaque page in one respect, so a failure points at the rule
    // that broke. The mirror rows hold the same two panels in swapped order: a mirror view drawn
    // over the page needs the scene, while one buried under it does not.
    const CoverCase cases[] = {
        {"opaque page", {Page()}, 1280, 720, true},
        {"opaque page under a small box", {Page(), Box()}, 1280, 720, true},
        {"no UI", {}, 1280, 720, false},
        {"small box only", {Box()}, 1280, 720, false},
        {"half transparent page", {Page(0.5f)}, 1280, 720, false},
        {"page with a picture (may have holes)", {Page(1, "ui/backdrop")}, 1280, 720, false},
        {"rotated page", {Page(1, "", 5)}, 1280, 720, false},
        {"wider window: the canvas leaves bars", {Page()}, 1600, 720, false},
        {"mirror view over the page", {Page(), Box("rt:mirror")}, 1280, 720, false},
        {"mirror view under the page", {Box("rt:mirror"), Page()}, 1280, 720, true},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Hides(c), c.hides);
    }
}

}  // namespace
}  // namespace lw
