#include "crop_annual/windows/CropDisplay.h"

#include "calendar/windows/CalendarForms.h"
#include "calendar/windows/DisplayGrowingPeriod.h"
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/TempProcessing.h"
#include "crop_annual/CropDisplayTexts.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>

TDisplayCropForm* DisplayCropForm = nullptr;
TDisplayCropPlusMenu* DisplayCropPlusMenu = nullptr;

namespace {

std::string R(double x, int w, int d) {
    return rt::Trim(rt::FormatReal(x, w, d));
}

bool NoTemperatureFile() {
    return rt::Trim(TemperatureFile) == "(None)" || rt::Trim(TemperatureFile).empty();
}

// A title line of a pop-up panel.
void Heading(ui::Label& label, int left, int top) {
    label.SetBounds(left, top, 0, 0);
    label.Font.Style = ui::fsBold;
}

constexpr int FormWidth = 980;
constexpr int FormHeight = 700;
constexpr int ValueLeft = 330;
// The stage bars of the canopy page and the cycle bar of the flowering page span the cycle over this many
// pixels.
constexpr int StageBarScale = 417;
constexpr int StageBarLeft = 499;
constexpr int FloweringBarLeft = 72;
constexpr int AerationScaleLeft = 120;

// What a display may leave changed in the shared state; everything else its drawing touches is put back.
class KeepOnlyWhatTheDisplayDerives {
public:
    KeepOnlyWhatTheDisplayDerives() : crop_(Crop), simulation_(Simulation), soil_(SoilProfile) {}
    ~KeepOnlyWhatTheDisplayDerives() {
        rep_Crop c = crop_;
        const rep_Crop& now = Crop;
        c.HIBuildUpDays = now.HIBuildUpDays;
        c.HIDailyIncrease = now.HIDailyIncrease;
        c.CGCPerGDD = now.CGCPerGDD;
        c.GDDToEmergence = now.GDDToEmergence;
        c.GDDToCCx = now.GDDToCCx;
        c.GDDToSenescenceStart = now.GDDToSenescenceStart;
        c.GDDToMaturity = now.GDDToMaturity;
        c.GDDToFloweringStart = now.GDDToFloweringStart;
        c.GDDToMaxRootDepth = now.GDDToMaxRootDepth;
        c.GDDFlowering = now.GDDFlowering;
        c.GDDHIBuildUp = now.GDDHIBuildUp;
        c.StageLengths = now.StageLengths;
        c.DaysToCCx = now.DaysToCCx;
        c.CGC = now.CGC;
        c.DaysToSenescenceStart = now.DaysToSenescenceStart;
        Crop = c;
        rep_sim s = simulation_;
        s.CanopyPlotActive = Simulation.CanopyPlotActive;
        s.DevelopmentDelay = Simulation.DevelopmentDelay;
        s.ReachableHI = Simulation.ReachableHI;
        s.SalinityConsidered = Simulation.SalinityConsidered;
        Simulation = s;
        SoilProfile = soil_;
    }
    KeepOnlyWhatTheDisplayDerives(const KeepOnlyWhatTheDisplayDerives&) = delete;
    KeepOnlyWhatTheDisplayDerives& operator=(const KeepOnlyWhatTheDisplayDerives&) = delete;

private:
    rep_Crop crop_;
    rep_sim simulation_;
    rep_SoilProfile soil_;
};

} // namespace

void TCropDisplayBase::Mark(ui::Shape& shape, ui::TColor color, ui::TShapeType type) {
    shape.ShapeType = type;
    shape.Brush.Color = color;
    shape.Pen.Color = type == ui::stRectangle ? color : ui::clBlack;
}

ui::Label& TCropDisplayBase::Title(ui::Control& parent, int left, int top, const char* en, const char* fr) {
    ui::Label& l = titles_.emplace_back(&parent, "Title" + std::to_string(titles_.size()));
    l.SetBounds(left, top, 0, 0);
    Say(l, en, fr);
    return l;
}

void TCropDisplayBase::Say(ui::Control& c, const char* en, const char* fr) {
    captions_.push_back({&c, en, fr});
}

TCropDisplayBase::TCropDisplayBase(const std::string& name, bool perennial)
    : ui::Form(name), perennial_(perennial) {
    Position = ui::poScreenCenter;
    BorderStyle = ui::bsDialog;
    SetBounds(0, 0, FormWidth, FormHeight);
    Layout();
    Wire();
}

