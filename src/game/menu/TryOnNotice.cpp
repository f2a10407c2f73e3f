/*
 * Turns a report of a chosen paint or wheel into one decision: a price to show, or none. Both
 * handlers check the index against their library, ask whether the item is unlocked, and pass the
 * result to Show, which alone touches the notice. Enabling adds the wheel listener after the
 * base's own part and starts hidden.
 */
#include "game/menu/TryOnNotice.h"

#include "engine/Core.h"
#include "game/economy/Formats.h"

namespace MainMenu::UI {

using namespace engine;

void TryOnNotice::Describe(Type<TryOnNotice>& type) {
    type.Field("Notice", &TryOnNotice::Notice).Needed().Field("Text", &TryOnNotice::Text).Needed();
    type.Field("ColorLibrary", &TryOnNotice::ColorLibrary).Needed();
    type.Field("WheelLibrary", &TryOnNotice::WheelLibrary).Needed();
}
ENGINE_REGISTER(TryOnNotice);

void TryOnNotice::Enabled() {
    PaintListener::Enabled();
    _carChanger = FindInScene<Manager::CarChanger>();
    WheelLibrary->OnWheelSelected.Add({this, &TryOnNotice::OnWheelChosen});
    // Whatever was tried on went back when the vehicle changed, and nothing is tried on while this is hidden.
    Show(std::nullopt);
}

void TryOnNotice::Disabled() {
    PaintListener::Disabled();
    WheelLibrary->OnWheelSelected.RemoveAll(this);
}

void TryOnNotice::OnPaintChosen(CarColorType type, int index) {
    // An index outside the list, such as the -1 of no neon, counts as nothing tried on and must
    // not reach the price lookup. With 5 items, a locked index 4 gives its price and index 5 gives
    // none.
    const bool offered = index >= 0 && index < ColorLibrary->GetColorData(type).GetItemCount();
    Show(offered && !ColorLibrary->IsUnlocked(type, index) ? std::optional(ColorLibrary->GetPrice(type, index))
                                                           : std::nullopt);
}

void TryOnNotice::OnWheelChosen(int index) {
    // Wheel indices count within one kind's list, so the kind comes first; without a car changer
    // in the scene, cars are assumed.
    const Data::VehicleType kind = _carChanger ? _carChanger->ActiveVehicleType : Data::VehicleType::Car;
    const auto& wheels = WheelLibrary->Of(kind);
    const bool offered = index >= 0 && index < std::ssize(wheels);
    Show(offered && !WheelLibrary->IsUnlocked(index, kind) ? std::optional(wheels[index]->Price) : std::nullopt);
}

void TryOnNotice::Show(std::optional<int> price) {
    // With no price the old text stays as it was, unseen, because the object is hidden below.
    if (price) {
        Text->SetText(fmt::format("<sprite=lock> Only trying it on: buy it for {} to keep it",
                                  Morvane::Scripts::Utilities::MoneyFormat::Default(*price)));
    }
    Notice->SetActive(price.has_value());
}

}  // namespace MainMenu::UI
