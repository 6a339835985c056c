#include "game/replay/Replay.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace lw {

namespace {

constexpr char kMagic[8] = {'L', 'W', 'R', 'E', 'P', 'L', 'A', 'Y'};
constexpr uint32_t kMaxSteps = 60u * 60u * 60u;  // an hour of driving at 60 steps a second
constexpr size_t kMaxVersionText = 64;

uint64_t Checksum(const char* data, size_t size) {  // FNV-1a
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

bool SameBits(const DriveInput& a, const DriveInput& b) {
    return std::memcmp(&a, &b, sizeof(DriveInput)) == 0;
}

bool Finite(const DriveInput& in) {
    return std::isfinite(in.gas) && std::isfinite(in.brake) && std::isfinite(in.steer) &&
           std::isfinite(in.handbrake) && std::isfinite(in.gear);
}

}  // namespace

std::string Replay::Encode() const {
    Writer w;
    w.Raw(kMagic, sizeof kMagic);
    w.U16(kFormatVersion);
    w.Text(gameVersion.substr(0, kMaxVersionText));
    w.I32(scene);
    w.I32(level);
    w.I32(funLevel);
    w.I32(car);
    w.I32(maxCrashes);
    w.I32(levelReward);
    w.I32(funReward);
    w.I32(money);
    w.U64(seed);
    w.F32(frameStep);
    w.F64(seconds);
    for (float v : end.position) w.F32(v);
    for (float v : end.rotation) w.F32(v);
    w.U32(static_cast<uint32_t>(steps.size()));
    // Runs of identical inputs: a parked or cruising car repeats its input for many steps.
    std::vector<std::pair<uint32_t, DriveInput>> runs;
    for (const DriveInput& in : steps) {
        if (!runs.empty() && SameBits(runs.back().second, in))
            ++runs.back().first;
        else
            runs.push_back({1, in});
    }
    w.U32(static_cast<uint32_t>(runs.size()));
    for (const auto& [count, in] : runs) {
        w.U32(count);
        w.F32(in.gas);
        w.F32(in.brake);
        w.F32(in.steer);
        w.F32(in.handbrake);
        w.F32(in.gear);
    }
    w.U64(Checksum(w.bytes().data(), w.bytes().size()));
    return w.bytes();
}

bool Replay::Decode(const std::string& bytes, Replay& out, std::string& error) {
    Reader r(bytes.data(), bytes.size());
    char magic[sizeof kMagic];
    if (!r.Raw(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0) {
        error = "not a replay file";
        return false;
    }
    uint16_t version = r.U16();
    if (!r.ok()) {
        error = "the file is damaged (it ends too soon)";
        return false;
    }
    if (version != kFormatVersion) {
        error = version > kFormatVersion
                    ? "made by a newer version of the game (replay format " + std::to_string(version) + ")"
                    : "made by an older version of the game (replay format " + std::to_string(version) +
                          "), which this version does not play";
        return false;
    }
    if (bytes.size() < sizeof kMagic + 2 + 8 ||
        Checksum(bytes.data(), bytes.size() - 8) != Reader(bytes.data() + bytes.size() - 8, 8).U64()) {
        error = "the file is damaged";
        return false;
    }
    Replay replay;
    replay.gameVersion = r.Text(kMaxVersionText);
    replay.scene = r.I32();
    replay.level = r.I32();
    replay.funLevel = r.I32();
    replay.car = r.I32();
    replay.maxCrashes = r.I32();
    replay.levelReward = r.I32();
    replay.funReward = r.I32();
    replay.money = r.I32();
    replay.seed = r.U64();
    replay.frameStep = r.F32();
    replay.seconds = r.F64();
    for (float& v : replay.end.position) v = r.F32();
    for (float& v : replay.end.rotation) v = r.F32();
    uint32_t stepCount = r.U32();
    uint32_t runCount = r.U32();
    if (!r.ok() || stepCount > kMaxSteps || runCount > stepCount || !(replay.frameStep > 0) ||
        replay.frameStep > 1 || replay.scene < 0 || replay.level < 0 || replay.funLevel < 0 ||
        replay.car < 0) {
        error = "the file is damaged";
        return false;
    }
    replay.steps.reserve(stepCount);
    for (uint32_t i = 0; i < runCount && r.ok(); ++i) {
        uint32_t count = r.U32();
        DriveInput in{r.F32(), r.F32(), r.F32(), r.F32(), r.F32()};
        if (count == 0 || count > stepCount - replay.steps.size() || !Finite(in)) {
            error = "the file is damaged";
            return false;
        }
        replay.steps.insert(replay.steps.end(), count, in);
    }
    if (!r.ok() || replay.steps.size() != stepCount || r.left() != 8) {
        error = "the file is damaged";
        return false;
    }
    out = std::move(replay);
    return true;
}

bool Replay::WriteFile(const std::string& path, std::string& error) const {
    std::string temp = path + ".new";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        std::string bytes = Encode();
        if (!file || !file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !file.flush()) {
            error = "cannot write " + temp;
            std::remove(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        error = "cannot replace " + path;
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

bool Replay::ReadFile(const std::string& path, Replay& out, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the file";
        return false;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return Decode(bytes.str(), out, error);
}

}  // namespace lw
