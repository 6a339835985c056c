#pragma once
// The top-down map of the timed and expert levels: a small square in a corner of the driving screen with the
// level's walls and parked cars, the parking area to reach now and the car as an arrow. The map is turned by
// quarter turns so that the car starts pointing up. A button on the driving screen and the Tab key show and
// hide it; the choice is kept in "ShowMap" (absent: shown). Levels without a layout here have no map.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lw {

class GameObject;
class Image;
class LevelDetection;
class RectTransform;

class LevelMap : public Component {
  public:
    // A box on the ground: centre, heading (degrees), width across and length along the heading.
    struct Shape {
        float x = 0, z = 0, yaw = 0, width = 0, length = 0;
    };
    struct Layout {
        std::vector<Shape> walls;
        std::vector<Shape> cars;   // parked cars
        std::vector<Shape> areas;  // in parking order
        float spawnYaw = 0;
    };
    // World to map: the unit square (u right, v up) holding the whole layout with a margin, turned by quarter
    // turns so that the spawn heading points up.
    struct Frame {
        float originU = 0, originV = 0, size = 1;
        int quarterTurns = 0;
        Vec2 ToMap(float x, float z) const;
        // A world heading (degrees) as seen on the map, 0 up, clockwise.
        float Heading(float yaw) const;
    };
    static Frame FrameFor(const Layout& layout, float margin);
    // The arrow sprite (of 16) for a heading on the map.
    static int ArrowFor(float mapHeading);

    // By level number.
    std::map<int, Layout> levels;
    LevelDetection* detection = nullptr;
    GameObject* panel = nullptr;         // the map, hidden while off
    Image* ground = nullptr;             // the painted layout, repainted when the area changes
    RectTransform* carMarker = nullptr;  // the car's arrow, inside the panel
    GameObject* toggleButton = nullptr;  // shown on levels with a map
    float panelSize = 300;               // canvas pixels; the marker is anchored at the panel's centre
    int pixels = 256;
    float margin = 0.06f;
    Color background{0.08f, 0.10f, 0.16f, 0.94f};
    Color wallColor{0.90f, 0.90f, 0.86f, 1};
    Color carColor{0.58f, 0.64f, 0.76f, 1};
    Color areaColor{1.0f, 0.80f, 0.16f, 1};

    void Start() override;
    void Update() override;

    // The button's and the key's action.
    void Toggle();
    bool applies() const { return layout_ != nullptr; }
    bool shown() const;
    // The area drawn now (0-based), -1 before the first paint.
    int area() const { return area_; }

  private:
    void Paint(int area);
    const Layout* layout_ = nullptr;
    Frame frame_;
    int level_ = 0, area_ = -1;
};

}  // namespace lw
