/*
 * Compiles an expression into nested closures, so that the text is parsed once and only the
 * closures run for each evaluation. Each parser method handles one level of precedence, calls the
 * next tighter one for its operands and joins the results with Combine. Names become inputs,
 * constants or the expanded formula of a recipe variable, and a call reaches either the table of
 * functions or a curve held in a variable.
 */
#include "bake/recipe/Formula.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "bake/recipe/Curve.h"
#include "bake/recipe/Noise.h"

namespace bake {
namespace {

using Inputs = Formula::Inputs;
using Term = std::function<float(const Inputs&)>;

// Arguments travel in the same four-slot array as the inputs, so Arity must not exceed 4.
struct Function {
    std::string_view Name;
    size_t Arity;
    float (*Call)(const Inputs& a);
};

// Angles are in degrees. `rand` rounds its argument to steps of 1/1024, so 0.5 and 0.5001 both ask
// for Chance(512). `smooth` takes its two edges first and the value last.
constexpr Function Functions[] = {
    {"abs", 1, [](const Inputs& a) { return std::abs(a[0]); }},
    {"sqrt", 1, [](const Inputs& a) { return std::sqrt(a[0]); }},
    {"exp", 1, [](const Inputs& a) { return std::exp(a[0]); }},
    {"floor", 1, [](const Inputs& a) { return std::floor(a[0]); }},
    {"fract", 1, [](const Inputs& a) { return glm::fract(a[0]); }},
    {"sin", 1, [](const Inputs& a) { return std::sin(glm::radians(a[0])); }},
    {"cos", 1, [](const Inputs& a) { return std::cos(glm::radians(a[0])); }},
    {"tan", 1, [](const Inputs& a) { return std::tan(glm::radians(a[0])); }},
    {"sat", 1, [](const Inputs& a) { return glm::clamp(a[0], 0.0f, 1.0f); }},
    {"rand", 1, [](const Inputs& a) { return Chance(int(std::lround(a[0] * 1024))); }},
    {"min", 2, [](const Inputs& a) { return std::min(a[0], a[1]); }},
    {"max", 2, [](const Inputs& a) { return std::max(a[0], a[1]); }},
    {"hypot", 2, [](const Inputs& a) { return std::hypot(a[0], a[1]); }},
    {"noise", 2,
     [](const Inputs& a) {
         return CloudNoise({a[0], a[1]});
     }},
    {"cells", 2,
     [](const Inputs& a) {
         return CellBorderDistance({a[0], a[1]});
     }},
    {"mix", 3, [](const Inputs& a) { return glm::mix(a[0], a[1], a[2]); }},
    {"smooth", 3, [](const Inputs& a) { return glm::smoothstep(a[0], a[1], a[2]); }},
};

Term Constant(float number) {
    return [number](const Inputs&) { return number; };
}

template <class Operation>
Term Combine(Term left, Term right, Operation operation) {
    return [left = std::move(left), right = std::move(right), operation](const Inputs& inputs) {
        // The cast turns the outcome of a comparison into 1 or 0, so it can be used in further
        // arithmetic.
        return float(operation(left(inputs), right(inputs)));
    };
}

/// Recursive descent, from the loosest binding to the tightest.
class Parser {
public:
    Parser(const Value& source, const Value::Keys& inputNames)
        : _source(source), _inputNames(inputNames), _rest(source.Text()) {}

    // Leftover text is a fault. Trailing spaces are not, because the last Take that failed has
    // already skipped them.
    Term Whole() {
        Term term = Comparison();
        if (!_rest.empty()) Fail(fmt::format("unexpected '{}'", _rest));
        return term;
    }

private:
    [[noreturn]] void Fail(std::string_view what) const {
        _source.Fail(fmt::format("{} in '{}'", what, _source.Text()));
    }

