#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/levels/GameInfo.h"
#include "kit/levels/ItemCollectionUser.h"

// The small components around the menu's play buttons.

namespace MainMenu {

/// Makes the last level reached the one that play will start.
class LastLevelSelector : public engine::Component, public helpful::ItemCollectionUser {
public:
    engine::Ref<Tavrolin::Scripts::DataAssets::GameInfo> GameInfo;

    static void Describe(engine::Type<LastLevelSelector>& type);

protected:
    void Enabled() override;
};

}  // namespace MainMenu

namespace MainMenu::UI {

/// Shows the number of the level that play will start.
class CurrentLevelDrawer : public engine::Component {
public:
    static void Describe(engine::Type<CurrentLevelDrawer>& type);

protected:
    void Enabled() override { Draw(); }
    void Started() override { Draw(); }

private:
    void Draw();

    engine::Ref<Tavrolin::Scripts::DataAssets::GameInfo> _gameInfo;
    engine::Ref<engine::Text> _levelTextField;
};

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

/// Shows the best score of the endless mode.
class HighScoreDrawer : public engine::Component {
public:
    static constexpr const char* HIGH_SCORE_KEY = "endless_highScore";

    engine::Ref<engine::Text> ScoreText;

    static void Describe(engine::Type<HighScoreDrawer>& type);

protected:
    void Enabled() override { Draw(); }
    void Started() override { Draw(); }

private:
    void Draw();
};

/// Saves the kind of vehicle that the endless mode spawns.
class EndlessVehicleSelector : public engine::Component {
public:
    static constexpr const char* SAVEKEY = "EndlessVehicle";

    void SetCar();
    void SetMotorcycle();

    static void Describe(engine::Type<EndlessVehicleSelector>& type);
};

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
