// The evaluation window: time charts, observation days and statistics of agreement per variable.
#include "results/windows/EvaluationWindow.h"
#include "dialogs/DateControls.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/RunDays.h"
#include "dialogs/ValidatedInput.h"
#include "results/Evaluation.h"
#include "results/windows/ObsInput.h"
#include "results/windows/ObservationGrid.h"
#include "runtime/Numbers.h"

// Compares simulated with observed values of three variables in one modal window, as time charts,
// value grids and graded statistics. OpenObsMenu puts the run's current day, biomass and run text
// into hidden controls and shows the form. The first activation then sets periods and tops, reads
// the observations into a shared grid, copies them to a grid per variable, draws the charts and
// forms the statistics. Handlers work through the Vars table, whose entries point at the controls
// and chart limits of one variable. PlotEvaluation must run before the scatter is drawn, because
// it writes the simulated column the scatter reads.
TObsMenu* ObsMenu = nullptr;

namespace {

constexpr int KeyEnter = 13;
constexpr int VarCC = 0;
constexpr int VarB = 1;
constexpr int VarSWC = 2;

// What differs between the three variables.
struct VariableTraits {
    // Selects the variable in the calls that read the simulated days and compute the statistics.
    int Kind;
    // The standard deviation is read from the column right after this one, so the two must stay
    // neighbours in the observation grid.
    int MeanColumn;    // of the observation grid
    int ValueDecimals; // simulated value in the grid, width 9
    int AverageWidth, AverageDecimals;
    // The scatter top is the first of Start, Start + Step, Start + 2 * Step and so on that lies
    // above the largest value. Factor turns that comparison into one of whole numbers: 10 compares
    // to one decimal, 1000 to three.
    int ScatterStart, ScatterStep, ScatterFactor;
    // Both the typed origin and the spin buttons are held to this distance, which keeps the
    // scatter range above zero when the origin is set.
    int OriginGap; // the origin stays this far below the scatter top
    ui::TColor AreaColor;
};

// The rows are reached by VarCC, VarB and VarSWC, and Bind fills Vars in the same order. Moving a
// row here without moving the other two would pair one variable's controls with another's columns
// and units.
const VariableTraits Traits[3] = {
    {EvalCanopyCover, ObsColCCMean, 1, 6, 1, 10, 5, 10, 10, ui::clLime},
    {EvalBiomass, ObsColBMean, 3, 8, 3, 1, 1, 1000, 1, ui::clLime},
    {EvalSoilWater, ObsColSWCMean, 1, 6, 1, 10, 10, 10, 10, ui::clBlue},
};

const ui::TColor GradeGreen = ui::RGB(0x00, 0xFF, 0x00);
const ui::TColor GradeRed = ui::RGB(0xFF, 0x00, 0x00);

// Turns computed chart positions and tops into whole pixels or units. The result is narrowed to
// int, so it is meant for values of chart size.
int R(double x) {
    return static_cast<int>(rt::Round(x));
}

bool EmptyText(const std::string& s) {
    return rt::Trim(s).empty();
}

// The number of a cell; false when the cell is empty or holds no number.
bool CellValue(const ui::StringGrid& Grid, int Col, int Row, double& Value) {
    // A blank cell is told apart from a zero here, so callers can skip a missing observation
    // instead of drawing or grading it as 0.
    const std::string text = rt::Trim(Grid.Cells(Col, Row));
    return !text.empty() && rt::TryStrToFloat(text, Value);
}

// The grading pattern of a value: 0 three green, 1 two green, 2 one green, 3 one red, 4 two red,
// 5 three red. Bounds: the lowest value of each pattern (or, with Upper, the highest).
int GradePattern(double Value, const std::array<double, 5>& Bounds, bool Upper) {
    // The first bound that holds wins, so the bounds must run from the best pattern to the worst.
    // With {0.9, 0.8, 0.7, 0.5, 0.0} a value of 0.75 fails the first two and stops at 2, one
    // green. With Upper and {5, 15, 25, 35, 45} a value of 28 stops at 3, one red.
    for (int p = 0; p < 5; ++p)
        if (Upper ? Value <= Bounds[p] : Value >= Bounds[p]) return p;
    // Reached when no bound holds, which includes a NaN, since its comparisons are false.
    return 5;
}

// Sets colour and visibility but no positions. PlaceGradeShapes reads the visibility left here, so
// it has to be called afterwards. Pattern 4, for example, gives two red shapes: S1 and S2 shown,
// S3 hidden.
void ApplyGrade(ui::Shape& S1, ui::Shape& S2, ui::Shape& S3, int Pattern) {
    const ui::TColor colour = Pattern <= 2 ? GradeGreen : GradeRed;
    // Three shapes for the extremes, two next to them, one in the middle.
    const int count = (Pattern == 0 || Pattern == 5) ? 3 : (Pattern == 1 || Pattern == 4) ? 2 : 1;
    S1.Visible = count >= 2;
    S2.Visible = true;
    S3.Visible = count == 3;
    for (ui::Shape* s : {&S1, &S2, &S3})
        s->Brush.Color = colour;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Water levels of the sampled depth
// ---------------------------------------------------------------------------------------------------

void SoilWaterLevelsForDepth(double Depth, double& DepthReached, double& WaterFC, double& WaterWP,
                             double& WaterSAT) {
    // Adds up the water of the compartments from the surface down to Depth, at saturation, field
    // capacity and wilting point. If the profile ends earlier, the sums cover what there is and
    // DepthReached stays below Depth, which is how the caller notices it.
    DepthReached = 0.0;
    WaterFC = WaterWP = WaterSAT = 0.0;
    // Depths are compared in whole centimetres, so that the rounding error of adding thicknesses
    // does not pull in one compartment too many.
    const long long depthCm = rt::Round(Depth * 100.0);
    for (int i = 0; i < NrCompartments && i < MaxCompartments; ++i) {
        const rep_Compartment& c = SoilCompartments[i];
        DepthReached += c.Thickness;
        double f = 1.0;
        // The compartment that passes the sampled depth counts for the part above it. With
        // compartments of 0.10 m and a depth of 0.25 m, the third reaches 0.30 m, part is 0.25 -
        // 0.20 = 0.05 and f is 0.5. DepthReached itself is not cut back and stays at 0.30.
        if (DepthReached > Depth) {
            const double part = Depth - (DepthReached - c.Thickness);
            f = (part > 0.0 && c.Thickness > 0.0) ? part / c.Thickness : 0.0;
        }
        // Horizon numbers count from 1 and the array from 0. A number outside the range falls back
        // to the nearest valid horizon, which keeps the index inside the array.
        const int horizon = std::clamp(c.HorizonNr, 1, MaxHorizons) - 1;
        const rep_SoilHorizon& h = SoilHorizons[horizon];
        // Water content is in volume percent and thickness in metres, so the factor 10 gives
        // millimetres: 40 % over 0.10 m is 10 * 40 * 0.10 = 40 mm.
        WaterSAT += f * 10.0 * h.SAT * c.Thickness;
        WaterFC += f * 10.0 * h.FC * c.Thickness;
        WaterWP += f * 10.0 * h.WP * c.Thickness;
        if (rt::Round(DepthReached * 100.0) >= depthCm) break;
    }
}

// ---------------------------------------------------------------------------------------------------
// Layout
// ---------------------------------------------------------------------------------------------------

TObsMenu::TObsMenu() : ui::Form("ObsMenu") {
    // Bind comes first because LayOut and WireEvents reach many controls through the pointers in
    // Vars, which are not set before it.
    Bind();
    LayOut();
    WireEvents();
}

// Gives each variable one entry with the same set of pointers, so that layout, drawing and
// handlers can be written once and run for an index. A control added to EvalVariable needs a line
// in the three blocks below, or its pointer is missing for a variable.
void TObsMenu::Bind() {
    {
        EvalVariable& x = Vars[0];
        x.Tab = &TabCC;
        x.Pages = &PageControlCC;
        x.PlotPage = &TabSheetPlotCC;
        x.ValuesPage = &TabSheetValuesCC;
        x.StatisticsPage = &TabSheetStatisticsCC;
        x.Chart = &ImageCC;
        x.TopLabel = &LabelCCmax;
        x.Day1Label = &LabelCCDay1;
        x.DayNLabel = &LabelCCDayN;
        x.ObsDay1Caption = &LabelObsDay1CC;
        x.ObsDay1Label = &LabelDay1CC;
        x.DepthCaption = &LabelDepthCC;
        x.DepthLabel = &LabelZsoilCC;
        x.ScaleButton = &ScaleButtonCC;
        x.ScalePanel = &PanelScaleCC;
        x.TopEdit = &EditPlotCCmax;
        x.TopSpin = &SpinButtonScaleCC;
        x.RangeButton = &RangeButtonCC;
        x.RangePanel = &RangePanelCC;
        x.D1 = &ComboD1CC;
        x.M1 = &ComboM1CC;
        x.Y1 = &EditY1CC;
        x.DN = &ComboDNCC;
        x.MN = &ComboMNCC;
        x.YN = &EditYNCC;
        x.Grid = &ObservationsGridCC;
        x.NoStatistics = &LabelNoStatisticsCC;
        x.StatisticsPanel = &PanelStatisticsCC;
        x.SetsCaption = &LabelSetsCC;
        x.AvObsCaption = &LabelAvObsTextCC;
        x.AvSimCaption = &LabelAvSimTextCC;
        x.n = &LabelnCC;
        x.AvObs = &LabelAvObsCC;
        x.AvSim = &LabelAvSimCC;
        x.Indicators = &LabelIndicatorsCC;
        x.NameR = &LabelNamePearsonCC;
        x.NameRMSE = &LabelNameRMSECC;
        x.NameNRMSE = &LabelNameNRMSECC;
        x.NameEF = &LabelNameEFCC;
        x.NameD = &LabelNameWillmottCC;
        x.R = &EditR2CC;
        x.RMSE = &EditRMSECC;
        x.NRMSE = &EditNRMSECC;
        x.EF = &EditEFCC;
        x.D = &EditdCC;
        x.ObservedAxis = &LabelObservedCC;
        x.SimulatedAxis = &LabelSimulatedCC;
        x.Scatter = &Image11CC;
        x.ScatterTop = &LabelR2maxCC;
        x.ScatterTopBis = &LabelR2maxCCbis;
        x.OriginLabel = &LabelCCmin;
        x.OriginLabelBis = &LabelCCminBis;
        x.StDev = &CheckBoxStDevCC;
        x.OriginButton = &ScaleButtonOcc;
        x.OriginPanel = &PanelScaleOcc;
        x.OriginCaption = &LabelOriginCC;
        x.OriginEdit = &EditCCmin;
        x.OriginSpin = &SpinButtonOcc;
        // The order inside each triple matters: the first and third shapes are the ones hidden
        // when a single mark is shown, and the positions run from left to right.
        x.ShapesR = {&ShapeCCr1, &ShapeCCr2, &ShapeCCr3};
        x.ShapesS = {&ShapeCCS1, &ShapeCCS2, &ShapeCCS3};
        x.ShapesN = {&ShapeCCN1, &ShapeCCN2, &ShapeCCN3};
        x.ShapesE = {&ShapeCCE1, &ShapeCCE2, &ShapeCCE3};
        x.ShapesD = {&ShapeCCd1, &ShapeCCd2, &ShapeCCd3};
    }
    {
        EvalVariable& x = Vars[1];
        x.Tab = &TabBiomass;
        x.Pages = &PageControlB;
        x.PlotPage = &TabSheetPlotB;
        x.ValuesPage = &TabSheetValuesB;
        x.StatisticsPage = &TabSheetStatisticsB;
        x.Chart = &ImageB;
        x.TopLabel = &LabelBmax;
        x.Day1Label = &LabelBDay1;
        x.DayNLabel = &LabelBDayN;
        x.ObsDay1Caption = &LabelObsDay1B;
        x.ObsDay1Label = &LabelDay1B;
        x.DepthCaption = &LabelDepthB;
        x.DepthLabel = &LabelZsoilB;
        x.ScaleButton = &ScaleButtonB;
        x.ScalePanel = &PanelScaleB;
        x.TopEdit = &EditPlotBmax;
        x.TopSpin = &SpinButtonScaleB;
        x.RangeButton = &RangeButtonB;
        x.RangePanel = &RangePanelB;
        x.D1 = &ComboD1B;
        x.M1 = &ComboM1B;
        x.Y1 = &EditY1B;
        x.DN = &ComboDNB;
        x.MN = &ComboMNB;
        x.YN = &EditYNB;
        x.Grid = &ObservationsGridB;
        x.NoStatistics = &LabelNoStatisticsB;
        x.StatisticsPanel = &PanelStatisticsB;
        x.SetsCaption = &LabelSetsB;
        x.AvObsCaption = &LabelAvObsTextB;
        x.AvSimCaption = &LabelAvSimTextB;
        x.n = &LabelnB;
        x.AvObs = &LabelAvObsB;
        x.AvSim = &LabelAvSimB;
        x.Indicators = &LabelIndicatorsB;
        x.NameR = &LabelNamePearsonB;
        x.NameRMSE = &LabelNameRMSEB;
        x.NameNRMSE = &LabelNameNRMSEB;
        x.NameEF = &LabelNameEFB;
        x.NameD = &LabelNameWillmottB;
        x.R = &EditR2B;
        x.RMSE = &EditRMSEB;
        x.NRMSE = &EditNRMSEB;
        x.EF = &EditEFB;
        x.D = &EditdB;
        x.ObservedAxis = &LabelObservedB;
        x.SimulatedAxis = &LabelSimulatedB;
        x.Scatter = &Image11B;
        x.ScatterTop = &LabelR2maxB;
        x.ScatterTopBis = &LabelR2maxBbis;
        x.OriginLabel = &LabelBmin;
        x.OriginLabelBis = &LabelBminBis;
        x.StDev = &CheckBoxStDevB;
        x.OriginButton = &ScaleButtonOb;
        x.OriginPanel = &PanelScaleOb;
        x.OriginCaption = &LabelOriginB;
        x.OriginEdit = &EditBmin;
        x.OriginSpin = &SpinButtonOb;
        x.ShapesR = {&ShapeBr1, &ShapeBr2, &ShapeBr3};
        x.ShapesS = {&ShapeBS1, &ShapeBS2, &ShapeBS3};
        x.ShapesN = {&ShapeBN1, &ShapeBN2, &ShapeBN3};
        x.ShapesE = {&ShapeBE1, &ShapeBE2, &ShapeBE3};
        x.ShapesD = {&ShapeBd1, &ShapeBd2, &ShapeBd3};
    }
    {
        EvalVariable& x = Vars[2];
        x.Tab = &TabSWC;
        x.Pages = &PageControlSWC;
        x.PlotPage = &TabSheetPlotSWC;
        x.ValuesPage = &TabSheetValuesSWC;
        x.StatisticsPage = &TabSheetStatisticsSWC;
        x.Chart = &ImageSWC;
        x.TopLabel = &LabelSWCmax;
        x.Day1Label = &LabelSWCDay1;
        x.DayNLabel = &LabelSWCDayN;
        x.ObsDay1Caption = &LabelObsDay1SWC;
        x.ObsDay1Label = &LabelDay1SWC;
        x.DepthCaption = &LabelDepthSWC;
        x.DepthLabel = &LabelZsoilSWC;
        x.ScaleButton = &ScaleButtonSWC;
        x.ScalePanel = &PanelScaleSWC;
        x.TopEdit = &EditPlotSWCmax;
        x.TopSpin = &SpinButtonScaleSWC;
        x.RangeButton = &RangeButtonSWC;
        x.RangePanel = &RangePanelSWC;
        x.D1 = &ComboD1SWC;
        x.M1 = &ComboM1SWC;
        x.Y1 = &EditY1SWC;
        x.DN = &ComboDNSWC;
        x.MN = &ComboMNSWC;
        x.YN = &EditYNSWC;
        x.Grid = &ObservationsGridSWC;
        x.NoStatistics = &LabelNoStatisticsSWC;
        x.StatisticsPanel = &PanelStatisticsSWC;
        x.SetsCaption = &LabelSetsSWC;
        x.AvObsCaption = &LabelAvObsTextSWC;
        x.AvSimCaption = &LabelAvSimTextSWC;
        x.n = &LabelnSWC;
        x.AvObs = &LabelAvObsSWC;
        x.AvSim = &LabelAvSimSWC;
        x.Indicators = &LabelIndicatorsSWC;
        x.NameR = &LabelNamePearsonSWC;
        x.NameRMSE = &LabelNameRMSESWC;
        x.NameNRMSE = &LabelNameNRMSESWC;
        x.NameEF = &LabelNameEFSWC;
        x.NameD = &LabelNameWillmottSWC;
        x.R = &EditR2SWC;
        x.RMSE = &EditRMSESWC;
        x.NRMSE = &EditNRMSESWC;
        x.EF = &EditEFSWC;
        x.D = &EditdSWC;
        x.ObservedAxis = &LabelObservedSWC;
        x.SimulatedAxis = &LabelSimulatedSWC;
        x.Scatter = &Image11SWC;
        x.ScatterTop = &LabelR2maxSWC;
        x.ScatterTopBis = &LabelR2maxSWCbis;
        x.OriginLabel = &LabelSWCmin;
        x.OriginLabelBis = &LabelSWCminBis;
        x.StDev = &CheckBoxStDevSWC;
        x.OriginButton = &ScaleButtonOswc;
        x.OriginPanel = &PanelScaleOswc;
        x.OriginCaption = &LabelOriginSWC;
        x.OriginEdit = &EditSWCmin;
        x.OriginSpin = &SpinButtonOswc;
        x.ShapesR = {&ShapeSWCr1, &ShapeSWCr2, &ShapeSWCr3};
        x.ShapesS = {&ShapeSWCS1, &ShapeSWCS2, &ShapeSWCS3};
        x.ShapesN = {&ShapeSWCN1, &ShapeSWCN2, &ShapeSWCN3};
        x.ShapesE = {&ShapeSWCE1, &ShapeSWCE2, &ShapeSWCE3};
        x.ShapesD = {&ShapeSWCd1, &ShapeSWCd2, &ShapeSWCd3};
    }
    // Limits and periods stay separate ints that can be reached by name or through Vars, and both
    // ways lead to the same storage. PrepareEvaluationWindow relies on this when it sets CCPlotMax
    // by name and ShowTopLabel then reads it through the pointer.
    const std::array<int*, 3> from = {&CCFromDay, &BFromDay, &SWCFromDay};
    const std::array<int*, 3> to = {&CCToDay, &BToDay, &SWCToDay};
    const std::array<int*, 3> top = {&CCPlotMax, &BPlotMax, &SWCPlotMax};
    const std::array<int*, 3> scatterTop = {&CCScatterMax, &BScatterMax, &SWCScatterMax};
    const std::array<int*, 3> origin = {&CCScatterOrigin, &BScatterOrigin, &SWCScatterOrigin};
    for (int v = 0; v < 3; ++v) {
        EvalVariable& x = Vars[v];
        x.Kind = Traits[v].Kind;
        x.FromDay = from[v];
        x.ToDay = to[v];
        x.PlotMax = top[v];
        x.ScatterMax = scatterTop[v];
        x.ScatterOrigin = origin[v];
    }
}

// Sets positions, styles and starting visibility once, from the constructor. Texts are left to
// SetObsMenuCaptions, since they depend on the language at the time of showing.
void TObsMenu::LayOut() {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 820, 652);
    // These carry the current day, the biomass and the run text from OpenObsMenu into the window.
    // They are data holders and not meant to be seen.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&EditDayNr, &EditBmax, &LabelRunNr})
        c->Visible = false;

    PageObs.SetBounds(8, 8, 804, 596);
    for (ui::TabSheet* t : {&TabDescription, &TabCC, &TabBiomass, &TabSWC, &TabObs})
        t->SetBounds(4, 24, 796, 568);

    PlaceObsFileControls(*this);
    ObsDescriptionEdit.ReadOnly = true;

    LabelObsDay1.SetBounds(8, 12, 0, 13);
    LabelDay1.SetBounds(230, 12, 0, 13);
    LabelDepth.SetBounds(8, 32, 0, 13);
    LabelZsoil.SetBounds(230, 32, 0, 13);
    ObservationsGrid.SetBounds(8, 86, 780, 440);
    SetUpObservationsGrid(ObservationsGrid, false);
    PlaceObsColumnHeadings(*this, 54);

    for (int v = 0; v < 3; ++v) {
        EvalVariable& x = Vars[v];
        x.Pages->SetBounds(4, 4, 788, 560);
        for (ui::TabSheet* t : {x.PlotPage, x.ValuesPage, x.StatisticsPage})
            t->SetBounds(4, 24, 780, 532);

        // Graphical page: the chart, its top and period buttons to the right, the period below.
        x.TopLabel->SetBounds(8, 24, 0, 13);
        x.Chart->SetBounds(90, 24, 594, 282);
        x.ScaleButton->SetBounds(692, 24, 80, 28);
        x.RangeButton->SetBounds(692, 60, 80, 28);
        x.ScalePanel->SetBounds(692, 96, 80, 36);
        x.TopEdit->SetBounds(6, 7, 48, 21);
        x.TopSpin->SetBounds(56, 5, 18, 26);
        x.Day1Label->SetBounds(90, 312, 0, 13);
        x.DayNLabel->SetBounds(580, 312, 0, 13);
        x.RangePanel->SetBounds(90, 336, 594, 36);
        x.D1->SetBounds(8, 7, 48, 21);
        x.M1->SetBounds(60, 7, 100, 21);
        x.Y1->SetBounds(164, 7, 56, 21);
        x.DN->SetBounds(330, 7, 48, 21);
        x.MN->SetBounds(382, 7, 100, 21);
        x.YN->SetBounds(486, 7, 56, 21);
        for (ui::ComboBox* c : {x.D1, x.M1, x.DN, x.MN})
            c->Style = ui::csDropDownList;
        // The items run from 1 to 31 without gaps, so that the item index is the day minus 1, as
        // ShowRangeDate assumes.
        for (ui::ComboBox* c : {x.D1, x.DN})
            for (int d = 1; d <= 31; ++d)
                c->Items.push_back(rt::FormatInt(d, 3));
        x.ObsDay1Caption->SetBounds(8, 390, 0, 13);
        x.ObsDay1Label->SetBounds(230, 390, 0, 13);
        x.DepthCaption->SetBounds(8, 412, 0, 13);
        x.DepthLabel->SetBounds(230, 412, 0, 13);

        // Numerical page.
        x.Grid->SetBounds(8, 8, 500, 500);
        // The row number and the date stay in view as the two fixed columns.
        x.Grid->FixedCols = 2;
        x.Grid->FixedRows = 1;
        x.Grid->Options &= ~ui::goEditing;
        x.Grid->SetColCount(6);
        const int widths[] = {32, 120, 80, 80, 80, 80};
        for (int c = 0; c < 6; ++c)
            x.Grid->ColWidths(c) = widths[c];

        // Statistics page: the panel covers the text shown when there are too few pairs.
        x.NoStatistics->SetBounds(16, 16, 0, 13);
        x.NoStatistics->Visible = false; // shown in place of the panel when there are too few pairs
        x.StatisticsPanel->BevelOuter = ui::bvNone;
        x.StatisticsPanel->SetBounds(0, 0, 780, 532);
        x.SetsCaption->SetBounds(16, 16, 0, 13);
        x.n->SetBounds(330, 16, 0, 13);
        x.AvObsCaption->SetBounds(16, 36, 0, 13);
        x.AvObs->SetBounds(330, 36, 0, 13);
        x.AvSimCaption->SetBounds(16, 56, 0, 13);
        x.AvSim->SetBounds(330, 56, 0, 13);
        x.Indicators->SetBounds(16, 96, 0, 13);
        x.Indicators->Font.Style = ui::fsBold;
        // The three arrays must list the indicators in the same order, since one index picks the
        // name, the edit and the shapes of a row. ShapesS belongs to RMSE and ShapesN to NRMSE.
        const std::array<ui::Label*, 5> names = {x.NameR, x.NameRMSE, x.NameNRMSE, x.NameEF, x.NameD};
        const std::array<ui::Edit*, 5> edits = {x.R, x.RMSE, x.NRMSE, x.EF, x.D};
        const std::array<std::array<ui::Shape*, 3>, 5> shapes = {x.ShapesR, x.ShapesS, x.ShapesN, x.ShapesE,
                                                                 x.ShapesD};
        for (int i = 0; i < 5; ++i) {
            // Rows lie 32 pixels apart from 124 on, so the fifth one starts at 124 + 32 * 4 = 252.
            const int y = 124 + 32 * i;
            names[i]->SetBounds(16, y + 4, 0, 13);
            edits[i]->SetBounds(290, y, 64, 21);
            edits[i]->ReadOnly = true;
            for (int s = 0; s < 3; ++s) {
                shapes[i][s]->ShapeType = ui::stCircle;
                shapes[i][s]->SetBounds(362 + 24 * s, y + 2, 18, 18);
                shapes[i][s]->Visible = false;
            }
        }
        // Vertical axis texts right-aligned against the scatter chart.
        for (ui::Label* l : {x.ScatterTop, x.ObservedAxis, x.OriginLabel}) {
            l->AutoSize = false;
            l->Alignment = ui::taRightJustify;
        }
        // With AutoSize off the labels keep their 84 pixels, so their right edge is at 432 + 84 =
        // 516, just left of the scatter chart at 520.
        x.ScatterTop->SetBounds(432, 40, 84, 13);
        x.ObservedAxis->SetBounds(432, 158, 84, 13);
        x.OriginLabel->SetBounds(432, 278, 84, 13);
        x.Scatter->SetBounds(520, 40, 250, 250);
        x.OriginLabelBis->SetBounds(520, 294, 0, 13);
        x.SimulatedAxis->SetBounds(610, 294, 0, 13);
        x.ScatterTopBis->AutoSize = false;
        x.ScatterTopBis->Alignment = ui::taRightJustify;
        // The right edge, 686 + 84 = 770, is the right edge of the scatter chart at 520 + 250, so
        // the top value stands under the end of the horizontal axis.
        x.ScatterTopBis->SetBounds(686, 294, 84, 13);
        x.StDev->SetBounds(520, 320, 200, 17);
        x.OriginButton->SetBounds(520, 348, 90, 28);
        x.OriginPanel->SetBounds(618, 344, 152, 36);
        x.OriginCaption->SetBounds(4, 11, 0, 13);
        x.OriginEdit->SetBounds(56, 7, 60, 21);
        x.OriginSpin->SetBounds(120, 5, 18, 26);
    }
    // Where the grading shapes of an indicator go: 1, 2, 3 from the left.
    for (ui::Shape* s : {&ShapeRef1, &ShapeRef2, &ShapeRef3})
        s->Visible = false;
    // PlaceGradeShapes takes the Left of these three as its slots, and the shapes above start at
    // the same 362, 386 and 410. Moving one set means moving the other.
    ShapeRef1.SetBounds(362, 96, 18, 18);
    ShapeRef2.SetBounds(386, 96, 18, 18);
    ShapeRef3.SetBounds(410, 96, 18, 18);

    LabelSATmm.SetBounds(400, 390, 0, 13);
    LabelFCmm.SetBounds(400, 412, 0, 13);
    LabelPWPmm.SetBounds(400, 434, 0, 13);
    WarningPanel.SetBounds(8, 456, 676, 72);
    LabelWarning1.SetBounds(8, 6, 0, 13);
    LabelWarning1.Font.Style = ui::fsBold;
    LabelWarning1.Font.Color = ui::clRed;
    LabelWarning2.SetBounds(8, 26, 0, 13);
    LabelWarning3.SetBounds(8, 46, 0, 13);
    LabelZsoilSim.SetBounds(400, 26, 0, 13);
    // PlotEvaluation shows the panel when the simulated profile is shallower than the sampled
    // depth, and hides it at the start of each soil water plot.
    WarningPanel.Visible = false;

    OKButton.SetBounds(708, 612, 104, 32);
    OKButton.SetCaption("OK");
    OKButton.ModalResult = ui::mrOk;
    OKButton.Default = true;
}

void TObsMenu::WireEvents() {
    // Marks a new showing for FormActivate, which is the one that clears the mark and does the
    // filling.
    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    OKButton.OnClick = [this](ui::Control& s) { OKButtonClick(s); };
    PageObs.OnChange = [this](ui::Control& s) { PageObsChange(s); };

    ScaleButtonCC.OnClick = [this](ui::Control& s) { ScaleButtonCCClick(s); };
    ScaleButtonB.OnClick = [this](ui::Control& s) { ScaleButtonBClick(s); };
    ScaleButtonSWC.OnClick = [this](ui::Control& s) { ScaleButtonSWCClick(s); };
    SpinButtonScaleCC.OnDownClick = [this](ui::Control& s) { SpinButtonScaleCCDownClick(s); };
    SpinButtonScaleCC.OnUpClick = [this](ui::Control& s) { SpinButtonScaleCCUpClick(s); };
    SpinButtonScaleB.OnDownClick = [this](ui::Control& s) { SpinButtonScaleBDownClick(s); };
    SpinButtonScaleB.OnUpClick = [this](ui::Control& s) { SpinButtonScaleBUpClick(s); };
    SpinButtonScaleSWC.OnDownClick = [this](ui::Control& s) { SpinButtonScaleSWCDownClick(s); };
    SpinButtonScaleSWC.OnUpClick = [this](ui::Control& s) { SpinButtonScaleSWCUpClick(s); };
    EditPlotCCmax.OnClick = [this](ui::Control& s) { EditPlotCCmaxClick(s); };
    EditPlotBmax.OnClick = [this](ui::Control& s) { EditPlotBmaxClick(s); };
    EditPlotSWCmax.OnClick = [this](ui::Control& s) { EditPlotSWCmaxClick(s); };
    // One pair of handlers serves the three edits, despite the CC in the names. ApplyTopEdit finds
    // the variable from the tab the sender sits on.
    for (ui::Edit* e : {&EditPlotCCmax, &EditPlotBmax, &EditPlotSWCmax}) {
        e->OnExit = [this](ui::Control& s) { EditPlotCCmaxExit(s); };
        e->OnKeyDown = [this](ui::Control& s, int& k) { EditPlotCCmaxKeyDown(s, k); };
    }
    RangeButtonCC.OnClick = [this](ui::Control& s) { RangeButtonCCClick(s); };
    RangeButtonB.OnClick = [this](ui::Control& s) { RangeButtonBClick(s); };
    RangeButtonSWC.OnClick = [this](ui::Control& s) { RangeButtonSWCClick(s); };
    // The same sharing holds for the period and origin controls: the handlers get the sender and
    // look up the variable through VariableOf, so the controls must stay on their own variable's
    // tab.
    for (EvalVariable& x : Vars) {
        for (ui::ComboBox* c : {x.D1, x.M1, x.DN, x.MN})
            c->OnChange = [this](ui::Control& s) { ComboD1CCChange(s); };
        for (ui::Edit* e : {x.Y1, x.YN}) {
            e->OnExit = [this](ui::Control& s) { EditY1CCExit(s); };
            e->OnKeyDown = [this](ui::Control& s, int& k) { EditY1CCKeyDown(s, k); };
        }
        x.OriginEdit->OnExit = [this](ui::Control& s) { EditCCminExit(s); };
        x.OriginEdit->OnKeyDown = [this](ui::Control& s, int& k) { EditCCminKeyDown(s, k); };
    }
    EditY1CC.OnClick = [this](ui::Control& s) { EditY1CCClick(s); };
    EditYNCC.OnClick = [this](ui::Control& s) { EditYNCCClick(s); };
    EditY1B.OnClick = [this](ui::Control& s) { EditY1BClick(s); };
    EditYNB.OnClick = [this](ui::Control& s) { EditYNBClick(s); };
    EditY1SWC.OnClick = [this](ui::Control& s) { EditY1SWCClick(s); };
    EditYNSWC.OnClick = [this](ui::Control& s) { EditYNSWCClick(s); };

    ScaleButtonOcc.OnClick = [this](ui::Control& s) { ScaleButtonOccClick(s); };
    ScaleButtonOb.OnClick = [this](ui::Control& s) { ScaleButtonObClick(s); };
    ScaleButtonOswc.OnClick = [this](ui::Control& s) { ScaleButtonOswcClick(s); };
    EditCCmin.OnClick = [this](ui::Control& s) { EditCCminClick(s); };
    EditBmin.OnClick = [this](ui::Control& s) { EditBminClick(s); };
    EditSWCmin.OnClick = [this](ui::Control& s) { EditSWCminClick(s); };
    SpinButtonOcc.OnDownClick = [this](ui::Control& s) { SpinButtonOccDownClick(s); };
    SpinButtonOcc.OnUpClick = [this](ui::Control& s) { SpinButtonOccUpClick(s); };
    SpinButtonOb.OnDownClick = [this](ui::Control& s) { SpinButtonObDownClick(s); };
    SpinButtonOb.OnUpClick = [this](ui::Control& s) { SpinButtonObUpClick(s); };
    SpinButtonOswc.OnDownClick = [this](ui::Control& s) { SpinButtonOswcDownClick(s); };
    SpinButtonOswc.OnUpClick = [this](ui::Control& s) { SpinButtonOswcUpClick(s); };
    CheckBoxStDevCC.OnClick = [this](ui::Control& s) { CheckBoxStDevCCClick(s); };
    CheckBoxStDevB.OnClick = [this](ui::Control& s) { CheckBoxStDevBClick(s); };
    CheckBoxStDevSWC.OnClick = [this](ui::Control& s) { CheckBoxStDevSWCClick(s); };
}

// ---------------------------------------------------------------------------------------------------
// Captions
// ---------------------------------------------------------------------------------------------------

void TObsMenu::SetObsMenuCaptions() {
    // Called on each activation, the repeated ones included, so a change of language shows without
    // refilling the window. It must therefore leave the user's choices alone.
    SetCaption(LangText("  Evaluation of simulation results", "  Evaluation des résultats de la simulation"));
    TabDescription.SetCaption(" Description  ");
    // The grids get their rows only once observations are read; their headings follow the language now.
    WriteObservationsHeadings(ObservationsGrid);
    for (EvalVariable& x : Vars)
        WriteVariableHeadings(*x.Grid);
    TabCC.SetCaption(LangText(" Canopy Cover  ", " Couverture végétale  "));
    TabBiomass.SetCaption(LangText(" Biomass  ", " Biomasse  "));
    TabSWC.SetCaption(LangText(" Soil water content  ", " Teneur en eau du sol  "));
    TabObs.SetCaption(LangText(" Field data  ", " Données de terrain  "));
    FileNameLabel.SetCaption(LangText("File", "Fichier"));
    LabelDescription.SetCaption("Description");
    LabelObsDay1.SetCaption(LangText(" First day of measurements  ", " Premier jour de mesures  "));
    LabelDepth.SetCaption(LangText(" for soil depth ", " pour une profondeur du sol "));
    LabelObs4.SetCaption(LangText("When ?", "Quand ?"));
    LabelObs5.SetCaption(LangText("Green Canopy Cover (CC)", "Couverture végétale verte (CC)"));
    LabelObs6.SetCaption(LangText("dry above-ground Biomass (B)", "Biomasse sèche au-dessus du sol (B)"));
    LabelObs7.SetCaption(LangText("Soil water content (SWC)", "Teneur en eau du sol (SWC)"));

    // The captions the three variable tabs share: set on the CC tab, copied to the others.
    TabSheetPlotCC.SetCaption(LangText("Graphical display  ", "Affichage graphique  "));
    TabSheetValuesCC.SetCaption(LangText("Numerical display  ", "Affichage numérique  "));
    TabSheetStatisticsCC.SetCaption(LangText("Statistics  ", "Statistiques  "));
    LabelIndicatorsCC.SetCaption(LangText("  Statistical indicators", "  Indicateurs statistiques"));
    LabelNamePearsonCC.SetCaption(
        LangText("Pearson Correlation Coefficient", "Coefficient de corrélation de Pearson"));
    LabelNameRMSECC.SetCaption(LangText("root mean square error", "erreur quadratique moyenne"));
    LabelNameNRMSECC.SetCaption(LangText("normalized root mean square error", "RMSE normalisée"));
    LabelNameEFCC.SetCaption(LangText("Nash-Sutcliffe model efficiency coefficient",
                                      "Coeff. d'efficacité du modèle Nash-Sutcliffe"));
    LabelNameWillmottCC.SetCaption(
        LangText("Willmott's index of agreement", "L'indice d'accord de Willmott"));
    LabelSetsCC.SetCaption(
        LangText("Observations/simulations sets (n) ", "Ensembles d'observations/simulations (n) "));
    LabelObservedCC.SetCaption(LangText("observed", "observée"));
    LabelSimulatedCC.SetCaption(LangText("simulated", "simulée"));
    LabelOriginCC.SetCaption(LangText(" Origin", " Origine"));
    CheckBoxStDevCC.SetCaption(LangText("+/- standard deviation", "+/- écart-type"));
    LabelNoStatisticsCC.SetCaption(LangText("no statistic analysis (insufficient data) ",
                                            "pas d'analyse statistique (données insuffisantes) "));
    // Copied from the labels on the field data tab, which are set further up, so these lines
    // cannot move above them.
    LabelObsDay1CC.SetCaption(LabelObsDay1.Caption());
    LabelDepthCC.SetCaption(LabelDepth.Caption());
    // Runs after the CC captions are set, because it copies them as they stand. A text that
    // differs by variable, such as the averages below, does not belong in this list.
    for (int v = 1; v < 3; ++v) {
        EvalVariable& x = Vars[v];
        const EvalVariable& cc = Vars[VarCC];
        x.PlotPage->SetCaption(cc.PlotPage->Caption());
        x.ValuesPage->SetCaption(cc.ValuesPage->Caption());
        x.StatisticsPage->SetCaption(cc.StatisticsPage->Caption());
        for (auto [target, source] : std::initializer_list<std::pair<ui::Control*, const ui::Control*>>{
                 {x.Indicators, cc.Indicators},
                 {x.NameR, cc.NameR},
                 {x.NameRMSE, cc.NameRMSE},
                 {x.NameNRMSE, cc.NameNRMSE},
                 {x.NameEF, cc.NameEF},
                 {x.NameD, cc.NameD},
                 {x.SetsCaption, cc.SetsCaption},
                 {x.ObservedAxis, cc.ObservedAxis},
                 {x.SimulatedAxis, cc.SimulatedAxis},
                 {x.OriginCaption, cc.OriginCaption},
                 {x.StDev, cc.StDev},
                 {x.NoStatistics, cc.NoStatistics},
                 {x.ObsDay1Caption, cc.ObsDay1Caption},
                 {x.DepthCaption, cc.DepthCaption}})
            target->SetCaption(source->Caption());
    }
    LabelAvObsTextCC.SetCaption(
        LangText("Average of observed Canopy Cover ", "Moyenne de la couverture végétale observée "));
    LabelAvSimTextCC.SetCaption(
        LangText("Average of simulated Canopy Cover ", "Moyenne de la couverture végétale simulée "));
    LabelAvObsTextB.SetCaption(LangText("Average of observed Biomass production ",
                                        "Moyenne de la production de biomasse observée "));
    LabelAvSimTextB.SetCaption(LangText("Average of simulated Biomass production ",
                                        "Moyenne de la production de biomasse simulée "));
    LabelAvObsTextSWC.SetCaption(
        LangText("Average of observed Soil water content ", "Moyenne de la teneur en eau observée "));
    LabelAvSimTextSWC.SetCaption(
        LangText("Average of simulated Soil water content ", "Moyenne de la teneur en eau simulée "));
    LabelWarning1.SetCaption(LangText("Warning", "Attention"));
    LabelWarning2.SetCaption(LangText("Soil depth for simulated soil water content ",
                                      "Profondeur du sol pour la teneur en eau simulée "));
    LabelWarning3.SetCaption(LangText("differs from Soil depth for observed soil water content ",
                                      "diffère de la profondeur pour la teneur en eau observée "));

    const std::array<std::string, 12>& months = Language == 1 ? MonthNamesFR : MonthNamesEN;
    for (EvalVariable& x : Vars) {
        for (ui::ComboBox* c : {x.M1, x.MN}) {
            // The list is replaced as a whole when the language may have changed. The index is
            // saved and put back, so a chosen month stays chosen under its other name.
            const int index = c->ItemIndex();
            c->Items.assign(months.begin(), months.end());
            c->SetItemIndex(index);
        }
        // The buttons tell what a click does next.
        x.ScaleButton->SetCaption(x.ScalePanel->Visible ? LangText("Assign", "Attribuer")
                                                        : LangText("Scale", "Echelle"));
        x.RangeButton->SetCaption(x.RangePanel->Visible ? LangText("Assign", "Attribuer")
                                                        : LangText("Range", "Gamme"));
        x.OriginButton->SetCaption(x.OriginPanel->Visible ? LangText("Assign", "Attribuer")
                                                          : LangText("Scale", "Echelle"));
    }
}

// ---------------------------------------------------------------------------------------------------
// Activation
// ---------------------------------------------------------------------------------------------------

// Filled once per showing: a range message closing re-activates the window, which must keep the tops,
// periods and origins the user has set.
void TObsMenu::FormActivate(ui::Control&) {
    if (!newShowing_) {
        SetObsMenuCaptions();
        return;
    }
    // Cleared before the filling starts, so a message that re-activates the window while the
    // observations are read takes the short way above and does not start a second filling.
    newShowing_ = false;
    // Cleared also when a file cannot be read, so the check boxes keep working.
    struct Filling {
        // Holds a reference to activating_, so the flag is cleared on leaving the function by
        // return or by exception.
        bool& flag;
        ~Filling() { flag = false; }
    } filling{activating_};
    // While this is set, the standard deviation check boxes do not redraw the scatter. Without it,
    // ticking them during preparation could draw from grids that are not filled yet.
    activating_ = true;
    // The panels close before the captions are set, because the button texts depend on whether
    // their panel is open.
    for (EvalVariable& x : Vars) {
        x.ScalePanel->Visible = false;
        x.RangePanel->Visible = false;
        x.OriginPanel->Visible = false;
    }
    SetObsMenuCaptions();
    // The order is fixed: preparation sets LastSimulatedDay and the periods, and loading uses them
    // to decide which tabs to show and how high the tops must be.
    PrepareEvaluationWindow();
    LoadEvaluationObservations();
    if (Simulated()) {
        // The charts come before the statistics, since plotting fills the simulated column that
        // the scatter charts read.
        for (int v = 0; v < 3; ++v)
            PlotEvaluation(v, *Vars[v].PlotMax, *Vars[v].FromDay, *Vars[v].ToDay);
        for (int v = 0; v < 3; ++v)
            ShowStatistics(v, *Vars[v].ScatterMax);
    }
    PageObs.SetActivePage(&TabDescription);
    OKButton.SetFocus();
}

bool TObsMenu::Simulated() const {
    // Equal days mean that one day has been simulated. Before the first day is done
    // LastSimulatedDay lies one below FirstSimDay and the result is false.
    return Simulation.FirstSimDay <= LastSimulatedDay;
}

int TObsMenu::ObservedDate(int dayNr) const {
    // Observations carry a day number from the field data, which need not be the run's own day.
    // Code that compares an observation with the period or with simulated days has to go through
    // this conversion first.
    return ObservationDayInRun(DatingOfCurrentRun(), EvalObsDay1, dayNr);
}

void TObsMenu::PrepareEvaluationWindow() {
    int dayNr = 0;
    // The text holds the day the run has reached but not finished, so the last simulated day is
    // one less. Unreadable text falls back to the first day, which gives FirstSimDay - 1 and makes
    // Simulated false.
    if (!rt::TryStrToInt(rt::Trim(EditDayNr.Text()), dayNr)) dayNr = Simulation.FirstSimDay;
    LastSimulatedDay = dayNr - 1;
    FileNameEdit.SetText(ShownFileName(ObservationsFile));
    ObsDescriptionEdit.SetText(ObservationsDescription);
    const bool withFile = FileInUse(ObservationsFile);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&LabelDescription, &ObsDescriptionEdit, &FileImage})
        c->Visible = withFile;

    const bool simulated = Simulated();
    for (EvalVariable& x : Vars)
        x.Tab->TabVisible = simulated;
    // Without simulated days the periods, tops and origins keep their former values. The variable
    // tabs are hidden and FormActivate skips the drawing, so they are not used for it.
    if (!simulated) return;
    for (int v = 0; v < 3; ++v) {
        EvalVariable& x = Vars[v];
        *x.FromDay = Simulation.FirstSimDay;
        *x.ToDay = LastSimulatedDay;
        // Reads the period just stored through FromDay and ToDay, so it has to follow the two
        // assignments.
        ShowPeriodLabels(v);
        *x.ScatterOrigin = 0;
        x.OriginLabel->SetCaption(" 0" + TopUnit(v));
        x.OriginLabelBis->SetCaption(x.OriginLabel->Caption());
        x.StDev->SetChecked(true);
    }
    // The soil water top is not set here, because it depends on the sampled depth, which
    // LoadEvaluationObservations reads later.
    CCPlotMax = 100;
    double biomass = 0.0;
    if (!rt::TryStrToFloat(rt::Trim(EditBmax.Text()), biomass)) biomass = 1.0;
    // Gives the next whole number strictly above the biomass: 12.4 and 12.0 both become 13, and
    // the fallback of 1.0 becomes 2.
    BPlotMax = static_cast<int>(rt::Trunc(biomass + 1.0));
    ShowTopLabel(VarCC);
    ShowTopLabel(VarB);
}

