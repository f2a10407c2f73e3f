#pragma once

#include <functional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "engine/content/Node.h"
#include "engine/core/Ref.h"

namespace engine {

class Asset;
class AssetReference;
struct ReferenceKind;
class SceneObject;
struct ContentFile;

/// What a reference field may point at.
struct RefKind {
    const std::type_info* Target;
    bool (*Accepts)(Object* object);
    bool AssetsOnly;

    template <class T>
    static RefKind Of() {
        return {&typeid(T), [](Object* object) { return dynamic_cast<T*>(object) != nullptr; },
                std::is_base_of_v<Asset, T>};
    }
};

/// The context in which values of one content file are read: it resolves references and collects faults.
class Reader {
public:
    /// `origin` is the scene object from which names are looked up; null in a data asset.
    Reader(ContentFile& file, SceneObject* origin) : _file(file), _origin(origin) {}

    /// The object that `node` names or defines in place, or null for a null node and for an imported file (a model,
    /// picture or sound) that cannot be read, whose fault that file has logged. Throws `ContentError`.
    Object* Resolve(const Node& node, const RefKind& kind);

    /// The object, of the class named `typeName`, that a wired call goes to. `target` may be null.
    Object& ResolveCallTarget(const Node& call, const Node* target, std::string_view typeName);

    /// Reads a map into the declared fields of `instance`. A faulty field is reported and the rest are still read.
    void ReadFields(const TypeInfo& type, void* instance, const Node& node);
    /// Reads one field. A key that ends in '+' appends to a list or wired event.
    void ReadField(const TypeInfo& type, void* instance, std::string_view key, const Node& value);

    /// Refuses, at `node` and under `key`, a reference that loads its template only where it is used, when the template
    /// is not of `kind`: a popup or a weapon of another kind would otherwise be found only once it is shown or held.
    /// The template is read for it now, or once it is whole where it is still loading further up, as through a cycle
    /// of references. For a notation that reads such a field.
    void CheckKind(const AssetReference& reference, const ReferenceKind& kind, std::string_view key, const Node& node);

    /// Runs `check` once the file being read is whole, and refuses the file at `node` with the fault that it gives.
    void CheckWhenWhole(std::function<std::string()> check, const Node& node);
    /// Checks, as `CheckWhenWhole` does, a wired call at `node` that picks one of what `target` holds, and keeps the
    /// check for the files that copy this one.
    void CheckPick(Ref<Object> target, std::function<std::string(const Object& target)> fault, const Node& node);

    /// Whether the list about to be read adds to the present one. Asking clears it for the lists inside.
    bool TakeAppending() { return std::exchange(_appending, false); }

private:
    Object* LoadContent(const Node& node, std::string_view path);
    Object& MakeInlineAsset(const Node& node, const RefKind& kind);

    ContentFile& _file;
    SceneObject* _origin;
    bool _appending = false;
};

/// Leads from the objects of a template to their copies in one instance.
class Remap {
public:
    void Add(const Object& original, Object& copy) { _copies[original.InstanceId()] = &copy; }

    /// The copy, or the same object when it lies outside what was copied.
    Object* operator()(Object* original) const;

private:
    std::unordered_map<int, Object*> _copies;
};

}  // namespace engine