void TCropDisplayBase::Layout() {
    const int top = perennial_ ? 32 : 0;
    PanelYear.SetBounds(0, 0, FormWidth, 32);
    PanelYear.Visible = perennial_;
    LabelYearSeason.SetBounds(16, 8, 0, 0);
    LabelYearSeason.Font.Style = ui::fsBold;
    LabelTypeSeason.SetBounds(130, 8, 0, 0);
    LabelC3.SetBounds(240, 8, 0, 0);
    CropPages.SetBounds(0, top, FormWidth, FormHeight - 56 - top);
    Panel1.SetBounds(0, FormHeight - 52, FormWidth, 52);
    OkButton.SetBounds(FormWidth / 2 - 60, 10, 120, 32);
    OkButton.SetCaption("OK");
    OkButton.ModalResult = ui::mrOk;
    OkButton.Default = true;
    OkButton.Cancel = true;
    const int pageW = FormWidth - 8, innerW = pageW - 16;
    const int innerH = CropPages.Height - 48;
    auto row = [&](ui::Control& parent, int y, const char* en, const char* fr, ui::Label& value,
                   int x = ValueLeft) {
        Title(parent, 16, y, en, fr);
        value.SetBounds(x, y, 0, 0);
    };
    // The ends of the cycle under a day scale (or a bar) from `left` over `width` pixels.
    const auto cycleEnds = [](ui::Label& start, ui::Label& end, int left, int width, int top) {
        start.SetBounds(left, top, 0, 0);
        end.SetBounds(left + width - 200, top, 200, 18);
        end.AutoSize = false;
        end.Alignment = ui::taRightJustify;
    };

    // Description
    Title(Description, 16, 24, "File name:", "Nom du fichier:");
    FileNameEdit.SetBounds(ValueLeft - 150, 20, 300, 22);
    FileNameEdit.Enabled = false;
    Title(Description, 16, 60, "Description:", "Description:");
    CropDescriptionEdit.SetBounds(ValueLeft - 150, 56, 760, 22);
    CropDescriptionEdit.Enabled = false;
    row(Description, 110, "Type of crop:", "Type de culture:", SubKind0Label, ValueLeft - 150);
    row(Description, 140, "Planting method:", "Méthode de plantation:", LabelPlMethod, ValueLeft - 150);
    row(Description, 170, "Crop cycle:", "Cycle de culture:", LabelModeCycle, ValueLeft - 150);
    LabelDeterminancy.SetBounds(16, 210, 0, 0);
    GroupBoxParamSet.SetBounds(16, 260, 420, 100);
    Say(GroupBoxParamSet, " Crop parameters shown ", " Paramètres affichés ");
    RadioSpecificParam.SetBounds(16, 28, 380, 22);
    RadioAllParam.SetBounds(16, 60, 380, 22);

    // Mode
    LabelModeDevelopment.SetBounds(16, 16, 0, 0);
    LabelModeDevelopment.Font.Style = ui::fsBold;
    LabelAdjusted.SetBounds(16, 44, 0, 0);
    row(SheetMode, 76, "Base temperature:", "Température de base:", LabelTbase, 220);
    row(SheetMode, 100, "Upper temperature:", "Température supérieure:", LabelTx, 220);
    PanelNoTempFile1.SetBounds(480, 70, 470, 110);
    LabelNoTempFile1.SetBounds(12, 10, 0, 0);
    TMinGSlabel1.SetBounds(12, 40, 0, 0);
    TmaxGSlabel1.SetBounds(160, 40, 0, 0);
    GDDLabel1.SetBounds(12, 72, 0, 0);
    PanelTimeRange1.SetBounds(480, 70, 470, 110);
    LabelTempFile1.SetBounds(12, 8, 0, 0);
    LabelFromTempFile1.SetBounds(12, 30, 0, 0);
    LabelToTempFile1.SetBounds(240, 30, 0, 0);
    RadioRangeFile1.SetBounds(12, 56, 440, 20);
    RadioRangeCycle1.SetBounds(12, 80, 440, 20);
    Title(SheetMode, 16, 188, "Growing degrees of the days (°C day)",
          "Degrés de croissance des jours (°C jour)");
    L44.SetBounds(16, 212, 0, 0);
    L24.SetBounds(16, 282, 0, 0);
    L00.SetBounds(16, 352, 0, 0);
    ChartGDD.SetBounds(70, 212, 860, 150);
    ShapeCycle1.SetBounds(70, 363, 860, 5);
    Mark(ShapeCycle1, ui::clGreen);
    LabelTemp1.SetBounds(70, 370, 0, 0);
    LabelTempN.SetBounds(760, 370, 0, 0);
    LabelInfoYears.SetBounds(16, 410, 0, 0);
    ButtonPlotCVgdd.SetBounds(300, 404, 380, 28);
    PanelCVgdd.SetBounds(16, 436, 940, 146);
    Title(PanelCVgdd, 12, 6, "Coefficient of variation of the monthly degree-days between the years",
          "Coefficient de variation des degrés-jours mensuels entre les années");
    ChartCVgdd.SetBounds(96, 26, 732, 90);
    ComboBoxCV4.SetBounds(8, 26, 80, 22);
    ComboBoxCV4.Style = ui::csDropDownList;
    ComboBoxCV4.Items = {"  20 %", "  40 %", "  60 %", "  80 %", " 100 %"};
    LabelCV3.SetBounds(12, 56, 0, 0);
    LabelCV1.SetBounds(12, 86, 0, 0);
    BitBtnCloseCV.SetBounds(840, 108, 90, 28);
    // One mark under each month of the chart, green for the months of the crop cycle.
    for (int i = 0; i < 12; ++i) {
        const int w = ChartCVgdd.Width / 12;
        ShapeGC[i].SetBounds(ChartCVgdd.Left + i * w + 1, 118, w - 2, 6);
        Mark(ShapeGC[i], ui::clSilver);
        LabelGC[i].SetBounds(ChartCVgdd.Left + i * w + w / 2 - 10, 126, 0, 0);
    }

    // Development
    DevPageControl.SetBounds(8, 8, innerW, innerH);
    row(TabSheetCCo, 24, "Soil surface covered by an individual", "Surface du sol couverte par une plante",
        LabelCoverSeedling, 420);
    LabelSize.SetBounds(16, 44, 0, 0);
    row(TabSheetCCo, 76,
        "Canopy size of a regrown plant:", "Taille d'une plante en repousse:", LabelSizePlant, 420);
    row(TabSheetCCo, 116, "Number of plants:", "Nombre de plantes:", LabelPlantDens, 420);
    LabelPlperm2.SetBounds(420, 140, 0, 0);
    LabelCCini.SetBounds(16, 190, 0, 0);
    Title(TabSheetCCo, 120, 190, "initial canopy cover", "couverture initiale");
    LabelCCo.SetBounds(420, 190, 0, 0);
    LabelClassCCo.SetBounds(560, 190, 0, 0);
    ChartCCcopy.SetBounds(16, 240, 900, 200);
    ChartCCoStages.SetBounds(16, 442, 900, 24);
    ShapeCCo.SetBounds(16, 240, 9, 9);
    cycleEnds(LabelST1Copy, LabelMH6Copy, ChartCCoStages.Left, ChartCCoStages.Width, 468);
    Mark(ShapeCCo, ui::clRed, ui::stCircle);

    row(CanopySheet, 16, "Maximum canopy cover (CCx):", "Couverture maximale (CCx):", LabelCCx, 300);
    LabelClassCCx.SetBounds(400, 16, 0, 0);
    row(CanopySheet, 40, "Canopy growth coefficient (CGC):", "Coefficient de croissance (CGC):", LabelCGC,
        300);
    LabelClassCGC.SetBounds(400, 40, 0, 0);
    LabelGDDCGC.SetBounds(620, 40, 0, 0);
    row(CanopySheet, 64, "Canopy decline coefficient (CDC):", "Coefficient de déclin (CDC):", LabelCDC, 300);
    LabelGDDCDC.SetBounds(620, 64, 0, 0);
    row(CanopySheet, 88, "Duration of canopy decline:", "Durée du déclin:", LabelL4, 300);
    LabelClassCDC.SetBounds(400, 88, 0, 0);
    Label1From.SetBounds(16, 120, 0, 0);
    Title(CanopySheet, 300, 120, "calendar days", "jours calendaires");
    Say(LabelUnit, "growing degree-days", "degrés-jours");
    LabelUnit.SetBounds(420, 120, 0, 0);
    GerminationLabel.SetBounds(40, 144, 0, 0);
    LabelL0.SetBounds(300, 144, 0, 0);
    GDDGerminationLab.SetBounds(420, 144, 0, 0);
    Title(CanopySheet, 40, 168, "maximum canopy cover", "couverture maximale");
    LabelL12bis.SetBounds(300, 168, 0, 0);
    GDDMaxCanopyLab.SetBounds(420, 168, 0, 0);
    Title(CanopySheet, 40, 192, "start of canopy senescence", "début de la sénescence");
    LabelL123.SetBounds(300, 192, 0, 0);
    GDDStartSenesenceLab.SetBounds(420, 192, 0, 0);
    Title(CanopySheet, 40, 216, "maturity", "maturité");
    LabelL1234.SetBounds(300, 216, 0, 0);
    GDDHarvestLab.SetBounds(420, 216, 0, 0);
    ChartCC.SetBounds(16, 250, 900, 200);
    ChartCCStages.SetBounds(16, 452, 900, 24);
    cycleEnds(LabelST1, LabelMH1, ChartCCStages.Left, ChartCCStages.Width, 478);
    ShapeSeason.SetBounds(StageBarLeft, 219, StageBarScale, 10);
    Mark(ShapeSeason, ui::clSilver);
    ShapeEmergence.SetBounds(StageBarLeft, 147, 0, 10);
    Mark(ShapeEmergence, ui::clOlive);
    ShapeFullCanopy.SetBounds(StageBarLeft, 171, 0, 10);
    Mark(ShapeFullCanopy, ui::clGreen);
    ShapeSenescence.SetBounds(StageBarLeft, 195, 0, 10);
    Mark(ShapeSenescence, ui::clYellow);

    row(TabSheetFlower, 16, "Time to flowering (or start of yield formation):",
        "Temps jusqu'à la floraison (ou début de la formation):", LabelFlowering, 420);
    GDDFlorTubLab.SetBounds(560, 16, 0, 0);
    row(TabSheetFlower, 40, "Duration of flowering:", "Durée de la floraison:", LabelFlowerDuration, 420);
    GDDFlorDurationLab.SetBounds(560, 40, 0, 0);
    row(TabSheetFlower, 64,
        "Building up of Harvest Index:", "Augmentation de l'indice de récolte:", LabelYDuration, 420);
    GDDMaturityLab.SetBounds(560, 64, 0, 0);
    LabelHIharvest.SetBounds(16, 88, 0, 0);
    LabelToEarlyHarvested.SetBounds(420, 88, 0, 0);
    LabelToEarlyHarvested.Font.Color = ui::clRed;
    GroupBoxExcess.SetBounds(16, 116, 520, 56);
    Say(GroupBoxExcess, " Excess of potential fruits ", " Excès de fruits potentiels ");
    LabelExcess.SetBounds(16, 26, 0, 0);
    LabelfExcess.SetBounds(200, 26, 0, 0);
    GroupBoxExcessBis.SetBounds(480, 36, 430, 56);
    Say(GroupBoxExcessBis, " Excess of potential fruits ", " Excès de fruits potentiels ");
    LabelExcessBis.SetBounds(16, 26, 0, 0);
    LabelfExcessBis.SetBounds(200, 26, 0, 0);
    ChartCCHI.SetBounds(16, 190, 900, 230);
    ShapeDurFlor1.SetBounds(16, 422, 0, 6);
    Mark(ShapeDurFlor1, ui::clYellow);
    ShapeNrDaysHI.SetBounds(16, 430, 0, 6);
    Mark(ShapeNrDaysHI, ui::clBlue);
    ShapeLFlorEnd.SetBounds(16, 190, 2, 230);
    Mark(ShapeLFlorEnd, ui::clOlive);
    ShapeNrDaysHILine.SetBounds(16, 190, 2, 230);
    Mark(ShapeNrDaysHILine, ui::clBlue);
    ShapeFlowerTuber.SetBounds(FloweringBarLeft, 456, 0, 10);
    Mark(ShapeFlowerTuber, ui::clGreen);
    ShapeFlowering.SetBounds(FloweringBarLeft, 456, 0, 10);
    ShapeStartFlowering.SetBounds(FloweringBarLeft, 450, 2, 22);
    Mark(ShapeStartFlowering, ui::clBlack);
    ShapeEndFlowering.SetBounds(FloweringBarLeft, 450, 2, 22);
    Mark(ShapeEndFlowering, ui::clBlack);
    ShapeYF.SetBounds(FloweringBarLeft, 472, 0, 8);
    Mark(ShapeYF, ui::clBlue);
    ShapeEYF.SetBounds(FloweringBarLeft, 466, 2, 20);
    Mark(ShapeEYF, ui::clNavy);
    LabelLegendFlowering.SetBounds(FloweringBarLeft + StageBarScale + 30, 452, 0, 0);
    LabelLegendFlowering.Font.Color = ui::clOlive;
    Say(LabelLegendFlowering, "flowering", "floraison");
    LabelLegendYield.SetBounds(FloweringBarLeft + StageBarScale + 30, 470, 0, 0);
    cycleEnds(LabelST4, LabelMH4, FloweringBarLeft, StageBarScale, 486);
    LabelLegendYield.Font.Color = ui::clBlue;
    Say(LabelLegendYield, "building up of the harvest index", "augmentation de l'indice de récolte");

    row(TabSheetRoot, 16,
        "Minimum effective rooting depth:", "Profondeur minimale d'enracinement:", LabelZ1bis, 330);
    row(TabSheetRoot, 40,
        "Maximum effective rooting depth (m):", "Profondeur maximale d'enracinement (m):", LabelZ3bis, 330);
    LabelZrMax.SetBounds(420, 40, 0, 0);
    row(TabSheetRoot, 64,
        "Time to reach the maximum depth:", "Temps pour la profondeur maximale:", LabelTZmax, 330);
    GDDZmaxLab.SetBounds(460, 64, 0, 0);
    row(TabSheetRoot, 88,
        "Shape factor of root zone expansion:", "Facteur de forme de l'expansion:", LabelZrN, 330);
    row(TabSheetRoot, 112, "Mean rate of root deepening:", "Vitesse moyenne d'enracinement:", LabelZrate,
        330);
    PanelCtZr.SetBounds(620, 12, 300, 40);
    LabelCtZr.SetBounds(12, 12, 0, 0);
    Say(LabelCtZr, "Constant rooting depth", "Profondeur d'enracinement constante");
    PanelSLrestrictedBis.SetBounds(620, 60, 300, 40);
    LabelZrLimited.SetBounds(200, 12, 0, 0);
    Title(PanelSLrestrictedBis, 8, 12, "Restricted by the soil to", "Limitée par le sol à");
    ChartRoot.SetBounds(80, 150, 830, 300);
    Title(TabSheetRoot, 16, 150, "0 m", "0 m");
    LabelZ4.SetBounds(16, 440, 0, 0);
    for (ui::Shape& sl : ShapeSL) {
        sl.SetBounds(ChartRoot.Left, ChartRoot.Top, ChartRoot.Width, 0);
        Mark(sl, ui::clMaroon);
        sl.Brush.Style = ui::bsBDiagonal;
    }
    ShapeZmax.SetBounds(ChartRoot.Left, 452, 0, 6);
    Mark(ShapeZmax, ui::clNavy);
    ShapeLZmax.SetBounds(ChartRoot.Left, ChartRoot.Top, 2, ChartRoot.Height);
    Mark(ShapeLZmax, ui::clNavy);
    ZminButton.SetBounds(16, 472, 240, 28);
    ShapeRootButton.SetBounds(270, 472, 240, 28);
    ButtonRootzoneExpansion.SetBounds(524, 472, 260, 28);
    for (ui::Panel* p : {&ZminPanel, &ShapePanel, &PanelExpansion})
        p->SetBounds(140, 160, 660, 170);
    Heading(LabelZminTitle, 12, 10);
    Say(LabelZminTitle, "Minimum effective rooting depth (Zmin)",
        "Profondeur minimale d'enracinement effectif (Zmin)");
    LabelZminText1.SetBounds(12, 40, 0, 0);
    Say(LabelZminText1, "The effective rooting depth at sowing or planting: the root zone deepens",
        "La profondeur d'enracinement effectif au semis ou à la plantation: la zone");
    LabelZminText2.SetBounds(12, 62, 0, 0);
    Say(LabelZminText2, "from there to Zmax. Its expansion starts at a share of Zmin:",
        "racinaire s'approfondit de là jusqu'à Zmax. L'expansion débute à une part de Zmin:");
    LabelZminStart.SetBounds(40, 92, 0, 0);
    CloseZminPanel.SetBounds(540, 130, 100, 28);
    Heading(LabelShapeTitle, 12, 10);
    Say(LabelShapeTitle, "Shape factor of the root zone expansion",
        "Facteur de forme de l'expansion racinaire");
    LabelShapeText1.SetBounds(12, 40, 0, 0);
    Say(LabelShapeText1, "1.0: the root zone deepens at a constant rate until it reaches Zmax;",
        "1.0: la zone racinaire s'approfondit à vitesse constante jusqu'à Zmax;");
    LabelShapeText2.SetBounds(12, 62, 0, 0);
    Say(LabelShapeText2, "above 1.0: fast at first, then slower as the roots go deeper.",
        "au-dessus de 1.0: rapide d'abord, puis plus lente en profondeur.");
    LabelZrNbis.SetBounds(40, 92, 0, 0);
    CloseZshapeButton.SetBounds(540, 130, 100, 28);
    Heading(LabelExpansionTitle, 12, 10);
    Say(LabelExpansionTitle, "Root zone expansion", "Expansion de la zone racinaire");
    LabelD0.SetBounds(40, 40, 0, 0);
    LabelD4.SetBounds(40, 62, 0, 0);
    LabelTZmaxbis.SetBounds(40, 84, 0, 0);
    LabelZratebis.SetBounds(40, 106, 0, 0);
    CloseRZEButton.SetBounds(540, 130, 100, 28);

    row(TabSelfThinning, 16,
        "Decline of CCx by self-thinning:", "Déclin de CCx par auto-éclaircissement:", LabelSelfThinning,
        380);
    row(TabSelfThinning, 40,
        "Years to reach 90 % of CCx:", "Années pour atteindre 90 % de CCx:", LabelYearCCx, 380);
    row(TabSelfThinning, 64, "Shape of the decline:", "Forme du déclin:", LabelClassCCxRoot, 380);
    RadioPlotCC.SetBounds(560, 16, 300, 20);
    RadioPlotBrel.SetBounds(560, 40, 300, 20);
    Title(TabSelfThinning, 560, 68, "Seasons:", "Saisons:");
    ComboBoxny.SetBounds(680, 64, 70, 22);
    ComboBoxny.Style = ui::csDropDownList;
    for (int i = 0; i < 25; ++i)
        ComboBoxny.Items.push_back(rt::FormatInt(4 * i + 5, 5));
    PanelCCrel.SetBounds(16, 100, 900, 270);
    PanelCCrel.Visible = false;
    ImageCCrel.SetBounds(8, 8, 884, 254);
    PanelBrel.SetBounds(16, 100, 900, 270);
    ImageBthin.SetBounds(8, 8, 884, 254);
    ShapeCCxhalf.SetBounds(8, 8, 3, 254);
    Mark(ShapeCCxhalf, ui::clRed);
    for (ui::Shape& tick : ShapeY) {
        tick.SetBounds(8, 262, 2, 6);
        Mark(tick, ui::clBlack);
    }
    LabelRef.SetBounds(24, 374, 0, 0);
    LabelY1.SetBounds(240, 374, 0, 0);
    LabelY2.SetBounds(460, 374, 0, 0);
    LabelY3.SetBounds(680, 374, 0, 0);
    PanelDeclinePresentBrel.SetBounds(16, 400, 900, 40);
    Title(PanelDeclinePresentBrel, 8, 10, "Relative biomass (%) reached", "Biomasse relative (%) atteinte");
    ComboProcentBrel.SetBounds(260, 8, 70, 22);
    ComboProcentBrel.Style = ui::csDropDownList;
    for (int i = 0; i < 10; ++i)
        ComboProcentBrel.Items.push_back(rt::FormatInt(95 - 5 * i, 4));
    Title(PanelDeclinePresentBrel, 350, 10, "in season", "à la saison");
    LabelYearBrel.SetBounds(460, 10, 0, 0);
    PanelDeclinePresent.SetBounds(16, 400, 900, 40);
    PanelDeclinePresent.Visible = false;
    LabelCCxHalf.SetBounds(8, 10, 0, 0);

    // ET
    ETPageControl.SetBounds(8, 8, innerW, innerH);
    row(TabSheetKc, 16,
        "Crop coefficient at full canopy (KcTr,x):", "Coefficient cultural (KcTr,x):", LabelKcTop, 380);
    Label593.SetBounds(16, 40, 0, 0);
    Say(Label593, "Decline of KcTr,x due to ageing:", "Déclin de KcTr,x par vieillissement:");
    LabelKcDecline.SetBounds(380, 40, 0, 0);
    AgeingButton.SetBounds(600, 36, 200, 26);
    AgeingPanel.SetBounds(300, 130, 600, 150);
    Heading(LabelAgeingTitle, 12, 10);
    Say(LabelAgeingTitle, "Ageing of the canopy", "Vieillissement de la canopée");
    LabelAgeingText1.SetBounds(12, 36, 0, 0);
    Say(LabelAgeingText1, "Once the canopy has reached its maximum cover, KcTr,x declines every",
        "Une fois la couverture maximale atteinte, KcTr,x diminue chaque jour,");
    LabelAgeingText2.SetBounds(12, 56, 0, 0);
    Say(LabelAgeingText2, "day, as the leaves age and lose some of their capacity to transpire:",
        "car les feuilles vieillissent et perdent une part de leur transpiration:");
    LabelKcDeclinebis.SetBounds(40, 84, 0, 0);
    CloseButton.SetBounds(480, 110, 100, 28);
    row(TabSheetKc, 64, "Effect of canopy cover on soil evaporation (late season):",
        "Effet de la couverture sur l'évaporation (fin de saison):", LabelCCeffectLate, 380);
    row(TabSheetKc, 88,
        "Mulch cover in the growing season (%):", "Couverture de paillis en saison (%):", LabelMulch, 380);
    ChartKc.SetBounds(16, 120, 900, 300);
    ChartGrSt.SetBounds(16, 422, 900, 24);
    cycleEnds(LabelST2, LabelMH2, ChartGrSt.Left, ChartGrSt.Width, 448);
    row(TabSheetExtract, 16,
        "Maximum root water extraction, top quarter:", "Extraction maximale, quart supérieur:", LabelStop,
        400);
    row(TabSheetExtract, 40, "Maximum root water extraction, bottom quarter:",
        "Extraction maximale, quart inférieur:", LabelSbottom, 400);
    row(TabSheetExtract, 64,
        "Maximum extraction over the root zone:", "Extraction maximale dans la zone racinaire:", LabelEToMax,
        400);
    Title(TabSheetExtract, 16, 100, "Share of the extraction by quarter of the root zone:",
          "Part de l'extraction par quart de la zone racinaire:");
    ui::Label* shares[] = {&LabelP1, &LabelP2, &LabelP3, &LabelP4};
    ui::Gauge* gauges[] = {&GaugeP1, &GaugeP2, &GaugeP3, &GaugeP4};
    for (int i = 0; i < 4; ++i) {
        shares[i]->SetBounds(40, 130 + 36 * i, 0, 0);
        gauges[i]->SetBounds(100, 128 + 36 * i, 300, 22);
        gauges[i]->ForeColor = ui::clBlue;
        gauges[i]->ShowText = false;
    }
    PanelSLrestrictedTris.SetBounds(440, 96, 470, 32);
    Title(PanelSLrestrictedTris, 8, 8, "Root zone restricted by the soil profile to",
          "Zone racinaire limitée par le profil du sol à");
    LabelZrLimitedBis.SetBounds(330, 8, 0, 0);
    SmaxButton.SetBounds(16, 268, 280, 28);
    SmaxPanel.SetBounds(16, 304, 410, 220);
    Heading(LabelSmaxTitle, 8, 8);
    Say(LabelSmaxTitle, "Maximum root water extraction (Smax)", "Extraction maximale par les racines (Smax)");
    LabelSmaxText1.SetBounds(8, 32, 0, 0);
    Say(LabelSmaxText1, "The most water the roots can take up in a day from a",
        "Le maximum d'eau que les racines peuvent extraire");
    LabelSmaxText2.SetBounds(8, 52, 0, 0);
    Say(LabelSmaxText2, "unit of soil volume. It falls in a straight line from",
        "par jour d'un volume de sol. Il diminue en ligne");
    LabelSmaxText3.SetBounds(8, 72, 0, 0);
    Say(LabelSmaxText3,
        "the top to the bottom of the root zone:", "droite du haut vers le bas de la zone racinaire:");
    LabelStopbis.SetBounds(24, 104, 0, 0);
    LabelSbottombis.SetBounds(24, 126, 0, 0);
    CloseSmax.SetBounds(296, 182, 100, 28);
    SmaxPanelAdj.SetBounds(440, 136, 470, 330);
    Title(SmaxPanelAdj, 8, 8, "Extraction in a root zone restricted by the soil",
          "Extraction dans une zone racinaire limitée par le sol");
    ImageExtLim.SetBounds(8, 32, 200, 280);
    Title(SmaxPanelAdj, 220, 40, "top quarter:", "quart supérieur:");
    LabelSxTopQAdj.SetBounds(220, 60, 0, 0);
    Title(SmaxPanelAdj, 220, 100, "bottom quarter:", "quart inférieur:");
    LabelSxBotQAdj.SetBounds(220, 120, 0, 0);
    BitBtnAdjPaternON.SetBounds(220, 150, 240, 28);
    PanelAdjPattern.SetBounds(8, 190, 454, 132);
    LabelAdjPattern1.SetBounds(8, 8, 0, 0);
    Say(LabelAdjPattern1, "The soil stops the roots above Zmax. The crop takes up",
        "Le sol arrête les racines au-dessus de Zmax. La culture");
    LabelAdjPattern2.SetBounds(8, 28, 0, 0);
    Say(LabelAdjPattern2, "as much water from the shallower root zone as from the",
        "extrait autant d'eau de la zone réduite que de la zone");
    LabelAdjPattern3.SetBounds(8, 48, 0, 0);
    Say(LabelAdjPattern3, "whole one: Smax rises (at most 0.06 m3/m3.day).",
        "entière: Smax augmente (au plus 0.06 m3/m3.jour).");
    BitBtnAdjPaternOFF.SetBounds(344, 96, 100, 28);

    // Production
    PageControlProduction.SetBounds(8, 8, innerW, innerH);
    row(CWPtabsheet, 16,
        "Normalized water productivity (WP*):", "Productivité de l'eau normalisée (WP*):", LabelWPgram, 380);
    row(CWPtabsheet, 40, "or (ton/ha per mm of water):", "ou (tonne/ha par mm d'eau):", LabelWPton, 380);
    GroupBoxWPy.SetBounds(520, 8, 400, 64);
    Say(GroupBoxWPy, " WP during yield formation ", " WP pendant la formation du rendement ");
    LabelWPyPr.SetBounds(12, 24, 0, 0);
    LabelWPy.SetBounds(200, 24, 0, 0);
    AdaptedBox.SetBounds(520, 76, 400, 48);
    Say(AdaptedBox, " Crop performance under elevated CO2 ", " Performance sous CO2 élevé ");
    LabelWPadapted.SetBounds(12, 22, 0, 0);
    Title(CWPtabsheet, 16, 124, "Biomass against the cumulated canopy cover",
          "Biomasse et couverture cumulée");
    ChartWP.SetBounds(16, 140, 430, 280);
    BitBtnOpenLegend.SetBounds(16, 426, 200, 28);
    GroupBoxLegend.SetBounds(26, 150, 410, 104);
    Heading(LabelLegendTitle, 12, 4);
    Say(LabelLegendTitle, "Legend", "Légende");
    ShapeLegendWP.SetBounds(12, 28, 28, 4);
    Mark(ShapeLegendWP, ui::clNavy);
    LabelLegendWP.SetBounds(48, 22, 0, 0);
    Say(LabelLegendWP, "biomass of the crop", "biomasse de la culture");
    ShapeLegendC4.SetBounds(12, 48, 28, 12);
    Mark(ShapeLegendC4, ui::clLime);
    LabelLegendC4.SetBounds(48, 46, 0, 0);
    Say(LabelLegendC4, "WP* from 30 to 35 g/m2", "WP* de 30 à 35 g/m2");
    ShapeLegendC3.SetBounds(12, 70, 28, 12);
    Mark(ShapeLegendC3, ui::clYellow);
    LabelLegendC3.SetBounds(48, 68, 0, 0);
    Say(LabelLegendC3, "WP* from 15 to 20 g/m2", "WP* de 15 à 20 g/m2");
    BitBtnCloseLegend.SetBounds(300, 68, 100, 28);
    RadioTrB.SetBounds(16, 70, 490, 22);
    Say(RadioTrB, "Relationship Transpiration - Biomass", "Relation Transpiration - Biomasse");
    RadioWPCO2.SetBounds(16, 94, 490, 22);
    Say(RadioWPCO2, "Relationship WP* - Atmospheric CO2 concentration",
        "Relation WP * - Concentration de CO2 atmosphérique");
    PanelCO2.SetBounds(470, 128, 450, 326);
    Title(PanelCO2, 10, 6, "WP* and the CO2 concentration (ppm)", "WP* et la concentration de CO2 (ppm)");
    ChartWPCO2.SetBounds(10, 20, 430, 250);
    ShapeRefCO2.SetBounds(10, 20, 2, 250);
    Mark(ShapeRefCO2, ui::clRed);
    Labelppm1.SetBounds(50, 274, 0, 0);
    Labelppm4.SetBounds(370, 274, 0, 0);
    ComboBoxCO2max.SetBounds(10, 296, 120, 22);
    ComboBoxCO2max.Style = ui::csDropDownList;
    ComboBoxCO2max.Items = {"  550 ppm", "  800 ppm"};
    PanelWarningCO2.SetBounds(150, 292, 290, 30);
    LabelCO2warning.SetBounds(8, 6, 0, 0);
    LabelCO2warning.Font.Color = ui::clRed;
    row(HItabSheet, 16, "Reference Harvest Index (HIo):", "Indice de récolte de référence (HIo):", LabelHIbis,
        380);
    row(HItabSheet, 40,
        "Maximum HI (with a possible increase):", "HI maximal (avec augmentation possible):", LabelHIx, 380);
    LabelPercCycle.SetBounds(480, 16, 0, 0);
    LabelHIWarning.SetBounds(16, 70, 0, 0);
    LabelHIWarning.Font.Color = ui::clRed;
    Say(LabelHIWarning, "WARNING:", "ATTENTION:");
    LabelHIfinal.SetBounds(120, 70, 0, 0);
    LabelHI4.SetBounds(16, 100, 0, 0);
    LabelHI2.SetBounds(16, 230, 0, 0);
    ChartHI.SetBounds(80, 100, 830, 300);
    ShapeHI.SetBounds(ChartHI.Left, ChartHI.Top, ChartHI.Width, 2);
    Mark(ShapeHI, ui::clRed);
    ShapeLagPhase1.SetBounds(80, 404, 1, 8);
    Mark(ShapeLagPhase1, ui::clRed);
    ShapeLagPhase2.SetBounds(80, 404, 1, 8);
    Mark(ShapeLagPhase2, ui::clBlue);
    ShapeLineLagPhase.SetBounds(80, 100, 1, 312);
    Mark(ShapeLineLagPhase, ui::clRed);
    LabelLagPhase.SetBounds(80, 416, 0, 0);
    LabelLagPhase.Font.Color = ui::clRed;
    Say(LabelLagPhase, "lag phase", "phase de latence");
    GroupBoxDCM.SetBounds(16, 16, 520, 140);
    Say(GroupBoxDCM, " Fresh yield ", " Rendement frais ");
    Title(GroupBoxDCM, 16, 30, "Dry matter content (%):", "Teneur en matière sèche (%):");
    LabelDryMatterSpec.SetBounds(300, 30, 0, 0);
    Title(GroupBoxDCM, 16, 56, "Water content (%):", "Teneur en eau (%):");
    LabelWaterContent.SetBounds(300, 56, 0, 0);
    GaugeFYield.SetBounds(16, 90, 480, 24);
    GaugeFYield.ForeColor = ui::clOlive;
    PanelNoDryMatter.SetBounds(16, 16, 520, 60);
    Title(PanelNoDryMatter, 12, 20,
          "Dry matter content of the fresh yield:", "Teneur en matière sèche du rendement frais:");
    LabelDMnotYes.SetBounds(340, 20, 0, 0);
    BitBtnFYield.SetBounds(16, 170, 240, 28);
    PanelFYield.SetBounds(16, 210, 700, 130);
    Heading(LabelFYieldTitle, 12, 8);
    Say(LabelFYieldTitle, "Fresh yield", "Rendement frais");
    LabelFYield1.SetBounds(12, 32, 0, 0);
    Say(LabelFYield1, "The fresh yield holds its water: it is the dry yield divided by the",
        "Le rendement frais contient son eau: c'est le rendement sec divisé par la");
    LabelFYield2.SetBounds(12, 52, 0, 0);
    Say(LabelFYield2, "dry matter content of the fresh yield.",
        "teneur en matière sèche du rendement frais.");
    LabelFYieldRatio.SetBounds(12, 80, 0, 0);
    BitBtnFYieldClose.SetBounds(580, 92, 100, 28);
    row(TabSheetProductionSim, 12, "Climate file:", "Fichier climatique:", LabelFileCli, 220);
    row(TabSheetProductionSim, 34, "Crop cycle from:", "Cycle de culture du:", LabelCycleDay1, 220);
    Title(TabSheetProductionSim, 420, 34, "to", "au");
    LabelCycleDayN.SetBounds(460, 34, 0, 0);
    row(TabSheetProductionSim, 56, "Length of the growing cycle:", "Durée du cycle:", LabelLengthGCycle, 220);
    LabelWPadj.SetBounds(16, 84, 0, 0);
    LabelWpadjCO2.SetBounds(16, 106, 0, 0);
    LabelWPref.SetBounds(16, 128, 0, 0);
    LabelSumTr.SetBounds(16, 156, 0, 0);
    LabelTrETo.SetBounds(160, 156, 0, 0);
    Title(TabSheetProductionSim, 240, 156, "with KcTr,x", "avec KcTr,x");
    LabelKc.SetBounds(340, 156, 0, 0);
    LabelAgeing2.SetBounds(420, 156, 0, 0);
    ImageCopyCC.SetBounds(600, 60, 320, 88);
    ShapeWPdrop.SetBounds(600, 150, 0, 6);
    Mark(ShapeWPdrop, ui::clMaroon);
    LabelCycleDay1bis.SetBounds(596, 160, 0, 0);
    GroupBoxColdStress.SetBounds(16, 184, 440, 64);
    Title(GroupBoxColdStress, 8, 6, "Cold stress on crop transpiration in the cycle",
          "Stress du froid sur la transpiration dans le cycle");
    ImageColdStressBis.SetBounds(8, 26, 424, 32);
    PanelNoColdTranpStressBis.SetBounds(16, 184, 440, 40);
    LabelNoColdStressBis.SetBounds(8, 10, 0, 0);
    Say(LabelNoColdStressBis, "No cold stress on crop transpiration",
        "Pas de stress du froid sur la transpiration");
    row(TabSheetProductionSim, 260,
        "Potential biomass (ton/ha):", "Biomasse potentielle (tonne/ha):", LabelBpot, 320);
    PanelWPdrop.SetBounds(480, 184, 440, 60);
    LabelWPdrop1.SetBounds(8, 8, 0, 0);
    LabelWPdrop2.SetBounds(8, 32, 0, 0);
    LabelHIrefChart.SetBounds(16, 290, 0, 0);
    LabelHItris.SetBounds(16, 314, 0, 0);
    LabelCHStress.SetBounds(16, 338, 0, 0);
    for (auto [shape, top] :
         {std::pair{&ShapeCH1, 290}, std::pair{&ShapeCH2, 314}, std::pair{&ShapeCH3, 338}}) {
        shape->SetBounds(8, top + 5, 6, 6);
        Mark(*shape, ui::clNavy);
    }
    ShapeRedCH.SetBounds(2, 336, 4, 52);
    Mark(ShapeRedCH, ui::clRed);
    row(TabSheetProductionSim, 370,
        "Potential dry yield (ton/ha):", "Rendement sec potentiel (tonne/ha):", LabelYdry, 320);
    LabelDryMatterBis.SetBounds(16, 398, 0, 0);
    row(TabSheetProductionSim, 422,
        "Potential fresh yield (ton/ha):", "Rendement frais potentiel (tonne/ha):", LabelYfresh, 320);
    BitBtnDetails.SetBounds(700, 256, 220, 28);
    PanelDetails.SetBounds(480, 292, 440, 200);
    Heading(LabelDetailsTitle, 8, 8);
    Say(LabelDetailsTitle, "How the yield potential is found", "Comment le potentiel est obtenu");
    LabelDetails1.SetBounds(8, 32, 0, 0);
    Say(LabelDetails1, "Potential biomass: a season of the crop without water,",
        "Biomasse potentielle: une saison de la culture sans");
    LabelDetails2.SetBounds(8, 52, 0, 0);
    Say(LabelDetails2, "fertility or weed stress, WP* adjusted to a CO2 of",
        "stress hydrique, de fertilité ou d'adventices, WP* ajusté à");
    LabelCO2mean.SetBounds(24, 74, 0, 0);
    LabelDetails3.SetBounds(8, 102, 0, 0);
    Say(LabelDetails3, "Dry yield: harvest index x potential biomass;",
        "Rendement sec: indice de récolte x biomasse potentielle;");
    LabelDetails4.SetBounds(8, 122, 0, 0);
    Say(LabelDetails4, "fresh yield: dry yield / dry matter content.",
        "rendement frais: rendement sec / teneur en matière sèche.");
    BitBtnDetailsClose.SetBounds(330, 164, 100, 28);
    Title(PanelDetails, 8, 146, "Biomass:", "Biomasse:");
    LabelBpotbis.SetBounds(76, 146, 0, 0);
    Title(PanelDetails, 120, 146, "Dry:", "Sec:");
    LabelYdrybis.SetBounds(160, 146, 0, 0);
    Title(PanelDetails, 204, 146, "Fresh:", "Frais:");
    LabelYfreshbis.SetBounds(250, 146, 0, 0);
    LabelTransferAssim.SetBounds(16, 16, 0, 0);
    LabelTransferAssim.Font.Style = ui::fsBold;
    ShapeAssimConsidered.SetBounds(120, 17, 12, 12);
    Mark(ShapeAssimConsidered, ui::clGreen, ui::stCircle);
    TransferPanel.SetBounds(16, 44, 900, 400);
    row(TransferPanel, 12,
        "Storage at the end of the season:", "Stockage en fin de saison:", LabelDaysStorage, 330);
    LabelAssimPeriod.SetBounds(460, 12, 0, 0);
    row(TransferPanel, 36, "Storage from:", "Stockage du:", LabelDayTransfer, 330);
    Title(TransferPanel, 520, 36, "to", "au");
    LabelDayN.SetBounds(560, 36, 0, 0);
    row(TransferPanel, 60, "Stored on the last day:", "Stocké le dernier jour:", LabelStoredEnd, 330);
    row(TransferPanel, 84,
        "Mobilized in the next season:", "Mobilisé la saison suivante:", LabelAssimMobilized, 330);
    row(TransferPanel, 116,
        "Biomass in the storage period:", "Biomasse de la période de stockage:", LabelAssimTot, 330);
    row(TransferPanel, 140, "Stored in the root system:", "Stocké dans les racines:", LabelAssimStored, 330);
    row(TransferPanel, 164,
        "Available in the next season:", "Disponible la saison suivante:", LabelAssimNextSeason, 330);
    row(TransferPanel, 188, "Share to the roots:", "Part aux racines:", LabelAssimRoot, 330);
    row(TransferPanel, 212, "Share to the canopy:", "Part à la couverture:", LabelAssimCC, 330);
    ImageStorageExponential.SetBounds(16, 250, 420, 140);
    ImageAssimMobilized.SetBounds(464, 250, 420, 140);
    ShapeRootIn.SetBounds(464, 180, 200, 24);
    LabelRootIn.SetBounds(472, 184, 0, 0);
    Say(LabelRootIn, "into the roots", "vers les racines");
    ShapeCCout.SetBounds(684, 180, 200, 24);
    LabelCCout.SetBounds(692, 184, 0, 0);
    Say(LabelCCout, "out to the canopy", "vers la couverture");

    // Water stress
    Title(TabSheetStress, 16, 12, "Adjustment of the thresholds to ETo:", "Ajustement des seuils à ETo:");
    LabelAdjETo.SetBounds(330, 12, 0, 0);
    WSPageControl.SetBounds(8, 36, innerW, innerH - 28);
    auto thresholds = [&](ui::TabSheet& sheet, ui::Label& upper, ui::Label& shape, ui::Label& cls,
                          ui::Image& img) {
        row(sheet, 16, "Upper threshold (p):", "Seuil supérieur (p):", upper, 300);
        row(sheet, 64, "Shape factor of the Ks curve:", "Facteur de forme de la courbe Ks:", shape, 300);
        cls.SetBounds(16, 92, 0, 0);
        cls.Font.Style = ui::fsBold;
        img.SetBounds(480, 16, 420, 340);
    };
    thresholds(LeafExpSheet, LabelpLeafdefUL, LabelShapeLeaf, LabelLeafExpansion, StressLeafImage);
    // The depletion thresholds as lines across their Ks curves.
    const std::pair<ui::Shape*, ui::Image*> thresholdLines[] = {
        {&ShapeLeafLineU, &StressLeafImage},
        {&ShapeLeafLineL, &StressLeafImage},
        {&ShapeRAWLine, &SressStomataImage},
        {&ShapeSenesLine, &StressSenesImage},
        {&ShapePollinationLine, &StressPollinationImage}};
    row(LeafExpSheet, 40, "Lower threshold (p):", "Seuil inférieur (p):", LabelpLeafdefLL, 300);
    thresholds(StomataSheet, Labelpdef, LabelShapeStom, LabelClassBox, SressStomataImage);
    thresholds(SenescenceSheet, LabelpSenescence, LabelShapeSen, LabelClassSenescence, StressSenesImage);
    LabelWat49.SetBounds(16, 130, 0, 0);
    row(AerationSheet, 16,
        "Anaerobiotic point (below saturation):", "Point d'anaérobiose (sous saturation):", LabelAnaero, 330);
    LabelAeraClass.SetBounds(16, 44, 0, 0);
    LabelAeraClass.Font.Style = ui::fsBold;
    DeficientPanel.SetBounds(16, 76, 400, 40);
    LabelDeficient.SetBounds(8, 10, 0, 0);
    Say(LabelDeficient, "Deficient aeration near saturation", "Aération déficiente près de la saturation");
    ChartAero.SetBounds(480, 16, 420, 300);
    Title(AerationSheet, 16, 136,
          "Soil water below saturation (vol %):", "Eau du sol sous la saturation (vol %):");
    ShapeSatScale.SetBounds(AerationScaleLeft, 160, 301, 12);
    Mark(ShapeSatScale, ui::clSilver);
    ShapeWaterlogging.SetBounds(AerationScaleLeft, 160, 1, 12);
    Mark(ShapeWaterlogging, ui::clBlue);
    ShapeAnaero.SetBounds(AerationScaleLeft, 154, 2, 24);
    Mark(ShapeAnaero, ui::clRed);
    LabelSatScale0.SetBounds(AerationScaleLeft - 30, 158, 0, 0);
    LabelSatScale0.SetCaption("SAT");
    LabelSatScale30.SetBounds(AerationScaleLeft + 308, 158, 0, 0);
    LabelSatScale30.SetCaption("-30");
    HIPageControl.SetBounds(8, 8, innerW - 16, innerH - 80);
    row(BeforeFlorTabSheet, 16, "Possible increase of HI:", "Augmentation possible de HI:", LabelHIadd, 300);
    LabelHIIncrease.SetBounds(380, 16, 0, 0);
    row(BeforeFlorTabSheet, 40, "Adjusted HI:", "HI ajusté:", HIadjLabel, 300);
    LabelRini.SetBounds(16, 64, 0, 0);
    ChartHIante.SetBounds(16, 100, 860, 240);
    ShapeRini.SetBounds(16, 342, 0, 6);
    Mark(ShapeRini, ui::clBlue);
    row(PolinationWSTabSheet, 16, "Upper threshold (p):", "Seuil supérieur (p):", LabelpPollination, 300);
    LabelPollinationClass.SetBounds(16, 44, 0, 0);
    LabelPollinationClass.Font.Style = ui::fsBold;
    StressPollinationImage.SetBounds(480, 16, 400, 300);
    for (const auto& [line, chart] : thresholdLines) {
        line->SetBounds(chart->Left, chart->Top, 2, chart->Height);
        Mark(*line, ui::clNavy);
    }
    // Under each curve, bars from no depletion: up to the curve's own threshold and, to compare with, up
    // to stomatal closure.
    struct ThresholdBars {
        ui::TabSheet* Sheet;
        ui::Image* Chart;
        ui::Shape *Own, *RAW;
    };
    const ThresholdBars bars[] = {
        {&LeafExpSheet, &StressLeafImage, &ShapeLeaf, &ShapeRAW1},
        {&StomataSheet, &SressStomataImage, &ShapeRAW, nullptr},
        {&SenescenceSheet, &StressSenesImage, &ShapeSenes, &ShapeRAW3},
        {&PolinationWSTabSheet, &StressPollinationImage, &ShapePollination, &ShapeRAW4}};
    for (const ThresholdBars& b : bars) {
        const int top = b.Chart->Top + b.Chart->Height + 8;
        b.Own->SetBounds(b.Chart->Left, top, 1, 10);
        Mark(*b.Own, ui::clNavy);
        if (b.RAW == nullptr) {
            Title(*b.Sheet, 250, top - 2, "readily available water (RAW)", "eau facilement utilisable (RAW)");
            continue;
        }
        Title(*b.Sheet, 250, top - 2, "depletion up to the threshold", "épuisement jusqu'au seuil");
        b.RAW->SetBounds(b.Chart->Left, top + 18, 1, 10);
        Mark(*b.RAW, ui::clTeal);
        Title(*b.Sheet, 250, top + 16, "readily available water (RAW)", "eau facilement utilisable (RAW)");
    }
    row(DuringFlorTabSheet, 16, "Positive effect (restricted leaf expansion):",
        "Effet positif (expansion foliaire limitée):", LabelClassveg, 380);
    GaugeVeg.SetBounds(540, 14, 300, 20);
    GaugeVeg.ForeColor = ui::clGreen;
    row(DuringFlorTabSheet, 44,
        "Negative effect (stomatal closure):", "Effet négatif (fermeture stomatale):", LabelClassSto, 380);
    GaugeSto.SetBounds(540, 42, 300, 20);
    GaugeSto.ForeColor = ui::clRed;
    row(DuringFlorTabSheet, 76, "HIo:", "HIo:", LabelHIoNr, 100);
    row(DuringFlorTabSheet, 100, "Top of the scale:", "Haut de l'échelle:", LabelHImax, 200);
    ImageHIadj.SetBounds(320, 76, 560, 270);
    ShapeHIo.SetBounds(320, 76, 560, 2);
    Mark(ShapeHIo, ui::clRed);
    Title(DuringFlorTabSheet, 16, 358, "Potential vegetative growth:", "Croissance végétative potentielle:");
    ChartFlowering.SetBounds(320, 356, 560, 20);
    ShapePotVeg.SetBounds(320, 352, 1, 8);
    Mark(ShapePotVeg, ui::clGreen);
    row(CombinedHITabSheet, 16, "Before flowering:", "Avant floraison:", LabelCB, 300);
    row(CombinedHITabSheet, 44,
        "During flowering (pollination):", "Pendant floraison (pollinisation):", LabelCP, 300);
    row(CombinedHITabSheet, 72,
        "Yield formation, leaf expansion:", "Formation, expansion foliaire:", LabelCAP, 300);
    LabelClassHIleaf.SetBounds(640, 72, 0, 0);
    row(CombinedHITabSheet, 100,
        "Yield formation, stomatal closure:", "Formation, fermeture stomatale:", LabelCAM, 300);
    LabelHIClassStomClosure.SetBounds(640, 100, 0, 0);
    row(CombinedHITabSheet, 136,
        "Allowable maximum increase of HI:", "Augmentation maximale de HI:", LabelHIincr, 300);

    // Temperature stress
    TSPageControl.SetBounds(8, 8, innerW, innerH);
    row(CropTempTabSheet, 16, "Base temperature:", "Température de base:", LabelTbasebis, 300);
    row(CropTempTabSheet, 40, "Upper temperature:", "Température supérieure:", LabelTxbis, 300);
    row(CropTempTabSheet, 64,
        "Growing degrees of a day at the defaults:", "Degrés d'un jour par défaut:", GDDLabel2, 300);
    row(TranspTabSheet, 16,
        "Cold stress on crop transpiration:", "Stress du froid sur la transpiration:", LabelGDlowOnOff, 330);
    PanelKsBio.SetBounds(16, 44, 430, 330);
    Title(PanelKsBio, 8, 8,
          "Growing degrees for full transpiration:", "Degrés pour une transpiration complète:");
    LabelGDbioLow.SetBounds(290, 8, 0, 0);
    ChartfGDD.SetBounds(8, 32, 412, 290);
    ShapeGDDup.SetBounds(8, 32, 2, 290);
    Mark(ShapeGDDup, ui::clRed);
    PanelColdStressTr.SetBounds(460, 44, 460, 330);
    RadioRangeFile2.SetBounds(8, 8, 440, 20);
    RadioRangeCycle2.SetBounds(8, 30, 440, 20);
    ChartColdStress.SetBounds(8, 56, 444, 220);
    ShapeCycle2.SetBounds(8, 277, 444, 5);
    Mark(ShapeCycle2, ui::clGreen);
    LabelTemp1bis.SetBounds(8, 290, 0, 0);
    LabelTempNbis.SetBounds(252, 290, 200, 18);
    LabelTempNbis.AutoSize = false;
    LabelTempNbis.Alignment = ui::taRightJustify;
    LabelNoColdTranpStress.SetBounds(8, 308, 0, 0);
    Say(LabelNoColdTranpStress, "No cold stress on transpiration in the period",
        "Pas de stress du froid sur la transpiration");
    row(HITSTabSheet, 16,
        "Cold stress on pollination:", "Stress du froid sur la pollinisation:", LabelTcoldOnOff, 300);
    PanelKsCold.SetBounds(16, 44, 440, 320);
    LabelTnn.SetBounds(8, 8, 0, 0);
    LabelTcold.SetBounds(340, 8, 0, 0);
    ImageKsCold.SetBounds(8, 32, 424, 280);
    LabelTheatOnOff.SetBounds(780, 16, 0, 0);
    Title(HITSTabSheet, 480, 16, "Heat stress on pollination:", "Stress de chaleur sur la pollinisation:");
    PanelKsHeat.SetBounds(480, 44, 440, 320);
    LabelTheat.SetBounds(8, 8, 0, 0);
    LabelTxx.SetBounds(340, 8, 0, 0);
    ImageKsHeat.SetBounds(8, 32, 424, 280);

    // Salinity
    row(TabSheetSalinity, 12, "Soil salinity stress:", "Stress de salinité du sol:", LabelSaltOffOn, 220);
    PanelSalt.SetBounds(8, 36, innerW, innerH - 28);
    row(PanelSalt, 8, "Lower threshold ECe:", "Seuil inférieur ECe:", LabelECemin, 200);
    row(PanelSalt, 30, "Upper threshold ECe:", "Seuil supérieur ECe:", LabelECemax, 200);
    LabelSaltClass.SetBounds(300, 8, 0, 0);
    LabelSaltClass.Font.Style = ui::fsBold;
    row(PanelSalt, 56, "Distortion of canopy cover:", "Distorsion de la couverture:", LabelClassCCdistortion,
        300);
    row(PanelSalt, 78, "Response of stomata to ECsw:", "Réponse des stomates à ECsw:", LabelClassResponseECsw,
        300);
    ImageSalt.SetBounds(600, 8, 320, 100);
    ShapeSalt.SetBounds(600, 104, 0, 4);
    Mark(ShapeSalt, ui::clLime);
    for (ui::Shape* m : {&ShapeECemin, &ShapeECemax}) {
        m->SetBounds(600, 8, 2, 100);
        Mark(*m, ui::clRed);
    }
    for (int i = 0; i < 5; ++i) {
        ShapeEC[i].SetBounds(600, 108, 2, 6);
        Mark(ShapeEC[i], ui::clBlack);
        LabelEC[i].SetBounds(600, 114, 0, 0);
        LabelEC[i].SetCaption(std::to_string(10 * (i + 1)));
    }
    LabelECetop2.SetBounds(890, 114, 0, 0);
    Title(PanelSalt, 16, 110, "ECe (dS/m):", "ECe (dS/m):");
    LabelECe.SetBounds(120, 110, 0, 0);
    SpinECe.SetBounds(190, 106, 18, 24);
    Title(PanelSalt, 230, 110, "Salinity stress:", "Stress de salinité:");
    GaugeSaltStress.SetBounds(360, 108, 180, 20);
    GaugeSaltStress.ForeColor = ui::clRed;
    PageControlSaltResp.SetBounds(8, 140, innerW - 24, innerH - 180);
    ChartCCSS.SetBounds(8, 8, 880, 220);
    ChartGSSS.SetBounds(8, 230, 880, 24);
    CCxSaltButton.SetBounds(8, 262, 320, 28);
    GroupBoxCCxSalt.SetBounds(420, 4, 480, 252);
    Heading(LabelCCxSaltTitle, 12, 4);
    Say(LabelCCxSaltTitle, "Salinity stress and biomass", "Stress de salinité et biomasse");
    ImageCCxSalt.SetBounds(12, 20, 240, 188);
    Mark(ShapeECe, ui::clLime, ui::stCircle);
    ShapeECe.SetBounds(12, 20, 12, 12);
    LabelCCxSaltX.SetBounds(12, 212, 0, 0);
    LabelCCxSaltY.SetBounds(12, 230, 0, 0);
    LabelSaltb0.SetBounds(270, 30, 0, 0);
    LabelSaltb1.SetBounds(270, 52, 0, 0);
    LabelSaltb2.SetBounds(270, 74, 0, 0);
    CloseCCxButton.SetBounds(366, 214, 100, 28);
    ImageKsSto.SetBounds(8, 8, 400, 240);
    BitBtnSoil.SetBounds(430, 230, 240, 28);
    GroupBoxSoil.SetBounds(430, 8, 440, 200);
    Say(GroupBoxSoil, " Soil water ", " Eau du sol ");
    LabelSoilFile.SetBounds(12, 24, 0, 0);
    Title(GroupBoxSoil, 12, 52, "Soil horizon:", "Horizon du sol:");
    ComboBoxLayer.SetBounds(160, 48, 60, 22);
    ComboBoxLayer.Style = ui::csDropDownList;
    ComboBoxLayer.Items = {" 1", " 2", " 3", " 4", " 5"};
    LabelSAT.SetBounds(12, 84, 0, 0);
    LabelFC.SetBounds(12, 106, 0, 0);
    LabelPWP.SetBounds(12, 128, 0, 0);
    BitBtnSoilClose.SetBounds(324, 160, 100, 28);

    // Soil fertility
    row(SheetBiomassAffected, 12,
        "Response to soil fertility stress:", "Réponse au stress de fertilité:", LabelSFOffOn, 300);
    row(SheetBiomassAffected, 36,
        "Stress level used for the calibration:", "Niveau de stress de la calibration:", LabelPercentStress,
        300);
    ComboBoxSoilFertility.SetBounds(420, 8, 200, 22);
    ShapeSFON.SetBounds(396, 13, 12, 12);
    Mark(ShapeSFON, ui::clGreen, ui::stCircle);
    ComboBoxSoilFertility.Style = ui::csDropDownList;
    ComboBoxSoilFertility.Items = {"", "", "", "", ""};
    EffectButton.SetBounds(640, 6, 180, 28);
    DisplayEffectsPanel.SetBounds(576, 38, 380, 76);
    Heading(LabelEffectsTitle, 8, 6);
    Say(LabelEffectsTitle, "More details of the response", "Plus de détails de la réponse");
    LabelEffects1.SetBounds(8, 26, 0, 0);
    Say(LabelEffects1, "Shown in the tabs 'Ks curves' and 'Crop parameters'",
        "Affichés dans les onglets 'Courbes Ks' et 'Paramètres'");
    CloseESFPanel.SetBounds(272, 44, 100, 26);
    PanelHide.SetBounds(4, 44, 264, 28);
    PanelHide.Visible = false;
    LabelHideB.SetBounds(4, 6, 0, 0);
    Say(LabelHideB, "The biomass combines all four effects", "La biomasse combine les quatre effets");
    PanelEffect.SetBounds(16, 120, 640, 36);
    LabelEffectB.SetBounds(12, 10, 0, 0);
    Say(LabelEffectB, "Relative biomass: the four effects act together in a test season",
        "Biomasse relative: les quatre effets agissent ensemble dans une saison test");
    GroupBoxSF.SetBounds(8, 60, 560, 52);
    Say(GroupBoxSF, " Effects of the stress ", " Effets du stress ");
    LabelSFCGC.SetBounds(12, 24, 0, 0);
    LabelSFCCx.SetBounds(130, 24, 0, 0);
    LabelSFWP.SetBounds(250, 24, 0, 0);
    LabelSFCdec.SetBounds(370, 24, 0, 0);
    SFPageControl.SetBounds(8, 118, innerW, innerH - 110);
    LabelL12.SetBounds(16, 8, 0, 0);
    LabelL12SF.SetBounds(300, 8, 0, 0);
    LCCxOut.SetBounds(600, 8, 0, 0);
    LCGCout.SetBounds(16, 30, 0, 0);
    LKcAgOut.SetBounds(400, 30, 0, 0);
    ChartCCSF.SetBounds(16, 56, 880, 210);
    ChartGSSF.SetBounds(16, 268, 880, 24);
    ShapeSFLegendNs.SetBounds(16, 304, 24, 12);
    Mark(ShapeSFLegendNs, ui::clGray);
    Title(TabSFCC, 48, 302, "without the stress", "sans le stress");
    LabelCCxNs.SetBounds(300, 302, 0, 0);
    ShapeSFLegendSF.SetBounds(16, 328, 24, 12);
    Mark(ShapeSFLegendSF, ui::clGreen);
    LabelFertClass1.SetBounds(48, 326, 0, 0);
    LabelCCxSF.SetBounds(300, 326, 0, 0);
    ShapeL12SF.SetBounds(16, 56, 2, 210);
    Mark(ShapeL12SF, ui::clGreen);
    LWPOut.SetBounds(16, 8, 0, 0);
    ImageWPSF.SetBounds(16, 36, 500, 250);
    Title(TabSheetB, 16, 16, "Relative biomass:", "Biomasse relative:");
    LabelStressLevel.SetBounds(200, 16, 0, 0);
    GaugeB.SetBounds(16, 44, 500, 24);
    GaugeB.ForeColor = ui::clGreen;
    Title(TabSheetB, 16, 84, "Decline of the biomass:", "Diminution de la biomasse:");
    LabelDropB.SetBounds(200, 84, 0, 0);
    ImageRelationship.SetBounds(16, 16, 400, 260);
    Title(TabSheetRelation, 440, 16, "Soil fertility stress (%) against relative biomass (%)",
          "Stress de fertilité (%) et biomasse relative (%)");
    ComboBoxKsSF.SetBounds(16, 12, 260, 22);
    ComboBoxKsSF.Style = ui::csDropDownList;
    ComboBoxKsSF.Items = {"", "", "", ""};
    ImageKsSF.SetBounds(300, 12, 420, 270);
    ShapeSFStressLevel1.SetBounds(300, 286, 1, 8);
    Mark(ShapeSFStressLevel1, ui::clRed);
    ShapeSFStressLevel2.SetBounds(300, 286, 1, 8);
    Mark(ShapeSFStressLevel2, ui::clGreen);
    LabelFertParams.SetBounds(16, 16, 0, 0);

    // Calendar
    row(TabGrowingPeriod, 16, "Sowing or planting:", "Semis ou plantation:", SowingDateLabel, 330);
    row(TabGrowingPeriod, 40, "Emergence:", "Émergence:", EmergenceDateLabel, 330);
    row(TabGrowingPeriod, 64, "Maximum canopy cover:", "Couverture maximale:", MaxCoverDateLabel, 330);
    row(TabGrowingPeriod, 88, "Maximum rooting depth:", "Profondeur d'enracinement maximale:", ZmaxDateLabel,
        330);
    PanelCtZrbis.SetBounds(326, 84, 200, 22);
    LabelCtZrbis.SetBounds(4, 3, 0, 0);
    Say(LabelCtZrbis, "constant depth", "profondeur constante");
    row(TabGrowingPeriod, 112,
        "Start of canopy senescence:", "Début de la sénescence:", StartSenesenceDateLabel, 330);
    row(TabGrowingPeriod, 136, "Maturity or harvest:", "Maturité ou récolte:", HarvestDateLabel, 330);
    LFlorTubLabel.SetBounds(560, 16, 0, 0);
    Say(LFlorTubLabel, "Flowering (start yield formation):", "Floraison (début formation):");
    FlorTubLabel.SetBounds(560, 40, 0, 0);
    LFloweringLabel.SetBounds(560, 64, 0, 0);
    Say(LFloweringLabel, "End of flowering:", "Fin de floraison:");
    EndFloDateLabel.SetBounds(560, 88, 0, 0);
    LMaturityLabel.SetBounds(560, 112, 0, 0);
    Say(LMaturityLabel, "End of the harvest index build-up:", "Fin de l'augmentation de HI:");
    MaturityDateLabel.SetBounds(560, 136, 0, 0);
    Title(TabGrowingPeriod, 16, 180, "Calendar starting in:", "Calendrier commençant en:");
    ComboBoxM1.SetBounds(220, 176, 80, 22);
    ComboBoxM1.Style = ui::csDropDownList;
    ComboBoxM1.Items = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    ImageCalendarBar.SetBounds(16, 210, 900, 60);
    for (ui::Shape* mark : {&ShapeC1, &ShapeCN}) {
        mark->SetBounds(16, 270, 2, 6);
        Mark(*mark, ui::clBlack);
    }
    LabelC1.SetBounds(16, 278, 0, 0);
    Say(LabelC1, "Day 1", "Jour 1");
    LabelC2.SetBounds(16, 294, 0, 0);
    LabelMH5.SetBounds(16, 278, 0, 0);
    BitBtnStages.SetBounds(16, 326, 300, 28);
    GSPanel3.SetBounds(340, 316, 560, 150);
    LabelCal3.SetBounds(12, 8, 0, 0);
    LabelCal3.Font.Style = ui::fsBold;
    const char* stageEn[] = {"Initial:", "Crop development:", "Mid-season:", "Late season:"};
    const char* stageFr[] = {"Initiale:", "Développement:", "Mi-saison:", "Fin de saison:"};
    ui::Label* stage[] = {&LabelIni3, &LabelDev3, &LabelMid3, &LabelEnd3};
    for (int i = 0; i < 4; ++i) {
        Title(GSPanel3, 12, 34 + 22 * i, stageEn[i], stageFr[i]);
        stage[i]->SetBounds(200, 34 + 22 * i, 0, 0);
    }
    ClosePanel3Button.SetBounds(440, 110, 100, 28);
    GroupBoxGPCalendar.SetBounds(16, 372, 300, 70);
    Say(GroupBoxGPCalendar, " Internal crop calendar ", " Calendrier interne ");
    DisplayButtonGP.SetBounds(16, 28, 260, 28);

    // Every sheet fills its page control below the tabs.
    std::function<void(ui::Control&)> fit = [&fit](ui::Control& parent) {
        for (ui::Control* c : parent.Controls()) {
            if (c->Type() == ui::ControlType::PageControl) {
                auto* pc = static_cast<ui::PageControl*>(c);
                for (int i = 0; i < pc->PageCount(); ++i)
                    pc->Pages(i).SetBounds(4, 24, pc->Width - 8, pc->Height - 28);
            }
            fit(*c);
        }
    };
    fit(*this);
}

