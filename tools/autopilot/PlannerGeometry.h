#pragma once

// 2D geometry for the parking planner: oriented boxes in the ground plane and a world
// of obstacle boxes with a bucket grid for quick queries.
//
// The planner works in a plain maths frame: X is world x, Y is world z, and an angle `a` gives the
// heading (cos a, sin a). A level yaw (degrees, forward = (sin yaw, cos yaw)) is a = pi/2 - yaw.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace lw::planner {

inline constexpr double kPi = 3.14159265358979323846;

inline double YawToAngle(double yawDegrees) {
    return kPi / 2.0 - yawDegrees * kPi / 180.0;
}

// Wraps an angle to (-pi, pi].
inline double WrapAngle(double a) {
    a = std::fmod(a + kPi, 2.0 * kPi);
    if (a <= 0.0) a += 2.0 * kPi;
    return a - kPi;
}

struct Pose {
    double x = 0.0;
    double y = 0.0;
    double a = 0.0;
};

// A rectangle centred on (cx, cy) with half length `hl` along (ux, uy) and half width `hw` across.
struct Box {
    double cx = 0.0, cy = 0.0;
    double ux = 1.0, uy = 0.0;
    double hl = 0.0, hw = 0.0;

    double Radius() const { return std::sqrt(hl * hl + hw * hw); }
};

inline Box MakeBox(double cx, double cy, double angle, double length, double width) {
    return Box{cx, cy, std::cos(angle), std::sin(angle), length * 0.5, width * 0.5};
}

// Half the extent of `b` projected on the unit axis (ax, ay).
inline double HalfProjection(const Box& b, double ax, double ay) {
    return b.hl * std::fabs(b.ux * ax + b.uy * ay) + b.hw * std::fabs(-b.uy * ax + b.ux * ay);
}

// Separating-axis test; touching counts as overlap.
inline bool Overlap(const Box& a, const Box& b) {
    double dx = b.cx - a.cx, dy = b.cy - a.cy;
    const double axes[4][2] = {{a.ux, a.uy}, {-a.uy, a.ux}, {b.ux, b.uy}, {-b.uy, b.ux}};
    for (const auto& ax : axes) {
        double d = std::fabs(dx * ax[0] + dy * ax[1]);
        if (d > HalfProjection(a, ax[0], ax[1]) + HalfProjection(b, ax[0], ax[1])) return false;
    }
    return true;
}

inline double PointBoxDistance(const Box& b, double px, double py) {
    double dx = px - b.cx, dy = py - b.cy;
    double lu = std::fabs(dx * b.ux + dy * b.uy) - b.hl;
    double lv = std::fabs(-dx * b.uy + dy * b.ux) - b.hw;
    return std::hypot(std::max(lu, 0.0), std::max(lv, 0.0));
}

// Whether box `inner` lies entirely within box `outer`.
inline bool Contains(const Box& outer, const Box& inner) {
    for (int i = 0; i < 4; ++i) {
        double su = (i & 1) ? 1.0 : -1.0, sv = (i & 2) ? 1.0 : -1.0;
        double px = inner.cx + su * inner.hl * inner.ux - sv * inner.hw * inner.uy;
        double py = inner.cy + su * inner.hl * inner.uy + sv * inner.hw * inner.ux;
        double dx = px - outer.cx, dy = py - outer.cy;
        if (std::fabs(dx * outer.ux + dy * outer.uy) > outer.hl + 1e-9) return false;
        if (std::fabs(-dx * outer.uy + dy * outer.ux) > outer.hw + 1e-9) return false;
    }
    return true;
}

// Solid obstacles of one level, bucketed on a coarse grid.
class ObstacleWorld {
  public:
    ObstacleWorld(double minX, double minY, double maxX, double maxY, double bucket = 2.0)
        : minX_(minX), minY_(minY), bucket_(bucket) {
        nx_ = std::max(1, static_cast<int>(std::ceil((maxX - minX) / bucket)));
        ny_ = std::max(1, static_cast<int>(std::ceil((maxY - minY) / bucket)));
        cells_.resize(static_cast<size_t>(nx_) * ny_);
    }

    void Add(const Box& b) {
        int index = static_cast<int>(boxes_.size());
        boxes_.push_back(b);
        radii_.push_back(b.Radius());
        stamps_.push_back(0);
        int x0, y0, x1, y1;
        Cells(b, x0, y0, x1, y1);
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) cells_[static_cast<size_t>(y) * nx_ + x].push_back(index);
        }
    }

    bool Collides(const Box& q) const {
        ++query_;
        double rq = q.Radius();
        int x0, y0, x1, y1;
        Cells(q, x0, y0, x1, y1);
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                for (int i : cells_[static_cast<size_t>(y) * nx_ + x]) {
                    if (stamps_[i] == query_) continue;
                    stamps_[i] = query_;
                    const Box& b = boxes_[i];
                    double dx = b.cx - q.cx, dy = b.cy - q.cy, r = rq + radii_[i];
                    if (dx * dx + dy * dy > r * r) continue;
                    if (Overlap(q, b)) return true;
                }
            }
        }
        return false;
    }

    // Distance from a point to the nearest obstacle, looking no further than `reach`.
    double Clearance(double px, double py, double reach) const {
        double best = reach;
        Box probe{px, py, 1.0, 0.0, reach, reach};
        ++query_;
        int x0, y0, x1, y1;
        Cells(probe, x0, y0, x1, y1);
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                for (int i : cells_[static_cast<size_t>(y) * nx_ + x]) {
                    if (stamps_[i] == query_) continue;
                    stamps_[i] = query_;
                    best = std::min(best, PointBoxDistance(boxes_[i], px, py));
                }
            }
        }
        return best;
    }

    const std::vector<Box>& boxes() const { return boxes_; }

  private:
    void Cells(const Box& b, int& x0, int& y0, int& x1, int& y1) const {
        double ex = b.hl * std::fabs(b.ux) + b.hw * std::fabs(b.uy);
        double ey = b.hl * std::fabs(b.uy) + b.hw * std::fabs(b.ux);
        x0 = std::clamp(static_cast<int>(std::floor((b.cx - ex - minX_) / bucket_)), 0, nx_ - 1);
        x1 = std::clamp(static_cast<int>(std::floor((b.cx + ex - minX_) / bucket_)), 0, nx_ - 1);
        y0 = std::clamp(static_cast<int>(std::floor((b.cy - ey - minY_) / bucket_)), 0, ny_ - 1);
        y1 = std::clamp(static_cast<int>(std::floor((b.cy + ey - minY_) / bucket_)), 0, ny_ - 1);
    }

    double minX_, minY_, bucket_;
    int nx_ = 1, ny_ = 1;
    std::vector<Box> boxes_;
    std::vector<double> radii_;
    std::vector<std::vector<int>> cells_;
    mutable std::vector<uint32_t> stamps_;
    mutable uint32_t query_ = 0;
};

}  // namespace lw::planner
