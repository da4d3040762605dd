#pragma once

#include "cipher/Deciphering.h"
#include "cipher/Method.h"

#include <QString>

// What the decoder's explanation says after each step, in words for a pupil.
namespace steptexts {

QString introduction();
QString checked(std::size_t symbols);
QString square(const QString &keywordPart, const QString &restPart);
// A square given cell by cell, as the keys of 1918 were.
QString squareTable(std::size_t unknownCells);
// keyword: as typed, so that a blank or tab heading a column can be named; ranks: the
// transposition was given as the ranks of the columns.
QString columns(const QString &keyword, const decipher::ColumnPlan &plan, std::size_t symbols, bool ranks = false);
QString column(int column, const QString &keyCharacter, std::size_t place, const QString &symbols);
QString allColumns(std::size_t columns);
QString rows(std::size_t pairs);
QString pairs(std::size_t characters, Method method);
// After the pairs, when a message under keys of 1918 does not read.
QString notReading();

} // namespace steptexts
