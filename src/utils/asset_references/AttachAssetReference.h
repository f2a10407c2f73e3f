#pragma once

#include "engine/Core.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/AssetReference.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::AssetReferenceHelpers {

/// Loads one referenced asset, at start or on request, and holds it until told to release it.
template <class T>
class AttachAssetReference : public engine::Component {
public:
    engine::AssetReference _assetToAttach;
    bool _attachOnStart = false;

    /// Starts the load, whatever the asset's class.
    virtual void AttachAudioClip() {
        // The new hold comes first, so that attaching again neither leaks the old one nor unloads the asset.
        std::exchange(_asyncOperation, _assetToAttach.Load<T>()).Release();
    }

    virtual void ReleaseAsset() {
        if (_asyncOperation.Succeeded()) _asyncOperation.Release();
    }

    static void Describe(engine::Type<AttachAssetReference>& type) {
        type.Field("_assetToAttach", &AttachAssetReference::_assetToAttach);
        // Read again through a notation of the same name, which holds the path to the class that is loaded.
        type.Notation("_assetToAttach",
                      [](AttachAssetReference& self, const engine::Node& node, engine::Reader& reader) {
                          engine::ReadPathTo<T>(self._assetToAttach, node, reader);
                      });
        type.Field("_attachOnStart", &AttachAssetReference::_attachOnStart);
        type.Operation("AttachAudioClip", &AttachAssetReference::AttachAudioClip);
        type.Operation("ReleaseAsset", &AttachAssetReference::ReleaseAsset);
    }

protected:
    void Started() override {
        if (_attachOnStart) AttachAudioClip();
    }

    engine::AssetOperation _asyncOperation;
};

/// Puts the loaded clip on an audio source.
class AttachAssetReferenceAudioClipToAudioSource : public AttachAssetReference<engine::AudioClip> {
public:
    engine::Ref<engine::AudioSource> _audioSource;

    void AttachAudioClip() override;
    void ReleaseAsset() override;

    static void Describe(engine::Type<AttachAssetReferenceAudioClipToAudioSource>& type);
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::AssetReferenceHelpers
