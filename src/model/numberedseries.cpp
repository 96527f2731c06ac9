#include "model/numberedseries.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <utility>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string folded(std::string text) {
    for (char &c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The file type's ending: the text after the last '.', when it holds letters only.
std::size_t endingAt(const std::string &name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot + 1 == name.size())
        return name.size();
    for (std::size_t i = dot + 1; i < name.size(); ++i)
        if (!std::isalpha(static_cast<unsigned char>(name[i])))
            return name.size();
    return dot;
}

unsigned long long valueOf(const std::string &digits, std::size_t from, std::size_t count) {
    unsigned long long value = 0;
    for (std::size_t i = from; i < from + count && i < digits.size(); ++i)
        value = value * 10 + static_cast<unsigned long long>(digits[i] - '0');
    return value;
}

bool isDate(const std::string &d) { // YYYYMMDD
    const unsigned long long year = valueOf(d, 0, 4), month = valueOf(d, 4, 2),
                             day = valueOf(d, 6, 2);
    return d.size() == 8 && year >= 1900 && year <= 2099 && month >= 1 && month <= 12 && day >= 1 &&
           day <= 31;
}

bool isTime(const std::string &t) { // HHMMSS
    return t.size() == 6 && valueOf(t, 0, 2) < 24 && valueOf(t, 2, 2) < 60 && valueOf(t, 4, 2) < 60;
}

// The numbers skipped between the smallest and the largest of `numbers`, up to past `most`.
unsigned long long skippedCount(const std::set<unsigned long long> &numbers,
                                unsigned long long most) {
    unsigned long long count = 0;
    for (auto it = numbers.begin(); it != numbers.end() && std::next(it) != numbers.end(); ++it)
        if ((count += *std::next(it) - *it - 1) > most)
            break;
    return count;
}

// The run of digits that counts the photographs of a series: the only one, other than a date
// and a time, whose numbers change from name to name, and that gives nearly every name a
// number of its own with few skipped between them.
std::optional<std::size_t> counterRun(const std::vector<NameRuns> &members,
                                      unsigned long long most) {
    const std::size_t runs = members.front().digits.size();
    std::vector<bool> clock(runs, true);
    for (const NameRuns &n : members) {
        const std::vector<bool> own = clockRuns(n.digits);
        for (std::size_t p = 0; p < runs; ++p)
            clock[p] = clock[p] && own[p];
    }
    std::optional<std::size_t> counter;
    for (std::size_t p = 0; p < runs; ++p) {
        std::set<unsigned long long> numbers;
        bool countable = true;
        for (const NameRuns &n : members) {
            countable = countable && n.digits[p].size() <= 18;
            numbers.insert(valueOf(n.digits[p], 0, n.digits[p].size()));
        }
        if (numbers.size() < 2)
            continue; // the same in every name: no count, and no obstacle to one
        if (clock[p])
            continue; // a date or a time: it changes with every photograph, but counts none
        if (!countable || counter)
            return std::nullopt;
        if (members.size() - numbers.size() > most || skippedCount(numbers, most) > most)
            return std::nullopt;
        counter = p;
    }
    return counter;
}

// `name` with its run `p` replaced by `number`, padded to `width` digits.
std::string renumbered(const NameRuns &name, std::size_t p, unsigned long long number,
                       std::size_t width) {
    std::string text;
    for (std::size_t i = 0; i < name.digits.size(); ++i) {
        std::string digits = i == p ? std::to_string(number) : name.digits[i];
        if (i == p && digits.size() < width)
            digits.insert(0, width - digits.size(), '0');
        text += name.texts[i] + digits;
    }
    return text + name.texts.back();
}

// The numbers between the first and last of `numbers` that are none of them, each named by
// `nameOf`; empty when there are more than `most` of them.
ToldNames skippedNames(const std::set<unsigned long long> &numbers, unsigned long long most,
                       const std::function<std::string(unsigned long long)> &nameOf) {
    const unsigned long long count = skippedCount(numbers, most);
    if (count > most)
        return {};
    ToldNames skipped;
    for (auto it = numbers.begin(); it != numbers.end() && std::next(it) != numbers.end(); ++it)
        for (unsigned long long k = *it + 1;
             k < *std::next(it) && skipped.first.size() < ToldNames::shown; ++k)
            skipped.first.push_back(nameOf(k));
    skipped.count = count;
    return skipped;
}

unsigned long long counterValue(const NameRuns &name, std::size_t p) {
    return valueOf(name.digits[p], 0, name.digits[p].size());
}

// The numbers the counter `p` of `members` (names of the series `form`) skips, named as the
// series names them. A calibration picture of `accounted` chosen from the series holds its
// number in it.
ToldNames counterGaps(const std::vector<NameRuns> &members, std::size_t p,
                      const std::vector<std::string> &form,
                      const std::vector<std::string> &accounted, unsigned long long most) {
    std::set<unsigned long long> numbers;
    std::size_t width = 0; // of a zero-padded series
    for (const NameRuns &n : members) {
        numbers.insert(counterValue(n, p));
        if (n.digits[p].size() > 1 && n.digits[p][0] == '0')
            width = std::max(width, n.digits[p].size());
    }
    const unsigned long long lowest = *numbers.begin(), highest = *numbers.rbegin();
    for (const std::string &name : accounted)
        if (seriesForm(name) == form) {
            const unsigned long long number = counterValue(nameRuns(name), p);
            if (number > lowest && number < highest)
                numbers.insert(number);
        }
    return skippedNames(numbers, most, [&](unsigned long long k) {
        return renumbered(members.front(), p, k, width);
    });
}

} // namespace

