// The temperature settings window: the default temperatures and the degree-day method shown from
// ProgramSettings, the example day with its degree-days and chart, the limits of the edits and spin
// buttons, and what OK, Cancel, Reset and the close box leave in ProgramSettings and "Temperature.PAR".
#include "climate/windows/ParamTemp.h"
#include "climate/windows/ClimateForms.h"
#include "core/Global.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include "support/FieldInput.h"
#include "support/LayoutCheck.h"
#include "support/StatesEqual.h"

#include <functional>
#include <string>
#include <vector>

using testing::HasSubstr;

namespace {

// Drives the temperature settings window through scripted showings and compares its fields, chart,
// the global ProgramSettings and the written parameter file with expected values. The window
// handles two sets of temperatures: the defaults, which are stored when it is confirmed, and an
// example day, which starts from the defaults and only feeds the degree-days and the chart. SetUp
// fixes the settings and the crop's base and upper temperatures, since the expected degree-days
// depend on both. Scripts select the page they work on, because the window keeps the page shown
// last from one showing to the next.
struct TempFixture : testing::Test {
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateClimateForms();
        ProgramSettings.DefaultTmin = 5.0;
        ProgramSettings.DefaultTmax = 25.0;
        ProgramSettings.GDDMethod = 3;
        Crop.Tbase = 8.0;
        Crop.Tupper = 30.0;
    }
    std::string TemperaturePar() const { return folder.Read("SIMUL/Temperature.PAR"); }
};

// Joins the expected file text from numbers that are already padded: six characters for a
// temperature, as in "   8.5", and four for the method, as in "   2". Nothing is formatted here,
// so a caller passing other widths gets a text that cannot match.
std::string TemperatureFile(const char* tmin, const char* tmax, const char* method) {
    return std::string("-----value----------XXXXXXXXXXXXXXX PARAMETER XXXXXXXXXXXXXXXXXXXXXXXXXXXXX\r\n") +
           tmin + "              Default minimum temperature (°C) if no temperature file is specified\r\n" +
           tmax + "              Default maximum temperature (°C) if no temperature file is specified\r\n" +
           method + "                Default method for the calculation of growing degree days\r\n";
}

// The bars of the degree-day chart: (left, top, right, colour) of each FillRect.
struct Bar {
    int Left, Top, Right;
    ui::TColor Color;
    // Lets whole vectors of bars be compared with one EXPECT_EQ.
    friend bool operator==(const Bar&, const Bar&) = default;
};
// Keeps the filled rectangles in the order they were drawn and passes over other operations, such
// as the background. Points[0] gives left and top; of Points[1] only the right edge is kept, so a
// bar's bottom is not compared.
std::vector<Bar> Bars(const ui::Image& chart) {
    std::vector<Bar> bars;
    for (const ui::DrawOp& op : chart.Picture.Ops)
        if (op.Kind == ui::DrawKind::FillRect)
            bars.push_back({op.Points[0].X, op.Points[0].Y, op.Points[1].X, op.Brush.Color});
    return bars;
}

