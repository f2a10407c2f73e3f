#pragma once

#include "engine/Core.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::World {

/// A threshold on an attribute's share of its maximum. With neither flag it fires at every update while it holds.
class AttributeEvent {
public:
    ENGINE_NESTED_ENUM(ConditionType, Equals, Bigger, Smaller);

    engine::WiredEvent<> OnCertainPercent;

    AttributeEvent() = default;
    AttributeEvent(float percentToInvoke, ConditionType conditionType, bool invokeOnceOnConditionTrue,
                   bool invokeOnlyOnce);

    void CheckEvent(float value);
    void InvokeEvent();

    static void Describe(engine::Type<AttributeEvent>& type);

private:
    bool Holds(float value) const;

    float _percentToInvoke = 0;  ///< 0 to 1 of the maximum
    ConditionType _conditionType = ConditionType::Equals;
    bool _invokeOnceOnConditionTrue = false;  ///< once each time the condition becomes true
    bool _invokeOnlyOnce = false;
    bool _alreadyInvoked = false;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::World

namespace helpful {
using namespace Tavrolin::Scripts::HelpfulScripts::World;
}
