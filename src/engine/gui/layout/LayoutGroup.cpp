/*
 * Ties content keys to the padding, spacing, alignment and direction that arranging a group reads.
 */
#include "engine/gui/layout/LayoutGroup.h"

#include "engine/io/Fields.h"

namespace underbunk {

void LayoutGroup::Describe(Fields& fields) {
    fields.Optional("padding", _padding);
    fields.Optional("spacing", _spacing);
    fields.Optional("align", _align);
    fields.Optional("reverse", _isReversed);
}

} // namespace underbunk
