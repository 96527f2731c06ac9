#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each one on a copy of its seed corpus in
# fuzz/corpus/<target>/, all side by side. A crash or a broken property fails the script and
# keeps the input in build-fuzz/crashes/.
#   fuzz.sh [SECONDS]   - seconds per target (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTOLVEX_CORE_ONLY=ON -DTOLVEX_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p build-fuzz/crashes
targets=()
pids=()
for corpus in fuzz/corpus/*/; do
  target="$(basename "$corpus")"
  cp -r "$corpus" "$work/$target"
  "build-fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -max_len=8192 \
    -artifact_prefix="build-fuzz/crashes/$target-" "$work/$target" >"$work/$target.log" 2>&1 &
  targets+=("$target")
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  target="${targets[$i]}"
  if wait "${pids[$i]}"; then
    echo "$target: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$work/$target.log"), no crash"
  else
    echo "$target FAILED:"
    tail -n 60 "$work/$target.log"
    failed=1
  fi
done
exit "$failed"
