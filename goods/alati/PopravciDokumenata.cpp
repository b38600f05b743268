/*
 * Counts or changes stored goods documents in bulk: zeroes line columns by the flags of a document
 * kind, rounds amounts to two decimals, and deletes selected headers after removing or clearing
 * references to them. For the first two, one internal function builds both the count and the
 * update from the same condition, so a preview and the run after it select lines by the same rule.
 * The deletion shares its header selection with its own preview and with the lookup of the highest
 * number. Each writing function works inside one transaction, and failures leave it as exceptions.
 */
#include "goods/alati/PopravciDokumenata.h"

#include "framework/Upit.h"
#include "funkcije/DopusteniPut.h"
#include "goods/alati/OsnovaAlata.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QDateTime>
#include <QUuid>
#include <stdexcept>

namespace goods::alati {

namespace {

// The clean-up steps: the flag of the kind, the columns set to 0 and the column that must not yet be 0.
struct KorakCiscenja {
    const char* oznaka;
    const char* postavi;
    // Must be one of the columns that postavi sets to 0; a finished step then matches no line, and
    // a second run counts 0.
    const char* test;
    const char* tekst;  // the step's progress text
    const char* greska; // what a failure of the step says
};
// The order decides which field of CiscenjeVrste takes each count. A kind may carry several flags:
// with Ulazni and Dugovni both 1, the first and third steps apply, and one line may count in both.
constexpr KorakCiscenja kKoraci[4] = {
    {"Ulazni", "IzlaznaKolicina = 0", "IzlaznaKolicina", "Ažuriranje izlazne količine za ulazne dokumente...",
     "- Neuspjelo ažuriranje izlazne količine za ulazne dokumente."},
    {"Izlazni", "UlaznaKolicina = 0", "UlaznaKolicina", "Ažuriranje ulazne količine za izlazne dokumente...",
     "- Neuspjelo ažuriranje ulazne količine za izlazne dokumente."},
    {"Dugovni", "IzlaznaCijena = 0, IzlazniIznos = 0", "IzlazniIznos",
     "Ažuriranje izlaznog iznosa i cijene za dugovne dokumente...",
     "- Neuspjelo ažuriranje izlaznog iznosa i cijene za dugovne dokumente."},
    {"Potrazni",
     "ProdajniIznosSPDVom = 0, ProdajnaCijenaSPDVom = 0, ProdajniIznosBezPDVa = 0, ProdajnaCijenaBezPDVa = 0",
     "ProdajniIznosSPDVom", "Ažuriranje prodajnog iznosa i cijene za potražne dokumente...",
     "- Neuspjelo ažuriranje prodajnog iznosa i cijene za potražne dokumente."},
};

// A failed step, named by its own text before the database's.
[[noreturn]] void neuspjelo(const char* greska, const std::exception& e) {
    // What leaves here is a plain runtime_error, so an exception whose type matters to the caller,
    // such as Prekinuto, must not be passed in.
    throw std::runtime_error(
        (QString::fromUtf8(greska) + QStringLiteral("\r\n") + QString::fromUtf8(e.what())).toStdString());
}

// The text starts at FROM and leaves the alias s to the caller, so it fits both behind UPDATE ...
// SET and inside EXISTS, where s is the outer line. For the first step it ends in d.Ulazni = 1 AND
// coalesce(s.IzlaznaKolicina, 0) <> 0, so a line with null or 0 is passed over.
QString linijeVrste(const KorakCiscenja& k) {
    return QStringLiteral(
               "FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = "
               "z.DokumentFakturiranjaID WHERE z.ID = s.ZaglavljeID AND z.DokumentFakturiranjaID = :dok "
               "AND d.%1 = 1 AND coalesce(s.%2, 0) <> 0")
        .arg(QLatin1String(k.oznaka), QLatin1String(k.test));
}

int broj(ado::TADOConnection& conn, const QString& sql, std::initializer_list<framework::Vrijednost> v) {
    return framework::Skalar(conn, sql, v).toInt();
}

// pisi chooses between updating the lines and counting them. The four statements run one after
// another with no transaction of their own, so a writing caller must supply one, as OcistiVrstu
// does; a failure in the third step could otherwise leave the first two written.
CiscenjeVrste ciscenje(ado::TADOConnection& conn, const QString& DokumentID, bool pisi,
                       const Javi& javi = {}) {
    int n[4] = {};
    const QString dok = BezZagrada(DokumentID);
    for (int i = 0; i < 4; ++i) {
        const KorakCiscenja& k = kKoraci[i];
        if (javi)
            javi(QString::fromUtf8(k.tekst));
        try {
            n[i] = pisi ? framework::Izvrsi(conn,
                                            QStringLiteral("UPDATE FakturiranjeStavke s SET %1 ")
                                                    .arg(QLatin1String(k.postavi)) +
                                                linijeVrste(k),
                                            {{"dok", dok}})
                        : broj(conn,
                               QStringLiteral(
                                   "SELECT count(*) FROM FakturiranjeStavke s WHERE EXISTS (SELECT 1 ") +
                                   linijeVrste(k) + QLatin1Char(')'),
                               {{"dok", dok}});
        } catch (const Prekinuto&) {
            // Prekinuto is itself a std::exception, so this handler must stand first; the one
            // below would turn a cancel into a failed step.
            throw;
        } catch (const std::exception& e) {
            neuspjelo(k.greska, e);
        }
    }
    return {n[0], n[1], n[2], n[3]};
}

QString uvjetKorekcije(const QDate& od) {
    return QStringLiteral(
               "FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = "
               "z.DokumentFakturiranjaID WHERE z.ID = s.ZaglavljeID AND z.RadnaOrganizacijaID = :ro AND "
               "d.%1 = 1 AND s.%2 IS DISTINCT FROM round(s.%2, 2)") +
           (od.isValid() ? QStringLiteral(" AND z.Datum >= :od AND z.Datum < :do") : QString());
}

KorekcijaIznosa korekcija(ado::TADOConnection& conn, const QString& ro, const QDate& od,
                          const QDate& doDatuma, bool pisi) {
    KorekcijaIznosa r;
    // The upper bound is midnight of the following day, compared with <, so the whole last day
    // counts: for 31 March the limit is 1 April 00:00, and a document of 31 March 17:45 is inside.
    const QVariant vOd = QDateTime(od, QTime(0, 0)), vDo = QDateTime(doDatuma.addDays(1), QTime(0, 0));
    const auto korak = [&](const char* smjer, const char* stupac) -> int {
        // The condition is filled in before it is joined to the statement: its %1 is the flag,
        // while %1 in the UPDATE text is the column, and one arg over the joined text would mix
        // them up.
        const QString uvjet = uvjetKorekcije(od).arg(QLatin1String(smjer), QLatin1String(stupac));
        const QString sql =
            pisi ? QStringLiteral("UPDATE FakturiranjeStavke s SET %1 = round(s.%1, 2) ")
                           .arg(QLatin1String(stupac)) +
                       uvjet
                 : QStringLiteral(
                       "SELECT count(*) AS Broj FROM FakturiranjeStavke s WHERE EXISTS (SELECT 1 ") +
                       uvjet + QLatin1Char(')');
        ado::TADOQuery q(nullptr, QStringLiteral("qKorekcija"));
        q.SetConnection(&conn);
        q.CommandTimeout = 240;
        q.SQL.SetText(sql);
        q.Parameters.ParamByName("ro").SetValue(BezZagrada(ro), ado::ftGuid);
        if (od.isValid()) {
            q.Parameters.ParamByName("od").SetValue(vOd);
            q.Parameters.ParamByName("do").SetValue(vDo);
        }
        if (pisi)
            return q.ExecSQL();
        q.Open();
        return q.FieldByName("Broj").AsInteger();
    };
    try {
        r.Ulazni = korak("Ulazni", "ProdajniIznosSPDVom");
    } catch (const std::exception& e) {
        neuspjelo("- Korekcija iznosa za ulazne dokumente nije uspjela!", e);
    }
    try {
        r.Izlazni = korak("Izlazni", "IzlazniIznos");
    } catch (const std::exception& e) {
        neuspjelo("- Korekcija iznosa za izlazne dokumente nije uspjela!", e);
    }
    return r;
}

// The selection of the headers as a condition with its values.
QString uvjetZaglavlja(const UvjetiBrisanja& u, bool sBrojem) {
    // Only the entity is a fixed condition; the others appear when set, so empty criteria select
    // every header of the entity. ZaGodinu puts the year in place of both dates, and either date
    // may stand alone. The number range applies only together with a document kind.
    QString s = QStringLiteral("z.RadnaOrganizacijaID = :ro");
    if (!u.PoslovnaJedinicaID.isEmpty())
        s += QStringLiteral(" AND z.PoslovnaJedinicaID = :pj");
    if (!u.DokumentID.isEmpty())
        s += QStringLiteral(" AND z.DokumentFakturiranjaID = :dok");
    if (u.ZaGodinu) {
        s += QStringLiteral(" AND z.Godina = :godina");
    } else {
        if (u.Od.isValid())
            s += QStringLiteral(" AND z.Datum >= :od");
        if (u.Do.isValid())
            s += QStringLiteral(" AND z.Datum < :do");
    }
    if (sBrojem && u.PoBroju && !u.DokumentID.isEmpty())
        s += QStringLiteral(" AND z.Broj BETWEEN :odBroja AND :doBroja");
    return s;
}

// Must branch exactly as uvjetZaglavlja does and get the same sBrojem, so that each placeholder in
// the text, and no other, receives a value.
void vrijednosti(ado::TADOQuery& q, const UvjetiBrisanja& u, bool sBrojem) {
    q.Parameters.ParamByName("ro").SetValue(BezZagrada(u.RadnaOrganizacijaID), ado::ftGuid);
    if (!u.PoslovnaJedinicaID.isEmpty())
        q.Parameters.ParamByName("pj").SetValue(BezZagrada(u.PoslovnaJedinicaID), ado::ftGuid);
    if (!u.DokumentID.isEmpty())
        q.Parameters.ParamByName("dok").SetValue(BezZagrada(u.DokumentID), ado::ftGuid);
    if (u.ZaGodinu) {
        q.Parameters.ParamByName("godina").SetValue(u.Godina);
    } else {
        if (u.Od.isValid())
            q.Parameters.ParamByName("od").SetValue(QDateTime(u.Od, QTime(0, 0)));
        if (u.Do.isValid())
            q.Parameters.ParamByName("do").SetValue(QDateTime(u.Do.addDays(1), QTime(0, 0)));
    }
    if (sBrojem && u.PoBroju && !u.DokumentID.isEmpty()) {
        q.Parameters.ParamByName("odBroja").SetValue(u.OdBroja);
        q.Parameters.ParamByName("doBroja").SetValue(u.DoBroja);
    }
}

} // namespace

QString ProvjeraOznakaVrsta(ado::TADOConnection& conn) {
    ado::TADOQuery q(nullptr, QStringLiteral("qProvjera"));
    q.SetConnection(&conn);
    // Lists a kind when Ulazni meets Izlazni or Potrazni, or Izlazni meets Ulazni or Dugovni.
    // Ulazni with Dugovni alone passes, as does Izlazni with Potrazni alone.
    q.SQL.SetText(QStringLiteral("SELECT Naziv, CASE WHEN Ulazni = 1 THEN 'Ulazni' ELSE '' END AS U, CASE "
                                 "WHEN Izlazni = 1 THEN 'Izlazni' "
                                 "ELSE '' END AS I, CASE WHEN Dugovni = 1 THEN 'Dugovni' ELSE '' END AS D, "
                                 "CASE WHEN Potrazni = 1 THEN "
                                 "'Potražni' ELSE '' END AS P FROM FakturiranjeDokumenti WHERE (Ulazni = 1 "
                                 "AND (Izlazni = 1 OR Potrazni = "
                                 "1)) OR (Izlazni = 1 AND (Ulazni = 1 OR Dugovni = 1)) ORDER BY Naziv"));
    q.Open();
    if (q.IsEmpty())
        return QStringLiteral(
            "Oznake vrsta u svim dokumentima su korektne:\r\n- ne postoje Ulazni  dokumenti koji "
            "su istovremeno Izlazni ili Potražni\r\n- ne postoje Izlazni dokumenti koji su "
            "istovremeno Ulazni  ili Dugovni");
    QString t = QStringLiteral("Oznake vrsta nisu korektne u ovim dokumentima:\r\n\r\n");
    for (q.First(); !q.Eof(); q.Next())
        t += QStringLiteral("- ") + q.FieldByName("Naziv").AsString() + QStringLiteral(": ") +
             q.FieldByName("U").AsString() + QLatin1Char(' ') + q.FieldByName("I").AsString() +
             QLatin1Char(' ') + q.FieldByName("D").AsString() + QLatin1Char(' ') +
             q.FieldByName("P").AsString() + QStringLiteral("\r\n");
    return t;
}

CiscenjeVrste PrebrojiCiscenje(ado::TADOConnection& conn, const QString& DokumentID) {
    return ciscenje(conn, DokumentID, false);
}

CiscenjeVrste OcistiVrstu(ado::TADOConnection& conn, const QString& DokumentID, const Javi& javi) {
    CiscenjeVrste r;
    framework::UTransakciji(conn, [&] { r = ciscenje(conn, DokumentID, true, javi); });
    return r;
}

KorekcijaIznosa PrebrojiKorekciju(ado::TADOConnection& conn, const QString& ro, const QDate& od,
                                  const QDate& doDatuma) {
    return korekcija(conn, ro, od, doDatuma, false);
}

KorekcijaIznosa IspraviIznose(ado::TADOConnection& conn, const QString& ro, const QDate& od,
                              const QDate& doDatuma) {
    KorekcijaIznosa r;
    // The permitted path is opened in the same transaction as the updates and before the first of
    // them; the preview only reads and does not open it.
    framework::UTransakciji(conn, [&] {
        // The rounding is a run of its own rules over closed and posted documents as well.
        funkcije::OtvoriDopusteniPut(conn, funkcije::DopusteniPut::KorekcijaIznosa);
        r = korekcija(conn, ro, od, doDatuma, true);
    });
    return r;
}

BrojZaglavlja PrebrojiZaBrisanje(ado::TADOConnection& conn, const UvjetiBrisanja& u) {
    ado::TADOQuery q(nullptr, QStringLiteral("qBroj"));
    q.SetConnection(&conn);
    // The join repeats a header for each of its lines, hence the distinct IDs, and LEFT JOIN keeps
    // headers without lines. With Godina set, a header with three numbered lines and another with
    // none give four rows but 2 headers and 3 lines, because count skips the null RedniBroj.
    q.SQL.SetText(
        QStringLiteral("SELECT count(DISTINCT z.ID) FILTER (WHERE z.Godina IS NOT NULL) AS Zaglavlja, "
                       "count(s.RedniBroj) AS Stavke FROM FakturiranjeZaglavlja z LEFT JOIN "
                       "FakturiranjeStavke s ON s.ZaglavljeID = z.ID WHERE ") +
        uvjetZaglavlja(u, true));
    vrijednosti(q, u, true);
    q.Open();
    return {q.FieldByName("Zaglavlja").AsInteger(), q.FieldByName("Stavke").AsInteger()};
}

int NajveciBroj(ado::TADOConnection& conn, const UvjetiBrisanja& u) {
    ado::TADOQuery q(nullptr, QStringLiteral("qMaxBroj"));
    q.SetConnection(&conn);
    // The number range is left out here and in vrijednosti alike, so the maximum covers the whole
    // remaining selection; with no header found, coalesce gives 0.
    q.SQL.SetText(
        QStringLiteral("SELECT coalesce(max(z.Broj), 0) AS Broj FROM FakturiranjeZaglavlja z WHERE ") +
        uvjetZaglavlja(u, false));
    vrijednosti(q, u, false);
    q.Open();
    return q.FieldByName("Broj").AsInteger();
}

void ObrisiZaglavlja(ado::TADOConnection& conn, const UvjetiBrisanja& u,
                     const std::function<void(const QString&)>& zapis) {
    const auto pisi = [&](const QString& t) {
        if (zapis)
            zapis(t);
    };
    const auto sada = [] {
        return QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy. HH:mm:ss"));
    };
    struct Korak {
        const char* naslov;
        const char* sql;
    };
    // Hides the four-entry kKoraci of the namespace within this function. The headers go last,
    // since a foreign key from a record still pointing at them could refuse the delete. The two
    // header updates also reach headers outside the selection that refer to a selected one. The
    // loop's bound and its test for entry 7 depend on the count and order here.
    static const Korak kKoraci[9] = {
        {"DELETE FakturiranjeRacuniOtpremnice...",
         "DELETE FROM FakturiranjeRacuniOtpremnice WHERE RacunID IN (SELECT ID FROM brisanje_zaglavlja)"},
        {"DELETE FakturiranjeVeze...",
         "DELETE FROM FakturiranjeVeze WHERE NaTemeljuID IN (SELECT ID FROM brisanje_zaglavlja)"},
        {"DELETE ProizvodnjaZapisniciIzdatniceVeze...", "DELETE FROM ProizvodnjaZapisniciIzdatniceVeze WHERE "
                                                        "ZapisnikID IN (SELECT ID FROM brisanje_zaglavlja)"},
        {"DELETE FakturiranjeFinancijsko...",
         "DELETE FROM FakturiranjeFinancijsko WHERE FakturiranjeZaglavljeID IN (SELECT ID FROM "
         "brisanje_zaglavlja)"},
        {"UPDATE FZ.NarudzbenicaPredlozakID...",
         "UPDATE FakturiranjeZaglavlja SET NarudzbenicaPredlozakID = NULL WHERE NarudzbenicaPredlozakID IN "
         "(SELECT ID FROM brisanje_zaglavlja)"},
        {"UPDATE FZ.DostavnicaOtpremnicaNarudzbenicaID...",
         "UPDATE FakturiranjeZaglavlja SET DostavnicaOtpremnicaNarudzbenicaID = NULL WHERE "
         "DostavnicaOtpremnicaNarudzbenicaID IN (SELECT ID FROM brisanje_zaglavlja)"},
        {"UPDATE FS.IzlazniDokumentID...",
         "UPDATE FakturiranjeStavke SET IzlazniDokumentID = NULL WHERE IzlazniDokumentID IN (SELECT ID FROM "
         "brisanje_stavki)"},
        {"DELETE FakturiranjeNabavnaCijena...", "DELETE FROM FakturiranjeNabavnaCijena WHERE "
                                                "FakturiranjeUlazID IN (SELECT ID FROM brisanje_stavki) OR "
                                                "FakturiranjeIzlazID IN (SELECT ID FROM brisanje_stavki)"},
        {"DELETE FakturiranjeZaglavlja...",
         "DELETE FROM FakturiranjeZaglavlja WHERE ID IN (SELECT ID FROM brisanje_zaglavlja)"},
    };
    const QString crta(62, QLatin1Char('-'));
    framework::UTransakciji(conn, [&] {
        ado::TADOQuery h(nullptr, QStringLiteral("qZaglavlja"));
        h.SetConnection(&conn);
        // The selection is fixed once, before anything changes, and the line table is drawn from
        // it. ON COMMIT DROP ties both tables to this transaction; without one, each would vanish
        // as soon as its own statement ended.
        h.SQL.SetText(
            QStringLiteral("CREATE TEMP TABLE brisanje_zaglavlja ON COMMIT DROP AS SELECT z.ID FROM "
                           "FakturiranjeZaglavlja z WHERE ") +
            uvjetZaglavlja(u, true));
        vrijednosti(h, u, true);
        h.ExecSQL();
        conn.Execute(QStringLiteral(
            "CREATE TEMP TABLE brisanje_stavki ON COMMIT DROP AS SELECT s.ID FROM "
            "FakturiranjeStavke s WHERE s.ZaglavljeID IN (SELECT ID FROM brisanje_zaglavlja)"));
        for (int i = 0; i < 9; ++i) {
            pisi(QString::fromUtf8(kKoraci[i].naslov));
            pisi(QStringLiteral("- Započeto: ") + sada());
            try {
                conn.Execute(QString::fromUtf8(kKoraci[i].sql));
            } catch (...) {
                pisi(QStringLiteral("- Prekinuto: ") + sada());
                pisi(QStringLiteral("- Greška: NEUSPJELO BRISANJE U BLOKOVIMA"));
                pisi(QStringLiteral("- Nijedan korak nije ostao upisan: ništa nije obrisano."));
                pisi(QString());
                // Rethrowing carries the failure out of the transaction block; swallowing it would
                // let the loop go on and make the logged line about nothing being deleted untrue.
                throw;
            }
            pisi(QStringLiteral("- Završeno: ") + sada());
            pisi(QString());
            // Entry 7 is the last step on the linked tables; only the header delete is left after
            // it, so the banner falls between the two.
            if (i == 7)
                for (const QString& t :
                     {crta, QStringLiteral("OBRADA VEZNIH TABLICA ZAVRŠENA!"), crta, QString()})
                    pisi(t);
        }
        for (const QString& t : {crta, QStringLiteral("OBRADA ZAGLAVLJA ZAVRŠENA!"), crta})
            pisi(t);
    });
}

} // namespace goods::alati
