// The evaluation window: a run's simulation against its field observation file.
#include "results/windows/EvaluationWindow.h"
#include "../EvaluationDataFile.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "results/Evaluation.h"
#include "results/ObservationFile.h"
#include "results/windows/ResultsForms.h"
#include "runtime/Numbers.h"
#include "support/DataFiles.h"
#include "support/FieldInput.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr double N = -9.0;

using Day = test::EvaluationDay;

// Canopy cover observed on days 1, 3 and 5, biomass on day 3 only, soil water on days 2 and 4.
const std::vector<Day> SixDays = {
    {12.0, 10.0, 1.5, 0.100, N, N, 200.0, N, N},         {15.0, N, N, 0.200, N, N, 199.0, 190.0, 4.0},
    {18.0, 20.0, 2.0, 0.300, 0.350, 0.050, 198.0, N, N}, {22.0, N, N, 0.400, N, N, 197.0, 205.0, N},
    {33.0, 30.0, N, 0.500, N, N, 196.0, N, N},           {35.0, N, N, 0.600, N, N, 195.0, N, N}};

// The field observation file of the same days (day 1 = the first simulated day).
std::string ObsFile(int FirstDay, double Depth, const std::vector<Day>& days) {
    int d = 0, m = 0, y = 0;
    DayNumberToDate(FirstDay, d, m, y);
    std::string text;
    for (size_t i = 0; i < days.size(); ++i) {
        const Day& v = days[i];
        if (v.ccObs == N && v.bObs == N && v.swcObs == N) continue;
        text += rt::FormatInt(static_cast<int>(i) + 1, 6) + rt::FormatReal(v.ccObs, 10, 1) +
                rt::FormatReal(v.ccStd, 8, 1) + rt::FormatReal(v.bObs, 14, 3) + rt::FormatReal(v.bStd, 9, 3) +
                rt::FormatReal(v.swcObs, 15, 1) + rt::FormatReal(v.swcStd, 9, 1) + "\n";
    }
    return test::FieldDataFile("Wheat, rainfed", Depth, d, m, y, text);
}

struct Statistics {
    int n = 0;
    double obs = 0, sim = 0, r = 0, rmse = 0, nrmse = 0, ef = 0, d = 0;
};

class EvaluationWindow : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;
    int first = DateToDayNumber(1, 5, 2010);

    void SetUp() override {
        CreateResultsForms();
        Language = 0;
        Simulation.FirstSimDay = first;
        Simulation.LastSimDay = first + 60;
    }
    void TearDown() override { Language = 0; }

    // The run as the run window opens the window on it: its current day and biomass so far (ton/ha).
    int currentDay = 0;
    double biomass = 0.0;

    // A run on its day DayOfRun (1 = the first day) with the given days simulated and observed.
    // The field data start on ObsFirstDay (0: the run's first day).
    void UseRun(const std::vector<Day>& days, int DayOfRun, double Depth = 0.60, double Biomass = 0.6,
                int ObsFirstDay = 0) {
        folder.Write("SIMUL/EvalData.OUT", test::EvaluationDataFile(first, days));
        folder.Write("OBS/Wheat.OBS", ObsFile(ObsFirstDay == 0 ? first : ObsFirstDay, Depth, days));
        ObservationsFile = "Wheat.OBS";
        ObservationsFileFull = ObsPath + ObservationsFile;
        ObservationsDescription = "Wheat, rainfed";
        currentDay = first + DayOfRun - 1;
        biomass = Biomass;
    }
    void Evaluate(std::function<void(TObsMenu&)> look) {
        user.OnModal("ObsMenu", [look](ui::Form& f) {
            auto& w = static_cast<TObsMenu&>(f);
            look(w);
            EXPECT_TRUE(w.OKButton.Click());
        });
        OpenObsMenu(currentDay, biomass, "  1");
        EXPECT_FALSE(ObsMenu->Showing());
    }
    Statistics Expected(int Kind, int From, int To) {
        const EvaluationStatistics e = ComputeEvaluationStatistics(Kind, From, To, "");
        Statistics s;
        s.n = e.n;
        s.obs = e.AverageObserved;
        s.sim = e.AverageSimulated;
        s.r = e.r;
        s.rmse = e.RMSE;
        s.nrmse = e.NRMSE;
        s.ef = e.EF;
        s.d = e.d;
        return s;
    }
};

int Visible(const std::array<ui::Shape*, 3>& shapes) {
    int count = 0;
    for (ui::Shape* s : shapes)
        count += s->Visible ? 1 : 0;
    return count;
}

