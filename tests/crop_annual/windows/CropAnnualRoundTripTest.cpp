// The annual crop editor's saves read back: random values typed into random fields of the editor's table,
// the fields other fields derive from among them (stages, canopy, temperatures), in calendar days and in
// degree-days, saved with Yes; the crop file must be taken by its reader, and the editor opened on it shows
// every field as it showed it when it was saved.
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "core/TempProcessing.h"
#include "crop_annual/CropSheetFields.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "crop_annual/windows/CropUnit.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/DialogForms.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"
#include "support/ConfirmAnswer.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"

#include <map>
#include <string>

namespace {

// The text of every field of the table the user can reach.
std::map<std::string, std::string> ShownFields(TCropNewMenu& m) {
    std::map<std::string, std::string> shown;
    for (const CropFieldSpec& spec : CropFields()) {
        TCropNewMenu::FieldRow* row = m.Row(spec.Name);
        if (row && row->Edit && test::Reachable(*row->Edit)) shown[spec.Name] = rt::Trim(row->Edit->Text());
    }
    return shown;
}

class CropAnnualRoundTrip : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;

    void SetUp() override {
        CreateDialogs();
        CreateCropAnnualForms();
        LoadInitialSettings();
        folder.CopyResource("DATA");
        LoadProjectRun(DataPath + "Wageningen.PRM", 1); // a temperature record that varies by day
        Language = 0;
        DialogAccepted = false;
        user.AllowMessages(); // a value a relation holds back is brought to it with a message
    }

    static void Load(const std::string& resource) {
        const int first = Crop.FirstCropDay, last = Crop.LastCropDay;
        Crop = rep_Crop{};
        Crop.FirstCropDay = first;
        Crop.LastCropDay = last;
        CropFile = "Crop.CRO";
        CropFileFull = DataPath + CropFile;
        if (!resource.empty()) rt::CopyFile(DataPath + resource, CropFileFull);
        ReadCropFile(CropFileFull);
        UpdateCropDaysFromGDD(Crop.FirstCropDay);
        DeriveCropTimings();
    }

    void RoundTrip(unsigned seed) {
        test::Dice dice(seed);
        Load(dice.Chance(50) ? "Generic.CRO" : "GenericGDD.CRO");
        std::map<std::string, std::string> shown, reopened;
        bool typed = false;
        user.OnModal("CropNewMenu", [&](ui::Form& f) {
            auto& m = static_cast<TCropNewMenu&>(f);
            for (int i = dice.Int(3, 10); i > 0; --i) {
                const CropFieldSpec& spec = dice.Pick(CropFields());
                TCropNewMenu::FieldRow* row = m.Row(spec.Name);
                if (!row || !row->Edit || row->Edit->ReadOnly || !spec.Min || !spec.Max ||
                    !test::Reachable(*row->Edit))
                    continue;
                if (row->On && !row->On->Checked()) continue;
                const double low = spec.Min(m.Work), high = spec.Max(m.Work);
                if (!(low <= high) || high - low > 1e6) continue;
                const int decimals = std::max(spec.Decimals, 0);
                test::TypeInto(*row->Edit, rt::FormatReal(dice.Real(low, high, decimals), 1, decimals));
                typed = true;
            }
            shown = ShownFields(m);
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            m.SaveButton.Click();
            if (m.Showing()) m.CancelButton.Click(); // nothing was changed: no question
        });
        OpenCropEditor(false);
        if (!typed) return;
        ASSERT_TRUE(test::ReadBack([] { Load(""); }));
        user.OnModal("CropNewMenu", [&](ui::Form& f) {
            auto& m = static_cast<TCropNewMenu&>(f);
            reopened = ShownFields(m);
            m.CancelButton.Click();
        });
        OpenCropEditor(false);
        for (const auto& [field, text] : shown)
            if (reopened.count(field)) EXPECT_EQ(reopened[field], text) << "field " << field;
    }
};

TEST_F(CropAnnualRoundTrip, RandomEditsAreReadAsShown) {
    for (unsigned seed : test::RoundTripSeeds()) {
        SCOPED_TRACE(test::RoundTripCase("annual crop editor", seed));
        RoundTrip(seed);
    }
}

} // namespace
