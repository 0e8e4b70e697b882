// The routines that fill the pages of the crop characteristics displays from the current crop.
#include "core/AssimilateTransfer.h"
#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/CropResponse.h"
#include "core/DayNumbers.h"
#include "core/Fertility.h"
#include "core/Global.h"
#include "core/SelfThinning.h"
#include "core/SoilFile.h"
#include "core/TempProcessing.h"
#include "core/TrialSeason.h"
#include "core/TrialSeasonBiomass.h"
#include "crop_annual/CropDisplayTexts.h"
#include "crop_annual/CropRootExtraction.h"
#include "crop_annual/windows/CropDisplay.h"
#include "crop_tools/windows/CropPlots.h"
#include "engine/RootUnit.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>

using namespace crop_display;

namespace {

// Whole numbers of texts and pixels; a fitted relation far off its range must not overflow them.
int RoundInt(double x) {
    // A cast of NaN or infinity to int is undefined, and std::clamp lets NaN through, so both are
    // turned into 0 before the limits are applied.
    if (!std::isfinite(x)) return 0;
    // The limits of plus and minus 1e9 lie inside a 32-bit int, whose range ends near 2.147e9, so
    // the cast after rounding always fits.
    return static_cast<int>(rt::Round(std::clamp(x, -1.0e9, 1.0e9)));
}
// A real right-aligned in w characters with d decimals, trimmed.
std::string R(double x, int w, int d) {
    return rt::Trim(rt::FormatReal(x, w, d));
}
// Whole-number counterpart of R. The padding that the width w would give is trimmed away again, so
// callers put their own spaces and units around the result.
std::string N(long long x, int w = 0) {
    return rt::Trim(rt::FormatInt(x, w));
}
// The leading space belongs to the unit, so callers append the text straight to a number: N(12, 6)
// + Days() reads "12 days".
std::string Days() {
    return LangText(" days", " jours");
}
// A blank name counts the same as "(None)", and the name is trimmed first so that padding around
// it makes no difference.
bool NoTemperatureFile() {
    return rt::Trim(TemperatureFile) == "(None)" || rt::Trim(TemperatureFile).empty();
}

// A mark that spans `width` pixels from `offset` of a chart, kept within the chart.
void PlaceOnChart(ui::Shape& mark, const ui::Image& chart, int offset, int width) {
    // The start is held on the chart, at most on its last pixel, which leaves room for a mark of
    // at least one pixel. This needs a chart of at least one pixel wide, because std::clamp
    // requires ordered limits.
    const int left = std::clamp(offset, 0, chart.Width - 1);
    mark.Left = chart.Left + left;
    // The part cut off on the left is taken from the width, so the right end stays where it
    // belongs. On a chart 100 wide, offset -10 and width 30 give left 0 and width 30 - 10 = 20. A
    // mark that lies wholly outside still keeps one pixel, so callers hide it themselves when it
    // has no meaning.
    mark.Width = std::clamp(width - (left - offset), 1, chart.Width - left);
}

// The canopy of the display: the crop's own cycle.
CanopyCycle Cycle() {
    // Built anew from the crop at each call, so a call made after a stage length has changed sees
    // the new length.
    return CanopyCycleOf(Crop);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Development
// ---------------------------------------------------------------------------------------------------

void TCropDisplayBase::AdaptDisplayToCropKind() {
    // The pages and marks that belong to one kind of crop are hidden first and the switch below
    // brings back those that apply. Without this first step a page shown for an earlier crop would
    // stay when the next crop is of another kind.
    const int kind = Crop.CropKind;
    TabSheetFlower.TabVisible = false;
    HItabSheet.TabVisible = !perennial_ || true;
    HISheet.TabVisible = false;
    HITSTabSheet.TabVisible = false;
    PolinationWSTabSheet.TabVisible = false;
    LabelPercCycle.Visible = false;
    for (ui::Control* m : std::initializer_list<ui::Control*>{&LabelLagPhase, &ShapeLineLagPhase,
                                                              &ShapeLagPhase1, &ShapeLagPhase2})
        m->Visible = false;
    // Indexed by the crop kind, so the order of the texts has to follow the values of the kinds.
    // The clamp keeps an unexpected kind inside the array.
    const char* sub[] = {LangText("Leafy vegetable crop", "Culture végétal"),
                         LangText("Fruit/Grain producing crop", "Culture de fruits/grains"),
                         LangText("Root/Tuber crop", "Culture racinaire/tuberculeuse"),
                         LangText("Forage crop", "Culture de fourrage")};
    SubKind0Label.SetCaption(perennial_ ? LangText("Herbaceous forage crop", "Cultures fourragères herbacées")
                                        : sub[std::clamp(kind, 0, 3)]);
    const char* end[] = {LangText("harvest ", "récolte "), LangText("maturity ", "maturité "),
                         LangText("maturity ", "maturité "), LangText("end season ", "fin de saison ")};
    // Set before the lines below, which copy this caption to the same mark on the other bars.
    LabelMH1.SetCaption(end[perennial_ ? 3 : std::clamp(kind, 0, 3)]);
    LabelMH2.SetCaption(LabelMH1.Caption());
    LabelMH4.SetCaption(LabelMH1.Caption() + " ");
    LabelMH6Copy.SetCaption(LabelMH1.Caption());
    LabelMH5.SetCaption(LabelMH1.Caption());
    // Share of the cycle that the build-up of the harvest index takes: 90 days in a cycle of 120
    // give 75 %. A cycle of zero length gives 0 instead of a division by zero, and a build-up
    // longer than the cycle is shown as 100 %.
    auto percentOfCycle = [&] {
        double p = Crop.DaysToMaturity > 0 ? 100.0 * Crop.HIBuildUpDays / Crop.DaysToMaturity : 0.0;
        p = std::min(p, 100.0);
        LabelPercCycle.SetCaption(LangText("(reached at ", "(atteint à ") + R(p, 6, 0) +
                                  LangText(" % of growing cycle)", " % du cycle de croissance)"));
        LabelPercCycle.Visible = true;
    };
    // Perennial crops leave here, so the flowering, pollination and lag phase parts stay hidden
    // for them whatever the crop kind says. The share of the cycle is given for the first season
    // alone.
    if (perennial_) {
        if (DisplaySeason == 1) percentOfCycle();
        return;
    }
    switch (kind) {
    case CropKindLeafy:
        percentOfCycle();
        break;
    // The one kind with a flowering period, and so the one that gets the pollination and
    // temperature pages and the two phases of the build-up.
    case CropKindFruitGrain:
        TabSheetFlower.TabVisible = true;
        TabSheetFlower.SetCaption(
            LangText("  Flowering and Yield Formation  ", " Floraison et Formation rendement "));
        LabelDeterminancy.Visible = true;
        LabelFlowerDuration.Visible = true;
        HISheet.TabVisible = true;
        HITSTabSheet.TabVisible = true;
        PolinationWSTabSheet.TabVisible = true;
        for (ui::Control* m : std::initializer_list<ui::Control*>{&LabelLagPhase, &ShapeLineLagPhase,
                                                                  &ShapeLagPhase1, &ShapeLagPhase2})
            m->Visible = true;
        BeforeFlorTabSheet.SetCaption(LangText(" Before flowering  ", " Avant floraison "));
        break;
    // Yield formation starts here on a day and not over a period, so the duration and the
    // determinancy of flowering are hidden while the flowering page itself is kept under another
    // title.
    case CropKindRootTuber:
        TabSheetFlower.TabVisible = true;
        TabSheetFlower.SetCaption(LangText(" Root/Tuber formation  ", " Formation racines/tubercules "));
        LabelDeterminancy.Visible = false;
        LabelFlowerDuration.Visible = false;
        HISheet.TabVisible = true;
        BeforeFlorTabSheet.SetCaption(
            LangText(" Before start yield formation  ", " Avant début formation de rendement "));
        break;
    default:
        break;
    }
}

void TCropDisplayBase::ShowPlantingMethodTexts() {
    // The method is the index into the text arrays below: 0 for sowing, 1 for transplanting, 2 for
    // regrowth. New texts have to keep that order, and each use clamps the index to it.
    const int m = Crop.PlantingMethod;
    const char* sizeText[] = {LangText(" seedling:", " du semis:"),
                              LangText(" transplanted seedling:", " de la plante repiquée:"),
                              LangText(" seedling/transplant:", " semis/plante repiqué:")};
    LabelSize.SetCaption(sizeText[std::clamp(m, 0, 2)]);
    // A perennial in regrowth was still sown or transplanted in its first year, so the size label
    // names that way of planting instead of the combined text of index 2.
    if (perennial_ && m == PlantingRegrowth)
        LabelSize.SetCaption(Crop.FirstYearSown ? sizeText[0] : sizeText[1]);
    const char* germ[] = {LangText("emergence", "émergence"), LangText("recovered", "rétabli"),
                          LangText("emergence", "émergence")};
    GerminationLabel.SetCaption(germ[std::clamp(m, 0, 2)]);
    const char* from[] = {LangText("From day 1 after sowing to:", "Du 1er jour après semis jusqu'à:"),
                          LangText("From day 1 after transplanting to:", "Du 1er jour après repiquage à:"),
                          LangText("From day 1 of regrowth to:", "Du 1er jour de la repousse à:")};
    Label1From.SetCaption(from[std::clamp(m, 0, 2)]);
    const char* start[] = {LangText("sowing", "semis"), LangText("transplanting", "repiquage"),
                           LangText("regrowth", "repousse")};
    LabelST1.SetCaption(start[std::clamp(m, 0, 2)]);
    // The other bars repeat the name of the start, so they have to be filled after LabelST1.
    for (ui::Label* l : {&LabelST1Copy, &LabelST2, &LabelST4})
        l->SetCaption(LabelST1.Caption());
    const char* after[] = {LangText("after sowing", "après le semis"),
                           LangText("after transplanting", "après repiquage"),
                           LangText("regrowth", "reprise")};
    LabelC2.SetCaption(after[std::clamp(m, 0, 2)]);
    // A regrowing canopy starts from a cover that is already there, so it gets another symbol, and
    // the class of CCo is hidden because it describes a cover at emergence.
    LabelCCini.SetCaption(m == PlantingRegrowth ? " CCini :" : " CCo :");
    LabelClassCCo.Visible = m != PlantingRegrowth;
    if (perennial_) {
        const char* first =
            Crop.FirstYearSown ? LangText(" sowing", " semis") : LangText(" transplanting", " repiquage");
        // The first season is named after the way the crop was planted; any later season is a
        // regrowth, whatever FirstYearSown says.
        LabelTypeSeason.SetCaption(DisplaySeason == 1 ? first : LangText(" regrowth", " repousse"));
    }
}

void TCropDisplayBase::ShowEmergenceAndCanopyGrowth() {
    // Regrowth has no emergence, so its label is greyed out and its lengths in days and
    // degree-days disappear.
    const bool fromSeed = Crop.PlantingMethod != PlantingRegrowth;
    const bool gdd = !Crop.CalendarDaysMode;
    GerminationLabel.Enabled = fromSeed;
    LabelL0.Visible = fromSeed;
    GDDGerminationLab.Visible = fromSeed && gdd;
    // A negative number of days, such as -9, means there is no growth towards the full canopy to
    // describe, so the growth coefficient, its class and the length are withdrawn together.
    const bool reached = Crop.DaysSeedlingToRegrowthCC >= 0;
    LabelCGC.Enabled = reached;
    LabelL12bis.Visible = reached;
    LabelClassCGC.Visible = reached;
    GDDMaxCanopyLab.Visible = reached && gdd;
}

// Switches the degree-day labels on or off with the mode. The conditions for emergence and full
// canopy are the same as in ShowEmergenceAndCanopyGrowth, so the two methods can run in either
// order without undoing each other. A condition changed in one has to be changed in the other.
void TCropDisplayBase::ShowDevelopmentMode() {
    const bool gdd = !Crop.CalendarDaysMode;
    LabelModeDevelopment.SetCaption(
        gdd ? LangText("Selected Mode for development: Growing degree-days",
                       "Mode sélectionné pour le développement: Degrés-jours")
            : LangText("Selected Mode for development: Calendar days",
                       "Mode sélectionné pour le développement: Jours calendaires"));
    const bool fromSeed = Crop.PlantingMethod != PlantingRegrowth;
    GDDGerminationLab.Visible = gdd && fromSeed;
    GDDMaxCanopyLab.Visible = gdd && Crop.DaysSeedlingToRegrowthCC >= 0;
    // The depths are compared in whole centimetres, as in FillRoots. With 0.301 m and 0.304 m both
    // become 30, the depth counts as constant and there is no time of deepening to show.
    GDDZmaxLab.Visible = gdd && RoundInt(100 * Crop.Zmin) != RoundInt(100 * Crop.Zmax);
    GDDHarvestLab.Visible = gdd;
    GDDStartSenesenceLab.Visible = gdd && (perennial_ || Crop.CropKind != CropKindForage);
    LabelGDDCGC.Visible = gdd;
    LabelGDDCDC.Visible = gdd;
    LabelUnit.Visible = gdd;
    // Degree-days to flowering and of the build-up make sense just for annual crops with a
    // separate yield formation; the duration of flowering narrows this further to fruit and grain
    // crops.
    const bool yield =
        !perennial_ && (Crop.CropKind == CropKindFruitGrain || Crop.CropKind == CropKindRootTuber);
    GDDFlorTubLab.Visible = gdd && yield;
    GDDMaturityLab.Visible = gdd && yield;
    GDDFlorDurationLab.Visible = gdd && !perennial_ && Crop.CropKind == CropKindFruitGrain;
}

void TCropDisplayBase::ShowCanopyGrowthCoefficient() {
    // CGC is a fraction per day, shown in percent: 0.125 becomes 12.5 %/day.
    LabelCGC.SetCaption(R(Crop.CGC * 100, 7, 1) + LangText(" %/day ", " %/jour "));
    LabelClassCGC.SetCaption(CanopyGrowthClass(Crop.CGC));
}

void TCropDisplayBase::ShowCanopyDecline() {
    // The class and the length shown both come from this one number of days, derived from the
    // maximum cover and the decline coefficient, so they can't contradict each other.
    const int days = DaysCanopyDecline(Crop.CCx, Crop.CDC);
    LabelClassCDC.SetCaption(CanopyDeclineClass(days));
    LabelL4.SetCaption(N(days, 6) + LangText(" days ", " jours "));
    if (!Crop.CalendarDaysMode) LabelCDC.SetCaption(rt::FormatReal(Crop.CDC * 100, 7, 1));
}

void TCropDisplayBase::ShowStageLengths() {
    // The four lengths are taken as they stand in DisplayStageLengths, so that array has to be
    // filled for the current crop before this method runs.
    LabelIni3.SetCaption(rt::FormatInt(DisplayStageLengths[0], 10));
    LabelDev3.SetCaption(rt::FormatInt(DisplayStageLengths[1], 10));
    LabelMid3.SetCaption(rt::FormatInt(DisplayStageLengths[2], 10));
    LabelEnd3.SetCaption(rt::FormatInt(DisplayStageLengths[3], 10));
    const rep_Crop& c = Crop;
    // Days to full canopy as shown. For regrowth the time up to the cover at regrowth is taken
    // off, since DaysToCCx still counts it: 50 days to CCx with 7 to emergence and 13 more to the
    // regrowth cover leave 50 - 20 = 30. The value -9 gives 0.
    int D = c.DaysToCCx;
    if (c.PlantingMethod == PlantingRegrowth)
        D = c.DaysSeedlingToRegrowthCC == -9 ? 0
                                             : c.DaysToCCx - (c.DaysToEmergence + c.DaysSeedlingToRegrowthCC);
    LabelL0.SetCaption(" " + N(c.DaysToEmergence, 6) + Days());
    LabelL12bis.SetCaption(" " + N(D, 6) + Days());
    LabelL123.SetCaption(" " + N(c.DaysToSenescenceStart, 6) + Days());
    LabelL1234.SetCaption(" " + N(c.DaysToMaturity, 6) + Days());
    LabelL123.Visible = perennial_ || c.CropKind != CropKindForage;
    const int M = c.DaysToMaturity;
    // The three bars are scaled with the same cycle length and the same full width, so their
    // lengths can be compared with the season bar and with one another.
    ShapeEmergence.Width = StageBarWidth(c.DaysToEmergence, M, ShapeSeason.Width);
    ShapeFullCanopy.Width = StageBarWidth(D, M, ShapeSeason.Width);
    ShapeSenescence.Width = StageBarWidth(c.DaysToSenescenceStart, M, ShapeSeason.Width);
    ShapeEmergence.Visible = c.PlantingMethod != PlantingRegrowth;
    ShapeFullCanopy.Visible = c.DaysSeedlingToRegrowthCC >= 0;
    // Follows the label, so the bar and the length of the period before senescence appear or
    // vanish together.
    ShapeSenescence.Visible = LabelL123.Visible;
}

// Places two sets of marks: the bar of the whole cycle, which starts at ShapeFlowerTuber, and the
// marks around the chart of yield formation, which starts at ChartCCHI. Positions come first, then
// visibility, because the last steps overrule what the branches for the crop kind have switched
// on. It expects HIBuildUpDays to have been settled by DisplayHarvestIndexBuildUp.
void TCropDisplayBase::PlaceFloweringShapes() {
    const rep_Crop& c = Crop;
    const int F = c.DaysToFloweringStart, L = c.FloweringDays, M = c.DaysToMaturity;
    // An unset build-up is stored as a negative number; the marks treat it as no days at all.
    const int B = std::max(c.HIBuildUpDays, 0);
    // The bar of the cycle is 417 pixels long, counted from the left edge of the green part.
    const int left = ShapeFlowerTuber.Left, scale = 417, chart = ChartCCHI.Width;
    // Pixel of the start of flowering or yield formation. With F = 40 and M = 120 this is 40 / 120
    // * 417 = 139 pixels from the left. A cycle without days puts it at the left edge, and a start
    // after maturity is held at the right end.
    const int x0 = M < 1 ? left : left + std::min(RoundInt(static_cast<double>(F) / M * scale), scale);
    ShapeFlowerTuber.Width = x0 - left + 1;
    ShapeStartFlowering.Left = x0;
    ShapeYF.Left = x0;
    // The second limit ends the mark on the last pixel of the bar. With a start 139 pixels from
    // the left it allows 417 - 139 + 1 = 279 pixels, the start pixel included.
    ShapeYF.Width = std::min(PeriodMarkWidth(B, M, scale), left + scale - x0 + 1);
    // The end mark sits on the last pixel of the period and not on the one after it, hence the -1.
    // The end of flowering is placed in the same way.
    ShapeEYF.Left = ShapeYF.Left + ShapeYF.Width - 1;
    ShapeDurFlor1.Visible = true;
    if (c.CropKind == CropKindFruitGrain) {
        Mark(ShapeFlowering, ui::clYellow, ui::stRectangle);
        Mark(ShapeDurFlor1, ui::clYellow, ui::stRectangle);
        ShapeFlowering.SetBounds(x0, 456, std::min(PeriodMarkWidth(L, M, scale), left + scale - x0 + 1), 10);
        ShapeEndFlowering.Visible = true;
        ShapeEndFlowering.Left = ShapeFlowering.Left + ShapeFlowering.Width - 1;
        // On this chart, which covers the period from flowering on, the flowering bar begins at
        // the left edge, so just its width depends on the lengths.
        ShapeDurFlor1.SetBounds(ChartCCHI.Left, 422, FloweringShareWidth(L, M, F, chart), 6);
        // A flowering share of zero width has no end to mark. The position is still computed below
        // without going left of the chart.
        ShapeLFlorEnd.Visible = ShapeDurFlor1.Width > 0;
        ShapeLFlorEnd.Left = ChartCCHI.Left + std::max(ShapeDurFlor1.Width - 1, 0);
    } else {
        // Root and tuber crops start their yield formation on a day: a dot, not a period.
        Mark(ShapeFlowering, ui::clYellow, ui::stCircle);
        Mark(ShapeDurFlor1, ui::clYellow, ui::stCircle);
        // The dot is 10 pixels wide, so it starts 5 to the left of x0 to be centred on it.
        ShapeFlowering.SetBounds(x0 - 5, 456, 10, 10);
        // Top 420 with a height of 10 puts the centre of the dot at 425, the same centre as the 6
        // pixel bar at 422 that fruit and grain crops get.
        ShapeDurFlor1.SetBounds(ChartCCHI.Left - 5, 420, 10, 10);
        ShapeEndFlowering.Visible = false;
        ShapeLFlorEnd.Visible = false;
        // Leafy crops come through this branch too, but they have no start of yield formation to
        // mark.
        ShapeDurFlor1.Visible = c.CropKind != CropKindLeafy;
    }
    // The end line below is placed from this width, so the bar has to be sized first.
    ShapeNrDaysHI.Width = BuildUpShareWidth(B, M, F, chart);
    ShapeNrDaysHILine.Left = ChartCCHI.Left + ShapeNrDaysHI.Width - 1;
    // Harvested before flowering (or before the start of yield formation): no yield formation to mark.
    const bool forms = M - F >= 0;
    // A crop harvested on the very day the formation starts (M equal to F) still counts as
    // forming, so its marks stay.
    for (ui::Shape* m : {&ShapeYF, &ShapeEYF, &ShapeFlowering, &ShapeNrDaysHI, &ShapeNrDaysHILine})
        m->Visible = forms;
    // Has to follow the branches above, which may have switched these three on for the crop kind.
    // They aren't in the loop because a forming crop must keep what its branch decided.
    if (!forms) {
        ShapeEndFlowering.Visible = false;
        ShapeLFlorEnd.Visible = false;
        ShapeDurFlor1.Visible = false;
    }
    // Comes after the loop, which sets the same bar visible for any forming crop. A leafy crop in
    // regrowth loses its build-up bar here.
    ShapeNrDaysHI.Visible = forms && !(c.CropKind == CropKindLeafy && c.PlantingMethod == PlantingRegrowth);
}

// Brings the stored degree-days of the crop in line with its stage lengths in days, at the crop's
// base and upper temperatures. It writes to the crop itself, so it belongs after any change of a
// stage length and before the degree-days are shown.
void TCropDisplayBase::RecomputeStageGDD() {
    rep_Crop& c = Crop;
    const rep_param& p = ProgramSettings;
    // The degree-day value known so far goes in together with the days and the first day of the
    // period. The default temperatures are passed along on each call.
    auto gdd = [&](int known, int days, int from) {
        return GDDAndDaysOfPeriod(known, days, from, c.Tbase, c.Tupper, p.DefaultTmin, p.DefaultTmax);
    };
    const int d1 = c.FirstCropDay;
    c.GDDToEmergence = gdd(c.GDDToEmergence, c.DaysToEmergence, d1);
    c.GDDToCCx = gdd(c.GDDToCCx, c.DaysToCCx, d1);
    c.GDDToSenescenceStart = gdd(c.GDDToSenescenceStart, c.DaysToSenescenceStart, d1);
    c.GDDToMaturity = gdd(c.GDDToMaturity, c.DaysToMaturity, d1);
    c.GDDToFloweringStart = gdd(c.GDDToFloweringStart, c.DaysToFloweringStart, d1);
    c.GDDToMaxRootDepth = gdd(c.GDDToMaxRootDepth, c.DaysToMaxRootDepth, d1);
    // Flowering and the build-up of the harvest index count from the first day of flowering,
    // unlike the stages above, which count from the first day of the crop. Passing d1 here would
    // sum the degrees of the wrong, often cooler or warmer, days.
    c.GDDFlowering = gdd(c.GDDFlowering, c.FloweringDays, d1 + c.DaysToFloweringStart);
    // A negative build-up isn't a length of time, so the stored degree-days are then left as they
    // are.
    if (c.HIBuildUpDays >= 0)
        c.GDDHIBuildUp = gdd(c.GDDHIBuildUp, c.HIBuildUpDays, d1 + c.DaysToFloweringStart);
}

// Shows the degree-days and also stores CGCPerGDD, so it is more than a display routine: the
// growth rate has to be refreshed here whenever the degree-days change. Values of -9 stand for
// degree-days that couldn't be determined; they are collected in one flag and reported once at the
// end.
void TCropDisplayBase::ShowStageLengthsGDD() {
    rep_Crop& c = Crop;
    bool incomplete = false;
    // Turns -9 into blanks and remembers that something is missing. With mark set to false the
    // blank is an expected outcome and raises no report.
    auto framed = [&](int v, bool mark = true) {
        if (v == -9) {
            if (mark) incomplete = true;
            return std::string("  ");
        }
        return " " + N(v, 10) + " ";
    };
    GDDGerminationLab.SetCaption(framed(c.GDDToEmergence));
    // A regrowing crop shows the degree-days from the regrowth cover on, with the same subtraction
    // as for the days: 700 to CCx, 100 to emergence and 150 more to the regrowth cover leave 450.
    if (c.PlantingMethod != PlantingRegrowth) {
        GDDMaxCanopyLab.SetCaption(framed(c.GDDToCCx));
    } else if (c.GDDToCCx == -9) {
        // The total itself is missing, which counts towards the report.
        GDDMaxCanopyLab.SetCaption(framed(-9));
    } else if (c.GDDSeedlingToRegrowthCC != -9) {
        GDDMaxCanopyLab.SetCaption(framed(c.GDDToCCx - (c.GDDToEmergence + c.GDDSeedlingToRegrowthCC)));
    } else {
        // The total is known but there is no regrowth cover to subtract, so the field is blank
        // without being reported.
        GDDMaxCanopyLab.SetCaption(framed(-9, false));
    }
    GDDZmaxLab.SetCaption(framed(c.GDDToMaxRootDepth));
    GDDStartSenesenceLab.SetCaption(framed(c.GDDToSenescenceStart));
    GDDHarvestLab.SetCaption(framed(c.GDDToMaturity));
    if (!perennial_ && (c.CropKind == CropKindFruitGrain || c.CropKind == CropKindRootTuber)) {
        GDDFlorTubLab.SetCaption(framed(c.GDDToFloweringStart));
        GDDMaturityLab.SetCaption(framed(c.GDDHIBuildUp));
        if (c.CropKind == CropKindFruitGrain) GDDFlorDurationLab.SetCaption(framed(c.GDDFlowering));
    }
    // The growth rate that brings the canopy from CCo to 98 % of CCx in the degree-days to full canopy.
    if (c.GDDToEmergence < c.GDDToCCx && c.GDDToCCx != -9 && c.CCo > 0)
        c.CGCPerGDD = std::log(0.25 * c.CCx / (0.02 * c.CCo)) / (c.GDDToCCx - c.GDDToEmergence);
    else
        c.CGCPerGDD = -9.0;
    // With CCx 0.80, CCo 0.02 and 600 degree-days from emergence to full canopy, the rate above is
    // ln(0.20 / 0.0004) / 600 = 6.215 / 600 = 0.01036, shown as 1.036. When it is -9 the label
    // holds the unit alone.
    const char* unit = LangText(" %/°C-day ", " %/°C-jour ");
    LabelGDDCGC.SetCaption(c.CGCPerGDD == -9.0 ? std::string(unit) : R(c.CGCPerGDD * 100, 7, 3) + unit);
    // A missing decline rate counts as incomplete. The growth rate needs no such line, because a
    // missing GDDToCCx has already been noted above.
    if (c.CDCPerGDD == -9.0) incomplete = true;
    LabelGDDCDC.SetCaption(c.CDCPerGDD == -9.0 ? std::string(unit) : R(c.CDCPerGDD * 100, 7, 3) + unit);
    // One report after the labels are filled, however many values are missing.
    if (incomplete) ReportGDDRange();
}

void TCropDisplayBase::ShowFloweringAndExcessFruits() {
    const rep_Crop& c = Crop;
    LabelFlowering.SetCaption(N(c.DaysToFloweringStart, 6) + Days());
    LabelFlowerDuration.SetCaption(N(c.FloweringDays, 6) + LangText(" days ", " jours "));
    // An excess of -9 means it isn't specified. Even a specified excess is shown just while the
    // full set of parameters is asked for.
    GroupBoxExcess.Visible = c.PotentialFruitExcess != -9 && RadioAllParam.Checked();
    // The production page repeats this group, so it follows the same decision.
    GroupBoxExcessBis.Visible = GroupBoxExcess.Visible;
    if (c.PotentialFruitExcess != -9) {
        LabelExcess.SetCaption(FruitExcessClass(c.PotentialFruitExcess));
        LabelfExcess.SetCaption(" = " + rt::FormatInt(c.PotentialFruitExcess, 3) + " %");
        LabelExcessBis.SetCaption(LabelExcess.Caption());
        LabelfExcessBis.SetCaption(LabelfExcess.Caption());
    }
}

// Settles the build-up of the harvest index before anything is drawn from it. It may change
// HIBuildUpDays and HIDailyIncrease of the crop, refreshes the degree-days that depend on them,
// plots the build-up, and stores the index that can be reached. Methods that use the build-up,
// such as PlaceFloweringShapes and ShowStageDates, should run afterwards.
void TCropDisplayBase::DisplayHarvestIndexBuildUp() {
    rep_Crop& c = Crop;
    const int F = c.DaysToFloweringStart, L = c.FloweringDays, M = c.DaysToMaturity;
    // The build-up lies between the flowering the excess fruits need and the days left to maturity.
    int B = c.HIBuildUpDays;
    const double excess = c.PotentialFruitExcess == -9 ? -9 : c.PotentialFruitExcess;
    // An excess of -100 % or less would leave no flowers to divide by.
    const int low = 1 + excess / 100.0 > 0.01 ? RoundInt(L / (1 + excess / 100.0)) : L;
    // With 15 days of flowering and an excess of 50 % the lower limit is 15 / 1.5 = 10 days; with
    // M = 120 and F = 65 the upper one is 55. So 5 days become 10 and 70 become 55. The upper
    // limit is applied last and wins when the two conflict, and it is negative for a crop
    // harvested before flowering.
    if (B < low || B > M - F) {
        if (B < low) B = low;
        if (B > M - F) B = M - F;
        c.HIBuildUpDays = B;
    }
    if (!perennial_) {
        // The mean daily increase: an HIo of 50 % over 50 days is 1 % per day. A build-up of zero
        // or fewer days, or a rate above 100 %, is stored as 100 % per day with no build-up days.
        // The test on B comes first and so prevents a division by zero.
        if (B > 0 && c.HIo / static_cast<double>(B) <= 100) {
            c.HIDailyIncrease = c.HIo / static_cast<double>(B);
        } else {
            c.HIDailyIncrease = 100;
            B = 0;
            c.HIBuildUpDays = 0;
        }
        LabelYDuration.SetCaption(N(B, 6) + Days());
    }
    // The limits above may have changed the build-up days, so their degree-days have to be
    // computed again before they are shown.
    if (!c.CalendarDaysMode) RecomputeStageGDD();
    // One step is 20 % at the top of the axis: with n = 3 the labels read 30 % at half height and
    // 60 % at the top.
    const int n = HarvestIndexAxisSteps(c.HIo);
    LabelHI2.SetCaption(rt::FormatInt(10 * n, 5) + " %");
    LabelHI4.SetCaption(rt::FormatInt(20 * n, 5) + " %");
    // Starts from the reference index and is replaced after the plot by the index that was
    // reached. As the local value starts from HIo too, a plot that leaves it alone gives no
    // shortfall.
    Simulation.ReachableHI = c.HIo;
    rep_EffectStress none;
    int endPixel = 0, reached = c.HIo;
    Guarded([&] {
        PlotHIBuildUp(ChartHI, c.FirstCropDay, Cycle(), GrowingTemperaturesOf(c),
                      {.LF = F, .HIo = c.HIo, .dHI = c.HIDailyIncrease, .PlantingMethod = c.PlantingMethod},
                      none, endPixel, reached);
    });
    Simulation.ReachableHI = reached;
    // The build-up starts slowly and turns linear: the marks split it where the model turns it.
    const int range = Cycle().L1234 - F;
    const int lag = HILagPhasePixels(c.HIo, c.HIDailyIncrease, range, ChartHI.Width);
    // Width of the whole build-up on the chart: an HIo of 50 at 1 % per day takes 50 of the days
    // between flowering and maturity. A rate above 99 stands for an index reached at once and a
    // range of zero has no axis, so both give 0.
    const int built = c.HIDailyIncrease > 0 && c.HIDailyIncrease <= 99 && range > 0
                          ? AxisPixel(RoundInt(c.HIo / c.HIDailyIncrease), range, ChartHI.Width)
                          : 0;
    ShapeLagPhase1.Width = lag + 1;
    // The linear part starts on the pixel right after the lag phase, so it has to be placed after
    // ShapeLagPhase1 has its width. It keeps at least one pixel, even when the lag phase takes up
    // the whole build-up.
    ShapeLagPhase2.Left = ShapeLagPhase1.Left + ShapeLagPhase1.Width;
    ShapeLagPhase2.Width = std::max(1, std::min(built, ChartHI.Width) - lag);
    ShapeLineLagPhase.Left = ShapeLagPhase2.Left - 1;
    // Centred near the middle of the lag phase, but kept 100 pixels from the right edge so that
    // the text has room on the chart.
    LabelLagPhase.Left = std::min(ShapeLagPhase1.Left + lag / 2, ChartHI.Left + ChartHI.Width - 100);
    const bool short_ = reached < c.HIo;
    LabelHIWarning.Visible = short_;
    LabelHIfinal.Visible = short_;
    // Height of HIo on an axis that ends at 20 * n. For HIo 45 and n = 3 the line lies at 1 - 45 /
    // 60 = a quarter of the height below the top, less one pixel. The clamp keeps the whole line
    // on the chart.
    ShapeHI.Top = ChartHI.Top + std::clamp(RoundInt((1.0 - c.HIo / (20.0 * n)) * ChartHI.Height) - 1, 0,
                                           ChartHI.Height - ShapeHI.Height);
    // Reads the visibility of LabelHIfinal, so it has to come after that label has been switched
    // above.
    ShowHIShortfall();
    if (short_)
        LabelHIfinal.SetCaption(
            LangText("maxium HI that can be reached =", "maximum HI pouvant être atteint =") +
            rt::FormatInt(reached, 3) + " %");
    // The allowable increase is a percentage of HIo and not a number of points to add: 20 % on an
    // HIo of 50 gives 60 %.
    if (!perennial_) LabelHIx.SetCaption(N(RoundInt((1 + c.HIAllowableIncrease / 100.0) * c.HIo), 6) + " %");
    if (M - F < 0) {
        // Being harvested too early explains the missing index better than the shortfall, so that
        // warning gives way to the red text.
        LabelHIWarning.Visible = false;
        LabelToEarlyHarvested.Visible = true;
        if (c.CropKind == CropKindFruitGrain) {
            LabelHIharvest.SetCaption(LangText(" harvested before flowering ", " recolté avant floraison "));
            LabelToEarlyHarvested.SetCaption(
                LangText("Harvested before flowering", "Recolté avant floraison"));
        } else if (c.CropKind == CropKindRootTuber) {
            LabelHIharvest.SetCaption(LangText(" harvested before start yield formation ",
                                               " recolté avant debut formation de rendement "));
            LabelToEarlyHarvested.SetCaption(LangText("Harvested before start yield formation",
                                                      "Recolté avant debut formation de rendement"));
        }
    } else {
        // Needed after a crop that was harvested too early, whose red text would otherwise remain.
        LabelToEarlyHarvested.Visible = false;
        const bool leafy = c.CropKind == CropKindLeafy;
        LabelHIharvest.SetCaption(" " + rt::FormatInt(M - F, 4) +
                                  (leafy ? LangText(" days to harvest ", " jours jusqu'à la récolte ")
                                         : LangText(" days to maturity ", " jours jusqu'à la maturité ")));
    }
}

void TCropDisplayBase::ShowHIShortfall() {
    // Takes its state from the label and the radio button, so it can be called again on its own
    // when the choice of parameters changes. For perennial crops the line is limited to the first
    // season.
    ShapeHI.Visible = LabelHIfinal.Visible && RadioAllParam.Checked() && (!perennial_ || DisplaySeason <= 1);
}

// Fills the rooting depth page and the restrictions that the soil puts on it. The captions set
// here are used again elsewhere: FillET reads the depth back from LabelZ3bis, so this method has
// to run before it.
void TCropDisplayBase::FillRoots() {
    const rep_Crop& c = Crop;
    // A constant depth replaces the whole description of the deepening, with its time, rate and
    // marks on the chart, by a panel that says so.
    const bool constant = RoundInt(100 * c.Zmin) == RoundInt(100 * c.Zmax);
    PanelCtZr.Visible = constant;
    PanelCtZrbis.Visible = constant;
    ZmaxDateLabel.Visible = !constant;
    LabelTZmax.Visible = !constant;
    LabelZrate.Visible = !constant;
    LabelZ1bis.SetCaption(R(c.Zmin, 6, 2) + LangText(" meter ", " mètre "));
    LabelTZmax.SetCaption(" " + N(c.DaysToMaxRootDepth, 6) + LangText(" days ", " jours "));
    LabelZ3bis.SetCaption(R(c.Zmax, 6, 2));
    LabelZrMax.SetCaption(RootingDepthClass(c.Zmax));
    // The shape factor is stored in tenths: 15 is shown as 1.5.
    LabelZrN.SetCaption(R(c.RootExpansionShape / 10.0, 6, 1));
    // Deepening is taken to start at half the time to emergence, so those days don't count in the
    // mean rate.
    const int divisor = c.DaysToMaxRootDepth - RoundInt(c.DaysToEmergence / 2.0);
    if (divisor > 0) {
        // From the starting depth, a percentage of Zmin, to Zmax, in cm per day. With Zmax 1.00 m,
        // Zmin 0.30 m and a start at 70 %, the roots go from 0.21 to 1.00 m, which is 79 cm; 83
        // days to the maximum and 8 to emergence leave 83 - 4 = 79 days, so 1.0 cm/day.
        const double rate = (c.Zmax - c.Zmin * ProgramSettings.RootStartDepthPercent / 100.0) * 100 / divisor;
        LabelZrate.SetCaption(rt::FormatReal(rate, 8, 1) + LangText(" cm/day ", " cm/jour "));
    } else {
        // The roots reach their depth by half the emergence: no rate to speak of.
        LabelZrate.SetCaption("    -" + std::string(LangText(" cm/day ", " cm/jour ")));
    }
    LabelZratebis.SetCaption(LangText("mean rate of deepening: ", "vitesse moyenne: ") +
                             rt::Trim(LabelZrate.Caption()));
    // Depth at the bottom of the chart, in steps of 0.2 m: 6 steps make 1.2 m.
    // PlaceRestrictiveLayers uses the same axis, so the two must change together.
    LabelZ4.SetCaption(rt::FitToCharacters(rt::FormatReal(0.2 * DepthAxisSteps(c.Zmax), 5, 2), 5) + " m");
    ButtonRootzoneExpansion.Visible = !constant;
    ShapeLZmax.Visible = !constant;
    ShapeZmax.Visible = !constant;
    if (constant) {
        ZminButton.Visible = false;
        ShapeRootButton.Visible = false;
    }
    // Roots that reach their depth at maturity or later deepen during the whole cycle, so the bar
    // then takes the full chart.
    ShapeZmax.Width = c.DaysToMaxRootDepth < c.DaysToMaturity
                          ? PeriodMarkWidth(c.DaysToMaxRootDepth, c.DaysToMaturity, ChartRoot.Width)
                          : ChartRoot.Width;
    // On the last pixel of the bar, and not left of the chart when the bar has no width.
    ShapeLZmax.Left = ChartRoot.Left + std::max(ShapeZmax.Width - 1, 0);
    LabelZminStart.SetCaption(N(ProgramSettings.RootStartDepthPercent) +
                              LangText(" % of Zmin (", " % de Zmin (") +
                              R(c.Zmin * ProgramSettings.RootStartDepthPercent / 100.0, 6, 2) + " m)");
    LabelZrNbis.SetCaption(LangText("Shape factor of the crop: ", "Facteur de forme de la culture: ") +
                           LabelZrN.Caption());
    LabelD0.SetCaption(LangText("from the minimum depth ", "de la profondeur minimale ") + R(c.Zmin, 6, 2) +
                       " m");
    LabelD4.SetCaption(LangText("to the maximum depth ", "à la profondeur maximale ") + R(c.Zmax, 6, 2) +
                       " m");
    LabelTZmaxbis.SetCaption(LangText("reached after", "atteinte après") + LabelTZmax.Caption());
    PlaceRestrictiveLayers();
    // Horizons that slow the roots, and a profile that stops them above Zmax.
    bool restricted = false;
    // Starts from Zmax, so it stays without effect when no horizon has a penetrability below 100
    // %.
    double reach = c.Zmax;
    for (int i = 0; i < SoilProfile.HorizonCount; ++i)
        if (SoilHorizons[i].Penetrability < 100) restricted = true;
    if (restricted) RestrictedRootingDepth(SoilProfile.HorizonCount, SoilHorizons, reach, c.Zmax);
    const double allowed = SoilProfile.ProfileRootLimit;
    // Depths are compared in whole millimetres, so that a difference in the last digits of a real
    // number doesn't show as a restriction: 1.0000 m against 0.9996 m both round to 1000.
    const bool limited = (restricted && rt::Round(1000 * c.Zmax) > rt::Round(1000 * reach)) ||
                         rt::Round(1000 * c.Zmax) > rt::Round(1000 * allowed);
    PanelSLrestrictedBis.Visible = limited;
    if (limited) {
        // When the profile itself ends the roots above Zmax its limit is the one named; otherwise
        // it is the depth reached through the slowing horizons.
        const double depth = rt::Round(1000 * c.Zmax) > rt::Round(1000 * allowed) ? allowed : reach;
        LabelZrLimited.SetCaption(" " + R(depth, 6, 2) + LangText(" meter ", " mètre "));
    }
    // The extraction page says when the profile itself holds the roots above Zmax.
    PanelSLrestrictedTris.Visible = rt::Round(1000 * c.Zmax) > rt::Round(1000 * allowed);
    LabelZrLimitedBis.SetCaption(" " + R(allowed, 6, 2) + " m");
}

// Draws the horizons that slow the roots on the root chart. The depth of the top of each horizon
// is summed from the thicknesses above it, so the loop has to visit them from the surface down.
void TCropDisplayBase::PlaceRestrictiveLayers() {
    const double axis = 0.2 * DepthAxisSteps(Crop.Zmax);
    const int H = ChartRoot.Height, bottom = ChartRoot.Top + H;
    // Shapes used for an earlier profile or crop have to go first, since the loop only switches
    // shapes on.
    for (ui::Shape& sl : ShapeSL)
        sl.Visible = false;
    double top = 0;
    for (int i = 0; i < SoilProfile.HorizonCount; ++i) {
        const rep_SoilHorizon& h = SoilHorizons[i];
        if (h.Penetrability < 100) {
            // There are five shapes; a horizon beyond the fifth takes over the last one.
            ui::Shape& sl = ShapeSL[std::min(i, 4)];
            // Depth to pixels: a top at 0.30 m on an axis of 1.2 m lies a quarter of the way down
            // the chart.
            sl.Top = RoundInt(top / axis * H) + ChartRoot.Top;
            // A horizon that starts below the axis of the chart isn't drawn.
            if (sl.Top < bottom) {
                const bool last = i == SoilProfile.HorizonCount - 1;
                // The last horizon is drawn to the bottom of the chart, whatever its thickness.
                // The others end with their thickness, cut at the bottom edge.
                sl.Height = std::min(last ? H : RoundInt(H * h.Thickness / axis), bottom - sl.Top);
                sl.Visible = true;
            }
        }
        // Outside the test on purpose: a horizon that doesn't slow the roots still pushes the next
        // one down.
        top += h.Thickness;
    }
}

// ---------------------------------------------------------------------------------------------------
// Mode page: degree-days of the record or of the cycle
// ---------------------------------------------------------------------------------------------------

void TCropDisplayBase::ShowGrowingDegreeDayCharts() {
    // Leaves before anything is drawn while DisplayActivating is set, and so also skips the two
    // charts called at the end.
    if (DisplayActivating) return;
    const rep_Crop& c = Crop;
    // Last day of the cycle, the first one included: a start on day 100 and 120 days end on day
    // 219, not 220.
    const int Dn = c.FirstCropDay + c.DaysToMaturity - 1;
    int first = TemperatureRecord.PeriodStartDayNumber, last = TemperatureRecord.PeriodEndDayNumber;
    // The chart covers the cycle when that is chosen and the record can be linked to it. A record
    // that starts in 1901 isn't tied to real years, so the dates of the cycle can't be looked up
    // in it and the whole record is shown.
    if (!RadioRangeFile1.Checked() && !NoTemperatureFile() && TemperatureRecord.PeriodStartYear != 1901) {
        first = c.FirstCropDay;
        last = Dn;
    }
    LabelTemp1.SetCaption(rt::Trim(DayNumberToText(first)) + " ");
    LabelTempN.SetCaption(" " + rt::Trim(DayNumberToText(last)));
    double top = 0;
    Guarded([&] {
        PlotGDDRangeByFile(ChartGDD,
                           {.FirstDay = first, .LastDay = last, .NoTemperatureFile = NoTemperatureFile()},
                           GrowingTemperaturesOf(c), top);
    });
    // The scale is known after the plot, which returns the top of the axis; the labels can't be
    // filled earlier.
    L44.SetCaption(rt::FormatReal(top, 5, 1) + " ");
    L24.SetCaption(rt::FormatReal(top / 2, 5, 1) + " ");
    L00.SetCaption(rt::FormatReal(0, 5, 1) + " ");
    int offset = 0, width = 0;
    // The cycle may lie partly or wholly outside the period shown. The offset and width come back
    // from this call, and PlaceOnChart then trims the mark to the chart.
    ShapeCycle1.Visible =
        CycleOnPeriod(c.FirstCropDay, c.DaysToMaturity, first, last, ChartGDD.Width, offset, width);
    PlaceOnChart(ShapeCycle1, ChartGDD, offset, width);
    // The cold stress and the variation between years depend on the same temperatures, so they are
    // redrawn with this chart.
    ShowTranspirationColdStressChart();
    ShowGDDVariationBetweenYears();
}

void TCropDisplayBase::ShowTranspirationColdStressChart() {
    const rep_Crop& c = Crop;
    // Rounded because the threshold is a real number while -9 is the mark for no cold stress on
    // transpiration.
    PanelColdStressTr.Visible = RoundInt(c.TranspirationGDDMin) != -9;
    if (!PanelColdStressTr.Visible) return;
    int first = c.FirstCropDay, last = c.FirstCropDay + c.DaysToMaturity - 1;
    // The choice on the temperature stress page decides here, not the one on the mode page. It
    // swaps the cycle for the whole record.
    if (RadioRangeFile2.Checked()) {
        first = TemperatureRecord.PeriodStartDayNumber;
        last = TemperatureRecord.PeriodEndDayNumber;
    }
    // Set by the plot: it tells whether the period is free of cold stress, and the text that says
    // so follows it.
    bool free = true;
    Guarded([&] {
        PlotDailyColdStress(ChartColdStress,
                            {.FirstDay = first, .LastDay = last, .NoTemperatureFile = NoTemperatureFile()},
                            GrowingTemperaturesOf(c), c.TranspirationGDDMin, free);
    });
    LabelNoColdTranpStress.Visible = free;
    LabelTemp1bis.SetCaption(rt::Trim(DayNumberToText(first)) + " ");
    LabelTempNbis.SetCaption(" " + rt::Trim(DayNumberToText(last)));
    int offset = 0, width = 0;
    ShapeCycle2.Visible =
        CycleOnPeriod(c.FirstCropDay, c.DaysToMaturity, first, last, ChartColdStress.Width, offset, width);
    PlaceOnChart(ShapeCycle2, ChartColdStress, offset, width);
}

void TCropDisplayBase::ShowGDDVariationBetweenYears() {
    // The list goes up in steps of 20 %: item 0 gives a top of 20 %, item 2 gives 60 %. No
    // selection (-1) is treated as item 0.
    const int V = 20 * std::max(ComboBoxCV4.ItemIndex(), 0) + 20;
    // The labels name a quarter and three quarters of the chosen top: for 60 % these are 15 % and
    // 45 %.
    LabelCV1.SetCaption(rt::FormatInt(RoundInt(V / 4.0), 4) + " %");
    LabelCV3.SetCaption(rt::FormatInt(RoundInt(3 * V / 4.0), 4) + " %");
    // Without a temperature file these values stay, and the chart is drawn with no years to
    // compare.
    int count = 0, firstYear = -9;
    if (!NoTemperatureFile()) CompleteYearsOfRecord(TemperatureRecord, count, firstYear);
    Guarded([&] { PlotGDDVariation(ChartCVgdd, count, V, firstYear, Crop.Tbase, Crop.Tupper); });
    // A variation between years needs at least two complete years.
    ButtonPlotCVgdd.Enabled = count > 1;
    // Up to six years are called "only", as a hint that the variation rests on a short record.
    if (count > 1)
        LabelInfoYears.SetCaption(count > 6 ? N(count, 6) + LangText(" years", " ans")
                                            : LangText("only ", "seulement ") + N(count, 6) +
                                                  LangText(" years", " ans"));
    else
        LabelInfoYears.SetCaption(LangText("only 1 year", "seulement 1 an"));
    // The last day is included, so the month in which the crop matures is coloured as well.
    const std::array<bool, 12> months =
        MonthsOfCycle(Crop.FirstCropDay, Crop.FirstCropDay + Crop.DaysToMaturity - 1);
    for (int i = 0; i < 12; ++i)
        ShapeGC[i].Brush.Color = ShapeGC[i].Pen.Color = months[i] ? ui::clGreen : ui::clSilver;
}

// ---------------------------------------------------------------------------------------------------
// ET, production and charts
// ---------------------------------------------------------------------------------------------------

void TCropDisplayBase::FillET() {
    // Describes the extraction of water by the roots from the rates in the top and bottom quarter
    // of the root zone.
    const rep_Crop& c = Crop;
    LabelStop.SetCaption(" " + R(c.ExtractionTopQuarter, 8, 4) + LangText(" m3/m3.day", " m3/m3.jour"));
    LabelSbottom.SetCaption(" " + R(c.ExtractionBottomQuarter, 8, 4) + LangText(" m3/m3.day", " m3/m3.jour"));
    const double T = c.ExtractionTopQuarter, B = c.ExtractionBottomQuarter, S = (T + B) / 2;
    // The depth is read back from the caption that FillRoots set, so the result agrees with the
    // two decimals on screen. Text that isn't a number falls back to Zmax.
    const double Z = rt::ParseReal(rt::Trim(LabelZ3bis.Caption())).value_or(c.Zmax);
    // Depth in mm times the mean rate: 1.00 m with 0.024 at the top and 0.006 at the bottom gives
    // 1000 * 0.015 = 15.0 mm/day.
    LabelEToMax.SetCaption(R(Z * 1000 * S, 6, 1) + LangText(" mm/day", " mm/jour"));
    // The rate falls in even steps from the top to the bottom quarter, and each share is its part
    // of the sum of the four. With 0.048 and 0.012 the quarters are 0.048, 0.036, 0.024 and 0.012,
    // or 40, 30, 20 and 10 %. A mean of zero gives shares of 0 instead of a division by zero.
    const double shares[4] = {S > 0 ? T * 100 / (4 * S) : 0,
                              S > 0 ? ((T - B) * 2 / 3 + B) * 100 / (4 * S) : 0,
                              S > 0 ? ((T - B) / 3 + B) * 100 / (4 * S) : 0, S > 0 ? B * 100 / (4 * S) : 0};
    ui::Label* labels[] = {&LabelP1, &LabelP2, &LabelP3, &LabelP4};
    ui::Gauge* gauges[] = {&GaugeP1, &GaugeP2, &GaugeP3, &GaugeP4};
    for (int i = 0; i < 4; ++i) {
        labels[i]->SetCaption(rt::FormatReal(shares[i], 2, 0) + " %");
        // The gauges get twice the share, so that 40 % is drawn at 80 and the differences between
        // the quarters are easier to see.
        gauges[i]->SetProgress(2 * RoundInt(shares[i]));
    }
    LabelStopbis.SetCaption(LangText("top quarter:", "quart supérieur:") + LabelStop.Caption());
    LabelSbottombis.SetCaption(LangText("bottom quarter:", "quart inférieur:") + LabelSbottom.Caption());
    const double Zs = SoilProfile.ProfileRootLimit;
    SmaxPanelAdj.Visible = false;
    PanelAdjPattern.Visible = false;
    // A soil profile shallower than Zmax squeezes the roots, so the extraction rates are adjusted.
    // The checks on Zs and the bottom rate keep out a profile without depth and a crop without
    // extraction at the bottom.
    if (rt::Round(1000 * c.Zmax) > rt::Round(1000 * Zs) && Zs > 0 && c.ExtractionBottom != 0) {
        double k = 1, top = 0, bottom = 0;
        LimitedRootExtraction(c.ExtractionTop, c.ExtractionBottom, c.Zmax, Zs, k, top, bottom);
        PlotRootExtraction(ImageExtLim, c.ExtractionTop, k, c.ExtractionBottom, Zs / c.Zmax);
        LabelSxTopQAdj.SetCaption(" " + R(top, 8, 4) + LangText(" m3/m3.day", " m3/m3.jour"));
        LabelSxBotQAdj.SetCaption(" " + R(bottom, 8, 4) + LangText(" m3/m3.day", " m3/m3.jour"));
    }
}

void TCropDisplayBase::ShowCropWaterProductivity() {
    const rep_Crop& c = Crop;
    // From g/m2 to ton/ha is a division by 100: 15 g/m2 is 0.15 ton/ha.
    LabelWPton.SetCaption(" " + R(c.WPStar / 100, 7, 3));
    // The productivity during yield formation is stored as a percentage of the reference: 80 % of
    // 15 g/m2 is 12.0.
    LabelWPy.SetCaption(R(c.WPStar * c.WPYieldFormation / 100.0, 6, 1) + " g/m2");
    PlotWaterProductivity(ChartWP, CanopyCycleOf(c),
                          {.LF = c.DaysToFloweringStart, .WPstar = c.WPStar, .WPy = c.WPYieldFormation});
    const bool high = ComboBoxCO2max.ItemIndex() > 0;
    // The axis of the CO2 chart runs from 300 ppm to this value.
    const int upper = high ? 800 : 550;
    // These captions are parsed back to numbers below to place the labels, so they have to stay
    // plain whole numbers. A text of 350 on the axis from 300 to 550 lies at 50 / 250, a fifth of
    // the width.
    Labelppm1.SetCaption(high ? "400" : "350");
    Labelppm4.SetCaption(high ? "700" : "500");
    PanelWarningCO2.Visible = high;
    PlotWPAdaptation(ChartWPCO2, 300, upper, c.WPStar, c.CO2SinkStrength);
    ShapeRefCO2.Left = ChartWPCO2.Left + AxisPixel(ReferenceCO2 - 300, upper - 300, ChartWPCO2.Width);
    // Each axis label under its concentration.
    for (ui::Label* l : {&Labelppm1, &Labelppm4})
        l->Left = ChartWPCO2.Left +
                  AxisPixel(rt::StrToInt(l->Caption()) - 300, upper - 300, ChartWPCO2.Width) - l->Width / 2;
}

// Redraws what depends on the stage lengths. The order matters: the harvest index comes first
// because it may correct the build-up days, then the degree-days, then the lengths, marks and
// dates read from the crop, and the charts last. The copies of the canopy chart are made once that
// chart is drawn.
void TCropDisplayBase::DrawDevelopmentCharts() {
    const rep_Crop& c = Crop;
    rep_EffectStress none;
    DisplayHarvestIndexBuildUp();
    // The degree-days have to match the days before ShowStageDates shows them.
    if (!c.CalendarDaysMode) RecomputeStageGDD();
    ShowStageLengths();
    if (!perennial_) PlaceFloweringShapes();
    // In degree-day mode this also fills the degree-day labels and redraws the calendar bar.
    ShowStageDates();
    ShowCanopyGrowthCoefficient();
    const GrowingTemperatures temps = GrowingTemperaturesOf(c);
    PlotTimeAxis(ChartCCStages, c.DaysToMaturity);
    Guarded([&] { PlotCanopyDevelopment(ChartCC, Cycle(), temps, false, none); });
    // Copies the whole source onto the whole target, so a target of another size shows the chart
    // stretched or shrunk to fit.
    const auto copy = [](ui::Image& to, const ui::Image& from) {
        to.Canvas.CopyRect({0, 0, to.Width, to.Height}, from.Canvas, {0, 0, from.Width, from.Height});
    };
    copy(ChartCCcopy, ChartCC);
    copy(ChartCCoStages, ChartCCStages);
    // Where the canopy starts from CCo: at emergence, on the chart's scale of 1.1 for full cover.
    ShapeCCo.Visible = c.PlantingMethod != PlantingRegrowth && c.DaysToMaturity > 0;
    // Emergence is held within the cycle, so the mark can't leave the chart.
    const int x =
        AxisPixel(std::clamp(c.DaysToEmergence, 0, c.DaysToMaturity), c.DaysToMaturity, ChartCCcopy.Width);
    // Height on a chart whose top is a cover of 1.1: a CCo of 0.055 is 5 % of that, so the mark
    // lies at 95 % of the height from the top.
    const int y = RoundInt((1.0 - std::clamp(c.CCo, 0.0, 1.1) / 1.1) * ChartCCcopy.Height);
    // Centred on the point and then held inside the chart, because a mark at an early emergence or
    // a very small cover would stick out over the edge.
    ShapeCCo.Left =
        ChartCCcopy.Left + std::clamp(x - ShapeCCo.Width / 2, 0, ChartCCcopy.Width - ShapeCCo.Width);
    ShapeCCo.Top =
        ChartCCcopy.Top + std::clamp(y - ShapeCCo.Height / 2, 0, ChartCCcopy.Height - ShapeCCo.Height);
    // The canopy of yield formation belongs to the flowering page, which perennial crops don't
    // have.
    if (!perennial_)
        Guarded([&] { PlotYieldFormationCanopy(ChartCCHI, Cycle(), temps, c.DaysToFloweringStart, none); });
    PlotTimeAxis(ChartGrSt, c.DaysToMaturity);
    Guarded([&] {
        PlotCropCoefficients(
            ChartKc, Cycle(), CropTranspirationOf(c), temps,
            {.Cover = FieldManagement.MulchCoverSeason, .Effect = FieldManagement.MulchEffect},
            PlotFertility{});
    });
    Guarded([&] { PlotRootZone(ChartRoot, RootExpansionOf(c), temps); });
}

void TCropDisplayBase::FillDryMatter() {
    // A dry matter content of -9 means it isn't specified, and the explanation then takes the
    // place of the gauge. Otherwise water is the rest: 25 % dry matter leaves 75 % water.
    const int dm = Crop.FreshYieldDryMatter;
    PanelNoDryMatter.Visible = dm == -9;
    GroupBoxDCM.Visible = dm != -9;
    if (dm != -9) {
        LabelDryMatterSpec.SetCaption(rt::FormatInt(dm, 6));
        LabelWaterContent.SetCaption(rt::FormatInt(100 - dm, 6));
        GaugeFYield.SetProgress(dm);
    } else {
        LabelDMnotYes.SetCaption(LangText("not specified ", "pas spécifée "));
    }
}

// Follows the yield from the cycle to the harvest: mean CO2, adjusted water productivity, sum of
// relative transpiration, biomass, harvest index after pollination, dry yield and fresh yield.
// Each step uses the outcome of the one before, so the order can't be changed. The canopy picture
// is copied from ChartCC, so DrawDevelopmentCharts has to have run.
void TCropDisplayBase::ShowYieldPotential() {
    const rep_Crop& c = Crop;
    const int D1 = c.FirstCropDay, M = c.DaysToMaturity, E = c.DaysToEmergence, Dn = D1 + M - 1;
    LabelFileCli.SetCaption(ClimFile);
    int day, month, year;
    DayNumberToDate(D1, day, month, year);
    // A first day in 1901 means that the cycle isn't tied to a real year, and so to no year's CO2
    // concentration.
    LabelWpadjCO2.SetCaption(year != 1901 ? LangText(" adjusted to CO2 concentration (year: ",
                                                     " ajustée à la concentration de CO2 (année: ") +
                                                rt::FormatInt(year, 4) + ")"
                                          : LangText(" not adjusted to CO2 concentration",
                                                     " pas ajustée à la concentration de CO2"));
    // Counted from emergence and not from sowing, since the canopy transpires from then on.
    LabelLengthGCycle.SetCaption(" " + rt::FormatInt(M - E, 6) + LangText(" days ", " jours "));
    LabelCycleDay1.SetCaption(rt::Trim(DayNumberToText(D1)));
    LabelCycleDayN.SetCaption(rt::Trim(DayNumberToText(Dn)));
    LabelCycleDay1bis.SetCaption(" " + LabelCycleDay1.Caption());
    ImageCopyCC.Canvas.CopyRect({0, 0, ImageCopyCC.Width, ImageCopyCC.Height}, ChartCC.Canvas,
                                {0, 0, ChartCC.Width, ChartCC.Height});
    // Stays at the reference concentration if no mean for the cycle can be obtained.
    double CO2 = ReferenceCO2;
    Guarded([&] { CO2 = MeanCO2OfPeriod(D1, Dn); });
    LabelCO2mean.SetCaption(R(CO2, 8, 2) + " ppm");
    // The factor is relative to the reference productivity, so it has to be multiplied by WPStar
    // to give g/m2.
    const double WPadj = CO2WaterProductivityFactor(c.CO2SinkStrength, CO2, c.WPStar) * c.WPStar;
    LabelWPadj.SetCaption(
        LangText(" Biomass water productivity (", " Productivité de l'eau de la biomasse (") +
        rt::FormatReal(WPadj, 4, 1) + " g/m2) ");
    LabelWPref.SetCaption(LangText(" WP*(reference) = ", " WP*(de référence) = ") +
                          rt::FormatReal(c.WPStar, 4, 1) +
                          LangText(" g/m2 at year 2000", " g/m2 à l'an 2000"));
    LabelSumTr.SetCaption(LangText("Sum(Tr/ETo) =", "Somme(Tr/ETo) ="));
    LabelKc.SetCaption("= " + rt::FormatReal(c.KcTrx, 5, 2));
    LabelAgeing2.SetCaption(LangText("ageing (", "veillissement (") +
                            rt::FormatReal(c.KcAgeingDecline, 6, 2) + LangText(" %/day) ", " %/jour) "));
    // Computed before the biomass, which takes this sum as one of its inputs.
    double sumTr = 0;
    Guarded(
        [&] { sumTr = SumKcTrOverCycle(Cycle(), CropTranspirationOf(c), GrowingTemperaturesOf(c), CO2); });
    LabelTrETo.SetCaption(rt::FormatReal(sumTr, 5, 2));
    bool free = true;
    Guarded([&] {
        PlotDailyColdStress(ImageColdStressBis,
                            {.FirstDay = D1, .LastDay = Dn, .NoTemperatureFile = NoTemperatureFile()},
                            GrowingTemperaturesOf(c), c.TranspirationGDDMin, free);
    });
    // The text and the chart exclude each other: one of the two is visible, depending on whether
    // the cycle is free of cold stress.
    PanelNoColdTranpStressBis.Visible = free;
    GroupBoxColdStress.Visible = !free;
    double Bpot = 0;
    Guarded([&] {
        // The trial uses the CO2 worked out above, so the same concentration enters the
        // transpiration and the productivity.
        const TrialCrop crop = TrialCropOf(c, CO2);
        TrialSeasonInput in;
        // The input shares these base parts with the trial crop. The casts copy the three parts as
        // a whole; what belongs to the season alone is filled one by one below.
        static_cast<CanopyCycle&>(in) = crop;
        static_cast<CropTranspiration&>(in) = crop;
        static_cast<GrowingTemperatures&>(in) = crop;
        // The potential yield knows no fertility stress, so full canopy under stress is reached on
        // the same day as without it.
        in.L12SF = crop.L12;
        in.GDDL12SF = crop.GDDL12;
        in.Lflow = crop.Lflow;
        in.WPy = crop.WPy;
        // The adjusted productivity and not the reference one, so the biomass carries the effect
        // of CO2.
        in.WP = WPadj;
        in.CO2 = CO2;
        in.SumKcTr = sumTr;
        HITiming(c.CropKind, c.HIo, c.HIDailyIncrease, c.FloweringDeterminancy, in.tHI, in.tSwitch);
        Bpot = SimulateBiomassTest(in, ReadCycleTemperatures(M, crop.TminDefault, crop.TmaxDefault));
    });
    // Divided by 100 for ton/ha: 1500 g/m2 of biomass is shown as 15.0.
    LabelBpot.SetCaption(rt::FormatReal(Bpot / 100, 4, 1));
    // A percentage below 100 means that biomass formed during yield formation costs more water; at
    // 100 there is no drop to explain.
    PanelWPdrop.Visible = c.WPYieldFormation < 100;
    // The days of yield formation, from the start of flowering (or of yield formation) to maturity.
    const int LF = std::clamp(c.DaysToFloweringStart, 0, std::max(M, 0));
    ShapeWPdrop.Visible = PanelWPdrop.Visible && M > LF;
    // The drop is marked from the start of yield formation to the right end of the canopy picture.
    // A cycle without days has no axis to place it on.
    if (M > 0)
        PlaceOnChart(ShapeWPdrop, ImageCopyCC, AxisPixel(LF, M, ImageCopyCC.Width),
                     AxisPixel(M - LF, M, ImageCopyCC.Width));
    LabelWPdrop1.SetCaption(LangText(" During yield formation,", " Pendant formation du rendement,"));
    LabelWPdrop2.SetCaption(LangText(" WP drops ", " WP diminue ") +
                            rt::FormatInt(100 - c.WPYieldFormation, 4) + " % ");
    // Pollination may change this value; without any such stress, or for crops without
    // pollination, the reference index stands.
    double HI = c.HIo;
    bool cold = false, heat = false;
    ShapeRedCH.Visible = false;
    for (ui::Shape* s : {&ShapeCH1, &ShapeCH2, &ShapeCH3})
        s->Visible = c.CropKind == CropKindFruitGrain && !perennial_;
    // Only the flowering days within the cycle are pollinated: the temperatures of the cycle end at its
    // last day, and a crop harvested before it flowers has no pollination to judge.
    const int pollinated = std::min(c.FloweringDays, M - c.DaysToFloweringStart);
    // With flowering from day 60 for 15 days and maturity at day 70 just 10 days can be
    // pollinated. Zero or fewer means there is nothing to judge, and HI keeps the reference value.
    if (c.CropKind == CropKindFruitGrain && !perennial_ && pollinated > 0)
        Guarded([&] {
            // Flowering starts after DaysToFloweringStart days have passed, so its first day,
            // counted from 1, is the next one.
            const PollinationResult p = TrialPollinationHI({.FirstDay = c.DaysToFloweringStart + 1,
                                                            .Days = pollinated,
                                                            .TminDefault = ProgramSettings.DefaultTmin,
                                                            .TmaxDefault = ProgramSettings.DefaultTmax},
                                                           {.HIo = c.HIo,
                                                            .Tcold = c.PollinationColdLimit,
                                                            .Theat = c.PollinationHeatLimit,
                                                            .FruitExcess = c.PotentialFruitExcess});
            HI = p.HI;
            cold = p.ColdStress;
            heat = p.HeatStress;
        });
    LabelHIrefChart.SetCaption(LangText(" Reference Harvest Index (", " Indice de récolte de référence (") +
                               rt::FormatInt(c.HIo, 4) + " %) ");
    LabelHItris.SetCaption(LangText(" Harvest Index (", " Indice de récolte (") + rt::FormatReal(HI, 4, 1) +
                           " %) ");
    if (c.CropKind == CropKindFruitGrain && !perennial_) {
        std::string t = LangText(" no temperature stress affecting pollination ",
                                 " pollinisation pas affectée par la temperature");
        // Compared in thousandths, so that rounding in the real number isn't taken for stress.
        if (rt::Round(1000 * HI) != 1000LL * c.HIo) {
            ShapeRedCH.Visible = true;
            // Heat is tested after cold, so when both occur the text names the heat.
            if (cold)
                t = LangText(" cold stress affecting pollination ", " pollinisation affectée par le froid ");
            if (heat)
                t = LangText(" heat stress affecting pollination ",
                             " pollinisation affectée par la chaleur ");
        }
        LabelCHStress.SetCaption(t);
    } else {
        LabelCHStress.SetCaption("");
    }
    // The index in percent times the biomass in ton/ha: 50 % of 15.0 is 7.5.
    const double Ydry = HI / 100 * Bpot / 100;
    LabelYdry.SetCaption(rt::FormatReal(Ydry, 4, 1));
    // Without a dry matter content, or with one of zero, no fresh yield can be derived and dots
    // are shown instead.
    if (c.FreshYieldDryMatter != -9 && c.FreshYieldDryMatter > 0) {
        LabelDryMatterBis.SetCaption(LangText(" Dry matter content (", " Teneur en matière sèche (") +
                                     rt::FormatInt(c.FreshYieldDryMatter, 4) + " %) ");
        // Fresh yield is the dry yield divided by its share of dry matter: 7.5 at 25 % makes 30.0.
        LabelYfresh.SetCaption(rt::FormatReal(Ydry / (c.FreshYieldDryMatter / 100.0), 4, 1));
    } else {
        LabelDryMatterBis.SetCaption(
            LangText(" Dry matter content (not specified) ", " Teneur en matière sèche (non précisée) "));
        LabelYfresh.SetCaption("...");
    }
    LabelBpotbis.SetCaption(LabelBpot.Caption());
    LabelYdrybis.SetCaption(LabelYdry.Caption());
    LabelYfreshbis.SetCaption(LabelYfresh.Caption());
    // The reciprocal of the dry matter content: 25 % gives 4.00 ton of fresh yield for each ton of
    // dry yield.
    LabelFYieldRatio.SetCaption(
        c.FreshYieldDryMatter > 0
            ? LangText("1 ton of dry yield makes ", "1 tonne de rendement sec donne ") +
                  R(100.0 / c.FreshYieldDryMatter, 8, 2) +
                  LangText(" ton of fresh yield", " tonne de rendement frais")
            : std::string(LangText("Dry matter content not specified: no fresh yield",
                                   "Teneur en matière sèche non précisée: pas de rendement frais")));
}

void TCropDisplayBase::DrawFertilityRelationship() {
    const rep_Crop& c = Crop;
    // Three values of -9 together mean that no relation could be fitted; the picture then stays an
    // empty background.
    double a = -9, b = -9, cc = -9;
    std::array<double, 7> RB{};
    Guarded([&] {
        MatchFertilityStressToBiomass(TrialCropOf(c, ReferenceCO2),
                                      {.CGC = c.FertilityShapeCGC,
                                       .CCx = c.FertilityShapeCCx,
                                       .WP = c.FertilityShapeWP,
                                       .Decline = c.FertilityShapeDecline},
                                      a, b, cc, RB);
    });
    ui::Image& im = ImageRelationship;
    const int W = im.Width, H = im.Height;
    crop_plots::SilverBackground(im, W, H);
    ui::TCanvas& cv = im.Canvas;
    if (a == -9 && b == -9 && cc == -9) return;
    cv.Pen.Width = 2;
    cv.Pen.Color = ui::clNavy;
    // Starts in the top left corner, where there is no stress and the biomass is complete.
    cv.MoveTo(0, 0);
    // The relation gives the stress as a function of the biomass, so the loop runs over the
    // biomass, from 99 % down to 10 %. The stress is the distance from the left and the lost
    // biomass the distance from the top.
    for (int B = 99; B >= 10; --B)
        cv.LineTo(RoundInt(W * (a + b * B + cc * B * B) / 100), RoundInt((1 - B / 100.0) * H));
    cv.Pen.Width = 1;
    cv.Pen.Color = ui::clBlack;
    cv.Brush.Color = ui::clRed;
    // The seven calculated points, at stress levels of 10 to 70 %, drawn over the fitted line to
    // show how well it follows them. The radius is 1 % of the width and 2 % of the height.
    for (int i = 1; i <= 7; ++i)
        cv.Ellipse(RoundInt(W * i / 10.0 - 0.01 * W), RoundInt((1 - RB[i - 1] / 100) * H - 0.02 * H),
                   RoundInt(W * i / 10.0 + 0.01 * W), RoundInt((1 - RB[i - 1] / 100) * H + 0.02 * H));
}

// ---------------------------------------------------------------------------------------------------
// Water and temperature stress
// ---------------------------------------------------------------------------------------------------

void TCropDisplayBase::FillWaterStress() {
    const rep_Crop& c = Crop;
    const int adj = c.PAdjustedToETo ? 1 : 0;
    // The second argument selects the curve. The thresholds are the same in each of these calls,
    // but the shape factor has to be the one that belongs to the curve.
    PlotStressCurves(adj, 1, StressLeafImage, c.PStomataUpper, c.PExpansionUpper, c.PExpansionLower,
                     c.ExpansionStressShape, c.PSenescenceUpper, c.PPollinationUpper);
    PlotStressCurves(adj, 2, SressStomataImage, c.PStomataUpper, c.PExpansionUpper, c.PExpansionLower,
                     c.StomataStressShape, c.PSenescenceUpper, c.PPollinationUpper);
    PlotStressCurves(adj, 3, StressSenesImage, c.PStomataUpper, c.PExpansionUpper, c.PExpansionLower,
                     c.SenescenceStressShape, c.PSenescenceUpper, c.PPollinationUpper);
    Labelpdef.SetCaption(" " + R(c.PStomataUpper, 6, 2));
    // Writes the sensitivity class and returns it, so a caller can derive a second text from it. A
    // negative class leaves the label unchanged.
    auto classInto = [](ui::Label& label, StressCurve curve, double p) {
        const int cls = WaterStressSensitivity(curve, p);
        if (cls >= 0) label.SetCaption(WaterStressSensitivityText(cls));
        return cls;
    };
    classInto(LabelClassBox, StressCurve::Stomata, c.PStomataUpper);
    LabelpLeafdefUL.SetCaption(" " + R(c.PExpansionUpper, 6, 2) + " ");
    classInto(LabelLeafExpansion, StressCurve::Expansion, c.PExpansionUpper);
    LabelpLeafdefLL.SetCaption(" " + R(c.PExpansionLower, 6, 2) + " ");
    LabelpSenescence.SetCaption(" " + R(c.PSenescenceUpper, 6, 2));
    classInto(LabelClassSenescence, StressCurve::Senescence, c.PSenescenceUpper);
    // A sum below 1 mm means that the crop has no dormant period.
    if (c.DormantEToSum >= 1)
        LabelWat49.SetCaption(LangText("Period ends when the sum of ETo exceeds ",
                                       perennial_
                                           ? "La période termine lorsque la somme de ETo dépasse "
                                           : "La période se termine lorsque la somme de ETo dépasse ") +
                              N(c.DormantEToSum, 6) + " mm");
    else
        LabelWat49.SetCaption(
            LangText("Dormant period not considered", "Période de dormance non considérée"));
    LabelShapeStom.SetCaption(R(c.StomataStressShape, 6, 1));
    LabelShapeLeaf.SetCaption(R(c.ExpansionStressShape, 6, 1));
    LabelShapeSen.SetCaption(R(c.SenescenceStressShape, 6, 1));
    LabelAdjETo.SetCaption(c.PAdjustedToETo ? LangText("Considered", "Ajuster Ks pour ETo")
                                            : LangText("None", "Aucun"));
    // The thresholds on the relative depletion (0 to 1 from left to right) of their charts.
    auto threshold = [](ui::Shape& line, const ui::Image& chart, double p) {
        // A negative threshold means the stress isn't considered, so the line is hidden. It is
        // still placed, at the left edge, because the position is clamped.
        line.Visible = p >= 0;
        PlaceOnChart(line, chart, AxisPixel(std::clamp(p, 0.0, 1.0), 1.0, chart.Width), 2);
    };
    threshold(ShapeLeafLineU, StressLeafImage, c.PExpansionUpper);
    threshold(ShapeLeafLineL, StressLeafImage, c.PExpansionLower);
    threshold(ShapeRAWLine, SressStomataImage, c.PStomataUpper);
    threshold(ShapeSenesLine, StressSenesImage, c.PSenescenceUpper);
    threshold(ShapePollinationLine, StressPollinationImage, c.PPollinationUpper);
    // Fills the chart from the left edge up to and including the pixel where the threshold line
    // starts, so no gap shows between the bar and its line.
    auto bar = [](ui::Shape& bar, const ui::Image& chart, double p) {
        bar.Visible = p >= 0;
        PlaceOnChart(bar, chart, 0, AxisPixel(std::clamp(p, 0.0, 1.0), 1.0, chart.Width) + 1);
    };
    bar(ShapeLeaf, StressLeafImage, c.PExpansionUpper);
    bar(ShapeRAW, SressStomataImage, c.PStomataUpper);
    bar(ShapeSenes, StressSenesImage, c.PSenescenceUpper);
    bar(ShapePollination, StressPollinationImage, c.PPollinationUpper);
    // The stomata threshold is repeated on the other charts, to compare each stress with the
    // moment the stomata start to close.
    bar(ShapeRAW1, StressLeafImage, c.PStomataUpper);
    bar(ShapeRAW3, StressSenesImage, c.PStomataUpper);
    bar(ShapeRAW4, StressPollinationImage, c.PStomataUpper);
    LabelAnaero.SetCaption(N(c.AnaerobicPoint, 4) + " vol %");
    // Below 1 vol % the crop isn't sensitive to waterlogging, and the description of the deficient
    // aeration is hidden.
    DeficientPanel.Visible = c.AnaerobicPoint >= 1;
    // From here to the end of the method this local hides the function N, so a number has to be
    // formatted before this line or in another way.
    const int N = std::clamp(c.AnaerobicPoint, 0, 30);
    // The scale has 10 pixels for each vol %, up to 30: an anaerobic point of 5 gives a bar of 51
    // pixels and a mark 50 from the left.
    ShapeWaterlogging.Width = 10 * N + 1;
    ShapeAnaero.Left = ShapeSatScale.Left + 10 * N;
    PlotAerationStress(ChartAero, c.AnaerobicPoint);
    LabelAeraClass.SetCaption(AerationClass(c.AnaerobicPoint));
    // Pollination and the effects on the harvest index are left out for perennial crops, whose
    // pages don't show them.
    if (!perennial_) {
        // The first argument is 0 here, so the adjustment to ETo that the other three curves may
        // have isn't applied to pollination.
        PlotStressCurves(0, 4, StressPollinationImage, c.PStomataUpper, c.PExpansionUpper, c.PExpansionLower,
                         c.SenescenceStressShape, c.PSenescenceUpper, c.PPollinationUpper);
        LabelpPollination.SetCaption(R(c.PPollinationUpper, 6, 2));
        const int cls = classInto(LabelPollinationClass, StressCurve::Pollination, c.PPollinationUpper);
        if (cls >= 0) LabelCP.SetCaption(PollinationStrengthText(cls));
        FillHarvestIndexStress();
    }
}

// Shows how water stress changes the harvest index, first before flowering and then during yield
// formation. The second part needs a crop with a separate yield formation and is skipped for the
// others.
void TCropDisplayBase::FillHarvestIndexStress() {
    const rep_Crop& c = Crop;
    const int inc = c.HIIncreaseBeforeFlowering;
    LabelHIIncrease.SetCaption(HIIncreaseClass(inc));
    LabelCB.SetCaption(HIIncreaseFramed(inc));
    LabelHIadd.SetCaption(N(inc) + " %");
    // The highest index that stress before flowering can give: an increase of 10 % on an HIo of 50
    // makes 55 %.
    HIadjLabel.SetCaption(rt::FormatReal(c.HIo * (1 + inc / 100.0), 3, 0) + " %");
    const double r = HIIncreaseRange(inc);
    // The range is the part of the relative biomass, counted down from 100 %, in which the index
    // rises: 0.3 gives "from 70 %".
    LabelRini.SetCaption(LangText("from ", "de ") + N(RoundInt(100 - 100 * r), 6) + " %");
    // The range lies at the right end of the chart, so the width is set first and the left edge
    // follows from it. The two extra pixels keep a very small range visible.
    ShapeRini.Width = std::clamp(RoundInt(ChartHIante.Width * r) + 2, 2, ChartHIante.Width);
    ShapeRini.Left = ChartHIante.Left + ChartHIante.Width - ShapeRini.Width;
    ui::Image& im = ChartHIante;
    crop_plots::SilverBackground(im, im.Width, im.Height);
    im.Canvas.Pen.Color = ui::clNavy;
    im.Canvas.Brush.Color = ui::clBlue;
    // One bar for each percent of the range of biomass. The bar edges are rounded from the same
    // formula, so neighbouring bars join without gaps.
    for (int i = 1; i <= 100; ++i) {
        const double f = HIFactorBeforeFlowering(inc, i / 100.0, r);
        const int x0 = RoundInt((i - 1) * im.Width / 100.0), x1 = RoundInt(i * im.Width / 100.0);
        // The chart runs from a factor of 1.2 at the top to 1.0 at the bottom: a factor of 1.05
        // lies at 0.15 / 0.2, three quarters of the way down. A factor of 1.0 or less has no bar.
        const int top = RoundInt((1.2 - f) * im.Height / 0.2);
        if (top < im.Height) im.Canvas.Rectangle(x0, top, x1, im.Height);
    }
    const int a = HILeafExpansionClass(c.HIRestrictedGrowthCoeff),
              b = HIStomatalClass(c.HIStomatalClosureCoeff);
    LabelClassHIleaf.SetCaption(HIEffectWord(a));
    LabelCAP.SetCaption(HIEffectFramed(a, false));
    LabelHIClassStomClosure.SetCaption(HIEffectWord(b));
    LabelCAM.SetCaption(HIEffectFramed(b, true));
    LabelHIincr.SetCaption(N(c.HIAllowableIncrease, 4) + " %");
    // Water stress during yield formation.
    if (c.CropKind != CropKindFruitGrain && c.CropKind != CropKindRootTuber) return;
    const int build = std::max(c.HIBuildUpDays, 0);
    // Days in which leaf growth still competes with the yield. With a determinant crop this is
    // half of flowering: 20 days give 10. Otherwise it lasts until senescence: from day 65 to day
    // 105 is 40 days.
    int V = c.FloweringDeterminancy ? RoundInt(c.FloweringDays / 2.0)
                                    : std::max(c.DaysToSenescenceStart - c.DaysToFloweringStart, 0);
    // The period can't outlast the build-up itself, which also keeps the share below at 100 % or
    // less.
    V = std::min(V, build);
    // Either coefficient can be -9 for no effect. They are real numbers, so they are rounded
    // before the comparison.
    const bool noA = rt::Round(c.HIRestrictedGrowthCoeff) == -9,
               noB = rt::Round(c.HIStomatalClosureCoeff) == -9;
    GaugeVeg.Visible = !(noA || build == 0);
    if (!GaugeVeg.Visible) {
        // No effect of leaf growth, or no build-up for it to act on. The second case also protects
        // the division by build below.
        LabelClassveg.SetCaption(LangText("none", "non"));
    } else if (noB) {
        GaugeVeg.SetProgress(100);
        LabelClassveg.SetCaption("total");
    } else {
        // Share of the build-up with growing leaves: 10 of 50 days is 20 %, classed as small. The
        // class is chosen from the unrounded share, while the text shows it rounded.
        const double P = 100.0 * V / build;
        GaugeVeg.SetProgress(RoundInt(P));
        const std::string p = R(P, 6, 0);
        if (P <= 29)
            LabelClassveg.SetCaption(LangText("small (", "petit (") + p + " %)");
        else if (P <= 65)
            LabelClassveg.SetCaption(LangText("moderate (", "modéré (") + p + " %)");
        else if (P <= 98)
            LabelClassveg.SetCaption(LangText("strong (", "fort (") + p + " %)");
        else
            LabelClassveg.SetCaption("total (" + p + " %)  ");
    }
    // The effect of the stomata lasts as long as the build-up does, so it is either absent or
    // complete.
    GaugeSto.Visible = !(noB || build == 0);
    LabelClassSto.SetCaption(!GaugeSto.Visible ? LangText("none", "non") : noA ? "total" : "total (100 %)");
    if (GaugeSto.Visible) GaugeSto.SetProgress(100);
    PlotTimeAxis(ChartFlowering, c.DaysToMaturity);
    ShapePotVeg.Width =
        std::max(1, StageBarWidth(c.DaysToFloweringStart + V, c.DaysToMaturity, ChartFlowering.Width));
    double T = 0;
    // The last argument returns the top of the vertical scale, which the marks below need.
    PlotHIAdjustment(ImageHIadj, V, build, c.PStomataUpper, c.PExpansionUpper, c.PExpansionLower,
                     c.ExpansionStressShape, c.StomataStressShape, c.HIo, c.HIRestrictedGrowthCoeff,
                     c.HIStomatalClosureCoeff, T);
    LabelHIoNr.SetCaption(R(c.HIo, 6, 1) + " % ");
    ShapeHIo.Visible = T > 0;
    // Height of the reference index on that scale: a top of 60 and an HIo of 48 put the line at 12
    // / 60, a fifth of the height from the top. A top of zero has no scale and hides the line.
    if (T > 0)
        ShapeHIo.Top = ImageHIadj.Top + std::clamp(RoundInt((T - c.HIo) * ImageHIadj.Height / T), 0,
                                                   ImageHIadj.Height - ShapeHIo.Height);
    LabelHImax.SetCaption(R(T, 6, 1) + " % ");
}

void TCropDisplayBase::FillTemperatureStress() {
    const rep_Crop& c = Crop;
    const double GD = c.TranspirationGDDMin;
    // The threshold is a real number, so it is rounded before it is compared with -9, the mark for
    // a stress that isn't considered.
    PanelKsBio.Visible = RoundInt(GD) != -9;
    if (RoundInt(GD) == -9) {
        LabelGDlowOnOff.SetCaption(LangText("Not considered", "Pas considéré"));
    } else {
        LabelGDbioLow.SetCaption(R(GD, 5, 1) + LangText(" °C-day", " °C-jours"));
        LabelGDlowOnOff.SetCaption(LangText("Considered", "Considéré"));
        PlotTranspirationColdStress(ChartfGDD, GD);
        // The axis of this chart runs from 0 to 20 degree-days, so a threshold of 10 is marked
        // halfway.
        PlaceOnChart(ShapeGDDup, ChartfGDD, AxisPixel(GD, 20, ChartfGDD.Width), 2);
    }
    // The rest is about pollination, which isn't treated for perennial crops.
    if (perennial_) return;
    const int Tc = c.PollinationColdLimit, Th = c.PollinationHeatLimit;
    PanelKsCold.Visible = Tc != -9;
    LabelTcoldOnOff.SetCaption(Tc == -9 ? LangText("Not considered", "Pas considéré")
                                        : LangText("Considered", "Considéré"));
    if (Tc != -9) {
        LabelTcold.SetCaption(" " + SignedDegrees(Tc) + " °C");
        // The stress is drawn over 5 degrees below the limit: a limit of 8 °C gives a scale from 3
        // to 8. For heat the 5 degrees lie above the limit, so 35 °C gives 35 to 40.
        LabelTnn.SetCaption(SignedDegrees(Tc - 5) + " °C");
        PlotPollinationColdStress(ImageKsCold, Tc - 5, Tc);
    }
    PanelKsHeat.Visible = Th != -9;
    LabelTheatOnOff.SetCaption(Th == -9 ? LangText("Not considered", "Pas considéré")
                                        : LangText("Considered", "Considéré"));
    if (Th != -9) {
        LabelTheat.SetCaption("+" + N(Th) + " °C");
        LabelTxx.SetCaption("+" + N(Th + 5) + " °C");
        PlotPollinationHeatStress(ImageKsHeat, Th + 5, Th);
    }
}

// ---------------------------------------------------------------------------------------------------
// Salinity and soil fertility
// ---------------------------------------------------------------------------------------------------

void TCropDisplayBase::DisplaySalinityPage() {
    const rep_Crop& c = Crop;
    // Stored in the simulation settings because DisplaySalinityResponse, which can be called on
    // its own for another ECe, checks it before doing anything.
    Simulation.SalinityConsidered = SalinityStressConsideredFor(c.ECeLower, c.ECeUpper);
    PanelSalt.Visible = Simulation.SalinityConsidered;
    if (!Simulation.SalinityConsidered) {
        LabelSaltOffOn.SetCaption(LangText("Not considered", "Pas considéré"));
        return;
    }
    LabelSaltOffOn.SetCaption(LangText("Considered", "Considéré"));
    LabelECemin.SetCaption(N(c.ECeLower) + " dS/m");
    LabelECemax.SetCaption(N(c.ECeUpper) + " dS/m");
    // PlaceSalinityScale derives its scale from the same function, so the marks fit the curve
    // plotted here.
    const int T = SalinityScaleTop(c.ECeUpper);
    LabelECetop2.SetCaption(rt::FormatInt(T, 4));
    PlotSalinityStress(ImageSalt, c.ECeLower, c.ECeUpper, T, 0.0);
    PlaceSalinityScale();
    LabelClassCCdistortion.SetCaption(CanopyDistortionClass(c.SalinityCCDistortion));
    LabelClassResponseECsw.SetCaption(StomatalECswClass(c.StomataECswResponse));
    // The page opens with an example a quarter of the way between the thresholds: 2 and 10 dS/m
    // give an ECe of 4.
    DisplaySalinityResponse(c.ECeLower + (c.ECeUpper - c.ECeLower) / 4.0);
}

void TCropDisplayBase::PlaceSalinityScale() {
    const rep_Crop& c = Crop;
    const int T = SalinityScaleTop(c.ECeUpper), W = ImageSalt.Width, x0 = ImageSalt.Left;
    // Pixel of an ECe on the chart. It stops 2 pixels before the right edge, so a mark at the top
    // of the scale stays visible.
    auto at = [&](double E) { return x0 + std::clamp(AxisPixel(E, T, W), 0, W - 2); };
    for (int i = 0; i < 5; ++i) {
        const int E = 10 * (i + 1);
        // The marks of 10 and 20 dS/m are kept in view; those of 30, 40 and 50 appear when the
        // scale goes beyond them.
        ShapeEC[i].Visible = i < 2 || T > E;
        LabelEC[i].Visible = ShapeEC[i].Visible;
        ShapeEC[i].Left = at(E);
        // Centred under the mark, which therefore has to be moved first.
        LabelEC[i].Left = ShapeEC[i].Left - LabelEC[i].Width / 2;
    }
    LabelECetop2.Left = x0 + W - LabelECetop2.Width;
    ShapeECemin.Left = at(c.ECeLower);
    ShapeECemax.Left = at(c.ECeUpper);
    // Covers the part without stress, from 0 to the lower threshold, and keeps one pixel when that
    // threshold is 0.
    ShapeSalt.Width = std::max(ShapeECemin.Left - x0, 1);
}

// Shows the effects of one soil salinity. The chain runs from the ECe to a stress, through the
// fitted relation to a level of canopy stress, and from there to the canopy and the stomata. It
// can be called again for each new ECe, as the fit is kept between calls.
void TCropDisplayBase::DisplaySalinityResponse(double ECe) {
    if (!Simulation.SalinityConsidered) return;
    const rep_Crop& c = Crop;
    LabelECe.SetCaption(rt::FormatReal(ECe, 6, 1));
    const double Ks = SalinityStressCoefficient(true, c.ECeLower, c.ECeUpper, ECe, 0.0);
    // The stress is what the coefficient takes away: a Ks of 0.75 means 25 %.
    const double S = (1 - Ks) * 100;
    GaugeSaltStress.SetProgress(RoundInt(S));
    // The fit depends on the crop and not on the ECe, so it and the fixed part of the picture are
    // made once. The flag has to be false again when the crop or its canopy distortion changes, or
    // the old relation would be used on.
    if (!saltFitted_) {
        Guarded([&] {
            MatchSalinityStressToBiomass(TrialCropOf(c, ReferenceCO2), c.SalinityCCDistortion, saltB0_,
                                         saltB1_, saltB2_, saltPoints_);
        });
        saltFitted_ = true;
        ui::Image& im = ImageCCxSalt;
        const int W = im.Width, H = im.Height;
        crop_plots::SilverBackground(im, W, H);
        im.Canvas.Pen.Color = ui::clNavy;
        im.Canvas.Pen.Width = 2;
        im.Canvas.MoveTo(0, 0);
        // The fitted quadratic, with the stress to the right and its outcome downwards, both from
        // 0 to 100 %.
        for (int j = 0; j <= 99; ++j)
            im.Canvas.LineTo(RoundInt(W * j / 100.0),
                             RoundInt(H * (saltB0_ + saltB1_ * j + saltB2_ * j * j) / 100));
        im.Canvas.Pen.Width = 1;
        im.Canvas.Pen.Color = ui::clBlack;
        im.Canvas.Brush.Color = ui::clRed;
        // The nine calculated points lie at fixed heights of 10 to 90 %, and the fit is judged by
        // how far they are from the line sideways. They are drawn after the curve so that they
        // stay on top.
        for (int i = 1; i <= 9; ++i) {
            const double x = W * saltPoints_[i - 1] / 100, y = H * i / 10.0;
            im.Canvas.Ellipse(RoundInt(x - 0.01 * W), RoundInt(y - 0.02 * H), RoundInt(x + 0.01 * W),
                              RoundInt(y + 0.02 * H));
        }
        LabelSaltb0.SetCaption("b0 = " + rt::FormatReal(saltB0_, 10, 6));
        LabelSaltb1.SetCaption("b1 = " + rt::FormatReal(saltB1_, 10, 6));
        LabelSaltb2.SetCaption("b2 = " + rt::FormatReal(saltB2_, 10, 6));
    }
    // The level that the relation gives for this stress, rounded to a whole percent for the
    // calculation of the effects. It may fall outside 0 to 100 at the ends of the fitted curve,
    // which is dealt with below.
    const int L = RoundInt(saltB0_ + saltB1_ * S + saltB2_ * S * S);
    {
        // The point of this ECe on the relation between the stress and the biomass.
        const ui::Image& im = ImageCCxSalt;
        // The marker uses the unrounded outcome of the relation and is clamped to the picture, as
        // the curve can leave it near its ends.
        const int x = std::clamp(RoundInt(im.Width * S / 100), 0, im.Width);
        const int y =
            std::clamp(RoundInt(im.Height * (saltB0_ + saltB1_ * S + saltB2_ * S * S) / 100), 0, im.Height);
        ShapeECe.Left =
            std::clamp(im.Left + x - ShapeECe.Width / 2, im.Left, im.Left + im.Width - ShapeECe.Width);
        ShapeECe.Top =
            std::clamp(im.Top + y - ShapeECe.Height / 2, im.Top, im.Top + im.Height - ShapeECe.Height);
    }
    // The ends are fixed and not left to the fit: a stress of 0.1 % or less gives no effect and
    // 99.9 % or more gives the full effect. In between L is used, cut to 0 to 100.
    const int level = (L < 0 || S <= 0.1) ? 0 : (L > 100 || S >= 99.9) ? 100 : L;
    rep_EffectStress E;
    SalinityStressEffects(TrialCropOf(c, ReferenceCO2),
                          {.Level = level, .Distortion = c.SalinityCCDistortion}, E);
    CanopyCycle cycle = Cycle();
    // Without any reduction of the canopy, the timing of the unstressed crop holds, so it is the
    // starting value here.
    PlotFertility stress{
        .Level = level, .Effects = E, .L12SF = c.DaysToCCx, .GDDL12SF = c.GDDToCCx, .Ratio = 1.0};
    if (E.CGCReduction != 0 || E.CCxReduction != 0) {
        // The reduced maximum: a CCx of 0.90 with a reduction of 10 % becomes 0.81. Full canopy is
        // then the day on which 98 % of this lower cover is reached at the slower growth rate.
        const double CCx = c.CCx * (1 - E.CCxReduction / 100.0);
        stress.L12SF = DaysToCanopyCover(c.DaysToEmergence, 0.98 * CCx, c.CCo, CCx,
                                         c.CGC * (1 - E.CGCReduction / 100.0));
        if (!c.CalendarDaysMode) {
            // The new day of full canopy has to be turned into degree-days again, because the
            // stored value belongs to the crop without stress.
            stress.GDDL12SF = SumGDDOverDays(stress.L12SF, c.FirstCropDay, c.Tbase, c.Tupper,
                                             ProgramSettings.DefaultTmin, ProgramSettings.DefaultTmax);
            // Days per degree-day between full canopy and senescence: 50 days over 1500 - 700 =
            // 800 degree-days give 0.0625. Where the degree-days are unknown or don't lie before
            // senescence, the ratio stays 1, which also avoids a division by zero.
            if (stress.GDDL12SF < c.GDDToSenescenceStart && stress.GDDL12SF != -9)
                stress.Ratio = static_cast<double>(c.DaysToSenescenceStart - stress.L12SF) /
                               (c.GDDToSenescenceStart - stress.GDDL12SF);
        } else {
            stress.GDDL12SF = -9;
        }
    }
    Guarded([&] { PlotStressedCanopyCover(ChartCCSS, cycle, GrowingTemperaturesOf(c), stress); });
    PlotTimeAxis(ChartGSSS, c.DaysToMaturity);
    // May correct the selected layer when the soil has fewer horizons than the selection, so the
    // index below has to be read after this call.
    DisplaySoilLayerWater(ComboBoxLayer.ItemIndex());
    // A list without a selection returns -1, which would fall outside the horizons.
    const int n = std::max(ComboBoxLayer.ItemIndex(), 0);
    PlotSalinityEffects(
        ImageKsSto,
        {.ECeLower = c.ECeLower,
         .ECeUpper = c.ECeUpper,
         .ResponseECsw = c.StomataECswResponse,
         .b0 = saltB0_,
         .b1 = saltB1_,
         .b2 = saltB2_,
         .PExpansion = c.PExpansionUpper,
         .PStomata = c.PStomataUpper,
         .PLower = 1.0,
         .ShapeStomata = c.StomataStressShape},
        {.ECe = ECe, .SAT = SoilHorizons[n].SAT, .FC = SoilHorizons[n].FC, .WP = SoilHorizons[n].WP},
        E.StomatalReduction / 100.0);
}

void TCropDisplayBase::DisplaySoilLayerWater(int index) {
    LabelSoilFile.SetCaption(SoilFile + " ");
    int n = std::max(index, 0);
    // A soil with fewer horizons than the earlier one can leave a selection that no longer exists.
    // The last horizon is then taken, and the list is set to it so that both agree.
    if (SoilProfile.HorizonCount > 0 && n >= SoilProfile.HorizonCount) {
        n = SoilProfile.HorizonCount - 1;
        ComboBoxLayer.SetItemIndex(n);
    }
    LabelSAT.SetCaption("SAT: " + R(SoilHorizons[n].SAT, 6, 1) + " vol %");
    LabelFC.SetCaption("FC: " + R(SoilHorizons[n].FC, 6, 1) + " vol %");
    LabelPWP.SetCaption("PWP: " + R(SoilHorizons[n].WP, 6, 1) + " vol %");
}

// Resets the fertility page to its first view: the first tab, the fifth level of the list and the
// first stress curve. The list is set before ApplyFertilityStressLevel runs, because the curve
// panel that it redraws reads the level from the list.
void TCropDisplayBase::DisplayFertilityPage() {
    const bool on = FertilityResponseConsidered(Crop);
    LabelSFOffOn.SetCaption(on ? LangText("Considered", "Considéré")
                               : LangText("Not considered", "Pas considéré"));
    GroupBoxSF.Visible = on;
    SFPageControl.Visible = on;
    ComboBoxSoilFertility.Visible = on;
    EffectButton.Visible = on;
    ShapeSFON.Visible = on;
    if (on) SFPageControl.SetActivePage(&TabSFCC);
    LabelPercentStress.SetCaption(N(Crop.FertilityCalibrationStress) + " %");
    ComboBoxSoilFertility.SetItemIndex(4);
    ApplyFertilityStressLevel(4);
    ComboBoxKsSF.SetItemIndex(0);
    // The first curve is drawn once more, since the list of curves has been reset after the level
    // was applied.
    ShowFertilityKsPanel(0);
}

// Shows the crop under one level of fertility stress: the reductions, the delay of full canopy,
// the canopy and productivity charts and the biomass that remains. The caller should have set the
// list to the same item, because ShowFertilityKsPanel takes its level from there.
void TCropDisplayBase::ApplyFertilityStressLevel(int item) {
    const rep_Crop& c = Crop;
    const int level = FertilityLevelOfItem(item, c.FertilityCalibrationStress);
    rep_EffectStress E;
    FertilityStressEffects(c, level, E);
    // Without stress full canopy comes on the usual day; with stress it is computed again from the
    // reduced growth and cover.
    int F = c.DaysToCCx;
    if (level > 0) F = FullCanopyDaysFertilityStress(CanopyClosureInDays(c), level, E);
    LabelSFCGC.SetCaption("CGC: " + N(E.CGCReduction) + " % ");
    LabelSFCCx.SetCaption("CCx: " + N(E.CCxReduction) + " % ");
    LabelSFWP.SetCaption("WP: " + N(E.WPReduction) + " % ");
    LabelSFCdec.SetCaption(LangText("Decline: ", "Déclin: ") + R(E.CCDecline, 5, 2) +
                           LangText(" %/day", " %/jour"));
    // For regrowth both lengths are shown from the start of the season: 50 days without stress and
    // 56 with it, less 13 and 7, become 30 and 36. A value of -9 means the canopy starts complete,
    // so 0 remains without stress and the delay alone with it. At 0 nothing is subtracted.
    const int I = c.DaysSeedlingToRegrowthCC;
    int shown12 = c.DaysToCCx, shownF = F;
    if (I == -9) {
        shown12 = 0;
        shownF = F - c.DaysToCCx;
    } else if (I != 0) {
        shown12 -= I + c.DaysToEmergence;
        shownF -= I + c.DaysToEmergence;
    }
    LabelL12.SetCaption(LangText("Full canopy: ", "Couverture maximale: ") + N(shown12) + Days());
    LabelL12SF.SetCaption(LangText("under the stress: ", "sous le stress: ") + N(shownF) + Days());
    PlaceOnChart(ShapeL12SF, ChartCCSF,
                 c.DaysToMaturity > 0 ? AxisPixel(shownF, c.DaysToMaturity, ChartCCSF.Width) : 0, 2);
    // In calendar mode these two values stay, as no degree-days are needed then.
    int GF = -9;
    double ratio = 1;
    if (!c.CalendarDaysMode) {
        GF = SumGDDOverDays(F, c.FirstCropDay, c.Tbase, c.Tupper, ProgramSettings.DefaultTmin,
                            ProgramSettings.DefaultTmax);
        // Days per degree-day between the delayed full canopy and senescence. Unknown degree-days,
        // or a full canopy that isn't before senescence, leave the ratio at 1.
        if (GF != -9 && c.GDDToSenescenceStart > GF)
            ratio = static_cast<double>(c.DaysToSenescenceStart - F) / (c.GDDToSenescenceStart - GF);
    }
    // The growth rate is shown per day or per degree-day, and the unit in the caption below
    // follows the same choice.
    const double cgc = c.CalendarDaysMode ? c.CGC : c.CGCPerGDD;
    LCGCout.SetCaption(
        "CGC(adj) = " + R((1 - E.CGCReduction / 100.0) * cgc * 100, 10, 2) +
        (c.CalendarDaysMode ? LangText(" %/day", " %/jour") : LangText(" %/degree day", " %/degrés-jour")));
    LCCxOut.SetCaption("CCx(adj) = " + R((1 - E.CCxReduction / 100.0) * 100 * c.CCx, 6, 0) + " %");
    LabelCCxNs.SetCaption("CCx = " + R(100 * c.CCx, 6, 0) + " %");
    LabelCCxSF.SetCaption("CCx = " + R((1 - E.CCxReduction / 100.0) * 100 * c.CCx, 6, 0) + " %");
    // The item may be -1 or beyond the list, and then the class shown stays as it was.
    if (item >= 0 && item < static_cast<int>(ComboBoxSoilFertility.Items.size()))
        LabelFertClass1.SetCaption(rt::Trim(ComboBoxSoilFertility.Items[static_cast<size_t>(item)]));
    LKcAgOut.SetCaption(LangText("Average decline CCx = ", "Déclin moyen CCx = ") + R(E.CCDecline, 10, 2) +
                        LangText("  % per day", "  % par jour"));
    std::string wp = LangText(" from ", " de ") + R(c.WPStar, 5, 1);
    // Productivity at its lowest, after both the drop during yield formation and the stress: 15
    // g/m2 at 80 % with a reduction of 10 % gives 12 * 0.9 = 10.8.
    const double A = c.WPYieldFormation / 100.0 * c.WPStar * (1 - E.WPReduction / 100.0);
    LWPOut.SetCaption("WP(adj) = " + wp + LangText(" to ", " à ") + R(A, 5, 1) + " g/m2");
    const CanopyCycle cycle = Cycle();
    Guarded([&] {
        PlotStressedCanopyCover(ChartCCSF, cycle, GrowingTemperaturesOf(c),
                                {.Level = level, .Effects = E, .L12SF = F, .GDDL12SF = GF, .Ratio = ratio});
    });
    PlotTimeAxis(ChartGSSF, c.DaysToMaturity);
    PlotFertilityWPResponse(ImageWPSF, c.WPYieldFormation, c.DaysToFloweringStart, c.WPStar, c.DaysToMaturity,
                            E.WPReduction);
    // A relative biomass of 1, so no loss, is shown if the calculation doesn't deliver one.
    double B = 1;
    Guarded([&] {
        B = RelativeBiomassFertility(
            TrialCropOf(c, ReferenceCO2),
            {.S = level, .Effects = E, .L12SF = F, .GDDL12SF = GF, .WeedShape = FieldManagement.WeedShape});
    });
    GaugeB.SetProgress(RoundInt(100 * B));
    // The two labels add up to the whole: a B of 0.8 reads as 80 % left and a drop of 20 %.
    LabelStressLevel.SetCaption(rt::FormatReal(100 * B, 4, 0) + " %");
    LabelDropB.SetCaption(rt::FormatReal(100 * (1 - B), 4, 0) + " %");
    ShowFertilityKsPanel(ComboBoxKsSF.ItemIndex());
}

void TCropDisplayBase::ShowFertilityKsPanel(int item) {
    const rep_Crop& c = Crop;
    // In the order of the list of curves: canopy growth, maximum cover, decline, productivity. The
    // item is used as the index, so list and array have to be changed together.
    const double shapes[4] = {c.FertilityShapeCGC, c.FertilityShapeCCx, c.FertilityShapeDecline,
                              c.FertilityShapeWP};
    // Taken from the list and not from a parameter, so the panel can be redrawn when another curve
    // is chosen at the same level.
    const int level = FertilityLevelOfItem(ComboBoxSoilFertility.ItemIndex(), c.FertilityCalibrationStress);
    PlotFertilityResponse(level, c.FertilityCalibrationStress, ImageKsSF, shapes[std::clamp(item, 0, 3)]);
    ShapeSFStressLevel1.Width = PeriodMarkWidth(std::clamp(level, 0, 100), 100, ImageKsSF.Width);
    // The second part fills what the first leaves of the width, so it depends on the two lines
    // above. At full stress nothing is left and it is hidden.
    ShapeSFStressLevel2.Left = ShapeSFStressLevel1.Left + ShapeSFStressLevel1.Width;
    ShapeSFStressLevel2.Width = std::max(ImageKsSF.Left + ImageKsSF.Width - ShapeSFStressLevel2.Left, 0);
    ShapeSFStressLevel2.Visible = ShapeSFStressLevel2.Width > 0;
}

// ---------------------------------------------------------------------------------------------------
// Calendar
// ---------------------------------------------------------------------------------------------------

void TCropDisplayBase::ShowStageDates() {
    // Turns the stage lengths into dates. A stage that lies D days after the first day is dated D1
    // + D, and one of less than a day takes over the date of an earlier stage. It also refreshes
    // the degree-day labels and the calendar bar, which belong to the same lengths.
    const rep_Crop& c = Crop;
    const int D1 = c.FirstCropDay, E = c.DaysToEmergence, S = c.DaysToSenescenceStart, M = c.DaysToMaturity;
    const int F = c.DaysToFloweringStart, L = c.FloweringDays, R_ = c.DaysToMaxRootDepth;
    // As in ShowStageLengths, but -9 is kept here; like any value below 1 it leads to the sowing
    // date.
    int D = c.DaysToCCx;
    if (c.PlantingMethod == PlantingRegrowth)
        D = c.DaysSeedlingToRegrowthCC == -9 ? -9 : c.DaysToCCx - (E + c.DaysSeedlingToRegrowthCC);
    auto text = [](int d) { return DayNumberToText(d); };
    SowingDateLabel.SetCaption(text(D1));
    EmergenceDateLabel.SetCaption(E >= 1 ? text(D1 + E) : SowingDateLabel.Caption());
    MaxCoverDateLabel.SetCaption(D >= 1 ? text(D1 + D) : SowingDateLabel.Caption());
    // The fallback is the caption of the emergence date, so that one has to be filled first.
    StartSenesenceDateLabel.SetCaption(S >= 1 ? text(D1 + S) : EmergenceDateLabel.Caption());
    // The cycle includes its first day: a start on day 100 with 120 days ends on day 219, hence
    // the -1 that the other dates don't have.
    HarvestDateLabel.SetCaption(M >= 1 ? text(D1 + M - 1) : EmergenceDateLabel.Caption());
    ZmaxDateLabel.SetCaption(R_ >= 1 ? text(D1 + R_) : "");
    const bool yield = !perennial_ && (c.CropKind == CropKindFruitGrain || c.CropKind == CropKindRootTuber);
    LFlorTubLabel.Visible = FlorTubLabel.Visible = yield;
    LMaturityLabel.Visible = MaturityDateLabel.Visible = yield;
    LFloweringLabel.Visible = EndFloDateLabel.Visible = yield && c.CropKind == CropKindFruitGrain;
    if (yield) {
        FlorTubLabel.SetCaption(F >= 1 ? text(D1 + F) : SowingDateLabel.Caption());
        // Length of the build-up from the index and its daily increase: 50 % at 1.25 % per day
        // takes 40 days. An increase of practically zero gives 0 and avoids the division.
        const int build = c.HIDailyIncrease > 0.001 ? RoundInt(c.HIo / c.HIDailyIncrease) : 0;
        MaturityDateLabel.SetCaption(F >= 1 ? text(D1 + F + build) : SowingDateLabel.Caption());
        EndFloDateLabel.SetCaption(F >= 1 ? text(D1 + F + L) : SowingDateLabel.Caption());
    }
    // Only in degree-day mode, since this call also stores the growth rate per degree-day.
    if (!c.CalendarDaysMode) ShowStageLengthsGDD();
    DrawCalendarBar();
}

// Draws the cycle on a bar of one year that can start in any month. The bar is repainted from
// scratch at each call, the months first, then the cycle over them, and the names last, since they
// are placed around the marks.
void TCropDisplayBase::DrawCalendarBar() {
    const int k = std::max(ComboBoxM1.ItemIndex(), 0);
    const CalendarBarParts p = CalendarBar(k, Crop.FirstCropDay, Crop.DaysToMaturity);
    ui::Image& im = ImageCalendarBar;
    const int W = im.Width, H = im.Height;
    crop_plots::SilverBackground(im, W, H);
    ui::TCanvas& cv = im.Canvas;
    // A year of 365 days over the width less one pixel, so that day 365 still falls on the
    // picture: with a width of 731 each day takes 2 pixels.
    auto x = [&](int day) { return RoundInt(day * (W - 1) / 365.0); };
    // Month boundaries and their abbreviations.
    const auto months = MonthAbbreviations(Language);
    int day = 0;
    cv.Font.Size = 8;
    for (int i = 0; i < 12; ++i) {
        // Goes past December to January: with a start in October (k = 9) the fourth month is (9 +
        // 3) % 12 = 0, January.
        const int m = (k + i) % 12;
        cv.Pen.Color = ui::clGray;
        cv.MoveTo(x(day), 0);
        cv.LineTo(x(day), H);
        // A clear brush lets the background show through behind the names of the months. It has to
        // be made solid again before the cycle is drawn.
        cv.Brush.Style = ui::bsClear;
        cv.TextOut(x(day) + 3, 2, months[m]);
        // Added after the line is drawn, so that each line stands at the start of its month.
        day += DaysInMonth[m];
    }
    cv.Pen.Color = ui::clGreen;
    cv.Brush.Style = ui::bsSolid;
    cv.Brush.Color = ui::clLime;
    const int top = H / 2, bottom = H - 4;
    cv.Rectangle(x(p.Start), top, x(p.Start + p.Length1), bottom);
    // A cycle that runs past the right end of the bar goes on from the left edge with its second
    // part.
    if (p.Wraps) cv.Rectangle(x(0), top, x(p.Length2), bottom);
    // A red line over the bar warns that the cycle doesn't fit in the one year shown.
    if (p.Extra) {
        cv.Pen.Color = ui::clRed;
        cv.MoveTo(0, top - 3);
        cv.LineTo(W, top - 3);
    }
    // The marks of the first and last day, each name centred under its mark, kept under the bar and
    // clear of the other name.
    ShapeC1.Left = im.Left + x(p.Start);
    // The mark ends where the cycle ends, so its own width is subtracted. For a cycle that wraps,
    // that end lies in the second part, counted from the left.
    ShapeCN.Left = im.Left + std::max(x(p.Wraps ? p.Length2 : p.Start + p.Length1) - ShapeCN.Width, 0);
    // Centres a name under its mark and then keeps it within the bar. The limits are in order as
    // long as the name isn't wider than the bar.
    const auto centre = [&im](ui::Label& l, const ui::Shape& mark) {
        l.Left = std::clamp(mark.Left - l.Width / 2, im.Left, im.Left + im.Width - l.Width);
    };
    centre(LabelC1, ShapeC1);
    centre(LabelC2, ShapeC1);
    centre(LabelMH5, ShapeCN);
    const int gap = 8;
    // True when the two names overlap or come closer than 8 pixels, from whichever side. A short
    // cycle, or one of almost a year, brings the marks that close.
    if (LabelMH5.Left < LabelC1.Left + LabelC1.Width + gap &&
        LabelC1.Left < LabelMH5.Left + LabelMH5.Width + gap) {
        const int right = LabelC1.Left + LabelC1.Width + gap;
        // The name of the end moves and the name of the start stays. It goes to the right if it
        // still fits on the bar and to the left otherwise.
        LabelMH5.Left =
            right + LabelMH5.Width <= im.Left + im.Width ? right : LabelC1.Left - gap - LabelMH5.Width;
    }
}

// ---------------------------------------------------------------------------------------------------
// Perennial crops: self-thinning and the transfer of assimilates
// ---------------------------------------------------------------------------------------------------

void TCropDisplayBase::LabelSelfThinningYears(int k) {
    // The labels are k + 1 seasons apart, starting from season 1: k = 0 gives 2, 3 and 4, and k =
    // 2 gives 4, 7 and 10.
    LabelY1.SetCaption(N(k + 2));
    LabelY2.SetCaption(N(2 * (k + 1) + 1));
    LabelY3.SetCaption(N(3 * (k + 1) + 1));
}

// Draws the decline over the seasons, as canopy cover or as relative biomass, and finds the season
// in which the biomass has fallen to the target. It sets BiomassDeclineYear, which
// FillSelfThinning needs afterwards to widen the chart.
void TCropDisplayBase::ShowSelfThinningDecline() {
    const rep_Crop& c = Crop;
    const int Y = c.SelfThinningYears;
    LabelYearCCx.SetCaption(N(Y));
    const int k = std::max(ComboBoxny.ItemIndex(), 0);
    // One more step of k + 1 seasons after the last label: k = 2 gives 13 seasons with marks at 1,
    // 4, 7, 10 and 13. The smallest value is 5, so n - 1 is never zero.
    const int n = 4 * k + 5;
    const bool canopyChart = RadioPlotCC.Checked();
    PanelCCrel.Visible = canopyChart;
    PanelBrel.Visible = !canopyChart;
    // Without self-thinning there is no season of decline to name, so both panels that name one
    // are hidden.
    if (Y < 1) {
        PanelDeclinePresent.Visible = false;
        PanelDeclinePresentBrel.Visible = false;
    }
    // Season labels under the chart: centred on their columns, or spread over a continuous axis.
    ui::Image& chart = canopyChart ? ImageCCrel : ImageBthin;
    const int left = PanelBrel.Left + chart.Left, width = chart.Width;
    auto place = [&](ui::Label& l, double x) { l.Left = left + RoundInt(x) - l.Width / 2; };
    LabelRef.SetCaption("1");
    // On a continuous axis from season 1 to n the labels fall on the quarters, because n - 1 is
    // four times the step of k + 1.
    if (canopyChart) {
        place(LabelRef, 0);
        place(LabelY1, width / 4.0);
        place(LabelY2, width / 2.0);
        place(LabelY3, 3 * width / 4.0);
    } else {
        // Middle of column j of n columns: with n = 5 the first is at 1 / 10 of the width and the
        // third at half.
        auto centre = [&](int j) { return (2.0 * j - 1) / (2.0 * n) * width; };
        place(LabelRef, centre(1));
        place(LabelY1, centre(k + 2));
        place(LabelY2, centre(2 * k + 3));
        place(LabelY3, centre(3 * k + 4));
        const int seasons[] = {1, k + 2, 2 * k + 3, 3 * k + 4, n};
        for (int i = 0; i < 5; ++i)
            ShapeY[i].Left = ImageBthin.Left + std::min(RoundInt(centre(seasons[i])), width - 2);
    }
    // The season in which CCx is down to 90 %, on the continuous axis of the canopy chart.
    ShapeCCxhalf.Visible = canopyChart && Y >= 1 && n >= Y;
    // Season 1 lies at the left edge: with n = 13 and Y = 7 the line comes at 6 / 12, half of the
    // width. The clamp keeps the full line on the chart.
    if (ShapeCCxhalf.Visible)
        ShapeCCxhalf.Left = ImageCCrel.Left + std::clamp(RoundInt((Y - 1.0) / (n - 1) * width) - 1, 0,
                                                         width - ShapeCCxhalf.Width);
    if (canopyChart) {
        PlotSelfThinningCanopy(ImageCCrel, n, Y, c.SelfThinningShape);
    } else {
        // The bars are the relative biomass the model gives each year, against year 2, as in the editor.
        Guarded([&] {
            // The ratios come as percentages while the chart wants fractions, hence the division
            // below.
            std::vector<double> ratios = RelativeBiomassOfYears(c, n, Y, c.SelfThinningShape);
            for (double& r : ratios)
                r /= 100.0;
            PlotRelativeBiomassBars(ImageBthin, ratios, BiomassDeclinePercent);
        });
    }
    // The first season whose biomass, relative to season 2, has fallen to the target.
    BiomassDeclineYear = MaxSelfThinningYear;
    // Without self-thinning the search is skipped and the season stays at the maximum set above.
    if (Y >= 1)
        Guarded([&] {
            BiomassDeclineYear = FindYearOfRelativeBiomass(c, BiomassDeclinePercent, Y, c.SelfThinningShape);
        });
    LabelYearBrel.SetCaption(N(BiomassDeclineYear));
}

// Makes the axis long enough to hold the later of the two seasons. It only widens: a longer axis
// that was chosen before is kept, and then nothing is redrawn.
void TCropDisplayBase::WidenSelfThinningYears(int a, int b) {
    const int m = std::max(a, b);
    // The list ends at item 24, so a later season than that axis can hold remains off the chart.
    const int k = std::min(SeasonsItemToShow(m), 24);
    if (k > ComboBoxny.ItemIndex()) {
        ComboBoxny.SetItemIndex(k);
        LabelSelfThinningYears(k);
        ShowSelfThinningDecline();
    }
}

void TCropDisplayBase::FillSelfThinning() {
    const rep_Crop& c = Crop;
    const int Y = c.SelfThinningYears;
    // With no self-thinning the shortest axis is enough; otherwise it is chosen so that the season
    // of the canopy decline fits.
    const int k = Y == -9 ? 0 : SeasonsItemForYears(Y);
    ComboBoxny.SetItemIndex(k);
    LabelSelfThinningYears(k);
    RadioPlotBrel.SetChecked(true);
    const bool present = Y != -9;
    LabelSelfThinning.SetCaption(present ? LangText("Present", "Présent") : LangText("None", "Aucun"));
    PanelDeclinePresentBrel.Visible = present;
    PanelDeclinePresent.Visible = false;
    // The target of 85 % goes with item 2 of its list, so the two lines have to be changed
    // together. Both must be set before ShowSelfThinningDecline looks for the season.
    BiomassDeclinePercent = 85;
    ComboProcentBrel.SetItemIndex(2);
    LabelClassCCxRoot.SetCaption(SelfThinningShapeClass(c.SelfThinningShape));
    ShowSelfThinningDecline();
    // Has to come after the chart is drawn once, because BiomassDeclineYear is found there.
    WidenSelfThinningYears(BiomassDeclineYear, Y);
}

// Describes the storage of assimilates at the end of a season and their return at the start of the
// next. The periods come straight from the crop; the amounts come from a trial biomass, and just
// part of what is stored is mobilized again.
void TCropDisplayBase::ShowAssimilateTransfer() {
    const rep_Crop& c = Crop;
    const rep_AssimilateTransfer& t = c.AssimilateTransfer;
    LabelTransferAssim.SetCaption(t.Considered ? LangText("Considered ", "Considéré ")
                                               : LangText("Not considered ", "Pas considéré "));
    TransferPanel.Visible = t.Considered;
    ShapeAssimConsidered.Visible = t.Considered;
    const int P = t.StorageDays, D1 = c.FirstCropDay, DN = D1 + c.DaysToMaturity - 1;
    LabelDaysStorage.SetCaption(" " + N(P) + LangText(" days ", " jours "));
    // Share of the cycle: 36 of 120 days is 30 %. A cycle without days gives 0.
    LabelAssimPeriod.SetCaption(" " + R(c.DaysToMaturity > 0 ? 100.0 * P / c.DaysToMaturity : 0, 6, 0) +
                                LangText(" % of crop cycle", " % du cycle"));
    LabelDayN.SetCaption(DayNumberToText(DN));
    // The storage period includes the last day, so with 36 days it starts 35 days before DN.
    LabelDayTransfer.SetCaption(DayNumberToText(DN - P + 1));
    LabelStoredEnd.SetCaption(N(t.StoredPercent, 6) + " %");
    LabelAssimMobilized.SetCaption(N(t.MobilizedPercent, 6) + " %");
    TransferBiomass B;
    Guarded([&] { B = TransferBiomassOf(c); });
    const double T = B.Produced, S = B.Stored;
    // Already in ton/ha, unlike T and S, which are divided by 100 when they are shown: 400 stored
    // with 60 % mobilized gives 4 * 0.6 = 2.4.
    const double M = S / 100 * t.MobilizedPercent / 100;
    LabelAssimTot.SetCaption(R(T / 100, 6, 1) + LangText(" ton/ha", " tonne/ha"));
    LabelAssimStored.SetCaption(R(S / 100, 6, 1) + LangText(" ton/ha", " tonne/ha"));
    LabelAssimNextSeason.SetCaption(R(M, 6, 1) + LangText(" ton/ha", " tonne/ha"));
    // Shares of the biomass produced, stored below and kept above the ground; together they make
    // 100 %. Without any biomass both are left blank instead of dividing by zero.
    LabelAssimRoot.SetCaption(T > 0 ? R(100 * S / T, 6, 0) + " %" : "");
    LabelAssimCC.SetCaption(T > 0 ? R(100 * (T - S) / T, 6, 0) + " %" : "");
    ImageStorageExponential.Visible = T > 0;
    ImageAssimMobilized.Visible = M > 0;
    // Colours an arrow and its label together: white on green when there is a flow, navy on the
    // background of the form when there is none.
    auto flow = [](ui::Shape& shape, ui::Label& label, bool on) {
        shape.Brush.Color = on ? ui::clGreen : ui::clBtnFace;
        shape.Pen.Color = on ? ui::clGreen : ui::clNavy;
        label.Font.Color = on ? ui::clWhite : ui::clNavy;
    };
    flow(ShapeRootIn, LabelRootIn, S > 0);
    flow(ShapeCCout, LabelCCout, M > 0);
    PlotAssimilateStorage(ImageStorageExponential, t.StoredPercent);
    PlotAssimilateMobilisation(ImageAssimMobilized, t.StoredPercent, t.MobilizedPercent);
}
