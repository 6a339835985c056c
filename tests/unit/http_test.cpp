// The background HTTP client, against tiny servers on 127.0.0.1.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "engine/net/HttpClient.h"

namespace lw {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A loopback server on a port the kernel picks. It serves up to `connections` connections one after the
// other with `handler` and then stops; it also stops when destroyed or after 10 s without a client.
class TestServer {
  public:
    using Handler = std::function<void(int fd, const std::atomic<bool>& stop)>;

    // The socket is bound and listening before the constructor returns, so a client may connect at
    // once: the kernel queues the connection until the server thread gets round to accepting it.
    TestServer(int connections, Handler handler) {
        listen_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel choose a free port, so several servers can run side by side in
        // one test. The choice is read back below with getsockname.
        addr.sin_port = 0;
        int on = 1;
        setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        // A failure here is reported to the test and leaves the port at 0 and the thread
        // unstarted. The destructor copes with both, because it joins only a joinable thread.
        if (bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(listen_, 8) != 0) {
            ADD_FAILURE() << "cannot listen on 127.0.0.1";
            return;
        }
        socklen_t len = sizeof addr;
        getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // The handler and the count are captured by value because the parameters are gone once the
        // constructor returns. The thread also uses `this`, so the object must stay where it is
        // until the destructor has joined the thread.
        thread_ = std::thread([this, connections, handler] {
            for (int served = 0; served < connections && !stop_;) {
                pollfd p{listen_, POLLIN, 0};
                // Restarted for each connection, so the 10 s limit is on the wait for the next
                // client and not on the server's whole life.
                auto waitStart = Clock::now();
                int ready = 0;
                // Polling in slices of 20 ms lets the thread notice `stop_` soon, which keeps the
                // destructor from hanging on a client that does not come.
                while (!stop_ && (ready = poll(&p, 1, 20)) == 0 && Clock::now() - waitStart < 10s) {
                }
                // Zero means the wait ran out or the server was stopped, a negative value that
                // poll failed. Either way there is no connection to accept.
                if (ready <= 0) break;
                int fd = accept(listen_, nullptr, nullptr);
                if (fd < 0) break;
                // Counted before the handler runs, so WaitAccepted can return while the handler
                // still holds the connection open. The tests that interrupt a running request
                // depend on this.
                ++accepted_;
                // The handler runs on the server thread and gets the stop flag so that a long one
                // can leave early. The descriptor stays ours and is closed right after it, which
                // also marks the end of an answer sent without a length.
                handler(fd, stop_);
                close(fd);
                ++served;
            }
        });
    }
    // The order matters: raise the flag, wait for the thread, and close the listening socket last,
    // since the thread polls and accepts on it until it ends.
    ~TestServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (listen_ >= 0) close(listen_);
    }

    int Port() const { return port_; }
    std::string Url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int Accepted() const { return accepted_; }
    // Waits (bounded) until the server has taken `n` connections.
    bool WaitAccepted(int n) const {
        // On timeout the result is false instead of an endless wait, so callers wrap it in
        // ASSERT_TRUE.
        auto start = Clock::now();
        while (accepted_ < n && Clock::now() - start < 10s) std::this_thread::sleep_for(2ms);
        return accepted_ >= n;
    }

  private:
    // Stays negative when no socket could be made, which tells the destructor that there is
    // nothing to close.
    int listen_ = -1;
    int port_ = 0;
    // Written by the test's thread and read by the server thread, hence atomic. The counter below
    // crosses between them the other way.
    std::atomic<bool> stop_{false};
    std::atomic<int> accepted_{0};
    std::thread thread_;
};

