/*
 * Holds the rules of a cash receipt, from its lines and payment to its closing, and the closing of
 * many documents at once. PlacanjeGotovinskogRacuna works only on amounts in memory, while
 * PravilaGotovinskogRacuna reads and writes through conn_. ProvjeriUpis tries the write of the
 * payment entries and takes it back; Zakljuci writes the same entries for good, together with the
 * number and the status, in one transaction. Both refuse a receipt whose status is marked Z or K.
 * The early check and the closing count lines by the same condition, so they agree on what an
 * empty receipt is.
 */
#include "sales/dokumenti/PravilaGotovinskogRacuna.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "fiskal/FiskalnoBrojenje.h"
#include "framework/Upit.h"
#include "funkcije/AtributiRobe.h"
#include "funkcije/StatusBlagajne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/Rounding.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace sales::dokumenti {

using framework::Izvrsi;
using framework::Skalar;

namespace {

// Used on both sides of a comparison, so that differences below a cent do not count.
rtl::Currency naCente(rtl::Currency x) {
    return x.roundedTo(2);
}

// A number as the plain floating-point text of the Croatian locale ("79,5").
QString brojHr(rtl::Currency x) {
    // Up to fifteen significant digits without trailing zeros or a thousands separator: 1250.50
    // becomes "1250,5".
    return QString::number(x.toDouble(), 'g', 15).replace('.', ',');
}

// The columns the payment dialog's entries go into (values :gotovina ... :valuta, key :id).
const char* const kSqlUnosiRacuna =
    "Gotovina = :gotovina, Cekovi = :cekovi, Kartice = :kartice, Kredit = :kredit, Ostalo = :ostalo, "
    "Uplata = :uplata, KarticaID = :kartica, PoslovniPartnerID = :partner, PoslovniPartner = (SELECT Naziv1 "
    "FROM PoslovniPartneri WHERE ID = :partner), PoslovniPartnerKontaktID = :kontakt, FisOznakaParagonRacuna "
    "= :paragon, Opis = :opis, Napomena = :napomena, DatumDopreme = :dopreme, Valuta = :valuta";

// Binds the values for a statement built on kSqlUnosiRacuna. The trial write and the real closing
// both go through here, so they bind the same values; a column added to that text needs its value
// in this list.
void postaviUnose(ado::TADOQuery& q, const ZakljucenjeRacuna& z) {
    const PlacanjeRacuna& p = z.placanje;
    auto novac = [](rtl::Currency x) { return QVariant::fromValue(x); };
    // An empty partner or contact is written as null, not as empty text. The card is stored only
    // with a card amount: with Kartice at 0, a card still chosen in the dialog is written as null.
    const std::pair<const char*, QVariant> vrijednosti[] = {
        {"gotovina", novac(p.Gotovina)},
        {"cekovi", novac(p.Cekovi)},
        {"kartice", novac(p.Kartice)},
        {"kredit", novac(p.Kredit)},
        {"ostalo", novac(p.Ostalo)},
        {"uplata", novac(p.Uplata)},
        {"kartica", p.Kartice != rtl::Currency() ? z.karticaID : QVariant()},
        {"partner", z.poslovniPartnerID.toString().isEmpty() ? QVariant() : z.poslovniPartnerID},
        {"kontakt",
         z.poslovniPartnerKontaktID.toString().isEmpty() ? QVariant() : z.poslovniPartnerKontaktID},
        {"paragon", z.oznakaParagona},
        {"opis", z.opis},
        {"napomena", z.napomena},
        {"dopreme", z.datumDopreme},
        {"valuta", z.valuta},
        {"id", documents::GuidParametar(z.zaglavljeID)}};
    for (const auto& [ime, v] : vrijednosti)
        q.Parameters.ParamByName(QString::fromLatin1(ime)).SetValue(v);
}

// The entries of the payment dialog written into the receipt row.
void upisiUnose(ado::TADOConnection& conn, const ZakljucenjeRacuna& z) {
    // Opens no transaction of its own; ProvjeriUpis calls it inside one that it rolls back.
    ado::TADOQuery q(nullptr, QStringLiteral("qUnosiRacuna"));
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("UPDATE FakturiranjeZaglavlja SET ") + QLatin1String(kSqlUnosiRacuna) +
                  QStringLiteral(" WHERE ID = :id"));
    postaviUnose(q, z);
    q.ExecSQL();
}

// Gives the field of a payment kind by reference, so Popuni and Ponisti can write through it.
// Cekovi leaves the switch and takes the last return, which also ensures that every path returns a
// field.
rtl::Currency& polje(PlacanjeRacuna& p, VrstaPlacanja v) {
    switch (v) {
    case VrstaPlacanja::Gotovina:
        return p.Gotovina;
    case VrstaPlacanja::Kartice:
        return p.Kartice;
    case VrstaPlacanja::Kredit:
        return p.Kredit;
    case VrstaPlacanja::Ostalo:
        return p.Ostalo;
    case VrstaPlacanja::Cekovi:
        break;
    }
    return p.Cekovi;
}

// The day as its midnight, the form in which days are written and compared in the statements
// below. A test for equality on Datum therefore finds only rows stored at 00:00.
QDateTime ponoc(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

const QString kZakljucenIliKnjizen =
    QStringLiteral("Dokument se ne može mijenjati jer je zaključen/knjižen!");

// The receipt's items that count for its closing: a line without goods counts only with an amount.
const QString kStavkeZaZakljucivanje = QStringLiteral("FROM FakturiranjeStavke WHERE ZaglavljeID = :id AND "
                                                      "(RobaID IS NOT NULL OR ROUND(ISNULL(IzlazniIznos, 0), "
                                                      "2) <> 0)");
const QString kSqlBrojStavakaRacuna = QStringLiteral("SELECT COUNT(*) ") + kStavkeZaZakljucivanje;

} // namespace

// --- items --------------------------------------------------------------------------------

SpremanjeStavkeRacuna ProvjeriStavkuBezRobe(const StavkaRacunaZaSpremanje& s) {
    // A line with goods, or with an amount of at least a cent after rounding, is saved without
    // further tests. An amount of 0.004 rounds to 0.00 and counts as none.
    if (s.imaRobu || naCente(s.iznos) != rtl::Currency())
        return SpremanjeStavkeRacuna::Spremi;
    const bool nistaUpisano =
        s.kolicina == 0 && s.cijena == 0 && s.rabatPosto == 0 && s.opis.trimmed().isEmpty();
    // A new line with nothing entered gives Odbaci. One with, say, a quantity of 2 but neither
    // goods nor amount gives Odbij.
    if (s.nova)
        return nistaUpisano ? SpremanjeStavkeRacuna::Odbaci : SpremanjeStavkeRacuna::Odbij;
    // A stored line that had goods may not be saved without them, while one that had none, such as
    // a line of plain text, may be saved again.
    return s.imalaRobu ? SpremanjeStavkeRacuna::Odbij : SpremanjeStavkeRacuna::Spremi;
}

