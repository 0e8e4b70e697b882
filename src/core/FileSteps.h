#pragma once
// The step that takes the file of one kind, shared by the project loader and the choice of a file in the
// selection dialog: the file's name (or "(None)") and what the file gives, read as the loader reads it.
// Later steps that depend on other kinds (the soil water over the compartments, the water table) are the
// caller's.
#include <cstdint>
#include <optional>
#include <string>

// Field management: the practices of the file, or none; the crop's timings under its fertility stress.
void TakeManagementFile(const std::string& Name, const std::string& FullName);

// Irrigation: the file's header, or rainfed with the whole surface wetted. The season's irrigation water
// starts fresh until the schedule says otherwise; the allowable depletion is the program's unless a net
// requirement file gives its own.
void TakeIrrigationFile(const std::string& Name, const std::string& FullName);

// Off-season conditions: the file's mulches and irrigation, or none.
void TakeOffSeasonFile(const std::string& Name, const std::string& FullName);

// Field data: the file's description, or none.
void TakeObservationsFile(const std::string& Name, const std::string& FullName);

// The CO2 record: its name and description. A record of the user's own is read whole (one that does not
// read raises rt::InOutError naming its line) and remembered as read, so that a change made to it on disk
// is read again. The shipped record (DefaultCO2FileName) is described in the program's own words and read
// only when a run needs its concentrations: nothing of its bytes is held, and only the run that reads them
// remembers them (a hand edit while the run window is open is read again at START as at REPEAT).
void TakeCO2File(const std::string& Name, const std::string& FullName);

// The soil profile of the file, divided into compartments at field capacity.
void TakeSoilFile(const std::string& Name, const std::string& FullName);

// The crop of the file on the days and in the year of cultivation in use (Crop.FirstCropDay,
// Crop.LastCropDay, Simulation.CultivationYear), as a project's run gives them: a perennial crop's season
// is those days; a crop in degree-days gets the stages the temperatures give from its first day; without
// climate data the crop moves into the climate's year with its period whole (its end against the cycle is
// FitCroppingEndToCycle's). The simulation period is the caller's.
void TakeCropFileOnItsDays(const std::string& Name, const std::string& FullName);

// Initial conditions: the file's soil water, salt, crop state and pond over the compartments in use, or
// field capacity without any. Under KEEP the rest is the file's too, fitted to the water table, but the
// soil water and salt kept (and a pond kept between bunds) stay, as a closing run window keeps them. The
// fit to the water table under RESET is the caller's.
void TakeInitialConditionsFile(const std::string& Name, const std::string& FullName);

// Groundwater: the file's table on the first day of the simulation, or none; the soil water fitted to it.
void TakeGroundwaterFile(const std::string& Name, const std::string& FullName);

// A digest of the bytes of the file FullName, just read as the one in use of a kind (its extension,
// "CRO"), so that a file changed on disk since is told from the one read. "(None)" is no file; a file
// not there is forgotten.
void RememberFileRead(const std::string& Kind, const std::string& FullName);

// RememberFileRead with the digest its reader took of the bytes it parsed (ProjectContents::Digest): no
// reading of the file here. None forgets the file.
void RememberFileDigest(const std::string& FullName, std::optional<std::uint64_t> Digest);

// The digest the program remembers of the file FullName (as last read or written), without reading it;
// none for a file it does not know.
std::optional<std::uint64_t> RememberedDigest(const std::string& FullName);

// No file of any kind read.
void ForgetFilesRead();

// Whether the file FullName holds other bytes than when the program last read or wrote it (or is gone).
// A file the program never read nor wrote is not one of those: false.
bool FileChangedSinceRead(const std::string& FullName);

// An editor's edits kept off a hand edit of FullName: asked whether to write over it, the user said No, and
// the state took the file as the disk holds it. The edits still in the editor were made on the bytes
// before: until that editor writes the file or is left, a save of it asks again (HandEditToWriteOver).
// What the user answered, not a value of the environment: no snapshot keeps or restores it.
void RememberHandEditKept(const std::string& FullName);
// An editor left, or a file read again as an editor opens: no edit is held off a hand edit any more.
void ForgetHandEditsKept();
// Whether the user kept a hand edit of any file against an editor's edits (RememberHandEditKept).
bool AnyHandEditKept();
// Whether the file FullName holds bytes the edits of an editor opened on it were not made on: changed on
// disk since the program last read or wrote it (FileChangedSinceRead), or a hand edit kept once
// (RememberHandEditKept) that the edits would still write over. A file not on disk holds none.
bool HandEditToWriteOver(const std::string& FullName);

// Whether the file FullName was read (or written) by the program and holds the same bytes now: choosing it
// again would read what is in force already. False for a file the program does not know.
bool FileReadAndUnchanged(const std::string& FullName);

// What the disk holds of the file in use `Name` (no folder; "(None)" for none) at FullName, against what
// the program last read or wrote of it: the one decision every road that meets a file in use again takes
// (the choice of the file, the re-read before a run or an editor, a series editor, the water table of a
// new first day). Gone: no longer on disk under its name (deleted, or renamed), whether or not the
// program remembers its bytes; a file gone is refused, never run on what was read of it. Changed: other
// bytes than those read, to be read again whole through the step of choosing it again.
enum class FileOnDisk { AsRead, Changed, Gone };
FileOnDisk FileInUseOnDisk(const std::string& Name, const std::string& FullName);

// The refusal of a file in use gone from the disk (FileOnDisk::Gone), naming it and saying what to do.
[[noreturn]] void RaiseFileGone(const std::string& FullName);
