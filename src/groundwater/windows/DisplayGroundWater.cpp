/*
 * Fills and lays out the window that shows the groundwater table in use. Each activation runs a
 * fixed chain: ShowDisplayGwtFile derives kind_ from the shared state, InitialiseGwtDisplay
 * branches on it to fill the grid or the constant values and sets firstDayNr_, and
 * ShowDisplayGwtFirstDay turns that number into a date. Changing the order would show the kind or
 * the first day of the activation before. The chart is drawn later, when its page is opened, from
 * the grid and values filled here.
 */
#include "groundwater/windows/DisplayGroundWater.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/Groundwater.h"
#include "core/RunDays.h"
#include "management/windows/FieldDrawings.h"
#include "runtime/Numbers.h"

TDisplayGwtForm* DisplayGwtForm = nullptr;

TDisplayGwtForm::TDisplayGwtForm() : ui::Form("DisplayGwtForm") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 800, 640);

    PageControlWT.SetBounds(8, 8, 784, 580);
    for (ui::TabSheet* page : {&TabSheetDescription, &TabSheetTable, &TabSheetPlot})
        page->SetBounds(4, 24, 776, 552);

    LabelFile.SetBounds(16, 28, 0, 13);
    LabelFileName.SetBounds(130, 28, 0, 13);
    LabelFileName.Font.Style = ui::fsBold;
    ImageFile.SetBounds(440, 18, 32, 32);
    DrawFilePicture(ImageFile);
    LabelDescription.SetBounds(16, 68, 0, 13);
    LabelDescriptionText.SetBounds(130, 68, 0, 13);
    GroupBoxKind.SetBounds(16, 100, 400, 56);
    LabelKindDescription.SetBounds(16, 26, 0, 13);
    LabelKindDescription.Font.Style = ui::fsBold;

    KindPicture.PanelPicture.SetBounds(8, 8, 160, 150);
    LabelKind.SetBounds(180, 16, 0, 13);
    LabelKind.Font.Style = ui::fsBold;
    GroupBoxConstant.SetBounds(180, 44, 420, 80);
    LabelDepth.SetBounds(12, 26, 0, 13);
    LabelDepthValue.SetBounds(100, 26, 0, 13);
    LabelSalinity.SetBounds(12, 52, 0, 13);
    LabelSalinityValue.SetBounds(100, 52, 0, 13);
    PanelObservations.BevelOuter = ui::bvNone;
    PanelObservations.SetBounds(8, 166, 760, 282);
    ConfigureObservationGrid(ObservationsGrid, false);
    // The 12 pixels added to the result leave a gap between the table and the button and box
    // placed at this x position.
    const int right =
        PlaceObservationTable(ObservationsGrid, LabelWhen, LabelColDepth, LabelColSalinity, 8, 20, 258) + 12;
    Day1Button.SetBounds(right, 20, 96, 25);
    GroupBoxDay1.SetBounds(right, 52, 286, 84);
    LabelFirstDay.SetBounds(12, 24, 0, 13);
    LabelFirstDay.Font.Style = ui::fsBold;
    CloseDButton.SetBounds(12, 50, 96, 25);

    OKButton.SetBounds(662, 598, 130, 30);
    OKButton.ModalResult = ui::mrOk;
    // One button answers both Enter and Escape: with nothing to edit, accepting and cancelling
    // come to the same.
    OKButton.Default = true;
    OKButton.Cancel = true;

    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    PageControlWT.OnChange = [this](ui::Control& s) { PageControlWTChange(s); };
    Day1Button.OnClick = [this](ui::Control& s) { Day1ButtonClick(s); };
    CloseDButton.OnClick = [this](ui::Control& s) { CloseDButtonClick(s); };
    // A constant table is drawn from the shared state, a variable one from the display's own table.
    Plot.Values = [this] {
        // The values are gathered anew at each call, so the chart follows the last activation. The
        // grid is passed by address and the first day by value.
        return GwtPlotValues{ProgramSettings.GroundwaterConstant, GroundWaterDepth, GroundWaterEC,
                             &ObservationsGrid, firstDayNr_};
    };
}

void TDisplayGwtForm::SetDisplayGwtCaptions() {
    SetCaption(LangText("  Display of Groundwater characteristics",
                        "  Affichage des caractéristiques de l'aquifère"));
    TabSheetDescription.SetCaption(" Description  ");
    TabSheetTable.SetCaption(LangText(" Groundwater table ", " Nappe phréatique "));
    TabSheetPlot.SetCaption(LangText(" Plot  ", " Graphique  "));
    LabelFile.SetCaption(LangText("File", "Fichier"));
    LabelDescription.SetCaption("Description");
    GroupBoxKind.SetCaption(LangText(" Groundwater table ", " Nappe phréatique "));
    KindPicture.SetCaptions();
    GroupBoxConstant.SetCaption(
        LangText(" Characteristics of groundwater table ", " Caractéristiques de l'aquifère "));
    LabelDepth.SetCaption(LangText("Depth : ", "Profondeur : "));
    LabelSalinity.SetCaption(LangText("Salinity : ", "Salinité : "));
    LabelWhen.SetCaption(LangText("When ?", "Quand ?"));
    LabelColDepth.SetCaption(LangText("Depth", "Profondeur"));
    LabelColSalinity.SetCaption(LangText("Salinity", "Salinité"));
    Day1Button.SetCaption(LangText("Day 1", "Jour 1"));
    GroupBoxDay1.SetCaption(LangText(" First day of observations ", " Premier jour d'observations "));
    CloseDButton.SetCaption(LangText("Close", "Fermer"));
    OKButton.SetCaption("OK");
    Plot.SetCaptions();
}

