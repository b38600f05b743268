#include "sales/dokumenti/SpremanjeDokumenta.h"

#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QDateTime>

namespace sales {

namespace {

QVariant realni(long double x) {
    return QVariant(static_cast<double>(x));
}

} // namespace

SpremljeniDokument SpremiDokumentProdaje(ado::TADOConnection& conn, const NoviDokumentProdaje& d,
                                         const QList<NovaStavkaProdaje>& stavke) {
    SpremljeniDokument rezultat;
    const QDateTime sada = QDateTime::currentDateTime();
    framework::UTransakciji(conn, [&] {
        PravilaZaglavljaProdaje pravila(conn);
        rezultat.broj = pravila.IduciBrojZakljucano(d.kljuc);
        rezultat.id =
            framework::Skalar(
                conn,
                "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                "DokumentFakturiranjaID, Datum, Broj, PoslovniPartnerID, PoslovniPartner, FakturiraID, "
                "NacinPlacanjaID, Valuta, Popust1, Popust2, Provizija, InsertUser, UpdateUser, InsertTime, "
                "UpdateTime) VALUES (:ro, :pj, :dok, :datum, :broj, :partner, :partnerNaziv, :fakturira, "
                ":nacin, :valuta, :p1, :p2, :prov, :korisnik, :korisnik, :sada, :sada) RETURNING ID",
                {{"ro", GuidParametar(d.kljuc.radnaOrganizacijaID)},
                 {"pj", GuidParametar(d.kljuc.poslovnaJedinicaID)},
                 {"dok", GuidParametar(d.kljuc.dokumentID)},
                 {"datum", QDateTime(d.kljuc.datum, QTime(0, 0))},
                 {"broj", rezultat.broj},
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
                .toString();
        if (!stavke.isEmpty()) {
            // One statement for all items; the values go in as parameters.
            ado::TADOQuery q(nullptr, QStringLiteral("qStavkeDokumenta"));
            q.SetConnection(&conn);
            QString sql = QStringLiteral(
                "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, NamjenaID, "
                "PorezNaDodanuVrijednostID, IzlaznaKolicina, IzlaznaCijena, IzlazniRabatPosto, "
                "IzlazniRabatCijena, "
                "IzlazniRabatIznos, PorezNaDodanuVrijednostPosto, PorezNaPotrosnjuPosto, "
                "PovratnaNaknadaCijena, "
                "PovratnaNaknadaIznos, IzlazniIznos, StanjeNabavno, InsertUser, UpdateUser, InsertTime, "
                "UpdateTime) VALUES ");
            for (int i = 0; i < stavke.size(); ++i)
                sql += QStringLiteral(
                           "%1(:z, %2, :r%2, :rn%2, :n%2, :pdv%2, :q%2, :c%2, :rp%2, :rc%2, :ri%2, "
                           ":v%2, :p%2, :nc%2, :ni%2, :i%2, :q%2, :korisnik, :korisnik, :sada, :sada)")
                           .arg(i ? QStringLiteral(", ") : QString())
                           .arg(i + 1);
            q.SQL.SetText(sql);
            q.Parameters.ParamByName("z").SetValue(rezultat.id);
            q.Parameters.ParamByName("korisnik").SetValue(d.korisnik);
            q.Parameters.ParamByName("sada").SetValue(sada);
            for (int i = 0; i < stavke.size(); ++i) {
                const NovaStavkaProdaje& st = stavke[i];
                ObracunStavke o(st.nacin, st.vrijednosti);
                o.Naprijed();
                const QString n = QString::number(i + 1);
                auto postavi = [&](const char* ime, const QVariant& v) {
                    q.Parameters.ParamByName(QLatin1String(ime) + n).SetValue(v);
                };
                postavi("r", GuidParametar(st.robaID));
                postavi("rn", st.robaNaziv);
                postavi("n", GuidParametar(st.namjenaID));
                postavi("pdv", GuidParametar(st.porezNaDodanuVrijednostID));
                postavi("q", realni(o.s.Q));
                postavi("c", realni(o.s.C));
                postavi("rp", realni(o.s.R));
                postavi("rc", realni(o.s.RC));
                postavi("ri", realni(o.s.RI));
                postavi("v", realni(o.s.V));
                postavi("p", realni(o.s.P));
                postavi("nc", realni(o.s.N));
                postavi("ni", realni(o.s.NI));
                postavi("i", realni(o.s.I));
            }
            q.ExecSQL();
        }
        pravila.OsvjeziZaglavlje(rezultat.id, d.kljuc.radnaOrganizacijaID);
        rezultat.iznos = framework::Skalar(conn,
                                           "SELECT CAST(IznosUkupnoPotrazuje AS double precision) FROM "
                                           "FakturiranjeZaglavlja WHERE ID = :id",
                                           {{"id", rezultat.id}})
                             .toDouble();
    });
    return rezultat;
}

} // namespace sales
