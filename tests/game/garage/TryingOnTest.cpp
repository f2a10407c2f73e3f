/*
 * Checks the notice that names the price of a choice being tried on, and the arrows that page
 * through the strips of cards. The notice must come and go with the preview, whether taps or keys
 * began it, and must stay clear of the other controls at several screen sizes. The strips are
 * paged to the end and back, and each card must be wholly visible at some point on the way.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/Formats.h"
#include "game/garage/MenuTest.h"

namespace {

using namespace engine;
using Data::ColorManagement::CarColorType;
using Morvane::Scripts::Utilities::MoneyFormat;

/// The strips of choices below the stand, and what is said while a choice that is not owned is tried on.
class TryingOnTest : public test::MenuTest {
protected:
    static bool NoticeNames(int price) {
        // The price is looked for within the text, so the rest of the wording may change freely.
        return InSight("TryingOn") &&
               On<Text>("TryingOn")->GetText().find(MoneyFormat::Default(price)) != std::string::npos;
    }

    static int PaintPrice(CarColorType type, int index) {
        return Record("hatchback")->ColorLibrary->GetPrice(type, index);
    }

    /// The cards of a strip, from the first to the last.
    static std::vector<Ref<RectTransform>> CardsOf(std::string_view strip) {
        std::vector<Ref<RectTransform>> cards;
        for (const auto& widget : Named(strip)->FindAllInChildren<RectTransform>()) {
            // Only the children of the object named Cards count, which leaves out the arrows and
            // other parts of the strip.
            if (widget->GetSceneObject().Name() != "Cards") continue;
            for (const Ref<Transform>& card : widget->GetTransform().Children())
                if (card->GetSceneObject().IsActive()) cards.push_back(card->GetSceneObject().Find<RectTransform>());
        }
        return cards;
    }

    /// Whether the whole width of a card is in sight: inside its strip and clear of the arrows at its ends.
    static bool Shown(std::string_view strip, const RectTransform& card) {
        // Each arrow in sight cuts the view at its inner edge. In a strip from 0 to 800 with
        // arrows that end at 40 and begin at 760, a card must lie between 40 and 760, give or take
        // half a pixel for rounding.
        Rect view = BoundsOf(strip);
        const Rect bounds = card.ScreenBounds();
        if (InSight("MoreBefore")) view = Rect::FromMinMax({BoundsOf("MoreBefore").Max().x, view.y}, view.Max());
        if (InSight("MoreAfter")) view = Rect::FromMinMax(view.Min(), {BoundsOf("MoreAfter").Min().x, view.Max().y});
        return bounds.Min().x >= view.Min().x - 0.5f && bounds.Max().x <= view.Max().x + 0.5f;
    }
};

TEST_F(TryingOnTest, AChoiceThatIsNotOwnedSaysSoWhileItIsTriedOnHoweverItWasPressed) {
    Service<Input>().SetTouchDevice(true);
    // Exactly the price of paint 2, which is bought further down and leaves nothing.
    OpenMenuWith(PaintPrice(CarColorType::Body, 2));
    EXPECT_FALSE(InSight("TryingOn"));
    Press("BodyPaint3");
    EXPECT_TRUE(NoticeNames(PaintPrice(CarColorType::Body, 3)));
    Press("BodyPaint0");
    EXPECT_FALSE(InSight("TryingOn")) << "the vehicle's own paint is owned";

    // Select only moves the focus, and it is Return that presses the card.
    On<Button>("BodyPaint2")->Select();
    Type(Key::Return);
    EXPECT_TRUE(NoticeNames(PaintPrice(CarColorType::Body, 2))) << "by the keys";
    Buy("BodyPaint2");
    EXPECT_EQ(Balance::CurrentBalance(), 0);
    EXPECT_FALSE(InSight("TryingOn")) << "bought";

    Press("BodyPaint4");
    Press("NeonTab");
    EXPECT_FALSE(InSight("TryingOn")) << "the tab takes it back";
    Press("NeonPaint1");
    EXPECT_TRUE(NoticeNames(PaintPrice(CarColorType::Neon, 1)));
    Press("NoNeon");
    EXPECT_FALSE(InSight("TryingOn"));

    Press("WheelsTab");
    Press("Wheel2");
    EXPECT_TRUE(NoticeNames(Garage()->WheelLibrary->CarWheels[2]->Price));
    Press("NextVehicle");
    Press("PreviousVehicle");
    EXPECT_FALSE(InSight("TryingOn")) << "another vehicle takes it back";
}

TEST_F(TryingOnTest, TheNoticeStandsClearOfTheCardsAndTheButtons) {
    for (const auto& [width, height] : {std::pair{800, 480}, {1280, 720}, {2520, 1080}, {3840, 2160}}) {
        Service<Screen>().SetSize(width, height);
        OpenMenuWith(0);
        Press("BodyPaint1");
        const Rect notice = BoundsOf("TryingOn");
        const Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
        // The intersection equals the notice only if the notice lies wholly on the screen.
        EXPECT_EQ(screen.Intersection(notice), notice) << width << "x" << height;
        for (const char* other : {"PaintPanel", "PaintTab", "PlayEndless", "PlayRace", "Stats"})
            EXPECT_FALSE(notice.Overlaps(BoundsOf(other))) << other << " at " << width << "x" << height;
    }
}

TEST_F(TryingOnTest, TheArrowsOfAStripBringEveryCardIntoSightAndShowOnlyWhereMoreLies) {
    for (const auto& [width, height] : {std::pair{800, 480}, {1280, 720}, {2520, 1080}}) {
        Service<Screen>().SetSize(width, height);
        OpenMenuWith(0);
        for (const auto& [tab, strip] : {std::pair{"PaintTab", "PaintPanel"},
                                         {"RimsTab", "RimsPanel"},
                                         {"WindowsTab", "WindowsPanel"},
                                         {"NeonTab", "NeonPanel"},
                                         {"WheelsTab", "WheelsPanel"}}) {
            // Pressing the tab of an open panel would close it, so a strip already in sight is
            // left alone.
            if (!InSight(strip)) Press(tab);
            const std::string where =
                std::string(strip) + " at " + std::to_string(width) + "x" + std::to_string(height);
            const std::vector<Ref<RectTransform>> cards = CardsOf(strip);
            std::vector<bool> seen(cards.size());
            // Adds the cards visible on this page to those seen before, so a card needs to be
            // whole on one page only.
            const auto look = [&] {
                for (std::size_t card = 0; card < cards.size(); ++card)
                    seen[card] = seen[card] || Shown(strip, *cards[card]);
            };
            EXPECT_FALSE(InSight("MoreBefore")) << where;
            // The arrow must show exactly when the last card is not yet wholly in sight, so a
            // strip that fits has none.
            EXPECT_EQ(InSight("MoreAfter"), !Shown(strip, *cards.back())) << where;
            look();
            // The limit of ten pages makes an arrow that never goes away fail the checks below
            // instead of looping for ever.
            for (int page = 0; page < 10 && InSight("MoreAfter"); ++page) {
                Press("MoreAfter");
                look();
                EXPECT_TRUE(InSight("MoreBefore")) << where;
            }
            EXPECT_FALSE(InSight("MoreAfter")) << where;
            EXPECT_TRUE(Shown(strip, *cards.back())) << where;
            EXPECT_EQ(std::ranges::count(seen, false), 0) << where;
            // Pages back to the start, which must bring the first card wholly into sight again.
            for (int page = 0; page < 10 && InSight("MoreBefore"); ++page) Press("MoreBefore");
            EXPECT_TRUE(Shown(strip, *cards.front())) << where;
        }
    }
}

}  // namespace
