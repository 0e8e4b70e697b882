// The field management display: every page shows the stored practices, and nothing changes.
#include "management/windows/DisplayFieldChar.h"
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Management.h"
#include "core/Project.h"
#include "core/TempProcessing.h"
#include "crop_tools/windows/RegrowthPlus.h"
#include "management/CuttingsFile.h"
#include "management/FertilityStressSearch.h"
#include "management/windows/FieldDrawings.h"
#include "management/windows/ManagementForms.h"
#include "runtime/Numbers.h"
#include "support/DisplayList.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

void SetCrop() {
    Crop.CCo = 0.01;
    Crop.CCx = 0.80;
    Crop.CGC = 0.12;
    Crop.DaysToEmergence = 5;
    Crop.DaysToCCx = 50;
    Crop.DaysToFloweringStart = 60;
    Crop.FloweringDays = 10;
    Crop.DaysToSenescenceStart = 100;
    Crop.DaysToMaturity = 120;
    Crop.FirstCropDay = DateToDayNumber(1, 5, 2020);
    Crop.LastCropDay = Crop.FirstCropDay + 119;
}

// The solid daily fills of a chart in one brush colour: how many, the highest point they reach and the
// height at which the first one starts.
struct Series {
    size_t Days = 0;
    // Heights count downwards from the top of the image, so the highest point is the smallest Y.
    // The start value is larger than any chart, so the first point replaces it; it stays as it is
    // when no fill matches.
    int Top = 1 << 20;
    int StartY = -1;
};
// A series is told apart by brush and pen together, because a fill can have an outline in another
// colour, such as the silver area with an olive edge in the weed chart. Hatched fills and other
// kinds of drawing are passed over.
Series Fills(const ui::Image& image, ui::TColor brush, ui::TColor pen) {
    Series s;
    for (const ui::DrawOp& op : image.Picture.Ops) {
        if (op.Kind != ui::DrawKind::Polygon || op.Brush.Color != brush || op.Pen.Color != pen ||
            op.Brush.Style != ui::bsSolid)
            continue;
        // The count is raised after the comparison, so StartY is taken from the first matching
        // polygon only. Reading Points[3] needs at least four corners in that polygon.
        if (s.Days++ == 0) s.StartY = op.Points[3].Y; // the left edge's top of the first day
        for (const ui::TPoint& p : op.Points)
            s.Top = std::min(s.Top, p.Y);
    }
    return s;
}

// Day 1 is the first crop day itself, hence the - 1: day 120 is 119 days later. The text is
// trimmed because the labels compared with it hold no padding.
std::string DateOfCycleDay(int Day) {
    return rt::Trim(DayNumberToText(Crop.FirstCropDay + Day - 1));
}

// Shows the display once and runs `look` inside it. The globals a test wants displayed must be set
// before this call. Each showing also checks that the display starts on the description page with
// the focus on OK, whichever page the last one was left on.
void ShowDisplay(test::ScriptedUser& user, std::function<void(TDisplayFieldForm&)> look) {
    CreateManagementForms();
    user.OnModal("DisplayFieldForm", [look](ui::Form& f) {
        auto& d = static_cast<TDisplayFieldForm&>(f);
        EXPECT_EQ(d.ManagementPages.ActivePage(), &d.DescrSheet);
        EXPECT_TRUE(d.OKButton.Focused());
        look(d);
        d.OKButton.Click();
    });
    // Comes after OnModal, because ShowModal returns only when the handler has clicked OK.
    DisplayFieldForm->ShowModal();
}

TEST(FieldManagementDisplay, DescriptionOfAManagementWithAndWithoutFile) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetCrop();
    ManagementFile = "(None)";
    // A description is set here too, so the hidden edit cannot be put down to an empty text.
    ManagementDescription = "No specific field management";
    ShowDisplay(user, [](TDisplayFieldForm& d) {
        EXPECT_EQ(d.Caption(), "  Display of field management");
        EXPECT_EQ(d.FileNameEdit.Text(), "(None)");
        EXPECT_FALSE(d.ManDescriptionEdit.Visible);
        EXPECT_FALSE(d.LabelDescription.Visible);
        EXPECT_FALSE(d.ImageFile.Visible);
    });
    ManagementFile = "Mulch.MAN";
    ManagementDescription = "plastic mulch";
    Language = 1;
    ShowDisplay(user, [](TDisplayFieldForm& d) {
        EXPECT_EQ(d.Caption(), " Affichage des caractéristiques du champ");
        EXPECT_EQ(d.MulchSheet.Caption(), " Paillis ");
        EXPECT_EQ(d.FileNameEdit.Text(), "Mulch.MAN");
        EXPECT_EQ(d.ManDescriptionEdit.Text(), "plastic mulch");
        EXPECT_TRUE(d.ManDescriptionEdit.Visible && d.ImageFile.Visible);
        EXPECT_TRUE(d.FileNameEdit.ReadOnly && d.ManDescriptionEdit.ReadOnly);
    });
}

