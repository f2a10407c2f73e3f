/*
 * Loads content files, keeps them in a table by path, and owns the assets made from them or at run
 * time. `Open` enters a file in the table and reads it through an importer or as YAML, which gives
 * an asset, a library of assets, a template or a scene. Files may refer to each other in a cycle,
 * so a file can be found while it is still loading, and checks against it wait in `_waiting` until
 * it is done. Unloading runs in `UnloadUnowned`: files that nobody keeps are closed first, then
 * assets whose owner is gone are destroyed.
 */
#include "engine/content/ContentStore.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/content/ContentFolders.h"
#include "engine/content/Node.h"
#include "engine/content/TemplateBuilder.h"
#include "engine/core/Service.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr std::string_view YamlExtension = ".yaml";

// Head of the list of importers. These are global objects built in no fixed order across source
// files, so the head must have its value before any constructor runs.
constinit const Importer* LatestImporter = nullptr;

/// A file of several data assets.
class AssetLibrary : public Asset {
public:
    std::map<std::string, Ref<Asset>, std::less<>> Parts;

    Ref<Asset> FindPart(std::string_view name) override {
        const auto found = Parts.find(name);
        return found == Parts.end() ? nullptr : found->second;
    }
};

/// A text is read line by line, as names or entries, and each line may be shown: it is held to what a text in a YAML
/// file may be, and a file with no line in it is a fault rather than a list with nothing to pick from.
void ReadText(TextAsset& asset, std::string_view bytes) {
    // `AssetPath` leaves out the extension, and messages have to name the real file.
    const std::string file = asset.AssetPath() + ".txt";
    Node::CheckText(bytes, file);
    bool anyLine = false;
    int line = 1;
    for (std::size_t start = 0; start < bytes.size(); ++line) {
        // A last line without a line break ends at the end of the text. For `a\n\nb` the lines run
        // from 0 to 1, 2 to 2 and 3 to 4, and `start` becomes 5, which ends the loop.
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        if (end - start > LoadBudget::LongestText) {
            throw ContentError(fmt::format("{}:{}: a line of {} characters is longer than the {} allowed", file, line,
                                           end - start, LoadBudget::LongestText));
        }
        // A line of spaces, tabs or a carriage return alone counts as empty, so blank lines with
        // Windows endings do too.
        anyLine |= bytes.substr(start, end - start).find_first_not_of(" \t\r") != std::string_view::npos;
        start = end + 1;
    }
    if (!anyLine) throw ContentError(fmt::format("{}:1: the file holds no line of text", file));
    asset.Text = bytes;
}

const Importer TextImporter(".txt", Importer::Into<TextAsset, &ReadText>);

std::string WithoutExtension(const std::string& file) {
    return file.substr(0, file.rfind('.'));
}

}  // namespace

// Puts itself at the front of the list, with the former head as `_next`. The list holds its
// address, so an importer must stay in place as long as content is loaded.
Importer::Importer(std::string_view extension, Target target)
    : _extension(extension), _target(target), _next(std::exchange(LatestImporter, this)) {}

// Searches from the newest importer to the oldest, so of two that match a name the one built last
// is taken. Null means that `Read` treats the file as YAML.
const Importer* ContentStore::ImporterOf(std::string_view file) {
    const Importer* importer = LatestImporter;
    while (importer && !file.ends_with(importer->_extension)) importer = importer->_next;
    return importer;
}

const TypeInfo* ContentStore::ImportedType(std::string_view file) {
    const Importer* importer = ImporterOf(file);
    return importer ? &importer->_target.AssetType() : nullptr;
}

bool ContentStore::IsLoadable(std::string_view file) {
    return file.ends_with(YamlExtension) || ImporterOf(file);
}

std::optional<std::string> ContentStore::FileOf(std::string_view path) {
    const std::string stem(path.substr(0, path.find('#')));
    // Only hits are remembered. A path that was not found is looked up again next time, so a file
    // added later is found.
    if (const auto known = _fileOfPath.find(stem); known != _fileOfPath.end()) return known->second;

    // Sorted, so that the file chosen for a path does not depend on the order in which importers
    // were built.
    std::set<std::string_view> imported;
    for (const Importer* importer = LatestImporter; importer; importer = importer->_next) {
        imported.insert(importer->_extension);
    }
    // A path with a loadable extension is tried as it stands first, any other with `.yaml` first.
    // With importers for `.png` and `.txt`, `ui/logo` is tried as `ui/logo.yaml`, `ui/logo.png`
    // and `ui/logo.txt`.
    std::vector<std::string_view> extensions{IsLoadable(stem) ? "" : YamlExtension};
    extensions.insert(extensions.end(), imported.begin(), imported.end());
    for (const std::string_view extension : extensions) {
        const std::string file = stem + std::string(extension);
        if (ContentFolders::Has(file)) return _fileOfPath[stem] = file;
    }
    return std::nullopt;
}

