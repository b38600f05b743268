#pragma once

// The fixture step every payroll suite enters its employees with: the employee record opened as
// the ribbon opens it for the module ("Plaće - Djelatnici", "Drugi dohoci - Djelatnici"), a new
// employee typed on "Osnovno", his residence, tax-relief period (the children ticked, so that the
// form works the factor from the shipped coefficients), work place and contribution and tax
// groups each added and saved through the navigator of its page, then the employee saved.
// The form's own rules and defaults apply, as for the clerk; a refusal fails the test with the
// form's message.

#include "framework/TDBNavigator.h"
#include "masterdata/PravaKorisnika.h"
#include "masterdata/Sifarnici.h"
#include "payroll/hr/Oslobodjenja.h"
#include "payroll/hr/TfrmKadrovskaDjelatnici.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSet>
#include <QVariant>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace hrtest {

// What the clerk enters for one employee. Registry rows are named as the lookups show them.
struct NoviDjelatnik {
    QString prezime;
    QString oib;                 // empty: none
    QString radnaOrganizacijaID; // the entity the window is opened on
    QString modul = QStringLiteral("Plaće");
    QString ime = QStringLiteral("Test");
    QDate od{2020, 1, 1}; // from-date of every dated row
    QString opcina;       // of the residence; empty: no residence
    QString adresa = QStringLiteral("Ilica 1");
    QString mjesto;            // empty: the municipality's name
    bool drugiDohodak = false; // the work place pays other income instead of salary
    QString radnoMjesto = QStringLiteral("Računovođa");
    QString opcinaRada = QStringLiteral("Zagreb");
    QString radnoVrijeme = QStringLiteral("Puno radno vrijeme");
    QVariant brojBodova = 0;
    QVariant koeficijentRada = 1;
    bool oslobodjenje = true; // a tax-relief period with the personal factor 1
    int djeca = 0;            // children ticked on it
    bool potvrda = true;      // its "Potvrda unosa" left ticked (the record's default)
    QString grupaDoprinosa;   // empty: none
    QString grupaPoreza;      // empty: none
    // Other fields of the employee row, as their edits write them (bank, account, way of payment...).
    QList<std::pair<QString, QVariant>> polja;
};

namespace upis {

inline QString sifra(ado::TADOConnection& c, const QString& tablica, const QString& stupac,
                     const QString& v) {
    const QString r = c.ExecuteScalar("SELECT ID::text FROM " + tablica + " WHERE " + stupac + " = '" +
                                      QString(v).replace("'", "''") + "' ORDER BY ID LIMIT 1")
                          .toString();
    EXPECT_FALSE(r.isEmpty()) << tablica.toStdString() << ": " << v.toStdString();
    return r;
}

inline void klik(framework::TDBNavigator* n, framework::TNavigateBtn b) {
    ASSERT_TRUE(n);
    n->Button(b)->click();
}

} // namespace upis

// A valid OIB of ten digits given (its ISO 7064 MOD 11,10 check digit appended).
inline QString ispravanOIB(const QString& deset) {
    int a = 10;
    for (QChar c : deset) {
        a = (a + c.digitValue()) % 10;
        if (a == 0)
            a = 10;
        a = (a * 2) % 11;
    }
    const int k = 11 - a;
    return deset + QString::number(k == 10 ? 0 : k);
}

// The record refuses a second employee of the entity with an OIB: the suite's tests share its
// database, so the OIB an earlier test gave one of the entity's employees is released (cleared,
// as the administrator would correct it) before a later test enters it again. Within one test
// the record's refusal stands.
inline void oslobodiOIB(const QString& ro, const QString& oib) {
    static QString test;
    static QSet<QString> upisani;
    const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString ovaj =
        t ? QString::fromUtf8(t->test_suite_name()) + "." + QString::fromUtf8(t->name()) : QString();
    if (ovaj != test) {
        test = ovaj;
        upisani.clear();
    }
    const QString kljuc = ro + "/" + oib;
    if (oib.isEmpty() || upisani.contains(kljuc))
        return;
    upisani.insert(kljuc);
    testsupport::connOwner().Execute(
        "UPDATE KadrovskaDjelatnici SET OIB = NULL WHERE OIB = '" + QString(oib).replace("'", "''") +
        "' AND ID IN (SELECT DjelatnikID FROM KadrovskaDjelatniciRadnaMjesta WHERE RadnaOrganizacijaID = '" +
        QString(ro).remove('{').remove('}') + "')");
}

