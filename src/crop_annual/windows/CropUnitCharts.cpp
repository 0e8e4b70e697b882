// The root water extraction per quarter of the root zone on the ET sheet: the shares with their gauges,
// the spin of the top quarter's share and the box that keeps the top/bottom ratio while a quarter is typed.
#include "crop_annual/CropRootExtraction.h"
#include "crop_annual/windows/CropUnit.h"
#include "runtime/Numbers.h"

void TCropNewMenu::BuildRootExtractionShares(int top) {
    GroupBoxShares.SetBounds(626, top, 364, 196);
    ui::Label* labels[] = {&LabelP1, &LabelP2, &LabelP3, &LabelP4};
    ui::Gauge* gauges[] = {&GaugeP1, &GaugeP2, &GaugeP3, &GaugeP4};
    for (int i = 0; i < 4; ++i) {
        labels[i]->SetBounds(12, 28 + 26 * i, 0, 0);
        gauges[i]->SetBounds(60, 26 + 26 * i, 220, 18);
        gauges[i]->ForeColor = ui::clNavy;
        gauges[i]->ShowText = false;
    }
    SpinButtonP1.SetBounds(288, 24, 16, 22);
    SpinButtonP1.OnUpClick = [this](ui::Control&) {
        if (!SpinTopQuarterShare(Work.c, 1)) return;
        CheckBoxProcent.SetChecked(false);
        ShowSheetFields();
    };
    SpinButtonP1.OnDownClick = [this](ui::Control&) {
        if (!SpinTopQuarterShare(Work.c, -1)) return;
        CheckBoxProcent.SetChecked(false);
        ShowSheetFields();
    };
    CheckBoxProcent.SetBounds(12, 134, 320, 20);
    LabelEToMax.SetBounds(12, 164, 0, 0);
}

void TCropNewMenu::SetRootExtractionCaptions() {
    GroupBoxShares.SetCaption(
        LangText(" Extraction per quarter of the root zone ", " Extraction par quart de la zone racinaire "));
    CheckBoxProcent.SetCaption(
        LangText("keep the distribution when typing", "garder la distribution à la saisie"));
}

void TCropNewMenu::ShowRootExtractionShares() {
    const rep_Crop& c = Work.c;
    const auto shares = RootExtractionShares(c);
    ui::Label* labels[] = {&LabelP1, &LabelP2, &LabelP3, &LabelP4};
    ui::Gauge* gauges[] = {&GaugeP1, &GaugeP2, &GaugeP3, &GaugeP4};
    for (int i = 0; i < 4; ++i) {
        const int p = static_cast<int>(rt::Round(shares[i]));
        labels[i]->SetCaption(rt::FormatInt(p, 2) + " %");
        gauges[i]->SetProgress(2 * p);
    }
    keptExtractionRatio_ =
        c.ExtractionBottomQuarter > 0 ? c.ExtractionTopQuarter / c.ExtractionBottomQuarter : 0.0;
    const double mean = (c.ExtractionTopQuarter + c.ExtractionBottomQuarter) / 2.0;
    LabelEToMax.SetCaption(std::string(LangText("Maximum extraction of the root zone: ",
                                                "Extraction maximale de la zone racinaire : ")) +
                           rt::Trim(rt::FormatReal(c.Zmax * 1000.0 * mean, 6, 1)) +
                           LangText(" mm/day", " mm/jour"));
}
