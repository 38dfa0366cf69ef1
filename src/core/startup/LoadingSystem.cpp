/*
 * Covers the game with an overlay while a job runs: FadeIn raises the opacity, its completion
 * starts the action or task, and FadeOut clears the overlay afterwards. Jobs may overlap, so
 * FadeOut does nothing while another fade-in or task is unfinished, and the last job to end clears
 * the screen. Update shows a percentage for as long as a progress function is set. A failed action
 * lets the overlay clear, whereas a failed task keeps it up.
 */
#include "core/startup/LoadingSystem.h"

#include "engine/base/Application.h"
#include "engine/gui/canvas/CanvasGroup.h"
#include "engine/gui/text/Label.h"

#include <algorithm>

namespace underbunk {

void LoadingSystem::Describe(Fields& fields) {
    fields.Required("loadingCanvasObject", _loadingCanvasObject);
    fields.Required("loadingCanvasGroup", _loadingCanvasGroup);
    fields.Required("loadingText", _loadingText);
    fields.Required("progressText", _progressText);
    fields.Required("asyncTaskProgressGroup", _asyncTaskProgressGroup);
    fields.Required("failureText", _failureText);
    fields.Required("failureGroup", _failureGroup);
}

void LoadingSystem::HandleLoad(std::function<void()> actionAfterFade, const std::string& loadingText, float fadeSpeed,
                               float fadeOutDelay, bool instantFadeIn) {
    if (!_loadingCanvasObject) return;
    // The fade-out that would have taken a finished task's percentage away is about to be cut short.
    if (!HasUnfinishedJob()) _asyncTaskProgressFunc = nullptr;
    FadeIn(loadingText, instantFadeIn ? 0 : fadeSpeed, [=, this, action = std::move(actionAfterFade)] {
        RunAction(action);
        FadeOut(fadeSpeed, fadeOutDelay);
    });
}

void LoadingSystem::HandleAsyncLoad(std::function<Task<>()> asyncTask, std::function<float()> taskProgressFunc,
                                    const std::string& loadingText, float fadeSpeed, float fadeOutDelay,
                                    bool instantFadeIn) {
    if (!_loadingCanvasObject) return;
    // With overlapping tasks the percentage follows the one requested last.
    _asyncTaskProgressFunc = std::move(taskProgressFunc);
    FadeIn(loadingText, instantFadeIn ? 0 : fadeSpeed,
           [=, this, task = std::move(asyncTask)] { RunTask(task, fadeSpeed, fadeOutDelay); });
}

void LoadingSystem::Update() {
    if (!_asyncTaskProgressGroup) return;
    _asyncTaskProgressGroup->SetActive(_asyncTaskProgressFunc != nullptr);
    if (_asyncTaskProgressFunc) _progressText->SetText(fmt::format("{}%", ToText(_asyncTaskProgressFunc())));
}

void LoadingSystem::FadeIn(const std::string& loadingText, float duration, std::function<void()> whenOpaque) {
    _loadingText->SetText(loadingText);
    _loadingCanvasObject->SetActive(true);

    // Fade-outs are tweens of the group and give way to a new load. Fade-ins carry a job, so they
    // are tweens of this component, which nothing kills; of several the most opaque shows.
    KillTweens(*_loadingCanvasGroup);
    const auto getAlpha = [this] { return _loadingCanvasGroup->Alpha(); };
    // Never lowers the opacity: if one fade-in has reached 0.9, another that computes 0.6 leaves
    // it at 0.9.
    const auto raiseAlpha = [this](float alpha) {
        _loadingCanvasGroup->SetAlpha(std::max(alpha, _loadingCanvasGroup->Alpha()));
    };
    TweenValue(*this, getAlpha, raiseAlpha, 1.0f, duration)
        .SetEase(Ease::Linear)
        .OnComplete(this, std::move(whenOpaque));
}

void LoadingSystem::FadeOut(float duration, float delay) {
    // Of two overlapping loads the first to end returns here; the call of the second starts the
    // fade-out.
    if (HasUnfinishedJob()) return;
    TweenAlpha(*_loadingCanvasGroup, 0, duration).SetEase(Ease::Linear).SetDelay(delay).OnComplete(this, [this] {
        // Waits for the end of the fade, so that the percentage and a failed action's message do
        // not vanish while the overlay can still be seen.
        _asyncTaskProgressFunc = nullptr;
        _failureGroup->SetActive(false);
        _loadingCanvasObject->SetActive(false);
    });
}

void LoadingSystem::RunAction(const std::function<void()>& action) {
    // An empty action is allowed; the caller still fades out.
    if (!action) return;
    // The game goes on behind a failed action, so the overlay names it and clears as usual.
    try {
        action();
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
        ShowFailureText(failure.what());
    }
}

bool LoadingSystem::HasUnfinishedJob() const { return IsTweening(*this) || _unfinishedTaskCount > 0; }

// Takes the function by value: the coroutine's frame then owns a copy, whose captures outlive the
// tween callback that started it.
Task<> LoadingSystem::RunTask(std::function<Task<>()> asyncTask, float fadeSpeed, float fadeOutDelay) {
    ++_unfinishedTaskCount;
    try {
        co_await asyncTask();
    } catch (const std::exception& failure) {
        // The count stays raised on this path, so HasUnfinishedJob remains true and no later
        // FadeOut takes the message away.
        ShowFailure(failure.what());
        co_return;
    }
    // Must come before FadeOut, which would otherwise count this very task as unfinished.
    --_unfinishedTaskCount;
    FadeOut(fadeSpeed, fadeOutDelay);
}

void LoadingSystem::ShowFailure(const std::string& reason) {
    Application::Current().Fail(reason);
    ShowFailureText(reason);
}

void LoadingSystem::ShowFailureText(const std::string& reason) {
    _failureText->SetText(reason);
    _failureGroup->SetActive(true);
}

} // namespace underbunk
