/*
 * Lets the user pick a soil texture class from a grid and hands its figures, as text, to the soil
 * profile editor. Each showing sets a flag that the first activation consumes to fill the grid;
 * later activations only renew the captions. The first two grid rows hold headings, so classes
 * start at row 2, a rule the OK path depends on. OK and a double click share one copy routine, and
 * the grid is filled again after the table editor closes.
 */
#include "soil/windows/ProfileTexturePicker.h"

#include "core/Global.h"
#include "soil/windows/SoilUnit.h"
#include "soil/windows/TextureTableEditor.h"

TSoilLayers* SoilLayers = nullptr;

TSoilLayers::TSoilLayers() : ui::Form("SoilLayers") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 600, 462);
    LabelTitle.SetBounds(16, 12, 0, 13);
    LabelTitle.Font.Style = ui::fsBold;
    // Tall enough for the headings and the thirteen shipped classes within its frame: no scroll bar hides
    // the last class or narrows the last column.
    SoilList.SetBounds(16, 36, 568, 366);
    PrepareSoilTextureGrid(SoilList);
    UpdateButton.SetBounds(16, 418, 300, 28);
    OkButton.SetBounds(384, 418, 96, 28);
    OkButton.ModalResult = ui::mrOk;
    OkButton.Default = true;
    CancelButton.SetBounds(488, 418, 96, 28);
    CancelButton.ModalResult = ui::mrCancel;
    CancelButton.Cancel = true;

    OnShow = [this](ui::Control&) { newShowing_ = true; };
    OnActivate = [this](ui::Control& s) { FormActivate(s); };
    OkButton.OnClick = [this](ui::Control& s) { OkButtonClick(s); };
    SoilList.OnDblClick = [this](ui::Control& s) { SoilListDblClick(s); };
    UpdateButton.OnClick = [this](ui::Control& s) { UpdateButtonClick(s); };
}

void TSoilLayers::SetSoilLayersCaptions() {
    const bool fr = Language == 1;
    SetCaption(fr ? " Liste des caractéristiques hydrauliques du sol"
                  : " List of soil hydraulic characteristics");
    LabelTitle.SetCaption(fr ? "Valeurs indicatives des caractéristiques hydrauliques du sol"
                             : "Indicative values for soil hydraulic characteristics");
    UpdateButton.SetCaption(fr ? "Edition Liste caractéristiques du type de sol"
                               : "Update list of soil type characteristics");
    OkButton.SetCaption("OK");
    CancelButton.SetCaption(fr ? "Annuler" : "Cancel");
}

void TSoilLayers::Refill() {
    const bool fr = Language == 1;
    const char* row0[7] = {fr ? "Type du sol" : "Soil type",
                           "  SAT",
                           fr ? "  CC" : "  FC",
                           fr ? " PFP" : " PWP",
                           fr ? " RU" : " TAW",
                           "  Ksat",
                           "  tau"};
    const char* row1[7] = {
        "", "  [vol%]", "  [vol%]", "  [vol%]", " [mm/m]", fr ? " [mm/jour]" : " [mm/day]", "  [ - ]"};
    // CountSoilTextureRows runs before any cell is written, and the selection is made last, on the
    // filled grid.
    CountSoilTextureRows(SoilList);
    for (int c = 0; c < 7; ++c) {
        SoilList.Cells(c, 0) = row0[c];
        SoilList.Cells(c, 1) = row1[c];
    }
    FillSoilTextureGrid(SoilList);
    SelectSoilTextureOfHorizon(SoilList);
}

// The table is read at every showing; the activation that follows the table editor refills it there.
void TSoilLayers::FormActivate(ui::Control&) {
    if (newShowing_) {
        newShowing_ = false;
        Refill();
    }
    SetSoilLayersCaptions();
}

void TSoilLayers::OkButtonClick(ui::Control&) {
    const int r = SoilList.Row();
    // Rows 0 and 1 are headings, so a row below 2 names no class and nothing is copied.
    if (!SoilNewMenu || r < 2 || r >= SoilList.RowCount()) return;
    SoilNewMenu->EditSoilLayer.SetText(SoilList.Cells(0, r));
    SoilNewMenu->MkSAT.SetText(SoilList.Cells(1, r));
    SoilNewMenu->MkFC.SetText(SoilList.Cells(2, r));
    SoilNewMenu->MkWP.SetText(SoilList.Cells(3, r));
    // Column 4, the TAW, is passed over: the indexes jump from 3 to 5, and they must follow any
    // change in the column order of Refill.
    SoilNewMenu->MkRate.SetText(SoilList.Cells(5, r));
    SoilNewMenu->Mktau.SetText(SoilList.Cells(6, r));
}

void TSoilLayers::SoilListDblClick(ui::Control& sender) {
    OkButtonClick(sender);
    // The OK button carries its own ModalResult; the grid does not, so the double click sets it
    // here to close the window.
    ModalResult = ui::mrOk;
}

void TSoilLayers::UpdateButtonClick(ui::Control&) {
    if (ListMenu) ListMenu->ShowModal();
    // newShowing_ is already false when the table editor closes, so the activation alone would not
    // bring in changed classes; this call does.
    Refill();
}
