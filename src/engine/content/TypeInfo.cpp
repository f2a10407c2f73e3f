/*
 * Builds and serves run-time descriptions of classes, so that instances can be found, created,
 * copied and checked through their declared members. Static registrations chain themselves into a
 * list; the first look-up walks that list, runs the describe functions and fills four indexes.
 * While a class is being described, Inherit puts the base's members in front of the class's own,
 * and the Mark methods refine whichever member was added last. Field offsets count from the start
 * of the whole object, which is why instances are cast to void pointers before an offset is added.
 */
#include "engine/content/TypeInfo.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <stdexcept>
#include <typeindex>

namespace engine {
namespace {

// Head of the chain of registrations, newest first. Constant initialization sets it before any
// registration's constructor runs, so registrations in different source files can link in whatever
// order they are constructed.
constinit const TypeRegistration* LatestRegistration = nullptr;

// The search resumes where the replacement starts, so `to` must not contain `from`, or the loop
// would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
    }
}

/// "A::B::Name<T>" becomes "A.B.Name".
std::string DottedName(const std::type_info& type) {
    if (type == typeid(std::string)) return "string";
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    std::string name = demangled ? demangled.get() : type.name();
    // find gives npos for a class that is no template, and erase throws on a position past the
    // end; the min turns that into erasing nothing.
    name.erase(std::min(name.find('<'), name.size()));
    // This has to come before the dots go in, since it looks for the colons: "a::(anonymous
    // namespace)::B" becomes "a::B" and then "a.B".
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "::", ".");
    return name;
}

}  // namespace

/// The registered classes, indexed at first use. It never changes afterwards, so engine runs share it.
class TypeRegistry {
public:
    static const TypeRegistry& Get() {
        static const TypeRegistry registry;
        return registry;
    }

    std::map<std::string, const TypeInfo*, std::less<>> ByName;  ///< null for a short name that several classes have
    std::map<std::string, const TypeInfo*, std::less<>> ByFullName;
    std::map<std::string_view, const TypeInfo*> ByObjectKey;
    std::map<std::type_index, const TypeInfo*> ByType;  ///< with the described bases

private:
    TypeRegistry() {
        for (const TypeRegistration* entry = LatestRegistration; entry; entry = entry->_next) {
            const TypeInfo& type = entry->_describe();
            const auto [named, isNew] = ByName.emplace(entry->_name, &type);
            // Two classes under one short name make it null, and it stays null for a third. One
            // class registered twice under the same name keeps its entry.
            if (!isNew && named->second != &type) named->second = nullptr;

            // The registered name stands in for the class's own, which an alias of a template does not have.
            const std::string scope = type._fullName.substr(0, type._fullName.size() - type._name.size());
            // With a full name of "A.B.Name" and a registered name of "Alias", the scope is "A.B."
            // and the key "A.B.Alias". emplace keeps an entry that is already there, and the chain
            // runs newest first, so the later registration wins a clash.
            ByFullName.emplace(scope + entry->_name, &type);
            if (!type._objectKey.empty()) ByObjectKey.emplace(type._objectKey, &type);
            // Bases are entered through their links, so one that is not registered itself can
            // still be found by type, though not by name.
            for (const TypeInfo* link = &type; link; link = link->_base) ByType.emplace(*link->_type, link);
        }
    }
};

