// The annual crop editor's saves read back: random values typed into random fields of the editor's table,
// the fields other fields derive from among them (stages, canopy, temperatures, the first day), in calendar
// days and in degree-days, saved with Yes; the crop file must be taken by its reader, and the editor opened
// on it shows every field as it showed it when it was saved.
#include "core/CropChoice.h"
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
#include "support/ControlsDrawn.h"
#include "support/FieldInput.h"
#include "support/ProgramFolder.h"
#include "support/RoundTrip.h"
#include "support/ScriptedUser.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace {

// Fields that other fields derive from or are held by, in groups of those that hold each other:
// temperatures, stress thresholds, stages, rooting, salinity.
const std::vector<std::vector<std::string>> RelatedFields = {
    {"EditTbase", "EditTx"},
    {"EditpLeafdefUL", "EditpLeafdefLL", "Editpdef", "EditpSenescence", "EditpPollination"},
    {"EditFlowering", "EditYDuration", "EditFlowerDuration"},
    {"EditZ1", "EditZ3", "EditTZmax"},
    {"EditECemin", "EditECemax"},
};

// The canopy and the stages, which the table leaves to the canopy sheet: the edit and a range that
// reaches past what the crop shown takes.
struct CanopyEdit {
    const char* Name;
    double Low, High;
    int Decimals;
};
const std::vector<CanopyEdit> CanopyEdits = {
    {"EditL0", 0, 40, 0},
    {"EditL12", 5, 200, 0},
    {"EditL123", 10, 300, 0},
    {"EditL1234", 20, 400, 0},
    {"EditCCx", 10, 100, 1},
    {"EditCDC", 0.5, 30, 2},
    {"EditPlantDens", 1000, 3000000, 0},
    {"EditCoverSeedling", 0.5, 20, 2},
};

const CropFieldSpec& FindCropField(const std::string& name) {
    for (const CropFieldSpec& spec : CropFields())
        if (name == spec.Name) return spec;
    throw std::logic_error("no crop field " + name);
}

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

    // From the given crop of DATA, or from the shipped one in calendar days or in degree-days.
    void RoundTrip(unsigned seed, const std::string& start = "") {
        test::Dice dice(seed);
        Load(!start.empty() ? start : dice.Chance(50) ? "Generic.CRO" : "GenericGDD.CRO");
        std::map<std::string, std::string> shown, reopened;
        bool typed = false;
        user.OnModal("CropNewMenu", [&](ui::Form& f) {
            auto& m = static_cast<TCropNewMenu&>(f);
            // Types a value into a field, or picks one of its classes.
            auto editField = [&](const CropFieldSpec& spec) {
                TCropNewMenu::FieldRow* row = m.Row(spec.Name);
                if (!row || !row->Edit || row->Edit->ReadOnly || !test::Reachable(*row->Edit)) return;
                if (row->On && !row->On->Checked()) return;
                // A class picked beside the field sets it without the field's range.
                if (row->Class && test::Reachable(*row->Class) && dice.Chance(25)) {
                    row->Class->Pick(dice.Int(0, static_cast<int>(spec.ClassValue.size()) - 1));
                    typed = true;
                    return;
                }
                // The field's range for the crop shown (it may follow other fields), or the file's, which the
                // editor holds to the relations with the other fields.
                const bool own = spec.Held && dice.Chance(50);
                const double low = !own && spec.Min ? spec.Min(m.Work) : spec.Held ? spec.Held->Low : 0;
                const double high = !own && spec.Max ? spec.Max(m.Work) : spec.Held ? spec.Held->High : 0;
                if (!(low <= high) || high - low > 1e6) return;
                const int decimals = std::max(spec.Decimals, 0);
                // The ends of the file's range most often lie beyond a relation with another field.
                const double value =
                    own && dice.Chance(50) ? (dice.Chance(50) ? low : high) : dice.Real(low, high, decimals);
                // A field that refuses the value keeps the focus: the user then types one it takes (the
                // lowest it can hold at its decimals, or the one it showed).
                const std::string before = rt::Trim(row->Edit->Text());
                if (!test::TypeInto(*row->Edit, rt::FormatReal(value, 1, decimals))) {
                    const double scale = std::pow(10.0, decimals);
                    const double lowest = spec.Min ? std::ceil(spec.Min(m.Work) * scale - 1e-6) / scale : 0;
                    test::TypeInto(*row->Edit, spec.Min ? rt::FormatReal(lowest, 1, decimals) : before);
                }
                typed = true;
            };
            for (int i = dice.Int(3, 10); i > 0; --i) {
                // A new first day, which times a degree-day crop's stages again from its degree-days.
                if (dice.Chance(15)) {
                    test::ShowSheetsOf(m.ComboMonth);
                    m.ComboMonth.Pick(dice.Int(0, 11));
                    continue;
                }
                // Half the picks are a group of fields that hold each other, all of it in a random order.
                if (dice.Chance(50)) {
                    std::vector<std::string> group = dice.Pick(RelatedFields);
                    for (std::size_t k = group.size(); k > 0; --k) {
                        std::swap(group[k - 1],
                                  group[static_cast<std::size_t>(dice.Int(0, static_cast<int>(k) - 1))]);
                        editField(FindCropField(group[k - 1]));
                    }
                } else {
                    editField(dice.Pick(CropFields()));
                }
            }
            for (int i = dice.Int(0, 4); i > 0; --i) {
                const CanopyEdit& c = dice.Pick(CanopyEdits);
                auto* edit = dynamic_cast<ui::Edit*>(m.FindControl(c.Name));
                if (!edit || edit->ReadOnly || !test::Reachable(*edit)) continue;
                // A value the field refuses keeps the focus: the user then types back the one it showed.
                const std::string before = rt::Trim(edit->Text());
                if (!test::TypeInto(*edit,
                                    rt::FormatReal(dice.Real(c.Low, c.High, c.Decimals), 1, c.Decimals)))
                    test::TypeInto(*edit, before);
                typed = true;
            }
            shown = ShownFields(m);
            for (const CanopyEdit& c : CanopyEdits) {
                auto* edit = dynamic_cast<ui::Edit*>(m.FindControl(c.Name));
                if (edit && test::Reachable(*edit)) shown[c.Name] = rt::Trim(edit->Text());
            }
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            user.ForgetMessages();
            m.SaveButton.Click();
            if (m.Showing()) {
                std::string said;
                for (const auto& message : user.Messages())
                    said += message.Text + "\n";
                ADD_FAILURE() << "the editor did not save: " << said;
                m.CancelButton.Click();
            }
        });
        OpenCropEditor(false);
        if (!typed) return;
        ASSERT_TRUE(test::ReadBack([] { TakeCropFile(CropFile, CropFileFull); }));
        user.OnModal("CropNewMenu", [&](ui::Form& f) {
            auto& m = static_cast<TCropNewMenu&>(f);
            reopened = ShownFields(m);
            for (const CanopyEdit& c : CanopyEdits) {
                auto* edit = dynamic_cast<ui::Edit*>(m.FindControl(c.Name));
                if (edit && test::Reachable(*edit)) reopened[c.Name] = rt::Trim(edit->Text());
            }
            m.CancelButton.Click();
        });
        OpenCropEditor(false);
        for (const auto& [field, text] : shown)
            if (reopened.count(field)) EXPECT_EQ(reopened[field], text) << "field " << field;
    }
};