// Never starts a load. The table is keyed by the full file name, so a path with and without its
// extension reaches the same entry.
ContentFile* ContentStore::FindLoaded(std::string_view path) {
    const std::optional<std::string> name = FileOf(path);
    const auto found = name ? _files.find(*name) : _files.end();
    return found == _files.end() ? nullptr : &found->second;
}

// Tells callers that the failure of an imported file is already logged, so that they return
// nothing without a second message.
bool ContentStore::IsUnreadableImport(std::string_view path) {
    const ContentFile* file = FindLoaded(path);
    return file && !file->Loading && (file->Faulty || !file->Root) && ImporterOf(file->Path);
}

ContentFile& ContentStore::Open(std::string_view path) {
    if (!ContentFolders::StaysInside(path))
        throw std::runtime_error(fmt::format("'{}' leaves the content folder", path));
    const std::optional<std::string> name = FileOf(path);
    if (!name) throw std::runtime_error(fmt::format("there is no '{}'", path));

    // Entered before it is read, so that a reference back to this file finds the entry instead of
    // reading it again without end. Reading can open more files, so the table must keep `file` in
    // place when it grows.
    const auto [slot, isNew] = _files.try_emplace(*name);
    ContentFile& file = slot->second;
    if (isNew) {
        file.Path = *name;
        file.Attempt([&] { Read(file); });
        // `Attempt` catches the faults of reading, so this line is reached after a failure too. It
        // has to come before the waiting checks, because `FindWhole` gives null for a file that is
        // loading.
        file.Loading = false;
        CheckWaiting(file);
        // Nothing may have kept or held the new file, so the next `UnloadUnowned` has to look
        // through the files.
        NoteReleased();
    }
    // A file that is still loading is being reached through a cycle of references, and reports its own faults.
    if (!file.Root || (file.Faulty && !file.Loading)) throw std::runtime_error(fmt::format("'{}' has faults", *name));
    return file;
}

Object& ContentStore::Keep(std::string_view path) {
    ContentFile& file = Open(path);
    // Stays set until `UnloadAll`, whatever `Holds` counts.
    file.Kept = true;
    return PartOf(file, path);
}

// Runs `check` on what `path` names and returns its fault, or an empty text. If that file is still
// loading, the check is queued and the empty text means only that nothing is known yet.
// `CheckWaiting` later reports a fault through `referrer`, whose address is stored, so that file
// must still exist then.
std::string ContentStore::CheckWhenWhole(std::string_view path, std::function<std::string(const Object&)> check,
                                         ContentFile& referrer, std::string where) {
    if (const ContentFile* loading = FindLoaded(path); loading && loading->Loading) {
        _waiting.emplace(loading->Path, WaitingCheck{std::string(path), std::move(check), &referrer, std::move(where)});
        return "";
    }
    const Object* named = FindWhole(path);
    return named ? check(*named) : "";
}

