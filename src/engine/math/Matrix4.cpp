#include "engine/math/Matrix4.h"

#include <bit>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

namespace engine {

Matrix4 Matrix4::FromTRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    return {{Vector4(rotation * Vector3::Right * scale.x, 0), Vector4(rotation * Vector3::Up * scale.y, 0),
             Vector4(rotation * Vector3::Forward * scale.z, 0), Vector4(position, 1)}};
}

Matrix4 Matrix4::Perspective(float verticalDegrees, float aspect, float nearDistance, float farDistance) {
    return std::bit_cast<Matrix4>(glm::perspectiveLH_NO(verticalDegrees * Deg2Rad, aspect, nearDistance, farDistance));
}

Matrix4 Matrix4::Orthographic(float left, float right, float bottom, float top, float nearDistance, float farDistance) {
    return std::bit_cast<Matrix4>(glm::orthoLH_NO(left, right, bottom, top, nearDistance, farDistance));
}

Matrix4 Matrix4::Inverse() const {
    const bool invertible = std::isnormal(Determinant());
    return std::bit_cast<Matrix4>(invertible ? glm::inverse(std::bit_cast<glm::mat4>(*this)) : glm::mat4(0));
}

float Matrix4::Determinant() const {
    return glm::determinant(std::bit_cast<glm::mat4>(*this));
}

Vector3 Matrix4::ProjectPoint(Vector3 point) const {
    const Vector4 clip = *this * Vector4(point, 1);
    return clip.w == 0 ? Vector3::Zero : clip.XYZ() / clip.w;
}

}  // namespace engine
