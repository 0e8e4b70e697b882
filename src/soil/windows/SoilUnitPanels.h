#pragma once
// The plot panels of the horizons page, which the soil profile editor (SoilUnit.h) and the soil profile
// display (DisplaySoilChar.h) share by name: the retention plot (PanelProf) and the restrictive layers
// plot (PanelRestrictiveLayers), chosen in ComboBoxPlotSelection and following the page of
// characteristics (PageControlCharac) that is on top. Form is TSoilNewMenu or TDisplaySoilForm.

template <class Form> void HideSoilPlots(Form& f) {
    f.PanelProf.Visible = false;
    f.PanelRestrictiveLayers.Visible = false;
}

// The plot chosen in the combo box.
template <class Form> void ShowSelectedSoilPlot(Form& f) {
    HideSoilPlots(f);
    if (f.ComboBoxPlotSelection.ItemIndex() == 0)
        f.PanelProf.Visible = true;
    else
        f.PanelRestrictiveLayers.Visible = true;
}

// Another page of the profile closes the plots; the horizons page opens on the hydraulic characteristics.
template <class Form> void SoilProfilePageChanged(Form& f) {
    HideSoilPlots(f);
    if (f.PageControlSoilProfile.ActivePage() == &f.TabSheetHor)
        f.PageControlCharac.SetActivePage(&f.TabHydro);
}

// The plot follows the page of characteristics: retention for the hydraulic page, restrictive layers for
// the penetrability page; an open plot is swapped for the other.
template <class Form> void SoilCharacPageChanged(Form& f) {
    if (f.PageControlCharac.ActivePage() == &f.TabHydro) {
        f.ComboBoxPlotSelection.SetItemIndex(0);
        if (f.PanelRestrictiveLayers.Visible) {
            f.PanelRestrictiveLayers.Visible = false;
            f.PanelProf.Visible = true;
        }
    } else if (f.PageControlCharac.ActivePage() == &f.TabPenetrability) {
        f.ComboBoxPlotSelection.SetItemIndex(1);
        if (f.PanelProf.Visible) {
            f.PanelProf.Visible = false;
            f.PanelRestrictiveLayers.Visible = true;
        }
    }
}
