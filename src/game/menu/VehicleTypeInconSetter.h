#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "game/levels/GameInfo.h"

namespace MainMenu::UI {

/// Shows whether that level is driven by car or by motorcycle.
class VehicleTypeInconSetter : public engine::Component {
public:
    engine::Ref<engine::Sprite> CarSprite;
    engine::Ref<engine::Sprite> MotorcycleSprite;
    engine::Ref<engine::Image> VehicleTypeIcon;
    engine::Ref<Tavrolin::Scripts::DataAssets::GameInfo> GameInfo;
    bool Reverse = false;  ///< shows the other kind

    static void Describe(engine::Type<VehicleTypeInconSetter>& type);

protected:
    void Enabled() override;
};

}  // namespace MainMenu::UI
