#pragma once

#include "engine/content/Type.h"

namespace TypeInspector {

/// A registered class, named in text.
class TypeReference {
public:
    std::string FullName;  ///< namespaces joined by dots

    /// Looks the name up anew each time.
    bool IsValid() const { return !FullName.empty() && engine::TypeInfo::Find(FullName); }
    /// Null for an unknown name. What was found is kept until `ClearCache`.
    const engine::TypeInfo* Get() const;
    void ClearCache() { _typeCache = nullptr; }

    static void Describe(engine::Type<TypeReference>& type);

private:
    mutable const engine::TypeInfo* _typeCache = nullptr;
};

}  // namespace TypeInspector
