#pragma once
// The panels the irrigation editor and its read-only display show alike, each with its layout, captions
// and drawing, so that both windows show the same crop panels, thresholds panel and root zone reservoir.
// The crop panels and the thresholds panel are laid over the table of their page while they are open.
#include "core/CropResponse.h"
#include "ui/Ui.h"

#include <string>

// The crop over its cycle: the canopy chart with and without the field's soil fertility stress, the
// flowering period of a fruit or grain crop below it and the time axis, with the first and last days.
// Suffix ("1", "2") tells the controls of the two panels apart; Bounds is where the panel lies on its page
// (the table it covers).
class TIrriCropPanel : public ui::Panel {
public:
    TIrriCropPanel(ui::Control* page, const std::string& suffix, ui::TRect bounds);

    ui::Image ImageCrop;
    ui::Label LabelPlanting;
    ui::Label LabelFirstDay;
    ui::Label LabelMaturity;
    ui::Label LabelLastDay;
    ui::Label LabelFlowering;
    ui::Label LabelFertility;
    ui::Button CloseButton;

    void SetCaptions();
    // From the current crop on the temperatures of its cycle, and the stored field management.
    void ShowCrop(const GrowingTemperatures& Temperatures);
};

// The root zone reservoir between saturation and air-dry soil, with the crop's depletion thresholds
// marked on it, as a share of the readily available water (RAW), and the legend of the marks.
class TIrriThresholdPanel : public ui::Panel {
public:
    // Left, Top: where the panel lies on its page, over the rule table.
    TIrriThresholdPanel(ui::Control* page, int left, int top);

    ui::Label LabelThrSaturation;
    ui::Label LabelThrFC;
    ui::Label LabelThrTAW;
    ui::Label LabelThrPWP;
    ui::Label LabelThrAirDry;
    ui::Label LabelThrReservoir;
    ui::Label LabelThr0RAW;
    ui::Gauge ThresholdGauge;
    ui::Label LabelMark2;
    ui::Label LabelMark2Scale;
    ui::Label LabelMark1a;
    ui::Label LabelMark1b;
    ui::Label LabelMark3a;
    ui::Label LabelMark50;
    ui::Label LabelMark150;
    ui::Label LabelThrLegend;
    ui::Label LabelThrLegend1;
    ui::Label LabelThrLegend2;
    ui::Label LabelThrLegend3;
    ui::Label LabelThrLegendRAW;
    ui::Label LabelThrLegendA;
    ui::Label LabelThrLegendB;
    ui::Button CloseThresholdButton;

    void SetCaptions();
    // Places the current crop's thresholds on the gauge, each with its share of RAW; marks that fall on
    // the same depth stand side by side, and a scale value gives way to a threshold that names it.
    void DrawMarks();
};

// The root zone reservoir of the net requirement page, filled down to the allowable depletion: the water
// contents beside it, the depletion scale (% RAW), the crop's threshold for leaf expansion and the water
// that remains. Its controls lie on the page itself.
class TIrriReservoir {
public:
    explicit TIrriReservoir(ui::Control* page);

    ui::Label LabelInetSaturation;
    ui::Label LabelInetFC;
    ui::Label LabelInetFCText;
    ui::Label LabelInetRAW;
    ui::Label LabelInetTAW;
    ui::Label LabelInetPWP;
    ui::Label LabelInetThreshold;
    ui::Label LabelInet0RAW;
    ui::Label LabelInet0;
    ui::Label LabelInet100;
    ui::Label LabelInetReservoir;
    ui::Gauge InetGauge;
    ui::Label LabelLeafExpansion;
    ui::Shape ShapeLeafExpansion;
    ui::Label LabelRemaining1;
    ui::Label LabelRemaining2;

    void SetCaptions();
    // Depletion: the allowable depletion (% RAW).
    void Show(int Depletion);
};
