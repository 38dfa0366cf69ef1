#pragma once

#include "engine/Scripting.h"
#include "engine/gui/text/Label.h"

#include <string>

namespace underbunk {

/// Keeps the Label of its node on a key's text in the player's language.
class LocalizedTextUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Leaves the label as it is until the texts have started.
    void LocalizeText();

private:
    void OnEnable() override;

    std::string _localizationKey;
    /// What to say instead where the player has keys, such as which of them walk.
    std::string _keyboardLocalizationKey;
    Ref<Label> _textComponent;
};

} // namespace underbunk
