#include "ledger/izvjestaji/KnjigaPDV2011.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSet.h"
#include "shell/CommonSql.h"

#include <utility>

namespace ledger::izvjestaji {

namespace {

const KnjigaPDV2011::Stupci& stupciKnjige(bool ulazna) {
    static const KnjigaPDV2011::Stupci izlazna = {
        {QStringLiteral("i.UkupanIznos"), QStringLiteral("UKUPNI IZNOS RAČUNA S PDV-om")},
        {QStringLiteral("i.NePodlijezeOporezivanju"), QStringLiteral("NE PODLIJEŽE OPOREZIVANJU")},
        {QStringLiteral("i.OslobodjenoIzvoz"), QStringLiteral("Izvoz")},
        {QStringLiteral("i.OslobodjenoTuzemstvo"), QStringLiteral("Tuzemstvo")},
        {QStringLiteral("i.OslobodjenoOstalo"), QStringLiteral("Ostalo")},
        {QStringLiteral("i.VrijednostIsporuke0"), QStringLiteral("VRIJEDNOST ISPORUKE 0%")},
        {QStringLiteral("i.Osnovica5"), QStringLiteral("Osnovica 5%")},
        {QStringLiteral("i.Porez5"), QStringLiteral("Porez 5%")},
        {QStringLiteral("i.Osnovica10"), QStringLiteral("Osnovica 10%")},
        {QStringLiteral("i.Porez10"), QStringLiteral("Porez 10%")},
        {QStringLiteral("i.Osnovica23"), QStringLiteral("Osnovica 23%")},
        {QStringLiteral("i.Porez23"), QStringLiteral("Porez 23%")},
        {QStringLiteral("i.Osnovica25"), QStringLiteral("Osnovica 25%")},
        {QStringLiteral("i.Porez25"), QStringLiteral("Porez 25%")}};
    // "Ukupno" of the input VAT is the row's eight input-VAT values, of every rate.
    static const KnjigaPDV2011::Stupci ulaznaKnjiga = {
        {QStringLiteral("i.Neoporezivo"), QStringLiteral("Neoporezivo")},
        {QStringLiteral("i.Osnovica0"), QStringLiteral("Osnovica 0%")},
        {QStringLiteral("i.Osnovica5"), QStringLiteral("Osnovica 5%")},
        {QStringLiteral("i.Osnovica10"), QStringLiteral("Osnovica 10%")},
        {QStringLiteral("i.Osnovica23"), QStringLiteral("Osnovica 23%")},
        {QStringLiteral("i.Osnovica25"), QStringLiteral("Osnovica 25%")},
        {QStringLiteral("i.UkupniIznos"), QStringLiteral("Ukupni iznos")},
        {QStringLiteral(
             "COALESCE(i.Pretporez5MSO, 0) + COALESCE(i.Pretporez5NMSO, 0) + COALESCE(i.Pretporez10MSO, "
             "0) + COALESCE(i.Pretporez10NMSO, 0) + COALESCE(i.Pretporez23MSO, 0) + "
             "COALESCE(i.Pretporez23NMSO, 0) + COALESCE(i.Pretporez25MSO, 0) + "
             "COALESCE(i.Pretporez25NMSO, 0)"),
         QStringLiteral("Ukupno")},
        {QStringLiteral("i.Pretporez5MSO"), QStringLiteral("5% Može se<br>odbiti")},
        {QStringLiteral("i.Pretporez5NMSO"), QStringLiteral("5% Ne može<br>se odbiti")},
        {QStringLiteral("i.Pretporez10MSO"), QStringLiteral("10% Može se<br>odbiti")},
        {QStringLiteral("i.Pretporez10NMSO"), QStringLiteral("10% Ne može<br>se odbiti")},
        {QStringLiteral("i.Pretporez23MSO"), QStringLiteral("23% Može se<br>odbiti")},
        {QStringLiteral("i.Pretporez23NMSO"), QStringLiteral("23% Ne može<br>se odbiti")},
        {QStringLiteral("i.Pretporez25MSO"), QStringLiteral("25% Može se<br>odbiti")},
        {QStringLiteral("i.Pretporez25NMSO"), QStringLiteral("25% Ne može<br>se odbiti")}};
    return ulazna ? ulaznaKnjiga : izlazna;
}

// The rate whose pair of columns a column belongs to (0: a column always printed), in the page's
// order of the rates 5, 10, 23 and 25 %.
int stopaStupca(bool ulazna, size_t i) {
    static const int izlazna[] = {0, 0, 0, 0, 0, 0, 5, 5, 10, 10, 23, 23, 25, 25};
    static const int ulaznaKnjiga[] = {0, 0, 5, 10, 23, 25, 0, 0, 5, 5, 10, 10, 23, 23, 25, 25};
    return ulazna ? ulaznaKnjiga[i] : izlazna[i];
}

// The columns as the statement names them (S0, S1, ...), summed or as they stand.
QString stupciUpita(const KnjigaPDV2011::Stupci& stupci, bool zbroj) {
    QString s;
    for (qsizetype i = 0; i < stupci.size(); ++i)
        s += (zbroj ? QStringLiteral(", COALESCE(SUM(%1), 0) AS S%2") : QStringLiteral(", %1 AS S%2"))
                 .arg(stupci[i].first)
                 .arg(i);
    return s;
}

QString izvorKnjige(bool ulazna) {
    return QStringLiteral(
               " FROM NeprofitnoZaglavlja z JOIN NeprofitnoStavke s ON s.ZaglavljeID = z.ID JOIN ") +
           (ulazna ? QStringLiteral("NeprofitnoURA") : QStringLiteral("NeprofitnoIRA")) +
           QStringLiteral(" i ON i.StavkaID = s.ID");
}

QString iznosKnjige(rtl::Currency x, const QString& klasa = QStringLiteral("cell"),
                    const QString& pozadina = {}) {
    return QStringLiteral("<td class=\"") + klasa + QStringLiteral("\" style=\"") + pozadina +
           QStringLiteral("text-align: right; white-space: nowrap\">") + Iznos(x) + QStringLiteral("</td>");
}

} // namespace

KnjigaPDV2011::KnjigaPDV2011(ado::TADOConnection& conn, bool ulazna, Postavke postavke)
    : conn_(conn), ulazna_(ulazna), postavke_(std::move(postavke)), stupci_(stupciKnjige(ulazna)) {
    // The general ledger's and the craftsmen's issued invoices carry the tax on consumption as
    // their last column.
    if (!ulazna_ && (postavke_.knjiga == &Financijsko() || Obrtnicke())) {
        if (postavke_.umanjenoZaPorezNaPotrosnju)
            stupci_[0].first = QStringLiteral("COALESCE(i.UkupanIznos, 0) - COALESCE(i.PorezNaPotrosnju, 0)");
        stupci_.append({QStringLiteral("i.PorezNaPotrosnju"), QStringLiteral("Porez na potrošnju")});
    }
}

bool KnjigaPDV2011::Obrtnicke() const {
    return postavke_.knjiga == &Obrtnici();
}

// The book, its entity and the period of its vouchers, with the due-date limit of the unpaid.
// The craftsmen's paid book reads the rows of every date (its payments decide), except the book
// of daily turnover, whose rows are their own payment.
QString KnjigaPDV2011::UvjetKnjige(Upit& u, const QDate& od, const QDate& do_, bool sviDatumi) const {
    // The chosen book's key, bound only where the statement names it.
    const QString knjiga = postavke_.sveKnjige && !sviDatumi ? QString() : u.kljuc(postavke_.knjigaID);
    const QString period = QStringLiteral("z.Datum >= ") + u.datum(od) + QStringLiteral(" AND z.Datum < ") +
                           u.datum(do_.addDays(1));
    QString s = postavke_.sveKnjige ? QString() : QStringLiteral(" AND i.KnjigaID = ") + knjiga;
    if (sviDatumi)
        s += QStringLiteral(" AND (") + period +
             QStringLiteral(
                 " OR NOT EXISTS (SELECT 1 FROM PorezneKnjige pk JOIN OpisiPoreznihKnjiga o ON o.ID = "
                 "pk.OpisPorezneKnjigeID WHERE pk.ID = ") +
             knjiga + QStringLiteral(" AND o.Naziv = 'BLA'))");
    else
        s += QStringLiteral(" AND ") + period;
    switch (postavke_.dospijece) {
    case Dospijece::DoDatuma:
        s += QStringLiteral(" AND i.DatumValute < ") + u.datum(postavke_.doValute1.addDays(1));
        break;
    case Dospijece::OdDoDatuma:
        s += QStringLiteral(" AND i.DatumValute >= ") + u.datum(postavke_.odValute) +
             QStringLiteral(" AND i.DatumValute < ") + u.datum(postavke_.doValute.addDays(1));
        break;
    case Dospijece::Sve:
        break;
    }
    return s;
}

QString KnjigaPDV2011::SqlKnjige(QString sql) const {
    const Knjiga& k = *postavke_.knjiga;
    if (&k != &Neprofitno())
        sql.replace(QStringLiteral("Neprofitno"), QString::fromLatin1(k.prefiks));
    return sql;
}

Upit KnjigaPDV2011::Sastavi(const Filteri& f) const {
    Upit u;
    QString poredak;
    if (postavke_.poredak == Poredak::Partner || postavke_.granica != Granica::Bez)
        poredak = QStringLiteral("p.Naziv1, z.Datum, d.Naziv, z.Broj");
    else if (postavke_.poredak == Poredak::Datum)
        poredak = QStringLiteral("z.Datum, d.Naziv, z.Broj");
    else
        poredak = QStringLiteral("d.Naziv, z.Broj");
    // The craftsmen's book screens keep an invoice's number in its item's description.
    const QString broj = postavke_.knjiga == &Obrtnici() ? QStringLiteral("s.Opis")
                         : ulazna_                       ? QStringLiteral("i.BrojUlaznogRacuna")
                                                         : QStringLiteral("i.BrojIzlaznogRacuna");
    u.sql =
        QStringLiteral("SELECT i.DatumDokumenta, i.DatumValute, ") + broj +
        QStringLiteral(" AS BrojRacuna, p.Naziv1 AS Partner, p.PorezniBroj, z.Broj AS BrojTemeljnice, "
                       "s.RedniBroj, s.ID AS StavkaID, s.Opis AS OpisStavke, p.MaticniBroj, d.KratkiNaziv AS "
                       "KratkiNazivDokumenta, "
                       "left(COALESCE(p.Naziv1, ''), 15) AS KupacNaziv, "
                       "left(COALESCE(ps.Naziv, ''), 15) AS KupacPosta, left(COALESCE(p.Naziv1, ''), 15) || "
                       "'<br>' || left(COALESCE(ps.Naziv, ''), 15) AS Kupac") +
        stupciUpita(stupci_, false) + izvorKnjige(ulazna_) +
        QStringLiteral(" JOIN NeprofitnoDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID LEFT JOIN "
                       "PoslovniPartneri p ON p.ID = s.PoslovniPartnerID LEFT JOIN Poste ps ON ps.ID = "
                       "p.PostaID WHERE true") +
        UvjetRadneOrganizacije(u, f) +
        UvjetKnjige(u, f.Od, f.Do, Obrtnicke() && postavke_.kriterij == Kriterij::Placeni) +
        QStringLiteral(" ORDER BY ") + poredak + QStringLiteral(", s.RedniBroj, s.ID");
    u.sql = SqlKnjige(u.sql);
    return u;
}

void KnjigaPDV2011::Parametri(const Filteri&) const {
    if (postavke_.dospijece == Dospijece::DoDatuma)
        Parametar(QStringLiteral("Neplaćeni do datuma"), DatumTekst(postavke_.doValute1));
    if (postavke_.dospijece == Dospijece::OdDoDatuma) {
        Parametar(QStringLiteral("Neplaćeni od datuma"), DatumTekst(postavke_.odValute));
        Parametar(QStringLiteral("Neplaćeni do datuma"), DatumTekst(postavke_.doValute));
    }
    if (ulazna_ && postavke_.kriterij == Kriterij::Neplaceni)
        framework::izvjestaj::RepAppend(
            QStringLiteral("<tr><td colspan=\"2\"><b>Neplaćeni računi</b></td></tr>"));
}

// The book's sums from the start of the posting period to the day before the period (of the
// invoices named in a link only, for the paid ones; of the craftsmen's books in a link to the book
// of receipts and expenses, or to the auxiliary records, of any date); zeros when the period
// starts there.
KnjigaPDV2011::Iznosi KnjigaPDV2011::ZbrojeviDonosa(const Filteri& f, Placeno placeni) const {
    Iznosi iznosi(stupci_.size(), rtl::Currency());
    if (!postavke_.knjizenjeOd.isValid() || f.Od <= postavke_.knjizenjeOd)
        return iznosi;
    Upit u;
    u.sql =
        QStringLiteral("SELECT ") + stupciUpita(stupci_, true).mid(2) + izvorKnjige(ulazna_) +
        (placeni == Placeno::Veze
             ? QStringLiteral(" JOIN (SELECT Stavka1ID AS ID FROM NeprofitnoVeze UNION SELECT Stavka2ID "
                              "FROM NeprofitnoVeze) v ON v.ID = s.ID")
         : placeni == Placeno::Ne
             ? QString()
             // Either end of a link whose other end is entered in a book of the kind: the link's
             // order does not say which end is the payment.
             : QStringLiteral(" JOIN (SELECT DISTINCT unnest(ARRAY[v.Stavka1ID, v.Stavka2ID]) AS ID FROM "
                              "NeprofitnoVeze v JOIN NeprofitnoKPI kp ON kp.StavkaID IN (v.Stavka1ID, "
                              "v.Stavka2ID) JOIN PorezneKnjige pk ON pk.ID = kp.KnjigaID JOIN "
                              "OpisiPoreznihKnjiga o ON o.ID = pk.OpisPorezneKnjigeID WHERE o.Naziv = '") +
                   (placeni == Placeno::KPI ? QStringLiteral("KPI") : QStringLiteral("TEM")) +
                   QStringLiteral("') v ON v.ID = s.ID")) +
        QStringLiteral(" WHERE true") + UvjetRadneOrganizacije(u, f) +
        UvjetKnjige(u, postavke_.knjizenjeOd, f.Od.addDays(-1));
    u.sql = SqlKnjige(u.sql);
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    u.postavi(q);
    q.Open();
    for (size_t i = 0; i < iznosi.size(); ++i)
        iznosi[i] = Novac(q, QStringLiteral("S%1").arg(i));
    return iznosi;
}

bool KnjigaPDV2011::GlavnaUlazna() const {
    return ulazna_ && postavke_.knjiga == &Financijsko();
}

rtl::Currency KnjigaPDV2011::PlacenoDugovno(const QString& stavka) const {
    rtl::Currency s;
    for (const Veza* v : VezeStavke(stavka))
        if (v->stavka != stavka)
            s += v->iznos;
    return s;
}

QList<const KnjigaPDV2011::Veza*> KnjigaPDV2011::VezeStavke(const QString& stavka) const {
    QList<const Veza*> l;
    for (int i : vezePoStavci_.value(stavka))
        l << &veze_[static_cast<size_t>(i)];
    return l;
}

// The items of the links whose voucher lies in the period, read once: an invoice is paid
// when its item and the item matched to it are both among them (or it has two links). In the
// craftsmen's books the item of a link is the one entered in the book of receipts and expenses
// (a payment) or in the auxiliary records (a closing not recognised).
void KnjigaPDV2011::UcitajVeze(const Filteri& f) {
    veze_.clear();
    vezePoStavci_.clear();
    const QString polje = ulazna_ ? QStringLiteral("Dugovni") : QStringLiteral("Potrazni");
    const bool obrtnicke = Obrtnicke();
    Upit u;
    const QString uvjet = UvjetRadneOrganizacije(u, f) + UvjetPerioda(u, f.Od, f.Do);
    auto dio = [&](const char* strana) {
        return QStringLiteral("SELECT s.") + polje +
               QStringLiteral(" AS Iznos, z.Datum, d.KratkiNaziv, z.Broj, v.Stavka1ID, v.Stavka2ID, s.ID") +
               (obrtnicke ? QStringLiteral(", COALESCE(v.Iznos1, 0) + COALESCE(v.Iznos2, 0) AS IznosVeze, "
                                           "o.Naziv = 'TEM' AS Nepriznato")
                          : QString()) +
               QStringLiteral(" FROM NeprofitnoVeze v JOIN NeprofitnoStavke s ON s.ID = v.") +
               QString::fromLatin1(strana) +
               QStringLiteral(" JOIN NeprofitnoZaglavlja z ON z.ID = s.ZaglavljeID JOIN "
                              "NeprofitnoDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID") +
               (obrtnicke
                    ? QStringLiteral(" JOIN NeprofitnoKPI kp ON kp.StavkaID = s.ID JOIN PorezneKnjige pk ON "
                                     "pk.ID = kp.KnjigaID JOIN OpisiPoreznihKnjiga o ON o.ID = "
                                     "pk.OpisPorezneKnjigeID AND o.Naziv IN ('KPI', 'TEM')")
                    : QString()) +
               QStringLiteral(" WHERE true") + uvjet;
    };
    // In the order of the payments' vouchers, so that the book reads the same every time.
    u.sql = SqlKnjige(dio("Stavka1ID") + QStringLiteral(" UNION ") + dio("Stavka2ID") +
                      QStringLiteral(" ORDER BY 2, 4, 7"));
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    u.postavi(q);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        auto tekst = [&q](const char* ime) { return q.FieldByName(QString::fromLatin1(ime)).AsString(); };
        Veza v{Novac(q, QStringLiteral("Iznos")),
               q.FieldByName(QStringLiteral("Datum")).AsDateTime().date(),
               tekst("KratkiNaziv"),
               tekst("Broj"),
               tekst("Stavka1ID").toLower(),
               tekst("Stavka2ID").toLower(),
               tekst("ID").toLower(),
               {},
               false};
        if (obrtnicke) {
            v.iznosVeze = Novac(q, QStringLiteral("IznosVeze"));
            v.nepriznato = q.FieldByName(QStringLiteral("Nepriznato")).AsBoolean();
        }
        veze_.push_back(v);
        const int i = static_cast<int>(veze_.size()) - 1;
        vezePoStavci_[veze_.back().stavka1] << i;
        if (veze_.back().stavka2 != veze_.back().stavka1)
            vezePoStavci_[veze_.back().stavka2] << i;
    }
}

