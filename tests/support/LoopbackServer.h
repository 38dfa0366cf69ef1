#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace underbunk {

/// A real HTTP server on a free port of this machine. Add its routes before the first request.
class LoopbackServer : public httplib::Server {
public:
    LoopbackServer() : _port(bind_to_any_port("127.0.0.1")) {
        set_keep_alive_max_count(1); // An idle connection would hold up the stop.
        _thread = std::thread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() override {
        stop();
        _thread.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

private:
    int _port;
    std::thread _thread;
};

} // namespace underbunk
