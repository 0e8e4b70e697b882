#pragma once
// What the irrigation editor and its read-only display draw and write alike: the texts of the modes and
// of the crop's reference days, the headings of the event and rule tables, the plot of the irrigation
// events and the pictures of the rainfed and the net requirement modes. Each routine works on the controls
// it is given, so that both windows pass their own; the panels they share are in IrriPanels.h.
#include "ui/Ui.h"

#include <string>

// The caption of an irrigation mode (0 rainfed, 1 schedule, 2 generation, other: net requirement).
const char* IrrigationModeText(int Mode);

// "planting", "regrowth" or "sowing": how the crop's first day comes about.
const char* PlantingWord();

// The headings of an event table: event, date, day number, net application, water salinity.
void SetEventGridHeadings(ui::StringGrid& Grid);

// The headings of the date, day, time and depth columns of a rule table for the given criteria; the
// salinity heading differs between the windows and is left to the caller.
void SetRuleGridHeadings(ui::StringGrid& Grid, int TimeCriterion, int DepthCriterion);

// The labels under the tables that name Day No. 1 and the crop's maturity day.
struct ReferenceDayLabels {
    ui::Label& Day1Param;
    ui::Label& MaturityParam;
    ui::Label& Day1Events;
    ui::Label& MaturityEvents;
};
// FixedDay1 is the date text of the schedule's fixed Day 1, or empty when the schedule counts from the
// crop's first day.
void ShowReferenceDays(const ReferenceDayLabels& Labels, const std::string& FixedDay1);

// Plots the events of an event table (day number in column 2, depth in column 3; rows without numbers are
// left out) as bars over the crop cycle, with the depth scale beside it. Day1 is the schedule's fixed
// Day 1 or -9 when the days count from the crop's first day.
void DrawIrrigationEventPlot(ui::Image& Plot, ui::Image& Scale, const ui::StringGrid& Events, int Day1);

// The mode page's pictures: a crop under rain with no irrigation, and the question a net requirement
// answers: how much water the crop needs.
void DrawRainfedPicture(ui::Image& Image);
void DrawNetRequirementPicture(ui::Image& Image);
