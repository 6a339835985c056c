// The engine's own predicates for "expect" and "until": scene, saved data, log and events, application
// state, and the widgets and transforms of objects.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <regex>

#include "engine/console/ConsoleHooks.h"
#include "engine/console/ConsoleRegistry.h"
#include "engine/console/ConsoleTokenizer.h"
#include "engine/console/ConsoleWidgets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace lw {

namespace {

// Colours within this of the expected channel values match.
constexpr double kColorTolerance = 0.01;
// Slider, scroll bar and fill values within this match.
constexpr double kValueTolerance = 0.001;
constexpr double kTimeScaleTolerance = 1e-4;

using Outcome = PredicateOutcome;

std::string Quoted(const std::string& s) {
    return QuoteConsoleText(s);
}
std::string N(double v) {
    return FormatConsoleNumber(v);
}
std::string B(bool v) {
    return v ? "true" : "false";
}

// Prefers the engine's own store and falls back to the shared one when the engine has none. The
// pref checks call this when they run, not when they are parsed, so they read whichever store
// applies at that moment.
PrefsStore& Store(Engine& engine) {
    return engine.prefs() ? *engine.prefs() : Prefs::Store();
}

// Builds the "found" half of a pref result. It switches on the stored type, not the wanted one, so
// a check for int 5 against a key holding the string 5 shows that the type differs, not just the
// value. Each getter is reached only under its own type.
std::string DescribePref(PrefsStore& store, const std::string& key) {
    switch (store.TypeOf(key)) {
        case PrefsType::Int:
            return "int " + std::to_string(store.GetInt(key));
        case PrefsType::Float:
            return "float " + N(store.GetFloat(key));
        case PrefsType::String:
            return "string " + Quoted(store.GetString(key));
        case PrefsType::None:
            // Leaves the switch for the "no key" text below, which keeps a missing key apart from
            // one that holds 0 or an empty string.
            break;
    }
    return "no key " + Quoted(key);
}

// Compares whole lines, so a line that merely contains the text adds nothing. Repeated lines count
// each time, and an empty list gives 0.
size_t Count(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), text));
}

