/*
 * Applies the saved quality level, or the current one when none is stored, then moves on one level
 * at each click, saving before it applies. Both paths end in Apply, which keeps the label in step
 * with the level.
 */
#include "vehicle/demo/QualitySwitch.h"

#include "engine/render/RenderSettings.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Rudvane {

using namespace engine;

namespace {

constexpr std::string_view SaveKey = "Quality";

}  // namespace

void QualitySwitch::Describe(Type<QualitySwitch>& type) {
    type.Field("CurrentFpsText", &QualitySwitch::CurrentFpsText).Needed();
}
ENGINE_REGISTER(QualitySwitch);

void QualitySwitch::Started() {
    Apply(Service<KeyValueStore>().GetInt(SaveKey, RenderSettings::Current().Level()));
    Find<Button>()->OnClick.Add({this, &QualitySwitch::OnClick});
}

void QualitySwitch::OnClick() {
    const RenderSettings& settings = RenderSettings::Current();
    // Wraps round: with three levels, 2 becomes (2 + 1) % 3 = 0. The list must not be empty.
    const int next = (settings.Level() + 1) % static_cast<int>(settings.Levels.size());
    Service<KeyValueStore>().SetInt(SaveKey, next);
    Apply(next);
}

void QualitySwitch::Apply(int level) {
    RenderSettings& settings = RenderSettings::Current();
    settings.SetLevel(level);
    CurrentFpsText->SetText(fmt::format("Quality: {}", settings.Quality().Name));
}

}  // namespace Rudvane
