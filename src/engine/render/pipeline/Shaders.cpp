/*
 * Assembles the source of one GPU program from pieces of text and a mask of feature bits, then
 * hands both stages to the device. A row of defines comes first and steers the conditional blocks;
 * the uniforms and varyings that both stages share follow, then the bodies for either flat
 * triangles or meshes. Light from sun and sky is worked out per vertex, while shadows, local
 * lights, gloss and the final fog are settled per pixel. Colour leaves the fragment stages already
 * multiplied by its alpha, so a draw that ends with alpha 0 adds light.
 */
#include "engine/render/pipeline/Shaders.h"

#include <fmt/core.h>

#include <string>

// Colours stay in sRGB from texture to screen. Only the light is summed linearly, and a square root brings it back:
// close to the exact result, without a conversion on every pixel.

namespace engine {
namespace {

// The position in this list is the number of the bit, so the order must follow the constants of
// `ShaderFeature`: `Cutout` is 1 << 11 and entry 11 is CUTOUT. A bit added without a name here
// would leave a null pointer to be formatted.
constexpr const char* FeatureNames[ShaderFeature::Count] = {
    "FLAT",     "TEXTURED",    "FOGGED",       "ROUND",  "AT_INFINITY", "DEPTH_ONLY",    "UNLIT",   "GLOSSY",
    "SHADOWED", "WIDE_SHADOW", "LOCAL_LIGHTS", "CUTOUT", "BLENDED",     "SMOOTHS_EDGES", "CUT_AWAY"};

// The shaders read both structs as plain arrays of vec4, by index: a matrix of 4 and 16 vectors
// make 20, and 4 vectors with 4 lights of 3 make 16. Two swapped members would still pass this
// check, so the macros below have to move together with the fields.
static_assert(sizeof(ViewConstants) == 20 * sizeof(Vector4) && sizeof(DrawConstants) == 16 * sizeof(Vector4));

constexpr const char* Constants = R"(
precision highp float;
uniform vec4 View[20];
uniform vec4 Draw[16];

#define ViewProjection mat4(View[0], View[1], View[2], View[3])
#define ShadowRows mat3x4(View[4], View[5], View[6])
#define Eye View[7].xyz
#define ToSun View[8].xyz
#define SunLight View[9].rgb
#define SkyLight View[10].rgb
#define GroundLight View[11].rgb
#define Horizon View[12].rgb
#define Zenith View[13].rgb
#define Fog View[14]
#define Shadow View[15]
#define CutArea View[16]
#define CutPlane View[17]
#define CutLow View[18]
#define CutHigh View[19]

#define Emission Draw[0].rgb
#define Coverage Draw[0].w
#define Tightness Draw[1].x
#define Gloss Draw[1].y
#define Metallic Draw[1].z
#define FogShare Draw[1].w
#define UvTransform Draw[2]
#define Tint Draw[3]
#define LightCount int(Draw[3].x)
#define LightPosition(i) Draw[4 + 3 * i]
#define LightColor(i) Draw[5 + 3 * i]
#define LightAxis(i) Draw[6 + 3 * i].xyz

// Linear in depth, so that it interpolates exactly across the largest triangle.
float FogRamp(float depth) { return (depth - Fog.x) * Fog.y; }

float FogAmount(float ramp) {
    float amount = clamp(ramp, 0.0, 1.0);
    return amount * (2.0 - amount) * FogShare;
}
)";

// What every vertex brings, at the device's attribute locations.
constexpr const char* VertexInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
)";

// VARYING becomes `out` in the vertex stage and `in` in the fragment stage, so one text declares
// both ends and they cannot drift apart.
constexpr const char* FlatVaryings = R"(
VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING float vFog;
)";

// At infinity a w of 0 drops the eye's position from the transform, so vertices act as directions
// and the sky moves with the camera. Their depth is set just short of the far plane, which keeps
// them from being clipped and behind nearly everything else.
constexpr const char* FlatVertex = R"(
void main() {
#if AT_INFINITY
    gl_Position = ViewProjection * vec4(aPosition, 0.0);
    gl_Position.z = gl_Position.w * 0.999999;
#else
    gl_Position = ViewProjection * vec4(aPosition, 1.0);
#endif
    vColor = aColor * Tint;
    vUv = aUv * UvTransform.xy + UvTransform.zw;
    vFog = FogRamp(gl_Position.w);
}
)";

