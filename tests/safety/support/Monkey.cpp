/*
 * Plays the game at random while checking what must hold. PlayFor alternates a single frame with a
 * move drawn by weight, and moves wait by running further frames through StepFrame. StepFrame
 * counts down the time, checks the invariants, and cuts a move short by throwing
 * std::runtime_error, which PlayFor catches. BrokenPromise must therefore not derive from that
 * type, or a failed check would be taken for a move that did not work out.
 */
#include "safety/support/Monkey.h"

#include "core/startup/GameManager.h"
#include "engine/base/Screen.h"
#include "engine/gui/canvas/Canvas.h"
#include "engine/gui/pointers/PointerDispatcher.h"
#include "engine/input/Input.h"
#include "player/PlayerManager.h"
#include "player/digging/DigHandler.h"
#include "player/interaction/IInteractable.h"
#include "safety/support/Invariants.h"
#include "safety/support/Require.h"
#include "support/driver/Wayfinding.h"
#include "world/cell/CarpetObject.h"
#include "world/environment/EnvironmentManager.h"
#include "world/prison/PrisonBuilding.h"

#include <numeric>

namespace underbunk {
namespace {

constexpr auto LongestCutScene = 30s;
constexpr int FramesBetweenSearches = 60;
constexpr float FarFromHome = 6;
constexpr std::size_t NearbyCount = 8;
constexpr int FingerCount = 4;

constexpr std::array Keys{"w", "a", "s", "d", "e", "q", "r", "space", "escape", "delete", "backquote"};
constexpr std::array ScreenSizes{Vec2(1280, 720), Vec2(844, 390),  Vec2(2532, 1170), Vec2(1024, 768),
                                 Vec2(390, 844),  Vec2(3440, 600), Vec2(1, 1)};

std::vector<Node*> ReachableControls() {
    std::vector<Node*> controls;
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        for (const Placement& placement : Layout::PlaceAll(canvas->RootPlacement())) {
            if (!placement.node->GetComponent<IPointerHandler>()) continue;
            // A control counts only if a touch at its centre lands on it or on something inside
            // it, so one that is covered there is left out.
            const Ref<Node> touched =
                PointerDispatcher::NodeAt(placement.area.Transformed(placement.toCanvas).Center());
            if (touched && touched->IsUnder(*placement.node)) controls.push_back(placement.node);
        }
    }
    return controls;
}

/// Nearest first.
std::vector<Node*> UsableObjects() {
    std::vector<Node*> objects;
    for (const Ref<IInteractable>& object : Scenes::MainRoot().GetComponentsInChildren<IInteractable>()) {
        if (object->CanBeInteracted()) objects.push_back(&object.As<Component>()->GetNode());
    }
    std::ranges::sort(objects, {},
                      [](const Node* node) { return glm::distance(node->Position(), TestPlayer::Feet()); });
    return objects;
}

} // namespace

void Monkey::PlayFor(Duration duration) {
    // The loop has no step of its own, because StepFrame does the counting.
    for (_framesLeft = RoundHalfToEven(duration.count() / Time::VirtualDeltaTime); _framesLeft > 0;) {
        try {
            // Some moves return without running a frame. This one makes sure that each turn of the
            // loop uses up time.
            StepFrame();
            MakeMove();
        } catch (const std::runtime_error&) {
            // He could not do what he meant to, which is no fault of the game's.
            InputFeed::ReleaseAll();
        }
        // A goal left over from a move that was cut short would make StepFrame throw during later
        // moves that have nothing to do with it.
        _goal.reset();
    }
}

void Monkey::StepFrame() {
    // With 1 left the frame still runs and 0 remain. The next call throws, which ends even a long
    // move on time.
    if (_framesLeft-- <= 0) throw std::runtime_error("His time is up");
    _game.RunFrames(1);
    if (!IsGameInitialized()) {
        // This wait runs on _game, so it does not use up his time. The move is given up
        // afterwards, since it was meant for the game before.
        Require(_game.Happens(IsGameInitialized, LongestCutScene), "a new game starts");
        throw std::runtime_error("A new game has begun");
    }
    // Taken once, on the first frame in which the game runs. A debt in the loaded save is thus
    // allowed, but not a deeper one later.
    if (!_lowestBalances) _lowestBalances = Invariants::LowestBalances();
    Invariants::RequireOfPlayer(*_lowestBalances);
    if (mindsLooseThings && _framesLeft % FramesBetweenSearches == 0) Invariants::RequireOfBodies();
    // An empty _goal means that he is after nothing, while one that holds a null reference means
    // that the node has been destroyed.
    if (_goal && !*_goal) throw std::runtime_error("What he went for is gone");
}

