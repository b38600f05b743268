#pragma once

// The label sheet: one HTML document of pages of equal label boxes built from a layout, the
// text-source mode and, in mode "iz baze", one box per label row. Placeholders become the
// row's values (escaped as HTML), picture symbols small pictures, the bar-code placeholders
// EAN-13 pictures drawn by the program's bar-code layer into "Bitmap/". The document is meant
// for the user's report file in the data folder: the pictures the program keeps (logos, goods
// pictures, symbols) are reached by their full path in the program's folder, bar codes by theirs.

#include "funkcije/KodoviSlike.h"
#include "goods/naljepnice/IzgledNaljepnice.h"
#include "goods/naljepnice/RedNaljepnice.h"

#include <QList>
#include <QString>

namespace goods::naljepnice {

// The whole document, its lines ending in CR LF.
QString FormirajHTML(const Izgled& izgled, const QString& izvor, const QList<RedNaljepnice>& redovi,
                     const funkcije::PostavkeKodova& kodovi);

// One text line of a label for a row (nullptr in mode "jedna"), visina the line's height in mm.
QString PopuniRedNaljepnice(const QString& tekst, double visina, const RedNaljepnice* red,
                            const funkcije::PostavkeKodova& kodovi);

} // namespace goods::naljepnice