namespace {

template <class Map, class Key>
const TypeInfo* Lookup(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

/// The latest declaration of a name holds, so that a class can hide its base's.
template <class Member>
const Member* FindLatest(const std::vector<Member>& members, std::string_view name) {
    // Inherited members stand in front, so a search from the back meets the class's own first:
    // with "Speed" at 0 from the base and at 3 from the class, 3 is found.
    const auto found = std::ranges::find(members.rbegin(), members.rend(), name, &Member::Name);
    return found == members.rend() ? nullptr : &*found;
}

}  // namespace

// Links its own address into the chain, so a registration has to stay alive and in place until the
// registry is built. One constructed after that is not seen.
TypeRegistration::TypeRegistration(const char* name, const TypeInfo& (*describe)())
    : _name(name), _describe(describe), _next(std::exchange(LatestRegistration, this)) {}

bool ValueKind::Accepts(const ValueKind& given) const {
    if (IsReference != given.IsReference) return false;
    if (*Type == *given.Type || *Type == typeid(Object)) return true;
    // Values that are not references must match in type exactly, so an int is not accepted for a
    // float. Only a reference goes on to the bases of the given class.
    const TypeInfo* givenClass = IsReference ? TypeInfo::Find(*given.Type) : nullptr;
    return givenClass && givenClass->Is(*Type);
}

// The class and the number of arguments are checked first, because Thunk works from the raw bytes
// of a member pointer. The kinds are not compared here.
std::any OperationInfo::Invoke(Object& target, std::span<const std::any> arguments) const {
    const TypeInfo* type = &target.GetType();
    while (type && type != DeclaringType) type = type->Base();
    if (!type) throw std::invalid_argument(fmt::format("{} has no '{}'", target.GetType().Name(), Name));
    if (arguments.size() != Parameters.size()) {
        throw std::invalid_argument(fmt::format("'{}' takes {} arguments", Name, Parameters.size()));
    }
    return Thunk(Method, target, arguments);
}

TypeInfo::TypeInfo(const std::type_info& type) : _type(&type), _name(NameOf(type)), _fullName(DottedName(type)) {}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    // An ambiguous short name gives null here and is then tried as a full name, which a class
    // outside any namespace still matches.
    const TypeInfo* type = Lookup(TypeRegistry::Get().ByName, name);
    return type ? type : Lookup(TypeRegistry::Get().ByFullName, name);
}

const TypeInfo* TypeInfo::Find(const std::type_info& type) {
    return Lookup(TypeRegistry::Get().ByType, std::type_index(type));
}

const TypeInfo* TypeInfo::FindByObjectKey(std::string_view key) {
    return Lookup(TypeRegistry::Get().ByObjectKey, key);
}

std::string TypeInfo::NameOf(const std::type_info& type) {
    const std::string name = DottedName(type);
    // Without a dot rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    return name.substr(name.rfind('.') + 1);
}

bool TypeInfo::Is(const std::type_info& type) const {
    return *_type == type || (_base && _base->Is(type));
}

bool TypeInfo::Is(std::string_view name) const {
    const TypeInfo* registered = Find(name);
    for (const TypeInfo* type = this; type; type = type->_base) {
        // The first test covers full and registered names. The second covers the class's own short
        // name, which also works for a base that is not registered or whose short name is
        // ambiguous.
        if (type == registered || type->_name == name) return true;
    }
    return false;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    return FindLatest(_fields, name);
}

const PropertyInfo* TypeInfo::FindProperty(std::string_view name) const {
    return FindLatest(_properties, name);
}

std::vector<const OperationInfo*> TypeInfo::FindOperations(std::string_view name) const {
    std::vector<const OperationInfo*> found;
    // Going from this class towards its bases puts the nearest overloads first, which callers that
    // take the first match rely on. `_operations` already holds the inherited ones, and
    // DeclaringType tells the levels apart.
    for (const TypeInfo* type = this; type; type = type->_base) {
        for (const OperationInfo& operation : _operations) {
            if (operation.DeclaringType == type && operation.Name == name) found.push_back(&operation);
        }
    }
    return found;
}

std::unique_ptr<Object> TypeInfo::Create() const {
    std::unique_ptr<Object> object(_create ? _create() : nullptr);
    if (!object) return object;
    object->_type = this;
    // The defaults are known only from an instance, and content is read into instances that this made.
    if (!_defaultsFollowed) FollowDefaults(dynamic_cast<const void*>(object.get()));
    return object;
}

void TypeInfo::FollowDefaults(const void* instance) const {
    // Once for each class: a derived class has its own copy of the fields and its own flag.
    _defaultsFollowed = true;
    constexpr double Largest = std::numeric_limits<float>::max();
    for (FieldInfo& field : _fields) {
        if (!field.Range || !field.FindOutside) continue;
        const void* value = static_cast<const char*>(instance) + field.Offset;
        // Each range is closed on one side at the largest float, so an infinity on that side falls
        // outside it. The result is still compared with infinity, since a finite double can be
        // larger than any float.
        const std::optional<double> above = field.FindOutside(value, {-ranges::Infinity, Largest});
        const std::optional<double> below = field.FindOutside(value, {-Largest, ranges::Infinity});
        // An endless default stays allowed, and besides it only what the range holds.
        if (above == ranges::Infinity || (below == -ranges::Infinity && field.Range->EitherSign))
            field.Range->OrInfinite = true;
        if (below == -ranges::Infinity && !field.Range->EitherSign) field.Range->OrMinusInfinite = true;
    }
}

