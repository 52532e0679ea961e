// What Qt's PDF writer leaves to the program, put into the file it wrote:
// the author and the subject, in the document information and in the XMP
// metadata alike (PDF/A asks them to agree), and a file identifier made
// from the content instead of drawn at random.
#pragma once

#include <QByteArray>
#include <QString>

namespace zarvo::report {

// Adds /Author and /Subject to the information dictionary and dc:creator
// and dc:description to the metadata, moving the cross-reference table's
// offsets with them; an empty text adds nothing. A file laid out otherwise
// than Qt lays it out is left as it is.
void describe(QByteArray& pdf, const QString& author, const QString& subject);

// Replaces the random identifier with a digest of everything after the
// information and the metadata (which hold the date): the same pages give
// the same identifier. Its length stays, so no offset moves.
void identifyByContent(QByteArray& pdf);

} // namespace zarvo::report
