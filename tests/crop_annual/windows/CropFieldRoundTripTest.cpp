// What a field of the crop editor shows once it is left is what the crop file keeps: typed, saved and read
// again, in calendar days and in degree-days, every field shows the same text and so do the others.
#include "core/CropFile.h"
#include "core/CropResponse.h"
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
#include "engine/SeasonRunner.h"
#include "project_files/ProjectLoading.h"
#include "results/OutputColumns.h"
#include "results/OutputReaders.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "support/ConfirmAnswer.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/TextHelpers.h"

#include <map>
#include <string>

namespace {

using Shown = std::map<std::string, std::string>;

// Every field's text; a field out of sight (which may keep an old text) is marked. A page behind another
// is not out of sight: its tab brings it.
void CollectEdits(const ui::Control& c, Shown& out, bool hidden = false) {
    hidden = hidden || (!c.Visible && c.Type() != ui::ControlType::TabSheet);
    if (const auto* e = dynamic_cast<const ui::CustomEdit*>(&c))
        out[c.Name] = rt::Trim(e->Text()) + (hidden ? " (hidden)" : "");
    for (const ui::Control* child : c.Controls())
        CollectEdits(*child, out, hidden);
}

ui::Edit* FindEdit(ui::Control& c, const std::string& name) {
    if (c.Name == name) return dynamic_cast<ui::Edit*>(&c);
    for (ui::Control* child : c.Controls())
        if (ui::Edit* e = FindEdit(*child, name)) return e;
    return nullptr;
}

class CropFieldRoundTrip : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;
    void SetUp() override {
        // The example's first run: a temperature record that is not the same every day.
        CreateDialogs();
        CreateCropAnnualForms();
        LoadInitialSettings();
        folder.CopyResource("DATA");
        LoadProjectRun(DataPath + "Wageningen.PRM", 1);
        Language = 0;
        DialogAccepted = false;
    }
    // DATA/Crop.CRO read as the program reads the current crop at a start.
    static void Load() {
        const int first = Crop.FirstCropDay, last = Crop.LastCropDay;
        Crop = rep_Crop{};
        Crop.FirstCropDay = first;
        Crop.LastCropDay = last;
        CropFile = "Crop.CRO";
        CropFileFull = DataPath + CropFile;
        ReadCropFile(CropFileFull);
        UpdateCropDaysFromGDD(Crop.FirstCropDay);
        DeriveCropTimings();
    }
    void Start(const char* resource) {
        folder.Write("DATA/Crop.CRO", folder.Read(std::string("DATA/") + resource));
        Load();
    }
    // Every edit of the editor in the full set, as it opens on the current crop.
    Shown Look() {
        Shown s;
        user.OnModal("CropNewMenu", [&](ui::Form& f) {
            CollectEdits(f, s);
            static_cast<TCropNewMenu&>(f).CancelButton.Click();
        });
        OpenCropEditor(false);
        return s;
    }
};

