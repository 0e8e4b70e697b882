// The annual crop editor on a degree-day crop whose cycle is timed by a daily temperature file of 30
// years: opening the editor (working copy, every sheet filled, the crop-cycle temperature file written),
// and bringing each sheet to the front (its values, classes and plots drawn again).
#include "BenchSupport.h"
#include "core/ClimateFile.h"
#include "core/CropFile.h"
#include "core/CropTimings.h"
#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/InitialSettings.h"
#include "core/TempProcessing.h"
#include "crop_annual/windows/CropAnnualForms.h"
#include "crop_annual/windows/CropUnit.h"
#include "dialogs/DialogForms.h"
#include "runtime/Numbers.h"
#include "ui/Ui.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

// A program folder of its own with the shipped files and a daily temperature file of 1991 to 2020.
struct BenchFolder : bench::BenchFolder {
    BenchFolder() : bench::BenchFolder("selvanor_crop_editor_bench") {
        std::ofstream f(root / "DATA" / "Long.Tnx", std::ios::binary);
        f << "30 years of daily temperatures\r\n     1  : Daily records\r\n     1  : First day\r\n"
             "     1  : First month\r\n  1991  : First year\r\n\r\n  Tmin (C)   TMax (C)\r\n"
             "=======================\r\n";
        const int days = DateToDayNumber(31, 12, 2020) - DateToDayNumber(1, 1, 1991) + 1;
        for (int d = 0; d < days; ++d) {
            const double season = std::sin(6.2831853 * (d % 365) / 365.0 - 1.8);
            f << rt::FormatReal(8 + 7 * season, 10, 1) << rt::FormatReal(18 + 9 * season, 10, 1) << "\r\n";
        }
    }
};

// The degree-day crop of the examples, sown in 2005 under the long temperature file.
void LoadCrop() {
    ResetSharedState();
    SetProgramFolders(ProgramPath);
    LoadInitialSettings();
    TemperatureFile = "Long.Tnx";
    TemperatureFileFull = DataPath + TemperatureFile;
    std::string description;
    LoadClimateHeader(TemperatureFileFull, description, TemperatureRecord);
    CropFile = "GenericGDD.CRO";
    CropFileFull = DataPath + CropFile;
    ReadCropFile(CropFileFull);
    Crop.FirstCropDay = DateToDayNumber(1, 4, 2005);
    // As the program loads a degree-day crop: its days from the temperatures of the year, and the last
    // day of the cycle, up to which the editor writes the cycle's temperatures for its charts.
    UpdateCropDaysFromGDD(Crop.FirstCropDay);
    DeriveCropTimings();
    Crop.LastCropDay = Crop.FirstCropDay + Crop.DaysToMaturity - 1;
}

class BenchDriver : public ui::Driver {
public:
    std::function<void(ui::Form&)> work;
    void RunModal(ui::Form& form) override { work(form); }
    int ShowMessageBox(const ui::MessageBoxRequest& box) override { throw std::runtime_error(box.Text); }
};

void BM_OpenTheEditor(benchmark::State& state) {
    BenchFolder folder;
    BenchDriver driver;
    ui::Driver* previous = ui::App().SetDriver(&driver);
    CreateDialogs();
    CreateCropAnnualForms();
    LoadCrop();
    driver.work = [](ui::Form& f) { static_cast<TCropNewMenu&>(f).CancelButton.Click(); };
    for (auto _ : state)
        OpenCropEditor(false);
    ui::App().SetDriver(previous);
}
BENCHMARK(BM_OpenTheEditor)->Unit(benchmark::kMillisecond);

