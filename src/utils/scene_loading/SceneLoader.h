#pragma once

#include "foundation/singletons/Singleton.h"

namespace engine {
class Canvas;
}
namespace Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants::Variables {
class VariableString;
}

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

class Tweener;

/// Changes scenes behind a full-screen canvas, which stays up until the new scene raises `HideSceneLoader`. A request
/// that comes while a load is under way is dropped. It also hears the three messages that ask for a load.
class SceneLoader : public Singleton<SceneLoader> {
public:
    static constexpr int SceneWithoutLoader = 3;  ///< the build index that loads with the canvas switched off

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<Tweener> _tweener;  ///< without one there is no animation, and the canvas is never hidden
    std::vector<int> _onSceneLoaderShowAnimationIndexes;
    std::vector<int> _onSceneLoaderCloseAnimationIndexes;

    /// The loader shows no advert, whatever `showAds` says.
    void LoadScene(int sceneIndex, bool showAds = false);
    /// By the name that the variable holds.
    void LoadScene(engine::Ref<helpful::VariableString> variableString);
    void ReloadScene(bool showAds = false);
    void HideSceneLoader();

    /// From a request until the engine is asked for the scene.
    bool IsLoading() const { return _alreadyLoading; }

    static void Describe(engine::Type<SceneLoader>& type);

protected:
    void Enabled() override;

private:
    void OnLoadScene(int sceneIndex) { LoadScene(sceneIndex); }
    void OnReloadScene();
    void LoadIfListed(const std::string& name);

    void ShowSceneLoader(int sceneIndex);
    engine::Routine LoadRoutine(int sceneIndex);
    engine::Routine LoadNextScene(int sceneIndex);
    engine::Routine CloseRoutine();
    engine::Routine WaitForPresets(std::vector<int> indexes);

    bool _alreadyLoading = false;
    engine::Lifeline _hiding;  ///< owns the hide timers and close sequences, which a new load cancels
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
