#pragma once
// The accuracy rating of one parking level: scores every counted parking by how centred and how straight
// the car stands in its area, and at the win turns the average into one to three stars, shows them on the
// completed screen and keeps the level's best. Lives on "_LevelController".
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/guidance/ParkingAccuracy.h"

namespace lw {

class GameObject;
class Image;

class AccuracyStars : public Component {
  public:
    static inline InstanceSlot<AccuracyStars> Instance;

    AccuracyThresholds thresholds;
    // The completed screen's three stars, left to right, and their two sprites.
    std::vector<Image*> starImages;
    std::string filledStar;
    std::string emptyStar;

    void Awake() override;

    // Scores the parking of `car` in `area`, just before the count moves on to the next area.
    void RecordParking(const GameObject& car, const GameObject& area);
    // The level is won: its stars (0 when nothing was scored), the best stored when higher, the stars shown.
    int LevelWon(int level);

    const std::vector<int>& scores() const { return scores_; }
    float AverageScore() const;
    // The stars of the last win (0 before it).
    int stars() const { return stars_; }

  private:
    void ShowStars(int stars);
    std::vector<int> scores_;
    int stars_ = 0;
};

}  // namespace lw
