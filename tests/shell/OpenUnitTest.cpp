// The start window: what it sets up every time it is shown, the language choice, the settings-file check
// and the way into the main window and out of the program.
#include "shell/OpenUnit.h"
#include "core/Global.h"
#include "core/ProgramSettings.h"
#include "shell/AllForms.h"
#include "shell/Main.h"
#include "soil/SoilTextures.h"
#include "support/ConfirmAnswer.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testing::HasSubstr;

const std::vector<std::string> WorkFiles = {"SIMUL/EToData.SIM", "SIMUL/RainData.SIM", "SIMUL/TempData.SIM",
                                            "SIMUL/TCrop.SIM",   "IrriSchedule.Svn",   "GroundWater.Svn"};

struct Labels {
    std::string Date, StartHint, CloseHint, About, Start, Exit;
};

Labels Shown(const TOpenMenu& f) {
    return {f.LabelDate.Caption(),   f.StartButton.Hint,      f.CloseButton.Hint,
            f.AboutButton.Caption(), f.StartButton.Caption(), f.CloseButton.Caption()};
}

const Labels English = {"August 2023", "Click to start", "Click to exit", "About", "Start", "Exit"};
const Labels French = {"Août 2023", "Cliquer pour démarrer", "Cliquer pour sortir", "Info", "Démarrer",
                       "Sortie"};

void ExpectLabels(const TOpenMenu& f, const Labels& want) {
    const Labels got = Shown(f);
    EXPECT_EQ(got.Date, want.Date);
    EXPECT_EQ(got.StartHint, want.StartHint);
    EXPECT_EQ(got.CloseHint, want.CloseHint);
    EXPECT_EQ(got.About, want.About);
    EXPECT_EQ(got.Start, want.Start);
    EXPECT_EQ(got.Exit, want.Exit);
}

// The controls a person uses lie on the background picture, inside the panel, apart from each other, and
// every button caption fits.
void ExpectUsableLayout(const TOpenMenu& f, const std::string& where) {
    const std::vector<const ui::Control*> parts = {&f.ImageZEM,         &f.Label1,      &f.LabelDate,
                                                   &f.ComboBoxLanguage, &f.StartButton, &f.AboutButton,
                                                   &f.CloseButton};
    for (size_t i = 0; i < parts.size(); ++i) {
        const ui::Control& a = *parts[i];
        EXPECT_TRUE(a.Left >= 0 && a.Top >= 0 && a.Left + a.Width <= f.WelcomePanel.Width &&
                    a.Top + a.Height <= f.WelcomePanel.Height)
            << where << ": " << a.Name << " lies outside the panel";
        if (a.Type() == ui::ControlType::Button) {
            EXPECT_LE(ui::App().CurrentDriver().TextWidth(a.Font, a.Caption()) + 8, a.Width)
                << where << ": the caption of " << a.Name << " does not fit";
        }
        for (size_t j = i + 1; j < parts.size(); ++j) {
            const ui::Control& b = *parts[j];
            const bool apart = a.Left + a.Width <= b.Left || b.Left + b.Width <= a.Left ||
                               a.Top + a.Height <= b.Top || b.Top + b.Height <= a.Top;
            EXPECT_TRUE(apart) << where << ": " << a.Name << " overlaps " << b.Name;
        }
    }
    // The background picture is the whole window: no bare form shows around it.
    EXPECT_EQ(f.WelcomePanel.Left, 0) << where;
    EXPECT_EQ(f.WelcomePanel.Top, 0) << where;
    EXPECT_EQ(f.WelcomePanel.Width, f.Width) << where;
    EXPECT_EQ(f.WelcomePanel.Height, f.Height) << where;
    EXPECT_EQ(f.Image1.Width, f.Width) << where;
    EXPECT_EQ(f.Image1.Height, f.Height) << where;
}

