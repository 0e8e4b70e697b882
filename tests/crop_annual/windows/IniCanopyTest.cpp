// The plant density estimator as the crop editors use it: the density handed over refits the inputs of the
// crop's planting method, the estimate and its initial canopy cover follow every value typed, OK and the
// close box keep the inputs in "Planting.PAR" and hand the density back, Cancel changes nothing.
#include "crop_annual/windows/IniCanopy.h"
#include "core/Global.h"
#include "core/SettingsFiles.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Numbers.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include "support/LayoutCheck.h"

#include <functional>
#include <initializer_list>
#include <string>

using testing::HasSubstr;

namespace {

// How a test wants the crop planted. Regrowth has no check box of its own in the window:
// OpenForPlanting leaves both boxes clear for it, and the window then treats the crop as planted
// in rows, like a transplanted one.
enum class Planting { Sown, Transplanted, Regrowth };

// "Planting.PAR" as the program writes it.
std::string PlantingFile(const std::string& rate, const std::string& mass, const std::string& germination,
                         const std::string& row, const std::string& plant) {
    // The values go in exactly as passed, so the caller supplies the padding: ten characters for
    // the decimals, seven for the germination rate. The longer run of blanks after the germination
    // rate keeps the colons in one column. Line ends are CR LF, and the tests compare the whole
    // text, so one blank more or less fails them.
    return rate + "         : sowing density (kg seed per hectare)\r\n" + mass +
           "         : 1000 seed mass (gram)\r\n" + germination +
           "            : germination rate (percent)\r\n" + row + "         : row spacing (meter)\r\n" +
           plant + "         : plant spacing in row (meter)\r\n";
}

// The two methods disagree on these inputs, which lets a test see which one was used. Sowing gives
// 30 kg / 50 g x 1000 x 0.8 = 480 000 plants/ha, rows give 10 000 / (0.5 x 0.5) = 40 000.
const std::string ShippedInputs =
    PlantingFile("     30.00", "     50.00", "     80", "      0.50", "      0.50");

// Gives each test its own program folder and a scripted user in place of a person at the modal
// window. The window itself is reached through the global InitialCanopyMenu, so its captions can
// still be read after it has closed.
struct PlantDensityFixture : testing::Test {
    test::ProgramFolder folder;
    test::ScriptedUser user;

