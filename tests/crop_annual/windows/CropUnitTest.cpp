// The annual crop editor as a user works in it: the working copy filled once per showing, fields typed,
// stepped, picked and clicked, and the exits that ask, store and write the crop file or leave it as it was.
#include "crop_annual/windows/CropUnit.h"
#include "core/CropFile.h"
#include "core/CropResponse.h"
#include "core/Global.h"
#include "core/TempProcessing.h"
#include "crop_annual/CropCanopyClasses.h"
#include "crop_annual/CropProduction.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "crop_annual/windows/HIadjust2.h"
#include "crop_annual/windows/IniCanopy.h"
#include "crop_tools/windows/CalibrationSF.h"
#include "crop_tools/windows/CropPlots.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/DialogForms.h"
#include "dialogs/SaveAsDialog.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Numbers.h"
#include "support/ConfirmAnswer.h"
#include "support/CropEditing.h"
#include "support/CurrentCrop.h"
#include "support/DisplayList.h"
#include "support/FieldInput.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "support/StatesEqual.h"
#include "support/TextHelpers.h"

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using testing::HasSubstr;

namespace {

class CropEditor : public testing::Test {
protected:
    test::ProgramFolder folder;
    test::ScriptedUser user;
    TCropNewMenu& w() { return *CropNewMenu; }

    void SetUp() override {
        CreateDialogs();
        CreateCropAnnualForms();
        ProgramSettings.DefaultTmin = 5.0;
        ProgramSettings.DefaultTmax = 25.0;
        ProgramSettings.GroundwaterConstant = true; // no groundwater file to read for a new first day
        DialogAccepted = false;
    }
    // The crop of the program's defaults (calendar days) or the shipped degree-day crop, made current.
    void LoadCrop(bool calendarDays) {
        if (calendarDays) {
            WriteDefaultCrop();
            folder.Write("DATA/Crop.CRO", folder.Read("SIMUL/DEFAULT.CRO"));
        } else {
            folder.CopyResource("DATA/GenericGDD.CRO");
            folder.Write("DATA/Crop.CRO", folder.Read("DATA/GenericGDD.CRO"));
        }
        MakeCurrent("Crop.CRO");
    }
    void MakeCurrent(const std::string& name) { test::UseCropFile(name); }
    // Shows the editor with the limited (or the full) set, runs work in it; the editor must be closed by
    // then.
};

// Each kind of field changes its own lines of the file (and the values derived from it), nothing else.
TEST_F(CropEditor, AnEditSavedAndReloadedChangesOnlyItsLines) {
    struct Case {
        const char* What;
        std::function<void(TCropNewMenu&)> Act;
        std::vector<std::string> Lines; // words of the lines allowed to change; the first must change
        std::function<void()> Check;    // on the crop read back
        bool InDays = true, InDegreeDays = true;
    };
    const Case cases[] = {
        {"typed description",
         [](TCropNewMenu& m) { EXPECT_TRUE(test::TypeInto(m.CropDescriptionEdit, "my maize")); },
         {"my maize"},
         [] { EXPECT_EQ(CropDescription, "my maize"); }},
        {"typed CCx",
         [](TCropNewMenu& m) { EXPECT_TRUE(test::TypeInto(m.EditCCx, "60")); },
         {"CCx", "CGC"},
         [] { EXPECT_DOUBLE_EQ(Crop.CCx, 0.60); }},
        {"spun CDC",
         [](TCropNewMenu& m) {
             test::ShowSheetsOf(m.SpinButtonCDC);
             ASSERT_TRUE(m.SpinButtonCDC.ClickUp());
         },
         {"CDC"},
         [] {}},
        {"picked CCx class",
         [](TCropNewMenu& m) {
             test::ShowSheetsOf(m.MaximumCanopyComboBox);
             ASSERT_TRUE(m.MaximumCanopyComboBox.Pick(1));
         },
         {"CCx", "CGC"},
         [] { EXPECT_DOUBLE_EQ(Crop.CCx, 0.70); }},
        {"radio transplanting",
         [](TCropNewMenu& m) {
             test::ShowSheetsOf(m.RadioTransplanted);
             ASSERT_TRUE(m.RadioTransplanted.Click());
         },
         {"transplanted", "transplanting", "sown", "seedling", "Canopy size", "plants per hectare", "CCo",
          "CGC"},
         [] { EXPECT_EQ(Crop.PlantingMethod, PlantingTransplanted); }},
        // A coefficient typed within the days (degree-days) to full canopy it had is still an edit.
        {"typed CGC",
         [](TCropNewMenu& m) { EXPECT_TRUE(test::TypeInto(m.EditCGC, "15.1")); },
         {"(CGC)"},
         [] { EXPECT_DOUBLE_EQ(Crop.CGC, 0.151); },
         true,
         false},
        {"typed CGC per degree-day",
         [](TCropNewMenu& m) {
             test::ShowSheetsOf(m.ButtonArrowUP);
             ASSERT_TRUE(m.ButtonArrowUP.Click());
             EXPECT_TRUE(test::TypeInto(m.EditGDDCGC, "1.736"));
         },
         {"CGC for GGDays", "(CGC)"},
         [] { EXPECT_DOUBLE_EQ(Crop.CGCPerGDD, 0.01736); },
         false,
         true},
    };
    for (bool calendarDays : {true, false})
        for (const Case& c : cases) {
            if (!(calendarDays ? c.InDays : c.InDegreeDays)) continue;
            SCOPED_TRACE(std::string(c.What) + (calendarDays ? " in days" : " in degree-days"));
            LoadCrop(calendarDays);
            const std::vector<std::string> before = test::SplitLines(folder.Read("DATA/Crop.CRO"));
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            // Sowing to transplanting asks for the size of the transplants.
            if (std::string(c.What) == "radio transplanting")
                user.OnModal("FormSize",
                             [](ui::Form& f) { ASSERT_TRUE(f.FindControl("CloseButton")->Click()); });
            test::EditCropClosedByScript(
                user, *CropNewMenu,
                [&](TCropNewMenu& m) {
                    c.Act(m);
                    ASSERT_TRUE(m.SaveButton.Click());
                },
                false);
            const std::vector<std::string> after = test::SplitLines(folder.Read("DATA/Crop.CRO"));
            ASSERT_EQ(after.size(), before.size());
            bool firstChanged = false;
            for (size_t i = 0; i < after.size(); ++i) {
                if (after[i] == before[i]) continue;
                bool allowed = false;
                for (const std::string& word : c.Lines)
                    allowed |= after[i].find(word) != std::string::npos;
                // A degree-day crop's CDC per day is the one its degree-days give it, which a new canopy
                // changes.
                allowed |= !calendarDays && after[i].find("(CDC)") != std::string::npos;
                // Its days are those its degree-days give from its first day, which the file was not
                // written with.
                allowed |= !calendarDays && (after[i].find("Calendar Days:") != std::string::npos ||
                                             after[i].find("(days)") != std::string::npos);
                EXPECT_TRUE(allowed) << "line " << i + 1 << " changed: " << after[i];
                firstChanged |= after[i].find(*c.Lines.begin()) != std::string::npos;
            }
            EXPECT_TRUE(firstChanged);
            MakeCurrent("Crop.CRO");
            c.Check();
        }
}

// A calendar-day crop switched from sown to transplanted starts from larger plants: the days shown are those
// the saved crop gives when it is read again, whether its CGC or its days to full canopy are the input (the
// days are the input in the limited set, and after the arrow that makes them so).
TEST_F(CropEditor, ACropSwitchedToTransplantingShowsTheDaysItsFileGives) {
    struct Case {
        const char* What;
        bool Limited;
        bool DaysTyped;
    };
    const Case cases[] = {
        {"CGC the input", false, false},
        {"limited set", true, false},
        {"days to full canopy the input", false, true},
    };
    folder.CopyResource("DATA/Generic.CRO");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        folder.Write("DATA/Crop.CRO", folder.Read("DATA/Generic.CRO"));
        MakeCurrent("Crop.CRO");
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        user.OnModal("FormSize", [](ui::Form& f) { ASSERT_TRUE(f.FindControl("CloseButton")->Click()); });
        int toFullCanopy = 0, toSenescence = 0, toMaturity = 0;
        test::EditCropClosedByScript(
            user, *CropNewMenu,
            [&](TCropNewMenu& m) {
                if (c.DaysTyped) {
                    test::ShowSheetsOf(m.ButtonArrowDown);
                    ASSERT_TRUE(m.ButtonArrowDown.Click());
                }
                test::ShowSheetsOf(m.RadioTransplanted);
                ASSERT_TRUE(m.RadioTransplanted.Click());
                toFullCanopy = test::ShownInt(m.EditL12);
                toSenescence = test::ShownInt(m.EditL123);
                toMaturity = test::ShownInt(m.EditL1234);
                ASSERT_TRUE(m.SaveButton.Click());
            },
            c.Limited);
        MakeCurrent("Crop.CRO");
        EXPECT_EQ(Crop.PlantingMethod, PlantingTransplanted);
        EXPECT_EQ(Crop.DaysToCCx, toFullCanopy);
        EXPECT_EQ(Crop.DaysToSenescenceStart, toSenescence);
        EXPECT_EQ(Crop.DaysToMaturity, toMaturity);
    }
}

