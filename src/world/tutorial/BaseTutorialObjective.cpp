/*
 * Handles what tutorial steps have in common: telling listeners about updates, outlining objects
 * after a delay, and saving on finish. The running outline routine is kept from start to finish so
 * that it can be stopped before the outlines are removed.
 */
#include "world/tutorial/BaseTutorialObjective.h"

#include "core/localization/LocalizationSystem.h"
#include "core/ports/ITutorialHand.h"
#include "core/saves/GameSerializationSystem.h"
#include "engine/render/Outline.h"

#include <utility>

namespace underbunk {
namespace {

constexpr float ObjectiveOutlineWidth = 10;

} // namespace

void BaseTutorialObjective::Describe(Fields& fields) {
    fields.Required("objectiveId", _objectiveId);
    fields.Required("objectiveDescriptionKey", _objectiveDescriptionKey);
    fields.Optional("disableTutorialHandAfterFinish", _disableTutorialHandAfterFinish);
    fields.Optional("objectsToOutline", _objectsToOutline);
    fields.Optional("outlineDelay", _outlineDelay);
}

std::string BaseTutorialObjective::GetObjectiveDescription() const { return Localized(_objectiveDescriptionKey); }

void BaseTutorialObjective::OnObjectiveStarted() {
    // Raised before the started flag is set, so during this first update HasObjectiveStarted is
    // still false.
    HandleObjectiveUpdate();
    _outlining = HandleOutline();
    _hasObjectiveStarted = true;
}

void BaseTutorialObjective::OnObjectiveFinished() {
    const Ref<ITutorialHand> hand = Port<ITutorialHand>();
    if (_disableTutorialHandAfterFinish && hand) hand->DisableTutorialHand();
    HandleObjectiveUpdate();

    // An outline that came after the finish would stay for good.
    _outlining.Stop();
    // Taking the list out leaves it empty, so finishing again removes nothing twice. Outlines
    // already gone are skipped.
    for (const Ref<Outline>& outline : std::exchange(_outlines, {})) {
        if (outline) outline->Remove();
    }
    SaveGame();
}

void BaseTutorialObjective::HandleObjectiveUpdate() { e_OnObjectiveUpdated.Raise(*this); }

Routine BaseTutorialObjective::HandleOutline() {
    co_await Seconds{_outlineDelay};
    for (const Ref<Node>& node : _objectsToOutline) {
        if (node) _outlines.emplace_back(&node->AddComponent<Outline>(Colors::Yellow, ObjectiveOutlineWidth));
    }
}

} // namespace underbunk
