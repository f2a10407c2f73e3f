/*
 * Renders a model to an image in software, with no graphics device. The camera is fitted to the
 * corners of the pictured faces, which are then drawn at three times the size with a depth buffer
 * and averaged down. A soft shadow, drawn separately at the final size, goes underneath. The faces
 * are passed around as pointers into the model, which must stay unchanged meanwhile.
 */
#include "bake/image/Portrait.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "bake/image/Texture.h"
#include "bake/model/Outline.h"

namespace bake {
namespace {

constexpr int Supersampling = 3;
constexpr float CameraDistance = 5;  // in radii of the model
constexpr float Margin = 0.05f;      // of the picture, on each side
constexpr float Huge = std::numeric_limits<float>::max();

std::vector<const Face*> PicturedFaces(const Model& model) {
    std::vector<const Face*> faces;
    for (const Part& part : model.Parts)
        if (part.Pictured)
            for (const Face& face : part.Triangles) faces.push_back(&face);
    return faces;
}

// The constructor sets its fields in a fixed order: `Project` needs `Eye` and `ToView`, and during
// the fit it relies on `Zoom` and `Centre` still having their initial values.
struct Camera {
    Camera(const std::vector<const Face*>& faces, const Viewpoint& viewpoint, glm::vec2 size) {
        glm::vec3 low(Huge), high(-Huge);
        for (const Face* face : faces) {
            for (const Corner& corner : face->Corners) {
                low = glm::min(low, corner.Position);
                high = glm::max(high, corner.Position);
            }
        }
        Ground = low.y;
        const glm::mat3 axes = EulerRotation({viewpoint.Pitch, viewpoint.Yaw + 180, 0});
        // The radius is half the diagonal of the bounds. A diagonal of 4 puts the eye 10 from the
        // middle, so every corner lies well in front of it and the division by depth holds.
        Eye = (low + high) / 2.0f - axes[2] * glm::distance(low, high) / 2.0f * CameraDistance;
        // For a rotation, the transpose is the inverse.
        ToView = glm::transpose(axes);
        // Turned along with the camera, so the light falls from the upper left of the picture at
        // any yaw.
        Sun = axes * glm::normalize(glm::vec3(-0.45f, 0.75f, -0.5f));

        glm::vec2 least(Huge), most(-Huge);
        for (const Face* face : faces) {
            for (const Corner& corner : face->Corners) {
                least = glm::min(least, glm::vec2(Project(corner.Position)));
                most = glm::max(most, glm::vec2(Project(corner.Position)));
            }
        }
        // Pixels per unit on each axis: 300 pixels less the margins are 270, and an extent of 0.3
        // gives 900. The lower bound avoids dividing by zero for a model seen edge-on.
        const glm::vec2 room = size * (1 - 2 * Margin) / glm::max(most - least, 1e-6f);
        // The tighter axis decides for both, which keeps the proportions.
        Zoom = std::min(room.x, room.y);
        Centre = size / 2.0f - (least + most) / 2.0f * Zoom;
    }

    /// Pixel coordinates, and the reciprocal of the depth.
    glm::vec3 Project(glm::vec3 position) const {
        // View y points up while rows count downwards, hence its sign below. The reciprocal of
        // depth is returned because, unlike depth, it varies linearly across the screen.
        const glm::vec3 view = ToView * (position - Eye);
        return {Centre + glm::vec2(view.x, -view.y) / view.z * Zoom, 1 / view.z};
    }

