#!/usr/bin/env bash
# Builds the release preset's benchmarks and runs them: build/release/bench/lw_bench. Arguments go to the
# benchmark binary (for example --benchmark_filter=Commit).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake --preset release -S "$root" >/dev/null
cmake --build "$root/build/release" --target lw_bench
exec "$root/build/release/bench/lw_bench" "$@"