TEST_F(TempFixture, ShowsTheSettingsTheMethodAndTheExampleDay) {
    // Taken before the window is shown, so that showing, changing page, picking a method and
    // cancelling are all covered by the comparison at the end.
    const SharedStateSnapshot whole;
    test::ShowModalClosedByScript(user, *DefTempMenu, [](TDefTempMenu& w) {
        EXPECT_EQ(w.EditTmin.Text(), "     5.0");
        EXPECT_EQ(w.EditTmax.Text(), "    25.0");
        EXPECT_EQ(w.EditTminDay.Text(), "     5.0");
        EXPECT_EQ(w.EditTmaxDay.Text(), "    25.0");
        EXPECT_EQ(w.ComboBoxGDD.Text(), "Method 3");
        EXPECT_FALSE(w.Image1.Visible);
        EXPECT_FALSE(w.Image2.Visible);
        EXPECT_TRUE(w.Image3.Visible);
        // The label of the chosen method is white and the others gray; the image shown follows the
        // same choice.
        EXPECT_EQ(w.LabelM1.Color, ui::clGray);
        EXPECT_EQ(w.LabelM3.Color, ui::clWhite);
        EXPECT_EQ(w.LabelTbase.Caption(), "   8.0");
        EXPECT_EQ(w.LabelTupper.Caption(), "  30.0");
        // Tmin 5, Tmax 25, Tbase 8: method 1 (15 - 8), method 2 ((8 + 25) / 2 - 8), method 3 (15 - 8).
        EXPECT_EQ(w.LGDD1.Caption(), "  7.0");
        // Tmin 5 lies below the base and is raised to 8 before averaging, which makes this method
        // 1.5 higher than the other two.
        EXPECT_EQ(w.LGDD2.Caption(), "  8.5");
        EXPECT_EQ(w.LGDD3.Caption(), "  7.0");
        // Scale 1.1 x 8.5 on a 100-pixel-high chart; the chosen method in navy.
        const std::vector<Bar> method3 = {
            {0, 25, 100, ui::clGray}, {100, 9, 200, ui::clGray}, {200, 25, 300, ui::clNavy}};
        // The full height stands for 1.1 x 8.5 = 9.35 degree-days. A value of 7.0 fills 75 of the
        // 100 pixels, so its top is at 25; 8.5 fills 91, so its top is at 9.
        EXPECT_EQ(Bars(w.ImageGDD), method3);
        EXPECT_TRUE(w.OKButton.Focused());
        EXPECT_TRUE(w.CancelButton.Enabled);

        ASSERT_TRUE(w.PageControl1.SelectTab(1));
        // Rows count from zero, so row 1 is method 2.
        ASSERT_TRUE(w.ComboBoxGDD.Pick(1));
        EXPECT_TRUE(w.Image2.Visible);
        EXPECT_FALSE(w.Image3.Visible);
        EXPECT_EQ(w.LabelM2.Color, ui::clWhite);
        EXPECT_EQ(w.LabelM3.Color, ui::clGray);
        // Only the navy colour moves to the second bar. The heights stay, since the chart always
        // shows the results of all three methods.
        const std::vector<Bar> method2 = {
            {0, 25, 100, ui::clGray}, {100, 9, 200, ui::clNavy}, {200, 25, 300, ui::clGray}};
        EXPECT_EQ(Bars(w.ImageGDD), method2);
        w.CancelButton.Click();
    });
    EXPECT_EQ(ProgramSettings.GDDMethod, 3) << "Cancel stores nothing";
    EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), whole)) << "nor anything else";
}

// Even the maximum of 5 is below the base of 8, so no method yields degree-days. The largest
// value, from which the chart's scale is taken, is then zero, and no bar may be drawn.
TEST_F(TempFixture, ADayColderThanTheBaseShowsOnlyTheBackground) {
    ProgramSettings.DefaultTmin = -5.0;
    ProgramSettings.DefaultTmax = 5.0;
    test::ShowModalClosedByScript(user, *DefTempMenu, [](TDefTempMenu& w) {
        EXPECT_EQ(w.LGDD1.Caption(), "  0.0");
        // Stops here if the count is wrong, because the next line reads the first operation.
        ASSERT_EQ(w.ImageGDD.Picture.Ops.size(), 1u);
        const ui::DrawOp& background = w.ImageGDD.Picture.Ops[0];
        EXPECT_EQ(background.Kind, ui::DrawKind::Rectangle);
        EXPECT_EQ(background.Brush.Color, ui::clSilver);
        EXPECT_EQ(background.Pen.Color, ui::clBlack);
        // The background covers the whole chart, three bars of 100 pixels wide and 100 high.
        EXPECT_EQ(background.Points[1], (ui::TPoint{300, 100}));
        w.CancelButton.Click();
    });
}

