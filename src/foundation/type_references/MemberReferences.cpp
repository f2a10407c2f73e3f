/*
 * Turns member names from content into registered properties and operations, and reads or writes
 * objects through them. Each property reference first checks that it has a source, then passes its
 * name to `Resolve`, which searches the source type and keeps the first hit. Method references
 * search again at each call.
 */
#include "foundation/type_references/MemberReferences.h"

#include <stdexcept>

namespace TypeInspector {

using namespace engine;

void PropertyReference::Describe(Type<PropertyReference>& type) {
    type.Field("TargetType", &PropertyReference::TargetType);
    type.Field("PropertyName", &PropertyReference::PropertyName);
}

void ObjectPropertyReference::Describe(Type<ObjectPropertyReference>& type) {
    type.Field("Target", &ObjectPropertyReference::Target);
    type.Field("PropertyName", &ObjectPropertyReference::PropertyName);
}

void ObjectMethodReference::Describe(Type<ObjectMethodReference>& type) {
    type.Field("Target", &ObjectMethodReference::Target);
    type.Field("MethodName", &ObjectMethodReference::MethodName);
}

void PropertyReferenceBase::Set(Object& instance, const std::any& data) const {
    const PropertyInfo* property = GetProperty();
    if (!property) return;
    if (!property->Setter) throw std::logic_error("The property '" + std::string(property->Name) + "' is read-only");
    // The setter takes a list of arguments; this passes `data` as a list of one.
    property->Setter->Invoke(instance, {&data, 1});
}

std::any PropertyReferenceBase::Get(Object& instance) const {
    const PropertyInfo* property = GetProperty();
    return property ? property->Getter.Invoke(instance) : std::any();
}

// Callers must make sure there is a source type, as it is dereferenced here. A failed search stays
// null and is repeated next time. After a hit, a changed name or target no longer matters, except
// that an empty name still gives null.
const PropertyInfo* PropertyReferenceBase::Resolve(const std::string& name) const {
    if (name.empty()) return nullptr;
    if (!_propertyCache) _propertyCache = GetSourceType()->FindProperty(name);
    return _propertyCache;
}

const PropertyInfo* PropertyReference::GetProperty() const {
    return TargetType.IsValid() ? Resolve(PropertyName) : nullptr;
}

void ObjectPropertyReference::Set(const std::any& data) const {
    if (Target) Set(*Target, data);
}

std::any ObjectPropertyReference::Get() const {
    return Target ? Get(*Target) : std::any();
}

const OperationInfo* ObjectMethodReference::GetMethod() const {
    if (!Target) return nullptr;
    const std::vector<const OperationInfo*> found = Target->GetType().FindOperations(MethodName);
    // Overloads share a name, so picking the first would make the result depend on their order.
    if (found.size() > 1) throw std::logic_error("The name '" + MethodName + "' matches several methods");
    return found.empty() ? nullptr : found.front();
}

}  // namespace TypeInspector
