#pragma once

#include "engine/animation/TimelinePlayer.h"
#include "foundation/variables/Variables.h"

namespace Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants::Variables::Extension::Attaching {

/// At start, binds the first track of a name to what an object variable holds.
class TimelineBinder : public engine::Component {
public:
    engine::Ref<engine::TimelinePlayer> _playableDirector;
    std::string _trackName;
    bool _attachOnStart = false;

    static void Describe(engine::Type<TimelineBinder>& type);

protected:
    void Started() override;
    virtual engine::Ref<VariableObject> GetVariable() const = 0;
};

/// Names its variable directly.
class AttachObjectToTimeline : public TimelineBinder {
public:
    engine::Ref<VariableObject> _objectToAttach;

    static void Describe(engine::Type<AttachObjectToTimeline>& type);

protected:
    engine::Ref<VariableObject> GetVariable() const override { return _objectToAttach; }
};

namespace ByAssetReference {

/// Loads its variable when it binds, blocking, and never releases it.
class AttachObjectToTimelineByAssetReference : public TimelineBinder {
public:
    engine::AssetReference _objectToAttach;

    static void Describe(engine::Type<AttachObjectToTimelineByAssetReference>& type);

protected:
    engine::Ref<VariableObject> GetVariable() const override;
};

}  // namespace ByAssetReference

}  // namespace Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants::Variables::Extension::Attaching