TEST_F(EvaluationWindow, ShowsTheStatisticsOfTheRunInBothLanguages) {
    // A run on a station's 2010: its days are dated, and so are the observations compared on them.
    ClimDataSetName = "Station.CLI";
    ClimRecord.PeriodStartYear = 2010;
    UseRun(SixDays, 7); // days 1 to 6 simulated
    const int last = first + 5;
    const Statistics cc = Expected(EvalCanopyCover, first, last);
    const Statistics swc = Expected(EvalSoilWater, first, last);
    ASSERT_EQ(cc.n, 3);
    ASSERT_EQ(swc.n, 2);
    for (int language : {0, 1}) {
        Language = language;
        const bool fr = language == 1;
        Evaluate([&](TObsMenu& w) {
            EXPECT_EQ(w.Caption(), fr ? "  Evaluation des résultats de la simulation"
                                      : "  Evaluation of simulation results");
            EXPECT_EQ(w.TabCC.Caption(), fr ? " Couverture végétale  " : " Canopy Cover  ");
            EXPECT_EQ(w.TabSWC.Caption(), fr ? " Teneur en eau du sol  " : " Soil water content  ");
            EXPECT_EQ(w.TabSheetStatisticsB.Caption(), fr ? "Statistiques  " : "Statistics  ");
            EXPECT_EQ(w.LabelNameEFSWC.Caption(), fr ? "Coeff. d'efficacité du modèle Nash-Sutcliffe"
                                                     : "Nash-Sutcliffe model efficiency coefficient");
            EXPECT_EQ(w.LabelAvObsTextB.Caption(), fr ? "Moyenne de la production de biomasse observée "
                                                      : "Average of observed Biomass production ");
            EXPECT_EQ(w.CheckBoxStDevSWC.Caption(), fr ? "+/- écart-type" : "+/- standard deviation");
            EXPECT_EQ(w.ScaleButtonCC.Caption(), fr ? "Echelle" : "Scale");
            EXPECT_EQ(w.RangeButtonB.Caption(), fr ? "Gamme" : "Range");
            EXPECT_EQ(w.PageObs.ActivePage(), &w.TabDescription);
            EXPECT_TRUE(w.OKButton.Focused());
            EXPECT_EQ(w.FileNameEdit.Text(), "Wheat.OBS");

            // The period ends on the last simulated day. Below a ton so far the biomass top is 2 ton/ha,
            // as for a ton.
            EXPECT_EQ(w.LastSimulatedDay, last);
            EXPECT_EQ(w.CCFromDay, first);
            EXPECT_EQ(w.SWCToDay, last);
            EXPECT_EQ(w.LabelCCDayN.Caption(), fr ? "6 Mai 2010" : "6 May 2010");
            EXPECT_EQ(w.LabelCCmax.Caption(), "100 % ");
            EXPECT_EQ(w.LabelBmax.Caption(), fr ? "2 tonne/ha " : "2 ton/ha ");
            EXPECT_EQ(w.LabelSWCmax.Caption(), "360 mm ");
            EXPECT_EQ(w.LabelZsoilSWC.Caption(), fr ? "0.60 mètre" : "0.60 meter");
            EXPECT_EQ(w.LabelBminBis.Caption(), fr ? " 0 tonne/ha " : " 0 ton/ha ");
            for (ui::CheckBox* c : {&w.CheckBoxStDevCC, &w.CheckBoxStDevB, &w.CheckBoxStDevSWC})
                EXPECT_TRUE(c->Checked());

            // Canopy cover: every observation day with its simulated value, the statistics as computed.
            const ui::StringGrid& g = w.ObservationsGridCC;
            EXPECT_EQ(g.Cells(EvalColObserved, 0), fr ? " observée" : "  observed");
            ASSERT_EQ(w.ObservedRows[0], 3);
            EXPECT_EQ(g.RowCount(), 4);
            EXPECT_EQ(g.Cells(1, 2), fr ? "3 Mai 2010" : "3 May 2010");
            EXPECT_EQ(rt::Trim(g.Cells(EvalColObserved, 2)), "20.0");
            EXPECT_EQ(g.Cells(EvalColSimulated, 1), "     12.0");
            EXPECT_EQ(g.Cells(EvalColSimulated, 3), "     33.0");
            EXPECT_TRUE(w.PanelStatisticsCC.Visible);
            EXPECT_EQ(w.LabelnCC.Caption(), "3");
            EXPECT_EQ(w.LabelAvObsCC.Caption(), "20.0");
            EXPECT_EQ(w.LabelAvSimCC.Caption(), "21.0");
            EXPECT_EQ(w.EditR2CC.Text(), rt::FormatReal(cc.r, 9, 2));
            EXPECT_EQ(w.EditRMSECC.Text(), rt::FormatReal(cc.rmse, 9, 1));
            EXPECT_EQ(w.EditNRMSECC.Text(), rt::FormatReal(cc.nrmse, 9, 1));
            EXPECT_EQ(w.EditEFCC.Text(), rt::FormatReal(cc.ef, 9, 2));
            EXPECT_EQ(w.EditdCC.Text(), rt::FormatReal(cc.d, 9, 2));
            // r 0.97 and d 0.98: three green; NRMSE 11.9 %: two green, as are the RMSE shapes.
            EXPECT_EQ(Visible({&w.ShapeCCr1, &w.ShapeCCr2, &w.ShapeCCr3}), 3);
            EXPECT_EQ(Visible({&w.ShapeCCN1, &w.ShapeCCN2, &w.ShapeCCN3}), 2);
            EXPECT_EQ(Visible({&w.ShapeCCS1, &w.ShapeCCS2, &w.ShapeCCS3}), 2);
            EXPECT_EQ(w.ShapeCCS1.Left, w.ShapeCCN1.Left);
            EXPECT_EQ(w.ShapeCCd3.Brush.Color, ui::RGB(0, 255, 0));
            // Largest value 33 %: the scatter runs to 35 %.
            EXPECT_EQ(w.CCScatterMax, 35);
            EXPECT_EQ(w.LabelR2maxCCbis.Caption(), "35 % ");

            // Soil water: two pairs, statistics shown.
            EXPECT_EQ(w.LabelnSWC.Caption(), "2");
            EXPECT_EQ(w.LabelAvObsSWC.Caption(), rt::Trim(rt::FormatReal(swc.obs, 6, 1)));
            EXPECT_EQ(w.EditRMSESWC.Text(), rt::FormatReal(swc.rmse, 9, 1));
            EXPECT_EQ(w.ObservationsGridSWC.Cells(EvalColSimulated, 2), "    197.0");

            // Biomass: one observation day only.
            EXPECT_TRUE(w.TabBiomass.TabVisible);
            EXPECT_FALSE(w.PanelStatisticsB.Visible);
            EXPECT_TRUE(w.LabelNoStatisticsB.Visible);
            EXPECT_EQ(w.LabelNoStatisticsB.Caption(),
                      fr ? "pas d'analyse statistique (données insuffisantes) "
                         : "no statistic analysis (insufficient data) ");
            EXPECT_EQ(w.ObservationsGridB.Cells(EvalColSimulated, 1), "    0.300");

            // The graphical page comes first whenever a variable tab is chosen.
            w.PageControlSWC.SetActivePage(&w.TabSheetValuesSWC);
            EXPECT_TRUE(w.PageObs.SelectTab(3));
            EXPECT_EQ(w.PageControlSWC.ActivePage(), &w.TabSheetPlotSWC);
            test::ExpectUsableLayout(w, fr ? "French" : "English");
            for (int p : {1, 2})
                EXPECT_TRUE(w.PageControlSWC.SelectTab(p));
            test::ExpectUsableLayout(w, fr ? "French pages" : "English pages");
        });
    }
    EXPECT_TRUE(user.MessageTexts().empty());
}

