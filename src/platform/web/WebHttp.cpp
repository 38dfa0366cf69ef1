/*
 * Sends web requests through the page and runs their completions at a fixed point of the frame.
 * Get files the completion under a new number, the page answers later with that number through an
 * exported function, and Step brings the two together in the Completions phase.
 */
#include "platform/web/WebHttp.h"

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "platform/web/PageCalls.h"

#include <emscripten.h>

#include <map>
#include <utility>

namespace underbunk {
namespace {

/// Keeps the page's answers until the frame has come to its completions.
class Fetches final : public System {
public:
    int Add(IHttp::Completion completion) {
        _waiting.emplace(++_lastId, std::move(completion));
        return _lastId;
    }

    void Answer(int id, HttpResponse response) { _answers.emplace(id, std::move(response)); }

    void Step(Phase phase) override {
        if (phase != Phase::Completions) return;
        // The answers are swapped out first, so a completion may start a new request. If that one
        // is refused at once, its answer waits for the next Step. Answers run in order of their
        // numbers.
        for (const auto& [id, response] : std::exchange(_answers, {})) {
            // Extracting removes the completion before it runs, so each number can be answered
            // only once.
            LogFailureOf([&] { _waiting.extract(id).mapped()(response); });
        }
    }

private:
    std::map<int, IHttp::Completion> _waiting;
    std::map<int, HttpResponse> _answers;
    int _lastId = 0;
};

} // namespace

void WebHttp::Get(const HttpRequest& request, Completion completion) {
    auto& fetches = Engine::State<Fetches>();
    const int id = fetches.Add(std::move(completion));
    if (IsWebAddress(request.url)) {
        PageFetch(id, request.url.c_str(), request.timeoutSeconds, request.maxBytes);
    } else {
        // A refusal takes the same road as a real answer, so the completion never runs inside Get.
        fetches.Answer(id, HttpResponse::Failed("Unsupported protocol"));
    }
}

extern "C" {

EMSCRIPTEN_KEEPALIVE void CompleteRequest(int id, int status, const char* bytes, std::size_t size) {
    Engine::State<Fetches>().Answer(id, HttpResponse::Answered(status, {bytes, size}));
}

EMSCRIPTEN_KEEPALIVE void FailRequest(int id, const char* error) {
    Engine::State<Fetches>().Answer(id, HttpResponse::Failed(error));
}
}

} // namespace underbunk
