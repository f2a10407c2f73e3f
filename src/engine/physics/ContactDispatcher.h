#pragma once

namespace engine {

class SceneObject;

namespace simulation {
struct ContactEvent;
}

/// Calls the contact, trigger and joint hooks of components.
class ContactDispatcher {
public:
    /// To each of the two sides: on the collider's object, and on its body's if that is another.
    static void Dispatch(const simulation::ContactEvent& event);
    static void DispatchBreak(SceneObject& object, float force);

private:
    static void DispatchSide(const simulation::ContactEvent& event, int side);

    template <class Call>
    static void ForEachListener(SceneObject& object, Call call);
};

}  // namespace engine
