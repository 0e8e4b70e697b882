// The close box of an editor with unsaved edits asks as its exit button does: Cancel keeps the window
// open with the edit, No leaves the file as it was, Yes writes it.
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/Groundwater.h"
#include "core/InitialConditions.h"
#include "core/Management.h"
#include "core/Project.h"
#include "core/SoilFile.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "crop_annual/windows/CropUnit.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "crop_perennial/windows/ForageCrop.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/DialogForms.h"
#include "dialogs/ValidatedInput.h"
#include "groundwater/windows/GroundWaterUnit.h"
#include "groundwater/windows/GroundwaterForms.h"
#include "initial_conditions/windows/IniCondFixture.h"
#include "initial_conditions/windows/IniCondNew.h"
#include "initial_conditions/windows/InitialConditionsForms.h"
#include "management/windows/IrriUnit.h"
#include "management/windows/ManagementForms.h"
#include "management/windows/ManagementUnit.h"
#include "management/windows/OffSeason.h"
#include "shell/ShellForms.h"
#include "soil/SoilTextures.h"
#include "soil/windows/SoilForms.h"
#include "soil/windows/SoilUnit.h"
#include "support/ConfirmAnswer.h"
#include "support/CropEditing.h"
#include "support/CurrentCrop.h"
#include "support/DataFiles.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"

#include <functional>
#include <string>

namespace {

struct Editor {
    const char* Name;
    const char* File;                      // in DATA, made current by Prepare
    std::function<void()> Prepare;         // the file and the state the editor opens on
    std::function<ui::Form&()> Form;       // the editor, shown modally by the test
    std::function<void(ui::Form&)> Change; // an edit the exit button asks about
    std::function<bool(ui::Form&)> Shows;  // the edit is still in the window
    std::function<bool()> Stored;          // the edit reached the program's state
};

// Cancel keeps the window open with the edit; No then closes it and nothing is stored or written; Yes
// stores and writes as the exit button's Yes does; without an edit the close box asks nothing (an
// unexpected question fails the scripted user).
void ExpectTheCloseBoxAsksAsTheExitButton(test::ProgramFolder& folder, test::ScriptedUser& user,
                                          const Editor& e) {
    SCOPED_TRACE(e.Name);
    e.Prepare();
    const std::string before = folder.Read(std::string("DATA/") + e.File);
    // Cancel keeps the window open with the edit; No then closes it and nothing is stored.
    test::ShowModal(user, e.Form(), [&](ui::Form& f) {
        e.Change(f);
        test::AnswerConfirm(user, &TConfirmForm::BitBtnCancel);
        EXPECT_FALSE(f.CloseByUser());
        EXPECT_TRUE(f.Showing());
        EXPECT_TRUE(e.Shows(f)) << "the edit is kept";
        test::AnswerConfirm(user, &TConfirmForm::BitBtnNo);
        EXPECT_TRUE(f.CloseByUser());
    });
    EXPECT_FALSE(e.Stored());
    EXPECT_EQ(folder.Read(std::string("DATA/") + e.File), before);
    // Yes stores and writes as the exit button's Yes does.
    test::ShowModal(user, e.Form(), [&](ui::Form& f) {
        e.Change(f);
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        EXPECT_TRUE(f.CloseByUser());
    });
    EXPECT_TRUE(e.Stored());
    EXPECT_NE(folder.Read(std::string("DATA/") + e.File), before);
    // Without an edit the close box asks nothing (an unexpected question fails the scripted user).
    test::ShowModal(user, e.Form(), [&](ui::Form& f) { EXPECT_TRUE(f.CloseByUser()); });
}

class EditorCloseBox : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateDialogs();
        CreateShellDialogs();
        CreateCropAnnualForms();
        CreateGroundwaterForms();
        ProgramSettings.DefaultTmin = 5.0;
        ProgramSettings.DefaultTmax = 25.0;
        ProgramSettings.GroundwaterConstant = true;
        Simulation.FirstSimDay = DateToDayNumber(1, 1, 2005);
        DialogAccepted = false;
    }
    // The confirm dialog is shared by the whole test program: it is left without a question, as a
    // program that asked none would have it.
    void TearDown() override {
        ConfirmForm->LabelQuestion.SetCaption("");
        ConfirmForm->LabelFileType.SetCaption("");
    }
};