// The total reduction is cover times effect: 30 % of 50 % gives 15, and 50 % of 75 % gives 37.5,
// shown as 38. The type follows from the effect alone, 50 being organic and 100 synthetic, with 75
// as user specified. The picture for no evaporation belongs to full cover with full effect.
TEST(FieldManagementDisplay, MulchCoverClassTypeAndTotalReduction) {
    struct Case {
        int Cover, Effect;
        const char* CoverText;
        const char* Type; // nullptr: group hidden
        const char* Reduction;
        bool NoEvaporation;
    };
    const Case cases[] = {
        {0, 50, "  none (0 % cover)", nullptr, nullptr, false},
        {30, 50, "  30 % cover     (sparse)", "organic plant materials", " 15 %", false},
        {50, 75, "  50 % cover     (about half)", "user specified mulches", " 38 %", false},
        {60, 100, "  60 % cover     (significant)", "synthetic (plastic) mulches", " 60 %", false},
        {100, 100, " complete (100 % cover)", "synthetic (plastic) mulches", " 100 %", true},
    };
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetCrop();
    for (const Case& c : cases) {
        FieldManagement.MulchCoverSeason = c.Cover;
        FieldManagement.MulchEffect = c.Effect;
        ShowDisplay(user, [&](TDisplayFieldForm& d) {
            EXPECT_EQ(d.LabelMulchCover.Caption(), c.CoverText);
            EXPECT_EQ(d.GroupBoxMulchType.Visible, c.Type != nullptr) << c.Cover;
            EXPECT_EQ(d.PanelMulch.Visible, c.Type != nullptr) << c.Cover;
            // Without cover the expected type and reduction are nullptr, so these captions are
            // compared only when the group is shown. The first case keeps an effect of 50 to show
            // that the cover alone hides the group.
            if (c.Type) {
                EXPECT_EQ(d.LabelMulchType.Caption(), c.Type);
                EXPECT_EQ(d.LabelMulchEffect.Caption(), " " + std::to_string(c.Effect) + " %");
                EXPECT_EQ(d.LabelTotalReduction.Caption(), c.Reduction);
                EXPECT_EQ(d.ImageNoEvaporation.Visible, c.NoEvaporation);
            }
            // Every showing starts with the relative evaporation chosen, not the coefficients.
            EXPECT_TRUE(d.RadioPlotErel.Checked());
        });
    }
}

// The practices have an order of precedence: bunds first, then no runoff, then a changed curve
// number, and the plain soil when none applies. Exactly one panel may be visible.
TEST(FieldManagementDisplay, OneSurfacePanelForTheStoredPractice) {
    struct Case {
        const char* What;
        double Bunds;
        bool RunoffConsidered;
        int CNChange;
        char Panel; // B bunds, N no runoff, P practices, S soil
    };
    // The second and third cases also carry a CN change of 10, which must not bring up the
    // practices panel while bunds or prevented runoff come first.
    const Case cases[] = {
        {"bunds of 0.25 m whatever the runoff", 0.25, false, 0, 'B'},
        {"bunds with runoff considered", 0.25, true, 10, 'B'},
        {"no runoff", 0.0, false, 10, 'N'},
        {"CN reduced", 0.0, true, -10, 'P'},
        {"CN increased", 0.0, true, 15, 'P'},
        {"nothing", 0.0, true, 0, 'S'},
    };
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetCrop();
    SoilProfile.CurveNumber = 72;
    SoilHorizons[0].Ksat = 100; // group C
    for (const Case& c : cases) {
        FieldManagement.BundHeight = c.Bunds;
        // True in this member means that runoff is considered. With false and no bunds the display
        // shows the no-runoff panel.
        FieldManagement.RunoffNotAffected = c.RunoffConsidered;
        FieldManagement.CNChange = c.CNChange;
        ShowDisplay(user, [&](TDisplayFieldForm& d) {
            EXPECT_EQ(d.PanelBunds.Visible, c.Panel == 'B') << c.What;
            EXPECT_EQ(d.PanelNoRunoff.Visible, c.Panel == 'N') << c.What;
            EXPECT_EQ(d.PanelPractices.Visible, c.Panel == 'P') << c.What;
            EXPECT_EQ(d.PanelSoil.Visible, c.Panel == 'S') << c.What;
            // The soil group and its curve number are expected with every practice, not only when
            // the soil panel is shown.
            EXPECT_EQ(d.LabelHydroGroup.Caption(), " 'C' ");
            EXPECT_EQ(d.LabelSoilCN.Caption(), " CN = 72 ");
            if (c.Panel == 'B') {
                EXPECT_EQ(d.LabelBundHeight.Caption(), " 0.25 meter");
            }
        });
    }
    // The last case of the loop left runoff considered, so with no bunds the CN change alone
    // decides and the practices panel is up for the captions below.
    FieldManagement.BundHeight = 0.0;
    FieldManagement.CNChange = -10;
    ShowDisplay(user, [](TDisplayFieldForm& d) {
        EXPECT_EQ(d.LabelPracticeEffect.Caption(), "reduce surface runoff");
        EXPECT_EQ(d.LabelCNChange.Caption(), " CN(soil) reduced by 10%");
        EXPECT_EQ(d.LabelRunoffUpDown.Caption(), "decreased");
        EXPECT_TRUE(d.ImageRunoffDown.Visible);
        EXPECT_FALSE(d.ImageRunoffUp.Visible);
        EXPECT_EQ(d.LabelCNAdjusted.Caption(), "CN = 65"); // round(72 x 0.9 = 64.8)
    });
    FieldManagement.CNChange = 15;
    ShowDisplay(user, [](TDisplayFieldForm& d) {
        EXPECT_EQ(d.LabelCNChange.Caption(), " CN(soil) increased by 15%");
        EXPECT_TRUE(d.ImageRunoffUp.Visible);
        EXPECT_EQ(d.LabelCNAdjusted.Caption(), "CN = 83"); // round(82.8)
    });
}

