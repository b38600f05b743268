/*
 * Collects the figures of a till balance from the database into one PodaciSalda. The payment
 * totals come first, because the breakdowns read them to decide which queries to run; taxes,
 * cancelled receipts, float and header data follow. Prikupi runs both stages in that order, while
 * Iznosi and Razrade let a caller do something in between. The queries share the condition built
 * by Uvjet, with or without the chosen number range. The collecting methods are const and leave
 * their results only in the PodaciSalda passed along.
 */
#include "pos/zakljucak/SaldoBlagajne.h"

#include "framework/Poruke.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"
#include "pos/prodaja/SaldoDanaBlagajne.h"
#include "pos/prodaja/SqlVrijednosti.h"
#include "shell/CommonSql.h"

#include <stdexcept>

using namespace pos::prodaja;

namespace pos::zakljucak {

namespace {

QString tekstSalda(ado::TADOQuery& q, const char* polje) {
    return q.FieldByName(QString::fromLatin1(polje)).AsString().trimmed();
}

} // namespace

// Gives a fragment that callers place right after an AND, so it carries no leading AND of its own,
// while each optional part added here must start with one. Clerk and shift narrow it only when
// chosen. sRasponom is false where the number range must not apply, even if one is set.
QString SaldoBlagajne::Uvjet(const UvjetiSalda& u, bool sRasponom) const {
    QString w = UvjetDanaBlagajne(u.RadnaOrganizacijaID, u.PoslovnaJedinicaID, u.BlagajnaID, u.Datum);
    if (!u.FakturiraID.isEmpty())
        w += " AND z.FakturiraID = " + KljucIliNull(u.FakturiraID);
    if (!u.SmjenaID.isEmpty())
        w += " AND z.PosBlagajnaSmjenaID = " + KljucIliNull(u.SmjenaID);
    // A receipt without a number counts as 0: a range of 0 to 50 takes it in, 1 to 50 leaves it
    // out.
    if (sRasponom && u.rasponBrojeva)
        w += QStringLiteral(" AND COALESCE(z.Broj, 0) BETWEEN %1 AND %2").arg(u.OdBroja).arg(u.DoBroja);
    return w;
}

// Lists the whole day of the till, ignoring clerk, shift and any range already set in u. The left
// joins keep receipts whose clerk or shift record is missing.
QString SaldoBlagajne::SqlRacunaZaRaspon(const UvjetiSalda& u) const {
    return "SELECT z.ID, z.Broj, z.Datum, z.Gotovina, z.Cekovi, z.Kartice, z.Kredit, dj.Ime AS Fakturira, "
           "sm.Oznaka AS Smjena FROM POSBlagajnaZaglavlja z" +
           QString::fromUtf8(kGotovinskiRacuniJoin) +
           " LEFT JOIN FakturiranjeDjelatnici dj ON dj.ID = z.FakturiraID LEFT JOIN POSBlagajnaSmjene sm ON "
           "sm.ID = z.POSBlagajnaSmjenaID WHERE z.RNProizvodID IS NULL AND" +
           UvjetDanaBlagajne(u.RadnaOrganizacijaID, u.PoslovnaJedinicaID, u.BlagajnaID, u.Datum) +
           " ORDER BY z.Broj";
}

PodaciSalda SaldoBlagajne::Iznosi(const UvjetiSalda& u) const {
    PodaciSalda p;
    iznosi(u, p);
    return p;
}

// Needs p as filled by Iznosi for the same u, since the breakdowns test its totals. Run it once
// per PodaciSalda: rows are appended and tax sums added up, so a second run would double them.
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
    // Receipts of work orders are closed with their own till.
    const QString bezRadnihNaloga = QStringLiteral(" z.RNProizvodID IS NULL AND");
    const SaldoDanaBlagajne dan(conn_);
    // A chosen range is printed as entered, say "5 - 12", whether or not receipts with those
    // numbers exist. Otherwise the range is looked up from the day's receipts, still within the
    // chosen clerk and shift.
    p.RasponRacuna = u.rasponBrojeva ? QString::number(u.OdBroja) + " - " + QString::number(u.DoBroja)
                                     : dan.RasponGotovinskihRacuna(bezRadnihNaloga + Uvjet(u, false));
    const PlacanjaDana d = dan.Placanja(bezRadnihNaloga + Uvjet(u, true));
    p.IznosGotovina = d.Gotovina;
    p.IznosCekovi = d.Cekovi;
    p.IznosKartice = d.Kartice;
    p.IznosKredit = d.Kredit;
    p.IznosOstalo = d.Ostalo;
    p.IznosOdgode = d.Odgoda;
    p.IznosNaDokument = d.NaDokument;
    p.UkupnoPromet = d.UkupnoPromet;
    p.NagradaGotovina = d.NagradaGotovina;
    p.NagradaCekovi = d.NagradaCekovi;
    p.NagradaKartice = d.NagradaKartice;
    p.NagradaOstalo = d.NagradaOstalo;
    p.UkupnoNagrada = d.UkupnoNagrada;
    // The unit's own label for the "other" payment method, trimmed so that a blank setting counts
    // as empty.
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
    // The left join keeps amounts whose document type is missing; they form a row with no document
    // name instead of dropping out of the breakdown.
    if (p.IznosNaDokument != rtl::Currency())
        ZaSvakiRedSalda(conn_,
                        "SELECT d.Naziv, SUM(z.IznosNaDokument) AS Iznos FROM POSBlagajnaZaglavlja z "
                        "LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
                        "WHERE COALESCE(z.IznosNaDokument, 0) <> 0 AND" +
                            w + " GROUP BY d.Naziv ORDER BY d.Naziv",
                        [&](ado::TADOQuery& q) {
                            p.dokumenti.append({tekstSalda(q, "Naziv"), IznosSalda(q, "Iznos")});
                        });
    // Leaves out both the card and the terminal breakdown, so anything added below this point runs
    // only when there is a card amount.
    if (p.IznosKartice == rtl::Currency())
        return;
    // Tips paid by card are part of each row: a receipt with 50.00 by card and a 5.00 tip adds
    // 55.00. The condition below matches this, taking in receipts that have only a tip on the
    // card.
    const QString iznos = "SUM(COALESCE(z.Kartice, 0) + COALESCE(z.NagradaKartice, 0)) AS Iznos";
    const QString karticni = " WHERE (COALESCE(z.Kartice, 0) <> 0 OR COALESCE(z.NagradaKartice, 0) <> 0) AND";
    // COALESCE in both the selection and the grouping puts receipts without a card record and
    // cards without a name into one nameless row; ORDER BY 1 sorts by that name.
    ZaSvakiRedSalda(conn_,
                    "SELECT COALESCE(k.Naziv, '') AS Naziv, " + iznos +
                        " FROM POSBlagajnaZaglavlja z LEFT JOIN FakturiranjeKartice k ON k.ID = z.KarticaID" +
                        karticni + w + " GROUP BY COALESCE(k.Naziv, '') ORDER BY 1",
                    [&](ado::TADOQuery& q) {
                        p.kartice.append({tekstSalda(q, "Naziv"), IznosSalda(q, "Iznos")});
                    });
    // The inner join and the name test drop card receipts with no named terminal, so these rows
    // need not add up to the card rows.
    ZaSvakiRedSalda(conn_,
                    "SELECT t.NazivTerminala AS Naziv, " + iznos +
                        " FROM POSBlagajnaZaglavlja z JOIN POSBlagajnaZaglavljaPaymentPOS t ON "
                        "t.POSBlagajnaZaglavljaID = z.ID" +
                        karticni + w +
                        " AND COALESCE(t.NazivTerminala, '') <> '' GROUP BY t.NazivTerminala ORDER BY 1",
                    [&](ado::TADOQuery& q) {
                        QString naziv = tekstSalda(q, "Naziv");
                        // The name is changed after the grouping, so a terminal already stored as
                        // "SoftPos" would keep a row of its own.
                        if (naziv == QLatin1String("7PaySoftPos"))
                            naziv = QStringLiteral("SoftPos");
                        p.terminali.append({naziv, IznosSalda(q, "Iznos")});
                    });
}

