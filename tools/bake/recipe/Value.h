#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bake/recipe/Library.h"

namespace bake {

/// A node of a recipe together with the variables visible from it. Every reader reports faults with file and line.
/// A key that is absent gives a missing value, which is false and fails when read without a fallback.
class Value {
public:
    using Keys = std::vector<std::string_view>;

    Value(const Node& node, Library& library) : _node(&node), _library(&library) {}

    explicit operator bool() const { return _missingKey.empty(); }
    bool IsList() const { return *this && _node->Kind == Node::Form::List; }
    bool IsMap() const { return *this && _node->Kind == Node::Form::Map; }

    Value operator[](std::string_view key) const;
    std::vector<Value> Items() const;
    std::vector<std::pair<std::string, Value>> Entries() const;

    /// The maps of a list with `repeat`, `let` and `if` applied and inner lists spliced in; none when missing.
    std::vector<Value> Steps() const;
    /// Fails on any other key than these and those that Steps() handles.
    void Allow(const Keys& keys, const Keys& moreKeys = {}) const;

    /// This map with its `let` variables in force.
    Value WithLet() const;
    /// This map with its `params` in force, each taken from `arguments` where that gives it.
    Value WithParameters(const Value& arguments) const;
    /// The file that this map's `include` names, given its `with`.
    Value Included() const;
    std::optional<Value> Variable(std::string_view name) const;

    const std::string& Text() const;
    std::string Text(std::string_view fallback) const { return *this ? Text() : std::string(fallback); }
    float Number() const;
    float Number(float fallback) const { return *this ? Number() : fallback; }
    int Integer(int fallback, int least, int most) const;
    bool Flag(bool fallback = false) const { return *this ? Number() != 0 : fallback; }
    /// The position of the text among `words`; the first is the default.
    int Choice(const Keys& words) const;
    /// For vectors, one number stands for all components.
    glm::vec2 Vec2() const;
    glm::vec2 Vec2(glm::vec2 fallback) const { return *this ? Vec2() : fallback; }
    glm::vec3 Vec3() const;
    glm::vec3 Vec3(glm::vec3 fallback) const { return *this ? Vec3() : fallback; }
    /// Six hex digits in sRGB, returned in linear light.
    glm::vec3 Colour() const;
    glm::vec3 Colour(glm::vec3 fallback) const { return *this ? Colour() : fallback; }

    [[noreturn]] void Fail(std::string_view what) const;

private:
    struct Scope;

    Value Child(const Node& node) const;
    std::optional<Value> VariableOf(const std::shared_ptr<const Scope>& scope, std::string_view name) const;
    Value Within(Scope scope) const;
    Value Counting(const std::string& name, int index) const;
    std::vector<Value> Repetitions() const;
    std::vector<float> Numbers(size_t count) const;
    void Expect(Node::Form kind, std::string_view description) const;

    const Node* _node;  ///< of a missing value: the map that lacks it
    Library* _library;
    std::shared_ptr<const Scope> _scope;
    std::shared_ptr<const Scope> _usedIn;  ///< of a variable's value: searched for what its own scope lacks
    std::string _missingKey;
    int _depth = 0;  ///< variables and includes followed to get here, to catch those that lead back to themselves
};

}  // namespace bake