// --- payment ------------------------------------------------------------------------------

void PlacanjeGotovinskogRacuna::Pocetno(PlacanjeRacuna& p, bool transakcijski, bool noviRacun) {
    // A transfer puts the whole amount into Cekovi, the field Provjeri treats as the transaction
    // account, on old receipts as well as new ones. Without a transfer only a new receipt gets a
    // proposal, all in cash; an existing one keeps its payment.
    if (transakcijski) {
        p.Gotovina = p.Kartice = p.Kredit = p.Ostalo = rtl::Currency();
        p.Cekovi = p.Iznos;
        p.Uplata = p.Iznos;
    } else if (noviRacun) {
        p.Gotovina = p.Iznos;
        p.Cekovi = p.Kartice = p.Kredit = p.Ostalo = rtl::Currency();
        p.Uplata = p.Iznos;
    }
}

// Gives kind v the whole amount or what the others leave. For a receipt of 100 with 100 in cash,
// filling the cards moves everything: cards 100, cash 0. With 30 in cash it adds the rest: cards
// 70, cash 30. Uplata is not touched.
void PlacanjeGotovinskogRacuna::Popuni(PlacanjeRacuna& p, VrstaPlacanja v) {
    rtl::Currency ostali;
    bool cijeliUJednom = false;
    bool sviNula = true;
    for (VrstaPlacanja d : {VrstaPlacanja::Gotovina, VrstaPlacanja::Kartice, VrstaPlacanja::Kredit,
                            VrstaPlacanja::Ostalo, VrstaPlacanja::Cekovi}) {
        // The kind's own earlier amount is left out of the sum, so filling the same kind twice
        // gives the same result.
        if (d == v)
            continue;
        const rtl::Currency x = polje(p, d);
        ostali += x;
        cijeliUJednom = cijeliUJednom || x == p.Iznos;
        sviNula = sviNula && x == rtl::Currency();
    }
    // The payment moves as a whole when one other kind carries the full amount or all the others
    // are zero. All five fields are cleared first, so that nothing is left beside v.
    if (cijeliUJednom || sviNula) {
        for (VrstaPlacanja d : {VrstaPlacanja::Gotovina, VrstaPlacanja::Kartice, VrstaPlacanja::Kredit,
                                VrstaPlacanja::Ostalo, VrstaPlacanja::Cekovi})
            polje(p, d) = rtl::Currency();
        polje(p, v) = p.Iznos;
    } else
        polje(p, v) = p.Iznos - ostali;
}

// Clears one kind and moves its amount nowhere, so the sum falls short until another kind is
// filled.
void PlacanjeGotovinskogRacuna::Ponisti(PlacanjeRacuna& p, VrstaPlacanja v) {
    polje(p, v) = rtl::Currency();
}

// Gathers the complaints instead of stopping at the first, so they can be shown together by
// Poruka; an empty list means the receipt may be issued. The pointer zaVratitiNula may be null,
// and its flag is reset on each call.
QStringList PlacanjeGotovinskogRacuna::Provjeri(const PlacanjeRacuna& p, const UvjetiPlacanja& u,
                                                bool* zaVratitiNula) {
    QStringList g;
    if (zaVratitiNula)
        *zaVratitiNula = false;
    if (!u.greskaUpisa.isEmpty())
        g << QStringLiteral("* Izmjena dokumenta nije uspjela!\r\n") + u.greskaUpisa;
    const rtl::Currency nula;
    // A negative ZaVratiti is a complaint, except when Cekovi has an amount: then only the flag is
    // raised.
    if (p.ZaVratiti() < nula) {
        if (p.Cekovi != nula) {
            if (zaVratitiNula)
                *zaVratitiNula = true;
        } else
            g << QStringLiteral("- Iznos Za vratiti ne može biti u minusu.");
    }
    // Absolute values make the rule hold for negative receipts too: cash of -50 needs a payment of
    // at least 50 in size, so -50 passes and -40 does not.
    const auto apsolutno = [nula](rtl::Currency x) { return x < nula ? -x : x; };
    if (apsolutno(p.Uplata) < apsolutno(p.Gotovina))
        g << QStringLiteral("- Ukupan iznos uplate ne može biti manji od iznosa gotovine.");
    if (naCente(p.Ukupno()) != naCente(p.Iznos))
        g << QStringLiteral("- Ukupan iznos nije jednak iznosu računa.");
    if (p.Kartice != nula && !u.karticaIzabrana)
        g << QStringLiteral("- Morate izabrati vrstu kartice.");
    if (u.brojStavaka == 0)
        g << QStringLiteral("- Ne postoje stavke računa.");
    // The five kinds are added up here once more and compared with both Ukupno() and the amount,
    // so a mismatch is found whichever of the two it lies in. The comparison is in cents, but the
    // message shows the amounts unrounded.
    const rtl::Currency s = p.Gotovina + p.Cekovi + p.Kartice + p.Kredit + p.Ostalo;
    if (naCente(s) != naCente(p.Ukupno()) || naCente(s) != naCente(p.Iznos))
        g << QStringLiteral("- Zbroj načina plaćanja (") + brojHr(s) +
                 QStringLiteral(") ne može biti različit") + QStringLiteral("\r\n") +
                 QStringLiteral("   od ukupnog iznosa računa (") + brojHr(p.Iznos) + QStringLiteral(").");
    // The question is put only when nothing has been found so far, so nobody is asked about a
    // receipt that is already refused. A callback that is not set counts as consent. The checks
    // below still run after the answer.
    if (g.isEmpty() && u.nastaviUzOtvoreneStavke && !u.nastaviUzOtvoreneStavke())
        g << QStringLiteral("- Odustali ste od izdavanja računa.");
    if (u.paragon && u.oznakaParagona.trimmed().isEmpty())
        g << QStringLiteral("- Izabrali ste dostavu paragon računa pa morate upisati oznaku paragon računa.");
    if (u.fiskalnaOznakaBlagajne.trimmed().isEmpty())
        g << QStringLiteral(
            "- Fiskalizacija je obavezna a u matičnim podacima Dokumenta nije ažuriran podatak "
            "o Fiskalnoj oznaci blagajne.");
    // An amount in Cekovi brings its own conditions: a main account, a partner marked as a citizen
    // buyer, and zero in the other four kinds, even when the sum would be right.
    if (p.Cekovi != nula) {
        if (!u.glavniRacunPostoji)
            g << QStringLiteral("- Ne postoji IBAN glavnog računa za odabranog poslovnog partnera.");
        if (!u.partnerUpisan || !u.kupacGradanin)
            g << QStringLiteral(
                "- Ako je izabran transakcijski račun, morate upisati poslovnog partnera koji je "
                "označen kao kupac građanin.");
        if (p.Gotovina != nula || p.Kartice != nula || p.Kredit != nula || p.Ostalo != nula)
            g << QStringLiteral("- Ako je izabran transakcijski račun, zabranjeno je više vrsta plaćanja.");
    }
    return g;
}

