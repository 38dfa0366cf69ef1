// What libFuzzer calls. Its own switches have one dash; ours, --target=NAME, has two.
#include "safety/fuzz/FuzzTargets.h"
#include "safety/fuzzer/Mutations.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace {

using namespace underbunk;

// Set in LLVMFuzzerInitialize, which ends the process when no target matches, so the functions
// below use it unchecked.
const FuzzTargets::Target* chosen = nullptr;

std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

std::string Mutate(std::string input, RandomStream& random) {
    // Range leaves out its upper end, so one input in eight is changed as plain bytes whatever its
    // format. That keeps the parsers' first checks under test as well.
    const bool keepsFormat = random.Range(0, 8) != 0;
    if (keepsFormat && chosen->format == FuzzTargets::Format::Json) return Mutations::OfJson(std::move(input), random);
    if (keepsFormat && chosen->format == FuzzTargets::Format::Journal)
        return Mutations::OfJournal(std::move(input), random);
    return Mutations::OfBytes(std::move(input), random);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    for (const char* argument : std::span(*arguments, static_cast<std::size_t>(*count))) {
        for (const FuzzTargets::Target& target : FuzzTargets::All) {
            // Arguments that match no target are passed over, and with several matches the last
            // one wins.
            if (argument == "--target=" + std::string(target.name)) chosen = &target;
        }
    }
    if (chosen) return 0;
    std::fputs("Give --target=NAME, with the name of a folder under tests/safety/corpus\n", stderr);
    std::exit(2);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosen->run(AsText(data, size));
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    RandomStream random(seed);
    const std::string changed = Mutate(std::string(AsText(data, size)), random);
    // A result that does not fit is dropped and not cut, since a cut would break the JSON or the
    // journal. The work was done on a copy, so data still holds the old input and its old size is
    // right.
    if (changed.size() > maxSize) return size;
    std::ranges::copy(changed, data);
    return changed.size();
}
