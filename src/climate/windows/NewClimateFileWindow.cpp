/*
 * Runs a modal window that composes a new climate file from four series kept in the shared climate
 * globals. On the first activation of a showing it snapshots the shared state, empties the
 * components and loads the series offered to it. The radio buttons then set the kind on which the
 * two data base buttons act, and after each of those dialogs the edits are filled again from the
 * globals. Creating the file goes through SaveEditedFile, and success switches off the restoring
 * that FormClose otherwise does from the snapshot. TellChangedPeriod compares the period with the
 * one noted at opening, so it belongs between that closing and the next showing.
 */
#include "climate/windows/NewClimateFileWindow.h"

#include "climate/windows/ClimateFileWindow.h"
#include "climate/windows/NewSeriesDialog.h"
#include "core/ClimateFile.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/TempProcessing.h"
#include "dialogs/DialogForms.h"
#include "dialogs/ErrorTexts.h"
#include "dialogs/Pictures.h"
#include "dialogs/SelectSimple.h"
#include "dialogs/ValidatedInput.h"
#include "environment/ClimateEnvironment.h"
#include "environment/SaveEdited.h"
#include "environment/Transition.h"
#include "runtime/Numbers.h"

#include <exception>
#include <stdexcept>
#include <utility>

TCreateClimMenu* CreateClimMenu = nullptr;

namespace {

// Filled by position, in English and French pairs for rain, ETo, temperature and the whole
// climate, so the order here has to stay that of the fields of ClimNoFileTexts. Both the emptying
// of the components and the loading of an offered series take these texts.
const ClimNoFileTexts CreateClimNoFileTexts{
    "Specify Rain data when Running Selvanor",     "Specifier Pluie lors de l'exécution de Selvanor",
    "Specify ETo data when Running Selvanor",      "Specifier ETo lors de l'exécution de Selvanor",
    "Default temperature data: Tmin = ",           "Température par défaut: Tmin = ",
    "Specify climatic data when Running Selvanor", "Spécifiez les données lors de l'exécution de Selvanor",
};

} // namespace