// Puts the complaints of Provjeri between a fixed opening and a fixed closing line. An empty list
// would still give the text of a refusal, so the list must be tested before this is called.
QString PlacanjeGotovinskogRacuna::Poruka(const QStringList& greske) {
    QString t = QStringLiteral("Pozor!\r\n");
    for (const QString& l : greske)
        t += QStringLiteral("\r\n") + l;
    return t + QStringLiteral("\r\n\r\nNe možete nastaviti s izdavanjem računa.");
}

// --- register day ----------------------------------------------------------------------------

QString PravilaGotovinskogRacuna::SqlVrsta() {
    // Besides the class "Gotovinski računi" this lists kinds of other classes when they allow sale
    // to the transaction account. The class is therefore joined loosely, so that a kind without
    // one can still appear.
    return QStringLiteral(
        "SELECT d.ID, d.Naziv, k.Naziv AS Klasa, ISNULL(d.Izlazni, 0) AS Izlazni, d.PoslovnaJedinicaID, "
        "d.NeInitDatumValute, d.InicijalniObracunPDVaID, d.FiskalnaOznakaBlagajne, "
        "ISNULL(d.IspisiHtmlNaPosPrinter, 0) AS IspisiHtmlNaPosPrinter, "
        "ISNULL(d.OmogucenaProdajaNaTransakcijski, 0) AS OmogucenaProdajaNaTransakcijski, "
        "ISNULL(d.UnoseSeKomadi, 0) AS UnoseSeKomadi, ISNULL(d.CijenaSRabatom, 0) AS CijenaSRabatom, "
        "ISNULL(d.NeProvjeravajProdajuIspodNabavneCijene, 0) AS NeProvjeravajProdajuIspodNabavneCijene "
        "FROM FakturiranjeDokumenti d "
        "LEFT JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID "
        "WHERE k.Naziv = 'Gotovinski računi' OR ISNULL(d.OmogucenaProdajaNaTransakcijski, 0) = 1 "
        "ORDER BY d.Naziv");
}

// Extends the sales header query by replacing its FROM text. The match is exact, spaces and the
// alias z included: if the sales query words it otherwise, the text comes back unchanged and the
// added columns are missing, without an error at this point.
QString PravilaGotovinskogRacuna::SqlZaglavlja(QString sqlProdaje) {
    return sqlProdaje.replace(
        QStringLiteral(" FROM FakturiranjeZaglavlja z "),
        QStringLiteral(", z.Gotovina, z.Kartice, z.Cekovi, z.Kredit, z.Ostalo, z.Uplata, z.KarticaID, "
                       "z.FisIznosUkupno, z.FisZastitniKodIzdavatelja, z.FisJIR, z.FisOznakaParagonRacuna, "
                       "z.VrstaPoslaID, "
                       "(SELECT Ime FROM FakturiranjeDjelatnici WHERE ID = z.FakturiraID) AS Fakturira "
                       "FROM FakturiranjeZaglavlja z "));
}

// Works like SqlZaglavlja, anchored on ", s.UpdateTime FROM". That column must therefore stay the
// last one selected by the sales query, or the two added columns do not appear.
QString PravilaGotovinskogRacuna::SqlStavaka(QString sqlProdaje) {
    return sqlProdaje.replace(QStringLiteral(", s.UpdateTime FROM"),
                              QStringLiteral(", s.LOTBroj, s.IzlazKomada, s.UpdateTime FROM"));
}

// A clerk is offered only when active and with an identifier, an OIB and a mark. NULLIF makes
// empty text count as missing.
QString PravilaGotovinskogRacuna::SqlDjelatnika() {
    return QStringLiteral("SELECT ID, Ime FROM FakturiranjeDjelatnici WHERE NULLIF(Identifikator, '') "
                          "IS NOT NULL AND NULLIF(OIB, '') IS NOT NULL AND NULLIF(Oznaka, '') IS NOT "
                          "NULL AND ISNULL(NijeAktivan, 0) = 0 ORDER BY Ime");
}

QString PravilaGotovinskogRacuna::SqlKartica() {
    return QStringLiteral("SELECT ID, Naziv, Provizija FROM FakturiranjeKartice ORDER BY Naziv");
}

// concat_ws skips nulls, and NULLIF turns empty text into null, so a missing part leaves no stray
// separator: a partner with an address but no post office shows the address alone.
QString PravilaGotovinskogRacuna::SqlPartnera() {
    return QStringLiteral("SELECT p.ID, p.Naziv1, p.PorezniBroj, ISNULL(p.KupacGradanin, 0) AS "
                          "KupacGradanin, concat_ws('; ', NULLIF(p.Adresa, ''), NULLIF(trim(concat_ws(' ', "
                          "po.Broj, po.Naziv)), '')) AS Podaci, concat_ws('; ', NULLIF(p.Telefon, ''), "
                          "NULLIF(p.KontaktOsoba, '')) AS PoslovniPartnerPodatak2 FROM PoslovniPartneri p "
                          "LEFT JOIN Poste po ON po.ID = p.PostaID WHERE ISNULL(p.StatusNeaktivno, 0) = 0 "
                          "ORDER BY p.Naziv1");
}

// MAX gives one row even when the settings table is empty, and ISNULL then makes it 0, so the
// answer is false without settings.
bool PravilaGotovinskogRacuna::NeKontrolirajSistemskoVrijeme() const {
    return Skalar(conn_, "SELECT ISNULL(MAX(NeKontrolirajSistemskoVrijeme), 0) FROM PostavkeOpce").toInt() ==
           1;
}

// An aggregate without GROUP BY returns exactly one row, so the field can be read without an
// IsEmpty test; a receipt without lines gives 0.
rtl::Currency PravilaGotovinskogRacuna::UkupanIznos(const QString& zaglavljeID) const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(QStringLiteral(
        "SELECT ISNULL(SUM(IzlazniIznos), 0) AS Iznos FROM FakturiranjeStavke WHERE ZaglavljeID = :id"));
    q.Parameters.ParamByName("id").SetValue(documents::GuidParametar(zaglavljeID), ado::ftGuid);
    q.Open();
    return q.FieldByName("Iznos").AsCurrency();
}

// There are two defaults: a business entity whose term is null is read as '15', while a null
// result, which ISNULL leaves possible only when no row is found, gives 30 days.
int PravilaGotovinskogRacuna::RokPlacanjaDana(const QString& radnaOrganizacijaID) const {
    const QVariant rok =
        Skalar(conn_, "SELECT ISNULL(ProdajaRokPlacanjaDana, '15') FROM RadneOrganizacije WHERE ID = :ro",
               {{"ro", documents::GuidParametar(radnaOrganizacijaID)}});
    return rok.isNull() ? 30 : documents::PravilaZaglavljaProdaje::RokPlacanjaDana(rok.toString());
}

