/*
 * Loads a walkable area and puts it in the shared Navigation while enabled, where agents look it
 * up.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/io/Content.h"
#include "engine/io/Fields.h"
#include "engine/navigation/Navigation.h"

namespace underbunk {

void NavMesh::Describe(Fields& fields) {
    std::string file;
    fields.Required("file", file);
    _area = &Content::Load<WalkableArea>(file);
}

void NavMesh::OnEnable() { Navigation::Current().area = _area; }

void NavMesh::OnDisable() {
    // Another NavMesh may have put its own area there since.
    if (Navigation::Current().area == _area) Navigation::Current().area = nullptr;
}

} // namespace underbunk
