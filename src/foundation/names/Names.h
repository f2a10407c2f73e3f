#pragma once

#include "engine/core/Enum.h"
#include "foundation/Namespaces.h"

// The game's shared vocabulary. These names become save keys and saved values, so a shipped name never changes.

namespace Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants::NameConstants {

ENGINE_ENUM(ControlTypeNames, Mobile, Keyboard);
/// Real is paid in the store, Ads by watching adverts.
ENGINE_ENUM(CurrencyTypes, Real, Hard, Soft, Ads);
ENGINE_ENUM(LevelItemStates, Closed, Opened, Completed);
ENGINE_ENUM(ShopItemState, NotPurchased, Purchased, Selected);
/// The moment at which a component does its work.
ENGINE_ENUM(UpdateType, PerFrame, PerPhysicsStep, PerFrameLate, EndOfFrame);

}  // namespace Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants::NameConstants

namespace Tavrolin::Scripts::DataAssets::Constants {

/// Save keys and prefixes of save keys. The two names of 8 both read "LosesCount", and so share one entry.
ENGINE_ENUM(GameValues, MusicEnabled, SoundEnabled, HardCurrency, SoftCurrency, IsAdsDisabled, ControlType = 6,
            InAirTutorialShown, LosesCount = 8, LastPlayedLevelID = 8, CurrentLevelID = 9, TouchLayout);
ENGINE_ENUM(PopupNames, UnfocusPopup, LevelStartPopup, LevelFinishedPopup, GUIPopup, MessagePopup, RearCameraPopup,
            PausePopup, LevelsPopup, MobileControlPopup, PlayerLosePopup);
ENGINE_ENUM(AttributeNames, Health, Shield);

}  // namespace Tavrolin::Scripts::DataAssets::Constants
