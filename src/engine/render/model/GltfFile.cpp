/*
 * Parses a binary glTF file and unpacks its accessors into plain floats. Numbers picks the
 * component type and lets Unpack check the bounds and convert; Vectors regroups that flat list
 * into elements of four.
 */
#include "engine/render/model/GltfFile.h"

#include <cstring>
#include <limits>
#include <stdexcept>

namespace underbunk {
namespace {

// Copies the accessor's elements out of its buffer as floats. An accessor without a buffer view
// has index -1, which at() turns into an exception.
template <class Component>
std::vector<float> Unpack(const tinygltf::Model& document, const tinygltf::Accessor& accessor) {
    const tinygltf::BufferView& view = document.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& bytes = document.buffers.at(view.buffer).data;
    const std::size_t width = tinygltf::GetNumComponentsInType(accessor.type);
    // A stride of 0 means that the elements are tightly packed.
    const std::size_t stride = view.byteStride != 0 ? view.byteStride : width * sizeof(Component);
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // The last element needs only its own bytes, not a whole stride: 3 elements of 12 bytes at
    // stride 16 take 2 * 16 + 12 = 44. The tests for an empty accessor and for the start come
    // first, because the subtractions after them would wrap around.
    if (accessor.count == 0 || accessor.count > bytes.size() || start > bytes.size() ||
        (accessor.count - 1) * stride + width * sizeof(Component) > bytes.size() - start) {
        throw std::runtime_error("an accessor does not fit its buffer");
    }

    // Normalised integers are divided by their type's largest value, so a byte of 255 becomes 1.
    const float full = accessor.normalized ? static_cast<float>(std::numeric_limits<Component>::max()) : 1;
    std::vector<float> numbers;
    numbers.reserve(accessor.count * width);
    for (std::size_t element = 0; element < accessor.count; ++element) {
        for (std::size_t index = 0; index < width; ++index) {
            Component component;
            // Copied bytewise, since the data need not be aligned for the component's type.
            std::memcpy(&component, &bytes[start + element * stride + index * sizeof component], sizeof component);
            numbers.push_back(static_cast<float>(component) / full);
        }
    }
    return numbers;
}

} // namespace

GltfFile::GltfFile(const std::string& bytes) {
    std::string error;
    std::string warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&_document, &error, &warning, data, bytes.size())) {
        throw std::runtime_error(error);
    }
}

std::vector<float> GltfFile::Numbers(int accessor) const {
    const tinygltf::Accessor& source = _document.accessors.at(accessor);
    switch (source.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return Unpack<float>(_document, source);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Unpack<std::uint8_t>(_document, source);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Unpack<std::uint16_t>(_document, source);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Unpack<std::uint32_t>(_document, source);
    default: throw std::runtime_error("an accessor holds signed integers");
    }
}

std::vector<Vec4> GltfFile::Vectors(int accessor) const {
    const std::vector<float> numbers = Numbers(accessor);
    std::vector<Vec4> vectors(_document.accessors[accessor].count, Vec4(1));
    // Unpack refuses empty accessors, so this never divides by zero.
    const std::size_t width = numbers.size() / vectors.size();
    for (std::size_t element = 0; element < vectors.size(); ++element) {
        // Elements wider than 4 keep their first four components; a colour of three gets an alpha
        // of 1.
        for (int axis = 0; axis < std::min<int>(width, 4); ++axis)
            vectors[element][axis] = numbers[element * width + axis];
    }
    return vectors;
}

} // namespace underbunk
