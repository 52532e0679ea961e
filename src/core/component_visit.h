// One dispatch over the kinds of component: visit() calls the overload of a
// visitor (usually an Overloaded set of lambdas) for the component's own
// class, so that code that treats each kind differently lists the kinds in
// one place and a kind it forgets does not compile.
#pragma once

#include "core/components.h"

#include <type_traits>
#include <utility>

namespace zarvo {

// A set of lambdas as one visitor.
template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

// T, const when C (a Component) is const.
template <class T, class C> using SameConstAs = std::conditional_t<std::is_const_v<C>, const T, T>;

// Calls `visitor` with `component` as its own class and returns what it
// returns; every overload returns the same type. C is Component or const
// Component.
template <class C, class Visitor>
requires std::is_same_v<std::remove_const_t<C>, Component>
decltype(auto) visit(C& component, Visitor&& visitor) {
    switch (component.kind()) {
    case ComponentKind::TextField:
        return std::forward<Visitor>(visitor)(static_cast<SameConstAs<TextField, C>&>(component));
    case ComponentKind::Grid:
        return std::forward<Visitor>(visitor)(static_cast<SameConstAs<Grid, C>&>(component));
    case ComponentKind::RadioGroup:
        return std::forward<Visitor>(visitor)(static_cast<SameConstAs<RadioGroup, C>&>(component));
    case ComponentKind::ComboBox:
        return std::forward<Visitor>(visitor)(static_cast<SameConstAs<ComboBox, C>&>(component));
    case ComponentKind::CheckBox:
        return std::forward<Visitor>(visitor)(static_cast<SameConstAs<CheckBox, C>&>(component));
    case ComponentKind::PageControl:
        return std::forward<Visitor>(visitor)(static_cast<SameConstAs<PageControl, C>&>(component));
    case ComponentKind::Series:
        break;
    }
    return std::forward<Visitor>(visitor)(static_cast<SameConstAs<Series, C>&>(component));
}

// The component as a T, or nullptr when it is of another kind.
template <class T, class C>
requires std::is_same_v<std::remove_const_t<C>, Component> SameConstAs<T, C>
*componentAs(C* component) {
    return component != nullptr && component->kind() == T::kKind
               ? static_cast<SameConstAs<T, C>*>(component)
               : nullptr;
}

} // namespace zarvo
