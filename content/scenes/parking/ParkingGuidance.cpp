#include "content/scenes/parking/ParkingGuidance.h"

#include <string>

#include "content/AccuracyStarsTable.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/parking/ParkingHud.h"
#include "content/scenes/waterfront/DriftSprites.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/guidance/AccuracyStars.h"
#include "game/parking/LevelController.h"
#include "game/parking/UIController.h"

namespace lw {

using namespace ui;

void BuildParkingGuidance(ParkingHudContext& c) {
    RegisterDriftSprites();
    auto* accuracy = c.level->gameObject().AddComponent<AccuracyStars>();
    accuracy->thresholds = AccuracyStarsTable();
    accuracy->filledStar = kFilledStarSprite;
    accuracy->emptyStar = kEmptyStarSprite;
    // Three stars on the completed panel's top edge, over the reward.
    GameObject* panel = c.ui->levelCompletedPanel ? &c.ui->levelCompletedPanel->gameObject() : nullptr;
    if (!panel) return;
    GameObject* row = Node(panel, "accuracyStars", at::kTop, {0, 22}, {420, 130});
    for (int i = 0; i < 3; ++i) {
        float size = i == 1 ? 116.0f : 92.0f;
        Image* star = Icon(row, "star" + std::to_string(i + 1), kEmptyStarSprite, at::kCenter,
                           {-116.0f + 116.0f * static_cast<float>(i), i == 1 ? 10.0f : 0.0f}, size);
        accuracy->starImages.push_back(star);
    }
}

}  // namespace lw
