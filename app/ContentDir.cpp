/*
 * Picks the content folder from three candidates in turn; only the installed one is tested, so a
 * non-empty variable wins even when its folder holds nothing.
 */
#include "app/ContentDir.h"

#include <filesystem>
#include <system_error>

namespace lw {
namespace fs = std::filesystem;

bool IsContentDir(const std::string& dir) {
    std::error_code ec;
    // With ec passed, a path that cannot be examined counts as false instead of throwing.
    return fs::is_regular_file(fs::path(dir) / "data" / "cars.json", ec) &&
           fs::is_directory(fs::path(dir) / "languages", ec);
}

std::string ResolveContentDir(const char* env, const std::string& exe, const std::string& builtIn) {
    if (env && *env) return env;
    if (!exe.empty()) {
        const fs::path installed = fs::path(exe).parent_path().parent_path() / "share" / "lotwright";
        if (IsContentDir(installed.string())) return installed.lexically_normal().string();
    }
    return builtIn;
}

std::string ExecutablePath() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.string();
}

}  // namespace lw
