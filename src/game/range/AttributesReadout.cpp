/*
 * Turns an object's health and shield into one line of rich text, built anew from the current
 * values whenever one of its attributes reports a change.
 */
#include "game/range/AttributesReadout.h"

#include <cmath>

namespace Range {

using namespace engine;

using helpful::AttributeNames;

void AttributesReadout::Describe(Type<AttributesReadout>& type) {
    type.Field("Source", &AttributesReadout::Source).Needed();
    type.Field("Caption", &AttributesReadout::Caption);
    type.Field("Show", &AttributesReadout::Show);
}
ENGINE_REGISTER(AttributesReadout);

void AttributesReadout::Created() {
    for (const AttributeNames name : EnumValues<AttributeNames>()) {
        // An attribute that gives no change event is passed over.
        if (auto* changed = Source->GetOnAttributeChange(name)) changed->Add({this, &AttributesReadout::Refresh});
    }
}

void AttributesReadout::Refresh(float) {
    // Rounded up, so a shield of 0.2 still shows as 1; at 0 it is left out.
    const float shield = std::ceil(Source->GetAttributeValue(AttributeNames::Shield));
    std::string text =
        fmt::format("<sprite=favorite> {}", std::ceil(Source->GetAttributeValue(AttributeNames::Health)));
    if (shield > 0) text += fmt::format("  <color=#4fc3ff><sprite=shield> {}</color>", shield);
    Show.Invoke(Caption + text);
}

}  // namespace Range
