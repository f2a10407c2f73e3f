#pragma once

#include "engine/feedback/FeedbackPlayer.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Extensions::FeedbackExtensions {

/// A feedback player that wired events can play at the position they carry.
class FeedbackPlayerCustom : public engine::FeedbackPlayer {
public:
    using FeedbackPlayer::PlayFeedbacks;
    void PlayFeedbacks(engine::Vector3 position) { PlayFeedbacks(position, 1, false); }

    static void Describe(engine::Type<FeedbackPlayerCustom>& type);
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Extensions::FeedbackExtensions
