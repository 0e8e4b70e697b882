/*
 * Places, captions and fills groups of controls that belong to the calling windows. Each group
 * arrives as a struct of references, so a const argument still lets the routines change the
 * controls behind it. A layout routine has to run before its show routine: the harvest bar and the
 * canopy marker are positioned from bounds that were set earlier. Captions are separate from
 * layout where they depend only on the language. The harvest bar reads the global crop, while the
 * canopy column gets its crop as an argument.
 */
#include "management/windows/FieldPanels.h"

#include "core/DayNumbers.h"
#include "runtime/Numbers.h"

#include <algorithm>

namespace {

// The callers pass pixel distances; the cast itself does not check the range.
int RoundInt(double x) {
    return static_cast<int>(rt::Round(x));
}

} // namespace

void LayOutCuttingWindowBar(const CuttingWindowBar& b, int Left, int Top, int Width) {
    // The two dates share the width with two pixels between them. A width of 301 gives the first
    // 149 pixels and the second 150, ending flush with the bar.
    const int half = Width / 2;
    b.CycleD1.SetBounds(Left, Top, half - 1, 16);
    b.CycleD1.AutoSize = false;
    b.CycleDn.SetBounds(Left + half + 1, Top, Width - half - 1, 16);
    b.CycleDn.AutoSize = false;
    // Right alignment needs the full width of the label, which is why its automatic sizing is
    // switched off.
    b.CycleDn.Alignment = ui::taRightJustify;
    b.CropCycle.SetBounds(Left, Top + 18, Width, 8);
    b.CropCycle.Brush.Color = ui::clGreen;
    // Stands on the last pixel column of the cycle; its Left is the limit that the show routine
    // holds the window to.
    b.CutMax.SetBounds(Left + Width - 1, Top + 16, 2, 22);
    b.Cuttings.SetBounds(Left, Top + 28, Width, 8);
    b.Cuttings.Brush.Color = ui::clYellow;
    // Both markers start at the left end and get their real places when the window is shown.
    for (ui::Shape* marker : {&b.Cut1, &b.Cutn}) {
        marker->SetBounds(Left, Top + 26, 2, 12);
        marker->Brush.Color = ui::clRed;
        marker->Pen.Color = ui::clRed;
    }
    // The dates of the window size themselves, so that each can stand by its own end of the bar.
    for (ui::Label* l : {&b.CutD1, &b.CutDn})
        l->SetBounds(Left, Top + 38, 0, 0);
}

