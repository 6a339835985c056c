/*
 * Polls the saved stars every frame, but touches the row and its images only when the clamped
 * count differs from the one shown.
 */
#include "game/guidance/LevelStarsDisplay.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/shell/SavedKeys.h"

namespace lw {

void LevelStarsDisplay::Start() {
    Refresh();
}

void LevelStarsDisplay::Update() {
    Refresh();
}

void LevelStarsDisplay::Refresh() {
    int stars = std::clamp(SavedKeys::LevelStars(level).Get(), 0, 3);
    // shown_ starts at -1, so the first refresh always applies, even for 0 stars.
    if (stars == shown_) return;
    shown_ = stars;
    if (row) row->SetActive(stars > 0);
    for (size_t i = 0; i < starImages.size(); ++i)
        if (starImages[i]) starImages[i]->sprite = static_cast<int>(i) < stars ? filledStar : emptyStar;
}

}  // namespace lw