// The change is a percentage of the cover at canopy closure, not a number of points: 20 with a
// change of -50 ends at 20 x 0.5 = 10, hence "from 20 to 10 %".
TEST(FieldManagementDisplay, WeedCoverItsChangeAndClass) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetCrop();
    FieldManagement.WeedCoverClosure = 20;
    FieldManagement.WeedCoverChange = -50;
    FieldManagement.WeedShape = -0.01;
    ShowDisplay(user, [](TDisplayFieldForm& d) {
        EXPECT_EQ(d.LabelWeedCover.Caption(), "from 20 to 10 %");
        EXPECT_EQ(d.LabelWeedBiomassCover.Caption(), " from 20 to 10 %");
        EXPECT_EQ(d.LabelWeedClass.Caption(), "moderate ");
        EXPECT_TRUE(d.GroupBoxCCSuppression.Visible);
        EXPECT_EQ(d.LabelExpansionClass.Caption(), " Moderate ");
        EXPECT_EQ(d.LabelWeedShape.Caption(), "-0.01");
        EXPECT_EQ(d.LabelCropCCx.Caption(), "80.0 %");
        EXPECT_FALSE(d.PanelfShape.Visible);
        // Brings up the page that holds the shape factor button before clicking it. The panel
        // starts hidden and is opened and closed by its own two buttons.
        EXPECT_TRUE(d.ManagementPages.SelectTab(4));
        EXPECT_TRUE(d.BitBtnfShape.Click());
        EXPECT_TRUE(d.PanelfShape.Visible);
        EXPECT_TRUE(d.BitBtnClosefShape.Click());
        EXPECT_FALSE(d.PanelfShape.Visible);
    });
    // Without weeds the captions drop the "from .. to" form, and the group on canopy suppression
    // is hidden although a shape factor of -0.01 is still stored.
    FieldManagement.WeedCoverClosure = 0;
    FieldManagement.WeedCoverChange = 0;
    ShowDisplay(user, [](TDisplayFieldForm& d) {
        EXPECT_EQ(d.LabelWeedCover.Caption(), "0 %");
        EXPECT_EQ(d.LabelWeedBiomassCover.Caption(), " none ");
        EXPECT_EQ(d.LabelWeedClass.Caption(), "perfect ");
        EXPECT_FALSE(d.GroupBoxCCSuppression.Visible);
    });
}

// With a fixed date for day 1 the days of the list count from 15 June, not from the start of the
// crop. The calendar page is then shown and the page for generated cuttings is not.
TEST(FieldManagementDisplay, MultipleHarvestsScheduleWithAFixedDay1) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetCrop();
    ManagementFile = "(None)";
    FieldManagement.CuttingsOn = true;
    FieldManagement.CuttingsGenerated = false;
    FieldManagement.CCAfterCutting = 25;
    FieldManagement.CuttingListDay1 = DateToDayNumber(15, 6, 2020);
    FieldManagement.FinalHarvestAtMaturity = true;
    // The first list holds the days of a fixed schedule, the second the rules for generated
    // cuttings as pairs of a day and a value. The tests here fill one of them at most.
    SaveCuttingsList({10, 40}, {});
    ShowDisplay(user, [](TDisplayFieldForm& d) {
        EXPECT_EQ(d.LabelCutsState.Caption(), "Considered");
        EXPECT_TRUE(d.CutsPageControl.Visible);
        EXPECT_EQ(d.CutsPageControl.ActivePage(), &d.TabSheetCuttingPlan);
        EXPECT_EQ(d.TabSheetCuttingPlan.Caption(), "Definition ");
        EXPECT_EQ(d.LabelCCcut.Caption(), " 25 %");
        EXPECT_EQ(d.LabelTiming.Caption(), " Specified by the user");
        EXPECT_TRUE(d.LabelFinalHarvest.Visible);
        EXPECT_TRUE(d.TabSheetCalendarCuts.TabVisible);
        EXPECT_FALSE(d.TabSheetGenerateCuts.TabVisible);
        EXPECT_EQ(d.Ref1Label.Caption(), " Day No. 1 (fixed date): 15 June 2020 ");
        EXPECT_EQ(d.Ref2Label.Caption(), "");
        // One heading row and two cuttings. The columns are the number, the date and the day.
        EXPECT_EQ(d.EventGrid.RowCount(), 3);
        EXPECT_EQ(d.EventGrid.Cells(0, 2), "     2");
        EXPECT_EQ(d.EventGrid.Cells(2, 2), "        40");
        // Day 40 is 39 days after day 1: 15 days to the end of June and 24 more give 24 July.
        EXPECT_EQ(d.EventGrid.Cells(1, 2), "24 July 2020     ");
        EXPECT_EQ(d.LabelCycle.Caption(), "120 days");
    });
}

// A schedule longer than the editor's table, as the run reads it whole: every cutting is shown.
TEST(FieldManagementDisplay, EveryCuttingOfALongScheduleIsShown) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetCrop();
    ManagementFile = "(None)";
    FieldManagement.CuttingsOn = true;
    FieldManagement.CuttingsGenerated = false;
    FieldManagement.CuttingListDay1 = DateToDayNumber(15, 6, 2020);
    std::vector<int> days;
    // Days 2, 4 and so on up to 240, which also run far past the crop's cycle of 120 days; the
    // table is expected to hold them all the same.
    for (int k = 1; k <= 120; ++k)
        days.push_back(2 * k);
    SaveCuttingsList(days, {});
    ShowDisplay(user, [](TDisplayFieldForm& d) {
        // 120 cuttings and the heading. The row count is asserted so that the cell of row 120 is
        // read only if it exists.
        ASSERT_EQ(d.EventGrid.RowCount(), 121);
        EXPECT_EQ(d.EventGrid.Cells(2, 120), "       240");
    });
}

