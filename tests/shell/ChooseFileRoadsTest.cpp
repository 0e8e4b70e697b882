// The one step of choosing a file of the environment, as the selection dialog, the re-read of files
// changed on disk and the main window's start fields reach it: each kind offered is read again when its
// file changed, and a start the crop cannot take leaves the whole state as it was.
#include "core/CropFile.h"
#include "core/DayNumbers.h"
#include "core/FileSteps.h"
#include "environment/ChangedOnDisk.h"
#include "environment/ChooseFile.h"
#include "environment/ClimateEnvironment.h"
#include "environment/EnvironmentInternal.h"
#include "project/windows/ProjectCharact.h"
#include "results/ObservationFile.h"
#include "run/RunWindow.h"
#include "shell/EnvironmentRoads.h"
#include "support/DataFiles.h"
#include "support/EnvironmentFiles.h"
#include "support/MeadowCrop.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

using testing::HasSubstr;

namespace {

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class ChooseFileRoads : public EnvironmentRoads {
public:
    void SetUp() override {
        EnvironmentRoads::SetUp();
        folder.Write("DATA/May.CAL", MayCalendar);
        // Field data of canopy on one day of the season, written without a trace in the state.
        const SharedStateSnapshot before;
        ObservationsDescription = "Field data";
        ObsDay1Stored = DateToDayNumber(1, 5, 1901);
        ObsDepthStored = 1.0;
        SaveObservationsFile(ObsPath + "Field.OBS",
                             {{"1", ObservationDateText(DateToDayNumber(31, 5, 1901), MonthNamesEN), "31",
                               "40", "-9", "1.5", "-9", "-9", "-9"}});
        before.Restore();
    }

    void ChooseCalendar(const std::string& name) {
        if (!m->RadioCalFile.CanUserAct()) ASSERT_TRUE(m->CallendarButton.Click());
        if (!m->RadioCalFile.Checked()) ASSERT_TRUE(m->RadioCalFile.Click());
        test::PickInSelectMenu(user, name);
        ASSERT_TRUE(m->SelectButton.Click());
    }
};

// Every kind of file the selection dialog offers (the kind each button of the main window opens it on,
// and the series of a climate) changed on disk by hand: read again before a run or a display, and chosen
// again in the dialog, the file is read whole (its new description too) and the state is the loader's
// for the disk. A kind the dialog offers that the re-read of changed files does not know stays on its
// old read here.
TEST_F(ChooseFileRoads, EveryKindTheDialogOffersIsReadAgainWhenChangedOnDisk) {
    Choose(m->ClimateButton, "Wageningen.CLI");
    Choose(m->CropButton, "Generic.CRO");
    Choose(m->SoilButton, "DeepLoam.SOL");
    Choose(m->IrrigationButton, "Sprinkler.IRR");
    Choose(m->FieldButton, "Bunds.MAN");
    Choose(m->PhreatButton, "Table.GWT");
    Choose(m->InitialButton, "Pond.SW0");
    Choose(m->OffSeasonButton, "Off.OFF");
    Choose(m->ObservationsButton, "Field.OBS");
    ChooseCalendar("May.CAL");
    if (HasFatalFailure()) return;
    ASSERT_EQ(CalendarFile, "May.CAL");

    // The button that opens the dialog on each kind, as the main window sets it; the series through
    // their climate.
    struct Offered {
        std::string Kind;
        ui::Button* Button;
    };
    std::vector<Offered> offered;
    for (ui::Button* b :
         {&m->ClimateButton, &m->CallendarButton, &m->CropButton, &m->IrrigationButton, &m->FieldButton,
          &m->SoilButton, &m->PhreatButton, &m->InitialButton, &m->OffSeasonButton, &m->ObservationsButton}) {
        ASSERT_TRUE(b->Click());
        offered.push_back({m->FileExtEdit.Text(), b});
        // The calendar's button opened its panel: closed again, the next button acts alone.
        if (b == &m->CallendarButton) ASSERT_TRUE(b->Click());
    }
    for (const char* series : {"TMP", "ETo", "PLU"})
        offered.push_back({series, &m->ClimateButton});
    for (const Offered& o : offered)
        EXPECT_TRUE(IsChoosableFileKind(o.Kind)) << o.Kind;
    // And every kind a choice knows is offered, but the CO2 record, which no choice holds: each run reads
    // it whole.
    for (const std::string& kind : ChoosableFileKinds())
        EXPECT_TRUE(kind == "CO2" || std::any_of(offered.begin(), offered.end(),
                                                 [&](const Offered& o) { return o.Kind == kind; }))
            << kind;
    m->RefreshMainMenu();

    const SharedStateSnapshot start;
    for (const Offered& o : offered) {
        for (const bool dialog : {false, true}) {
            SCOPED_TRACE(o.Kind + (dialog ? ", chosen again in the dialog" : ", read again before a run"));
            start.Restore();
            m->RefreshMainMenu();
            const std::string name = FileOfKindInUse(o.Kind), full = FullNameOfKindInUse(o.Kind);
            ASSERT_TRUE(FileInUse(name));
            const std::string bytes = ReadBytes(full);
            WriteBytes(full, "Changed by hand: " + bytes);
            EXPECT_TRUE(FileOfKindChangedSinceRead(o.Kind));
            EXPECT_TRUE(AnyFileInUseChanged());
            if (!dialog)
                EXPECT_FALSE(ReadAgainWhatChanged());
            else if (o.Kind == "CAL")
                ChooseCalendar(name);
            else if (o.Button == &m->ClimateButton)
                Choose(*o.Button, ClimFile);
            else
                Choose(*o.Button, name);
            EXPECT_FALSE(FileOfKindChangedSinceRead(o.Kind));
            EXPECT_FALSE(AnyFileInUseChanged());
            EXPECT_TRUE(test::StateAsTheLoaderGivesIt());
            WriteBytes(full, bytes);
            ASSERT_FALSE(ReadAgainWhatChanged());
        }
    }
}

// Every kind of file in use deleted or renamed on disk: the run is refused before it starts, and the
// side panel's editor before it opens, naming the file and why, in either language; nothing is read and
// the state stays the one chosen. Each editor alone (the series editors, the water table of a new first
// day) takes the same decision for its own file. Put back, the file runs again.
TEST_F(ChooseFileRoads, EveryKindGoneFromTheDiskIsRefusedBeforeARunOrAnEditorNamingIt) {
    Choose(m->ClimateButton, "Wageningen.CLI");
    Choose(m->CropButton, "Generic.CRO");
    Choose(m->SoilButton, "DeepLoam.SOL");
    Choose(m->IrrigationButton, "Sprinkler.IRR");
    Choose(m->FieldButton, "Bunds.MAN");
    Choose(m->PhreatButton, "Shallow.GWT");
    Choose(m->InitialButton, "Pond.SW0");
    Choose(m->OffSeasonButton, "Off.OFF");
    Choose(m->ObservationsButton, "Field.OBS");
    ChooseCalendar("May.CAL");
    if (HasFatalFailure()) return;
    ASSERT_EQ(CalendarFile, "May.CAL");
    m->RefreshMainMenu();
    const SharedStateSnapshot chosen;

    struct Kind {
        const char* Kind;
        ui::Button TMainMenu::*Button; // its side panel, null for none
        bool Bis;                      // the panel's second editor button
    };
    const Kind kinds[] = {
        {"CLI", &TMainMenu::ClimateButton, false},
        {"TMP", nullptr, false},
        {"ETo", nullptr, false},
        {"PLU", nullptr, false},
        {"CAL", nullptr, false},
        {"CRO", &TMainMenu::CropButton, false},
        {"IRR", &TMainMenu::IrrigationButton, false},
        {"MAN", &TMainMenu::FieldButton, false},
        {"SOL", &TMainMenu::SoilButton, false},
        {"GWT", &TMainMenu::PhreatButton, false},
        {"SW0", &TMainMenu::InitialButton, true},
        {"OFF", &TMainMenu::OffSeasonButton, true},
        {"OBS", &TMainMenu::ObservationsButton, true},
    };
    for (const Kind& k : kinds) {
        for (const bool renamed : {false, true}) {
            for (int language : {0, 1}) {
                SCOPED_TRACE(std::string(k.Kind) + (renamed ? ", renamed" : ", deleted") +
                             (language == 1 ? ", French" : ", English"));
                chosen.Restore();
                Language = language;
                m->RefreshMainMenu();
                const SharedStateSnapshot before;
                const std::string name = FileOfKindInUse(k.Kind), full = FullNameOfKindInUse(k.Kind);
                ASSERT_TRUE(FileInUse(name));
                const std::string bytes = ReadBytes(full);
                std::filesystem::remove(full);
                if (renamed) WriteBytes(full + ".bak", bytes);
                const auto refusal =
                    testing::AllOf(HasSubstr(name), HasSubstr(language == 1 ? "n'est plus sur le disque"
                                                                            : "no longer on disk"));

                EXPECT_TRUE(AnyFileInUseChanged());
                const EnvironmentResult own = ReadAgainIfChanged(k.Kind);
                ASSERT_TRUE(own);
                EXPECT_EQ(own->File, full);
                const EnvironmentResult all = ReadAgainWhatChanged();
                ASSERT_TRUE(all);
                EXPECT_EQ(all->File, full);
                EXPECT_TRUE(test::StatesEqual(before, SharedStateSnapshot()));
                if (std::string(k.Kind) == "GWT") {
                    // The varying table of a new first day is not read from a file gone.
                    const EnvironmentResult moved =
                        ChangeSimulationPeriod(Simulation.FirstSimDay + 1, Simulation.LastSimDay);
                    ASSERT_TRUE(moved);
                    EXPECT_EQ(moved->File, full);
                    EXPECT_THAT(moved->Text,
                                HasSubstr(language == 1 ? "n'est plus sur le disque" : "no longer on disk"));
                    EXPECT_TRUE(test::StatesEqual(before, SharedStateSnapshot()));
                }

                const std::size_t windows = user.ModalForms().size();
                user.ExpectMessage(refusal);
                ASSERT_TRUE(m->SimulationButton.Click());
                EXPECT_FALSE(RunMenu->Showing());
                if (k.Button) {
                    ASSERT_TRUE((m->*k.Button).Click());
                    user.ExpectMessage(refusal);
                    ASSERT_TRUE((k.Bis ? m->CharacteristicsButtonBis : m->CharacteristicsButton).Click());
                }
                EXPECT_EQ(user.ModalForms().size(), windows) << "a window opened";
                EXPECT_TRUE(test::StatesEqual(before, SharedStateSnapshot())) << "nothing is taken";

                std::filesystem::remove(full + ".bak");
                WriteBytes(full, bytes);
                EXPECT_FALSE(AnyFileInUseChanged());
                EXPECT_FALSE(ReadAgainWhatChanged());
            }
        }
    }
    Language = 0;
}

// A month (October) or a day (31 May) of the start on which the example climate's temperatures (1992-1999)
// cannot time a degree-day meadow's season in 1999 is refused with the reason, in either language: the
// whole state stays as it was (the meadow's stages too, which its season's fit times), the fields show
// the start again, and the state is the loader's.
TEST_F(ChooseFileRoads, AStartDayOrMonthTheClimateCannotHoldIsRefusedAndChangesNothing) {
    {
        const SharedStateSnapshot fresh;
        ReadCropFile(DataPath + "GenericGDD.CRO");
        test::WriteAsMeadow("MeadowGDD.CRO", "Meadow in degree-days");
        fresh.Restore();
    }
    for (const bool month : {false, true}) {
        for (int language : {0, 1}) {
            SCOPED_TRACE(std::string(month ? "month" : "day") + (language == 1 ? ", French" : ", English"));
            Language = language;
            StartAfresh();
            Choose(m->ClimateButton, "Wageningen.CLI");
            Choose(m->CropButton, "MeadowGDD.CRO");
            if (!m->EditYear.CanUserAct()) ASSERT_TRUE(m->CallendarButton.Click());
            test::TypeOver(m->EditYear, "1999");
            m->EditYear.Leave();
            ASSERT_EQ(rt::Trim(m->EditYear.Text()), "1999");
            const int dayShown = m->ComboDay.ItemIndex(), monthShown = m->ComboMonth.ItemIndex();
            const SharedStateSnapshot before;
            user.ExpectMessage(HasSubstr(language == 1 ? "ne couvrent pas les degrés-jours requis"
                                                       : "do not cover required growing degree days"));
            if (month)
                ASSERT_TRUE(m->ComboMonth.Pick(9));
            else
                ASSERT_TRUE(m->ComboDay.Pick(30));
            EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before));
            EXPECT_EQ(m->ComboDay.ItemIndex(), dayShown);
            EXPECT_EQ(m->ComboMonth.ItemIndex(), monthShown);
            EXPECT_EQ(rt::Trim(m->EditYear.Text()), "1999");
            EXPECT_TRUE(test::StateAsTheLoaderGivesIt());
        }
    }
}

