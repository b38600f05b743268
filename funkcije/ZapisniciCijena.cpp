/*
 * Writes the lines that record a difference between an item's old and new selling price, one kind
 * of record for discounts on sales and one for price changes on purchases. Both generators build
 * the same source query for the item, find or add the day's header and then update or insert one
 * line through a shared writer. Header and line belong to one transaction, opened here only when
 * the caller has none. The deleting routine finds lines by the same back reference,
 * IzlazniDokumentID, that the writer stores.
 */
#include "funkcije/ZapisniciCijena.h"

#include "framework/Poruke.h"
#include "funkcije/Dokumenti.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/Upiti.h"
#include "funkcije/ZaglavljeDana.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QDateTime>
#include <exception>
#include <stdexcept>

namespace funkcije {

namespace {

// The source item with its header, unit and goods: the columns both records copy, the VAT rate
// of the goods valid on the header's date, and (for the discount record) the net prices after the
// header's three discounts. PNP columns only when the unit charges PNP.
QString IzvorStavke(const QString& stavka) {
    // The lateral row `k` gives each item its discount factor f and its total tax rate R.
    // Discounts of 10 and 5 with no commission give f = 0.9 * 0.95 = 0.855. An amount of 100 for 4
    // pieces then gives 85.5 / 4 = 21.375 with tax and, at R = 25 with no return fee, 100 / 1.25 *
    // 0.855 / 4 = 17.1 without it. Quantity 0 leaves both prices NULL instead of dividing by zero.
    // The casts to numeric are needed because PostgreSQL rounds to a number of digits only for
    // that type.
    return QStringLiteral(
               "SELECT s.ID AS StavkaID, s.RobaID, r.Naziv AS RobaNaziv, z.RadnaOrganizacijaID, "
               "z.PoslovnaJedinicaID, z.Datum, d.Izlazni, s.IzlaznaKolicina, s.IzlaznaCijenaCjenikSPDVom, "
               "coalesce(r.Usluga, 0) AS Usluga, coalesce(r.NeRadiZapisnikOPopustu, 0) AS BezZapisnika, "
               "s.PorezNaDodanuVrijednostID, s.PorezNaDodanuVrijednostPosto, "
               "CASE WHEN coalesce(pj.PorezNaPotrosnju, 0) = 1 THEN s.PorezNaPotrosnjuID END AS "
               "PorezNaPotrosnjuID, "
               "CASE WHEN coalesce(pj.PorezNaPotrosnju, 0) = 1 THEN s.PorezNaPotrosnjuPosto END AS "
               "PorezNaPotrosnjuPosto, "
               "(SELECT st.Stopa FROM PoreziNaDodanuVrijednostStavke st WHERE st.ZaglavljeID = "
               "r.PorezNaDodanuVrijednostID AND st.OdDatuma <= z.Datum ORDER BY st.OdDatuma DESC LIMIT 1) "
               "AS RobaPDVPosto, "
               "s.PovratnaNaknadaCijena, s.IzlaznaCijenaCjenik, s.UlaznaNabavnaCijena::numeric AS "
               "UlaznaNabavnaCijena, s.RUCPosto, s.RUCCijena, "
               "s.RUCIznos, s.ProdajnaCijenaBezPDVa, s.ProdajnaCijenaSPDVom, "
               "CASE WHEN s.IzlaznaKolicina <> 0 THEN round(round(s.IzlazniIznos::numeric * k.f, 4) / "
               "s.IzlaznaKolicina, 4) "
               "END AS NovaProdajnaCijenaSPDVom, "
               "CASE WHEN s.IzlaznaKolicina <> 0 THEN round(round((s.IzlazniIznos::numeric - "
               "coalesce(s.PovratnaNaknadaIznos, 0)::numeric) / (1 + k.R / 100) * k.f, 4) / "
               "s.IzlaznaKolicina, 4) "
               "END AS NovaProdajnaCijenaBezPDVa "
               "FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID "
               "LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
               "LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
               "LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
               "CROSS JOIN LATERAL (SELECT (1 - coalesce(z.Popust1, 0)::numeric / 100) * (1 - "
               "coalesce(z.Popust2, 0)::numeric / 100) "
               "* (1 - coalesce(z.Provizija, 0)::numeric / 100) AS f, "
               "coalesce(s.PorezNaDodanuVrijednostPosto, 0)::numeric + "
               "CASE WHEN coalesce(pj.PorezNaPotrosnju, 0) = 1 THEN coalesce(s.PorezNaPotrosnjuPosto, "
               "0)::numeric ELSE 0 END "
               "AS R) k WHERE s.ID = ") +
           stavka;
}

// Rewrites the record line of the source item in the header, or inserts it with the next line
// number; `stupci` are "column = expression" pairs over the source row `i`.
void UpisiStavkuZapisnika(ado::TADOConnection& conn, const QString& izvor, const QString& zaglavlje,
                          const QStringList& stupci, const QStringList& izrazi) {
    // Each name in `stupci` must also be the alias of an expression in `izrazi`, since the update
    // and the insert both read the values from `i` by that name.
    QStringList postavi;
    for (int n = 0; n < stupci.size(); ++n)
        postavi << stupci[n] + " = i." + stupci[n];
    const QString h = KljucLiteral(zaglavlje);
    // The inner query is aliased `s`, which is why callers write their expressions with the prefix
    // `s.`.
    const QString sIzvorom = "WITH i AS (SELECT " + izrazi.join(", ") + " FROM (" + izvor + ") s) ";
    // The update goes first and its row count tells whether the line exists. An existing line
    // keeps its ID and its line number.
    const int promijenjeno =
        conn.Execute(sIzvorom + "UPDATE FakturiranjeStavke t SET " + postavi.join(", ") +
                     " FROM i WHERE t.ZaglavljeID = " + h + " AND t.IzlazniDokumentID = i.IzlazniDokumentID");
    if (promijenjeno > 0)
        return;
    // With lines up to 3 the new one gets 4, and in an empty header 1. Both callers take the
    // header through DajIliDodajZaglavljeDana in the same transaction, so its day lock also keeps
    // two runs from picking the same line number. A source query without a row inserts nothing.
    conn.Execute(sIzvorom + "INSERT INTO FakturiranjeStavke (ID, ZaglavljeID, RedniBroj, " +
                 stupci.join(", ") + ") SELECT gen_random_uuid(), " + h +
                 ", (SELECT coalesce(max(RedniBroj), 0) + 1 FROM FakturiranjeStavke WHERE ZaglavljeID = " +
                 h + "), " + stupci.join(", ") + " FROM i");
}

// The columns both records write, as expressions over the source row `s`.
void ZajednickiStupci(QStringList& stupci, QStringList& izrazi) {
    // These columns have the same name in the source row and in the record line, so one loop can
    // build both lists.
    const QStringList s = {"RobaID",
                           "RobaNaziv",
                           "PorezNaDodanuVrijednostID",
                           "PorezNaDodanuVrijednostPosto",
                           "PorezNaPotrosnjuID",
                           "PorezNaPotrosnjuPosto"};
    for (const QString& c : s) {
        stupci << c;
        izrazi << "s." + c + " AS " + c;
    }
    stupci << "PovratnaNaknadaCijena"
           << "StaraPovratnaNaknadaCijena"
           << "IzlazniDokumentID";
    // The return fee goes into both the new and the old column, so the record shows no change in
    // it. The item's own key becomes the back reference by which the line is found again.
    izrazi << "s.PovratnaNaknadaCijena AS PovratnaNaknadaCijena"
           << "s.PovratnaNaknadaCijena AS StaraPovratnaNaknadaCijena"
           << "s.StavkaID AS IzlazniDokumentID";
}

// Cuts the date to whole seconds in a form that Qt::ISODate reads back. The day's header is
// searched by an equal `Datum`, so the same source date must give the same text each time.
QString DatumZapisnika(const QVariant& v) {
    return v.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

} // namespace

// The checks run before any transaction is opened, so an item that does not qualify takes no lock
// and uses up no document number. The query is run once for the fields and its text is used again
// for the price comparison and for the line itself.
bool GenerirajZapisnikOOdobrenomPopustu(ado::TADOConnection& conn, const QString& StavkaID) {
    const QString stavka = KljucLiteral(StavkaID);
    if (stavka.isEmpty())
        return false;
    const QString izvor = IzvorStavke(stavka);
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // An entity without a row, or with no value in this setting, counts as one that levels prices
    // automatically.
    q.SQL.SetText("SELECT i.*, coalesce(ro.RobnoNeRadiAutomatskuNivelaciju, 0) AS BezNivelacije FROM (" +
                  izvor + ") i LEFT JOIN RadneOrganizacije ro ON ro.ID = i.RadnaOrganizacijaID");
    q.Open();
    if (q.IsEmpty() || q.FieldByName("BezNivelacije").AsInteger() == 1)
        return false;

    // The kind chosen in the general settings comes first; the search by name is used only when
    // none is set there.
    QString vrsta =
        TekstIliPrazno(conn, "SELECT p.DefDokumentZapisnikOOdobrenomPopustuID FROM PostavkeOpce p "
                             "WHERE p.DefDokumentZapisnikOOdobrenomPopustuID IS NOT NULL LIMIT 1");
    if (vrsta.isEmpty())
        vrsta = TekstIliPrazno(conn, QString::fromUtf8("SELECT ID FROM FakturiranjeDokumenti WHERE Naziv = "
                                                       "'Zapisnik o odobrenom popustu' ORDER BY ID LIMIT 1"));
    if (vrsta.isEmpty()) {
        framework::ShowMessage(QString::fromUtf8(
            "Nije moguće formirati zapisnik jer ne postoji dokument Zapisnik o odobrenom popustu."));
        return false;
    }

    // The item qualifies: an output kind, quantity and list price not 0, goods not a service and
    // not excluded, the net price with the header's discounts off the list price by more than 0.01.
    const bool kvalificira =
        q.FieldByName("Izlazni").AsInteger() == 1 && !q.FieldByName("NovaProdajnaCijenaSPDVom").IsNull() &&
        q.FieldByName("IzlaznaCijenaCjenikSPDVom").AsFloat() != 0 &&
        q.FieldByName("Usluga").AsInteger() == 0 && q.FieldByName("BezZapisnika").AsInteger() == 0 &&
        conn.ExecuteScalar("SELECT CASE WHEN abs(NovaProdajnaCijenaSPDVom - IzlaznaCijenaCjenikSPDVom) > "
                           "0.01 THEN 1 ELSE "
                           "0 END FROM (" +
                           izvor + ") i")
                .toInt() == 1;
    // The comparison takes the absolute difference, so a price above the list qualifies as well as
    // one below. With a list price of 10.00, 2 pieces for 20.00 and a 10 percent header discount
    // the new price is 18 / 2 = 9.00, and the difference of 1.00 passes; a new price of 9.995
    // would not. The NULL price of an item with quantity 0 is refused before the query runs.
    if (!kvalificira)
        return false;

    const QString ro = q.FieldByName("RadnaOrganizacijaID").AsString();
    const QString pj = q.FieldByName("PoslovnaJedinicaID").AsString();
    const QString datum = DatumZapisnika(q.FieldByName("Datum").Value());
    // The header lookup needs a transaction for its locks. One that is already open is used, and
    // then commit and rollback are left to its owner.
    const bool vlastita = !conn.InTransaction();
    if (vlastita)
        conn.BeginTrans();
    QString zaglavlje;
    try {
        zaglavlje = DajIliDodajZaglavljeDana(conn, ro, pj, vrsta, QDateTime::fromString(datum, Qt::ISODate));
        // Turned into an exception so that a missing number takes the same way out as a database
        // error, with the rollback of an own transaction included.
        if (zaglavlje.isEmpty())
            throw std::runtime_error("Nije moguće dohvatiti sljedeći broj dokumenta.");
    } catch (const std::exception& e) {
        // In the caller's transaction the error goes on unshown, as only its owner can decide
        // about the work done before.
        if (!vlastita)
            throw;
        // The rollback comes before the message, so the day lock is not held while the user reads
        // it.
        conn.RollbackTrans();
        framework::ShowMessage(
            QString::fromUtf8(
                "Greška pri generiranju zapisnika o odobrenom popustu (upis zaglavlja)!\r\n\r\n") +
            TekstGreske(e));
        return false;
    }
    try {
        QStringList stupci, izrazi;
        ZajednickiStupci(stupci, izrazi);
        // In this record the list price plays the old price and the discounted one the new price.
        stupci << "UlaznaKolicina"
               << "StariPDVPosto"
               << "ProdajnaCijenaBezPDVa"
               << "ProdajnaCijenaSPDVom"
               << "StaraProdajnaCijenaBezPDVa"
               << "StaraProdajnaCijenaSPDVom"
               << "ProdajniIznosSPDVom";
        // The last amount is the change in value of the whole quantity and is negative for a
        // discount: (9.00 - 10.00) * 2 = -2.0000. StariPDVPosto takes the goods' rate valid on the
        // date, while the shared columns carry the rate stored on the item.
        izrazi
            << "s.IzlaznaKolicina AS UlaznaKolicina"
            << "s.RobaPDVPosto AS StariPDVPosto"
            << "s.NovaProdajnaCijenaBezPDVa AS ProdajnaCijenaBezPDVa"
            << "s.NovaProdajnaCijenaSPDVom AS ProdajnaCijenaSPDVom"
            << "s.IzlaznaCijenaCjenik AS StaraProdajnaCijenaBezPDVa"
            << "s.IzlaznaCijenaCjenikSPDVom AS StaraProdajnaCijenaSPDVom"
            << "round((s.NovaProdajnaCijenaSPDVom - s.IzlaznaCijenaCjenikSPDVom) * s.IzlaznaKolicina, 4) AS "
               "ProdajniIznosSPDVom";
        UpisiStavkuZapisnika(conn, izvor, zaglavlje, stupci, izrazi);
        // The commit comes only after the line is written, so a failure there also takes back a
        // header added just before and leaves no empty record.
        if (vlastita)
            conn.CommitTrans();
    } catch (const std::exception& e) {
        if (!vlastita)
            throw;
        conn.RollbackTrans();
        framework::ShowMessage(
            QString::fromUtf8("Greška pri generiranju zapisnika o odobrenom popustu (upis stavke)!\r\n\r\n") +
            TekstGreske(e));
        return false;
    }
    return true;
}

bool ObrisiStavkuZapisnikaOOdobrenomPopustu(ado::TADOConnection& conn, const QString& StavkaID, bool tiho) {
    const QString stavka = KljucLiteral(StavkaID);
    if (stavka.isEmpty())
        return false;
    // Asked first so that the user gets the question only when there is something to delete.
    if (conn.ExecuteScalar("SELECT count(*) FROM FakturiranjeStavke WHERE IzlazniDokumentID = " + stavka)
            .toInt() == 0)
        return false;
    // A refusal answers false like a missing line does, so the caller cannot tell the two apart
    // from the result.
    if (!tiho &&
        !framework::AskedYes(QString::fromUtf8("Za ovu stavku postoji Zapisnik o odobrenom popustu\r\npa je "
                                               "potrebno obrisati i taj podatak iz Zapisnika.\r\n\r\nŽelite "
                                               "nastaviti s brisanjem?")))
        return false;
    try {
        // Only lines are named here; their header stays, even when no line is left in it.
        conn.Execute("DELETE FROM FakturiranjeStavke WHERE IzlazniDokumentID = " + stavka);
    } catch (const std::exception& e) {
        framework::ShowMessage("Brisanje stavke zapisnika nije uspjelo!\r\n(IzlazniDokumentID = " + StavkaID +
                               ")\r\n\r\n" + TekstGreske(e));
        // Leaves the routine by an exception, so the true below is reached only after a delete
        // that went through.
        ado::Abort();
    }
    return true;
}

// The previous prices come in as arguments and the new ones are read from the stored item. The
// item must therefore be saved with its new prices before the call, or old and new would come out
// equal.
bool GenerirajZapisnikOPromjeniCijena(ado::TADOConnection& conn, const QString& StavkaID, double Kolicina,
                                      double StaraNabavnaCijena, double StariRUCPosto, double StaraRUCCijena,
                                      double StaraProdajnaCijenaBezPDVa, double StaraProdajnaCijenaSPDVom) {
    const QString stavka = KljucLiteral(StavkaID);
    if (stavka.isEmpty())
        return false;
    // The flags describe the kind for the case that it has to be added.
    ZastavicaDokumenta z;
    z.Dugovni = true;
    z.Prodaja = true;
    // Stands before BeginTrans, so the kind is looked up or added outside the transaction this
    // routine may open below.
    const QString vrsta = DajIliDodajDokumentFakturiranja(
        conn, QString::fromUtf8("Zapisnik o promjeni cijena"),
        QString::fromUtf8("Zapisnik o promjeni cijena"), true, QStringLiteral("ZOPC"), z);
    if (vrsta.isEmpty()) {
        framework::ShowMessage(QString::fromUtf8(
            "Nije moguće formirati zapisnik jer ne postoji dokument Zapisnik o promjeni cijena."));
        return false;
    }
    const QString izvor = IzvorStavke(stavka);
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(izvor);
    q.Open();
    // An item that is not found ends the run quietly; unlike the discount record, there is no test
    // here of whether the price really differs.
    if (q.IsEmpty())
        return false;
    const QString ro = q.FieldByName("RadnaOrganizacijaID").AsString();
    const QString pj = q.FieldByName("PoslovnaJedinicaID").AsString();
    const QString datum = DatumZapisnika(q.FieldByName("Datum").Value());
    const bool vlastita = !conn.InTransaction();
    if (vlastita)
        conn.BeginTrans();
    // The shared way out of both catch blocks. It rolls back only a transaction opened here, and
    // does so before the message, and its false becomes the routine's answer.
    auto odustani = [&](const QString& poruka, const std::exception& e) {
        if (vlastita)
            conn.RollbackTrans();
        framework::ShowMessage(poruka + "\r\n\r\n" + TekstGreske(e));
        return false;
    };
    QString zaglavlje;
    try {
        zaglavlje = DajIliDodajZaglavljeDana(conn, ro, pj, vrsta, QDateTime::fromString(datum, Qt::ISODate));
        if (zaglavlje.isEmpty())
            throw std::runtime_error("Nije moguće dohvatiti sljedeći broj dokumenta.");
    } catch (const std::exception& e) {
        return odustani(
            QString::fromUtf8("Greška pri generiranju zapisnika o promjeni cijena (upis zaglavlja)!"), e);
    }
    try {
        // The caller's quantity, not the one stored on the item, goes into the line and into both
        // amounts calculated from it.
        const QString kolicina = BrojLiteral(Kolicina);
        QStringList stupci, izrazi;
        ZajednickiStupci(stupci, izrazi);
        stupci << "UlaznaKolicina"
               << "UlaznaNabavnaCijena"
               << "UlaznaNabavnaCijenaIznos"
               << "RUCPosto"
               << "RUCCijena"
               << "RUCIznos"
               << "ProdajnaCijenaBezPDVa"
               << "ProdajnaCijenaSPDVom"
               << "StaraProdajnaCijenaBezPDVa"
               << "StaraProdajnaCijenaSPDVom"
               << "StaraNabavnaCijena"
               << "StariRUCPosto"
               << "StaraRUCCijena"
               << "ProdajniIznosSPDVom";
        // With quantity 10, a purchase price of 8.00 and a selling price raised from 12.00 to
        // 12.50, the purchase amount is 80.00 and the change in value (12.50 - 12.00) * 10 =
        // 5.0000; a lowered price gives a negative amount. The purchase price can be rounded here
        // because the source query already casts it to numeric.
        izrazi << kolicina + "::numeric AS UlaznaKolicina"
               << "s.UlaznaNabavnaCijena AS UlaznaNabavnaCijena"
               << "round(" + kolicina + " * s.UlaznaNabavnaCijena, 2) AS UlaznaNabavnaCijenaIznos"
               << "s.RUCPosto AS RUCPosto"
               << "s.RUCCijena AS RUCCijena"
               << "s.RUCIznos AS RUCIznos"
               << "s.ProdajnaCijenaBezPDVa AS ProdajnaCijenaBezPDVa"
               << "s.ProdajnaCijenaSPDVom AS ProdajnaCijenaSPDVom"
               << BrojLiteral(StaraProdajnaCijenaBezPDVa) + "::numeric AS StaraProdajnaCijenaBezPDVa"
               << BrojLiteral(StaraProdajnaCijenaSPDVom) + "::numeric AS StaraProdajnaCijenaSPDVom"
               << BrojLiteral(StaraNabavnaCijena) + "::numeric AS StaraNabavnaCijena"
               << BrojLiteral(StariRUCPosto) + "::numeric AS StariRUCPosto"
               << BrojLiteral(StaraRUCCijena) + "::numeric AS StaraRUCCijena"
               << "round((s.ProdajnaCijenaSPDVom - " + BrojLiteral(StaraProdajnaCijenaSPDVom) + ") * " +
                      kolicina + ", 4) AS ProdajniIznosSPDVom";
        // A second run for the same item and header rewrites its line with the latest figures
        // instead of adding another.
        UpisiStavkuZapisnika(conn, izvor, zaglavlje, stupci, izrazi);
        if (vlastita)
            conn.CommitTrans();
    } catch (const std::exception& e) {
        return odustani(
            QString::fromUtf8("Greška pri generiranju zapisnika o promjeni cijena (upis stavke)!"), e);
    }
    return true;
}

} // namespace funkcije