TEST(FieldManagementDisplay, AnEmptyCuttingScheduleShowsTheTwentyRowsOfTheEditor) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetCrop();
    ManagementFile = "(None)";
    FieldManagement.CuttingsOn = true;
    FieldManagement.CuttingsGenerated = false;
    FieldManagement.CuttingListDay1 = -9;
    SaveCuttingsList({}, {});
    ShowDisplay(user, [](TDisplayFieldForm& d) {
        // Twenty numbered rows with empty days under the heading. A list of rules behaves
        // differently: when empty it shows the heading alone, as the next test expects.
        ASSERT_EQ(d.EventGrid.RowCount(), 21);
        EXPECT_EQ(d.EventGrid.Cells(0, 20), "    20");
        EXPECT_EQ(d.EventGrid.Cells(2, 20), "");
        for (const ui::StringGrid* g : {&d.EventGrid, &d.ParamGrid})
            EXPECT_FALSE(g->DrawsSelection()) << g->Name << ": a table to read shows no cell selected";
    });
}

TEST(FieldManagementDisplay, MultipleHarvestsRulesWithAnEmptyListShowOnlyTheHeading) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetCrop();
    ManagementFile = "(None)";
    FieldManagement.CuttingsOn = true;
    FieldManagement.CuttingsGenerated = true;
    // Criterion 3 is dry biomass: it decides the criterion label and the heading over the values,
    // which are written with three decimals.
    FieldManagement.CuttingCriterion = 3;
    FieldManagement.CuttingWindowStart = 20;
    // A length of -9 means that the window has no end of its own, so it runs to the end of the
    // growing period.
    FieldManagement.CuttingWindowLength = -9;
    SaveCuttingsList({}, {});
    ShowDisplay(user, [](TDisplayFieldForm& d) {
        EXPECT_EQ(d.LabelTiming.Caption(), " Generated by criterion");
        EXPECT_EQ(d.LabelCriterion.Caption(), "Dry above ground biomass (ton/ha)");
        EXPECT_EQ(d.ParamGrid.RowCount(), 1) << "no default rule";
        EXPECT_EQ(d.ParamGrid.Cells(2, 0), " dry Biomass (ton/ha)");
        EXPECT_FALSE(d.LabelFinalHarvest.Visible);
        EXPECT_EQ(d.LabelFrom.Caption(), "not before day: 20");
        EXPECT_EQ(d.LabelLength.Caption(), "till end growing period");
        EXPECT_FALSE(d.GroupBoxWindow.Visible);
    });
    // Two rules fill rows 1 and 2 under the heading. Row 3 lies past the last rule and must read
    // as empty.
    SaveCuttingsList({}, {{1, 2.5}, {60, 3.25}});
    ShowDisplay(user, [](TDisplayFieldForm& d) {
        EXPECT_EQ(d.ParamGrid.Cells(1, 2), "        60");
        EXPECT_EQ(d.ParamGrid.Cells(2, 2), "          3.250");
        EXPECT_EQ(d.ParamGrid.Cells(2, 1), "          2.500");
        EXPECT_EQ(d.ParamGrid.Cells(1, 3), "");
    });
    // The rules and the list are still stored, so it is this switch alone that hides the pages.
    FieldManagement.CuttingsOn = false;
    ShowDisplay(user, [](TDisplayFieldForm& d) {
        EXPECT_EQ(d.LabelCutsState.Caption(), "Not considered");
        EXPECT_FALSE(d.CutsPageControl.Visible);
    });
}

