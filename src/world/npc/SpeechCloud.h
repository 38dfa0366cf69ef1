#pragma once

#include "engine/Scripting.h"

#include <string_view>

namespace underbunk {

class Label;

/// The cloud over a person's head. It is hidden, by its scale, whenever he appears.
class SpeechCloud final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Pops up anew with the text.
    void Say(std::string_view text);
    void SetText(std::string_view text);
    /// Grows or shrinks from the size that it has now.
    void SetShown(bool isShown);

    /// Also true while it is still growing.
    bool IsShown() const { return _isShown; }
    const std::string& Text() const;

private:
    void OnEnable() override { Vanish(); }
    void Vanish();

    Ref<Label> _text;
    float _shownScale = 1;
    bool _isShown = false;
};

} // namespace underbunk
