#pragma once

#include "engine/async/Event.h"
#include "engine/gui/controls/Control.h"
#include "engine/gui/pointers/PointerHandlers.h"
#include "engine/scene/Callbacks.h"

namespace underbunk {

class Image;
class Rect;

/// A value chosen from left to right. The handle travels across the rectangle of its parent.
class Slider final : public Control, public IPressHandler, public IDragHandler {
public:
    void Describe(Fields& fields) override;

    float Value() const { return _value; }
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    /// All three keep the value within the limits, and announce it when it changes. Where the limits
    /// cross, the lower one holds.
    void SetValue(float value);
    void SetMinValue(float value);
    void SetMaxValue(float value);

    void OnPointerDown(const PointerEventData& eventData) override { OnDrag(eventData); }
    void OnPointerUp(const PointerEventData& /*eventData*/) override {}
    bool UsesDragThreshold() const override { return false; }
    void OnDrag(const PointerEventData& eventData) override;

    /// Raised after the calls that content binds to "onValueChanged".
    Event<float> e_OnValueChanged;

private:
    void Awake() override { ShowValue(); }
    void ShowValue() const;

    Ref<Rect> _handle;
    Ref<Image> _fill;
    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
    bool _wholeNumbers = false;
    Callbacks _onValueChanged;
};

} // namespace underbunk
