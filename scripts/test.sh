#!/usr/bin/env bash
# Installs what is missing, builds Tolvex with its tests and benchmarks and its window library with
# clang, runs the core and window tests under AddressSanitizer and UBSan and each fuzz target for a
# short while, and last runs every test of the Release build.
#
# Every stage runs even when one before it failed, so one failure hides none of the others. The
# run ends with a summary naming each failed stage and test, and last the line
# "N passed, N failed": the tests of every stage (a fuzz target counts as one) and each stage
# that failed outside its tests. It exits non-zero when anything failed.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1

logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
passed=0
failed=0
failures=()

# stage NAME COMMAND...: runs the command; a failure is recorded and the run goes on.
stage() {
  local name="$1"
  shift
  echo "=== $name"
  if "$@"; then
    return 0
  fi
  failures+=("$name")
  return 1
}

# ctest_stage NAME CTEST-ARGS...: runs ctest and counts its tests; a failure that ctest does not
# count as a failed test (no tests found, a crash of ctest itself) is counted as one.
ctest_stage() {
  local name="$1"
  shift
  local log
  log="$logs/ctest-$(echo "$name" | tr -c 'a-zA-Z0-9\n' '_').log"
  echo "=== $name"
  ctest "$@" 2>&1 | tee "$log"
  local status="${PIPESTATUS[0]}"
  local counts
  counts="$(grep -Eo '[0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1)"
  local stage_failed=0 stage_total=0
  if [ -n "$counts" ]; then
    stage_failed="$(echo "$counts" | awk '{print $1}')"
    stage_total="$(echo "$counts" | awk '{print $NF}')"
  fi
  passed=$((passed + stage_total - stage_failed))
  if [ "$status" -ne 0 ] && [ "$stage_failed" -eq 0 ]; then
    stage_failed=1 # ctest failed without a failed test to show for it
  fi
  failed=$((failed + stage_failed))
  if [ "$status" -ne 0 ]; then
    local tests
    tests="$(sed -n '/The following tests FAILED:/,/^Errors while running CTest/p' "$log" |
      grep -E '^[[:space:]]+[0-9]+ - ' | sed -E 's/^[[:space:]]+[0-9]+ - //' | paste -sd ';' -)"
    failures+=("$name${tests:+: $tests}")
  fi
}

# build_stage NAME COMMAND...: a stage whose failure counts as one failed.
build_stage() {
  stage "$@" || failed=$((failed + 1))
}

build_stage "install what is missing" bash scripts/deps.sh test

release_build() {
  cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Release >/dev/null &&
    cmake --build build-test -j"$(nproc)"
}
build_stage "Release build" release_build

# The window library builds with clang too (the core does in fuzz.sh): only that target and
# unoptimised, which is all it takes to find what clang alone refuses.
clang_build() {
  CC=clang CXX=clang++ cmake -S . -B build-clang -DCMAKE_BUILD_TYPE= -DTOLVEX_BUILD_BENCH=OFF \
    >/dev/null && cmake --build build-clang -j"$(nproc)" --target tolvex_gui
}
build_stage "window library with clang" clang_build

# Checked build: any memory fault, leak or undefined behaviour in our code fails its test.
sanitize_build() {
  cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVEX_SANITIZE=ON \
    -DTOLVEX_BUILD_BENCH=OFF >/dev/null &&
    cmake --build build-sanitize -j"$(nproc)"
}
build_stage "checked build" sanitize_build

# intercept_tls_get_addr=0: this compiler's leak checker misreads the dynamic thread-local blocks
# of this glibc and crashes in its own tracer at exit (wareaselect_previews_test, whose picture
# threads come and go, shows it every time); without the interception it no longer tracks those
# blocks, which can only add leak reports, never hide one.
ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest_stage "checked core and window tests" --test-dir build-sanitize -L 'core|gui' \
  --output-on-failure -j"$(nproc)"

echo "=== fuzz targets"
fuzz_log="$logs/fuzz.log"
bash scripts/fuzz.sh 20 2>&1 | tee "$fuzz_log"
fuzz_status="${PIPESTATUS[0]}"
fuzz_passed="$(grep -c ', no crash$' "$fuzz_log")"
fuzz_failed="$(grep -c ' FAILED:$' "$fuzz_log")"
if [ "$fuzz_status" -ne 0 ] && [ "$fuzz_failed" -eq 0 ]; then
  fuzz_failed=1 # the targets did not build or start
fi
passed=$((passed + fuzz_passed))
failed=$((failed + fuzz_failed))
if [ "$fuzz_status" -ne 0 ]; then
  failures+=("fuzz targets: $(grep ' FAILED:$' "$fuzz_log" | sed 's/ FAILED:$//' | paste -sd ';' -)")
fi

# Every test of the Release build last.
ctest_stage "Release tests" --test-dir build-test --output-on-failure -j"$(nproc)"

echo
echo "=== summary"
if [ ${#failures[@]} -eq 0 ]; then
  echo "every stage passed"
else
  for failure in "${failures[@]}"; do
    echo "FAILED: $failure"
  done
fi
echo "$passed passed, $failed failed"
[ ${#failures[@]} -eq 0 ]
