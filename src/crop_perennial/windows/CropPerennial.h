#pragma once
// The perennial (forage) crop editor: the annual editor's sheets and routines, with the year of
// cultivation shown, the crop's internal calendar setting the cycle, natural self-thinning and the
// transfer of assimilates. What the two editors share is one routine; what differs is held here.
#include "crop_annual/windows/CropUnit.h"

#include <string>

// How a perennial crop is compared and stored, apart from its window: the planting method, Zmin, the
// days to senescence and to maturity and flowering follow from the year of cultivation and the internal
// calendar, so they are no change; self-thinning, the transfer of assimilates, the first-year values and
// the cycle lengths are.
bool PerennialEditsDiffer(const CropWorkingCopy& w, const CropEditControls& controls,
                          const rep_CycleLengths& Lengths, const rep_Crop& crop,
                          const rep_CycleLengths& CropLengths, const std::string& description);
// The crop a perennial working copy stands for: no flowering, no determinancy, no excess of fruits; a
// regrowing crop roots from Zmax; no transfer values when the transfer is off.
rep_Crop StoredPerennialCrop(const CropWorkingCopy& w, const CropEditControls& controls);
// Planting method, Zmin and the size of a regrowing plant for the year of cultivation shown: a later year
// regrows from full rooting depth with a plant at least ten times a seedling and at most its share of
// full canopy; year 1 is planted as in the first year.
void ApplyCultivationYearToCopy(CropWorkingCopy& w, int Year);
// Writes the crop file with its internal calendar through a file beside it, so that the file is complete
// or left as it was.
void WritePerennialCropFile(const std::string& FileName);

class TCropPlusMenu : public TCropNewMenu {
public:
    TCropPlusMenu();

    ui::Panel PanelYear{&ToolPanel, "PanelYear"};
    ui::Label LabelYear{&PanelYear, "LabelYear"};
    ui::ComboBox ComboBoxYear{&PanelYear, "ComboBoxYear"};

    ui::TabSheet TabSelfThinning{&DevPageControl, "TabSelfThinning"};
    ui::GroupBox GroupBoxSelfThinning{&TabSelfThinning, "GroupBoxSelfThinning"};
    ui::CheckBox CheckBoxSelfThinning{&GroupBoxSelfThinning, "CheckBoxSelfThinning"};
    ui::Label LabelSTh1{&GroupBoxSelfThinning, "LabelSTh1"};
    ui::Edit EditYears90{&GroupBoxSelfThinning, "EditYears90"};
    ui::Label LabelSTh14{&GroupBoxSelfThinning, "LabelSTh14"};
    ui::Label LabelSpeed{&GroupBoxSelfThinning, "LabelSpeed"};
    ui::ComboBox ComboSpeedCC{&GroupBoxSelfThinning, "ComboSpeedCC"};
    ui::Label LabelBiomassYear{&GroupBoxSelfThinning, "LabelBiomassYear"};

    ui::TabSheet TabSheetTransfer{&CropPages, "TabSheetTransfer"};
    ui::GroupBox GroupBoxTransfer{&TabSheetTransfer, "GroupBoxTransfer"};
    ui::RadioButton RadioTransferON{&GroupBoxTransfer, "RadioTransferON"};
    ui::RadioButton RadioTransferOFF{&GroupBoxTransfer, "RadioTransferOFF"};
    ui::Label LabelStorageDays{&GroupBoxTransfer, "LabelStorageDays"};
    ui::Edit EditStorageDays{&GroupBoxTransfer, "EditStorageDays"};
    ui::Label LabelStoredPercent{&GroupBoxTransfer, "LabelStoredPercent"};
    ui::Edit EditStoredPercent{&GroupBoxTransfer, "EditStoredPercent"};
    ui::Label LabelMobilizedPercent{&GroupBoxTransfer, "LabelMobilizedPercent"};
    ui::Edit EditMobilizedPercent{&GroupBoxTransfer, "EditMobilizedPercent"};

    ui::Button UpdateButtonGP{&TabGrowingPeriod, "UpdateButtonGP"};
    ui::Button DisplayButtonGP{&TabGrowingPeriod, "DisplayButtonGP"};
    ui::Label LabelOnsetRule{&TabGrowingPeriod, "LabelOnsetRule"};
    ui::Label LabeEndRule{&TabGrowingPeriod, "LabeEndRule"};

    rep_CycleLengths Lengths; // the editor's copy of the cycle lengths
    int YearShown() const { return yearShown_; }

    void FormActivate(ui::Control& sender) override;
    void SaveButtonClick(ui::Control& sender) override;
    void SaveAsButtonClick(ui::Control& sender) override;
    void FirstDayChange(ui::Control& sender) override;
    void ComboBoxYearChange(ui::Control& sender);
    void UpdateButtonGPClick(ui::Control& sender);

protected:
    void SetCropFormLanguage() override;
    void StoreAndWrite(const std::string& fileName) override;
    void AfterFieldChange(const CropFieldSpec& f) override;

private:
    int yearShown_ = 1;
    int laterYear_ = 2;
    bool UpdatePerennialCalendar(int Day);
    void ApplyCultivationYear();
    void ShowCalendarRules();
    void ShowPerennialFields();
    void ReadSelfThinning(ui::Control& sender);
    void ReadTransfer(ui::Control& sender);
    void AfterStore();
};

extern TCropPlusMenu* CropPlusMenu; // created by CreateCropPerennialForms(), at the latest when first opened

void CreateCropPerennialForms();

// Opens the perennial editor on the current crop with the parameter set asked for.
void OpenCropPlusEditor(bool LimitedSet);
