#pragma once
// What changed in the 3D view since the last frame drawn: a hash of what the whole picture depends on
// (cameras, sun, sky and fog, skid marks, buffer size, quality), and one stamp per drawn thing with the
// screen and shadow-map rectangles it covers. A thing's screen rectangle takes in the ground its shadow can
// fall on, so a turning car redraws its own shadow too. No GL here.
#include <vector>

#include "platform/sdl/render/DirtyRegion.h"
#include "platform/sdl/render/RenderMath.h"
#include "platform/sdl/render/SceneCollector.h"

namespace lw {

struct SceneLook {
    uint64_t whole = 0;
    // False when the picture can change without any stamp changing (water moving with time, render
    // textures, more than one screen camera or one not covering the buffer): draw it all.
    bool partial = false;
};

SceneLook LookOfScene(const FrameScene& frame, int width, int height, int quality);

struct StampView {
    Mat4 viewProj;  // the screen camera
    int width = 0, height = 0;
    bool shadows = false;
    Mat4 lightViewProj;
    int shadowSize = 0;
    int shadowMargin = 0;  // shadow-map texels around a caster that its filtered shadow reads
    Vec3 sunForward{0, -1, 0};
};

// Drawn into the shadow map (flat ground pieces and unlit things take shadows but cast none).
bool CastsShadow(const MeshRenderer& r);

void StampItems(const FrameScene& frame, const StampView& view, std::vector<ChangeStamp>& out);

}  // namespace lw
