/*
 * Keeps one process-wide list of event texts in the order recorded, duplicates included, until
 * Clear(). Contains() matches whole entries, so part of an event's text is not found.
 */
#include "engine/console/ConsoleHooks.h"

#include <algorithm>

namespace lw {

namespace {
std::vector<std::string>& EventList() {
    static std::vector<std::string> events;
    return events;
}
}  // namespace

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
