// Car body, cabin, wheel and traffic cone, built from simple pieces with fixed paint where the part
// never takes the material colour (tyres, glass, lamps, stripes).
#include "content/CarMeshes.h"

#include <algorithm>
#include <cmath>

#include "content/CarShape.h"
#include "engine/render/MeshLibrary.h"

namespace lw {

namespace {

constexpr Color kTyre{0.09f, 0.09f, 0.10f, 1};
constexpr Color kRim{0.80f, 0.82f, 0.85f, 1};
constexpr Color kHub{0.35f, 0.36f, 0.38f, 1};
constexpr Color kGlass{0.16f, 0.22f, 0.30f, 0.95f};
constexpr Color kTrim{0.16f, 0.16f, 0.18f, 1};
constexpr Color kHeadlamp{1.0f, 0.97f, 0.86f, 1};
constexpr Color kTaillamp{0.85f, 0.08f, 0.08f, 1};
constexpr Color kWhite{0.97f, 0.97f, 0.97f, 1};

// Sets one colour on all vertices. The paint {0, 0, 0, 0} used further down marks parts that take
// the body colour; the constants above are fixed paint.
void Paint(MeshData& m, Color c) {
    for (MeshVertex& v : m.vertices) v.r = c.r, v.g = c.g, v.b = c.b, v.a = c.a;
}

// `at` is the centre of the box, so a box standing on a surface needs half its height added.
MeshData PaintedBox(Vec3 size, Vec3 at, Color c) {
    MeshData b = BuildBox(size, 0);
    b.Transform({1, 1, 1}, at);
    Paint(b, c);
    return b;
}

// A ring band of a shape turning about y, from (r0 at y0) to (r1 at y1).
// `facing` (+1 / -1) gives flat rings their side; 0 takes the outward normal of the slope.
void Band(MeshData& m, float r0, float y0, float r1, float y1, int segments, Color paint, float facing = 0) {
    // The slope's x part points away from the axis and its y part along it. A straight tube (r0 =
    // r1, y1 above y0) gives {1, 0}; a band narrowing by 0.1 over a height of 0.1 gives about
    // {0.71, 0.71}. This points outward only if y1 is not below y0. For a flat ring the formula
    // would choose the side by which radius is larger, hence `facing`.
    Vec3 slope = facing != 0 ? Vec3{0, facing, 0} : Vec3{y1 - y0, r0 - r1, 0}.Normalized();
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * kPi * i / segments, a1 = 2 * kPi * (i + 1) / segments;
        Vec3 d0{std::cos(a0), 0, std::sin(a0)}, d1{std::cos(a1), 0, std::sin(a1)};
        auto n = [&](Vec3 d) { return Vec3{d.x * slope.x, slope.y, d.z * slope.x}; };
        uint32_t a = m.Add(d0 * r0 + Vec3{0, y0, 0}, n(d0), {0, 0}, paint);
        uint32_t b = m.Add(d1 * r0 + Vec3{0, y0, 0}, n(d1), {1, 0}, paint);
        uint32_t c = m.Add(d1 * r1 + Vec3{0, y1, 0}, n(d1), {1, 1}, paint);
        uint32_t d = m.Add(d0 * r1 + Vec3{0, y1, 0}, n(d0), {0, 1}, paint);
        // With r1 = 0 the points c and d coincide and the second triangle has no area. The wheel's
        // hub and the cone's top are closed this way.
        m.Tri(a, b, c);
        m.Tri(a, c, d);
    }
}

// Turns a shape built about y so that it turns about x.
void AxisYToX(MeshData& m) {
    // Swapping two axes mirrors the shape and so reverses the winding of its triangles, which is
    // why they are oriented to the normals again afterwards.
    for (MeshVertex& v : m.vertices) {
        std::swap(v.px, v.py);
        std::swap(v.nx, v.ny);
    }
    m.OrientToNormals();
}

}  // namespace

