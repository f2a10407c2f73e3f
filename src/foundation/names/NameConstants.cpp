/*
 * Registers the constant assets of NameConstants.h with the engine, so each enumeration wrapped
 * there has its line here. The two blocks follow the two namespaces in which the classes are
 * declared, because the macro is given unqualified names.
 */
#include "foundation/names/NameConstants.h"

namespace Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants::NameConstants {

ENGINE_REGISTER(NameConstantsControlTypeNames);
ENGINE_REGISTER(NameConstantsCurrencyTypes);
ENGINE_REGISTER(NameConstantsDefaultEventMessages);
ENGINE_REGISTER(NameConstantsLevelItemStates);
ENGINE_REGISTER(NameConstantsShopItemState);
ENGINE_REGISTER(NameConstantsUpdateType);

}  // namespace Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants::NameConstants

namespace Tavrolin::Scripts::DataAssets::Constants {

ENGINE_REGISTER(NameConstantsAttributeNames);
ENGINE_REGISTER(NameConstantsCustomEventMessages);
ENGINE_REGISTER(ConstantsGameValues);
ENGINE_REGISTER(NameConstantsPopupNames);

}  // namespace Tavrolin::Scripts::DataAssets::Constants
