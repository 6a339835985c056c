/*
 * Carries GET requests from the calling thread to a worker thread and brings the answers back. Get
 * turns away bad addresses itself and queues the rest as jobs; the worker takes them in batches,
 * runs them side by side on one curl multi handle and queues an answer for each, which Poll later
 * hands to the callback. One mutex guards both queues, and callbacks and curl transfers run
 * outside it. Going offline is passed to the worker as a counter stamped on each job, not as a
 * flag.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace lw {
namespace {

constexpr const char* kOffline = "offline";
constexpr const char* kTooLarge = "response too large";
constexpr const char* kBadScheme = "unsupported scheme";
constexpr const char* kBadAddress = "invalid address";
constexpr const char* kNoNetwork = "network unavailable";

// curl's global setup must come before other curl use; call_once lets several clients share a
// single run of it.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Folds case in `a` only, so `b` must already be lower case: "HTTP" matches "http", but not the
// other way round.
bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

// The error text for an address we refuse to request, or nullptr when it may be requested.
const char* CheckAddress(std::string_view url) {
    // The text before the first colon is taken as the scheme: "example.com/x" has none and is an
    // invalid address, while "localhost:8080" yields "localhost" and ends as an unsupported
    // scheme.
    size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return kBadAddress;
    std::string_view scheme = url.substr(0, colon);
    for (char c : scheme) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' ||
                  c == '-' || c == '.';
        if (!ok) return kBadAddress;
    }
    if (!SameText(scheme, "http") && !SameText(scheme, "https")) return kBadScheme;
    // c_str() below ends at the first NUL, so curl would check and request only the part before
    // it.
    if (url.find('\0') != std::string_view::npos) return kBadAddress;
    CURLU* parsed = curl_url();
    if (!parsed) return kNoNetwork;
    CURLUcode rc = curl_url_set(parsed, CURLUPART_URL, std::string(url).c_str(), 0);
    curl_url_cleanup(parsed);
    return rc == CURLUE_OK ? nullptr : kBadAddress;
}

}  // namespace

struct HttpClient::Impl {
    struct Job {
        std::string url;
        Callback callback;
        long timeoutMs = 0;
        size_t maxBytes = 0;
        unsigned offlineEpoch = 0;  // SetOffline(true) calls seen when the request was made
    };
    struct Answer {
        Callback callback;
        HttpResponse response;
    };
    // Held by unique_ptr in `active` because curl keeps raw pointers to the transfer and its error
    // buffer; these must not move when the vector grows or shrinks.
    struct Transfer {
        Job job;
        CURL* easy = nullptr;
        std::string body;
        bool tooLarge = false;
        char errors[CURL_ERROR_SIZE] = {};
    };

    std::mutex mutex;
    std::vector<Job> incoming;    // guarded by mutex
    std::vector<Answer> answers;  // guarded by mutex
    std::atomic<bool> stop{false};
    std::atomic<bool> offline{false};
    // A counter survives a quick off-and-on that the worker never saw as a flag: a job stamped 0
    // fails once the counter is 1, even if the client is online again, while a job made after that
    // carries 1 and runs.
    std::atomic<unsigned> offlineEpoch{0};
    long long timeoutMs = kDefaultTimeout.count();
    size_t maxBytes = kDefaultMaxResponseBytes;
    size_t pending = 0;  // main thread only
    CURLM* multi = nullptr;
    std::thread worker;
    std::vector<std::unique_ptr<Transfer>> active;  // worker thread only

    // Called from both threads, and never with the mutex already held, since it is not recursive.
    void Deliver(Callback callback, HttpResponse response) {
        std::lock_guard lock(mutex);
        answers.push_back({std::move(callback), std::move(response)});
    }
    void Fail(Callback callback, const char* error) {
        HttpResponse response;
        response.error = error;
        Deliver(std::move(callback), std::move(response));
    }

    static size_t Write(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        size_t bytes = size * count;
        // The room left is computed without wrapping below zero. With a cap of 65536 and 65000
        // bytes stored, a chunk of 536 fits and one of 537 ends the transfer.
        if (bytes > t->job.maxBytes - std::min(t->body.size(), t->job.maxBytes)) {
            t->tooLarge = true;
            return 0;  // anything but `bytes` ends the transfer
        }
        t->body.append(data, bytes);
        return bytes;
    }

    void Start(Job job) {
        // The job may have waited in the queue while the client went offline.
        if (job.offlineEpoch != offlineEpoch.load()) {
            Fail(std::move(job.callback), kOffline);
            return;
        }
        auto t = std::make_unique<Transfer>();
        t->job = std::move(job);
        t->easy = curl_easy_init();
        if (!t->easy) {
            Fail(std::move(t->job.callback), kNoNetwork);
            return;
        }
        CURL* e = t->easy;
        curl_easy_setopt(e, CURLOPT_URL, t->job.url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, t->job.timeoutMs);
        // Without this, curl's own connect limit of 300 s would cut short a longer timeout.
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, t->job.timeoutMs);
        // Keeps curl from using signals for timeouts, which is unsafe in a process with several
        // threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(e, CURLOPT_USERAGENT, "lotwright");
        // Stops early when the server announces too large a size; Write catches bodies of
        // unannounced length. The clamp keeps the value inside the signed curl_off_t.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(std::min<size_t>(t->job.maxBytes, 1ULL << 62)));
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::Write);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errors);
        if (curl_multi_add_handle(multi, e) != CURLM_OK) {
            curl_easy_cleanup(e);
            Fail(std::move(t->job.callback), kNoNetwork);
            return;
        }
        active.push_back(std::move(t));
    }

    // Ends an active transfer: its answer is built from `code` unless `error` overrides it, and queued
    // unless `deliver` is false.
    void Finish(size_t index, CURLcode code, const char* error, bool deliver) {
        // `t` refers into `active`, so the erase comes last. It shifts later transfers down one
        // index, which callers looping over `active` must allow for.
        Transfer& t = *active[index];
        HttpResponse response;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &response.status);
        if (error) {
            response.error = error;
        } else if (code == CURLE_OK) {
            response.body = std::move(t.body);
        } else if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            response.error = kTooLarge;
        } else {
            response.error = t.errors[0] ? t.errors : curl_easy_strerror(code);
        }
        // A handle has to leave the multi handle before it is cleaned up.
        curl_multi_remove_handle(multi, t.easy);
        curl_easy_cleanup(t.easy);
        if (deliver) Deliver(std::move(t.job.callback), std::move(response));
        active.erase(active.begin() + static_cast<std::ptrdiff_t>(index));
    }

    void Run() {
        while (true) {
            std::vector<Job> fresh;
            {
                std::lock_guard lock(mutex);
                if (stop) break;
                // Swapping empties the queue in one short lock, so Get never waits for curl work.
                fresh.swap(incoming);
            }
            for (Job& job : fresh) Start(std::move(job));
            unsigned epoch = offlineEpoch.load();
            // Runs backwards because Finish erases entry i; the indexes still to visit stay valid.
            for (size_t i = active.size(); i-- > 0;)
                if (active[i]->job.offlineEpoch != epoch) Finish(i, CURLE_OK, kOffline, true);

            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                for (size_t i = 0; i < active.size(); ++i) {
                    if (active[i]->easy == msg->easy_handle) {
                        // `msg` does not outlive the handle's removal, so the result is passed by
                        // value and `msg` is not touched afterwards.
                        Finish(i, msg->data.result, nullptr, true);
                        break;
                    }
                }
            }
            // A wakeup sent before this call makes it return at once, so a job queued since the
            // swap does not wait out the second.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);  // woken early by Get, SetOffline, ~HttpClient
        }
        while (!active.empty()) Finish(active.size() - 1, CURLE_OK, nullptr, false);
    }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
    InitCurlOnce();
    impl_->multi = curl_multi_init();
}

// The worker must be joined before the multi handle is freed, as it uses that handle until it has
// dropped its last transfer.
HttpClient::~HttpClient() {
    if (impl_->worker.joinable()) {
        {
            std::lock_guard lock(impl_->mutex);
            impl_->stop = true;
        }
        curl_multi_wakeup(impl_->multi);
        impl_->worker.join();
    }
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

void HttpClient::Get(std::string_view url, Callback callback) {
    Impl& s = *impl_;
    // Counted before the early returns, because a refused request also queues an answer, and Poll
    // subtracts one per answer.
    ++s.pending;
    if (s.offline) return s.Fail(std::move(callback), kOffline);
    if (!s.multi) return s.Fail(std::move(callback), kNoNetwork);
    if (const char* error = CheckAddress(url)) return s.Fail(std::move(callback), error);

    Impl::Job job;
    job.url = std::string(url);
    job.callback = std::move(callback);
    job.timeoutMs = static_cast<long>(s.timeoutMs);
    job.maxBytes = s.maxBytes;
    job.offlineEpoch = s.offlineEpoch.load();
    {
        std::lock_guard lock(s.mutex);
        s.incoming.push_back(std::move(job));
    }
    // Started by the first accepted request; a client that never gets that far has no thread.
    if (!s.worker.joinable()) s.worker = std::thread([&s] { s.Run(); });
    curl_multi_wakeup(s.multi);
}

size_t HttpClient::Poll() {
    std::vector<Impl::Answer> ready;
    {
        std::lock_guard lock(impl_->mutex);
        if (impl_->answers.empty()) return 0;
        // Callbacks run without the lock, so they may call Get; an answer queued meanwhile waits
        // for the next Poll.
        ready.swap(impl_->answers);
    }
    for (Impl::Answer& answer : ready) {
        // Lowered first, so Pending() inside the callback no longer counts this request.
        --impl_->pending;
        if (answer.callback) answer.callback(answer.response);
    }
    return ready.size();
}

size_t HttpClient::Pending() const {
    return impl_->pending;
}

void HttpClient::SetTimeout(std::chrono::milliseconds timeout) {
    // libcurl reads 0 as "no limit"; the shortest limit we pass is 1 ms. Kept within a long's range.
    impl_->timeoutMs = std::clamp<long long>(timeout.count(), 1, 24LL * 3600 * 1000);
}

std::chrono::milliseconds HttpClient::Timeout() const {
    return std::chrono::milliseconds(impl_->timeoutMs);
}

// With 0, any body byte fails the request and only empty bodies pass.
void HttpClient::SetMaxResponseBytes(size_t bytes) {
    impl_->maxBytes = bytes;
}

size_t HttpClient::MaxResponseBytes() const {
    return impl_->maxBytes;
}

void HttpClient::SetOffline(bool offline) {
    bool was = impl_->offline.exchange(offline);
    // Only the change from online to offline moves the counter; repeating the call or going back
    // online cancels nothing.
    if (offline && !was) {
        ++impl_->offlineEpoch;
        if (impl_->worker.joinable()) curl_multi_wakeup(impl_->multi);
    }
}

bool HttpClient::IsOffline() const {
    return impl_->offline;
}

}  // namespace lw
