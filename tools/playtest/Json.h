#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

/// Values as JSON text, on one line.
namespace playtest::json {

struct Member {
    std::string_view Name;
    std::string Value;  ///< JSON already
};

std::string Text(std::string_view text);
/// To three decimals, without trailing zeros.
std::string Number(double number);
std::string Bool(bool value);
std::string Vector(engine::Vector3 vector);
std::string List(const std::vector<std::string>& values);
std::string Object(const std::vector<Member>& members);

}  // namespace playtest::json
