#include "reports/StanjeZaliha.h"

#include "funkcije/Cijene.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/UpitIzvjestaja.h"

#include <QDateTime>
#include <QStringList>
#include <vector>

namespace reports {

using rtl::Currency;

namespace {

struct Osnova {
    const char* natpis;
    const char* oznaka;
};
constexpr Osnova kOsnove[] = {
    {"Po nabavnoj cijeni", "po nabavnoj cijeni"},
    {"Po nabavnoj cijeni - do datuma", "po zadnjoj nabavnoj cijeni do datuma"},
    {"Po zadnjoj ulaznoj nabavnoj cijeni", "po zadnjoj nabavnoj cijeni"},
    {"Po knjigovodstvenoj prodajnoj cijeni s PDV-om", "po prodajnoj cijeni s PDV-om"},
    {"Po planskoj cijeni", "po planskoj cijeni"},
    {"Po prodajnoj cijeni bez PDV-a", "po prodajnoj cijeni bez PDV-a"},
    {"Po cijeni s PDV-om i nabavnoj cijeni za repromaterijale",
     "po cijeni s PDV-om i nabavnoj cijeni za repromaterijale"}};

// The decimal places of the lines' stored quantities, prices and amounts (numeric(19, 4)).
constexpr int kDecimalaStavke = 4;

// The values of each line that the sums add. They are taken in the subquery of the lines, where
// the processes that scan the lines in parallel work them out, and the one process that groups
// the lines only adds them; a value named twice is taken once, and its sum is one sum. A value of
// at most `decimala` decimal places (a stored quantity or amount of four, an amount rounded to
// cents) is handed over as a whole number of its smallest unit (a bigint), which the server's
// own sum adds about twice as fast as numeric and as exactly (its state is a 128-bit integer,
// its result numeric: it never overflows); the sum is turned back into its amount once per
// group, with those decimal places. Other values are added as numeric.
class VrijednostiLinija {
public:
    // The sum of the line value `izraz`; with `decimala` >= 0, of `izraz` rounded to as many
    // decimal places (as ROUND rounds, half away from zero).
    QString zbroj(const QString& izraz, int decimala = -1) {
        return stupac(uLiniji(izraz, decimala), decimala);
    }
    // The sum of `izraz` (rounded as above) over the lines where `uvjet` holds (0 on the others).
    QString kad(const QString& uvjet, const QString& izraz, int decimala = -1) {
        return stupac(QStringLiteral("CASE WHEN ") + uvjet + QStringLiteral(" THEN ") +
                          uLiniji(izraz, decimala) + QStringLiteral(" ELSE 0 END"),
                      decimala);
    }
    // The columns of the subquery of the lines.
    QStringList stupci() const {
        QStringList r;
        for (qsizetype i = 0; i < izrazi_.size(); ++i)
            r << izrazi_[i] + QStringLiteral(" AS V%1").arg(i + 1);
        return r;
    }
    // The sums of the grouped lines, each taken once per group: the expressions over them (the
    // stock, the balance, the price) read them as columns.
    QStringList zbrojevi() const {
        QStringList r;
        for (qsizetype i = 0; i < zbrojevi_.size(); ++i)
            r << zbrojevi_[i] + QStringLiteral(" AS S%1").arg(i + 1);
        return r;
    }

private:
    // The line's value as the subquery hands it over: a whole number of its smallest unit.
    static QString uLiniji(const QString& izraz, int decimala) {
        if (decimala < 0)
            return izraz;
        return QStringLiteral("(") + izraz + QStringLiteral(" * 1") + QString(decimala, u'0') +
               QStringLiteral(")::bigint");
    }
    // The column of the value `izraz` (taken once) and its sum, turned back into its amount.
    QString stupac(const QString& izraz, int decimala) {
        qsizetype i = izrazi_.indexOf(izraz);
        if (i < 0) {
            izrazi_ << izraz;
            i = izrazi_.size() - 1;
            zbrojevi_ << (decimala < 0
                              ? QStringLiteral("SUM(Linija.V%1)").arg(i + 1)
                              : QStringLiteral("SUM(Linija.V%1) * %2")
                                    .arg(i + 1)
                                    .arg(decimala == 0 ? QStringLiteral("1")
                                                       : QStringLiteral("0.") + QString(decimala - 1, u'0') +
                                                             QStringLiteral("1")));
        }
        return QStringLiteral("Linija.S%1").arg(i + 1);
    }
    QStringList izrazi_, zbrojevi_;
};

// The order of a citext column (its lower-case text in the database's collation, as citext itself
// compares), computed once per row instead of in every comparison of the sort.
QString poTekstu(const char* stupac) {
    return QStringLiteral("lower((") + QString::fromLatin1(stupac) + QStringLiteral(")::text)");
}

QString nazivniKljuc() {
    return QStringLiteral(
        "CASE WHEN isnumeric(FakturiranjeRoba.Oznaka) > 0 THEN lpad(replace(FakturiranjeRoba.Oznaka, "
        "',', ''), 20) ELSE FakturiranjeRoba.Oznaka END");
}

} // namespace

QString NatpisOsnove(OsnovaCijene o) {
    return QString::fromUtf8(kOsnove[static_cast<int>(o)].natpis);
}

QString OznakaOsnove(OsnovaCijene o) {
    return QString::fromUtf8(kOsnove[static_cast<int>(o)].oznaka);
}

bool PokazujeNabavneCijene(OsnovaCijene o) {
    return o == OsnovaCijene::Nabavna || o == OsnovaCijene::ZadnjaNabavnaDoDatuma ||
           o == OsnovaCijene::ZadnjaNabavna || o == OsnovaCijene::SPDViNabavnaZaRepromaterijale;
}

const std::array<const char*, kVrsta>& ZastaviceVrsta() {
    static const std::array<const char*, kVrsta> z = {"Usluga",         "KomisionaRoba", "Roba",
                                                      "Proizvod",       "Poluproizvod",  "TrgovackaRoba",
                                                      "Repromaterijal", "Ambalaza",      "OpasnaKemikalija",
                                                      "OsnovnaRoba",    "IzvedenaRoba",  ""};
    return z;
}

const std::array<const char*, kVrsta>& NatpisiVrsta() {
    static const std::array<const char*, kVrsta> n = {"Usluga",         "Komisiona roba", "Roba",
                                                      "Proizvod",       "Poluproizvod",   "Trgovačka roba",
                                                      "Repromaterijal", "Ambalaža",       "Opasna kemikalija",
                                                      "Osnovna roba",   "Izvedena roba",  "Neoznačeno"};
    return n;
}

const std::array<const char*, kStatusa>& OznakeStatusa() {
    static const std::array<const char*, kStatusa> o = {"", "K", "Z", "S", "R", "F", "P", "A", "O"};
    return o;
}

const std::array<const char*, kStatusa>& NatpisiStatusa() {
    static const std::array<const char*, kStatusa> n = {"Bez statusa",
                                                        "Knjižen (K)",
                                                        "Zaključen (Z)",
                                                        "Storniran (S)",
                                                        "Rezerviran (R)",
                                                        "Fakturiran (F)",
                                                        "Programski generiran (P)",
                                                        "Automatski generiran (A)",
                                                        "Obrađen (O)"};
    return n;
}

bool ParametriStanja::jedinicaURedu() const {
    const bool poJedinici = osnova == OsnovaCijene::Nabavna ||
                            osnova == OsnovaCijene::ZadnjaNabavnaDoDatuma ||
                            osnova == OsnovaCijene::ZadnjaNabavna ||
                            osnova == OsnovaCijene::SPDViNabavnaZaRepromaterijale || analizaNabavnih;
    return poJedinici && !(sveJedinice() && !grupirajPoPJ);
}

namespace {

// The conditions on the document kind of a header (FakturiranjeDokumenti).
QString UvjetiVrstaDokumenata(const ParametriStanja& p) {
    SqlIzvjestaja w;
    w << QStringLiteral("AND 1 IN (FakturiranjeDokumenti.Ulazni, FakturiranjeDokumenti.Izlazni, "
                        "FakturiranjeDokumenti.Dugovni, FakturiranjeDokumenti.Potrazni)");
    if (p.dokumenti == DokumentiStanja::Ulazni)
        w << QStringLiteral("AND FakturiranjeDokumenti.Ulazni = 1");
    else if (p.dokumenti == DokumentiStanja::Izlazni)
        w << QStringLiteral("AND FakturiranjeDokumenti.Izlazni = 1");
    if (p.iskljuciInterne)
        w << QStringLiteral("AND isnull(FakturiranjeDokumenti.InterniPrijemniList, 0) <> 1 AND "
                            "isnull(FakturiranjeDokumenti.InternaPrijenosnica, 0) <> 1");
    if (p.iskljuciNarudzbenice)
        w << QStringLiteral("AND isnull(FakturiranjeDokumenti.NarudzbeniceProizvodnje, 0) <> 1 AND "
                            "isnull(FakturiranjeDokumenti.StornoNarudzbeniceProizvodnje, 0) <> 1");
    return w.tekst();
}

// Keys as a list of uuid literals; none as a key that matches nothing.
QString KljuceviSql(const QStringList& kljucevi) {
    QStringList r;
    for (const QString& k : kljucevi)
        r << KljucSql(k);
    return r.isEmpty() ? QStringLiteral("NULL::uuid") : r.join(QStringLiteral(", "));
}

// The headers of the period that the conditions choose, with their kind's flags, their unit's
// price list and their discount factor.
SqlIzvjestaja ZaglavljaStanja(const ParametriStanja& p, const QString& cjenik) {
    SqlIzvjestaja h;
    h << QStringLiteral("SELECT FakturiranjeZaglavlja.ID, FakturiranjeZaglavlja.PoslovnaJedinicaID, "
                        "FakturiranjePoslovneJedinice.Naziv AS NazivPJ, ") +
             cjenik +
             QStringLiteral(" AS CjenikID, FakturiranjeDokumenti.Ulazni, FakturiranjeDokumenti.Izlazni, "
                            "FakturiranjeDokumenti.Dugovni, FakturiranjeDokumenti.Potrazni, (1 - "
                            "isnull(FakturiranjeZaglavlja.Popust1, 0) / 100) * (1 - "
                            "isnull(FakturiranjeZaglavlja.Popust2, 0) / 100) * (1 - "
                            "isnull(FakturiranjeZaglavlja.Provizija, 0) / 100) AS Faktor")
      << QStringLiteral("FROM FakturiranjeZaglavlja")
      << QStringLiteral(
             "LEFT JOIN PoslovniPartneri ON PoslovniPartneri.ID = FakturiranjeZaglavlja.PoslovniPartnerID")
      << QStringLiteral("JOIN FakturiranjeDokumenti ON FakturiranjeDokumenti.ID = "
                        "FakturiranjeZaglavlja.DokumentFakturiranjaID")
      << QStringLiteral("JOIN FakturiranjeKlaseDokumenata ON FakturiranjeKlaseDokumenata.ID = "
                        "FakturiranjeDokumenti.KlasaID")
      << QStringLiteral("JOIN FakturiranjePoslovneJedinice ON FakturiranjePoslovneJedinice.ID = "
                        "FakturiranjeZaglavlja.PoslovnaJedinicaID")
      << QStringLiteral(
             "LEFT JOIN StatusiKnjizenja ON StatusiKnjizenja.ID = FakturiranjeZaglavlja.StatusKnjizenjaID")
      << QStringLiteral("WHERE FakturiranjeZaglavlja.RadnaOrganizacijaID = ") +
             KljucSql(p.RadnaOrganizacijaID)
      << (p.vrsteDokumenata ? QStringLiteral("AND FakturiranjeZaglavlja.DokumentFakturiranjaID IN (") +
                                  KljuceviSql(*p.vrsteDokumenata) + QStringLiteral(")")
                            : UvjetiVrstaDokumenata(p).trimmed());
    h.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovnaJedinicaID"), p.PoslovnaJedinicaID);
    if (p.partneri == PartneriStanja::Jedan)
        h.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovniPartnerID"), p.PartnerID);
    else if (p.partneri == PartneriStanja::Interni)
        h << QStringLiteral("AND PoslovniPartneri.InternaOrganizacijskaJedinica = 1");
    else if (p.partneri == PartneriStanja::Vanjski)
        h << QStringLiteral("AND isnull(PoslovniPartneri.InternaOrganizacijskaJedinica, 0) <> 1");
    if (p.dokumenti == DokumentiStanja::Jedan)
        h << QStringLiteral("AND FakturiranjeZaglavlja.Broj >= %1 AND FakturiranjeZaglavlja.Broj <= %2")
                 .arg(p.odBroja)
                 .arg(p.doBroja);
    h << QStringLiteral("AND FakturiranjeZaglavlja.Datum >= ") + DatumSql(p.od)
      << QStringLiteral("AND FakturiranjeZaglavlja.Datum < ") + DatumSql(p.do_.addDays(1));
    if (p.dokumenti == DokumentiStanja::Jedan)
        h.Uvjet(QStringLiteral("FakturiranjeZaglavlja.DokumentFakturiranjaID"), p.DokumentID);
    if (p.glavnoSkladiste || p.komisionaSkladista || p.neoznacenaSkladista) {
        QString t = QStringLiteral("AND (1 = 0");
        if (p.neoznacenaSkladista)
            t += QStringLiteral(" OR (isnull(FakturiranjePoslovneJedinice.WebGlavnoSkladiste, 0) <> 1 AND "
                                "isnull(FakturiranjePoslovneJedinice.SkladisteKupciKomisija, 0) <> 1)");
        if (p.glavnoSkladiste)
            t += QStringLiteral(" OR FakturiranjePoslovneJedinice.WebGlavnoSkladiste = 1");
        if (p.komisionaSkladista)
            t += QStringLiteral(" OR FakturiranjePoslovneJedinice.SkladisteKupciKomisija = 1");
        h << t + QStringLiteral(")");
    }
    if (std::find(p.statusi.begin(), p.statusi.end(), true) != p.statusi.end()) {
        QString t = QStringLiteral("AND (1 = 0");
        // In the order "Bez statusa", K, Z, S, R, F, O, A, P.
        for (int k : {0, 1, 2, 3, 4, 5, 8, 7, 6}) {
            if (!p.statusi[k])
                continue;
            t += k == 0 ? QStringLiteral(" OR StatusiKnjizenja.Oznaka IS NULL")
                        : QStringLiteral(" OR StatusiKnjizenja.Oznaka = '") +
                              QString::fromLatin1(OznakeStatusa()[k]) + QStringLiteral("'");
        }
        h << t + QStringLiteral(")");
    }
    return h;
}

// The keys the rows are sorted by, each with whether it descends.
void PoredakRedaka(const ParametriStanja& p, QStringList& poredak, std::vector<bool>& opadajuci) {
    const auto kljuc = [&](const QString& izraz, bool silazno = false) {
        poredak << izraz;
        opadajuci.push_back(silazno);
    };
    if (p.grupirajPoKlasifikatoru)
        kljuc(QStringLiteral("FakturiranjeKlasifikatori.OznakaPoretka"));
    const QString dodatni = p.dodatni == DodatniPoredak::Oznaka ? nazivniKljuc()
                            : p.dodatni == DodatniPoredak::KataloskaOznaka
                                ? poTekstu("FakturiranjeRoba.KataloskaOznaka")
                                : poTekstu("FakturiranjeRoba.Naziv");
    const bool smjer = p.opadajuci;
    switch (p.poredak) {
    case PoredakStanja::Naziv:
        kljuc(poTekstu("FakturiranjeRoba.Naziv"), smjer);
        break;
    case PoredakStanja::Oznaka:
        kljuc(nazivniKljuc(), smjer);
        break;
    case PoredakStanja::KataloskaOznaka:
        kljuc(poTekstu("FakturiranjeRoba.KataloskaOznaka"), smjer);
        break;
    case PoredakStanja::UlaznaKolicina:
        kljuc(QStringLiteral("a.ULAZNAKOLICINA"), smjer);
        kljuc(dodatni);
        break;
    case PoredakStanja::IzlaznaKolicina:
        kljuc(QStringLiteral("a.IZLAZNAKOLICINA"), smjer);
        kljuc(dodatni);
        break;
    case PoredakStanja::Stanje:
        kljuc(QStringLiteral("a.STANJE"), smjer);
        kljuc(dodatni);
        break;
    case PoredakStanja::UlazniIznos:
        kljuc(QStringLiteral("a.ULAZNIIZNOS"), smjer);
        kljuc(dodatni);
        break;
    case PoredakStanja::IzlazniIznos:
        kljuc(QStringLiteral("a.IZLAZNIIZNOS"), smjer);
        kljuc(dodatni);
        break;
    case PoredakStanja::Saldo:
        kljuc(QStringLiteral("a.SALDO"), smjer);
        kljuc(dodatni);
        break;
    }
    // Rows of one goods item stay together.
    kljuc(QStringLiteral("a.RobaID"));
    if (p.oznakaPJURedu())
        kljuc(poTekstu("a.OznakaPJ"));
}

// The conditions on the lines' goods items: supplier, tax group, kinds, classifiers, planned quantities.
void UvjetiRobe(SqlIzvjestaja& s, const ParametriStanja& p) {
    s.Uvjet(QStringLiteral("FakturiranjeRoba.DobavljacID"), p.DobavljacID);
    s.Uvjet(QStringLiteral("FakturiranjeRoba.PorezNaDodanuVrijednostID"), p.PoreznaGrupaID);
    if (std::find(p.vrste.begin(), p.vrste.end(), true) != p.vrste.end()) {
        QString t = QStringLiteral("AND (1=0");
        for (int k = 0; k < kVrsta; ++k) {
            if (!p.vrste[k])
                continue;
            if (k == kVrsta - 1) {
                QStringList sve;
                for (int j = 0; j < kVrsta - 1; ++j)
                    sve << QStringLiteral("isnull(FakturiranjeRoba.") +
                               QString::fromLatin1(ZastaviceVrsta()[j]) + QStringLiteral(", 0) = 0");
                t += QStringLiteral(" OR (") + sve.join(QStringLiteral(" AND ")) + QStringLiteral(")");
            } else {
                t += QStringLiteral(" OR FakturiranjeRoba.") + QString::fromLatin1(ZastaviceVrsta()[k]) +
                     QStringLiteral(" = 1");
            }
        }
        s << t + QStringLiteral(")");
    }
    if (!p.klasifikatorOd.isEmpty())
        s << QStringLiteral("AND FakturiranjeKlasifikatori.Oznaka >= ") + TekstSql(p.klasifikatorOd) +
                 QStringLiteral(" AND FakturiranjeKlasifikatori.Oznaka <= ") + TekstSql(p.klasifikatorDo);
    if (p.manjeOdMinimalne)
        s << QStringLiteral("AND FakturiranjeRoba.PlanskaMinimalnaKolicina IS NOT NULL");
    if (p.manjeOdOptimalne)
        s << QStringLiteral("AND FakturiranjeRoba.PlanskaOptimalnaKolicina IS NOT NULL");
}

// The stock conditions on the sums.
QStringList UvjetiStanja(const ParametriStanja& p) {
    QStringList uvjeti;
    if (p.stanjeRazlicitoOd0)
        uvjeti << QStringLiteral("a.STANJE <> 0");
    if (p.stanjeUvjet) {
        static const QStringList operatori = {"<", ">", "=", "<=", ">=", "<>"};
        const QString op = operatori.contains(p.stanjeOperator) ? p.stanjeOperator : QStringLiteral("<");
        uvjeti << QStringLiteral("a.STANJE ") + op + QStringLiteral(" ") + p.stanjePrag.toSqlString();
    }
    if (p.manjeOdMinimalne)
        uvjeti << QStringLiteral("a.STANJE < FakturiranjeRoba.PlanskaMinimalnaKolicina");
    if (p.manjeOdOptimalne)
        uvjeti << QStringLiteral("a.STANJE < FakturiranjeRoba.PlanskaOptimalnaKolicina");
    if (p.nemaNabavneCijene)
        uvjeti << QStringLiteral("a.RazlikaNabavnihCijena = 0");
    return uvjeti;
}

} // namespace

QStringList VrsteDokumenataStanja(ado::TADOConnection& conn, const ParametriStanja& p) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("SELECT FakturiranjeDokumenti.ID FROM FakturiranjeDokumenti WHERE TRUE ") +
                  UvjetiVrstaDokumenata(p) + QStringLiteral("ORDER BY FakturiranjeDokumenti.ID"));
    q.Open();
    QStringList r;
    for (q.First(); !q.Eof(); q.Next())
        r << q.Fields(0).AsString();
    return r;
}