    // The window reads the settings when it opens, not when it is created. A test may therefore
    // replace this file after SetUp, as long as it does so before OpenForPlanting.
    void SetUp() override {
        CreateCropAnnualForms();
        folder.Write("SIMUL/Planting.PAR", ShippedInputs);
    }
    // Opens the window as a crop editor does and lets `work` act in it.
    void OpenForPlanting(Planting planting, const std::string& density, const std::string& seedlingCm2,
                         std::function<void(TInitialCanopyMenu&)> work) {
        // The captions and check boxes are the window's parameters and have to be set before
        // ShowModal. LabelPlantDens serves both ways: it brings the density in and holds the
        // estimate afterwards.
        TInitialCanopyMenu& w = *InitialCanopyMenu;
        w.LabelCoverSeedling.SetCaption(seedlingCm2);
        w.LabelPlantDens.SetCaption(density);
        w.CheckBoxSowing.SetChecked(planting == Planting::Sown);
        w.CheckBoxTransplant.SetChecked(planting == Planting::Transplanted);
        // Cleared before each opening, so that a true value afterwards can only come from this one
        // and not from an earlier case of the same test.
        DialogAccepted = false;
        // Has to be registered before ShowModal, which does not return until the window is closed.
        // The tests' lambdas run inside that call, which is why they may capture their local
        // variables by reference.
        user.OnModal("InitialCanopyMenu", [work](ui::Form& f) {
            auto& menu = static_cast<TInitialCanopyMenu&>(f);
            work(menu);
            // Closes a window that the test left open, because ShowModal would otherwise not
            // return. This also covers a failed ASSERT in the lambda, which leaves just the
            // lambda. Tests that do not close the window themselves therefore end as cancelled.
            if (menu.Showing()) menu.CancelButton.Click();
        });
        w.ShowModal();
    }
    // Reads the file anew at each call, so it shows what the window has really written and not
    // what its fields hold.
    std::string Inputs() const { return folder.Read("SIMUL/Planting.PAR"); }
};

// The three results as the window shows them, padding included: density per hectare in ten
// characters, plants per m2 with one decimal and no padding, cover in percent in six characters
// with two decimals.
struct Estimate {
    std::string Density, PerM2, CCo;
};

// The three captions must agree with each other. Plants per m2 is the density / 10 000, and the
// cover is density x seedling cm2 / 1 000 000, so 40 000 plants of 5 cm2 give 4.0 and 0.20 %.
void ExpectEstimate(const TInitialCanopyMenu& w, const Estimate& e) {
    EXPECT_EQ(w.LabelPlantDens.Caption(), e.Density);
    EXPECT_EQ(w.LabelPDm2.Caption(), e.PerM2);
    EXPECT_EQ(w.LabelCCo.Caption(), e.CCo);
}

// Short numbers are padded on the left to ten characters, the width of eight digits with two
// blanks between the groups. Longer ones grow beyond that width instead of being cut.
TEST(PlantDensityText, GroupsTheDigitsByThree) {
    EXPECT_EQ(PlantDensityText(40000), "    40 000");
    EXPECT_EQ(PlantDensityText(100), "       100");
    EXPECT_EQ(PlantDensityText(12345678), "12 345 678");
    // Beyond eight digits the groups go on, so that the text still reads back without its blanks.
    EXPECT_EQ(PlantDensityText(100000000), "100 000 000");
    // The highest density the sowing limits allow: 999 kg/ha of 0.5 g seed at 100 % germination
    // gives 999 000 / 0.5 x 1000 = 1 998 000 000.
    EXPECT_EQ(PlantDensityText(1998000000), "1 998 000 000");
}

// The density is handed over without padding here and comes back padded. Of the sowing inputs just
// the rate is refitted, while seed mass and germination rate stay as in the file.
TEST_F(PlantDensityFixture, SownCropGetsTheSowingRateOfItsDensityAndOkHandsItBack) {
    OpenForPlanting(Planting::Sown, "40 000", "  5.00", [](TInitialCanopyMenu& w) {
        EXPECT_EQ(w.Caption(), " Estimate plant density");
        EXPECT_EQ(w.LabelTypePlanting.Caption(), "Direct sowing");
        EXPECT_EQ(w.LabelTypeSeedling.Caption(), " of seedling ");
        // 40 000 plants of 50 g per 1000 seeds at 80 % germination: 40 x 0.05 / 0.8 = 2.5 kg/ha.
        EXPECT_EQ(w.EditSeedHa.Text(), "    2.50");
        EXPECT_EQ(w.EditSeedMass.Text(), "   50.00");
        EXPECT_EQ(w.EditGerminationRate.Text(), "      80");
        EXPECT_EQ(w.EditRowSpace.Text(), "    0.50");
        EXPECT_EQ(w.EditPlantM.Text(), "    0.50");
        // 400 x 5 cm2 per 10 000 = 0.20 % cover.
        ExpectEstimate(w, {"    40 000", "4.0", "  0.20"});
        // The chosen method is marked in several ways at once: radio button, picture, bold larger
        // type and silver background. The other method has to lose all of these marks, so both
        // sides are checked.
        EXPECT_TRUE(w.RadioSowing.Checked());
        EXPECT_TRUE(w.ShapeSD1.Visible);
        EXPECT_FALSE(w.ShapeRP1.Visible || w.ShapeRP2.Visible);
        EXPECT_EQ(w.RadioSowing.Font.Style, unsigned(ui::fsBold));
        EXPECT_EQ(w.RadioSowing.Font.Size, 10);
        EXPECT_EQ(w.RadioSowing.Color, ui::clSilver);
        EXPECT_EQ(w.RadioRow.Font.Style, 0u);
        EXPECT_EQ(w.RadioRow.Font.Size, 8);
        EXPECT_EQ(w.RadioRow.Color, ui::clBtnFace);
        // The fields have different control types, so they are checked through pointers to their
        // common base. The name in the message tells which one failed.
        for (const ui::Control* c : std::initializer_list<const ui::Control*>{
                 &w.RadioSowing, &w.EditSeedHa, &w.EditSeedMass, &w.EditGerminationRate})
            EXPECT_TRUE(c->Enabled) << c->Name;
        EXPECT_TRUE(w.OKButton.Enabled);
        EXPECT_FALSE(w.LabelError.Visible);
        EXPECT_TRUE(w.CancelButton.Focused());
        // The button is clicked while the window is still modal. DialogAccepted and the file are
        // checked after OpenForPlanting has returned, when the closing is complete.
        EXPECT_TRUE(w.OKButton.Click());
        EXPECT_FALSE(w.Showing());
    });
    EXPECT_TRUE(DialogAccepted);
    EXPECT_EQ(InitialCanopyMenu->LabelPlantDens.Caption(), "    40 000");
    // Fields and file use different widths: the rate is shown in eight characters and stored in
    // ten. The row inputs are written too, unchanged, although the crop is sown.
    EXPECT_EQ(Inputs(), PlantingFile("      2.50", "     50.00", "     80", "      0.50", "      0.50"));
}

TEST_F(PlantDensityFixture, TransplantedAndRegrowthCropsArePlantedInRows) {
    // Both kinds run the same checks, because the window makes no difference between them. The
    // second round starts from the same settings as the first, since the first ends with Cancel.
    for (Planting planting : {Planting::Transplanted, Planting::Regrowth}) {
        SCOPED_TRACE(planting == Planting::Transplanted ? "transplanted" : "regrowth");
        // 10 000 m2 / (0.5 m x 0.5 m) = 40 000 plants: the spacings fit as they are.
        OpenForPlanting(planting, "    40 000", " 20.00", [](TInitialCanopyMenu& w) {
            EXPECT_EQ(w.LabelTypePlanting.Caption(), "Transplanting");
            EXPECT_EQ(w.LabelTypeSeedling.Caption(), " of transplanted seedling ");
            EXPECT_TRUE(w.RadioRow.Checked());
            EXPECT_TRUE(w.ShapeRP1.Visible && w.ShapeRP2.Visible);
            EXPECT_FALSE(w.ShapeSD1.Visible);
            EXPECT_EQ(w.RadioRow.Font.Style, unsigned(ui::fsBold));
            // In this mode the whole sowing side is locked, its units and captions included, not
            // just the input fields.
            for (const ui::Control* c : std::initializer_list<const ui::Control*>{
                     &w.RadioSowing, &w.EditSeedHa, &w.EditSeedMass, &w.EditGerminationRate, &w.LabelU1,
                     &w.LabelU2, &w.LabelU3, &w.LabelT1, &w.LabelT2})
                EXPECT_FALSE(c->Enabled) << c->Name;
            // A click on a disabled field is refused, so a crop planted in rows cannot be switched
            // to the sowing method this way.
            EXPECT_FALSE(w.EditSeedHa.Click());
            ExpectEstimate(w, {"    40 000", "4.0", "  0.80"});
            // 10 000 / (0.75 x 0.25) = 53 333.3 plants.
            test::TypeOver(w.EditRowSpace, "0.75");
            // Going to the second field leaves the first, which is how the row spacing gets
            // accepted and rewritten as "    0.75". The last field has no successor and needs the
            // explicit Leave below.
            test::TypeOver(w.EditPlantM, "0.25");
            EXPECT_TRUE(w.EditPlantM.Leave());
            EXPECT_EQ(w.EditRowSpace.Text(), "    0.75");
            ExpectEstimate(w, {"    53 333", "5.3", "  1.07"});
        });
        // The fixture closed the window with Cancel, so neither the fitted nor the typed spacings
        // may reach the file.
        EXPECT_FALSE(DialogAccepted);
    }
    EXPECT_EQ(Inputs(), ShippedInputs);
}

// One input is fitted first, the plant spacing for rows or the sowing rate for seed. If it meets a
// limit, the second one, row spacing or seed mass, is worked out from the limited value to make up
// the rest.
TEST_F(PlantDensityFixture, InputsAreFittedToTheDensityWithinTheirLimits) {
    // The inputs and the result are the texts expected in the window, with padding and rounding.
    // Why carries the arithmetic and appears in the trace of a failing case.
    struct Case {
        const char* Why;
        Planting Kind;
        const char* Density;
        const char* Rate;
        const char* Mass;
        const char* Row;
        const char* Plant;
        const char* Shown;
    };
    const Case cases[] = {
        {"plant spacing 0.002 m raised to 0.01, rows 10 000 / (10^7 x 0.01)", Planting::Transplanted,
         "10 000 000", "   30.00", "   50.00", "    0.10", "    0.01", "10 000 000"},
        {"plant spacing 200 m lowered to 10, rows 10 000 / (100 x 10)", Planting::Transplanted, "100",
         "   30.00", "   50.00", "   10.00", "   10.00", "       100"},
        {"sowing rate 0.00625 raised to 0.01, seed mass 1000 / 100 x 0.01 x 0.8 x 1000", Planting::Sown,
         "100", "    0.01", "   80.00", "    0.50", "    0.50", "       100"},
        {"sowing rate 62 500 lowered to 999, seed mass 1000 / 10^9 x 999 x 0.8 x 1000", Planting::Sown,
         "1 000 000 000", "  999.00", "    0.80", "    0.50", "    0.50", "1 000 000 000"},
        {"no density handed over: the inputs of the file stay", Planting::Sown, "0", "   30.00", "   50.00",
         "    0.50", "    0.50", "   480 000"},
        {"nothing readable handed over", Planting::Transplanted, "", "   30.00", "   50.00", "    0.50",
         "    0.50", "    40 000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        OpenForPlanting(c.Kind, c.Density, "  1.00", [&c](TInitialCanopyMenu& w) {
            EXPECT_EQ(w.EditSeedHa.Text(), c.Rate);
            EXPECT_EQ(w.EditSeedMass.Text(), c.Mass);
            EXPECT_EQ(w.EditRowSpace.Text(), c.Row);
            EXPECT_EQ(w.EditPlantM.Text(), c.Plant);
            // The estimate works with the full values, not the rounded texts. In the case of 10^9
            // plants the seed mass is 0.7992 g but shown as 0.80. Reading the text back would give
            // 999 000 000 instead of 1 000 000 000.
            EXPECT_EQ(w.LabelPlantDens.Caption(), c.Shown);
        });
    }
}

