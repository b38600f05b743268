/*
 * Decides what may be done with a service work order, and carries out two writing jobs:
 * renumbering orders and making a sales document from one. Both jobs run inside
 * framework::UTransakciji on conn_, which is held by reference, so the connection must outlive the
 * object. The static rules touch no database; they work on the values handed in and leave acting
 * on the answer to the caller. The status letter ties the parts together: once NapraviRacun has
 * set "F", MozeRucniStatus and MozeKnjiziti both answer false for that order.
 */
#include "sales/servis/PravilaRadnogNaloga.h"

#include "fiskal/FiskalnoBrojenje.h"
#include "framework/StatusKnjizenja.h"
#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "sales/dokumenti/SpremanjeDokumenta.h"

#include <QDateTime>

namespace sales::servis {

using framework::Izvrsi;
using framework::Skalar;

namespace {

// Compared letter for letter with the name of the kind; orders of this kind may be saved without a
// partner.
const QString kKrajnjaPotrosnja = QStringLiteral("Računi krajnja potrošnja");

// A flag may arrive as a number, a boolean or text: true converts to 1, while the text "True"
// converts to 0 and needs its own comparison. Null reads as false.
bool daLi(const QVariant& v) {
    return v.toInt() == 1 || v.toString() == QLatin1String("True");
}

} // namespace

// Each refusal pairs the message with the name of the field it concerns. The checks stop at the
// first failure, so a taken number is reported before a bad date; an empty result lets the save go
// on.
documents::Odbijanje PravilaRadnogNaloga::ProvjeriSpremanje(const NalogZaProvjeru& n) const {
    if (documents::PravilaZaglavljaProdaje(conn_).PostojiBroj(n.kljuc, n.broj, n.id))
        return {QStringLiteral("Već postoji zaglavlje s tim brojem."), QStringLiteral("Broj")};
    // A bound that is not a valid date leaves that side of the period open. With a period of 1
    // January to 31 March, 31 March passes and 1 April is refused.
    if (!n.kljuc.datum.isValid() || (n.knjizenjeOd.isValid() && n.kljuc.datum < n.knjizenjeOd) ||
        (n.knjizenjeDo.isValid() && n.kljuc.datum > n.knjizenjeDo))
        return {QStringLiteral("Datum je izvan perioda."), QStringLiteral("Datum")};
    if (n.poslovniPartnerID.isEmpty() && n.nazivDokumenta != kKrajnjaPotrosnja)
        return {QStringLiteral("Niste izabrali poslovnog partnera."), QStringLiteral("PoslovniPartnerID")};
    return {};
}

// Orders numbered 1, 3 and 4 become 1, 2 and 3: the first is left alone, the others are written as
// -2 and -3 and then turned positive, and the answer is 2. Equal numbers are ordered by date and
// then ID, so the outcome is repeatable.
int PravilaRadnogNaloga::Prenumeriraj(const documents::KljucBroja& k) const {
    // In SQL a comparison with NULL by "=" matches no row, so orders without a unit need their own
    // condition. That text has no :pj parameter, which is why it is looked up with FindParam
    // below.
    const QString jedinica = k.poslovnaJedinicaID.isEmpty() ? QStringLiteral("PoslovnaJedinicaID IS NULL")
                                                            : QStringLiteral("PoslovnaJedinicaID = :pj");
    const QString uvjet = QStringLiteral(" FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = :dok "
                                         "AND RadnaOrganizacijaID = :ro AND ") +
                          jedinica + QStringLiteral(" AND year(Datum) = :godina");
    // Both statements contain the same condition and so take the same parameters; the answer is
    // the number of rows changed.
    const auto izvrsi = [&](const QString& sql) {
        ado::TADOQuery q(nullptr, QStringLiteral("qPrenumeriraj"));
        q.SetConnection(&conn_);
        q.SQL.SetText(sql);
        q.Parameters.ParamByName("dok").SetValue(documents::GuidParametar(k.dokumentID));
        q.Parameters.ParamByName("ro").SetValue(documents::GuidParametar(k.radnaOrganizacijaID));
        if (ado::TParameter* p = q.Parameters.FindParam("pj"))
            p->SetValue(documents::GuidParametar(k.poslovnaJedinicaID));
        q.Parameters.ParamByName("godina").SetValue(k.datum.year());
        return q.ExecSQL();
    };
    // Two steps, as one order may take the number another one leaves: the new numbers are
    // written negated first (below the numbers the unique index watches), then turned.
    int promijenjeno = 0;
    framework::UTransakciji(conn_, [&] {
        // IS DISTINCT FROM leaves out rows that already have the right number and, unlike "<>",
        // also catches a row whose number is NULL.
        promijenjeno = izvrsi(QStringLiteral("UPDATE FakturiranjeZaglavlja z SET Broj = -n.RedniBroj FROM "
                                             "(SELECT ID, row_number() OVER (ORDER BY Broj, Datum, ID) AS "
                                             "RedniBroj") +
                              uvjet +
                              QStringLiteral(") n WHERE z.ID = n.ID AND z.Broj IS DISTINCT FROM "
                                             "n.RedniBroj"));
        // Has to share the transaction with the first step, or a failure in between would leave
        // negative numbers behind. Its own row count is not needed, as promijenjeno already holds
        // the count.
        if (promijenjeno > 0)
            izvrsi(QStringLiteral("UPDATE FakturiranjeZaglavlja z SET Broj = -z.Broj FROM (SELECT ID") +
                   uvjet + QStringLiteral(" AND Broj < 0) n WHERE z.ID = n.ID"));
    });
    return promijenjeno;
}

// There are three outcomes: postojeci filled, odbijanje filled, or id, broj and iznos of the new
// document. Look at the first two before using id, which stays empty in both cases.
NapravljeniRacun PravilaRadnogNaloga::NapraviRacun(const ZahtjevRacuna& z) const {
    NapravljeniRacun r;
    framework::UTransakciji(conn_, [&] {
        // Two workstations making a document of the same order wait for each other.
        framework::Zakljucaj(conn_, QStringLiteral("radninalog.racun|") + z.nalogID.toUpper());
        framework::StatusiKnjizenja statusi(conn_);
        // Must come after the lock: a second workstation that waited then finds the document made
        // by the first and does not make another. The id is upper-cased in the lock's name so that
        // the same order written in another case meets the same lock.
        r.postojeci = fiskal::ProvjeriGeneriraniDokument(conn_, z.nalogID);
        if (!r.postojeci.isEmpty()) {
            statusi.PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), z.nalogID, QStringLiteral("F"));
            // Leaves only the lambda, so the method still returns r with the earlier document
            // named.
            return;
        }
        ado::TADOQuery h;
        h.SetConnection(&conn_);
        // The COALESCE stands here twice, once to answer the unit and once to join its settings as
        // pj. Both must stay alike, or the document would be numbered in one unit and priced by
        // the rules of another. The default unit takes part only when it is active and belongs to
        // the order's entity.
        h.SQL.SetText(QStringLiteral(
            "SELECT z.RadnaOrganizacijaID, z.PoslovniPartnerID, p.Naziv1, "
            "z.FakturiraID, "
            "z.NacinPlacanjaID, z.Popust1, z.Popust2, z.Provizija, "
            "ISNULL(pj.PoCijeniSaPDVom, 0) AS PoCijeniSaPDVom, ISNULL(pj.PorezNaPotrosnju, 0) AS "
            "PorezNaPotrosnju, ISNULL(pj.OsnovnaCijenaNaDvijeDecimale, 0) AS OsnovnaCijenaNaDvijeDecimale, "
            "ISNULL(pj.PovratnaNaknada, 0) AS PovratnaNaknada, ISNULL(ro.ProdajaKorekcijaNaRabatu, 0) AS "
            "ProdajaKorekcijaNaRabatu, "
            "COALESCE(CAST(:pj AS uuid), z.PoslovnaJedinicaID, pd.ID) AS JedinicaRacunaID "
            "FROM FakturiranjeZaglavlja z LEFT JOIN PoslovniPartneri p ON p.ID = z.PoslovniPartnerID "
            "LEFT JOIN RadneOrganizacije ro ON ro.ID = z.RadnaOrganizacijaID "
            "LEFT JOIN FakturiranjePoslovneJedinice pd ON pd.ID = ro.ProdajaDefaultPoslovnaJedinicaID "
            "AND pd.RadnaOrganizacijaID = z.RadnaOrganizacijaID AND ISNULL(pd.StatusNijeAktivna, 0) = 0 "
            "LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = "
            "COALESCE(CAST(:pj AS uuid), z.PoslovnaJedinicaID, pd.ID) WHERE z.ID = :id"));
        h.Parameters.ParamByName("pj").SetValue(documents::GuidParametar(z.poslovnaJedinicaID));
        h.Parameters.ParamByName("id").SetValue(documents::GuidParametar(z.nalogID));
        h.Open();
        if (h.IsEmpty())
            throw std::runtime_error("The work order does not exist");
        // The unit asked for, else the order's, else the entity's default sales unit: an order may
        // be kept without a unit, its invoice is never numbered in a counter of no unit.
        const QString jedinica = h.FieldByName("JedinicaRacunaID").AsString();
        if (jedinica.isEmpty()) {
            r.odbijanje = QStringLiteral("Morate definirati pretpostavljenu poslovnu jedinicu prodaje.\r\n"
                                         "[Program - Matični podaci - Poslovni subjekti - Robno ...]");
            return;
        }
        dokumenti::NoviDokumentProdaje d;
        // The kind and date come from the request and the entity from the order. No number is
        // given here; it comes back from the save.
        d.kljuc = {z.dokumentID, h.FieldByName("RadnaOrganizacijaID").AsString(), jedinica, z.datum};
        d.poslovniPartnerID = h.FieldByName("PoslovniPartnerID").AsString();
        d.poslovniPartner = h.FieldByName("Naziv1").AsString();
        d.fakturiraID = h.FieldByName("FakturiraID").AsString();
        // A payment method in the request wins over the one kept on the order.
        d.nacinPlacanjaID =
            z.nacinPlacanjaID.isEmpty() ? h.FieldByName("NacinPlacanjaID").AsString() : z.nacinPlacanjaID;
        d.popust1 = h.FieldByName("Popust1").AsFloat();
        d.popust2 = h.FieldByName("Popust2").AsFloat();
        d.provizija = h.FieldByName("Provizija").AsFloat();
        d.korisnik = z.korisnik;
        dokumenti::NacinObracunaStavke nacin;
        // These settings are read from the unit that will carry the document, which may differ
        // from the order's own unit. They are the same for every item; only porezUCijeni is set
        // per item, from its purpose.
        nacin.porezNaPotrosnju = daLi(h.FieldByName("PorezNaPotrosnju").Value());
        nacin.cijeneSPDVom = daLi(h.FieldByName("PoCijeniSaPDVom").Value());
        nacin.iznosNaCetiriDecimale = daLi(h.FieldByName("OsnovnaCijenaNaDvijeDecimale").Value());
        nacin.korekcijaNaRabatu = daLi(h.FieldByName("ProdajaKorekcijaNaRabatu").Value());
        nacin.naknadaUpisiva = daLi(h.FieldByName("PovratnaNaknada").Value());

        ado::TADOQuery s;
        s.SetConnection(&conn_);
        s.SQL.SetText(QStringLiteral(
            "SELECT s.RobaID, s.RobaNaziv, s.NamjenaID, s.PorezNaDodanuVrijednostID, "
            "ISNULL(n.PorezUCijeni, 0) AS PorezUCijeni, s.IzlaznaKolicina, s.IzlaznaCijena, "
            "s.IzlazniRabatPosto, s.PorezNaDodanuVrijednostPosto, s.PorezNaPotrosnjuPosto, "
            "s.PovratnaNaknadaCijena FROM FakturiranjeStavke s LEFT JOIN FakturiranjeNamjene n ON n.ID = "
            "s.NamjenaID WHERE s.ZaglavljeID = :id ORDER BY s.RedniBroj"));
        s.Parameters.ParamByName("id").SetValue(documents::GuidParametar(z.nalogID));
        s.Open();
        QList<dokumenti::NovaStavkaProdaje> stavke;
        for (s.First(); !s.Eof(); s.Next()) {
            dokumenti::NovaStavkaProdaje st;
            st.robaID = s.FieldByName("RobaID").AsString();
            st.robaNaziv = s.FieldByName("RobaNaziv").AsString();
            st.namjenaID = s.FieldByName("NamjenaID").AsString();
            st.porezNaDodanuVrijednostID = s.FieldByName("PorezNaDodanuVrijednostID").AsString();
            st.nacin = nacin;
            st.nacin.porezUCijeni = daLi(s.FieldByName("PorezUCijeni").Value());
            // Only the entered quantity, price, percentages and return fee are copied, not the
            // order's computed amounts, since the sales document rules work those out again.
            st.vrijednosti.Q = s.FieldByName("IzlaznaKolicina").AsFloat();
            st.vrijednosti.C = s.FieldByName("IzlaznaCijena").AsFloat();
            st.vrijednosti.R = s.FieldByName("IzlazniRabatPosto").AsFloat();
            st.vrijednosti.V = s.FieldByName("PorezNaDodanuVrijednostPosto").AsFloat();
            st.vrijednosti.P = s.FieldByName("PorezNaPotrosnjuPosto").AsFloat();
            st.vrijednosti.N = s.FieldByName("PovratnaNaknadaCijena").AsFloat();
            stavke << st;
        }
        // Has to run before the link rows are written, because both need the id of the new
        // document.
        const dokumenti::SpremljeniDokument novi = dokumenti::SpremiDokumentProdaje(conn_, d, stavke);
        r.id = novi.id;
        r.broj = novi.broj;
        r.iznos = novi.iznos;
        Izvrsi(conn_, "INSERT INTO FakturiranjeVeze (NaTemeljuID, RacunID) VALUES (:nalog, :racun)",
               {{"nalog", documents::GuidParametar(z.nalogID)}, {"racun", novi.id}});
        Izvrsi(conn_,
               "INSERT INTO FakturiranjeRacuniOtpremnice (OtpremnicaID, RacunID) VALUES (:nalog, :racun)",
               {{"nalog", documents::GuidParametar(z.nalogID)}, {"racun", novi.id}});
        statusi.PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), z.nalogID, QStringLiteral("F"));
    });
    return r;
}

