#pragma once
// Panels that the field management editor and the field management display both show: the window of
// harvests on the crop's cycle, the legends of the evaporation and weed canopy charts, and the days to
// full canopy and CCx beside the canopy chart of the soil fertility page. Each window owns the controls;
// these routines place, caption and fill them alike.
#include "core/Global.h"
#include "crop_tools/windows/CropPlots.h"
#include "ui/Ui.h"

#include <string>

// The crop's cycle as a bar with its first and last dates, and under it the window in which harvests
// may fall, with a marker and the date at each end.
struct CuttingWindowBar {
    ui::Label& CycleD1;
    ui::Label& CycleDn;
    ui::Shape& CropCycle;
    ui::Shape& CutMax; // the right end of the cycle
    ui::Shape& Cuttings;
    ui::Shape& Cut1;
    ui::Shape& Cutn;
    ui::Label& CutD1;
    ui::Label& CutDn;
};
// The bar Width pixels wide from (Left, Top): the dates of the cycle, the cycle, the window, its dates.
void LayOutCuttingWindowBar(const CuttingWindowBar& Bar, int Left, int Top, int Width);
// The window of FirstDay (day of the cycle) and Length days (-9: to the end of the cycle) on the bar of
// the current crop's cycle; a window that starts after the cycle shows no bar and no dates.
void ShowCuttingWindowBar(const CuttingWindowBar& Bar, int FirstDay, int Length);

// The legends under the chart of relative soil evaporation and under the chart of Ke and Kc(Tr).
struct EvaporationLegends {
    ui::Label& ErelCC;
    ui::Label& ErelReference;
    ui::Label& Biomass; // the relative biomass production under the soil fertility stress
    ui::Label& KeKc;
    ui::Shape& Ke;
    ui::Label& KeText;
    ui::Shape& KcTr;
    ui::Label& KcTrText;
};
// In one row at Top when Stacked is false, else each legend in three lines from Top, Width wide.
void LayOutEvaporationLegends(const EvaporationLegends& l, int Left, int Top, int Width, bool Stacked);
void SetEvaporationLegendCaptions(const EvaporationLegends& l);
// "(75 % biomass production)": the text of the biomass legend for a relative biomass (%).
std::string BiomassProductionText(int RelativeBiomass);

// The legend of the canopy of crop and weeds: the heading of crop and weeds with its weeds and crop rows
// indented under it, and either the total on a fertile soil (under fertility stress) or the crop without
// weeds, never both.
struct WeedCanopyLegend {
    ui::GroupBox& Box;
    ui::Label& Total;
    ui::Shape& TotalSFMark;
    ui::Label& TotalSF;
    ui::Shape& WeedsMark;
    ui::Label& Weeds;
    ui::Shape& CropMark;
    ui::Label& Crop;
    ui::Shape& NoWeedsMark;
    ui::Label& NoWeeds;
};
// TextWidth: the room of a text that is not indented; the last row (total on a fertile soil, or crop
// without weeds) stands at (LastLeft, LastTop) of the box.
void LayOutWeedCanopyLegend(const WeedCanopyLegend& l, int TextWidth, int LastLeft, int LastTop);
void SetWeedCanopyLegendCaptions(const WeedCanopyLegend& l);
// What the chart draws: the olive total only under fertility stress, the weed-free line only without.
void ShowWeedCanopyLegend(const WeedCanopyLegend& l, bool Stressed, bool Weeds);

// Beside the canopy chart: the days to full canopy and CCx, without and with the soil fertility stress,
// and a marker on the chart at full canopy under the stress.
struct FullCanopyColumn {
    ui::Shape& Marker;
    ui::Label& NoStressHead;
    ui::Label& StressHead;
    ui::Label& L12Title;
    ui::Label& L12;
    ui::Label& L12SF;
    ui::Label& CCxTitle;
    ui::Label& CCx;
    ui::Label& CCxAdj;
};
// Two columns of ColumnWidth from Left, the marker as tall as Chart.
void LayOutFullCanopyColumn(const FullCanopyColumn& c, const ui::Image& Chart, int Left, int Top,
                            int ColumnWidth);
void SetFullCanopyColumnCaptions(const FullCanopyColumn& c);
// The days counted from where the canopy starts to grow; CCx and CCxAdj as the page writes them.
void ShowFullCanopyColumn(const FullCanopyColumn& c, const ui::Image& Chart, const rep_Crop& Crop,
                          const PlotFertility& Fertility, const std::string& CCx, const std::string& CCxAdj);
