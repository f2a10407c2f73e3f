#include "engine/core/Object.h"

#include <stdexcept>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"

namespace engine {
namespace {

struct InstanceIds {
    int Last = 0;
};

}  // namespace

Object::Object() : _instanceId(++Service<InstanceIds>().Last) {}

void Object::EndLife() {
    _lifeline.Renew();
    _ended = true;
}

void detail::ThrowNoneRef(const char* function) {
    // The compiler's name for the function ends in "[with T = Class]".
    const std::string_view name = function;
    const std::size_t start = name.rfind("= ") + 2;
    throw std::runtime_error("a none reference to " + std::string(name.substr(start, name.size() - start - 1)) +
                             " was used");
}

}  // namespace engine
