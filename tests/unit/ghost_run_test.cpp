// The ghost file and its keeper: bit-exact round trips, every damaged or foreign file refused, and only a
// faster run replacing the kept one.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "game/replay/GhostKeeper.h"
#include "game/replay/GhostRun.h"
#include "scratch_dir.h"

namespace lw {
namespace {

// Sends made-up runs of 120 poses through Encode and Decode, and through a GhostKeeper that writes
// into a scratch directory. The poses hold values that a careless format would change, such as a
// very small number and a negative zero. Bad files are made from good bytes by cutting, patching
// or extending them, or by encoding a run with impossible contents. The captured log is shared by
// the whole program, so it is cleared before lines are counted.
GhostRun Sample(double seconds = 12.5, int level = 7) {
    GhostRun g;
    g.scene = GhostKeeper::kParkingScene;
    g.level = level;
    g.car = 3;
    g.frameStep = 1.0f / 60.0f;
    g.seconds = seconds;
    for (int i = 0; i < 120; ++i)
        g.poses.push_back(
            ReplayPose{{-18.0f + i * 0.0731f, 2.5e-05f, -0.0f}, {0.0078f, 0.7070f, -0.0078f, 0.7071f}});
    return g;
}

// Binary mode keeps newline bytes as they are. The stream is a temporary that closes at the end of
// the statement, so the file is complete before the next call reads it.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

size_t CountLines(const std::string& prefix) {
    size_t n = 0;
    for (const std::string& line : Log::Captured()) n += line.rfind(prefix, 0) == 0;
    return n;
}

TEST(GhostRun, RoundTripKeepsEveryFieldAndPoseBitForBit) {
    GhostRun in = Sample();
    GhostRun out;
    std::string error;
    ASSERT_TRUE(GhostRun::Decode(in.Encode(), out, error)) << error;
    EXPECT_EQ(out.scene, in.scene);
    EXPECT_EQ(out.level, 7);
    EXPECT_EQ(out.car, 3);
    EXPECT_EQ(out.frameStep, in.frameStep);
    EXPECT_EQ(out.seconds, 12.5);
    ASSERT_EQ(out.poses.size(), in.poses.size());
    for (size_t i = 0; i < in.poses.size(); ++i) EXPECT_EQ(out.poses[i], in.poses[i]) << i;
    // Negative zero compares equal to zero, so a lost sign has to be looked for on its own.
    EXPECT_TRUE(std::signbit(out.poses[0].position[2]));
}

TEST(GhostRun, RefusesForeignDamagedAndImpossibleFiles) {
    const std::string good = Sample().Encode();
    // The version sits right after the eight bytes of the magic, low byte first. The checksum
    // isn't renewed here, yet the error must name the version, so Decode has to check the version
    // before the checksum.
    auto withVersion = [&](uint16_t v) {
        std::string b = good;
        b[8] = static_cast<char>(v & 0xff);
        b[9] = static_cast<char>(v >> 8);
        return b;
    };
    std::string flipped = good;
    flipped[good.size() / 2] ^= 0x10;
    // Sealed with the right checksum but holding what no run can: a file of something that knows the layout.
    GhostRun noPoses = Sample();
    noPoses.poses.clear();
    GhostRun nanPose = Sample();
    nanPose.poses[5].rotation[1] = std::nanf("");
    GhostRun noTime = Sample(0.0);
    GhostRun noLevel = Sample(10, 0);
    Replay replay;
    replay.steps.resize(3);
    // The error is only a part of the expected message. The magic is built with an explicit length
    // of 8, since its last byte is a zero that would otherwise end the string. With the magic
    // intact, a short file counts as damaged, not as foreign.
    struct Case {
        const char* what;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"empty", "", "not a ghost file"},
        {"a replay file", replay.Encode(), "not a ghost file"},
        {"the magic alone", std::string("LWGHOST\0", 8), "damaged"},
        {"a newer format", withVersion(GhostRun::kFormatVersion + 1), "newer version"},
        {"an older format", withVersion(0), "older version"},
        {"a flipped byte", flipped, "damaged"},
        {"a byte too many", good + "x", "damaged"},
        {"no poses", noPoses.Encode(), "damaged"},
        {"a pose that is no number", nanPose.Encode(), "damaged"},
        {"no driving time", noTime.Encode(), "damaged"},
        {"no level", noLevel.Encode(), "damaged"},
    };
    for (const Case& c : cases) {
        GhostRun out;
        // 77 differs from the 7 in the files, so even a partly filled target would show.
        out.level = 77;
        std::string error;
        EXPECT_FALSE(GhostRun::Decode(c.bytes, out, error)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(out.level, 77) << c.what << ": a refused file leaves the target alone";
    }
    // Cuts after 0, 7, 14 and so on bytes fall inside the magic, the header and the poses. The
    // full length is left out, as that file is valid.
    for (size_t n = 0; n < good.size(); n += 7) {
        GhostRun out;
        std::string error;
        EXPECT_FALSE(GhostRun::Decode(good.substr(0, n), out, error)) << n;
    }
}

// A level below 1 or a scene other than 2 and 3 has no name, and without a name the path is empty
// too.
TEST(GhostKeeper, NamesLevelsOfTheParkingSceneAndTheHarbourOnly) {
    EXPECT_EQ(GhostKeeper::LevelName(2, 7), "parking-7");
    EXPECT_EQ(GhostKeeper::LevelName(3, 42), "fun-42");
    EXPECT_EQ(GhostKeeper::LevelName(2, -1), "");  // free driving
    EXPECT_EQ(GhostKeeper::LevelName(2, -2), "");  // a test drive
    EXPECT_EQ(GhostKeeper::LevelName(1, 3), "");
    GhostKeeper keeper("/data");
    EXPECT_EQ(keeper.PathOf(2, 7), "/data/ghost-parking-7.lwghost");
    EXPECT_EQ(keeper.PathOf(2, 0), "");
}

TEST(GhostKeeper, KeepsOnlyAFasterRun) {
    ScratchDir dir;
    GhostKeeper keeper(dir.path().string());
    const int scene = GhostKeeper::kParkingScene;
    GhostRun kept;
    EXPECT_FALSE(keeper.Load(scene, 7, kept));

    struct Step {
        double seconds;
        bool kept;
        double best;
    } steps[] = {
        {14.0, true, 14.0},    // the first win
        {15.5, false, 14.0},   // slower
        {14.0, false, 14.0},   // as fast: the earlier one stays
        {11.25, true, 11.25},  // faster
    };
    // The rows build on each other: each offer is measured against the run left by the rows
    // before, so their order matters.
    for (const Step& s : steps) {
        EXPECT_EQ(keeper.Offer(Sample(s.seconds)), s.kept) << s.seconds;
        ASSERT_TRUE(keeper.Load(scene, 7, kept)) << s.seconds;
        EXPECT_EQ(kept.seconds, s.best) << s.seconds;
    }
    // Another level keeps its own.
    EXPECT_TRUE(keeper.Offer(Sample(30, 8)));
    ASSERT_TRUE(keeper.Load(scene, 7, kept));
    EXPECT_EQ(kept.seconds, 11.25);
    EXPECT_FALSE(std::filesystem::exists(keeper.PathOf(scene, 7) + ".new"));
}

TEST(GhostKeeper, BadFilesAreIgnoredWithOneLineAndADamagedOneIsReplaced) {
    ScratchDir dir;
    GhostKeeper keeper(dir.path().string());
    const int scene = GhostKeeper::kParkingScene;
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"junk", "not a ghost at all", "not a ghost file"},
        {"cut short", Sample().Encode().substr(0, 40), "damaged"},
        {"another level's run", Sample(12, 9).Encode(), "made for another level"},
    };
    for (const Case& c : cases) {
        WriteBytes(keeper.PathOf(scene, 7), c.bytes);
        // Cleared for each case, so the count below covers this one Load and not the case before.
        Log::ClearCaptured();
        GhostRun out;
        EXPECT_FALSE(keeper.Load(scene, 7, out)) << c.what;
        EXPECT_EQ(CountLines("Ghost ignored: "), 1u) << c.what;
        const std::string& line = Log::Captured().back();
        EXPECT_EQ(line.rfind("Ghost ignored: " + keeper.PathOf(scene, 7) + ": ", 0), 0u) << line;
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
        // A win replaces what cannot be used, however slow it is.
        EXPECT_TRUE(keeper.Offer(Sample(99))) << c.what;
        ASSERT_TRUE(keeper.Load(scene, 7, out)) << c.what;
        EXPECT_EQ(out.seconds, 99) << c.what;
    }
}

}  // namespace
}  // namespace lw
