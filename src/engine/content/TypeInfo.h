#pragma once

#include <any>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/content/Codec.h"
#include "engine/content/Range.h"

namespace engine {

struct ReferenceKind;
class AssetReference;

/// The type of an operation's parameter or an event's argument. Such values travel as `std::any`, and every reference
/// travels as a `Ref<Object>`.
struct ValueKind {
    const std::type_info* Type;  ///< for a reference, what it points at
    bool IsReference;
    /// Both are null for a type that content cannot write.
    std::any (*Read)(const Node& node, Reader& reader);
    std::any (*Copy)(const std::any& original, const Remap& remap);
    /// For a kind that holds numbers: the first of a value of it outside `range`, if any.
    std::optional<double> (*FindOutside)(const std::any& value, const ValueRange& range) = nullptr;
    /// Whether those numbers are fractional, which are held to the default range where nothing declares another.
    bool IsFractional = false;

    /// Whether an argument of kind `given` can be passed for a parameter of this kind.
    bool Accepts(const ValueKind& given) const;
};

struct FieldInfo {
    std::string_view Name;
    std::ptrdiff_t Offset = 0;
    void (*Read)(void* field, const Node& node, Reader& reader) = nullptr;
    void (*Copy)(void* copy, const void* original, const Remap& remap) = nullptr;
    /// Set in place of the two above for a key that is only a notation.
    std::function<void(void* instance, const Node& node, Reader& reader)> ReadNotation;
    /// For a field of numbers, the range they must lie in, declared beside the field; every field of fractional
    /// numbers has one. Whole numbers without a declared range keep only the limits of their type. A field whose
    /// default is infinite, an open limit, takes that infinity too: the range widens once the default is known.
    std::optional<ValueRange> Range;
    /// The first number of the field's present value outside `range`, if any.
    std::optional<double> (*FindOutside)(const void* field, const ValueRange& range) = nullptr;
    /// Reads as `Read` does, but leaves the field as it was and gives the first number outside `range`, if one is.
    std::optional<double> (*ReadWithin)(void* field, const Node& node, Reader& reader,
                                        const ValueRange& range) = nullptr;
    /// For a reference: whether it names nothing.
    bool (*IsNone)(const void* field) = nullptr;
    /// A reference that content must give.
    bool Needed = false;
    /// For a reference or a list of them: the objects it names now, none left out.
    std::vector<const Object*> (*Named)(const void* field) = nullptr;
    /// For a reference that loads what it names only where that is used: the path that it holds.
    const AssetReference* (*Lazy)(const void* field) = nullptr;
    /// What each of them must be beyond the field's class; checked as the field is read, a lazy reference's template
    /// loaded for it.
    const ReferenceKind* Kind = nullptr;
};

/// A member function that wiring and look-up by name can call.
struct OperationInfo {
    using MethodBytes = std::array<std::uintptr_t, 2>;

    std::string_view Name;
    std::span<const ValueKind* const> Parameters;
    MethodBytes Method{};
    std::any (*Thunk)(const MethodBytes& method, Object& target, std::span<const std::any> arguments) = nullptr;

    /// Throws when the target is of another class, or the arguments are of another number or kind.
    std::any Invoke(Object& target, std::span<const std::any> arguments = {}) const;

    /// An argument that picks one of what its target holds, such as a tween by its index, and how many that is; none
    /// where the target, as it is set, picks nothing by it.
    struct Index {
        std::size_t Argument = 0;
        std::string_view Noun;  ///< "tweens"
        std::function<std::optional<std::size_t>(const Object& target)> Count;
        /// In place of `Count`, for what is picked by an id of its own rather than by its place: the ids there are.
        std::function<std::optional<std::vector<int>>(const Object& target)> Ids;
        /// In place of `Count`, for what is picked by a name: the names there are.
        std::function<std::optional<std::vector<std::string>>(const Object& target)> Names;
    };
    std::optional<Index> Picks;