void TCropDisplayBase::Wire() {
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    auto click = [](ui::Control& c, std::function<void()> f) { c.OnClick = [f](ui::Control&) { f(); }; };
    auto change = [](ui::Control& c, std::function<void()> f) { c.OnChange = [f](ui::Control&) { f(); }; };
    CropPages.OnChange = [this](ui::Control&) {
        OkButton.SetFocus();
        ui::TabSheet* p = CropPages.ActivePage();
        if (p == &DevelopmentSheet) DevPageControl.SetActivePage(&TabSheetCCo);
        if (p == &ETSheet) ETPageControl.SetActivePage(&TabSheetKc);
        if (p == &TabSheetStress) WSPageControl.SetActivePage(&LeafExpSheet);
        if (p == &TabSheetStressTemp) TSPageControl.SetActivePage(&CropTempTabSheet);
        if (p == &TabSheetSalinity) {
            PageControlSaltResp.SetActivePage(&TabSheetSaltCC);
            GroupBoxCCxSalt.Visible = false;
        }
        if (p == &ProductionSheet) PageControlProduction.SetActivePage(&CWPtabsheet);
    };
    WSPageControl.OnChange = [this](ui::Control&) {
        if (WSPageControl.ActivePage() == &HISheet) HIPageControl.SetActivePage(&CombinedHITabSheet);
    };
    TSPageControl.OnChange = [this](ui::Control&) { OkButton.SetFocus(); };
    SFPageControl.OnChange = [this](ui::Control&) {
        const bool biomass = SFPageControl.ActivePage() == &TabSheetB;
        PanelEffect.Visible = biomass;
        PanelHide.Visible = biomass;
    };
    if (!perennial_) PageControlSaltResp.OnChange = [this](ui::Control&) { GroupBoxCCxSalt.Visible = false; };
    click(RadioSpecificParam, [this] { ShowSpecificParametersOnly(); });
    click(RadioAllParam, [this] { ShowFullSet(); });
    click(RadioTrB, [this] { PanelCO2.Visible = false; });
    click(RadioWPCO2, [this] {
        PanelCO2.Visible = true;
        GroupBoxLegend.Visible = false;
    });
    click(RadioRangeFile1, [this] { ShowGrowingDegreeDayCharts(); });
    click(RadioRangeCycle1, [this] { ShowGrowingDegreeDayCharts(); });
    click(RadioRangeFile2, [this] { ShowTranspirationColdStressChart(); });
    click(RadioRangeCycle2, [this] { ShowTranspirationColdStressChart(); });
    click(ButtonPlotCVgdd, [this] { PanelCVgdd.Visible = true; });
    click(BitBtnCloseCV, [this] { PanelCVgdd.Visible = false; });
    // The pop-up explanations: a button opens each, its close button hides it again.
    for (const PopUp& p : PopUps()) {
        ui::Panel* panel = p.Panel;
        ui::GroupBox* group = p.Group;
        click(*p.Open,
              [panel, group] { (panel ? static_cast<ui::Control*>(panel) : group)->Visible = true; });
        click(*p.Close,
              [panel, group] { (panel ? static_cast<ui::Control*>(panel) : group)->Visible = false; });
    }
    if (!perennial_) click(Label593, [this] { AgeingPanel.Visible = true; });
    // Beside its own explanation, Smax shows the pattern of a root zone that the soil cuts short (in both
    // windows: the perennial crop's roots are cut short by the soil all the same).
    click(SmaxButton, [this] {
        SmaxPanel.Visible = true;
        SmaxPanelAdj.Visible = PanelSLrestrictedTris.Visible;
    });
    click(CloseSmax, [this] {
        SmaxPanel.Visible = false;
        SmaxPanelAdj.Visible = false;
    });
    auto kept = [](std::function<void()> f) {
        return [f] {
            KeepOnlyWhatTheDisplayDerives keep;
            f();
        };
    };
    change(ComboBoxCV4, kept([this] { ShowGDDVariationBetweenYears(); }));
    change(ComboBoxCO2max, kept([this] { ShowCropWaterProductivity(); }));
    change(ComboBoxM1, [this] { DrawCalendarBar(); });
    change(ComboBoxSoilFertility,
           kept([this] { ApplyFertilityStressLevel(ComboBoxSoilFertility.ItemIndex()); }));
    change(ComboBoxKsSF, [this] { ShowFertilityKsPanel(ComboBoxKsSF.ItemIndex()); });
    change(ComboBoxLayer, kept([this] {
               DisplaySoilLayerWater(ComboBoxLayer.ItemIndex());
               DisplaySalinityResponse(rt::ParseReal(rt::Trim(LabelECe.Caption())).value_or(0.0));
           }));
    SpinECe.OnUpClick = [this](ui::Control& s) { SpinECeUpClick(s); };
    SpinECe.OnDownClick = [this](ui::Control& s) { SpinECeDownClick(s); };
    click(EffectButton, [this] {
        DisplayEffectsPanel.Visible = true;
        TabSheetParam.TabVisible = true;
        TabSFKs.TabVisible = true;
        PanelHide.Visible = SFPageControl.ActivePage() == &TabSheetB;
    });
    click(CloseESFPanel, [this] {
        DisplayEffectsPanel.Visible = false;
        TabSheetParam.TabVisible = false;
        TabSFKs.TabVisible = false;
        PanelEffect.Visible = false;
        SFPageControl.SetActivePage(&TabSFCC);
    });
    change(ComboBoxny, kept([this] {
               LabelSelfThinningYears(ComboBoxny.ItemIndex());
               ShowSelfThinningDecline();
           }));
    change(ComboProcentBrel, kept([this] {
               BiomassDeclinePercent = 95 - 5 * ComboProcentBrel.ItemIndex();
               ShowSelfThinningDecline();
               WidenSelfThinningYears(BiomassDeclineYear, Crop.SelfThinningYears);
           }));
    click(RadioPlotCC, kept([this] {
              PanelDeclinePresentBrel.Visible = false;
              PanelDeclinePresent.Visible = Crop.SelfThinningYears != -9;
              ShowSelfThinningDecline();
              WidenSelfThinningYears(BiomassDeclineYear, Crop.SelfThinningYears);
          }));
    click(RadioPlotBrel, kept([this] {
              if (DisplayActivating) return;
              PanelDeclinePresentBrel.Visible = Crop.SelfThinningYears != -9;
              PanelDeclinePresent.Visible = false;
              ShowSelfThinningDecline();
              WidenSelfThinningYears(BiomassDeclineYear, Crop.SelfThinningYears);
          }));
    click(DisplayButtonGP, [] {
        CreateCalendarForms();
        DisplayGPform->ShowModal();
    });
}

