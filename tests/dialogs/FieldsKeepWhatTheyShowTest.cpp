// A real number typed with more decimals than its field shows: whatever editor it is typed in, the field
// shows it rounded once it is left, and the window keeps, saves and reads back that very number.
#include "core/DayNumbers.h"
#include "core/FileSteps.h"
#include "core/Global.h"
#include "core/Groundwater.h"
#include "core/SoilFile.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/ValidatedInput.h"
#include "groundwater/windows/GroundWaterUnit.h"
#include "groundwater/windows/GroundwaterForms.h"
#include "runtime/Numbers.h"
#include "shell/ShellForms.h"
#include "soil/SoilTextures.h"
#include "soil/windows/SoilForms.h"
#include "soil/windows/SoilUnit.h"
#include "support/ConfirmAnswer.h"
#include "support/FieldInput.h"
#include "support/ModalWork.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <functional>
#include <string>

namespace {

// Text that is no number becomes -999, so an empty or broken field shows up as a failed comparison
// and not as an exception.
double Number(const std::string& text) {
    return rt::ParseReal(rt::Trim(text)).value_or(-999.0);
}

// Gives the test its own program folder and a scripted user, and creates the windows of both
// editors before the test body runs.
class FieldsKeepWhatTheyShow : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;
    void SetUp() override {
        CreateShellDialogs();
        CreateSoilForms();
        CreateGroundwaterForms();
        LoadSoilTextures();
        // This flag is a global, so an answer left by an earlier test is cleared before the
        // windows are used.
        DialogAccepted = false;
    }
};

// A loam over a clay, saved and read as a user's soil file.
void UseSoil() {
    // The soil lives in globals, and all of it is set anew on each call, so a value typed in one
    // case does not carry over into the next.
    Crop.Zmax = 1.0;
    ProgramSettings.EvapDepth = 15;
    ProgramSettings.DefaultCompartmentThickness = 0.10;
    GroundWaterDepth = -9;
    SoilDescription = "Trial field";
    SoilProfile.CurveNumber = 72;
    SoilProfile.REW = 9;
    SoilProfile.HorizonCount = 2;
    // Each row gives thickness, SAT, FC, WP and Ksat, in the order the loop reads them. SAT > FC >
    // WP holds in both, and the 28.35 typed later for the first FC still lies between 15 and 46.
    const double values[2][5] = {{0.40, 46.0, 31.0, 15.0, 500.0}, {0.80, 55.0, 54.0, 39.0, 35.0}};
    for (int k = 0; k < 2; ++k) {
        rep_SoilHorizon& s = SoilHorizons[k];
        s.HorizonName = k == 0 ? "loam" : "clay";
        s.Thickness = values[k][0];
        s.SAT = values[k][1];
        s.FC = values[k][2];
        s.WP = values[k][3];
        s.Ksat = values[k][4];
        s.Penetrability = 100;
        s.GravelMass = 0;
        s.GravelVolume = 0.0;
        // The class is derived from the four values set just above, and the capillary rise
        // parameters from the class, so these two calls must come last and in this order.
        s.SoilClass = DetermineSoilClass(s.SAT, s.FC, s.WP, s.Ksat);
        EstimateCapillaryRiseParameters(s.SoilClass, s.Ksat, s.CRa, s.CRb);
    }
    SoilFile = "Trial.SOL";
    SoilFileFull = DataPath + SoilFile;
    // Saving and loading at once makes the program hold exactly what the file gives, so the typed
    // field is the only change the editor finds.
    SaveSoilProfile(SoilFileFull);
    LoadSoilProfile(SoilFileFull);
}

// A water table at a fixed depth, as the editor writes it.
void UseGroundwater(const test::ProgramFolder& folder) {
    Simulation.FirstSimDay = DateToDayNumber(1, 1, 2005);
    Crop.FirstCropDay = DateToDayNumber(1, 5, 2005);
    // The first day counts too, so adding 119 gives a crop of 120 days, from 1 May to 28 August.
    Crop.LastCropDay = Crop.FirstCropDay + 119;
    Crop.Zmax = 1.0;
    SoilProfile.ProfileRootLimit = 1.0f;
    ProgramSettings.GroundwaterConstant = true;
    // The file gives the depth in metres, while GroundWaterDepth is in centimetres: 1.50 here is
    // 150 there.
    folder.Write("DATA/Field.GWT",
                 "Field trial water table\n"
                 "     7.1   : Selvanor Version (August 2023)\n"
                 "     1     : groundwater table at fixed depth and with constant salinity\n"
                 "\n"
                 "   Day    Depth (m)    ECw (dS/m)\n"
                 "====================================\n"
                 "     1      1.50          2.0\n");
    GroundWaterFile = "Field.GWT";
    GroundWaterFileFull = DataPath + GroundWaterFile;
    GetGwtForDay(GroundWaterFileFull, Simulation.FirstSimDay, GroundWaterDepth, GroundWaterEC);
    // Known as read, as its choice leaves it: the file written anew here is not a change on disk.
    RememberFileRead("GWT", GroundWaterFileFull);
}

