/*
 * Reads a parsed recipe through small cursors that pair a node with the variables in force there.
 * Moving to a child resolves a text such as "$size" at once, by searching a chain of immutable,
 * shared scopes from the innermost outwards. Includes, `let`, parameters and repeats do not copy
 * or rewrite nodes: they return the same map with one more scope in front. Steps() puts this
 * together for lists, and the readers at the end turn what is left into numbers, words, vectors
 * and colours. Faults are thrown as errors that carry the node's file and line.
 */
#include "bake/recipe/Value.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/color_space.hpp>

#include "bake/recipe/Formula.h"

namespace bake {
namespace {

constexpr int MaxDepth = 100;
// Holds for each loop by itself; nested loops multiply, so two of them may still give far more
// copies.
constexpr int MaxRepeats = 10000;

}  // namespace

// One link of the chain. It is const once Within() has shared it, so many values can point to the
// same one.
struct Value::Scope {
    std::shared_ptr<const Scope> Outer;
    const Node* Definitions = nullptr;                 ///< a map whose values see each other
    std::vector<std::pair<std::string, Value>> Given;  ///< values that keep the scope they came from
    std::string CounterName;
    // The count is written in no file, so the scope owns a node for it; a value that points here
    // must hold this scope.
    Node Counter;
};

void Value::Fail(std::string_view what) const {
    throw Error(fmt::format("{}:{}: {}", _node->File, _node->Line, what));
}

// The test for a missing value comes first because its node is the map that lacks the key, so the
// kind alone could seem right.
void Value::Expect(Node::Form kind, std::string_view description) const {
    if (!*this) Fail(fmt::format("'{}' is missing", _missingKey));
    if (_node->Kind != kind) Fail(fmt::format("expected {}", description));
}

// The child inherits scopes and depth. A variable that names another variable is followed to its
// end, since VariableOf() comes back here with the node it found.
Value Value::Child(const Node& node) const {
    Value child = *this;
    child._node = &node;
    if (!node.Text.starts_with('$')) return child;
    const std::optional<Value> variable = child.Variable(std::string_view(node.Text).substr(1));
    if (!variable) child.Fail(fmt::format("unknown variable '{}'", node.Text.substr(1)));
    return *variable;
}

std::optional<Value> Value::Variable(std::string_view name) const {
    if (_depth > MaxDepth) Fail(fmt::format("'{}' is defined by itself", name));
    // The value's own scope goes first, then the place of use. So `a: $i`, defined outside a
    // repeat but used inside it, still finds the counter `i`.
    for (const auto& innermost : {_scope, _usedIn})
        for (auto scope = innermost; scope; scope = scope->Outer)
            if (std::optional<Value> variable = VariableOf(scope, name)) return variable;
    return std::nullopt;
}

std::optional<Value> Value::VariableOf(const std::shared_ptr<const Scope>& scope, std::string_view name) const {
    const auto found = [&](const Node& node, const std::shared_ptr<const Scope>& writtenIn) {
        Value home = *this;
        home._scope = writtenIn;
        // The first place of use is kept through a chain of variables, so that all of them fall
        // back on the same scope.
        home._usedIn = _usedIn ? _usedIn : _scope;
        ++home._depth;
        return home.Child(node);
    };
    // Arguments are searched before definitions, which makes the values in `params` mere defaults.
    for (const auto& [givenName, given] : scope->Given)
        if (givenName == name) return found(*given._node, given._scope);
    if (scope->CounterName == name) return found(scope->Counter, scope);
    for (size_t i = 0; scope->Definitions && i < scope->Definitions->Keys.size(); ++i)
        if (scope->Definitions->Keys[i] == name) return found(scope->Definitions->Children[i], scope);
    return std::nullopt;
}

// Indexing a missing value gives it back unchanged, so `layer["fm"]["ratio"]` needs no check in
// between, and a later fault names `fm`, the first key that was absent.
Value Value::operator[](std::string_view key) const {
    if (*this) {
        Expect(Node::Form::Map, "a map");
        for (size_t i = 0; i < _node->Keys.size(); ++i)
            if (_node->Keys[i] == key) return Child(_node->Children[i]);
    }
    Value missing = *this;
    if (*this) missing._missingKey = key;
    return missing;
}

std::vector<Value> Value::Items() const {
    Expect(Node::Form::List, "a list");
    std::vector<Value> items;
    for (const Node& child : _node->Children) items.push_back(Child(child));
    return items;
}

// Unlike Items(), this takes a missing value for an empty map.
std::vector<std::pair<std::string, Value>> Value::Entries() const {
    std::vector<std::pair<std::string, Value>> entries;
    if (!*this) return entries;
    Expect(Node::Form::Map, "a map");
    for (size_t i = 0; i < _node->Keys.size(); ++i) entries.emplace_back(_node->Keys[i], Child(_node->Children[i]));
    return entries;
}

void Value::Allow(const Keys& keys, const Keys& moreKeys) const {
    Expect(Node::Form::Map, "a map");
    for (size_t i = 0; i < _node->Keys.size(); ++i) {
        const std::string& key = _node->Keys[i];
        if (key == "repeat" || key == "let" || key == "if") continue;
        if (std::ranges::count(keys, key) + std::ranges::count(moreKeys, key) > 0) continue;
        // Built from the child only so that the fault shows the line of the unknown key's value.
        Value(_node->Children[i], *_library)
            .Fail(fmt::format("unknown key '{}' (known: {} {})", key, fmt::join(keys, " "), fmt::join(moreKeys, " ")));
    }
}

Value Value::Within(Scope scope) const {
    scope.Outer = _scope;
    Value inner = *this;
    inner._scope = std::make_shared<const Scope>(std::move(scope));
    return inner;
}

Value Value::WithLet() const {
    const Value let = (*this)["let"];
    if (!let) return *this;
    let.Expect(Node::Form::Map, "a map of variables");
    Scope scope;
    // Only the node is kept, and a variable is resolved when it is used. The order of definitions
    // therefore does not matter, but `a: $a` finds itself, not an outer `a`, and fails at the
    // depth limit.
    scope.Definitions = let._node;
    return Within(std::move(scope));
}

Value Value::WithParameters(const Value& arguments) const {
    const Value parameters = (*this)["params"];
    Scope scope;
    if (parameters) {
        parameters.Expect(Node::Form::Map, "a map of parameters");
        scope.Definitions = parameters._node;
    }
    if (arguments) arguments.Expect(Node::Form::Map, "a map of arguments");
    for (size_t i = 0; arguments && i < arguments._node->Keys.size(); ++i) {
        const std::string& name = arguments._node->Keys[i];
        Value argument = arguments;
        // The argument keeps the caller's scope and stays unresolved. That is how `with: {size:
        // $size}` reads the caller's `size` instead of the parameter of that name.
        argument._node = &arguments._node->Children[i];
        if (!parameters || std::ranges::count(parameters._node->Keys, name) == 0)
            argument.Fail(fmt::format("{} has no parameter '{}'", _node->File, name));
        scope.Given.emplace_back(name, argument);
    }
    return Within(std::move(scope));
}

Value Value::Included() const {
    const Value name = (*this)["include"];
    const std::string file = "include/" + name.Text() + ".yaml";
    if (!_library->Has(file)) name.Fail(fmt::format("there is no {}", file));
    if (_depth > MaxDepth) name.Fail(fmt::format("{} includes itself", file));
    Value document = *this;
    document._node = &_library->Load(file);
    // The depth passes to everything read from the file, so a circle of includes ends in the fault
    // above.
    ++document._depth;
    // `let` is applied last, so its variables can use the parameters and hide them. The scope of
    // the including map stays visible behind both.
    return document.WithParameters((*this)["with"]).WithLet();
}

Value Value::Counting(const std::string& name, int index) const {
    Scope scope;
    scope.CounterName = name;
    scope.Counter.Text = std::to_string(index);
    scope.Counter.File = _node->File;
    scope.Counter.Line = _node->Line;
    return Within(std::move(scope));
}

// Each loop multiplies the copies made so far, and the last one runs fastest: `{x: 2, y: 3}` gives
// six copies, with y going 0, 1, 2 while x is 0. The ranges are read outside the copies, so one
// cannot use the counter of another.
std::vector<Value> Value::Repetitions() const {
    const Value repeat = (*this)["repeat"];
    std::vector<Value> copies{*this};
    if (!repeat) return copies;
    const auto loops = repeat.IsMap() ? repeat.Entries() : std::vector{std::pair{std::string("i"), repeat}};
    for (const auto& [name, range] : loops) {
        std::vector<Value> inner;
        for (const Value& copy : copies) {
            if (!range.IsList()) {
                const int count = range.Integer(0, 0, MaxRepeats);
                for (int i = 0; i < count; ++i) inner.push_back(copy.Counting(name, i));
                continue;
            }
            for (const Value& item : range.Items()) {
                Scope scope;
                scope.Given.emplace_back(name, item);
                inner.push_back(copy.Within(std::move(scope)));
            }
        }
        copies = std::move(inner);
    }
    return copies;
}

std::vector<Value> Value::Steps() const {
    std::vector<Value> steps;
    if (!*this) return steps;
    for (const Value& item : Items()) {
        if (item.IsList()) {
            std::ranges::move(item.Steps(), std::back_inserter(steps));
            continue;
        }
        // The counter is in force before `let` is read, and `let` before `if`, so each may use
        // what came earlier. `repeat` itself cannot see the item's own `let`.
        for (const Value& copy : item.Repetitions())
            if (Value step = copy.WithLet(); step["if"].Flag(true)) steps.push_back(std::move(step));
    }
    return steps;
}

const std::string& Value::Text() const {
    Expect(Node::Form::Scalar, "a single value");
    return _node->Text;
}

float Value::Number() const {
    // Even a plain number is read as a formula, here one without inputs.
    const float number = Formula(*this, {})({});
    if (!std::isfinite(number)) Fail(fmt::format("'{}' is not a finite number", Text()));
    return number;
}

int Value::Integer(int fallback, int least, int most) const {
    // Rounding comes before the range check, so 10000.4 passes a limit of 10000. The check must
    // precede the cast, which is undefined for a float that no int can hold.
    const float number = std::round(Number(float(fallback)));
    if (number < float(least) || number > float(most)) Fail(fmt::format("expected {} to {}", least, most));
    return int(number);
}

// Callers may turn the position into an enum, so the order of `words` matters. It must not be
// empty.
int Value::Choice(const Keys& words) const {
    const auto word = std::ranges::find(words, Text(words.front()));
    if (word == words.end()) Fail(fmt::format("'{}' is none of: {}", Text(), fmt::join(words, " ")));
    return int(word - words.begin());
}

std::vector<float> Value::Numbers(size_t count) const {
    if (!IsList()) return std::vector<float>(count, Number());
    std::vector<float> numbers;
    for (const Value& item : Items()) numbers.push_back(item.Number());
    if (numbers.size() != count) Fail(fmt::format("expected {} numbers", count));
    return numbers;
}

glm::vec2 Value::Vec2() const {
    const std::vector<float> numbers = Numbers(2);
    return {numbers[0], numbers[1]};
}

glm::vec3 Value::Vec3() const {
    const std::vector<float> numbers = Numbers(3);
    return {numbers[0], numbers[1], numbers[2]};
}

glm::vec3 Value::Colour() const {
    const std::string digits = Text().substr(Text().starts_with('#') ? 1 : 0);
    // Checked first because std::stoul would accept signs and stop quietly at the first bad
    // character.
    if (digits.size() != 6 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        Fail(fmt::format("'{}' is not a colour of six hex digits", Text()));
    const unsigned long packed = std::stoul(digits, nullptr, 16);
    // "ff8000" splits into 255, 128 and 0, which is about 1, 0.216 and 0 in linear light.
    return glm::convertSRGBToLinear(glm::vec3(packed >> 16, (packed >> 8) & 255, packed & 255) / 255.0f);
}

}  // namespace bake