void ShowCuttingWindowBar(const CuttingWindowBar& b, int FirstDay, int Length) {
    // At least 1, because the day counts below are divided by it.
    const int D = std::max(Crop.DaysToMaturity, 1);
    const int W = b.CropCycle.Width;
    const int left0 = b.CropCycle.Left;
    const int maxLeft = b.CutMax.Left;
    b.CycleD1.SetCaption(rt::Trim(DayNumberToText(Crop.FirstCropDay)));
    b.CycleDn.SetCaption(rt::Trim(DayNumberToText(Crop.LastCropDay)));
    b.Cuttings.Visible = true;
    // A window from day 1 starts flush with the cycle. Otherwise the offset is the day's share of
    // the width: with 100 days on 300 pixels, day 21 lies 63 pixels in.
    b.Cuttings.Left = left0 + (FirstDay != 1 ? RoundInt(static_cast<double>(FirstDay) / D * W) : 0);
    // False when the window would begin beyond the last pixel of the cycle; from here on that
    // decides between drawing it and blanking it.
    const bool starts = b.Cuttings.Left <= maxLeft;
    if (starts) {
        b.Cut1.Left = b.Cuttings.Left;
        b.CutD1.Left = b.Cut1.Left - 2;
        // The first crop day is itself day 1, hence the minus one.
        b.CutD1.SetCaption(rt::Trim(DayNumberToText(Crop.FirstCropDay + FirstDay - 1)));
    } else {
        b.Cut1.Left = maxLeft;
        b.CutD1.SetCaption("");
    }
    // The window ends at the end of the cycle at the latest.
    int lastDay = Crop.LastCropDay, days = D - FirstDay + 1;
    // The end date and the number of days are cut off at the end of the cycle separately. In a
    // cycle of 100 days, day 81 with a length of 30 would reach day 110, so only 20 days are
    // drawn.
    if (Length != -9) {
        lastDay = std::min(Crop.FirstCropDay + FirstDay - 1 + Length - 1, Crop.LastCropDay);
        days = FirstDay - 1 + Length > D ? D - FirstDay + 1 : Length;
    }
    b.CutDn.SetCaption(rt::Trim(DayNumberToText(lastDay)));
    // One pixel at least, so that a very short window can still be seen; it also catches a day
    // count that is zero or negative because the window starts after the cycle.
    b.Cuttings.Width = std::max(1, RoundInt(static_cast<double>(days) / D * W));
    if (starts) {
        // Rounding can push the end past the cycle. With the bar at 10 and 300 wide the limit is
        // 309: a start at 253 with 60 pixels would end at 312, so the width is cut to 57 and the
        // marker put on 309.
        if (b.Cuttings.Left + b.Cuttings.Width - 1 < maxLeft) {
            b.Cutn.Left = b.Cuttings.Left + b.Cuttings.Width - 1;
        } else {
            b.Cuttings.Width = maxLeft - b.Cuttings.Left + 1;
            b.Cutn.Left = maxLeft;
        }
        // Lines up the right edge of the date with the right edge of the two-pixel marker. It
        // reads the width of the label, so the caption must already be set.
        b.CutDn.Left = std::max(left0 - 2, b.Cutn.Left + 2 - b.CutDn.Width);
        // Two dates close together share the row, a blank apart: the first steps aside, and when it cannot
        // go far enough the last moves on.
        const int gap = 8;
        // Two dates 60 wide that both start at 251 collide: the first moves to 251 - 60 - 8 = 183.
        // It may not go further left than two pixels before the bar, and only then does the next
        // test move the last date to the right.
        if (b.CutD1.Left + b.CutD1.Width + gap > b.CutDn.Left)
            b.CutD1.Left = std::max(left0 - 2, b.CutDn.Left - b.CutD1.Width - gap);
        if (b.CutD1.Left + b.CutD1.Width + gap > b.CutDn.Left)
            b.CutDn.Left = b.CutD1.Left + b.CutD1.Width + gap;
    } else {
        // Both markers rest on the end of the cycle. The next call turns the bar visible again
        // before it decides anew.
        b.Cuttings.Visible = false;
        b.CutDn.SetCaption("");
        b.Cutn.Left = maxLeft;
    }
}

// The legends of the two charts occupy the same place, and visibility is not touched here, so the
// caller has to show one set and hide the other.
void LayOutEvaporationLegends(const EvaporationLegends& l, int Left, int Top, int Width, bool Stacked) {
    l.ErelCC.Font.Style = ui::fsBold;
    l.KeKc.Font.Style = ui::fsBold;
    l.Ke.Brush.Color = ui::clBlue;
    l.KcTr.Brush.Color = ui::clLime; // as the chart draws the transpiration
    if (!Stacked) {
        l.KeKc.SetBounds(Left, Top, 0, 0);
        // The colour bars sit six pixels below the top of their text, which brings them to about
        // the middle of the line.
        l.Ke.SetBounds(Left + 102, Top + 6, 24, 4);
        l.KeText.SetBounds(Left + 132, Top, 0, 0);
        l.KcTr.SetBounds(Left + 412, Top + 6, 24, 4);
        l.KcTrText.SetBounds(Left + 442, Top, 0, 0);
        l.ErelCC.SetBounds(Left, Top, 0, 0);
        l.ErelReference.SetBounds(Left + 102, Top, 0, 0);
        // The one item measured from the right end: with a width of 700 it starts 484 pixels in.
        // The others have fixed offsets from the left.
        l.Biomass.SetBounds(Left + Width - 216, Top, 0, 0);
        return;
    }
    // Lines follow every 18 pixels, at 0, 18 and 36, with the colour bars again six pixels lower,
    // at 24 and 42.
    l.KeKc.SetBounds(Left, Top, 0, 0);
    l.Ke.SetBounds(Left, Top + 24, 24, 4);
    l.KeText.SetBounds(Left + 30, Top + 18, 0, 0);
    l.KcTr.SetBounds(Left, Top + 42, 24, 4);
    l.KcTrText.SetBounds(Left + 30, Top + 36, 0, 0);
    l.ErelCC.SetBounds(Left, Top, 0, 0);
    l.ErelReference.SetBounds(Left, Top + 18, Width, 16);
    l.Biomass.SetBounds(Left, Top + 36, 0, 0);
}