TEST_F(CropFieldRoundTrip, EveryFieldTypedSavedAndReadAgainShowsWhatItShowedWhenLeft) {
    enum Modes { Days = 1, DegreeDays = 2, Both = 3 };
    struct Case {
        const char* field;
        const char* text;
        int modes = Both;
        ui::Button TCropNewMenu::*opens = nullptr; // what makes the field typeable, when it shows
    };
    const Case cases[] = {
        // Canopy and stages.
        {"EditPlantDens", "200000"},
        {"EditCoverSeedling", "5.555"},
        {"EditCCo", "1.337"},
        {"EditCCx", "85.5"},
        {"EditL0", "9"},
        {"EditL12", "46", Both, &TCropNewMenu::ButtonArrowDown},
        {"EditL123", "104"},
        {"EditL1234", "131"},
        {"EditCGC", "13.77", Days},
        {"EditGDDCGC", "1.6666", DegreeDays, &TCropNewMenu::ButtonArrowUP},
        {"EditCDC", "9.46"},
        {"EditL4", "31"},
        {"EditGDDCDC", "0.9876", DegreeDays},
        // Flowering and the harvest index.
        {"EditFlowering", "66"},
        {"EditFlowerDuration", "12"},
        {"EditYDuration", "45"},
        {"EditGDDaysToHIo", "600", DegreeDays},
        {"EditExcess", "40"},
        // Roots.
        {"EditZ1", "0.255"},
        {"EditZ3", "1.333"},
        {"EditTZmax", "90"},
        {"EditZrN", "2.25"},
        {"EditStop", "0.04567"},
        {"EditSbottom", "0.01234"},
        // ET.
        {"EditKcTop", "1.055"},
        {"EditKcDecline", "0.2345"},
        {"EditCCeffectLate", "60"},
        // Water stress.
        {"EditpLeafdefUL", "0.205"},
        {"EditpLeafdefLL", "0.655"},
        {"EditShapeLeaf", "2.55"},
        {"Editpdef", "0.555"},
        {"EditShapeStom", "4.45"},
        {"EditpSenescence", "0.805"},
        {"EditShapeSen", "1.75"},
        {"EditpPollination", "0.925"},
        {"EditAnaero", "7"},
        // Temperature.
        {"EditTbase", "6.25"},
        {"EditTx", "31.15"},
        {"EditGDtranspLow", "12.35"},
        {"EditTcold", "9"},
        {"EditTheat", "38"},
        // Salinity.
        {"EditECemin", "3"},
        {"EditECemax", "14"},
        {"EditDistortion", "30"},
        {"EditResponseECsw", "120"},
        // Production.
        {"EditWPgram", "18.35"},
        {"EditWPyPr", "90", Both, &TCropNewMenu::ButtonWPy},
        {"EditWPadapted", "80", Both, &TCropNewMenu::AdaptedButton},
        {"EditHI", "45"},
        {"EditHIadd", "7"},
        {"EditHIincr", "20"},
        {"EditDryMatter", "30"},
        {"EditWater", "65"},
        // Fertility.
        {"EditSFStress", "40"},
        {"EditFertCGC", "2.345"},
        {"EditFertCCx", "0.855"},
        {"EditFertWP", "1.555"},
        {"EditFertDecline", "1.235"},
    };
    for (const int mode : {Days, DegreeDays}) {
        for (const Case& c : cases) {
            if (!(c.modes & mode)) continue;
            SCOPED_TRACE(std::string(mode == Days ? "calendar days: " : "degree-days: ") + c.field + " " +
                         c.text);
            Start(mode == Days ? "Generic.CRO" : "GenericGDD.CRO");
            std::string before, shown;
            Shown edited;
            user.OnModal("CropNewMenu", [&](ui::Form& f) {
                auto& m = static_cast<TCropNewMenu&>(f);
                ui::Edit* e = FindEdit(m, c.field);
                ASSERT_NE(e, nullptr);
                if (c.opens && (m.*c.opens).Visible) {
                    test::ShowSheetsOf(m.*c.opens);
                    ASSERT_TRUE((m.*c.opens).Click());
                }
                before = rt::Trim(e->Text());
                ASSERT_TRUE(test::TypeInto(*e, c.text));
                shown = rt::Trim(e->Text());
                CollectEdits(m, edited);
                test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                ASSERT_TRUE(m.SaveButton.Click());
            });
            OpenCropEditor(false);
            EXPECT_NE(shown, before) << "the row types a new value";
            Load();
            const Shown read = Look();
            std::string again = read.at(c.field);
            if (again.ends_with(" (hidden)")) again.resize(again.size() - 9);
            EXPECT_EQ(again, shown);
            // The others too, where both showings have them in sight.
            for (const auto& [name, text] : edited)
                if (!text.ends_with("(hidden)") && !read.at(name).ends_with("(hidden)"))
                    EXPECT_EQ(read.at(name), text) << name;
        }
    }
}

