#include "model/numberedseries.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string folded(std::string text) {
    for (char &c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The text around the number, as a series compares it: a file manager shows IMG_0001.JPG and
// img_0002.jpg side by side as one series, and one photograph saved again as seg_005.png among
// seg_*.jpg keeps its place in it.
using Form = std::pair<std::string, std::string>;
Form formOf(const NumberedName &n) {
    return {folded(n.before), folded(n.after.substr(0, n.after.rfind('.')))};
}

// The form more than half of the names share, when one does.
std::optional<Form> sharedForm(const std::vector<std::optional<NumberedName>> &names) {
    std::map<Form, std::size_t> counts;
    for (const std::optional<NumberedName> &n : names)
        if (n)
            ++counts[formOf(*n)];
    for (const auto &[form, count] : counts)
        if (count >= 2 && 2 * count > names.size())
            return form;
    return std::nullopt;
}

} // namespace

void ToldNames::add(std::string name) {
    if (first.size() < shown)
        first.push_back(std::move(name));
    ++count;
}

std::optional<NumberedName> numberedName(const std::string &name) {
    const std::size_t last = name.find_last_of("0123456789");
    if (last == std::string::npos)
        return std::nullopt;
    std::size_t first = last;
    while (first > 0 && isDigit(name[first - 1]))
        --first;
    const std::string digits = name.substr(first, last - first + 1);
    // Numbers past 18 digits are no photograph's number.
    if (digits.size() > 18)
        return std::nullopt;
    return NumberedName{name.substr(0, first), name.substr(last + 1), std::stoull(digits),
                        digits.size() > 1 && digits[0] == '0' ? digits.size() : 0};
}

std::string seriesName(const NumberedName &pattern, unsigned long long number) {
    std::string digits = std::to_string(number);
    if (digits.size() < pattern.width)
        digits.insert(0, pattern.width - digits.size(), '0');
    return pattern.before + digits + pattern.after;
}

ToldNames skippedNames(const NumberedName &pattern, const std::set<unsigned long long> &numbers,
                       unsigned long long most) {
    unsigned long long count = 0;
    for (auto it = numbers.begin(); it != numbers.end() && std::next(it) != numbers.end(); ++it)
        if ((count += *std::next(it) - *it - 1) > most)
            return {};
    ToldNames skipped;
    for (auto it = numbers.begin(); it != numbers.end() && std::next(it) != numbers.end(); ++it)
        for (unsigned long long k = *it + 1;
             k < *std::next(it) && skipped.first.size() < ToldNames::shown; ++k)
            skipped.first.push_back(seriesName(pattern, k));
    skipped.count = count;
    return skipped;
}

SeriesFaults seriesFaults(const std::vector<std::string> &taken) {
    std::vector<std::optional<NumberedName>> numbered;
    for (const std::string &name : taken)
        numbered.push_back(numberedName(name));
    const std::optional<Form> form = sharedForm(numbered);
    SeriesFaults faults;
    if (!form)
        return faults;

    std::map<unsigned long long, int> carriers;
    std::optional<NumberedName> pattern;
    for (const std::optional<NumberedName> &n : numbered)
        if (n && formOf(*n) == *form) {
            ++carriers[n->number];
            if (!pattern)
                pattern = *n;
            pattern->width = std::max(pattern->width, n->width);
        }
    std::set<unsigned long long> numbers;
    for (std::size_t i = 0; i < taken.size(); ++i) {
        const std::optional<NumberedName> &n = numbered[i];
        if (!n || formOf(*n) != *form) {
            faults.offSeries.add(taken[i]);
            continue;
        }
        if (faults.example.empty())
            faults.example = taken[i];
        if (carriers[n->number] > 1)
            faults.numberedAs.add(taken[i]);
        numbers.insert(n->number);
    }
    // A few numbers skipped among many photographs are photographs gone; many are a series
    // that counts something else.
    faults.skipped = skippedNames(*pattern, numbers, std::max<std::size_t>(1, taken.size() / 4));
    return faults;
}