// A density that no inputs within the limits give is estimated as near as they reach, and what the window
// keeps reads back: the second input of the fit stays within its limits as the first does.
TEST_F(PlantDensityFixture, WhatItKeepsForADensityBeyondItsInputsReadsBack) {
    struct Case {
        const char* Why;
        Planting Kind;
        const char* Density;
        const char* Shown;
        std::string File;
    };
    // In both cases the second input meets a limit as well, so the density handed over cannot be
    // reached and the one shown differs from it: 100 instead of 50, and 1 598 400 000 instead of 2
    // 000 000 000.
    const Case cases[] = {
        {"plant spacing 400 m and rows 20 m lowered to 10: 10 000 / (10 x 10)", Planting::Transplanted, "50",
         "       100", PlantingFile("     30.00", "     50.00", "     80", "     10.00", "     10.00")},
        {"sowing rate 125 000 lowered to 999, seed mass 0.3996 raised to 0.5: 10^6 x 999 / 0.5 x 0.8",
         Planting::Sown, "2 000 000 000", "1 598 400 000",
         PlantingFile("    999.00", "      0.50", "     80", "      0.50", "      0.50")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        OpenForPlanting(c.Kind, c.Density, "  1.00", [&c](TInitialCanopyMenu& w) {
            EXPECT_EQ(w.LabelPlantDens.Caption(), c.Shown);
            // The close box is used because it keeps the fitted inputs, and the checks below need
            // them in the file. An ASSERT here leaves the lambda but not the test.
            ASSERT_TRUE(w.CloseByUser());
        });
        EXPECT_TRUE(DialogAccepted);
        EXPECT_EQ(Inputs(), c.File);
        // The variables just receive the values, since the text of the file has already been
        // compared. What counts is that the program's own reader accepts the file without an
        // exception.
        double rate = 0, mass = 0, rows = 0, plants = 0;
        int germination = 0;
        EXPECT_NO_THROW(LoadPlantingPAR(rate, mass, germination, rows, plants));
        // The accepted window has replaced the file. Without this the next case would be fitted
        // from row and plant spacings of 10 m instead of the shipped 0.5 m.
        folder.Write("SIMUL/Planting.PAR", ShippedInputs);
    }
}

// Three outcomes are covered: a valid number is reformatted, a number outside the limits is
// replaced by the nearest limit with a message, and text that is no number is refused with a
// message and the old value put back.
TEST_F(PlantDensityFixture, TypedValuesAreLimitedAndReEstimated) {
    struct Case {
        // A pointer to member, so that one loop can drive each of the input fields. It is bound to
        // the open window with w.*c.Field.
        ui::Edit TInitialCanopyMenu::*Field;
        const char* Typed;
        const char* Shown;
        const char* Message; // empty: none
        const char* Density;
    };
    // Sown crop, fitted to 40 000 plants: 2.50 kg/ha, 50 g, 80 %; rows 0.5 x 0.5 m.
    const Case cases[] = {
        {&TInitialCanopyMenu::EditSeedHa, "5", "    5.00", "", "    80 000"},
        // Text that is not a number is refused: the field and the density stay (nullptr: as shown before).
        {&TInitialCanopyMenu::EditSeedHa, "lots", nullptr, "\"lots\" is not a number", nullptr},
        {&TInitialCanopyMenu::EditSeedHa, "0", "    0.01", "value is smaller than Minimum (=    0.0100)",
         "       160"},
        {&TInitialCanopyMenu::EditSeedHa, "1000", "  999.00", "value is larger than Maximum (=  999.0000)",
         "15 984 000"},
        {&TInitialCanopyMenu::EditSeedMass, "100", "  100.00", "", "    20 000"},
        {&TInitialCanopyMenu::EditSeedMass, "?", nullptr, "\"?\" is not a number", nullptr},
        {&TInitialCanopyMenu::EditSeedMass, "0.1", "    0.50", "value is smaller than Minimum (=    0.5000)",
         " 4 000 000"},
        {&TInitialCanopyMenu::EditSeedMass, "6000", " 5000.00", "value is larger than Maximum (= 5000.0000)",
         "       400"},
        {&TInitialCanopyMenu::EditGerminationRate, "50", "      50", "", "    25 000"},
        {&TInitialCanopyMenu::EditGerminationRate, "half", nullptr, "\"half\" is not a number", nullptr},
        {&TInitialCanopyMenu::EditGerminationRate, "0", "       1",
         "value is smaller than Minimum (=         1)", "       500"},
        {&TInitialCanopyMenu::EditGerminationRate, "120", "     100",
         "value is larger than Maximum (=       100)", "    50 000"},
        {&TInitialCanopyMenu::EditRowSpace, "0.25", "    0.25", "", "    80 000"},
        {&TInitialCanopyMenu::EditRowSpace, "wide", nullptr, "\"wide\" is not a number", nullptr},
        {&TInitialCanopyMenu::EditRowSpace, "0", "    0.01", "value is smaller than Minimum (=    0.0100)",
         " 2 000 000"},
        {&TInitialCanopyMenu::EditPlantM, "20", "   10.00", "value is larger than Maximum (=   10.0000)",
         "     2 000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed ") + c.Typed);
        const bool reported = *c.Message != 0;
        // The expected message has to be announced before the window opens, because the box
        // appears while the modal call is still running.
        if (reported) user.ExpectMessage(HasSubstr(c.Message));
        // The list of messages grows over all cases of the loop, so each case counts just those
        // added since this point.
        const size_t messagesBefore = user.Messages().size();
        // Each case starts from the same 40 000 plants, as the one before it was cancelled. For
        // the row fields, typing also switches the sown crop to the row method: 10 000 / (0.25 x
        // 0.5) = 80 000.
        OpenForPlanting(Planting::Sown, "40000", "  1.00", [&](TInitialCanopyMenu& w) {
            ui::Edit& field = w.*c.Field;
            const std::string shown = c.Shown ? c.Shown : field.Text();
            // Must be read before typing. It also holds for the refused row spacing, although the
            // method changes there, because the untouched 0.5 x 0.5 m gives the same 40 000 plants
            // as the sowing inputs.
            const std::string density = c.Density ? c.Density : w.LabelPlantDens.Caption();
            test::TypeOver(field, c.Typed);
            // Leave fails when a message was shown, even if the value has already been replaced by
            // a limit: the user stays in the field to see what it became.
            EXPECT_EQ(field.Leave(), !reported);
            EXPECT_EQ(field.Text(), shown);
            EXPECT_EQ(w.LabelPlantDens.Caption(), density);
            EXPECT_EQ(user.Messages().size() - messagesBefore, reported ? 1u : 0u);
            // The limited value is a valid one: the user can go on.
            EXPECT_TRUE(w.CancelButton.Click());
        });
    }
}

