#pragma once
// Column-major 4x4 matrices for the renderer. View space looks along +z with +x right and +y up.
#include <cmath>

#include "engine/core/Math.h"

namespace lw {

struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  // m[col * 4 + row]

    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }

    Mat4 operator*(const Mat4& b) const {
        Mat4 r;
        for (int c = 0; c < 4; ++c)
            for (int rr = 0; rr < 4; ++rr) {
                float s = 0;
                for (int k = 0; k < 4; ++k) s += at(rr, k) * b.at(k, c);
                r.at(rr, c) = s;
            }
        return r;
    }
    Vec3 TransformPoint(Vec3 p) const {
        float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
        float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
        float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
        float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
        return w != 0 && w != 1 ? Vec3{x / w, y / w, z / w} : Vec3{x, y, z};
    }

    static Mat4 Translation(Vec3 t) {
        Mat4 r;
        r.at(0, 3) = t.x;
        r.at(1, 3) = t.y;
        r.at(2, 3) = t.z;
        return r;
    }
    // Translation * rotation * scale.
    static Mat4 TRS(Vec3 t, Quat q, Vec3 s) {
        Vec3 x = q.Rotate({1, 0, 0}) * s.x, y = q.Rotate({0, 1, 0}) * s.y, z = q.Rotate({0, 0, 1}) * s.z;
        Mat4 r;
        r.at(0, 0) = x.x, r.at(1, 0) = x.y, r.at(2, 0) = x.z;
        r.at(0, 1) = y.x, r.at(1, 1) = y.y, r.at(2, 1) = y.z;
        r.at(0, 2) = z.x, r.at(1, 2) = z.y, r.at(2, 2) = z.z;
        r.at(0, 3) = t.x, r.at(1, 3) = t.y, r.at(2, 3) = t.z;
        return r;
    }
    // World -> view for an eye at `eye` with orientation `q` (looking along its +z).
    static Mat4 View(Vec3 eye, Quat q) {
        Vec3 x = q.Rotate({1, 0, 0}), y = q.Rotate({0, 1, 0}), z = q.Rotate({0, 0, 1});
        Mat4 r;
        r.at(0, 0) = x.x, r.at(0, 1) = x.y, r.at(0, 2) = x.z, r.at(0, 3) = -Dot(x, eye);
        r.at(1, 0) = y.x, r.at(1, 1) = y.y, r.at(1, 2) = y.z, r.at(1, 3) = -Dot(y, eye);
        r.at(2, 0) = z.x, r.at(2, 1) = z.y, r.at(2, 2) = z.z, r.at(2, 3) = -Dot(z, eye);
        return r;
    }
    // Perspective for view space looking along +z; depth maps near..far to -1..1.
    static Mat4 Perspective(float fovYDeg, float aspect, float nearZ, float farZ) {
        float f = 1.0f / std::tan(fovYDeg * kDegToRad * 0.5f);
        Mat4 r;
        r.at(0, 0) = f / aspect;
        r.at(1, 1) = f;
        r.at(2, 2) = (farZ + nearZ) / (farZ - nearZ);
        r.at(2, 3) = -2.0f * farZ * nearZ / (farZ - nearZ);
        r.at(3, 2) = 1;
        r.at(3, 3) = 0;
        return r;
    }
    // Orthographic box around the view-space origin (x, y in [-half, half], z in [nearZ, farZ]).
    static Mat4 Ortho(float halfW, float halfH, float nearZ, float farZ) {
        Mat4 r;
        r.at(0, 0) = 1 / halfW;
        r.at(1, 1) = 1 / halfH;
        r.at(2, 2) = 2 / (farZ - nearZ);
        r.at(2, 3) = -(farZ + nearZ) / (farZ - nearZ);
        return r;
    }
    // 2D pixels (origin top-left) to clip space.
    static Mat4 Pixels(float width, float height) {
        Mat4 r;
        r.at(0, 0) = 2 / width;
        r.at(1, 1) = -2 / height;
        r.at(0, 3) = -1;
        r.at(1, 3) = 1;
        return r;
    }
    Mat4 Inverse() const;
};

// Upper 3x3 inverse-transpose (normal matrix), column-major 9 floats.
void NormalMatrix(const Mat4& model, float out[9]);

}  // namespace lw
