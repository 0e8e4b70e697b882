// The project display: layout, captions, the run shown and the program-settings page.
#include "project/windows/ProjectCharact.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/ProgramSettings.h"
#include "core/Project.h"
#include "core/RunDays.h"
#include "dialogs/ValidatedInput.h"
#include "project/windows/ProgramSettingsPage.h"
#include "project_files/ProjectWorkFiles.h"
#include "project_files/RunPeriods.h"
#include "runtime/Files.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <vector>

// OpenProjectCharMenu returns without doing anything while this is null.
TProjectCharMenu* ProjectCharMenu = nullptr;

namespace {

// Layout of the content page's file rows.
constexpr int TitleLeft = 10, TitleWidth = 130;
// The columns leave 8 pixels between them: the file name ends at 146 + 190 = 336 and the
// description starts at 344. The description ends at 884, inside the group boxes of 900.
constexpr int FileLeft = 146, FileWidth = 190;
constexpr int DescriptionLeft = 344, DescriptionWidth = 540;
// Rows 22 apart with file boxes 17 high leave 5 pixels between two boxes.
constexpr int RowHeight = 22, TextHeight = 17;

// Returns a std::string, so that the chosen text can be joined with + to literals and numbers.
std::string L(const char* en, const char* fr) {
    return LangText(en, fr);
}

// The first `count` characters of a UTF-8 text.
std::string FirstCharacters(const std::string& text, int count) {
    // i counts bytes and n counts characters, since an accented letter takes more than one byte in
    // UTF-8.
    size_t i = 0;
    for (int n = 0; i < text.size() && n < count; ++n) {
        ++i;
        // Bytes of the form 10xxxxxx continue the character before them. For "é", stored as C3 A9,
        // the step above passes C3 and this loop passes A9, so the cut cannot fall between the
        // two.
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            ++i;
    }
    // A text shorter than the count comes back whole, and a count of zero or less gives an empty
    // text.
    return text.substr(0, i);
}

// Removes the padding that the field width puts around a short number, so that it can stand inside
// a sentence.
std::string Trimmed(int value, int width) {
    return rt::Trim(rt::FormatInt(value, width));
}

// "nd", "rd" or "th" after a year number other than 1.
const char* OrdinalSuffix(int n) {
    return n == 2 ? "nd" : n == 3 ? "rd" : "th";
}

// Works through a const row because a FileRow refers to the form's own labels. The offset of 2
// centres the 13-pixel texts on the 17-pixel file box: (17 - 13) / 2 = 2.
void PlaceRow(const FileRow& row, int top) {
    row.Title.SetBounds(TitleLeft, top + 2, TitleWidth, 13);
    row.File.AutoSize = false;
    row.File.SetBounds(FileLeft, top, FileWidth, TextHeight);
    row.File.Color = ui::clSilver;
    row.File.Layout = ui::tlCenter;
    row.Description.AutoSize = false;
    row.Description.SetBounds(DescriptionLeft, top + 2, DescriptionWidth, 13);
}

// Stacks the rows of one group box, 28 pixels apart from 18 down. The constructor gives a box of n
// rows a height of 24 + 28n: with 12 rows the last text ends at 18 + 11 * 28 + 26 = 352 in a box
// of 360. A change of the step here needs the same change in those heights. Across, the text ends
// at width - 112 and the value starts at width - 108.
void PlaceSettings(const std::vector<SettingRow>& rows, int width) {
    int top = 18;
    for (const SettingRow& r : rows) {
        r.Text.AutoSize = false;
        r.Text.WordWrap = true;
        r.Text.SetBounds(8, top, width - 120, 26);
        r.Value.AutoSize = false;
        r.Value.SetBounds(width - 108, top, 96, 13);
        r.Value.Alignment = ui::taRightJustify;
        r.Value.Font.Style = ui::fsBold;
        top += 28;
    }
}

} // namespace

// ------------------------------------------------------------------------------------------- Texts

std::string ProjectYearText(int YearNr) {
    // Year 1 is handled before any ordinal is built, as OrdinalSuffix has no "st". Year 3 gives
    // "3rd year (Not a Seeding/Planting year)" in English and starts with "3e année" in French.
    if (YearNr == 1) return L("Seeding/Planting year", "Année de Semis/Repiquage");
    const std::string n = Trimmed(YearNr, 4);
    if (Language == 1) return n + "e année (Pas une année de Semis/Repiquage)";
    return n + OrdinalSuffix(YearNr) + " year (Not a Seeding/Planting year)";
}

// The kind comes from the caller, but sown or transplanted and the planting method are read from
// the crop in use, so the text is right for that crop and not for an arbitrary file. The year
// number matters for forage alone; the other kinds ignore it.
std::string ShowCropTypeAndYear(int YearNr, int CropKind) {
    if (CropKind == CropKindForage) {
        std::string text =
            L("Herbaceous forage crop (perennial) -  ", "Culture fourragère herbacée (vivace) -  ");
        // Year 1 names how the stand was established and returns at once; later years go on to say
        // that nothing is planted and add their number, for example "(2nd year)".
        if (YearNr == 1)
            return text + (Crop.FirstYearSown
                               ? L("Sowing year (1st year)", "Année de semis (1ère année)")
                               : L("Transplanting year (1st year)", "Année de repiquage (1ère année)"));
        text += Crop.FirstYearSown ? L("Not a sowing year", "Pas une année de semis")
                                   : L("Not a transplanting year", "Pas une année de repiquage");
        const std::string n = Trimmed(YearNr, 4);
        if (Language == 1) return text + " (" + n + "e année)";
        return text + " (" + n + OrdinalSuffix(YearNr) + " year)";
    }
    std::string text;
    switch (CropKind) {
    case CropKindLeafy:
        text = L("Leafy vegetable crop", "Culture végétale");
        break;
    case CropKindRootTuber:
        text = L("Root and Tuber crop", "Culture racinaire/tuberculeuse");
        break;
    // A kind that is neither forage, leafy nor root and tuber is described as a fruit or grain
    // crop, so an unknown number still gets a text.
    default:
        text = L("Fruit/Grain producing crop", "Culture de fruits/grains");
        break;
    }
    if (Crop.PlantingMethod == PlantingRegrowth) text += L(" (regrowth)", " (repousse)");
    return text;
}

