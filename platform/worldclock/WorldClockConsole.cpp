/*
 * Turns a worldclock command into a Step while its arguments are read, and touches the service
 * only when the returned action runs. Run makes the service on first use, has it listening,
 * applies the step and passes the address to the registered callback. Service and callback are
 * statics shared without a lock by registering, running and stopping, so these belong on one
 * thread. After StopConsoleWorldClock a further command would make a fresh service, but its
 * address reaches no callback until the commands are registered again.
 */
#include "platform/worldclock/WorldClockConsole.h"

#include <memory>

#include "engine/console/Console.h"
#include "engine/console/ConsoleRegistry.h"
#include "engine/core/CivilDate.h"
#include "engine/core/Log.h"
#include "platform/worldclock/LocalWorldClock.h"

namespace lw {

namespace {

std::unique_ptr<LocalWorldClock>& Service() {
    static std::unique_ptr<LocalWorldClock> service;
    return service;
}

std::function<void(const std::string&)>& Pointer() {
    static std::function<void(const std::string&)> point;
    return point;
}

// One worldclock command as parsed: what to do to the service.
struct Step {
    enum class Kind { Date, Days, Status, Mode, Down } kind = Kind::Date;
    CivilDate date;
    // The days to move for Days, the HTTP status for Status; the other kinds leave it 0.
    long long number = 0;
    LocalWorldClock::Mode mode = LocalWorldClock::Mode::Date;
    std::string text;  // as written, for the log
};

void Run(Console& console, const Step& step) {
    std::unique_ptr<LocalWorldClock>& service = Service();
    if (!service) service = std::make_unique<LocalWorldClock>();
    // Handled before Start, so "down" never opens a port just to close it, and the callback is not
    // called.
    if (step.kind == Step::Kind::Down) {
        service->Stop();
        Log::Info("World clock: down");
        return;
    }
    std::string error;
    // Returns at once when already listening; after "down" it listens again on the earlier port.
    // On failure the date and mode stay as they were.
    if (!service->Start(error)) {
        console.Fail(2, error);
        return;
    }
    switch (step.kind) {
        case Step::Kind::Date:
            // The date is set before the mode: leaving Hang wakes held requests, and they must
            // find the new date. Setting the mode also ends any failure mode still in force.
            service->SetDate(step.date);
            service->SetMode(LocalWorldClock::Mode::Date);
            break;
        case Step::Kind::Days:
            // Counts from the service's current date, so "+1" twice moves it two days.
            service->MoveDays(step.number);
            service->SetMode(LocalWorldClock::Mode::Date);
            break;
        case Step::Kind::Status:
            service->SetStatus(static_cast<int>(step.number));
            break;
        case Step::Kind::Mode:
            service->SetMode(step.mode);
            break;
        // Already dealt with above; listed so that the switch covers each kind.
        case Step::Kind::Down:
            break;
    }
    if (Pointer()) Pointer()(service->Url());
    Log::Info("World clock: " + step.text + " (" + service->Date() + ") at " + service->Url());
}

}  // namespace

void RegisterWorldClockConsoleCommands(std::function<void(const std::string& url)> pointGameAt) {
    // Actions look the callback up when they run, so registering again redirects later commands
    // too.
    Pointer() = std::move(pointGameAt);
    using Mode = LocalWorldClock::Mode;
    ConsoleRegistry::AddCommand(
        "worldclock",
        {{"worldclock YYYY-MM-DD|+DAYS|-DAYS",
          "starts the local world-clock service on 127.0.0.1 (first use; today's date at UTC-5), answers "
          "that "
          "date or moves it by whole days, and points the game's calendar at it"},
         {"worldclock nofield|status N|hang|short|baddate|huge",
          "the service answers without \"currentDateTime\", with status N (100-599), not at all until told "
          "otherwise (a held request then gets the new answer late), with a value under 10 characters, with "
          "an impossible date, or with a 1 MiB body"},
         {"worldclock down", "the service stops listening (connections refused) until the next worldclock"}},
        [](ConsoleArgs& a) -> ConsoleAction {
            Step step;
            // The first word decides how many arguments are expected, so it is looked at before
            // being taken.
            const std::string what = a.Peek();
            step.text = what;
            if (what == "status") {
                a.Count(2);
                a.Text();
                step.kind = Step::Kind::Status;
                step.number = a.Int("status", 100, 599);
                // The log text is rebuilt from the parsed number, for example "status 503".
                step.text += " " + std::to_string(step.number);
            } else {
                a.Count(1);
                a.Text();
                static const std::pair<const char*, Mode> kModes[] = {{"nofield", Mode::NoField},
                                                                      {"hang", Mode::Hang},
                                                                      {"short", Mode::Short},
                                                                      {"baddate", Mode::BadDate},
                                                                      {"huge", Mode::Oversized}};
                for (const auto& [name, mode] : kModes)
                    if (what == name) {
                        step.kind = Step::Kind::Mode;
                        step.mode = mode;
                    }
                // The loop has already filled in the step; this branch keeps a mode's name from
                // being tried as a date.
                if (step.kind == Step::Kind::Mode) {
                    // one of the failure modes
                } else if (what == "down") {
                    step.kind = Step::Kind::Down;
                } else if (!what.empty() && (what[0] == '+' || what[0] == '-')) {
                    // The sign alone selects a day count: "+7" moves a week ahead, while "7" is
                    // tried as a date.
                    step.kind = Step::Kind::Days;
                    if (!ParseConsoleInt(what, step.number) || step.number < -100000 || step.number > 100000)
                        a.Fail("not a day count \"" + what + "\" (+DAYS or -DAYS)");
                } else if (std::optional<CivilDate> date = CivilDate::FromIso(what)) {
                    step.kind = Step::Kind::Date;
                    step.date = *date;
                } else if (a.ok()) {
                    // Given only if reading the arguments has not failed already, so the earlier
                    // error stands.
                    a.Fail("not a date YYYY-MM-DD, +DAYS or a world-clock mode: \"" + what + "\"");
                }
            }
            // The step is captured by value because the action runs after this function has
            // returned.
            return [step](Console& console) { Run(console, step); };
        });
}

void StopConsoleWorldClock() {
    // Destroying the service stops its server and joins its thread, so neither lasts until static
    // destruction. Clearing the callback also releases whatever it captured.
    Service().reset();
    Pointer() = nullptr;
}

}  // namespace lw
