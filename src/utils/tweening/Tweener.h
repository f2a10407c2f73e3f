#pragma once

#include <map>

#include "utils/tweening/TweenInfo.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Plays tween presets by their index. Disabling it kills them, without completion.
class Tweener : public engine::Component {
public:
    using TweenInfo = Utils::TweenInfo;

    bool _startOnAwake = false;
    std::vector<int> _tweensOnStart;
    std::vector<TweenInfo> _tweenInfos;

    /// Ignored for an unknown index, and while that preset runs.
    void StartTween(int index);
    /// `onComplete` is called once, at the preset's next completion, also when it is running already.
    void StartTween(int index, engine::Callback<> onComplete);
    bool IsRunning(int index) const;

    void StopTween(int index) { Stop(index, false); }
    void StopTweenWithComplete(int index) { Stop(index, true); }
    void StopAllTweens(bool complete);

    /// These reach the tweens of an id, those of the presets that carry it among them, wherever they were started.
    void StopById(const std::string& id);
    void StopByIdWithComplete(const std::string& id);

    /// Each refills the targets of the fade and colour presets from this object and those below it.
    void GetSelectedComponentsInChildren();
    void GetMeshRenderersInChildren();
    void GetSkinnedMeshRenderers();

    static void Describe(engine::Type<Tweener>& type);

protected:
    void Created() override;
    void Disabled() override { KillAll(); }
    void Destroyed() override { KillAll(); }

private:
    bool HasPreset(int index) const { return index >= 0 && index < std::ssize(_tweenInfos); }
    void DoStartTween();
    static void SetInitialValues(TweenInfo& info);
    void GetComponentsInChildrenByTweenInfoIndex(int index);
    void SetRendererTargets(const TweenInfo::Targets<engine::Renderer>& renderers);
    engine::Sequence BuildSequence(TweenInfo& info);
    void Complete(int index);
    void Stop(int index, bool complete);
    void StopWithId(const std::string& id, bool complete);
    void KillAll();

    std::map<int, engine::Sequence> _sequences;  ///< the latest of each preset, running while it is active
    std::map<int, engine::CallbackList<>> _completionCallbacks;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
