#!/usr/bin/env bash
# Fails (listing the places) when a C++ source of ours differs from what clang-format 14 makes of it with
# the repository's .clang-format. Fix with: clang-format-14 -i FILE...
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
format="$(command -v clang-format-14 || command -v clang-format || true)"
if [ -z "$format" ]; then
  echo "error: clang-format-14 is not installed (scripts/deps.sh installs it)" >&2
  exit 1
fi
cd "$root"
git ls-files -z '*.cpp' '*.h' | xargs -0 "$format" --dry-run -Werror
