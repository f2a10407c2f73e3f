/*
 * Turns presets into running tween sequences and ends them again by index or by identity.
 * WithTargets picks the target list that a preset's kind uses, and VisitProperty hands an object,
 * getter, setter and end value to a visitor; capturing start values and building a sequence are
 * two visitors over that same walk. Created captures the start values, so it has to run before a
 * preset that tweens from a captured value is started. StartTween files its sequence in _sequences
 * under the preset's index, which IsRunning and the stop methods read. At the end Complete raises
 * the preset's event and then the callbacks kept for that index.
 */
#include "utils/tweening/Tweener.h"

#include "engine/animation/Tweens.h"
#include "engine/math/Hash.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

namespace {

using Kind = TweenInfo::AnimationTypes;

bool FadesRenderers(const TweenInfo& info) {
    return info.TweenType() == Kind::Fade && info.FadeObjectType() == TweenInfo::FadeObjects::Renderer;
}

// The kind has to be tested as well: Renderer is the default colour object, so a Move preset that
// never set it would otherwise pass.
bool ColorsRenderers(const TweenInfo& info) {
    return info.TweenType() == Kind::ColorChange &&
           info.ColorChangeObjectType() == TweenInfo::ColorChangeObjects::Renderer;
}

/// Calls `visit` with the one list of targets that the preset's kind uses.
template <class Visit>
auto WithTargets(TweenInfo& info, Visit visit) {
    // The two renderer cases go first, so a Fade that gets past them can only mean canvas groups,
    // and a ColorChange only graphics. Move, Rotate and Scale share the transform list. `visit`
    // must return the same type for each kind of list, or the deduced return type does not
    // compile.
    if (FadesRenderers(info)) return visit(info.FadeRendererObjects());
    if (ColorsRenderers(info)) return visit(info.ColorChangeRendererObjects());
    if (info.TweenType() == Kind::Fade) return visit(info.FadeCanvasGroupObjects());
    if (info.TweenType() == Kind::ColorChange) return visit(info.ColorChangeGraphicObjects());
    return visit(info.TransformObjects());
}

/// 0 means none.
int IdentityOf(TweenInfo& info) {
    if (!info.ObjectAndTweenTypeBasedId()) return info.TweenId().empty() ? 0 : HashText(info.TweenId());
    // The first target alone stands for the preset: two Move presets whose lists begin with the
    // same object share an identity, whatever follows in the lists. If that first entry is null
    // the result is 0, even when later entries are set.
    return WithTargets(info, [&](const auto& targets) {
        if (targets.empty() || !targets.front()) return 0;
        return HashText(fmt::format("{}{}", targets.front()->InstanceId(), EnumName(info.TweenType())));
    });
}

// The overloads of VisitProperty name what a preset drives on one target, as `visit(object, getter, setter, endValue)`.
// A target that lacks the rectangle, body or material in question is skipped.

template <class Visit>
void VisitMove(const TweenInfo& info, Ref<Transform> target, Visit visit) {
    const Vector3 end = info.TargetVector();
    // The mapping uses the target's pose at this moment, so the end stays put while the target
    // moves. With an unrotated, unscaled target at (5, 0, 0) and an end of (1, 0, 0), a body heads
    // for (6, 0, 0), whereas a plain transform below sets its local position to (1, 0, 0).
    const Vector3 mappedEnd = info.TweenInLocalSpace() ? target->TransformPoint(end) : end;
    if (info.IsRectTransform()) {
        if (const Ref<RectTransform> rect = target->Find<RectTransform>())
            visit(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, mappedEnd.XY());
    } else if (info.IsRigidbody()) {
        if (const Ref<RigidBody> body = target->Find<RigidBody>())
            visit(body, &RigidBody::Position, &RigidBody::MovePosition, mappedEnd);
    } else if (info.TweenInLocalSpace()) {
        visit(target, &Transform::LocalPosition, &Transform::SetLocalPosition, end);
    } else {
        visit(target, &Transform::Position, &Transform::SetPosition, end);
    }
}

template <class Visit>
void VisitRotate(const TweenInfo& info, Ref<Transform> target, Visit visit) {
    // A body ignores the local space flag here, and the rectangle flag plays no part in a turn.
    // The end is passed as Euler degrees although the start is set as a quaternion.
    if (info.IsRigidbody()) {
        if (const Ref<RigidBody> body = target->Find<RigidBody>())
            visit(body, &RigidBody::Rotation, &RigidBody::MoveRotation, info.TargetVector());
    } else if (info.TweenInLocalSpace()) {
        visit(target, &Transform::LocalRotation, &Transform::SetLocalRotation, info.TargetVector());
    } else {
        visit(target, &Transform::Rotation, &Transform::SetRotation, info.TargetVector());
    }
}

template <class Visit>
void VisitProperty(const TweenInfo& info, Ref<Transform> target, Visit visit) {
    if (info.TweenType() == Kind::Move) return VisitMove(info, target, visit);
    if (info.TweenType() == Kind::Rotate) return VisitRotate(info, target, visit);
    // What is left is Scale, since fade and colour presets bring other target types and land in
    // the other overloads.
    visit(target, &Transform::LocalScale, &Transform::SetLocalScale, info.TargetVector());
}

template <class Visit>
void VisitProperty(const TweenInfo& info, Ref<CanvasGroup> target, Visit visit) {
    visit(target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, info.TargetValue());
}

template <class Visit>
void VisitProperty(const TweenInfo& info, Ref<Graphic> target, Visit visit) {
    visit(target, &Graphic::Color, &Graphic::SetColor, info.TargetColor());
}

template <class Visit>
void VisitProperty(const TweenInfo& info, Ref<Renderer> target, Visit visit) {
    // Leaves before the accessors below would reach for the main colour of a material. They
    // capture nothing, so the tween can keep them after this function has returned.
    if (!target->SharedMaterial()) return;
    const auto getAlpha = [](Renderer& renderer) { return renderer.OwnMaterial()->MainColor.a; };
    const auto setAlpha = [](Renderer& renderer, float alpha) { renderer.OwnMaterial()->MainColor.a = alpha; };
    const auto getColor = [](Renderer& renderer) { return renderer.OwnMaterial()->MainColor; };
    const auto setColor = [](Renderer& renderer, Color color) { renderer.OwnMaterial()->MainColor = color; };
    // A fade touches alpha alone and keeps the other channels, while a colour change writes the
    // whole colour, alpha included.
    if (info.TweenType() == Kind::Fade)
        visit(target, getAlpha, setAlpha, info.TargetValue());
    else
        visit(target, getColor, setColor, info.TargetColor());
}

/// Keeps a value of any driven type as the preset's start value.
struct InitialValueWriter {
    TweenInfo& Info;