void KnjigaPDV2011::Pocetak(const Filteri& f) {
    rb_ = linija_ = 0;
    zbrojPartnera_ = false;
    kupac_ = QStringLiteral("*");
    UcitajVeze(f);
    const bool obrtnicke = Obrtnicke();
    const bool placeni = postavke_.kriterij == Kriterij::Placeni;
    const Iznosi nula(stupci_.size(), rtl::Currency());
    donos_ = ZbrojeviDonosa(f, Placeno::Ne);
    donosPlaceni_ = !placeni ? nula : ZbrojeviDonosa(f, obrtnicke ? Placeno::KPI : Placeno::Veze);
    donosNepriznato_ = placeni && obrtnicke ? ZbrojeviDonosa(f, Placeno::TEM) : nula;
    ukupno_ = donos_;
    partner_ = placeno_ = nepriznato_ = prijenos_ = prijenosPlaceni_ = prijenosNepriznato_ = nula;
    // The partners of the unpaid book: consecutive rows of one buyer text, each group with its
    // count and sum of unpaid invoices against the limit (at least one unpaid without one).
    kvalificirani_.clear();
    if (postavke_.kriterij == Kriterij::Neplaceni && !obrtnicke) {
        const Upit u = Sastavi(f);
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        u.postavi(q);
        q.Open();
        const QString ukupan = QStringLiteral("S%1").arg(ulazna_ ? 6 : 0);
        QString grupa;
        int broj = 0;
        rtl::Currency iznos;
        auto kraj = [&] {
            const bool da = postavke_.granica == Granica::Iznos  ? iznos >= postavke_.ukupanIznos
                            : postavke_.granica == Granica::Broj ? broj >= postavke_.brojNeplacenih
                                                                 : broj >= 1;
            if (da)
                kvalificirani_.insert(grupa);
            broj = 0;
            iznos = rtl::Currency();
        };
        bool prvi = true;
        for (q.First(); !q.Eof(); q.Next()) {
            const QString kupac = q.FieldByName(QStringLiteral("Kupac")).AsString();
            if (!prvi && kupac != grupa)
                kraj();
            prvi = false;
            grupa = kupac;
            const QString stavka = q.FieldByName(QStringLiteral("StavkaID")).AsString().toLower();
            // The general ledger's received invoice counts as unpaid unless its payments of the
            // period add up to its total.
            const bool neplacen =
                GlavnaUlazna() ? VezeStavke(stavka).isEmpty() || Novac(q, ukupan) != PlacenoDugovno(stavka)
                               : VezeStavke(stavka).size() < 2;
            if (neplacen) {
                ++broj;
                iznos += Novac(q, ukupan);
            }
        }
        if (!prvi)
            kraj();
    }
    // The rates of the page: all, or with "only the rates that are not 0" those whose VAT (of
    // the received invoices: whose base) of the period is not 0.
    stope_ = {5, 10, 23, 25};
    if (postavke_.samoStopeRazliciteOdNule) {
        Upit u;
        const QString stupac = ulazna_ ? QStringLiteral("Osnovica") : QStringLiteral("Porez");
        QString zbroj;
        for (int stopa : {5, 10, 23, 25})
            zbroj += QStringLiteral(", COALESCE(SUM(i.%1%2), 0) AS R%2").arg(stupac).arg(stopa);
        u.sql = QStringLiteral("SELECT ") + zbroj.mid(2) + izvorKnjige(ulazna_) +
                QStringLiteral(" WHERE true") + UvjetRadneOrganizacije(u, f) +
                UvjetKnjige(u, f.Od, f.Do, obrtnicke && placeni);
        u.sql = SqlKnjige(u.sql);
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        u.postavi(q);
        q.Open();
        stope_.clear();
        for (int stopa : {5, 10, 23, 25})
            if (Novac(q, QStringLiteral("R%1").arg(stopa)) != rtl::Currency())
                stope_.insert(stopa);
    }
    // The page sizes: the first page as set, the later ones six rows more; the unpaid book's
    // heading takes a row (two with the partner limits), the rates' heading of a page without
    // the empty rates three (one in landscape).
    velicina_ = postavke_.redovaPoStranici;
    sljedece_ = velicina_ + 6;
    int manje = 0;
    if (postavke_.kriterij == Kriterij::Neplaceni)
        manje += postavke_.granica == Granica::Bez && !obrtnicke ? 1 : 2;
    if (postavke_.samoStopeRazliciteOdNule && !stope_.isEmpty())
        manje += postavke_.pejzaz ? 1 : 3;
    velicina_ -= manje;
    sljedece_ -= manje;
    // The headings in three rows: the groups, the columns, the rates' pairs.
    // The non-profit ledger's group and rate cells name their borders bottom first.
    const bool neprofitno = postavke_.knjiga == &Neprofitno();
    auto th = [](const QString& tekst, int redaka = 1, int stupaca = 1, bool odozdo = false) {
        return (odozdo ? QStringLiteral("<th class=\"cell\" style=\"text-align: center; border-bottom: 1px "
                                        "solid gray; border-right: 1px solid gray\"")
                       : QStringLiteral("<th class=\"cell\" style=\"text-align: center; border-right: 1px "
                                        "solid gray; border-bottom: 1px solid gray\"")) +
               (redaka > 1 ? QStringLiteral(" rowspan=\"%1\"").arg(redaka) : QString()) +
               (stupaca > 1 ? QStringLiteral(" colspan=\"%1\"").arg(stupaca) : QString()) + QLatin1Char('>') +
               tekst + QStringLiteral("</th>");
    };
    QList<int> stope;
    for (int stopa : {5, 10, 23, 25})
        if (stope_.contains(stopa))
            stope << stopa;
    const auto r = static_cast<int>(stope.size());
    // The general ledger's issued-invoice book has its own shorter head texts.
    const bool glavnaIzlazna = !ulazna_ && postavke_.knjiga == &Financijsko();
    // The craftsmen's issued invoices share the general ledger's shorter head, with their own
    // buyer's caption.
    const bool kratkaGlava = glavnaIzlazna || (!ulazna_ && Obrtnicke());
    QString prvi = QStringLiteral("<tr>") +
                   th(kratkaGlava ? QStringLiteral("Rbr") : QStringLiteral("R. br."), 3) +
                   th(QStringLiteral("RAČUN"), 1, 2, neprofitno);
    QString drugi = QStringLiteral("<tr>") + th(QStringLiteral("Broj"), 2);
    QString treci = QStringLiteral("<tr>");
    if (ulazna_) {
        prvi += th(QStringLiteral("DOBAVLJAČ (ISPORUČITELJ DOBARA ILI USLUGA)"), 1, 6 + r, neprofitno);
        if (r > 0)
            prvi += th(QStringLiteral("PRETPOREZ"), 1, 2 * r, neprofitno);
        drugi += th(postavke_.kriterij == Kriterij::Neplaceni ? QStringLiteral("Nadnevak<br>Valuta")
                                                              : QStringLiteral("Nadnevak<br>izdavanja"),
                    2, 1, neprofitno) +
                 th(QStringLiteral("Ime i prezime i sjed.<br>/ preb. ili u. borav."), 2) +
                 th(QStringLiteral("OIB<br>MB / MBG"), 2) + th(QStringLiteral("Neopo-<br>rezivo"), 2) +
                 th(QStringLiteral("POREZNA OSNOVICA"), 1, 1 + r, neprofitno) +
                 th(QStringLiteral("Ukupan iznos<br>računa<br>s porezom"), 2) +
                 th(QStringLiteral("Ukupno"), 2);
        treci += th(QStringLiteral("0%"));
        for (int stopa : stope)
            treci += th(QStringLiteral("%1%").arg(stopa));
        for (int stopa : stope) {
            drugi += th(QStringLiteral("%1%").arg(stopa), 1, 2, neprofitno);
            treci += th(QStringLiteral("Može se<br>odbiti")) +
                     th(QStringLiteral("Ne može<br>se odbiti"), 1, 1, neprofitno && stopa >= 23);
        }
    } else {
        prvi += th(Obrtnicke() ? QStringLiteral("KUPAC (prim. dobra / usluge)")
                               : QStringLiteral("KUPAC (PRIM. DOBRA ILI USLUGE)"),
                   1, 2, neprofitno) +
                th(QStringLiteral("Iznos<br>(s porezom)"), 3) +
                th(kratkaGlava ? QStringLiteral("Ne podl<br>oporez.")
                               : QStringLiteral("Ne podliježe<br>oporezivanju"),
                   3) +
                th(kratkaGlava ? QStringLiteral("OSLOBOĐENO") : QStringLiteral("OSLOBOĐENO POREZA"), 1, 3,
                   neprofitno) +
                th(QStringLiteral("0%<br><br>Vrijednost<br>isporuke"), 3);
        if (r > 0)
            prvi += th(QStringLiteral("OPOREZIVO"), 1, 2 * r, neprofitno);
        if (kratkaGlava && postavke_.kolonaPorezNaPotrosnju)
            prvi += th(QStringLiteral("Porez<br>na<br>potrošnju"), 3);
        drugi +=
            th(QStringLiteral("Nadnevak<br>izdavanja"), 2) +
            th(QStringLiteral("Ime i prezime i sjed.<br>/ preb. ili u. borav."), 2) +
            th(glavnaIzlazna ? QStringLiteral("OIB<br>MB / MBG)") : QStringLiteral("OIB<br>MB / MBG"), 2) +
            th(QStringLiteral("Izvoz"), 2) +
            th(kratkaGlava ? QStringLiteral("Tuzem") : QStringLiteral("U tuzemstvu"), 2) +
            th(QStringLiteral("Ostalo"), 2);
        for (int stopa : stope) {
            drugi += th(QStringLiteral("%1%").arg(stopa), 1, 2, neprofitno);
            treci +=
                th(QStringLiteral("Osnovica")) + th(QStringLiteral("Porez"), 1, 1, neprofitno && stopa >= 23);
        }
    }
    Red(QStringLiteral("<thead style=\"display: table-header-group\">"));
    Red(prvi + QStringLiteral("</tr>"));
    Red(drugi + QStringLiteral("</tr>"));
    Red(treci + QStringLiteral("</tr>"));
    Red(QStringLiteral("</thead>"));
    const QString desno = QStringLiteral("text-align: right; white-space: nowrap\">");
    Zbroj(QStringLiteral("<td class=\"cell\" colspan=\"5\">DONOS</td>"), donos_,
          QStringLiteral("<td class=\"cell\" style=\"") + desno);
    if (placeni)
        Zbroj(QStringLiteral(
                  "<td class=\"cell\" style=\"background: #F0F0F0\" colspan=\"5\">DONOS PLAĆENI</td>"),
              donosPlaceni_, QStringLiteral("<td class=\"cell\" style=\"background: #F0F0F0; ") + desno);
    if (placeni && obrtnicke)
        Zbroj(QStringLiteral(
                  "<td class=\"cell\" style=\"background: #F0F0F0\" colspan=\"5\">DONOS NEPRIZNATO</td>"),
              donosNepriznato_, QStringLiteral("<td class=\"cell\" style=\"background: #F0F0F0; ") + desno);
}