// Reading the columns through to_jsonb lets the statement run even on a table that lacks one of
// them: the missing key gives null and then '0', not an SQL error. The keys are in lower case
// because PostgreSQL folds unquoted column names. An unknown partner gets the default conditions.
UvjetiKupcaRacuna PravilaGotovinskogRacuna::UvjetiKupca(const QString& poslovniPartnerID) const {
    ado::TADOQuery p(nullptr, QStringLiteral("qPartnerRabati"));
    p.SetConnection(&conn_);
    p.SQL.SetText(QStringLiteral("SELECT ISNULL(to_jsonb(p) ->> 'rabat1', '0') AS Rabat1, "
                                 "ISNULL(to_jsonb(p) ->> 'rabat2', '0') AS Rabat2, "
                                 "ISNULL(to_jsonb(p) ->> 'provizija', '0') AS Provizija "
                                 "FROM PoslovniPartneri p WHERE p.ID = :id"));
    p.Parameters.ParamByName("id").SetValue(documents::GuidParametar(poslovniPartnerID), ado::ftGuid);
    p.Open();
    if (p.IsEmpty())
        return {};
    return {p.FieldByName("Rabat1").AsFloat(), p.FieldByName("Rabat2").AsFloat(),
            p.FieldByName("Provizija").AsFloat()};
}

// Any one of the three marks is enough. Both '1' and 'true' are accepted because ->> returns text,
// and the text depends on whether the column is a number or a boolean; a missing column counts as
// not set.
bool PravilaGotovinskogRacuna::IzuzetaOdPDVa(const QString& robaID) const {
    return Skalar(
               conn_,
               "SELECT CASE WHEN ISNULL(to_jsonb(r) ->> 'fiskalizacijaoslobodenoplacanjapdva', '0') IN ('1', "
               "'true') "
               "OR ISNULL(to_jsonb(r) ->> 'fiskalizacijaposebanpostupakoporezivanjamarze', '0') IN ('1', "
               "'true') "
               "OR ISNULL(to_jsonb(r) ->> 'fiskalizacijanepodlijezeoporezivanju', '0') IN ('1', 'true') THEN "
               "1 "
               "ELSE 0 END "
               "FROM FakturiranjeRoba r WHERE r.ID = :id",
               {{"id", robaID}})
               .toInt() == 1;
}

QString PravilaGotovinskogRacuna::PoslovnaJedinica(const QString& zaglavljeID) const {
    return Skalar(conn_, "SELECT PoslovnaJedinicaID FROM FakturiranjeZaglavlja WHERE ID = :id",
                  {{"id", documents::GuidParametar(zaglavljeID)}})
        .toString();
}

// The lists stavke and ids are filled in the same pass and must stay parallel: entry 2 of one
// belongs to entry 2 of the other. IzracunajPopustNaRacun answers in the same order, which is how
// a new discount finds its line.
StavkeZaPopustRacuna PravilaGotovinskogRacuna::StavkeZaPopust(const QString& zaglavljeID) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qStavkePopust"));
    q.SetConnection(&conn_);
    q.SQL.SetText(
        QStringLiteral("SELECT s.ID, ISNULL(s.IzlazniRabatPosto, 0) AS Rabat, "
                       "ISNULL(r.PromjenaPopustaKodProdaje, 0) AS BezPromjene FROM FakturiranjeStavke s "
                       "LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID WHERE s.ZaglavljeID = :id "
                       "ORDER BY s.RedniBroj"));
    q.Parameters.ParamByName("id").SetValue(documents::GuidParametar(zaglavljeID), ado::ftGuid);
    q.Open();
    StavkeZaPopustRacuna r;
    for (q.First(); !q.Eof(); q.Next()) {
        r.stavke << StavkaZaPopust{q.FieldByName("Rabat").AsFloat(),
                                   q.FieldByName("BezPromjene").AsInteger() == 1};
        r.ids << q.FieldByName("ID").AsString();
    }
    return r;
}

void PravilaGotovinskogRacuna::PostaviVrstuPosla(const QString& zaglavljeID,
                                                 const QString& vrstaPoslaID) const {
    Izvrsi(conn_, "UPDATE FakturiranjeZaglavlja SET VrstaPoslaID = :v WHERE ID = :id",
           {{"v", documents::GuidParametar(vrstaPoslaID)}, {"id", documents::GuidParametar(zaglavljeID)}});
}

// DISTINCT asks about each goods item once, however many lines carry it, and the search ends at
// the first item that has attributes.
bool PravilaGotovinskogRacuna::ImaAtributaRobe(const QString& zaglavljeID) const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(QStringLiteral(
        "SELECT DISTINCT RobaID FROM FakturiranjeStavke WHERE ZaglavljeID = :id AND RobaID IS NOT NULL"));
    q.Parameters.ParamByName("id").SetValue(documents::GuidParametar(zaglavljeID), ado::ftGuid);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        if (funkcije::BrojAtributaRobe(conn_, q.FieldByName("RobaID").AsString()) > 0)
            return true;
    return false;
}

bool PravilaGotovinskogRacuna::KupacGradanin(const QString& poslovniPartnerID) const {
    return Skalar(conn_, "SELECT ISNULL(KupacGradanin, 0) FROM PoslovniPartneri WHERE ID = :p",
                  {{"p", poslovniPartnerID}})
               .toInt() == 1;
}

// An account marked as main counts only when its number is more than blanks.
bool PravilaGotovinskogRacuna::GlavniRacunPostoji(const QString& radnaOrganizacijaID) const {
    return !Skalar(conn_,
                   "SELECT trim(Broj) FROM Racuni WHERE RadnaOrganizacijaID = :ro AND "
                   "Glavni = 1 AND trim(ISNULL(Broj, '')) <> '' LIMIT 1",
                   {{"ro", radnaOrganizacijaID}})
                .toString()
                .isEmpty();
}

QString PravilaGotovinskogRacuna::ZastitniKodIzdavatelja(const QString& zaglavljeID) const {
    return Skalar(conn_, "SELECT FisZastitniKodIzdavatelja FROM FakturiranjeZaglavlja WHERE ID = :id",
                  {{"id", zaglavljeID}})
        .toString()
        .trimmed();
}

// Gives the latest unclosed register day before the date, not the earliest: with the 3rd and the
// 5th open, asking for the 7th gives the 5th. An invalid date means there is none.
QDate PravilaGotovinskogRacuna::NezakljuceniPrethodniDan(const QString& pj, const QString& dok,
                                                         const QDate& datum) const {
    return Skalar(conn_,
                  "SELECT MAX(Datum) FROM FakturiranjeStatusiBlagajne WHERE PoslovnaJedinicaID = :pj "
                  "AND DokumentID = :dok AND Datum < :datum AND ISNULL(Zakljucena, 0) = 0",
                  {{"pj", documents::GuidParametar(pj)},
                   {"dok", documents::GuidParametar(dok)},
                   {"datum", ponoc(datum)}})
        .toDate();
}

