// The temperature editor as a user meets it: the Tmin and Tmax columns with their own limits and fill
// values, saving through the confirm dialog, the English close-box question, and the plot's axis.
#include "climate/windows/TempClimate.h"
#include "climate/windows/ClimateForms.h"
#include "climate/windows/SeriesEditor.h"
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "dialogs/ConfirmUnit.h"
#include "shell/ShellForms.h"
#include "support/ConfirmAnswer.h"
#include "support/GridInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/TextHelpers.h"

#include "support/FieldInput.h"
#include "support/LayoutCheck.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using testing::StrEq;

namespace {

// The wording the close-box test expects in the confirm dialog, handed to AnswerConfirm with each
// scripted Yes. It is French, so it matches only when Language is 1 before the editor asks.
const test::ConfirmQuestion CloseQuestion{"Enregistrer les modifications",
                                          "au dossier climatique (ou description) ?"};

// A monthly temperature series of 1901 from January; ruler of 23 or 24 "=". Built here rather than with
// test::SeriesText: the files the editor saves are compared with it byte for byte, so it holds the
// editor's header lines and CRLF line ends exactly.
std::string TmpFileText(const std::string& description, const std::vector<std::string>& records,
                        int ruler = 23) {
    // One entry per line of the file: the description, four header values, a blank line, the
    // column titles and the ruler. The records follow the ruler directly, and JoinCrLf turns the
    // whole into the text.
    std::vector<std::string> lines = {
        description,
        "     3  : Monthly records (1=daily, 2=10-daily and 3=monthly data)",
        "     1  : First day of record (1, 11 or 21 for 10-day or 1 for months)",
        "     1  : First month of record",
        "  1901  : First year of record (1901 if not linked to a specific year)",
        "",
        "  Tmin (C)   TMax (C)",
        std::string(static_cast<size_t>(ruler), '=')};
    lines.insert(lines.end(), records.begin(), records.end());
    return test::JoinCrLf(lines);
}

// Uses the default ruler of 23, while a save by the editor writes 24. A file still equal to this
// text was therefore not rewritten at all, not even with the same values. Row 1 of the grid is
// January (2.0 and 12.5), row 2 February, row 3 March.
const std::string ThreeMonths = TmpFileText(
    "Any-year temperature", {"       2.0      12.5", "       3.1      14.0", "       6.4      18.2"});

// Makes the text the program's current temperature series through the globals the editor works on.
// Call it before OpenEditor. The file has to be written and the full path set before
// LoadClimateHeader, which fills the description and the record from that path.
void UseTemperature(const test::ProgramFolder& folder, const std::string& text) {
    folder.Write("DATA/Any.Tnx", text);
    ClimDataKind = 2;
    TemperatureFile = "Any.Tnx";
    TemperatureFileFull = folder.Path("DATA/Any.Tnx");
    LoadClimateHeader(TemperatureFileFull, TemperatureDescription, TemperatureRecord);
    Crop.FirstCropDay = DateToDayNumber(1, 2, 1901);
    // 59 days after 1 February 1901 is 1 April: 28 days to 1 March, then 31 more. The cycle so
    // ends one day after the last month of ThreeMonths.
    Crop.LastCropDay = Crop.FirstCropDay + 59;
    ProgramSettings.GroundwaterConstant = true; // no groundwater file, as after the initial settings
}

// Creates the dialogs and forms, then runs `act` while the editor is shown modally, and returns
// once that is over. Answers and messages for what `act` sets off must be queued on `user`
// beforehand or inside `act`, ahead of the step that triggers them.
void OpenEditor(test::ScriptedUser& user, std::function<void(TClimateTmpMenu&)> act) {
    CreateShellDialogs();
    CreateClimateForms();
    test::ShowModal(user, *ClimateTmpMenu, act);
}

} // namespace

