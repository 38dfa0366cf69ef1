/*
 * Turns a test's wishes into touches: a look becomes swipes, a walk becomes a held stick, and an
 * action becomes a press on its button. Each step reads the game's state again before the next
 * touch, so errors in turning or walking are corrected as he goes. Wayfinding picks the routes,
 * standing places and aim points, and Driver carries out the touches and lets time run. Use chains
 * AimAt and Press, and AimAt in turn may call WalkTo and LookAt. Whatever does not come about in
 * its time limit ends in GiveUp, which throws.
 */
#include "support/driver/TestPlayer.h"

#include "core/utils/Utils.h"
#include "engine/base/Screen.h"
#include "engine/gui/canvas/Canvas.h"
#include "engine/gui/pointers/PointerDispatcher.h"
#include "engine/physics/Rigidbody.h"
#include "player/PlayerManager.h"
#include "player/digging/DigHandler.h"
#include "player/input/PlayerInputSystem.h"
#include "player/interaction/InteractionHandler.h"
#include "support/driver/Wayfinding.h"
#include "ui/interaction/InteractionBarUI.h"

#include <algorithm>

namespace underbunk {
namespace {

// Each control has a finger id of its own, so that touches can overlap: Climb holds the rope
// button while Follow works the stick.
enum Thumb : std::uint8_t { OnStick = 101, OnLookArea, OnButton };

// In canvas units.
constexpr float LongestSwipe = 300;
constexpr float StickTravel = 100;

constexpr float AimTolerance = 0.05f; ///< Degrees.
constexpr float CornerTolerance = 0.2f;
constexpr float GoalTolerance = 0.06f;
constexpr float SlowestPace = 1; ///< Metres a second; any slower and he is stuck.

[[noreturn]] void GiveUp(const std::string& reason) {
    const Vec3 feet = TestPlayer::Feet();
    throw std::runtime_error(fmt::format("The player at ({:.2f}, {:.2f}, {:.2f}) {}", feet.x, feet.y, feet.z, reason));
}

Node& SceneNode(std::string_view path) {
    const Ref<Node> node = Scenes::Find(path);
    if (!node) GiveUp(fmt::format("finds no {}", path));
    return *node;
}

/// A point of a touch area that no button lies over.
Vec2 FreePointOn(std::string_view areaName) {
    // Tries nine fixed shares of the screen and takes the first where the area itself is the
    // topmost node. On a screen of 844 by 390 the first try is (422, 175.5). If all are covered,
    // Driver chooses the point.
    const Node* area = &SceneNode(areaName);
    for (const float y : {0.45f, 0.25f, 0.65f}) {
        for (const float x : {0.5f, 0.15f, 0.75f}) {
            const Vec2 point = Screen::Current().size * Vec2(x, y);
            if (PointerDispatcher::NodeAt(point).Get() == area) return point;
        }
    }
    return Driver::PointOn(areaName);
}

/// In degrees, to the right and up.
Vec2 TurnTowards(Vec3 point) {
    const Node& eyes = Player().GetCameraTransform();
    const Vec3 change = ToEuler(LookRotation(point - eyes.Position())) - eyes.EulerAngles();
    // The pitch is negated because a growing Euler x looks down, while a swipe counts upwards as
    // positive.
    return {Utils::GetEuler360Rotation(change.y), -Utils::GetEuler360Rotation(change.x)};
}

float PixelsPerDegree() {
    const float sensitivity = PlayerInputSystem::Instance()->RotationInputSensitivity();
    return Canvas::ScaleFactor() * 100 / (sensitivity * sensitivity * Time::FixedDeltaTime);
}

Ref<IInteractable> Target() { return Player().GetInteractionHandler()->CurrentInteractedObject(); }

Ref<InteractionButtonUI> BarButton(InteractionActionType action) {
    const Ref<InteractionBarUI> bar = Scenes::FindComponent<InteractionBarUI>();
    return bar ? bar->ButtonOf(action) : nullptr;
}

void RequireControls() {
    if (!PlayerInputSystem::Instance()->AreInputsEnabled()) GiveUp("has had his controls taken away");
}

} // namespace

Vec3 TestPlayer::Feet() { return Wayfinding::Feet(); }

Node& TestPlayer::FindObject(std::string_view path) {
    // The last slash splits the path: "A/B/C" looks for C below the node A/B. Without a slash,
    // npos + 1 wraps to 0, so the whole path is the name and the main root is searched.
    const std::size_t slash = path.rfind('/');
    Node& scope = slash == std::string_view::npos ? Scenes::MainRoot() : SceneNode(path.substr(0, slash));
    std::vector<Node*> found;
    for (const Ref<IInteractable>& object : scope.GetComponentsInChildren<IInteractable>()) {
        Node& node = object.As<Component>()->GetNode();
        if (node.Name() == path.substr(slash + 1)) found.push_back(&node);
    }
    // Must come before the search for the nearest, since the minimum of an empty range is
    // undefined.
    if (found.empty()) GiveUp(fmt::format("finds no usable object {}", path));
    return *std::ranges::min(found, {}, [](const Node* node) { return glm::distance(node->Position(), Feet()); });
}

void TestPlayer::LookAt(Vec3 point) {
    RequireControls();
    // He stops short of straight up or down where his neck does.
    for (Vec2 turn = TurnTowards(point), before{999};
         glm::distance(turn, before) > AimTolerance && glm::length(turn) > AimTolerance;
         before = std::exchange(turn, TurnTowards(point))) {
        const Vec2 longest(LongestSwipe * Canvas::ScaleFactor());
        Swipe(glm::clamp(turn * PixelsPerDegree(), -longest, longest));
    }
}

void TestPlayer::Swipe(Vec2 pixels) {
    const Vec2 start = FreePointOn("LookArea");
    _game.FingerDown(OnLookArea, start);
    // Without a detour, a short swipe would count as a tap on the world.
    if (glm::length(pixels) < StickTravel * Canvas::ScaleFactor()) {
        _game.FingerMove(OnLookArea, start + Vec2(StickTravel * Canvas::ScaleFactor(), 0));
    }
    _game.FingerMove(OnLookArea, start + pixels);
    _game.FingerUp(OnLookArea, start + pixels);
}

void TestPlayer::WalkTo(std::string_view nodePath) { WalkTo(SceneNode(nodePath).Position()); }

void TestPlayer::WalkTo(Vec3 place) {
    // He turns first only for places more than a metre off. The point lies at eye height, so that
    // he looks level along the way.
    if (glm::length(Horizontal(place - Feet())) > 1)
        LookAt(Horizontal(place - Feet()) + Player().GetCameraTransform().Position());
    Follow(Wayfinding::RouteTo(place));
    // After a route that ends over the hole he is still falling, so wait until the body rests.
    _game.RunUntil([] { return IsZero(Player().GetRigidbody()->Velocity()); }, 5s);
    _game.RunFrames(2); // The body is shown a step behind the simulation.
}

void TestPlayer::Follow(const std::vector<Vec3>& corners) {
    RequireControls();
    const Vec2 thumb = FreePointOn("MoveArea");
    _game.FingerDown(OnStick, thumb);
    const auto unreached = std::ranges::find_if_not(corners, [&](const Vec3& corner) {
        // The last corner is known by its address, so the lambda must take the corner by
        // reference. Only there is the finer tolerance needed; at the others he may cut the corner
        // by 0.2 m.
        return SteerTo(corner, &corner == &corners.back() ? GoalTolerance : CornerTolerance, thumb);
    });
    // The thumb is lifted before a failure is reported, so that he does not walk on.
    _game.FingerUp(OnStick, thumb);
    if (unreached != corners.end()) GiveUp(fmt::format("cannot get to ({:.2f}, {:.2f})", unreached->x, unreached->z));
}

bool TestPlayer::SteerTo(Vec3 corner, float tolerance, Vec2 thumb) {
    const auto distance = [&] { return glm::length(Horizontal(corner - Feet())); };
    // Three seconds to spare, plus one for each metre: a corner 7 m away must be reached within 10
    // s.
    const double deadline = Time::SinceStart() + 3 + distance() / SlowestPace;
    for (Vec3 heading; distance() > tolerance;) {
        if (Time::SinceStart() > deadline) return false;
        heading = Wayfinding::ClearHeading(corner, heading);
        // The stick works relative to the body, so the world heading is turned into his own frame.
        // He can thus sidestep an obstacle without looking away.
        const Vec3 local = glm::inverse(Player().GetNode().Rotation()) * heading;
        // Slows down near the corner so as not to overshoot. With the tolerance of 0.2 he pushes
        // fully down to 1 m and a quarter from 0.25 m on; with 0.06 those distances are 0.3 m and
        // 0.075 m.
        const float push = std::clamp(distance() / tolerance / 5, 0.25f, 1.0f);
        _game.FingerMove(OnStick, thumb + Vec2(local.x, local.z) * push * StickTravel * Canvas::ScaleFactor());
    }
    return true;
}

void TestPlayer::AimAt(Node& object) {
    // A function and not a value, because the eyes have moved once he has walked and the point
    // must be found again.
    const auto aimPoint = [&] { return Wayfinding::AimPoint(object, Player().GetCameraTransform().Position()); };
    if (!aimPoint()) {
        const std::optional<Vec3> place = Wayfinding::StandingPlaceFor(object);
        if (!place) GiveUp("finds no place from which to reach " + object.Path());
        WalkTo(*place);
    }
    const std::optional<Vec3> point = aimPoint();
    if (!point) GiveUp("cannot see " + object.Path());
    LookAt(*point);
    _game.RunFor(0.2s); // The bar takes a moment to follow.
}

bool TestPlayer::IsOffered(InteractionActionType action) { return static_cast<bool>(BarButton(action)); }

void TestPlayer::Press(InteractionActionType action) {
    const auto isReady = [&] {
        const Ref<InteractionButtonUI> button = BarButton(action);
        // While the bar is still tweening, the button's position would be out of date by the time
        // the finger lands.
        return button && Target() && !IsTweening(*button->GetNode().Parent()) && !Target()->IsInteractionDelayLive();
    };
    if (!_game.Happens(isReady, 1s)) {
        GiveUp(fmt::format("is not offered {} by {}", EnumName(action),
                           Target() ? Target()->GetObjectName() : "anything"));
    }

    const Vec2 button = Driver::PointOn(BarButton(action)->GetNode());
    // Read before the finger goes down, because the action may change or remove the target.
    const float holdTime = Target()->GetInteractionActionTime(action);
    _game.FingerDown(OnButton, button);
    // Counted as the object counts, for a frame too many would perform the action twice.
    for (float held = Time::DeltaTime(); held < holdTime; held += Time::DeltaTime()) _game.RunFrames(1);
    _game.FingerUp(OnButton, button);
}

void TestPlayer::Use(Node& object, InteractionActionType action) {
    const Ref<IInteractable> wanted = object.GetComponent<IInteractable>();
    const std::string path = object.Path();
    if (Target() != wanted) AimAt(object);
    // An object without a usable component gives a null here, which would equal an absent target;
    // hence the check of wanted itself.
    if (!_game.Happens([&] { return wanted && Target() == wanted; }, 1s)) GiveUp("cannot use " + path + " now");
    Press(action);
}

void TestPlayer::Dig() {
    const auto isSwinging = [] { return Player().GetDigHandler()->IsPlayingDigAnimation(); };
    // An earlier stroke must end first, or it would be taken for the one that this press starts.
    _game.RunUntil(std::not_fn(isSwinging), 2s);
    const Vec2 button = Driver::PointOn("DigButton");
    _game.FingerDown(OnButton, button);
    const bool hasSwung = _game.Happens(isSwinging, 0.2s);
    // Lifted as soon as the stroke begins, so that holding the button does not start another.
    _game.FingerUp(OnButton, button);
    if (!hasSwung) GiveUp("cannot dig where he looks");
    _game.RunUntil(std::not_fn(isSwinging), 2s);
}

void TestPlayer::Climb() {
    RequireControls();
    const Vec2 button = Driver::PointOn("RopeButton");
    _game.FingerDown(OnButton, button);
    // He is up once the rope can no longer be used. The button stays held until he has walked to
    // the ledge.
    const bool isUp = _game.Happens([] { return !Player().CanUseRope(); }, 10s);
    const std::optional<Vec3> ledge = isUp ? Wayfinding::NearestLedge() : std::nullopt;
    if (ledge) Follow({*ledge});
    _game.FingerUp(OnButton, button);
    if (!ledge) GiveUp("cannot climb out");
    _game.RunFor(0.2s);
}

void TestPlayer::PlaceAt(Vec3 place, float yaw) {
    // The given place is that of his feet, while the player's position is his origin, which lies
    // higher.
    PlayerManager::Instance()->SetPlayerPositionAndRotation(place + Axis::Up * PlayerObject::OriginHeight,
                                                            FromEuler({0, yaw, 0}));
    _game.RunFor(0.2s);
}

void TestPlayer::PlaceAt(std::string_view nodePath) {
    const Node& spot = SceneNode(nodePath);
    PlaceAt(spot.Position(), spot.EulerAngles().y);
}

} // namespace underbunk
