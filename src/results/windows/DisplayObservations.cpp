// The read-only display of the current field observation file.
#include "results/windows/DisplayObservations.h"

#include "core/Global.h"
#include "results/windows/ObsInput.h"
#include "results/windows/ObservationGrid.h"
#include "runtime/Numbers.h"

TDisplayObsMenu* DisplayObsMenu = nullptr;

namespace {} // namespace

// Lays out the controls and connects the events. No observations are read here, and apart from
// "OK" the captions set in this file wait for FormActivate.
TDisplayObsMenu::TDisplayObsMenu() : ui::Form("DisplayObsMenu") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 800, 600);

    PageObs.SetBounds(8, 8, 784, 540);
    for (ui::TabSheet* page : {&TabDescription, &TabObs})
        page->SetBounds(4, 24, 776, 512);

    PlaceObsFileControls(*this);
    ObsDescriptionEdit.ReadOnly = true;

    LabelObs11.SetBounds(16, 16, 0, 13);
    PanelObservations.BevelOuter = ui::bvNone;
    // Same size as the page, so when visible it hides LabelObs11, which lies beneath it at (16,
    // 16).
    PanelObservations.SetBounds(0, 0, 776, 512);
    LabelObs1.SetBounds(16, 12, 0, 13);
    LabelObsDescription.AutoSize = false;
    LabelObsDescription.SetBounds(118, 12, 640, 13);
    LabelObs3.SetBounds(8, 40, 0, 13);
    LabelObs3.Font.Style = ui::fsBold;
    GroupBoxDay1.SetBounds(8, 60, 300, 48);
    LabelDay1.SetBounds(12, 22, 0, 13);
    LabelObs10.SetBounds(320, 82, 0, 13);
    LabelZsoil.SetBounds(494, 82, 0, 13);

    ObservationsGrid.SetBounds(8, 166, 760, 300);
    SetUpObservationsGrid(ObservationsGrid, false);
    PlaceObsColumnHeadings(*this, 120);
    // GridColumnLeft is asked for positions in the grid, so the unit labels are placed only after
    // the grid has its bounds and columns. At 150 they stand 16 pixels above the grid's top at
    // 166.
    LabelObs8.SetBounds(GridColumnLeft(ObservationsGrid, ObsColBMean) + 4, 150, 0, 13);
    LabelObs8bis.SetBounds(GridColumnLeft(ObservationsGrid, ObsColBStd) + 4, 150, 0, 13);

    OKButton.SetBounds(680, 556, 104, 32);
    OKButton.SetCaption("OK");
    OKButton.ModalResult = ui::mrOk;
    // Enter presses the button, and its ModalResult closes the modal window.
    OKButton.Default = true;

    // Showing only raises the flag; the activation that follows does the loading.
    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
}

void TDisplayObsMenu::SetDisplayObsCaptions() {
    SetCaption(LangText("  Display of field data", "  Affichage des données de terrain"));
    TabDescription.SetCaption(" Description  ");
    FileNameLabel.SetCaption(LangText("File", "Fichier"));
    LabelDescription.SetCaption("Description");
    TabObs.SetCaption(LangText(" Field data  ", " Données de terrain  "));
    GroupBoxDay1.SetCaption(LangText(" First day of measurements  ", " Premier jour de mesures  "));
    LabelObs3.SetCaption(LangText("Field data", "Données de terrain"));
    LabelObs4.SetCaption(LangText("When ?", "Quand ?"));
    LabelObs5.SetCaption(LangText("Green Canopy Cover (CC)", "Couverture végétale verte (CC)"));
    LabelObs6.SetCaption(LangText("dry above-ground Biomass (B)", "Biomasse sèche au-dessus du sol (B)"));
    LabelObs7.SetCaption(LangText("Soil water content (SWC)", "Teneur en eau du sol (SWC)"));
    LabelObs8.SetCaption(LangText("ton/ha", "tonne/ha"));
    LabelObs10.SetCaption(LangText(" for soil depth ", " pour une profondeur du sol "));
    LabelObs11.SetCaption(LangText("no field data specified", "aucune donnée de champ spécifiée"));
    // These last two captions are copied from labels set above, so they must stay after them to
    // follow the language.
    LabelObs1.SetCaption(LabelDescription.Caption());
    LabelObs8bis.SetCaption(LabelObs8.Caption());
}

// Filled once per showing; the window has nothing to refresh on a later activation.
void TDisplayObsMenu::FormActivate(ui::Control&) {
    // Runs before the flag is tested, so the captions take up the current language at every
    // activation, even when the data are not loaded again.
    SetDisplayObsCaptions();
    if (!newShowing_) return;
    // Lowered before the loading starts, so another activation during it does not load a second
    // time.
    newShowing_ = false;
    ShowDisplayObsFileName();
    PageObs.SetActivePage(&TabDescription);
    OKButton.SetFocus();
    LoadDisplayObservations();
}

void TDisplayObsMenu::ShowDisplayObsFileName() {
    // This one test drives both states: with a file the description and the panel show, without
    // one only the file name controls and the "no field data" text remain.
    const bool withFile = FileInUse(ObservationsFile);
    FileNameEdit.SetText(ShownFileName(ObservationsFile));
    ObsDescriptionEdit.SetText(ObservationsDescription);
    LabelObsDescription.SetCaption(ObservationsDescription);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelDescription, &ObsDescriptionEdit,
                                                              &FileImage, &PanelObservations})
        c->Visible = withFile;
    // The panel covers the text when there are observations to show.
    LabelObs11.Visible = !withFile;
}

void TDisplayObsMenu::LoadDisplayObservations() {
    // Without a file the grid, first day and depth keep their earlier contents, which stay unseen
    // because ShowDisplayObsFileName has hidden the panel.
    if (!FileInUse(ObservationsFile)) return;
    int rows = EmptyObservationRows;
    // The header comes first because the later steps use what it fills in: rows sizes the grid,
    // DisplayObsDay1 goes into loading the rows and into the date label, and DisplayObsDepth into
    // the depth label.
    ReadObservationsHeader(DisplayObsDepth, DisplayObsDay1, rows);
    PrepareObservationsGrid(ObservationsGrid, rows);
    LoadObservationsIntoGrid(ObservationsGrid, DisplayObsDay1);
    LabelDay1.SetCaption(ObservationDateText(DisplayObsDay1));
    ShowDisplayObsDepth();
}

void TDisplayObsMenu::ShowDisplayObsDepth() {
    // The number is formatted in a width of 8 with 2 decimals and then trimmed of its padding, so
    // a depth of 1.2 reads " 1.20 meter ".
    LabelZsoil.SetCaption(" " + rt::Trim(rt::FormatReal(DisplayObsDepth, 8, 2)) +
                          LangText(" meter ", " mètre "));
}
