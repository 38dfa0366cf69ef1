/*
 * Turns the calls that content binds to an occasion into closures at the time the content is read,
 * so that Invoke has only to run them in order. Bind walks upwards from a node and lets its
 * components offer operations until one matches the name, and fails if none does.
 */
#include "engine/scene/Callbacks.h"

#include "engine/io/Fields.h"
#include "engine/scene/References.h"

#include <fmt/format.h>

namespace underbunk {
namespace {

struct Binding {
    std::string call;
    Ref<Node> target;

    void Describe(Fields& fields) {
        fields.Required("call", call);
        fields.Optional("target", target);
        // The argument's type is unknown until an operation matches, so the field is only claimed
        // here; Argument reads it later.
        fields.Claim("with");
    }
};

std::function<void()> Bind(const ContentValue& source) {
    const Binding binding = source.Raw().is_string() ? Binding{source.As<std::string>(), {}} : source.As<Binding>();
    Operations operations(binding.call, source);
    for (Node* node = binding.target ? binding.target.Get() : source.Scope(); node; node = node->Parent()) {
        // A later match overwrites an earlier one, so a component that offers "SetActive" itself
        // takes precedence over its node.
        operations.Add("SetActive", node, &Node::SetActive);
        for (const Ref<Component>& component : node->GetComponents<Component>()) component->Offer(operations);
        if (operations.Found()) return operations.Found();
        // A given target is asked alone; its ancestors are not searched.
        if (binding.target) break;
    }
    source.Fail(fmt::format("nothing offers \"{}\"", binding.call));
}

} // namespace

void Callbacks::Invoke() const {
    for (const auto& call : _calls) call();
}

void Read(const ContentValue& source, Callbacks& callbacks) {
    callbacks._calls.clear();
    for (const ContentValue& binding : source.Raw().is_array() ? source.Items() : std::vector{source}) {
        callbacks._calls.push_back(Bind(binding));
    }
}

// Runs while binding, and only for a matching operation with a parameter, so a missing "with"
// shows on reading, not on the call.
ContentValue Operations::Argument() const {
    const auto argument = _binding.Member("with");
    if (!argument) _binding.Fail(fmt::format("\"{}\" needs an argument, \"with\"", _wantedName));
    return *argument;
}

} // namespace underbunk
