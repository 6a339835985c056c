/*
 * Keeps the console's commands and predicates by name and turns split lines into callable actions
 * and checks. Parsing and running are separate: ParseConsoleCommand finds the entry and lets its
 * parse step read the arguments, and the returned closure does the work later. A command that
 * takes a predicate calls ParseConsolePredicate from its own parse step, on the same argument
 * reader. Lookup, registration, help and the Markdown tables share one static set of tables, which
 * the first use fills with the engine's own entries.
 */
#include "engine/console/ConsoleRegistry.h"

#include <memory>

#include "engine/console/ConsoleFields.h"
#include "engine/console/ConsoleTokenizer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace lw {

namespace {

// Entries are held by pointer so that their addresses stay the same when a vector grows; the Find
// functions hand those addresses out.
struct Tables {
    std::vector<std::unique_ptr<ConsoleCommandEntry>> commands;
    std::vector<std::unique_ptr<ConsolePredicateEntry>> predicates;
};

// The first caller triggers the built-in registration, even if that caller is itself adding an
// entry. Built-ins therefore come first in the lists, and a later registration with the same name
// replaces them.
Tables& TablesWithBuiltins() {
    static Tables tables;
    static bool builtins = false;
    if (!builtins) {
        builtins = true;  // set first: the registration below comes back here
        RegisterEngineConsoleCommands();
        RegisterEngineConsolePredicates();
    }
    return tables;
}

// Overwrites an entry of the same name in place, so it keeps its position in the help, and
// pointers already handed out see the new contents.
template <class Entry>
void Put(std::vector<std::unique_ptr<Entry>>& list, Entry entry) {
    for (auto& e : list)
        if (e->name == entry.name) {
            *e = std::move(entry);
            return;
        }
    list.push_back(std::make_unique<Entry>(std::move(entry)));
}

template <class Entry>
const Entry* Get(const std::vector<std::unique_ptr<Entry>>& list, std::string_view name) {
    for (const auto& e : list)
        if (e->name == name) return e.get();
    return nullptr;
}

// The forms "load A" and "load B" become "load A, load B".
std::string JoinUsage(const std::vector<ConsoleForm>& forms) {
    std::string s;
    for (const auto& f : forms) s += (s.empty() ? "" : ", ") + f.usage;
    return s;
}

void AppendForms(std::string& out, const std::vector<ConsoleForm>& forms) {
    for (const auto& f : forms) out += "  " + f.usage + "  -  " + f.help + "\n";
}

}  // namespace

std::string PredicateOutcome::Message() const {
    if (status == Status::BadTarget) return found;
    return "expected " + expected + ", found " + found;
}

PredicateOutcome PredicateOutcome::NoWidget(const std::string& path, const std::string& what) {
    return Bad(QuoteConsoleArgument(path) + " has no " + what);
}

std::string ConsoleCommandEntry::Usage() const {
    return JoinUsage(forms);
}
std::string ConsolePredicateEntry::Usage() const {
    return JoinUsage(forms);
}

// Wraps the single usage and help into a one-form list for the other overload.
void ConsoleRegistry::AddCommand(std::string name, std::string usage, std::string help, CommandParse parse) {
    AddCommand(std::move(name), {{std::move(usage), std::move(help)}}, std::move(parse));
}

void ConsoleRegistry::AddCommand(std::string name, std::vector<ConsoleForm> forms, CommandParse parse) {
    Put(TablesWithBuiltins().commands,
        ConsoleCommandEntry{std::move(name), std::move(forms), std::move(parse)});
}

void ConsoleRegistry::AddPredicate(std::string name, std::string usage, std::string help,
                                   PredicateParse parse) {
    AddPredicate(std::move(name), {{std::move(usage), std::move(help)}}, std::move(parse));
}

void ConsoleRegistry::AddPredicate(std::string name, std::vector<ConsoleForm> forms, PredicateParse parse) {
    Put(TablesWithBuiltins().predicates,
        ConsolePredicateEntry{std::move(name), std::move(forms), std::move(parse)});
}

// The registry owns the result. Entries are never removed, so the pointer stays valid, though
// registering the name again changes what it points to.
const ConsoleCommandEntry* ConsoleRegistry::FindCommand(std::string_view name) {
    return Get(TablesWithBuiltins().commands, name);
}

const ConsolePredicateEntry* ConsoleRegistry::FindPredicate(std::string_view name) {
    return Get(TablesWithBuiltins().predicates, name);
}

std::vector<const ConsoleCommandEntry*> ConsoleRegistry::Commands() {
    std::vector<const ConsoleCommandEntry*> out;
    for (const auto& e : TablesWithBuiltins().commands) out.push_back(e.get());
    return out;
}

std::vector<const ConsolePredicateEntry*> ConsoleRegistry::Predicates() {
    std::vector<const ConsolePredicateEntry*> out;
    for (const auto& e : TablesWithBuiltins().predicates) out.push_back(e.get());
    return out;
}