TEST_F(CropAnnualRoundTrip, RandomEditsAreReadAsShown) {
    test::ControlsDrawn drawn;
    for (unsigned seed : test::RoundTripSeeds()) {
        SCOPED_TRACE(test::RoundTripCase("annual crop editor", seed));
        RoundTrip(seed);
    }
    EXPECT_TRUE(test::EveryControlDrawn(*CropNewMenu, drawn,
                                        test::NotYetDrawn({"FileNameEdit",
                                                           "CropDescriptionEdit",
                                                           "RadioSpecificParam",
                                                           "RadioAllParam",
                                                           "RadioCalendarDays",
                                                           "RadioGDDays",
                                                           "ComboBoxCV4",
                                                           "RadioSown",
                                                           "RadioTransplanted",
                                                           "RadioRegrowth",
                                                           "EditCCo",
                                                           "SpinButtonCCo",
                                                           "StartCanopySizeComboBox",
                                                           "EditCoverTransplant",
                                                           "SpinButtonCCx",
                                                           "MaximumCanopyComboBox",
                                                           "SpinButtonL0",
                                                           "SpinButtonL12",
                                                           "SpinButtonL123",
                                                           "SpinButtonL1234",
                                                           "EditCGC",
                                                           "SpinButtonCGC",
                                                           "CGCComboBox",
                                                           "SpinButtonGDDCGC",
                                                           "SpinButtonCDC",
                                                           "CanopyDeclineComboBox",
                                                           "EditL4",
                                                           "SpinButtonL4",
                                                           "EditGDDCDC",
                                                           "CheckBoxDeterminancy",
                                                           "SpinYDuration",
                                                           "SpinFlowering",
                                                           "SpinFlowerDuration",
                                                           "EditDaysToHIo",
                                                           "SpinDaysToHIo",
                                                           "SpinZ3",
                                                           "ClassZ3",
                                                           "SpinTZmax",
                                                           "SpinZrate",
                                                           "SpinZrN",
                                                           "SpinButtonP1",
                                                           "CheckBoxProcent",
                                                           "SpinKcTop",
                                                           "SpinKcDecline",
                                                           "SpinCCeffectLate",
                                                           "EditStop",
                                                           "EditWPyPr",
                                                           "SpinWPyPr",
                                                           "EditWPadapted",
                                                           "SpinWPadapted",
                                                           "ComboBoxCO2max",
                                                           "RadioTrB",
                                                           "RadioWPCO2",
                                                           "EditWPgram",
                                                           "SpinWPgram",
                                                           "SpinHI",
                                                           "SpinHIadd",
                                                           "ClassHIadd",
                                                           "SpinHIincr",
                                                           "OnExcess",
                                                           "ComboBoxExcess",
                                                           "RadioDMnot",
                                                           "RadioDMyes",
                                                           "SpinDelaySenescence",
                                                           "RadioNoCor",
                                                           "RadioZEMCor",
                                                           "RadioLinLeaf",
                                                           "RadioShapeLeaf",
                                                           "RadioLinStom",
                                                           "RadioShapeStom",
                                                           "RadioLinSen",
                                                           "RadioShapeSen",
                                                           "SpinpLeafdefUL",
                                                           "ClasspLeafdefUL",
                                                           "SpinpLeafdefLL",
                                                           "EditShapeLeaf",
                                                           "SpinShapeLeaf",
                                                           "Spinpdef",
                                                           "Classpdef",
                                                           "SpinShapeStom",
                                                           "SpinpSenescence",
                                                           "ClasspSenescence",
                                                           "EditShapeSen",
                                                           "SpinShapeSen",
                                                           "SpinpPollination",
                                                           "ClasspPollination",
                                                           "SpinAnaero",
                                                           "ClassAnaero",
                                                           "RadioTcoldOFF",
                                                           "RadioTcoldON",
                                                           "EditTcold",
                                                           "SpinTcold",
                                                           "RadioTheatOFF",
                                                           "RadioTheatON",
                                                           "SpinTheat",
                                                           "ComboBoxExcessBis",
                                                           "RadioRangeCycle1",
                                                           "RadioRangeFile1",
                                                           "RadioGDlowOFF",
                                                           "RadioGDlowON",
                                                           "SpinGDtranspLow",
                                                           "RadioRangeCycle2",
                                                           "RadioRangeFile2",
                                                           "RadioSaltOff",
                                                           "RadioSaltON",
                                                           "SpinECemin",
                                                           "ClassECemin",
                                                           "SpinECemax",
                                                           "EditECe",
                                                           "SpinECe",
                                                           "SpinDistortion",
                                                           "ClassDistortion",
                                                           "EditECeBis",
                                                           "SpinECeBis",
                                                           "ComboBoxLayer",
                                                           "SpinResponseECsw",
                                                           "ClassResponseECsw",
                                                           "ComboBoxSoilFertility",
                                                           "ComboBoxKsSF",
                                                           "RadioSFON",
                                                           "RadioSFOff",
                                                           "EditFertCCx",
                                                           "ComboDay",
                                                           "ComboMonth",
                                                           "EditYear",
                                                           "SpinDateEmergence",
                                                           "SpinDateFull",
                                                           "SpinDateFlor",
                                                           "SpinDateEndF",
                                                           "SpinDateYF",
                                                           "SpinDateLZmax",
                                                           "SpinDateSenes",
                                                           "SpinDateMat",
                                                           "ComboBoxM1",
                                                           "ComboBoxHIleaf",
                                                           "ComboBoxHIStomata"})));
}