// Reads the request head (up to the blank line), waiting at most 5 s.
std::string ReadRequest(int fd) {
    std::string request;
    auto start = Clock::now();
    // The head may arrive in several pieces, so the search for the blank line runs over everything
    // collected so far and not just over the latest chunk.
    while (request.find("\r\n\r\n") == std::string::npos && Clock::now() - start < 5s) {
        pollfd p{fd, POLLIN, 0};
        // A quiet or failed poll goes back to the loop condition, where the 5 s limit is checked
        // again.
        if (poll(&p, 1, 20) <= 0) continue;
        char chunk[1024];
        ssize_t n = recv(fd, chunk, sizeof chunk, 0);
        // Zero means the client closed its side, a negative value an error. The caller gets
        // whatever had arrived by then.
        if (n <= 0) break;
        request.append(chunk, static_cast<size_t>(n));
    }
    return request;
}

// One send may take only part of the data, as with the 1 MiB body of the cap test, so the loop
// goes on from the first unsent byte.
void SendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return. Without it
        // SIGPIPE would end the whole test process when a client hangs up early, for example on an
        // answer over its cap.
        ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;  // the client went away
        sent += static_cast<size_t>(n);
    }
}

// Answers every connection with `raw` after reading the request.
TestServer::Handler Raw(std::string raw) {
    // The text is copied into the handler, which outlives this call. The request is read before
    // answering because closing a socket with unread input can reset the connection and lose the
    // answer on its way.
    return [raw](int fd, const std::atomic<bool>&) {
        ReadRequest(fd);
        SendAll(fd, raw);
    };
}

// Without a length the body ends where the connection closes, so a client can learn its size only
// by counting what arrives. Each extra header must bring its own line end, as the text is inserted
// unchanged.
std::string Response(int status, const std::string& body, bool withLength = true,
                     const std::string& extraHeaders = "") {
    std::string head = "HTTP/1.1 " + std::to_string(status) + " X\r\nConnection: close\r\n" + extraHeaders;
    if (withLength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return head + "\r\n" + body;
}

// Reads the request and then holds the connection without answering until the client leaves.
void NeverAnswer(int fd, const std::atomic<bool>& stop) {
    ReadRequest(fd);
    auto start = Clock::now();
    // Three things end the hold: the server being destroyed, the client closing, or 30 s passing.
    // The last is longer than the time limits of the tests that use this handler, apart from the
    // 60 s one that is cancelled.
    while (!stop && Clock::now() - start < 30s) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 20) > 0) {
            char c;
            // Stray bytes are read and dropped. Only end of stream or an error counts as the
            // client having left.
            if (recv(fd, &c, 1, 0) <= 0) return;
        }
    }
}

// Polls (bounded) until `done` turns true.
bool PollUntil(HttpClient& client, const bool& done, std::chrono::seconds guard = 15s) {
    // `done` is a reference to a flag that the caller's callback sets. The callback runs inside
    // Poll on this same thread, so a plain bool is enough.
    auto start = Clock::now();
    while (!done && Clock::now() - start < guard) {
        client.Poll();
        if (!done) std::this_thread::sleep_for(2ms);
    }
    return done;
}

// One GET through Poll; nullopt when nothing arrived within the guard time.
std::optional<HttpResponse> Fetch(HttpClient& client, const std::string& url) {
    std::optional<HttpResponse> got;
    bool done = false;
    client.Get(url, [&](const HttpResponse& r) {
        got = r;
        done = true;
    });
    // The result is not checked here: if the guard time runs out, `got` is still unset and the
    // caller's ASSERT_TRUE reports it.
    PollUntil(client, done);
    return got;
}