TEST(StartWindow, ShowingSetsTheFoldersEnglishAndClearsLeftoverWorkFiles) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    CreateAllForms();
    // The window as the program creates it, in English: the tests share one window, and an activation
    // does not relabel it, so a French one left by another test would stay French.
    OpenMenu->ComboBoxLanguage.SetItemIndex(0);
    OpenMenu->ComboBoxLanguage.OnChange(OpenMenu->ComboBoxLanguage);
    for (const std::string& work : WorkFiles)
        folder.Write(work, "left by an earlier session\n");
    for (std::string* path : {&ProgramPath, &DataPath, &OutputPath, &SimulPath, &ObsPath, &ImportPath})
        path->clear();
    Language = 1;
    OpenMenu->ComboBoxLanguage.SetItemIndex(1);
    // Odd margins: the panel is centred with halves going to the even neighbour.
    OpenMenu->SetBounds(0, 0, 1001, 595);

    user.Show(*OpenMenu);

    EXPECT_EQ(OpenMenu->Caption(), " Welcome");
    EXPECT_EQ(OpenMenu->WelcomePanel.Left, 100); // 100.5
    EXPECT_EQ(OpenMenu->WelcomePanel.Top, 2);    // 1.5
    EXPECT_EQ(ProgramPath, folder.Root());
    EXPECT_EQ(DataPath, folder.Path("DATA/"));
    EXPECT_EQ(OutputPath, folder.Path("OUTP/"));
    EXPECT_EQ(SimulPath, folder.Path("SIMUL/"));
    EXPECT_EQ(ObsPath, folder.Path("OBS/"));
    EXPECT_EQ(ImportPath, folder.Path("IMPORT/"));
    EXPECT_EQ(Language, 0);
    EXPECT_EQ(OpenMenu->ComboBoxLanguage.Text(), "English");
    EXPECT_EQ(OpenMenu->Label1.Caption(), "Version 7.1");
    ExpectLabels(*OpenMenu, English);
    for (const std::string& work : WorkFiles)
        EXPECT_FALSE(folder.Exists(work)) << work;
    EXPECT_TRUE(folder.Exists("SIMUL/Crop.PAR")) << "only the work files go";
    EXPECT_TRUE(user.Messages().empty());
    OpenMenu->SetBounds(0, 0, 800, 592);
}

TEST(StartWindow, ChoosingALanguageRelabelsTheWindowAndActivationGoesBackToEnglish) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    CreateAllForms();
    user.Show(*OpenMenu);
    ExpectUsableLayout(*OpenMenu, "English");

    ASSERT_TRUE(OpenMenu->ComboBoxLanguage.Pick(1));
    EXPECT_EQ(Language, 1);
    ExpectLabels(*OpenMenu, French);
    EXPECT_EQ(OpenMenu->Caption(), " Bienvenue");
    ExpectUsableLayout(*OpenMenu, "French");
    ASSERT_TRUE(OpenMenu->ComboBoxLanguage.Pick(0));
    EXPECT_EQ(Language, 0);
    ExpectLabels(*OpenMenu, English);
    EXPECT_EQ(OpenMenu->Caption(), " Welcome");

    // The about box opens in the language chosen; coming back from it is an activation, which returns to
    // English without relabelling the window.
    ASSERT_TRUE(OpenMenu->ComboBoxLanguage.Pick(1));
    user.OnModal("FormAbout", [](ui::Form& f) {
        EXPECT_EQ(f.Caption(), " Info");
        f.CloseByUser();
    });
    ASSERT_TRUE(OpenMenu->AboutButton.Click());
    EXPECT_EQ(Language, 0);
    EXPECT_EQ(OpenMenu->ComboBoxLanguage.ItemIndex(), 0);
    ExpectLabels(*OpenMenu, French);
}

TEST(StartWindow, NamesOnlyTheFirstMissingSettingsFileAndLoadsNothing) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    CreateAllForms();
    folder.Remove("SIMUL/Onset.PAR");
    folder.Remove("SIMUL/Crop.PAR");
    user.Show(*OpenMenu);
    ASSERT_TRUE(OpenMenu->ComboBoxLanguage.Pick(1));

    user.ExpectMessage("ERROR:\nFile «Onset.PAR» is missing in the " + folder.Path("SIMUL/") + " directory");
    OpenMenu->StartButton.Click();
    EXPECT_TRUE(OpenMenu->Showing());
    EXPECT_FALSE(MainMenu->Showing());
    EXPECT_FALSE(folder.Exists("SIMUL/SOILS.DIR"));
    EXPECT_FALSE(folder.Exists("SIMUL/DEFAULT.SOL"));
    EXPECT_FALSE(folder.Exists("SIMUL/DEFAULT.CRO"));
    EXPECT_EQ(Language, 0) << "closing the message activates the window again";

    // Supplying the file moves the check on to the next missing one; the message stays English.
    folder.CopyResource("SIMUL/Onset.PAR");
    ASSERT_TRUE(OpenMenu->ComboBoxLanguage.Pick(1));
    user.ExpectMessage(HasSubstr("File «Crop.PAR» is missing"));
    OpenMenu->StartButton.Click();
    EXPECT_TRUE(OpenMenu->Showing());
    ASSERT_EQ(user.Messages().size(), 2u);
}

