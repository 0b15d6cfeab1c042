// Tells the owner the access code of an access number, or makes up a new number with its code.
//
//   zadeduza_access_code            a new random number and its code
//   zadeduza_access_code NUMBER     the code of NUMBER
//
// The number goes into field 24 of the settings line (the first line of DOrArure.dta, edited while
// Zadeduza is closed); the code is what the access-code prompt then accepts.
#include "shortforms/AccessCode.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

std::int32_t NewNumber() {
    std::random_device source;
    std::uniform_int_distribution<std::int32_t> numbers(1, INT32_MAX);
    return numbers(source);
}

} // namespace

int main(int argc, char** argv) {
    std::int32_t number = 0;
    if (argc > 1) {
        char* end = nullptr;
        const long long value = std::strtoll(argv[1], &end, 10);
        if (*end != '\0' || value < INT32_MIN || value > INT32_MAX || value == 0) {
            std::fprintf(stderr, "usage: %s [NUMBER]  (a whole number other than 0, 32-bit signed)\n",
                         argv[0]);
            return 2;
        }
        number = static_cast<std::int32_t>(value);
    } else {
        number = NewNumber();
    }
    std::printf("Access number (settings field 24): %d\nAccess code: %s\n", number,
                qPrintable(AccessCode::CodeOf(number)));
    return 0;
}
