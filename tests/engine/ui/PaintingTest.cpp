/*
 * Draws small scenes to an offscreen picture and checks single pixels and pixel counts. Show sets
 * the screen size, spawns the widgets over black and captures at once; after a later change a test
 * has to call Draw again, since At and CountPixels read the last captured picture.
 */
#include "engine/platform/OffscreenDisplay.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class PaintingTest : public test::EngineTest {
protected:
    /// Draws widgets over black, on a canvas of 100 x 100 units.
    void Show(const std::string& children, int pixels = 100) {
        Service<Screen>().SetSize(pixels, pixels);
        Spawn("components: [Canvas, CanvasScaler: {ReferenceSize: 100}, Image: {Color: [0, 0, 0]}]\nchildren: " +
              children);
        Draw();
    }

    void Draw() { _picture = Service<OffscreenDisplay>().Capture(); }

    /// y up, as on a canvas.
    std::string At(int x, int y) const { return _picture.At(x, _picture.Height - 1 - y).ToHex(); }

    // Both limits are included. Red alone tells white or red from black, green and blue.
    int CountPixels(float fromRed, float toRed) const {
        int count = 0;
        for (int y = 0; y < _picture.Height; ++y) {
            for (int x = 0; x < _picture.Width; ++x) {
                const float red = _picture.At(x, y).r;
                count += red >= fromRed && red <= toRed;
            }
        }
        return count;
    }

private:
    Picture _picture;
};

TEST_F(PaintingTest, AScrollViewClipsItsContent) {
    Show(R"(
        - name: List
          rect: {anchor: bottom-left, at: [20, 30], size: 40}
          components: [ScrollView: {Content: Rows}]
          children:
            - name: Rows
              rect: {anchor: top, size: [100, 200]}
              components: [Image: {Color: "#ff0000"}]
              children: [{rect: {anchor: fill-bottom, size: [0, 10]}, components: [Image: {Color: "#00ff00"}]}])");
    // The content is larger than the view on both axes, so exactly the 40 x 40 view may be red.
    EXPECT_EQ(CountPixels(1, 1), 40 * 40);
    EXPECT_EQ(At(20, 30), "#ff0000");
    EXPECT_EQ(At(59, 69), "#ff0000");

    // The offset stops at 200 - 40 = 160, which puts the end of the content at the lower edge of
    // the view. The green strip then covers y 30 to 39, and y = 70 is just outside.
    On<ScrollView>("List")->SetOffset(1000);
    Draw();
    EXPECT_EQ(At(40, 39), "#00ff00");
    EXPECT_EQ(At(40, 40), "#ff0000");
    EXPECT_EQ(At(40, 70), "#000000");
}

TEST_F(PaintingTest, APanelIsRoundOutlinedAndFilled) {
    // A radius of 99 is more than the panel can hold and is cut to 50, which makes a disc. Inside
    // the outline a white disc of radius 45 remains, with some tolerance for its smooth edge.
    Show(R"([{name: Disc, components: [Image: {Radius: 99, OutlineWidth: 5, OutlineColor: "#0000ff"}]}])");
    EXPECT_EQ(At(10, 10), "#000000");
    EXPECT_EQ(At(2, 50), "#0000ff");
    EXPECT_NEAR(CountPixels(0.5f, 1), Pi * 45 * 45, 40);

    const Ref<Image> disc = On<Image>("Disc");
    disc->Fill = FillMethod::Radial;
    disc->SetFillAmount(0.75f);
    Draw();
    // Three quarters are left, and the missing one is the upper left, where (30, 70) lies.
    EXPECT_NEAR(CountPixels(0.5f, 1), 0.75f * Pi * 45 * 45, 40);
    EXPECT_EQ(At(30, 70), "#000000");
}

TEST_F(PaintingTest, ASlicedPictureKeepsItsBorderAndItsWayUp) {
    Show("[{name: Frame, components: [Image]}]");
    const Ref<Texture> texture = Texture::Create(Owner::Application(), 12, 12);
    const std::vector<std::uint8_t> white(12 * 4 * 4, 255);
    texture->Write(0, 0, 12, 4, white);
    const Ref<Sprite> sprite = Sprite::From(texture);
    // The white band is 4 of 12 rows high. As a border it keeps its 4 pixels at the top, so y = 97
    // is white and y = 85 is not; stretched with the rest it would cover a third of the frame.
    sprite->Border = {0, 4, 0, 0};
    On<Image>("Frame")->SetSprite(sprite);
    Draw();
    EXPECT_EQ(At(50, 97), "#ffffff");
    EXPECT_EQ(At(50, 85), "#000000");
}

TEST_F(PaintingTest, GlyphsStayCrispWhenTheCanvasIsScaledUp) {
    Show("[components: [Text: {Text: H, Size: 60}]]", 800);
    const int ink = CountPixels(0.95f, 1);
    EXPECT_GT(ink, 40'000);
    // Half-lit pixels occur along the edges. A glyph drawn small and then enlarged would have wide
    // grey edges and exceed this share.
    EXPECT_LT(CountPixels(0.05f, 0.95f), ink / 25);
}

TEST_F(PaintingTest, WorldTextIsSeenFromItsCamera) {
    Service<Screen>().SetSize(100, 100);
    LoadScene(R"(
        - components: [Camera: {Background: Color, BackgroundColor: [0, 0, 0]}]
        - {position: [0, 0, 2], components: [WorldText: {Text: L, Size: 2, Weight: Black}]})");
    Draw();
    // The stem, the foot and the gap above the foot together show that the letter is upright and
    // not mirrored.
    EXPECT_EQ(At(38, 70), "#ffffff");
    EXPECT_EQ(At(65, 24), "#ffffff");
    EXPECT_EQ(At(65, 70), "#000000");
}

}  // namespace
}  // namespace engine
