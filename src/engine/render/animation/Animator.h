#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Listed.h"
#include "engine/render/model/Clip.h"
#include "engine/scene/Node.h"

#include <string>
#include <string_view>
#include <vector>

namespace underbunk {

struct Model;

/// Plays the clips of the model on whose root it stands. Content names those that repeat and the one
/// to begin with: {"loops": ["Idle", "Walking"], "defaultClip": "Idle"}. Any other holds its last pose.
///
/// A loop moves the model's nodes only while they are in view or carry an active node that is not the
/// model's own. So to follow a joint, hang a node under it.
class Animator final : public Listed<Animator> {
public:
    void Describe(Fields& fields) override;

    bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }
    /// The clip that was last asked for; empty before the first.
    std::string_view CurrentClip() const;

    /// Both leave a clip that is already current as it is, and log an error for one that is missing.
    void Play(std::string_view name) { CrossFade(name, 0); }
    void CrossFade(std::string_view name, float seconds);

    /// 1 is as authored; 0 freezes the pose, and a fade with it.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// Whether a clip that moves the model's root carries this node along. Otherwise it plays in place.
    void SetAppliesRootMotion(bool applies) { _appliesRootMotion = applies; }

    /// Brings the model's nodes up to the current time.
    void PoseNodes();

private:
    class Runner;

    struct Playback {
        const Clip* clip = nullptr;
        bool isLoop = false;
        float time = 0;
        float fadeSeconds = 0;
        float age = 0;

        float Weight() const { return age < fadeSeconds ? age / fadeSeconds : 1; }
        bool HasEnded() const { return !isLoop && time >= clip->duration; }
        void Advance(float seconds);
        /// How far the clip has taken the model's root at a time.
        Vec3 RootPositionAt(float clipTime) const;
    };

    void Awake() override;
    void Advance(float seconds);
    void MoveRoot(const Playback& playback, float earlierTime) const;
    bool CarriesSomething() const;
    const Clip* FindClip(std::string_view name) const;
    std::vector<LocalPose> Sample(const Playback& playback) const;

    const Model* _model = nullptr;
    std::vector<Ref<Node>> _nodes; ///< One for each part of the model.
    std::vector<int> _animatedParts;
    std::vector<std::string> _loops;
    std::vector<Playback> _playbacks; ///< Each fades in over those before it.
    float _speed = 1;
    bool _appliesRootMotion = false;
    bool _isPoseStale = false;
};

} // namespace underbunk
