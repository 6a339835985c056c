#pragma once
// Web GET requests in the background, answered on the main thread.
//
// Get() hands the request to the client's worker thread (libcurl); the answer is queued and its callback
// runs inside Poll(), which the engine calls once per frame on the main thread. A callback never runs
// inside Get(), even for requests that fail at once (bad address, offline). Failures come back as an
// answer with an error text; nothing is thrown and a bad answer never takes the game down.
//
// Only http and https are spoken, redirects included (at most 5, never to another scheme). Each request
// is bounded by the timeout and the response size cap in force when Get() was called.
//
// Use from one thread (the main thread): Get, Poll, the setters and the destructor. Destroying the client
// cancels running requests at once and drops answers not yet delivered; their callbacks never run.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace lw {

struct HttpResponse {
    // The server's status code (200, 404, ...); 0 when no status line arrived.
    long status = 0;
    // The body of a completed exchange; empty when `error` is set.
    std::string body;
    // Empty when the exchange completed (whatever the status). Otherwise what went wrong: "offline",
    // "unsupported scheme", "invalid address", "response too large", or libcurl's description
    // (connection refused, timeout, malformed answer, ...).
    std::string error;

    // Completed with a 2xx status.
    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

class HttpClient {
  public:
    using Callback = std::function<void(const HttpResponse&)>;

    static constexpr std::chrono::milliseconds kDefaultTimeout{10'000};
    static constexpr size_t kDefaultMaxResponseBytes = 64 * 1024;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a GET of `url` ("http://..." or "https://..."); `callback` gets the answer inside a later
    // Poll(). Other schemes and malformed addresses fail without any network traffic.
    void Get(std::string_view url, Callback callback);

    // Runs the callbacks of every answer that has arrived, in arrival order; returns how many ran.
    // Does not allocate when nothing has arrived.
    size_t Poll();

    // Requests not yet delivered by Poll() (queued, running or waiting for Poll).
    size_t Pending() const;

    // Whole-request time limit for later requests (connection included). Default 10 s.
    void SetTimeout(std::chrono::milliseconds timeout);
    std::chrono::milliseconds Timeout() const;

    // Largest body accepted for later requests; a bigger one fails with "response too large".
    // Default 64 KiB.
    void SetMaxResponseBytes(size_t bytes);
    size_t MaxResponseBytes() const;

    // Offline: every request, new or running, fails with "offline" (delivered through Poll()).
    void SetOffline(bool offline);
    bool IsOffline() const;
    // Network reachability as the game sees it: true unless offline.
    bool IsReachable() const { return !IsOffline(); }

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace lw
