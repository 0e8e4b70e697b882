// The irrigation editor: the root zone reservoir of the net requirement page, the thresholds panel, the
// crop panels and the plot of the irrigation events.
#include "management/windows/IrriUnit.h"

#include "management/windows/IrriDrawings.h"

void TIrrigationMenu::ShowNetRequirementMarkers() {
    Reservoir.Show(WorkAllowableDepletion);
}

void TIrrigationMenu::ThresholdButtonClick(ui::Control&) {
    DrawThresholds();
    ThresholdPanel.Visible = true;
}

void TIrrigationMenu::DrawThresholds() {
    ThresholdPanel.DrawMarks();
}

void TIrrigationMenu::ShowCropPanels() {
    CropPanel1.ShowCrop(GrowingTemperaturesOf(Crop, cycle_));
    CropPanel2.ShowCrop(GrowingTemperaturesOf(Crop, cycle_));
}

void TIrrigationMenu::PlotButtonClick(ui::Control&) {
    DrawEventPlot();
    PlotPanel.Visible = true;
    CropPanel1.Visible = false;
}

void TIrrigationMenu::DrawEventPlot() {
    DrawIrrigationEventPlot(ImagePlot, ImageScale, EventGrid, WorkIrrigationDay1);
}
