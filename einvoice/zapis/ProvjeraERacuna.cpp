/*
 * Finds what an e-invoice lacks before it can be written and words it for the user.
 * NedostajuciPodaciERacuna() runs the header check first and the line checks only once the header
 * passes; in these checks an empty string means that nothing is missing.
 * PorukaNedostajucihPodataka() then takes that list as text, recognises its lines by their opening
 * words and adds where each item is entered. The wording of the messages is therefore shared
 * between the checks and the table of places, and has to be changed in both together.
 */
#include "einvoice/zapis/ProvjeraERacuna.h"

#include "einvoice/zapis/IznosiERacuna.h"
#include "funkcije/ProvjeraOIB.h"
#include "funkcije/TekstBrojDatoteke.h"

#include <QRegularExpression>

namespace einvoice::zapis {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// Accepts P1 to P12, or P99: followed by at least one character; P0, P13 and a bare "P99:" fail.
// The anchors make the whole text count, so callers trim it first.
const QRegularExpression kProces(QStringLiteral("^(P([1-9]|1[0-2])|P99:.+)$"));

// Lengths are those of the text as written (escaped).
qsizetype duljina(const QString& tekst) {
    return funkcije::PripremiTekstZaXML(tekst).size();
}

// Both bounds are allowed lengths. Since escaping can lengthen a text, a name of fewer than 128
// characters may still be refused.
bool izvan(const QString& tekst, qsizetype od, qsizetype doDuljine) {
    const qsizetype d = duljina(tekst);
    return d < od || d > doDuljine;
}

bool prazno(const QString& tekst) {
    return tekst.trimmed().isEmpty();
}

// A blank OIB is not invalid here; whether it may be missing is decided by the table of header
// checks.
bool neispravanOIB(const QString& oib) {
    return !oib.trimmed().isEmpty() && !funkcije::GreskeOIB(oib.trimmed()).isEmpty();
}

} // namespace

// Collects every failure instead of stopping at the first, so the user sees all header problems at
// once. The result is empty when the header passes, otherwise a title with the invoice number and
// the list.
QString ProvjeriZaglavljeERacuna(const ERacun& r) {
    const bool strani = r.kupac.strani();
    // All conditions are evaluated on each call, so a row can't rely on an earlier one having
    // passed. That is why the later rows for the process and the issue date repeat the basic test:
    // a null date sorts before 2026 and would otherwise be reported twice.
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
        // What the tax administration's rules refuse in any case: a process other than P1 to P12
        // or P99 with the buyer's mark, an issue date outside 2026-2099, a buyer without an
        // electronic address (a foreign one with neither an identifier nor a GLN).
        {!izvan(r.poslovniProces, 1, 128) && !kProces.match(r.poslovniProces.trimmed()).hasMatch(),
         "- Poslovni proces oznaka (P1 do P12 ili P99:oznaka kupca) "},
        {r.datumIzdavanja.isValid() &&
             (r.datumIzdavanja < QDate(2026, 1, 1) || r.datumIzdavanja >= QDate(2100, 1, 1)),
         "- Datum izdavanja mora biti od 01.01.2026. do 31.12.2099. "},
        {strani && prazno(r.kupac.oib) && (prazno(r.kupac.gln) || r.javniNarucitelj),
         "- Elektronička adresa kupca (identifikator ili GLN) "},
    };
    QString greske;
    for (const auto& p : provjere)
        if (p.nedostaje)
            greske += QString::fromUtf8(p.tekst) + kCrLf;
    // An attachment without a name is reported for that alone; its content is looked at only when
    // it has a name to show in the message.
    for (const PrilogERacuna& p : r.prilozi) {
        if (p.naziv.trimmed().isEmpty())
            greske += QStringLiteral("- Greška u nazivu priloženog dokumenta. ");
        else if (p.sadrzaj.isEmpty())
            greske +=
                QStringLiteral("- Greška u šifriranju priloženog dokumenta (binary) ") + p.naziv + kCrLf;
    }
    // A foreign buyer's identifier need not be an OIB, so it is not validated as one. The delivery
    // location carries the buyer's OIB and gets the same exemption; the seller and the operator
    // get none.
    if (neispravanOIB(r.kupac.oib) && !strani)
        greske += QStringLiteral("- OIB kupca nije validan") + kCrLf;
    if (neispravanOIB(r.dostavaOIB) && !strani)
        greske += QStringLiteral("- OIB poslovnice nije validan ") + kCrLf;
    if (neispravanOIB(r.prodavatelj.oib))
        greske += QStringLiteral("- OIB dobavljača nije validan") + kCrLf;
    if (neispravanOIB(r.oibOperatera))
        greske += QStringLiteral("- OIB operatera prodavatelja nije validan ") + kCrLf;
    // Has to come before the title is added, as NedostajuciPodaciERacuna() takes any text as a
    // failure.
    if (greske.isEmpty())
        return {};
    const QString naslov = r.broj.trimmed().isEmpty() ? QStringLiteral("Za račun broj: ?")
                                                      : QStringLiteral("Za račun broj: ") + r.broj.trimmed();
    // Trimming also removes the space that ends some messages, so "- Model " arrives as "- Model"
    // when it is last. PorukaNedostajucihPodataka() allows for this.
    return naslov + kCrLf + kCrLf + greske.trimmed();
}

