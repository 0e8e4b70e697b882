/*
 * Chooses between two paths by whether IrrigationFile is in use, at each call.
 */
#include "core/IrrigationWorkFile.h"

#include "core/Global.h"

std::string IrrigationWorkFileName() {
    return ProgramPath + "IrriSchedule.Svn";
}

std::string IrrigationFileInUse() {
    return FileInUse(IrrigationFile) ? IrrigationFileFull : IrrigationWorkFileName();
}
