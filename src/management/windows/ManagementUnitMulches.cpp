// The mulches page of the field management editor: the share of the soil the mulches cover in the
// growing period, their effect on soil evaporation, and the crop coefficients over the cycle with them.
#include "core/Global.h"
#include "crop_tools/windows/CropPlots.h"
#include "management/windows/ManagementUnit.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"

void TManagementMenu::BuildMulchPage() {
    LabelMulchCover.SetBounds(24, 40, 330, 20);
    EditMulchCover.SetBounds(360, 36, 60, 24);
    SpinMulchCover.SetBounds(422, 36, 18, 24);
    LabelMulchCoverPercent.SetBounds(446, 40, 20, 20);
    LabelMulchEffect.SetBounds(24, 90, 330, 20);
    EditMulchEffect.SetBounds(360, 86, 60, 24);
    LabelMulchEffectPercent.SetBounds(446, 90, 20, 20);
    LabelEvapReduction.SetBounds(24, 140, 330, 20);
    LabelEvapReductionValue.SetBounds(360, 140, 100, 20);
    ChartKc.SetBounds(24, 190, 706, 230);
    ChartGrSt.SetBounds(24, 422, 706, 22);
}

void TManagementMenu::WireMulchPage() {
    WireField(EditMulchCover, &SpinMulchCover, &TManagementMenu::ShowMulches);
    WireField(EditMulchEffect, nullptr, &TManagementMenu::ShowMulches);
}

void TManagementMenu::SetMulchCaptions() {
    LabelMulchCover.SetCaption(
        LangText("Soil surface covered by mulches", "Surface du sol couverte par paillis"));
    LabelMulchEffect.SetCaption(
        LangText("Effect of mulches on soil evaporation", "Effet des paillis sur l'évaporation"));
    LabelEvapReduction.SetCaption(
        LangText("Reduction of soil evaporation", "Réduction de l'évaporation du sol"));
    LabelMulchCoverPercent.SetCaption("%");
    LabelMulchEffectPercent.SetCaption("%");
}

void TManagementMenu::ShowMulches() {
    EditMulchCover.SetText(rt::FormatInt(Work.MulchCover, 6));
    EditMulchEffect.SetText(rt::FormatInt(Work.MulchEffect, 6));
    LabelEvapReductionValue.SetCaption(rt::FormatInt(rt::Round(Work.MulchCover * Work.MulchEffect / 100.0)) +
                                       " %");
    try {
        PlotCropCoefficients(ChartKc, CanopyCycleOf(Crop), CropTranspirationOf(Crop),
                             GrowingTemperaturesOf(Crop),
                             {.Cover = Work.MulchCover, .Effect = Work.MulchEffect}, WorkFertilityCanopy());
        PlotTimeAxis(ChartGrSt, Crop.DaysToMaturity);
    } catch (const rt::InOutError&) {
        // A cycle beyond the temperature record leaves the chart empty; the fields stay usable.
    }
}
