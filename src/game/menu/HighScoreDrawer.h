#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace MainMenu::UI {

/// Shows the best score of the endless mode.
class HighScoreDrawer : public engine::Component {
public:
    static constexpr const char* HIGH_SCORE_KEY = "endless_highScore";

    engine::Ref<engine::Text> ScoreText;

    static void Describe(engine::Type<HighScoreDrawer>& type);

protected:
    void Enabled() override { Draw(); }
    void Started() override { Draw(); }

private:
    void Draw();
};

}  // namespace MainMenu::UI
