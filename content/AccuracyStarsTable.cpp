#include "content/AccuracyStarsTable.h"

namespace lw {

const AccuracyThresholds& AccuracyStarsTable() {
    // A car of 1.8-2 m in a bay of 2.6-3.2 m has some 0.3-0.7 m to either side: within 15 cm of the centre
    // line is dead centre, 60 cm off is at the border. Within 2 degrees is straight, 12 degrees is plainly
    // crooked. Three stars want an average of 80 (both measures nearly perfect), two stars 50.
    static const AccuracyThresholds table{
        .perfectOffset = 0.15f,
        .worstOffset = 0.60f,
        .perfectAngle = 2.0f,
        .worstAngle = 12.0f,
        .threeStarScore = 80,
        .twoStarScore = 50,
    };
    return table;
}

}  // namespace lw
