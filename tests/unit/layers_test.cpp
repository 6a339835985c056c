// The layers keep to their own: a scan of every source's includes. The engine knows no game, the platform
// sees only the engine, game code reaches no window, GL or physics library, and only content names content.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Rule {
    const char* folder;
    std::vector<std::string> forbidden;  // include prefixes the folder's sources may not use
    const char* except = nullptr;        // a subfolder the rule leaves out
};

// The path of an `#include "..."` or `#include <...>` line, or "" for any other line.
std::string IncludedPath(const std::string& line) {
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return "";
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return "";
    i = line.find_first_of("<\"", i + 7);
    if (i == std::string::npos) return "";
    size_t end = line.find(line[i] == '<' ? '>' : '"', i + 1);
    return end == std::string::npos ? "" : line.substr(i + 1, end - i - 1);
}

// Every `#include` of the folder's sources that starts with a forbidden prefix, as "file:line: include".
std::vector<std::string> Breaches(const Rule& rule) {
    std::vector<std::string> found;
    fs::path root = fs::path(LW_SOURCE_DIR) / rule.folder;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        if (rule.except && entry.path().string().rfind((root / rule.except).string(), 0) == 0) continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::string target = IncludedPath(line);
            for (const std::string& prefix : rule.forbidden)
                if (!target.empty() && target.rfind(prefix, 0) == 0)
                    found.push_back(fs::relative(entry.path(), LW_SOURCE_DIR).string() + ":" +
                                    std::to_string(n) + ": " + target);
        }
    }
    return found;
}

TEST(Layers, NoSourceIncludesALayerAboveItOrALibraryItMayNotSee) {
    const std::vector<std::string> windowAndGl = {"SDL", "GL/", "GLES", "epoxy/"};
    const std::vector<std::string> physics = {"btBullet", "bullet/", "BulletCollision/", "BulletDynamics/",
                                              "LinearMath/"};
    std::vector<Rule> rules = {
        {"engine", {"game/", "content/", "vehicle/", "platform/", "app/"}},
        {"platform", {"game/", "content/", "vehicle/", "app/"}},
        {"vehicle", {"game/", "content/", "platform/", "app/"}},
        {"game", {"content/", "platform/", "app/"}},
        {"content", {"platform/", "app/"}},
        {"engine", physics, "physics"},  // Bullet stays behind the engine's physics and the vehicle
    };
    for (Rule& r : rules) {
        std::string folder = r.folder;
        if (r.except) continue;
        if (folder != "platform")
            r.forbidden.insert(r.forbidden.end(), windowAndGl.begin(), windowAndGl.end());
        if (folder == "game" || folder == "content")
            r.forbidden.insert(r.forbidden.end(), physics.begin(), physics.end());
    }
    for (const Rule& r : rules) {
        SCOPED_TRACE(r.folder);
        std::vector<std::string> breaches = Breaches(r);
        std::string list;
        for (const std::string& b : breaches) list += "\n  " + b;
        EXPECT_TRUE(breaches.empty()) << "includes across the layers:" << list;
    }
}

}  // namespace
