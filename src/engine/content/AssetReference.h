#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/content/Codec.h"
#include "engine/core/Callback.h"
#include "engine/math/Quaternion.h"

namespace engine {

class SceneObject;
class Transform;

ENGINE_ENUM(OperationStatus, None, Succeeded, Failed);

/// A load, instantiation, download or size query. Copies share one state, and a routine can await it. It runs at the
/// end of the frame in which it was started. An empty or released operation is not valid, and counts as done.
class AssetOperation {
public:
    bool IsValid() const;
    bool IsDone() const;
    OperationStatus Status() const;
    bool Succeeded() const { return Status() == OperationStatus::Succeeded; }
    /// In 0..1.
    float PercentComplete() const { return IsValid() && IsDone() ? 1.0f : 0.0f; }

    /// The asset or the instance; none before the end, after a failure and after the release.
    template <class T>
    Ref<T> Result() const {
        return ResultObject().As<T>();
    }
    /// The result of a size query: the bytes still to be fetched, of which installed content has none.
    std::int64_t Bytes() const { return 0; }

    /// Runs the operation now unless it is done.
    const AssetOperation& WaitForCompletion() const;
    /// Calls back when it is done, or at once when that is past. A release before the end drops the callback.
    void Then(Callback<const AssetOperation&> callback) const;
    /// Gives up the hold on the asset, which is unloaded with its last hold, and destroys an instantiation's instance.
    /// Harmless twice.
    void Release() const;

private:
    friend class AssetOperations;
    friend class AssetReference;
    struct State;

    Ref<Object> ResultObject() const;

    std::shared_ptr<State> _state;
};

/// Names an asset or a template without loading it. In content: its content path, which is checked to exist.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string path) : _path(std::move(path)) {}

    /// The asset's identifier.
    const std::string& Path() const { return _path; }
    /// Whether it names anything, whether or not that will load.
    bool IsSet() const { return !_path.empty(); }

    /// Done at once when the asset is in memory already. It fails when the asset is not a `T`.
    template <class T>
    AssetOperation Load() const {
        return Load(RefKind::Of<T>());
    }

    /// The instance holds the template until it is destroyed. It fails when the parent is gone by then.
    AssetOperation Instantiate(Ref<Transform> parent = nullptr) const;
    AssetOperation Instantiate(Vector3 position, Quaternion rotation) const;
    /// Destroys an instance made by `Instantiate`. For any other object it does nothing and gives false.
    static bool ReleaseInstance(Ref<SceneObject> instance);

    /// All content is installed with the game, so a download only checks that the asset is there,
    /// and 0 bytes remain to be fetched.
    AssetOperation Download() const;
    AssetOperation DownloadSize() const { return Download(); }

    bool operator==(const AssetReference&) const = default;

private:
    AssetOperation Load(const RefKind& kind) const;

    std::string _path;
};

ENGINE_PLAIN_CODEC(AssetReference);

/// Why the content that `reference` names cannot be loaded as a `kind`, "'textures/coin' is a Texture, not an
/// AudioClip", or empty. An imported file's class shows from its name, and a data asset is read to tell. A template is
/// loaded only where it is used, so here it must only be no picture, sound or scene. `madeFrom` is a class that the
/// wanted one can be made of, as a sprite is of a texture.
std::string ClassFaultOf(const AssetReference& reference, const RefKind& kind,
                         const std::type_info* madeFrom = nullptr);

/// Reads a path as its codec does, and refuses it at its line, under its key, when its content cannot be loaded as a
/// `T`. For a notation that stands for a field that loads a `T`.
template <class T>
void ReadPathTo(AssetReference& value, const Node& node, Reader& reader) {
    Codec<AssetReference>::Read(value, node, reader);
    std::string fault;
    try {
        fault = ClassFaultOf(value, RefKind::Of<T>());
    } catch (const std::runtime_error& error) {
        fault = error.what();
    }
    if (!fault.empty()) node.Fail(node.Key().empty() ? fault : fmt::format("{}: {}", node.Key(), fault));
}

}  // namespace engine