// Lays out the controls and connects the handlers. Captions are left to FormActivate, which sets
// them on each activation.
TCreateClimMenu::TCreateClimMenu() : ui::Form("CreateClimMenu") {
    SetBounds(0, 0, 720, 420);
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;

    LabelFname.Visible = false;
    LabelDesc.Visible = false;
    FileNameLabel.SetBounds(12, 16, 110, 13);
    EditFileName.SetBounds(130, 12, 260, 24);
    LabelDot.SetBounds(396, 16, 6, 13);
    LabelDot.SetCaption(".");
    EditExtension.SetBounds(406, 12, 50, 24);
    EditExtension.Enabled = false;
    LabelDescription.SetBounds(12, 48, 110, 13);
    EditDescription.SetBounds(130, 44, 578, 24);

    Labelsel.SetBounds(12, 84, 400, 13);
    int y = 104;
    struct Row {
        ui::Label* Heading;
        ui::Edit* File;
        ui::Edit* Name;
    };
    // The rows are 30 pixels apart, so their tops lie at 104, 134, 164 and 194. The last one ends
    // at 218, just above the warning at 228; a fifth row would run into it. The edits are disabled
    // because they only mirror the shared climate.
    for (const Row& r :
         {Row{&LabelRainF, &RainFileEdit, &RainName}, Row{&LabelEToF, &EToFileEdit, &EToName},
          Row{&LabelTempF, &TempFileEdit, &TempName}, Row{&LabelCO2F, &CO2FileEdit, &CO2Name}}) {
        r.Heading->SetBounds(12, y + 4, 50, 13);
        r.File->SetBounds(70, y, 170, 24);
        r.File->Enabled = false;
        r.Name->SetBounds(246, y, 462, 24);
        r.Name->Enabled = false;
        y += 30;
    }
    WarningLabel.SetBounds(12, 228, 696, 13);
    WarningLabel.AutoSize = false;
    WarningLabel.Font.Color = ui::clRed;

    GroupBoxDB.SetBounds(12, 250, 696, 110);
    RadioRain.SetBounds(12, 22, 90, 20);
    RadioETo.SetBounds(12, 44, 90, 20);
    RadioTemp.SetBounds(12, 66, 90, 20);
    RadioCO2.SetBounds(12, 88, 90, 20);
    ImageDataBase.SetBounds(110, 24, 40, 40);
    DrawKindPicture(ImageDataBase, "DB");
    SelectButton.SetBounds(160, 24, 400, 32);
    CreateButton.SetBounds(160, 64, 400, 32);

    CancelButton.SetBounds(400, 376, 120, 32);
    CancelButton.ModalResult = ui::mrCancel;
    CancelButton.Cancel = true;
    // Has no ModalResult of its own, unlike the cancel button: its click handler sets one only
    // after the file has been saved and taken, so a refused save leaves the window open.
    CreateClimButton.SetBounds(528, 376, 180, 32);
    FileExtEdit.Visible = false;
    FileExtEdit.SetBounds(12, 376, 40, 24);

    // Only notes that a showing has begun; the emptying waits for FormActivate. The kind is kept
    // here because FormActivate soon sets ClimDataKind to rain.
    OnShow = [this](ui::Control&) {
        newShowing_ = true;
        kindAtShow_ = ClimDataKind;
    };
    // The kind buttons choose the series the selection and the new series dialog opened from here take
    // (ClimDataKind); the kind of the window below is given back as this one closes.
    OnHide = [this](ui::Control&) { ClimDataKind = kindAtShow_; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    OnClose = [this](ui::Control& s, ui::TCloseAction& a) { FormClose(s, a); };
    RadioRain.OnClick = [this](ui::Control& s) { RadioRainClick(s); };
    RadioETo.OnClick = [this](ui::Control& s) { RadioEToClick(s); };
    RadioTemp.OnClick = [this](ui::Control& s) { RadioTempClick(s); };
    RadioCO2.OnClick = [this](ui::Control& s) { RadioCO2Click(s); };
    SelectButton.OnClick = [this](ui::Control& s) { SelectButtonClick(s); };
    ImageDataBase.OnClick = [this](ui::Control& s) { SelectButtonClick(s); };
    CreateButton.OnClick = [this](ui::Control& s) { CreateButtonClick(s); };
    CreateClimButton.OnClick = [this](ui::Control& s) { CreateClimButtonClick(s); };
    CancelButton.OnClick = [this](ui::Control& s) { CancelButtonClick(s); };
}

void TCreateClimMenu::SetCreateClimMenuCaptions() {
    SetCaption(LangText(" Create climate file", " Créer fichier climatique"));
    LabelFname.SetCaption(LangText("File Name ", "Nom de fichier "));
    FileNameLabel.SetCaption(LabelFname.Caption());
    LabelDesc.SetCaption("Description");
    LabelDescription.SetCaption(LabelDesc.Caption());
    Labelsel.SetCaption(LangText("Selected Rain, ETo, Temperature and CO2 file",
                                 "Fichier de Pluie, ETo et Température sélectionné"));
    RadioRain.SetCaption(LangText("Rain", "Pluie"));
    RadioETo.SetCaption("ETo");
    RadioTemp.SetCaption("Temp");
    RadioCO2.SetCaption("CO2");
    LabelRainF.SetCaption(RadioRain.Caption());
    LabelEToF.SetCaption("ETo");
    LabelTempF.SetCaption("Temp");
    LabelCO2F.SetCaption("CO2");
    GroupBoxDB.SetCaption(LangText(" Data Base ", " Base de données "));
    CancelButton.SetCaption(LangText("Cancel", "Annuler"));
    CreateClimButton.SetCaption(LangText("Create climate file", "Créer fichier climatique"));
    LabelKindButtons();
}

// Goes by the hidden FileExtEdit, so that edit has to be set before the call. The comparison is
// case sensitive, and any text other than the three tested, such as "PLU" or an empty one, gives
// the rain captions.
void TCreateClimMenu::LabelKindButtons() {
    const std::string kind = FileExtEdit.Text();
    if (kind == "ETo") {
        SelectButton.SetCaption(
            LangText("Select file from ETo Data Base", "Sélectionner le fichier de la base de données ETo"));
        CreateButton.SetCaption(LangText("Create a new ETo file", "Créer un nouveau fichier ETo"));
    } else if (kind == "TMP") {
        SelectButton.SetCaption(LangText("Select file from Temperature Data Base",
                                         "Sélectionner le fichier de la base de données Température"));
        CreateButton.SetCaption(
            LangText("Create a new Temperature file", "Créer un nouveau fichier Température"));
    } else if (kind == "CO2") {
        SelectButton.SetCaption(
            LangText("Select file from CO2 Data Base", "Sélectionner le fichier de la base de données CO2"));
        CreateButton.SetCaption(LangText("Create a new CO2 file", "Créer un nouveau fichier CO2"));
    } else {
        SelectButton.SetCaption(LangText("Select file from Rain Data Base",
                                         "Sélectionner le fichier de la base de données Pluie"));
        CreateButton.SetCaption(LangText("Create a new Rain file", "Créer un nouveau fichier Pluie"));
    }
}

// Emptied once per showing: the window becomes active again after each of its dialogs, and what was
// chosen meanwhile must stay.
void TCreateClimMenu::FormActivate(ui::Control&) {
    if (!newShowing_) {
        SetCreateClimMenuCaptions();
        return;
    }
    newShowing_ = false;
    periodToTell_ = false;
    ClimateFit.reset();
    FileExtEdit.SetText("PLU");
    SetCreateClimMenuCaptions();
    EditFileName.SetText("");
    EditDescription.SetText("");
    WarningLabel.SetCaption("");
    CreateClimButton.Enabled = true;
    EditExtension.SetText("CLI");
    // Listed in the order of the fields of PeriodsBefore. These days, the snapshot and the climate
    // in force all have to be taken before ResetClimateComponents below, or they would describe
    // the emptied climate.
    before_ = {Crop.FirstCropDay, Crop.LastCropDay, Simulation.PeriodFollowsCrop, Simulation.FirstSimDay,
               Simulation.LastSimDay};
    stateBefore_.emplace();
    climateBefore_ = ClimateInForce::Now();
    ResetClimateComponents();
    // Holds pointers to the members, so that clearing a name in the loop empties the member
    // itself. CO2 is not among the series that can be offered.
    const std::pair<const char*, std::string*> offered[] = {
        {"PLU", &offeredRain_}, {"ETo", &offeredETo_}, {"TMP", &offeredTemperature_}};
    for (const auto& [kind, name] : offered) {
        if (name->empty()) continue;
        try {
            LoadClimateComponent(kind, *name, CreateClimNoFileTexts);
        } catch (const std::exception&) {
            // A series that cannot be read is simply not offered: it can still be picked or made here.
        }
        // Reached after a failed load too, so an offer serves one showing and does not come back
        // in the next.
        name->clear();
    }
    // ResetClimateComponents has already filled the edits, but before the offered series were
    // loaded; this second pass shows them and settles again whether a file can be created.
    ShowSelectedClimateFiles();
    // The direct call of ChooseKind sets the kind, captions and emphasis whether or not checking
    // the button raises a click.
    RadioRain.SetChecked(true);
    ChooseKind(RadioRain, 1, "PLU");
    RestoreOnClose = true;
}

// Only stores the names. FormActivate loads them, so the call has to come before the window is
// shown.
void TCreateClimMenu::OfferSeries(const std::string& Rain, const std::string& ETo,
                                  const std::string& Temperature) {
    offeredRain_ = Rain;
    offeredETo_ = ETo;
    offeredTemperature_ = Temperature;
}

void TCreateClimMenu::ResetClimateComponents() {
    EmptyClimateComponents(CreateClimNoFileTexts);
    ShowSelectedClimateFiles();
}

void TCreateClimMenu::EmphasizeKindRadio(ui::RadioButton& Chosen) {
    for (ui::RadioButton* r : {&RadioRain, &RadioETo, &RadioTemp, &RadioCO2}) {
        const bool chosen = r == &Chosen;
        r->Font.Style = chosen ? static_cast<unsigned>(ui::fsBold) : 0u;
        r->Font.Size = chosen ? 10 : 8;
        r->Font.Color = chosen ? ui::clBlue : ui::clNavy;
    }
}

// The one place where the kind changes, keeping the number in ClimDataKind (0 ETo, 1 rain, 2
// temperature, 3 CO2) in step with the text in FileExtEdit. The text has to be set before
// LabelKindButtons, which reads it.
void TCreateClimMenu::ChooseKind(ui::RadioButton& Radio, int Kind, const char* Ext) {
    ClimDataKind = Kind;
    FileExtEdit.SetText(Ext);
    LabelKindButtons();
    EmphasizeKindRadio(Radio);
    // No new CO2 file can be made here.
    CreateButton.Enabled = Kind != 3;
}

void TCreateClimMenu::RadioRainClick(ui::Control&) {
    ChooseKind(RadioRain, 1, "PLU");
}

void TCreateClimMenu::RadioEToClick(ui::Control&) {
    ChooseKind(RadioETo, 0, "ETo");
}

void TCreateClimMenu::RadioTempClick(ui::Control&) {
    ChooseKind(RadioTemp, 2, "TMP");
}

void TCreateClimMenu::RadioCO2Click(ui::Control&) {
    ChooseKind(RadioCO2, 3, "CO2");
}

// The dialog's outcome is not asked for: the edits are filled again from the shared climate,
// whatever was chosen.
void TCreateClimMenu::SelectButtonClick(ui::Control&) {
    dialogs::SelectClimateSeriesFile(FileExtEdit.Text());
    ShowSelectedClimateFiles();
}

void TCreateClimMenu::CreateButtonClick(ui::Control&) {
    CreateMenu->ShowModal();
    ShowSelectedClimateFiles();
}

// Copies the shared names and descriptions into the edits, so it has to follow each change of a
// component. A ClimRecord without records means the chosen series give no usable data set:
// ClimDataSetDescription then appears as the warning and the create button is disabled. One record
// is enough to enable it.
void TCreateClimMenu::ShowSelectedClimateFiles() {
    RainFileEdit.SetText(ShownFileName(RainFile));
    RainName.SetText(RainDescription);
    EToFileEdit.SetText(ShownFileName(EToFile));
    EToName.SetText(EToDescription);
    TempFileEdit.SetText(ShownFileName(TemperatureFile));
    TempName.SetText(TemperatureDescription);
    CO2FileEdit.SetText(ShownFileName(CO2File));
    CO2Name.SetText(CO2Description);
    const bool overlap = ClimRecord.RecordCount >= 1;
    WarningLabel.SetCaption(overlap ? std::string() : ClimDataSetDescription);
    CreateClimButton.Enabled = overlap;
}

void TCreateClimMenu::CreateClimButtonClick(ui::Control&) {
    std::string name = EditFileName.Text();
    if (!ValidNewFileName(DataPath, name, EditExtension.Text(), false)) {
        EditFileName.SetFocus();
        return;
    }
    // Through the editors' one save step: a new file that cannot be written, read back or taken never
    // becomes the climate in use, and leaves nothing on disk; the dialog stays open with the series
    // chosen. The new climate keeps the days the user set where its data hold them, as every change of
    // climate does, and is taken through the step of a climate change: a climate the crop cannot start
    // in is refused so too.
    const std::string file = name + "." + "CLI";
    const std::string description = EditDescription.Text();
    EditorSave save;
    save.FullName = DataPath + file;
    // Writes to the path it is handed, while the globals get the final name in the data folder.
    // The components come from the shared climate as last chosen, not from the edits.
    save.Write = [&](const std::string& Path) {
        SaveClimateFile(Path, description, TemperatureFile, EToFile, RainFile, CO2File);
        ClimFile = file;
        ClimFileFull = DataPath + file;
        ClimDescription = description;
    };
    // What is read is thrown away; the step serves only to find out whether the written file can
    // be loaded.
    save.ReadBack = [](const std::string& Path) {
        std::string read, temperature, eto, rain, co2;
        LoadClimateFile(Path, read, temperature, eto, rain, co2);
    };
    // Filled by the Take step while SaveEditedFile runs. It moves to ClimateFit only after
    // success, so a refused attempt leaves ClimateFit empty.
    std::optional<GrowingPeriodFit> fit;
    save.Take = [this, &fit]() -> EnvironmentResult {
        // The user's days are put back first, because the fitting after it works on the crop and
        // period as they then stand. A refusal here ends the step with no fit made.
        if (EnvironmentResult refused = KeepDaysInNewClimate(
                before_.CropFirst, before_.CropLast, before_.FollowsCrop, before_.SimFirst, before_.SimLast))
            return refused;
        fit = FitGrowingPeriodToChangedClimate(climateBefore_ ? *climateBefore_ : ClimateInForce{});
        return RefusalOfFit(*fit);
    };
    if (const EnvironmentResult refused = SaveEditedFile(save)) {
        ShowRefusal(*refused);
        EditFileName.SetFocus();
        return;
    }
    // Has to be cleared before the window closes, or FormClose would put the old climate back over
    // the new one.
    RestoreOnClose = false;
    periodToTell_ = true;
    ClimateFit = std::move(fit);
    ModalResult = ui::mrOk;
    dialogs::RefreshFileSelection();
    SelectSimpleMenu->FileListBox1.Update();
}

void TCreateClimMenu::CancelButtonClick(ui::Control&) {
    RestoreOnClose = true;
}

// Runs however the window is closed and leaves the decision to RestoreOnClose. Without a snapshot
// there is nothing to give back.
void TCreateClimMenu::FormClose(ui::Control&, ui::TCloseAction&) {
    if (!RestoreOnClose) return;
    if (stateBefore_) RaiseIfRefused(GiveBack(ClimFileFull, *stateBefore_));
}

// The flag is cleared before anything is compared, so each new file is reported at most once, even
// when there turns out to be nothing to tell.
void TCreateClimMenu::TellChangedPeriod() {
    if (!periodToTell_) return;
    periodToTell_ = false;
    const rep_sim& s = Simulation;
    // A period that follows the crop follows it into the new data without a word: that is what was set.
    if (before_.FollowsCrop || (s.FirstSimDay == before_.SimFirst && s.LastSimDay == before_.SimLast)) return;
    std::string message =
        LangText("The simulation period set before does not fit the data of the new climate file.",
                 "La période de simulation définie auparavant ne convient pas aux données du nouveau fichier "
                 "climatique.") +
        std::string("\n") + LangText("It now runs from ", "Elle va maintenant du ") +
        rt::Trim(DayNumberToText(s.FirstSimDay)) + LangText(" to ", " au ") +
        rt::Trim(DayNumberToText(s.LastSimDay)) + ".";
    // Added only when the whole period lies within the crop's days, both ends included. With a
    // crop from day 100 to 200, a period from 120 to 200 gets the sentence, while one from 90 to
    // 200 does not.
    if (s.FirstSimDay >= Crop.FirstCropDay && s.LastSimDay <= Crop.LastCropDay)
        message += std::string("\n") + LangText("The off-season conditions are not used in this period.",
                                                "Les conditions hors saison ne sont pas utilisées dans cette "
                                                "période.");
    ui::ShowMessage(message);
}

// Does nothing while the form has not been created. The offer is passed on even when empty, which
// replaces any names left from an earlier one.
void OpenCreateClimMenu(const OfferedClimSeries& offered) {
    if (!CreateClimMenu) return;
    CreateClimMenu->OfferSeries(offered.Rain, offered.ETo, offered.Temperature);
    CreateClimMenu->ShowModal();
}
