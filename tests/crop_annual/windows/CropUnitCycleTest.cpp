// The annual crop editor's cycle as the calendar, mode, canopy, root and ET sheets show it: a degree-day
// cycle the temperature record does not hold, the degree-days of the stages, the year bar, the default
// day, the regrowth cover, the root zone a soil restricts and the decline per degree-day.
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "core/TempProcessing.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "crop_annual/windows/CropUnit.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/DialogForms.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Numbers.h"
#include "support/CurrentCrop.h"
#include "support/FieldInput.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <functional>
#include <string>

using testing::HasSubstr;

namespace {

class CropEditorCycle : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateDialogs();
        CreateCropAnnualForms();
        ProgramSettings.DefaultTmin = 5.0;
        ProgramSettings.DefaultTmax = 25.0;
        ProgramSettings.GroundwaterConstant = true;
        DialogAccepted = false;
    }
    // The shipped degree-day crop, made current as the main window's crop selection does for FirstDay.
    void LoadDegreeDayCrop(int FirstDay) {
        folder.CopyResource("DATA/GenericGDD.CRO");
        folder.Write("DATA/Crop.CRO", folder.Read("DATA/GenericGDD.CRO"));
        test::UseCropFile("Crop.CRO");
        Crop.FirstCropDay = FirstDay;
        UpdateCropDaysFromGDD(Crop.FirstCropDay);
    }
    void LoadWageningen() {
        LoadInitialSettings();
        folder.CopyResource("DATA");
        LoadProjectRun(DataPath + "Wageningen.PRM", 1); // temperatures up to 31 December 1999
    }
    void Edit(std::function<void(TCropNewMenu&)> work, bool limited = false) {
        user.OnModal("CropNewMenu", [work](ui::Form& f) {
            auto& m = static_cast<TCropNewMenu&>(f);
            work(m);
            if (f.Showing()) m.CancelButton.Click();
        });
        (limited ? CropNewMenu->RadioSpecificParam : CropNewMenu->RadioAllParam).SetChecked(true);
        CropNewMenu->ShowModal();
    }
    static void Go(ui::Control& field) { test::ShowSheetsOf(field); }
    static void Type(ui::Edit& e, const std::string& text) { test::TypeInto(e, text); }
};

const char* const RangeMessage = "ERROR:\rDegree-days exceed range of temperature file";

// A degree-day crop whose cycle runs past the temperature record: the editor says so on opening and keeps
// the crop from being saved, whatever is typed; a first day the record holds makes it whole again, with the
// degree-days of the file.
TEST_F(CropEditorCycle, ADegreeDayCycleBeyondTheRecordIsReportedAndNeverSaved) {
    LoadWageningen();
    LoadDegreeDayCrop(DateToDayNumber(1, 11, 1999));
    ASSERT_EQ(Crop.DaysToMaturity, -9) << "the record ends before the cycle";
    const std::string file = folder.Read("DATA/Crop.CRO");
    const rep_Crop stored = Crop;
    user.ExpectMessage(RangeMessage);
    Edit([&](TCropNewMenu& m) {
        EXPECT_EQ(user.Messages().size(), 1u) << "reported on opening";
        EXPECT_FALSE(m.SaveButton.Enabled);
        EXPECT_FALSE(m.SaveAsButton.Enabled);
        Type(m.EditCCx, "81");
        EXPECT_FALSE(m.SaveButton.Enabled) << "still missing after an edit";
        EXPECT_FALSE(m.SaveButton.Click());
        EXPECT_TRUE(m.Showing());
        const rep_Crop& c = m.Work.c;
        EXPECT_EQ(c.GDDToFloweringStart, stored.GDDToFloweringStart);
        EXPECT_EQ(c.GDDFlowering, stored.GDDFlowering);
        EXPECT_EQ(c.GDDHIBuildUp, stored.GDDHIBuildUp);
        EXPECT_DOUBLE_EQ(c.CGCPerGDD, stored.CGCPerGDD);
        // A first day whose cycle the record holds.
        Go(m.ComboMonth);
        ASSERT_TRUE(m.ComboMonth.Pick(3)); // April
        EXPECT_TRUE(m.SaveButton.Enabled);
        EXPECT_TRUE(m.SaveAsButton.Enabled);
        EXPECT_GT(c.DaysToMaturity, 0);
        EXPECT_EQ(c.GDDToMaturity, stored.GDDToMaturity);
        EXPECT_EQ(c.GDDToFloweringStart, stored.GDDToFloweringStart);
        EXPECT_EQ(c.GDDFlowering, stored.GDDFlowering);
        EXPECT_EQ(c.GDDHIBuildUp, stored.GDDHIBuildUp);
        EXPECT_EQ(m.EmergenceDateLabel.Caption().empty(), false);
        m.CancelButton.Click();
    });
    EXPECT_EQ(folder.Read("DATA/Crop.CRO"), file) << "nothing written";
}

} // namespace

namespace {

// A degree-day crop whose canopy has declined completely before maturity, opened and left without an
// edit: nothing asks to be saved, and its decline per degree-day is the one of the file.
TEST_F(CropEditorCycle, AnUnchangedDegreeDayCropWhoseCanopyDiesBeforeMaturityIsNotSaved) {
    LoadWageningen();
    folder.CopyResource("DATA/GenericGDD.CRO");
    std::string text = folder.Read("DATA/GenericGDD.CRO");
    const std::string cdc = "     0.012028  : CDC for GGDays";
    ASSERT_NE(text.find(cdc), std::string::npos);
    text.replace(text.find(cdc), cdc.size(), "     0.030000  : CDC for GGDays");
    for (bool limited : {true, false}) {
        SCOPED_TRACE(limited ? "limited set" : "full set");
        folder.Write("DATA/Crop.CRO", text);
        test::UseCropFile("Crop.CRO");
        Crop.FirstCropDay = DateToDayNumber(1, 5, 1999);
        UpdateCropDaysFromGDD(Crop.FirstCropDay);
        ASSERT_GT(Crop.DaysToMaturity, 0);
        const rep_Crop stored = Crop;
        Edit(
            [&](TCropNewMenu& m) {
                EXPECT_NEAR(m.Work.c.CDCPerGDD, stored.CDCPerGDD, 1e-6);
                // Every sheet looked at, and a stage moved and put back.
                for (int i = 0; i < m.CropPages.PageCount(); ++i)
                    if (m.CropPages.Pages(i).TabVisible) m.CropPages.SelectTab(i);
                Go(m.SpinButtonL123);
                ASSERT_TRUE(m.SpinButtonL123.ClickUp());
                ASSERT_TRUE(m.SpinButtonL123.ClickDown());
                EXPECT_NEAR(m.Work.c.CDCPerGDD, stored.CDCPerGDD, 1e-6);
                m.SaveButton.Click(); // no question is answered: none may be asked
                EXPECT_FALSE(m.Showing());
            },
            limited);
        EXPECT_EQ(folder.Read("DATA/Crop.CRO"), text);
    }
}

} // namespace
