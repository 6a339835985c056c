#pragma once
// What a camera can see: its view-projection (off-centre and mirrored lenses included, the far clip cut
// to the draw distance) and the six planes of that volume, tested against bounding spheres. Shared by
// the renderer and the draw-budget count.
#include <algorithm>
#include <cmath>

#include "platform/sdl/render/RenderMath.h"
#include "platform/sdl/render/SceneCollector.h"

namespace lw {

// Far clip of a camera under the draw distance.
inline float CameraFarClip(const Camera& c, float drawDistance) {
    return std::max(c.nearClip + 1.0f, std::min(c.farClip, drawDistance));
}

inline Mat4 CameraViewProjection(const CameraItem& cam, float aspect, float drawDistance) {
    const Camera& c = *cam.camera;
    Mat4 proj = Mat4::Perspective(c.fieldOfView, aspect, c.nearClip, CameraFarClip(c, drawDistance));
    // An off-centre frustum: clip x and y move by the shift times w.
    proj.at(0, 2) += c.lensShift.x;
    proj.at(1, 2) += c.lensShift.y;
    if (c.mirrored)
        for (int col = 0; col < 4; ++col) proj.at(0, col) = -proj.at(0, col);
    return proj * Mat4::View(cam.position, cam.rotation);
}

inline void ExtractFrustumPlanes(const Mat4& m, float planes[6][4]) {
    for (int i = 0; i < 3; ++i)
        for (int s = 0; s < 2; ++s) {
            float sign = s == 0 ? 1.0f : -1.0f;
            float* p = planes[i * 2 + s];
            for (int c = 0; c < 4; ++c) p[c] = m.at(3, c) + sign * m.at(i, c);
            float len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
            if (len > 0)
                for (int c = 0; c < 4; ++c) p[c] /= len;
        }
}

inline bool SphereInFrustum(const float planes[6][4], Vec3 c, float r) {
    for (int i = 0; i < 6; ++i)
        if (planes[i][0] * c.x + planes[i][1] * c.y + planes[i][2] * c.z + planes[i][3] < -r) return false;
    return true;
}

}  // namespace lw
