#include "shell/OpenUnit.h"

#include "core/Global.h"
#include "core/InitialSettings.h"
#include "dialogs/ValidatedInput.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "shell/AboutNew.h"
#include "shell/Main.h"
#include "soil/SoilTextures.h"

#include <clocale>
#include <vector>

TOpenMenu* OpenMenu = nullptr;

namespace {

constexpr int PanelWidth = 800;
constexpr int PanelHeight = 592;

// What the start says of the settings files it refused: for each, the file, the line and the value
// refused, then what it did.
std::string SettingsRefusalsText(const std::vector<SettingsFileRefusal>& Refusals) {
    std::string text;
    for (const SettingsFileRefusal& r : Refusals) {
        if (!text.empty()) text += "\n\n";
        text += ui::Application::ExceptionText(rt::InOutError(r.File, r.Line, r.Text)) + "\n";
        if (!r.WrittenAnew) {
            text +=
                LangText("The program cannot start with this file: correct the line, then press Start again.",
                         "Le programme ne peut pas démarrer avec ce fichier: corrigez la ligne, puis appuyez "
                         "de nouveau sur Démarrer.");
            continue;
        }
        if (r.ShippedValues)
            text += LangText("The file is written anew with the values the program comes with.",
                             "Le fichier est réécrit avec les valeurs fournies avec le programme.");
        else
            text += LangText(
                "Its settings take the values of Default.PAR (those of the Reset button of its settings "
                "window), and the file is written anew with them.",
                "Ses paramètres prennent les valeurs de Default.PAR (celles du bouton Réinitialiser de "
                "sa fenêtre de paramètres), et le fichier est réécrit avec elles.");
        if (!r.KeptAs.empty())
            text += LangText(" The refused file is kept as \"",
                             " Le fichier refusé est conservé sous le nom \"") +
                    rt::ExtractFileName(r.KeptAs) + "\".";
    }
    return text;
}

} // namespace

TOpenMenu::TOpenMenu() : ui::Form("OpenMenu") {
    SetCaption(" Welcome");
    WindowState = ui::wsMaximized;
    Position = ui::poScreenCenter;
    // The window is its picture: stretched (maximised) it would show bare form beside and under it.
    BorderStyle = ui::bsSingle;
    Color = ui::clBlack;
    // The welcome picture fills the window: no frame of bare form around it.
    SetBounds(0, 0, PanelWidth, PanelHeight);

    WelcomePanel.SetBounds(0, 0, PanelWidth, PanelHeight);
    WelcomePanel.BevelOuter = ui::bvNone;
    WelcomePanel.Color = ui::clBlack;

    Image1.SetBounds(0, 0, PanelWidth, PanelHeight);
    DrawBackground();
    ImageZEM.SetBounds(24, 24, 120, 56);
    DrawLogo();

    for (ui::Label* label : {&Label1, &LabelDate}) {
        label->AutoSize = false;
        label->Alignment = ui::taCenter;
        label->Transparent = true;
        label->Font.Color = ui::clWhite;
        label->Font.Style = ui::fsBold;
    }
    Label1.Font.Size = 14;
    Label1.SetBounds(250, 250, 300, 26);
    Label1.SetCaption("Version 7.1");
    LabelDate.Font.Size = 11;
    LabelDate.SetBounds(250, 282, 300, 22);
    LabelDate.SetCaption("August 2023");

    ComboBoxLanguage.Style = ui::csDropDownList;
    ComboBoxLanguage.Items = {"English", "Français"};
    ComboBoxLanguage.SetItemIndex(0);
    ComboBoxLanguage.SetBounds(330, 430, 140, 21);

    StartButton.SetBounds(330, 464, 140, 36);
    StartButton.Font.Size = 12;
    StartButton.Font.Style = ui::fsBold;
    StartButton.Default = true;
    StartButton.SetCaption("Start");
    StartButton.Hint = "Click to start";

    AboutButton.SetBounds(24, 548, 96, 28);
    AboutButton.SetCaption("About");

    CloseButton.SetBounds(680, 548, 96, 28);
    CloseButton.Cancel = true;
    CloseButton.SetCaption("Exit");
    CloseButton.Hint = "Click to exit";

    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    StartButton.OnClick = [this](ui::Control& s) { StartButtonClick(s); };
    CloseButton.OnClick = [this](ui::Control& s) { CloseButtonClick(s); };
    AboutButton.OnClick = [this](ui::Control& s) { AboutButtonClick(s); };
    ComboBoxLanguage.OnChange = [this](ui::Control& s) { ComboBoxLanguageChange(s); };
}

