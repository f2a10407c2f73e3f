/*
 * Binds the listener template to concrete parameter lists, so the classes need no bodies of their
 * own. Enabling one adds its handler under the message's key and disabling removes it. Pick the
 * class by the parameter list that Messages.h gives for the message.
 */
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "foundation/events/EventListenerBase.h"
#include "foundation/variables/Variables.h"

namespace Tavrolin::Scripts::HelpfulScripts::EventSystem::Listeners {

// One listener for each parameter list. Those for the types of higher layers live beside those types.
class EventListener : public EventListenerWithParameterBase<> {};
class EventListenerBoolean : public EventListenerWithParameterBase<bool> {};
class EventListenerWithParameterFloatFloat : public EventListenerWithParameterBase<float, float> {};
class EventListenerObject : public EventListenerWithParameterBase<engine::Ref<engine::Object>> {};
class EventListenerSelectable : public EventListenerWithParameterBase<engine::Ref<engine::Selectable>> {};
class EventListenerSprite : public EventListenerWithParameterBase<engine::Ref<engine::Sprite>> {};
class EventListenerFloat : public EventListenerWithParameterBase<float> {};
class EventListenerString : public EventListenerWithParameterBase<std::string> {};
class EventListenerVector2 : public EventListenerWithParameterBase<engine::Vector2> {};
class EventListenerVector3 : public EventListenerWithParameterBase<engine::Vector3> {};
// Unfiltered, its handler takes one scene object, just as that of a filtered EventListener does.
// Here the object is the message's parameter, not its sender, and is not tested by Accepts.
class EventListenerSceneObject : public EventListenerWithParameterBase<engine::Ref<engine::SceneObject>> {};
class EventListenerTransform : public EventListenerWithParameterBase<engine::Ref<engine::Transform>> {};
// InvokeListener takes its parameters by value, so the handler works on its own vector.
class EventListenerTransformArray : public EventListenerWithParameterBase<std::vector<engine::Ref<engine::Transform>>> {
};
class EventListenerVariableString : public EventListenerWithParameterBase<engine::Ref<helpful::VariableString>> {};

}  // namespace Tavrolin::Scripts::HelpfulScripts::EventSystem::Listeners
