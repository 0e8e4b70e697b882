// The development page of the crop characteristics displays: its inner pages, and the two of them that show
// the canopy (the initial canopy cover, and the canopy development with the length of every stage in days
// and degree-days). The inner pages of flowering, rooting and self-thinning have files of their own. The
// charts of the cycle on every page are drawn here, once the stage lengths are known.
#include "core/CropFile.h"
#include "core/CropResponse.h"
#include "core/CropStageGDD.h"
#include "core/Global.h"
#include "core/RootExpansion.h"
#include "core/TempProcessing.h"
#include "crop_annual/CropDisplayTexts.h"
#include "crop_annual/windows/CropDisplay.h"
#include "crop_annual/windows/CropDisplayShared.h"
#include "crop_tools/windows/CropPlots.h"

#include <algorithm>
#include <cmath>

using namespace crop_display;

using namespace crop_display_window;

// Positions and fixed texts are set here once. Several controls share a place on purpose, because
// the methods below show one or the other, and the coloured bars get their width later from the
// stage lengths.
void TCropDisplayBase::LayoutDevelopment() {
    Say(DevelopmentSheet, " Development ", "Développement ");
    Say(TabSheetCCo, "Initial canopy cover ", " Couverture initiale ");
    Say(CanopySheet, " Canopy development  ", " Développement canopée ");
    DevPageControl.SetBounds(8, 8, InnerWidth, InnerHeight());
    Row(TabSheetCCo, 24, "Soil surface covered by an individual", "Surface du sol couverte par une plante",
        LabelCoverSeedling, 420);
    LabelSize.SetBounds(16, 44, 0, 0);
    // The row of the regrown plant sits in a panel of its own, so that ShowPlantingMethodTexts can
    // show or hide caption and value together.
    PanelTransplant.SetBounds(0, 70, 900, 28);
    PanelTransplant.BevelOuter = ui::bvNone;
    Row(PanelTransplant, 6,
        "Canopy size of a regrown plant:", "Taille d'une plante en repousse:", LabelSizePlant, 420);
    Row(TabSheetCCo, 116, "Number of plants:", "Nombre de plantes:", LabelPlantDens, 420);
    LabelPlperm2.SetBounds(420, 140, 0, 0);
    LabelCCini.SetBounds(16, 190, 0, 0);
    Title(TabSheetCCo, 120, 190, "initial canopy cover", "couverture initiale");
    LabelCCo.SetBounds(420, 190, 0, 0);
    LabelClassCCo.SetBounds(560, 190, 0, 0);
    // The chart has the same size as ChartCC, so the copy made in DrawDevelopmentCharts keeps its
    // proportions. Changing one size without the other would stretch the picture.
    ChartCCcopy.SetBounds(16, 240, 900, 200);
    ChartCCoStages.SetBounds(16, 442, 900, 24);
    ShapeCCo.SetBounds(16, 240, 9, 9);
    CycleEnds(LabelST1Copy, LabelMH6Copy, ChartCCoStages.Left, ChartCCoStages.Width, 468, &CClabelCopy);
    Mark(ShapeCCo, ui::clRed, ui::stCircle);

    Row(CanopySheet, 16, "Maximum canopy cover (CCx):", "Couverture maximale (CCx):", LabelCCx, 300);
    LabelClassCCx.SetBounds(400, 16, 0, 0);
    // The panels span the sheet's rows, so that their rows stand where the sheet's own would.
    CGCPanel.SetBounds(0, 38, 900, 22);
    CDCPanel.SetBounds(0, 62, 900, 46);
    for (ui::Panel* p : {&CGCPanel, &CDCPanel})
        p->BevelOuter = ui::bvNone;
    LabelTitleCGC.SetBounds(16, 2, 0, 0);
    Say(LabelTitleCGC, "Canopy growth coefficient (CGC):", "Coefficient de croissance (CGC):");
    LabelCGC.SetBounds(300, 2, 0, 0);
    LabelClassCGC.SetBounds(400, 2, 0, 0);
    CGCPanelGDD.SetBounds(620, 0, 280, 22);
    CGCPanelGDD.BevelOuter = ui::bvNone;
    LabelGDDCGC.SetBounds(0, 2, 0, 0);
    Row(CDCPanel, 2, "Canopy decline coefficient (CDC):", "Coefficient de déclin (CDC):", LabelCDC, 300);
    LabelGDDCDC.SetBounds(620, 2, 0, 0);
    Row(CDCPanel, 26, "Duration of canopy decline:", "Durée du déclin:", LabelL4, 300);
    LabelClassCDC.SetBounds(400, 26, 0, 0);
    Label1From.SetBounds(16, 120, 0, 0);
    Title(CanopySheet, 300, 120, "calendar days", "jours calendaires");
    // "length in degree-days" over the column of degree-days.
    LabelLen.SetBounds(420, 120, 0, 0);
    Say(LabelLen, "length in", "durée en");
    Say(LabelUnit, "degree-days", "degrés-jours");
    LabelUnit.SetBounds(420, 120, 0, 0);
    // The note occupies the heading of the degree-day column. ShowDevelopmentMode shows either
    // this note or the two-part heading, never both.
    NoGDDLabel.SetBounds(420, 120, 0, 0);
    NoGDDLabel.Font.Color = ui::clGray;
    Say(NoGDDLabel, "(no degree-days in calendar mode)", "(pas de degrés-jours en jours calendaires)");
    GerminationLabel.SetBounds(40, 144, 0, 0);
    LabelL0.SetBounds(300, 144, 0, 0);
    GDDGerminationLab.SetBounds(420, 144, 0, 0);
    CCxLabel.SetBounds(40, 168, 0, 0);
    Say(CCxLabel, "maximum canopy cover", "couverture maximale");
    LabelL12bis.SetBounds(300, 168, 0, 0);
    GDDMaxCanopyLab.SetBounds(420, 168, 0, 0);
    LabelSenescence.SetBounds(40, 192, 0, 0);
    Say(LabelSenescence, "start of canopy senescence", "début de la sénescence");
    LabelL123.SetBounds(300, 192, 0, 0);
    GDDStartSenesenceLab.SetBounds(420, 192, 0, 0);
    Title(CanopySheet, 40, 216, "maturity", "maturité");
    LabelL1234.SetBounds(300, 216, 0, 0);
    GDDHarvestLab.SetBounds(420, 216, 0, 0);
    ChartCC.SetBounds(16, 250, 900, 200);
    ChartCCStages.SetBounds(16, 452, 900, 24);
    CycleEnds(LabelST1, LabelMH1, ChartCCStages.Left, ChartCCStages.Width, 478, &CClabel);
    // The senescence mark lies over the stage bar and starts at its left edge; ShowStageLengths
    // moves it to the right day.
    ShapeSenescence2.SetBounds(ChartCCStages.Left, ChartCCStages.Top, 2, ChartCCStages.Height);
    Mark(ShapeSenescence2, ui::clYellow);
    // The silver bar stands for the whole cycle, and the three below are drawn to its scale. Each
    // bar lies 3 pixels under the top of its row of text, so moving a row means moving its bar as
    // well.
    ShapeSeason.SetBounds(StageBarLeft, 219, StageBarScale, 10);
    Mark(ShapeSeason, ui::clSilver);
    ShapeEmergence.SetBounds(StageBarLeft, 147, 0, 10);
    Mark(ShapeEmergence, ui::clOlive);
    ShapeFullCanopy.SetBounds(StageBarLeft, 171, 0, 10);
    Mark(ShapeFullCanopy, ui::clGreen);
    ShapeSenescence.SetBounds(StageBarLeft, 195, 0, 10);
    Mark(ShapeSenescence, ui::clYellow);
}