// The harvest window on the crop's cycle of 120 days: its dates, and a bar that never runs past the cycle.
TEST(FieldManagementDisplay, HarvestWindowBarWithItsDates) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetCrop();
    ManagementFile = "(None)";
    FieldManagement.CuttingsOn = true;
    FieldManagement.CuttingsGenerated = true;
    FieldManagement.CuttingCriterion = 1;
    SaveCuttingsList({}, {{1, 30.0}});
    struct Case {
        int First, Length;
        int LastShown; // the last day of the window shown (0: no window)
    };
    // The last day is start + length - 1, cut off at 120. A start of 10 with 30 days ends on 39,
    // and 100 with 50 days would end on 149 and is shown to 120. A start of 130 lies after the
    // cycle and leaves no window at all.
    const Case cases[] = {{1, -9, 120}, {10, 30, 39}, {100, 50, 120}, {1, 200, 120}, {130, -9, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.First) + " / " + std::to_string(k.Length));
        FieldManagement.CuttingWindowStart = k.First;
        FieldManagement.CuttingWindowLength = k.Length;
        ShowDisplay(user, [&k](TDisplayFieldForm& d) {
            // The window group starts hidden at each showing and is opened with the button on the
            // page for generated cuttings, so both page levels are selected first.
            EXPECT_FALSE(d.GroupBoxWindow.Visible);
            EXPECT_TRUE(d.ManagementPages.SelectTab(d.CutsSheet.PageIndex()));
            EXPECT_TRUE(d.CutsPageControl.SelectTab(d.TabSheetGenerateCuts.PageIndex()));
            EXPECT_TRUE(d.BitBtnTimeWindow.Click());
            EXPECT_TRUE(d.GroupBoxWindow.Visible);
            EXPECT_EQ(d.LabelCycleD1.Caption(), DateOfCycleDay(1));
            EXPECT_THAT(d.LabelCycleD1.Caption(), testing::HasSubstr("May"));
            EXPECT_EQ(d.LabelCycleDn.Caption(), DateOfCycleDay(120));
            const ui::Shape& cycle = d.ShapeCropCycle;
            // With no window the bar is hidden and its dates are empty. The checks on its position
            // further down would mean nothing, so the case ends here.
            if (k.LastShown == 0) {
                EXPECT_FALSE(d.ShapeCuttings.Visible);
                EXPECT_EQ(d.LabelCutD1.Caption(), "");
                EXPECT_EQ(d.LabelCutDn.Caption(), "");
                return;
            }
            EXPECT_TRUE(d.ShapeCuttings.Visible);
            EXPECT_EQ(d.LabelCutD1.Caption(), DateOfCycleDay(k.First));
            EXPECT_EQ(d.LabelCutDn.Caption(), DateOfCycleDay(k.LastShown));
            const int days = k.LastShown - k.First + 1;
            // A window from day 1 starts exactly at the left end of the cycle's bar. Any other day
            // starts at day / 120 of the width, so day 10 lies one twelfth along.
            const int left = cycle.Left + (k.First == 1 ? 0 : rt::Round(k.First / 120.0 * cycle.Width));
            EXPECT_EQ(d.ShapeCuttings.Left, left);
            EXPECT_EQ(d.ShapeCut1.Left, left);
            // Days 100 to 120 show why the bar must be trimmed: it starts at 100/120 and is 21
            // days long, which together makes 121/120 of the cycle.
            EXPECT_LE(d.ShapeCuttings.Left + d.ShapeCuttings.Width, cycle.Left + cycle.Width);
            // The two pixels allow for rounding and for that trimming. For days 10 to 39 the
            // expected width is 30/120, a quarter of the cycle.
            EXPECT_NEAR(d.ShapeCuttings.Width, days / 120.0 * cycle.Width, 2.0);
            // The end mark stands on the last column of pixels inside the bar, hence the - 1.
            EXPECT_EQ(d.ShapeCutn.Left, d.ShapeCuttings.Left + d.ShapeCuttings.Width - 1);
            test::ExpectUsableLayout(d.GroupBoxWindow, "window");
        });
    }
    // French: the dates in French, the captions of the two choices.
    Language = 1;
    FieldManagement.CuttingWindowStart = 10;
    FieldManagement.CuttingWindowLength = 30;
    ShowDisplay(user, [](TDisplayFieldForm& d) {
        EXPECT_EQ(d.LabelCutD1.Caption(), DateOfCycleDay(10));
        // The dates are compared with DateOfCycleDay, which runs in the same language as the
        // display, so only this line shows that the month name really is French.
        EXPECT_THAT(d.LabelCycleD1.Caption(), testing::HasSubstr("Mai"));
        EXPECT_EQ(d.LabelFromTitle.Caption(), " du ");
        EXPECT_EQ(d.LabelLengthTitle.Caption(), " longueur ");
        EXPECT_EQ(d.LabelLength.Caption(), "nombre des jours: 30");
    });
    // Language is a global, so it is set back to English and does not carry over into whatever
    // runs next.
    Language = 0;
}

// The legends of the mulch and weed charts, in both languages, and the rows the weed legend shows.
TEST(FieldManagementDisplay, LegendsOfTheMulchAndWeedCharts) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetCrop();
    ManagementFile = "(None)";
    // With no cover the display hides the mulch panel, so a cover is stored before the legends are
    // checked.
    FieldManagement.MulchCoverSeason = 50;
    struct Case {
        int Language, Stress, Weeds;
    };
    // The four cases go through each combination of stress or none with weeds or none, two of them
    // in each language.
    for (const Case& k : {Case{0, 0, 0}, Case{1, 0, 20}, Case{0, 30, 20}, Case{1, 30, 0}}) {
        SCOPED_TRACE(std::to_string(k.Language) + " " + std::to_string(k.Stress) + " " +
                     std::to_string(k.Weeds));
        Language = k.Language;
        FieldManagement.FertilityStress = k.Stress;
        FieldManagement.WeedCoverClosure = k.Weeds;
        ShowDisplay(user, [&k](TDisplayFieldForm& d) {
            const bool fr = k.Language == 1;
            EXPECT_EQ(d.LabelErelCC.Caption(), fr ? "Erel et CC" : "Erel and CC");
            EXPECT_EQ(d.LabelErelReference.Caption(),
                      fr ? " référence (100 %) = sol nu, humide, non couvert"
                         : " reference (100 %) = non covered, bare, wet soil surface");
            EXPECT_EQ(d.LabelBred3.Caption(), "") << "the crop does not respond to soil fertility";
            EXPECT_EQ(d.LabelKeKc.Caption(), fr ? "Ke et Kc" : "Ke and Kc");
            EXPECT_EQ(d.LabelKe.Caption(),
                      fr ? "évaporation d'un sol humide" : "evaporation from wet soil surface");
            EXPECT_EQ(d.LabelKcTr.Caption(),
                      fr ? "transpiration d'une culture bien arrosée" : "transpiration of well watered crop");
            EXPECT_EQ(d.RadioPlotCoeff.Caption(),
                      fr ? "Coefficients Ke et Kc(Tr)" : "Coefficients Ke and Kc(Tr)");
            EXPECT_EQ(d.ShapeKe.Brush.Color, ui::clBlue);
            EXPECT_EQ(d.ShapeKcTr.Brush.Color, ui::clLime) << "as the chart draws it";
            // The weed legend follows what the chart draws.
            EXPECT_EQ(d.GroupBoxLegendCC.Caption(), fr ? " Couverture (CC) " : " Canopy Cover (CC) ");
            EXPECT_EQ(d.LabelLegendCrop.Caption(), fr ? " culture " : " crop ");
            // Stress decides which of these two rows is shown, so exactly one of them is visible.
            // The weed row and the colour of the fourth key follow the weed cover instead: olive
            // with weeds, gray without.
            EXPECT_EQ(d.LabelLegendTotalSF.Visible, k.Stress > 0);
            EXPECT_EQ(d.LabelLegendNoWeeds.Visible, k.Stress == 0);
            EXPECT_EQ(d.LabelLegendWeeds.Visible, k.Weeds > 0);
            EXPECT_EQ(d.ShapeRefWeed4.Brush.Color, k.Weeds > 0 ? ui::clOlive : ui::clGray);
            test::ExpectUsableLayout(d.PanelErel, "Erel");
            test::ExpectUsableLayout(d.ETpotPanel, "Ke and Kc");
            test::ExpectUsableLayout(d.WeedCanopySheet, "weeds");
        });
    }
    Language = 0;
}