// Opens the file if needed. Null stands for a file that is loading, missing or faulty, or for an
// unknown part.
const Object* ContentStore::FindWhole(std::string_view path) {
    if (const ContentFile* loading = FindLoaded(path); loading && loading->Loading) return nullptr;
    try {
        return &PartOf(Open(path), path);
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

void ContentStore::CheckWaiting(const ContentFile& file) {
    auto [begin, end] = _waiting.equal_range(file.Path);
    std::vector<WaitingCheck> waiting;
    // Taken out of the table before any check runs, because a check can open files and so change
    // `_waiting` during the loop.
    for (auto entry = begin; entry != end; ++entry) waiting.push_back(std::move(entry->second));
    _waiting.erase(begin, end);
    // The queued checks are dropped with a faulty file, which has already logged its own fault.
    if (file.Faulty || !file.Root) return;
    for (WaitingCheck& each : waiting) {
        std::string fault;
        // If the check throws, `Attempt` logs it for the referring file and `fault` stays empty,
        // so it is not reported twice.
        each.Referrer->Attempt([&] { fault = each.Check(PartOf(file, each.Path)); });
        if (!fault.empty()) each.Referrer->Fail(Log::At(each.Where, fault));
    }
}

// Needs a file with a `Root`. Without `#` the path means the root itself. Only an asset has parts,
// so `#` on a template or scene ends in the error below.
Object& ContentStore::PartOf(const ContentFile& file, std::string_view path) {
    const std::size_t hash = path.find('#');
    if (hash == std::string_view::npos) return *file.Root;
    const Ref<Asset> whole = file.Root.As<Asset>();
    const Ref<Asset> part = whole ? whole->FindPart(path.substr(hash + 1)) : nullptr;
    if (!part) throw std::runtime_error(fmt::format("'{}' has no part '{}'", file.Path, path.substr(hash + 1)));
    return *part;
}

void ContentStore::Read(ContentFile& file) {
    const std::optional<std::string> bytes = ContentFolders::Read(file.Path);
    if (!bytes) throw std::runtime_error("the file cannot be read");

    const Importer* importer = ImporterOf(file.Path);
    if (!importer) return ReadYaml(file, Node::Parse(*bytes, file.Path));
    // The asset is made first because the importer fills it in place and may need its path, as
    // `ReadText` does for its messages. If the importer throws, `Loaded` is not called.
    Asset& asset = NewRootAsset(file, importer->_target.AssetType());
    importer->_target.Read(asset, *bytes);
    asset.Loaded();
}

void ContentStore::ReadYaml(ContentFile& file, const Node& root) {
    if (root.IsNull()) root.Fail("the file is empty");
    // Each folder holds files of one kind, so that a list in place of a level is not taken for an empty one.
    const bool isScene = file.Path.starts_with("scenes/");
    if (root.IsList() && !isScene) root.Fail("a list of objects is a scene, and scenes are kept in scenes/");
    if (root.IsList()) return TemplateBuilder(file).BuildScene(root);
    if (isScene) root.Fail("a scene is a list of objects");
    if (root.Find("assets")) return ReadLibrary(file, root);
    if (root.Find("type")) return ReadAsset(NewRootAsset(file, AssetTypeOf(root)), file, root);
    // A map with neither `assets` nor `type` is taken for a template.
    TemplateBuilder(file).BuildTemplate(root);
}

void ContentStore::ReadLibrary(ContentFile& file, const Node& root) {
    root.ExpectKeys({"assets"});
    auto& library = static_cast<AssetLibrary&>(NewRootAsset(file, TypeOf<AssetLibrary>()));
    const std::vector<Node>& entries = root.Find("assets")->AsMap();

    // All parts exist before any is read, so that they can refer to each other.
    for (const Node& entry : entries) {
        // Each part gets its own `Attempt`, so one with an unknown type is logged and left out
        // while the others are still read.
        file.Attempt([&] {
            const std::string path = library.AssetPath() + "#" + entry.Key();
            library.Parts[entry.Key()] = &NewAsset(AssetTypeOf(entry), &file, entry.Key(), path);
        });
    }
    // And all are read before any is checked, so that a part can be checked with what it refers to in the same file.
    for (const Node& entry : entries) {
        if (const Ref<Asset> part = library.FindPart(entry.Key()))
            file.Attempt([&] { ReadAssetFields(*part, file, entry); });
    }
    for (const Node& entry : entries) {
        if (const Ref<Asset> part = library.FindPart(entry.Key()))
            file.Attempt([&] { CheckAsset(*part, file, entry); });
    }
}

Asset& ContentStore::NewRootAsset(ContentFile& file, const TypeInfo& type) {
    // For `ui/icons.yaml` the path is `ui/icons` and the name `icons`. Without a slash, `rfind`
    // gives `npos`, and adding 1 wraps to 0, so the whole path becomes the name.
    const std::string path = WithoutExtension(file.Path);
    Asset& asset = NewAsset(type, &file, path.substr(path.rfind('/') + 1), path);
    // Set before any field is read, so that a cycle of references can already reach the asset.
    file.Root = &asset;
    return asset;
}

Asset& ContentStore::NewAsset(const TypeInfo& type, Owner owner, std::string name, std::string path) {
    std::unique_ptr<Object> object = type.Create();
    // Checked while `object` still owns the instance, so that the exception frees it.
    if (!dynamic_cast<Asset*>(object.get())) throw std::invalid_argument(type.Name() + " cannot be made as an asset");
    // Each instance is allocated on its own, so the returned reference stays good when `_assets`
    // moves its entries.
    Asset& asset = *_assets.emplace_back(std::unique_ptr<Asset>(static_cast<Asset*>(object.release())), owner).Instance;
    asset._name = std::move(name);
    asset._path = std::move(path);
    return asset;
}

void ContentStore::ReadAsset(Asset& asset, ContentFile& file, const Node& node) {
    ReadAssetFields(asset, file, node);
    CheckAsset(asset, file, node);
}

void ContentStore::ReadAssetFields(Asset& asset, ContentFile& file, const Node& node) {
    asset._file = file.Path;
    asset._line = node.Line();
    asset._fieldLines.clear();
    if (node.IsMap()) {
        for (const Node& entry : node.AsMap()) {
            std::string_view name = entry.Key();
            // A `+` at the end of a key is not part of the field's name, so the line is stored
            // under the bare name.
            if (name.ends_with('+')) name.remove_suffix(1);
            asset._fieldLines.emplace_back(name, entry.Line());
        }
    }
    Reader(file, nullptr).ReadFields(asset.GetType(), dynamic_cast<void*>(&asset), node);
}

void ContentStore::CheckAsset(Asset& asset, ContentFile& file, const Node& node) {
    // A fault anywhere in the file stops this, even one in another part of a library. `Loaded`
    // therefore runs only after the fields were read without fault and `FaultOf` found nothing.
    if (file.Faulty) return;
    if (const std::string fault = asset.GetType().FaultOf(asset); !fault.empty()) node.Fail(fault);
    asset.Loaded();
}

const TypeInfo& ContentStore::AssetTypeOf(const Node& node, const TypeInfo* fallback) {
    const Node* name = node.Find("type");
    if (!name && !fallback) node.Fail("an asset needs a 'type'");
    const TypeInfo* type = name ? TypeInfo::Find(name->AsText()) : fallback;
    // `type` can be null only if `name` was given, since a missing name without a fallback has
    // already failed. So `name` can be used here.
    if (!type) name->Fail(fmt::format("unknown type '{}'", name->AsText()));
    if (!type->Is(typeid(Asset)) || !type->CanCreate()) node.Fail(fmt::format("{} is not an asset type", type->Name()));
    return *type;
}

void ContentStore::Disown(const Asset& asset) {
    for (OwnedAsset& entry : _assets) {
        // Only clears the owner. The asset itself goes in the next `UnloadUnowned`.
        if (entry.Instance.get() == &asset) entry.AssetOwner = {};
    }
}

void ContentStore::CloseUnheldFiles() {
    std::erase_if(_files, [](const auto& entry) {
        const ContentFile& file = entry.second;
        const Ref<Asset> asset = file.Root.As<Asset>();
        // Being kept or held protects only a file without faults. A faulty YAML file is dropped,
        // so the next request reads it again.
        if (!file.Faulty && (file.Kept || file.Holds > 0 || (asset && asset->_keepsLoaded))) return false;
        // An imported file that cannot be read stays known as such, so that its fault is told once.
        if (file.Faulty && ImporterOf(file.Path)) return false;
        // The world is told to discard a template's root. Assets need no such step: erasing the
        // entry ends the file's life, and they then count as unowned.
        if (const Ref<SceneObject> root = file.Root.As<SceneObject>()) Service<World>().Discard(*root);
        return true;
    });
}

void ContentStore::UnloadUnowned() {
    if (std::exchange(_anyReleased, false)) CloseUnheldFiles();

    // An asset can own others, which go in the next round.
    const auto isOwned = [](const OwnedAsset& entry) { return entry.AssetOwner.IsAlive(); };
    // Runs until a round finds nothing to remove. When a file closes, the first round takes its
    // root asset and the second takes the parts which that asset owned.
    while (!std::ranges::all_of(_assets, isOwned)) {
        const auto unowned = std::ranges::stable_partition(_assets, isOwned);
        // Moved out of `_assets` first, so that `Unloading` can make or disown assets without
        // disturbing a loop over that list.
        const std::vector<OwnedAsset> leaving(std::move_iterator(unowned.begin()), std::move_iterator(unowned.end()));
        _assets.erase(unowned.begin(), unowned.end());
        // All leaving assets get this call before the first one ends its life, so that they can
        // still reach each other in it.
        for (const OwnedAsset& entry : leaving) RunGuarded([&] { entry.Instance->Unloading(); });
        for (const OwnedAsset& entry : leaving) entry.Instance->EndLife();
    }
}

void ContentStore::UnloadAll() {
    for (auto& [name, file] : _files) {
        file.Kept = false;
        file.Holds = 0;
    }
    for (OwnedAsset& entry : _assets) entry.AssetOwner = {};
    // Without this, `UnloadUnowned` would skip the files and remove only the assets.
    NoteReleased();
    UnloadUnowned();
}

}  // namespace engine
