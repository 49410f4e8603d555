#pragma once

#include <clocale>
#include <locale>
#include <string>

namespace varnel::testing {

// Switches the process to a decimal-comma number form for one test: the C++ global locale always,
// the C locale when the machine has such a locale installed. Both are restored on leaving.
class CommaDecimalLocale {
  public:
    CommaDecimalLocale() : _previous(std::locale::global(std::locale(std::locale::classic(), new Comma))) {
        const char* current = std::setlocale(LC_NUMERIC, nullptr);
        _savedC = current ? current : "C";
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"}) {
            if (std::setlocale(LC_NUMERIC, name)) {
                _hasCLocale = *std::localeconv()->decimal_point == ',';
                if (_hasCLocale) break;
            }
        }
    }
    ~CommaDecimalLocale() {
        std::locale::global(_previous);
        std::setlocale(LC_NUMERIC, _savedC.c_str());
    }
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

    // Whether printf-style and strtod-style number texts now use a comma too.
    bool HasCLocale() const { return _hasCLocale; }

  private:
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };

    std::locale _previous;
    std::string _savedC;
    bool _hasCLocale = false;
};

}  // namespace varnel::testing
