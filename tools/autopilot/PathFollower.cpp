/*
 * Turns planner poses into drivable runs and then, step by step, into steering and speed commands.
 * SplitPath cuts the poses wherever the travel direction flips, resamples them and has Profile
 * give each point a curvature and a speed. PathFollower holds those runs and a cursor into the
 * current one, which Step moves forward from the measured rear-axle pose. Step keeps asking for a
 * stop at a run's end until the caller invokes NextRun; after the last run it returns only stop
 * commands.
 */
#include "tools/autopilot/PathFollower.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lw::autopilot {

using planner::kPi;
using planner::Pose;
using planner::WrapAngle;

namespace {

// How far ahead the closest-point search looks, in points.
constexpr size_t kSearchWindow = 60;

// Needs at least one point, with s already filled in, since both passes work from the spacing
// between neighbours.
void Profile(PathRun& run, double maxCurvature, const FollowerParams& p) {
    std::vector<PathPoint>& pts = run.points;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        double ds = pts[i + 1].s - pts[i].s;
        pts[i].curvature = ds > 1e-9 ? WrapAngle(pts[i + 1].a - pts[i].a) / ds : 0.0;
    }
    if (pts.size() >= 2) pts.back().curvature = pts[pts.size() - 2].curvature;
    const double top = run.dir > 0 ? p.cruiseSpeed : p.reverseSpeed;
    for (PathPoint& q : pts) {
        double bend = maxCurvature > 0 ? std::min(1.0, std::fabs(q.curvature) / maxCurvature) : 0.0;
        // Blends linearly from top speed to turnSpeed: with 3.2 and 1.6 m/s, half the maximum
        // curvature gives 2.4 m/s.
        q.speed = top - (top - std::min(top, p.turnSpeed)) * bend;
    }
    // Slow down in time for every bend and for the stop at the end.
    pts.back().speed = 0.0;
    // Runs backwards because each limit depends on the next point's final speed. With 1.1 m/s² and
    // 0.1 m spacing, the points before the stop get at most 0.47, then 0.66 m/s.
    for (size_t i = pts.size() - 1; i-- > 0;) {
        double ds = pts[i + 1].s - pts[i].s;
        pts[i].speed =
            std::min(pts[i].speed, std::sqrt(pts[i + 1].speed * pts[i + 1].speed + 2 * p.deceleration * ds));
    }
}

}  // namespace

std::vector<PathRun> SplitPath(const std::vector<Pose>& poses, double maxCurvature, const FollowerParams& p) {
    std::vector<PathRun> runs;
    PathRun current;
    current.dir = 0;
    for (size_t i = 1; i < poses.size(); ++i) {
        const Pose& a = poses[i - 1];
        const Pose& b = poses[i];
        double dx = b.x - a.x, dy = b.y - a.y, d = std::hypot(dx, dy);
        if (d < 1e-6) continue;
        // The sign of the step projected on the heading tells forward from reverse.
        int dir = dx * std::cos(a.a) + dy * std::sin(a.a) >= 0 ? 1 : -1;
        if (dir != current.dir) {
            if (current.points.size() > 1) runs.push_back(std::move(current));
            current = PathRun{};
            current.dir = dir;
            current.points.push_back({a.x, a.y, a.a});
        }
        // Rounding up keeps the spacing at or below the limit: 0.25 m at 0.1 becomes three pieces
        // of about 0.083 m.
        int pieces = std::max(1, static_cast<int>(std::ceil(d / p.spacing)));
        double turn = WrapAngle(b.a - a.a);
        double s0 = current.points.back().s;
        for (int k = 1; k <= pieces; ++k) {
            double t = static_cast<double>(k) / pieces;
            PathPoint q;
            q.x = a.x + dx * t;
            q.y = a.y + dy * t;
            q.a = WrapAngle(a.a + turn * t);
            q.s = s0 + d * t;
            current.points.push_back(q);
        }
    }
    if (current.points.size() > 1) runs.push_back(std::move(current));
    // Neighbours of a dropped run are not merged, so two successive runs can share a direction.
    runs.erase(std::remove_if(runs.begin(), runs.end(),
                              [&](const PathRun& r) { return r.length() < p.minRunLength; }),
               runs.end());
    for (PathRun& r : runs) Profile(r, maxCurvature, p);
    return runs;
}

