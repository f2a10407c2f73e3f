/*
 * Keeps things to be disposed in two ways: objects in a list that is invoked when the controller
 * is destroyed, and disposables under a tag, at most one for each tag. Tagging disposes the former
 * holder of the tag.
 */
#include "utils/asset_references/DisposablesController.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

namespace {

// Lets an engine subscription be stored with the other tagged disposables; disposing cancels it.
class DisposableSubscription : public IDisposable {
public:
    explicit DisposableSubscription(engine::Subscription subscription) : _subscription(std::move(subscription)) {}
    void Dispose() override { _subscription.Cancel(); }

private:
    engine::Subscription _subscription;
};

}  // namespace

ENGINE_REGISTER(DisposablesController);

void DisposablesController::AddDisposableClass(DisposableClass& disposableClass) {
    _disposableClasses.Add({&disposableClass, &DisposableClass::Dispose});
}

std::shared_ptr<IDisposable> DisposablesController::TagDisposable(std::shared_ptr<IDisposable> disposable,
                                                                  const std::string& tag) {
    DisposeByTag(tag);
    return _taggedDisposables[tag] = std::move(disposable);
}

engine::Subscription DisposablesController::TagDisposable(engine::Subscription subscription, const std::string& tag) {
    TagDisposable(std::make_shared<DisposableSubscription>(subscription), tag);
    return subscription;
}

void DisposablesController::DisposeByTag(const std::string& tag) {
    // The entry leaves the map before Dispose runs, so a Dispose that uses the same tag does not
    // meet it again. An unknown tag or a null disposable does nothing.
    const auto entry = _taggedDisposables.extract(tag);
    if (entry && entry.mapped()) entry.mapped()->Dispose();
}

void DisposablesController::Destroyed() {
    Singleton::Destroyed();
    _disposableClasses.Invoke();
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
