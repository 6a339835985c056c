#pragma once

// Shortest-path families for a car that drives forward and backward with a bounded turning radius:
// sequences of left arcs (L), right arcs (R) and straights (S). Lengths are signed (negative = reverse)
// and, for the normalised formulas, in units of the turning radius (arcs in radians).
//
// Each candidate is re-integrated and kept only if it really ends at the goal, so a family that does not
// apply to a given goal can never leak a wrong path into the planner.

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "tools/autopilot/PlannerGeometry.h"

namespace lw::planner {

enum class Steer : char { Left = 'L', Straight = 'S', Right = 'R' };

struct RsPath {
    std::array<Steer, 6> steer{};    // up to five from the families, one more for a caller's tail
    std::array<double, 6> length{};  // normalised, signed
    int count = 0;

    double Total() const {
        double t = 0.0;
        for (int i = 0; i < count; ++i) t += std::fabs(length[i]);
        return t;
    }
};

namespace rs {

inline double Mod2Pi(double a) {
    return WrapAngle(a);
}

inline void Polar(double x, double y, double& r, double& theta) {
    r = std::sqrt(x * x + y * y);
    theta = std::atan2(y, x);
}

// Moves a normalised pose along one segment.
inline void Advance(double& x, double& y, double& phi, Steer s, double t) {
    switch (s) {
        case Steer::Left:
            x += std::sin(phi + t) - std::sin(phi);
            y += -std::cos(phi + t) + std::cos(phi);
            phi += t;
            break;
        case Steer::Right:
            x += -std::sin(phi - t) + std::sin(phi);
            y += std::cos(phi - t) - std::cos(phi);
            phi -= t;
            break;
        case Steer::Straight:
            x += t * std::cos(phi);
            y += t * std::sin(phi);
            break;
    }
}

class Collector {
  public:
    Collector(double x, double y, double phi, std::vector<RsPath>& out)
        : x_(x), y_(y), phi_(phi), out_(out) {}

    void Add(const char* word, std::initializer_list<double> lengths) {
        RsPath p;
        int i = 0;
        for (double l : lengths) {
            p.steer[i] = static_cast<Steer>(word[i]);
            p.length[i] = l;
            ++i;
        }
        p.count = i;
        // Keep only paths that truly reach the goal.
        double x = 0, y = 0, phi = 0;
        for (int k = 0; k < p.count; ++k) Advance(x, y, phi, p.steer[k], p.length[k]);
        if (std::fabs(x - x_) > 1e-6 || std::fabs(y - y_) > 1e-6 || std::fabs(Mod2Pi(phi - phi_)) > 1e-6)
            return;
        out_.push_back(p);
    }

    // Adds a path found for the goal mirrored in time (x, phi negated) and/or in y (L and R swapped).
    void AddTransformed(const char* word, std::initializer_list<double> lengths, bool timeflip,
                        bool reflect) {
        char w[6] = {};
        int n = 0;
        for (const char* c = word; *c; ++c, ++n) {
            char s = *c;
            if (reflect) s = s == 'L' ? 'R' : (s == 'R' ? 'L' : s);
            w[n] = s;
        }
        std::array<double, 5> l{};
        int i = 0;
        for (double v : lengths) l[i++] = timeflip ? -v : v;
        switch (i) {
            case 3:
                Add(w, {l[0], l[1], l[2]});
                break;
            case 4:
                Add(w, {l[0], l[1], l[2], l[3]});
                break;
            case 5:
                Add(w, {l[0], l[1], l[2], l[3], l[4]});
                break;
        }
    }