// Bends a rounded box into the shell, with the nose at +z and the sill at y = 0, then adds lamps,
// trim and details as separate boxes. `code` holds both the body style and the detail bits.
MeshData BuildCarBody(Vec3 s, int code) {
    float w = s.x, h = s.y, l = s.z;
    CarStyle style = CarShapeStyle(code);
    uint32_t details = CarShapeDetails(code);
    const CarProportions& p = ProportionsOf(style);
    MeshData m = BuildRoundedBox(s, std::min(h, w) * 0.28f, 3, 4);
    // The length over which bonnet and boot slope down. With noseStart 0.3 and a 4 m car the slope
    // begins 1.2 m ahead of the middle and is 0.8 m long. The lower bound of 0.05 keeps the
    // divisions below away from zero.
    float noseFall = std::max(0.05f, 0.5f - p.noseStart) * l,
          tailFall = std::max(0.05f, 0.5f - p.tailStart) * l;
    for (MeshVertex& v : m.vertices) {
        float t = Clamp01((v.py + h / 2) / h);  // 0 at the sill, 1 at the top
        v.px *= 1.0f - 0.06f * t;
        // Bonnet and boot slope down towards the ends.
        float front = Clamp01((v.pz - p.noseStart * l) / noseFall);
        float rear = Clamp01((-v.pz - p.tailStart * l) / tailFall);
        // The square of t leaves the sill in place and moves the top most. With h = 0.8 and a
        // noseDrop of 0.25, the top of the nose sinks by 0.2 m but a point at half height by only
        // 0.05 m.
        v.py -= (front * p.noseDrop + rear * p.tailDrop) * h * t * t;
        // The lift onto y = 0 comes after t has been taken, because t is measured on the box
        // centred at the origin.
        v.py += h / 2;
        if (t < 0.18f) v.r = kTrim.r, v.g = kTrim.g, v.b = kTrim.b, v.a = 1;
    }
    // Done after the bending, which made the old normals wrong, and before the other parts are
    // appended, so that the boxes keep their own flat normals.
    m.SmoothNormals();
    // Lamps, grille and number plate stand a little proud of the nose and the tail.
    float noseTop = h * (1 - p.noseDrop), tailTop = h * (1 - p.tailDrop);
    // Lamps move down with a low nose: with h = 1 and a noseDrop of 0.4 the nose top is at 0.6, so
    // the headlamps sit at 0.44 instead of 0.55.
    float headY = std::min(h * 0.55f, noseTop - h * 0.16f), tailY = std::min(h * 0.62f, tailTop - h * 0.14f);
    // The centre lies 5 mm beyond the end, so a lamp 6 cm deep sticks out 3.5 cm and the rest is
    // sunk in the shell.
    float lampZ = l / 2 + 0.005f;
    bool slim = style == CarStyle::Sports || style == CarStyle::Supersport || style == CarStyle::Coupe;
    for (float side : {-1.0f, 1.0f}) {
        m.Append(PaintedBox({w * (slim ? 0.24f : 0.2f), h * (slim ? 0.08f : 0.14f), 0.06f},
                            {side * w * 0.31f, headY, lampZ}, kHeadlamp));
        m.Append(PaintedBox({w * 0.2f, h * 0.13f, 0.06f}, {side * w * 0.31f, tailY, -lampZ}, kTaillamp));
    }
    m.Append(PaintedBox({w * (style == CarStyle::SUV || style == CarStyle::Pickup ? 0.5f : 0.36f),
                         h * (slim ? 0.1f : 0.18f), 0.05f},
                        {0, std::min(h * 0.33f, headY - h * 0.1f), lampZ}, kTrim));
    m.Append(PaintedBox({w * 0.3f, h * 0.13f, 0.04f}, {0, h * 0.33f, -lampZ}, {0.92f, 0.92f, 0.88f, 1}));
    if (style == CarStyle::Pickup) {
        // The load bed behind the cab: a dark floor inside body-coloured rails and a tailgate.
        float cabRear = (p.cabinCenter - p.cabinLength / 2) * l;
        // Leaves 5 cm free at both ends. With l = 5 and the cab's rear at 0 the bed is 2.4 m long
        // and centred at -1.25, reaching from -2.45 to -0.05.
        float bedLength = cabRear + l / 2 - 0.1f, bedZ = -l / 2 + 0.05f + bedLength / 2;
        m.Append(PaintedBox({w * 0.86f, 0.02f, bedLength}, {0, h + 0.01f, bedZ}, kTrim));
        // Centred at 1.16 h and 0.32 h tall, the rails stand exactly on the body's top at h.
        for (float side : {-1.0f, 1.0f})
            m.Append(PaintedBox({w * 0.07f, h * 0.32f, bedLength}, {side * w * 0.44f, h * 1.16f, bedZ},
                                {0, 0, 0, 0}));
        m.Append(PaintedBox({w * 0.94f, h * 0.32f, 0.07f}, {0, h * 1.16f, -l / 2 + 0.08f}, {0, 0, 0, 0}));
    }
    if (details & kDetailSpoiler) {
        float y = tailTop + h * 0.32f, z = -l / 2 + 0.22f;
        m.Append(PaintedBox({w * 0.9f, 0.05f, 0.3f}, {0, y, z}, {0, 0, 0, 0}));
        // The stays are 0.32 h tall and centred 0.16 h below the blade, so they reach from the
        // boot's top up to it.
        for (float side : {-1.0f, 1.0f})
            m.Append(PaintedBox({0.05f, h * 0.32f, 0.12f}, {side * w * 0.32f, y - h * 0.16f, z}, kTrim));
    }
    if (details & kDetailBullBar)
        m.Append(PaintedBox({w * 0.7f, h * 0.45f, 0.08f}, {0, h * 0.35f, l / 2 + 0.06f}, kTrim));
    if (details & kDetailScoop)
        m.Append(PaintedBox({w * 0.28f, 0.06f, l * 0.16f}, {0, noseTop + 0.01f, l * 0.28f}, kTrim));
    if (details & kDetailSideSkirt)
        for (float side : {-1.0f, 1.0f})
            m.Append(PaintedBox({0.05f, h * 0.2f, l * 0.5f}, {side * w * 0.5f, h * 0.12f, 0}, kTrim));
    m.OrientToNormals();
    return m;
}

