#include "engine/base/Object.h"

namespace underbunk {

std::vector<std::uint32_t> Object::_generations;
std::vector<std::uint32_t> Object::_freeIndexes;

Object::Object() {
    if (_freeIndexes.empty()) {
        _freeIndexes.push_back(static_cast<std::uint32_t>(_generations.size()));
        _generations.push_back(1);
    }
    _handle = {_freeIndexes.back(), _generations[_freeIndexes.back()]};
    _freeIndexes.pop_back();
}

Object::~Object() {
    // An index whose generations are used up is retired.
    if (++_generations[_handle.index] != 0) _freeIndexes.push_back(_handle.index);
}

} // namespace underbunk
