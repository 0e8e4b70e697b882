// Random sequences of what a new user does in the main window, its side panel and the selection dialog:
// choices of files, edits kept or thrown away, creations, settings windows, KEEP after a run. After each
// step the whole state is the one the project loader gives for the files then named (written to disk
// and loaded fresh), and at the end a season is the same too.
#include "calendar/windows/Calendar.h"
#include "climate/windows/ClimateFileWindow.h"
#include "climate/windows/NewSeriesDialog.h"
#include "climate/windows/ParamTemp.h"
#include "climate/windows/SeriesEditor.h"
#include "climate/windows/TempClimate.h"
#include "core/CalendarFile.h"
#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/CroppingEnd.h"
#include "core/DayNumbers.h"
#include "core/FileSteps.h"
#include "core/InitialConditions.h"
#include "crop_annual/windows/CreateCrop.h"
#include "crop_annual/windows/CropUnit.h"
#include "crop_perennial/windows/CropPerennial.h"
#include "crop_tools/windows/ParamCrop.h"
#include "dialogs/SelectSimple.h"
#include "environment/ChangedOnDisk.h"
#include "environment/EnvironmentInternal.h"
#include "environment/ProjectRuns.h"
#include "groundwater/windows/GroundWaterUnit.h"
#include "initial_conditions/windows/IniCondNew.h"
#include "management/windows/CreateMan.h"
#include "management/windows/IrriUnit.h"
#include "management/windows/ManagementUnit.h"
#include "management/windows/OffSeason.h"
#include "management/windows/ParamField.h"
#include "project/windows/UpdateCCC.h"
#include "project_files/ProjectWorkFiles.h"
#include "project_files/RunCalendar.h"
#include "results/ObservationFile.h"
#include "results/windows/ObsInput.h"
#include "run/RunWindow.h"
#include "shell/EnvironmentRoads.h"
#include "shell/Period.h"
#include "soil/windows/CreateSoil.h"
#include "soil/windows/ParamRunoff.h"
#include "soil/windows/SoilUnit.h"
#include "support/DataFiles.h"
#include "support/Dates.h"
#include "support/GridInput.h"
#include "support/MeadowCrop.h"
#include "support/RoundTrip.h"
#include "support/TypicalYear.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// The seeds of a generated test: 1 to `Last`, then those that reach what they do not.
std::vector<unsigned> SeedsUpTo(unsigned Last, std::initializer_list<unsigned> More = {}) {
    std::vector<unsigned> seeds;
    for (unsigned s = 1; s <= Last; ++s)
        seeds.push_back(s);
    seeds.insert(seeds.end(), More.begin(), More.end());
    return seeds;
}
std::string SeedName(const testing::TestParamInfo<unsigned>& Info) {
    return "Seed" + std::to_string(Info.param);
}

enum class Road { Panel, Dialog };
enum class Exit { MainMenuYes, SaveAs, MainMenuNo, Cancel };
const char* const ExitNames[] = {"Main Menu -> Yes", "Save as", "Main Menu -> No", "Cancel"};

// An editor as the main window opens it: its form, the kind's button, the change the user makes, and its
// three ways out.
struct Editor {
    const char* Form;
    ui::Button TMainMenu::*Kind;
    std::function<void(ui::Form&)> Change;
    std::function<ui::Button&(ui::Form&)> MainMenu, SaveAs, Cancel;
};

template <class F> std::function<ui::Button&(ui::Form&)> ButtonOf(ui::Button F::*b) {
    return [b](ui::Form& f) -> ui::Button& { return static_cast<F&>(f).*b; };
}

// A number field typed over with one of two values, the one it does not show.
void TypeOther(ui::Edit& e, const std::string& a, const std::string& b) {
    test::ShowSheetsOf(e);
    ASSERT_TRUE(test::TypeInto(e, rt::Trim(e.Text()) == a ? b : a));
}

// The initial-conditions editor's preset the profile does not hold at its top: field capacity or the
// wilting point.
void PresetOtherSoilWater(TIniCondMenu& w) {
    const bool atFieldCapacity =
        std::abs(SoilCompartments[0].WaterContent - SoilCompartments[0].FCAdjusted / 100.0) < 1e-9;
    ui::Button& preset = atFieldCapacity ? w.WPButton : w.FCButton;
    test::ShowSheetsOf(preset);
    ASSERT_TRUE(preset.Click());
}

// The shipped degree-day crop as a meadow whose base temperature (20 °C) the program's default
// temperatures do not reach.
void WriteWarmMeadow() {
    ReadCropFile(DataPath + "GenericGDD.CRO");
    Crop.Tbase = 20.0;
    Crop.Tupper = 35.0;
    test::WriteAsMeadow("WarmMeadow.CRO", "Meadow in degree-days");
}

class EnvironmentSequences : public EnvironmentRoads, public testing::WithParamInterface<unsigned> {
public:
    std::mt19937 random;

    void SetUp() override {
        EnvironmentRoads::SetUp();
        // A calendar that sows on 1 May, and field data of canopy and biomass on two days of the season,
        // written without a trace in the state.
        const SharedStateSnapshot before;
        rep_CalendarOnset onset;
        ResetOnsetSettings(onset);
        onset.FixedOnsetDay = DateToDayNumber(1, 5, 1901);
        CalendarDescription = "Sown on 1 May";
        SaveCalendarFile(DataPath + "May.CAL", onset, rep_OnsetCriteria{}, Onset);
        ObservationsDescription = "Field data";
        ObsDay1Stored = DateToDayNumber(1, 5, 1901);
        ObsDepthStored = 1.0;
        SaveObservationsFile(ObsPath + "Field.OBS",
                             {{"1", ObservationDateText(DateToDayNumber(31, 5, 1901), MonthNamesEN), "31",
                               "40", "-9", "1.5", "-9", "-9", "-9"},
                              {"2", ObservationDateText(DateToDayNumber(30, 6, 1901), MonthNamesEN), "61",
                               "80", "-9", "5.0", "-9", "-9", "-9"}});
        // A meadow: a forage crop regrowing from 1 March to 31 October, whose base temperature (20 °C) the
        // program's default temperatures do not reach, so that its editor moves them.
        Crop.Tbase = 20.0;
        Crop.Tupper = 35.0;
        test::WriteAsMeadow("Meadow.CRO", "Meadow");
        // The same in degree-days: without a temperature file the default temperatures give it none, and
        // what its stages last in days follows the ones its editor moves.
        WriteWarmMeadow();
        before.Restore();
        CreateCropPerennialForms();
        StartAfresh();
    }
    // Every variant drawn is the first: the road of the side panel, the exit that keeps the change.
    bool firstVariants = false;
    // The exit an editor is left by, when not drawn.
    std::optional<Exit> exitTaken;
    int Draw(int n) { return firstVariants ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random); }

    // The kind holds `name` (chosen when it holds another file or none).
    void Holding(ui::Button& kind, const std::string& current, const std::string& name) {
        if (current != name) Choose(kind, name);
    }

    // The editor opened by the road on the file in use, the change made, and the editor left by the exit.
    std::string Edit(const Editor& e, const std::string& file) {
        // The dialog lists the files of DATA only; a default file of SIMUL is edited from the panel.
        const Road road = Draw(2) == 0 || !folder.Exists("DATA/" + file) ? Road::Panel : Road::Dialog;
        const Exit exit = exitTaken ? *exitTaken : static_cast<Exit>(Draw(4));
        // The names the edits are saved under, none of them the file in use (a copy edited again).
        const std::string extension = file.substr(file.find('.'));
        const auto freeName = [&](const std::string& stem) {
            const std::string name = file == stem + extension ? "Re" + stem : stem;
            if (folder.Exists("DATA/" + name + extension)) folder.Remove("DATA/" + name + extension);
            return name;
        };
        const std::string copyName = freeName("Copy");
        // The program writes its built-in defaults anew at every start: the user saves their edits to a file
        // of their own.
        const bool builtInDefault = file == "DEFAULT.SOL" || file == "DEFAULT.CRO";
        const std::string ownName = freeName("Own");
        const std::string own = ownName + extension;
        const SharedStateSnapshot before;
        user.OnModal(e.Form, [this, &e, exit, &file, builtInDefault, copyName, ownName](ui::Form& f) {
            e.Change(f);
            if (testing::Test::HasFatalFailure()) return;
            switch (exit) {
            case Exit::MainMenuYes:
            case Exit::MainMenuNo:
                test::AnswerConfirm(user, exit == Exit::MainMenuYes ? &TConfirmForm::BitBtnYes
                                                                    : &TConfirmForm::BitBtnNo);
                if (exit == Exit::MainMenuYes && builtInDefault) {
                    user.ExpectMessage(testing::HasSubstr(file + " is the program's built-in default"));
                    user.OnModal("CopyMenu", [ownName](ui::Form& c) {
                        auto& copy = static_cast<TCopyMenu&>(c);
                        test::TypeOver(copy.EditNewName, ownName);
                        ASSERT_TRUE(copy.CopyButton.Click());
                    });
                }
                ASSERT_TRUE(e.MainMenu(f).Click());
                break;
            case Exit::SaveAs:
                user.OnModal("CopyMenu", [copyName](ui::Form& c) {
                    auto& copy = static_cast<TCopyMenu&>(c);
                    test::TypeOver(copy.EditNewName, copyName);
                    ASSERT_TRUE(copy.CopyButton.Click());
                });
                ASSERT_TRUE(e.SaveAs(f).Click());
                break;
            case Exit::Cancel:
                ASSERT_TRUE(e.Cancel(f).Click());
                break;
            }
        });
        ui::Button& kind = m->*e.Kind;
        if (road == Road::Panel) {
            EXPECT_TRUE(kind.Click());
            EXPECT_TRUE(
                (SimulationKind(kind) ? m->CharacteristicsButtonBis : m->CharacteristicsButton).Click());
        } else {
            test::PickInSelectMenu(user, file, &TSelectMenu::UpdateButton);
            OpenSelection(kind);
        }
        // An exit that keeps the change leaves it in the state, also where only taking the written file
        // brings it there.
        if (exit == Exit::MainMenuYes || exit == Exit::SaveAs)
            EXPECT_FALSE(test::StatesEqual(before, SharedStateSnapshot())) << "the edit was not taken";
        return std::string(road == Road::Panel ? "side panel" : "dialog") + ", " +
               ExitNames[static_cast<int>(exit)] +
               (exit == Exit::MainMenuYes && builtInDefault ? " (as " + own + ")" : "");
    }

    // The selection dialog's Create for the kind (with the dialog's choice `creation`, if any), and the
    // work in the windows that then open.
    void Create(ui::Button& kind, ui::RadioButton TSelectMenu::*creation,
                std::vector<std::pair<std::string, test::ScriptedUser::Script>> windows) {
        user.OnModal("SelectMenu", [creation](ui::Form& f) {
            auto& s = static_cast<TSelectMenu&>(f);
            if (creation) ASSERT_TRUE((s.*creation).Click());
            ASSERT_TRUE(s.CreateButton.Click());
        });
        for (auto& [name, script] : windows)
            user.OnModal(name, std::move(script));
        OpenSelection(kind);
    }

    // The editor of the kind opened from the side panel to reach its settings window; the editor is then
    // left by Cancel: the settings are the program's, kept by the settings window's OK.
    void SettingsFromEditor(ui::Button& kind, const char* editor, std::function<void(ui::Form&)> open,
                            std::function<ui::Button&(ui::Form&)> cancel) {
        user.OnModal(editor, [open, cancel](ui::Form& f) {
            open(f);
            if (testing::Test::HasFatalFailure()) return;
            ASSERT_TRUE(cancel(f).Click());
        });
        ASSERT_TRUE(kind.Click());
        ASSERT_TRUE((SimulationKind(kind) ? m->CharacteristicsButtonBis : m->CharacteristicsButton).Click());
    }

    // The environment as a one-run project; in the update window's page of program settings, the
    // temperature settings changed, then Main Menu and Yes when it asks.
    void ProjectsOwnSettings() {
        EnvironmentAsProject();
        user.OnModal("UpdateProjectForm", [this](ui::Form&) {
            TUpdateProjectForm& w = *UpdateProjectForm;
            ASSERT_TRUE(w.PageControlProj.SelectTab(w.TabSheetProg.PageIndex()));
            user.OnModal("DefTempMenu", [](ui::Form& f) {
                auto& t = static_cast<TDefTempMenu&>(f);
                TypeOther(t.EditTmin, "16.0", "14.0"); // warm enough for the meadow in degree-days
                ASSERT_TRUE(t.OKButton.Click());
            });
            ASSERT_TRUE(w.SettingTempButton.Click());
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            ASSERT_TRUE(w.MainButton.Click());
        });
        OpenUpdateProject("PRO");
    }
};

// The kinds of step one by one, from the state of a new user.
class EnvironmentStepKinds : public EnvironmentSequences {};

// A kind of step: its name, and what the user does, which returns the variant drawn.
struct StepKind {
    const char* Name;
    std::function<std::string(EnvironmentSequences&)> Take;
};

using T = EnvironmentSequences;

// What a step returns when the main window does not offer it (the soil under KEEP).
const std::string NotOffered = "not offered";

// ---- Choices ----
std::string Pond(T& t) {
    t.Choose(t.m->InitialButton, "Pond.SW0");
    return "";
}
std::string NoIni(T& t) {
    t.ChooseNone(t.m->InitialButton);
    return "";
}
std::string Bunds(T& t) {
    t.Choose(t.m->FieldButton, "Bunds.MAN");
    return "";
}
std::string NoMan(T& t) {
    t.ChooseNone(t.m->FieldButton);
    return "";
}
std::string CropChoice(T& t) {
    const std::string crop = CropFile == "Generic.CRO" ? "GenericGDD.CRO" : "Generic.CRO";
    t.Choose(t.m->CropButton, crop);
    return crop;
}
std::string Off(T& t) {
    // Offered only while the simulation reaches outside the cropping period.
    if (!t.m->OffSeasonButton.Enabled) return NotOffered;
    t.Choose(t.m->OffSeasonButton, "Off.OFF");
    return "";
}
std::string Rainfed(T& t) {
    t.ChooseNone(t.m->IrrigationButton);
    return "";
}
std::string Sprinkler(T& t) {
    t.Choose(t.m->IrrigationButton, "Sprinkler.IRR");
    return "";
}
std::string SoilChoice(T& t) {
    if (!t.m->SoilButton.Enabled) return NotOffered;
    const std::string soil = SoilFile == "DeepLoam.SOL" ? "SiltyClayLoam.SOL" : "DeepLoam.SOL";
    t.Choose(t.m->SoilButton, soil);
    return soil;
}
std::string Compartments(T& t) {
    t.NewCompartments(6 + static_cast<int>(NrCompartments % 3), 0.2);
    return "";
}
std::string Delete(T& t) {
    t.folder.Write("DATA/Gone.SW0", PondStart);
    t.Choose(t.m->InitialButton, "Gone.SW0");
    t.DeleteCurrentThenCancel(t.m->InitialButton, "Gone.SW0");
    return "";
}
std::string Climate(T& t) {
    if (FileInUse(ClimFile)) {
        t.ChooseNone(t.m->ClimateButton);
        return "(None)";
    }
    // The station's summers are too cool for the meadow in degree-days: the climate would be refused.
    if (CropFile == "WarmMeadow.CRO") t.Choose(t.m->CropButton, "Meadow.CRO");
    t.Choose(t.m->ClimateButton, "Wageningen.CLI");
    return "Wageningen.CLI";
}
std::string CalendarChoice(T& t) {
    // The calendar panel may be open already: its button would close it.
    if (!t.m->RadioCalFile.CanUserAct()) EXPECT_TRUE(t.m->CallendarButton.Click());
    if (!t.m->RadioCalFile.Checked()) EXPECT_TRUE(t.m->RadioCalFile.Click());
    if (FileInUse(CalendarFile)) {
        t.user.OnModal("SelectMenu", [](ui::Form& f) {
            auto& s = static_cast<TSelectMenu&>(f);
            if (s.UndoClimateButton.Visible) ASSERT_TRUE(s.UndoClimateButton.Click());
            ASSERT_TRUE(s.OkButton.Click());
        });
        EXPECT_TRUE(t.m->SelectButton.Click());
        return "(None)";
    }
    test::PickInSelectMenu(t.user, "May.CAL");
    EXPECT_TRUE(t.m->SelectButton.Click());
    return "May.CAL";
}
std::string GroundwaterChoice(T& t) {
    const std::string names[] = {"Table.GWT", "Shallow.GWT", "(None)"};
    const std::string name = names[t.Draw(3)];
    if (name == "(None)")
        t.ChooseNone(t.m->PhreatButton);
    else
        t.Choose(t.m->PhreatButton, name);
    return name;
}
std::string FieldData(T& t) {
    if (FileInUse(ObservationsFile)) {
        t.ChooseNone(t.m->ObservationsButton);
        return "(None)";
    }
    t.Choose(t.m->ObservationsButton, "Field.OBS");
    return "Field.OBS";
}
// From the day after the crop's maturity: a period with no day of the crop, refused, the window left by
// Cancel and nothing changed. Not offered when the climate data end at maturity, or when maturity falls in
// another year than the one the window shows without a year to type.
std::string PeriodAfterTheCrop(T& t) {
    const int first = Crop.LastCropDay + 1;
    if (FileInUse(ClimDataSetName) && first > ClimRecord.PeriodEndDayNumber) return NotOffered;
    int day = 0, month = 0, year = 0;
    DayNumberToDate(first, day, month, year);
    const SharedStateSnapshot before;
    bool offered = true;
    t.user.OnModal("PeriodMenu", [&t, &offered, first, day, month, year](ui::Form& f) {
        auto& p = static_cast<TPeriodMenu&>(f);
        if (p.FromYearSimEdit.Visible)
            ASSERT_TRUE(test::TypeInto(p.FromYearSimEdit, std::to_string(year)));
        else if (rt::StrToInt(rt::Trim(p.FromYearSimEdit.Text())) != year)
            offered = false;
        if (offered) {
            ASSERT_TRUE(p.FromDaySimBox.Pick(0)); // the 1st of every month exists
            ASSERT_TRUE(p.FromMonthSimBox.Pick(month - 1));
            ASSERT_TRUE(p.FromDaySimBox.Pick(day - 1));
            ASSERT_EQ(test::Day(p.FromDaySimBox.ItemIndex() + 1, p.FromMonthSimBox.ItemIndex() + 1,
                                rt::StrToInt(rt::Trim(p.FromYearSimEdit.Text()))),
                      first);
            t.user.ExpectMessage(testing::AnyOf(testing::HasSubstr("holds no day of the growing period"),
                                                testing::HasSubstr("ne contient aucun jour de la période")));
            ASSERT_TRUE(p.OKButton.Click());
            ASSERT_TRUE(p.Showing());
        }
        ASSERT_TRUE(p.CancelButton.Click());
    });
    EXPECT_TRUE(t.m->PeriodButton.Click());
    EXPECT_TRUE(test::StatesEqual(before, SharedStateSnapshot())) << "a refused period changed the state";
    return offered ? "after the crop, refused" : NotOffered;
}
std::string PeriodChoice(T& t) {
    const int variant = t.Draw(4);
    if (variant == 3) return PeriodAfterTheCrop(t);
    const int month = variant + 2; // March to May
    t.user.OnModal("PeriodMenu", [month](ui::Form& f) {
        auto& p = static_cast<TPeriodMenu&>(f);
        ASSERT_TRUE(p.FromMonthSimBox.Pick(month));
        ASSERT_TRUE(p.FromDaySimBox.Pick(0));
        ASSERT_TRUE(p.OKButton.Click());
    });
    EXPECT_TRUE(t.m->PeriodButton.Click());
    return "from 1/" + std::to_string(month + 1);
}

