#pragma once

#include "engine/io/IHttp.h"

namespace underbunk {

/// Web requests through libcurl, which verifies certificates against the system's. The transfers
/// belong to the living Engine and advance with its frames.
class CurlHttp final : public IHttp {
public:
    void Get(const HttpRequest& request, Completion completion) override;
};

} // namespace underbunk
