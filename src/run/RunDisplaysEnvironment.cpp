// The run window's environment page: the files the run reads with their descriptions, the simulation and
// cropping periods, and the irrigation method.
#include "run/RunDisplays.h"

#include "core/DayNumbers.h"
#include "run/RunDisplaysCommon.h"
#include "run/RunWindow.h"

#include <algorithm>

using namespace run_displays;

namespace {

// The rows of the climate's own series, shown apart from the other files.
bool ClimateSeriesRow(int i) {
    return i >= 1 && i <= 4;
}

} // namespace

// Lays out the page once and leaves the texts to SetEnvironmentCaptions and ShowEnvironment. Rows
// 1 to 4 go into the climate group, which starts hidden; the others go straight on the tab. The
// period rows are placed from the number of page rows, so a row added to Environment moves them
// down by itself.
void TRunDisplays::BuildEnvironment() {
    // Its place over the pages is set with theirs, when the window is shown.
    GroupBoxClimateFiles.Visible = false;
    int pageRow = 0;
    for (int i = 0; i < static_cast<int>(Environment.size()); ++i) {
        EnvRow& e = Environment[i];
        const std::string n = rt::IntToStr(i + 1);
        // The two addresses have different pointer types, so one is cast to the base class to give
        // the conditional a common type.
        ui::Control* parent =
            ClimateSeriesRow(i) ? static_cast<ui::Control*>(&GroupBoxClimateFiles) : &TabSheetEnv;
        e.Title = std::make_unique<ui::Label>(parent, "LabelEnv" + n);
        e.File = std::make_unique<ui::Label>(parent, "LabelEnvFile" + n);
        e.Description = std::make_unique<ui::Label>(parent, "LabelEnvDescription" + n);
        // Only a row on the page advances pageRow, so the climate rows leave no gap: row 0 stands
        // at 8 and row 5 follows at 27, while rows 1 to 4 stand at 22, 44, 66 and 88 in their
        // group.
        const int top = ClimateSeriesRow(i) ? 22 + 22 * (i - 1) : 8 + 19 * pageRow++;
        const int left = ClimateSeriesRow(i) ? 2 : 8;
        e.Title->SetBounds(left + 8, top, 0, 0);
        // On the page the file name starts at 190 and the description at 400, the same columns as
        // the From and To labels of the periods below.
        e.File->SetBounds(left + 182, top, 200, 15);
        e.File->AutoSize = false;
        e.File->Font.Style = ui::fsBold;
        e.File->Font.Color = ui::clNavy;
        e.Description->SetBounds(left + 392, top, ClimateSeriesRow(i) ? 590 : 610, 15);
        e.Description->AutoSize = false;
    }
    // Between the climate's title and its file.
    BitBtnClimateFiles.SetBounds(66, 4, 120, 22);
    // Both handlers capture this, so they may run only while this object lives. They change
    // nothing but the visibility of the group.
    BitBtnClimateFiles.OnClick = [this](ui::Control&) { GroupBoxClimateFiles.Visible = true; };
    BitBtnCloseClimPanel.SetBounds(886, 108, 100, 24);
    BitBtnCloseClimPanel.OnClick = [this](ui::Control&) { GroupBoxClimateFiles.Visible = false; };
    // The loop must be finished first, for pageRow now holds the number of rows on the page. With
    // fifteen entries, four of them climate rows, it is 11 and the periods start at 8 + 209 + 8 =
    // 225.
    const int periodTop = 8 + 19 * pageRow + 8;
    LabelEsim.SetBounds(8, periodTop, 0, 0);
    FromSimLabel.SetBounds(190, periodTop, 0, 0);
    ToSimLabel.SetBounds(400, periodTop, 0, 0);
    LabelEcycl.SetBounds(8, periodTop + 20, 0, 0);
    FromCropLabel.SetBounds(190, periodTop + 20, 0, 0);
    ToCropLabel.SetBounds(400, periodTop + 20, 0, 0);
    LabelTypeYear.SetBounds(640, periodTop + 20, 0, 0);
    LabelTypeYear.Font.Color = ui::clNavy;
    LabelCO2.SetBounds(640, periodTop + 40, 0, 0);
    LabelCO2.Font.Color = ui::clNavy;
    // The red marks stand left of the period rows, in the margin before their titles: the cropping
    // period's, and the simulation period's when the move lengthened it.
    RedShape1.SetBounds(1, periodTop + 23, 5, 9);
    RedShape2.SetBounds(1, periodTop + 3, 5, 9);
    for (ui::Shape* s : {&RedShape1, &RedShape2}) {
        s->Brush.Color = ui::clRed;
        s->Pen.Color = ui::clRed;
        s->Visible = false;
    }
    LabelAdjPeriod.SetBounds(640, periodTop, 0, 0);
    LabelAdjPeriod.Font.Color = ui::clRed;
    LabelAdjPeriod.Font.Style = ui::fsBold;
    // Hidden until ShowPeriodAdjusted reports a change of the period.
    LabelAdjPeriod.Visible = false;
    LabelInfoIrri.SetBounds(8, periodTop + 40, 0, 0);
    LabelInfoIrri.Font.Color = ui::clNavy;
    MultiplePanel.SetBounds(846, periodTop + 38, 166, 24);
    MultiplePanel.BevelOuter = ui::bvNone;
    MultiplePanel.Alignment = ui::taLeftJustify;
    MultiplePanel.Visible = false;
    LabelSimRun.SetBounds(2, 5, 0, 0);
    LabelSimRun.Font.Style = ui::fsBold;
    LabelSimRun.Font.Color = ui::clNavy;
}