TEST_F(TempFixture, CaptionsInBothLanguagesAndAUsableLayout) {
    test::ShowModalClosedByScript(user, *DefTempMenu, [](TDefTempMenu& w) {
        EXPECT_EQ(w.Caption(), "  Program settings: Temperature parameters");
        EXPECT_EQ(w.TabSheet1.Caption(), " Default air temperature ");
        EXPECT_EQ(w.Label131.Caption(), "in absence of temperature data file");
        EXPECT_EQ(w.Label1.Caption(), "Base temperature  ................");
        EXPECT_EQ(w.Label32.Caption(), "> GDD:");
        test::ExpectUsableLayout(w, "temperature settings, first page");
        // The layout is checked once with each page in front.
        w.PageControl1.SelectTab(1);
        test::ExpectUsableLayout(w, "temperature settings, method page");
        w.CancelButton.Click();
    });
    // No page is selected in the French showing, so it opens on the method page chosen above.
    Language = 1;
    test::ShowModalClosedByScript(user, *DefTempMenu, [](TDefTempMenu& w) {
        EXPECT_EQ(w.Caption(), "  Paramètres de programme: Paramètres de température");
        EXPECT_EQ(w.TabSheet2.Caption(), " Méthode DJ ");
        EXPECT_EQ(w.GroupBox3.Caption(), " Méthode de calcul pour les degrés-jours de croissance ");
        EXPECT_EQ(w.ComboBoxGDD.Text(), "Méthode 3");
        EXPECT_EQ(w.Label2.Caption(), "Température supérieure ...........");
        EXPECT_EQ(w.Label4.Caption(), " plus chaud");
        EXPECT_EQ(w.Label7.Caption(), " plus frais");
        EXPECT_EQ(w.Label32.Caption(), ">  DJ:");
        EXPECT_EQ(w.Label31.Caption(), "degrés-jours");
        EXPECT_EQ(w.ResetButton.Caption(), "Réinitialiser");
        test::ExpectUsableLayout(w, "temperature settings, French");
        w.CancelButton.Click();
    });
}

// Tmin may not go below -10 and Tmax not above 50, while the lower limit of Tmax is the current
// Tmin. A number beyond a limit is replaced by that limit after a message; a text that is no
// number changes nothing.
TEST_F(TempFixture, TheDefaultTemperaturesKeepTheirLimits) {
    test::ShowModalClosedByScript(user, *DefTempMenu, [this](TDefTempMenu& w) {
        w.PageControl1.SelectTab(0); // the window keeps the page shown last
        // Messages give the limit in ten characters with three decimals, the field shows it in
        // eight with one.
        user.ExpectMessage(HasSubstr("value is smaller than Minimum (=   -10.000)"));
        test::TypeOver(w.EditTmin, "-15");
        w.EditTmin.Leave();
        EXPECT_EQ(w.EditTmin.Text(), "   -10.0");
        user.ExpectMessage(HasSubstr("value is smaller than Minimum"));
        // The same entry again, confirmed with Enter this time, must be refused in the same way as
        // when the field is left.
        test::TypeOver(w.EditTmin, "-15");
        w.EditTmin.PressKey(ui::VK_RETURN);
        EXPECT_DOUBLE_EQ(w.EditedTmin(), -10.0);
        EXPECT_TRUE(w.Showing()) << "Enter in a field does not press OK";

        // Raising Tmin also raises the floor for Tmax, which the next entry runs into: 3 becomes
        // 12.5.
        test::TypeOver(w.EditTmin, "12.5");
        w.EditTmin.Leave();
        user.ExpectMessage(HasSubstr("value is smaller than Minimum (=    12.500)"));
        test::TypeOver(w.EditTmax, "3");
        w.EditTmax.Leave();
        EXPECT_EQ(w.EditTmax.Text(), "    12.5") << "Tmax below Tmin becomes Tmin";
        user.ExpectMessage(HasSubstr("value is larger than Maximum (=    50.000)"));
        test::TypeOver(w.EditTmax, "55");
        w.EditTmax.Leave();
        user.ExpectMessage(HasSubstr("\"abc\" is not a number"));
        test::TypeOver(w.EditTmax, "abc");
        w.EditTmax.Leave();
        EXPECT_EQ(w.EditTmax.Text(), "    50.0") << "a text leaves the value";
        w.CancelButton.Click();
    });
    // The window held 12.5 when it was cancelled.
    EXPECT_DOUBLE_EQ(ProgramSettings.DefaultTmin, 5.0);
}