QString UpitStanjaZaliha(const ParametriStanja& p) {
    // The sums are made per goods item (and unit, and the unit's price list) over the document
    // lines, keyed by the item's ID; the goods' texts, classifier and chemical data join the sums
    // afterwards, so that a million lines are grouped by keys and not by texts.
    QStringList linija, unutra, grupa, izbor;
    VrijednostiLinija v;
    // A key of the sums: taken from the line under its name, grouped by and selected by that name.
    const auto kljucSuma = [&](const QString& izraz, const QString& ime) {
        linija << izraz + QStringLiteral(" AS ") + ime;
        unutra << QStringLiteral("Linija.") + ime;
        grupa << QStringLiteral("Linija.") + ime;
    };
    if (p.jedinicaURedu()) {
        kljucSuma(QStringLiteral("Zaglavlje.PoslovnaJedinicaID"), QStringLiteral("PoslovnaJedinicaID"));
        izbor << QStringLiteral("a.PoslovnaJedinicaID");
    }
    if (p.oznakaPJURedu()) {
        kljucSuma(QStringLiteral("Zaglavlje.NazivPJ"), QStringLiteral("OznakaPJ"));
        izbor << QStringLiteral("a.OznakaPJ");
    }
    const QString cjenik = p.osnova == OsnovaCijene::Planska
                               ? QStringLiteral("FakturiranjePoslovneJedinice.RobnoPlanskiCjenikID")
                               : QStringLiteral("FakturiranjePoslovneJedinice.RobnoProdajniCjenikID");
    kljucSuma(QStringLiteral("FakturiranjeStavke.RobaID"), QStringLiteral("RobaID"));
    // The unit's price list splits an item's sums where the rows are not of one unit; where they
    // are (one unit chosen, or the unit a key) it is one list, and a key only when a row reads it.
    const bool cjenikCita =
        (p.planskaURedu() || p.osnova == OsnovaCijene::Planska) && p.planskiCjenikID.isEmpty();
    if (cjenikCita || !(p.jedinicaURedu() || !p.sveJedinice()))
        kljucSuma(QStringLiteral("Zaglavlje.CjenikID"), QStringLiteral("CjenikID"));
    const bool nabavna = p.osnova == OsnovaCijene::Nabavna || p.analizaNabavnih;
    if (p.osnova == OsnovaCijene::SPDViNabavnaZaRepromaterijale)
        izbor << QStringLiteral("FakturiranjeRoba.Repromaterijal");
    if (nabavna)
        izbor << QStringLiteral("FakturiranjeRoba.Usluga");
    if (p.grupirajPoKlasifikatoru)
        izbor << QStringLiteral("isnull(FakturiranjeKlasifikatori.Oznaka, '***') AS KlasifikatorOznaka")
              << QStringLiteral(
                     "isnull(FakturiranjeKlasifikatori.Naziv, 'Neupisan klasifikator') AS KlasifikatorNaziv");
    izbor << QStringLiteral("a.RobaID")
          << QStringLiteral("isnull(FakturiranjeRoba.Naziv, 'Neupisan naziv robe') AS Naziv")
          << QStringLiteral("isnull(FakturiranjeRoba.Oznaka, ' - ') AS OznakaRobe")
          << QStringLiteral("isnull(FakturiranjeRoba.KataloskaOznaka, '-') AS KataloskaOznaka")
          << QStringLiteral("isnull(FakturiranjeRoba.BarCode, ' - ') AS BarCode");
    if (p.kemikalijeURedu())
        izbor << QStringLiteral("jmMedjuodnos.Oznaka AS MedjuodnosJedinicaMjere")
              << QStringLiteral(
                     "isnull(FakturiranjeRoba.KoeficijentPoJediniciMjere, 1) AS KoeficijentPoJediniciMjere")
              << QStringLiteral("FakturiranjeRobaKemikalije.NazivKemikalije")
              << QStringLiteral("FakturiranjeRobaKemikalije.ZnakOpasnostiKemikalije")
              << QStringLiteral("FakturiranjeRobaKemikalije.ProizvodacOpasneKemikalije");
    if (p.manjeOdMinimalne || p.manjeOdOptimalne)
        izbor << QStringLiteral(
            "isnull(FakturiranjeRoba.PlanskaMinimalnaKolicina, 0) AS PlanskaMinimalnaKolicina");
    if (p.manjeOdOptimalne)
        izbor << QStringLiteral(
                     "isnull(FakturiranjeRoba.PlanskaOptimalnaKolicina, 0) AS PlanskaOptimalnaKolicina")
              << QStringLiteral(
                     "isnull(FakturiranjeRoba.PlanskaKolicinaZaNarudzbu, 0) AS PlanskaKolicinaZaNarudzbu");
    const QString ulaz =
        v.kad(QStringLiteral("Zaglavlje.Ulazni = 1"),
              QStringLiteral("isnull(FakturiranjeStavke.UlaznaKolicina, 0)"), kDecimalaStavke);
    const QString izlaz =
        v.kad(QStringLiteral("Zaglavlje.Izlazni = 1"),
              QStringLiteral("isnull(FakturiranjeStavke.IzlaznaKolicina, 0)"), kDecimalaStavke);
    const QString stanje = QStringLiteral("(") + ulaz + QStringLiteral(" - ") + izlaz + QStringLiteral(")");
    unutra << ulaz + QStringLiteral(" AS UlaznaKolicina") << izlaz + QStringLiteral(" AS IzlaznaKolicina")
           << stanje + QStringLiteral(" AS STANJE");
    izbor << QStringLiteral("a.UlaznaKolicina") << QStringLiteral("a.IzlaznaKolicina")
          << QStringLiteral("a.STANJE") << QStringLiteral("a.ULAZNIIZNOS") << QStringLiteral("a.IZLAZNIIZNOS")
          << QStringLiteral("a.SALDO") << QStringLiteral("a.CIJENA");
    const QString dug = QStringLiteral("Zaglavlje.Dugovni = 1"),
                  pot = QStringLiteral("Zaglavlje.Potrazni = 1");
    // The header's discount factor, worked out once per document.
    const QString faktor = QStringLiteral("Zaglavlje.Faktor");
    const QString stopa =
        QStringLiteral("(1 + isnull(FakturiranjeStavke.PorezNaDodanuVrijednostPosto, 0) / 100)");
    const auto iznosi = [&](const QString& u, const QString& i, const QString& saldo, const QString& cijena) {
        unutra << u + QStringLiteral(" AS ULAZNIIZNOS") << i + QStringLiteral(" AS IZLAZNIIZNOS")
               << saldo + QStringLiteral(" AS SALDO") << cijena + QStringLiteral(" AS CIJENA");
    };
    if (nabavna) {
        // Price times quantity has eight decimal places: it is added as numeric.
        const QString u = v.kad(dug + QStringLiteral(" AND Zaglavlje.Ulazni = 1"),
                                QStringLiteral("isnull(FakturiranjeStavke.UlaznaNabavnaCijena, 0) * "
                                               "isnull(FakturiranjeStavke.UlaznaKolicina, 0)"));
        const QString i =
            v.kad(pot + QStringLiteral(" AND Zaglavlje.Izlazni = 1"),
                  QStringLiteral("isnull(FakturiranjeStavke.IzlaznaNabavnaCijenaIznos, 0)"), kDecimalaStavke);
        const QString ulazKolicina =
            v.zbroj(QStringLiteral("isnull(FakturiranjeStavke.UlaznaKolicina, 0)"), kDecimalaStavke);
        const QString izlazKolicina =
            v.zbroj(QStringLiteral("isnull(FakturiranjeStavke.IzlaznaKolicina, 0)"), kDecimalaStavke);
        iznosi(u, i, QStringLiteral("(") + u + QStringLiteral(" - ") + i + QStringLiteral(")"),
               QStringLiteral("(") +
                   v.zbroj(QStringLiteral("isnull(FakturiranjeStavke.UlaznaNabavnaCijenaIznos, 0)"),
                           kDecimalaStavke) +
                   QStringLiteral(" - ") +
                   v.zbroj(QStringLiteral("isnull(FakturiranjeStavke.IzlaznaNabavnaCijenaIznos, 0)"),
                           kDecimalaStavke) +
                   QStringLiteral(") / CASE WHEN ROUND(") + ulazKolicina + QStringLiteral(", 3) - ROUND(") +
                   izlazKolicina + QStringLiteral(", 3) = 0 THEN 1 ELSE ") + ulazKolicina +
                   QStringLiteral(" - ") + izlazKolicina + QStringLiteral(" END"));
    } else if (p.osnova == OsnovaCijene::KnjigovodstvenaSPDV) {
        const QString u = v.kad(dug, QStringLiteral("isnull(FakturiranjeStavke.ProdajniIznosSPDVom, 0)"), 2);
        const QString i =
            v.kad(pot, QStringLiteral("isnull(FakturiranjeStavke.IzlazniIznos, 0) * ") + faktor, 2);
        const QString saldo = QStringLiteral("(") + u + QStringLiteral(" - ") + i + QStringLiteral(")");
        iznosi(u, i, saldo,
               saldo + QStringLiteral(" / CASE WHEN ") + stanje + QStringLiteral(" = 0 THEN 1 ELSE ") +
                   stanje + QStringLiteral(" END"));
    } else if (p.osnova == OsnovaCijene::ProdajnaBezPDV) {
        const QString u = v.kad(dug,
                                QStringLiteral("(isnull(FakturiranjeStavke.ProdajniIznosSPDVom, 0) - "
                                               "isnull(FakturiranjeStavke.PovratnaNaknadaIznos, 0)) / ") +
                                    stopa,
                                2);
        const QString i = v.kad(pot,
                                QStringLiteral("(isnull(FakturiranjeStavke.IzlazniIznos, 0) - "
                                               "isnull(FakturiranjeStavke.PovratnaNaknadaIznos, 0)) / ") +
                                    stopa,
                                2);
        const QString saldo =
            QStringLiteral("(ROUND(") + u + QStringLiteral(", 4) - ROUND(") + i + QStringLiteral(", 4))");
        iznosi(u, i, saldo,
               saldo + QStringLiteral(" / CASE WHEN ") + stanje + QStringLiteral(" = 0 THEN 1 ELSE ") +
                   stanje + QStringLiteral(" END"));
    } else {
        const QString nula = QStringLiteral("CAST(0 AS numeric(19, 4))");
        iznosi(nula, nula, nula, nula);
    }
    if (p.nemaNabavneCijene)
        unutra << v.kad(QStringLiteral("Zaglavlje.Ulazni = 1"),
                        QStringLiteral("isnull(FakturiranjeStavke.UlaznaNabavnaCijena, 0)"),
                        kDecimalaStavke) +
                      QStringLiteral(" - ") +
                      v.kad(QStringLiteral("Zaglavlje.Izlazni = 1"),
                            QStringLiteral("isnull(FakturiranjeStavke.IzlaznaNabavnaCijena, 0)"),
                            kDecimalaStavke) +
                      QStringLiteral(" AS RazlikaNabavnihCijena");
    if (p.planskaURedu() || p.osnova == OsnovaCijene::Planska)
        izbor << QStringLiteral("isnull((SELECT ucs.Cijena * (1 - isnull(ucs.Rabat, 0) / 100) FROM "
                                "FakturiranjeUgovorniCjenikStavke ucs WHERE ucs.ZaglavljeID = ") +
                     (p.planskiCjenikID.isEmpty() ? QStringLiteral("a.CjenikID")
                                                  : KljucSql(p.planskiCjenikID)) +
                     QStringLiteral(" AND ucs.RobaID = a.RobaID ORDER BY ucs.RedniBroj DESC LIMIT 1), 0) AS "
                                    "UgovorniCjenikCijena");

    // The headers of the period and their kinds, units, partners and statuses, each with the flags
    // of its kind, its unit's price list and its discount factor; their lines join them, and the
    // goods row only for a condition on the goods or their classifier: the sums join the goods
    // afterwards anyway (a line of no goods item drops out there), and a million lines need not
    // each look their item up. The lines with their keys and values are a subquery kept apart:
    // the processes that scan the lines in parallel join them to their headers and work out each
    // line's values (its discount factor among them), and the one process that groups them only
    // adds.
    const SqlIzvjestaja h = ZaglavljaStanja(p, cjenik);

    // The order of the rows: each key and whether it descends.
    QStringList poredak;
    std::vector<bool> opadajuci;
    PoredakRedaka(p, poredak, opadajuci);

    QStringList odabrano;
    for (int i = 0; i < poredak.size(); ++i)
        odabrano << poredak[i] + QStringLiteral(" AS Poredak%1").arg(i + 1);
    odabrano << izbor;
    SqlIzvjestaja s;
    s << QStringLiteral("SELECT ") + odabrano.join(QStringLiteral(", "))
      << QStringLiteral("FROM (SELECT ") + unutra.join(QStringLiteral(", "))
      << QStringLiteral("FROM (SELECT ") + (grupa + v.zbrojevi()).join(QStringLiteral(", "))
      << QStringLiteral("FROM (SELECT ") + (linija + v.stupci()).join(QStringLiteral(", "))
      << QStringLiteral("FROM (") + h.tekst() + QStringLiteral(") Zaglavlje")
      << QStringLiteral("JOIN FakturiranjeStavke ON FakturiranjeStavke.ZaglavljeID = Zaglavlje.ID");
    const bool poRobi = !p.DobavljacID.isEmpty() || !p.PoreznaGrupaID.isEmpty() ||
                        std::find(p.vrste.begin(), p.vrste.end(), true) != p.vrste.end() ||
                        !p.klasifikatorOd.isEmpty() || p.manjeOdMinimalne || p.manjeOdOptimalne;
    if (poRobi)
        s << QStringLiteral("JOIN FakturiranjeRoba ON FakturiranjeRoba.ID = FakturiranjeStavke.RobaID")
          << QStringLiteral("LEFT JOIN FakturiranjeKlasifikatori ON FakturiranjeKlasifikatori.ID = "
                            "FakturiranjeRoba.KlasifikatorID");
    s << QStringLiteral("WHERE TRUE");
    UvjetiRobe(s, p);
    s << QStringLiteral("OFFSET 0) Linija")
      << QStringLiteral("GROUP BY ") + grupa.join(QStringLiteral(", ")) + QStringLiteral(") Linija) a")
      << QStringLiteral("JOIN FakturiranjeRoba ON FakturiranjeRoba.ID = a.RobaID")
      << QStringLiteral("LEFT JOIN (") + KlasifikatoriSPoretkom() +
             QStringLiteral(") FakturiranjeKlasifikatori ON FakturiranjeKlasifikatori.ID = "
                            "FakturiranjeRoba.KlasifikatorID");
    if (p.kemikalijeURedu())
        s << QStringLiteral("LEFT JOIN FakturiranjeRobaKemikalije ON FakturiranjeRobaKemikalije.RobaID = "
                            "FakturiranjeRoba.ID")
          << QStringLiteral("LEFT JOIN FakturiranjeJediniceMjere jmMedjuodnos ON jmMedjuodnos.ID = "
                            "FakturiranjeRoba.MedjuodnosJedinicaMjereID");
    // The stock conditions on the sums (the quantity Q is the input less the output).
    const QStringList uvjeti = UvjetiStanja(p);
    if (!uvjeti.isEmpty())
        s << QStringLiteral("WHERE ") + uvjeti.join(QStringLiteral(" AND "));
    // The rows are sorted by the keys the statement selects first: the sort compares them without
    // reading through the rest of each wide row.
    QStringList kljucevi;
    for (int i = 0; i < poredak.size(); ++i)
        kljucevi << QStringLiteral("Poredak%1%2")
                        .arg(i + 1)
                        .arg(opadajuci[i] ? QStringLiteral(" DESC") : QString());
    if (!p.grupirajPoKlasifikatoru) {
        s << QStringLiteral("ORDER BY ") + kljucevi.join(QStringLiteral(", "));
        return s.tekst();
    }
    // Grouped by classifier, the rows are first put in the classifiers' order (a number), and then
    // each classifier's rows by the rest of the keys: the names are compared only within their
    // classifier, as the first key of that sort, which the collation compares much faster than a
    // second one.
    SqlIzvjestaja r;
    r << QStringLiteral("SELECT * FROM (") + s.tekst() +
             QStringLiteral("  ORDER BY Poredak1 OFFSET 0) Redovi")
      << QStringLiteral("ORDER BY ") + kljucevi.join(QStringLiteral(", "));
    return r.tekst();
}

