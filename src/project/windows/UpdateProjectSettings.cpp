// The project update window: its program settings page and the display windows of the run's files.
#include "calendar/windows/DisplayCalendar.h"
#include "climate/windows/DisplayClim.h"
#include "climate/windows/ParamRain.h"
#include "climate/windows/ParamTemp.h"
#include "core/Global.h"
#include "core/SoilFile.h"
#include "crop_annual/windows/CropDisplay.h"
#include "crop_tools/windows/ParamCrop.h"
#include "dialogs/SettingsScope.h"
#include "dialogs/ValidatedInput.h"
#include "groundwater/windows/DisplayGroundWater.h"
#include "initial_conditions/windows/DisplayIniChar.h"
#include "management/windows/DisplayFieldChar.h"
#include "management/windows/DisplayIrriChar.h"
#include "management/windows/DisplayOffChar.h"
#include "management/windows/ParamField.h"
#include "project/windows/ProgramSettingsPage.h"
#include "project/windows/UpdateProject.h"
#include "results/windows/DisplayObservations.h"
#include "runtime/Numbers.h"
#include "soil/windows/DisplaySoilChar.h"
#include "soil/windows/ParamRunoff.h"

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

// Lays out, captions and fills the settings page of the project update window, and opens the
// window behind a clicked button, file label or image. One ordered list of label pairs drives the
// page: layout cuts it into groups by position, captions and values are matched to it by index, so
// its order must agree with the shared setting texts and values. A settings button opens its
// dialog and then refreshes the page from the global program settings. Image clicks are turned
// into label clicks, so both take the same path to a display.
struct SettingRow {
    ui::Label& Text;
    ui::Label& Value;
};

// The row height spaces the rows and also sizes the group boxes, so both follow a change here;
// below 26, the height of a text label, neighbouring rows would overlap.
constexpr int SettingRowHeight = 28, ButtonWidth = 110;

// Positions count from the group's own corner. For a width of 450 the text spans 8 to 342 and the
// value 346 to 438, which leaves 12 at the right edge, in line with the group's button.
void PlaceRows(const std::vector<SettingRow>& rows, int width) {
    int top = 20;
    for (const SettingRow& r : rows) {
        r.Text.AutoSize = false;
        r.Text.WordWrap = true;
        r.Text.SetBounds(8, top, width - 116, 26);
        r.Value.AutoSize = false;
        r.Value.SetBounds(width - 104, top, 92, 13);
        r.Value.Alignment = ui::taRightJustify;
        r.Value.Font.Style = ui::fsBold;
        top += SettingRowHeight;
    }
}

} // namespace

// The groups in the order of the page: crop (12), field management (1), soil (5), air temperature (3),
// 10-day/monthly rainfall (4).
static std::vector<SettingRow> Rows(TUpdateProjectForm& w) {
    // The rows hold references to the form's labels, so the list is cheap to rebuild on each call
    // but must not outlive the form. A row added or moved here also needs the slice bounds and
    // group counts of the layout changed, and the setting texts kept in step.
    return {
        {w.LabelEvapDecText, w.LabelEvapDec},
        {w.LabelKeText, w.LabelKe},
        {w.LabelPerCCText, w.LabelPerCC},
        {w.LabelPZminText, w.LabelPZmin},
        {w.LabelZrExpText, w.LabelZrExp},
        {w.LabelKsRootText, w.LabelKsRoot},
        {w.LabelTAWText, w.LabelTAW},
        {w.LabelpText, w.Labelp},
        {w.LabelDelayText, w.LabelDelay},
        {w.LabelExpFText, w.LabelExpF},
        {w.LabelBetaText, w.LabelBeta},
        {w.LabelTopText, w.LabelTop},
        {w.LabelEvapZText, w.LabelEvapZ},
        {w.LabelROZText, w.LabelROZ},
        {w.LabelCNText, w.LabelCN},
        {w.LabelSDiffText, w.LabelSDiff},
        {w.LabelSSolubText, w.LabelSSolub},
        {w.LabelCRText, w.LabelCR},
        {w.LabelTminText, w.LabelTmin},
        {w.LabelTmaxText, w.LabelTmax},
        {w.LabelGDDText, w.LabelGDD},
        {w.LabelEffRainText, w.LabelEffRain},
        {w.LabelPercPeffText, w.LabelPercPeff},
        {w.LabelShowersText, w.LabelShowers},
        {w.LabelRootEvapText, w.LabelRootEvap},
    };
}

