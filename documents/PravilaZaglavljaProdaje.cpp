/*
 * Numbers, checks, closes and totals the sales document headers in FakturiranjeZaglavlja, working
 * on the connection conn_. A number belongs to a key of document type, entity, unit and year, and
 * uvjet turns that key into the condition shared by counting, the duplicate check and renumbering.
 * Closing locks the header, tests that a whole invoice number can be formed, then writes number,
 * issue date and closed flag in one statement. Totals are SQL text put together from zbrojStavaka
 * and iznosPoPopustima, or come from the recapitulation when the header has discounts. Smaller
 * rules give due dates, exchange rates, overdue debt and opening balances.
 */
#include "documents/PravilaZaglavljaProdaje.h"

#include <QStringList>

#include "fiskal/FiskalnoBrojenje.h"
#include "framework/Upit.h"
#include "funkcije/DopusteniPut.h"
#include "funkcije/FiskalniRacun.h"
#include "funkcije/Numeracija.h"
#include "funkcije/OtvoreneStavke.h"
#include "funkcije/PreduvjetiIzdavanja.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <stdexcept>

namespace documents {

using framework::Izvrsi;
using framework::Skalar;

namespace {
// Compared letter for letter with the class name. The same name also stands as a literal in the
// query of NefiskaliziraniF2eRacuni, so a change here has to be made there too.
const QString kKlasaRacuni = QStringLiteral("Računi");
} // namespace

namespace {

// A scalar of a statement whose text names only some of the values (the unit drops out for
// documents without one).
QVariant skalarBrojaca(ado::TADOConnection& conn, const QString& sql,
                       const QList<framework::Vrijednost>& vrijednosti) {
    ado::TADOQuery q(nullptr, QStringLiteral("qBrojacProdaje"));
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    // FindParam gives null for a name the text lacks, so callers can pass one full list whichever
    // form of the condition uvjet has built.
    for (const framework::Vrijednost& v : vrijednosti)
        if (ado::TParameter* p = q.Parameters.FindParam(v.first))
            p->SetValue(v.second);
    q.Open();
    // No row gives an invalid QVariant, which the callers' toInt() turns into 0.
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

} // namespace

// An empty ID becomes an invalid QVariant, to be bound as NULL: an empty text is no uuid, and the
// statements test for NULL to recognise a missing ID.
QVariant GuidParametar(const QString& id) {
    return id.isEmpty() ? QVariant() : QVariant(id);
}

// Starts at FROM, so each caller puts its own SELECT list in front and may append further AND
// conditions. A missing unit needs the IS NULL form because "= NULL" is never true in SQL;
// documents without a unit therefore have a number sequence of their own. The year comes from
// Datum, so numbering starts again with each year.
QString PravilaZaglavljaProdaje::uvjet(const KljucBroja& k) const {
    return QStringLiteral(" FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = :dok"
                          " AND RadnaOrganizacijaID = :ro AND ") +
           (k.poslovnaJedinicaID.isEmpty() ? QStringLiteral("PoslovnaJedinicaID IS NULL")
                                           : QStringLiteral("PoslovnaJedinicaID = :pj")) +
           QStringLiteral(" AND year(Datum) = :godina");
}

// The highest number of the key plus one: 1, 2 and 5 give 6, so gaps are not filled, and a year
// without documents gives 0 + 1 = 1. Nothing is locked or reserved here, so the result is only a
// proposal.
int PravilaZaglavljaProdaje::IduciBroj(const KljucBroja& k) const {
    return skalarBrojaca(conn_, QStringLiteral("SELECT ISNULL(MAX(Broj), 0)") + uvjet(k),
                         {{"dok", GuidParametar(k.dokumentID)},
                          {"ro", GuidParametar(k.radnaOrganizacijaID)},
                          {"pj", GuidParametar(k.poslovnaJedinicaID)},
                          {"godina", k.datum.year()}})
               .toInt() +
           1;
}

// Requires the caller's transaction to be open already, so that taking the number and saving the
// header that uses it commit or roll back together.
int PravilaZaglavljaProdaje::IduciBrojZakljucano(const KljucBroja& k) const {
    if (!conn_.InTransaction())
        throw std::logic_error("A sales document number is taken inside a transaction");
    return funkcije::SljedeciBrojDokumentaProdaje(conn_, k.radnaOrganizacijaID, k.dokumentID,
                                                  k.poslovnaJedinicaID, k.datum.year());
}

// Keeps a number the user typed over the proposal and replaces only an untouched proposal with a
// newly taken one. With 12 proposed, an entered 20 stays 20, while an entered 12 is asked for
// again and may come back as 13 if another header has used 12 meanwhile. An invalid date has no
// year to count in, so the entered number is returned as it is.
int PravilaZaglavljaProdaje::BrojNovogZaglavlja(const KljucBroja& k, int upisani, int predlozeni) const {
    if (upisani != predlozeni || !k.datum.isValid())
        return upisani;
    return funkcije::SljedeciBrojDokumentaProdaje(conn_, k.radnaOrganizacijaID, k.dokumentID,
                                                  k.poslovnaJedinicaID, k.datum.year());
}

// Gives the documents of the key consecutive numbers from 1 in the order of their old numbers, or
// by date first with poDatumu; ID settles ties. Numbers 2, 5 and 9 become 1, 2 and 3. The result
// is the number of documents whose number changed, 0 when the sequence was already in order.
int PravilaZaglavljaProdaje::Prenumeriraj(const KljucBroja& k, bool poDatumu) const {
    const auto izvrsi = [&](const QString& sql) {
        ado::TADOQuery q(nullptr, QStringLiteral("qPrenumeriraj"));
        q.SetConnection(&conn_);
        q.SQL.SetText(sql);
        for (const framework::Vrijednost& v :
             QList<framework::Vrijednost>{{"dok", GuidParametar(k.dokumentID)},
                                          {"ro", GuidParametar(k.radnaOrganizacijaID)},
                                          {"pj", GuidParametar(k.poslovnaJedinicaID)},
                                          {"godina", k.datum.year()}})
            if (ado::TParameter* p = q.Parameters.FindParam(v.first))
                p->SetValue(v.second);
        return q.ExecSQL();
    };
    // Two steps, as one header may take the number another one leaves: the new numbers are
    // written negated first (below the numbers the unique index watches), then turned.
    int promijenjeno = 0;
    framework::UTransakciji(conn_, [&] {
        // Renumbering is a path of its own: closed and posted documents of the year take their
        // new numbers as well.
        funkcije::OtvoriDopusteniPut(conn_, funkcije::DopusteniPut::Prenumeriranje);
        // Only rows whose number differs are touched: of 1, 3 and 4 the first stays 1 and the
        // others become -2 and -3. This count is the one returned; the second statement's is
        // dropped, as it would count the same rows again.
        promijenjeno = izvrsi(
            QStringLiteral("UPDATE FakturiranjeZaglavlja z SET Broj = -n.RedniBroj FROM (SELECT "
                           "ID, row_number() OVER (ORDER BY %1Broj, ID) AS RedniBroj")
                .arg(poDatumu ? QStringLiteral("Datum, ") : QString()) +
            uvjet(k) + QStringLiteral(") n WHERE z.ID = n.ID AND z.Broj IS DISTINCT FROM n.RedniBroj"));
        // Broj < 0 finds the rows the first step turned, since the ones it skipped already hold
        // their positive row number. Both steps must stay in one transaction, or a failure between
        // them would leave negative numbers behind.
        if (promijenjeno > 0)
            izvrsi(QStringLiteral("UPDATE FakturiranjeZaglavlja z SET Broj = -z.Broj FROM (SELECT ID") +
                   uvjet(k) + QStringLiteral(" AND Broj < 0) n WHERE z.ID = n.ID"));
    });
    return promijenjeno;
}

// osimID keeps a header being saved from counting as its own duplicate. When it is empty, NULL is
// bound, the CAST test holds and each header with that number counts, as a new header needs.
bool PravilaZaglavljaProdaje::PostojiBroj(const KljucBroja& k, int broj, const QString& osimID) const {
    return skalarBrojaca(
               conn_,
               QStringLiteral("SELECT COUNT(*)") + uvjet(k) +
                   QStringLiteral(" AND Broj = :broj AND (CAST(:osim AS uuid) IS NULL OR ID <> :osim)"),
               {{"dok", GuidParametar(k.dokumentID)},
                {"ro", GuidParametar(k.radnaOrganizacijaID)},
                {"pj", GuidParametar(k.poslovnaJedinicaID)},
                {"godina", k.datum.year()},
                {"broj", broj},
                {"osim", GuidParametar(osimID)}})
               .toInt() > 0;
}

// Stops at the first refusal, so the order of the tests decides which message the user sees. The
// second part of the result names the column concerned and is empty when the refusal is not tied
// to one; a wholly empty result lets the header be saved.
Odbijanje PravilaZaglavljaProdaje::ProvjeriSpremanje(const ZaglavljeZaProvjeru& z) const {
    const bool racun = z.klasa == kKlasaRacuni;
    // Tested before the fields, because on a closed invoice correcting a field would not help the
    // user.
    if (ZakljucenRacun(z.klasa, z.fiskalniBroj, z.zakljucen))
        return {QStringLiteral("Ne možete ažurirati dokument jer je u međuvremenu zaključen."), {}};
    if (PostojiBroj(z.kljuc, z.broj, z.id))
        return {QStringLiteral("Već postoji zaglavlje s tim brojem."), QStringLiteral("Broj")};
    // An invalid bound leaves its side of the period open, and both bounds belong to the period:
    // from 1 January to 31 December, both of those days pass.
    if (!z.kljuc.datum.isValid() || (z.knjizenjeOd.isValid() && z.kljuc.datum < z.knjizenjeOd) ||
        (z.knjizenjeDo.isValid() && z.kljuc.datum > z.knjizenjeDo))
        return {QStringLiteral("Datum je izvan perioda."), QStringLiteral("Datum")};
    // Only a document type with exactly this name may go without a partner; renaming the type
    // would make the partner compulsory.
    if (z.poslovniPartnerID.isEmpty() && z.nazivDokumenta != QStringLiteral("Računi krajnja potrošnja"))
        return {QStringLiteral("Niste izabrali poslovnog partnera."), QStringLiteral("PoslovniPartnerID")};
    if (racun && z.fakturiraID.isEmpty())
        return {QStringLiteral(
                    "Niste izabrali djelatnika.\r\nDjelatnike koji izdaju račune upisuje administrator "
                    "(Prodaja -> Matični podaci -> Djelatnici / Operateri); pretpostavljenog djelatnika "
                    "korisnik bira u Prodaja -> Postavke -> Pretpostavljeno -> Fakturira."),
                QStringLiteral("FakturiraID")};
    if (racun && z.nacinPlacanjaID.isEmpty())
        return {QStringLiteral("Niste izabrali način plaćanja."), QStringLiteral("NacinPlacanjaID")};
    if (z.partnerBezProdajeNaDokument && z.izlazni)
        return {QStringLiteral("Za tog poslovnog partnera nije dozvoljeno izdavanje robe na dokument."), {}};
    if (z.obracunPDVaObavezan && z.obracunPDVaID.isEmpty())
        return {
            QStringLiteral("Niste izabrali Način obračuna PDV-a.\r\n\r\nU poslovnim subjektima pod Prodaja "
                           "označen je\r\nObavezan unos načina obračuna PDV-a."),
            QStringLiteral("FakturiranjeObracunPDVaID")};
    return {};
}

namespace {

// An empty list gives an empty text, which the callers read as leave to number the document.
QString porukaBezOznaka(const QList<funkcije::NedostajuciPodatak>& nedostaje) {
    if (nedostaje.isEmpty())
        return {};
    return funkcije::PreduvjetiIzdavanja::PorukaKorisniku(
        QStringLiteral("Dokument nije zaključen i nije mu dodijeljen broj: broj računa (broj-oznaka "
                       "prostora-oznaka blagajne) traži podatke koji nisu postavljeni:"),
        nedostaje);
}

} // namespace

// Makes the same test as GenerirajFiskalniBroj, but ahead of time, without a lock and without
// writing. A header that is closed or not found gives no refusal here; GenerirajFiskalniBroj has
// its own message for that.
Odbijanje PravilaZaglavljaProdaje::ProvjeriBrojRacuna(const QString& zaglavljeID) const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(
        QStringLiteral("SELECT DokumentFakturiranjaID, PoslovnaJedinicaID FROM FakturiranjeZaglavlja "
                       "WHERE ID = :id AND ISNULL(Zakljucen, 0) = 0"));
    q.Parameters.ParamByName("id").SetValue(GuidParametar(zaglavljeID));
    q.Open();
    if (q.IsEmpty())
        return {};
    return {porukaBezOznaka(funkcije::PreduvjetiIzdavanja(conn_).ZaBrojDokumenta(
                q.FieldByName("PoslovnaJedinicaID").AsString(),
                q.FieldByName("DokumentFakturiranjaID").AsString())),
            {}};
}

// Closes the document and returns a text for the user in each case. The outcome leaves the lambda
// through two variables: odbijeno holds the refusal when the number cannot be formed, and novi
// holds the number given. Both keep their initial values when there was nothing to close, and the
// checks after the transaction tell these cases apart.
QString PravilaZaglavljaProdaje::GenerirajFiskalniBroj(const QString& zaglavljeID,
                                                       const QDateTime& sada) const {
    int novi = 0;
    QString odbijeno;
    framework::UTransakciji(conn_, [&] {
        // The row is locked so that two users closing one invoice give it one number.
        ado::TADOConnection& c = conn_;
        ado::TADOQuery q;
        q.SetConnection(&c);
        // The Zakljucen condition and the lock work together: a second session waits for the row,
        // and once the first has closed it the row no longer matches, so the second gets no row
        // and gives no number.
        q.SQL.SetText(QStringLiteral("SELECT RadnaOrganizacijaID, DokumentFakturiranjaID, PoslovnaJedinicaID "
                                     "FROM FakturiranjeZaglavlja WHERE ID = :id AND ISNULL(Zakljucen, 0) = 0 "
                                     "FOR UPDATE"));
        q.Parameters.ParamByName("id").SetValue(GuidParametar(zaglavljeID));
        q.Open();
        if (q.IsEmpty() || q.FieldByName("RadnaOrganizacijaID").IsNull())
            return;
        // The values are copied out before Close, as the check and the counter need them
        // afterwards.
        const QString ro = q.FieldByName("RadnaOrganizacijaID").AsString();
        const QString dok = q.FieldByName("DokumentFakturiranjaID").AsString();
        const QString pj = q.FieldByName("PoslovnaJedinicaID").AsString();
        q.Close();
        // The number is given only when it can be issued whole: it never changes afterwards.
        odbijeno = porukaBezOznaka(funkcije::PreduvjetiIzdavanja(c).ZaBrojDokumenta(pj, dok));
        if (!odbijeno.isEmpty())
            return;
        // The function gives the last number used, so 41 leads to 42. It is called while the
        // header's row is still locked, and the update below stores the number in the same
        // transaction, so a failure there takes the whole closing back.
        novi = fiskal::ZakljucajIDohvatiZadnjiFiskalniBroj(c, ro, dok, pj, true, sada.date()) + 1;
        Izvrsi(c,
               "UPDATE FakturiranjeZaglavlja SET DatumIzdavanja = :sada, FiskalniBroj = :broj, Zakljucen = 1 "
               "WHERE ID = :id",
               {{"sada", sada}, {"broj", novi}, {"id", zaglavljeID}});
    });
    if (!odbijeno.isEmpty())
        return odbijeno;
    // novi is still 0 when the lambda left before numbering, having found no open header to close.
    if (novi == 0)
        return QStringLiteral(
            "Dokument je već zaključen i već su mu postavljeni fiskalni broj i datum izdavanja!");
    return QStringLiteral("Generiran je fiskalni broj %1").arg(novi);
}

namespace {

// The items' total of the rows `stavke` (of the unit `jedinica`, those `uvjet` keeps) as the
// document amounts rule sums it: lines priced without
// VAT per rate (base = the sum of round(quantity x price x (1 - discount %), 2), VAT =
// round(base x rate, 2)) plus their return fees; lines with the tax in the price, lines of a
// unit with consumption tax, gross prices or 4-decimal amounts, lines without a purpose and the
// lines of advance goods (which carry the amount paid) by their stored amounts
// (ObracunStavke::PoPraviluIznosa says which lines the item rule computes; the database's
// StavkaBezPdvaPoPravilu, which the receipt and its fiscal recapitulation ask too, which lines
// are summed net).
QString zbrojStavaka(const QString& stavke, const QString& jedinica, const QString& uvjet) {
    // Net lines are grouped by rate before the VAT is rounded, and that order matters. At 25 %, 3
    // x 3.33 less 10 % gives 8.99 and 1 x 1.50 gives 1.50; the base is 10.49, the VAT 2.62 and the
    // total 13.11. Rounding the VAT line by line would give 2.25 + 0.38 and a total of 13.12. The
    // condition is appended after the joins, so it has to bring its own WHERE and may use the
    // alias s. No items make the sum NULL.
    return QStringLiteral(
               "SELECT SUM(g.Iznos) AS Zbroj FROM ("
               "  SELECT CASE WHEN l.Neto THEN SUM(l.Osnovica) + ROUND(SUM(l.Osnovica) * l.Stopa / 100, 2) + "
               "SUM(l.Naknada)"
               "    ELSE SUM(l.Iznos) END AS Iznos"
               "  FROM (SELECT StavkaBezPdvaPoPravilu(n.PorezUCijeni, pj.PorezNaPotrosnju, "
               "pj.PoCijeniSaPDVom,"
               "      pj.OsnovnaCijenaNaDvijeDecimale, r.Predujam) AS Neto,"
               "      ROUND(CAST(ISNULL(s.PorezNaDodanuVrijednostPosto, 0) AS numeric), 4) AS Stopa,"
               "      ROUND(ROUND(CAST(ISNULL(s.IzlaznaKolicina, 0) AS numeric), 6)"
               "        * ROUND(CAST(ISNULL(s.IzlaznaCijena, 0) AS numeric), 6)"
               "        * (1 - ROUND(CAST(ISNULL(s.IzlazniRabatPosto, 0) AS numeric), 6) / 100), 2) AS "
               "Osnovica,"
               "      ISNULL(s.PovratnaNaknadaIznos, 0) AS Naknada, ISNULL(s.IzlazniIznos, 0) AS Iznos"
               "    FROM ") +
           stavke +
           QStringLiteral(" s LEFT JOIN FakturiranjeNamjene n ON n.ID = s.NamjenaID"
                          "    LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = ") +
           jedinica + QStringLiteral("    LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID") + uvjet +
           QStringLiteral(") l  GROUP BY l.Neto, l.Stopa) g");
}

// The total of the items' sum `zbroj` after the header's discounts `p1`, `p2` and commission `prov`
// (SQL expressions), to the column's four decimals; no items give 0.
QString iznosPoPopustima(const QString& zbroj, const QString& p1, const QString& p2, const QString& prov) {
    // The percentages apply one after another, not added up: 100 with 10, 5 and 2 gives 90, then
    // 85.50, then 83.79, where a single 17 % would give 83. A missing percentage counts as 0, and
    // the outer ISNULL turns the NULL sum of a document without items into 0.
    return QStringLiteral("ISNULL(ROUND(CAST(%1 * (1 - ISNULL(%2, 0) / 100) * (1 - ISNULL(%3, 0) / 100)"
                          "    * (1 - ISNULL(%4, 0) / 100) AS numeric), 4), 0)")
        .arg(zbroj, p1, p2, prov);
}

} // namespace

namespace {

// A total as the statement gives it back: the decimal column's amount (the text form when the
// driver hands the cell over as text).
rtl::Currency iznosIz(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<rtl::Currency>())
        return v.value<rtl::Currency>();
    // Text that cannot be read as an amount gives a default Currency and raises no error.
    return rtl::Currency::parse(v.toString()).value_or(rtl::Currency());
}

// The header's buyer name and total written where they differ; with `vratiIznos` the statement
// gives back the total it wrote. A total by the breakdown's rows (`poRedovima`, a document with
// document discounts) comes in as :redovi and the items are not read again; otherwise (:redovi
// empty) the items' total is summed here, after the discounts.
QString sqlOsvjezavanja(bool vratiIznos, bool poRedovima) {
    // Both forms name the same three parameters, so callers bind one list either way. In the
    // summing form an empty :redovi becomes NULL through NULLIF, and ISNULL then takes the items'
    // total. IS DISTINCT FROM compares NULL as a value, so a total going from NULL to 0 is
    // written, while a header already up to date is left alone and RETURNING gives no row. The
    // entity in the inner condition keeps another entity's header from being changed.
    return QStringLiteral("UPDATE FakturiranjeZaglavlja z SET PoslovniPartner = n.Naziv1, "
                          "IznosUkupnoPotrazuje = n.Iznos "
                          "FROM (SELECT zz.ID, p.Naziv1, ") +
           (poRedovima ? QStringLiteral("CAST(:redovi AS numeric) AS Iznos"
                                        "  FROM FakturiranjeZaglavlja zz"
                                        "  LEFT JOIN PoslovniPartneri p ON p.ID = zz.PoslovniPartnerID")
                       : QStringLiteral("ISNULL(CAST(NULLIF(:redovi, '') AS numeric), ") +
                             iznosPoPopustima(QStringLiteral("s.Zbroj"), QStringLiteral("zz.Popust1"),
                                              QStringLiteral("zz.Popust2"), QStringLiteral("zz.Provizija")) +
                             QStringLiteral(") AS Iznos"
                                            "  FROM FakturiranjeZaglavlja zz"
                                            "  LEFT JOIN PoslovniPartneri p ON p.ID = zz.PoslovniPartnerID"
                                            "  CROSS JOIN LATERAL (") +
                             zbrojStavaka(QStringLiteral("FakturiranjeStavke"),
                                          QStringLiteral("zz.PoslovnaJedinicaID"),
                                          QStringLiteral(" WHERE s.ZaglavljeID = zz.ID")) +
                             QStringLiteral(") s")) +
           QStringLiteral("  WHERE zz.ID = :id AND zz.RadnaOrganizacijaID = :ro) n "
                          "WHERE z.ID = n.ID AND ((z.PoslovniPartnerID IS NOT NULL AND z.PoslovniPartner IS "
                          "DISTINCT FROM "
                          "n.Naziv1) OR z.IznosUkupnoPotrazuje IS DISTINCT FROM n.Iznos)") +
           (vratiIznos ? QStringLiteral(" RETURNING z.IznosUkupnoPotrazuje") : QString());
}

} // namespace

