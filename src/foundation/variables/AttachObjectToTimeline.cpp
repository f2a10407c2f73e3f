/*
 * At start, looks up a timeline track by name and binds it to the object that a variable holds at
 * that moment. The base class does the search and the binding, and asks the derived class for the
 * variable through GetVariable: one returns a reference it already has, the other loads an asset.
 * The variable is read once, so a later write to it does not rebind the track.
 */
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
    // The first match wins when tracks share a name. Its position serves as the binding's index:
    // with tracks Intro, Hero, Hero, the name Hero binds index 1.
    const auto track = std::ranges::find(tracks, _trackName, &TimelineTrack::Name);
    if (track == tracks.end()) return;
    // The variable is asked for only after a track was found, so a name that matches nothing costs
    // no asset load. An empty reference leaves the binding as it was.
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
    // Read again through a notation of the same name, so that a path to anything but a variable is refused at its line
    // and not when the binding first loads it.
    type.Notation("_objectToAttach",
                  [](AttachObjectToTimelineByAssetReference& self, const Node& node, Reader& reader) {
                      ReadPathTo<VariableObject>(self._objectToAttach, node, reader);
                  });
}
ENGINE_REGISTER(AttachObjectToTimelineByAssetReference);

// Started uses the variable in the same call, so the load has to be finished before this returns.
Ref<VariableObject> AttachObjectToTimelineByAssetReference::GetVariable() const {
    return _objectToAttach.Load<VariableObject>().WaitForCompletion().Result<VariableObject>();
}

}  // namespace ByAssetReference

}  // namespace Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants::Variables::Extension::Attaching
