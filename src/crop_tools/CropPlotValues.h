#pragma once
// Values of the crop plots that the crop windows also compute with, without drawing: the scale of the
// root zone plots and the harvest index multiplier of water stress in yield formation.

// Depth scale of the root zone plots: the smallest multiple of 0.2 m not below Zmax (0.2 at least).
double RootZoneScale(double Zmax);

// Combined multiplier of the harvest index for water stress in yield formation: the effects on leaf
// expansion (fLeaf, over nLeaf days) and on stomata (fSto, over nSto days); a or b of -9: no effect.
double CombineHIAdjustments(int nLeaf, int nSto, double a, double b, double fLeaf, double fSto);