// Both methods start at 40 000 plants here, so the first switches do not move the estimate. The
// changed row spacing is what makes the difference visible later on.
TEST_F(PlantDensityFixture, ClickingAFieldChoosesItsMethod) {
    OpenForPlanting(Planting::Sown, "40000", "  5.00", [](TInitialCanopyMenu& w) {
        ASSERT_TRUE(w.EditPlantM.Click());
        // The click also selects the whole text, so that typing replaces the old value instead of
        // being added to it.
        EXPECT_EQ(w.EditPlantM.SelLength, static_cast<int>(w.EditPlantM.Text().size()));
        EXPECT_TRUE(w.RadioRow.Checked());
        EXPECT_FALSE(w.RadioSowing.Checked());
        EXPECT_TRUE(w.ShapeRP1.Visible && w.ShapeRP2.Visible);
        EXPECT_FALSE(w.ShapeSD1.Visible);
        EXPECT_EQ(w.RadioRow.Color, ui::clSilver);
        EXPECT_EQ(w.RadioSowing.Color, ui::clBtnFace);
        // 10 000 / 0.25 m2.
        ExpectEstimate(w, {"    40 000", "4.0", "  0.20"});
        test::TypeOver(w.EditRowSpace, "0.2");
        // One click does two things in order: it leaves the row field, which accepts the 0.2, and
        // then chooses the sowing method.
        ASSERT_TRUE(w.EditGerminationRate.Click());
        EXPECT_TRUE(w.RadioSowing.Checked());
        EXPECT_TRUE(w.ShapeSD1.Visible);
        // The row spacing left on the way counts for the row method only.
        EXPECT_EQ(w.EditRowSpace.Text(), "    0.20");
        ExpectEstimate(w, {"    40 000", "4.0", "  0.20"});
        // Returning to rows brings the waiting value into use: 10 000 / (0.2 x 0.5) = 100 000
        // plants, which cover 100 000 x 5 / 1 000 000 = 0.50 %.
        ASSERT_TRUE(w.RadioRow.Click());
        ExpectEstimate(w, {"   100 000", "10.0", "  0.50"});
        ASSERT_TRUE(w.OKButton.Click());
    });
    EXPECT_TRUE(DialogAccepted);
    EXPECT_EQ(InitialCanopyMenu->LabelPlantDens.Caption(), "   100 000");
    // The inputs of both methods are kept, whichever was chosen at the end: the sowing rate fitted
    // at the opening as well as the typed row spacing.
    EXPECT_EQ(Inputs(), PlantingFile("      2.50", "     50.00", "     80", "      0.20", "      0.50"));
}

