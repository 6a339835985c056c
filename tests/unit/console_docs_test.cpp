// engine/README.md documents every console command and predicate: its tables are the registry's own, so a
// command added, renamed or re-described without the README fails here. To write the tables anew:
//   LW_UPDATE_CONSOLE_DOCS=1 build/debug/tests/lw_unit_tests --gtest_filter='ConsoleDocs.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/console/ConsoleRegistry.h"
#include "game/shell/GameConsole.h"

using namespace lw;

namespace {

constexpr const char* kBegin = "<!-- console registry: begin -->\n";
constexpr const char* kEnd = "<!-- console registry: end -->";

TEST(ConsoleDocs, TheEngineReadmeListsEveryCommandAndPredicateOfTheRegistry) {
    RegisterGameConsoleCommands();  // what the app registers before it reads a script
    const std::string path = std::string(LW_SOURCE_DIR) + "/engine/README.md";
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    std::stringstream text;
    text << in.rdbuf();
    std::string readme = text.str();
    size_t begin = readme.find(kBegin);
    size_t end = readme.find(kEnd);
    ASSERT_NE(begin, std::string::npos) << "no " << kBegin << "in " << path;
    ASSERT_NE(end, std::string::npos) << "no " << kEnd << " in " << path;
    begin += std::string(kBegin).size();
    const std::string documented = readme.substr(begin, end - begin);
    const std::string registry = ConsoleRegistry::MarkdownTables();
    if (documented != registry && std::getenv("LW_UPDATE_CONSOLE_DOCS")) {
        readme.replace(begin, end - begin, registry);
        std::ofstream(path, std::ios::binary) << readme;
        SUCCEED() << "wrote the tables to " << path;
        return;
    }
    EXPECT_EQ(documented, registry)
        << "engine/README.md differs from the console registry; write it anew with "
           "LW_UPDATE_CONSOLE_DOCS=1 (see this test's file)";
}

// "help" prints the same forms as the README, one a line.
TEST(ConsoleDocs, HelpShowsEveryFormTheReadmeShows) {
    RegisterGameConsoleCommands();
    const std::string help = ConsoleRegistry::HelpText();
    for (const auto* c : ConsoleRegistry::Commands())
        for (const auto& f : c->forms)
            EXPECT_NE(help.find("  " + f.usage + "  -  " + f.help + "\n"), std::string::npos);
    for (const auto* p : ConsoleRegistry::Predicates())
        for (const auto& f : p->forms)
            EXPECT_NE(help.find("  " + f.usage + "  -  " + f.help + "\n"), std::string::npos);
}

}  // namespace
