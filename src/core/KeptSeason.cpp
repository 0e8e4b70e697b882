#include "core/KeptSeason.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/RunDays.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"

bool OneClimateFile(const std::string& A, const std::string& B) {
    const std::string a = rt::Trim(A), b = rt::Trim(B);
    const bool inUseA = FileInUse(rt::ExtractFileName(a)), inUseB = FileInUse(rt::ExtractFileName(b));
    return inUseA == inUseB && (!inUseA || a == b);
}

bool SharesSeasonOfRunBefore(const RunSeason& Before, const RunSeason& Run) {
    return Run.FirstSimDay <= Before.LastSimDay && Run.LastSimDay >= Before.FirstSimDay &&
           OneClimateFile(Run.ClimateFull, Before.ClimateFull);
}

std::string SharedSeasonWords(int RunNr, int FirstSimDay, int LastSimDayBefore) {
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
    const std::string start = date(FirstSimDay), end = date(LastSimDayBefore);
    if (Language == 1)
        return "La simulation " + run + " partage la saison de la simulation " + before +
               " : elle commence le " + start + ", avant la fin de la simulation " + before + " (" + end +
               ")";
    return "Run " + run + " shares the season of run " + before + ": it starts on " + start +
           ", before run " + before + " ends (" + end + ")";
}
