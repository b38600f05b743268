// Employees' identifiers and the facsimile on documents; receipt template placeholders and
// the storno check, on the test database.
#include "funkcije/Djelatnici.h"
#include "funkcije/IzborDjelatnikaZaFaksimil.h"
#include "funkcije/POSRacuniKonstante.h"
#include "shell/IzborAutorizacijaKorisnika.h"

#include "platform/ado/TADOConnection.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace funkcije;

namespace {

// Fixture for the tests that need the database. It has no SetUp, so a test that counts or lists
// rows first empties the tables it depends on. The dialogs member lives as long as the test, so
// handlers and answers have to be queued before the call that opens the dialog. IDs are kept
// braced and in upper case, as the routines return them, and g() turns them back into SQL.
class Djelatnici : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::ScriptedDialogs dialogs;

    QString id(const QString& sql) { return "{" + conn.ExecuteScalar(sql).toString().toUpper() + "}"; }
    // The posting statuses are the administrator's rows.
    QString idAdministratora(const QString& sql) {
        return "{" + testsupport::connOwner().ExecuteScalar(sql).toString().toUpper() + "}";
    }
    // Takes the 36 characters between the braces and quotes them. The ID must be braced: a bare
    // one would lose its first character.
    static QString g(const QString& id) { return "'" + id.mid(1, 36) + "'"; }
    // ident and magnetni go into the statement as they are, so the caller writes the SQL quotes or
    // NULL himself. That lets a test tell an empty text from a missing value.
    QString djelatnik(const QString& ident, const QString& magnetni, int neaktivan) {
        return id("INSERT INTO FakturiranjeDjelatnici (Naziv, Identifikator, IdentifikatorMagnetni, "
                  "NijeAktivan) VALUES "
                  "('D', " +
                  ident + ", " + magnetni + ", " + QString::number(neaktivan) + ") RETURNING ID");
    }
};

} // namespace

TEST_F(Djelatnici, CardIdentifiers) {
    // The duplicates are counted over the whole table, so employees left by other tests would
    // change the numbers.
    conn.Execute("DELETE FROM FakturiranjeDjelatnici");
    const QString a = djelatnik("'111'", "'M1'", 0);
    const QString b = djelatnik("'111'", "''", 0);
    djelatnik("'222'", "''", 1);
    djelatnik("'222'", "''", 1);
    const QString c = djelatnik("''", "'M2'", 0);
    djelatnik("''", "NULL", 0);
    // Counts identifiers and not employees: "111" has two active holders and counts once, "222"
    // belongs to inactive employees only, and empty ones do not count. Among the magnetic ones M1
    // and M2 differ, which gives 0.
    EXPECT_EQ(BrojDuplihIdentifikatoraDjelatnika(conn, false), 1);
    EXPECT_EQ(BrojDuplihIdentifikatoraDjelatnika(conn, true), 0);
    EXPECT_TRUE(PostojiDjelatnik(conn, a));
    EXPECT_FALSE(PostojiDjelatnik(conn, ""));
    EXPECT_FALSE(PostojiDjelatnik(conn, "{0D0D0D0D-0000-4000-8000-000000000001}"));

    EXPECT_TRUE(IdentifikatorDjelatnikaZauzet(conn, a, "111", false)); // b holds it too
    EXPECT_FALSE(IdentifikatorDjelatnikaZauzet(conn, a, "M1", true));  // his own
    EXPECT_TRUE(IdentifikatorDjelatnikaZauzet(conn, c, "M1", true));
    EXPECT_FALSE(IdentifikatorDjelatnikaZauzet(conn, c, "222", false)); // only inactive ones hold it
    EXPECT_FALSE(IdentifikatorDjelatnikaZauzet(conn, c, "", false));
    EXPECT_TRUE(IdentifikatorDjelatnikaZauzet(conn, "", "111", false)); // without an ID: more than one
    EXPECT_FALSE(IdentifikatorDjelatnikaZauzet(conn, "", "M1", true));
    Q_UNUSED(b);
}