TEST_F(EvaluationWindow, HidesWhatHasNothingToShow) {
    // Before the first day has been simulated: only the description and the field data.
    UseRun(SixDays, 1);
    Evaluate([](TObsMenu& w) {
        EXPECT_FALSE(w.TabCC.TabVisible);
        EXPECT_FALSE(w.TabBiomass.TabVisible);
        EXPECT_FALSE(w.TabSWC.TabVisible);
        EXPECT_TRUE(w.TabObs.TabVisible);
        EXPECT_EQ(w.ObservationsGrid.Cells(ObsColDayNr, 2), "         2");
    });
    // A file with biomass only.
    std::vector<Day> biomassOnly = SixDays;
    for (Day& d : biomassOnly) {
        d.ccObs = d.swcObs = N;
        d.bObs = 0.5;
    }
    UseRun(biomassOnly, 7);
    Evaluate([](TObsMenu& w) {
        EXPECT_FALSE(w.TabCC.TabVisible);
        EXPECT_TRUE(w.TabBiomass.TabVisible);
        EXPECT_FALSE(w.TabSWC.TabVisible);
        EXPECT_EQ(w.ObservedRows[1], 6);
    });
}

TEST_F(EvaluationWindow, GradesEachIndicator) {
    TObsMenu& w = *ObsMenu;
    struct Case {
        void (TObsMenu::*grade)(ui::Shape&, ui::Shape&, ui::Shape&, double);
        double value;
        int shapes;
        bool green;
    };
    using M = TObsMenu;
    const Case cases[] = {{&M::GradePearsonR, 0.85, 2, true},  {&M::GradeNRMSE, 12.0, 2, true},
                          {&M::GradeEF, 0.55, 1, true},        {&M::GradeWillmottD, 0.92, 3, true},
                          {&M::GradePearsonR, 0.9, 3, true},   {&M::GradePearsonR, 0.5, 1, false},
                          {&M::GradePearsonR, -0.1, 3, false}, {&M::GradeNRMSE, 45.0, 2, false},
                          {&M::GradeNRMSE, 45.1, 3, false},    {&M::GradeNRMSE, 5.0, 3, true},
                          {&M::GradeEF, -10.0, 2, false},      {&M::GradeEF, 0.0, 1, false},
                          {&M::GradeWillmottD, 0.65, 1, true}, {&M::GradeWillmottD, 0.2499, 3, false}};
    for (const Case& c : cases) {
        (w.*c.grade)(w.ShapeCCr1, w.ShapeCCr2, w.ShapeCCr3, c.value);
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Visible({&w.ShapeCCr1, &w.ShapeCCr2, &w.ShapeCCr3}), c.shapes);
        EXPECT_TRUE(w.ShapeCCr2.Visible);
        EXPECT_EQ(w.ShapeCCr2.Brush.Color, c.green ? ui::RGB(0, 255, 0) : ui::RGB(255, 0, 0));
        if (c.shapes == 2) {
            // A pair is centred on the middle position.
            EXPECT_EQ(w.ShapeCCr1.Left, (w.ShapeRef1.Left + w.ShapeRef2.Left) / 2);
            EXPECT_EQ(w.ShapeCCr2.Left, (w.ShapeRef2.Left + w.ShapeRef3.Left) / 2);
        } else {
            EXPECT_EQ(w.ShapeCCr2.Left, w.ShapeRef2.Left);
            EXPECT_EQ(w.ShapeCCr3.Left, w.ShapeRef3.Left);
        }
    }
}

