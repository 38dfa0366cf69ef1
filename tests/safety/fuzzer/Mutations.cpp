/*
 * Changes inputs for the fuzzer with regard to their format. OfBytes relies on libFuzzer's own
 * mutator, and the other two fall back to it when the input does not parse. OfJson parses the
 * document, changes some values in place through pointers, and writes it out again. OfJournal
 * changes the payload of one entry and builds the journal anew.
 */
#include "safety/fuzzer/Mutations.h"

#include "engine/io/Json.h"
#include "engine/terrain/Journal.h"

#include <vector>

// Supplied by libFuzzer: changes data in place and returns the new size, which is at most maxSize.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace underbunk {
namespace {

constexpr std::size_t RoomToGrow = 32;

// The upper end is left out, so the result is a valid index. The count must be above zero.
int IndexBelow(std::size_t count, RandomStream& random) { return random.Range(0, static_cast<int>(count)); }

Json AwkwardNumber(RandomStream& random) {
    static const Json numbers = ParseJson("[0, 1, -1, -2, 0.5, 1e-40, 86399, 86400, 1e9, -1e9, 2147483647, -2147483648,"
                                          " 4294967295, 9223372036854775807, 1e12, 3e38, -3e38, 1e300]");
    return random.Range(0, 3) == 0 ? Json(random.Range(0, 32)) : numbers[IndexBelow(numbers.size(), random)];
}

Json OtherKind(RandomStream& random) {
    static const Json values = ParseJson(R"([null, true, false, 0, "", "NaN", "inf", [], {}])");
    return values[IndexBelow(values.size(), random)];
}

// For {"a": [1, 2]} the order is 1, 2, the list, the object. The root is added in any case, so the
// result is never empty.
void CollectValues(Json& value, std::vector<Json*>& values) {
    if (value.is_structured()) {
        for (Json& member : value) CollectValues(member, values);
    }
    values.push_back(&value);
}

// Objects, nulls and empty lists change only through the first draw, one time in ten.
void ChangeValue(Json& value, RandomStream& random) {
    if (random.Range(0, 10) == 0) {
        value = OtherKind(random);
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_number()) {
        value = AwkwardNumber(random);
    } else if (value.is_string()) {
        // Some formats hold numbers, or whole documents, as text.
        value = random.Range(0, 2) == 0 ? AwkwardNumber(random).dump()
                                        : Mutations::OfJson(value.get<std::string>(), random);
    } else if (value.is_array() && !value.empty()) {
        const int index = IndexBelow(value.size(), random);
        if (random.Range(0, 2) == 0) return value.erase(index);
        // The element is copied before the insertion, because the list may move its elements as it
        // grows.
        value.insert(value.end(), random.Range(1, 12), Json(value[index]));
    }
}

} // namespace

std::string Mutations::OfBytes(std::string bytes, RandomStream& random) {
    const std::size_t size = bytes.size();
    // The mutator can lengthen an input only if there is room. 100 bytes may grow to 132 half of
    // the time and not at all otherwise, while an empty input gets room every time.
    bytes.resize(size + (size == 0 || random.Range(0, 2) == 0 ? RoomToGrow : 0));
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, bytes.size()));
    return bytes;
}

std::string Mutations::OfJson(std::string text, RandomStream& random) {
    Json document;
    try {
        document = ParseJson(text);
    } catch (const std::exception&) {
        return OfBytes(std::move(text), random);
    }
    if (!document.is_structured()) return OfBytes(std::move(text), random);

    // A start of the game is slow, so each has to try several values. Numbers are the likeliest to get far.
    const float share = random.Range(0.0f, 0.3f) * random.Range(0.0f, 1.0f);
    std::vector<Json*> values; // Members stand before what holds them, so no change leaves a later one dangling.
    CollectValues(document, values);
    // This value is changed for certain, as a small share might pick none.
    const Json* certain = values[IndexBelow(values.size(), random)];
    for (Json* value : values) {
        // With a share of 0.2, a number changes one time in five and a string one time in fifty.
        const float chance = value->is_number() || value->is_boolean() ? share : share / 10;
        if (value == certain || random.Range(0.0f, 1.0f) < chance) ChangeValue(*value, random);
    }
    return ToJsonText(document);
}

std::string Mutations::OfJournal(std::string bytes, RandomStream& random) {
    std::vector<Journal::Entry> entries = Journal::Read(bytes).entries;
    if (entries.empty()) return OfBytes(std::move(bytes), random);

    Journal::Entry& changed = entries[IndexBelow(entries.size(), random)];
    // Kept in a variable until the loop below has appended the entry that refers to it.
    const std::string payload = OfBytes(std::string(changed.payload), random);
    changed.payload = payload;
    std::string journal;
    for (const Journal::Entry& entry : entries) Journal::Append(journal, entry);
    return journal;
}

} // namespace underbunk
