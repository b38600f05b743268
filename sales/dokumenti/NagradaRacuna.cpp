/*
 * Finds the receipts that may take a tip, checks the entered amounts and hands them to the
 * database for writing. RacuniZaNagradu reads a receipt's payment and stored tip, and
 * ProvjeriNagradu compares the entry with both and touches no database. SpremiNagradu then writes
 * the same rounded amounts, and PonistiFiskalizacijuNagrade reopens a tip whose fiscalization
 * failed. Both receipt queries share upitRacuna, so the list and the test for receipts without a
 * JIR cover the same choice and days.
 */
#include "sales/dokumenti/NagradaRacuna.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "framework/Upit.h"
#include "funkcije/PromjenaPlacanjaRacuna.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <stdexcept>

namespace sales::dokumenti {

namespace {

const rtl::Currency kNula;
// The limit applies to each amount on its own and is compared with "greater than": 5.00 passes
// without a question, 5.01 does not.
const rtl::Currency kGranica = rtl::Currency::fromInt(5);

// The name is concatenated into SQL text, so just the two known prefixes get through; another one
// throws std::invalid_argument before a statement is built.
QString tablica(const QString& prefiks) {
    if (prefiks != QLatin1String("POSBlagajna") && prefiks != QLatin1String("Fakturiranje"))
        throw std::invalid_argument("tip: unknown table family");
    return prefiks + QStringLiteral("Zaglavlja");
}

// NULL is read as zero, so a payment or tip column that was never filled compares equal to an
// amount of nothing.
rtl::Currency iznos(ado::TADOQuery& q, const char* polje) {
    const ado::TField& f = q.FieldByName(QLatin1String(polje));
    return f.IsNull() ? rtl::Currency() : f.AsCurrency();
}

} // namespace

// The comparison is exact, so it belongs after zaokruzeno: 0.004 is not zero before rounding but
// is zero after it.
bool IznosiNagrade::nula() const {
    return gotovina == kNula && kartice == kNula && cek == kNula && ostalo == kNula;
}

IznosiNagrade IznosiNagrade::zaokruzeno() const {
    return {gotovina.roundedTo(2), kartice.roundedTo(2), cek.roundedTo(2), ostalo.roundedTo(2)};
}

// Runs in stages: selection and empty entry, negative amounts, the payment question, a repeat of a
// fiscalized tip, and last the limit. A refusal returns before the limit is tested, so
// traziPotvrduIznosa is set only when poruke is empty. The question may be filled in either case.
ProvjeraNagrade ProvjeriNagradu(bool odabran, const IznosiNagrade& unos0, const IznosiNagrade& racun,
                                const IznosiNagrade& spremljeno, bool fiskalizirano) {
    ProvjeraNagrade r;
    // Messages add up, but the first focus that is not empty stays. With no receipt selected and
    // no amount entered there are two lines, and the focus is "Gotovina" because the first refusal
    // names no field.
    const auto odbij = [&r](const char* tekst, const char* fokus) {
        r.poruke += QStringLiteral("\r\n") + QString::fromUtf8(tekst);
        if (r.fokus.isEmpty())
            r.fokus = QString::fromLatin1(fokus);
    };
    if (!odabran)
        odbij("- Nije označen ni jedan račun.", "");
    // Rounding comes first so that the checks see what SpremiNagradu will write: an entry of 0.004
    // becomes 0.00 and is refused as missing.
    const IznosiNagrade unos = unos0.zaokruzeno();
    if (unos.nula())
        odbij("- Nije upisan ni jedan iznos nagrade.", "Gotovina");
    // Reached only with a receipt and some amount. The chain reports one negative amount at a
    // time: cash -1 and cards -2 give the cash message alone.
    if (r.poruke.isEmpty()) {
        if (unos.gotovina < kNula)
            odbij("- Iznos nagrade gotovina je manji od 0.", "Gotovina");
        else if (unos.kartice < kNula)
            odbij("- Iznos nagrade kartice je manji od 0.", "Kartice");
        else if (unos.cek < kNula)
            odbij("- Iznos nagrade ček je manji od 0.", "");
        else if (unos.ostalo < kNula)
            odbij("- Iznos nagrade ostalo je manji od 0.", "Ostalo");
    }
    // A tip paid otherwise than the receipt is asked about, also after a refusal above.
    QStringList pitanja;
    // A cash tip of 2 on a receipt paid wholly by card raises this question. A cheque tip raises
    // none, as RacuniZaNagradu does not read the receipt's cheque payment.
    if (unos.gotovina != kNula && racun.gotovina == kNula)
        pitanja << QStringLiteral("Račun nije na gotovinu. Želite unos nagrade kao gotovina?");
    if (unos.kartice != kNula && racun.kartice == kNula)
        pitanja << QStringLiteral("Račun nije na karticu. Želite unos nagrade kao kartice?");
    if (unos.ostalo != kNula && racun.ostalo == kNula)
        pitanja << QStringLiteral("Račun nije na ostalo. Želite unos nagrade kao ostalo?");
    r.pitanje = pitanja.join(QStringLiteral("\r\n"));
    if (!r.poruke.isEmpty())
        return r;
    // Only an unchanged tip is refused; a different amount on a fiscalized tip goes on. Both sides
    // are rounded, so an entry of 2.004 against a stored 2.00 counts as unchanged.
    if (fiskalizirano && unos == spremljeno.zaokruzeno())
        odbij("- Nagrada je već fiskalizirana.", "Gotovina");
    if (!r.poruke.isEmpty())
        return r;
    // The order of the pairs decides the focus: cash 5.00, cards 6.00 and other 7.00 give
    // "Kartice".
    for (const auto& [iznos, fokus] : {std::pair{unos.gotovina, "Gotovina"},
                                       std::pair{unos.kartice, "Kartice"}, std::pair{unos.ostalo, "Ostalo"}})
        if (iznos > kGranica) {
            r.traziPotvrduIznosa = true;
            r.fokusIznosa = QString::fromLatin1(fokus);
            break;
        }
    // The cheque has no field to focus, so it is tested apart from the loop; when it alone is
    // above the limit, fokusIznosa stays empty.
    if (unos.cek > kGranica)
        r.traziPotvrduIznosa = true;
    return r;
}

namespace {

// The receipts of the family's header table of the entity and unit, of the document kind when
// given and of the register (till family), dated on or after the day before yesterday; with or
// without a JIR; `kraj` ends the statement (its order or limit).
void upitRacuna(ado::TADOQuery& q, ado::TADOConnection& conn, const QString& stupci,
                const QString& prefiksTablice, const QString& radnaOrganizacijaID,
                const QString& poslovnaJedinicaID, const QString& dokumentFakturiranjaID,
                const QString& blagajnaID, const QDate& danas, bool fiskalizirani, const QString& kraj) {
    // The optional conditions are decided twice, here for the text and below for the parameters.
    // Both places must use the same test, or a parameter would be set that the text does not
    // contain, or be left without a value.
    const bool pos = prefiksTablice == QLatin1String("POSBlagajna");
    QString sql = "SELECT " + stupci + " FROM " + tablica(prefiksTablice) +
                  " WHERE RadnaOrganizacijaID = :ro AND PoslovnaJedinicaID = :pj AND FisJIR IS " +
                  (fiskalizirani ? "NOT NULL" : "NULL") + " AND Datum >= :od";
    if (!dokumentFakturiranjaID.isEmpty())
        sql += QStringLiteral(" AND DokumentFakturiranjaID = :dok");
    if (pos)
        sql += QStringLiteral(" AND PosBlagajnaBlagajnaID = :blag");
    sql += kraj;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Parameters.ParamByName("ro").SetValue(documents::GuidParametar(radnaOrganizacijaID), ado::ftGuid);
    q.Parameters.ParamByName("pj").SetValue(documents::GuidParametar(poslovnaJedinicaID), ado::ftGuid);
    // The bound is midnight two days back: for 10 March it is 8 March 00:00, which covers three
    // calendar days. There is no upper bound.
    q.Parameters.ParamByName("od").SetValue(QDateTime(danas.addDays(-2), QTime(0, 0)));
    if (!dokumentFakturiranjaID.isEmpty())
        q.Parameters.ParamByName("dok").SetValue(documents::GuidParametar(dokumentFakturiranjaID),
                                                 ado::ftGuid);
    if (pos)
        q.Parameters.ParamByName("blag").SetValue(documents::GuidParametar(blagajnaID), ado::ftGuid);
}

} // namespace

QList<RacunZaNagradu> RacuniZaNagradu(ado::TADOConnection& conn, const QString& prefiksTablice,
                                      const QString& radnaOrganizacijaID, const QString& poslovnaJedinicaID,
                                      const QString& dokumentFakturiranjaID, const QString& blagajnaID,
                                      const QDate& danas) {
    const bool pos = prefiksTablice == QLatin1String("POSBlagajna");
    // The two families differ in one column. A sales receipt is itself the sales document, so its
    // own ID is read under the till column's name and the loop below serves both.
    const QString stupci =
        "ID, Broj, FisDatumVrijemeIzdavanja, FisIznosUkupno, Gotovina, Kartice, Ostalo, "
        "NagradaGotovina, NagradaKartice, NagradaCek, NagradaOstalo, NagradaDjelatnikID, FakturiraID, "
        "PoslovnaJedinicaID, FisNagradaDatumVrijemeIzdavanja, " +
        QString(pos ? "GeneriranFakturiranjeZaglavljaID" : "ID AS GeneriranFakturiranjeZaglavljaID");
    ado::TADOQuery q;
    upitRacuna(q, conn, stupci, prefiksTablice, radnaOrganizacijaID, poslovnaJedinicaID,
               dokumentFakturiranjaID, blagajnaID, danas, true,
               QStringLiteral(" ORDER BY Datum DESC, Broj DESC"));
    q.Open();
    QList<RacunZaNagradu> racuni;
    for (q.First(); !q.Eof(); q.Next()) {
        RacunZaNagradu r;
        r.id = q.FieldByName("ID").AsString();
        r.broj = q.FieldByName("Broj").AsInteger();
        r.izdan = q.FieldByName("FisDatumVrijemeIzdavanja").AsDateTime();
        r.iznos = iznos(q, "FisIznosUkupno");
        // The cheque payment is not selected and stays zero; the braces follow the member order of
        // IznosiNagrade.
        r.placanje = {iznos(q, "Gotovina"), iznos(q, "Kartice"), {}, iznos(q, "Ostalo")};
        r.nagrada = {iznos(q, "NagradaGotovina"), iznos(q, "NagradaKartice"), iznos(q, "NagradaCek"),
                     iznos(q, "NagradaOstalo")};
        r.djelatnikNagradeID = q.FieldByName("NagradaDjelatnikID").AsString();
        r.fakturiraID = q.FieldByName("FakturiraID").AsString();
        r.poslovnaJedinicaID = q.FieldByName("PoslovnaJedinicaID").AsString();
        r.generiraniDokumentID = q.FieldByName("GeneriranFakturiranjeZaglavljaID").AsString();
        // The tip's fiscal time is the only mark of its fiscalization, and
        // PonistiFiskalizacijuNagrade clears exactly this column.
        r.fiskalizirano = !q.FieldByName("FisNagradaDatumVrijemeIzdavanja").IsNull();
        racuni << r;
    }
    return racuni;
}

bool ImaNefiskaliziranihZaNagradu(ado::TADOConnection& conn, const QString& prefiksTablice,
                                  const QString& radnaOrganizacijaID, const QString& poslovnaJedinicaID,
                                  const QString& dokumentFakturiranjaID, const QString& blagajnaID,
                                  const QDate& danas) {
    ado::TADOQuery q;
    // One row is enough to answer the question, so only the ID is read, without an order.
    upitRacuna(q, conn, QStringLiteral("ID"), prefiksTablice, radnaOrganizacijaID, poslovnaJedinicaID,
               dokumentFakturiranjaID, blagajnaID, danas, false, QStringLiteral(" LIMIT 1"));
    q.Open();
    return !q.Eof();
}

void SpremiNagradu(ado::TADOConnection& conn, const QString& prefiksTablice, const RacunZaNagradu& racun,
                   const IznosiNagrade& nova0, const QString& djelatnikID) {
    // Called for its exception alone: an unknown family stops here, before anything is written,
    // since the routine below is not given the prefix.
    tablica(prefiksTablice);
    const IznosiNagrade nova = nova0.zaokruzeno();
    // An issued receipt's tip, of the till or of sales, is written by the database's routine of
    // the tip entry (its fiscalization follows the save), which also moves a till receipt's
    // generated sales document by the change from the tip the receipt holds now (a device may
    // have tipped it since the list was read) and records the change.
    funkcije::UpisiNapojnicuRacuna(conn, racun.id,
                                   {nova.gotovina, nova.kartice, nova.cek, nova.ostalo, djelatnikID});
}

void PonistiFiskalizacijuNagrade(ado::TADOConnection& conn, const QString& prefiksTablice,
                                 const QString& racunID) {
    // Only the time is cleared and the amounts stay. The next RacuniZaNagradu reads the receipt as
    // not fiscalized, so ProvjeriNagradu accepts the same amounts again.
    framework::Izvrsi(conn,
                      "UPDATE " + tablica(prefiksTablice) +
                          " SET FisNagradaDatumVrijemeIzdavanja = NULL WHERE ID = :id",
                      {{"id", documents::GuidParametar(racunID)}});
}

QString SqlDjelatnikaZaNagradu() {
    // NULLIF turns an empty name into NULL, so one test drops both. A NULL in NijeAktivan counts
    // as active.
    return QStringLiteral("SELECT ID, Ime FROM FakturiranjeDjelatnici WHERE NULLIF(Ime, '') IS NOT "
                          "NULL AND ISNULL(NijeAktivan, 0) = 0 ORDER BY Ime");
}

bool ImaAktivnihKartica(ado::TADOConnection& conn) {
    // A card whose KarticaNijeAktivna is NULL counts as active.
    return framework::Skalar(
               conn, "SELECT count(*) FROM FakturiranjeKartice WHERE ISNULL(KarticaNijeAktivna, 0) = 0")
               .toInt() > 0;
}

} // namespace sales::dokumenti