// A statistic that was formed is shown and graded whatever its value, -9 included; only one that could not
// be formed (here r, of simulated values that are all equal) is an empty field without shapes.
TEST_F(EvaluationWindow, ShowsEveryFormedStatisticWhateverItsValue) {
    struct Case {
        std::vector<double> simulated; // soil water (mm) of the days observed at 277, 278 and 279 mm
        double ef;
        bool rFormed;
    };
    const Case cases[] = {{{274.0, 275.0, 277.5}, -9.125, true}, {{275.0, 275.0, 275.0}, -13.5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ef);
        std::vector<Day> days;
        for (int i = 0; i < 3; ++i)
            days.push_back({20.0, N, N, 0.5, N, N, c.simulated[static_cast<size_t>(i)], 277.0 + i, N});
        UseRun(days, 4);
        const Statistics swc = Expected(EvalSoilWater, first, first + 2);
        ASSERT_NEAR(swc.ef, c.ef, 1e-9);
        Evaluate([&](TObsMenu& w) {
            EXPECT_TRUE(w.PanelStatisticsSWC.Visible);
            EXPECT_EQ(w.EditEFSWC.Text(), rt::FormatReal(c.ef, 9, 2));
            // Below -10 is the lowest grade, above it the next one.
            EXPECT_EQ(Visible({&w.ShapeSWCE1, &w.ShapeSWCE2, &w.ShapeSWCE3}), c.ef > -10.0 ? 2 : 3);
            EXPECT_EQ(w.ShapeSWCE2.Brush.Color, ui::RGB(255, 0, 0));
            EXPECT_EQ(w.EditR2SWC.Text().empty(), !c.rFormed);
            EXPECT_EQ(Visible({&w.ShapeSWCr1, &w.ShapeSWCr2, &w.ShapeSWCr3}) > 0, c.rFormed);
            EXPECT_EQ(w.EditRMSESWC.Text(), rt::FormatReal(swc.rmse, 9, 1));
        });
    }
}

TEST_F(EvaluationWindow, ScatterTopIsTheFirstValueOfTheSeriesAboveTheLargestValue) {
    struct Case {
        double largest;
        int kind;
        int top;
    };
    for (const Case& c : {Case{87.4, 0, 90}, Case{90.0, 0, 95}, Case{6.2, 1, 7}, Case{312.0, 2, 320}}) {
        std::vector<Day> days = SixDays;
        for (Day& d : days) {
            d = {20.0, 20.0, N, 1.0, 1.0, N, 150.0, 150.0, N};
        }
        days[0] = {25.0, 22.0, N, 2.0, 1.5, N, 160.0, 170.0, N};
        double& value = c.kind == 0 ? days[4].ccSim : c.kind == 1 ? days[4].bObs : days[4].swcSim;
        value = c.largest;
        UseRun(days, 7);
        Evaluate([&](TObsMenu& w) {
            const int tops[] = {w.CCScatterMax, w.BScatterMax, w.SWCScatterMax};
            EXPECT_EQ(tops[c.kind], c.top) << c.largest;
        });
    }
}

