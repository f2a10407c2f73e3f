#pragma once

#include "engine/Core.h"

namespace engine {

class Text;

/// The root of a house advert's template. The advert is over when its object is destroyed.
class AdvertCard : public Component {
public:
    Ref<SceneObject> WhileWatching;  ///< shown until a reward is earned
    Ref<SceneObject> WhenWatched;    ///< shown from then on, and all along on an advert without a reward
    Ref<Text> SecondsLeft;

    void ShowTimeLeft(double seconds);
    void Close() { GetSceneObject().Destroy(); }

    static void Describe(Type<AdvertCard>& type);
};

}  // namespace engine