// Cancel, the confirm dialog's No (asked by Main Menu and by the close box alike) and a save without a
// change leave the crop and its file untouched.
TEST_F(CropEditor, LeavingWithoutStoringKeepsCropAndFileByteForByte) {
    for (bool calendarDays : {true, false}) {
        for (int exit = 0; exit < 4; ++exit) {
            SCOPED_TRACE(std::to_string(calendarDays) + " exit " + std::to_string(exit));
            LoadCrop(calendarDays);
            const std::string file = folder.Read("DATA/Crop.CRO");
            const rep_Crop crop = Crop;
            const std::string description = CropDescription;
            if (exit == 1 || exit == 3) test::AnswerConfirm(user, &TConfirmForm::BitBtnNo);
            test::EditCropClosedByScript(
                user, *CropNewMenu,
                [&](TCropNewMenu& m) {
                    if (exit != 2) {
                        EXPECT_TRUE(test::TypeInto(m.EditCCx, "55"));
                        test::ShowSheetsOf(m.SpinButtonL1234);
                        ASSERT_TRUE(m.SpinButtonL1234.ClickUp());
                        EXPECT_TRUE(test::TypeInto(m.CropDescriptionEdit, "changed"));
                    }
                    if (exit == 3)
                        ASSERT_TRUE(m.CloseByUser());
                    else
                        ASSERT_TRUE((exit == 0 ? m.CancelButton : m.SaveButton).Click());
                },
                true);
            EXPECT_EQ(folder.Read("DATA/Crop.CRO"), file);
            EXPECT_TRUE(test::StatesEqual(Crop, crop));
            EXPECT_EQ(CropDescription, description);
        }
    }
}

TEST_F(CropEditor, CancelInTheConfirmDialogKeepsTheEditorAndTheEdits) {
    LoadCrop(true);
    test::AnswerConfirm(user, &TConfirmForm::BitBtnCancel);
    test::EditCropClosedByScript(
        user, *CropNewMenu,
        [&](TCropNewMenu& m) {
            EXPECT_TRUE(test::TypeInto(m.EditCCx, "66"));
            ASSERT_TRUE(m.SaveButton.Click());
            EXPECT_TRUE(m.Showing());
            EXPECT_EQ(rt::Trim(m.EditCCx.Text()), "66");
            ASSERT_TRUE(m.CancelButton.Click());
        },
        true);
}

// A range message re-activates the window: what was typed before stays, in the fields and the copy.
TEST_F(CropEditor, ReactivationAfterAMessageKeepsTheTyping) {
    LoadCrop(true);
    user.ExpectMessage(HasSubstr("500"));
    test::EditCropClosedByScript(
        user, *CropNewMenu,
        [&](TCropNewMenu& m) {
            EXPECT_TRUE(test::TypeInto(m.EditCCx, "77"));
            EXPECT_TRUE(test::TypeInto(m.CropDescriptionEdit, "typed before"));
            test::ShowSheetsOf(m.EditL123);
            EXPECT_FALSE(test::TypeInto(m.EditL123, "900")) << "after the message the field keeps the focus";
            EXPECT_EQ(rt::Trim(m.EditCCx.Text()), "77");
            EXPECT_DOUBLE_EQ(m.Work.CCxPercent, 77);
            EXPECT_EQ(m.CropDescriptionEdit.Text(), "typed before");
            EXPECT_EQ(m.Work.c.DaysToSenescenceStart, 500);
            ASSERT_TRUE(m.CancelButton.Click());
        },
        true);
    EXPECT_EQ(user.Messages().size(), 1u);
}

// Text that is not a number is refused by the field's name in every field, also in those whose value
// follows others: the field shows its value again and nothing moves.
TEST_F(CropEditor, TextThatIsNotANumberIsRefusedAndTheValueStays) {
    struct Case {
        ui::Edit TCropNewMenu::*Field;
        const char* Name;
        std::function<double(const CropWorkingCopy&)> Value;
    };
    const Case cases[] = {
        {&TCropNewMenu::EditCCx, "CCx", [](const CropWorkingCopy& k) { return k.CCxPercent; }},
        {&TCropNewMenu::EditCDC, "CDC", [](const CropWorkingCopy& k) { return k.c.CDC; }},
        {&TCropNewMenu::EditL1234, "maturity", [](const CropWorkingCopy& k) { return k.c.DaysToMaturity; }},
        {&TCropNewMenu::EditCoverSeedling, "seedling",
         [](const CropWorkingCopy& k) { return k.c.SeedlingCover; }},
        {&TCropNewMenu::EditL4, "decline",
         [](const CropWorkingCopy& k) { return DaysCanopyDecline(k.CCxPercent / 100, k.c.CDC); }},
    };
    // A decimal comma gets the hint every other field gives for it.
    const std::pair<const char*, const char*> typings[] = {
        {"abc", "\"abc\" is not a number"},
        {"12,5", "\"12,5\" is written with a comma: write a decimal point, and no thousands separator"}};
    LoadCrop(true);
    for (const Case& c : cases)
        for (const auto& typing : typings) {
            const std::string typed = typing.first, said = typing.second;
            SCOPED_TRACE(std::string(c.Name) + " typed " + typed);
            test::EditCropClosedByScript(
                user, *CropNewMenu,
                [&](TCropNewMenu& m) {
                    const rep_Crop before = m.Work.c;
                    const std::string shown = (m.*c.Field).Text();
                    const double value = c.Value(m.Work);
                    user.ExpectMessage(HasSubstr(said));
                    EXPECT_FALSE(test::TypeInto(m.*c.Field, typed));
                    EXPECT_EQ((m.*c.Field).Text(), shown);
                    EXPECT_DOUBLE_EQ(c.Value(m.Work), value);
                    EXPECT_EQ(m.Work.c.PlantsPerHa, before.PlantsPerHa);
                    EXPECT_EQ(m.Work.c.DaysToEmergence, before.DaysToEmergence);
                    ASSERT_TRUE(m.CancelButton.Click());
                },
                false);
        }
}

// The plant density: its plants per square metre follow what is typed; letters, or a number no count of
// plants reaches (with the range message), are refused by the field's name, and the density and CCo stay.
TEST_F(CropEditor, ThePlantDensityRefusesWhatIsNoCountAndItsPlantsPerSquareMetreFollow) {
    for (int language : {0, 1}) {
        Language = language;
        const bool fr = language == 1;
        LoadCrop(true);
        test::EditCropClosedByScript(
            user, *CropNewMenu,
            [&](TCropNewMenu& m) {
                EXPECT_TRUE(test::TypeInto(m.EditPlantDens, "200000"));
                EXPECT_EQ(m.Work.c.PlantsPerHa, 200000);
                EXPECT_EQ(m.LabelPlperm2.Caption(), fr ? "20.0 plantes/m2" : "20.0 plants/m2");
                const double cco = m.Work.CCoPercent;
                const std::string ccoText = m.EditCCo.Text();
                const std::string name = fr ? "Densité de plantation : " : "Plant density: ";
                const std::string error = fr ? "ERREUR:" : "ERROR:";
                // Letters are no number; a number no count reaches gets the range message.
                const std::string larger =
                    fr ? "la valeur est plus grande que le maximum (=" : "value is larger than Maximum (=";
                const std::pair<const char*, std::string> refused[] = {
                    {"abc",
                     error + "\r" + name + (fr ? "\"abc\" n'est pas un nombre" : "\"abc\" is not a number")},
                    {"99999999999", error + "\n" + name + larger},
                    {"2 000 000 000 000", error + "\n" + name + larger}};
                for (const auto& [typed, said] : refused) {
                    SCOPED_TRACE(typed);
                    user.ExpectMessage(testing::StartsWith(said));
                    test::TypeInto(m.EditPlantDens, typed);
                    EXPECT_EQ(m.Work.c.PlantsPerHa, 200000);
                    EXPECT_EQ(rt::Trim(m.EditPlantDens.Text()), "200 000");
                    EXPECT_DOUBLE_EQ(m.Work.CCoPercent, cco);
                    EXPECT_EQ(m.EditCCo.Text(), ccoText);
                    EXPECT_EQ(m.LabelPlperm2.Caption(), fr ? "20.0 plantes/m2" : "20.0 plants/m2");
                }
                ASSERT_TRUE(m.CancelButton.Click());
            },
            true);
    }
    Language = 0;
}

// Text that is not a number in a salinity threshold is refused by name: neither threshold moves.
TEST_F(CropEditor, TextInASalinityThresholdLeavesBothThresholds) {
    LoadCrop(false);
    test::EditCropClosedByScript(
        user, *CropNewMenu,
        [&](TCropNewMenu& m) {
            ui::Edit& lower = *m.Row("EditECemin")->Edit;
            ui::Edit& upper = *m.Row("EditECemax")->Edit;
            EXPECT_TRUE(test::TypeInto(upper, "12"));
            const int low = m.Work.c.ECeLower;
            ASSERT_EQ(m.Work.c.ECeUpper, 12);
            const std::string lowText = lower.Text(), highText = upper.Text();
            user.ExpectMessage(
                "ERROR:\rECe at which the crop starts to be affected: \"xyz\" is not a number");
            test::TypeInto(lower, "xyz");
            user.ExpectMessage("ERROR:\rECe at which the crop can no longer grow: \"abc\" is not a number");
            test::TypeInto(upper, "abc");
            EXPECT_EQ(m.Work.c.ECeLower, low);
            EXPECT_EQ(m.Work.c.ECeUpper, 12);
            EXPECT_EQ(lower.Text(), lowText);
            EXPECT_EQ(upper.Text(), highText);
            // A number too long for the field gets the range message and leaves the threshold; a number
            // out of range becomes the limit.
            user.ExpectMessage(HasSubstr("larger than Maximum"));
            test::TypeInto(lower, "99999999999");
            EXPECT_EQ(m.Work.c.ECeLower, low);
            EXPECT_EQ(lower.Text(), lowText);
            user.ExpectMessage(HasSubstr("larger than Maximum"));
            test::TypeInto(lower, "500");
            EXPECT_EQ(m.Work.c.ECeLower, 15);
            ASSERT_TRUE(m.CancelButton.Click());
        },
        false);
}

