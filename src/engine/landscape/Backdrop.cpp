/*
 * Builds one mesh of flat, hazy silhouettes and a floor band, and draws it centred on the eye.
 * `Created` validates first, then adds the floor and the rows, and `AddRow` hands a sheet per
 * shape to the painter for the row's kind. Points stay in degrees until the sheet turns them into
 * metres, so a shape looks equally large at any radius. The estimate behind `Validate` repeats
 * limits from the painters and from `AddRow`, and has to change with them. When it refuses the
 * rows, no mesh is made and `Submit` draws nothing.
 */
#include "engine/landscape/Backdrop.h"

#include <cmath>

#include "engine/Core.h"
#include "engine/content/Content.h"
#include "engine/math/Random.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/LoadBudget.h"

namespace engine {
namespace {

constexpr float FarthestRadius = 2400;  // m
// The step in radius from one row to the next. `AddRow` spreads its sheets over at most four
// sixths of it, about 233 m, so a row ends before the next begins unless `NearestRadius` holds
// that one back.
constexpr float RowDepth = 350;
constexpr float NearestRadius = 1000;
constexpr float FloorDip = 2.5f;  // degrees below the horizon at which the floor has its full colour
constexpr float ShadeSide = 0.9f;
constexpr float Everywhere = 1e6f;  // m

/// Paints flat shapes on an upright sheet that faces the centre. Points are degrees right of its heading, and up.
class Sheet {
public:
    Sheet(MeshBuilder& into, float heading, float radius, Color haze, float clearFrom)
        : _into(into),
          _turn(Quaternion::FromEuler(0, heading, 0)),
          _radius(radius),
          _haze(haze),
          _clearFrom(clearFrom) {}

    /// A convex shape, clockwise. Its foot fades into the haze.
    void Fill(std::initializer_list<Vector2> points, Color color) const {
        std::vector<uint32_t> corners;
        for (const Vector2 point : points) {
            // For a row whose least height is 4 degrees, `_clearFrom` is 3.2. The foot then takes
            // 12% of the shape's colour, a point 1.6 degrees up takes 62%, and the full colour is
            // reached near 2.8 degrees.
            const Color hazed = Lerp(_haze, color, 0.12f + point.y / _clearFrom).WithAlpha(1);
            // The point lies on a plane one unit ahead, offset by its angle in radians, and is
            // then scaled by the radius. One degree at 2400 m comes to about 42 m.
            corners.push_back(_into.AddVertex(_turn * Vector3(point * Deg2Rad, 1) * _radius, Vector3::Up, {}, hazed));
        }
        // A fan round the first corner, which covers the shape correctly only while it is convex.
        // A shape of n corners takes n - 2 triangles.
        for (size_t i = 2; i < corners.size(); ++i) _into.AddTriangle(corners[0], corners[i - 1], corners[i]);
    }

    void FillBox(Vector2 low, Vector2 high, Color color) const {
        Fill({low, {low.x, high.y}, high, {high.x, low.y}}, color);
    }

