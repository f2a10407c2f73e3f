/*
 * Checks where rectangles end up, how text is measured and parsed, what faulty content reports,
 * and what a player can see and reach. Layout tests spawn a small tree and compare bounds in
 * screen pixels, with y up and a starting screen of 1280 x 720. They then change the screen, the
 * tree or a text and compare again, so they also cover the renewal of a finished layout. The text
 * tests call the measuring and parsing functions directly and need no scene.
 */
#include <gmock/gmock.h>

#include "engine/content/Content.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Sight.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/RichText.h"
#include "support/InterfaceTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class LayoutTest : public test::InterfaceTest {
protected:
    // Adds the distances of the two opposite corners, so an error in position or in size shows up,
    // while rounding below a hundredth of a pixel passes.
    static void ExpectBounds(std::string_view name, Rect expected) {
        const Rect bounds = BoundsOf(name);
        EXPECT_LT(Distance(bounds.Min(), expected.Min()) + Distance(bounds.Max(), expected.Max()), 0.01f)
            << name << " is at " << bounds.x << ", " << bounds.y << ", " << bounds.width << " x " << bounds.height;
    }
};

TEST_F(LayoutTest, AnchorsFollowTheScreenAndTheTransform) {
    Spawn(R"(
        components: [Canvas, CanvasScaler]
        children:
          - {name: Corner, rect: {anchor: top-right, margin: 20, size: [100, 50]}}
          - {name: Bar, rect: {anchor: fill-bottom, margin: [40, 10], size: [0, 60]}}
          - name: Turned
            rect: {anchor: center, at: [100, 0], size: [200, 40], pivot: [0, 0.5]}
            rotation: [0, 0, 90]
            scale: 0.5
            children: [{name: Tip, rect: {anchor: right, size: 40}}])");
    // The corner's left edge is 1280 - 20 - 100 = 1160 and its lower edge 720 - 20 - 50 = 650. The
    // bar loses its margin of 40 on both sides, which leaves 1200.
    ExpectBounds("Corner", {1160, 650, 100, 50});
    ExpectBounds("Bar", {40, 10, 1200, 60});
    // The pivot of Turned lies at (740, 360). Tip covers 160 to 200 along its parent, which the
    // scale halves to 80 to 100 and the turn points upwards, so it starts at 360 + 80 = 440.
    ExpectBounds("Tip", {730, 440, 20, 20});

    // The width grows 2.625 times and the height twice; the smaller factor wins, so the corner
    // becomes 200 x 100. At 640 x 480 the width is the tighter side and gives 0.5.
    Service<Screen>().SetSize(3360, 1440);
    ExpectBounds("Corner", {3120, 1300, 200, 100});
    ExpectBounds("Bar", {80, 20, 3200, 120});
    Service<Screen>().SetSize(640, 480);
    ExpectBounds("Corner", {580, 445, 50, 25});
}

TEST_F(LayoutTest, RowsShareTheRoomAndFollowTheirChildren) {
    Spawn(R"(
        components: [Canvas]
        children:
          - rect: {anchor: bottom-left, size: [500, 100]}
            components: [Row: {Padding: 10, Spacing: 20, Align: TopLeft}]
            children:
              - {name: A, rect: {size: [100, 30]}}
              - {name: B, rect: {grow: 1}}
              - {name: C, rect: {grow: 3}}
              - {name: Badge, rect: {anchor: top-right, size: 8, floating: true}})");
    // Padding, A and two gaps leave 500 - 20 - 100 - 40 = 340, which B and C share 1 to 3 as 85
    // and 255. Badge floats: it takes no share and ignores the padding.
    ExpectBounds("A", {10, 60, 100, 30});
    ExpectBounds("B", {130, 10, 85, 80});
    ExpectBounds("C", {235, 10, 255, 80});
    ExpectBounds("Badge", {492, 92, 8, 8});

    // A hidden child gives up its gap as well as its width: 480 - 20 = 460 is split into 115 and
    // 345.
    Named("A")->SetActive(false);
    ExpectBounds("B", {10, 10, 115, 80});
    Named("C")->GetTransform().SetSiblingIndex(0);
    ExpectBounds("C", {10, 10, 345, 80});
    Named("C")->Destroy();
    // Destruction takes effect when frames run, and only then does B have the row to itself.
    RunFrames();
    ExpectBounds("B", {10, 10, 480, 80});
}

TEST_F(LayoutTest, AGridWrapsAndAColumnGrowsWithItsText) {
    Spawn(R"(
        components: [Canvas]
        children:
          - name: Card
            rect: {anchor: top-left, size: [230, 0], fit: Height}
            components: [Column: {Padding: 10, Stretch: true}]
            children:
              - {name: Words, rect: {fit: Height}, components: [Text: {Text: Short, Size: 20, Wrap: true}]}
              - rect: {fit: Height}
                components: [Grid: {CellSize: [100, 40], Spacing: 10}]
                children: [{}, {}, {name: Third}])");
    // Measured instead of written as a number, so that the test does not depend on the height of
    // the font.
    const float line = BoundsOf("Words").height;
    // Inside the padding 210 remain, exactly two cells of 100 and a gap of 10, so the third cell
    // wraps. The grid is then 90 high and the card 10 + line + 90 + 10.
    ExpectBounds("Card", {0, 610 - line, 230, 110 + line});
    ExpectBounds("Third", {10, 620 - line, 100, 40});

    // The second line pushes the grid down by one line height, although nothing but the text was
    // touched.
    On<Text>("Words")->SetText("Long enough to take two lines");
    ExpectBounds("Third", {10, 620 - 2 * line, 100, 40});
}

