#pragma once

#include <any>
#include <vector>

#include "foundation/names/Names.h"

namespace Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants::NameConstants {

/// The game-wide messages. Each has one parameter list; assets travel as `Ref`s.
ENGINE_ENUM(DefaultEventMessage,
            LoadScene,  // int build index
            ReloadScene, HideSceneLoader,
            SetPopupInQueueByEnum,      // PopupNames, MessageArguments
            ClosePopupByEnum,           // PopupNames
            SetPopupInQueueByInfo,      // PopupInfo
            ClosePopupByInfo,           // PopupInfo
            ShowPopupByEnum,            // PopupNames, MessageArguments
            ShowPopupByInfo,            // PopupInfo
            ShowPopupByEnumInstantly,   // PopupNames, MessageArguments
            ShowPopupByInfoInstantly,   // PopupInfo
            PlaySoundEffect,            // AudioClip, float volume
            SetMusicVolume,             // float
            PlayMusic,                  // AudioClip, float volume
            SwitchSoundEffect,          // bool enabled
            SwitchMusic,                // bool enabled
            SendAnalyticsEvent,         // std::string
            LoadSceneByStringVariable,  // VariableString
            SetCurrencyUI,              // CurrencyTypes, int amount, bool animate
            OnCurrencyChange = 20, OnGameStart,
            OnShopItemSelected,  // ShopItemInfo
            AddCurrencyUI,       // CurrencyTypes, int amount, bool animate
            EnableUINavigation, DisableUINavigation, OnGameFinish, OnRoundFinish,
            OnPlayerLose,          // bool
            OnBodyColorChanged,    // int material index
            OnWheelColorChanged,   // int material index
            OnNeonColorChanged,    // int colour index, -1 for none
            OnWindowColorChanged,  // int material index
            OnTabButtonClicked,    // MainMenuTabs
            OnCarBought,           // CarData
            ForceSelectCar,        // CarData
            OnCheckpointsPassed, FirstInput);

}  // namespace Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants::NameConstants

namespace Tavrolin::Scripts::DataAssets::Constants {

/// The game's own messages. They share one table with `DefaultEventMessage`, so no name may occur in both.
ENGINE_ENUM(CustomEventMessage, OnFall, OnTouchLayoutChanged);

}  // namespace Tavrolin::Scripts::DataAssets::Constants

namespace Tavrolin::Scripts::HelpfulScripts::EventSystem {

/// Values of any type, as the popup messages carry them.
using MessageArguments = std::vector<std::any>;

}  // namespace Tavrolin::Scripts::HelpfulScripts::EventSystem