    /// For details that lie on top.
    Sheet Nearer() const {
        Sheet nearer = *this;
        // Scaling about the centre moves the sheet closer without changing how large it looks:
        // 2400 m becomes 2376 m. The copy still writes to the same builder.
        nearer._radius *= 0.99f;
        return nearer;
    }

private:
    MeshBuilder& _into;
    Quaternion _turn;
    float _radius;
    Color _haze;
    float _clearFrom;
};

// All four faces share `ridge`, so the random points can move without opening a gap between them.
// The two on the right are darkened, as if the light came from the left.
void PaintPeak(const Sheet& sheet, Vector2 size, const BackdropRow& row, Random& random) {
    const Vector2 top(size.x * random.Range(-0.2f, 0.2f), size.y);
    const Vector2 left(-size.x * random.Range(0.35f, 0.5f), size.y * random.Range(0.5f, 0.68f));
    const Vector2 right(size.x * random.Range(0.35f, 0.5f), size.y * random.Range(0.5f, 0.68f));
    const Vector2 ridge(size.x * random.Range(-0.15f, 0.15f), size.y * random.Range(0.4f, 0.55f));
    const Vector2 foot(size.x * random.Range(0.0f, 0.4f), 0);
    const Color summit = row.Accent.value_or(row.Tint);
    sheet.Fill({left, top, ridge}, summit);
    sheet.Fill({ridge, top, right}, summit * ShadeSide);
    sheet.Fill({{-size.x, 0}, left, ridge, foot}, row.Tint);
    sheet.Fill({foot, ridge, right, {size.x, 0}}, row.Tint * ShadeSide);
}

void PaintMesa(const Sheet& sheet, Vector2 size, const BackdropRow& row, Random& random) {
    const float cliff = size.x * random.Range(0.2f, 0.6f);
    const float scree = size.y * random.Range(0.4f, 0.55f);
    // At most half of `cliff`, so that the foot of this edge, at twice its distance, stays within
    // the mesa. With a half width of 10, `cliff` is at most 6, `edge` at most 3 and the foot at
    // most 6.
    const float edge = cliff * random.Range(0.1f, 0.5f);
    const Color rock = row.Accent.value_or(row.Tint);
    sheet.Fill({{-cliff, scree}, {-cliff * 0.85f, size.y}, {edge, size.y}, {edge, scree}}, rock);
    sheet.Fill({{edge, scree}, {edge, size.y}, {cliff * 0.85f, size.y}, {cliff, scree}}, rock * ShadeSide);
    sheet.Fill({{-size.x, 0}, {-cliff, scree}, {edge, scree}, {edge * 2, 0}}, row.Tint);
    sheet.Fill({{edge * 2, 0}, {edge, scree}, {cliff, scree}, {size.x, 0}}, row.Tint * ShadeSide);
}

constexpr Vector2 WindowSize(0.3f, 0.14f);
constexpr Vector2 WindowPitch(0.5f, 0.5f);
constexpr Vector2 FirstWindow(0.2f, 1);  ///< from the left and the foot

/// Places `first + pitch * n` that leave a pitch before `end`. Counted, not stepped, so that a float that stops
/// changing cannot keep a loop going.
int WindowsBefore(float first, float pitch, float end) {
    // From 1 in steps of 0.5 before 5 gives 7 places: the last is at 4, and its pitch ends at 4.5.
    // An eighth would end exactly at 5 and is left out.
    const double count = std::ceil((double(end) - first - pitch) / pitch);
    // The cap keeps the conversion to int in range for huge sizes, and a NaN fails the comparison
    // and gives 0.
    return count > 0 ? int(std::min(count, 1e9)) : 0;
}

void PaintTower(const Sheet& sheet, Vector2 size, const BackdropRow& row, Random& random) {
    const float roof = size.y * random.Range(0.85f, 0.97f);
    const Color wall = row.Tint * random.Range(0.85f, 1.1f);
    sheet.FillBox({-size.x, 0}, {size.x, roof}, wall);
    sheet.FillBox({-size.x / 2, roof}, {size.x / 2, size.y}, wall);
    // For towers the accent is the colour of lit windows, so without one the walls stand alone.
    // `MostTrianglesOf` relies on this too.
    if (!row.Accent) return;
    const int floors = WindowsBefore(FirstWindow.y, WindowPitch.y, roof);
    const int columns = WindowsBefore(FirstWindow.x - size.x, WindowPitch.x, size.x);
    for (int floor = 0; floor < floors; ++floor) {
        for (int column = 0; column < columns; ++column) {
            const Vector2 corner(FirstWindow.x - size.x + float(column) * WindowPitch.x,
                                 FirstWindow.y + float(floor) * WindowPitch.y);
            // About three windows in ten are lit. They go on the nearer sheet because on the
            // wall's own they would lie in the same plane.
            if (random.Value() < 0.3f) sheet.Nearer().FillBox(corner, corner + WindowSize, *row.Accent);
        }
    }
}

/// The most triangles that a row can take, found before any is made.
double MostTrianglesOf(const BackdropRow& row) {
    constexpr double Shape = 8;  // the most that a peak, a mesa or the walls of a tower take
    double each = Shape;
    if (row.Shape == Skyline::Towers && row.Accent) {
        const float height = std::max(std::abs(row.Height.x), std::abs(row.Height.y));
        // 1.25 is the widest factor that `AddRow` draws. If that range grows, this has to grow
        // too, or the estimate is no longer an upper limit.
        const float halfWidth = height * std::abs(row.Spread) * 1.25f;
        // Counts every window as lit and the walls as full height, at two triangles each. Heights
        // up to 8 and a spread of 2 give 13 floors of 79 columns, so 2054 triangles beside the 8
        // of the shape. Using double keeps large products from overflowing.
        each += 2 * double(WindowsBefore(FirstWindow.y, WindowPitch.y, height)) *
                WindowsBefore(FirstWindow.x - halfWidth, WindowPitch.x, halfWidth);
    }
    return each * std::max(row.Count, 0);
}

void AddRow(MeshBuilder& into, const BackdropRow& row, float radius, Color haze, Random& random) {
    const auto paint = row.Shape == Skyline::Peaks ? PaintPeak : row.Shape == Skyline::Mesas ? PaintMesa : PaintTower;
    for (int index = 0; index < row.Count; ++index) {
        // Each shape gets an equal slot of the arc and a random place within it, so there are no
        // large gaps or piles. Twenty shapes round the full circle have slots of 18 degrees.
        const float heading = Lerp(row.Arc.x, row.Arc.y, (float(index) + random.Value()) / float(row.Count));
        const float height = random.Range(row.Height.x, row.Height.y);
        const float halfWidth = height * row.Spread * random.Range(0.8f, 1.25f);
        // Neighbours stand at different depths, so that they never fight where they overlap.
        const Sheet sheet(into, heading, radius - RowDepth * float(index % 5) / 6, haze, row.Height.x * 0.8f);
        paint(sheet, {halfWidth, height}, row, random);
    }
}

// Two bands of a sphere round the eye: one from the horizon down to `FloorDip`, where the colour
// changes, and a plain one from there to 20 degrees. Nothing is drawn further down.
void AddFloor(MeshBuilder& into, Color haze, Color floor) {
    constexpr int Sides = 24;
    const auto corner = [&](int side, float dip, Color color) {
        const Quaternion turn = Quaternion::FromEuler(dip, 360.0f * float(side) / Sides, 0);
        return into.AddVertex(turn * Vector3::Forward * FarthestRadius, Vector3::Up, {}, color);
    };
    const Color horizon = Lerp(haze, floor, 0.25f);
    for (int side = 0; side < Sides; ++side) {
        const uint32_t ring[] = {corner(side, FloorDip, floor), corner(side, 0, horizon),
                                 corner(side + 1, 0, horizon),  corner(side + 1, FloorDip, floor),
                                 corner(side + 1, 20, floor),   corner(side, 20, floor)};
        into.AddQuad(ring[0], ring[1], ring[2], ring[3]);
        into.AddQuad(ring[5], ring[0], ring[3], ring[4]);
    }
}

}  // namespace

void BackdropRow::Describe(Type<BackdropRow>& type) {
    type.Field("Shape", &BackdropRow::Shape);
    type.Field("Count", &BackdropRow::Count, ranges::Counts);
    type.Field("Arc", &BackdropRow::Arc, ranges::Angles);
    // Degrees above the horizon; each row fades out of the haze below a share of its lowest.
    type.Field("Height", &BackdropRow::Height, {0.1, 90});
    type.Field("Spread", &BackdropRow::Spread, ranges::Factors);
    type.Field("Tint", &BackdropRow::Tint, ranges::Shares);
    type.Field("Accent", &BackdropRow::Accent, ranges::Shares);
}

void Backdrop::Describe(Type<Backdrop>& type) {
    type.Extends<Renderer>();
    type.Field("Rows", &Backdrop::Rows);
    type.Field("Haze", &Backdrop::Haze, ranges::Shares);
    type.Field("Floor", &Backdrop::Floor, ranges::Shares);
}
ENGINE_REGISTER(Backdrop);

void Backdrop::Created() {
    CastsShadow = false;
    ReceivesShadow = false;

    // The check has to come before the building, which would otherwise make all the triangles that
    // it refuses. `_mesh` stays null.
    if (!Validate().empty()) return;  // reported as the content was read

    MeshBuilder builder;
    Random random;
    AddFloor(builder, Haze, Floor);
    for (size_t row = 0; row < Rows.size(); ++row)
        AddRow(builder, Rows[row], std::max(FarthestRadius - RowDepth * float(row), NearestRadius), Haze, random);

    const Ref<Material> material = Content::Create<Material>(this);
    // The vertex colours already hold the haze and the shading, and the normals all point up, so
    // light or fog would only distort them.
    material->Unlit = true;
    material->Fog = 0;
    _mesh = Mesh::Create(this, builder.Build());
    _mesh->DefaultMaterials = {material};
}

std::string Backdrop::Validate() const {
    double triangles = 0;
    for (size_t row = 0; row < Rows.size(); ++row) {
        triangles += MostTrianglesOf(Rows[row]);
        if (triangles > LoadBudget::MostBackdropTriangles) {
            return fmt::format("the rows up to row {} could take {:.3g} triangles; a backdrop takes at most {}",
                               row + 1, triangles, LoadBudget::MostBackdropTriangles);
        }
    }
    return {};
}

// The mesh is drawn round the eye and not where the object stands, so tight bounds would say
// nothing about where it is seen.
Bounds Backdrop::LocalBounds() const {
    return {Vector3::Zero, Vector3::One * Everywhere};
}

void Backdrop::Submit(RenderQueue& queue) {
    if (!_mesh) return;  // refused as too large
    // Only the eye's position is used. The identity rotation keeps headings fixed in the world as
    // the camera turns, and the object's own transform plays no part.
    queue.Add(*_mesh, {}, Matrix4::FromTRS(queue.EyePosition(), Quaternion::Identity, Vector3::One));
}

}  // namespace engine
