/*
 * Fixes the parameter lists with which content can raise a message. The classes are empty: their
 * base supplies the start fields, a typed `Raise` and the sending through `EventController`. The
 * types must equal those of the message's first listener, or the raise is refused.
 */
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "foundation/events/EventInvokerBase.h"
#include "foundation/variables/Variables.h"

namespace Tavrolin::Scripts::HelpfulScripts::EventSystem::Invokers {

// One invoker for each parameter list. Those for the types of higher layers live beside those types.
class EventInvokerBool : public EventInvokerWithParameterBase<bool> {};
// A single int is the one list for which the base also describes a pick among the build list's
// scenes.
class EventInvokerInt : public EventInvokerWithParameterBase<int> {};
class EventInvokerFloatFloat : public EventInvokerWithParameterBase<float, float> {};
class EventInvokerSelectable : public EventInvokerWithParameterBase<engine::Ref<engine::Selectable>> {};
class EventInvokerSprite : public EventInvokerWithParameterBase<engine::Ref<engine::Sprite>> {};
class EventInvokerFloat : public EventInvokerWithParameterBase<float> {};
class EventInvokerString : public EventInvokerWithParameterBase<std::string> {};
class EventInvokerVector2 : public EventInvokerWithParameterBase<engine::Vector2> {};
class EventInvokerVector3 : public EventInvokerWithParameterBase<engine::Vector3> {};
class EventInvokerSceneObject : public EventInvokerWithParameterBase<engine::Ref<engine::SceneObject>> {};
class EventInvokerTransform : public EventInvokerWithParameterBase<engine::Ref<engine::Transform>> {};
// The vector travels as one parameter, so a listener takes the whole list and is called once per
// raise.
class EventInvokerTransformArray : public EventInvokerWithParameterBase<std::vector<engine::Ref<engine::Transform>>> {};
class EventInvokerVariableString : public EventInvokerWithParameterBase<engine::Ref<helpful::VariableString>> {};

}  // namespace Tavrolin::Scripts::HelpfulScripts::EventSystem::Invokers