void KnjigaPDV2011::Zbroj(const QString& celija, const Iznosi& iznosi, const QString& iznosCelija,
                          const QString& tr) {
    QString red = (tr.isEmpty() ? QStringLiteral("<tr>") : tr) + celija;
    for (size_t i = 0; i < iznosi.size(); ++i) {
        if (!Prikazan(i))
            continue;
        rtl::Currency x = iznosi[i];
        // The received book's "Ukupno" of a sum row is that row's own eight input-VAT sums.
        if (ulazna_ && i == 7 && postavke_.knjiga == &Neprofitno()) {
            x = rtl::Currency();
            for (size_t j = 8; j < iznosi.size(); ++j)
                x += iznosi[j];
        }
        red += iznosCelija + Iznos(x) + QStringLiteral("</td>");
    }
    Red(red + QStringLiteral("</tr>"));
}

// The non-profit ledger's received book lets the sums wrap, but for a page's carry-over after an
// invoice's row.
QString KnjigaPDV2011::Uska(QString celija) const {
    if (ulazna_ && postavke_.knjiga == &Neprofitno())
        celija.remove(QStringLiteral("; white-space: nowrap"));
    return celija;
}

bool KnjigaPDV2011::Prikazan(size_t stupac) const {
    // The general ledger's column of the tax on consumption, after the rates.
    if (!ulazna_ && stupac >= 14)
        return postavke_.kolonaPorezNaPotrosnju;
    const int stopa = stopaStupca(ulazna_, stupac);
    return stopa == 0 || stope_.contains(stopa);
}