// The editor and the crop file's reader hold a field to one entry of the table of limits: a value beyond
// it is brought back to the entry's limit as it is typed, and refused, naming the same field, when a file
// holds it.
TEST_F(CropFieldRoundTrip, TheEditorAndTheReaderHoldAFieldToTheSameLimits) {
    struct Case {
        const char* field;
        int line; // of the crop file
        const char* beyond;
        const char* shown; // the limit the editor brings it to
    };
    const Case cases[] = {
        {"EditKcTop", 35, "1.60", "1.50"}, {"EditWPgram", 61, "45.0", "40.0"},
        {"EditHIincr", 68, "130", "127"},  {"EditDryMatter", 78, "0", "1"},
        {"EditAnaero", 20, "16", "15"},    {"EditTcold", 27, "16", "+15"},
        {"EditECemax", 31, "60", "50"},    {"EditZ3", 38, "4.50", "4.00"},
        {"EditHI", 64, "1", "2"},          {"EditpLeafdefLL", 12, "0.85", "0.80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const CropFieldSpec* spec = FindCropField(c.field);
        ASSERT_NE(spec, nullptr);
        ASSERT_NE(spec->Held, nullptr) << "the field holds no entry of the table";
        Start("Generic.CRO");
        user.OnModal("CropNewMenu", [&](ui::Form& f) {
            auto& m = static_cast<TCropNewMenu&>(f);
            ui::Edit* e = FindEdit(m, c.field);
            ASSERT_NE(e, nullptr);
            test::ShowSheetsOf(*e);
            user.ExpectMessage(testing::HasSubstr("value is"));
            test::TypeInto(*e, c.beyond);
            EXPECT_EQ(rt::Trim(e->Text()), c.shown);
            ASSERT_TRUE(m.CancelButton.Click());
        });
        OpenCropEditor(false);
        std::vector<std::string> lines = test::SplitLines(folder.Read("DATA/Crop.CRO"));
        lines[c.line - 1] = std::string(6, ' ') + c.beyond + "     : edited";
        folder.Write("DATA/Crop.CRO", test::JoinLf(lines));
        try {
            ReadCropFile(CropFileFull);
            ADD_FAILURE() << "the file was taken";
        } catch (const rt::InOutError& e) {
            EXPECT_EQ(e.Line(), c.line);
            EXPECT_THAT(e.What(), testing::StartsWith(spec->Held->English));
        }
    }
}

// A crop in degree-days: typing its plant density derives its canopy growth per degree-day again. The CGC
// per day the editor then shows is the one the file keeps, the reopened editor shows and a run takes.
TEST_F(CropFieldRoundTrip, ADegreeDayCropShowsSavesAndReopensTheCGCPerDayARunTakes) {
    Start("GenericGDD.CRO");
    std::string shown;
    user.OnModal("CropNewMenu", [&](ui::Form& f) {
        auto& m = static_cast<TCropNewMenu&>(f);
        test::ShowSheetsOf(m.EditPlantDens);
        ASSERT_TRUE(test::TypeInto(m.EditPlantDens, "300000"));
        shown = m.LabelCGCValue.Caption();
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        ASSERT_TRUE(m.SaveButton.Click());
    });
    OpenCropEditor(false);
    rep_Crop saved;
    ReadCropRecord(DataPath + "Crop.CRO", saved);
    Load(); // as a run takes the crop
    const auto perDay = [](double cgc) { return rt::Trim(rt::FormatReal(100 * cgc, 8, 1)) + " %/day"; };
    EXPECT_EQ(shown, perDay(Crop.CGC));
    EXPECT_EQ(rt::FormatReal(saved.CGC, 12, 5), rt::FormatReal(Crop.CGC, 12, 5));
    std::string reopened;
    user.OnModal("CropNewMenu", [&](ui::Form& f) {
        auto& m = static_cast<TCropNewMenu&>(f);
        reopened = m.LabelCGCValue.Caption();
        ASSERT_TRUE(m.CancelButton.Click());
    });
    OpenCropEditor(false);
    EXPECT_EQ(reopened, shown);
}

} // namespace

