#pragma once
// The parts of the window that changed since the frame on screen, as a few rectangles, so a frame where
// only a turning car and a pulsing button move redraws those and keeps the rest. No GL here.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lw {

// Pixels [x0, x1) x [y0, y1), origin bottom-left (as the GL scissor box).
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    PixelRect Union(const PixelRect& o) const;
    PixelRect Intersection(const PixelRect& o) const;
    PixelRect Grown(int pixels) const { return {x0 - pixels, y0 - pixels, x1 + pixels, y1 + pixels}; }
    bool operator==(const PixelRect&) const = default;
};

class DirtyRegion {
  public:
    explicit DirtyRegion(int maxRects = 4) : maxRects_(maxRects) {}
    // Starts over for a window of this size, with nothing changed.
    void Reset(int width, int height);
    // Marks a rectangle as changed (clipped to the window). Rectangles that overlap or nearly touch are
    // merged; past the limit the two whose union wastes least are merged.
    void Add(PixelRect r);
    // Everything changed.
    void AddAll();
    bool all() const { return all_; }
    bool empty() const { return !all_ && rects_.empty(); }
    // The changed rectangles, never overlapping (the whole window when all()).
    const std::vector<PixelRect>& rects() const { return rects_; }
    long long area() const;
    PixelRect bounds() const { return {0, 0, width_, height_}; }

  private:
    void MergeInto(size_t keep, size_t drop);
    void MergeNear();
    int maxRects_;
    int width_ = 0, height_ = 0;
    bool all_ = false;
    std::vector<PixelRect> rects_;
};

// One drawn thing of a frame: what it looked like (a hash of everything that shows) and where it lands,
// on screen and, for a shadow caster, in the shadow map.
struct ChangeStamp {
    uint64_t look = 0;
    PixelRect screen;
    PixelRect shadow;  // empty: casts no shadow
};

// Marks where the things of `now` differ from those of `before` (old and new places of what moved or
// changed, and of what came or went). Lists of equal length are compared item by item; otherwise the
// common start and end are kept and the middle of both marked. `shadow` (optional) gets the shadow-map
// places of the changed casters.
void AddChanges(const std::vector<ChangeStamp>& before, const std::vector<ChangeStamp>& now,
                DirtyRegion& screen, DirtyRegion* shadow = nullptr);

// FNV-1a over raw bytes, for building looks.
struct LookHash {
    uint64_t value = 14695981039346656037ull;
    void Add(const void* data, size_t bytes);
    template <class T>
    void Add(const T& v) {
        Add(&v, sizeof v);
    }
};

}  // namespace lw
