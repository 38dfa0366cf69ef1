#pragma once

#include "engine/Scripting.h"
#include "engine/gui/text/Label.h"

namespace underbunk {

/// An action's name beside the picture of the key that performs it.
class InteractionActionElementUI final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("actionNameText", _actionNameText); }
    /// The key is a binding's path; its picture's name has round brackets for the pointed ones.
    void InitializeActionNameText(const std::string& actionKey, const std::string& actionName) const;

private:
    Ref<Label> _actionNameText;
};

} // namespace underbunk
