/*
 * Gathers a score for each recorded parking and turns their average into stars when the level is
 * won. RecordParking has to come before LevelWon, because a win without scores gives 0 stars and
 * stores nothing. Awake claims the instance slot and shows all stars empty.
 */
#include "game/guidance/AccuracyStars.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/shell/SavedKeys.h"

namespace lw {

void AccuracyStars::Awake() {
    Instance.Set(this);
    ShowStars(0);
}

void AccuracyStars::RecordParking(const GameObject& car, const GameObject& area) {
    ParkingPose pose = ParkingAccuracy::Measure(car.transform.position(), car.transform.forward(),
                                                area.transform.position(), area.transform.forward());
    int score = ParkingAccuracy::Score(pose, thresholds);
    scores_.push_back(score);
    // Adding 0.5 before the cast rounds to the nearest whole number for the log: an offset of
    // 0.237 reads 24 cm.
    Log::Info("Parking accuracy " + std::to_string(score) + " (offset " +
              std::to_string(static_cast<int>(pose.offset * 100.0f + 0.5f)) + " cm, angle " +
              std::to_string(static_cast<int>(pose.angle + 0.5f)) + " deg)");
}

float AccuracyStars::AverageScore() const {
    if (scores_.empty()) return 0.0f;
    int sum = 0;
    for (int s : scores_) sum += s;
    return static_cast<float>(sum) / static_cast<float>(scores_.size());
}

int AccuracyStars::LevelWon(int level) {
    stars_ = scores_.empty() ? 0 : ParkingAccuracy::Stars(AverageScore(), thresholds);
    if (stars_ > 0 && level >= 1) {
        auto best = SavedKeys::LevelStars(level);
        // The stored best only rises: a saved 3 stays when this win earns 2.
        if (stars_ > best.Get()) best.Set(stars_);
    }
    ShowStars(stars_);
    return stars_;
}

void AccuracyStars::ShowStars(int stars) {
    // With 2 stars, images 0 and 1 are filled and image 2 is empty.
    for (size_t i = 0; i < starImages.size(); ++i)
        if (starImages[i]) starImages[i]->sprite = static_cast<int>(i) < stars ? filledStar : emptyStar;
}

}  // namespace lw
