/*
 * Keeps the top counters in step with the game. Inventory, currency and day are redrawn by events,
 * while depth and time are polled in Update and rewritten only when the displayed figure changes.
 * Currency changes also fly out beside their counter and flash it. The guard warning is worked out
 * anew whenever HandleGuardCommingInfo is called, and at nightfall.
 */
#include "ui/hud/TopUi.h"

#include "core/audio/AudioManager.h"
#include "core/localization/LocalizationSystem.h"
#include "core/utils/Utils.h"
#include "player/PlayerManager.h"
#include "ui/widgets/PopUp.h"
#include "ui/widgets/Punch.h"
#include "world/cell/CarpetObject.h"
#include "world/environment/EnvironmentManager.h"

#include <utility>

namespace underbunk {
namespace {

constexpr float BadgePopTime = 0.2f;
constexpr float FlyOutPopTime = 0.1f;
constexpr float FlyOutStayTime = 0.4f;
constexpr float FlashTime = 0.2f;
constexpr float CounterPunch = 0.15f;
constexpr float WarningPopTime = 0.25f;

// The manager counts days from 0, the screen from 1.
int Today() { return static_cast<int>(GameTimeManager::Instance()->CurrentDayNumber()) + 1; }

void FlyOut(Label& label, const std::string& text, Color color) {
    label.SetColor(color);
    label.SetText(text);
    Node& node = label.GetNode();
    // Without this, the delayed shrink of an earlier change would hide the new text too soon.
    KillTweens(node);
    node.SetLocalScale(0);
    TweenScale(node, 1, FlyOutPopTime);
    // The delay runs from now: the text grows until 0.1 s, stays until 0.5 s and is gone at 0.6 s.
    TweenScale(node, 0, FlyOutPopTime).SetDelay(FlyOutPopTime + FlyOutStayTime);
}

void Flash(Label& label, Color color) {
    KillTweens(label);
    TweenColor(label, color, FlashTime);
    // Starts as the first tween ends, so the label is white again after 0.4 s.
    TweenColor(label, Colors::White, FlashTime).SetDelay(FlashTime);
    Punch(label.GetNode(), CounterPunch, FlashTime);
}

} // namespace

void TopUi::Describe(Fields& fields) {
    fields.Required("inventoryFullPopup", _inventoryFullPopup);
    fields.Required("inventoryText", _inventoryText);
    fields.Required("premiumCurrencyText", _premiumCurrencyText);
    fields.Required("premiumAddedCurrencyText", _premiumAddedCurrencyText);
    fields.Required("normalCurrencyText", _normalCurrencyText);
    fields.Required("normalAddedCurrencyText", _normalAddedCurrencyText);
    fields.Required("guardCommingText", _guardCommingText);
    fields.Required("guardCommingObject", _guardCommingObject);
    fields.Required("depthText", _depthText);
    fields.Required("depthObject", _depthObject);
    fields.Required("currentDayText", _currentDayText);
    fields.Required("timeText", _timeText);
}

void TopUi::OnEnable() {
    Inventory().e_OnInventoryStateChanged.SubscribeWhileEnabled(this, &TopUi::OnInventoryStateChanged);
    Upgrade(UpgradeType::SlotsUpgrade)
        .e_OnUpgradeStateChanged.SubscribeWhileEnabled(this, &TopUi::OnUpgradeStateChanged);
    PlayerManager::e_OnPlayerCurrencyChanged.SubscribeWhileEnabled(this, &TopUi::OnPlayerCurrencyChanged);
    GameTimeManager::e_OnNextDayArrived.SubscribeWhileEnabled(this, &TopUi::OnNextDayArrived);
    GameTimeManager::e_OnDayStateChanged.SubscribeWhileEnabled(this, &TopUi::OnDayStateChanged);
    LocalizationSystem::e_OnLanguageChanged.SubscribeWhileEnabled(this, &TopUi::OnLanguageChanged);

    // Events report only later changes, so every counter they drive is filled once here.
    UpdateInventoryText(Inventory());
    UpdateDayText(Today());
    UpdateCurrencyText(PlayerCurrencyType::ToiletPaper, false, 0);
    UpdateCurrencyText(PlayerCurrencyType::Premium, false, 0);
}

// More slots change the maximum, and perhaps whether the inventory is full, though no item has
// moved.
void TopUi::OnUpgradeStateChanged() const { UpdateInventoryText(Inventory()); }

void TopUi::OnDayStateChanged(DayStateType dayState) {
    // Night rules the warning out, so working it out again takes down one still on screen.
    if (dayState == DayStateType::Night) HandleGuardCommingInfo();
}

void TopUi::OnLanguageChanged() const { UpdateDayText(Today()); }

void TopUi::Update() {
    UpdateDepthText();
    UpdateCurrentTimeText();
}

void TopUi::UpdateInventoryText(const PlayerInventory& inventory) const {
    _inventoryText->SetText(
        fmt::format("{}/{}", inventory.ItemsInInventory().size(), inventory.GetInventoryMaxSlots()));
    _inventoryText->SetColor(inventory.IsFull() ? Colors::Red : Colors::White);
    HandleInventoryFullPopup(inventory.IsFull());
}

void TopUi::HandleInventoryFullPopup(bool isEnabled) const {
    // The animation plays only on the way from hidden to shown. This runs at every inventory
    // change, and would otherwise replay while the inventory stays full.
    if (isEnabled && !_inventoryFullPopup->IsActiveSelf()) PopUp(*_inventoryFullPopup, BadgePopTime);
    _inventoryFullPopup->SetActive(isEnabled);
}

void TopUi::UpdateDayText(int dayNumber) const {
    _currentDayText->SetText(fmt::format("{} {}", Localized("ui_day"), dayNumber));
}

void TopUi::UpdateCurrencyText(PlayerCurrencyType currencyType, bool isLowerAmount, int amountChanged) const {
    const bool isPremium = currencyType == PlayerCurrencyType::Premium;
    const Color color = isLowerAmount ? Colors::Red : Colors::Green;
    FlyOut(isPremium ? *_premiumAddedCurrencyText : *_normalAddedCurrencyText,
           fmt::format("{}{}", isLowerAmount ? '-' : '+', amountChanged), color);

    Label& counter = isPremium ? *_premiumCurrencyText : *_normalCurrencyText;
    counter.SetText(ToText(PlayerManager::Instance()->GetPlayerCurrencyValue(currencyType)));
    Flash(counter, color);
}

void TopUi::UpdateDepthText() {
    const float depth = Player().Position().y - PlayerObject::OriginHeight;
    // Depth is negative below the origin height, and the display shows only there. This stays
    // ahead of the early return so that it runs each frame.
    _depthObject->SetActive(depth < 0);
    // Tenths are compared rather than raw floats, so tiny movements do not rebuild the text: -1.26
    // becomes -13 and shows as -1.3m.
    const int decimetres = RoundHalfToEven(depth * 10);
    if (std::exchange(_shownDecimetres, decimetres) == decimetres) return;
    _depthText->SetText(fmt::format("{}m", ToText(static_cast<float>(decimetres) / 10)));
}

void TopUi::UpdateCurrentTimeText() {
    const int seconds = static_cast<int>(GameTimeManager::Instance()->CurrentTime());
    const int minute = seconds / 60;
    // Seconds 25500 to 25559 all give minute 425, so the label is written once for them.
    if (std::exchange(_shownMinute, minute) == minute) return;
    _timeText->SetText(Utils::GetTimeStringFromSeconds(seconds, R"(hh\:mm)"));
}

void TopUi::HandleGuardCommingInfo() {
    const float timeout = Prison().GetCurrentGuardTimeout();
    // Both ends are excluded: a timeout of 0, or of exactly WarningSeconds, shows nothing.
    ShowGuardWarning(timeout > 0 && timeout < GuardCountdown::WarningSeconds && !IsNight(),
                     Prison().GetPlayerCellCarpet()->IsOpened());
}

void TopUi::ShowGuardWarning(bool isShown, bool isHoleOpen) const {
    KillTweens(*_guardCommingObject);
    // Scale alone hides the warning; the object stays active.
    TweenScale(*_guardCommingObject, isShown ? 1.0f : 0.0f, WarningPopTime).SetEase(Ease::Linear);
    _guardCommingText->SetText(Localized(isHoleOpen ? "ui_guard_comming_hide_hole" : "ui_guard_comming"));
    // Sounds on each call that shows the warning, even if it is already up.
    if (isShown) PlaySound(SoundType::GuardRingAlert, false, false);
}

} // namespace underbunk