// Everything is shown afresh from the shared state at each activation: there is nothing to edit here.
void TDisplayGwtForm::FormActivate(ui::Control&) {
    SetDisplayGwtCaptions();
    PageControlWT.SetActivePage(&TabSheetDescription);
    Plot.Prepare();
    ShowDisplayGwtFile();
    InitialiseGwtDisplay();
    ShowDisplayGwtFirstDay();
    OKButton.SetFocus();
}

void TDisplayGwtForm::ShowDisplayGwtFile() {
    LabelFileName.SetCaption(ShownFileName(GroundWaterFile));
    LabelDescriptionText.SetCaption(GroundWaterDescription);
    ImageFile.Visible = FileInUse(GroundWaterFile);
    // The kind comes from the shared settings and depth, not from the file, and is kept so that
    // InitialiseGwtDisplay takes the same branch as the texts and picture set here.
    kind_ = SharedGroundwaterKind();
    std::string text;
    switch (kind_) {
    case GwtVariable:
        text = LangText("Varying in depth and/or salinity", "Variable en profondeur et/ou en salinité");
        break;
    case GwtConstant:
        text = LangText("Constant depth and salinity", "Profondeur et salinité constantes");
        break;
    default:
        text = "absent";
    }
    LabelKind.SetCaption(text);
    LabelKindDescription.SetCaption(text);
    KindPicture.ShowKind(kind_);
    // At most one of the two areas is visible; without a table both are hidden and the text
    // "absent" and the picture remain.
    GroupBoxConstant.Visible = kind_ == GwtConstant;
    PanelObservations.Visible = kind_ == GwtVariable;
    // A first-day box left open at the last showing is closed again.
    GroupBoxDay1.Visible = false;
}

void TDisplayGwtForm::InitialiseGwtDisplay() {
    if (kind_ == GwtVariable) {
        const std::string file = GroundwaterFileInUse();
        int kind = 0, rows = GwtEmptyTableRows;
        // The header is read first because its row count sizes the grid before the observations go
        // in. LoadGwtObservations then sets the same first day once more from the same file.
        LoadGwtHeader(file, kind, firstDayNr_, rows);
        SetUpObservationGrid(ObservationsGrid, rows);
        std::vector<rep_GwtObservation> obs;
        LoadGwtObservations(file, firstDayNr_, obs);
        FillObservationGrid(ObservationsGrid, firstDayNr_, obs);
    } else {
        SetUpObservationGrid(ObservationsGrid, GwtEmptyTableRows);
        // Without a variable table no file gives a first day, so day number 1 replaces the one an
        // earlier activation may have left.
        firstDayNr_ = 1;
        if (kind_ == GwtConstant) {
            // A shared depth of 150 is shown as "1.50 meter below soil surface": centimetres
            // become metres, and the padding of the fixed width is trimmed off.
            LabelDepthValue.SetCaption(
                " " + rt::Trim(rt::FormatReal(GroundWaterDepth / 100.0, 6, 2)) +
                LangText(" meter below soil surface", " mètre sous la surface du sol"));
            LabelSalinityValue.SetCaption(" " + rt::Trim(rt::FormatReal(GroundWaterEC, 7, 1)) + " dS/m ");
        }
    }
    // Row 0 holds the headings, so the cursor starts on the first observation.
    ObservationsGrid.SetRow(1);
}

// The year is left out of the text for a table that is not linked to one, but is still handed to
// the plot, which receives it in both cases.
void TDisplayGwtForm::ShowDisplayGwtFirstDay() {
    int day = 0, month = 0, year = 0;
    DayNumberToDate(firstDayNr_, day, month, year);
    std::string text = std::to_string(day) + " " + MonthName(month);
    if (!WithoutYears(year)) text += " " + std::to_string(year);
    LabelFirstDay.SetCaption(text);
    Plot.ShowYear(year);
}

void TDisplayGwtForm::PageControlWTChange(ui::Control&) {
    // Opening the plot page triggers the drawing, which keeps the work away from an activation
    // where the chart is not looked at.
    if (PageControlWT.ActivePage() == &TabSheetPlot) Plot.DrawGroundWaterPlot();
}

void TDisplayGwtForm::Day1ButtonClick(ui::Control&) {
    GroupBoxDay1.Visible = true;
}

void TDisplayGwtForm::CloseDButtonClick(ui::Control&) {
    GroupBoxDay1.Visible = false;
}