// Shortcut for the crop in use: turns the day numbers into text and takes the kind from Crop. A
// run read from a project file goes to the overload with texts instead, since its dates and its
// crop kind can differ from those in use.
std::string ShowGrowingPeriodText(int YearNr, int FirstDay, int LastDay) {
    return ShowGrowingPeriodText(YearNr, rt::Trim(DayNumberToText(FirstDay)),
                                 rt::Trim(DayNumberToText(LastDay)), Crop.CropKind);
}

std::string ProjectDateText(int DayNr, bool WithYear) {
    int day = 0, month = 0, year = 0;
    DayNumberToDate(DayNr, day, month, year);
    std::string text = std::to_string(day) + " " + MonthName(month);
    // Asking for the year is not enough: a day number whose year stands for "no year" is still
    // written as day and month, so that the placeholder year does not reach the screen.
    if (WithYear && !WithoutYears(year)) text += " " + std::to_string(year);
    return text;
}

std::string ShowGrowingPeriodText(int YearNr, const std::string& FirstDay, const std::string& LastDay,
                                  int CropKind) {
    // Both words are chosen first and joined at the end, so the branches differ in wording alone.
    // A sown grain crop gives "Growing period:  Sowing: <first>  -  Maturity: <last>".
    std::string start, end;
    // A forage stand lives on after the season, so its period closes with "End" and not with
    // "Maturity". From year 2 on it also opens with "Start", as nothing is sown or planted then.
    if (CropKind == CropKindForage) {
        if (YearNr == 1) {
            // English follows the planting method, French the planting of the first year.
            start = Language == 1 ? (Crop.FirstYearSown ? "Semis " : "Repiquage")
                                  : (Crop.PlantingMethod == PlantingSown ? "Sowing" : "Transplanting");
        } else {
            start = L("Start", "Début");
        }
        end = L("  -  End: ", "  -  Fin: ");
    } else if (Crop.PlantingMethod == PlantingSown) {
        start = L("Sowing", "Semis");
        end = L("  -  Maturity: ", "  -  Maturité: ");
    } else if (Crop.PlantingMethod == PlantingTransplanted) {
        start = L("Transplanting", "Repiquage");
        end = L("  -  Maturity: ", "  -  Maturité: ");
    } else {
        // Planting methods other than sowing and transplanting, regrowth among them, have no
        // planting date to name and no maturity shown.
        start = L("Start", "Début");
        end = L("  -  End: ", "  -  Fin: ");
    }
    return L("Growing period:  ", "Période de croissance:  ") + start + ": " + FirstDay + end + LastDay;
}

// ------------------------------------------------------------------------------------------- Layout

std::array<FileRow, 14> TProjectCharMenu::FileRows() {
    // The order is a contract: the same index is used for the titles, the entries of a project
    // run, the texts for absent files and the list of files in use. The constructor also places
    // rows by number: 0 to 4 climate, 5 and 6 crop, 7 and 8 management, 9 and 10 soil, 11 to 13
    // simulation. Moving a row means changing those places together.
    return {{
        {LabelClimTitle, LabelClimFile, LabelClimDescription},
        {LabelTempTitle, LabelTempFile, LabelTempDescription},
        {LabelEToTitle, LabelEToFile, LabelEToDescription},
        {LabelRainTitle, LabelRainFile, LabelRainDescription},
        {LabelCO2Title, LabelCO2File, LabelCO2Description},
        {LabelCalendarTitle, LabelCalendarFile, LabelCalendarDescription},
        {LabelCropTitle, LabelCropFile, LabelCropDescription},
        {LabelIrriTitle, LabelIrriFile, LabelIrriDescription},
        {LabelManTitle, LabelManFile, LabelManDescription},
        {LabelSoilTitle, LabelSoilFile, LabelSoilDescription},
        {LabelPhreatTitle, LabelPhreatFile, LabelPhreatDescription},
        {LabelSWCiniTitle, LabelSWCiniFile, LabelSWCiniDescription},
        {LabelOffSeasonTitle, LabelOffSesonFile, LabelOffSeasonDescription},
        {LabelFieldDataTitle, LabelFieldDateFile, LabelFieldDateDescription},
    }};
}

// Follows the order of ProgramSettingTexts, so that explanation and value meet on the same row.
// The constructor slices the list by index: 0 to 11 crop, 12 field management, 13 to 17 soil, 18
// to 20 temperature, 21 to 24 rainfall.
std::array<SettingRow, 25> TProjectCharMenu::SettingRows() {
    return {{
        {LabelEvapDecText, LabelEvapDec},
        {LabelKeText, LabelKe},
        {LabelPerCCText, LabelPerCC},
        {LabelPZminText, LabelPZmin},
        {LabelZrExpText, LabelZrExp},
        {LabelKsRootText, LabelKsRoot},
        {LabelTAWText, LabelTAW},
        {LabelpText, Labelp},
        {LabelDelayText, LabelDelay},
        {LabelExpFText, LabelExpF},
        {LabelBetaText, LabelBeta},
        {LabelTopText, LabelTop},
        {LabelEvapZText, LabelEvapZ},
        {LabelROZText, LabelROZ},
        {LabelCNText, LabelCN},
        {LabelSDiffText, LabelSDiff},
        {LabelSSolubText, LabelSSolub},
        {LabelCRText, LabelCR},
        {LabelTminText, LabelTmin},
        {LabelTmaxText, LabelTmax},
        {LabelGDDText, LabelGDD},
        {LabelEffRainText, LabelEffRain},
        {LabelPercPeffText, LabelPercPeff},
        {LabelShowersText, LabelShowers},
        {LabelRootEvapText, LabelRootEvap},
    }};
}