TEST_F(PlantDensityFixture, EnterConfirmsAFieldWithoutClosing) {
    OpenForPlanting(Planting::Transplanted, "40000", "  5.00", [](TInitialCanopyMenu& w) {
        test::TypeOver(w.EditRowSpace, "1");
        // Enter works on the field and must not reach a default button, which would close the
        // window. The estimate follows at once: 10 000 / (1 x 0.5) = 20 000 plants.
        ASSERT_TRUE(w.EditRowSpace.PressKey(ui::VK_RETURN));
        EXPECT_TRUE(w.Showing());
        EXPECT_EQ(w.EditRowSpace.Text(), "    1.00");
        ExpectEstimate(w, {"    20 000", "2.0", "  0.10"});
    });
    EXPECT_FALSE(DialogAccepted);
}

// Both limits belong to the permitted range. Each is tested with the value on it and the nearest
// one beyond it at two decimals.
TEST_F(PlantDensityFixture, OkOnlyForAnInitialCoverOfPointOneToTenPercent) {
    struct Case {
        const char* Seedling;
        const char* CCo;
        bool Ok;
    };
    // Rows of 0.1 x 0.1 m: 1 000 000 plants/ha, 100 per m2.
    const Case cases[] = {
        {" 10.00", " 10.00", true},
        {" 10.01", " 10.01", false},
        {"  0.10", "  0.10", true},
        {"  0.09", "  0.09", false},
    };
    // At 1 000 000 plants/ha the cover in percent equals the seedling size in cm2, so each case
    // sets its cover directly. These spacings already give that density, and the fit leaves them
    // alone.
    folder.Write("SIMUL/Planting.PAR",
                 PlantingFile("     30.00", "     50.00", "     80", "      0.10", "      0.10"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Seedling);
        OpenForPlanting(Planting::Transplanted, "1000000", c.Seedling, [&c](TInitialCanopyMenu& w) {
            ExpectEstimate(w, {" 1 000 000", "100.0", c.CCo});
            EXPECT_EQ(w.OKButton.Enabled, c.Ok);
            EXPECT_EQ(w.LabelError.Visible, !c.Ok);
            EXPECT_EQ(w.LabelError.Caption(), "Out of range: 0.1 ... 10 %");
            // A disabled OK refuses the click and the window stays open. The fixture then cancels
            // it, which is why DialogAccepted must equal Ok below.
            EXPECT_EQ(w.OKButton.Click(), c.Ok);
            EXPECT_EQ(w.Showing(), !c.Ok);
        });
        EXPECT_EQ(DialogAccepted, c.Ok);
    }
}

