/*
 * Shows on a control that it is selected, by changing graphics, texts and objects, and puts them
 * back afterwards. Shared marks serve every selection, while the multiplayer lists hold one mark
 * per player, found by index. The resting looks are recorded when the component is created, and
 * each reset draws on that record. In local multiplayer the set of active players decides when the
 * shared marks may go back.
 */
#include "utils/input/SelectionView.h"

#include "engine/ui/Text.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::InputExtensions {

using namespace engine;

namespace {

// A mark is a graphic that takes a colour, a text that takes words, or an object that is shown or hidden.

void Show(Graphic& graphic, Color color) {
    graphic.SetColor(color);
}
void Show(Text& text, const std::string& words) {
    text.SetText(words);
}
void Show(SceneObject& object, bool active) {
    object.SetActive(active);
}

// Skips an index outside the list and an empty slot, so a player without a mark of some kind is
// simply not shown there.
template <class Mark, class Value>
void ShowOn(const std::vector<Ref<Mark>>& marks, int index, const Value& value) {
    if (index >= 0 && index < std::ssize(marks) && marks[index]) Show(*marks[index], value);
}

template <class Mark, class Value>
void ShowOnAll(const std::vector<Ref<Mark>>& marks, const Value& value) {
    for (int index = 0; index < std::ssize(marks); ++index) ShowOn(marks, index, value);
}

template <class Mark, class Value>
void Restore(const std::vector<Ref<Mark>>& marks, int index, const std::vector<Value>& cached) {
    // Checks the record's size as well, because the list of marks may have grown since the values
    // were cached.
    if (index >= 0 && index < std::ssize(cached)) ShowOn(marks, index, cached[index]);
}

template <class Mark, class Value>
void RestoreAll(const std::vector<Ref<Mark>>& marks, const std::vector<Value>& cached) {
    for (int index = 0; index < std::ssize(cached); ++index) Restore(marks, index, cached);
}

std::vector<Color> ColorsOf(const std::vector<Ref<Graphic>>& graphics) {
    std::vector<Color> colors;
    // An empty slot still gets an entry, which keeps the colours at the same indexes as their
    // graphics.
    for (const Ref<Graphic>& graphic : graphics) colors.push_back(graphic ? graphic->Color() : Color());
    return colors;
}

std::vector<std::string> WordsOf(const std::vector<Ref<Text>>& texts) {
    std::vector<std::string> words;
    for (const Ref<Text>& text : texts) words.push_back(text ? text->GetText() : "");
    return words;
}

}  // namespace

ENGINE_REGISTER(SelectionView);

void SelectionView::Describe(engine::Type<SelectionView>& type) {
    type.Field("_graphicsToColorChange", &SelectionView::_graphicsToColorChange);
    type.Field("_textsToChange", &SelectionView::_textsToChange);
    type.Field("_sceneObjectsToActivate", &SelectionView::_sceneObjectsToActivate);
    type.Field("_localMultiplayer", &SelectionView::_localMultiplayer);
    type.Field("_multiplayerGraphicsToColorChange", &SelectionView::_multiplayerGraphicsToColorChange);
    type.Field("_multiplayerTextsToChange", &SelectionView::_multiplayerTextsToChange);
    type.Field("_multiplayerSceneObjectsToActivate", &SelectionView::_multiplayerSceneObjectsToActivate);
    type.Field("OnSelect", &SelectionView::OnSelect);
    type.Field("OnDeselect", &SelectionView::OnDeselect);
    type.Operation("Select", &SelectionView::Select);
    type.Operation("Deselect", &SelectionView::Deselect);
    type.Operation("CacheValues", &SelectionView::CacheValues);
    type.Operation("ResetValues", &SelectionView::ResetValues);
}

void SelectionView::Created() {
    // Must come before the reset, which writes back what is recorded here.
    CacheValues();
    ResetValues();
}

// Call it only while nothing is selected; otherwise the highlight would be recorded as the resting
// look.
void SelectionView::CacheValues() {
    _cachedColors = ColorsOf(_graphicsToColorChange);
    _cachedTexts = WordsOf(_textsToChange);
    _multiplayerCachedColors = ColorsOf(_multiplayerGraphicsToColorChange);
    _multiplayerCachedTexts = WordsOf(_multiplayerTextsToChange);
}

void SelectionView::ResetValues() {
    RestoreAll(_graphicsToColorChange, _cachedColors);
    RestoreAll(_textsToChange, _cachedTexts);
    // Objects have no recorded state: a reset hides them even if they started out visible.
    ShowOnAll(_sceneObjectsToActivate, false);
    RestoreAll(_multiplayerGraphicsToColorChange, _multiplayerCachedColors);
    RestoreAll(_multiplayerTextsToChange, _multiplayerCachedTexts);
    ShowOnAll(_multiplayerSceneObjectsToActivate, false);
}

void SelectionView::Select(Color color, const std::string& text, int multiplayerIndex) {
    // Shared marks take the latest selection, so with two players on one control the second one's
    // colour and text replace the first's.
    ShowOnAll(_graphicsToColorChange, color);
    ShowOnAll(_textsToChange, text);
    ShowOnAll(_sceneObjectsToActivate, true);
    // Without local multiplayer, or with -1, no player is recorded, and the next `Deselect` can
    // reset everything at once if no others are active.
    if (_localMultiplayer && multiplayerIndex != -1) {
        ShowOn(_multiplayerGraphicsToColorChange, multiplayerIndex, color);
        ShowOn(_multiplayerTextsToChange, multiplayerIndex, text);
        ShowOn(_multiplayerSceneObjectsToActivate, multiplayerIndex, true);
        _activePlayerIndexes.insert(multiplayerIndex);
        _currentPlayerIndex = multiplayerIndex;
    }
    OnSelect.Invoke();
}

void SelectionView::Deselect(int multiplayerIndex) {
    // Only a recorded player has a mark to restore; for any other index the erase removes nothing.
    if (_activePlayerIndexes.erase(multiplayerIndex) > 0) RestorePlayerMark(multiplayerIndex);
    // With players 0 and 1 active, `Deselect(0)` restores only the mark of player 0 and stops
    // here. `Deselect(1)` then empties the set, resets the shared marks and raises the event.
    if (!_activePlayerIndexes.empty()) return;
    ResetValues();
    OnDeselect.Invoke();
}

void SelectionView::RestorePlayerMark(int index) {
    Restore(_multiplayerGraphicsToColorChange, index, _multiplayerCachedColors);
    Restore(_multiplayerTextsToChange, index, _multiplayerCachedTexts);
    ShowOn(_multiplayerSceneObjectsToActivate, index, false);
    _currentPlayerIndex = -1;
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::InputExtensions