    const TypeInfo* DeclaringType = nullptr;
};

struct PropertyInfo {
    std::string_view Name;
    OperationInfo Getter;
    std::optional<OperationInfo> Setter;
};

/// What a class declared about itself in `Describe`, its bases' declarations included.
class TypeInfo {
public:
    /// The frame hooks that a component class overrides.
    struct Hooks {
        bool Frame = false;
        bool LateFrame = false;
        bool Physics = false;
    };

    explicit TypeInfo(const std::type_info& type);

    /// Finds a registered class by its name, with or without its namespaces ("A.B.Name").
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& type);
    /// The component class that an object key such as "rect" stands for.
    static const TypeInfo* FindByObjectKey(std::string_view key);

    /// A class's name without namespaces.
    static std::string NameOf(const std::type_info& type);

    const std::string& Name() const { return _name; }
    /// With namespaces, joined by dots.
    const std::string& FullName() const { return _fullName; }
    const TypeInfo* Base() const { return _base; }

    /// Whether this class or one of its described bases is the one given.
    bool Is(const std::type_info& type) const;
    bool Is(const TypeInfo& type) const { return Is(*type._type); }
    bool Is(std::string_view name) const;

    const std::vector<FieldInfo>& Fields() const { return _fields; }
    const std::vector<OperationInfo>& Operations() const { return _operations; }
    const FieldInfo* FindField(std::string_view name) const;
    const PropertyInfo* FindProperty(std::string_view name) const;
    std::vector<const OperationInfo*> FindOperations(std::string_view name) const;

    std::string_view BareField() const { return _bareField; }
    int ExecutionOrder() const { return _executionOrder; }
    Hooks UsedHooks() const { return _hooks; }

    /// Whether this class or a described base is one that a whole level holds once: `Type::MarksLevel`.
    bool MarksLevel() const { return _marksLevel || (_base && _base->MarksLevel()); }

    bool CanCreate() const { return _create != nullptr; }
    /// Null for an abstract class or a plain record.
    std::unique_ptr<Object> Create() const;
    void CopyFields(void* copy, const void* original, const Remap& remap) const;
    /// The fault of an instance that content has just filled in: a needed reference left none, or else what its own
    /// `Validate` finds.
    std::string FaultOf(const Object& object) const;

private:
    template <class T>
    friend class Type;
    friend class TypeRegistry;

    void Inherit(const TypeInfo& base, std::ptrdiff_t offset);
    void AddField(FieldInfo field);
    void MarkLastFieldNeeded();
    void MarkLastFieldKind(const ReferenceKind& kind);
    /// Widens the ranges of the fields whose value in `instance`, a fresh one, is infinite.
    void FollowDefaults(const void* instance) const;
    void AddOperation(OperationInfo operation);
    void MarkLastOperationPicking(OperationInfo::Index index);
    void AddProperty(OperationInfo getter, std::optional<OperationInfo> setter);

    const std::type_info* _type;
    std::string _name;
    std::string _fullName;
    const TypeInfo* _base = nullptr;
    /// Mutable only for `FollowDefaults`, which the first instance of the class calls.
    mutable std::vector<FieldInfo> _fields;
    mutable bool _defaultsFollowed = false;
    std::vector<OperationInfo> _operations;
    std::vector<PropertyInfo> _properties;
    std::string_view _bareField;
    std::string_view _objectKey;
    int _executionOrder = 0;
    bool _marksLevel = false;
    Hooks _hooks;
    Object* (*_create)() = nullptr;
};

/// Makes a class known to content by name. Use `ENGINE_REGISTER`.
class TypeRegistration {
public:
    TypeRegistration(const char* name, const TypeInfo& (*describe)());

private:
    friend class TypeRegistry;

    const char* _name;
    const TypeInfo& (*_describe)();
    const TypeRegistration* _next;
};

}  // namespace engine
