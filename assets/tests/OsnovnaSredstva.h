/*
 * Test code enters asset cards through the real form and then checks what reached the database.
 * knjigovodja() prepares the shared database on its first call, and the lookups and the fixture go
 * through the connection it returns. SetUp points the shell hooks and the report environment at
 * that connection and picks the entity for the test. kartica() then opens the form, posts the
 * header and hands the lines to stavka(), which needs that saved card to be current.
 * desetSredstava() builds a whole year's data this way, while StanjaNapretka independently records
 * progress windows through an application event filter.
 */
#pragma once

// The fixture of the fixed-asset tests: the initial data loaded once, the tests' program user
// with the rights of the fixed assets and of the general ledger (the bookkeeper who keeps the
// asset books), a business entity of the suite, and the card form driven as the bookkeeper
// drives it: a card added and saved through its navigators, its lines entered one by one on
// the lines page.

#include "assets/TfrmOsnovnaKnjizenje.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "framework/TfrmProgress.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/ConstantValues.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/RazdobljeKnjizenja.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ostest {

// The preparation runs once per process. The flag is set before the work starts, so a nested call
// gets the connection straight away instead of starting over.
inline ado::TADOConnection& knjigovodja() {
    static bool pripremljen = false;
    if (!pripremljen) {
        pripremljen = true;
        ado::TADOConnection& vlasnik = testsupport::connOwner();
        // A row in OsnovnaKnjige is the sign that the initial data is there, so a database filled
        // by an earlier run skips the load.
        if (vlasnik.ExecuteScalar("SELECT count(*) FROM OsnovnaKnjige").toInt() == 0) {
            // Both guard objects end with this block, before the rights are granted below.
            testsupport::ScriptedDialogs tiho;
            const testsupport::BezZadanihPrava zadanaPrava;
            tiho.allowUnscriptedNotices(true);
            // With WELMO_SOURCE_DIR unset the path becomes "/shell/constantvalues.ini", counted
            // from the file system root.
            shell::InicijalizacijaPodataka(vlasnik, qEnvironmentVariable("WELMO_SOURCE_DIR") +
                                                        "/shell/constantvalues.ini");
        }
        // The grants stand outside the check for initial data, so a database that was already
        // filled gets them too.
        for (const char* o : {"Pristup", "Dodavanje", "Izmjena", "Brisanje", "Pregled"}) {
            testsupport::dajPravoModula(QStringLiteral("Osnovna sredstva"), QString::fromLatin1(o));
            testsupport::dajPravoModula(QStringLiteral("Financijsko knjigovodstvo"), QString::fromLatin1(o));
        }
        testsupport::postaviRazdobljeKnjizenja(testsupport::connMain());
    }
    return testsupport::connMain();
}

// A query that finds no row gives an empty string.
inline QString skalar(const QString& sql) {
    return knjigovodja().ExecuteScalar(sql).toString();
}

// Turns a key in braces into an SQL literal. remove() changes its string in place, hence the copy
// of the constant argument.
inline QString kljuc(const QString& id) {
    return "'" + QString(id).remove('{').remove('}') + "'::uuid";
}

// Finds a key by name, or by another column such as Konto. The texts enter the SQL as they stand,
// so they must not contain an apostrophe. An unknown name gives an empty key, and among duplicates
// LIMIT 1 takes whichever row comes first.
inline QString sifra(const QString& tablica, const QString& naziv, const QString& stupac = "Naziv") {
    return skalar("SELECT ID FROM " + tablica + " WHERE " + stupac + " = '" + naziv + "' LIMIT 1");
}

// A business entity of the suite with the data the DI form asks of its filer (the register of
// entities is the owner's).
inline QString radnaOrganizacija(const QString& naziv) {
    ado::TADOConnection& v = testsupport::connOwner();
    const QString id =
        v.ExecuteScalar("SELECT ID FROM RadneOrganizacije WHERE Naziv = '" + naziv + "'").toString();
    // A test repeated on the same database finds its earlier entity here, together with the cards
    // left in it.
    if (!id.isEmpty())
        return id;
    // RETURNING makes the insert answer like a query, so the new key comes back without a second
    // lookup.
    return v
        .ExecuteScalar(
            "INSERT INTO RadneOrganizacije (Naziv, NazivDjelatnosti, Adresa, Adresa_KucniBroj, "
            "Adresa_DodatakKucnomBroju, Mjesto, PorezniBroj, TelefonKontaktOsobe, EmailKontaktOsobe, "
            "SifraDjelatnosti, FunkcijaOdgovorneOsobe, ImeOdgovorneOsobe, ImeKontaktOsobeKnjigovodstvo, "
            "PrezimeKontaktOsobeKnjigovodstvo, EmailKontaktOsobeKnjigovodstvo, "
            "TelefonKontaktOsobeKnjigovodstvo) VALUES ('" +
            naziv +
            "', 'Obrada metala', 'Ilica', '12', 'a', 'Zagreb', '12345678903', '01/234-5678', "
            "'ured@strojarnica.hr', '25.62', 'direktor', 'Ivo Ivić', 'Ana', 'Knjigić', "
            "'ana@strojarnica.hr', '098 123 4567') RETURNING ID")
        .toString();
}

