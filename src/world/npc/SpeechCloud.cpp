/*
 * Shows and hides a text by scaling its node, with a flag that changes before the animation ends.
 */
#include "world/npc/SpeechCloud.h"

#include "engine/gui/text/Label.h"

namespace underbunk {
namespace {

constexpr float PopSeconds = 0.15f;

} // namespace

void SpeechCloud::Describe(Fields& fields) {
    fields.Required("text", _text);
    fields.Optional("shownScale", _shownScale);
}

void SpeechCloud::Say(std::string_view text) {
    // Starting from scale 0 makes the cloud pop even if it was already showing.
    Vanish();
    SetText(text);
    SetShown(true);
}

void SpeechCloud::SetText(std::string_view text) { _text->SetText(text); }

void SpeechCloud::SetShown(bool isShown) {
    _isShown = isShown;
    // A growing and a shrinking tween would otherwise fight over the scale.
    KillTweens(GetNode());
    TweenScale(GetNode(), isShown ? _shownScale : 0, PopSeconds).ThenKillTweens();
}

const std::string& SpeechCloud::Text() const { return _text->Text(); }

void SpeechCloud::Vanish() {
    _isShown = false;
    KillTweens(GetNode());
    GetNode().SetLocalScale(0);
}

} // namespace underbunk
