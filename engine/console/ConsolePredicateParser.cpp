/*
 * Reads the predicate of "expect" and "until" into a ConsolePredicate and writes one back as
 * script text. ParsePredicate() is called by ParseConsoleCommand() with the index of the
 * predicate's name, and tells it through end where the predicate stops. DescribePredicate() goes
 * the other way. Both rely on the same use of the numbers slots for each kind, so a change to a
 * slot or to the word order has to be made in both.
 */
#include "engine/console/ConsoleArgReader.h"
#include "engine/console/ConsoleTokenizer.h"

namespace lw {

namespace console_detail {

namespace {

using PKind = ConsolePredicate::Kind;

struct PredicateSpec {
    std::string_view name;
    std::string_view usage;
};
// A new predicate needs a row here, a branch in ParsePredicate() and a case in
// DescribePredicate(). With the row alone, p.kind would keep the value it came in with, which is
// Scene by default.
constexpr PredicateSpec kPredicates[] = {
    {"scene", "scene N"},
    {"text", "text PATH \"V\""},
    {"active", "active PATH true|false"},
    {"interactable", "interactable PATH true|false"},
    {"pref", "pref int|float|string KEY VALUE, pref absent|present KEY"},
    {"log", "log \"LINE\""},
    {"event", "event \"TEXT\""},
    {"timescale", "timescale X"},
    {"color", "color PATH R G B A"},
    {"value", "value PATH X"},
    {"fill", "fill PATH X"},
    {"quality", "quality N"},
    {"resolution", "resolution W H"},
    {"position", "position PATH X Y Z TOL"},
    {"speed", "speed PATH OP X"},
};
}  // namespace

// `extra` is how many words may follow the predicate. p is not cleared here, so the caller passes
// a fresh one, and end is written only on success. args must hold at least the command name,
// because args[0] is used in the messages.
bool ParsePredicate(const Args& args, size_t first, size_t extra, ConsolePredicate& p, size_t& end,
                    std::string& error) {
    if (first >= args.size()) {
        error = args[0] + " needs a predicate (" + args[0] + " PREDICATE)";
        return false;
    }
    const std::string& name = args[first];
    const PredicateSpec* spec = nullptr;
    for (const auto& s : kPredicates)
        if (s.name == name) spec = &s;
    if (!spec) {
        error = "unknown predicate \"" + name + "\"";
        return false;
    }
    // The command goes in front of the usage, so a mistake after "expect" shows "expect scene N"
    // and one after "until" shows "until scene N".
    Reader r(args, first + 1, std::string(args[0]) + " " + std::string(spec->usage), error);
    if (name == "scene") {
        p.kind = PKind::Scene;
        // With extra = 1, "until scene 3 5" may have its second number; with extra = 0, "expect
        // scene 3 5" is one word too long.
        r.Count(1, extra);
        // Whole numbers share the double slots. The bounds keep them far below 2^53, so the
        // conversion is exact.
        p.numbers[0] = static_cast<double>(r.Int("scene", 0, 1000000));
    } else if (name == "text") {
        p.kind = PKind::Text;
        r.Count(2, extra);
        p.path = r.Path();
        p.text = r.Text();
    } else if (name == "active" || name == "interactable") {
        p.kind = name == "active" ? PKind::Active : PKind::Interactable;
        r.Count(2, extra);
        p.path = r.Path();
        p.flag = r.Bool("true", "false");
    } else if (name == "pref") {
        std::string sub = first + 1 < args.size() ? args[first + 1] : std::string();
        // r stays at the sub-word while sr starts behind it. In "expect pref int coins 5", first
        // is 1, the sub-word is at 2 and sr begins with "coins" at 3.
        Reader sr(args, first + 2, args[0] + " " + std::string(spec->usage), error);
        if (sub == "int" || sub == "float" || sub == "string") {
            sr.Count(2, extra);
            p.path = sr.Text();
            if (sub == "int") {
                p.kind = PKind::PrefInt;
                p.numbers[0] = static_cast<double>(sr.Int("value", std::numeric_limits<int32_t>::min(),
                                                          std::numeric_limits<int32_t>::max()));
            } else if (sub == "float") {
                p.kind = PKind::PrefFloat;
                p.numbers[0] = sr.Real("value");
            } else {
                p.kind = PKind::PrefString;
                p.text = sr.Text();
            }
        } else if (sub == "absent" || sub == "present") {
            p.kind = sub == "absent" ? PKind::PrefAbsent : PKind::PrefPresent;
            sr.Count(1, extra);
            p.path = sr.Text();
        } else {
            return r.Fail(sub.empty() ? "pref needs a kind" : "unknown pref check \"" + sub + "\"");
        }
        // The end has to come from sr: r has not moved past the key and value, so the common code
        // at the bottom would report the wrong position and miss a failure of sr.
        if (!sr.ok()) return false;
        end = sr.pos();
        return true;
    } else if (name == "log" || name == "event") {
        p.kind = name == "log" ? PKind::Log : PKind::Event;
        r.Count(1, extra);
        p.text = r.Text();
    } else if (name == "timescale") {
        p.kind = PKind::TimeScale;
        r.Count(1, extra);
        p.numbers[0] = r.Real("time scale");
    } else if (name == "color") {
        p.kind = PKind::Color;
        r.Count(5, extra);
        p.path = r.Path();
        // R, G, B and A go to slots 0 to 3, in the order DescribePredicate() prints them.
        for (int i = 0; i < 4; ++i) p.numbers[i] = r.Real("colour channel");
    } else if (name == "value" || name == "fill") {
        p.kind = name == "value" ? PKind::Value : PKind::Fill;
        r.Count(2, extra);
        p.path = r.Path();
        p.numbers[0] = r.Real(name == "value" ? "value" : "fill");
    } else if (name == "quality") {
        p.kind = PKind::Quality;
        r.Count(1, extra);
        p.numbers[0] = static_cast<double>(r.Int("quality level", 0, 1000));
    } else if (name == "resolution") {
        p.kind = PKind::Resolution;
        r.Count(2, extra);
        p.numbers[0] = static_cast<double>(r.Int("width", 1, 100000));
        p.numbers[1] = static_cast<double>(r.Int("height", 1, 100000));
    } else if (name == "position") {
        p.kind = PKind::Position;
        r.Count(5, extra);
        p.path = r.Path();
        for (int i = 0; i < 3; ++i) p.numbers[i] = r.Real("coordinate");
        // The tolerance sits behind X, Y and Z in slot 3. Its lower bound of 0 refuses a negative
        // distance, which no position could be within.
        p.numbers[3] = r.Real("tolerance", 0.0);
    } else if (name == "speed") {
        p.kind = PKind::Speed;
        r.Count(3, extra);
        p.path = r.Path();
        std::string op = r.Text();
        // Skipped after a failure, so that a missing operator is reported as a wrong count and not
        // as an unknown operator.
        if (r.ok()) {
            if (op == "<")
                p.op = CompareOp::Less;
            else if (op == "<=")
                p.op = CompareOp::LessEqual;
            else if (op == ">")
                p.op = CompareOp::Greater;
            else if (op == ">=")
                p.op = CompareOp::GreaterEqual;
            else if (op == "==")
                p.op = CompareOp::Equal;
            else
                r.Fail("\"" + op + "\" is not one of < <= > >= ==");
        }
        // Also reached when the operator was refused; the value does not matter then, because the
        // test below returns false.
        p.numbers[0] = r.Real("speed");
    }
    if (!r.ok()) return false;
    end = r.pos();
    return true;
}

}  // namespace console_detail

using PKind = ConsolePredicate::Kind;

// Builds the text from the kind and the fields that kind uses. A Resolution with numbers 1280 and
// 720 gives "resolution 1280 720". Paths, keys and texts go through QuoteConsoleArgument(),
// numbers through FormatConsoleNumber().
std::string DescribePredicate(const ConsolePredicate& p) {
    auto q = [](const std::string& s) { return QuoteConsoleArgument(s); };
    auto n = [&](int i) { return FormatConsoleNumber(p.numbers[i]); };
    switch (p.kind) {
        case PKind::Scene:
            return "scene " + n(0);
        case PKind::Text:
            return "text " + q(p.path) + " " + std::string(q(p.text));
        case PKind::Active:
            return "active " + q(p.path) + (p.flag ? " true" : " false");
        case PKind::Interactable:
            return "interactable " + q(p.path) + (p.flag ? " true" : " false");
        case PKind::PrefInt:
            return "pref int " + q(p.path) + " " + n(0);
        case PKind::PrefFloat:
            return "pref float " + q(p.path) + " " + n(0);
        case PKind::PrefString:
            return "pref string " + q(p.path) + " " + q(p.text);
        case PKind::PrefAbsent:
            return "pref absent " + q(p.path);
        case PKind::PrefPresent:
            return "pref present " + q(p.path);
        case PKind::Log:
            return "log " + q(p.text);
        case PKind::Event:
            return "event " + q(p.text);
        case PKind::TimeScale:
            return "timescale " + n(0);
        case PKind::Color:
            return "color " + q(p.path) + " " + n(0) + " " + n(1) + " " + n(2) + " " + n(3);
        case PKind::Value:
            return "value " + q(p.path) + " " + n(0);
        case PKind::Fill:
            return "fill " + q(p.path) + " " + n(0);
        case PKind::Quality:
            return "quality " + n(0);
        case PKind::Resolution:
            return "resolution " + n(0) + " " + n(1);
        case PKind::Position:
            return "position " + q(p.path) + " " + n(0) + " " + n(1) + " " + n(2) + " " + n(3);
        case PKind::Speed:
            return "speed " + q(p.path) + " " + std::string(CompareOpName(p.op)) + " " + n(0);
    }
    // Reached only for a value outside the named kinds. As the switch has no default, compilers
    // can warn when a new kind lacks a case.
    return "?";
}

}  // namespace lw
