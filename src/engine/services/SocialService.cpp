/*
 * Serves as a social platform without a network: start-up succeeds on a later frame, and an
 * activation becomes a line in the journal.
 */
#include "engine/services/SocialService.h"

#include "engine/core/Routine.h"
#include "engine/services/EventJournal.h"

namespace engine {
namespace {

class LocalSocial final : public SocialService, public Lifeline {
public:
    bool IsInitialized() const override { return _initialized; }

    void Initialize(Callback<> done) override {
        const auto finish = [this, done] {
            // Set before the call, so that `done` already finds the service initialized.
            _initialized = true;
            done();
        };
        CallAfter(NextFrame(), {this, finish});
    }

    void ActivateApp() override { EventJournal::Write("activation"); }

private:
    bool _initialized = false;
};

}  // namespace

std::unique_ptr<SocialService> SocialService::MakeDefault() {
    return std::make_unique<LocalSocial>();
}

}  // namespace engine
