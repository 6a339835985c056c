/*
 * Provides plain value types for vectors, rotations and colours, with the arithmetic transforms
 * need. Quat builds on Vec3: AxisAngle makes a rotation, products chain rotations, and Rotate
 * applies the result to a vector. Rotations are expected to have unit length, which long chains of
 * products lose slowly through rounding; Normalized restores it.
 */
#pragma once
// Small vector math for transforms: y up, right-handed, yaw about +y, +z forward at yaw 0.
#include <cmath>

namespace lw {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 Normalized() const {
        float l = Length();
        // A vector too short to give a dependable direction becomes the zero vector, so the result
        // can have length 0 instead of 1.
        return l > 1e-9f ? *this / l : Vec3{};
    }
};
inline constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// The order of the operands matters: +x cross +y gives +z, and swapping them gives -z.
inline constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline constexpr Vec3 Scale(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}
// t is not clamped: between 0 and 10, t = 1.5 gives 15.
inline constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // Uses half the angle because Rotate in effect applies the quaternion twice. 90 degrees about
    // +y gives about (0, 0.707, 0, 0.707).
    static Quat AxisAngle(Vec3 axis, float radians) {
        Vec3 a = axis.Normalized();
        float s = std::sin(radians * 0.5f);
        return {a.x * s, a.y * s, a.z * s, std::cos(radians * 0.5f)};
    }
    // Euler angles in degrees, applied z, then x, then y (yaw last).
    static Quat Euler(float pitchDeg, float yawDeg, float rollDeg) {
        return AxisAngle({0, 1, 0}, yawDeg * kDegToRad) * AxisAngle({1, 0, 0}, pitchDeg * kDegToRad) *
               AxisAngle({0, 0, 1}, rollDeg * kDegToRad);
    }
    static Quat Yaw(float yawDeg) { return AxisAngle({0, 1, 0}, yawDeg * kDegToRad); }
    // a * b turns by b first and then by a, so swapping the operands generally gives another
    // rotation.
    constexpr Quat operator*(Quat b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y - x * b.z + y * b.w + z * b.x,
                w * b.z + x * b.y - y * b.x + z * b.w, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    // This is the inverse rotation only while the quaternion has unit length.
    constexpr Quat Conjugate() const { return {-x, -y, -z, w}; }
    // For a unit quaternion this equals q * v * conjugate(q), but takes only two cross products.
    // With a yaw of 90 and v = (0, 0, 1), t is about (1.414, 0, 0), t * w adds (1, 0, 0) and the
    // last cross product adds (0, 0, -1), which leaves (1, 0, 0).
    Vec3 Rotate(Vec3 v) const {
        Vec3 q{x, y, z};
        Vec3 t = Cross(q, v) * 2.0f;
        return v + t * w + Cross(q, t);
    }
    Quat Normalized() const {
        float l = std::sqrt(x * x + y * y + z * z + w * w);
        // A length near zero falls back to the identity rotation.
        return l > 1e-9f ? Quat{x / l, y / l, z / l, w / l} : Quat{};
    }
    // Heading about +y in degrees (0 faces +z, 90 faces +x).
    float YawDegrees() const {
        Vec3 f = Rotate({0, 0, 1});
        // x goes first so that the angle runs from +z towards +x. The result lies within -180 to
        // 180, so a yaw of 270 comes back as -90.
        return std::atan2(f.x, f.z) * kRadToDeg;
    }
    Vec3 Forward() const { return Rotate({0, 0, 1}); }
    Vec3 Right() const { return Rotate({1, 0, 0}); }
    Vec3 Up() const { return Rotate({0, 1, 0}); }
    constexpr bool operator==(const Quat&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
};

inline float Clamp(float v, float lo, float hi) {
    // NaN fails both comparisons and passes through unchanged.
    return v < lo ? lo : (v > hi ? hi : v);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
inline float LerpF(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace lw
