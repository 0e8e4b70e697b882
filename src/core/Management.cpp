#include "core/Management.h"

#include "core/CuttingsTable.h"
#include "core/DayNumbers.h"

#include "core/Fertility.h"
#include "core/FieldLimits.h"
#include "core/IrrigationTable.h"
#include "core/TableLines.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const VersionLine = "     7.1       : Selvanor Version (August 2023)";

void WriteInt(rt::TextWriter& f, int value, const char* text) {
    f.Write(value, 6);
    f.WriteLn(text);
}

void WriteReal(rt::TextWriter& f, double value, int width, int decimals, const char* text) {
    f.Write(value, width, decimals);
    f.WriteLn(text);
}

void ClearOffSeasonEvents() {
    IrriBeforeSeason.fill(rep_IrriEvent{});
    IrriAfterSeason.fill(rep_IrriEvent{});
}

int CountEvents(const std::array<rep_IrriEvent, MaxIrriEvents>& events) {
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [](const rep_IrriEvent& e) { return e.EventDay > 0; }));
}

// An event count of the off-season file, which must fit the five places of its side of the season; Line
// receives the line of the count.
int ReadEventCount(rt::TextReader& f, int& Line) {
    Line = f.LineNumber();
    int count = f.ReadInt();
    if (count < 0 || count > MaxIrriEvents)
        throw rt::InOutError(f.FileName(), Line,
                             "the number of off-season irrigation events must lie between 0 and " +
                                 std::to_string(MaxIrriEvents) + ", found " + std::to_string(count));
    return count;
}

// The counts of the events on each side of the season and their lines, which tell what each line of the
// table is.
struct OffSeasonCounts {
    int Before = 0, After = 0;
    int BeforeLine = 0, AfterLine = 0;
};

// An event of one side of the season (After); its day follows the day of the event before it
// (PreviousDay, 0 for the first), as the run finds the events of a day in their order. A line that says
// it is of the other side ("before season", "after season") stands where the counts place another event.
rep_IrriEvent ReadEvent(rt::TextReader& f, int PreviousDay, bool After, const OffSeasonCounts& Counts,
                        bool OldFormat) {
    PassEmptyLines(f);
    int line = f.LineNumber();
    std::string text = f.ReadLine();
    rt::HoldRowFields(text, f.FileName(), line);
    HoldDayCell(text, 2, f.FileName(), line);
    double day = 0, depth = 0;
    const std::vector<std::string_view> values = rt::SplitPieces(text, 2);
    if (values.size() < 2)
        throw rt::InOutError(
            f.FileName(), line,
            rt::RefusedShortRow(text, "the day and depth of an irrigation event were expected"));
    HoldWholePiece(values[0], limits::OffSeasonEventDay, f.FileName(), line);
    if (!OldFormat) HoldWholePiece(values[1], limits::OffSeasonDepth, f.FileName(), line);
    try {
        rt::SplitLineIntoTwoValues(text, day, depth);
    } catch (const rt::ConvertError& e) {
        throw rt::InOutError(f.FileName(), line, rt::RefusedNumberText(e.Text()));
    }
    if (rt::ScanReals(text).size() < 2)
        throw rt::InOutError(f.FileName(), line, "the day and depth of an irrigation event were expected");
    // The side of the season the writer adds after them is a comment.
    rt::HoldPiecesEnd(text, 2, f.FileName(), line);
    const std::vector<std::string_view> pieces = rt::SplitPieces(text, 3);
    const std::string side = pieces.size() > 2 ? rt::LowerCase(pieces[2]) : std::string();
    if ((side == "before" && After) || (side == "after" && !After))
        throw rt::InOutError(f.FileName(), line,
                             "the event says \"" + side + " season\", but the counts give " +
                                 std::to_string(Counts.Before) + " events before and " +
                                 std::to_string(Counts.After) + " after the season (lines " +
                                 std::to_string(Counts.BeforeLine) + " and " +
                                 std::to_string(Counts.AfterLine) + "): correct the counts");
    const int eventDay = HeldWholeValue(day, limits::OffSeasonEventDay, f.FileName(), line);
    HoldAscendingDay(eventDay, PreviousDay, f.FileName(), line);
    // The depth is whole, as the editor and the schedule hold it; a file older than the salinity lines may
    // hold a real, rounded as the program that wrote it rounded it.
    if (OldFormat) depth = static_cast<double>(rt::Round(depth));
    return {eventDay, HeldWholeValue(depth, limits::OffSeasonDepth, f.FileName(), line)};
}

