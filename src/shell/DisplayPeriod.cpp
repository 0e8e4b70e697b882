#include "shell/DisplayPeriod.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "runtime/Numbers.h"
#include "shell/Period.h"

TDisplayPeriodForm* DisplayPeriodForm = nullptr;

namespace {

// The layout of the simulation-period dialog, with labels in place of the date controls.
constexpr int GroupWidth = 624;
constexpr int DateColumn = 60;
constexpr int RelationColumn = 300;
constexpr int BarTop1 = 22, BarTop2 = 44, BarTop3 = 66, BarHeight = 14;

// "1 March 2001", or "1 March" when the climate is not linked to a year.
std::string DateText(int DayNr) {
    int day = 0, month = 0, year = 0;
    DayNumberToDate(DayNr, day, month, year);
    std::string text = rt::IntToStr(day) + " " + MonthName(month);
    if (ClimRecord.PeriodStartYear != 1901) text += " " + rt::IntToStr(year);
    return text;
}

} // namespace

TDisplayPeriodForm::TDisplayPeriodForm() : ui::Form("DisplayPeriodForm") {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    SetBounds(0, 0, 640, 458);

    GroupBoxCrop.SetBounds(8, 8, GroupWidth, 92);
    LabelCropFrom.SetBounds(12, 24, 0, 13);
    FromDayCropLabel.SetBounds(DateColumn, 24, 0, 13);
    FromMonthYearCropLabel.SetBounds(DateColumn + 20, 24, 0, 13);
    LabelDayPlus.SetBounds(RelationColumn, 24, 0, 13);
    LabelPlType.SetBounds(RelationColumn + 80, 24, 0, 13);
    ToCropLabel.SetBounds(12, 46, 0, 13);
    ToDayCropLabel.SetBounds(DateColumn, 46, 0, 13);
    ToMonthYearCropLabel.SetBounds(DateColumn + 20, 46, 0, 13);
    LabelMaturity.SetBounds(RelationColumn, 46, 0, 13);
    LengthLabel.SetBounds(DateColumn, 68, 0, 13);
    for (ui::Label* l : {&FromDayCropLabel, &FromMonthYearCropLabel, &ToDayCropLabel, &ToMonthYearCropLabel,
                         &LabelPlType, &LengthLabel})
        l->Font.Color = ui::clNavy;

    GroupBoxSimPeriod.SetBounds(8, 108, GroupWidth, 122);
    LabelSimFrom.SetBounds(12, 25, 0, 13);
    LabelFirstDaySim.SetBounds(DateColumn, 25, 0, 13);
    LabelSim1.SetBounds(RelationColumn, 25, 0, 13);
    LabelToSim.SetBounds(12, 55, 0, 13);
    LabelLastDaySim.SetBounds(DateColumn, 55, 0, 13);
    LabelSimN.SetBounds(RelationColumn, 55, 0, 13);
    LabelSimPeriod.SetBounds(12, 92, 0, 13);
    LabelSimLength.SetBounds(150, 92, 0, 13);
    ShapeLinked.SetBounds(RelationColumn, 91, 12, 12);
    ShapeLinked.ShapeType = ui::stCircle;
    LinkLabel.SetBounds(RelationColumn + 18, 92, 0, 13);
    ImageNoLink.SetBounds(540, 80, 36, 30);
    for (ui::Label* l : {&LabelFirstDaySim, &LabelLastDaySim}) {
        l->Font.Color = ui::clNavy;
        l->Font.Style = ui::fsBold;
    }
    DrawNoLinkPicture(ImageNoLink);

    GroupBoxClim.SetBounds(8, 238, GroupWidth, 68);
    LabelClimFrom.SetBounds(12, 22, 0, 13);
    FromClimLabel.SetBounds(DateColumn, 22, 0, 13);
    LabelClimTo.SetBounds(RelationColumn, 22, 0, 13);
    ToClimLabel.SetBounds(RelationColumn + 40, 22, 0, 13);
    LabelFile.SetBounds(12, 44, 0, 13);
    LabelFileName.SetBounds(DateColumn, 44, 0, 13);
    for (ui::Label* l : {&FromClimLabel, &ToClimLabel, &LabelFileName})
        l->Font.Color = ui::clNavy;

    PlotBox.SetBounds(8, 314, GroupWidth, 90);
    LabelClim.SetBounds(12, BarTop1, 0, 13);
    LabelCrop.SetBounds(12, BarTop2, 0, 13);
    LabelSim.SetBounds(12, BarTop3, 0, 13);
    TimeShape.SetBounds(100, BarTop1, 100, BarHeight);
    CropShape.SetBounds(100, BarTop2, 100, BarHeight);
    SimShape.SetBounds(100, BarTop3, 100, BarHeight);
    TimeShape.Brush.Color = ui::clSilver;
    CropShape.Brush.Color = ui::clGreen;
    SimShape.Brush.Color = ui::clBlue;

    OkButton.SetBounds(516, 414, 116, 30);
    OkButton.ModalResult = ui::mrOk;
    OkButton.Cancel = true;

    OnActivate = [this](ui::Control& s) { FormActivate(s); };
}

