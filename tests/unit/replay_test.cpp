// The replay file: bit-exact round trips, and every damaged, foreign or other-version file refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "game/replay/Replay.h"
#include "scratch_dir.h"

namespace lw {
namespace {

// Compares bytes, not values: -0.0f == 0.0f holds although their sign bits differ, and a NaN never
// equals itself although its bits match.
bool SameBits(const DriveInput& a, const DriveInput& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

Replay Sample() {
    Replay r;
    r.gameVersion = "1.2.3";
    r.scene = 2;
    r.level = 17;
    r.funLevel = 4;
    r.car = 9;
    r.maxCrashes = 3;
    r.levelReward = 650;
    r.funReward = 1200;
    r.money = 12345;
    // All eight bytes differ and the top bit is set, so a cut, swapped or sign-extended seed would
    // show.
    r.seed = 0xfedcba9876543210ull;
    r.frameStep = 1.0f / 60.0f;
    r.seconds = 21.75;
    r.end = ReplayPose{{-6.16299486f, 3.0e-05f, 7.4321f}, {0.011f, 0.0022f, -2.5e-05f, 0.99993f}};
    // A held pedal (a long run), values that round differently from their decimal text, and -0.
    for (int i = 0; i < 300; ++i) r.steps.push_back({0.3f, 0, 0, 0, 1});
    // Steer climbs from -1 at i = 0 to 0 at i = 49. No two neighbouring steps are equal, so each
    // makes a run of its own.
    for (int i = 0; i < 50; ++i) r.steps.push_back({0, 0, -1.0f + i / 49.0f, 0, 1});
    // This step and the next differ only in the sign of zero. Joining runs by == would merge them
    // and lose the -0.
    r.steps.push_back({0, 1, -0.0f, 1, 0.5f});
    r.steps.push_back({0, 1, 0.0f, 1, 0.5f});
    return r;
}

TEST(Replay, RoundTripKeepsEveryFieldAndInputBitForBit) {
    Replay in = Sample();
    std::string bytes = in.Encode();
    // Runs of equal inputs keep a held pedal small: 300 equal steps cost one run.
    EXPECT_LT(bytes.size(), 200u + 24u * 53u);

    Replay out;
    std::string error;
    ASSERT_TRUE(Replay::Decode(bytes, out, error)) << error;
    EXPECT_EQ(out.gameVersion, "1.2.3");
    EXPECT_EQ(out.scene, 2);
    EXPECT_EQ(out.level, 17);
    EXPECT_EQ(out.funLevel, 4);
    EXPECT_EQ(out.car, 9);
    EXPECT_EQ(out.maxCrashes, 3);
    EXPECT_EQ(out.levelReward, 650);
    EXPECT_EQ(out.funReward, 1200);
    EXPECT_EQ(out.money, 12345);
    EXPECT_EQ(out.seed, in.seed);
    EXPECT_EQ(out.frameStep, in.frameStep);
    EXPECT_EQ(out.seconds, 21.75);
    EXPECT_EQ(out.end, in.end);
    ASSERT_EQ(out.steps.size(), in.steps.size());
    for (size_t i = 0; i < in.steps.size(); ++i) EXPECT_TRUE(SameBits(out.steps[i], in.steps[i])) << i;
    // -0 and +0 are different bits and stay apart.
    EXPECT_TRUE(std::signbit(out.steps[in.steps.size() - 2].steer));
    EXPECT_FALSE(std::signbit(out.steps.back().steer));
}

TEST(Replay, RefusesForeignDamagedAndOtherVersionFiles) {
    const std::string good = Sample().Encode();
    // The version sits in bytes 8 and 9, low byte first, right after the eight letters of the
    // magic. The checksum is not renewed here, yet the error must name the version, so Decode has
    // to judge the version before the checksum.
    auto withVersion = [&](uint16_t v) {
        std::string b = good;
        b[8] = static_cast<char>(v & 0xff);
        b[9] = static_cast<char>(v >> 8);
        return b;
    };
    std::string flipped = good;
    // Flips a single bit and keeps the length, so the size alone cannot give the damage away.
    flipped[good.size() / 2] ^= 0x10;
    std::string longer = good + "x";
    struct Case {
        const char* what;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"empty", "", "not a replay file"},
        {"a text file", "# expect-exit 0\nload 2\nframes 2\n", "not a replay file"},
        {"the magic alone", "LWREPLAY", "damaged"},
        {"a newer format", withVersion(Replay::kFormatVersion + 1), "newer version"},
        {"an older format", withVersion(0), "older version"},
        {"a flipped byte", flipped, "damaged"},
        {"a byte too many", longer, "damaged"},
    };
    for (const Case& c : cases) {
        Replay out;
        // A marker unlike the sample's level 17: it shows whether Decode wrote to its target
        // before refusing the file.
        out.level = 77;
        std::string error;
        EXPECT_FALSE(Replay::Decode(c.bytes, out, error)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(out.level, 77) << c.what << ": a refused file leaves the target alone";
    }
    // Cut anywhere, the file is refused, never half read.
    for (size_t n = 0; n < good.size(); ++n) {
        Replay out;
        std::string error;
        EXPECT_FALSE(Replay::Decode(good.substr(0, n), out, error)) << n;
        // Only some reason is required, as it depends on the cut: no bytes at all is "not a replay
        // file", while the bare magic is "damaged".
        EXPECT_FALSE(error.empty()) << n;
    }
}

TEST(Replay, RefusesWellSealedFilesWithImpossibleContents) {
    // Right checksum, wrong contents: a file written by something else that knows the layout.
    auto sealed = [](Replay r) { return r.Encode(); };
    Replay badStep = Sample();
    badStep.frameStep = 0;
    Replay nanInput = Sample();
    // NaN fails every ordered comparison, so a plain test for too small or too large would let it
    // through.
    nanInput.steps[3].steer = std::nanf("");
    Replay negativeLevel = Sample();
    negativeLevel.level = -1;
    for (const Replay& r : {badStep, nanInput, negativeLevel}) {
        Replay out;
        std::string error;
        EXPECT_FALSE(Replay::Decode(sealed(r), out, error));
        EXPECT_NE(error.find("damaged"), std::string::npos) << error;
    }
}

TEST(Replay, FileIsReplacedWholeAndReadBack) {
    ScratchDir dir;
    std::string path = (dir.path() / "last-run.lwreplay").string();
    Replay first = Sample();
    std::string error;
    ASSERT_TRUE(first.WriteFile(path, error)) << error;
    Replay second = Sample();
    second.level = 18;
    // The second file is much shorter, 10 steps against 352. Bytes left from the first would make
    // it too long, and Decode refuses even one extra byte.
    second.steps.resize(10);
    ASSERT_TRUE(second.WriteFile(path, error)) << error;
    // Nothing with the .new suffix may stay beside the target, after a successful write or, as
    // checked below, after a failed one.
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));

    Replay out;
    ASSERT_TRUE(Replay::ReadFile(path, out, error)) << error;
    EXPECT_EQ(out.level, 18);
    EXPECT_EQ(out.steps.size(), 10u);

    EXPECT_FALSE(Replay::ReadFile((dir.path() / "none.lwreplay").string(), out, error));
    EXPECT_EQ(error, "cannot read the file");
    // A folder in the way of the file: the write fails with a reason and leaves nothing behind.
    std::filesystem::create_directory(dir.path() / "taken");
    EXPECT_FALSE(first.WriteFile((dir.path() / "taken").string(), error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "taken.new"));
}

}  // namespace
}  // namespace lw
