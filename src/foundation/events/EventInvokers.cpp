/*
 * Registers the concrete invokers so that content can use them. They declare no `Describe` of
 * their own; the one inherited from `EventInvokerWithParameterBase` covers their start fields and
 * the `Raise` operation.
 */
#include "foundation/events/EventInvokers.h"

namespace Tavrolin::Scripts::HelpfulScripts::EventSystem::Invokers {

ENGINE_REGISTER(EventInvokerBool);
ENGINE_REGISTER(EventInvokerInt);
ENGINE_REGISTER(EventInvokerFloatFloat);
ENGINE_REGISTER(EventInvokerSelectable);
ENGINE_REGISTER(EventInvokerSprite);
ENGINE_REGISTER(EventInvokerFloat);
ENGINE_REGISTER(EventInvokerString);
ENGINE_REGISTER(EventInvokerVector2);
ENGINE_REGISTER(EventInvokerVector3);
ENGINE_REGISTER(EventInvokerSceneObject);
ENGINE_REGISTER(EventInvokerTransform);
ENGINE_REGISTER(EventInvokerTransformArray);
ENGINE_REGISTER(EventInvokerVariableString);

}  // namespace Tavrolin::Scripts::HelpfulScripts::EventSystem::Invokers