void Monkey::MakeMove() {
    static constexpr std::array Moves{
        Move{&Monkey::UseSomething, 60}, Move{&Monkey::PressButton, 24},   Move{&Monkey::DigAround, 24},
        Move{&Monkey::Scribble, 16},     Move{&Monkey::StrikeKey, 12},     Move{&Monkey::Wander, 8},
        Move{&Monkey::ClimbOut, 8},      Move{&Monkey::Wait, 6},           Move{&Monkey::SwitchAway, 4},
        Move{&Monkey::ResizeScreen, 4},  Move{&Monkey::QuitAndComeBack, 1}};
    constexpr int TotalWeight =
        std::transform_reduce(Moves.begin(), Moves.end(), 0, std::plus(), std::mem_fn(&Move::weight));

    // Opening and closing a window might give him back the controls that the game has forgotten to.
    if (Invariants::IsPlayerHelpless() && !OneIn(4)) return AwaitControls();
    // Most other moves can do little behind a window, so two times in three he presses a button.
    // Otherwise the usual draw follows.
    if (Invariants::IsWindowOpen() && !OneIn(3)) return PressButton();

    int draw = _random.Range(0, TotalWeight);
    // Each weight is taken off the draw until it falls below zero. A draw of 70 leaves 10 after
    // UseSomething and -14 after PressButton, so PressButton is made.
    const auto move = std::ranges::find_if(Moves, [&](const Move& each) { return (draw -= each.weight) < 0; });
    (this->*move->make)();
}

void Monkey::AwaitControls() {
    Require(Happens(std::not_fn(Invariants::IsPlayerHelpless), LongestCutScene),
            "input is never left off with no window open");
}

void Monkey::PressButton() {
    const std::vector<Node*> controls = ReachableControls();
    if (controls.empty()) return RunFor(UpTo(0.5s));
    Node& control = *AnyOf(controls);
    // Even where starting over is allowed, he goes through with it only one time in twenty, so
    // that games get some way.
    if (control.Name() == "StartOverButton" && !(mayStartOver && OneIn(20))) return;

    ++_deeds["Press " + control.Name()];
    // Worked out before the first press, because the press may destroy the control.
    const Vec2 point = PointOn(control);
    HoldAt(point, OneIn(4) ? UpTo(2s) : 0s);
    while (OneIn(4)) TapAt(point);
    RunFor(UpTo(0.5s));
}

void Monkey::Scribble() {
    // Some fingers stay down, and get in the way of his next moves.
    for (int count = _random.Range(1, 40); count > 0; --count) {
        const std::vector<Node*> controls = OneIn(3) ? ReachableControls() : std::vector<Node*>();
        const Vec2 point = controls.empty() ? AnyPoint() : Layout::ScreenArea(*AnyOf(controls)).Center();
        const Ref<Node> touched = PointerDispatcher::NodeAt(point);
        // The whole path is searched, since the touch may land on something inside the button.
        if (touched && touched->Path().find("StartOverButton") != std::string::npos) continue;
        // Finger and phase are drawn without regard to what that finger did before, so the game
        // also gets sequences that no hand would make.
        InputFeed::Finger({_random.Range(0, FingerCount), static_cast<FingerPhase>(_random.Range(0, 4)), point});
        RunFrames(_random.Range(0, 4));
    }
    if (!OneIn(4)) InputFeed::ReleaseAll();
}

void Monkey::StrikeKey() {
    const char* key = AnyOf(Keys);
    KeyDown(key);
    if (OneIn(2)) InputFeed::MouseWheel({0, _random.Range(-3, 4)});
    RunFor(UpTo(0.7s));
    // One time in ten the key stays down and goes on acting during the next moves.
    if (!OneIn(10)) KeyUp(key);
}

void Monkey::SwitchAway() {
    _game.SetFocus(false);
    // Runs one frame or none, so the focus may also come back before the game has stepped at all.
    _game.RunFrames(_random.Range(0, 2));
    _game.SetFocus(true);
}

void Monkey::ResizeScreen() {
    _game.Resize(AnyOf(ScreenSizes));
    Scribble();
    // Only the first four sizes are drawn to play on with. The tall one, the very flat one and the
    // one of 1 by 1 are for the scribble.
    _game.Resize(ScreenSizes[static_cast<std::size_t>(_random.Range(0, 4))]);
}

void Monkey::QuitAndComeBack() {
    if (!mayStartOver) return;
    ++_deeds["Restart"];
    // Half of the time the game is launched again without having been left, so it gets no chance
    // to finish first.
    if (OneIn(2)) _game.Leave();
    _game.Launch();
    Require(_game.Happens(IsGameInitialized, LongestCutScene), "the game starts again");
}