PathFollower::PathFollower(std::vector<PathRun> runs, double wheelbase, double maxSteer,
                           FollowerParams params)
    : runs_(std::move(runs)), wheelbase_(wheelbase), maxSteer_(maxSteer), p_(params) {}

// The cursor and end flag belong to one run, so both restart here.
void PathFollower::NextRun() {
    if (done()) return;
    ++run_;
    closest_ = 0;
    atEnd_ = false;
}

FollowCommand PathFollower::Step(const Pose& rear, double speed) {
    FollowCommand cmd;
    if (done()) {
        cmd.stop = true;
        return cmd;
    }
    const PathRun& run = runs_[static_cast<size_t>(run_)];
    const std::vector<PathPoint>& pts = run.points;
    cmd.dir = run.dir;

    // Searching only forward from the last match keeps progress from slipping back or jumping to a
    // distant stretch that passes nearby.
    size_t best = closest_;
    double bestD = std::numeric_limits<double>::max();
    for (size_t i = closest_; i < std::min(pts.size(), closest_ + kSearchWindow); ++i) {
        double d = std::hypot(pts[i].x - rear.x, pts[i].y - rear.y);
        if (d < bestD) {
            bestD = d;
            best = i;
        }
    }
    closest_ = best;
    crossTrack_ = bestD;
    headingError_ = WrapAngle(rear.a - pts[best].a);

    const PathPoint& end = pts.back();
    double remaining = run.length() - pts[best].s;
    // This projection turns negative once the car overshoots, whereas the arc length left cannot
    // drop below zero.
    if (remaining < 1.0) {
        // Close to the end the distance along the end's heading is the one that counts.
        double ex = std::cos(end.a) * run.dir, ey = std::sin(end.a) * run.dir;
        remaining = (end.x - rear.x) * ex + (end.y - rear.y) * ey;
    }
    remaining_ = remaining;
    // Latches, so rolling back out of tolerance does not restart the run.
    if (remaining <= p_.stopTolerance) atEnd_ = true;

    // Pure pursuit toward a point a speed-dependent distance ahead; past the end, along the end's heading.
    double ahead = p_.lookahead + p_.lookaheadPerSpeed * std::fabs(speed);
    double want = pts[best].s + ahead;
    double tx, ty;
    auto it = std::lower_bound(pts.begin() + static_cast<long>(best), pts.end(), want,
                               [](const PathPoint& q, double s) { return q.s < s; });
    if (it != pts.end()) {
        tx = it->x;
        ty = it->y;
    } else {
        double beyond = want - run.length();
        double h = end.a + (run.dir < 0 ? kPi : 0.0);
        tx = end.x + beyond * std::cos(h);
        ty = end.y + beyond * std::sin(h);
    }
    double heading = rear.a + (run.dir < 0 ? kPi : 0.0);
    double alpha = WrapAngle(std::atan2(ty - rear.y, tx - rear.x) - heading);
    // The floor keeps the division below from blowing up when the target is almost at the axle.
    double dist = std::max(0.3, std::hypot(tx - rear.x, ty - rear.y));
    double curvature = 2.0 * std::sin(alpha) / dist;
    // Backing up, the same wheel angle turns the heading the other way.
    cmd.steerAngle = std::clamp(std::atan(wheelbase_ * curvature) * run.dir, -maxSteer_, maxSteer_);

    if (atEnd_) {
        cmd.stop = true;
        return cmd;
    }
    double stopping = std::sqrt(2.0 * p_.deceleration * std::max(0.0, remaining));
    // The profile ends at zero, so without minSpeed the car could stall short of the tolerance.
    cmd.targetSpeed = std::max(p_.minSpeed, std::min(pts[best].speed, stopping));
    return cmd;
}

}  // namespace lw::autopilot