// The post office of the municipality's seat, which the residence page asks for: the shipped one,
// else entered in the register "Pošte" by the holder of the shared registers' right (the post
// offices of the suites' municipalities that no installation ships).
inline QString postaOpcine(ado::TADOConnection& c, const QString& opcina) {
    const QString postoji = c.ExecuteScalar("SELECT ID::text FROM Poste WHERE Naziv = '" +
                                            QString(opcina).replace("'", "''") + "' ORDER BY ID LIMIT 1")
                                .toString();
    if (!postoji.isEmpty())
        return postoji;
    static const std::pair<const char*, const char*> kBrojevi[] = {{"Bjelovar", "43000"},
                                                                   {"Samobor", "10430"}};
    QString broj;
    for (const auto& [o, b] : kBrojevi)
        if (opcina == QString::fromUtf8(o))
            broj = QString::fromLatin1(b);
    if (broj.isEmpty()) {
        ADD_FAILURE() << opcina.toStdString() << ": the number of its post office is not known here";
        return {};
    }
    // Given for the entry alone: the suite's clerk keeps the rights he had.
    const QString vazni = QStringLiteral("VazniMaticniIFiskalniPodaci");
    const bool imao = masterdata::ImaPravo(c, vazni);
    if (!imao)
        testsupport::dajOpcePravo(vazni);
    const auto vrati = qScopeGuard([&] {
        if (!imao)
            testsupport::oduzmiOpcePravo(vazni);
    });
    masterdata::TfrmSifarnik f(nullptr, QString(), *masterdata::NadjiSifarnik("TfrmMaticniPoste"));
    f.RunCreate();
    f.show();
    f.dbnCommand->Button(framework::nbInsert)->click();
    f.qMain->FieldByName("Broj").SetAsString(broj);
    f.qMain->FieldByName("Naziv").SetAsString(opcina);
    f.dbnPC->Button(framework::nbPost)->click();
    if (f.qMain->State() != ado::dsBrowse) {
        ADD_FAILURE() << opcina.toStdString() << ": its post office was not saved";
        f.qMain->Cancel();
        return {};
    }
    return f.qMain->FieldByName("ID").AsString().remove('{').remove('}').toLower();
}