// The table of a schedule or of generation rules, each line read as the run reads it: a file refused when
// it is chosen, not in the middle of a season.
void HoldIrrigationTable(rt::TextReader& f, bool OldFormat) {
    const bool rules = IrrigationMode == IrrigationGeneration;
    PassIrrigationTableHead(f, rules);
    int previous = 0, line = 0, rows = 0;
    for (std::string_view text; ReadTableRow(f, text, line); ++rows) {
        if (rules)
            previous = ReadIrrigationRuleLine(text, OldFormat, IrriTimeCriterion, IrriDepthCriterion,
                                              previous, f.FileName(), line)
                           .FromDay;
        else
            previous = ReadIrrigationEventLine(text, OldFormat, previous, f.FileName(), line).Day;
    }
    // A schedule of no event irrigates on no day; generation without a rule has none for the first day.
    if (rules) HoldGenerationRulesFound(rows, f.FileName());
}

} // namespace

void SetFieldManagementToNone() {
    ManagementDescription = LangText("No specific field management", "Pas de gestion du champ spécifique");
    rep_FieldManagement none;
    none.MulchCoverBefore = FieldManagement.MulchCoverBefore;
    none.MulchCoverAfter = FieldManagement.MulchCoverAfter;
    none.OffSeasonMulchEffect = FieldManagement.OffSeasonMulchEffect;
    FieldManagement = none;
    FertilityStressEffects(Crop, 0, Simulation.FertilityEffects);
    Simulation.BundWaterStart = 0.0;
    Simulation.BundWaterECStart = 0.0;
}

void SaveFieldManagement(const std::string& FileName, const rep_FieldManagement& m,
                         const std::string& Description) {
    rt::TextWriter f(FileName, rt::TextWriter::Mode::Replace);
    f.WriteLn(Description);
    f.WriteLn(VersionLine);
    WriteInt(f, m.MulchCoverSeason,
             "         : percentage (%) of ground surface covered by mulches IN growing period");
    WriteInt(f, m.MulchEffect, "         : effect (%) of mulches on reduction of soil evaporation");
    WriteInt(f, m.FertilityStress,
             m.FertilityStress == 0
                 ? "         : Non-limiting soil fertility"
                 : "         : Degree of soil fertility stress (%) - Effect is crop specific");
    WriteReal(f, m.BundHeight, 9, 2, "      : height (m) of soil bunds");
    WriteInt(f, m.RunoffNotAffected ? 0 : 1,
             m.RunoffNotAffected
                 ? "         : surface runoff NOT affected by field surface practices"
                 : "         : surface runoff affected or completely prevented by field surface practices");
    WriteInt(f, m.CNChange,
             m.CNChange == 0 ? "         : N/A (surface runoff is not affected or completely prevented)"
                             : "         : percent increase/decrease of soil profile CN value");
    WriteInt(f, m.WeedCoverClosure, "         : relative cover of weeds at canopy closure (%)");
    WriteInt(f, m.WeedCoverChange,
             m.WeedCoverChange >= 0 ? "         : increase of relative cover of weeds in mid-season (+%)"
                                    : "         : decrease of relative cover of weeds in mid-season (-%)");
    WriteReal(f, m.WeedShape, 9, 2,
              "      : shape factor of the CC expansion function in a weed infested field");
    WriteInt(f, m.WeedReplacement,
             "         : replacement (%) by weeds of the self-thinned part of the CC - only for perennials");
    WriteInt(f, m.CuttingsOn ? 1 : 0,
             m.CuttingsOn ? "         : Multiple cuttings are considered"
                          : "         : Multiple cuttings are not considered");
    WriteInt(f, m.CCAfterCutting,
             m.CuttingsOn ? "         : Canopy cover (%) after cutting"
                          : "         : Canopy cover (%) after cutting - not considered");
    WriteInt(f, -9, "         : parameter no longer considered");
    WriteInt(f, m.CuttingWindowStart,
             "         : First day of window for multiple cuttings (1 = start of growth cycle)");
    WriteInt(f, m.CuttingWindowLength,
             "         : Number of days in window for multiple cuttings (-9 = total growth cycle)");
    if (m.CuttingsGenerated)
        WriteInt(f, 1, "         : Multiple cuttings are generated by a time criterion");
    else if (m.CuttingsOn)
        WriteInt(f, 0, "         : Multiple cuttings schedule is specified");
    else
        WriteInt(f, -9, "         : Timing of multiple cuttings: Not Applicable");
    static const char* const criterionTexts[] = {
        "         : Time criterion: Not Applicable",
        "         : Time criterion: Interval in days",
        "         : Time criterion: Interval in Growing Degree Days",
        "         : Time criterion: Mass (ton/ha) dry above ground biomass",
        "         : Time criterion: Mass (ton/ha) dry crop yield",
        "         : Time criterion: Mass (ton/ha) fresh crop yield",
    };
    int criterion = m.CuttingCriterion >= 0 && m.CuttingCriterion <= 5 ? m.CuttingCriterion : 0;
    WriteInt(f, criterion, criterionTexts[criterion]);
    WriteInt(f, m.FinalHarvestAtMaturity ? 1 : 0,
             m.FinalHarvestAtMaturity ? "         : final harvest at crop maturity is considered"
                                      : "         : final harvest at crop maturity is not considered");
    WriteInt(f, m.CuttingListDay1,
             m.CuttingListDay1 == -9 ? "         : Start of the growing cycle is Day 1 in list of cuttings"
                                     : "         : dayNr for Day 1 of list of cuttings");
    f.Close();
}