QString ProvjeriStavkuERacuna(const ERacun& r, const StavkaERacuna& s) {
    QString greske;
    if (s.jedinicaMjere.isEmpty())
        greske += QStringLiteral("- Jedinica mjere ") + kCrLf;
    // Credit notes and invoices of type 386 may have lines without a KPD code.
    if (r.vrstaRacuna.trimmed() != QLatin1String("386") && !r.odobrenje && s.kpd.trimmed().isEmpty())
        greske += QStringLiteral("- Nedostaje KPD oznaka artikla ") + kCrLf;
    // A fee per piece that rounds to nothing cannot be stated.
    if (s.ambalaza() && IznosiERacuna::Zaokruzi(s.ambalazaIznos) == 0)
        greske += QStringLiteral("- Nedostaje iznos ambalaže ") + kCrLf;
    if (s.ambalaza() && s.ambalazaKpd.trimmed().isEmpty())
        greske += QStringLiteral("- Nedostaje KPD oznaka ambalaže ") + kCrLf;
    if (greske.isEmpty())
        return {};
    // The item's name heads its messages so that the user can tell the lines apart; an unnamed
    // item gives the bare messages.
    return s.naziv.isEmpty() ? greske : s.naziv + QStringLiteral(": ") + kCrLf + greske;
}

// Line problems show up only after the header is complete, so a user may get a second, different
// list after correcting the first.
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
        // Each item's text is trimmed, so the line break goes between items and none is left at
        // the end.
        if (!popis.isEmpty())
            popis += kCrLf;
        popis += g;
    }
    return popis;
}

