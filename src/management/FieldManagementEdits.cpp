/*
 * Puts a field management into words and prepares its list of cuttings for writing.
 * DescribeFieldManagement stores its text in the shared ManagementDescription, with parts joined
 * by a slash, while ProposedManagementDescription only returns a text, joined by commas, for the
 * record it is given. The two cuttings functions work on their arguments alone: one compares the
 * list in use with its limit, the other sorts the harvest days and drops repeats.
 */
#include "management/FieldManagementEdits.h"

#include "runtime/Numbers.h"

#include <algorithm>

std::string AppendToDescription(const std::string& Description, const std::string& Text) {
    return Description.empty() ? Text : Description + "/" + Text;
}

// Reads the shared FieldManagement and replaces the whole description. In English a result can
// read "moderate soil fertility/Mulches/Weeds"; in French the class follows the words instead of
// leading them.
void DescribeFieldManagement(const std::string& FertilityClass) {
    const rep_FieldManagement& F = FieldManagement;
    std::string d;
    // The fertility part is assigned, not appended, so that it always stands first.
    if (F.FertilityStress > 0)
        d = Language == 1 ? "Fertilité de sol: " + FertilityClass : FertilityClass + " soil fertility";
    if (F.MulchCoverSeason > 0) d = AppendToDescription(d, LangText("Mulches", "Paillis"));
    if (F.BundHeight >= 0.01) d = AppendToDescription(d, LangText("Soil bunds", "Digettes de sol"));
    // Bunds take precedence: runoff practices are named only when no bunds are.
    if (!F.RunoffNotAffected && F.BundHeight < 0.01)
        d = AppendToDescription(d, LangText("No runoff", "Ruissellement inhibé"));
    if (F.CNChange >= 1) d = AppendToDescription(d, LangText("Runoff increased", "Ruissellement augmenté"));
    if (F.CNChange <= -1) d = AppendToDescription(d, LangText("Runoff reduced", "Ruissellement réduit"));
    if (F.CuttingsOn) d = AppendToDescription(d, " Cuttings");
    if (F.WeedCoverClosure > 0) d = AppendToDescription(d, LangText("Weeds", "Mauvaises herbes"));
    if (d.empty()) d = LangText("No specific field management", "Pas de gestion du champ spécifique");
    ManagementDescription = d;
}

std::string ProposedManagementDescription(const rep_FieldManagement& F, int RelativeBiomass) {
    // Rounded to whole hundredths, so a height of 0.006 counts as bunds and 0.004 does not.
    const bool bunds = rt::Round(100.0 * F.BundHeight) >= 1;
    const bool cnChanged = F.CNChange >= 1 || F.CNChange <= -1;
    if (RelativeBiomass >= 98 && F.MulchCoverSeason == 0 && F.WeedCoverClosure == 0 && F.RunoffNotAffected &&
        !bunds && !cnChanged && !F.CuttingsOn)
        return LangText("No specific field management", "Pas de gestion du champ spécifique");
    std::string d;
    // The comma goes in front of every part but the first, so the order of the calls below is the
    // order of the text.
    auto add = [&d](const char* t) { d += (d.empty() ? "" : ", ") + std::string(t); };
    if (RelativeBiomass < 98) add(LangText("soil fertility stress", "stress de fertilité"));
    if (F.MulchCoverSeason > 0)
        add(F.MulchEffect == 50    ? LangText("organic mulches", "paillis organique")
            : F.MulchEffect == 100 ? LangText("synthetic mulches", "paillis plastique")
                                   : LangText("mulches", "paillis"));
    if (bunds)
        add(LangText("soil bunds", "diguettes de sol"));
    else if (!F.RunoffNotAffected)
        add(LangText("practices preventing runoff", "pratiques empêchant ruissellement"));
    if (F.CNChange >= 1) add(LangText("runoff increased", "ruissellement augmenté"));
    if (F.CNChange <= -1) add(LangText("runoff reduced", "ruissellement réduit"));
    if (F.WeedCoverClosure > 0) add(LangText("presence of weeds", "mauvaises herbes"));
    if (F.CuttingsOn) add(LangText("multiple cuttings", "coupes multiples"));
    return d;
}

std::string CuttingsListProblem(bool Generated, const std::vector<int>& Days,
                                const std::vector<rep_CuttingsRule>& Rules) {
    // Only the list of the chosen mode is counted. A list exactly at its limit passes: 100 days
    // give an empty text, 101 give the message.
    const size_t count = Generated ? Rules.size() : Days.size();
    const int limit = Generated ? MaxCuttingsRules : MaxCuttingsDays;
    if (count <= static_cast<size_t>(limit)) return {};
    return std::string(Generated ? LangText("Too many rules for generating cuttings: at most ",
                                            "Trop de règles de génération des coupes: au plus ")
                                 : LangText("Too many cuttings in the schedule: at most ",
                                            "Trop de coupes dans le calendrier: au plus ")) +
           rt::FormatInt(limit) + LangText(" are kept in the file.", " sont gardées dans le fichier.");
}

std::vector<int> OrderedCuttingDays(std::vector<int> Days) {
    // Sorting has to come first, as std::unique drops only equal neighbours: 40, 20, 40 becomes
    // 20, 40, 40 and then 20, 40. Days is a copy, so the caller's list keeps its order.
    std::sort(Days.begin(), Days.end());
    Days.erase(std::unique(Days.begin(), Days.end()), Days.end());
    return Days;
}
