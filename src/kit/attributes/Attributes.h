#pragma once

#include "foundation/names/Names.h"
#include "kit/attributes/AttributeEvent.h"

namespace Tavrolin::Scripts::HelpfulScripts::World {

/// The bounded numbers of an object, such as health and shield, with events for their changes.
/// An attribute that is absent reads as 0 or null, and ignores changes.
class Attributes : public engine::Component {
public:
    /// One number, kept between its bounds.
    class Attribute {
    public:
        /// What is raised when the number is set.
        struct EventsGroup {
            engine::WiredEvent<float> OnAttributeChange;
            engine::WiredEvent<float> OnAttributeChange01;          ///< as a share of the maximum
            engine::WiredEvent<float> OnAttributeChangeDifference;  ///< as requested, before clamping
            engine::WiredEvent<float, float> OnAttributeChangeCurrentMax;

            static void Describe(engine::Type<EventsGroup>& type);
        };

        bool AutoChange = false;
        float ChangePerSecondValue = 0;  ///< negative drains

        helpful::AttributeNames Name() const { return _name; }
        float Value() const { return _value; }
        /// A request beyond a bound raises the events even if the stored value stays.
        void SetValue(float value);
        float MinValue() const { return _minValue; }
        float MaxValue() const { return _maxValue; }
        EventsGroup& GroupOfEvents() { return _eventsGroup; }
        std::vector<AttributeEvent>& AttributeEvents() { return _attributeEvents; }

        void UpdateAllEvents();

        static void Describe(engine::Type<Attribute>& type);

    private:
        float Fraction() const { return _maxValue == 0 ? 0 : _value / _maxValue; }

        helpful::AttributeNames _name = helpful::AttributeNames::Health;
        float _value = 0;
        float _minValue = 0;
        float _maxValue = 0;
        EventsGroup _eventsGroup;
        std::vector<AttributeEvent> _attributeEvents;
    };

    /// Makes one attribute take the losses of another first, as a shield does.
    class SupportAttribute {
    public:
        helpful::AttributeNames MainAttributeName() const { return _mainAttributeName; }
        helpful::AttributeNames SupportAttributeName() const { return _supportAttributeName; }

        static void Describe(engine::Type<SupportAttribute>& type);

    private:
        helpful::AttributeNames _mainAttributeName = helpful::AttributeNames::Health;
        helpful::AttributeNames _supportAttributeName = helpful::AttributeNames::Health;
    };

    /// An attribute's name, given as the enumeration's value or as its text. An unknown text matches nothing.
    struct Key {
        Key() = default;
        Key(helpful::AttributeNames name) : Name(name) {}
        Key(std::string_view text) : Name(engine::ParseEnum<helpful::AttributeNames>(text)) {}
        Key(const std::string& text) : Key(std::string_view(text)) {}
        Key(const char* text) : Key(std::string_view(text)) {}

        std::optional<helpful::AttributeNames> Name;
    };

    Attribute* GetAttribute(Key name);
    bool IsAttributeExist(Key name) { return GetAttribute(name) != nullptr; }
    float GetAttributeValue(Key name);
    float GetAttributeMinValue(Key name);
    float GetAttributeMaxValue(Key name);
    engine::WiredEvent<float>* GetOnAttributeChange(Key name);

    // These three give the new value.

    /// A loss goes through the attribute's support.
    float ChangeAttributeByValue(Key name, float value);
    /// In hundredths of the maximum, and past any support.
    float ChangeAttributeInPercentage(Key name, float percent);
    float SetAttributeValue(Key name, float value);

    void ListenToCertainPercent(Key name, float percentToInvoke, AttributeEvent::ConditionType conditionType,
                                bool invokeOnceOnConditionTrue, bool invokeOnlyOnce, engine::Callback<> onPercentReach);

    void SwitchAutoChange(Key name);
    void SetAutoChange(Key name, bool enable);
    void SetAutoChangeValue(Key name, float value);

    static void Describe(engine::Type<Attributes>& type);

protected:
    void Started() override;

private:
    Attribute* SupportOf(const Attribute& main);
    /// `visited` holds the attributes that this loss has passed already.
    void Lose(Attribute& attribute, float loss, std::vector<const Attribute*> visited);
    void RestartAutoChange();
    engine::Routine AutoChangeRoutine();

    std::vector<Attribute> _attributes;
    std::vector<SupportAttribute> _supportAttributes;
    bool _isChangingAutomatically = false;
    bool _isRestartRequested = false;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::World

namespace engine {
ENGINE_PLAIN_CODEC(helpful::Attributes::Key);
}
