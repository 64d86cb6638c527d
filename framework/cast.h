#pragma once

#include "framework/exceptions.h"

namespace fw {

// A checked cast: a null object raises NilObjectException, an object of another class
// IllegalCastException.
template <class T, class U> T& Cast(U* object) {
    if (!object)
        throw NilObjectException("no object");
    T* typed = dynamic_cast<T*>(object);
    if (!typed)
        throw IllegalCastException("object is of another class");
    return *typed;
}

} // namespace fw
