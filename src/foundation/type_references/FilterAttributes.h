#pragma once

#include <string>

namespace TypeInspector {

/// Names the method that an authoring tool calls to narrow the choices it offers for a reference.
class IFilterMethodName {
public:
    virtual ~IFilterMethodName() = default;

    virtual const std::string& MethodName() const = 0;
    virtual void SetMethodName(std::string methodName) = 0;
};

enum class FilteredChoice { Method, Property, Target, Type };

/// Marks one kind of choice with its filter method. The game only carries the name.
template <FilteredChoice>
class FilterAttribute : public IFilterMethodName {
public:
    explicit FilterAttribute(std::string methodName) : _methodName(std::move(methodName)) {}

    const std::string& MethodName() const override { return _methodName; }
    void SetMethodName(std::string methodName) override { _methodName = std::move(methodName); }

private:
    std::string _methodName;
};

using MethodsFilterAttribute = FilterAttribute<FilteredChoice::Method>;
using PropertyFilterAttribute = FilterAttribute<FilteredChoice::Property>;
using TargetFilterAttribute = FilterAttribute<FilteredChoice::Target>;
using TypeFilterAttribute = FilterAttribute<FilteredChoice::Type>;

}  // namespace TypeInspector