// The project in use displayed after its crop was changed on disk: the display shows what the disk
// holds, the crop read again first as every display of the main window reads it.
TEST_F(ChooseFileRoads, TheProjectDisplayShowsTheFilesAsTheDiskHoldsThem) {
    Choose(m->CropButton, "Generic.CRO");
    EnvironmentAsProject();
    m->RefreshMainMenu();
    ASSERT_TRUE(m->ImageMProj.Visible);
    const std::string bytes = ReadBytes(CropFileFull);
    WriteBytes(CropFileFull, "Changed by hand: " + bytes);
    std::string shown;
    user.OnModal("ProjectCharMenu", [&shown](ui::Form& f) {
        auto& d = static_cast<TProjectCharMenu&>(f);
        shown = d.LabelCropDescription.Caption();
        ASSERT_TRUE((d.ReturnButton.Visible ? d.ReturnButton : d.BitBtn2).Click());
    });
    ASSERT_TRUE(m->ImageMProj.Click());
    EXPECT_THAT(shown, HasSubstr("Changed by hand"));
    EXPECT_FALSE(AnyFileInUseChanged());
    EXPECT_TRUE(test::StateAsTheLoaderGivesIt());
}

} // namespace

// Field data edited by hand so that their reader refuses them (a day that does not follow the one before)
// are refused where they are chosen, by OK and by Display/Update alike: the refusal names the file, no
// editor opens on it, and the main window still shows the field data it had.
TEST_F(ChooseFileRoads, FieldDataTheReaderRefusesAreNeverShownAsChosen) {
    folder.Write(
        "OBS/Hand.OBS",
        test::FieldDataFile("Edited by hand", 1.0, 1, 4, 1992,
                            "    30      22.0     2.0         0.800    0.100          300.0     10.0\n"
                            "    20      25.0     2.0         0.900    0.100          290.0     10.0\n"));
    m->RefreshMainMenu();
    const std::string shown = m->ObsFileText.Caption();
    ASSERT_EQ(ObservationsFile, NoFileName);
    for (ui::Button TSelectMenu::*button : {&TSelectMenu::OkButton, &TSelectMenu::UpdateButton}) {
        SCOPED_TRACE(button == &TSelectMenu::OkButton ? "OK" : "Display/Update");
        user.OnModal("SelectMenu", [&](ui::Form& f) {
            auto& s = static_cast<TSelectMenu&>(f);
            int row = -1;
            for (int r = 1; r < s.StringGrid1.RowCount(); ++r)
                if (s.StringGrid1.Cells(0, r) == "Hand.OBS") row = r;
            ASSERT_GT(row, 0);
            s.StringGrid1.SelectCell(0, row);
            user.ExpectMessage(HasSubstr("Hand.OBS"));
            ASSERT_TRUE((s.*button).Click());
            EXPECT_TRUE(f.Showing()) << "the dialog stays, for another choice";
            ASSERT_TRUE(s.CancelButton.Click());
        });
        ASSERT_TRUE(m->ObservationsButton.Click());
        ASSERT_TRUE(m->SelectButtonBis.Click());
        EXPECT_EQ(ObservationsFile, NoFileName);
        EXPECT_EQ(m->ObsFileText.Caption(), shown);
        EXPECT_TRUE(test::StateAsTheLoaderGivesIt());
    }
}
