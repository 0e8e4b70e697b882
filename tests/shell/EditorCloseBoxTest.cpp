// The close box of an editor with unsaved edits asks as its exit button does: Cancel keeps the window
// open with the edit, No leaves the file as it was, Yes writes it.
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/Groundwater.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "crop_annual/windows/CropUnit.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/DialogForms.h"
#include "dialogs/ValidatedInput.h"
#include "groundwater/windows/GroundWaterUnit.h"
#include "groundwater/windows/GroundwaterForms.h"
#include "shell/ShellForms.h"
#include "support/ConfirmAnswer.h"
#include "support/CurrentCrop.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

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
             ASSERT_TRUE(g.EditDepth.TypeText("0.8"));
             ASSERT_TRUE(g.EditDepth.Leave());
         },
         [](ui::Form& f) { return rt::Trim(static_cast<TGroundWaterMenu&>(f).EditDepth.Text()) == "0.80"; },
         [] { return GroundWaterDepth == 80; }},
    };
    for (const Editor& e : editors) {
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
}

} // namespace
