#pragma once

#include <stop_token>

#include "engine/net/Requests.h"

/// The blocking exchanges behind Network. They touch no engine state, so any thread may run them.
namespace engine::transfers {

/// Which hosts an exchange may talk to.
enum class Reach { Anywhere, LoopbackOnly };

/// Whether the request names this machine, judged without a name look-up.
bool IsLoopback(const WebRequest& request);
bool IsLoopback(const TcpRequest& request);

NetResponse Perform(const WebRequest& request, Reach reach, const std::stop_token& stop);
NetResponse Perform(const TcpRequest& request, Reach reach, const std::stop_token& stop);

}  // namespace engine::transfers
