#pragma once

#include <locale>
#include <string>

namespace underbunk {

/// While it lives, the process's streams write 1234.5 as "1.234,5".
class CommaLocale {
public:
    CommaLocale() : _previous(std::locale::global(std::locale(std::locale::classic(), &_punctuation))) {}
    ~CommaLocale() { std::locale::global(_previous); }

private:
    struct Punctuation final : std::numpunct<char> {
        Punctuation() : std::numpunct<char>(/*refs=*/1) {} // No locale may delete it.
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };

    static inline Punctuation _punctuation;
    std::locale _previous;
};

} // namespace underbunk