int PravilaZaglavljaProdaje::OsvjeziZaglavlje(const QString& zaglavljeID,
                                              const QString& radnaOrganizacijaID) const {
    // A document with document discounts totals its breakdown's rows after the discounts, as its
    // page, its e-invoice and its fiscal request state them (funkcije::PopustiDokumenta).
    QString poRedovima;
    // No row means that the three percentages are 0 or missing, or that the header is not the
    // entity's. In both cases poRedovima stays empty, and that emptiness later picks the summing
    // form of the statement.
    if (!Skalar(conn_,
                "SELECT 1 FROM FakturiranjeZaglavlja WHERE ID = :id AND RadnaOrganizacijaID = :ro"
                " AND (ISNULL(Popust1, 0) <> 0 OR ISNULL(Popust2, 0) <> 0 OR ISNULL(Provizija, 0) <> 0)",
                {{"id", GuidParametar(zaglavljeID)}, {"ro", GuidParametar(radnaOrganizacijaID)}})
             .isNull()) {
        funkcije::recRekapitulacijaRacuna rek;
        funkcije::IzracunajRekapitulacijuRacuna(conn_, QStringLiteral("Fakturiranje"), zaglavljeID, rek);
        // QString::number writes a point as the decimal separator whatever the locale, and 'f'
        // rules out an exponent, so the database can cast the text to numeric.
        poRedovima = QString::number(funkcije::UkupnoRekapitulacije(rek), 'f', 2);
    }
    return Izvrsi(conn_, sqlOsvjezavanja(false, !poRedovima.isEmpty()),
                  {{"id", GuidParametar(zaglavljeID)},
                   {"ro", GuidParametar(radnaOrganizacijaID)},
                   {"redovi", poRedovima}});
}

