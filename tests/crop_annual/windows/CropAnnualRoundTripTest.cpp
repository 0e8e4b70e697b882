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
#include "crop_annual/CropCreation.h"
#include "crop_annual/CropSheetFields.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "crop_annual/windows/CropUnit.h"
#include "crop_annual/windows/PlantSize.h"
#include "crop_tools/windows/CalibrationSF.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/DialogForms.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"
#include "support/ConfirmAnswer.h"
#include "support/ControlsDrawn.h"
#include "support/DrawEveryControl.h"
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

// The buttons and choices that open the window's inner boxes and panels, or make CGC the typed input:
// each clicked at times, so that the controls they show are drawn too.
const char* const Openers[] = {"ButtonArrowUP", "ButtonWPy",  "AdaptedButton", "RadioWPCO2",
                               "EffectButton",  "BitBtnSoil", "RadioSaltON",   "RadioRangeFile1"};

// Whether `c` lies in `box`.
bool Within(const ui::Control& c, const ui::Control& box) {
    for (const ui::Control* p = &c; p; p = p->Parent())
        if (p == &box) return true;
    return false;
}

// Every control the user can reach in `box` drawn once: a list's every item picked, a spin button clicked,
// a field typed over around what it shows (the value it showed typed back where it refuses one).
void DrawWithin(TCropNewMenu& m, ui::Control& box, test::Dice& dice) {
    for (const ui::Control* input : test::InputControls(m)) {
        auto& c = const_cast<ui::Control&>(*input);
        if (!Within(c, box) || !test::Reachable(c)) continue;
        if (c.Type() == ui::ControlType::ComboBox) {
            test::PickEach(static_cast<ui::ItemsControl&>(c), dice);
        } else if (c.Type() == ui::ControlType::SpinButton) {
            auto& spin = static_cast<ui::SpinButton&>(c);
            dice.Chance(50) ? spin.ClickUp() : spin.ClickDown();
        } else if (c.Type() == ui::ControlType::Edit) {
            auto& edit = static_cast<ui::Edit&>(c);
            const std::string before = edit.Text();
            if (!test::TypeInto(edit, test::TypedNear(dice, before)) && test::Reachable(edit))
                test::TypeInto(edit, before);
        } else if (c.Type() == ui::ControlType::RadioButton || c.Type() == ui::ControlType::CheckBox) {
            c.Click();
        }
    }
}

