/*
 * Judges from the assigned columns and their scan statistics which of the rain, temperature and
 * ETo series an import can create, and words the verdicts in English or French.
 * CheckImportFeasibility finds the column of a parameter, has ColumnProblem name its first defect,
 * and reads an empty text as "usable", so the Info strings carry decision and message together.
 * When ETo is not taken directly, DescribeEToMethod adds the source of vapour pressure, wind and
 * radiation. The out-of-limits flags must be up to date first: ScanImportFile clears them and
 * DisplayParameterColumns sets them.
 */
#include "climate_import/ImportReport.h"

#include "core/Global.h"

#include <algorithm>
#include <initializer_list>

namespace {

// The first of the scanned columns holding one of Codes, or nullptr. The assignment keeps a parameter
// in one column only, so the first is the only one.
const ImportColumnScan* FindColumn(const RepClimateFile& s, const ImportColumnsScanTable& scan,
                                   std::initializer_list<int> codes) {
    // After a refused file NrColumns is -9: the loop then does not run and every parameter counts
    // as absent. The upper cap keeps the index inside both arrays.
    const int columns = std::min(s.NrColumns, MaxImportColumns);
    for (int c = 0; c < columns; ++c) {
        const int code = s.ColumnCodes[static_cast<size_t>(c)];
        // Codes and scan statistics share the column index, so the position of the code finds its
        // statistics. The pointer leads into the caller's table and lives no longer than that
        // table.
        if (std::find(codes.begin(), codes.end(), code) != codes.end()) return &scan[static_cast<size_t>(c)];
    }
    return nullptr;
}

// An absent column has no gaps, so callers can join several optional columns with || without
// testing for nullptr first.
bool HasMissing(const ImportColumnScan* column) {
    return column != nullptr && column->NrMissing > 0;
}

// Told only for a column that has passed ColumnProblem, so that a defect of the data themselves is
// named before a wrong time range.
const char* AdjustTimeRange() {
    return LangText(" adjust Time range (number of records # lines in file)",
                    " ajuster la gamme de temps (nombre des données # lignes dans le fichier)");
}

// The first reason why a series column cannot be used, or empty when it can. Absent is the text for a
// missing column.
struct ColumnTexts {
    const char* Absent;
    const char* Incomplete;
    const char* ExceedsLimits;
};
std::string ColumnProblem(const ImportColumnScan* column, const ColumnTexts& texts) {
    // The null test has to stand first, as the next two lines read through the pointer. Gaps come
    // before limits: a column with both defects is reported as incomplete.
    if (column == nullptr) return texts.Absent;
    if (column->NrMissing > 0) return texts.Incomplete;
    if (column->OutOfLimits) return texts.ExceedsLimits;
    return {};
}

void NeedEstimate(EToMethodReport& report, EToInputReport& input, const char* name) {
    input.NeedsEstimate = true;
    for (std::string& line : report.Estimates)
        if (line.empty()) {
            line = name;
            return;
        }
}

// The first branch that matches settles the source, and only its columns are searched for gaps:
// with a complete e(act) column, missing values in a humidity column do not matter here.
void DescribeHumidity(EToMethodReport& report, const RepClimateFile& s, const ImportColumnsScanTable& scan) {
    EToInputReport& input = report.Humidity;
    // The codes in one list are the same parameter in different units. The unit has no bearing on
    // the source, so any of them will do.
    const ImportColumnScan* eact = FindColumn(s, scan, {221, 222, 223, 224, 225});
    const ImportColumnScan* dew = FindColumn(s, scan, {210, 211});
    const ImportColumnScan* rhMax = FindColumn(s, scan, {201});
    const ImportColumnScan* rhMean = FindColumn(s, scan, {202});
    const ImportColumnScan* rhMin = FindColumn(s, scan, {203});
    const ImportColumnScan* dry = FindColumn(s, scan, {231, 233});
    const ImportColumnScan* wet = FindColumn(s, scan, {232, 234});
    // RHmax with RHmin, or RHmean with or without either; RHmax or RHmin alone is not enough.
    const bool relativeHumidity = rhMean != nullptr || (rhMax != nullptr && rhMin != nullptr);

    const char* source;
    // `missing` means a source column with gaps, `estimated` no source column at all; at most one
    // becomes true. Both call for an estimate, but only `missing` changes the heading of the box.
    bool missing = false;
    bool estimated = false;
    if (eact != nullptr) {
        missing = HasMissing(eact);
        source = missing ? LangText(" (available) - missing data", " (disponible) - données manquantes")
                         : LangText(" (available)", " (disponible)");
    } else if (dew != nullptr) {
        missing = HasMissing(dew);
        source = missing ? LangText(" (derived from dew point temperature) - missing data",
                                    " (dérivé de la Temp. point de rosée) - données manquantes")
                         : LangText(" (derived from dew point temperature)",
                                    " (dérivé de la Temp. point de rosée)");
    } else if (relativeHumidity) {
        // Every relative humidity column in the file is a source; one with gaps leaves gaps.
        missing = HasMissing(rhMax) || HasMissing(rhMean) || HasMissing(rhMin);
        source = missing ? LangText(" (derived from relative humidity) - missing data",
                                    " (dérivé de l'humidité relative) - données manquantes")
                         : LangText(" (derived from relative humidity)", " (dérivé de l'humidité relative)");
    } else if (dry != nullptr && wet != nullptr) {
        // Both bulbs are needed for one vapour pressure, so a gap in either column leaves a gap in
        // the result.
        missing = HasMissing(dry) || HasMissing(wet);
        source = missing ? LangText(" (derived from psychrometric data) - missing data",
                                    " (dérivé des données psychrométriques) - données manquantes")
                         : LangText(" (derived from psychrometric data)",
                                    " (dérivé des données psychrométriques)");
    } else {
        estimated = true;
        source = " (estimée de Tmin) ";
    }
    // The std::string around the first text makes + join the two; two plain char pointers cannot
    // be added.
    input.Info = std::string(LangText(" Actual vapour pressure", " Pression de vapeur réelle")) + source;
    // Filled in even when nothing has to be estimated; NeedsEstimate, not an empty heading, tells
    // whether the box applies.
    input.BoxHeading =
        missing
            ? LangText(" For missing values of vapour pressure ", " Pour valeurs manquantes Pression vapeur ")
            : LangText(" Estimation of Vapour pressure ", " Estimation de la Pression de vapeur réelle ");
    if (missing || estimated) NeedEstimate(report, input, LangText("- air humidity", "- humidité de l'air"));
}

void DescribeWind(EToMethodReport& report, const RepClimateFile& s, const ImportColumnsScanTable& scan) {
    EToInputReport& input = report.Wind;
    const ImportColumnScan* wind = FindColumn(s, scan, {301, 302, 303, 304});
    // False for an absent column too, which is why the absence is tested separately for the source
    // text and again for the estimate.
    const bool missing = HasMissing(wind);
    const char* source;
    if (wind != nullptr)
        source = missing ? LangText(" (available) - missing data", " (disponible) - données manquantes")
                         : LangText(" (available)", " (disponible)");
    else
        source = LangText(" (estimated from specified average value) ",
                          " (estimée de la valeur moyenne spécifiée) ");
    input.Info = std::string(LangText(" Wind speed", " Vitesse du vent")) + source;
    input.BoxHeading =
        missing ? LangText(" For missing values of wind speed ", " Pour valeurs manquantes Vitesse du vent ")
                : LangText(" Estimation of Wind speed ", " Estimation de la vitesse du vent ");
    if (missing || wind == nullptr)
        NeedEstimate(report, input, LangText("- wind speed", "- vitesse du vent"));
}

// Net radiation goes before solar radiation, and that before sunshine. Sunshine as hours or as the
// ratio n/N counts as the same source. Without any of them the temperature range has to serve.
void DescribeRadiation(EToMethodReport& report, const RepClimateFile& s, const ImportColumnsScanTable& scan) {
    EToInputReport& input = report.Radiation;
    const ImportColumnScan* rn = FindColumn(s, scan, {431, 432, 433, 434, 435});
    const ImportColumnScan* rs = FindColumn(s, scan, {421, 422, 423, 424, 425});
    const ImportColumnScan* sunshine = FindColumn(s, scan, {401, 402});
    const char* source;
    bool missing = false;
    bool estimated = false;
    if (rn != nullptr) {
        missing = HasMissing(rn);
        source = missing ? LangText(" (available) - missing data", " (disponible) - données manquantes")
                         : LangText(" (available)", " (disponible)");
    } else if (rs != nullptr) {
        missing = HasMissing(rs);
        source =
            missing
                ? LangText(" (available solar radiation (missing data) and calculated longwave radiation)",
                           " (Radiation solaire disponible (données manquantes) et Rayonnement (ondes "
                           "longues) calculé)")
                : LangText(" (available solar radiation and calculated longwave radiation)",
                           " (Radiation solaire disponible et Rayonnement (ondes longues) calculé)");
    } else if (sunshine != nullptr) {
        missing = HasMissing(sunshine);
        source =
            missing
                ? LangText(" (solar radiation derived from duration of sunshine) - missing data",
                           " (radiation solaire dérivé de la dureé d'ensoleillement) - données manquantes")
                : LangText(" (solar radiation derived from duration of sunshine)",
                           " (radiation solaire dérivé de la dureé d'ensoleillement)");
    } else {
        estimated = true;
        source = LangText(" (solar radiation estimated from (Tmax - Tmin) difference) ",
                          " (Rayonnement solaire estimé de la différence (Tmax - Tmin)) ");
    }
    input.Info = std::string(LangText(" Net radiation", " Radiation net")) + source;
    input.BoxHeading =
        missing ? LangText(" For missing values of solar radiation ",
                           " Pour valeurs manquantes Radiation solaire ")
                : LangText(" Estimation of Solar radiation ", " Estimation de la radiation solaire ");
    if (missing || estimated) NeedEstimate(report, input, LangText("- net radiation", "- radiation net"));
}

} // namespace