    glm::vec3 Eye{0};
    glm::vec3 Sun{0};
    glm::mat3 ToView{1};
    glm::vec2 Centre{0};
    float Zoom = 1;
    float Ground = 0;
};

/// Calls `plot(x, y, weights)` for every pixel whose centre lies in the triangle.
template <class Plot>
void Rasterise(const Image& image, glm::vec2 a, glm::vec2 b, glm::vec2 c, Plot plot) {
    const float area = Cross(b - a, c - a);
    if (area == 0) return;
    const glm::ivec2 first = glm::max(glm::min(a, glm::min(b, c)), 0.0f);
    const glm::ivec2 last = glm::min(glm::max(a, glm::max(b, c)), glm::vec2(image.Width - 1, image.Height - 1));
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const glm::vec2 p = glm::vec2(x, y) + 0.5f;
            // Dividing by the signed area makes the weights positive inside for either winding,
            // and they add up to 1.
            const glm::vec3 weights = glm::vec3(Cross(c - b, p - b), Cross(a - c, p - c), Cross(b - a, p - a)) / area;
            // The small tolerance keeps pinholes from opening along edges that triangles share.
            if (std::min({weights.x, weights.y, weights.z}) >= -1e-4f) plot(x, y, weights);
        }
    }
}

glm::vec3 Surroundings(glm::vec3 direction, float blur) {
    const glm::vec3 sky =
        glm::mix(glm::vec3(1, 1, 1), glm::vec3(0.35f, 0.55f, 1), std::sqrt(std::max(direction.y, 0.0f)));
    // The horizon is a blend from ground to sky, and more blur widens it, so rough materials
    // mirror a softer one.
    return glm::mix(glm::vec3(0.1f, 0.095f, 0.09f), sky, glm::smoothstep(-0.04f - blur, 0.04f + blur, direction.y));
}

glm::vec3 Shade(const Material& material, glm::vec3 tint, glm::vec3 normal, glm::vec3 toEye, glm::vec3 sun) {
    const glm::vec3 albedo = material.Colour * tint;
    const glm::vec3 ambient =
        glm::mix(glm::vec3(0.16f, 0.15f, 0.14f), glm::vec3(0.42f, 0.46f, 0.54f), normal.y / 2 + 0.5f);
    // The ambient light goes from ground to sky colour as the normal turns up; the sun adds only
    // to sides that face it.
    const glm::vec3 diffuse =
        albedo * (ambient + glm::vec3(0.8f, 0.76f, 0.68f) * std::max(glm::dot(normal, sun), 0.0f));

    const float gloss = 1 - material.Roughness;
    const float grazing = std::pow(1 - glm::clamp(glm::dot(normal, toEye), 0.0f, 1.0f), 4.0f);
    // Other materials mirror 5% head-on and up to 45% at a grazing angle, scaled by gloss; metal
    // moves towards its own colour.
    const glm::vec3 mirror =
        glm::mix(glm::vec3(0.05f + 0.4f * grazing) * gloss * gloss, albedo, material.Metallic * 0.6f);
    // The exponent runs from 4 for a rough surface to 164 for a smooth one, which narrows the
    // highlight.
    const float highlight = std::pow(std::max(glm::dot(normal, Direction(sun + toEye)), 0.0f), 4 + 160 * gloss * gloss);
    return diffuse * (1 - material.Metallic * 0.45f) + material.Emission + highlight * gloss * gloss * 0.7f +
           mirror * Surroundings(glm::reflect(-toEye, normal), material.Roughness * material.Roughness);
}