TEST(TemperatureEditor, OpensOnTheSeriesInBothLanguages) {
    for (int language : {0, 1}) {
        test::ProgramFolder folder;
        test::ScriptedUser user;
        UseTemperature(folder, ThreeMonths);
        Language = language;
        OpenEditor(user, [&](TClimateTmpMenu& f) {
            EXPECT_EQ(f.Caption(), language == 1 ? " Afficher/Editer des données de Température"
                                                 : " Display/Update Temperature data");
            EXPECT_EQ(f.ClimateGrid.Cells(3, 0), language == 1 ? "Année" : " Year");
            EXPECT_EQ(f.ClimateGrid.Cells(4, 0), "   ° (Celsius)");
            EXPECT_EQ(f.ClimateGrid.Cells(5, 0), "   ° (Celsius)");
            EXPECT_EQ(f.TminPanel.Caption(), "Tminimum");
            EXPECT_EQ(f.LabelLL.Caption(), language == 1 ? "Dernière donnée" : "Last record");
            // Row 0 holds the titles, so row 2 is the second record. Columns 1 to 3 are day, month
            // and year, column 4 is Tmin and column 5 is Tmax.
            EXPECT_EQ(f.ClimateGrid.Cells(1, 2), "") << "monthly records show no day";
            EXPECT_EQ(f.ClimateGrid.Cells(2, 2), language == 1 ? "  Février" : "  February");
            // The series is of 1901, the year that stands for no specific year, so the cell shows
            // "none" instead of a number.
            EXPECT_EQ(f.ClimateGrid.Cells(3, 2), "  none");
            EXPECT_EQ(f.ClimateGrid.Cells(4, 2), "       3.1");
            EXPECT_EQ(f.ClimateGrid.Cells(5, 2), "      14.0");
            EXPECT_EQ(f.EditSetTmin.Text(), "   10.0");
            EXPECT_EQ(f.EditSetTmax.Text(), "   20.0");
            EXPECT_TRUE(f.RadioMonth.Checked());
            // Monthly records cannot be split into days or decades, so those two chart periods are
            // disabled.
            EXPECT_FALSE(f.RadioDay.Enabled || f.RadioDecade.Enabled);
            test::ExpectUsableLayout(f, "temperature editor");
            // Only viewing, then the close box: no question, and the file as it is.
            f.CloseByUser();
        });
        EXPECT_FALSE(ClimateTmpMenu->Showing());
        EXPECT_EQ(folder.Read("DATA/Any.Tnx"), ThreeMonths);
    }
}

