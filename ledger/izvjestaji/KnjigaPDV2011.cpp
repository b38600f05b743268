#include "ledger/izvjestaji/KnjigaPDV2011.h"

#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSet.h"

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
        {QStringLiteral("i.Osnovica10"), QStringLiteral("Osnovica 10%")},
        {QStringLiteral("i.Porez10"), QStringLiteral("Porez 10%")},
        {QStringLiteral("i.Osnovica5"), QStringLiteral("Osnovica 5%")},
        {QStringLiteral("i.Porez5"), QStringLiteral("Porez 5%")},
        {QStringLiteral("i.Osnovica23"), QStringLiteral("Osnovica 23%")},
        {QStringLiteral("i.Porez23"), QStringLiteral("Porez 23%")},
        {QStringLiteral("i.Osnovica25"), QStringLiteral("Osnovica 25%")},
        {QStringLiteral("i.Porez25"), QStringLiteral("Porez 25%")}};
    // "Ukupno" of the input VAT is the row's eight input-VAT values, of every rate.
    static const KnjigaPDV2011::Stupci ulaznaKnjiga = {
        {QStringLiteral("i.Neoporezivo"), QStringLiteral("Neoporezivo")},
        {QStringLiteral("i.Osnovica0"), QStringLiteral("Osnovica 0%")},
        {QStringLiteral("i.Osnovica10"), QStringLiteral("Osnovica 10%")},
        {QStringLiteral("i.Osnovica5"), QStringLiteral("Osnovica 5%")},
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

QString iznosKnjige(rtl::Currency x, const QString& klasa = QStringLiteral("cell")) {
    return QStringLiteral("<td class=\"") + klasa +
           QStringLiteral("\" style=\"text-align: right; white-space: nowrap\">") + Iznos(x) +
           QStringLiteral("</td>");
}

} // namespace

KnjigaPDV2011::KnjigaPDV2011(ado::TADOConnection& conn, bool ulazna, Postavke postavke)
    : conn_(conn), ulazna_(ulazna), postavke_(std::move(postavke)), stupci_(stupciKnjige(ulazna)) {}

Upit KnjigaPDV2011::Sastavi(const Filteri& f) const {
    Upit u;
    u.sql = QStringLiteral("SELECT i.DatumDokumenta, i.") +
            (ulazna_ ? QStringLiteral("BrojUlaznogRacuna") : QStringLiteral("BrojIzlaznogRacuna")) +
            QStringLiteral(" AS BrojRacuna, p.Naziv1 AS Partner, p.PorezniBroj") +
            stupciUpita(stupci_, false) + izvorKnjige(ulazna_) +
            QStringLiteral(" JOIN NeprofitnoDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID LEFT JOIN "
                           "PoslovniPartneri p ON p.ID = s.PoslovniPartnerID WHERE i.KnjigaID = ") +
            u.kljuc(postavke_.knjigaID) + UvjetRadneOrganizacije(u, f) + UvjetPerioda(u, f.Od, f.Do) +
            QStringLiteral(" ORDER BY d.Naziv, z.Broj, s.RedniBroj");
    return u;
}