TEST_F(PlantDensityFixture, OkIsRefusedWhenTheFieldLeftForItGivesTooMuchCover) {
    OpenForPlanting(Planting::Transplanted, "40000", "  5.00", [](TInitialCanopyMenu& w) {
        // Rows 0.1 m apart with 0.01 m in the row: 10 000 000 plants of 5 cm2 cover 50 %.
        test::TypeOver(w.EditRowSpace, "0.1");
        test::TypeOver(w.EditPlantM, "0.01");
        // The plant spacing is still unconfirmed here and OK is still enabled: 0.1 x 0.5 m gives
        // 200 000 plants and 1 % cover. The click first leaves the field, the new estimate
        // disables OK, and the window must not close on the earlier state.
        w.OKButton.Click();
        EXPECT_TRUE(w.Showing());
        EXPECT_FALSE(w.OKButton.Enabled);
        EXPECT_TRUE(w.LabelError.Visible);
        ExpectEstimate(w, {"10 000 000", "1000.0", " 50.00"});
    });
    EXPECT_FALSE(DialogAccepted);
    EXPECT_EQ(Inputs(), ShippedInputs);
}

TEST_F(PlantDensityFixture, CancelChangesNothing) {
    OpenForPlanting(Planting::Sown, "40000", "  5.00", [](TInitialCanopyMenu& w) {
        test::TypeOver(w.EditSeedMass, "25");
        // Escape is pressed inside the field before its new value has been accepted. The window
        // has to close without taking over the 25 g and without writing the rate fitted at the
        // opening.
        ASSERT_TRUE(w.EditSeedMass.PressKey(ui::VK_ESCAPE));
        EXPECT_FALSE(w.Showing());
    });
    EXPECT_FALSE(DialogAccepted);
    EXPECT_EQ(Inputs(), ShippedInputs);
}

