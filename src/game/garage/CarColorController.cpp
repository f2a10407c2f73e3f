/*
 * Applies a vehicle's paint to one renderer and switches its neon lights. Created caches the
 * renderer, the record and the lights; SetLoadedColors then paints the saved choices, and
 * OnPaintChosen previews a pressed one while the vehicle is being customized. Materials go through
 * Paint and neon through ShowNeon. Nothing is saved here; CarDataHolder does that.
 */
#include "game/garage/CarColorController.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/garage/CarDataHolder.h"

namespace CarManagement {

using namespace engine;

void CarColorController::Describe(Type<CarColorController>& type) {
    type.Field("BodyMaterialIndex", &CarColorController::BodyMaterialIndex);
    type.Field("WheelsMaterialIndex", &CarColorController::WheelsMaterialIndex);
    type.Field("WindowMaterialIndex", &CarColorController::WindowMaterialIndex);
}
ENGINE_REGISTER(CarColorController);

std::string CarColorController::Validate() const {
    for (const int index : {BodyMaterialIndex, WheelsMaterialIndex, WindowMaterialIndex}) {
        if (index < -1 || index >= MostSlots)
            return fmt::format("a material index is -1 for none, or a slot from 0 to {}; {} is neither", MostSlots - 1,
                               index);
    }
    return {};
}

void CarColorController::Created() {
    _meshRenderer = Find<MeshRenderer>();
    _carData = CarDataHolder::RecordOf(*this);
    NeonLight = FindAllInChildren<ParticleSystem>();
}

void CarColorController::Enabled() {
    PaintListener::Enabled();
    SetLoadedColors();
}

void CarColorController::SetLoadedColors() {
    // Without a record the template's materials stay, and only the lights go out.
    if (!_carData) return SetActiveAllNeonLights(false);
    for (const CarColorType type : Data::ColorManagement::MaterialTypes) {
        if (_carData->HaveSelectedMaterial(type)) Paint(type, _carData->GetSelectedMaterial(type));
    }
    ShowNeon(_carData->GetSelectedDataIndex(CarColorType::Neon));
}

// Does not ask whether the choice is unlocked, so a locked one is shown too, while CarDataHolder
// saves unlocked ones alone. An index of -1 is valid for neon only: GetMaterial throws for it.
void CarColorController::OnPaintChosen(CarColorType type, int index) {
    if (!_carData || !_carData->IsActiveOnCustomization) return;
    if (type == CarColorType::Neon) return ShowNeon(index);
    Paint(type, _carData->ColorLibrary->GetMaterial(type, index));
}

void CarColorController::Paint(CarColorType type, Ref<Material> material) {
    const int slot = type == CarColorType::Body    ? BodyMaterialIndex
                     : type == CarColorType::Wheel ? WheelsMaterialIndex
                                                   : WindowMaterialIndex;
    // A null material leaves the slot as it was.
    if (slot != -1 && material) _meshRenderer->SetMaterial(material, slot);
}

// Needs a record unless index is -1, which skips the colour lookup and turns the lights off.
void CarColorController::ShowNeon(int index) {
    if (index != -1) ChangeAllNeonLightsColor(_carData->ColorLibrary->GetColor(CarColorType::Neon, index));
    SetActiveAllNeonLights(index != -1);
}

void CarColorController::ChangeAllNeonLightsColor(Color color) {
    for (const Ref<ParticleSystem>& light : NeonLight) {
        if (light) light->StartColor = color;
    }
}

void CarColorController::SetActiveAllNeonLights(bool flag) {
    for (const Ref<ParticleSystem>& light : NeonLight) {
        if (light) light->GetSceneObject().SetActive(flag);
    }
}

}  // namespace CarManagement
