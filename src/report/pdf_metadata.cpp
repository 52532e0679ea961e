#include "report/pdf_metadata.h"

#include <QByteArrayView>
#include <QCryptographicHash>

#include <algorithm>
#include <optional>
#include <vector>

namespace zarvo::report {

namespace {

// One change of the file: `length` bytes at `at` become `text`.
struct Edit {
    qsizetype at;
    qsizetype length;
    QByteArray text;
};

// The classic cross-reference table Qt writes: "xref", "0 N", then N
// entries of 20 bytes, the offset in their first ten digits.
struct CrossReference {
    qsizetype table;   // where "xref" starts
    qsizetype entries; // where the first entry starts
    qsizetype count;
    qsizetype startxref; // where the number after "startxref" starts
    qsizetype startxrefDigits;
};

constexpr qsizetype kEntrySize = 20;
constexpr qsizetype kOffsetDigits = 10;

// The digits at `at`: their value and how many they are.
struct Number {
    qsizetype value;
    qsizetype digits;
};

std::optional<Number> numberAt(const QByteArray& pdf, qsizetype at) {
    if (at < 0 || at >= pdf.size()) {
        return std::nullopt;
    }
    qsizetype end = at;
    while (end < pdf.size() && pdf[end] >= '0' && pdf[end] <= '9') {
        ++end;
    }
    bool ok = false;
    const qsizetype value = QByteArrayView(pdf).sliced(at, end - at).toLongLong(&ok);
    return ok ? std::optional<Number>(Number{value, end - at}) : std::nullopt;
}

std::optional<qsizetype> number(const QByteArray& pdf, qsizetype at) {
    const std::optional<Number> n = numberAt(pdf, at);
    return n ? std::optional<qsizetype>(n->value) : std::nullopt;
}

std::optional<CrossReference> crossReference(const QByteArray& pdf) {
    const qsizetype keyword = pdf.lastIndexOf("startxref\n");
    if (keyword < 0) {
        return std::nullopt;
    }
    const qsizetype startxref = keyword + 10;
    const std::optional<Number> table = numberAt(pdf, startxref);
    if (!table || table->value < 0 || table->value >= keyword ||
        !pdf.sliced(table->value).startsWith("xref\n0 ")) {
        return std::nullopt;
    }
    const std::optional<qsizetype> count = number(pdf, table->value + 7);
    const qsizetype entries = pdf.indexOf('\n', table->value + 7) + 1;
    if (!count || *count < 1 || entries <= 0 || entries + *count * kEntrySize > keyword) {
        return std::nullopt;
    }
    return CrossReference{table->value, entries, *count, startxref, table->digits};
}

// Where object `object` starts, from the table.
std::optional<qsizetype> objectAt(const QByteArray& pdf, const CrossReference& xref,
                                  qsizetype object) {
    if (object <= 0 || object >= xref.count) {
        return std::nullopt;
    }
    return number(pdf, xref.entries + object * kEntrySize);
}

// A PDF text string: UTF-16BE with its byte order mark, in hexadecimal.
QByteArray pdfText(const QString& text) {
    QByteArray bytes("\xfe\xff", 2);
    for (const QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() >> 8));
        bytes.append(static_cast<char>(c.unicode() & 0xff));
    }
    return '<' + bytes.toHex().toUpper() + '>';
}

QByteArray xmlText(const QString& text) {
    return text.toHtmlEscaped().toUtf8();
}

