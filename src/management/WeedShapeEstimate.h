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

// The rise of CCx (%) the weeds make with shape factor s, and its largest value: the canopy of crop and
// weeds cannot pass full cover.
int WeedCCxRise(int RC, double CCx, double s);
int MaxWeedCCxRise(double CCx);
// The shape factor, searched from s in steps of 0.01, that gives a rise of NewRise when the rise was
// OldRise; a rise of 0 is the flattest curve and the full range the steepest.
double WeedShapeForCCxRise(int RC, double CCx, double s, int OldRise, int NewRise);
// One step (+1 or -1) of the rise from shape s; s itself when the rise cannot go that way.
double WeedShapeForCCxRiseStep(int RC, double CCx, double s, int Step);
// One step (+1 or -1) of 0.1 % of the total canopy in mid-season from shape s, kept between the crop's own
// CCx and the largest total the weeds can make; s itself when the total cannot go that way.
double WeedShapeForTotalCanopyStep(int RC, double CCx, double s, int Step);
