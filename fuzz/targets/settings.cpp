// The settings files of the SIMUL folder (the ".PAR" files and the soil texture table "SOILS.DIR"): each
// input takes the place of each file in turn, read by the settings dialogs' readers and then by the start
// of the program (the start window's button), with the other files as shipped.
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/ProgramSettings.h"
#include "core/SettingsFiles.h"
#include "soil/SoilTextures.h"
#include "support/FuzzFolder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

struct SettingsFile {
    const char* Name; // as shipped
    std::vector<std::function<void()>> Readers;
    bool ReadAtStart = true; // the start reads its values; of the others it only asks that they are there
    std::optional<std::string> Shipped{}; // none: the program writes the file itself when it is missing
};

std::vector<SettingsFile> files;

std::optional<std::string> FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void PutBack(const SettingsFile& file) {
    const std::string path = SimulPath + file.Name;
    if (file.Shipped)
        std::ofstream(path, std::ios::binary | std::ios::trunc) << *file.Shipped;
    else
        std::filesystem::remove(path);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start();
    const auto onset = [] {
        rep_OnsetCriteria values;
        ReadOnsetPAR(values);
    };
    const auto endSeason = [] {
        int tmeanDays = 0, gddDays = 0;
        double tmean = 0.0, gdd = 0.0;
        ReadEndSeasonPAR(tmeanDays, gddDays, tmean, gdd);
    };
    const auto planting = [] {
        double sowingRate = 0.0, seedMass = 0.0, rowSpacing = 0.0, plantSpacing = 0.0;
        int germination = 0;
        LoadPlantingPAR(sowingRate, seedMass, germination, rowSpacing, plantSpacing);
    };
    const auto defaults = [] { LoadDefaultProgramSettings(ProgramSettings); };
    files = {
        {"General.PAR", {ReadGeneralPAR}},
        {"Soil.PAR", {ReadSoilPAR}},
        {"Rainfall.PAR", {ReadRainfallPAR}},
        {"Crop.PAR", {ReadCropPAR}},
        {"Field.PAR", {ReadFieldPAR}},
        {"Temperature.PAR", {ReadTemperaturePAR}},
        {"Default.PAR",
         {defaults, LoadCropDefaults, LoadFieldDefaults, LoadSoilDefaults, ResetTemperatureSettings,
          ResetRainfallSettings},
         false},
        {"Onset.PAR", {onset}, false},
        {"EndSeason.PAR", {endSeason}, false},
        {"Planting.PAR", {planting}, false},
        {"SOILS.DIR", {[] {
             int n = 0;
             CountSoilTextures(n);
         }}},
    };
    for (SettingsFile& file : files)
        file.Shipped = FileText(SimulPath + file.Name);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const SettingsFile& file : files) {
        fuzz::WriteInput(std::string("SIMUL/") + file.Name, data, size);
        // The dialogs' readers read the whole file before they change anything.
        bool read = true;
        for (const std::function<void()>& reader : file.Readers)
            read = fuzz::LoadAllOrNothing(reader) && read;
        // The start window: the files are there, so it reads them all and starts (a file its reader
        // refused stops the start at that reader).
        if ((read || !file.ReadAtStart) && FirstMissingSettingsFile().empty())
            fuzz::LoadRestoring([] {
                LoadSoilTextures();
                ApplyStartSettings();
            });
        PutBack(file);
    }
    return 0;
}
