/*
 * Writes the translated text of a key into the node's label, on enable and again on each language
 * change while enabled.
 */
#include "ui/widgets/LocalizedTextUI.h"

#include "core/localization/LocalizationSystem.h"
#include "engine/io/IDevice.h"

namespace underbunk {

void LocalizedTextUI::Describe(Fields& fields) {
    fields.Required("localizationKey", _localizationKey);
    fields.Optional("keyboardLocalizationKey", _keyboardLocalizationKey);
    _textComponent = GetNode().GetComponent<Label>();
    // Checked while the fields are read, so that LocalizeText can use the label without a test.
    if (!_textComponent) fields.Fail("the node has no Label");
}

void LocalizedTextUI::LocalizeText() {
    if (!LocalizationSystem::Instance()) return;
    // The keyboard text needs both a key of its own and a device without a touch screen; otherwise
    // the general key is used.
    const bool hasKeys = !_keyboardLocalizationKey.empty() && !Device().HasTouchScreen();
    _textComponent->SetText(Localized(hasKeys ? _keyboardLocalizationKey : _localizationKey));
}

void LocalizedTextUI::OnEnable() {
    LocalizationSystem::e_OnLanguageChanged.SubscribeWhileEnabled(this, &LocalizedTextUI::LocalizeText);
    // The event only tells of later changes, so the first text is set here.
    LocalizeText();
}

} // namespace underbunk
