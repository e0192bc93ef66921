#include "reference/helmholtz.h"

#include <cmath>

namespace reference {
namespace {

// Coefficients of Gao et al. (2023), Tables 3 and 4, as transcribed in
// CoolProp's fluid file dev/fluids/Ammonia.json (EOS "Gao-JPCRD-2020").
//
// Ideal part: alpha0 = ln(delta) + a1 + a2 tau + c0 ln(tau)
//                      + sum v_k ln(1 - exp(-u_k tau)).
constexpr double kA1 = -6.59406093943886;
constexpr double kA2 = 5.60101151987913;
constexpr double kC0 = 3.0;
constexpr double kV[3] = {2.224, 3.148, 0.9579};
constexpr double kU[3] = {4.0585856593352405, 9.776605187888352, 17.829667620080876};

// Residual part, term i = n tau^t delta^d exp(g(delta) + k(tau)):
//   terms 0-4:   g = 0, k = 0;
//   terms 5-7:   g = -delta^l, k = 0;
//   terms 8-17:  g = -eta (delta - eps)^2, k = -beta (tau - gamma)^2;
//   terms 18-19: g = -eta (delta - eps)^2, k = 1 / (beta (tau - gamma)^2 + b).
// The file lists the last two etas as negative numbers multiplying
// +(delta - eps)^2; they are stored here with the sign of the other Gaussians.
constexpr int kPowerEnd = 5;
constexpr int kExponentialEnd = 8;
constexpr int kGaussianEnd = 18;

struct Term {
    double n;
    double t;
    int d;
    int l = 0; // exponent of delta in exp(-delta^l), terms 5-7
    double eta = 0, beta = 0, gamma = 0, eps = 0, b = 0;
};

constexpr Term kTerms[kResidualTermCount] = {
    {0.006132232, 1.0, 4, 0},
    {1.7395866, 0.382, 1, 0},
    {-2.2261792, 1.0, 1, 0},
    {-0.30127553, 1.0, 2, 0},
    {0.08967023, 0.677, 3, 0},
    {-0.076387037, 2.915, 3, 2},
    {-0.84063963, 3.51, 2, 2},
    {-0.27026327, 1.063, 3, 1},
    {6.212578, 0.655, 1, 0, 0.42776, 1.708, 1.036, -0.0726},
    {-5.7844357, 1.3, 1, 0, 0.6424, 1.4865, 1.2777, -0.1274},
    {2.4817542, 3.1, 1, 0, 0.8175, 2.0915, 1.083, 0.7527},
    {-2.3739168, 1.4395, 2, 0, 0.7995, 2.43, 1.2906, 0.57},
    {0.01493697, 1.623, 2, 0, 0.91, 0.488, 0.928, 2.2},
    {-3.7749264, 0.643, 1, 0, 0.3574, 1.1, 0.934, -0.243},
    {0.0006254348, 1.13, 3, 0, 1.21, 0.85, 0.919, 2.96},
    {-1.7359e-05, 4.5, 3, 0, 4.14, 1.14, 1.852, 3.02},
    {-0.13462033, 1.0, 1, 0, 22.56, 945.64, 1.05897, 0.9574},
    {0.07749072839, 4.0, 1, 0, 22.68, 993.85, 1.05277, 0.9576},
    {-1.6909858, 4.3315, 1, 0, 2.8452, 0.3696, 1.108, 0.4478, 1.244},
    {0.93739074, 4.015, 1, 0, 2.8342, 0.2962, 1.313, 0.44689, 0.6826},
};

// One residual term from its delta factor (value, delta-log-derivative a and
// A = delta^2 D'' / D) and its tau factors.
template <bool kAll>
void Accumulate(Residual& r, double f, double a, double A, const TauFactors& tf, int i)
{
    r.d += f * a;
    r.dd += f * A;
    if constexpr (kAll) {
        r.a += f;
        r.t += f * tf.d1[i];
        r.tt += f * tf.d2[i];
        r.dt += f * a * tf.d1[i];
    }
}

template <bool kAll> Residual Evaluate(double delta, const TauFactors& tf)
{
    Residual r;
    double delta_power[5] = {1.0, delta, delta * delta, 0, 0};
    delta_power[3] = delta_power[2] * delta;
    delta_power[4] = delta_power[3] * delta;
    for (int i = 0; i < kPowerEnd; ++i) {
        const double d = kTerms[i].d;
        Accumulate<kAll>(r, tf.value[i] * delta_power[kTerms[i].d], d, d * (d - 1), tf, i);
    }
    const double exp_l[3] = {0.0, std::exp(-delta), std::exp(-delta_power[2])};
    for (int i = kPowerEnd; i < kExponentialEnd; ++i) {
        const double d = kTerms[i].d;
        const int l = kTerms[i].l;
        const double dl = delta_power[l];
        const double a = d - l * dl;
        Accumulate<kAll>(r, tf.value[i] * delta_power[kTerms[i].d] * exp_l[l], a,
            a * a - d - l * (l - 1) * dl, tf, i);
    }
    for (int i = kExponentialEnd; i < kResidualTermCount; ++i) {
        // The two narrow Gaussians (beta near 1000) vanish a few tenths of tau
        // away from gamma; below 1e-25, even times the second tau derivative's
        // factor (about 1e6), they are under the rounding of alphar, and their
        // delta factor is not evaluated.
        if (std::abs(tf.value[i]) < 1e-25)
            continue;
        const double d = kTerms[i].d;
        const double x = delta - kTerms[i].eps;
        const double a = d - 2 * kTerms[i].eta * delta * x;
        const double f = tf.value[i] * delta_power[kTerms[i].d] * std::exp(-kTerms[i].eta * x * x);
        Accumulate<kAll>(r, f, a, a * a - d - 2 * kTerms[i].eta * delta * delta, tf, i);
    }
    return r;
}

} // namespace

TauFactors::TauFactors(double tau_in)
    : tau(tau_in)
{
    const double ln_tau = std::log(tau);
    for (int i = 0; i < kResidualTermCount; ++i) {
        const double t = kTerms[i].t;
        double k = 0, tk1 = 0, t2k2 = 0; // k, tau k', tau^2 k''
        if (i >= kGaussianEnd) {
            const double x = tau - kTerms[i].gamma;
            const double q = kTerms[i].beta * x * x + kTerms[i].b;
            const double q1 = 2 * kTerms[i].beta * x;
            k = 1.0 / q;
            tk1 = -tau * q1 / (q * q);
            t2k2 = tau * tau * (2 * q1 * q1 / (q * q * q) - 2 * kTerms[i].beta / (q * q));
        } else if (i >= kExponentialEnd) {
            const double x = tau - kTerms[i].gamma;
            k = -kTerms[i].beta * x * x;
            tk1 = -2 * kTerms[i].beta * x * tau;
            t2k2 = -2 * kTerms[i].beta * tau * tau;
        }
        const double b = t + tk1;
        // tau^1 needs no exponential, and a Gaussian exponent below -60 leaves a
        // factor under 1e-26, which the delta part then skips.
        if (t == 1.0 && k == 0.0) {
            value[i] = kTerms[i].n * tau;
        } else {
            value[i] = k < -60.0 ? 0.0 : kTerms[i].n * std::exp(t * ln_tau + k);
        }
        d1[i] = b;
        d2[i] = b * b - t + t2k2;
    }
}

Residual ResidualAt(double delta, const TauFactors& factors)
{
    return Evaluate<true>(delta, factors);
}

Residual ResidualDeltaAt(double delta, const TauFactors& factors)
{
    return Evaluate<false>(delta, factors);
}

Ideal IdealAt(double tau)
{
    Ideal r;
    r.a = kA1 + kA2 * tau + kC0 * std::log(tau);
    r.t = kA2 * tau + kC0;
    r.tt = -kC0;
    for (int k = 0; k < 3; ++k) {
        const double x = kU[k] * tau;
        const double e = std::exp(-x);
        const double one_minus = 1.0 - e;
        r.a += kV[k] * std::log(one_minus);
        r.t += kV[k] * x * e / one_minus;
        r.tt -= kV[k] * x * x * e / (one_minus * one_minus);
    }
    return r;
}

} // namespace reference