    void operator()(float alpha) const { Info.InitialValue = alpha; }
    void operator()(Color color) const { Info.InitialColor = color; }
    void operator()(Vector2 point) const { Info.InitialVector = Vector3(point); }
    void operator()(Vector3 vector) const { Info.InitialVector = vector; }
    // Stored as Euler angles because the preset has one vector for moves, turns and scalings;
    // StartValue turns it back into a quaternion.
    void operator()(Quaternion rotation) const { Info.InitialVector = rotation.Euler(); }
};

/// The preset's start value, as whichever type a setter takes.
struct StartValue {
    const TweenInfo& Info;

    // The parameter type of the setter picks the conversion, so the caller need not know whether
    // it drives an alpha, a colour, a point or a rotation. A new driven type needs a conversion
    // here and an overload in InitialValueWriter.
    operator float() const { return Info.FromCustom() ? Info.FromValue() : Info.InitialValue; }
    operator Color() const { return Info.FromCustom() ? Info.FromColor() : Info.InitialColor; }
    operator Vector3() const { return Info.FromCustom() ? Info.FromVector() : Info.InitialVector; }
    operator Vector2() const { return operator Vector3().XY(); }
    operator Quaternion() const { return Quaternion::FromEuler(operator Vector3()); }
};

template <class T, class Setter>
void JumpTo(T& target, Setter set, StartValue start) {
    std::invoke(set, target, start);
}

// A body's moves wait for the next step and push whatever is in the way, so it is put at its start directly.
void JumpTo(RigidBody& body, void (RigidBody::*)(Vector3), StartValue start) {
    // The setter parameter is unnamed because its type merely selects this overload over the
    // template.
    body.SetPosition(start);
}

void JumpTo(RigidBody& body, void (RigidBody::*)(Quaternion), StartValue start) {
    body.SetRotation(start);
}

template <class T>
TweenInfo::Targets<Renderer> RenderersBelow(const Component& root) {
    const std::vector<Ref<T>> found = root.FindAllInChildren<T>(Inactive::Include);
    // Copied element by element, since a vector of a derived renderer's references does not
    // convert to a vector of Renderer references.
    return {found.begin(), found.end()};
}

}  // namespace