TEST(HttpClient, DeliversTheAnswerOnlyThroughPollOnTheCallingThread) {
    const std::string body = R"({"currentDateTime":"2024-03-05T10:00-05:00"})";
    TestServer server(1, Raw(Response(200, body, true, "Content-Type: application/json\r\n")));
    HttpClient client;
    bool done = false;
    HttpResponse got;
    std::thread::id callbackThread;
    client.Get(server.Url("/api/json/est/now"), [&](const HttpResponse& r) {
        got = r;
        done = true;
        callbackThread = std::this_thread::get_id();
    });
    // A request counts as pending from the moment Get returns, and until its callback has run in
    // Poll.
    EXPECT_EQ(client.Pending(), 1u);
    // Makes sure the transfer has really begun before the pause, so that the check after it says
    // something about a running request.
    ASSERT_TRUE(server.WaitAccepted(1));
    std::this_thread::sleep_for(100ms);  // the answer has most likely arrived, yet nothing runs without Poll
    EXPECT_FALSE(done);

    ASSERT_TRUE(PollUntil(client, done));
    // The callback stored the id of the thread it ran on. It must be the one calling Poll and not
    // a worker of the client.
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body, body);
    EXPECT_EQ(got.error, "");
    EXPECT_TRUE(got.Ok());
    EXPECT_EQ(client.Pending(), 0u);
    // Poll returns how many callbacks it ran, so zero shows that the finished request has left the
    // queue.
    EXPECT_EQ(client.Poll(), 0u);  // delivered once only
}

// A 404 is a complete answer as far as the transfer goes: status and body are handed over as they
// came, and only Ok() tells it from a success.
TEST(HttpClient, ErrorStatusesArriveAsCompletedAnswers) {
    TestServer server(1, Raw(Response(404, "nope")));
    HttpClient client;
    auto got = Fetch(client, server.Url("/missing"));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->status, 404);
    EXPECT_EQ(got->body, "nope");
    EXPECT_EQ(got->error, "");
    EXPECT_FALSE(got->Ok());
}

TEST(HttpClient, BodiesOverTheCapFail) {
    struct Case {
        size_t cap;
        size_t size;
        bool withLength;
        bool ok;
    };
    const size_t kib64 = HttpClient::kDefaultMaxResponseBytes;
    // The sizes sit on both sides of the limit: 65536 bytes pass a cap of 65536 and 65537 do not.
    // With a length the header already gives the size away; without one the client has to stop
    // while the bytes are coming in.
    const Case cases[] = {
        {kib64, kib64, true, true},       {kib64, kib64 + 1, true, false}, {kib64, kib64, false, true},
        {kib64, kib64 + 1, false, false}, {kib64, 1 << 20, false, false},  {10, 10, true, true},
        {10, 11, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "cap " << c.cap << " size " << c.size << " length " << c.withLength);
        TestServer server(1, Raw(Response(200, std::string(c.size, 'a'), c.withLength)));
        HttpClient client;
        // Set only when it differs, so that the other rows run with the built-in default.
        if (c.cap != kib64) client.SetMaxResponseBytes(c.cap);
        EXPECT_EQ(client.MaxResponseBytes(), c.cap);
        auto got = Fetch(client, server.Url());
        ASSERT_TRUE(got);
        if (c.ok) {
            EXPECT_EQ(got->error, "");
            EXPECT_EQ(got->body.size(), c.size);
        } else {
            EXPECT_EQ(got->error, "response too large");
            // The part received before the limit was hit is not handed over.
            EXPECT_EQ(got->body, "");
        }
    }
}

