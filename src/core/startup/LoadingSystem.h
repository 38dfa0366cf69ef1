#pragma once

#include "core/startup/Singleton.h"

#include <functional>
#include <string>

namespace underbunk {

class CanvasGroup;
class Label;

/// The overlay that hides the game while something long or abrupt happens. Loads may overlap: each
/// runs its job once, at full opacity, and the overlay clears after the last. Times are seconds.
class LoadingSystem final : public Singleton<LoadingSystem> {
public:
    void Describe(Fields& fields) override;

    /// Fades in, runs the action and fades out. An action that captures `this` goes through WhileAlive.
    /// An action that throws is logged and named on the overlay until it has faded out.
    void HandleLoad(std::function<void()> actionAfterFade, const std::string& loadingText, float fadeSpeed,
                    float fadeOutDelay, bool instantFadeIn);
    /// Also shows the progress as a percentage. A task that fails is an Application failure, which
    /// stays on the overlay.
    void HandleAsyncLoad(std::function<Task<>()> asyncTask, std::function<float()> taskProgressFunc,
                         const std::string& loadingText, float fadeSpeed, float fadeOutDelay, bool instantFadeIn);

private:
    void Update() override;

    void FadeIn(const std::string& loadingText, float duration, std::function<void()> whenOpaque);
    void FadeOut(float duration, float delay);
    void RunAction(const std::function<void()>& action);
    bool HasUnfinishedJob() const;
    Task<> RunTask(std::function<Task<>()> asyncTask, float fadeSpeed, float fadeOutDelay);
    void ShowFailure(const std::string& reason);
    void ShowFailureText(const std::string& reason);

    Ref<Node> _loadingCanvasObject;
    std::function<float()> _asyncTaskProgressFunc;
    Ref<CanvasGroup> _loadingCanvasGroup;
    Ref<Label> _loadingText;
    Ref<Label> _progressText;
    Ref<Node> _asyncTaskProgressGroup;
    Ref<Label> _failureText;
    Ref<Node> _failureGroup;
    int _unfinishedTaskCount = 0;
};

} // namespace underbunk
