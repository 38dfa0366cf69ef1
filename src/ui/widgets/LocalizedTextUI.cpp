#include "ui/widgets/LocalizedTextUI.h"

#include "core/localization/LocalizationSystem.h"

namespace underbunk {

void LocalizedTextUI::Describe(Fields& fields) {
    fields.Required("localizationKey", _localizationKey);
    _textComponent = GetNode().GetComponent<Label>();
    if (!_textComponent) fields.Fail("the node has no Label");
}

void LocalizedTextUI::LocalizeText() {
    if (LocalizationSystem::Instance()) _textComponent->SetText(Localized(_localizationKey));
}

void LocalizedTextUI::OnEnable() {
    LocalizationSystem::e_OnLanguageChanged.SubscribeWhileEnabled(this, &LocalizedTextUI::LocalizeText);
    LocalizeText();
}

} // namespace underbunk
