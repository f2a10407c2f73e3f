#include "foundation/saving/SaveController.h"

#include <stdexcept>

#include "engine/core/Service.h"
#include "engine/storage/KeyValueStore.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

namespace {

KeyValueStore& Store() {
    return Service<KeyValueStore>();
}

}  // namespace

bool SaveController::KeyExists(const NameKey& key) {
    return Store().HasKey(key.Text);
}

void SaveController::DeleteElementsFrom(const NameKey& key, std::size_t index) {
    for (; KeyExists(ElementKey(key, index)); ++index) Store().DeleteKey(ElementKey(key, index));
}

void SaveController::RefuseType() {
    throw std::invalid_argument("Type not supported");
}

void SaveController::SaveInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}

void SaveController::SaveFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}

void SaveController::SaveString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}

void SaveController::SaveBool(std::string_view key, bool value) {
    SaveInt(key, value ? 1 : 0);
}

void SaveController::SaveDateTimte(std::string_view key, DateTime value) {
    SaveString(key, value.ToText());
}

int SaveController::LoadInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}

float SaveController::LoadFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}

std::string SaveController::LoadString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

bool SaveController::LoadBool(std::string_view key, bool defaultValue) {
    return LoadInt(key, defaultValue ? 1 : 0) == 1;
}

DateTime SaveController::LoadDateTime(std::string_view key, DateTime defaultValue) {
    const std::optional<DateTime> date = DateTime::Parse(LoadString(key, defaultValue.ToText()));
    if (!date) throw std::runtime_error("The saved entry '" + std::string(key) + "' is not a date");
    return *date;
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
