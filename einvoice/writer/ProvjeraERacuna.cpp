/*
 * Checks that an e-invoice holds its mandatory data and lists in Croatian what is missing or
 * invalid, an empty string meaning that nothing was found. The header is checked first and the
 * lines only once it passes, so one list never mixes header and line problems. Within each stage
 * the checks go on after a finding, so the user sees that stage's problems together. The invoice
 * is only read, and the heading for the user is put on the finished list by a separate function.
 */
#include "einvoice/writer/ProvjeraERacuna.h"

#include "einvoice/writer/IznosiERacuna.h"
#include "funkcije/ProvjeraOIB.h"
#include "funkcije/TekstBrojDatoteke.h"

namespace einvoice {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Lengths are those of the text as written (escaped).
qsizetype duljina(const QString& tekst) {
    return funkcije::PripremiTekstZaXML(tekst).size();
}

// Both bounds are allowed: with 2 and 128, lengths 2 and 128 pass while 1 and 129 do not.
bool izvan(const QString& tekst, qsizetype od, qsizetype doDuljine) {
    const qsizetype d = duljina(tekst);
    return d < od || d > doDuljine;
}

bool prazno(const QString& tekst) {
    return tekst.trimmed().isEmpty();
}

// A blank OIB is not invalid here; where one is mandatory, the header table reports its absence by
// length.
bool neispravanOIB(const QString& oib) {
    return !oib.trimmed().isEmpty() && !funkcije::GreskeOIB(oib.trimmed()).isEmpty();
}

} // namespace

QString ProvjeriZaglavljeERacuna(const ERacun& r) {
    // For such a buyer neither the length nor the validity of the buyer's and the delivery OIB is
    // checked; the seller's and the operator's still are.
    const bool strani = r.kupac.strani();
    // Each row pairs a condition that is true when the datum is missing with its message; the
    // order of the rows is the order of the list.
    const struct {
        bool nedostaje;
        const char* tekst;
    } provjere[] = {
        {izvan(r.poslovniProces, 1, 128), "- Poslovni proces oznaka"},
        {izvan(r.broj, 2, 128), "- Jedinstveni broj računa"},
        {!r.datumIzdavanja.isValid(), "- Datum izdavanja"},
        {!r.vrijemeIzdavanja.isValid(), "- Vrijeme izdavanja"},
        {r.valuta.size() != 3, "- Valuta"},
        {r.vrstaRacuna.isEmpty(), "- Vrsta računa"},
        {r.prodavatelj.oib.size() != 11, "- OIB dobavljača"},
        {izvan(r.prodavatelj.puniNaziv, 2, 128), "- Puni naziv dobavljača"},
        {izvan(r.kupac.puniNaziv, 2, 128), "- Puni naziv kupca"},
        {r.kupac.oib.size() != 11 && !strani, "- OIB kupca"},
        {!r.datumNarudzbe.isValid(), "- Datum narudžbenice (u Welmou: datum isporuke) "},
        {prazno(r.model), "- Model "},
        {prazno(r.pozivNaBroj), "- Poziv na broj "},
        {prazno(r.opisPlacanja), "- Opis plaćanja "},
        {prazno(r.iban), "- IBAN izdavatelja "},
        {!r.datumDospijeca.isValid(), "- Datum plaćanja "},
        {prazno(r.oznakaOperatera), "- eRačun oznaka operatora prodavatelja "},
        {prazno(r.oibOperatera), "- eRačun oib operatora prodavatelja "},
        {!r.datumIsporuke.isValid(), "- Datum isporuke "},
    };
    QString greske;
    for (const auto& p : provjere)
        if (p.nedostaje)
            greske += QString::fromUtf8(p.tekst) + kCrLf;
    // Having no attachments is fine; one that is present needs a name and content, and the content
    // is looked at only when the name is there.
    for (const PrilogERacuna& p : r.prilozi) {
        if (p.naziv.trimmed().isEmpty())
            greske += QStringLiteral("- Greška u nazivu priloženog dokumenta. ");
        else if (p.sadrzaj.isEmpty())
            greske +=
                QStringLiteral("- Greška u šifriranju priloženog dokumenta (binary) ") + p.naziv + kCrLf;
    }
    // Eleven characters satisfy the table above but can still be a wrong OIB, so validity is
    // tested separately.
    if (neispravanOIB(r.kupac.oib) && !strani)
        greske += QStringLiteral("- OIB kupca nije validan") + kCrLf;
    if (neispravanOIB(r.dostavaOIB) && !strani)
        greske += QStringLiteral("- OIB poslovnice nije validan ") + kCrLf;
    if (neispravanOIB(r.prodavatelj.oib))
        greske += QStringLiteral("- OIB dobavljača nije validan") + kCrLf;
    if (neispravanOIB(r.oibOperatera))
        greske += QStringLiteral("- OIB operatera prodavatelja nije validan ") + kCrLf;
    if (greske.isEmpty())
        return {};
    // The number may itself be among the missing data, so a question mark stands in for it.
    const QString naslov = r.broj.trimmed().isEmpty() ? QStringLiteral("Za račun broj: ?")
                                                      : QStringLiteral("Za račun broj: ") + r.broj.trimmed();
    return naslov + kCrLf + kCrLf + greske.trimmed();
}

