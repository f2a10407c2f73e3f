#pragma once

#include <optional>

#include "engine/core/Task.h"
#include "engine/net/Requests.h"

namespace engine {

/// Web requests and TCP reads, through `Service<Network>()`. Every request is answered exactly once, on the game thread
/// and never inside the call, unless its owner is gone first: that cancels it. While the engine is offline, a request
/// to anything but loopback fails on the next frame without a packet being sent. A time-out that is not a number or is
/// below 0 is up at once, and none runs past an hour, an infinite one included.
class Network {
public:
    void Send(WebRequest request, Callback<const NetResponse&> answer);
    void Send(TcpRequest request, Callback<const NetResponse&> answer);

    /// For routines: `const auto reply = network.Send(this, request); co_await reply;`.
    template <class Request>
    Task<NetResponse> Send(Owner owner, Request request) {
        const Task<NetResponse> task;
        Send(std::move(request), {owner, [task](const NetResponse& response) { task.Complete(response); }});
        return task;
    }

    /// Holds up the frame, for the request's timeout at most.
    NetResponse SendBlocking(const TcpRequest& request) const;

    /// Whether the device has a network to try. Offline, loopback is that network.
    bool IsReachable() const;
    /// Pulls or plugs the cable, as far as `IsReachable` goes; none asks the device again.
    void OverrideReachability(std::optional<bool> reachable) { _reachable = reachable; }

private:
    std::optional<bool> _reachable;
};

}  // namespace engine
