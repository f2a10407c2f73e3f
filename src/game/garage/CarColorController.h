#pragma once

#include <vector>

#include "game/garage/CarData.h"
#include "game/garage/PaintListener.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace CarManagement {

/// Paints the renderer on its object with the saved choices, and in the garage with whatever is pressed. Every particle
/// system on or below that object is a neon light.
class CarColorController : public PaintListener {
public:
    static constexpr int MostSlots = 64;  ///< of the renderer's material list

    // Places in the renderer's material list, from 0 to MostSlots - 1; -1 for none.
    int BodyMaterialIndex = -1;
    int WheelsMaterialIndex = -1;
    int WindowMaterialIndex = -1;
    std::vector<engine::Ref<engine::ParticleSystem>> NeonLight;

    void SetLoadedColors();
    void ChangeAllNeonLightsColor(engine::Color color);
    void SetActiveAllNeonLights(bool flag);

    static void Describe(engine::Type<CarColorController>& type);
    std::string Validate() const override;

protected:
    void Created() override;
    void Enabled() override;
    void Started() override { SetLoadedColors(); }
    void OnPaintChosen(CarColorType type, int index) override;

private:
    void Paint(CarColorType type, engine::Ref<engine::Material> material);
    void ShowNeon(int index);

    engine::Ref<engine::MeshRenderer> _meshRenderer;
    engine::Ref<Data::CarData> _carData;
};

}  // namespace CarManagement
