#include "support/OutputAndWorkFiles.h"

#include <filesystem>
#include <regex>

namespace test {

std::map<std::string, std::string> OutputAndWorkFiles(const ProgramFolder& folder) {
    static const std::regex moment(R"(\(date\) : .*)");
    std::map<std::string, std::string> files;
    for (const char* sub : {"OUTP", "SIMUL"})
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path(sub)))
            if (entry.is_regular_file()) {
                const std::string rel = std::string(sub) + "/" + entry.path().filename().string();
                files[rel] = std::regex_replace(folder.Read(rel), moment, "(date) :");
            }
    return files;
}

std::vector<std::string> Differing(const std::map<std::string, std::string>& a,
                                   const std::map<std::string, std::string>& b) {
    std::vector<std::string> names;
    for (const auto& [name, text] : a)
        if (auto it = b.find(name); it == b.end() || it->second != text) names.push_back(name);
    for (const auto& entry : b)
        if (!a.count(entry.first)) names.push_back(entry.first);
    return names;
}

} // namespace test
