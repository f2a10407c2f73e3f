#pragma once

#include <map>
#include <memory>

#include "foundation/singletons/Singleton.h"
#include "utils/asset_references/DisposableClass.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Disposes the registered objects when the application ends, and keeps one disposable for each tag.
class DisposablesController : public Singleton<DisposablesController> {
public:
    void AddDisposableClass(DisposableClass& disposableClass);
    /// The registered objects that still exist.
    std::size_t RegisteredCount() const { return _disposableClasses.Count(); }

    /// Disposes what the tag held, stores the new one and gives it back.
    std::shared_ptr<IDisposable> TagDisposable(std::shared_ptr<IDisposable> disposable, const std::string& tag);
    /// The same for a subscription, which is disposed by cancelling it.
    engine::Subscription TagDisposable(engine::Subscription subscription, const std::string& tag);
    void DisposeByTag(const std::string& tag);

protected:
    void Destroyed() override;

private:
    engine::CallbackList<> _disposableClasses;
    std::map<std::string, std::shared_ptr<IDisposable>> _taggedDisposables;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