TEST_F(Djelatnici, FacsimileOnADocument) {
    // Headers are removed before the statuses they may refer to. With StatusiKnjizenja empty, the
    // first call below meets a table without the "Z" status.
    testsupport::vlasnikVeze(conn).Execute(
        "DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja; DELETE FROM StatusiKnjizenja");
    const QString a = djelatnik("NULL", "NULL", 0), b = djelatnik("NULL", "NULL", 0);
    const QString z = id("INSERT INTO FakturiranjeZaglavlja (Broj) VALUES (1) RETURNING ID");
    EXPECT_FALSE(PostaviFaksimilNaDokumentu(conn, true, z, a)); // no "Z" status in the code table
    const QString zak = idAdministratora(
        "INSERT INTO StatusiKnjizenja (Oznaka, Naziv) VALUES ('Z', 'Zaključen dokument') RETURNING ID");
    // Reads the three facsimile columns as one text, "1|true|ID" when switched on and "-|false|-"
    // when off. Each NULL is replaced, because one NULL would make the whole text NULL.
    auto stanje = [&] {
        return conn
            .ExecuteScalar("SELECT ISNULL(Faksimil_Ispisi::text, '-') || '|' || (Faksimil_DatumUkljucenja IS "
                           "NOT NULL)::text "
                           "|| '|' || ISNULL(upper(Faksimil_DjelatnikID::text), '-') FROM "
                           "FakturiranjeZaglavlja WHERE ID = " +
                           g(z))
            .toString();
    };
    ASSERT_TRUE(PostaviFaksimilNaDokumentu(conn, true, z, a));
    EXPECT_EQ(stanje(), "1|true|" + a.mid(1, 36));
    // The result true does not mean that something changed: switching off by anyone but the
    // employee who switched it on leaves the columns alone and still returns true. The state
    // therefore has to be read back after each call.
    EXPECT_TRUE(PostaviFaksimilNaDokumentu(conn, false, z, b)); // another employee: nothing changes
    EXPECT_EQ(stanje(), "1|true|" + a.mid(1, 36));
    conn.Execute("UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = " + g(zak));
    EXPECT_TRUE(PostaviFaksimilNaDokumentu(conn, false, z, a)); // closed: nothing changes
    EXPECT_EQ(stanje(), "1|true|" + a.mid(1, 36));
    testsupport::vlasnikVeze(conn).Execute("UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = NULL");
    // Open again and asked by the same employee, the call now clears all three columns, the date
    // and the employee included.
    EXPECT_TRUE(PostaviFaksimilNaDokumentu(conn, false, z, a));
    EXPECT_EQ(stanje(), "-|false|-");
    EXPECT_FALSE(PostaviFaksimilNaDokumentu(conn, true, "", a));
    EXPECT_TRUE(dialogs.shown().isEmpty());

    const QString pomoc = DohvatiPomocZaFaksimil();
    // Length, beginning and end together pin the help text without repeating it here. A change to
    // its wording will usually need a new length.
    EXPECT_EQ(pomoc.size(), 711);
    EXPECT_TRUE(pomoc.startsWith(QString::fromUtf8("Rad s faksimilom (slika pečata i potpisa):\r\n---")));
    EXPECT_TRUE(pomoc.endsWith("   -> Isključi ispis faksimila na dokumentu"));
}

