#pragma once

#include <string>

#include "engine/Core.h"

namespace Tavrolin::Scripts::Utils {

/// Loads one scene through the scene loader.
class OnInitializerComplete : public engine::Component {
public:
    int TargetSceneIndex = 0;
    // No advert is shown here, whatever these say.
    bool ShowMidgameAd = false;
    bool RemoteAd = false;
    std::string RemoteVariableName = "adOnEndPanelSkip";

    void OnInitializationComplete() { LoadScene(); }
    void LoadScene();
    void ShowAds(engine::Callback<> callback) { callback(); }

    static void Describe(engine::Type<OnInitializerComplete>& type);
};

}  // namespace Tavrolin::Scripts::Utils