// The window's other controls drawn as a user draws them (test::DrawReachable), each with the given chance:
// the boxes and panels opened first at times, the description typed over with texts a user writes, and
// a switch between sowing and transplanting answered in the window that asks the seedlings' size.
void DrawControls(TCropNewMenu& m, test::ScriptedUser& user, test::Dice& dice, int percent, bool& typed) {
    typed = true;
    // The limited set at times, its seedlings' class of initial cover among its choices.
    if (dice.Chance(20) && test::Reachable(m.RadioSpecificParam)) {
        m.RadioSpecificParam.Click();
        if (test::Reachable(m.RadioSown)) m.RadioSown.Click();
        DrawWithin(m, m.StartCanopySizeComboBox, dice);
    }
    // A regrowing stand at times, the size of its plants among its choices.
    if (dice.Chance(20) && test::Reachable(m.RadioRegrowth)) {
        m.RadioRegrowth.Click();
        DrawWithin(m, m.PanelTransplant, dice);
    }
    // Switched on, the response to soil fertility is calibrated in a window of its own.
    if (dice.Chance(50) && test::Reachable(m.RadioSFON)) {
        if (!m.RadioSFON.Checked())
            user.OnModal("CalibrateSFMenu", [](ui::Form& f) {
                auto& k = static_cast<TCalibrateSFMenu&>(f);
                k.Step1Button.Click();
                k.CloseButton.Click();
            });
        m.RadioSFON.Click();
    }
    for (const char* name : Openers) {
        ui::Control* opener = m.FindControl(name);
        if (opener && dice.Chance(50) && test::Reachable(*opener)) opener->Click();
    }
    // What the openers show: CGC typed, per day or per degree-day, the boxes of WP and CO2, the
    // response to fertility, the soil layer of the salinity sheet; and the spin of a regrowing crop's
    // first-year rooting, which a few seeds only reach.
    for (ui::Control* box : std::initializer_list<ui::Control*>{
             &m.CGCPanel, &m.PanelGDDCGC, &m.GroupBoxWPy, &m.AdaptedBox, &m.PanelCO2, &m.AdjustmentpBox,
             &m.DisplayEffectsPanel, &m.GroupBoxSoil, m.Row("EditZrN")->Spin})
        if (dice.Chance(50)) DrawWithin(m, *box, dice);
    if (dice.Chance(percent) && test::Reachable(m.CropDescriptionEdit))
        test::TypeInto(m.CropDescriptionEdit,
                       dice.Pick(std::vector<std::string>{"", "Maize, Ottawa 2019", "  spaced  ",
                                                          "Blé d'hiver, semis précoce"}));
    // Between sowing and transplanting the editor asks the seedlings' size for the other method: the
    // user takes what it proposes, or moves it a few steps.
    for (ui::RadioButton* radio : {&m.RadioSown, &m.RadioTransplanted}) {
        if (!dice.Chance(percent) || !test::Reachable(*radio)) continue;
        if ((radio == &m.RadioSown && m.Work.c.PlantingMethod == PlantingTransplanted) ||
            (radio == &m.RadioTransplanted && m.Work.c.PlantingMethod == PlantingSown)) {
            const int steps = dice.Int(-3, 3);
            user.OnModal("FormSize", [steps](ui::Form& f) {
                auto& size = static_cast<TFormSize&>(f);
                for (int i = 0; i < std::abs(steps); ++i)
                    steps > 0 ? size.SpinButtonSize.ClickUp() : size.SpinButtonSize.ClickDown();
                size.CloseButton.Click();
            });
        }
        radio->Click();
    }
    test::DrawReachable(
        m, dice, {"FileNameEdit", "CropDescriptionEdit", "RadioSown", "RadioTransplanted", "RadioSFON"},
        percent);
    // The heat stress on a crop's pollination switched on, where its flowers count, and its spin clicked:
    // the draws over the whole window reach the spin only where they leave the stress on.
    if (dice.Chance(50) && test::Reachable(m.RadioTheatON)) {
        m.RadioTheatON.Click();
        DrawWithin(m, *m.Row("EditTheat")->Spin, dice);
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
        dated = {Crop.FirstCropDay, Crop.LastCropDay, ClimFile,       TemperatureFile,
                 TemperatureRecord, ClimRecord,       ClimDataSetName};
        test::WriteTypicalYearClimate(folder, "Mean");
        // A leafy vegetable, as the creation of a crop gives it: its harvest index builds up over days of
        // its own.
        NewCropChoices leafy;
        leafy.Kind = CropKindLeafy;
        leafy.FirstDay = Crop.FirstCropDay;
        leafy.Length = 120;
        SplitCycleLength(leafy);
        DeriveCreationStages(leafy);
        const rep_Crop shipped = Crop;
        Crop = NewCropDefaults(Crop, leafy, true);
        WriteCropFile(DataPath + "Leafy.CRO");
        Crop.PlantingMethod = PlantingRegrowth;
        Crop.RegrowthPlantCover = 4 * Crop.SeedlingCover;
        WriteCropFile(DataPath + "RegrowingLeafy.CRO");
        Crop = shipped;
    }

    // The climate of the main window as choosing it gives it, the crop on the same days of the year.
    struct Climate {
        int FirstCropDay = 0, LastCropDay = 0;
        std::string ClimFile, TemperatureFile;
        rep_clim TemperatureRecord;
        rep_clim ClimRecord; // the days the climate holds, which the crop's days lie in
        std::string ClimDataSetName;
    };
    Climate dated;

    void UseClimate(ClimateKind kind) {
        Climate use = dated;
        if (kind == ClimateKind::TypicalYear) {
            use.ClimFile = "Mean.CLI";
            use.TemperatureFile = "Mean.Tnx";
            std::string description;
            LoadClimateHeader(DataPath + use.TemperatureFile, description, use.TemperatureRecord);
            use.ClimRecord = use.TemperatureRecord;
            int day = 0, month = 0, year = 0;
            DayNumberToDate(dated.FirstCropDay, day, month, year);
            use.FirstCropDay = DateToDayNumber(day, month, 1901);
            use.LastCropDay = use.FirstCropDay + dated.LastCropDay - dated.FirstCropDay;
        } else if (kind == ClimateKind::None) {
            use.ClimFile = use.TemperatureFile = use.ClimDataSetName = NoFileName;
        }
        Crop.FirstCropDay = use.FirstCropDay;
        Crop.LastCropDay = use.LastCropDay;
        ClimFile = use.ClimFile;
        ClimFileFull = DataPath + ClimFile;
        TemperatureFile = use.TemperatureFile;
        TemperatureFileFull = DataPath + TemperatureFile;
        TemperatureRecord = use.TemperatureRecord;
        ClimRecord = use.ClimRecord;
        ClimDataSetName = use.ClimDataSetName;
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

    // From the given crop of DATA, or from the shipped one in calendar days or in degree-days, or a leafy
    // one.
    void RoundTrip(unsigned seed, const std::string& start = "") {
        test::Dice dice(seed);
        UseClimate(static_cast<ClimateKind>(dice.Turn(3)));
        Load(!start.empty()      ? start
             : dice.Turn(4) == 3 ? "Leafy.CRO"
             : dice.Chance(50)   ? "Generic.CRO"
                                 : "GenericGDD.CRO");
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
                if (!test::TypeInto(*row->Edit, rt::FormatReal(value, 1, decimals)) &&
                    row->Edit->CanUserAct()) {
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
            DrawControls(m, user, dice, 35, typed);
            for (int i = dice.Int(0, 4); i > 0; --i) {
                const CanopyEdit& c = dice.Pick(CanopyEdits);
                auto* edit = dynamic_cast<ui::Edit*>(m.FindControl(c.Name));
                if (!edit || edit->ReadOnly || !test::Reachable(*edit)) continue;
                // A value the field refuses keeps the focus: the user then types back the one it showed. A
                // shape brought to the straight line leaves its field disabled: nothing to type back.
                const std::string before = rt::Trim(edit->Text());
                if (!test::TypeInto(*edit,
                                    rt::FormatReal(dice.Real(c.Low, c.High, c.Decimals), 1, c.Decimals)) &&
                    edit->CanUserAct())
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
        // Seed 6 types a CGC so small that full canopy would come after 500 days: it is refused.
        SCOPED_TRACE(test::RoundTripCase("annual crop editor", seed));
        RoundTrip(seed);
    }
    EXPECT_TRUE(test::EveryControlDrawn(*CropNewMenu, drawn, Left({})));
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
        // Seed 30 steps the top quarter's share of the root water extraction to where the mean extraction
        // would give it 0.0644, beyond what the crop file takes: the step is not taken.
        SCOPED_TRACE(test::RoundTripCase("annual crop editor, regrowing crop", seed));
        RoundTrip(seed, seed % 8 == 7  ? "RegrowingLeafy.CRO"
                        : seed % 4 < 2 ? "Regrowing.CRO"
                                       : "RegrowingDays.CRO");
    }
    EXPECT_TRUE(test::EveryControlDrawn(*CropNewMenu, drawn, Left({})));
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

// A first day that would time a degree-day crop's stages beyond the days the stage fields take is refused
// with the range of the temperatures: the crop keeps its first day and its days, which its fields take.
TEST_F(CropAnnualRoundTrip, AFirstDayThatTimesStagesBeyondTheirFieldsIsRefused) {
    Crop.FirstCropDay = DateToDayNumber(1, 2, 1992);
    Load("GenericGDD.CRO");
    user.OnModal("CropNewMenu", [&](ui::Form& f) {
        auto& m = static_cast<TCropNewMenu&>(f);
        ASSERT_TRUE(test::TypeInto(*m.Row("EditTbase")->Edit, "10.0"));
        ASSERT_EQ(m.Work.c.DaysToMaturity, 493) << "from 1 February at Wageningen";
        user.ForgetMessages();
        test::ShowSheetsOf(m.ComboMonth);
        m.ComboMonth.Pick(0); // 1 January: 524 days
        EXPECT_EQ(user.MessageTexts(),
                  std::vector<std::string>{"ERROR:\rDegree-days exceed range of temperature file"});
        EXPECT_EQ(m.Work.SowingDay, DateToDayNumber(1, 2, 1992));
        EXPECT_EQ(m.Work.c.DaysToMaturity, 493);
        user.ForgetMessages();
        EXPECT_TRUE(test::TypeInto(m.EditL1234, m.EditL1234.Text()) && user.Messages().empty());
        m.CancelButton.Click();
    });
    OpenCropEditor(false);
}

// A calendar-day crop whose stages end near the most days their fields take: an emergence that would take
// them beyond is refused, in words that suit a crop in days, and the crop keeps its stages, which its
// fields take back as they show them and its file reads back. A typed CGC (the smallest) and the fewest
// plants put full canopy near its end as well.
TEST_F(CropAnnualRoundTrip, AFullCanopyTimedBeyondItsFieldIsRefused) {
    Load("Generic.CRO");
    user.OnModal("CropNewMenu", [&](ui::Form& f) {
        auto& m = static_cast<TCropNewMenu&>(f);
        ASSERT_EQ(m.Work.CGCInput, 1) << "the shipped crop types its CGC";
        ASSERT_TRUE(test::TypeInto(m.EditL1234, "500"));
        ASSERT_TRUE(test::TypeInto(m.EditL123, "490"));
        ASSERT_TRUE(test::TypeInto(m.EditCGC, "2.0"));
        ASSERT_TRUE(test::TypeInto(m.EditPlantDens, "15384")); // the fewest plants: the smallest CCo
        ASSERT_EQ(m.Work.c.DaysToCCx, 466);
        const int emergence = m.Work.c.DaysToEmergence;
        user.ForgetMessages();
        EXPECT_FALSE(test::TypeInto(m.EditL0, "30")); // maturity on day 525
        EXPECT_EQ(
            user.MessageTexts(),
            std::vector<std::string>{"ERROR:\nthe stages would reach day 525, beyond the 500 days their "
                                     "fields take: type a larger CGC, or shorter stages"});
        EXPECT_EQ(m.Work.c.DaysToEmergence, emergence);
        EXPECT_EQ(m.Work.c.DaysToCCx, 466);
        EXPECT_EQ(rt::Trim(m.EditL12.Text()), "466");
        EXPECT_EQ(rt::Trim(m.EditL0.Text()), std::to_string(emergence));
        for (ui::Edit* edit : {&m.EditL0, &m.EditL12, &m.EditL123, &m.EditL1234}) {
            if (edit->ReadOnly || !test::Reachable(*edit)) continue; // full canopy follows the CGC
            user.ForgetMessages();
            const std::string shown = edit->Text();
            EXPECT_TRUE(test::TypeInto(*edit, shown) && user.Messages().empty())
                << edit->Name << " refuses what it shows, " << shown;
        }
        // The same refusal in French.
        Language = 1;
        user.ForgetMessages();
        EXPECT_FALSE(test::TypeInto(m.EditL0, "30"));
        EXPECT_EQ(
            user.MessageTexts(),
            std::vector<std::string>{"ERREUR:\nles stades atteindraient le jour 525, au-delà des 500 jours "
                                     "que prennent leurs champs: saisissez un CGC plus grand, ou des "
                                     "stades plus courts"});
        Language = 0;
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        user.ForgetMessages();
        m.SaveButton.Click();
        std::string said;
        for (const auto& message : user.Messages())
            said += message.Text + "\n";
        EXPECT_FALSE(m.Showing()) << "the editor did not save: " << said;
        if (m.Showing()) m.CancelButton.Click();
    });
    OpenCropEditor(false);
    ASSERT_TRUE(test::ReadBack([] { TakeCropFile(CropFile, CropFileFull); }));
    EXPECT_EQ(Crop.DaysToCCx, 466);
}

} // namespace

namespace {

// Each number field of the editor emptied, refused, then left as it shows again: the crop holds more
// decimals than its fields show (a density whose CCo is 1.202 %, a CGC of five decimals), and none of it is
// rounded to what the field shows. Nothing was taken: Cancel asks nothing. In days and in degree-days, sown
// and regrowing.
TEST_F(CropAnnualRoundTrip, AnEntryRefusedLeavesTheCropExactlyAsItWas) {
    for (const char* file : {"Generic.CRO", "GenericGDD.CRO"})
        for (const int method : {PlantingSown, PlantingRegrowth}) {
            SCOPED_TRACE(std::string(file) + (method == PlantingRegrowth ? ", regrowing" : ", sown"));
            Load(file);
            Crop.PlantingMethod = method;
            Crop.SeedlingCover = 6.5;
            Crop.RegrowthPlantCover = 4 * Crop.SeedlingCover;
            Crop.PlantsPerHa = 184937; // CCo 1.202 %
            Crop.CGC = 0.14945;
            WriteCropFile(CropFileFull);
            Load("");
            user.OnModal("CropNewMenu", [&](ui::Form& f) {
                auto& m = static_cast<TCropNewMenu&>(f);
                const CropWorkingCopy before = m.Work;
                for (const ui::Control* input : test::InputControls(m)) {
                    auto& edit = const_cast<ui::Control&>(*input);
                    if (edit.Type() != ui::ControlType::Edit || edit.Name == "CropDescriptionEdit" ||
                        !test::Reachable(edit))
                        continue;
                    const std::string shown = static_cast<ui::Edit&>(edit).Text();
                    user.ForgetMessages();
                    ASSERT_TRUE(edit.Click() && edit.TypeText("")) << edit.Name;
                    EXPECT_FALSE(edit.Leave()) << edit.Name << " takes an empty entry";
                    EXPECT_EQ(static_cast<ui::Edit&>(edit).Text(), shown) << edit.Name;
                    user.ForgetMessages();
                    EXPECT_TRUE(edit.Leave()) << edit.Name << " refuses what it shows again";
                    EXPECT_TRUE(user.Messages().empty()) << edit.Name;
                    EXPECT_TRUE(m.Work.c == before.c) << edit.Name << " changed the crop";
                    EXPECT_EQ(m.Work.CCoPercent, before.CCoPercent) << edit.Name;
                    m.Work = before; // the next field on the crop as it opened
                }
                m.CancelButton.Click(); // no question: a question nobody expected fails the test
            });
            OpenCropEditor(false);
        }
}

} // namespace

namespace {

// A crop switched to regrowth and back to sowing or transplanting shows the days to full canopy its file
// then gives: those its CGC reaches, in days and in degree-days, with its CGC typed or its days.
TEST_F(CropAnnualRoundTrip, APlantingSwitchedThroughRegrowthIsSavedAsShown) {
    for (const char* file : {"Generic.CRO", "GenericGDD.CRO"})
        for (const bool daysTyped : {false, true})
            for (const bool transplanted : {true, false}) {
                SCOPED_TRACE(std::string(file) + (daysTyped ? ", days typed" : ", CGC typed") +
                             (transplanted ? ", transplanted" : ", sown"));
                Load(file);
                int shown = 0;
                double cgc = 0;
                user.OnModal("CropNewMenu", [&](ui::Form& f) {
                    auto& m = static_cast<TCropNewMenu&>(f);
                    if (daysTyped && test::Reachable(m.ButtonArrowDown)) m.ButtonArrowDown.Click();
                    if (!daysTyped && test::Reachable(m.ButtonArrowUP)) m.ButtonArrowUP.Click();
                    test::ShowSheetsOf(m.RadioRegrowth);
                    ASSERT_TRUE(m.RadioRegrowth.Click());
                    ui::RadioButton& back = transplanted ? m.RadioTransplanted : m.RadioSown;
                    if (m.Work.c.PlantingMethod != PlantingRegrowth) return;
                    ASSERT_TRUE(back.Click());
                    shown = test::ShownInt(m.EditL12);
                    cgc = m.Work.c.CGC;
                    test::TypeInto(m.CropDescriptionEdit, "switched through regrowth"); // saved in any case
                    test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                    m.SaveButton.Click();
                });
                OpenCropEditor(false);
                ASSERT_TRUE(test::ReadBack([] { TakeCropFile(CropFile, CropFileFull); }));
                EXPECT_EQ(Crop.DaysToCCx, shown) << "CGC " << cgc << " saved " << Crop.CGC;
            }
}

} // namespace