// Without canopy growth or decline the coefficients that need them are shown as not defined.
TEST_F(CropEditor, CoefficientsWithoutAGrowingOrDecliningCanopyAreNotDefined) {
    LoadCrop(true);
    Crop.CDC = 0.0;
    Crop.PlantsPerHa = 0; // no initial canopy: no CGC
    test::EditCropClosedByScript(
        user, *CropNewMenu,
        [&](TCropNewMenu& m) {
            EXPECT_TRUE(test::TypeInto(m.EditL1234, "130"));
            EXPECT_EQ(m.LabelCGCValue.Caption(), "not defined");
            EXPECT_EQ(m.LabelL4Value.Caption(), "not defined");
            ASSERT_TRUE(m.CancelButton.Click());
        },
        true);
}

TEST_F(CropEditor, OpensInBothModesAndBothLanguages) {
    for (bool calendarDays : {true, false}) {
        for (int language : {0, 1}) {
            SCOPED_TRACE(std::to_string(calendarDays) + std::to_string(language));
            Language = language;
            LoadCrop(calendarDays);
            test::EditCropClosedByScript(
                user, *CropNewMenu,
                [&](TCropNewMenu& m) {
                    EXPECT_EQ(m.RadioGDDays.Checked(), !calendarDays);
                    EXPECT_EQ(m.LabelGDDL1234.Caption().find("(") != std::string::npos, !calendarDays);
                    EXPECT_EQ(rt::StrToInt(rt::Trim(m.EditL1234.Text())), Crop.DaysToMaturity);
                    for (ui::TabSheet* s : {&m.SheetDescript, &m.SheetMode, &m.DevelopmentSheet}) {
                        ASSERT_TRUE(m.CropPages.SelectTab(s->PageIndex()));
                        test::ExpectUsableLayout(m, s->Name);
                    }
                    ASSERT_TRUE(m.CancelButton.Click());
                },
                true);
        }
    }
    Language = 0;
}

// The description sheet names the kind of crop after its caption, each kind by its own words.
TEST_F(CropEditor, TheDescriptionNamesTheKindOfCrop) {
    struct Case {
        int Kind;
        const char *En, *Fr;
    };
    for (const Case& k : {Case{CropKindLeafy, "Leafy vegetable crop", "Culture végétal"},
                          Case{CropKindFruitGrain, "Fruit/Grain producing crop", "Culture de fruits/grains"},
                          Case{CropKindRootTuber, "Root/Tuber crop", "Culture racinaire/tuberculeuse"}})
        for (int language : {0, 1}) {
            SCOPED_TRACE(k.En);
            Language = language;
            LoadCrop(true);
            Crop.CropKind = k.Kind;
            test::EditCropClosedByScript(
                user, *CropNewMenu,
                [&](TCropNewMenu& m) {
                    test::ShowSheetsOf(m.SubKind0Label);
                    EXPECT_TRUE(m.SubKind0Label.Visible);
                    EXPECT_EQ(m.SubKind0Label.Caption(), language == 0 ? k.En : k.Fr);
                    EXPECT_GT(m.SubKind0Label.Left, m.LabelCropKind.Left + m.LabelCropKind.Width);
                    ASSERT_TRUE(m.CancelButton.Click());
                },
                true);
        }
    Language = 0;
    // The window the perennial editor is built on: a forage crop is not a root/tuber crop. Shown bare on
    // purpose: the opener never shows this window for a forage crop, it hands the crop to the perennial
    // editor (a layer above this one, whose tests open it that way). That editor still fills this window's
    // captions with the forage crop before it writes its own words over the kind: this is that fill.
    LoadCrop(true);
    Crop.CropKind = CropKindForage;
    user.OnModal("CropNewMenu", [](ui::Form& f) {
        auto& m = static_cast<TCropNewMenu&>(f);
        EXPECT_EQ(m.SubKind0Label.Caption(), "Forage crop");
        m.CancelButton.Click();
    });
    CropNewMenu->ShowModal();
}

// A degree-day crop switched to calendar days and saved keeps its days and loses its degree-days.
TEST_F(CropEditor, SwitchingToCalendarDaysIsSavedWithoutDegreeDays) {
    LoadCrop(false);
    const int maturity = Crop.DaysToMaturity;
    test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
    test::EditCropClosedByScript(
        user, *CropNewMenu,
        [&](TCropNewMenu& m) {
            test::ShowSheetsOf(m.RadioCalendarDays);
            ASSERT_TRUE(m.RadioCalendarDays.Click());
            ASSERT_TRUE(m.SaveButton.Click());
        },
        true);
    MakeCurrent("Crop.CRO");
    EXPECT_TRUE(Crop.CalendarDaysMode);
    EXPECT_EQ(Crop.DaysToMaturity, maturity);
    EXPECT_EQ(Crop.GDDToMaturity, -9);
}

TEST_F(CropEditor, AProtectedFileIsSavedOnlyUnderAnotherName) {
    LoadCrop(true);
    std::string text = folder.Read("DATA/Crop.CRO");
    text.replace(text.find("     1         : File not protected"), 11, "     0     ");
    folder.Write("DATA/Crop.CRO", text);
    const std::string file = folder.Read("DATA/Crop.CRO");
    user.OnModal("CopyMenu", [](ui::Form& f) {
        auto& copy = static_cast<TCopyMenu&>(f);
        test::TypeOver(copy.EditNewName, "Mine");
        copy.CopyButton.Click();
    });
    test::EditCropClosedByScript(
        user, *CropNewMenu,
        [&](TCropNewMenu& m) {
            EXPECT_FALSE(m.SaveButton.Visible);
            EXPECT_TRUE(m.TabSheetWarning.TabVisible);
            EXPECT_EQ(m.PageControlDescription.ActivePage(), &m.TabSheetWarning);
            EXPECT_TRUE(test::TypeInto(m.EditCCx, "60"));
            ASSERT_TRUE(m.SaveAsButton.Click());
        },
        true);
    EXPECT_EQ(folder.Read("DATA/Crop.CRO"), file);
    ASSERT_TRUE(folder.Exists("DATA/Mine.CRO"));
    MakeCurrent("Mine.CRO");
    EXPECT_DOUBLE_EQ(Crop.CCx, 0.60);
}

} // namespace

namespace {

// With the full set in calendar days CGC is typed and the time to full canopy follows from it.
TEST_F(CropEditor, ATypedCGCGivesTheTimeToFullCanopy) {
    LoadCrop(true);
    user.OnModal("CropNewMenu", [this](ui::Form& f) {
        auto& m = static_cast<TCropNewMenu&>(f);
        ASSERT_TRUE(m.EditCGC.Visible);
        EXPECT_TRUE(m.EditL12.ReadOnly) << "the days to full canopy follow from CGC";
        const int before = m.Work.c.DaysToCCx;
        EXPECT_TRUE(test::TypeInto(m.EditCGC, "20"));
        EXPECT_DOUBLE_EQ(m.Work.c.CGC, 0.20);
        EXPECT_LT(m.Work.c.DaysToCCx, before) << "a faster growth reaches full canopy sooner";
        EXPECT_EQ(m.Work.c.DaysToCCx,
                  DaysToCanopyCover(m.Work.c.DaysToEmergence, 0.98 * m.Work.CCxPercent / 100,
                                    m.Work.CCoPercent / 100, m.Work.CCxPercent / 100, 0.20));
        user.ExpectMessage(HasSubstr("\"fast\" is not a number"));
        EXPECT_FALSE(test::TypeInto(m.EditCGC, "fast"));
        EXPECT_DOUBLE_EQ(m.Work.c.CGC, 0.20) << "text that is not a number leaves CGC";
        EXPECT_EQ(rt::Trim(m.EditCGC.Text()), "20.0");
        ASSERT_TRUE(m.CancelButton.Click());
    });
    OpenCropEditor(false);
}

} // namespace

namespace {

// A calendar-day crop switched to degree-days is saved with the degree-days of its days.
TEST_F(CropEditor, SwitchingToDegreeDaysSavesTheDegreeDaysOfTheDays) {
    LoadCrop(true);
    const rep_Crop before = Crop;
    test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
    test::EditCropClosedByScript(
        user, *CropNewMenu,
        [&](TCropNewMenu& m) {
            test::ShowSheetsOf(m.RadioGDDays);
            ASSERT_TRUE(m.RadioGDDays.Click());
            EXPECT_THAT(m.LabelGDDL1234.Caption(), HasSubstr("GDD"));
            ASSERT_TRUE(m.SaveButton.Click());
        },
        true);
    MakeCurrent("Crop.CRO");
    EXPECT_FALSE(Crop.CalendarDaysMode);
    EXPECT_EQ(Crop.GDDToMaturity,
              SumGDDOverDays(before.DaysToMaturity, before.FirstCropDay, before.Tbase, before.Tupper,
                             ProgramSettings.DefaultTmin, ProgramSettings.DefaultTmax));
    EXPECT_GT(Crop.CGCPerGDD, 0);
    EXPECT_GT(Crop.CDCPerGDD, 0);
}

} // namespace