// Takes the discounts from the caller where the other overload reads them from the table, and
// returns the total. With all three at 0 the statement still applies the percentages stored in the
// header, so the values passed have to agree with the stored ones.
rtl::Currency PravilaZaglavljaProdaje::OsvjeziZaglavlje(const QString& zaglavljeID,
                                                        const QString& radnaOrganizacijaID,
                                                        const funkcije::PopustiZaglavlja& popusti) const {
    QString poRedovima;
    if (popusti.popust1 != 0 || popusti.popust2 != 0 || popusti.provizija != 0) {
        funkcije::recRekapitulacijaRacuna rek;
        funkcije::IzracunajRekapitulacijuRacuna(conn_, zaglavljeID, popusti, rek);
        poRedovima = QString::number(funkcije::UkupnoRekapitulacije(rek), 'f', 2);
    }
    // RETURNING gives the total only when the update wrote the row; a null here leads to the
    // separate read below.
    const QVariant iznos = Skalar(conn_, sqlOsvjezavanja(true, !poRedovima.isEmpty()),
                                  {{"id", GuidParametar(zaglavljeID)},
                                   {"ro", GuidParametar(radnaOrganizacijaID)},
                                   {"redovi", poRedovima}});
    if (!iznos.isNull())
        return iznosIz(iznos);
    // Nothing changed (or the header is not of the entity): the total as it stands.
    return iznosIz(Skalar(conn_, "SELECT IznosUkupnoPotrazuje FROM FakturiranjeZaglavlja WHERE ID = :id",
                          {{"id", GuidParametar(zaglavljeID)}}));
}