// Enters the employee through the employee record on the program's connection; answers his key
// (lower case, no braces), empty when the form refused him.
inline QString upisiDjelatnika(ado::TADOConnection& c, const NoviDjelatnik& n) {
    using framework::nbInsert;
    using framework::nbPost;
    using upis::klik;
    oslobodiOIB(n.radnaOrganizacijaID, n.oib);
    // Looked up (or entered) before the record is opened: another window's entry waits for its own.
    const QString posta = n.opcina.isEmpty() ? QString() : postaOpcine(c, n.opcina);
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    const auto datum = [&n] { return QDateTime(n.od, QTime()); };
    auto forma =
        std::make_unique<payroll::hr::TfrmKadrovskaDjelatnici>(nullptr, n.modul, n.radnaOrganizacijaID);
    forma->RunCreate();
    forma->show();
    QApplication::setActiveWindow(forma.get());
    // Whatever the record refused is dropped with the window, also when a step throws, so that no
    // entry of it stays open for the windows after it.
    const auto odustani = qScopeGuard([&] {
        for (ado::TADOQuery* q : forma->Djeca())
            if (ado::InEditModes(q->State()))
                q->Cancel();
        if (ado::InEditModes(forma->qMain->State())) {
            poruke.answer(QMessageBox::No, QStringLiteral("Želite spremiti promjene?"));
            forma->qMain->Cancel();
        }
    });
    const auto navigator = [&forma](ado::TADOQuery* q) {
        auto* nav = forma->findChild<framework::TDBNavigator*>("dbn" + q->Name().mid(1));
        EXPECT_TRUE(nav) << q->Name().toStdString();
        return nav;
    };
    bool odbijeno = false;
    const auto redak = [&](ado::TADOQuery* q, const QString& stranica,
                           const QList<std::pair<QString, QVariant>>& polja,
                           const std::function<void()>& zatim = {}) {
        if (odbijeno)
            return;
        forma->PrikaziStranicu(stranica);
        QApplication::processEvents();
        klik(navigator(q), nbInsert);
        if (q->State() != ado::dsInsert) {
            ADD_FAILURE() << n.prezime.toStdString() << ", " << stranica.toStdString()
                          << ": no new row: " << poruke.lastText().toStdString();
            odbijeno = true;
            return;
        }
        for (const auto& [p, v] : polja)
            q->FieldByName(p).SetAsVariant(v);
        if (zatim)
            zatim();
        klik(navigator(q), nbPost);
        if (ado::InEditModes(q->State())) {
            ADD_FAILURE() << n.prezime.toStdString() << ", " << stranica.toStdString()
                          << ": refused: " << poruke.lastText().toStdString();
            odbijeno = true;
        }
    };

    klik(forma->dbnCommand, nbInsert);
    if (forma->qMain->State() != ado::dsInsert) {
        ADD_FAILURE() << n.prezime.toStdString() << ": no new employee: " << poruke.lastText().toStdString();
        return {};
    }
    forma->qMain->FieldByName("Ime").SetAsString(n.ime);
    forma->qMain->FieldByName("Prezime").SetAsString(n.prezime);
    if (!n.oib.isEmpty())
        forma->qMain->FieldByName("OIB").SetAsString(n.oib);
    for (const auto& [p, v] : n.polja)
        forma->qMain->FieldByName(p).SetAsVariant(v);

    if (!n.opcina.isEmpty()) {
        redak(forma->qPrebivalista, QStringLiteral("Prebivališta"),
              {{"OdDatuma", datum()},
               {"Adresa", n.adresa},
               {"Mjesto", n.mjesto.isEmpty() ? n.opcina : n.mjesto},
               {"PostaID", posta},
               {"OpcinaID", upis::sifra(c, "Opcine", "Naziv", n.opcina)}});
    }
    if (n.oslobodjenje)
        redak(forma->qOslobodjenja, QStringLiteral("Osobni odbitak"),
              {{"OdDatuma", datum()},
               {"PotvrdaPodatakaDjelatniciOslobodjenja", n.potvrda ? QVariant() : QVariant(0)}},
              [&] {
                  for (int i = 0; i < n.djeca; ++i) {
                      const QString box = QStringLiteral("chk%1Dijete")
                                              .arg(QString::fromLatin1(payroll::hr::RedniBrojeviDjece()[i]));
                      auto* b = forma->findChild<QCheckBox*>(box);
                      ASSERT_TRUE(b) << box.toStdString();
                      b->click();
                  }
              });
    QList<std::pair<QString, QVariant>> rm{{"OdDatuma", datum()}};
    if (n.drugiDohodak) {
        rm << std::pair<QString, QVariant>{"PrimaDrugiDohodak", 1};
    } else {
        rm << std::pair<QString, QVariant>{"PrimaPlacu", 1}
           << std::pair<QString, QVariant>{"RadnoMjestoID",
                                           upis::sifra(c, "KadrovskaRadnaMjesta", "Naziv", n.radnoMjesto)}
           << std::pair<QString, QVariant>{"OpcinaRadaID", upis::sifra(c, "Opcine", "Naziv", n.opcinaRada)}
           << std::pair<QString, QVariant>{"RadnoVrijemeID",
                                           upis::sifra(c, "KadrovskaRadnaVremena", "Naziv", n.radnoVrijeme)}
           << std::pair<QString, QVariant>{"KoeficijentRada", n.koeficijentRada}
           << std::pair<QString, QVariant>{"BrojBodova", n.brojBodova};
    }
    redak(forma->qRadnaMjesta, QStringLiteral("Radna mjesta"), rm);
    if (!n.grupaDoprinosa.isEmpty())
        redak(n.drugiDohodak ? forma->qDoprinosiZaDrugeDohotke : forma->qDoprinosiZaPlace,
              QStringLiteral("Doprinosi"),
              {{"VaziOdDatuma", datum()},
               {"GrupaDoprinosaID", upis::sifra(c, "PlacaGrupaDoprinosa", "Naziv", n.grupaDoprinosa)}});
    if (!n.grupaPoreza.isEmpty())
        redak(n.drugiDohodak ? forma->qPoreziZaDrugeDohotke : forma->qPoreziZaPlace, QStringLiteral("Porezi"),
              {{"VaziOdDatuma", datum()},
               {"GrupaPorezaID", upis::sifra(c, "PlacaGrupaPoreza", "Naziv", n.grupaPoreza)}});

    QString id;
    if (!odbijeno) {
        klik(forma->dbnPC, nbPost);
        if (ado::InEditModes(forma->qMain->State()))
            ADD_FAILURE() << n.prezime.toStdString() << ": not saved: " << poruke.lastText().toStdString();
        else
            id = forma->qMain->FieldByName("ID").AsString().remove('{').remove('}').toLower();
    }
    return id;
}

