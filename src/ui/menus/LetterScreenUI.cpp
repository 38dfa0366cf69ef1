/*
 * Puts a text into the popup, shows it and tells the UI manager that a window is open; closing
 * hides the popup and takes that back. The two calls belong together, since each hands the manager
 * the opposite flag.
 */
#include "ui/menus/LetterScreenUI.h"

#include "engine/gui/text/Label.h"
#include "ui/UIManager.h"

namespace underbunk {

void LetterScreenUI::Describe(Fields& fields) {
    fields.Required("letterText", _letterText);
    fields.Required("letterPopup", _letterPopup);
    fields.Required("okButton", _okButton);
}

void LetterScreenUI::Offer(Operations& operations) {
    operations.Add("DisableLetterView", this, &LetterScreenUI::DisableLetterView);
}

void LetterScreenUI::EnableLetter(const std::string& letterText) {
    _letterText->SetText(letterText);
    _letterPopup->SetActive(true);
    UIManager::Instance()->PrepareGameForUiWindow(true);
}

void LetterScreenUI::DisableLetterView() {
    _letterPopup->SetActive(false);
    UIManager::Instance()->PrepareGameForUiWindow(false);
}

} // namespace underbunk