// When smoothing, `Tint.xy` is the size of a texel and `Tint.zw` the last uv that may be read. A
// level edge gives `along` a y of 0 and the full reach of 1.25 texels, a diagonal one the least,
// 0.5; below a contrast of 0.02 the reach is 0 and the pixel stays as it was. The round falloff is
// (1 - r * r) squared, so 0.5625 at half the radius. Fog is scaled by `Coverage`, so that additive
// draws fade to nothing instead of adding the fog's colour.
constexpr const char* FlatFragment = R"(
uniform sampler2D Image;
out vec4 oColor;

vec3 Near(vec2 texels) { return textureLod(Image, min(vUv + texels * Tint.xy, Tint.zw), 0.0).rgb; }

// Finds the direction of the edge through this pixel from its four corners, and blurs along that direction only.
vec3 Smoothed() {
    const vec3 brightness = vec3(0.3, 0.59, 0.11);
    float rising = dot(Near(vec2(0.5, 0.5)) - Near(vec2(-0.5, -0.5)), brightness);
    float falling = dot(Near(vec2(0.5, -0.5)) - Near(vec2(-0.5, 0.5)), brightness);
    vec2 along = vec2(rising - falling, -rising - falling);
    vec2 size = abs(along);
    // The closer an edge is to level or upright, the longer its steps and so the reach.
    float contrast = max(size.x, size.y);
    float reach = clamp(0.3 * contrast / (min(size.x, size.y) + 0.01), 0.5, 1.25) * smoothstep(0.02, 0.08, contrast);
    vec2 offset = along * (reach / (contrast + 1e-4));
    return (Near(offset) + Near(-offset) + Near(vec2(0.0))) / 3.0;
}

void main() {
    vec4 color = vColor;
#if SMOOTHS_EDGES
    color = vec4(Smoothed(), 1.0);
#elif TEXTURED
    color *= texture(Image, vUv);
#endif
#if ROUND
    vec2 offset = vUv * 2.0 - 1.0;
    float falloff = max(1.0 - dot(offset, offset), 0.0);
    color.a *= falloff * falloff;
#endif
#if FOGGED
    color.rgb = mix(color.rgb, Horizon * Coverage, FogAmount(vFog));
#endif
    oColor = vec4(color.rgb * color.a, color.a * Coverage);
}
)";

// The sun's part travels apart from the base, so that a shadow can scale it per pixel: 0.4 in
// shade and 0.9 in sun give a `vSun` of 0.5, and half a shadow 0.65. `vToEye` is not normalized,
// because the fragment stage also recovers the world position from it.
constexpr const char* SurfaceVaryings = R"(
VARYING vec4 vBase;    // the colour in shadow, or in all the light there is; alpha
VARYING vec4 vSun;     // what the sun adds to it; fog
VARYING vec3 vShadow;
VARYING vec2 vUv;
VARYING vec3 vAlbedo;
VARYING vec3 vNormal;
VARYING vec3 vToEye;
)";

// The instance rows are the top three rows of the matrix to the world, hence the vector on the
// left of the product. Dividing the normal by the squared scale before applying the matrix amounts
// to the inverse transpose for a rotation with scale, so stretched meshes keep correct normals;
// the 1e-12 guards a scale of 0. As albedo is in sRGB, it multiplies the root of the light: a
// light of 0.25 halves it. The shadow look-up starts a little off the surface, along the normal,
// so that a surface does not shade itself.
constexpr const char* SurfaceVertex = R"(
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec4 aRow0;
layout(location = 5) in vec4 aRow1;
layout(location = 6) in vec4 aRow2;
layout(location = 7) in vec4 aTint;

void main() {
    vec3 position = vec4(aPosition, 1.0) * mat3x4(aRow0, aRow1, aRow2);
    gl_Position = ViewProjection * vec4(position, 1.0);
    vUv = aUv * UvTransform.xy + UvTransform.zw;
    vec4 albedo = aColor * aTint;
    vBase = vec4(albedo.rgb + Emission, albedo.a);
    vSun = vec4(0.0, 0.0, 0.0, FogRamp(gl_Position.w));

#if DEPTH_ONLY
    // A caster between the sun and the map's near plane is pressed onto it rather than lost.
    gl_Position.z = max(gl_Position.z, -1.0);
#elif !UNLIT
    vec3 scaleSquared = aRow0.xyz * aRow0.xyz + aRow1.xyz * aRow1.xyz + aRow2.xyz * aRow2.xyz;
    vec3 normal = normalize(aNormal / max(scaleSquared, 1e-12) * mat3(aRow0.xyz, aRow1.xyz, aRow2.xyz));
    float facing = dot(normal, ToSun);

    // The side turned from the sun keeps a little of its direction, or facets in the shade would merge.
    vec3 ambient = mix(GroundLight, SkyLight, normal.y * 0.5 + 0.5) * (1.0 + 0.2 * min(facing, 0.0));
    vec3 shaded = albedo.rgb * sqrt(ambient);
    vec3 lit = albedo.rgb * sqrt(ambient + SunLight * max(facing, 0.0));
#if SHADOWED
    vBase.rgb = shaded + Emission;
    vSun.rgb = lit - shaded;
    vShadow = vec4(position + normal * Shadow.y, 1.0) * ShadowRows;
#else
    vBase.rgb = lit + Emission;
#endif
    vAlbedo = albedo.rgb;
    vNormal = normal;
    vToEye = Eye - position;
#endif
#if CUT_AWAY
    vToEye = Eye - position;
#endif
}
)";

