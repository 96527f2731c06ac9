#include "platform/folderlisting.h"

#include <filesystem>
#include <system_error>

#include <algorithm>

namespace {

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

unsigned char lowered(unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

// Compares the digit runs starting at a[i] and b[j] by value, and moves i and j past them.
int compareNumbers(const std::string &a, std::size_t &i, const std::string &b, std::size_t &j) {
    auto significant = [](const std::string &s, std::size_t &k) {
        while (k < s.size() && s[k] == '0')
            ++k;
        const std::size_t start = k;
        while (k < s.size() && isDigit(static_cast<unsigned char>(s[k])))
            ++k;
        return std::string_view(s).substr(start, k - start);
    };
    const std::string_view x = significant(a, i);
    const std::string_view y = significant(b, j);
    if (x.size() != y.size())
        return x.size() < y.size() ? -1 : 1;
    return x.compare(y);
}

// Case ignored, digit runs by value; 0 for names that differ only in case or leading zeros.
int compareNames(const std::string &a, const std::string &b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[j]);
        if (isDigit(ca) && isDigit(cb)) {
            if (const int order = compareNumbers(a, i, b, j); order != 0)
                return order;
            continue;
        }
        if (lowered(ca) != lowered(cb))
            return lowered(ca) < lowered(cb) ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size())
        return 1;
    return j < b.size() ? -1 : 0;
}

} // namespace

bool namesInOrder(const std::string &a, const std::string &b) {
    const int order = compareNames(a, b);
    return order != 0 ? order < 0 : a < b;
}

std::vector<std::string> listSegmentFiles(const std::string &folder) {
    namespace fs = std::filesystem;
    struct Entry {
        std::string name, path;
    };
    std::vector<Entry> entries;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec)
        return {};
    for (const fs::directory_entry &entry : it) {
        std::string name = entry.path().filename().string();
        if (name.empty() || name[0] == '.')
            continue;
        // Through links. A pipe, a socket or a device is no photograph, and opening a pipe
        // would wait for a writer for good; a link whose file is gone has no type.
        std::error_code typeError;
        if (!entry.is_regular_file(typeError) || typeError)
            continue;
        entries.push_back({std::move(name), entry.path().string()});
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry &a, const Entry &b) { return namesInOrder(a.name, b.name); });
    std::vector<std::string> paths;
    paths.reserve(entries.size());
    for (Entry &e : entries)
        paths.push_back(std::move(e.path));
    return paths;
}
