// The access password of a business entity, answered through the scripted dialogs.
#include "funkcije/LozinkaPoslovnogSubjekta.h"

#include "platform/ado/TADOConnection.h"
#include "shell/SettingsPassword.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QInputDialog>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace funkcije;

// Creates one entity without a password and one with a stored password through the owner
// connection, then checks both over the main connection. Each dialog answer is scripted before the
// call that consumes it, so the order of the pairs matters. The refusal messages accumulate in one
// recorder and are counted at the end.
TEST(LozinkaPoslovnogSubjekta, AskedOnceAndComparedExactly) {
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::ScriptedDialogs dialogs;
    const QString bez =
        "{" +
        testsupport::connOwner()
            .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Bez lozinke') RETURNING ID")
            .toString()
            .toUpper() +
        "}";
    // The hidden form of the password goes into a quoted SQL literal, so its single quotes are
    // doubled; otherwise one would end the literal early.
    const QString s =
        "{" +
        testsupport::connOwner()
            .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv, "
                           "IdentifikacijaZaPristupPoslovnomSubjektu) VALUES ('S lozinkom', " +
                           QString("'") + shell::sakrijLozinkuZaPostavke("Tajna1").replace("'", "''") +
                           "') RETURNING ID")
            .toString()
            .toUpper() +
        "}";
    EXPECT_TRUE(ProvjeriLozinkuPoslovnogSubjekta(conn, ""));
    EXPECT_TRUE(ProvjeriLozinkuPoslovnogSubjekta(conn, bez)); // no dialog at all
    EXPECT_TRUE(dialogs.shown().isEmpty());

    auto upisi = [&](const QString& tekst, int rezultat) {
        // Text and result are captured by value because the handler runs after this lambda has
        // returned.
        dialogs.onDialog([tekst, rezultat](QDialog& d) {
            auto& in = dynamic_cast<QInputDialog&>(d);
            EXPECT_EQ(in.windowTitle(), "Identifikacija za pristup poslovnom subjektu");
            EXPECT_EQ(in.labelText(), "Lozinka:");
            EXPECT_EQ(in.textEchoMode(), QLineEdit::Password);
            in.setTextValue(tekst);
            return rezultat;
        });
    };
    upisi("Tajna1", QDialog::Accepted);
    EXPECT_TRUE(ProvjeriLozinkuPoslovnogSubjekta(conn, s));
    EXPECT_TRUE(dialogs.shown().isEmpty());
    // Differs from the stored password only in the case of its first letter.
    upisi("tajna1", QDialog::Accepted);
    EXPECT_FALSE(ProvjeriLozinkuPoslovnogSubjekta(conn, s));
    EXPECT_EQ(dialogs.lastText(), "Neispravna lozinka za pristup poslovnom subjektu.");
    upisi("", QDialog::Accepted);
    EXPECT_FALSE(ProvjeriLozinkuPoslovnogSubjekta(conn, s));
    // The text is correct, so the refusal comes from the cancelled dialog alone.
    upisi("Tajna1", QDialog::Rejected);
    EXPECT_FALSE(ProvjeriLozinkuPoslovnogSubjekta(conn, s));
    EXPECT_EQ(dialogs.lastText(), "Morate upisati lozinku za pristup poslovnom subjektu.");
    // One message per refusal: wrong case, empty text, cancel; answered password dialogs are not
    // counted.
    EXPECT_EQ(dialogs.shown().size(), 3);
}
