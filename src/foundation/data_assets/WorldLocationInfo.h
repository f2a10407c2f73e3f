#pragma once

#include "engine/ui/Sprite.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::DataAssets {

/// How a place of the world shows on a radar display.
class WorldLocationInfo : public engine::Asset {
public:
    engine::Ref<engine::Sprite> RadarSprite() const { return _radarSprite; }
    const std::string& RadarText() const { return _radarText; }
    bool IsExplored() const { return _isExplored; }

    static void Describe(engine::Type<WorldLocationInfo>& type);

private:
    engine::Ref<engine::Sprite> _radarSprite;
    std::string _radarText;
    bool _isExplored = false;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::DataAssets
