/*
 * Answers requests for content by path, passing them to the `ContentStore` service and turning its
 * exceptions into a log line and an empty result. `LoadAs` marks a file as kept, while `Acquire`
 * and `Release` count its holders. Neither `Release` nor `Discard` destroys anything at once: they
 * change what the store's next `UnloadUnowned` finds.
 */
#include "engine/content/Content.h"

#include <stdexcept>

#include "engine/content/ContentFolders.h"
#include "engine/content/ContentStore.h"
#include "engine/content/ObjectPath.h"
#include "engine/core/Service.h"

namespace engine {
namespace {

/// Whether a data asset of that class is in the file, told without loading it.
bool HoldsAsset(const std::string& file, const std::type_info& wanted) {
    if (!file.ends_with(".yaml")) return false;
    try {
        // A missing file is parsed as empty text. A library has `assets` and no `type` at its
        // root, so it does not count here.
        const Node root = Node::Parse(Content::ReadFile(file).value_or(""), file);
        return root.IsMap() && root.Find("type") && ContentStore::AssetTypeOf(root).Is(wanted);
    } catch (const ContentError&) {
        return false;  // reported when someone asks for that file
    }
}

}  // namespace

Object* Content::LoadAs(std::string_view path, const RefKind& kind) {
    ContentStore& store = Service<ContentStore>();
    try {
        return &PickTarget(store.Keep(path), {}, kind);
    } catch (const std::runtime_error& error) {
        if (store.IsUnreadableImport(path)) return nullptr;  // the file has told why, once
        Log::Error("cannot load '{}': {}", path, error.what());
        return nullptr;
    }
}

Ref<Object> Content::Acquire(std::string_view path) {
    ContentStore& store = Service<ContentStore>();
    try {
        ContentFile& file = store.Open(path);
        Object& object = ContentStore::PartOf(file, path);
        // Counted only once the part is found: a path with an unknown part throws before this and
        // leaves no hold behind.
        ++file.Holds;
        return &object;
    } catch (const std::runtime_error& error) {
        if (store.IsUnreadableImport(path)) return nullptr;
        Log::Error("cannot load '{}': {}", path, error.what());
        return nullptr;
    }
}

void Content::Release(std::string_view path) {
    ContentStore& store = Service<ContentStore>();
    ContentFile* file = store.FindLoaded(path);
    // Two holds need two releases, and only the step from 1 to 0 tells the store. The test for
    // more than 0 keeps a surplus release from making the count negative.
    if (file && file->Holds > 0 && --file->Holds == 0) store.NoteReleased();
}

bool Content::Exists(std::string_view path) {
    return Service<ContentStore>().FileOf(path).has_value();
}

bool Content::IsLoaded(std::string_view path) {
    const ContentFile* file = Service<ContentStore>().FindLoaded(path);
    // A file that is still being read counts as loaded as long as it has no fault.
    return file && !file->Faulty;
}

std::vector<std::string> Content::List(std::string_view folder) {
    std::vector<std::string> files = ContentFolders::List(folder);
    std::erase_if(files, [](const std::string& file) { return !ContentStore::IsLoadable(file); });
    return files;
}

std::vector<std::string> Content::ListOfType(std::string_view folder, const std::type_info& type) {
    std::vector<std::string> files = List(folder);
    std::erase_if(files, [&type](const std::string& file) { return !HoldsAsset(file, type); });
    return files;
}

std::optional<std::string> Content::ReadFile(std::string_view path) {
    return ContentFolders::Read(path);
}

Asset& Content::CreateAsset(const TypeInfo& type, Owner owner, std::string name) {
    return Service<ContentStore>().NewAsset(type, owner, std::move(name));
}

Asset& Content::DuplicateAsset(Owner owner, const Asset& original) {
    Asset& copy = CreateAsset(original.GetType(), owner, original.AssetName());
    // Casting to `void*` gives the start of the whole object, whichever base the reference names.
    // Both have the same type, so the fields lie at the same places.
    original.GetType().CopyFields(dynamic_cast<void*>(&copy), dynamic_cast<const void*>(&original), Remap());
    return copy;
}

void Content::Discard(Ref<Asset> asset) {
    if (asset) Service<ContentStore>().Disown(*asset);
}

}  // namespace engine
