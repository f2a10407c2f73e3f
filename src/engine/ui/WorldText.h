#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/TextBlock.h"

namespace engine {

/// Rich text in the scene, in its object's x-y plane and read when looking along z. Its units are metres.
class WorldText : public Renderer, public TextBlock {
public:
    WorldText();

    Vector2 Box;               ///< m, centred on the object; zero aligns the text to the object's origin
    bool FacesCamera = false;  ///< turns to whichever camera draws it

    engine::Color Color() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    Bounds LocalBounds() const override;
    void Submit(RenderQueue& queue) override;

    static void Describe(Type<WorldText>& type);

protected:
    void Created() override { CountText(); }

private:
    engine::Color _color;
};

}  // namespace engine