// ---- Editors, each left by one of its exits after a change ----
std::string EditSoil(T& t) {
    if (!t.m->SoilButton.Enabled) return NotOffered;
    static const Editor e{"SoilNewMenu",
                          &TMainMenu::SoilButton,
                          [](ui::Form& f) {
                              auto& s = static_cast<TSoilNewMenu&>(f);
                              TypeOther(s.EditCN, "61", "72");
                              // The top horizon's field capacity, at which the soil written starts
                              // without initial conditions.
                              TypeOther(s.EditFC[0], "30.0", "33.0");
                          },
                          ButtonOf(&TSoilNewMenu::SaveButton),
                          ButtonOf(&TSoilNewMenu::SaveAsButton),
                          ButtonOf(&TSoilNewMenu::CancelButton)};
    // Initial conditions belong to the soil they were given for: the soil written drops them (with the
    // initial conditions of the steps before), or starts at its new field capacity.
    return t.Edit(e, SoilFile);
}
std::string EditCrop(T& t) {
    static const Editor e{
        "CropNewMenu",
        &TMainMenu::CropButton,
        [](ui::Form& f) {
            auto& c = static_cast<TCropNewMenu&>(f);
            test::ShowSheetsOf(c.EditL1234);
            const int shown = test::ShownInt(c.EditL1234);
            ASSERT_TRUE(test::TypeInto(c.EditL1234, std::to_string(shown - (shown > 400 ? 50 : 5))));
        },
        ButtonOf(&TCropNewMenu::SaveButton),
        ButtonOf(&TCropNewMenu::SaveAsButton),
        ButtonOf(&TCropNewMenu::CancelButton)};
    t.Holding(t.m->CropButton, CropFile, CropFile == "GenericGDD.CRO" ? CropFile : "Generic.CRO");
    return t.Edit(e, CropFile);
}
std::string EditIrrigation(T& t) {
    static const Editor e{"IrrigationMenu",
                          &TMainMenu::IrrigationButton,
                          [](ui::Form& f) {
                              auto& i = static_cast<TIrrigationMenu&>(f);
                              test::ShowSheetsOf(i.RadioSurface);
                              ASSERT_TRUE(
                                  (i.RadioSprinkler.Checked() ? i.RadioSurface : i.RadioSprinkler).Click());
                              // The wetted surface, which the window keeps to itself until the file is
                              // taken.
                              ASSERT_TRUE(i.fwComboBox.Pick(i.fwComboBox.ItemIndex() == 10 ? 7 : 10));
                          },
                          ButtonOf(&TIrrigationMenu::SaveButton),
                          ButtonOf(&TIrrigationMenu::SaveDiskButton),
                          ButtonOf(&TIrrigationMenu::CancelButton)};
    if (!FileInUse(IrrigationFile)) t.Choose(t.m->IrrigationButton, "Sprinkler.IRR");
    return t.Edit(e, IrrigationFile);
}
std::string EditManagement(T& t) {
    static const Editor e{
        "ManagementMenu",
        &TMainMenu::FieldButton,
        [](ui::Form& f) {
            auto& w = static_cast<TManagementMenu&>(f);
            // Another soil fertility: the crop's days to full canopy follow the file
            // taken.
            test::ShowSheetsOf(w.ComboBoxSoilFertility);
            if (w.ComboBoxSoilFertility.CanUserAct())
                ASSERT_TRUE(w.ComboBoxSoilFertility.Pick(w.ComboBoxSoilFertility.ItemIndex() == 0 ? 2 : 0));
            test::ShowSheetsOf(w.RadioBunds);
            // Bunds taken away, or raised, under the pond of the initial conditions.
            if (w.RadioBunds.Checked()) {
                ASSERT_TRUE(w.RadioROsoil.Click());
                return;
            }
            ASSERT_TRUE(w.RadioBunds.Click());
            TypeOther(w.EditBundHeight, "0.25", "0.40");
        },
        ButtonOf(&TManagementMenu::MainMenuButton),
        ButtonOf(&TManagementMenu::SaveAsButton),
        ButtonOf(&TManagementMenu::CancelButton)};
    if (!FileInUse(ManagementFile)) t.Choose(t.m->FieldButton, "Bunds.MAN");
    if (!FileInUse(SWCIniFile)) t.Choose(t.m->InitialButton, "Pond.SW0");
    return t.Edit(e, ManagementFile);
}
std::string EditInitial(T& t) {
    static const Editor e{
        "IniCondMenu",
        &TMainMenu::InitialButton,
        [](ui::Form& f) {
            auto& w = static_cast<TIniCondMenu&>(f);
            if (!Simulation.ResetProfileAtStart) {
                // Under KEEP the soil water is the run's, not the editor's.
                test::ShowSheetsOf(w.EditDescription);
                test::TypeOver(w.EditDescription,
                               rt::Trim(w.EditDescription.Text()) == "edited" ? "edited again" : "edited");
                return;
            }
            // A preset over the water table: the profile is fitted to the table once
            // the file is taken.
            PresetOtherSoilWater(w);
        },
        ButtonOf(&TIniCondMenu::MainMenuButton),
        ButtonOf(&TIniCondMenu::SaveButton),
        ButtonOf(&TIniCondMenu::CancelButton)};
    if (!FileInUse(SWCIniFile)) t.Choose(t.m->InitialButton, "Pond.SW0");
    if (!FileInUse(GroundWaterFile)) t.Choose(t.m->PhreatButton, "Table.GWT");
    return t.Edit(e, SWCIniFile);
}
std::string EditOffSeason(T& t) {
    static const Editor e{"OffSeasonForm",
                          &TMainMenu::OffSeasonButton,
                          [](ui::Form& f) {
                              auto& w = static_cast<TOffSeasonForm&>(f);
                              test::ShowSheetsOf(w.EditECwPre);
                              // Two steps of 0.1 by the spin button: the sum is not the tenths the file
                              // holds to the last bit, which taking the file gives.
                              for (int k = 0; k < 2; ++k)
                                  ASSERT_TRUE(IrriECwBeforeSeason < 10.0 ? w.SpinButtonECwPre.ClickUp()
                                                                         : w.SpinButtonECwPre.ClickDown());
                          },
                          ButtonOf(&TOffSeasonForm::MainButton),
                          ButtonOf(&TOffSeasonForm::SaveButton),
                          ButtonOf(&TOffSeasonForm::CancelButton)};
    if (!t.m->OffSeasonButton.Enabled) return NotOffered;
    if (!FileInUse(OffSeasonFile)) t.Choose(t.m->OffSeasonButton, "Off.OFF");
    return t.Edit(e, OffSeasonFile);
}
std::string EditGroundwater(T& t) {
    static const Editor e{"GroundWaterMenu",
                          &TMainMenu::PhreatButton,
                          [](ui::Form& f) {
                              auto& w = static_cast<TGroundWaterMenu&>(f);
                              ASSERT_TRUE(w.PageControlWT.SelectTab(1));
                              test::TypeOver(w.EditDepth,
                                             rt::Trim(w.EditDepth.Text()) == "0.50" ? "1.00" : "0.50");
                              w.EditDepth.Leave();
                          },
                          ButtonOf(&TGroundWaterMenu::SaveButton),
                          ButtonOf(&TGroundWaterMenu::SaveAsButton),
                          ButtonOf(&TGroundWaterMenu::CancelButton)};
    t.Holding(t.m->PhreatButton, GroundWaterFile, "Table.GWT");
    return t.Edit(e, GroundWaterFile);
}

// The meadow's editor: a new first day of its season, and a new description, which asks for a save.
std::string EditPerennial(T& t) {
    static const Editor e{
        "CropPlusMenu",
        &TMainMenu::CropButton,
        [](ui::Form& f) {
            auto& c = static_cast<TCropPlusMenu&>(f);
            test::ShowSheetsOf(c.ComboDay);
            ASSERT_TRUE(c.ComboDay.Pick(c.ComboDay.ItemIndex() == 0 ? 14 : 0));
            test::ShowSheetsOf(c.CropDescriptionEdit);
            test::TypeOver(c.CropDescriptionEdit,
                           rt::Trim(c.CropDescriptionEdit.Text()) == "Meadow" ? "Meadow, edited" : "Meadow");
        },
        ButtonOf(&TCropPlusMenu::SaveButton),
        ButtonOf(&TCropPlusMenu::SaveAsButton),
        ButtonOf(&TCropPlusMenu::CancelButton)};
    t.Holding(t.m->CropButton, CropFile, "Meadow.CRO");
    return t.Edit(e, CropFile);
}

// The meadow's editor opened and left by Main Menu as it opened: the default temperatures it moved to give
// the meadow growing degrees time the crop that is taken.
std::string EditPerennialAsOpened(T& t) {
    // The meadow in degree-days only where no temperature file times it.
    const bool warm = !FileInUse(TemperatureFile) && t.Draw(2) == 0;
    t.Holding(t.m->CropButton, CropFile, warm ? "WarmMeadow.CRO" : "Meadow.CRO");
    const rep_param before = ProgramSettings;
    t.user.OnModal("CropPlusMenu",
                   [](ui::Form& f) { ASSERT_TRUE(static_cast<TCropPlusMenu&>(f).SaveButton.Click()); });
    EXPECT_TRUE(t.m->CropButton.Click());
    EXPECT_TRUE(t.m->CharacteristicsButton.Click());
    return ProgramSettings.DefaultTmax != before.DefaultTmax ||
                   ProgramSettings.DefaultTmin != before.DefaultTmin
               ? "default temperatures moved"
               : "";
}

// The crop's first day alone moved in the crop editor, which takes it without a question: the crop then
// starts on the day shown.
std::string EditCropFirstDay(T& t) {
    t.Holding(t.m->CropButton, CropFile, CropFile == "GenericGDD.CRO" ? CropFile : "Generic.CRO");
    const Road road = t.Draw(2) == 0 ? Road::Panel : Road::Dialog;
    int dayShown = 0; // the day of the month the editor shows after the change, 0 when it kept the old day
    t.user.OnModal("CropNewMenu", [&dayShown](ui::Form& f) {
        auto& c = static_cast<TCropNewMenu&>(f);
        test::ShowSheetsOf(c.ComboDay);
        const int before = c.ComboDay.ItemIndex();
        if (c.ComboDay.Enabled) ASSERT_TRUE(c.ComboDay.Pick(before == 0 ? 14 : 0));
        if (c.ComboDay.ItemIndex() != before) dayShown = c.ComboDay.ItemIndex() + 1;
        ASSERT_TRUE(c.SaveButton.Click());
    });
    if (road == Road::Panel) {
        EXPECT_TRUE(t.m->CropButton.Click());
        EXPECT_TRUE(t.m->CharacteristicsButton.Click());
    } else {
        test::PickInSelectMenu(t.user, CropFile, &TSelectMenu::UpdateButton);
        t.OpenSelection(t.m->CropButton);
    }
    if (dayShown > 0) {
        int day = 0, month = 0, year = 0;
        DayNumberToDate(Crop.FirstCropDay, day, month, year);
        EXPECT_EQ(day, dayShown) << "the crop starts on the day the editor showed";
    }
    return std::string(road == Road::Panel ? "side panel" : "dialog") + (dayShown > 0 ? "" : ", day kept");
}

// ---- Creations ----
std::string CreateSoil(T& t) {
    if (!t.m->SoilButton.Enabled) return NotOffered;
    if (t.folder.Exists("DATA/New.SOL")) t.folder.Remove("DATA/New.SOL");
    t.Create(t.m->SoilButton, nullptr,
             {{"CreateSoilMenu",
               [](ui::Form& f) {
                   auto& d = static_cast<TCreateSoilMenu&>(f);
                   test::TypeOver(d.EditFileName, "New");
                   ASSERT_TRUE(d.CreateButton.Click());
               }},
              {"SoilNewMenu",
               [](ui::Form& f) { ASSERT_TRUE(static_cast<TSoilNewMenu&>(f).CancelButton.Click()); }}});
    return "";
}
std::string CreateCrop(T& t) {
    if (t.folder.Exists("DATA/Fresh.CRO")) t.folder.Remove("DATA/Fresh.CRO");
    const bool kept = t.Draw(2) == 0;
    t.Create(t.m->CropButton, nullptr,
             {{"CreateCropMenu",
               [](ui::Form& f) {
                   auto& d = static_cast<TCreateCropMenu&>(f);
                   test::TypeOver(d.EditFileName, "Fresh");
                   ASSERT_TRUE(d.CreateButton.Click());
               }},
              {"CropNewMenu", [&t, kept](ui::Form& f) {
                   auto& e = static_cast<TCropNewMenu&>(f);
                   if (!kept) {
                       ASSERT_TRUE(e.CancelButton.Click());
                       return;
                   }
                   test::ShowSheetsOf(e.EditL1234);
                   ASSERT_TRUE(test::TypeInto(e.EditL1234, std::to_string(test::ShownInt(e.EditL1234) - 10)));
                   test::AnswerConfirm(t.user, &TConfirmForm::BitBtnYes);
                   ASSERT_TRUE(e.SaveButton.Click());
               }}});
    return kept ? "edited, Main Menu -> Yes" : "Cancel";
}
std::string CreateManagement(T& t) {
    if (t.folder.Exists("DATA/NewField.MAN")) t.folder.Remove("DATA/NewField.MAN");
    t.Create(t.m->FieldButton, nullptr,
             {{"CreateManagementMenu",
               [](ui::Form& f) {
                   auto& d = static_cast<TCreateManagementMenu&>(f);
                   test::TypeOver(d.EditFileName, "NewField");
                   ASSERT_TRUE(d.RadioYesBunds.Click());
                   test::TypeOver(d.EditBundHeight, "0.30");
                   ASSERT_TRUE(d.CreateButton.Click());
               }},
              {"ManagementMenu",
               [](ui::Form& f) { ASSERT_TRUE(static_cast<TManagementMenu&>(f).CancelButton.Click()); }}});
    return "";
}
// New initial conditions over a water table, from a preset (under RESET) and kept by Main Menu.
std::string CreateInitial(T& t) {
    if (!FileInUse(GroundWaterFile)) t.Choose(t.m->PhreatButton, "Table.GWT");
    if (t.folder.Exists("DATA/NewIni.SW0")) t.folder.Remove("DATA/NewIni.SW0");
    t.Create(t.m->InitialButton, nullptr, {{"IniCondMenu", [](ui::Form& f) {
                                                auto& w = static_cast<TIniCondMenu&>(f);
                                                test::TypeOver(w.EditCreateName, "NewIni");
                                                if (Simulation.ResetProfileAtStart) PresetOtherSoilWater(w);
                                                if (testing::Test::HasFatalFailure()) return;
                                                ASSERT_TRUE(w.MainMenuButton.Click());
                                            }}});
    EXPECT_EQ(SWCIniFile, "NewIni.SW0");
    return "";
}
// A new irrigation schedule of one event, on another wetted surface, created.
std::string CreateIrrigation(T& t) {
    if (t.folder.Exists("DATA/NewIrri.IRR")) t.folder.Remove("DATA/NewIrri.IRR");
    t.Create(t.m->IrrigationButton, &TSelectMenu::RadioCreate2,
             {{"IrrigationMenu", [](ui::Form& f) {
                   auto& i = static_cast<TIrrigationMenu&>(f);
                   test::TypeOver(i.EditFileName, "NewIrri");
                   test::ShowSheetsOf(i.fwComboBox);
                   ASSERT_TRUE(i.fwComboBox.Pick(ProgramSettings.WettedSurfaceSeason == 100 ? 7 : 10));
                   test::SelectPage(i.TabEvents);
                   test::TypeCell(i.EventGrid, 2, 1, "50");
                   ASSERT_TRUE(i.SaveButton.Click());
               }}});
    EXPECT_EQ(IrrigationFile, "NewIrri.IRR");
    return "";
}

// The editors that create a file from the dialog, left by Cancel: the file in use stays.
std::string CreateCancelled(T& t) {
    struct Creation {
        const char* Editor;
        ui::Button TMainMenu::*Kind;
        ui::RadioButton TSelectMenu::*Choice;
        std::function<ui::Button&(ui::Form&)> Cancel;
    };
    static const Creation creations[] = {
        {"GroundWaterMenu", &TMainMenu::PhreatButton, &TSelectMenu::RadioCreate2,
         ButtonOf(&TGroundWaterMenu::CancelButton)},
        {"IniCondMenu", &TMainMenu::InitialButton, nullptr, ButtonOf(&TIniCondMenu::CancelButton)},
        {"IrrigationMenu", &TMainMenu::IrrigationButton, &TSelectMenu::RadioCreate2,
         ButtonOf(&TIrrigationMenu::CancelButton)},
    };
    const Creation& c = creations[t.Draw(3)];
    auto cancel = c.Cancel;
    t.Create(t.m->*c.Kind, c.Choice, {{c.Editor, [cancel](ui::Form& f) { ASSERT_TRUE(cancel(f).Click()); }}});
    return c.Editor;
}

