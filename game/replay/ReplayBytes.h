#pragma once
// The little-endian byte writer and reader and the checksum shared by the replay and ghost files.
#include <cstdint>
#include <cstring>
#include <string>

namespace lw::replay_bytes {

inline uint64_t Checksum(const char* data, size_t size) {  // FNV-1a
    uint64_t h = 0xcbf29ce484222325ull;
    for (size_t i = 0; i < size; ++i) {
        h ^= static_cast<unsigned char>(data[i]);
        h *= 0x100000001b3ull;
    }
    return h;
}

class Writer {
  public:
    void U8(uint8_t v) { out_.push_back(static_cast<char>(v)); }
    void U16(uint16_t v) { Bytes(v, 2); }
    void U32(uint32_t v) { Bytes(v, 4); }
    void U64(uint64_t v) { Bytes(v, 8); }
    void I32(int v) { U32(static_cast<uint32_t>(v)); }
    void F32(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        U32(bits);
    }
    void F64(double v) {
        uint64_t bits;
        std::memcpy(&bits, &v, 8);
        U64(bits);
    }
    void Text(const std::string& s) {
        U16(static_cast<uint16_t>(s.size()));
        out_ += s;
    }
    void Raw(const char* p, size_t n) { out_.append(p, n); }
    std::string& bytes() { return out_; }

  private:
    void Bytes(uint64_t v, int n) {
        for (int i = 0; i < n; ++i) out_.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    }
    std::string out_;
};

class Reader {
  public:
    Reader(const char* data, size_t size) : p_(data), end_(data + size) {}
    bool ok() const { return ok_; }
    bool Raw(char* dst, size_t n) {
        if (!Need(n)) return false;
        std::memcpy(dst, p_, n);
        p_ += n;
        return true;
    }
    uint64_t Bytes(int n) {
        if (!Need(static_cast<size_t>(n))) return 0;
        uint64_t v = 0;
        for (int i = 0; i < n; ++i) v |= static_cast<uint64_t>(static_cast<unsigned char>(p_[i])) << (8 * i);
        p_ += n;
        return v;
    }
    uint16_t U16() { return static_cast<uint16_t>(Bytes(2)); }
    uint32_t U32() { return static_cast<uint32_t>(Bytes(4)); }
    uint64_t U64() { return Bytes(8); }
    int I32() { return static_cast<int>(U32()); }
    float F32() {
        uint32_t bits = U32();
        float v;
        std::memcpy(&v, &bits, 4);
        return v;
    }
    double F64() {
        uint64_t bits = U64();
        double v;
        std::memcpy(&v, &bits, 8);
        return v;
    }
    std::string Text(size_t maxSize) {
        size_t n = U16();
        if (n > maxSize || !Need(n)) {
            ok_ = false;
            return "";
        }
        std::string s(p_, n);
        p_ += n;
        return s;
    }
    size_t left() const { return static_cast<size_t>(end_ - p_); }

  private:
    bool Need(size_t n) {
        if (!ok_ || left() < n) ok_ = false;
        return ok_;
    }
    const char* p_;
    const char* end_;
    bool ok_ = true;
};

// The frame both files share: a magic word, a 16-bit format version, the body, and a checksum of everything
// before it. `OpenFrame` checks all but the body and leaves `r` at its start; on failure `error` says why in
// a sentence the player can read. `kind` names the format in the version refusal ("replay", "ghost"), and
// `olderNote` is added to the refusal of an older version.
struct FrameKind {
    const char* magic;
    size_t magicSize;
    uint16_t version;
    const char* foreign;  // the refusal of a file that is not of this kind
    const char* kind;
    const char* olderNote;
};

inline bool OpenFrame(const std::string& bytes, const FrameKind& k, Reader& r, std::string& error) {
    char magic[16];
    if (k.magicSize > sizeof magic || !r.Raw(magic, k.magicSize) ||
        std::memcmp(magic, k.magic, k.magicSize) != 0) {
        error = k.foreign;
        return false;
    }
    uint16_t version = r.U16();
    if (!r.ok()) {
        error = "the file is damaged (it ends too soon)";
        return false;
    }
    if (version != k.version) {
        const std::string format = " (" + std::string(k.kind) + " format " + std::to_string(version) + ")";
        error = version > k.version ? "made by a newer version of the game" + format
                                    : "made by an older version of the game" + format + k.olderNote;
        return false;
    }
    if (bytes.size() < k.magicSize + 2 + 8 ||
        Checksum(bytes.data(), bytes.size() - 8) != Reader(bytes.data() + bytes.size() - 8, 8).U64()) {
        error = "the file is damaged";
        return false;
    }
    return true;
}

// Writes `bytes` next to `path` and renames the copy over it, so a kill leaves the old file or the new one,
// never half of one. On failure returns false with `error` naming the file.
bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string& error);
// The whole file; false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& bytes);

// Reads the file at `path` and decodes it with `T::Decode`.
template <class T>
bool ReadAndDecode(const std::string& path, T& out, std::string& error) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) {
        error = "cannot read the file";
        return false;
    }
    return T::Decode(bytes, out, error);
}

}  // namespace lw::replay_bytes