TEST(POSRacuniKonstante, PlaceholdersOfTemplates) {
    // A placeholder may carry [length] or [start,length]; what is missing or not a number falls
    // back to start 1 and length 40, each on its own, so [a,7] gives 1 and 7, and [3,b] gives 3
    // and 40. An unclosed bracket is not part of the placeholder. The first occurrence with a
    // bracket wins over an earlier one without.
    const struct {
        QString predlozak, naziv;
        QString rNaziv;
        int pocetak, duljina;
    } slucajevi[] = {
        {"x #Roba#[30] y", "#Roba#", "#Roba#[30]", 1, 30},
        {"#RO_Naziv#[5,20]", "#RO_Naziv#", "#RO_Naziv#[5,20]", 5, 20},
        {"#Roba#", "#Roba#", "#Roba#", 1, 40},
        {"#Roba#[x]", "#Roba#", "#Roba#[x]", 1, 40},
        {"#Roba#[a,7]", "#Roba#", "#Roba#[a,7]", 1, 7},
        {"#Roba#[3,b]", "#Roba#", "#Roba#[3,b]", 3, 40},
        {"#Roba#[12", "#Roba#", "#Roba#", 1, 40},
        {"#Roba# i #Roba#[8]", "#Roba#", "#Roba#[8]", 1, 8},
        {"#Roba#[8] i #Roba#[9]", "#Roba#", "#Roba#[8]", 1, 8},
    };
    for (const auto& s : slucajevi) {
        // The 40 is the length used when the template gives none. The returned Naziv includes the
        // bracket, so it is the full text as it stands in the template.
        const auto r = POSRacuniParsirajKonstantu(s.predlozak, s.naziv, 40);
        EXPECT_EQ(r.Naziv, s.rNaziv) << s.predlozak.toStdString();
        EXPECT_EQ(r.Pocetak, s.pocetak) << s.predlozak.toStdString();
        EXPECT_EQ(r.Duljina, s.duljina) << s.predlozak.toStdString();
    }
}

TEST_F(Djelatnici, CancelledReceipts) {
    const QString a = id("INSERT INTO POSBlagajnaZaglavlja (Broj) VALUES (1) RETURNING ID");
    const QString b = id("INSERT INTO POSBlagajnaZaglavlja (Broj) VALUES (2) RETURNING ID");
    // A cancellation is a receipt of its own that points to the cancelled one through
    // StorniranoZaglavljeID. Two of them point to a and none to b.
    conn.Execute("INSERT INTO POSBlagajnaZaglavlja (Broj, StorniranoZaglavljeID) VALUES (3, " + g(a) +
                 "), (4, " + g(a) + ")");
    EXPECT_TRUE(POSRacunStorniran(conn, a)); // cancelled twice still counts
    EXPECT_FALSE(POSRacunStorniran(conn, b));
    // A text that is no GUID gives false and not a database error.
    EXPECT_FALSE(POSRacunStorniran(conn, "nije GUID"));
}

