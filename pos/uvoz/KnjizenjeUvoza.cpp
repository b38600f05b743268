/*
 * Posts a business unit's imported documents to the financial ledger and collects a report for the
 * clerk. A fixed list of steps names the document classes; for each step a query groups the unit's
 * headers by kind of document with their first and last date, and each group goes to the posting
 * routine registered for the step's first class. The routines are looked up at run time, so a
 * class without one ends as a line in the report instead of an error. Counts and lines gather in
 * one KnjizenjeUvoza, which PorukaKnjizenjaUvoza() turns into the final text.
 */
#include "pos/uvoz/KnjizenjeUvoza.h"

#include "funkcije/KnjizenjeRobnihDokumenata.h"
#include "funkcije/KnjizenjeUFinancijsko.h"

#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TParameters.h"
#include "platform/rtl/SqlLiteral.h"

namespace pos::uvoz {

namespace {

const QString kNoviRedKnjizenja = QStringLiteral("\r\n");
// The date a header without one counts as.
const QDate kKnjizenjeBezDatuma(2000, 1, 1);

// The class names as shown in messages; the query builds its own list with quotes.
QString klaseBezNavodnika(const QStringList& klase) {
    return klase.join(QStringLiteral(", "));
}

QString datum(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy."));
}

// Posts the documents of a kind of the step's class in the period, with the run's messages as the
// clerk asked (the note of documents already imported only for issued invoices and receipt
// notes): the number posted, or -1 when the ledger has no posting of that class in the program.
int PosaljiUKnjizenje(const QString& klasa, const QString& dokumentID, const QDate& od, const QDate& do_,
                      const PorukeKnjizenjaUvoza& poruke) {
    auto& u = funkcije::knjizenjeUFinancijskoUsluge();
    // A class whose routine is not set falls through the remaining tests to the -1 at the end.
    // This differs from 0, which means the routine ran and posted nothing.
    if (klasa == QStringLiteral("Računi") && u.KnjiziIzlazneRacune.isSet())
        return u.KnjiziIzlazneRacune({}, dokumentID, poruke.prikazi, od, do_, poruke.akoUvezen);
    if (klasa == QStringLiteral("Gotovinski računi") && u.KnjiziGotovinskeRacune.isSet())
        return u.KnjiziGotovinskeRacune({}, dokumentID, poruke.prikazi, od, do_);
    // These routines are found by name, so one that is not registered is skipped in the same way
    // as an unknown class.
    const auto& r = funkcije::RutineKnjizenja::instance();
    // The stock classes' runs, by name.
    const std::pair<const char*, const char*> rutine[] = {{"Izdatnice", funkcije::kKnjiziIzdatnice},
                                                          {"Prijemni list", funkcije::kKnjiziPrijemneListove},
                                                          {"Primke", funkcije::kKnjiziPrimkeUFinancijsko}};
    for (const auto& [k, rutina] : rutine)
        if (klasa == QLatin1String(k) && r.Postoji(QString::fromLatin1(rutina)))
            return r.Pokreni(QString::fromLatin1(rutina),
                             {{},
                              dokumentID,
                              poruke.prikazi,
                              od,
                              do_,
                              poruke.akoUvezen && klasa == QLatin1String("Prijemni list")});
    return -1;
}

} // namespace

// The steps run in this order, and the first class of each decides the posting routine, so it must
// be a name that PosaljiUKnjizenje() knows. The second class of the third step just widens the
// query: its documents are posted by the run for "Prijemni list". The list is static, so the
// returned reference stays valid.
const std::vector<KorakKnjizenjaUvoza>& KoraciKnjizenjaUvoza() {
    static const std::vector<KorakKnjizenjaUvoza> koraci = {
        {{QStringLiteral("Gotovinski računi")},
         QStringLiteral("Proknjižavanje gotovinskih računa u financijsko...")},
        {{QStringLiteral("Računi")}, QStringLiteral("Proknjižavanje izlaznih računa u financijsko...")},
        {{QStringLiteral("Prijemni list"), QStringLiteral("Primke po prodajnoj cijeni")},
         QStringLiteral("Proknjižavanje prijemnih listova u financijsko...")},
        {{QStringLiteral("Izdatnice")}, QStringLiteral("Proknjižavanje izdatnica u financijsko...")},
        {{QStringLiteral("Primke")}, QStringLiteral("Proknjižavanje primki u financijsko...")},
    };
    return koraci;
}

// The period od to do_ limits the documents when listaZaglavljaID is not empty; with an empty one,
// the unit's documents of all dates are taken.
KnjizenjeUvoza ProknjiziUvezeneDokumente(ado::TADOConnection& conn, const QString& PJID,
                                         const QString& listaZaglavljaID, const QDate& od, const QDate& do_,
                                         const std::function<void(const QString&)>& labela,
                                         const PorukeKnjizenjaUvoza& poruke) {
    // labela may be an empty function, and calling one would throw, so progress goes through this
    // check.
    const auto prikazi = [&](const QString& t) {
        if (labela)
            labela(t);
    };
    KnjizenjeUvoza k;
    prikazi(QStringLiteral("Proknjižavanje računa u financijsko je u tijeku..."));
    QString nazivJedinice;
    QDate iniOdDatuma;
    // If the lookup fails or finds no unit, the run goes on with an empty name and an invalid
    // date, and each group then starts at its own first document.
    try {
        ado::TADOQuery pj;
        pj.SetConnection(&conn);
        pj.SQL.SetText(QStringLiteral(
            "SELECT Naziv, IniOdDatumaKnjizenja FROM FakturiranjePoslovneJedinice WHERE ID = :pj"));
        pj.Parameters.ParamByName(QStringLiteral("pj")).SetValue(PJID, ado::ftGuid);
        pj.Open();
        if (!pj.IsEmpty()) {
            nazivJedinice = pj.FieldByName(QStringLiteral("Naziv")).AsString();
            if (!pj.FieldByName(QStringLiteral("IniOdDatumaKnjizenja")).IsNull())
                iniOdDatuma = pj.FieldByName(QStringLiteral("IniOdDatumaKnjizenja")).AsDateTime().date();
        }
    } catch (const ado::EDatabaseError&) {
        // The unit's name and first posting date only describe the lines below.
    }
    for (const KorakKnjizenjaUvoza& korak : KoraciKnjizenjaUvoza()) {
        QStringList klase;
        // The names go into the text of the query rather than into parameters, hence the quoting.
        for (const QString& klasa : korak.klase)
            klase << rtl::QuotedStr(klasa);
        // MIN and MAX skip empty dates, so the substitute date appears just when no header of the
        // group has a date.
        QString sql =
            QStringLiteral(
                "SELECT z.DokumentFakturiranjaID, d.Naziv AS DokumentNaziv, ISNULL(MIN(z.Datum), "
                "'2000-01-01'::timestamp) AS OdDatuma, ISNULL(MAX(z.Datum), '2000-01-01'::timestamp) "
                "AS DoDatuma FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = "
                "z.DokumentFakturiranjaID JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID "
                "WHERE z.PoslovnaJedinicaID = :pj AND k.Naziv IN (") +
            klase.join(QStringLiteral(", ")) + ')';
        // The upper bound is the start of the day after do_. For 1 to 31 March the query takes
        // dates from 1 March 00:00 up to but not including 1 April 00:00, so a document of 31
        // March at 18:40 is in. Headers without a date fail both comparisons and drop out.
        if (!listaZaglavljaID.isEmpty())
            sql += QStringLiteral(" AND z.Datum >= :od AND z.Datum < :do");
        sql += QStringLiteral(" GROUP BY z.DokumentFakturiranjaID, d.Naziv ORDER BY d.Naziv");
        ado::TADOQuery q;
        q.SetConnection(&conn);
        try {
            q.SQL.SetText(sql);
            q.Parameters.ParamByName(QStringLiteral("pj")).SetValue(PJID, ado::ftGuid);
            if (!listaZaglavljaID.isEmpty()) {
                q.Parameters.ParamByName(QStringLiteral("od")).SetValue(od.startOfDay(), ado::ftDateTime);
                q.Parameters.ParamByName(QStringLiteral("do"))
                    .SetValue(do_.addDays(1).startOfDay(), ado::ftDateTime);
            }
            q.Open();
        } catch (const ado::EDatabaseError& e) {
            // A failed query costs this step alone: its error becomes a line in the report and the
            // next step runs.
            k.linije << QStringLiteral("- Nije moguće dohvatiti podatke za knjiženje ") +
                            klaseBezNavodnika(korak.klase) + '.' + kNoviRedKnjizenja + QStringLiteral("   ") +
                            e.message() + kNoviRedKnjizenja;
            continue;
        }
        for (; !q.Eof(); q.Next()) {
            const QDate odDatuma = q.FieldByName(QStringLiteral("OdDatuma")).AsDateTime().date();
            const QDate doDatuma = q.FieldByName(QStringLiteral("DoDatuma")).AsDateTime().date();
            const QString jedinicaIDokument =
                QStringLiteral("   Poslovna jedinica = ") + nazivJedinice + kNoviRedKnjizenja +
                QStringLiteral("   DokumentFakutiranja = ") +
                q.FieldByName(QStringLiteral("DokumentNaziv")).AsString() + kNoviRedKnjizenja;
            // Both ends have to be the substitute date; the group is then reported as having
            // nothing to post, and no routine is called.
            if (odDatuma == kKnjizenjeBezDatuma && doDatuma == kKnjizenjeBezDatuma) {
                k.linije << QStringLiteral("- Ne postoje stavke za knjiženje ") +
                                klaseBezNavodnika(korak.klase) + ':' + kNoviRedKnjizenja + jedinicaIDokument;
                continue;
            }
            prikazi(korak.labela);
            // The unit's first posting date, when it has one, takes the place of the earliest
            // document's date, also when it is the later of the two. Documents from 3 January with
            // a first posting date of 1 February give a period that starts on 1 February.
            const QDate pocetak = iniOdDatuma.isValid() ? iniOdDatuma : odDatuma;
            // The ledger's posting of the step's class, where the program has it.
            const int proknjizeno = PosaljiUKnjizenje(
                korak.klase.first(), q.FieldByName(QStringLiteral("DokumentFakturiranjaID")).AsString(),
                pocetak, doDatuma, poruke);
            // A result of 0 passes here without a line in the report; a negative one means there
            // is no routine and leads to the line below.
            if (proknjizeno >= 0) {
                k.proknjizeno += proknjizeno;
                continue;
            }
            k.linije << QStringLiteral("- Nije proknjiženo ") + klaseBezNavodnika(korak.klase) +
                            QStringLiteral(
                                " (knjiženje u financijsko knjigovodstvo još nije dio programa):") +
                            kNoviRedKnjizenja + jedinicaIDokument + QStringLiteral("   Razdoblje = ") +
                            datum(pocetak) + QStringLiteral(" - ") + datum(doDatuma) + kNoviRedKnjizenja;
        }
    }
    // The empty text clears the progress label once all steps are done.
    prikazi(QString());
    return k;
}

QString PorukaKnjizenjaUvoza(const KnjizenjeUvoza& k) {
    QString poruka = QStringLiteral("* Ukupno proknjiženih dokumena: ") + QString::number(k.proknjizeno) +
                     '.' + kNoviRedKnjizenja;
    // Each line already ends with its own line break, so they are joined with nothing between
    // them. Without lines the message is the total alone.
    if (!k.linije.isEmpty())
        poruka += QStringLiteral("Tijekom uvoza uočeno je sljedeće:\r\n") + k.linije.join(QString());
    return poruka;
}

} // namespace pos::uvoz