TEST(TemperatureEditor, EachColumnHasItsOwnLimits) {
    struct Case {
        int Col;
        // Needed where a limit itself would break the order within the record: a Tmin of 40 passes
        // only once January's Tmax of 12.5 has been raised to 60, and a Tmax of -20 only once its
        // Tmin of 2.0 has been lowered to -40.
        const char* Other; // typed first into the record's other column, or none
        const char* Typed;
        const char* Shown;
        const char* Message; // the message, or none
    };
    const char* const range = "ERROR:\nValue smaller than Minimum or larger than Maximum";
    // The limits are inclusive: -40 to 40 for Tmin, -20 to 60 for Tmax. A refused value leaves the
    // cell with its earlier text, so 41 in Tmin still shows 2.0. An emptied cell is accepted while
    // typing, and a minimum equal to the maximum (12.5 and 12.5) is allowed.
    const Case cases[] = {
        {4, nullptr, "-40", "     -40.0", nullptr},
        {4, "60", "40", "      40.0", nullptr},
        {4, nullptr, "41", "       2.0", range},
        {4, nullptr, "-40.1", "       2.0", range},
        {5, nullptr, "60", "      60.0", nullptr},
        {5, "-40", "-20", "     -20.0", nullptr},
        {5, nullptr, "-21", "      12.5", range},
        {5, nullptr, "x", "      12.5", "ERROR:\n° (Celsius): \"x\" is not a number"},
        {4, nullptr, "1e200", "       2.0", range},
        {5, nullptr, "", "", nullptr},
        // A minimum above the record's maximum, typed in either column.
        {4, nullptr, "12.6", "       2.0",
         "ERROR:\nRecord 1 (January): the minimum temperature 12.6 lies above the maximum 12.5"},
        {5, nullptr, "1.9", "      12.5",
         "ERROR:\nRecord 1 (January): the minimum temperature 2.0 lies above the maximum 1.9"},
        {4, nullptr, "12.5", "      12.5", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        test::ProgramFolder folder;
        test::ScriptedUser user;
        UseTemperature(folder, ThreeMonths);
        if (c.Message) user.ExpectMessage(StrEq(c.Message));
        OpenEditor(user, [&](TClimateTmpMenu& f) {
            // The partner cell goes first, so that the value under test is judged against it and
            // not against the opening record.
            if (c.Other) test::TypeCell(f.ClimateGrid, c.Col == 4 ? 5 : 4, 1, c.Other);
            test::TypeCell(f.ClimateGrid, c.Col, 1, c.Typed);
            EXPECT_EQ(f.ClimateGrid.Cells(c.Col, 1), c.Shown);
            f.CancelButton.Click();
        });
        EXPECT_EQ(folder.Read("DATA/Any.Tnx"), ThreeMonths);
    }
}

TEST(TemperatureEditor, FillValuesGoIntoEmptyCellsAndSaveWritesTheEditorsLayout) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    UseTemperature(folder, ThreeMonths);
    // Asked first: Yes goes to the save, which refuses the empty cells; asked again once they are filled.
    for (int time = 0; time < 2; ++time)
        user.OnModal("ConfirmForm", [](ui::Form& f) {
            auto& c = static_cast<TConfirmForm&>(f);
            EXPECT_EQ(c.LabelFileType.Caption(), "to Climate Record (or Description) ?");
            EXPECT_TRUE(c.BitBtnCancel.Enabled);
            c.BitBtnYes.Click();
        });
    // Belongs to the first of the two saves, tried while the added records are still empty.
    user.ExpectMessage(StrEq("ERROR:\nMissing DATA"));
    OpenEditor(user, [&](TClimateTmpMenu& f) {
        // Item 1 of the box adds two records, taking the series from 3 to 5.
        ASSERT_TRUE(f.AddBox.Pick(1));
        f.AddButton.Click();
        EXPECT_EQ(f.EditNumber.Text(), "     5");
        f.SaveButton.Click();
        EXPECT_TRUE(f.Showing()) << "empty cells cannot be saved";
        user.ExpectMessage(testing::HasSubstr("Tmin: value is larger than Maximum (=   40.000)"));
        test::TypeOver(f.EditSetTmin, "50");
        EXPECT_FALSE(f.EditSetTmax.Click()) << "the range message keeps the focus on Tmin";
        // 50 is held to the 40 a Tmin cell takes: a fill never writes what the readers refuse.
        EXPECT_EQ(f.EditSetTmin.Text(), "   40.0");
        test::TypeOver(f.EditSetTmax, "abc");
        user.ExpectMessage(testing::HasSubstr("\"abc\" is not a number"));
        EXPECT_FALSE(f.SetButton.Click()) << "text that is not a number is refused before anything is set";
        // -20 and -40 are the lowest values their columns take, so the fill is shown to accept the
        // limits themselves.
        test::TypeOver(f.EditSetTmax, "-20");
        test::TypeOver(f.EditSetTmin, "-40");
        ASSERT_TRUE(f.SetButton.Click());
        EXPECT_EQ(f.EditSetTmin.Text(), "  -40.0");
        EXPECT_EQ(f.EditSetTmax.Text(), "  -20.0");
        // The fill reaches the added rows 4 and 5 only; row 1 keeps its 2.0 because its cells were
        // not empty.
        EXPECT_EQ(f.ClimateGrid.Cells(4, 4), "     -40.0");
        EXPECT_EQ(f.ClimateGrid.Cells(5, 5), "     -20.0");
        EXPECT_EQ(f.ClimateGrid.Cells(4, 1), "       2.0");
        f.SaveButton.Click();
    });
    EXPECT_FALSE(ClimateTmpMenu->Showing());
    // The ruler of 24 marks the file as written by the editor; the three old records come back
    // unchanged ahead of the two filled ones.
    EXPECT_EQ(folder.Read("DATA/Any.Tnx"),
              TmpFileText("Any-year temperature",
                          {"       2.0      12.5", "       3.1      14.0", "       6.4      18.2",
                           "     -40.0     -20.0", "     -40.0     -20.0"},
                          24));
    // A save also refreshes the record in memory: five monthly records starting in January end in
    // month 5.
    EXPECT_EQ(TemperatureRecord.RecordCount, 5);
    EXPECT_EQ(TemperatureRecord.PeriodEndMonth, 5);
}

