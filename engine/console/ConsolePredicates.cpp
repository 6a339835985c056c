/*
 * Checks a parsed console predicate against the engine's current state and words the answer.
 * EvaluatePredicate switches on the kind twice: first for kinds that need no object, such as
 * scene, log and prefs, then, after one lookup of the path, for kinds that read an object. A case
 * reads the live value, compares it with the predicate's numbers, text or flag, and returns
 * through Result, or through Bad when there is nothing to compare. No result is kept between
 * calls, so a repeated check sees new state.
 */
#include "engine/console/ConsolePredicates.h"

#include <algorithm>
#include <cmath>

#include "engine/console/ConsoleHooks.h"
#include "engine/console/ConsoleTokenizer.h"
#include "engine/console/ConsoleWidgets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace lw {

namespace {

using Kind = ConsolePredicate::Kind;
using Status = PredicateOutcome::Status;

// Colours within this of the expected channel values match.
constexpr double kColorTolerance = 0.01;
// Slider, scroll bar and fill values within this match.
constexpr double kValueTolerance = 0.001;
// An absolute tolerance: an expected 1 accepts 1.00005 but not 1.001.
constexpr double kTimeScaleTolerance = 1e-4;

// Adds quotes only where the tokenizer would need them: Canvas/menu stays bare, while a path with
// a blank is quoted.
std::string Q(const std::string& s) {
    return QuoteConsoleArgument(s);
}
// Quotes unconditionally, so empty text or a trailing blank stays visible in a message.
std::string Quoted(const std::string& s) {
    return QuoteConsoleText(s);
}
std::string N(double v) {
    return FormatConsoleNumber(v);
}
std::string B(bool v) {
    return v ? "true" : "false";
}

// Both strings are filled in whether or not the check holds; only the status differs.
PredicateOutcome Result(bool holds, std::string expected, std::string found) {
    return {holds ? Status::Holds : Status::Fails, std::move(expected), std::move(found)};
}
// The reason travels in `found` and `expected` stays empty, which is why Message() returns `found`
// alone for this status.
PredicateOutcome Bad(std::string why) {
    return {Status::BadTarget, {}, std::move(why)};
}

PredicateOutcome NoObject(const std::string& path) {
    return Bad("no object at " + Q(path));
}
PredicateOutcome NoWidget(const std::string& path, const char* what) {
    return Bad(Q(path) + " has no " + std::string(what));
}

// The engine's own store wins when it has one; otherwise the checks read Prefs::Store(). The
// caller gets a reference and owns nothing.
PrefsStore& Store(Engine& engine) {
    return engine.prefs() ? *engine.prefs() : Prefs::Store();
}

// Reads the value with the getter of its stored type, so a mismatch shows in the message: a pref
// int check on a key holding the string 3 reports string "3" as found.
std::string DescribePref(PrefsStore& store, const std::string& key) {
    switch (store.TypeOf(key)) {
        case PrefsType::Int:
            return "int " + std::to_string(store.GetInt(key));
        case PrefsType::Float:
            return "float " + N(store.GetFloat(key));
        case PrefsType::String:
            return "string " + Quoted(store.GetString(key));
        case PrefsType::None:
            break;
    }
    return "no key " + Quoted(key);
}

// The ordering operators are exact, while Equal has a tolerance that is absolute up to |b| = 1 and
// grows with |b| beyond it: b = 0.5 allows 0.0001, b = 50 allows 0.005. A NaN in `a` satisfies no
// operator.
bool Compare(double a, CompareOp op, double b) {
    switch (op) {
        case CompareOp::Less:
            return a < b;
        case CompareOp::LessEqual:
            return a <= b;
        case CompareOp::Greater:
            return a > b;
        case CompareOp::GreaterEqual:
            return a >= b;
        case CompareOp::Equal:
            return std::fabs(a - b) <= 1e-4 * std::max(1.0, std::fabs(b));
    }
    return false;
}

}  // namespace

std::string PredicateOutcome::Message() const {
    if (status == Status::BadTarget) return found;
    return "expected " + expected + ", found " + found;
}

