/*
 * Switches a card between its watching and watched objects by the time left; each reference may be
 * unset.
 */
#include "engine/services/AdvertCard.h"

#include "engine/ui/Text.h"

namespace engine {

void AdvertCard::Describe(Type<AdvertCard>& type) {
    type.Field("WhileWatching", &AdvertCard::WhileWatching);
    type.Field("WhenWatched", &AdvertCard::WhenWatched);
    type.Field("SecondsLeft", &AdvertCard::SecondsLeft);
    type.Operation("Close", &AdvertCard::Close);
}
ENGINE_REGISTER(AdvertCard);

void AdvertCard::ShowTimeLeft(double seconds) {
    if (WhileWatching) WhileWatching->SetActive(seconds > 0);
    if (WhenWatched) WhenWatched->SetActive(seconds <= 0);
    // Rounded up, so 0.2 seconds still reads 1 and 0 appears only when `WhenWatched` does.
    if (SecondsLeft) SecondsLeft->SetText(std::to_string(CeilToInt(static_cast<float>(seconds))));
}

}  // namespace engine
