#pragma once
// The degree-day forms of a crop's stages and canopy growth, derived from a crop without changing it.
#include "core/Global.h"

// The degree-days of a crop's stages over its cycle from its first day: each stage keeps the degree-days it
// has when they match its days, else takes those of its days. The build-up of the harvest index keeps the
// crop's value when the crop has no build-up days.
struct StageGDD {
    int ToEmergence = -9, ToCCx = -9, ToSenescenceStart = -9, ToMaturity = -9;
    int ToFloweringStart = -9, ToMaxRootDepth = -9, Flowering = -9, HIBuildUp = -9;
};
StageGDD StageGDDOf(const rep_Crop& crop, double TminDefault, double TmaxDefault);

// The growth rate per degree-day that brings the canopy from CCo to 98 % of CCx in the degree-days from
// emergence to full canopy; -9 when those degree-days are unknown or none, or the crop has no CCo.
double CGCPerGDDOf(const rep_Crop& crop);
