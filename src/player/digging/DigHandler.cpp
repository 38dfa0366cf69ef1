/*
 * Runs the digging tool: a ray from the eyes decides whether a stroke is possible, HandleDig asks
 * the terrain for the carve, and OnDigCompleted settles the results once the terrain answers. The
 * rest looks after the tool itself, swinging it, sliding it out of view, sending it to its hiding
 * place and replacing it after an upgrade. The swing and the slide move the tool's holder, while
 * hiding and equipping move the tool. Digging needs a tool that is present, visible and not
 * hidden.
 */
#include "player/digging/DigHandler.h"

#include "core/audio/AudioManager.h"
#include "core/ports/IScreens.h"
#include "core/ports/IToast.h"
#include "core/time/GameTimeManager.h"
#include "core/utils/Utils.h"
#include "engine/terrain/Terrain.h"
#include "player/PlayerManager.h"
#include "player/digging/GroundObject.h"
#include "player/digging/Impacts.h"
#include "player/dirt/DirtMoundObject.h"
#include "player/dirt/PlayerHands.h"
#include "player/energy/EnergyHandler.h"
#include "player/ores/OreHandler.h"
#include "player/ports/IEntities.h"
#include "player/ports/IFurniture.h"
#include "player/ports/IPrison.h"
#include "player/ports/Screens.h"

