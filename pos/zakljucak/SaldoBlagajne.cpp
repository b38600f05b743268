#include "pos/zakljucak/SaldoBlagajne.h"

#include "framework/Poruke.h"
#include "funkcije/PologBlagajne.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"
#include "pos/sale/SqlVrijednosti.h"
#include "shell/CommonSql.h"

#include <functional>
#include <stdexcept>

namespace pos {

const char kGotovinskiRacuniJoin[] =
    " JOIN FakturiranjeDokumenti gd ON gd.ID = z.DokumentFakturiranjaID"
    " JOIN FakturiranjeKlaseDokumenata gk ON gk.ID = gd.KlasaID AND gk.Naziv = 'Gotovinski računi'";

namespace {

void zaSvakiRedSalda(ado::TADOConnection& conn, const QString& sql,
                     const std::function<void(ado::TADOQuery&)>& red) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        red(q);
}

rtl::Currency iznosSalda(ado::TADOQuery& q, const char* polje) {
    const ado::TField& f = q.FieldByName(QString::fromLatin1(polje));
    return f.IsNull() ? rtl::Currency() : f.AsCurrency();
}

QString tekstSalda(ado::TADOQuery& q, const char* polje) {
    return q.FieldByName(QString::fromLatin1(polje)).AsString().trimmed();
}

} // namespace

QString SaldoBlagajne::Uvjet(const UvjetiSalda& u, bool sRasponom) const {
    QString w = " z.RadnaOrganizacijaID = " + KljucIliNull(u.RadnaOrganizacijaID) +
                " AND z.PoslovnaJedinicaID = " + KljucIliNull(u.PoslovnaJedinicaID) +
                " AND z.POSBlagajnaBlagajnaID = " + KljucIliNull(u.BlagajnaID) +
                " AND z.Datum >= " + shell::SQLDatum(u.Datum, true) + " AND z.Datum < " +
                shell::SQLDatum(u.Datum.addDays(1), true);
    if (!u.FakturiraID.isEmpty())
        w += " AND z.FakturiraID = " + KljucIliNull(u.FakturiraID);
    if (!u.SmjenaID.isEmpty())
        w += " AND z.PosBlagajnaSmjenaID = " + KljucIliNull(u.SmjenaID);
    if (sRasponom && u.rasponBrojeva)
        w += QStringLiteral(" AND COALESCE(z.Broj, 0) BETWEEN %1 AND %2").arg(u.OdBroja).arg(u.DoBroja);
    return w;
}

PodaciSalda SaldoBlagajne::Iznosi(const UvjetiSalda& u) const {
    PodaciSalda p;
    iznosi(u, p);
    return p;
}

void SaldoBlagajne::Razrade(const UvjetiSalda& u, PodaciSalda& p) const {
    razrade(u, p);
    porezi(u, p);
    if (u.ispisStorniranih)
        DohvatiStorniraneRacune(u, p);
    polog(u, p);
    zaglavlje(u, p);
}

PodaciSalda SaldoBlagajne::Prikupi(const UvjetiSalda& u) const {
    PodaciSalda p = Iznosi(u);
    Razrade(u, p);
    return p;
}