// The biomass legend gets no caption here because its text depends on a value;
// BiomassProductionText supplies it.
void SetEvaporationLegendCaptions(const EvaporationLegends& l) {
    l.KeKc.SetCaption(LangText("Ke and Kc", "Ke et Kc"));
    l.KeText.SetCaption(LangText("evaporation from wet soil surface", "évaporation d'un sol humide"));
    l.KcTrText.SetCaption(
        LangText("transpiration of well watered crop", "transpiration d'une culture bien arrosée"));
    l.ErelCC.SetCaption(LangText("Erel and CC", "Erel et CC"));
    l.ErelReference.SetCaption(LangText(" reference (100 %) = non covered, bare, wet soil surface",
                                        " référence (100 %) = sol nu, humide, non couvert"));
}

std::string BiomassProductionText(int RelativeBiomass) {
    return "(" + rt::Trim(rt::FormatInt(RelativeBiomass, 4)) + " %" +
           LangText(" biomass production)", " production de biomasse)");
}

void LayOutWeedCanopyLegend(const WeedCanopyLegend& l, int TextWidth, int LastLeft, int LastTop) {
    // The four arrays run in parallel: one index stands for the same row in each. Rows 0 and 3 get
    // the same place, since no more than one of them is shown.
    ui::Shape* const mark[] = {&l.TotalSFMark, &l.WeedsMark, &l.CropMark, &l.NoWeedsMark};
    ui::Label* const text[] = {&l.TotalSF, &l.Weeds, &l.Crop, &l.NoWeeds};
    const int top[] = {LastTop, 48, 80, LastTop};
    const int left[] = {LastLeft, 10, 10, LastLeft};
    for (int i = 0; i < 4; ++i) {
        const int indent = i == 1 || i == 2 ? 10 : 0;
        mark[i]->SetBounds(left[i] + indent, top[i] + 2, 24, 14);
        // What the indent adds on the left is taken off the width, so an indented text ends at the
        // same right edge as one that starts at 10 without an indent.
        text[i]->SetBounds(left[i] + 30 + indent, top[i], TextWidth - indent, indent ? 28 : 36);
        text[i]->AutoSize = false;
        text[i]->WordWrap = true;
    }
    l.Total.SetBounds(10, 24, TextWidth + 30, 20);
    l.Total.AutoSize = false;
    l.TotalSFMark.Brush.Style = ui::bsVertical;
    l.TotalSFMark.Brush.Color = ui::clOlive;
    l.TotalSFMark.Pen.Color = ui::clOlive;
    l.WeedsMark.Brush.Color = ui::clLime;
    l.CropMark.Brush.Color = ui::clGreen;
    // Must follow the loop, which gave this mark the size of a block; here it becomes a thin line,
    // as a curve would look.
    l.NoWeedsMark.SetBounds(LastLeft, LastTop + 8, 24, 2);
    l.NoWeedsMark.Brush.Color = ui::clBlack;
}

void SetWeedCanopyLegendCaptions(const WeedCanopyLegend& l) {
    l.Box.SetCaption(LangText(" Canopy Cover (CC) ", " Couverture (CC) "));
    l.Total.SetCaption(LangText(" crop and weeds ", " culture et herbes "));
    l.Weeds.SetCaption(LangText(" weeds", " mauvaises herbes"));
    l.Crop.SetCaption(LangText(" crop ", " culture "));
    l.NoWeeds.SetCaption(LangText("no weed infestation", "sans mauvaises herbes"));
    // The line break splits the text over two rows, for which the layout reserved a height of 36.
    l.TotalSF.SetCaption(LangText(" crop and weeds \n unlimited soil fertility",
                                  " culture et herbes \n fertilité non limitante"));
}

