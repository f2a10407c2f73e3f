/*
 * Turns control names from content into controls, and reads bindings from the devices of a player.
 * The codecs look names up in the tables here or among the key names, and report an unknown name
 * as a failure on its node. At run time Binding::Read takes the strongest control of the positive
 * and of the negative side and subtracts one from the other. Keys, analog controls and travel stay
 * apart throughout, since each has a range of its own.
 */
#include "engine/input/Binding.h"

#include <fmt/core.h>

#include "engine/input/CustomController.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

// Mouse travel of 12 pixels reads as 1.2. Wheel notches are not scaled.
constexpr float UnitsPerMousePixel = 0.1f;

// In the order of their enumerations.
constexpr std::string_view MouseButtonNames[MouseButtonCount] = {"Mouse Left", "Mouse Right", "Mouse Middle"};
// A position in a table becomes the control's code and is later cast to the enumeration, so a
// changed order would silently bind other controls. A name too many does not compile, but one too
// few leaves an empty name at the end.
constexpr std::string_view PadAxisNames[PadAxisCount] = {"Pad LeftX",  "Pad LeftY",       "Pad RightX",
                                                         "Pad RightY", "Pad LeftTrigger", "Pad RightTrigger"};
constexpr std::string_view PadButtonNames[PadButtonCount] = {"Pad A",
                                                             "Pad B",
                                                             "Pad X",
                                                             "Pad Y",
                                                             "Pad Back",
                                                             "Pad Guide",
                                                             "Pad Start",
                                                             "Pad LeftStick",
                                                             "Pad RightStick",
                                                             "Pad LeftShoulder",
                                                             "Pad RightShoulder",
                                                             "Pad Up",
                                                             "Pad Down",
                                                             "Pad Left",
                                                             "Pad Right"};

std::optional<Control> FindIn(std::span<const std::string_view> names, std::string_view name, Control::Kind kind) {
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (names[index] == name) return Control{kind, static_cast<int>(index), {}};
    }
    return std::nullopt;
}

// The fixed names are matched exactly, letter case included; only key names, tried last, may come
// in any case. The "Custom " prefix is taken first, and what follows it is kept as the element's
// name without a check.
std::optional<Control> ParseControl(std::string_view name) {
    using Kind = Control::Kind;
    constexpr std::string_view CustomPrefix = "Custom ";
    if (name.starts_with(CustomPrefix)) return Control{Kind::Custom, 0, std::string(name.substr(CustomPrefix.size()))};
    if (name == "Mouse X") return Control{Kind::MouseX, 0, {}};
    if (name == "Mouse Y") return Control{Kind::MouseY, 0, {}};
    if (name == "Mouse Wheel") return Control{Kind::MouseWheel, 0, {}};
    if (auto button = FindIn(MouseButtonNames, name, Kind::MouseButton)) return button;
    if (auto button = FindIn(PadButtonNames, name, Kind::PadButton)) return button;
    if (auto axis = FindIn(PadAxisNames, name, Kind::PadAxis)) return axis;
    if (const auto key = KeyFromName(name)) return Control{Kind::Key, static_cast<int>(*key), {}};
    return std::nullopt;
}

// Compares by size without the sign, so -0.6 beats 0.4 and is kept as -0.6. On a tie the earlier
// value stays.
void KeepStronger(float& kept, float value) {
    if (std::abs(value) > std::abs(kept)) kept = value;
}

// A held button counts as 1 and a free one as 0. Pad and custom controls fall through to the
// default and leave the reading as it was.
void ReadKeyboardAndMouse(const Control& control, const Input& input, Binding::Reading& reading) {
    switch (control.Of) {
        case Control::Kind::Key: return KeepStronger(reading.Keys, input.Button(static_cast<Key>(control.Code)).Held());
        case Control::Kind::MouseButton:
            return KeepStronger(reading.Keys, input.Button(static_cast<MouseButton>(control.Code)).Held());
        case Control::Kind::MouseX: return KeepStronger(reading.Travel, input.MouseTravel().x * UnitsPerMousePixel);
        case Control::Kind::MouseY: return KeepStronger(reading.Travel, input.MouseTravel().y * UnitsPerMousePixel);
        case Control::Kind::MouseWheel: return KeepStronger(reading.Travel, input.MouseScroll().y);
        default: return;
    }
}

// Gives 0 for a control that is not on a pad, which can never replace a kept value.
float ReadPad(const Control& control, const Pad& pad) {
    if (control.Of == Control::Kind::PadButton) return pad.Button(static_cast<PadButton>(control.Code)).Held();
    return control.Of == Control::Kind::PadAxis ? pad.Axis(static_cast<PadAxis>(control.Code)) : 0;
}

Binding::Reading ReadStrongest(const std::vector<Control>& controls, const DeviceSet& devices) {
    const Input& input = Service<Input>();
    Binding::Reading reading;
    for (const Control& control : controls) {
        if (devices.KeyboardAndMouse) ReadKeyboardAndMouse(control, input, reading);
        for (const int padId : devices.PadIds) {
            // An id without a pad behind it adds nothing to the reading.
            if (const Pad* pad = input.FindPad(padId)) KeepStronger(reading.Analog, ReadPad(control, *pad));
        }
        if (control.Of != Control::Kind::Custom) continue;
        for (const CustomController* custom : devices.CustomControllers) {
            KeepStronger(reading.Analog, custom->Value(control.Element));
        }
    }
    return reading;
}

}  // namespace

void Codec<Control>::Read(Control& value, const Node& node, Reader&) {
    std::optional<Control> control = ParseControl(node.AsText());
    if (!control) node.Fail(fmt::format("there is no key or control named '{}'", node.AsText()));
    // This relies on Fail not returning, as an empty optional must not be dereferenced. The same
    // holds for the two codecs below.
    value = std::move(*control);
}

void Codec<Key>::Read(Key& value, const Node& node, Reader&) {
    // A null node is the way to say "no key"; KeyFromName never gives None, since it turns the
    // unknown code into an empty result.
    const std::optional<Key> key = node.IsNull() ? Key::None : KeyFromName(node.AsText());
    if (!key) node.Fail(fmt::format("there is no key named '{}'", node.AsText()));
    value = *key;
}

void Codec<PadButton>::Read(PadButton& value, const Node& node, Reader&) {
    const std::optional<Control> button = FindIn(PadButtonNames, node.AsText(), Control::Kind::PadButton);
    if (!button) node.Fail(fmt::format("there is no pad button named '{}'", node.AsText()));
    value = static_cast<PadButton>(button->Code);
}

Binding::Reading Binding::Read(const DeviceSet& devices) const {
    const Reading up = ReadStrongest(Positive, devices);
    const Reading down = ReadStrongest(Negative, devices);
    // Opposite keys held together cancel to 0. An axis listed as positive works both ways, as its
    // sign is kept: a stick at -0.6 reads -0.6. With a second axis at 0.7 on the negative side the
    // difference is -1.3, which is clamped to -1. Travel is left unclamped, so that fast mouse
    // movement is not cut off.
    return {up.Keys - down.Keys, Clamp(up.Analog - down.Analog, -1, 1), up.Travel - down.Travel};
}

void Binding::Describe(Type<Binding>& type) {
    type.Field("Positive", &Binding::Positive);
    type.Field("Negative", &Binding::Negative);
}

}  // namespace engine
