#pragma once
// The internal calendar of a perennial crop shown read-only: for the restart and for the end of growth
// the fixed date, or the temperature criterion with its occurrence and time window. Opened modally by
// the perennial crop editor and the perennial crop display; it reads only PerennialPeriod.
#include "ui/Ui.h"

class TDisplayGPform : public ui::Form {
public:
    TDisplayGPform();

    ui::Panel Panel1{this, "Panel1"};
    ui::Panel PanelPr2NonSeeding{&Panel1, "PanelPr2NonSeeding"};
    // The picture of the growing period
    ui::Shape Shape7{&Panel1, "Shape7"};
    ui::Label LabelGP{&Panel1, "LabelGP"};
    ui::Shape ShapeTimeStart{&Panel1, "ShapeTimeStart"};
    ui::Shape ShapeCircelStart{&Panel1, "ShapeCircelStart"};
    ui::Shape ShapeStart{&Panel1, "ShapeStart"};
    ui::Label LabelStart{&Panel1, "LabelStart"};
    ui::Shape ShapeTimeEnd{&Panel1, "ShapeTimeEnd"};
    ui::Shape ShapeCircelEnd{&Panel1, "ShapeCircelEnd"};
    ui::Shape ShapeEnd{&Panel1, "ShapeEnd"};
    ui::Label LabelEnd{&Panel1, "LabelEnd"};
    // Restart
    ui::Panel PanelFixedStart{&Panel1, "PanelFixedStart"};
    ui::Label LabelFixedStart{&PanelFixedStart, "LabelFixedStart"};
    ui::Label LabelStartDate{&PanelFixedStart, "LabelStartDate"};
    ui::GroupBox GroupBoxStartCriterion{&Panel1, "GroupBoxStartCriterion"};
    ui::Label LabelOccurenceStart{&GroupBoxStartCriterion, "LabelOccurenceStart"};
    ui::Label LabelValueStart{&GroupBoxStartCriterion, "LabelValueStart"};
    ui::Label LabelPeriodStart{&GroupBoxStartCriterion, "LabelPeriodStart"};
    ui::GroupBox GroupBoxTimeStart{&Panel1, "GroupBoxTimeStart"};
    ui::Label LabelStart1{&GroupBoxTimeStart, "LabelStart1"};
    ui::Label Label1Start{&GroupBoxTimeStart, "Label1Start"};
    ui::Label LabelLength1{&GroupBoxTimeStart, "LabelLength1"};
    ui::Label Label1Length{&GroupBoxTimeStart, "Label1Length"};
    ui::Label LabelEnd1{&GroupBoxTimeStart, "LabelEnd1"};
    ui::Label Label1End{&GroupBoxTimeStart, "Label1End"};
    // End
    ui::Panel PanelFixedEnd{&Panel1, "PanelFixedEnd"};
    ui::Label LabelFixedEnd{&PanelFixedEnd, "LabelFixedEnd"};
    ui::Label LabelEndDate{&PanelFixedEnd, "LabelEndDate"};
    ui::GroupBox GroupBoxEndCriterion{&Panel1, "GroupBoxEndCriterion"};
    ui::Label LabelOccurenceEnd{&GroupBoxEndCriterion, "LabelOccurenceEnd"};
    ui::Label LabelValueEnd{&GroupBoxEndCriterion, "LabelValueEnd"};
    ui::Label LabelPeriodEnd{&GroupBoxEndCriterion, "LabelPeriodEnd"};
    ui::GroupBox GroupBoxTimeEnd{&Panel1, "GroupBoxTimeEnd"};
    ui::Label LabelStart2{&GroupBoxTimeEnd, "LabelStart2"};
    ui::Label Label2Start{&GroupBoxTimeEnd, "Label2Start"};
    ui::Label LabelLength2{&GroupBoxTimeEnd, "LabelLength2"};
    ui::Label Label2Length{&GroupBoxTimeEnd, "Label2Length"};
    ui::Label LabelEnd2{&GroupBoxTimeEnd, "LabelEnd2"};
    ui::Label Label2End{&GroupBoxTimeEnd, "Label2End"};

    ui::Button BitBtnOK{this, "BitBtnOK"};

    void FormActivate(ui::Control& sender);

private:
    void SetDisplayGPCaptions();
    void DescribeRestartCriterion();
    void DescribeEndCriterion();
};

extern TDisplayGPform* DisplayGPform;

// Shows the display modally, as the crop windows open it (the calendar windows made when missing).
void OpenGrowingPeriodDisplay();
