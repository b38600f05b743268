#include "ledger/automatsko/KnjizenjeIzdatnica.h"

#include "funkcije/SqlPomocne.h"
#include "ledger/automatsko/PravilaKnjizenja.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QLocale>
#include <QMap>
#include <QUuid>
#include <exception>

namespace ledger::automatsko {

namespace {

QString KljucIzdatnice(const QString& id) {
    const QString l = funkcije::KljucLiteral(id);
    return l.isEmpty() ? QStringLiteral("NULL::uuid") : l;
}

bool Analiticki(const QString& vk) {
    return vk == QStringLiteral("Analitički") || vk == QStringLiteral("Analitički s mjestom troška");
}
bool SMjestomTroska(const QString& vk) {
    return vk == QStringLiteral("Mjesto troška") || vk == QStringLiteral("Analitički s mjestom troška");
}

// What differs between issue notes and receipts, with their messages.
struct VrstaSkladisnog {
    QString naslov;  // "Obrada izdatnica."
    QString prefiks; // rule columns
    QString iznos;   // the line amount column of the items
    QString statusi; // eligible posting statuses
    bool bezStatusa; // a document without status is eligible
    bool vlastitoMT; // the document's own cost centre before the unit's
    bool primka;     // the transit line's text is the supplier's delivery document
    QString neuspjeloZaglavlje;
    QString nijeUparena;
    QString bezMjestaTroska;
    // Production issue notes: their own rule message and progress line.
    bool proizvodnja = false;
};
const VrstaSkladisnog kIzdatnice{
    QStringLiteral("Obrada izdatnica."),
    QStringLiteral("KnjizenjeIzdatnice"),
    QStringLiteral("IzlaznaNabavnaCijenaIznos"),
    QStringLiteral("('Z', 'A', 'S')"),
    true,
    true,
    false,
    QStringLiteral("Obrada izdatnica.\r\nNeuspjelo zapisivanje u financijsko zaglavlja:\r\n"),
    QStringLiteral("Obrada izdatnica.\r\nTemeljnica nije uparena."),
    QStringLiteral("Obrada izdatnica.\r\nNije definirano mjesto troška za poslovnu jedinicu.")};
const VrstaSkladisnog kPrimke{
    QStringLiteral("Obrada primki."),
    QStringLiteral("KnjizenjePrimke"),
    QStringLiteral("UlaznaNabavnaCijenaIznos"),
    QStringLiteral("('Z', 'O', 'A', 'S')"),
    false,
    false,
    true,
    QStringLiteral("Obrada primki.\r\nNeuspjelo zapisivanje u financijsko zaglavlja:\r\n"),
    QStringLiteral("Obrada primki.\r\nTemeljnica nije uparena."),
    {}};
// Production issue notes: no status, "Z", "O" or "S"; the cost centre is the unit's.
const VrstaSkladisnog kIzdatniceProizvodnje{
    QStringLiteral("Obrada izdatnica proizvodnje."),
    QStringLiteral("KnjizenjeIzdatnice"),
    QStringLiteral("IzlaznaNabavnaCijenaIznos"),
    QStringLiteral("('Z', 'O', 'S')"),
    true,
    false,
    false,
    QStringLiteral("Obrada izdatnica proizvodnje.\r\nNeuspjelo zapisivanje u financijsko zaglavlja:\r\n"),
    QStringLiteral("Temeljnica nije uparena."),
    QStringLiteral("Pozor!\r\nNije definirano mjesto troška za poslovnu jedinicu."),
    true};

} // namespace

KnjizenjeIzdatnica::KnjizenjeIzdatnica(OkruzenjeKnjizenja okruzenje) : o_(std::move(okruzenje)) {}

void KnjizenjeIzdatnica::Javi(bool Poruke, const QString& tekst) const {
    if (Poruke && o_.Poruka)
        o_.Poruka(tekst);
}

int KnjizenjeIzdatnica::KnjiziIzdatnice(const QString& ZaglavljeID, const QString& DokumentID, bool Poruke,
                                        const QDate& OdDatuma, const QDate& DoDatuma) {
    return Knjizi(false, ZaglavljeID, DokumentID, Poruke, OdDatuma, DoDatuma);
}

int KnjizenjeIzdatnica::KnjiziPrimkeUFinancijsko(const QString& ZaglavljeID, const QString& DokumentID,
                                                 bool Poruke, const QDate& OdDatuma, const QDate& DoDatuma) {
    primke_ = true;
    const int n = Knjizi(false, ZaglavljeID, DokumentID, Poruke, OdDatuma, DoDatuma);
    primke_ = false;
    return n;
}

int KnjizenjeIzdatnica::KnjiziIzdatniceProizvodnjeUFinancijsko(const QString& ZaglavljeID,
                                                               const QString& DokumentID, bool Poruke,
                                                               const QDate& OdDatuma, const QDate& DoDatuma) {
    proizvodnja_ = true;
    const int n = Knjizi(false, ZaglavljeID, DokumentID, Poruke, OdDatuma, DoDatuma);
    proizvodnja_ = false;
    return n;
}

int KnjizenjeIzdatnica::KnjiziIzdatnicuUFinancijsko(const QString& ZaglavljeID, const QString& DokumentID,
                                                    bool Poruke, const QDate& OdDatuma,
                                                    const QDate& DoDatuma) {
    return Knjizi(true, ZaglavljeID, DokumentID, Poruke, OdDatuma, DoDatuma);
}

int KnjizenjeIzdatnica::Knjizi(bool poRobi, const QString& ZaglavljeID, const QString& DokumentID,
                               bool Poruke, const QDate& OdDatuma, const QDate& DoDatuma) {
    rezultat_ = {};
    const VrstaSkladisnog& v = primke_ ? kPrimke : proizvodnja_ ? kIzdatniceProizvodnje : kIzdatnice;
    const QString kNaslov = v.naslov;
    ado::TADOConnection& c = o_.conn;
    // The rules: every column required; the transit account and the supplier flag also when the
    // supplier is not put on the transit account, by the second method the services slot too.
    PravilaKnjizenja p;
    // The transit slot's columns are named without the "Konto" of the slot's name.
    QStringList slotovi = {"NabavniIznos", "PrijelazniKonto|" + v.prefiks + "PrijelazniKontoID|" + v.prefiks +
                                               "PrijelazniKontoStranaID"};
    if (poRobi)
        slotovi << "Usluge";
    const bool procitano = p.Ucitaj(c, DokumentID, v.prefiks, {"Naziv", v.prefiks + "DokumentID"}, slotovi);
    bool vk = false;
    const QString prazno = procitano ? p.PrviPrazni(&vk) : QStringLiteral("Naziv");
    if (!prazno.isEmpty()) {
        // Only the kinds of the purchase-value and the transit account name the chart of accounts;
        // by the second method the services slot's columns come before them in the rules record.
        const bool vrstaKonta =
            vk && prazno != QLatin1String("UslugeVK") && !(poRobi && p.Slot("Usluge").VK.isEmpty());
        Javi(Poruke,
             vrstaKonta ? QStringLiteral("Za sva konta nisu definirane vrste konta.")
             : v.proizvodnja
                 ? QStringLiteral("Nisu definirana pravila knjiženja.\r\nMatični podaci -> Dokumenti")
             : v.primka
                 ? QStringLiteral(
                       "Obrada primki.\r\nNisu definirana pravila knjiženja.\r\nMatični podaci -> Dokumenti")
                 : "Obrada izdatnica.\r\nZa dokument " + p.Stupac("Naziv") +
                       "\r\nnisu definirana pravila knjiženja.\r\nMatični podaci -> Dokumenti");
        return 0;
    }
    const bool dobavljacNaPrijelazni =
        c.ExecuteScalar("SELECT ISNULL(" + v.prefiks +
                        "DobavljacNaPrijelazni, 0)::int FROM FakturiranjeDokumenti "
                        "WHERE ID = " +
                        KljucIzdatnice(DokumentID))
            .toInt() == 1;
    const QString statusK = funkcije::KljucTekst(
        c.ExecuteScalar("SELECT ID FROM StatusiKnjizenja WHERE Oznaka = 'K' ORDER BY ID LIMIT 1"));
    const QString statusA = funkcije::KljucTekst(
        c.ExecuteScalar("SELECT ID FROM FinancijskoStatusi WHERE Oznaka = 'A' ORDER BY ID LIMIT 1"));
    if (statusK.isEmpty() || statusA.isEmpty()) {
        Javi(Poruke,
             kNaslov + "\r\nNije definiran status knjiženja s oznakom " + (statusK.isEmpty() ? "K." : "A."));
        return 0;
    }
    const QString ro = KljucIzdatnice(o_.RadnaOrganizacijaID);
    const QString dok = KljucIzdatnice(p.Stupac(v.prefiks + "DokumentID"));
    const bool jedan = !ZaglavljeID.trimmed().isEmpty();
    const QString opseg = jedan ? "z.ID = " + KljucIzdatnice(ZaglavljeID)
                                : "z.DokumentFakturiranjaID = " + KljucIzdatnice(DokumentID) +
                                      " AND z.Datum >= " + funkcije::DatumLiteral(OdDatuma) +
                                      " AND z.Datum < " + funkcije::DatumLiteral(DoDatuma.addDays(1));
    // A voucher is numbered in the year of its date (a document without one: the period's first
    // year), so that a run over the New Year never repeats a number the new year holds already.
    const QDate godinaOd = OdDatuma.isValid() ? OdDatuma : QDate::currentDate();
    // The counter of the voucher kind in a year, the key the numbering routine and the posting
    // frame lock and reserve numbers under.
    auto kljucBroja = [&](const QString& godina) {
        return "financijskozaglavlja.broj|" +
               QUuid::fromString(o_.RadnaOrganizacijaID).toString(QUuid::WithoutBraces) + "|" +
               QUuid::fromString(p.Stupac(v.prefiks + "DokumentID")).toString(QUuid::WithoutBraces) + "||" +
               godina;
    };

    // The documents within the scope (and by the second method their goods) with their purchase
    // values, in posting order.
    struct Red {
        QString iznos, kontoTroska;
        bool usluga;
    };
    struct Dokument {
        QString id, broj, partner, partnerNaziv, mt, opis, opisPrijelaznog;
        QDate datum;
        QList<Red> redovi;
    };
    const auto procitaj = [&](const QString& uOpsegu) {
        QList<Dokument> r;
        ado::TADOQuery q(nullptr, QStringLiteral("qIzdatnice"));
        q.SetConnection(&c);
        q.SQL.SetText(
            QStringLiteral(
                "SELECT z.ID, z.Broj, z.Datum, z.PoslovniPartnerID, pp.Naziv1 AS Partner, pj.Oznaka AS "
                "PJ, d.Oznaka AS Dok, ") +
            QString(v.vlastitoMT ? "COALESCE(z.MjestoTroskaID, pj.MjestoTroskaID) AS MT, "
                                 : "pj.MjestoTroskaID AS MT, ") +
            "ud.Oznaka AS UlazniOznaka, z.UlazniDokumentDatum, z.UlazniDokumentBroj, " +
            QString(poRobi ? "r.KontoTroskaID, ISNULL(r.Usluga, 0) AS Usluga, "
                           : "NULL::uuid AS KontoTroskaID, 0 AS Usluga, ") +
            "ISNULL(SUM(s." + v.iznos +
            "), 0)::text AS Iznos "
            "FROM FakturiranjeZaglavlja z JOIN FakturiranjePoslovneJedinice pj ON pj.ID = "
            "z.PoslovnaJedinicaID "
            "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
            "JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID "
            "LEFT JOIN StatusiKnjizenja sk ON sk.ID = z.StatusKnjizenjaID "
            "LEFT JOIN FakturiranjeUlazniDokumenti ud ON ud.ID = z.UlazniDokumentID " +
            QString(poRobi
                        ? "JOIN FakturiranjeStavke s ON s.ZaglavljeID = z.ID LEFT JOIN FakturiranjeRoba r ON "
                          "r.ID = s.RobaID "
                        : "LEFT JOIN FakturiranjeStavke s ON s.ZaglavljeID = z.ID ") +
            "WHERE z.RadnaOrganizacijaID = " + ro + " AND (" +
            QString(v.bezStatusa ? "sk.Oznaka IS NULL OR " : "") + "sk.Oznaka IN " + v.statusi + ") AND " +
            uOpsegu +
            " AND NOT EXISTS (SELECT 1 FROM FakturiranjeFinancijsko f WHERE f.FakturiranjeZaglavljeID = "
            "z.ID) "
            "GROUP BY z.ID, z.Broj, z.Datum, z.PoslovniPartnerID, pp.Naziv1, pj.Oznaka, d.Oznaka, "
            "z.MjestoTroskaID, pj.MjestoTroskaID, ud.Oznaka, z.UlazniDokumentDatum, z.UlazniDokumentBroj" +
            QString(poRobi ? ", r.ID, r.KontoTroskaID, r.Usluga" : "") + " ORDER BY z.Datum, z.Broj, z.ID" +
            QString(poRobi ? ", r.ID" : ""));
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            const QString id = q.FieldByName("ID").AsString();
            if (r.isEmpty() || r.last().id != id) {
                Dokument d;
                d.id = id;
                d.broj = q.FieldByName("Broj").AsString();
                d.datum = q.FieldByName("Datum").AsDate();
                d.partner = q.FieldByName("PoslovniPartnerID").AsString();
                d.partnerNaziv = q.FieldByName("Partner").AsString();
                d.mt = q.FieldByName("MT").AsString();
                d.opis = q.FieldByName("PJ").AsString() + "/" + q.FieldByName("Dok").AsString() + "/" +
                         QLocale().toString(d.datum, QLocale::ShortFormat) + "/" + d.broj;
                if (v.primka)
                    d.opisPrijelaznog = q.FieldByName("UlazniOznaka").AsString() + "/" +
                                        QLocale().toString(q.FieldByName("UlazniDokumentDatum").AsDate(),
                                                           QLocale::ShortFormat) +
                                        "/" + q.FieldByName("UlazniDokumentBroj").AsString();
                r << d;
            }
            r.last().redovi << Red{q.FieldByName("Iznos").AsString(),
                                   q.FieldByName("KontoTroskaID").AsString(),
                                   q.FieldByName("Usluga").AsInteger() == 1};
        }
        return r;
    };
    QList<Dokument> dokumenti;
    try {
        dokumenti = procitaj(opseg);
    } catch (const std::exception& e) {
        Javi(Poruke, kNaslov + "\r\n" + funkcije::TekstGreske(e));
        return 0;
    }

