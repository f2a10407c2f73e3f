#pragma once

#include "engine/Core.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// The choice between low (0) and high (1) graphics quality.
class SettingsGraphicsSetter : public engine::Component {
public:
    std::string SaveKey;
    // The chosen and unchosen looks of the two buttons.
    engine::Ref<engine::SceneObject> LowButtonActive;
    engine::Ref<engine::SceneObject> HighButtonActive;
    engine::Ref<engine::SceneObject> LowButtonInactive;
    engine::Ref<engine::SceneObject> HighButtonInactive;

    /// Applies and shows the saved choice. Without one, everything stays as it is.
    void Load();
    /// Anything but 0 is high. The buttons switch their own looks.
    void SetQuality(int quality);

    static void Describe(engine::Type<SettingsGraphicsSetter>& type);

protected:
    void Started() override { Load(); }
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