// Fills the shared grid, splits it over the three variables, then derives what depends on the
// result: visible tabs, soil water top, raised tops and depth labels.
void TObsMenu::LoadEvaluationObservations() {
    int rows = EmptyObservationRows;
    // The header goes first: its number of rows sizes the grids, and its first day and depth are
    // used in the steps below.
    ReadObservationsHeader(EvalObsDepth, EvalObsDay1, rows);
    PrepareEvaluationGrids(rows);
    LoadObservationsForEvaluation();
    FillCCGrid();
    FillBiomassGrid();
    FillSWCGrid();
    for (int v = 0; v < 3; ++v) {
        // Keeps the number of rows with an observation per variable. The plots and statistics test
        // this count and not the grid's row count, because an empty grid still has one row below
        // its headings.
        ObservedRows[v] = KeepObservedRows(*Vars[v].Grid);
        Vars[v].Tab->TabVisible = ObservedRows[v] > 0 && Simulated();
    }
    // Starts at 600 mm per metre of sampled depth, below the limit of 700 in TopLimit. A depth of
    // 0.5 m gives a top of 300 mm that can be raised to 350 mm.
    SWCPlotMax = R(600.0 * EvalObsDepth);
    // Needs the row counts, the periods and the soil water top, so it follows the lines that set
    // them. The tops still change before FormActivate draws.
    if (Simulated())
        for (int v = 0; v < 3; ++v)
            RaiseTopAboveObservations(v);
    ShowTopLabel(VarSWC);
    const std::string day1 = EvaluationDateText(EvalObsDay1);
    for (ui::Label* l : {&LabelDay1, &LabelDay1CC, &LabelDay1B, &LabelDay1SWC})
        l->SetCaption(day1);
    ShowEvaluationDepth();
}

