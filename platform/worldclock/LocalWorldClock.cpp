/*
 * Serves a settable date over HTTP on the loopback address, from an httplib server whose listening
 * loop runs on a thread of its own. Start binds the port and starts that thread; the request
 * handler then reads mode, status and day count under the mutex the setters take, so an answer
 * never mixes old and new settings. Mode changes and Stop signal a condition variable that wakes
 * the requests held in Hang mode. The server, thread and port are used without the mutex, so
 * Start, Stop, running and Url belong to one controlling thread.
 */
#include "platform/worldclock/LocalWorldClock.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>

namespace lw {

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr size_t kOversizedBytes = 1024 * 1024;
// A held request gives up after this long even if nobody changes the mode, so no thread waits forever;
// the game's client has long timed out by then.
constexpr auto kLongestHang = std::chrono::seconds(60);

// Day 0, 1970-01-01, was a Thursday, so the table starts there. A negative day leaves a negative
// remainder: -1 becomes 6, Wednesday.
const char* DayName(long long daysSinceEpoch) {
    static const char* kNames[] = {"Thursday", "Friday",  "Saturday", "Sunday",
                                   "Monday",   "Tuesday", "Wednesday"};
    long long i = daysSinceEpoch % 7;
    return kNames[i < 0 ? i + 7 : i];
}

// Today in the service's time zone (UTC-5).
long long TodayAtMinusFive() {
    using namespace std::chrono;
    auto since = duration_cast<seconds>(system_clock::now().time_since_epoch()).count() - 5 * 3600;
    // Rounds down to the earlier day; plain division would put times just before 1970 in day 0.
    // One second before gives (-1 - 86399) / 86400 = -1.
    return since >= 0 ? since / 86400 : (since - 86399) / 86400;
}

}  // namespace

LocalWorldClock::LocalWorldClock() : days_(TodayAtMinusFive()) {}

LocalWorldClock::~LocalWorldClock() {
    Stop();
}

bool LocalWorldClock::Start(std::string& error) {
    if (running()) return true;
    Stop();  // joins a listener that ended by itself
    auto server = std::make_unique<httplib::Server>();
    // One request per connection, so no server thread stays waiting for a client's next one.
    server->set_keep_alive_max_count(1);
    server->Get(kPath, [this](const httplib::Request&, httplib::Response& res) {
        ++requests_;
        std::unique_lock lock(mutex_);
        if (mode_ == Mode::Hang) {
            // Held until the mode changes (then answered late, as the new mode says) or the server stops.
            changed_.wait_for(lock, kLongestHang, [this] { return stopping_ || mode_ != Mode::Hang; });
            // Waiting releases the mutex, so setters can get in meanwhile. Still being in Hang
            // here means the time ran out.
            if (stopping_ || mode_ == Mode::Hang) {
                res.status = 503;
                res.set_header("Connection", "close");
                return;
            }
        }
        const Mode mode = mode_;
        res.status = mode == Mode::Status ? status_ : 200;
        res.set_content(Body(mode), "application/json; charset=utf-8");
    });
    // The new server stays local until bound: a failed bind drops it and leaves port_ as it was.
    int port = port_;
    if (port == 0) {
        port = server->bind_to_any_port(kHost);
        if (port <= 0) {
            error = "worldclock: cannot listen on 127.0.0.1";
            return false;
        }
    } else if (!server->bind_to_port(kHost, port)) {
        error = "worldclock: cannot listen on 127.0.0.1:" + std::to_string(port) + " again";
        return false;
    }
    port_ = port;
    {
        std::lock_guard lock(mutex_);
        // Stop left this set; a request in Hang mode would otherwise get its 503 at once instead
        // of being held.
        stopping_ = false;
    }
    server_ = std::move(server);
    httplib::Server* s = server_.get();
    thread_ = std::thread([s] { s->listen_after_bind(); });
    // Listening before we return, so a Stop right after cannot miss the loop it has to end.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!s->is_running() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

// Held requests are woken first, because the listening loop waits for its handlers and the join
// would wait with it. The server is destroyed only after the join, as the thread uses it through a
// plain pointer.
void LocalWorldClock::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (server_) server_->stop();
    if (thread_.joinable()) thread_.join();
    server_.reset();
}

bool LocalWorldClock::running() const {
    return server_ && server_->is_running();
}

std::string LocalWorldClock::Url() const {
    if (port_ == 0) return {};
    return std::string("http://") + kHost + ":" + std::to_string(port_) + kPath;
}

void LocalWorldClock::SetDate(CivilDate date) {
    std::lock_guard lock(mutex_);
    days_ = date.DaysSinceEpoch();
}

void LocalWorldClock::MoveDays(long long days) {
    std::lock_guard lock(mutex_);
    days_ += days;
}

std::string LocalWorldClock::Date() const {
    std::lock_guard lock(mutex_);
    return CivilDate::FromDaysSinceEpoch(days_).Iso();
}

void LocalWorldClock::SetMode(Mode mode) {
    {
        std::lock_guard lock(mutex_);
        mode_ = mode;
    }
    changed_.notify_all();
}

void LocalWorldClock::SetStatus(int status) {
    {
        std::lock_guard lock(mutex_);
        // Mode and status change under one lock, so no request sees Status mode with the previous
        // code.
        mode_ = Mode::Status;
        status_ = status;
    }
    changed_.notify_all();
}

LocalWorldClock::Mode LocalWorldClock::mode() const {
    std::lock_guard lock(mutex_);
    return mode_;
}

// Called with the mutex held.
std::string LocalWorldClock::Body(Mode mode) const {
    const CivilDate date = CivilDate::FromDaysSinceEpoch(days_);
    std::string value = date.Iso() + "T07:00-05:00";
    // Keeps only year and month: "2026-03-01" becomes "2026-03".
    if (mode == Mode::Short) value = date.Iso().substr(0, 7);
    if (mode == Mode::BadDate) {
        char buf[32];
        // Keeps the set date's year but names 30 February, which no year has.
        std::snprintf(buf, sizeof buf, "%04d-02-30T07:00-05:00", date.year);
        value = buf;
    }
    std::string body = "{\"$id\":\"1\",";
    if (mode != Mode::NoField) body += "\"currentDateTime\":\"" + value + "\",";
    body += "\"utcOffset\":\"-05:00:00\",\"isDayLightSavingsTime\":false,\"dayOfTheWeek\":\"";
    body += DayName(days_);
    body += "\",\"timeZoneName\":\"Eastern Standard Time\",\"serviceResponse\":null";
    if (mode == Mode::Oversized) {
        body += ",\"padding\":\"";
        // The padding alone is 1 MiB, so the whole body is slightly larger.
        body.append(kOversizedBytes, 'x');
        body += "\"";
    }
    body += "}";
    return body;
}

}  // namespace lw
