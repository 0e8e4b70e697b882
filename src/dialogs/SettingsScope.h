#pragma once
// Where the program settings dialogs store what the user accepts. Opened from the main window they edit
// the program's settings: ProgramSettings and the settings files of the SIMUL folder. Opened from a
// project's window they edit the project's own settings, which the project stores beside itself: then
// only ProgramSettings changes, and the program's settings files stay as the user left them.

// Whether an accepted settings dialog writes its file in the SIMUL folder.
bool SettingsDialogsWriteSimulFiles();

// While one lives, the settings dialogs edit a project's settings and write no SIMUL file.
class ProjectSettingsScope {
public:
    ProjectSettingsScope();
    ~ProjectSettingsScope();
    ProjectSettingsScope(const ProjectSettingsScope&) = delete;
    ProjectSettingsScope& operator=(const ProjectSettingsScope&) = delete;

private:
    bool was_;
};