// What was typed and then cancelled is not checked when the window opens again: the density handed
// over then is the one the inputs are fitted to.
TEST_F(PlantDensityFixture, ACancelledEntryIsNotCheckedAtTheNextOpening) {
    OpenForPlanting(Planting::Sown, "40000", "  5.00", [](TInitialCanopyMenu& w) {
        test::TypeOver(w.EditSeedMass, "25");
        ASSERT_TRUE(w.EditSeedMass.PressKey(ui::VK_ESCAPE));
    });
    // The same window object is opened again, now for the other method. Its fields must come from
    // the file and the new density, with nothing left from the cancelled entry.
    OpenForPlanting(Planting::Transplanted, "10 000 000", "  1.00", [](TInitialCanopyMenu& w) {
        EXPECT_EQ(w.EditSeedMass.Text(), "   50.00");
        EXPECT_EQ(w.EditRowSpace.Text(), "    0.10");
        EXPECT_EQ(w.EditPlantM.Text(), "    0.01");
        EXPECT_EQ(w.LabelPlantDens.Caption(), "10 000 000");
    });
    EXPECT_EQ(Inputs(), ShippedInputs);
}

TEST_F(PlantDensityFixture, TheCloseBoxKeepsTheInputsAndHandsTheEstimateBack) {
    // Even when the estimate is out of range: the editor fits its initial cover to the density itself.
    OpenForPlanting(Planting::Transplanted, "40000", " 50.00", [](TInitialCanopyMenu& w) {
        // 10 000 / (0.5 x 0.05) = 400 000 plants of 50 cm2 cover 20 %, twice the upper limit. OK
        // is disabled for this, but the close box still accepts.
        test::TypeOver(w.EditPlantM, "0.05");
        ASSERT_TRUE(w.EditPlantM.Leave());
        EXPECT_FALSE(w.OKButton.Enabled);
        ASSERT_TRUE(w.CloseByUser());
    });
    EXPECT_TRUE(DialogAccepted);
    EXPECT_EQ(InitialCanopyMenu->LabelPlantDens.Caption(), "   400 000");
    EXPECT_EQ(Inputs(), PlantingFile("     30.00", "     50.00", "     80", "      0.50", "      0.05"));
}

TEST_F(PlantDensityFixture, AMessageBoxDoesNotThrowAwayWhatWasTyped) {
    user.ExpectMessage(HasSubstr("value is larger than Maximum"));
    OpenForPlanting(Planting::Transplanted, "40000", "  5.00", [](TInitialCanopyMenu& w) {
        // This valid entry is the one at risk: it is not in the file yet, so reading the settings
        // again after the message box would bring back 0.50.
        test::TypeOver(w.EditRowSpace, "0.25");
        test::TypeOver(w.EditPlantM, "99");
        EXPECT_FALSE(w.EditPlantM.Leave());
        // The window is active again after the message: the settings are not read again.
        EXPECT_EQ(w.EditRowSpace.Text(), "    0.25");
        EXPECT_EQ(w.EditPlantM.Text(), "   10.00");
        ExpectEstimate(w, {"     4 000", "0.4", "  0.02"});
        EXPECT_TRUE(w.EditPlantM.Focused());
    });
}

// A seed mass of zero lies below the 0.5 g minimum. One message has to name both the file and the
// input, so that the user knows where to look.
TEST_F(PlantDensityFixture, ASettingsFileThatCannotBeUsedIsNamed) {
    folder.Write("SIMUL/Planting.PAR",
                 PlantingFile("     30.00", "      0.00", "     80", "      0.50", "      0.50"));
    user.ExpectMessage(testing::AllOf(HasSubstr("Planting.PAR"), HasSubstr("1000 seed mass")));
    OpenForPlanting(Planting::Sown, "40000", "  5.00", [](TInitialCanopyMenu& w) {
        EXPECT_FALSE(w.OKButton.Enabled);
        // Here the close box acts like Cancel: with no usable inputs there is nothing to hand
        // back, and the file has to stay exactly as it was found.
        ASSERT_TRUE(w.CloseByUser());
    });
    EXPECT_FALSE(DialogAccepted);
    EXPECT_EQ(Inputs(), PlantingFile("     30.00", "      0.00", "     80", "      0.50", "      0.50"));
}

