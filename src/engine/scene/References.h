#pragma once

#include "engine/io/ContentValue.h"
#include "engine/scene/Node.h"

// How content points at a node or a component.
//
//   "."             the node itself
//   "Door"          the nearest node of that name: under this one, else under its parent, and so on
//   "Cell2/Door"    each further name is looked for under the one before
//   "Carpet#opened" the component with that label; otherwise the first of the field's type

namespace underbunk {

/// Fails at the source when the reference dangles.
Node& ResolveNode(const ContentValue& source);

/// Those of the referenced node's components that the reference's label admits.
std::vector<Ref<Component>> ResolveComponents(const ContentValue& source);

void Read(const ContentValue& source, Ref<Node>& node);

template <class T>
void Read(const ContentValue& source, Ref<T>& reference) {
    for (const Ref<Component>& component : ResolveComponents(source)) {
        reference = component.As<T>();
        if (reference) return;
    }
    source.Fail("\"" + source.As<std::string>() + "\" has no " + std::string(TypeName<T>()));
}

} // namespace underbunk
