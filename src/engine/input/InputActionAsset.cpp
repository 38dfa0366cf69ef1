/*
 * Loads action maps from JSON, finds actions and bindings in them, and keeps one filter for all
 * their actions. Searches walk the maps in file order, and the first match wins. The binding mask
 * and the device list are two halves of that filter, so changing either hands every action a fresh
 * copy of both.
 */
#include "engine/input/InputActionAsset.h"

#include "engine/io/Content.h"

#include <fmt/format.h>

#include <algorithm>

namespace underbunk {

void InputControlScheme::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Required("bindingGroup", bindingGroup);
}

InputActionAsset::InputActionAsset(const std::string& path) {
    const Json json = Content::ReadJson(path);
    Fields fields({json, path});
    fields.Required("name", _name);
    fields.Optional("controlSchemes", _controlSchemes);
    if (const auto maps = fields.Claim("maps")) {
        // Each map is made in the deque and read in place; growing a deque at its end does not
        // move the maps already there.
        for (const ContentValue& source : maps->Items()) Read(source, _maps.emplace_back());
    }
    // Has to follow all reads above, or the keys they claim would still count as unclaimed.
    fields.RefuseUnclaimed();
}

std::vector<InputAction*> InputActionAsset::Actions() {
    std::vector<InputAction*> actions;
    for (InputActionMap& map : _maps) {
        for (InputAction& action : map.Actions()) actions.push_back(&action);
    }
    return actions;
}

// Compares addresses, so an action of the same name in another asset is not contained.
bool InputActionAsset::Contains(const InputAction& action) { return std::ranges::count(Actions(), &action) > 0; }

InputActionMap& InputActionAsset::Map(std::string_view name) {
    const auto found = std::ranges::find(_maps, name, &InputActionMap::Name);
    if (found == _maps.end()) throw ContentError(fmt::format(R"("{}" has no action map "{}")", _name, name));
    return *found;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrId) {
    for (InputActionMap& map : _maps) {
        const std::string prefix = map.Name() + "/";
        // In a map "Player", "Player/Jump" is sought as "Jump". A name without that prefix is
        // tried whole, so a bare "Jump" finds the first map that has one.
        const std::string_view inMap = nameOrId.substr(nameOrId.starts_with(prefix) ? prefix.size() : 0);
        if (InputAction* action = map.FindAction(inMap)) return action;
    }
    return nullptr;
}

std::optional<InputActionAsset::FoundBinding> InputActionAsset::FindBinding(const InputBinding& mask) {
    for (InputAction* action : Actions()) {
        const std::vector<InputBinding>& bindings = action->Bindings();
        const auto found = std::ranges::find_if(bindings, [&](const InputBinding& each) { return each.Matches(mask); });
        // The index counts all bindings of the action, composites and their parts included.
        if (found != bindings.end()) return FoundBinding{action, static_cast<int>(found - bindings.begin())};
    }
    return std::nullopt;
}

void InputActionAsset::SetBindingMask(std::optional<InputBinding> mask) {
    _filter.mask = std::move(mask);
    // Enabled actions refresh inside this loop, so their listeners may run while later actions
    // still have the old filter.
    for (InputAction* action : Actions()) action->SetFilter(_filter);
}

void InputActionAsset::SetDevices(std::optional<std::vector<std::string>> devices) {
    _filter.devices = std::move(devices);
    for (InputAction* action : Actions()) action->SetFilter(_filter);
}

void InputActionAsset::Enable() { std::ranges::for_each(_maps, &InputActionMap::Enable); }

void InputActionAsset::Disable() { std::ranges::for_each(_maps, &InputActionMap::Disable); }

} // namespace underbunk
