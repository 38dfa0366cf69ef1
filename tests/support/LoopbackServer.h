#pragma once

#include <httplib.h>

#include <concepts>
#include <string>
#include <thread>

namespace underbunk {

/// A real server on a free port of this machine. Add its routes before the first request.
template <class Server>
class OnLoopback : public Server {
public:
    explicit OnLoopback(auto... arguments) : Server(arguments...), _port(this->bind_to_any_port("127.0.0.1")) {
        this->set_keep_alive_max_count(1); // An idle connection would hold up the stop.
        _thread = std::thread([this] { this->listen_after_bind(); });
        while (!this->is_running()) std::this_thread::yield();
    }
    ~OnLoopback() override {
        this->stop();
        _thread.join();
    }

    std::string Url(const std::string& path) const {
        const std::string scheme = std::same_as<Server, httplib::SSLServer> ? "https" : "http";
        return scheme + "://127.0.0.1:" + std::to_string(_port) + path;
    }

private:
    int _port;
    std::thread _thread;
};

using LoopbackServer = OnLoopback<httplib::Server>;
/// Made from a certificate and its key.
using SecureLoopbackServer = OnLoopback<httplib::SSLServer>;

} // namespace underbunk
