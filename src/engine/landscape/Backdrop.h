#pragma once

#include <optional>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

ENGINE_ENUM(Skyline, Peaks, Mesas, Towers);

/// A row of shapes on the horizon.
struct BackdropRow {
    Skyline Shape = Skyline::Peaks;
    int Count = 20;
    Vector2 Arc{0, 360};   ///< the headings it spans, in degrees
    Vector2 Height{4, 8};  ///< degrees above the horizon, from least to most
    float Spread = 2;      ///< a shape's half width over its height
    Color Tint = Color::Gray;
    std::optional<Color> Accent;  ///< snow on peaks, a band on mesas, the windows of towers

    static void Describe(Type<BackdropRow>& type);
};

/// Mountains or a city so far away that they never come nearer: it keeps the camera at its centre.
class Backdrop : public Renderer {
public:
    std::vector<BackdropRow> Rows;  ///< the farthest first
    Color Haze;                     ///< at the horizon; the colour of the fog
    Color Floor;                    ///< below the horizon, where the landscape ends

    /// Refuses rows that would take more triangles than a backdrop may.
    std::string Validate() const override;
    Bounds LocalBounds() const override;
    void Submit(RenderQueue& queue) override;

    static void Describe(Type<Backdrop>& type);

protected:
    void Created() override;

private:
    Ref<Mesh> _mesh;
};

}  // namespace engine