TEST(HttpClient, RefusesOtherSchemesAndBadAddressesWithoutTraffic) {
    // This server exists to show that nobody calls: its count of accepted connections must still
    // be zero at the end.
    TestServer server(1, Raw(Response(200, "should not be asked")));
    const std::string port = std::to_string(server.Port());
    struct Case {
        std::string url;
        const char* error;
    };
    // The last address is built with an explicit length of 3, which keeps the zero byte inside it.
    // As a plain C string it would end at the slash and be a valid address.
    const Case cases[] = {
        {"ftp://127.0.0.1:" + port + "/", "unsupported scheme"},
        {"file:///etc/passwd", "unsupported scheme"},
        {"gopher://127.0.0.1:" + port + "/", "unsupported scheme"},
        {"javascript:alert(1)", "unsupported scheme"},
        {"127.0.0.1:" + port + "/", "unsupported scheme"},
        {"", "invalid address"},
        {"://127.0.0.1/", "invalid address"},
        {"http://", "invalid address"},
        {"http://127.0.0.1:" + port + "/a b", "invalid address"},
        {std::string("http://127.0.0.1:") + port + std::string("/\0x", 3), "invalid address"},
    };
    HttpClient client;
    std::vector<std::string> errors;
    for (const Case& c : cases) client.Get(c.url, [&](const HttpResponse& r) { errors.push_back(r.error); });
    EXPECT_TRUE(errors.empty());  // nothing runs inside Get
    // Refused requests wait for Poll like the others, and a single call delivers all ten. The
    // comparison by index below also requires them to come in the order of the Get calls.
    EXPECT_EQ(client.Poll(), std::size(cases));
    ASSERT_EQ(errors.size(), std::size(cases));
    for (size_t i = 0; i < errors.size(); ++i) EXPECT_EQ(errors[i], cases[i].error) << cases[i].url;
    // Gives a connection opened by mistake time to reach accept, since checking at once could pass
    // too early.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(server.Accepted(), 0);
}

TEST(HttpClient, FollowsRedirectsOnlyToHttp) {
    // The target is made first because its port goes into the redirect of the other server.
    TestServer target(1, Raw(Response(200, "moved here")));
    TestServer hop(1, Raw(Response(302, "", true, "Location: " + target.Url("/final") + "\r\n")));
    HttpClient client;
    auto got = Fetch(client, hop.Url());
    ASSERT_TRUE(got);
    EXPECT_EQ(got->error, "");
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->body, "moved here");

    // The same redirect with another scheme. The scheme rule has to hold for the address in a
    // Location header too, not just for the one passed to Get.
    const std::string ftp = "ftp://127.0.0.1:" + std::to_string(target.Port()) + "/x";
    TestServer toFtp(1, Raw(Response(302, "", true, "Location: " + ftp + "\r\n")));
    got = Fetch(client, toFtp.Url());
    ASSERT_TRUE(got);
    EXPECT_NE(got->error, "");
    EXPECT_EQ(got->body, "");
}

TEST(HttpClient, OfflineFailsThroughPollWithoutTraffic) {
    // Allows a single connection, which the offline request must leave unused for the fetch at the
    // end of the test.
    TestServer server(1, Raw(Response(200, "online again")));
    HttpClient client;
    client.SetOffline(true);
    EXPECT_TRUE(client.IsOffline());
    EXPECT_FALSE(client.IsReachable());

    bool done = false;
    HttpResponse got;
    client.Get(server.Url(), [&](const HttpResponse& r) {
        got = r;
        done = true;
    });
    EXPECT_FALSE(done);
    // The refusal is ready at once, so one Poll without any waiting is enough to deliver it.
    EXPECT_EQ(client.Poll(), 1u);
    EXPECT_TRUE(done);
    EXPECT_EQ(got.error, "offline");
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(server.Accepted(), 0);

    client.SetOffline(false);
    EXPECT_TRUE(client.IsReachable());
    auto again = Fetch(client, server.Url());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->body, "online again");
}

TEST(HttpClient, GoingOfflineEndsRunningRequests) {
    TestServer server(1, NeverAnswer);
    HttpClient client;
    bool done = false;
    HttpResponse got;
    client.Get(server.Url(), [&](const HttpResponse& r) {
        got = r;
        done = true;
    });
    // Without this wait the switch could come before the request had connected, and the test would
    // only repeat the one above.
    ASSERT_TRUE(server.WaitAccepted(1));
    client.SetOffline(true);
    ASSERT_TRUE(PollUntil(client, done, 5s));  // well before the 10 s timeout
    EXPECT_EQ(got.error, "offline");
}

