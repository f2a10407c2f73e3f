#pragma once

#include "engine/feedback/FeedbackPlayer.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables {

/// An effect that content may leave out. The functions below ignore a missing one.
using Effect = engine::Ref<engine::FeedbackPlayer>;

inline void Play(Effect effect) {
    if (effect) effect->PlayFeedbacks();
}

inline void PlayAt(Effect effect, engine::Vector3 position) {
    if (effect) effect->PlayFeedbacks(position, 1);
}

inline void Stop(Effect effect) {
    if (effect) effect->StopFeedbacks();
}

inline bool IsPlaying(Effect effect) {
    return effect && effect->IsPlaying();
}

/// Destroys the effect's whole object.
inline void Discard(Effect effect) {
    if (effect) effect->GetSceneObject().Destroy();
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables

namespace helpful {
using namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables;
}