const char* const ConstantGroundwater = "Field trial water table\n"
                                        "     7.1   : Selvanor Version (August 2023)\n"
                                        "     1     : groundwater table at fixed depth and with constant "
                                        "salinity\n"
                                        "\n"
                                        "   Day    Depth (m)    ECw (dS/m)\n"
                                        "====================================\n"
                                        "     1   1.5   2\n";

TEST_F(EditorCloseBox, AsksAsTheExitButtonAndEachAnswerDoesItsOwnThing) {
    const Editor editors[] = {
        {"annual crop", "Crop.CRO",
         [this] {
             WriteDefaultCrop();
             folder.Write("DATA/Crop.CRO", folder.Read("SIMUL/DEFAULT.CRO"));
             test::UseCropFile("Crop.CRO");
             CropNewMenu->RadioAllParam.SetChecked(true);
         },
         []() -> ui::Form& { return *CropNewMenu; },
         [](ui::Form& f) {
             auto& m = static_cast<TCropNewMenu&>(f);
             test::ShowSheetsOf(m.EditCCx);
             ASSERT_TRUE(test::TypeInto(m.EditCCx, "70"));
         },
         [](ui::Form& f) { return rt::Trim(static_cast<TCropNewMenu&>(f).EditCCx.Text()) == "70"; },
         [] { return Crop.CCx == 0.70; }},
        {"groundwater", "Field.GWT",
         [this] {
             folder.Write("DATA/Field.GWT", ConstantGroundwater);
             GroundWaterFile = "Field.GWT";
             GroundWaterFileFull = DataPath + GroundWaterFile;
             GetGwtForDay(GroundWaterFileFull, Simulation.FirstSimDay, GroundWaterDepth, GroundWaterEC);
         },
         []() -> ui::Form& { return *GroundWaterMenu; },
         [](ui::Form& f) {
             auto& g = static_cast<TGroundWaterMenu&>(f);
             ASSERT_TRUE(g.PageControlWT.SelectTab(1));
             test::TypeOver(g.EditDepth, "0.8");
             ASSERT_TRUE(g.EditDepth.Leave());
         },
         [](ui::Form& f) { return rt::Trim(static_cast<TGroundWaterMenu&>(f).EditDepth.Text()) == "0.80"; },
         [] { return GroundWaterDepth == 80; }},
    };
    for (const Editor& e : editors)
        ExpectTheCloseBoxAsksAsTheExitButton(folder, user, e);
}

// The editors that asked on their close box without Cancel: they ask as their exit button does now. They
// open on the soil and crop of the initial-condition windows, with a file of their own made current.
class EditorCloseBoxOfTheFieldEditors : public test::IniCondFixture {
protected:
    void SetUp() override {
        IniCondFixture::SetUp();
        CreateDialogs();
        CreateShellDialogs();
        CreateSoilForms();
        CreateManagementForms();
        CreateInitialConditionsForms();
        LoadSoilTextures(); // as the start window does
        ProgramSettings.EvapDepth = 15;
        ProgramSettings.DefaultCompartmentThickness = 0.10;
        DialogAccepted = false;
    }
    void TearDown() override {
        ConfirmForm->LabelQuestion.SetCaption("");
        ConfirmForm->LabelFileType.SetCaption("");
    }
};

std::string Trimmed(const ui::Edit& e) {
    return rt::Trim(e.Text());
}