TEST(HttpClient, ConnectionRefusedIsAnError) {
    // A port that was just free: bound, never listened on, closed.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t len = sizeof addr;
    // Reads the port the kernel chose before the descriptor is closed, since the request below
    // needs it.
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);

    HttpClient client;
    auto got = Fetch(client, "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/");
    ASSERT_TRUE(got);
    // The wording is left open here; that there is an error and no status is what counts.
    EXPECT_NE(got->error, "");
    EXPECT_EQ(got->status, 0);
    EXPECT_FALSE(got->Ok());
}

TEST(HttpClient, TimeoutEndsASilentServer) {
    TestServer server(1, NeverAnswer);
    HttpClient client;
    // One second keeps the test short and well inside the 15 s guard of PollUntil, so it is the
    // client that gives up first.
    client.SetTimeout(1s);
    EXPECT_EQ(client.Timeout(), 1s);
    auto got = Fetch(client, server.Url());
    ASSERT_TRUE(got);
    EXPECT_NE(got->error.find("timed out"), std::string::npos) << got->error;
    EXPECT_EQ(got->status, 0);
}

TEST(HttpClient, MalformedAnswersAreErrors) {
    // Besides silence and plain noise: a status that is no number, 5 bytes where 100 were
    // promised, a chunk size that is not hexadecimal, and a length too big for 64 bits.
    const char* answers[] = {
        "",  // closed without a word
        "garbage\r\n\r\n",
        "HTTP/1.1 abc\r\n\r\n",
        "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nshort",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nabc\r\n0\r\n\r\n",
        "HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999999\r\n\r\nx",
    };
    for (const char* answer : answers) {
        SCOPED_TRACE(answer);
        TestServer server(1, Raw(answer));
        HttpClient client;
        auto got = Fetch(client, server.Url());
        ASSERT_TRUE(got);
        EXPECT_NE(got->error, "");
        // Matters most for the answer cut short: its 5 bytes did arrive, but must not pass for a
        // body.
        EXPECT_EQ(got->body, "");
    }
}

TEST(HttpClient, ServesSeveralRequestsAtOnce) {
    // Three servers are needed because one TestServer handles its connections strictly one after
    // the other.
    TestServer a(1, Raw(Response(200, "a"))), b(1, Raw(Response(200, "b"))), c(1, Raw(Response(200, "c")));
    HttpClient client;
    std::string bodies[3];
    int answered = 0;
    const TestServer* servers[] = {&a, &b, &c};
    // The index is captured by value, so each callback files its answer under its own request,
    // whatever order the answers come in.
    for (int i = 0; i < 3; ++i)
        client.Get(servers[i]->Url(), [&, i](const HttpResponse& r) {
            bodies[i] = r.body;
            ++answered;
        });
    EXPECT_EQ(client.Pending(), 3u);
    auto start = Clock::now();
    while (answered < 3 && Clock::now() - start < 15s) {
        client.Poll();
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_EQ(bodies[0], "a");
    EXPECT_EQ(bodies[1], "b");
    EXPECT_EQ(bodies[2], "c");
    EXPECT_EQ(client.Pending(), 0u);
}

TEST(HttpClient, DestroyingCancelsRunningRequests) {
    TestServer server(1, NeverAnswer);
    // Declared outside the inner block, as is the server, so both outlive the client and the flag
    // can still be checked after it is gone.
    bool called = false;
    auto start = Clock::now();
    {
        HttpClient client;
        // Far above the 10 s allowed below, so a destructor that waited for the transfer to time
        // out would fail the test.
        client.SetTimeout(60s);
        client.Get(server.Url(), [&](const HttpResponse&) { called = true; });
        ASSERT_TRUE(server.WaitAccepted(1));
    }
    // The destructor cancelled the transfer instead of waiting out the 60 s limit.
    EXPECT_LT(Clock::now() - start, 10s);
    // Cancelling drops the callback. Running it from the destructor could reach into objects the
    // caller has already let go.
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace lw
