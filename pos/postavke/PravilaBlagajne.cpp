/*
 * Checks a till's record, held as column names with text values, and prepares it for storing.
 * ProvjeriBlagajnu gathers failed rules without stopping at the first, each with the page and
 * column to show, and PorukaGresaka joins them into one message. NormalizirajBlagajnu is a
 * separate step that changes the record in place and reports nothing, so it does not replace the
 * checks.
 */
#include "pos/postavke/PravilaBlagajne.h"

#include "funkcije/Upiti.h"
#include "platform/ado/TADOConnection.h"

#include <QRegularExpression>

namespace pos::postavke {

namespace {

const QString kOpcenito = QStringLiteral("Općenito");

// Empty, non-numeric and overflowing text all become 0, which lets the caller refuse them with a
// plain "less than 1" test.
int cijeli(const QString& s) {
    bool ok = false;
    const int n = s.trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

const QStringList& NaciniPlacanjaBlagajne() {
    static const QStringList n = {"InicNacinPlacanjaGotovina",          "InicNacinPlacanjaKartice",
                                  "InicNacinPlacanjaNaDokument",        "InicNacinPlacanjaKredit",
                                  "InicNacinPlacanjaNaOdgodu",          "InicNacinPlacanjaOstalo",
                                  "InicNacinPlacanjaTransakcijskiRacun"};
    return n;
}

bool IspravnaFiskalnaOznaka(const QString& oznaka) {
    const QString t = oznaka.trimmed();
    if (t.isEmpty())
        return true;
    // The pattern keeps out signs and long numbers, and the numeric test keeps out zero: "007"
    // passes as 7, while "000" matches the pattern but fails.
    static const QRegularExpression broj(QStringLiteral("^[0-9]{1,3}$"));
    return broj.match(t).hasMatch() && t.toInt() >= 1;
}

std::vector<GreskaPOS> ProvjeriBlagajnu(ado::TADOConnection& conn, const ZapisPOS& z) {
    std::vector<GreskaPOS> g;
    if (cijeli(z.value("Oznaka")) < 1)
        g.push_back({"- Oznaka ne može biti manja od 1 [sekcija Općenito].", kOpcenito, "Oznaka"});
    if (z.value("PoslovnaJedinicaID").isEmpty())
        g.push_back(
            {"- Morate izabrati poslovnu jedinicu [sekcija Općenito].", kOpcenito, "PoslovnaJedinicaID"});
    if (z.value("DefDokumentFakturiranjaID").isEmpty())
        g.push_back(
            {"- Morate izabrati dokument [sekcija Općenito].", kOpcenito, "DefDokumentFakturiranjaID"});
    const QString oznaka = z.value("FiskalnaOznakaBlagajne").trimmed();
    // A malformed mark is reported without a query; the search for a duplicate needs both a valid
    // mark and a business unit. IS DISTINCT FROM also holds against a NULL, where <> would give
    // NULL and drop the row.
    if (!IspravnaFiskalnaOznaka(oznaka)) {
        const QString n = funkcije::kCRLF;
        g.push_back({"- Fiskalna oznaka blagajne/naplatnog uređaja [sekcija Fiskalizacija]" + n +
                         "  je broj između 1 i 999." + n + "  Za obveznike fiskalizacije je obavezna." + n +
                         "  Preporuka je za POS 1 dodijeliti oznaku 101, za POS 2 oznaku 201..." + n +
                         "  U slučaju kvara i potrebe otvaranja nove blagajne, " + n +
                         "  oznaka 101 se treba promijeniti u 102, " + n +
                         "  što znači da je to druga prijava te iste blagajne! " + n + n +
                         "  Ova oznaka se odnosi samo na POS račune.",
                     "Fiskalizacija", "FiskalnaOznakaBlagajne"});
    } else if (!oznaka.isEmpty() && !z.value("PoslovnaJedinicaID").isEmpty()) {
        // Receipt numbers carry the premises and the till's mark: two tills of one unit
        // with one mark would issue the same numbers.
        const QVariant druga = funkcije::VrijednostIliNull(
            conn, "SELECT coalesce(Naziv, '') FROM POSBlagajnaBlagajne WHERE PoslovnaJedinicaID = " +
                      funkcije::GuidLiteral(z.value("PoslovnaJedinicaID")) +
                      " AND trim(FiskalnaOznakaBlagajne) = " + funkcije::TekstIliNull(oznaka) +
                      " AND ID IS DISTINCT FROM " + funkcije::GuidLiteral(z.value("ID")) + " LIMIT 1");
        // A null value means that no other till has the mark. coalesce keeps a till without a name
        // from looking like that: it comes back as empty text, still counts as a clash, and only
        // the bracketed name is left out.
        if (!druga.isNull())
            g.push_back({"- Fiskalnu oznaku " + oznaka + " već ima druga blagajna iste poslovne jedinice" +
                             (druga.toString().isEmpty() ? QString() : " (" + druga.toString() + ")") +
                             " [sekcija Fiskalizacija].",
                         "Fiskalizacija", "FiskalnaOznakaBlagajne"});
    }
    const QString naDokument = z.value("DefDokumentNaDokumentID");
    // The query stands last in the condition, so it runs only when a document is chosen and its
    // payment method is missing. The method is demanded just for documents of the class "Računi".
    if (!naDokument.isEmpty() && z.value("DefNaDokumentNacinPlacanjaID").isEmpty() &&
        funkcije::TekstIliPrazno(
            conn, "SELECT K.Naziv FROM FakturiranjeDokumenti D JOIN FakturiranjeKlaseDokumenata "
                  "K ON K.ID = D.KlasaID WHERE D.ID = " +
                      funkcije::GuidLiteral(naDokument)) == QStringLiteral("Računi"))
        g.push_back({"- Morate izabrati način plaćanja ako račun ide na dokument [sekcija Općenito].",
                     kOpcenito, "DefNaDokumentNacinPlacanjaID"});
    const QString knjizi = z.value("DefDokumentFakturiranjaID");
    // Two empty values would compare equal, hence the test for empty first. Letter case is ignored
    // because the same ID may be written in either case.
    if (!knjizi.isEmpty() && knjizi.compare(z.value("DefDokumentNaKreditID"), Qt::CaseInsensitive) == 0)
        g.push_back({"- Inicijalne vrijednosti Knjiži na dokument i Na kredit ne mogu biti iste [sekcija "
                     "Općenito].",
                     kOpcenito, "DefDokumentNaKreditID"});
    return g;
}

void NormalizirajBlagajnu(ZapisPOS& z, const QString& nacinPlacanja) {
    // The method is matched by column name, so an empty or unknown name clears the whole group.
    for (const QString& n : NaciniPlacanjaBlagajne())
        z[n] = n == nacinPlacanja ? QStringLiteral("1") : QString();
    // A decimal comma is accepted for the comparison only: "0,5" is stored as "1", while "1,25"
    // stays as typed. Text that is no number converts to 0 and so becomes "1" as well.
    const QString zoom = z.value("KeybNumPad_zoom").trimmed();
    if (!zoom.isEmpty() && QString(zoom).replace(',', '.').toDouble() < 1)
        z["KeybNumPad_zoom"] = QStringLiteral("1");
    if (z.value("FiskalnaOznakaBlagajne").trimmed().isEmpty())
        z["FiskalnaOznakaBlagajne"] = QString();
}

QString PorukaGresaka(const std::vector<GreskaPOS>& greske) {
    QString t;
    // The break goes before each message, which leaves an empty line under the heading. An empty
    // list still yields the heading, so the text alone does not tell whether a rule failed.
    for (const GreskaPOS& g : greske)
        t += funkcije::kCRLF + g.poruka;
    return QStringLiteral("Ažuriranje nije moguće iz ovih razloga:\r\n") + t;
}

} // namespace pos::postavke
