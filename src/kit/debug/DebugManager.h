#pragma once

#include "foundation/Namespaces.h"
#include "foundation/names/Names.h"
#include "foundation/singletons/Singleton.h"
#include "utils/settings/IDebugModeSource.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// An amount of one currency.
class CurrencyValue {
public:
    helpful::CurrencyTypes CurrencyType() const { return _currencyType; }
    int Value() const { return _value; }

    static void Describe(engine::Type<CurrencyValue>& type);

private:
    helpful::CurrencyTypes _currencyType = helpful::CurrencyTypes::Real;
    int _value = 0;
};

/// Cheats for testing. One that is made on demand has debug mode on, so the start-up scene carries one that has not.
class DebugManager : public Singleton<DebugManager>, public IDebugModeSource {
public:
    bool DebugMode() const override { return _debugMode; }
    /// In debug mode, fills the purse.
    void SetDebugValues();

    /// A completed level stays completed.
    static void OpenLevel(int levelID);
    static void OpenAllLevels(int levelsCount);
    static void CompleteAllLevels(int levelsCount);

    static void Describe(engine::Type<DebugManager>& type);

protected:
    void Created() override;

private:
    bool _debugMode = true;
    std::vector<CurrencyValue> _currencyValues;
};

/// Lets a wired event write to the log.
class Debugger : public engine::Component {
public:
    void ShowText(const std::string& text);

    static void Describe(engine::Type<Debugger>& type);
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
