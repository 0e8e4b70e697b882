#include "core/Project.h"
#include "core/FieldLimits.h"

#include "core/ClimateFile.h"
#include "core/Compartments.h"
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/CroppingEnd.h"
#include "core/DayNumbers.h"
#include "core/Fertility.h"
#include "core/FileSteps.h"
#include "core/Groundwater.h"
#include "core/InitialConditions.h"
#include "core/InitialSettings.h"
#include "core/KeptSeason.h"
#include "core/Management.h"
#include "core/ModuleState.h"
#include "core/OnsetProcessing.h"
#include "core/PerennialCalendar.h"
#include "core/SoilFile.h"
#include "core/TableLines.h"
#include "core/TempProcessing.h"
#include "runtime/Files.h"
#include "runtime/FilesRead.h"
#include "runtime/InOutError.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr std::array<const char*, ProjectFileEntries> EntryHeadings = {
    "-- 1. Climate (CLI) file",
    "   1.1 Temperature (Tnx or TMP) file",
    "   1.2 Reference ET (ETo) file",
    "   1.3 Rain (PLU) file",
    "   1.4 Atmospheric CO2 concentration (CO2) file",
    "-- 2. Calendar (CAL) file",
    "-- 3. Crop (CRO) file",
    "-- 4. Irrigation management (IRR) file",
    "-- 5. Field management (MAN) file",
    "-- 6. Soil profile (SOL) file",
    "-- 7. Groundwater table (GWT) file",
    "-- 8. Initial conditions (SW0) file",
    "-- 9. Off-season conditions (OFF) file",
    "-- 10. Field data (OBS) file",
};

// The headings as rt::Trim gives them, made once for the check of every entry line.
constexpr std::string_view LeadingBlanksOff(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return text;
}
constexpr std::array<std::string_view, ProjectFileEntries> TrimmedHeadings = [] {
    std::array<std::string_view, ProjectFileEntries> trimmed{};
    for (size_t k = 0; k < trimmed.size(); ++k)
        trimmed[k] = LeadingBlanksOff(EntryHeadings[k]);
    return trimmed;
}();

const char* const KeepSWCFolderText = "Keep soil water profile of previous run";

// A project names its files by name only; the folder comes from its own line.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

using RunEntry = ProjectRunEntry;
using RunBlock = ProjectRunBlock;

// The next line of an entry, its file name or its folder. A heading there means that the lines have
// shifted (a heading repeated, a line left out): taken as a name, it would send the user looking for a
// file called "-- 1. Climate (CLI) file".
std::string ReadEntryLine(rt::TextReader& f) {
    const int line = f.LineNumber();
    // Every entry line of every run passes here each time a project is read: compared without a copy.
    const std::string_view text = f.ReadLineView();
    const std::string_view trimmed = rt::TrimView(text);
    for (const std::string_view heading : TrimmedHeadings)
        if (trimmed == heading)
            throw rt::InOutError(f.FileName(), line,
                                 "the heading \"" + std::string(trimmed) +
                                     "\" stands where a file name or its folder belongs: remove the repeated "
                                     "line, or restore the missing one");
    return std::string(text);
}

bool IsEntryHeading(std::string_view line) {
    return std::find(TrimmedHeadings.begin(), TrimmedHeadings.end(), rt::TrimView(line)) !=
           TrimmedHeadings.end();
}

