#pragma once

#include <map>

#include "engine/core/Service.h"

namespace engine {

/// The enabled components of one kind, oldest first. Each joins when it is enabled and leaves when it is disabled.
template <class T>
class Roster {
public:
    static void Join(T& member) { Service<Roster>()._members[member.InstanceId()] = &member; }
    static void Leave(const T& member) { Service<Roster>()._members.erase(member.InstanceId()); }

    /// By instance id.
    static const std::map<int, T*>& Members() { return Service<Roster>()._members; }

private:
    std::map<int, T*> _members;
};

}  // namespace engine
