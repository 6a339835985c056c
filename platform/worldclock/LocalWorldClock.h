#pragma once
// A world-clock web service of our own on 127.0.0.1, for tests and the console: it answers GET
// /api/json/est/now with the date it is set to, in the service's form
//   {"$id":"1","currentDateTime":"2026-03-01T07:00-05:00","utcOffset":"-05:00:00",...}
// and can be told to fail in the ways a real service or network does. Requests are served on the
// server's own threads; every setter may be called from the main thread while it runs.
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/CivilDate.h"

namespace httplib {
class Server;
}

namespace lw {

class LocalWorldClock {
  public:
    // What the next answers are.
    enum class Mode {
        Date,       // 200 with the date
        NoField,    // 200 with JSON that has no "currentDateTime"
        Status,     // the status set with SetStatus, and the date in the body
        Hang,       // no answer until the mode changes (then a late one) or the server stops
        Short,      // "currentDateTime" shorter than 10 characters
        BadDate,    // "currentDateTime" whose date part is not a calendar date
        Oversized,  // a well-formed answer of 1 MiB
    };

    static constexpr const char* kPath = "/api/json/est/now";

    LocalWorldClock();
    ~LocalWorldClock();
    LocalWorldClock(const LocalWorldClock&) = delete;
    LocalWorldClock& operator=(const LocalWorldClock&) = delete;

    // Listens (again) on 127.0.0.1: the first start takes a port the kernel picks, later ones the same
    // port, so an address handed out stays valid. False, with `error` set, when it cannot listen.
    bool Start(std::string& error);
    // Stops listening: requests are refused until the next Start.
    void Stop();
    bool running() const;

    // http://127.0.0.1:PORT/api/json/est/now (empty before the first Start).
    std::string Url() const;

    // The date answered (the server starts on today's date in its time zone, UTC-5).
    void SetDate(CivilDate date);
    // Moves the date by whole days (negative: back).
    void MoveDays(long long days);
    // The date as "YYYY-MM-DD".
    std::string Date() const;

    void SetMode(Mode mode);
    void SetStatus(int status);
    Mode mode() const;

    // Requests answered or held so far.
    int requests() const { return requests_; }

  private:
    std::string Body(Mode mode) const;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    long long days_ = 0;  // days since 1970-01-01
    Mode mode_ = Mode::Date;
    int status_ = 500;
    bool stopping_ = false;
    std::atomic<int> requests_{0};
    int port_ = 0;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
};

}  // namespace lw
