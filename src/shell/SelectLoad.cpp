// Loading the file chosen in the selection dialog into the shared state, kind by kind.
#include "shell/Select.h"

#include "core/Global.h"
#include "environment/ChooseFile.h"
#include "environment/Environment.h"
#include "project_files/ProjectLoading.h"
#include "results/ObservationFile.h"
#include "runtime/FilesRead.h"
#include "runtime/InOutError.h"

namespace {

void ShowProjectNotLoaded(const std::string& FullName) {
    ui::ShowMessage(
        std::string(LangText(SErrorEN, SErrorFR)) + "\n" +
        LangText("Project NOT loaded", "Projet non chargé") + "\n" +
        LangText("Missing Environment and/or Simulation file(s)",
                 "Fichier(s) d'Environnement et/ou de Simulation manquant(s)") +
        "\n" + MissingProjectFileText(FullName) + "\n" +
        LangText(" 'Display content' in 'Select project file' menu for list of missing files",
                 " 'Afficher contenu' dans le menu 'Sélectionner Fichier de projet' pour la liste "
                 "des fichiers manquants"));
}

} // namespace

bool TSelectMenu::LoadSelection(bool Fit) {
    const std::string kind = FileExtEdit.Text();
    const std::string chosen = SelectedFileName;
    // The file chosen is remembered from the bytes read here.
    const rt::DigestedReads digested;
    // One transition, all or nothing: a project is the loader's own step; a file of the environment's
    // kinds is a choice, which ends as the loader.
    ChosenFileLoaded loaded;
    const EnvironmentResult refused = LoadChosenFile(
        kind, chosen, Fit, [](const std::string& FullName) { (void)ReadObservationFile(FullName); }, loaded);
    if (loaded.Fit) ChoiceFit = std::move(loaded.Fit);
    if (!refused) {
        if (loaded.ProjectRunFilesMissing) ShowProjectNotLoaded(DataPath + chosen);
        return true;
    }
    FileExtEdit.SetText(kind);
    SelectedFileName = chosen;
    // The error may name another file than the one chosen (a climate's series, a project's run file), or
    // the chosen one with its folder: every refusal ends by naming the file chosen, as its kind.
    ui::ShowMessage(
        std::string(LangText(SErrorEN, SErrorFR)) + "\n" +
        ui::Application::ExceptionText(rt::InOutError(refused->File, refused->Line, refused->Text)) + "\n" +
        FileOfKindText(kind) + ": " + chosen);
    return false;
}
