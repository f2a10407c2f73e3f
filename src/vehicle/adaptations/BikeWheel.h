/*
 * Adapts a wheel type so that its view takes only its spin from the wheel, while the position is
 * left to the fork that holds it. Damage is the exception: it displaces the view, and restoring
 * puts it back.
 */
#pragma once

#include "vehicle/adaptations/CustomWheel.h"
#include "vehicle/core/VehicleController.h"
#include "vehicle/core/Wheel.h"

namespace Rudvane {

/// A wheel whose view only spins, because a fork carries it.
template <class Base>
class ForkCarried : public Base {
public:
    void MoveObject(engine::Vector3 damageVelocity) override {
        Base::MoveObject(damageVelocity);
        this->WheelView->SetLocalPosition(this->WheelView->LocalPosition() + damageVelocity);
    }

    void RestoreObject() override {
        Base::RestoreObject();
        // The start position is empty until Started has run; a restore before that leaves the view
        // where it is.
        if (StartLocalPos && this->WheelView) this->WheelView->SetLocalPosition(*StartLocalPos);
    }

protected:
    void Started() override { StartLocalPos = this->WheelView->LocalPosition(); }

    void LateFrameStep() override {
        if (!this->Vehicle->VehicleIsVisible()) return;
        this->ReadPose();
        // Rotation alone is written, since a position set here would compete with the fork's.
        this->WheelView->SetLocalRotation(this->AdvanceSpin());
    }

private:
    std::optional<engine::Vector3> StartLocalPos;
};

class BikeWheel : public ForkCarried<Wheel> {};

}  // namespace Rudvane

namespace Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions {

class CustomBikeWheel : public Rudvane::ForkCarried<CustomWheel> {};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions
