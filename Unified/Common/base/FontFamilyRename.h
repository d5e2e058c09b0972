// Renames the family of a TrueType or OpenType face in its bytes, so that the program's own copy
// of a face is never mistaken for a face of the same name installed on the machine.
#pragma once

#include <QByteArray>
#include <QString>

// The face's bytes with prefix put before each of its family and full names (naming-table
// records 1, 4, 16, 18 and 21, in every platform's encoding), the PostScript name and everything
// else left as they are. The new naming table is appended and the table directory points at it,
// so no other table moves. Empty when the bytes are not a single face whose naming table can be
// read (a collection, a damaged or truncated file, a table format other than 0) or when the
// renamed table would not fit its 16-bit offsets.
//
// The layout read, all big-endian:
//   face  := uint32 version, uint16 numTables, uint16 x3, record[numTables]
//   record := tag[4], uint32 checksum, uint32 offset, uint32 length
//   name  := uint16 format 0, uint16 count, uint16 storageOffset,
//            (uint16 platform, encoding, language, nameId, length, offset)[count], storage
QByteArray withFontFamilyPrefix(const QByteArray& face, const QString& prefix);
