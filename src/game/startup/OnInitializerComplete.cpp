#include "game/startup/OnInitializerComplete.h"

#include "utils/scene_loading/SceneLoader.h"

namespace Tavrolin::Scripts::Utils {

void OnInitializerComplete::Describe(engine::Type<OnInitializerComplete>& type) {
    type.Field("TargetSceneIndex", &OnInitializerComplete::TargetSceneIndex).Bare("TargetSceneIndex");
    type.Field("ShowMidgameAd", &OnInitializerComplete::ShowMidgameAd);
    type.Field("RemoteAd", &OnInitializerComplete::RemoteAd);
    type.Field("RemoteVariableName", &OnInitializerComplete::RemoteVariableName);
    type.Operation("OnInitializationComplete", &OnInitializerComplete::OnInitializationComplete);
    type.Operation("LoadScene", &OnInitializerComplete::LoadScene);
}
ENGINE_REGISTER(OnInitializerComplete);

void OnInitializerComplete::LoadScene() {
    helpful::SceneLoader::Instance()->LoadScene(TargetSceneIndex, false);
}

}  // namespace Tavrolin::Scripts::Utils