void TObsMenu::PrepareEvaluationGrids(int Rows) {
    PrepareObservationsGrid(ObservationsGrid, Rows);
    for (EvalVariable& x : Vars)
        PrepareVariableGrid(*x.Grid, Rows);
}

void TObsMenu::PrepareVariableGrid(ui::StringGrid& Grid, int Rows) {
    // One row more than the data, for the headings.
    Grid.SetRowCount(Rows + 1);
    // Row 0 is cleared along with the rest, so the headings have to be written again at the end.
    // Clearing matters because rows from an earlier showing may still hold values.
    for (int r = 0; r <= Rows; ++r)
        for (int c = 1; c < Grid.ColCount(); ++c)
            Grid.Cells(c, r).clear();
    for (int r = 1; r <= Rows; ++r)
        Grid.Cells(0, r) = rt::FormatInt(r, 4);
    WriteVariableHeadings(Grid);
}

void TObsMenu::WriteVariableHeadings(ui::StringGrid& Grid) {
    Grid.Cells(0, 0) = " Nr ";
    Grid.Cells(1, 0) = "Date";
    Grid.Cells(2, 0) = LangText("day number", "numéro jour");
    Grid.Cells(EvalColObserved, 0) = LangText("  observed", " observée");
    Grid.Cells(EvalColStDev, 0) = LangText("    st dev ", " écart-type");
    Grid.Cells(EvalColSimulated, 0) = LangText(" simulated", " simulée");
}

