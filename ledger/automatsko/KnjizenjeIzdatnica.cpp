#include "ledger/automatsko/KnjizenjeIzdatnica.h"

#include "funkcije/SqlPomocne.h"
#include "ledger/automatsko/PravilaKnjizenja.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QLocale>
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

// What differs between issue notes and receipts.
struct VrstaSkladisnog {
    QString naslov;  // "Obrada izdatnica."
    QString prefiks; // rule columns
    QString iznos;   // the line amount column of the items
    QString statusi; // eligible posting statuses
    bool bezStatusa; // a document without status is eligible
    bool vlastitoMT; // the document's own cost centre before the unit's
    bool primka;     // the transit line's text is the supplier's delivery document
};
const VrstaSkladisnog kIzdatnice{QStringLiteral("Obrada izdatnica."),
                                 QStringLiteral("KnjizenjeIzdatnice"),
                                 QStringLiteral("IzlaznaNabavnaCijenaIznos"),
                                 QStringLiteral("('Z', 'A', 'S')"),
                                 true,
                                 true,
                                 false};
const VrstaSkladisnog kPrimke{QStringLiteral("Obrada primki."),
                              QStringLiteral("KnjizenjePrimke"),
                              QStringLiteral("UlaznaNabavnaCijenaIznos"),
                              QStringLiteral("('Z', 'O', 'A', 'S')"),
                              false,
                              false,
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

int KnjizenjeIzdatnica::KnjiziIzdatnicuUFinancijsko(const QString& ZaglavljeID, const QString& DokumentID,
                                                    bool Poruke, const QDate& OdDatuma,
                                                    const QDate& DoDatuma) {
    return Knjizi(true, ZaglavljeID, DokumentID, Poruke, OdDatuma, DoDatuma);
}

int KnjizenjeIzdatnica::Knjizi(bool poRobi, const QString& ZaglavljeID, const QString& DokumentID,
                               bool Poruke, const QDate& OdDatuma, const QDate& DoDatuma) {
    rezultat_ = {};
    const VrstaSkladisnog& v = primke_ ? kPrimke : kIzdatnice;
    const QString kNaslov = v.naslov;
    ado::TADOConnection& c = o_.conn;
    // The rules: every column required; the transit account and the supplier flag also when the
    // supplier is not put on the transit account, by the second method the services slot too.
    PravilaKnjizenja p;
    QStringList slotovi = {
        "NabavniIznos",
        "PrijelazniKonto|KnjizenjeIzdatnicePrijelazniKontoID|KnjizenjeIzdatnicePrijelazniKontoStranaID"};
    if (poRobi)
        slotovi << "Usluge";
    const bool procitano = p.Ucitaj(c, DokumentID, v.prefiks, {"Naziv", v.prefiks + "DokumentID"}, slotovi);
    bool vk = false;
    const QString prazno = procitano ? p.PrviPrazni(&vk) : QStringLiteral("Naziv");
    if (!prazno.isEmpty()) {
        const bool vrstaKonta = vk && prazno != QLatin1String("Usluge");
        Javi(Poruke, vrstaKonta
                         ? QStringLiteral("Za sva konta nisu definirane vrste konta.")
                         : kNaslov + "\r\nZa dokument " + p.Stupac("Naziv") +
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
    const QDate godinaOd = OdDatuma.isValid() ? OdDatuma : QDate::currentDate();

    c.BeginTrans();
    try {
        // Runs of the entity wait for one another; the numbers of the kind in the year continue
        // after the highest one in use.
        c.ExecuteScalar(
            "SELECT pg_advisory_xact_lock(hashtextextended(" +
            rtl::QuotedStr("fakturiranjefinancijsko|" +
                           QUuid::fromString(o_.RadnaOrganizacijaID).toString(QUuid::WithoutBraces)) +
            ", 0))");
        c.ExecuteScalar(
            "SELECT pg_advisory_xact_lock(hashtextextended(" +
            rtl::QuotedStr(
                "financijskozaglavlja.broj|" +
                QUuid::fromString(o_.RadnaOrganizacijaID).toString(QUuid::WithoutBraces) + "|" +
                QUuid::fromString(p.Stupac(v.prefiks + "DokumentID")).toString(QUuid::WithoutBraces) + "||" +
                QString::number(godinaOd.year())) +
            ", 0))");
        int broj = c.ExecuteScalar("SELECT ISNULL(MAX(Broj), 0) FROM FinancijskoZaglavlja WHERE "
                                   "RadnaOrganizacijaID = " +
                                   ro + " AND DokumentKnjizenjaID = " + dok +
                                   " AND year(Datum) = " + QString::number(godinaOd.year()))
                       .toInt();
        // The documents (and by the second method their goods) with their purchase values.
        ado::TADOQuery q(nullptr, QStringLiteral("qIzdatnice"));
        q.SetConnection(&c);
        q.SQL.SetText(
            QStringLiteral(
                "SELECT z.ID, z.Broj, z.Datum, z.PoslovniPartnerID, pj.Oznaka AS PJ, d.Oznaka AS Dok, ") +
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
            opseg +
            " AND NOT EXISTS (SELECT 1 FROM FakturiranjeFinancijsko f WHERE f.FakturiranjeZaglavljeID = "
            "z.ID) "
            "GROUP BY z.ID, z.Broj, z.Datum, z.PoslovniPartnerID, pj.Oznaka, d.Oznaka, z.MjestoTroskaID, "
            "pj.MjestoTroskaID, ud.Oznaka, z.UlazniDokumentDatum, z.UlazniDokumentBroj" +
            QString(poRobi ? ", r.ID, r.KontoTroskaID, r.Usluga" : "") + " ORDER BY z.Datum, z.Broj, z.ID" +
            QString(poRobi ? ", r.ID" : ""));
        q.Open();
        QString tekuci, temeljnica;
        int rb = 0;
        bool bezMT = false;
        auto stavka = [&](const SlotPravila& slot, const QString& konto, const QString& iznos,
                          bool sPartnerom, const QString& opis, const QString& partnerDok,
                          const QString& mt) {
            const QString vrsta =
                konto == slot.Konto ? slot.VK
                                    : c.ExecuteScalar("SELECT v.Naziv FROM KontniPlan k JOIN VrsteKonta v ON "
                                                      "v.ID = k.VrstaKontaID WHERE k.ID = " +
                                                      KljucIzdatnice(konto))
                                          .toString();
            if (SMjestomTroska(vrsta) && mt.isEmpty() && !v.primka)
                bezMT = true;
            const QString r = "ROUND(" + iznos + "::numeric, 2)";
            const bool dug = slot.Strana == QLatin1String("Dugovna");
            c.Execute("INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, "
                      "MjestoTroskaID, Opis, Dugovni, Potrazni) VALUES (" +
                      KljucIzdatnice(temeljnica) + ", " + QString::number(++rb) + ", " +
                      KljucIzdatnice(konto) + ", " +
                      (sPartnerom && Analiticki(vrsta) ? KljucIzdatnice(partnerDok) : "NULL::uuid") + ", " +
                      (SMjestomTroska(vrsta) ? KljucIzdatnice(mt) : "NULL::uuid") + ", " +
                      rtl::QuotedStr(opis) + ", " + (dug ? r : "0") + ", " + (dug ? "0" : r) + ")");
        };
        const SlotPravila nabavni = p.Slot("NabavniIznos");
        const SlotPravila prijelazni = p.Slot("PrijelazniKonto");
        const SlotPravila usluge = poRobi ? p.Slot("Usluge") : SlotPravila{};
        for (q.First(); !q.Eof(); q.Next()) {
            const QString id = q.FieldByName("ID").AsString();
            const QDate datum = q.FieldByName("Datum").AsDate();
            const QString partnerDok = q.FieldByName("PoslovniPartnerID").AsString();
            const QString mt = q.FieldByName("MT").AsString();
            const QString opis = q.FieldByName("PJ").AsString() + "/" + q.FieldByName("Dok").AsString() +
                                 "/" + QLocale().toString(datum, QLocale::ShortFormat) + "/" +
                                 q.FieldByName("Broj").AsString();
            if (id != tekuci) {
                if (!tekuci.isEmpty()) {
                    c.Execute("INSERT INTO FakturiranjeFinancijsko (ID, Datum, FakturiranjeZaglavljeID, "
                              "FinancijskoZaglavljeID) VALUES (gen_random_uuid(), " +
                              funkcije::DatumLiteral(o_.Danas) + ", " + KljucIzdatnice(tekuci) + ", " +
                              KljucIzdatnice(temeljnica) + ")");
                }
                tekuci = id;
                temeljnica = QUuid::createUuid().toString(QUuid::WithoutBraces);
                rb = 0;
                c.Execute(
                    "INSERT INTO FinancijskoZaglavlja (ID, RadnaOrganizacijaID, DokumentKnjizenjaID, Broj, "
                    "Datum, StatusID) VALUES (" +
                    KljucIzdatnice(temeljnica) + ", " + ro + ", " + dok + ", " + QString::number(++broj) +
                    ", " + funkcije::DatumLiteral(datum) + ", " + KljucIzdatnice(statusA) + ")");
                c.Execute("UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = " + KljucIzdatnice(statusK) +
                          " WHERE ID = " + KljucIzdatnice(id));
                rezultat_.Temeljnice << temeljnica;
                ++rezultat_.Proknjizeno;
            }
            const QString iznos = q.FieldByName("Iznos").AsString();
            const QString vlastiti = q.FieldByName("KontoTroskaID").AsString();
            if (poRobi && !vlastiti.isEmpty()) {
                stavka(usluge, vlastiti, iznos, true, opis, partnerDok, mt);
            } else if (poRobi && q.FieldByName("Usluga").AsInteger() == 1) {
                stavka(usluge, usluge.Konto, iznos, true, opis, partnerDok, mt);
            } else {
                stavka(nabavni, nabavni.Konto, iznos, true, opis, partnerDok, mt);
                const QString opisPrijelaznog =
                    v.primka ? q.FieldByName("UlazniOznaka").AsString() + "/" +
                                   QLocale().toString(q.FieldByName("UlazniDokumentDatum").AsDate(),
                                                      QLocale::ShortFormat) +
                                   "/" + q.FieldByName("UlazniDokumentBroj").AsString()
                             : QString();
                stavka(prijelazni, prijelazni.Konto, iznos, dobavljacNaPrijelazni, opisPrijelaznog,
                       partnerDok, mt);
            }
        }
        if (!tekuci.isEmpty())
            c.Execute("INSERT INTO FakturiranjeFinancijsko (ID, Datum, FakturiranjeZaglavljeID, "
                      "FinancijskoZaglavljeID) VALUES (gen_random_uuid(), " +
                      funkcije::DatumLiteral(o_.Danas) + ", " + KljucIzdatnice(tekuci) + ", " +
                      KljucIzdatnice(temeljnica) + ")");
        c.CommitTrans();
        if (bezMT)
            Javi(Poruke, kNaslov + "\r\nNije definirano mjesto troška za poslovnu jedinicu.");
    } catch (const std::exception& e) {
        if (c.InTransaction())
            c.RollbackTrans();
        rezultat_ = {};
        Javi(Poruke,
             kNaslov + "\r\nNeuspjelo zapisivanje u financijsko zaglavlja:\r\n" + funkcije::TekstGreske(e));
        return 0;
    }
    if (jedan && rezultat_.Proknjizeno > 0 &&
        c.ExecuteScalar(
             "SELECT (ISNULL(SUM(Dugovni), 0) = ISNULL(SUM(Potrazni), 0))::int FROM FinancijskoStavke "
             "WHERE ZaglavljeID = " +
             KljucIzdatnice(rezultat_.Temeljnice.first()))
                .toInt() != 1)
        Javi(Poruke, kNaslov + "\r\nTemeljnica nije uparena.");
    return rezultat_.Proknjizeno;
}

} // namespace ledger::automatsko