std::string ConsoleRegistry::HelpText() {
    std::string out = "Commands:\n";
    for (const auto* e : Commands()) AppendForms(out, e->forms);
    out += "Predicates (expect PREDICATE, until PREDICATE [S]):\n";
    for (const auto* e : Predicates()) AppendForms(out, e->forms);
    return out;
}

// A name may be both a command and a predicate. The "Predicate:" heading appears only when command
// forms stand above it.
std::string ConsoleRegistry::HelpText(std::string_view name) {
    std::string out;
    if (const auto* c = FindCommand(name)) AppendForms(out, c->forms);
    if (const auto* p = FindPredicate(name)) {
        out += out.empty() ? "" : "Predicate:\n";
        AppendForms(out, p->forms);
    }
    return out;
}

namespace {
// A bare "|" would end the Markdown table cell, so a|b is written as a\|b.
std::string Cell(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '|' ? std::string("\\|") : std::string(1, c);
    return out;
}
void AppendRows(std::string& out, const std::vector<ConsoleForm>& forms) {
    for (const auto& f : forms) out += "| `" + Cell(f.usage) + "` | " + Cell(f.help) + " |\n";
}
}  // namespace

std::string ConsoleRegistry::MarkdownTables() {
    std::string out = "| Command | What it does |\n|---|---|\n";
    for (const auto* e : Commands()) AppendRows(out, e->forms);
    out += "\n| Predicate | Holds when |\n|---|---|\n";
    for (const auto* e : Predicates()) AppendRows(out, e->forms);
    out += "\nFields components show to `field`:";
    std::vector<std::string> fields = ConsoleFields::Names();
    for (size_t i = 0; i < fields.size(); ++i) out += (i == 0 ? " `" : ", `") + fields[i] + "`";
    out += fields.empty() ? " none.\n" : ".\n";
    return out;
}

// `out` is cleared first, so a failed parse leaves no earlier action behind for the caller to run.
bool ParseConsoleCommand(const ConsoleArgs::List& args, ConsoleAction& out, std::string& error) {
    out = nullptr;
    if (args.empty()) {
        error = "empty line";
        return false;
    }
    const ConsoleCommandEntry* entry = ConsoleRegistry::FindCommand(args[0]);
    if (!entry) {
        error = "unknown command \"" + args[0] + "\"";
        return false;
    }
    // Reading starts at index 1, past the command's name.
    ConsoleArgs a(args, 1, entry->Usage(), error);
    ConsoleAction action = entry->parse(a);
    // Leftover arguments are looked at only while the reader is still ok, so the parse step's own
    // error is kept.
    if (a.ok() && a.left() > 0) a.Fail("too many arguments");
    if (!a.ok()) return false;
    // Calling an empty std::function throws, so a successful parse step that returns nothing gets
    // an action that does nothing.
    if (!action) action = [](Console&) {};
    out = std::move(action);
    return true;
}

// Leaves arguments after the predicate unread for the calling command, instead of rejecting them
// here.
ConsoleCheck ParseConsolePredicate(ConsoleArgs& a) {
    // Both branches yield a temporary string, which the const reference keeps alive until the
    // function returns.
    const std::string& command = a.all().empty() ? std::string() : a.all()[0];
    // A failure from the calling command's own reading stands, and the predicate is not looked at.
    if (!a.ok()) return nullptr;
    if (a.left() == 0) {
        a.Fail(command + " needs a predicate");
        return nullptr;
    }
    std::string name = a.Peek();
    const ConsolePredicateEntry* entry = ConsoleRegistry::FindPredicate(name);
    if (!entry) {
        a.Fail("unknown predicate \"" + name + "\"");
        return nullptr;
    }
    // The name was only peeked at, so the predicate's reader starts one position further on. Its
    // usage text begins with the command, as in "expect" followed by the predicate's usage.
    ConsoleArgs part = a.Sub(a.pos() + 1, command + " " + entry->Usage(), a.trailing());
    ConsoleCheck check = entry->parse(part);
    // Must come before the ok() test, which decides for the predicate's arguments as well.
    a.Take(part);
    if (!a.ok()) return nullptr;
    // A default PredicateOutcome has the status Holds, so an empty check from a successful parse
    // becomes one that holds.
    if (!check) check = [](Engine&) { return PredicateOutcome{}; };
    return check;
}

// The closure owns the path and the check but keeps no object pointer, so the object may be
// created, destroyed or replaced between parsing and checking.
ConsoleCheck ObjectCheck(std::string path, std::function<PredicateOutcome(Engine&, GameObject&)> check) {
    return [path = std::move(path), check = std::move(check)](Engine& engine) {
        GameObject* o = engine.Find(path);
        if (!o) return PredicateOutcome::Bad("no object at " + QuoteConsoleArgument(path));
        return check(engine, *o);
    };
}

}  // namespace lw