// ---- Settings windows ----
std::string Temperatures(T& t) {
    if (FileInUse(ClimFile)) t.ChooseNone(t.m->ClimateButton);
    t.user.OnModal("DisplayClimMenu", [&t](ui::Form& f) {
        auto& c = static_cast<TDisplayClimMenu&>(f);
        t.user.OnModal("DefTempMenu", [](ui::Form& d) {
            auto& s = static_cast<TDefTempMenu&>(d);
            // Days warm enough for every crop of the sequences, the meadow in degree-days included.
            TypeOther(s.EditTmin, "14.0", "12.0");
            TypeOther(s.EditTmax, "30.0", "31.0");
            ASSERT_TRUE(s.OKButton.Click());
        });
        test::SelectPage(c.TabTemp);
        ASSERT_TRUE(c.TempSettingsButton.Click());
        ASSERT_TRUE(c.MainMenuButton.Click());
    });
    EXPECT_TRUE(t.m->ClimateButton.Click());
    EXPECT_TRUE(t.m->CharacteristicsButton.Click());
    return "";
}
std::string SoilSettings(T& t) {
    if (!t.m->SoilButton.Enabled) return NotOffered;
    t.SettingsFromEditor(
        t.m->SoilButton, "SoilNewMenu",
        [&t](ui::Form& f) {
            auto& e = static_cast<TSoilNewMenu&>(f);
            t.user.OnModal("RunoffSetting", [](ui::Form& r) {
                auto& s = static_cast<TRunoffSetting&>(r);
                test::ShowSheetsOf(s.RadioAdjustCN);
                ASSERT_TRUE((s.RadioAdjustCN.Checked() ? s.RadioNoAdjustCN : s.RadioAdjustCN).Click());
                // The salt diffusion, from which the soil's salt cells are derived.
                TypeOther(s.EditDiff, "20", "40");
                ASSERT_TRUE(s.OKButton.Click());
            });
            test::ShowSheetsOf(e.ParamButton);
            ASSERT_TRUE(e.ParamButton.Click());
        },
        ButtonOf(&TSoilNewMenu::CancelButton));
    return "";
}
std::string CropSettings(T& t) {
    t.SettingsFromEditor(
        t.m->CropButton, Crop.CropKind == CropKindForage ? "CropPlusMenu" : "CropNewMenu",
        [&t](ui::Form& f) {
            auto& e = static_cast<TCropNewMenu&>(f);
            t.user.OnModal("CropSettings", [](ui::Form& r) {
                auto& s = static_cast<TCropSettings&>(r);
                test::ShowSheetsOf(s.ComboEDecline);
                ASSERT_TRUE(s.ComboEDecline.Pick(s.ComboEDecline.ItemIndex() == 0 ? 1 : 0));
                ASSERT_TRUE(s.OKButton.Click());
            });
            ASSERT_TRUE(e.SettingsButton.Click());
        },
        ButtonOf(&TCropNewMenu::CancelButton));
    return "";
}
std::string FieldSettings(T& t) {
    if (!FileInUse(ManagementFile)) t.Choose(t.m->FieldButton, "Bunds.MAN");
    t.SettingsFromEditor(
        t.m->FieldButton, "ManagementMenu",
        [&t](ui::Form& f) {
            auto& e = static_cast<TManagementMenu&>(f);
            t.user.OnModal("FieldSettings", [](ui::Form& r) {
                auto& s = static_cast<TFieldSettings&>(r);
                ASSERT_TRUE(s.EvapBox.Pick(s.EvapBox.ItemIndex() == 2 ? 4 : 2));
                ASSERT_TRUE(s.OKButton.Click());
            });
            ASSERT_TRUE(e.SettingsButton.Click());
        },
        ButtonOf(&TManagementMenu::CancelButton));
    return "";
}

// ---- KEEP after a run ----
std::string KeepAfterRun(T& t) {
    test::ShowModal(t.user, *CompartmentsMenu, [](TCompartmentsMenu& w) {
        ASSERT_TRUE(w.KeepWC.Click());
        ASSERT_TRUE(w.OKButton.Click());
    });
    // A meadow in degree-days whose editor moved the default temperatures may hold too few of them for its
    // senescence: the run says so at its start.
    if (!ForageSeasonShortOfSenescenceText().empty())
        t.user.ExpectMessage(testing::HasSubstr("Growing period too short for the senescence of the crop"));
    t.user.OnModal("RunMenu", [](ui::Form& f) {
        auto& r = static_cast<TRunMenu&>(f);
        // To the end of the run, whatever the stop the window offers first.
        if (r.RadioRun.Enabled && !r.RadioRun.Checked()) ASSERT_TRUE(r.RadioRun.Click());
        for (int k = 0; k < 400 && r.Runner()->RunState() != RunPhase::AllRunsEnded; ++k)
            ASSERT_TRUE(r.ContinueButton.Click());
        ASSERT_EQ(r.Runner()->RunState(), RunPhase::AllRunsEnded);
        ASSERT_TRUE(r.ExitButton.Click());
        ASSERT_TRUE(r.BitBtnExitNOS.Click());
    });
    EXPECT_TRUE(t.m->SimulationButton.Click());
    t.ran = true;
    return "";
}

// The steps drawn at random.
const StepKind Steps[] = {
    {"initial conditions Pond.SW0", Pond},
    {"initial conditions (None)", NoIni},
    {"management Bunds.MAN", Bunds},
    {"management (None)", NoMan},
    {"crop", CropChoice},
    {"off-season Off.OFF", Off},
    {"irrigation (None)", Rainfed},
    {"irrigation Sprinkler.IRR", Sprinkler},
    {"soil", SoilChoice},
    {"compartments", Compartments},
    {"initial conditions deleted, Cancel", Delete},
    {"climate", Climate},
    {"calendar", CalendarChoice},
    {"groundwater", GroundwaterChoice},
    {"field data", FieldData},
    {"simulation period", PeriodChoice},
    {"soil editor", EditSoil},
    {"crop editor", EditCrop},
    {"crop editor, first day", EditCropFirstDay},
    {"perennial crop editor", EditPerennial},
    {"perennial crop editor, as it opened", EditPerennialAsOpened},
    {"irrigation editor", EditIrrigation},
    {"management editor", EditManagement},
    {"initial conditions editor", EditInitial},
    {"off-season editor", EditOffSeason},
    {"groundwater editor", EditGroundwater},
    {"new soil, Cancel", CreateSoil},
    {"new crop", CreateCrop},
    {"new management, Cancel", CreateManagement},
    {"new initial conditions", CreateInitial},
    {"new irrigation", CreateIrrigation},
    {"new file, Cancel", CreateCancelled},
    {"temperature settings", Temperatures},
    {"soil settings", SoilSettings},
    {"crop settings", CropSettings},
    {"field settings", FieldSettings},
    {"KEEP after a run", KeepAfterRun},
};
// The steps that turn the environment into a project, which close a sequence.
const StepKind ClosingSteps[] = {
    {"update window, irrigation (None) and back",
     [](T& t) {
         t.UpdateIrrigationAsProject();
         return std::string();
     }},
    {"composer",
     [](T& t) {
         t.ComposeAsProject();
         return std::string();
     }},
    {"project's own temperature settings",
     [](T& t) {
         t.ProjectsOwnSettings();
         return std::string();
     }},
};

TEST_P(EnvironmentSequences, LeaveTheStateOfTheirFiles) {
    random.seed(GetParam());
    const int length = Draw(6) + 4;
    std::string done;
    auto take = [&](const StepKind& s) {
        const std::string variant = s.Take(*this);
        done += std::string("\n  ") + s.Name + (variant.empty() ? "" : " (" + variant + ")");
    };
    for (int k = 0; k < length; ++k) {
        const StepKind& s = Steps[Draw(static_cast<int>(std::size(Steps)))];
        take(s);
        SCOPED_TRACE("steps:" + done);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(AsTheLoaderGivesIt());
    }
    if (GetParam() % 2 == 0) {
        // Every fourth with the off-season file in use, whose events the update window's irrigation
        // "(None)" once emptied.
        if (GetParam() % 4 == 0 && !FileInUse(OffSeasonFile)) take(Steps[5]);
        size_t closing = (GetParam() / 2) % std::size(ClosingSteps);
        // The composer makes a project of files only: under KEEP it refuses (and says why), so the update
        // window closes such a sequence.
        if (closing == 1 && !Simulation.ResetProfileAtStart) closing = 0;
        take(ClosingSteps[closing]);
        SCOPED_TRACE("steps:" + done);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(AsTheLoaderGivesIt());
    }
    EXPECT_TRUE(SameSeasonAsTheLoaders()) << "steps:" << done;
}

// Each kind of step, taken once, leaves the state of its files; the same road with one of its steps left
// out (one member of what the step changes left as it was) must be refused. The crop and field settings
// windows change only program settings, which the comparison writes beside the project it loads: no
// member of the state is theirs alone.
TEST_F(EnvironmentStepKinds, TheComparisonRefusesEachKindOfStepWithOneStepLeftOut) {
    struct Case {
        StepKind Step;
        std::function<void(const ModelState&)> LeaveOut; // gets the state before the step
        std::function<void(T&)> Before = nullptr;        // what the user does first
        std::optional<Exit> ExitTaken = std::nullopt;    // an editor's exit other than Main Menu -> Yes
    };
    const Case cases[] = {
        {{"initial conditions Pond.SW0", Pond},
         [](const ModelState& b) { Simulation.StartCanopyCover = b.Simulation.StartCanopyCover; }},
        {{"initial conditions (None)", NoIni},
         [](const ModelState& b) { Simulation.StartCanopyCover = b.Simulation.StartCanopyCover; },
         [](T& t) { t.Choose(t.m->InitialButton, "Pond.SW0"); }},
        {{"management Bunds.MAN", Bunds},
         [](const ModelState& b) { FieldManagement.BundHeight = b.FieldManagement.BundHeight; }},
        {{"management (None)", NoMan},
         [](const ModelState& b) { FieldManagement.BundHeight = b.FieldManagement.BundHeight; },
         [](T& t) { t.Choose(t.m->FieldButton, "Bunds.MAN"); }},
        // From a crop of another file than the program's default, which is the generic crop's copy.
        {{"crop", CropChoice},
         [](const ModelState& b) { Crop = b.Crop; },
         [](T& t) { t.Choose(t.m->CropButton, "GenericGDD.CRO"); }},
        {{"off-season Off.OFF", Off},
         [](const ModelState& b) { IrriECwBeforeSeason = b.IrriECwBeforeSeason; }},
        {{"irrigation (None)", Rainfed},
         [](const ModelState& b) { IrrigationMode = b.IrrigationMode; },
         [](T& t) { t.Choose(t.m->IrrigationButton, "Sprinkler.IRR"); }},
        {{"irrigation Sprinkler.IRR", Sprinkler},
         [](const ModelState& b) { IrrigationDescription = b.IrrigationDescription; }},
        {{"soil", SoilChoice},
         [](const ModelState& b) { SoilHorizons[0] = b.SoilHorizons[0]; },
         [](T& t) { t.Choose(t.m->SoilButton, "SiltyClayLoam.SOL"); }},
        {{"compartments", Compartments},
         [](const ModelState& b) { SoilCompartments[0].Thickness = b.SoilCompartments[0].Thickness; }},
        // The crop state of the file deleted.
        {{"initial conditions deleted, Cancel", Delete},
         [](const ModelState&) { Simulation.StartCanopyCover = 40.0; }},
        // The description the creation gave a table it did not keep.
        {{"new file, Cancel", CreateCancelled},
         [](const ModelState&) { GroundWaterDescription = "constant groundwater table"; }},
        {{"new soil, Cancel", CreateSoil}, [](const ModelState& b) { SoilDescription = b.SoilDescription; }},
        // The soil water below the water table, to which the new initial conditions are fitted.
        {{"new initial conditions", CreateInitial},
         [](const ModelState& b) {
             SoilCompartments[NrCompartments - 1].WaterContent =
                 b.SoilCompartments[NrCompartments - 1].WaterContent;
         }},
        {{"new irrigation", CreateIrrigation},
         [](const ModelState& b) {
             ProgramSettings.WettedSurfaceSeason = b.ProgramSettings.WettedSurfaceSeason;
         }},
        {{"crop editor, first day", EditCropFirstDay},
         [](const ModelState& b) { Crop.FirstCropDay = b.Crop.FirstCropDay; }},
        // Save as: the soil water of the copy, fitted to the water table.
        {{"initial conditions editor", EditInitial},
         [](const ModelState& b) {
             SoilCompartments[NrCompartments - 1].WaterContent =
                 b.SoilCompartments[NrCompartments - 1].WaterContent;
         },
         nullptr,
         Exit::SaveAs},
        {{"off-season editor", EditOffSeason},
         [](const ModelState& b) { IrriECwBeforeSeason = b.IrriECwBeforeSeason; },
         nullptr,
         Exit::SaveAs},
        {{"climate", Climate}, [](const ModelState& b) { ClimRecord = b.ClimRecord; }},
        // The onset settings no calendar gives, after a calendar of an onset by rain.
        {{"calendar", CalendarChoice},
         [](const ModelState& b) { Onset = b.Onset; },
         [](T& t) {
             t.folder.Write("DATA/Rains.CAL",
                            test::GeneratedCalendarText("onset after 40 mm", 60, 45, 1, "40"));
             ASSERT_TRUE(t.m->CallendarButton.Click());
             ASSERT_TRUE(t.m->RadioCalFile.Click());
             test::PickInSelectMenu(t.user, "Rains.CAL");
             ASSERT_TRUE(t.m->SelectButton.Click());
             ASSERT_TRUE(Onset.OnsetGenerated);
         }},
        {{"groundwater", GroundwaterChoice},
         [](const ModelState& b) { GroundWaterDepth = b.GroundWaterDepth; }},
        // The water table of the period's new first day.
        {{"simulation period", PeriodChoice},
         [](const ModelState& b) { GroundWaterDepth = b.GroundWaterDepth; },
         [](T& t) { t.Choose(t.m->PhreatButton, "Shallow.GWT"); }},
        {{"field data", FieldData},
         [](const ModelState& b) { ObservationsDescription = b.ObservationsDescription; }},
        {{"soil editor", EditSoil},
         [](const ModelState& b) { SoilProfile.CurveNumber = b.SoilProfile.CurveNumber; },
         // A soil of DATA: the default soil of SIMUL is written over at a load.
         [](T& t) { t.Choose(t.m->SoilButton, "DeepLoam.SOL"); }},
        // Save as: the soil water at the copy's new field capacity.
        {{"soil editor", EditSoil},
         [](const ModelState& b) { SoilCompartments[0].WaterContent = b.SoilCompartments[0].WaterContent; },
         [](T& t) { t.Choose(t.m->SoilButton, "DeepLoam.SOL"); },
         Exit::SaveAs},
        {{"crop editor", EditCrop}, [](const ModelState& b) { Crop.DaysToMaturity = b.Crop.DaysToMaturity; }},
        {{"perennial crop editor", EditPerennial},
         [](const ModelState& b) { Crop.FirstCropDay = b.Crop.FirstCropDay; }},
        // The text of the default temperatures the editor moved, which no file holds.
        {{"perennial crop editor, as it opened", EditPerennialAsOpened},
         [](const ModelState& b) { TemperatureDescription = b.TemperatureDescription; }},
        {{"irrigation editor", EditIrrigation},
         [](const ModelState& b) { IrrigationMethod = b.IrrigationMethod; }},
        {{"irrigation editor", EditIrrigation},
         [](const ModelState& b) {
             ProgramSettings.WettedSurfaceSeason = b.ProgramSettings.WettedSurfaceSeason;
         },
         nullptr,
         Exit::SaveAs},
        // The crop's days to full canopy under the new soil fertility.
        {{"management editor", EditManagement},
         [](const ModelState& b) { Crop.DaysToCCxFertility = b.Crop.DaysToCCxFertility; },
         [](T& t) {
             t.Choose(t.m->FieldButton, "Bunds.MAN");
             t.Choose(t.m->InitialButton, "Pond.SW0");
         }},
        {{"initial conditions editor", EditInitial},
         [](const ModelState& b) { SoilCompartments[0].WaterContent = b.SoilCompartments[0].WaterContent; }},
        {{"off-season editor", EditOffSeason},
         [](const ModelState& b) { IrriECwBeforeSeason = b.IrriECwBeforeSeason; }},
        {{"groundwater editor", EditGroundwater},
         [](const ModelState& b) { GroundWaterDepth = b.GroundWaterDepth; }},
        {{"new crop", CreateCrop}, [](const ModelState& b) { Crop.DaysToMaturity = b.Crop.DaysToMaturity; }},
        {{"new management", CreateManagement},
         [](const ModelState& b) { FieldManagement.BundHeight = b.FieldManagement.BundHeight; }},
        // The salt cells of the soil's horizons, derived from the salt diffusion.
        {{"soil settings", SoilSettings},
         [](const ModelState& b) { SoilHorizons[0].SaltMobility = b.SoilHorizons[0].SaltMobility; }},
        {{"temperature settings", Temperatures},
         [](const ModelState& b) { ProgramSettings.DefaultTmin = b.ProgramSettings.DefaultTmin; }},
        {{"KEEP after a run", KeepAfterRun},
         [](const ModelState&) { Simulation.ResetProfileAtStart = true; }},
    };
    const SharedStateSnapshot start;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Step.Name);
        start.Restore();
        ran = false;
        m->RefreshMainMenu();
        firstVariants = true;
        exitTaken = c.ExitTaken;
        if (c.Before) c.Before(*this);
        const SharedStateSnapshot before;
        const std::string variant = c.Step.Take(*this);
        SCOPED_TRACE(variant);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(AsTheLoaderGivesIt());
        c.LeaveOut(before.Model());
        EXPECT_FALSE(AsTheLoaderGivesIt());
    }
}

// Short roads the generated sequences met, each of which left a state the loader does not give: the
// meadow's editor left as it opened (its salinity switch and its own copy of the crop's cycle lengths
// stayed behind), a degree-day meadow moved into or out of its first year (its stages stayed timed for
// the planting of the year before), a meadow in degree-days the default temperatures do not time (its CGC
// was lost) or whose season ends before its full canopy (its days to it stayed those of the file's cycle),
// a water table chosen under KEEP (the profile without initial conditions
// stayed the one of no table), and a run under KEEP over a salty profile (the salt the run window showed at
// its start stayed behind).
TEST_F(EnvironmentStepKinds, ShortRoadsLeaveTheStateOfTheirFiles) {
    struct Case {
        const char* Name;
        std::function<void(T&)> Steps;
    };
    const auto meadowEditorLeftBy = [](ui::Button TCropNewMenu::*exit) {
        return [exit](T& t) {
            t.Choose(t.m->CropButton, "Meadow.CRO");
            t.user.OnModal("CropPlusMenu", [exit](ui::Form& f) {
                ASSERT_TRUE((static_cast<TCropPlusMenu&>(f).*exit).Click());
            });
            EXPECT_TRUE(t.m->CropButton.Click());
            EXPECT_TRUE(t.m->CharacteristicsButton.Click());
        };
    };
    const auto keep = [](T& t) {
        test::ShowModal(t.user, *CompartmentsMenu, [](TCompartmentsMenu& w) {
            ASSERT_TRUE(w.KeepWC.Click());
            ASSERT_TRUE(w.OKButton.Click());
        });
    };
    // The shipped degree-day crop as a forage crop regrowing from 1 March to 31 October, chosen in the
    // station's climate: its first year is sown, the later ones regrow, and the days of its stages follow.
    const auto gddMeadow = [](T& t) {
        const SharedStateSnapshot before;
        ReadCropFile(DataPath + "GenericGDD.CRO");
        test::WriteAsMeadow("MeadowGDD.CRO", "Meadow in degree-days");
        before.Restore();
        t.Choose(t.m->ClimateButton, "Wageningen.CLI");
        t.Choose(t.m->CropButton, "MeadowGDD.CRO");
        ASSERT_EQ(CropFile, "MeadowGDD.CRO");
    };
    const Case cases[] = {
        {"the meadow's editor, Cancel", meadowEditorLeftBy(&TCropNewMenu::CancelButton)},
        {"the meadow's editor, Main Menu", meadowEditorLeftBy(&TCropNewMenu::SaveButton)},
        {"a meadow in degree-days, in its second year",
         [gddMeadow](T& t) {
             gddMeadow(t);
             ASSERT_TRUE(t.m->SpinYforage.ClickUp());
         }},
        {"a meadow in degree-days, its third year typed",
         [gddMeadow](T& t) {
             gddMeadow(t);
             test::TypeInto(t.m->EditYforage, "3");
             ASSERT_EQ(Simulation.CultivationYear, 3);
         }},
        {"a meadow in degree-days, in its second year and back to its first",
         [gddMeadow](T& t) {
             gddMeadow(t);
             ASSERT_TRUE(t.m->SpinYforage.ClickUp());
             ASSERT_TRUE(t.m->SpinYforage.ClickDown());
             ASSERT_EQ(Simulation.CultivationYear, 1);
         }},
        {"a meadow in degree-days the default temperatures do not time",
         [](T& t) { t.Choose(t.m->CropButton, "WarmMeadow.CRO"); }},
        // Days of 2 degree-days: the season's degree-days end before full canopy.
        {"a meadow in degree-days whose season cuts its canopy growth short",
         [](T& t) {
             Temperatures(t);
             t.Choose(t.m->CropButton, "WarmMeadow.CRO");
         }},
        // Its deepest roots come after the season: opening the editor moved them into it, and Main Menu
        // asked to save what nobody edited.
        {"the same meadow's editor, left by Main Menu as it opened",
         [](T& t) {
             Temperatures(t);
             t.Choose(t.m->CropButton, "WarmMeadow.CRO");
             t.user.OnModal("CropPlusMenu", [](ui::Form& f) {
                 ASSERT_TRUE(static_cast<TCropPlusMenu&>(f).SaveButton.Click());
             });
             EXPECT_TRUE(t.m->CropButton.Click());
             EXPECT_TRUE(t.m->CharacteristicsButton.Click());
         }},
        {"a water table under KEEP",
         [keep](T& t) {
             keep(t);
             t.Choose(t.m->PhreatButton, "Shallow.GWT");
         }},
        {"a run under KEEP over salt",
         [keep](T& t) {
             keep(t);
             for (int i = 0; i < NrCompartments; ++i)
                 SetCompartmentSalinity(SoilCompartments[i], 4.0);
             KeepAfterRun(t);
         }},
    };
    const SharedStateSnapshot start;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        start.Restore();
        ran = false;
        m->RefreshMainMenu();
        c.Steps(*this);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(AsTheLoaderGivesIt());
    }
}