// The cut-out test also runs for depth alone, so shadows get the holes of the texture. Shadows
// fade towards the rim of the map: `inside` is 1 up to about 0.41 from its centre and 0 at 0.5, so
// nothing ends in a hard line. Alpha is multiplied in before the gloss is added, which keeps
// reflections at full strength on thin glass. `AddGloss` takes from alpha what it gives back when
// alpha is 1, so opaque surfaces stay opaque. `Coverage` comes last, so that the fog too vanishes
// from additive surfaces.
constexpr const char* SurfaceFragment = R"(
uniform sampler2D Image;
uniform highp sampler2DShadow ShadowMap;
out vec4 oColor;

float Sunlight() {
#if WIDE_SHADOW
    vec3 offset = vec3(0.8, 0.35, 0.0) * Shadow.x;
    vec3 across = vec3(-offset.y, offset.x, 0.0);
    float light = 0.25 * (texture(ShadowMap, vShadow + offset) + texture(ShadowMap, vShadow - offset) +
                          texture(ShadowMap, vShadow + across) + texture(ShadowMap, vShadow - across));
#else
    float light = texture(ShadowMap, vShadow);
#endif
    vec2 fromCentre = vShadow.xy - 0.5;
    float inside = clamp(3.0 - 12.0 * dot(fromCentre, fromCentre), 0.0, 1.0);
    return 1.0 + (light - 1.0) * inside * Shadow.z;
}

vec3 LocalLight(vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < LightCount; ++i) {
        vec3 toLight = LightPosition(i).xyz - Eye + vToEye;
        float distanceSquared = dot(toLight, toLight) + 1e-4;
        vec3 direction = toLight * inversesqrt(distanceSquared);
        float reach = max(1.0 - distanceSquared * LightPosition(i).w, 0.0);
        float cone = clamp(dot(direction, LightAxis(i)) + LightColor(i).w, 0.0, 1.0);
        // Wrapped, so that headlamps still light a road they only graze.
        float facing = clamp(dot(normal, direction) * 0.6 + 0.4, 0.0, 1.0);
        sum += LightColor(i).rgb * (reach * reach * cone * cone * facing);
    }
    return sum;
}

vec3 Surroundings(vec3 direction) {
    float low = 1.0 - max(direction.y, 0.0);
    vec3 sky = mix(Zenith, Horizon, low * low);
    // A bank of bright cloud gives a panel something to show when it faces away from the sun.
    sky += sqrt(SunLight + SkyLight) * (0.45 * clamp(2.2 - abs(direction.y - 0.42) * 16.0, 0.0, 1.0));
    return mix(sqrt(GroundLight) * 0.35, sky, clamp(direction.y * 14.0 + 0.5, 0.0, 1.0));
}

vec4 AddGloss(vec4 color, vec3 albedo, vec3 normal, float sunlight) {
    vec3 toEye = normalize(vToEye);
    vec3 mirrored = reflect(-toEye, normal);
    float grazing = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
    float fresnel = Gloss * (0.11 + 0.55 * grazing * grazing * grazing * grazing);
    float highlight = max(1.0 - (1.0 - dot(mirrored, ToSun)) * Tightness, 0.0);
    highlight *= highlight;
    highlight *= highlight * Gloss * sunlight;

    vec3 surroundings = Surroundings(mirrored);
    vec3 metal = albedo * (0.3 + 0.8 * mix(surroundings, surroundings.ggg, 0.5)) + Emission * color.a;
    color.rgb = mix(color.rgb, metal, Metallic * 0.8);
    // Dark surroundings hide less of the paint than bright ones, which keeps its colour strong.
    color *= 1.0 - fresnel * (0.35 + 0.5 * surroundings.g);
    return color + vec4(surroundings, 0.35 + 0.5 * surroundings.g) * fresnel + vec4(SunLight * highlight, 0.0);
}