// Sets positions, colours and event handlers, and leaves nearly every text to FormActivate, which
// writes the captions at each activation in the language then chosen.
TProjectCharMenu::TProjectCharMenu() : ui::Form("ProjectCharMenu") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 940, 700);

    // These two hidden controls carry the request from the Prepare methods to FormActivate and
    // PrepareRunSelector: the kind of project ("PRO", "PRM" or no file) and whether it is a
    // preview. They must keep their values although nobody sees them.
    EditTypeProject.SetBounds(8, 656, 60, 21);
    EditTypeProject.Visible = false;
    EditTypeProject.SetText(NoFileName);
    CheckBoxPrelimView.SetBounds(80, 656, 60, 17);
    CheckBoxPrelimView.Visible = false;

    FileInfoPanel.SetBounds(8, 6, 924, 46);
    ImageFileProject.SetBounds(8, 7, 32, 32);
    {
        ui::TCanvas& c = ImageFileProject.Canvas;
        c.Brush.Color = ui::clSilver;
        c.Pen.Color = ui::clNavy;
        c.Rectangle(0, 0, 32, 32);
        c.Font.Color = ui::clNavy;
        c.TextOut(4, 10, "PRO");
    }
    LabelProjFile.SetBounds(50, 7, 0, 13);
    LabelProjFile.Font.Style = ui::fsBold;
    LabelProjDescription.AutoSize = false;
    LabelProjDescription.SetBounds(50, 25, 866, 13);

    PageControlProj.SetBounds(8, 58, 924, 584);
    for (ui::TabSheet* t : {&TabSheetContent, &TabSheetCalendar, &TabSheetProg})
        t->SetBounds(4, 24, 916, 556);

    // ---- Content page ----
    MultiplePanel.SetBounds(8, 6, 330, 34);
    LabelRun.SetBounds(8, 10, 0, 13);
    EditNri.SetBounds(110, 6, 64, 21);
    // Typing is barred, so the run number changes through the spin button alone, whose handlers
    // keep it between 1 and RunCount.
    EditNri.ReadOnly = true;
    EditNri.TabStop = false;
    SpinButton1.SetBounds(176, 4, 18, 26);
    LabelRunTot.SetBounds(202, 10, 0, 13);
    PanelError.SetBounds(600, 4, 306, 56);
    PanelError.Color = ui::clFuchsia;
    LabelError.SetBounds(8, 4, 0, 13);
    LabelErrorProject.SetBounds(8, 20, 0, 13);
    LabelErrorFiles.SetBounds(8, 36, 0, 13);
    for (ui::Label* l : {&LabelError, &LabelErrorProject, &LabelErrorFiles}) {
        l->Font.Color = ui::clWhite;
        l->Font.Style = ui::fsBold;
    }

    const auto rows = FileRows();
    GroupBoxClimate.SetBounds(8, 64, 900, 130);
    // Five rows from 18 in steps of 22 start the last one at 106; its file box ends at 123, within
    // the 130 of the group box.
    for (int k = 0; k < 5; ++k)
        PlaceRow(rows[k], 18 + k * RowHeight);
    GroupBoxCrop.SetBounds(8, 196, 900, 102);
    PlaceRow(rows[5], 18);
    PlaceRow(rows[6], 18 + RowHeight);
    LabelTypeYear.SetBounds(FileLeft, 64, 0, 13);
    LabelTypeYear.Font.Color = ui::clNavy;
    GrowingPeriodlabel.SetBounds(FileLeft, 82, 0, 13);
    GrowingPeriodlabel.Font.Color = ui::clNavy;
    GroupBoxManagement.SetBounds(8, 300, 900, 64);
    PlaceRow(rows[7], 18);
    PlaceRow(rows[8], 18 + RowHeight);
    GroupBoxSoil.SetBounds(8, 366, 900, 64);
    PlaceRow(rows[9], 18);
    PlaceRow(rows[10], 18 + RowHeight);
    GroupBoxSimulation.SetBounds(8, 432, 900, 118);
    LabelSimTitle.SetBounds(TitleLeft, 20, TitleWidth, 13);
    FromSimLabel.SetBounds(FileLeft, 20, 0, 13);
    // A provisional place: once the dates are known, ToSimLabel is moved to just behind the text
    // of FromSimLabel.
    ToSimLabel.SetBounds(FileLeft + 160, 20, 0, 13);
    // Rows 11 to 13 get the factors 1 to 3, hence the tops 40, 62 and 84. The first line of the
    // box, at 20, is kept for the simulation period.
    for (int k = 11; k < 14; ++k)
        PlaceRow(rows[k], 18 + (k - 10) * RowHeight);

    // ---- Calendar page ----
    PageControlCalendar.SetBounds(4, 4, 908, 548);
    for (ui::TabSheet* t : {&TabSheetPeriod, &TabSheetCycle, &TabSheetSimPeriod})
        t->SetBounds(4, 24, 900, 520);
    LabelFirstMonth.SetBounds(8, 14, 0, 13);
    ComboBoxM1.SetBounds(110, 10, 70, 21);
    ScrollPanelMY.SetBounds(196, 6, 120, 30);
    EditPeriodY1.SetBounds(6, 4, 80, 21);
    SpinY1MY.SetBounds(92, 2, 18, 26);
    LegendPanel.SetBounds(520, 6, 370, 30);
    ShapeLegendCrop.SetBounds(8, 11, 24, 8);
    ShapeLegendCrop.Brush.Color = ui::clLime;
    LabelLegendCrop.SetBounds(38, 9, 0, 13);
    ShapeLegendSim.SetBounds(190, 11, 24, 8);
    ShapeLegendSim.Brush.Color = ui::clBlue;
    LabelLegendSim.SetBounds(220, 9, 0, 13);
    LayOutRunCalendar(CalendarView());
    for (ui::StringGrid* g : {&StringGridCropCalendarY, &StringGridSimCalendarY})
        LayOutPeriodGrid(*g, 8, 8, 884, 504);

    // ---- Program-settings page ----
    PanelPP.SetBounds(4, 4, 908, 548);
    LabelPPFile.SetBounds(8, 10, 0, 13);
    StaticTextPP.SetBounds(250, 10, 0, 13);
    StaticTextPP.Color = ui::clSilver;
    StaticTextPP.Font.Style = ui::fsBold;
    const auto settings = SettingRows();
    GroupBoxCropPP.SetBounds(8, 34, 444, 24 + 12 * 28);
    PlaceSettings({settings.begin(), settings.begin() + 12}, 444);
    // Starts 4 pixels under the crop box: that one ends at 34 + 24 + 12 * 28 = 394 and this one
    // starts at 398. The three boxes on the right are stacked with the same gap, so another row in
    // one of them moves the boxes below it.
    GroupBoxFieldPP.SetBounds(8, 34 + 28 + 12 * 28, 444, 24 + 28);
    PlaceSettings({settings[12]}, 444);
    GroupBoxSoilPP.SetBounds(458, 34, 442, 24 + 5 * 28);
    PlaceSettings({settings.begin() + 13, settings.begin() + 18}, 442);
    GroupBoxTempPP.SetBounds(458, 34 + 28 + 5 * 28, 442, 24 + 3 * 28);
    PlaceSettings({settings.begin() + 18, settings.begin() + 21}, 442);
    GroupBoxRainPP.SetBounds(458, 34 + 2 * 28 + 8 * 28, 442, 24 + 4 * 28);
    PlaceSettings({settings.begin() + 21, settings.end()}, 442);

    ReturnButton.SetBounds(620, 652, 160, 32);
    // Closes the window with a result other than that of the OK button. It starts hidden, and
    // PrepareForProject shows it for a preview.
    ReturnButton.ModalResult = ui::mrCancel;
    ReturnButton.Visible = false;
    BitBtn2.SetBounds(792, 652, 140, 32);
    BitBtn2.SetCaption("OK");
    BitBtn2.ModalResult = ui::mrOk;
    BitBtn2.Default = true;
    BitBtn2.Cancel = true;

    // The handlers capture this, so the form has to stay at its address for as long as its
    // controls can raise events.
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    SpinButton1.OnDownClick = [this](ui::Control& s) { SpinButton1DownClick(s); };
    SpinButton1.OnUpClick = [this](ui::Control& s) { SpinButton1UpClick(s); };
    PageControlProj.OnChange = [this](ui::Control& s) { PageControlProjChange(s); };
    ComboBoxM1.OnChange = [this](ui::Control& s) { ComboBoxM1Change(s); };
    SpinY1MY.OnDownClick = [this](ui::Control& s) { SpinY1MYDownClick(s); };
    SpinY1MY.OnUpClick = [this](ui::Control& s) { SpinY1MYUpClick(s); };
}

