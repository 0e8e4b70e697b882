#pragma once
// The shares of the root zone's four quarters in the maximum root water extraction, and the spin of the
// top quarter's share that keeps the mean extraction. Window-less: the crop editors show the shares.
#include "core/Global.h"

#include <array>

// Shares (%) of the quarters from top to bottom; they follow a straight line from the top to the bottom
// quarter and add up to 100.
std::array<double, 4> RootExtractionShares(const rep_Crop& c);
// One step (+1 or -1) of the top quarter's share, the others following on a straight line; the mean
// extraction stays. False (nothing changed) when the share would leave 1 to 49 % or a quarter the
// extraction the crop file takes.
bool SpinTopQuarterShare(rep_Crop& c, int Delta);
// After one quarter was typed as Typed: the other so that the top/bottom ratio of Before stays.
void KeepRootExtractionRatio(rep_Crop& c, bool TopTyped, double RatioBefore);
// After a new maximum rooting depth: the top quarter takes the extraction of that depth (0.048 up to 2 m,
// less below), the bottom quarter keeps its ratio to the top. A pattern without a ratio (a quarter of 0)
// takes the usual one of four; both quarters stay within 0.001 to 0.06.
void RootExtractionFromZmax(rep_Crop& c);
// A root zone the soil limits to Zs of Zmax: the extraction pattern pivots on its top (Top, Bottom in
// m3/m3.day), its bottom raised by Factor, so that the shallower zone takes up as much a day as the whole
// one would; the quarters of the limited zone then extract TopQuarter and BottomQuarter (at most 0.06). A
// pattern without a bottom keeps Factor 1.
void LimitedRootExtraction(double Top, double Bottom, double Zmax, double Zs, double& Factor,
                           double& TopQuarter, double& BottomQuarter);
// After a quarter was typed: a pattern whose straight line falls below zero at the top or the bottom of
// the root zone (a steeper fall than the usual 4 to 1) is rebuilt as the line between the values put back
// above zero, and each quarter is held to
// 0.001 .. 0.06. True when anything changed (the typed distribution was not kept).
bool CheckRootExtraction(rep_Crop& c);
