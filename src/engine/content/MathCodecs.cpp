/*
 * Turns content nodes into vectors, rotations, rectangles, colours, gradients and curves.
 * Fixed-size values go through `Numbers`, which insists on an exact count, while vectors also take
 * one number for all components. Gradients and curves start empty and append their keys in order
 * of time. Faults are thrown, so a gradient or curve that fails midway is left with the keys read
 * so far.
 */
#include "engine/content/MathCodecs.h"

#include <fmt/core.h>

#include "engine/content/Range.h"

namespace engine {
namespace {

template <std::size_t Count>
std::array<float, Count> Numbers(const Node& node) {
    if (!node.IsList() || node.AsList().size() != Count) node.Fail(fmt::format("expected a list of {} numbers", Count));
    std::array<float, Count> numbers{};
    // `AsNumber` refuses finite values beyond a float's range, so the cast cannot overflow; `.inf`
    // passes as infinity.
    for (std::size_t index = 0; index < Count; ++index)
        numbers[index] = static_cast<float>(node.AsList()[index].AsNumber());
    return numbers;
}

template <std::size_t Count>
std::array<float, Count> NumbersOrOne(const Node& node) {
    // For two components, `2` gives `{2, 2}`, whereas the list `[2]` is refused for its length.
    if (!node.IsScalar()) return Numbers<Count>(node);
    std::array<float, Count> numbers{};
    numbers.fill(static_cast<float>(node.AsNumber()));
    return numbers;
}

/// Gives whether the keys came with slopes of their own.
bool ReadCurveKeys(Curve& curve, const Node& node) {
    const std::vector<Node>& keys = node.AsList();
    // The first key settles the form for all: after `[0, 1, 0, 0]`, a key `[1, 2]` fails for its
    // count.
    const bool sloped = !keys.empty() && keys.front().AsList().size() == 4;
    for (const Node& key : keys) {
        const CurveKey read =
            sloped ? std::make_from_tuple<CurveKey>(Numbers<4>(key)) : std::make_from_tuple<CurveKey>(Numbers<2>(key));
        if (!curve.Keys.empty() && read.Time <= curve.Keys.back().Time) key.Fail("a curve's times must rise");
        curve.Keys.push_back(read);
    }
    return sloped;
}

}  // namespace

void Codec<Vector2>::Read(Vector2& value, const Node& node, Reader&) {
    value = std::make_from_tuple<Vector2>(NumbersOrOne<2>(node));
}

void Codec<Vector3>::Read(Vector3& value, const Node& node, Reader&) {
    value = std::make_from_tuple<Vector3>(NumbersOrOne<3>(node));
}

void Codec<Vector4>::Read(Vector4& value, const Node& node, Reader&) {
    value = std::make_from_tuple<Vector4>(NumbersOrOne<4>(node));
}

void Codec<Quaternion>::Read(Quaternion& value, const Node& node, Reader&) {
    const Vector3 angles = std::make_from_tuple<Vector3>(Numbers<3>(node));
    // Far past a hundred turns a float keeps no part of a turn, and the rotation would be noise.
    if (const std::optional<double> outside = FindOutside(angles, ranges::Angles)) {
        node.Fail(fmt::format("{}: {}", node.Key().empty() ? "an angle" : node.Key(),
                              DescribeOutside(*outside, ranges::Angles)));
    }
    value = Quaternion::FromEuler(angles);
}

void Codec<Rect>::Read(Rect& value, const Node& node, Reader&) {
    value = std::make_from_tuple<Rect>(Numbers<4>(node));
}

void Codec<Color>::Read(Color& value, const Node& node, Reader&) {
    if (node.IsList()) {
        // A list of any length but three goes to `Numbers<4>`, so two numbers bring the message
        // that four were expected.
        value = node.AsList().size() == 3 ? std::make_from_tuple<Color>(Numbers<3>(node))
                                          : std::make_from_tuple<Color>(Numbers<4>(node));
        return;
    }
    // Unquoted, `#ff8800` would be a YAML comment and leave the value empty, which is why the
    // message mentions quotes.
    const std::optional<Color> color = Color::FromHex(node.AsText());
    if (!color) node.Fail(R"(expected a colour such as "#ff8800", in quotes)");
    value = *color;
}

void Codec<Gradient>::Read(Gradient& value, const Node& node, Reader& reader) {
    value = {};
    for (const Node& key : node.AsList()) {
        if (key.AsList().size() != 2) key.Fail("expected [time, colour]");
        GradientKey read{static_cast<float>(key.AsList()[0].AsNumber())};
        Codec<Color>::Read(read.Value, key.AsList()[1], reader);
        // Equal times pass here, though a curve refuses them: after 0.5, another 0.5 is kept and
        // 0.4 fails.
        if (!value.Keys.empty() && read.Time < value.Keys.back().Time) key.Fail("a gradient's times must rise");
        value.Keys.push_back(read);
    }
}

void Codec<Curve>::Read(Curve& value, const Node& node, Reader&) {
    value = {};
    if (node.IsScalar()) {
        value = Curve::Constant(0, 1, static_cast<float>(node.AsNumber()));
    } else if (node.IsMap()) {
        node.ExpectKeys({"linear"});
        if (const Node* keys = node.Find("linear")) ReadCurveKeys(value, *keys);
        // The curve may have no keys at this point, as an empty `linear` reads as an empty list.
        value.MakeLinear();
    } else if (!ReadCurveKeys(value, node)) {
        // Runs only for keys without slopes, so that slopes written in the content stay as given.
        value.MakeSmooth();
    }
}

}  // namespace engine