TEST_F(EvaluationWindow, TopsPeriodsAndOriginsStayWithinTheirLimits) {
    UseRun(SixDays, 7, 0.80);
    Evaluate([&](TObsMenu& w) {
        // A sampled depth of 0.80 m: top 480 mm, at most 560 mm.
        EXPECT_EQ(w.SWCPlotMax, 480);
        ASSERT_TRUE(w.PageObs.SelectTab(3));
        ASSERT_TRUE(w.ScaleButtonSWC.Click());
        EXPECT_EQ(w.ScaleButtonSWC.Caption(), "Assign");
        EXPECT_EQ(w.EditPlotSWCmax.Text(), "   480");
        user.ExpectMessage(testing::HasSubstr("560"));
        test::TypeOver(w.EditPlotSWCmax, "600");
        w.EditPlotSWCmax.Leave();
        EXPECT_EQ(w.SWCPlotMax, 560);
        EXPECT_TRUE(w.SpinButtonScaleSWC.ClickUp());
        EXPECT_EQ(w.SWCPlotMax, 560);
        EXPECT_TRUE(w.SpinButtonScaleSWC.ClickDown());
        EXPECT_EQ(w.EditPlotSWCmax.Text(), "   550");
        ASSERT_TRUE(w.ScaleButtonSWC.Click());
        EXPECT_EQ(w.LabelSWCmax.Caption(), "550 mm ");
        EXPECT_FALSE(w.PanelScaleSWC.Visible);

        // A last day after the last simulated day is set back to it; a first day after the last day too.
        ASSERT_TRUE(w.PageObs.SelectTab(1));
        ASSERT_TRUE(w.RangeButtonCC.Click());
        EXPECT_EQ(w.ComboDNCC.ItemIndex(), 5);
        EXPECT_EQ(w.EditY1CC.Text(), "  2010");
        EXPECT_TRUE(w.ComboDNCC.Pick(19));
        EXPECT_EQ(w.CCToDay, first + 5);
        EXPECT_EQ(w.ComboDNCC.ItemIndex(), 5);
        EXPECT_TRUE(w.ComboDNCC.Pick(3));
        EXPECT_EQ(w.CCToDay, first + 3);
        EXPECT_TRUE(w.ComboD1CC.Pick(30));
        EXPECT_EQ(w.CCFromDay, first + 3);
        EXPECT_EQ(w.ComboD1CC.ItemIndex(), 3);
        EXPECT_TRUE(w.ComboD1CC.Pick(1));
        EXPECT_EQ(w.CCFromDay, first + 1);
        ASSERT_TRUE(w.RangeButtonCC.Click());
        EXPECT_EQ(w.LabelCCDay1.Caption(), "2 May 2010");
        EXPECT_EQ(w.LabelCCDayN.Caption(), "4 May 2010");
        // Days 2 to 4 hold one canopy cover observation: too few for statistics; only its simulated value.
        EXPECT_FALSE(w.PanelStatisticsCC.Visible);
        EXPECT_EQ(w.ObservationsGridCC.Cells(EvalColSimulated, 1), "");
        EXPECT_EQ(w.ObservationsGridCC.Cells(EvalColSimulated, 2), "     18.0");
    });
    // Reopened: the periods and origins start afresh.
    UseRun(SixDays, 7);
    Evaluate([&](TObsMenu& w) {
        EXPECT_EQ(w.CCFromDay, first);
        EXPECT_TRUE(w.PanelStatisticsCC.Visible);
        EXPECT_EQ(w.CCScatterMax, 35);
        ASSERT_TRUE(w.PageObs.SelectTab(1));
        ASSERT_TRUE(w.PageControlCC.SelectTab(2));
        ASSERT_TRUE(w.ScaleButtonOcc.Click());
        // An origin of 30 for a top of 35 becomes 25 with the range message.
        user.ExpectMessage(testing::HasSubstr("25"));
        test::TypeOver(w.EditCCmin, "30");
        w.EditCCmin.Leave();
        EXPECT_EQ(w.CCScatterOrigin, 25);
        EXPECT_TRUE(w.SpinButtonOcc.ClickUp());
        EXPECT_EQ(w.CCScatterOrigin, 25);
        EXPECT_TRUE(w.SpinButtonOcc.ClickDown());
        ASSERT_TRUE(w.ScaleButtonOcc.Click());
        EXPECT_EQ(w.LabelCCmin.Caption(), " 24 % ");
        EXPECT_EQ(w.LabelCCminBis.Caption(), " 24 % ");
    });
    UseRun(SixDays, 7);
    Evaluate([](TObsMenu& w) { EXPECT_EQ(w.LabelCCmin.Caption(), " 0 % "); });
}

