#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/content/AssetReference.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "foundation/variables/ConstantBase.h"

namespace Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants::Variables {

// Named slots through which components share a value without knowing one another. Nothing in them is saved.
class VariableFloat : public ConstantBase<float> {};
class VariableInt : public ConstantBase<int> {};
class VariableString : public ConstantBase<std::string> {};
class VariableSceneObject : public ConstantBase<engine::Ref<engine::SceneObject>> {};
class VariableObject : public ConstantBase<engine::Ref<engine::Object>> {};
class VariableCamera : public ConstantBase<engine::Ref<engine::Camera>> {};
class VariableAudioClip : public ConstantBase<engine::Ref<engine::AudioClip>> {};
class VariableAssetReference : public ConstantBase<engine::AssetReference> {};

}  // namespace Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants::Variables
