#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzz {

// The parsers that take text from outside the program (formulas, report files, FindFirst
// criteria, typed prices, names for the collation), each behind one entry point that both the
// libFuzzer targets and the corpus replay test call. An entry point returns normally for every
// input that is refused with the layer's own error; anything else (a crash, another exception,
// a broken invariant) aborts, which is what the fuzzer and the replay test look for.
struct Target {
    const char* name;
    void (*run)(const uint8_t* data, size_t size);
};

const std::vector<Target>& targets();
const Target* findTarget(const char* name);

} // namespace fuzz
