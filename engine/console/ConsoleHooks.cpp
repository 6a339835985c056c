#include "engine/console/ConsoleHooks.h"

#include <algorithm>
#include <map>

namespace lw {

namespace {
std::map<std::string, ConsoleProbes::Probe, std::less<>>& ProbeTable() {
    static std::map<std::string, ConsoleProbes::Probe, std::less<>> table;
    return table;
}
std::vector<std::string>& EventList() {
    static std::vector<std::string> events;
    return events;
}
}  // namespace

void ConsoleProbes::Register(std::string name, Probe probe) {
    ProbeTable()[std::move(name)] = std::move(probe);
}

void ConsoleProbes::Unregister(std::string_view name) {
    auto it = ProbeTable().find(name);
    if (it != ProbeTable().end()) ProbeTable().erase(it);
}

const ConsoleProbes::Probe* ConsoleProbes::Find(std::string_view name) {
    auto it = ProbeTable().find(name);
    return it == ProbeTable().end() || !it->second ? nullptr : &it->second;
}

void ConsoleProbes::Clear() {
    ProbeTable().clear();
}

void ConsoleEvents::Record(std::string text) {
    EventList().push_back(std::move(text));
}

const std::vector<std::string>& ConsoleEvents::All() {
    return EventList();
}

bool ConsoleEvents::Contains(std::string_view text) {
    const auto& events = EventList();
    return std::find(events.begin(), events.end(), text) != events.end();
}

void ConsoleEvents::Clear() {
    EventList().clear();
}

}  // namespace lw