// Reads the kind first, because it decides how many arguments must follow. Each a.Count here
// covers what is left after the kind, hence 2 for KEY VALUE and 1 for KEY. The returned lambdas
// hold copies of the key and wanted value, since they run after this function's locals are gone.
ConsoleCheck PrefCheck(ConsoleArgs& a) {
    std::string sub = a.Text();
    if (sub == "int" || sub == "float" || sub == "string") {
        a.Count(2);
        std::string key = a.Text();
        if (sub == "int") {
            // The bounds are those of int32_t, so a number that passes them survives the narrowing
            // to int.
            int want = static_cast<int>(
                a.Int("value", std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
            return [key, want](Engine& e) {
                PrefsStore& s = Store(e);
                // The type is tested first, so GetInt runs only on a key that holds an int; a
                // float key holding 5 does not match int 5.
                return Outcome::Check(s.TypeOf(key) == PrefsType::Int && s.GetInt(key) == want,
                                      "pref int " + Quoted(key) + " " + N(want), DescribePref(s, key));
            };
        }
        if (sub == "float") {
            double want = a.Real("value");
            return [key, want](Engine& e) {
                PrefsStore& s = Store(e);
                // Read before the type is known; the number counts only together with the type
                // test in the result below.
                double v = s.GetFloat(key);
                // The margin grows with the wanted value but never drops below 1e-6: wanting 0.1
                // allows 1e-6, wanting 2000 allows 0.002. A fixed margin would be too strict for
                // large numbers, where neighbouring floats lie further apart. The float nearest to
                // 0.1 is about 1.5e-9 off and still matches.
                bool eq = std::fabs(v - want) <= 1e-6 * std::max(1.0, std::fabs(want));
                return Outcome::Check(s.TypeOf(key) == PrefsType::Float && eq,
                                      "pref float " + Quoted(key) + " " + N(want), DescribePref(s, key));
            };
        }
        std::string want = a.Text();
        return [key, want](Engine& e) {
            PrefsStore& s = Store(e);
            return Outcome::Check(s.TypeOf(key) == PrefsType::String && s.GetString(key) == want,
                                  "pref string " + Quoted(key) + " " + Quoted(want), DescribePref(s, key));
        };
    }
    if (sub == "absent" || sub == "present") {
        a.Count(1);
        std::string key = a.Text();
        bool present = sub == "present";
        // One lambda serves both words by comparing HasKey with the wanted flag. The type plays no
        // part in the match, though the description still shows what the key holds.
        return [key, present](Engine& e) {
            PrefsStore& s = Store(e);
            return Outcome::Check(s.HasKey(key) == present,
                                  std::string(present ? "pref present " : "pref absent ") + Quoted(key),
                                  DescribePref(s, key));
        };
    }
    // Reached when no branch above took the kind. An empty kind gets its own message, as quoting
    // it back would show nothing useful. The null check goes back together with the recorded
    // error.
    a.Fail(sub.empty() ? "pref needs a kind" : "unknown pref check \"" + sub + "\"");
    return nullptr;
}

// Each builder here works in two stages: it parses the arguments once, then returns a check that
// reads the live state when called. Parsed values are captured by copy because the check outlives
// the argument reader. A new predicate should read state inside the inner lambda, or it would
// compare against the moment of parsing.
void RegisterStatePredicates() {
    ConsoleRegistry::AddPredicate("scene", "scene N", "scene N is the current scene", [](ConsoleArgs& a) {
        a.Count(1);
        int n = static_cast<int>(a.Int("scene", 0, 1000000));
        // Naming ConsoleCheck fixes the return type of the outer lambda; without it the builder
        // would return the inner lambda's own unnamed type.
        return ConsoleCheck([n](Engine& e) {
            return Outcome::Check(e.sceneIndex() == n, "scene " + N(n), std::to_string(e.sceneIndex()));
        });
    });
    ConsoleRegistry::AddPredicate("pref",
                                  {{"pref int|float|string KEY VALUE",
                                    "the key is present with a value of that type equal to the given one"},
                                   {"pref absent|present KEY", "the key is missing / present (any type)"}},
                                  PrefCheck);
    ConsoleRegistry::AddPredicate("log", "log \"LINE\"",
                                  "a log line equal to LINE was written since the last log clear",
                                  [](ConsoleArgs& a) {
                                      a.Count(1);
                                      std::string line = a.Text();
                                      // The engine argument stays unnamed because the captured log
                                      // is reached through Log itself, not through an engine
                                      // instance.
                                      return ConsoleCheck([line](Engine&) {
                                          return Outcome::Check(Log::Contains(line), "log " + Quoted(line),
                                                                "no such line since the last log clear");
                                      });
                                  });
    ConsoleRegistry::AddPredicate(
        "event", "event \"TEXT\"", "an analytics event with that text was sent since the last log clear",
        [](ConsoleArgs& a) {
            a.Count(1);
            std::string text = a.Text();
            return ConsoleCheck([text](Engine&) {
                return Outcome::Check(ConsoleEvents::Contains(text), "event " + Quoted(text),
                                      "no such event since the last log clear");
            });
        });
    ConsoleRegistry::AddPredicate(
        "no",
        {{"no log \"LINE\"", "no log line equal to LINE was written since the last log clear"},
         {"no event \"TEXT\"", "no analytics event with that text was sent since the last log clear"}},
        [](ConsoleArgs& a) {
            a.Count(2);
            // Bool gives true for its first word and false for its second, so log is true for
            // "log" and false for "event". Swapping the words would swap the two sources below.
            bool log = a.Bool("log", "event");
            std::string text = a.Text();
            return ConsoleCheck([log, text](Engine&) {
                // Counts the matches where a yes or no would do, so that a failure can say how
                // many lines were found.
                size_t n = log ? Count(Log::Captured(), text) : Count(ConsoleEvents::All(), text);
                return Outcome::Check(n == 0, std::string(log ? "no log " : "no event ") + Quoted(text),
                                      std::to_string(n) + " since the last log clear");
            });
        });
    ConsoleRegistry::AddPredicate(
        "count",
        {{"count log \"LINE\" N", "exactly N log lines equal to LINE were written since the last log clear"},
         {"count event \"TEXT\" N",
          "exactly N analytics events with that text were sent since the last log clear"}},
        [](ConsoleArgs& a) {
            a.Count(3);
            bool log = a.Bool("log", "event");
            std::string text = a.Text();
            // The lower bound of 0 matters for the cast: a negative number would turn into a huge
            // size_t.
            size_t want = static_cast<size_t>(a.Int("count", 0, 1000000000));
            return ConsoleCheck([log, text, want](Engine&) {
                size_t n = log ? Count(Log::Captured(), text) : Count(ConsoleEvents::All(), text);
                // An exact count, not a minimum: with 2 wanted, three equal lines fail. A wanted
                // count of 0 passes in the same cases as the matching "no" predicate.
                return Outcome::Check(n == want,
                                      std::string(log ? "count log " : "count event ") + Quoted(text) + " " +
                                          std::to_string(want),
                                      std::to_string(n));
            });
        });
    ConsoleRegistry::AddPredicate("timescale", "timescale X", "the time scale is X", [](ConsoleArgs& a) {
        a.Count(1);
        double want = a.Real("time scale");
        return ConsoleCheck([want](Engine& e) {
            double ts = e.time.timeScale;
            return Outcome::Check(std::fabs(ts - want) <= kTimeScaleTolerance, "timescale " + N(want), N(ts));
        });
    });
    ConsoleRegistry::AddPredicate(
        "quality", "quality N", "the rendering quality level is N", [](ConsoleArgs& a) {
            a.Count(1);
            int want = static_cast<int>(a.Int("quality level", 0, 1000));
            return ConsoleCheck([want](Engine& e) {
                return Outcome::Check(e.app.qualityLevel == want, "quality " + N(want),
                                      std::to_string(e.app.qualityLevel));
            });
        });
    ConsoleRegistry::AddPredicate(
        "resolution", "resolution W H", "the rendering resolution is W x H", [](ConsoleArgs& a) {
            a.Count(2);
            int w = static_cast<int>(a.Int("width", 1, 100000));
            int h = static_cast<int>(a.Int("height", 1, 100000));
            // Width and height are compared exactly and in order, so 1080 1920 does not match a
            // 1920 by 1080 screen.
            return ConsoleCheck([w, h](Engine& e) {
                int gw = e.app.screenWidth, gh = e.app.screenHeight;
                return Outcome::Check(gw == w && gh == h, "resolution " + N(w) + " " + N(h),
                                      std::to_string(gw) + " " + std::to_string(gh));
            });
        });
}

// These builders hand their lambda to ObjectCheck, which supplies the object for PATH, so the
// lambdas deal only with the object itself. Where a component may be lacking they return NoWidget
// before comparing, which keeps "nothing to read" apart from "reads something else".
void RegisterObjectPredicates() {
    ConsoleRegistry::AddPredicate(
        "text",
        {{"text PATH \"V\"", "the object's Text reads exactly V"},
         {"text PATH ~ REGEX",
          "the object's Text matches the regular expression somewhere (anchor it with ^ $)"}},
        [](ConsoleArgs& a) {
            // Three or more arguments with "~" second select the pattern form. With just two,
            // "text PATH ~" falls through and compares the text with a literal "~". The test is
            // not for exactly three, so that a surplus argument still lands here and meets the
            // a.Count below.
            if (a.left() >= 3 && a.Peek(1) == "~") {
                std::string path = a.Path();
                // Steps over the "~" already seen by Peek; without this the pattern would be read
                // as "~".
                a.Text();
                a.Count(1);
                std::string pattern = a.Text();
                // Compiled once while parsing, so a bad pattern is reported before any check runs
                // and later runs reuse the result. The shared pointer lets copies of the check use
                // one compiled expression.
                std::shared_ptr<std::regex> re;
                try {
                    re = std::make_shared<std::regex>(pattern, std::regex::ECMAScript);
                } catch (const std::regex_error&) {
                    a.Fail("\"" + pattern + "\" is not a regular expression");
                    // Written as ConsoleCheck() and not nullptr because this lambda declares no
                    // return type, and its return statements must then all deduce the same one.
                    return ConsoleCheck();
                }
                // The pattern text travels with the compiled expression because std::regex cannot
                // give its source back for the message.
                return ObjectCheck(path, [path, pattern, re](Engine&, GameObject& o) {
                    auto t = ConsoleWidgets::Text(o);
                    if (!t) return Outcome::NoWidget(path, "Text");
                    // regex_search accepts a match anywhere in the text: the pattern 1 matches
                    // "Level 12", while ^1$ does not.
                    return Outcome::Check(std::regex_search(*t, *re), "text ~ " + Quoted(pattern),
                                          Quoted(*t));
                });
            }
            a.Count(2);
            std::string path = a.Path();
            std::string want = a.Text();
            return ObjectCheck(path, [path, want](Engine&, GameObject& o) {
                auto t = ConsoleWidgets::Text(o);
                if (!t) return Outcome::NoWidget(path, "Text");
                return Outcome::Check(*t == want, "text " + Quoted(want), Quoted(*t));
            });
        });
    ConsoleRegistry::AddPredicate("active", "active PATH true|false",
                                  "the object is (or is not) active in the hierarchy", [](ConsoleArgs& a) {
                                      a.Count(2);
                                      std::string path = a.Path();
                                      bool want = a.Bool("true", "false");
                                      return ObjectCheck(path, [want](Engine&, GameObject& o) {
                                          return Outcome::Check(o.activeInHierarchy() == want,
                                                                "active " + B(want),
                                                                B(o.activeInHierarchy()));
                                      });
                                  });
    ConsoleRegistry::AddPredicate("interactable", "interactable PATH true|false",
                                  "the object's button, slider or scroll bar is interactable (its own flag "
                                  "and every canvas group above)",
                                  [](ConsoleArgs& a) {
                                      a.Count(2);
                                      std::string path = a.Path();
                                      bool want = a.Bool("true", "false");
                                      // The result has two layers: a false i means there is no
                                      // control to ask, while *i is the control's answer. Testing
                                      // i alone would take a disabled button for an enabled one.
                                      // For the same reason "false" is not met by an object
                                      // without a control.
                                      return ObjectCheck(path, [path, want](Engine&, GameObject& o) {
                                          auto i = ConsoleWidgets::Interactable(o);
                                          if (!i) return Outcome::NoWidget(path, "Button");
                                          return Outcome::Check(*i == want, "interactable " + B(want), B(*i));
                                      });
                                  });
    ConsoleRegistry::AddPredicate(
        "color", "color PATH R G B A",
        "the object's Text colour (else its Image colour) is R G B A, each within 0.01", [](ConsoleArgs& a) {
            a.Count(5);
            std::string path = a.Path();
            double want[4];
            for (double& w : want) w = a.Real("colour channel");
            // The channels move into a std::array because an init-capture of the plain array would
            // store just a pointer to a local that is gone when the check runs.
            return ObjectCheck(path, [path, w = std::array{want[0], want[1], want[2], want[3]}](
                                         Engine&, GameObject& o) {
                auto c = ConsoleWidgets::ColorOf(o);
                if (!c) return Outcome::NoWidget(path, "Text or Image");
                double got[4] = {c->r, c->g, c->b, c->a};
                bool ok = true;
                // All four channels must match, alpha included. The extra 1e-9 absorbs rounding at
                // the edge: in doubles 0.51 - 0.5 comes out slightly above 0.01 and would fail
                // without it. A NaN channel fails, as comparisons with NaN are false.
                for (int i = 0; i < 4; ++i) ok = ok && std::fabs(got[i] - w[i]) <= kColorTolerance + 1e-9;
                return Outcome::Check(ok, "color " + N(w[0]) + " " + N(w[1]) + " " + N(w[2]) + " " + N(w[3]),
                                      N(c->r) + " " + N(c->g) + " " + N(c->b) + " " + N(c->a));
            });
        });
    ConsoleRegistry::AddPredicate(
        "value", "value PATH X", "the object's Slider (else Scrollbar) value is X, within 0.001",
        [](ConsoleArgs& a) {
            a.Count(2);
            std::string path = a.Path();
            double want = a.Real("value");
            return ObjectCheck(path, [path, want](Engine&, GameObject& o) {
                auto v = ConsoleWidgets::Value(o);
                if (!v) return Outcome::NoWidget(path, "Slider or Scrollbar");
                // With 0.5 wanted, 0.5004 matches and 0.502 does not.
                return Outcome::Check(std::fabs(*v - want) <= kValueTolerance, "value " + N(want), N(*v));
            });
        });
    ConsoleRegistry::AddPredicate(
        "fill", "fill PATH X", "the object's Image fill amount is X, within 0.001", [](ConsoleArgs& a) {
            a.Count(2);
            std::string path = a.Path();
            double want = a.Real("fill");
            return ObjectCheck(path, [path, want](Engine&, GameObject& o) {
                auto v = ConsoleWidgets::Fill(o);
                if (!v) return Outcome::NoWidget(path, "Image");
                return Outcome::Check(std::fabs(*v - want) <= kValueTolerance, "fill " + N(want), N(*v));
            });
        });
    ConsoleRegistry::AddPredicate(
        "position", "position PATH X Y Z TOL", "the object's world position is within TOL metres of X Y Z",
        [](ConsoleArgs& a) {
            a.Count(5);
            std::string path = a.Path();
            // The wanted point is narrowed to float like the position it is compared with. Kept as
            // a double, 0.1 would differ from the float 0.1, and a tolerance of 0 could not match
            // it.
            Vec3 want;
            want.x = static_cast<float>(a.Real("coordinate"));
            want.y = static_cast<float>(a.Real("coordinate"));
            want.z = static_cast<float>(a.Real("coordinate"));
            // The lower bound of 0 keeps out negative tolerances, which no distance could satisfy.
            double tol = a.Real("tolerance", 0.0);
            return ObjectCheck(path, [want, tol](Engine&, GameObject& o) {
                Vec3 at = o.transform.position();
                // Straight-line distance, not a limit per axis: an object off by 3 on X and 4 on Y
                // is 5 away, so it passes with a tolerance of 5 and fails with 4.
                double d = Distance(at, want);
                return Outcome::Check(
                    d <= tol,
                    "position " + N(want.x) + " " + N(want.y) + " " + N(want.z) + " within " + N(tol),
                    N(at.x) + " " + N(at.y) + " " + N(at.z) + " (" + N(static_cast<float>(d)) + " away)");
            });
        });
}

}  // namespace

// The single entry point for the engine's set. The first two groups are private to this file, so
// this is how other code gets them registered; the widget group comes from WidgetPredicates.cpp.
void RegisterEngineConsolePredicates() {
    RegisterStatePredicates();
    RegisterObjectPredicates();
    RegisterWidgetConsolePredicates();
    RegisterFieldConsolePredicate();
}

}  // namespace lw