// A field under an evening sky: the crop rows run towards the horizon. Text stays clear of the rows.
void TOpenMenu::DrawBackground() {
    ui::TCanvas& c = Image1.Canvas;
    const int horizon = 340;
    c.Pen.Style = ui::psClear;
    const int bands = 10;
    for (int i = 0; i < bands; ++i) {
        c.Brush.Color = ui::RGB(10 + 12 * i, 30 + 14 * i, 90 + 14 * i);
        c.FillRect({0, horizon * i / bands, PanelWidth, horizon * (i + 1) / bands});
    }
    c.Brush.Color = ui::RGB(255, 214, 120);
    c.Pen.Style = ui::psSolid;
    c.Pen.Color = ui::RGB(255, 214, 120);
    c.Ellipse(600, 270, 680, 350);
    c.Brush.Color = ui::RGB(96, 64, 36);
    c.FillRect({0, horizon, PanelWidth, PanelHeight});
    // Crop rows converge on a point above the horizon.
    const int vanishX = PanelWidth / 2;
    const int vanishY = horizon - 60;
    c.Pen.Style = ui::psClear;
    for (int row = -12; row <= 12; ++row) {
        const int xBottom = vanishX + row * 90;
        const double t = 60.0 / (PanelHeight - vanishY);
        const int xTop = vanishX + static_cast<int>(rt::Round(row * 90 * t));
        const int spread = 22;
        const int spreadTop = static_cast<int>(rt::Round(spread * t)) + 1;
        c.Brush.Color = (row % 2 == 0) ? ui::RGB(70, 140, 50) : ui::RGB(90, 160, 60);
        c.Polygon({{xTop - spreadTop, horizon},
                   {xTop + spreadTop, horizon},
                   {xBottom + spread, PanelHeight},
                   {xBottom - spread, PanelHeight}});
    }
    c.Brush.Style = ui::bsClear;
    c.Font.Name = "DejaVu Sans";
    c.Font.Size = 40;
    c.Font.Style = ui::fsBold;
    c.Font.Color = ui::clWhite;
    const std::string name = "Selvanor";
    c.TextOut((PanelWidth - c.TextWidth(name)) / 2, 150, name);
}

// The maker's mark: a leaf over a drop of water, beside the program's initials.
void TOpenMenu::DrawLogo() {
    ui::TCanvas& c = ImageZEM.Canvas;
    c.Brush.Color = ui::clWhite;
    c.Pen.Color = ui::clNavy;
    c.Rectangle(0, 0, 120, 56);
    c.Brush.Color = ui::RGB(0, 110, 200);
    c.Pen.Color = ui::RGB(0, 110, 200);
    c.Polygon({{28, 8}, {40, 30}, {28, 48}, {16, 30}});
    c.Brush.Color = ui::RGB(60, 150, 50);
    c.Pen.Color = ui::RGB(60, 150, 50);
    c.Ellipse(22, 22, 36, 42);
    c.Brush.Style = ui::bsClear;
    c.Font.Size = 12;
    c.Font.Style = ui::fsBold;
    c.Font.Color = ui::clNavy;
    c.TextOut(50, 18, "SLV");
}

