// The texts the program shows when a handler fails: a failure with any
// other text is a fault (an exception that was never meant for the user).
#pragma once

#include <regex>
#include <string>

namespace zarvo::test_support {

inline bool isProgramMessage(const std::string& text) {
    static const std::regex known(
        "'[\\s\\S]*' is not a valid (floating point|integer) value|"
        "Floating point division by zero|Invalid floating point operation|"
        "Floating point overflow|Cannot (read|write|add a sheet to) '[^']*': .+|"
        "The screen capture needs a display.*|"
        "The calculation report needs Qt's PDF writer.*|"
        "Printing needs the windowed program.*|The PDF writer could not start|"
        "The printing module .* was not found beside the program|"
        "The picture of the window could not be made into a JPEG image|"
        "Натоварената площ A трябва да е по-голяма от 0 m²|"
        "Запълването φ под навеса трябва да е между 0 и 1|"
        "Таблицата на cf няма ред за ъгъл .+|"
        "Таблиците на коефициентите не съвпадат ред по ред: .+|"
        // An input out of its range, a pitch outside the table, an almost
        // flat pitched roof, a save onto a pipe or a device.
        "[^=]+ = [^:]+: допустимо е .+|"
        "Таблицата е за α от -?\\d+° до -?\\d+°|"
        "При \\|α\\| < 5° покривът се изчислява като плосък: изберете „Плосък покрив (0|\\+90)“|"
        "„[^“]*“ не е обикновен файл: записът е отказан");
    return std::regex_match(text, known);
}

} // namespace zarvo::test_support
