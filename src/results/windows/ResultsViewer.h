#pragma once
// The numerical output viewer: the daily output work files of the current run as a table, day by day or
// summed/averaged by 10-day period, month or year, ten rows at a time, with a legend of the columns.
//
// Every caller opens it through OpenResultsMenu, with the last day the work files hold and the run text of
// their headers. The viewer reads the files whole: its caller closes the output work files around it and
// reopens them for appending afterwards. The viewer only reads files.
#include "ui/Ui.h"

#include <array>
#include <string>
#include <vector>

class TResultsMenu : public ui::Form {
public:
    TResultsMenu();

    // Hidden: the last day number that the work files hold (OpenResultsMenu).
    ui::Label LabelLastDayNr{this, "LabelLastDayNr"};

    ui::GroupBox TimeBox{this, "TimeBox"};
    ui::Label LabelAg{&TimeBox, "LabelAg"};
    ui::RadioButton RadioDay{&TimeBox, "RadioDay"};
    ui::RadioButton RadioDecade{&TimeBox, "RadioDecade"};
    ui::RadioButton RadioMonth{&TimeBox, "RadioMonth"};
    ui::RadioButton RadioYear{&TimeBox, "RadioYear"};

    ui::GroupBox FileBox{this, "FileBox"};
    ui::RadioButton RadioCrop{&FileBox, "RadioCrop"};
    ui::RadioButton RadioWabal{&FileBox, "RadioWabal"};
    ui::RadioButton RadioClimate{&FileBox, "RadioClimate"};
    ui::RadioButton RadioLayer{&FileBox, "RadioLayer"};
    ui::ComboBox ComboBoxProf{&FileBox, "ComboBoxProf"};
    ui::RadioButton RadioComp{&FileBox, "RadioComp"};
    ui::ComboBox ComboBoxComp{&FileBox, "ComboBoxComp"};
    ui::RadioButton RadioInet{&FileBox, "RadioInet"};

    ui::GroupBox GroupBoxRange{this, "GroupBoxRange"};
    ui::Label LabelFr{&GroupBoxRange, "LabelFr"};
    ui::Label LabelFrom{&GroupBoxRange, "LabelFrom"};
    ui::Label LabelT{&GroupBoxRange, "LabelT"};
    ui::Label LabelTo{&GroupBoxRange, "LabelTo"};

    // Shown in a project of several runs: "Simulation run ... r out of n"; LabelRunNr is the run text given
    // to OpenResultsMenu.
    ui::Panel PanelMultiple{this, "PanelMultiple"};
    ui::Label LabelSim{&PanelMultiple, "LabelSim"};
    ui::Label LabelRunNr{&PanelMultiple, "LabelRunNr"};
    ui::Label LabelTotRun{&PanelMultiple, "LabelTotRun"};

    ui::Label TimeLabel{this, "TimeLabel"};
    ui::Label LabelInformation{this, "LabelInformation"};
    ui::StringGrid OutputGrid{this, "OutputGrid"};

    ui::Label LabelScroll{this, "LabelScroll"};
    ui::SpinButton SpinButtonScroll{this, "SpinButtonScroll"};
    ui::Label LabelUp{this, "LabelUp"};
    ui::Label LabelDown{this, "LabelDown"};
    ui::Button ScrollToButton{this, "ScrollToButton"};
    ui::Panel PanelScrollTo{this, "PanelScrollTo"};
    ui::ComboBox ComboBoxToDay{&PanelScrollTo, "ComboBoxToDay"};
    ui::ComboBox ComboBoxToMonth{&PanelScrollTo, "ComboBoxToMonth"};
    ui::Edit EditToYear{&PanelScrollTo, "EditToYear"};
    ui::Button LegendButton{this, "LegendButton"};
    ui::Button CloseButton{this, "CloseButton"};

    ui::Panel LegendPanel{this, "LegendPanel"};
    ui::StringGrid StringGridLegend{&LegendPanel, "StringGridLegend"};
    ui::Button CloseLegendButton{&LegendPanel, "CloseLegendButton"};

    void FormActivate(ui::Control& sender);
    void SpinButtonScrollDownClick(ui::Control& sender);
    void SpinButtonScrollUpClick(ui::Control& sender);
    void ScrollToButtonClick(ui::Control& sender);
    void TimeStepClick(ui::Control& sender);

    void SetResultsMenuCaptions();
    void ReadLastDayNumber();
    void ShowRunNumberPanel();
    void EnableOutputKindButtons();
    void SetTimeHeaders();
    void SelectOutputKind();
    void SetOutputColumnHeaders();
    void ShowOutputFile();
    void FillOutputPage(int StartLine);
    void FillLegendHeader();
    void FillViewerLegend(int Kind);
    void SetViewerControlsEnabled(bool On);
    void CheckScrollYear();
    void PrepareScrollToPanel();

    // The state of the page shown.
    int OutputKind = 5;    // output kind code: 1, 2, 3, 5, 6, 8, 10 or 12
    int TimeStep = 1;      // 1 day, 2 10-day period, 3 month, 4 year
    int PageStartLine = 1; // data line of the run (1 = its first day) in the first grid row
    int NextPageStart = 1; // start line one period later
    int PreviousPageStart = 1;
    bool MoreLines = false; // lines of the run remain after the page
    int LastDayNr = 0;
    bool ViewerReady = false;
    // Per grid column, from its kind's column table: summed over a period (true) or averaged.
    std::vector<bool> ColumnIsSummed;
    // Columns that hold a running total of the season (or a ratio of such totals): a period shows the
    // value of its last line.
    std::vector<bool> ColumnIsSeasonTotal;
    // Columns that hold a "no value" mark on days without a value: a period's mean leaves those days out,
    // and a period none of whose days has a value shows an empty cell.
    std::vector<bool> ColumnMayHaveNoValue;
    // SimulPath + the file name of the kind.
    std::string WorkFile() const { return workFile_; }

private:
    std::string workFile_;
    int columnCount_ = 29;
    int firstYear_ = 1901;
    int lastYear_ = 1901;
    bool newShowing_ = false;

    void OutputKindChosen(int Kind);
    void CompChosen();
    void LayerChosen();
    int RunNumber() const;
    std::string CellText(int Column, double Value) const;
    void EmptyDataRows();
};

extern TResultsMenu* ResultsMenu; // created by CreateResultsForms()

// Shows the viewer modally on the work files of the run headed "** Run number:" + runText (right-aligned in
// 3 characters, as the output files write it), whose lines reach day number lastDayNr.
void OpenResultsMenu(int lastDayNr, const std::string& runText);
