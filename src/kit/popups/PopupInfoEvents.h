#pragma once

#include "foundation/events/EventInvokerBase.h"
#include "foundation/events/EventListenerBase.h"
#include "kit/popups/PopupInfo.h"

namespace Tavrolin::Scripts::HelpfulScripts::EventSystem::Invokers {

/// Lets content show, queue or close a popup.
class EventInvokerPopupInfo : public EventInvokerWithParameterBase<engine::Ref<helpful::PopupInfo>> {};

}  // namespace Tavrolin::Scripts::HelpfulScripts::EventSystem::Invokers

namespace Tavrolin::Scripts::HelpfulScripts::EventSystem::Listeners {

/// Lets content hear that a popup is asked for by its description.
class EventListenerPopupInfo : public EventListenerWithParameterBase<engine::Ref<helpful::PopupInfo>> {};

}  // namespace Tavrolin::Scripts::HelpfulScripts::EventSystem::Listeners