void SaldoBlagajne::iznosi(const UvjetiSalda& u, PodaciSalda& p) const {
    if (u.rasponBrojeva) {
        p.RasponRacuna = QString::number(u.OdBroja) + " - " + QString::number(u.DoBroja);
    } else {
        zaSvakiRedSalda(conn_,
                        "SELECT MIN(z.Broj) AS OdBroja, MAX(z.Broj) AS DoBroja FROM POSBlagajnaZaglavlja z" +
                            QString::fromUtf8(kGotovinskiRacuniJoin) + " WHERE z.RNProizvodID IS NULL AND" +
                            Uvjet(u, false) + " HAVING COUNT(*) > 0",
                        [&](ado::TADOQuery& q) {
                            p.RasponRacuna = tekstSalda(q, "OdBroja") + " - " + tekstSalda(q, "DoBroja");
                        });
    }
    zaSvakiRedSalda(
        conn_,
        "SELECT SUM(COALESCE(z.Gotovina, 0)) AS IznosGotovina, SUM(COALESCE(z.Cekovi, 0)) AS IznosCekovi, "
        "SUM(COALESCE(z.Kartice, 0)) AS IznosKartice, SUM(COALESCE(z.Kredit, 0)) AS IznosKredit, "
        "SUM(COALESCE(z.Ostalo, 0)) AS IznosOstalo, SUM(COALESCE(z.Odgoda, 0)) AS IznosOdgode, "
        "SUM(COALESCE(z.IznosNaDokument, 0)) AS IznosNaDokument, "
        "ROUND(SUM(COALESCE(z.Gotovina, 0) + COALESCE(z.Cekovi, 0) + COALESCE(z.Kartice, 0) + "
        "COALESCE(z.Kredit, 0) + COALESCE(z.Ostalo, 0) + COALESCE(z.Odgoda, 0) + "
        "COALESCE(z.IznosNaDokument, 0)), 2) AS UkupnoPromet, "
        "SUM(COALESCE(z.NagradaGotovina, 0)) AS NagradaGotovina, SUM(COALESCE(z.NagradaCek, 0)) AS "
        "NagradaCekovi, SUM(COALESCE(z.NagradaKartice, 0)) AS NagradaKartice, "
        "SUM(COALESCE(z.NagradaOstalo, 0)) AS NagradaOstalo, ROUND(SUM(COALESCE(z.NagradaGotovina, 0) + "
        "COALESCE(z.NagradaCek, 0) + COALESCE(z.NagradaKartice, 0) + COALESCE(z.NagradaOstalo, 0)), 2) AS "
        "UkupnoNagrada "
        "FROM POSBlagajnaZaglavlja z WHERE z.RNProizvodID IS NULL AND" +
            Uvjet(u, true) + " HAVING COUNT(*) > 0",
        [&](ado::TADOQuery& q) {
            p.IznosGotovina = iznosSalda(q, "IznosGotovina");
            p.IznosCekovi = iznosSalda(q, "IznosCekovi");
            p.IznosKartice = iznosSalda(q, "IznosKartice");
            p.IznosKredit = iznosSalda(q, "IznosKredit");
            p.IznosOstalo = iznosSalda(q, "IznosOstalo");
            p.IznosOdgode = iznosSalda(q, "IznosOdgode");
            p.IznosNaDokument = iznosSalda(q, "IznosNaDokument");
            p.UkupnoPromet = iznosSalda(q, "UkupnoPromet");
            p.NagradaGotovina = iznosSalda(q, "NagradaGotovina");
            p.NagradaCekovi = iznosSalda(q, "NagradaCekovi");
            p.NagradaKartice = iznosSalda(q, "NagradaKartice");
            p.NagradaOstalo = iznosSalda(q, "NagradaOstalo");
            p.UkupnoNagrada = iznosSalda(q, "UkupnoNagrada");
        });
    p.PrikaziNacinPlacanjaOstaloKao =
        conn_
            .ExecuteScalar(
                "SELECT PrikaziNacinPlacanjaOstaloKao FROM FakturiranjePoslovneJedinice WHERE ID = " +
                KljucIliNull(u.PoslovnaJedinicaID))
            .toString()
            .trimmed();
}

