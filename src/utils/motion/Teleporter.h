#pragma once

#include <array>

#include "engine/feedback/FeedbackPlayer.h"
#include "foundation/names/Names.h"
#include "utils/sensing/TriggerEnterExitEvents.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// A pair of triggers, each of which sends what enters it to the other.
class Teleporter : public engine::Component {
public:
    /// One end of the pair.
    class TeleportTrigger {
    public:
        engine::Ref<Utils::TriggerEnterExitEvents> TriggerEnterExitEvents() const { return _triggerEnterExitEvents; }
        engine::Ref<engine::Collider> TriggerCollider() const { return _triggerCollider; }

        static void Describe(engine::Type<TeleportTrigger>& type);

    private:
        engine::Ref<Utils::TriggerEnterExitEvents> _triggerEnterExitEvents;
        engine::Ref<engine::Collider> _triggerCollider;
    };

    std::string Validate() const override;
    static void Describe(engine::Type<Teleporter>& type);

protected:
    void Enabled() override;
    void Disabled() override;
    void PhysicsStep() override;

private:
    static constexpr int EndCount = 2;

    void Teleport(int entrance, engine::Ref<engine::Collider> traveller);
    void PlayEffect(int end, const engine::Collider& traveller) const;
    void AtChosenMoment(engine::Callback<> move) const;

    std::vector<TeleportTrigger> _teleports{EndCount};
    bool _teleportWithRelativePosition = true;
    bool _rotateOnTeleport = true;
    bool _teleportWithRelativeRotation = true;
    helpful::UpdateType _teleportOnUpdateType = helpful::UpdateType::PerFrame;
    std::vector<engine::Ref<engine::FeedbackPlayer>> _teleportFXs{EndCount};  ///< one for each end

    /// What was put into each end and has not left it yet, and so must not be sent back.
    std::array<std::vector<engine::Ref<engine::Collider>>, EndCount> _arrivals;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
