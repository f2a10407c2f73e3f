#pragma once

#include <optional>

#include "vehicle/input/MappedCarControllerInput.h"
#include "vehicle/touch/ButtonCustom.h"

namespace Rudvane::UI {

using Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions::MappedCarControllerInput;

/// Degrees by which the input's car slides, while it moves forward fast enough for the steering to be helped.
std::optional<float> SlideAngleOf(const MappedCarControllerInput& input);

/// A layout of on-screen controls that writes into the player's input.
class BaseControls : public engine::Component {
public:
    virtual void Init(engine::Ref<MappedCarControllerInput> userInput) { _userInput = userInput; }
    const engine::Ref<MappedCarControllerInput>& UserInput() const { return _userInput; }

private:
    engine::Ref<MappedCarControllerInput> _userInput;
};

/// The buttons of the layouts that steer by degrees. The pedals need a press; a finger may slide onto the others.
class PedalControls : public BaseControls {
public:
    engine::Ref<ButtonCustom> AccelerationBtn;
    engine::Ref<ButtonCustom> BrakeReverseBtn;
    engine::Ref<ButtonCustom> HandBrakeBtn;
    engine::Ref<ButtonCustom> BoostBtn;

    void Init(engine::Ref<MappedCarControllerInput> userInput) override;

    static void Describe(engine::Type<PedalControls>& type);

protected:
    void Disabled() override;
};

/// Shows the on-screen controls on a touch device, and hands them the player's input.
class MobileUI : public engine::Component {
public:
    engine::Ref<MappedCarControllerInput> UserInput;
    std::vector<engine::Ref<BaseControls>> AllControls;

    static void Describe(engine::Type<MobileUI>& type);

protected:
    void Created() override;
};

}  // namespace Rudvane::UI