TEST_F(LayoutTest, TextWrapsShrinksAndKerns) {
    TextStyle style{.Size = 40, .Wrap = true};
    const Vector2 word = MeasureText("hairpin", style, Infinity);
    // Holds the style by reference, so a later change to it would also change what this counts.
    const auto lines = [&](std::string_view text, float width) {
        return LayOutText(text, style, {width, 1000}, Alignment::Left).LineCount;
    };
    // A width that fits exactly must not wrap.
    EXPECT_EQ(lines("hairpin", word.x), 1);
    EXPECT_EQ(lines("hairpin hairpin hairpin", word.x * 2.5f), 2);
    EXPECT_EQ(lines("a\n\nb<br>c", 1000), 4);
    // Without any room a line still takes one character, which keeps the wrapping from running
    // forever.
    EXPECT_EQ(lines("abc", 0), 3);

    style = {.Size = 40, .MinSize = 10};
    // Half the width calls for about half of size 40. In a width of 1 the shrinking stops at
    // MinSize, even though the word does not fit.
    EXPECT_NEAR(LayOutText("hairpin", style, {word.x / 2, 100}, Alignment::Left).Size, 19.5f, 0.5f);
    EXPECT_EQ(LayOutText("hairpin", style, {1, 100}, Alignment::Left).Size, 10);

    // Kerning pulls the pair together, so it is narrower than its two letters measured apart.
    EXPECT_LT(MeasureText("AV", style, 0).x, MeasureText("A", style, 0).x + MeasureText("V", style, 0).x - 1);
    style.EvenDigits = true;
    EXPECT_EQ(MeasureText("117", style, 0).x, MeasureText("808", style, 0).x);
}

TEST_F(LayoutTest, RichTextTakesKnownTagsAndLeavesTheRest) {
    const auto runs = ParseRichText("a<color=#ff0000><size=50%>b</size></color><sprite=star><b>c");
    // The runs are the plain a, the small red b, the sprite and the bold c, which has no tint
    // because the colour was closed before it.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[1].Tint, Color::Red);
    EXPECT_EQ(runs[1].Scale, 0.5f);
    EXPECT_TRUE(runs[2].IsSprite);
    EXPECT_TRUE(runs[3].Bold && !runs[3].Tint);
    // Unknown tags, a colour given by name and a tag without its closing bracket stay as text,
    // while a known closing tag goes even without a partner.
    EXPECT_EQ(StripTags("1 < 2 <u> <color=red></color><b"), "1 < 2 <u> <color=red><b");
    // A stray continuation byte and a sequence cut short each become one replacement character,
    // and the z between them survives.
    EXPECT_EQ(DecodeUtf8("\xC3\xA9\x80z\xE2\x82"), U"\u00E9\uFFFDz\uFFFD");

    // The digit and two sprites make three glyphs; the unknown sprite adds an error and no glyph.
    EXPECT_EQ(LayOutText("5<sprite=0><sprite=star><sprite=99>", {}, {}, Alignment::Left).Glyphs.size(), 3u);
    EXPECT_TRUE(TookError("unknown sprite '99'"));
}

TEST_F(LayoutTest, FaultsNameTheirFile) {
    WriteContent("fonts/Inter-Black.otf", "not a font");
    EXPECT_EQ(MeasureText("GO", {.Weight = FontWeight::Black}, 0), Vector2::Zero);
    EXPECT_TRUE(TookError("fonts/Inter-Black.otf"));

    // Both faults are reported from a single load, each with its own line, so loading does not
    // stop at the first.
    WriteContent("bad.yaml", "rect: middle\ncomponents: [Image: {Sprite: icon:no_such_icon}]");
    EXPECT_FALSE(Content::Load<SceneObject>("bad"));
    EXPECT_TRUE(TookError("bad.yaml:1: unknown anchor"));
    EXPECT_TRUE(TookError("bad.yaml:2: the icon font has no 'no_such_icon'"));
    EXPECT_TRUE(TookError("cannot load 'bad'"));
}

TEST_F(LayoutTest, SightTellsWhatAPlayerCanSeeAndReach) {
    Spawn(R"(
        components: [Canvas]
        children:
          - {rect: {anchor: left, size: 100}, components: [Text: Behind]}
          - {name: Wall, rect: {anchor: left, size: 200}, components: [Image]}
          - {name: Dimmed, rect: {anchor: right, size: 100}, components: [Button, Text: <b>Play</b> on]}
          - {name: Dimmer, rect: {anchor: right, size: 200}, components: [Image: {Color: "#00000080"}]}
          - {name: Faded, components: [CanvasGroup: {Alpha: 0}, Text: Faded]}
          - {name: Away, rect: {anchor: top, at: [0, 200], size: 100}, components: [Text: Away]}
          - name: Go
            rect: {anchor: center, size: 100}
            components: [Button]
            children: [components: [Text: Play], components: [Image: {Color: "#ffffff10"}]])");
    // Behind is missing because Wall is opaque. The dimmed text stays readable through the half
    // transparent Dimmer, and its tags are stripped.
    EXPECT_THAT(Sight::Texts(), ElementsAre("Play on", "Play"));
    // The faint Image lies over Go's text but is Go's own child, so it does not count as a cover.
    EXPECT_EQ(Sight::FindByName("Go").State, Reach::Reachable);
    EXPECT_EQ(Sight::FindByName("Dimmed").CoveredBy, "Dimmer");
    EXPECT_EQ(Sight::FindByName("Faded").State, Reach::Hidden);
    EXPECT_EQ(Sight::FindByName("Away").State, Reach::OffScreen);
    // Part of a text is enough. Both "Play on" and "Play" match, and the one that can be reached
    // is preferred.
    EXPECT_EQ(Sight::FindByText("Pla").State, Reach::Reachable);
    EXPECT_EQ(Sight::FindByText("Behind").State, Reach::Covered);
}

}  // namespace
}  // namespace engine
