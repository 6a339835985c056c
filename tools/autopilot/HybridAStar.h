#pragma once

// Hybrid A* for a car-like vehicle: nodes are continuous poses of the rear-axle centre, expanded by short
// forward and reverse arcs at a few steering angles, pruned on a coarse (x, y, heading) grid, guided by a
// 2D obstacle-aware distance and finished by shortest forward/reverse curve paths shot at the goal.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <queue>
#include <string>
#include <vector>

#include "tools/autopilot/PlannerGeometry.h"
#include "tools/autopilot/ReedsShepp.h"

namespace lw::planner {

struct CarModel {
    double length = 4.5;
    double width = 1.8;
    double wheelbase = 2.7;
    double maxSteerDegrees = 35.0;

    double MinRadius() const { return wheelbase / std::tan(maxSteerDegrees * kPi / 180.0); }
};

// Where the car must end: fully inside `area`, heading along it either way.
struct ParkGoal {
    Box area;
    double alignDegrees = 3.0;
};

struct PlannerParams {
    double clearance = 0.15;      // kept from every obstacle
    double cell = 0.25;           // grid for pruning, metres
    int headingBins = 72;         // 5 degrees
    double step = 0.8;            // arc length of one expansion
    double sampleSpacing = 0.2;   // collision samples along every motion
    double reversePenalty = 1.3;  // cost factor while reversing
    double switchPenalty = 2.0;   // cost of changing direction
    double steerPenalty = 0.1;
    double heuristicWeight = 1.6;
    double shotRange = 14.0;  // try curve paths to the goal within this distance
    int shotTries = 8;        // shortest curve paths tried per shot
    int shotEvery = 4;        // besides new closest approaches, shoot on every n-th expansion
    int maxExpansions = 40000;
};

struct PlanResult {
    bool found = false;
    Pose end;                 // rear-axle pose where the car stops
    std::vector<Pose> poses;  // the driven path, sampled
    int expansions = 0;
    double length = 0.0;
};

class HybridAStar {
  public:
    HybridAStar(const ObstacleWorld& world, const CarModel& car, double minX, double minY, double maxX,
                double maxY, PlannerParams params = {})
        : world_(world), car_(car), p_(params), minX_(minX), minY_(minY) {
        nx_ = static_cast<int>(std::ceil((maxX - minX) / p_.cell)) + 1;
        ny_ = static_cast<int>(std::ceil((maxY - minY) / p_.cell)) + 1;
        stamp_.assign(static_cast<size_t>(nx_) * ny_ * p_.headingBins, 0);
        best_.assign(stamp_.size(), 0.0f);
        hx_ = static_cast<int>(std::ceil((maxX - minX) / kHeuristicCell)) + 1;
        hy_ = static_cast<int>(std::ceil((maxY - minY) / kHeuristicCell)) + 1;
        // Cells where a disc as wide as the car cannot stand. Only a guide: cells it calls blocked are still
        // searched, just last.
        blocked_.assign(static_cast<size_t>(hx_) * hy_, 0);
        double need = car_.width * 0.5 + p_.clearance;
        for (int j = 0; j < hy_; ++j) {
            for (int i = 0; i < hx_; ++i) {
                double x = minX_ + i * kHeuristicCell, y = minY_ + j * kHeuristicCell;
                blocked_[static_cast<size_t>(j) * hx_ + i] = world_.Clearance(x, y, need + 0.01) < need;
            }
        }
    }

    // The car footprint for a rear-axle pose, grown by `margin` on every side.
    Box Footprint(const Pose& q, double margin) const {
        double c = std::cos(q.a), s = std::sin(q.a), f = car_.wheelbase * 0.5;
        return Box{q.x + f * c, q.y + f * s, c, s, car_.length * 0.5 + margin, car_.width * 0.5 + margin};
    }

    bool Free(const Pose& q) const { return !world_.Collides(Footprint(q, p_.clearance)); }

    bool AtGoal(const Pose& q, const ParkGoal& goal) const {
        double d = WrapAngle(q.a - std::atan2(goal.area.uy, goal.area.ux));
        double off = std::fabs(d) > kPi / 2 ? kPi - std::fabs(d) : std::fabs(d);
        if (off > goal.alignDegrees * kPi / 180.0) return false;
        return Contains(goal.area, Footprint(q, 0.0));
    }

