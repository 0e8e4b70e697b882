#pragma once
// The shape factor of canopy expansion with weeds estimated from what the user observes: the total cover
// of crop and weeds in mid-season. RC: relative cover of the weeds at canopy closure (%); CCx: the crop's
// maximum canopy cover (fraction); shape factors s within -10 .. 100.

// Total canopy (crop and weeds) in mid-season, %.
double WeedTotalCanopy(int RC, double CCx, double s);
// The lowest shape factor for which the crop's own share of the canopy does not exceed its CCx.
double LowestWeedShape(int RC, double CCx);
// The shape factor that gives a total canopy of v % in mid-season; v is first kept between the crop's own
// CCx and the largest total the weeds can make.
double WeedShapeForTotalCanopy(int RC, double CCx, double v);