// Which of p's members count depends on the kind. `n` is indexed without a length check, so
// numbers must hold four entries for Color (r, g, b, a) and Position (x, y, z, radius).
PredicateOutcome EvaluatePredicate(Engine& engine, const ConsolePredicate& p) {
    const double* n = p.numbers;
    switch (p.kind) {
        case Kind::Scene:
            // The cast drops any fraction before comparing, while the message prints the number as
            // given.
            return Result(engine.sceneIndex() == static_cast<int>(n[0]), "scene " + N(n[0]),
                          std::to_string(engine.sceneIndex()));
        case Kind::Log:
            return Result(Log::Contains(p.text), "log " + Quoted(p.text),
                          "no such line since the last log clear");
        case Kind::Event:
            return Result(ConsoleEvents::Contains(p.text), "event " + Quoted(p.text),
                          "no such event since the last log clear");
        case Kind::TimeScale: {
            double ts = engine.time.timeScale;
            return Result(std::fabs(ts - n[0]) <= kTimeScaleTolerance, "timescale " + N(n[0]), N(ts));
        }
        case Kind::Quality:
            return Result(engine.app.qualityLevel == static_cast<int>(n[0]), "quality " + N(n[0]),
                          std::to_string(engine.app.qualityLevel));
        case Kind::Resolution: {
            int w = engine.app.screenWidth, h = engine.app.screenHeight;
            return Result(w == static_cast<int>(n[0]) && h == static_cast<int>(n[1]),
                          "resolution " + N(n[0]) + " " + N(n[1]),
                          std::to_string(w) + " " + std::to_string(h));
        }
        case Kind::PrefInt:
        case Kind::PrefFloat:
        case Kind::PrefString:
        case Kind::PrefAbsent:
        case Kind::PrefPresent: {
            PrefsStore& store = Store(engine);
            PrefsType type = store.TypeOf(p.path);
            // Built before the inner switch so that the five pref kinds share one description of
            // what is stored.
            std::string found = DescribePref(store, p.path);
            std::string key = Quoted(p.path);
            switch (p.kind) {
                case Kind::PrefInt:
                    // The type is tested first, so a key of another type fails here without GetInt
                    // being called.
                    return Result(type == PrefsType::Int && store.GetInt(p.path) == static_cast<int>(n[0]),
                                  "pref int " + key + " " + N(n[0]), found);
                case Kind::PrefFloat: {
                    double v = store.GetFloat(p.path);
                    // Relative above 1 and absolute below it: an expected 100 allows a difference
                    // of 0.0001, an expected 0.5 allows 0.000001. The value counts only if the
                    // stored type is Float too.
                    bool eq = std::fabs(v - n[0]) <= 1e-6 * std::max(1.0, std::fabs(n[0]));
                    return Result(type == PrefsType::Float && eq, "pref float " + key + " " + N(n[0]), found);
                }
                case Kind::PrefString:
                    return Result(type == PrefsType::String && store.GetString(p.path) == p.text,
                                  "pref string " + key + " " + Quoted(p.text), found);
                case Kind::PrefAbsent:
                    return Result(!store.HasKey(p.path), "pref absent " + key, found);
                default:
                    // Only PrefPresent gets here, because the outer case labels admit just these
                    // five kinds.
                    return Result(store.HasKey(p.path), "pref present " + key, found);
            }
        }
        // Object kinds, and kinds this function doesn't know, go on to the lookup below.
        default:
            break;
    }

    // Predicates on an object.
    GameObject* o = engine.Find(p.path);
    // A missing object is BadTarget, not Fails, so expecting "active false" of a path that names
    // nothing does not hold.
    if (!o) return NoObject(p.path);
    switch (p.kind) {
        case Kind::Text: {
            auto t = ConsoleWidgets::Text(*o);
            if (!t) return NoWidget(p.path, "Text");
            return Result(*t == p.text, "text " + Quoted(p.text), Quoted(*t));
        }
        case Kind::Active:
            return Result(o->activeInHierarchy() == p.flag, "active " + B(p.flag), B(o->activeInHierarchy()));
        case Kind::Interactable: {
            // `!i` asks whether there is a state to read, `*i` what that state is. A button that
            // is switched off therefore reaches the comparison instead of being reported as
            // missing.
            auto i = ConsoleWidgets::Interactable(*o);
            if (!i) return NoWidget(p.path, "Button");
            return Result(*i == p.flag, "interactable " + B(p.flag), B(*i));
        }
        case Kind::Color: {
            auto c = ConsoleWidgets::ColorOf(*o);
            if (!c) return NoWidget(p.path, "Text or Image");
            double got[4] = {c->r, c->g, c->b, c->a};
            bool ok = true;
            // The four channels must all match, alpha included. The extra 1e-9 absorbs rounding at
            // the edge of the tolerance: 0.51 - 0.5 comes out in doubles as slightly more than
            // 0.01.
            for (int i = 0; i < 4; ++i) ok = ok && std::fabs(got[i] - n[i]) <= kColorTolerance + 1e-9;
            return Result(ok, "color " + N(n[0]) + " " + N(n[1]) + " " + N(n[2]) + " " + N(n[3]),
                          N(c->r) + " " + N(c->g) + " " + N(c->b) + " " + N(c->a));
        }
        case Kind::Value: {
            auto v = ConsoleWidgets::Value(*o);
            if (!v) return NoWidget(p.path, "Slider or Scrollbar");
            return Result(std::fabs(*v - n[0]) <= kValueTolerance, "value " + N(n[0]), N(*v));
        }
        case Kind::Fill: {
            auto v = ConsoleWidgets::Fill(*o);
            if (!v) return NoWidget(p.path, "Image");
            return Result(std::fabs(*v - n[0]) <= kValueTolerance, "fill " + N(n[0]), N(*v));
        }
        case Kind::Position: {
            Vec3 at = o->transform.position();
            Vec3 want{static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2])};
            // n[3] is the allowed radius and the edge counts: with a target of 0 0 0 within 5, an
            // object at 3 0 4 is exactly 5 away and holds.
            double d = Distance(at, want);
            return Result(
                d <= n[3], "position " + N(n[0]) + " " + N(n[1]) + " " + N(n[2]) + " within " + N(n[3]),
                N(at.x) + " " + N(at.y) + " " + N(at.z) + " (" + N(static_cast<float>(d)) + " away)");
        }
        case Kind::Speed: {
            // The speed comes through a probe found by name, so this code needs no vehicle types.
            // No registered probe and a probe that returns nothing for this object are both
            // BadTarget, with different reasons.
            const ConsoleProbes::Probe* probe = ConsoleProbes::Find("speed");
            if (!probe) return Bad("speed: no vehicle controller has registered its speed in this build");
            auto v = (*probe)(*o);
            if (!v) return NoWidget(p.path, "vehicle controller");
            // The live speed is the left operand, so with Less and 10 a speed of 9 holds.
            return Result(Compare(*v, p.op, n[0]),
                          "speed " + std::string(CompareOpName(p.op)) + " " + N(n[0]), N(*v));
        }
        default:
            break;
    }
    // Reached when neither switch handles the kind, and only after an object was found at the
    // path.
    return Bad("unknown predicate");
}

}  // namespace lw