void Monkey::UseSomething() {
    std::vector<Node*> objects = UsableObjects();
    if (objects.empty()) return;
    // The list is sorted by distance, so cutting it keeps the 8 nearest. One time in four the
    // whole prison stays open to him.
    if (!OneIn(4)) objects.resize(std::min(objects.size(), NearbyCount));
    // Of a few, the one that he has tried least: the guard is not there as often as the bed.
    Node& object = *std::ranges::min({AnyOf(objects), AnyOf(objects), AnyOf(objects)}, {},
                                     [&](const Node* node) { return _tries[node->Name()]; });
    // Counted before the attempt, so a thing that he keeps failing to reach does not stay the
    // least tried.
    ++_tries[object.Name()];
    // From here until the reset below, StepFrame ends the move if the object is destroyed, so the
    // reference is not used after that.
    _goal = &object;

    // Doors and the guard would keep him from most of the prison for most of the time.
    if (const std::optional<Vec3> place = OneIn(4) ? PlaceBeside(object) : std::nullopt) _player.PlaceAt(*place);
    _player.AimAt(object);
    const InteractionActions actions = object.GetComponent<IInteractable>()->GetInteractionActions();
    if (actions.empty()) return;
    const InteractionActionType action = AnyOf(actions)->GetInteractionActionType();
    // The name is read before the press, and the goal is dropped, because the action itself may
    // rightly remove the object.
    const std::string deed = fmt::format("{} {}", EnumName(action), object.Name());
    _goal.reset();
    _player.Press(action);
    ++_deeds[deed];
}

void Monkey::DigAround() {
    if (!Wayfinding::IsUnderground(TestPlayer::Feet())) {
        // The distance is measured from the origin of the world.
        if (glm::length(TestPlayer::Feet()) > FarFromHome) _player.PlaceAt("SpawnSpot");
        if (Player().GetDigHandler()->IsToolHidden()) _player.Use("Bed", InteractionActionType::TakeTool);
        if (!Prison().GetPlayerCellCarpet()->IsOpened()) _player.Use("Carpet", InteractionActionType::RollCarpet);
        // The direction serves as a place here: the point one unit below the origin.
        _player.WalkTo(Axis::Down);
    }
    for (int strokes = _random.Range(1, 12); strokes > 0; --strokes) {
        _player.LookAt(TestPlayer::Feet() + AnyDirection() * Vec3(1, 0.6f, 1));
        // Whatever can be taken where he looks is picked up before he digs on.
        if (TestPlayer::IsOffered(InteractionActionType::Take)) _player.Press(InteractionActionType::Take);
        _player.Dig();
        ++_deeds["Dig"];
    }
}

void Monkey::ClimbOut() {
    if (Wayfinding::IsUnderground(TestPlayer::Feet())) _player.Climb();
}

void Monkey::Wander() {
    _player.LookAt(Player().GetCameraTransform().Position() + AnyDirection());
    KeyDown("w");
    RunFor(UpTo(3s));
    KeyUp("w");
}

void Monkey::Wait() { RunFor(UpTo(10s)); }

// Tries up to 20 random points near the object. One will do if a route ends within 0.1 of it, he
// can stand there, and the object can be aimed at from eye height. With no result, UseSomething
// leaves him where he is and aims from there.
std::optional<Vec3> Monkey::PlaceBeside(Node& object) {
    constexpr float EyeHeight = 1.6f;
    for (int tries = 0; tries < 20; ++tries) {
        // Horizontal drops the height, so a steep direction gives a point closer than 1.5.
        const Vec3 place = Horizontal(object.Position() + AnyDirection() * 1.5f);
        const std::vector<Vec3> way = Wayfinding::RouteTo(place);
        const bool isIndoors =
            glm::distance(way.back(), place) < 0.1f && !Wayfinding::IsUnderground(TestPlayer::Feet());
        if (isIndoors && Wayfinding::CanStandAt(place) && Wayfinding::AimPoint(object, place + Axis::Up * EyeHeight))
            return place;
    }
    return std::nullopt;
}

Vec2 Monkey::AnyPoint() {
    // Reaches a twentieth of the screen past each edge: on a width of 1280, from -64 to 1344.
    return Screen::Current().size * Vec2{_random.Range(-0.05f, 1.05f), _random.Range(-0.05f, 1.05f)};
}

Vec3 Monkey::AnyDirection() {
    return FromEuler({_random.Range(-60.0f, 90.0f), _random.Range(0.0f, 360.0f), 0}) * Axis::Forward;
}

} // namespace underbunk
