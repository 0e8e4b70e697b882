#pragma once
// The read-only display of the simulation period: the period beside the cropping period and the
// climate period, with the texts and the time-axis chart of the simulation-period dialog. Nothing can
// be changed; it reads only the shared state.
//
// Calling it (the main window, the project update window): nothing is set before, nothing is read after;
//   DisplayPeriodForm->ShowModal();
#include "ui/Ui.h"

class TDisplayPeriodForm : public ui::Form {
public:
    TDisplayPeriodForm();

    ui::GroupBox GroupBoxCrop{this, "GroupBoxCrop"};
    ui::Label LabelCropFrom{&GroupBoxCrop, "LabelCropFrom"};
    ui::Label FromDayCropLabel{&GroupBoxCrop, "FromDayCropLabel"};
    ui::Label FromMonthYearCropLabel{&GroupBoxCrop, "FromMonthYearCropLabel"};
    ui::Label LabelDayPlus{&GroupBoxCrop, "LabelDayPlus"};
    ui::Label LabelPlType{&GroupBoxCrop, "LabelPlType"};
    ui::Label ToCropLabel{&GroupBoxCrop, "ToCropLabel"};
    ui::Label ToDayCropLabel{&GroupBoxCrop, "ToDayCropLabel"};
    ui::Label ToMonthYearCropLabel{&GroupBoxCrop, "ToMonthYearCropLabel"};
    ui::Label LabelMaturity{&GroupBoxCrop, "LabelMaturity"};
    ui::Label LengthLabel{&GroupBoxCrop, "LengthLabel"};

    ui::GroupBox GroupBoxSimPeriod{this, "GroupBoxSimPeriod"};
    ui::Label LabelSimFrom{&GroupBoxSimPeriod, "LabelSimFrom"};
    ui::Label LabelFirstDaySim{&GroupBoxSimPeriod, "LabelFirstDaySim"};
    ui::Label LabelSim1{&GroupBoxSimPeriod, "LabelSim1"};
    ui::Label LabelToSim{&GroupBoxSimPeriod, "LabelToSim"};
    ui::Label LabelLastDaySim{&GroupBoxSimPeriod, "LabelLastDaySim"};
    ui::Label LabelSimN{&GroupBoxSimPeriod, "LabelSimN"};
    ui::Label LabelSimPeriod{&GroupBoxSimPeriod, "LabelSimPeriod"};
    ui::Label LabelSimLength{&GroupBoxSimPeriod, "LabelSimLength"};
    ui::Shape ShapeLinked{&GroupBoxSimPeriod, "ShapeLinked"};
    ui::Label LinkLabel{&GroupBoxSimPeriod, "LinkLabel"};
    ui::Image ImageNoLink{&GroupBoxSimPeriod, "ImageNoLink"};

    ui::GroupBox GroupBoxClim{this, "GroupBoxClim"};
    ui::Label LabelClimFrom{&GroupBoxClim, "LabelClimFrom"};
    ui::Label FromClimLabel{&GroupBoxClim, "FromClimLabel"};
    ui::Label LabelClimTo{&GroupBoxClim, "LabelClimTo"};
    ui::Label ToClimLabel{&GroupBoxClim, "ToClimLabel"};
    ui::Label LabelFile{&GroupBoxClim, "LabelFile"};
    ui::Label LabelFileName{&GroupBoxClim, "LabelFileName"};

    ui::GroupBox PlotBox{this, "PlotBox"};
    ui::Label LabelClim{&PlotBox, "LabelClim"};
    ui::Shape TimeShape{&PlotBox, "TimeShape"};
    ui::Label LabelCrop{&PlotBox, "LabelCrop"};
    ui::Shape CropShape{&PlotBox, "CropShape"};
    ui::Label LabelSim{&PlotBox, "LabelSim"};
    ui::Shape SimShape{&PlotBox, "SimShape"};

    ui::Button OkButton{this, "OkButton"};

    void FormActivate(ui::Control& sender);

private:
    void SetCaptions();
};

extern TDisplayPeriodForm* DisplayPeriodForm; // created by CreateShellDialogs()