namespace {

// A strip in body colour along the edge p0-p1 of a pane, reaching `in0` / `in1` into the pane.
void Pillar(MeshData& m, Vec3 p0, Vec3 p1, Vec3 in0, Vec3 in1, Vec3 outward) {
    // Lifts the strip about 8 mm off the glass; in the same plane the two would flicker.
    Vec3 lift = outward * 0.008f;
    Vec3 n = Cross(p1 - p0, in0).Normalized();
    // The cross product changes sign between the left and right side and with the direction of the
    // edge, so it is turned to face outward.
    if (Dot(n, outward) < 0) n = -n;
    m.Quad(p0 + lift, p1 + lift, p1 + in1 + lift, p0 + in0 + lift, n, {0, 0}, {1, 0}, {1, 1}, {0, 1},
           {0, 0, 0, 0});
}

}  // namespace

// Builds a glass box that narrows towards the roof, then lays pillars, belt line and roof over it.
// It stands on its own y = 0, and `s` is the size of the cabin, not of the car.
MeshData BuildCarCabin(Vec3 s, int code) {
    float w = s.x, h = s.y, l = s.z;
    CarStyle style = CarShapeStyle(code);
    const CarProportions& p = ProportionsOf(style);
    float tw = w * (style == CarStyle::Van || style == CarStyle::SUV ? 0.9f : 0.8f);
    // The rakes are shares of the cabin's length: with l = 2 and a rakeFront of 0.3 the windscreen
    // runs from z = 1 at the bottom to 0.4 at the roof.
    float front = l / 2 - p.rakeFront * l, rear = -l / 2 + p.rakeRear * l;
    MeshData m;
    Vec3 b0{-w / 2, 0, -l / 2}, b1{w / 2, 0, -l / 2}, b2{w / 2, 0, l / 2}, b3{-w / 2, 0, l / 2};
    Vec3 t0{-tw / 2, h, rear}, t1{tw / 2, h, rear}, t2{tw / 2, h, front}, t3{-tw / 2, h, front};
    auto face = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward, Color paint) {
        // One corner is enough for the normal, because each of these panes is flat.
        Vec3 n = Cross(b - a, d - a).Normalized();
        if (Dot(n, outward) < 0) n = -n;
        m.Quad(a, b, c, d, n, {0, 0}, {1, 0}, {1, 1}, {0, 1}, paint);
    };
    face(b0, b1, t1, t0, {0, 0, -1}, kGlass);
    face(b1, b2, t2, t1, {1, 0, 0}, kGlass);
    face(b2, b3, t3, t2, {0, 0, 1}, kGlass);
    face(b3, b0, t0, t3, {-1, 0, 0}, kGlass);
    // Pillars in body colour: at the corners, between the doors, and more along a long roof.
    float pw = std::max(0.06f, w * 0.045f);
    for (float side : {-1.0f, 1.0f}) {
        Vec3 out{side, 0.15f, 0};
        Vec3 bf{side * w / 2, 0, l / 2}, tf{side * tw / 2, h, front}, bb{side * w / 2, 0, -l / 2},
            tb{side * tw / 2, h, rear};
        Pillar(m, bf, tf, Vec3{0, 0, -pw * 1.4f}, Vec3{0, 0, -pw}, out);  // A
        float rearWidth = style == CarStyle::Coupe || style == CarStyle::Sports ? pw * 4 : pw * 2.2f;
        Pillar(m, bb, tb, Vec3{0, 0, rearWidth}, Vec3{0, 0, rearWidth * 0.8f}, out);  // C
        // Counts the pillars between the front and rear ones, not the doors themselves.
        int doors =
            style == CarStyle::Van ? 3 : (style == CarStyle::Estate || style == CarStyle::SUV ? 2 : 1);
        if (style == CarStyle::Pickup || style == CarStyle::Supersport) doors = 0;
        for (int k = 1; k <= doors; ++k) {
            // Runs from 0 at the front to 1 at the rear. Two pillars stand at 1/3 and 2/3; a
            // single one goes to 0.45, a little ahead of the middle.
            float f = static_cast<float>(k) / (doors + 1);
            if (doors == 1) f = 0.45f;
            Vec3 pb{side * w / 2, 0, LerpF(l / 2, -l / 2, f)}, pt{side * tw / 2, h, LerpF(front, rear, f)};
            // Moved back by half its width and then drawn forward by the full width, so the strip
            // is centred on its place.
            Pillar(m, pb - Vec3{0, 0, pw / 2}, pt - Vec3{0, 0, pw / 2}, Vec3{0, 0, pw}, Vec3{0, 0, pw}, out);
        }
        // The belt line under the side windows.
        Pillar(m, bb + Vec3{0, 0.002f, 0}, bf + Vec3{0, 0.002f, 0}, Vec3{-side * 0.01f, h * 0.12f, 0},
               Vec3{-side * 0.01f, h * 0.12f, 0}, out);
    }
    // Slightly wider and longer than the glass below it. Centred at 0.97 h and 0.12 h thick, it
    // spans 0.91 h to 1.03 h and so covers the open top of the panes.
    MeshData roof = BuildRoundedBox({tw * 1.04f, h * 0.12f, (front - rear) * 1.06f}, h * 0.05f, 2, 2);
    roof.Transform({1, 1, 1}, {0, h * 0.97f, (front + rear) / 2});
    m.Append(roof);
    if (CarShapeDetails(code) & kDetailRoofRails)
        for (float side : {-1.0f, 1.0f})
            m.Append(PaintedBox({0.05f, 0.06f, (front - rear) * 0.9f},
                                {side * tw * 0.42f, h * 1.06f, (front + rear) / 2}, kTrim));
    m.OrientToNormals();
    return m;
}

