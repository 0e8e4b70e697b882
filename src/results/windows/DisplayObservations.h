#pragma once
// The field data display: the current field observation file read-only, its name and description on
// the first page, its first day of observations, sampled depth and observation rows on the second. It
// changes no shared state. Shown modally; OK closes it.
#include "ui/Ui.h"

class TDisplayObsMenu : public ui::Form {
public:
    TDisplayObsMenu();

    ui::PageControl PageObs{this, "PageObs"};
    ui::TabSheet TabDescription{&PageObs, "TabDescription"};
    ui::TabSheet TabObs{&PageObs, "TabObs"};

    // " Description  " page
    ui::Label FileNameLabel{&TabDescription, "FileNameLabel"};
    ui::Edit FileNameEdit{&TabDescription, "FileNameEdit"};
    ui::Image FileImage{&TabDescription, "FileImage"};
    ui::Label LabelDescription{&TabDescription, "LabelDescription"};
    ui::Edit ObsDescriptionEdit{&TabDescription, "ObsDescriptionEdit"};

    // " Field data  " page: the text without a file, the observations with one
    ui::Label LabelObs11{&TabObs, "LabelObs11"};
    ui::Panel PanelObservations{&TabObs, "PanelObservations"};
    ui::Label LabelObs1{&PanelObservations, "LabelObs1"};
    ui::Label LabelObsDescription{&PanelObservations, "LabelObsDescription"};
    ui::Label LabelObs3{&PanelObservations, "LabelObs3"};
    ui::Label LabelObs4{&PanelObservations, "LabelObs4"};
    ui::Label LabelObs5{&PanelObservations, "LabelObs5"};
    ui::Label LabelObs6{&PanelObservations, "LabelObs6"};
    ui::Label LabelObs7{&PanelObservations, "LabelObs7"};
    ui::Label LabelObs8{&PanelObservations, "LabelObs8"};
    ui::Label LabelObs8bis{&PanelObservations, "LabelObs8bis"};
    ui::StringGrid ObservationsGrid{&PanelObservations, "ObservationsGrid"};
    ui::GroupBox GroupBoxDay1{&PanelObservations, "GroupBoxDay1"};
    ui::Label LabelDay1{&GroupBoxDay1, "LabelDay1"};
    ui::Label LabelObs10{&PanelObservations, "LabelObs10"};
    ui::Label LabelZsoil{&PanelObservations, "LabelZsoil"};

    ui::Button OKButton{this, "OKButton"};

    void FormActivate(ui::Control& sender);

    void SetDisplayObsCaptions();
    void ShowDisplayObsFileName();
    void LoadDisplayObservations();
    void ShowDisplayObsDepth();

    // The header of the file shown: first day of observations (day number) and sampled depth (m).
    int DisplayObsDay1 = 1;
    double DisplayObsDepth = 0.0;

private:
    bool newShowing_ = false;
};

extern TDisplayObsMenu* DisplayObsMenu; // created by CreateResultsForms()