namespace {

// Each class item sets its value; a typed decline length and a class's days come back as shown.
TEST_F(CropEditor, ClassItemsSetTheirValuesAndTheDerivedTimesFollow) {
    LoadCrop(true);
    test::EditCropClosedByScript(
        user, *CropNewMenu,
        [&](TCropNewMenu& m) {
            const int seedlingBefore = static_cast<int>(m.Work.c.SeedlingCover * 100);
            test::ShowSheetsOf(m.StartCanopySizeComboBox);
            // The class box of CCo belongs to the limited set.
            EXPECT_FALSE(m.StartCanopySizeComboBox.Visible);
            m.StartCanopySizeComboBox.SetItemIndex(3);
            m.StartCanopySizeComboBoxChange(m.StartCanopySizeComboBox);
            EXPECT_NEAR(m.Work.CCoPercent, 0.7, 0.01) << "CCo of the class, through the plant density";
            EXPECT_EQ(static_cast<int>(m.Work.c.SeedlingCover * 100), seedlingBefore);
            // A class's days set ln(21) x CCx / days; the canopy (80 %) then declines in more days: the 28
            // days of a slow decline show as 33, a very slow one. The item the file's CDC shows (its 23 days,
            // a moderate decline) gives the file's CDC back.
            const double fileCDC = m.Work.c.CDC;
            const int fileItem = CDCClassIndex(DaysCanopyDecline(0.8, fileCDC));
            const struct { int Shown, Item; } declines[] = {{41, 0}, {33, 0}, {23, 2}, {17, 3}, {12, 4}};
            for (int i = 0; i < 5; ++i) {
                SCOPED_TRACE(i);
                test::ShowSheetsOf(m.CanopyDeclineComboBox);
                ASSERT_TRUE(m.CanopyDeclineComboBox.Pick(i));
                // Kept to the decimals of the crop file.
                EXPECT_NEAR(m.Work.c.CDC,
                            i == fileItem ? fileCDC
                                          : std::log(21.0) * 0.8 / CDCClassDays[static_cast<size_t>(i)],
                            5e-6);
                EXPECT_EQ(rt::StrToInt(rt::Trim(m.EditL4.Text())), declines[i].Shown);
                EXPECT_EQ(m.CanopyDeclineComboBox.ItemIndex(), declines[i].Item);
            }
            EXPECT_TRUE(test::TypeInto(m.EditL4, "30"));
            EXPECT_EQ(rt::Trim(m.EditL4.Text()), "35");
            ASSERT_TRUE(m.SpinButtonL4.ClickDown());
            EXPECT_EQ(rt::Trim(m.EditL4.Text()), "34");
            // CGC typed through its class: the days to full canopy follow the curve.
            test::ShowSheetsOf(m.CGCComboBox);
            ASSERT_TRUE(m.CGCComboBox.Pick(4));
            EXPECT_DOUBLE_EQ(m.Work.c.CGC, 0.18);
            EXPECT_EQ(m.Work.c.DaysToCCx,
                      DaysToCanopyCover(m.Work.c.DaysToEmergence, 0.98 * m.Work.CCxPercent / 100,
                                        m.Work.CCoPercent / 100, m.Work.CCxPercent / 100, 0.18));
            // So slow a growth would reach full canopy after senescence starts: it is refused with a word,
            // the class and the days kept (no CGC raised to reach it then).
            const int fullCanopy = m.Work.c.DaysToCCx;
            user.AllowMessages();
            ASSERT_TRUE(m.CGCComboBox.Pick(0));
            ASSERT_EQ(user.Messages().size(), 1u);
            EXPECT_THAT(user.Messages()[0].Text, testing::HasSubstr("after the start of senescence"));
            EXPECT_DOUBLE_EQ(m.Work.c.CGC, 0.18);
            EXPECT_EQ(m.Work.c.DaysToCCx, fullCanopy);
            EXPECT_EQ(m.CGCComboBox.ItemIndex(), 4);
            ASSERT_TRUE(m.CancelButton.Click());
        },
        false);
}

// Twenty days of decline typed for a canopy of 90 %: CDC ln(21) x 0.9 / 20 = 13.7 % a day, with which the
// canopy curve declines in 22 days, the length then shown.
TEST_F(CropEditor, ADeclineTypedInDaysGivesItsCoefficientAndShowsTheCurvesLength) {
    LoadCrop(true);
    test::EditCropClosedByScript(
        user, *CropNewMenu,
        [&](TCropNewMenu& m) {
            EXPECT_TRUE(test::TypeInto(m.EditCCx, "90"));
            EXPECT_TRUE(test::TypeInto(m.EditL4, "20"));
            EXPECT_NEAR(m.Work.c.CDC, std::log(21.0) * 0.9 / 20, 5e-6);
            EXPECT_EQ(rt::Trim(m.EditCDC.Text()), "13.7");
            EXPECT_EQ(rt::Trim(m.EditL4.Text()), "22");
            EXPECT_EQ(m.CanopyDeclineComboBox.ItemIndex(), 2);
            ASSERT_TRUE(m.CancelButton.Click());
        },
        false);
}

// A crop whose file declines slower than the decline field takes (a CDC of 1 % a day: some 240 days) shows
// its length there; left as shown, the field keeps the crop's CDC instead of refusing its own text and
// holding the user in it. A length typed beyond the field is still refused.
TEST_F(CropEditor, ADeclineLongerThanItsFieldTakesIsKeptWhenLeftAsShown) {
    LoadCrop(true);
    ReadCropFile(DataPath + "Crop.CRO");
    Crop.CDC = 0.01;
    WriteCropFile(DataPath + "Crop.CRO");
    MakeCurrent("Crop.CRO");
    test::EditCropClosedByScript(
        user, *CropNewMenu,
        [&](TCropNewMenu& m) {
            test::ShowSheetsOf(m.EditL4);
            const std::string shown = rt::Trim(m.EditL4.Text());
            ASSERT_GT(rt::StrToInt(shown), 200);
            user.ForgetMessages();
            EXPECT_TRUE(test::TypeInto(m.EditL4, shown));
            EXPECT_TRUE(user.Messages().empty()) << testing::PrintToString(user.MessageTexts());
            EXPECT_DOUBLE_EQ(m.Work.c.CDC, 0.01);
            user.ExpectMessage(testing::HasSubstr("value is larger than Maximum (=     200)"));
            EXPECT_FALSE(test::TypeInto(m.EditL4, "250"));
            ASSERT_TRUE(m.CancelButton.Click());
        },
        false);
}

// The limited set hides the coefficients; the full set shows them, the degree-day ones in degree-days.
TEST_F(CropEditor, TheParameterSetsShowTheirFields) {
    for (bool calendarDays : {true, false})
        for (bool limited : {true, false}) {
            SCOPED_TRACE(std::to_string(calendarDays) + std::to_string(limited));
            LoadCrop(calendarDays);
            test::EditCropClosedByScript(
                user, *CropNewMenu,
                [&](TCropNewMenu& m) {
                    EXPECT_EQ(m.CGCPanel.Visible, !limited);
                    EXPECT_EQ(m.CDCPanel.Visible, !limited);
                    // Where the limited set hides them, the classes are said in words.
                    EXPECT_EQ(m.LabelClassCGC.Visible, limited);
                    EXPECT_EQ(m.LabelClassCDC.Visible, limited);
                    if (limited) {
                        EXPECT_EQ(m.LabelClassCGC.Caption(),
                                  std::string(CGCClassText(CGCClassIndex(m.Work.c.CGC))) + " ");
                        EXPECT_EQ(m.LabelClassCDC.Caption(),
                                  m.CanopyDeclineComboBox
                                      .Items[static_cast<size_t>(m.CanopyDeclineComboBox.ItemIndex())]);
                        // Each class beside the heading it belongs to, on one row, in the fields' column.
                        for (auto [title, value, field] :
                             {std::tuple{&m.LabelClassCGCTitle, &m.LabelClassCGC, &m.LabelCGC},
                              std::tuple{&m.LabelClassCDCTitle, &m.LabelClassCDC, &m.LabelCDC}}) {
                            EXPECT_TRUE(title->Visible);
                            EXPECT_EQ(title->Caption(), field->Caption());
                            EXPECT_EQ(title->Top, value->Top) << value->Name;
                            EXPECT_LT(title->Left + title->Width, value->Left) << value->Name;
                        }
                        EXPECT_EQ(m.LabelClassCGC.Left, m.LabelClassCDC.Left) << "one column";
                    } else {
                        EXPECT_FALSE(m.LabelClassCGCTitle.Visible);
                        EXPECT_FALSE(m.LabelClassCDCTitle.Visible);
                    }
                    EXPECT_EQ(m.PanelGDDCGC.Visible, !limited && !calendarDays);
                    EXPECT_EQ(m.StartCanopySizeComboBox.Visible, limited);
                    EXPECT_LT(m.StartCanopySizeComboBox.Left + m.StartCanopySizeComboBox.Width,
                              m.ChartCCcopy.Left)
                        << "the chart beside the cover classes cuts the longest one";
                    EXPECT_EQ(m.EditCoverSeedling.Visible, !limited) << "a sown crop";
                    EXPECT_EQ(m.EditL12.ReadOnly, !limited && calendarDays) << "CGC typed in the full set";
                    for (ui::TabSheet* sheet :
                         {&m.ETSheet, &m.TabSheetStress, &m.TabSheetStressTemp, &m.TabSheetSalinity})
                        EXPECT_EQ(sheet->TabVisible, !limited) << sheet->Name;
                    EXPECT_TRUE(m.ProductionSheet.TabVisible);
                    EXPECT_EQ(m.Row("EditZ1")->Edit->Visible, !limited);
                    EXPECT_EQ(m.Row("EditYDuration")->Edit->Visible, !limited);
                    // The full set frames the build-up after flowering; the limited set leaves a blank.
                    EXPECT_EQ(m.PanelBuildingHI.Visible, !limited);
                    EXPECT_EQ(m.Panelblank.Visible, limited);
                    EXPECT_TRUE(m.Row("EditZ3")->Edit->Visible);
                    ASSERT_TRUE(m.CancelButton.Click());
                },
                limited);
        }
}

// A crop switched to regrowth grows from plants of ten seedlings' size, with its full root system.
TEST_F(CropEditor, RegrowthStartsFromLargerPlantsOnTheCanopyCurve) {
    LoadCrop(true);
    Crop.SeedlingCover = 5.0;
    Crop.PlantsPerHa = 40000;
    Crop.CCx = 0.80;
    const double zmax = Crop.Zmax, zmin = Crop.Zmin;
    test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
    test::EditCropClosedByScript(
        user, *CropNewMenu,
        [&](TCropNewMenu& m) {
            test::ShowSheetsOf(m.RadioRegrowth);
            ASSERT_TRUE(m.RadioRegrowth.Click());
            EXPECT_TRUE(m.PanelTransplant.Visible);
            EXPECT_FALSE(m.CCoButton.Visible);
            const rep_Crop& c = m.Work.c;
            EXPECT_GE(c.DaysSeedlingToRegrowthCC, 0);
            // The size is placed on the curve: a whole number of days from CCo, in the hundredths of a cm2
            // the crop file keeps.
            const double cover = CanopyGrowthCurve(c.DaysSeedlingToRegrowthCC, c.CCo, c.CGC, c.CCx);
            EXPECT_NEAR(c.RegrowthPlantCover, 1e8 * cover / c.PlantsPerHa, 0.005);
            EXPECT_EQ(c.RegrowthPlantCover, rt::StrToFloat(rt::FormatReal(c.RegrowthPlantCover, 1, 2)));
            EXPECT_NEAR(c.RegrowthPlantCover, 50.0, 10.0);
            // A size at the largest gives CCx: the plants start at full canopy.
            EXPECT_TRUE(test::TypeInto(m.EditCoverTransplant, "2000"));
            EXPECT_EQ(m.Work.c.DaysSeedlingToRegrowthCC, -9);
            EXPECT_FALSE(m.CGCPanel.Visible) << "no canopy growth to type";
            ASSERT_TRUE(m.SaveButton.Click());
        },
        false);
    MakeCurrent("Crop.CRO");
    EXPECT_EQ(Crop.PlantingMethod, PlantingRegrowth);
    EXPECT_DOUBLE_EQ(Crop.Zmin, zmax);
    EXPECT_DOUBLE_EQ(Crop.FirstYearZmin, zmin);
    EXPECT_NEAR(Crop.RegrowthPlantCover, 2000, 0.01);
}

// The plant density estimator's result sets the plants and CCo; a cancelled estimate changes nothing.
TEST_F(CropEditor, ThePlantDensityEstimatorSetsThePlants) {
    LoadCrop(true);
    for (bool accept : {false, true}) {
        user.OnModal("InitialCanopyMenu", [accept](ui::Form& f) {
            auto& d = static_cast<TInitialCanopyMenu&>(f);
            EXPECT_TRUE(d.CheckBoxSowing.Checked());
            d.LabelPlantDens.SetCaption("   250 000");
            ASSERT_TRUE((accept ? d.OKButton : d.CancelButton).Click());
        });
        test::EditCropClosedByScript(
            user, *CropNewMenu,
            [&](TCropNewMenu& m) {
                const int before = m.Work.c.PlantsPerHa;
                test::ShowSheetsOf(m.CCoButton);
                ASSERT_TRUE(m.CCoButton.Click());
                EXPECT_EQ(m.Work.c.PlantsPerHa, accept ? 250000 : before);
                if (accept) {
                    EXPECT_NEAR(m.Work.CCoPercent, 250000 / 100.0 * m.Work.c.SeedlingCover / 10000.0, 1e-9);
                    EXPECT_EQ(rt::Trim(m.EditPlantDens.Text()), "250 000");
                }
                ASSERT_TRUE(m.CancelButton.Click());
            },
            false);
    }
}

} // namespace