namespace {

// A crop in calendar days switched to degree-days and back with nothing else changed is the crop it was:
// its CGC and CDC, what the editor shows of its canopy, and a season with it.
class CropModeSwitch : public CropFieldRoundTrip {
protected:
    // Switches the mode in one showing of the editor and saves, then reads the crop again; the fields as
    // they were shown when saved.
    Shown SwitchAndSave(ui::RadioButton TCropNewMenu::*mode) {
        Shown shown;
        user.OnModal("CropNewMenu", [&](ui::Form& f) {
            auto& m = static_cast<TCropNewMenu&>(f);
            test::ShowSheetsOf(m.*mode);
            ASSERT_TRUE((m.*mode).Click());
            CollectEdits(m, shown);
            shown["LabelCGCValue"] = m.LabelCGCValue.Caption();
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            ASSERT_TRUE(m.SaveButton.Click());
        });
        OpenCropEditor(false);
        Load();
        return shown;
    }
    // The biomass of the example's first season (1992) with its crop file holding `crop`.
    double Biomass1992(const std::string& crop) {
        folder.Write("DATA/Generic.CRO", crop);
        LoadProjectForRunning(DataPath + "Wageningen.PRM");
        SeasonRunner runner;
        runner.Activate();
        rep_StopPoint first;
        first.RunNrToGo = 1;
        runner.Continue(first);
        runner.CloseOutputsForViewing();
        const std::vector<rep_OutputLine> runs = ReadRunLines(SimulPath + "Run.OUT");
        runner.Close(false);
        if (runs.empty()) {
            ADD_FAILURE() << "no season";
            return -1;
        }
        return runs.front()(ColumnNr(RunOut::Biomass));
    }
};

TEST_F(CropModeSwitch, SavedInDegreeDaysAndSwitchedBackTheCropKeepsItsCanopyAndItsSeason) {
    Start("Generic.CRO");
    const rep_Crop original = Crop;
    const std::string originalFile = folder.Read("DATA/Crop.CRO");
    const Shown before = Look();
    SwitchAndSave(&TCropNewMenu::RadioGDDays);
    ASSERT_FALSE(Crop.CalendarDaysMode);
    const Shown saved = SwitchAndSave(&TCropNewMenu::RadioCalendarDays);
    ASSERT_TRUE(Crop.CalendarDaysMode);
    EXPECT_DOUBLE_EQ(Crop.CGC, original.CGC);
    EXPECT_DOUBLE_EQ(Crop.CDC, original.CDC);
    EXPECT_EQ(Crop.DaysToCCx, original.DaysToCCx);
    EXPECT_EQ(Crop.DaysToSenescenceStart, original.DaysToSenescenceStart);
    EXPECT_EQ(Crop.DaysToMaturity, original.DaysToMaturity);
    const Shown after = Look();
    for (const char* field : {"EditCGC", "EditL12", "EditCDC", "EditL4", "EditL123", "EditL1234"}) {
        EXPECT_EQ(after.at(field), before.at(field)) << field << ": as before the switches";
        if (!saved.at(field).ends_with("(hidden)"))
            EXPECT_EQ(after.at(field), saved.at(field)) << field << ": as shown when saved";
    }
    // Worked out from the days when saved, CGC is shown beside them.
    EXPECT_EQ(saved.at("LabelCGCValue"), after.at("EditCGC") + " %/day");
    EXPECT_EQ(Biomass1992(folder.Read("DATA/Crop.CRO")), Biomass1992(originalFile));
}

TEST_F(CropModeSwitch, SwitchedThereAndBackInOneShowingTheCropIsUnchanged) {
    Start("Generic.CRO");
    const std::string file = folder.Read("DATA/Crop.CRO");
    // Nothing changed: leaving asks nothing (no question is scripted).
    user.OnModal("CropNewMenu", [&](ui::Form& f) {
        auto& m = static_cast<TCropNewMenu&>(f);
        test::ShowSheetsOf(m.RadioGDDays);
        ASSERT_TRUE(m.RadioGDDays.Click());
        ASSERT_TRUE(m.RadioCalendarDays.Click());
        EXPECT_EQ(rt::Trim(m.EditCDC.Text()), "12.8");
        EXPECT_EQ(rt::Trim(m.EditCGC.Text()), "15.0");
        ASSERT_TRUE(m.SaveButton.Click());
    });
    OpenCropEditor(false);
    EXPECT_EQ(folder.Read("DATA/Crop.CRO"), file);
}

} // namespace
