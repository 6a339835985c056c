#pragma once
// The pictures of the drift results: the filled and the empty rating star.
namespace lw {

inline constexpr const char* kFilledStarSprite = "drift_star_filled";
inline constexpr const char* kEmptyStarSprite = "drift_star_empty";

void RegisterDriftSprites();

}  // namespace lw
