/*
 * Fills the declared fields of an object from YAML nodes and resolves the references in them.
 * `ReadFields` hands each entry to `ReadField`, which passes this reader on to the field's own
 * read function, so that nested values come back to the same file and origin. References are
 * looked up among scene objects first and then as content. Checks that depend on a file still
 * being loaded go through the content store, and an empty string from a check means that there is
 * no fault.
 */
#include "engine/content/Reader.h"

#include <fmt/format.h>

#include "engine/content/AssetReference.h"
#include "engine/content/ContentStore.h"
#include "engine/content/ObjectPath.h"
#include "engine/content/ReferenceKind.h"
#include "engine/core/Service.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// Runs a look-up that knows nothing of files, and gives its failure the node's file and line.
template <class Lookup>
Object& At(const Node& node, Lookup lookup) {
    try {
        return lookup();
    } catch (const ContentError&) {
        // A `ContentError` is a runtime error as well and already names its place, as when an
        // asset written in place is read inside the look-up. It has to be caught first, or the
        // handler below would give it a second place.
        throw;
    } catch (const std::runtime_error& error) {
        node.Fail(error.what());
    }
}

/// What content wrote for a reference: its path, or else the name of the object written in place.
std::string WrittenFor(const Node& item, const Object& named) {
    if (!item.IsMap() && !item.IsList() && !item.IsNull()) return item.AsText();
    const SceneObject* object = detail::ObjectNamedBy(named);
    return object ? object->Name() : named.GetType().Name();
}

/// Refuses a reference that names something of another kind than its field declares. Of a list, only the items that
/// `value` wrote are checked: those that it appended to were checked as they were read.
void CheckNamedKind(const FieldInfo& field, const void* address, std::string_view key, const Node& value) {
    const std::vector<const Object*> named = field.Named(address);
    // The written items are taken to be the last ones: with two items appended to three, five are
    // named, the loop starts at index 3, and index 3 pairs with item 0. A value that is not a list
    // stands for everything the field names.
    const std::size_t written = value.IsList() ? std::min(value.AsList().size(), named.size()) : named.size();
    for (std::size_t index = named.size() - written; index < named.size(); ++index) {
        if (!named[index]) continue;
        const Node& item = value.IsList() ? value.AsList()[index - (named.size() - written)] : value;
        const std::string fault = field.Kind->FaultOf(*named[index], WrittenFor(item, *named[index]));
        if (!fault.empty()) item.Fail(fmt::format("{}: {}", key, fault));
    }
}

Object* OfClass(Object& named, std::string_view typeName) {
    if (named.GetType().Is(typeName)) return &named;
    const auto* object = dynamic_cast<SceneObject*>(&named);
    return object ? SelectComponent(*object, typeName) : nullptr;
}

}  // namespace

void Reader::CheckKind(const AssetReference& reference, const ReferenceKind& kind, std::string_view key,
                       const Node& node) {
    if (!reference.IsSet()) return;
    // The check may run after this call has returned, so it owns a copy of the key. The kind is
    // held by address and must still exist then.
    const auto check = [kind = &kind, key = std::string(key), path = reference.Path()](const Object& named) {
        const std::string fault = kind->FaultOf(named, path);
        return fault.empty() ? fault : fmt::format("{}: {}", key, fault);
    };
    const std::string fault = Service<ContentStore>().CheckWhenWhole(reference.Path(), check, _file, node.Where());
    if (!fault.empty()) node.Fail(fault);
}

void Reader::CheckWhenWhole(std::function<std::string()> check, const Node& node) {
    // The file waits for itself here: the path is its own, and the object handed over is ignored
    // because the check already holds what it needs.
    const auto whole = [check = std::move(check)](const Object&) { return check(); };
    const std::string fault = Service<ContentStore>().CheckWhenWhole(_file.Path, whole, _file, node.Where());
    if (!fault.empty()) node.Fail(fault);
}

void Reader::CheckPick(Ref<Object> target, std::function<std::string(const Object& target)> fault, const Node& node) {
    _file.PickingCalls.push_back({target, fault, node.Where()});
    // A target that is null when the check runs counts as no fault.
    CheckWhenWhole([target, fault] { return target ? fault(*target) : ""; }, node);
}

Object* Reader::Resolve(const Node& node, const RefKind& kind) {
    if (node.IsNull()) return nullptr;
    // A map defines its asset in place. There is no selector then, so the new asset itself has to
    // fit the kind.
    if (node.IsMap()) return &At(node, [&]() -> Object& { return PickTarget(MakeInlineAsset(node, kind), {}, kind); });

    const ObjectPath path(node.AsText());
    // Scene objects win over content of the same name. Kinds that accept only assets, and readers
    // without an origin, go straight to content.
    Object* named = _origin && !kind.AssetsOnly ? path.FindNear(*_origin) : nullptr;
    if (!named) named = LoadContent(node, path.Names);
    // Null here means an import that could not be read, so the reference stays empty instead of
    // failing a second time.
    if (!named) return nullptr;
    return &At(node, [&]() -> Object& { return PickTarget(*named, path.Selector, kind); });
}

