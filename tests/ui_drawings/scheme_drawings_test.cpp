// Renders every scheme page into an image, without a display, and checks
// that each field of the page sits on its zone or dimension, apart from the
// others and clear of the zone letters.
#include "expected_pages.h"
#include "page_image.h"

#include "ui/drawings/scheme_drawing.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

namespace zarvo::ui::test {
namespace {

// Every call that renders, paints or reads the page image gets this same factor, so a box given in
// page units is read at the scale the page was drawn at.
constexpr double kScale = 2;

// Throws rather than returning null, so a parameterized test for a page with no drawing fails with
// the page name instead of dereferencing a null pointer.
const SchemeDrawing& drawingOf(const ExpectedPage& page) {
    const SchemeDrawing* drawing = schemeDrawing(page.name);
    if (drawing == nullptr) {
        throw std::runtime_error("no drawing for page " + std::string(page.name));
    }
    return *drawing;
}

// The per-page check names each name that does not resolve, while the final comparison also fails
// on extra, missing or reordered names in schemePageNames().
TEST(SchemePageNames, EveryPageOfTheNotebooksResolvesInNotebookOrder) {
    std::vector<std::string_view> expected;
    for (const ExpectedPage& page : expectedPages()) {
        EXPECT_NE(schemeDrawing(page.name), nullptr) << page.name;
        expected.push_back(page.name);
    }
    EXPECT_EQ(schemePageNames(), expected);
}

TEST(SchemePageNames, AreMatchedWithoutRegardToCase) {
    // The duopitch canopy button asks for its page as "9-NAVESD".
    EXPECT_EQ(schemeDrawing("9-NAVESD"), schemeDrawing("9-NavesD"));
    EXPECT_EQ(schemeDrawing("fasade90"), schemeDrawing("Fasade90"));
    EXPECT_EQ(schemeDrawing("naves"), schemeDrawing("NAVES"));
    EXPECT_NE(schemeDrawing("NAVES"), schemeDrawing("8-NAVES"));
}

TEST(SchemePageNames, UnknownNamesHaveNoDrawing) {
    // The trailing space in "1-W0 " must also give null, so names are matched exactly apart from
    // case, with no trimming.
    for (const std::string_view name : {"", "1-W", "10-W0", "Fasade", "1-W0 ", "Fasade180"}) {
        EXPECT_EQ(schemeDrawing(name), nullptr) << '"' << name << '"';
    }
}

TEST(SchemePageNames, WallZoneDHasNoFieldOnAnyPage) {
    // Dereferences each lookup directly, relying on every listed name resolving, as the
    // notebook-order test checks.
    for (const std::string_view name : schemePageNames()) {
        for (const FieldSpot& spot : schemeDrawing(name)->spots()) {
            EXPECT_NE(std::string_view(spot.field), "zoneD_Edit") << name;
        }
    }
}

// The parameter is one ExpectedPage; drawing() looks the page up again on each call.
class SchemePage : public ::testing::TestWithParam<ExpectedPage> {
protected:
    const ExpectedPage& expected() const { return GetParam(); }
    const SchemeDrawing& drawing() const { return drawingOf(GetParam()); }
};

TEST_P(SchemePage, HasTheSizeOfItsNotebook) {
    EXPECT_EQ(drawing().size(), QSizeF(expected().width, expected().height));
}

TEST_P(SchemePage, CarriesExactlyTheFieldsOfThePage) {
    // Multisets count duplicates, so a field drawn twice, or listed twice but drawn once, fails.
    std::multiset<std::string> shown;
    for (const FieldSpot& spot : drawing().spots()) {
        shown.insert(spot.field);
    }
    std::multiset<std::string> wanted;
    for (const ExpectedField& field : expected().fields) {
        wanted.insert(std::string(field.name));
    }
    EXPECT_EQ(shown, wanted);
}

TEST_P(SchemePage, DistancesAndPressuresAreTold) {
    for (const FieldSpot& spot : drawing().spots()) {
        const auto field = std::find_if(
            expected().fields.begin(), expected().fields.end(),
            [&](const ExpectedField& f) { return f.name == std::string_view(spot.field); });
        // An unexpected field stops this test here, since the iterator would be dereferenced next;
        // a zone of 0 means a distance, and any letter, '*' included, means a pressure.
        ASSERT_NE(field, expected().fields.end()) << spot.field;
        const SpotKind kind = field->zone == 0 ? SpotKind::Distance : SpotKind::Pressure;
        EXPECT_EQ(spot.kind, kind) << spot.field;
    }
}

TEST_P(SchemePage, DrawsTheZonesOfThePage) {
    // Sets drop repeats, so two areas with the same letter count once against the page's zone
    // string.
    std::set<char> letters;
    for (const ZoneArea& zone : drawing().zones()) {
        letters.insert(static_cast<char>(zone.letter.unicode()));
    }
    EXPECT_EQ(letters, std::set<char>(expected().zones.begin(), expected().zones.end()));
}

TEST_P(SchemePage, SpotsLieInsideTheDrawingAndApart) {
    const QRectF page(QPointF(0, 0), drawing().size());
    const std::vector<FieldSpot> spots = drawing().spots();
    // Each pair is checked once (j starts after i), and every box must fit the page and be at
    // least 48 by 18 page units.
    for (std::size_t i = 0; i < spots.size(); ++i) {
        EXPECT_TRUE(page.contains(spots[i].box)) << spots[i].field;
        EXPECT_GE(spots[i].box.width(), 48) << spots[i].field;
        EXPECT_GE(spots[i].box.height(), 18) << spots[i].field;
        for (std::size_t j = i + 1; j < spots.size(); ++j) {
            EXPECT_FALSE(spots[i].box.intersects(spots[j].box))
                << spots[i].field << " overlaps " << spots[j].field;
        }
    }
}

TEST_P(SchemePage, EachPressureSitsInItsZone) {
    const std::vector<ZoneArea> zones = drawing().zones();
    for (const FieldSpot& spot : drawing().spots()) {
        const auto field = std::find_if(
            expected().fields.begin(), expected().fields.end(),
            [&](const ExpectedField& f) { return f.name == std::string_view(spot.field); });
        // Distances, whole-roof pressures and unexpected fields (reported elsewhere) are skipped;
        // a pressure passes if any one area with its letter wholly holds its box.
        if (field == expected().fields.end() || field->zone == 0 || field->zone == kWholeRoof) {
            continue;
        }
        const bool inItsZone = std::any_of(zones.begin(), zones.end(), [&](const ZoneArea& zone) {
            return zone.letter == QChar(field->zone) && zone.area.contains(spot.box);
        });
        EXPECT_TRUE(inItsZone) << spot.field << " is not inside a zone " << field->zone;
    }
}

TEST_P(SchemePage, SpotsLeaveTheZoneLettersReadable) {
    const std::vector<FieldSpot> spots = drawing().spots();
    // Fields are painted over the render first, so the ink count below sees only what stays
    // visible once every field is shown.
    QImage image = renderPage(drawing(), kScale);
    for (const FieldSpot& spot : spots) {
        coverWithField(image, spot.box, kScale);
    }
    for (const ZoneArea& zone : drawing().zones()) {
        EXPECT_TRUE(zone.area.contains(zone.label)) << "letter " << zone.letter.toLatin1();
        for (const FieldSpot& spot : spots) {
            EXPECT_FALSE(spot.box.intersects(zone.label))
                << spot.field << " covers letter " << zone.letter.toLatin1();
        }
        // The letter's strokes are still there once every field is laid over
        // the page.
        EXPECT_GT(countPixels(image, zone.label, kScale, isInk), 20)
            << "letter " << zone.letter.toLatin1();
    }
}

TEST_P(SchemePage, EveryZoneIsFilled) {
    const QImage image = renderPage(drawing(), kScale);
    for (const ZoneArea& zone : drawing().zones()) {
        // Shrinking by 2 on each side leaves out the zone's outline: a 100 by 60 area is counted
        // as 96 by 56.
        const QRectF inside = zone.area.adjusted(2, 2, -2, -2);
        const int coloured = countPixels(image, inside, kScale, isNotWhite);
        const int all = countPixels(image, inside, kScale, [](QRgb) { return true; });
        // Integer division: with 1000 pixels, 900 is the bound, so at least 901 must be coloured.
        EXPECT_GT(coloured, all * 9 / 10) << "zone " << zone.letter.toLatin1();
    }
}

TEST_P(SchemePage, EachDistanceSitsOnItsDimensionLine) {
    const QImage image = renderPage(drawing(), kScale);
    for (const FieldSpot& spot : drawing().spots()) {
        // Only distances are checked; pressures need not touch a line.
        if (spot.kind == SpotKind::Distance) {
            EXPECT_TRUE(crossedByLine(image, spot.box, kScale))
                << spot.field << " is not on a dimension line";
        }
    }
}

TEST_P(SchemePage, IsNotBlank) {
    const QImage image = renderPage(drawing(), kScale);
    const QRectF page(QPointF(0, 0), drawing().size());
    // More than 500 ink pixels over the whole page at kScale.
    EXPECT_GT(countPixels(image, page, kScale, isInk), 500);
}

std::string pageTestName(const ::testing::TestParamInfo<ExpectedPage>& info) {
    // Test names may only hold letters, digits and underscores, so "9-NavesD" becomes "9_NavesD";
    // no other character is replaced.
    std::string name(info.param.name);
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

// One instance of every SchemePage test per entry of expectedPages(), named by pageTestName.
INSTANTIATE_TEST_SUITE_P(Notebooks, SchemePage, ::testing::ValuesIn(expectedPages()), pageTestName);

} // namespace

// Lets failure messages print a parameter as its page name; it sits in the namespace of
// ExpectedPage so the test framework finds it by argument-dependent lookup.
void PrintTo(const ExpectedPage& page, std::ostream* os) {
    *os << page.name;
}

} // namespace zarvo::ui::test
