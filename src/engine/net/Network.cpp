/*
 * Passes requests on to the transfers, which block, by running them in the background and handing
 * the answer to the callback. Whether the engine is offline decides both how far a request may
 * reach and whether it gets a thread at all.
 */
#include "engine/net/Network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/Background.h"
#include "engine/core/Routine.h"
#include "engine/net/Transfers.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

transfers::Reach AllowedReach() {
    return Engine::Options().Offline ? transfers::Reach::LoopbackOnly : transfers::Reach::Anywhere;
}

template <class Request>
void Start(Request request, Callback<const NetResponse&> answer) {
    const bool isRefused = Engine::Options().Offline && !transfers::IsLoopback(request);
    // The reach is read here, on the caller's side, and travels with the exchange.
    auto exchange = [request = std::move(request), reach = AllowedReach()](const std::stop_token& stop) {
        return transfers::Perform(request, reach, stop);
    };
    // A refusal takes no thread, so that an offline run repeats frame for frame.
    if (isRefused)
        CallAfter(NextFrame(), {answer.GetOwner(), [answer, refusal = exchange({})] { answer(refusal); }});
    else
        RunInBackground<NetResponse>(std::move(exchange), std::move(answer));
}

bool HasNetworkInterface() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return true;  // unknown: let the requests find out
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
        // An interface without an address has a null pointer here.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // Loopback also counts as running, so the mask takes both bits and asks for the running
        // one alone.
        found = (family == AF_INET || family == AF_INET6) &&
                (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return found;
}

}  // namespace

void Network::Send(WebRequest request, Callback<const NetResponse&> answer) {
    Start(std::move(request), std::move(answer));
}

void Network::Send(TcpRequest request, Callback<const NetResponse&> answer) {
    Start(std::move(request), std::move(answer));
}

NetResponse Network::SendBlocking(const TcpRequest& request) const {
    // An empty stop token never asks to stop, so only the exchange itself or its deadline ends the
    // wait.
    return transfers::Perform(request, AllowedReach(), {});
}

bool Network::IsReachable() const {
    return _reachable ? *_reachable : Engine::Options().Offline || HasNetworkInterface();
}

}  // namespace engine