void Tweener::Describe(Type<Tweener>& type) {
    type.Field("_startOnAwake", &Tweener::_startOnAwake);
    type.Field("_tweensOnStart", &Tweener::_tweensOnStart);
    type.Field("_tweenInfos", &Tweener::_tweenInfos).Bare("_tweenInfos");
    // Giving the indices in this notation also switches on the automatic start, so the flag need
    // not be set beside it.
    type.Notation("play", [](Tweener& tweener, const Node& node, Reader& reader) {
        tweener._startOnAwake = true;
        Codec<std::vector<int>>::Read(tweener._tweensOnStart, node, reader);
    });
    const auto tweens = [](const Tweener& tweener) { return tweener._tweenInfos.size(); };
    type.Operation("StartTween", Overload<int>(&Tweener::StartTween)).Picks("tweens", tweens);
    type.Operation("StopTween", &Tweener::StopTween).Picks("tweens", tweens);
    type.Operation("StopTweenWithComplete", &Tweener::StopTweenWithComplete).Picks("tweens", tweens);
    type.Operation("StopAllTweens", &Tweener::StopAllTweens);
    // An id that none of its presets carries would stop nothing that content can know of.
    const auto ids = [](const Tweener& tweener) {
        std::vector<std::string> ids;
        for (const TweenInfo& info : tweener._tweenInfos)
            if (!info.ObjectAndTweenTypeBasedId() && !info.TweenId().empty()) ids.push_back(info.TweenId());
        return ids;
    };
    type.Operation("StopById", &Tweener::StopById).PicksNamed("ids of its tweens", ids);
    type.Operation("StopByIdWithComplete", &Tweener::StopByIdWithComplete).PicksNamed("ids of its tweens", ids);
    type.ExecutionOrder(-100);  // others start presets as they are created, and the start values must be known by then
}
ENGINE_REGISTER(Tweener);

void Tweener::Created() {
    for (TweenInfo& info : _tweenInfos) {
        // Must come before the capture, which reads this list. It replaces whatever targets the
        // list held.
        if (info.UseSelfTransform()) info.TransformObjects() = {&GetTransform()};
        SetInitialValues(info);
    }
    // Waits until the loop has prepared all presets, because starting one may raise listeners that
    // start another.
    if (_startOnAwake) DoStartTween();
}

void Tweener::DoStartTween() {
    for (const int index : _tweensOnStart) StartTween(index);
}

void Tweener::SetInitialValues(TweenInfo& info) {
    if (!info.TweenFromInitial() || info.FromCustom()) return;
    // The walk overwrites the same value at each target, so the last one reached wins. With
    // targets A, null, B, a move or turn keeps the value of A, while a scaling, fade or colour
    // change skips the gap and keeps that of B.
    const bool stopsAtMissingTarget = info.TweenType() == Kind::Move || info.TweenType() == Kind::Rotate;
    const auto capture = [&](auto object, auto get, auto, auto) {
        InitialValueWriter{info}(std::invoke(get, *object));
    };
    WithTargets(info, [&](const auto& targets) {
        for (const auto& target : targets) {
            if (target)
                VisitProperty(info, target, capture);
            else if (stopsAtMissingTarget)
                break;
        }
    });
}

void Tweener::StartTween(int index) {
    if (!HasPreset(index) || IsRunning(index)) return;
    TweenInfo& info = _tweenInfos[index];
    // Refilled before the identity is worked out, as that may depend on the first target.
    if (info.FindSelectedComponentsInChildren()) GetComponentsInChildrenByTweenInfoIndex(index);

    const int identity = IdentityOf(info);
    // Killed before the new sequence takes the identity, otherwise the preset would end its own
    // start.
    if (identity != 0 && info.KillWithSameId()) Tweens::Kill(identity);

    const Sequence sequence = BuildSequence(info);
    if (identity != 0) sequence.SetId(identity);
    // Holds the index and not a reference to the preset, which would dangle if the vector of
    // presets reallocated.
    sequence.OnComplete([this, index] { Complete(index); });
    _sequences[index] = sequence;
    // Raised once the sequence is filed, so a listener that asks about this preset finds the new
    // one. A start delay does not hold the event back.
    info.OnStart().Invoke();
}

void Tweener::StartTween(int index, Callback<> onComplete) {
    if (!HasPreset(index)) return;
    // Stored before the start is tried: for a preset that is running the start does nothing, yet
    // the callback still waits for its completion. A kill without completion leaves it waiting for
    // a later one.
    _completionCallbacks[index].Add(std::move(onComplete));
    StartTween(index);
}

