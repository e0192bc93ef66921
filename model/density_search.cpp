#include "model/density_search.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "model/fpu_guard.h"
#include "model/model_error.h"
#include "model/polynomial_roots.h"
#include "model/repeated_sum.h"

// The literal scan, which defines the result:
//   rho = 0.0001 kg/m3, step = 0.1 kg/m3 (doubles)
//   loop: if |(p - P(rho)) / p| <= 1e-7 return 1/rho
//         rho = rho + step
//         if P(rho) > p: rho = rho - step, step = step / 10
// where P(rho) is the equation of state at v = 1/rho (formed in extended
// precision, rounded to double). A saturated vapour near 100 bar takes about
// 1 350 steps, almost all of them at step 0.1.
//
// The fast scan takes each step size (a "level") at once. A level starts at a
// density rho0 whose stop test has failed and visits rho_j, the value after j
// additions of step to rho0 in double (AddRepeatedly gives it exactly; it is
// not rho0 + j*step). The literal loop leaves the level at the first j >= 1
// with End(rho_j), where End(rho) = P(rho) > p or |(p - P(rho)) / p| <= 1e-7:
// in the first case it undoes the step (rho = rho_j - step, not rho_{j-1}) and
// starts the next level there with step / 10 after testing that density, in
// the second it returns 1/rho_j. The fast scan finds that first j by doubling
// then halving, and then does exactly what the literal loop does at it.
//
// Why doubling and halving find the first j. End is a monotone function of
// the pressure alone: for P > p it holds, and for P <= p the relative
// difference (p - P) / p, formed in extended precision, does not grow as P
// grows (every rounding is monotone). rho_j rises with j, v = fl(1/rho_j)
// falls, and on the vapour branch of the isotherm, below the density
// VaporBranchEnd where dp/drho first falls to 0, the pressure rises with the
// density. So on the vapour branch End(rho_j) is false up to some j and true
// from there on, and any j with End false lies before the first true one.
// Beyond the branch the pressure falls again, and a probe there could see
// End false past the first true j; so every density above the branch end
// counts as an end of the level too. That keeps the probed predicate
// monotone in j, and its first true j is the literal scan's (which never
// passes the branch end without stopping when p is a vapour pressure of the
// isotherm). If the first true j lies above the branch end and End fails
// there, the literal scan would run on down the falling branch for ever: the
// state is not vapour and the search raises ESearchError.
//
// Floating-point caveat: the computed pressure follows the exact one to about
// 1e-9 Pa, so its monotonicity could fail only between densities whose
// pressures differ by less than that. The scan never looks that closely: a
// level with step s follows an overshoot in which one step of 10 s moved the
// pressure by more than the tolerance, 1e-7 p, so one step s moves it by
// about 1e-8 p (0.0005 Pa at 0.5 bar) -- unless p lies within the tolerance
// of the isotherm's highest vapour pressure, where the slope vanishes.
//
// Every loop is bounded: a level probes at most 2^52 steps (52 doublings);
// a level whose first addition leaves rho unchanged would repeat for ever in
// the literal scan, so it raises ESearchError; and the step falls tenfold
// per level, so that happens after some 15 levels (below 1000 kg/m3 the
// spacing of doubles is above 1e-13).

namespace {

constexpr double kStartDensity = 0.0001;  // kg/m3
constexpr double kFirstStep = 0.1;        // kg/m3
constexpr double kStepDivisor = 10.0;
constexpr long double kRelativeTolerance = 1e-7L;
constexpr std::uint64_t kMostSteps = std::uint64_t{1} << 52;

// v = 1/rho in extended precision, passed on as a double.
double VolumeOf(double rho) { return static_cast<double>(1.0L / rho); }

std::string StateText(const char* what, double p, double T) {
  char text[200];
  std::snprintf(text, sizeof text, "Vapour specific volume at p = %.9g Pa, T = %.9g K: %s", p, T, what);
  return text;
}

class Scan {
 public:
  Scan(const EosIsotherm& isotherm, double p) : isotherm_(isotherm), p_(p) {
    surely_rising_[0] = isotherm.Coefficient(1);
    for (int i = 2; i <= 5; ++i) surely_rising_[i - 1] = std::fmin(0.0L, i * isotherm.Coefficient(i));
  }