TEST_F(EditorCloseBoxOfTheFieldEditors, InitialConditionsSoilFieldManagementOffSeasonAndIrrigation) {
    const Editor editors[] = {
        {"initial conditions", "Moist.SW0",
         [this] {
             folder.Write("DATA/Moist.SW0", "Moist layers\n"
                                            "    7.1   : Selvanor Version (August 2023)\n"
                                            "   -9.00  : initial canopy cover\n"
                                            "    0.000 : biomass\n"
                                            "   -9.00  : initial effective rooting depth\n"
                                            "    0.0   : water layer\n"
                                            "    0.00  : electrical conductivity\n"
                                            "    0     : soil water content specified for specific layers\n"
                                            "    1     : number of layers considered\n"
                                            "\n"
                                            "Thickness layer (m)     Water content (vol%)     ECe(dS/m)\n"
                                            "==============================================================\n"
                                            "         1.20                25.00                  1.00\n");
             SWCIniFile = "Moist.SW0";
             SWCIniFileFull = DataPath + SWCIniFile;
             LoadInitialConditionsFile(SWCIniFileFull, SurfaceWater, Simulation.InitialProfile);
         },
         []() -> ui::Form& { return *IniCondMenu; },
         [](ui::Form& f) {
             auto& m = static_cast<TIniCondMenu&>(f);
             ASSERT_TRUE(m.IniPageControl.SelectTab(3));
             ASSERT_TRUE(m.SpinButtonBini.ClickUp());
             ASSERT_TRUE(m.SpinButtonBini.ClickUp());
         },
         [](ui::Form& f) { return Trimmed(static_cast<TIniCondMenu&>(f).EditBini) == "0.002"; },
         [] { return std::abs(Simulation.StartBiomass - 0.002) < 1e-12; }},
        {"soil", "Trial.SOL",
         [] {
             SoilDescription = "Trial field";
             SoilProfile.CurveNumber = 61; // within the soil editor's limits, as a soil file holds it
             SoilFile = "Trial.SOL";
             SoilFileFull = DataPath + SoilFile;
             SaveSoilProfile(SoilFileFull);
             LoadSoilProfile(SoilFileFull);
         },
         []() -> ui::Form& { return *SoilNewMenu; },
         [](ui::Form& f) {
             auto& m = static_cast<TSoilNewMenu&>(f);
             ASSERT_TRUE(m.PageControlSoilProfile.SelectTab(1));
             ASSERT_TRUE(test::TypeInto(m.EditWP[0], "12"));
         },
         [](ui::Form& f) { return rt::StrToFloat(Trimmed(static_cast<TSoilNewMenu&>(f).EditWP[0])) == 12.0; },
         [] { return SoilHorizons[0].WP == 12.0; }},
        {"field management", "field.MAN",
         [] {
             SetFieldManagementToNone();
             ManagementDescription = "Straw mulch";
             FieldManagement.MulchCoverSeason = 40;
             ManagementFile = "field.MAN";
             ManagementFileFull = DataPath + ManagementFile;
             SaveFieldManagement(ManagementFileFull);
             LoadFieldManagement(ManagementFileFull);
         },
         []() -> ui::Form& { return *ManagementMenu; },
         [](ui::Form& f) {
             auto& m = static_cast<TManagementMenu&>(f);
             ASSERT_TRUE(test::TypeInto(m.EditProcentMulch, "70"));
         },
         [](ui::Form& f) { return Trimmed(static_cast<TManagementMenu&>(f).EditProcentMulch) == "70"; },
         [] { return FieldManagement.MulchCoverSeason == 70; }},
        {"off-season", "straw.OFF",
         [this] {
             folder.Write(
                 "DATA/straw.OFF",
                 "Straw\n"
                 "     7.1       : Selvanor Version (August 2023)\n"
                 "    30         : percentage (%) of ground surface covered by mulches BEFORE growing "
                 "period\n"
                 "    30         : percentage (%) of ground surface covered by mulches AFTER growing "
                 "period\n"
                 "    50         : effect (%) of mulches on reduction of soil evaporation\n"
                 "     0         : number of irrigation events BEFORE growing period\n"
                 "     0.0       : quality of irrigation water BEFORE growing period (dS/m)\n"
                 "     0         : number of irrigation events AFTER growing period\n"
                 "     0.0       : quality of irrigation water AFTER growing period (dS/m)\n"
                 "   100         : percentage (%) of soil surface wetted by off-season irrigation\n");
             OffSeasonFile = "straw.OFF";
             OffSeasonFileFull = DataPath + OffSeasonFile;
             LoadOffSeasonFile(OffSeasonFileFull);
         },
         []() -> ui::Form& { return *OffSeasonForm; },
         [](ui::Form& f) { test::TypeOver(static_cast<TOffSeasonForm&>(f).DescriptionEdit, "Plastic"); },
         [](ui::Form& f) { return static_cast<TOffSeasonForm&>(f).DescriptionEdit.Text() == "Plastic"; },
         [] { return OffSeasonDescription == "Plastic"; }},
        {"irrigation", "Trial.IRR",
         [this] {
             folder.Write("DATA/Trial.IRR", test::OneIrrigationSchedule("Trial schedule"));
             IrrigationFile = "Trial.IRR";
             IrrigationFileFull = DataPath + IrrigationFile;
             LoadIrrigationHeader(IrrigationFileFull);
         },
         []() -> ui::Form& { return *IrrigationMenu; },
         [](ui::Form& f) {
             test::TypeOver(static_cast<TIrrigationMenu&>(f).IrriDescriptionEdit, "Drip trial");
         },
         [](ui::Form& f) {
             return static_cast<TIrrigationMenu&>(f).IrriDescriptionEdit.Text() == "Drip trial";
         },
         [] { return IrrigationDescription == "Drip trial"; }},
    };
    for (const Editor& e : editors)
        ExpectTheCloseBoxAsksAsTheExitButton(folder, user, e);
}