// Crop.PAR with line 9 (the days to full effect of deficient aeration) at 0, which no season survives.
std::string CropPARWithoutAerationDays(const test::ProgramFolder& folder) {
    std::string text = folder.Read("SIMUL/Crop.PAR");
    size_t start = 0;
    for (int line = 1; line < 9; ++line)
        start = text.find('\n', start) + 1;
    return text.replace(start, text.find('\r', start) - start, "   0       : aeration days");
}

// What the start says in a language: the parts of its one message.
struct Said {
    int language;
    std::vector<std::string> parts;
};

// The start in `folder` with `file` (under SIMUL) holding `refused`, in `language`: the one message holds
// every part, the main window opens (`inMain` runs there) and the user's file is kept as "<file>.refused".
void StartWithARefusedFile(const test::ProgramFolder& folder, const std::string& file,
                           const std::string& refused, int language, const std::vector<std::string>& said,
                           const std::function<void()>& inMain) {
    test::ScriptedUser user;
    CreateAllForms();
    folder.Write("SIMUL/" + file, refused);
    user.Show(*OpenMenu);
    ASSERT_TRUE(OpenMenu->ComboBoxLanguage.Pick(language));
    std::vector<testing::Matcher<const std::string&>> parts;
    for (const std::string& part : said)
        parts.push_back(HasSubstr(part));
    user.ExpectMessage(testing::AllOfArray(parts));
    bool mainShown = false;
    user.OnModal("MainMenu", [&](ui::Form& f) {
        mainShown = true;
        inMain();
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        f.CloseByUser();
    });
    ASSERT_TRUE(OpenMenu->StartButton.Click());
    EXPECT_TRUE(mainShown) << language;
    EXPECT_EQ(user.Messages().size(), 1u);
    EXPECT_EQ(folder.Read("SIMUL/" + file + ".refused"), refused);
}

// A settings file with a value its window would refuse never reaches the model: the start names the file,
// the line, the field and the value and says what it does, in the language chosen, then starts on the
// window's defaults written anew, the user's file kept beside them.
TEST(StartWindow, ARefusedSettingsFileIsNamedAndWrittenAnewWithItsDefaults) {
    const Said said[] = {
        {0,
         {"Crop.PAR\", line 9: the days to full effect of deficient aeration 0 lies outside 1..5",
          "take the values of Default.PAR", "the file is written anew", "kept as \"Crop.PAR.refused\""}},
        {1,
         {"Crop.PAR\", ligne 9: les jours jusqu'à l'effet complet d'une aération déficiente 0 est hors de "
          "1..5",
          "prennent les valeurs de Default.PAR", "le fichier est réécrit",
          "conservé sous le nom \"Crop.PAR.refused\""}},
    };
    for (const Said& s : said) {
        const test::ProgramFolder folder;
        StartWithARefusedFile(folder, "Crop.PAR", CropPARWithoutAerationDays(folder), s.language, s.parts,
                              [&] {
                                  EXPECT_EQ(ProgramSettings.AerationDays, 3) << "the defaults of Default.PAR";
                                  EXPECT_EQ(Language, s.language) << "the start keeps the language chosen";
                              });
        ProgramSettings.AerationDays = 0;
        ReadCropPAR();
        EXPECT_EQ(ProgramSettings.AerationDays, 3) << "the file written anew reads";
    }
}

// The calendar presets and the estimator's inputs have no section in Default.PAR: a refused one is named as
// the others are and written anew with the values the program comes with, the user's file kept.
TEST(StartWindow, ARefusedPresetFileIsNamedAndWrittenAnewWithTheShippedValues) {
    const Said said[] = {
        {0,
         {"Planting.PAR\", line 3: the germination rate (%) 0 lies outside 1..100",
          "written anew with the values the program comes with", "kept as \"Planting.PAR.refused\""}},
        {1,
         {"Planting.PAR\", ligne 3: le taux de germination (%) 0 est hors de 1..100",
          "réécrit avec les valeurs fournies avec le programme",
          "conservé sous le nom \"Planting.PAR.refused\""}},
    };
    for (const Said& s : said) {
        const test::ProgramFolder folder;
        const std::string shipped = folder.Read("SIMUL/Planting.PAR");
        std::string refused = shipped;
        refused.replace(refused.find("     80     "), 12, "      0     ");
        StartWithARefusedFile(folder, "Planting.PAR", refused, s.language, s.parts, [] {});
        EXPECT_EQ(folder.Read("SIMUL/Planting.PAR"), shipped) << "written anew";
    }
}