void ToldNames::add(std::string name) {
    if (first.size() < shown)
        first.push_back(std::move(name));
    ++count;
}

NameRuns nameRuns(const std::string &name) {
    NameRuns runs{{std::string()}, {}};
    for (char c : name) {
        if (isDigit(c)) {
            if (runs.digits.size() < runs.texts.size())
                runs.digits.emplace_back();
            runs.digits.back() += c;
        } else {
            if (runs.texts.size() == runs.digits.size())
                runs.texts.emplace_back();
            runs.texts.back() += c;
        }
    }
    if (runs.texts.size() == runs.digits.size())
        runs.texts.emplace_back();
    return runs;
}

std::vector<bool> clockRuns(const std::vector<std::string> &digits) {
    std::vector<bool> clock(digits.size(), false);
    const auto sizes = [&digits](std::size_t i, std::initializer_list<std::size_t> expected) {
        for (std::size_t size : expected)
            if (i >= digits.size() || digits[i++].size() != size)
                return false;
        return true;
    };
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const std::string &run = digits[i];
        std::size_t next = i;
        if (run.size() == 14 && isDate(run.substr(0, 8)) && isTime(run.substr(8))) {
            clock[i] = true;
            continue;
        }
        if (isDate(run))
            next = i + 1;
        else if (sizes(i, {4, 2, 2}) && isDate(run + digits[i + 1] + digits[i + 2]))
            next = i + 3;
        else
            continue;
        std::fill(clock.begin() + static_cast<std::ptrdiff_t>(i),
                  clock.begin() + static_cast<std::ptrdiff_t>(next), true);
        if (next < digits.size() && digits[next].size() >= 6 && digits[next].size() <= 9 &&
            isTime(digits[next].substr(0, 6)))
            clock[next++] = true;
        else if (sizes(next, {2, 2, 2}) &&
                 isTime(digits[next] + digits[next + 1] + digits[next + 2]))
            for (std::size_t k = 0; k < 3; ++k)
                clock[next++] = true;
        i = next - 1;
    }
    return clock;
}

std::vector<std::string> seriesForm(const std::string &name) {
    std::vector<std::string> texts = nameRuns(name.substr(0, endingAt(name))).texts;
    for (std::string &text : texts)
        text = folded(std::move(text));
    return texts;
}

std::optional<std::vector<std::string>> sharedSeries(const std::vector<std::string> &names) {
    std::map<std::vector<std::string>, std::size_t> counts;
    for (const std::string &name : names)
        ++counts[seriesForm(name)];
    for (const auto &[form, count] : counts)
        if (count >= 2 && 2 * count > names.size())
            return form;
    return std::nullopt;
}

ToldNames seriesGaps(const std::vector<std::string> &names, unsigned long long most,
                     const std::vector<std::string> &accounted) {
    if (names.size() < 2)
        return {};
    const std::vector<std::string> form = seriesForm(names.front());
    std::vector<NameRuns> members;
    for (const std::string &name : names) {
        if (seriesForm(name) != form)
            return {};
        members.push_back(nameRuns(name));
    }
    const std::optional<std::size_t> counter = counterRun(members, most);
    return counter ? counterGaps(members, *counter, form, accounted, most) : ToldNames{};
}

SeriesFaults seriesFaults(const std::vector<std::string> &taken,
                          const std::vector<std::string> &accounted) {
    SeriesFaults faults;
    const std::optional<std::vector<std::string>> form = sharedSeries(taken);
    if (!form)
        return faults;
    std::vector<bool> inSeries;
    std::vector<NameRuns> members;
    std::size_t last = 0; // the place of the series' last name
    for (std::size_t i = 0; i < taken.size(); ++i) {
        inSeries.push_back(seriesForm(taken[i]) == *form);
        if (inSeries.back()) {
            if (members.empty())
                faults.example = taken[i];
            members.push_back(nameRuns(taken[i]));
            last = i;
        }
    }
    // A few numbers skipped among many photographs are photographs gone; many are a series
    // that counts something else.
    const unsigned long long most = std::max<std::size_t>(1, taken.size() / 4);
    const std::optional<std::size_t> counter = counterRun(members, most);
    if (!counter)
        return faults;

    std::map<unsigned long long, int> carriers;
    for (const NameRuns &n : members)
        ++carriers[counterValue(n, *counter)];
    for (std::size_t i = 0, m = 0; i < taken.size(); ++i) {
        if (!inSeries[i])
            (i < last ? faults.offSeries : faults.after).add(taken[i]);
        else if (carriers[counterValue(members[m++], *counter)] > 1)
            faults.numberedAs.add(taken[i]);
    }
    faults.skipped = counterGaps(members, *counter, *form, accounted, most);
    return faults;
}
