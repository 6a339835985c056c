/*
 * Holds the display name and the proportions of each body style. The car builder reads the
 * proportions to size and place the lower body and cabin. Both lookups treat a value outside the
 * known styles as a Sedan, so callers need no check of their own.
 */
#include "content/CarShape.h"

namespace lw {

const char* CarStyleName(CarStyle style) {
    switch (style) {
        case CarStyle::Sedan:
            return "Sedan";
        case CarStyle::Hatchback:
            return "Hatchback";
        case CarStyle::Estate:
            return "Estate";
        case CarStyle::SUV:
            return "SUV";
        case CarStyle::Pickup:
            return "Pickup";
        case CarStyle::Van:
            return "Van";
        case CarStyle::Coupe:
            return "Coupe";
        case CarStyle::Sports:
            return "Sports";
        case CarStyle::Supersport:
            return "Supersport";
        case CarStyle::Count:
            break;
    }
    return "Sedan";
}

// Rows are found by the enum's number, so they must stay in the order of CarStyle: Hatchback is 1
// and takes the second row. A new style needs a row at the same position. The table is static, so
// the returned reference stays valid.
const CarProportions& ProportionsOf(CarStyle style) {
    // cabin length, cabin centre, lower share, windscreen rake, rear rake, nose start, nose drop, tail start,
    // tail drop
    static const CarProportions table[] = {
        {0.48f, -0.04f, 0.52f, 0.30f, 0.26f, 0.20f, 0.30f, 0.30f, 0.14f},  // Sedan
        {0.56f, -0.13f, 0.52f, 0.34f, 0.08f, 0.24f, 0.30f, 0.42f, 0.05f},  // Hatchback
        {0.62f, -0.12f, 0.50f, 0.30f, 0.05f, 0.22f, 0.28f, 0.44f, 0.04f},  // Estate
        {0.62f, -0.10f, 0.56f, 0.24f, 0.06f, 0.24f, 0.20f, 0.44f, 0.03f},  // SUV
        {0.30f, 0.07f, 0.58f, 0.26f, 0.02f, 0.26f, 0.16f, 0.45f, 0.00f},   // Pickup
        {0.80f, -0.07f, 0.46f, 0.10f, 0.03f, 0.36f, 0.30f, 0.46f, 0.00f},  // Van
        {0.46f, -0.06f, 0.52f, 0.36f, 0.46f, 0.18f, 0.34f, 0.32f, 0.16f},  // Coupe
        {0.40f, -0.10f, 0.55f, 0.40f, 0.46f, 0.10f, 0.44f, 0.30f, 0.20f},  // Sports
        {0.42f, 0.00f, 0.58f, 0.46f, 0.42f, 0.00f, 0.58f, 0.28f, 0.26f},   // Supersport
    };
    int i = static_cast<int>(style);
    return table[i >= 0 && i < static_cast<int>(CarStyle::Count) ? i : 0];
}

}  // namespace lw
