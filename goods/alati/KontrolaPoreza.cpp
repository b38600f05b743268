/*
 * Finds document lines whose stored tax or rate disagrees with the goods item and rewrites them.
 * One SQL text serves both modules and both taxes: prefiksTablice picks the tables,
 * prefiksKolonePoreza the columns, and the conditions add or leave out clauses. Razlike reads the
 * differing lines into a list that is meant to be handed to ObaviKorekciju. That method works from
 * the list and the conditions alone, so both calls need the same module and kind of tax. Its
 * result collects the count and the skipped lines, which Poruka turns into one message.
 */
#include "goods/alati/KontrolaPoreza.h"

#include "framework/Upit.h"
#include "goods/alati/OsnovaAlata.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QDateTime>
#include <QUuid>
#include <stdexcept>

namespace goods::alati {

// Two values give four outcomes: a count of zero or not, with exceptions or without. Three
// corrected lines and no exceptions end in "ZA 3 STAVKI"; with exceptions their list follows after
// an empty line.
QString RezultatKorekcije::Poruka() const {
    if (Ispravljeno == 0)
        return Izuzeci.isEmpty()
                   ? QStringLiteral("POD ZADANIM UVJETIMA NIJE BILO STAVKI ZA KOREKCIJU POREZA")
                   : QStringLiteral("KOREKCIJA POREZA NIJE OBAVLJENA ZBOG OVIH IZUZETAKA:\r\n\r\n") + Izuzeci;
    const QString n = QStringLiteral("KOREKCIJA POREZA JE OBAVLJENA ZA ") + QString::number(Ispravljeno);
    return Izuzeci.isEmpty() ? n + QStringLiteral(" STAVKI")
                             : n + QStringLiteral(" STAVKI UZ OVE IZUZETKE:\r\n\r\n") + Izuzeci;
}

QString KontrolaPoreza::porezNaslov() const {
    return u_.Vrsta == VrstaKontrole::PDV ? QStringLiteral("Poreza na dodanu vrijednost")
                                          : QStringLiteral("Poreza na potrošnju");
}

// The result becomes the start of table names inside the SQL, so it comes from these literals
// only: "Prodaja" leads to FakturiranjeStavke and FakturiranjeZaglavlja. The comparison is exact,
// and another module name throws before a query is built.
QString KontrolaPoreza::prefiksTablice() const {
    if (u_.Modul == QLatin1String("Prodaja"))
        return QStringLiteral("Fakturiranje");
    if (u_.Modul == QLatin1String("POS blagajna"))
        return QStringLiteral("POSBlagajna");
    throw std::invalid_argument("KontrolaPoreza: nepoznat modul");
}

// The same prefix fits the line and the goods item: PDV gives PorezNaDodanuVrijednostID on both,
// and PorezNaDodanuVrijednostPosto on the line.
QString KontrolaPoreza::prefiksKolonePoreza() const {
    return u_.Vrsta == VrstaKontrole::PDV ? QStringLiteral("PorezNaDodanuVrijednost")
                                          : QStringLiteral("PorezNaPotrosnju");
}

QVector<RazlikaPoreza> KontrolaPoreza::Razlike() const {
    const QString t = prefiksTablice(), k = prefiksKolonePoreza();
    const QString stope = u_.Vrsta == VrstaKontrole::PDV ? QStringLiteral("PoreziNaDodanuVrijednostStavke")
                                                         : QStringLiteral("PoreziNaPotrosnjuStavke");
    // The subquery takes the newest rate whose start lies before the document date plus one day,
    // so a rate starting on the document's own day already counts. The outer SELECT is needed
    // because a WHERE cannot refer to the computed RobaPorezPosto on its own level.
    QString sql =
        QStringLiteral(
            "SELECT * FROM (SELECT r.Naziv AS RobaNaziv, r.Oznaka AS RobaOznaka, z.Datum, z.Broj, d.Naziv AS "
            "DokumentNaziv, trim(coalesce(z.FisZastitniKodIzdavatelja, '')) AS FisZKI, s.ID AS StavkaID, "
            "s.%2Posto AS StavkePorezPosto, s.%2ID AS StavkePorezID, r.%2ID AS RobaPorezID, (SELECT "
            "p.Stopa FROM %3 p WHERE p.ZaglavljeID = r.%2ID AND p.OdDatuma < z.Datum + interval '1 day' "
            "ORDER BY p.OdDatuma DESC LIMIT 1) AS RobaPorezPosto FROM %1Stavke s JOIN %1Zaglavlja z ON "
            "z.ID = s.ZaglavljeID JOIN FakturiranjeRoba r ON r.ID = s.RobaID JOIN FakturiranjeDokumenti d "
            "ON d.ID = z.DokumentFakturiranjaID JOIN FakturiranjePoslovneJedinice pj ON pj.ID = "
            "z.PoslovnaJedinicaID WHERE z.RadnaOrganizacijaID = :ro AND z.PoslovnaJedinicaID = :pj")
            .arg(t, k, stope);
    // A chosen kind settles the direction by itself; Ulazni matters only without one.
    if (!u_.DokumentID.isEmpty())
        sql += QStringLiteral(" AND z.DokumentFakturiranjaID = :dok");
    else
        sql += u_.Ulazni ? QStringLiteral(" AND d.Ulazni = 1") : QStringLiteral(" AND d.Izlazni = 1");
    if (u_.Od.isValid())
        sql += QStringLiteral(" AND z.Datum >= :od AND z.Datum < :do");
    // For this tax a unit without PorezNaPotrosnju = 1 yields an empty list.
    if (u_.Vrsta == VrstaKontrole::PNP)
        sql += QStringLiteral(" AND pj.PorezNaPotrosnju = 1");
    // A missing rate counts as 0, so a line without a rate matches an item without one, while 25
    // against 13 is listed. A plain <> with NULL on one side would give NULL and hide the line.
    sql += QStringLiteral(") x WHERE coalesce(StavkePorezID, '00000000-0000-0000-0000-000000000000') <> "
                          "coalesce(RobaPorezID, '00000000-0000-0000-0000-000000000000') OR "
                          "coalesce(StavkePorezPosto, 0) <> coalesce(RobaPorezPosto, 0) ORDER BY RobaNaziv, "
                          "DokumentNaziv, Broj");
    ado::TADOQuery q(nullptr, QStringLiteral("qRazlike"));
    q.SetConnection(&conn_);
    q.SQL.SetText(sql);
    q.Parameters.ParamByName("ro").SetValue(BezZagrada(u_.RadnaOrganizacijaID), ado::ftGuid);
    q.Parameters.ParamByName("pj").SetValue(BezZagrada(u_.PoslovnaJedinicaID), ado::ftGuid);
    // Optional parameters are bound under the same tests that added their placeholders; the two
    // places must change together.
    if (!u_.DokumentID.isEmpty())
        q.Parameters.ParamByName("dok").SetValue(BezZagrada(u_.DokumentID), ado::ftGuid);
    if (u_.Od.isValid()) {
        q.Parameters.ParamByName("od").SetValue(QDateTime(u_.Od, QTime(0, 0)));
        // The day Do is included, as the bound is midnight of the day after it. Do is read only
        // when Od is valid, so a range needs both.
        q.Parameters.ParamByName("do").SetValue(QDateTime(u_.Do.addDays(1), QTime(0, 0)));
    }
    q.Open();
    QVector<RazlikaPoreza> r;
    for (q.First(); !q.Eof(); q.Next()) {
        RazlikaPoreza x;
        x.RobaNaziv = q.FieldByName("RobaNaziv").AsString();
        x.RobaOznaka = q.FieldByName("RobaOznaka").AsString();
        x.DokumentNaziv = q.FieldByName("DokumentNaziv").AsString();
        x.FisZKI = q.FieldByName("FisZKI").AsString();
        x.StavkaID = q.FieldByName("StavkaID").AsString();
        x.RobaPorezID = q.FieldByName("RobaPorezID").AsString();
        x.Datum = q.FieldByName("Datum").AsDate();
        x.Broj = q.FieldByName("Broj").AsInteger();
        x.StavkePorezPosto = q.FieldByName("StavkePorezPosto").AsString();
        x.RobaPorezPosto = q.FieldByName("RobaPorezPosto").AsString();
        r << x;
    }
    return r;
}

RezultatKorekcije KontrolaPoreza::ObaviKorekciju(const QVector<RazlikaPoreza>& razlike) {
    const QString t = prefiksTablice(), k = prefiksKolonePoreza();
    RezultatKorekcije r;
    framework::UTransakciji(conn_, [&] {
        ado::TADOQuery q(nullptr, QStringLiteral("qKorekcija"));
        q.SetConnection(&conn_);
        // The statement text is set once and only its three parameters change per line. The rate
        // arrives as text, hence the CAST.
        q.SQL.SetText(
            QStringLiteral("UPDATE %1Stavke SET %2ID = :porez, %2Posto = CAST(:stopa AS numeric) WHERE ID = "
                           ":id")
                .arg(t, k));
        for (const RazlikaPoreza& x : razlike) {
            // The value Razlike read into the list decides here; the database is not asked again.
            if (!x.FisZKI.isEmpty()) {
                r.Izuzeci += QStringLiteral("Korekcija ") + porezNaslov() + QStringLiteral(" za stavku (") +
                             x.StavkaID + QStringLiteral(") nije moguća jer je u procesu fiskalizacije\r\n");
                continue;
            }
            // An item without a tax clears both columns of the line. An item with a tax but no
            // rate on the date still gives its ID, with a NULL rate.
            const bool bez = x.RobaPorezID.isEmpty();
            q.Parameters.ParamByName("porez").SetValue(bez ? QVariant() : QVariant(BezZagrada(x.RobaPorezID)),
                                                       ado::ftGuid);
            q.Parameters.ParamByName("stopa").SetValue(
                bez || x.RobaPorezPosto.isEmpty() ? QVariant() : QVariant(x.RobaPorezPosto));
            q.Parameters.ParamByName("id").SetValue(BezZagrada(x.StavkaID), ado::ftGuid);
            // Each line stands by itself (the data layer rolls a refused statement back to its own
            // savepoint): a refused one is named and the others are corrected.
            try {
                r.Ispravljeno += q.ExecSQL();
            } catch (const std::exception& e) {
                r.Izuzeci += QStringLiteral("GREŠKA: Neuspjelo ažuriranje poreza za stavku (") + x.StavkaID +
                             QStringLiteral(")\r\n") + QString::fromUtf8(e.what()) +
                             QStringLiteral("\r\n\r\n");
            }
        }
    });
    return r;
}

} // namespace goods::alati