// ------------------------------------------------------------------------------------------- Captions

void TProjectCharMenu::SetProjectCharCaptions() {
    TabSheetContent.SetCaption(L("  Environment, Crop and Simulation files  ",
                                 "  Fichiers de l'environnement, des cultures et de la simulation  "));
    TabSheetCalendar.SetCaption(L(" Calendar  ", " Calendrier  "));
    TabSheetPeriod.SetCaption(L(" Graphical display  ", " Affichage graphique  "));
    TabSheetCycle.SetCaption(L(" Crop growing cycle  ", " Cycle de croissance  "));
    TabSheetSimPeriod.SetCaption(L(" Simulation period  ", " Période de simulation  "));
    TabSheetProg.SetCaption(L("  Program settings  ", "  Paramètres du programme  "));

    LabelError.SetCaption(L("ERROR", "ERREUR"));
    LabelErrorProject.SetCaption(L("Project cannot be loaded", "Le projet ne peut pas être chargé"));
    LabelErrorFiles.SetCaption(L("File(s) not found", "Fichier(s) non trouvé(s)"));
    LabelRun.SetCaption(L("Run", "Simulation"));

    GroupBoxClimate.SetCaption(L(" Climate ", " Climat "));
    GroupBoxCrop.SetCaption(L(" Crop ", " Culture "));
    GroupBoxManagement.SetCaption(L(" Management ", " Gestion "));
    GroupBoxSoil.SetCaption(L(" Soil ", " Sol "));
    GroupBoxSimulation.SetCaption(L(" Simulation ", " Simulation "));
    // One title for each row of FileRows, matched by index in the loop below.
    const std::array<std::pair<const char*, const char*>, 14> titles{{
        {"Climate", "Climat"},
        {"Temperature", "Température"},
        {"ETo", "ETo"},
        {"Rain", "Pluie"},
        {"CO2", "CO2"},
        {"Calendar", "Calendrier"},
        {"Crop", "Culture"},
        {"Irrigation", "Irrigation"},
        {"Field management", "Gestion du champ"},
        {"Soil profile", "Profil de sol"},
        {"Groundwater", "Nappe phréatique"},
        {"Initial conditions", "Conditions initiales"},
        {"Off-season", "Hors saison"},
        {"Field data", "Données de terrain"},
    }};
    const auto rows = FileRows();
    for (size_t k = 0; k < rows.size(); ++k)
        rows[k].Title.SetCaption(L(titles[k].first, titles[k].second));
    LabelSimTitle.SetCaption(L("Simulation period", "Période de simulation"));

    LabelFirstMonth.SetCaption(L("First month", "Premier mois"));
    LabelLegendCrop.SetCaption(L("crop growing cycle", "cycle de croissance"));
    LabelLegendSim.SetCaption(L("simulation period", "période de simulation"));

    LabelPPFile.SetCaption(L("Program parameters file:", "Fichier des paramètres du programme:"));
    GroupBoxCropPP.SetCaption(L(" Crop ", " Culture "));
    GroupBoxFieldPP.SetCaption(L(" Field management ", " Gestion du champ "));
    GroupBoxSoilPP.SetCaption(L(" Soil ", " Sol "));
    GroupBoxTempPP.SetCaption(L(" Air temperature ", " Température de l'air "));
    GroupBoxRainPP.SetCaption(L(" 10-day/monthly rainfall ", " Pluie décadaire/mensuelle "));
    // The explanations come from the table shared with the project update window; the values
    // beside them are written later by ShowSettingValues.
    const auto settings = SettingRows();
    for (size_t k = 0; k < settings.size(); ++k)
        settings[k].Text.SetCaption(L(ProgramSettingTexts[k].En, ProgramSettingTexts[k].Fr));

    ReturnButton.SetCaption(L(" Select Menu", " Menu Sélection"));
}

// ------------------------------------------------------------------------------------------- Callers

void TProjectCharMenu::PrepareForProject(const std::string& Kind, const std::string& FileName, bool Preview) {
    // Stores what is to be shown and reads nothing yet. The project is loaded by FormActivate when
    // the window opens, so this has to be called before ShowModal.
    SetCaption(L("  Display of project characteristics", "  Affichage des caractéristiques du projet"));
    EditTypeProject.SetText(Kind);
    LabelProjFile.SetCaption(FileName);
    // More than a matter of looks: FormActivate tests this flag to decide whether the runs are
    // loaded and which page opens.
    TabSheetContent.TabVisible = true;
    CheckBoxPrelimView.SetChecked(Preview);
    ReturnButton.Visible = Preview;
    FileInfoPanel.Visible = true;
    ImageFileProject.Visible = true;
}

void TProjectCharMenu::PrepareForProgramSettings(bool Preview, const std::string& Kind,
                                                 const std::string& FileName) {
    SetCaption(L("  Display of program settings", "  Affichage des paramètres du programme"));
    EditTypeProject.SetText(Kind);
    // Without a project the old file name may stay in the label, as FormActivate reads it only
    // when a kind is set.
    if (Kind != NoFileName) LabelProjFile.SetCaption(FileName);
    // Hiding the content page makes FormActivate open the settings page and skip the runs, even
    // when a project is named.
    TabSheetContent.TabVisible = false;
    CheckBoxPrelimView.SetChecked(Preview);
    ReturnButton.Visible = false;
    FileInfoPanel.Visible = false;
}

// ------------------------------------------------------------------------------------------- Activation

void TProjectCharMenu::FormActivate(ui::Control&) {
    // Works from the state left by one of the Prepare methods. With a project, its settings are
    // read first, then the run selector is set up, then run 1 is shown; without one, the files and
    // settings in use are shown.
    SetProjectCharCaptions();
    PanelError.Visible = false;
    // Hidden at each opening, as the calendar may still be visible from a project shown before.
    // PrepareRunSelector brings it back where it applies.
    TabSheetCalendar.TabVisible = false;

    if (rt::Trim(EditTypeProject.Text()) != NoFileName) {
        // The full name is kept in a member because the spin button handlers load further runs of
        // the same project from it. The trim removes blanks, since the label can hold a padded
        // name.
        projectFull_ = DataPath + rt::Trim(LabelProjFile.Caption());
        // Has to come before ShowRun: it sets DefaultTmin and DefaultTmax, which the temperature
        // row quotes when the run has no temperature file.
        LoadProgramSettingsForDisplay(projectFull_);
        if (TabSheetContent.TabVisible) {
            PrepareRunSelector(projectFull_);
            ShowRun();
        }
    } else {
        // Puts the defaults of the program back, since a project shown earlier may have left its
        // own there.
        DefaultTmin = ProgramSettings.DefaultTmin;
        DefaultTmax = ProgramSettings.DefaultTmax;
        MultiplePanel.Visible = false;
        ShowCurrentEnvironmentFiles();
        ShowCurrentProgramSettings();
    }

    if (TabSheetContent.TabVisible) {
        // PanelPP is set by hand in both branches, so that its visibility agrees with the page
        // whether or not choosing a page from code raises the change event.
        PageControlProj.SetActivePage(&TabSheetContent);
        PanelPP.Visible = false;
    } else {
        // Only the settings page is offered.
        PageControlProj.SetActivePage(&TabSheetProg);
        PanelPP.Visible = true;
    }
}

void TProjectCharMenu::ShowRun() {
    // Reads the project file again for the run in RunShown, so the rows follow the file as it is
    // on disk. One missing file is enough to bring up the error panel, and it goes away again at a
    // run whose files are all found.
    bool allFound = true;
    LoadProjectRunForDisplay(projectFull_, RunShown, allFound);
    PanelError.Visible = !allFound;
}

// ------------------------------------------------------------------------------------------- Runs

void TProjectCharMenu::PrepareRunSelector(const std::string& ProjectFileFull) {
    // A single project keeps these values: one run, and no selector on the page. Resetting
    // RunShown also stops a project opened later from starting at the run last looked at in
    // another.
    RunCount = 1;
    RunShown = 1;
    if (rt::Trim(EditTypeProject.Text()) == "PRM") {
        RunCount = CountProjectRuns(ProjectFileFull);
        MultiplePanel.Visible = true;
        LabelRunTot.SetCaption(L("out of ", "sur ") + rt::IntToStr(RunCount));
        EditNri.SetText(rt::FormatInt(RunShown, 8));
        // A preview gets the run selector but no calendar: the grids are filled from
        // MultipleProjectFileFull and Simulation.RunCount, which belong to the project in use and
        // not to the one previewed.
        if (!CheckBoxPrelimView.Checked()) {
            TabSheetCalendar.TabVisible = true;
            PageControlCalendar.SetActivePage(&TabSheetPeriod);
            ComboBoxM1.SetItemIndex(0);
            EditPeriodY1.SetText(rt::FormatInt(ClimRecord.PeriodStartYear, 8));
            // The order matters: preparing clears runs_ and the cells and sets the number of rows,
            // and filling then writes into those rows and draws the bars.
            PreparePeriodGrids();
            FillPeriodGridsFromProject();
        }
    } else {
        MultiplePanel.Visible = false;
    }
}

