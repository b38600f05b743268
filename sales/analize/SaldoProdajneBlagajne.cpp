/*
 * Computes a sales register's balance for one day and closes that day. Iznosi fills the amounts,
 * opening deposit and labels; Razrade then adds the breakdowns by card and tax rate, the
 * letterhead and the returns to the same structure, and needs the card sums from Iznosi, so it is
 * called second. Zakljuci marks the day as closed under a lock, provided that
 * BrojOtvorenihDokumenata finds no open document. They all select through two shared conditions,
 * dan for documents and statusDana for the register's status rows, so a change to what counts as
 * the register's day belongs there.
 */
#include "sales/analize/SaldoProdajneBlagajne.h"

#include "framework/Poruke.h"
#include "funkcije/PologBlagajne.h"
#include "funkcije/StatusBlagajne.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/UpitIzvjestaja.h"

#include <stdexcept>

namespace sales::analize {

namespace {

// The day's documents of the register: entity first, then unit, kind and the day.
QString dan(const UvjetiBlagajne& u, const QString& z = QStringLiteral("z")) {
    // The text has no leading WHERE or AND, so callers place it themselves, and the alias must
    // match the one the query gives FakturiranjeZaglavlja. The day runs from its start to before
    // the next one, so documents stored with a time of day are included.
    return z + QStringLiteral(".RadnaOrganizacijaID = ") + reports::KljucSql(u.RadnaOrganizacijaID) +
           QStringLiteral(" AND ") + z + QStringLiteral(".PoslovnaJedinicaID = ") +
           reports::KljucSql(u.PoslovnaJedinicaID) + QStringLiteral(" AND ") + z +
           QStringLiteral(".DokumentFakturiranjaID = ") + reports::KljucSql(u.DokumentID) +
           QStringLiteral(" AND ") + z + QStringLiteral(".Datum >= ") + reports::DatumSql(u.Datum) +
           QStringLiteral(" AND ") + z + QStringLiteral(".Datum < ") + reports::DatumSql(u.Datum.addDays(1));
}

// Begins with WHERE and uses bare column names, so it fits behind both a SELECT and an UPDATE of
// the status table, and further conditions can follow with AND. Unlike dan it has no organisation
// condition: unit, document kind and day identify the status.
QString statusDana(const UvjetiBlagajne& u) {
    return QStringLiteral(" WHERE PoslovnaJedinicaID = ") + reports::KljucSql(u.PoslovnaJedinicaID) +
           QStringLiteral(" AND DokumentID = ") + reports::KljucSql(u.DokumentID) +
           QStringLiteral(" AND Datum >= ") + reports::DatumSql(u.Datum) + QStringLiteral(" AND Datum < ") +
           reports::DatumSql(u.Datum.addDays(1));
}

// A query that is open from construction and lives as long as its scope; an error in the statement
// therefore surfaces where the object is declared. It borrows the connection. The two readers take
// the field from the current row, and field names must be Latin-1.
struct Upit {
    ado::TADOQuery q;
    Upit(ado::TADOConnection& conn, const QString& sql) {
        q.SetConnection(&conn);
        q.SQL.SetText(sql);
        q.Open();
    }
    rtl::Currency c(const char* polje) { return q.FieldByName(QString::fromLatin1(polje)).AsCurrency(); }
    QString s(const char* polje) { return q.FieldByName(QString::fromLatin1(polje)).AsString(); }
};

} // namespace

// Returns a fresh structure with the day's sums. The card, tax and returns lists are not filled
// here; that is left to Razrade.
PodaciSaldaProdaje SaldoProdajneBlagajne::Iznosi(const UvjetiBlagajne& u) {
    PodaciSaldaProdaje p;
    // An aggregate without GROUP BY gives exactly one row even on a day without documents, so the
    // fields can be read without a test. COALESCE turns the empty sums into 0, while the lowest
    // and highest number stay null. The Nagrada sums are totalled apart: 100 in cash, 50 by card
    // and 5 in NagradaGotovina give UkupnoPromet 150 and UkupnoNagrada 5.
    Upit qPromet(
        conn_, QStringLiteral(
                   "SELECT MIN(z.Broj) AS OdBroja, MAX(z.Broj) AS DoBroja, "
                   "COALESCE(SUM(isnull(z.Gotovina, 0)), 0) AS IznosGotovina, "
                   "COALESCE(SUM(isnull(z.Kartice, 0)), 0) AS IznosKartice, "
                   "COALESCE(SUM(isnull(z.Cekovi, 0)), 0) AS IznosCekovi, "
                   "COALESCE(SUM(isnull(z.Kredit, 0)), 0) AS IznosKredit, "
                   "COALESCE(SUM(isnull(z.Ostalo, 0)), 0) AS IznosOstalo, "
                   "COALESCE(ROUND(SUM(isnull(z.Gotovina, 0) + isnull(z.Kartice, 0) + isnull(z.Cekovi, 0) + "
                   "isnull(z.Kredit, 0) + isnull(z.Ostalo, 0)), 2), 0) AS UkupnoPromet, "
                   "COALESCE(SUM(isnull(z.NagradaGotovina, 0)), 0) AS NagradaGotovina, "
                   "COALESCE(SUM(isnull(z.NagradaKartice, 0)), 0) AS NagradaKartice, "
                   "COALESCE(SUM(isnull(z.NagradaCek, 0)), 0) AS NagradaCekovi, "
                   "COALESCE(SUM(isnull(z.NagradaOstalo, 0)), 0) AS NagradaOstalo, "
                   "COALESCE(ROUND(SUM(isnull(z.NagradaGotovina, 0) + isnull(z.NagradaKartice, 0) + "
                   "isnull(z.NagradaCek, 0) + isnull(z.NagradaOstalo, 0)), 2), 0) AS UkupnoNagrada "
                   "FROM FakturiranjeZaglavlja z WHERE ") +
                   dan(u));
    p.OdBroja = qPromet.s("OdBroja");
    p.DoBroja = qPromet.s("DoBroja");
    p.IznosGotovina = qPromet.c("IznosGotovina");
    p.IznosKartice = qPromet.c("IznosKartice");
    p.IznosCekovi = qPromet.c("IznosCekovi");
    p.IznosKredit = qPromet.c("IznosKredit");
    p.IznosOstalo = qPromet.c("IznosOstalo");
    p.UkupnoPromet = qPromet.c("UkupnoPromet");
    p.NagradaGotovina = qPromet.c("NagradaGotovina");
    p.NagradaKartice = qPromet.c("NagradaKartice");
    p.NagradaCekovi = qPromet.c("NagradaCekovi");
    p.NagradaOstalo = qPromet.c("NagradaOstalo");
    p.UkupnoNagrada = qPromet.c("UkupnoNagrada");
    // Should the day have several status rows, the earliest one counts.
    Upit qStatusiBlagajne(
        conn_, QStringLiteral("SELECT isnull(IznosPologa, 0) AS IznosPologa, isnull(IznosPologaHRK, 0) AS "
                              "IznosPologaHRK, isnull(IznosPologaEUR, 0) AS IznosPologaEUR, "
                              "isnull(IznosPologaNaKrajuHRK, 0) AS IznosPologaNaKrajuHRK, "
                              "isnull(IznosPologaNaKrajuEUR, 0) AS IznosPologaNaKrajuEUR "
                              "FROM FakturiranjeStatusiBlagajne") +
                   statusDana(u) + QStringLiteral(" ORDER BY Datum LIMIT 1"));
    // Without a status row the deposit comes from RobnoDajPologBlagajne, the same source Zakljuci
    // uses when it has to insert the row. The separate HRK and EUR amounts then keep the values
    // the structure starts with.
    if (qStatusiBlagajne.q.IsEmpty()) {
        p.IznosPologa =
            funkcije::RobnoDajPologBlagajne(conn_, QStringLiteral("FAK"), {}, u.DokumentID, u.Datum);
    } else {
        p.IznosPologa = qStatusiBlagajne.c("IznosPologa");
        p.IznosPologaHRK = qStatusiBlagajne.c("IznosPologaHRK");
        p.IznosPologaEUR = qStatusiBlagajne.c("IznosPologaEUR");
        p.IznosPologaNaKrajuHRK = qStatusiBlagajne.c("IznosPologaNaKrajuHRK");
        p.IznosPologaNaKrajuEUR = qStatusiBlagajne.c("IznosPologaNaKrajuEUR");
    }
    // Has to follow the branch above, which sets the deposit on either path. Cash of 300 and a
    // deposit of 100 give 400; cards and the Nagrada amounts are not part of it.
    p.GotovinaIPolog = p.IznosGotovina + p.IznosPologa;
    // The amount is taken over as it is, without conversion.
    p.IznosGotovinaEUR = p.IznosGotovina;
    Upit qFakturiranjeDokumenti(
        conn_,
        QStringLiteral("SELECT Naziv, isnull(FiskalnaOznakaBlagajne, '') AS FiskalnaOznakaBlagajne FROM "
                       "FakturiranjeDokumenti WHERE ID = ") +
            reports::KljucSql(u.DokumentID));
    p.DokumentNaziv = qFakturiranjeDokumenti.s("Naziv");
    p.FiskalnaOznakaBlagajne = qFakturiranjeDokumenti.s("FiskalnaOznakaBlagajne");
    p.Datum = u.Datum;
    // Asked for the day of the balance and not for today, so an older day shows the currency valid
    // then.
    p.Valuta = funkcije::OznakaDomaceValute(conn_, QDateTime(u.Datum, QTime(0, 0)));
    return p;
}

// Completes a structure that Iznosi has filled. Errors in the first three queries pass to the
// caller; only the returns query, run when stornirani is set, is handled here.
void SaldoProdajneBlagajne::Razrade(const UvjetiBlagajne& u, PodaciSaldaProdaje& p, bool stornirani) {
    // Emptied first, so a second call on the same structure replaces the lists instead of doubling
    // them.
    p.Kartice.clear();
    p.Porezi.clear();
    p.Stornirani.clear();
    // Both sums come from Iznosi; if both are zero, the query is not run and the list stays empty.
    if (p.IznosKartice != rtl::Currency() || p.NagradaKartice != rtl::Currency()) {
        // The left join keeps documents whose card is not found; they come together in one group
        // with a null name, so their amounts are not lost from the list. The amount per card
        // includes NagradaKartice.
        Upit qRazradaKartice(
            conn_,
            QStringLiteral("SELECT k.Naziv, SUM(isnull(z.Kartice, 0) + isnull(z.NagradaKartice, 0)) AS "
                           "IznosNaKartice FROM FakturiranjeZaglavlja z LEFT JOIN FakturiranjeKartice k ON "
                           "k.ID = z.KarticaID WHERE ") +
                dan(u) +
                QStringLiteral(" AND (isnull(z.Kartice, 0) <> 0 OR isnull(z.NagradaKartice, 0) <> 0) "
                               "GROUP BY k.Naziv ORDER BY k.Naziv"));
        for (qRazradaKartice.q.First(); !qRazradaKartice.q.Eof(); qRazradaKartice.q.Next())
            p.Kartice.append({qRazradaKartice.s("Naziv"), qRazradaKartice.c("IznosNaKartice")});
    }
    // Per rate: the taxable amount after the header's discounts, less the deposit refund and the
    // consumption tax; the base adds the non-taxable amount. Only taxable lines enter the VAT
    // amount, so a non-taxable line counts once in the base.
    const QString f = QStringLiteral("(1 - isnull(z.Popust1, 0) / 100) * (1 - isnull(z.Popust2, 0) / 100) * "
                                     "(1 - isnull(z.Provizija, 0) / 100)");
    // The net value on which consumption tax is charged: the item's gross divided by one plus both
    // rates, or 0 where no such tax applies. With 25% VAT and 3% consumption tax a gross of 128
    // gives 128 / 1.28 = 100, and the tax column derived from it is 100 / 100 * 3 = 3.
    const QString pnp =
        QStringLiteral("CASE WHEN isnull(s.PorezNaPotrosnjuPosto, 0) <> 0 THEN isnull(s.IzlazniIznos, 0) "
                       "/ (1 + isnull(s.PorezNaDodanuVrijednostPosto, 0) / 100 + "
                       "s.PorezNaPotrosnjuPosto / 100) ELSE 0 END");
    // One row per VAT rate. For a rate of 25%, an IznosZaPDV of 125 splits into base 100 and tax
    // 25, and a non-taxable 10 makes the base 110. An item without a purpose counts as taxable,
    // because isnull gives 1 there. Rounding is to four decimals. The factor f multiplies the
    // discounts, so two of 10% leave 0.81.
    Upit qRazradaPoreza(
        conn_,
        QStringLiteral(
            "SELECT PDVPosto, ROUND(IznosZaPDV / (1 + PDVPosto / 100) + IznosZaNeoporezivo, 4) AS Osnovica, "
            "ROUND(IznosZaPDV - IznosZaPDV / (1 + PDVPosto / 100), 4) AS Porez, PovratnaNaknadaIznos, "
            "PorezNaPotrosnjuOsnovica, PorezNaPotrosnjuIznos FROM (SELECT "
            "isnull(s.PorezNaDodanuVrijednostPosto, 0) AS PDVPosto, "
            "SUM(") +
            pnp + QStringLiteral(") AS PorezNaPotrosnjuOsnovica, SUM(") + pnp +
            QStringLiteral(" / 100 * isnull(s.PorezNaPotrosnjuPosto, 0)) AS PorezNaPotrosnjuIznos, "
                           "SUM(isnull(s.PovratnaNaknadaIznos, 0)) AS PovratnaNaknadaIznos, "
                           "SUM(CASE WHEN isnull(n.Oporezivo, 1) = 0 THEN isnull(s.IzlazniIznos, 0) * ") +
            f +
            QStringLiteral(
                " ELSE 0 END) AS IznosZaNeoporezivo, SUM(CASE WHEN isnull(n.Oporezivo, 1) = 0 THEN 0 ELSE "
                "(isnull(s.IzlazniIznos, 0) - isnull(s.PovratnaNaknadaIznos, 0) - ") +
            pnp + QStringLiteral(") * ") + f +
            QStringLiteral(" END) AS IznosZaPDV FROM FakturiranjeZaglavlja z JOIN FakturiranjeStavke s ON "
                           "s.ZaglavljeID = "
                           "z.ID LEFT JOIN FakturiranjeNamjene n ON n.ID = s.NamjenaID WHERE ") +
            dan(u) +
            QStringLiteral(" GROUP BY isnull(s.PorezNaDodanuVrijednostPosto, 0)) r ORDER BY PDVPosto"));
    // These three are totals over all rates and grow in the loop, so they must start from zero
    // when the structure is used again.
    p.PovratnaNaknada = p.PNPOsnovica = p.PNPIznos = rtl::Currency();
    for (qRazradaPoreza.q.First(); !qRazradaPoreza.q.Eof(); qRazradaPoreza.q.Next()) {
        p.Porezi.append(
            {qRazradaPoreza.c("PDVPosto"), qRazradaPoreza.c("Osnovica"), qRazradaPoreza.c("Porez")});
        p.PovratnaNaknada += qRazradaPoreza.c("PovratnaNaknadaIznos");
        p.PNPOsnovica += qRazradaPoreza.c("PorezNaPotrosnjuOsnovica");
        p.PNPIznos += qRazradaPoreza.c("PorezNaPotrosnjuIznos");
    }
    // The organisation is joined by the ID from the conditions, not by a column of the unit, and
    // the left joins keep the unit's row even when the organisation or its post office is missing.
    // In the address, the space sits inside the isnull with the house number: joining text with
    // null gives null, so a missing number takes its space with it, while number 5 with suffix a
    // gives " 5a".
    Upit qROiPJ(
        conn_,
        QStringLiteral(
            "SELECT pj.Oznaka, pj.Naziv, isnull(pj.UlicaIBroj, '') AS UlicaIBroj, "
            "isnull(pj.Mjesto, '') AS Mjesto, isnull(pj.Telefon, '') AS Telefon, ro.Naziv AS RONaziv, "
            "isnull(ro.Naziv1, '') AS RONaziv1, isnull(ro.Naziv2, '') AS RONaziv2, "
            "isnull(ro.Adresa, '') || isnull(' ' || ro.Adresa_KucniBroj, '') || "
            "isnull(ro.Adresa_DodatakKucnomBroju, '') AS ROAdresa, isnull(ROPoste.Naziv, '') AS ROPosta, "
            "isnull(ro.PorezniBroj, '') AS ROOIB FROM FakturiranjePoslovneJedinice pj LEFT JOIN "
            "RadneOrganizacije ro ON ro.ID = ") +
            reports::KljucSql(u.RadnaOrganizacijaID) +
            QStringLiteral(" LEFT JOIN Poste ROPoste ON ROPoste.ID = ro.PostaID WHERE pj.ID = ") +
            reports::KljucSql(u.PoslovnaJedinicaID));
    p.PJOznaka = qROiPJ.s("Oznaka");
    p.PJNaziv = qROiPJ.s("Naziv");
    p.PJUlicaIBroj = qROiPJ.s("UlicaIBroj");
    p.PJMjesto = qROiPJ.s("Mjesto");
    p.PJTelefon = qROiPJ.s("Telefon");
    // RONaziv1 falls back to the general name when it is empty or only blanks. It must be settled
    // before the next line, which compares against it.
    p.RONaziv1 = qROiPJ.s("RONaziv1").trimmed().isEmpty() ? qROiPJ.s("RONaziv") : qROiPJ.s("RONaziv1");
    // A second name equal to the first is dropped, so the same name does not appear twice.
    p.RONaziv2 = qROiPJ.s("RONaziv2") == p.RONaziv1 ? QString() : qROiPJ.s("RONaziv2");
    p.ROAdresa = qROiPJ.s("ROAdresa");
    p.ROPosta = qROiPJ.s("ROPosta");
    p.ROOIB = qROiPJ.s("ROOIB");
    // The returns list was emptied at the start, so it stays empty for a caller who did not ask
    // for it.
    if (!stornirani)
        return;
    // The documents with returned items; a failure is told and the printout goes on without them.
    try {
        // The quantity condition works on items before grouping, so IznosStorno sums the returned
        // items alone, while IznosRacuna is the amount held in the header. A document with items
        // of 80 and -30, the latter with a negative quantity, shows -30 as returned.
        Upit qStorniraniRacuni(
            conn_,
            QStringLiteral(
                "SELECT dj.Naziv AS Djelatnik, z.Broj, to_char(z.Datum, 'DD.MM.YYYY') AS DatumKnjizenja, "
                "isnull(to_char(z.FisDatumVrijemeIzdavanja, 'HH24:MI'), '') AS Vrijeme, "
                "SUM(s.IzlazniIznos) AS IznosStorno, z.IznosUkupnoPotrazuje AS IznosRacuna "
                "FROM FakturiranjeZaglavlja z JOIN FakturiranjeDjelatnici dj ON dj.ID = z.FakturiraID "
                "JOIN FakturiranjeStavke s ON s.ZaglavljeID = z.ID WHERE ") +
                dan(u) +
                QStringLiteral(
                    " AND s.IzlaznaKolicina < 0 GROUP BY dj.Naziv, z.Datum, z.Broj, "
                    "z.FisDatumVrijemeIzdavanja, z.IznosUkupnoPotrazuje ORDER BY z.Datum, z.Broj"));
        for (qStorniraniRacuni.q.First(); !qStorniraniRacuni.q.Eof(); qStorniraniRacuni.q.Next())
            p.Stornirani.append({qStorniraniRacuni.s("Broj"), qStorniraniRacuni.s("Djelatnik"),
                                 qStorniraniRacuni.s("DatumKnjizenja"), qStorniraniRacuni.s("Vrijeme"),
                                 qStorniraniRacuni.c("IznosStorno"), qStorniraniRacuni.c("IznosRacuna")});
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage(QStringLiteral("Greška u dohvatu storniranih računa.\r\n\r\n") + e.message());
        // Rows appended before the error are discarded, so the printout gets either the whole list
        // or none.
        p.Stornirani.clear();
    }
}

// Counts the day's documents whose status code is not one of the three listed. A document without
// a status, or with one not found, gets an empty code through the left join and isnull and so
// counts as open, which keeps the day from being closed.
int SaldoProdajneBlagajne::BrojOtvorenihDokumenata(const UvjetiBlagajne& u) {
    return conn_
        .ExecuteScalar(
            QStringLiteral("SELECT COUNT(*) FROM FakturiranjeZaglavlja z LEFT JOIN StatusiKnjizenja sk ON "
                           "sk.ID = z.StatusKnjizenjaID WHERE ") +
            dan(u) + QStringLiteral(" AND isnull(sk.Oznaka, '') NOT IN ('Z', 'K', 'S')"))
        .toInt();
}

// Tries to close the day and reports the outcome: closed now, closed already, or held back by open
// documents. Status rows are written only in the first case. Failures come out as exceptions after
// an own transaction has been rolled back. Cash is optional; without it the closing is recorded
// alone.
IshodZakljucka SaldoProdajneBlagajne::Zakljuci(const UvjetiBlagajne& u,
                                               const std::optional<funkcije::GotovinaBlagajne>& gotovina) {
    // A transaction the caller has already begun is joined and left for the caller to end, and the
    // lock taken below then lasts until the caller commits or rolls back.
    const bool vlastita = !conn_.InTransaction();
    // Must come before the lock: a transaction-level advisory lock is released when its
    // transaction ends, so without one it would be gone as soon as its own statement finished.
    if (vlastita)
        conn_.BeginTrans();
    try {
        // One closing of the register's day at a time: the second waits and then finds it closed.
        conn_.ExecuteScalar(
            QStringLiteral("SELECT count(*) FROM (SELECT pg_advisory_xact_lock(hashtextextended("
                           "concat_ws('|', 'FakturiranjeBlagajnaDan', ") +
            reports::KljucSql(u.PoslovnaJedinicaID) + QStringLiteral("::text, ") +
            reports::KljucSql(u.DokumentID) + QStringLiteral("::text, ") + reports::DatumSql(u.Datum) +
            QStringLiteral("::text), 0))) z"));
        // Both checks run under the lock, so a closing that waited sees what the previous one
        // committed. The closed state is tested first: a day already closed is reported as such
        // even if it has open documents.
        IshodZakljucka ishod = IshodZakljucka::Zakljucen;
        if (funkcije::GotovinskaBlagajnaZakljucena(conn_, u.PoslovnaJedinicaID, u.DokumentID, u.Datum))
            ishod = IshodZakljucka::VecZakljucen;
        else if (BrojOtvorenihDokumenata(u) > 0)
            ishod = IshodZakljucka::OtvoreniDokumenti;
        if (ishod == IshodZakljucka::Zakljucen) {
            // The row count decides the next step. Zero means that the day has no unclosed status
            // row to mark.
            const int oznaceno =
                conn_.Execute(QStringLiteral("UPDATE FakturiranjeStatusiBlagajne SET Zakljucena = 1") +
                              statusDana(u) + QStringLiteral(" AND isnull(Zakljucena, 0) = 0"));
            // The row is inserted as already closed, with the same deposit that Iznosi shows for a
            // day without a status; afterwards Iznosi reads the deposit from this row.
            if (oznaceno == 0)
                conn_.Execute(
                    QStringLiteral("INSERT INTO FakturiranjeStatusiBlagajne (PoslovnaJedinicaID, DokumentID, "
                                   "Datum, IznosPologa, Zakljucena) VALUES (") +
                    reports::KljucSql(u.PoslovnaJedinicaID) + QStringLiteral(", ") +
                    reports::KljucSql(u.DokumentID) + QStringLiteral(", ") + reports::DatumSql(u.Datum) +
                    QStringLiteral(", ") +
                    funkcije::RobnoDajPologBlagajne(conn_, QStringLiteral("FAK"), {}, u.DokumentID, u.Datum)
                        .toSqlString() +
                    QStringLiteral(", 1)"));
            // Comes after the update or insert, so the day has a status row by then. A false
            // result is turned into an exception so that the closing does not stand without its
            // cash: the handler below rolls back an own transaction, and a caller's transaction is
            // left for the caller to undo.
            if (gotovina && !funkcije::UpisiGotovinuUStatuseBlagajne(conn_, u.PoslovnaJedinicaID,
                                                                     u.DokumentID, {}, *gotovina, u.Datum))
                throw std::runtime_error("Neuspjeli upis gotovine u status blagajne.");
        }
        // When the day was not closed, nothing has been written; the rollback merely ends the
        // transaction and releases the lock.
        if (vlastita) {
            if (ishod == IshodZakljucka::Zakljucen)
                conn_.CommitTrans();
            else
                conn_.RollbackTrans();
        }
        return ishod;
    } catch (...) {
        // The state is asked again because the transaction may already have ended, for instance if
        // the error came from the commit or rollback above.
        if (vlastita && conn_.InTransaction())
            conn_.RollbackTrans();
        // Rethrown unchanged, so the caller gets the original error and not an outcome.
        throw;
    }
}

} // namespace sales::analize