void TUpdateProjectForm::LayOutProgramSettings() {
    const std::vector<SettingRow> rows = Rows(*this);
    // Takes rows from "from" up to but not including "to", so the end of one group is the start of
    // the next: 0-12, 12-13, 13-18, 18-21, 21-25.
    const auto slice = [&rows](size_t from, size_t to) {
        return std::vector<SettingRow>(rows.begin() + static_cast<long>(from),
                                       rows.begin() + static_cast<long>(to));
    };
    const int half = 450;
    // Sizes a group for its rows with the button below them, and returns the top for the next
    // group in the column. With 12 rows the height is 28 + 336 + 34 = 398 and the button sits at
    // 360, just under the last row, which ends at 354; from top 6 the next group starts at 410.
    const auto group = [](ui::GroupBox& g, ui::Button& b, int left, int top, int width, int count) {
        g.SetBounds(left, top, width, 28 + count * SettingRowHeight + 34);
        b.SetBounds(width - ButtonWidth - 12, 24 + count * SettingRowHeight, ButtonWidth, 26);
        return top + g.Height + 6;
    };
    int left = 8, top = 6;
    top = group(GroupBoxCropPP, SettingCropButton, left, top, half, 12);
    PlaceRows(slice(0, 12), half);
    group(GroupBoxFieldPP, SettingFieldButton, left, top, half, 1);
    PlaceRows(slice(12, 13), half);
    // The second column starts at 466, back at the top; the value returned for the field group is
    // dropped because nothing follows it in the first column.
    left = 8 + half + 8;
    top = 6;
    top = group(GroupBoxSoilPP, SettingROButton, left, top, half, 5);
    PlaceRows(slice(13, 18), half);
    top = group(GroupBoxTempPP, SettingTempButton, left, top, half, 3);
    PlaceRows(slice(18, 21), half);
    group(GroupBoxRainPP, SettingRainButton, left, top, half, 4);
    PlaceRows(slice(21, 25), half);
    for (ui::Button* b :
         {&SettingCropButton, &SettingFieldButton, &SettingROButton, &SettingTempButton, &SettingRainButton})
        b->OnClick = [this](ui::Control& s) { SettingButtonClick(s); };
}

void TUpdateProjectForm::SetProgramSettingsCaptions() {
    const auto t = LangText;
    TabSheetProg.SetCaption(t("  Program settings  ", "  Paramètres du programme "));
    GroupBoxCropPP.SetCaption(t(" Crop ", " Culture "));
    GroupBoxFieldPP.SetCaption(t(" Field management ", " Gestion du champ "));
    GroupBoxSoilPP.SetCaption(t(" Soil ", " Sol "));
    GroupBoxTempPP.SetCaption(t(" Air temperature ", " Température de l'air "));
    GroupBoxRainPP.SetCaption(t(" 10-day/monthly rainfall ", " Pluie décadaire/mensuelle "));
    const std::vector<SettingRow> rows = Rows(*this);
    // The index runs over the rows, so the text table needs an entry for each of the 25 rows.
    for (size_t k = 0; k < rows.size(); ++k)
        rows[k].Text.SetCaption(t(ProgramSettingTexts[k].En, ProgramSettingTexts[k].Fr));
    SettingCropButton.SetCaption(t("Update", "Edition"));
    // The other buttons copy the crop button's caption, which must therefore be set first.
    for (ui::Button* b : {&SettingFieldButton, &SettingROButton, &SettingTempButton, &SettingRainButton})
        b->SetCaption(SettingCropButton.Caption());
}

