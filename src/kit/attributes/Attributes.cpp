#include "kit/attributes/Attributes.h"

#include <algorithm>

#include "foundation/routines/RoutineController.h"

namespace Tavrolin::Scripts::HelpfulScripts::World {

using namespace engine;

void Attributes::Attribute::EventsGroup::Describe(Type<EventsGroup>& type) {
    type.Field("_onAttributeChange", &EventsGroup::OnAttributeChange);
    type.Field("_onAttributeChange01", &EventsGroup::OnAttributeChange01);
    type.Field("_onAttributeChangeDifference", &EventsGroup::OnAttributeChangeDifference);
    type.Field("_onAttributeChangeCurrentMax", &EventsGroup::OnAttributeChangeCurrentMax);
}

void Attributes::Attribute::Describe(Type<Attribute>& type) {
    type.Field("_name", &Attribute::_name);
    type.Field("_value", &Attribute::_value, ranges::Points);
    type.Field("_minValue", &Attribute::_minValue, ranges::Points);
    type.Field("_maxValue", &Attribute::_maxValue, ranges::Points);
    type.Field("AutoChange", &Attribute::AutoChange);
    type.Field("ChangePerSecondValue", &Attribute::ChangePerSecondValue,
               ValueRange{-ranges::Points.High, ranges::Points.High});
    type.Field("_eventsGroup", &Attribute::_eventsGroup);
    type.Field("_attributeEvents", &Attribute::_attributeEvents);
}

void Attributes::Attribute::SetValue(float value) {
    if (value == _value) return;
    _eventsGroup.OnAttributeChangeDifference.Invoke(value - _value);
    _value = value > _maxValue ? _maxValue : std::max(value, _minValue);
    UpdateAllEvents();
}

void Attributes::Attribute::UpdateAllEvents() {
    _eventsGroup.OnAttributeChange.Invoke(_value);
    _eventsGroup.OnAttributeChange01.Invoke(Fraction());
    _eventsGroup.OnAttributeChangeCurrentMax.Invoke(_value, _maxValue);

    // A listener may append thresholds, which wait for the next update.
    const std::size_t count = _attributeEvents.size();
    for (std::size_t index = 0; index < count; ++index) _attributeEvents.at(index).CheckEvent(Fraction());
}

void Attributes::SupportAttribute::Describe(Type<SupportAttribute>& type) {
    type.Field("_mainAttributeName", &SupportAttribute::_mainAttributeName);
    type.Field("_supportAttributeName", &SupportAttribute::_supportAttributeName);
}

void Attributes::Describe(Type<Attributes>& type) {
    type.Field("_attributes", &Attributes::_attributes);
    type.Field("_supportAttributes", &Attributes::_supportAttributes);
    type.Operation("ChangeAttributeByValue", &Attributes::ChangeAttributeByValue);
    type.Operation("ChangeAttributeInPercentage", &Attributes::ChangeAttributeInPercentage);
    type.Operation("SetAttributeValue", &Attributes::SetAttributeValue);
    type.Operation("SwitchAutoChange", &Attributes::SwitchAutoChange);
    type.Operation("SetAutoChange", &Attributes::SetAutoChange);
    type.Operation("SetAutoChangeValue", &Attributes::SetAutoChangeValue);
}
ENGINE_REGISTER(Attributes);

void Attributes::Started() {
    for (Attribute& attribute : _attributes) attribute.UpdateAllEvents();
    RestartAutoChange();
}

Attributes::Attribute* Attributes::GetAttribute(Key name) {
    const auto found = std::ranges::find_if(_attributes, [&](const Attribute& own) { return own.Name() == name.Name; });
    return found == _attributes.end() ? nullptr : &*found;
}

float Attributes::GetAttributeValue(Key name) {
    const Attribute* attribute = GetAttribute(name);
    return attribute ? attribute->Value() : 0;
}

float Attributes::GetAttributeMinValue(Key name) {
    const Attribute* attribute = GetAttribute(name);
    return attribute ? attribute->MinValue() : 0;
}

float Attributes::GetAttributeMaxValue(Key name) {
    const Attribute* attribute = GetAttribute(name);
    return attribute ? attribute->MaxValue() : 0;
}

WiredEvent<float>* Attributes::GetOnAttributeChange(Key name) {
    Attribute* attribute = GetAttribute(name);
    return attribute ? &attribute->GroupOfEvents().OnAttributeChange : nullptr;
}

float Attributes::ChangeAttributeByValue(Key name, float value) {
    Attribute* attribute = GetAttribute(name);
    if (!attribute || value >= 0) return SetAttributeValue(name, GetAttributeValue(name) + value);
    Lose(*attribute, -value, {});
    return attribute->Value();
}

float Attributes::ChangeAttributeInPercentage(Key name, float percent) {
    return SetAttributeValue(name, GetAttributeValue(name) + percent / 100 * GetAttributeMaxValue(name));
}

float Attributes::SetAttributeValue(Key name, float value) {
    if (Attribute* attribute = GetAttribute(name)) attribute->SetValue(value);
    return GetAttributeValue(name);
}

void Attributes::ListenToCertainPercent(Key name, float percentToInvoke, AttributeEvent::ConditionType conditionType,
                                        bool invokeOnceOnConditionTrue, bool invokeOnlyOnce,
                                        Callback<> onPercentReach) {
    Attribute* attribute = GetAttribute(name);
    if (!attribute) return;
    AttributeEvent threshold(percentToInvoke, conditionType, invokeOnceOnConditionTrue, invokeOnlyOnce);
    threshold.OnCertainPercent.Add(std::move(onPercentReach));
    attribute->AttributeEvents().push_back(std::move(threshold));
}

void Attributes::SwitchAutoChange(Key name) {
    if (const Attribute* attribute = GetAttribute(name)) SetAutoChange(name, !attribute->AutoChange);
}

void Attributes::SetAutoChange(Key name, bool enable) {
    Attribute* attribute = GetAttribute(name);
    if (!attribute) return;
    attribute->AutoChange = enable;
    RestartAutoChange();
}

void Attributes::SetAutoChangeValue(Key name, float value) {
    if (Attribute* attribute = GetAttribute(name)) attribute->ChangePerSecondValue = value;
}

Attributes::Attribute* Attributes::SupportOf(const Attribute& main) {
    const auto pair = std::ranges::find(_supportAttributes, main.Name(), &SupportAttribute::MainAttributeName);
    return pair == _supportAttributes.end() ? nullptr : GetAttribute(pair->SupportAttributeName());
}

void Attributes::Lose(Attribute& attribute, float loss, std::vector<const Attribute*> visited) {
    visited.push_back(&attribute);
    Attribute* support = SupportOf(attribute);
    const bool isSupported = support && std::ranges::find(visited, support) == visited.end();
    const float absorbed = isSupported ? std::max(0.0f, support->Value() - support->MinValue()) : 0;

    if (absorbed > 0) Lose(*support, loss, std::move(visited));
    if (loss > absorbed) attribute.SetValue(attribute.Value() - (loss - absorbed));
}

void Attributes::RestartAutoChange() {
    // Asked by a listener during a pass, a restart would run its first pass inside this one, and so on without end.
    if (_isChangingAutomatically) {
        _isRestartRequested = true;
        return;
    }
    helpful::RoutineController::StartRoutine(this, AutoChangeRoutine(),
                                             fmt::format("{}AttributesUpdateRoutine", InstanceId()));
}

Routine Attributes::AutoChangeRoutine() {
    for (bool changed = true; changed;) {
        changed = false;
        _isChangingAutomatically = true;
        for (Attribute& attribute : _attributes) {
            if (!attribute.AutoChange) continue;
            attribute.SetValue(attribute.Value() + attribute.ChangePerSecondValue * Time::Delta());
            changed = true;
        }
        _isChangingAutomatically = false;
        // The restart that a listener asked for goes on with the next frame's pass instead.
        changed = std::exchange(_isRestartRequested, false) || changed;
        co_await NextFrame();
    }
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::World

void engine::Codec<helpful::Attributes::Key>::Read(helpful::Attributes::Key& key, const Node& node, Reader& reader) {
    Codec<helpful::AttributeNames>::Read(key.Name.emplace(), node, reader);
}