// Seeds 1 to 36, and three that reach what those do not: the initial-conditions editor's Main Menu over a
// water table (40), its Save as (51), and the management editor's Main Menu under a changed soil
// fertility (41). Together they reach every editor's and creation's taking of its file whose absence a
// sequence can see, in about the time of 40 seeds.
std::vector<unsigned> Seeds() {
    return SeedsUpTo(36, {40u, 41u, 51u});
}
INSTANTIATE_TEST_SUITE_P(Seeded, EnvironmentSequences, testing::ValuesIn(Seeds()), SeedName);

// ---- The climate side: series saved by their editors under a calendar that searches the onset in them
// and under a meadow in degree-days ----

// Sequences of climate, calendar and crop choices, new start days and the series editors' saves. Besides
// the loader's state, the calendar in use chosen again must change nothing: a loaded run holds the crop's
// days, but the onset a calendar finds is a function of its file and the series.
class ClimateSequences : public EnvironmentSequences {
public:
    using Step = std::pair<const char*, std::string (*)(ClimateSequences&)>;

    // Takes Length steps drawn from Steps, each followed by the checks that the state is the one its files
    // give, loaded fresh and with the calendar chosen again, and that a meadow keeps a season.
    template <size_t N> void TakeSteps(const Step (&Steps)[N], int Length) {
        std::string done;
        for (int k = 0; k < Length; ++k) {
            const auto& [name, take] = Steps[Draw(static_cast<int>(N))];
            const std::string variant = take(*this);
            done += std::string("\n  ") + name + (variant.empty() ? "" : " (" + variant + ")");
            SCOPED_TRACE("steps:" + done);
            if (HasFatalFailure()) return;
            ASSERT_TRUE(AsTheLoaderGivesIt());
            ASSERT_TRUE(SameAsTheCalendarChosenAgain());
            ASSERT_TRUE(Crop.CropKind != CropKindForage || Crop.LastCropDay > Crop.FirstCropDay)
                << "a meadow's season of one day";
        }
    }

    void SetUp() override {
        EnvironmentSequences::SetUp();
        user.AllowMessages(); // onsets not found, calendars dropped for a meadow, temperatures refused
        folder.Write("DATA/Rains.CAL", test::GeneratedCalendarText("onset after 40 mm", 60, 45, 1, "40"));
        folder.Write("DATA/Warm.CAL",
                     test::GeneratedCalendarText("onset on warm days", 90, 30, 12, "10.0", 5));
        // Onset windows over the end of the year, by rain and by warm days: a meadow cannot start its
        // season in them.
        folder.Write("DATA/December.CAL",
                     test::GeneratedCalendarText("30 mm from 1 December", 335, 60, 1, "30"));
        folder.Write("DATA/Winter.CAL",
                     test::GeneratedCalendarText("a mild day from 15 November", 319, 75, 12, "5.0", 1));
        // A window from 26 December whose onset lies in January of the next year.
        folder.Write("DATA/NewYear.CAL",
                     test::GeneratedCalendarText("40 mm from 26 December", 360, 60, 1, "40"));
        // More windows from November to January: a warm night from 27 November or 24 December over 120
        // days, 40 mm from 1 December, and 30 mm from 10 January.
        folder.Write("DATA/ColdNov.CAL",
                     test::GeneratedCalendarText("Tmin of 2 degC from 27 November", 331, 120, 11, "2.0", 1));
        folder.Write("DATA/ColdDec.CAL",
                     test::GeneratedCalendarText("Tmin of 2 degC from 24 December", 358, 120, 11, "2.0", 3));
        folder.Write("DATA/RainDec.CAL",
                     test::GeneratedCalendarText("40 mm from 1 December", 335, 60, 1, "40"));
        folder.Write("DATA/January.CAL",
                     test::GeneratedCalendarText("30 mm from 10 January", 10, 60, 1, "30"));
        test::WriteTypicalYearClimate(folder, "Typical");
        // A second station, of 1993-1999.
        test::WriteStationFrom1993(folder, "Later");
        const SharedStateSnapshot before;
        ReadCropFile(DataPath + "GenericGDD.CRO");
        test::WriteAsMeadow("MeadowGDD.CRO", "Meadow in degree-days");
        before.Restore();
    }

    // The station's summers are too cool for the meadow in degree-days: the climate would be refused.
    void TooWarmForTheStation() {
        if (CropFile == "WarmMeadow.CRO") Choose(m->CropButton, "Meadow.CRO");
    }

    // The calendar in use chosen again in the selection dialog, as its step and the main window's take it:
    // the state must not change.
    static testing::AssertionResult SameAsTheCalendarChosenAgain() {
        if (!FileInUse(CalendarFile)) return testing::AssertionSuccess();
        const SharedStateSnapshot reached;
        Simulation.CropDay1Selected = Crop.FirstCropDay;
        TakeCalendarFile(CalendarFile, CalendarFileFull);
        const GrowingPeriodFit fit = FitGrowingPeriodToCalendar(Simulation.CropDay1Selected);
        const SharedStateSnapshot again;
        reached.Restore();
        if (fit.Unreadable) return testing::AssertionFailure() << fit.Unreadable->Text;
        return test::StatesEqual(reached, again);
    }

    // The grid row of a day of the station's series, which start on 1 January 1992; 0 outside them.
    static int RowOf(int day, int month, int year) {
        const int row = test::Day(day, month, year) - test::Day(1, 1, 1992) + 1;
        return row >= 1 && row <= ClimRecord.RecordCount ? row : 0;
    }
    // The year the crop starts in, in the station's years.
    static int CropYear() {
        int d = 0, m = 0, y = 0;
        DayNumberToDate(Crop.FirstCropDay, d, m, y);
        return std::clamp(y, 1992, 1999);
    }
    // One of `values` other than `shown`.
    std::string Other(const std::string& shown, const std::vector<std::string>& values) {
        std::string v = values[static_cast<size_t>(Draw(static_cast<int>(values.size())))];
        if (rt::Trim(shown) == v)
            v = values[(std::find(values.begin(), values.end(), v) - values.begin() + 1) %
                       static_cast<long>(values.size())];
        return v;
    }

    // In the climate window from the main window's panel, the series in use on the page chosen again in
    // its selection dialog, and Main Menu.
    void ChooseSeriesAgain(ui::TabSheet TDisplayClimMenu::*tab, ui::Button TDisplayClimMenu::*select,
                           const std::string& name) {
        user.OnModal("DisplayClimMenu", [this, tab, select, name](ui::Form& f) {
            auto& w = static_cast<TDisplayClimMenu&>(f);
            user.OnModal("SelectSimpleMenu", [name](ui::Form& d) {
                auto& s = static_cast<TSelectSimpleMenu&>(d);
                for (int r = 1; r < s.StringGrid1.RowCount(); ++r)
                    if (s.StringGrid1.Cells(0, r) == name) s.StringGrid1.SelectCell(0, r);
                ASSERT_EQ(s.StringGrid1.Cells(0, s.StringGrid1.Row()), name);
                ASSERT_TRUE(s.OkButton.Click());
            });
            test::SelectPage(w.*tab);
            ASSERT_TRUE((w.*select).Click());
            ASSERT_TRUE(w.MainMenuButton.Click());
        });
        ASSERT_TRUE(m->ClimateButton.Click());
        ASSERT_TRUE(m->CharacteristicsButton.Click());
    }

    // The values of a series editor's grid (its columns from the fourth), as the editor compares them with
    // the file: a cell whose text is no number counts by its text.
    static std::vector<std::string> ValuesShown(const ui::StringGrid& grid) {
        std::vector<std::string> values;
        for (int col = 4; col < grid.ColCount(); ++col)
            for (int row = 1; row < grid.RowCount(); ++row) {
                const std::string text = rt::Trim(grid.Cells(col, row));
                double value = 0.0;
                values.push_back(rt::TryStrToFloat(text, value) ? rt::FormatReal(value, 0, 4) : text);
            }
        return values;
    }

    // In the climate window from the main window's panel, the series editor of the page: `edit` types in
    // it, then Save, and Yes when Save asks, which it does only when the typing changed a value (the values
    // the series holds typed again leave nothing to save). A save refused (temperatures that cannot time
    // the crop) is left by Cancel.
    template <class Editor>
    void SaveSeries(ui::TabSheet TDisplayClimMenu::*tab, ui::Button TDisplayClimMenu::*display,
                    const char* form, std::function<void(Editor&)> edit) {
        TooWarmForTheStation();
        if (ClimFile != "Wageningen.CLI") Choose(m->ClimateButton, "Wageningen.CLI");
        if (ClimFile != "Wageningen.CLI") return; // refused for the crop in use
        user.OnModal("DisplayClimMenu", [this, tab, display, form, edit](ui::Form& f) {
            auto& w = static_cast<TDisplayClimMenu&>(f);
            user.OnModal(form, [this, edit](ui::Form& e) {
                auto& editor = static_cast<Editor&>(e);
                const std::vector<std::string> shown = ValuesShown(editor.ClimateGrid);
                edit(editor);
                if (ValuesShown(editor.ClimateGrid) != shown)
                    test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
                ASSERT_TRUE(editor.SaveButton.Click());
                if (editor.Showing()) ASSERT_TRUE(editor.CancelButton.Click());
            });
            test::SelectPage(w.*tab);
            ASSERT_TRUE((w.*display).Click());
            ASSERT_TRUE(w.MainMenuButton.Click());
        });
        ASSERT_TRUE(m->ClimateButton.Click());
        ASSERT_TRUE(m->CharacteristicsButton.Click());
    }
};

using C = ClimateSequences;

std::string StationOrNone(C& t) {
    if (FileInUse(ClimFile) && t.Draw(3) == 0) {
        t.ChooseNone(t.m->ClimateButton);
        return "(None)";
    }
    // The station's years, or the same weather as a typical year of no date.
    const std::string name = t.Draw(3) == 0 ? "Typical.CLI" : "Wageningen.CLI";
    t.TooWarmForTheStation();
    t.Choose(t.m->ClimateButton, name);
    return name;
}
// The temperature or ETo series in use chosen again in the climate window.
std::string SeriesAgain(C& t) {
    if (!FileInUse(ClimFile)) return NotOffered;
    const bool temperature = t.Draw(2) == 0;
    const std::string name = temperature ? TemperatureFile : EToFile;
    if (!FileInUse(name)) return NotOffered;
    // The climate window reads every file in use changed on disk as it opens: the state then is the disk's.
    const bool asRead = !AnyFileInUseChanged();
    const SharedStateSnapshot before;
    if (temperature)
        t.ChooseSeriesAgain(&TDisplayClimMenu::TabTemp, &TDisplayClimMenu::SelectTempButton, name);
    else
        t.ChooseSeriesAgain(&TDisplayClimMenu::TabETo, &TDisplayClimMenu::SelectEToButton, name);
    if (asRead)
        EXPECT_TRUE(test::StatesEqual(before, SharedStateSnapshot()))
            << "a series chosen again changed the state";
    return name;
}
// A year of the station typed in the calendar panel, where the climate holds years; before the last of them,
// a year after the station's series, which is refused with a word and leaves the whole state as it was
// (a meadow in degree-days keeps the stages its files give).
std::string YearTyped(C& t) {
    if (!ClimateLinkedToYear()) return NotOffered;
    const int drawn = t.Draw(5);
    const std::string year = std::to_string(1993 + drawn);
    if (!t.m->EditYear.CanUserAct()) EXPECT_TRUE(t.m->CallendarButton.Click());
    if (!t.m->EditYear.CanUserAct()) return NotOffered; // a calendar in use hides the year
    std::string typed;
    if (drawn == 4) {
        const SharedStateSnapshot before;
        const std::string shown = t.m->EditYear.Text();
        const size_t messages = t.user.Messages().size();
        test::TypeOver(t.m->EditYear, "2000");
        t.m->EditYear.Leave();
        EXPECT_GT(t.user.Messages().size(), messages) << "2000 taken on the station's 1992-1999";
        EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before)) << "the state after 2000 was refused";
        EXPECT_EQ(rt::Trim(t.m->EditYear.Text()), rt::Trim(shown)) << "the year shown after 2000 was refused";
        typed = "2000 refused, then ";
    }
    test::TypeOver(t.m->EditYear, year);
    t.m->EditYear.Leave();
    return typed + year;
}
// A calendar drawn from Names chosen in the main window's panel ("(None)" by "UNDO").
template <size_t N> std::string CalendarOf(C& t, const std::string (&Names)[N]) {
    const std::string name = Names[t.Draw(static_cast<int>(N))];
    // The calendar panel may be open already: its button would close it.
    if (!t.m->RadioCalFile.CanUserAct()) EXPECT_TRUE(t.m->CallendarButton.Click());
    if (!t.m->RadioCalFile.Checked()) EXPECT_TRUE(t.m->RadioCalFile.Click());
    if (name == "(None)") {
        if (!FileInUse(CalendarFile)) return "(None) already";
        t.user.OnModal("SelectMenu", [](ui::Form& f) {
            auto& s = static_cast<TSelectMenu&>(f);
            if (s.UndoClimateButton.Visible) ASSERT_TRUE(s.UndoClimateButton.Click());
            ASSERT_TRUE(s.OkButton.Click());
        });
    } else {
        test::PickInSelectMenu(t.user, name);
    }
    EXPECT_TRUE(t.m->SelectButton.Click());
    return name;
}
std::string OnsetCalendar(C& t) {
    const std::string names[] = {"Rains.CAL", "Warm.CAL",     "Rains.CAL",  "NewYear.CAL",
                                 "May.CAL",   "December.CAL", "Winter.CAL", "(None)"};
    return CalendarOf(t, names);
}
std::string ClimateCrop(C& t) {
    const std::string names[] = {"Generic.CRO", "GenericGDD.CRO", "MeadowGDD.CRO", "MeadowGDD.CRO"};
    const std::string name = names[t.Draw(4)];
    t.Choose(t.m->CropButton, name);
    return name;
}
std::string StartDay(C& t) {
    const int month = t.Draw(6) + 2, day = t.Draw(28); // March to August
    // The calendar panel may be open already: its button would close it.
    if (!t.m->RadioCalSpecify.CanUserAct()) EXPECT_TRUE(t.m->CallendarButton.Click());
    if (!t.m->RadioCalSpecify.Checked()) EXPECT_TRUE(t.m->RadioCalSpecify.Click());
    EXPECT_TRUE(t.m->ComboMonth.Pick(month));
    EXPECT_TRUE(t.m->ComboDay.Pick(day));
    return std::to_string(day + 1) + "/" + std::to_string(month + 1);
}
// The crop editor's first day moved to a day of November to March (the 1st, the day the editor shows kept
// when it is no later than the 28th), and Main Menu: under an onset calendar the onset is searched from it.
std::string CropEditorFirstDay(C& t) {
    if (Crop.CropKind == CropKindForage) return NotOffered;
    const int months[] = {11, 12, 1, 2, 3};
    const int month = months[t.Draw(5)];
    t.user.OnModal("CropNewMenu", [month](ui::Form& f) {
        auto& c = static_cast<TCropNewMenu&>(f);
        test::ShowSheetsOf(c.ComboMonth);
        if (c.ComboDay.ItemIndex() > 27) ASSERT_TRUE(c.ComboDay.Pick(0));
        ASSERT_TRUE(c.ComboMonth.Pick(month - 1));
        // A day the data or the temperatures refuse leaves the editor open with the reason: Cancel.
        c.SaveButton.Click();
        if (c.Showing()) ASSERT_TRUE(c.CancelButton.Click());
    });
    EXPECT_TRUE(t.m->CropButton.Click());
    EXPECT_TRUE(t.m->CharacteristicsButton.Click());
    return "month " + std::to_string(month);
}
// Rain on three days of the rain onset's window (from 1 March) in the crop's year.
std::string RainEditor(C& t) {
    const int year = C::CropYear();
    t.SaveSeries<TClimateMenu>(&TDisplayClimMenu::TabRain, &TDisplayClimMenu::DisplayRainButton,
                               "ClimateMenu", [&t, year](TClimateMenu& e) {
                                   for (int k = 0; k < 3; ++k) {
                                       const int row = C::RowOf(1 + t.Draw(28), 3 + t.Draw(2), year);
                                       if (row == 0) continue;
                                       test::TypeCell(
                                           e.ClimateGrid, 4, row,
                                           t.Other(e.ClimateGrid.Cells(4, row), {"0.0", "18.0", "45.0"}));
                                   }
                               });
    return std::to_string(year);
}
std::string EToEditor(C& t) {
    const int year = C::CropYear();
    t.SaveSeries<TClimateMenu>(&TDisplayClimMenu::TabETo, &TDisplayClimMenu::DisplayEToButton, "ClimateMenu",
                               [&t, year](TClimateMenu& e) {
                                   const int row = C::RowOf(1 + t.Draw(28), 4 + t.Draw(3), year);
                                   if (row == 0) return;
                                   test::TypeCell(
                                       e.ClimateGrid, 4, row,
                                       t.Other(e.ClimateGrid.Cells(4, row), {"1.5", "3.0", "4.5"}));
                               });
    return std::to_string(year);
}
// Ten days of April (the warm onset's window) or of June (the meadow's season), warm or cool.
std::string TemperatureEditor(C& t) {
    const int year = C::CropYear();
    const int month = t.Draw(2) == 0 ? 4 : 6, first = 1 + t.Draw(20);
    const bool warm = t.Draw(2) == 0;
    t.SaveSeries<TClimateTmpMenu>(&TDisplayClimMenu::TabTemp, &TDisplayClimMenu::DisplayTempButton,
                                  "ClimateTmpMenu", [=](TClimateTmpMenu& e) {
                                      for (int day = first; day < first + 10; ++day) {
                                          const int row = C::RowOf(day, month, year);
                                          if (row == 0) continue;
                                          // A record's minimum never lies above its maximum as it is
                                          // typed: warmer, the maximum is raised first; cooler, the
                                          // minimum is lowered first.
                                          const int firstCol = warm ? 5 : 4, secondCol = warm ? 4 : 5;
                                          const auto text = [warm](int col) {
                                              return col == 4 ? (warm ? "14.5" : "3.5")
                                                              : (warm ? "27.5" : "9.5");
                                          };
                                          test::TypeCell(e.ClimateGrid, firstCol, row, text(firstCol));
                                          test::TypeCell(e.ClimateGrid, secondCol, row, text(secondCol));
                                      }
                                  });
    return std::to_string(first) + "/" + std::to_string(month) + (warm ? " warm" : " cool");
}

