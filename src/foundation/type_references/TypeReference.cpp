/*
 * Resolves a class name to its registered type; a failed search is not kept, so the next `Get`
 * tries again.
 */
#include "foundation/type_references/TypeReference.h"

namespace TypeInspector {

void TypeReference::Describe(engine::Type<TypeReference>& type) {
    type.Field("FullName", &TypeReference::FullName);
    type.Bare("FullName");
}

const engine::TypeInfo* TypeReference::Get() const {
    if (!_typeCache && IsValid()) _typeCache = engine::TypeInfo::Find(FullName);
    return _typeCache;
}

}  // namespace TypeInspector
