/*
 * Registers the event invoker and listener that carry a popup description as their parameter.
 */
#include "kit/popups/PopupInfoEvents.h"

namespace Tavrolin::Scripts::HelpfulScripts::EventSystem::Invokers {
ENGINE_REGISTER(EventInvokerPopupInfo);
}

namespace Tavrolin::Scripts::HelpfulScripts::EventSystem::Listeners {
ENGINE_REGISTER(EventListenerPopupInfo);
}