// A change recorded on a page of an employee's record from a day on, as the clerk records it:
// the employee found in the module's list, "Izmjeni", the page's last period closed the day
// before (its "Do datuma:"; a page of groups keeps its rows), a new row from the day with the fields given
// (and the children ticked on the relief page), saved through the page's navigator, then the employee saved.
// False when the record refused a step, with the test failed by its message.
inline bool noviPeriod(const QString& ro, const QString& djelatnikID,
                       ado::TADOQuery* payroll::hr::TfrmKadrovskaDjelatnici::*upit, const QString& stranica,
                       const QDate& od, const QList<std::pair<QString, QVariant>>& polja, int djeca = 0,
                       const QString& modul = QStringLiteral("Plaće")) {
    using framework::nbEdit;
    using framework::nbInsert;
    using framework::nbPost;
    using upis::klik;
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    auto forma = std::make_unique<payroll::hr::TfrmKadrovskaDjelatnici>(nullptr, modul, ro);
    forma->RunCreate();
    forma->show();
    QApplication::setActiveWindow(forma.get());
    const auto odustani = qScopeGuard([&] {
        for (ado::TADOQuery* q : forma->Djeca())
            if (ado::InEditModes(q->State()))
                q->Cancel();
        if (ado::InEditModes(forma->qMain->State())) {
            poruke.answer(QMessageBox::No, QStringLiteral("Želite spremiti promjene?"));
            forma->qMain->Cancel();
        }
    });
    if (!forma->qMain->Locate("ID", QVariant(djelatnikID))) {
        ADD_FAILURE() << djelatnikID.toStdString() << ": not in the list of " << modul.toStdString();
        return false;
    }
    ado::TADOQuery* q = (*forma).*upit;
    auto* nav = forma->findChild<framework::TDBNavigator*>("dbn" + q->Name().mid(1));
    if (!nav) {
        ADD_FAILURE() << q->Name().toStdString() << ": no navigator";
        return false;
    }
    const auto neuspjeh = [&](const char* korak) {
        ADD_FAILURE() << stranica.toStdString() << ", " << korak << ": " << poruke.lastText().toStdString();
        return false;
    };
    forma->PrikaziStranicu(stranica);
    QApplication::processEvents();
    klik(forma->dbnCommand, nbEdit);
    // A page of dated periods closes the one before; a page of groups takes the newest by its date.
    if (od.isValid() && !q->IsEmpty() && q->FindField(QStringLiteral("DoDatuma"))) {
        q->Last();
        klik(nav, nbEdit);
        if (!ado::InEditModes(q->State()))
            return neuspjeh("the last row not opened");
        q->FieldByName("DoDatuma").SetAsVariant(QDateTime(od.addDays(-1), QTime()));
        klik(nav, nbPost);
        if (ado::InEditModes(q->State()))
            return neuspjeh("the last row not closed");
    }
    klik(nav, nbInsert);
    if (q->State() != ado::dsInsert)
        return neuspjeh("no new row");
    if (od.isValid())
        q->FieldByName(q->FindField(QStringLiteral("OdDatuma")) ? QStringLiteral("OdDatuma")
                                                                : QStringLiteral("VaziOdDatuma"))
            .SetAsVariant(QDateTime(od, QTime()));
    for (const auto& [p, v] : polja)
        q->FieldByName(p).SetAsVariant(v);
    for (int i = 0; i < djeca; ++i)
        if (auto* b = forma->findChild<QCheckBox*>(
                QStringLiteral("chk%1Dijete").arg(QString::fromLatin1(payroll::hr::RedniBrojeviDjece()[i]))))
            b->click();
    klik(nav, nbPost);
    if (ado::InEditModes(q->State()))
        return neuspjeh("the new row refused");
    klik(forma->dbnPC, nbPost);
    if (ado::InEditModes(forma->qMain->State()))
        return neuspjeh("the employee not saved");
    return true;
}

