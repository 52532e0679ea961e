// The roof coefficient row (StringGrid5) and its bound rows: the pop-up
// picks of the roof coefficient table, the manual and the automatic
// interpolation, and "Изчисти".
#include "app/main_form.h"

#include "core/number_text.h"
#include "core/numbers.h"
#include "schemes/coefficient_rows.h"
#include "schemes/roof_interpolation.h"
#include "schemes/scheme_catalogue.h"

#include <utility>

namespace zarvo {

namespace {

// The table row `row` into the bound row `bound`, through the texts the
// scheme code works on.
void copyBoundRow(const TextGrid& table, std::size_t row, Grid& bound) {
    TextGrid texts = bound.texts();
    schemes::copyBoundRow(table, row, texts);
    bound.assign(std::move(texts));
}

} // namespace

void TForm1::N2Click() {
    StringGrid5.clear();
    copyBoundRow(StringGrid4.texts(), StringGrid4.row(), StringGrid7);
}

void TForm1::N1Click() {
    StringGrid5.clear();
    copyBoundRow(StringGrid4.texts(), StringGrid4.row(), StringGrid6);
}

void TForm1::N4Click() {
    StringGrid5.clear();
    TextGrid coefficients = StringGrid5.texts();
    schemes::copyCoefficients(StringGrid4.texts(), StringGrid4.row(), coefficients);
    StringGrid5.assign(std::move(coefficients));
}

void TForm1::BitBtn3Click() {
    const double alpha = parseNumber(Edit4.text());
    StringGrid5.setCell(0, 0, numberText(alpha));
    for (std::size_t k = 1; k <= schemes::kCoefficientCount; ++k) {
        // A zero bound marks a zone the table does not have; that shortcut
        // is kept only for cells the scheme's calculation does not read, so
        // a genuine zero coefficient still interpolates.
        if (!schemes::schemeUsesCell(schemeIndex, k)) {
            const double upper = parseNumber(StringGrid6.cell(k, 0));
            const double lower = parseNumber(StringGrid7.cell(k, 0));
            if (upper == 0 || lower == 0) {
                continue;
            }
        }
        const double w =
            schemes::interpolateCell(alpha, StringGrid6.texts(), StringGrid7.texts(), k);
        StringGrid5.setCell(k, 0, numberText(w));
    }
}

void TForm1::BitBtn9Click() {
    StringGrid5.clear();
    StringGrid6.clear();
    StringGrid7.clear();
    // Read from the current data folder; the setting is not read again.
    if (const auto file =
            schemes::variantFile(schemeIndex, RadioGroup1.index(), RadioGroup4.index())) {
        loadDataTable(*file, StringGrid4);
    }
    const double alpha = parseNumber(Edit4.text());
    const TextGrid& table = StringGrid4.texts();
    schemes::forEachRowAtOrBelow(table, alpha,
                                 [&](std::size_t q) { copyBoundRow(table, q, StringGrid7); });
    schemes::forEachRowAtOrBelow(table, alpha,
                                 [&](std::size_t q) { copyBoundRow(table, q + 1, StringGrid6); });
    StringGrid5.setCell(0, 0, numberText(alpha));
    for (std::size_t k = 1; k <= schemes::kCoefficientCount; ++k) {
        const double w =
            schemes::interpolateCell(alpha, StringGrid6.texts(), StringGrid7.texts(), k);
        StringGrid5.setCell(k, 0, numberText(w));
    }
}

void TForm1::Button1Click() {
    StringGrid5.clear();
    StringGrid6.clear();
    StringGrid7.clear();
}

} // namespace zarvo