const C::Step ClimateSteps[] = {
    {"climate", StationOrNone},
    {"calendar", OnsetCalendar},
    {"crop", ClimateCrop},
    {"start day", StartDay},
    {"rain editor", RainEditor},
    {"ETo editor", EToEditor},
    {"temperature editor", TemperatureEditor},
    {"rain editor", RainEditor},
    {"temperature editor", TemperatureEditor},
    {"series chosen again", SeriesAgain},
    {"year typed", YearTyped},
    {"period", [](C& t) { return PeriodChoice(t); }},
};

TEST_P(ClimateSequences, LeaveTheStateOfTheirFilesAndTheOnsetTheirCalendarFinds) {
    random.seed(GetParam());
    Choose(m->ClimateButton, "Wageningen.CLI");
    TakeSteps(ClimateSteps, Draw(5) + 6);
}
// Seeds 1 to 40, two that reach a meadow under an onset window over the end of the year which those
// reach only once, one that types the temperatures a series holds already (97: Save asks nothing), and
// one that takes the typical year under a meadow in degree-days timed by the default temperatures (117).
std::vector<unsigned> ClimateSeeds() {
    return SeedsUpTo(40, {59u, 71u, 97u, 117u});
}
INSTANTIATE_TEST_SUITE_P(Seeded, ClimateSequences, testing::ValuesIn(ClimateSeeds()), SeedName);

// ---- A series saved by its editor opened from the climate window ----

// The station, a crop sown on 1 April 1992 and a simulation period set apart from it to 31 December 1992;
// in the climate window from the main window's panel, the editor of a series saves it (Save, Yes), and
// `leave` leaves the climate window.
class SeriesSavedInTheClimateWindow : public ClimateSequences {
public:
    void Compose(const std::string& crop, const std::string& calendar) {
        Choose(m->ClimateButton, "Wageningen.CLI");
        Choose(m->CropButton, crop);
        if (calendar.empty()) {
            StartOnFirstApril();
        } else {
            if (!m->RadioCalFile.CanUserAct()) ASSERT_TRUE(m->CallendarButton.Click());
            if (!m->RadioCalFile.Checked()) ASSERT_TRUE(m->RadioCalFile.Click());
            test::PickInSelectMenu(user, calendar);
            ASSERT_TRUE(m->SelectButton.Click());
            ASSERT_EQ(CalendarFile, calendar);
        }
        EndPeriodOn31December();
        if (HasFatalFailure()) return;
        ASSERT_FALSE(Simulation.PeriodFollowsCrop);
        ASSERT_EQ(Simulation.LastSimDay, test::Day(31, 12, 1992));
    }
    // The simulation period's end set apart from the crop, on 31 December, in the period window.
    void EndPeriodOn31December() {
        user.OnModal("PeriodMenu", [](ui::Form& f) {
            auto& p = static_cast<TPeriodMenu&>(f);
            ASSERT_TRUE(p.ToMonthSimBox.Pick(11));
            ASSERT_TRUE(p.ToDaySimBox.Pick(30));
            ASSERT_TRUE(p.OKButton.Click());
        });
        ASSERT_TRUE(m->PeriodButton.Click());
    }
    // The crop's first day typed on 1 April, no calendar.
    void PickFirstApril() {
        if (!m->RadioCalSpecify.CanUserAct()) ASSERT_TRUE(m->CallendarButton.Click());
        if (!m->RadioCalSpecify.Checked()) ASSERT_TRUE(m->RadioCalSpecify.Click());
        ASSERT_TRUE(m->ComboMonth.Pick(3));
        ASSERT_TRUE(m->ComboDay.Pick(0));
    }
    void StartOnFirstApril() {
        PickFirstApril();
        if (HasFatalFailure()) return;
        ASSERT_EQ(Crop.FirstCropDay, test::Day(1, 4, 1992));
    }
    // The station, `crop` sown on 1 April 1999 and its period set apart to the end of that year.
    void ComposeIn1999(const std::string& crop) {
        Choose(m->ClimateButton, "Wageningen.CLI");
        Choose(m->CropButton, crop);
        PickFirstApril();
        if (HasFatalFailure()) return;
        test::TypeOver(m->EditYear, "1999");
        m->EditYear.Leave();
        EndPeriodOn31December();
        if (HasFatalFailure()) return;
        ASSERT_EQ(Crop.FirstCropDay, test::Day(1, 4, 1999));
        ASSERT_EQ(Simulation.LastSimDay, test::Day(31, 12, 1999));
        ASSERT_FALSE(Simulation.PeriodFollowsCrop);
    }
    static void ExpectSameDays(const DaysSet& set, const char* where) {
        const DaysSet now = DaysInUse();
        EXPECT_EQ(now.YearNr, set.YearNr) << where;
        EXPECT_EQ(now.CropFirst, set.CropFirst) << where;
        EXPECT_EQ(now.CropLast, set.CropLast) << where;
        EXPECT_EQ(now.SimFirst, set.SimFirst) << where;
        EXPECT_EQ(now.SimLast, set.SimLast) << where;
        EXPECT_EQ(now.PeriodFollowsCrop, set.PeriodFollowsCrop) << where;
    }
    // Opens the climate window on the page `tab`, the series editor by `display`, `work` in it, then
    // `leave` in the climate window.
    template <class Editor>
    void InTheClimateWindow(ui::TabSheet TDisplayClimMenu::*tab, ui::Button TDisplayClimMenu::*display,
                            const char* form, std::function<void(Editor&)> work,
                            std::function<void(TDisplayClimMenu&)> leave) {
        user.OnModal("DisplayClimMenu", [this, tab, display, form, work, leave](ui::Form& f) {
            auto& w = static_cast<TDisplayClimMenu&>(f);
            user.OnModal(form, [work](ui::Form& e) { work(static_cast<Editor&>(e)); });
            test::SelectPage(w.*tab);
            ASSERT_TRUE((w.*display).Click());
            leave(w);
        });
        ASSERT_TRUE(m->ClimateButton.Click());
        ASSERT_TRUE(m->CharacteristicsButton.Click());
    }
};