// Applies to one kind, recognised by its exact name; for others the result is empty and nothing
// stands in the way. The open receipts are listed in a text that is shared by both outcomes.
NoviRacunUzOtvorene PravilaGotovinskogRacuna::ProvjeriNoviRacun(const QString& radnaOrganizacijaID,
                                                                const QString& poslovnaJedinicaID,
                                                                const QString& nazivVrste) const {
    if (nazivVrste != QStringLiteral("Računi krajnja potrošnja"))
        return {};
    const QStringList otvoreni = OtvoreniRacuni(radnaOrganizacijaID, poslovnaJedinicaID);
    if (otvoreni.isEmpty())
        return {};
    QString t = QStringLiteral("Za ove gotovinske račune niste  izabrali način plaćanja:\r\n");
    for (const QString& l : otvoreni)
        t += l + QStringLiteral("\r\n");
    t += QStringLiteral("\r\n");
    // The general setting decides where the text goes: with 1 it becomes the refusal in the first
    // member, otherwise the second member, a notice after which the user may go on.
    if (Skalar(conn_, "SELECT ISNULL(MAX(RobnoNeNoviRacunAkoImaOtvorenih), 0) FROM PostavkeOpce").toInt() ==
        1)
        return {{t + QStringLiteral("Kako u općim postavkama nije dozvoljeno izdavanje novih računa ako ima "
                                    "otvorenih,\r\nprvo morate završiti započeti račun."),
                 {}},
                {}};
    return {{},
            t + QStringLiteral("Kako u općim postavkama nije zabranjeno izdavanje novih računa ako ima "
                               "otvorenih,\r\nmožete nastaviti s izdavanjem računa.")};
}

// The first broken rule ends the check. The answer carries the message and the name of the field
// it concerns, which is empty when there is none to point to; an empty answer means the header may
// be saved.
documents::Odbijanje PravilaGotovinskogRacuna::ProvjeriSpremanje(const ZaglavljeRacunaZaProvjeru& z) const {
    const QString& pj = z.kljuc.poslovnaJedinicaID;
    const QString& dok = z.kljuc.dokumentID;
    const QDate& datum = z.kljuc.datum;
    if (pj.isEmpty())
        return {QStringLiteral("Morate izabrati poslovnu jedinicu."), {}};
    if (documents::PravilaZaglavljaProdaje(conn_).PostojiBroj(z.kljuc, z.broj, z.id))
        return {QStringLiteral("Već postoji zaglavlje s tim brojem."), QStringLiteral("Broj")};
    // Both ends of the period are allowed, and an invalid date is refused with the same message as
    // one outside it.
    if (!datum.isValid() || datum < z.knjizenjeOd || datum > z.knjizenjeDo)
        return {QStringLiteral("Datum je izvan perioda."), QStringLiteral("Datum")};
    if (z.transakcijski) {
        if (z.poslovniPartnerID.isEmpty())
            return {QStringLiteral("Niste izabrali poslovnog partnera."),
                    QStringLiteral("PoslovniPartnerID")};
        if (Skalar(conn_, "SELECT ISNULL(KupacGradanin, 0) FROM PoslovniPartneri WHERE ID = :p",
                   {{"p", z.poslovniPartnerID}})
                .toInt() != 1)
            return {QStringLiteral("Odabrani poslovni partner nije označen kao kupac građanin."),
                    QStringLiteral("PoslovniPartnerID")};
    }
    // The caller can leave out the tests of the register day, but the ones above hold in any case.
    if (!z.provjeriBlagajnu)
        return {};
    // The day itself must not be closed, and no earlier day of the same unit and kind may stand
    // open: with the 5th unclosed, a receipt dated the 7th is refused until the 5th is closed.
    if (funkcije::GotovinskaBlagajnaZakljucena(conn_, pj, dok, datum))
        return {QStringLiteral("Blagajna je za taj datum zaključena."), QStringLiteral("Datum")};
    const QDate otvoren = NezakljuceniPrethodniDan(pj, dok, datum);
    if (otvoren.isValid())
        return {QStringLiteral("Blagajna za datum ") + otvoren.toString(QStringLiteral("dd.MM.yyyy")) +
                    QStringLiteral(". nije zaključena."),
                QStringLiteral("Datum")};
    return {};
}

// The range runs from midnight up to, but not including, the next midnight, so a row of that day
// is found whatever time of day it carries.
bool PravilaGotovinskogRacuna::PostojiDanBlagajne(const QString& pj, const QString& dok,
                                                  const QDate& datum) const {
    return Skalar(conn_,
                  "SELECT COUNT(*) FROM FakturiranjeStatusiBlagajne WHERE PoslovnaJedinicaID = :pj "
                  "AND DokumentID = :dok AND Datum >= :datum AND Datum < :sutra",
                  {{"pj", documents::GuidParametar(pj)},
                   {"dok", documents::GuidParametar(dok)},
                   {"datum", ponoc(datum)},
                   {"sutra", ponoc(datum.addDays(1))}})
               .toInt() > 0;
}

// The test for an existing day and the insert form one statement, in which the casts give the
// parameters of the SELECT list an explicit type. The day is written at midnight, as the NOT
// EXISTS test expects it.
void PravilaGotovinskogRacuna::OtvoriDanBlagajne(const QString& pj, const QString& dok, const QDate& datum,
                                                 rtl::Currency polog, const QVariant& pologEUR,
                                                 const QVariant& pologHRK) const {
    // The last day with a float in both currencies is 14 January 2023; from the 15th on both
    // columns are written as null, whatever the caller passes.
    const bool dvojno = datum < QDate(2023, 1, 15);
    // A day already open keeps its float: opening it again writes nothing.
    Izvrsi(conn_,
           "INSERT INTO FakturiranjeStatusiBlagajne (PoslovnaJedinicaID, DokumentID, Datum, IznosPologa, "
           "IznosPologaEUR, IznosPologaHRK) SELECT CAST(:pj AS uuid), CAST(:dok AS uuid), CAST(:datum AS "
           "timestamp), "
           "CAST(:polog AS numeric), CAST(:eur AS numeric), CAST(:hrk AS numeric) WHERE NOT EXISTS "
           "(SELECT 1 FROM FakturiranjeStatusiBlagajne WHERE PoslovnaJedinicaID = :pj AND DokumentID = :dok "
           "AND Datum = :datum)",
           {{"pj", documents::GuidParametar(pj)},
            {"dok", documents::GuidParametar(dok)},
            {"datum", ponoc(datum)},
            {"polog", QVariant::fromValue(polog)},
            {"eur", dvojno ? pologEUR : QVariant()},
            {"hrk", dvojno ? pologHRK : QVariant()}});
}

