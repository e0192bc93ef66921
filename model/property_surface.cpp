#include "model/property_surface.h"

#include "model/power_of.h"

double PropertySurface(long double T, long double Y, long double X, const SurfaceCoefficients& set)
{
    const long double* c = set.c;
    const long double t2 = IntegralPower(T, 2);
    const long double t3 = IntegralPower(T, 3);
    const long double y2 = IntegralPower(Y, 2);
    const long double y3 = IntegralPower(Y, 3);
    const long double x2 = IntegralPower(X, 2);
    const long double x3 = IntegralPower(X, 3);
    const long double terms[kSurfaceTerms] = {
        c[0],
        c[1] * T,
        c[2] * Y,
        t2 * c[3],
        (c[4] * T) * Y,
        y2 * c[5],
        t3 * c[6],
        t2 * (c[7] * Y),
        y2 * (c[8] * T),
        y3 * c[9],
        c[10] * X,
        (c[11] * T) * X,
        x2 * c[12],
        t2 * (c[13] * X),
        x2 * (c[14] * T),
        x3 * c[15],
        (c[16] * X) * Y,
        x2 * (c[17] * Y),
        y2 * (c[18] * X),
        ((c[19] * X) * T) * Y,
        y2 * (t2 * (x2 * c[20])),
        y3 * (t3 * (x3 * c[21])),
    };
    long double sum = (terms[1] + terms[0]) + terms[2];
    for (int i = 3; i < kSurfaceTerms; ++i)
        sum += terms[i];
    return static_cast<double>(sum);
}

const SurfaceCoefficients kEnthalpySurface = {{
    16753.2192553L,
    -64.6431356031L,
    8.43536039629e-5L,
    0.0485668364802L,
    6.60568007499e-7L,
    -3.42003952732e-11L,
    2.43236328876e-7L,
    3.20455223328e-10L,
    3.70457804942e-14L,
    1.72812545696e-19L,
    -32993.9109513L,
    112.548969485L,
    21207.8552167L,
    -0.0479505979518L,
    -46.2469786368L,
    -3775.46755995L,
    -4.6058099745e-5L,
    -7.70457167004e-5L,
    9.26314599978e-12L,
    -8.86997247431e-7L,
    -3.69288237413e-19L,
    -1.25789200267e-27L,
}};

const SurfaceCoefficients kEntropySurface = {{
    4.10344280704L,
    0.0370586974076L,
    1.40178042944L,
    -4.31798168449e-5L,
    -0.00038527968052L,
    0.000958871050031L,
    1.26198876965e-8L,
    4.87686759209e-7L,
    8.61141537313e-5L,
    0.00162481611647L,
    3.18094010045L,
    -0.026292619945L,
    -0.650166216588L,
    2.4040483961e-5L,
    0.00306160526141L,
    -0.0119354538857L,
    -0.755277964667L,
    -0.0177232829737L,
    -0.0315661799386L,
    -0.000122829809097L,
    -6.09658197652e-8L,
    -1.03400116441e-11L,
}};

const SurfaceCoefficients kViscositySurface = {{
    295.983947248L,
    0.66885965335L,
    0.000772659150777L,
    0.00813705521885L,
    -2.8337130037e-6L,
    1.16691537436e-10L,
    -7.30631884336e-6L,
    1.09875889374e-10L,
    -1.06500426415e-13L,
    -9.75771712585e-19L,
    -35.103385238L,
    -0.24059895586L,
    3.95232717287L,
    0.00123136330258L,
    -0.0113237788248L,
    -0.00047890283426L,
    -2.32020926458e-5L,
    9.26317389218e-8L,
    2.01636415645e-13L,
    2.49761211482e-8L,
    -5.5014219529e-21L,
    -8.1309318782e-34L,
}};

const SurfaceCoefficients kConductivitySurface = {{
    72.6861879695L,
    -0.0446804920432L,
    -0.00383727503784L,
    0.00239351969127L,
    2.09591526644e-5L,
    -2.59940717087e-11L,
    -1.13938972783e-6L,
    -4.70581816622e-10L,
    -3.19460868445e-13L,
    1.42391332715e-18L,
    17.7003147312L,
    1.76678271518L,
    7.64301153425L,
    -0.0099712111634L,
    -0.0117375612493L,
    -0.00346376838291L,
    -2.55268666671e-5L,
    -5.85840226614e-8L,
    -8.08935934552e-13L,
    1.75931204097e-7L,
    9.92630758394e-21L,
    -4.59105699934e-33L,
}};
