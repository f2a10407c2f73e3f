#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/tags/Tag.h"

namespace Tavrolin::Scripts::HelpfulScripts::Tags::Base {

/// A named list of tags.
class TagsSet {
public:
    const std::string& SetName() const { return _setName; }
    std::vector<engine::Ref<Tag>>& Tags() { return _tags; }
    const std::vector<engine::Ref<Tag>>& Tags() const { return _tags; }
    void SetTags(std::vector<engine::Ref<Tag>> tags) { _tags = std::move(tags); }

    static void Describe(engine::Type<TagsSet>& type);

private:
    std::string _setName;
    std::vector<engine::Ref<Tag>> _tags;
};

/// Gives a scene object sets of tags and keeps it registered under those of the current set. A change to a set that
/// does not exist is ignored. In content, a bare list of tags is one set.
class TagsComponent : public engine::Component {
public:
    std::vector<TagsSet> _tagsSets;
    int _startTagsSetIndex = 0;

    int CurrentSetIndex() const { return _currentSetIndex; }
    bool HasSet(int setIndex) const { return setIndex >= 0 && setIndex < std::ssize(_tagsSets); }
    /// These two throw for a set that does not exist.
    const std::string& CurrentSetName() const { return _tagsSets.at(_currentSetIndex).SetName(); }
    const std::vector<engine::Ref<Tag>>& GetTags(int setIndex = 0) const { return _tagsSets.at(setIndex).Tags(); }

    void SetTags(std::vector<engine::Ref<Tag>> tags, int setIndex = 0);
    void AddTag(engine::Ref<Tag> tag, int setIndex = 0);
    /// Each removes the first occurrence.
    void RemoveTag(engine::Ref<Tag> tag, int setIndex = 0) { RemoveFirst(tag, setIndex); }
    void RemoveTag(const std::string& name, int setIndex = 0) { RemoveFirst(name, setIndex); }
    void RemoveAllTags(int setIndex) { SetTags({}, setIndex); }
    void SwitchSet(int setIndex);

    static void Describe(engine::Type<TagsComponent>& type);

protected:
    void Created() override;
    void Destroyed() override;

private:
    template <class Edit>
    void Change(int setIndex, Edit edit);
    void RemoveFirst(TagQuery tag, int setIndex);
    void Register();
    void Unregister();

    int _currentSetIndex = 0;
    bool _isInScene = false;  ///< between its creation and destruction hooks; only then is it registered
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Tags::Base