// The spin buttons move by one degree and stop at the limits without a message, while typed values
// are answered with one. SpinRange shifts both temperatures together, and moves neither when one
// of them has no room for a full step.
TEST_F(TempFixture, TheExampleDayMovesWithinItsLimits) {
    test::ShowModalClosedByScript(user, *DefTempMenu, [this](TDefTempMenu& w) {
        w.PageControl1.SelectTab(1);
        test::TypeOver(w.EditTminDay, "24.5");
        w.EditTminDay.Leave();
        // A full step would give 25.5, so the value stops at the example Tmax of 25.
        w.SpinTmin.ClickUp();
        EXPECT_DOUBLE_EQ(w.ExampleTmin(), 25.0) << "not above the example Tmax";
        w.SpinTmin.ClickUp();
        EXPECT_EQ(w.EditTminDay.Text(), "    25.0");
        // From 25 it takes 35 clicks to reach -10; the other five must have no effect.
        for (int i = 0; i < 40; ++i)
            w.SpinTmin.ClickDown();
        EXPECT_EQ(w.EditTminDay.Text(), "   -10.0");
        w.SpinRange.ClickDown();
        EXPECT_DOUBLE_EQ(w.ExampleTmax(), 25.0) << "the range cannot go below -10";
        w.SpinTmax.ClickUp();
        w.SpinTmax.ClickUp();
        EXPECT_EQ(w.EditTmaxDay.Text(), "    27.0");
        // A text that is not a number is refused and leaves the example value.
        user.ExpectMessage(HasSubstr("\"warm\" is not a number"));
        test::TypeOver(w.EditTmaxDay, "warm");
        w.EditTmaxDay.PressKey(ui::VK_RETURN);
        EXPECT_EQ(w.EditTmaxDay.Text(), "    27.0");

        test::TypeOver(w.EditTmaxDay, "49.5");
        w.EditTmaxDay.Leave();
        // Shifting 49.5 by one degree would pass 50, so both values stay. SpinTmax below does move
        // from the same value, cut to 50.
        w.SpinRange.ClickUp();
        EXPECT_DOUBLE_EQ(w.ExampleTmax(), 49.5) << "nothing once the example Tmax is above 49";
        EXPECT_DOUBLE_EQ(w.ExampleTmin(), -10.0);
        w.SpinTmax.ClickUp();
        EXPECT_EQ(w.EditTmaxDay.Text(), "    50.0");
        test::TypeOver(w.EditTminDay, "9");
        w.EditTminDay.Leave();
        user.ExpectMessage(HasSubstr("value is smaller than Minimum (=     9.000)"));
        // Tmin is 9 at this point, so the entry 4 becomes 9 and both example values are equal.
        test::TypeOver(w.EditTmaxDay, "4");
        w.EditTmaxDay.Leave();
        // Both go from 9 to 8, which is the crop's base temperature, so the degree-days come to
        // zero.
        w.SpinRange.ClickDown();
        EXPECT_EQ(w.EditTminDay.Text(), "     8.0");
        EXPECT_EQ(w.EditTmaxDay.Text(), "     8.0");
        EXPECT_EQ(w.LGDD2.Caption(), "  0.0");
        // OK is used here because Cancel would store nothing in any case; only a confirmed window
        // can show that the example day is kept apart from the defaults.
        w.OKButton.Click();
    });
    EXPECT_DOUBLE_EQ(ProgramSettings.DefaultTmin, 5.0) << "the example day is not stored";
    EXPECT_DOUBLE_EQ(ProgramSettings.DefaultTmax, 25.0);
}

TEST_F(TempFixture, OkAndTheCloseBoxStoreAndWriteTemperaturePar) {
    const std::function<void(TDefTempMenu&)> finishes[] = {
        [](TDefTempMenu& w) { w.OKButton.Click(); },
        [](TDefTempMenu& w) { w.CloseByUser(); },
    };
    for (const auto& finish : finishes) {
        // Restored for each way of closing, so that values stored in the round before cannot pass
        // for this round's.
        ProgramSettings.DefaultTmin = 5.0;
        ProgramSettings.DefaultTmax = 25.0;
        ProgramSettings.GDDMethod = 3;
        test::ShowModalClosedByScript(user, *DefTempMenu, [&](TDefTempMenu& w) {
            w.PageControl1.SelectTab(0);
            // One decimal is kept: 8.46 becomes 8.5 in the field, in ProgramSettings and in the
            // file.
            test::TypeOver(w.EditTmin, "8.46");
            w.EditTmin.Leave();
            // This field is not left explicitly before the page changes, yet its 31 has to be
            // stored.
            test::TypeOver(w.EditTmax, "31");
            w.PageControl1.SelectTab(1);
            w.ComboBoxGDD.Pick(1);
            finish(w);
        });
        // Kept as the field shows it and the file holds it.
        EXPECT_DOUBLE_EQ(ProgramSettings.DefaultTmin, 8.5);
        EXPECT_DOUBLE_EQ(ProgramSettings.DefaultTmax, 31.0);
        EXPECT_EQ(ProgramSettings.GDDMethod, 2);
        EXPECT_EQ(TemperaturePar(), TemperatureFile("   8.5", "  31.0", "   2"));
        // Removed so that the next way of closing has to write the file itself.
        folder.Remove("SIMUL/Temperature.PAR");
    }
}

