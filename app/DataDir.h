#pragma once
// Where the save file lives: --data-dir, else $XDG_DATA_HOME/lotwright, else ~/.local/share/lotwright.
#include <functional>
#include <optional>
#include <string>

namespace lw {

// `getenv` looks up a variable (nullptr when unset); `homeFromPasswd` is the home folder of the user's
// account entry (used when HOME is unset; may be empty). nullopt when no folder can be found.
std::optional<std::string> ResolveDataDir(const std::string& given,
                                          const std::function<const char*(const char*)>& getenv,
                                          const std::string& homeFromPasswd);

// The home folder of the user running the process, from the account database ("" when unknown).
std::string HomeFromPasswd();

}  // namespace lw
