/*
 * Start picks the layout for the selected level and fits a square Frame around it; without a
 * layout the component stays idle. Update then follows the saved switch, repaints the ground when
 * the target area changes, and moves and turns the car marker through the same Frame, which is why
 * marker and painting agree. Paint registers a texture generator for each level and area pair and
 * points the image at it by name.
 */
#include "game/guidance/LevelMap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ImagePainter.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/parking/LevelDetection.h"
#include "game/shell/SavedKeys.h"
#include "vehicle/CarController.h"

namespace lw {

namespace {

constexpr int kArrows = 16;

Vec2 Turned(float x, float z, int quarterTurns) {
    // The map's up is the world direction of heading quarterTurns x 90 degrees, its right that heading's
    // right.
    const float a = static_cast<float>(quarterTurns) * kPi * 0.5f;
    // With one quarter turn, world +x (1, 0) becomes (0, 1), up on the map, and world -z becomes
    // right.
    const float s = std::sin(a), c = std::cos(a);
    return {x * c - z * s, x * s + z * c};
}

std::string ArrowSprite(int k) {
    return "ui_map_car_" + std::to_string(k);
}

void RegisterArrows() {
    TextureLibrary& lib = TextureLibrary::Shared();
    // The arrows are registered together, so finding the first one means the whole set is there
    // and a later Start can skip the work.
    if (lib.Has(ArrowSprite(0))) return;
    for (int k = 0; k < kArrows; ++k) {
        lib.RegisterGenerator(ArrowSprite(k), [k] {
            ImagePainter p(64, 64);
            // Arrow k is turned k x 22.5 degrees clockwise from up; k = 4 points right. ArrowFor
            // relies on this numbering.
            const float a = static_cast<float>(k) * 2.0f * kPi / kArrows;
            auto at = [a](float fx, float fy) {  // fx right, fy up, around the centre
                const float s = std::sin(a), c = std::cos(a);
                return Vec2{32 + fx * c + fy * s, 32 - (-fx * s + fy * c)};
            };
            const Vec2 tip = at(0, 27), left = at(-18, -20), right = at(18, -20), notch = at(0, -9);
            p.Fill(
                [&](float x, float y) {
                    // Taking the larger of one distance and the negative of the other cuts the
                    // notch triangle out of the arrow's tail.
                    return std::max(ImagePainter::Triangle(x, y, tip, left, right),
                                    -ImagePainter::Triangle(x, y, left, notch, right));
                },
                {0.10f, 0.11f, 0.14f, 1});
            // The same outline, smaller and in red, is painted over the dark one, which leaves a
            // dark rim around it.
            const Vec2 tip2 = at(0, 21), left2 = at(-12, -14), right2 = at(12, -14), notch2 = at(0, -5);
            p.Fill(
                [&](float x, float y) {
                    return std::max(ImagePainter::Triangle(x, y, tip2, left2, right2),
                                    -ImagePainter::Triangle(x, y, left2, notch2, right2));
                },
                {0.95f, 0.25f, 0.20f, 1});
            Bitmap img = p.Take();
            img.repeat = false;
            return img;
        });
    }
}

}  // namespace

// Points outside the framed square give values below 0 or above 1; Update clamps them for the
// marker.
Vec2 LevelMap::Frame::ToMap(float x, float z) const {
    const Vec2 t = Turned(x, z, quarterTurns);
    return {(t.x - originU) / size, (t.y - originV) / size};
}

float LevelMap::Frame::Heading(float yaw) const {
    // fmod keeps the sign of its input, so a negative result is lifted by 360: yaw 30 with one
    // quarter turn gives -60, then 300.
    float h = std::fmod(yaw - static_cast<float>(quarterTurns) * 90.0f, 360.0f);
    return h < 0 ? h + 360.0f : h;
}

LevelMap::Frame LevelMap::FrameFor(const Layout& layout, float margin) {
    Frame f;
    // The spawn heading is rounded to the nearest quarter turn, and a negative remainder is
    // wrapped: -90 gives -1, then 3.
    f.quarterTurns = static_cast<int>(std::lround(layout.spawnYaw / 90.0f)) % 4;
    if (f.quarterTurns < 0) f.quarterTurns += 4;
    float minU = 1e9f, minV = 1e9f, maxU = -1e9f, maxV = -1e9f;
    auto take = [&](const Shape& s) {
        const float a = s.yaw * kDegToRad;
        // Half the length and half the width as world vectors; adding them with both signs reaches
        // the four corners, so rotated boxes are bounded correctly.
        const Vec2 along{std::sin(a) * s.length * 0.5f, std::cos(a) * s.length * 0.5f};
        const Vec2 across{std::cos(a) * s.width * 0.5f, -std::sin(a) * s.width * 0.5f};
        for (float i : {-1.0f, 1.0f})
            for (float j : {-1.0f, 1.0f}) {
                const Vec2 t = Turned(s.x + along.x * i + across.x * j, s.z + along.y * i + across.y * j,
                                      f.quarterTurns);
                minU = std::min(minU, t.x), maxU = std::max(maxU, t.x);
                minV = std::min(minV, t.y), maxV = std::max(maxV, t.y);
            }
    };
    for (const auto* list : {&layout.walls, &layout.cars, &layout.areas})
        for (const Shape& s : *list) take(s);
    if (minU > maxU) return f;  // nothing to show: the unit square at the origin
    // The longer side sets the scale for both axes, so the map is not distorted. The minimum of 1
    // keeps the size above zero for a tiny layout.
    const float extent = std::max({maxU - minU, maxV - minV, 1.0f});
    // The margin is a fraction of the finished square on each side: an extent of 44 with margin
    // 0.06 gives 44 / 0.88 = 50. The floor of 0.1 prevents a zero or negative divisor when the
    // margin is 0.5 or more.
    f.size = extent / std::max(1.0f - 2.0f * margin, 0.1f);
    // Centres the layout in the square, so the shorter side gets the spare room evenly on both
    // ends.
    f.originU = (minU + maxU) * 0.5f - f.size * 0.5f;
    f.originV = (minV + maxV) * 0.5f - f.size * 0.5f;
    return f;
}

int LevelMap::ArrowFor(float mapHeading) {
    // The modulo brings headings just short of a full turn back to the first arrow: 350 / 22.5
    // rounds to 16, which becomes 0.
    const int k = static_cast<int>(std::lround(mapHeading / (360.0f / kArrows))) % kArrows;
    return k < 0 ? k + kArrows : k;
}

bool LevelMap::shown() const {
    return applies() && SavedKeys::ShowMap.Get() != 0;
}

void LevelMap::Start() {
    level_ = SavedKeys::SelectedLevel.Get();
    auto it = levels.find(level_);
    // The pointer refers into `levels`, so this level's entry must not be erased or the map
    // replaced while the component is in use.
    layout_ = it == levels.end() ? nullptr : &it->second;
    if (toggleButton) toggleButton->SetActive(applies());
    if (!applies()) {
        if (panel) panel->SetActive(false);
        return;
    }
    // Sprites and frame have to be ready before the first Update, which names an arrow and
    // converts positions through frame_.
    RegisterArrows();
    frame_ = FrameFor(*layout_, margin);
}

void LevelMap::Toggle() {
    if (!applies()) return;
    SavedKeys::ShowMap.Set(shown() ? 0 : 1);
}

void LevelMap::Update() {
    if (!applies()) return;
    // Tab is ignored while the time scale is 0.
    if (engine().input.GetKeyDown(Key::Tab) && Time::timeScale() > 0) Toggle();
    const bool on = shown();
    if (panel && panel->activeSelf() != on) panel->SetActive(on);
    if (!on) return;
    const int area = detection ? detection->currentParkingAreaNumber : 0;
    // Compared only while the map is visible, so an area change that happens while it is hidden is
    // painted once it is shown again.
    if (area != area_) Paint(area);
    if (!carMarker) return;
    const CarController* car = CarController::ActivePlayer();
    if (!car) return;
    const Transform& t = car->gameObject().transform;
    const Vec2 m = frame_.ToMap(t.position().x, t.position().z);
    // Moves the origin from the square's corner to the panel's centre: 0.75 on a 300 wide panel
    // gives 75. Clamping holds the marker at the edge when the car leaves the mapped ground.
    carMarker->anchoredPosition = {(Clamp01(m.x) - 0.5f) * panelSize, (Clamp01(m.y) - 0.5f) * panelSize};
    if (auto* arrow = carMarker->gameObject().GetComponent<Image>())
        arrow->sprite = ArrowSprite(ArrowFor(frame_.Heading(t.rotation().YawDegrees())));
}

void LevelMap::Paint(int area) {
    area_ = area;
    if (!ground || !layout_) return;
    // The name carries level and area, so each combination is registered once and found again when
    // it is next needed.
    const std::string name = "lw_map_" + std::to_string(level_) + "_" + std::to_string(area + 1);
    TextureLibrary& lib = TextureLibrary::Shared();
    if (!lib.Has(name)) {
        // The generator captures copies of everything it draws with, so it holds no pointer to
        // this component or its layout.
        const Layout layout = *layout_;
        const Frame frame = frame_;
        const int px = pixels;
        const Color back = background, wall = wallColor, parked = carColor, target = areaColor;
        lib.RegisterGenerator(name, [layout, frame, px, back, wall, parked, target, area] {
            ImagePainter p(px, px);
            const float n = static_cast<float>(px);
            p.Fill(
                [n](float x, float y) {
                    return ImagePainter::RoundedRect(x, y, n / 2, n / 2, n / 2, n / 2, n / 12);
                },
                back);
            auto box = [&](const Shape& s, Color c, float grow) {
                const float a = (s.yaw - static_cast<float>(frame.quarterTurns) * 90.0f) * kDegToRad;
                const Vec2 mid = frame.ToMap(s.x, s.z);
                const float scale = n / frame.size;
                // Boxes are drawn as thick segments with round ends. The minimum of 1.5 pixels
                // keeps thin walls visible, and the half width is taken off the half length so the
                // caps do not lengthen the shape: at 4 pixels a metre, a 2 by 5 car with grow 0.5
                // gets 4.5 and 6, in total 21 pixels long.
                const float halfW = std::max(s.width * scale * 0.5f + grow, 1.5f);
                const float halfL = std::max(s.length * scale * 0.5f + grow - halfW, 0.0f);
                // Map v grows upwards but bitmap rows grow downwards, hence 1 - mid.y here and the
                // minus before the cosine below.
                const Vec2 c0{mid.x * n, (1 - mid.y) * n};
                const Vec2 d{std::sin(a) * halfL, -std::cos(a) * halfL};
                p.Fill(
                    [=](float x, float y) {
                        return ImagePainter::Segment(x, y, c0.x - d.x, c0.y - d.y, c0.x + d.x, c0.y + d.y,
                                                     halfW);
                    },
                    c);
            };
            // Painted first, so cars and walls stay visible on top of it. An index outside the
            // list simply draws no target.
            if (area >= 0 && area < static_cast<int>(layout.areas.size()))
                box(layout.areas[static_cast<size_t>(area)], target, 1.0f);
            for (const Shape& s : layout.cars) box(s, parked, 0.5f);
            for (const Shape& s : layout.walls) box(s, wall, 1.2f);
            Bitmap img = p.Take();
            img.repeat = false;
            return img;
        });
    }
    ground->sprite = name;
}

}  // namespace lw
