#pragma once

#include <cstdint>
#include <vector>

namespace underbunk {

/// Names an Object for as long as it lives, and never another one after it.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0; ///< 0 names nothing.

    bool operator==(const Handle&) const = default;
};

/// Anything that a Ref can point at.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle GetHandle() const { return _handle; }

    static bool IsAlive(Handle handle) {
        return handle.generation != 0 && _generations[handle.index] == handle.generation;
    }

private:
    // Like the heap, the handles outlast an Engine: a Ref kept across a restart reads as absent.
    static std::vector<std::uint32_t> _generations;
    static std::vector<std::uint32_t> _freeIndexes;

    Handle _handle;
};

} // namespace underbunk