// Also a change of the cycle on the canopy sheet, which redraws the plots of every sheet.
void BM_ChangeTheCycle(benchmark::State& state) {
    BenchFolder folder;
    BenchDriver driver;
    ui::Driver* previous = ui::App().SetDriver(&driver);
    CreateDialogs();
    CreateCropAnnualForms();
    LoadCrop();
    driver.work = [&state](ui::Form& f) {
        auto& m = static_cast<TCropNewMenu&>(f);
        m.CropPages.SelectTab(m.DevelopmentSheet.PageIndex());
        m.DevPageControl.SelectTab(m.CanopySheet.PageIndex());
        int direction = 1;
        for (auto _ : state) {
            (direction > 0 ? m.SpinButtonL1234.ClickUp() : m.SpinButtonL1234.ClickDown());
            direction = -direction;
        }
        m.CancelButton.Click();
    };
    OpenCropEditor(false);
    ui::App().SetDriver(previous);
}
BENCHMARK(BM_ChangeTheCycle)->Unit(benchmark::kMillisecond);

// Arg: the sheet, in the order of the tabs (0 .. 12: description, mode, initial canopy, canopy, yield
// formation, roots, ET, production, water, temperature, salinity, soil fertility, calendar); the label
// names it. The sheet in front before each switch is the description (the mode for the description).
void BM_BringASheetToTheFront(benchmark::State& state) {
    BenchFolder folder;
    BenchDriver driver;
    ui::Driver* previous = ui::App().SetDriver(&driver);
    CreateDialogs();
    CreateCropAnnualForms();
    LoadCrop();
    driver.work = [&state](ui::Form& f) {
        auto& m = static_cast<TCropNewMenu&>(f);
        ui::TabSheet* const sheets[] = {
            &m.SheetDescript,   &m.SheetMode,          &m.TabSheetCCo,      &m.CanopySheet,
            &m.TabSheetFlower,  &m.TabSheetRoot,       &m.ETSheet,          &m.ProductionSheet,
            &m.TabSheetStress,  &m.TabSheetStressTemp, &m.TabSheetSalinity, &m.SheetBiomassAffected,
            &m.TabGrowingPeriod};
        ui::TabSheet* sheet = sheets[state.range(0)];
        ui::TabSheet* away = sheet == &m.SheetDescript ? &m.SheetMode : &m.SheetDescript;
        const bool development = sheet->Parent() == &m.DevPageControl;
        state.SetLabel(sheet->Name);
        for (auto _ : state) {
            state.PauseTiming();
            m.CropPages.SelectTab(away->PageIndex());
            state.ResumeTiming();
            if (development) {
                m.CropPages.SelectTab(m.DevelopmentSheet.PageIndex());
                m.DevPageControl.SelectTab(sheet->PageIndex());
            } else {
                m.CropPages.SelectTab(sheet->PageIndex());
            }
        }
        m.CancelButton.Click();
    };
    OpenCropEditor(false);
    ui::App().SetDriver(previous);
}
BENCHMARK(BM_BringASheetToTheFront)->DenseRange(0, 12)->Unit(benchmark::kMillisecond);

// A change on the salinity sheet (the canopy distortion, one step up or down): the preview fits the CCx
// reduction to the salinity stress again from trial seasons of the changed crop.
void BM_ChangeTheSalinityResponse(benchmark::State& state) {
    BenchFolder folder;
    BenchDriver driver;
    ui::Driver* previous = ui::App().SetDriver(&driver);
    CreateDialogs();
    CreateCropAnnualForms();
    LoadCrop();
    driver.work = [&state](ui::Form& f) {
        auto& m = static_cast<TCropNewMenu&>(f);
        m.CropPages.SelectTab(m.TabSheetSalinity.PageIndex());
        ui::SpinButton& spin = *m.Row("EditDistortion")->Spin;
        int direction = 1;
        for (auto _ : state) {
            (direction > 0 ? spin.ClickUp() : spin.ClickDown());
            direction = -direction;
        }
        m.CancelButton.Click();
    };
    OpenCropEditor(false);
    ui::App().SetDriver(previous);
}
BENCHMARK(BM_ChangeTheSalinityResponse)->Unit(benchmark::kMillisecond);

} // namespace
