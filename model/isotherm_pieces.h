#pragma once
// The stretches of an isotherm of the equation of state between the turning
// points of p(rho), on each of which the pressure only rises or only falls.
// They let the density search take its steps in blocks (density_search.cpp).
#include "model/polynomial_roots.h"
#include "model/vapor_eos.h"

// Densities above this [kg/m3] are beyond any vapour of the model; the last
// stretch ends here.
inline constexpr double kLargestVapourDensity = 1000.0;

// Stretch 0 runs from rho = 0, where dp/drho = R T > 0, to the first root of
// dp/drho = R T + 2 c2 rho + 3 c3 rho^2 + 4 c4 rho^3 + 5 c5 rho^4; stretch k
// ends at the (k+1)-th root, the last one at kLargestVapourDensity. The roots
// are sought only when a density comes near the first one: below it dp/drho
// is surely positive wherever its lower bound R T + (its negative terms)
// is, and most searches stay there.
class IsothermPieces {
public:
    explicit IsothermPieces(const EosIsotherm& isotherm);

    // The stretch that holds rho (a turning point belongs to the stretch it
    // ends).
    int PieceOf(double rho);
    // True when rho lies above the end of the stretch; monotone in rho.
    bool Beyond(double rho, int piece);
    bool Rises(int piece);
    bool IsLast(int piece);

private:
    void FindTurns();
    bool SurelyInFirstPiece(double rho) const;

    long double slope_[kMaxRootDegree + 1];         // dp/drho, ascending powers
    long double surely_rising_[kMaxRootDegree + 1]; // R T, then the negative terms only
    bool found_ = false;
    int turn_count_ = 0;
    double ends_[kMaxRootDegree + 1]; // end of each stretch
    bool rises_[kMaxRootDegree + 1];
};
