#include "management/windows/IrriDrawings.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <vector>

namespace {

int RoundInt(double x) {
    return static_cast<int>(rt::Round(x));
}

// Places a label so that its text is centred vertically on y.
void CentreOn(ui::Label& label, int y) {
    label.Top = y - label.Height / 2;
}

// The gauge step of the event plot for an axis maximum.
int PlotStep(int maximum) {
    if (maximum <= 60) return 10;
    if (maximum <= 100) return 20;
    if (maximum <= 150) return 25;
    return 50;
}

} // namespace

const char* IrrigationModeText(int Mode) {
    switch (Mode) {
    case 0:
        return LangText("Rainfed cropping (no irrigation in season)",
                        "Culture pluviale (pas d'irrigation en saison)");
    case 1:
        return LangText("Irrigation schedule", "Calendrier d'irrigation");
    case 2:
        return LangText("Generation of irrigation schedule", "Génération du calendrier d'irrigation");
    default:
        return LangText("Determination of net irrigation water requirement",
                        "Détermination de besoin net en eau d'irrigation");
    }
}

const char* PlantingWord() {
    return Crop.PlantingMethod == PlantingTransplanted ? LangText("planting", "repiquage")
           : Crop.PlantingMethod == PlantingRegrowth   ? LangText("regrowth", "repousse")
                                                       : LangText("sowing", "semis");
}

void SetEventGridHeadings(ui::StringGrid& Grid) {
    Grid.Cells(0, 0) = LangText("Event", "Appl.");
    Grid.Cells(1, 0) = "Date";
    Grid.Cells(2, 0) = LangText("     Day No.", "    Jour No.");
    Grid.Cells(3, 0) = LangText("Net application (mm)", "Dose nette (mm)");
    Grid.Cells(4, 0) = "   dS/m";
}

void SetRuleGridHeadings(ui::StringGrid& Grid, int TimeCriterion, int DepthCriterion) {
    Grid.Cells(0, 0) = "Date";
    Grid.Cells(1, 0) = LangText("     Day No.", "    Jour No.");
    switch (TimeCriterion) {
    case 0:
        Grid.Cells(2, 0) = LangText("Interval (days)", "Interval (jours)");
        break;
    case 1:
        Grid.Cells(2, 0) = LangText("Depletion (mm)", "épuisé (mm)");
        break;
    case 3:
        Grid.Cells(2, 0) = "Minimum (mm)";
        break;
    default:
        Grid.Cells(2, 0) = LangText("Depleted % RAW", "épuisé % RAW");
        break;
    }
    Grid.Cells(3, 0) =
        DepthCriterion == 0 ? LangText("To FC +/-(mm)", "à FC +/-(mm)") : LangText("Depth (mm)", "Dose (mm)");
}

void ShowReferenceDays(const ReferenceDayLabels& Labels, const std::string& FixedDay1) {
    const char* planting =
        Crop.PlantingMethod == PlantingTransplanted
            ? LangText(" Day No. 1 - day 1 after planting: ", " Jour No. 1 - jour 1 apres repiquage: ")
        : Crop.PlantingMethod == PlantingRegrowth
            ? LangText(" Day No. 1 - day of regrowth: ", " Jour No. 1 - jour de repousse: ")
            : LangText(" Day No. 1 - day 1 after sowing: ", " Jour No. 1 - jour 1 après semis: ");
    int length = 0;
    for (int l : Crop.StageLengths)
        length += l;
    const std::string first = planting + rt::Trim(DayNumberToText(Crop.FirstCropDay)) + " ";
    const std::string second = std::string(LangText(" Day No. ", " Jour No. ")) + std::to_string(length) +
                               LangText(" - maturity: ", " - maturité: ") +
                               rt::Trim(DayNumberToText(Crop.LastCropDay)) + " ";
    Labels.Day1Param.SetCaption(first);
    Labels.MaturityParam.SetCaption(second);
    if (!FixedDay1.empty()) {
        Labels.Day1Events.SetCaption(LangText(" Day No. 1 (fixed date): ", " Jour No. 1 (date fixe): ") +
                                     FixedDay1 + " ");
        Labels.MaturityEvents.SetCaption("");
    } else {
        Labels.Day1Events.SetCaption(first);
        Labels.MaturityEvents.SetCaption(second);
    }
}

void ShowDepletionMarkers(const DepletionMarkers& Markers, int Depletion) {
    Markers.Gauge.SetProgress(100 - Depletion);
    const int top = Markers.Gauge.Top;
    const int height = Markers.Gauge.Height;
    const double pSto = Crop.PStomataUpper;
    const double fraction = pSto > 0.0 ? std::clamp(Crop.PExpansionUpper / pSto, 0.0, 1.0) : 0.0;
    Markers.LeafExpansion.Top = top + RoundInt(fraction * height);
    // The words follow the mark, but at either end of the reservoir they step aside for its captions.
    const int highest = Markers.TopCaption.Top + Markers.TopCaption.Height + 1;
    const int lowest = Markers.BottomCaption.Top - Markers.LeafExpansionText.Height - 1;
    Markers.LeafExpansionText.Top = std::max(std::min(Markers.LeafExpansion.Top - 7, lowest), highest);
    CentreOn(Markers.Remaining1, top + RoundInt(Depletion / 100.0 * height));
    Markers.Remaining2.Top = std::min(Markers.Remaining1.Top + Markers.Remaining1.Height,
                                      top + height - Markers.Remaining2.Height);
}

