/*
 * Evaluates closed curves held as constant Fourier tables. One table serves both coordinates,
 * through cosines for x and sines for y, so a point takes two calls of fourierSum, with the x
 * terms and with the y terms, at the same t and phase. The tables have static storage, and the
 * records only refer to them.
 */
#include "core/Orbits.h"

#include <cmath>

namespace {

constexpr FourierTerm kSuperEightTerms[]{
    {1, 0.7687410527},      {-1, 0.6013509217},    {3, 0.1280152696},      {-3, -0.1040640502},
    {5, -0.03138811004},    {-5, 0.03751653181},   {7, -0.004785319913},   {-7, -0.01791151272},
    {9, 0.0007824107011},   {-9, 0.009632782068},  {11, 0.0009998198411},  {-11, -0.005615763317},
    {13, -0.0004618671965}, {-13, 0.003404681238}, {15, 0.00006260937462},
};

constexpr FourierTerm kOctagramTerms[]{
    {3, 0.6241426424},     {-5, 0.2843939666},    {11, -0.01448718416},  {-13, -0.01115310411},
    {19, 0.0003101738557}, {-21, -0.01001352249}, {27, 0.0009369441432}, {-29, 0.003534199437},
};

/// Each term is a circle turning at its own rate: its cosine goes to x and its sine to y.
constexpr _orbitRecord epicycles(int particleCount, double pathLength, double reach,
                                 std::span<const FourierTerm> terms) {
    return {particleCount, pathLength, {-reach, reach, -reach, reach}, {.cosTerms = terms}, {.sinTerms = terms}};
}

constexpr _orbitRecord kSuperEight = epicycles(8, 22.4, 1.5, kSuperEightTerms);
constexpr _orbitRecord kOctagram = epicycles(10, 13.2, 0.92, kOctagramTerms);

}  // namespace

const _orbitRecord* findOrbit(int orbit) {
    switch (orbit) {
        case kOrbitSuperEight: return &kSuperEight;
        case kOrbitOctagram: return &kOctagram;
        default: return nullptr;
    }
}

// The phase is added to t before the frequency multiplies it, so it moves the point along the
// curve and leaves the shape alone. With whole frequencies, t and t + 2π give the same point.
double fourierSum(double t, const _vyxOrbitsNodeArray& terms, double phase) {
    double sum = 0;
    for (const FourierTerm& term : terms.sinTerms) sum += term.amplitude * std::sin(term.frequency * (t + phase));
    for (const FourierTerm& term : terms.cosTerms) sum += term.amplitude * std::cos(term.frequency * (t + phase));
    return sum;
}
