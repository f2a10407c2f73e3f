#pragma once

#include "engine/Core.h"
#include "foundation/names/Names.h"
#include "foundation/saving/SaveController.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::SaveLoadEvents::Savers {

/// Stores a value at start or from a wired event.
template <class T>
class SaverBase : public engine::Component {
public:
    bool _saveOnStart = false;
    T _valueToSave{};  ///< only for the save at start
    helpful::GameValues _saveName = helpful::GameValues::MusicEnabled;

    void Save(T value) { SaveController::Save(_saveName, value); }

    static void Describe(engine::Type<SaverBase>& type) {
        type.Field("_saveOnStart", &SaverBase::_saveOnStart);
        type.Field("_valueToSave", &SaverBase::_valueToSave);
        type.Field("_saveName", &SaverBase::_saveName);
        type.Operation("Save", &SaverBase::Save);
    }

protected:
    void Started() override {
        if (_saveOnStart) Save(_valueToSave);
    }
};

class SaverBool : public SaverBase<bool> {};
class SaverInt : public SaverBase<int> {};
class SaverString : public SaverBase<std::string> {};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::SaveLoadEvents::Savers
