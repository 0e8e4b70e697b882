/*
 * Keeps one flag that a scope clears and then restores to its earlier value, so scopes nest.
 */
#include "dialogs/SettingsScope.h"

namespace {

bool writeSimulFiles = true;

} // namespace

bool SettingsDialogsWriteSimulFiles() {
    return writeSimulFiles;
}

ProjectSettingsScope::ProjectSettingsScope() : was_(writeSimulFiles) {
    writeSimulFiles = false;
}

ProjectSettingsScope::~ProjectSettingsScope() {
    writeSimulFiles = was_;
}
