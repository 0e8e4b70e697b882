// The soil profile editor as a user works it: what it shows of the current soil, the checks of every
// field, the number of horizons, the capillary-rise calibration, the drawings, and what it stores and
// writes on each way out.
#include "soil/windows/SoilUnit.h"
#include "core/Compartments.h"
#include "core/Fertility.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/ProgramSettings.h"
#include "core/RootZone.h"
#include "core/SoilFile.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Numbers.h"
#include "shell/ShellForms.h"
#include "soil/SoilTextures.h"
#include "soil/windows/DisplaySoilChar.h"
#include "soil/windows/ParamRunoff.h"
#include "soil/windows/ProfileTexturePicker.h"
#include "soil/windows/SoilForms.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include "core/DayNumbers.h"
#include "core/Groundwater.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "crop_annual/windows/CropUnit.h"
#include "engine/RunEnvironment.h"
#include "engine/SeasonRunner.h"
#include "project_files/ProjectLoading.h"
#include "support/LayoutCheck.h"

#include <functional>
#include <string>

using testing::HasSubstr;

namespace {

// The reply ExpectQuestion gives to the save question. Cancel is given through the dialog's close
// box, not through its Cancel button.
enum class Answer { Yes, No, Cancel };

// The fixture puts the same two-horizon soil into the global SoilProfile and SoilHorizons and into
// Trial.SOL before each test. A test can therefore compare three things separately: the fields on
// screen, the global state and the file. Edits live in the editor's working copy until a way out
// stores them, so an unchanged global after typing is a result in itself.
struct SoilEditor : testing::Test {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    // Points at the global editor form once SetUp has run. The fixture does not own the form and
    // must not delete it.
    TSoilNewMenu* e = nullptr;

