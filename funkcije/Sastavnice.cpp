/*
 * Works with bills of materials: prices a product from its components, carries that price into
 * sales price lists, finds products that lack a bill, and warns about sales below cost. The
 * helpers at the top return pieces of SQL, not values, and the public functions join them into
 * larger statements. They all choose a bill through the same date expression, except
 * DohvatiVazecuSastavnicu, which sorts by date itself. Key arguments must therefore reach the
 * helpers already as SQL literals or column names. Many database errors are caught and shown, and
 * the function then returns a neutral value.
 */
#include "funkcije/Sastavnice.h"

#include "framework/EAbort.h"
#include "framework/Poruke.h"
#include "framework/TfrmProgress.h"
#include "funkcije/Upiti.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"

#include <QCoreApplication>
#include <QLabel>
#include <memory>

namespace funkcije {
namespace {

// Stands for midnight at the start of the day; queries add one day to it to take in the whole
// date.
QString sastavnicaDatumLiteral(const QDate& d) {
    return shell::QuotedStr(d.toString(Qt::ISODate)) + "::timestamp";
}

// The latest OdDatuma not after the date among the unit's bills of the product that have lines.
QString vazeciDatumSastavnice(const QString& proizvod, const QString& jedinica, const QString& doDatuma) {
    // The arguments are SQL expressions, so a column of the surrounding query works as well as a
    // literal, provided it does not use the aliases z2 or s2, which would bind to the inner
    // tables. The limit is the next midnight, not included: for 10 May a bill dated 10 May at
    // 14:00 counts and one of 11 May does not. With no such bill the result is NULL, and a
    // comparison with it matches no row.
    return "(SELECT max(z2.OdDatuma) FROM ProizvodnjaSastavniceZaglavlja z2 WHERE z2.ProizvodID = " +
           proizvod + " AND z2.PoslovnaJedinicaID = " + jedinica + " AND z2.OdDatuma < " + doDatuma +
           " + interval '1 day' AND EXISTS (SELECT 1 FROM ProizvodnjaSastavniceStavke s2"
           " WHERE s2.ZaglavljeID = z2.ID))";
}

// The purchase price of a product (an SQL expression of the product's ID) by its valid bill.
QString cijenaPoSastavnici(const QString& ro, const QString& proizvod, const QString& jedinica,
                           const QDate& datum, bool euro) {
    // The same date literal limits both the choice of the bill and the purchases that price its
    // lines, so the price is the one known at the end of that day.
    const QString d = sastavnicaDatumLiteral(datum);
    // Adds up quantity times latest purchase price over the bill's lines and divides by the base
    // quantity. With a base of 10 and lines of 2 at 5.00 and 4 at 1.50 the price is (10 + 6) / 10
    // = 1.60. A missing base counts as 1 and a base of zero gives 0. The lateral join finds the
    // newest receipt for each line separately; a component never bought adds nothing, and no bill
    // at all gives 0. With euro set, receipts before 2023 are left out, since Croatia's prices
    // were then in kuna.
    return "(SELECT coalesce(sum(CASE WHEN coalesce(z.BaznaKolicina, 1) = 1 THEN p.c * coalesce(s.Kolicina, "
           "0)"
           " WHEN coalesce(z.BaznaKolicina, 1) <> 0 THEN p.c * coalesce(s.Kolicina, 0) / z.BaznaKolicina"
           " ELSE 0 END), 0)::double precision"
           " FROM ProizvodnjaSastavniceZaglavlja z JOIN ProizvodnjaSastavniceStavke s ON s.ZaglavljeID = z.ID"
           " LEFT JOIN LATERAL (SELECT fs.UlaznaNabavnaCijena AS c FROM FakturiranjeStavke fs"
           " JOIN FakturiranjeZaglavlja fz ON fz.ID = fs.ZaglavljeID"
           " JOIN FakturiranjeDokumenti fd ON fd.ID = fz.DokumentFakturiranjaID"
           " WHERE fs.RobaID = s.RobaID AND fd.Ulazni = 1 AND fd.Dugovni = 1"
           " AND fd.Naziv NOT IN ('Zapisnik o financijskom izravnanju', 'Zapisnik o odobrenom popustu')"
           " AND fz.Datum < " +
           d + " + interval '1 day'" + (euro ? QStringLiteral(" AND fz.Datum >= '2023-01-01'") : QString()) +
           " ORDER BY fz.Datum DESC, fz.Broj DESC LIMIT 1) p ON true"
           " WHERE z.ProizvodID = " +
           proizvod + " AND z.RadnaOrganizacijaID = " + ro + " AND z.PoslovnaJedinicaID = " + jedinica +
           " AND z.OdDatuma = " + vazeciDatumSastavnice(proizvod, jedinica, d) + ")";
}

bool jeEuro(ado::TADOConnection& conn, const QDate& datum) {
    return OznakaDomaceValute(conn, QDateTime(datum, QTime(0, 0))) == QLatin1String("EUR");
}

} // namespace

// The currency lookup runs while the statement is being built, before the try block, so its errors
// reach the caller; only a failure of the price query is shown and turned into 0. A product
// without a valid bill also gives 0, but without a message.
double IzracunajNabavnuCijenuPoSastavnici(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                          const QString& ProizvodID, const QString& PoslovnaJedinicaID,
                                          const QDate& datum) {
    const QString sql =
        "SELECT " + cijenaPoSastavnici(GuidLiteral(RadnaOrganizacijaID), GuidLiteral(ProizvodID),
                                       GuidLiteral(PoslovnaJedinicaID), datum, jeEuro(conn, datum));
    try {
        return conn.ExecuteScalar(sql).toDouble();
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage("Dohvat nabavne cijene proizvoda nije uspio!" + kCRLF + e.message());
        return 0;
    }
}

void ObradiNabavnuCijenuProizvoda(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                  const QString& RobaID, const QString& PoslovnaJedinicaID,
                                  const QDate& datum, bool prikaziNapredak) {
    const QString ro = GuidLiteral(RadnaOrganizacijaID), pj = GuidLiteral(PoslovnaJedinicaID);
    // The entity can switch this automatic processing off; the test comes before the progress
    // window so that nothing flashes up in that case.
    if (TekstIliPrazno(conn,
                       "SELECT coalesce(RobnoNeObradjujNabavnuCijenuAutomatski, 0) FROM RadneOrganizacije"
                       " WHERE ID = " +
                           ro) == QLatin1String("1"))
        return;
    // Owned by this function, so the window disappears on return, also when an exception passes
    // through.
    std::unique_ptr<framework::TfrmProgressKruzni> napredak;
    if (prikaziNapredak) {
        napredak = std::make_unique<framework::TfrmProgressKruzni>();
        napredak->setWindowTitle(QStringLiteral("Ažuriranje cjenika"));
        napredak->labPoruka->setText(QStringLiteral("Obrada nabavne cijene u tijeku..."));
        napredak->show();
        // Lets the window paint itself now, because the update below blocks the event loop until
        // it is done.
        QCoreApplication::processEvents();
    }
    // The products of the unit whose valid bill lists the component, and their new price in
    // every valid sales price list of the unit: one statement.
    const QString d = sastavnicaDatumLiteral(datum);
    // The price expression refers to st.RobaID, so each price list row gets the price of its own
    // product. The filter uses the same date as the price, so both look at the same bill: if a
    // component is in the bill of 1 March but not in that of 1 April, a run for 15 April leaves
    // the product alone, while a run for 10 March reprices it.
    const QString sql =
        "UPDATE FakturiranjeProdajniCjenikStavke st SET NabavnaCijena = " +
        cijenaPoSastavnici(ro, QStringLiteral("st.RobaID"), pj, datum, jeEuro(conn, datum)) +
        " WHERE st.ZaglavljeID IN (SELECT ID FROM FakturiranjeProdajniCjenikZaglavlja WHERE "
        "RadnaOrganizacijaID = " +
        ro + " AND PoslovnaJedinicaID = " + pj +
        " AND Vazeci = 1) AND st.RobaID IN (SELECT z.ProizvodID FROM ProizvodnjaSastavniceZaglavlja z"
        " JOIN ProizvodnjaSastavniceStavke s ON s.ZaglavljeID = z.ID WHERE z.RadnaOrganizacijaID = " +
        ro + " AND z.PoslovnaJedinicaID = " + pj + " AND s.RobaID = " + GuidLiteral(RobaID) +
        " AND z.OdDatuma = " + vazeciDatumSastavnice(QStringLiteral("z.ProizvodID"), pj, d) + ")";
    try {
        conn.Execute(sql);
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage("Ažuriranje nabavne cijene u prodajnom cjeniku nije uspjelo!" + kCRLF +
                               e.message());
    }
}

QString DohvatiVazecuSastavnicu(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                const QString& ProizvodID, const QString& PoslovnaJedinicaID) {
    // Takes the bill with the highest OdDatuma for this entity, unit and product; no date is
    // passed in to limit it. When there is none the text is empty, as it is after an error, which
    // is shown together with the statement.
    const QString sql =
        "SELECT " + GuidTekst("ID") + " FROM ProizvodnjaSastavniceZaglavlja WHERE RadnaOrganizacijaID = " +
        GuidLiteral(RadnaOrganizacijaID) + " AND PoslovnaJedinicaID = " + GuidLiteral(PoslovnaJedinicaID) +
        " AND ProizvodID = " + GuidLiteral(ProizvodID) + " ORDER BY OdDatuma DESC LIMIT 1";
    try {
        return conn.ExecuteScalar(sql).toString();
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage("Greška u dohvatu sastavnice." + kCRLF + e.message() + kCRLF + sql + kCRLF +
                               "Filter: ");
        return {};
    }
}

QString DohvatiIzdatniceZapisnika(ado::TADOConnection& conn, const QString& ZapisnikID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // Only the earliest issue document is described, by date and then by number, even when the
    // record is linked to several. The left join keeps the document when its unit cannot be found.
    q.SQL.SetText("SELECT i.Broj, i.Datum, pj.Naziv FROM ProizvodnjaZapisniciIzdatniceVeze v"
                  " JOIN FakturiranjeZaglavlja i ON i.ID = v.IzdatnicaID"
                  " LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = i.PoslovnaJedinicaID"
                  " WHERE v.ZapisnikID = " +
                  GuidLiteral(ZapisnikID) + " ORDER BY i.Datum, i.Broj LIMIT 1");
    q.Open();
    // A record with no linked issue document gives an empty text. Nothing is caught here, so a
    // database error goes to the caller.
    if (q.Eof())
        return {};
    return "br. " + q.FieldByName("Broj").AsString() + " od " +
           KratkiDatum(q.FieldByName("Datum").AsDateTime().date()) + kCRLF + "u PJ " +
           q.FieldByName("Naziv").AsString();
}

namespace {

// The record's lines whose product has no valid bill with lines in the record's unit.
QString proizvodiBezSastavnicaSql(const QString& zapisnik, const QString& proizvod) {
    // The product, unit and date in the subquery are columns of the outer row, so each line is
    // judged by its own product and by the unit and day of the record. An empty product argument
    // checks all lines. When no bill qualifies the date is NULL, NOT EXISTS holds, and the product
    // is listed.
    return "SELECT r.Naziv FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja zap ON zap.ID = s.ZaglavljeID"
           " JOIN FakturiranjeRoba r ON r.ID = s.RobaID WHERE s.ZaglavljeID = " +
           zapisnik + (proizvod.isEmpty() ? QString() : " AND s.RobaID = " + proizvod) +
           " AND NOT EXISTS (SELECT 1 FROM ProizvodnjaSastavniceZaglavlja z2 WHERE z2.ProizvodID = s.RobaID"
           " AND z2.PoslovnaJedinicaID = zap.PoslovnaJedinicaID AND z2.OdDatuma = " +
           vazeciDatumSastavnice(QStringLiteral("s.RobaID"), QStringLiteral("zap.PoslovnaJedinicaID"),
                                 QStringLiteral("zap.Datum::date")) +
           ") ORDER BY s.RedniBroj";
}

} // namespace

bool PostojiSastavnicaProizvoda(ado::TADOConnection& conn, const QString& ZapisnikID,
                                const QString& ProizvodID) {
    const QString z = GuidLiteral(ZapisnikID), p = GuidLiteral(ProizvodID);
    // Both counts are needed: a product that is not on the record also yields an empty list of
    // missing bills, and without the first count it would pass as having one.
    const QString sql = "SELECT CASE WHEN (SELECT count(*) FROM FakturiranjeStavke WHERE ZaglavljeID = " + z +
                        " AND RobaID = " + p + ") > 0 AND (SELECT count(*) FROM (" +
                        proizvodiBezSastavnicaSql(z, p) + ") x) = 0 THEN 1 ELSE 0 END";
    try {
        return conn.ExecuteScalar(sql).toInt() == 1;
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage("Greška u provjeri postojanja sastavnica." + kCRLF + e.message() + kCRLF +
                               sql);
        return false;
    }
}

QString DohvatiProizvodeBezSastavnica(ado::TADOConnection& conn, const QString& ZapisnikID) {
    const QString sql = proizvodiBezSastavnicaSql(GuidLiteral(ZapisnikID), {});
    // Declared outside the try block, so names read before an error are still shown and returned.
    // An empty result means that no product is missing a bill, or that the query failed and its
    // message was already shown.
    QString popis;
    try {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(sql);
        q.Open();
        // There is one entry per record line, so a product entered on two lines appears twice.
        for (q.First(); !q.Eof(); q.Next())
            popis += "- " + q.FieldByName("Naziv").AsString() + kCRLF;
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage("Greška u dohvatu proizvoda bez sastavnica." + kCRLF + e.message() + kCRLF +
                               sql);
    }
    if (!popis.isEmpty())
        framework::ShowMessage("Ne možete generirati izdatnice temeljem sastavnica" + kCRLF +
                               "jer u zapisniku za ove proizvode ne postoje sastavnice:" + kCRLF + popis);
    return popis;
}

// Answers true only when the ban is on and the margin is negative. A margin of -2.5 with the ban
// on gives an error box and true; with the ban off the same margin gives an information message
// and false. A positive margin with a known purchase price shows nothing.
bool ProvjeriProdajuIspodNabavneCijene(bool onemoguciProdajuIspodNabavne, bool usluga, double marza,
                                       double nabavnaCijena) {
    const QString bezRazlike =
        "Ne postoji razlika između nabavne i prodajne cijene!" + kCRLF + "Ova poruka je samo informativna.";
    QString tekst;
    bool odbijeno = false;
    if (onemoguciProdajuIspodNabavne) {
        if (marza < 0) {
            tekst = "Nije dozvoljena prodaja ispod nabavne cijene." + kCRLF +
                    "Za nastavak rada ispravite prodajnu cijenu.";
            odbijeno = true;
        } else if (marza == 0) {
            tekst = bezRazlike;
        }
        // An unknown purchase price is reported only while the ban is on, and not for services. It
        // does not change the decision: a negative margin stays refused and others pass.
        if (nabavnaCijena == 0 && !usluga) {
            if (tekst.isEmpty())
                tekst = QStringLiteral("Ova poruka je samo informativna.");
            // The note is put in front of the text chosen above, so a margin of 0 with a price of
            // 0 shows both in one message.
            tekst = "Za ovu robu nije moguće utvrditi" + kCRLF + " nabavnu cijenu i razliku u cijeni. " +
                    kCRLF + kCRLF + tekst;
        }
    } else if (marza < 0) {
        tekst = "Prodajna cijena je niža od nabavne!" + kCRLF + "Ova poruka je samo informativna.";
    } else if (marza == 0) {
        tekst = bezRazlike;
    }
    if (!tekst.isEmpty()) {
        if (odbijeno)
            framework::ErrorBox(tekst);
        else
            framework::ShowMessage(tekst);
    }
    return odbijeno;
}

bool ProvjeriProdajuIspodNabavneCijene(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                       bool usluga, double marza, double nabavnaCijena) {
    // Only the text "1" turns the ban on; any other value leaves the messages purely informative.
    // The decision itself is made by the overload above, which can be called directly when the
    // setting is already known.
    const bool onemoguci = TekstIliPrazno(conn, "SELECT coalesce(OnemoguciProdajuIspodNabavneCijene, 0) FROM"
                                                " RadneOrganizacije WHERE ID = " +
                                                    GuidLiteral(RadnaOrganizacijaID)) == QLatin1String("1");
    return ProvjeriProdajuIspodNabavneCijene(onemoguci, usluga, marza, nabavnaCijena);
}

} // namespace funkcije
