#pragma once

#include "engine/io/IHttp.h"

namespace underbunk {

/// Web requests through the browser's fetch, so a server has to allow the page's origin.
class WebHttp final : public IHttp {
public:
    void Get(const HttpRequest& request, Completion completion) override;
};

} // namespace underbunk