// The file with the edits made, sorted by place, the table's offsets and
// "startxref" moved by what was inserted before them.
QByteArray edited(const QByteArray& pdf, const CrossReference& xref,
                  const std::vector<Edit>& content) {
    std::vector<Edit> edits = content;
    const auto moved = [&content](qsizetype offset) {
        qsizetype by = 0;
        for (const Edit& edit : content) {
            if (edit.at < offset) {
                by += edit.text.size() - edit.length;
            }
        }
        return offset + by;
    };
    // The table's entries in place: each offset stays ten digits.
    for (qsizetype i = 1; i < xref.count; ++i) {
        const qsizetype entry = xref.entries + i * kEntrySize;
        const std::optional<qsizetype> offset = number(pdf, entry);
        if (offset && pdf.at(entry + kEntrySize - 3) == 'n') {
            edits.push_back(
                {entry, kOffsetDigits,
                 QByteArray::number(moved(*offset)).rightJustified(kOffsetDigits, '0')});
        }
    }
    edits.push_back({xref.startxref, xref.startxrefDigits, QByteArray::number(moved(xref.table))});
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.at < b.at; });

    QByteArray result;
    result.reserve(pdf.size() + 1024);
    qsizetype from = 0;
    for (const Edit& edit : edits) {
        result.append(QByteArrayView(pdf).sliced(from, edit.at - from));
        result.append(edit.text);
        from = edit.at + edit.length;
    }
    result.append(QByteArrayView(pdf).sliced(from));
    return result;
}

} // namespace

void describe(QByteArray& pdf, const QString& author, const QString& subject) {
    if (author.isEmpty() && subject.isEmpty()) {
        return;
    }
    const std::optional<CrossReference> xref = crossReference(pdf);
    if (!xref) {
        return;
    }
    // The information dictionary, named by the trailer.
    const qsizetype infoReference = pdf.indexOf("/Info ", xref->table);
    const std::optional<qsizetype> infoObject =
        infoReference < 0 ? std::nullopt : number(pdf, infoReference + 6);
    const std::optional<qsizetype> info =
        infoObject ? objectAt(pdf, *xref, *infoObject) : std::nullopt;
    const qsizetype infoEnd = info ? pdf.indexOf("\n>>\nendobj", *info) : -1;
    // The metadata stream and its length, and where dc:title ends in it.
    const qsizetype metadata = pdf.indexOf("/Type /Metadata /Subtype /XML\n/Length ");
    const qsizetype length = metadata < 0 ? -1 : metadata + 38;
    const std::optional<Number> streamLength = numberAt(pdf, length);
    const qsizetype stream = metadata < 0 ? -1 : pdf.indexOf("\nstream\n", metadata);
    const qsizetype title = stream < 0 ? -1 : pdf.indexOf("</dc:title>\n", stream);
    if (infoEnd < 0 || infoEnd > xref->table || !streamLength || stream < 0 || title < 0 ||
        title > stream + 8 + streamLength->value || title > xref->table) {
        return;
    }

    QByteArray entries;
    QByteArray xmp;
    if (!author.isEmpty()) {
        entries += "\n/Author " + pdfText(author);
        xmp += "      <dc:creator>\n        <rdf:Seq>\n          <rdf:li>" + xmlText(author) +
               "</rdf:li>\n        </rdf:Seq>\n      </dc:creator>\n";
    }
    if (!subject.isEmpty()) {
        entries += "\n/Subject " + pdfText(subject);
        xmp += "      <dc:description>\n        <rdf:Alt>\n          <rdf:li "
               "xml:lang=\"x-default\">" +
               xmlText(subject) + "</rdf:li>\n        </rdf:Alt>\n      </dc:description>\n";
    }
    pdf = edited(
        pdf, *xref,
        {{infoEnd, 0, entries},
         {title + 12, 0, xmp},
         {length, streamLength->digits, QByteArray::number(streamLength->value + xmp.size())}});
}

void identifyByContent(QByteArray& pdf) {
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    const qsizetype id = pdf.indexOf("/ID [ <", trailer);
    const qsizetype content = pdf.indexOf("\n3 0 obj\n");
    constexpr qsizetype kDigits = 32;
    if (trailer < 0 || id < 0 || content < 0 || content > trailer) {
        return;
    }
    const QByteArray digest =
        QCryptographicHash::hash(QByteArrayView(pdf).sliced(content, trailer - content),
                                 QCryptographicHash::Md5)
            .toHex();
    const qsizetype first = id + 7;
    const qsizetype second = first + kDigits + 3; // past "> <"
    if (second + kDigits <= pdf.size() && pdf.mid(first + kDigits, 3) == "> <") {
        pdf.replace(first, kDigits, digest);
        pdf.replace(second, kDigits, digest);
    }
}

} // namespace zarvo::report
