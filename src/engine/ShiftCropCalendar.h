#pragma once
// The shift of the crop calendar after a late germination: the day loop moves the crop cycle to the day
// the crop germinated, before the next day. Window-less: the season runner keeps the day after a
// lengthened simulation period, and the run window shows the messages returned here.
#include <string>
#include <vector>

// Moves the crop cycle to start on the germination day G after germination was delayed. A forage crop
// keeps its last day (its cycle shortens); a degree-day crop gets new stage lengths in days when the
// temperature data hold its degree-days from G; a calendar-day crop keeps its stage lengths. A crop that
// would now end after the last day of a climate of dated years ends on that day, its cycle cut by the data
// (CropCutByDataText tells it). When the crop now ends after the simulation period, the period is
// lengthened (its climate work files are
// rewritten and reopened on G) and NextRunFirstDay receives the day after the crop's last day; otherwise
// it receives -9. The fertility stress effects and the crop-cycle temperature file follow the new cycle,
// and the development delay is cleared. Returns the messages the run window shows, in order: the crop cut
// by the data's end, the missing temperature file of the crop cycle, then the missing series of the
// lengthened period.
std::vector<std::string> ShiftCropCalendar(int G, int& NextRunFirstDay);

// The notice of a late germination (on G, of a crop sown on Sowing) whose crop the climate data's last day
// (LastDay) cuts, in the language in use.
std::string CropCutByDataText(int Sowing, int G, int LastDay);
