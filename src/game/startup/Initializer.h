#pragma once

#include "engine/Core.h"

namespace Tavrolin::Scripts::Utils {

/// Prepares the application while the title screen shows, and then says so.
class Initializer : public engine::Component {
public:
    static void Describe(engine::Type<Initializer>& type);

protected:
    void Created() override;

private:
    static constexpr float _maxInitializationTime = 6;  ///< unscaled seconds

    engine::Routine StartUp();

    engine::WiredEvent<> _onInitializationEnd;
};

}  // namespace Tavrolin::Scripts::Utils