TEST_F(TempFixture, CancelWritesNothingAndTheCloseBoxChecksAnUnleftDefault) {
    const std::string before = TemperaturePar();
    test::ShowModalClosedByScript(user, *DefTempMenu, [](TDefTempMenu& w) {
        w.PageControl1.SelectTab(0);
        test::TypeOver(w.EditTmin, "9");
        // The 9 is accepted by the window here, so the check after Escape shows that an accepted
        // value is dropped too.
        w.EditTmin.Leave();
        w.CancelButton.PressKey(ui::VK_ESCAPE);
    });
    EXPECT_DOUBLE_EQ(ProgramSettings.DefaultTmin, 5.0);
    EXPECT_EQ(TemperaturePar(), before);

    user.ExpectMessage(HasSubstr("value is larger than Maximum"));
    test::ShowModalClosedByScript(user, *DefTempMenu, [](TDefTempMenu& w) {
        w.PageControl1.SelectTab(0);
        // The text is neither left nor confirmed, so closing has to check it: 70 is cut to 50
        // after the message.
        test::TypeOver(w.EditTmax, "70");
        w.CloseByUser();
    });
    EXPECT_DOUBLE_EQ(ProgramSettings.DefaultTmax, 50.0);
    // Tmin is 5.0 again, which also shows that the 9 of the cancelled showing was not carried into
    // this one.
    EXPECT_EQ(TemperaturePar(), TemperatureFile("   5.0", "  50.0", "   3"));
}

TEST_F(TempFixture, ResetTakesTheDefaultsSectionAtOnce) {
    // Lines 25 to 27 of the defaults file hold the temperature section.
    std::string defaults;
    // The filler value 99 would be noticed in the checks if the section were read from a wrong
    // line.
    for (int line = 1; line <= 24; ++line)
        defaults += " 99   : another section\r\n";
    defaults += "  -2.4    : Tmin\r\n  33.0    : Tmax\r\n     1    : method\r\n";
    folder.Write("SIMUL/Default.PAR", defaults);
    test::ShowModalClosedByScript(user, *DefTempMenu, [](TDefTempMenu& w) {
        w.PageControl1.SelectTab(0);
        // An edit made before Reset has to give way to the value from the defaults file.
        test::TypeOver(w.EditTmin, "7");
        w.EditTmin.Leave();
        ASSERT_TRUE(w.ResetButton.Click());
        EXPECT_DOUBLE_EQ(ProgramSettings.DefaultTmin, -2.4) << "Reset changes the settings at once";
        EXPECT_EQ(ProgramSettings.GDDMethod, 1);
        EXPECT_EQ(w.EditTmin.Text(), "    -2.4");
        // Reset also moves the example day, and with it the degree-days: (-2.4 + 33.0) / 2 = 15.3,
        // less the base of 8, gives 7.3.
        EXPECT_EQ(w.EditTmaxDay.Text(), "    33.0");
        EXPECT_EQ(w.ComboBoxGDD.ItemIndex(), 0);
        EXPECT_TRUE(w.Image1.Visible);
        EXPECT_EQ(w.LGDD1.Caption(), "  7.3");
        EXPECT_FALSE(w.CancelButton.Enabled);
        EXPECT_TRUE(w.OKButton.Focused());
        // Escape would act as Cancel, which is disabled after Reset, so the window has to stay
        // open.
        w.OKButton.PressKey(ui::VK_ESCAPE);
        EXPECT_TRUE(w.Showing()) << "Escape cannot cancel either";
        // After Reset the close box still stores and writes, as OK does.
        w.CloseByUser();
    });
    EXPECT_EQ(TemperaturePar(), TemperatureFile("  -2.4", "  33.0", "   1"));
    test::ShowModalClosedByScript(user, *DefTempMenu, [](TDefTempMenu& w) {
        EXPECT_TRUE(w.CancelButton.Enabled) << "a new showing can be cancelled again";
        w.CancelButton.Click();
    });
}

} // namespace
