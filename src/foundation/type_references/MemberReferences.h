#pragma once

#include <any>

#include "foundation/type_references/TypeReference.h"

namespace TypeInspector {

/// A declared property, named in text. The first one found is kept for good.
class PropertyReferenceBase {
public:
    virtual ~PropertyReferenceBase() = default;

    virtual const engine::TypeInfo* GetSourceType() const = 0;
    virtual const engine::PropertyInfo* GetProperty() const = 0;

    void Init() {}
    bool IsValid() const { return GetProperty() != nullptr; }

    /// Without a property these do nothing and give nothing. A wrong class, wrong data or a missing setter throws.
    void Set(engine::Object& instance, const std::any& data) const;
    std::any Get(engine::Object& instance) const;

protected:
    /// The kept property, else the source type's property of that name.
    const engine::PropertyInfo* Resolve(const std::string& name) const;

    mutable const engine::PropertyInfo* _propertyCache = nullptr;
};

/// A property of a named class.
class PropertyReference : public PropertyReferenceBase {
public:
    TypeReference TargetType;
    std::string PropertyName;

    const engine::TypeInfo* GetSourceType() const override { return TargetType.Get(); }
    const engine::PropertyInfo* GetProperty() const override;

    static void Describe(engine::Type<PropertyReference>& type);
};

/// A property of one particular object.
class ObjectPropertyReference : public PropertyReferenceBase {
public:
    engine::Ref<engine::Object> Target;
    std::string PropertyName;

    const engine::TypeInfo* GetSourceType() const override { return Target ? &Target->GetType() : nullptr; }
    const engine::PropertyInfo* GetProperty() const override { return Target ? Resolve(PropertyName) : nullptr; }

    using PropertyReferenceBase::Get;
    using PropertyReferenceBase::Set;
    void Set(const std::any& data) const;
    std::any Get() const;

    static void Describe(engine::Type<ObjectPropertyReference>& type);
};

/// A declared operation of one particular object.
class ObjectMethodReference {
public:
    engine::Ref<engine::Object> Target;
    std::string MethodName;

    /// Null without a target or such an operation. Throws when the name has several overloads.
    const engine::OperationInfo* GetMethod() const;

    static void Describe(engine::Type<ObjectMethodReference>& type);
};

}  // namespace TypeInspector
