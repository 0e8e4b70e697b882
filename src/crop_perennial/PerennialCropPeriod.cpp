#include "crop_perennial/PerennialCropPeriod.h"

#include "core/DayNumbers.h"
#include "core/OnsetProcessing.h"
#include "core/RunDays.h"
#include "core/TempProcessing.h"

#include <algorithm>

namespace {

std::string ErrorOf(const std::string& Text) {
    return std::string(Language == 1 ? SErrorFR : SErrorEN) + "\n" + Text;
}

std::string ErrorText(const char* en, const char* fr) {
    return ErrorOf(LangText(en, fr));
}

// Why the season from First to Last (Held days) cannot hold the crop: Needed days, what it names.
std::string SeasonTooShortWords(int First, int Last, int Held, int Needed, const char* WhatEN,
                                const char* WhatFR) {
    const std::string from = SeasonDate(First), to = SeasonDate(Last);
    const std::string held = std::to_string(Held), needed = std::to_string(Needed);
    if (Language == 1)
        return "Période de croissance trop courte pour la culture\n\nLa période de croissance du " + from +
               " au " + to + " compte " + held + " jours, moins que les " + needed + " jours " + WhatFR +
               " : enregistrée, la culture perdrait ses propres durées.\n\nChoisissez un jour de début plus "
               "tôt, ou une fin de croissance plus tardive dans le calendrier interne de la culture.";
    return "Growing period too short for the crop\n\nThe growing period from " + from + " to " + to +
           " holds " + held + " days, fewer than the " + needed + " days " + WhatEN +
           ": saved, the crop would lose its own lengths.\n\nChoose an earlier start day, or a later end of "
           "growth in the internal crop calendar.";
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

bool TakePerennialFirstDay(rep_Crop& Work, const rep_CycleLengths& Lengths, const PerennialCycleInputs& In,
                           int Day, std::string& Error) {
    const PerennialPeriodResult p = DeterminePerennialPeriod(In, Day);
    Error = p.Error;
    if (!p.Accepted) return false;
    rep_Crop c = Work;
    // The days the crop stores assimilates in are its own: a season shorter holds them only cut.
    const rep_AssimilateTransfer& t = Work.AssimilateTransfer;
    if (t.Considered && t.StorageDays > p.Length) {
        Error = ErrorOf(SeasonTooShortWords(
            p.Onset, p.End, p.Length, t.StorageDays, "in which the crop stores assimilates in its roots",
            "pendant lesquels la culture stocke des assimilats dans ses racines"));
        return false;
    }
    if (In.CalendarDays) {
        if (p.Length <= Lengths.DaysSenescenceToMaturity) {
            Error = ErrorOf(
                ForageSenescenceWords(p.Onset, p.End, p.Length, Lengths.DaysSenescenceToMaturity, true));
            return false;
        }
        c.DaysToMaturity = p.Length;
        c.DaysToSenescenceStart = std::min(p.Length - Lengths.DaysSenescenceToMaturity, p.Length);
    } else {
        int gddCycle = 0, gddSenescence = 0, days = 0, daysSenescence = 0;
        CycleGDDFromDay(Lengths, p.Length, p.Onset, In.Tbase, In.Tupper, gddCycle, gddSenescence, days,
                        daysSenescence, false, In.TminDefault, In.TmaxDefault);
        // Saved, a season that senesces from its first day would be the crop's: no canopy that year, and
        // the crop's distance from senescence to maturity lost for every later season.
        if (gddCycle <= Lengths.GDDSenescenceToMaturity) {
            Error = ErrorOf(
                ForageSenescenceWords(p.Onset, p.End, gddCycle, Lengths.GDDSenescenceToMaturity, false));
            return false;
        }
        c.DaysToMaturity = p.Length;
        c.GDDToMaturity = gddCycle;
        c.GDDToSenescenceStart = gddSenescence;
        c.DaysToSenescenceStart = daysSenescence;
        // The days of the season as the crop file is read for it: full canopy from the CGC per degree-day,
        // at maturity at the latest, not the degree-days another season gave. Default temperatures other
        // than the program's (moved to reach a base the program's do not) read no file: the stages keep
        // their degree-days then.
        const bool asRead =
            In.TminDefault == ProgramSettings.DefaultTmin && In.TmaxDefault == ProgramSettings.DefaultTmax;
        bool converted = true;
        if (asRead)
            converted = CropDaysFromGDD(p.Onset, c, In.TminDefault, In.TmaxDefault);
        else
            ConvertCropStagesGDDToDays(p.Onset, c, converted, In.TminDefault, In.TmaxDefault);
        if (!converted) {
            Error = ErrorText(SGDDRangeEN, SGDDRangeFR);
            return false;
        }
    }
    c.FirstCropDay = p.Onset;
    Work = c;
    return true;
}

void KeepOwnLengthsOfFile(rep_Crop& Stored, const rep_Crop& File, const rep_CycleLengths& Lengths,
                          const rep_CycleLengths& Opened) {
    rep_Crop& c = Stored;
    const rep_Crop& f = File;
    if (c.CropKind != CropKindForage || f.CropKind != CropKindForage) return;
    // A crop taken to degree-days from a file in calendar days has no degree-days of its own yet.
    if (!c.CalendarDaysMode && f.CalendarDaysMode) return;
    const int ownDays = f.DaysToMaturity - f.DaysToSenescenceStart;
    const bool daysSet = Lengths.DaysSenescenceToMaturity != Opened.DaysSenescenceToMaturity;
    // Storage days the user set in a season longer than the crop's cycle lengthen the cycle to hold them.
    const int storage = c.AssimilateTransfer.Considered ? c.AssimilateTransfer.StorageDays : 0;
    if (c.CalendarDaysMode) {
        const int d = daysSet ? Lengths.DaysSenescenceToMaturity : ownDays;
        c.DaysToMaturity = std::max({f.DaysToMaturity, d, storage});
        c.DaysToSenescenceStart = c.DaysToMaturity - d;
        return;
    }
    const bool gddSet = Lengths.GDDSenescenceToMaturity != Opened.GDDSenescenceToMaturity;
    const int gdd = gddSet ? Lengths.GDDSenescenceToMaturity : f.GDDToMaturity - f.GDDToSenescenceStart;
    c.GDDToMaturity = std::max(f.GDDToMaturity, gdd);
    c.GDDToSenescenceStart = c.GDDToMaturity - gdd;
    c.DaysToMaturity = std::max(f.DaysToMaturity, storage);
    c.DaysToSenescenceStart =
        gddSet ? std::clamp(c.DaysToMaturity - Lengths.DaysSenescenceToMaturity, 0, c.DaysToMaturity)
               : f.DaysToSenescenceStart;
}
