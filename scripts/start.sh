#!/usr/bin/env bash
# Installs what is missing, builds Tolvex in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh app
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DTOLVEX_BUILD_TESTS=OFF \
  -DTOLVEX_BUILD_BENCH=OFF >/dev/null
cmake --build build-release -j"$(nproc)" --target tolvex
exec ./build-release/tolvex