Object& Reader::ResolveCallTarget(const Node& call, const Node* target, std::string_view typeName) {
    if (target) {
        // Any object is accepted at first, since the class is known only by name and is tested
        // afterwards. A target that is written but resolves to null fails here and does not fall
        // back to the search upwards.
        Object* named = Resolve(*target, RefKind::Of<Object>());
        Object* found = named ? OfClass(*named, typeName) : nullptr;
        if (!found) target->Fail(fmt::format("the target has no {}", typeName));
        return *found;
    }
    // The object itself comes first and then each parent, so the nearest match receives the call.
    for (Ref<Transform> at = _origin ? &_origin->GetTransform() : nullptr; at; at = at->Parent()) {
        if (Object* found = OfClass(at->GetSceneObject(), typeName)) return *found;
    }
    call.Fail(fmt::format("there is no {} on this object or above it; name a target", typeName));
}

Object* Reader::LoadContent(const Node& node, std::string_view path) {
    // "#Wheel" in the file "cars/van.yaml" becomes "cars/van.yaml#Wheel"; other paths are used as
    // written.
    const std::string whole = path.starts_with('#') ? _file.Path + std::string(path) : std::string(path);
    ContentStore& store = Service<ContentStore>();
    try {
        return &store.Keep(whole);
    } catch (const std::runtime_error& error) {
        // A model, picture or sound that cannot be read has said why. What needs it says so in its validation.
        if (store.IsUnreadableImport(whole)) return nullptr;
        node.Fail(error.what());
    }
}

Object& Reader::MakeInlineAsset(const Node& node, const RefKind& kind) {
    const TypeInfo& type = ContentStore::AssetTypeOf(node, kind.AssetsOnly ? TypeInfo::Find(*kind.Target) : nullptr);
    Asset& asset = Service<ContentStore>().NewAsset(type, &_file, node.Key());
    ContentStore::ReadAsset(asset, _file, node);
    return asset;
}

void Reader::ReadFields(const TypeInfo& type, void* instance, const Node& node) {
    // Taken at once, so that the mark does not reach lists inside this value.
    const bool appending = TakeAppending();
    if (!node.IsMap() && !node.IsNull() && !type.BareField().empty()) {
        // `ReadField` sets the mark anew from its key, so the '+' taken above is put back: a bare
        // field "items" is read as "items+".
        return ReadField(type, instance, std::string(type.BareField()) + (appending ? "+" : ""), node);
    }
    const bool isAsset = type.Is(typeid(Asset));
    for (const Node& entry : node.AsMap()) {
        // For an asset this entry is no field; for other types "type" is looked up like any key.
        if (isAsset && entry.Key() == "type") continue;
        _file.Attempt([&] { ReadField(type, instance, entry.Key(), entry); });
    }
}

void Reader::ReadField(const TypeInfo& type, void* instance, std::string_view key, const Node& value) {
    _appending = key.ends_with('+');
    if (_appending) key.remove_suffix(1);

    const FieldInfo* field = type.FindField(key);
    if (!field) {
        std::vector<std::string_view> names;
        for (const FieldInfo& known : type.Fields()) names.push_back(known.Name);
        value.Fail(fmt::format("{} has no field '{}' (it has {})", type.Name(), key, fmt::join(names, ", ")));
    }
    // The offset is added to the raw address, so `instance` must point at the very type that
    // `type` describes.
    void* address = static_cast<char*>(instance) + field->Offset;
    if (field->ReadWithin) {
        const std::optional<double> outside = field->ReadWithin(address, value, *this, *field->Range);
        if (outside) value.Fail(fmt::format("{}: {}", key, DescribeOutside(*outside, *field->Range)));
    } else if (field->Read) {
        field->Read(address, value, *this);
    } else {
        field->ReadNotation(address, value, *this);
    }
    // These checks look at what the field now holds, so they must come after the read.
    if (field->Kind && field->Named) CheckNamedKind(*field, address, key, value);
    if (field->Kind && field->Lazy) CheckKind(*field->Lazy(address), *field->Kind, key, value);
    // Whatever reads a list takes the mark. If it is still set, nothing used the '+', and the
    // value would have replaced the old one unnoticed.
    if (TakeAppending()) value.Fail(fmt::format("'{}' is not a list, so nothing can be appended to it", key));
}

// Null stays null, and an object without a copy is returned as it is, so a reference to something
// outside the template still points there.
Object* Remap::operator()(Object* original) const {
    const auto found = original ? _copies.find(original->InstanceId()) : _copies.end();
    return found == _copies.end() ? original : found->second;
}

}  // namespace engine
