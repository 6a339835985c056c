#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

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

using Args = std::vector<std::string>;
using Kind = ConsoleCommand::Kind;
using PKind = ConsolePredicate::Kind;

// Reads arguments of one command or predicate, recording the first problem.
class Reader {
  public:
    Reader(const Args& args, size_t first, std::string_view usage, std::string& error)
        : args_(args), pos_(first), usage_(usage), error_(error) {}

    bool ok() const { return ok_; }
    size_t pos() const { return pos_; }
    size_t left() const { return pos_ < args_.size() ? args_.size() - pos_ : 0; }

    bool Fail(const std::string& what) {
        if (ok_) error_ = what + " (" + std::string(usage_) + ")";
        ok_ = false;
        return false;
    }
    // Exactly `n` more arguments (`extra` optional ones allowed after them).
    bool Count(size_t n, size_t extra = 0) {
        if (left() < n) return Fail("missing arguments");
        if (left() > n + extra) return Fail("too many arguments");
        return true;
    }
    std::string Text() { return ok_ && pos_ < args_.size() ? args_[pos_++] : std::string(); }
    std::string Path() {
        std::string p = Text();
        if (ok_ && p.empty()) Fail("an empty object path");
        return p;
    }
    long long Int(const char* what, long long lo = std::numeric_limits<long long>::min(),
                  long long hi = std::numeric_limits<long long>::max()) {
        std::string t = Text();
        long long v = 0;
        if (!ok_) return 0;
        if (!ParseConsoleInt(t, v)) {
            Fail(fmt::format("{} \"{}\" is not a whole number", what, t));
        } else if (v < lo || v > hi) {
            Fail(fmt::format("{} {} is out of range {}..{}", what, t, lo, hi));
        }
        return ok_ ? v : 0;
    }
    double Real(const char* what, double lo = -std::numeric_limits<double>::infinity(),
                double hi = std::numeric_limits<double>::infinity()) {
        std::string t = Text();
        double v = 0;
        if (!ok_) return 0;
        if (!ParseConsoleReal(t, v)) {
            Fail(fmt::format("{} \"{}\" is not a number", what, t));
        } else if (v < lo || v > hi) {
            Fail(fmt::format("{} {} is out of range {}..{}", what, t, FormatConsoleNumber(lo),
                             FormatConsoleNumber(hi)));
        }
        return ok_ ? v : 0;
    }
    bool Bool(const char* trueWord, const char* falseWord) {
        std::string t = Text();
        if (!ok_) return false;
        if (t == trueWord) return true;
        if (t == falseWord) return false;
        return Fail(fmt::format("\"{}\" is neither {} nor {}", t, trueWord, falseWord));
    }

  private:
    const Args& args_;
    size_t pos_;
    std::string_view usage_;
    std::string& error_;
    bool ok_ = true;
};

struct PredicateSpec {
    std::string_view name;
    std::string_view usage;
};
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

// Parses the predicate starting at args[first]; `extra` optional arguments may follow it (until's timeout).
// Returns the index after the predicate.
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
    Reader r(args, first + 1, std::string(args[0]) + " " + std::string(spec->usage), error);
    if (name == "scene") {
        p.kind = PKind::Scene;
        r.Count(1, extra);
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
        p.numbers[3] = r.Real("tolerance", 0.0);
    } else if (name == "speed") {
        p.kind = PKind::Speed;
        r.Count(3, extra);
        p.path = r.Path();
        std::string op = r.Text();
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
        p.numbers[0] = r.Real("speed");
    }
    if (!r.ok()) return false;
    end = r.pos();
    return true;
}

struct CommandSpec {
    std::string_view name;
    std::string_view usage;
};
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
        if (!ParsePredicate(args, 1, name == "until" ? 1 : 0, c.predicate, end, error)) return false;
        c.numbers[0] = 30.0;
        if (name == "until" && end < args.size()) {
            Reader t(args, end, "until PREDICATE [S]", error);
            c.numbers[0] = t.Real("timeout", 0.0, 1.0e7);
            if (!t.ok()) return false;
        }
        return true;
    } else if (name == "tap" || name == "print") {
        c.kind = name == "tap" ? Kind::Tap : Kind::Print;
        r.Count(1);
        c.path = r.Path();
    } else if (name == "tree") {
        c.kind = Kind::Tree;
        r.Count(0, 1);
        if (r.left() == 1) c.path = r.Path();
    } else if (name == "key") {
        c.kind = Kind::Key;
        r.Count(1);
        std::string k = r.Text();
        if (r.ok()) {
            c.key = KeyFromName(k);
            if (c.key == Key::None) r.Fail("unknown key \"" + k + "\"");
        }
    } else if (name == "hold") {
        c.kind = Kind::Hold;
        r.Count(2);
        std::string axis = r.Text();
        if (!r.ok()) return false;
        if (axis == "steer") {
            c.axis = ConsoleCommand::Axis::Steer;
            c.numbers[0] = r.Real("steer", -1.0, 1.0);
        } else if (axis == "gas" || axis == "brake") {
            c.axis = axis == "gas" ? ConsoleCommand::Axis::Gas : ConsoleCommand::Axis::Brake;
            c.numbers[0] = r.Real(axis == "gas" ? "gas" : "brake", 0.0, 1.0);
        } else if (axis == "handbrake") {
            c.axis = ConsoleCommand::Axis::Handbrake;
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
        if (args.size() == 4 && args[2] == "at") {
            c.kind = Kind::PlaceAt;
            c.path = r.Path();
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
        Reader s(args, 2, spec->usage, error);
        if (sub == "set") {
            std::string type = args.size() > 2 ? args[2] : std::string();
            Reader v(args, 3, spec->usage, error);
            c.kind = Kind::PrefSet;
            v.Count(2);
            c.path = v.Text();
            if (type == "int") {
                c.prefType = PrefsType::Int;
                c.integer =
                    v.Int("value", std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
            } else if (type == "float") {
                c.prefType = PrefsType::Float;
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
        if (r.ok() && c.path.empty()) r.Fail("an empty file name");
    } else if (name == "quit") {
        c.kind = Kind::Quit;
        r.Count(0);
    }
    return r.ok();
}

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
    return "?";
}

}  // namespace lw