// Without a file, the exit button makes the edits the environment's at once; the close box asks first
// whether to keep them: Cancel keeps the window with the edit, No takes nothing, Yes takes them.
TEST_F(EditorCloseBoxOfTheFieldEditors, WithoutAFileTheCloseBoxAsksWhetherToKeepTheEdits) {
    struct Case {
        const char* Name;
        std::function<void()> Prepare; // no file of the kind
        std::function<ui::Form&()> Form;
        std::function<void(ui::Form&)> Change;
        std::function<bool()> Taken;
    };
    const Case cases[] = {
        {"field management",
         [] {
             SetFieldManagementToNone();
             ManagementFile = ManagementFileFull = NoFileName;
         },
         []() -> ui::Form& { return *ManagementMenu; },
         [](ui::Form& f) {
             ASSERT_TRUE(test::TypeInto(static_cast<TManagementMenu&>(f).EditProcentMulch, "70"));
         },
         [] { return FieldManagement.MulchCoverSeason == 70; }},
        {"off-season",
         [] {
             SetOffSeasonToNone();
             OffSeasonFile = OffSeasonFileFull = NoFileName;
         },
         []() -> ui::Form& { return *OffSeasonForm; },
         [](ui::Form& f) {
             auto& o = static_cast<TOffSeasonForm&>(f);
             test::ShowSheetsOf(o.BeforeBox);
             ASSERT_TRUE(o.BeforeBox.Pick(3));
         },
         [] { return FieldManagement.MulchCoverBefore == 30; }},
    };
    for (const Case& c : cases)
        for (int language : {0, 1}) {
            SCOPED_TRACE(std::string(c.Name) + (language == 1 ? ", French" : ""));
            Language = language;
            c.Prepare();
            const test::ConfirmQuestion asked =
                language == 1 ? test::ConfirmQuestion{"Garder les modifications", "pour la simulation ?"}
                              : test::ConfirmQuestion{"Keep changes", "for the simulation ?"};
            const SharedStateSnapshot before;
            test::ShowModal(user, c.Form(), [&](ui::Form& f) {
                c.Change(f);
                test::AnswerConfirm(user, &TConfirmForm::BitBtnCancel, asked);
                EXPECT_FALSE(f.CloseByUser());
                EXPECT_TRUE(f.Showing());
                test::AnswerConfirm(user, &TConfirmForm::BitBtnNo, asked);
                EXPECT_TRUE(f.CloseByUser());
            });
            EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before)) << "No takes nothing";
            test::ShowModal(user, c.Form(), [&](ui::Form& f) {
                c.Change(f);
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes, asked);
                EXPECT_TRUE(f.CloseByUser());
            });
            EXPECT_TRUE(c.Taken());
        }
    Language = 0;
}

