#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace MainMenu::UI {

/// Crosses out the music icon while its slider is at zero.
class MusicIconChanger : public engine::Component {
public:
    engine::Ref<engine::Slider> VolumeSlider;
    engine::Ref<engine::Sprite> MusicOnSprite;
    engine::Ref<engine::Sprite> MusicOffSprite;
    engine::Ref<engine::Image> MusicIconImage;

    static void Describe(engine::Type<MusicIconChanger>& type);

protected:
    void Started() override;

private:
    void Follow(float volume) { MusicIconImage->SetSprite(volume > 0 ? MusicOnSprite : MusicOffSprite); }
};

}  // namespace MainMenu::UI