// The lines of a text one at a time, as the reader finds them: CRLF, LF and CR each end one.
class LinesAhead {
public:
    explicit LinesAhead(std::string_view text) : text_(text) {}
    bool Next(std::string_view& line) {
        if (pos_ >= text_.size()) return false;
        const size_t length = rt::LineLength(text_, pos_);
        line = text_.substr(pos_, length);
        pos_ = rt::PastLineEnd(text_, pos_ + length);
        return true;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

constexpr int RunDayLines = std::tuple_size_v<decltype(ProjectRunBlock::DayLines)>;

// Where the lines of a run block stand, as offsets from its first line; Count falls short of
// ProjectRunLines when the text ends first.
struct BlockLines {
    std::array<int, ProjectRunLines> At{};
    int Count = 0;
};

// The lines of the run block that starts at the first line of `rest`. Empty lines a hand edit leaves
// between two runs, or between two entries of a run's list of files, are passed as the tables pass theirs:
// before a block's first line (a year, never empty), before an entry's heading where a heading follows
// them, and right below an entry's heading where its file name and folder follow them (a file name is
// never empty, and no heading stands in the name's or the folder's place). An empty line anywhere else
// stands for the line of the format it replaces (an empty folder line), and is read as such.
BlockLines BlockLayout(std::string_view rest) {
    LinesAhead ahead(rest);
    BlockLines block;
    const auto blank = [](std::string_view line) { return rt::TrimView(line).empty(); };
    std::string_view line;
    int at = 0;
    for (bool more = ahead.Next(line); more && block.Count < ProjectRunLines; more = ahead.Next(line), ++at) {
        const int slot = block.Count;
        const bool heading = slot >= RunDayLines && (slot - RunDayLines) % 3 == 0;
        const bool name = slot >= RunDayLines && (slot - RunDayLines) % 3 == 1;
        if ((slot == 0 || heading || name) && blank(line)) {
            // The empty lines are passed only where the first line after them starts the block or the entry.
            LinesAhead past = ahead;
            std::string_view next;
            int nextAt = at;
            bool found = false;
            while (!found && past.Next(next)) {
                ++nextAt;
                found = !blank(next);
            }
            // Below a heading, the name and the folder after the empty lines: neither of them a heading.
            const auto entryFollows = [&] {
                LinesAhead folder = past;
                std::string_view folderLine;
                return !IsEntryHeading(next) && folder.Next(folderLine) && !IsEntryHeading(folderLine);
            };
            if (found && (slot == 0 || (heading && IsEntryHeading(next)) || (name && entryFollows()))) {
                ahead = past;
                line = next;
                at = nextAt;
            }
        }
        block.At[static_cast<size_t>(block.Count++)] = at;
    }
    return block;
}

// Reads the block of run `runNr` at the reader's position, whose lines stand as `layout` (BlockLayout) lays
// them out.
RunBlock ReadBlock(rt::TextReader& f, int runNr, const BlockLines& layout) {
    RunBlock b;
    const int start = f.LineNumber();
    int slot = 0;
    // Passes the empty lines before the block's next line, as BlockLayout found them.
    const auto toNextLine = [&] {
        if (slot < layout.Count)
            while (f.LineNumber() < start + layout.At[static_cast<size_t>(slot)])
                f.SkipLine();
        ++slot;
    };
    toNextLine();
    b.FirstLine = f.LineNumber();
    int* const days[] = {&b.YearNr, &b.FirstSimDay, &b.LastSimDay, &b.FirstCropDay, &b.LastCropDay};
    // Held to the days the period and project windows give, each last day not before its first day: a run
    // whose days no window can make would be refused later by a file it never named.
    const FieldLimits* const held[] = {&limits::CultivationYear, &limits::FirstSimulationDay,
                                       &limits::LastSimulationDay, &limits::FirstCroppingDay,
                                       &limits::LastCroppingDay};
    for (size_t i = 0; i < b.DayLines.size(); ++i) {
        if (i > 0) toNextLine();
        b.DayLines[i] = f.PeekLine();
        *days[i] = HeldValue(f, i == 0 ? f.ReadInt() : f.ReadDayNumber(), *held[i]);
        const int line = f.LineNumber() - 1;
        if (i == 2 && b.LastSimDay < b.FirstSimDay)
            throw rt::InOutError(f.FileName(), line,
                                 "the last day of the simulation period " + std::to_string(b.LastSimDay) +
                                     " lies before the first day of the simulation period " +
                                     std::to_string(b.FirstSimDay));
        if (i == 4 && b.LastCropDay < b.FirstCropDay)
            throw rt::InOutError(f.FileName(), line,
                                 "the last day of the cropping period " + std::to_string(b.LastCropDay) +
                                     " lies before the first day of the cropping period " +
                                     std::to_string(b.FirstCropDay));
        // A crop with no day in the simulation would run as a season without a crop, without a word: a
        // day misread (a date in words read as its day of the month) or a line moved. The line named is
        // the cropping day that lies beyond the simulation.
        if (i == 4 && !CropHasDayInSimulation(b.FirstCropDay, b.LastCropDay, b.FirstSimDay, b.LastSimDay))
            throw rt::InOutError(
                f.FileName(), b.FirstCropDay > b.LastSimDay ? line - 1 : line,
                "run " + std::to_string(runNr) + " has no day of its cropping period (days " +
                    std::to_string(b.FirstCropDay) + " to " + std::to_string(b.LastCropDay) +
                    ") within its simulation period (days " + std::to_string(b.FirstSimDay) + " to " +
                    std::to_string(b.LastSimDay) + "): correct the cropping period or the simulation period");
    }
    for (size_t k = 0; k < b.Entries.size(); ++k) {
        RunEntry& e = b.Entries[k];
        toNextLine();
        std::string heading = f.ReadLine();
        toNextLine();
        const int nameLine = f.LineNumber();
        std::string name = ReadEntryLine(f);
        // A file name is never empty: an empty line below a heading is passed where the name and its folder
        // follow it (BlockLayout). Left here, the entry's lines are out of place, and a name read as "" would
        // be looked for as a file of no name.
        if (rt::TrimView(name).empty()) {
            const std::string entry(TrimmedHeadings[k]);
            throw rt::InOutError(
                f.FileName(), nameLine,
                LangText("the line below the heading \"", "la ligne sous l'en-tête \"") + entry +
                    LangText(
                        "\" is empty where the file name belongs, and no file name and folder follow it: "
                        "write the file name, or (None), on this line and its folder on the next",
                        "\" est vide là où le nom du fichier est attendu, et aucun nom de fichier ni "
                        "dossier ne la suit : écrivez le nom du fichier, ou (None), sur cette ligne et "
                        "son dossier sur la suivante"));
        }
        toNextLine();
        e = ProjectEntryOfLines(std::move(heading), std::move(name), ReadEntryLine(f));
        e.NameLine = nameLine;
    }
    const RunEntry& ini = b[EntryInitialConditions];
    // The word is read as written: "keepswc" would be looked for as a file of that name, and be missing.
    if (ini.Name != KeepSWCName && rt::SameText(ini.Name, KeepSWCName))
        throw rt::InOutError(
            f.FileName(), ini.NameLine,
            "\"" + ini.Name +
                LangText("\" is KeepSWC written in another case: write KeepSWC to keep the "
                         "soil water of the run before, or name the run's initial conditions",
                         "\" est KeepSWC écrit dans une autre casse: écrivez KeepSWC pour "
                         "garder l'eau du sol de la simulation précédente, ou indiquez les "
                         "conditions initiales de la simulation"));
    return b;
}

void WriteBlock(rt::TextWriter& f, const RunBlock& b) {
    for (const std::string& line : b.DayLines)
        f.WriteLn(line);
    for (const RunEntry& e : b.Entries)
        for (const std::string& line : e.Lines)
            f.WriteLn(line);
}

// Run RunNr of a project read whole; a run the file does not hold raises naming the line where it would
// start.
const RunBlock& RunOf(const ProjectContents& Project, const std::string& FileName, int RunNr) {
    if (RunNr < 1) throw rt::InOutError(FileName, 0, "run number " + std::to_string(RunNr) + " is below 1");
    if (RunNr > static_cast<int>(Project.Runs.size()))
        throw rt::InOutError(FileName,
                             ProjectHeaderLines + static_cast<int>(Project.Runs.size()) * ProjectRunLines + 1,
                             "the project holds no run " + std::to_string(RunNr));
    return Project.Runs[static_cast<size_t>(RunNr - 1)];
}

void RequirePlainName(const std::string& project, const RunEntry& e) {
    if (e.IsFile() && !IsPlainFileName(e.Name))
        throw rt::InOutError(project, e.NameLine,
                             "\"" + e.Name +
                                 "\" is not a plain file name; a project names its files without "
                                 "a folder");
}

// No series keeps the data kind of the one it replaces, as every choice of "(None)" does: the files
// name no kind, and a series created in its place starts from it.
void DefaultSeriesRecord(rep_clim& record) {
    const int kind = record.SeriesKind;
    record = NoSeriesRecord();
    record.SeriesKind = kind;
}

// A temperature, ETo or rain series of the run: its header when a file is named, else the text that
// asks for the data.
void LoadSeries(const char* kind, const RunEntry& e, std::string& file, std::string& full,
                std::string& description, rep_clim& record, const std::string& noFileText) {
    file = e.Name;
    if (!FileInUse(e.Name)) {
        full = NoFileName;
        description = noFileText;
        DefaultSeriesRecord(record);
    } else {
        full = e.Full();
        LoadClimateHeader(full, description, record);
    }
    RememberFileRead(kind, full);
}

double CompartmentsDepth() {
    double depth = 0.0;
    for (int i = 0; i < std::clamp(NrCompartments, 1, MaxCompartments); ++i)
        depth += SoilCompartments[i].Thickness;
    return depth;
}

long long Millimetres(double metres) {
    return rt::Round(1000.0 * metres);
}

void LoadRunCrop(const RunEntry& e) {
    TakeCropFileOnItsDays(e.Name, e.Full());
}

// The crop state a run starts with comes from its own initial conditions file: a run that names none,
// or keeps only the soil water of the run before, starts without one, whatever the runs loaded before
// it held.
void ClearStartCropState() {
    Simulation.StartCanopyCover = -9.0;
    Simulation.StartBiomass = 0.0;
    Simulation.StartRootingDepth = -9.0;
}

// The run's soil and its initial soil water, unless the run keeps what the previous run left.
void LoadRunSoilWater(const RunEntry& ini) {
    ClearStartCropState();
    if (ini.Name == KeepSWCName) {
        SWCIniFile = KeepSWCName;
        SWCIniFileFull = NoFileName;
        SWCIniDescription = KeepSWCFolderText;
        return;
    }
    TakeSoilFile(SoilFile, SoilFileFull);
    FitCompartmentsToRootingDepth();
    // The same step as the main window's choice of initial conditions: the state is the files'.
    TakeInitialConditionsFile(ini.Name, ini.Full());
}

// Files of a run that loading it opens: every named file, but not the soil of a run that keeps the
// previous soil water, nor the groundwater of a project older than groundwater files.
void RequireRunFiles(const std::string& project, int RunNr, const RunBlock& b, long long version) {
    const bool keep = b[EntryInitialConditions].Name == KeepSWCName;
    // Run 1 has no run before it whose soil water it could keep: it would start from whatever soil the
    // program last held while naming its own.
    if (keep && RunNr == 1)
        throw rt::InOutError(project, b[EntryInitialConditions].NameLine,
                             LangText("Run 1 keeps the soil water of the run before it, but no run comes "
                                      "before it: name its initial conditions or \"(None)\"",
                                      "La simulation 1 garde l'eau du sol de la simulation précédente, mais "
                                      "aucune simulation ne la précède: indiquez ses conditions initiales "
                                      "ou \"(None)\""));
    for (int k = 0; k < ProjectFileEntries; ++k) {
        const RunEntry& e = b.Entries[k];
        RequirePlainName(project, e);
        if (!e.IsFile()) continue;
        if (k == EntrySoil && keep) continue;
        if (k == EntryGroundwater && version < 40) continue;
        if (!rt::FileExists(e.Full()))
            throw rt::InOutError(e.Full(), 0,
                                 MissingRunFileText({RunNr, static_cast<ProjectEntry>(k), e.Name, e.Folder}) +
                                     " (" + LangText("project", "projet") + " \"" + project + "\", " +
                                     LangText("line", "ligne") + " " + std::to_string(e.NameLine) + ")");
    }
}

// Zmin and Zmax of a crop file of any version, without loading the crop.
double CropFileZmax(const std::string& fileName) {
    rt::TextReader f(fileName);
    f.SkipLine();
    const long long version = rt::Round(10.0 * f.ReadReal());
    f.SkipLines(version <= 31 ? 29 : version <= 50 ? 32 : 34);
    f.ReadReal(); // Zmin
    const double zmax = f.ReadReal();
    f.Close();
    return zmax;
}

} // namespace

std::string KeptSoilWaterDescription() {
    return LangText(KeepSWCFolderText, "Garder l'eau du sol de la simulation précédente");
}

int CompleteProjectRuns(long long LineCount) {
    const long long body = LineCount - ProjectHeaderLines;
    return body > 0 ? static_cast<int>(body / ProjectRunLines) : 0;
}

ProjectContents ReadProjectFile(const std::string& FileName) {
    ProjectContents p;
    // The file is remembered, and its runs loaded, from the bytes parsed here.
    const rt::DigestedReads digested;
    rt::TextReader f(FileName);
    p.Digest = rt::DigestOfLastRead(FileName);
    p.Stamp = rt::StampOfFile(FileName);
    p.DescriptionLine = f.ReadLine();
    p.Description = rt::Trim(p.DescriptionLine);
    p.VersionLine = f.PeekLine();
    p.Version = rt::Round(10.0 * f.ReadReal());
    if (f.Eof()) throw rt::InOutError(FileName, f.LineNumber(), "the project holds no run");
    // A first block cut short is read as far as it goes, so that the error names the line where it ends.
    p.Runs.push_back(ReadBlock(f, 1, BlockLayout(f.RestView())));
    // A single-run project (".PRO") holds one run: a run after it, complete or not, would be dropped
    // without a word, as the project runs only its first.
    if (rt::UpperCase(rt::Trim(FileName)).ends_with(".PRO")) {
        const int lastLine = f.LineNumber() - 1;
        if (PassEmptyLines(f))
            throw rt::InOutError(FileName, f.LineNumber(),
                                 "a single-run project holds one run, on lines " +
                                     std::to_string(p.Runs.front().FirstLine) + " to " +
                                     std::to_string(lastLine) +
                                     ": remove this line and the ones after it, or keep the runs in a "
                                     "multiple-run project (.PRM)");
    } else {
        // A block after the first is read only when all its lines are there: a run cut short would be
        // dropped without a word, and the project would run fewer runs than it holds. Empty lines at the
        // end are no run.
        for (int r = 2; PassEmptyLines(f); ++r) {
            const BlockLines layout = BlockLayout(f.RestView());
            if (layout.Count < ProjectRunLines) {
                const int partialStart = f.LineNumber();
                int lastText = partialStart, at = partialStart;
                LinesAhead ahead(f.RestView());
                for (std::string_view line; ahead.Next(line); ++at)
                    if (!rt::TrimView(line).empty()) lastText = at;
                const long long held =
                    std::count_if(layout.At.begin(), layout.At.begin() + layout.Count,
                                  [&](int offset) { return partialStart + offset <= lastText; });
                throw rt::InOutError(
                    FileName, lastText + 1,
                    "run " + std::to_string(r) + " lacks this line and the ones after: it holds " +
                        std::to_string(held) + " of the " + std::to_string(ProjectRunLines) +
                        " lines of a run (lines " + std::to_string(partialStart) + " to " +
                        std::to_string(lastText) + "): complete the run or remove its lines");
            }
            p.Runs.push_back(ReadBlock(f, r, layout));
        }
    }
    f.Close();
    return p;
}

ProjectRunEntry ProjectEntryOfLines(std::string Heading, std::string NameLine, std::string FolderLine) {
    ProjectRunEntry e;
    e.Name = FileNameOfLine(NameLine);
    e.FolderLine = rt::Trim(FolderLine);
    if (e.IsFile()) e.Folder = ProjectEntryFolder(e.FolderLine);
    e.Lines = {std::move(Heading), std::move(NameLine), std::move(FolderLine)};
    return e;
}

void WriteProjectFile(const std::string& FileName, const ProjectContents& Project) {
    rt::TextWriter f(FileName, rt::TextWriter::Mode::Replace);
    f.WriteLn(Project.DescriptionLine);
    f.WriteLn(Project.VersionLine);
    for (const RunBlock& b : Project.Runs)
        WriteBlock(f, b);
    f.Close();
}

bool CropHasDayInSimulation(int FirstCropDay, int LastCropDay, int FirstSimDay, int LastSimDay) {
    return FirstCropDay <= LastSimDay && LastCropDay >= FirstSimDay;
}

std::array<std::string, 5> ProjectDayLines(int YearNr, int FirstSimDay, int LastSimDay, int FirstCropDay,
                                           int LastCropDay) {
    const auto dayLine = [](int day, const char* text) {
        return rt::FormatInt(day, 7) + text + DayNumberToText(day);
    };
    return {rt::FormatInt(YearNr, 7) +
                (YearNr == 1 ? "         : Year number of cultivation (Seeding/planting year)"
                             : "         : Year number of cultivation (Non-seeding/planting year)"),
            dayLine(FirstSimDay, "         : First day of simulation period - "),
            dayLine(LastSimDay, "         : Last day of simulation period - "),
            dayLine(FirstCropDay, "         : First day of cropping period - "),
            dayLine(LastCropDay, "         : Last day of cropping period - ")};
}

ProjectRunBlock CurrentProjectRun(int YearNr) {
    RunBlock b;
    b.YearNr = YearNr;
    b.FirstSimDay = Simulation.FirstSimDay;
    b.LastSimDay = Simulation.LastSimDay;
    b.FirstCropDay = Crop.FirstCropDay;
    b.LastCropDay = Crop.LastCropDay;
    b.DayLines = ProjectDayLines(YearNr, b.FirstSimDay, b.LastSimDay, b.FirstCropDay, b.LastCropDay);
    const std::array<std::pair<const std::string*, const std::string*>, ProjectFileEntries> files = {{
        {&ClimFile, &ClimFileFull},
        {&TemperatureFile, &TemperatureFileFull},
        {&EToFile, &EToFileFull},
        {&RainFile, &RainFileFull},
        {&CO2File, &CO2FileFull},
        {&CalendarFile, &CalendarFileFull},
        {&CropFile, &CropFileFull},
        {&IrrigationFile, &IrrigationFileFull},
        {&ManagementFile, &ManagementFileFull},
        {&SoilFile, &SoilFileFull},
        {&GroundWaterFile, &GroundWaterFileFull},
        {&SWCIniFile, &SWCIniFileFull},
        {&OffSeasonFile, &OffSeasonFileFull},
        {&ObservationsFile, &ObservationsFileFull},
    }};
    for (int k = 0; k < ProjectFileEntries; ++k) {
        const std::string& name = *files[k].first;
        const std::string folder = k == EntryInitialConditions && rt::Trim(name) == KeepSWCName
                                       ? std::string(KeepSWCFolderText)
                                       : FolderOfFile(name, *files[k].second);
        b.Entries[k] = ProjectEntryOfLines(EntryHeadings[k], "   " + name, "   " + folder);
    }
    return b;
}

const ProjectRunEntry& SoilEntryInUse(const ProjectContents& Project, int RunNr) {
    int r = std::clamp(RunNr, 1, static_cast<int>(Project.Runs.size()));
    while (r > 1 && Project.Runs[static_cast<size_t>(r - 1)][EntryInitialConditions].Name == KeepSWCName)
        --r;
    return Project.Runs[static_cast<size_t>(r - 1)][EntrySoil];
}

const char* ProjectEntryHeading(int Entry) {
    if (Entry < 0 || Entry >= ProjectFileEntries) return "";
    return EntryHeadings[static_cast<size_t>(Entry)];
}

std::optional<MissingRunFile> FindMissingRunFile(const ProjectContents& Project, int NrRuns) {
    const int runs = std::min(NrRuns, static_cast<int>(Project.Runs.size()));
    for (int r = 1; r <= runs; ++r) {
        const ProjectRunBlock& b = Project.Runs[static_cast<size_t>(r - 1)];
        for (int k = 0; k < ProjectFileEntries; ++k) {
            const ProjectRunEntry& e = b.Entries[k];
            if (!e.IsFile()) continue;
            if (!IsPlainFileName(e.Name) || !rt::FileExists(e.Full()))
                return MissingRunFile{r, static_cast<ProjectEntry>(k), e.Name, e.Folder};
        }
    }
    return std::nullopt;
}

std::string MissingRunFileText(const MissingRunFile& Missing) {
    static const std::array<std::pair<const char*, const char*>, ProjectFileEntries> kinds = {{
        {"climate file", "le fichier climatique"},
        {"temperature file", "le fichier de température"},
        {"ETo file", "le fichier d'ETo"},
        {"rain file", "le fichier de précipitations"},
        {"CO2 file", "le fichier de CO2"},
        {"calendar file", "le fichier de calendrier"},
        {"crop file", "le fichier de culture"},
        {"irrigation file", "le fichier d'irrigation"},
        {"field management file", "le fichier de gestion du champ"},
        {"soil profile file", "le fichier de profil du sol"},
        {"groundwater table file", "le fichier de nappe phréatique"},
        {"initial conditions file", "le fichier de conditions initiales"},
        {"off-season conditions file", "le fichier de conditions hors saison"},
        {"field data file", "le fichier de données de terrain"},
    }};
    const auto& kind = kinds[static_cast<size_t>(Missing.Entry)];
    const std::string run = std::to_string(Missing.Run);
    const std::string name = "\"" + Missing.Name + "\"";
    const std::string folder = "\"" + Missing.Folder + "\"";
    if (Language == 1)
        return "Simulation " + run + " : " + kind.second + " " + name + " est introuvable dans le dossier " +
               folder;
    return "Run " + run + ": the " + kind.first + " " + name + " cannot be found in the folder " + folder;
}

std::string ProjectEntryFolder(const std::string& FolderLine) {
    std::string folder = rt::Trim(FolderLine);
    std::replace(folder.begin(), folder.end(), '\\', '/');
    // A Windows folder ("C:/...") is as absolute as a "/..." one: it names another machine's files.
    const bool absolute = folder.empty() || folder.front() == '/' || (folder.size() >= 2 && folder[1] == ':');
    if (!absolute) folder = ProgramPath + folder;
    // A folder written without its last separator ("DATA") names the same folder: the file is looked for
    // inside it, not beside it under a name that runs into the folder's.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

std::string FolderOfFile(const std::string& FileName, const std::string& FileFull) {
    const std::string name = rt::Trim(FileName);
    const std::string full = rt::Trim(FileFull);
    if (!FileInUse(name)) return FileFull;
    if (full.size() < name.size()) return std::string();
    const std::string folder = full.substr(0, full.size() - name.size());
    // Inside the program folder the project names the folder from there, so that it still finds its files
    // when the program folder moves.
    const std::string program = rt::Trim(ProgramPath);
    if (!program.empty() && folder.size() > program.size() && folder.compare(0, program.size(), program) == 0)
        return folder.substr(program.size());
    return folder;
}

void WriteProjectRun(const std::string& FileName, int RunNr, int YearNr) {
    if (RunNr < 1) throw rt::InOutError(FileName, 0, "run number " + std::to_string(RunNr) + " is below 1");
    const RunBlock b = CurrentProjectRun(YearNr);
    rt::TextWriter f(FileName, RunNr == 1 ? rt::TextWriter::Mode::Replace : rt::TextWriter::Mode::Append);
    if (RunNr == 1) {
        f.WriteLn(ProjectDescription);
        f.WriteLn(ProjectVersionLine);
    }
    WriteBlock(f, b);
    f.Close();
}

namespace {

// The cropping period a run writes, held against what the crop it names lives in one run: an annual crop
// ends at its maturity, a forage crop's season lies within a year. A first day misread (a date in words
// taken as its day of the month) would otherwise give a crop that ends long before the simulation starts,
// run as a season without a crop and without a word. The line named is the first day of the cropping period.
void RequireCroppingPeriodItsCropLives(const std::string& FileName, int RunNr, const RunBlock& b) {
    const rep_Crop& c = Crop;
    const int line = b.FirstLine + 3;
    const std::string run = std::to_string(RunNr);
    const std::string first = std::to_string(b.FirstCropDay);
    const std::string last = std::to_string(b.LastCropDay);
    if (c.CropKind == CropKindForage) {
        if (b.LastCropDay - b.FirstCropDay + 1 > LongestForageSeason)
            throw rt::InOutError(FileName, line,
                                 "run " + run + " has a cropping period (days " + first + " to " + last +
                                     ") longer than the 366 days a forage crop's season lasts in one run: "
                                     "correct the cropping period");
        return;
    }
    if (!CropCycleHasDays(c)) return;
    const int maturity = std::max(b.FirstCropDay + c.DaysToMaturity - 1, b.FirstCropDay);
    if (CropHasDayInSimulation(b.FirstCropDay, std::min(b.LastCropDay, maturity), b.FirstSimDay,
                               b.LastSimDay))
        return;
    throw rt::InOutError(FileName, line,
                         "run " + run + " has a crop that reaches maturity on day " +
                             std::to_string(maturity) + " of its cropping period (days " + first + " to " +
                             last + "), before its simulation period (days " + std::to_string(b.FirstSimDay) +
                             " to " + std::to_string(b.LastSimDay) +
                             "): correct the cropping period or the simulation period");
}

// Without a climate file a run's crop is timed in the year its weather is read in (1901, the year of any
// year, or the first year of dated series named without a climate file), whatever year the run is written
// in. Its simulation goes along into that year, each end on its day and month, so that the run simulates
// its crop with the time set before and after it; the project windows write such runs there already.
// CropLoadedOn is the crop's first day as its load took it into that year: only that move is one of years.
// A crop a calendar's onset moved since (the onset found anew, across New Year or not) keeps the
// simulation the onset's rule gave it.
void MoveSimulationWithItsCrop(const RunBlock& b, int CropLoadedOn) {
    if (FileInUse(ClimFile) || CropLoadedOn == b.FirstCropDay) return;
    const int years = YearOfDayNumber(CropLoadedOn) - YearOfDayNumber(b.FirstCropDay);
    const auto moved = [years](int DayNr) { return MovedByYears(DayNr, years); };
    Simulation.FirstSimDay = std::min(moved(Simulation.FirstSimDay), Crop.FirstCropDay);
    Simulation.LastSimDay = std::max(moved(Simulation.LastSimDay), Crop.LastCropDay);
}

// A run that keeps the soil water of the run before starts on what that run leaves at its end. One that
// shares the season of the run before, or lies years before it on a station's climate, would start on soil
// water left after its own start (the study of sowing dates in one season that the windows' KEEP refuses at
// Accept, a rotation written in the wrong order): refused on its KeepSWC line, when the project is chosen
// and when the run is read again from a project edited since.
void RequireKeptSoilWaterLeftBefore(const ProjectContents& Project, const std::string& FileName, int RunNr) {
    if (RunNr < 2) return;
    const RunBlock& before = RunOf(Project, FileName, RunNr - 1);
    const RunBlock& b = RunOf(Project, FileName, RunNr);
    const RunEntry& ini = b[EntryInitialConditions];
    const auto season = [](const RunBlock& run) {
        const RunEntry& cli = run[EntryClimate];
        return RunSeason{run.FirstSimDay, run.LastSimDay,
                         cli.IsFile() ? cli.Full() : std::string(NoFileName)};
    };
    if (ini.Name != KeepSWCName) return;
    const KeptSeasonFault fault = KeptSeasonFaultOf(season(before), season(b));
    if (fault == KeptSeasonFault::None) return;
    const std::string words = KeptSeasonWords(fault, RunNr, season(before), season(b));
    const std::string runBefore = std::to_string(RunNr - 1);
    throw rt::InOutError(
        FileName, ini.NameLine,
        words +
            LangText(", so it cannot keep the soil water that run ",
                     ". Elle ne peut donc pas garder l'eau du sol que laisse la simulation ") +
            runBefore +
            LangText(" leaves (KeepSWC on this line): name its initial conditions, or (None), "
                     "in place of KeepSWC, or give it a simulation period after the one of run ",
                     " (KeepSWC sur cette ligne) : indiquez ses conditions initiales, ou (None), "
                     "à la place de KeepSWC, ou donnez-lui une période de simulation après celle "
                     "de la simulation ") +
            runBefore);
}

// A run on a calendar starts its crop on the calendar's onset in the run's year, as a choice of the
// calendar places it, and a forage crop's season ends where its end search ends it, calendar or not: a
// calendar (or a series its criterion searches) changed on disk since the project was written moves the crop
// to the onset the files now give, an annual crop's end to its maturity from there, a forage crop's in its
// first year to the end of its season the searches give (in a later year the crop restarts, calendar or not,
// on the restart and end its searches give; in its first year without one it keeps its written first day),
// and the simulation period by the rule a re-read of the calendar moves it with. An onset the climate data
// cannot start the crop on leaves the crop on its written days, as a choice keeps it there; a forage crop
// whose onset leaves less than 20 days of its season is refused on the calendar's line, since a choice would
// drop the calendar. SimFirst and SimLast hold the period as set (its end fitted to the crop's cycle) and are
// moved with the crop.
void StartCropOnSeasonSearched(const std::string& FileName, int RunNr, const RunBlock& b, int& SimFirst,
                               int& SimLast) {
    rep_Crop& c = Crop;
    const bool forage = c.CropKind == CropKindForage;
    // A forage crop after its first year restarts on the day the restart search gives, whatever calendar
    // the run names, as the growing-period fit of a later year places it.
    const bool restart = forage && Simulation.CultivationYear > 1;
    // In its first year without a calendar it starts on its written day, the end of its season searched
    // from there, as the fit of its growing period ends it.
    const bool ownStart = forage && !restart && !FileInUse(CalendarFile);
    if (!restart && (Simulation.CultivationYear != 1 || (!forage && !CropCycleHasDays(c)))) return;
    int seasonFirst = 0;
    if (!restart && !ownStart && forage &&
        PerennialCalendarConflictsWithEnd(CalendarFileFull, Simulation.OnsetYear, PerennialPeriod,
                                          seasonFirst)) {
        const RunEntry& cal = b[EntryCalendar];
        throw rt::InOutError(
            FileName, cal.NameLine,
            LangText("The calendar ", "Le calendrier ") + cal.Name +
                LangText(" starts the forage crop of run ",
                         " fait débuter la culture fourragère de la simulation ") +
                std::to_string(RunNr) +
                LangText(
                    " less than 20 days before the end of its growing period in its first year: name "
                    "another calendar on this line, or (None) to start the crop on the days the run holds",
                    " moins de 20 jours avant la fin de sa période de croissance dans sa première année : "
                    "indiquez un autre calendrier sur cette ligne, ou (None) pour la faire débuter aux "
                    "jours que la simulation indique"));
    }
    int onset = c.FirstCropDay;
    std::string message, dayText;
    if (restart) {
        DetermineRestartDay(Simulation.OnsetYear, onset, message, dayText, c.Tbase, c.Tupper);
        // A climate of no date gives a restart searched in its one year: laid in the run's own year
        // (successive typical years lie in 1901, 1902, ...), the year that brings it nearest the crop's day.
        onset = OnsetNearCropDay(onset, c.FirstCropDay);
    } else if (!ownStart) {
        const rep_Onset window = Onset;
        DetermineOnsetDay(CalendarFileFull, Simulation.OnsetYear, onset, message, dayText, c.Tbase, c.Tupper);
        Onset = window;
        // In the window that reaches the run's written first day, as every choice and re-read lays it.
        onset = OnsetOfCropDay(onset, window, c.FirstCropDay);
    }
    if (onset < 1) return;
    const int end = forage ? ForageSeasonEnd(onset, Simulation.OnsetYear, message, dayText, c.Tbase, c.Tupper)
                           : c.LastCropDay;
    // A first day written too near the end of growth, or after it, holds no season: the growing-period
    // windows refuse it, and so does the reader, on the line of that day.
    if (ownStart) {
        if (const std::string problem = ForageSeasonProblem(onset, end); !problem.empty())
            throw rt::InOutError(FileName, b.FirstLine + 3,
                                 LangText("Run ", "Simulation ") + std::to_string(RunNr) + ": " + problem);
    }
    if (onset == c.FirstCropDay && (!forage || end == c.LastCropDay)) return;
    const int cropFirstSet = c.FirstCropDay, cropLastSet = c.LastCropDay;
    const int simFirstSet = SimFirst, simLastSet = SimLast;
    const rep_Crop asWritten = c;
    c.FirstCropDay = onset;
    c.LastCropDay = forage ? end : onset + (cropLastSet - cropFirstSet);
    TakeCropFileOnItsDays(CropFile, CropFileFull);
    std::string text;
    if (!forage) ComputeMaturityDay(c.FirstCropDay, c.LastCropDay, text);
    // A climate of no date repeats its weather over any year; dated data hold their own days only.
    const auto held = [](int First, int Last) {
        return Last >= First && (!ClimateLinkedToYear() || (First >= ClimRecord.PeriodStartDayNumber &&
                                                            Last <= ClimRecord.PeriodEndDayNumber));
    };
    if (!CropCycleHasDays(c) || !held(c.FirstCropDay, c.LastCropDay)) {
        c = asWritten;
        return;
    }
    ExtendAnyYearClimateToCrop();
    // A period on the crop's days goes with it; so does one that no longer holds a day of it (the crop
    // placed in another year), as fitting the period to the crop places it.
    const bool linked = simFirstSet == cropFirstSet && simLastSet == cropLastSet;
    int first = c.FirstCropDay, last = c.LastCropDay;
    if (!linked && CropHasDayInSimulation(c.FirstCropDay, c.LastCropDay, simFirstSet, simLastSet))
        PeriodOverCropDaysNow(cropFirstSet, cropLastSet, simFirstSet, simLastSet, first, last);
    // A period the move takes out of the data shrinks to the crop's days; one the data never held stays
    // as set, and is refused naming the series, as it is without a calendar.
    if (!held(first, last)) {
        const bool heldAsSet = held(simFirstSet, simLastSet);
        first = heldAsSet ? c.FirstCropDay : simFirstSet;
        last = heldAsSet ? c.LastCropDay : simLastSet;
    }
    SimFirst = first;
    SimLast = last;
}

// A run moved whole past the run before (SearchesOnset false) lies on days the load of its written days
// placed: no onset is searched anew there.
void LoadProjectRunInto(const ProjectContents& Project, const std::string& FileName, int RunNr,
                        bool SearchesOnset) {
    const long long version = Project.Version;
    const RunBlock& b = RunOf(Project, FileName, RunNr);
    RequireRunFiles(FileName, RunNr, b, version);
    RequireKeptSoilWaterLeftBefore(Project, FileName, RunNr);

    Simulation.CultivationYear = b.YearNr;
    Crop.FirstCropDay = b.FirstCropDay;
    Crop.LastCropDay = b.LastCropDay;

    // Climate and its series.
    const RunEntry& cli = b[EntryClimate];
    ClimFile = cli.Name;
    if (!FileInUse(cli.Name)) {
        ClimFileFull = NoFileName;
        ClimDescription = LangText("Specify climatic data when Running Selvanor",
                                   "Spécifier les données climatiques lors de l'exécution de Selvanor");
    } else {
        ClimFileFull = cli.Full();
        LoadFileDescription(ClimFileFull, ClimDescription);
    }
    RememberFileRead("CLI", ClimFileFull);
    LoadSeries("TMP", b[EntryTemperature], TemperatureFile, TemperatureFileFull, TemperatureDescription,
               TemperatureRecord, DefaultTemperatureDescription());
    LoadSeries(
        "ETo", b[EntryETo], EToFile, EToFileFull, EToDescription, EToRecord,
        LangText("Specify ETo data when Running Selvanor", "Spécifier ETo lors de l'exécution de Selvanor"));
    LoadSeries("PLU", b[EntryRain], RainFile, RainFileFull, RainDescription, RainRecord,
               LangText("Specify Rain data when Running Selvanor",
                        "Préciser les précipitations lors de l'exécution de Selvanor"));
    const RunEntry& co2 = b[EntryCO2];
    CO2File = co2.Name;
    if (!FileInUse(co2.Name)) {
        // A run without a CO2 file runs on the default one, as a climate without one does.
        CO2File = DefaultCO2FileName;
        CO2FileFull = SimulPath + CO2File;
        LoadCO2Description(CO2FileFull, CO2Description);
    } else {
        CO2FileFull = co2.Full();
        LoadCO2Description(CO2FileFull, CO2Description);
        // A record of the user's own, as a choice of it remembers it: a hand edit after the load is read
        // again. The shipped one's description holds nothing of its bytes: a run remembers those it reads.
        if (!rt::SameText(CO2File, DefaultCO2FileName))
            RememberFileRead("CO2", CO2FileFull);
        else
            RememberFileDigest(CO2FileFull, std::nullopt);
    }
    CombineClimateRecords();
    // The year of the growing period is the run's, as the main window shows it (1901 for climate data
    // not linked to a year), never the one left by whatever was loaded before; the onset window is fitted
    // in it.
    Simulation.OnsetYear = OnsetYearOfCropStart(b.FirstCropDay);
    const bool noCalendar = !FileInUse(b[EntryCalendar].Name);
    FitOnsetWindowToClimate();

    // The calendar as a choice in the main window takes it, its onset settings in the run's year included;
    // the run's own days stand.
    const RunEntry& cal = b[EntryCalendar];
    TakeCalendarFile(cal.Name, FileInUse(cal.Name) ? cal.Full() : std::string(NoFileName));
    if (FileInUse(cal.Name)) Simulation.PeriodFollowsCrop = true;
    // An onset window reaches the run's first day from the year it is placed in, the year before the
    // day's own for an onset found after 31 December.
    Simulation.OnsetYear = YearOfSimulationOfCrop(b.FirstCropDay, b.YearNr, Onset);
    Onset = OnsetWindowInYear(Onset, Simulation.OnsetYear);

    LoadRunCrop(b[EntryCrop]);
    const int cropLoadedOn = Crop.FirstCropDay;
    RequireCroppingPeriodItsCropLives(FileName, RunNr, b);
    // The crop's end as the files now give its cycle, as a re-read of the crop or the temperatures gives it.
    int lastSimDay = b.LastSimDay;
    FitCroppingEndToCycle(b.LastCropDay, b.LastSimDay, lastSimDay);
    int firstSimDay = b.FirstSimDay;
    // Without a climate file a crop written in another year was moved into the year its weather is read in,
    // and its simulation goes along later (MoveSimulationWithItsCrop): it keeps its written day.
    if ((!noCalendar || Crop.CropKind == CropKindForage) && SearchesOnset &&
        Crop.FirstCropDay == b.FirstCropDay)
        StartCropOnSeasonSearched(FileName, RunNr, b, firstSimDay, lastSimDay);
    if (noCalendar) Simulation.OnsetYear = YearOfSimulationOfCrop(Crop.FirstCropDay, b.YearNr, Onset);

    const RunEntry& irr = b[EntryIrrigation];
    TakeIrrigationFile(irr.Name, irr.Full());
    const RunEntry& man = b[EntryManagement];
    TakeManagementFile(man.Name, man.Full());

    // A run that keeps the soil water runs on the soil it keeps, and is shown with it.
    const RunEntry& sol = SoilEntryInUse(Project, RunNr);
    SoilFile = sol.Name;
    SoilFileFull = sol.Full();
    if (&sol != &b[EntrySoil] && rt::FileExists(SoilFileFull)) {
        rt::TextReader soil(SoilFileFull);
        SoilDescription = soil.ReadLine();
        soil.Close();
    }
    Simulation.FirstSimDay = firstSimDay;
    Simulation.LastSimDay = lastSimDay;
    if (firstSimDay != Crop.FirstCropDay || lastSimDay != Crop.LastCropDay)
        Simulation.PeriodFollowsCrop = false;
    MoveSimulationWithItsCrop(b, cropLoadedOn);

    LoadRunSoilWater(b[EntryInitialConditions]);

    // A project older than groundwater files runs without a table, whatever it names.
    const RunEntry& gwt = b[EntryGroundwater];
    if (version >= 40) {
        TakeGroundwaterFile(gwt.Name, gwt.Full());
    } else {
        GroundWaterFile = gwt.Name;
        GroundWaterFileFull = FileInUse(gwt.Name) ? gwt.Full() : std::string(NoFileName);
        if (!FileInUse(gwt.Name))
            GroundWaterDescription = LangText("no shallow groundwater table", "pas de nappe peu profonde");
        GroundWaterDepth = -9;
        GroundWaterEC = -9.0;
        ProgramSettings.GroundwaterConstant = true;
        FitProfileToGroundwater();
    }

    const RunEntry& off = b[EntryOffSeason];
    TakeOffSeasonFile(off.Name, off.Full());
    const RunEntry& obs = b[EntryObservations];
    TakeObservationsFile(obs.Name, obs.Full());
}

} // namespace

namespace {

// The project a load read last, with the path it was read from. What the program knows of the disk, as the
// digests of the files read: a snapshot keeps and restores it, a reset drops it, and two snapshots never
// differ by it.
struct HeldProject {
    std::string FileName;
    ProjectContents Contents;
    rt::KeptReads Files; // the files its runs read at the load
};
struct ProjectHeld {
    std::shared_ptr<const HeldProject> Held;
    bool operator==(const ProjectHeld&) const { return true; }
};
ModuleState<ProjectHeld> ProjectHeldShare;

} // namespace

void HoldProjectContents(const std::string& FileName, ProjectContents Contents, rt::KeptReads Files) {
    if (!Contents.Digest || !Contents.Stamp) {
        ProjectHeldShare.Value.Held.reset();
        return;
    }
    ProjectHeldShare.Value.Held =
        std::make_shared<const HeldProject>(HeldProject{FileName, std::move(Contents), std::move(Files)});
}

namespace {
// A kept file the program has read or written since with other bytes is not taken, whatever the disk shows.
bool NotKnownOtherwise(const std::string& Path, std::uint64_t Digest) {
    const std::optional<std::uint64_t> known = RememberedDigest(Path);
    return !known || *known == Digest;
}
} // namespace

void LoadProjectRun(const std::string& FileName, int RunNr) {
    // The project as the load read it, while the program knows the file to hold those bytes still and the
    // disk shows it unchanged; so are the files of its runs, each read again only when it changed.
    const std::shared_ptr<const HeldProject> held = ProjectHeldShare.Value.Held;
    if (held && held->FileName == FileName && RememberedDigest(FileName) == held->Contents.Digest &&
        rt::StampOfFile(FileName) == held->Contents.Stamp) {
        const rt::TakingKeptReads taking(held->Files, &NotKnownOtherwise);
        LoadProjectRun(held->Contents, FileName, RunNr);
        return;
    }
    LoadProjectRun(ReadProjectFile(FileName), FileName, RunNr);
}

namespace {
void LoadProjectRunOnItsDays(const ProjectContents& Project, const std::string& FileName, int RunNr,
                             bool SearchesOnset) {
    // The files of the run are remembered from the bytes read here.
    const rt::DigestedReads digested;
    const SharedStateSnapshot before;
    try {
        LoadProjectRunInto(Project, FileName, RunNr, SearchesOnset);
    } catch (...) {
        before.Restore();
        throw;
    }
}
} // namespace

namespace {
// Run RunNr of Project loaded on its days moved DaysLater days later, the files read as Kept holds them
// (null: from the disk).
void LoadRunMovedFrom(ProjectContents moved, const std::string& FileName, int RunNr, int DaysLater,
                      const rt::KeptReads* Kept) {
    RunOf(moved, FileName, RunNr);
    // The run as written is the state here, loaded for its start: whether its crop reached its maturity on
    // the days written decides whether the moved crop keeps its cycle or its period's length.
    const bool reachedMaturity = Crop.LastCropDay >= MaturityDayOfCrop();
    ProjectRunBlock& b = moved.Runs[static_cast<size_t>(RunNr - 1)];
    // A run its load placed elsewhere than written (on its calendar's onset, on the restart searched for a
    // meadow, in the year of the weather read without a climate file) is moved from the days it was placed
    // on: moved from the written ones, it could still start within the run before.
    if (Crop.FirstCropDay != b.FirstCropDay) {
        b.FirstCropDay = Crop.FirstCropDay;
        b.LastCropDay = Crop.LastCropDay;
        b.FirstSimDay = Simulation.FirstSimDay;
        b.LastSimDay = Simulation.LastSimDay;
    }
    for (int* day : {&b.FirstSimDay, &b.LastSimDay, &b.FirstCropDay, &b.LastCropDay})
        *day += DaysLater;
    if (Kept) {
        const rt::TakingKeptReads taking(*Kept, &NotKnownOtherwise);
        LoadProjectRunOnItsDays(moved, FileName, RunNr, false);
    } else {
        LoadProjectRunOnItsDays(moved, FileName, RunNr, false);
    }
    KeepCycleOfMovedCrop(reachedMaturity);
}
} // namespace

void LoadProjectRunMoved(const std::string& FileName, int RunNr, int DaysLater) {
    const std::shared_ptr<const HeldProject> held = ProjectHeldShare.Value.Held;
    const bool kept = held && held->FileName == FileName &&
                      RememberedDigest(FileName) == held->Contents.Digest &&
                      rt::StampOfFile(FileName) == held->Contents.Stamp;
    LoadRunMovedFrom(kept ? held->Contents : ReadProjectFile(FileName), FileName, RunNr, DaysLater,
                     kept ? &held->Files : nullptr);
}

KeptRunPlacement PlaceKeptRunAfterRunBefore(const ProjectContents* Project, const std::string& FileName,
                                            int RunNr, const KeptRunBefore& Before) {
    KeptRunPlacement placed;
    const int EndedPast = Before.EndedPast;
    if (SWCIniFile != KeepSWCName || EndedPast == -9 || RunNr < 2) return placed;
    const bool dated = ClimateLinkedToYear();
    if (Before.Dated != dated || (!dated && Simulation.LastSimDay < Before.FirstDay)) return placed;
    const int days = EndedPast - Crop.FirstCropDay;
    if (days > 0) {
        const rep_Crop asWritten = Crop;
        if (Project)
            LoadRunMovedFrom(*Project, FileName, RunNr, days, nullptr);
        else
            LoadProjectRunMoved(FileName, RunNr, days);
        placed.DaysLater = days;
        // Moved past the last day of a climate with years, the run ends there, its crop cut by the data, as a
        // late germination in the data's last season ends; only a run left without a day of the data is
        // refused.
        const int dataEnd = ClimRecord.PeriodEndDayNumber;
        placed.CutByData = ClimateLinkedToYear() && Simulation.LastSimDay > dataEnd;
        if (placed.CutByData && Crop.FirstCropDay > dataEnd) {
            const std::string runBefore = rt::IntToStr(RunNr - 1);
            throw rt::InOutError(
                FileName, 0,
                LangText("run ", "la simulation ") + rt::IntToStr(RunNr) +
                    LangText(" keeps the soil water of run ", " garde l'eau du sol de la simulation ") +
                    runBefore + LangText(", which now ends on ", ", qui se termine maintenant le ") +
                    rt::Trim(DayNumberToText(EndedPast - 1)) +
                    LangText(", the last day of the climate data: moved past that day, it has no day left to "
                             "run. End run ",
                             ", le dernier jour des données climatiques: déplacée au-delà de ce jour, il ne "
                             "lui reste aucun jour à simuler. Terminez la simulation ") +
                    runBefore + LangText(" earlier.", " plus tôt."));
        }
        if (placed.CutByData) {
            // A degree-day crop whose stages the temperatures no longer hold from its new first day keeps
            // its stage lengths in days as written, as a crop a late germination moves keeps them.
            if (!CropCycleHasDays(Crop) && CropCycleHasDays(asWritten)) {
                const int first = Crop.FirstCropDay, last = Crop.LastCropDay;
                Crop = asWritten;
                Crop.FirstCropDay = first;
                Crop.LastCropDay = last;
                placed.StagesKept = true;
            }
            Simulation.LastSimDay = dataEnd;
            Crop.LastCropDay = std::min(Crop.LastCropDay, dataEnd);
        }
    }
    // A run whose crop starts after the run before but whose simulation would start within it starts the
    // day after it. A run written with days between the two keeps its own start: the soil water waits over
    // the gap.
    if (Crop.FirstCropDay >= EndedPast) Simulation.FirstSimDay = std::max(Simulation.FirstSimDay, EndedPast);
    return placed;
}

namespace {
// Run RunNr of the project held as it was read, when the project held is FileName's; null otherwise.
std::shared_ptr<const RunBlock> HeldRunOf(const std::string& FileName, int RunNr) {
    std::shared_ptr<const HeldProject> held = ProjectHeldShare.Value.Held;
    if (!held || held->FileName != FileName || RunNr < 1 ||
        RunNr > static_cast<int>(held->Contents.Runs.size()))
        return nullptr;
    const RunBlock& run = held->Contents.Runs[static_cast<size_t>(RunNr - 1)];
    return std::shared_ptr<const RunBlock>(std::move(held), &run);
}
} // namespace

std::string CroppingEndMovedText(const std::string& FileName, int RunNr) {
    const std::shared_ptr<const RunBlock> held = HeldRunOf(FileName, RunNr);
    if (!held) return {};
    const RunBlock& b = *held;
    const rep_Crop& c = Crop;
    if (b[EntryCrop].Name != CropFile || b.FirstCropDay != c.FirstCropDay || b.LastCropDay >= c.LastCropDay ||
        c.CropKind == CropKindForage || c.LastCropDay > MaturityDayOfCrop())
        return {};
    return CroppingEndMovedWords(b.LastCropDay);
}

std::string CroppingStartMovedText(const std::string& FileName, int RunNr) {
    const std::shared_ptr<const RunBlock> held = HeldRunOf(FileName, RunNr);
    if (!held) return {};
    const RunBlock& b = *held;
    const rep_Crop& c = Crop;
    if (!FileInUse(b[EntryCalendar].Name) || b[EntryCalendar].Name != CalendarFile ||
        b[EntryCrop].Name != CropFile || b.FirstCropDay == c.FirstCropDay)
        return {};
    const auto date = [](int Day) { return rt::Trim(DayNumberToText(Day)); };
    return LangText("The project starts the crop on ", "Le projet fait commencer la culture le ") +
           date(b.FirstCropDay) + LangText(", but the calendar ", ", mais le calendrier ") +
           rt::Trim(CalendarFile) + LangText(" now gives its onset on ", " donne maintenant son début le ") +
           date(c.FirstCropDay) +
           LangText(": the crop starts then and its cropping period ends on ",
                    " : la culture commence ce jour-là et sa période de culture se termine le ") +
           date(c.LastCropDay) + LangText("; the simulation runs from ", " ; la simulation va du ") +
           date(Simulation.FirstSimDay) + LangText(" to ", " au ") + date(Simulation.LastSimDay) + ".";
}

void LoadProjectRun(const ProjectContents& Project, const std::string& FileName, int RunNr) {
    LoadProjectRunOnItsDays(Project, FileName, RunNr, true);
}

void ReadFileDescription(const std::string& FileName, std::string& Description) {
    rt::TextReader f(FileName);
    Description = rt::Trim(f.ReadLine());
    f.Close();
}

void StoreProjectBaseName(const std::string& FileName) {
    const std::string name = rt::Trim(FileName);
    OutputFilePrefix = name.substr(0, name.size() > 4 ? name.size() - 4 : 0);
}

void CountProjectRuns(const std::string& FileName, int& Count) {
    Count = static_cast<int>(ReadProjectFile(FileName).Runs.size());
}

int CountProjectRuns(const std::string& FileName) {
    int count = 1;
    CountProjectRuns(FileName, count);
    return count;
}

std::array<bool, ProjectFileEntries> RunFilesPresent(const ProjectRunBlock& Run) {
    std::array<bool, ProjectFileEntries> present;
    present.fill(true);
    for (int k = 0; k < ProjectFileEntries; ++k) {
        const RunEntry& e = Run.Entries[k];
        if (e.IsFile() && (!IsPlainFileName(e.Name) || !rt::FileExists(e.Full()))) present[k] = false;
    }
    return present;
}

void CheckProjectRunFiles(const std::string& FileName, int RunNr, bool& AllPresent,
                          std::array<bool, ProjectFileEntries>& Present) {
    Present = RunFilesPresent(RunOf(ReadProjectFile(FileName), FileName, RunNr));
    AllPresent = std::all_of(Present.begin(), Present.end(), [](bool p) { return p; });
}

void CheckKeepSWCRuns(const std::string& FileName, int NrRuns, bool& AnyKeep, double& MaxRootDepth) {
    CheckKeepSWCRuns(ReadProjectFile(FileName), FileName, NrRuns, AnyKeep, MaxRootDepth);
}

namespace {
// The roots reach the crop's maximum rooting depth unless a restrictive layer of the profile stops them
// above it; they never go deeper than that depth, whatever limit the profile would allow. The depth is the
// crop's own (double) where the profile does not stop the roots: the profile's limit is held in single
// precision, and 1.59 m as a single (1.5900000334) would divide the compartments otherwise than 1.59.
double RootingOfCrop(double profileLimit, double zmax) {
    return Millimetres(profileLimit) >= Millimetres(zmax) ? zmax : profileLimit;
}
} // namespace

void CheckKeepSWCRuns(const ProjectContents& Project, const std::string& FileName, int NrRuns, bool& AnyKeep,
                      double& MaxRootDepth) {
    bool anyKeep = false;
    double maxRootDepth = -9.0;
    std::vector<RunBlock> runs;
    for (int r = 1; r <= NrRuns; ++r)
        runs.push_back(RunOf(Project, FileName, r));
    for (const RunBlock& b : runs)
        if (b[EntryInitialConditions].Name == KeepSWCName) anyKeep = true;
    for (int r = 2; r <= NrRuns; ++r)
        RequireKeptSoilWaterLeftBefore(Project, FileName, r);

    if (anyKeep) {
        // Reading run 1's soil goes through the shared state; put it back as it was afterwards, whatever
        // happens.
        std::vector<double> limits;
        {
            struct PutBack {
                SharedStateSnapshot saved;
                ~PutBack() { saved.Restore(); }
            } putBack;
            const RunEntry& soil = runs[0][EntrySoil];
            RequirePlainName(FileName, soil);
            LoadSoilProfile(soil.Full());
            // A crop that several runs name is read once.
            std::map<std::string, double> zmaxOf;
            for (const RunBlock& b : runs) {
                RequirePlainName(FileName, b[EntryCrop]);
                const std::string crop = b[EntryCrop].Full();
                auto known = zmaxOf.find(crop);
                if (known == zmaxOf.end()) known = zmaxOf.emplace(crop, CropFileZmax(crop)).first;
                const double zmax = known->second;
                limits.push_back(
                    RootingOfCrop(MaxRootDepthInProfile(SoilProfile.HorizonCount, SoilHorizons, zmax), zmax));
            }
        }
        for (double z : limits)
            maxRootDepth = std::max(maxRootDepth, z);
    }
    AnyKeep = anyKeep;
    MaxRootDepth = maxRootDepth;
}

bool FitCompartmentsToCropRooting() {
    const double rooting = RootingOfCrop(SoilProfile.ProfileRootLimit, Crop.Zmax);
    if (Millimetres(rooting) <= Millimetres(CompartmentsDepth())) return false;
    ExtendCompartmentsToDepth(rooting);
    return true;
}

bool FitCompartmentsToRootingDepth() {
    if (Simulation.AnyRunKeepsProfile &&
        Millimetres(Simulation.KeepProfileMaxRootDepth) > Millimetres(CompartmentsDepth())) {
        ExtendCompartmentsToDepth(Simulation.KeepProfileMaxRootDepth);
        return true;
    }
    return FitCompartmentsToCropRooting();
}

bool FitCompartmentsForRun() {
    if (!FitCompartmentsToRootingDepth()) return false;
    // Deeper compartments start as the run starts them: field capacity above the groundwater, and at it
    // when the profile is at field capacity. Runs that keep the soil water keep what the previous run
    // left instead.
    if (!Simulation.AnyRunKeepsProfile) FitProfileToGroundwater();
    return true;
}
