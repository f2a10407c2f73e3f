#pragma once

#include "foundation/timers/TimersController.h"
#include "game/levels/GameInfo.h"
#include "kit/popups/PopupUI.h"

namespace engine {
class Text;
}

namespace Tavrolin::Scripts::UI::Popups {

/// The buttons shown while driving.
class GUIPopup : public helpful::PopupUI {
public:
    /// The restart button: it counts as a loss.
    void ReloadScene();

    static void Describe(engine::Type<GUIPopup>& type);
};

/// The on-screen driving controls; all of it is content.
class MobileControlPopup : public helpful::PopupUI {};
/// The rear view; all of it is content.
class RearCameraPopup : public helpful::PopupUI {};

/// Announces the level by a number that goes on rising when the list wraps.
class LevelStartPopup : public helpful::PopupUI {
public:
    void InitializePopup(engine::Ref<helpful::PopupInfo> popupInfo, const helpful::MessageArguments& args) override;

    static void Describe(engine::Type<LevelStartPopup>& type);
    std::string Validate() const override;

private:
    engine::Ref<DataAssets::GameInfo> _gameInfo;
    engine::Ref<engine::Text> _levelTextField;
    engine::LocalizedString _levelLocalizedString;  ///< holds %LEVEL%
};

/// Announces a win or a loss, which its first argument tells apart, and then reloads the scene.
class LevelFinishPopup : public helpful::PopupUI {
public:
    void InitializePopup(engine::Ref<helpful::PopupInfo> popupInfo, const helpful::MessageArguments& args) override;
    void RestartGame();

    static void Describe(engine::Type<LevelFinishPopup>& type);
    std::string Validate() const override;

private:
    engine::Ref<DataAssets::GameInfo> _gameInfo;
    helpful::TimerInfo _timeToNextLevel;
    engine::Ref<engine::Text> _levelFinishText;
    engine::LocalizedString _levelFinishLocalizedString;  ///< holds %LEVEL%
    engine::Ref<engine::SceneObject> _winLabel;
    engine::Ref<engine::SceneObject> _loseLabel;
};

}  // namespace Tavrolin::Scripts::UI::Popups
