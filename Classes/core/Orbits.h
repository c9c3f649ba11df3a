#pragma once

#include <span>

/// One term of a Fourier series.
struct FourierTerm {
    double frequency;
    double amplitude;
};

/// One coordinate of an orbit as a function of its parameter.
struct _vyxOrbitsNodeArray {
    std::span<const FourierTerm> sinTerms;
    std::span<const FourierTerm> cosTerms;
};

/// The part of an orbit's plane that is shown.
struct PlotWindow {
    double xMin;
    double xMax;
    double yMin;
    double yMax;
};

/// A closed curve, and how many particles travel along it.
struct _orbitRecord {
    int particleCount;
    double pathLength;
    PlotWindow window;
    _vyxOrbitsNodeArray xTerms;
    _vyxOrbitsNodeArray yTerms;
};

inline constexpr int kOrbitSuperEight = 2;  ///< Eight particles on a wide figure of eight.
inline constexpr int kOrbitOctagram = 28;   ///< Ten particles on an eight-pointed star.

/// The orbit of this number; null for any but the two above.
const _orbitRecord* findOrbit(int orbit);

double fourierSum(double t, const _vyxOrbitsNodeArray& terms, double phase);