// Fill values can make records whose minimum lies above their maximum: Save refuses them naming the first,
// in the window's language, and the file stays as it was with the window open.
TEST(TemperatureEditor, SaveRefusesAMinimumAboveTheMaximum) {
    struct Case {
        int Language;
        const char* Message;
    };
    for (const Case& c :
         {Case{0, "ERROR:\nRecord 4 (April): the minimum temperature 30.0 lies above the maximum 20.0"},
          Case{1, "ERREUR:\nDonnée 4 (Avril) : la température minimale 30.0 dépasse la maximale 20.0"}}) {
        test::ProgramFolder folder;
        test::ScriptedUser user;
        UseTemperature(folder, ThreeMonths);
        Language = c.Language;
        user.ExpectMessage(StrEq(c.Message));
        user.OnModal("ConfirmForm", [](ui::Form& f) { static_cast<TConfirmForm&>(f).BitBtnYes.Click(); });
        OpenEditor(user, [&](TClimateTmpMenu& f) {
            // The two added records, April and May, both get 30 over 20, yet the message names
            // only record 4, the first of them.
            ASSERT_TRUE(f.AddBox.Pick(1));
            f.AddButton.Click();
            test::TypeOver(f.EditSetTmin, "30");
            test::TypeOver(f.EditSetTmax, "20");
            ASSERT_TRUE(f.SetButton.Click());
            // The close box leads to the question, the scripted Yes to the save, and the refused
            // save keeps the window open.
            EXPECT_FALSE(f.CloseByUser()) << "the window stays open with the records";
            EXPECT_EQ(f.ClimateGrid.Cells(4, 4), "      30.0");
            // 31 lies above the minimum of 30, so both cells take it without a message. Leaving by
            // Cancel then still writes nothing.
            test::TypeCell(f.ClimateGrid, 5, 4, "31");
            test::TypeCell(f.ClimateGrid, 5, 5, "31");
            f.CancelButton.Click();
        });
        EXPECT_EQ(folder.Read("DATA/Any.Tnx"), ThreeMonths);
    }
}

TEST(TemperatureEditor, TheCloseBoxAnsweredYesSavesButNeverAPartialSeries) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    UseTemperature(folder, ThreeMonths);
    Language = 1; // the question is asked in the window's language, as every editor asks it
    // Yes is queued twice around one message, in the order they are used: the first close meets
    // the empty cell and is refused, the second saves.
    test::AnswerConfirm(user, &TConfirmForm::BitBtnYes, CloseQuestion);
    user.ExpectMessage(StrEq("ERREUR:\nDonnées manquantes"));
    test::AnswerConfirm(user, &TConfirmForm::BitBtnYes, CloseQuestion);
    OpenEditor(user, [&](TClimateTmpMenu& f) {
        test::TypeOver(f.DescriptionEdit, "Renamed");
        // Empties the Tmax of March, the 18.2 that is later typed anew as 19.
        f.ClimateGrid.SelectCell(5, 3);
        f.ClimateGrid.PressKey(ui::VK_DELETE);
        EXPECT_FALSE(f.CloseByUser()) << "an empty cell keeps the window open";
        EXPECT_EQ(folder.Read("DATA/Any.Tnx"), ThreeMonths);
        test::TypeCell(f.ClimateGrid, 5, 3, "19");
        f.CloseByUser();
    });
    EXPECT_FALSE(ClimateTmpMenu->Showing());
    EXPECT_EQ(
        folder.Read("DATA/Any.Tnx"),
        TmpFileText("Renamed", {"       2.0      12.5", "       3.1      14.0", "       6.4      19.0"}, 24));
    // The new description reaches the program's global as well as the file.
    EXPECT_EQ(TemperatureDescription, "Renamed");
}