// An empty status under warranty becomes "G", while "Z" under warranty stays "Z", so saving again
// never overwrites a status already set.
QString PravilaRadnogNaloga::StatusNakonSpremanja(const QString& status, bool uGaranciji) {
    return status.isEmpty() && uGaranciji ? QStringLiteral("G") : status;
}

bool PravilaRadnogNaloga::MozeRucniStatus(const QString& status) {
    return status.isEmpty();
}

// An empty text means that the order may be closed; the same holds for ProvjeriKnjizenje and its
// posting check.
QString PravilaRadnogNaloga::ProvjeriZakljucivanje(const QDate& datumZavrsetka) {
    return datumZavrsetka.isValid()
               ? QString()
               : QStringLiteral("Na radnom nalogu prije zaključivanja treba upisati datum završetka naloga!");
}

QString PravilaRadnogNaloga::ProvjeriKnjizenje(const QString& klasa) {
    return klasa == QStringLiteral("Računi") ? QString() : QStringLiteral("Klasa nisu računi.");
}

// Any other status, such as "G" or "F", answers false.
bool PravilaRadnogNaloga::MozeKnjiziti(const QString& status) {
    return status.isEmpty() || status == QLatin1String("Z") || status == QLatin1String("R");
}

QString PravilaRadnogNaloga::UpozorenjeStanja(const QString& naziv, const QString& oznaka,
                                              const QString& kataloskaOznaka, const QString& jedinicaMjere,
                                              double stanje, double kolicina) {
    // Stock 3 less quantity 5 gives -2 and a warning; stock 5 less 5 gives 0 and none.
    const double novo = stanje - kolicina;
    if (novo >= 0)
        return {};
    // Fifteen significant digits hide the tail of binary fractions and print no trailing zeros:
    // 1.2 less 1.5 reads "-0,3".
    auto broj = [](double x) {
        return QString::number(x, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    };
    return QStringLiteral("Molimo Vas da provjerite da li artikal-roba:\r\n\r\n") + naziv +
           QStringLiteral(" - Oznaka: ") + oznaka + QStringLiteral(" - Kat.oznaka: ") + kataloskaOznaka +
           QStringLiteral("\r\n\r\nodlazi u minus: ") + broj(novo) + QLatin1Char(' ') + jedinicaMjere +
           QStringLiteral("\r\n\r\nUkupno stanje zaliha na svim poslovnim jedinicama: ") + broj(stanje) +
           QLatin1Char(' ') + jedinicaMjere;
}

// Seconds are not shown, so a time read back from this text is on the full minute.
QString PravilaRadnogNaloga::TekstVremenaZavrsetka(const QVariant& vrijeme) {
    if (vrijeme.isNull() || !vrijeme.isValid())
        return {};
    return vrijeme.toDateTime().time().toString(QStringLiteral("hh:mm"));
}

// The caller must tell two kinds of nothing apart: a null QVariant clears the stored time, while
// nullopt means the text was not understood and nothing should be stored.
std::optional<QVariant> PravilaRadnogNaloga::VrijemeZavrsetka(const QString& tekst, const QDate& dan) {
    QString t = tekst;
    // Blanks and underscores left in unfilled places are dropped, so "__:__" shrinks to ":" and
    // counts as empty, and "9_:05" reads as 9:05.
    t.remove(QLatin1Char(' ')).remove(QLatin1Char('_'));
    if (t.isEmpty() || t == QLatin1String(":"))
        return QVariant();
    // An hour or minute out of range makes the time invalid: "25:00" ends in nullopt.
    const QTime vrijeme = QTime::fromString(t, QStringLiteral("H:mm"));
    if (!vrijeme.isValid())
        return std::nullopt;
    return QVariant(QDateTime(dan, vrijeme));
}

} // namespace sales::servis