// Both pointers must be the start of a whole object of this class. A field without Copy, such as
// one that is only a notation, is left as it is in the copy.
void TypeInfo::CopyFields(void* copy, const void* original, const Remap& remap) const {
    for (const FieldInfo& field : _fields) {
        if (!field.Copy) continue;
        field.Copy(static_cast<char*>(copy) + field.Offset, static_cast<const char*>(original) + field.Offset, remap);
    }
}

// Copies the base's declarations, so the base must be fully described by now. `offset` is where
// the base part lies in this class: a field at 8 in a base part at 16 ends up at 24.
void TypeInfo::Inherit(const TypeInfo& base, std::ptrdiff_t offset) {
    // What the class has declared so far stays; what an implied base gave it is replaced.
    const auto inherit = [this](auto& own, const auto& inherited, auto members) {
        // The old base's members are the first in the vector, as many as it has: with 2 inherited
        // and 3 own, the first 2 go. `_base` must therefore change only after all three lists are
        // done.
        if (_base) own.erase(own.begin(), own.begin() + std::ssize(_base->*members));
        own.insert(own.begin(), inherited.begin(), inherited.end());
    };
    std::vector<FieldInfo> fields = base._fields;
    for (FieldInfo& field : fields) field.Offset += offset;
    inherit(_fields, fields, &TypeInfo::_fields);
    inherit(_operations, base._operations, &TypeInfo::_operations);
    inherit(_properties, base._properties, &TypeInfo::_properties);

    _base = &base;
    if (_bareField.empty()) _bareField = base._bareField;
    if (_executionOrder == 0) _executionOrder = base._executionOrder;
}

void TypeInfo::AddField(FieldInfo field) {
    _fields.push_back(std::move(field));
}

void TypeInfo::MarkLastFieldNeeded() {
    // FaultOf calls IsNone on a needed field without testing it, and this check makes that
    // possible.
    if (_fields.empty() || !_fields.back().IsNone) throw std::logic_error(_name + ": only a reference can be needed");
    _fields.back().Needed = true;
}

void TypeInfo::MarkLastFieldKind(const ReferenceKind& kind) {
    if (_fields.empty() || !(_fields.back().Named || _fields.back().Lazy))
        throw std::logic_error(_name + ": only a reference has a kind");
    _fields.back().Kind = &kind;
}

std::string TypeInfo::FaultOf(const Object& object) const {
    const auto* instance = static_cast<const char*>(dynamic_cast<const void*>(&object));
    for (const FieldInfo& field : _fields) {
        // The first needed reference left empty is the one reported, and Validate runs only when
        // none is.
        if (field.Needed && field.IsNone(instance + field.Offset))
            return fmt::format("{} needs a {}", Name(), field.Name);
    }
    return object.Validate();
}

void TypeInfo::AddOperation(OperationInfo operation) {
    // Invoke and FindOperations compare this pointer, and the copies that derived classes inherit
    // keep it.
    operation.DeclaringType = this;
    _operations.push_back(operation);
}

void TypeInfo::MarkLastOperationPicking(OperationInfo::Index index) {
    // PickFault casts the argument to a string when Names is set and to an int otherwise, and such
    // a cast throws on any other type. Checking at declaration keeps the two in step.
    if (_operations.empty() || index.Argument >= _operations.back().Parameters.size() ||
        *_operations.back().Parameters[index.Argument]->Type != (index.Names ? typeid(std::string) : typeid(int)))
        throw std::logic_error(_name + ": only an operation's whole number can pick, or its text pick by name");
    _operations.back().Picks = std::move(index);
}

void TypeInfo::AddProperty(OperationInfo getter, std::optional<OperationInfo> setter) {
    getter.DeclaringType = this;
    if (setter) {
        // The setter becomes an operation too, so it can be called by name, while the getter does
        // not. It is read back from the list to carry the DeclaringType set there.
        AddOperation(*setter);
        setter = _operations.back();
    }
    _properties.push_back({getter.Name, getter, setter});
}

}  // namespace engine
