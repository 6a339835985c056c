/*
 * Turns the words of one console line into a ConsoleCommand without running anything.
 * ParseConsoleCommand() finds the first word in kCommands, gives that row's usage text to a
 * Reader, and the branch for the name takes the arguments and fills the fields the command uses.
 * For "until" and "expect" it hands over to ParsePredicate(). The final ok() test covers what r
 * has read; branches that use another Reader return on their own. After a false result the command
 * may be half filled and must not be run.
 */
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/console/ConsoleArgReader.h"
#include "engine/console/ConsoleCommand.h"
#include "engine/console/ConsoleTokenizer.h"

namespace lw {

bool ParseConsoleInt(std::string_view text, long long& out) {
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty() || text[0] == '+') return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

bool ParseConsoleReal(std::string_view text, double& out) {
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty() || text[0] == '+') return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The end test rejects trailing text: "1.5x" converts to 1.5 but stops at the x.
    return ec == std::errc{} && end == text.data() + text.size() && std::isfinite(out);
}

std::string FormatConsoleNumber(double v) {
    float f = static_cast<float>(v);
    if (static_cast<double>(f) == v) return fmt::format("{}", f);
    return fmt::format("{}", v);
}

std::string_view CompareOpName(CompareOp op) {
    switch (op) {
        case CompareOp::Less:
            return "<";
        case CompareOp::LessEqual:
            return "<=";
        case CompareOp::Greater:
            return ">";
        case CompareOp::GreaterEqual:
            return ">=";
        case CompareOp::Equal:
            return "==";
    }
    return "?";
}

namespace {

using console_detail::Args;
using console_detail::ParsePredicate;
using console_detail::Reader;
using Kind = ConsoleCommand::Kind;

struct CommandSpec {
    std::string_view name;
    std::string_view usage;
};
// A new command needs a row here and a branch in ParseConsoleCommand(). With the row alone it
// would be recognised, but its kind would stay at the default, Quit.
constexpr CommandSpec kCommands[] = {
    {"load", "load N"},
    {"frames", "frames N"},
    {"seconds", "seconds S"},
    {"until", "until PREDICATE [S]"},
    {"tap", "tap PATH"},
    {"key", "key NAME"},
    {"hold", "hold steer|gas|brake|handbrake VALUE"},
    {"gear", "gear VALUE"},
    {"drag", "drag DX DY"},
    {"pointer", "pointer PATH enter|exit"},
    {"place", "place PATH X Y Z YAW, place PATH at PATH2"},
    {"pref", "pref set int|float|string KEY VALUE, pref delete KEY, pref clear"},
    {"ads", "ads simulate|reward|abandon|fail|nofill"},
    {"net", "net online|offline"},
    {"clock", "clock +SECONDS"},
    {"log", "log clear"},
    {"print", "print PATH"},
    {"tree", "tree [PATH]"},
    {"screenshot", "screenshot FILE"},
    {"quit", "quit"},
    {"expect", "expect PREDICATE"},
};

}  // namespace

