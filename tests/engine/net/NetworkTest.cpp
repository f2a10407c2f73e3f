/*
 * Runs the engine's network service against small servers on the local machine and checks what
 * comes back as a NetResponse. Requests are worked on in the background and their replies are
 * handed over during a frame, so most tests go through one helper that waits, checks that nothing
 * was delivered early, and then runs frames. The blocking call skips those steps and returns its
 * reply directly. The tests cover redirects, the different kinds of failure, time and size bounds,
 * offline mode, and requests cut off by their owner or by engine shutdown.
 */
#include "engine/net/Network.h"

#include <gmock/gmock.h>

#include <limits>

#include "engine/core/Background.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace engine {
namespace {

using test::LoopbackServer;
using ::testing::AllOf;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

class NetworkTest : public test::EngineTest {
protected:
    // Takes either kind of request. The order matters: the work is finished first, the task must
    // still be open, and only the frames that follow may complete it, so Result is read last. The
    // request has to end by itself, by reply, failure or time-out.
    template <class Request>
    NetResponse Exchange(Request request) {
        const Task<NetResponse> reply = Service<Network>().Send(Owner::Application(), std::move(request));
        WaitForBackgroundWork();
        EXPECT_FALSE(reply.IsDone()) << "answers come with a frame";
        RunFrames();
        return reply.Result();
    }
};

TEST_F(NetworkTest, PostsABodyAndFollowsARedirectWithoutItsSecrets) {
    // This server comes first because its address goes into the redirect sent by the next one.
    const LoopbackServer result(LoopbackServer::Http(200, "stored"));
    const LoopbackServer upload(LoopbackServer::Http(302, "", "Location: " + result.Url("/result") + "\r\n"));
    const std::string body(100'000, 'x');

    const NetResponse response = Exchange(WebRequest{upload.Url("/logs"), "POST", {"Authorization: key"}, body});

    EXPECT_TRUE(response.Succeeded()) << response.Error;
    EXPECT_EQ(response.Body, "stored");
    // Ending with the entire body shows that all 100,000 bytes were sent, not just a first
    // portion.
    EXPECT_THAT(upload.Requests().at(0),
                AllOf(StartsWith("POST /logs "), HasSubstr("Authorization: key"), EndsWith(body)));
    // After the 302 the POST goes on as a GET, and the caller's Authorization header must not
    // follow it to the second server.
    EXPECT_THAT(result.Requests().at(0), AllOf(StartsWith("GET /result "), Not(HasSubstr("Authorization"))));
}

TEST_F(NetworkTest, EveryWayAWebRequestFailsIsToldApart) {
    const LoopbackServer fine(LoopbackServer::Http(200));
    const LoopbackServer missing(LoopbackServer::Http(404));
    // Redirects to itself, so the request ends only if the number of hops is bounded.
    const LoopbackServer circular(LoopbackServer::Http(302, "", "Location: /\r\n"));
    const LoopbackServer huge(LoopbackServer::Http(200, std::string(3'000'000, 'x')));
    const LoopbackServer rubbish(LoopbackServer::Tcp("rubbish\r\n\r\n"));
    const LoopbackServer silent(LoopbackServer::Silent());
    // The last rows are refused for what they ask: schemes other than web ones, text that is no
    // address, and a header whose line break would smuggle in a second header.
    const std::pair<WebRequest, NetResult> cases[] = {
        {{missing.Url()}, NetResult::ProtocolError},
        {{circular.Url()}, NetResult::ProtocolError},
        {{huge.Url()}, NetResult::TooLarge},
        {{rubbish.Url()}, NetResult::ConnectionError},
        {{.Url = silent.Url(), .Timeout = 0.05f}, NetResult::TimedOut},
        {{fmt::format("http://127.0.0.1:{}/", LoopbackServer::ClosedPort())}, NetResult::ConnectionError},
        {{"gopher://" + fine.Address()}, NetResult::ConnectionError},
        {{"file://localhost/etc/hostname"}, NetResult::ConnectionError},
        {{"not an address"}, NetResult::ConnectionError},
        {{.Url = fine.Url(), .Headers = {"A: b\r\nInjected: c"}}, NetResult::ConnectionError},
    };

    for (const auto& [request, expected] : cases) {
        const NetResponse response = Exchange(request);
        EXPECT_EQ(response.Result, expected) << request.Url << ": " << response.Error;
        // Besides its result code, each failure must carry a text that can be logged.
        EXPECT_FALSE(response.Error.empty());
    }
    // The rows for gopher and for the broken header both point at this server, so an empty list
    // proves they were refused before anything was sent.
    EXPECT_TRUE(fine.Requests().empty());
}

TEST_F(NetworkTest, ReadsATcpStreamToItsEndWithinItsBounds) {
    const LoopbackServer clock(LoopbackServer::Tcp("26-12-18 09:55:37", 1));
    EXPECT_EQ(Exchange(TcpRequest{"localhost", clock.Port()}).Body, "26-12-18 09:55:37");
    // The blocking form needs no frame to deliver its reply.
    EXPECT_EQ(Service<Network>().SendBlocking({clock.Address(), 13}).Body, "26-12-18 09:55:37");

    const LoopbackServer dripping(LoopbackServer::Tcp(std::string(4000, 'x'), 10));
    const LoopbackServer huge(LoopbackServer::Tcp(std::string(3'000'000, 'x')));
    // The time-out also ends a reply that is still arriving, not just a server that says nothing.
    EXPECT_EQ(Exchange(TcpRequest{.Host = dripping.Address(), .Timeout = 0.1f}).Result, NetResult::TimedOut);
    EXPECT_EQ(Exchange(TcpRequest{huge.Address()}).Result, NetResult::TooLarge);
    EXPECT_EQ(Exchange(TcpRequest{"127.0.0.1", LoopbackServer::ClosedPort()}).Result, NetResult::ConnectionError);

    // Time-outs from a damaged setting: each ends at once rather than waiting on the silent server for ever.
    const LoopbackServer silent(LoopbackServer::Silent());
    // NaN compares false with everything, so a plain test for a negative value would let it
    // through; both values must count as time already up.
    for (const float nonsense : {std::numeric_limits<float>::quiet_NaN(), -1.0f}) {
        const TcpRequest request{.Host = silent.Address(), .ConnectTimeout = nonsense, .Timeout = nonsense};
        EXPECT_EQ(Service<Network>().SendBlocking(request).Result, NetResult::TimedOut) << nonsense;
        EXPECT_EQ(Exchange(WebRequest{.Url = silent.Url(), .Timeout = nonsense}).Result, NetResult::TimedOut);
    }
}

TEST_F(NetworkTest, OfflineNothingButLoopbackIsTried) {
    const LoopbackServer redirecting(LoopbackServer::Http(302, "", "Location: http://site.invalid/\r\n"));
    // The first host merely begins like a loopback address. In the second, localhost is the user
    // name and site.invalid the host. The third starts on loopback and is led away, so the target
    // of a redirect has to be checked too.
    for (const std::string& url :
         {std::string("http://127.0.0.1.invalid/"), std::string("http://localhost@site.invalid/"), redirecting.Url()})
        EXPECT_EQ(Exchange(WebRequest{url}).Error, "offline") << url;
    // The names end in .invalid, which is reserved and never resolves. Comparing the text
    // "offline" therefore tells a refusal from a failed lookup.
    EXPECT_EQ(Exchange(TcpRequest{"time.invalid", 13}).Error, "offline");
    EXPECT_EQ(Service<Network>().SendBlocking({"time.invalid", 13}).Error, "offline");
}

TEST_F(NetworkTest, ARequestEndsWithItsOwnerOrWithTheEngine) {
    const LoopbackServer silent(LoopbackServer::Silent());
    // With no time limit and a server that never answers, only the owner or the engine can end
    // this request.
    const WebRequest endless{.Url = silent.Url(), .Timeout = Infinity};
    Lifeline owner;

    const Task<NetResponse> orphaned = Service<Network>().Send(owner, endless);
    // Renewing ends what was sent under the owner so far. The wait below returns only because the
    // exchange is dropped, and the task stays open: no reply is delivered to an owner that has
    // moved on. The same owner can then send again.
    owner.Renew();
    WaitForBackgroundWork();
    RunFrames();
    EXPECT_FALSE(orphaned.IsDone());

    const Task<NetResponse> cutOff = Service<Network>().Send(owner, endless);
    // Stopping has to return although a request is in flight, and must not complete its task on
    // the way out.
    StopEngine();
    EXPECT_FALSE(cutOff.IsDone());
}

}  // namespace
}  // namespace engine