    const SlotPravila nabavni = p.Slot("NabavniIznos");
    const SlotPravila prijelazni = p.Slot("PrijelazniKonto");
    const SlotPravila usluge = poRobi ? p.Slot("Usluge") : SlotPravila{};
    bool bezMT = false;
    // The last number this run handed out in each year (a number whose header failed stays used).
    QMap<int, int> zadnji;
    const int ukupno = static_cast<int>(dokumenti.size());
    // Each document in a transaction of its own: one faulty document keeps only itself back.
    for (int i = 0; i < ukupno; ++i) {
        Dokument d = dokumenti[i];
        if (!jedan && o_.Napredak)
            o_.Napredak(v.proizvodnja ? "Izdatnica br. " + QString::number(rezultat_.Proknjizeno + 1) +
                                            " - " + d.partnerNaziv
                        : v.primka ? "Primka br. " + QString::number(rezultat_.Proknjizeno + 1) + " - " +
                                         d.partnerNaziv
                                   : "Izdatnica br. " + d.broj + " (" +
                                         QString::number(rezultat_.Proknjizeno + 1) + ") - " + d.partnerNaziv,
                        i, ukupno);
        const QString temeljnica = QUuid::createUuid().toString(QUuid::WithoutBraces);
        bool zaglavlje = false;
        bool dokumentBezMT = false;
        c.BeginTrans();
        try {
            // Runs of the entity wait for one another; after the wait the link table tells what
            // the other run posted.
            c.ExecuteScalar(
                "SELECT pg_advisory_xact_lock(hashtextextended(" +
                rtl::QuotedStr("fakturiranjefinancijsko|" +
                               QUuid::fromString(o_.RadnaOrganizacijaID).toString(QUuid::WithoutBraces)) +
                ", 0))");
            // The document held until the commit before its lines are read again: a line being saved
            // into it at this instant ends first and is posted with it, one changed since the list
            // was read is posted as it stands now, and one no longer to post (posted by the other
            // run, processed, deleted) is left as it is.
            c.Execute("SELECT ID FROM FakturiranjeZaglavlja WHERE ID = " + KljucIzdatnice(d.id) +
                      " FOR UPDATE");
            const QList<Dokument> sada = procitaj("(" + opseg + ") AND z.ID = " + KljucIzdatnice(d.id));
            if (sada.isEmpty()) {
                c.RollbackTrans();
                continue;
            }
            d = sada.first();
            // The number continues after the highest one of the voucher's year in use and the ones
            // other workstations hold reserved.
            const int g = (d.datum.isValid() ? d.datum : godinaOd).year();
            const QString godina = QString::number(g);
            const QString kljuc = kljucBroja(godina);
            c.ExecuteScalar("SELECT pg_advisory_xact_lock(hashtextextended(" + rtl::QuotedStr(kljuc) +
                            ", 0))");
            const int baza =
                c.ExecuteScalar(
                     "SELECT GREATEST((SELECT ISNULL(MAX(Broj), 0) FROM FinancijskoZaglavlja WHERE "
                     "RadnaOrganizacijaID = " +
                     ro + " AND DokumentKnjizenjaID = " + dok + " AND Datum >= make_date(" + godina +
                     ", 1, 1) AND Datum < make_date(" + godina + " + 1, 1, 1)" +
                     "), (SELECT ISNULL(MAX(r.Broj), 0) FROM FunkcijeRezervacijeBrojeva r WHERE "
                     "r.Kljuc = " +
                     rtl::QuotedStr(kljuc) + " AND r.Pid <> pg_backend_pid()))")
                    .toInt();
            const int broj = zadnji[g] = qMax(zadnji.value(g), baza) + 1;
            c.Execute("INSERT INTO FinancijskoZaglavlja (ID, RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, "
                      "Datum, StatusID) VALUES (" +
                      KljucIzdatnice(temeljnica) + ", " + ro + ", " + dok + ", " + QString::number(broj) +
                      ", " + funkcije::DatumLiteral(d.datum) + ", " + KljucIzdatnice(statusA) + ")");
            zaglavlje = true;
            int rb = 0;
            // One item by the slot's side and account kind: partner and open amounts only for an
            // analytic kind, the cost centre for the kinds with one.
            auto stavka = [&](const SlotPravila& slot, const QString& konto, const QString& iznos,
                              bool sPartnerom, const QString& opis) {
                if (SMjestomTroska(slot.VK) && d.mt.isEmpty() && !v.primka)
                    dokumentBezMT = true;
                const QString r = "ROUND(" + iznos + "::numeric, 2)";
                const bool dug = slot.Strana == QLatin1String("Dugovna");
                const bool an = Analiticki(slot.VK);
                c.Execute(
                    "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, "
                    "MjestoTroskaID, Opis, Dugovni, Potrazni, DugovniOtvoren, PotrazniOtvoren) VALUES (" +
                    KljucIzdatnice(temeljnica) + ", " + QString::number(++rb) + ", " + KljucIzdatnice(konto) +
                    ", " + (sPartnerom && an ? KljucIzdatnice(d.partner) : "NULL::uuid") + ", " +
                    (SMjestomTroska(slot.VK) ? KljucIzdatnice(d.mt) : "NULL::uuid") + ", " +
                    rtl::QuotedStr(opis) + ", " + (dug ? r : "0") + ", " + (dug ? "0" : r) + ", " +
                    (dug && an ? r : "0") + ", " + (!dug && an ? r : "0") + ")");
            };
            for (const Red& red : d.redovi) {
                if (poRobi && !red.kontoTroska.isEmpty()) {
                    stavka(usluge, red.kontoTroska, red.iznos, true, d.opis);
                } else if (poRobi && red.usluga) {
                    stavka(usluge, usluge.Konto, red.iznos, true, d.opis);
                } else {
                    stavka(nabavni, nabavni.Konto, red.iznos, true, d.opis);
                    stavka(prijelazni, prijelazni.Konto, red.iznos, dobavljacNaPrijelazni, d.opisPrijelaznog);
                }
            }
            c.Execute("INSERT INTO FakturiranjeFinancijsko (ID, Datum, FakturiranjeZaglavljeID, "
                      "FinancijskoZaglavljeID) VALUES (gen_random_uuid(), " +
                      funkcije::DatumLiteral(o_.Danas) + ", " + KljucIzdatnice(d.id) + ", " +
                      KljucIzdatnice(temeljnica) + ")");
            c.Execute("UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = " + KljucIzdatnice(statusK) +
                      " WHERE ID = " + KljucIzdatnice(d.id));
            c.CommitTrans();
        } catch (const std::exception& e) {
            if (c.InTransaction())
                c.RollbackTrans();
            const QString greska = funkcije::TekstGreske(e);
            rezultat_.Odbijeni.append({d.id, d.broj, greska});
            Javi(Poruke, zaglavlje ? kNaslov + "\r\nDokument br. " + d.broj + " nije proknjižen:\r\n" + greska
                                   : v.neuspjeloZaglavlje + greska);
            continue;
        }
        bezMT = bezMT || dokumentBezMT;
        rezultat_.Temeljnice << temeljnica;
        ++rezultat_.Proknjizeno;
    }
    if (bezMT)
        Javi(Poruke, v.bezMjestaTroska);
    if (jedan && rezultat_.Proknjizeno > 0 &&
        c.ExecuteScalar(
             "SELECT (ISNULL(SUM(Dugovni), 0) = ISNULL(SUM(Potrazni), 0))::int FROM FinancijskoStavke "
             "WHERE ZaglavljeID = " +
             KljucIzdatnice(rezultat_.Temeljnice.first()))
                .toInt() != 1)
        Javi(Poruke, v.nijeUparena);
    return rezultat_.Proknjizeno;
}

} // namespace ledger::automatsko
