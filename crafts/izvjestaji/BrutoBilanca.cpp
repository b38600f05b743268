/*
 * Lays out the craftsmen's trial balance as HTML rows, adding group sums as the accounts go by.
 * The base class supplies the statement; Pocetak clears the state and writes the head, Redak
 * prints an account and Kraj ends with the totals. Amounts enter at the three-character level only
 * and reach the shorter levels and the grand total when ZbrojRazine closes a group. The rows
 * therefore have to come sorted by account, or a group would be closed and printed more than once.
 */
#include "crafts/izvjestaji/BrutoBilanca.h"

#include "platform/ado/TDataSet.h"

namespace crafts::izvjestaji {

using namespace ledger::izvjestaji;

namespace {

// Debit and credit alternate as in the head's second row, and the index is also the position in
// each level's sums.
const char* const kStupciBilanceObrtnika[] = {"PocetnoDugovni", "PocetnoPotrazni", "PrometDugovni",
                                              "PrometPotrazni", "UkupnoDugovni",   "UkupnoPotrazni",
                                              "SaldoDugovni",   "SaldoPotrazni"};

QString iznosBilance(rtl::Currency x, const QString& klasa = QStringLiteral("cell")) {
    return QStringLiteral("<td class=\"") + klasa + QStringLiteral("\" style=\"text-align: right\">") +
           Iznos(x) + QStringLiteral("</td>");
}

} // namespace

Upit BrutoBilancaObrtnika::Sastavi(const Filteri& f) const {
    Filteri godina = f;
    // A balance on 15 May 2024 is thus taken from 1 January 2024, whatever from-date the filter
    // brings.
    godina.Od = QDate(f.Do.year(), 1, 1);
    godina.RasponKonta = false;
    return BrutoBilanca::SastaviZaKnjigu(godina, ledger::Obrtnici());
}

void BrutoBilancaObrtnika::Parametri(const Filteri& f) const {
    Parametar(QStringLiteral("Do datuma:"), DatumTekst(f.Do));
    Parametar(QStringLiteral("Valuta:"), Html(f.DomacaValuta));
}

void BrutoBilancaObrtnika::Pocetak(const Filteri&) {
    prvi_ = true;
    prethodni_.clear();
    for (Iznosi& r : razine_)
        r = Iznosi{};
    Red(QStringLiteral("<thead style=\"display: table-header-group\">"));
    Red(QStringLiteral(
        "<tr><th class=\"cell\" rowspan=\"2\">Konto</th><th class=\"cell\" rowspan=\"2\">Naziv "
        "konta</th><th class=\"cell\" colspan=\"2\">Početno</th><th class=\"cell\" "
        "colspan=\"2\">Promet</th><th class=\"cell\" colspan=\"2\">Ukupno</th><th class=\"cell\" "
        "colspan=\"2\">Saldo</th></tr>"));
    QString strane = QStringLiteral("<tr>");
    for (int i = 0; i < 8; ++i)
        strane += i % 2 == 0 ? QStringLiteral("<th class=\"cell\">Duguje</th>")
                             : QStringLiteral("<th class=\"cell\">Potražuje</th>");
    Red(strane + QStringLiteral("</tr>"));
    Red(QStringLiteral("</thead>"));
}

// The sum row of the level (the prefix of so many characters of the account just closed), its
// sums carried into the next shorter level (level 1 into the grand total) and cleared.
void BrutoBilancaObrtnika::ZbrojRazine(int razina) {
    const QString klasa = QStringLiteral("psum") + QString::number(razina);
    QString red = QStringLiteral("<tr><td class=\"") + klasa +
                  QStringLiteral("\" style=\"text-align: left\">") + Html(prethodni_.left(razina)) +
                  QStringLiteral("</td><td class=\"") + klasa + QStringLiteral("\">&nbsp;</td>");
    for (size_t i = 0; i < 8; ++i) {
        red += iznosBilance(razine_[razina][i], klasa);
        razine_[razina - 1][i] += razine_[razina][i];
    }
    razine_[razina] = Iznosi{};
    Red(red + QStringLiteral("</tr>"));
}

// After account 1010, account 1200 closes 101 and 10 but leaves level 1 open. The longest prefix
// goes first because each sum feeds the next shorter one.
void BrutoBilancaObrtnika::Redak(const ado::TDataSet& r, const Filteri&) {
    const QString konto = r.FieldByName(QStringLiteral("Konto")).AsString();
    // The levels the previous account closes; an account without a number closes none, its
    // amounts join the next group.
    if (!prvi_ && !prethodni_.isEmpty())
        for (int razina = 3; razina >= 1; --razina)
            if (prethodni_.left(razina) != konto.left(razina))
                ZbrojRazine(razina);
    // The cut to 20 counts characters of the raw text, before Html; the grouping uses the whole
    // account number.
    auto tekst = [](const QString& t) {
        return QStringLiteral("<td class=\"cell\">") +
               (t.isEmpty() ? QStringLiteral("&nbsp;") : Html(t.left(20))) + QStringLiteral("</td>");
    };
    QString red =
        QStringLiteral("<tr>") + tekst(konto) + tekst(r.FieldByName(QStringLiteral("NazivKonta")).AsString());
    for (size_t i = 0; i < 8; ++i) {
        const rtl::Currency x = Novac(r, QString::fromLatin1(kStupciBilanceObrtnika[i]));
        razine_[3][i] += x;
        red += iznosBilance(x);
    }
    Red(red + QStringLiteral("</tr>"));
    prethodni_ = konto;
    prvi_ = false;
}

void BrutoBilancaObrtnika::Kraj(const Filteri&) {
    // Closes what the last account left open, even when that account has no number, so its amounts
    // still reach the grand total. With no rows at all only a total of zeros is printed.
    if (!prvi_)
        for (int razina = 3; razina >= 1; --razina)
            ZbrojRazine(razina);
    QString red =
        QStringLiteral("<tr><td class=\"sum\" colspan=\"2\" style=\"text-align: left\">UKUPNO:</td>");
    for (const rtl::Currency& x : razine_[0])
        red += iznosBilance(x, QStringLiteral("sum"));
    Red(red + QStringLiteral("</tr>"));
}

} // namespace crafts::izvjestaji
