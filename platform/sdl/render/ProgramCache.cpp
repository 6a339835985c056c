/*
 * Saves linked GL programs to disk and restores them, with one state shared by all the static
 * methods. Configure needs a current GL context and comes first: it records the folder and the
 * driver's identity, and until it succeeds Load and Store do nothing. Load checks the file's
 * header and key before handing the bytes to the driver. When it returns false the caller builds
 * the program from source and can pass the result to Store, which replaces the file.
 */
#include "platform/sdl/render/ProgramCache.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace lw {

namespace {

constexpr char kMagic[4] = {'L', 'W', 'P', 'B'};
constexpr uint32_t kVersion = 1;
// A program binary is a few hundred KiB at most; anything far larger is not one of ours.
constexpr uint32_t kMaxBytes = 64u << 20;

// Written to disk as raw bytes, 24 in all with the usual alignment and no padding. A change to the
// layout needs a new kVersion, so that old files are turned down.
struct Header {
    char magic[4];
    uint32_t version;
    uint64_t key;
    uint32_t format;
    uint32_t length;
};

struct CacheState {
    std::string folder;
    std::string driver;  // vendor, renderer and version of the context the folder was set for
    bool active = false;
    int loaded = 0, stored = 0;
};

CacheState& S() {
    static CacheState state;
    return state;
}

// Continues from h, so calls chain over several texts. A null text hashes like an empty one.
uint64_t Fnv(uint64_t h, const char* text) {
    for (const char* p = text; p && *p; ++p) {
        h ^= static_cast<unsigned char>(*p);
        h *= 1099511628211ull;
    }
    return h ^ 0xff;  // a separator, so "ab"+"c" and "a"+"bc" differ
}

std::string GlString(GLenum which) {
    const GLubyte* s = glGetString(which);
    // glGetString can return null, from which a std::string must not be built.
    return s ? reinterpret_cast<const char*>(s) : "";
}

}  // namespace

void ProgramCache::Configure(const std::string& folder) {
    CacheState& s = S();
    // Off first, so each early return below leaves the cache off.
    s.active = false;
    s.loaded = s.stored = 0;
    s.folder = folder;
    if (folder.empty()) return;
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    if (formats <= 0) {
        Log::Info("Renderer: no program cache (the driver offers no binary form)");
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The folder itself is tested because create_directories also returns false when it already
    // exists.
    if (!std::filesystem::is_directory(folder, ec)) {
        Log::Info("Renderer: no program cache (cannot make " + folder + ")");
        return;
    }
    // Part of each key, so it must be set before the first Load or Store.
    s.driver = GlString(GL_VENDOR) + "|" + GlString(GL_RENDERER) + "|" + GlString(GL_VERSION);
    s.active = true;
    Log::Info("Renderer: program cache in " + folder);
}

bool ProgramCache::active() {
    return S().active;
}

int ProgramCache::loaded() {
    return S().loaded;
}

int ProgramCache::stored() {
    return S().stored;
}

// Hashes driver, vertex source and fragment source in that order; Load and Store must both use it
// or no file would match.
uint64_t ProgramCache::Key(const char* vertexSource, const char* fragmentSource) {
    uint64_t h = 14695981039346656037ull;
    h = Fnv(h, S().driver.c_str());
    h = Fnv(h, vertexSource);
    return Fnv(h, fragmentSource);
}

std::string ProgramCache::PathOf(const char* name) {
    return (std::filesystem::path(S().folder) / (std::string(name) + ".glbin")).string();
}

bool ProgramCache::Load(const char* name, const char* vertexSource, const char* fragmentSource,
                        GLuint program) {
    if (!S().active) return false;
    std::ifstream in(PathOf(name), std::ios::binary);
    if (!in) return false;  // not built yet
    Header h{};
    in.read(reinterpret_cast<char*>(&h), sizeof h);
    // A short read leaves the stream failed, so the header fields are not looked at. The length is
    // checked before it sizes the buffer.
    bool fits = in && std::memcmp(h.magic, kMagic, 4) == 0 && h.version == kVersion &&
                h.key == Key(vertexSource, fragmentSource) && h.length > 0 && h.length <= kMaxBytes;
    std::vector<char> data;
    if (fits) {
        data.resize(h.length);
        in.read(data.data(), h.length);
        fits = in.gcount() == static_cast<std::streamsize>(h.length);
    }
    if (!fits) {
        Log::Info(std::string("Renderer: cached program ") + name + " does not fit, building it");
        return false;
    }
    glProgramBinary(program, h.format, data.data(), static_cast<GLsizei>(h.length));
    GLint ok = 0;
    // The driver may still reject a binary whose key matches, and the link status is what tells.
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::Info(std::string("Renderer: cached program ") + name + " refused by the driver, building it");
        return false;
    }
    ++S().loaded;
    return true;
}

void ProgramCache::Store(const char* name, const char* vertexSource, const char* fragmentSource,
                         GLuint program) {
    if (!S().active) return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    // The same limit as in Load, so no file is written that Load would turn down for its size.
    if (length <= 0 || static_cast<uint32_t>(length) > kMaxBytes) return;
    std::vector<char> data(static_cast<size_t>(length));
    GLenum format = 0;
    GLsizei written = 0;
    glGetProgramBinary(program, length, &written, &format, data.data());
    if (written <= 0) return;
    Header h{};
    std::memcpy(h.magic, kMagic, 4);
    h.version = kVersion;
    h.key = Key(vertexSource, fragmentSource);
    h.format = format;
    // The count the driver really wrote, which may be below the length it announced.
    h.length = static_cast<uint32_t>(written);
    // Written beside and renamed over, so a start that dies half-way leaves no torn file.
    std::string path = PathOf(name), part = path + ".part";
    {
        // The inner block closes the file before it is renamed.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(data.data(), written);
        if (!out) return;
    }
    std::error_code ec;
    std::filesystem::rename(part, path, ec);
    if (ec) {
        std::filesystem::remove(part, ec);
        return;
    }
    ++S().stored;
}

}  // namespace lw