void TProjectCharMenu::SpinButton1DownClick(ui::Control&) {
    // At the first run the click is ignored, and the file is not read again.
    if (RunShown <= 1) return;
    --RunShown;
    EditNri.SetText(rt::FormatInt(RunShown, 8));
    ShowRun();
}

void TProjectCharMenu::SpinButton1UpClick(ui::Control&) {
    // RunCount comes from the project file itself, so stepping stops at its last run: with 3 runs,
    // a click at run 3 changes nothing.
    if (RunShown >= RunCount) return;
    ++RunShown;
    EditNri.SetText(rt::FormatInt(RunShown, 8));
    ShowRun();
}

// Fills one row from four cases, tested in order: no file chosen, soil water kept from the run
// before, file found, file missing. AllFound is cleared in the last case and never set to true
// here, so one flag can gather the result over the whole list.
void TProjectCharMenu::ShowRunFileEntry(const FileRow& Row, const std::string& Name,
                                        const std::string& FullName, const std::string& NoneText,
                                        bool& AllFound) {
    // The same labels serve run after run, so the colour of a file missing in the previous run has
    // to be taken away first.
    Row.File.Color = ui::clSilver;
    Row.File.SetCaption(ShownFileName(Name));
    if (!FileInUse(Name)) {
        Row.Description.SetCaption(NoneText);
    } else if (Name == KeepSWCName) {
        // This name stands for a choice and not for a file on disk. Tested after the search for a
        // file, it would be reported as missing.
        Row.Description.SetCaption(KeptSoilWaterDescription());
    } else if (!FullName.empty() && FileExists(FullName)) {
        std::string description;
        ReadFileDescription(FullName, description);
        Row.Description.SetCaption(description);
    } else {
        // An empty full name ends here too; that is how the caller marks a file that
        // RunFilesPresent did not accept.
        Row.File.Color = ui::clFuchsia;
        Row.Description.SetCaption(L("File not found", "Fichier introuvable"));
        AllFound = false;
    }
}

// Shows one run, numbered from 1, from the contents of the project file. The files of the run are
// looked up and described, but the environment in use is not replaced by them; the crop in use
// still serves for the planting words and as the fallback for the crop kind.
void TProjectCharMenu::LoadProjectRunForDisplay(const std::string& ProjectFileFull, int RunNr,
                                                bool& AllFound) {
    AllFound = true;
    const ProjectContents project = ReadProjectFile(ProjectFileFull);
    // Checked before the index is used: for a project of 3 runs, 0 and 4 both raise the error, and
    // 1 to 3 become the indices 0 to 2.
    if (RunNr < 1 || RunNr > static_cast<int>(project.Runs.size()))
        throw rt::InOutError(ProjectFileFull, 0, "the project holds no run " + std::to_string(RunNr));
    // A run that keeps the soil water runs on the soil of the run before: that is the soil it shows.
    ProjectRunBlock run = project.Runs[static_cast<size_t>(RunNr - 1)];
    // run is a copy, so replacing its soil entry leaves the contents read from the file unchanged.
    run.Entries[EntrySoil] = SoilEntryInUse(project, RunNr);
    // Which files exist, judged as loading the run judges them: a name with a folder in it is refused.
    const std::array<bool, ProjectFileEntries> present = RunFilesPresent(run);

    LabelProjDescription.SetCaption(project.Description);
    LabelTypeYear.SetCaption(ProjectYearText(run.YearNr));
    const int firstSim = run.FirstSimDay;
    const int lastSim = run.LastSimDay;
    const int firstCrop = run.FirstCropDay;
    const int lastCrop = run.LastCropDay;

    const std::string tmin = rt::Trim(rt::FormatReal(DefaultTmin, 8, 1));
    const std::string tmax = rt::Trim(rt::FormatReal(DefaultTmax, 8, 1));
    // What a row says when its entry names no file, in the order of the entries. The empty texts
    // belong to CO2, calendar, crop and soil, whose description then stays blank. The temperature
    // text quotes the defaults set by LoadProgramSettingsForDisplay.
    const std::array<std::string, ProjectFileEntries> noneTexts{
        L("Specify climatic data when Running Selvanor",
          "Spécifier les données climatiques lors de l'exécution de Selvanor"),
        Language == 1 ? "Données de température par défaut: Tmin = " + tmin + " et Tmax = " + tmax + " °C"
                      : "Default temperature data: Tmin = " + tmin + " and Tmax = " + tmax + " °C",
        L("Specify ETo data when Running Selvanor", "Spécifier ETo lors de l'exécution de Selvanor"),
        L("Specify Rain data when Running Selvanor",
          "Préciser les précipitations lors de l'exécution de Selvanor"),
        "",
        "",
        "",
        L("Rainfed cropping", "Culture pluviale"),
        L("No specific field management", "Pas de gestion du champ spécifique"),
        "",
        L("no shallow groundwater table", "pas de nappe peu profonde"),
        L("Soil water profile at Field Capacity", "Profil de sol à la capacité au champ"),
        L("No specific off-season conditions", "Pas de conditions spécifiques hors saison"),
        L("No field observations", "Pas de données de terrain"),
    };
    const auto rows = FileRows();
    for (int k = 0; k < ProjectFileEntries; ++k) {
        const ProjectRunEntry& e = run.Entries[k];
        // An entry judged absent is passed with an empty path, so the row is marked as not found
        // even if a file could be opened under that name.
        ShowRunFileEntry(rows[k], e.Name, present[k] ? e.Full() : std::string(), noneTexts[k], AllFound);
    }
    const std::string climate = run[EntryClimate].Name;
    // Stays empty when the run names no crop file or the file is absent, and the header is then
    // not read.
    const std::string cropFull =
        run[EntryCrop].IsFile() && present[EntryCrop] ? run[EntryCrop].Full() : std::string();

    // The dates as the project file holds them, whatever climate is in use now: with their years when
    // the run has a climate of its own (a period may cross a year end), day and month otherwise.
    const bool withYears = FileInUse(climate);
    FromSimLabel.SetCaption(L("From: ", "De: ") + ProjectDateText(firstSim, withYears));
    ToSimLabel.SetCaption(L("-  To: ", "-  à: ") + ProjectDateText(lastSim, withYears));
    // Follows the caption of FromSimLabel, whose width depends on the date just written; 4 pixels
    // separate the two.
    ToSimLabel.Left = FromSimLabel.Left + FromSimLabel.Width + 4;
    // The kind of the run's own crop says how its period is named (sowing, or the restart of a later year).
    int cropKind = Crop.CropKind;
    if (!cropFull.empty()) {
        try {
            CropFileHeader header;
            // The kind of the crop in use is the starting value, the same fallback as when the
            // file is not read at all.
            header.CropKind = Crop.CropKind;
            ReadCropFileHeader(cropFull, header);
            cropKind = header.CropKind;
        } catch (const rt::InOutError&) {
            // A crop file that cannot be read is already marked in its row; the period is still shown.
        }
    }
    GrowingPeriodlabel.SetCaption(ShowGrowingPeriodText(run.YearNr, ProjectDateText(firstCrop, withYears),
                                                        ProjectDateText(lastCrop, withYears), cropKind));
}