void TRunDisplays::SetEnvironmentCaptions() {
    TabSheetEnv.SetCaption(LangText(" Environment  ", " Environnement "));
    BitBtnClimateFiles.SetCaption(LangText("Climate files", "Fichiers de climat"));
    GroupBoxClimateFiles.SetCaption(LangText(" Climate files ", " Fichiers de climat "));
    BitBtnCloseClimPanel.SetCaption(LangText("Close", "Fermer"));
    // The row titles and period texts are in the chosen language too, so a change of language has
    // to go through them again.
    ShowEnvironment();
}

// Fills the page from the current settings and can be called again whenever these change. It
// writes captions and a few visibilities only; the labels must already have been made by
// BuildEnvironment.
void TRunDisplays::ShowEnvironment() {
    // Both conditions are needed: a multiple run without a multiple project file still shows the
    // single project in the Project row.
    const bool multiple = Simulation.IsMultipleRun && FileInUse(MultipleProjectFile);
    struct Row {
        const char* en;
        const char* fr;
        // References, not copies: they must name strings that outlive the call of ShowEnvironment.
        const std::string& file;
        const std::string& description;
    };
    // The order must follow Environment, since row i here fills label set i there, and entries 1
    // to 4 must stay the climate series that BuildEnvironment puts in the group. Environment may
    // not have more entries than this table. It is not static because the project row depends on
    // the kind of run.
    const Row rows[15] = {
        {"Climate", "Climat", ClimFile, ClimDescription},
        {"  temperature", "  température", TemperatureFile, TemperatureDescription},
        {"  reference ET (ETo)", "  ET de référence (ETo)", EToFile, EToDescription},
        {"  rainfall", "  pluie", RainFile, RainDescription},
        {"  CO2", "  CO2", CO2File, CO2Description},
        {"Calendar", "Calendrier", CalendarFile, CalendarDescription},
        {"Crop", "Culture", CropFile, CropDescription},
        {"Irrigation", "Irrigation", IrrigationFile, IrrigationDescription},
        {"Field management", "Gestion du champ", ManagementFile, ManagementDescription},
        {"Soil profile", "Profil du sol", SoilFile, SoilDescription},
        {"Groundwater", "Nappe phréatique", GroundWaterFile, GroundWaterDescription},
        {"Project", "Projet", multiple ? MultipleProjectFile : ProjectFile,
         multiple ? MultipleProjectDescription : ProjectDescription},
        {"Initial conditions", "Conditions initiales", SWCIniFile, SWCIniDescription},
        {"Off-season conditions", "Conditions hors saison", OffSeasonFile, OffSeasonDescription},
        {"Field data", "Données de terrain", ObservationsFile, ObservationsDescription},
    };
    for (size_t i = 0; i < Environment.size(); ++i) {
        Environment[i].Title->SetCaption(LangText(rows[i].en, rows[i].fr));
        Environment[i].File->SetCaption(ShownFileName(rows[i].file));
        // A description is shown only with a file in use, so that the text left from an earlier
        // file does not stand beside an empty choice.
        Environment[i].Description->SetCaption(!FileInUse(rows[i].file) ? "" : rows[i].description);
    }
    MultiplePanel.Visible = runCount_ > 1;
    LabelSimRun.SetCaption(RunOfRunsText());
    LabelEsim.SetCaption(LangText("Simulation period", "Période de simulation"));
    FromSimLabel.SetCaption(LangText("From: ", "De: ") + rt::Trim(DayNumberToText(Simulation.FirstSimDay)));
    ToSimLabel.SetCaption(LangText("-  To: ", "-  à: ") + rt::Trim(DayNumberToText(Simulation.LastSimDay)));
    // A forage crop gets the year of cultivation in its title, for instance "(year: 3)", where the
    // other crops get the plain title.
    LabelEcycl.SetCaption(Crop.CropKind == CropKindForage
                              ? LangText(" Perennial crop (year: ", " Culture vivace (année: ") +
                                    rt::IntToStr(Simulation.CultivationYear) + ")"
                              : LangText("Cropping period", "Période de culture"));
    FromCropLabel.SetCaption(LangText("From: ", "De: ") + rt::Trim(DayNumberToText(Crop.FirstCropDay)));
    ToCropLabel.SetCaption(LangText("-  To: ", "-  à: ") + rt::Trim(DayNumberToText(Crop.LastCropDay)));
    LabelTypeYear.SetCaption(
        Simulation.CultivationYear == 1
            ? LangText("Seeding/Transplanting year", "Année de Semis/Repiquage")
            : LangText("Not a Seeding/Transplanting year", "Pas une année de Semis/Repiquage"));
    // Only the text is set here; whether it shows is left to ShowPeriodAdjusted.
    LabelAdjPeriod.SetCaption(
        LangText("Period adjusted to delayed germination", "Periode ajustée à la germination retardée"));
    w_.ShowOffSeasonPicture();
    static const Item methods[5] = {{"- Basin Irrigation -", "- Irrigation par submersion (bassin) -"},
                                    {"- Border Irrigation -", "- Irrigation par planches -"},
                                    {"- Drip Irrigation -", "- Goutte à goutte -"},
                                    {"- Furrow Irrigation -", "- Irrigation à la raie -"},
                                    {"- Sprinkler Irrigation -", "- Irrigation par aspersion -"}};
    // The method and wetted surface are of interest only when irrigation is scheduled or
    // generated, so the label is hidden in the other modes, though its text is still written.
    LabelInfoIrri.Visible = IrrigationMode == IrrigationSchedule || IrrigationMode == IrrigationGeneration;
    // The clamp keeps the index inside the table: -1 gives basin irrigation and 7 gives sprinkler
    // irrigation.
    const Item& m = methods[std::clamp(IrrigationMethod, 0, 4)];
    LabelInfoIrri.SetCaption(std::string(LangText(m.en, m.fr)) + "  " +
                             rt::IntToStr(ProgramSettings.WettedSurfaceSeason) + " %");
}

// The red text and the mark of the cropping period go together. The mark of the simulation period
// needs both flags, so lengthened without adjusted shows nothing.
void TRunDisplays::ShowPeriodAdjusted(bool adjusted, bool lengthened) {
    LabelAdjPeriod.Visible = adjusted;
    RedShape1.Visible = adjusted;
    RedShape2.Visible = adjusted && lengthened;
}