void TDisplayPeriodForm::SetCaptions() {
    SetCaption(LangText("   Display of simulation period", " Affichage de la Période de simulation"));
    OkButton.SetCaption(LangText("Main Menu", "Menu principal"));
    GroupBoxCrop.SetCaption(LangText(" Growing cycle ", " Cycle de croissance "));
    for (ui::Label* from : {&LabelCropFrom, &LabelSimFrom})
        from->SetCaption(LangText("From", "Du"));
    for (ui::Label* to : {&ToCropLabel, &LabelToSim})
        to->SetCaption(LangText("To", "à"));
    LabelDayPlus.SetCaption(LangText(" day 1 after ", " jour après  "));
    LabelMaturity.SetCaption(LangText(" maturity", " maturité"));
    GroupBoxSimPeriod.SetCaption(LangText(" Simulation period ", " Période de simulation "));
    LabelSimPeriod.SetCaption(LangText("simulation period", "période de simulation"));
    LabelSimLength.Left = LabelSimPeriod.Left + LabelSimPeriod.Width + 6;
    PlotBox.SetCaption(LangText(" Graphical display (time axis) ", " Affichage graphique (axe temporel) "));
    LabelCrop.SetCaption(LangText("Crop", "Culture"));
    LabelSim.SetCaption("Simulation");
    LabelClim.SetCaption(LangText("Climate", "Climat"));
    GroupBoxClim.SetCaption(LangText(" Available climatic data ", " Données climatiques disponibles "));
    LabelFile.SetCaption(LangText("File", "Fichier"));
}

// Nothing is edited here, so every activation shows the shared state afresh.
void TDisplayPeriodForm::FormActivate(ui::Control&) {
    SetCaptions();
    const bool linked = Simulation.PeriodFollowsCrop;
    LinkLabel.SetCaption(
        linked ? LangText("linked to growing period", "lié à la période de croissance")
               : LangText("not linked to growing period", "pas lié à la période de croissance"));
    ImageNoLink.Visible = !linked;
    ShapeLinked.Brush.Color = linked ? ui::clBlue : ui::clRed;

    LengthLabel.Visible = true;
    ShowClimatePeriod(LabelClimFrom, FromClimLabel, LabelClimTo, ToClimLabel, LabelFileName);
    const int C1 = Crop.FirstCropDay, CN = Crop.LastCropDay;
    ShowCropPeriod(C1, CN, FromDayCropLabel, FromMonthYearCropLabel, ToDayCropLabel, ToMonthYearCropLabel,
                   LabelPlType, LabelDayPlus, LengthLabel);

    const int S1 = Simulation.FirstSimDay, SN = Simulation.LastSimDay;
    LabelFirstDaySim.SetCaption(DateText(S1));
    LabelLastDaySim.SetCaption(DateText(SN));
    LabelSim1.SetCaption(SimStartRelation(S1, C1, Crop.PlantingMethod));
    LabelSimN.SetCaption(SimEndRelation(SN, CN));
    LabelSimLength.SetCaption(PeriodLengthText(S1, SN));
    DrawPeriodChart(PlotBox, TimeShape, CropShape, SimShape, C1, CN, S1, SN);

    OkButton.SetFocus();
}