bool ParseConsoleCommand(const Args& args, ConsoleCommand& c, std::string& error) {
    // Clears what an earlier line left in c, so fields the command does not set hold their
    // defaults.
    c = ConsoleCommand{};
    if (args.empty()) {
        error = "empty line";
        return false;
    }
    const std::string& name = args[0];
    const CommandSpec* spec = nullptr;
    for (const auto& s : kCommands)
        if (s.name == name) spec = &s;
    if (!spec) {
        error = "unknown command \"" + name + "\"";
        return false;
    }
    // Starts at 1 because args[0] is the command name itself.
    Reader r(args, 1, spec->usage, error);
    if (name == "load") {
        c.kind = Kind::Load;
        r.Count(1);
        c.integer = r.Int("scene", 0, 1000000);
    } else if (name == "frames") {
        c.kind = Kind::Frames;
        r.Count(1);
        c.integer = r.Int("frame count", 0, 100000000);
    } else if (name == "seconds") {
        c.kind = Kind::Seconds;
        r.Count(1);
        c.numbers[0] = r.Real("seconds", 0.0, 1.0e7);
    } else if (name == "until" || name == "expect") {
        c.kind = name == "until" ? Kind::Until : Kind::Expect;
        size_t end = 0;
        // "until" allows one word after the predicate, its timeout; "expect" allows none. On
        // success end is the index just past the predicate.
        if (!ParsePredicate(args, 1, name == "until" ? 1 : 0, c.predicate, end, error)) return false;
        // The default timeout, replaced only if a word follows. In "until scene 3 5" the predicate
        // ends at index 3 of 4 words, so 5 is read as the timeout; in "until scene 3" end equals
        // the size and 30 stays.
        c.numbers[0] = 30.0;
        if (name == "until" && end < args.size()) {
            Reader t(args, end, "until PREDICATE [S]", error);
            c.numbers[0] = t.Real("timeout", 0.0, 1.0e7);
            if (!t.ok()) return false;
        }
        // Returns here because r has read nothing in this branch, so the common test at the end
        // would say nothing about the predicate.
        return true;
    } else if (name == "tap" || name == "print") {
        c.kind = name == "tap" ? Kind::Tap : Kind::Print;
        r.Count(1);
        c.path = r.Path();
    } else if (name == "tree") {
        c.kind = Kind::Tree;
        r.Count(0, 1);
        // The path is optional; without one c.path stays empty, which tells a plain "tree" from
        // "tree PATH".
        if (r.left() == 1) c.path = r.Path();
    } else if (name == "key") {
        c.kind = Kind::Key;
        r.Count(1);
        std::string k = r.Text();
        if (r.ok()) {
            c.key = KeyFromName(k);
            // Key::None doubles as the answer for an unknown name, so it cannot be requested from
            // a script.
            if (c.key == Key::None) r.Fail("unknown key \"" + k + "\"");
        }
    } else if (name == "hold") {
        c.kind = Kind::Hold;
        r.Count(2);
        std::string axis = r.Text();
        // Leaves before the name is compared, so a wrong argument count is not also treated as an
        // unknown driving input.
        if (!r.ok()) return false;
        if (axis == "steer") {
            c.axis = ConsoleCommand::Axis::Steer;
            c.numbers[0] = r.Real("steer", -1.0, 1.0);
        } else if (axis == "gas" || axis == "brake") {
            c.axis = axis == "gas" ? ConsoleCommand::Axis::Gas : ConsoleCommand::Axis::Brake;
            c.numbers[0] = r.Real(axis == "gas" ? "gas" : "brake", 0.0, 1.0);
        } else if (axis == "handbrake") {
            c.axis = ConsoleCommand::Axis::Handbrake;
            // The handbrake is on or off, so "0.5" is refused here although gas and brake take it.
            // The value still goes to numbers[0] like that of the other axes.
            c.numbers[0] = r.Bool("1", "0") ? 1.0 : 0.0;
        } else {
            r.Fail("unknown driving input \"" + axis + "\"");
        }
    } else if (name == "gear") {
        c.kind = Kind::Gear;
        r.Count(1);
        c.numbers[0] = r.Real("gear", 0.0, 1.0);
    } else if (name == "drag") {
        c.kind = Kind::Drag;
        r.Count(2);
        c.numbers[0] = r.Real("DX");
        c.numbers[1] = r.Real("DY");
    } else if (name == "pointer") {
        c.kind = Kind::Pointer;
        r.Count(2);
        c.path = r.Path();
        c.flag = r.Bool("enter", "exit");
    } else if (name == "place") {
        // The two forms cannot be confused: "place A at B" has 4 words, while the form with
        // coordinates and yaw has 6. Anything else is measured against the second form.
        if (args.size() == 4 && args[2] == "at") {
            c.kind = Kind::PlaceAt;
            c.path = r.Path();
            // Steps over the word "at", which the condition above has already checked.
            r.Text();
            c.path2 = r.Path();
        } else {
            c.kind = Kind::Place;
            r.Count(5);
            c.path = r.Path();
            for (int i = 0; i < 3; ++i) c.numbers[i] = r.Real("coordinate");
            c.numbers[3] = r.Real("yaw");
        }
    } else if (name == "pref") {
        std::string sub = args.size() > 1 ? args[1] : std::string();
        // The sub-words are looked at directly in args, and each Reader starts behind them. In
        // "pref set int coins 5", v starts at index 3 and reads "coins", then "5". The result must
        // come from the Reader that did the reading, not from r.
        Reader s(args, 2, spec->usage, error);
        if (sub == "set") {
            std::string type = args.size() > 2 ? args[2] : std::string();
            Reader v(args, 3, spec->usage, error);
            c.kind = Kind::PrefSet;
            v.Count(2);
            c.path = v.Text();
            if (type == "int") {
                c.prefType = PrefsType::Int;
                // c.integer is wider than the 32-bit range given here, so 2147483648 is refused
                // although it would fit the field.
                c.integer =
                    v.Int("value", std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
            } else if (type == "float") {
                c.prefType = PrefsType::Float;
                // Keeps the double within what a float can hold: 1e39 is refused, where a
                // conversion to float would not fit.
                c.numbers[0] =
                    v.Real("value", -std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
            } else if (type == "string") {
                c.prefType = PrefsType::String;
                c.value = v.Text();
            } else {
                return s.Fail(type.empty() ? "pref set needs a type" : "unknown pref type \"" + type + "\"");
            }
            return v.ok();
        } else if (sub == "delete") {
            c.kind = Kind::PrefDelete;
            s.Count(1);
            c.path = s.Text();
        } else if (sub == "clear") {
            c.kind = Kind::PrefClear;
            s.Count(0);
        } else {
            s.Fail(sub.empty() ? "pref needs set, delete or clear" : "unknown pref action \"" + sub + "\"");
        }
        return s.ok();
    } else if (name == "ads") {
        c.kind = Kind::Ads;
        r.Count(1);
        std::string mode = r.Text();
        if (r.ok()) {
            auto m = AdsModeFromName(mode);
            if (m)
                c.ads = *m;
            else
                r.Fail("unknown ads mode \"" + mode + "\"");
        }
    } else if (name == "net") {
        c.kind = Kind::Net;
        r.Count(1);
        c.flag = r.Bool("online", "offline");
    } else if (name == "clock") {
        c.kind = Kind::Clock;
        r.Count(1);
        // Shifts back in time are accepted too, up to 2^40 = 1099511627776 seconds either way. The
        // LL matters, as shifting a 32-bit int by 40 is undefined.
        c.integer = r.Int("seconds", -(1LL << 40), 1LL << 40);
    } else if (name == "log") {
        c.kind = Kind::LogClear;
        r.Count(1);
        std::string sub = r.Text();
        if (r.ok() && sub != "clear") r.Fail("unknown log action \"" + sub + "\"");
    } else if (name == "screenshot") {
        c.kind = Kind::Screenshot;
        r.Count(1);
        c.path = r.Text();
        // Tested here rather than through Path(), so that the message speaks of a file name.
        if (r.ok() && c.path.empty()) r.Fail("an empty file name");
    } else if (name == "quit") {
        c.kind = Kind::Quit;
        r.Count(0);
    }
    return r.ok();
}

}  // namespace lw
