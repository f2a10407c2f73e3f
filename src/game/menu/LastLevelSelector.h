#pragma once

#include "engine/scene/Component.h"
#include "game/levels/GameInfo.h"
#include "kit/levels/ItemCollectionUser.h"

namespace MainMenu {

/// Makes the last level reached the one that play will start.
class LastLevelSelector : public engine::Component, public helpful::ItemCollectionUser {
public:
    engine::Ref<Tavrolin::Scripts::DataAssets::GameInfo> GameInfo;

    /// The levels are read from the list whatever the collection says.
    std::string Validate() const override { return MissingList("LastLevelSelector", true); }
    static void Describe(engine::Type<LastLevelSelector>& type);

protected:
    void Enabled() override;
};

}  // namespace MainMenu
