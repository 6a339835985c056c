/*
 * Times the save store's two sides: reading single integers from an in-memory store, and writing
 * batches of keys to a file with one commit per batch. Each benchmark first fills its store with
 * the same 500 game-like keys and commits them, so the timed loop works on a store that already
 * holds data. The file benchmarks each work in a temporary folder of their own and remove it at
 * the end.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace {

// About 500 keys shaped like a well-played save: level flags and rewards, fun levels, cars, colours.
std::vector<std::string> GameLikeKeys() {
    std::vector<std::string> keys = {"Money",       "Gold",       "SelectedLevel",
                                     "SelectedCar", "MaxCrashes", "HighScore"};
    for (int n = 1; n <= 60; ++n) {
        keys.push_back("Level " + std::to_string(n));
        keys.push_back("Level" + std::to_string(n) + " cost");
    }
    for (int n = 1; n <= 42; ++n) {
        keys.push_back("FunModeLevel" + std::to_string(n));
        keys.push_back("FunLevel" + std::to_string(n) + "_reward");
    }
    for (int n = 0; n < 40; ++n) {
        keys.push_back("Car" + std::to_string(n));
        keys.push_back("CarTested_" + std::to_string(n));
    }
    // The names above come to 290 (6 + 120 + 84 + 80), so this adds ColorButton0 to ColorButton209
    // to reach exactly 500. The commit benchmark's indexes rely on that size.
    for (int n = 0; keys.size() < 500; ++n) keys.push_back("ColorButton" + std::to_string(n));
    return keys;
}

void Fill(lw::PrefsStore& s, const std::vector<std::string>& keys) {
    for (std::size_t n = 0; n < keys.size(); ++n) s.SetInt(keys[n], static_cast<int>(n));
}

void BM_GetIntWarm(benchmark::State& state) {
    const auto keys = GameLikeKeys();
    lw::PrefsStore s;
    s.OpenInMemory();
    Fill(s, keys);
    s.Commit();
    std::size_t n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.GetInt(keys[n], -1));
        // Walks the keys in order and wraps after the last, so the reads are spread over the whole
        // set.
        if (++n == keys.size()) n = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetIntWarm);

// One frame that writes 100 keys and commits once, on a real file.
void BM_CommitHundredKeys(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "lw-prefs-bench-XXXXXX").string();
    // mkdtemp replaces the X's inside the string itself, so dir must be writable and afterwards
    // holds the real path.
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("no temp dir");
        return;
    }
    lw::Log::SetEcho(false);
    const auto keys = GameLikeKeys();
    {
        // The inner scope destroys the store before its folder is removed.
        lw::PrefsStore s;
        if (!s.Open(dir)) state.SkipWithError("save file could not be opened");
        Fill(s, keys);
        s.Commit();
        int frame = 0;
        for (auto _ : state) {
            ++frame;
            // Every fifth key is written, from index 0 to 495. Frame 1 stores 100 to 199 and frame
            // 2 stores 200 to 299, so a key's value differs from the one the previous frame gave
            // it.
            for (int k = 0; k < 100; ++k) s.SetInt(keys[static_cast<std::size_t>(k * 5)], frame * 100 + k);
            s.Commit();
        }
        if (s.HasPendingChanges()) state.SkipWithError("commit failed");
    }
    lw::Log::SetEcho(true);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_CommitHundredKeys);

// A bulk write: N new keys set in one frame and committed once, on a real file (the frame's stall).
void BM_CommitBulkKeys(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "lw-prefs-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("no temp dir");
        return;
    }
    lw::Log::SetEcho(false);
    const int count = static_cast<int>(state.range(0));
    {
        lw::PrefsStore s;
        if (!s.Open(dir)) state.SkipWithError("save file could not be opened");
        Fill(s, GameLikeKeys());
        s.Commit();
        int round = 0;
        for (auto _ : state) {
            ++round;
            // The names repeat each round while the value rises by one: Bulk0 gets 1, then 2.
            for (int k = 0; k < count; ++k) s.SetInt("Bulk" + std::to_string(k), round + k);
            s.Commit();
        }
        if (s.HasPendingChanges()) state.SkipWithError("commit failed");
    }
    lw::Log::SetEcho(true);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CommitBulkKeys)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
