/*
 * Sizes and positions the children of a widget, one axis at a time. ContentSize and Arrange
 * collect the children that do not float and hand them to the subclass's Measure and Distribute,
 * which form a line or a grid. Distribute counts from the left or the top, and Place turns that
 * into a position for the child's frame.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/Widget.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<const Widget*> MembersOf(const Widget& widget) {
    std::vector<const Widget*> members;
    for (const Widget& child : widget.Children) {
        if (!child.Frame->IsFloating()) members.push_back(&child);
    }
    return members;
}

}  // namespace

float LayoutGroup::ContentSize(const Widget& widget, int axis, float width) const {
    const Members members = MembersOf(widget);
    // Measure needs at least one member: with none, the line would subtract 1 from an unsigned 0
    // and the grid would divide by 0 columns.
    const float content =
        members.empty() ? 0 : Measure(members, axis, axis == 0 ? Infinity : width - Padding.Total().x);
    return content + Padding.Total()[axis];
}

void LayoutGroup::Arrange(const Widget& widget, int axis, const Rect& area) const {
    const Members members = MembersOf(widget);
    const Vector2 place = ToFraction(Align);
    // Bias counts from the top, so a y of 1 becomes a bias of 0 and puts the content at the top.
    if (!members.empty()) Distribute(members, {axis, Padding.Shrink(area), axis == 0 ? place.x : 1 - place.y});
}

void LayoutGroup::Place(const Widget& member, const Track& track, float offset, float length) {
    // On the y axis the start is the lower edge: under a top of 100, offset 10 and length 30 give
    // 60.
    const float start = track.Axis == 0 ? track.Area.x + offset : track.Area.Max().y - offset - length;
    member.Frame->Place(track.Axis, start, length);
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("Padding", &LayoutGroup::Padding, ranges::Layout)
        .Field("Spacing", &LayoutGroup::Spacing, ranges::Layout);
    type.Field("Align", &LayoutGroup::Align);
}

float LineLayout::Measure(const Members& members, int axis, float) const {
    float sum = Spacing[axis] * static_cast<float>(members.size() - 1);
    float largest = 0;
    for (const Widget* member : members) {
        const float size = member->WantedSize(axis);
        sum += size;
        largest = std::max(largest, size);
    }
    return axis == _axis ? sum : largest;
}

void LineLayout::Distribute(const Members& members, const Track& track) const {
    if (track.Axis != _axis) {
        for (const Widget* member : members) {
            const float wanted = member->WantedSize(track.Axis);
            // A member that wants nothing across the line fills the track even without Stretch.
            const float length = Stretch || wanted <= 0 ? track.Length() : wanted;
            Place(*member, track, track.Lead(length), length);
        }
        return;
    }
    float shares = 0;
    for (const Widget* member : members) shares += member->Frame->Grow();
    const float wanted = Measure(members, _axis, 0);
    // Negative when the members want more than there is, so growing ones shrink, down to 0. A
    // track of 300 with 200 wanted and shares of 1 and 3 gives 25 a share, hence 25 and 75 extra.
    const float roomPerShare = shares > 0 ? (track.Length() - wanted) / shares : 0;
    float offset = shares > 0 ? 0 : track.Lead(wanted);
    for (const Widget* member : members) {
        const float length = std::max(member->WantedSize(_axis) + member->Frame->Grow() * roomPerShare, 0.0f);
        Place(*member, track, offset, length);
        offset += length + Spacing[_axis];
    }
}

void LineLayout::Describe(Type<LineLayout>& type) {
    type.Extends<LayoutGroup>().Field("Stretch", &LineLayout::Stretch);
}
ENGINE_REGISTER(Row);
ENGINE_REGISTER(Column);

float Grid::Measure(const Members& members, int axis, float innerWidth) const {
    const int count = static_cast<int>(members.size());
    const int columns = std::min(ColumnsIn(innerWidth), count);
    // Rounds up, so 7 members in 3 columns need 3 rows.
    const int cells = axis == 0 ? columns : (count + columns - 1) / columns;
    return static_cast<float>(cells) * (CellSize[axis] + Spacing[axis]) - Spacing[axis];
}

void Grid::Distribute(const Members& members, const Track& track) const {
    const int axis = track.Axis;
    const int columns = ColumnsIn(track.Area.width);
    const float lead = track.Lead(Measure(members, axis, track.Area.width));
    for (int index = 0; const Widget* member : members) {
        const int cell = axis == 0 ? index % columns : index / columns;
        Place(*member, track, lead + static_cast<float>(cell) * (CellSize[axis] + Spacing[axis]), CellSize[axis]);
        ++index;
    }
}

int Grid::ColumnsIn(float innerWidth) const {
    constexpr float Tolerance = 0.01f;
    if (Columns > 0) return Columns;
    // The last cell has no spacing after it, so one is added to the width: cells of 100 with
    // spacing 10 fit 3 times in 320, as (320 + 10) / 110. The tolerance keeps a rounding error
    // from losing a column, and callers divide by the result, so it is at least 1.
    return std::max(FloorToInt((innerWidth + Spacing.x + Tolerance) / (CellSize.x + Spacing.x)), 1);
}

void Grid::Describe(Type<Grid>& type) {
    type.Extends<LayoutGroup>()
        .Field("CellSize", &Grid::CellSize, ranges::LayoutSizes)
        .Field("Columns", &Grid::Columns);
}
ENGINE_REGISTER(Grid);

}  // namespace engine