// A method outside the list its window offers is refused at the start as any other value, where it was once
// taken as the nearest method or left the method in force: the file is named and written anew with the
// defaults, the user's file kept.
TEST(StartWindow, AMethodOutsideItsListIsRefusedAndWrittenAnewWithItsDefaults) {
    struct Case {
        const char* file;
        const char* written;
        const char* refused;
        int language;
        const char* said;
    };
    const Case cases[] = {
        {"Rainfall.PAR", "   1   : Procedure", "   4   : Procedure", 0,
         "line 2: the method of the effective rainfall 4 lies outside 0..2"},
        {"Rainfall.PAR", "   1   : Procedure", "   4   : Procedure", 1,
         "ligne 2: la méthode de la pluie efficace 4 est hors de 0..2"},
        {"Temperature.PAR", "   3                Default method", "   7                Default method", 0,
         "line 4: the method of the growing degree-days 7 lies outside 1..3"},
        {"Temperature.PAR", "   3                Default method", "   0                Default method", 1,
         "ligne 4: la méthode des degrés-jours de croissance 0 est hors de 1..3"},
    };
    for (const Case& c : cases) {
        const test::ProgramFolder folder;
        const std::string shipped = folder.Read("SIMUL/" + std::string(c.file));
        std::string refused = shipped;
        refused.replace(refused.find(c.written), std::string(c.written).size(), c.refused);
        StartWithARefusedFile(folder, c.file, refused, c.language, {c.said}, [] {
            EXPECT_EQ(ProgramSettings.EffectiveRainMethod, 1);
            EXPECT_EQ(ProgramSettings.GDDMethod, 3);
        });
        EXPECT_NE(folder.Read("SIMUL/" + std::string(c.file)).find(c.written), std::string::npos)
            << c.file << " is written anew with the defaults";
    }
}

// "General.PAR" has no defaults to fall back on: the start says so and stops, the file as it was.
TEST(StartWindow, ARefusedGeneralPARStopsTheStartAndIsKept) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    CreateAllForms();
    std::string general = folder.Read("SIMUL/General.PAR");
    general.replace(general.find("   100    : Percentage"), 6, "   250");
    folder.Write("SIMUL/General.PAR", general);
    user.Show(*OpenMenu);
    user.ExpectMessage(testing::AllOf(
        HasSubstr("General.PAR\", line 8: the soil surface wetted by irrigation (%) 250 lies outside 0..100"),
        HasSubstr("cannot start with this file: correct the line")));
    OpenMenu->StartButton.Click();
    EXPECT_TRUE(OpenMenu->Showing());
    EXPECT_FALSE(MainMenu->Showing());
    EXPECT_FALSE(folder.Exists("SIMUL/DEFAULT.CRO")) << "nothing is loaded";
    EXPECT_EQ(folder.Read("SIMUL/General.PAR"), general);
    EXPECT_FALSE(folder.Exists("SIMUL/General.PAR.refused"));
}

TEST(StartWindow, StartLoadsTheStartSettingsShowsTheMainWindowAndClosingItEndsTheProgram) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    CreateAllForms();
    MainMenu->SimulationButton.Enabled = false;
    OutputFilesSelected.fill(false);
    Simulation.Storage.StoredBiomass = 3.5;
    Simulation.Storage.StoredYear = 4;
    Onset.WindowLength = 0;
    user.Show(*OpenMenu);

    bool mainShown = false;
    user.OnModal("MainMenu", [&](ui::Form& f) {
        mainShown = true;
        EXPECT_TRUE(OpenMenu->Showing()) << "the start window stays behind the main window";
        EXPECT_TRUE(folder.Exists("SIMUL/SOILS.DIR"));
        EXPECT_EQ(SoilFileFull, folder.Path("SIMUL/DEFAULT.SOL"));
        EXPECT_EQ(CropFileFull, folder.Path("SIMUL/DEFAULT.CRO"));
        EXPECT_TRUE(folder.Exists("SIMUL/DEFAULT.SOL"));
        EXPECT_TRUE(folder.Exists("SIMUL/DEFAULT.CRO"));
        EXPECT_EQ(CO2FileFull, folder.Path("SIMUL/MaunaLoa.CO2"));
        for (bool selected : OutputFilesSelected)
            EXPECT_TRUE(selected);
        EXPECT_EQ(Simulation.Storage.StoredBiomass, 0.0);
        EXPECT_EQ(Simulation.Storage.StoredCropFile, CropFileFull);
        EXPECT_EQ(Simulation.Storage.StoredYear, 1);
        EXPECT_EQ(Onset.WindowLength, 60);
        EXPECT_EQ(GroundWaterDescription, "no shallow groundwater table");
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes); // the close box asks as Exit Program does
        f.CloseByUser();
    });
    ASSERT_TRUE(OpenMenu->StartButton.Click());
    EXPECT_TRUE(mainShown);
    EXPECT_FALSE(MainMenu->Showing());
    EXPECT_FALSE(OpenMenu->Showing()) << "closing the main window ends the program";
    EXPECT_TRUE(user.Messages().empty());
}