const std::vector<TCropDisplayBase::PopUp>& TCropDisplayBase::PopUps() {
    if (popUps_.empty())
        popUps_ = {
            {&ButtonPlotCVgdd, &BitBtnCloseCV, &PanelCVgdd, nullptr, nullptr, nullptr},
            {&BitBtnStages, &ClosePanel3Button, &GSPanel3, nullptr, "Corresponding ZEM-56 stages",
             "Phases correspondantes ZEM-56"},
            {&ZminButton, &CloseZminPanel, &ZminPanel, nullptr, "Minimum rooting depth",
             "Profondeur minimale"},
            {&ShapeRootButton, &CloseZshapeButton, &ShapePanel, nullptr, "Shape of root expansion",
             "Forme de l'expansion"},
            {&ButtonRootzoneExpansion, &CloseRZEButton, &PanelExpansion, nullptr, "Root zone expansion",
             "Expansion racinaire"},
            {&AgeingButton, &CloseButton, &AgeingPanel, nullptr, "Ageing of the canopy", "Vieillissement"},
            {&BitBtnAdjPaternON, &BitBtnAdjPaternOFF, &PanelAdjPattern, nullptr, "Adjusted pattern",
             "Modèle ajusté"},
            {&BitBtnOpenLegend, &BitBtnCloseLegend, &GroupBoxLegend, nullptr, "Legend", "Légende"},
            {&BitBtnSoil, &BitBtnSoilClose, nullptr, &GroupBoxSoil, "Soil water", "Eau du sol"},
            {&CCxSaltButton, &CloseCCxButton, &GroupBoxCCxSalt, nullptr, "Salinity stress and biomass",
             "Stress de salinité et biomasse"},
            {&BitBtnDetails, &BitBtnDetailsClose, &PanelDetails, nullptr, "Details", "Détails"},
            {&BitBtnFYield, &BitBtnFYieldClose, &PanelFYield, nullptr, "Fresh yield", "Rendement frais"},
        };
    return popUps_;
}

