#pragma once
// The textural class picker of the soil profile editor: the classes of "Soils.dir" in a read-only grid;
// OK or a double click copies the chosen class into the editor's EditSoilLayer, MkSAT, MkFC, MkWP, MkRate
// and Mktau; Cancel copies nothing. Its update button opens the table editor.
#include "ui/Ui.h"

class TSoilLayers : public ui::Form {
public:
    TSoilLayers();

    ui::Label LabelTitle{this, "LabelTitle"};
    ui::StringGrid SoilList{this, "SoilList"};
    ui::Button UpdateButton{this, "UpdateButton"};
    ui::Button OkButton{this, "OkButton"};
    ui::Button CancelButton{this, "CancelButton"};

    void FormActivate(ui::Control& sender);
    void OkButtonClick(ui::Control& sender);
    void SoilListDblClick(ui::Control& sender);
    void UpdateButtonClick(ui::Control& sender);

    void SetSoilLayersCaptions();

private:
    bool newShowing_ = false;
    void Refill();
};

extern TSoilLayers* SoilLayers; // created by CreateSoilForms()
