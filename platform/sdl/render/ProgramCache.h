#pragma once
// Linked GL programs kept on disk in the driver's own binary form, so a later start loads them instead of
// compiling. One file per program; each carries a key made of the program's sources and the driver's
// name and version, so a new driver or changed shaders build anew. A file that is short, foreign or
// refused by the driver is ignored (and written again after the build).
#include <cstdint>
#include <string>

#include "platform/sdl/render/GlHeaders.h"

namespace lw {

class ProgramCache {
  public:
    // Turns the cache on for the current GL context when the driver offers binary formats. An empty
    // folder turns it off. Logs once which it is.
    static void Configure(const std::string& folder);
    static bool active();
    // Sets up `program` from the file of `name` when it matches; true when it linked from it.
    static bool Load(const char* name, const char* vertexSource, const char* fragmentSource, GLuint program);
    // Writes the linked `program` for the next start (quietly does nothing when off or refused).
    static void Store(const char* name, const char* vertexSource, const char* fragmentSource, GLuint program);
    // Counts of this run, for the log and tests.
    static int loaded();
    static int stored();

  private:
    static uint64_t Key(const char* vertexSource, const char* fragmentSource);
    static std::string PathOf(const char* name);
};

}  // namespace lw
