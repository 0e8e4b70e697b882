// The irrigation display: the current irrigation shown read-only, with its table read from the file or the
// work file exactly as it stands.
#include "management/windows/DisplayIrriChar.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/Management.h"
#include "management/windows/ManagementForms.h"
#include "runtime/Numbers.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include "support/LayoutCheck.h"

#include <functional>
#include <string>

namespace {

// A schedule of version 3.1: no water salinity in its table.
const char* const OldScheduleFile = "Old schedule\n"
                                    "   3.1   : old version\n"
                                    "   4     : Surface irrigation: Furrow\n"
                                    "  80     : Percentage of soil surface wetted by irrigation\n"
                                    "   1     : Irrigation schedule\n"
                                    "\n"
                                    "   Day    Depth (mm)\n"
                                    "====================================\n"
                                    "     5        60\n"
                                    "    20        35\n";

// Rules left in the work file with the criterion "fixed interval" and "back to field capacity".
const char* const RulesWorkFile =
    "Generation of Irrigation Schedule\n"
    "   7.0   : Selvanor Version (June 2021)\n"
    "   1     : Sprinkler irrigation\n"
    " 100     : Percentage of soil surface wetted by irrigation\n"
    "   2     : Generate irrigation schedule\n"
    "   1     : Time criterion = fixed intervals\n"
    "   1     : Depth criterion = back to FC\n"
    "\n"
    "  From day    Interval (days)    Back to FC (+/- mm)ECw (dS/m)\n"
    "=========================================================================\n"
    "       1              7                   0                   0.5\n"
    "      40             10                  -5                   1.5\n";

// Sets the crop that the charts, dates and thresholds of the display rely on. The figures must
// agree: the stages 15 + 30 + 50 + 25 add up to the 120 days to maturity, and the last day is the
// first plus 119 because both ends count. The expected bar positions further down divide by this
// same 120.
void SetCrop() {
    Crop.FirstCropDay = DateToDayNumber(1, 5, 2014);
    Crop.LastCropDay = Crop.FirstCropDay + 119;
    Crop.StageLengths = {15, 30, 50, 25};
    Crop.DaysToMaturity = 120;
    // The upper expansion limit of 0.25 is half the upper stomatal limit of 0.5. That ratio is
    // what the thresholds panel is expected to show as "1a: (50% RAW)", so changing either value
    // changes that caption.
    Crop.PStomataUpper = 0.5;
    Crop.PExpansionUpper = 0.25;
    Crop.PExpansionLower = 0.6;
    Crop.PSenescenceUpper = 0.7;
}

// Opens the form modally and runs the caller's checks while it is open. The handler has to be
// registered before ShowModal, which hands control to it. The globals describing the irrigation
// must be set by the caller beforehand; the crop is set here, on every call.
void ShowDisplay(test::ScriptedUser& user, std::function<void(TDisplayIrriForm&)> look) {
    CreateManagementForms();
    SetCrop();
    user.OnModal("DisplayIrriForm", [look](ui::Form& f) {
        // The cast is unchecked, so the name given to OnModal must belong to a TDisplayIrriForm.
        auto& d = static_cast<TDisplayIrriForm&>(f);
        // The opening page and the focus are checked before look runs, since look may select
        // another page or click buttons.
        EXPECT_EQ(d.PageControlIrri.ActivePage(), &d.TabDescription);
        EXPECT_TRUE(d.OKButton.Focused());
        look(d);
        d.OKButton.Click();
    });
    DisplayIrriForm->ShowModal();
}

} // namespace