TEST_F(Djelatnici, FacsimileAuthorisationDialog) {
    conn.Execute("DELETE FROM FakturiranjeDjelatnici");
    // Nobody with a name, password and signature picture, active.
    conn.Execute("INSERT INTO FakturiranjeDjelatnici (Naziv, Ime, Faksimil_LozinkaZaUkljucenje, "
                 "Faksimil_SlikaPotpisa, NijeAktivan) VALUES "
                 "('A', 'Ana', crypt('ana1', gen_salt('bf')), 'a.png', 1), ('B', 'Bruno', '', 'b.png', 0), "
                 "('C', 'Cvita', crypt('c1', gen_salt('bf')), NULL, 0)");
    dialogs.onShownDialog([](QDialog&) {});
    // Ana is inactive, Bruno has no password and Cvita no signature picture, so nobody can be
    // offered. The message comes up and the result is an empty ID.
    dialogs.answer(QMessageBox::Ok, QString::fromUtf8("Nisu definirani djelatnici za uključenje faksimila"));
    EXPECT_EQ(AutorizirajDjelatnikaZaFaksimil(conn), "");
    EXPECT_EQ(dialogs.pendingAnswers(), 0);

    const QString zora = id(
        "INSERT INTO FakturiranjeDjelatnici (Naziv, Ime, Faksimil_LozinkaZaUkljucenje, "
        "Faksimil_SlikaPotpisa) VALUES ('Z', 'Zora', crypt('Tajna', gen_salt('bf')), 'z.png') RETURNING ID");
    const QString dario =
        id("INSERT INTO FakturiranjeDjelatnici (Naziv, Ime, Faksimil_LozinkaZaUkljucenje, "
           "Faksimil_SlikaPotpisa) VALUES ('D', 'Dario', crypt('d2', gen_salt('bf')), 'd.png') RETURNING ID");
    // Builds a handler that picks a name, types a password and confirms. The texts are captured by
    // value because the handler runs later, when the dialog is shown; imena is only a pointer, so
    // the list it fills must outlive the dialog.
    auto pokusaj = [](const QString& ime, const QString& lozinka, QStringList* imena = nullptr) {
        return [=](QDialog& d) {
            auto& f = static_cast<TfrmIzborDjelatnikaZaFaksimil&>(d);
            if (imena)
                for (int i = 0; i < f.cmbDjelatnici->count(); ++i)
                    *imena << f.cmbDjelatnici->itemText(i);
            f.cmbDjelatnici->setCurrentText(ime);
            f.edtFaksimil_LozinkaZaUkljucenje->setText(lozinka);
            f.btnIzaberi->click();
        };
    };
    // Ordered by Naziv; a wrong password (case counts) shows the message and the dialog again;
    // another employee's password does not pass either.
    QStringList imena;
    // The steps are queued in the order they will happen, dialog and message in turn, as the call
    // further down returns only when the dialog is over. "tajna" fails by its case, and "d2" is
    // Dario's password, not Zora's.
    dialogs.onShownDialog(pokusaj("Zora", "tajna", &imena));
    dialogs.answer(QMessageBox::Ok, "Neispravna autorizacija.");
    dialogs.onShownDialog(pokusaj("Zora", "d2"));
    dialogs.answer(QMessageBox::Ok, "Neispravna autorizacija.");
    dialogs.onShownDialog([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Autorizacija djelatnika za ažuriranje faksimila"));
        pokusaj("Zora", "Tajna")(d);
    });
    EXPECT_EQ(AutorizirajDjelatnikaZaFaksimil(conn), zora);
    // The box shows Ime, while the order comes from Naziv: D for Dario, then Z for Zora. The three
    // employees from the first part are not offered.
    EXPECT_EQ(imena, (QStringList{"Dario", "Zora"}));
    EXPECT_EQ(dialogs.pendingAnswers(), 0);

    // Odustani ends it empty; Esc alone does not close the dialog.
    dialogs.onShownDialog([](QDialog& d) {
        // QDialog closes on Escape by default, so the dialog has to hold that key back. sendEvent
        // delivers the key at once, which is why the visibility can be checked on the next line.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&d, &esc);
        EXPECT_TRUE(d.isVisible());
        static_cast<TfrmIzborDjelatnikaZaFaksimil&>(d).btnZatvori->click();
    });
    EXPECT_EQ(AutorizirajDjelatnikaZaFaksimil(conn), "");
    Q_UNUSED(dario);
}

TEST(AutorizirajKorisnika, ResultsOfTheAuthorisationDialog) {
    testsupport::ScriptedDialogs dialogs;
    const struct {
        QList<int> rezultati; // what the dialog ends with, one per showing
        bool odobreno;
    } slucajevi[] = {
        {{QDialog::Accepted}, true},
        {{QDialog::Rejected}, false},
        {{3}, false},                      // refused, its message already shown
        {{5, 9, QDialog::Accepted}, true}, // any other result shows it again
    };
    for (const auto& s : slucajevi) {
        // Queues one handler per expected showing: {5, 9, Accepted} needs three, as 5 and 9 only
        // bring the dialog up again.
        for (int r : s.rezultati)
            dialogs.onDialog([r](QDialog& d) {
                // Checked at each showing, so the title, the filters and the description have to
                // be set again when the dialog is repeated.
                auto& a = static_cast<shell::TfrmIzborAutorizacijaKorisnika&>(d);
                EXPECT_EQ(a.windowTitle(), "Storno");
                EXPECT_EQ(a.filterPravaModuli, "Modul = 'POS blagajna'");
                EXPECT_EQ(a.opisPrava, "storno");
                EXPECT_TRUE(a.filterKorisniciSamoDBO);
                return r;
            });
        EXPECT_EQ(AutorizirajKorisnika("", "Modul = 'POS blagajna'", "Storno", "storno", true), s.odobreno);
    }
}
