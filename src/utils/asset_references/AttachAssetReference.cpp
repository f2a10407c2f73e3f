/*
 * Ties a loaded audio clip to an audio source: attaching waits for the load and sets the clip,
 * releasing clears it. The source must be set before either call, as it is used without a check.
 */
#include "utils/asset_references/AttachAssetReference.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::AssetReferenceHelpers {

void AttachAssetReferenceAudioClipToAudioSource::Describe(
    engine::Type<AttachAssetReferenceAudioClipToAudioSource>& type) {
    type.Extends<AttachAssetReference>();
    type.Field("_audioSource", &AttachAssetReferenceAudioClipToAudioSource::_audioSource);
}
ENGINE_REGISTER(AttachAssetReferenceAudioClipToAudioSource);

void AttachAssetReferenceAudioClipToAudioSource::AttachAudioClip() {
    AttachAssetReference::AttachAudioClip();
    // Blocks until the load started by the base has ended.
    _audioSource->SetClip(_asyncOperation.WaitForCompletion().Result<engine::AudioClip>());
}

void AttachAssetReferenceAudioClipToAudioSource::ReleaseAsset() {
    // The source lets go of the clip first, so that it does not keep one that may be unloaded.
    _audioSource->SetClip(nullptr);
    AttachAssetReference::ReleaseAsset();
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::AssetReferenceHelpers