// A new first day is an edit as any other on the close box: the close box asks as about a parameter,
// Cancel keeps the window with the day shown, No takes nothing (not the day either: the crop, the
// simulation period and everything else stay as the window found them) and Yes takes the day. The Main
// Menu button itself takes a new first day without a question.
class CropEditorCloseBox : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateDialogs();
        CreateShellDialogs();
        CreateCropAnnualForms();
        CreateCropPerennialForms();
        folder.CopyResource("DATA");
        LoadProjectRun(DataPath + "Wageningen.PRM", 1);
    }
    void TearDown() override {
        Language = 0;
        ConfirmForm->LabelQuestion.SetCaption("");
        ConfirmForm->LabelFileType.SetCaption("");
    }
    // The period unlinked from the crop, 1 March to 18 December 1992.
    static void UnlinkPeriod() {
        Simulation.PeriodFollowsCrop = false;
        Simulation.FirstSimDay = DateToDayNumber(1, 3, 1992);
        Simulation.LastSimDay = DateToDayNumber(18, 12, 1992);
    }
};

TEST_F(CropEditorCloseBox, ANewFirstDayIsAskedAboutAndNoTakesNothing) {
    struct Editor {
        const char* Name;
        std::function<void()> Prepare; // the crop made current
        TCropNewMenu* Form;
    };
    const Editor editors[] = {
        {"annual", [] {}, CropNewMenu},
        {"perennial",
         [this] {
             ClimDataSetName = TemperatureFile = CalendarFile = NoFileName;
             Simulation.CultivationYear = 1;
             test::WriteForageCrop(folder, 1992);
         },
         CropPlusMenu},
    };
    // The first day moved a month on by its month box, or a year on by its year typed and left.
    struct Change {
        const char* How;
        std::function<void(TCropNewMenu&)> Act;
        int Months, Years;
    };
    const Change changes[] = {
        {"month",
         [](TCropNewMenu& m) {
             test::ShowSheetsOf(m.ComboMonth);
             ASSERT_TRUE(m.ComboMonth.Pick(m.ComboMonth.ItemIndex() + 1));
         },
         1, 0},
        {"year",
         [](TCropNewMenu& m) {
             test::ShowSheetsOf(m.EditYear);
             ASSERT_TRUE(test::TypeInto(m.EditYear, "1993"));
         },
         0, 1},
    };
    for (const Editor& e : editors)
        for (const Change& change : changes)
            for (int language : {0, 1}) {
                SCOPED_TRACE(std::string(e.Name) + ", a new " + change.How + (language ? ", French" : ""));
                Language = language;
                LoadProjectRun(DataPath + "Wageningen.PRM", 1);
                e.Prepare();
                UnlinkPeriod();
                int d, m, y;
                DayNumberToDate(Crop.FirstCropDay, d, m, y);
                const int newDay = DateToDayNumber(d, m + change.Months, y + change.Years);
                // The editor opened and left with Cancel first: its opening sets a few run values of its own.
                test::EditCrop(user, *e.Form, [](TCropNewMenu&) {});
                const SharedStateSnapshot before;
                const std::string file = folder.Read("DATA/" + CropFile);
                const test::ConfirmQuestion asked =
                    language == 1
                        ? test::ConfirmQuestion{"Enregistrer les modifications", "au Fichier de Culture ?"}
                        : test::ConfirmQuestion{"Save changes", "to Crop File ?"};
                // Cancel keeps the window and the day shown; No then closes it and takes nothing.
                test::EditCropClosedByScript(user, *e.Form, [&](TCropNewMenu& m) {
                    change.Act(m);
                    ASSERT_EQ(m.Work.SowingDay, newDay);
                    test::AnswerConfirm(user, &TConfirmForm::BitBtnCancel, asked);
                    EXPECT_FALSE(m.CloseByUser());
                    ASSERT_TRUE(m.Showing());
                    EXPECT_EQ(m.Work.SowingDay, newDay) << "the day is kept in the window";
                    test::AnswerConfirm(user, &TConfirmForm::BitBtnNo, asked);
                    EXPECT_TRUE(m.CloseByUser());
                });
                EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before)) << "No takes nothing";
                EXPECT_EQ(folder.Read("DATA/" + CropFile), file);
                // Yes takes the day.
                test::EditCropClosedByScript(user, *e.Form, [&](TCropNewMenu& m) {
                    change.Act(m);
                    test::AnswerConfirm(user, &TConfirmForm::BitBtnYes, asked);
                    EXPECT_TRUE(m.CloseByUser());
                });
                EXPECT_EQ(Crop.FirstCropDay, newDay);
                // Main Menu takes a new day without a question (an unexpected one fails the scripted user).
                before.Restore();
                test::EditCropClosedByScript(user, *e.Form, [&](TCropNewMenu& m) {
                    change.Act(m);
                    EXPECT_TRUE(m.SaveButton.Click());
                });
                EXPECT_EQ(Crop.FirstCropDay, newDay);
            }
}

} // namespace

