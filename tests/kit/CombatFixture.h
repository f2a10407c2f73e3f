#pragma once

#include "kit/damage/Damagable.h"
#include "support/PhysicsTest.h"

namespace test {

using namespace helpful;

/// Makes targets and writes down what happens to them.
class CombatFixture : public PhysicsTest, public Lifeline {
protected:
    /// A floating one-metre cube with 100 health and an empty shield. `info` and `more` are YAML: fields of its
    /// `DamagableInfo`, and further components.
    Ref<Damagable> Target(Vector3 at, std::string_view info = "", std::string_view more = "") {
        const auto object = Spawn(fmt::format(R"(
            position: [{}, {}, {}]
            layer: Character
            components: [BoxCollider, RigidBody: {{UseGravity: false}}, Damagable: {{_damagableInfo: {{{}}}}},
              Attributes: {{
                _attributes: [{{_name: Health, _value: 100, _maxValue: 100}}, {{_name: Shield, _maxValue: 50}}],
                _supportAttributes: [{{_mainAttributeName: Health, _supportAttributeName: Shield}}]}}, {}]
        )",
                                              at.x, at.y, at.z, info, more));
        const auto target = object->Find<Damagable>();
        target->DamagableInfo().OnDeath.Add({this, [this] { ++Deaths; }});
        target->DamagableInfo().OnPostDamage.Add({this, [this](const DamageInfo& hit) { Hits.push_back(hit); }});
        return target;
    }

    int Deaths = 0;
    std::vector<DamageInfo> Hits;
};

}  // namespace test
