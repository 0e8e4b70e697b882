// Loading the file chosen in the selection dialog into the shared state, kind by kind.
#include "shell/Select.h"

#include "core/Global.h"
#include "core/InitialSettings.h"
#include "environment/ChooseFile.h"
#include "environment/Environment.h"
#include "environment/Transition.h"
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
    const EnvironmentResult refused = Transition(
        chosen, [&] { LoadSelectedFile(Fit); },
        IsChoosableFileKind(kind) ? TransitionEnd::AsTheLoader : TransitionEnd::ByTheLoader);
    if (!refused) return true;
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

// The step of choosing a file of the environment's kinds (a file chosen again is read again only when
// its bytes changed since it was read); a project is loaded whole.
void TSelectMenu::LoadSelectedFile(bool Fit) {
    const std::string kind = FileExtEdit.Text();
    const std::string& name = SelectedFileName;
    if (IsChoosableFileKind(kind)) {
        // Field data are read whole by the editor and before a run: a file their reader refuses is never
        // chosen, so the main window never names as in use a file that neither can read.
        if (kind == "OBS" && FileInUse(name)) ReadObservationFile(ObsPath + name);
        if (!Fit) {
            RaiseIfRefused(ChooseFile(kind, name));
            return;
        }
        GrowingPeriodFit fit;
        RaiseIfRefused(ChooseFileAndFit(kind, name, fit));
        ChoiceFit = std::move(fit);
        return;
    }
    if (kind == "PRO" || kind == "PRM") {
        // Leaving the dialog without a project while none was loaded keeps the files chosen one by one;
        // leaving it without one while one was loaded undoes it.
        if (!FileInUse(name)) {
            if (FileInUse(ProjectFile) || FileInUse(MultipleProjectFile)) LoadInitialSettings();
            return;
        }
        if (LoadProject(DataPath + name) == ProjectLoadResult::RunFilesMissing)
            ShowProjectNotLoaded(DataPath + name);
    }
}
