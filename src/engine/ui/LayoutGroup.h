#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/WidgetComponent.h"

namespace engine {

class Widget;

/// Places the active children of its widget, which then ignore their anchors. Axis 0 is x, and is arranged first.
class LayoutGroup : public WidgetComponent {
public:
    Edges Padding;
    Vector2 Spacing;  ///< between neighbours; one number in content
    Alignment Align = Alignment::Center;

    /// The size that holds all children, with the padding. `width` is the widget's own, and known only for axis 1.
    float ContentSize(const Widget& widget, int axis, float width) const;
    void Arrange(const Widget& widget, int axis, const Rect& area) const;

    static void Describe(Type<LayoutGroup>& type);

protected:
    using Members = std::vector<const Widget*>;

    /// The room within the padding along one axis, measured in reading order: from the left, or from the top.
    struct Track {
        int Axis = 0;
        Rect Area;
        float Bias = 0;  ///< the share of spare room that goes before the content

        float Length() const { return Area.Size()[Axis]; }
        /// Where something of this length starts when it is aligned.
        float Lead(float length) const { return (Length() - length) * Bias; }
    };

    virtual float Measure(const Members& members, int axis, float innerWidth) const = 0;
    virtual void Distribute(const Members& members, const Track& track) const = 0;

    static void Place(const Widget& member, const Track& track, float offset, float length);
};

/// Puts children one after another along an axis. Those with `grow` share the room that is left.
class LineLayout : public LayoutGroup {
public:
    bool Stretch = false;  ///< every child takes all the room across the line

    static void Describe(Type<LineLayout>& type);

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

    float Measure(const Members& members, int axis, float innerWidth) const override;
    void Distribute(const Members& members, const Track& track) const override;

private:
    int _axis;
};

/// Children from left to right.
class Row : public LineLayout {
public:
    Row() : LineLayout(0) {}
};

/// Children from top to bottom.
class Column : public LineLayout {
public:
    Column() : LineLayout(1) {}
};

/// Children in equal cells, row by row.
class Grid : public LayoutGroup {
public:
    Vector2 CellSize{100, 100};
    int Columns = 0;  ///< 0 takes as many as fit

    static void Describe(Type<Grid>& type);

protected:
    float Measure(const Members& members, int axis, float innerWidth) const override;
    void Distribute(const Members& members, const Track& track) const override;

private:
    int ColumnsIn(float innerWidth) const;
};

}  // namespace engine