#if CUT_AWAY
// Whether the line from the eye through `position` meets the target's box and leaves it beyond `position`.
bool IsOnTheWay(vec3 position) {
    vec3 line = position - Eye;
    line = mix(line, vec3(1e-6), lessThan(abs(line), vec3(1e-6)));
    vec3 one = (CutLow.xyz - Eye) / line;
    vec3 other = (CutHigh.xyz - Eye) / line;
    vec3 nearer = min(one, other);
    vec3 farther = max(one, other);
    float entry = max(max(nearer.x, nearer.y), nearer.z);
    float exit = min(min(farther.x, farther.y), farther.z);
    return entry <= exit && exit > 1.0;
}

// Left out so that the camera's target shows, in the part of the picture that the interface leaves in view: what
// hides its upper half, in front of its box or inside it, and what lies nearer than its middle and is not the ground
// that may show there. The face's
// own normal, not the smoothed one, tells ground from a bank, as lines of sight tell it.
bool IsCutAway() {
    vec3 position = Eye - vToEye;
    vec3 normal = normalize(cross(dFdx(position), dFdy(position)));
    if (dot(normal, vToEye) < 0.0) normal = -normal;
    vec4 clip = ViewProjection * vec4(position, 1.0);
    vec2 seen = clip.xy / clip.w * 0.5 + 0.5;
    if (any(lessThan(seen, CutArea.xy)) || any(greaterThan(seen, CutArea.zw))) return false;
    if (position.y > (CutLow.y + CutHigh.y) * 0.5 && IsOnTheWay(position)) return true;
    bool shows = position.y < CutLow.w || (normal.y > CutHigh.w && position.y < CutHigh.y);
    return !shows && dot(position - Eye, CutPlane.xyz) < CutPlane.w;
}
#endif

void main() {
#if CUT_AWAY
    // Decided before the texture is read, and the pixel dropped after, as the texture's level of detail needs.
    bool cutAway = IsCutAway();
#endif
    vec4 color = vBase;
    vec4 texel = vec4(1.0);
    float sunlight = 1.0;
#if TEXTURED
    texel = texture(Image, vUv);
#endif
#if CUT_AWAY
    if (cutAway) discard;
#endif
#if CUTOUT
    if (color.a * texel.a < 0.5) discard;
#endif

#if !DEPTH_ONLY
#if SHADOWED
    sunlight = Sunlight();
    color.rgb += vSun.rgb * sunlight;
#endif
    vec3 normal = normalize(vNormal);
#if LOCAL_LIGHTS
    color.rgb += vAlbedo * LocalLight(normal);
#endif
    color *= texel;
#if BLENDED
    color.rgb *= color.a;
#else
    color.a = 1.0;
#endif
#if GLOSSY
    color = AddGloss(color, vAlbedo * texel.rgb * color.a, normal, sunlight);
#endif
#if BLENDED
    color.a *= Coverage;
#endif
    oColor = vec4(mix(color.rgb, Horizon * color.a, FogAmount(vSun.w)), color.a);
#endif
}
)";

}  // namespace

GpuProgram CreateShader(GraphicsDevice& device, uint32_t features) {
    std::string shared;
    // Each name is defined as 0 or 1 rather than left out, so that every condition in the shaders
    // has a value. `Flat | AtInfinity` is 17, which sets FLAT and AT_INFINITY to 1 and the rest to
    // 0.
    for (int bit = 0; bit < ShaderFeature::Count; ++bit)
        shared += fmt::format("#define {} {}\n", FeatureNames[bit], features >> bit & 1);

    // This bit chooses both stages together, as their varyings must match. The flat stages test
    // none of the lighting bits, and the mesh stages ignore `Fogged`, `Round`, `AtInfinity` and
    // `SmoothsEdges`.
    const bool flat = features & ShaderFeature::Flat;
    shared += Constants;
    shared += flat ? FlatVaryings : SurfaceVaryings;
    // The define of VARYING has to come before the shared text that uses it. The attributes go to
    // the vertex stage alone.
    return device.CreateProgram("#define VARYING out\n" + shared + VertexInputs + (flat ? FlatVertex : SurfaceVertex),
                                "#define VARYING in\n" + shared + (flat ? FlatFragment : SurfaceFragment));
}

}  // namespace engine
