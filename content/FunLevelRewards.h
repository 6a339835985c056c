#pragma once
// Designer numbers of fun mode: the money each fun level pays (rising with the level, from 1,500 for the
// first to 11,750 for the last) and the gold a skip costs.
namespace lw {

inline constexpr int kFunSkipCost = 100;

inline int FunLevelPayout(int funLevel) {
    return 1500 + 250 * (funLevel - 1);
}

}  // namespace lw