void TObsMenu::LoadObservationsForEvaluation() {
    // The dates of the run's days the observations are compared on, as the evaluation files write them.
    const RunDating run = DatingOfCurrentRun();
    LoadObservationsIntoGrid(ObservationsGrid, EvalObsDay1, Language == 1 ? MonthNamesFR : MonthNamesEN, 9,
                             &run);
}

namespace {
void CopyVariable(const ui::StringGrid& From, int MeanColumn, ui::StringGrid& To) {
    // The smaller row count bounds the copy, so neither grid is read or written past its end. Rows
    // keep their place here, and gaps are closed later by KeepObservedRows.
    const int rows = std::min(From.RowCount(), To.RowCount());
    for (int r = 1; r < rows; ++r) {
        To.Cells(1, r) = From.Cells(ObsColDate, r);
        To.Cells(2, r) = From.Cells(ObsColDayNr, r);
        To.Cells(EvalColObserved, r) = From.Cells(MeanColumn, r);
        // The deviation sits one column after its mean, for each of the three variables.
        To.Cells(EvalColStDev, r) = From.Cells(MeanColumn + 1, r);
    }
}
} // namespace

void TObsMenu::FillCCGrid() {
    CopyVariable(ObservationsGrid, ObsColCCMean, ObservationsGridCC);
}
void TObsMenu::FillBiomassGrid() {
    CopyVariable(ObservationsGrid, ObsColBMean, ObservationsGridB);
}
void TObsMenu::FillSWCGrid() {
    CopyVariable(ObservationsGrid, ObsColSWCMean, ObservationsGridSWC);
}