    // Skips spaces even when the symbol does not follow. Operand relies on this when it looks
    // straight at the next character.
    bool Take(char symbol) {
        while (!_rest.empty() && std::isspace(uint8_t(_rest.front()))) _rest.remove_prefix(1);
        if (!_rest.starts_with(symbol)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    void Need(char symbol) {
        if (!Take(symbol)) Fail(fmt::format("missing '{}'", symbol));
    }

    // Takes one comparison at most: `a < b < c` fails at the second sign, while `(a < b) < c` is
    // accepted.
    Term Comparison() {
        Term term = Sum();
        if (Take('<')) return Combine(std::move(term), Sum(), std::less());
        if (Take('>')) return Combine(std::move(term), Sum(), std::greater());
        return term;
    }

    // The loop folds to the left, so `10 - 3 - 2` is 5. Recursing for the right side instead would
    // give 9.
    Term Sum() {
        for (Term term = Product();;) {
            if (Take('+')) {
                term = Combine(std::move(term), Product(), std::plus());
            } else if (Take('-')) {
                term = Combine(std::move(term), Product(), std::minus());
            } else {
                return term;
            }
        }
    }

    Term Product() {
        for (Term term = Power();;) {
            if (Take('*')) {
                term = Combine(std::move(term), Power(), std::multiplies());
            } else if (Take('/')) {
                term = Combine(std::move(term), Power(), std::divides());
            } else if (Take('%')) {
                // This remainder takes the sign of the divisor, unlike std::fmod: `-1 % 4` is 3,
                // which lets patterns repeat evenly across zero.
                term = Combine(std::move(term), Power(), [](float a, float b) { return glm::mod(a, b); });
            } else {
                return term;
            }
        }
    }

    // The minus binds looser than the power, so `-2^2` is -4. The exponent is read by Power again,
    // which makes `2^3^2` equal 2^9 = 512 and allows `2^-1`.
    Term Power() {
        if (Take('-')) return Combine(Constant(0), Power(), std::minus());
        Term term = Operand();
        return Take('^') ? Combine(std::move(term), Power(), [](float a, float b) { return std::pow(a, b); }) : term;
    }

    Term Operand() {
        if (Take('(')) {
            Term term = Comparison();
            Need(')');
            return term;
        }
        if (!_rest.empty() && std::isalpha(uint8_t(_rest.front()))) {
            const auto end = std::ranges::find_if(_rest, [](char c) { return !std::isalnum(uint8_t(c)) && c != '_'; });
            const std::string_view name(_rest.begin(), end);
            _rest.remove_prefix(name.size());
            return Take('(') ? Call(name) : Named(name);
        }
        float number = 0;
        // from_chars skips no spaces and accepts no plus sign. A number too large for a float,
        // such as 1e99, ends in the same fault as text that is no number, and so does an
        // expression that stops early.
        const auto [end, fault] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
        if (fault != std::errc()) Fail("expected a number");
        _rest.remove_prefix(size_t(end - _rest.data()));
        return Constant(number);
    }

    Value Variable(std::string_view name) const {
        const std::optional<Value> variable = _source.Variable(name);
        if (!variable) Fail(fmt::format("unknown name '{}'", name));
        return *variable;
    }

    Term Named(std::string_view name) {
        if (name == "true" || name == "false") return Constant(name == "true" ? 1.0f : 0.0f);
        // Inputs come before variables, so an input hides a variable of the same name. The
        // position in the list is the slot that gets read, hence no more than four names.
        if (const auto input = std::ranges::find(_inputNames, name); input != _inputNames.end())
            return [index = size_t(input - _inputNames.begin())](const Inputs& inputs) { return inputs[index]; };
        const Value variable = Variable(name);
        // A variable's text is parsed as a whole formula with the same inputs, so it acts as if in
        // parentheses: with `a` as `1 + 2`, `a * 2` is 6.
        if (!Take('.')) return Parser(variable, _inputNames).Whole();

        // An unknown letter gives npos, which fails the size check below just as `.z` does on a
        // list of two.
        const size_t index = Take('x') ? 0 : Take('y') ? 1 : Take('z') ? 2 : std::string_view::npos;
        const std::vector<Value> components = variable.Items();
        if (index >= components.size()) Fail(fmt::format("'{}' has no such component", name));
        return Parser(components[index], _inputNames).Whole();
    }

    Term Call(std::string_view name) {
        std::vector<Term> arguments{Comparison()};
        while (Take(',')) arguments.push_back(Comparison());
        Need(')');

        // The table is searched first, so a variable named like a function cannot be called as a
        // curve. Any other name must be a variable, which is read as a curve here, once, and not
        // at each evaluation.
        const Function* function = std::ranges::find(Functions, name, &Function::Name);
        const bool isCurve = function == std::end(Functions);
        if (const size_t arity = isCurve ? 1 : function->Arity; arguments.size() != arity)
            Fail(fmt::format("'{}' takes {} argument(s)", name, arity));
        if (isCurve)
            return [curve = Curve(Variable(name)), x = arguments[0]](const Inputs& inputs) { return curve(x(inputs)); };
        return [function, arguments](const Inputs& inputs) {
            // The argument count was checked against Arity, so it fits the array; unused slots
            // stay 0.
            Inputs values{};
            for (size_t i = 0; i < arguments.size(); ++i) values[i] = arguments[i](inputs);
            return function->Call(values);
        };
    }

    // Both are borrowed, so they must outlive the parser. The terms may outlive all three, since
    // they hold copies or point into the static table.
    const Value& _source;
    const Value::Keys& _inputNames;
    std::string_view _rest;
};

}  // namespace

Formula::Formula(const Value& source, const Value::Keys& inputNames) : _evaluate(Parser(source, inputNames).Whole()) {}

// A plain number goes through the parser too and becomes a constant. Curve handles both remaining
// cases, the missing value and the list, and sees only the first input.
Formula::Formula(const Value& source, const Value::Keys& inputNames, float fallback) {
    if (source && !source.IsList()) {
        _evaluate = Parser(source, inputNames).Whole();
    } else {
        _evaluate = [curve = Curve(source, fallback)](const Inputs& inputs) { return curve(inputs[0]); };
    }
}

}  // namespace bake