namespace underbunk {
namespace {

constexpr LayerMask DigRayLayers = LayerMask::AllBut(31);
/// From here down a stroke breaks through into the drain.
constexpr float BreakthroughHeight = -10.6f;
constexpr float OpacityPerPower = 10;
constexpr float EnergyPerStroke = 1;
constexpr float HardGroundToastSeconds = 3;
/// How far past his reach the player is told that the earth he aims at is too far to dig.
constexpr float SightOfEarth = 3;

constexpr float SpoonSwingPhaseTime = 0.2f;
constexpr float SwingPhaseSavingPerLevel = 0.01f;
constexpr float SwingTravel = 0.2f;
constexpr Vec3 SwingOutRotation{20, 0, 0};
constexpr Vec3 SwingBackRotation{-5, 0, 0};

constexpr float ToolSlideTime = 0.25f;
constexpr float ToolFlightTime = 0.15f;

bool IsMovingFurniture() {
    const Ref<IFurniture> furniture = Port<IFurniture>();
    return furniture && furniture->IsFurnitureModeEnabled();
}

// The three tweens last equally long, and the rotation is returned so that a caller can act on the
// end of the flight.
Tween& FlyToolTo(Node& tool, const ToolTransformData& pose) {
    TweenLocalPosition(tool, pose.Position, ToolFlightTime).SetEase(Ease::Linear);
    TweenScale(tool, pose.Scale, ToolFlightTime).SetEase(Ease::Linear);
    return TweenLocalRotation(tool, pose.RotationEuler, ToolFlightTime).SetEase(Ease::Linear).ThenKillTweens();
}

} // namespace

void DigHandler::Describe(Fields& fields) {
    fields.Optional("textureIndex", _textureIndex);
    fields.Required("digRange", _digRange);
    fields.Required("digCheckTimeout", _digCheckTimeout);
    fields.Required("digToolParent", _digToolParent);
}

void DigHandler::Awake() {
    // Swings and slides are measured from this rest position rather than the present one, so that
    // interrupted moves do not add up.
    _baseDigToolParentPos = _digToolParent->LocalPosition();
    Upgrade(UpgradeType::ToolUpgrade).e_OnUpgradeStateChanged.Subscribe(this, &DigHandler::OnUpgradeStateChanged);
    PlayerManager::e_OnPlayerCatched.Subscribe(this, [this] { _wasPlayerCatched = true; });
}

void DigHandler::Update() {
    _currentDigCheckTimeout -= Time::DeltaTime();
    if (_currentDigCheckTimeout > 0) return;
    _currentDigCheckTimeout = _digCheckTimeout;
    // A cached answer that may be as old as the timeout; HandleDig casts afresh instead of relying
    // on it.
    _isDiggingPossible = CanDig().has_value();
}

std::optional<RaycastHit> DigHandler::ToolRay(float range) const {
    if (!_currentTool || !_isToolVisible || _isToolHidden) return std::nullopt;
    const Node& eyes = Player().GetCameraTransform();
    return Physics::Raycast({eyes.Position(), eyes.Forward()}, range, DigRayLayers);
}

std::optional<RaycastHit> DigHandler::CanDig() const {
    std::optional<RaycastHit> hit = ToolRay(_digRange);
    if (!hit) return std::nullopt;
    Node& ground = hit->collider->GetNode();
    if (!ground.GetComponent<TerrainChunk>()) return std::nullopt;
    // The first aim at a chunk marks it, and GroundChecker takes that same mark for dirt.
    if (!ground.GetComponent<GroundObject>()) ground.AddComponent<GroundObject>();
    return hit;
}

void DigHandler::HandleDig() {
    if (IsPlayingDigAnimation() || IsMovingFurniture()) return;
    const std::optional<RaycastHit> hit = CanDig();
    if (!hit) return TellWhyNot();
    // Asked only after the ray has hit earth, so that an exhausted player who aims elsewhere is
    // told about his aim instead.
    if (Player().GetEnergyHandler()->CurrentEnergyValue() <= 0) {
        ShowToast("ui_cant_dig_no_energy");
        if (const Ref<IOutOfEnergyScreen> popup = FindScreen<IOutOfEnergyScreen>()) popup->ShowOutOfEnergyPopup();
        return;
    }

    PlayDigAnimation();
    const float power = _currentTool->GetToolDigPower();
    // A tool power of 0.5 gives a bite of size 0.5 and opacity 5. A hit at a height of -10 digs,
    // one at -11 paints holes.
    const Carve bite{.position = hit->point,
                     .action = hit->point.y > BreakthroughHeight ? TerrainAction::Dig : TerrainAction::PaintHoles,
                     .textureIndex = _textureIndex,
                     .opacity = OpacityPerPower * power,
                     .size = power};
    // The energy and the pile change only when the terrain reports back, but the day below is
    // noted at once.
    Terrain::RequestCarve(bite, WhileAlive(this, [this, point = hit->point] { OnDigCompleted(point); }));
    _lastDigDay = GameTimeManager::Instance()->CurrentDayNumber();
}

// Where the button only fades, newcomers took the prison's concrete for a hole, and could not tell that the earth
// they aimed at lay beyond their reach.
void DigHandler::TellWhyNot() {
    // Keeps repeated tries from stacking toasts: the same 3 seconds serve as display time and as
    // silence.
    if (Time::SinceStart() < _refusalToldUntil) return;
    const char* reason = RefusalReason();
    if (!reason) return;
    ShowToast(reason, HardGroundToastSeconds);
    _refusalToldUntil = Time::SinceStart() + HardGroundToastSeconds;
}

const char* DigHandler::RefusalReason() const {
    // With a reach of 2 this looks 5 ahead, so the distance can tell earth too far off from
    // something solid within reach.
    const std::optional<RaycastHit> hit = ToolRay(_digRange + SightOfEarth);
    if (!hit) return nullptr;
    const Node& ground = hit->collider->GetNode();
    if (hit->distance > _digRange) return ground.GetComponent<TerrainChunk>() ? "ui_dig_out_of_reach" : nullptr;
    return ground.Layer() == LayerByName("Foundation") ? "ui_foundations" : nullptr;
}

void DigHandler::OnDigCompleted(Vec3 point) {
    e_OnPlayerDigged.Raise();
    Port<IEntities>()->GetOreHandler()->TrySpawnOre(&Player().GetCameraTransform(), point, true);
    ThrowUpDebris(VfxEffectType::DirtImpact, point);
    JoltView(LightJolt);
    PlaySound(SoundType::Dig, true, true);
    // A stroke into ground too hard for the tool only scratches it, which is hard to see from above.
    if (const std::optional<float> hardGround = Terrain::HardGroundFor(_currentTool->GetToolDigPower());
        hardGround && point.y < *hardGround) {
        ShowToast("ui_ground_too_hard", HardGroundToastSeconds);
    }

    // A stroke that only scratched the ground counts here too, for the pile and for the energy.
    DirtMoundObject& pile = *Port<IPrison>()->GetDirtMoundObject();
    pile.UpdateDirtMoundLevel(pile.CurrentDirtMoundLevel() + 1);
    Terrain::Persist();
    Player().GetEnergyHandler()->TakeEnergy(EnergyPerStroke);
}

void DigHandler::PlayDigAnimation() {
    const auto level = static_cast<float>(Upgrade(UpgradeType::ToolUpgrade).UpgradeLevel());
    const float phaseTime = SpoonSwingPhaseTime - SwingPhaseSavingPerLevel * level;

    // The holder's forward as its parent sees it, so that the swing is the same wherever he faces.
    const Vec3 forward = _digToolParent->LocalRotation() * Axis::Forward;
    // Position and rotation share one phase time, so the pull back ends as the first tilt does.
    TweenLocalPosition(*_digToolParent, _baseDigToolParentPos - forward * SwingTravel, phaseTime);
    TweenLocalRotation(*_digToolParent, SwingOutRotation, phaseTime).OnComplete(this, [this, phaseTime] {
        TweenLocalRotation(*_digToolParent, SwingBackRotation, phaseTime).OnComplete(this, [this, phaseTime] {
            StopDigAnimation(phaseTime);
        });
    });
}

void DigHandler::StopDigAnimation(float duration) {
    // Clears what is left of the swing before the third phase, which brings the holder home.
    KillTweens(*_digToolParent);
    TweenLocalRotation(*_digToolParent, {}, duration);
    TweenLocalPosition(*_digToolParent, _baseDigToolParentPos, duration).ThenKillTweens();
}

void DigHandler::HandleDigToolVisibility(bool isVisible) {
    // Showing the tool gives way to visible hands; putting it away does not.
    if (isVisible && Player().GetPlayerHands()->AreHandsShown()) return;
    KillTweens(*_digToolParent);
    // A swing that was cut short would leave the tool askew.
    _digToolParent->SetLocalRotation({});
    const Vec3 position = _baseDigToolParentPos + (isVisible ? Vec3() : Axis::Down);
    TweenLocalPosition(*_digToolParent, position, ToolSlideTime).ThenKillTweens();
    // Set while the holder is still sliding, so a tool on its way down no longer digs.
    _isToolVisible = isVisible;
}

void DigHandler::HandleToolHide(bool isToolHidden) {
    // A tool still in flight ignores the call, so quick repeats cannot reverse it halfway.
    if (!_currentTool || IsTweening(_currentTool->GetNode())) return;

    Node& tool = _currentTool->GetNode();
    _currentTool->SetInHand(!isToolHidden);
    // The poses are local to the parent, so the parent has to change before the flight begins.
    tool.SetParent(isToolHidden ? *Port<IPrison>()->GetHiddenToolTransform() : *_digToolParent);
    FlyToolTo(tool, isToolHidden ? _currentTool->GetHiddenTransformData() : _currentTool->GetInHandTransformData());
    _isToolHidden = isToolHidden;
    PlaySound(SoundType::ItemGet, true, false);
}

void DigHandler::EquipShovelTool(Ref<ShovelTool> shovelTool, bool instant, bool hideTool, bool changeLayer) {
    if (!shovelTool) return;
    if (changeLayer) shovelTool->SetInHand(true);
    Node& tool = shovelTool->GetNode();
    tool.SetParent(*_digToolParent);
    // HandleToolHide below works on the current tool, so this has to be set first.
    _currentTool = shovelTool;

    const ToolTransformData inHand = shovelTool->GetInHandTransformData();
    if (hideTool) {
        HandleToolHide(true);
    } else if (instant) {
        tool.SetLocalPosition(inHand.Position);
        tool.SetLocalEulerAngles(inHand.RotationEuler);
        tool.SetLocalScale(inHand.Scale);
    } else {
        KillTweens(tool);
        // The tool that flew in is then replaced by a fresh one of the level owned.
        FlyToolTo(tool, inHand).OnComplete(this, [this] { RefreshCurrentDigTool(false); });
    }
}

Task<> DigHandler::RefreshCurrentDigTool(bool hideTool) {
    const int level = Upgrade(UpgradeType::ToolUpgrade).UpgradeLevel();
    if (level == PlayerUpgrade::NotOwned) co_return;

    // The old tool goes only when the new one is there, so that refreshes which overlap leave one.
    const Ref<Node> fresh = co_await ToolOfLevel(level).UpgradeVisualItemTemplateReference.InstantiateAsync();
    // A hidden tool hangs under another parent, where clearing the holder's children would miss
    // it.
    if (_currentTool) _currentTool->GetNode().Destroy();
    Utils::CleanChildrens(*_digToolParent);
    EquipShovelTool(fresh->GetComponent<ShovelTool>(), true, hideTool, true);
    _wasPlayerCatched = false;
}

void DigHandler::OnUpgradeStateChanged() {
    _isToolHidden = false;
    // The new tool comes to hand, unless the player was caught since the last refresh, which sends
    // it to the hiding place.
    RefreshCurrentDigTool(_wasPlayerCatched);
}

} // namespace underbunk
