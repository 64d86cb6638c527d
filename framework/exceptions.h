#pragma once

#include <exception>
#include <string>

namespace fw {

// The layer's exceptions. Program code catches none of them; they travel up to the
// handling of unhandled exceptions at the run loop.
class RuntimeException : public std::exception {
public:
    explicit RuntimeException(std::string message = {}) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    // The class name shown to the user, e.g. "NilObjectException".
    virtual const char* Name() const noexcept { return "RuntimeException"; }

private:
    std::string message_;
};

class NilObjectException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
    const char* Name() const noexcept override { return "NilObjectException"; }
};

class OutOfBoundsException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
    const char* Name() const noexcept override { return "OutOfBoundsException"; }
};

class IllegalCastException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
    const char* Name() const noexcept override { return "IllegalCastException"; }
};

} // namespace fw
