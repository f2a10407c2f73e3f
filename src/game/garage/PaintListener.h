/*
 * Turns four separate paint messages into one call, OnPaintChosen, which carries the kind of paint
 * along with the index. Enabled and Disabled walk the same list in ForEachMessage, so whatever is
 * added is also removed. A derived class that overrides either must call the base version to keep
 * that pairing.
 */
#pragma once

#include "foundation/events/EventController.h"
#include "game/garage/CarColorLibrary.h"

namespace CarManagement {

/// The base of components that hear the garage's four paint messages while they are enabled.
class PaintListener : public engine::Component {
public:
    using CarColorType = Data::ColorManagement::CarColorType;

    // The message carries only an index, so each kind has a handler of its own to supply the type.
    void OnBodyColorChanged(int index) { OnPaintChosen(CarColorType::Body, index); }
    void OnWheelColorChanged(int index) { OnPaintChosen(CarColorType::Wheel, index); }
    void OnNeonColorChanged(int index) { OnPaintChosen(CarColorType::Neon, index); }
    void OnWindowColorChanged(int index) { OnPaintChosen(CarColorType::Window, index); }

protected:
    /// For neon, -1 means none.
    virtual void OnPaintChosen(CarColorType type, int index) = 0;

    void Enabled() override {
        ForEachMessage(
            [this](auto message, auto handler) { helpful::EventController::AddListener(message, this, handler); });
    }
    void Disabled() override {
        ForEachMessage(
            [this](auto message, auto handler) { helpful::EventController::RemoveListener(message, this, handler); });
    }

private:
    // The one place that pairs a message with its handler; a further paint message needs a line
    // here to be heard.
    template <class Visit>
    static void ForEachMessage(Visit visit) {
        using Message = helpful::DefaultEventMessage;
        visit(Message::OnBodyColorChanged, &PaintListener::OnBodyColorChanged);
        visit(Message::OnWheelColorChanged, &PaintListener::OnWheelColorChanged);
        visit(Message::OnNeonColorChanged, &PaintListener::OnNeonColorChanged);
        visit(Message::OnWindowColorChanged, &PaintListener::OnWindowColorChanged);
    }
};

}  // namespace CarManagement