void TCropDisplayBase::CloseAllPopUps() {
    for (const PopUp& p : PopUps())
        (p.Panel ? static_cast<ui::Control*>(p.Panel) : p.Group)->Visible = false;
    for (ui::Control* c : {static_cast<ui::Control*>(&SmaxPanel), static_cast<ui::Control*>(&SmaxPanelAdj),
                           static_cast<ui::Control*>(&DisplayEffectsPanel)})
        c->Visible = false;
}

void TCropDisplayBase::SpinECeDownClick(ui::Control&) {
    double ECe = rt::ParseReal(rt::Trim(LabelECe.Caption())).value_or(0.0);
    if (ECe <= 0) return;
    ECe -= 0.2;
    if (10 * ECe < 0) ECe = 0;
    KeepOnlyWhatTheDisplayDerives keep;
    DisplaySalinityResponse(ECe);
}

void TCropDisplayBase::SpinECeUpClick(ui::Control&) {
    double ECe = rt::ParseReal(rt::Trim(LabelECe.Caption())).value_or(0.0);
    if (ECe >= 60) return;
    KeepOnlyWhatTheDisplayDerives keep;
    DisplaySalinityResponse(ECe + 0.2);
}

void TCropDisplayBase::Guarded(const std::function<void()>& part) {
    try {
        part();
    } catch (const rt::InOutError&) {
        ReportGDDRange();
    }
}

