#pragma once
// The delayed bank checks of a drift run. Every frame in which the car is not drifting asks for a check
// some seconds of game time later; at 60 frames a second that is over a hundred waiting at once. They are
// all alike (each compares the drift's state when it falls due, not when it was asked for), so what
// matters is only in which frames at least one falls due. The due times wait here in order in one ring
// that keeps its storage, so asking, waiting and falling due cost no allocation once the ring has held
// its longest queue.
#include <cstddef>
#include <vector>

namespace lw {

class DriftBankChecks {
  public:
    DriftBankChecks() { ring_.resize(256); }

    // A check due at `due` (scene seconds), asked for in frame `frame`.
    void Ask(double due, long frame);
    // Takes every check that is due at `now` in frame `frame` (a check never falls due in the frame that
    // asked for it); returns whether there was at least one.
    bool TakeDue(double now, long frame);

    size_t pending() const { return count_; }
    void Clear() { head_ = count_ = 0; }

  private:
    struct Entry {
        double due = 0;
        long frame = 0;
    };
    Entry& At(size_t i) { return ring_[(head_ + i) % ring_.size()]; }
    void Grow();

    std::vector<Entry> ring_;
    size_t head_ = 0, count_ = 0;
};

}  // namespace lw