namespace {

// Fields of the other sheets at the edges of their ranges: the limit with a message; text that is not a
// number is refused by the field's name and the field keeps what it showed.
TEST_F(CropEditor, SheetFieldsAreHeldInTheirRanges) {
    struct Case {
        const char* Field;
        const char* Typed;
        const char* Shown;
        bool Message;
    };
    const Case cases[] = {
        {"EditZ3", "9", "4.00", true},
        {"EditZ1", "abc", "0.10", false},
        {"EditZrN", "abc", "5.0", true},
        // Too fast a rate is the one that reaches Zmax at the shortest time, without a message.
        {"EditZrate", "9", "5.0", false},
        {"EditZrate", "abc", "1.0", false},
        {"EditKcTop", "2", "1.50", true},
        {"EditKcDecline", "abc", "10.000", false},
        {"EditCCeffectLate", "10", "25", true},
        {"EditStop", "abc", "0.0060", false},
        {"Editpdef", "0.95", "0.90", true},
        {"EditpPollination", "abc", "0.85", true},
        {"EditShapeLeaf", "7", "6.0", true},
        {"EditAnaero", "20", "15", true},
        {"EditTbase", "50", "25.0", true},
        {"EditTcold", "abc", "+8", false},
        {"EditTheat", "xx", "+38", false},
        {"EditECemin", "20", "15", true},
        {"EditResponseECsw", "abc", "100", false},
        {"EditWPgram", "4", "5.0", true},
        {"EditHI", "101", "100", true},
        {"EditHIincr", "abc", "64", false},
        {"EditSFStress", "101", "100", true},
    };
    LoadCrop(true);
    Crop.PollinationColdLimit = 8;
    Crop.Tupper = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Field) + " " + c.Typed);
        const bool refused = !rt::ParseReal(rt::WithoutBlanks(c.Typed));
        if (refused)
            user.ExpectMessage(HasSubstr("is not a number"));
        else if (c.Message)
            user.ExpectMessage(HasSubstr("ERROR:"));
        test::EditCropClosedByScript(
            user, *CropNewMenu,
            [&](TCropNewMenu& m) {
                ui::Edit& e = *m.Row(c.Field)->Edit;
                ASSERT_TRUE(e.Visible);
                test::ShowSheetsOf(e);
                const std::string shown = refused ? rt::Trim(e.Text()) : std::string(c.Shown);
                EXPECT_EQ(test::TypeInto(e, c.Typed), !(c.Message || refused))
                    << "after a message the field keeps the focus";
                EXPECT_EQ(rt::Trim(e.Text()), shown);
                EXPECT_EQ(
                    rt::Trim(CropFieldText(*FindCropField(c.Field), FindCropField(c.Field)->Get(m.Work))),
                    shown)
                    << "the working copy holds what is shown";
                ASSERT_TRUE(m.CancelButton.Click());
            },
            false);
    }
}