TEST_F(PlantDensityFixture, CaptionsInBothLanguages) {
    // One language's texts, filled by position below. A new member must be added at the same place
    // in both lists, or the later texts move to the wrong controls.
    struct Texts {
        const char* Window;
        const char* PD1;
        const char* PD2;
        const char* PD3;
        const char* Sowing;
        const char* U1;
        const char* T1;
        const char* T2;
        const char* Row;
        const char* T3;
        const char* T4;
        const char* Size;
        const char* Ini;
        const char* Error;
        const char* Cancel;
        const char* SeedlingSown;
        const char* SeedlingTransplanted;
        const char* Sown;
        const char* Transplanted;
    };
    const Texts english{" Estimate plant density",
                        " Plant density ",
                        "plants/ha",
                        "plants/m2",
                        "Sowing rate",
                        "kg seed/ha",
                        "1000 seed mass",
                        "germination rate",
                        "Row planting",
                        "row spacing",
                        "plant spacing",
                        "Canopy size",
                        " Initial canopy cover : ",
                        "Out of range: 0.1 ... 10 %",
                        "Cancel",
                        " of seedling ",
                        " of transplanted seedling ",
                        "Direct sowing",
                        "Transplanting"};
    const Texts french{" Estimation de la densité végétale",
                       " Densité végétale ",
                       "plantes/ha",
                       "plantes/m2",
                       "Taux de semis",
                       "kg graines/ha",
                       "masse de 1000 graines",
                       "taux de germination",
                       "Plantation en rangée",
                       "espacement des lignes",
                       "distances entre les plantes",
                       "Taille",
                       " Couverture initiale de la canopée : ",
                       "Hors de portée: 0.1 ... 10%",
                       "Annuler",
                       " du semis ",
                       " de la plante repiquée ",
                       "Semis direct",
                       "Repiquage"};
    for (int language : {2, 1}) {
        const Texts& t = language == 1 ? french : english;
        SCOPED_TRACE(t.Window);
        // The forms were created in SetUp, before this assignment, so the window has to take its
        // texts from Language at each opening. The value 1 selects French, 2 English.
        Language = language;
        for (Planting kind : {Planting::Sown, Planting::Transplanted}) {
            // Density and size give an out-of-range cover, so that the error line shows too.
            OpenForPlanting(kind, "400000", " 50.00", [&t, kind](TInitialCanopyMenu& w) {
                const bool sown = kind == Planting::Sown;
                EXPECT_EQ(w.Caption(), t.Window);
                EXPECT_EQ(w.LabelPD1.Caption(), t.PD1);
                EXPECT_EQ(w.LabelPD2.Caption(), t.PD2);
                EXPECT_EQ(w.LabelPD3.Caption(), t.PD3);
                EXPECT_EQ(w.RadioSowing.Caption(), t.Sowing);
                EXPECT_EQ(w.LabelU1.Caption(), t.U1);
                EXPECT_EQ(w.LabelT1.Caption(), t.T1);
                EXPECT_EQ(w.LabelT2.Caption(), t.T2);
                EXPECT_EQ(w.RadioRow.Caption(), t.Row);
                EXPECT_EQ(w.LabelT3.Caption(), t.T3);
                EXPECT_EQ(w.LabelT4.Caption(), t.T4);
                EXPECT_EQ(w.Labelsize.Caption(), t.Size);
                EXPECT_EQ(w.LabelIni.Caption(), t.Ini);
                EXPECT_EQ(w.LabelError.Caption(), t.Error);
                EXPECT_TRUE(w.LabelError.Visible);
                EXPECT_EQ(w.CancelButton.Caption(), t.Cancel);
                EXPECT_EQ(w.OKButton.Caption(), "OK");
                EXPECT_EQ(w.LabelTypeSeedling.Caption(), sown ? t.SeedlingSown : t.SeedlingTransplanted);
                EXPECT_EQ(w.LabelTypePlanting.Caption(), sown ? t.Sown : t.Transplanted);
                // The second label continues the sentence begun by the first, whose width changes
                // with the language. It therefore has to be placed after the first has its text.
                EXPECT_EQ(w.LabelTypeSeedling.Left, w.Labelsize.Left + w.Labelsize.Width);
                // Longer texts can break an arrangement that fits in the other language, so the
                // layout is checked for both languages and both planting methods, with the error
                // line showing.
                test::ExpectUsableLayout(w, w.Caption());
            });
        }
    }
}

} // namespace