TEST(FieldManagementDisplay, SoilFertilityWithoutCalibrationAndTheEffectPanels) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetCrop();
    // SetCrop does not turn on the crop's response to soil fertility. The stress of 40 % is still
    // named in the captions, but the inner pages, the effects panel and the parameters' tab stay
    // out of sight.
    FieldManagement.FertilityStress = 40;
    ShowDisplay(user, [](TDisplayFieldForm& d) {
        EXPECT_EQ(d.LabelSFStress.Caption(), "  40 % ");
        EXPECT_EQ(d.LabelWeedSFStress.Caption(), " 40 % ");
        EXPECT_FALSE(d.SFPageControl.Visible);
        EXPECT_TRUE(d.LabelSFNotConsidered.Visible);
        EXPECT_EQ(d.LabelSFNotConsidered.Caption(),
                  "Adjustment of biomass production to soil fertility stress not considered");
        EXPECT_FALSE(d.PanelSFEffects.Visible);
        EXPECT_FALSE(d.SFParametersSheet.TabVisible);
    });
}

TEST(FieldManagementDisplay, PreviewsDrawTheCanopyUnderTheStoredStressMulchesAndWeeds) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetCrop();
    // These values come on top of SetCrop because the charts here also need the decline of the
    // canopy and its transpiration.
    Crop.CDC = 0.05;
    Crop.KcTrx = 1.1;
    Crop.FloweringDeterminancy = false;
    FieldManagement.FertilityStress = 20; // reduces CGC and CCx by 20 % (linear response)
    FieldManagement.MulchCoverSeason = 50;
    FieldManagement.MulchEffect = 50; // a quarter less soil evaporation
    ProgramSettings.KeX = 1.1;
    FieldManagement.WeedCoverClosure = 20;
    FieldManagement.WeedShape = -0.01;
    ShowDisplay(user, [](TDisplayFieldForm& d) {
        const std::vector<std::string> days = {"15", "30", "45", "60", "75", "90", "105"}; // of 120
        // Gives the height in pixels at which a canopy cover is drawn. The chart runs from 0 at
        // the bottom to 1.1 at the top, so a cover of 0.80 lies at 0.3 / 1.1, about 27 % of the
        // height below the top.
        auto canopyY = [](double cc, const ui::Image& image) {
            return static_cast<int>(rt::Round((1.1 - cc) / 1.1 * image.Height));
        };

        // Soil fertility: the canopy without stress (grey) reaches CCx, the stressed one (green) less.
        const Series free = Fills(d.ChartCC, ui::clGray, ui::clGray);
        const Series stressed = Fills(d.ChartCC, ui::clGreen, ui::clGreen);
        // One fill for each day of the 120-day cycle, in each series.
        EXPECT_EQ(free.Days, 120u);
        EXPECT_EQ(stressed.Days, 120u);
        EXPECT_EQ(free.Top, canopyY(0.80, d.ChartCC));
        // A larger Y is lower on the chart, so the stressed canopy peaks below the free one.
        EXPECT_GT(stressed.Top, free.Top);
        EXPECT_EQ(test::TextsOf(d.ChartCCStages), days);

        // Mulches: soil evaporation of the bare soil (blue) starts at the mulch-reduced Ke(x), on a scale of
        // 1.5 for the coefficients and of 1 relative to Ke(x); the transpiration (lime) rises from 0.
        const Series ke = Fills(d.ChartKc, ui::clBlue, ui::clBlue);
        const Series kc = Fills(d.ChartKc, ui::clLime, ui::clLime);
        EXPECT_EQ(ke.Days, 120u);
        // The bare soil coefficient of 1.1 less a quarter is 0.825, which is 0.55 of the scale of
        // 1.5. The first fill therefore starts at 0.45 of the height from the top.
        EXPECT_EQ(ke.StartY, rt::Round((1 - 0.75 * 1.1 / 1.5) * d.ChartKc.Height));
        // A start at the full height is the bottom of the chart, a transpiration of 0 on the first
        // day.
        EXPECT_EQ(kc.StartY, d.ChartKc.Height);
        EXPECT_LT(kc.Top, d.ChartKc.Height);
        const Series erel = Fills(d.ImageErel, ui::clBlue, ui::clBlue);
        // Relative to Ke(x) the same reduction leaves 0.75, which is drawn a quarter of the height
        // below the top.
        EXPECT_EQ(erel.StartY, rt::Round(0.25 * d.ImageErel.Height));
        EXPECT_EQ(Fills(d.ImageErel, ui::clLime, ui::clLime).Days, 120u) << "the canopy cover";
        EXPECT_EQ(test::TextsOf(d.ChartGrSt), days);
        EXPECT_EQ(test::TextsOf(d.ChartGrStEr), days);
        EXPECT_TRUE(d.ManagementPages.SelectTab(2));
        // Choosing the coefficients hides the relative evaporation panel, which otherwise lies
        // over the other chart.
        EXPECT_TRUE(d.RadioPlotCoeff.Click());
        EXPECT_FALSE(d.PanelErel.Visible);
        EXPECT_TRUE(d.ETpotPanel.Visible) << "the coefficients are uncovered";

        // Weeds: without fertility limits crop and weeds (olive outline) rise above the crop's CCx; under
        // the stress the total (lime) stays above the crop's share (green).
        const Series unlimited = Fills(d.ChartCCTris, ui::clSilver, ui::clOlive);
        // The only series here whose outline differs from its fill, so both colours are needed to
        // find it.
        const Series total = Fills(d.ChartCCTris, ui::clLime, ui::clLime);
        const Series crop = Fills(d.ChartCCTris, ui::clGreen, ui::clGreen);
        EXPECT_EQ(unlimited.Days, 120u);
        EXPECT_LT(unlimited.Top, canopyY(0.80, d.ChartCCTris));
        EXPECT_EQ(total.Days, 120u);
        // The crop's share peaks lower on the chart than the total; the difference is the cover of
        // the weeds.
        EXPECT_GT(crop.Top, total.Top);
        EXPECT_EQ(test::TextsOf(d.ChartCCStagesTris), days);
        test::ExpectUsableLayout(d, d.Caption());
    });
}

} // namespace