// COUNT(Broj) passes over headers that have no number.
int PravilaGotovinskogRacuna::BrojRacunaDana(const QString& pj, const QString& dok,
                                             const QDate& datum) const {
    return Skalar(conn_,
                  "SELECT COUNT(Broj) FROM FakturiranjeZaglavlja WHERE PoslovnaJedinicaID = :pj "
                  "AND DokumentFakturiranjaID = :dok AND Datum = :datum",
                  {{"pj", documents::GuidParametar(pj)},
                   {"dok", documents::GuidParametar(dok)},
                   {"datum", ponoc(datum)}})
        .toInt();
}

// A receipt is open while all five payment columns are null. Once any of them is written, even
// with 0, it drops out of this list. Each entry is a finished line of text for the message of
// ProvjeriNoviRacun.
QStringList PravilaGotovinskogRacuna::OtvoreniRacuni(const QString& ro, const QString& pj) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qOtvoreniRacuni"));
    q.SetConnection(&conn_);
    q.SQL.SetText(QStringLiteral(
        "SELECT z.Broj, z.Datum FROM FakturiranjeZaglavlja z "
        "INNER JOIN FakturiranjeDokumenti d ON z.DokumentFakturiranjaID = d.ID "
        "WHERE z.RadnaOrganizacijaID = :ro AND d.Naziv = 'Računi krajnja potrošnja' "
        "AND z.PoslovnaJedinicaID = :pj AND z.Gotovina IS NULL AND z.Cekovi IS NULL AND z.Kredit IS NULL "
        "AND z.Kartice IS NULL AND z.Ostalo IS NULL ORDER BY z.Datum, z.Broj"));
    q.Parameters.ParamByName("ro").SetValue(documents::GuidParametar(ro), ado::ftGuid);
    q.Parameters.ParamByName("pj").SetValue(documents::GuidParametar(pj), ado::ftGuid);
    q.Open();
    QStringList r;
    for (q.First(); !q.Eof(); q.Next())
        r << QStringLiteral("- br. %1 od %2")
                 .arg(q.FieldByName("Broj").AsString(),
                      q.FieldByName("Datum").AsDate().toString("dd.MM.yyyy"));
    return r;
}

// --- closing ---------------------------------------------------------------------------------

QString PravilaGotovinskogRacuna::StatusKnjizenjaID(const QString& oznaka) const {
    // The order by ID makes the choice repeatable when several statuses share a mark; Zakljuci
    // picks the Z status by the same rule.
    return Skalar(conn_, "SELECT ID FROM StatusiKnjizenja WHERE Oznaka = :o ORDER BY ID LIMIT 1",
                  {{"o", oznaka}})
        .toString();
}

// Looks without locking anything, so its answer can be out of date by the time the receipt is
// closed. Zakljuci therefore repeats both tests inside its transaction.
documents::Odbijanje PravilaGotovinskogRacuna::ProvjeriZakljucivanje(const QString& id) const {
    if (Skalar(conn_, kSqlBrojStavakaRacuna, {{"id", documents::GuidParametar(id)}}).toInt() == 0)
        return {QStringLiteral("Nemate upisanu niti jednu stavku."), {}};
    const QString status = Skalar(conn_,
                                  "SELECT s.Oznaka FROM FakturiranjeZaglavlja z JOIN StatusiKnjizenja s "
                                  "ON s.ID = z.StatusKnjizenjaID WHERE z.ID = :id",
                                  {{"id", documents::GuidParametar(id)}})
                               .toString();
    if (status == QLatin1String("Z") || status == QLatin1String("K"))
        return {kZakljucenIliKnjizen, {}};
    return {};
}

void PravilaGotovinskogRacuna::UpisiIznosZaFiskalizaciju(const QString& id) const {
    Izvrsi(conn_,
           "UPDATE FakturiranjeZaglavlja SET FisIznosUkupno = (SELECT ISNULL(SUM(IzlazniIznos), 0) "
           "FROM FakturiranjeStavke WHERE ZaglavljeID = :id) WHERE ID = :id",
           {{"id", documents::GuidParametar(id)}});
}

