#include "management/windows/FieldDrawings.h"

#include "core/Fertility.h"
#include "core/TempProcessing.h"
#include "crop_tools/windows/CropPlots.h"

FertilityCanopy StoredFertilityCanopy() {
    const rep_Crop& c = Crop;
    FertilityCanopy f;
    f.Level = FieldManagement.FertilityStress;
    FertilityStressEffects(c, f.Level, f.Effects);
    f.L12SF = c.DaysToCCx;
    f.L12SF = FullCanopyDaysFertilityStress(CanopyClosureInDays(c), f.Level, f.Effects);
    if (!c.CalendarDaysMode) {
        f.GDDL12SF = SumGDDOverDays(f.L12SF, c.FirstCropDay, c.Tbase, c.Tupper, ProgramSettings.DefaultTmin,
                                    ProgramSettings.DefaultTmax);
        if (c.GDDToSenescenceStart > f.GDDL12SF)
            f.Ratio = static_cast<double>(c.DaysToSenescenceStart - f.L12SF) /
                      (c.GDDToSenescenceStart - f.GDDL12SF);
    }
    return f;
}

void DrawRunoffArrow(ui::Image& Image, bool Up, ui::TColor Colour, bool Shaft) {
    Image.Picture.Clear();
    Image.Canvas.Pen.Color = Colour;
    Image.Canvas.Brush.Color = Colour;
    const int w = Image.Width, h = Image.Height;
    if (Up)
        Image.Canvas.Polygon({{w / 2, 2}, {w - 3, h / 2}, {2, h / 2}});
    else
        Image.Canvas.Polygon({{2, h / 2}, {w - 3, h / 2}, {w / 2, h - 3}});
    if (Shaft)
        Image.Canvas.FillRect(Up ? ui::Rect(w / 2 - 3, h / 2, w / 2 + 3, h - 2)
                                 : ui::Rect(w / 2 - 3, 2, w / 2 + 3, h / 2));
}

void PlotFertilityCanopy(ui::Image& Chart, const FertilityCanopy& F) {
    const rep_Crop& c = Crop;
    PlotStressedCanopyCover(Chart, CanopyCycleOf(c), GrowingTemperaturesOf(c), F);
}

void DrawFilePicture(ui::Image& Image) {
    Image.Picture.Clear();
    ui::TCanvas& cv = Image.Canvas;
    const int w = Image.Width, h = Image.Height, fold = w / 4;
    cv.Pen = {ui::clNavy, 1};
    cv.Brush.Color = ui::clWhite;
    cv.Polygon({{2, 1}, {w - 2 - fold, 1}, {w - 2, 1 + fold}, {w - 2, h - 2}, {2, h - 2}});
    cv.Polyline({{w - 2 - fold, 1}, {w - 2 - fold, 1 + fold}, {w - 2, 1 + fold}});
    cv.Pen = {ui::clGray, 1};
    for (int y = fold + 6; y < h - 5; y += 5) {
        cv.MoveTo(6, y);
        cv.LineTo(w - 6, y);
    }
}