// Cancel gives back the climate the window was shown with, but a series saved meanwhile is on disk: the
// state Cancel leaves is the one the loader gives for the files on disk, the period set apart kept, before
// the main window reads anything again. Warmer days in April time a crop in degree-days anew; rain in the
// window of a rain onset moves the onset.
TEST_F(SeriesSavedInTheClimateWindow, ThenCancelLeavesTheStateTheLoaderGivesForTheFilesOnDisk) {
    struct Case {
        const char *Name, *Crop, *Calendar;
        bool Temperature;
    };
    const Case cases[] = {
        {"temperatures of April under a crop in degree-days", "GenericGDD.CRO", "", true},
        {"rain in the window of a rain onset", "Generic.CRO", "Rains.CAL", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_NO_FATAL_FAILURE(Compose(c.Crop, c.Calendar));
        const SharedStateSnapshot composed;
        const std::string series = c.Temperature ? "DATA/Wageningen.Tnx" : "DATA/Wageningen.PLU";
        const std::string bytes = folder.Read(series);
        bool cancelled = false;
        const auto save = [this](auto& editor) {
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            ASSERT_TRUE(editor.SaveButton.Click());
            ASSERT_FALSE(editor.Showing()) << "the save was refused";
        };
        const auto cancel = [this, &composed, &cancelled](TDisplayClimMenu& w) {
            ASSERT_TRUE(w.CancelButton.Click());
            cancelled = true;
            EXPECT_FALSE(test::StatesEqual(composed, SharedStateSnapshot()))
                << "the series saved changes nothing the state holds";
            EXPECT_TRUE(AsTheLoaderGivesIt()) << "as Cancel leaves it";
            // The period set apart still holds the crop, which the rain's onset may have moved: it stays.
            EXPECT_FALSE(Simulation.PeriodFollowsCrop);
            EXPECT_EQ(Simulation.FirstSimDay, composed.Model().Simulation.FirstSimDay)
                << "the period set apart";
            EXPECT_EQ(Simulation.LastSimDay, test::Day(31, 12, 1992)) << "the period set apart";
        };
        if (c.Temperature)
            InTheClimateWindow<TClimateTmpMenu>(
                &TDisplayClimMenu::TabTemp, &TDisplayClimMenu::DisplayTempButton, "ClimateTmpMenu",
                [save](TClimateTmpMenu& e) {
                    for (int day = 1; day <= 20; ++day) {
                        const int row = C::RowOf(day, 4, 1992);
                        test::TypeCell(e.ClimateGrid, 5, row, "27.5");
                        test::TypeCell(e.ClimateGrid, 4, row, "14.5");
                    }
                    save(e);
                },
                cancel);
        else
            InTheClimateWindow<TClimateMenu>(
                &TDisplayClimMenu::TabRain, &TDisplayClimMenu::DisplayRainButton, "ClimateMenu",
                [save](TClimateMenu& e) {
                    for (int day = 2; day <= 3; ++day)
                        test::TypeCell(e.ClimateGrid, 4, C::RowOf(day, 3, 1992), "45.0");
                    save(e);
                },
                cancel);
        ASSERT_TRUE(cancelled);
        EXPECT_NE(folder.Read(series), bytes) << "the series was not saved";
        EXPECT_TRUE(AsTheLoaderGivesIt()) << "back in the main window";
        EXPECT_EQ(Simulation.LastSimDay, test::Day(31, 12, 1992))
            << "the period set apart, in the main window";
        folder.Write(series, bytes);
    }
}

// The same rain typed into the series by hand, then read again by the step every run and editor takes
// first: the onset found anew moves the crop, and the period set apart, which still holds it, stays.
TEST_F(SeriesSavedInTheClimateWindow, ARainOnsetFoundAnewInASeriesReadAgainKeepsThePeriodSetApart) {
    ASSERT_NO_FATAL_FAILURE(Compose("Generic.CRO", "Rains.CAL"));
    const int first = Crop.FirstCropDay, simFirst = Simulation.FirstSimDay;
    std::vector<std::string> lines = test::SplitCrLf(folder.Read("DATA/Wageningen.PLU"));
    for (int day = 2; day <= 3; ++day)
        lines.at(static_cast<size_t>(7 + C::RowOf(day, 3, 1992))) = "      45.0";
    folder.Write("DATA/Wageningen.PLU", test::JoinCrLf(lines));
    const EnvironmentResult refused = ReadAgainWhatChanged();
    ASSERT_FALSE(refused) << refused->Text;
    EXPECT_LT(Crop.FirstCropDay, first) << "the onset found anew";
    EXPECT_FALSE(Simulation.PeriodFollowsCrop);
    EXPECT_EQ(Simulation.FirstSimDay, simFirst);
    EXPECT_EQ(Simulation.LastSimDay, test::Day(31, 12, 1992));
    EXPECT_TRUE(AsTheLoaderGivesIt());
}

// A series whose save would leave days the loader refuses (cut before the crop's end) is refused whole:
// the file's bytes and the state as before the save, the editor open with its edits; Cancel then leaves it.
TEST_F(SeriesSavedInTheClimateWindow, ASaveTheLoaderWouldRefuseIsRefusedWhole) {
    // The station's weather of 1 January to 30 September 1992.
    test::WriteClimateFromExample(folder, "Half", "  1992", 0, 274);
    struct Case {
        const char* Name;
        bool Temperature;
    };
    for (const Case& c : {Case{"rain", false}, Case{"temperature", true}}) {
        SCOPED_TRACE(c.Name);
        Choose(m->ClimateButton, "Half.CLI");
        Choose(m->CropButton, "Generic.CRO");
        ASSERT_NO_FATAL_FAILURE(StartOnFirstApril());
        ASSERT_LT(Crop.LastCropDay, test::Day(30, 9, 1992));
        ASSERT_GT(Crop.LastCropDay, test::Day(30, 6, 1992));
        const SharedStateSnapshot composed;
        // As the editor opens (the climate window's page taken).
        std::optional<SharedStateSnapshot> before;
        const std::string series = c.Temperature ? "DATA/Half.Tnx" : "DATA/Half.PLU";
        const std::string bytes = folder.Read(series);
        const size_t messages = user.Messages().size();
        // The records of July to September removed, then Save and Yes: refused; the editor then left by
        // Cancel.
        const auto cutAndSave = [&](auto& e) {
            before.emplace();
            for (int k = 0; k < 92; ++k)
                ASSERT_TRUE(e.RemoveButton.Click());
            ASSERT_EQ(e.ClimGridRowCount, 182);
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            ASSERT_TRUE(e.SaveButton.Click());
            EXPECT_TRUE(e.Showing()) << "the editor was left after a refused save";
            EXPECT_EQ(e.ClimGridRowCount, 182) << "the edits kept";
            EXPECT_GT(user.Messages().size(), messages) << "refused without a word";
            EXPECT_EQ(folder.Read(series), bytes) << "the file's bytes";
            EXPECT_FALSE(folder.Exists(series + ".new~"));
            EXPECT_TRUE(test::StatesEqual(*before, SharedStateSnapshot())) << "the state after the refusal";
            ASSERT_TRUE(e.CancelButton.Click());
            EXPECT_FALSE(e.Showing()) << "Cancel leaves";
        };
        const auto mainMenu = [](TDisplayClimMenu& w) { ASSERT_TRUE(w.MainMenuButton.Click()); };
        if (c.Temperature)
            InTheClimateWindow<TClimateTmpMenu>(
                &TDisplayClimMenu::TabTemp, &TDisplayClimMenu::DisplayTempButton, "ClimateTmpMenu",
                [&](TClimateTmpMenu& e) { cutAndSave(e); }, mainMenu);
        else
            InTheClimateWindow<TClimateMenu>(
                &TDisplayClimMenu::TabRain, &TDisplayClimMenu::DisplayRainButton, "ClimateMenu",
                [&](TClimateMenu& e) { cutAndSave(e); }, mainMenu);
        EXPECT_EQ(folder.Read(series), bytes);
        EXPECT_TRUE(test::StatesEqual(composed, SharedStateSnapshot()))
            << "the state after the climate window";
        EXPECT_TRUE(AsTheLoaderGivesIt());
    }
}

// Saving the series in use is an edit of a file in use, not a choice: the crop the user placed in 1999
// and the period set apart to the end of that year stay where they are, as a project holding them loads
// on the files saved, rather than going back to the climate's first year as a new series chosen would.
TEST_F(SeriesSavedInTheClimateWindow, KeepsTheDaysTheUserSet) {
    struct Case {
        const char *Name, *Crop;
        ui::TabSheet TDisplayClimMenu::*Tab;
        ui::Button TDisplayClimMenu::*Display;
        bool Temperature;
        const char* Value; // typed in July 1995, a summer before the crop's
    };
    const Case cases[] = {
        {"rain", "Generic.CRO", &TDisplayClimMenu::TabRain, &TDisplayClimMenu::DisplayRainButton, false,
         "12.5"},
        {"ETo", "Generic.CRO", &TDisplayClimMenu::TabETo, &TDisplayClimMenu::DisplayEToButton, false, "3.3"},
        {"temperatures under a crop in degree-days", "GenericGDD.CRO", &TDisplayClimMenu::TabTemp,
         &TDisplayClimMenu::DisplayTempButton, true, "22.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_NO_FATAL_FAILURE(ComposeIn1999(c.Crop));
        const DaysSet set = DaysInUse();
        const auto sameDays = [&set](const char* where) { ExpectSameDays(set, where); };
        const std::string series = c.Temperature                         ? "DATA/Wageningen.Tnx"
                                   : c.Tab == &TDisplayClimMenu::TabRain ? "DATA/Wageningen.PLU"
                                                                         : "DATA/Wageningen.ETo";
        const std::string bytes = folder.Read(series);
        const auto typeAndSave = [&](auto& e) {
            for (int day = 10; day <= 12; ++day)
                test::TypeCell(e.ClimateGrid, c.Temperature ? 5 : 4, C::RowOf(day, 7, 1995), c.Value);
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            ASSERT_TRUE(e.SaveButton.Click());
            ASSERT_FALSE(e.Showing()) << "the save was refused";
            sameDays("after the save");
            EXPECT_TRUE(AsTheLoaderGivesIt()) << "after the save";
        };
        const auto mainMenu = [](TDisplayClimMenu& w) { ASSERT_TRUE(w.MainMenuButton.Click()); };
        if (c.Temperature)
            InTheClimateWindow<TClimateTmpMenu>(
                c.Tab, c.Display, "ClimateTmpMenu", [&](TClimateTmpMenu& e) { typeAndSave(e); }, mainMenu);
        else
            InTheClimateWindow<TClimateMenu>(
                c.Tab, c.Display, "ClimateMenu", [&](TClimateMenu& e) { typeAndSave(e); }, mainMenu);
        EXPECT_NE(folder.Read(series), bytes) << "the series was not saved";
        sameDays("in the main window");
        EXPECT_TRUE(AsTheLoaderGivesIt()) << "in the main window";
        folder.Write(series, bytes);
    }
}

// A series whose file was lengthened by hand into 2000 while its editor was open, the editor then left
// without saving (Cancel, or a value typed and No to saving it): what it gives back is the file on disk,
// taken as the loader takes it with the days the user set (the crop of 1999 and its period set apart stay),
// not a new choice placing the crop in 1992.
TEST_F(SeriesSavedInTheClimateWindow, AGiveBackOfASeriesChangedOnDiskKeepsTheDaysTheUserSet) {
    struct Case {
        const char *Name, *Crop, *Series, *Line;
        bool Temperature, CloseBox; // Cancel, or the close box answered No
    };
    const Case cases[] = {
        {"rain, the close box answered No", "Generic.CRO", "DATA/Wageningen.PLU", "       0.5", false, true},
        {"ETo, Cancel", "Generic.CRO", "DATA/Wageningen.ETo", "       0.4", false, false},
        {"temperatures under a crop in degree-days, Cancel", "GenericGDD.CRO", "DATA/Wageningen.Tnx",
         "       1.5       6.0", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_NO_FATAL_FAILURE(ComposeIn1999(c.Crop));
        const DaysSet set = DaysInUse();
        const std::string bytes = folder.Read(c.Series);
        const auto handEditThenLeave = [&](auto& e) {
            std::string lengthened = bytes;
            for (int k = 0; k < 10; ++k)
                lengthened += std::string(c.Line) + "\r\n";
            folder.Write(c.Series, lengthened);
            if (c.CloseBox) {
                // A value typed, then given up: the close box asks, as Main Menu does, and No gives back
                // what the disk holds.
                test::TypeCell(e.ClimateGrid, 4, C::RowOf(10, 7, 1995), "12.5");
                test::AnswerConfirm(user, &TConfirmForm::BitBtnNo);
                e.CloseByUser();
            } else
                ASSERT_TRUE(e.CancelButton.Click());
            ASSERT_FALSE(e.Showing());
            ExpectSameDays(set, "as the editor is left");
            EXPECT_TRUE(AsTheLoaderGivesIt()) << "as the editor is left";
        };
        const auto mainMenu = [](TDisplayClimMenu& w) { ASSERT_TRUE(w.MainMenuButton.Click()); };
        const bool rain = std::string(c.Series).ends_with("PLU");
        if (c.Temperature)
            InTheClimateWindow<TClimateTmpMenu>(
                &TDisplayClimMenu::TabTemp, &TDisplayClimMenu::DisplayTempButton, "ClimateTmpMenu",
                [&](TClimateTmpMenu& e) { handEditThenLeave(e); }, mainMenu);
        else
            InTheClimateWindow<TClimateMenu>(
                rain ? &TDisplayClimMenu::TabRain : &TDisplayClimMenu::TabETo,
                rain ? &TDisplayClimMenu::DisplayRainButton : &TDisplayClimMenu::DisplayEToButton,
                "ClimateMenu", [&](TClimateMenu& e) { handEditThenLeave(e); }, mainMenu);
        ExpectSameDays(set, "in the main window");
        EXPECT_TRUE(AsTheLoaderGivesIt()) << "in the main window";
        folder.Write(c.Series, bytes);
        ASSERT_FALSE(ReadAgainWhatChanged());
    }
}

// A new temperature series made in use in place of the station's, its editor left without saving, which
// cannot time the crop in degree-days (one record of January 1992 on disk): the final settle is refused and
// the creation undone whole, no new file, the climate and the state as before the dialog, the dialog open;
// Cancel leaves it.
TEST_F(SeriesSavedInTheClimateWindow, ANewSeriesWhoseSettleIsRefusedIsUndoneWhole) {
    struct Case {
        const char* Name;
        ui::RadioButton TCreateMenu::*Records;
    };
    const Case cases[] = {
        {"daily", &TCreateMenu::RadioDay},
        {"monthly", &TCreateMenu::RadioMonth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Choose(m->ClimateButton, "Wageningen.CLI");
        Choose(m->CropButton, "GenericGDD.CRO");
        ASSERT_NO_FATAL_FAILURE(StartOnFirstApril());
        ClimDataKind = 2;
        const SharedStateSnapshot before;
        const size_t messages = user.Messages().size();
        user.OnModal("ClimateTmpMenu",
                     [](ui::Form& f) { ASSERT_TRUE(static_cast<TClimateTmpMenu&>(f).CancelButton.Click()); });
        bool shown = false;
        test::ShowModal(user, *CreateMenu, [&](TCreateMenu& f) {
            shown = true;
            ASSERT_TRUE((f.*c.Records).Click());
            test::TypeOver(f.EditFromYear, "1992");
            test::TypeOver(f.EditToYear, "1992");
            ASSERT_TRUE(f.BoxToMonth.Pick(2));
            test::TypeOver(f.EditFileName, "New1992");
            test::TypeOver(f.EditDescription, "a new series of 1992");
            f.CreateButton.Click();
            EXPECT_TRUE(f.Showing()) << "the dialog left after a refused creation";
            EXPECT_GT(user.Messages().size(), messages) << "refused without a word";
            EXPECT_FALSE(folder.Exists("DATA/New1992.Tnx")) << "the new file stays";
            EXPECT_TRUE(test::StatesEqual(before, SharedStateSnapshot())) << "the state after the refusal";
            ASSERT_TRUE(f.CancelButton.Click());
        });
        ASSERT_TRUE(shown);
        EXPECT_TRUE(test::StatesEqual(before, SharedStateSnapshot())) << "the state after Cancel";
        EXPECT_TRUE(AsTheLoaderGivesIt());
    }
}

// ---- Onset windows from November to January on every kind of climate, chosen in every order ----

// A new user's sequences of the choices that place an onset window: climate (the station, a second station
// of 1993-1999, a typical year, none), a calendar whose window starts from November to January (or a fixed
// onset, or none: the calendar removed), a crop, the crop editor's first day, the year typed, a start day
// and a meadow's year of cultivation, in any order from no choice at all. After each, the state is the one
// its files give, the calendar chosen again changes nothing, and a meadow keeps a season.
class OnsetWindowSequences : public ClimateSequences {};

std::string ClimateOfEveryKind(C& t) {
    const std::string names[] = {"Wageningen.CLI", "Later.CLI", "Typical.CLI", "(None)"};
    const std::string name = names[t.Draw(4)];
    if (name == "(None)") {
        if (!FileInUse(ClimFile)) return "(None) already";
        t.ChooseNone(t.m->ClimateButton);
        return name;
    }
    t.TooWarmForTheStation();
    t.Choose(t.m->ClimateButton, name);
    return name;
}
std::string WindowCalendar(C& t) {
    const std::string names[] = {"ColdNov.CAL", "Winter.CAL",  "RainDec.CAL", "December.CAL", "ColdDec.CAL",
                                 "NewYear.CAL", "January.CAL", "May.CAL",     "(None)"};
    return CalendarOf(t, names);
}
// A meadow's year of cultivation stepped up from its first year, or back down to it.
std::string YearOfCultivation(C& t) {
    if (Crop.CropKind != CropKindForage) return NotOffered;
    const bool up = Simulation.CultivationYear == 1;
    EXPECT_TRUE(up ? t.m->SpinYforage.ClickUp() : t.m->SpinYforage.ClickDown());
    return up ? "up" : "down";
}

const C::Step OnsetWindowSteps[] = {
    {"climate", ClimateOfEveryKind},
    {"climate", ClimateOfEveryKind},
    {"calendar", WindowCalendar},
    {"calendar", WindowCalendar},
    {"crop", ClimateCrop},
    {"crop editor, first day", CropEditorFirstDay},
    {"year typed", YearTyped},
    {"start day", StartDay},
    {"year of cultivation", YearOfCultivation},
};

TEST_P(OnsetWindowSequences, LeaveTheStateOfTheirFilesWhateverTheOrder) {
    random.seed(GetParam());
    TakeSteps(OnsetWindowSteps, Draw(5) + 5);
}
// Seeds 1 to 30, and those that reach what they do not: a meadow after a calendar from December on the
// station, a second station then the station (28, 231); a calendar removed on the second station (32); the
// crop editor's first day on a typical year (285) or off a fixed onset (132); the crop editor's January
// under a window from 24 December with no climate (73).
std::vector<unsigned> OnsetWindowSeeds() {
    return SeedsUpTo(30, {32u, 73u, 132u, 231u, 285u});
}
INSTANTIATE_TEST_SUITE_P(Seeded, OnsetWindowSequences, testing::ValuesIn(OnsetWindowSeeds()), SeedName);

// ---- Files edited on disk between two steps, among every other step of both kinds of sequence ----

// A value of a file in use changed by hand, the file still readable: in a table (initial conditions,
// groundwater, irrigation, field data) the second column of its first row, in a series a record of every
// week of its first two years, elsewhere the value of the line its comment names.
namespace disk {

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) ADD_FAILURE() << "cannot write " << path;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(at, next - at));
        at = next;
    }
    return lines;
}

// The whitespace-separated token `index` of the line (its start and length), or none.
std::optional<std::pair<std::size_t, std::size_t>> Token(const std::string& line, int index) {
    std::size_t at = 0;
    for (int k = 0;; ++k) {
        at = line.find_first_not_of(" \t\r\n", at);
        if (at == std::string::npos) return std::nullopt;
        const std::size_t end = std::min(line.find_first_of(" \t\r\n", at), line.size());
        if (k == index) return std::make_pair(at, end - at);
        at = end;
    }
}

// The number `token` of the line changed by `change` (which gets its value), written with as many
// decimals and right-aligned where it stood. False when the token is no number or a "not given" -9.
bool ChangeNumber(std::string& line, int index, const std::function<double(double)>& change) {
    const auto token = Token(line, index);
    if (!token) return false;
    const std::string old = line.substr(token->first, token->second);
    double v = 0;
    if (!rt::TryStrToFloat(old, v) || v == -9) return false;
    const std::size_t point = old.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(old.size() - point - 1);
    std::string now = rt::FormatReal(change(v), 0, decimals);
    now = rt::Trim(now);
    const std::size_t end = token->first + token->second;
    std::size_t start = token->first;
    while (end - start < now.size() && start > 0 && line[start - 1] == ' ')
        --start;
    if (end - start > now.size()) now = std::string(end - start - now.size(), ' ') + now;
    line.replace(start, end - start, now);
    return true;
}

bool IsRuler(const std::string& line) {
    const std::string t = rt::Trim(line);
    return t.starts_with("=====");
}

enum class Shape { Valued, Table, Series, Calendar };
struct HandEdit {
    Shape Shape;
    std::vector<std::string> Keys;        // Valued: the comments of the lines to change, the first given
    std::function<double(double)> Change; // the value's change
    int Columns = 1;                      // Series: the values of a record changed
};

// The text with a value changed by hand; the same text when there was nothing to change.
std::string Edited(const std::string& text, const HandEdit& e) {
    std::vector<std::string> lines = Lines(text);
    bool changed = false;
    if (e.Shape == Shape::Calendar) {
        // By its lines: a fixed onset's day, or the value the onset is generated by.
        const bool fixed = lines.size() > 6 && rt::Trim(lines[2]).starts_with("0");
        if (lines.size() > 6) changed = ChangeNumber(lines[fixed ? 5 : 6], 0, e.Change);
    } else if (e.Shape == Shape::Valued) {
        for (const std::string& key : e.Keys) {
            for (std::size_t i = 1; i < lines.size() && !changed; ++i)
                if (lines[i].find(key) != std::string::npos) changed = ChangeNumber(lines[i], 0, e.Change);
            if (changed) break;
        }
    } else {
        std::size_t first = 0;
        while (first < lines.size() && !IsRuler(lines[first]))
            ++first;
        int record = 0;
        for (std::size_t i = first + 1; i < lines.size(); ++i) {
            if (rt::Trim(lines[i]).empty()) continue;
            if (e.Shape == Shape::Table) {
                changed = ChangeNumber(lines[i], 1, e.Change);
                break;
            }
            if (record % 7 == 3 && record < 730)
                for (int c = 0; c < e.Columns; ++c)
                    changed = ChangeNumber(lines[i], c, e.Change) || changed;
            ++record;
        }
    }
    std::string out;
    for (const std::string& line : lines)
        out += line;
    return changed ? out : text;
}

// Up or down by `step`, whichever stays under `turn`.
std::function<double(double)> Toggle(double step, double turn) {
    return [step, turn](double v) { return v + step < turn ? v + step : v - step; };
}

} // namespace disk

class EditedOnDiskSequences : public ClimateSequences {
public:
    // Files changed by hand whose change the program may not have read: their bytes as last read.
    std::map<std::string, std::string> lastRead;

    // The check `check` on the files as the program last read them: a file changed by hand and not read
    // again since (its digest tells) is put back for the check, then changed again. Each file the program
    // read again is the disk's. So a step that reads part of a changed file (an onset, the water table of
    // a new first day) without taking it whole and remembering its bytes fails here, as a step that uses
    // a file and leaves its old read in the state does.
    testing::AssertionResult OnWhatWasRead(const std::function<testing::AssertionResult()>& check) {
        std::vector<std::pair<std::string, std::string>> handEdited;
        for (auto it = lastRead.begin(); it != lastRead.end();) {
            if (!FileChangedSinceRead(it->first)) {
                it = lastRead.erase(it);
                continue;
            }
            handEdited.emplace_back(it->first, disk::ReadBytes(it->first));
            disk::WriteBytes(it->first, it->second);
            ++it;
        }
        const testing::AssertionResult result = check();
        for (const auto& [path, bytes] : handEdited)
            disk::WriteBytes(path, bytes);
        return result;
    }
};

using E = EditedOnDiskSequences;

// A file in use of the kind, as the step finds it.
struct InUse {
    const char* Kind;
    const std::string& File;
    const std::string& FullName;
    ui::Button TMainMenu::*Button;
    disk::HandEdit Edit;
    const char* Editor;              // the form its side panel opens
    ui::Button* (*Leave)(ui::Form&); // and the way out that keeps nothing
};

template <class F, ui::Button F::*B> ui::Button* Out(ui::Form& f) {
    return &(static_cast<F&>(f).*B);
}

// A file in use, of any kind, changed on disk by hand; then the same file chosen again, a run from the
// main window, its editor opened and left, or nothing. The state may go on holding what was read before
// for as long as nothing uses the file: the comparison with the loader is then made on the bytes last read
// (OnWhatWasRead). A choice, a run or an editor reads it again, unless a message says why not.
std::string EditedOnDisk(E& t, const char* kind = nullptr, int followedBy = -1) {
    using disk::Shape;
    using disk::Toggle;
    const bool forage = Crop.CropKind == CropKindForage;
    const InUse kinds[] = {
        {"crop",
         CropFile,
         CropFileFull,
         &TMainMenu::CropButton,
         {Shape::Valued, {"Maximum canopy cover (CCx)"}, Toggle(0.05, 0.96)},
         forage ? "CropPlusMenu" : "CropNewMenu",
         Out<TCropNewMenu, &TCropNewMenu::CancelButton>},
        {"soil",
         SoilFile,
         SoilFileFull,
         &TMainMenu::SoilButton,
         {Shape::Valued, {"CN (Curve Number)"}, Toggle(6, 90)},
         "SoilNewMenu",
         Out<TSoilNewMenu, &TSoilNewMenu::CancelButton>},
        {"rain",
         RainFile,
         RainFileFull,
         &TMainMenu::ClimateButton,
         {Shape::Series, {}, [](double v) { return v + 3.0; }},
         "DisplayClimMenu",
         Out<TDisplayClimMenu, &TDisplayClimMenu::MainMenuButton>},
        {"ETo",
         EToFile,
         EToFileFull,
         &TMainMenu::ClimateButton,
         {Shape::Series, {}, Toggle(0.5, 12)},
         "DisplayClimMenu",
         Out<TDisplayClimMenu, &TDisplayClimMenu::MainMenuButton>},
        {"temperature",
         TemperatureFile,
         TemperatureFileFull,
         &TMainMenu::ClimateButton,
         {Shape::Series, {}, [](double v) { return v + 2.0; }, 2},
         "DisplayClimMenu",
         Out<TDisplayClimMenu, &TDisplayClimMenu::MainMenuButton>},
        // A lower threshold finds an onset the higher one found, earlier; a fixed onset ten days off.
        {"calendar",
         CalendarFile,
         CalendarFileFull,
         &TMainMenu::CallendarButton,
         {Shape::Calendar, {}, [](double v) { return v > 60 ? (v < 300 ? v + 10 : v - 10) : v * 0.8; }},
         "CalendarForm",
         Out<TCalendarForm, &TCalendarForm::BitBtnCancel>},
        {"irrigation",
         IrrigationFile,
         IrrigationFileFull,
         &TMainMenu::IrrigationButton,
         {Shape::Table, {}, Toggle(10, 70)},
         "IrrigationMenu",
         Out<TIrrigationMenu, &TIrrigationMenu::CancelButton>},
        {"management",
         ManagementFile,
         ManagementFileFull,
         &TMainMenu::FieldButton,
         {Shape::Valued, {"height (m) of soil bunds"}, Toggle(0.10, 0.45)},
         "ManagementMenu",
         Out<TManagementMenu, &TManagementMenu::CancelButton>},
        {"groundwater",
         GroundWaterFile,
         GroundWaterFileFull,
         &TMainMenu::PhreatButton,
         {Shape::Table, {}, Toggle(0.30, 1.80)},
         "GroundWaterMenu",
         Out<TGroundWaterMenu, &TGroundWaterMenu::CancelButton>},
        {"initial conditions",
         SWCIniFile,
         SWCIniFileFull,
         &TMainMenu::InitialButton,
         {Shape::Table, {}, Toggle(5.0, 40.0)},
         "IniCondMenu",
         Out<TIniCondMenu, &TIniCondMenu::CancelButton>},
        {"off-season",
         OffSeasonFile,
         OffSeasonFileFull,
         &TMainMenu::OffSeasonButton,
         {Shape::Valued, {"quality of irrigation water BEFORE"}, Toggle(1.0, 5.0)},
         "OffSeasonForm",
         Out<TOffSeasonForm, &TOffSeasonForm::CancelButton>},
        {"field data",
         ObservationsFile,
         ObservationsFileFull,
         &TMainMenu::ObservationsButton,
         {Shape::Table, {}, Toggle(5.0, 90.0)},
         "ObsInputForm",
         Out<TObsInputForm, &TObsInputForm::CancelButton>},
    };
    // Files of the user's folders only: the program writes its built-in defaults anew at every start.
    std::vector<const InUse*> offered;
    for (const InUse& k : kinds) {
        const auto in = [&k, &t](const char* dir) { return k.FullName.starts_with(t.folder.Path(dir)); };
        if (!FileInUse(k.File) || !(in("DATA/") || in("OBS/"))) continue;
        if (!(t.m->*k.Button).Enabled) continue; // the soil under KEEP, the off-season inside the season
        if (kind && std::string(kind) != k.Kind) continue;
        offered.push_back(&k);
    }
    if (offered.empty()) return NotOffered;
    const InUse& k = *offered[static_cast<std::size_t>(t.Draw(static_cast<int>(offered.size())))];
    const std::string full = k.FullName, file = k.File;
    const std::string read = disk::ReadBytes(full);
    const std::string edited = disk::Edited(read, k.Edit);
    if (edited == read) {
        ADD_FAILURE() << "no value to change by hand in " << file;
        return file;
    }
    // A file changed twice before it is read again was last read as it was before the first change.
    if (!t.lastRead.contains(full) || !FileChangedSinceRead(full)) t.lastRead[full] = read;
    disk::WriteBytes(full, edited);

    const char* const follows[] = {"chosen again", "run", "editor opened and left", "nothing"};
    const int follow = followedBy >= 0 ? followedBy : t.Draw(4);
    const std::size_t messages = t.user.Messages().size();
    ui::Button& button = t.m->*k.Button;
    switch (follow) {
    case 0:
        if (k.Button == &TMainMenu::ClimateButton) {
            t.Choose(button, ClimFile);
        } else if (k.Button == &TMainMenu::CallendarButton) {
            if (!t.m->RadioCalFile.CanUserAct()) EXPECT_TRUE(t.m->CallendarButton.Click());
            if (!t.m->RadioCalFile.Checked()) EXPECT_TRUE(t.m->RadioCalFile.Click());
            test::PickInSelectMenu(t.user, file);
            EXPECT_TRUE(t.m->SelectButton.Click());
        } else {
            t.Choose(button, file);
        }
        break;
    case 1:
        t.user.OnModal("RunMenu", [](ui::Form& f) {
            auto& r = static_cast<TRunMenu&>(f);
            if (r.RadioRun.Enabled && !r.RadioRun.Checked()) ASSERT_TRUE(r.RadioRun.Click());
            for (int n = 0; n < 400 && r.Runner()->RunState() != RunPhase::AllRunsEnded; ++n)
                ASSERT_TRUE(r.ContinueButton.Click());
            ASSERT_TRUE(r.ExitButton.Click());
            ASSERT_TRUE(r.BitBtnExitNOS.Click());
        });
        EXPECT_TRUE(t.m->SimulationButton.Click());
        t.ran = true;
        break;
    case 2: {
        auto leave = k.Leave;
        t.user.OnModal(k.Editor, [leave](ui::Form& f) { ASSERT_TRUE(leave(f)->Click()); });
        ui::Button& open =
            E::SimulationKind(button) ? t.m->CharacteristicsButtonBis : t.m->CharacteristicsButton;
        EXPECT_TRUE(button.Click());
        if (!open.CanUserAct()) EXPECT_TRUE(button.Click()); // its panel was open: the button closed it
        EXPECT_TRUE(open.Click());
        break;
    }
    default:
        break;
    }
    if (follow != 3 && t.user.Messages().size() == messages && FileInUse(file))
        EXPECT_FALSE(FileChangedSinceRead(full)) << file << " changed on disk was not read again";
    return std::string(k.Kind) + " " + file + ", " + follows[follow];
}

