#include "model/missingphotographs.h"

#include "platform/numbertext.h"

#include <algorithm>
#include <optional>

namespace {

struct NumberedName {
    std::string before, after;
    unsigned long long number = 0;
    std::size_t width = 0; // digits of a zero-padded number; 0 when it is not padded
};

std::optional<NumberedName> numbered(const std::string &name) {
    const std::size_t last = name.find_last_of("0123456789");
    if (last == std::string::npos)
        return std::nullopt;
    std::size_t first = last;
    while (first > 0 && name[first - 1] >= '0' && name[first - 1] <= '9')
        --first;
    const std::string digits = name.substr(first, last - first + 1);
    // Numbers past 18 digits are no photograph's number.
    if (digits.size() > 18)
        return std::nullopt;
    return NumberedName{name.substr(0, first), name.substr(last + 1), std::stoull(digits),
                        digits.size() > 1 && digits[0] == '0' ? digits.size() : 0};
}

std::string nameOf(const NumberedName &series, unsigned long long number) {
    std::string digits = std::to_string(number);
    if (digits.size() < series.width)
        digits.insert(0, series.width - digits.size(), '0');
    return series.before + digits + series.after;
}

std::string photographs(int count) {
    return count == 1 ? "1 photograph" : Str(count) + " photographs";
}

std::string listed(const std::vector<std::string> &names) {
    constexpr std::size_t shown = 3;
    std::string text;
    for (std::size_t i = 0; i < names.size() && i < shown; ++i)
        text += (i == 0 ? "" : ", ") + names[i];
    if (names.size() > shown)
        text += " and " + Str(names.size() - shown) + " more";
    return text;
}

} // namespace

std::vector<std::string> missingNumberedNames(const std::vector<std::string> &names,
                                              int unaccounted) {
    std::vector<NumberedName> series;
    for (const std::string &name : names) {
        std::optional<NumberedName> n = numbered(name);
        if (!n ||
            (!series.empty() && (n->before != series[0].before || n->after != series[0].after)))
            return {};
        series.push_back(std::move(*n));
    }
    if (series.size() < 2)
        return {};
    // Padded numbers share one width; a padded series may hold unpadded names past its width.
    std::size_t width = 0;
    for (const NumberedName &n : series)
        width = std::max(width, n.width);
    std::vector<unsigned long long> numbers;
    for (const NumberedName &n : series)
        numbers.push_back(n.number);
    std::sort(numbers.begin(), numbers.end());
    NumberedName pattern = series[0];
    pattern.width = width;
    unsigned long long gaps = 0;
    for (std::size_t i = 1; i < numbers.size(); ++i)
        if (numbers[i] > numbers[i - 1]) // one number twice (seg_7, seg_007) leaves no gap
            gaps += numbers[i] - numbers[i - 1] - 1;
    if (gaps > static_cast<unsigned long long>(std::max(unaccounted, 0)))
        return {};
    std::vector<std::string> missing;
    for (std::size_t i = 1; i < numbers.size(); ++i)
        for (unsigned long long k = numbers[i - 1] + 1; k < numbers[i]; ++k)
            missing.push_back(nameOf(pattern, k));
    return missing;
}

std::string missingPhotographsText(int found, int wanted, bool lathe,
                                   const std::vector<std::string> &missing) {
    const std::string holds = "the folder of segment images holds " +
                              (found == 0 ? std::string("no photograph") : photographs(found));
    if (lathe)
        return "A lathe scan takes 1 photograph, but " + holds +
               ". Put the photograph of the object's profile in the folder.";
    std::string text = "Segments asks for " + photographs(wanted) +
                       ", one for each step of the turntable, but " + holds + ".";
    if (!missing.empty())
        text += (missing.size() == 1 ? " Missing: " : " Missing from the numbered names: ") +
                listed(missing) + ".";
    return text + "\nEvery photograph stands for its own angle, so none can be left out: put the "
                  "missing photographs in the folder, or set Segments to the number of "
                  "photographs taken.";
}