// The start rebuilds the soil textural class table with the program's own classes: a row the user put in
// their place (the user's "impermeable" after deleting the program's) takes the program's values, and the
// start says so in the chosen language.
TEST(StartWindow, SaysWhichSoilClassesTheProgramsOwnValuesReplaced) {
    for (int lang : {0, 1}) {
        test::ProgramFolder folder;
        test::ScriptedUser user;
        CreateAllForms();
        Language = 0;
        LoadSoilTextures();
        std::string table = folder.Read("SIMUL/SOILS.DIR");
        const std::string builtIn = " 0.5   0.3   0.1      0.0  impermeable";
        const size_t at = table.find(builtIn);
        ASSERT_NE(at, std::string::npos);
        table.replace(at, builtIn.size(), " 1.0   0.5   0.2      1.0  impermeable");
        folder.Write("SIMUL/SOILS.DIR", table);
        user.Show(*OpenMenu);
        if (lang == 1) {
            ASSERT_TRUE(OpenMenu->ComboBoxLanguage.Pick(1));
        }
        user.ExpectMessage(testing::AllOf(
            HasSubstr(lang == 1 ? "Classes texturales du sol" : "Soil textural classes"),
            HasSubstr("\"impermeable\""), HasSubstr(lang == 1 ? "un nom à elle" : "a name of its own")));
        user.OnModal("MainMenu", [&](ui::Form& f) {
            test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
            f.CloseByUser();
        });
        ASSERT_TRUE(OpenMenu->StartButton.Click());
        EXPECT_NE(folder.Read("SIMUL/SOILS.DIR").find(" 0.5   0.3   0.1      0.0  imperm"), std::string::npos)
            << "the program's values again";
    }
}

TEST(StartWindow, StartAfterChoosingFrenchRunsTheProgramInFrench) {
    test::ProgramFolder folder;
    test::ScriptedUser user;
    CreateAllForms();
    user.Show(*OpenMenu);
    ASSERT_TRUE(OpenMenu->ComboBoxLanguage.Pick(1));
    user.OnModal("MainMenu", [&](ui::Form& f) {
        EXPECT_EQ(Language, 1);
        EXPECT_EQ(GroundWaterDescription, "pas de nappe peu profonde");
        EXPECT_EQ(f.Caption(), " Menu principal");
        test::AnswerConfirm(user, &TConfirmForm::BitBtnYes);
        f.CloseByUser();
    });
    ASSERT_TRUE(OpenMenu->StartButton.Click());
    EXPECT_FALSE(OpenMenu->Showing());
}

TEST(StartWindow, ExitBeforeStartEndsTheProgramWithoutLoadingAnything) {
    struct Case {
        const char* How;
        bool (*Act)();
    };
    const Case cases[] = {
        {"Exit button", [] { return OpenMenu->CloseButton.Click(); }},
        {"Escape", [] { return OpenMenu->StartButton.PressKey(ui::VK_ESCAPE); }},
        {"close box", [] { return OpenMenu->CloseByUser(); }},
    };
    for (const Case& c : cases) {
        test::ProgramFolder folder;
        test::ScriptedUser user;
        CreateAllForms();
        user.Show(*OpenMenu);
        EXPECT_TRUE(c.Act()) << c.How;
        EXPECT_FALSE(OpenMenu->Showing()) << c.How;
        EXPECT_FALSE(folder.Exists("SIMUL/DEFAULT.SOL")) << c.How;
        EXPECT_FALSE(folder.Exists("SIMUL/SOILS.DIR")) << c.How;
    }
}

} // namespace
