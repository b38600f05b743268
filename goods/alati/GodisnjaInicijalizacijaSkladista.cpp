/*
 * Opens a unit's stock for a new year from the documents of the old one. The closing quantity and
 * value of each goods item are summed, turned into a unit cost and amounts with and without VAT,
 * converted to the other currency when the year change requires it, and inserted as the lines of
 * one new document. Pokreni does this in one transaction, in the order lock, check, header, lines.
 */
#include "goods/alati/GodisnjaInicijalizacijaSkladista.h"

#include "framework/Upit.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/alati/OsnovaAlata.h"
#include "goods/nabava/GodisnjaInicijalizacija.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QDateTime>
#include <QUuid>
#include <stdexcept>

namespace goods::alati {

namespace {

// The rounding of amounts: moved by 0.0000000001 away from zero, then to 4 decimals.
QString r4(const QString& x) {
    // The small shift helps quotients that fall just short of a half: 1.00004999995 becomes
    // 1.00005000005 and rounds to 1.0001 instead of 1.0000. The sign makes negative amounts move
    // the other way, and 0 stays 0. The expression is written into the SQL twice, so it must be
    // free of side effects.
    return QStringLiteral("round((%1) + sign(%1) * 0.0000000001, 4)").arg(x);
}

} // namespace

// An opening document counts if it has the unit and the date and either the chosen kind or the
// kind with the fixed name, so choosing another kind does not get round the check.
bool GodisnjaInicijalizacijaSkladista::Postoji() const {
    return !framework::Skalar(
                conn_,
                QStringLiteral("SELECT 1 FROM FakturiranjeZaglavlja z WHERE z.PoslovnaJedinicaID = :pj "
                               "AND z.Datum = :datum AND (z.DokumentFakturiranjaID = :dok OR "
                               "z.DokumentFakturiranjaID IN (SELECT ID FROM FakturiranjeDokumenti "
                               "WHERE Naziv = 'Temeljnica početnog stanja')) LIMIT 1"),
                {{"pj", BezZagrada(u_.PoslovnaJedinicaID)},
                 {"datum", QDateTime(u_.Datum, QTime(0, 0))},
                 {"dok", BezZagrada(u_.DokumentID)}})
                .isNull();
}

QString GodisnjaInicijalizacijaSkladista::UpitStanja() const {
    return QStringLiteral(
        "SELECT s.RobaID, r.Naziv, r.PorezNaDodanuVrijednostID AS PdvID, "
        "sum(CASE WHEN d.Ulazni = 1 THEN coalesce(s.UlaznaKolicina, 0) WHEN d.Izlazni = 1 THEN "
        "-coalesce(s.IzlaznaKolicina, 0) ELSE 0 END) AS Stanje, "
        "sum(CASE WHEN d.Dugovni = 1 THEN coalesce(s.UlaznaNabavnaCijenaIznos, 0) ELSE 0 END) - "
        "sum(CASE WHEN d.Potrazni = 1 THEN coalesce(s.IzlaznaNabavnaCijenaIznos, 0) ELSE 0 END) AS Saldo "
        "FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID "
        "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
        "JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
        "WHERE z.PoslovnaJedinicaID = :pj AND z.Godina = :godina AND coalesce(r.Usluga, 0) = 0 "
        "GROUP BY s.RobaID, r.Naziv, r.PorezNaDodanuVrijednostID");
}

void GodisnjaInicijalizacijaSkladista::Pokreni(QString* zaglavljeID, int* stavki) {
    const QDate kraj(u_.IzGodine, 12, 31);
    const bool prijelaz = Prijelaz();
    double tecaj = 0;
    QString op;
    if (prijelaz) {
        // The rate and its operator are both taken for the last day of the old year, the day the
        // stock is carried over from.
        tecaj = funkcije::TecajValuteIskaza(conn_, true, QDateTime(kraj, QTime(0, 0)));
        op = funkcije::OperatorPretvaranjaIskaza(conn_, true, QDateTime(kraj, QTime(0, 0)));
    }
    // The conversion of one value into the display currency, then to 4 decimals: multiplied or
    // divided by the rate as its operator says; without a rate, or with an operator that says
    // neither, 0 (as the conversion of one amount gives).
    const bool pretvara = tecaj != 0 && (op == QLatin1String("/") || op == QLatin1String("*"));
    // Without a currency change the expression is passed through as it is. The operator goes into
    // the SQL text itself, which works because only "/" and "*" get past the check of pretvara.
    const auto conv = [&](const QString& x) {
        if (!prijelaz)
            return x;
        if (!pretvara)
            return QStringLiteral("0");
        return r4(QStringLiteral("(%1) %2 CAST(:tecaj AS numeric)").arg(x, op));
    };
    // Items with no stock are dropped in a, before b divides by the quantity. Each amount is
    // rounded by itself: 3 pieces worth 10.00 at 25 % give a unit cost of 3.3333 and an amount of
    // 10.0000, not 9.9999, and with VAT 4.1666 and 12.5000. An item without a rate counts as 0 %
    // in the sums but keeps NULL as its percentage.
    const QString sql =
        QStringLiteral("WITH st AS (") + UpitStanja() +
        QStringLiteral(
            "), a AS (SELECT st.*, (SELECT t.Stopa FROM PoreziNaDodanuVrijednostStavke t WHERE "
            "t.ZaglavljeID = st.PdvID AND t.OdDatuma < :krajSljedeci ORDER BY t.OdDatuma DESC LIMIT 1) "
            "AS Stopa FROM st WHERE Stanje <> 0), "
            "b AS (SELECT a.*, %1 AS C, %2 AS I FROM a), "
            "c AS (SELECT b.*, %3 AS CS, %4 AS IS_ FROM b) "
            "INSERT INTO FakturiranjeStavke (ID, ZaglavljeID, RedniBroj, RobaID, RobaNaziv, UlaznaKolicina, "
            "PorezNaDodanuVrijednostID, PorezNaDodanuVrijednostPosto, UlaznaNabavnaCijena, "
            "UlaznaNabavnaCijenaIznos, UlaznaCijenaBezPDVa, UlazniIznosBezPDVa, UlaznaCijenaSPDVom, "
            "UlazniIznosSPDVom) SELECT gen_random_uuid(), :z, row_number() OVER (ORDER BY c.Naziv, "
            "c.RobaID), c.RobaID, c.Naziv, c.Stanje, c.PdvID, c.Stopa, %5, %6, %5, %6, %7, %8 FROM c")
            .arg(r4(QStringLiteral("a.Saldo / a.Stanje")), r4(QStringLiteral("a.Saldo")),
                 r4(QStringLiteral("(coalesce(b.Stopa, 0) / 100 + 1) * b.C")),
                 r4(QStringLiteral("(coalesce(b.Stopa, 0) / 100 + 1) * b.I")), conv(QStringLiteral("c.C")),
                 conv(QStringLiteral("c.I")), conv(QStringLiteral("c.CS")), conv(QStringLiteral("c.IS_")));
    framework::UTransakciji(conn_, [&] {
        // Two workstations opening the same unit run one after the other, and the second finds the
        // first one's document.
        goods::nabava::GodisnjaInicijalizacija::ZakljucajPocetnoStanje(conn_, u_.PoslovnaJedinicaID);
        // The check has to follow the lock; made earlier, two runs could both find nothing.
        // Throwing here comes before the header is created.
        if (Postoji())
            throw std::runtime_error("Početno stanje već postoji.");
        // The lines refer to this header, so it is created first. It is made even if no item has
        // stock, and the number of lines is then 0.
        const QString z = goods::nabava::GodisnjaInicijalizacija::NovoZaglavlje(
            conn_, u_.RadnaOrganizacijaID, u_.PoslovnaJedinicaID, u_.DokumentID, u_.Datum);
        ado::TADOQuery q(nullptr, QStringLiteral("qStanje"));
        q.SetConnection(&conn_);
        q.CommandTimeout = 600;
        q.SQL.SetText(sql);
        q.Parameters.ParamByName("pj").SetValue(BezZagrada(u_.PoslovnaJedinicaID), ado::ftGuid);
        q.Parameters.ParamByName("godina").SetValue(u_.IzGodine);
        // The bound is 1 January and exclusive, so a VAT rate that starts on 31 December still
        // counts and one that starts on 1 January does not.
        q.Parameters.ParamByName("krajSljedeci").SetValue(QDateTime(kraj.addDays(1), QTime(0, 0)));
        q.Parameters.ParamByName("z").SetValue(BezZagrada(z), ado::ftGuid);
        // The text contains :tecaj only when a conversion takes place. The rate goes in as text
        // with 15 significant digits and is cast to numeric in the SQL, so the arithmetic stays
        // decimal.
        if (prijelaz && pretvara)
            q.Parameters.ParamByName("tecaj").SetValue(QString::number(tecaj, 'g', 15));
        q.ExecSQL();
        // Both results are optional and are set only after the insert has succeeded, so an earlier
        // error leaves the caller's variables as they were.
        if (zaglavljeID)
            *zaglavljeID = z;
        if (stavki)
            *stavki = q.RowsAffected();
    });
}

} // namespace goods::alati