// A value out of its field's range, typed and not yet left: Cancel leaves the editor at once, without a
// word about the value, which is given back rather than held; the file keeps its bytes and nothing of the
// value reaches the state. (The close box of these editors asks about the edits: the typed value is
// refused there with a word and given back, and the editor is left in the same press; see
// EditTransitions.EveryEditorIsLeftByEveryExitAfterARefusedSaveWithItsFileAsItWas.)
TEST_F(EditorCloseBoxOfTheFieldEditors, CancelLeavesWhateverAFieldHolds) {
    struct Case {
        const char* Name;
        const char* File;
        std::function<void()> Prepare;
        std::function<ui::Form&()> Form;
        std::function<ui::Edit&(ui::Form&)> Field;
        const char* OutOfRange;
        std::function<ui::Button&(ui::Form&)> Cancel;
    };
    const Case cases[] = {
        {"field management", "field.MAN",
         [] {
             SetFieldManagementToNone();
             ManagementDescription = "Straw mulch";
             ManagementFile = "field.MAN";
             ManagementFileFull = DataPath + ManagementFile;
             SaveFieldManagement(ManagementFileFull);
             LoadFieldManagement(ManagementFileFull);
         },
         []() -> ui::Form& { return *ManagementMenu; },
         [](ui::Form& f) -> ui::Edit& { return static_cast<TManagementMenu&>(f).EditProcentMulch; }, "170",
         [](ui::Form& f) -> ui::Button& { return static_cast<TManagementMenu&>(f).CancelButton; }},
        {"soil", "Trial.SOL",
         [] {
             SoilDescription = "Trial field";
             SoilProfile.CurveNumber = 61;
             SoilFile = "Trial.SOL";
             SoilFileFull = DataPath + SoilFile;
             SaveSoilProfile(SoilFileFull);
             LoadSoilProfile(SoilFileFull);
         },
         []() -> ui::Form& { return *SoilNewMenu; },
         [](ui::Form& f) -> ui::Edit& { return static_cast<TSoilNewMenu&>(f).EditCN; }, "250",
         [](ui::Form& f) -> ui::Button& { return static_cast<TSoilNewMenu&>(f).CancelButton; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Prepare();
        const std::string bytes = folder.Read(std::string("DATA/") + c.File);
        const SharedStateSnapshot before;
        test::ShowModal(user, c.Form(), [&](ui::Form& f) {
            test::ShowSheetsOf(c.Field(f));
            test::TypeOver(c.Field(f), c.OutOfRange);
            EXPECT_TRUE(c.Cancel(f).Click());
            EXPECT_FALSE(f.Showing()) << "the editor is left at once";
            if (f.Showing()) f.ModalResult = ui::mrCancel;
        });
        EXPECT_EQ(folder.Read(std::string("DATA/") + c.File), bytes);
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before));
    }
}