// A value one sheet changes is current on the sheets that derive from it, on every path.
TEST_F(CropEditor, AChangeOnOneSheetUpdatesTheOthers) {
    LoadCrop(true);
    test::EditCropClosedByScript(
        user, *CropNewMenu,
        [&](TCropNewMenu& m) {
            // Deeper roots take the extraction of their depth, the bottom quarter its ratio (ET sheet).
            EXPECT_TRUE(test::TypeInto(*m.Row("EditZ3")->Edit, "2.00"));
            EXPECT_EQ(rt::Trim(m.Row("EditStop")->Edit->Text()), "0.0480");
            EXPECT_EQ(rt::Trim(m.Row("EditSbottom")->Edit->Text()), "0.0120");
            // The deepening rate and the days to maximum rooting are one setting, typed either way (a rate
            // other than the one the days show: typed as shown, the days stay).
            const rep_Crop& c = m.Work.c;
            const double depth = c.Zmax - ProgramSettings.RootStartDepthPercent * c.Zmin / 100.0;
            EXPECT_TRUE(test::TypeInto(*m.Row("EditZrate")->Edit, "2.5"));
            EXPECT_EQ(c.DaysToMaxRootDepth, rt::Round(depth / 0.025 + c.DaysToEmergence / 2.0));
            EXPECT_EQ(rt::StrToInt(rt::Trim(m.Row("EditTZmax")->Edit->Text())), c.DaysToMaxRootDepth);
            EXPECT_TRUE(test::TypeInto(*m.Row("EditTZmax")->Edit, std::to_string(c.DaysToMaxRootDepth + 20)));
            EXPECT_EQ(rt::Trim(m.Row("EditZrate")->Edit->Text()),
                      rt::Trim(rt::FormatReal(
                          depth * 100 / (c.DaysToMaxRootDepth - rt::Round(c.DaysToEmergence / 2.0)), 8, 1)));
            // A picked class of canopy expansion raises stomatal closure to it.
            EXPECT_TRUE(test::TypeInto(*m.Row("Editpdef")->Edit, "0.25"));
            ui::ComboBox& expansion = *m.Row("EditpLeafdefUL")->Class;
            test::ShowSheetsOf(expansion);
            ASSERT_TRUE(expansion.Pick(4));
            EXPECT_EQ(rt::Trim(m.Row("EditpLeafdefUL")->Edit->Text()), "0.30");
            EXPECT_EQ(rt::Trim(m.Row("EditpLeafdefLL")->Edit->Text()), "0.65");
            EXPECT_EQ(rt::Trim(m.Row("Editpdef")->Edit->Text()), "0.30");
            // A shorter cycle (typed on the canopy sheet) keeps flowering and rooting inside it.
            EXPECT_TRUE(test::TypeInto(m.EditL123, "50"));
            EXPECT_TRUE(test::TypeInto(m.EditL1234, "60"));
            EXPECT_LE(m.Work.c.DaysToFloweringStart + m.Work.c.FloweringDays, 60);
            EXPECT_LE(m.Work.c.DaysToMaxRootDepth, 60);
            EXPECT_EQ(rt::StrToInt(rt::Trim(m.Row("EditTZmax")->Edit->Text())), m.Work.c.DaysToMaxRootDepth);
            EXPECT_EQ(rt::StrToInt(rt::Trim(m.Row("EditFlowerDuration")->Edit->Text())),
                      m.Work.c.FloweringDays);
            // Salinity switched off clears both thresholds; on again gives 2 and 12 dS/m.
            test::ShowSheetsOf(m.RadioSaltOff);
            ASSERT_TRUE(m.RadioSaltOff.Click());
            EXPECT_EQ(m.Work.c.ECeLower, -9);
            EXPECT_EQ(m.Work.c.ECeUpper, -9);
            EXPECT_FALSE(m.PanelSalt.Visible);
            EXPECT_TRUE(m.LabelSaltNote.Visible);
            EXPECT_EQ(m.EditECe.Text(), " -9.9");
            ASSERT_TRUE(m.RadioSaltON.Click());
            EXPECT_EQ(m.Work.c.ECeLower, 2);
            EXPECT_EQ(m.Work.c.ECeUpper, 12);
            EXPECT_TRUE(m.PanelSalt.Visible);
            ASSERT_TRUE(m.CancelButton.Click());
        },
        false);
}

// The harvest index build-up keeps its share of the time from flowering to maturity on every path that
// moves one of them, within the shortest build-up and the time to maturity.
TEST_F(CropEditor, TheHarvestIndexBuildUpKeepsItsShareWhenFloweringOrMaturityMoves) {
    struct Case {
        const char* What;
        std::function<void(TCropNewMenu&)> Act;
    };
    const Case cases[] = {
        {"maturity typed later",
         [](TCropNewMenu& m) {
             EXPECT_TRUE(test::TypeInto(m.EditL1234, std::to_string(m.Work.c.DaysToMaturity + 30)));
         }},
        {"maturity spun earlier",
         [](TCropNewMenu& m) {
             test::ShowSheetsOf(m.SpinButtonL1234);
             ASSERT_TRUE(m.SpinButtonL1234.ClickDown());
         }},
        {"senescence typed past maturity",
         [](TCropNewMenu& m) {
             EXPECT_TRUE(test::TypeInto(m.EditL123, std::to_string(m.Work.c.DaysToMaturity + 10)));
         }},
        {"flowering typed later",
         [](TCropNewMenu& m) {
             EXPECT_TRUE(test::TypeInto(*m.Row("EditFlowering")->Edit,
                                        std::to_string(m.Work.c.DaysToFloweringStart + 10)));
         }},
        {"flowering spun earlier",
         [](TCropNewMenu& m) {
             test::ShowSheetsOf(*m.Row("EditFlowering")->Spin);
             ASSERT_TRUE(m.Row("EditFlowering")->Spin->ClickDown());
         }},
    };
    LoadCrop(true);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.What);
        test::EditCropClosedByScript(
            user, *CropNewMenu,
            [&](TCropNewMenu& m) {
                const rep_Crop& c = m.Work.c;
                ASSERT_GT(c.HIBuildUpDays, 0);
                const int share = HIBuildUpPercent(c);
                const int days = c.HIBuildUpDays;
                k.Act(m);
                const int period = c.DaysToMaturity - c.DaysToFloweringStart;
                EXPECT_NE(c.HIBuildUpDays, days) << "the period moved, so does the build-up";
                EXPECT_EQ(c.HIBuildUpDays, std::max<long long>(rt::Round(period * share / 100.0), 1));
                EXPECT_LE(c.HIBuildUpDays, period);
                EXPECT_EQ(rt::StrToInt(rt::Trim(m.Row("EditYDuration")->Edit->Text())), c.HIBuildUpDays);
                ASSERT_TRUE(m.CancelButton.Click());
            },
            false);
    }
}

// A period shorter than the shortest build-up gives the whole period; one of a day gives a day.
TEST(HIBuildUpShare, HeldBetweenTheShortestBuildUpAndMaturity) {
    rep_Crop c;
    c.CropKind = CropKindFruitGrain;
    c.DaysToFloweringStart = 60;
    c.FloweringDays = 20;
    c.PotentialFruitExcess = 0;
    struct Case {
        int Maturity, Share, BuildUp;
    };
    for (const Case& k :
         {Case{160, 50, 50}, Case{160, 5, 20}, Case{70, 50, 10}, Case{61, 100, 1}, Case{60, 50, 1}}) {
        c.DaysToMaturity = k.Maturity;
        AdjustHIBuildUpToStages(c, k.Share);
        EXPECT_EQ(c.HIBuildUpDays, k.BuildUp) << k.Maturity << " days, " << k.Share << " %";
    }
    c.HIBuildUpDays = 0;
    EXPECT_EQ(HIBuildUpPercent(c), 0);
    c.HIBuildUpDays = 200;
    EXPECT_EQ(HIBuildUpPercent(c), 100);
}

// The shares of the root zone's quarters: the top share spun within 1 to 49 % with the mean extraction
// kept, and a typed quarter that takes the other along only while the distribution is kept.
TEST_F(CropEditor, RootExtractionSharesSpinAndKeepTheirRatio) {
    LoadCrop(true);
    for (int language : {0, 1}) {
        Language = language;
        test::EditCropClosedByScript(
            user, *CropNewMenu,
            [&](TCropNewMenu& m) {
                rep_Crop& c = m.Work.c;
                EXPECT_EQ(m.LabelP1.Caption(), "40 %");
                EXPECT_EQ(m.LabelP4.Caption(), "10 %");
                EXPECT_EQ(m.GaugeP1.Progress(), 80);
                const double mean = (c.ExtractionTopQuarter + c.ExtractionBottomQuarter) / 2;
                test::ShowSheetsOf(m.SpinButtonP1);
                ASSERT_TRUE(m.SpinButtonP1.ClickUp());
                EXPECT_EQ(m.LabelP1.Caption(), "41 %");
                EXPECT_NEAR((c.ExtractionTopQuarter + c.ExtractionBottomQuarter) / 2, mean, 1e-4);
                EXPECT_EQ(rt::Trim(m.Row("EditStop")->Edit->Text()),
                          rt::Trim(rt::FormatReal(c.ExtractionTopQuarter, 8, 4)));
                for (int i = 0; i < 12; ++i)
                    m.SpinButtonP1.ClickUp();
                EXPECT_EQ(m.LabelP1.Caption(), "49 %") << "50 % is refused";

                // From the steep pattern the spins left, the first quarter typed is rebuilt into a line
                // that stays above zero: the top is typed again once the bottom is in place.
                EXPECT_TRUE(test::TypeInto(*m.Row("EditStop")->Edit, "0.0200"));
                EXPECT_TRUE(test::TypeInto(*m.Row("EditSbottom")->Edit, "0.0050"));
                EXPECT_TRUE(test::TypeInto(*m.Row("EditStop")->Edit, "0.0200"));
                test::ShowSheetsOf(m.CheckBoxProcent);
                ASSERT_TRUE(m.CheckBoxProcent.Click());
                EXPECT_TRUE(test::TypeInto(*m.Row("EditStop")->Edit, "0.0400"));
                EXPECT_NEAR(c.ExtractionBottomQuarter, 0.01, 1e-9) << "the ratio of 4 stays";
                EXPECT_EQ(rt::Trim(m.Row("EditSbottom")->Edit->Text()), "0.0100");
                ASSERT_TRUE(m.CheckBoxProcent.Click());
                EXPECT_TRUE(test::TypeInto(*m.Row("EditStop")->Edit, "0.0200"));
                EXPECT_NEAR(c.ExtractionBottomQuarter, 0.01, 1e-9);
                EXPECT_THAT(m.LabelEToMax.Caption(), HasSubstr(language == 0 ? " mm/day" : " mm/jour"));
                test::ExpectUsableLayout(m, "ET sheet");
                ASSERT_TRUE(m.CancelButton.Click());
            },
            false);
    }
    Language = 0;
}