// Closes the receipt or leaves it as it was: all steps run in one transaction, and a broken rule
// leaves it by an exception whose text is the message. The moment sada comes from the caller and
// serves both the numbering and the written time of issue. The result tells the fiscal number and
// whether the numbering ran in this call.
ZakljucenRacun PravilaGotovinskogRacuna::Zakljuci(const ZakljucenjeRacuna& z, const QDateTime& sada) const {
    ZakljucenRacun r;
    framework::UTransakciji(conn_, [&] {
        ado::TADOQuery q(nullptr, QStringLiteral("qZakljuciRacun"));
        q.SetConnection(&conn_);
        // The row is locked first: a second confirmation of the same receipt waits and then sees it closed.
        // The closed status's ID comes along.
        q.SQL.SetText(QStringLiteral(
            "SELECT z.RadnaOrganizacijaID, z.DokumentFakturiranjaID, z.PoslovnaJedinicaID, z.Datum, z.Broj, "
            "z.DatumIzdavanja, z.FiskalniBroj, ISNULL(z.Zakljucen, 0) AS Zakljucen, "
            "(SELECT s.Oznaka FROM StatusiKnjizenja s WHERE s.ID = z.StatusKnjizenjaID) AS Status, "
            "(SELECT s.ID FROM StatusiKnjizenja s WHERE s.Oznaka = 'Z' ORDER BY s.ID LIMIT 1) AS StatusZ "
            "FROM FakturiranjeZaglavlja z WHERE z.ID = :id FOR UPDATE"));
        q.Parameters.ParamByName("id").SetValue(documents::GuidParametar(z.zaglavljeID), ado::ftGuid);
        q.Open();
        if (q.IsEmpty())
            throw std::runtime_error("Nije pronađeno zaglavlje.");
        const QString status = q.FieldByName("Status").AsString();
        if (status == QLatin1String("Z") || status == QLatin1String("K"))
            throw std::runtime_error(kZakljucenIliKnjizen.toStdString());
        const auto bezStavaka = [&] {
            return Skalar(conn_, kSqlBrojStavakaRacuna, {{"id", documents::GuidParametar(z.zaglavljeID)}})
                       .toInt() == 0;
        };
        const QString statusZ = q.FieldByName("StatusZ").AsString();
        // Without a Z status no receipt can be closed. The lines are counted here only to choose
        // the message: an empty receipt is reported as empty first, in line with
        // ProvjeriZakljucivanje.
        if (statusZ.isEmpty()) {
            if (bezStavaka())
                throw std::runtime_error("Nemate upisanu niti jednu stavku.");
            throw std::runtime_error("Ne postoji status knjiženja s oznakom Z.");
        }

        // The header is copied into f because the numbering gets it by pointer. The closed flag,
        // the number and the date of issue written below are read from f afterwards, not from the
        // query.
        fiskal::TFiskalnoZaglavlje f;
        f.PoslovnaJedinicaID = q.FieldByName("PoslovnaJedinicaID").AsString();
        f.DokumentFakturiranjaID = q.FieldByName("DokumentFakturiranjaID").AsString();
        f.Datum = q.FieldByName("Datum").AsDate();
        f.Broj = q.FieldByName("Broj").Value();
        f.DatumIzdavanja = q.FieldByName("DatumIzdavanja").AsDateTime();
        f.FiskalniBroj = q.FieldByName("FiskalniBroj").Value();
        f.Zakljucen = q.FieldByName("Zakljucen").AsInteger() == 1;
        const QString ro = q.FieldByName("RadnaOrganizacijaID").AsString();
        // Closing the query does not release the row: the lock of FOR UPDATE lasts until the
        // transaction ends.
        q.Close();
        // From 2026 the final number is given once, under the closed counter's lock; a receipt
        // confirmed again keeps it. Before, the fiscal number is the document number.
        r.noviBroj = !(sada.date() >= fiskal::kDatumFiskalnogBrojenja && f.Zakljucen);
        // The old number is kept only if both conditions hold. A receipt already marked Zakljucen
        // but confirmed before the start of fiscal numbering goes through the numbering again.
        if (r.noviBroj)
            fiskal::ZakljuciDokumentFiskalnimBrojem(conn_, ro, &f, true, sada);
        // A value that cannot be read as a number gives 0 here, while the column below gets the
        // value unchanged.
        r.fiskalniBroj = f.FiskalniBroj.toInt();

        // The entries, the item total, the number and the status in one write; a receipt without
        // items that count is left as it was (its items are read here, after the row's lock, so a
        // save that emptied it meanwhile is seen) and the transaction rolled back.
        ado::TADOQuery u(nullptr, QStringLiteral("qZakljuciRacunUpis"));
        u.SetConnection(&conn_);
        u.SQL.SetText(
            QStringLiteral("UPDATE FakturiranjeZaglavlja SET ") + QLatin1String(kSqlUnosiRacuna) +
            QStringLiteral(", FisIznosUkupno = (SELECT ISNULL(SUM(IzlazniIznos), 0) FROM "
                           "FakturiranjeStavke WHERE ZaglavljeID = :id), Zakljucen = :zakljucen, "
                           "FiskalniBroj = :fbroj, DatumIzdavanja = :izdavanje, "
                           "FisDatumVrijemeIzdavanja = :sada, StatusKnjizenjaID = :status, UpdateTime = "
                           "clock_timestamp() WHERE ID = :id AND EXISTS (SELECT 1 ") +
            kStavkeZaZakljucivanje + QLatin1Char(')'));
        postaviUnose(u, z);
        u.Parameters.ParamByName("zakljucen").SetValue(f.Zakljucen ? 1 : 0);
        u.Parameters.ParamByName("fbroj").SetValue(f.FiskalniBroj);
        // An invalid date of issue is written as null.
        u.Parameters.ParamByName("izdavanje")
            .SetValue(f.DatumIzdavanja.isValid() ? QVariant(f.DatumIzdavanja) : QVariant());
        u.Parameters.ParamByName("sada").SetValue(sada);
        u.Parameters.ParamByName("status").SetValue(statusZ);
        // The header was found and locked above, so zero changed rows can only mean that the
        // EXISTS condition failed. The exception leaves the transaction, so a number given a
        // moment ago is not kept.
        if (u.ExecSQL() == 0)
            throw std::runtime_error("Nemate upisanu niti jednu stavku.");
    });
    return r;
}

// Finds out whether the database would take the entries by writing them and rolling the write
// back. The error comes back as text, and an empty text means the write went through.
QString PravilaGotovinskogRacuna::ProvjeriUpis(const ZakljucenjeRacuna& z) const {
    // Inside a transaction that is already open, the rollback below would undo the caller's work
    // as well. The trial is skipped then, and the empty answer means "not tried".
    if (conn_.InTransaction())
        return {};
    conn_.BeginTrans();
    QString greska;
    try {
        // FOR UPDATE holds the row, so its status cannot change between this test and the trial
        // write.
        const QString status =
            Skalar(conn_,
                   "SELECT ISNULL((SELECT s.Oznaka FROM StatusiKnjizenja s WHERE s.ID = "
                   "z.StatusKnjizenjaID), '') FROM FakturiranjeZaglavlja z WHERE z.ID = :id "
                   "FOR UPDATE",
                   {{"id", documents::GuidParametar(z.zaglavljeID)}})
                .toString();
        if (status == QLatin1String("Z") || status == QLatin1String("K"))
            throw std::runtime_error(kZakljucenIliKnjizen.toStdString());
        upisiUnose(conn_, z);
    } catch (const std::exception& e) {
        greska = QString::fromUtf8(e.what());
    }
    // The rollback follows a successful trial as well as a failed one. The state is asked again so
    // that nothing is rolled back when no transaction is open any more.
    if (conn_.InTransaction())
        conn_.RollbackTrans();
    return greska;
}

// Carries a refusal by rule as its own type, so a caller can tell it from a database error. The
// message travels as UTF-8 in the base class, and Poruka turns it back into a QString with its
// diacritics intact.
OdbijenoZakljucivanje::OdbijenoZakljucivanje(const QString& poruka)
    : std::runtime_error(poruka.toStdString()) {}

QString OdbijenoZakljucivanje::Poruka() const {
    return QString::fromStdString(what());
}

// Sets the Z status on documents of one entity, kind and period that have no status yet, and
// returns how many were changed. If the Z status does not exist it returns 0 and writes nothing.
int PravilaGotovinskogRacuna::ZakljuciViseDokumenata(const QString& prefiks, const QString& ro,
                                                     const QString& dok, const QString& pj,
                                                     const QString& blagajna, const QDate& od,
                                                     const QDate& doDatuma) const {
    // The prefix becomes part of a table name, where a bound parameter cannot stand, so only these
    // two words are let through; anything else throws.
    if (prefiks != QLatin1String("Fakturiranje") && prefiks != QLatin1String("POSBlagajna"))
        throw std::invalid_argument("Unknown header table prefix");
    const QString statusZ = StatusKnjizenjaID(QStringLiteral("Z"));
    if (statusZ.isEmpty())
        return 0;
    const bool pos = prefiks == QLatin1String("POSBlagajna");
    ado::TADOQuery q(nullptr, QStringLiteral("qZakljuciViseDokumenata"));
    q.SetConnection(&conn_);
    // %1 completes the table name and %2 adds the register condition for POSBlagajna only. For
    // Fakturiranje the parameter :bl does not occur in the text, which is why it is set below only
    // when pos is true. A null :pj or :bl switches its condition off.
    q.SQL.SetText(QStringLiteral("UPDATE %1Zaglavlja SET StatusKnjizenjaID = :status "
                                 "WHERE RadnaOrganizacijaID = :ro AND DokumentFakturiranjaID = :dok "
                                 "AND Datum >= :od AND Datum <= :do AND StatusKnjizenjaID IS NULL "
                                 "AND (CAST(:pj AS uuid) IS NULL OR PoslovnaJedinicaID = :pj)%2")
                      .arg(prefiks, pos ? QStringLiteral(" AND (CAST(:bl AS uuid) IS NULL OR "
                                                         "POSBlagajnaBlagajnaID = :bl)")
                                        : QString()));
    auto& p = q.Parameters;
    p.ParamByName("status").SetValue(statusZ, ado::ftGuid);
    p.ParamByName("ro").SetValue(documents::GuidParametar(ro), ado::ftGuid);
    p.ParamByName("dok").SetValue(documents::GuidParametar(dok), ado::ftGuid);
    // Both limits are midnights and both are included, so a document of the last day counts when
    // its Datum stands at 00:00.
    p.ParamByName("od").SetValue(ponoc(od));
    p.ParamByName("do").SetValue(ponoc(doDatuma));
    p.ParamByName("pj").SetValue(documents::GuidParametar(pj), ado::ftGuid);
    if (pos)
        p.ParamByName("bl").SetValue(documents::GuidParametar(blagajna), ado::ftGuid);
    int n = 0;
    // The invoices are numbered before the status is written, because IzdajOtvoreneRacune looks
    // for rows without a status and would find none afterwards. With both steps in one
    // transaction, a refusal thrown during the numbering also prevents the change of status.
    framework::UTransakciji(conn_, [&] {
        if (!pos)
            IzdajOtvoreneRacune(ro, dok, pj, od, doDatuma);
        n = q.ExecSQL();
    });
    return n;
}