// Covers and coefficients are stored as fractions and multiplied by 100 for display. The methods
// called at the end adjust or hide some of what is filled here, so they have to come last.
void TCropDisplayBase::FillDevelopment() {
    const rep_Crop& c = crop_;
    LabelCoverSeedling.SetCaption(R(c.SeedlingCover, 10, 2) + LangText("  cm2/plant ", "  cm2/plante "));
    LabelSizePlant.SetCaption(R(c.RegrowthPlantCover, 10, 2) + LangText("  cm2/plant ", "  cm2/plante "));
    // A regrowth starts from its own cover and gets no class. The class label then keeps whatever
    // text it had, which is why ShowPlantingMethodTexts hides it for this method.
    if (c.PlantingMethod == PlantingRegrowth) {
        LabelCCo.SetCaption("  " + R(100 * c.RegrowthCCo, 8, 2) + " % ");
    } else {
        LabelCCo.SetCaption("  " + R(100 * c.CCo, 8, 2) + " % ");
        LabelClassCCo.SetCaption(crop_display::InitialCanopyClass(100 * c.CCo));
    }
    LabelPlantDens.SetCaption(crop_display::PlantsPerHectareText(c.PlantsPerHa) +
                              LangText("  plants/ha ", "  plantes/ha "));
    // A hectare is 10000 square metres, so 185000 plants/ha is shown as 18.5 plants/m2.
    LabelPlperm2.SetCaption(R(c.PlantsPerHa / 10000.0, 10, 1) + LangText("  plants/m2 ", "  plantes/m2 "));
    LabelCCx.SetCaption(R(100 * c.CCx, 6, 0) + " % ");
    LabelClassCCx.SetCaption(crop_display::MaximumCanopyClass(100 * c.CCx));
    LabelCDC.SetCaption(R(100 * c.CDC, 7, 1) + LangText(" %/day ", " %/jour "));
    // This call must follow the caption of LabelCDC, because in degree-day mode it replaces that
    // caption with the number without its unit.
    ShowCanopyDecline();
    ShowEmergenceAndCanopyGrowth();
    ShowPlantingMethodTexts();
}

