/*
 * Holds the quality levels that content may define and the one that is in use. Current() finds the
 * settings at first need and keeps them in a service, so every later call returns the same object.
 * A level is stored as it was given and bounded only when it is read, while Validate() judges the
 * stored number itself.
 */
#include "engine/render/RenderSettings.h"

#include "engine/Core.h"
#include "engine/content/Content.h"
#include "engine/render/pipeline/Shaders.h"

namespace engine {
namespace {

constexpr const char* SettingsPath = "render_settings";
/// Pixels on a side. A driver that cannot make a map so large draws nothing at all.
constexpr ValueRange ShadowMapSizes{0, 8192};

struct SettingsInUse {
    Ref<RenderSettings> Settings;
};

}  // namespace

int QualityLevel::ShadowMapSizeFor(float screenLines) const {
    constexpr float BaseLines = 1080;
    constexpr int Step = 256;  // pixels
    // Grows in proportion to the screen and rounds to whole steps: 1024 on 1440 lines is 1365, or
    // 5.33 steps, so 5 steps and 1280 pixels.
    const int grown = RoundToInt(float(ShadowMapSize) * screenLines / BaseLines / Step) * Step;
    // The inner max keeps the bounds in order, as std::clamp requires. With LargestShadowMap at 0,
    // both bounds are ShadowMapSize and the map never grows.
    return std::clamp(grown, ShadowMapSize, std::max(ShadowMapSize, LargestShadowMap));
}

void QualityLevel::Describe(Type<QualityLevel>& type) {
    type.Field("Name", &QualityLevel::Name);
    type.Field("ShadowMapSize", &QualityLevel::ShadowMapSize, ShadowMapSizes);
    type.Field("LargestShadowMap", &QualityLevel::LargestShadowMap, ShadowMapSizes);
    type.Field("ShadowRadius", &QualityLevel::ShadowRadius, ranges::Sizes);
    type.Field("MaxLights", &QualityLevel::MaxLights, {0, DrawConstants::MaxLights});
    type.Field("SmallestDetail", &QualityLevel::SmallestDetail, ranges::Factors);
    type.Field("Coarseness", &QualityLevel::Coarseness, ranges::Factors);
    type.Field("SmoothEdges", &QualityLevel::SmoothEdges);
    type.Field("ViewDistance", &QualityLevel::ViewDistance, ranges::ViewDistances);
}

void RenderSettings::Describe(Type<RenderSettings>& type) {
    type.Field("Levels", &RenderSettings::Levels);
    type.Field("Level", &RenderSettings::_level);
    type.Field("RenderScale", &RenderSettings::RenderScale, RenderScales);
}
ENGINE_REGISTER(RenderSettings);

RenderSettings& RenderSettings::Current() {
    Ref<RenderSettings>& settings = Service<SettingsInUse>().Settings;
    if (!settings && Content::Exists(SettingsPath)) settings = Content::Load<RenderSettings>(SettingsPath);
    // Reached both when there is no such asset and when loading gave none, so the dereference
    // below has an object.
    if (!settings) settings = Content::Create<RenderSettings>(Owner::Application());
    return *settings;
}

int RenderSettings::Level() const {
    // SetLevel() takes any number: with three levels, 7 reads as 2 and -1 as 0.
    return Clamp(_level, 0, static_cast<int>(Levels.size()) - 1);
}

std::string RenderSettings::Validate() const {
    if (Levels.empty()) return "there must be at least one quality level";
    // Tests the raw number, since Level() would hide a wrong one by bounding it.
    if (_level < 0 || _level >= static_cast<int>(Levels.size()))
        return fmt::format("Level: {} names no quality level; there are {}, from 0", _level, Levels.size());
    return "";
}

}  // namespace engine