MeshData BuildWheel(Vec3 s) {
    // The smaller of height and depth sets the radius, so the wheel stays round whatever size is
    // asked for.
    float width = s.x, r = std::min(s.y, s.z) / 2;
    MeshData m;
    int seg = 24;
    float hw = width / 2;
    // Tyre: tread with rounded shoulders.
    Band(m, r * 0.92f, -hw, r, -hw * 0.7f, seg, kTyre);
    Band(m, r, -hw * 0.7f, r, hw * 0.7f, seg, kTyre);
    Band(m, r, hw * 0.7f, r * 0.92f, hw, seg, kTyre);
    // Side walls and rims (y = axle here, turned to x below).
    for (float side : {-1.0f, 1.0f}) {
        float y = side * hw;
        Band(m, r * 0.92f, y, r * 0.64f, y, seg, kTyre, side);
        Band(m, r * 0.64f, y, r * 0.62f, y + side * 0.01f, seg, kRim, side);
        // The dish falls from 1 cm outside the tyre's side to 2 cm inside it, where the hub closes
        // the middle.
        Band(m, r * 0.62f, y + side * 0.01f, r * 0.18f, y - side * 0.02f, seg, kRim, side);
        Band(m, r * 0.18f, y - side * 0.02f, 0.0f, y - side * 0.02f, 12, kHub, side);
        // Five spokes' gaps as dark slots, so the turning shows.
        for (int k = 0; k < 5; ++k) {
            float a = 2 * kPi * k / 5 + 0.3f;
            Vec3 dir{std::cos(a), 0, std::sin(a)}, across{-dir.z, 0, dir.x};
            // At 1.2 cm the flat slot lies just outside the rim's 1 cm lip, so the sloping dish
            // never covers it. It reaches from 0.28 r to 0.56 r, within the dish.
            Vec3 c = dir * (r * 0.42f) + Vec3{0, y + side * 0.012f, 0};
            Vec3 n{0, side, 0};
            m.Quad(c - dir * (r * 0.14f) - across * (r * 0.07f), c + dir * (r * 0.14f) - across * (r * 0.1f),
                   c + dir * (r * 0.14f) + across * (r * 0.1f), c - dir * (r * 0.14f) + across * (r * 0.07f),
                   n, {0, 0}, {1, 0}, {1, 1}, {0, 1}, kTrim);
        }
    }
    AxisYToX(m);
    return m;
}