TEST(IrrigationDisplay, AnOldNamedScheduleShowsItsEventsWithFreshWater) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    folder.Write("DATA/old.IRR", OldScheduleFile);
    IrrigationFile = "old.IRR";
    IrrigationFileFull = folder.Path("DATA/old.IRR");
    // Takes the mode, method and description from the file into the globals, so it must come
    // before the form is shown. The events themselves are not in the header and are checked
    // through the grid.
    LoadIrrigationHeader(IrrigationFileFull);
    ShowDisplay(user, [](TDisplayIrriForm& d) {
        EXPECT_EQ(d.Caption(), "  Display of irrigation management");
        EXPECT_EQ(d.LabelIrriMode.Caption(), "Irrigation schedule");
        EXPECT_EQ(d.LabelModeExplain.Caption(), "Timing and Depth of each event are specified by the user");
        EXPECT_TRUE(d.IrriDescriptionEdit.Visible);
        EXPECT_EQ(d.IrriDescriptionEdit.Text(), "Old schedule");
        // The mode decides which pages can be reached: a fixed schedule has method and events, but
        // neither generation rules nor a net requirement.
        EXPECT_TRUE(d.TabMethod.TabVisible && d.TabEvents.TabVisible);
        EXPECT_FALSE(d.TabParam.TabVisible || d.TabInet.TabVisible);
        EXPECT_EQ(d.LabelMethod.Caption(), "Furrow irrigation");
        EXPECT_EQ(d.LabelWettedValue.Caption(), "80  %");
        EXPECT_EQ(d.fwGauge.Progress(), 80);
        // One heading row plus the two events of the file, so row 1 is day 5 and row 2 is day 20.
        EXPECT_EQ(d.EventGrid.RowCount(), 3);
        EXPECT_EQ(d.EventGrid.Cells(2, 2), "        20");
        EXPECT_EQ(d.EventGrid.Cells(4, 1), "   0.0") << "a file before 3.2 has no water salinity";
        // Day numbers in the file start at 1 on the first crop day, so day 5 falls on FirstCropDay
        // + 4.
        EXPECT_EQ(d.EventGrid.Cells(1, 1), DayNumberToText(Crop.FirstCropDay + 4));
        EXPECT_FALSE(d.EventGrid.HasOption(ui::goEditing));
        test::ExpectUsableLayout(d, "irrigation display");

        // A failing ASSERT only leaves this lambda. ShowDisplay still clicks OK afterwards, so the
        // form is closed even then.
        ASSERT_TRUE(d.PageControlIrri.SelectTab(d.TabEvents.PageIndex()));
        EXPECT_EQ(d.LabelGrowing1.Caption(), "Growing period");
        d.CC1Button.Click();
        EXPECT_TRUE(d.CropPanel1.Visible);
        EXPECT_FALSE(d.CropPanel1.ImageCrop.Picture.Ops.empty()) << "the canopy chart is drawn";
        test::ExpectUsableLayout(d.TabEvents, "crop panel of the display");
        // The plot and the crop panel exclude each other: opening the plot must hide the crop
        // panel opened just before.
        d.PlotButton.Click();
        EXPECT_TRUE(d.PlotPanel.Visible);
        EXPECT_FALSE(d.CropPanel1.Visible);
        std::vector<int> lefts;
        // Collects the left edge of each blue rectangle, taken as the smaller X because the two
        // corners may come in either order.
        for (const ui::DrawOp& op : d.ImagePlot.Canvas.Ops())
            if (op.Kind == ui::DrawKind::Rectangle && op.Brush.Color == ui::clBlue)
                lefts.push_back(std::min(op.Points[0].X, op.Points[1].X));
        const int w = d.ImagePlot.Width;
        // A bar starts where its day starts: day 5 after 4 of 120 days, day 20 after 19. On an
        // image 600 wide that gives 20 and 95. Comparing whole vectors also proves that there are
        // exactly two bars, in the order of the events.
        EXPECT_EQ(lefts, (std::vector<int>{static_cast<int>(rt::Round(4.0 / 120 * w)),
                                           static_cast<int>(rt::Round(19.0 / 120 * w))}));
        ASSERT_TRUE(d.PageControlIrri.SelectTab(d.TabMethod.PageIndex()));
        EXPECT_FALSE(d.PlotPanel.Visible) << "a change of page closes the panels";
        d.InfoButton.Click();
        EXPECT_TRUE(d.InfoMethodPanel.Visible);
    });
    // Furrow has code 4 in the file but is held as 3 in memory. The value is read after OK has
    // closed the form.
    EXPECT_EQ(IrrigationMethod, 3) << "nothing stored";
}