// One line more on the page: true when it fills the page.
bool KnjigaPDV2011::KorakStranice() {
    if (++linija_ > velicina_) {
        linija_ = 1;
        velicina_ = sljedece_;
    }
    return linija_ == velicina_;
}

void KnjigaPDV2011::BlokPrijenosa(Prijenos p) {
    const QString prijelom = QStringLiteral("<tr style=\"page-break-after: always\">");
    const QString desno =
        QStringLiteral("<td class=\"sum\" style=\"text-align: right; white-space: nowrap\">");
    // The non-profit ledger's carry-over after a payment names the cell's style before its span.
    const QString oznaka =
        p == Prijenos::PoPlacanju && postavke_.knjiga == &Neprofitno()
            ? QStringLiteral("<td class=\"sum\" style=\"text-align: left\" colspan=\"5\">Za prijenos:</td>")
            : QStringLiteral("<td class=\"sum\" colspan=\"5\" style=\"text-align: left\">Za prijenos:</td>");
    const bool placeni =
        p == Prijenos::PoPlacanju || (p == Prijenos::PoRedu && postavke_.kriterij == Kriterij::Placeni);
    const bool nepriznato = placeni && Obrtnicke();
    const QString bezRuba = p == Prijenos::PoRedu
                                ? QStringLiteral("<td class=\"sum\" style=\"border: none; text-align: right; "
                                                 "white-space: nowrap\">")
                                : Uska(QStringLiteral("<td class=\"sum\" style=\"border: none; text-align: "
                                                      "right; white-space: nowrap\">"));
    Zbroj(oznaka, prijenos_, p == Prijenos::PoRedu ? desno : Uska(desno), placeni ? QString() : prijelom);
    if (placeni)
        Zbroj(QStringLiteral("<td class=\"sum\" style=\"border: none; text-align: left\" colspan=\"5\">Za "
                             "prijenos plaćeni:</td>"),
              prijenosPlaceni_, bezRuba, nepriznato ? QString() : prijelom);
    if (nepriznato)
        Zbroj(QStringLiteral("<td class=\"sum\" style=\"border: none; text-align: left\" colspan=\"5\">Za "
                             "prijenos nepriznato:</td>"),
              prijenosNepriznato_, bezRuba, prijelom);
    KorakStranice();
}