// Shows the settings saved in Work, not the current global ones that a settings button click
// shows.
void TUpdateProjectForm::ShowProgramSettingsSnapshot() {
    ShowProgramSettings(Work.SavedProgramSettings);
}

void TUpdateProjectForm::ShowProgramSettings(const rep_param& p) {
    const std::vector<SettingRow> rows = Rows(*this);
    std::array<ui::Label*, ProgramSettingCount> values{};
    for (size_t k = 0; k < values.size(); ++k)
        values[k] = &rows[k].Value;
    ShowProgramSettingValues(values, p, "100 %");
}

void TUpdateProjectForm::SettingButtonClick(ui::Control& sender) {
    // These are the project's settings: the project stores them with itself when it is saved, and the
    // program's settings files are not the place for them.
    const ProjectSettingsScope projectSettings;
    if (&sender == &SettingCropButton) {
        OpenCropSettingsDialog("EV", Crop.Zmin, Crop.PSenescenceUpper, Crop.KcTrx, Crop.PAdjustedToETo);
    } else if (&sender == &SettingFieldButton) {
        FieldSettings->ShowModal();
    } else if (&sender == &SettingROButton) {
        // The dialog gets the curve number as text and a soil group derived from the Ksat of the
        // first horizon only.
        OpenRunoffSetting(rt::FormatInt(SoilProfile.CurveNumber, 4),
                          HydrologicSoilGroup(SoilHorizons[0].Ksat));
    } else if (&sender == &SettingTempButton) {
        DefTempMenu->ShowModal();
    } else if (&sender == &SettingRainButton) {
        RainSettings->ShowModal();
    }
    // Reached once the dialog call returns, whichever button was clicked, so the page shows what
    // the global settings then hold.
    ShowProgramSettings(ProgramSettings);
}

void TUpdateProjectForm::FileLabelClick(ui::Control& sender) {
    if (&sender == &LabelCropFile) {
        ShowCropDisplay(); // the annual or the perennial display, as the crop is
        return;
    }
    if (&sender == &LabelSWCiniFile) {
        OpenDisplayIniForm(IniDisplayOpening::MainWindow); // this window is opened from the main window only
        return;
    }
    // The table is built on each click, so it takes the form pointers as they are at that moment.
    const std::pair<ui::Control*, ui::Form*> displays[] = {
        {&LabelClimFile, DisplayClimForm},    {&LabelClalendarFile, DisplayTheCalendar},
        {&LabelIrriFile, DisplayIrriForm},    {&LabelManFile, DisplayFieldForm},
        {&LabelSoilFile, DisplaySoilForm},    {&LabelPhreatFile, DisplayGwtForm},
        {&LabelOffSesonFile, DisplayOffForm}, {&LabelObservations, DisplayObsMenu},
    };
    // A display whose pointer is null is skipped, and a sender that is not in the table opens
    // nothing.
    for (const auto& d : displays)
        if (d.first == &sender && d.second) d.second->ShowModal();
}

void TUpdateProjectForm::KindImageClick(ui::Control& sender) {
    const std::pair<ui::Control*, ui::Control*> labels[] = {
        {&ClimImage, &LabelClimFile},     {&CalendarImage, &LabelClalendarFile},
        {&CropImage, &LabelCropFile},     {&IrriImage, &LabelIrriFile},
        {&FieldImage, &LabelManFile},     {&SoilImage, &LabelSoilFile},
        {&PhreatImage, &LabelPhreatFile}, {&IniImage, &LabelSWCiniFile},
        {&OffImage, &LabelOffSesonFile},  {&ObsImage, &LabelObservations},
    };
    // Going through the label keeps the special cases in one place: a click on CropImage becomes
    // one on LabelCropFile and so reaches ShowCropDisplay.
    for (const auto& [image, label] : labels)
        if (image == &sender) FileLabelClick(*label);
}

void TUpdateProjectForm::PeriodImageClick(ui::Control&) {
    // The display is reached through a hook that may be unset, in which case the click does
    // nothing.
    if (project_windows::ShowPeriodDisplay) project_windows::ShowPeriodDisplay();
}
