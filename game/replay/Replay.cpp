/*
 * Packs a recorded drive into bytes and unpacks it again, folding equal neighbouring inputs into
 * counted runs on the way out and expanding them on the way in. Encode and Decode must keep the
 * same field order, and a layout change needs a new format version. Decode works on a local
 * replay, so a refused file leaves the caller's one untouched.
 */
#include "game/replay/Replay.h"

#include <cmath>
#include <cstring>

#include "game/replay/ReplayBytes.h"

namespace lw {

namespace {

using replay_bytes::Checksum;
using replay_bytes::Reader;
using replay_bytes::Writer;

constexpr char kMagic[8] = {'L', 'W', 'R', 'E', 'P', 'L', 'A', 'Y'};
constexpr replay_bytes::FrameKind kFrame{kMagic,
                                         sizeof kMagic,
                                         Replay::kFormatVersion,
                                         "not a replay file",
                                         "replay",
                                         ", which this version does not play"};
constexpr uint32_t kMaxSteps = 60u * 60u * 60u;  // an hour of driving at 60 steps a second
constexpr size_t kMaxVersionText = 64;

// Compares bits rather than values: 0.0 and -0.0 stay apart and a NaN equals itself, so expanding
// a run gives back exactly what was recorded. Any padding in DriveInput would be compared too.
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
    // Cut to the length Decode accepts; a longer text would make the reader fail and the whole
    // file be refused.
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
    // Inputs A A A B become the runs (3, A) and (1, B), while the step count written above stays
    // 4. Only neighbours merge, so A B A gives three runs.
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
    if (!replay_bytes::OpenFrame(bytes, kFrame, r, error)) return false;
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
    // A run holds at least one step, so more runs than steps means damage. Zero steps with zero
    // runs is accepted. The negated test on frameStep also refuses NaN.
    if (!r.ok() || stepCount > kMaxSteps || runCount > stepCount || !(replay.frameStep > 0) ||
        replay.frameStep > 1 || replay.scene < 0 || replay.level < 0 || replay.funLevel < 0 ||
        replay.car < 0) {
        error = "the file is damaged";
        return false;
    }
    replay.steps.reserve(stepCount);
    for (uint32_t i = 0; i < runCount && r.ok(); ++i) {
        uint32_t count = r.U32();
        // Braces make the five reads happen left to right, matching the order Encode writes; the
        // arguments of an ordinary call have no such guarantee.
        DriveInput in{r.F32(), r.F32(), r.F32(), r.F32(), r.F32()};
        // The steps expanded so far never exceed stepCount, so the subtraction cannot wrap. With
        // 10 steps declared and 7 expanded, a run of 4 is refused before it is inserted. A count
        // cut off by the end of the data reads as 0 and is refused too.
        if (count == 0 || count > stepCount - replay.steps.size() || !Finite(in)) {
            error = "the file is damaged";
            return false;
        }
        replay.steps.insert(replay.steps.end(), count, in);
    }
    // The runs must add up to the declared steps exactly and leave just the 8 checksum bytes that
    // OpenFrame has already compared.
    if (!r.ok() || replay.steps.size() != stepCount || r.left() != 8) {
        error = "the file is damaged";
        return false;
    }
    out = std::move(replay);
    return true;
}

bool Replay::WriteFile(const std::string& path, std::string& error) const {
    return replay_bytes::WriteWholeFile(path, Encode(), error);
}

bool Replay::ReadFile(const std::string& path, Replay& out, std::string& error) {
    return replay_bytes::ReadAndDecode(path, out, error);
}

}  // namespace lw
