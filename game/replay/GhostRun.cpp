/*
 * Turns a ghost run into one block of bytes and back. Encode and Decode walk the same fields in
 * the same order, so a change to one needs the same change in the other and a new format version.
 * Decode fills a local run and hands it over only when its checks have passed, so a refused file
 * leaves the caller's run as it was.
 */
#include "game/replay/GhostRun.h"

#include <cmath>
#include <cstring>

#include "game/replay/ReplayBytes.h"

namespace lw {

namespace {

using replay_bytes::Checksum;
using replay_bytes::Reader;
using replay_bytes::Writer;

constexpr char kMagic[8] = {'L', 'W', 'G', 'H', 'O', 'S', 'T', '\0'};
constexpr replay_bytes::FrameKind kFrame{
    kMagic, sizeof kMagic, GhostRun::kFormatVersion, "not a ghost file", "ghost", ""};
// At 28 bytes a pose, this limit of 216000 keeps the pose data near 6 MB.
constexpr uint32_t kMaxPoses = 60u * 60u * 60u;  // an hour of driving at 60 steps a second

// The checksum covers bits, not meaning, so a NaN or infinity written by Encode would pass it;
// this test catches those.
bool Finite(const ReplayPose& p) {
    for (float v : p.position)
        if (!std::isfinite(v)) return false;
    for (float v : p.rotation)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

std::string GhostRun::Encode() const {
    Writer w;
    w.Raw(kMagic, sizeof kMagic);
    w.U16(kFormatVersion);
    w.I32(scene);
    w.I32(level);
    w.I32(car);
    w.F32(frameStep);
    w.F64(seconds);
    w.U32(static_cast<uint32_t>(poses.size()));
    for (const ReplayPose& p : poses) {
        for (float v : p.position) w.F32(v);
        for (float v : p.rotation) w.F32(v);
    }
    // The checksum is computed before U64 appends it, so it does not cover itself.
    w.U64(Checksum(w.bytes().data(), w.bytes().size()));
    return w.bytes();
}

bool GhostRun::Decode(const std::string& bytes, GhostRun& out, std::string& error) {
    Reader r(bytes.data(), bytes.size());
    if (!replay_bytes::OpenFrame(bytes, kFrame, r, error)) return false;
    GhostRun run;
    run.scene = r.I32();
    run.level = r.I32();
    run.car = r.I32();
    run.frameStep = r.F32();
    run.seconds = r.F64();
    uint32_t count = r.U32();
    constexpr size_t kPoseBytes = 7 * 4;
    // The count is tested against the bytes left before anything is allocated: two poses need
    // exactly 2 * 28 + 8 = 64. Writing the tests as !(x > 0) also refuses NaN, which x <= 0 would
    // let through.
    if (!r.ok() || count == 0 || count > kMaxPoses || r.left() != size_t{count} * kPoseBytes + 8 ||
        !(run.frameStep > 0) || run.frameStep > 1 || !(run.seconds > 0) || !std::isfinite(run.seconds) ||
        run.scene < 0 || run.level < 1 || run.car < 0) {
        error = "the file is damaged";
        return false;
    }
    run.poses.resize(count);
    for (ReplayPose& p : run.poses) {
        for (float& v : p.position) v = r.F32();
        for (float& v : p.rotation) v = r.F32();
        if (!Finite(p)) {
            error = "the file is damaged";
            return false;
        }
    }
    if (!r.ok() || r.left() != 8) {
        error = "the file is damaged";
        return false;
    }
    out = std::move(run);
    return true;
}

bool GhostRun::WriteFile(const std::string& path, std::string& error) const {
    return replay_bytes::WriteWholeFile(path, Encode(), error);
}

bool GhostRun::ReadFile(const std::string& path, GhostRun& out, std::string& error) {
    return replay_bytes::ReadAndDecode(path, out, error);
}

}  // namespace lw
