#pragma once
// One console line, checked and converted: the command, its arguments in typed form, and the predicate of
// "expect" and "until". Parsing needs no engine, so a whole script is checked before it runs.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameOptions.h"
#include "engine/core/Input.h"
#include "engine/prefs/PrefsValue.h"

namespace lw {

enum class CompareOp { Less, LessEqual, Greater, GreaterEqual, Equal };

struct ConsolePredicate {
    enum class Kind {
        Scene,
        Text,
        Active,
        Interactable,
        PrefInt,
        PrefFloat,
        PrefString,
        PrefAbsent,
        PrefPresent,
        Log,
        Event,
        TimeScale,
        Color,
        Value,
        Fill,
        Quality,
        Resolution,
        Position,
        Speed
    };
    Kind kind = Kind::Scene;
    std::string path;     // object path; the key of pref predicates
    std::string text;     // text, log line, event text, pref string
    double numbers[5]{};  // the numeric arguments in order (scene N, R G B A, X Y Z TOL, W H, ...)
    bool flag = false;    // active / interactable true|false
    CompareOp op = CompareOp::Equal;
};

struct ConsoleCommand {
    enum class Kind {
        Load,
        Frames,
        Seconds,
        Until,
        Tap,
        Key,
        Hold,
        Gear,
        Drag,
        Pointer,
        Place,
        PlaceAt,
        PrefSet,
        PrefDelete,
        PrefClear,
        Ads,
        Net,
        Clock,
        LogClear,
        Print,
        Tree,
        Screenshot,
        Quit,
        Expect
    };
    enum class Axis { Steer, Gas, Brake, Handbrake };

    Kind kind = Kind::Quit;
    int line = 0;
    std::string path;   // object path (tap, pointer, place, print, tree); pref key; screenshot file
    std::string path2;  // place ... at PATH2
    std::string value;  // pref set string value
    PrefsType prefType = PrefsType::None;
    long long integer = 0;  // load N, frames N, clock seconds, pref set int
    double
        numbers[4]{};  // seconds S; until timeout; hold/gear value; drag DX DY; place X Y Z YAW; pref float
    Key key = Key::None;
    Axis axis = Axis::Steer;
    AdsMode ads = AdsMode::Simulate;
    bool flag = false;  // pointer enter (true) / exit; net online (true) / offline
    ConsolePredicate predicate;
};

// Converts the arguments of one line (at least one). Returns false with `error` set (a sentence naming
// what is wrong) for an unknown command, a wrong number of arguments or a malformed value.
bool ParseConsoleCommand(const std::vector<std::string>& args, ConsoleCommand& out, std::string& error);

// The predicate as it would be written in a script ("text menu/moneyText \"00\"").
std::string DescribePredicate(const ConsolePredicate& p);
std::string_view CompareOpName(CompareOp op);

// Number reading shared by the console: whole numbers with an optional sign; finite reals.
bool ParseConsoleInt(std::string_view text, long long& out);
bool ParseConsoleReal(std::string_view text, double& out);
// Shortest text that reads back as the same float ("0.5", "-1500", "1e+20").
std::string FormatConsoleNumber(double v);

}  // namespace lw