void SaldoBlagajne::razrade(const UvjetiSalda& u, PodaciSalda& p) const {
    const QString w = Uvjet(u, true);
    if (p.IznosNaDokument != rtl::Currency())
        zaSvakiRedSalda(conn_,
                        "SELECT d.Naziv, SUM(z.IznosNaDokument) AS Iznos FROM POSBlagajnaZaglavlja z "
                        "LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
                        "WHERE COALESCE(z.IznosNaDokument, 0) <> 0 AND" +
                            w + " GROUP BY d.Naziv ORDER BY d.Naziv",
                        [&](ado::TADOQuery& q) {
                            p.dokumenti.append({tekstSalda(q, "Naziv"), iznosSalda(q, "Iznos")});
                        });
    if (p.IznosKartice == rtl::Currency())
        return;
    const QString iznos = "SUM(COALESCE(z.Kartice, 0) + COALESCE(z.NagradaKartice, 0)) AS Iznos";
    const QString karticni = " WHERE (COALESCE(z.Kartice, 0) <> 0 OR COALESCE(z.NagradaKartice, 0) <> 0) AND";
    zaSvakiRedSalda(conn_,
                    "SELECT COALESCE(k.Naziv, '') AS Naziv, " + iznos +
                        " FROM POSBlagajnaZaglavlja z LEFT JOIN FakturiranjeKartice k ON k.ID = z.KarticaID" +
                        karticni + w + " GROUP BY COALESCE(k.Naziv, '') ORDER BY 1",
                    [&](ado::TADOQuery& q) {
                        p.kartice.append({tekstSalda(q, "Naziv"), iznosSalda(q, "Iznos")});
                    });
    zaSvakiRedSalda(conn_,
                    "SELECT t.NazivTerminala AS Naziv, " + iznos +
                        " FROM POSBlagajnaZaglavlja z JOIN POSBlagajnaZaglavljaPaymentPOS t ON "
                        "t.POSBlagajnaZaglavljaID = z.ID" +
                        karticni + w +
                        " AND COALESCE(t.NazivTerminala, '') <> '' GROUP BY t.NazivTerminala ORDER BY 1",
                    [&](ado::TADOQuery& q) {
                        QString naziv = tekstSalda(q, "Naziv");
                        if (naziv == QLatin1String("7PaySoftPos"))
                            naziv = QStringLiteral("SoftPos");
                        p.terminali.append({naziv, iznosSalda(q, "Iznos")});
                    });
}

void SaldoBlagajne::porezi(const UvjetiSalda& u, PodaciSalda& p) const {
    // Per item: p rate, q consumption-tax rate, a amount, f return fee, d the header's two
    // discounts. Items of a purpose that is not taxable go to the base whole and carry no VAT.
    const QString stavke =
        "SELECT COALESCE(s.PorezNaDodanuVrijednostPosto, 0) AS p, COALESCE(s.PorezNaPotrosnjuPosto, 0) AS q, "
        "COALESCE(s.IzlazniIznos, 0) AS a, COALESCE(s.PovratnaNaknadaIznos, 0) AS f, "
        "(1 - COALESCE(z.Popust1, 0) / 100) * (1 - COALESCE(z.Popust2, 0) / 100) AS d, "
        "CASE WHEN n.Oporezivo = 0 THEN 0 ELSE 1 END AS oporezivo "
        "FROM POSBlagajnaStavke s JOIN POSBlagajnaZaglavlja z ON z.ID = s.ZaglavljeID" +
        QString::fromUtf8(kGotovinskiRacuniJoin) +
        " LEFT JOIN FakturiranjeNamjene n ON n.ID = s.NamjenaID WHERE" + Uvjet(u, true);
    const QString pnpOsnovica = "CASE WHEN q <> 0 THEN a / (1 + p / 100 + q / 100) ELSE 0 END";
    const QString obracun =
        "SELECT p, f, " + pnpOsnovica + " AS pnpOsnovica, " + pnpOsnovica +
        " / 100 * q AS pnp, CASE WHEN oporezivo = 0 THEN a * d ELSE 0 END AS IznosZaNeoporezivo, "
        "CASE WHEN oporezivo = 0 THEN 0 ELSE (a - f - " +
        pnpOsnovica + " / 100 * q) * d END AS IznosZaPDV FROM (" + stavke + ") st";
    zaSvakiRedSalda(
        conn_,
        "SELECT p AS PDVPosto, ROUND(SUM(IznosZaPDV) / (1 + p / 100) + SUM(IznosZaNeoporezivo), 2) AS "
        "Osnovica, "
        "ROUND(SUM(IznosZaPDV) * (1 - 1 / (1 + p / 100)), 2) AS Porez, SUM(f) AS PovratnaNaknada, "
        "SUM(pnpOsnovica) AS PNPOsnovica, SUM(pnp) AS PNP FROM (" +
            obracun + ") o GROUP BY p ORDER BY p",
        [&](ado::TADOQuery& q) {
            p.porezi.append({iznosSalda(q, "PDVPosto"), iznosSalda(q, "Osnovica"), iznosSalda(q, "Porez")});
            p.PovratnaNaknada += iznosSalda(q, "PovratnaNaknada");
            p.PNPOsnovica += iznosSalda(q, "PNPOsnovica");
            p.PNPIznos += iznosSalda(q, "PNP");
        });
}