// Every step of the environment and climate sequences, and files edited on disk between them.
std::vector<std::pair<std::string, std::function<std::string(E&)>>> EverySteps() {
    std::vector<std::pair<std::string, std::function<std::string(E&)>>> steps;
    for (const StepKind& s : Steps)
        steps.emplace_back(s.Name, [take = s.Take](E& t) { return take(t); });
    for (const auto& s : ClimateSteps)
        steps.emplace_back(s.first, [take = s.second](E& t) { return take(t); });
    for (int k = 0; k < 8; ++k)
        steps.emplace_back("edited on disk", [](E& t) { return EditedOnDisk(t); });
    return steps;
}

// After each step the state is the loader's for the files as the program last read them, and for the
// files on disk as soon as a step uses them; the calendar in use chosen again changes nothing, and a meadow
// never gets a season of one day. At the end a season is the loader's too.
TEST_P(EditedOnDiskSequences, LeaveTheStateOfTheFilesOnDisk) {
    random.seed(GetParam());
    static const auto steps = EverySteps();
    if (Draw(2) == 0) Choose(m->ClimateButton, Draw(3) == 0 ? "Typical.CLI" : "Wageningen.CLI");
    const int length = Draw(8) + 6;
    std::string done;
    const auto take = [&](const std::string& name, const std::function<std::string(E&)>& step) {
        SCOPED_TRACE("steps:" + done + "\n  " + name);
        const std::string variant = step(*this);
        done += "\n  " + name + (variant.empty() ? "" : " (" + variant + ")");
    };
    const auto check = [&] {
        ASSERT_TRUE(OnWhatWasRead([this] { return AsTheLoaderGivesIt(); }));
        ASSERT_TRUE(OnWhatWasRead([] { return SameAsTheCalendarChosenAgain(); }));
        ASSERT_TRUE(Crop.CropKind != CropKindForage || Crop.LastCropDay > Crop.FirstCropDay)
            << "a meadow's season of one day";
    };
    for (int k = 0; k < length; ++k) {
        const auto& [name, step] = steps[static_cast<std::size_t>(Draw(static_cast<int>(steps.size())))];
        take(name, step);
        SCOPED_TRACE("steps:" + done);
        if (HasFatalFailure()) return;
        check();
        if (HasFatalFailure()) return;
    }
    if (GetParam() % 3 == 0) {
        size_t closing = (GetParam() / 3) % std::size(ClosingSteps);
        if (closing == 1 && !Simulation.ResetProfileAtStart) closing = 0;
        take(ClosingSteps[closing].Name, [s = ClosingSteps[closing].Take](E& t) { return s(t); });
        SCOPED_TRACE("steps:" + done);
        if (HasFatalFailure()) return;
        check();
        if (HasFatalFailure()) return;
    }
    EXPECT_TRUE(OnWhatWasRead([this] { return SameSeasonAsTheLoaders(); })) << "steps:" << done;
}
// Twelve seeds: between them every kind of file is changed by hand and followed by each of the four
// steps. Run many more where a change touches these roads (a few hundred take minutes).
std::vector<unsigned> EditedOnDiskSeeds() {
    return SeedsUpTo(12);
}
INSTANTIATE_TEST_SUITE_P(Seeded, EditedOnDiskSequences, testing::ValuesIn(EditedOnDiskSeeds()), SeedName);

} // namespace

namespace {

class EditedOnDiskRoads : public EditedOnDiskSequences {};

// Short roads over files changed on disk by hand, each compared with the loader on the bytes the program
// last read and, once they are read again, on the disk. The sequences met four: a water table saved as a
// copy by its editor and the copy changed by hand (the copy was taken without what was read of it being
// remembered, so a run ran the old table), a varying water table
// changed by hand then a new simulation start (the table of the new first day came from the disk, what the
// program knew of the file from the old read), a station's temperatures made warmer under a meadow in
// degree-days and the climate chosen again (the choice took the same bytes before and after as no change,
// and the meadow stayed timed on the old temperatures), and a fixed onset moved by hand then a crop chosen
// (its onset came from the disk, the calendar's settings and what the program knew of it from the old
// read). And warmer days not read again, then a crop in degree-days chosen, its first day or a year typed,
// or a calendar chosen: the crop was timed on the temperatures on disk, the state kept their old read.
TEST_F(EditedOnDiskRoads, LeaveTheStateOfTheFilesAsLastReadThenOfTheDisk) {
    struct Case {
        const char* Name;
        std::function<void(E&)> Steps;
    };
    const auto changed = [](E& t, const std::string& rel, const disk::HandEdit& e) {
        const std::string full = t.folder.Path(rel);
        const std::string read = disk::ReadBytes(full);
        t.lastRead[full] = read;
        disk::WriteBytes(full, disk::Edited(read, e));
        ASSERT_NE(disk::ReadBytes(full), read);
    };
    const auto warmer = [&changed](E& t) {
        changed(t, "DATA/Wageningen.Tnx", {disk::Shape::Series, {}, [](double v) { return v + 2.0; }, 2});
    };
    const Case cases[] = {
        {"a water table changed, chosen again",
         [&](E& t) {
             t.Choose(t.m->PhreatButton, "Table.GWT");
             changed(t, "DATA/Table.GWT", {disk::Shape::Table, {}, disk::Toggle(0.30, 1.80)});
             t.Choose(t.m->PhreatButton, "Table.GWT");
         }},
        {"a varying water table changed, then the period",
         [&](E& t) {
             t.Choose(t.m->PhreatButton, "Shallow.GWT");
             changed(t, "DATA/Shallow.GWT", {disk::Shape::Table, {}, disk::Toggle(0.30, 1.80)});
             t.firstVariants = true; // from 1 March
             PeriodChoice(t);
             t.firstVariants = false;
         }},
        {"warmer days under a meadow in degree-days, the climate chosen again",
         [&](E& t) {
             t.Choose(t.m->ClimateButton, "Wageningen.CLI");
             t.Choose(t.m->CropButton, "MeadowGDD.CRO");
             changed(t, "DATA/Wageningen.Tnx",
                     {disk::Shape::Series, {}, [](double v) { return v + 2.0; }, 2});
             t.Choose(t.m->ClimateButton, "Wageningen.CLI");
         }},
        {"warmer days under a meadow in degree-days, read again as a run reads them",
         [&](E& t) {
             t.Choose(t.m->ClimateButton, "Wageningen.CLI");
             t.Choose(t.m->CropButton, "MeadowGDD.CRO");
             changed(t, "DATA/Wageningen.Tnx",
                     {disk::Shape::Series, {}, [](double v) { return v + 2.0; }, 2});
             EXPECT_FALSE(ReadAgainWhatChanged());
         }},
        {"warmer days under a meadow in degree-days, no climate then the climate",
         [&](E& t) {
             t.Choose(t.m->ClimateButton, "Wageningen.CLI");
             t.Choose(t.m->CropButton, "MeadowGDD.CRO");
             changed(t, "DATA/Wageningen.Tnx",
                     {disk::Shape::Series, {}, [](double v) { return v + 2.0; }, 2});
             t.ChooseNone(t.m->ClimateButton);
             t.Choose(t.m->ClimateButton, "Wageningen.CLI");
         }},
        {"warmer days under a meadow in degree-days, then the meadow chosen again",
         [&](E& t) {
             t.Choose(t.m->ClimateButton, "Wageningen.CLI");
             t.Choose(t.m->CropButton, "MeadowGDD.CRO");
             changed(t, "DATA/Wageningen.Tnx",
                     {disk::Shape::Series, {}, [](double v) { return v + 2.0; }, 2});
             t.Choose(t.m->ClimateButton, "Wageningen.CLI");
             t.Choose(t.m->CropButton, "MeadowGDD.CRO");
         }},
        {"a water table saved as a copy by its editor, the copy changed, read again as a run reads them",
         [&](E& t) {
             t.exitTaken = Exit::SaveAs;
             EditGroundwater(t);
             t.exitTaken.reset();
             ASSERT_EQ(GroundWaterFile, "Copy.GWT");
             changed(t, "DATA/Copy.GWT", {disk::Shape::Table, {}, disk::Toggle(0.30, 1.80)});
             EXPECT_TRUE(AnyFileInUseChanged());
             EXPECT_FALSE(ReadAgainWhatChanged());
         }},
        {"a fixed onset changed, then a crop",
         [&](E& t) {
             CalendarChoice(t);
             changed(t, "DATA/May.CAL", {disk::Shape::Calendar, {}, [](double v) { return v + 10; }});
             t.Choose(t.m->CropButton, "GenericGDD.CRO");
         }},
        {"warmer days, then a crop in degree-days chosen",
         [&](E& t) {
             t.Choose(t.m->ClimateButton, "Wageningen.CLI");
             warmer(t);
             t.Choose(t.m->CropButton, "GenericGDD.CRO");
         }},
        {"warmer days under a crop in degree-days, then its first day typed",
         [&](E& t) {
             t.Choose(t.m->ClimateButton, "Wageningen.CLI");
             t.Choose(t.m->CropButton, "GenericGDD.CRO");
             warmer(t);
             StartDay(t);
         }},
        {"warmer days under a crop in degree-days, then a year typed",
         [&](E& t) {
             t.Choose(t.m->ClimateButton, "Wageningen.CLI");
             t.Choose(t.m->CropButton, "GenericGDD.CRO");
             warmer(t);
             if (!t.m->EditYear.CanUserAct()) EXPECT_TRUE(t.m->CallendarButton.Click());
             test::TypeOver(t.m->EditYear, "1993");
             t.m->EditYear.Leave();
             int day = 0, month = 0, year = 0;
             DayNumberToDate(Crop.FirstCropDay, day, month, year);
             EXPECT_EQ(year, 1993) << "the crop's year";
         }},
        {"warmer days under a meadow in degree-days, then a calendar",
         [&](E& t) {
             t.Choose(t.m->ClimateButton, "Wageningen.CLI");
             t.Choose(t.m->CropButton, "MeadowGDD.CRO");
             warmer(t);
             CalendarChoice(t);
         }},
    };
    const SharedStateSnapshot start;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        start.Restore();
        ran = false;
        lastRead.clear();
        m->RefreshMainMenu();
        c.Steps(*this);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(OnWhatWasRead([this] { return AsTheLoaderGivesIt(); }));
        EXPECT_TRUE(OnWhatWasRead([] { return SameAsTheCalendarChosenAgain(); }));
        EXPECT_TRUE(AsTheLoaderGivesIt()) << "on disk";
        for (const auto& [path, bytes] : lastRead)
            disk::WriteBytes(path, bytes);
    }
}

// Every kind of file in use changed by hand, then chosen again, a run, its editor opened and left, or
// nothing: after it the state is the loader's for the bytes last read, and for the disk once read again.
TEST_F(EditedOnDiskRoads, EveryKindChangedByHandThenEachStep) {
    const char* const kinds[] = {
        "crop",       "soil",       "rain",       "ETo",         "temperature",
        "calendar",   "irrigation", "management", "groundwater", "initial conditions",
        "off-season", "field data"};
    Choose(m->ClimateButton, "Wageningen.CLI");
    Choose(m->CropButton, "Generic.CRO");
    Choose(m->SoilButton, "DeepLoam.SOL");
    Choose(m->IrrigationButton, "Sprinkler.IRR");
    Choose(m->FieldButton, "Bunds.MAN");
    Choose(m->PhreatButton, "Table.GWT");
    Choose(m->InitialButton, "Pond.SW0");
    Choose(m->OffSeasonButton, "Off.OFF");
    Choose(m->ObservationsButton, "Field.OBS");
    CalendarChoice(*this);
    ASSERT_EQ(CalendarFile, "May.CAL");
    const SharedStateSnapshot start;
    std::map<std::string, std::string> shipped;
    for (const std::string* full :
         {&CropFileFull, &SoilFileFull, &RainFileFull, &EToFileFull, &TemperatureFileFull, &CalendarFileFull,
          &IrrigationFileFull, &ManagementFileFull, &GroundWaterFileFull, &SWCIniFileFull, &OffSeasonFileFull,
          &ObservationsFileFull})
        shipped[*full] = disk::ReadBytes(*full);
    for (const char* kind : kinds)
        for (int follow = 0; follow < 4; ++follow) {
            start.Restore();
            ran = false;
            m->RefreshMainMenu();
            const std::string variant = EditedOnDisk(*this, kind, follow);
            SCOPED_TRACE(variant);
            if (HasFatalFailure()) return;
            ASSERT_NE(variant, NotOffered) << kind;
            EXPECT_TRUE(OnWhatWasRead([this] { return AsTheLoaderGivesIt(); }));
            if (follow != 3) EXPECT_TRUE(AsTheLoaderGivesIt()) << "on disk";
            // The files as they were, for the next step.
            for (const auto& [path, bytes] : shipped)
                disk::WriteBytes(path, bytes);
            lastRead.clear();
        }
}

} // namespace

namespace {

// ---- Every transition ends where the loader would ----

// Sequences of every step above (the onset windows' included) but the two that set compartments of the
// user's own (the compartments dialog, KEEP after a run), and of the steps that end where the loader would
// only if every transition does: a crop chosen after a soil its roots deepened, the simulation period over
// the crop's whole year, and files edited on disk then read again by whichever step meets them first. After
// each step the whole state, the compartments included, is the one a fresh load of its files gives; a file
// read again keeps a simulation period set apart from the crop.
class TransitionSequences : public EditedOnDiskSequences {
public:
    using Steps = std::vector<std::pair<std::string, std::function<std::string(TransitionSequences&)>>>;

    void SetUp() override {
        EditedOnDiskSequences::SetUp();
        WriteShallowCropAndThinSoil();
    }

    // Takes Length steps drawn from Drawn, each followed by the checks that the whole state, the compartments
    // included, is the one a fresh load of the files as the program last read them gives, and that the
    // calendar in use chosen again changes nothing. The steps taken are added to Done.
    void TakeTransitions(const Steps& Drawn, int Length, std::string& Done) {
        for (int k = 0; k < Length; ++k) {
            const auto& [name, step] = Drawn[static_cast<std::size_t>(Draw(static_cast<int>(Drawn.size())))];
            {
                SCOPED_TRACE("steps:" + Done + "\n  " + name);
                const std::string variant = step(*this);
                Done += "\n  " + name + (variant.empty() ? "" : " (" + variant + ")");
            }
            SCOPED_TRACE("steps:" + Done);
            if (HasFatalFailure()) return;
            ASSERT_TRUE(OnWhatWasRead([this] { return AsTheLoaderGivesIt(false); }));
            ASSERT_TRUE(OnWhatWasRead([] { return SameAsTheCalendarChosenAgain(); }));
        }
    }
};

using TS = TransitionSequences;

// The soil of 0.50 m under the crop in use (the generic crop's roots deepen it to 1.00 m), then another
// crop: one rooting to 0.40 m, the generic crop or its degree-day twin.
std::string ThinSoilThenCrop(TS& t) {
    if (!t.m->SoilButton.Enabled) return NotOffered;
    t.TooWarmForTheStation();
    if (SoilFile != "Thin.SOL") t.Choose(t.m->SoilButton, "Thin.SOL");
    const std::string crops[] = {"Roots40.CRO", "Generic.CRO", "GenericGDD.CRO"};
    std::string crop = crops[t.Draw(3)];
    if (crop == CropFile) crop = crop == "Roots40.CRO" ? "Generic.CRO" : "Roots40.CRO";
    t.Choose(t.m->CropButton, crop);
    return crop;
}

// The simulation period from 1 January to 31 December of the year the crop starts in, set in the period
// window; where the climate does not hold it, the refusal is left by Cancel.
std::string WholeYear(TS& t) {
    t.user.OnModal("PeriodMenu", [](ui::Form& f) {
        auto& p = static_cast<TPeriodMenu&>(f);
        ASSERT_TRUE(p.FromDaySimBox.Pick(0));
        ASSERT_TRUE(p.FromMonthSimBox.Pick(0));
        ASSERT_TRUE(p.ToDaySimBox.Pick(0));
        ASSERT_TRUE(p.ToMonthSimBox.Pick(11));
        ASSERT_TRUE(p.ToDaySimBox.Pick(30));
        p.OKButton.Click();
        if (p.Showing()) ASSERT_TRUE(p.CancelButton.Click());
    });
    EXPECT_TRUE(t.m->PeriodButton.Click());
    return Simulation.PeriodFollowsCrop ? "refused" : "";
}

// A file in use edited by hand, then read again (chosen again, a run, its editor) or not: a simulation
// period set apart from the crop stays the user's, unless a calendar in use moved the crop.
std::string EditedOnDiskKeepingTheDays(TS& t) {
    const rep_sim before = Simulation;
    const std::string step = EditedOnDisk(t);
    const bool read = !step.ends_with(", nothing") && step != NotOffered;
    if (read && !before.PeriodFollowsCrop && !FileInUse(CalendarFile) && !Simulation.PeriodFollowsCrop &&
        CropHasDayInSimulation(Crop.FirstCropDay, Crop.LastCropDay, before.FirstSimDay, before.LastSimDay)) {
        EXPECT_EQ(Simulation.FirstSimDay, before.FirstSimDay) << "the first day the user set";
        EXPECT_EQ(Simulation.LastSimDay, before.LastSimDay) << "the last day the user set";
    }
    return step;
}

TS::Steps TransitionSteps() {
    TS::Steps steps;
    for (const StepKind& s : Steps) {
        const std::string name = s.Name;
        if (name == "compartments" || name == "KEEP after a run") continue;
        steps.emplace_back(name, [take = s.Take](TS& t) { return take(t); });
    }
    for (const auto& s : ClimateSteps)
        steps.emplace_back(s.first, [take = s.second](TS& t) { return take(t); });
    for (const auto& s : OnsetWindowSteps)
        steps.emplace_back(s.first, [take = s.second](TS& t) { return take(t); });
    for (int k = 0; k < 3; ++k) {
        steps.emplace_back("a thin soil, then a crop", ThinSoilThenCrop);
        steps.emplace_back("simulation period over the crop's year", WholeYear);
    }
    for (int k = 0; k < 8; ++k)
        steps.emplace_back("edited on disk", EditedOnDiskKeepingTheDays);
    return steps;
}

TEST_P(TransitionSequences, EndWhereAFreshLoadOfTheirFilesDoes) {
    random.seed(GetParam());
    static const auto steps = TransitionSteps();
    if (Draw(2) == 0) Choose(m->ClimateButton, "Wageningen.CLI");
    std::string done;
    TakeTransitions(steps, Draw(8) + 6, done);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(OnWhatWasRead([this] { return SameSeasonAsTheLoaders(false); })) << "steps:" << done;
}
// Seeds 1 to 16, and two that read a file again from disk under a simulation period over the crop's whole
// year (28, 78), which the period used to be cut to the crop at.
// Three that choose a crop in degree-days while the temperatures were changed on disk and not read again
// (27, 76; 176 after a thin soil), which the crop used to be timed on without the state taking them.
// One that chooses a series again in the climate window after a hand edit, which that window reads (204).
std::vector<unsigned> TransitionSeeds() {
    return SeedsUpTo(16, {27u, 28u, 76u, 78u, 176u, 204u});
}
INSTANTIATE_TEST_SUITE_P(Seeded, TransitionSequences, testing::ValuesIn(TransitionSeeds()), SeedName);

} // namespace

