#include "ledger/automatsko/ZatvaranjePlacenihRacuna.h"

#include "framework/Upit.h"
#include "funkcije/SqlPomocne.h"
#include "ledger/Knjige.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QMap>
#include <QUuid>
#include <exception>

namespace ledger::automatsko {

struct ZatvaranjePlacenihRacuna::Vrsta {
    const Knjiga* knjiga = &Financijsko(); // the ledger whose items and book rows are read and written
    QString neplacenaKnjiga;               // rule of the book the invoice's row must be in (empty: any)
    bool datumPlacanja = false;            // the book rows are dated on the payment's day
    bool placeniOdbitni = false;           // the paid book's row takes all the input VAT as deductible
    bool pdvIzStavaka = false; // the VAT pair moves the invoice voucher's items on the unpaid VAT account
    QString izvor;             // the rules' row: FROM ... (bound :k is the signed-in user's uid)
    QStringList pravila;       // the rule columns, in their order
    QStringList neobavezna;    // rule columns read too, each item of them only where it is set
    QString racunKonto;        // recognises the invoice item
    QString dokument;          // document kind of the voucher
    QString nositeljKonto;     // account of the two carrier items
    QString placenaKnjiga;     // book of paid invoices
    QStringList iznosiKnjige;  // the book's amount columns carried
    bool brojRacuna = false;   // the invoice number is carried
    bool poStopama = false;    // VAT items per rate (else one pair for all rates, always)
    QStringList neplaceniPDV;  // per rate 25, 13, 5 (or the one account)
    QStringList placeniPDV;
    bool veza = false; // an R2 link row is written
    QString porukaPravila;
    QString obavijest; // the web report of missing rules (empty: none)
    QString poruka;    // after the voucher
};

namespace {

// Products of two amounts in ten-thousandths exceed 64 bits.
__extension__ typedef __int128 Siroki;

QString Kljuc(const QString& id) {
    const QString l = funkcije::KljucLiteral(id);
    return l.isEmpty() ? QStringLiteral("NULL::uuid") : l;
}
QString Iznos(rtl::Currency c) {
    return c.toSqlString();
}
rtl::Currency Novac(const QVariant& v) {
    return rtl::Currency::parse(v.toString()).value_or(rtl::Currency());
}

const QStringList kUraR2 = {"Neoporezivo",     "Osnovica0",      "Osnovica10",      "Osnovica22",
                            "Osnovica23",      "Osnovica5",      "Osnovica25",      "Osnovica13",
                            "UkupniIznos",     "Pretporez10MSO", "Pretporez10NMSO", "Pretporez22MSO",
                            "Pretporez22NMSO", "Pretporez23MSO", "Pretporez23NMSO", "Pretporez5MSO",
                            "Pretporez5NMSO",  "Pretporez25MSO", "Pretporez25NMSO", "Pretporez13MSO",
                            "Pretporez13NMSO"};

const ZatvaranjePlacenihRacuna::Vrsta& VrstaR2() {
    static const ZatvaranjePlacenihRacuna::Vrsta v = [] {
        ZatvaranjePlacenihRacuna::Vrsta x;
        x.izvor = QStringLiteral("FROM PostavkeOpce p LIMIT 1");
        x.pravila = {"R2R2IznosKontoID",      "R2R2PretporezKontoID", "R2R2Pretporez13KontoID",
                     "R2R2Pretporez5KontoID", "R2IznosKontoID",       "R2PretporezKontoID",
                     "R2Pretporez13KontoID",  "R2Pretporez5KontoID",  "R2KnjigaURAID",
                     "R2DokumentID"};
        x.racunKonto = "R2R2IznosKontoID";
        x.dokument = "R2DokumentID";
        x.nositeljKonto = "R2IznosKontoID";
        x.placenaKnjiga = "R2KnjigaURAID";
        x.iznosiKnjige = kUraR2;
        x.brojRacuna = true;
        x.poStopama = true;
        x.neplaceniPDV = {"R2R2PretporezKontoID", "R2R2Pretporez13KontoID", "R2R2Pretporez5KontoID"};
        x.placeniPDV = {"R2PretporezKontoID", "R2Pretporez13KontoID", "R2Pretporez5KontoID"};
        x.veza = true;
        x.porukaPravila =
            QStringLiteral("Nisu definirana pravila knjiženja R2 računa.\r\nProgram > Opće postavke");
        x.obavijest = QStringLiteral(
            "[ZatvoriR2Racun] Nisu definirana pravila knjiženja R2 računa. Program > Opće postavke. ");
        x.poruka = QStringLiteral("Generirana je temeljnica plaćenog R2 računa!");
        return x;
    }();
    return v;
}

const ZatvaranjePlacenihRacuna::Vrsta& VrstaUvoz() {
    static const ZatvaranjePlacenihRacuna::Vrsta v = [] {
        ZatvaranjePlacenihRacuna::Vrsta x;
        x.izvor = QStringLiteral("FROM FinancijskoPostavke p WHERE p.UserID = :k LIMIT 1");
        x.pravila = {"UvozIznosKontoID",       "UvozPretporezKontoID",    "UvozPlacenoPretporezKontoID",
                     "UvozPlacenoKnjigaURAID", "UvozPlacenoIznosKontoID", "UvozPlacenoDokumentID"};
        x.racunKonto = "UvozIznosKontoID";
        x.dokument = "UvozPlacenoDokumentID";
        x.nositeljKonto = "UvozPlacenoIznosKontoID";
        x.placenaKnjiga = "UvozPlacenoKnjigaURAID";
        for (const QString& c : kUraR2)
            if (!c.contains(QStringLiteral("13")))
                x.iznosiKnjige << c;
        x.neplaceniPDV = {"UvozPretporezKontoID"};
        x.placeniPDV = {"UvozPlacenoPretporezKontoID"};
        x.porukaPravila = QStringLiteral(
            "Nisu definirana pravila knjiženja uvoznih ulaznih računa.\r\nMatični podaci > Postavke");
        x.poruka = QStringLiteral("Generirana je temeljnica plaćenog uvoznog ulaznog računa!");
        return x;
    }();
    return v;
}

// The non-profit ledger's R2 invoice: recognised by its row in the unpaid book, the rules in the
// user's non-profit settings, the book rows dated on the payment's day, the paid row's input VAT all
// deductible, and the input VAT moved as the invoice's own VAT item stands.
const ZatvaranjePlacenihRacuna::Vrsta& VrstaNeprofitnoR2() {
    static const ZatvaranjePlacenihRacuna::Vrsta v = [] {
        ZatvaranjePlacenihRacuna::Vrsta x;
        x.knjiga = &Neprofitno();
        x.izvor = QStringLiteral("FROM NeprofitnoPostavke p WHERE p.UserID = :k LIMIT 1");
        x.pravila = {"R2R2IznosKontoID",   "R2R2PretporezKontoID", "R2R2KnjigaURAID", "R2IznosKontoID",
                     "R2PretporezKontoID", "R2KnjigaURAID",        "R2DokumentID"};
        x.racunKonto = "R2R2IznosKontoID";
        x.neplacenaKnjiga = "R2R2KnjigaURAID";
        x.dokument = "R2DokumentID";
        x.nositeljKonto = "R2IznosKontoID";
        x.placenaKnjiga = "R2KnjigaURAID";
        x.iznosiKnjige = kUraR2;
        x.brojRacuna = true;
        x.datumPlacanja = true;
        x.placeniOdbitni = true;
        x.pdvIzStavaka = true;
        x.neplaceniPDV = {"R2R2PretporezKontoID"};
        x.placeniPDV = {"R2PretporezKontoID"};
        x.porukaPravila =
            QStringLiteral("Nisu definirana pravila knjiženja R2 računa.\r\nMatični podaci > Postavke");
        return x;
    }();
    return v;
}

// The craftsmen's R2 invoice: recognised by its account of unpaid R2 invoices with a book row, the
// rules in the user's craftsmen's settings (the VAT accounts each only where set), the VAT
// moved per rate 25, 13 and 5 %.
const ZatvaranjePlacenihRacuna::Vrsta& VrstaObrtniciR2() {
    static const ZatvaranjePlacenihRacuna::Vrsta v = [] {
        // The general ledger's R2 invoice over the craftsmen's tables and settings.
        ZatvaranjePlacenihRacuna::Vrsta x = VrstaR2();
        x.knjiga = &Obrtnici();
        x.izvor = QStringLiteral("FROM ObrtniciPostavke p WHERE p.UserID = :k LIMIT 1");
        x.pravila = {"R2R2IznosKontoID", "R2KnjigaURAID", "R2IznosKontoID", "R2DokumentID"};
        x.neobavezna = x.neplaceniPDV + x.placeniPDV;
        x.veza = false;
        x.porukaPravila =
            QStringLiteral("Nisu definirana pravila knjiženja R2 računa.\r\nMatični podaci > Postavke");
        x.obavijest.clear();
        return x;
    }();
    return v;
}

} // namespace

ZatvaranjePlacenihRacuna::ZatvaranjePlacenihRacuna(OkruzenjeKnjizenja okruzenje) : o_(std::move(okruzenje)) {}

rtl::Currency ZatvaranjePlacenihRacuna::Udio(rtl::Currency x, rtl::Currency brojnik, rtl::Currency nazivnik) {
    Siroki b = brojnik.raw() < 0 ? -static_cast<Siroki>(brojnik.raw()) : brojnik.raw();
    const Siroki n = nazivnik.raw() < 0 ? -static_cast<Siroki>(nazivnik.raw()) : nazivnik.raw();
    if (n == 0)
        return {};
    // The fraction keeps its sign (a negative payment moves a negative share); only a fraction
    // above 1 is cut to 1.
    const bool negativanUdio = (brojnik.raw() < 0) != (nazivnik.raw() < 0) && b != 0;
    if (!negativanUdio && b > n)
        b = n;
    // x in ten-thousandths times k, in cents: x.raw * b / (n * 100).
    const bool negativan = (x.raw() < 0) != negativanUdio;
    const Siroki brojnikCenti = (x.raw() < 0 ? -static_cast<Siroki>(x.raw()) : x.raw()) * b;
    const Siroki nazivnikCenti = n * 100;
    Siroki centi = brojnikCenti / nazivnikCenti;
    const Siroki ostatak = brojnikCenti % nazivnikCenti;
    if (ostatak * 2 > nazivnikCenti || (ostatak * 2 == nazivnikCenti && centi % 2 == 1))
        ++centi;
    const int64_t raw = static_cast<int64_t>(centi * 100);
    return rtl::Currency::fromRaw(negativan ? -raw : raw);
}

QString ZatvaranjePlacenihRacuna::ZatvoriR2Racun(const QString& Stavka1ID, const QString& Stavka2ID,
                                                 rtl::Currency Zatvoreno) {
    return Zatvori(VrstaR2(), Stavka1ID, Stavka2ID, Zatvoreno);
}

QString ZatvaranjePlacenihRacuna::KnjiziPlaceniR2Racun(const QString& Stavka1ID, const QString& Stavka2ID,
                                                       rtl::Currency Zatvoreno) {
    return Zatvori(VrstaNeprofitnoR2(), Stavka1ID, Stavka2ID, Zatvoreno);
}

QString ZatvaranjePlacenihRacuna::KnjiziPlaceniR2RacunObrtnika(const QString& Stavka1ID,
                                                               const QString& Stavka2ID,
                                                               rtl::Currency Zatvoreno) {
    return Zatvori(VrstaObrtniciR2(), Stavka1ID, Stavka2ID, Zatvoreno);
}

QString ZatvaranjePlacenihRacuna::ZatvoriUvozniRacun(const QString& Stavka1ID, const QString& Stavka2ID,
                                                     rtl::Currency Zatvoreno) {
    return Zatvori(VrstaUvoz(), Stavka1ID, Stavka2ID, Zatvoreno);
}

QString ZatvaranjePlacenihRacuna::Zatvori(const Vrsta& v, const QString& Stavka1ID, const QString& Stavka2ID,
                                          rtl::Currency Zatvoreno) {
    ado::TADOConnection& c = o_.conn;
    const QString stavke = v.knjiga->Tablica("Stavke"), zaglavlja = v.knjiga->Tablica("Zaglavlja"),
                  ura = v.knjiga->Tablica("URA");
    // The rules, each required.
    QMap<QString, QString> pravila;
    {
        QStringList stupci;
        for (const QString& p : v.pravila + v.neobavezna)
            stupci << "p." + p;
        ado::TADOQuery q(nullptr, QStringLiteral("qPravilaZatvaranja"));
        q.SetConnection(&c);
        q.SQL.SetText("SELECT " + stupci.join(", ") + " " + v.izvor);
        if (v.izvor.contains(QStringLiteral(":k")))
            q.Parameters.ParamByName("k").SetValue(framework::UidKorisnika(c));
        q.Open();
        for (const QString& p : v.pravila + v.neobavezna)
            pravila[p] = q.IsEmpty() ? QString() : funkcije::KljucTekst(q.FieldByName(p).Value()).trimmed();
    }
    for (const QString& p : v.pravila)
        if (pravila.value(p).isEmpty()) {
            if (o_.Poruka)
                o_.Poruka(v.porukaPravila);
            if (!v.obavijest.isEmpty() && Obavijest)
                Obavijest(v.obavijest);
            return {};
        }

    // The invoice item: one of the two with a book row, on the account that marks the invoice.
    const QString s1 = Kljuc(Stavka1ID), s2 = Kljuc(Stavka2ID);
    struct Stavka {
        QString id, zaglavlje;
    };
    auto citaj = [&](const QString& sql) {
        ado::TADOQuery q(nullptr, QStringLiteral("qStavkeZatvaranja"));
        q.SetConnection(&c);
        q.SQL.SetText(sql);
        q.Open();
        QList<Stavka> r;
        for (q.First(); !q.Eof(); q.Next())
            r.append({q.FieldByName("ID").AsString(), q.FieldByName("ZaglavljeID").AsString()});
        return r;
    };
    const QList<Stavka> racuni = citaj(
        "SELECT s.ID, s.ZaglavljeID FROM " + stavke + " s WHERE s.ID IN (" + s1 + ", " + s2 +
        ") AND s.KontoID = " + Kljuc(pravila[v.racunKonto]) + " AND EXISTS (SELECT 1 FROM " + ura +
        " u WHERE u.StavkaID = s.ID" +
        (v.neplacenaKnjiga.isEmpty() ? QString() : " AND u.KnjigaID = " + Kljuc(pravila[v.neplacenaKnjiga])) +
        ") ORDER BY (s.ID = " + s1 + ") DESC");
    // Both are invoice items (an invoice closed against its credit note): the invoice is cancelled,
    // not paid, so no VAT becomes deductible and nothing is written.
    if (racuni.isEmpty() || racuni.size() > 1)
        return {};
    const QString racunZaglavlje = racuni.first().zaglavlje;
    const QList<Stavka> placanja = citaj("SELECT s.ID, s.ZaglavljeID FROM " + stavke + " s WHERE s.ID IN (" +
                                         s1 + ", " + s2 + ") AND s.ZaglavljeID IS DISTINCT FROM " +
                                         Kljuc(racunZaglavlje) + " ORDER BY (s.ID = " + s1 + ") DESC");
    // Both items in the invoice's own voucher: no payment to take a date from, nothing written.
    if (placanja.isEmpty())
        return {};
    const Stavka placanje = placanja.first();
    const QString racunStavka =
        QUuid::fromString(Stavka1ID) != QUuid::fromString(placanje.id) ? Stavka1ID : Stavka2ID;

    // A matching that closed nothing paid nothing.
    if (Zatvoreno == rtl::Currency())
        return {};

    // The payment's day, and the invoice item with its book row.
    ado::TADOQuery p(nullptr, QStringLiteral("qPlacanje"));
    p.SetConnection(&c);
    p.SQL.SetText("SELECT z.Datum FROM " + stavke + " s JOIN " + zaglavlja +
                  " z ON z.ID = s.ZaglavljeID WHERE s.ID = " + Kljuc(placanje.id));
    p.Open();
    const QDate datum = p.FieldByName("Datum").AsDate();
    QStringList stupci;
    for (const QString& s : v.iznosiKnjige)
        stupci << "ISNULL(u." + s + ", 0)::text AS " + s;
    for (const QString& s : QStringList{"Pretporez25MSO", "Pretporez13MSO", "Pretporez5MSO", "Pretporez10MSO",
                                        "Pretporez22MSO", "Pretporez23MSO"})
        stupci << "ISNULL(u." + s + ", 0)::text AS r_" + s;
    // All the input VAT of a rate, deductible once paid.
    for (const QString& s : v.iznosiKnjige)
        if (s.endsWith(QLatin1String("NMSO")))
            stupci << "(ISNULL(u." + s + ", 0) + ISNULL(u." + QString(s).replace("NMSO", "MSO") +
                          ", 0))::text AS o_" + QString(s).replace("NMSO", "MSO");
    ado::TADOQuery r(nullptr, QStringLiteral("qRacun"));
    r.SetConnection(&c);
    r.SQL.SetText(
        "SELECT s.PoslovniPartnerID, s.MjestoTroskaID, s.Opis, ISNULL(s.Dugovni, 0)::text AS Dugovni, "
        "ISNULL(s.Potrazni, 0)::text AS Potrazni, (ISNULL(s.DugovniOtvoren, 0) + ISNULL(s.PotrazniOtvoren, "
        "0))::text AS Otvoreno, u.ID AS KnjigaRedID, u.KnjigaID, "
        "(u.DatumValute - u.DatumDokumenta) AS Rok, " +
        stupci.join(", ") + " FROM " + stavke + " s JOIN " + ura +
        " u ON u.StavkaID = s.ID WHERE s.ID = " + Kljuc(racunStavka) + " ORDER BY u.ID LIMIT 1");
    r.Open();
    if (r.IsEmpty())
        return {};
    const rtl::Currency dug = Novac(r.FieldByName("Dugovni").Value());
    const rtl::Currency pot = Novac(r.FieldByName("Potrazni").Value());
    const rtl::Currency racunIznos = dug + pot;
    // An invoice item of no amount has no share to move.
    if (racunIznos == rtl::Currency())
        return {};
    // The invoice is paid by what the matching closed of it, not by the payment's whole amount:
    // the share paid after the matching (what of the invoice is closed now) less the share paid
    // before it, each rounded, so that the parts of an invoice paid in instalments add up to it.
    const rtl::Currency placenoPoslije = racunIznos - Novac(r.FieldByName("Otvoreno").Value());
    const rtl::Currency placenoPrije = placenoPoslije - Zatvoreno;
    auto udio = [&](rtl::Currency x) {
        return Udio(x, placenoPoslije, racunIznos) - Udio(x, placenoPrije, racunIznos);
    };
    const QString partner = r.FieldByName("PoslovniPartnerID").AsString();
    const QString mt = r.FieldByName("MjestoTroskaID").AsString();
    const QString opis = r.FieldByName("Opis").AsString();
    const QString knjiga = r.FieldByName("KnjigaID").AsString();
    const QString knjigaRed = r.FieldByName("KnjigaRedID").AsString();

    const QString ro = Kljuc(o_.RadnaOrganizacijaID);
    const QString dok = Kljuc(pravila[v.dokument]);
    const QString zaglavlje = QUuid::createUuid().toString(QUuid::WithoutBraces);
    c.BeginTrans();
    try {
        // The voucher number of the kind in the payment's year, taken under the numbering lock: it
        // continues after the highest number in use and the numbers other workstations hold (a
        // journal's proposed number of the kind).
        // The non-profit ledger numbers its vouchers under the lock its posting takes.
        const QString kljuc =
            v.knjiga == &Financijsko()
                ? "financijskozaglavlja.broj|" +
                      QUuid::fromString(o_.RadnaOrganizacijaID).toString(QUuid::WithoutBraces) + "|" +
                      QUuid::fromString(pravila[v.dokument]).toString(QUuid::WithoutBraces) + "||" +
                      QString::number(datum.year())
                : zaglavlja + "|" +
                      QUuid::fromString(o_.RadnaOrganizacijaID).toString(QUuid::WithoutBraces).toUpper() +
                      "|" + QUuid::fromString(pravila[v.dokument]).toString(QUuid::WithoutBraces).toUpper() +
                      "|" + QString::number(datum.year());
        c.ExecuteScalar("SELECT pg_advisory_xact_lock(hashtextextended(" + rtl::QuotedStr(kljuc) + ", 0))");
        const QString godina = QString::number(datum.year());
        c.Execute(
            "INSERT INTO " + zaglavlja +
            " (ID, RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, Broj) "
            "SELECT " +
            Kljuc(zaglavlje) + ", " + ro + ", " + dok + ", " + funkcije::DatumLiteral(datum) +
            ", GREATEST((SELECT ISNULL(MAX(f.Broj), 0) FROM " + zaglavlja +
            " f WHERE "
            "f.RadnaOrganizacijaID = " +
            ro + " AND f.DokumentKnjizenjaID = " + dok + " AND f.Datum >= make_date(" + godina +
            ", 1, 1) AND f.Datum < make_date(" + godina +
            " + 1, 1, 1)), (SELECT ISNULL(MAX(r.Broj), 0) FROM FunkcijeRezervacijeBrojeva r WHERE r.Kljuc "
            "= " +
            rtl::QuotedStr(kljuc) + " AND r.Pid <> pg_backend_pid())) + 1");
        int rb = 0;
        auto stavka = [&](const QString& konto, rtl::Currency d, rtl::Currency p, bool otvorena,
                          const QString& partnerStavke) {
            const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            c.Execute("INSERT INTO " + stavke +
                      " (ID, ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, "
                      "MjestoTroskaID, Opis, Dugovni, Potrazni, DugovniOtvoren, PotrazniOtvoren) VALUES (" +
                      Kljuc(id) + ", " + Kljuc(zaglavlje) + ", " + QString::number(++rb) + ", " +
                      Kljuc(konto) + ", " + Kljuc(partnerStavke) + ", " + Kljuc(mt) + ", " +
                      rtl::QuotedStr(opis) + ", " + Iznos(d) + ", " + Iznos(p) + ", " +
                      Iznos(otvorena ? d : rtl::Currency()) + ", " + Iznos(otvorena ? p : rtl::Currency()) +
                      ")");
            return id;
        };
        auto knjizi = [&](const QString& stavkaID, const QString& knjigaID, bool minus) {
            QStringList vrijednosti;
            for (const QString& s : v.iznosiKnjige) {
                // The paid row of the non-profit ledger: each rate's input VAT all deductible.
                const bool odbitni = v.placeniOdbitni && !minus;
                rtl::Currency x;
                if (odbitni && s.endsWith(QLatin1String("NMSO")))
                    x = rtl::Currency();
                else if (odbitni && s.startsWith(QLatin1String("Pretporez")) &&
                         s.endsWith(QLatin1String("MSO")))
                    x = udio(Novac(r.FieldByName("o_" + s).Value()));
                else
                    x = udio(Novac(r.FieldByName(s).Value()));
                vrijednosti << Iznos(minus ? -x : x);
            }
            const QString dan = funkcije::DatumLiteral(datum);
            c.Execute("INSERT INTO " + ura +
                      " (ID, StavkaID, KnjigaID, DatumDokumenta, DatumValute, "
                      "BrojUlaznogRacuna, " +
                      v.iznosiKnjige.join(", ") + ") SELECT gen_random_uuid(), " + Kljuc(stavkaID) + ", " +
                      Kljuc(knjigaID) + ", " + (v.datumPlacanja ? dan : QStringLiteral("u.DatumDokumenta")) +
                      ", u.DatumValute - u.DatumDokumenta + " + dan + ", " +
                      (v.brojRacuna ? QStringLiteral("u.BrojUlaznogRacuna") : QStringLiteral("NULL")) + ", " +
                      vrijednosti.join(", ") + " FROM " + ura + " u WHERE u.ID = " + Kljuc(knjigaRed));
        };
        const QString konto = pravila[v.nositeljKonto];
        const QString stavka1 = stavka(konto, -udio(dug), -udio(pot), true, partner);
        knjizi(stavka1, knjiga, true);
        const QString stavka2 = stavka(konto, udio(dug), udio(pot), true, partner);
        knjizi(stavka2, pravila[v.placenaKnjiga], false);

        // The deductible input VAT moves from the unpaid to the paid account.
        auto partnerKonta = [&](const QString& k) {
            if (!v.poStopama)
                return partner;
            const QString vrsta =
                c.ExecuteScalar("SELECT vk.Naziv FROM " + QString::fromLatin1(v.knjiga->kontniPlan) +
                                " kp JOIN VrsteKonta vk ON vk.ID = kp.VrstaKontaID WHERE "
                                "kp.ID = " +
                                Kljuc(k))
                    .toString();
            return vrsta == QStringLiteral("Analitički") ||
                           vrsta == QStringLiteral("Analitički s mjestom troška")
                       ? partner
                       : QString();
        };
        if (v.pdvIzStavaka) {
            // The invoice voucher's own items on the unpaid VAT account, each by the share.
            ado::TADOQuery pdv(nullptr, QStringLiteral("qPretporezRacuna"));
            pdv.SetConnection(&c);
            pdv.SQL.SetText(
                "SELECT s.PoslovniPartnerID, ISNULL(s.Dugovni, 0)::text AS Dugovni, ISNULL(s.Potrazni, "
                "0)::text AS Potrazni FROM " +
                stavke + " s WHERE s.ZaglavljeID = " + Kljuc(racunZaglavlje) +
                " AND s.KontoID = " + Kljuc(pravila[v.neplaceniPDV[0]]) + " ORDER BY s.RedniBroj");
            pdv.Open();
            for (pdv.First(); !pdv.Eof(); pdv.Next()) {
                const rtl::Currency d = udio(Novac(pdv.FieldByName("Dugovni").Value()));
                const rtl::Currency p = udio(Novac(pdv.FieldByName("Potrazni").Value()));
                const QString pp = pdv.FieldByName("PoslovniPartnerID").AsString();
                stavka(pravila[v.neplaceniPDV[0]], -d, -p, false, pp);
                stavka(pravila[v.placeniPDV[0]], d, p, false, pp);
            }
        } else if (v.poStopama) {
            const QStringList stope = {"r_Pretporez25MSO", "r_Pretporez13MSO", "r_Pretporez5MSO"};
            for (const QStringList* konta : {&v.neplaceniPDV, &v.placeniPDV})
                for (int i = 0; i < 3; ++i) {
                    const rtl::Currency x = Novac(r.FieldByName(stope[i]).Value());
                    if (x == rtl::Currency())
                        continue;
                    const QString k = pravila[(*konta)[i]];
                    if (k.isEmpty())
                        continue;
                    const rtl::Currency d = konta == &v.neplaceniPDV ? -udio(x) : udio(x);
                    stavka(k, d, {}, false, partnerKonta(k));
                }
        } else {
            rtl::Currency s;
            for (const char* st : {"r_Pretporez10MSO", "r_Pretporez22MSO", "r_Pretporez23MSO",
                                   "r_Pretporez5MSO", "r_Pretporez25MSO"})
                s += Novac(r.FieldByName(QString::fromLatin1(st)).Value());
            stavka(pravila[v.neplaceniPDV[0]], -udio(s), {}, false, partner);
            stavka(pravila[v.placeniPDV[0]], udio(s), {}, false, partner);
        }

        // The carrier items close each other.
        c.ExecuteScalar("SELECT " + QString::fromLatin1(v.knjiga->zatvori) + "(" + Kljuc(stavka1) + ", " +
                        Kljuc(stavka2) + ", " + Iznos(udio(dug)) + ", " + Iznos(udio(pot)) + ")");
        if (v.veza) {
            // The link keeps the matching from being undone while the voucher exists; its failure
            // leaves the voucher and the closing as they are.
            c.Execute("SAVEPOINT r2veza");
            try {
                c.Execute("INSERT INTO FinancijskoR2Veze (ID, Stavka1ID, Stavka2ID, ZaglavljeID) VALUES "
                          "(gen_random_uuid(), " +
                          s1 + ", " + s2 + ", " + Kljuc(zaglavlje) + ")");
            } catch (const std::exception&) {
                c.Execute("ROLLBACK TO SAVEPOINT r2veza");
            }
        }
        c.CommitTrans();
    } catch (...) {
        if (c.InTransaction())
            c.RollbackTrans();
        throw;
    }
    if (o_.Poruka && !v.poruka.isEmpty())
        o_.Poruka(v.poruka);
    return zaglavlje;
}

} // namespace ledger::automatsko