bool SaldoBlagajne::DohvatiStorniraneRacune(const UvjetiSalda& u, PodaciSalda& p) const {
    try {
        stornirani(u, p);
    } catch (const std::exception& e) {
        // The report goes on without the section.
        p.stornirani.clear();
        framework::ErrorBox("Greška u dohvatu storniranih POS računa.\r\n\r\n" + QString::fromUtf8(e.what()));
    }
    return !p.stornirani.isEmpty();
}

void SaldoBlagajne::stornirani(const UvjetiSalda& u, PodaciSalda& p) const {
    zaSvakiRedSalda(
        conn_,
        "SELECT dj.Naziv AS Djelatnik, z.Broj, to_char(z.Datum, 'DD.MM.YYYY') AS DatumKnjizenja, "
        "COALESCE(to_char(z.FisDatumVrijemeIzdavanja, 'HH24:MI'), '') AS Vrijeme, "
        "(SELECT SUM(s.IzlazniIznos) FROM POSBlagajnaStavke s WHERE s.ZaglavljeID = z.ID AND "
        "s.IzlaznaKolicina < 0) AS IznosStorno, z.IznosUkupnoPotrazuje AS IznosRacuna "
        "FROM POSBlagajnaZaglavlja z" +
            QString::fromUtf8(kGotovinskiRacuniJoin) +
            " JOIN FakturiranjeDjelatnici dj ON dj.ID = z.FakturiraID WHERE z.RNProizvodID IS NULL AND" +
            Uvjet(u, false) +
            " AND EXISTS (SELECT 1 FROM POSBlagajnaStavke s WHERE s.ZaglavljeID = z.ID AND s.IzlaznaKolicina "
            "< 0)"
            " ORDER BY z.Datum, z.Broj",
        [&](ado::TADOQuery& q) {
            StorniraniRacun r;
            r.Djelatnik = tekstSalda(q, "Djelatnik");
            r.Broj = q.FieldByName("Broj").AsInteger();
            r.DatumKnjizenja = tekstSalda(q, "DatumKnjizenja");
            r.Vrijeme = tekstSalda(q, "Vrijeme");
            r.IznosStorno = iznosSalda(q, "IznosStorno");
            r.IznosRacuna = iznosSalda(q, "IznosRacuna");
            p.stornirani.append(r);
        });
}

void SaldoBlagajne::polog(const UvjetiSalda& u, PodaciSalda& p) const {
    zaSvakiRedSalda(conn_,
                    "SELECT IznosPologa, IznosPologaHRK, IznosPologaEUR, IznosPologaNaKrajuHRK, "
                    "IznosPologaNaKrajuEUR, GotovinaHRK, GotovinaEUR, COALESCE(Zakljucena, 0) AS Zakljucena "
                    "FROM POSBlagajnaStatusiBlagajne WHERE PoslovnaJedinicaID = " +
                        KljucIliNull(u.PoslovnaJedinicaID) +
                        " AND POSBlagajnaID = " + KljucIliNull(u.BlagajnaID) +
                        " AND Datum >= " + shell::SQLDatum(u.Datum, true) + " AND Datum < " +
                        shell::SQLDatum(u.Datum.addDays(1), true) + " ORDER BY Datum LIMIT 1",
                    [&](ado::TADOQuery& q) {
                        p.imaStatus = true;
                        p.bioZakljucen = q.FieldByName("Zakljucena").AsInteger() == 1;
                        p.Polog = iznosSalda(q, "IznosPologa");
                        p.PologHRK = iznosSalda(q, "IznosPologaHRK");
                        p.PologEUR = iznosSalda(q, "IznosPologaEUR");
                        p.PologNaKrajuHRK = iznosSalda(q, "IznosPologaNaKrajuHRK");
                        p.PologNaKrajuEUR = iznosSalda(q, "IznosPologaNaKrajuEUR");
                        p.GotovinaHRK = iznosSalda(q, "GotovinaHRK");
                        p.GotovinaEUR = iznosSalda(q, "GotovinaEUR");
                    });
    if (!p.imaStatus)
        p.Polog = funkcije::RobnoDajPologBlagajne(conn_, QStringLiteral("POS"), u.BlagajnaID, {}, u.Datum);
}

