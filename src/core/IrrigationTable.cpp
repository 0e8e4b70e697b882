#include "core/IrrigationTable.h"

#include "core/FieldLimits.h"
#include "core/TableLines.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <cmath>
#include <vector>

namespace {

// What a refusal of a line says; the file and the line go with it.
[[noreturn]] void Refuse(const std::string& FileName, int Line, const std::string& What) {
    throw rt::InOutError(FileName, Line, What);
}

double NumberOf(std::string_view Piece, const std::string& FileName, int Line) {
    double v = 0.0;
    if (!rt::TryStrToFloat(Piece, v)) Refuse(FileName, Line, rt::RefusedNumberText(Piece));
    return v;
}

// A whole number of the current layout; a file of an older version may hold a real, which is rounded as
// the program that wrote it rounded it (halves to even).
int WholeOf(std::string_view Piece, bool Rounded, const FieldLimits& Field, const std::string& FileName,
            int Line) {
    if (!Rounded) HoldWholePiece(Piece, Field, FileName, Line);
    const double v = NumberOf(Piece, FileName, Line);
    return HeldWholeValue(Rounded ? std::nearbyint(v) : v, Field, FileName, Line);
}

// The salinity of a line of the current layout, which every such line holds: an event or rule without it
// would run on water of no salinity, or on the salinity of the line before, with no word of it.
double ECwOf(const std::vector<std::string_view>& Pieces, size_t Index, const std::string& FileName,
             int Line) {
    if (Pieces.size() <= Index)
        Refuse(FileName, Line, std::string(limits::IrrigationECw.English) + " is missing from the line");
    return HeldValue(NumberOf(Pieces[Index], FileName, Line), limits::IrrigationECw, FileName, Line);
}

} // namespace

// The refusal is written out whole, as the French of the messages is found from their text; the name is
// the field's.
static_assert(std::string_view(limits::WettedSurface.English) == "the soil surface wetted by irrigation (%)");
int HeldWettedSurface(rt::TextReader& f) {
    const int wetted = HeldValue(f, f.ReadInt(), limits::WettedSurface);
    if (wetted % limits::WettedSurfaceStep != 0)
        throw rt::InOutError(f.FileName(), f.LineNumber() - 1,
                             "the soil surface wetted by irrigation (%) " + std::to_string(wetted) +
                                 " is not a multiple of " + std::to_string(limits::WettedSurfaceStep));
    return wetted;
}

IrrigationFileHeader ReadIrrigationHeader(rt::TextReader& f) {
    IrrigationFileHeader h;
    h.Description = f.ReadLine();
    const double version = f.ReadReal();
    h.OldFormat = IrrigationTableWithoutECw(version);
    // The codes of the lists: one outside them would run as some other method or mode without a word.
    h.MethodCode = HeldValue(f, f.ReadInt(), limits::IrrigationMethodCode);
    h.WettedSurface = HeldWettedSurface(f);
    h.Mode = HeldValue(f, f.ReadInt(), limits::IrrigationModeCode);
    switch (h.Mode) {
    case 1:
        // A file older than 7.0 counts its days from the first day of the crop cycle.
        if (rt::Round(10.0 * version) >= 70) h.Day1 = HeldValue(f, f.ReadDayNumber(), limits::ScheduleDay1);
        break;
    case 2:
        h.TimeCode = HeldValue(f, f.ReadInt(), limits::IrrigationTimeCode);
        h.DepthCode = HeldValue(f, f.ReadInt(), limits::IrrigationDepthCode);
        break;
    case 3:
        h.Depletion = HeldValue(f, f.ReadInt(), limits::NetIrrigationDepletion);
        break;
    default:
        break;
    }
    return h;
}

int TimeCriterionOfCode(int Code) {
    return Code >= 1 && Code <= 4 ? Code - 1 : 2;
}

int DepthCriterionOfCode(int Code) {
    return Code == 1 ? 0 : 1;
}

bool IrrigationTableWithoutECw(double Version) {
    return rt::Round(10.0 * Version) < 32;
}

int FirstIrrigationTableLine(bool Rules) {
    return Rules ? 11 : 9;
}

void HoldGenerationRulesFound(int RulesFound, const std::string& FileName) {
    if (RulesFound > 0) return;
    throw rt::InOutError(FileName, FirstIrrigationTableLine(true),
                         "the file holds no generation rule: type a rule here, its first day 1 and its time "
                         "and depth values, or choose another mode of irrigation");
}

void PassIrrigationTableHead(rt::TextReader& File, bool Rules) {
    // A schedule: the column heading and the ruler; rules: an empty line, the heading and the ruler.
    PassTableHead(File, Rules ? 8 : 7, FirstIrrigationTableLine(Rules));
}

IrrigationEventLine ReadIrrigationEventLine(std::string_view Text, bool OldFormat, int PreviousDay,
                                            const std::string& FileName, int Line) {
    HoldDayCell(Text, OldFormat ? 2 : 3, FileName, Line);
    const std::vector<std::string_view> p = rt::SplitPieces(Text, 3);
    if (p.size() < 2)
        Refuse(FileName, Line,
               rt::RefusedShortRow(Text, "an irrigation event needs its day and its depth (mm)"));
    IrrigationEventLine e;
    e.Day = WholeOf(p[0], OldFormat, limits::IrrigationEventDay, FileName, Line);
    HoldAscendingDay(e.Day, PreviousDay, FileName, Line);
    e.Depth = WholeOf(p[1], OldFormat, limits::IrrigationDepth, FileName, Line);
    e.HasECw = !OldFormat;
    if (e.HasECw) e.ECw = ECwOf(p, 2, FileName, Line);
    rt::HoldPiecesEnd(Text, e.HasECw ? 3 : 2, FileName, Line);
    return e;
}

IrrigationRuleLine ReadIrrigationRuleLine(std::string_view Text, bool OldFormat, int TimeCriterion,
                                          int DepthCriterion, int PreviousDay, const std::string& FileName,
                                          int Line) {
    HoldDayCell(Text, OldFormat ? 3 : 4, FileName, Line);
    const std::vector<std::string_view> p = rt::SplitPieces(Text, 4);
    if (p.size() < 3)
        Refuse(
            FileName, Line,
            rt::RefusedShortRow(
                Text, "a generation rule needs its first day, time value and depth value as whole numbers"));
    IrrigationRuleLine r;
    r.FromDay = WholeOf(p[0], false, limits::RuleFirstDay, FileName, Line);
    HoldAscendingDay(r.FromDay, PreviousDay, FileName, Line);
    r.TimeValue = WholeOf(p[1], false, TimeCriterion == 0 ? limits::RuleInterval : limits::RuleTimeValue,
                          FileName, Line);
    r.DepthValue =
        WholeOf(p[2], false, DepthCriterion == 0 ? limits::RuleBackToFC : limits::RuleDepth, FileName, Line);
    r.HasECw = !OldFormat;
    if (r.HasECw) r.ECw = ECwOf(p, 3, FileName, Line);
    rt::HoldPiecesEnd(Text, r.HasECw ? 4 : 3, FileName, Line);
    return r;
}