void DrawThresholdMarks(const ThresholdMarks& Marks) {
    const double pSto = Crop.PStomataUpper;
    const bool known = pSto > 0.0;
    Marks.Gauge.SetProgress(RoundInt((1.0 - pSto) * 100.0));
    const int top = Marks.Gauge.Top;
    const int height = Marks.Gauge.Height;
    auto percentRAW = [&](double p) {
        return known ? rt::Trim(rt::FormatReal(100.0 * p / pSto, 4, 0)) : std::string("?");
    };
    auto mark = [&](ui::Label& label, double fraction, const std::string& text) {
        label.SetCaption(text);
        CentreOn(label, top + RoundInt(std::clamp(fraction, 0.0, 1.5) * height));
    };
    mark(Marks.Mark2, pSto, "2a: (100% RAW) ");
    Marks.Mark2Scale.SetCaption(
        " " + (known ? rt::Trim(rt::FormatReal(100.0 / pSto, 4, 0)) : std::string("?")) + "% RAW");
    mark(Marks.Mark1a, Crop.PExpansionUpper, " 1a: (" + percentRAW(Crop.PExpansionUpper) + "% RAW)");
    mark(Marks.Mark1b, Crop.PExpansionLower, " 1b: (" + percentRAW(Crop.PExpansionLower) + "% RAW)");
    mark(Marks.Mark3a, Crop.PSenescenceUpper, " 3a: (" + percentRAW(Crop.PSenescenceUpper) + "% RAW)");
    mark(Marks.Mark50, 0.5 * pSto, " 50% RAW");
    mark(Marks.Mark150, 1.5 * pSto, " 150% RAW");
    Marks.Mark150.Visible = known && 1.0 / pSto > 1.5;
}

void DrawIrrigationEventPlot(ui::Image& Plot, ui::Image& Scale, const ui::StringGrid& Events, int Day1) {
    // The events of the table as the user sees them; cells that hold no number are left out.
    struct Bar {
        int Day;
        int Depth;
    };
    std::vector<Bar> bars;
    int largest = 0;
    for (int r = 1; r < Events.RowCount(); ++r) {
        int day = 0, depth = 0;
        if (!rt::TryStrToInt(rt::Trim(Events.Cells(2, r)), day)) continue;
        if (!rt::TryStrToInt(rt::Trim(Events.Cells(3, r)), depth)) continue;
        bars.push_back({day, depth});
        largest = std::max(largest, depth);
    }
    int maximum = 10;
    while (maximum < largest)
        maximum += 10;
    if (maximum == largest) maximum += 5;
    const int step = PlotStep(maximum);

    ui::TCanvas& c = Plot.Canvas;
    const int w = Plot.Width;
    const int h = Plot.Height;
    c.Brush.Style = ui::bsSolid;
    c.Brush.Color = ui::clSilver;
    c.Pen.Style = ui::psSolid;
    c.Pen.Color = ui::clNavy;
    c.Pen.Width = 1;
    c.Rectangle(0, 0, w, h);

    const int length = Crop.DaysToMaturity;
    if (length > 0) {
        c.Brush.Color = ui::clBlue;
        c.Pen.Color = ui::clBlue;
        for (const Bar& b : bars) {
            if (b.Depth <= 0) continue;
            const int k = Day1 == -9 ? b.Day : Day1 + b.Day - Crop.FirstCropDay;
            const int x1 = RoundInt(static_cast<double>(k - 1) / length * w);
            const int x2 = RoundInt(static_cast<double>(k) / length * w);
            const int y = h - RoundInt(static_cast<double>(b.Depth) / maximum * h);
            c.Rectangle(x1, y, std::max(x2, x1 + 1), h);
        }
    }

    ui::TCanvas& s = Scale.Canvas;
    s.Brush.Style = ui::bsSolid;
    s.Brush.Color = ui::clGray;
    s.Pen.Color = ui::clGray;
    s.FillRect(ui::Rect(0, 0, Scale.Width, Scale.Height));
    for (ui::TCanvas* canvas : {&c, &s}) {
        canvas->Pen.Color = ui::clBlack;
        canvas->Pen.Style = ui::psDot;
    }
    s.Brush.Style = ui::bsClear;
    for (int v = step; v <= maximum - 2; v += step) {
        const int y = h - RoundInt(static_cast<double>(v) / maximum * h);
        c.MoveTo(0, y);
        c.LineTo(w, y);
        s.MoveTo(0, y);
        s.LineTo(Scale.Width, y);
        const std::string label = " " + std::to_string(v) + " ";
        s.TextOut(RoundInt(0.1 * Scale.Width), y - s.TextHeight(label) / 2, label);
    }
    c.Pen.Style = ui::psSolid;
}
