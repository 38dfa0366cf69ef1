#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

// The names of types and enumerators, taken from the compiler so that no table can fall behind.

namespace underbunk {
namespace detail {

inline constexpr int EnumValueLimit = 96;

/// The unqualified template argument in a signature that ends "[T = a::B]" or "[with T = a::B]".
constexpr std::string_view ArgumentName(std::string_view signature) {
    signature.remove_suffix(1);
    signature.remove_prefix(signature.rfind("= ") + 2);
    if (signature.starts_with('(') && signature.back() >= '0' && signature.back() <= '9' &&
        signature.rfind(')') > signature.rfind(':')) {
        return {}; // A cast: the value has no name.
    }
    return signature.substr(signature.rfind(':') + 1);
}

template <class T>
constexpr auto TypeSignature() {
    return std::string_view(__PRETTY_FUNCTION__);
}

template <auto Value>
constexpr auto ValueSignature() {
    return std::string_view(__PRETTY_FUNCTION__);
}

template <class Enum, int... Values>
constexpr auto ListEnumNames(std::integer_sequence<int, Values...> /*values*/) {
    return std::array{ArgumentName(ValueSignature<static_cast<Enum>(Values)>())...};
}

template <class Enum>
inline constexpr auto EnumNames = ListEnumNames<Enum>(std::make_integer_sequence<int, EnumValueLimit>());

} // namespace detail

/// A class's name without its namespace.
template <class T>
constexpr std::string_view TypeName() {
    return detail::ArgumentName(detail::TypeSignature<T>());
}

/// The enumerator's name, or the empty text for a value that has none. Knows the values 0 to 95.
template <class Enum>
    requires std::is_enum_v<Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < detail::EnumValueLimit ? detail::EnumNames<Enum>[index] : std::string_view();
}

template <class Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
    for (int value = 0; value < detail::EnumValueLimit && !name.empty(); ++value) {
        if (EnumName(static_cast<Enum>(value)) == name) return static_cast<Enum>(value);
    }
    return std::nullopt;
}

/// Absent for a number that no enumerator has.
template <class Enum>
constexpr std::optional<Enum> EnumFromNumber(int value) {
    if (value < 0 || value >= detail::EnumValueLimit || EnumName(static_cast<Enum>(value)).empty()) return std::nullopt;
    return static_cast<Enum>(value);
}

template <class Enum>
constexpr int EnumCount() {
    int count = 0;
    for (const std::string_view name : detail::EnumNames<Enum>) count += name.empty() ? 0 : 1;
    return count;
}

} // namespace underbunk
