/*
 * Moves whole files between disk and memory. Writing goes through a ".new" file beside the target,
 * so the target itself changes only at the final rename.
 */
#include "game/replay/ReplayBytes.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace lw::replay_bytes {

bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string& error) {
    std::string temp = path + ".new";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        if (!file || !file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !file.flush()) {
            error = "cannot write " + temp;
            std::remove(temp.c_str());
            return false;
        }
    }
    // The inner block has closed the stream by now, so the rename acts on a finished file.
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        error = "cannot replace " + path;
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream text;
    text << file.rdbuf();
    // An empty file still counts as read; the decoders then refuse its zero bytes.
    if (file.bad()) return false;
    bytes = text.str();
    return true;
}

}  // namespace lw::replay_bytes
