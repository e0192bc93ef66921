#pragma once
// Floating-point faults of the model become C++ exceptions.
//
// The x87 and SSE units run with all exceptions masked, so a fault only sets a
// sticky status flag and the computation goes on with an infinity or a NaN.
// Every public model function opens an FpuGuard first. The guard saves the
// caller's flags and clears them, so that afterwards the flags hold only what
// this call raised. Before returning, the function passes its result through
// Checked(), which reads the flags and throws EInvalidOp, EZeroDivide or
// EOverflow (in that order of precedence) for invalid operation, division by
// zero or overflow; underflow and inexact results pass silently. The
// destructor puts the caller's flags back, on the normal and on the
// exceptional path alike.
//
// Nesting: a public model function called from another one opens its own
// guard. A fault inside the inner call is thrown there, once; the outer call
// never gets to test its flags because the exception passes through it. When
// the inner call succeeds it restores the outer call's flags as they were
// before the inner call, so the outer test sees exactly the outer's own
// arithmetic. Either way no fault is lost and none is reported twice, and the
// outermost guard leaves the caller's flags as it found them.
//
// Ordering: GCC ignores "#pragma STDC FENV_ACCESS ON". Checked() is compiled
// out of line and receives the finished result as its argument, so the
// arithmetic that produces the result must be done before the flags are read;
// run-time values are never folded at compile time. The tests run on the
// Release build.
//
// Long loops inside a guard call ThrowIfFaulted() at checkpoints, so that a
// NaN cannot keep a search running when every comparison with it is false.
#include <cfenv>

class FpuGuard {
public:
    FpuGuard();
    ~FpuGuard();
    FpuGuard(const FpuGuard&) = delete;
    FpuGuard& operator=(const FpuGuard&) = delete;

    // Returns value unless a fault was raised since the guard was opened.
    double Checked(double value) const;
    long double Checked(long double value) const;

    // Throws the model's exception for a fault raised since the innermost guard
    // was opened.
    static void ThrowIfFaulted();

private:
    std::fexcept_t saved_;
};
