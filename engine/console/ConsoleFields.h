#pragma once
// Fields of components that the console's "field PATH Component.field OP VALUE" can read. There is no
// general reflection: a component class registers the fields it chooses to show, once at start-up, with
// the name scripts use:
//
//   ConsoleFields::Add<CrashSystem>("CrashSystem", "crash", [](const CrashSystem& c) { return c.crash; });
//
// Numbers, bools (read as 1 and 0) and texts can be shown.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"

namespace lw {

// A field's value: a number (bools as 1 and 0) or a text.
using ConsoleFieldValue = std::variant<double, std::string>;

class ConsoleFields {
  public:
    // Reads the field on an object; nullopt when the object has no such component.
    using Read = std::function<std::optional<ConsoleFieldValue>(GameObject&)>;

    // `name` is "Component.field". Registering a name again replaces it.
    static void Add(std::string name, Read read);
    template <class C, class Get>
    static void Add(const std::string& component, const std::string& field, Get get) {
        Add(component + "." + field, [get](GameObject& o) -> std::optional<ConsoleFieldValue> {
            C* c = o.GetComponent<C>();
            if (!c) return std::nullopt;
            auto v = get(*c);
            if constexpr (std::is_arithmetic_v<decltype(v)>)
                return ConsoleFieldValue(static_cast<double>(v));
            else
                return ConsoleFieldValue(std::string(v));
        });
    }
    // nullptr when no field has that name.
    static const Read* Find(std::string_view name);
    // Every registered name, sorted.
    static std::vector<std::string> Names();
};

}  // namespace lw
