/*
 * Registers the template list and describes its one field, through which content fills it.
 */
#include "foundation/data_assets/SceneObjectList.h"

namespace Tavrolin::Scripts::HelpfulScripts::DataAssets {

void SceneObjectList::Describe(engine::Type<SceneObjectList>& type) {
    type.Field("_sceneObjects", &SceneObjectList::_sceneObjects);
}
ENGINE_REGISTER(SceneObjectList);

}  // namespace Tavrolin::Scripts::HelpfulScripts::DataAssets
