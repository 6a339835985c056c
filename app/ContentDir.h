#pragma once
// Where the game's designer data (levels, cars, languages, the demo script) is found at run time:
//   1. $LOTWRIGHT_CONTENT when set and not empty;
//   2. <folder of the executable>/../share/lotwright, where an installed game keeps it (/usr/games/lotwright
//      reads /usr/share/lotwright), when that folder holds content;
//   3. the content folder of the source tree the game was built from (a game run from its build folder).
#include <string>

namespace lw {

// True when `dir` looks like a content folder (it has the car catalogue and the language tables).
bool IsContentDir(const std::string& dir);

// `env` is $LOTWRIGHT_CONTENT (nullptr when unset); `exe` the executable's full path ("" when unknown);
// `builtIn` the source tree's content folder.
std::string ResolveContentDir(const char* env, const std::string& exe, const std::string& builtIn);

// The running executable's full path, from /proc ("" when it cannot be read).
std::string ExecutablePath();

}  // namespace lw