void KnjigaPDV2011::ZbrojPartnera() {
    Zbroj(
        QStringLiteral("<td class=\"sum\" colspan=\"5\" style=\"border-bottom: solid 1px black; text-align: "
                       "left\">") +
            kupacTekst_ + QStringLiteral("</td>"),
        partner_,
        Uska(QStringLiteral("<td class=\"sum\" style=\"border-bottom: solid 1px black; text-align: right; "
                            "white-space: nowrap\">")));
    partner_.assign(stupci_.size(), rtl::Currency());
    if (postavke_.zaPrijenos && KorakStranice())
        BlokPrijenosa(Prijenos::PoPartneru);
}

// The non-profit ledger's invoice and partner cells: the item's text over the document's short
// name and the voucher's number; the invoice's date (with "Do datuma valute:" over its due date);
// the buyer (supplier) over his post office; the tax number over the registration number.
QString KnjigaPDV2011::CelijeRacunaIPartnera(const ado::TDataSet& r) const {
    auto polje = [&r](const char* ime) {
        return Html(r.FieldByName(QString::fromLatin1(ime)).AsString().trimmed());
    };
    const QString desno = QStringLiteral("<td class=\"cell\" style=\"text-align: right\">");
    const QString opis = Html(r.FieldByName(QStringLiteral("OpisStavke")).AsString().left(15)) +
                         QStringLiteral("<br>") +
                         Html(r.FieldByName(QStringLiteral("KratkiNazivDokumenta")).AsString().left(15)) +
                         QLatin1Char(' ') + polje("BrojTemeljnice");
    const QDate datum = r.FieldByName(QStringLiteral("DatumDokumenta")).AsDateTime().date();
    QString nadnevak = DatumTekst(datum);
    if (postavke_.dospijece == Dospijece::DoDatuma) {
        const QDate valuta = r.FieldByName(QStringLiteral("DatumValute")).AsDateTime().date();
        nadnevak = (datum.isValid() ? datum.toString(QStringLiteral("d.M.yyyy")) : QString()) +
                   QStringLiteral("<br>") +
                   (valuta.isValid() ? valuta.toString(QStringLiteral("d.M.yyyy")) : QString());
    }
    return desno + opis + QStringLiteral("</td>") + desno + nadnevak + QStringLiteral("</td>") +
           (ulazna_ ? QStringLiteral("<td class=\"cell\" style=\"\">")
                    : QStringLiteral("<td class=\"cell\">")) +
           polje("KupacNaziv") + QStringLiteral("<br>") + polje("KupacPosta") +
           QStringLiteral("&nbsp;</td><td class=\"cell\" style=\"\">") + polje("PorezniBroj") +
           QStringLiteral("&nbsp;<br>") + polje("MaticniBroj") + QStringLiteral("&nbsp;</td>");
}