namespace {

// The example project with its crop in growing degree-days, which responds to soil fertility stress.
void ExampleGDDCrop(test::ProgramFolder& folder) {
    // The order matters. The settings and the data folder come first, since the project is read
    // from there. The crop file is read after the project, so that this crop is the one that
    // stays, and its timings are derived from it last. The field management is then cleared
    // together with its file name, so that a test starts from none and stores only what it is
    // about.
    Language = 0;
    LoadInitialSettings();
    folder.CopyResource("DATA");
    LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    CropFile = "GenericGDD.CRO";
    ReadCropFile(DataPath + CropFile);
    DeriveCropTimings();
    SetFieldManagementToNone();
    ManagementFile = NoFileName;
}

} // namespace

// The fertility page has the editor's inner pages; the relative biomass of the stress levels is listed
// from 10 % to 70 % as its caption says (it used to run from 70 % to 10 %).
TEST(FieldManagementDisplay, SoilFertilityPagesOfACalibratedCropInDegreeDays) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    ExampleGDDCrop(folder);
    // The test means something only for a crop that responds to fertility and counts in
    // degree-days, so it stops here if the example data no longer gives one.
    ASSERT_TRUE(Crop.FertilityResponseOn);
    ASSERT_FALSE(Crop.CalendarDaysMode);
    FieldManagement.FertilityStress = 30;
    ShowDisplay(user, [](TDisplayFieldForm& d) {
        EXPECT_EQ(d.SFPageControl.PageCount(), 6);
        // The expected numbers are computed with the same functions and cycle temperatures from
        // the management and crop code, so the test checks that the display shows them and not
        // whether they are right.
        const FertilityRelation r = FertilityRelationOf(Crop, CycleTemperaturesOfCrop(Crop));
        ASSERT_GT(r.RB[0], r.RB[6]) << "less stress, more biomass";
        // Rebuilds the caption from the seven levels in order, RB[0] for 10 % and RB[6] for 70 %.
        // Each number is trimmed because FormatReal is given a width of 6.
        std::string list = "Relative biomass at stress 10 .. 70 %:";
        for (double b : r.RB)
            list += " " + rt::Trim(rt::FormatReal(b, 6, 0));
        EXPECT_EQ(d.LabelBiomassStress.Caption(), list);
        EXPECT_GT(d.ImageRelationship.Picture.Ops.size(), 7u) << "the relation and its seven seasons";
        EXPECT_GT(d.ImageWPSF.Picture.Ops.size(), 2u);
        // This one percentage must show in four places: the gauge, its label, the drop as 100 - b,
        // and the caption beside the relative evaporation chart.
        const int b = RelativeBiomassUnderFertilityStress(Crop, 30, CycleTemperaturesOfCrop(Crop));
        EXPECT_EQ(d.GaugeB.Progress(), b);
        EXPECT_EQ(d.LabelBred1.Caption(), std::to_string(b) + " %");
        EXPECT_EQ(d.LabelDropB.Caption(), std::to_string(100 - b) + " %");
        EXPECT_TRUE(d.ShapeBstress.Visible);
        // The decline per degree-day in degree-day mode, with two decimals.
        EXPECT_THAT(d.LabelGDDCD.Caption(),
                    testing::MatchesRegex("or [0-9]+\\.[0-9][0-9]  % per growing degree"));
        EXPECT_THAT(d.LCGC.Caption(), testing::HasSubstr("%/degree day"));
        EXPECT_THAT(d.LabelCCx.Caption(), testing::MatchesRegex("no stress: [0-9]+ %"));
        EXPECT_THAT(d.LabelCCxAdj.Caption(), testing::MatchesRegex("CCx\\(adj\\) = [0-9]+ %"));
        // Beside the canopy chart: CCx without and with the stress as the parameters give them, and the
        // day of full canopy under the stress marked on the chart.
        EXPECT_EQ("no stress: " + d.LCCx2.Caption(), d.LabelCCx.Caption());
        EXPECT_EQ("CCx(adj) = " + d.LCCxA2.Caption(), d.LabelCCxAdj.Caption());
        const PlotFertility f = StoredFertilityCanopy();
        EXPECT_EQ(d.LabelL12SF.Caption(), std::to_string(f.L12SF));
        EXPECT_EQ(d.LabelL12.Caption(), std::to_string(Crop.DaysToCCx));
        EXPECT_GT(f.L12SF, Crop.DaysToCCx) << "the stress slows the canopy";
        // The mark is placed in proportion to the day within the cycle, starting from the chart's
        // left edge. The cast keeps the division out of whole numbers, where a day before maturity
        // could lose its fraction.
        EXPECT_EQ(d.ShapeL12SF.Left,
                  d.ChartCC.Left +
                      rt::Round(d.ChartCC.Width * static_cast<double>(f.L12SF) / Crop.DaysToMaturity));
        EXPECT_EQ(d.ShapeL12SF.Height, d.ChartCC.Height);
        // The relative evaporation chart names the biomass the stress leaves.
        EXPECT_EQ(d.LabelBred3.Caption(), "(" + std::to_string(b) + " % biomass production)");
        // The effects open over the biomass page only, with the parameters' tab.
        EXPECT_TRUE(d.ManagementPages.SelectTab(d.FertilitySheet.PageIndex()));
        // The parameters' tab appears only after this button. The effects panel then follows the
        // inner page: visible over the biomass page and hidden again on the relation page.
        EXPECT_TRUE(d.OpenSFButton.Click());
        EXPECT_TRUE(d.SFParametersSheet.TabVisible);
        EXPECT_TRUE(d.SFPageControl.SelectTab(d.SFBiomassSheet.PageIndex()));
        EXPECT_TRUE(d.PanelSFEffects.Visible);
        EXPECT_TRUE(d.SFPageControl.SelectTab(d.SFRelationSheet.PageIndex()));
        EXPECT_FALSE(d.PanelSFEffects.Visible);
    });
}