TEST_F(FieldsKeepWhatTheyShow, TypedSavedAndReadAgain) {
    using SoilField = ui::Edit& (*)(TSoilNewMenu&);
    using GroundwaterField = ui::Edit& (*)(TGroundWaterMenu&);
    // A case names one field, in one of the two editors; the other pointer stays null, and the
    // loop picks its branch by whether soil is set.
    struct Case {
        const char* what;
        const char* typed;
        SoilField soil = nullptr;               // a field of the soil editor's horizons
        GroundwaterField groundwater = nullptr; // or of the groundwater editor's constant table
        // Reads the globals at the moment it is called, so the same function serves after the save
        // and after the reload. The groundwater depth is divided by 100 to compare with the metres
        // of its field.
        std::function<double()> held;           // the value in the program, after saving and after reading
    };
    const Case cases[] = {
        {"soil: thickness", "0.555", [](TSoilNewMenu& m) -> ui::Edit& { return m.EditD[0]; }, nullptr,
         [] { return SoilHorizons[0].Thickness; }},
        {"soil: field capacity", "28.35", [](TSoilNewMenu& m) -> ui::Edit& { return m.EditFC[0]; }, nullptr,
         [] { return SoilHorizons[0].FC; }},
        {"soil: Ksat", "123.45", [](TSoilNewMenu& m) -> ui::Edit& { return m.EditKsat[0]; }, nullptr,
         [] { return SoilHorizons[0].Ksat; }},
        {"groundwater: depth", "1.555", nullptr, [](TGroundWaterMenu& m) -> ui::Edit& { return m.EditDepth; },
         [] { return GroundWaterDepth / 100.0; }},
        {"groundwater: salinity", "2.25", nullptr,
         [](TGroundWaterMenu& m) -> ui::Edit& { return m.EditSalinity; }, [] { return GroundWaterEC; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " typed " + c.typed);
        std::string shown, reopened;
        if (c.soil) {
            UseSoil();
            TSoilNewMenu& e = *SoilNewMenu;
            user.Show(e);
            ASSERT_TRUE(e.PageControlSoilProfile.SelectTab(1));
            ui::Edit& field = c.soil(e);
            test::ShowSheetsOf(field);
            ASSERT_TRUE(test::TypeInto(field, c.typed));
            shown = rt::Trim(field.Text());
            // The question comes up during the click on Save, so its answer has to be arranged
            // before the click.
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            ASSERT_TRUE(e.SaveButton.Click());
            // The comparison is exact on purpose: with a tolerance, the number as typed could pass
            // for the rounded one shown.
            EXPECT_EQ(c.held(), Number(shown)) << "kept";
            // Loading overwrites the globals, so the next comparison is about the number in the
            // file and no longer about the one kept in memory.
            LoadSoilProfile(SoilFileFull);
            EXPECT_EQ(c.held(), Number(shown)) << "read from the file";
            user.Show(e);
            ASSERT_TRUE(e.PageControlSoilProfile.SelectTab(1));
            reopened = rt::Trim(c.soil(e).Text());
            ASSERT_TRUE(e.SaveButton.Click()); // unchanged: no question
        } else {
            UseGroundwater(folder);
            auto open = [] { OpenGroundWaterMenu(GroundWaterOpening::Edit); };
            // The script runs while the window is open and has to close it, here by saving; only
            // then does the call return and the checks below go on.
            test::OpenModalClosedByScript(user, *GroundWaterMenu, open, [&](TGroundWaterMenu& m) {
                m.PageControlWT.SelectTab(1);
                ui::Edit& field = c.groundwater(m);
                test::TypeOver(field, c.typed);
                // Rounding happens on leaving the field, so the text is read only after this step.
                field.Leave();
                shown = rt::Trim(field.Text());
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                m.SaveButton.Click();
            });
            EXPECT_EQ(c.held(), Number(shown)) << "kept";
            // Reads depth and salinity back from the saved file over the values in memory, as the
            // reload of the soil does in the other branch.
            GetGwtForDay(GroundWaterFileFull, Simulation.FirstSimDay, GroundWaterDepth, GroundWaterEC);
            EXPECT_EQ(c.held(), Number(shown)) << "read from the file";
            test::OpenModalClosedByScript(user, *GroundWaterMenu, open, [&](TGroundWaterMenu& m) {
                m.PageControlWT.SelectTab(1);
                reopened = rt::Trim(c.groundwater(m).Text());
                m.SaveButton.Click(); // unchanged: no question
            });
        }
        // If the field showed all the typed decimals, nothing would be rounded and the comparisons
        // above would prove nothing.
        EXPECT_NE(shown, c.typed) << "the field shows fewer decimals than typed";
        EXPECT_EQ(reopened, shown);
    }
}

} // namespace
