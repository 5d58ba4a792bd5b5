// What is measured of the game as a whole, against a bare SDL window.
#pragma once

#include "platform/desktop/desktop.h"

namespace tessaly {

/// The argument with which the benchmark starts itself to time the way to the logo.
inline constexpr const char* kLogoOnlyFlag = "--logo-only";
/// Measures the memory alone.
inline constexpr const char* kMemoryFlag = "--memory";
/// Measures the reading of the largest pictures alone.
inline constexpr const char* kPicturesFlag = "--pictures";
void showLogoAndReport(Desktop& desktop);

/// Prints the start-up times, and returns the memory that a bare window takes, in MB.
double printStartUp();
void printArcadeAgainstBareLoop(Desktop& desktop);
void printMemory(Desktop& desktop, double bareMegabytes);
/// The processor's time on one thread to read each of the largest pictures ready for the renderer, at best.
void printPictureReads();

}  // namespace tessaly
