#pragma once
// Where an annual crop's cropping period ends against the cycle its files give from its first day: the one
// rule that the project loader, the re-read of a file changed on disk, a climate series saved in use and a
// run moved past the run before share, so that one set of files and days gives one season whichever road
// takes them.
//
// A cropping period ends at the crop's maturity. An end the simulation runs past is the run's own (the crop
// taken off the field there, the days after simulated without it): it stays where it was set, short of the
// maturity when the files now give a longer cycle, and the run says so at its start. Any other end (the
// period linked to the crop, the simulation ending with it or before it) follows the maturity the files now
// give, up to the last day of dated climate data; a simulation that ended on the crop's end ends on the new
// one. A cycle that shortens pulls every end back to its maturity (TakeCropFileOnItsDays).
#include <string>

// The crop's maturity from its first day (the day itself for a cycle shorter than a day); the crop's last
// day for a cycle the temperatures could not time in days.
int MaturityDayOfCrop();

// The rule above, on the crop of the shared state taken on its days (its last day the end set, pulled back
// to its maturity): CropLastSet and SimLastSet are the ends the run's days were set with. Moves the crop's
// end, and SimLast where the simulation ended on the crop's end, where the rule moves them.
void FitCroppingEndToCycle(int CropLastSet, int SimLastSet, int& SimLast);

// A crop moved whole to a later first day (a run moved past the run before it) that reached its maturity
// on the days it was set keeps its cycle: its end is its maturity timed anew from its new first day (up to
// the last day of dated climate data), and a simulation that held the crop's end holds the new one. A crop
// whose period ended before its maturity keeps the period's length, as a late germination moves it.
void KeepCycleOfMovedCrop(bool ReachedMaturity);

// The ends of a simulation period set apart from the crop (SimFirstSet..SimLastSet) once the crop set on
// CropFirstSet..CropLastSet lies on the days it has now (an onset found anew, a cycle the files lengthen):
// the start set stays, unless it lay on or before the crop's first day and the crop now starts before it
// (its first days would lie outside the simulation, and the start goes with them); an end left on the
// crop's end follows it (a crop that moved ends at its new maturity; one on the same first day only moves
// it on); a later end stays unless the crop now outgrows it; an earlier one, short of the crop, stays. The
// one rule of the re-read of a file changed on disk and of the loader.
void PeriodOverCropDaysNow(int CropFirstSet, int CropLastSet, int SimFirstSet, int SimLastSet, int& SimFirst,
                           int& SimLast);

// What the run says at its start when its annual crop's cropping period ends later than run RunNr of the
// project FileName writes it, on the same first day, because the files now give the crop a longer cycle;
// empty otherwise, and where the program no longer holds that project as it read it. In the language in
// use. (Made in core/Project.cpp, which holds the project read.)
std::string CroppingEndMovedText(const std::string& FileName, int RunNr);
// What the run says at its start when the calendar run RunNr of the project FileName names now gives its
// crop another first day than the project writes (the calendar, or a series its onset is searched in,
// changed since the project was written); empty otherwise, and where the program no longer holds that
// project as it read it. In the language in use. (Made in core/Project.cpp.)
std::string CroppingStartMovedText(const std::string& FileName, int RunNr);
// Its words, the project's last day of the cropping period given, the crop's end the one in force.
std::string CroppingEndMovedWords(int WrittenLast);

// What the run says at its start when its annual crop ends before its maturity, other than where the
// last day of dated climate data cuts it; empty otherwise. In the language in use.
std::string CroppingEndShortOfMaturityText();
// What the run says at its start when its simulation ends before its annual crop's end (its maturity, or
// the earlier end of its cropping period), so that the crop is cut short on the simulation's last day,
// other than where the last day of dated climate data ends the simulation; empty otherwise. In the language
// in use.
std::string SimulationEndShortOfCropText();
// What the run says at its start when its forage crop's season holds no more days (or degree-days) than the
// crop's time from the start of senescence to maturity, so that its canopy senesces from the first day, in
// the words the forage crop's editor refuses such a season with; empty otherwise.
std::string ForageSeasonShortOfSenescenceText();
