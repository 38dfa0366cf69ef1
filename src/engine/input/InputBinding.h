#pragma once

#include "engine/io/Fields.h"

#include <string>

namespace underbunk {

/// Ties an action to a control. A composite (its path is "2DVector") is followed by its parts,
/// which are named "up", "down", "left" and "right".
struct InputBinding {
    void Describe(Fields& fields);

    /// True when every text that the mask gives (id, path, action, one of its groups) is this one's.
    bool Matches(const InputBinding& mask) const;

    std::string name;
    std::string id;
    std::string path;
    std::string groups; ///< Names of control schemes, separated by semicolons.
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;
};

/// Claims the members "processors" and "interactions", which must be empty: none are offered.
void RefuseProcessorsAndInteractions(Fields& fields);

} // namespace underbunk