// What the charts mean: the simulated area, the observations over it, the scatter points.
TEST_F(EvaluationWindow, ChartsShowSimulationAndObservations) {
    UseRun(SixDays, 7);
    Evaluate([&](TObsMenu& w) {
        const auto& ops = w.ImageCC.Canvas.Ops();
        const int W = w.ImageCC.Width, H = w.ImageCC.Height;
        ASSERT_FALSE(ops.empty());
        EXPECT_EQ(ops[0].Kind, ui::DrawKind::Rectangle);
        EXPECT_EQ(ops[0].Brush.Color, ui::clSilver);
        int areas = 0, marks = 0;
        for (const ui::DrawOp& op : ops) {
            if (op.Kind == ui::DrawKind::Polygon && op.Brush.Color == ui::clLime) ++areas;
            if (op.Kind == ui::DrawKind::Rectangle && op.Brush.Color == ui::clBlack) {
                ++marks;
                if (marks == 2) {
                    // 20 % on day 3 of a 5-day chart: centred at x = 1.5 / 5 W, y = 0.8 H.
                    const int xc = static_cast<int>(rt::Round(1.5 * W / 5.0));
                    EXPECT_NEAR((op.Points[0].X + op.Points[1].X) / 2.0, xc, 1.0);
                    EXPECT_NEAR((op.Points[0].Y + op.Points[1].Y) / 2.0, 0.8 * H, 1.0);
                }
            }
        }
        EXPECT_EQ(areas, 6);
        EXPECT_EQ(marks, 3);
        // The scatter: one point per pair; the 1:1 line dotted.
        int points = 0;
        for (const ui::DrawOp& op : w.Image11CC.Canvas.Ops())
            if (op.Kind == ui::DrawKind::Ellipse) ++points;
        EXPECT_EQ(points, 3);
        // The soil water chart's levels of the sampled depth.
        EXPECT_EQ(w.LabelSATmm.Caption().rfind(" Sat = ", 0), 0u);
    });
}

// Field data not linked to a year lie in the year of a run on a station's climate, where the run compared
// them: the grid, the chart and the scatter show each observation with its simulated value, as for the
// same field data dated in the run's year.
TEST_F(EvaluationWindow, FieldDataOfAnyYearLieInTheYearOfADatedRun) {
    ClimDataSetName = "Station.CLI";
    ClimRecord.PeriodStartYear = 2010;
    for (const auto& [what, obsFirstDay] :
         {std::pair{"dated", first}, std::pair{"not linked to a year", DateToDayNumber(1, 5, 1901)}}) {
        SCOPED_TRACE(what);
        UseRun(SixDays, 7, 0.60, 0.6, obsFirstDay);
        Evaluate([&](TObsMenu& w) {
            const ui::StringGrid& g = w.ObservationsGridCC;
            EXPECT_EQ(g.Cells(EvalColSimulated, 1), "     12.0");
            EXPECT_EQ(g.Cells(EvalColSimulated, 2), "     18.0");
            EXPECT_EQ(g.Cells(EvalColSimulated, 3), "     33.0");
            int marks = 0, points = 0;
            for (const ui::DrawOp& op : w.ImageCC.Canvas.Ops())
                if (op.Kind == ui::DrawKind::Rectangle && op.Brush.Color == ui::clBlack) ++marks;
            for (const ui::DrawOp& op : w.Image11CC.Canvas.Ops())
                if (op.Kind == ui::DrawKind::Ellipse) ++points;
            EXPECT_EQ(marks, 3);
            EXPECT_EQ(points, 3);
        });
    }
}

// Field data of no year counted from 1 January, on a dated run from 29 December: the observations of
// January lie in the run's next year, where the run compared them, though the file lists them first.
TEST_F(EvaluationWindow, FieldDataOfAnyYearLieOnTheDayOfTheRunThatHasTheirDayAndMonth) {
    ClimDataSetName = "Station.CLI";
    ClimRecord.PeriodStartYear = 2010;
    first = DateToDayNumber(29, 12, 2010);
    Simulation.FirstSimDay = first;
    Simulation.LastSimDay = first + 60;
    UseRun(SixDays, 7);
    // Days 1 and 2 of the table are 1 and 2 January (days 4 and 5 of the run), 363 to 365 its first three.
    std::string rows;
    for (const auto& [tableDay, i] : {std::pair{1, 3}, {2, 4}, {363, 0}, {364, 1}, {365, 2}}) {
        const Day& v = SixDays[static_cast<size_t>(i)];
        rows += rt::FormatInt(tableDay, 6) + rt::FormatReal(v.ccObs, 10, 1) + rt::FormatReal(v.ccStd, 8, 1) +
                rt::FormatReal(v.bObs, 14, 3) + rt::FormatReal(v.bStd, 9, 3) +
                rt::FormatReal(v.swcObs, 15, 1) + rt::FormatReal(v.swcStd, 9, 1) + "\n";
    }
    folder.Write("OBS/Wheat.OBS", test::FieldDataFile("Wheat, rainfed", 0.60, 1, 1, 1901, rows));
    Evaluate([&](TObsMenu& w) {
        const ui::StringGrid& g = w.ObservationsGridCC;
        EXPECT_EQ(g.Cells(EvalColSimulated, 1), "     33.0"); // 2 January
        EXPECT_EQ(g.Cells(EvalColSimulated, 2), "     12.0");
        EXPECT_EQ(g.Cells(EvalColSimulated, 3), "     18.0");
        int marks = 0, points = 0;
        for (const ui::DrawOp& op : w.ImageCC.Canvas.Ops())
            if (op.Kind == ui::DrawKind::Rectangle && op.Brush.Color == ui::clBlack) ++marks;
        for (const ui::DrawOp& op : w.Image11CC.Canvas.Ops())
            if (op.Kind == ui::DrawKind::Ellipse) ++points;
        EXPECT_EQ(marks, 3);
        EXPECT_EQ(points, 3);
    });
}

