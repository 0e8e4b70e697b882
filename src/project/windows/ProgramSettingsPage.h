#pragma once
// The 25 program settings that the project display and the project update window list on their settings
// pages, in the order of the program-parameter file: what each one means and how its value is written.
#include "core/Global.h"
#include "ui/Ui.h"

#include <array>

constexpr int ProgramSettingCount = 25;

struct ProgramSettingText {
    const char* En;
    const char* Fr;
};

// The explanation beside each value.
extern const std::array<ProgramSettingText, ProgramSettingCount> ProgramSettingTexts;

// The value labels in file order; FullyEffective is the wording of effective-rain method 0, which the two
// windows write differently. Another method number leaves that label as it was.
void ShowProgramSettingValues(const std::array<ui::Label*, ProgramSettingCount>& Values, const rep_param& p,
                              const char* FullyEffective);