void TCropDisplayBase::ReportGDDRange() {
    if (gddRangeMessageShown_) return;
    gddRangeMessageShown_ = true;
    ShowGDDRangeError();
}

void TCropDisplayBase::ShowSpecificParametersOnly() {
    for (ui::TabSheet* t : {&ETSheet, &TabSheetStress, &TabSheetStressTemp, &TabSheetSalinity})
        t->TabVisible = false;
    SheetBiomassAffected.SetCaption(LangText(" Fertility stress  ", "Stress de fertilité "));
    GroupBoxExcess.Visible = false;
    GroupBoxExcessBis.Visible = false;
    ShapeHI.Visible = false;
    LabelZrN.Visible = false;
    LabelCDC.Visible = false;
    for (ui::Control* c :
         {static_cast<ui::Control*>(&ZminPanel), static_cast<ui::Control*>(&ZminButton),
          static_cast<ui::Control*>(&ShapePanel), static_cast<ui::Control*>(&ShapeRootButton)})
        c->Visible = false;
}

void TCropDisplayBase::ShowFullSet() {
    for (ui::TabSheet* t : {&ETSheet, &TabSheetStress, &TabSheetStressTemp, &TabSheetSalinity})
        t->TabVisible = true;
    SheetBiomassAffected.SetCaption(LangText(" Fertility ", "Fertilité "));
    LabelZrN.Visible = true;
    LabelCDC.Visible = true;
    ShowHIShortfall();
    // A root zone of constant depth has no expansion to explain.
    const bool deepens = rt::Round(100 * Crop.Zmin) != rt::Round(100 * Crop.Zmax);
    ZminButton.Visible = deepens;
    ShapeRootButton.Visible = deepens;
}

