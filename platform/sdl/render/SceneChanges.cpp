#include "platform/sdl/render/SceneChanges.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/MeshLibrary.h"

namespace lw {

namespace {

bool Flat(MeshKind kind) {
    return kind == MeshKind::Plane || kind == MeshKind::Water || kind == MeshKind::Arrow;
}

struct Box {
    Vec3 corners[8];  // the mesh's extents through its model matrix
    float low = 0;    // the lowest of them
};

// A drawn thing's mesh extents (a little grown, as library shapes may reach past their nominal size)
// through its model matrix.
Box WorldBox(const DrawItem& item) {
    const MeshRenderer& r = *item.renderer;
    bool standing =
        r.mesh == MeshKind::Ramp ||
        (r.mesh == MeshKind::Registered && MeshLibrary::Shared().Origin(r.shape) == MeshOrigin::Standing);
    Vec3 c{0, standing ? r.size.y * 0.5f : 0, 0};
    Vec3 half = r.size * 0.5f;
    if (Flat(r.mesh)) half.y = 0;
    if (r.mesh == MeshKind::Quad) half.z = 0;
    half = half * 1.06f + Vec3{0.04f, 0.04f, 0.04f};
    Box b;
    b.low = 1e30f;
    for (int i = 0; i < 8; ++i) {
        Vec3 local = c + Vec3{i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z};
        b.corners[i] = item.model.TransformPoint(local);
        b.low = std::min(b.low, b.corners[i].y);
    }
    return b;
}

// Pixels covered by the projections of these points; the whole buffer when one lies behind the eye.
PixelRect Project(const Mat4& vp, const Vec3* points, int count, int width, int height) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = 0; i < count; ++i) {
        const Vec3& p = points[i];
        float x = vp.at(0, 0) * p.x + vp.at(0, 1) * p.y + vp.at(0, 2) * p.z + vp.at(0, 3);
        float y = vp.at(1, 0) * p.x + vp.at(1, 1) * p.y + vp.at(1, 2) * p.z + vp.at(1, 3);
        float w = vp.at(3, 0) * p.x + vp.at(3, 1) * p.y + vp.at(3, 2) * p.z + vp.at(3, 3);
        if (w <= 1e-3f) return {0, 0, width, height};
        float sx = (x / w * 0.5f + 0.5f) * width, sy = (y / w * 0.5f + 0.5f) * height;
        x0 = std::min(x0, sx), x1 = std::max(x1, sx);
        y0 = std::min(y0, sy), y1 = std::max(y1, sy);
    }
    // Whole pixels around, and two more for multisampled and filtered edges.
    auto lo = [](float v) { return static_cast<int>(std::floor(std::max(v, -1e6f))) - 2; };
    auto hi = [](float v) { return static_cast<int>(std::ceil(std::min(v, 1e6f))) + 2; };
    return PixelRect{lo(x0), lo(y0), hi(x1), hi(y1)}.Intersection({0, 0, width, height});
}

// The box's corners moved by `shift`, each pushed out by `grow` along the world axes.
void Corners(const Box& b, Vec3 shift, float grow, Vec3* out) {
    Vec3 mid{};
    for (const Vec3& p : b.corners) mid = mid + p * 0.125f;
    for (int i = 0; i < 8; ++i) {
        Vec3 p = b.corners[i];
        out[i] = p + shift +
                 Vec3{p.x >= mid.x ? grow : -grow, p.y >= mid.y ? grow : -grow, p.z >= mid.z ? grow : -grow};
    }
}

void AddMaterial(LookHash& h, const Material& m) {
    const Material* p = &m;
    h.Add(p);
    h.Add(m.color);
    h.Add(m.specColor);
    h.Add(m.glossiness);
    h.Add(m.mainTexture.data(), m.mainTexture.size());
    h.Add(m.mainTextureOffset);
    h.Add(m.mainTextureScale);
    h.Add(m.emissionColor);
    h.Add(m.blend);
    h.Add(m.unlit);
    bool emission = m.emission();
    h.Add(emission);
    unsigned version = m.version();
    h.Add(version);
}

}  // namespace

bool CastsShadow(const MeshRenderer& r) {
    return r.castShadows && !r.material->unlit && r.mesh != MeshKind::Water && r.mesh != MeshKind::Plane &&
           r.mesh != MeshKind::Arrow;
}

