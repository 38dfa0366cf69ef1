/*
 * Reads a binding from content and compares bindings with a mask, in which an empty text fits
 * anything.
 */
#include "engine/input/InputBinding.h"

#include "engine/base/Strings.h"

#include <algorithm>

namespace underbunk {
namespace {

// One name in common is enough, in any order: "Touch;Pad" and "Keyboard;Touch" share "Touch".
bool ShareAGroup(std::string_view groups, std::string_view otherGroups) {
    const std::vector<std::string_view> names = Split(groups, ';');
    return std::ranges::find_first_of(names, Split(otherGroups, ';')) != names.end();
}

} // namespace

void InputBinding::Describe(Fields& fields) {
    fields.Optional("name", name);
    fields.Optional("id", id);
    fields.Required("path", path);
    fields.Optional("groups", groups);
    fields.Required("action", action);
    fields.Optional("isComposite", isComposite);
    fields.Optional("isPartOfComposite", isPartOfComposite);
    RefuseProcessorsAndInteractions(fields);
    // Comes after the reads above because it needs both values; a binding that is no composite may
    // have any path.
    if (isComposite && path != "2DVector") fields.Fail("\"" + path + "\" is no kind of composite");
}

bool InputBinding::Matches(const InputBinding& mask) const {
    const auto fits = [](const std::string& own, const std::string& wanted) { return wanted.empty() || own == wanted; };
    return fits(id, mask.id) && fits(path, mask.path) && fits(action, mask.action) &&
           (mask.groups.empty() || ShareAGroup(groups, mask.groups));
}

void RefuseProcessorsAndInteractions(Fields& fields) {
    for (const char* name : {"processors", "interactions"}) {
        // Claiming strikes the name off the unclaimed ones, so a member with an empty text passes,
        // while anything but a text fails in As.
        const auto member = fields.Claim(name);
        if (member && !member->As<std::string>().empty()) member->Fail("none are offered");
    }
}

} // namespace underbunk