// Gives fiscal numbers to the invoices that the UPDATE in ZakljuciViseDokumenata is about to
// close. The conditions on entity, kind, unit and period repeat those of that UPDATE and must
// change together with them, or an invoice could get the status without a number. Only the class
// "Računi" is numbered, and only headers not yet marked Zakljucen.
void PravilaGotovinskogRacuna::IzdajOtvoreneRacune(const QString& ro, const QString& dok, const QString& pj,
                                                   const QDate& od, const QDate& doDatuma) const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // The order by date, number and ID is the order in which fiscal numbers are given, with the ID
    // settling ties. FOR UPDATE OF z locks the headers only, not the shared rows of kinds and
    // classes.
    q.SQL.SetText(QStringLiteral(
        "SELECT z.ID FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = "
        "z.DokumentFakturiranjaID "
        "JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE k.Naziv = 'Računi' AND "
        "z.RadnaOrganizacijaID = :ro AND z.DokumentFakturiranjaID = :dok AND z.Datum >= :od AND z.Datum <= "
        ":do "
        "AND z.StatusKnjizenjaID IS NULL AND ISNULL(z.Zakljucen, 0) = 0 AND (CAST(:pj AS uuid) IS NULL OR "
        "z.PoslovnaJedinicaID = :pj) ORDER BY z.Datum, z.Broj, z.ID FOR UPDATE OF z"));
    auto& p = q.Parameters;
    p.ParamByName("ro").SetValue(documents::GuidParametar(ro), ado::ftGuid);
    p.ParamByName("dok").SetValue(documents::GuidParametar(dok), ado::ftGuid);
    p.ParamByName("od").SetValue(ponoc(od));
    p.ParamByName("do").SetValue(ponoc(doDatuma));
    p.ParamByName("pj").SetValue(documents::GuidParametar(pj), ado::ftGuid);
    q.Open();
    // The IDs are collected and the query closed first, so that the checks and the numbering do
    // not run on the connection while its rows are still being read.
    QStringList racuni;
    for (; !q.Eof(); q.Next())
        racuni << q.FieldByName("ID").AsString();
    q.Close();
    const documents::PravilaZaglavljaProdaje zaglavlja(conn_);
    // Every invoice is checked before the first is numbered: the command is refused whole.
    for (const QString& id : racuni)
        if (const documents::Odbijanje odbijeno = zaglavlja.ProvjeriBrojRacuna(id))
            throw OdbijenoZakljucivanje(odbijeno.poruka);
    // One moment is taken for the whole run, so all the invoices are numbered with the same time.
    const QDateTime sada = QDateTime::currentDateTime();
    for (const QString& id : racuni)
        zaglavlja.GenerirajFiskalniBroj(id, sada);
}

// --- discount on the whole receipt ----------------------------------------------------------

PopustNaRacun IzracunajPopustNaRacun(const QList<StavkaZaPopust>& stavke, VrstaPopustaNaRacun vrsta,
                                     long double posto) {
    // The answer holds one value per line, in the order of stavke, where NaN means the line keeps
    // its discount. After an early return noviRabat is empty and one of the two texts tells why.
    PopustNaRacun r;
    int sPopustom = 0;
    for (const StavkaZaPopust& s : stavke)
        sPopustom += s.rabat != 0 ? 1 : 0;
    // A single line with a discount is enough to refuse this choice, since the same percentage
    // would overwrite it.
    if (vrsta == VrstaPopustaNaRacun::SveStavke && sPopustom >= 1) {
        r.upozorenje =
            QStringLiteral("Ne možete dati popust na cijeli račun dok postoje popusti u stavkama.");
        return r;
    }
    // With no lines at all the two counts are equal, 0 and 0, so an empty receipt ends here as
    // well.
    if (vrsta == VrstaPopustaNaRacun::StavkeBezPopusta && sPopustom == stavke.size()) {
        r.informacija = QStringLiteral("Sve stavke imaju obračunat popust.");
        return r;
    }
    if (vrsta == VrstaPopustaNaRacun::PonistiPopust && sPopustom == 0) {
        r.informacija = QStringLiteral("Nema stavki s obračunatim popustom.");
        return r;
    }
    // Zero cannot mark an unchanged line, because it is the real new value when discounts are
    // cancelled. NaN is not equal even to itself, so the caller has to test with isnan and not
    // with a comparison.
    const long double ne = std::numeric_limits<long double>::quiet_NaN();
    for (const StavkaZaPopust& s : stavke) {
        // A line whose goods bar a change of discount is left as it is under all three choices. It
        // still counts in sPopustom, so its discount blocks SveStavke like any other.
        if (s.bezPromjenePopusta) {
            r.noviRabat << ne;
            continue;
        }
        // With discounts of 0, 5 and 0 and posto at 10, StavkeBezPopusta gives 10, NaN, 10, and
        // PonistiPopust gives NaN, 0, NaN. SveStavke gets this far only when no line has a
        // discount, so it can write posto without looking.
        switch (vrsta) {
        case VrstaPopustaNaRacun::SveStavke:
            r.noviRabat << posto;
            break;
        case VrstaPopustaNaRacun::StavkeBezPopusta:
            r.noviRabat << (s.rabat == 0 ? posto : ne);
            break;
        case VrstaPopustaNaRacun::PonistiPopust:
            r.noviRabat << (s.rabat != 0 ? 0.0L : ne);
            break;
        }
    }
    return r;
}

} // namespace sales::dokumenti
