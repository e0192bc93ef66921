#pragma once
// Errors raised by the ammonia property model. Every one derives from
// std::runtime_error, so a caller can show what() as it stands.
#include <stdexcept>
#include <string>

// A floating-point fault of the model's arithmetic (see fpu_guard.h).
class EMathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp()
        : EMathError("Invalid floating point operation")
    { }
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide()
        : EMathError("Floating point division by zero")
    { }
};

class EOverflow : public EMathError {
public:
    EOverflow()
        : EMathError("Floating point overflow")
    { }
};

// One of the model's iterative searches was given a state for which it cannot
// end (a pressure outside the vapour-pressure curve, a liquid state passed to
// the vapour density search, a non-positive pressure). The message names the
// arguments and the admissible range.
class ESearchError : public std::runtime_error {
public:
    explicit ESearchError(const std::string& message)
        : std::runtime_error(message)
    { }
};
