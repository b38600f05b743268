#pragma once

// The HUB-3 payment code of the Croatian banks' payment slip: fourteen fields, each ended by a
// line feed, whose lengths and characters the standard fixes. Texts are shortened and their
// unknown characters blanked; an amount with nothing to pay gives no code; an account, model,
// reference or purpose code that breaks the rules is refused with a message.

#include <QString>
#include <QStringList>

namespace funkcije {

struct Hub3Uplata {
    QString Valuta = QStringLiteral("EUR");
    qint64 IznosCenti = 0;
    QString PlatiteljNaziv;
    QString PlatiteljAdresa;
    QString PlatiteljMjesto;
    QString PrimateljNaziv;
    QString PrimateljAdresa;
    QString PrimateljMjesto;
    QString IBAN;
    QString Model = QStringLiteral("HR00");
    QString PozivNaBroj;
    QString SifraNamjene = QStringLiteral("COST");
    QString Opis;
    // A slip whose amount the payer writes in himself (a payment order of 0): the code carries
    // fifteen zeros instead of being left out.
    bool BezIznosa = false;
};

// The fourteen fields of the code. Empty when there is nothing to pay (greska stays empty) or a
// field cannot be coded (greska says which and why).
QStringList Hub3Linije(const Hub3Uplata& u, QString* greska = nullptr);

// The code's content: every field followed by a line feed.
QString Hub3Sadrzaj(const QStringList& linije);

// A free text made fit for a field of at most maxZnakova characters: characters outside the
// standard's set become blanks (a letter with a mark outside the Croatian ones loses the mark),
// blanks collapse, and the text is cut and trimmed.
QString Hub3Tekst(const QString& tekst, int maxZnakova);

// The payment model and reference number from a prefix and suffix of the settings and the
// document's number, as the e-invoice, the printed page and its payment code all give them:
// {"HR00", "123-2025"} for "HR00", "123" and "2025"; {"HR01", "77-123-2025"} for "01 77"; empty
// when the prefix names no model or there is no number.
QStringList ModelIPozivNaBroj(const QString& prefiks, const QString& broj, const QString& sufiks);

} // namespace funkcije
