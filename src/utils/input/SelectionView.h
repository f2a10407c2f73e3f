#pragma once

#include <set>

#include "engine/Core.h"

namespace engine {
class Graphic;
class Text;
}  // namespace engine

namespace Tavrolin::Scripts::HelpfulScripts::Utils::InputExtensions {

/// Shows that a control is selected, and in local multiplayer by whom. A player index of -1 means a single player.
class SelectionView : public engine::Component {
public:
    engine::WiredEvent<> OnSelect;
    engine::WiredEvent<> OnDeselect;

    int CurrentMultiplayerPlayerIndex() const { return _currentPlayerIndex; }

    void Select(engine::Color color, const std::string& text, int multiplayerIndex);
    /// The control stays selected while other players have it.
    void Deselect(int multiplayerIndex);

    /// Takes the present look as the unselected one.
    void CacheValues();
    void ResetValues();

    static void Describe(engine::Type<SelectionView>& type);

protected:
    void Created() override;

private:
    using Graphics = std::vector<engine::Ref<engine::Graphic>>;
    using Texts = std::vector<engine::Ref<engine::Text>>;
    using Objects = std::vector<engine::Ref<engine::SceneObject>>;

    void RestorePlayerMark(int index);

    Graphics _graphicsToColorChange;
    Texts _textsToChange;
    Objects _sceneObjectsToActivate;
    bool _localMultiplayer = false;
    Graphics _multiplayerGraphicsToColorChange;  ///< by player index, like the next two
    Texts _multiplayerTextsToChange;
    Objects _multiplayerSceneObjectsToActivate;

    std::vector<engine::Color> _cachedColors;
    std::vector<std::string> _cachedTexts;
    std::vector<engine::Color> _multiplayerCachedColors;
    std::vector<std::string> _multiplayerCachedTexts;
    std::set<int> _activePlayerIndexes;
    int _currentPlayerIndex = -1;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::InputExtensions
