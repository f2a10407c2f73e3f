#include "kit/attributes/AttributeEvent.h"

#include <cmath>

namespace Tavrolin::Scripts::HelpfulScripts::World {

using namespace engine;

AttributeEvent::AttributeEvent(float percentToInvoke, ConditionType conditionType, bool invokeOnceOnConditionTrue,
                               bool invokeOnlyOnce)
    : _percentToInvoke(percentToInvoke),
      _conditionType(conditionType),
      _invokeOnceOnConditionTrue(invokeOnceOnConditionTrue),
      _invokeOnlyOnce(invokeOnlyOnce) {}

void AttributeEvent::Describe(Type<AttributeEvent>& type) {
    type.Field("_percentToInvoke", &AttributeEvent::_percentToInvoke, ranges::Shares);
    type.Field("OnCertainPercent", &AttributeEvent::OnCertainPercent);
    type.Field("_conditionType", &AttributeEvent::_conditionType);
    type.Field("_invokeOnceOnConditionTrue", &AttributeEvent::_invokeOnceOnConditionTrue);
    type.Field("_invokeOnlyOnce", &AttributeEvent::_invokeOnlyOnce);
}

void AttributeEvent::CheckEvent(float value) {
    if (Holds(value)) {
        InvokeEvent();
    } else if (!_invokeOnlyOnce) {
        _alreadyInvoked = false;
    }
}

void AttributeEvent::InvokeEvent() {
    if (_alreadyInvoked) return;
    _alreadyInvoked = _invokeOnceOnConditionTrue || _invokeOnlyOnce;
    OnCertainPercent.Invoke();
}

bool AttributeEvent::Holds(float value) const {
    constexpr float EqualWithin = 0.05f + 1e-6f;  // both ends count, whichever way they were rounded
    switch (_conditionType) {
        case ConditionType::Equals: return std::abs(value - _percentToInvoke) <= EqualWithin;
        case ConditionType::Bigger: return value > _percentToInvoke;
        case ConditionType::Smaller: return value < _percentToInvoke;
    }
    return false;
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::World