VrednovanjeRedaka::VrednovanjeRedaka(ado::TADOConnection& conn, const ParametriStanja& p, ado::TADOQuery& q)
    : conn_(conn), p_(p), nabavna_(p.osnova == OsnovaCijene::Nabavna || p.analizaNabavnih),
      doDatuma_(p.do_, QTime(0, 0)) {
    const auto polje = [&q](const char* ime) { return &q.FieldByName(QString::fromLatin1(ime)); };
    ulaz_ = polje("UlaznaKolicina");
    izlaz_ = polje("IzlaznaKolicina");
    stanje_ = polje("STANJE");
    duguje_ = polje("ULAZNIIZNOS");
    potrazuje_ = polje("IZLAZNIIZNOS");
    saldo_ = polje("SALDO");
    if (!nabavna_)
        cijena_ = polje("CIJENA");
    if (p.jedinicaURedu()) {
        roba_ = polje("RobaID");
        jedinica_ = polje("PoslovnaJedinicaID");
        if (nabavna_)
            usluga_ = polje("Usluga");
        if (p.osnova == OsnovaCijene::SPDViNabavnaZaRepromaterijale)
            repromaterijal_ = polje("Repromaterijal");
    }
    if (p.planskaURedu())
        ugovorna_ = polje("UgovorniCjenikCijena");
}