void SaveFieldManagement(const std::string& FileName) {
    SaveFieldManagement(FileName, FieldManagement, ManagementDescription);
}

void LoadFieldManagement(const std::string& FileName) {
    rep_FieldManagement& m = FieldManagement;
    rt::TextReader f(FileName);
    ManagementDescription = f.ReadLine();
    long long version = rt::Round(10 * f.ReadReal());
    // The fields hold the editor's limits: a mulch cover beyond the whole field makes the evaporation
    // negative, and a stress beyond the editor's would be shown as read but run as the largest.
    m.MulchCoverSeason = HeldValue(f, f.ReadInt(), limits::MulchCover);
    m.MulchEffect = HeldValue(f, f.ReadInt(), limits::MulchEffect);
    m.FertilityStress = HeldValue(f, f.ReadInt(), limits::FertilityStress);
    FertilityStressEffects(Crop, m.FertilityStress, Simulation.FertilityEffects);
    m.BundHeight = HeldValue(f, f.ReadReal(), limits::BundHeight);
    // The water between the bunds at the start is the pond of the initial conditions in use, whichever of
    // the two files came first.
    const bool bunds = m.BundHeight >= limits::LowestBundHeight;
    Simulation.BundWaterStart = bunds ? SurfaceWater : 0.0;
    Simulation.BundWaterECStart = bunds ? SurfaceWaterEC : 0.0;
    m.RunoffNotAffected = HeldValue(f, f.ReadInt(), limits::RunoffFlag) == 0;
    if (version < 50) {
        m.CNChange = 0;
        m.WeedCoverClosure = 0;
        m.WeedCoverChange = 0;
        m.WeedShape = -0.01;
    } else {
        m.CNChange = HeldValue(f, f.ReadInt(), limits::CNChange);
        // A weed cover beyond the whole field takes the crop's canopy below nothing and its weed stress
        // beyond full.
        m.WeedCoverClosure = HeldValue(f, f.ReadInt(), limits::WeedCover);
        m.WeedCoverChange = 0;
        if (version >= 51) {
            m.WeedCoverChange = f.ReadInt();
            const long long midSeason = rt::Round((1.0 + m.WeedCoverChange / 100.0) * m.WeedCoverClosure);
            HeldValue(f, static_cast<double>(midSeason), limits::WeedCoverMidSeason);
        }
        m.WeedShape = f.ReadReal();
    }
    if (version < 70) {
        m.WeedReplacement = 100;
        m.CuttingsOn = false;
        m.CCAfterCutting = 30;
        m.CuttingWindowStart = 1;
        m.CuttingWindowLength = -9;
        m.CuttingsGenerated = false;
        m.CuttingCriterion = 0;
        m.FinalHarvestAtMaturity = false;
        m.CuttingListDay1 = -9;
    } else {
        m.WeedReplacement = HeldValue(f, f.ReadInt(), limits::WeedReplacement);
        m.CuttingsOn = HeldValue(f, f.ReadInt(), limits::CuttingsFlag) == 1;
        m.CCAfterCutting = HeldValue(f, f.ReadInt(), limits::CCAfterCutting);
        f.SkipLine(); // no longer used
        // The window and the first day of the list are counted on by the run: held to the days a file
        // may name.
        m.CuttingWindowStart =
            f.InRange(f.ReadDayNumber(), -MaxDayNumber, MaxDayNumber, "the first day of the window");
        // A window of no days would hold no cutting.
        m.CuttingWindowLength = HeldValue(
            f, f.InRange(f.ReadInt(), -MaxDayNumber, MaxDayNumber, "the number of days of the window"),
            limits::CuttingWindowLength);
        m.CuttingsGenerated = HeldValue(f, f.ReadInt(), limits::CuttingsGeneratedFlag) == 1;
        m.CuttingCriterion = HeldValue(f, f.ReadInt(), limits::CuttingCriterionCode);
        m.FinalHarvestAtMaturity = HeldValue(f, f.ReadInt(), limits::FinalHarvestFlag) == 1;
        m.CuttingListDay1 = f.InRange(f.ReadDayNumber(), -MaxDayNumber, MaxDayNumber,
                                      "the first day of the list of cuttings");
        // The list the run takes day by day is refused now, not in the middle of a season.
        if (m.CuttingsOn) {
            HoldCuttingsList(f, m.CuttingsGenerated, m.CuttingCriterion);
            return;
        }
    }
    // Without cuttings the file ends here: a line inserted above would have moved the cuttings flag.
    HoldEndOfFormat(f);
}

