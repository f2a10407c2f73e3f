#pragma once

#include <string>

#include "engine/core/Owner.h"

namespace engine {

class TypeInfo;
template <class T>
class Type;

/// The base of everything that a `Ref` can name: scene objects, components and assets. The engine owns them all.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Never 0, and never given twice in a run.
    int InstanceId() const { return _instanceId; }
    const TypeInfo& GetType() const { return *_type; }
    Owner AsOwner() const { return _ended ? Owner() : _lifeline.AsOwner(); }

    /// Asked after content has set this object's fields. Any text is reported as a fault at that file and line.
    virtual std::string Validate() const { return {}; }

    static void Describe(Type<Object>&) {}

private:
    friend class ContentStore;
    friend class TypeInfo;
    friend class World;

    /// From here on every handle reads as none.
    void EndLife();

    Lifeline _lifeline;
    const TypeInfo* _type = nullptr;
    int _instanceId;
    bool _ended = false;
};

}  // namespace engine