void SaldoBlagajne::porezi(const UvjetiSalda& u, PodaciSalda& p) const {
    // Each rate gives its own row, while the returnable fee and the PNP figures are summed over
    // all rates: fees of 1.00 at one rate and 0.50 at another give 1.50.
    for (const PorezDana& d : SaldoDanaBlagajne(conn_).PoreziPoStopama(Uvjet(u, true), true)) {
        p.porezi.append({d.stopa, d.osnovica, d.porez});
        p.PovratnaNaknada += d.povratnaNaknada;
        p.PNPOsnovica += d.pnpOsnovica;
        p.PNPIznos += d.pnp;
    }
}

// True when at least one cancelled receipt is in p. A failure midway may leave some rows already
// appended, so the list is emptied and a partial section never reaches the report; the user sees
// the message and the result is false.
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

// A receipt belongs here when at least one of its items has a negative quantity. IznosStorno sums
// just those items, so with items of 30.00 and -10.00 it is -10.00, next to the amount of the
// whole receipt. The number range is left out of the condition, so the section covers the day even
// when the totals cover a part of it. The inner join on the clerk skips receipts without a clerk
// record.
void SaldoBlagajne::stornirani(const UvjetiSalda& u, PodaciSalda& p) const {
    ZaSvakiRedSalda(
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
            r.IznosStorno = IznosSalda(q, "IznosStorno");
            r.IznosRacuna = IznosSalda(q, "IznosRacuna");
            p.stornirani.append(r);
        });
}