// Fields of the other sheets are saved to their own lines.
TEST_F(CropEditor, SheetEditsAreSavedToTheirLines) {
    struct Case {
        const char* What;
        std::function<void(TCropNewMenu&)> Act;
        std::function<void()> Check;
    };
    const Case cases[] = {
        {"spun KcTr,x",
         [](TCropNewMenu& m) {
             test::ShowSheetsOf(*m.Row("EditKcTop")->Spin);
             ASSERT_TRUE(m.Row("EditKcTop")->Spin->ClickDown());
         },
         [] { EXPECT_DOUBLE_EQ(Crop.KcTrx, 1.05); }},
        {"typed HIo", [](TCropNewMenu& m) { EXPECT_TRUE(test::TypeInto(*m.Row("EditHI")->Edit, "45")); },
         [] { EXPECT_EQ(Crop.HIo, 45); }},
        {"cold stress off",
         [](TCropNewMenu& m) {
             test::ShowSheetsOf(m.RadioGDlowOFF);
             ASSERT_TRUE(m.RadioGDlowOFF.Click());
         },
         [] { EXPECT_EQ(Crop.TranspirationGDDMin, -9.0); }},
        {"no ETo adjustment",
         [](TCropNewMenu& m) {
             test::ShowSheetsOf(m.RadioNoCor);
             ASSERT_TRUE(m.RadioNoCor.Click());
         },
         [] { EXPECT_FALSE(Crop.PAdjustedToETo); }},
        {"anaerobiotic class",
         [](TCropNewMenu& m) {
             test::ShowSheetsOf(*m.Row("EditAnaero")->Class);
             ASSERT_TRUE(m.Row("EditAnaero")->Class->Pick(3));
         },
         [] { EXPECT_EQ(Crop.AnaerobicPoint, 10); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        LoadCrop(true);
        Crop.PAdjustedToETo = true;
        WriteCropFile(CropFileFull);
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        test::EditCropClosedByScript(
            user, *CropNewMenu,
            [&](TCropNewMenu& m) {
                c.Act(m);
                ASSERT_TRUE(m.SaveButton.Click());
            },
            false);
        MakeCurrent("Crop.CRO");
        c.Check();
    }
}

// The production summary is the trial season of the working copy; the HI dialog's answer is taken only
// when accepted.
TEST_F(CropEditor, ProductionSummaryAndHarvestIndexAdjustment) {
    LoadCrop(true);
    const CropProductionSummary expected = SummarizeProduction(
        Crop, ProgramSettings.DefaultTmin, ProgramSettings.DefaultTmax, CycleTemperaturesOfCrop(Crop));
    EXPECT_GT(expected.Biomass, 1.0);
    EXPECT_NEAR(expected.DryYield, expected.HI / 100 * expected.Biomass, 1e-9);
    for (bool accept : {false, true})
        user.OnModal("HIadjustmentMenu", [accept](ui::Form& f) {
            auto& d = static_cast<THIadjustmentMenu&>(f);
            EXPECT_EQ(rt::Trim(d.LabelHIMax.Caption()), rt::IntToStr(Crop.HIo));
            d.Edita.SetText("   3.0");
            ASSERT_TRUE((accept ? d.CloseButton : d.CancelButton).Click());
        });
    test::EditCropClosedByScript(
        user, *CropNewMenu,
        [&](TCropNewMenu& m) {
            ASSERT_TRUE(m.CropPages.SelectTab(m.ProductionSheet.PageIndex()));
            EXPECT_THAT(m.LabelBpot.Caption(), HasSubstr(rt::Trim(rt::FormatReal(expected.Biomass, 8, 1))));
            EXPECT_THAT(m.LabelYdry.Caption(), HasSubstr(rt::Trim(rt::FormatReal(expected.DryYield, 8, 1))));
            const double a = m.Work.c.HIRestrictedGrowthCoeff;
            test::ShowSheetsOf(m.HIadjustButton2);
            ASSERT_TRUE(m.HIadjustButton2.Click());
            EXPECT_EQ(m.Work.c.HIRestrictedGrowthCoeff, a) << "cancelled";
            ASSERT_TRUE(m.HIadjustButton2.Click());
            EXPECT_EQ(m.Work.c.HIRestrictedGrowthCoeff, 3.0);
            ASSERT_TRUE(m.CancelButton.Click());
        },
        false);
}

} // namespace

namespace {

// The calibration window gets the crop and gives back its level and shape factors; a cancel keeps them.
TEST_F(CropEditor, TheFertilityCalibrationRoundTrips) {
    LoadCrop(false);
    Crop.FertilityShapeCGC = Crop.FertilityShapeCCx = Crop.FertilityShapeWP = Crop.FertilityShapeDecline = 25;
    Crop.FertilityShapeCCx = 1.0;
    Crop.FertilityResponseOn = true;
    for (bool close : {false, true})
        user.OnModal("CalibrateSFMenu", [close](ui::Form& f) {
            auto& k = static_cast<TCalibrateSFMenu&>(f);
            EXPECT_EQ(k.EditCalibrated.Text(), " 1") << "one response is considered";
            EXPECT_TRUE(k.CheckBoxGDD.Checked()) << "a degree-day crop";
            EXPECT_EQ(rt::StrToInt(rt::Trim(k.EditLHarvest.Text())), Crop.DaysToMaturity);
            k.EditSFStress.SetText("  40");
            k.EditShapeCGC.SetText("  2.50");
            ASSERT_TRUE((close ? k.CloseButton : k.CancelButton).Click());
        });
    test::EditCropClosedByScript(
        user, *CropNewMenu,
        [&](TCropNewMenu& m) {
            test::ShowSheetsOf(m.CalibrationSFButton);
            ASSERT_TRUE(m.CalibrationSFButton.Click());
            EXPECT_EQ(m.Work.c.FertilityCalibrationStress, Crop.FertilityCalibrationStress) << "cancelled";
            EXPECT_DOUBLE_EQ(m.Work.c.FertilityShapeCGC, 25);
            ASSERT_TRUE(m.CalibrationSFButton.Click());
            EXPECT_EQ(m.Work.c.FertilityCalibrationStress, 40);
            EXPECT_DOUBLE_EQ(m.Work.c.FertilityShapeCGC, 2.5);
            EXPECT_TRUE(m.Work.c.FertilityResponseOn);
            EXPECT_EQ(rt::Trim(m.Row("EditFertCGC")->Edit->Text()), "2.50");
            ASSERT_TRUE(m.CancelButton.Click());
        },
        false);
}

} // namespace

namespace {

// A degree-day crop keeps its degree-days when its temperatures change: the days follow. ECe thresholds
// stay apart.
TEST_F(CropEditor, NewTemperaturesKeepTheDegreeDaysAndThresholdsStayApart) {
    LoadCrop(false);
    test::EditCropClosedByScript(
        user, *CropNewMenu,
        [&](TCropNewMenu& m) {
            const rep_Crop before = m.Work.c;
            EXPECT_TRUE(test::TypeInto(*m.Row("EditTbase")->Edit, rt::FormatReal(before.Tbase + 2, 5, 1)));
            EXPECT_EQ(m.Work.c.GDDToMaturity, before.GDDToMaturity);
            EXPECT_GT(m.Work.c.DaysToMaturity, before.DaysToMaturity) << "fewer degrees a day: more days";
            EXPECT_EQ(rt::StrToInt(rt::Trim(m.EditL1234.Text())), m.Work.c.DaysToMaturity);
            EXPECT_TRUE(test::TypeInto(*m.Row("EditECemin")->Edit, "12"));
            EXPECT_GE(m.Work.c.ECeUpper, 16);
            EXPECT_EQ(rt::StrToInt(rt::Trim(m.Row("EditECemax")->Edit->Text())), m.Work.c.ECeUpper);
            ASSERT_TRUE(m.CancelButton.Click());
        },
        false);
}

} // namespace

namespace {

// A crop without a response to soil fertility stress has no relation to draw: the frame and a note.
TEST_F(CropEditor, TheFertilityRelationOfACropWithoutResponseIsANote) {
    for (bool response : {true, false}) {
        LoadCrop(true);
        if (!response) {
            Crop.FertilityShapeCGC = Crop.FertilityShapeCCx = Crop.FertilityShapeWP = 25;
            Crop.FertilityShapeDecline = 25;
        }
        test::EditCropClosedByScript(
            user, *CropNewMenu,
            [&](TCropNewMenu& m) {
                ASSERT_TRUE(m.CropPages.SelectTab(m.SheetBiomassAffected.PageIndex()));
                EXPECT_EQ(m.LabelRelationNote.Caption().rfind("S = ", 0) == 0, response)
                    << m.LabelRelationNote.Caption();
                EXPECT_FALSE(m.ImageRelationship.Picture.Ops.empty()) << "the frame is drawn";
                ASSERT_TRUE(m.CancelButton.Click());
            },
            false);
    }
}

} // namespace

namespace {

// A new first day alone is taken without a question and without rewriting the file; a degree-day crop's
// days follow from its degree-days counted from that day.
TEST_F(CropEditor, ANewFirstDayIsTakenWithoutRewritingTheFile) {
    for (bool calendarDays : {true, false}) {
        SCOPED_TRACE(calendarDays);
        LoadCrop(calendarDays);
        const std::string file = folder.Read("DATA/Crop.CRO");
        const int before = Crop.FirstCropDay;
        test::EditCropClosedByScript(
            user, *CropNewMenu,
            [&](TCropNewMenu& m) {
                ASSERT_TRUE(m.CropPages.SelectTab(m.TabGrowingPeriod.PageIndex()));
                const int month = m.ComboMonth.ItemIndex();
                ASSERT_TRUE(m.ComboMonth.Pick((month + 2) % 12));
                EXPECT_NE(m.Work.SowingDay, before);
                if (!calendarDays) {
                    EXPECT_EQ(m.Work.c.GDDToMaturity, Crop.GDDToMaturity);
                    EXPECT_EQ(m.Work.c.DaysToMaturity,
                              DaysToAccumulateGDD(Crop.GDDToMaturity, m.Work.SowingDay, Crop.Tbase,
                                                  Crop.Tupper, ProgramSettings.DefaultTmin,
                                                  ProgramSettings.DefaultTmax));
                }
                ASSERT_TRUE(m.SaveButton.Click());
            },
            true);
        EXPECT_NE(Crop.FirstCropDay, before);
        EXPECT_EQ(folder.Read("DATA/Crop.CRO"), file);
    }
}

} // namespace

namespace {

// The CO2 axis of the water productivity chart: to 550 ppm, or to 800 ppm with its warning; the mark of
// the reference concentration in proportion to the axis, the sheet still laid out in either language.
TEST_F(CropEditor, TheCO2AxisRunsTo550Or800Ppm) {
    struct Case {
        int Item;
        std::vector<std::string> Ticks;
        bool Warning;
        int Upper;
    };
    const Case cases[] = {{0, {"350", "400", "450", "500"}, false, 550},
                          {1, {"400", "500", "600", "700"}, true, 800}};
    for (int language : {0, 1}) {
        Language = language;
        LoadCrop(true);
        test::EditCropClosedByScript(
            user, *CropNewMenu,
            [&](TCropNewMenu& m) {
                for (const Case& k : cases) {
                    SCOPED_TRACE(std::to_string(language) + " " + std::to_string(k.Upper));
                    test::ShowSheetsOf(m.RadioWPCO2);
                    ASSERT_TRUE(m.RadioWPCO2.Click());
                    ASSERT_TRUE(m.ComboBoxCO2max.Pick(k.Item));
                    std::vector<std::string> ticks;
                    for (ui::Label* l : {&m.Labelppm1, &m.Labelppm2, &m.Labelppm3, &m.Labelppm4})
                        ticks.push_back(l->Caption());
                    EXPECT_EQ(ticks, k.Ticks);
                    EXPECT_LT(m.Labelppm1.Left, m.Labelppm4.Left);
                    EXPECT_EQ(m.PanelWarningCO2.Visible, k.Warning);
                    EXPECT_EQ(m.ShapeRefCO2.Left - m.ChartWPCO2.Left,
                              static_cast<int>(rt::Round(m.ChartWPCO2.Width * 69.41 / (k.Upper - 300))));
                    test::ExpectUsableLayout(m, "production sheet");
                }
                ASSERT_TRUE(m.CancelButton.Click());
            },
            true);
    }
    Language = 0;
}

// The water stress and CO2 charts show the crop as it stands after every change: on opening (after a
// session left the CO2 axis at 800 ppm), a threshold changed and changed back, the adjustment to ETo and the
// program's factor for it, the CO2 axis, and a chart cleared by anything else since are each drawn as a
// fresh chart of the same values is.
TEST_F(CropEditor, TheStressAndCO2ChartsShowTheValuesOfEveryChange) {
    LoadCrop(true);
    const double factorBefore = ProgramSettings.PAdjustFactorETo;
    const auto expectCharts = [&](TCropNewMenu& m, const std::string& after) {
        SCOPED_TRACE(after);
        const rep_Crop& c = m.Work.c;
        const int adjusted = m.RadioZEMCor.Checked() ? 1 : 0;
        const auto fresh = [](const ui::Image& chart) {
            auto image = std::make_unique<ui::Image>(nullptr, "Fresh");
            image->Width = chart.Width;
            image->Height = chart.Height;
            return image;
        };
        const std::pair<ui::Image*, double> curves[] = {{&m.ImageStressLeaf, c.ExpansionStressShape},
                                                        {&m.ImageStress, c.StomataStressShape},
                                                        {&m.ImageStressSen, c.SenescenceStressShape}};
        int kind = 0;
        for (const auto& [chart, shape] : curves) {
            const auto expected = fresh(*chart);
            PlotStressCurves(adjusted, ++kind, *expected, c.PStomataUpper, c.PExpansionUpper,
                             c.PExpansionLower, shape, c.PSenescenceUpper, c.PPollinationUpper);
            EXPECT_TRUE(test::SameDrawing(*chart, *expected)) << chart->Name;
        }
        const auto expected = fresh(m.ChartWPCO2);
        PlotWPAdaptation(*expected, 300, m.ComboBoxCO2max.ItemIndex() > 0 ? 800 : 550, c.WPStar,
                         c.CO2SinkStrength);
        EXPECT_TRUE(test::SameDrawing(m.ChartWPCO2, *expected)) << "CO2 chart";
    };
    // A session that leaves the CO2 axis at 800 ppm.
    test::EditCropClosedByScript(user, *CropNewMenu, [&](TCropNewMenu& m) {
        test::ShowSheetsOf(m.RadioWPCO2);
        ASSERT_TRUE(m.RadioWPCO2.Click());
        ASSERT_TRUE(m.ComboBoxCO2max.Pick(1));
        ASSERT_TRUE(m.CancelButton.Click());
    });
    test::EditCropClosedByScript(user, *CropNewMenu, [&](TCropNewMenu& m) {
        expectCharts(m, "opened");
        ui::Edit& upper = *m.Row("EditpLeafdefUL")->Edit;
        const std::string shown = rt::Trim(upper.Text());
        ASSERT_TRUE(test::TypeInto(upper, rt::Trim(rt::FormatReal(m.Work.c.PExpansionUpper + 0.05, 6, 2))));
        expectCharts(m, "a higher threshold");
        ASSERT_TRUE(test::TypeInto(upper, shown));
        expectCharts(m, "the threshold typed back");
        test::ShowSheetsOf(m.RadioZEMCor);
        ASSERT_TRUE(m.RadioZEMCor.Click());
        expectCharts(m, "adjusted by ETo");
        ProgramSettings.PAdjustFactorETo = factorBefore + 0.05;
        ASSERT_TRUE(test::TypeInto(upper, shown));
        expectCharts(m, "another factor of adjustment");
        m.ImageStress.Picture.Clear();
        ASSERT_TRUE(test::TypeInto(upper, shown));
        expectCharts(m, "a chart cleared");
        test::ShowSheetsOf(m.RadioWPCO2);
        ASSERT_TRUE(m.RadioWPCO2.Click());
        for (int item : {1, 0}) {
            ASSERT_TRUE(m.ComboBoxCO2max.Pick(item));
            expectCharts(m, "CO2 axis " + std::to_string(item));
        }
        ASSERT_TRUE(m.CancelButton.Click());
    });
    ProgramSettings.PAdjustFactorETo = factorBefore;
}

// The fresh yield's water content is its dry matter typed the other way round: either field sets both and
// the gauge, text that is not a number is refused and leaves both, and without a dry matter content neither
// shows.
TEST_F(CropEditor, TheWaterContentOfTheFreshYieldIsTheRestOfItsDryMatter) {
    LoadCrop(true);
    test::EditCropClosedByScript(
        user, *CropNewMenu,
        [&](TCropNewMenu& m) {
            ui::Edit& water = *m.Row("EditWater")->Edit;
            ui::Edit& dry = *m.Row("EditDryMatter")->Edit;
            test::ShowSheetsOf(m.RadioDMyes);
            ASSERT_TRUE(m.RadioDMyes.Click());
            struct Case {
                ui::Edit* Field;
                const char* Typed;
                int DryMatter;
            };
            for (const Case& k : {Case{&water, "80", 20}, Case{&dry, "35", 35}, Case{&water, "wet", 35}}) {
                SCOPED_TRACE(k.Typed);
                const bool number = std::string(k.Typed) != "wet";
                if (!number) user.ExpectMessage(HasSubstr("\"wet\" is not a number"));
                EXPECT_EQ(test::TypeInto(*k.Field, k.Typed), number);
                EXPECT_EQ(m.Work.c.FreshYieldDryMatter, k.DryMatter);
                EXPECT_EQ(rt::Trim(dry.Text()), std::to_string(k.DryMatter));
                EXPECT_EQ(rt::Trim(water.Text()), std::to_string(100 - k.DryMatter));
                EXPECT_TRUE(m.GroupBoxDCM.Visible);
                EXPECT_EQ(m.GaugeFYield.Progress(), k.DryMatter);
            }
            ASSERT_TRUE(m.RadioDMnot.Click());
            EXPECT_EQ(m.Work.c.FreshYieldDryMatter, -9);
            EXPECT_FALSE(water.Visible);
            EXPECT_FALSE(m.GroupBoxDCM.Visible);
            ASSERT_TRUE(m.CancelButton.Click());
        },
        true);
}

} // namespace
