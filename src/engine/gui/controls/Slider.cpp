/*
 * Maps a number onto a handle's place along its track, and a finger on that track back to a
 * number. Drags and new limits pass through SetValue, which rounds, clamps, shows and then
 * announces.
 */
#include "engine/gui/controls/Slider.h"

#include "engine/base/Numbers.h"
#include "engine/gui/graphics/Image.h"
#include "engine/gui/layout/Layout.h"
#include "engine/gui/layout/Rect.h"
#include "engine/io/Fields.h"
#include "engine/scene/References.h"

#include <algorithm>
#include <utility>

namespace underbunk {

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Required("handle", _handle);
    fields.Optional("fill", _fill);
    fields.Optional("min", _minValue);
    fields.Optional("max", _maxValue);
    // Set once the minimum is known, so that content without a value starts there.
    _value = _minValue;
    fields.Optional("value", _value);
    fields.Optional("wholeNumbers", _wholeNumbers);
    fields.Optional("onValueChanged", _onValueChanged);
}

void Slider::SetValue(float value) {
    if (_wholeNumbers) value = static_cast<float>(RoundHalfToEven(value));
    // The limits win over rounding: with whole numbers and a maximum of 2.6, 2.6 rounds to 3 and
    // ends as 2.6.
    value = std::max(_minValue, std::min(value, _maxValue));
    const bool hasChanged = std::exchange(_value, value) != value;
    ShowValue();
    if (!hasChanged) return;
    _onValueChanged.Invoke();
    e_OnValueChanged.Raise(value);
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    // Even an unchanged value has to be shown again, because its fraction of the range is now
    // another.
    SetValue(_value);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    SetValue(_value);
}

void Slider::OnDrag(const PointerEventData& eventData) {
    const Area track = Layout::ScreenArea(*_handle->GetNode().Parent());
    if (!IsInteractable() || track.IsEmpty()) return;
    // On a track from 100 to 300, a finger at 150 gives 0.25; with limits 0 and 10 that is 2.5.
    const float fraction = std::clamp((eventData.position.x - track.min.x) / track.Size().x, 0.0f, 1.0f);
    SetValue(_minValue + (_maxValue - _minValue) * fraction);
}

void Slider::ShowValue() const {
    // Equal or crossed limits give 0 rather than a division by zero.
    const float fraction = _maxValue > _minValue ? (_value - _minValue) / (_maxValue - _minValue) : 0;
    _handle->Rules().anchor.fraction.x = fraction;
    if (_fill) _fill->SetFillAmount(fraction);
}

} // namespace underbunk
