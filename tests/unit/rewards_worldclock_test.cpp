// The local world-clock service, asked through the game's web client: every answer it can be told to give.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/net/HttpClient.h"
#include "game/rewards/RewardDates.h"
#include "platform/worldclock/LocalWorldClock.h"

namespace lw {
namespace {

using namespace std::chrono_literals;
using Mode = LocalWorldClock::Mode;

// One GET through the client, waited for (at most 15 s).
HttpResponse Fetch(HttpClient& client, const std::string& url) {
    HttpResponse got;
    bool done = false;
    // The callback writes to the locals above, and the polling loop below is what gets it
    // delivered.
    client.Get(url, [&](const HttpResponse& r) {
        got = r;
        done = true;
    });
    const auto until = std::chrono::steady_clock::now() + 15s;
    while (!done && std::chrono::steady_clock::now() < until) {
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
    // EXPECT and not ASSERT, because GoogleTest's fatal checks can't be used in a function that
    // returns a value. Without an answer the caller gets an empty response.
    EXPECT_TRUE(done) << "no answer from " << url;
    return got;
}

// Starts a separate clock for each test on the loopback address. The port is not fixed here, so
// tests take the address from Url() after Start.
class WorldClockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(clock.Start(error)) << error;
        ASSERT_TRUE(clock.Url().starts_with("http://127.0.0.1:")) << clock.Url();
        ASSERT_TRUE(clock.Url().ends_with("/api/json/est/now"));
    }
    LocalWorldClock clock;
    HttpClient client;
};

TEST_F(WorldClockTest, AnswersTheDateItIsSetToAndMovesItByDays) {
    clock.SetDate({2026, 2, 27});
    HttpResponse r = Fetch(client, clock.Url());
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_NE(r.body.find(R"("currentDateTime":"2026-02-27T07:00-05:00")"), std::string::npos) << r.body;
    EXPECT_NE(r.body.find(R"("dayOfTheWeek":"Friday")"), std::string::npos) << r.body;
    // 2026 is no leap year, so two days after 27 February is 1 March. Moves add up: the next one
    // counts 3 days back from there, to 26 February.
    clock.MoveDays(2);
    EXPECT_EQ(DateFromClockAnswer(Fetch(client, clock.Url()))->Iso(), "2026-03-01");
    clock.MoveDays(-3);
    EXPECT_EQ(DateFromClockAnswer(Fetch(client, clock.Url()))->Iso(), "2026-02-26");
}

TEST_F(WorldClockTest, EachFailureModeGivesAnAnswerWithoutADate) {
    clock.SetDate({2026, 3, 1});
    struct Case {
        Mode mode;
        long status;
        const char* error;  // "" for a completed exchange
    };
    const Case cases[] = {
        {Mode::NoField, 200, ""},
        {Mode::Short, 200, ""},
        {Mode::BadDate, 200, ""},
        {Mode::Oversized, 200, "response too large"},
    };
    for (const Case& c : cases) {
        clock.SetMode(c.mode);
        HttpResponse r = Fetch(client, clock.Url());
        EXPECT_EQ(r.error, c.error) << static_cast<int>(c.mode);
        // A mode with an error text is cut off by the client, so its status is not compared. The
        // others are complete 200 answers whose body simply holds no usable date.
        if (!*c.error) {
            EXPECT_EQ(r.status, c.status) << r.body;
        }
        EXPECT_FALSE(DateFromClockAnswer(r)) << r.body.substr(0, 200);
    }
    // Takes over from the mode set last in the loop: the answer is now a complete 500, no longer
    // an oversized one. Setting the Date mode below brings normal answers back.
    clock.SetStatus(500);
    HttpResponse r = Fetch(client, clock.Url());
    EXPECT_EQ(r.status, 500);
    EXPECT_TRUE(r.error.empty());
    EXPECT_FALSE(DateFromClockAnswer(r));
    clock.SetMode(Mode::Date);
    EXPECT_TRUE(DateFromClockAnswer(Fetch(client, clock.Url())));
}

TEST_F(WorldClockTest, DownRefusesConnectionsAndComesBackOnTheSameAddress) {
    // Copied before the stop, so the restarted clock can be compared with the address it had.
    const std::string url = clock.Url();
    clock.Stop();
    HttpResponse r = Fetch(client, url);
    EXPECT_FALSE(r.error.empty());
    // Status 0 means that no HTTP answer came at all, unlike a server's own error code.
    EXPECT_EQ(r.status, 0);
    std::string error;
    ASSERT_TRUE(clock.Start(error)) << error;
    EXPECT_EQ(clock.Url(), url);
    EXPECT_TRUE(Fetch(client, url).Ok());
}

TEST_F(WorldClockTest, AHeldAnswerRunsIntoTheTimeoutOrArrivesLateWhenReleased) {
    clock.SetDate({2026, 3, 1});
    clock.SetMode(Mode::Hang);
    client.SetTimeout(300ms);
    const auto start = std::chrono::steady_clock::now();
    HttpResponse r = Fetch(client, clock.Url());
    // The bound is a little under the 300 ms timeout to leave room for timer inaccuracy. It shows
    // that the client really waited and was not refused at once.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 250ms);
    EXPECT_FALSE(r.error.empty());
    EXPECT_FALSE(DateFromClockAnswer(r));

    // Long enough for the second request to outlive the polling below and still be open when the
    // clock releases it.
    client.SetTimeout(10s);
    HttpResponse late;
    bool done = false;
    client.Get(clock.Url(), [&](const HttpResponse& a) {
        late = a;
        done = true;
    });
    for (int i = 0; i < 100 && !done; ++i) {
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_FALSE(done) << "a held request was answered";
    // Leaving the Hang mode releases the held request, which is then answered with the date and
    // not dropped.
    clock.SetMode(Mode::Date);
    for (int i = 0; i < 5000 && !done; ++i) {
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(DateFromClockAnswer(late)->Iso(), "2026-03-01");
}

TEST_F(WorldClockTest, StoppingWhileARequestIsHeldEndsItAtOnce) {
    clock.SetMode(Mode::Hang);
    bool done = false;
    client.Get(clock.Url(), [&](const HttpResponse&) { done = true; });
    // Gives the request time to reach the clock and be held there; otherwise Stop might find
    // nothing to end.
    std::this_thread::sleep_for(50ms);
    const auto start = std::chrono::steady_clock::now();
    clock.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    // Stop ends the exchange on the clock's side, but the client still has to be polled before the
    // callback runs.
    for (int i = 0; i < 5000 && !done; ++i) {
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace lw