// The criteria in memory (3 and 1) differ on purpose from those in the work file (1 and 1).
// Captions and column headings must follow the memory, while the table rows come from the file
// unchanged.
TEST(IrrigationDisplay, RulesOfTheWorkFileAreShownUnderTheSharedCriteriaWithoutADefaultRule) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    folder.Write("IrriSchedule.Svn", RulesWorkFile);
    // The reset comes first so that the settings below are the ones that stand.
    SetIrrigationToNone();
    IrrigationFile = NoFileName;
    IrrigationMode = IrrigationGeneration;
    IrriTimeCriterion = 3;
    IrriDepthCriterion = 1;
    FieldManagement.BundHeight = 0.25;
    IrrigationDescription = "Water layer kept between the bunds";
    ShowDisplay(user, [](TDisplayIrriForm& d) {
        EXPECT_TRUE(d.IrriDescriptionEdit.Visible) << "also for an irrigation without a file";
        EXPECT_EQ(d.IrriDescriptionEdit.Text(), "Water layer kept between the bunds");
        EXPECT_FALSE(d.ImageFile.Visible);
        EXPECT_TRUE(d.TabParam.TabVisible);
        EXPECT_EQ(d.LabelTimeCriterion.Caption(), "Water layer between bunds");
        EXPECT_EQ(d.LabelDepthCriterion.Caption(), "Fixed application depth");
        EXPECT_EQ(d.ParamGrid.Cells(2, 0), "Minimum (mm)");
        EXPECT_EQ(d.ParamGrid.Cells(4, 0), " EC (dS/m)");
        // Row 2 is the second rule of the file: from day 40, value 10, depth -5, salinity 1.5.
        EXPECT_EQ(d.ParamGrid.Cells(1, 2), "        40");
        EXPECT_EQ(d.ParamGrid.Cells(3, 2), "        -5");
        EXPECT_EQ(d.ParamGrid.Cells(4, 2), "   1.5");
        // The row after the last rule stays blank.
        EXPECT_EQ(d.ParamGrid.Cells(1, 3), "");
        ASSERT_TRUE(d.PageControlIrri.SelectTab(d.TabParam.PageIndex()));
        EXPECT_TRUE(d.BundsButton.Visible);
        d.BundsButton.Click();
        EXPECT_EQ(d.LabelBundValue.Caption(), "0.25 meter");
        EXPECT_EQ(d.LabelGrowing2.Caption(), "Growing period");
        d.CC2Button.Click();
        EXPECT_TRUE(d.CropPanel2.Visible);
        EXPECT_FALSE(d.CropPanel2.ImageCrop.Picture.Ops.empty()) << "the canopy chart is drawn";
        d.CropPanel2.CloseButton.Click();
        d.ThresholdButton.Click();
        const TIrriThresholdPanel& p = d.ThresholdPanel;
        EXPECT_EQ(p.LabelMark1a.Caption(), " 1a: (50% RAW)");
        EXPECT_EQ(p.LabelMark2Scale.Caption(), " 200% RAW");
        // The legend that says what the marks stand for, and the water contents beside the gauge.
        EXPECT_EQ(p.LabelThrLegend.Caption(), " Thresholds ");
        EXPECT_EQ(p.LabelThrLegend1.Caption(), " 1: Leaf expansion growth ");
        EXPECT_EQ(p.LabelThrLegend2.Caption(), " 2: Stomatal closure ");
        EXPECT_EQ(p.LabelThrLegend3.Caption(), " 3: Canopy senescence ");
        EXPECT_EQ(p.LabelThrLegendRAW.Caption(), "RAW (Readily Available soil Water)");
        EXPECT_EQ(p.LabelThrLegendA.Caption(), "a: upper limit");
        EXPECT_EQ(p.LabelThrLegendB.Caption(), "b: lower limit");
        EXPECT_EQ(p.LabelThrSaturation.Caption(), "Saturation ");
        EXPECT_EQ(p.LabelThrTAW.Caption(), "TAW");
        EXPECT_EQ(p.LabelThrAirDry.Caption(), "Air dry soil ");
        EXPECT_EQ(p.LabelThrReservoir.Caption(), "root zone reservoir");
        EXPECT_EQ(p.LabelThr0RAW.Caption(), " 0% RAW");
        // 1a names 50 % RAW: the scale's own 50 % gives way rather than lie under it.
        EXPECT_FALSE(p.LabelMark50.Visible);
        test::ExpectUsableLayout(d.TabParam, "thresholds panel of the display");
    });
    // A work file without any rule line: an empty table.
    folder.Write("IrriSchedule.Svn",
                 std::string(RulesWorkFile).substr(0, std::string(RulesWorkFile).find("       1")));
    // The text is cut just before the first rule, so the headings remain. The globals still hold
    // the criteria set above, which leaves the missing rules as the only difference from the first
    // showing.
    ShowDisplay(user,
                [](TDisplayIrriForm& d) { EXPECT_EQ(d.ParamGrid.Cells(1, 1), "") << "no default rule"; });
}