    PlanResult Plan(const Pose& start, const ParkGoal& goal) {
        PlanResult result;
        ++search_;
        if (search_ == 0) {  // stamp wrap-around
            std::fill(stamp_.begin(), stamp_.end(), 0);
            search_ = 1;
        }
        BuildHeuristic(goal);
        nodes_.clear();
        std::priority_queue<Open, std::vector<Open>, std::greater<Open>> open;
        nodes_.push_back({start, 0.0, -1, 0, 0});
        open.push({Heuristic(start), 0});

        double goalAngle = std::atan2(goal.area.uy, goal.area.ux);
        double radius = car_.MinRadius();
        double closest = p_.shotRange;
        while (!open.empty()) {
            Open top = open.top();
            open.pop();
            const Node n = nodes_[top.node];
            size_t key = Key(n.pose);
            if (key != kOutside && stamp_[key] == search_ && best_[key] < n.g - 1e-4f) continue;
            if (++result.expansions > p_.maxExpansions) break;

            if (AtGoal(n.pose, goal)) return Finish(result, top.node, {});
            Box fp = Footprint(n.pose, 0.0);
            double dist = std::hypot(fp.cx - goal.area.cx, fp.cy - goal.area.cy);
            // Shoot at the goal from every node that comes closer than any before, and now and then.
            if (dist < p_.shotRange && (dist < closest - 0.2 || result.expansions % p_.shotEvery == 0)) {
                closest = std::min(closest, dist);
                std::vector<Pose> shot;
                if (Shoot(n.pose, goal, goalAngle, radius, shot)) return Finish(result, top.node, shot);
            }

            for (int dir = -1; dir <= 1; dir += 2) {
                for (int k = 0; k < kSteers; ++k) {
                    double curvature = kSteerFractions[k] / radius;
                    Pose q = n.pose;
                    bool ok = true;
                    int samples = static_cast<int>(std::ceil(p_.step / p_.sampleSpacing));
                    for (int i = 1; i <= samples && ok; ++i) {
                        q = Arc(n.pose, dir * p_.step * i / samples, curvature);
                        ok = Free(q);
                    }
                    if (!ok) continue;
                    size_t qk = Key(q);
                    if (qk == kOutside) continue;
                    double g = n.g + p_.step * (dir < 0 ? p_.reversePenalty : 1.0) +
                               p_.steerPenalty * std::fabs(kSteerFractions[k]) * p_.step +
                               (n.dir != 0 && n.dir != dir ? p_.switchPenalty : 0.0);
                    if (stamp_[qk] == search_ && best_[qk] <= g) continue;
                    stamp_[qk] = search_;
                    best_[qk] = static_cast<float>(g);
                    nodes_.push_back({q, g, top.node, dir, k});
                    open.push({g + p_.heuristicWeight * Heuristic(q), static_cast<int>(nodes_.size() - 1)});
                }
            }
        }
        return result;
    }

    // Poses of every node of the last search, for drawing what it explored.
    std::vector<Pose> Explored() const {
        std::vector<Pose> poses;
        for (const Node& n : nodes_) poses.push_back(n.pose);
        return poses;
    }

  private:
    static constexpr double kHeuristicCell = 0.5;
    static constexpr int kSteers = 5;
    static constexpr double kSteerFractions[kSteers] = {-1.0, -0.5, 0.0, 0.5, 1.0};
    static constexpr size_t kOutside = static_cast<size_t>(-1);

    struct Node {
        Pose pose;
        double g;
        int parent;
        int dir;
        int steer;
    };
    struct Open {
        double f;
        int node;
        bool operator>(const Open& o) const { return f > o.f; }
    };

    // Moves along an arc of signed length `s` and curvature `k` (positive turns toward +a).
    static Pose Arc(const Pose& q, double s, double k) {
        if (std::fabs(k) < 1e-9) return {q.x + s * std::cos(q.a), q.y + s * std::sin(q.a), q.a};
        double a = q.a + s * k;
        return {q.x + (std::sin(a) - std::sin(q.a)) / k, q.y - (std::cos(a) - std::cos(q.a)) / k,
                WrapAngle(a)};
    }

    size_t Key(const Pose& q) const {
        int i = static_cast<int>(std::floor((q.x - minX_) / p_.cell));
        int j = static_cast<int>(std::floor((q.y - minY_) / p_.cell));
        if (i < 0 || j < 0 || i >= nx_ || j >= ny_) return kOutside;
        double t = (q.a + kPi) / (2.0 * kPi) * p_.headingBins;
        int h = static_cast<int>(std::floor(t)) % p_.headingBins;
        if (h < 0) h += p_.headingBins;
        return (static_cast<size_t>(j) * nx_ + i) * p_.headingBins + h;
    }

    // Dijkstra over the 2D grid from the goal's centre, for the car's centre point.
    void BuildHeuristic(const ParkGoal& goal) {
        dist2d_.assign(blocked_.size(), kFar);
        using Item = std::pair<double, int>;
        std::priority_queue<Item, std::vector<Item>, std::greater<Item>> queue;
        int gi =
            std::clamp(static_cast<int>(std::lround((goal.area.cx - minX_) / kHeuristicCell)), 0, hx_ - 1);
        int gj =
            std::clamp(static_cast<int>(std::lround((goal.area.cy - minY_) / kHeuristicCell)), 0, hy_ - 1);
        int g = gj * hx_ + gi;
        dist2d_[g] = 0.0;
        queue.push({0.0, g});
        while (!queue.empty()) {
            auto [d, c] = queue.top();
            queue.pop();
            if (d > dist2d_[c]) continue;
            int ci = c % hx_, cj = c / hx_;
            for (int dj = -1; dj <= 1; ++dj) {
                for (int di = -1; di <= 1; ++di) {
                    int ni = ci + di, nj = cj + dj;
                    if ((di == 0 && dj == 0) || ni < 0 || nj < 0 || ni >= hx_ || nj >= hy_) continue;
                    int nc = nj * hx_ + ni;
                    if (blocked_[nc]) continue;
                    double nd = d + kHeuristicCell * ((di != 0 && dj != 0) ? 1.41421356 : 1.0);
                    if (nd < dist2d_[nc]) {
                        dist2d_[nc] = nd;
                        queue.push({nd, nc});
                    }
                }
            }
        }
        goalX_ = goal.area.cx;
        goalY_ = goal.area.cy;
    }

