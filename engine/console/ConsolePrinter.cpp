/*
 * Writes game objects as readable text to a stream the caller supplies. PrintObject gives one
 * object's details over several lines, while PrintTree and PrintSceneTree share the recursive
 * TreeLines and differ in the starting depth and headings. Dead objects and components are left
 * out, but inactive or disabled ones are printed with a mark.
 */
#include "engine/console/ConsolePrinter.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <typeinfo>
#include <vector>

#include "engine/console/ConsoleNumbers.h"
#include "engine/console/ConsoleTokenizer.h"
#include "engine/console/ConsoleWidgets.h"
#include "engine/core/Engine.h"

namespace lw {

// Takes the name from run-time type information, so components need no name of their own. For a
// polymorphic class, typeid on the reference gives the object's actual class.
std::string ComponentTypeName(const Component& c) {
    const char* mangled = typeid(c).name();
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so it has to be released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    // If demangling fails, the raw type name is used.
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Drop the namespaces in front of the class name (but not those inside template arguments).
    int depth = 0;
    // Moves past each "::" found outside angle brackets: lw::ui::Button gives 4, then 8, leaving
    // Button, and lw::Box<lw::Item> leaves Box<lw::Item>.
    size_t start = 0;
    for (size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        if (name[i] == '>') --depth;
        if (depth == 0 && name[i] == ':' && name[i + 1] == ':') start = i + 2;
    }
    return name.substr(start);
}

std::string ObjectPath(const GameObject& o) {
    std::string path = o.name;
    // Walks from the object up to its root, putting each parent's name in front.
    for (const GameObject* p = o.parent(); p; p = p->parent()) path = p->name + "/" + path;
    // The negative index is required as well as the name, so a scene with an ordinary index and
    // the same name gets no prefix.
    if (o.scene() && o.scene()->index() < 0 && o.scene()->name() == "DontDestroyOnLoad")
        path = "DontDestroyOnLoad/" + path;
    return path;
}

namespace {

std::string N(float v) {
    return FormatConsoleNumber(v);
}

// Prints the parent before its children, two spaces per level. A dead object ends its whole
// branch, while an inactive one is marked and its children still follow.
void TreeLines(std::ostream& out, const GameObject& o, int depth) {
    if (!o.IsAlive()) return;
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << QuoteConsoleArgument(o.name);
    if (!o.activeSelf()) out << " (inactive)";
    std::string summary = ConsoleWidgets::Summary(o);
    if (!summary.empty()) out << "  " << summary;
    out << '\n';
    for (const auto& child : o.children()) TreeLines(out, *child, depth + 1);
}

}  // namespace

void PrintObject(std::ostream& out, const GameObject& o) {
    out << ObjectPath(o) << '\n';
    out << "  name " << QuoteConsoleArgument(o.name) << '\n';
    out << "  active " << (o.activeInHierarchy() ? "true" : "false") << " (self "
        << (o.activeSelf() ? "true" : "false") << ")\n";
    out << "  tag " << QuoteConsoleArgument(o.tag) << '\n';
    Vec3 p = o.transform.position();
    out << "  position " << N(p.x) << ' ' << N(p.y) << ' ' << N(p.z) << "  yaw "
        << N(o.transform.rotation().YawDegrees()) << '\n';
    out << "  children " << o.childCount() << '\n';
    out << "  components";
    // Picks the separator for the first live component and, after the loop, tells whether to print
    // "none"; dead components do not set it.
    bool any = false;
    for (const auto& c : o.components()) {
        if (!c->IsAlive()) continue;
        out << (any ? ", " : " ") << ComponentTypeName(*c);
        if (!c->enabled()) out << " (disabled)";
        any = true;
    }
    if (!any) out << " none";
    out << '\n';
    std::vector<std::string> lines;
    ConsoleWidgets::Describe(o, lines);
    for (const auto& line : lines) out << "  " << line << '\n';
}

void PrintTree(std::ostream& out, const GameObject& o) {
    TreeLines(out, o, 0);
}

// Roots start at depth 1 so that they sit under the two headings. The second heading is printed
// even when there are no persistent roots.
void PrintSceneTree(std::ostream& out, Engine& engine) {
    out << "scene " << engine.sceneIndex() << ' ' << QuoteConsoleArgument(engine.scene().name()) << '\n';
    for (const auto& root : engine.scene().roots()) TreeLines(out, *root, 1);
    out << "DontDestroyOnLoad\n";
    for (const auto& root : engine.persistent().roots()) TreeLines(out, *root, 1);
}

}  // namespace lw