void SaldoBlagajne::zaglavlje(const UvjetiSalda& u, PodaciSalda& p) const {
    zaSvakiRedSalda(
        conn_,
        "SELECT pj.Oznaka AS PJOznaka, pj.Naziv AS PJNaziv, pj.UlicaIBroj, pj.Mjesto, pj.Telefon, ro.Naziv, "
        "ro.Naziv1, ro.Naziv2, TRIM(COALESCE(ro.Adresa, '') || ' ' || COALESCE(ro.Adresa_KucniBroj, '') || "
        "COALESCE(ro.Adresa_DodatakKucnomBroju, '')) AS Adresa, po.Naziv AS Posta, ro.PorezniBroj "
        "FROM FakturiranjePoslovneJedinice pj LEFT JOIN RadneOrganizacije ro ON ro.ID = "
        "pj.RadnaOrganizacijaID "
        "LEFT JOIN Poste po ON po.ID = ro.PostaID WHERE pj.ID = " +
            KljucIliNull(u.PoslovnaJedinicaID),
        [&](ado::TADOQuery& q) {
            p.PJOznaka = tekstSalda(q, "PJOznaka");
            p.PJNaziv = tekstSalda(q, "PJNaziv");
            p.PJAdresa = tekstSalda(q, "UlicaIBroj");
            p.PJMjesto = tekstSalda(q, "Mjesto");
            p.PJTelefon = tekstSalda(q, "Telefon");
            p.TvrtkaNaziv = tekstSalda(q, "Naziv1");
            if (p.TvrtkaNaziv.isEmpty())
                p.TvrtkaNaziv = tekstSalda(q, "Naziv");
            p.TvrtkaNaziv2 = tekstSalda(q, "Naziv2");
            if (p.TvrtkaNaziv2 == p.TvrtkaNaziv)
                p.TvrtkaNaziv2.clear();
            p.TvrtkaAdresa = tekstSalda(q, "Adresa");
            p.TvrtkaPosta = tekstSalda(q, "Posta");
            p.TvrtkaOIB = tekstSalda(q, "PorezniBroj");
        });
    p.BlagajnaOznaka =
        conn_.ExecuteScalar("SELECT Oznaka FROM POSBlagajnaBlagajne WHERE ID = " + KljucIliNull(u.BlagajnaID))
            .toString();
    p.Datum = u.Datum;
    p.Valuta = funkcije::OznakaDomaceValute(conn_, QDateTime(u.Datum, QTime(0, 0)));
    if (!u.FakturiraID.isEmpty())
        p.Djelatnik = conn_
                          .ExecuteScalar("SELECT Ime FROM FakturiranjeDjelatnici WHERE ID = " +
                                         KljucIliNull(u.FakturiraID))
                          .toString();
    if (!u.SmjenaID.isEmpty())
        p.Smjena =
            conn_
                .ExecuteScalar(
                    "SELECT Oznaka || ' - ' || COALESCE(Naziv, '') FROM POSBlagajnaSmjene WHERE ID = " +
                    KljucIliNull(u.SmjenaID))
                .toString();
}

void SaldoBlagajne::PremjestiKeksPay(PodaciSalda& p, rtl::Currency keksPay) {
    p.IznosKartice -= keksPay;
    p.IznosOstalo += keksPay;
}

} // namespace pos
