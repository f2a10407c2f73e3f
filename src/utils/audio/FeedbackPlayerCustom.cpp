/*
 * Registers the player and opens its position-only PlayFeedbacks to wired events.
 */
#include "utils/audio/FeedbackPlayerCustom.h"

namespace Tavrolin::Scripts::HelpfulScripts::Extensions::FeedbackExtensions {

void FeedbackPlayerCustom::Describe(engine::Type<FeedbackPlayerCustom>& type) {
    // The typed pointer picks one overload; the bare name would be ambiguous.
    void (FeedbackPlayerCustom::*playAt)(engine::Vector3) = &FeedbackPlayerCustom::PlayFeedbacks;
    type.Extends<FeedbackPlayer>();
    type.Operation("PlayFeedbacks", playAt);
}
ENGINE_REGISTER(FeedbackPlayerCustom);

}  // namespace Tavrolin::Scripts::HelpfulScripts::Extensions::FeedbackExtensions