    void SetUp() override {
        // The forms have to exist before SoilNewMenu is copied into `e` further down; earlier, the
        // pointer would not yet refer to this test's editor.
        CreateShellDialogs();
        CreateSoilForms();
        LoadSoilTextures(); // as the start window does
        ReadSoilPAR();      // the soil settings, as the program's start reads them
        e = SoilNewMenu;
        // These settings decide numbers expected later. Zmax of 1.0 m gives the unrestricted
        // rooting limit of 1.0, the evaporation depth of 15 (cm) is shown as 0.15 m, and
        // compartments are 0.10 m thick. A groundwater depth of -9 stands for no water table.
        Crop.Zmax = 1.0;
        ProgramSettings.EvapDepth = 15;
        ProgramSettings.DefaultCompartmentThickness = 0.10;
        GroundWaterDepth = -9;
        // A loam over a gravelly clay, written and read back as a user's file is.
        SoilDescription = "Trial field";
        SoilProfile.CurveNumber = 72;
        SoilProfile.REW = 9;
        // Must agree with the number of Horizon calls below. The two thicknesses, 0.40 and 0.80 m,
        // add up to the 1.20 m that the depth label and the drawings are checked against.
        SoilProfile.HorizonCount = 2;
        Horizon(0, "loam", 0.40, 46.0, 31.0, 15.0, 500.0, 100, 0);
        Horizon(1, "clay", 0.80, 55.0, 54.0, 39.0, 35.0, 100, 10);
        SoilFile = "Trial.SOL";
        SoilFileFull = DataPath + SoilFile;
        // A test that changes SoilHorizons through Horizon repeats this pair, save then load,
        // before it opens the editor, so that the globals and the file agree.
        SaveSoilProfile(SoilFileFull);
        LoadSoilProfile(SoilFileFull);
    }
    // Fills entry k (0-based) of the global SoilHorizons and derives the soil class and
    // capillary-rise parameters from the values given. It changes neither HorizonCount nor the
    // file, so the caller has to set the count and save.
    static void Horizon(int k, const std::string& name, double thickness, double sat, double fc, double wp,
                        double ksat, int penetrability, int gravel) {
        rep_SoilHorizon& s = SoilHorizons[k];
        s.HorizonName = name;
        s.Thickness = thickness;
        s.SAT = sat;
        s.FC = fc;
        s.WP = wp;
        s.Ksat = ksat;
        s.Penetrability = penetrability;
        s.GravelMass = gravel;
        // The class comes first because the capillary-rise estimate in the next statement takes it
        // as input.
        s.SoilClass = DetermineSoilClass(sat, fc, wp, ksat);
        EstimateCapillaryRiseParameters(s.SoilClass, ksat, s.CRa, s.CRb);
    }
    // The confirm dialog's next showing, answered as given; `cancelEnabled` is what it must offer.
    void ExpectQuestion(Answer answer, bool cancelEnabled) {
        // Has to be registered before the click that raises the question, since the dialog is
        // modal and the handler runs while that click is still being handled. The capture is by
        // value because this function has returned by then and its parameters are gone.
        user.OnModal("ConfirmForm", [=](ui::Form& f) {
            auto& c = static_cast<TConfirmForm&>(f);
            EXPECT_EQ(c.LabelQuestion.Caption(), "Save changes");
            EXPECT_EQ(c.LabelFileType.Caption(), "to Soil File ?");
            EXPECT_EQ(c.BitBtnCancel.Enabled, cancelEnabled);
            if (answer == Answer::Yes) c.BitBtnYes.Click();
            if (answer == Answer::No) c.BitBtnNo.Click();
            if (answer == Answer::Cancel) c.CloseByUser();
        });
    }
    // Opens the editor and goes to main page 1, the horizons, because the editor opens on the
    // description page. A failed ASSERT here returns from this helper only; the calling test runs
    // on.
    void OpenOnHorizons() {
        user.Show(*e);
        ASSERT_TRUE(e->PageControlSoilProfile.SelectTab(1));
    }
    // The whole text of the file, so that comparing it before and after an action shows any
    // rewriting that altered it.
    std::string SoilFileText() const { return folder.Read("DATA/Trial.SOL"); }
};

// Runs the same stored soil through two languages, 2 giving the English texts and 1 the French.
// The numbers are checked inside the loop as well, because they must not vary with the language.
TEST_F(SoilEditor, ShowsTheCurrentSoilInTheChosenLanguage) {
    struct Case {
        int language;
        const char *title, *mainMenu, *horizonsPage, *className, *depth;
    };
    for (const Case& c : {Case{2, " Soil profile characteristics", "Main Menu",
                               " Characteristics of soil horizons  ", "loamy", "  1.20 meter"},
                          Case{1, " Caractéristiques du profil de sol", "Menu principal",
                               " Caractéristiques des horizons  ", "limoneux", "  1.20 mètre"}}) {
        Language = c.language;
        user.Show(*e);
        EXPECT_EQ(e->Caption(), c.title);
        EXPECT_EQ(e->SaveButton.Caption(), c.mainMenu);
        EXPECT_EQ(e->TabSheetHor.Caption(), c.horizonsPage);
        EXPECT_EQ(e->LabelClass[0].Caption(), c.className);
        EXPECT_EQ(e->TotalDepthLabel.Caption(), c.depth);
        EXPECT_EQ(e->PageControlSoilProfile.ActivePage(), &e->TabSheetDescr);
        EXPECT_EQ(e->FileNameEdit.Text(), "Trial.SOL");
        EXPECT_EQ(e->ProfDescriptionEdit.Text(), "Trial field");
        // Numbers are padded on the left to a fixed width, and the blanks are part of the expected
        // text: 7 characters for the water contents, 18 for Ksat.
        EXPECT_EQ(e->EditWP[0].Text(), "   15.0");
        EXPECT_EQ(e->EditSAT[1].Text(), "   55.0");
        EXPECT_EQ(e->EditKsat[0].Text(), std::string(13, ' ') + "500.0");
        EXPECT_EQ(e->EditG[1].Text(), "    10");
        EXPECT_EQ(e->EditD[1].Text(), "  0.80");
        EXPECT_EQ(rt::Trim(e->EditL[1].Text()), "clay");
        EXPECT_EQ(e->LabelTau[0].Caption(), "   0.76"); // round(8.66 x 500^0.35) / 100
        // Field capacity less wilting point, 31 - 15 = 16 vol%, is 160 mm of water per metre of
        // soil. This horizon has no gravel to reduce it.
        EXPECT_EQ(e->LabelTAW[0].Caption(), "   160");
        EXPECT_EQ(e->EditCN.Text(), "  72");
        EXPECT_EQ(e->CNLabel.Caption(), "(CN = 61)");
        EXPECT_EQ(e->LabelHydrologicGroup1.Caption(), " 'B' ");
        // The index in this list is the evaporable water in mm, so entry 9 stands for a REW of 9.
        // Later tests rely on this when they pick 7 and expect a REW of 7.
        EXPECT_EQ(e->ComboREW.ItemIndex(), 9);
        EXPECT_EQ(e->REWLabel.Caption(), "(9 mm)");
        // The index is the number of horizons less one: 1 stands for two horizons, and Pick(3) in
        // later tests asks for four.
        EXPECT_EQ(e->LayerBox.ItemIndex(), 1);
        EXPECT_TRUE(e->EditWP[1].Visible);
        // Rows are 0-based. Row 1 is the last horizon of this soil, so row 2 and its
        // capillary-rise group stay hidden.
        EXPECT_FALSE(e->EditWP[2].Visible);
        EXPECT_FALSE(e->GroupBoxCR[2].Visible);
        EXPECT_FALSE(e->PanelProf.Visible);
        EXPECT_FALSE(e->PanelRestrictiveLayers.Visible);
        EXPECT_FALSE(e->PanelParamCR.Visible);
        EXPECT_EQ(e->EditDGWT.Text(), "    4.00") << "no water table: the plot assumes one at 4 m";
        // The editor has to be closed before the next turn of the loop shows it again in the other
        // language.
        e->CancelButton.Click();
        EXPECT_FALSE(e->Showing());
    }
}

TEST_F(SoilEditor, LayoutIsUsableInBothLanguages) {
    for (int language : {2, 1}) {
        Language = language;
        user.Show(*e);
        // Each page is selected before it is measured, so that the layout checked is that of the
        // page on display.
        for (int page = 0; page < e->PageControlSoilProfile.PageCount(); ++page) {
            e->PageControlSoilProfile.SelectTab(page);
            test::ExpectUsableLayout(e->PageControlSoilProfile.Pages(page), "page " + std::to_string(page));
        }
        test::ExpectUsableLayout(e->PanelButtons, "buttons");
        e->PageControlSoilProfile.SelectTab(1);
        // Opens the drawing on the horizons page, which is then checked a second time, because the
        // panel takes up room among the controls already there.
        e->PlotSelection.Click();
        test::ExpectUsableLayout(e->TabSheetHor, "water-retention drawing shown");
        e->CancelButton.Click();
    }
}

// A gravelly horizon holds water in its fine earth only: the editor and the display show the fine-earth
// share and the total available water that the runs count in the root zone.
TEST_F(SoilEditor, AGravellyHorizonShowsTheFineEarthShareAndTheTAWTheRunsCount) {
    // The same clay with its gravel raised from 10 to 40 % by mass. Without gravel it would hold
    // (54 - 39) x 10 = 150 mm per metre.
    Horizon(1, "gravelly clay", 0.80, 55.0, 54.0, 39.0, 35.0, 100, 40);
    SaveSoilProfile(SoilFileFull);
    LoadSoilProfile(SoilFileFull);
    FinishSoilProfile(); // as choosing the soil does: the compartments take their horizons
    // The runs' root-zone water between the bottom of the loam (0.40 m) and that of the profile (1.20 m).
    const rep_RootZoneWater top = RootZoneWaterOf(Crop, 0.40).Water;
    // Water from the surface to the bottom of the profile. Taking off `top`, the part down to 0.40
    // m, leaves the gravelly horizon alone.
    const rep_RootZoneWater all = RootZoneWaterOf(Crop, 1.20).Water;
    const double taw = ((all.WrFC - all.WrWP) - (top.WrFC - top.WrWP)) / 0.80; // mm per m
    // A gravel-free horizon of 0.80 m at 55 vol% would hold 0.80 x 10 x 55 = 440 mm at saturation.
    // The water the runs count there, divided by this, is the share of fine earth.
    const double share = (all.WrSAT - top.WrSAT) / (0.80 * 10.0 * 55.0);
    // Guards the test itself: with a share close to 1, the label checks below would pass even if
    // the gravel were left out of the calculation.
    ASSERT_LT(share, 0.9) << "the gravel takes a good part of the horizon";
    // Six characters wide, the same form as the "   160" the label shows for the loam.
    const std::string tawText = rt::FormatInt(rt::Round(taw), 6);
    const int percent = static_cast<int>(rt::Round(100.0 * share));
    const std::string shareText = " " + std::to_string(percent) + "% ";

    user.Show(*e);
    EXPECT_EQ(e->LabelTAW[1].Caption(), tawText);
    EXPECT_EQ(e->LabelPAW[1].Caption(), shareText);
    EXPECT_EQ(e->GaugeFineSoil[1].Progress(), percent);
    e->CancelButton.Click();
    ASSERT_FALSE(e->Showing());

    // ShowModal returns only after the form has closed, so the checks and the closing click must
    // be in place beforehand.
    user.OnModal("DisplaySoilForm", [&](ui::Form& f) {
        auto& d = static_cast<TDisplaySoilForm&>(f);
        // Horizon(2) of the display counts from 1 and is the same horizon as index 1 in the
        // editor's arrays.
        EXPECT_EQ(d.Horizon(2).LabelTAW.Caption(), tawText);
        EXPECT_EQ(d.Horizon(2).LabelPlantAvailable.Caption(), shareText);
        EXPECT_EQ(d.Horizon(2).GaugeFineSoil.Progress(), percent);
        d.OKButton.Click();
    });
    DisplaySoilForm->ShowModal();
    EXPECT_FALSE(DisplaySoilForm->Showing());
}

// With the file deleted beforehand, its absence afterwards proves that nothing was written. A
// leftover file could not show that.
TEST_F(SoilEditor, MainMenuWithoutEditsClosesWithoutQuestionAndRecomputesTheRootingLimit) {
    folder.Remove("DATA/Trial.SOL");
    // Set to a value the soil cannot give, so that the 1.0 found at the end must have been
    // computed on the way out. It equals Crop.Zmax because neither horizon restricts the roots.
    SoilProfile.ProfileRootLimit = 0.0f;
    user.Show(*e);
    EXPECT_TRUE(e->SaveButton.Click());
    EXPECT_FALSE(e->Showing());
    // The list of modal forms shown is empty, so the save question did not appear.
    EXPECT_TRUE(user.ModalForms().empty());
    EXPECT_FALSE(folder.Exists("DATA/Trial.SOL"));
    EXPECT_FLOAT_EQ(SoilProfile.ProfileRootLimit, 1.0f);
}

// The close box asks as Main Menu does: nothing without an edit, with Cancel after one.
TEST_F(SoilEditor, CloseBoxAsksOnlyAfterAnEditAndYesWritesTheProfile) {
    folder.Remove("DATA/Trial.SOL");
    user.Show(*e);
    EXPECT_TRUE(e->CloseByUser());
    EXPECT_TRUE(user.ModalForms().empty());
    EXPECT_FALSE(folder.Exists("DATA/Trial.SOL"));
    // Registered only after the first, unedited closing, which must not raise a question.
    ExpectQuestion(Answer::Yes, true);
    OpenOnHorizons();
    // 12 lies below the loam's field capacity of 31, so the field takes it without a message or a
    // correction.
    test::TypeInto(e->EditWP[0], "12");
    EXPECT_TRUE(e->CloseByUser());
    EXPECT_FALSE(e->Showing());
    // The file was removed at the start, so it can exist now only because the answer Yes wrote it.
    EXPECT_TRUE(folder.Exists("DATA/Trial.SOL"));
    EXPECT_EQ(SoilHorizons[0].WP, 12.0);
}

// The counterpart of the Yes case: the editor closes all the same, but the global wilting point
// keeps its stored 15 and the typed 12 is lost.
TEST_F(SoilEditor, CloseBoxAnsweredNoStoresNothing) {
    ExpectQuestion(Answer::No, true);
    OpenOnHorizons();
    test::TypeInto(e->EditWP[0], "12");
    e->CloseByUser();
    EXPECT_FALSE(e->Showing());
    EXPECT_EQ(SoilHorizons[0].WP, 15.0);
}

TEST_F(SoilEditor, MainMenuAfterAnEditAsksAndEachAnswerDoesItsOwnThing) {
    // Kept for the last check, that after both Cancel and No the file still has its original text.
    const std::string before = SoilFileText();
    // Cancel: nothing stored and the editor stays open with what was typed.
    ExpectQuestion(Answer::Cancel, true);
    OpenOnHorizons();
    test::TypeInto(e->EditWP[0], "12");
    // Cleared while the editor is open, so that the 1.0 expected below can only come from the
    // click on Main Menu.
    SoilProfile.ProfileRootLimit = 0.0f;
    e->SaveButton.Click();
    EXPECT_TRUE(e->Showing());
    EXPECT_EQ(e->EditWP[0].Text(), "   12.0") << "re-activation after the question keeps the edit";
    EXPECT_EQ(SoilHorizons[0].WP, 15.0);
    EXPECT_FLOAT_EQ(SoilProfile.ProfileRootLimit, 1.0f) << "recomputed even when cancelled";
    // No: nothing stored, the editor closes.
    ExpectQuestion(Answer::No, true);
    // The editor is still open with the 12 from the first part, so this second click asks again
    // without any new edit.
    e->SaveButton.Click();
    EXPECT_FALSE(e->Showing());
    EXPECT_EQ(SoilHorizons[0].WP, 15.0);
    EXPECT_EQ(SoilFileText(), before);
}

// Makes changes on several pages in one session and follows them through a single Yes: into the
// globals, into the compartments of the simulation and into the file.
TEST_F(SoilEditor, YesStoresTheCopyWritesTheFileAndPutsTheSoilWaterAtTheNewFieldCapacity) {
    // A water table 2.50 m deep. It lifts the adjusted field capacity near the bottom of the
    // profile, which is what separates the first and last compartments below.
    GroundWaterDepth = 250;
    // With the initial profile set to field capacity, storing the soil must also reset the water
    // content of the compartments to the new values.
    Simulation.InitialProfile.ProfileAtFC = true;
    ExpectQuestion(Answer::Yes, true);
    OpenOnHorizons();
    test::TypeInto(e->EditFC[0], "28");
    // The loam grows from 0.40 to 0.50 m, which makes the profile 1.30 m deep with the clay's 0.80
    // m.
    test::TypeInto(e->EditD[0], "0.5");
    // The penetrability fields are on this inner page, and it has to be in front before one of
    // them can be typed into.
    EXPECT_TRUE(e->PageControlCharac.SelectTab(2));
    test::TypeInto(e->EditZexp[1], "60");
    e->PageControlSoilProfile.SelectTab(0);
    test::TypeInto(e->ProfDescriptionEdit, "Trial field, ploughed");
    e->PageControlSoilProfile.SelectTab(2);
    EXPECT_TRUE(e->ComboREW.Pick(7));
    test::TypeInto(e->EditCN, "80");
    e->SaveButton.Click();
    EXPECT_FALSE(e->Showing());

    EXPECT_EQ(SoilDescription, "Trial field, ploughed");
    EXPECT_EQ(SoilProfile.CurveNumber, 80);
    EXPECT_EQ(SoilProfile.REW, 7);
    EXPECT_EQ(SoilHorizons[0].FC, 28.0);
    EXPECT_EQ(SoilHorizons[0].Thickness, 0.5);
    EXPECT_EQ(SoilHorizons[1].Penetrability, 60);
    EXPECT_LT(SoilProfile.ProfileRootLimit, 1.0f) << "a restrictive horizon within reach";
    // The volume follows from 10 % gravel by mass and a saturation of 55 vol%, neither of which
    // was edited. It must still hold after the horizons have been stored anew.
    EXPECT_DOUBLE_EQ(SoilHorizons[1].GravelVolume, EstimateGravelVolume(10, 55.0));
    EXPECT_EQ(NrCompartments, 12) << "compartments of 0.10 m over the new 1.30 m";
    // At the surface, above the capillary fringe of the table at 2.50 m, the soil is at the new FC; the
    // deepest compartment lies within the fringe.
    EXPECT_DOUBLE_EQ(SoilCompartments[0].FCAdjusted, 28.0);
    // FCAdjusted is in vol% and WaterContent is a fraction, hence 28.0 against 0.28.
    EXPECT_DOUBLE_EQ(SoilCompartments[0].WaterContent, 0.28);
    // Index 11 is the last of the 12 compartments. It lies in the clay, whose own field capacity
    // is 54, so anything above that is the effect of the water table.
    EXPECT_GT(SoilCompartments[11].FCAdjusted, 54.0);
    EXPECT_DOUBLE_EQ(SoilCompartments[11].WaterContent, SoilCompartments[11].FCAdjusted / 100.0);

    // The file holds what was stored.
    LoadSoilProfile(SoilFileFull);
    // The reload has replaced the globals, so from here on the same values are checked as read
    // from the file.
    EXPECT_EQ(SoilDescription, "Trial field, ploughed");
    EXPECT_EQ(SoilHorizons[0].FC, 28.0);
    EXPECT_EQ(SoilHorizons[1].Penetrability, 60);
    EXPECT_EQ(SoilProfile.REW, 7);
}

// Letters are refused by the field's name and leave its value; a number out of range becomes its limit.
TEST_F(SoilEditor, FieldChecksRefuseNonNumbersAndClampToTheLimits) {
    // One typed entry and its outcome. `field` is a function rather than a reference, so the table
    // can name a field without holding on to the form, and `message` needs to be only a part of
    // the text shown.
    struct Case {
        const char* what;
        std::function<ui::Edit&(TSoilNewMenu&)> field;
        const char* typed;
        const char* shown;
        const char* message; // nullptr: no message
    };
    // The limits of PWP and FC depend on each other and keep them 0.1 apart. With FC 31 a PWP of
    // 35 becomes 30.9, and with PWP 39 an FC of 20 becomes 39.1. Two rows differ from plain
    // clamping: the over-long Ksat gets the maximum message but keeps its 35.0, and a
    // penetrability of 10 is raised to 20 in the first horizon only.
    const Case cases[] = {
        {"PWP letters", [](TSoilNewMenu& m) -> ui::Edit& { return m.EditWP[0]; }, "abc", "   15.0",
         "ERROR:\nPWP: \"abc\" is not a number"},
        {"PWP above FC", [](TSoilNewMenu& m) -> ui::Edit& { return m.EditWP[0]; }, "35", "   30.9",
         "value is larger than Maximum (="},
        {"FC below PWP", [](TSoilNewMenu& m) -> ui::Edit& { return m.EditFC[1]; }, "20", "   39.1",
         "value is smaller than Minimum (="},
        {"SAT above 60", [](TSoilNewMenu& m) -> ui::Edit& { return m.EditSAT[0]; }, "75", "   60.0",
         "value is larger than Maximum (="},
        {"Ksat letters", [](TSoilNewMenu& m) -> ui::Edit& { return m.EditKsat[1]; }, "x",
         "              35.0", "ERROR:\nKsat: \"x\" is not a number"},
        {"Ksat over-long", [](TSoilNewMenu& m) -> ui::Edit& { return m.EditKsat[1]; }, "1e15",
         "              35.0", "value is larger than Maximum (="},
        {"penetrability 10 in horizon 1", [](TSoilNewMenu& m) -> ui::Edit& { return m.EditZexp[0]; }, "10",
         "    20", "value is smaller than Minimum (="},
        {"penetrability 10 in horizon 2", [](TSoilNewMenu& m) -> ui::Edit& { return m.EditZexp[1]; }, "10",
         "    10", nullptr},
        {"gravel above 80", [](TSoilNewMenu& m) -> ui::Edit& { return m.EditG[0]; }, "95", "    80",
         "value is larger than Maximum (="},
        {"thickness above 10 m", [](TSoilNewMenu& m) -> ui::Edit& { return m.EditD[0]; }, "12", " 10.00",
         "value is larger than Maximum (="},
        {"thickness letters", [](TSoilNewMenu& m) -> ui::Edit& { return m.EditD[1]; }, "?", "  0.80",
         "ERROR:\nthickness: \"?\" is not a number"},
        {"CN below 10", [](TSoilNewMenu& m) -> ui::Edit& { return m.EditCN; }, "5", "  10",
         "value is smaller than Minimum (="},
        {"CN letters: the stored CN", [](TSoilNewMenu& m) -> ui::Edit& { return m.EditCN; }, "many", "  72",
         "\"many\" is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        user.Show(*e);
        ui::Edit& field = c.field(*e);
        // The field's main page has to be in front before it can be used: the surface page for the
        // curve number, the horizons page for the others.
        e->PageControlSoilProfile.SetActivePage(
            static_cast<ui::TabSheet*>(&field == &e->EditCN ? &e->TabSheetSurf : &e->TabSheetHor));
        // Fields on an inner page need that page in front too. The field's parent tells which one;
        // fields placed directly on the horizons page match none of these tests.
        if (field.Parent() == &e->TabGravel) e->PageControlCharac.SetActivePage(&e->TabGravel);
        if (field.Parent() == &e->TabPenetrability) e->PageControlCharac.SetActivePage(&e->TabPenetrability);
        if (field.Parent() == &e->TabHydro) e->PageControlCharac.SetActivePage(&e->TabHydro);
        if (c.message) user.ExpectMessage(HasSubstr(c.message));
        test::TypeOver(field, c.typed);
        // Here the check is brought about by Return while the field still has the focus, not by
        // moving to another control.
        EXPECT_TRUE(field.PressKey(ui::VK_RETURN));
        EXPECT_EQ(field.Text(), c.shown);
        // Cancel drops the edit, so the next row starts from the stored soil again. The limits
        // expected in the table depend on that.
        e->CancelButton.Click();
    }
}

// Letters in Ksat leave Ksat and the drainage that follows from it as they were, in both languages.
TEST_F(SoilEditor, LettersInKsatLeaveKsatAndTau) {
    for (int language : {0, 1}) {
        Language = language;
        OpenOnHorizons();
        // round(8.66 x 1200^0.35) / 100 would be 1.04, so the 1.00 asserted below also shows that
        // tau is held to its upper limit. The letters must then leave this edited state alone, not
        // bring back the stored 500.
        ASSERT_TRUE(test::TypeInto(e->EditKsat[0], "1200"));
        const std::string tau = e->LabelTau[0].Caption();
        ASSERT_EQ(rt::Trim(tau), "1.00");
        user.ExpectMessage(language == 1 ? "ERREUR:\nKsat : \"abc\" n'est pas un nombre"
                                         : "ERROR:\nKsat: \"abc\" is not a number");
        // TypeInto reports false because the refused entry cannot be left.
        EXPECT_FALSE(test::TypeInto(e->EditKsat[0], "abc")) << "the field keeps the focus";
        EXPECT_EQ(rt::Trim(e->EditKsat[0].Text()), "1200.0");
        // The field's text alone would not show a damaged value behind it, so the number in the
        // working copy is checked too.
        EXPECT_DOUBLE_EQ(e->WorkingCopy().Ksat[0], 1200.0);
        EXPECT_EQ(e->LabelTau[0].Caption(), tau);
        e->CancelButton.Click();
    }
    // Language is a global; it is put back so that later code does not run in French.
    Language = 0;
}

// Walks one horizon across the class limits and back, one value at a time. The class, its label
// and the capillary-rise parameters must follow every step from the values in the working copy,
// without saving.
TEST_F(SoilEditor, KsatAndRetentionGiveTheSoilClassTheReaderDerives) {
    OpenOnHorizons();
    test::TypeInto(e->EditKsat[0], "50");
    EXPECT_EQ(e->WorkingCopy().SoilClass[0], 2) << "PWP 15 with Ksat 50: loamy";
    test::TypeInto(e->EditWP[0], "17");
    EXPECT_EQ(e->WorkingCopy().SoilClass[0], 3) << "PWP above 16 and Ksat below 100: sandy clayey";
    EXPECT_EQ(e->LabelClass[0].Caption(), "sandy clayey");
    double a = 0, b = 0;
    EstimateCapillaryRiseParameters(3, 50.0, a, b);
    // The expected B is computed for class 3 at the unchanged Ksat of 50. Only the wilting point
    // was typed, so the parameters have to be estimated anew when the class alone changes.
    EXPECT_EQ(e->EditB[0].Text(), rt::FormatReal(b, 10, 6));
    test::TypeInto(e->EditKsat[0], "150");
    EXPECT_EQ(e->WorkingCopy().SoilClass[0], 2) << "PWP 17 with Ksat 150: loamy again";
    EstimateCapillaryRiseParameters(2, 150.0, a, b);
    EXPECT_EQ(e->EditB[0].Text(), rt::FormatReal(b, 10, 6));
}

// Zero is an accepted Ksat. Tau becomes 0, and both parameters take -9, the mark for a horizon
// that has none.
TEST_F(SoilEditor, KsatZeroGivesNoDrainageNoCapillaryRiseParameters) {
    OpenOnHorizons();
    test::TypeInto(e->EditKsat[1], "0");
    EXPECT_EQ(e->LabelTau[1].Caption(), "   0.00");
    EXPECT_EQ(e->WorkingCopy().CRa[1], -9.0);
    EXPECT_EQ(e->WorkingCopy().CRb[1], -9.0);
}

TEST_F(SoilEditor, NewHorizonsGetDefaultsAndForgetEarlierValues) {
    OpenOnHorizons();
    // Index 3 asks for four horizons, so rows 2 and 3 are new and have no values in Trial.SOL to
    // take.
    EXPECT_TRUE(e->LayerBox.Pick(3));
    for (int k : {2, 3}) {
        EXPECT_EQ(e->EditL[k].Text(), "horizon " + std::to_string(k + 1));
        EXPECT_EQ(e->EditD[k].Text(), "  0.40");
        EXPECT_EQ(e->EditSAT[k].Text(), "   50.0");
        EXPECT_EQ(e->EditFC[k].Text(), "   30.0");
        EXPECT_EQ(e->EditWP[k].Text(), "   10.0");
        EXPECT_EQ(rt::Trim(e->EditKsat[k].Text()), "500.0");
        EXPECT_EQ(e->EditZexp[k].Text(), "   100");
        EXPECT_EQ(e->EditG[k].Text(), "     0");
        EXPECT_TRUE(e->GroupBoxCR[k].Visible);
    }
    // 0.40 + 0.80 for the horizons of the file and 2 x 0.40 for the new ones.
    EXPECT_EQ(e->TotalDepthLabel.Caption(), "  2.00 meter");
    // A value that differs from the default of 50, so that the last check can tell a fresh row
    // from a remembered one.
    test::TypeInto(e->EditSAT[2], "45");
    EXPECT_TRUE(e->LayerBox.Pick(1));
    EXPECT_FALSE(e->EditSAT[2].Visible);
    EXPECT_FALSE(e->GroupBoxCR[2].Visible);
    EXPECT_TRUE(e->GroupBoxCR[1].Visible);
    EXPECT_TRUE(e->LayerBox.Pick(2));
    EXPECT_EQ(e->EditSAT[2].Text(), "   50.0") << "defaults again, not the earlier 45";
}

TEST_F(SoilEditor, PickingTheSameNumberAgainKeepsTheRowsOfTheHorizonsInUse) {
    OpenOnHorizons();
    // Index 1 is the number already in use. Picking it must not treat the rows in use as surplus
    // and hide them.
    EXPECT_TRUE(e->LayerBox.Pick(1));
    EXPECT_TRUE(e->GroupBoxCR[1].Visible);
    EXPECT_TRUE(e->ShapeWP[1].Visible);
}

TEST_F(SoilEditor, MoreHorizonsAreStoredAndWritten) {
    ExpectQuestion(Answer::Yes, true);
    OpenOnHorizons();
    EXPECT_TRUE(e->LayerBox.Pick(3));
    // Only the fourth name is typed. The third horizon keeps its default name, which the reload
    // below finds in the file as "horizon 3".
    test::TypeInto(e->EditL[3], "subsoil");
    e->SaveButton.Click();
    EXPECT_EQ(SoilProfile.HorizonCount, 4);
    // As its file gives it, the name set right in its column.
    EXPECT_EQ(rt::Trim(SoilHorizons[3].HorizonName), "subsoil");
    EXPECT_GT(SoilHorizons[3].SaltCellCount, 0) << "a new horizon gets its salt cells";
    // Up to here the checks read the globals as the editor left them; after the reload they read
    // what the file holds.
    LoadSoilProfile(SoilFileFull);
    EXPECT_EQ(SoilProfile.HorizonCount, 4);
    EXPECT_EQ(rt::Trim(SoilHorizons[2].HorizonName), "horizon 3");
    EXPECT_EQ(SoilHorizons[3].SAT, 50.0);
}

TEST_F(SoilEditor, BlanksInANameAreNoChangeButOneCalibrationStepIs) {
    OpenOnHorizons();
    // With its blanks taken out this is the stored "clay", so the comparison that decides about
    // the question finds no difference.
    test::TypeInto(e->EditL[1], "  c l a y ");
    EXPECT_TRUE(e->SaveButton.Click());
    EXPECT_FALSE(e->Showing()) << "no question: only blanks differ";

    ExpectQuestion(Answer::No, true);
    OpenOnHorizons();
    e->PageControlSoilProfile.SelectTab(3);
    // A single step changes the multiplier by 0.01, the smallest change these buttons can make,
    // and it must already count as an edit.
    EXPECT_TRUE(e->SpinButtonCR[0].ClickDown());
    e->SaveButton.Click();
    // Looks at the last modal form shown. Without it the test could pass with no question asked,
    // since the checks inside ExpectQuestion run only when the dialog appears.
    EXPECT_EQ(user.ModalForms().back(), "ConfirmForm");
}

TEST_F(SoilEditor, CalibrationStepsAndResetKeepTheMultiplier) {
    OpenOnHorizons();
    e->PageControlSoilProfile.SelectTab(3);
    // A reference, not a copy, so later reads through `w` see each step as it is made.
    const rep_SoilWorkingCopy& w = e->WorkingCopy();
    // The parameters for horizon 0 when its Ksat of 500 is multiplied by `factor`, written as the
    // fields show them. Two steps down give 0.98, that is a Ksat of 490.
    auto expected = [&](double factor) {
        double a = 0, b = 0;
        EstimateCapillaryRiseParameters(w.SoilClass[0], factor * 500.0, a, b);
        return std::pair{rt::FormatReal(a, 10, 6), rt::FormatReal(b, 10, 6)};
    };
    const auto defaults = expected(1.0);
    EXPECT_TRUE(e->SpinButtonCR[0].ClickDown());
    EXPECT_TRUE(e->SpinButtonCR[0].ClickDown());
    EXPECT_EQ(e->EditB[0].Text(), expected(0.98).second);
    // The margin is half a unit of the sixth decimal, the last one the field shows, so the
    // calibrated value really differs from the stored one at the precision on display.
    EXPECT_GT(std::abs(w.CRb[0] - SoilHorizons[0].CRb), 0.0000005);
    // The reset puts back the estimated parameters but not the multiplier, which stays at 0.98.
    // That is why the next step down gives 0.97 and not 0.99.
    EXPECT_TRUE(e->DefButton.Click());
    EXPECT_EQ(e->EditA[0].Text(), defaults.first);
    EXPECT_EQ(e->EditB[0].Text(), defaults.second);
    EXPECT_TRUE(e->SpinButtonCR[0].ClickDown());
    EXPECT_EQ(e->EditB[0].Text(), expected(0.97).second) << "goes on from the multiplier before the reset";
    // Far more steps than needed: 600 steps of 0.01 from 1.00 would reach 7.00, so the result of
    // 5.0 shows the upper limit.
    for (int i = 0; i < 600; ++i)
        e->SpinButtonCR[1].ClickUp();
    EXPECT_DOUBLE_EQ(w.CRKsatFactor[1], 5.0);
}

TEST_F(SoilEditor, ACancelledClassChoiceChangesNothing) {
    OpenOnHorizons();
    test::TypeInto(e->EditL[0], "  loam  ");
    // The field shows one decimal, 46.0, while the working copy keeps 46.04. If the cancelled
    // picker caused the fields to be read back, the number would become 46.0 and the check below
    // would catch it.
    test::TypeInto(e->EditSAT[0], "46.04");
    e->PageControlSoilProfile.SelectTab(3);
    e->SpinButtonCR[0].ClickDown();
    // Taken after the step, so it holds the calibrated value and not the default a recalculation
    // would bring back.
    const std::string calibratedB = e->EditB[0].Text();
    e->PageControlSoilProfile.SelectTab(2);
    EXPECT_TRUE(e->ComboREW.Pick(3));
    test::TypeInto(e->EditCN, "90");
    e->PageControlSoilProfile.SelectTab(1);
    // A true copy, unlike the reference in the calibration test: it must keep the state from
    // before the picker opens. It is taken after the last edit.
    const rep_SoilWorkingCopy before = e->WorkingCopy();
    // Both ways of leaving the picker without a choice are tried on the same open editor, so the
    // second also shows that the first left nothing behind.
    for (const char* how : {"Cancel", "close box"}) {
        user.OnModal("SoilLayers", [how](ui::Form& f) {
            auto& p = static_cast<TSoilLayers&>(f);
            if (std::string(how) == "Cancel")
                p.CancelButton.Click();
            else
                p.CloseByUser();
        });
        EXPECT_TRUE(e->Lib[0].Click());
        EXPECT_EQ(e->EditL[0].Text(), "  loam  ") << how;
        EXPECT_EQ(e->ComboREW.ItemIndex(), 3) << how;
        EXPECT_EQ(e->EditCN.Text(), "  90") << how;
        EXPECT_EQ(e->EditB[0].Text(), calibratedB) << how;
        EXPECT_EQ(e->WorkingCopy().SAT[0], before.SAT[0]) << how << ": not rounded";
        EXPECT_EQ(e->WorkingCopy().CRKsatFactor[0], before.CRKsatFactor[0]) << how;
        EXPECT_EQ(e->WorkingCopy().CRb[0], before.CRb[0]) << how;
    }
}

TEST_F(SoilEditor, AClassChosenInThePickerGivesTheHorizonItsCharacteristics) {
    OpenOnHorizons();
    e->PageControlSoilProfile.SelectTab(1);
    std::string chosen;
    user.OnModal("SoilLayers", [&](ui::Form& f) {
        auto& picker = static_cast<TSoilLayers&>(f);
        // Cells are addressed by column and then row. Column 0 holds the class name and column 1
        // the saturation, which the last check reads from the same row.
        picker.SoilList.SelectCell(0, 2);
        chosen = picker.SoilList.Cells(0, 2);
        picker.OkButton.Click();
    });
    EXPECT_TRUE(e->Lib[1].Click());
    ASSERT_FALSE(rt::Trim(chosen).empty());
    // The editor cuts a class name to the longest that a horizon may have, so the expected name is
    // cut in the same way.
    EXPECT_EQ(rt::Trim(e->EditL[1].Text()), rt::Trim(chosen).substr(0, MaxHorizonNameLength));
    EXPECT_DOUBLE_EQ(e->WorkingCopy().SAT[1], rt::StrToFloat(rt::Trim(SoilLayers->SoilList.Cells(1, 2))));
}

// The picker opens on the horizon's own class: by its name, or, for a horizon named in words of its own
// or in the other language, by its characteristics. OK at once keeps it in that class, never sand.
TEST_F(SoilEditor, ThePickerOpensOnTheHorizonsOwnClass) {
    struct Case {
        int language;
        const char* name;
        double sat, fc, wp, ksat;
        const char* opensOn;
    };
    // The first two names match no class and must be found by their numbers. In the third the name
    // is English while the table is French, so "loam" has to lead to "limon".
    const Case cases[] = {
        {0, "Loamy soil horizon", 50.0, 30.0, 10.0, 500.0, "loam"},
        {0, "river deposit", 52.0, 44.0, 23.0, 150.0, "silty clay loam"},
        {1, "loam", 46.0, 31.0, 15.0, 500.0, "limon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Language = c.language;
        // With the file from the previous language gone, LoadSoilTextures has to build the table
        // in the language now set. Otherwise the French row would be looked up in the English
        // table.
        folder.Remove("SIMUL/Soils.dir");
        LoadSoilTextures(); // the table in the language of the start
        Horizon(0, c.name, 0.40, c.sat, c.fc, c.wp, c.ksat, 100, 0);
        SaveSoilProfile(SoilFileFull);
        LoadSoilProfile(SoilFileFull);
        OpenOnHorizons();
        std::string shown;
        user.OnModal("SoilLayers", [&](ui::Form& f) {
            auto& picker = static_cast<TSoilLayers&>(f);
            // Read while the picker is open and before OK, so it is the row the picker chose by
            // itself.
            shown = rt::Trim(picker.SoilList.Cells(0, picker.SoilList.Row()));
            picker.OkButton.Click();
        });
        EXPECT_TRUE(e->Lib[0].Click());
        EXPECT_EQ(shown, c.opensOn);
        EXPECT_EQ(rt::Trim(e->EditL[0].Text()), c.opensOn);
        // A separate check on the number: a right name with the characteristics of another class
        // would pass the two checks above.
        EXPECT_GT(e->WorkingCopy().SAT[0], 40.0) << "not sand's 36 %";
        e->CancelButton.Click();
    }
    Language = 0;
}

TEST_F(SoilEditor, SettingsAndClassTableOpenFromTheEditor) {
    OpenOnHorizons();
    e->PageControlSoilProfile.SelectTab(2);
    // Typed but not saved. The settings window must show this 75, which proves that the editor
    // passes on its own value and not the stored 72.
    test::TypeInto(e->EditCN, "75");
    user.OnModal("RunoffSetting", [](ui::Form& f) {
        auto& settings = static_cast<TRunoffSetting&>(f);
        EXPECT_EQ(rt::Trim(settings.EditCN.Text()), "75");
        settings.CancelButton.Click();
    });
    EXPECT_TRUE(e->ParamButton.Click());
    e->PageControlSoilProfile.SelectTab(1);
    // It is enough here that the class table opens; it is closed again at once.
    user.OnModal("ListMenu", [](ui::Form& f) { f.CloseByUser(); });
    EXPECT_TRUE(e->UpdateButton.Click());
}

TEST_F(SoilEditor, CancelButtonLeavesWithoutAskingOrStoring) {
    OpenOnHorizons();
    test::TypeInto(e->EditWP[0], "12");
    // No answer to a save question is prepared, because this button is meant to leave without one
    // even after an edit.
    EXPECT_TRUE(e->CancelButton.Click());
    EXPECT_FALSE(e->Showing());
    EXPECT_EQ(SoilHorizons[0].WP, 15.0);
}

TEST_F(SoilEditor, SaveAsWritesTheEditedProfileUnderTheNewName) {
    const std::string before = SoilFileText();
    // The dialog's handler both checks what the editor filled in, the old name and the extension,
    // and types the new name and description.
    user.OnModal("CopyMenu", [](ui::Form& f) {
        auto& copy = static_cast<TCopyMenu&>(f);
        EXPECT_EQ(copy.EditOldName.Text(), "Trial.SOL");
        EXPECT_EQ(copy.EditExt.Text(), "SOL");
        test::TypeOver(copy.EditNewName, "deep loam");
        test::TypeOver(copy.EditDescription, "Deep loam of the trial");
        copy.CopyButton.Click();
    });
    OpenOnHorizons();
    test::TypeInto(e->EditD[1], "1.6");
    EXPECT_TRUE(e->SaveAsButton.Click());
    EXPECT_FALSE(e->Showing());
    EXPECT_FALSE(DialogAccepted);
    // The blank in "deep loam" is dropped from the file name. The file in use is now the new one.
    EXPECT_EQ(SoilFile, "deeploam.SOL");
    // The edit is stored in the globals without a save question, since naming the file already is
    // the decision to save.
    EXPECT_EQ(SoilHorizons[1].Thickness, 1.6);
    EXPECT_EQ(SoilFileText(), before) << "the old file is left as it was";
    // Replaces the globals with the content of the new file, so the last two checks are about what
    // was written.
    LoadSoilProfile(folder.Path("DATA/deeploam.SOL"));
    EXPECT_EQ(SoilDescription, "Deep loam of the trial");
    EXPECT_EQ(SoilHorizons[1].Thickness, 1.6);
}

// The built-in default soil and crop are written anew at every start: Main Menu -> Yes (or the close box's
// Yes) on their edits says so and asks for a name of the user's own, under which the edits outlive the next
// start; declining keeps the editor open with the edits and writes nothing.
TEST_F(SoilEditor, AnEditedDefaultSoilOrCropIsSavedUnderANameOfTheUsersOwn) {
    CreateCropAnnualForms();
    // Sets the program's folder paths from the test's root. It has to come before the weather is
    // written, since that uses DataPath.
    SetProgramFolders(folder.Root());
    runenv::WriteWeather(DataPath);
    Language = 0;
    using Work = std::function<void(ui::Form&)>;
    // One combination of editor and way out. The functions hide the differences between the two
    // editors, so the loop below can run the same steps for soil and crop.
    struct Row {
        const char* what;
        const char* file;     // the default, in SIMUL
        const char* question; // the kind the save question names
        ProjectEntry entry;
        // For the soil the work runs after Show has returned. For the crop it runs inside the
        // modal handler, and OpenCropEditor returns only once the editor has closed. The work must
        // therefore end by closing the form.
        std::function<void(test::ScriptedUser&, const Work&)> open; // shows the editor, runs the work in it
        std::function<void(ui::Form&)> edit;
        std::function<void(ui::Form&)> exit;
        std::function<bool()> editTaken; // the state in use holds the edit
    };
    const auto openSoil = [](test::ScriptedUser& u, const Work& work) {
        u.Show(*SoilNewMenu);
        ASSERT_TRUE(SoilNewMenu->PageControlSoilProfile.SelectTab(1));
        work(*SoilNewMenu);
    };
    const auto openCrop = [](test::ScriptedUser& u, const Work& work) {
        u.OnModal("CropNewMenu", work);
        OpenCropEditor(true);
    };
    const auto editSoil = [](ui::Form&) { EXPECT_TRUE(test::TypeInto(SoilNewMenu->EditFC[0], "22")); };
    const auto editCrop = [](ui::Form&) { EXPECT_TRUE(test::TypeInto(CropNewMenu->EditL1234, "110")); };
    const auto soilTaken = [] { return SoilHorizons[0].FC == 22.0; };
    const auto cropTaken = [] { return Crop.DaysToMaturity == 110; };
    // The button is looked up by name because the lambda gets only the common form type, and both
    // editors call it SaveButton.
    const auto mainMenu = [](ui::Form& f) {
        auto* button = f.FindControl("SaveButton");
        ASSERT_NE(button, nullptr);
        static_cast<ui::Button*>(button)->Click();
    };
    const auto closeBox = [](ui::Form& f) { f.CloseByUser(); };
    const Row rows[] = {
        {"soil, Main Menu", "DEFAULT.SOL", "to Soil File ?", EntrySoil, openSoil, editSoil, mainMenu,
         soilTaken},
        {"soil, close box", "DEFAULT.SOL", "to Soil File ?", EntrySoil, openSoil, editSoil, closeBox,
         soilTaken},
        {"crop, Main Menu", "DEFAULT.CRO", "to Crop File ?", EntryCrop, openCrop, editCrop, mainMenu,
         cropTaken},
        {"crop, close box", "DEFAULT.CRO", "to Crop File ?", EntryCrop, openCrop, editCrop, closeBox,
         cropTaken},
    };
    // The season of a project of the made-up weather whose run names `name` (of DATA or SIMUL) for the row's
    // kind, the other files the defaults.
    const auto season = [](ProjectEntry entry, const std::string& name, const std::string& folder) {
        runenv::Run r =
            runenv::DefaultRun(DataPath, 1, DateToDayNumber(1, 3, 2014), DateToDayNumber(30, 9, 2014),
                               DateToDayNumber(1, 4, 2014), DateToDayNumber(30, 8, 2014));
        // Only the file of the row's kind is replaced, so a difference between two seasons can
        // come from that file alone.
        r.files[entry] = {name, folder};
        runenv::WriteProject(DataPath + "Season.PRO", "a season", {r});
        // Reads the project just written. The run then takes its soil and crop from files, not
        // from what the editor left in memory.
        LoadProjectForRunning(DataPath + "Season.PRO");
        SeasonRunner runner(nullptr);
        runner.Activate();
        runner.Continue(rep_StopPoint{});
        EXPECT_EQ(runner.RunState(), RunPhase::AllRunsEnded);
        // Copied before the runner is closed, so that the returned totals do not depend on what
        // closing does to the global.
        const rep_SeasonTotals totals = SeasonTotals;
        runner.Close(false);
        return totals;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Starts every row from the default files. The row before has left the user's own file in
        // use.
        LoadInitialSettings();
        const std::string shipped = folder.Read(std::string("SIMUL/") + row.file);
        const std::string ownName = std::string("Mine") + (row.entry == EntrySoil ? ".SOL" : ".CRO");
        // A reference to the global name, so the checks below follow it when Save As changes the
        // file in use.
        const std::string& inUse = row.entry == EntrySoil ? SoilFile : CropFile;
        // Prepares both things that one exit brings up, the save question and the notice about the
        // built-in default. It is called once before each of the two exits.
        auto answerYes = [&] {
            user.OnModal("ConfirmForm", [&row](ui::Form& f) {
                auto& c = static_cast<TConfirmForm&>(f);
                EXPECT_EQ(c.LabelFileType.Caption(), row.question);
                c.BitBtnYes.Click();
            });
            user.ExpectMessage(HasSubstr(std::string(row.file) + " is the program's built-in default"));
        };
        row.open(user, [&](ui::Form& f) {
            row.edit(f);
            // Declined: nothing is written and the edits stay on screen.
            answerYes();
            // Declining here, after Yes to the question, has to undo that Yes: no file is changed,
            // and the state in use still lacks the edit.
            user.OnModal("CopyMenu", [](ui::Form& c) { static_cast<TCopyMenu&>(c).CancelButton.Click(); });
            row.exit(f);
            EXPECT_TRUE(f.Showing());
            EXPECT_EQ(inUse, row.file);
            EXPECT_FALSE(row.editTaken());
            // Named: the user's file holds the edits, the default is left to the program.
            answerYes();
            user.OnModal("CopyMenu", [](ui::Form& c) {
                auto& copy = static_cast<TCopyMenu&>(c);
                // Only the name is typed. The extension comes from the dialog, which is why the
                // expected file is Mine.SOL or Mine.CRO.
                test::TypeOver(copy.EditNewName, "Mine");
                copy.CopyButton.Click();
            });
            row.exit(f);
            EXPECT_FALSE(f.Showing());
        });
        EXPECT_EQ(inUse, ownName);
        EXPECT_TRUE(row.editTaken());
        // The default file has the same text as before the edit, so the change went only into the
        // user's file.
        EXPECT_EQ(folder.Read(std::string("SIMUL/") + row.file), shipped);
        // The next start writes the default anew; a season on the user's file still has the edit.
        LoadInitialSettings();
        EXPECT_EQ(folder.Read(std::string("SIMUL/") + row.file), shipped);
        // The season on the default runs first on purpose. The one on the user's file then loads
        // last, and editTaken below sees the values that run was made with.
        const rep_SeasonTotals onDefault = season(row.entry, row.file, SimulPath);
        const rep_SeasonTotals onOwn = season(row.entry, ownName, DataPath);
        EXPECT_TRUE(row.editTaken()) << "the season ran on the user's file";
        EXPECT_NE(onOwn, onDefault);
        // The next row may be of the same kind and saves under the same name, so the file must not
        // be there already.
        folder.Remove("DATA/" + ownName);
    }
}

// Backing out of Save As returns to the editor, and the file in use keeps its name.
TEST_F(SoilEditor, SaveAsCancelledKeepsTheEditorOpen) {
    user.OnModal("CopyMenu", [](ui::Form& f) { static_cast<TCopyMenu&>(f).CancelButton.Click(); });
    OpenOnHorizons();
    e->SaveAsButton.Click();
    EXPECT_TRUE(e->Showing());
    EXPECT_EQ(SoilFile, "Trial.SOL");
}

TEST_F(SoilEditor, PlotPanelsFollowTheChoiceAndTheInnerPage) {
    OpenOnHorizons();
    e->PlotSelection.Click();
    EXPECT_TRUE(e->PanelProf.Visible);
    // Going to the penetrability page swaps the open drawing for the one of the restrictive layers
    // and moves the selection list along with it, without a click on the plot button.
    EXPECT_TRUE(e->PageControlCharac.SelectTab(2));
    EXPECT_FALSE(e->PanelProf.Visible);
    EXPECT_TRUE(e->PanelRestrictiveLayers.Visible);
    EXPECT_EQ(e->ComboBoxPlotSelection.ItemIndex(), 1);
    EXPECT_TRUE(e->PageControlCharac.SelectTab(0));
    EXPECT_TRUE(e->PanelProf.Visible);
    EXPECT_TRUE(e->BitBtnClose1.Click());
    EXPECT_FALSE(e->PanelProf.Visible);
    // Opened again after being closed, so that the change of main page has a drawing to hide.
    e->PlotSelection.Click();
    EXPECT_TRUE(e->PageControlSoilProfile.SelectTab(2));
    EXPECT_FALSE(e->PanelProf.Visible) << "another main page hides the plots";
}

TEST_F(SoilEditor, ParameterPanelTogglesWithItsButton) {
    OpenOnHorizons();
    e->PageControlSoilProfile.SelectTab(3);
    // The caption names what the next click will show, not what is on screen: "Parameters" while
    // the plot is visible and "Plot" while the parameters are.
    EXPECT_EQ(e->ButtonCRParam.Caption(), "Parameters");
    e->ButtonCRParam.Click();
    EXPECT_TRUE(e->PanelParamCR.Visible);
    EXPECT_FALSE(e->ShapeFrameCR.Visible);
    EXPECT_EQ(e->ButtonCRParam.Caption(), "Plot");
    e->ButtonCRParam.Click();
    EXPECT_FALSE(e->PanelParamCR.Visible);
    EXPECT_TRUE(e->ShapeFrameCR.Visible);
    EXPECT_EQ(e->ButtonCRParam.Caption(), "Parameters");
}

TEST_F(SoilEditor, EvaporationAndRootingMarks) {
    OpenOnHorizons();
    // The height of the image stands for 5 m of soil, so a depth d in metres is drawn H x d / 5
    // pixels high.
    const int H = e->ImageCR.Height;
    EXPECT_FALSE(e->CheckBoxEvap.Checked());
    EXPECT_FALSE(e->ShapeEvapZone.Visible);
    EXPECT_EQ(e->LabelEvapMax.Caption(), "( max : 0.15m )");
    // The mark already has its size while it is hidden; the check box only switches its
    // visibility.
    EXPECT_EQ(e->ShapeEvapZone.Height, rt::Round(H * 0.15 / 5));
    EXPECT_TRUE(e->ShapeRootZone.Visible);
    EXPECT_EQ(e->ShapeRootZone.Height, rt::Round(H * 1.0 / 5));
    e->PageControlSoilProfile.SelectTab(3);
    e->CheckBoxEvap.Click();
    EXPECT_TRUE(e->ShapeEvapZone.Visible);
    EXPECT_TRUE(e->LabelEvapMax.Enabled);
    e->CheckBoxZmax.Click();
    EXPECT_FALSE(e->ShapeRootZone.Visible);
    EXPECT_FALSE(e->LabelZmaxMax.Enabled);
}

TEST_F(SoilEditor, GroundwaterDepthOfThePlotMovesTheMarksWithinItsLimits) {
    GroundWaterDepth = 150;
    OpenOnHorizons();
    e->PageControlSoilProfile.SelectTab(3);
    EXPECT_EQ(e->EditDGWT.Text(), "    1.50");
    const int H = e->ImageCR.Height;
    EXPECT_EQ(e->ShapeGroundwater.Top, e->ImageCR.Top + rt::Round(H / 5.0 * 1.5));
    // One step is 0.05 m, and down means a smaller depth: 1.50 becomes 1.45, and the mark moves up
    // with it.
    e->SpinButtonGwt.ClickDown();
    EXPECT_EQ(e->EditDGWT.Text(), "  1.45");
    EXPECT_EQ(e->ShapeGroundwater.Top, e->ImageCR.Top + rt::Round(H / 5.0 * 1.45));
    test::TypeInto(e->EditDGWT, "0.02");
    // 0.02 - 0.05 would be negative, so the depth stops at its lowest value, 0.01 m.
    e->SpinButtonGwt.ClickDown();
    EXPECT_EQ(e->EditDGWT.Text(), "  0.01");
    test::TypeInto(e->EditDGWT, "9.98");
    // 9.98 + 0.05 would be 10.03 and is held to 10.00. A typed 12 ends at the same limit, but with
    // a message, which the spin button does not give.
    e->SpinButtonGwt.ClickUp();
    EXPECT_EQ(e->EditDGWT.Text(), " 10.00");
    EXPECT_FALSE(e->ShapeGroundwater.Visible) << "below the 5 m of the plot";
    user.ExpectMessage(HasSubstr("value is larger than Maximum (="));
    test::TypeInto(e->EditDGWT, "12");
    EXPECT_EQ(e->EditDGWT.Text(), " 10.00");
    EXPECT_EQ(GroundWaterDepth, 150) << "the depth of the plot is never stored";
}

TEST_F(SoilEditor, PenetrabilityDrawingShowsTheRestriction) {
    OpenOnHorizons();
    EXPECT_TRUE(e->LabelNo.Visible);
    EXPECT_FALSE(e->ShapeZr.Visible);
    // Lime marks a horizon roots pass freely, at 100 % penetrability. The clay turns fuchsia
    // further down, when it is set to 50 %.
    EXPECT_EQ(e->ShapePen[0].Brush.Color, ui::clLime);
    EXPECT_EQ(e->LabelZmaxDepth.Caption(), " 1.00 m ");
    EXPECT_EQ(e->LabelZmaxHalf.Caption(), " 0.50 m ");
    EXPECT_EQ(e->LabelZmaxDeeper.Caption(), " 1.40 m ");
    e->PageControlCharac.SelectTab(2);
    test::TypeInto(e->EditZexp[1], "50");
    double zr = 0;
    // A copy, so the expected depth can be computed with a penetrability of 50 without touching
    // the stored soil the editor works from.
    HorizonArray h = SoilHorizons;
    h[1].Penetrability = 50;
    RestrictedRootingDepth(2, h, zr, 1.0);
    EXPECT_FALSE(e->LabelNo.Visible);
    EXPECT_TRUE(e->ShapeZr.Visible);
    EXPECT_TRUE(e->LabelRestrictedValue.Visible);
    EXPECT_EQ(e->LabelRestrictedValue.Caption(), " " + rt::Trim(rt::FormatReal(zr, 5, 2)) + " m ");
    EXPECT_EQ(e->ShapePen[1].Brush.Color, ui::clFuchsia);
    // The bar grows as penetrability falls: the clay at 50 % is drawn wider than the loam at 100
    // %.
    EXPECT_GT(e->ShapePen[1].Width, e->ShapePen[0].Width);
}

TEST_F(SoilEditor, WaterRetentionRowsStackInProportionToThickness) {
    OpenOnHorizons();
    // 80 pixels for the 1.20 m profile: 27 and 53 pixels; 4 pixels per vol%.
    EXPECT_EQ(e->ShapeWP[0].Height, 27);
    EXPECT_EQ(e->ShapeWP[1].Height, 53);
    EXPECT_EQ(e->ShapeWP[1].Top, e->ShapeWP[0].Top + 27);
    // Wilting point 15 x 4 pixels. The gauge in the next check is as wide as the field capacity,
    // 31 x 4.
    EXPECT_EQ(e->ShapeWP[0].Width, 60);
    EXPECT_EQ(e->GaugeWater[0].Width, 4 * 31);
    // The filled part is the available water as a share of field capacity: (31 - 15) / 31 gives 52
    // %.
    EXPECT_EQ(e->GaugeWater[0].Progress(), rt::Round(100.0 * 16 / 31));
    EXPECT_EQ(e->ShapeWP[1].Brush.Color, ui::clOlive);
}

// ---- Drawings that do not depend on the window ----

SoilChartProfile Profile(std::initializer_list<double> thickness, std::initializer_list<double> ksat) {
    // Builds the profile for the charts without a window or a file. Both lists must have the same
    // length, because the number of layers is taken from the thicknesses alone. Every horizon gets
    // parameters of class 2, whatever its Ksat.
    SoilChartProfile p;
    p.NrSoilLayers = static_cast<int>(thickness.size());
    int k = 0;
    for (double t : thickness)
        p.Thickness[k++] = t;
    k = 0;
    for (double v : ksat) {
        p.Ksat[k] = v;
        EstimateCapillaryRiseParameters(2, v, p.CRa[k], p.CRb[k]);
        ++k;
    }
    return p;
}

// One drawn step of the capillary rise in pixels: top and bottom give its depth range, width the
// rate.
struct Bar {
    int top, bottom, width;
};
// Picks the navy filled rectangles out of the recorded drawing operations and skips the rest. They
// stay in the order drawn, which the tests rely on: the first bar is the one at the water table
// or, for a deeper table, at the bottom of the image.
std::vector<Bar> NavyBars(const ui::Image& image) {
    std::vector<Bar> bars;
    for (const ui::DrawOp& op : image.Picture.Ops)
        if (op.Kind == ui::DrawKind::FillRect && op.Brush.Color == ui::clNavy)
            bars.push_back({op.Points[0].Y, op.Points[1].Y, op.Points[1].X - op.Points[0].X});
    return bars;
}

struct ChartImage {
    // Declared before the image because members are built in this order and the image takes the
    // form as its owner.
    ui::Form form{"ChartForm"};
    ui::Image image{&form, "Image"};
    ChartImage() { image.SetBounds(0, 0, 100, 500); } // 100 px per m, 10 px per mm/day
};

TEST(SoilCharts, HorizonAtDepthGivesBoundaryDepthsToTheUpperHorizon) {
    const SoilChartProfile p = Profile({0.4, 0.8}, {500, 35});
    struct Case {
        double depth;
        int horizon;
        double top;
    };
    // A boundary belongs to the horizon above it, with a small tolerance: 0.4009 m still counts as
    // the first horizon, 0.402 m as the second. A depth of 3.0 m, below the 1.2 m profile, gives
    // the last horizon.
    for (const Case& c : {Case{0.0, 1, 0.0}, Case{0.4, 1, 0.0}, Case{0.4009, 1, 0.0}, Case{0.402, 2, 0.4},
                          Case{3.0, 2, 0.4}}) {
        // A depth that is never a right answer, so a call that leaves `top` unset is noticed.
        double top = -1;
        EXPECT_EQ(HorizonAtDepth(p, c.depth, top), c.horizon) << c.depth;
        EXPECT_DOUBLE_EQ(top, c.top) << c.depth;
    }
}

TEST(SoilCharts, CapillaryRiseFromAWaterTableAtFourMetres) {
    ChartImage c;
    PlotCapillaryRise(c.image, Profile({4.0}, {500}), 4.0);
    const auto bars = NavyBars(c.image);
    // 4.0 / 0.05 = 80 steps, each 5 pixels high at 100 pixels per metre, which explains the 400
    // and 395 of the first bar.
    ASSERT_EQ(bars.size(), 80u) << "0.05 m steps from 4.0 m to the surface";
    EXPECT_EQ(bars[0].bottom, 400);
    EXPECT_EQ(bars[0].top, 395);
    EXPECT_EQ(bars[0].width, 100) << "99 mm/day is drawn as 10";
    // The bars run upwards from the table, and with a single horizon the rise cannot grow with the
    // distance from the water.
    for (size_t i = 1; i < bars.size(); ++i)
        EXPECT_LE(bars[i].width, bars[i - 1].width);
    EXPECT_EQ(bars.back().top, 0);
}

TEST(SoilCharts, WaterTableBelowTheImageDrawsOnlyTheStepsAbove) {
    ChartImage c;
    PlotCapillaryRise(c.image, Profile({1.0}, {500}), 6.0);
    const auto bars = NavyBars(c.image);
    // The 5 m of the image hold 100 steps of 0.05 m. One fewer is accepted because repeated
    // subtraction of 0.05 may miss the edge by a rounding error.
    ASSERT_GE(bars.size(), 99u) << "steps from 5.0 m up";
    ASSERT_LE(bars.size(), 100u);
    for (const Bar& b : bars) {
        EXPECT_LE(b.bottom, 500);
        // Pixel 200 is a depth of 2 m, which is 4 m above the table at 6 m. Bars drawn there must
        // have no width.
        if (b.bottom <= 200) {
            EXPECT_EQ(b.width, 0) << "the table lies 4 m or more below";
        }
    }
    EXPECT_GT(bars.front().width, 0);
}

TEST(SoilCharts, TheLeastPermeableHorizonCrossedLimitsTheRise) {
    ChartImage c;
    // No rise through an upper horizon without conductivity.
    PlotCapillaryRise(c.image, Profile({1.0, 3.0}, {0.0, 500}), 2.0);
    // Bars ending at pixel 100 or above lie wholly in the upper horizon, which is 1.0 m thick.
    // Those below are not restricted by it and are left out.
    for (const Bar& b : NavyBars(c.image))
        if (b.bottom <= 100) {
            EXPECT_EQ(b.width, 0);
        }
    // An upper horizon that lets less water rise than the lower one takes over the limit from its bottom.
    SoilChartProfile p = Profile({1.0, 3.0}, {20.0, 500});
    // Drawn on the image already used above. Bars of width 0 left over from the first drawing
    // would fail the comparison below, so the new plot has to replace the old one.
    PlotCapillaryRise(c.image, p, 2.0);
    const auto bars = NavyBars(c.image);
    for (const Bar& b : bars) {
        if (b.bottom > 100) continue;
        // The middle of the bar in metres: the mean of top and bottom divided by 100 pixels per
        // metre. A bar from 95 to 100 gives 0.975 m.
        const double zmid = (b.top + b.bottom) / 200.0;
        // The rate is cut at 10 mm/day, the full width of the chart, and then drawn at 10 pixels
        // per mm/day.
        const double upper = std::min(CapillaryRiseAtDepth(p.CRa[0], p.CRb[0], 20.0, zmid, 2.0), 10.0);
        EXPECT_EQ(b.width, rt::Round(10 * upper)) << zmid;
    }
}

TEST(SoilCharts, BandsReachTheBottomInTheLastColour) {
    ChartImage c;
    PaintHorizonBands(c.image, Profile({0.4, 0.8}, {500, 35}));
    std::vector<std::pair<int, ui::TColor>> bands;
    for (const ui::DrawOp& op : c.image.Picture.Ops)
        if (op.Kind == ui::DrawKind::Rectangle) {
            // Each band is painted down to the bottom edge and the next one covers its lower part.
            // The last colour therefore fills the image below the profile without a separate step.
            EXPECT_EQ(op.Points[1].Y, 500);
            bands.push_back({op.Points[0].Y, op.Brush.Color});
        }
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0], (std::pair{0, ui::clMaroon}));
    // The second horizon starts at 0.4 m, which is pixel 40.
    EXPECT_EQ(bands[1], (std::pair{40, ui::clOlive}));
}

} // namespace