EToMethodReport DescribeEToMethod(const RepClimateFile& Settings, const ImportColumnsScanTable& Scan) {
    EToMethodReport report;
    // The order of these three calls is the order of the names in report.Estimates, as
    // NeedEstimate fills the first free line.
    DescribeHumidity(report, Settings, Scan);
    DescribeWind(report, Settings, Scan);
    DescribeRadiation(report, Settings, Scan);
    return report;
}

// The steps build on each other: the ETo column first, then temperature and rain, and last the ETo
// series, which needs the verdicts on both the ETo column and the temperatures.
ImportFeasibility CheckImportFeasibility(const RepClimateFile& Settings, const ImportColumnsScanTable& Scan,
                                         bool RecordCountRight) {
    ImportFeasibility f;

    // ETo column.
    const ImportColumnScan* eto = FindColumn(Settings, Scan, {501});
    if (eto == nullptr) {
        f.InfoEToFile = LangText(" no ETo data available for import",
                                 " pas de données ETo disponibles pour l'importation");
    } else {
        // The text for an absent column can be empty, as eto is known to be present in this
        // branch.
        f.InfoEToFile = ColumnProblem(
            eto, {"", LangText(" Incomplete series of ETo data", " Série incomplète de données ETo"),
                  LangText(" ETo data exceeds limits", " Les données ETo dépassent les limites")});
        if (f.InfoEToFile.empty() && !RecordCountRight) f.InfoEToFile = AdjustTimeRange();
        // Has to be read before the next line puts a message into the text: until then empty means
        // usable, afterwards the text says where ETo comes from.
        f.EToDirect = f.InfoEToFile.empty();
        if (f.EToDirect) f.InfoEToFile = LangText(" direct input of ETo", " entrée directe d'ETo");
    }

    // Temperature: Tmax, then Tmin, then the record count.
    bool columnAbsent = false;
    // One column cannot hold both Tmax and Tmin. The -9 columns of a refused file end here as
    // well.
    if (Settings.NrColumns < 2) {
        columnAbsent = true;
        f.InfoTempFile =
            LangText(" no Minimum and Maximum temperature data available for import",
                     " manque des données de la température minimale et maximale pour importation");
    } else {
        const ImportColumnScan* tmax = FindColumn(Settings, Scan, {101, 111});
        const ImportColumnScan* tmin = FindColumn(Settings, Scan, {103, 113});
        f.InfoTempFile = ColumnProblem(
            tmax, {LangText(" no maximum air temperature data available for import",
                            " manque des données de la température maximale pour l'importation"),
                   LangText(" Incomplete series of maximum air temperature data",
                            " Série incomplète des données de température maximale"),
                   LangText(" Maximum air temperature data exceeds limits",
                            " Les données de la température maximale dépassent les limites")});
        // Remembers whether the temperatures fail because a column is absent or because its data
        // are unusable; the ETo text below depends on the difference.
        columnAbsent = tmax == nullptr;
        // Tmin is looked at only when Tmax has no defect, so one reason is told at a time and an
        // absent Tmax keeps columnAbsent true.
        if (f.InfoTempFile.empty()) {
            f.InfoTempFile = ColumnProblem(
                tmin, {LangText(" no minimum air temperature data available for import",
                                " manque des données de la température minimale pour l'importation"),
                       LangText(" Incomplete series of minimum air temperature data",
                                " Série incomplète des données de température minimale"),
                       LangText(" Minimum air temperature data exceeds limits",
                                " Les données de la température minimale dépassent les limites")});
            columnAbsent = tmin == nullptr;
        }
        if (f.InfoTempFile.empty() && !RecordCountRight) f.InfoTempFile = AdjustTimeRange();
    }
    f.TempPossible = f.InfoTempFile.empty();
    // Replaces the "no ETo data" text of the file by the reason why ETo cannot be computed either:
    // an absent column gives "insufficient climatic data", while gaps in Tmin, for example, repeat
    // the temperature message.
    if (eto == nullptr && !f.TempPossible)
        f.InfoEToFile = columnAbsent ? LangText(" insufficient climatic data for ETo calculation",
                                                " données climatiques insuffisantes pour le calcul ETo")
                                     : f.InfoTempFile;

    // Rain.
    f.InfoRainFile = ColumnProblem(
        FindColumn(Settings, Scan, {601, 602}),
        {LangText(" no rainfall data available for import",
                  " manque des données pluviométries pour importation"),
         LangText(" Incomplete series of rainfall data", " Série incomplète des données pluviométries"),
         LangText(" Rainfall data exceeds limits", " Les données pluviométries dépassent les limites")});
    if (f.InfoRainFile.empty() && !RecordCountRight) f.InfoRainFile = AdjustTimeRange();
    f.RainPossible = f.InfoRainFile.empty();

    // ETo series: direct, or computed from the temperatures and whatever else the file holds. A computed
    // ETo needs every column that may feed it within its limits (rain feeds nothing) and a station whose
    // coordinates were given.
    if (eto != nullptr) {
        // A file with an ETo column is not computed from its temperatures: if that column has one
        // gap, no ETo series is possible, even with complete Tmax and Tmin.
        f.EToPossible = f.EToDirect;
    } else if (f.TempPossible) {
        bool outOfRange = false;
        const int columns = std::min(Settings.NrColumns, MaxImportColumns);
        for (int c = 0; c < columns; ++c) {
            const int code = Settings.ColumnCodes[static_cast<size_t>(c)];
            // Only the limits are tested here, not the gaps: a wind column with missing values
            // still allows a computed ETo, with estimates for the gaps, but one with a value
            // beyond its limits blocks it.
            if (code != 601 && code != 602 && Scan[static_cast<size_t>(c)].OutOfLimits) outOfRange = true;
        }
        RepClimateFile station =
            Settings; // the check stores its verdict; the caller's settings stay as given
        if (outOfRange) {
            // Limits are judged before coordinates, so a file with both problems shows the
            // coordinates message only once its data are in range.
            f.InfoEToFile = LangText(" Climatic parameter(s) for ETo calculation: out of range",
                                     " Paramètre (s) climatique (s) pour le calcul ETo: hors de portée");
        } else if (!CheckStationCoordinates(station)) {
            f.InfoEToFile = LangText(
                " Check coordinates of Meteorological Station (tab-sheet 'ETo')",
                " Vérifier les coordonnées de la Station météorologique (feuille de bordereau ' ETo ')");
        } else {
            f.EToPossible = true;
        }
    }
    // The method page says why no ETo series can be made. Without an ETo column, a station whose
    // temperatures make no series (too cold for what a series holds, say) loses its ETo too, which the
    // person would not guess from the temperature column's verdict alone.
    if (!f.EToPossible) {
        f.Error1 = LangText(" no ETo series", " pas de série d'ETo");
        f.Error2 = eto == nullptr && !f.TempPossible
                       ? LangText(" ETo is computed from the temperatures, whose series cannot be made",
                                  " l'ETo est calculée des températures, dont la série ne peut être créée")
                       : f.InfoEToFile;
    }

    // Also true for an ETo column that is present but unusable: the method is then described
    // although EToPossible is false.
    if (!f.EToDirect) {
        f.MethodDescribed = true;
        f.Method = DescribeEToMethod(Settings, Scan);
    }
    return f;
}

// Reads the shared import state, so it gives a sound answer only after ScanImportFile has set
// NrLines and the statistics, and DisplayParameterColumns has judged the present codes and limits.
ImportFeasibility CheckImportFeasibility() {
    const bool countRight =
        CheckRecordCount(0, ClimateFileImport, NrLines, ImportFileIsSelected()).Message.empty();
    return CheckImportFeasibility(ClimateFileImport, ImportColumnsScan, countRight);
}