// The counterpart of LoadProjectRunForDisplay when no project is given: names and descriptions
// come from the shared state, and no file is looked for, so no row is marked as missing.
void TProjectCharMenu::ShowCurrentEnvironmentFiles() {
    // Pairs of pointers to the shared names and descriptions, in the order of FileRows. They avoid
    // copying the texts, and the loop reads what these hold at the moment of the call.
    const std::array<std::pair<const std::string*, const std::string*>, ProjectFileEntries> files{{
        {&ClimFile, &ClimDescription},
        {&TemperatureFile, &TemperatureDescription},
        {&EToFile, &EToDescription},
        {&RainFile, &RainDescription},
        {&CO2File, &CO2Description},
        {&CalendarFile, &CalendarDescription},
        {&CropFile, &CropDescription},
        {&IrrigationFile, &IrrigationDescription},
        {&ManagementFile, &ManagementDescription},
        {&SoilFile, &SoilDescription},
        {&GroundWaterFile, &GroundWaterDescription},
        {&SWCIniFile, &SWCIniDescription},
        {&OffSeasonFile, &OffSeasonDescription},
        {&ObservationsFile, &ObservationsDescription},
    }};
    const auto rows = FileRows();
    for (int k = 0; k < ProjectFileEntries; ++k) {
        rows[k].File.Color = ui::clSilver;
        rows[k].File.SetCaption(ShownFileName(*files[k].first));
        rows[k].Description.SetCaption(*files[k].second);
    }
    LabelTypeYear.SetCaption(ShowCropTypeAndYear(Simulation.CultivationYear, Crop.CropKind));
    GrowingPeriodlabel.SetCaption(
        ShowGrowingPeriodText(Simulation.CultivationYear, Crop.FirstCropDay, Crop.LastCropDay));
    FromSimLabel.SetCaption("From: " + rt::Trim(DayNumberToText(Simulation.FirstSimDay)));
    // Cuts the line at 24 characters, of which "-  To: " takes 7 and leaves 17 for the date. The
    // cut counts characters and not bytes, so an accented month name is not split inside a letter.
    ToSimLabel.SetCaption(FirstCharacters("-  To: " + DayNumberToText(Simulation.LastSimDay), 24));
    ToSimLabel.Left = FromSimLabel.Left + FromSimLabel.Width + 4;
    LabelProjFile.SetCaption(" " + ProjectFile + " ");
    LabelProjDescription.SetCaption(ProjectDescription);
}

// ------------------------------------------------------------------------------------------- Pages

void TProjectCharMenu::PageControlProjChange(ui::Control&) {
    // The settings panel is hidden first and shown again for its own page alone, so leaving that
    // page by any tab takes it away.
    PanelPP.Visible = false;
    if (PageControlProj.ActivePage() == &TabSheetCalendar) {
        // Coming to the calendar opens its graphical page, whichever of the inner pages was last
        // used.
        PageControlCalendar.SetActivePage(&TabSheetPeriod);
    } else if (PageControlProj.ActivePage() == &TabSheetProg) {
        PanelPP.Visible = true;
    }
}

// ------------------------------------------------------------------------------------------- Settings

void TProjectCharMenu::LoadProgramSettingsForDisplay(const std::string& ProjectFileFull) {
    // The settings file is found from the name of the project. A project without one is shown with
    // the settings in use, and its default temperatures are taken from them as well.
    ShownSettingsFileFull = GetSettingsFileName(ProjectFileFull);
    if (!FileExists(ShownSettingsFileFull)) {
        ShowCurrentProgramSettings();
        DefaultTmin = ProgramSettings.DefaultTmin;
        DefaultTmax = ProgramSettings.DefaultTmax;
        return;
    }
    const rep_param p = ReadProgramSettingsFile(ShownSettingsFileFull, ProgramSettings);
    StaticTextPP.SetCaption(" " + rt::ExtractFileName(ShownSettingsFileFull) + " ");
    ShowSettingValues(p, "100 %");
    // Kept beyond this page: LoadProjectRunForDisplay writes them in the temperature row of a run
    // without a temperature file.
    DefaultTmin = p.DefaultTmin;
    DefaultTmax = p.DefaultTmax;
}

void TProjectCharMenu::ShowCurrentProgramSettings() {
    // The name for "no file" is shown, since these values come from memory and not from a settings
    // file.
    StaticTextPP.SetCaption(" " + ShownFileName(NoFileName) + " ");
    ShowSettingValues(ProgramSettings, "100%");
}