void TOpenMenu::FormActivate(ui::Control&) {
    WelcomePanel.Top = static_cast<int>(rt::Round((ClientHeight() - WelcomePanel.Height) / 2.0));
    WelcomePanel.Left = static_cast<int>(rt::Round((ClientWidth() - WelcomePanel.Width) / 2.0));

    // The runtime converts numbers with "." whatever the locale; the C library follows suit, since the
    // front end may have taken over the user's regional settings (a decimal comma) at start-up.
    std::setlocale(LC_NUMERIC, "C");

    const std::string exe = ui::App().ExeName.empty() ? rt::ExecutablePath() : ui::App().ExeName;
    SetProgramFolders(rt::ExtractFilePath(exe));

    ComboBoxLanguage.SetItemIndex(0);
    Language = 0;

    EraseScheduleWorkFiles();
    EraseClimateWorkFiles();
}

void TOpenMenu::ComboBoxLanguageChange(ui::Control&) {
    Language = ComboBoxLanguage.ItemIndex() == 1 ? 1 : 0;
    SetCaption(LangText(" Welcome", " Bienvenue"));
    LabelDate.SetCaption(LangText("August 2023", "Août 2023"));
    StartButton.Hint = LangText("Click to start", "Cliquer pour démarrer");
    CloseButton.Hint = LangText("Click to exit", "Cliquer pour sortir");
    AboutButton.SetCaption(LangText("About", "Info"));
    StartButton.SetCaption(LangText("Start", "Démarrer"));
    CloseButton.SetCaption(LangText("Exit", "Sortie"));
}

void TOpenMenu::StartButtonClick(ui::Control&) {
    for (const char* name : RequiredSettingsFiles)
        if (!CheckProgramFile(SimulPath, name)) return;

    // A settings file with a value its window would refuse never reaches the model.
    if (const std::vector<SettingsFileRefusal> refusals = MendSettingsFiles(); !refusals.empty()) {
        const bool goOn = StartCanGoOn(refusals);
        const int language = Language;
        ui::MessageDlg(SettingsRefusalsText(refusals), goOn ? ui::mtWarning : ui::mtError, ui::mbOK);
        if (!goOn) return;
        // Closing the message activates this window again, which sets English: the start keeps the
        // language chosen.
        Language = language;
        ComboBoxLanguage.SetItemIndex(language);
    }

    // Rows the user changed among the program's own soil classes do not survive the rebuild: say which.
    const std::vector<std::string> replaced = LoadSoilTextures();
    if (!replaced.empty()) {
        std::string names;
        for (const std::string& n : replaced)
            names += (names.empty() ? "\"" : ", \"") + n + "\"";
        ui::ShowMessage(LangText("Soil textural classes: the program's own classes took their values again, "
                                 "in place of ",
                                 "Classes texturales du sol : les classes propres au programme ont repris "
                                 "leurs valeurs, à la place de ") +
                        names + ".\n" +
                        LangText("A class of your own needs a name of its own in the table.",
                                 "Une classe à vous demande un nom à elle dans la table."));
    }
    ApplyStartSettings();
    // The storage record belongs to the crop in use, in its first year.
    Simulation.Storage.StoredCropFile = CropFileFull;
    Simulation.Storage.StoredYear = 1;

    MainMenu->SimulationButton.Enabled = true;
    MainMenu->ShowModal();
    // The main window is the program's work: once it is closed, the program ends.
    Close();
}

void TOpenMenu::CloseButtonClick(ui::Control&) {
    Close();
}

void TOpenMenu::AboutButtonClick(ui::Control&) {
    FormAbout->ShowModal();
}

void EraseScheduleWorkFiles() {
    for (const char* name : {"IrriSchedule.Svn", "GroundWater.Svn"}) {
        const std::string path = ProgramPath + name;
        if (FileExists(path)) rt::EraseFile(path);
    }
}

void EraseClimateWorkFiles() {
    for (const char* name : {"EToData.SIM", "RainData.SIM", "TempData.SIM", "TCrop.SIM"}) {
        const std::string path = SimulPath + name;
        if (FileExists(path)) rt::EraseFile(path);
    }
}

bool CheckProgramFile(const std::string& Folder, const std::string& FileName) {
    if (FileExists(Folder + FileName)) return true;
    ui::ShowMessage("ERROR:\nFile «" + FileName + "» is missing in the " + rt::Trim(Folder) + " directory");
    return false;
}