// Gives an expression, not a whole statement: the items' sum stands in parentheses as a scalar
// subquery, ready for use inside a larger statement. Both arguments go into the text as SQL, so
// they must be names or expressions and never user input. The literal zeros make each discount
// factor 1, so header discounts play no part.
QString PravilaZaglavljaProdaje::SqlIznosaNovihStavaka(const QString& stavke, const QString& jedinica) {
    return iznosPoPopustima(QStringLiteral("(") + zbrojStavaka(stavke, jedinica, QString()) +
                                QStringLiteral(")"),
                            QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
}

// Takes the latest rate on or before the date: with rates of 3 and 7 March, 5 March gets the one
// of 3 March. The limit is the end of the day, so a rate stamped that afternoon still counts. A
// missing currency, an invalid date or no earlier rate gives a null value.
QVariant PravilaZaglavljaProdaje::TecajNaDan(const QString& valutaID, const QDate& datum) const {
    if (valutaID.isEmpty() || !datum.isValid())
        return {};
    return Skalar(conn_,
                  "SELECT Tecaj FROM FakturiranjeTecajevi WHERE ValutaID = :valuta AND Datum <= :datum "
                  "ORDER BY Datum DESC LIMIT 1",
                  {{"valuta", valutaID}, {"datum", QDateTime(datum, QTime(23, 59, 59))}});
}

// All three conditions are needed: a closed invoice whose fiscal number is missing or blank does
// not count as closed here, and neither does a document of another class.
bool PravilaZaglavljaProdaje::ZakljucenRacun(const QString& klasa, const QVariant& fiskalniBroj,
                                             bool zakljucen) {
    return klasa == kKlasaRacuni && !fiskalniBroj.isNull() && !fiskalniBroj.toString().trimmed().isEmpty() &&
           zakljucen;
}

// Falls back to the last day of the period on either side of it: for a period of one calendar
// year, a day in the following January gives 31 December, and so does a day before the period
// begins.
QDate PravilaZaglavljaProdaje::PocetniDatum(const QDate& danas, const QDate& od, const QDate& doDatuma) {
    return danas >= od && danas <= doDatuma ? danas : doDatuma;
}

// Only a whole number is accepted: " 30 " gives 30, while an empty text or "30 dana" gives 15. A
// written "0" is a valid term and stays 0.
int PravilaZaglavljaProdaje::RokPlacanjaDana(const QString& postavka) {
    bool ok = false;
    const int dana = postavka.trimmed().toInt(&ok);
    return ok ? dana : 15;
}

// A partner's term of 0 means none is set, and the entity's setting applies. For 20 January, a
// partner's term of 8 gives 28 January; with 0 and an empty setting the 15 days lead to 4
// February.
QDate PravilaZaglavljaProdaje::DatumValute(const QDate& datum, int rokPartnera, const QString& rokSubjekta) {
    return datum.addDays(rokPartnera != 0 ? rokPartnera : RokPlacanjaDana(rokSubjekta));
}

QString PravilaZaglavljaProdaje::LabelaPeriodVrijedi(const QString& nazivDokumenta) {
    // The five letters cover both "Ponuda" and "Ponude"; the comparison is case-sensitive.
    return nazivDokumenta.left(5) == QStringLiteral("Ponud") ? QStringLiteral("Vrijedi do:")
                                                             : QStringLiteral("Period obračuna:");
}

// Each flag adds one group of purposes and the groups are joined by OR, so two flags list the
// methods of both. With no flag set the WHERE is left out and the whole table is listed. A NULL
// PorezUCijeni counts as tax not in the price, a NULL Oporezivo as not taxable.
QString PravilaZaglavljaProdaje::SqlObracunaPDVaDokumenta(bool porezNijeUCijeni, bool porezJeUCijeni,
                                                          bool neoporezivo) {
    QStringList uvjeti;
    const auto namjene = [&uvjeti](const char* uvjet) {
        uvjeti << QStringLiteral("NamjenaID IN (SELECT n.ID FROM FakturiranjeNamjene n WHERE %1)")
                      .arg(QLatin1String(uvjet));
    };
    if (porezNijeUCijeni)
        namjene("n.Oporezivo = 1 AND ISNULL(n.PorezUCijeni, 0) = 0");
    if (porezJeUCijeni)
        namjene("n.Oporezivo = 1 AND n.PorezUCijeni = 1");
    if (neoporezivo)
        namjene("ISNULL(n.Oporezivo, 0) = 0");
    return QStringLiteral("SELECT ID, Oznaka, Naziv, NamjenaID, TekstKodIspisaDokumenta FROM "
                          "FakturiranjeObracuniPDVa ") +
           (uvjeti.isEmpty() ? QString()
                             : QStringLiteral("WHERE ") + uvjeti.join(QStringLiteral(" OR ")) + ' ') +
           QStringLiteral("ORDER BY Oznaka");
}

// Returns zero when no partner is given or when no account is found for the partner's open items,
// so a zero does not prove that such items were looked up.
rtl::Currency PravilaZaglavljaProdaje::DospjeliDugKupca(const QString& radnaOrganizacijaID,
                                                        const QString& poslovniPartnerID, const QDate& od,
                                                        const QDate& doDatuma, const QDate& danas) const {
    if (poslovniPartnerID.isEmpty())
        return {};
    const QString konto =
        funkcije::DohvatiPostavkeOtvorenihStavkiZaPP(conn_, radnaOrganizacijaID, poslovniPartnerID);
    if (konto.isEmpty())
        return {};
    funkcije::arrFinOtvoreneStavke ukupno;
    funkcije::DohvatiOtvoreneStavkePoslovnogPartnera(
        conn_, radnaOrganizacijaID, konto, konto, poslovniPartnerID, od, doDatuma, danas, true, true, ukupno);
    // Open debit less open credit: items with 500 and 200 in debit and 120 in credit give 580. A
    // negative result means the credits exceed the debts.
    rtl::Currency saldo;
    for (const funkcije::recFinOtvoreneStavke& s : ukupno)
        saldo = saldo + s.IznosDugovniOtvoren - s.IznosPotrazniOtvoren;
    return saldo;
}

// The document type is found by its name, the first in alphabetical order when several match.
// Without such a type the subquery is NULL, nothing equals it and the answer is false. A missing
// unit matches only headers without a unit; the CAST gives the parameter a type when it is NULL.
bool PravilaZaglavljaProdaje::PostojiPocetnoStanje(const QString& radnaOrganizacijaID,
                                                   const QString& poslovnaJedinicaID, int godina) const {
    return framework::Skalar(
               conn_,
               "SELECT count(*) FROM FakturiranjeZaglavlja z WHERE z.RadnaOrganizacijaID = :ro AND "
               "(z.PoslovnaJedinicaID = :pj OR (z.PoslovnaJedinicaID IS NULL AND CAST(:pj AS uuid) IS NULL)) "
               "AND "
               "year(z.Datum) = :godina AND z.DokumentFakturiranjaID = (SELECT d.ID FROM "
               "FakturiranjeDokumenti d "
               "WHERE d.Naziv LIKE '%početno%stanje%' ORDER BY d.Naziv LIMIT 1)",
               {{"ro", GuidParametar(radnaOrganizacijaID)},
                {"pj", GuidParametar(poslovnaJedinicaID)},
                {"godina", godina}})
               .toInt() > 0;
}

QList<NefiskaliziraniF2eRacun>
PravilaZaglavljaProdaje::NefiskaliziraniF2eRacuni(const QString& radnaOrganizacijaID) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qNefiskaliziraniF2"));
    q.SetConnection(&conn_);
    // A document is listed while it is still open or when both electronic IDs are empty; one of
    // the two is enough for a closed document to drop out. The unit is joined with LEFT JOIN so
    // that documents without one stay in the list, while the inner join on partners leaves out
    // headers without a partner.
    q.SQL.SetText(QStringLiteral(
        "SELECT z.Broj AS BrojRacuna, pj.Naziv AS PoslJed, d.Naziv AS Dokument, z.Datum AS DatumIzdavanja "
        "FROM FakturiranjeZaglavlja z "
        "JOIN RadneOrganizacije ro ON ro.ID = z.RadnaOrganizacijaID "
        "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
        "JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID "
        "LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
        "JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID "
        "WHERE z.RadnaOrganizacijaID = :ro AND z.DatumIzdavanja >= '2026-01-01' "
        "AND ISNULL(ro.FiskalizacijaF2, 0) = 1 AND k.Naziv = 'Računi' AND ISNULL(d.FiskalizacijaF2, 0) = 1 "
        "AND ISNULL(pp.NeSaljiERacune, 0) = 0 "
        "AND (ISNULL(z.Zakljucen, 0) = 0 OR (ISNULL(z.ElectronicID, '') = '' "
        "AND ISNULL(z.DravikElectronicID, '') = '')) "
        "ORDER BY pj.Naziv, d.Naziv, z.Datum"));
    // The type is given explicitly because an empty ID arrives as a value that carries no type of
    // its own.
    q.Parameters.ParamByName("ro").SetValue(GuidParametar(radnaOrganizacijaID), ado::ftGuid);
    q.Open();
    QList<NefiskaliziraniF2eRacun> r;
    // No First is needed, as a newly opened query already stands on its first row; an empty one
    // gives an empty list.
    for (; !q.Eof(); q.Next())
        r.push_back({q.FieldByName("BrojRacuna").AsString(), q.FieldByName("PoslJed").AsString(),
                     q.FieldByName("Dokument").AsString(), q.FieldByName("DatumIzdavanja").AsDateTime()});
    return r;
}

} // namespace documents
