/*
 * Keeps the changed parts of a frame as a short list of separate rectangles. AddChanges compares
 * two lists of stamps and hands the places of differing entries to DirtyRegion::Add, which clips,
 * appends and merges until the list settles. Reset has to come first with the window size, because
 * until then the bounds are empty and Add clips everything away.
 */
#include "platform/sdl/render/DirtyRegion.h"

#include <algorithm>

namespace lw {

namespace {
// Rectangles this close are merged: one scissor box costs less than two thin seams.
constexpr int kTouch = 8;

// The gap is inclusive and must hold on both axes: a span ending at 10 is near one starting at 18,
// but not one starting at 19.
bool Near(const PixelRect& a, const PixelRect& b) {
    return a.x0 <= b.x1 + kTouch && b.x0 <= a.x1 + kTouch && a.y0 <= b.y1 + kTouch && b.y0 <= a.y1 + kTouch;
}
}  // namespace

PixelRect PixelRect::Union(const PixelRect& o) const {
    // An empty side is skipped, or a default rectangle at 0, 0 would stretch the union to the
    // origin.
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelRect PixelRect::Intersection(const PixelRect& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

void DirtyRegion::Reset(int width, int height) {
    width_ = width;
    height_ = height;
    all_ = false;
    rects_.clear();
}

void DirtyRegion::AddAll() {
    all_ = true;
    rects_.assign(1, bounds());
}

void DirtyRegion::MergeInto(size_t keep, size_t drop) {
    rects_[keep] = rects_[keep].Union(rects_[drop]);
    rects_.erase(rects_.begin() + static_cast<long>(drop));
}

void DirtyRegion::MergeNear() {
    // A merge can make a rectangle reach others, so go round until nothing merges.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects_.size() && !merged; ++i)
            for (size_t j = i + 1; j < rects_.size() && !merged; ++j)
                if (Near(rects_[i], rects_[j])) {
                    // The erase shifts the indices behind j, so both loops stop here and the scan
                    // starts again.
                    MergeInto(i, j);
                    merged = true;
                }
    }
}

void DirtyRegion::Add(PixelRect r) {
    if (all_) return;
    r = r.Intersection(bounds());
    if (r.empty()) return;
    rects_.push_back(r);
    MergeNear();
    while (static_cast<int>(rects_.size()) > maxRects_) {
        size_t bi = 0, bj = 1;
        // -1 means no pair yet. MergeNear has left the rectangles apart, so a real waste is not
        // negative: two 10 x 10 squares side by side with a gap of 10 waste 300 - 200 = 100.
        long long best = -1;
        for (size_t i = 0; i < rects_.size(); ++i)
            for (size_t j = i + 1; j < rects_.size(); ++j) {
                long long waste = rects_[i].Union(rects_[j]).area() - rects_[i].area() - rects_[j].area();
                if (best < 0 || waste < best) best = waste, bi = i, bj = j;
            }
        MergeInto(bi, bj);
        MergeNear();
    }
    // Once all_ is set, later calls return at once until Reset.
    if (rects_.size() == 1 && rects_[0] == bounds()) all_ = true;
}

long long DirtyRegion::area() const {
    long long a = 0;
    for (const PixelRect& r : rects_) a += r.area();
    return a;
}

void AddChanges(const std::vector<ChangeStamp>& before, const std::vector<ChangeStamp>& now,
                DirtyRegion& screen, DirtyRegion* shadow) {
    auto mark = [&](const ChangeStamp& s) {
        screen.Add(s.screen);
        if (shadow) shadow->Add(s.shadow);
    };
    if (before.size() == now.size()) {
        for (size_t i = 0; i < now.size(); ++i)
            if (before[i].look != now[i].look || !(before[i].screen == now[i].screen) ||
                !(before[i].shadow == now[i].shadow)) {
                mark(before[i]);
                mark(now[i]);
            }
        return;
    }
    auto same = [](const ChangeStamp& a, const ChangeStamp& b) {
        return a.look == b.look && a.screen == b.screen && a.shadow == b.shadow;
    };
    size_t shorter = std::min(before.size(), now.size());
    size_t head = 0;
    while (head < shorter && same(before[head], now[head])) ++head;
    size_t tail = 0;
    // The limit keeps an entry from counting in both head and tail: from A A to A A A, head is 2,
    // tail stays 0 and just the third A is marked.
    while (tail < shorter - head && same(before[before.size() - 1 - tail], now[now.size() - 1 - tail]))
        ++tail;
    for (size_t i = head; i < before.size() - tail; ++i) mark(before[i]);
    for (size_t i = head; i < now.size() - tail; ++i) mark(now[i]);
}

// Carries on from value, so several calls hash like one call over the joined bytes.
void LookHash::Add(const void* data, size_t bytes) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < bytes; ++i) {
        value ^= p[i];
        value *= 1099511628211ull;
    }
}

}  // namespace lw
