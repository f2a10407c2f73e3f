/*
 * Registers the radar record of a place and describes its sprite, text and explored flag, which
 * other code can only read.
 */
#include "foundation/data_assets/WorldLocationInfo.h"

namespace Tavrolin::Scripts::HelpfulScripts::DataAssets {

void WorldLocationInfo::Describe(engine::Type<WorldLocationInfo>& type) {
    type.Field("_radarSprite", &WorldLocationInfo::_radarSprite);
    type.Field("_radarText", &WorldLocationInfo::_radarText);
    type.Field("_isExplored", &WorldLocationInfo::_isExplored);
}
ENGINE_REGISTER(WorldLocationInfo);

}  // namespace Tavrolin::Scripts::HelpfulScripts::DataAssets
