#pragma once

#include "kit/attributes/Attributes.h"

namespace Range {

/// Puts an object's health, and its shield while it has one, into words.
class AttributesReadout : public engine::Component {
public:
    engine::Ref<helpful::Attributes> Source;
    std::string Caption;                   ///< goes in front of the figures
    engine::WiredEvent<std::string> Show;  ///< at the start and after each change

    static void Describe(engine::Type<AttributesReadout>& type);

protected:
    void Created() override;

private:
    void Refresh(float changedValue);
};

}  // namespace Range
