/*
 * Holds values against the limits of their field and refuses the others with an InOutError that
 * names file and line. The HeldValue overloads all end in the one taking a file name, which asks
 * Holds; HeldWholeValue demands a whole number first. RetentionLimits derives the bounds of one
 * soil water content from its neighbours.
 */
#include "core/FieldLimits.h"

#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <cmath>

namespace {

std::string LimitText(double Limit) {
    return rt::FloatToStr(Limit);
}

} // namespace

bool FieldLimits::Holds(double Value) const {
    // The mark may lie outside the limits, so it is tested first. The default NaN equals nothing,
    // which leaves such a field without a mark.
    if (Value == Mark) return true;
    return Value >= Low && Value <= High;
}

FieldLimits RetentionLimits(Retention Which, double SAT, double FC, double WP) {
    // WP keeps the general lower bound and SAT the general upper one, as neither has a neighbour
    // on that side.
    FieldLimits l = limits::WaterContent;
    // Removes binary residue: 0.3 - 0.1 falls just short of 0.2 and would refuse a typed 0.2.
    const auto tenth = [](double v) { return std::nearbyint(v * 10.0) / 10.0; };
    switch (Which) {
    case Retention::WP:
        l.English = "WP (vol %)";
        l.French = "PFP (vol %)";
        l.High = tenth(FC - limits::RetentionGap);
        break;
    case Retention::FC:
        l.English = "FC (vol %)";
        l.French = "CC (vol %)";
        l.Low = tenth(WP + limits::RetentionGap);
        l.High = tenth(SAT - limits::RetentionGap);
        break;
    case Retention::SAT:
        l.English = "SAT (vol %)";
        l.French = "SAT (vol %)";
        l.Low = tenth(FC + limits::RetentionGap);
        break;
    }
    return l;
}

std::string BeyondLimitsText(double Value, const FieldLimits& Limits) {
    const std::string field = std::string(Limits.English) + " " + rt::FloatToStr(Value);
    if (std::isinf(Limits.High)) return field + " lies below " + LimitText(Limits.Low);
    return field + " lies outside " + LimitText(Limits.Low) + ".." + LimitText(Limits.High);
}

double HeldValue(double Value, const FieldLimits& Limits, const std::string& FileName, int Line) {
    if (!Limits.Holds(Value)) throw rt::InOutError(FileName, Line, BeyondLimitsText(Value, Limits));
    return Value;
}

double HeldValue(const rt::TextReader& File, double Value, const FieldLimits& Limits) {
    return HeldValue(Value, Limits, File.FileName(), File.LineNumber() - 1);
}

int HeldValue(const rt::TextReader& File, int Value, const FieldLimits& Limits) {
    HeldValue(static_cast<double>(Value), Limits, File.FileName(), File.LineNumber() - 1);
    return Value;
}

void HoldWholePiece(std::string_view Piece, const FieldLimits& Limits, const std::string& FileName,
                    int Line) {
    if (rt::WholeWithDecimalComma(Piece))
        throw rt::InOutError(FileName, Line,
                             std::string(Limits.English) + " \"" + rt::Trim(Piece) +
                                 "\" is not a whole number");
}

int HeldWholeValue(double Value, const FieldLimits& Limits, const std::string& FileName, int Line) {
    // Tested before the cast, which would silently cut 30.5 to 30.
    if (Value != std::nearbyint(Value))
        throw rt::InOutError(FileName, Line,
                             std::string(Limits.English) + " \"" + rt::FloatToStr(Value) +
                                 "\" is not a whole number");
    HeldValue(Value, Limits, FileName, Line);
    return static_cast<int>(Value);
}
