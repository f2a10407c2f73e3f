#include "engine/content/AssetReference.h"

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/content/ContentFolders.h"
#include "engine/content/ContentStore.h"
#include "engine/core/Phase.h"
#include "engine/core/Service.h"
#include "engine/scene/SceneObject.h"

namespace engine {

struct AssetOperation::State {
    std::string Path;
    std::function<bool(State&)> Work;  ///< gives success; empty once it has begun
    OperationStatus Status = OperationStatus::None;
    Ref<Object> Result;
    CallbackList<const AssetOperation&> Waiting;
    bool MakesInstance = false;
    bool HoldsAsset = false;
    bool IsReleased = false;

    Ref<Object> Acquire() {
        const Ref<Object> asset = Content::Acquire(Path);
        HoldsAsset = static_cast<bool>(asset);
        return asset;
    }

    void DropHold() {
        if (std::exchange(HoldsAsset, false)) Content::Release(Path);
    }
};

/// The operations that are still to run, and the instances that hold a template.
class AssetOperations : public Lifeline {
public:
    using State = AssetOperation::State;

    AssetOperations() { OnPhase(Phase::Loading).Add({this, &AssetOperations::RunFrame}); }

    AssetOperation Start(const std::string& path, std::function<bool(State&)> work) {
        AssetOperation operation;
        operation._state = std::make_shared<State>(State{path, std::move(work)});
        return _pending.emplace_back(operation);
    }

    AssetOperation StartInstantiation(const std::string& path, std::function<Ref<SceneObject>(Ref<SceneObject>)> copy) {
        // The copy is made at the end of the frame, after what asked for it has returned.
        const AssetOperation operation =
            Start(path, [copy = std::move(copy), asker = LoadBudget::Asker::Current()](State& state) {
                const Ref<SceneObject> original = state.Acquire().As<SceneObject>();
                const LoadBudget::Asker asking(asker);
                if (original) state.Result = copy(original);
                return static_cast<bool>(state.Result);
            });
        operation._state->MakesInstance = true;
        return _instantiations.emplace_back(operation);
    }

    bool ReleaseInstance(Ref<SceneObject> instance) const {
        const auto madeIt = [&](const AssetOperation& operation) { return operation._state->Result == instance; };
        const auto operation = std::find_if(_instantiations.begin(), _instantiations.end(), madeIt);
        if (!instance || operation == _instantiations.end()) return false;
        operation->Release();
        return true;
    }

private:
    void RunFrame() {
        for (const AssetOperation& operation : std::exchange(_pending, {})) operation.WaitForCompletion();

        // Only now, after the new operations have taken their holds: a template that is wanted again stays loaded.
        std::erase_if(_instantiations, [](const AssetOperation& operation) {
            const bool isOver = operation.IsDone() && !operation._state->Result;
            if (isOver) operation._state->DropHold();
            return isOver;
        });
    }

