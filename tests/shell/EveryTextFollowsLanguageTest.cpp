// Every window of the program opened in English and then in French: a caption, label, button, check
// box, radio button, group title, radio item, tab or grid heading that a person sees and that reads the
// same in both languages is English left in the French window, unless it is a word both languages share.
// A window added to CreateAllForms() is swept without a change here.
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/Project.h"
#include "dialogs/ConfirmUnit.h"
#include "dialogs/SaveAsDialog.h"
#include "run/UpdateWindow.h"
#include "shell/AllForms.h"
#include "shell/Main.h"
#include "shell/OpenUnit.h"
#include "shell/Select.h"
#include "support/AsOpened.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUser.h"
#include "ui/Ui.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>

namespace {

// What a person reads on a window, by where it stands ("Form.Control", with the item or cell).
using Texts = std::map<std::string, std::string>;

std::string Where(const ui::Control& c) {
    const ui::Form* form = c.OwnerForm();
    return (form && form != &c ? form->Name + "." : std::string()) + c.Name;
}

void Collect(const ui::Control& c, Texts& texts, Texts& fileSlots) {
    using ui::ControlType;
    const std::string at = Where(c);
    // Every text that can show an empty file slot, boxes and cells included.
    if (const auto* edit = dynamic_cast<const ui::CustomEdit*>(&c)) fileSlots[at] = edit->Text();
    if (c.Type() == ControlType::ComboBox) fileSlots[at] = static_cast<const ui::ComboBox&>(c).Text();
    if (c.Type() == ControlType::StringGrid) {
        const auto& grid = static_cast<const ui::StringGrid&>(c);
        for (int r = 0; r < grid.RowCount(); ++r)
            for (int col = 0; col < grid.ColCount(); ++col)
                fileSlots[at + " cell " + std::to_string(col) + "," + std::to_string(r)] = grid.Cells(col, r);
    }
    switch (c.Type()) {
    case ControlType::Form:
    case ControlType::Label:
    case ControlType::Button:
    case ControlType::SpeedButton:
    case ControlType::CheckBox:
    case ControlType::RadioButton:
    case ControlType::GroupBox:
    case ControlType::Panel:
        texts[at] = c.Caption();
        break;
    case ControlType::TabSheet:
        if (static_cast<const ui::TabSheet&>(c).TabVisible) texts[at] = c.Caption();
        break;
    case ControlType::RadioGroup: {
        const auto& group = static_cast<const ui::RadioGroup&>(c);
        texts[at] = c.Caption();
        for (size_t i = 0; i < group.Items.size(); ++i)
            texts[at + " item " + std::to_string(i)] = group.Items[i];
        break;
    }
    case ControlType::Image: {
        // The words drawn on a chart (its axes' months and names) are read as much as a label.
        const auto& ops = static_cast<const ui::Image&>(c).Picture.Ops;
        for (size_t i = 0; i < ops.size(); ++i)
            if (ops[i].Kind == ui::DrawKind::TextOut) texts[at + " text " + std::to_string(i)] = ops[i].Text;
        break;
    }
    case ControlType::StringGrid: {
        const auto& grid = static_cast<const ui::StringGrid&>(c);
        for (int r = 0; r < grid.RowCount(); ++r)
            for (int col = 0; col < grid.ColCount(); ++col) {
                if (r >= grid.FixedRows && col >= grid.FixedCols) continue; // headings only
                if (grid.ColWidths(col) <= 0 || grid.RowHeights(r) <= 0) continue;
                texts[at + " cell " + std::to_string(col) + "," + std::to_string(r)] = grid.Cells(col, r);
            }
        break;
    }
    default:
        break;
    }
    if (!texts.count(at) && !c.Caption().empty()) fileSlots[at] = c.Caption();
    for (const ui::Control* child : c.Controls())
        if (child->Visible) Collect(*child, texts, fileSlots);
}

std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::string();
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// What a person reads on every window in one language, and the texts that the user's files give (their
// descriptions and horizon names), which read as written in any language.
struct Sweep {
    std::map<std::string, Texts> Windows;
    // The other texts of the windows (boxes, grid cells, captions not swept above).
    std::map<std::string, Texts> OtherTexts;
    std::set<std::string> FileTexts;
};

// Every window as a person meets it in one language: the program started in that language (its state
// set up then, as the start window does after the choice), each window opened in turn; in a fresh
// program, or with the first run of the shipped example project loaded.
Sweep ReadEveryWindow(int language, bool example) {
    test::ProgramFolder folder;
    Language = language;
    CreateAllForms();
    LoadInitialSettings();
    Sweep sweep;
    if (example) {
        folder.CopyResource("DATA");
        LoadProjectRun(folder.Path("DATA/Wageningen.PRM"), 1);
        const std::pair<const std::string*, const std::string*> files[] = {
            {&ClimFile, &ClimDescription},
            {&TemperatureFile, &TemperatureDescription},
            {&EToFile, &EToDescription},
            {&RainFile, &RainDescription},
            {&CropFile, &CropDescription},
            {&IrrigationFile, &IrrigationDescription},
            {&SoilFile, &SoilDescription},
            {&GroundWaterFile, &GroundWaterDescription},
            {&ManagementFile, &ManagementDescription},
            {&CalendarFile, &CalendarDescription},
            {&MultipleProjectFile, &MultipleProjectDescription}};
        for (const auto& file : files)
            if (*file.first != NoFileName) sweep.FileTexts.insert(Trimmed(*file.second));
        for (const rep_SoilHorizon& horizon : SoilHorizons)
            sweep.FileTexts.insert(Trimmed(horizon.HorizonName));
    }
    // The question and the file selection take their texts from whoever asks: they are read as their
    // openers show them.
    test::ScriptedUser& user = dynamic_cast<test::ScriptedUser&>(ui::App().CurrentDriver());
    for (ui::Form* asker : {static_cast<ui::Form*>(ConfirmForm), static_cast<ui::Form*>(SelectMenu)})
        user.OnModal(asker->Name,
                     [&](ui::Form& f) { Collect(f, sweep.Windows[f.Name], sweep.OtherTexts[f.Name]); });
    AskConfirm(LangText("Save changes", "Enregistrer les modifications"),
               LangText("to Crop File ?", "au Fichier de Culture ?"), true);
    MainMenu->FileExtEdit.SetText("CRO");
    MainMenu->SelectButtonClick(*MainMenu);
    Language = language;
    for (ui::Form* form : ui::App().Forms()) {
        if (form == ConfirmForm || form == SelectMenu) continue;
        test::OpenAsTheProgramDoes(user, *form, [&](ui::Form& shown) {
            // The start window takes the language from its own list, where the person picks it.
            if (&shown == OpenMenu) OpenMenu->ComboBoxLanguage.Pick(language);
            Language = language;
            if (shown.Showing()) Collect(shown, sweep.Windows[shown.Name], sweep.OtherTexts[shown.Name]);
            // The start window relabels itself only when the language is picked, never on showing: it is
            // left in English, as the program starts it, for the tests that come after.
            if (&shown == OpenMenu && shown.Showing()) {
                OpenMenu->ComboBoxLanguage.Pick(0);
                Language = language;
            }
        });
        ui::App().HideAll();
    }
    return sweep;
}

// Words a French window rightly shows as they are in English.
const std::set<std::string>& SharedWords() {
    static const std::set<std::string> words{
        // French words spelt as the English ones, used in the same sense.
        "Absent", "absent", "Altitude", "Coefficients", "Date", "date", "Description", "description",
        "Drainage", "Expansion", "Germination", "germination", "horizon", "Info", "Irrigation", "Latitude",
        "Maximum", "Minimum", "Mode", "Observation", "observations", "OK", "optimal", "Production",
        "relative", "Saturation", "Simulation", "Station", "Total", "total", "Transpiration", "Version",
        // The month abbreviations both languages share.
        "Jan", "Mar", "Jun", "Jul", "Sep", "Oct", "Nov",
        // The model's symbols and their abbreviations, written alike in both languages.
        "a", "adj", "b", "b0", "b1", "b2", "CC", "CCini", "CCo", "CCx", "CGC", "CN", "CO2", "EC", "ECe",
        "ECsw", "ECw", "ET", "ETo", "FC", "gwt", "HI", "HIo", "KcTr", "Kr", "Ks", "Ksat", "max", "Nr", "p",
        "PWP", "RAW", "SAT", "sen", "TAW", "tau", "Temp", "Tmax", "Tmaximum", "Tmin", "Tminimum", "w", "WP",
        "x",
        // Units and their parts (Celsius a name), and the letters of the hydrologic soil groups.
        "C", "Celsius", "cm", "cm2", "dS", "F", "g", "ha", "kPa", "m", "m2", "mm", "ppm", "t", "ton", "vol",
        "A", "B", "D",
        // The antecedent moisture classes are numbered alike, and pore sizes run from micro to macro in both.
        "II", "macro",
        // The program's name, and the tags its pictures of the input files carry: the files' extensions
        // (the program's "SLV" and the run's "RUN" among them), the same in every language.
        "Selvanor", "CAL", "CLI", "CRO", "GWT", "IRR", "MAN", "OBS", "OFF", "RUN", "SIM", "SLV", "SOL", "SW0",
        // The degree-day rule's symbols, drawn in its formulas.
        "GDD", "Tavg", "Tbase", "Tupper",
        // The run window's picture of the initial conditions, a word of both languages.
        "Initial",
        // The effective-rainfall method as the program settings name it in both languages.
        "USDA"};
    return words;
}

// The texts that are the same in every language by the window's own rule: the soil settings' state of the
// curve number reads "Adjusted" or "Fixed", the harvest list's "DAP" is the output files' symbol, and the
// results viewer's first heading row holds, past day, month and year, the symbols of the output file's
// columns as the file writes them.
bool KeptInEveryLanguage(const std::string& at) {
    static const std::set<std::string> controls{"RunoffSetting.LabelCNd",
                                                "HarvestMenu.StringGridCuts cell 2,0"};
    static const std::regex symbols(R"(ResultsMenu\.OutputGrid cell ([3-9]|\d\d+),0)");
    return controls.count(at) > 0 || std::regex_match(at, symbols);
}

// File names and folders are the user's data, the same in every language: "(None)" is the name the
// files give to no file, and the output files are named after the user's prefix.
std::string WithoutFileNames(const std::string& text) {
    static const std::regex names(R"(\(None\)|\S*/\S*|\S*\.[A-Za-z][A-Za-z0-9]{1,3}\b)");
    if (Trimmed(text) == OutputFilePrefix) return std::string();
    return std::regex_replace(text, names, " ");
}

// Words are runs of letters and digits (accented letters included); signs such as ° or ► are not.
bool SharedByBothLanguages(const std::string& text) {
    static const std::regex word(R"(([A-Za-z0-9]|\xc3[\x80-\xbf])+)");
    const std::string rest = WithoutFileNames(text);
    for (auto it = std::sregex_iterator(rest.begin(), rest.end(), word); it != std::sregex_iterator(); ++it) {
        // A number runs into its unit ("0.15m").
        const std::string run = it->str();
        const size_t letters = run.find_first_not_of("0123456789");
        if (letters == std::string::npos) continue;
        const std::string w = run.substr(letters);
        if (!SharedWords().count(w)) return false;
    }
    return true;
}

TEST(AllWindows, EveryTextAPersonReadsFollowsTheLanguage) {
    test::ScriptedUser user;
    user.Unattended();
    struct Installed {
        ~Installed() { Language = 0; }
    } installed;
    for (bool example : {false, true}) {
        SCOPED_TRACE(example ? "example project" : "fresh program");
        const Sweep english = ReadEveryWindow(0, example);
        const Sweep french = ReadEveryWindow(1, example);
        ASSERT_GT(english.Windows.size(), 40u) << "the windows did not open";
        for (const auto& [window, texts] : english.Windows) {
            auto fr = french.Windows.find(window);
            ASSERT_NE(fr, french.Windows.end()) << window << " opens in English only";
            for (const auto& [at, text] : texts) {
                auto other = fr->second.find(at);
                if (other == fr->second.end() || other->second != text) continue;
                if (SharedByBothLanguages(text) || english.FileTexts.count(Trimmed(text))) continue;
                if (KeptInEveryLanguage(at)) continue;
                ADD_FAILURE() << at << " reads \"" << text << "\" in French too";
            }
        }
        // "(None)" is what the files store for no file; a French window shows "(Aucun)".
        for (const auto* texts : {&french.Windows, &french.OtherTexts})
            for (const auto& [window, shown] : *texts)
                for (const auto& [at, text] : shown)
                    if (text.find(NoFileName) != std::string::npos)
                        ADD_FAILURE() << at << " shows the empty file slot as \"" << text << "\" in French";
    }
}

ui::Control* FindControl(ui::Control& parent, const std::string& name) {
    for (ui::Control* c : parent.Controls()) {
        if (c->Name == name) return c;
        if (ui::Control* found = FindControl(*c, name)) return found;
    }
    return nullptr;
}

ui::Form* FindForm(const std::string& name) {
    for (ui::Form* form : ui::App().Forms())
        if (form->Name == name) return form;
    return nullptr;
}

// Texts a French window once showed in English (or cut), each where a person reads it, in a program
// started in French.
TEST(AllWindows, TextsOnceLeftInEnglishReadInFrench) {
    test::ScriptedUser user;
    user.Unattended();
    struct Installed {
        ~Installed() { Language = 0; }
    } installed;
    ReadEveryWindow(1, false); // every window shown once, in a program started in French
    UpdateSimForm->SetUpdateCaptions();
    struct Row {
        const char* Window;
        const char* Control;
        const char* French;
    };
    const Row rows[] = {
        {"ConfirmForm", "BitBtnYes", "Oui"},
        {"ConfirmForm", "BitBtnNo", "Non"},
        {"RunMenu", "RadioButtonSave", "Oui "},
        {"RunMenu", "RadioButtonNoSave", "Non "},
        {"ConfirmForm", "BitBtnCancel", "Annuler"},
        {"UpdateSimForm", "LabelPWP", "PFP"},
        {"UpdateSimForm", "LabelFC", "CC"},
        {"UpdateSimForm", "LabelSAT", "Saturation"},
        {"IrrigationMenu", "LabelThrFC", "CC"},
        {"IrrigationMenu", "LabelThrTAW", "RU"},
        {"IrrigationMenu", "LabelThrPWP", "PFP"},
        {"IrrigationMenu", "LabelInetFC", "CC "},
        {"IrrigationMenu", "LabelInetTAW", "RU"},
        {"IrrigationMenu", "LabelInetPWP", "PFP "},
        {"DisplayIrriForm", "LabelThrFC", "CC"},
        {"DisplayIrriForm", "LabelThrPWP", "PFP"},
        {"DisplayIrriForm", "LabelThrTAW", "RU"},
        {"DisplayIrriForm", "LabelInetFC", "CC "},
        {"DisplayIrriForm", "LabelInetTAW", "RU"},
        {"ResultsMenu", "FileBox", " Sélectionner fichier Output "},
        {"ImportClimMenu", "SelectedFileEdit", "(aucun)"},
        {"ImportClimMenu", "SelectedFileEdit2", "(aucun)"},
    };
    for (const Row& row : rows) {
        ui::Form* form = FindForm(row.Window);
        ASSERT_NE(form, nullptr) << row.Window;
        ui::Control* c = FindControl(*form, row.Control);
        ASSERT_NE(c, nullptr) << row.Window << "." << row.Control;
        const auto* edit = dynamic_cast<const ui::CustomEdit*>(c);
        EXPECT_EQ(edit ? edit->Text() : c->Caption(), row.French) << row.Window << "." << row.Control;
    }

    // The series records of a program started in French, and the old name of a file not yet saved.
    for (const rep_clim* record : {&RainRecord, &EToRecord, &TemperatureRecord}) {
        EXPECT_EQ(record->PeriodStartText, "toute date");
        EXPECT_EQ(record->PeriodEndText, "toute date");
    }
    bool oldNameShown = false;
    user.OnModal("CopyMenu", [&](ui::Form& f) {
        EXPECT_EQ(static_cast<TCopyMenu&>(f).EditOldName.Text(), "(Aucun)");
        oldNameShown = true;
    });
    Language = 1;
    EXPECT_FALSE(AskSaveAs(NoFileName, "CRO", ""));
    EXPECT_TRUE(oldNameShown);
}

} // namespace
