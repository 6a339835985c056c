/*
 * Keeps a process-wide table from field names to reader functions and adds the "field" predicate,
 * which compares such a field with a value. Components fill the table through Add(). The
 * predicate's parse step checks the words and looks the name up, then returns a check that looks
 * it up again and reads the object when it runs. A field must therefore be registered before a
 * script that names it is parsed.
 */
#include "engine/console/ConsoleFields.h"

#include <map>

#include "engine/console/ConsoleRegistry.h"
#include "engine/console/ConsoleTokenizer.h"

namespace lw {

namespace {

std::map<std::string, ConsoleFields::Read, std::less<>>& Table() {
    // Built on the first call, so registering from another file's static initialiser works. The
    // transparent std::less<> lets Find() search by string_view without building a string.
    static std::map<std::string, ConsoleFields::Read, std::less<>> table;
    return table;
}

std::string Describe(const ConsoleFieldValue& v) {
    if (const double* d = std::get_if<double>(&v)) return FormatConsoleNumber(*d);
    return QuoteConsoleText(std::get<std::string>(v));
}

}  // namespace

void ConsoleFields::Add(std::string name, Read read) {
    Table()[std::move(name)] = std::move(read);
}

const ConsoleFields::Read* ConsoleFields::Find(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

std::vector<std::string> ConsoleFields::Names() {
    std::vector<std::string> names;
    for (const auto& [name, read] : Table()) names.push_back(name);
    return names;
}

// "field PATH Component.field OP VALUE": a number compares with every operator (== within a relative
// 1e-4), a text only with == and !=; true and false stand for 1 and 0.
void RegisterFieldConsolePredicate() {
    ConsoleRegistry::AddPredicate(
        "field", "field PATH Component.field OP VALUE",
        "a field a component shows to the console compares with VALUE; OP one of < <= > >= == != (texts: == "
        "and != only; true and false are 1 and 0)",
        [](ConsoleArgs& a) {
            // The result can be ignored: a failure sticks, the readers below then return
            // fallbacks, and ok() is tested once after them.
            a.Count(4);
            std::string path = a.Path();
            std::string name = a.Text();
            CompareOp op = a.Op();
            std::string value = a.Text();
            if (!a.ok()) return ConsoleCheck();
            if (!ConsoleFields::Find(name)) {
                a.Fail("no component shows a field \"" + name + "\" to the console");
                return ConsoleCheck();
            }
            std::optional<double> number;
            double parsed = 0;
            // A plain word leaves number empty. That is no error yet, because the field's type is
            // known only when the check reads it.
            if (value == "true" || value == "false")
                number = value == "true" ? 1.0 : 0.0;
            else if (ParseConsoleReal(value, parsed))
                number = parsed;
            // Captures by copy, because the locals of this parse step are gone once it has
            // returned the check.
            return ObjectCheck(path, [=](Engine&, GameObject& o) {
                const ConsoleFields::Read* read = ConsoleFields::Find(name);
                std::optional<ConsoleFieldValue> got = read ? (*read)(o) : std::nullopt;
                std::string component = name.substr(0, name.find('.'));
                if (!got) return PredicateOutcome::NoWidget(path, component);
                std::string expected = "field " + name + " " + std::string(CompareOpName(op)) + " " +
                                       QuoteConsoleArgument(value);
                if (const double* d = std::get_if<double>(&*got)) {
                    if (!number)
                        return PredicateOutcome::Bad(name + " is a number; " + QuoteConsoleText(value) +
                                                     " is not");
                    return PredicateOutcome::Check(CompareConsoleNumbers(*d, op, *number), expected,
                                                   Describe(*got));
                }
                const std::string& text = std::get<std::string>(*got);
                if (op != CompareOp::Equal && op != CompareOp::NotEqual)
                    return PredicateOutcome::Bad(name + " is a text: only == and != compare it");
                // For != with the text "a" and the value "b", false == false gives true, so the
                // check passes.
                return PredicateOutcome::Check((text == value) == (op == CompareOp::Equal), expected,
                                               Describe(*got));
            });
        });
}

}  // namespace lw