void TCropDisplayBase::SetCaptions() {
    SetCaption(perennial_ ? LangText("   Display of Perennial crop characteristics",
                                     " Affichage des caractéristiques des cultures pérennes")
                          : LangText(" Display of Crop characteristics",
                                     " Affichage des caractéristiques de la culture"));
    struct Sheet {
        ui::TabSheet* T;
        const char* En;
        const char* Fr;
        const char* FrPerennial;
    };
    const Sheet sheets[] = {
        {&Description, " Description ", "Description ", nullptr},
        {&SheetMode, " Mode ", "Mode ", nullptr},
        {&DevelopmentSheet, " Development ", "Développement ", nullptr},
        {&TabSheetCCo, "Initial canopy cover ", " Couverture initiale ", nullptr},
        {&CanopySheet, " Canopy development  ", " Développement canopée ", nullptr},
        {&TabSheetRoot, " Root deepening ", " Enfoncement racinaires ", " Enfoncement racinaire "},
        {&TabSelfThinning, " Self-thinning ", " Auto-éclaircissement ", nullptr},
        {&ETSheet, " ET ", "ET ", nullptr},
        {&TabSheetKc, "  Coefficients ", "  Coefficients ", nullptr},
        {&TabSheetExtract, "  Water extraction pattern    ", "  Modèle d'extraction de l'eau    ", nullptr},
        {&ProductionSheet, " Production ", "Production ", nullptr},
        {&CWPtabsheet, "  Crop Water Productivity     ", "  Productivité de l'eau de la biomasse     ",
         " Productivité de l'eau "},
        {&HItabSheet, "  Harvest Index    ", "  Indice de récolte    ", " Indice Récolte "},
        {&TabSheetDryMatter, " Water content ", " Teneur en eau ", " Teneur eau "},
        {&TabSheetProductionSim, " Yield potential ", " Potentiel de rendement ", " Potentiel rendement "},
        {&TabSheetTransfer, " Transfer assimilates", " Transfert biomasse", nullptr},
        {&TabSheetStress, " Water ", "Eau ", nullptr},
        {&LeafExpSheet, " Canopy expansion   ", " Expansion CC ", nullptr},
        {&StomataSheet, " Stomatal closure  ", " Fermeture des stomates ", nullptr},
        {&SenescenceSheet, " Early canopy senescence  ", " Sénescence précoce ", nullptr},
        {&AerationSheet, " Aeration stress  ", " Stress d'aération", nullptr},
        {&HISheet, " Harvest Index  ", " Indice de Récolte ", nullptr},
        {&PolinationWSTabSheet, " During flowering  ", " Pendant Floraison ", nullptr},
        {&DuringFlorTabSheet, " During yield formation  ", " Pendant la formation du rendement ", nullptr},
        {&CombinedHITabSheet, " Overview  ", " Synopsis ", nullptr},
        {&TabSheetStressTemp, " Temperature ", "Température ", nullptr},
        {&CropTempTabSheet, " Crop development  ", " Développement de la couverture végétale ", nullptr},
        {&TranspTabSheet, " Crop transpiration  ", " Transpiration de la culture  ", nullptr},
        {&HITSTabSheet, " Pollination ", " Pollinisation ", nullptr},
        {&TabSheetSalinity, " Salinity ", "Salinité ", nullptr},
        {&TabSheetSaltCC, " Canopy Cover  ", " Couverture  ", nullptr},
        {&TabSheetSaltSto, " Stomatal closure  ", " Fermeture stomatale ", nullptr},
        {&TabSFCC, "Canopy", "Couverture", nullptr},
        {&TabSheetWP, "Water Productivity", "Productivité", nullptr},
        {&TabSheetB, "Biomass", "Biomasse", nullptr},
        {&TabSheetRelation, "Biomass - Stress", "Biomasse - Stress", nullptr},
        {&TabSFKs, "Ks curves", "Courbes Ks", nullptr},
        {&TabSheetParam, "Crop parameters", "Paramètres", nullptr},
        {&TabGrowingPeriod, " Calendar ", "Calendrier ", nullptr},
    };
    for (const Sheet& s : sheets)
        s.T->SetCaption(LangText(s.En, perennial_ && s.FrPerennial ? s.FrPerennial : s.Fr));
    for (const CaptionText& c : captions_)
        c.Control->SetCaption(LangText(c.En, c.Fr));
    RadioSpecificParam.SetCaption(LangText("Limited set", "Set limité"));
    RadioAllParam.SetCaption(LangText("Full set", "Set complet"));
    LabelCal3.SetCaption(LangText("Corresponding ZEM-56 stages", "Phases correspondantes ZEM-56"));
    LabelCO2warning.SetCaption(
        LangText("WARNING: for [CO2] above 550 ppm", "ATTENTION: pour la [CO2] au-dessus de 550 ppm"));
    LabelC3.SetCaption(LangText(" season", " saison"));
    BitBtnCloseCV.SetCaption(LangText("close", "fermer"));
    for (const PopUp& p : PopUps()) {
        if (p.OpenEn) p.Open->SetCaption(LangText(p.OpenEn, p.OpenFr));
        p.Close->SetCaption(BitBtnCloseCV.Caption());
    }
    CloseSmax.SetCaption(BitBtnCloseCV.Caption());
    SmaxButton.SetCaption(LangText("Maximum root water extraction", "Extraction maximale par les racines"));
    LabelCCxSaltX.SetCaption(
        LangText("across: biomass reduction (%)", "horizontal: réduction de la biomasse (%)"));
    LabelCCxSaltY.SetCaption(LangText("down: salinity stress (%)", "vertical: stress de salinité (%)"));
    ButtonPlotCVgdd.SetCaption(
        LangText("Variation of the degree-days between years", "Variation des degrés-jours entre années"));
    EffectButton.SetCaption(LangText("More details", "Plus de détails"));
    CloseESFPanel.SetCaption(BitBtnCloseCV.Caption());
    const auto months = MonthAbbreviations(Language);
    for (int i = 0; i < 12; ++i)
        LabelGC[i].SetCaption(months[i]);
    DisplayButtonGP.SetCaption(LangText("Display the internal calendar", "Afficher le calendrier interne"));
    RadioPlotCC.SetCaption(LangText("Canopy decline", "Déclin de la couverture"));
    RadioPlotBrel.SetCaption(LangText("Relative Biomass", "Biomasse relative"));
    RadioRangeFile1.SetCaption(
        LangText("Time range of the temperature file", "Période du fichier de température"));
    RadioRangeCycle1.SetCaption(LangText("Growing cycle of the crop", "Cycle de croissance de la culture"));
    RadioRangeFile2.SetCaption(RadioRangeFile1.Caption());
    RadioRangeCycle2.SetCaption(RadioRangeCycle1.Caption());
    LabelNoTempFile1.SetCaption(LangText("No temperature file: default air temperatures",
                                         "Pas de fichier de température: températures par défaut"));
    const char* soilEn[] = {"No stress", "Mild stress", "Moderate stress", "Severe stress", "As calibrated"};
    const char* soilFr[] = {"Pas de stress", "Stress léger", "Stress modéré", "Stress sévère",
                            "Comme calibré"};
    for (int i = 0; i < 5; ++i)
        ComboBoxSoilFertility.Items[i] = LangText(soilEn[i], soilFr[i]);
    const char* ksEn[] = {"Leaf expansion growth", "Maximum canopy cover", "Decline canopy cover",
                          "Crop water productivity"};
    const char* ksFr[] = {"L'expansion des feuilles", "Couverture maximale", "Déclin de la couverture",
                          "Productivité de l'eau"};
    for (int i = 0; i < 4; ++i)
        ComboBoxKsSF.Items[i] = LangText(ksEn[i], ksFr[i]);
}