  private:
    double x_, y_, phi_;
    std::vector<RsPath>& out_;
};

inline bool LpSpLp(double x, double y, double phi, double& t, double& u, double& v) {
    Polar(x - std::sin(phi), y - 1.0 + std::cos(phi), u, t);
    if (t < 0.0) return false;
    v = Mod2Pi(phi - t);
    return v >= 0.0;
}

inline bool LpSpRp(double x, double y, double phi, double& t, double& u, double& v) {
    double u1, t1;
    Polar(x + std::sin(phi), y - 1.0 - std::cos(phi), u1, t1);
    u1 = u1 * u1;
    if (u1 < 4.0) return false;
    u = std::sqrt(u1 - 4.0);
    double theta = std::atan2(2.0, u);
    t = Mod2Pi(t1 + theta);
    v = Mod2Pi(t - phi);
    return t >= 0.0 && v >= 0.0;
}

inline bool LpRmL(double x, double y, double phi, double& t, double& u, double& v) {
    double xi = x - std::sin(phi), eta = y - 1.0 + std::cos(phi), u1, theta;
    Polar(xi, eta, u1, theta);
    if (u1 > 4.0) return false;
    u = -2.0 * std::asin(0.25 * u1);
    t = Mod2Pi(theta + 0.5 * u + kPi);
    v = Mod2Pi(phi - t + u);
    return t >= 0.0 && u <= 0.0;
}

inline void TauOmega(double u, double v, double xi, double eta, double phi, double& tau, double& omega) {
    double delta = Mod2Pi(u - v);
    double a = std::sin(u) - std::sin(delta);
    double b = std::cos(u) - std::cos(delta) - 1.0;
    double t1 = std::atan2(eta * a - xi * b, xi * a + eta * b);
    double t2 = 2.0 * (std::cos(delta) - std::cos(v) - std::cos(u)) + 3.0;
    tau = t2 < 0.0 ? Mod2Pi(t1 + kPi) : Mod2Pi(t1);
    omega = Mod2Pi(tau - u + v - phi);
}

inline bool LpRupLumRm(double x, double y, double phi, double& t, double& u, double& v) {
    double xi = x + std::sin(phi), eta = y - 1.0 - std::cos(phi);
    double rho = 0.25 * (2.0 + std::sqrt(xi * xi + eta * eta));
    if (rho > 1.0) return false;
    u = std::acos(rho);
    TauOmega(u, -u, xi, eta, phi, t, v);
    return t >= 0.0 && v <= 0.0;
}

inline bool LpRumLumRp(double x, double y, double phi, double& t, double& u, double& v) {
    double xi = x + std::sin(phi), eta = y - 1.0 - std::cos(phi);
    double rho = (20.0 - xi * xi - eta * eta) / 16.0;
    if (rho < 0.0 || rho > 1.0) return false;
    u = -std::acos(rho);
    if (u < -0.5 * kPi) return false;
    TauOmega(u, u, xi, eta, phi, t, v);
    return t >= 0.0 && v >= 0.0;
}

inline bool LpRmSmLm(double x, double y, double phi, double& t, double& u, double& v) {
    double xi = x - std::sin(phi), eta = y - 1.0 + std::cos(phi), rho, theta;
    Polar(xi, eta, rho, theta);
    if (rho < 2.0) return false;
    double r = std::sqrt(rho * rho - 4.0);
    u = 2.0 - r;
    t = Mod2Pi(theta + std::atan2(r, -2.0));
    v = Mod2Pi(phi - 0.5 * kPi - t);
    return t >= 0.0 && u <= 0.0 && v <= 0.0;
}

inline bool LpRmSmRm(double x, double y, double phi, double& t, double& u, double& v) {
    double xi = x + std::sin(phi), eta = y - 1.0 - std::cos(phi), rho, theta;
    Polar(-eta, xi, rho, theta);
    if (rho < 2.0) return false;
    t = theta;
    u = 2.0 - rho;
    v = Mod2Pi(t + 0.5 * kPi - phi);
    return t >= 0.0 && u <= 0.0 && v <= 0.0;
}

inline bool LpRmSLmRp(double x, double y, double phi, double& t, double& u, double& v) {
    double xi = x + std::sin(phi), eta = y - 1.0 - std::cos(phi), rho, theta;
    Polar(xi, eta, rho, theta);
    if (rho < 2.0) return false;
    u = 4.0 - std::sqrt(rho * rho - 4.0);
    if (u > 0.0) return false;
    t = Mod2Pi(std::atan2((4.0 - u) * xi - 2.0 * eta, -2.0 * xi + (u - 4.0) * eta));
    v = Mod2Pi(t - phi);
    return t >= 0.0 && v >= 0.0;
}

using Family = bool (*)(double, double, double, double&, double&, double&);

// Tries a family on the goal and its three mirror images. `shape` spreads the family's (t, u, v) over
// its segments: 0 = t u v, 1 = t u -u v, 2 = t u u v, 3 = t -pi/2 u v, 4 = t -pi/2 u -pi/2 v.
inline void Symmetric(Collector& c, double x, double y, double phi, Family f, const char* word, int shape) {
    for (int k = 0; k < 4; ++k) {
        bool timeflip = k & 1, reflect = k & 2;
        double gx = timeflip ? -x : x, gy = reflect ? -y : y;
        double gphi = (timeflip != reflect) ? -phi : phi;
        double t, u, v;
        if (!f(gx, gy, gphi, t, u, v)) continue;
        const double h = 0.5 * kPi;
        switch (shape) {
            case 0:
                c.AddTransformed(word, {t, u, v}, timeflip, reflect);
                break;
            case 1:
                c.AddTransformed(word, {t, u, -u, v}, timeflip, reflect);
                break;
            case 2:
                c.AddTransformed(word, {t, u, u, v}, timeflip, reflect);
                break;
            case 3:
                c.AddTransformed(word, {t, -h, u, v}, timeflip, reflect);
                break;
            default:
                c.AddTransformed(word, {t, -h, u, -h, v}, timeflip, reflect);
                break;
        }
    }
}

}  // namespace rs

// All candidate paths from the origin (heading 0) to the normalised goal (x, y, phi), shortest first.
inline std::vector<RsPath> ReedsSheppPaths(double x, double y, double phi) {
    std::vector<RsPath> paths;
    rs::Collector c(x, y, phi, paths);
    rs::Symmetric(c, x, y, phi, rs::LpSpLp, "LSL", 0);
    rs::Symmetric(c, x, y, phi, rs::LpSpRp, "LSR", 0);
    rs::Symmetric(c, x, y, phi, rs::LpRmL, "LRL", 0);
    // The same three-arc family driven from the goal back to the start.
    double xb = x * std::cos(phi) + y * std::sin(phi), yb = x * std::sin(phi) - y * std::cos(phi);
    for (int k = 0; k < 4; ++k) {
        bool timeflip = k & 1, reflect = k & 2;
        double gx = timeflip ? -xb : xb, gy = reflect ? -yb : yb;
        double gphi = (timeflip != reflect) ? -phi : phi;
        double t, u, v;
        if (rs::LpRmL(gx, gy, gphi, t, u, v)) c.AddTransformed("LRL", {v, u, t}, timeflip, reflect);
        if (rs::LpRmSmLm(gx, gy, gphi, t, u, v)) {
            c.AddTransformed("LSRL", {v, u, -0.5 * kPi, t}, timeflip, reflect);
        }
        if (rs::LpRmSmRm(gx, gy, gphi, t, u, v)) {
            c.AddTransformed("RSRL", {v, u, -0.5 * kPi, t}, timeflip, reflect);
        }
    }
    rs::Symmetric(c, x, y, phi, rs::LpRupLumRm, "LRLR", 1);
    rs::Symmetric(c, x, y, phi, rs::LpRumLumRp, "LRLR", 2);
    rs::Symmetric(c, x, y, phi, rs::LpRmSmLm, "LRSL", 3);
    rs::Symmetric(c, x, y, phi, rs::LpRmSmRm, "LRSR", 3);
    rs::Symmetric(c, x, y, phi, rs::LpRmSLmRp, "LRSLR", 4);
    std::sort(paths.begin(), paths.end(),
              [](const RsPath& a, const RsPath& b) { return a.Total() < b.Total(); });
    return paths;
}

// Poses along `path` (lengths in units of `radius`) from `start`, every `spacing` metres and at the end.
inline std::vector<Pose> SamplePath(const Pose& start, const RsPath& path, double radius, double spacing) {
    std::vector<Pose> poses;
    double x = 0, y = 0, phi = 0;
    const double c = std::cos(start.a), s = std::sin(start.a);
    for (int i = 0; i < path.count; ++i) {
        double len = path.length[i];
        int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(len) * radius / spacing)));
        double sx = x, sy = y, sphi = phi;
        for (int k = 1; k <= steps; ++k) {
            double px = sx, py = sy, pphi = sphi;
            rs::Advance(px, py, pphi, path.steer[i], len * k / steps);
            poses.push_back({start.x + radius * (px * c - py * s), start.y + radius * (px * s + py * c),
                             WrapAngle(start.a + pphi)});
            if (k == steps) x = px, y = py, phi = pphi;
        }
    }
    return poses;
}

}  // namespace lw::planner