void TProjectCharMenu::ShowSettingValues(const rep_param& Settings, const char* FullyEffective) {
    const auto rows = SettingRows();
    std::array<ui::Label*, ProgramSettingCount> values{};
    // A row refers to labels of the form, so these addresses are those of the labels themselves
    // and do not depend on the local list of rows.
    for (size_t k = 0; k < values.size(); ++k)
        values[k] = &rows[k].Value;
    ShowProgramSettingValues(values, Settings, FullyEffective);
}

// ------------------------------------------------------------------------------------------- Calendar

void TProjectCharMenu::PreparePeriodGrids() {
    const bool fr = Language == 1;
    runs_.clear();
    for (ui::StringGrid* g : {&StringGridCropCalendarY, &StringGridSimCalendarY}) {
        // One row for the headings and one for each run: 5 runs give 6 rows. The minimum of 2
        // keeps an empty row under the headings when there is no run.
        g->SetRowCount(std::max(2, Simulation.RunCount + 1));
        // Wipes the cells one by one, so that a project with fewer or shorter entries shows
        // nothing of the one before.
        for (int c = 0; c < g->ColCount(); ++c)
            for (int r = 0; r < g->RowCount(); ++r)
                g->Cells(c, r).clear();
        // Two blocks of day, month and year start at columns 1 and 5, for the first and the last
        // day of a period; column 4 between them gets no heading.
        for (int c : {1, 5}) {
            g->Cells(c, 0) = fr ? " Jour" : "  Day";
            g->Cells(c + 1, 0) = fr ? "  Mois" : " Month";
            g->Cells(c + 2, 0) = fr ? " Année" : "  Year";
        }
        g->Cells(9, 0) = fr ? "  Jours" : "   Days";
        g->Cells(10, 0) = fr ? "   N°" : "   Nr";
    }
}

// Gathers the controls of the calendar for the shared functions that lay it out, draw it and step
// its year, so these need not know this form. It is built anew at each use and holds no state of
// its own: the month and year stay in the controls.
RunCalendarView TProjectCharMenu::CalendarView() {
    return {ComboBoxM1,
            ScrollPanelMY,
            EditPeriodY1,
            {&LabelM1, &LabelM2, &LabelM3, &LabelM4, &LabelM5, &LabelM6, &LabelM7, &LabelM8, &LabelM9,
             &LabelM10, &LabelM11, &Labelm12},
            {&LabelMY1, &LabelMY2, &LabelMY3, &LabelMY4, &LabelMY5},
            ShapeThMY1,
            ShapeThMY2,
            {&ShapeMYC1, &ShapeMYC2, &ShapeMYC3, &ShapeMYC4, &ShapeMYC5},
            {&ShapeMYS1, &ShapeMYS2, &ShapeMYS3, &ShapeMYS4, &ShapeMYS5},
            StringGridCropCalendarY,
            StringGridSimCalendarY};
}

void TProjectCharMenu::FillPeriodGridsFromProject() {
    // The day numbers are kept in runs_, so that a change of month or year redraws the bars
    // without reading the project again.
    runs_ = ReadProjectDayNumbers(MultipleProjectFileFull, Simulation.RunCount);
    // Counts from 1 because i is also the grid row and row 0 holds the headings; the run itself is
    // at i - 1. The loop follows the number of runs actually read, so with none the grids keep
    // their blank row.
    for (int i = 1; i <= static_cast<int>(runs_.size()); ++i) {
        const RunDayNumbers& r = runs_[static_cast<size_t>(i - 1)];
        FillDayNumberRow(StringGridCropCalendarY, StringGridSimCalendarY, i, r.YearNr, r.FirstSimDay,
                         r.LastSimDay, r.FirstCropDay, r.LastCropDay);
    }
    DrawProjectCalendar();
}

void TProjectCharMenu::DrawProjectCalendar() {
    DrawRunCalendar(CalendarView(), runs_, MonthAbbreviations(Language));
}

void TProjectCharMenu::ComboBoxM1Change(ui::Control&) {
    DrawProjectCalendar();
}

void TProjectCharMenu::SpinY1MYDownClick(ui::Control&) {
    // The step reports whether the year changed, and the bars are redrawn in that case alone.
    if (StepCalendarYearBack(CalendarView())) DrawProjectCalendar();
}

void TProjectCharMenu::SpinY1MYUpClick(ui::Control&) {
    if (StepCalendarYearOn(CalendarView())) DrawProjectCalendar();
}

// Chooses what the window shows and opens it. The two preview arguments count for the Preview view
// alone; the other views work out kind and name from the project in use.
void OpenProjectCharMenu(ProjectCharView view, const std::string& previewKind,
                         const std::string& previewFile) {
    if (!ProjectCharMenu) return;
    // Both conditions are needed: with multiple runs set but no multiple project file in use, the
    // window falls back on the single project, kind "PRO".
    const bool multiple = Simulation.IsMultipleRun && FileInUse(MultipleProjectFile);
    const std::string kind = multiple ? "PRM" : "PRO";
    const std::string project = multiple ? MultipleProjectFile : ProjectFile;
    switch (view) {
    case ProjectCharView::ProjectInUse:
        // With no project there are no runs to list, so the window opens on the settings page with
        // the settings in use.
        if (FileInUse(project))
            ProjectCharMenu->PrepareForProject(kind, project, false);
        else
            ProjectCharMenu->PrepareForProgramSettings(false);
        break;
    case ProjectCharView::Preview:
        ProjectCharMenu->PrepareForProject(previewKind, previewFile, true);
        break;
    case ProjectCharView::RunSettings:
        // A project in use is passed on so that its own settings file is read; otherwise the
        // settings in memory are shown.
        if (FileInUse(project))
            ProjectCharMenu->PrepareForProgramSettings(true, kind, project);
        else
            ProjectCharMenu->PrepareForProgramSettings(true);
        break;
    }
    // Comes last, since activation reads the state that the chosen Prepare method has just stored.
    ProjectCharMenu->ShowModal();
}
