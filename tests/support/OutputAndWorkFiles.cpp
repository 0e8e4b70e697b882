#include "support/OutputAndWorkFiles.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace test {

// Each "(date) : ..." cut to "(date) :" up to the end of its line. Scanned by hand: the output files of
// a season are long, and a regular expression over them took most of a comparison's time.
std::string WithoutMomentOfWriting(std::string_view text) {
    static constexpr std::string_view stamp = "(date) : ";
    std::string kept;
    kept.reserve(text.size());
    size_t from = 0;
    for (size_t at = text.find(stamp); at != std::string_view::npos; at = text.find(stamp, from)) {
        kept.append(text.substr(from, at - from)).append("(date) :");
        from = std::min(text.find_first_of("\r\n", at), text.size());
    }
    return kept.append(text.substr(from));
}

std::map<std::string, std::string> OutputAndWorkFiles(const ProgramFolder& folder) {
    std::map<std::string, std::string> files;
    for (const char* sub : {"OUTP", "SIMUL"})
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path(sub)))
            if (entry.is_regular_file()) {
                const std::string rel = std::string(sub) + "/" + entry.path().filename().string();
                files[rel] = WithoutMomentOfWriting(folder.Read(rel));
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
