#pragma once
// One interface over both property models of ammonia: a state from a pair of
// inputs, then its properties. The classic model is the window's own set of
// correlations (model/); the reference model is the reference equations of
// state and transport (reference/).
//
// SI units: T [K], p [Pa], rho [kg/m3], v [m3/kg], h and u [J/kg], s, cp and
// cv [J/(kg K)], w [m/s], eta [Pa s], lambda [W/(m K)]. A quantity that the
// model has no value for at the state is empty.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace thermo {

enum class ModelKind { Classic, Reference };

// The input pairs, each taking its values in the order of its name:
// PT (p, T), PH (p, h), PS (p, s), PX (p, x), TX (T, x).
enum class InputPair { PT, PH, PS, PX, TX };

enum class Phase { Liquid, Vapour, TwoPhase, Supercritical };

struct State {
    Phase phase = Phase::Vapour;
    double T = 0; // K
    double p = 0; // Pa
    std::optional<double> rho, v, h, s, u, cp, cv, w, eta, lambda;
    std::optional<double> x; // vapour quality: 0 and 1 on the saturation line
};

// A state the model does not cover or cannot reach; what() says why in one
// line that names the state.
class StateError : public std::runtime_error {
public:
    explicit StateError(const std::string& message)
        : std::runtime_error(message)
    { }
};

class PropertyModel {
public:
    virtual ~PropertyModel() = default;
    virtual ModelKind Kind() const = 0;
    // "classic" or "reference".
    virtual std::string_view Name() const = 0;
    // Throws StateError; never returns a non-finite value.
    virtual State Update(InputPair pair, double first, double second) const = 0;
};

// The two models; each lives for the whole program and is safe to share.
const PropertyModel& Model(ModelKind kind);

} // namespace thermo