void SaldoBlagajne::polog(const UvjetiSalda& u, PodaciSalda& p) const {
    // Asked by unit, till and day alone: clerk, shift and number range do not narrow the float or
    // the counted cash, which belong to the whole till day.
    const PologDana d = SaldoDanaBlagajne(conn_).Polog(u.PoslovnaJedinicaID, u.BlagajnaID, u.Datum);
    p.imaStatus = d.imaStatus;
    p.bioZakljucen = d.zakljucen;
    p.Polog = d.Polog;
    p.PologHRK = d.PologHRK;
    p.PologEUR = d.PologEUR;
    p.PologNaKrajuHRK = d.PologNaKrajuHRK;
    p.PologNaKrajuEUR = d.PologNaKrajuEUR;
    p.GotovinaHRK = d.GotovinaHRK;
    p.GotovinaEUR = d.GotovinaEUR;
}

void SaldoBlagajne::zaglavlje(const UvjetiSalda& u, PodaciSalda& p) const {
    // The left joins keep the unit's own data when its company or post office is missing. House
    // number and suffix are joined without a space, as in "Ulica 12a", and TRIM removes the gap
    // left when the street or the number is empty.
    ZaSvakiRedSalda(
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
            // Naziv1 takes precedence and Naziv fills in when it is blank. This must be settled
            // before the second name is compared with it below.
            p.TvrtkaNaziv = tekstSalda(q, "Naziv1");
            if (p.TvrtkaNaziv.isEmpty())
                p.TvrtkaNaziv = tekstSalda(q, "Naziv");
            p.TvrtkaNaziv2 = tekstSalda(q, "Naziv2");
            // Keeps the same name from standing in both fields.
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
    // The currency is looked up for midnight of the reported day, not for today, so a report on an
    // earlier day carries the label valid then.
    p.Valuta = funkcije::OznakaDomaceValute(conn_, QDateTime(u.Datum, QTime(0, 0)));
    if (!u.FakturiraID.isEmpty())
        p.Djelatnik = conn_
                          .ExecuteScalar("SELECT Ime FROM FakturiranjeDjelatnici WHERE ID = " +
                                         KljucIliNull(u.FakturiraID))
                          .toString();
    // COALESCE matters here: joining text with NULL gives NULL, so a shift without a name would
    // lose its code too. With it, shift "1" reads "1 - ".
    if (!u.SmjenaID.isEmpty())
        p.Smjena =
            conn_
                .ExecuteScalar(
                    "SELECT Oznaka || ' - ' || COALESCE(Naziv, '') FROM POSBlagajnaSmjene WHERE ID = " +
                    KljucIliNull(u.SmjenaID))
                .toString();
}

// Moves the amount between two methods and leaves their sum and UkupnoPromet as they were: cards
// 120.00 and other 0.00 with 45.00 of KEKS Pay become 75.00 and 45.00. Calling it before Razrade
// affects the breakdowns: if KEKS Pay was the whole card amount, IznosKartice becomes 0 and the
// card and terminal rows are not read. Each call moves the amount again, so call it once.
void SaldoBlagajne::PremjestiKeksPay(PodaciSalda& p, rtl::Currency keksPay) {
    p.IznosKartice -= keksPay;
    p.IznosOstalo += keksPay;
}

} // namespace pos::zakljucak