// One value picks the wording on all pages that count from the start of the crop. Each list below
// is indexed by the planting method in the same order, and a value outside 0 to 2 takes the
// nearest entry.
void TCropDisplayBase::ShowPlantingMethodTexts() {
    const int m = crop_.PlantingMethod;
    const char* sizeText[] = {LangText(" seedling:", " du semis:"),
                              LangText(" transplanted seedling:", " de la plante repiquée:"),
                              LangText(" seedling/transplant:", " semis/plante repiqué:")};
    LabelSize.SetCaption(sizeText[std::clamp(m, 0, 2)]);
    // A perennial in a season of regrowth was still planted once, so the size of its seedling is
    // named after the planting of the first year rather than with the general text for regrowth.
    if (perennial_ && m == PlantingRegrowth)
        LabelSize.SetCaption(crop_.FirstYearSown ? sizeText[0] : sizeText[1]);
    const char* germ[] = {LangText("emergence", "émergence"), LangText("recovered", "rétabli"),
                          LangText("emergence", "émergence")};
    GerminationLabel.SetCaption(germ[std::clamp(m, 0, 2)]);
    const char* from[] = {LangText("From day 1 after sowing to:", "Du 1er jour après semis jusqu'à:"),
                          LangText("From day 1 after transplanting to:", "Du 1er jour après repiquage à:"),
                          LangText("From day 1 of regrowth to:", "Du 1er jour de la repousse à:")};
    Label1From.SetCaption(from[std::clamp(m, 0, 2)]);
    // The rooting, flowering and other pages repeat these headings. They copy the finished caption
    // instead of choosing again, so they cannot differ from it.
    Label2From.SetCaption(Label1From.Caption());
    Label3From.SetCaption(Label1From.Caption());
    const char* start[] = {LangText("sowing", "semis"), LangText("transplanting", "repiquage"),
                           LangText("regrowth", "repousse")};
    LabelST1.SetCaption(start[std::clamp(m, 0, 2)]);
    for (ui::Label* l : {&LabelST1Copy, &LabelST2, &LabelST3, &LabelST4, &LabelST5})
        l->SetCaption(LabelST1.Caption());
    const char* after[] = {LangText("after sowing", "après le semis"),
                           LangText("after transplanting", "après repiquage"),
                           LangText("regrowth", "reprise")};
    LabelC2.SetCaption(after[std::clamp(m, 0, 2)]);
    const char* initial[] = {LangText("after sowing:", "après semis:"),
                             LangText("after transplanting:", "après repiquage:"),
                             LangText("after regrowth:", "après reprise")};
    LabelIniCrop.SetCaption(initial[std::clamp(m, 0, 2)]);
    const char* appear[] = {LangText("to emergence ", "à l'émergence "),
                            LangText("to recovered transplant ", "au reprise "),
                            LangText("to emergence ", "à l'émergence ")};
    LabelAppear.SetCaption(appear[std::clamp(m, 0, 2)]);
    // A forage crop counts its days from the start of each season, whatever the planting of its first.
    if (perennial_) {
        LabelC2.SetCaption(LangText("season", "saison"));
        LabelIniCrop.SetCaption(LabelC2.Caption());
    }
    PanelTransplant.Visible = m == PlantingRegrowth;
    LabelCCini.SetCaption(m == PlantingRegrowth ? " CCini :" : " CCo :");
    // The class is given for CCo alone, and FillDevelopment does not set it for a regrowth.
    LabelClassCCo.Visible = m != PlantingRegrowth;
    if (perennial_) {
        const char* first =
            crop_.FirstYearSown ? LangText(" sowing", " semis") : LangText(" transplanting", " repiquage");
        // The first season is named after the way the crop was planted, later ones are regrowth.
        // DisplaySeason must therefore be set before the texts are shown.
        LabelTypeSeason.SetCaption(DisplaySeason == 1 ? first : LangText(" regrowth", " repousse"));
    }
}

