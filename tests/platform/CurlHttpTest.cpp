/*
 * Runs CurlHttp against servers on the loopback interface and checks what it reports for whole
 * answers, HTTP refusals and network errors. Fetch starts a request and then runs frames until the
 * callback has stored a response, because an answer is expected to arrive only while a frame runs.
 * Tests register their handlers on the server before the request goes out.
 */
#include "platform/desktop/CurlHttp.h"

#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/SelfSignedCertificate.h"

#include <future>

namespace underbunk {
namespace {

using httplib::Request;
using httplib::Response;

class CurlHttpTest : public EngineTest {
protected:
    HttpResponse Fetch(const HttpRequest& request) {
        std::optional<HttpResponse> response;
        CurlHttp().Get(request, [&](const HttpResponse& answer) { response = answer; });
        // Checked before the first frame runs, so a callback made from inside Get fails here.
        EXPECT_FALSE(response) << "it completed outside a frame";
        while (!response) RunFrames(1); // The request's own time limit ends this.
        return *response;
    }

    LoopbackServer server;
};

TEST_F(CurlHttpTest, BytesArriveWholeThroughARedirect) {
    // The explicit length 3 keeps the zero byte; without it the string would end after "a". With
    // the tail the body is 300,003 bytes.
    const std::string bytes = std::string("a\0b", 3) + std::string(300'000, 'c');
    server.Get("/old", [](const Request&, Response& response) { response.set_redirect("/new"); });
    server.Get("/new", [&](const Request&, Response& response) { response.set_content(bytes, "image/png"); });

    const HttpResponse response = Fetch({server.Url("/old")});

    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.status, 200);
    EXPECT_TRUE(response.bytes == bytes);
}

TEST_F(CurlHttpTest, ARefusalIsAnHttpError) {
    const HttpResponse response = Fetch({server.Url("/nothing")});
    EXPECT_TRUE(response.isHttpError && !response.isNetworkError);
    EXPECT_EQ(response.status, 404);
}

TEST_F(CurlHttpTest, WhatIsUnsafeEndlessOrTooLargeIsANetworkError) {
    const std::string file = "file://" + dataFolder.Write("secret", "secret");
    server.Get("/file", [&](const Request&, Response& response) { response.set_redirect(file); });
    server.Get("/circle", [](const Request&, Response& response) { response.set_redirect("/circle"); });
    // One byte over the limit of 100 set below.
    server.Get("/large",
               [](const Request&, Response& response) { response.set_content(std::string(101, 'x'), "text/plain"); });

    const std::vector<HttpRequest> requests{
        {file}, {""}, {server.Url("/file")}, {server.Url("/circle")}, {.url = server.Url("/large"), .maxBytes = 100}};
    for (const HttpRequest& request : requests) {
        const HttpResponse response = Fetch(request);
        EXPECT_TRUE(response.isNetworkError && response.bytes.empty() && !response.error.empty()) << request.url;
    }
}

TEST_F(CurlHttpTest, AServerThatNobodyVouchesForIsNotAsked) {
    const SelfSignedCertificate identity;
    SecureLoopbackServer impostor(identity.Certificate(), identity.Key());
    // The handler fails the test if a request gets past the TLS handshake at all.
    impostor.Get("/", [](const Request&, Response&) { ADD_FAILURE() << "asked"; });

    const HttpResponse response = Fetch({impostor.Url("/")});

    EXPECT_TRUE(response.isNetworkError);
    EXPECT_THAT(response.error, testing::HasSubstr("peer certificate"));
}

TEST_F(CurlHttpTest, ASilentServerHoldsUpNeitherFramesNorARestart) {
    std::promise<void> release; // Breaks, and so frees the server, when the test ends.
    // A std::function needs a copyable handler, so the move-only future is shared first.
    server.Get("/silent", [released = release.get_future().share()](const Request&, Response&) { released.wait(); });

    CurlHttp().Get({server.Url("/silent")}, [](const HttpResponse&) { ADD_FAILURE() << "completed"; });
    // This request runs into its 0.05 s limit while the first one, still unanswered, must neither
    // delay it nor ever complete, even across the restart.
    EXPECT_TRUE(Fetch({.url = server.Url("/silent"), .timeoutSeconds = 0.05f}).isNetworkError);
    Restart();
    RunFrames(2);
}

} // namespace
} // namespace underbunk
