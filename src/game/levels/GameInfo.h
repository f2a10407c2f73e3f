#pragma once

#include "engine/content/ReferenceKind.h"
#include "kit/levels/LevelItemHelper.h"

namespace Tavrolin::Scripts::DataAssets {

/// A template that can be played as a level or a track: it has a road, a place where the player's vehicle appears and a
/// finish.
extern const engine::ReferenceKind PlayableLevel;

/// Carries the current level from scene to scene. It is never saved: each launch starts without one.
class GameInfo : public helpful::NotUnloadableDataAsset {
public:
    ENGINE_NESTED_ENUM(GameModes, Levels, Versus);

    engine::Ref<helpful::LevelItemInfo> LevelItemInfo;

    const helpful::ItemInfoList& LevelsInfoList() const { return *_levelsInfoList; }
    float EndGameTimeScale() const { return _endGameTimeScale; }

    int LevelCount() const { return static_cast<int>(LevelsInfoList().Objects().size()); }
    void SelectLevel(int index) { LevelItemInfo = LevelsInfoList().Objects().at(index).As<helpful::LevelItemInfo>(); }
    void SelectLastOpenedLevel() { SelectLevel(helpful::LevelItemHelper::GetLastLevelID(LevelsInfoList())); }
    /// Completes the current level, and moves on to the next if there is one.
    void CompleteLevel();

    static void Describe(engine::Type<GameInfo>& type);
    std::string Validate() const override;
    /// Why the template of a level cannot be played, as "file:line: what", or empty. A level has a road, a place where
    /// the player's vehicle appears and a finish. This loads the template, so loading the list does not ask it of every
    /// level.
    std::string LevelFault(int index) const;

private:
    engine::Ref<helpful::ItemInfoList> _levelsInfoList;
    float _endGameTimeScale = 1;  ///< of the slow motion at a finish or a loss
};

/// A player's name and colour.
class PlayerConstants {
public:
    const engine::LocalizedString& LocalizedName() const { return _localizedName; }
    engine::Color Color() const { return _color; }

    static void Describe(engine::Type<PlayerConstants>& type);

private:
    engine::LocalizedString _localizedName;
    engine::Color _color;
};

}  // namespace Tavrolin::Scripts::DataAssets