// Stages that do not apply are greyed rather than removed: captions and dots are disabled, while
// values, dates and frames are hidden. PlaceDateRows skips hidden captions only, so these rows
// keep their place on the calendar page.
void TCropDisplayBase::ShowEmergenceAndCanopyGrowth() {
    const bool fromSeed = crop_.PlantingMethod != PlantingRegrowth;
    const bool gdd = !crop_.CalendarDaysMode;
    GerminationLabel.Enabled = fromSeed;
    LabelAppear.Enabled = LabelAppearDot.Enabled = fromSeed;
    LabelL0.Visible = fromSeed;
    LGerminationLabel.Visible = EmergenceDateLabel.Visible = BevelEmergence.Visible = fromSeed;
    Label185.Visible = LabelL0.Visible;
    GDDGerminationLab.Visible = fromSeed && gdd;
    // A negative number of days, such as -9, says that the canopy does not get to the cover where
    // its growth would start. There is then no growth coefficient and no day of maximum cover to
    // show.
    const bool reached = crop_.DaysSeedlingToRegrowthCC >= 0;
    LabelCGC.Enabled = LabelTitleCGC.Enabled = CCxLabel.Enabled = reached;
    LabelToCCx.Enabled = LabelToCCxDot.Enabled = reached;
    LMaxCanopyLabel.Visible = MaxCoverDateLabel.Visible = BevelL12.Visible = reached;
    Label237.Visible = reached;
    LabelL12bis.Visible = reached;
    LabelClassCGC.Visible = reached;
    GDDMaxCanopyLab.Visible = reached && gdd;
}

// Visibility in the degree-day columns takes two conditions: the crop runs on degree-days, and the
// stage applies to it. The second condition repeats those of the methods that show the days, so a
// change to one has to be made in the other, or a number would show without its partner.
void TCropDisplayBase::ShowDevelopmentMode() {
    const bool gdd = !crop_.CalendarDaysMode;
    LabelModeDevelopment.SetCaption(
        gdd ? LangText("Selected Mode for development: Growing degree-days",
                       "Mode sélectionné pour le développement: Degrés-jours")
            : LangText("Selected Mode for development: Calendar days",
                       "Mode sélectionné pour le développement: Jours calendaires"));
    const bool fromSeed = crop_.PlantingMethod != PlantingRegrowth;
    GDDGerminationLab.Visible = gdd && fromSeed;
    GDDMaxCanopyLab.Visible = gdd && crop_.DaysSeedlingToRegrowthCC >= 0;
    // Depths that are equal in whole hundredths mean a root zone that does not deepen, so there is
    // no time to maximum depth to give.
    GDDZmaxLab.Visible = gdd && RoundInt(100 * crop_.Zmin) != RoundInt(100 * crop_.Zmax);
    GDDHarvestLab.Visible = gdd;
    // An annual forage crop has no start of senescence on display; ShowStageLengths hides the days
    // by the same rule.
    GDDStartSenesenceLab.Visible = gdd && (perennial_ || crop_.CropKind != CropKindForage);
    CGCPanelGDD.Visible = gdd;
    LabelGDDCDC.Visible = gdd;
    LabelUnit.Visible = LabelLen.Visible = gdd;
    // The unit is the second half of the heading, and the width of the first half differs between
    // the languages.
    LabelUnit.Left = LabelLen.Left + LabelLen.Width + 4;
    NoGDDLabel.Visible = !gdd;
    NoGDDLabelbis.Visible = NoGDDLabel.Visible;
    const bool yield =
        !perennial_ && (crop_.CropKind == CropKindFruitGrain || crop_.CropKind == CropKindRootTuber);
    GDDFlorTubLab.Visible = gdd && yield;
    GDDMaturityLab.Visible = gdd && yield;
    GDDFlorDurationLab.Visible = gdd && !perennial_ && crop_.CropKind == CropKindFruitGrain;
}

