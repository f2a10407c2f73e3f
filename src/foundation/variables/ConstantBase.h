#pragma once

#include "engine/core/CallbackList.h"
#include "foundation/data_assets/NotUnloadableDataAsset.h"

namespace Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants {

/// A data asset that holds one value for the whole run and announces every write.
template <class T>
class ConstantBase : public NotUnloadableDataAsset {
public:
    using ValueType = T;

    /// Also raised when the same value is written again. A subscriber's exception reaches the writer.
    engine::CallbackList<T> OnChange;

    T Value() const { return _value; }
    void SetValue(T value) {
        _value = value;
        OnChange.InvokeUnguarded(value);
    }

    static void Describe(engine::Type<ConstantBase>& type) {
        type.template Extends<NotUnloadableDataAsset>();
        // The value goes as it is to whatever reads it, which holds it to what it can use; a fractional one is only
        // kept finite here.
        if constexpr (engine::detail::Fractional<T>) {
            type.Field("_value", &ConstantBase::_value, engine::ranges::Default);
        } else {
            type.Field("_value", &ConstantBase::_value);
        }
        type.Operation("SetValue", &ConstantBase::SetValue);
        type.Property("Value", &ConstantBase::Value, &ConstantBase::SetValue);
    }

private:
    T _value{};
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants
