#include "game/shell/GameRandom.h"

namespace lw {

namespace {
// Stream of the game's draws; other users of the seed (tween shakes) take their own streams.
constexpr uint64_t kGameStream = 0x6c6f7477726967ULL;
}  // namespace

Random& GameRandom::Get() {
    static Random random(0, kGameStream);
    return random;
}

void GameRandom::Seed(uint64_t seed) {
    Get().Seed(seed, kGameStream);
}

}  // namespace lw