// A winter crop's field data of no year, counted from 1 October: the grid dates each observation on the
// day of the run it is compared on, in the run's second year after 31 December, as the evaluation files
// write it; on a typical year, whose years only order the days, without a year.
TEST_F(EvaluationWindow, TheGridDatesFieldDataOfNoYearOnTheDayOfTheRunTheyAreComparedOn) {
    const struct {
        const char* climate;
        int year;
        const char* october;
        const char* january;
    } cases[] = {{"Station.CLI", 1992, "20 October 1992", "22 January 1993"},
                 {"Typical.CLI", 1901, "20 October ", "22 January "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.climate);
        ClimDataSetName = c.climate;
        ClimRecord.PeriodStartYear = c.year;
        first = DateToDayNumber(15, 10, c.year);
        Simulation.FirstSimDay = first;
        Simulation.LastSimDay = DateToDayNumber(30, 6, c.year + 1);
        UseRun(SixDays, 7);
        // Day 20 is 20 October, day 114 is 22 January.
        const std::string rows =
            "    20      15.0      -9.0        -9.000   -9.000           -9.0     -9.0\n"
            "   114      60.0      -9.0        -9.000   -9.000           -9.0     -9.0\n";
        folder.Write("OBS/Wheat.OBS", test::FieldDataFile("Wheat, rainfed", 0.60, 1, 10, 1901, rows));
        Evaluate([&](TObsMenu& w) {
            for (const ui::StringGrid* g : {&w.ObservationsGrid, &w.ObservationsGridCC}) {
                EXPECT_EQ(g->Cells(1, 1), c.october);
                EXPECT_EQ(g->Cells(1, 2), c.january);
            }
        });
        EXPECT_EQ(ObservationDayInRun({first, c.year == 1901}, DateToDayNumber(1, 10, 1901), 114),
                  DateToDayNumber(22, 1, c.year + 1))
            << "the day the run compares the observation on";
    }
}

// A season of 1 May to 3 September: the name of September starts three days before the right edge, a
// canopy cover of 99.5 % and one of 0 % lie at the chart's top and bottom, and an observed biomass of
// 1.99 ton/ha lies above the 1.900 ton/ha simulated so far.
TEST_F(EvaluationWindow, MarksAndMonthNamesStayInsideTheCharts) {
    std::vector<Day> days(126, Day{50.0, N, N, 0.5, N, N, 150.0, N, N});
    days[0].ccObs = 0.0;
    days[60].ccObs = 99.5;
    days[90] = {80.0, 70.0, 5.0, 1.8, 1.99, N, 160.0, 150.0, 5.0};
    UseRun(days, 127, 0.60, 1.9);
    for (int language : {0, 1}) {
        Language = language;
        Evaluate([&](TObsMenu& w) {
            // The first top of the biomass leaves room above the observation: 1.99 / 0.95 rounds up to 3.
            EXPECT_EQ(w.BPlotMax, 3);
            EXPECT_EQ(w.LabelBmax.Caption(), language == 1 ? "3 tonne/ha " : "3 ton/ha ");
            EXPECT_EQ(w.CCPlotMax, 100);
            for (ui::Image* chart : {&w.ImageCC, &w.ImageB, &w.ImageSWC}) {
                SCOPED_TRACE(chart->Name);
                int marks = 0;
                for (const ui::DrawOp& op : chart->Canvas.Ops())
                    if (op.Kind == ui::DrawKind::Rectangle && op.Brush.Color == ui::clBlack) {
                        ++marks;
                        for (const ui::TPoint& p : op.Points) {
                            EXPECT_GT(p.Y, 1) << "a mark on the top frame";
                            EXPECT_LT(p.Y, chart->Height - 1) << "a mark on the bottom frame";
                        }
                    }
                EXPECT_GE(marks, 1);
                // The names are written over the simulated area, which does not cover them.
                const auto& ops = chart->Canvas.Ops();
                const auto lastArea = std::find_if(ops.rbegin(), ops.rend(), [](const ui::DrawOp& op) {
                    return op.Kind == ui::DrawKind::Polygon;
                });
                const auto firstName = std::find_if(ops.begin(), ops.end(), [](const ui::DrawOp& op) {
                    return op.Kind == ui::DrawKind::TextOut;
                });
                EXPECT_GT(firstName - ops.begin(), ops.rend() - lastArea - 1);
                // Every month name drawn whole inside the chart, September included.
                test::ExpectChartTextsApart(*chart, chart->Name);
            }
            // The scatter of canopy cover runs to 100 %: the 99.5 % point lies inside its frame too.
            for (const ui::DrawOp& op : w.Image11CC.Canvas.Ops())
                if (op.Kind == ui::DrawKind::Ellipse)
                    for (const ui::TPoint& p : op.Points) {
                        EXPECT_GT(p.Y, 1) << "a point on the scatter's top frame";
                        EXPECT_LT(p.X, w.Image11CC.Width - 1) << "a point on the scatter's right frame";
                    }
            std::vector<std::string> names;
            for (const ui::DrawOp& op : w.ImageCC.Canvas.Ops())
                if (op.Kind == ui::DrawKind::TextOut) names.push_back(op.Text);
            const std::vector<std::string> months =
                language == 1 ? std::vector<std::string>{"Mai", "Juin", "Juillet", "Août", "Septembre"}
                              : std::vector<std::string>{"May", "June", "July", "August", "September"};
            EXPECT_EQ(names, months);
        });
    }
}