// A regrowing crop starts its canopy at its plants' cover: in degree-days its days to full canopy are read
// through the time to that cover.
TEST_F(CropAnnualRoundTrip, RandomEditsOfARegrowingDegreeDayCropAreReadAsShown) {
    ReadCropFile(DataPath + "GenericGDD.CRO");
    Crop.PlantingMethod = PlantingRegrowth;
    Crop.RegrowthPlantCover = 4 * Crop.SeedlingCover;
    WriteCropFile(DataPath + "Regrowing.CRO");
    test::ControlsDrawn drawn;
    for (unsigned seed : test::RoundTripSeeds()) {
        SCOPED_TRACE(test::RoundTripCase("annual crop editor, regrowing crop", seed));
        RoundTrip(seed, "Regrowing.CRO");
    }
    EXPECT_TRUE(test::EveryControlDrawn(*CropNewMenu, drawn,
                                        test::NotYetDrawn({"FileNameEdit",
                                                           "CropDescriptionEdit",
                                                           "RadioSpecificParam",
                                                           "RadioAllParam",
                                                           "RadioCalendarDays",
                                                           "RadioGDDays",
                                                           "ComboBoxCV4",
                                                           "RadioSown",
                                                           "RadioTransplanted",
                                                           "RadioRegrowth",
                                                           "EditCoverSeedling",
                                                           "EditCCo",
                                                           "SpinButtonCCo",
                                                           "StartCanopySizeComboBox",
                                                           "EditCoverTransplant",
                                                           "SpinButtonCCx",
                                                           "MaximumCanopyComboBox",
                                                           "SpinButtonL0",
                                                           "SpinButtonL12",
                                                           "SpinButtonL123",
                                                           "SpinButtonL1234",
                                                           "EditCGC",
                                                           "SpinButtonCGC",
                                                           "CGCComboBox",
                                                           "SpinButtonGDDCGC",
                                                           "SpinButtonCDC",
                                                           "CanopyDeclineComboBox",
                                                           "EditL4",
                                                           "SpinButtonL4",
                                                           "EditGDDCDC",
                                                           "CheckBoxDeterminancy",
                                                           "SpinYDuration",
                                                           "SpinFlowering",
                                                           "SpinFlowerDuration",
                                                           "EditDaysToHIo",
                                                           "SpinDaysToHIo",
                                                           "EditZ1",
                                                           "SpinZ3",
                                                           "ClassZ3",
                                                           "EditTZmax",
                                                           "SpinTZmax",
                                                           "EditZrate",
                                                           "SpinZrate",
                                                           "EditZrN",
                                                           "SpinZrN",
                                                           "SpinButtonP1",
                                                           "CheckBoxProcent",
                                                           "SpinKcTop",
                                                           "SpinKcDecline",
                                                           "SpinCCeffectLate",
                                                           "EditWPyPr",
                                                           "SpinWPyPr",
                                                           "EditWPadapted",
                                                           "SpinWPadapted",
                                                           "ComboBoxCO2max",
                                                           "RadioTrB",
                                                           "RadioWPCO2",
                                                           "SpinWPgram",
                                                           "SpinHI",
                                                           "SpinHIadd",
                                                           "ClassHIadd",
                                                           "SpinHIincr",
                                                           "OnExcess",
                                                           "EditExcess",
                                                           "ComboBoxExcess",
                                                           "RadioDMnot",
                                                           "RadioDMyes",
                                                           "SpinDelaySenescence",
                                                           "RadioNoCor",
                                                           "RadioZEMCor",
                                                           "RadioLinLeaf",
                                                           "RadioShapeLeaf",
                                                           "RadioLinStom",
                                                           "RadioShapeStom",
                                                           "RadioLinSen",
                                                           "RadioShapeSen",
                                                           "SpinpLeafdefUL",
                                                           "ClasspLeafdefUL",
                                                           "SpinpLeafdefLL",
                                                           "SpinShapeLeaf",
                                                           "Spinpdef",
                                                           "Classpdef",
                                                           "SpinShapeStom",
                                                           "SpinpSenescence",
                                                           "ClasspSenescence",
                                                           "EditShapeSen",
                                                           "SpinShapeSen",
                                                           "SpinpPollination",
                                                           "ClasspPollination",
                                                           "SpinAnaero",
                                                           "ClassAnaero",
                                                           "RadioTcoldOFF",
                                                           "RadioTcoldON",
                                                           "EditTcold",
                                                           "SpinTcold",
                                                           "RadioTheatOFF",
                                                           "RadioTheatON",
                                                           "EditTheat",
                                                           "SpinTheat",
                                                           "ComboBoxExcessBis",
                                                           "RadioRangeCycle1",
                                                           "RadioRangeFile1",
                                                           "RadioGDlowOFF",
                                                           "RadioGDlowON",
                                                           "EditGDtranspLow",
                                                           "SpinGDtranspLow",
                                                           "RadioRangeCycle2",
                                                           "RadioRangeFile2",
                                                           "RadioSaltOff",
                                                           "RadioSaltON",
                                                           "SpinECemin",
                                                           "ClassECemin",
                                                           "SpinECemax",
                                                           "EditECe",
                                                           "SpinECe",
                                                           "SpinDistortion",
                                                           "ClassDistortion",
                                                           "EditECeBis",
                                                           "SpinECeBis",
                                                           "ComboBoxLayer",
                                                           "SpinResponseECsw",
                                                           "ClassResponseECsw",
                                                           "ComboBoxSoilFertility",
                                                           "ComboBoxKsSF",
                                                           "RadioSFON",
                                                           "RadioSFOff",
                                                           "ComboDay",
                                                           "ComboMonth",
                                                           "EditYear",
                                                           "SpinDateEmergence",
                                                           "SpinDateFull",
                                                           "SpinDateFlor",
                                                           "SpinDateEndF",
                                                           "SpinDateYF",
                                                           "SpinDateLZmax",
                                                           "SpinDateSenes",
                                                           "SpinDateMat",
                                                           "ComboBoxM1",
                                                           "ComboBoxHIleaf",
                                                           "ComboBoxHIStomata"})));
}

} // namespace
