// The web client of the browser build: the same HttpClient as on the desktop, with the browser's fetch
// doing the transfer instead of libcurl on a worker thread. Fetch answers arrive on the page's thread
// between frames; they are queued and handed to their callbacks in Poll(), as on the desktop. Redirects
// are the browser's to follow; an answer the browser will not show (another origin without permission,
// no network) fails with "network unavailable".
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/net/HttpClient.h"

namespace lw {
namespace {

constexpr const char* kOffline = "offline";
constexpr const char* kTooLarge = "response too large";
constexpr const char* kBadScheme = "unsupported scheme";
constexpr const char* kBadAddress = "invalid address";
constexpr const char* kNoNetwork = "network unavailable";
constexpr const char* kTimeout = "timeout";

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

// The error text for an address we refuse to request, or nullptr when it may be requested: an http or
// https scheme followed by "//" and a host, with no spaces or control characters.
const char* CheckAddress(std::string_view url) {
    size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return kBadAddress;
    std::string_view scheme = url.substr(0, colon);
    for (char c : scheme) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' ||
                  c == '-' || c == '.';
        if (!ok) return kBadAddress;
    }
    if (!SameText(scheme, "http") && !SameText(scheme, "https")) return kBadScheme;
    std::string_view rest = url.substr(colon + 1);
    if (rest.size() < 3 || rest.substr(0, 2) != "//" || rest[2] == '/') return kBadAddress;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return kBadAddress;
    return nullptr;
}

}  // namespace

struct HttpClient::Impl {
    struct Answer {
        Callback callback;
        HttpResponse response;
    };
    struct Request {
        Callback callback;
        size_t maxBytes = 0;
        unsigned offlineEpoch = 0;
        emscripten_fetch_t* fetch = nullptr;
    };

    std::vector<Answer> answers;
    std::unordered_map<unsigned, Request> running;  // by request number
    unsigned nextId = 1;
    bool offline = false;
    unsigned offlineEpoch = 0;
    long long timeoutMs = kDefaultTimeout.count();
    size_t maxBytes = kDefaultMaxResponseBytes;
    size_t pending = 0;

    void Fail(Callback callback, const char* error) {
        HttpResponse response;
        response.error = error;
        answers.push_back({std::move(callback), std::move(response)});
    }

    // A fetch has ended (any way): its answer is queued and the fetch released.
    void Finished(emscripten_fetch_t* fetch, bool completed) {
        const unsigned id = static_cast<unsigned>(reinterpret_cast<uintptr_t>(fetch->userData));
        auto it = running.find(id);
        if (it == running.end()) {  // nobody waits for it
            Close(fetch);
            return;
        }
        Request request = std::move(it->second);
        running.erase(it);
        HttpResponse response;
        response.status = fetch->status;
        if (request.offlineEpoch != offlineEpoch) {
            response.error = kOffline;
        } else if (!completed || fetch->status == 0) {
            const std::string_view why(fetch->statusText);
            response.error = why.find("imeout") != std::string_view::npos ? kTimeout : kNoNetwork;
            response.status = 0;
        } else if (fetch->numBytes > request.maxBytes) {
            response.error = kTooLarge;
        } else {
            response.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
        }
        Close(fetch);
        answers.push_back({std::move(request.callback), std::move(response)});
    }

    static Impl*& Live() {
        static Impl* live = nullptr;
        return live;
    }
    // Set while the client closes a running fetch itself: closing calls the error callback at once, and
    // that fetch is already accounted for.
    static bool& Closing() {
        static bool closing = false;
        return closing;
    }
    static void Close(emscripten_fetch_t* fetch) {
        Closing() = true;
        emscripten_fetch_close(fetch);
        Closing() = false;
    }
    static void OnSuccess(emscripten_fetch_t* fetch) {
        if (Closing()) return;
        if (Impl* s = Live())
            s->Finished(fetch, true);
        else
            Close(fetch);
    }
    static void OnError(emscripten_fetch_t* fetch) {
        if (Closing()) return;
        // An answer with an HTTP error status is still a completed exchange.
        const bool answered = fetch->readyState == 4 && fetch->status >= 100 && fetch->status < 600;
        if (Impl* s = Live())
            s->Finished(fetch, answered);
        else
            Close(fetch);
    }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
    Impl::Live() = impl_.get();
}

HttpClient::~HttpClient() {
    // Running fetches are let go: their callbacks never run.
    for (auto& [id, request] : impl_->running) Impl::Close(request.fetch);
    if (Impl::Live() == impl_.get()) Impl::Live() = nullptr;
}

void HttpClient::Get(std::string_view url, Callback callback) {
    Impl& s = *impl_;
    ++s.pending;
    if (s.offline) return s.Fail(std::move(callback), kOffline);
    if (const char* error = CheckAddress(url)) return s.Fail(std::move(callback), error);

    const unsigned id = s.nextId++;
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(s.timeoutMs);
    attr.userData = reinterpret_cast<void*>(static_cast<uintptr_t>(id));
    attr.onsuccess = &Impl::OnSuccess;
    attr.onerror = &Impl::OnError;
    Impl::Request& request = s.running[id];
    request.callback = std::move(callback);
    request.maxBytes = s.maxBytes;
    request.offlineEpoch = s.offlineEpoch;
    const std::string address(url);
    request.fetch = emscripten_fetch(&attr, address.c_str());
    if (!request.fetch) {
        Callback cb = std::move(request.callback);
        s.running.erase(id);
        s.Fail(std::move(cb), kNoNetwork);
    }
}

size_t HttpClient::Poll() {
    if (impl_->answers.empty()) return 0;
    std::vector<Impl::Answer> ready;
    ready.swap(impl_->answers);
    for (Impl::Answer& answer : ready) {
        --impl_->pending;
        if (answer.callback) answer.callback(answer.response);
    }
    return ready.size();
}

size_t HttpClient::Pending() const {
    return impl_->pending;
}

void HttpClient::SetTimeout(std::chrono::milliseconds timeout) {
    impl_->timeoutMs = std::clamp<long long>(timeout.count(), 1, 24LL * 3600 * 1000);
}

std::chrono::milliseconds HttpClient::Timeout() const {
    return std::chrono::milliseconds(impl_->timeoutMs);
}

void HttpClient::SetMaxResponseBytes(size_t bytes) {
    impl_->maxBytes = bytes;
}

size_t HttpClient::MaxResponseBytes() const {
    return impl_->maxBytes;
}

void HttpClient::SetOffline(bool offline) {
    Impl& s = *impl_;
    bool was = s.offline;
    s.offline = offline;
    if (!offline || was) return;
    // Running requests fail with "offline" now; their fetches end unheard.
    ++s.offlineEpoch;
    for (auto& [id, request] : s.running) {
        Impl::Close(request.fetch);
        s.Fail(std::move(request.callback), kOffline);
    }
    s.running.clear();
}

bool HttpClient::IsOffline() const {
    return impl_->offline;
}

}  // namespace lw
