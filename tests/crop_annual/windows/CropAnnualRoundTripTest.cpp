// The annual crop editor's saves read back: random values typed into random fields of the editor's table,
// the fields other fields derive from among them (stages, canopy, temperatures, the first day), in calendar
// days and in degree-days, saved with Yes; the crop file must be taken by its reader, and the editor opened
// on it shows every field as it showed it when it was saved.
#include "core/ClimateFile.h"
#include "core/CropChoice.h"
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "core/TempProcessing.h"
#include "crop_annual/CropSheetFields.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "crop_annual/windows/CropUnit.h"
#include "crop_annual/windows/PlantSize.h"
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
#include "support/TypicalYear.h"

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

// The decimals a field shows.
int DecimalsOf(const std::string& text) {
    const std::size_t point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// The window's other controls drawn as a user draws them, each with the given chance, in the window's
// order: a box or a radio button clicked, every item of a list picked at times (else one), a spin button
// clicked up or down, a field typed over with a value around, at or beyond what it shows, emptied or with a
// decimal comma. A field that refuses what was typed keeps the focus: the user types back what it showed.
void DrawControls(TCropNewMenu& m, test::ScriptedUser& user, test::Dice& dice, int percent, bool& typed) {
    for (const ui::Control* input : test::InputControls(m)) {
        auto& c = const_cast<ui::Control&>(*input);
        if (!dice.Chance(percent) || !test::Reachable(c)) continue;
        typed = true;
        switch (c.Type()) {
        case ui::ControlType::Edit: {
            auto& edit = static_cast<ui::Edit&>(c);
            const std::string before = rt::Trim(edit.Text());
            if (&edit == &m.CropDescriptionEdit) {
                test::TypeInto(edit,
                               dice.Pick(std::vector<std::string>{"", "Maize, Ottawa 2019", "  spaced  ",
                                                                  "Blé d'hiver, semis précoce"}));
                break;
            }
            double value = 0;
            if (!rt::TryStrToFloat(before, value)) break;
            const double span = std::max(std::fabs(value), 1.0);
            // A value the window takes in another form (a shape of 0, a straight line) may disable the
            // field: the user then moves on.
            if (!test::TypeInto(edit,
                                test::TypedNumber(dice, value - span, value + span, DecimalsOf(before))) &&
                test::Reachable(edit))
                EXPECT_TRUE(test::TypeInto(edit, before)) << edit.Name << " refuses what it showed";
            break;
        }
        case ui::ControlType::CheckBox:
        case ui::ControlType::RadioButton:
            // Between sowing and transplanting the editor asks the seedlings' size for the other method:
            // the user takes what it proposes, or moves it a few steps.
            if ((&c == &m.RadioSown && m.Work.c.PlantingMethod == PlantingTransplanted) ||
                (&c == &m.RadioTransplanted && m.Work.c.PlantingMethod == PlantingSown)) {
                const int steps = dice.Int(-3, 3);
                user.OnModal("FormSize", [steps](ui::Form& f) {
                    auto& size = static_cast<TFormSize&>(f);
                    for (int i = 0; i < std::abs(steps); ++i)
                        steps > 0 ? size.SpinButtonSize.ClickUp() : size.SpinButtonSize.ClickDown();
                    size.CloseButton.Click();
                });
            }
            c.Click();
            break;
        case ui::ControlType::ComboBox:
        case ui::ControlType::RadioGroup: {
            auto& list = static_cast<ui::ItemsControl&>(c);
            if (dice.Chance(70))
                test::PickEach(list, dice);
            else if (!list.Items.empty())
                list.Pick(dice.Int(0, static_cast<int>(list.Items.size()) - 1));
            break;
        }
        case ui::ControlType::SpinButton: {
            auto& spin = static_cast<ui::SpinButton&>(c);
            for (int i = dice.Int(1, 4); i > 0; --i)
                dice.Chance(50) ? spin.ClickUp() : spin.ClickDown();
            break;
        }
        default:
            break;
        }
    }
}

enum class ClimateKind { Dated, TypicalYear, None };

// The controls the check leaves out: the file name, never enabled, and those the draws miss still.
std::vector<test::NotDrawn> Left(std::vector<test::NotDrawn> notYet) {
    notYet.push_back({"FileNameEdit", "never enabled: it names the file only"});
    return notYet;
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
        dated = {Crop.FirstCropDay, Crop.LastCropDay, ClimFile, TemperatureFile, TemperatureRecord};
        test::WriteTypicalYearClimate(folder, "Mean");
    }

    // The climate of the main window as choosing it gives it, the crop on the same days of the year.
    struct Climate {
        int FirstCropDay = 0, LastCropDay = 0;
        std::string ClimFile, TemperatureFile;
        rep_clim TemperatureRecord;
    };
    Climate dated;

    void UseClimate(ClimateKind kind) {
        Climate use = dated;
        if (kind == ClimateKind::TypicalYear) {
            use.ClimFile = "Mean.CLI";
            use.TemperatureFile = "Mean.Tnx";
            std::string description;
            LoadClimateHeader(DataPath + use.TemperatureFile, description, use.TemperatureRecord);
            int day = 0, month = 0, year = 0;
            DayNumberToDate(dated.FirstCropDay, day, month, year);
            use.FirstCropDay = DateToDayNumber(day, month, 1901);
            use.LastCropDay = use.FirstCropDay + dated.LastCropDay - dated.FirstCropDay;
        } else if (kind == ClimateKind::None) {
            use.ClimFile = use.TemperatureFile = NoFileName;
        }
        Crop.FirstCropDay = use.FirstCropDay;
        Crop.LastCropDay = use.LastCropDay;
        ClimFile = use.ClimFile;
        ClimFileFull = DataPath + ClimFile;
        TemperatureFile = use.TemperatureFile;
        TemperatureFileFull = DataPath + TemperatureFile;
        TemperatureRecord = use.TemperatureRecord;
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
        UseClimate(static_cast<ClimateKind>(dice.Turn(3)));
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
            DrawControls(m, user, dice, 20, typed);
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
            // A stage or shape field takes back what it shows: left as it stands, it keeps it without a
            // message.
            for (const char* name : {"EditL0", "EditL12", "EditL123", "EditL1234", "EditShapeLeaf",
                                     "EditShapeStom", "EditShapeSen"}) {
                auto* edit = dynamic_cast<ui::Edit*>(m.FindControl(name));
                if (!edit || edit->ReadOnly || !test::Reachable(*edit)) continue;
                const std::string before = edit->Text();
                user.ForgetMessages();
                EXPECT_TRUE(test::TypeInto(*edit, before) && user.Messages().empty())
                    << name << " refuses what it shows, " << before;
            }
            shown = ShownFields(m);
            shown["description"] = rt::Trim(m.CropDescriptionEdit.Text());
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
            reopened["description"] = rt::Trim(m.CropDescriptionEdit.Text());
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
    EXPECT_TRUE(test::EveryControlDrawn(
        *CropNewMenu, drawn,
        Left(test::NotYetDrawn({"CGCComboBox", "ComboBoxCO2max", "ComboBoxKsSF", "ComboBoxLayer", "ComboDay",
                                "EditCoverTransplant", "EditDaysToHIo", "EditWPadapted", "EditWPyPr",
                                "RadioRangeFile1", "SpinButtonGDDCGC", "SpinDaysToHIo", "SpinWPadapted",
                                "SpinWPyPr"}))));
}

// A regrowing crop starts its canopy at its plants' cover: in degree-days its days to full canopy are read
// through the time to that cover. In calendar days and in degree-days.
TEST_F(CropAnnualRoundTrip, RandomEditsOfARegrowingCropAreReadAsShown) {
    for (const auto& [from, to] :
         {std::pair{"GenericGDD.CRO", "Regrowing.CRO"}, std::pair{"Generic.CRO", "RegrowingDays.CRO"}}) {
        ReadCropFile(DataPath + from);
        Crop.PlantingMethod = PlantingRegrowth;
        Crop.RegrowthPlantCover = 4 * Crop.SeedlingCover;
        WriteCropFile(DataPath + to);
    }
    test::ControlsDrawn drawn;
    for (unsigned seed : test::RoundTripSeeds()) {
        SCOPED_TRACE(test::RoundTripCase("annual crop editor, regrowing crop", seed));
        RoundTrip(seed, seed % 4 < 2 ? "Regrowing.CRO" : "RegrowingDays.CRO");
    }
    EXPECT_TRUE(test::EveryControlDrawn(
        *CropNewMenu, drawn,
        Left(test::NotYetDrawn({"CGCComboBox", "ClassDistortion", "ComboBoxCO2max", "ComboBoxKsSF",
                                "ComboBoxLayer", "EditDaysToHIo", "EditWPadapted", "EditWPyPr",
                                "SpinButtonGDDCGC", "SpinDaysToHIo", "SpinWPadapted", "SpinWPyPr",
                                "StartCanopySizeComboBox"}))));
}

// A shape factor typed below 0 is brought to 0, the straight line, which disables its field: the field
// gives up the focus, so that moving on keeps the straight line shown, and the crop saved has it.
TEST_F(CropAnnualRoundTrip, AShapeBroughtToTheStraightLineStaysStraight) {
    const char* const shapes[] = {"EditShapeLeaf", "EditShapeStom", "EditShapeSen"};
    Load("Generic.CRO");
    user.OnModal("CropNewMenu", [&](ui::Form& f) {
        auto& m = static_cast<TCropNewMenu&>(f);
        for (const char* name : shapes) {
            TCropNewMenu::FieldRow& row = *m.Row(name);
            user.ForgetMessages();
            EXPECT_FALSE(test::TypeInto(*row.Edit, "-1.0")) << name;
            EXPECT_EQ(user.Messages().size(), 1u) << name << ": the range is said";
            test::TypeInto(m.EditCCx, rt::Trim(m.EditCCx.Text())); // the user moves on
            EXPECT_EQ(row.Spec->Get(m.Work), 0.0) << name;
            EXPECT_FALSE(row.Edit->Enabled) << name;
        }
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        m.SaveButton.Click();
    });
    OpenCropEditor(false);
    ASSERT_TRUE(test::ReadBack([] { TakeCropFile(CropFile, CropFileFull); }));
    EXPECT_EQ(Crop.ExpansionStressShape, 0.0);
    EXPECT_EQ(Crop.StomataStressShape, 0.0);
    EXPECT_EQ(Crop.SenescenceStressShape, 0.0);
}

} // namespace
