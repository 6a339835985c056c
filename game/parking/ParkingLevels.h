#pragma once
// How many numbered parking levels the game has (1..60: beginner, timed and expert groups of 20).
namespace lw {

inline constexpr int kParkingLevelCount = 60;

}  // namespace lw