void TCropDisplayBase::FillDescription() {
    const rep_Crop& c = Crop;
    FileNameEdit.SetText(CropFile);
    CropDescriptionEdit.SetText(CropDescription);
    const char* methods[] = {LangText("Crop is sown", "Semis direct"),
                             LangText("Crop is transplanted", "Repiquage"), LangText("Regrowth", "Repousse")};
    LabelPlMethod.SetCaption(methods[std::clamp(c.PlantingMethod, 0, 2)]);
    LabelModeCycle.SetCaption(c.CalendarDaysMode
                                  ? LangText("in calendar days", "en jours calendaires")
                                  : LangText("in growing degree-days (GDDay)", "en degrés-jours (GDD)"));
    LabelAdjusted.SetCaption(c.CalendarDaysMode
                                 ? LangText("canopy development NOT adjusted to air temperature",
                                            "développement du couvert végétal NON ajusté à la température")
                                 : LangText("canopy development adjusted to air temperature",
                                            "développement du couvert végétal ajusté à la température"));
    LabelDeterminancy.SetCaption(
        c.FloweringDeterminancy
            ? LangText("Determinancy linked with flowering (determinant crop)",
                       "Croissance déterminée liée à la floraison (culture déterminante)")
            : LangText("Determinancy NOT linked with flowering (indeterminant crop)",
                       "Croissance déterminée NON liée à la floraison (culture non-déterminante)"));
    LabelDeterminancy.Visible = !perennial_ && c.CropKind == CropKindFruitGrain;
    if (perennial_)
        LabelYearSeason.SetCaption(DisplaySeason == 1 ? LangText("1st", "1ère")
                                                      : LangText("not 1st", "pas la 1ère"));
}

void TCropDisplayBase::FillDevelopment() {
    const rep_Crop& c = Crop;
    LabelCoverSeedling.SetCaption(R(c.SeedlingCover, 10, 2) + LangText("  cm2/plant ", "  cm2/plante "));
    LabelSizePlant.SetCaption(R(c.RegrowthPlantCover, 10, 2) + LangText("  cm2/plant ", "  cm2/plante "));
    if (c.PlantingMethod == PlantingRegrowth) {
        LabelCCo.SetCaption("  " + R(100 * c.RegrowthCCo, 8, 2) + " % ");
    } else {
        LabelCCo.SetCaption("  " + R(100 * c.CCo, 8, 2) + " % ");
        LabelClassCCo.SetCaption(crop_display::InitialCanopyClass(100 * c.CCo));
    }
    LabelPlantDens.SetCaption(crop_display::PlantsPerHectareText(c.PlantsPerHa) +
                              LangText("  plants/ha ", "  plantes/ha "));
    LabelPlperm2.SetCaption(R(c.PlantsPerHa / 10000.0, 10, 1) + LangText("  plants/m2 ", "  plantes/m2 "));
    LabelCCx.SetCaption(R(100 * c.CCx, 6, 0) + " % ");
    LabelClassCCx.SetCaption(crop_display::MaximumCanopyClass(100 * c.CCx));
    LabelCDC.SetCaption(R(100 * c.CDC, 7, 1) + LangText(" %/day ", " %/jour "));
    ShowCanopyDecline();
    ShowEmergenceAndCanopyGrowth();
    ShowPlantingMethodTexts();
}

void TCropDisplayBase::FillMode() {
    const rep_Crop& c = Crop;
    rep_param& p = ProgramSettings;
    LabelTbase.SetCaption(R(c.Tbase, 5, 1) + " °C ");
    LabelTx.SetCaption(R(c.Tupper, 5, 1) + " °C ");
    LabelTbasebis.SetCaption(LabelTbase.Caption());
    LabelTxbis.SetCaption(LabelTx.Caption());
    const double gdd = crop_display::FitDefaultTemperaturesForGDD(p, c.Tbase, c.Tupper);
    TMinGSlabel1.SetCaption(" Tmin: " + R(p.DefaultTmin, 5, 1) + " °C ");
    TmaxGSlabel1.SetCaption(" Tmax: " + R(p.DefaultTmax, 5, 1) + " °C ");
    GDDLabel1.SetCaption(R(gdd, 10, 1) + LangText(" °C day", " °C jour"));
    GDDLabel2.SetCaption(GDDLabel1.Caption());
    LabelTempFile1.SetCaption(TemperatureFile);
    LabelFromTempFile1.SetCaption(LangText("From: ", "De: ") +
                                  rt::Trim(crop_display::RecordDateText(TemperatureRecord.PeriodStartText)));
    LabelToTempFile1.SetCaption(LangText("To  : ", "A  : ") +
                                rt::Trim(crop_display::RecordDateText(TemperatureRecord.PeriodEndText)));
    const bool none = NoTemperatureFile();
    PanelNoTempFile1.Visible = none;
    PanelTimeRange1.Visible = !none;
    if (!none) {
        RadioRangeFile1.SetChecked(true);
        const bool linked = TemperatureRecord.PeriodStartYear != 1901;
        RadioRangeCycle1.Enabled = linked;
        RadioRangeCycle2.Enabled = linked;
    }
    RadioRangeFile2.SetChecked(RadioRangeFile1.Checked());
    if (!RadioRangeFile2.Checked()) RadioRangeCycle2.SetChecked(true);
    RadioRangeFile2.Visible = !none;
    RadioRangeCycle2.Visible = !none;
}

void TCropDisplayBase::FormActivate(ui::Control&) {
    KeepOnlyWhatTheDisplayDerives keep;
    gddRangeMessageShown_ = false;
    saltFitted_ = false;
    rep_Crop& c = Crop;
    if (perennial_) DisplaySeason = Simulation.CultivationYear;
    if (!perennial_) SetCaptions();
    DisplayActivating = true;
    CloseAllPopUps();
    CropPages.SetActivePage(&Description);
    RadioSpecificParam.SetChecked(true);
    ShowSpecificParametersOnly();
    Simulation.CanopyPlotActive = false;
    Simulation.DevelopmentDelay = 0;
    FillDescription();
    // Tabs of the other kind of crop.
    TabSelfThinning.TabVisible = perennial_;
    TabSheetTransfer.TabVisible = perennial_;
    GroupBoxGPCalendar.Visible = perennial_;
    if (!NoTemperatureFile() && !WriteTCropFile(c.FirstCropDay, c.LastCropDay))
        ui::ShowMessage(MissingTemperatureFileText());
    if (perennial_) {
        SetCaptions();
        int L12 = c.DaysToCCx, L123 = c.DaysToSenescenceStart;
        double CGC = c.CGC;
        DeriveStageLengths(c.DaysToEmergence, c.DaysToMaturity, true, CGC, L12, c.StageLengths, L123,
                           c.PlantingMethod, c.DaysSeedlingToRegrowthCC, c.CDC, c.CCo, c.CCx);
        c.DaysToCCx = L12;
        c.CGC = CGC;
        c.DaysToSenescenceStart = L123;
    }
    AdaptDisplayToCropKind();
    DisplayStageLengths = c.StageLengths;
    GSPanel3.Visible = false;
    FillDevelopment();
    FillMode();
    if (!perennial_) ShowFloweringAndExcessFruits();
    FillRoots();
    ShowDevelopmentMode();
    LabelKcTop.SetCaption("  " + R(c.KcTrx, 6, 2) + "  ");
    LabelKcDecline.SetCaption(R(c.KcAgeingDecline, 6, 3) + LangText(" %/day", " %/jour"));
    LabelKcDeclinebis.SetCaption(LabelKcDecline.Caption());
    LabelCCeffectLate.SetCaption(rt::Trim(rt::FormatInt(c.LateCanopyEvapEffect, 6)) + " %");
    LabelMulch.SetCaption(rt::FormatInt(FieldManagement.MulchCoverSeason, 3));
    LabelWPgram.SetCaption(R(c.WPStar, 6, 1) + " g/m2 ");
    LabelWPyPr.SetCaption(" " + rt::Trim(rt::FormatInt(c.WPYieldFormation, 6)) +
                          LangText(" % of WP* ", " % de WP* "));
    GroupBoxWPy.Visible = c.WPYieldFormation < 100;
    LabelWPadapted.SetCaption(rt::Trim(rt::FormatInt(c.CO2SinkStrength, 6)) +
                              LangText(" % sink strength", " % force puits"));
    AdaptedBox.Visible = c.WPStar < 35;
    ComboBoxCO2max.SetItemIndex(0);
    Guarded([this] { ShowCropWaterProductivity(); });
    RadioTrB.SetChecked(true);
    PanelCO2.Visible = false;
    LabelHIbis.SetCaption(" " + rt::Trim(rt::FormatInt(c.HIo, 6)) + " % ");
    if (perennial_) FillSelfThinning();
    FillWaterStress();
    WSPageControl.SetActivePage(&LeafExpSheet);
    DisplayFertilityPage();
    TabSheetParam.TabVisible = false;
    TabSFKs.TabVisible = false;
    PanelEffect.Visible = false;
    SFPageControl.SetActivePage(&TabSFCC);
    LabelFertParams.SetCaption(LangText("Shape factors: CGC ", "Facteurs de forme: CGC ") +
                               R(c.FertilityShapeCGC, 6, 2) + ", CCx " + R(c.FertilityShapeCCx, 6, 2) +
                               ", WP " + R(c.FertilityShapeWP, 6, 2) + LangText(", decline ", ", déclin ") +
                               R(c.FertilityShapeDecline, 6, 2));
    FillTemperatureStress();
    ComboBoxLayer.SetItemIndex(0);
    DisplaySoilLayerWater(0);
    DisplaySalinityPage();
    LabelSaltClass.SetCaption(crop_display::SalinityToleranceClass(c.ECeLower));
    FillET();
    ComboBoxM1.SetItemIndex(0);
    DrawDevelopmentCharts();
    FillDryMatter();
    ShowYieldPotential();
    if (perennial_) ShowAssimilateTransfer();
    TabSheetRelation.TabVisible = crop_display::FertilityResponseConsidered(c);
    if (TabSheetRelation.TabVisible) DrawFertilityRelationship();
    DisplayActivating = false;
    ComboBoxCV4.SetItemIndex(2);
    ShowGrowingDegreeDayCharts();
    PanelCVgdd.Visible = false;
    CropPages.SetActivePage(&Description);
    OkButton.SetFocus();
}

void CreateCropDisplayForms() {
    if (!DisplayCropForm) DisplayCropForm = new TDisplayCropForm;
    if (!DisplayCropPlusMenu) DisplayCropPlusMenu = new TDisplayCropPlusMenu;
}

void ShowCropDisplay() {
    CreateCropDisplayForms();
    if (Crop.CropKind >= CropKindLeafy && Crop.CropKind <= CropKindRootTuber)
        DisplayCropForm->ShowModal();
    else if (Crop.CropKind == CropKindForage)
        DisplayCropPlusMenu->ShowModal();
}
