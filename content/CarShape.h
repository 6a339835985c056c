#pragma once
// Body styles of the car meshes. A MeshRenderer of the car body or cabin shape (content/CarMeshes.h) carries
// one in its `variant`,
// together with a few detail marks, so cars of one size can still be told apart by their shape.
#include <cstdint>

namespace lw {

enum class CarStyle { Sedan, Hatchback, Estate, SUV, Pickup, Van, Coupe, Sports, Supersport, Count };

// Details a body may carry on top of its style.
enum CarDetail : uint32_t {
    kDetailSpoiler = 1u << 0,    // a wing on the tail
    kDetailRoofRails = 1u << 1,  // rails along the roof
    kDetailBullBar = 1u << 2,    // a dark guard in front of the grille
    kDetailScoop = 1u << 3,      // an intake on the bonnet
    kDetailSideSkirt = 1u << 4,  // dark sills between the wheels
};

inline int CarShapeCode(CarStyle style, uint32_t details) {
    return static_cast<int>(style) | static_cast<int>(details << 8);
}
inline CarStyle CarShapeStyle(int code) {
    int s = code & 0xff;
    return s < static_cast<int>(CarStyle::Count) ? static_cast<CarStyle>(s) : CarStyle::Sedan;
}
inline uint32_t CarShapeDetails(int code) {
    return static_cast<uint32_t>(code) >> 8;
}

const char* CarStyleName(CarStyle style);

// How a style divides the car. Shares are of the car's length unless noted.
struct CarProportions {
    float cabinLength;          // the glasshouse at its foot
    float cabinCenter;          // where its middle sits (negative: towards the tail)
    float lowerShare;           // the lower body's share of the height above the ground clearance
    float rakeFront;            // windscreen: how far back the roof begins, share of the cabin's length
    float rakeRear;             // rear window: how far forward the roof ends, share of the cabin's length
    float noseStart;            // the bonnet falls from here (share of the length from the middle)...
    float noseDrop;             // ...by this share of the lower body's height at the nose
    float tailStart, tailDrop;  // the same at the tail
};
const CarProportions& ProportionsOf(CarStyle style);

}  // namespace lw
