// Checks pixels of a PNG: lw_png_check FILE CHECK...
//   notblank                         the picture has real content (several distinct colours, not one flat
//   fill) hue X Y W H HMIN HMAX SMIN FRAC  at least FRAC of the pixels in the box have a hue in [HMIN, HMAX]
//   degrees
//                                    (HMIN > HMAX wraps through 0) and a saturation of at least SMIN
//   huev X Y W H HMIN HMAX SMIN VMIN FRAC  the same, and a brightness (HSV value) of at least VMIN
//   near X Y W H R G B TOL FRAC      at least FRAC of the pixels are within TOL (0..255 per channel) of R G B
//   differs OTHER X Y W H TOL FRAC   at least FRAC of the box's pixels differ from those of the PNG OTHER by
//                                    more than TOL in some channel
//   matches OTHER X Y W H TOL FRAC   at most FRAC of them do
// Boxes are in pixels from the top-left corner. Prints what it measured; exit 1 when a check fails.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace {

struct Picture {
    int w = 0, h = 0;
    unsigned char* px = nullptr;
    const unsigned char* At(int x, int y) const { return px + (static_cast<size_t>(y) * w + x) * 4; }
};

void Hsv(const unsigned char* p, float& h, float& s, float& v) {
    float r = p[0] / 255.0f, g = p[1] / 255.0f, b = p[2] / 255.0f;
    float mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
    v = mx;
    s = mx > 0 ? d / mx : 0;
    if (d <= 1e-6f) {
        h = 0;
    } else if (mx == r) {
        h = 60 * std::fmod((g - b) / d, 6.0f);
    } else if (mx == g) {
        h = 60 * ((b - r) / d + 2);
    } else {
        h = 60 * ((r - g) / d + 4);
    }
    if (h < 0) h += 360;
}

template <class Pred>
double Fraction(const Picture& pic, int x, int y, int w, int h, Pred pred) {
    long hit = 0, total = 0;
    for (int j = std::max(0, y); j < std::min(pic.h, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(pic.w, x + w); ++i) {
            ++total;
            if (pred(pic.At(i, j))) ++hit;
        }
    return total ? static_cast<double>(hit) / total : 0.0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: lw_png_check FILE CHECK...\n");
        return 2;
    }
    Picture pic;
    int n = 0;
    pic.px = stbi_load(argv[1], &pic.w, &pic.h, &n, 4);
    if (!pic.px) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    int failures = 0;
    std::vector<std::string> args(argv + 2, argv + argc);
    auto num = [&](size_t i) { return i < args.size() ? std::atof(args[i].c_str()) : 0.0; };
    for (size_t i = 0; i < args.size();) {
        const std::string& c = args[i];
        if (c == "notblank") {
            std::set<unsigned> colours;
            for (int y = 0; y < pic.h; y += 3)
                for (int x = 0; x < pic.w; x += 3) {
                    const unsigned char* p = pic.At(x, y);
                    colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
                }
            bool ok = colours.size() >= 200;
            std::printf("notblank: %zu distinct colours %s\n", colours.size(),
                        ok ? "ok" : "FAIL (want >= 200)");
            failures += !ok;
            i += 1;
        } else if ((c == "hue" && i + 8 < args.size() + 1) || (c == "huev" && i + 9 < args.size() + 1)) {
            bool withValue = c == "huev";
            int x = static_cast<int>(num(i + 1)), y = static_cast<int>(num(i + 2)),
                w = static_cast<int>(num(i + 3)), h = static_cast<int>(num(i + 4));
            float hmin = static_cast<float>(num(i + 5)), hmax = static_cast<float>(num(i + 6)),
                  smin = static_cast<float>(num(i + 7));
            float vmin = withValue ? static_cast<float>(num(i + 8)) : 0.12f;
            double want = num(i + (withValue ? 9 : 8));
            double f = Fraction(pic, x, y, w, h, [&](const unsigned char* p) {
                float hh, s, v;
                Hsv(p, hh, s, v);
                bool inHue = hmin <= hmax ? (hh >= hmin && hh <= hmax) : (hh >= hmin || hh <= hmax);
                return inHue && s >= smin && v >= vmin;
            });
            bool ok = f >= want;
            std::printf("%s %d %d %d %d [%g..%g] s>=%g v>=%g: %.3f %s (want >= %g)\n", c.c_str(), x, y, w, h,
                        hmin, hmax, smin, vmin, f, ok ? "ok" : "FAIL", want);
            failures += !ok;
            i += withValue ? 10 : 9;
        } else if (c == "near" && i + 9 < args.size() + 1) {
            int x = static_cast<int>(num(i + 1)), y = static_cast<int>(num(i + 2)),
                w = static_cast<int>(num(i + 3)), h = static_cast<int>(num(i + 4));
            int r = static_cast<int>(num(i + 5)), g = static_cast<int>(num(i + 6)),
                b = static_cast<int>(num(i + 7)), tol = static_cast<int>(num(i + 8));
            double want = num(i + 9);
            double f = Fraction(pic, x, y, w, h, [&](const unsigned char* p) {
                return std::abs(p[0] - r) <= tol && std::abs(p[1] - g) <= tol && std::abs(p[2] - b) <= tol;
            });
            bool ok = f >= want;
            std::printf("near %d %d %d %d (%d %d %d)+-%d: %.3f %s (want >= %g)\n", x, y, w, h, r, g, b, tol,
                        f, ok ? "ok" : "FAIL", want);
            failures += !ok;
            i += 10;
        } else if ((c == "differs" || c == "matches") && i + 7 < args.size() + 1) {
            Picture other;
            int on = 0;
            other.px = stbi_load(args[i + 1].c_str(), &other.w, &other.h, &on, 4);
            if (!other.px || other.w != pic.w || other.h != pic.h) {
                std::fprintf(stderr, "cannot compare with %s\n", args[i + 1].c_str());
                if (other.px) stbi_image_free(other.px);
                stbi_image_free(pic.px);
                return 1;
            }
            int x = static_cast<int>(num(i + 2)), y = static_cast<int>(num(i + 3)),
                w = static_cast<int>(num(i + 4)), h = static_cast<int>(num(i + 5)),
                tol = static_cast<int>(num(i + 6));
            double limit = num(i + 7);
            double f = Fraction(pic, x, y, w, h, [&](const unsigned char* p) {
                size_t at = static_cast<size_t>(p - pic.px);
                const unsigned char* q = other.px + at;
                return std::abs(p[0] - q[0]) > tol || std::abs(p[1] - q[1]) > tol ||
                       std::abs(p[2] - q[2]) > tol;
            });
            bool ok = c == "differs" ? f >= limit : f <= limit;
            std::printf("%s %s %d %d %d %d +-%d: %.3f %s (want %s %g)\n", c.c_str(), args[i + 1].c_str(), x,
                        y, w, h, tol, f, ok ? "ok" : "FAIL", c == "differs" ? ">=" : "<=", limit);
            failures += !ok;
            stbi_image_free(other.px);
            i += 8;
        } else {
            std::fprintf(stderr, "bad check at '%s'\n", c.c_str());
            stbi_image_free(pic.px);
            return 2;
        }
    }
    stbi_image_free(pic.px);
    return failures ? 1 : 0;
}
