// The loader and the save step refuse to work without the model's hooks: without them a file the program
// wrote would be taken for a hand edit, and a file's failure told in the wrong language, without a word.
#include "core/ModelHooks.h"
#include "core/CropFile.h"
#include "environment/EnvironmentTable.h"
#include "environment/ProjectRuns.h"
#include "environment/SaveEdited.h"
#include "project_files/ProjectLoading.h"
#include "runtime/InOutError.h"
#include "runtime/WrittenFiles.h"

#include <stdexcept>

namespace {

// The hooks the test takes away, put back whatever the test does.
struct HooksTakenAway {
    HooksTakenAway(bool Language, bool Watcher) {
        if (Language) rt::SetFileMessagesInFrench(nullptr);
        if (Watcher) rt::WatchWrittenFiles(nullptr);
    }
    ~HooksTakenAway() { InstallModelHooks(); }
    HooksTakenAway(const HooksTakenAway&) = delete;
    HooksTakenAway& operator=(const HooksTakenAway&) = delete;
};

class WithoutModelHooks : public envtable::EnvironmentTable {
protected:
    void SetUp() override {
        EnvironmentTable::SetUp();
        ChooseExampleFiles();
    }
};

TEST_F(WithoutModelHooks, TheLoaderAndTheSaveStepRefuseToWork) {
    const std::string language = "rt::SetFileMessagesInFrench", watcher = "rt::WatchWrittenFiles";
    struct Step {
        std::string Name;
        std::function<void()> Call;
    };
    const std::vector<Step> steps = {
        {"The project loader", [] { LoadProject(DataPath + "Wageningen.PRM"); }},
        {"The project loader", [] { (void)LoadRunOfProject(DataPath + "Wageningen.PRM", 2); }},
        {"The save step",
         [] {
             EditorSave save;
             save.FullName = CropFileFull;
             save.Write = [](const std::string& Path) { WriteCropFile(Path, Crop, "edited"); };
             save.ReadBack = ReaderOfKind(EnvironmentKind::Crop);
             save.Take = [] { return TakeEditedCrop(Crop.FirstCropDay); };
             (void)SaveEditedFile(save);
         }},
    };
    struct Missing {
        bool Language, Watcher;
    };
    for (const Step& step : steps)
        for (const Missing missing : {Missing{true, false}, Missing{false, true}, Missing{true, true}}) {
            SCOPED_TRACE(step.Name + (missing.Language ? ", no language" : "") +
                         (missing.Watcher ? ", no watcher" : ""));
            const envtable::FolderBytes before = envtable::BytesOf(folder);
            const std::string crop = CropFileFull;
            std::string message;
            {
                const HooksTakenAway away(missing.Language, missing.Watcher);
                EXPECT_EQ(MissingModelHooks().empty(), false);
                try {
                    step.Call();
                } catch (const std::logic_error& e) {
                    message = e.what();
                }
            }
            EXPECT_NE(message.find(step.Name), std::string::npos) << message;
            EXPECT_EQ(message.find(language) != std::string::npos, missing.Language) << message;
            EXPECT_EQ(message.find(watcher) != std::string::npos, missing.Watcher) << message;
            EXPECT_TRUE(envtable::SameBytes(before, envtable::BytesOf(folder)));
            EXPECT_EQ(CropFileFull, crop) << "nothing loaded";
        }
    // With the hooks back in place the same steps work.
    EXPECT_EQ(MissingModelHooks(), "");
    for (const Step& step : steps)
        EXPECT_NO_THROW(step.Call()) << step.Name;
}

} // namespace