namespace {

// Where in the program each missing item is entered (Prodaja tab of the ribbon, Program tab for
// the companies), for the lines the list holds. The pages of the entity, of the document kinds'
// fiscal marks and of the units' premises marks open only with the right to the important data;
// a user without it is told who sets those, not where.
const struct {
    // The opening words of a message from the checks above. A message that matches no row, such as
    // "- Valuta", is still listed but gets no hint.
    const char* stavka;
    const char* gdje;
    // What a user without that right reads instead; null where anyone may enter it.
    const char* korisniku = nullptr;
} kGdjeUpisati[] = {
    {"- Poslovni proces oznaka",
     "Poslovni proces: Prodaja > Dokumenti, stranica \"Fiskalizacija\", "
     "\"Poslovni proces:\" (ili u zaglavlju dokumenta)",
     "Poslovni proces: zaglavlje dokumenta, \"Poslovni proces:\" (zadanu oznaku postavlja "
     "administrator programa)"},
    {"- Jedinstveni broj računa",
     "Broj računa: Prodaja > Dokumenti, stranica \"Fiskalizacija\", "
     "\"Fiskalna oznaka blagajne:\", i Prodaja > Poslovne jedinice (fiskalna "
     "oznaka poslovnog prostora)",
     "Broj računa: oznake blagajne i poslovnog prostora postavlja administrator programa"},
    {"- Vrsta računa",
     "Vrsta računa: Prodaja > Dokumenti, stranica \"Fiskalizacija\", \"eRacun vrsta dok:\" "
     "(ili \"Vrsta e-računa:\" u zaglavlju dokumenta)",
     "Vrsta računa: zaglavlje dokumenta, \"Vrsta e-računa:\" (zadanu vrstu postavlja "
     "administrator programa)"},
    {"- OIB dobavljača", "OIB i naziv dobavljača: Program > Poslovni subjekti",
     "OIB i naziv dobavljača: postavlja administrator programa"},
    {"- Puni naziv dobavljača", "OIB i naziv dobavljača: Program > Poslovni subjekti",
     "OIB i naziv dobavljača: postavlja administrator programa"},
    {"- OIB kupca", "OIB i naziv kupca: Prodaja > Poslovni partneri"},
    {"- Puni naziv kupca", "OIB i naziv kupca: Prodaja > Poslovni partneri"},
    {"- Model ",
     "Model i poziv na broj: Program > Poslovni subjekti, stranica \"Prodaja\", \"Računi "
     "(prefiks):\" (npr. HR00)",
     "Model i poziv na broj: postavlja administrator programa"},
    {"- Poziv na broj ",
     "Model i poziv na broj: Program > Poslovni subjekti, stranica \"Prodaja\", "
     "\"Računi (prefiks):\" (npr. HR00)",
     "Model i poziv na broj: postavlja administrator programa"},
    {"- IBAN izdavatelja ", "IBAN: Program > Poslovni subjekti, stranica \"IBAN računi\" (glavni račun)",
     "IBAN: postavlja administrator programa"},
    {"- eRačun oznaka operatora prodavatelja ", "Operater: Prodaja > Djelatnici / Operateri (oznaka i OIB)"},
    {"- eRačun oib operatora prodavatelja ", "Operater: Prodaja > Djelatnici / Operateri (oznaka i OIB)"},
    {"- Datum isporuke ", "Datum isporuke: zaglavlje dokumenta, \"Datum isporuke:\""},
    {"- Nedostaje KPD oznaka artikla ", "KPD oznaka: Prodaja > Artikli: Roba/Usluge"},
    {"- Jedinica mjere ", "Jedinica mjere: Prodaja > Artikli: Roba/Usluge (jedinica s oznakom za eRačun)"},
};

} // namespace

// Expects a list that is not empty: the heading is written regardless, and a result with any
// message counts as refused.
QString PorukaNedostajucihPodataka(const QString& popis, bool postavljaVaznePodatke) {
    QStringList gdje;
    for (const QString& redak : popis.split(QStringLiteral("\n")))
        for (const auto& g : kGdjeUpisati) {
            const QString stavka = QString::fromUtf8(g.stavka);
            // The text is chosen before the duplicate test, so two items entered in the same
            // place, such as the buyer's OIB and name, give one hint.
            const QString tekst =
                QString::fromUtf8(g.korisniku && !postavljaVaznePodatke ? g.korisniku : g.gdje);
            // Compares by prefix, so "- OIB kupca nije validan" also finds the row "- OIB kupca".
            // The space added to both sides makes the match end at a whole word and lets a trimmed
            // last line match. Trimming also drops the "\r" left by splitting at "\n".
            if ((redak.trimmed() + QLatin1Char(' ')).startsWith(stavka.trimmed() + QLatin1Char(' ')) &&
                !gdje.contains(tekst))
                gdje << tekst;
        }
    QString poruka = QStringLiteral("[eRacun - Fis2.0] NEDOSTAJU OBVEZNI PODACI: ") + kCrLf +
                     QString(52, '-') + kCrLf + kCrLf + popis.trimmed();
    // Hints follow the order of the list, not of the table, and the section is left out when no
    // line matched.
    if (!gdje.isEmpty())
        poruka += kCrLf + kCrLf + QStringLiteral("Gdje se upisuju:") + kCrLf + QStringLiteral("- ") +
                  gdje.join(kCrLf + QStringLiteral("- "));
    return poruka;
}

} // namespace einvoice::zapis