TEST(FieldManagementDisplay, WeedGaugeMarksAndTheShapeFactorPanel) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    ExampleGDDCrop(folder);
    FieldManagement.FertilityStress = 30;
    FieldManagement.WeedCoverClosure = 20;
    ShowDisplay(user, [](TDisplayFieldForm& d) {
        // Bf is the biomass left by the fertility stress alone and B the one left by stress and
        // weeds together. The gauge shows B, and the panel marks the step between the two.
        const int Bf = RelativeBiomassUnderFertilityStress(Crop, 30, CycleTemperaturesOfCrop(Crop));
        // The 0 is the change of the weed cover in mid-season, which the setup leaves at none.
        // That is also why the caption below reads " 20 %" with no "from .. to".
        const int B = RelativeBiomassUnderFertilityAndWeeds(Crop, 30, 20, 0, FieldManagement.WeedShape,
                                                            CycleTemperaturesOfCrop(Crop));
        EXPECT_EQ(d.GaugeBsfW.Progress(), B);
        EXPECT_TRUE(d.PanelBweed.Visible) << "the share of the weeds under fertility stress";
        EXPECT_EQ(d.LabelBrelSF.Caption(),
                  " " + std::to_string(Bf) + " % ------ soil fertility stress (no weeds)");
        EXPECT_EQ(d.LabelBrelWeeds.Caption(),
                  " " + std::to_string(B) + " % ------ soil fertility and weed stress");
        EXPECT_EQ(d.LabelWeedBiomassCover.Caption(), " 20 %");
        EXPECT_EQ(d.LabelCCxRiseTitle.Caption(), "rise of CCx:");
        EXPECT_TRUE(d.ManagementPages.SelectTab(d.WeedSheet.PageIndex()));
        EXPECT_TRUE(d.BitBtnfShape.Click());
        EXPECT_TRUE(d.PanelfShape.Visible);
        EXPECT_FALSE(d.LabelTotalCC.Caption().empty());
        EXPECT_TRUE(d.LabelCCxFertility.Visible) << "the canopy restricted by the fertility stress";
    });
}

// The harvest preview is drawn and "display" opens the estimator read-only on the stored values.
TEST(FieldManagementDisplay, CuttingPreviewAndTheReadOnlyEstimator) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    SetCrop();
    Crop.CropKind = CropKindForage;
    FieldManagement.CuttingsOn = true;
    FieldManagement.CCAfterCutting = 35;
    FieldManagement.FertilityStress = 20;
    // Without this flag the test would pass even if the estimator never opened, since the checks
    // inside its handler would simply not run.
    bool opened = false;
    // Registered before the display is shown, because the estimator opens from within it and needs
    // its own handler to close it before the display can go on.
    user.OnModal("FormDisplayRegrowthPlus", [&opened](ui::Form& f) {
        auto& r = static_cast<TFormDisplayRegrowthPlus&>(f);
        opened = true;
        EXPECT_EQ(rt::Trim(r.EditCCiniInOut.Text()), "35");
        EXPECT_EQ(rt::Trim(r.EditSFstress.Text()), "20");
        r.EditCCiniInOut.SetText("50"); // what the window holds never comes back
        r.OKButton.Click();
    });
    ShowDisplay(user, [](TDisplayFieldForm& d) {
        EXPECT_GT(d.ImageCuttings.Picture.Ops.size(), 2u);
        EXPECT_EQ(d.LabelCuttingsCC.Caption(), "Canopy Cover");
        EXPECT_TRUE(d.ManagementPages.SelectTab(d.CutsSheet.PageIndex()));
        EXPECT_TRUE(d.EstimateButton.Click());
    });
    EXPECT_TRUE(opened);
    // The 50 typed into the estimator and confirmed with OK must leave the stored 35 as it was.
    EXPECT_EQ(FieldManagement.CCAfterCutting, 35);
}
