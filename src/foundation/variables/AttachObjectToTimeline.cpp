#include "foundation/variables/AttachObjectToTimeline.h"

#include <algorithm>

namespace Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants::Variables::Extension::Attaching {

using namespace engine;

void TimelineBinder::Describe(Type<TimelineBinder>& type) {
    type.Field("_playableDirector", &TimelineBinder::_playableDirector);
    type.Field("_trackName", &TimelineBinder::_trackName);
    type.Field("_attachOnStart", &TimelineBinder::_attachOnStart);
}

void TimelineBinder::Started() {
    if (!_attachOnStart) return;
    const std::vector<TimelineTrack>& tracks = _playableDirector->Timeline->Tracks;
    const auto track = std::ranges::find(tracks, _trackName, &TimelineTrack::Name);
    if (track == tracks.end()) return;
    if (const Ref<VariableObject> variable = GetVariable())
        _playableDirector->SetBinding(track - tracks.begin(), variable->Value());
}

void AttachObjectToTimeline::Describe(Type<AttachObjectToTimeline>& type) {
    type.Extends<TimelineBinder>();
    type.Field("_objectToAttach", &AttachObjectToTimeline::_objectToAttach);
}
ENGINE_REGISTER(AttachObjectToTimeline);

namespace ByAssetReference {

void AttachObjectToTimelineByAssetReference::Describe(Type<AttachObjectToTimelineByAssetReference>& type) {
    type.Extends<TimelineBinder>();
    type.Field("_objectToAttach", &AttachObjectToTimelineByAssetReference::_objectToAttach);
}
ENGINE_REGISTER(AttachObjectToTimelineByAssetReference);

Ref<VariableObject> AttachObjectToTimelineByAssetReference::GetVariable() const {
    return _objectToAttach.Load<VariableObject>().WaitForCompletion().Result<VariableObject>();
}

}  // namespace ByAssetReference

}  // namespace Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants::Variables::Extension::Attaching