void KnjigaPDV2011::Pocetak(const Filteri& f) {
    rb_ = naStranici_ = 0;
    donos_.assign(stupci_.size(), rtl::Currency());
    period_ = donos_;
    // What the book holds from the start of the posting period to the day before the period.
    if (postavke_.knjizenjeOd.isValid() && f.Od > postavke_.knjizenjeOd) {
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        q.SQL.SetText(
            QStringLiteral("SELECT ") + stupciUpita(stupci_, true).mid(2) + izvorKnjige(ulazna_) +
            QStringLiteral(" WHERE z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND i.KnjigaID = CAST(:knjiga "
                           "AS uuid) AND z.Datum >= CAST(:od AS timestamp) AND z.Datum < CAST(:do AS "
                           "timestamp)"));
        q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(f.RadnaOrganizacijaID);
        q.Parameters.ParamByName(QStringLiteral("knjiga")).SetValue(postavke_.knjigaID);
        q.Parameters.ParamByName(QStringLiteral("od")).SetValue(postavke_.knjizenjeOd);
        q.Parameters.ParamByName(QStringLiteral("do")).SetValue(f.Od);
        q.Open();
        for (size_t i = 0; i < donos_.size(); ++i)
            donos_[i] = Novac(q, QStringLiteral("S%1").arg(i));
    }
    ukupno_ = donos_;
    const QString th =
        QStringLiteral("<th class=\"cell\" style=\"text-align: center; border-right: 1px solid gray; "
                       "border-bottom: 1px solid gray\">");
    QString glava =
        QStringLiteral("<tr>") + th + QStringLiteral("Red. broj</th>") + th +
        QStringLiteral("Broj računa</th>") + th + QStringLiteral("Datum</th>") + th +
        (ulazna_ ? QStringLiteral("DOBAVLJAČ") : QStringLiteral("KUPAC (PRIM. DOBRA ILI USLUGE)")) +
        QStringLiteral("</th>") + th + QStringLiteral("OIB</th>");
    for (const auto& [izraz, naslov] : stupci_)
        glava += th + naslov + QStringLiteral("</th>");
    Red(QStringLiteral("<thead style=\"display: table-header-group\">"));
    Red(glava + QStringLiteral("</tr>"));
    Red(QStringLiteral("</thead>"));
    Zbroj(QStringLiteral("DONOS"), donos_, QStringLiteral("cell"));
}

void KnjigaPDV2011::Zbroj(const QString& oznaka, const std::vector<rtl::Currency>& iznosi,
                          const QString& klasa) {
    QString red = QStringLiteral("<tr><td class=\"") + klasa + QStringLiteral("\" colspan=\"5\">") + oznaka +
                  QStringLiteral("</td>");
    for (const rtl::Currency& x : iznosi)
        red += iznosKnjige(x, klasa);
    Red(red + QStringLiteral("</tr>"));
}

void KnjigaPDV2011::Redak(const ado::TDataSet& r, const Filteri&) {
    auto tekst = [&r](const char* polje) {
        const QString t = r.FieldByName(QString::fromLatin1(polje)).AsString().trimmed();
        return QStringLiteral("<td class=\"cell\">") + (t.isEmpty() ? QStringLiteral("&nbsp;") : Html(t)) +
               QStringLiteral("</td>");
    };
    QString red = QStringLiteral("<tr><td class=\"cell\">") + QString::number(++rb_) +
                  QStringLiteral("</td>") + tekst("BrojRacuna") + QStringLiteral("<td class=\"cell\">") +
                  DatumTekst(r.FieldByName(QStringLiteral("DatumDokumenta")).AsDateTime().date()) +
                  QStringLiteral("</td>") + tekst("Partner") + tekst("PorezniBroj");
    for (size_t i = 0; i < ukupno_.size(); ++i) {
        const rtl::Currency x = Novac(r, QStringLiteral("S%1").arg(i));
        period_[i] += x;
        ukupno_[i] += x;
        red += iznosKnjige(x);
    }
    Red(red + QStringLiteral("</tr>"));
    // A full page closes with what it carries over.
    if (postavke_.zaPrijenos && postavke_.redovaPoStranici > 0 &&
        ++naStranici_ == postavke_.redovaPoStranici) {
        naStranici_ = 0;
        QString prijenos =
            QStringLiteral("<tr style=\"page-break-after: always\"><td class=\"sum\" colspan=\"5\" "
                           "style=\"text-align: left\">Za prijenos:</td>");
        for (const rtl::Currency& x : ukupno_)
            prijenos += iznosKnjige(x, QStringLiteral("sum"));
        Red(prijenos + QStringLiteral("</tr>"));
    }
}

void KnjigaPDV2011::Kraj(const Filteri&) {
    Zbroj(QStringLiteral("U periodu:"), period_, QStringLiteral("sum"));
    Zbroj(QStringLiteral("Ukupno:"), ukupno_, QStringLiteral("sum"));
}

} // namespace ledger::izvjestaji
