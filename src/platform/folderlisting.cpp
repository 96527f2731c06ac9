#include "platform/folderlisting.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

std::string lowered(const std::string &text) {
    std::string out = text;
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return out;
}

} // namespace

std::vector<std::string> listSegmentFiles(const std::string &folder) {
    namespace fs = std::filesystem;
    struct Entry {
        std::string key, name, path;
    };
    std::vector<Entry> entries;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec)
        return {};
    for (const fs::directory_entry &entry : it) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name[0] == '.')
            continue;
        std::error_code typeError;
        if (entry.is_directory(typeError) || typeError)
            continue;
        entries.push_back({lowered(name), name, entry.path().string()});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return a.key != b.key ? a.key < b.key : a.name < b.name;
    });
    std::vector<std::string> paths;
    paths.reserve(entries.size());
    for (Entry &e : entries)
        paths.push_back(std::move(e.path));
    return paths;
}
