#pragma once

// What the VAT return form holds at the moment its XML file or HTML form is written: the
// header, every amount edit's text by control name, line VI.6 and the footer. Both writers
// take it, so they write from the form's contents and nothing else.

#include <QDate>
#include <QMap>
#include <QString>

namespace tax {

struct SadrzajObrascaPDV {
    QString naslovForme; // the form's caption (the HTML title)
    QString obrazac = QStringLiteral("PDV");
    QString obveznikNaziv, obveznikMjesto, obveznikUlica, obveznikKucniBroj, obveznikOIB;
    QString zastupnikNaziv, zastupnikMjesto, zastupnikUlica, zastupnikKucniBroj, zastupnikOIB;
    QString ispostavaNaziv, ispostavaBroj;
    QDate od, do_;
    QString odTekst, doTekst; // the period edits' texts as shown (the HTML header)
    QString kontaktIme, kontaktPrezime, kontaktTelefon, kontaktEmail;
    QMap<QString, QString> polja; // edt000osn ... edt650: the edit's text
    bool cb660 = false;
    bool rucnoMijenjano = false;
    QString povratOznaka, povratIznos, predujamOznaka, predujamIznos, ustupOznaka, ustupIznos;

    QString polje(const QString& kontrola) const { return polja.value(kontrola); }
};

// An edit's amount text in XML notation: grouping dots dropped, two decimals after a point,
// a leading minus; an empty or unreadable text 0.00. Exact decimals, no double.
QString IznosZaXML(const QString& tekst);

} // namespace tax