TEST(TemperatureEditor, TheAxisCoversBothTemperaturesWithAZeroLine) {
    struct Case {
        std::vector<std::string> Records;
        double Minimum, Maximum; // the labels of the first and last line follow from them
        // Counts the intervals of the axis. Only the lines between them are drawn, one fewer than
        // the intervals.
        int Divisions;
    };
    // The axis takes in zero even when no temperature reaches it: 5 to 30 starts at 0, and -12 to
    // -1 ends at 0. The steps are 10, 10 and 5 degrees.
    const Case cases[] = {
        {{"       5.0      30.0", "      10.0      25.0"}, 0, 50, 5},
        {{"      -7.0      30.0", "       1.0      12.0"}, -10, 50, 6},
        {{"     -12.0      -1.0", "      -5.0      -2.0"}, -25, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Minimum);
        test::ProgramFolder folder;
        test::ScriptedUser user;
        UseTemperature(folder, TmpFileText("t", c.Records));
        user.OnModal("PlotClimMenu", [](ui::Form& f) {
            auto& p = static_cast<TPlotClimMenu&>(f);
            EXPECT_EQ(p.Caption(), " Plot temperature data");
            EXPECT_TRUE(p.TmaxShape.Visible && p.TminLabel.Visible);
            p.CloseButton.Click();
        });
        OpenEditor(user, [&](TClimateTmpMenu& f) {
            f.GraphButton.Click();
            f.CloseByUser();
        });
        // The checks read the drawing operations that the chart's picture still holds after both
        // windows are closed.
        const ui::Image& chart = PlotClimMenu->ChartClim;
        std::vector<ui::DrawOp> lines;
        std::vector<std::string> labels;
        int tmaxBars = 0, tminBars = 0;
        // The values are written bare beside the data area (right of its navy frame), where no bar
        // reaches them.
        const int left = chart.Picture.Ops.at(1).Points[0].X;
        EXPECT_GT(left, 0);
        for (const ui::DrawOp& op : chart.Picture.Ops) {
            if (op.Kind == ui::DrawKind::LineTo) lines.push_back(op);
            if (op.Kind == ui::DrawKind::TextOut) {
                labels.push_back(op.Text);
                EXPECT_EQ(op.Brush.Style, ui::bsClear);
                EXPECT_LT(op.Points[0].X + ui::App().CurrentDriver().TextWidth(op.Font, op.Text), left)
                    << op.Text;
            }
            // Blue bars are Tmax and navy bars Tmin; with two records in each case, two of each
            // are expected.
            if (op.Kind == ui::DrawKind::Rectangle && op.Brush.Color == ui::clBlue) ++tmaxBars;
            if (op.Kind == ui::DrawKind::Rectangle && op.Brush.Color == ui::clNavy) ++tminBars;
            if (op.Kind == ui::DrawKind::Rectangle && op.Brush.Color != ui::clBtnFace) {
                EXPECT_GE(op.Points[0].X, left);
            }
        }
        // An ASSERT, because the loop below indexes `lines` by division and must not run past its
        // end.
        ASSERT_EQ(static_cast<int>(lines.size()), c.Divisions - 1);
        EXPECT_EQ(tmaxBars, 2);
        EXPECT_EQ(tminBars, 2);
        const double step = (c.Maximum - c.Minimum) / c.Divisions;
        for (int i = 1; i < c.Divisions; ++i) {
            const double value = c.Minimum + i * step;
            // Lines and labels are drawn from the bottom up. For -10 to 50 in 6 divisions the
            // first is -10 + 1 * 10 = 0, labelled "0 °C".
            EXPECT_EQ(labels[static_cast<size_t>(i - 1)], std::to_string(static_cast<int>(value)) + " °C");
            // Only the zero line is thick. It appears in the second case alone, as zero lies on
            // the edge of the axis in the other two. The exact comparison works because the steps
            // are whole numbers.
            EXPECT_EQ(lines[static_cast<size_t>(i - 1)].Pen.Width, value == 0 ? 3 : 1);
            EXPECT_EQ(
                lines[static_cast<size_t>(i - 1)].Points[0].Y,
                static_cast<int>(std::lround((1.0 - static_cast<double>(i) / c.Divisions) * chart.Height)));
        }
    }
}
