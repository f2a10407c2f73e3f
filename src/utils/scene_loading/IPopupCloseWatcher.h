#pragma once

#include "engine/core/Callback.h"
#include "foundation/names/Names.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// What the scene loader needs of the popup manager, which lies in a higher layer. The loader uses the first active
/// component that implements it.
class IPopupCloseWatcher {
public:
    virtual ~IPopupCloseWatcher() = default;

    /// Calls back once, in the first frame in which that popup is neither opening nor open.
    virtual void ListenToPopupClose(helpful::PopupNames popupName, engine::Callback<> callback) = 0;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