namespace {

// ---- Onset windows from November to January taken into projects ----

// Sequences of the onset windows' steps and of files edited on disk, closed by a calendar whose window starts
// on a day drawn from 1 November to 31 January (by rain or by temperature) taken into a multiple-run project
// by the update window's exchange window and by the composer, in either order. A project of three runs is
// made from the environment (on the station, on the second station, or on a rotation of the two) with its
// first sowing drawn in the first winter its climate holds; the exchange window takes the calendar for all
// its runs, without a word, and saves it. The composer creates a project of three successive years with the
// calendar, on either station. After each, every run of the saved project as the main window shows it is the
// state a fresh load of the project gives for that run, and its crop lies within its climate and within its
// own onset window, at the onset its calendar finds there: none is sown before its own window.
class OnsetWindowProjects : public TransitionSequences {
public:
    // The calendars the project steps write, one for each: a calendar in use is never written over.
    int calendarsWritten = 0;

    // A calendar whose window starts on a day drawn from 1 November to 31 January, written to DATA; its name.
    std::string DrawnWindowCalendar(std::string& Variant) {
        const int first = 305 + Draw(92); // 1 November of 1901 and the 92 days after it, to 31 January
        const int dayOfYear = first > 365 ? first - 365 : first;
        const std::string name = "Window" + std::to_string(++calendarsWritten) + ".CAL";
        int d = 0, mo = 0, y = 0;
        DayNumberToDate(DateToDayNumber(1, 1, 1901) + dayOfYear - 1, d, mo, y);
        const std::string from = std::to_string(d) + "/" + std::to_string(mo);
        if (Draw(2) == 0) {
            const int length = Draw(2) == 0 ? 60 : 90;
            const std::string mm = Draw(2) == 0 ? "30" : "40";
            folder.Write("DATA/" + name,
                         test::GeneratedCalendarText(mm + " mm from " + from, dayOfYear, length, 1, mm));
            Variant = mm + " mm from " + from + " over " + std::to_string(length) + " days";
        } else {
            const int days = Draw(2) == 0 ? 1 : 3;
            folder.Write("DATA/" + name, test::GeneratedCalendarText("Tmin of 2 degC from " + from, dayOfYear,
                                                                     120, 11, "2.0", days));
            Variant = "Tmin of 2 degC on " + std::to_string(days) + " days from " + from;
        }
        return name;
    }

    // The next questions a click asks, if it asks any, answered Yes (No: Cancel after a refusal keeps
    // nothing); a question not asked is forgotten.
    void Answering(const std::function<void()>& Click, bool Yes = true) {
        for (int q = 0; q < 2; ++q)
            test::AnswerConfirm(user, Yes ? &TConfirmForm::BitBtnYes : &TConfirmForm::BitBtnNo);
        Click();
        user.DropScripts("ConfirmForm");
    }

    // The next selection dialog of the project windows picks Name.
    void PickInList(const std::string& Name) {
        user.OnModal("SelectSimpleMenu", [Name](ui::Form& f) {
            auto& s = static_cast<TSelectSimpleMenu&>(f);
            for (int r = 1; r < s.StringGrid1.RowCount(); ++r)
                if (s.StringGrid1.Cells(0, r) == Name) s.StringGrid1.SelectCell(0, r);
            ASSERT_EQ(s.StringGrid1.Cells(0, s.StringGrid1.Row()), Name);
            ASSERT_TRUE(s.OkButton.Click());
        });
    }

    // Every run of the multiple-run project the main window holds, brought up by its run number, is the state
    // a fresh load of the project gives for that run; its crop lies within its climate and, under an onset
    // window, within that window (never before the climate's first day) at the onset its calendar finds
    // there. The main window shows run 1 again after.
    testing::AssertionResult EveryRunAsTheLoaderGivesIt() {
        const std::string project = MultipleProjectFileFull;
        const int runs = Simulation.RunCount;
        testing::AssertionResult result = testing::AssertionSuccess();
        const auto date = [](int DayNr) { return rt::Trim(DayNumberToText(DayNr)); };
        int shown = 1;
        for (int r = 1; r <= runs && result; ++r) {
            if (r > 1) {
                if (!m->SpinButtonRun.ClickUp()) {
                    result = testing::AssertionFailure() << "run " << r << " not shown";
                    break;
                }
                shown = r;
            }
            const SharedStateSnapshot reached;
            try {
                ResetSharedState();
                if (LoadProject(project) != ProjectLoadResult::Loaded)
                    result = testing::AssertionFailure() << MissingProjectFileText(project);
                else if (r > 1)
                    LoadProjectRun(project, r);
            } catch (const rt::InOutError& e) {
                result = testing::AssertionFailure() << "the loader refused: " << e.what();
            }
            // What is no file's, as the comparison with the loader takes it over: the session's choices, what
            // a run left for the next, and what the crop windows' chart leaves behind (a run sets it anew).
            KeepOverEnvironment(reached.Model(), ran ? GivingBack::RunClosed : GivingBack::Undo);
            Simulation.ReachableHI = reached.Model().Simulation.ReachableHI;
            const SharedStateSnapshot loaded;
            reached.Restore();
            if (result) result = test::StatesEqual(reached, loaded);
            const bool dated = ClimateLinkedToYear();
            if (result && dated &&
                (Crop.FirstCropDay < ClimRecord.PeriodStartDayNumber ||
                 Crop.LastCropDay > ClimRecord.PeriodEndDayNumber))
                result = testing::AssertionFailure()
                         << "the crop of " << date(Crop.FirstCropDay) << " - " << date(Crop.LastCropDay)
                         << " is not within its climate " << ClimFile;
            if (result && Onset.OnsetGenerated) {
                if (dated && Onset.WindowFirstDay < ClimRecord.PeriodStartDayNumber)
                    result = testing::AssertionFailure() << "its window from " << date(Onset.WindowFirstDay)
                                                         << " starts before its climate";
                else if (Crop.FirstCropDay < Onset.WindowFirstDay || Crop.FirstCropDay > Onset.WindowLastDay)
                    result = testing::AssertionFailure()
                             << "the crop sown on " << date(Crop.FirstCropDay) << " is not within its window "
                             << date(Onset.WindowFirstDay) << " - " << date(Onset.WindowLastDay);
            }
            if (result) result = SameAsTheCalendarChosenAgain();
            if (!result) result << "\n  (run " << r << " of " << runs << ")";
        }
        for (; shown > 1; --shown)
            m->SpinButtonRun.ClickDown();
        return result;
    }

    // The environment as a project of three runs, sown on a day drawn from 1 January to 31 March in the first
    // year of run 1's climate and a year later for each next run, written to DATA/Onset<k>.PRM and chosen in
    // the main window; then the drawn calendar taken in the update window's exchange window with a drawn run
    // shown, Main Menu and Yes.
    std::string ExchangeWindow() {
        std::string variant;
        const std::string calendar = DrawnWindowCalendar(variant);
        const int arrangement = Draw(3);
        const char* const arrangements[] = {"on the station", "on the second station",
                                            "on both stations in turn"};
        const auto climateOf = [arrangement](int Run) {
            return arrangement == 1 || (arrangement == 2 && Run == 2) ? std::string("Later")
                                                                      : std::string("Wageningen");
        };
        const int firstYear = arrangement == 1 ? 1993 : 1992;
        const int sown = DateToDayNumber(1, 1, firstYear) + Draw(90);
        // An annual crop of the environment keeps its length; a meadow gives way to the generic crop.
        const bool annual = Crop.CropKind != CropKindForage && FileInUse(CropFile);
        const int length = annual ? std::clamp(Crop.LastCropDay - Crop.FirstCropDay, 30, 300) : 124;
        const std::string name = "Onset" + std::to_string(calendarsWritten) + ".PRM";
        ProjectContents p;
        p.Description = "Onset windows";
        p.DescriptionLine = p.Description;
        p.VersionLine = ProjectVersionLine;
        const ProjectRunBlock environment = EnvironmentRunBlock();
        for (int r = 1; r <= 3; ++r) {
            ProjectRunBlock b = environment;
            const std::string base = climateOf(r);
            for (auto [entry, ext] : {std::pair{EntryClimate, ".CLI"}, std::pair{EntryTemperature, ".Tnx"},
                                      std::pair{EntryETo, ".ETo"}, std::pair{EntryRain, ".PLU"}}) {
                ProjectRunEntry& e = b.Entries[entry];
                e = ProjectEntryOfLines(e.Lines[0], "   " + base + ext, "   DATA/");
            }
            ProjectRunEntry& cal = b.Entries[EntryCalendar];
            cal = ProjectEntryOfLines(cal.Lines[0], std::string("   ") + NoFileName,
                                      std::string("   ") + NoFileName);
            if (!annual) {
                ProjectRunEntry& crop = b.Entries[EntryCrop];
                crop = ProjectEntryOfLines(crop.Lines[0], "   Generic.CRO", "   DATA/");
            }
            int d = 0, mo = 0, y = 0;
            DayNumberToDate(sown, d, mo, y);
            b.YearNr = 1;
            b.FirstCropDay = b.FirstSimDay = DateToDayNumber(d, mo, firstYear + r - 1);
            b.LastCropDay = b.LastSimDay = b.FirstCropDay + length;
            b.DayLines = DayLinesOnClimate({1, b.FirstSimDay, b.LastSimDay, b.FirstCropDay, b.LastCropDay},
                                           ClimateOfRun(DataPath + base + ".CLI"));
            p.Runs.push_back(b);
        }
        WriteProjectFile(DataPath + name, p);
        Choose(m->ProjectButton, name);
        if (MultipleProjectFile != name) {
            ADD_FAILURE() << name << " was not loaded";
            return name;
        }
        const int shown = Draw(3) + 1;
        user.OnModal("UpdateProjectForm", [this, shown, calendar](ui::Form&) {
            TUpdateProjectForm& w = *UpdateProjectForm;
            ASSERT_TRUE(w.PageControlProj.SelectTab(w.TabSheetContent.PageIndex()));
            for (int r = 1; r < shown; ++r)
                ASSERT_TRUE(w.SpinRuni.ClickUp());
            user.OnModal("UpdateCCCform", [this, calendar](ui::Form& f) {
                auto& x = static_cast<TUpdateCCCform&>(f);
                PickInList(calendar);
                ASSERT_TRUE(x.CalendarButton.Click());
                Answering([&x] { x.SelectFileButton.Click(); });
                if (x.GroupBoxAdjustGrow.Visible) Answering([&x] { x.BitBtnAdjustGrow.Click(); });
                Answering([&x] { x.BitBtnAccept.Click(); });
                if (x.Showing()) Answering([&x] { x.BitBtnCancel.Click(); }, false);
            });
            ASSERT_TRUE(w.UpdateButtonCCC.Click());
            Answering([&w] { w.MainButton.Click(); });
            if (w.Showing()) Answering([&w] { w.CancelButton.Click(); }, false);
        });
        const size_t said = user.MessageTexts().size();
        OpenUpdateProject("PRM");
        // Every run, sown in the winter its climate holds or the one before, has a window its climate
        // holds: the calendar chosen for every run is every run's, and nothing is refused.
        for (size_t k = said; k < user.MessageTexts().size(); ++k)
            ADD_FAILURE() << "the exchange window said: " << user.MessageTexts()[k];
        for (const ProjectRunBlock& b : ReadProjectFile(DataPath + name).Runs)
            EXPECT_EQ(b[EntryCalendar].Name, calendar);
        return std::string(arrangements[arrangement]) + ", sown " + rt::Trim(DayNumberToText(sown)) +
               ", run " + std::to_string(shown) + " shown, " + variant;
    }

    // Project -> Create for successive years: the drawn calendar, the station or the second station, three
    // runs, and Create as DATA/Composed<k>.PRM.
    std::string Composer() {
        std::string variant;
        const std::string calendar = DrawnWindowCalendar(variant);
        const std::string climate = Draw(2) == 0 ? "Wageningen.CLI" : "Later.CLI";
        const std::string name = "Composed" + std::to_string(calendarsWritten);
        // The composer lays the environment's crop over the runs: a meadow gives way to the generic crop.
        if (Crop.CropKind == CropKindForage) Choose(m->CropButton, "Generic.CRO");
        user.OnModal("SelectMenu", [](ui::Form& f) {
            auto& s = static_cast<TSelectMenu&>(f);
            ASSERT_TRUE(s.RadioCreate2.Click());
            ASSERT_TRUE(s.CreateButton.Click());
        });
        // Half the time the crop's first day is set first to a day of January to March, which lies in the
        // window of the winter before.
        const int firstDay = Draw(2) == 0 ? 0 : Draw(28) + 1, firstMonth = Draw(3) + 1;
        bool typed = false;
        user.OnModal("CreateProjMMenu", [&, calendar, climate, name, firstDay, firstMonth](ui::Form& f) {
            auto& c = static_cast<TCreateProjMMenu&>(f);
            ASSERT_TRUE(c.ClimButton.Click());
            PickInList(climate);
            Answering([&c] { c.SelectClimButton.Click(); });
            ASSERT_TRUE(c.CropButton.Click());
            // Hidden under a calendar of the environment.
            if (firstDay != 0 && test::Reachable(c.ComboCropMonth)) {
                typed = true;
                ASSERT_TRUE(c.ComboCropMonth.Pick(firstMonth - 1));
                ASSERT_TRUE(c.ComboCropDay.Pick(firstDay - 1));
            }
            ASSERT_TRUE(c.CalendarFileButton.Click());
            PickInList(calendar);
            Answering([&c] { c.SelectCalendarFileButton.Click(); });
            c.EditNrRuns.Click();
            c.EditNrRuns.SelectAll();
            test::TypeInto(c.EditNrRuns, "3");
            user.OnModal("CopyMenu", [name](ui::Form& d) {
                auto& copy = static_cast<TCopyMenu&>(d);
                test::TypeOver(copy.EditNewName, name);
                test::TypeOver(copy.EditDescription, "Composed");
                ASSERT_TRUE(copy.CopyButton.Click());
            });
            Answering([&c] { c.CreateButton.Click(); });
            if (c.Showing()) {
                user.DropScripts("CopyMenu");
                Answering([&c] { c.CancelButton.Click(); }, false);
            }
        });
        EXPECT_TRUE(m->ProjectButton.Click());
        EXPECT_TRUE(m->SelectButtonBis.Click());
        return climate + ", " +
               (firstDay != 0
                    ? "first day " + std::to_string(firstDay) + "/" + std::to_string(firstMonth) + ", "
                    : "") +
               variant + (MultipleProjectFile == name + ".PRM" ? "" : ", not created");
    }
};

TEST_P(OnsetWindowProjects, EveryRunOfTheProjectSavedLiesWithinItsOwnWindowAsAFreshLoadGivesIt) {
    random.seed(GetParam());
    TS::Steps steps;
    for (const auto& s : OnsetWindowSteps)
        steps.emplace_back(s.first, [take = s.second](TS& t) { return take(t); });
    for (int k = 0; k < 2; ++k)
        steps.emplace_back("edited on disk", [](TS& t) { return EditedOnDisk(t); });
    std::string done;
    TakeTransitions(steps, Draw(4) + 1, done);
    if (HasFatalFailure()) return;
    const bool composerFirst = Draw(2) == 0;
    for (int k = 0; k < 2; ++k) {
        const bool composer = (k == 0) == composerFirst;
        {
            SCOPED_TRACE("steps:" + done);
            const std::string variant = composer ? Composer() : ExchangeWindow();
            done += std::string("\n  ") + (composer ? "composer" : "exchange window") + " (" + variant + ")";
        }
        SCOPED_TRACE("steps:" + done);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(EveryRunAsTheLoaderGivesIt());
    }
}
// Twelve seeds, in about six seconds: eight take a calendar through the exchange window on a project sown in
// the window of the winter before its climate starts (3-8, 11, 12: each such run 1 was saved before its own
// window when the window was placed by its year alone), two of them on both stations in turn (8, 10; on 8 run
// 3 was left in run 2's winter and the calendar refused); the composer has a first day typed in the winter
// before (6, 7, 11), and follows the exchange window on a sowing of January (4: a composer that placed the
// window by the first day's year alone sowed run 1 before it). Two hundred pass; run that many where a change
// touches these roads.
std::vector<unsigned> OnsetWindowProjectSeeds() {
    return SeedsUpTo(12);
}
INSTANTIATE_TEST_SUITE_P(Seeded, OnsetWindowProjects, testing::ValuesIn(OnsetWindowProjectSeeds()), SeedName);

} // namespace
