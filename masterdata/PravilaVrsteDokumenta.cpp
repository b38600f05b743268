/*
 * Decides whether a document kind may be saved and supplies the fixed list of partner statuses.
 * ProvjeriSpremanje drives the checks: it trims the fiscal mark, puts it through the mark checks
 * in turn, then tests the production and fiscal flags, and returns at the first refusal. The mark
 * checks that use the database compare the incoming values with the rows stored so far, so they
 * have to run before the row is written.
 */
#include "masterdata/PravilaVrsteDokumenta.h"

#include "funkcije/Upiti.h"
#include "platform/rtl/SqlLiteral.h"

namespace masterdata {

const std::vector<StatusPartnera>& StatusiPartnera() {
    // Built on the first call and shared afterwards, so the returned reference stays valid for
    // later callers.
    static const std::vector<StatusPartnera> s = {
        {"", ""},
        {"Kupac", "Kupac"},
        {"Dobavljač", "Dobavljac"},
        {"Proizvođač", "Proizvodjac"},
        {"Uvoznik", "Uvoznik"},
        {"Prijevoznik", "Prijevoznik"},
        {"Neprofitna organizacija", "NeprofitnaOrganizacija"},
        {"Proračunska organizacija", "ProracunskaOrganizacija"},
        {"Interna organizacijska jedinica", "InternaOrganizacijskaJedinica"},
        {"Nije u sustavu PDV-a", "NijeUSustavuPDVa"},
        {"Ne dozvoli prodaju na dokument", "NeDozvoliProdajuNaDokument"},
        {"Prodaja na odgodu", "ProdajaNaOdgodu"},
        {"Prodaja na kredit", "ProdajaNaKredit"},
        {"Ugovorni partner", "UgovorniPartner"},
        {"Kupac ulja za loženje", "KupacUljeZaLozenje"},
        {"Kupac plavog dizela", "KupacPlaviDizel"},
        {"Kategorija 1", "Kategorija1"},
        {"Kategorija 2", "Kategorija2"},
    };
    return s;
}

bool PravilaVrsteDokumenta::IspravnaFiskalnaOznaka(const QString& oznaka) {
    const QString t = oznaka.trimmed();
    if (t.isEmpty())
        return false;
    // toInt alone would accept a sign, so "+5" is refused here before the conversion. Leading
    // zeros pass: "007" converts to 7.
    for (QChar c : t)
        if (c < '0' || c > '9')
            return false;
    bool ok = false;
    const int n = t.toInt(&ok);
    // ok is false when the digits overflow an int, so a very long number is refused as well.
    return ok && n >= 1 && n <= 999;
}

bool PravilaVrsteDokumenta::PostojiFiskalnaOznakaBlagajne(const QString& oznaka, const QString& id) const {
    QString sql = "SELECT count(*) FROM FakturiranjeDokumenti WHERE trim(FiskalnaOznakaBlagajne) = " +
                  rtl::QuotedStr(oznaka.trimmed());
    const QString kljuc = funkcije::GuidLiteral(id);
    // Without an ID every stored row counts as another kind. With one, the kind's own row is left
    // out, or it would clash with its own mark.
    if (!id.isEmpty())
        sql += " AND ID IS DISTINCT FROM " + kljuc;
    return conn_.ExecuteScalar(sql).toInt() > 0;
}

bool PravilaVrsteDokumenta::ZasticenaVrsta(const QString& klasa, const QString& naziv) {
    if (klasa == QLatin1String("Prodaja"))
        return true;
    // The stock actions open these kinds by name. A new installation keeps the opening stock, the
    // write-offs and the stock vouchers among the plain receipts and issue notes, so the names are
    // held there as well as in the stock-taking classes.
    if (klasa == QLatin1String("Inventurne primke") || klasa == QLatin1String("Primke"))
        return QStringList{"Početno stanje", "Inventurni višak", "Temeljnica ulaza"}.contains(naziv);
    if (klasa == QLatin1String("Inventurne izdatnice") || klasa == QLatin1String("Izdatnice"))
        return QStringList{"Inventurni manjak", "Temeljnica izlaza", "Kalo, rasap, lom", "Rashod", "Otpis"}
            .contains(naziv);
    return false;
}

// Only the stored mark is trimmed here, so the caller passes its own already trimmed. With "5"
// stored and a closed invoice, "7" or an empty mark answers true and "5" answers false. A kind
// stored without a mark answers false and can still be given its first one.
bool PravilaVrsteDokumenta::IzdaniSDrugomOznakom(const QString& oznaka, const QString& id) const {
    return conn_
               .ExecuteScalar(
                   "SELECT count(*) FROM FakturiranjeDokumenti d WHERE d.ID = " + funkcije::GuidLiteral(id) +
                   " AND coalesce(trim(d.FiskalnaOznakaBlagajne::text), '') NOT IN ('', " +
                   rtl::QuotedStr(oznaka) + ")" +
                   " AND EXISTS (SELECT 1 FROM FakturiranjeZaglavlja z WHERE z.DokumentFakturiranjaID = "
                   "d.ID AND ISNULL(z.Zakljucen, 0) = 1)")
               .toInt() > 0;
}

Greska PravilaVrsteDokumenta::ProvjeriSpremanje(const Zapis& z) const {
    const QString oznaka = z.value("FiskalnaOznakaBlagajne").trimmed();
    // Stands before the empty test below, because clearing a mark already used on invoices is a
    // change too.
    if (IzdaniSDrugomOznakom(oznaka, z.value("ID")))
        return {"Fiskalna oznaka blagajne ne može se promijeniti: s postojećom oznakom već su izdani "
                "računi ove vrste dokumenta, a broj izdanog računa se ne mijenja.",
                "Fiskalizacija", "FiskalnaOznakaBlagajne"};
    if (!oznaka.isEmpty()) {
        if (!IspravnaFiskalnaOznaka(oznaka))
            return {
                "Fiskalna oznaka blagajne/naplatnog uređaja\r\nje broj između 1 i 999.\r\n"
                "Za obveznike fiskalizacije je obavezna.\r\n\r\nOznaka se odnosi samo na gotovinske račune.",
                "Fiskalizacija", "FiskalnaOznakaBlagajne"};
        if (PostojiFiskalnaOznakaBlagajne(oznaka, z.value("ID")))
            return {"Fiskalna oznaka blagajne/naplatnog uređaja\r\nveć postoji sa istom oznakom.",
                    "Fiskalizacija", "FiskalnaOznakaBlagajne"};
    }
    if (z.value("ZapisnikOProizvodnji") == "1" && z.value("IzdatnicaRepromaterijalaID").isEmpty())
        return {"Niste upisali izdatnicu repromaterijala.", "Proizvodnja", "IzdatnicaRepromaterijalaID"};
    // The class name is queried only when the flag is set and a class is chosen; other rows cost
    // no query.
    if (z.value("FiskalizirajKaoPrateciDokument") == "1" && !z.value("KlasaID").isEmpty() &&
        conn_.ExecuteScalar("SELECT Naziv FROM FakturiranjeKlaseDokumenata WHERE ID = " +
                            funkcije::GuidLiteral(z.value("KlasaID")))
                .toString() == QStringLiteral("Gotovinski računi"))
        return {"Dokument koji se fiskalizira kao prateći ne može imati klasu Gotovinski računi.",
                "Fiskalizacija", "FiskalizirajKaoPrateciDokument"};
    return {};
}

} // namespace masterdata
