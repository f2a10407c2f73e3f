/*
 * Gives each enumeration of names its own asset class by binding ConstantBase to it. The classes
 * add nothing to that base; they exist as separate types so that each can be registered by name in
 * NameConstants.cpp.
 */
#pragma once

#include "foundation/events/Messages.h"
#include "foundation/variables/ConstantBase.h"

// Data assets through which content refers to one name of an enumeration.

namespace Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants::NameConstants {

class NameConstantsControlTypeNames : public ConstantBase<ControlTypeNames> {};
class NameConstantsCurrencyTypes : public ConstantBase<CurrencyTypes> {};
class NameConstantsDefaultEventMessages : public ConstantBase<DefaultEventMessage> {};
class NameConstantsLevelItemStates : public ConstantBase<LevelItemStates> {};
class NameConstantsShopItemState : public ConstantBase<ShopItemState> {};
class NameConstantsUpdateType : public ConstantBase<UpdateType> {};

}  // namespace Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants::NameConstants

namespace Tavrolin::Scripts::DataAssets::Constants {

class NameConstantsAttributeNames : public helpful::ConstantBase<AttributeNames> {};
class NameConstantsCustomEventMessages : public helpful::ConstantBase<CustomEventMessage> {};
// LosesCount and LastPlayedLevelID are both 8, so constants set to either hold equal values and
// lead to the same save entry.
class ConstantsGameValues : public helpful::ConstantBase<GameValues> {};
class NameConstantsPopupNames : public helpful::ConstantBase<PopupNames> {};

}  // namespace Tavrolin::Scripts::DataAssets::Constants
