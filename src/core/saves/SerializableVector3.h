/*
 * Carries a Vec3 into and out of a save as three named numbers.
 */
#pragma once

#include "core/saves/SavedValues.h"
#include "engine/base/Math.h"

namespace underbunk {

/// A position or three Euler angles in a save.
struct SerializableVector3 {
    SerializableVector3() = default;
    explicit SerializableVector3(Vec3 vector) : XValue(vector.x), YValue(vector.y), ZValue(vector.z) {}

    Vec3 GetVector3() const { return {XValue, YValue, ZValue}; }

    // Serves both directions: a component that is missing or unreadable keeps its value, which is
    // 0 in a default-constructed vector.
    void ListSavedMembers(SavedMembers& members) {
        members.Add("XValue", XValue);
        members.Add("YValue", YValue);
        members.Add("ZValue", ZValue);
    }

    float XValue = 0;
    float YValue = 0;
    float ZValue = 0;
};

} // namespace underbunk