// The field data tab says over each pair of columns which quantity its mean and deviation are of.
TEST_F(EvaluationWindow, FieldDataColumnsNameTheirQuantity) {
    UseRun(SixDays, 7);
    for (int language : {0, 1}) {
        Language = language;
        const bool fr = language == 1;
        Evaluate([&](TObsMenu& w) {
            ASSERT_TRUE(w.PageObs.SelectTab(4));
            const ui::StringGrid& g = w.ObservationsGrid;
            const struct {
                ui::Label& label;
                int column;
                const char* text;
            } headings[] = {
                {w.LabelObs5, ObsColCCMean,
                 fr ? "Couverture végétale verte (CC)" : "Green Canopy Cover (CC)"},
                {w.LabelObs6, ObsColBMean,
                 fr ? "Biomasse sèche au-dessus du sol (B)" : "dry above-ground Biomass (B)"},
                {w.LabelObs7, ObsColSWCMean, fr ? "Teneur en eau du sol (SWC)" : "Soil water content (SWC)"}};
            for (const auto& h : headings) {
                EXPECT_EQ(h.label.Caption(), h.text);
                EXPECT_TRUE(h.label.Visible);
                // Above the grid, over its two columns.
                EXPECT_LE(h.label.Top + h.label.Height, g.Top);
                int left = g.Left;
                for (int c = 0; c < h.column; ++c)
                    left += g.ColWidths(c);
                const int right = left + g.ColWidths(h.column) + g.ColWidths(h.column + 1);
                EXPECT_LT(h.label.Left, right);
                EXPECT_GT(h.label.Left + h.label.Width, left);
                EXPECT_GE(h.label.Left + 8, left) << h.text;
            }
            test::ExpectUsableLayout(w.TabObs, fr ? "French" : "English");
        });
    }
}

TEST(SoilWaterLevels, CountsTheShareOfACutCompartment) {
    ResetSharedState();
    SoilHorizons[0].SAT = 50.0;
    SoilHorizons[0].FC = 30.0;
    SoilHorizons[0].WP = 10.0;
    NrCompartments = 12;
    for (int i = 0; i < NrCompartments; ++i) {
        SoilCompartments[i].Thickness = 0.10;
        SoilCompartments[i].HorizonNr = 1;
    }
    SoilCompartments[10].Thickness = 0.15; // 1.00 .. 1.15 m
    // 1.15 .. 1.25 m counts for half at 1.20 m.
    double reached = 0, fc = 0, wp = 0, sat = 0;
    SoilWaterLevelsForDepth(1.20, reached, fc, wp, sat);
    EXPECT_NEAR(reached, 1.25, 1e-9);
    EXPECT_NEAR(fc, 1.20 * 300.0, 1e-6);
    EXPECT_NEAR(wp, 1.20 * 100.0, 1e-6);
    EXPECT_NEAR(sat, 1.20 * 500.0, 1e-6);
    // A profile of 1.00 m under a sampled depth of 1.20 m: the levels of the 1.00 m.
    NrCompartments = 10;
    SoilWaterLevelsForDepth(1.20, reached, fc, wp, sat);
    EXPECT_NEAR(reached, 1.00, 1e-9);
    EXPECT_NEAR(fc, 300.0, 1e-6);
}

} // namespace
