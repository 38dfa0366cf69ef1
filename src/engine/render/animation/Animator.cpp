/*
 * Plays clips as a stack of playbacks, the newest last, each fading in over those below it.
 * CrossFade pushes onto the stack, and Runner advances every live Animator in the Animation phase.
 * Advancing moves the times and, if wanted, the node itself, and marks the pose stale; PoseNodes
 * then samples and mixes the clips into the model's nodes. The two are apart so that a loop's pose
 * can be left undone until it is needed.
 */
#include "engine/render/animation/Animator.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/io/Content.h"
#include "engine/render/model/Model.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace underbunk {
namespace {

/// All but the root, whose place is the game's to decide.
std::vector<int> AnimatedPartsOf(const Model& model) {
    std::set<int> parts;
    for (const Clip& clip : model.clips) {
        for (const Track& track : clip.tracks) parts.insert(track.node);
    }
    // The set is sorted, so upper_bound(0) skips part 0, the root.
    return {parts.upper_bound(0), parts.end()};
}

LocalPose MixPoses(const LocalPose& from, const LocalPose& to, float fraction) {
    return {glm::mix(from.position, to.position, fraction), Slerp(from.rotation, to.rotation, fraction),
            glm::mix(from.scale, to.scale, fraction)};
}

} // namespace

class Animator::Runner final : public System {
public:
    void Step(Phase phase) override {
        if (phase != Phase::Animation) return;
        for (Animator* animator : AllLive()) animator->Advance(Time::DeltaTime() * animator->_speed);
    }
};

void Animator::Playback::Advance(float seconds) {
    age += seconds;
    const bool wraps = isLoop && clip->duration > 0;
    // In a clip of 2 seconds, going on by 0.3 from 1.9 gives 0.2 in a loop and 2 otherwise. The
    // age never wraps, since the fade is measured by it.
    time = wraps ? std::fmod(time + seconds, clip->duration) : std::min(time + seconds, clip->duration);
}

Vec3 Animator::Playback::RootPositionAt(float clipTime) const {
    LocalPose root;
    for (const Track& track : clip->tracks) {
        if (track.node == 0) track.Sample(clipTime, root);
    }
    return root.position;
}

void Animator::Describe(Fields& fields) {
    std::string path;
    fields.Required("model", path);
    _model = &Content::Load<Model>(path);
    _nodes = _model->NodesOfCopy(GetNode(), 0);
    _animatedParts = AnimatedPartsOf(*_model);

    const auto require = [&](const std::string& clip) {
        if (!HasClip(clip)) fields.Fail(fmt::format("{} has no clip \"{}\"", path, clip));
    };
    fields.Optional("loops", _loops);
    std::ranges::for_each(_loops, require);
    // Read after "loops", because CrossFade looks there to decide whether the clip repeats.
    if (const auto defaultClip = fields.Claim("defaultClip")) {
        require(defaultClip->As<std::string>());
        Play(defaultClip->As<std::string>());
    }
}

// Asking for the state is what brings the Runner into being.
void Animator::Awake() { Engine::State<Runner>(); }

std::string_view Animator::CurrentClip() const {
    return _playbacks.empty() ? std::string_view() : _playbacks.back().clip->name;
}

void Animator::CrossFade(std::string_view name, float seconds) {
    const Clip* clip = FindClip(name);
    if (!clip) {
        Log::Error(fmt::format("{} has no clip \"{}\"", GetNode().Path(), name));
        return;
    }
    if (name == CurrentClip()) return;

    // Without a fade nothing below could show. The new playback then has full weight at once, as
    // its age of 0 is not less than its fadeSeconds.
    if (seconds <= 0) _playbacks.clear();
    _playbacks.push_back({.clip = clip, .isLoop = std::ranges::count(_loops, name) > 0, .fadeSeconds = seconds});
    _isPoseStale = true;
}

void Animator::Advance(float seconds) {
    if (_playbacks.empty()) return;
    const bool isFading = _playbacks.size() > 1;
    if (seconds > 0 && (isFading || !_playbacks.back().HasEnded())) {
        const float earlierTime = _playbacks.back().time;
        // Clips that are fading out run on as well. Once the second playback has full weight it
        // hides the first, which is dropped.
        for (Playback& playback : _playbacks) playback.Advance(seconds);
        while (_playbacks.size() > 1 && _playbacks[1].Weight() == 1) _playbacks.erase(_playbacks.begin());
        if (_appliesRootMotion) MoveRoot(_playbacks.back(), earlierTime);
        _isPoseStale = true;
    }
    // A clip that does not loop is posed at once. A loop that carries nothing stays stale until
    // someone calls PoseNodes.
    if (_isPoseStale && (!_playbacks.back().isLoop || CarriesSomething())) PoseNodes();
}

void Animator::MoveRoot(const Playback& playback, float earlierTime) const {
    Vec3 travel = playback.RootPositionAt(playback.time) - playback.RootPositionAt(earlierTime);
    const bool hasWrapped = playback.time < earlierTime;
    // After a wrap the plain difference runs backwards. From 1.9 to 0.2 in a clip of 2 seconds,
    // adding the whole clip's travel leaves the way from 1.9 to 2 plus that from 0 to 0.2.
    if (hasWrapped) travel += playback.RootPositionAt(playback.clip->duration) - playback.RootPositionAt(0);
    if (!IsZero(travel)) GetNode().SetPosition(GetNode().TransformPoint(travel * playback.Weight()));
}

bool Animator::CarriesSomething() const {
    for (std::size_t part = 1; part < _nodes.size(); ++part) {
        const Node* node = _nodes[part].Get();
        // Counts from behind the model's own children: where the part has two, child 2 is the
        // first that was hung there by others.
        for (int child = std::ssize(_model->parts[part].children); node && child < node->ChildCount(); ++child) {
            if (node->Child(child).IsActiveSelf()) return true;
        }
    }
    return false;
}

void Animator::PoseNodes() {
    // The flag is set only while there is a playback, so front() below has one, and a second call
    // without an advance costs nothing.
    if (!std::exchange(_isPoseStale, false)) return;

    std::vector<LocalPose> poses = Sample(_playbacks.front());
    // Each mix takes its share from all before it: with weights of 0.5 and then 0.25, the three
    // clips end up at 0.375, 0.375 and 0.25.
    for (std::size_t index = 1; index < _playbacks.size(); ++index) {
        const std::vector<LocalPose> later = Sample(_playbacks[index]);
        for (const int part : _animatedParts)
            poses[part] = MixPoses(poses[part], later[part], _playbacks[index].Weight());
    }
    for (const int part : _animatedParts) {
        if (Node* node = _nodes[part].Get()) {
            node->SetLocalPosition(poses[part].position);
            node->SetLocalRotation(poses[part].rotation);
            node->SetLocalScale(poses[part].scale);
        }
    }
}

std::vector<LocalPose> Animator::Sample(const Playback& playback) const {
    std::vector<LocalPose> poses(_nodes.size());
    // Parts that this clip has no track for stand at rest, so a fade brings them back from where
    // another clip took them.
    for (const int part : _animatedParts) poses[part] = _model->parts[part].rest;
    for (const Track& track : playback.clip->tracks) track.Sample(playback.time, poses[track.node]);
    return poses;
}

const Clip* Animator::FindClip(std::string_view name) const {
    if (!_model) return nullptr;
    const auto found = std::ranges::find(_model->clips, name, &Clip::name);
    return found == _model->clips.end() ? nullptr : &*found;
}

} // namespace underbunk
