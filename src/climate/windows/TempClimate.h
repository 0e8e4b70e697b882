#pragma once
// The air temperature series editor: the twin of the ETo and rain editor (climate/windows/SeriesEditor.h) for
// a table of minimum and maximum temperatures. It opens on the current temperature file (ClimDataKind 2) and
// works on a copy; leaving it in any way but Save asks (in a plain message box) whether to save.
#include "climate/ClimateSeriesFiles.h"
#include "core/Global.h"
#include "ui/Ui.h"

#include <optional>
#include <string>
#include <vector>

class TClimateTmpMenu : public ui::Form {
public:
    TClimateTmpMenu();

    ui::Label FileNameLabel{this, "FileNameLabel"};
    ui::Edit FileNameEdit{this, "FileNameEdit"};
    ui::Label DescriptionLabel{this, "DescriptionLabel"};
    ui::Edit DescriptionEdit{this, "DescriptionEdit"};
    ui::Label LabelRec{this, "LabelRec"};
    ui::Edit EditNumber{this, "EditNumber"};
    ui::Panel TminPanel{this, "TminPanel"};
    ui::Panel TmaxPanel{this, "TmaxPanel"};
    ui::StringGrid ClimateGrid{this, "ClimateGrid"};

    ui::Button RemoveButton{this, "RemoveButton"};
    ui::Label LabelLL{this, "LabelLL"};
    ui::Button AddButton{this, "AddButton"};
    ui::ComboBox AddBox{this, "AddBox"};
    ui::Label Labelrecords{this, "Labelrecords"};
    ui::Button SetButton{this, "SetButton"};
    ui::Label LabelEC{this, "LabelEC"};
    ui::Label LabelSetTmin{this, "LabelSetTmin"};
    ui::Edit EditSetTmin{this, "EditSetTmin"};
    ui::Label LabelSetTmax{this, "LabelSetTmax"};
    ui::Edit EditSetTmax{this, "EditSetTmax"};
    ui::Button GraphButton{this, "GraphButton"};
    ui::GroupBox PlotGroup{this, "PlotGroup"};
    ui::RadioButton RadioDay{&PlotGroup, "RadioDay"};
    ui::RadioButton RadioDecade{&PlotGroup, "RadioDecade"};
    ui::RadioButton RadioMonth{&PlotGroup, "RadioMonth"};
    ui::RadioButton RadioYear{&PlotGroup, "RadioYear"};
    ui::Button CancelButton{this, "CancelButton"};
    ui::Button SaveButton{this, "SaveButton"};

    void FormActivate(ui::Control& sender);
    void ClimateGridKeyDown(ui::Control& sender, int& key);
    void ClimateGridSelectCell(ui::Control& sender, int col, int row, bool& canSelect);
    void ClimateGridExit(ui::Control& sender);
    void EditSetTminClick(ui::Control& sender);
    void EditSetTmaxClick(ui::Control& sender);
    void EditSetTminKeyDown(ui::Control& sender, int& key);
    void EditSetTmaxKeyDown(ui::Control& sender, int& key);
    void EditSetTminExit(ui::Control& sender);
    void EditSetTmaxExit(ui::Control& sender);
    void SetButtonClick(ui::Control& sender);
    void AddBoxChange(ui::Control& sender);
    void AddButtonClick(ui::Control& sender);
    void RemoveButtonClick(ui::Control& sender);
    void GraphButtonClick(ui::Control& sender);
    void SaveButtonClick(ui::Control& sender);
    void CancelButtonClick(ui::Control& sender);

    // Shown records (N).
    int ClimGridRowCount = 0;

    // What OpenTemperatureSeriesEditor does.
    void ShowSeries();

private:
    bool newShowing_ = false;
    bool filling_ = false;
    // The records ShowSeries read before the window opened, for the grid of that showing.
    std::optional<std::vector<TemperatureRecordValues>> readBeforeShowing_;
    std::vector<TemperatureRecordValues> read_; // the records as the grid was filled with them
    rep_clim record_;
    std::string description_;
    std::string fullName_;
    int lastDayNr_ = 0;
    int addCount_ = 1;
    double fillTmin_ = 10.0;
    double fillTmax_ = 20.0;
    int curCol_ = 4, curRow_ = 1;

    void SetClimateTmpMenuCaptions();
    void LoadTemperatureFileIntoGrid();
    bool CheckTemperatureGridCell();
    void ReadTemperatureFillValue(ui::Edit& Edit, double& Value);
    void ShowRecordCount();
    bool TemperatureCellsComplete() const;
    // A record whose minimum lies above its maximum is none the series' readers take: refused naming its
    // day, as it is typed and again as the series is saved (a fill can make one).
    bool TminAboveTmax(int Row) const;
    void RefuseTminAboveTmax(int Row) const;
    bool AllRecordsOrdered() const;
    bool SeriesChanged();
    TemperatureRecordValues CellValues(int Row) const;
    // False, the file and the series in use as they were and the user told, when the saved series cannot
    // hold the cycle of a crop timed in degree-days.
    bool SaveTemperatureFile();
    void RestoreSeriesFromDisk();
    void PlotTemperatureGridData(int Period, bool ByPeriod);
    int CheckedPeriod() const;
};

extern TClimateTmpMenu* ClimateTmpMenu; // created by CreateClimateForms()

// Opens the editor on the temperature series in use. The records are read before the window opens: a file
// that cannot be read raises rt::InOutError naming it and its line, and the editor does not open.
void OpenTemperatureSeriesEditor();
