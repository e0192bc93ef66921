#include "model/fpu_guard.h"

#include "model/model_error.h"

FpuGuard::FpuGuard()
{
    std::fegetexceptflag(&saved_, FE_ALL_EXCEPT);
    std::feclearexcept(FE_ALL_EXCEPT);
}

FpuGuard::~FpuGuard()
{
    std::fesetexceptflag(&saved_, FE_ALL_EXCEPT);
}

double FpuGuard::Checked(double value) const
{
    ThrowIfFaulted();
    return value;
}

long double FpuGuard::Checked(long double value) const
{
    ThrowIfFaulted();
    return value;
}

void FpuGuard::ThrowIfFaulted()
{
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    if (raised & FE_INVALID)
        throw EInvalidOp();
    if (raised & FE_DIVBYZERO)
        throw EZeroDivide();
    if (raised & FE_OVERFLOW)
        throw EOverflow();
}
