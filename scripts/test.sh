#!/usr/bin/env bash
# Installs what is missing, builds Tolvex with its tests and benchmarks and its window library with
# clang, runs the core and window tests under AddressSanitizer and UBSan and each fuzz target for a
# short while, and last runs every test of the Release build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-test -j"$(nproc)"

# The window library builds with clang too (the core does in fuzz.sh): only that target and
# unoptimised, which is all it takes to find what clang alone refuses.
CC=clang CXX=clang++ cmake -S . -B build-clang -DCMAKE_BUILD_TYPE= -DTOLVEX_BUILD_BENCH=OFF >/dev/null
cmake --build build-clang -j"$(nproc)" --target tolvex_gui

# Checked build: any memory fault, leak or undefined behaviour in our code fails its test.
# intercept_tls_get_addr=0: this compiler's leak checker misreads the dynamic thread-local blocks
# of this glibc and crashes in its own tracer at exit (wareaselect_previews_test, whose picture
# threads come and go, shows it every time); without the interception it no longer tracks those
# blocks, which can only add leak reports, never hide one.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVEX_SANITIZE=ON \
  -DTOLVEX_BUILD_BENCH=OFF >/dev/null
cmake --build build-sanitize -j"$(nproc)"
ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize -L 'core|gui' --output-on-failure -j"$(nproc)"

bash scripts/fuzz.sh 20

# Every test of the Release build last, so its summary closes the run.
ctest --test-dir build-test --output-on-failure -j"$(nproc)"
