/*
 * Defines the analytics event names and a singleton that takes events by enum or by text. The enum
 * form passes through the text form, so a subclass that overrides the text form receives both. The
 * user id stays unset until SetCustomId is called after Initialize.
 */
#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>

#include "foundation/singletons/Singleton.h"

namespace Tavrolin::Scripts::DataAssets::Constants {

// The enumerator's name is what SendEvent passes on as text, so renaming one renames the event.
ENGINE_ENUM(AnalyticsEventName, Game_Purchase, Outcome, Income, Ad_Request, Ad_FailToLoad, Ad_Show, Ad_FailToShow,
            Purchase, Purchase_Error, Application_Pause, Application_Resume, Application_HasFocus,
            Application_HasNotFocus, Scene_Loaded, In_App_Review, Game_Start, Round_Finish, Game_Finish, Level_Start,
            Level_Finish, Level_Fail);

ENGINE_ENUM(AnalyticsEventParameters, Scene_Name, Purchase_Item_Name, Purchase_Item_ID, Reason, Currency, Value);

}  // namespace Tavrolin::Scripts::DataAssets::Constants

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// The library's analytics front. It has no back end, and its sending operations are hooks for one; the game's own
/// events go straight to `engine::AnalyticsService`.
class Analytics : public Singleton<Analytics> {
public:
    using CustomFields = std::map<std::string, std::any>;

    const std::optional<std::string>& UserID() const { return _userID; }
    bool IsInitialized() const { return _isInitialized; }

    void Initialize(engine::Callback<> callback);
    void SetCustomId(const std::string& customId, const std::string& addition);

    void SendEvent(helpful::AnalyticsEventName analyticsEventName, const CustomFields& customFields = {});
    // An override in a subclass hides the enum form for calls made through that subclass, unless a
    // using declaration brings it back.
    virtual void SendEvent(const std::string& eventName, const CustomFields& customFields = {}) {}
    virtual void SendEventByEventSystem(const std::string& eventName) {}
    virtual void SetUserProperty(const std::string& userProperty, const std::string& value) {}

protected:
    void Enabled() override;
    void Destroyed() override;

private:
    std::optional<std::string> _userID;
    bool _isInitialized = false;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
