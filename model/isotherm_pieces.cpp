#include "model/isotherm_pieces.h"

#include <cmath>

IsothermPieces::IsothermPieces(const EosIsotherm& isotherm)
{
    slope_[0] = isotherm.Coefficient(1);
    for (int i = 2; i <= 5; ++i)
        slope_[i - 1] = i * isotherm.Coefficient(i);
    for (int i = 0; i <= kMaxRootDegree; ++i)
        surely_rising_[i] = std::fmin(0.0L, slope_[i]);
    surely_rising_[0] = slope_[0];
}

// The lower bound falls as rho grows, so this holds from 0 up to some
// density below the first turning point and nowhere above it.
bool IsothermPieces::SurelyInFirstPiece(double rho) const
{
    return EvaluatePolynomial(surely_rising_, kMaxRootDegree, rho) > 0.0L;
}

// Whether a stretch rises is read from the sign of dp/drho at its middle, so
// that a root where dp/drho only touches 0 does not flip it.
void IsothermPieces::FindTurns()
{
    if (found_)
        return;
    found_ = true;
    long double turns[kMaxRootDegree];
    turn_count_ = RealRootsBetween(slope_, kMaxRootDegree, 0.0L, kLargestVapourDensity, turns);
    double start = 0.0;
    for (int k = 0; k <= turn_count_; ++k) {
        ends_[k] = k < turn_count_ ? static_cast<double>(turns[k]) : kLargestVapourDensity;
        rises_[k] = EvaluatePolynomial(slope_, kMaxRootDegree, (start + ends_[k]) / 2.0L) > 0.0L;
        start = ends_[k];
    }
}

int IsothermPieces::PieceOf(double rho)
{
    if (SurelyInFirstPiece(rho))
        return 0;
    FindTurns();
    int piece = 0;
    while (piece < turn_count_ && rho > ends_[piece])
        ++piece;
    return piece;
}

bool IsothermPieces::Beyond(double rho, int piece)
{
    if (piece == 0 && SurelyInFirstPiece(rho))
        return false;
    FindTurns();
    return rho > ends_[piece];
}

bool IsothermPieces::Rises(int piece)
{
    if (piece == 0)
        return true;
    FindTurns();
    return rises_[piece];
}

bool IsothermPieces::IsLast(int piece)
{
    FindTurns();
    return piece == turn_count_;
}