// A movement line as the bookkeeper types it.
struct Stavka {
    // Written to VeznaOznaka. Lines with the same number belong together; an upgrade kept apart
    // from its asset takes another number.
    int ident;
    QDate datum;
    // The name of a row in OsnovnaDokumenti, in UTF-8; a null pointer leaves the line without a
    // document.
    const char* dokument;
    // Acquisition debit and credit, then correction debit and credit. They are texts so that an
    // empty one can mean "not entered", which differs from zero.
    QString nd, np, idu, ip;
    QString kolicina = {};
};

class OsnovnaTest : public ::testing::Test {
public:
    void SetUp() override {
        // The neutral hooks go in first, so that the connection set next is the one that stays.
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &knjigovodja();
        seam.allowUnscriptedNotices(true);
        QDir(program.path()).mkdir("izvjestaji");
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        // The environment outlives the fixture, while the temporary folder is deleted with it, so
        // each test has to set the path anew. The slash is added because path() ends without one.
        env.programFolder = program.path() + "/";
        env.userName = "knjigovodja";
        env.connection = &knjigovodja();
        // Each test keeps its cards in an entity of its own.
        ro = radnaOrganizacija(
            QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    }
    void TearDown() override {
        if (forma) {
            // Open edits are cancelled before the form is deleted, the lines first and then the
            // card they belong to.
            if (forma->qStavke && ado::InEditModes(forma->qStavke->State()))
                forma->qStavke->Cancel();
            if (ado::InEditModes(forma->qMain->State()))
                forma->qMain->Cancel();
            // The form was created without a parent, so no other widget deletes it.
            delete forma;
        }
        // The hooks are reset after the form is gone, so its destruction still runs with those the
        // test used.
        testsupport::postaviNeutralneKuke();
    }
    // The form is created on the first call and kept for the rest of the test; later calls only
    // switch the book.
    assets::TfrmOsnovnaKnjizenje* otvori(const QString& knjiga) {
        if (!forma) {
            forma = new assets::TfrmOsnovnaKnjizenje(nullptr, "Osnovna sredstva", ro);
            forma->RunCreate();
            forma->show();
        }
        // An unknown book name gives index -1, which clears the selection rather than failing
        // here.
        forma->cbKnjiga->setCurrentIndex(forma->cbKnjiga->findText(knjiga));
        return forma;
    }
    // click() does nothing on a disabled button, so callers check the state of the query
    // afterwards.
    void klik(framework::TDBNavigator* n, framework::TNavigateBtn b) { n->Button(b)->click(); }
    // A card with its lines (and, when given, its acquisition account), entered through the form;
    // answers its key.
    QString kartica(const QString& knjiga, const QString& naziv, const QString& skupina,
                    const QString& kontoIspravka, const QList<Stavka>& stavke, const QString& opis = {},
                    const QString& vijek = {}, const QDate& rasknjizenje = {},
                    const QString& kontoNabave = {}) {
        // The book is chosen before Insert, so the new card is started in that book.
        otvori(knjiga);
        klik(forma->dbnCommand, framework::nbInsert);
        EXPECT_EQ(forma->qMain->State(), ado::dsInsert);
        forma->qMain->FieldByName("Naziv").SetAsString(naziv);
        // Here and below, an argument left empty leaves its field as the form set it on Insert.
        if (!skupina.isEmpty())
            forma->qMain->FieldByName("AmortizacijskaSkupinaID")
                .SetAsString(sifra("OsnovnaAmortizacijskeSkupine", skupina));
        if (!kontoNabave.isEmpty())
            forma->qMain->FieldByName("KontoNabaveID").SetAsString(sifra("KontniPlan", kontoNabave, "Konto"));
        if (!kontoIspravka.isEmpty())
            forma->qMain->FieldByName("KontoIspravkaID")
                .SetAsString(sifra("KontniPlan", kontoIspravka, "Konto"));
        // The acquisition date comes from the first line, so the list must begin with the
        // acquisition. The empty QTime gives midnight.
        if (!stavke.isEmpty())
            forma->qMain->FieldByName("DatumNabave").SetValue(QDateTime(stavke.first().datum, QTime()));
        if (!opis.isEmpty())
            forma->qMain->FieldByName("Opis").SetAsString(opis);
        if (!vijek.isEmpty())
            forma->qMain->FieldByName("VijekTrajanja").SetAsString(vijek);
        if (rasknjizenje.isValid())
            forma->qMain->FieldByName("DatumRasknjizenja").SetValue(QDateTime(rasknjizenje, QTime()));
        // The header is posted before the lines are added, since they are lines of this saved
        // card.
        klik(forma->dbnPC, framework::nbPost);
        EXPECT_FALSE(ado::InEditModes(forma->qMain->State())) << seam.lastText().toStdString();
        const QString id = forma->qMain->FieldByName("ID").AsString();
        // A refused line is reported with the last dialog text, and the remaining lines are still
        // tried.
        for (const Stavka& s : stavke)
            EXPECT_TRUE(stavka(s)) << naziv.toStdString() << ": " << seam.lastText().toStdString();
        return id;
    }
    // A line of the current card; false when the form refused it.
    bool stavka(const Stavka& s) {
        ado::TADOQuery* q = forma->qStavke;
        q->Append();
        q->FieldByName("VeznaOznaka").SetAsInteger(s.ident);
        q->FieldByName("Datum").SetValue(QDateTime(s.datum, QTime()));
        if (s.dokument)
            q->FieldByName("DokumentID")
                .SetAsString(sifra("OsnovnaDokumenti", QString::fromUtf8(s.dokument)));
        const std::pair<const char*, QString> iznosi[] = {{"NabavniDugovniIznos", s.nd},
                                                          {"NabavniPotrazniIznos", s.np},
                                                          {"IspravakDugovniIznos", s.idu},
                                                          {"IspravakPotrazniIznos", s.ip},
                                                          {"Kolicina", s.kolicina}};
        // Only filled amounts are written, so a field without one keeps its value from Append.
        for (const auto& [polje, v] : iznosi)
            if (!v.isEmpty())
                q->FieldByName(polje).SetAsString(v);
        // The exception is dropped because the state checked below tells the outcome: a refused
        // post leaves the query in edit mode, whether it threw or not.
        try {
            q->Post();
        } catch (...) {
        }
        if (ado::InEditModes(q->State())) {
            // Without the cancel, the refused line would still be open when the next one is
            // appended.
            q->Cancel();
            return false;
        }
        return true;
    }

    testsupport::ScriptedDialogs seam;
    QTemporaryDir program;
    QString ro;
    // Null until otvori() is called, so a test that does not need the form does not create one.
    assets::TfrmOsnovnaKnjizenje* forma = nullptr;
};

// The ten assets of the year 2025 in the euro book: three groups (25 %, 50 %, 20 %), put into
// use before and within the year, an upgrade with its own identifier, a value increase on the
// same identifier, a full and a partial disposal, one put into use in December.
inline void desetSredstava(OsnovnaTest& t) {
    const QString euro = QStringLiteral("Osnovna sredstva u upotrebi");
    const QString A = QStringLiteral("Nematerijalna imovina, oprema, vozila, strojevi");
    const QString B = QStringLiteral("Računala, računalna oprema i programi, mobiteli");
    const QString C = QStringLiteral("Osnovno stado, osobni automobili");
    // At 25 % the asset loses 250.00 a month; counted from the month after its use began, April to
    // December 2024 is nine months, 2250.00.
    t.kartica(euro, "Tokarski stroj", A, "0292",
              {{1, QDate(2024, 3, 15), "Upotreba", "12000.00", {}, {}, {}},
               {1, QDate(2024, 12, 31), "Amortizacija", {}, {}, {}, "2250.00"}});
    t.kartica(euro, "Viličar", A, "0292", {{1, QDate(2025, 2, 10), "Upotreba", "30000.00", {}, {}, {}}});
    // The same count gives July to December, six months of 166.67, or 1000.00. The upgrade has
    // identifier 2 and so stands apart from the first line.
    t.kartica(euro, "Kompresor", A, "0292",
              {{1, QDate(2024, 6, 1), "Upotreba", "8000.00", {}, {}, {}},
               {1, QDate(2024, 12, 31), "Amortizacija", {}, {}, {}, "1000.00"},
               {2, QDate(2025, 5, 20), "Nadogradnja", "2400.00", {}, {}, {}}});
    // This increase keeps identifier 1, unlike the compressor's upgrade.
    t.kartica(euro, "Brusilica", A, "0292",
              {{1, QDate(2025, 1, 20), "Upotreba", "5000.00", {}, {}, {}},
               {1, QDate(2025, 8, 5), "Nadogradnja", "1000.00", {}, {}, {}}});
    // At 50 % a month is 62.50: eight months of 2023 make 500.00 and all of 2024 makes 750.00,
    // which leaves 250.00 for 2025.
    t.kartica(euro, "Laptop Dell", B, "0292",
              {{1, QDate(2023, 4, 12), "Upotreba", "1500.00", {}, {}, {}},
               {1, QDate(2023, 12, 31), "Amortizacija", {}, {}, {}, "500.00"},
               {1, QDate(2024, 12, 31), "Amortizacija", {}, {}, {}, "750.00"}},
              "URA-15/2023", "2");
    t.kartica(euro, "Server", B, "0292", {{1, QDate(2025, 3, 3), "Upotreba", "9999.99", {}, {}, {}}},
              "URA-7/2025", "2");
    // The sale credits the whole 800.00 and debits the whole 366.67, so both accounts of the asset
    // close at zero.
    t.kartica(euro, "Pisač", B, "0292",
              {{1, QDate(2024, 1, 15), "Upotreba", "800.00", {}, {}, {}},
               {1, QDate(2024, 12, 31), "Amortizacija", {}, {}, {}, "366.67"},
               {1, QDate(2025, 6, 15), "Prodaja", {}, "800.00", "366.67", {}, "1"}},
              "URA-3/2024", "2", QDate(2025, 6, 15));
    // One of two vehicles is sold: half of 40000.00 and half of 3333.33, rounded to 1666.67, leave
    // the card, and 20000.00 with 1666.66 remains.
    t.kartica(euro, "Dostavna vozila", C, "0293",
              {{1, QDate(2024, 7, 10), "Upotreba", "40000.00", {}, {}, {}, "2"},
               {1, QDate(2024, 12, 31), "Amortizacija", {}, {}, {}, "3333.33"},
               {1, QDate(2025, 9, 30), "Prodaja", {}, "20000.00", "1666.67", {}, "1"}});
    // Counted from the following month, as in the cards above, no month of 2025 is left for this
    // asset.
    t.kartica(euro, "Osobni automobil", C, "0293",
              {{1, QDate(2025, 12, 5), "Upotreba", "25000.00", {}, {}, {}}});
    // A fifth of 33333.33 does not divide into whole cents by month, so this card brings rounding
    // into play.
    t.kartica(euro, "Kombi", C, "0293", {{1, QDate(2025, 7, 1), "Upotreba", "33333.33", {}, {}, {}}});
}

inline QDate d(int g, int m, int dan) {
    return QDate(g, m, dan);
}

// The progress window of a run as it was painted: its caption, then each text with the bar's
// position of its range, in order (a repaint that shows nothing new is not counted).
class StanjaNapretka : public QObject {
public:
    // The filter sits on the application, so it sees the events of windows created later; the
    // application object must already exist.
    StanjaNapretka() { qApp->installEventFilter(this); }
    ~StanjaNapretka() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* p = qobject_cast<framework::TfrmProgress*>(o);
        // Returning false here and at the end lets each event go on to its window, so watching
        // changes nothing.
        if (!p || (e->type() != QEvent::Show && e->type() != QEvent::Paint))
            return false;
        // A window is added again with each event. QPointer turns null once the window is deleted,
        // which zatvoreni() relies on.
        prozori << p;
        // A bar from 0 that has not started reports -1, which qMax records as 0, for example "text
        // 0/10".
        const QString stanje = e->type() == QEvent::Show ? p->windowTitle()
                                                         : QStringLiteral("%1 %2/%3")
                                                               .arg(p->Label1->text())
                                                               .arg(qMax(0, p->Progress->value()))
                                                               .arg(p->Progress->maximum());
        // A paint without label text is skipped. Only the last entry is compared, so a state that
        // returns after another one is recorded again.
        if (!p->Label1->text().isEmpty() || e->type() == QEvent::Show)
            if (stanja.isEmpty() || stanja.last() != stanje)
                stanja << stanje;
        return false;
    }
    // Also true when no progress window was seen at all, so a test should check stanja as well.
    bool zatvoreni() const {
        for (const QPointer<framework::TfrmProgress>& p : prozori)
            if (p && p->isVisible())
                return false;
        return true;
    }
    QStringList stanja;
    QList<QPointer<framework::TfrmProgress>> prozori;
};

} // namespace ostest
