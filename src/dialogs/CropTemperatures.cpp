/*
 * Fetches the temperatures of the current crop's cycle before a window opens, telling a missing
 * file, which is reported and tolerated, from a failed read, which stops the window.
 */
#include "dialogs/CropTemperatures.h"

#include "core/DayNumbers.h"
#include "core/Global.h"
#include "core/TempProcessing.h"
#include "ui/Ui.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

bool ReadCropTemperaturesForWindow(HeldCycleTemperatures& Cycle) {
    // Set before anything can fail, so Cycle points to a valid empty cycle on every way out,
    // including the false return.
    Cycle = std::make_shared<const CycleTemperatures>();
    if (!FileInUse(TemperatureFile)) return true;
    try {
        // No value means the file was not found; an exception leads to the error message below.
        std::optional<CycleTemperatures> held = CycleTemperaturesOfDays(Crop.FirstCropDay, Crop.LastCropDay);
        if (held)
            Cycle = std::make_shared<const CycleTemperatures>(std::move(*held));
        else
            ui::ShowMessage(MissingTemperatureFileText());
        return true;
    } catch (const std::exception& e) {
        std::string text =
            std::string(LangText("The crop cycle (", "Le cycle de la culture (")) +
            DayNumberToText(Crop.FirstCropDay) + " - " + DayNumberToText(Crop.LastCropDay) +
            LangText(") runs past the temperature data (", ") dépasse les données de température (") +
            TemperatureRecord.PeriodStartText + " - " + TemperatureRecord.PeriodEndText + ").\n\n" +
            ui::Application::ExceptionText(e);
        ui::MessageDlg(text, ui::mtError, ui::mbOK);
        return false;
    }
}