SceneLook LookOfScene(const FrameScene& frame, int width, int height, int quality) {
    LookHash h;
    h.Add(width);
    h.Add(height);
    h.Add(quality);
    int screens = 0;
    bool partial = true;
    for (const CameraItem& c : frame.cameras) {
        const Camera& cam = *c.camera;
        h.Add(c.position);
        h.Add(c.rotation);
        h.Add(cam.fieldOfView);
        h.Add(cam.nearClip);
        h.Add(cam.farClip);
        h.Add(cam.clear);
        h.Add(cam.clearColor);
        h.Add(cam.viewport);
        h.Add(cam.lensShift);
        h.Add(cam.mirrored);
        if (!cam.targetTexture.empty()) {
            partial = false;
            continue;
        }
        ++screens;
        const ViewportRect& v = cam.viewport;
        if (v.x != 0 || v.y != 0 || v.width != 1 || v.height != 1) partial = false;
    }
    if (screens != 1) partial = false;
    if (frame.sun) {
        const Light& s = *frame.sun;
        h.Add(s.color);
        h.Add(s.intensity);
        h.Add(s.shadows);
        h.Add(s.shadowStrength);
    }
    bool sun = frame.sun != nullptr;
    h.Add(sun);
    h.Add(frame.sunForward);
    if (frame.settings) {
        const RenderSettings& rs = *frame.settings;
        h.Add(rs.skyTop);
        h.Add(rs.skyHorizon);
        h.Add(rs.groundColor);
        h.Add(rs.ambientSky);
        h.Add(rs.ambientGround);
        h.Add(rs.fog);
        h.Add(rs.fogColor);
        h.Add(rs.fogStart);
        h.Add(rs.fogEnd);
    }
    // Skid marks are drawn as one strip: any new mark redraws the picture.
    for (const SkidMarks* marks : frame.skidMarks) {
        h.Add(marks);
        h.Add(marks->color);
        unsigned version = marks->version();
        h.Add(version);
    }
    for (const DrawItem& item : frame.items)
        if (item.renderer->mesh == MeshKind::Water) partial = false;
    return {h.value, partial};
}

void StampItems(const FrameScene& frame, const StampView& view, std::vector<ChangeStamp>& out) {
    out.clear();
    out.reserve(frame.items.size());
    std::vector<Box> boxes;
    boxes.reserve(frame.items.size());
    // The lowest point anything can be shadowed on.
    float floorY = 1e30f;
    for (const DrawItem& item : frame.items) {
        boxes.push_back(WorldBox(item));
        floorY = std::min(floorY, boxes.back().low);
    }
    Vec3 sun = view.sunForward.Normalized();
    for (size_t i = 0; i < frame.items.size(); ++i) {
        const DrawItem& item = frame.items[i];
        const MeshRenderer& r = *item.renderer;
        LookHash h;
        const MeshRenderer* self = &r;
        h.Add(self);
        h.Add(item.model.m);
        h.Add(r.mesh);
        h.Add(r.shape);
        h.Add(r.size);
        h.Add(r.center);
        h.Add(r.variant);
        h.Add(r.castShadows);
        h.Add(r.receiveShadows);
        AddMaterial(h, *r.material);

        ChangeStamp s;
        s.look = h.value;
        const Box& box = boxes[i];
        Vec3 corners[16];
        Corners(box, {}, 0, corners);
        int count = 8;
        if (view.shadows && CastsShadow(r)) {
            // Grow the caster by what the filtered lookup reads around it, then follow its shadow down
            // to the lowest receiver.
            // The light's box is as wide as two over the length of its matrix's first row.
            const Mat4& l = view.lightViewProj;
            float row =
                std::sqrt(l.at(0, 0) * l.at(0, 0) + l.at(0, 1) * l.at(0, 1) + l.at(0, 2) * l.at(0, 2));
            float texelWorld = view.shadowSize > 0 && row > 0 ? 2.0f / (row * view.shadowSize) : 0;
            float grow = texelWorld * (view.shadowMargin + 1);
            Corners(box, {}, grow, corners);
            s.shadow = Project(view.lightViewProj, corners, 8, view.shadowSize, view.shadowSize)
                           .Grown(view.shadowMargin);
            if (sun.y < -0.05f) {
                // Each corner followed along the light down to the lowest receiver: the shadow lies between.
                for (int k = 0; k < 8; ++k)
                    corners[8 + k] =
                        corners[k] + sun * (std::max(0.0f, corners[k].y - floorY + grow) / -sun.y);
                count = 16;
            } else {
                s.screen = {0, 0, view.width, view.height};  // a sun at the horizon: shadows reach anywhere
            }
        }
        if (s.screen.empty()) s.screen = Project(view.viewProj, corners, count, view.width, view.height);
        out.push_back(s);
    }
}

}  // namespace lw