int TObsMenu::KeepObservedRows(ui::StringGrid& Grid) {
    // Emptying the day number is the mark by which CompactVariableGrid drops a row. A row with a
    // date but no value of this variable therefore disappears from this variable's grid, while the
    // shared grid keeps it.
    for (int r = 1; r < Grid.RowCount(); ++r)
        if (EmptyText(Grid.Cells(EvalColObserved, r))) Grid.Cells(2, r).clear();
    return CompactVariableGrid(Grid);
}

// Closes the gaps in place and returns the number of rows kept. With row 2 of four rows empty, row
// 3 moves to 2 and row 4 to 3, and the result is 3.
int TObsMenu::CompactVariableGrid(ui::StringGrid& Grid) {
    int n = 0;
    for (int r = 1; r < Grid.RowCount(); ++r) {
        if (EmptyText(Grid.Cells(2, r))) continue;
        ++n;
        // As n is at most r, rows move up onto places already dealt with, and no unread row is
        // overwritten.
        if (n != r)
            for (int c = 1; c < Grid.ColCount(); ++c)
                Grid.Cells(c, n) = Grid.Cells(c, r);
    }
    // A grid keeps one row below its headings even without observations; it is left empty.
    Grid.SetRowCount(std::max(n, 1) + 1);
    // Has work to do just when n is 0: the single row that is left may still hold a date and must
    // be cleared.
    for (int r = n + 1; r < Grid.RowCount(); ++r)
        for (int c = 1; c < Grid.ColCount(); ++c)
            Grid.Cells(c, r).clear();
    // The copying starts at column 1, so the numbers in column 0 are written anew. The placeholder
    // row of an empty grid gets no number.
    for (int r = 1; r < Grid.RowCount(); ++r)
        Grid.Cells(0, r) = r <= n ? rt::FormatInt(r, 4) : "";
    return n;
}

std::string TObsMenu::EvaluationDateText(int DayNr) const {
    return ObservationDateText(DayNr, Language == 1 ? MonthNamesFR : MonthNamesEN);
}

void TObsMenu::ShowEvaluationDepth() {
    const std::string depth = rt::Trim(rt::FormatReal(EvalObsDepth, 8, 2)) + LangText(" meter", " mètre");
    for (ui::Label* l : {&LabelZsoil, &LabelZsoilCC, &LabelZsoilB, &LabelZsoilSWC})
        l->SetCaption(depth);
}

std::string TObsMenu::RunText() const {
    // A single run gives an empty text. The result goes to the functions that read simulated days
    // and compute statistics, so both work on the same run.
    if (Simulation.IsMultipleRun && Simulation.RunCount > 1) return rt::Trim(LabelRunNr.Caption());
    return "";
}

// The highest top a user or RaiseTopAboveObservations may set. For soil water it follows the
// sampled depth, 700 mm per metre, so a depth of 0.3 m allows 210 mm.
int TObsMenu::TopLimit(int v) const {
    switch (v) {
    case VarCC:
        return 100;
    case VarB:
        return 500;
    default:
        return R(700.0 * EvalObsDepth);
    }
}

// The unit after a top or origin of the charts.
std::string TObsMenu::TopUnit(int v) const {
    switch (v) {
    case VarCC:
        return " % ";
    case VarB:
        return LangText(" ton/ha ", " tonne/ha ");
    default:
        return " mm ";
    }
}

// A top that the highest observation of the period (with its deviation) reaches would draw its mark on the
// chart's frame: the first top leaves a twentieth of the chart free above it, as far as the limit allows.
void TObsMenu::RaiseTopAboveObservations(int v) {
    const EvalVariable& x = Vars[v];
    double highest = 0.0;
    for (int r = 1; r <= ObservedRows[v] && r < x.Grid->RowCount(); ++r) {
        int dayNr = 0;
        if (!rt::TryStrToInt(rt::Trim(x.Grid->Cells(2, r)), dayNr)) continue;
        const int date = ObservedDate(dayNr);
        double mean = 0.0, std = 0.0;
        // Observations outside the current period are not drawn, so they must not push the top up.
        if (date < *x.FromDay || date > *x.ToDay || !CellValue(*x.Grid, EvalColObserved, r, mean)) continue;
        // A missing or negative deviation counts as none, and the mean alone then decides.
        if (!CellValue(*x.Grid, EvalColStDev, r, std) || std < 0.0) std = 0.0;
        highest = std::max(highest, mean + std);
    }
    // Dividing by 0.95 leaves the free twentieth. For biomass a top of 13 and a highest mark of 14
    // give 14 / 0.95 = 14.7, so 15. For canopy cover a highest mark of 98 would ask for 104, but
    // the limit of 100 holds. The top already set is not lowered.
    const int roomy = static_cast<int>(std::ceil(highest / 0.95));
    *x.PlotMax = std::min(std::max(*x.PlotMax, roomy), std::max(*x.PlotMax, TopLimit(v)));
    ShowTopLabel(v);
}

void TObsMenu::ShowTopLabel(int v) {
    Vars[v].TopLabel->SetCaption(rt::IntToStr(*Vars[v].PlotMax) + TopUnit(v));
}

void TObsMenu::ShowPeriodLabels(int v) {
    Vars[v].Day1Label->SetCaption(EvaluationDateText(*Vars[v].FromDay));
    Vars[v].DayNLabel->SetCaption(EvaluationDateText(*Vars[v].ToDay));
}

// Climbs from the control through its parents until it meets one of the three tabs, which is what
// lets the variables share handlers. A control outside these tabs counts as canopy cover.
int TObsMenu::VariableOf(const ui::Control& sender) const {
    for (const ui::Control* c = &sender; c; c = c->Parent())
        for (int v = 0; v < 3; ++v)
            if (c == Vars[v].Tab) return v;
    return VarCC;
}

// ---------------------------------------------------------------------------------------------------
// Time charts
// ---------------------------------------------------------------------------------------------------

void TObsMenu::PlotEvaluationCC(int PlotMax, int FromDay, int ToDay) {
    PlotEvaluation(VarCC, PlotMax, FromDay, ToDay);
}
void TObsMenu::PlotEvaluationBiomass(int PlotMax, int FromDay, int ToDay) {
    PlotEvaluation(VarB, PlotMax, FromDay, ToDay);
}
void TObsMenu::PlotEvaluationSWC(int PlotMax, int FromDay, int ToDay) {
    PlotEvaluation(VarSWC, PlotMax, FromDay, ToDay);
}