    std::vector<AssetOperation> _pending;
    std::vector<AssetOperation> _instantiations;
};

bool AssetOperation::IsValid() const {
    return _state && !_state->IsReleased;
}

bool AssetOperation::IsDone() const {
    return !IsValid() || _state->Status != OperationStatus::None;
}

OperationStatus AssetOperation::Status() const {
    return IsValid() ? _state->Status : OperationStatus::None;
}

Ref<Object> AssetOperation::ResultObject() const {
    return IsValid() ? _state->Result : nullptr;
}

const AssetOperation& AssetOperation::WaitForCompletion() const {
    if (!IsValid() || !_state->Work) return *this;
    const AssetOperation self = *this;  // hooks and callbacks may overwrite this handle
    State& state = *self._state;

    bool succeeded = false;
    RunGuarded([&] { succeeded = std::exchange(state.Work, nullptr)(state); });
    if (!succeeded) state.DropHold();
    state.Status = succeeded ? OperationStatus::Succeeded : OperationStatus::Failed;
    std::exchange(state.Waiting, {}).Invoke(self);
    return *this;
}

void AssetOperation::Then(Callback<const AssetOperation&> callback) const {
    if (IsDone())
        callback(*this);
    else
        _state->Waiting.Add(std::move(callback));
}

void AssetOperation::Release() const {
    if (!IsValid()) return;
    _state->IsReleased = true;
    // An instance lives to the end of the frame, and needs what its template holds until then.
    if (_state->MakesInstance)
        Destroy(_state->Result.As<SceneObject>());
    else
        _state->DropHold();
}

AssetOperation AssetReference::Load(const RefKind& kind) const {
    const AssetOperation operation = Service<AssetOperations>().Start(_path, [kind](AssetOperation::State& state) {
        const Ref<Object> asset = state.Acquire();
        if (asset && kind.Accepts(asset.Get()))
            state.Result = asset;
        else if (asset)
            Log::Error("{} is not a {}", state.Path, TypeInfo::NameOf(*kind.Target));
        return static_cast<bool>(state.Result);
    });
    if (Content::IsLoaded(_path)) operation.WaitForCompletion();
    return operation;
}

AssetOperation AssetReference::Instantiate(Ref<Transform> parent) const {
    const bool needsParent = static_cast<bool>(parent);
    return Service<AssetOperations>().StartInstantiation(_path, [=](Ref<SceneObject> original) {
        return needsParent && (!parent || parent->IsDoomed()) ? nullptr : engine::Instantiate(original, parent);
    });
}

AssetOperation AssetReference::Instantiate(Vector3 position, Quaternion rotation) const {
    return Service<AssetOperations>().StartInstantiation(
        _path, [=](Ref<SceneObject> original) { return engine::Instantiate(original, position, rotation); });
}

bool AssetReference::ReleaseInstance(Ref<SceneObject> instance) {
    return Service<AssetOperations>().ReleaseInstance(instance);
}

AssetOperation AssetReference::Download() const {
    return Service<AssetOperations>().Start(_path,
                                            [](AssetOperation::State& state) { return Content::Exists(state.Path); });
}

namespace {

/// "a Texture", "an AudioClip".
std::string WithArticle(std::string_view noun) {
    const bool vowel = !noun.empty() && std::string_view("AEIOU").find(noun.front()) != std::string_view::npos;
    return fmt::format("{} {}", vowel ? "an" : "a", noun);
}

/// What a YAML file holds when it is a data asset, which no template reference may name: "a CarData", or "a data
/// asset" for a library or an unknown class; empty for a template. Only its shape is read, so that the answer is the
/// same whether or not the file is loaded yet. A file that is not a template by its own fault, such as a list of
/// objects outside scenes/, is refused when it is loaded, and takes nothing else with it.
std::string NotATemplate(const std::string& file) {
    const std::optional<std::string> text = ContentFolders::Read(file);
    if (!text) return "";
    try {
        const Node root = Node::Parse(*text, file);
        if (!root.IsMap()) return "";
        if (const Node* type = root.Find("type")) {
            const TypeInfo* named = type->IsMap() || type->IsList() ? nullptr : TypeInfo::Find(type->AsText());
            return named ? WithArticle(named->Name()) : "a data asset";
        }
        if (root.Find("assets")) return "a data asset";
    } catch (const ContentError&) {
    }
    return "";
}

}  // namespace

std::string ClassFaultOf(const AssetReference& reference, const RefKind& kind, const std::type_info* madeFrom) {
    if (!reference.IsSet()) return "";
    ContentStore& store = Service<ContentStore>();
    const std::string& path = reference.Path();
    const std::string file = store.FileOf(path).value_or(path);
    const bool wantsTemplate = *kind.Target == typeid(SceneObject);
    // A reference that may be loaded as anything, or made, needs only to name no scene.
    const bool wantsAnything = *kind.Target == typeid(Object);
    const std::string wanted = wantsTemplate   ? "a template"
                               : wantsAnything ? "an asset or a template"
                                               : WithArticle(TypeInfo::NameOf(*kind.Target));
    const auto refuse = [&](std::string_view is) { return fmt::format("'{}' is {}, not {}", path, is, wanted); };
    if (const TypeInfo* imported = path.find('#') == std::string::npos ? ContentStore::ImportedType(file) : nullptr) {
        if (wantsAnything || imported->Is(*kind.Target) || (madeFrom && imported->Is(*madeFrom))) return "";
        return refuse(WithArticle(imported->Name()));
    }
    if (file.starts_with("scenes/")) return refuse("a scene");
    if (wantsAnything) return "";
    const ContentFile* loaded = store.FindLoaded(path);
    if (wantsTemplate && !(loaded && !loaded->Loading && loaded->Root)) {
        const std::string is = path.find('#') == std::string::npos ? NotATemplate(file) : "";
        return is.empty() ? "" : refuse(is);
    }
    Object& named = store.Keep(path);
    if (kind.Accepts(&named) || (madeFrom && named.GetType().Is(*madeFrom))) return "";
    return refuse(WithArticle(named.GetType().Name()));
}

void Codec<AssetReference>::Read(AssetReference& value, const Node& node, Reader&) {
    value = node.IsNull() ? AssetReference() : AssetReference(node.AsText());
    if (value.IsSet() && !Content::Exists(value.Path()))
        node.Fail(fmt::format("there is no content '{}'", value.Path()));
}

}  // namespace engine
