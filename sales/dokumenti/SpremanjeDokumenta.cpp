#include "sales/dokumenti/SpremanjeDokumenta.h"

#include "framework/Upit.h"
#include "funkcije/FiskalniRacun.h"
#include "funkcije/Numeracija.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sales {

namespace {

QVariant realni(long double x) {
    return QVariant(static_cast<double>(x));
}

SpremljeniDokument spremi(ado::TADOConnection& conn, const NoviDokumentProdaje& d,
                          const QList<NovaStavkaProdaje>& stavke) {
    SpremljeniDokument rezultat;
    const QDateTime sada = QDateTime::currentDateTime();
    framework::UTransakciji(conn, [&] {
        PravilaZaglavljaProdaje pravila(conn);
        // The next number under the counter's lock is taken by the header's own statement (the
        // numbering function of every other path, one round trip less); the number and the
        // discounts come back as the header stores them, for the total below.
        const funkcije::BrojacProdaje brojac =
            funkcije::BrojacDokumentaProdaje(d.kljuc.radnaOrganizacijaID, d.kljuc.dokumentID,
                                             d.kljuc.poslovnaJedinicaID, d.kljuc.datum.year());
        ado::TADOQuery zaglavlje;
        zaglavlje.SetConnection(&conn);
        zaglavlje.CommandTimeout = std::max(conn.CommandTimeout, funkcije::kSekundiBrojanja);
        zaglavlje.SQL.SetText(
            "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
            "DokumentFakturiranjaID, Datum, Broj, PoslovniPartnerID, PoslovniPartner, FakturiraID, "
            "NacinPlacanjaID, Valuta, Popust1, Popust2, Provizija, InsertUser, UpdateUser, InsertTime, "
            "UpdateTime) VALUES (:ro, :pj, :dok, :datum, (SELECT CAST(ISNULL(FunkcijeSljedeciBroj(:brojac, "
            ":upit, NULL), 0) AS integer)), :partner, :partnerNaziv, :fakturira, "
            ":nacin, :valuta, :p1, :p2, :prov, :korisnik, :korisnik, :sada, :sada) RETURNING ID, Broj, "
            "ISNULL(Popust1, 0) AS Popust1, ISNULL(Popust2, 0) AS Popust2, ISNULL(Provizija, 0) AS "
            "Provizija");
        for (const framework::Vrijednost& v : std::initializer_list<framework::Vrijednost>{
                 {"ro", GuidParametar(d.kljuc.radnaOrganizacijaID)},
                 {"pj", GuidParametar(d.kljuc.poslovnaJedinicaID)},
                 {"dok", GuidParametar(d.kljuc.dokumentID)},
                 {"datum", QDateTime(d.kljuc.datum, QTime(0, 0))},
                 {"brojac", brojac.kljuc},
                 {"upit", brojac.upit},
                 {"partner", GuidParametar(d.poslovniPartnerID)},
                 {"partnerNaziv", d.poslovniPartner},
                 {"fakturira", GuidParametar(d.fakturiraID)},
                 {"nacin", GuidParametar(d.nacinPlacanjaID)},
                 {"valuta", d.valuta.isValid() ? QVariant(QDateTime(d.valuta, QTime(0, 0))) : QVariant()},
                 {"p1", realni(d.popust1)},
                 {"p2", realni(d.popust2)},
                 {"prov", realni(d.provizija)},
                 {"korisnik", d.korisnik},
                 {"sada", sada}})
            zaglavlje.Parameters.ParamByName(v.first).SetValue(v.second);
        zaglavlje.Open();
        rezultat.id = zaglavlje.FieldByName("ID").AsString();
        rezultat.broj = zaglavlje.FieldByName("Broj").AsInteger();
        const funkcije::PopustiZaglavlja popusti{zaglavlje.FieldByName("Popust1").AsFloat(),
                                                 zaglavlje.FieldByName("Popust2").AsFloat(),
                                                 zaglavlje.FieldByName("Provizija").AsFloat()};
        if (!stavke.isEmpty()) {
            // All items in one statement, their values as one JSON parameter.
            QJsonArray redovi;
            for (int i = 0; i < stavke.size(); ++i) {
                const NovaStavkaProdaje& st = stavke[i];
                ObracunStavke o(st.nacin, st.vrijednosti);
                o.Naprijed();
                auto id = [](const QString& g) { return g.isEmpty() ? QJsonValue() : QJsonValue(g); };
                // A value that is no finite number is refused before anything is written; JSON
                // would carry it as null. Taxes of -100 % divide the gross by zero: refused too,
                // though the line without VAT may come out finite.
                const bool nultiDjelitelj = 100 + o.s.V + o.s.P == 0;
                auto n = [i, nultiDjelitelj](long double x) {
                    if (!std::isfinite(x) || nultiDjelitelj)
                        throw std::invalid_argument(
                            QStringLiteral("Stavka %1: iznos nije konačan broj. Provjerite količinu, cijenu, "
                                           "rabat i stopu poreza.")
                                .arg(i + 1)
                                .toStdString());
                    return QJsonValue(static_cast<double>(x));
                };
                redovi.append(QJsonObject{{"rb", i + 1},
                                          {"roba", id(st.robaID)},
                                          {"naziv", st.robaNaziv},
                                          {"namjena", id(st.namjenaID)},
                                          {"pdv", id(st.porezNaDodanuVrijednostID)},
                                          {"q", n(o.s.Q)},
                                          {"c", n(o.s.C)},
                                          {"rp", n(o.s.R)},
                                          {"rc", n(o.s.RC)},
                                          {"ri", n(o.s.RI)},
                                          {"v", n(o.s.V)},
                                          {"p", n(o.s.P)},
                                          {"nc", n(o.s.N)},
                                          {"ni", n(o.s.NI)},
                                          {"i", n(o.s.I)}});
            }
            framework::Izvrsi(
                conn,
                "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, NamjenaID, "
                "PorezNaDodanuVrijednostID, IzlaznaKolicina, IzlaznaCijena, IzlazniRabatPosto, "
                "IzlazniRabatCijena, "
                "IzlazniRabatIznos, PorezNaDodanuVrijednostPosto, PorezNaPotrosnjuPosto, "
                "PovratnaNaknadaCijena, "
                "PovratnaNaknadaIznos, IzlazniIznos, StanjeNabavno, InsertUser, UpdateUser, InsertTime, "
                "UpdateTime, InsertServer) "
                "SELECT :z, x.rb, x.roba, x.naziv, x.namjena, x.pdv, x.q, x.c, x.rp, x.rc, x.ri, x.v, x.p, "
                "x.nc, "
                "x.ni, x.i, x.q, :korisnik, :korisnik, :sada, :sada, s.naziv "
                "FROM jsonb_to_recordset(CAST(:stavke AS jsonb)) AS x(rb integer, roba uuid, naziv text, "
                "namjena uuid, "
                "pdv uuid, q numeric, c double precision, rp double precision, rc double precision, ri "
                "numeric, "
                "v numeric, p double precision, nc numeric, ni numeric, i numeric) "
                // The server's name read once for all lines (OFFSET 0 keeps the planner from
                // pulling the call up into every line): the lines come with every entry value,
                // so the database's per-line fill-in does not run for them.
                "CROSS JOIN (SELECT fn_NazivServera() AS naziv OFFSET 0) s",
                {{"z", rezultat.id},
                 {"korisnik", d.korisnik},
                 {"sada", sada},
                 {"stavke", QString::fromUtf8(QJsonDocument(redovi).toJson(QJsonDocument::Compact))}});
        }
        rezultat.iznos = pravila.OsvjeziZaglavlje(rezultat.id, d.kljuc.radnaOrganizacijaID, popusti);
    });
    return rezultat;
}

constexpr int kPokusajaUpisa = 5;

} // namespace

SpremljeniDokument SpremiDokumentProdaje(ado::TADOConnection& conn, const NoviDokumentProdaje& d,
                                         const QList<NovaStavkaProdaje>& stavke) {
    // A header of the same number that a user typed by hand on a screen meanwhile: the unique
    // index refuses this one, and the next attempt numbers past it. Inside the caller's
    // transaction the caller decides.
    if (conn.InTransaction())
        return spremi(conn, d, stavke);
    for (int i = 1;; ++i) {
        try {
            return spremi(conn, d, stavke);
        } catch (const ado::EDatabaseError& e) {
            if (e.sqlState() != QLatin1String("23505") || i >= kPokusajaUpisa)
                throw;
        }
    }
}

} // namespace sales