void KnjigaPDV2011::Redak(const ado::TDataSet& r, const Filteri& f) {
    if (Obrtnicke()) {
        RedakObrtnika(r, f);
        return;
    }
    const QString kupac = r.FieldByName(QStringLiteral("Kupac")).AsString();
    // The previous buyer's subtotal once his rows end.
    if (zbrojPartnera_ && kupac != kupac_)
        ZbrojPartnera();
    zbrojPartnera_ = false;
    ++rb_;
    const QString stavka = r.FieldByName(QStringLiteral("StavkaID")).AsString().toLower();
    const QList<const Veza*> veze = VezeStavke(stavka);
    Iznosi x(stupci_.size());
    for (size_t i = 0; i < x.size(); ++i)
        x[i] = Novac(r, QStringLiteral("S%1").arg(i));
    const bool neplaceni = postavke_.kriterij == Kriterij::Neplaceni;
    // The general ledger's received invoice: unpaid without a link in the period, or when its
    // payments of the period (not none) fall short of its total; one paid in part is listed by
    // its paid and its unpaid share, on a grey row when nothing of it was paid in the period.
    const bool glavnaUlazna = GlavnaUlazna();
    const rtl::Currency placenoDugovno = glavnaUlazna ? PlacenoDugovno(stavka) : rtl::Currency();
    const bool placen =
        glavnaUlazna ? !(veze.isEmpty() || (placenoDugovno != rtl::Currency() && placenoDugovno != x[6]))
                     : veze.size() >= 2;
    const bool djelomicno = glavnaUlazna && neplaceni;
    const QString pozadina =
        djelomicno && placenoDugovno == rtl::Currency() ? QStringLiteral("background: #F0F0F0; ") : QString();
    bool ispis = true;
    if (neplaceni)
        ispis = !placen && (postavke_.granica == Granica::Bez || kvalificirani_.contains(kupac));
    if (ispis) {
        auto tekst = [&r](const char* polje, const QString& stil = {}) {
            const QString t = r.FieldByName(QString::fromLatin1(polje)).AsString().trimmed();
            return (stil.isEmpty()
                        ? QStringLiteral("<td class=\"cell\">")
                        : QStringLiteral("<td class=\"cell\" style=\"") + stil + QStringLiteral("\">")) +
                   (t.isEmpty() ? QStringLiteral("&nbsp;") : Html(t)) + QStringLiteral("</td>");
        };
        const QString broj = postavke_.redniBrojIzKnjizenja
                                 ? r.FieldByName(QStringLiteral("BrojTemeljnice")).AsString() +
                                       QLatin1Char('-') +
                                       r.FieldByName(QStringLiteral("RedniBroj")).AsString()
                                 : QString::number(rb_);
        QString red = QStringLiteral("<tr><td class=\"cell\" style=\"") + pozadina +
                      QStringLiteral("text-align: right\">") + broj + QStringLiteral("</td>");
        if (postavke_.knjiga == &Neprofitno())
            red += CelijeRacunaIPartnera(r);
        else
            red += tekst("BrojRacuna", pozadina.trimmed()) +
                   (pozadina.isEmpty() ? QStringLiteral("<td class=\"cell\">")
                                       : QStringLiteral("<td class=\"cell\" style=\"") + pozadina.trimmed() +
                                             QStringLiteral("\">")) +
                   DatumTekst(r.FieldByName(QStringLiteral("DatumDokumenta")).AsDateTime().date()) +
                   QStringLiteral("</td>") + tekst("Partner", pozadina.trimmed()) + tekst("PorezniBroj");
        for (size_t i = 0; i < x.size(); ++i) {
            ukupno_[i] += x[i];
            partner_[i] += x[i];
            if (Prikazan(i))
                red += iznosKnjige(x[i], QStringLiteral("cell"), pozadina);
        }
        Red(red + QStringLiteral("</tr>"));
        if (postavke_.zaPrijenos) {
            prijenos_ = ukupno_;
            if (KorakStranice())
                BlokPrijenosa(Prijenos::PoRedu);
        }
        // The payments of the period matched to the invoice, each its share of the invoice (in the
        // unpaid book of the general ledger's received invoices on white, with its unpaid rest).
        Iznosi vlastito(x.size(), rtl::Currency());
        if (postavke_.kriterij == Kriterij::Placeni || djelomicno) {
            const rtl::Currency racun = x[ulazna_ ? 6 : 0];
            const QString siva = djelomicno
                                     ? QStringLiteral("<td class=\"cell\" style=\"background: none")
                                     : QStringLiteral("<td class=\"cell\" style=\"background: #F0F0F0");
            for (const Veza* v : veze) {
                if (v->stavka == stavka)
                    continue;
                const long double udio =
                    racun == rtl::Currency()
                        ? 0.0L
                        : static_cast<long double>(v->iznos.toDouble()) / racun.toDouble();
                QString placanje = QStringLiteral("<tr>") + siva + QStringLiteral("\">PLAĆENO:</td>") + siva +
                                   QStringLiteral("\">&nbsp;<br>&nbsp;</td>") + siva +
                                   QStringLiteral("\" colspan=\"3\">") + DatumTekst(v->datum) +
                                   QStringLiteral("; ") + Html(v->dokument) + QStringLiteral("; ") + v->broj +
                                   QStringLiteral("</td>");
                for (size_t i = 0; i < x.size(); ++i) {
                    const long double dio = x[i].toDouble() * udio;
                    if (Prikazan(i))
                        placanje += siva + QStringLiteral("; text-align: right; white-space: nowrap\">") +
                                    Iznos(rtl::Currency::fromDouble(static_cast<double>(dio))) +
                                    QStringLiteral("</td>");
                    const rtl::Currency zaokruzeno =
                        rtl::Currency::fromDouble(static_cast<double>(shell::ZaokruziNa(2, dio)));
                    placeno_[i] += zaokruzeno;
                    vlastito[i] += zaokruzeno;
                }
                Red(placanje + QStringLiteral("</tr>"));
                if (postavke_.zaPrijenos) {
                    prijenosPlaceni_ = placeno_;
                    if (KorakStranice())
                        BlokPrijenosa(Prijenos::PoPlacanju);
                }
            }
        }
        // What is left to pay; the running totals keep only that (the partner's subtotal the
        // whole invoice).
        if (djelomicno && vlastito[6] != rtl::Currency()) {
            const QString siva = QStringLiteral("<td class=\"cell\" style=\"background: #F0F0F0");
            QString ostatak = QStringLiteral("<tr>") + siva + QStringLiteral("\">NEPLAĆENO:</td>") + siva +
                              QStringLiteral("\">&nbsp;<br>&nbsp;</td>") + siva +
                              QStringLiteral("\" colspan=\"3\">&nbsp;</td>");
            for (size_t i = 0; i < x.size(); ++i) {
                if (Prikazan(i))
                    ostatak += siva + QStringLiteral("; text-align: right; white-space: nowrap\">") +
                               Iznos(x[i] - vlastito[i]) + QStringLiteral("</td>");
                ukupno_[i] -= vlastito[i];
            }
            Red(ostatak + QStringLiteral("</tr>"));
        }
    }
    if (postavke_.kriterij == Kriterij::Neplaceni) {
        kupac_ = kupac;
        kupacTekst_ = Html(r.FieldByName(QStringLiteral("KupacNaziv")).AsString()) + QStringLiteral("<br>") +
                      Html(r.FieldByName(QStringLiteral("KupacPosta")).AsString());
        zbrojPartnera_ = kvalificirani_.contains(kupac) &&
                         (postavke_.poredak == Poredak::Partner || postavke_.granica != Granica::Bez);
    }
}

