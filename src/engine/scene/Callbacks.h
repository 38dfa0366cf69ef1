#pragma once

#include "engine/base/Ref.h"
#include "engine/io/ContentValue.h"

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace underbunk {

/// What content binds to an occasion: one call, or a list of calls.
///
///   "OnCloseClicked"                                      the nearest component upwards that offers it
///   {"target": "Settings", "call": "Show", "with": true}  a component of another node; one argument
///
/// Every node offers "SetActive". A call whose component is gone is skipped.
class Callbacks {
public:
    void Invoke() const;

private:
    friend void Read(const ContentValue& source, Callbacks& callbacks);

    std::vector<std::function<void()>> _calls;
};

/// Handed to Component::Offer, to find the one operation that a binding names.
class Operations {
public:
    Operations(std::string wantedName, ContentValue binding)
        : _wantedName(std::move(wantedName)), _binding(std::move(binding)) {}

    /// The member function takes one argument or none.
    template <class Self, class Result, class Owner, class... Parameters>
    void Add(std::string_view name, Self* self, Result (Owner::*operation)(Parameters...)) {
        static_assert(sizeof...(Parameters) <= 1);
        if (name != _wantedName) return;
        _found = WhileAlive(
            self, [=, ... arguments = Argument().As<std::decay_t<Parameters>>()] { (self->*operation)(arguments...); });
    }

    /// Empty until the wanted operation has been added.
    const std::function<void()>& Found() const { return _found; }

private:
    ContentValue Argument() const;

    std::string _wantedName;
    ContentValue _binding;
    std::function<void()> _found;
};

} // namespace underbunk