// Takes the whole invoice because the need for a KPD code depends on the kind of document, not on
// the line alone.
QString ProvjeriStavkuERacuna(const ERacun& r, const StavkaERacuna& s) {
    QString greske;
    if (s.jedinicaMjere.isEmpty())
        greske += QStringLiteral("- Jedinica mjere ") + kCrLf;
    // Lines of credit notes and of documents with type code 386 may go without the code.
    if (r.vrstaRacuna.trimmed() != QLatin1String("386") && !r.odobrenje && s.kpd.trimmed().isEmpty())
        greske += QStringLiteral("- Nedostaje KPD oznaka artikla ") + kCrLf;
    // A fee per piece that rounds to nothing cannot be stated.
    if (s.ambalaza() && IznosiERacuna::Zaokruzi(s.ambalazaIznos) == 0)
        greske += QStringLiteral("- Nedostaje iznos ambalaže ") + kCrLf;
    // Unlike the article's code, this one is required whatever the kind of document.
    if (s.ambalaza() && s.ambalazaKpd.trimmed().isEmpty())
        greske += QStringLiteral("- Nedostaje KPD oznaka ambalaže ") + kCrLf;
    if (greske.isEmpty())
        return {};
    // The line's name leads its problems so the user can find it; an unnamed line gives the bare
    // list.
    return s.naziv.isEmpty() ? greske : s.naziv + QStringLiteral(": ") + kCrLf + greske;
}

QString NedostajuciPodaciERacuna(const ERacun& r) {
    QString popis = ProvjeriZaglavljeERacuna(r).trimmed();
    if (!popis.isEmpty())
        return popis;
    if (r.stavke.isEmpty())
        return QStringLiteral("- Račun nema stavaka");
    for (const StavkaERacuna& s : r.stavke) {
        const QString g = ProvjeriStavkuERacuna(r, s).trimmed();
        if (g.isEmpty())
            continue;
        // Each line's text was trimmed, so the break goes between two entries only: two faulty
        // lines get one break, a single one gets none.
        if (!popis.isEmpty())
            popis += kCrLf;
        popis += g;
    }
    return popis;
}

// The heading is added even to an empty list, so callers have to test for emptiness first.
QString PorukaNedostajucihPodataka(const QString& popis) {
    return QStringLiteral("[eRacun - Fis2.0] NEDOSTAJU OBVEZNI PODACI: ") + kCrLf + QString(52, '-') + kCrLf +
           kCrLf + popis.trimmed();
}

} // namespace einvoice
