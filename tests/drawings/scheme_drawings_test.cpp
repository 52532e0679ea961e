// Renders every scheme page into an image, without a display, and checks
// that each field of the page sits on its zone or dimension, apart from the
// others and clear of the zone letters.
#include "expected_pages.h"
#include "page_image.h"

#include "drawings/scheme_drawing.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>

namespace zarvo::drawings::test {
namespace {

constexpr double kScale = 2;

// A spot's key as a test message names it: "pressure F", "distance 4", "cf·qp".
std::string describe(const SpotKey& key) {
    switch (key.what) {
    case SpotKey::What::ZonePressure:
        return std::string("pressure ") + key.zone;
    case SpotKey::What::ForcePressure:
        return "cf·qp";
    case SpotKey::What::Distance:
        return std::string("distance ") + std::string(dimensionLabel(key.dimension));
    }
    return "?";
}

const SchemeDrawing& drawingOf(const ExpectedPage& page) {
    const SchemeDrawing* drawing = schemeDrawing(page.name);
    if (drawing == nullptr) {
        throw std::runtime_error("no drawing for page " + std::string(page.name));
    }
    return *drawing;
}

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
    for (const std::string_view name : {"", "1-W", "10-W0", "Fasade", "1-W0 ", "Fasade180"}) {
        EXPECT_EQ(schemeDrawing(name), nullptr) << '"' << name << '"';
    }
}

TEST(SchemePageNames, WallZoneDHasNoFieldOnAnyPage) {
    for (const std::string_view name : {"Fasade0", "Fasade90"}) {
        for (const FieldSpot& spot : schemeDrawing(name)->spots()) {
            EXPECT_NE(spot.key, SpotKey::pressure('D')) << name;
        }
    }
}

class SchemePage : public ::testing::TestWithParam<ExpectedPage> {
protected:
    const ExpectedPage& expected() const { return GetParam(); }
    const SchemeDrawing& drawing() const { return drawingOf(GetParam()); }
};

TEST_P(SchemePage, HasTheSizeOfItsNotebook) {
    EXPECT_EQ(drawing().size(), QSizeF(expected().width, expected().height));
}

TEST_P(SchemePage, CarriesExactlyTheFieldsOfThePage) {
    std::multiset<std::string> shown;
    for (const FieldSpot& spot : drawing().spots()) {
        shown.insert(describe(spot.key));
    }
    std::multiset<std::string> wanted;
    for (const SpotKey& key : expected().fields) {
        wanted.insert(describe(key));
    }
    EXPECT_EQ(shown, wanted);
}

// Given values, the page shows each in its box: a distance on sky blue, a
// pressure on white, the text in black; a spot without a value stays bare.
TEST_P(SchemePage, PaintsTheValuesItIsGivenInTheirBoxes) {
    const std::vector<FieldSpot> spots = drawing().spots();
    if (spots.empty()) {
        // Values for spots the page does not have change nothing.
        const PageValues stray{{SpotKey::pressure('A'), ShownValue{"1", ValueKind::Pressure}}};
        EXPECT_EQ(renderPage(drawing(), kScale, stray), renderPage(drawing(), kScale));
        return;
    }
    PageValues values;
    for (std::size_t i = 1; i < spots.size(); ++i) {
        values.insert_or_assign(spots[i].key, ShownValue{"-12.345", spots[i].kind()});
    }
    const QImage image = renderPage(drawing(), kScale, values);
    const QImage bare = renderPage(drawing(), kScale);
    const auto isColour = [](QColor colour) {
        return [rgb = colour.rgb()](QRgb pixel) { return (pixel & 0xFFFFFF) == (rgb & 0xFFFFFF); };
    };
    for (std::size_t i = 1; i < spots.size(); ++i) {
        const QRectF box = spots[i].box.adjusted(2, 2, -2, -2);
        const bool distance = spots[i].kind() == ValueKind::Distance;
        const int all = countPixels(image, box, kScale, [](QRgb) { return true; });
        EXPECT_GT(countPixels(image, box, kScale,
                              isColour(distance ? QColor(166, 202, 240) : QColor(Qt::white))),
                  all / 2)
            << describe(spots[i].key);
        EXPECT_GT(countPixels(image, box, kScale, isInk), 20) << describe(spots[i].key);
    }
    // The first spot's key may be shown twice (two e/4): only a key without
    // a value leaves its box as the bare sketch has it.
    if (!values.contains(spots[0].key)) {
        const QRectF box = spots[0].box;
        for (int y = static_cast<int>(box.top() * kScale); y < box.bottom() * kScale; ++y) {
            for (int x = static_cast<int>(box.left() * kScale); x < box.right() * kScale; ++x) {
                ASSERT_EQ(image.pixel(x, y), bare.pixel(x, y)) << describe(spots[0].key);
            }
        }
    }
}

TEST_P(SchemePage, DrawsTheZonesOfThePage) {
    std::set<char> letters;
    for (const ZoneArea& zone : drawing().zones()) {
        letters.insert(static_cast<char>(zone.letter.unicode()));
    }
    EXPECT_EQ(letters, std::set<char>(expected().zones.begin(), expected().zones.end()));
}

TEST_P(SchemePage, SpotsLieInsideTheDrawingAndApart) {
    const QRectF page(QPointF(0, 0), drawing().size());
    const std::vector<FieldSpot> spots = drawing().spots();
    for (std::size_t i = 0; i < spots.size(); ++i) {
        EXPECT_TRUE(page.contains(spots[i].box)) << describe(spots[i].key);
        EXPECT_GE(spots[i].box.width(), 48) << describe(spots[i].key);
        EXPECT_GE(spots[i].box.height(), 18) << describe(spots[i].key);
        for (std::size_t j = i + 1; j < spots.size(); ++j) {
            EXPECT_FALSE(spots[i].box.intersects(spots[j].box))
                << describe(spots[i].key) << " overlaps " << describe(spots[j].key);
        }
    }
}

TEST_P(SchemePage, EachPressureSitsInItsZone) {
    const std::vector<ZoneArea> zones = drawing().zones();
    for (const FieldSpot& spot : drawing().spots()) {
        if (spot.key.what != SpotKey::What::ZonePressure) {
            continue;
        }
        const bool inItsZone = std::any_of(zones.begin(), zones.end(), [&](const ZoneArea& zone) {
            return zone.letter == QChar(spot.key.zone) && zone.area.contains(spot.box);
        });
        EXPECT_TRUE(inItsZone) << describe(spot.key) << " is not inside its zone";
    }
}

TEST_P(SchemePage, SpotsLeaveTheZoneLettersReadable) {
    const std::vector<FieldSpot> spots = drawing().spots();
    QImage image = renderPage(drawing(), kScale);
    for (const FieldSpot& spot : spots) {
        coverWithField(image, spot.box, kScale);
    }
    for (const ZoneArea& zone : drawing().zones()) {
        EXPECT_TRUE(zone.area.contains(zone.label)) << "letter " << zone.letter.toLatin1();
        for (const FieldSpot& spot : spots) {
            EXPECT_FALSE(spot.box.intersects(zone.label))
                << describe(spot.key) << " covers letter " << zone.letter.toLatin1();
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
        const QRectF inside = zone.area.adjusted(2, 2, -2, -2);
        const int coloured = countPixels(image, inside, kScale, isNotWhite);
        const int all = countPixels(image, inside, kScale, [](QRgb) { return true; });
        EXPECT_GT(coloured, all * 9 / 10) << "zone " << zone.letter.toLatin1();
    }
}

TEST_P(SchemePage, EachDistanceSitsOnItsDimensionLine) {
    const QImage image = renderPage(drawing(), kScale);
    for (const FieldSpot& spot : drawing().spots()) {
        if (spot.kind() == ValueKind::Distance) {
            EXPECT_TRUE(crossedByLine(image, spot.box, kScale))
                << describe(spot.key) << " is not on a dimension line";
        }
    }
}

TEST_P(SchemePage, IsNotBlank) {
    const QImage image = renderPage(drawing(), kScale);
    const QRectF page(QPointF(0, 0), drawing().size());
    EXPECT_GT(countPixels(image, page, kScale, isInk), 500);
}

std::string pageTestName(const ::testing::TestParamInfo<ExpectedPage>& info) {
    std::string name(info.param.name);
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Notebooks, SchemePage, ::testing::ValuesIn(expectedPages()), pageTestName);

} // namespace

void PrintTo(const ExpectedPage& page, std::ostream* os) {
    *os << page.name;
}

} // namespace zarvo::drawings::test
