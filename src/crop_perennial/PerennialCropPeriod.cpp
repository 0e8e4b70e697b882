#include "crop_perennial/PerennialCropPeriod.h"

#include "core/DayNumbers.h"
#include "core/OnsetProcessing.h"
#include "core/RunDays.h"
#include "core/TempProcessing.h"

#include <algorithm>

namespace {

std::string ErrorText(const char* en, const char* fr) {
    return std::string(Language == 1 ? SErrorFR : SErrorEN) + "\n" + LangText(en, fr);
}

// A date of the season as it is, with its year unless it lies in the any-year (or in the year after it,
// where an end across 31 December lies).
std::string SeasonDate(int DayNr) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(DayNr, d, m, y);
    std::string text = std::to_string(d) + " " + MonthName(m);
    if (!WithoutYears(y) && !WithoutYears(y - 1)) text += " " + std::to_string(y);
    return text;
}

} // namespace

PerennialPeriodResult DeterminePerennialPeriod(const PerennialCycleInputs& In, int GivenOnset) {
    PerennialPeriodResult r;
    std::string message, dayText;
    r.Onset = GivenOnset;
    if (In.YearOfCultivation > 1)
        DetermineRestartDay(In.Year, r.Onset, message, dayText, In.Tbase, In.Tupper);
    else if (FileInUse(CalendarFile))
        DetermineOnsetDay(CalendarFileFull, In.Year, r.Onset, message, dayText, In.Tbase, In.Tupper);
    DetermineEndPeriodDay(In.Year, r.End, message, dayText, In.Tbase, In.Tupper);
    r.Length = r.End - r.Onset + 1;
    if (r.Onset == -9 || r.End == -9 || r.Length <= 20) {
        r.Error = ErrorText("Onset day too close to End growing period",
                            "Jour du Début trop proche de la Fin de la période de croissance");
        // Say what would work: the latest start that leaves the season its 21 days, or where to look.
        if (r.End != -9) {
            const std::string end = SeasonDate(r.End);
            const std::string latest = SeasonDate(r.End - 20);
            r.Error += Language == 1
                           ? "\n\nLa période de croissance se termine le " + end +
                                 ": choisissez un jour de début le " + latest +
                                 " ou plus tôt, ou déplacez la fin de croissance dans le calendrier "
                                 "interne de la culture."
                           : "\n\nThe growing period ends on " + end + ": choose a start day on " + latest +
                                 " or earlier, or move the end of growth in the internal crop calendar.";
        } else {
            r.Error += LangText("\n\nThe end of growth cannot be determined: check it in the internal crop "
                                "calendar.",
                                "\n\nLa fin de croissance ne peut pas être déterminée: vérifiez-la dans le "
                                "calendrier interne de la culture.");
        }
        return r;
    }
    if (!In.CalendarDays &&
        SumGDDOverDays(r.Length, r.Onset, In.Tbase, In.Tupper, In.TminDefault, In.TmaxDefault) < 0) {
        r.Error = ErrorText(SGDDRangeEN, SGDDRangeFR);
        return r;
    }
    r.Accepted = true;
    return r;
}

bool TakePerennialFirstDay(rep_Crop& Work, rep_CycleLengths& Lengths, const PerennialCycleInputs& In, int Day,
                           std::string& Error) {
    const PerennialPeriodResult p = DeterminePerennialPeriod(In, Day);
    Error = p.Error;
    if (!p.Accepted) return false;
    rep_Crop c = Work;
    if (In.CalendarDays) {
        c.DaysToMaturity = p.Length;
        // A season shorter than the crop's senescence senesces from its first day.
        c.DaysToSenescenceStart = std::clamp(p.Length - Lengths.DaysSenescenceToMaturity, 0, p.Length);
    } else {
        int gddCycle = 0, gddSenescence = 0, days = 0, daysSenescence = 0;
        CycleGDDFromDay(Lengths, p.Length, p.Onset, In.Tbase, In.Tupper, gddCycle, gddSenescence, days,
                        daysSenescence, false, In.TminDefault, In.TmaxDefault);
        c.DaysToMaturity = p.Length;
        c.GDDToMaturity = gddCycle;
        c.GDDToSenescenceStart = gddSenescence;
        c.DaysToSenescenceStart = daysSenescence;
        bool converted = true;
        ConvertCropStagesGDDToDays(p.Onset, c, converted, In.TminDefault, In.TmaxDefault);
        if (!converted) {
            Error = ErrorText(SGDDRangeEN, SGDDRangeFR);
            return false;
        }
    }
    c.FirstCropDay = p.Onset;
    Work = c;
    Lengths.DaysToMaturity = c.DaysToMaturity;
    Lengths.DaysSenescenceToMaturity = c.DaysToMaturity - c.DaysToSenescenceStart;
    if (!In.CalendarDays) {
        Lengths.GDDToMaturity = c.GDDToMaturity;
        Lengths.GDDSenescenceToMaturity = c.GDDToMaturity - c.GDDToSenescenceStart;
    }
    return true;
}