// The crop row is left alone, as it applies in each combination of stress and weeds.
void ShowWeedCanopyLegend(const WeedCanopyLegend& l, bool Stressed, bool Weeds) {
    l.TotalSFMark.Visible = l.TotalSF.Visible = Stressed;
    l.NoWeedsMark.Visible = l.NoWeeds.Visible = !Stressed;
    l.WeedsMark.Visible = l.Weeds.Visible = l.Total.Visible = Weeds;
    // Replaces the olive set by the layout: without weeds the area is grey. Pen and brush change
    // together so that the outline matches the hatching.
    l.TotalSFMark.Brush.Color = l.TotalSFMark.Pen.Color = Weeds ? ui::clOlive : ui::clGray;
}

void LayOutFullCanopyColumn(const FullCanopyColumn& c, const ui::Image& Chart, int Left, int Top,
                            int ColumnWidth) {
    // Takes over the chart's top and height, so the chart has to be placed first. The horizontal
    // position is provisional until the column is shown.
    c.Marker.SetBounds(Chart.Left, Chart.Top, 2, Chart.Height);
    c.Marker.Pen.Color = ui::clRed;
    c.Marker.Brush.Color = ui::clRed;
    // Six pixels separate the columns, and the titles span both: with a column width of 80 the
    // second starts 86 pixels in and a title is 166 wide.
    const int second = Left + ColumnWidth + 6;
    c.NoStressHead.SetBounds(Left, Top, ColumnWidth, 20);
    c.StressHead.SetBounds(second, Top, ColumnWidth, 20);
    c.L12Title.SetBounds(Left, Top + 32, 2 * ColumnWidth + 6, 20);
    c.L12.SetBounds(Left, Top + 56, ColumnWidth, 20);
    c.L12SF.SetBounds(second, Top + 56, ColumnWidth, 20);
    c.CCxTitle.SetBounds(Left, Top + 96, 2 * ColumnWidth + 6, 20);
    c.CCx.SetBounds(Left, Top + 120, ColumnWidth, 20);
    c.CCxAdj.SetBounds(second, Top + 120, ColumnWidth, 20);
}

void SetFullCanopyColumnCaptions(const FullCanopyColumn& c) {
    c.NoStressHead.SetCaption(LangText("no stress", "sans stress"));
    c.StressHead.SetCaption(LangText("with stress", "avec stress"));
    c.L12Title.SetCaption(LangText("Days to full canopy", "Jours jusqu'à la couverture maximale"));
    c.CCxTitle.SetCaption(LangText("Maximum canopy cover (CCx)", "Couverture maximale (CCx)"));
}

void ShowFullCanopyColumn(const FullCanopyColumn& col, const ui::Image& Chart, const rep_Crop& c,
                          const PlotFertility& f, const std::string& CCx, const std::string& CCxAdj) {
    col.CCx.SetCaption(CCx);
    col.CCxAdj.SetCaption(CCxAdj);
    // Days to full canopy, counted from where the canopy starts to grow.
    const int t = c.DaysSeedlingToRegrowthCC, e = c.DaysToEmergence, L = c.DaysToCCx, Ls = f.L12SF;
    // With t = 0 the days stand as they are. With t = -9 the unstressed count is 0 and the
    // stressed one is only the delay: 20 and 28 days give 0 and 8. Otherwise t and e come off
    // both: t = 10, e = 5 turn 60 and 70 into 45 and 55.
    const int shownL = t == 0 ? L : t == -9 ? 0 : L - (t + e);
    const int shownLs = t == 0 ? Ls : t == -9 ? Ls - L : Ls - (t + e);
    col.L12.SetCaption(rt::IntToStr(shownL));
    col.L12SF.SetCaption(rt::IntToStr(shownLs));
    // The test avoids a division by zero and leaves the marker where it was. With 55 days of 100
    // on a chart 300 wide it stands 165 pixels in.
    if (c.DaysToMaturity > 0)
        col.Marker.Left =
            Chart.Left + RoundInt(Chart.Width * static_cast<double>(shownLs) / c.DaysToMaturity);
}