MeshData BuildTrafficCone(Vec3 s) {
    float h = s.y, rb = std::min(s.x, s.z) * 0.36f, rt = std::min(s.x, s.z) * 0.06f;
    MeshData m = PaintedBox({s.x, h * 0.06f, s.z}, {0, h * 0.03f, 0}, kTrim);
    struct Step {
        float t;
        Color paint;
    };
    // Each paint runs from its own height up to the next entry's, giving white stripes at 0.42 to
    // 0.56 and 0.68 to 0.80. The last entry only marks the top; its paint is not used.
    const Step steps[] = {{0.06f, {0, 0, 0, 0}}, {0.42f, kWhite},       {0.56f, {0, 0, 0, 0}},
                          {0.68f, kWhite},       {0.80f, {0, 0, 0, 0}}, {1.0f, {0, 0, 0, 0}}};
    // The cone starts on top of the foot at 0.06. For a foot 0.4 m square the radius goes from
    // 0.144 to 0.024 and is 0.084 at t = 0.53.
    auto radius = [&](float t) { return LerpF(rb, rt, (t - 0.06f) / 0.94f); };
    for (size_t i = 0; i + 1 < std::size(steps); ++i)
        Band(m, radius(steps[i].t), steps[i].t * h, radius(steps[i + 1].t), steps[i + 1].t * h, 20,
             steps[i].paint);
    Band(m, rt, h, 0, h, 20, {0, 0, 0, 0});
    m.OrientToNormals();
    return m;
}

// Registers the builder on the first call and returns the same id from then on. `Standing` fits a
// mesh built upwards from y = 0.
MeshId CarBodyMesh() {
    static const MeshId id = MeshLibrary::Shared().Register("CarBody", BuildCarBody, MeshOrigin::Standing);
    return id;
}

MeshId CarCabinMesh() {
    static const MeshId id = MeshLibrary::Shared().Register("CarCabin", BuildCarCabin, MeshOrigin::Standing);
    return id;
}

MeshId WheelMesh() {
    // Registered without `Standing`, since the wheel is built around its axle. The lambda drops
    // the variant number, which the wheel has no use for.
    static const MeshId id =
        MeshLibrary::Shared().Register("Wheel", [](Vec3 size, int) { return BuildWheel(size); });
    return id;
}

MeshId TrafficConeMesh() {
    static const MeshId id = MeshLibrary::Shared().Register(
        "TrafficCone", [](Vec3 size, int) { return BuildTrafficCone(size); }, MeshOrigin::Standing);
    return id;
}

}  // namespace lw