void TCropDisplayBase::ShowCanopyGrowthCoefficient() {
    LabelCGC.SetCaption(R(crop_.CGC * 100, 7, 1) + LangText(" %/day ", " %/jour "));
    // The class is found from the fraction, not from the percentage shown above: a CGC of 0.12
    // reads 12.0 %/day but is passed as 0.12. The classes of canopy cover, in contrast, are given
    // percentages.
    LabelClassCGC.SetCaption(CanopyGrowthClass(crop_.CGC));
}

void TCropDisplayBase::ShowCanopyDecline() {
    // The duration is not stored with the crop but worked out from its maximum cover and its
    // decline coefficient, so it has to be shown again when either changes.
    const int days = DaysCanopyDecline(crop_.CCx, crop_.CDC);
    LabelClassCDC.SetCaption(CanopyDeclineClass(days));
    LabelL4.SetCaption(N(days, 6) + LangText(" days ", " jours "));
    // In degree-day mode the number stands without \"%/day\", which replaces the caption that
    // FillDevelopment set just before.
    if (!crop_.CalendarDaysMode) LabelCDC.SetCaption(rt::FormatReal(crop_.CDC * 100, 7, 1));
}

// One set of lengths feeds the numbers on two pages, the coloured bars and the cycle length under
// the charts. It also decides whether senescence shows at all, so it must run before
// ShowStageDates lays out the rows.
void TCropDisplayBase::ShowStageLengths() {
    // The stages in the calendar page's pop-up, then the lengths of this page.
    LabelIni3.SetCaption(rt::FormatInt(DisplayStageLengths[0], 10));
    LabelDev3.SetCaption(rt::FormatInt(DisplayStageLengths[1], 10));
    LabelMid3.SetCaption(rt::FormatInt(DisplayStageLengths[2], 10));
    LabelEnd3.SetCaption(rt::FormatInt(DisplayStageLengths[3], 10));
    const rep_Crop& c = crop_;
    // The days to full canopy are counted from the regrowth, as in ShowStageDates: 60 - (7 + 10) =
    // 43. Without a value the result is 0 here instead of -9, as it also sets the width of a bar;
    // number and bar are hidden in that case.
    int D = c.DaysToCCx;
    if (c.PlantingMethod == PlantingRegrowth)
        D = c.DaysSeedlingToRegrowthCC == -9 ? 0
                                             : c.DaysToCCx - (c.DaysToEmergence + c.DaysSeedlingToRegrowthCC);
    LabelL0.SetCaption(" " + N(c.DaysToEmergence, 6) + Days());
    LabelL12bis.SetCaption(" " + N(D, 6) + Days());
    LabelL123.SetCaption(" " + N(c.DaysToSenescenceStart, 6) + Days());
    LabelL1234.SetCaption(" " + N(c.DaysToMaturity, 6) + Days());
    // The same days on the calendar page, where the dates follow them.
    LGerminationLabel.SetCaption(" " + N(c.DaysToEmergence, 6) + " ");
    LMaxCanopyLabel.SetCaption(" " + N(D, 6) + " ");
    LSenescenceLabel.SetCaption(" " + N(c.DaysToSenescenceStart, 6) + " ");
    LSeasonLabel.SetCaption(" " + N(c.DaysToMaturity, 6) + " ");
    // The other controls of senescence copy this visibility, on the calendar page too, so the rule
    // stands in one place for them.
    LabelL123.Visible = perennial_ || c.CropKind != CropKindForage;
    for (ui::Control* ctl : std::initializer_list<ui::Control*>{
             &LabelSenescence, &ShapeSenescence2, &LabelCalSen, &LabelCalSenDot, &LSenescenceLabel,
             &StartSenesenceDateLabel, &BevelSen})
        ctl->Visible = LabelL123.Visible;
    const int M = c.DaysToMaturity;
    // Each bar is scaled against the days to maturity and the width of the silver bar, so that a
    // stage that lasts the whole cycle fills it.
    ShapeEmergence.Width = StageBarWidth(c.DaysToEmergence, M, ShapeSeason.Width);
    ShapeFullCanopy.Width = StageBarWidth(D, M, ShapeSeason.Width);
    ShapeSenescence.Width = StageBarWidth(c.DaysToSenescenceStart, M, ShapeSeason.Width);
    ShapeEmergence.Visible = c.PlantingMethod != PlantingRegrowth;
    ShapeFullCanopy.Visible = c.DaysSeedlingToRegrowthCC >= 0;
    ShapeSenescence.Visible = LabelL123.Visible;
    const std::string cycle = N(M, 8);
    for (ui::Label* l : {&TotLabel, &CClabel, &CClabelCopy, &FloLabel, &SFLabel, &SSLabel})
        l->SetCaption(cycle);
    FloLabel.Visible = !perennial_;
    // The mark is 2 pixels wide, and the - 1 centres it on its day. The day is kept within the
    // cycle so that the mark stays on the bar, and a cycle without days puts it at the left edge,
    // as there is no scale to place it on.
    PlaceOnChart(ShapeSenescence2, ChartCCStages,
                 M > 0 ? AxisPixel(std::clamp(c.DaysToSenescenceStart, 0, M), M, ChartCCStages.Width) - 1 : 0,
                 2);
}