Sequence Tweener::BuildSequence(TweenInfo& info) {
    const Sequence sequence = Tweens::MakeSequence(this);
    const auto join = [&](auto object, auto get, auto set, auto end) {
        // Comes before the tween is made, so that the tween sets out from the start value. The
        // jump is immediate, so targets already stand there during a start delay.
        if (info.TweenFromInitial()) JumpTo(*object, set, StartValue{info});
        sequence.Join(Tweens::Property(this, object, get, set, end, info.Time()).SetEase(info.EaseType()));
    };
    WithTargets(info, [&](const auto& targets) {
        for (const auto& target : targets)
            if (target) VisitProperty(info, target, join);
    });

    sequence.SetUpdate(info.UpdateType()).SetUnscaled(info.IgnoreTimescale());
    sequence.SetRelative(info.IsRelative()).SetSpeedBased(info.IsSpeedBased()).SetLoops(info.Loops(), info.LoopType());
    // Being part of the sequence, the delay is played again by each loop: a delay of 1 s, a time
    // of 2 s and 3 loops take 9 s.
    if (info.StartDelay() > 0) sequence.PrependInterval(info.StartDelay());
    return sequence;
}

void Tweener::Complete(int index) {
    // Taken first: a listener may start the preset again, with a callback for the completion after this one.
    const CallbackList<> callbacks = std::exchange(_completionCallbacks[index], {});
    _tweenInfos.at(index).OnComplete().Invoke();
    callbacks.Invoke();
}

bool Tweener::IsRunning(int index) const {
    return _sequences.contains(index) && _sequences.at(index).IsActive();
}

void Tweener::Stop(int index, bool complete) {
    // A sequence that is active but not playing is left alone. An unknown index has no entry and
    // ends at IsRunning.
    if (IsRunning(index) && _sequences.at(index).IsPlaying()) _sequences.at(index).Kill(complete);
}

void Tweener::StopAllTweens(bool complete) {
    // Sequences started during the walk are missing from this copy and therefore keep running.
    const std::map<int, Sequence> running = _sequences;  // a completion may start other presets
    for (const auto& [index, sequence] : running)
        if (sequence.IsPlaying()) sequence.Kill(complete);
}

void Tweener::KillAll() {
    // The map is emptied first, so when Destroyed follows Disabled the second call finds nothing
    // left. The sequences' completion handlers hold `this` and must not outlive it.
    for (const auto& [index, sequence] : std::exchange(_sequences, {})) sequence.Kill();
}

void Tweener::StopById(const std::string& id) {
    StopWithId(id, false);
}

void Tweener::StopByIdWithComplete(const std::string& id) {
    StopWithId(id, true);
}

void Tweener::StopWithId(const std::string& id, bool complete) {
    // Two forms of the id are in use: the text itself, and the hash that IdentityOf gives a
    // preset. A preset whose identity comes from its target is not found by its TweenId.
    Tweens::Kill(id, complete);
    Tweens::Kill(HashText(id), complete);  // as a preset carries it
}

void Tweener::GetComponentsInChildrenByTweenInfoIndex(int index) {
    WithTargets(_tweenInfos.at(index), [this]<class T>(TweenInfo::Targets<T>& targets) {
        // Replaces the list, so targets set by hand are lost. Transform lists stay as they are,
        // which leaves move, turn and scale presets untouched.
        if constexpr (!std::is_same_v<T, Transform>) targets = FindAllInChildren<T>(Inactive::Include);
    });
}

void Tweener::GetSelectedComponentsInChildren() {
    for (int index = 0; HasPreset(index); ++index) GetComponentsInChildrenByTweenInfoIndex(index);
}

void Tweener::GetMeshRenderersInChildren() {
    SetRendererTargets(RenderersBelow<MeshRenderer>(*this));
}

void Tweener::GetSkinnedMeshRenderers() {
    SetRendererTargets(RenderersBelow<SkinnedMeshRenderer>(*this));
}

// Replaces and does not add: mesh renderers followed by skinned ones leave just the skinned ones.
// A preset that searches its children at every start overwrites this choice with renderers of any
// type when it next starts.
void Tweener::SetRendererTargets(const TweenInfo::Targets<Renderer>& renderers) {
    for (TweenInfo& info : _tweenInfos) {
        if (FadesRenderers(info)) info.FadeRendererObjects() = renderers;
        if (ColorsRenderers(info)) info.ColorChangeRendererObjects() = renderers;
    }
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
