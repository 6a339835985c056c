#pragma once
// The console's commands and predicates, each registered by the code it drives: the engine registers its
// own here (load, frames, tap, expect, ...), the vehicle its driving inputs, the ad service its modes, and
// so on. A script is checked against the registry before it runs, so every library registers at start-up,
// before the first script is read (the app calls each library's Register...ConsoleCommands()).
//
// One line registers a command: a name, a usage line, one line of help and a parse step that reads the
// arguments and returns what the command does:
//
//   ConsoleRegistry::AddCommand("gear", "gear VALUE", "sets the gear selector's value, 0..1",
//       [](ConsoleArgs& a) -> ConsoleAction {
//           a.Count(1);
//           float v = static_cast<float>(a.Real("gear", 0.0, 1.0));
//           return [v](Console&) { DriveInput().gear = v; };
//       });
//
// A predicate works the same way, its parse step returning the check (ObjectCheck() looks the object up
// at every check). A parse step that fails calls a.Fail() (or any failing reader); what it returns is then
// ignored. Registering a name again replaces the entry, so registering twice is harmless.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/console/ConsoleArgs.h"
#include "engine/console/ConsolePredicates.h"

namespace lw {

class Console;
class Engine;
class GameObject;

using ConsoleAction = std::function<void(Console&)>;
using ConsoleCheck = std::function<PredicateOutcome(Engine&)>;

// One written form of a command or predicate and what it does (a row of the console's documentation).
struct ConsoleForm {
    std::string usage;
    std::string help;
};

struct ConsoleCommandEntry {
    std::string name;
    std::vector<ConsoleForm> forms;
    std::function<ConsoleAction(ConsoleArgs&)> parse;
    std::string Usage() const;  // the forms' usages joined with ", "
};

struct ConsolePredicateEntry {
    std::string name;
    std::vector<ConsoleForm> forms;
    std::function<ConsoleCheck(ConsoleArgs&)> parse;
    std::string Usage() const;
};

class ConsoleRegistry {
  public:
    using CommandParse = std::function<ConsoleAction(ConsoleArgs&)>;
    using PredicateParse = std::function<ConsoleCheck(ConsoleArgs&)>;

    static void AddCommand(std::string name, std::string usage, std::string help, CommandParse parse);
    static void AddCommand(std::string name, std::vector<ConsoleForm> forms, CommandParse parse);
    static void AddPredicate(std::string name, std::string usage, std::string help, PredicateParse parse);
    static void AddPredicate(std::string name, std::vector<ConsoleForm> forms, PredicateParse parse);

    // nullptr when nothing has that name.
    static const ConsoleCommandEntry* FindCommand(std::string_view name);
    static const ConsolePredicateEntry* FindPredicate(std::string_view name);
    // In the order they were first registered.
    static std::vector<const ConsoleCommandEntry*> Commands();
    static std::vector<const ConsolePredicateEntry*> Predicates();

    // What "help" prints: every command and predicate, a form a line with its help.
    static std::string HelpText();
    // What "help NAME" prints; empty when nothing has that name.
    static std::string HelpText(std::string_view name);
    // The command and predicate tables of engine/README.md, a form a row (the README is checked against
    // this, so it cannot drift from the registry).
    static std::string MarkdownTables();
};

// Checks one line's arguments (args[0] names the command) and returns what it does. False with `error`
// set (a sentence naming what is wrong) for an unknown command, a wrong number of arguments or a malformed
// value.
bool ParseConsoleCommand(const ConsoleArgs::List& args, ConsoleAction& out, std::string& error);

// Reads a predicate (its name and arguments) from `a`, for commands that take one ("expect", "until").
// Returns an empty check after calling a.Fail() when it is bad. The predicate's arguments are read with
// a's trailing allowance, so a command may take optional arguments after the predicate.
ConsoleCheck ParseConsolePredicate(ConsoleArgs& a);

// A check on the object at `path`, looked up each time it is checked; a path that names nothing cannot be
// checked ("no object at PATH").
ConsoleCheck ObjectCheck(std::string path, std::function<PredicateOutcome(Engine&, GameObject&)> check);

// The engine's own commands and predicates (registered with the registry's first use).
void RegisterEngineConsoleCommands();
void RegisterEngineConsolePredicates();
void RegisterWidgetConsolePredicates();
void RegisterFieldConsolePredicate();

}  // namespace lw