void SetIrrigationToNone() {
    IrrigationMode = IrrigationRainfed;
    IrrigationDescription = LangText("Rainfed cropping", "Culture pluviale");
    IrrigationMethod = IrrigationSprinkler;
    Simulation.IrriECwSeason = 0.0;
    IrriTimeCriterion = 2;
    IrriDepthCriterion = 0;
    IrrigationDay1 = -9;
    // The off-season irrigation belongs to the off-season file, whatever the season's irrigation is.
}

void LoadIrrigationHeader(const std::string& FileName) {
    rt::TextReader f(FileName);
    const IrrigationFileHeader h = ReadIrrigationHeader(f);
    IrrigationDescription = h.Description;
    switch (h.MethodCode) {
    case 1:
        IrrigationMethod = IrrigationSprinkler;
        break;
    case 2:
        IrrigationMethod = IrrigationBasin;
        break;
    case 3:
        IrrigationMethod = IrrigationBorder;
        break;
    case 4:
        IrrigationMethod = IrrigationFurrow;
        break;
    default:
        IrrigationMethod = IrrigationDrip;
        break;
    }
    ProgramSettings.WettedSurfaceSeason = h.WettedSurface;
    IrrigationMode = h.Mode;
    IrrigationDay1 = h.Day1;
    if (IrrigationMode == IrrigationNetRequirement) ProgramSettings.NetIrriDepletion = h.Depletion;
    if (IrrigationMode == IrrigationGeneration) {
        IrriTimeCriterion = TimeCriterionOfCode(h.TimeCode);
        IrriDepthCriterion = DepthCriterionOfCode(h.DepthCode);
    }
    if (IrrigationMode == IrrigationSchedule || IrrigationMode == IrrigationGeneration)
        HoldIrrigationTable(f, h.OldFormat);
    else
        HoldEndOfFormat(f); // rainfed or net requirement: the file ends with its settings
    f.Close();
}

void SetOffSeasonToNone() {
    OffSeasonDescription =
        LangText("No specific off-season conditions", "Pas de conditions spécifiques hors saison");
    FieldManagement.MulchCoverBefore = 0;
    FieldManagement.MulchCoverAfter = 0;
    FieldManagement.OffSeasonMulchEffect = 50;
    ProgramSettings.WettedSurfaceOffSeason = 100;
    IrriECwBeforeSeason = 0.0;
    IrriECwAfterSeason = 0.0;
    ClearOffSeasonEvents();
}