// Fields of an employee changed as the clerk changes them: the employee found in the module's
// list, "Izmjeni", the fields typed into the employee's own pages (no page query given) or into
// the last row of the page's query ("Izmjeni" of its navigator, saved through it), then the
// employee saved. False when the record refused, with the test failed by its message.
inline bool promijeni(const QString& ro, const QString& djelatnikID,
                      ado::TADOQuery* payroll::hr::TfrmKadrovskaDjelatnici::*upit,
                      const QList<std::pair<QString, QVariant>>& polja,
                      const QString& modul = QStringLiteral("Plaće")) {
    using framework::nbEdit;
    using framework::nbPost;
    using upis::klik;
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    auto forma = std::make_unique<payroll::hr::TfrmKadrovskaDjelatnici>(nullptr, modul, ro);
    forma->RunCreate();
    forma->show();
    QApplication::setActiveWindow(forma.get());
    const auto odustani = qScopeGuard([&] {
        for (ado::TADOQuery* q : forma->Djeca())
            if (ado::InEditModes(q->State()))
                q->Cancel();
        if (ado::InEditModes(forma->qMain->State())) {
            poruke.answer(QMessageBox::No, QStringLiteral("Želite spremiti promjene?"));
            forma->qMain->Cancel();
        }
    });
    const auto neuspjeh = [&](const char* korak) {
        ADD_FAILURE() << djelatnikID.toStdString() << ", " << korak << ": "
                      << poruke.lastText().toStdString();
        return false;
    };
    if (!forma->qMain->Locate("ID", QVariant(djelatnikID)))
        return neuspjeh("not in the module's list");
    klik(forma->dbnCommand, nbEdit);
    if (!ado::InEditModes(forma->qMain->State()))
        return neuspjeh("not opened for a change");
    if (upit) {
        ado::TADOQuery* q = (*forma).*upit;
        auto* nav = forma->findChild<framework::TDBNavigator*>("dbn" + q->Name().mid(1));
        if (!nav || q->IsEmpty())
            return neuspjeh("no row on the page");
        q->Last();
        klik(nav, nbEdit);
        if (!ado::InEditModes(q->State()))
            return neuspjeh("the row not opened");
        for (const auto& [p, v] : polja)
            q->FieldByName(p).SetAsVariant(v);
        klik(nav, nbPost);
        if (ado::InEditModes(q->State()))
            return neuspjeh("the row refused");
    } else {
        for (const auto& [p, v] : polja)
            forma->qMain->FieldByName(p).SetAsVariant(v);
    }
    klik(forma->dbnPC, nbPost);
    if (ado::InEditModes(forma->qMain->State()))
        return neuspjeh("the employee not saved");
    return true;
}

// The last row of a page of an employee's record deleted as the clerk deletes it: "Izmjeni", the
// row's "Obriši" answered Yes, the employee saved. False when the record refused.
inline bool obrisiRedak(const QString& ro, const QString& djelatnikID,
                        ado::TADOQuery* payroll::hr::TfrmKadrovskaDjelatnici::*upit,
                        const QString& modul = QStringLiteral("Plaće")) {
    using framework::nbDelete;
    using framework::nbEdit;
    using framework::nbPost;
    using upis::klik;
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    auto forma = std::make_unique<payroll::hr::TfrmKadrovskaDjelatnici>(nullptr, modul, ro);
    forma->RunCreate();
    forma->show();
    QApplication::setActiveWindow(forma.get());
    const auto odustani = qScopeGuard([&] {
        if (ado::InEditModes(forma->qMain->State())) {
            poruke.answer(QMessageBox::No, QStringLiteral("Želite spremiti promjene?"));
            forma->qMain->Cancel();
        }
    });
    ado::TADOQuery* q = (*forma).*upit;
    auto* nav = forma->findChild<framework::TDBNavigator*>("dbn" + q->Name().mid(1));
    if (!forma->qMain->Locate("ID", QVariant(djelatnikID)) || !nav || q->IsEmpty()) {
        ADD_FAILURE() << djelatnikID.toStdString() << ": no row to delete";
        return false;
    }
    klik(forma->dbnCommand, nbEdit);
    q->Last();
    const int prije = q->RecordCount();
    poruke.answer(QMessageBox::Yes);
    klik(nav, nbDelete);
    klik(forma->dbnPC, nbPost);
    if (q->RecordCount() != prije - 1 || ado::InEditModes(forma->qMain->State())) {
        ADD_FAILURE() << djelatnikID.toStdString() << ": not deleted: " << poruke.lastText().toStdString();
        return false;
    }
    return true;
}

} // namespace hrtest