// The results are written into crop_ itself, so whatever reads the degree-days afterwards sees
// them. DrawDevelopmentCharts calls this before ShowStageDates, which passes on to
// ShowStageLengthsGDD; the other way round, the labels would show the previous values.
void TCropDisplayBase::RecomputeStageGDD() {
    rep_Crop& c = crop_;
    const StageGDD g = StageGDDOf(c, ProgramSettings.DefaultTmin, ProgramSettings.DefaultTmax);
    c.GDDToEmergence = g.ToEmergence;
    c.GDDToCCx = g.ToCCx;
    c.GDDToSenescenceStart = g.ToSenescenceStart;
    c.GDDToMaturity = g.ToMaturity;
    c.GDDToFloweringStart = g.ToFloweringStart;
    c.GDDToMaxRootDepth = g.ToMaxRootDepth;
    c.GDDFlowering = g.Flowering;
    c.GDDHIBuildUp = g.HIBuildUp;
}

void TCropDisplayBase::ShowStageLengthsGDD() {
    rep_Crop& c = crop_;
    bool incomplete = false;
    // The value -9 stands for a length that could not be given and leaves the label blank. It also
    // asks for the report at the end, unless mark is false, which is meant for a blank that is
    // normal for the crop.
    auto framed = [&](int v, bool mark = true) {
        if (v == -9) {
            if (mark) incomplete = true;
            return std::string("  ");
        }
        return " " + N(v, 10) + " ";
    };
    GDDGerminationLab.SetCaption(framed(c.GDDToEmergence));
    // For a regrowth the part before it is taken off, as with the days: 900 - (120 + 80) = 700
    // degree-days. If the total is missing, that is reported; if just the share from seedling to
    // regrowth is missing, the label stays blank without a report.
    if (c.PlantingMethod != PlantingRegrowth) {
        GDDMaxCanopyLab.SetCaption(framed(c.GDDToCCx));
    } else if (c.GDDToCCx == -9) {
        GDDMaxCanopyLab.SetCaption(framed(-9));
    } else if (c.GDDSeedlingToRegrowthCC != -9) {
        GDDMaxCanopyLab.SetCaption(framed(c.GDDToCCx - (c.GDDToEmergence + c.GDDSeedlingToRegrowthCC)));
    } else {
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
    // The growth coefficient per degree-day is derived anew because it belongs to the lengths just
    // shown. The decline coefficient is taken as it stands in the crop.
    c.CGCPerGDD = CGCPerGDDOf(c);
    const char* unit = LangText(" %/°C-day ", " %/°C-jour ");
    // A missing growth coefficient leaves the bare unit and is not reported, while a missing
    // decline coefficient two lines down is.
    LabelGDDCGC.SetCaption(c.CGCPerGDD == -9.0 ? std::string(unit) : R(c.CGCPerGDD * 100, 7, 3) + unit);
    if (c.CDCPerGDD == -9.0) incomplete = true;
    LabelGDDCDC.SetCaption(c.CDCPerGDD == -9.0 ? std::string(unit) : R(c.CDCPerGDD * 100, 7, 3) + unit);
    // The report waits until all labels are filled, so several missing lengths lead to a single
    // call.
    if (incomplete) ReportGDDRange();
}

// The order matters: degree-days are recomputed before they are shown, stage lengths and flowering
// are placed before the dates, and the main chart is drawn before it is copied. Everything is
// redrawn from crop_, so this is the method to call after a stage length has changed.
void TCropDisplayBase::DrawDevelopmentCharts() {
    const rep_Crop& c = crop_;
    // The stress record is left as its default and handed to the canopy plots, so that they draw
    // the crop without any effect of stress set here.
    rep_EffectStress none;
    DisplayHarvestIndexBuildUp();
    if (!c.CalendarDaysMode) RecomputeStageGDD();
    ShowStageLengths();
    if (!perennial_) PlaceFloweringShapes();
    ShowStageDates();
    ShowCanopyGrowthCoefficient();
    // The temperatures are fetched once and shared by the plots below, so all charts rest on the
    // same series.
    const GrowingTemperatures temps = Temperatures();
    PlotTimeAxis(ChartCCStages, c.DaysToMaturity);
    // Drawn at its own size rather than copied: a copy squeezed to the cycle's bar squeezes its numbers.
    PlotTimeAxis(ChartFlowStages, c.DaysToMaturity);
    Guarded([&] { PlotCanopyDevelopment(ChartCC, Cycle(crop_), temps, false, none); });
    // The copy takes the finished picture, scaled to the size of the target. It must follow the
    // plot, or the other pages would show the previous crop.
    const auto copy = [](ui::Image& to, const ui::Image& from) {
        to.Canvas.CopyRect({0, 0, to.Width, to.Height}, from.Canvas, {0, 0, from.Width, from.Height});
    };
    copy(ChartCCcopy, ChartCC);
    copy(ChartCCZ, ChartCC);
    // The axes of the smaller copies are laid out for their own width, as the flowering page's.
    PlotTimeAxis(ChartCCoStages, c.DaysToMaturity);
    PlotTimeAxis(ChartRootSt, c.DaysToMaturity);
    // Where the canopy starts from CCo: at emergence, on the chart's scale of 1.1 for full cover.
    ShapeCCo.Visible = c.PlantingMethod != PlantingRegrowth && c.DaysToMaturity > 0;
    // The day is clamped to the cycle even though the mark may be hidden, so an emergence after
    // maturity cannot put it beyond the chart. The days to maturity must not be negative here, as
    // std::clamp needs ordered bounds.
    const int x =
        AxisPixel(std::clamp(c.DaysToEmergence, 0, c.DaysToMaturity), c.DaysToMaturity, ChartCCcopy.Width);
    // Pixels count from the top, hence the 1.0 minus the share. In a chart 200 high, a CCo of
    // 0.055 is 0.05 of the scale and lands at 0.95 * 200 = 190.
    const int y = RoundInt((1.0 - std::clamp(c.CCo, 0.0, 1.1) / 1.1) * ChartCCcopy.Height);
    // Half the size of the mark is taken off to centre it on the point, and the clamp keeps the
    // whole circle inside the chart when the point lies near an edge, as a small CCo does.
    ShapeCCo.Left =
        ChartCCcopy.Left + std::clamp(x - ShapeCCo.Width / 2, 0, ChartCCcopy.Width - ShapeCCo.Width);
    ShapeCCo.Top =
        ChartCCcopy.Top + std::clamp(y - ShapeCCo.Height / 2, 0, ChartCCcopy.Height - ShapeCCo.Height);
    // The charts of the flowering, ET and root deepening pages.
    if (!perennial_)
        Guarded(
            [&] { PlotYieldFormationCanopy(ChartCCHI, Cycle(crop_), temps, c.DaysToFloweringStart, none); });
    PlotTimeAxis(ChartGrSt, c.DaysToMaturity);
    // The crop coefficients depend on the mulch of the current field management as well as on the
    // crop, so this chart can change while the crop stays the same. Fertility is passed with its
    // default values.
    Guarded([&] {
        PlotCropCoefficients(
            ChartKc, Cycle(crop_), CropTranspirationOf(c), temps,
            {.Cover = FieldManagement.MulchCoverSeason, .Effect = FieldManagement.MulchEffect},
            PlotFertility{});
    });
    // The root zone is drawn from the expansion data taken from the crop at this moment, so a
    // changed rooting depth needs another call.
    Guarded([&] { PlotRootZone(ChartRoot, RootExpansionOf(c), temps); });
}
