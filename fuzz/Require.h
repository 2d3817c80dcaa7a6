// A property of the code under test that failed: abort, so that libFuzzer keeps the input
// as a crash.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace zelvo::fuzz {

inline void Require(bool condition, const char* what) {
    if (condition)
        return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

} // namespace zelvo::fuzz