VrijednostRetka VrednovanjeRedaka::operator()() {
    const ParametriStanja& p = p_;
    VrijednostRetka v;
    v.ulaz = ulaz_->AsCurrency().roundedTo(3);
    v.izlaz = izlaz_->AsCurrency().roundedTo(3);
    v.stanje = stanje_->AsCurrency().roundedTo(3);
    v.duguje = duguje_->AsCurrency().roundedTo(2);
    v.potrazuje = potrazuje_->AsCurrency().roundedTo(2);
    v.saldo = saldo_->AsCurrency().roundedTo(2);
    if (nabavna_)
        v.cijena = v.ulaz - v.izlaz == Currency()
                       ? Currency()
                       : ((v.duguje - v.potrazuje) / (v.ulaz - v.izlaz)).roundedTo(3);
    else
        v.cijena = cijena_->AsCurrency();
    const auto izCijene = [&](Currency cijena) {
        v.cijena = cijena;
        v.duguje = (v.ulaz * cijena).roundedTo(2);
        v.potrazuje = (cijena * v.izlaz).roundedTo(2);
        v.saldo = v.duguje - v.potrazuje;
    };
    if (p.jedinicaURedu()) {
        const QString roba = roba_->AsString();
        const QString pj = jedinica_->AsString();
        const QDateTime& doDatuma = doDatuma_;
        const auto izCjenika = [&](bool sPDV) {
            if (valuta_.isNull())
                valuta_ = funkcije::IDDomaceValute(conn_, doDatuma);
            const funkcije::recCijenaIzCjenika r = funkcije::DajCijenuIzCjenika(
                conn_, p.RadnaOrganizacijaID, QStringLiteral("Prodajni"), {}, roba, pj, valuta_, {}, 1);
            return Currency::fromDouble(sPDV ? r.CijenaSPDV : r.NabavnaCijena).roundedTo(2);
        };
        const auto zadnjaPoKlasama = [&] {
            return Currency::fromDouble(funkcije::DajZadnjuNabavnuCijenuPoKlasama(
                conn_, roba, pj,
                {QStringLiteral("Primke"), QStringLiteral("Primke proizvodnje"),
                 QStringLiteral("Prijemni list"), QStringLiteral("Interni prijemni list")},
                doDatuma));
        };
        if (nabavna_ && usluga_->AsInteger() == 1)
            izCijene(izCjenika(false));
        if (p.osnova == OsnovaCijene::ZadnjaNabavna)
            izCijene(zadnjaPoKlasama());
        if (p.osnova == OsnovaCijene::ZadnjaNabavnaDoDatuma)
            izCijene(Currency::fromDouble(
                p.iskljuciInterne ? funkcije::DajZadnjuNabavnuCijenu(conn_, roba, pj, doDatuma)
                                  : funkcije::DajZadnjuNabavnuCijenuSvihUlaza(conn_, roba, pj, doDatuma)));
        if (p.osnova == OsnovaCijene::SPDViNabavnaZaRepromaterijale)
            izCijene(repromaterijal_->AsInteger() == 1 ? zadnjaPoKlasama() : izCjenika(true));
        if (p.analizaNabavnih) {
            v.nabavnaDoDatuma =
                Currency::fromDouble(funkcije::DajZadnjuNabavnuCijenu(conn_, roba, pj, doDatuma));
            v.saldoDoDatuma = ((v.ulaz - v.izlaz) * v.nabavnaDoDatuma).roundedTo(2);
            if (p.samoRazlika) {
                const Currency d = v.saldoDoDatuma - v.saldo;
                const Currency apsolutno = d < Currency() ? -d : d;
                v.skriven = d == Currency() || !(apsolutno > p.razlika);
            }
        }
    }
    if (p.planskaURedu())
        izCijene(ugovorna_->AsCurrency());
    return v;
}

} // namespace reports
