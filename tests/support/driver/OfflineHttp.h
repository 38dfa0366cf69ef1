#pragma once

#include "engine/async/Task.h"
#include "engine/io/IHttp.h"

namespace underbunk {

/// A network on which every request fails a frame later, so that no run depends on a name server.
class OfflineHttp final : public IHttp {
public:
    void Get(const HttpRequest& /*request*/, Completion completion) override { FailSoon(std::move(completion)); }

private:
    static Task<> FailSoon(Completion completion) {
        co_await NextFrame{};
        completion(HttpResponse::Failed("The network is unreachable"));
    }
};

} // namespace underbunk