    double Heuristic(const Pose& q) const {
        double f = car_.wheelbase * 0.5;
        double cx = q.x + f * std::cos(q.a), cy = q.y + f * std::sin(q.a);
        double euclid = std::hypot(cx - goalX_, cy - goalY_);
        int i = static_cast<int>(std::lround((cx - minX_) / kHeuristicCell));
        int j = static_cast<int>(std::lround((cy - minY_) / kHeuristicCell));
        if (i < 0 || j < 0 || i >= hx_ || j >= hy_) return euclid + 100.0;
        double d = dist2d_[static_cast<size_t>(j) * hx_ + i];
        if (d >= kFar) return euclid + 100.0;
        return std::max(euclid, d - kHeuristicCell);
    }

    // Straight-in finishes as well: curve paths to a pose in line with the area, a car length or so out,
    // followed by a straight drive (forward or back) into it.
    bool Shoot(const Pose& from, const ParkGoal& goal, double goalAngle, double radius,
               std::vector<Pose>& out) {
        std::vector<RsPath> candidates;
        const double run = car_.length * 0.7, tails[3] = {0.0, run, -run};
        double c = std::cos(from.a), s = std::sin(from.a), f = car_.wheelbase * 0.5;
        for (int flip = 0; flip < 2; ++flip) {
            double a = WrapAngle(goalAngle + flip * kPi), ca = std::cos(a), sa = std::sin(a);
            for (double tail : tails) {
                double tx = goal.area.cx - (f + tail) * ca, ty = goal.area.cy - (f + tail) * sa;
                double dx = tx - from.x, dy = ty - from.y;
                double lx = (dx * c + dy * s) / radius, ly = (-dx * s + dy * c) / radius;
                for (RsPath p : ReedsSheppPaths(lx, ly, WrapAngle(a - from.a))) {
                    if (tail != 0.0) {
                        p.steer[p.count] = Steer::Straight;
                        p.length[p.count++] = tail / radius;
                    }
                    candidates.push_back(p);
                }
            }
        }
        std::sort(candidates.begin(), candidates.end(),
                  [](const RsPath& x, const RsPath& y) { return x.Total() < y.Total(); });
        int tries = 0;
        for (const RsPath& path : candidates) {
            if (++tries > p_.shotTries) break;
            // The segment ends first (a handful of poses that catch most misses), then every sample
            // walking back from the goal, where the tight part is.
            std::vector<Pose> ends = SamplePath(from, path, radius, 1e9);
            bool ok = true;
            for (auto q = ends.rbegin(); ok && q != ends.rend(); ++q) ok = Free(*q);
            if (!ok) continue;
            std::vector<Pose> poses = SamplePath(from, path, radius, p_.sampleSpacing);
            for (auto q = poses.rbegin(); ok && q != poses.rend(); ++q) ok = Free(*q);
            if (ok) {
                out = std::move(poses);
                return true;
            }
        }
        return false;
    }

    PlanResult& Finish(PlanResult& result, int node, const std::vector<Pose>& tail) {
        std::vector<Pose> chain;
        for (int i = node; i >= 0; i = nodes_[i].parent) chain.push_back(nodes_[i].pose);
        result.poses.assign(chain.rbegin(), chain.rend());
        result.poses.insert(result.poses.end(), tail.begin(), tail.end());
        result.found = true;
        result.end = result.poses.back();
        for (size_t i = 1; i < result.poses.size(); ++i) {
            result.length += std::hypot(result.poses[i].x - result.poses[i - 1].x,
                                        result.poses[i].y - result.poses[i - 1].y);
        }
        return result;
    }

    static constexpr double kFar = 1e18;

    const ObstacleWorld& world_;
    CarModel car_;
    PlannerParams p_;
    double minX_, minY_;
    int nx_ = 0, ny_ = 0, hx_ = 0, hy_ = 0;
    std::vector<uint32_t> stamp_;
    std::vector<float> best_;
    std::vector<char> blocked_;
    std::vector<double> dist2d_;
    double goalX_ = 0.0, goalY_ = 0.0;
    uint32_t search_ = 0;
    std::vector<Node> nodes_;
};

}  // namespace lw::planner
