// Predicates on what an object shows: whether a player could tap it, its alpha, sprite, scale, anchored
// position, rotation, tag, material, a text pattern, its audio and its animator's triggers.
#include <array>
#include <cmath>
#include <memory>
#include <regex>

#include "engine/console/ConsoleRegistry.h"
#include "engine/console/ConsoleTokenizer.h"
#include "engine/console/ConsoleWidgets.h"
#include "engine/core/Animator.h"
#include "engine/core/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace lw {

namespace {

using Outcome = PredicateOutcome;

// Applied to the drawn alpha as a plain limit: with 0.5 wanted, 0.505 matches and 0.52 does not.
constexpr double kAlphaTolerance = 0.01;
// Applied to each channel by itself, so four small deviations do not add up to a mismatch.
constexpr double kColorTolerance = 0.01;
// Tested on each axis through Near; a uniform scale of 1.0005 therefore still matches 1 1 1.
constexpr double kScaleTolerance = 0.001;
constexpr double kAnchoredTolerance = 0.01;  // canvas pixels
// Compared with the folded difference from AngleBetween, so 359.8 matches 0.
constexpr double kRotationTolerance = 0.5;   // degrees

// These three helpers also exist in EnginePredicates.cpp. The unnamed namespace gives each file
// its own copy, so the names do not clash when linking, but a change to one copy does not reach
// the other.
std::string N(double v) {
    return FormatConsoleNumber(v);
}
std::string B(bool v) {
    return v ? "true" : "false";
}
std::string Quoted(const std::string& s) {
    return QuoteConsoleText(s);
}

// The difference of two angles in degrees, folded into 0..180.
double AngleBetween(double a, double b) {
    // fmod removes whole turns, so angles given as 370 and 10 differ by 0. The absolute value
    // makes the order of the two arguments irrelevant.
    double d = std::fmod(std::fabs(a - b), 360.0);
    // Takes the shorter way round: 350 against 10 gives 340 at first, which folds to 20. Without
    // the fold, headings on either side of north would look far apart.
    return d > 180.0 ? 360.0 - d : d;
}

// A limit per axis, so the accepted region is a box: three axes each off by the full tolerance
// still match, although the straight-line distance is then larger. The position predicate measures
// that distance instead.
bool Near(Vec3 a, Vec3 b, double tol) {
    return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol;
}

// Null stands for two cases, no renderer and a renderer without a material, and the callers report
// both with one message. The pointer is borrowed from the renderer, so fetch it anew in each check
// and do not keep it.
const Material* MaterialOf(GameObject& o) {
    auto* r = o.GetComponent<MeshRenderer>();
    return r ? r->material.get() : nullptr;
}

// "material PATH R G B A TEXTURE": the base colour and texture at once ("none" for no texture).
ConsoleCheck MaterialLook(ConsoleArgs& a, const std::string& path) {
    std::array<double, 4> want{};
    for (double& w : want) w = a.Real("colour channel");
    std::string texture = a.Text();
    // "none" becomes the empty string, the form the comparison with mainTexture uses for no
    // texture. As a result a texture actually called "none" cannot be asked for in this form.
    if (texture == "none") texture.clear();
    // A std::array is copied whole into the lambda, so the wanted channels outlive this function.
    return ObjectCheck(path, [path, want, texture](Engine&, GameObject& o) {
        const Material* m = MaterialOf(o);
        if (!m) return Outcome::NoWidget(path, "MeshRenderer with a material");
        const double got[4] = {m->color.r, m->color.g, m->color.b, m->color.a};
        // The result starts from the texture, so a wrong texture fails whatever the colours are.
        // The names must be equal in full, including case.
        bool ok = m->mainTexture == texture;
        for (int i = 0; i < 4; ++i) ok = ok && std::fabs(got[i] - want[i]) <= kColorTolerance + 1e-9;
        // Both halves of the message go through this one formatter, so wanted and found values
        // line up and an empty texture reads as "none" on either side. It takes a plain pointer to
        // fit both the std::array and the local array.
        auto describe = [](const double c[4], const std::string& t) {
            return N(c[0]) + " " + N(c[1]) + " " + N(c[2]) + " " + N(c[3]) + " " +
                   (t.empty() ? std::string("none") : t);
        };
        return Outcome::Check(ok, "material " + describe(want.data(), texture),
                              describe(got, m->mainTexture));
    });
}

// Decides between the four material forms after reading PATH: a leading number means colour and
// texture together, then come "keyword", names ending in Color and names ending in Tex. Each named
// branch checks its own argument count, since the forms differ in length.
ConsoleCheck MaterialCheck(ConsoleArgs& a) {
    // The shortest valid form, PATH TEXPROPERTY NAME, has three arguments. Stopping here lets
    // Count report the shortage before anything is read or peeked at.
    if (a.left() < 3) {
        a.Count(3);
        return nullptr;
    }
    std::string path = a.Path();
    double number = 0;
    // The count alone cannot decide: "1 0 0 1 wood" and "_Color 1 0 0 1" both leave five
    // arguments. Whether the first is a number settles it. Peek leaves that argument in place, so
    // MaterialLook reads R itself, and the parsed number is not used further.
    if (a.left() == 5 && ParseConsoleReal(a.Peek(), number)) return MaterialLook(a, path);
    std::string property = a.Text();
    // Shared by the named forms: it fills m and returns nothing on success, or returns the outcome
    // to pass on when there is no material. It must hold path by copy, because it is itself copied
    // into checks that run after this function has returned.
    auto renderer = [path](GameObject& o, const Material*& m) -> std::optional<Outcome> {
        m = MaterialOf(o);
        if (!m) return Outcome::NoWidget(path, "MeshRenderer with a material");
        return std::nullopt;
    };
    if (property == "keyword") {
        a.Count(2);
        std::string keyword = a.Text();
        bool on = a.Bool("on", "off");
        // The [=] capture copies renderer, and with it the path, along with the keyword and the
        // wanted state.
        return ObjectCheck(path, [=](Engine&, GameObject& o) {
            const Material* m = nullptr;
            if (auto bad = renderer(o, m)) return *bad;
            bool got = m->IsKeywordEnabled(keyword);
            // "off" is a real expectation: it matches when the keyword is not enabled, but an
            // object without a material has already been reported above.
            return Outcome::Check(got == on, "material keyword " + keyword + (on ? " on" : " off"),
                                  got ? "on" : "off");
        });
    }
    // The length test must come first: for a shorter name size() - 5 would wrap round to a huge
    // position and substr would throw. The match is by ending and by case, so _EmissionColor
    // belongs here and _color does not.
    if (property.size() >= 5 && property.substr(property.size() - 5) == "Color") {
        a.Count(4);
        double w[4];
        for (double& c : w) c = a.Real("colour channel");
        // Here the plain array w is safe to capture, since a simple copy capture copies all its
        // elements. An init-capture such as v = w would keep only a pointer.
        return ObjectCheck(path, [=](Engine&, GameObject& o) {
            const Material* m = nullptr;
            if (auto bad = renderer(o, m)) return *bad;
            Color c = m->GetColor(property);
            double got[4] = {c.r, c.g, c.b, c.a};
            bool ok = true;
            for (int i = 0; i < 4; ++i) ok = ok && std::fabs(got[i] - w[i]) <= kColorTolerance + 1e-9;
            return Outcome::Check(
                ok, "material " + property + " " + N(w[0]) + " " + N(w[1]) + " " + N(w[2]) + " " + N(w[3]),
                N(c.r) + " " + N(c.g) + " " + N(c.b) + " " + N(c.a));
        });
    }
    // Same guard as for Color, with a three-letter ending; _MainTex is read here.
    if (property.size() >= 3 && property.substr(property.size() - 3) == "Tex") {
        a.Count(1);
        std::string want = a.Text();
        return ObjectCheck(path, [=](Engine&, GameObject& o) {
            const Material* m = nullptr;
            if (auto bad = renderer(o, m)) return *bad;
            std::string got = m->GetTexture(property);
            // The name is compared as typed. Unlike the form with colour and texture together,
            // "none" has no special meaning here.
            return Outcome::Check(got == want, "material " + property + " " + Quoted(want), Quoted(got));
        });
    }
    a.Fail("\"" + property + "\" is neither keyword nor a colour (...Color) or texture (...Tex) property");
    return nullptr;
}

void RegisterLook() {
    ConsoleRegistry::AddPredicate("tappable", "tappable PATH true|false",
                                  "a player could tap the object now: shown, interactable, not fully "
                                  "transparent and not covered at its "
                                  "centre by another element",
                                  [](ConsoleArgs& a) {
                                      a.Count(2);
                                      std::string path = a.Path();
                                      bool want = a.Bool("true", "false");
                                      return ObjectCheck(path, [path, want](Engine&, GameObject& o) {
                                          ConsoleWidgets::Tappability t = ConsoleWidgets::CheckTappable(o);
                                          // Comes before the comparison, so "tappable PATH false"
                                          // is not met by an object that has no control at all.
                                          if (t.noControl) return Outcome::NoWidget(path, "Button");
                                          return Outcome::Check(
                                              t.tappable == want, "tappable " + B(want),
                                              t.tappable ? "true" : "false (" + t.reason + ")");
                                      });
                                  });
    ConsoleRegistry::AddPredicate(
        "alpha", "alpha PATH V",
        "the drawn alpha of the object's Text or Image (its colour's alpha times every canvas group above), "
        "else of its canvas groups, is V within 0.01",
        [](ConsoleArgs& a) {
            a.Count(2);
            std::string path = a.Path();
            // Limited to 0..1, so an alpha typed on a 0..255 scale is refused while parsing
            // instead of never matching.
            double want = a.Real("alpha", 0.0, 1.0);
            // DrawnAlpha returns a plain number with no "missing" state, so there is no NoWidget
            // case and the path need not be captured.
            return ObjectCheck(path, [want](Engine&, GameObject& o) {
                float got = ConsoleWidgets::DrawnAlpha(o);
                return Outcome::Check(std::fabs(got - want) <= kAlphaTolerance, "alpha " + N(want), N(got));
            });
        });
    ConsoleRegistry::AddPredicate(
        "sprite", "sprite PATH NAME", "the object's Image shows the sprite NAME", [](ConsoleArgs& a) {
            a.Count(2);
            std::string path = a.Path();
            std::string want = a.Text();
            return ObjectCheck(path, [path, want](Engine&, GameObject& o) {
                auto* image = o.GetComponent<Image>();
                if (!image) return Outcome::NoWidget(path, "Image");
                return Outcome::Check(image->sprite == want, "sprite " + Quoted(want), Quoted(image->sprite));
            });
        });
    ConsoleRegistry::AddPredicate("scale", "scale PATH X Y Z",
                                  "the object's local scale is X Y Z, each within 0.001", [](ConsoleArgs& a) {
                                      a.Count(4);
                                      std::string path = a.Path();
                                      Vec3 want;
                                      want.x = static_cast<float>(a.Real("scale"));
                                      want.y = static_cast<float>(a.Real("scale"));
                                      want.z = static_cast<float>(a.Real("scale"));
                                      return ObjectCheck(path, [want](Engine&, GameObject& o) {
                                          // The local scale leaves the parents out: an object at 1
                                          // 1 1 under a parent scaled by 2 still reads 1 1 1.
                                          Vec3 s = o.transform.localScale;
                                          return Outcome::Check(
                                              Near(s, want, kScaleTolerance),
                                              "scale " + N(want.x) + " " + N(want.y) + " " + N(want.z),
                                              N(s.x) + " " + N(s.y) + " " + N(s.z));
                                      });
                                  });
    ConsoleRegistry::AddPredicate(
        "anchored", "anchored PATH X Y",
        "the anchored position of the object's RectTransform is X Y canvas pixels, within 0.01",
        [](ConsoleArgs& a) {
            a.Count(3);
            std::string path = a.Path();
            // Declarators in one declaration are evaluated left to right, so X is read before Y.
            // As arguments of a single call the two reads could run in either order.
            double x = a.Real("X"), y = a.Real("Y");
            return ObjectCheck(path, [path, x, y](Engine&, GameObject& o) {
                auto* rt = o.GetComponent<RectTransform>();
                if (!rt) return Outcome::NoWidget(path, "RectTransform");
                Vec2 p = rt->anchoredPosition;
                bool ok =
                    std::fabs(p.x - x) <= kAnchoredTolerance && std::fabs(p.y - y) <= kAnchoredTolerance;
                return Outcome::Check(ok, "anchored " + N(x) + " " + N(y), N(p.x) + " " + N(p.y));
            });
        });
    ConsoleRegistry::AddPredicate(
        "rotation", "rotation PATH YAW",
        "the object's world rotation about the vertical axis is YAW degrees, within 0.5", [](ConsoleArgs& a) {
            a.Count(2);
            std::string path = a.Path();
            double want = a.Real("yaw");
            return ObjectCheck(path, [want](Engine&, GameObject& o) {
                // The yaw may arrive in any turn, which AngleBetween evens out: wanting -90
                // matches 270. The message still prints the wanted angle as it was typed.
                double got = o.transform.rotation().YawDegrees();
                return Outcome::Check(AngleBetween(got, want) <= kRotationTolerance, "rotation " + N(want),
                                      N(static_cast<float>(got)));
            });
        });
    ConsoleRegistry::AddPredicate("tag", "tag PATH TAG", "the object's tag is TAG", [](ConsoleArgs& a) {
        a.Count(2);
        std::string path = a.Path();
        std::string want = a.Text();
        return ObjectCheck(path, [want](Engine&, GameObject& o) {
            return Outcome::Check(o.tag == want, "tag " + Quoted(want), Quoted(o.tag));
        });
    });
    // All four usage entries lead to one handler. A new form needs an entry here for the help text
    // and a branch in MaterialCheck to parse it.
    ConsoleRegistry::AddPredicate(
        "material",
        {{"material PATH R G B A TEXTURE",
          "the object's material has base colour R G B A (each within 0.01) and base texture TEXTURE "
          "(\"none\" "
          "for no texture)"},
         {"material PATH COLORPROPERTY R G B A",
          "a colour of the object's material (_Color, _SpecColor, _EmissionColor) is R G B A, each within "
          "0.01"},
         {"material PATH TEXPROPERTY NAME", "a texture of the object's material (_MainTex) is NAME"},
         {"material PATH keyword KEYWORD on|off",
          "a keyword of the object's material (_EMISSION) is on or off"}},
        MaterialCheck);
}

void RegisterMedia() {
    ConsoleRegistry::AddPredicate("audio", "audio PATH playing|stopped",
                                  "the object's audio source is playing, or not playing", [](ConsoleArgs& a) {
                                      a.Count(2);
                                      std::string path = a.Path();
                                      bool playing = a.Bool("playing", "stopped");
                                      return ObjectCheck(path, [path, playing](Engine&, GameObject& o) {
                                          auto* source = o.GetComponent<AudioSource>();
                                          // An object without an audio source does not count as
                                          // stopped; it is reported as lacking the component.
                                          if (!source) return Outcome::NoWidget(path, "AudioSource");
                                          auto word = [](bool p) { return p ? "playing" : "stopped"; };
                                          return Outcome::Check(source->isPlaying() == playing,
                                                                std::string("audio ") + word(playing),
                                                                word(source->isPlaying()));
                                      });
                                  });
    ConsoleRegistry::AddPredicate(
        "trigger", "trigger PATH NAME",
        "the object's animator was given the trigger NAME since the last log clear (or since it was created)",
        [](ConsoleArgs& a) {
            a.Count(2);
            std::string path = a.Path();
            std::string want = a.Text();
            return ObjectCheck(path, [path, want](Engine&, GameObject& o) {
                auto* animator = o.GetComponent<Animator>();
                if (!animator) return Outcome::NoWidget(path, "Animator");
                // Only a hint for the message. The match rests on WasTriggered, so the name shown
                // can differ from the wanted one even when the check passes, as when another
                // trigger came later.
                std::string last = animator->lastTrigger().empty()
                                       ? "no trigger"
                                       : "last " + Quoted(animator->lastTrigger());
                return Outcome::Check(animator->WasTriggered(want), "trigger " + Quoted(want), last);
            });
        });
}

}  // namespace

// The two groups are private to this file, so this function is the way to register them;
// RegisterEngineConsolePredicates calls it as part of the full set.
void RegisterWidgetConsolePredicates() {
    RegisterLook();
    RegisterMedia();
}

}  // namespace lw
