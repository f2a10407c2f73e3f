/*
 * Registers the concrete listener types with the engine, one line for each class of
 * EventListeners.h. Their behaviour comes whole from the shared template, so a class added there
 * needs its own line here too.
 */
#include "foundation/events/EventListeners.h"

namespace Tavrolin::Scripts::HelpfulScripts::EventSystem::Listeners {

ENGINE_REGISTER(EventListener);
ENGINE_REGISTER(EventListenerBoolean);
ENGINE_REGISTER(EventListenerWithParameterFloatFloat);
ENGINE_REGISTER(EventListenerObject);
ENGINE_REGISTER(EventListenerSelectable);
ENGINE_REGISTER(EventListenerSprite);
ENGINE_REGISTER(EventListenerFloat);
ENGINE_REGISTER(EventListenerString);
ENGINE_REGISTER(EventListenerVector2);
ENGINE_REGISTER(EventListenerVector3);
ENGINE_REGISTER(EventListenerSceneObject);
ENGINE_REGISTER(EventListenerTransform);
ENGINE_REGISTER(EventListenerTransformArray);
ENGINE_REGISTER(EventListenerVariableString);

}  // namespace Tavrolin::Scripts::HelpfulScripts::EventSystem::Listeners
