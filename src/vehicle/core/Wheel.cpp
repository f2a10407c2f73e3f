#include "vehicle/core/Wheel.h"

namespace Rudvane {

ENGINE_REGISTER(Wheel);

}  // namespace Rudvane