  double Run() {
    double rho = kStartDensity;
    double step = kFirstStep;
    while (true) {
      FpuGuard::ThrowIfFaulted();
      if (MeetsTolerance(Pressure(rho))) return VolumeOf(rho);
      if (rho + step == rho) Refuse("the density search cannot meet the tolerance");
      const double rho_end = AddRepeatedly(rho, step, FirstEnd(rho, step));
      const double pressure = Pressure(rho_end);
      if (pressure > p_) {
        rho = rho_end - step;
        step /= kStepDivisor;
      } else if (MeetsTolerance(pressure)) {
        return VolumeOf(rho_end);
      } else {
        RefuseAboveBranch();
      }
    }
  }

 private:
  double Pressure(double rho) const { return isotherm_.Pressure(VolumeOf(rho)); }

  // True from the vapour branch's end on: rho > VaporBranchEnd. The end is
  // found only when a probe gets near it. Below it dp/drho is surely positive
  // where its lower bound R T + (the negative terms of dp/drho) is, and that
  // bound falls with rho, so the predicate stays monotone in rho; the roots
  // are not sought for the low densities of most searches.
  bool BeyondBranch(double rho) {
    if (EvaluatePolynomial(surely_rising_, kMaxRootDegree, rho) > 0.0L) return false;
    return rho > BranchEnd();
  }

  double BranchEnd() {
    if (!(branch_end_ > 0.0)) branch_end_ = VaporBranchEnd(isotherm_);
    return branch_end_;
  }

  bool MeetsTolerance(double pressure) const {
    return std::fabs((p_ - static_cast<long double>(pressure)) / p_) <= kRelativeTolerance;
  }

  bool EndsLevel(double rho) {
    if (BeyondBranch(rho)) return true;
    const double pressure = Pressure(rho);
    return pressure > p_ || MeetsTolerance(pressure);
  }

  // The first j >= 1 with EndsLevel(rho_j), by doubling then halving; each
  // rho_j is built from the last density known to lie before the end.
  std::uint64_t FirstEnd(double rho0, double step) {
    std::uint64_t before = 0;
    double rho_before = rho0;
    std::uint64_t after = 1;
    while (!EndsLevel(AddRepeatedly(rho_before, step, after - before))) {
      if (after >= kMostSteps) Refuse("the density search cannot meet the tolerance");
      rho_before = AddRepeatedly(rho_before, step, after - before);
      before = after;
      after *= 2;
    }
    while (after - before > 1) {
      const std::uint64_t mid = before + (after - before) / 2;
      const double rho_mid = AddRepeatedly(rho_before, step, mid - before);
      if (EndsLevel(rho_mid)) {
        after = mid;
      } else {
        before = mid;
        rho_before = rho_mid;
      }
    }
    return after;
  }

  [[noreturn]] void RefuseAboveBranch() {
    char what[160];
    std::snprintf(what, sizeof what,
                  "the pressure lies above the isotherm's highest vapour pressure, %.9g Pa",
                  Pressure(BranchEnd()));
    Refuse(what);
  }

  [[noreturn]] void Refuse(const char* what) const {
    FpuGuard::ThrowIfFaulted();
    throw ESearchError(StateText(what, p_, isotherm_.Temperature()));
  }

  const EosIsotherm& isotherm_;
  double p_;
  long double surely_rising_[kMaxRootDegree + 1];  // R T, then min(0, i c_i), i = 2..5
  double branch_end_ = 0.0;                          // 0 until found
};

}  // namespace

// dp/drho = R T + 2 c2 rho + 3 c3 rho^2 + 4 c4 rho^3 + 5 c5 rho^4, positive at
// rho = 0; its first positive root ends the vapour branch.
double VaporBranchEnd(const EosIsotherm& isotherm) {
  long double slope[kMaxRootDegree + 1];
  slope[0] = isotherm.Coefficient(1);
  for (int i = 2; i <= 5; ++i) slope[i - 1] = i * isotherm.Coefficient(i);
  long double roots[kMaxRootDegree];
  if (RealRootsBetween(slope, kMaxRootDegree, 0.0L, kLargestVapourDensity, roots) == 0)
    return kLargestVapourDensity;
  return static_cast<double>(roots[0]);
}

double SearchSpecificVolume(const EosIsotherm& isotherm, double p) {
  const double T = isotherm.Temperature();
  if (!(p > 0.0) || !std::isfinite(p))
    throw ESearchError(StateText("the pressure must be positive and finite", p, T));
  if (!(T > 0.0) || !std::isfinite(T))
    throw ESearchError(StateText("the temperature must be positive and finite", p, T));
  return Scan(isotherm, p).Run();
}