void SaveOffSeasonFile(const std::string& FileName, const OffSeasonValues& v) {
    int before = CountEvents(v.IrriBefore);
    int after = CountEvents(v.IrriAfter);
    rt::TextWriter f(FileName, rt::TextWriter::Mode::Replace);
    f.WriteLn(v.Description);
    f.WriteLn(VersionLine);
    WriteInt(f, v.MulchCoverBefore,
             "         : percentage (%) of ground surface covered by mulches BEFORE growing period");
    WriteInt(f, v.MulchCoverAfter,
             "         : percentage (%) of ground surface covered by mulches AFTER growing period");
    WriteInt(f, v.MulchEffect, "         : effect (%) of mulches on reduction of soil evaporation");
    WriteInt(f, before, "         : number of irrigation events BEFORE growing period");
    WriteReal(f, v.ECwBefore, 8, 1, "       : quality of irrigation water BEFORE growing period (dS/m)");
    WriteInt(f, after, "         : number of irrigation events AFTER growing period");
    WriteReal(f, v.ECwAfter, 8, 1, "       : quality of irrigation water AFTER growing period (dS/m)");
    WriteInt(f, v.WettedSurface, "         : percentage (%) of soil surface wetted by off-season irrigation");
    if (before + after > 0) {
        f.WriteLn();
        f.WriteLn("   Day    Depth(mm)    When         ");
        f.WriteLn("   =================================");
        for (const rep_IrriEvent& e : v.IrriBefore)
            if (e.EventDay > 0) {
                f.Write(e.EventDay, 6).Write(e.EventDepth, 10);
                f.WriteLn("       before season");
            }
        for (const rep_IrriEvent& e : v.IrriAfter)
            if (e.EventDay > 0) {
                f.Write(e.EventDay, 6).Write(e.EventDepth, 10);
                f.WriteLn("       after season");
            }
    }
    f.Close();
}

OffSeasonValues OffSeasonInUse() {
    return {OffSeasonDescription,
            FieldManagement.MulchCoverBefore,
            FieldManagement.MulchCoverAfter,
            FieldManagement.OffSeasonMulchEffect,
            IrriBeforeSeason,
            IrriAfterSeason,
            IrriECwBeforeSeason,
            IrriECwAfterSeason,
            ProgramSettings.WettedSurfaceOffSeason};
}

void SaveOffSeasonFile(const std::string& FileName) {
    SaveOffSeasonFile(FileName, OffSeasonInUse());
}

void LoadOffSeasonFile(const std::string& FileName) {
    rt::TextReader f(FileName);
    OffSeasonDescription = f.ReadLine();
    long long version = rt::Round(10 * f.ReadReal());
    FieldManagement.MulchCoverBefore = HeldValue(f, f.ReadInt(), limits::MulchCover);
    FieldManagement.MulchCoverAfter = HeldValue(f, f.ReadInt(), limits::MulchCover);
    FieldManagement.OffSeasonMulchEffect = HeldValue(f, f.ReadInt(), limits::MulchEffect);
    ClearOffSeasonEvents();
    OffSeasonCounts counts;
    counts.Before = ReadEventCount(f, counts.BeforeLine);
    // Water of a negative salinity would take salt out of the profile.
    IrriECwBeforeSeason = version < 32 ? 0.0 : HeldValue(f, f.ReadReal(), limits::OffSeasonECw);
    counts.After = ReadEventCount(f, counts.AfterLine);
    IrriECwAfterSeason = version < 32 ? 0.0 : HeldValue(f, f.ReadReal(), limits::OffSeasonECw);
    ProgramSettings.WettedSurfaceOffSeason = HeldWettedSurface(f);
    if (counts.Before + counts.After > 0) {
        const int head = f.LineNumber();
        PassTableHead(f, head, head + 3); // empty line, heading, ruler
        for (int i = 0; i < counts.Before; ++i)
            IrriBeforeSeason[i] =
                ReadEvent(f, i == 0 ? 0 : IrriBeforeSeason[i - 1].EventDay, false, counts, version < 32);
        for (int i = 0; i < counts.After; ++i)
            IrriAfterSeason[i] =
                ReadEvent(f, i == 0 ? 0 : IrriAfterSeason[i - 1].EventDay, true, counts, version < 32);
    }
    // An event beyond the counts would never be applied; any other line after the events is too many.
    for (rt::TextReader ahead = f; !ahead.Eof();) {
        const int line = ahead.LineNumber();
        if (LineHoldsRecord(ahead.ReadLineView()))
            throw rt::InOutError(
                f.FileName(), line,
                "the event lies beyond the counts: the counts give " + std::to_string(counts.Before) +
                    " events before and " + std::to_string(counts.After) + " after the season (lines " +
                    std::to_string(counts.BeforeLine) + " and " + std::to_string(counts.AfterLine) +
                    "): correct the counts, or remove the line");
    }
    HoldEndOfFormat(f);
}
