#pragma once

#include <cstdio>
#include <cstdlib>

// A broken property aborts like a crash, so libFuzzer keeps the input that broke it.
[[noreturn]] inline void fuzzFailed(const char *what, const char *file, int line) {
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, what);
    std::abort();
}

#define FUZZ_CHECK(condition)                                                                      \
    ((condition) ? static_cast<void>(0) : fuzzFailed(#condition, __FILE__, __LINE__))