void KnjigaPDV2011::RedUdjela(const QString& celije, const Iznosi& x, long double udio, const QString& stil,
                              Iznosi& zbroj, rtl::Currency umanjenjePrvog) {
    QString red = QStringLiteral("<tr>") + celije;
    for (size_t i = 0; i < x.size(); ++i) {
        const long double dio = x[i].toDouble() * udio;
        const rtl::Currency manje = i == 0 ? umanjenjePrvog : rtl::Currency();
        if (Prikazan(i))
            red += stil + QStringLiteral("; text-align: right; white-space: nowrap\">") +
                   Iznos(rtl::Currency::fromDouble(static_cast<double>(dio)) - manje) +
                   QStringLiteral("</td>");
        zbroj[i] += rtl::Currency::fromDouble(static_cast<double>(shell::ZaokruziNa(2, dio))) - manje;
    }
    Red(red + QStringLiteral("</tr>"));
}

// A row of the craftsmen's book: paid by what its links to the book of receipts and expenses and
// to the auxiliary records in the period carry; the unpaid book leaves out an invoice paid in full
// and takes a partly paid one by its unpaid share.
void KnjigaPDV2011::RedakObrtnika(const ado::TDataSet& r, const Filteri& f) {
    ++rb_;
    const QString stavka = r.FieldByName(QStringLiteral("StavkaID")).AsString().toLower();
    const bool placeni = postavke_.kriterij == Kriterij::Placeni;
    const bool neplaceni = postavke_.kriterij == Kriterij::Neplaceni;
    QList<const Veza*> veze;
    rtl::Currency placeno;
    if (placeni || neplaceni) {
        veze = VezeStavke(stavka);
        for (const Veza* v : veze)
            placeno += v->iznos;
    }
    Iznosi x(stupci_.size());
    for (size_t i = 0; i < x.size(); ++i)
        x[i] = Novac(r, QStringLiteral("S%1").arg(i));
    // The invoice's total with its tax on consumption: the shares are of it, and a share's total
    // shown net of that tax gives up the whole of it.
    const bool neto = !ulazna_ && postavke_.umanjenoZaPorezNaPotrosnju;
    const rtl::Currency potrosnja = neto ? x[14] : rtl::Currency();
    const rtl::Currency racun = ulazna_ ? x[6] : x[0] + potrosnja;
    Iznosi udjeli = x;
    udjeli[0] = ulazna_ ? x[0] : racun;
    const QDate datum = r.FieldByName(QStringLiteral("DatumDokumenta")).AsDateTime().date();
    const bool ispis = neplaceni ? racun != placeno
                       : placeni ? !veze.isEmpty() || (datum >= f.Od && datum <= f.Do)
                                 : true;
    if (!ispis)
        return;
    const bool djelomicno = neplaceni && placeno != rtl::Currency();
    auto polje = [&r](const char* ime) {
        return Html(r.FieldByName(QString::fromLatin1(ime)).AsString().trimmed());
    };
    // The voucher's number (or the rows read so far); the item's text over the document's short
    // name and the voucher's number; the buyer over his post office; the tax numbers.
    const QString broj = postavke_.redniBrojIzKnjizenja ? polje("BrojTemeljnice") : QString::number(rb_);
    const QString opisRacuna =
        Html(r.FieldByName(QStringLiteral("BrojRacuna")).AsString().left(15)) + QStringLiteral("<br>") +
        Html(r.FieldByName(QStringLiteral("KratkiNazivDokumenta")).AsString().left(15)) + QLatin1Char(' ') +
        polje("BrojTemeljnice");
    const QString desno = QStringLiteral("<td class=\"cell\" style=\"text-align: right\">");
    // With "Do datuma valute:" the invoice's date and its due date.
    QString nadnevak = DatumTekst(datum);
    if (postavke_.dospijece == Dospijece::DoDatuma) {
        const QDate valuta = r.FieldByName(QStringLiteral("DatumValute")).AsDateTime().date();
        nadnevak = datum.toString(QStringLiteral("d.M.yyyy")) + QStringLiteral("<br>") +
                   (valuta.isValid() ? valuta.toString(QStringLiteral("d.M.yyyy")) : QString());
    }
    QString red = QStringLiteral("<tr>") + desno + broj + QStringLiteral("</td>") + desno + opisRacuna +
                  QStringLiteral("</td>") + desno + nadnevak + QStringLiteral("</td><td class=\"cell\">") +
                  polje("KupacNaziv") + QStringLiteral("<br>") + polje("KupacPosta") +
                  QStringLiteral("&nbsp;</td><td class=\"cell\">") + polje("PorezniBroj") +
                  QStringLiteral("&nbsp;<br>") + polje("MaticniBroj") + QStringLiteral("&nbsp;</td>");
    for (size_t i = 0; i < x.size(); ++i) {
        if (!djelomicno)
            ukupno_[i] += x[i];
        if (Prikazan(i))
            red += iznosKnjige(x[i]);
    }
    Red(red + QStringLiteral("</tr>"));
    // A line that added to a sum counts on the page, and a full page carries its sums over.
    auto korak = [this](Prijenos p) {
        if (postavke_.zaPrijenos && KorakStranice())
            BlokPrijenosa(p);
    };
    if (!djelomicno) {
        prijenos_ = ukupno_;
        korak(Prijenos::PoRedu);
    }
    const auto udioRacuna = [&racun](rtl::Currency iznos) {
        return racun == rtl::Currency() ? 0.0L
                                        : static_cast<long double>(iznos.toDouble()) / racun.toDouble();
    };
    const QString siva = QStringLiteral("<td class=\"cell\" style=\"background: #F0F0F0");
    for (const bool nepriznato : {false, true})
        for (const Veza* v : veze) {
            if (v->nepriznato != nepriznato || v->stavka == stavka)
                continue;
            const QString celije =
                siva + QStringLiteral("\">") +
                (nepriznato ? QStringLiteral("NEPRIZNATO:") : QStringLiteral("PLAĆENO:")) +
                QStringLiteral("</td>") + siva + QStringLiteral("\">&nbsp;<br>&nbsp;</td>") + siva +
                QStringLiteral("\" colspan=\"3\">") + DatumTekst(v->datum) + QStringLiteral("; ") +
                Html(v->dokument) + QStringLiteral("; ") + v->broj + QStringLiteral("</td>");
            Iznosi& zbroj = nepriznato ? nepriznato_ : placeno_;
            RedUdjela(celije, udjeli, udioRacuna(v->iznosVeze), siva, zbroj, potrosnja);
            (nepriznato ? prijenosNepriznato_ : prijenosPlaceni_) = zbroj;
            korak(Prijenos::PoPlacanju);
        }
    // The unpaid share of a partly paid invoice.
    if (djelomicno) {
        const QString rub =
            QStringLiteral("<td class=\"cell\" style=\"border-top: 1px solid silver; background: "
                           "#F0F0F0");
        RedUdjela(rub + QStringLiteral("\" colspan=\"2\">RAZLIKA:</td>") + rub +
                      QStringLiteral("\" colspan=\"3\">&nbsp;</td>"),
                  udjeli, racun == rtl::Currency() ? 0.0L : 1.0L - udioRacuna(placeno), rub, ukupno_,
                  potrosnja);
        prijenos_ = ukupno_;
        korak(Prijenos::PoRazlici);
    }
}