// Draws the simulated area and line of one variable over a period, then month marks, soil water
// levels and observations on top, in that order because later drawing covers earlier. It also
// writes the simulated value of each observed day into the variable's grid, which the scatter
// chart depends on.
void TObsMenu::PlotEvaluation(int v, int PlotMax, int FromDay, int ToDay) {
    const VariableTraits& t = Traits[v];
    ui::StringGrid& grid = *Vars[v].Grid;
    ui::Image& image = *Vars[v].Chart;
    ui::TCanvas& canvas = image.Canvas;
    const int W = image.Width, H = image.Height;
    // A top of zero or less would make the scaling below divide by zero or turn the chart over.
    const double top = PlotMax > 0 ? PlotMax : 1;
    // Pixels count downward, so 0 lies at H and the top at 0. With H = 282 and a top of 100, a
    // value of 50 lands at 141.
    auto yOf = [&](double value) { return R((1.0 - value / top) * H); };

    // The chart is drawn anew at every change of its period or scale: what it paints over goes, so that
    // the display list does not grow with every redraw.
    image.Picture.Clear();
    canvas.Brush.Color = ui::clSilver;
    canvas.Brush.Style = ui::bsSolid;
    canvas.Pen.Color = ui::clNavy;
    canvas.Pen.Style = ui::psSolid;
    canvas.Pen.Width = 1;
    canvas.Font.Color = ui::clNavy;
    canvas.Font.Style = 0;
    canvas.Font.Size = 8;
    canvas.Rectangle(0, 0, W, H);
    // The simulated column is emptied first, so that rows outside the new period stay blank and
    // drop out of the scatter chart.
    for (int r = 1; r < grid.RowCount(); ++r)
        grid.Cells(EvalColSimulated, r).clear();

    if (v == VarSWC) WarningPanel.Visible = false;
    // A period of one day has a span of 0, by which the positions below would be divided. The
    // empty frame is then what remains.
    if (ToDay <= FromDay) return;
    const double span = ToDay - FromDay;

    const std::string runText = RunText();
    // The loop below takes element d - FromDay without a check, so the list must hold a value for
    // each day from FromDay to ToDay, both included.
    const std::vector<double> simulatedOfDays = ReadSimulatedOfDays(t.Kind, FromDay, ToDay, runText);

    // The rows by the day of the run they lie on: the file's order is not the run's where field data of no
    // year count from a day and month the run reaches after 31 December.
    const int n = ObservedRows[v];
    std::vector<std::pair<int, int>> rowsByDate; // date, row
    for (int r = 1; r <= n; ++r) {
        int dayNr = 0;
        rt::TryStrToInt(rt::Trim(grid.Cells(2, r)), dayNr);
        rowsByDate.emplace_back(ObservedDate(dayNr), r);
    }
    // The stable sort keeps the file's order for observations on the same day. The search and the
    // single pass below both need the rows in order of date.
    std::stable_sort(rowsByDate.begin(), rowsByDate.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Skips the rows before the period. If they stayed in front, the iterator would never match a
    // day and the simulated column would stay empty.
    auto next = std::lower_bound(rowsByDate.begin(), rowsByDate.end(), FromDay,
                                 [](const std::pair<int, int>& row, int day) { return row.first < day; });

    int x0 = 0, y0 = 0;
    // Starts at -4 so that the first name passes the test for a gap of 4 pixels even at position
    // 0.
    int nameEnd = -4; // where the last month name ends
    std::vector<std::pair<int, std::string>> monthNames;
    for (int d = FromDay; d <= ToDay; ++d) {
        const double simulated = simulatedOfDays[static_cast<size_t>(d - FromDay)];
        // The first day falls on 0 and the last on W. With W = 594 and a span of 99, a day is 6
        // pixels wide.
        const int x = R((d - FromDay) * W / span);
        const int y = yOf(simulated);
        // The first day has no predecessor, so it takes its own height as the starting height.
        // Otherwise the area would begin with an edge from the top of the chart.
        if (d == FromDay) y0 = y;
        canvas.Brush.Color = t.AreaColor;
        canvas.Pen.Color = t.AreaColor;
        canvas.Pen.Style = ui::psSolid;
        // Fills the strip between the previous day and this one, down to the base line. The strips
        // share edges, so the area has no gaps.
        canvas.Polygon({{x0, H}, {x0, y0}, {x, y}, {x, H}});
        canvas.Pen.Color = ui::clBlack;
        canvas.MoveTo(x0, y0);
        canvas.LineTo(x, y);
        int day = 0, month = 0, year = 0;
        DayNumberToDate(d, day, month, year);
        if (day == 1) {
            canvas.Pen.Color = ui::clNavy;
            canvas.Pen.Style = ui::psDot;
            // The line stands at the previous day's position, because a day takes up the strip
            // that ends at its own position. The month thus begins at the left edge of its first
            // day.
            canvas.MoveTo(x0, 0);
            canvas.LineTo(x0, H);
            canvas.Pen.Style = ui::psSolid;
            // A month that starts near the right edge keeps its name whole against the edge; when that
            // would cover the name before it, the month stays unnamed.
            const std::string name = ToDay - FromDay <= 180
                                         ? (Language == 1 ? MonthNamesFR : MonthNamesEN)[month - 1]
                                         : rt::IntToStr(month);
            const int width = canvas.TextWidth(name);
            // The second value is the last start that keeps the name inside the frame. With W =
            // 594 and a name 40 pixels wide it is 552.
            const int tx = std::min(R(x0 + 0.01 * W), W - 2 - width);
            if (tx >= nameEnd + 4) {
                monthNames.emplace_back(tx, name);
                nameEnd = tx + width;
            }
        }
        // Both the days and the sorted rows run forward, so one pass is enough. Several
        // observations on one day get the same simulated value.
        for (; next != rowsByDate.end() && next->first == d; ++next)
            grid.Cells(EvalColSimulated, next->second) = rt::FormatReal(simulated, 9, t.ValueDecimals);
        x0 = x;
        y0 = y;
    }

    if (v == VarSWC) {
        double reached = 0.0, fc = 0.0, wp = 0.0, sat = 0.0;
        SoilWaterLevelsForDepth(EvalObsDepth, reached, fc, wp, sat);
        // The profile may end above the sampled depth. The levels then cover less soil than the
        // observations do, and the warning gives the depth that was reached.
        if (rt::Round(reached * 100.0) < rt::Round(EvalObsDepth * 100.0)) {
            LabelZsoilSim.SetCaption(rt::Trim(rt::FormatReal(reached, 8, 2)) + " meter ");
            WarningPanel.Visible = true;
        }
        canvas.Pen.Style = ui::psSolid;
        // Saturation, field capacity and wilting point are drawn across the whole width, since
        // they do not change with time.
        for (auto [amount, colour] :
             {std::pair{sat, ui::clNavy}, std::pair{fc, ui::clLime}, std::pair{wp, ui::clRed}}) {
            canvas.Pen.Color = colour;
            canvas.MoveTo(0, yOf(amount));
            canvas.LineTo(W, yOf(amount));
        }
        auto mm = [](double amount) { return rt::Trim(rt::FormatReal(amount, 10, 1)) + " mm "; };
        LabelSATmm.SetCaption(" Sat = " + mm(sat));
        LabelFCmm.SetCaption(" FC = " + mm(fc));
        LabelPWPmm.SetCaption(" WP = " + mm(wp));
    }

    // The month names over the area of the later days, which would cover them.
    canvas.Brush.Style = ui::bsClear;
    for (const auto& [tx, name] : monthNames)
        canvas.TextOut(tx, R(0.01 * H), name);
    canvas.Brush.Style = ui::bsSolid;

    // The observations over the simulation.
    int rows = 0;
    DropRowsWithoutMeans(ObservationsGrid, rows);
    if (n == 0) return;
    canvas.Pen.Color = ui::clBlack;
    canvas.Pen.Style = ui::psSolid;
    canvas.Brush.Color = ui::clBlack;
    canvas.Brush.Style = ui::bsSolid;
    // The marks are read from the shared grid through MeanColumn, not from the variable's own
    // grid, so the rows may include some without a value for this variable.
    for (int r = 1; r <= rows; ++r) {
        int dayNr = 0;
        rt::TryStrToInt(rt::Trim(ObservationsGrid.Cells(ObsColDayNr, r)), dayNr);
        const int date = ObservedDate(dayNr);
        if (date < FromDay) continue;
        if (date > ToDay) continue; // the rows need not follow the run's days
        double mean = 0.0, std = 0.0;
        if (!CellValue(ObservationsGrid, t.MeanColumn, r, mean)) continue;
        // Half a day is taken off to put the mark in the middle of its day, whose strip ends at
        // the day's own position.
        const double xc = (date - 0.5 - FromDay) * W / span;
        const double y = (1.0 - mean / top) * H;
        int markTop = R(y - 0.018 * H), markBottom = R(y + 0.018 * H);
        // The mark of a value on the chart lies whole inside its frame, clear of it, not across it.
        if (mean >= 0.0 && mean <= top) {
            // With H = 282 the mark reaches 5 pixels to each side. A mean equal to the top has y =
            // 0 and would run from -5 to 5; the shift of 7 moves it to 2 to 12. Values beyond the
            // scale are not moved, so they are not shown as if they lay on the edge.
            const int shift = markTop < 2 ? 2 - markTop : markBottom > H - 2 ? H - 2 - markBottom : 0;
            markTop += shift;
            markBottom += shift;
        }
        canvas.Rectangle(R(xc - 0.008 * W), markTop, R(xc + 0.008 * W), markBottom);
        // The deviation bar keeps its true position even when the mark was shifted, so its ends
        // can be read against the scale.
        if (CellValue(ObservationsGrid, t.MeanColumn + 1, r, std)) {
            canvas.MoveTo(R(xc), yOf(mean + std));
            canvas.LineTo(R(xc), yOf(mean - std));
        }
    }
}

// Puts simulated values on the horizontal axis and observed values on the vertical one, both
// running from Origin to Top. Points on the dotted diagonal agree fully, and points above it were
// observed higher than simulated. The simulated column must have been filled by PlotEvaluation for
// the same period.
void TObsMenu::DrawSimulatedVersusObserved(ui::Image& Image, const ui::StringGrid& Grid, int Origin,
                                           bool ShowStDev, int Top) {
    ui::TCanvas& canvas = Image.Canvas;
    const int W = Image.Width, H = Image.Height;
    Image.Picture.Clear();
    canvas.Brush.Color = ui::clSilver;
    canvas.Brush.Style = ui::bsSolid;
    canvas.Pen.Color = ui::clNavy;
    canvas.Pen.Style = ui::psSolid;
    canvas.Pen.Width = 1;
    canvas.Rectangle(0, 0, W, H);
    canvas.Pen.Style = ui::psDot;
    canvas.MoveTo(0, H);
    canvas.LineTo(W, 0);
    const double range = Top - Origin;
    // A top at or below the origin leaves no range to divide by. Frame and diagonal are then drawn
    // without points.
    if (range <= 0) return;
    canvas.Pen.Style = ui::psSolid;
    canvas.Brush.Color = ui::clBlack;
    // Expects a value from which the origin has already been taken, unlike the function of the
    // same name in PlotEvaluation.
    auto yOf = [&](double value) { return R((1.0 - value / range) * H); };
    for (int r = 1; r < Grid.RowCount(); ++r) {
        double observed = 0.0, simulated = 0.0, std = 0.0;
        // A point needs both values. Rows outside the plotted period have a blank simulated cell
        // and are passed over here.
        if (!CellValue(Grid, EvalColObserved, r, observed) ||
            !CellValue(Grid, EvalColSimulated, r, simulated))
            continue;
        // With an origin of 20 and a top of 100 the range is 80. A simulated value of 60 becomes
        // 40 and lies halfway, at 125 of 250 pixels.
        const double s = simulated - Origin, ob = observed - Origin;
        const double x = W * s / range;
        const double y = (1.0 - ob / range) * H;
        canvas.Pen.Color = ui::clBlack;
        // A point of the chart's range lies whole inside its frame, as on the time charts.
        auto inside = [](int low, int high, int size, double value, double range) {
            // A value outside the range gets no shift, so its point is not pulled back to the
            // edge, where it would be taken for a real reading.
            if (value < 0.0 || value > range) return 0;
            return low < 2 ? 2 - low : high > size - 2 ? size - 2 - high : 0;
        };
        int left = R(x - 0.01 * W), right = R(x + 0.01 * W), upper = R(y - 0.01 * H), lower = R(y + 0.01 * H);
        const int dx = inside(left, right, W, s, range), dy = inside(upper, lower, H, ob, range);
        canvas.Ellipse(left + dx, upper + dy, right + dx, lower + dy);
        if (ShowStDev && CellValue(Grid, EvalColStDev, r, std)) {
            canvas.MoveTo(R(x), yOf(ob + std));
            canvas.LineTo(R(x), yOf(ob - std));
        }
    }
}

void TObsMenu::DrawVariable(int v) {
    // Goes first, because the scatter chart at the end of ShowStatistics reads the simulated
    // column written here.
    PlotEvaluation(v, *Vars[v].PlotMax, *Vars[v].FromDay, *Vars[v].ToDay);
    // ScatterMax is passed by reference, so the new top is stored and later used for the origin
    // limits and for DrawScatter.
    ShowStatistics(v, *Vars[v].ScatterMax);
}

void TObsMenu::DrawScatter(int v) {
    // Redraws from the stored top and the filled grid, without forming the statistics again. That
    // is enough after a change of origin or of the deviation check box.
    DrawSimulatedVersusObserved(*Vars[v].Scatter, *Vars[v].Grid, *Vars[v].ScatterOrigin,
                                Vars[v].StDev->Checked(), *Vars[v].ScatterMax);
}

// ---------------------------------------------------------------------------------------------------
// Statistics pages
// ---------------------------------------------------------------------------------------------------

void TObsMenu::ShowStatisticsCC(int& ScatterMax) {
    ShowStatistics(VarCC, ScatterMax);
}
void TObsMenu::ShowStatisticsBiomass(int& ScatterMax) {
    ShowStatistics(VarB, ScatterMax);
}
void TObsMenu::ShowStatisticsSWC(int& ScatterMax) {
    ShowStatistics(VarSWC, ScatterMax);
}

void TObsMenu::ShowStatistics(int v, int& ScatterMax) {
    EvalVariable& x = Vars[v];
    const VariableTraits& t = Traits[v];
    // Undoes the state that an earlier call with too few pairs may have left, before any way out
    // of the function.
    x.StatisticsPanel->Visible = true;
    x.NoStatistics->Visible = false;
    if (ObservedRows[v] == 0 || !x.Tab->TabVisible) return;

    const EvaluationStatistics stats = ComputeEvaluationStatistics(t.Kind, *x.FromDay, *x.ToDay, RunText());
    const int n = stats.n;
    const double avObs = stats.AverageObserved, avSim = stats.AverageSimulated, r = stats.r,
                 rmse = stats.RMSE, nrmse = stats.NRMSE, ef = stats.EF, d = stats.d;
    const std::vector<EvaluationPair>& pairs = stats.Pairs;
    // Correlation and the like need at least two pairs. The scatter top and chart keep their
    // former state here, hidden along with the panel.
    if (n < 2) {
        x.StatisticsPanel->Visible = false;
        x.NoStatistics->Visible = true;
        return;
    }
    x.n->SetCaption(rt::IntToStr(n));
    x.AvObs->SetCaption(rt::Trim(rt::FormatReal(avObs, t.AverageWidth, t.AverageDecimals)));
    x.AvSim->SetCaption(rt::Trim(rt::FormatReal(avSim, t.AverageWidth, t.AverageDecimals)));

    // The scatter top: the first value of the series above the largest value.
    double largest = 0.0;
    for (const EvaluationPair& p : pairs)
        largest = std::max({largest, p.Observed, p.Simulated});
    // For canopy cover a largest value of 62.34 gives a limit of 623. The tops 10, 15 and so on up
    // to 60 give at most 600 and are passed; 65 gives 650 and is taken.
    const long long limit = rt::Round(largest * t.ScatterFactor);
    ScatterMax = t.ScatterStart;
    // Equality also moves on, so the largest point stays below the top. The product is formed in
    // 64 bits, as the factor can be 1000.
    while (static_cast<long long>(ScatterMax) * t.ScatterFactor <= limit)
        ScatterMax += t.ScatterStep;
    const std::string unit = v == VarCC ? " % " : v == VarB ? " ton/ha " : " mm ";
    x.ScatterTop->SetCaption(rt::IntToStr(ScatterMax) + unit);
    x.ScatterTopBis->SetCaption(x.ScatterTop->Caption());

    ShowIndicator(*x.R, x.ShapesR, stats.HasR, r, 2, &TObsMenu::GradePearsonR);
    // Must come before the copy below, which takes over the shapes graded here.
    ShowIndicator(*x.NRMSE, x.ShapesN, stats.HasNRMSE, nrmse, 1, &TObsMenu::GradeNRMSE);
    x.RMSE->SetText(stats.HasRMSE ? rt::FormatReal(rmse, 9, 1) : std::string());
    // RMSE is in the variable's own unit and has no thresholds of its own, so it shows the grade
    // of the normalized value.
    for (int i = 0; i < 3; ++i)
        CopyGradeShape(*x.ShapesN[i], *x.ShapesS[i]);
    ShowIndicator(*x.EF, x.ShapesE, stats.HasEF, ef, 2, &TObsMenu::GradeEF);
    ShowIndicator(*x.D, x.ShapesD, stats.HasD, d, 2, &TObsMenu::GradeWillmottD);

    DrawSimulatedVersusObserved(*x.Scatter, *x.Grid, *x.ScatterOrigin, x.StDev->Checked(), ScatterMax);
}

// Shows a statistic with its grade, or empties the text and hides the marks when there is none.
// The grading function is passed as a member pointer, so the indicators differ just in their
// thresholds and decimals.
void TObsMenu::ShowIndicator(ui::Edit& Edit, const std::array<ui::Shape*, 3>& Shapes, bool Held, double Value,
                             int Decimals,
                             void (TObsMenu::*Grade)(ui::Shape&, ui::Shape&, ui::Shape&, double)) {
    // Whether the statistic was formed, not its value: an EF near -9 is a poor simulation, not a missing one.
    if (!Held) {
        Edit.SetText("");
        for (ui::Shape* s : Shapes)
            s->Visible = false;
        return;
    }
    Edit.SetText(rt::FormatReal(Value, 9, Decimals));
    (this->*Grade)(*Shapes[0], *Shapes[1], *Shapes[2], Value);
}

void TObsMenu::PlaceGradeShapes(ui::Shape& S1, ui::Shape& S2, ui::Shape& S3) {
    // This state means two shapes, which are centred between the slots. With slots at 362, 386 and
    // 410 they go to 374 and 398. One or three shapes use the slots themselves, and a single one
    // is S2 in the middle.
    if (!S3.Visible && S1.Visible) {
        S1.Left = R((ShapeRef1.Left + ShapeRef2.Left) / 2.0);
        S2.Left = R((ShapeRef2.Left + ShapeRef3.Left) / 2.0);
    } else {
        S1.Left = ShapeRef1.Left;
        S2.Left = ShapeRef2.Left;
        S3.Left = ShapeRef3.Left;
    }
}

void TObsMenu::GradePearsonR(ui::Shape& S1, ui::Shape& S2, ui::Shape& S3, double Value) {
    // A correlation of 0.85 misses 0.9 but reaches 0.8, so it shows two green shapes. A negative
    // one passes no bound and shows three red.
    ApplyGrade(S1, S2, S3, GradePattern(Value, {0.9, 0.8, 0.7, 0.5, 0.0}, false));
    PlaceGradeShapes(S1, S2, S3);
}
void TObsMenu::GradeNRMSE(ui::Shape& S1, ui::Shape& S2, ui::Shape& S3, double Value) {
    // The one indicator where lower is better, hence the upper bounds. An error of 12 is above 5
    // but within 15 and gives two green shapes.
    ApplyGrade(S1, S2, S3, GradePattern(Value, {5.0, 15.0, 25.0, 35.0, 45.0}, true));
    PlaceGradeShapes(S1, S2, S3);
}
void TObsMenu::GradeEF(ui::Shape& S1, ui::Shape& S2, ui::Shape& S3, double Value) {
    // The last bound lies far below zero, because this coefficient has no lower end. A value of -9
    // still gives two red shapes, -12 gives three.
    ApplyGrade(S1, S2, S3, GradePattern(Value, {0.8, 0.6, 0.4, 0.0, -10.0}, false));
    PlaceGradeShapes(S1, S2, S3);
}
void TObsMenu::GradeWillmottD(ui::Shape& S1, ui::Shape& S2, ui::Shape& S3, double Value) {
    // A value of 0.7 misses 0.8 but reaches 0.65 and shows one green shape.
    ApplyGrade(S1, S2, S3, GradePattern(Value, {0.9, 0.8, 0.65, 0.5, 0.25}, false));
    PlaceGradeShapes(S1, S2, S3);
}

void TObsMenu::CopyGradeShape(const ui::Shape& Source, ui::Shape& Target) {
    Target.Brush.Color = Source.Brush.Color;
    Target.Visible = Source.Visible;
    // The position is copied too, since two shapes stand between the slots and not on them.
    Target.Left = Source.Left;
}

// ---------------------------------------------------------------------------------------------------
// Handlers
// ---------------------------------------------------------------------------------------------------

void TObsMenu::OKButtonClick(ui::Control&) {
    Close();
}

void TObsMenu::PageObsChange(ui::Control&) {
    // Going to a variable's tab brings up its chart, whichever of its pages was open before.
    for (EvalVariable& x : Vars)
        if (PageObs.ActivePage() == x.Tab) x.Pages->SetActivePage(x.PlotPage);
}

// The button works in two steps: the first click opens the panel with the current top, the second
// closes it and redraws. The new top itself is stored earlier, by the edit or the spin button, so
// the second click has nothing to read.
void TObsMenu::ScaleButtonClick(int v) {
    EvalVariable& x = Vars[v];
    if (!x.ScalePanel->Visible) {
        x.ScalePanel->Visible = true;
        x.TopEdit->SetText(rt::FormatInt(*x.PlotMax, 6));
        x.ScaleButton->SetCaption(LangText("Assign", "Attribuer"));
        return;
    }
    x.ScalePanel->Visible = false;
    x.ScaleButton->SetCaption(LangText("Scale", "Echelle"));
    ShowTopLabel(v);
    DrawVariable(v);
}
void TObsMenu::ScaleButtonCCClick(ui::Control&) {
    ScaleButtonClick(VarCC);
}
void TObsMenu::ScaleButtonBClick(ui::Control&) {
    ScaleButtonClick(VarB);
}
void TObsMenu::ScaleButtonSWCClick(ui::Control&) {
    ScaleButtonClick(VarSWC);
}

// Changes the stored top and the text in the edit. The chart and its label follow when the Assign
// button is pressed.
void TObsMenu::SpinTop(int v, int step) {
    EvalVariable& x = Vars[v];
    int& top = *x.PlotMax;
    if (v == VarSWC) {
        // By tens, not past the highest top that the sampled depth allows.
        if (step < 0 && top > 20) top -= 10;
        // The last step up may be shorter than ten: with a limit of 350 a top of 345 goes to 350.
        // The test before it keeps a top that is already at or above the limit from being pulled
        // down.
        if (step > 0 && top < TopLimit(v)) top = std::min(top + 10, TopLimit(v));
    } else {
        // Canopy cover and biomass go by ones. Biomass may go down to 1 ton/ha, where a floor of
        // 10 would flatten a small crop.
        const int minimum = v == VarCC ? 10 : 1;
        top = std::clamp(top + step, minimum, TopLimit(v));
    }
    x.TopEdit->SetText(rt::FormatInt(top, 6));
}
void TObsMenu::SpinButtonScaleCCDownClick(ui::Control&) {
    SpinTop(VarCC, -1);
}
void TObsMenu::SpinButtonScaleCCUpClick(ui::Control&) {
    SpinTop(VarCC, 1);
}
void TObsMenu::SpinButtonScaleBDownClick(ui::Control&) {
    SpinTop(VarB, -1);
}
void TObsMenu::SpinButtonScaleBUpClick(ui::Control&) {
    SpinTop(VarB, 1);
}
void TObsMenu::SpinButtonScaleSWCDownClick(ui::Control&) {
    SpinTop(VarSWC, -1);
}
void TObsMenu::SpinButtonScaleSWCUpClick(ui::Control&) {
    SpinTop(VarSWC, 1);
}

void TObsMenu::EditPlotCCmaxClick(ui::Control&) {
    EditPlotCCmax.SelectAll();
}
void TObsMenu::EditPlotBmaxClick(ui::Control&) {
    EditPlotBmax.SelectAll();
}
void TObsMenu::EditPlotSWCmaxClick(ui::Control&) {
    EditPlotSWCmax.SelectAll();
}

void TObsMenu::ApplyTopEdit(ui::Edit& edit) {
    const int v = VariableOf(edit);
    const int minimum = v == VarB ? 1 : 10;
    int top = 0;
    // Text that is no whole number counts as the highest top allowed.
    if (!rt::TryStrToInt(rt::Trim(edit.Text()), top)) top = TopLimit(v);
    CheckIntegerRange(top, minimum, TopLimit(v), edit, 6);
    *Vars[v].PlotMax = top;
}
void TObsMenu::EditPlotCCmaxExit(ui::Control& sender) {
    ApplyTopEdit(static_cast<ui::Edit&>(sender));
}
void TObsMenu::EditPlotCCmaxKeyDown(ui::Control& sender, int& key) {
    // Enter applies the value while the edit keeps the focus. Leaving the edit applies it again,
    // which does no harm as the text is then read the same way.
    if (key == KeyEnter) ApplyTopEdit(static_cast<ui::Edit&>(sender));
}

void TObsMenu::ShowRangeDate(int DayNr, ui::ComboBox& DayBox, ui::ComboBox& MonthBox, ui::Edit& YearEdit) {
    int day = 0, month = 0, year = 0;
    DayNumberToDate(DayNr, day, month, year);
    // Lists count from 0 and dates from 1, so the first of January selects index 0 in both.
    DayBox.SetItemIndex(day - 1);
    MonthBox.SetItemIndex(month - 1);
    // The year is written even when the edit is hidden, because the conversion back to a day
    // number is handed the same edit.
    YearEdit.SetText(rt::FormatInt(year, 6));
    YearEdit.Visible = !WithoutYears(year);
}

void TObsMenu::RangeButtonClick(int v) {
    EvalVariable& x = Vars[v];
    if (!x.RangePanel->Visible) {
        x.RangePanel->Visible = true;
        x.RangeButton->SetCaption(LangText("Assign", "Attribuer"));
        // The controls are filled from the stored period at opening, so they show the period of
        // the chart and not an earlier entry.
        ShowRangeDate(*x.FromDay, *x.D1, *x.M1, *x.Y1);
        ShowRangeDate(*x.ToDay, *x.DN, *x.MN, *x.YN);
        return;
    }
    x.RangePanel->Visible = false;
    x.RangeButton->SetCaption(LangText("Range", "Gamme"));
    ShowPeriodLabels(v);
    // The statistics are formed again as well, because they cover the same period as the chart.
    DrawVariable(v);
}
void TObsMenu::RangeButtonCCClick(ui::Control&) {
    RangeButtonClick(VarCC);
}
void TObsMenu::RangeButtonBClick(ui::Control&) {
    RangeButtonClick(VarB);
}
void TObsMenu::RangeButtonSWCClick(ui::Control&) {
    RangeButtonClick(VarSWC);
}

void TObsMenu::ApplyRangeControls(ui::Control& sender) {
    EvalVariable& x = Vars[VariableOf(sender)];
    // Tells from the sender which end of the period is being changed. A control not among these
    // three counts as belonging to the end date.
    const bool first = &sender == x.D1 || &sender == x.M1 || &sender == x.Y1;
    ui::ComboBox& dayBox = first ? *x.D1 : *x.DN;
    ui::ComboBox& monthBox = first ? *x.M1 : *x.MN;
    ui::Edit& yearEdit = first ? *x.Y1 : *x.YN;
    int dayNr = 0;
    DateControlsToDayNumber(dayBox, monthBox, yearEdit, dayNr);
    // The start is kept between the first simulated day and the current end, the end between the
    // current start and the last simulated day. For a run over days 100 to 200 and a period of 120
    // to 180, a start of 190 becomes 180 and an end of 110 becomes 120. The start can thus not
    // pass the end.
    if (first)
        dayNr = std::min(std::max(dayNr, Simulation.FirstSimDay), *x.ToDay);
    else
        dayNr = std::max(std::min(dayNr, LastSimulatedDay), *x.FromDay);
    // Writes the day back after it was limited, so the controls agree with the period that is
    // stored.
    ShowRangeDate(dayNr, dayBox, monthBox, yearEdit);
    (first ? *x.FromDay : *x.ToDay) = dayNr;
}

void TObsMenu::ComboD1CCChange(ui::Control& sender) {
    ApplyRangeControls(sender);
}

void TObsMenu::CheckRangeYear(ui::Edit& YearEdit) {
    int year = 0;
    // Text that is no whole number is replaced by a year inside the range, so the check below does
    // not meet an undefined one.
    if (!rt::TryStrToInt(rt::Trim(YearEdit.Text()), year)) year = 2000;
    CheckIntegerRange(year, 1902, 2099, YearEdit, 6);
}

void TObsMenu::EditY1CCExit(ui::Control& sender) {
    // The year is checked before the date is formed from it. This handler serves the year edits of
    // the three variables.
    CheckRangeYear(static_cast<ui::Edit&>(sender));
    ApplyRangeControls(sender);
}
void TObsMenu::EditY1CCKeyDown(ui::Control& sender, int& key) {
    if (key == KeyEnter) EditY1CCExit(sender);
}
void TObsMenu::EditY1CCClick(ui::Control&) {
    EditY1CC.SelectAll();
}
void TObsMenu::EditYNCCClick(ui::Control&) {
    EditYNCC.SelectAll();
}
void TObsMenu::EditY1BClick(ui::Control&) {
    EditY1B.SelectAll();
}
void TObsMenu::EditYNBClick(ui::Control&) {
    EditYNB.SelectAll();
}
void TObsMenu::EditY1SWCClick(ui::Control&) {
    EditY1SWC.SelectAll();
}
void TObsMenu::EditYNSWCClick(ui::Control&) {
    EditYNSWC.SelectAll();
}

// Scatter origin.
void TObsMenu::ScaleOriginClick(int v) {
    EvalVariable& x = Vars[v];
    if (!x.OriginPanel->Visible) {
        x.OriginPanel->Visible = true;
        x.OriginEdit->SetText(rt::FormatInt(*x.ScatterOrigin, 6));
        x.OriginButton->SetCaption(LangText("Assign", "Attribuer"));
        return;
    }
    x.OriginPanel->Visible = false;
    x.OriginButton->SetCaption(LangText("Scale", "Echelle"));
    x.OriginLabel->SetCaption(" " + rt::IntToStr(*x.ScatterOrigin) + TopUnit(v));
    x.OriginLabelBis->SetCaption(x.OriginLabel->Caption());
    // The origin has no effect on the time chart or the statistics, so the scatter chart alone is
    // drawn again.
    DrawScatter(v);
}
void TObsMenu::ScaleButtonOccClick(ui::Control&) {
    ScaleOriginClick(VarCC);
}
void TObsMenu::ScaleButtonObClick(ui::Control&) {
    ScaleOriginClick(VarB);
}
void TObsMenu::ScaleButtonOswcClick(ui::Control&) {
    ScaleOriginClick(VarSWC);
}

void TObsMenu::EditCCminClick(ui::Control&) {
    EditCCmin.SelectAll();
}
void TObsMenu::EditBminClick(ui::Control&) {
    EditBmin.SelectAll();
}
void TObsMenu::EditSWCminClick(ui::Control&) {
    EditSWCmin.SelectAll();
}

void TObsMenu::ApplyOriginEdit(ui::Edit& edit) {
    const int v = VariableOf(edit);
    int origin = 0;
    // Unreadable text puts the origin back to 0, its starting value.
    if (!rt::TryStrToInt(rt::Trim(edit.Text()), origin)) origin = 0;
    // The upper limit follows the current scatter top: 65 - 10 = 55 for canopy cover, 13 - 1 = 12
    // for biomass. ShowStatistics must have set the top before this has a meaning.
    CheckIntegerRange(origin, 0, *Vars[v].ScatterMax - Traits[v].OriginGap, edit, 6);
    *Vars[v].ScatterOrigin = origin;
}
void TObsMenu::EditCCminExit(ui::Control& sender) {
    ApplyOriginEdit(static_cast<ui::Edit&>(sender));
}
void TObsMenu::EditCCminKeyDown(ui::Control& sender, int& key) {
    if (key == KeyEnter) ApplyOriginEdit(static_cast<ui::Edit&>(sender));
}

// Moves the stored origin and the text in the edit, by tens for soil water and by ones otherwise.
// The scatter chart follows when the Assign button is pressed.
void TObsMenu::SpinOrigin(int v, bool up) {
    EvalVariable& x = Vars[v];
    int& origin = *x.ScatterOrigin;
    const int highest = *x.ScatterMax - Traits[v].OriginGap;
    if (v == VarSWC) {
        if (!up) origin = std::max(origin - 10, 0);
        // With a top of 200 the highest origin is 190. From 185 the step ends at 190 and not at
        // 195, and from 189 on nothing moves.
        if (up && origin < *x.ScatterMax - 11) origin = std::min(origin + 10, highest);
    } else {
        origin = up ? std::min(origin + 1, highest) : std::max(origin - 1, 0);
    }
    x.OriginEdit->SetText(rt::FormatInt(origin, 6));
}
void TObsMenu::SpinButtonOccDownClick(ui::Control&) {
    SpinOrigin(VarCC, false);
}
void TObsMenu::SpinButtonOccUpClick(ui::Control&) {
    SpinOrigin(VarCC, true);
}
void TObsMenu::SpinButtonObDownClick(ui::Control&) {
    SpinOrigin(VarB, false);
}
void TObsMenu::SpinButtonObUpClick(ui::Control&) {
    SpinOrigin(VarB, true);
}
void TObsMenu::SpinButtonOswcDownClick(ui::Control&) {
    SpinOrigin(VarSWC, false);
}
void TObsMenu::SpinButtonOswcUpClick(ui::Control&) {
    SpinOrigin(VarSWC, true);
}

void TObsMenu::CheckBoxStDevCCClick(ui::Control&) {
    // A click that comes while FormActivate fills the window is ignored, as the filling draws the
    // scatter itself at the end.
    if (!activating_) DrawScatter(VarCC);
}
void TObsMenu::CheckBoxStDevBClick(ui::Control&) {
    if (!activating_) DrawScatter(VarB);
}
void TObsMenu::CheckBoxStDevSWCClick(ui::Control&) {
    if (!activating_) DrawScatter(VarSWC);
}

void OpenObsMenu(int currentDayNr, double biomass, const std::string& runText) {
    // Without a window object the call does nothing.
    if (!ObsMenu) return;
    // The three values have to be in place before the form is shown, because FormActivate reads
    // them during ShowModal. The day is the one after the last simulated day.
    ObsMenu->EditDayNr.SetText(rt::IntToStr(currentDayNr));
    // Amounts below 1, and a NaN, are passed on as 1.000, from which the window makes a biomass
    // top of 2.
    ObsMenu->EditBmax.SetText(biomass >= 1.0 ? rt::FormatReal(biomass, 8, 3) : "1.000");
    ObsMenu->LabelRunNr.SetCaption(runText);
    ObsMenu->ShowModal();
}
