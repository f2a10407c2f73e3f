#pragma once

#include "engine/core/Owner.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Something that can be told to let go of what it holds.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// A plain object that registers at first use and is disposed with the `DisposablesController`, unless it is destroyed
/// first. A copy is not registered until it is used itself.
class DisposableClass : public IDisposable, public engine::Lifeline {
public:
    DisposableClass() = default;
    DisposableClass(const DisposableClass&) : DisposableClass() {}
    DisposableClass& operator=(const DisposableClass&) { return *this; }

    bool IsInitialized() const { return _isInitialized; }
    /// While the application quits there is no controller, and the object stays unregistered.
    virtual void Initialize();
    void Dispose() override {}

private:
    bool _isInitialized = false;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
