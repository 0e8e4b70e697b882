/*
 * Decides whether a run can start on what the run before leaves, and words the refusal.
 * KeptSeasonFaultOf compares the day ranges first and turns to the climates only when these
 * overlap or the run ends before the other starts; the fault then selects the sentence in
 * KeptSeasonWords. Nothing is cached, so each question about years reads the climate file again.
 */
#include "core/KeptSeason.h"

#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/RunDays.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

bool OneClimateFile(const std::string& A, const std::string& B) {
    const std::string a = rt::Trim(A), b = rt::Trim(B);
    // Use is judged on the bare file name, so two unused names match whatever their folders; used
    // ones must match in full path, letter case included.
    const bool inUseA = FileInUse(rt::ExtractFileName(a)), inUseB = FileInUse(rt::ExtractFileName(b));
    return inUseA == inUseB && (!inUseA || a == b);
}

bool SharesSeasonOfRunBefore(const RunSeason& Before, const RunSeason& Run) {
    // Both ends count: after a run over days 100 to 200, one starting on day 200 shares a day, one
    // starting on 201 does not.
    return Run.FirstSimDay <= Before.LastSimDay && Run.LastSimDay >= Before.FirstSimDay &&
           RunDaysCompare(Before, Run);
}

bool ClimateFileHasYears(const std::string& ClimateFull) {
    const std::string full = rt::Trim(ClimateFull);
    if (!FileInUse(rt::ExtractFileName(full))) return false;
    try {
        std::string description, co2, names[3];
        LoadClimateFile(full, description, names[0], names[1], names[2], co2);
        for (const std::string& name : names) {
            if (!FileInUse(name)) continue;
            rep_clim record;
            LoadClimateHeader(DataPath + name, description, record);
            // One dated series is enough; the series after it are not opened.
            if (DatedClimateData(true, record.PeriodStartYear)) return true;
        }
    } catch (const rt::InOutError&) {
    }
    return false;
}

bool RunDaysCompare(const RunSeason& A, const RunSeason& B) {
    // The same file compares with itself without being opened.
    return OneClimateFile(A.ClimateFull, B.ClimateFull) ||
           ClimateFileHasYears(A.ClimateFull) == ClimateFileHasYears(B.ClimateFull);
}

KeptSeasonFault KeptSeasonFaultOf(const RunSeason& Before, const RunSeason& Run) {
    // Successive seasons read no climate file: only days in common, or a run wholly before, ask whether
    // the days compare.
    if (SharesSeasonOfRunBefore(Before, Run)) return KeptSeasonFault::SharesSeason;
    // Days 50 to 90 before a run over 100 to 200 reach this test. Both climates must be dated:
    // with one dated and the other not, the day numbers prove no order and the result is None.
    if (Run.LastSimDay < Before.FirstSimDay && ClimateFileHasYears(Run.ClimateFull) &&
        (OneClimateFile(Run.ClimateFull, Before.ClimateFull) || ClimateFileHasYears(Before.ClimateFull)))
        return KeptSeasonFault::LiesBefore;
    return KeptSeasonFault::None;
}

std::string KeptSeasonWords(KeptSeasonFault Fault, int RunNr, const RunSeason& Before, const RunSeason& Run) {
    // Written from the day alone, whatever climate the state holds (the reader checks a project before any
    // of its runs is loaded); a typical year's date names no year, a run of a later year its own.
    const auto date = [](int DayNr) {
        int day = 0, month = 0, year = 0;
        DayNumberToDate(DayNr, day, month, year);
        std::string text = std::to_string(day) + " " + MonthName(month);
        if (!WithoutYears(year)) text += " " + std::to_string(year);
        return text;
    };
    const std::string run = std::to_string(RunNr), before = std::to_string(RunNr - 1);
    if (Fault == KeptSeasonFault::LiesBefore)
        return LangText("Run ", "La simulation ") + run +
               LangText(" lies before run ", " précède la simulation ") + before +
               LangText(" on a climate of dated years: it ends on ",
                        " sur un climat d'années datées : elle finit le ") +
               date(Run.LastSimDay) + LangText(", before run ", ", avant le début de la simulation ") +
               before + LangText(" starts (", " (") + date(Before.FirstSimDay) + ")";
    // Every fault but LiesBefore gets this wording, None included, so call this only once a fault
    // is found.
    return LangText("Run ", "La simulation ") + run +
           LangText(" shares the season of run ", " partage la saison de la simulation ") + before +
           LangText(": it starts on ", " : elle commence le ") + date(Run.FirstSimDay) +
           LangText(", before run ", ", avant la fin de la simulation ") + before +
           LangText(" ends (", " (") + date(Before.LastSimDay) + ")";
}
