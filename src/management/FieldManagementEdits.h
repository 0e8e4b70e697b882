#pragma once
// What the field management editor derives without its window: the automatic description of an unnamed
// field management and the checks of a list of cuttings before it is written.
#include "core/Global.h"
#include "management/CuttingsFile.h"

#include <string>
#include <vector>

// The most entries the editor and the run keep of a list of cuttings: harvest days of a schedule, and
// generation rules.
inline constexpr int MaxCuttingsDays = 100;
inline constexpr int MaxCuttingsRules = 31;

// Description + "/" + Text, or Text alone when Description is empty.
std::string AppendToDescription(const std::string& Description, const std::string& Text);

// Rebuilds ManagementDescription from FieldManagement in the current language; a soil fertility stress
// is named by FertilityClass, the class of relative biomass the editor's list shows for it.
void DescribeFieldManagement(const std::string& FertilityClass);

// The description the creation dialog proposes for a file holding F: what it holds, in words of the current
// language, or "No specific field management". A fertility stress counts once it leaves less than 98 % of
// the biomass (RelativeBiomass, %).
std::string ProposedManagementDescription(const rep_FieldManagement& F, int RelativeBiomass);

// An empty text when the list of the mode fits the file, else a message naming the limit. The list of
// the other mode is not looked at.
std::string CuttingsListProblem(bool Generated, const std::vector<int>& Days,
                                const std::vector<rep_CuttingsRule>& Rules);

// Harvest days in ascending order, each day once.
std::vector<int> OrderedCuttingDays(std::vector<int> Days);
