/*
 * Carries analytics calls to the overridable sending methods: events named by enum are turned into
 * text, and events from the event controller go to SendEventByEventSystem. Initialize only marks
 * the object ready and calls back, and that mark decides whether a user id is kept.
 */
#include "services/analytics/Analytics.h"

#include "foundation/events/EventController.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using EventSystem::EventController;
using helpful::DefaultEventMessage;

ENGINE_REGISTER(Analytics);

void Analytics::Enabled() {
    EventController::AddListener(DefaultEventMessage::SendAnalyticsEvent, this, &Analytics::SendEventByEventSystem);
}

void Analytics::Destroyed() {
    Singleton::Destroyed();
    EventController::RemoveListener(DefaultEventMessage::SendAnalyticsEvent, this, &Analytics::SendEventByEventSystem);
}

void Analytics::Initialize(engine::Callback<> callback) {
    _isInitialized = true;
    // Runs before Initialize returns, so the caller must be ready for it.
    callback();
}

void Analytics::SetCustomId(const std::string& customId, const std::string&) {
    engine::Log::Info("[Analytics]: SetCustomId | customId = {}", customId);
    // Initialize has to come first: an id given earlier is logged but not stored.
    if (_isInitialized) _userID = customId;
}

void Analytics::SendEvent(helpful::AnalyticsEventName analyticsEventName, const CustomFields& customFields) {
    SendEvent(engine::EnumName(analyticsEventName), customFields);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
