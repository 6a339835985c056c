// Where the game looks for its content: the variable, the installed layout beside the binary, the source
// tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/ContentDir.h"

#include "scratch_dir.h"

namespace lw {
namespace {
namespace fs = std::filesystem;

// Lays down what this test treats as complete content: both folders and a car table. The stream is
// a temporary, so the file is written and closed before the next statement looks for it.
void MakeContent(const fs::path& dir) {
    fs::create_directories(dir / "data");
    fs::create_directories(dir / "languages");
    std::ofstream(dir / "data" / "cars.json") << "[]";
}

TEST(ContentDir, InstalledContentBesideTheBinaryComesAfterTheVariableAndBeforeTheSourceTree) {
    ScratchDir root;
    ASSERT_FALSE(root.path().empty());
    const fs::path installed = root.path() / "usr";
    MakeContent(installed / "share" / "lotwright");
    fs::create_directories(installed / "games");
    // Only the path matters, as no such file is created. Content is looked for in share/ next to
    // the binary's own folder: usr/games/lotwright leads to usr/share/lotwright.
    const std::string exe = (installed / "games" / "lotwright").string();
    const std::string loneExe = (root.path() / "opt" / "bin" / "lotwright").string();  // no share/ beside it
    fs::create_directories(root.path() / "half" / "share" / "lotwright" / "data");  // not content: no tables
    const std::string halfExe = (root.path() / "half" / "games" / "lotwright").string();

    struct Case {
        const char* name;
        const char* env;
        std::string exe;
        std::string want;
    };
    // The test creates neither /custom/content nor /src/content, yet expects both back: the
    // variable and the source tree are returned as given, while the folder beside the binary
    // counts only when it is complete.
    const Case cases[] = {
        {"variable wins", "/custom/content", exe, "/custom/content"},
        {"empty variable is unset", "", exe, (installed / "share" / "lotwright").string()},
        {"installed layout", nullptr, exe, (installed / "share" / "lotwright").string()},
        {"nothing beside the binary", nullptr, loneExe, "/src/content"},
        {"an incomplete folder beside the binary", nullptr, halfExe, "/src/content"},
        {"executable unknown", nullptr, "", "/src/content"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ResolveContentDir(c.env, c.exe, "/src/content"), c.want);
    }
    EXPECT_TRUE(IsContentDir((installed / "share" / "lotwright").string()));
    EXPECT_FALSE(ExecutablePath().empty());
}

}  // namespace
}  // namespace lw