// The craftsmen's and the non-profit ledger's books pad their cells by a millimetre; their issued
// book's table is in a small type.
QString KnjigaPDV2011::StilStranice() const {
    if (!Obrtnicke() && postavke_.knjiga != &Neprofitno())
        return {};
    QString s = QStringLiteral("<style type=\"text/css\">\n");
    for (const char* pravilo : {"th", "td", "th.cell", "td.cell", "th.sum", "td.sum"})
        s += QString::fromLatin1(pravilo) + QStringLiteral(" { padding: 1mm }\n");
    return s + QStringLiteral("</style>");
}

QString KnjigaPDV2011::StilTablice() const {
    return (Obrtnicke() || postavke_.knjiga == &Neprofitno()) && !ulazna_
               ? QStringLiteral("font-size: 2.8mm; width: 100%")
               : Izvjestaj::StilTablice();
}

// The craftsmen's books print without the viewer's header and footer, within 10 mm at the sides
// and 5 mm at the top and bottom.
void KnjigaPDV2011::Preglednik(framework::izvjestaj::TfrmIzvjestaj& v) const {
    if (!Obrtnicke())
        return;
    v.FHeader.clear();
    v.FFooter.clear();
    v.FMarginLeft = v.FMarginRight = QStringLiteral("0.39370");
    v.FMarginTop = v.FMarginBottom = QStringLiteral("0.19685");
}

void KnjigaPDV2011::Kraj(const Filteri&) {
    if (zbrojPartnera_)
        ZbrojPartnera();
    zbrojPartnera_ = false;
    Iznosi uPeriodu = ukupno_, ukupnoPlaceno = placeno_, ukupnoNepriznato = nepriznato_;
    for (size_t i = 0; i < uPeriodu.size(); ++i) {
        uPeriodu[i] -= donos_[i];
        ukupnoPlaceno[i] += donosPlaceni_[i];
        ukupnoNepriznato[i] += donosNepriznato_[i];
    }
    const bool placeni = postavke_.kriterij == Kriterij::Placeni;
    const bool nepriznato = placeni && Obrtnicke();
    const QString desno =
        Uska(QStringLiteral("<td class=\"sum\" style=\"text-align: right; white-space: nowrap\">"));
    const QString sivo = Uska(QStringLiteral("<td class=\"sum\" style=\"background: #F0F0F0; text-align: "
                                             "right; border: none; white-space: nowrap\">"));
    auto siva = [](const char* t) {
        return QStringLiteral(
                   "<td class=\"sum\" style=\"background: #F0F0F0; text-align: left; border: none\" "
                   "colspan=\"5\">") +
               QString::fromUtf8(t) + QStringLiteral("</td>");
    };
    Zbroj(QStringLiteral("<td class=\"sum\" colspan=\"5\" style=\"text-align: left\">U periodu:</td>"),
          uPeriodu, desno);
    if (placeni)
        Zbroj(siva("Plaćeno u periodu:"), placeno_, sivo);
    if (nepriznato)
        Zbroj(siva("Nepriznato u periodu:"), nepriznato_, sivo);
    Zbroj(QStringLiteral("<td class=\"sum\" colspan=\"5\" style=\"text-align: left\">Ukupno:</td>"), ukupno_,
          desno);
    if (placeni)
        Zbroj(siva("Ukupno plaćeno:"), ukupnoPlaceno, sivo);
    if (nepriznato)
        Zbroj(siva("Ukupno nepriznato:"), ukupnoNepriznato, sivo);
}

} // namespace ledger::izvjestaji
