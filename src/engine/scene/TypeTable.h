#pragma once

#include "engine/base/Engine.h"
#include "engine/base/Names.h"
#include "engine/base/Object.h"
#include "engine/io/ContentValue.h"

#include <map>
#include <memory>
#include <string>

namespace underbunk {

/// The component and record types that content may name.
class TypeTable {
public:
    /// Makes each class known to the living Engine under its own name.
    template <class... Types>
    static void Add() {
        (Engine::State<Makers>().emplace(TypeName<Types>(), &MakeOne<Types>), ...);
    }

    /// A new object of the named type. Fails at the given place unless that is a known Base.
    template <class Base>
    static std::unique_ptr<Base> Make(std::string_view typeName, const ContentValue& place) {
        const Makers& makers = Engine::State<Makers>();
        const auto maker = makers.find(typeName);
        std::unique_ptr<Object> made = maker == makers.end() ? nullptr : maker->second();
        if (!dynamic_cast<Base*>(made.get())) {
            place.Fail("unknown " + std::string(TypeName<Base>()) + " type \"" + std::string(typeName) + "\"");
        }
        return std::unique_ptr<Base>(static_cast<Base*>(made.release()));
    }

private:
    using Makers = std::map<std::string_view, std::unique_ptr<Object> (*)()>;

    template <class T>
    static std::unique_ptr<Object> MakeOne() {
        return std::make_unique<T>();
    }
};

} // namespace underbunk
