// The engine log's echo: a line repeated at once is written once, then "… ×N" with how often it came.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "scratch_dir.h"

namespace lw {
namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LogEcho, ARepeatedLineIsWrittenOnceWithItsCountAndTheCaptureKeepsEveryLine) {
    ScratchDir dir;
    const std::string file = dir.File("log.txt");
    Log::SetEcho(true);
    ASSERT_TRUE(Log::SetFile(file));
    Log::ClearCaptured();
    for (int i = 0; i < 50; ++i) Log::Info("You should park better!");
    Log::Info("Just slow down");
    Log::Info("Just slow down");
    Log::Warning("Just slow down");  // another level is another line
    Log::Info("LEVEL_COMPLETED");
    Log::Info("LEVEL_COMPLETED");
    Log::Flush();  // the count still pending is written at the end
    Log::Info("once");
    Log::SetFile("");

    EXPECT_EQ(ReadAll(file),
              "You should park better!\n"
              "\xe2\x80\xa6 \xc3\x97"
              "50\n"
              "Just slow down\n"
              "\xe2\x80\xa6 \xc3\x97"
              "2\n"
              "[warn] Just slow down\n"
              "LEVEL_COMPLETED\n"
              "\xe2\x80\xa6 \xc3\x97"
              "2\n"
              "once\n");
    EXPECT_EQ(Log::Captured().size(), 56u);
    Log::ClearCaptured();
}

}  // namespace
}  // namespace lw