TEST(IrrigationDisplay, NetRequirementInFrench) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    // Set before ShowDisplay creates the forms, so that their captions come out in French.
    Language = 1;
    SetIrrigationToNone();
    IrrigationFile = NoFileName;
    IrrigationMode = IrrigationNetRequirement;
    ProgramSettings.NetIrriDepletion = 35;
    ShowDisplay(user, [](TDisplayIrriForm& d) {
        EXPECT_EQ(d.Caption(), "  Affichage de la gestion de l'irrigation");
        EXPECT_TRUE(d.TabInet.TabVisible);
        EXPECT_FALSE(d.TabMethod.TabVisible || d.TabEvents.TabVisible);
        EXPECT_TRUE(d.ImageQuestion.Visible);
        EXPECT_EQ(d.LabelPercRAW.Caption(), " 35 % RAW");
        EXPECT_EQ(d.LabelPercRAW.Hint, "RAW = Réserve facilement utilisable (RFU)");
        // The gauge shows what is left in the reservoir: 100 - 35 = 65, while the label names the
        // depletion of 35 itself.
        EXPECT_EQ(d.Reservoir.InetGauge.Progress(), 65);
        // The reservoir drawn with its water contents and scale, as in the editor.
        const TIrriReservoir& r = d.Reservoir;
        // Pairs each label with its French caption. The pointers refer to labels inside the open
        // form, so they are used only within this lambda.
        const std::pair<const ui::Label*, const char*> captions[] = {
            {&r.LabelInetSaturation, " Saturation"},
            {&r.LabelInetFC, "CC "},
            {&r.LabelInetRAW, "RAW"},
            {&r.LabelInetTAW, "RU"},
            {&r.LabelInetPWP, "PFP "},
            {&r.LabelInet0RAW, " 0 % RAW"},
            {&r.LabelInet0, " 0 % "},
            {&r.LabelInet100, " 100 % "},
            {&r.LabelInetReservoir, "Réservoir de la zone racinaire"}};
        for (const auto& [label, caption] : captions)
            EXPECT_EQ(label->Caption(), caption) << label->Name;
        EXPECT_FALSE(d.ImageQuestion.Picture.Ops.empty()) << "the picture of the question is drawn";
        test::ExpectUsableLayout(d, "irrigation display in French");
        // The layout is checked a second time with the net requirement page in front, as the first
        // check ran on the opening page.
        ASSERT_TRUE(d.PageControlIrri.SelectTab(d.TabInet.PageIndex()));
        test::ExpectUsableLayout(d, "net requirement page in French");
    });
}
