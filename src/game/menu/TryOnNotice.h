#pragma once

#include "engine/ui/Text.h"
#include "game/garage/CarChanger.h"
#include "game/garage/PaintListener.h"

namespace MainMenu::UI {

/// Says, while a paint or a wheel that is not owned is being tried on, that it is only tried on and what keeps it.
/// Every press of a choice and every taking back of one passes through here, whatever pressed it.
class TryOnNotice : public CarManagement::PaintListener {
public:
    engine::Ref<engine::SceneObject> Notice;
    engine::Ref<engine::Text> Text;
    engine::Ref<Data::ColorManagement::CarColorLibrary> ColorLibrary;
    engine::Ref<Data::WheelLibrary> WheelLibrary;

    static void Describe(engine::Type<TryOnNotice>& type);

protected:
    void Enabled() override;
    void Disabled() override;
    void OnPaintChosen(CarColorType type, int index) override;

private:
    void OnWheelChosen(int index);
    /// Shows the price of what is tried on, or hides the notice when nothing is, or what is tried on is owned.
    void Show(std::optional<int> price);

    engine::Ref<Manager::CarChanger> _carChanger;
};

}  // namespace MainMenu::UI
