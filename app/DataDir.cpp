/*
 * Picks the save folder, falling from the given name to XDG_DATA_HOME, HOME and the account entry;
 * it only builds the path and creates nothing on disk.
 */
#include "app/DataDir.h"

#include <pwd.h>
#include <unistd.h>

namespace lw {

std::optional<std::string> ResolveDataDir(const std::string& given,
                                          const std::function<const char*(const char*)>& getenv,
                                          const std::string& homeFromPasswd) {
    if (!given.empty()) return given;
    // A relative XDG_DATA_HOME is invalid and ignored.
    const char* xdg = getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/lotwright";
    const char* home = getenv("HOME");
    std::string base = home && *home ? std::string(home) : homeFromPasswd;
    if (base.empty()) return std::nullopt;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    // A home of "/" is emptied so that the result is "/.local/share/lotwright", without a doubled
    // slash at the front.
    if (base == "/") base.clear();
    return base + "/.local/share/lotwright";
}

std::string HomeFromPasswd() {
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

}  // namespace lw