Image DrawFaces(const Model& model, const std::vector<const Face*>& faces, const Camera& camera, glm::ivec2 size) {
    Image image(size.x, size.y);
    // Holds reciprocal depths, so 0 means infinitely far and a larger value is nearer.
    std::vector<float> nearness(image.Pixels.size(), 0);
    for (const Face* face : faces) {
        const Corner &a = face->Corners[0], &b = face->Corners[1], &c = face->Corners[2];
        const glm::vec3 toEye = Direction(camera.Eye - a.Position);
        // Skips faces turned away from the eye, and those without area.
        if (glm::dot(face->Area(), toEye) <= 0) continue;
        const glm::vec3 pa = camera.Project(a.Position), pb = camera.Project(b.Position),
                        pc = camera.Project(c.Position);
        Rasterise(image, pa, pb, pc, [&](int x, int y, glm::vec3 weights) {
            // Makes the blend correct in perspective: halfway along an edge on screen, depths of 1
            // and 3 give 0.5 and 0.167, so the farther corner counts for a quarter, not half.
            weights *= glm::vec3(pa.z, pb.z, pc.z);
            const float near = weights.x + weights.y + weights.z;
            float& nearest = nearness[size_t(y * size.x + x)];
            if (near <= nearest) return;
            nearest = near;
            const auto blend = [&](glm::vec3 Corner::*field) {
                return glm::mat3(a.*field, b.*field, c.*field) * weights / near;
            };
            const glm::vec3 colour =
                Shade(model.Materials[face->Material], blend(&Corner::Colour), Direction(blend(&Corner::Normal)),
                      Direction(camera.Eye - blend(&Corner::Position)), camera.Sun);
            image.At(x, y) = glm::vec4(glm::min(colour, 1.0f), 1);
        });
    }
    return image;
}

/// A box blur along the rows, returned transposed so that calling it twice blurs both ways.
Image BlurredAndTransposed(const Image& image, int radius) {
    // Width and height change places for the transposed result. Taps beyond the border are missing
    // from the sum but not from the divisor, so the blur fades out there.
    Image result(image.Height, image.Width);
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x)
            for (int tap = std::max(x - radius, 0); tap <= std::min(x + radius, image.Width - 1); ++tap)
                result.At(y, x) += image.At(tap, y) / float(2 * radius + 1);
    return result;
}

Image DrawShadow(const std::vector<const Face*>& faces, const Camera& camera, glm::ivec2 size) {
    Image shadow(size.x, size.y);
    for (const Face* face : faces) {
        const auto onGround = [&](size_t i) {
            const glm::vec3 position = face->Corners[i].Position;
            // Drops the corner straight down to the model's lowest level, whatever the sun's
            // direction. The camera was fitted to the enlarged size, hence the division.
            return glm::vec2(camera.Project({position.x, camera.Ground, position.z})) / float(Supersampling);
        };
        // The alpha is set, not added, so overlapping faces do not darken the shadow.
        Rasterise(shadow, onGround(0), onGround(1), onGround(2),
                  [&](int x, int y, glm::vec3) { shadow.At(x, y).a = 0.5f; });
    }
    // An even number of passes restores the orientation. A height of 256 gives a radius of 4, and
    // below 64 nothing is blurred.
    for (int pass = 0; pass < 4; ++pass) shadow = BlurredAndTransposed(shadow, size.y / 64);
    return shadow;
}

}  // namespace

Viewpoint Viewpoint::Read(const Value& icon) {
    icon.Allow({"size", "yaw", "pitch", "shadow"});
    Viewpoint viewpoint;
    // Each setting falls back on the default that the new viewpoint already holds.
    viewpoint.Size = ReadImageSize(icon["size"], viewpoint.Size);
    viewpoint.Yaw = icon["yaw"].Number(viewpoint.Yaw);
    viewpoint.Pitch = icon["pitch"].Number(viewpoint.Pitch);
    viewpoint.Shadow = icon["shadow"].Flag(viewpoint.Shadow);
    return viewpoint;
}

Image DrawPortrait(const Model& model, const Viewpoint& viewpoint) {
    Image picture(viewpoint.Size.x, viewpoint.Size.y);
    const std::vector<const Face*> faces = PicturedFaces(model);
    // Without faces there are no bounds to fit a camera to, so the picture stays clear.
    if (faces.empty()) return picture;
    const glm::ivec2 fineSize = viewpoint.Size * Supersampling;
    const Camera camera(faces, viewpoint, fineSize);
    if (viewpoint.Shadow) picture = DrawShadow(faces, camera, viewpoint.Size);
    // The shadow has to be in the picture already, since the model is laid over it.
    picture.Draw(DrawFaces(model, faces, camera, fineSize).Reduced(Supersampling), 0, 0);
    return picture;
}

}  // namespace bake
