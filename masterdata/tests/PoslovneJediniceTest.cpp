// Business units: the save and delete rules, the certificate password and the certificate
// read from a PKCS#12 file (made with the openssl tool, which also reads back what the
// expected values are), the premises check and the working-hours confirmation.
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "framework/TDBNavigator.h"
#include "masterdata/PravilaPoslovneJedinice.h"
#include "masterdata/TfrmPoslovneJedinice.h"
#include "masterdata/tests/PravaMaticnihPodataka.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace masterdata;

namespace {

// Runs an INSERT and returns the new row's key as text. RETURNING is appended to the statement, so
// it must not end in a semicolon.
QString noviRed(const QString& sql) {
    return db().ExecuteScalar(sql + " RETURNING ID").toString();
}

// Sets up two organisations and one unit in the first, so a rule that compares units can be tried
// both beside that unit and in an organisation that has none. Rows are recognised by names
// beginning with "Test PJ".
class Jedinice : public ::testing::Test {
protected:
    void SetUp() override {
        // Units go before organisations because they hold RadnaOrganizacijaID. The contacts table
        // is emptied whole, so the database must be one whose contacts may be lost.
        db().Execute(
            "DELETE FROM PoslovniPartneriKontakti; DELETE FROM FakturiranjePoslovneJedinice "
            "WHERE Naziv LIKE 'Test PJ%'; DELETE FROM RadneOrganizacije WHERE Naziv LIKE 'Test PJ%'");
        ro = noviRed("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Test PJ ro')");
        drugaRo = noviRed("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Test PJ druga')");
        // Takes the mark PP1 and the main warehouse flag in the first organisation; the uniqueness
        // cases collide with these two values.
        postojeca = noviRed("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, "
                            "FiskalnaOznakaPJ, WebGlavnoSkladiste) VALUES ('" +
                            ro + "', 'Test PJ postojeća', 'PP1', 1)");
    }
    // Builds a unit to be saved, in the first organisation unless r names another. The fixed ID
    // makes it a different unit from postojeca, so that one counts as a rival. The given fields
    // are written last and so override the defaults, and the double space in Naziv is there to be
    // normalised.
    Zapis jedinica(std::initializer_list<std::pair<const char*, const char*>> polja, const QString& r = {}) {
        Zapis z{{"ID", "{00000000-0000-0000-0000-0000000000AB}"},
                {"RadnaOrganizacijaID", r.isEmpty() ? ro : r},
                {"Naziv", "Test PJ  nova"}};
        for (const auto& [k, v] : polja)
            z[k] = QString::fromUtf8(v);
        return z;
    }
    QString ro, drugaRo, postojeca;
};

} // namespace

TEST_F(Jedinice, SaveChecksInOrderWithTheirPagesAndNormalisedValues) {
    // Rows differ from an acceptable unit only in the fields listed. The mark may have six
    // characters, so the seven of ABCDEFG are refused. Uniqueness of the mark and of the main
    // warehouse is kept within one organisation: with drugaRo set, PP1 and the flag are accepted.
    // Codes are trimmed and put in capitals, " z " becoming "Z"; the line break in the working
    // hours becomes one space; the export mark loses the characters that Windows bars from file
    // names. A contact key given without PoslovniPartnerID comes back empty, with no refusal.
    struct {
        std::initializer_list<std::pair<const char*, const char*>> polja;
        bool drugaRo;
        const char* poruka; // empty: accepted
        // Used twice: as the field that a refusal must name and as the field whose value is read
        // after the check.
        const char* stupac;
        const char* ocekivano; // the column's value after the checks
    } const slucajevi[] = {
        {{{"FiskalnaOznakaPJ", "ABCDEFG"}},
         false,
         "Fiskalna oznaka može biti duljine do 6 znakova.",
         "FiskalnaOznakaPJ",
         "ABCDEFG"},
        {{{"FiskalnaOznakaPJ", "PP 2"}},
         false,
         "Fiskalna oznaka poslovnog prostora može sadržavati samo slova slova (A-Z) i brojeve (0-9).",
         "FiskalnaOznakaPJ",
         "PP 2"},
        {{{"FiskalnaOznakaPJ", "PP-2"}},
         false,
         "Fiskalna oznaka poslovnog prostora može sadržavati samo slova slova (A-Z) i brojeve (0-9).",
         "FiskalnaOznakaPJ",
         "PP-2"},
        {{{"FiskalnaOznakaPJ", "pp2"}}, false, "", "FiskalnaOznakaPJ", "pp2"},
        // The mark compares without regard to case, as the column does.
        {{{"FiskalnaOznakaPJ", "pp1"}},
         false,
         "Već postoji poslovna jedinica s tom fiskalnom oznakom.",
         "FiskalnaOznakaPJ",
         "pp1"},
        {{{"FiskalnaOznakaPJ", "PP1"}}, true, "", "FiskalnaOznakaPJ", "PP1"},
        {{{"FisOznakaZatvaranja", " z "}}, false, "", "FisOznakaZatvaranja", "Z"},
        {{{"FisOznakaZatvaranja", "X"}},
         false,
         "Neispravno upisana Oznaka zatvaranja.",
         "FisOznakaZatvaranja",
         "X"},
        {{{"FisOznakaSlijednosti", "n"}}, false, "", "FisOznakaSlijednosti", "N"},
        {{{"FisOznakaSlijednosti", "Q"}},
         false,
         "Neispravno upisana Oznaka slijednosti.",
         "FisOznakaSlijednosti",
         "Q"},
        {{{"FisNacinPlacanjaZaOstalo", "k"}}, false, "", "FisNacinPlacanjaZaOstalo", "K"},
        {{{"FisNacinPlacanjaZaOstalo", "X"}},
         false,
         "Krivo unesena fiskalna oznaka načina plaćanja za ostalo.\r\nOznaka može biti: G / C / K / O / T",
         "FisNacinPlacanjaZaOstalo",
         ""},
        {{{"PovratnaNaknada", "1"}, {"PorezNaPotrosnju", "1"}},
         false,
         "Istovremeno ne mogu biti označene Povratna naknada i Porez na potrošnju.",
         "PovratnaNaknada",
         "1"},
        {{{"WebGlavnoSkladiste", "1"}},
         false,
         "Samo jedna poslovna jedinica može biti označena kao glavno skladište.",
         "WebGlavnoSkladiste",
         "1"},
        {{{"WebGlavnoSkladiste", "1"}}, true, "", "WebGlavnoSkladiste", "1"},
        {{{"FisRadnoVrijeme", "Pon-Pet 8-16\r\nSub 8-12"}},
         false,
         "",
         "FisRadnoVrijeme",
         "Pon-Pet 8-16 Sub 8-12"},
        {{{"OznakaDatotekeIzvoza", "T1/:*?\"<>|\\"}}, false, "", "OznakaDatotekeIzvoza", "T1"},
        {{{"PoslovniPartnerKontaktID", "{00000000-0000-0000-0000-000000000001}"},
          {"PoslovniPartnerStrogoOgranici", "1"}},
         false,
         "",
         "PoslovniPartnerKontaktID",
         ""},
    };
    PravilaPoslovneJedinice pravila(db());
    for (const auto& s : slucajevi) {
        Zapis z = jedinica(s.polja, s.drugaRo ? drugaRo : ro);
        const Greska g = pravila.ProvjeriSpremanje(z);
        // The first field's value identifies the row when a check fails.
        const QString opis = QString::fromUtf8(s.polja.begin()->second);
        EXPECT_EQ(g.redak, QString::fromUtf8(s.poruka)) << opis.toStdString();
        if (!g.redak.isEmpty()) {
            // Only a refusal names a field, so accepted rows are not compared.
            EXPECT_EQ(g.polje, s.stupac) << opis.toStdString();
        }
        // Checked after refusals too: a refused value stays as typed, as with "PP 2", except the
        // payment mark, which is emptied.
        EXPECT_EQ(z.value(s.stupac), QString::fromUtf8(s.ocekivano)) << opis.toStdString();
    }
    Zapis z = jedinica({});
    // The returned refusal is not looked at; only the rewritten name matters here.
    pravila.ProvjeriSpremanje(z);
    EXPECT_EQ(z.value("Naziv"), "Test PJ nova");
}

// The table of the save test does not compare pages, so one refusal for each of three pages is
// checked here.
TEST_F(Jedinice, ThePageOfEachRefusal) {
    PravilaPoslovneJedinice pravila(db());
    Zapis a = jedinica({{"FisOznakaZatvaranja", "X"}});
    EXPECT_EQ(pravila.ProvjeriSpremanje(a).stranica, "Fiskalizacija");
    Zapis b = jedinica({{"FisNacinPlacanjaZaOstalo", "Y"}});
    EXPECT_EQ(pravila.ProvjeriSpremanje(b).stranica, "Ostalo");
    // Refused only because postojeca, in the same organisation, already has the flag.
    Zapis c = jedinica({{"WebGlavnoSkladiste", "1"}});
    EXPECT_EQ(pravila.ProvjeriSpremanje(c).stranica, "Općenito");
}

// The names under which the till shows price lists 3 to 7 are typed on the page "Ostalo" of the
// register's window, saved with the unit and shown again when the window is opened anew.
TEST_F(Jedinice, PriceListNamesThreeToSevenAreTypedSavedAndReadBack) {
    // The hooks are shared by the whole program, so they are put into a known state before this
    // test changes them and again at its end. Otherwise the connection and the rights function set
    // here would remain for later tests.
    testsupport::postaviNeutralneKuke();
    // Must exist before a window opens. The last message text is printed when the window does not
    // reach the expected state, which tells why editing or saving was refused.
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    auto& h = framework::shellHooks();
    // The window is given no connection of its own, so it gets the test database through the
    // hooks.
    h.connMain = &db();
    // Grants whatever right is asked for, so the outcome does not depend on a user's rights.
    h.ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
    // Column and text to type. The edit of a column is found by the name "edt" plus the column, so
    // renaming either breaks the lookup.
    const QList<QPair<QString, QString>> nazivi = {{"PrikaziCjenik3Kao", "Sezona"},
                                                   {"PrikaziCjenik4Kao", "Vikend"},
                                                   {"PrikaziCjenik5Kao", "Terasa"},
                                                   {"PrikaziCjenik6Kao", "Dostava"},
                                                   {"PrikaziCjenik7Kao", "Zaposlenici"}};
    // Opens the register for the first organisation. The window is made active because Qt gives
    // the keyboard focus only within an active window. The caller owns it, and it closes when the
    // pointer goes out of scope.
    const auto otvori = [this] {
        auto f = std::make_unique<TfrmPoslovneJedinice>(nullptr, "Prodaja", ro);
        f->RunCreate();
        f->show();
        QApplication::setActiveWindow(f.get());
        return f;
    };
    {
        // Lives in a block of its own, so the first window is gone before the second opens and the
        // texts shown later cannot be left over from typing.
        auto f = otvori();
        ASSERT_TRUE(f->qMain->Locate("ID", postojeca, {}));
        // Editing starts on one navigator and is posted on the other, dbnPC. The state is checked
        // after each click, since a refused click would make the later steps meaningless.
        f->dbnCommand->Button(framework::nbEdit)->click();
        ASSERT_EQ(f->qMain->State(), ado::dsEdit) << poruke.lastText().toStdString();
        for (const auto& [stupac, naziv] : nazivi) {
            auto* e = f->findChild<framework::TDBEdit*>("edt" + stupac);
            ASSERT_TRUE(e) << stupac.toStdString();
            e->setFocus();
            // Selecting the whole text makes the insert replace an old name and not add to it.
            e->selectAll();
            e->insert(naziv);
            // Hands the typed text to the record at once, so that posting does not depend on the
            // focus leaving the edit.
            e->UpdateRecord();
        }
        f->dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << poruke.lastText().toStdString();
    }
    // Read straight from the table before the window is opened again, so a failure shows whether
    // saving or displaying went wrong.
    for (const auto& [stupac, naziv] : nazivi)
        EXPECT_EQ(db().ExecuteScalar("SELECT " + stupac + " FROM FakturiranjePoslovneJedinice WHERE ID = '" +
                                     postojeca + "'")
                      .toString(),
                  naziv)
            << stupac.toStdString();
    auto f = otvori();
    ASSERT_TRUE(f->qMain->Locate("ID", postojeca, {}));
    for (const auto& [stupac, naziv] : nazivi) {
        auto* e = f->findChild<framework::TDBEdit*>("edt" + stupac);
        ASSERT_TRUE(e) << stupac.toStdString();
        EXPECT_EQ(e->text(), naziv) << stupac.toStdString();
    }
    // The window is destroyed before the hooks are reset, so it does not outlive the connection it
    // was given.
    f.reset();
    testsupport::postaviNeutralneKuke();
}

TEST_F(Jedinice, CertificatePasswordIsStoredScrambledOnlyWithAPremisesMark) {
    // Asterisks, as a masked field shows them, are not taken for a password, and a blank premises
    // mark also leaves nothing to store.
    EXPECT_EQ(PravilaPoslovneJedinice::PohranaLozinkeCertifikata("******", "PP1"), "");
    EXPECT_EQ(PravilaPoslovneJedinice::PohranaLozinkeCertifikata("Tajna1", "  "), "");
    const QString pohranjeno = PravilaPoslovneJedinice::PohranaLozinkeCertifikata("Tajna1", "PP1");
    // Scrambling keeps the length, so six characters stay six, but must change the text.
    EXPECT_EQ(pohranjeno.size(), 6);
    EXPECT_NE(pohranjeno, "Tajna1");
    EXPECT_EQ(PravilaPoslovneJedinice::LozinkaCertifikata(pohranjeno, true), "Tajna1");
    // A password kept in the older cipher is not unscrambled as if it were in the current form.
    EXPECT_EQ(PravilaPoslovneJedinice::LozinkaCertifikata(pohranjeno, false), "");
    // Stored through the database and read back unchanged.
    ado::TADOQuery q;
    q.SetConnection(&db());
    q.SQL.SetText("UPDATE FakturiranjePoslovneJedinice SET FisCertifikatPass = :p WHERE ID = :id");
    // Bound as a parameter, since scrambled text may hold a quote or another character that would
    // break a literal.
    q.Parameters.ParamByName("p").SetValue(pohranjeno);
    q.Parameters.ParamByName("id").SetValue(postojeca);
    q.ExecSQL();
    // Unscrambling what the column returns shows that no character was lost or changed on the way.
    EXPECT_EQ(
        PravilaPoslovneJedinice::LozinkaCertifikata(
            db().ExecuteScalar("SELECT FisCertifikatPass FROM FakturiranjePoslovneJedinice WHERE ID = '" +
                               postojeca + "'")
                .toString(),
            true),
        "Tajna1");
}

TEST_F(Jedinice, DeleteRefusedWhileAPartnerContactChargesTheUnit) {
    PravilaPoslovneJedinice pravila(db());
    EXPECT_EQ(pravila.ZabranaBrisanja(postojeca), "");
    // SetUp does not remove partners, so this one has to be deleted at the end of the test.
    const QString pp = noviRed("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Test PJ partner d.o.o.')");
    db().Execute("UPDATE FakturiranjePoslovneJedinice SET PoslovniPartnerID = '" + pp + "' WHERE ID = '" +
                 postojeca + "'");
    // This contact points to the unit through ZaduzenjePoslovnaJedinicaID, a different link from
    // the unit's own PoslovniPartnerID set just before.
    db().Execute(
        "INSERT INTO PoslovniPartneriKontakti (PoslovniPartnerID, ZaduzenjePoslovnaJedinicaID) VALUES ('" +
        pp + "', '" + postojeca + "')");
    // The refusal names both the partner and the unit, so the user can find the contact to change.
    EXPECT_EQ(
        pravila.ZabranaBrisanja(postojeca),
        "Prvo uklonite matični podataka u Poslovnim partnerima\r\n- PP: Test PJ partner d.o.o.\r\n(sekcija "
        "Kontakti - PJ zaduženja: Test PJ postojeća).");
    // Rows that point to others go first: the contact refers to the unit and the partner, and the
    // unit refers to the partner.
    db().Execute(
        "DELETE FROM PoslovniPartneriKontakti; DELETE FROM FakturiranjePoslovneJedinice WHERE ID = '" +
        postojeca + "'; DELETE FROM PoslovniPartneri WHERE ID = '" + pp + "'");
}

TEST_F(Jedinice, PremisesNeedTheAddressOrTheOtherType) {
    // A complete address; the next case blanks one field of a copy. The flag passed with it
    // chooses the rule: false asks for the address, true for the other type of premises.
    Zapis adresa{{"FisAdresaUlica", "Ilica"},
                 {"FisAdresaKucniBroj", "1"},
                 {"FisAdresaBrojPoste", "10000"},
                 {"FisAdresaNaselje", "Zagreb"},
                 {"FisAdresaOpcina", "Zagreb"}};
    EXPECT_EQ(PravilaPoslovneJedinice::ProvjeriProstor(adresa, false).redak, "");
    Zapis bezOpcine = adresa;
    // A single space counts as empty, and one missing part is enough for the refusal.
    bezOpcine["FisAdresaOpcina"] = " ";
    EXPECT_TRUE(PravilaPoslovneJedinice::ProvjeriProstor(bezOpcine, false)
                    .redak.startsWith("Morate popuniti podatke o adresi poslovnog prostora."));
    // With the flag set, the type alone suffices and no address is asked for.
    EXPECT_EQ(PravilaPoslovneJedinice::ProvjeriProstor(
                  {{"FisOstaliTipPoslovnogProstora", "Internet trgovina"}}, true)
                  .redak,
              "");
    EXPECT_EQ(PravilaPoslovneJedinice::ProvjeriProstor({}, true).polje, "FisOstaliTipPoslovnogProstora");
}

TEST_F(Jedinice, WorkingHoursAreConfirmedOnceAtTheServersTime) {
    PravilaPoslovneJedinice pravila(db());
    // An old start date, so that its replacement by the confirmation can be seen.
    db().Execute(
        "UPDATE FakturiranjePoslovneJedinice SET FisDatumPocetkaPrimjene = '2020-01-01' WHERE ID = '" +
        postojeca + "'");
    EXPECT_EQ(pravila.PotvrdiRadnoVrijeme(postojeca), "Radno vrijeme je potvrđeno.");
    // Reads one column of the unit back as a date and time; the column name goes into the SQL
    // text, so it must come from the test itself.
    const auto stupac = [&](const char* c) {
        return db()
            .ExecuteScalar(
                QString("SELECT %1 FROM FakturiranjePoslovneJedinice WHERE ID = '%2'").arg(c, postojeca))
            .toDateTime();
    };
    const QDateTime potvrda = stupac("FisDatumVrijemePrijaveNovogRadnogVremena");
    // Compared with the database's clock and not this computer's, with under a minute allowed in
    // either direction.
    EXPECT_LT(qAbs(potvrda.secsTo(db().ExecuteScalar("SELECT localtimestamp").toDateTime())), 60);
    // Confirming writes the same moment to both columns, replacing 2020-01-01.
    EXPECT_EQ(stupac("FisDatumPocetkaPrimjene"), potvrda);
    // A second time only reports the stored time.
    EXPECT_EQ(pravila.PotvrdiRadnoVrijeme(postojeca),
              "Radno vrijeme je potvrđeno " + potvrda.toString("dd.MM.yyyy. HH:mm:ss") + ". ");
    // The stored time must not move, or repeated clicks would shift the confirmation.
    EXPECT_EQ(stupac("FisDatumVrijemePrijaveNovogRadnogVremena"), potvrda);
}

namespace {

// Runs the tool found on the path and waits at most 60000 ms, a minute. Only standard output is
// returned, and a failed start gives an empty text, so callers have to check what they get.
QString openssl(const QStringList& args) {
    QProcess p;
    p.start("openssl", args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// Makes a key and a self-signed certificate, packs them into a PKCS#12 file and compares the text
// of ProvjeriCertifikat with what the tool reads from the same certificate. No database is used.
TEST(CertifikatJedinice, DataOfTheFileAndItsErrors) {
    QTemporaryDir dir;
    const QString k = dir.filePath("k.pem"), c = dir.filePath("c.pem");
    // The OIB stands in the organisation name after "HR"; the check has to find it there and show
    // the eleven digits without the prefix.
    openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "30", "-subj",
             "/C=HR/O=Test Ducan d.o.o. HR94577403194/L=Zagreb/CN=FISKAL 1", "-keyout", k, "-out", c});
    openssl({"pkcs12", "-export", "-in", c, "-inkey", k, "-passout", "pass:Tajna1", "-out",
             dir.filePath("pj.p12")});
    // The tool prints "serial=" and the number, so the part after the equals sign is taken.
    const QString serijski = openssl({"x509", "-serial", "-noout", "-in", c}).trimmed().section('=', 1);
    // Cuts off the nine characters of "notAfter=". The tool pads a one-digit day with a second
    // space, which simplified() removes: "Jan  5" becomes "Jan 5" and fits the format below.
    const QString kraj = openssl({"x509", "-enddate", "-noout", "-in", c}).trimmed().mid(9).simplified();
    // The C locale is needed for the English month names, whatever language the computer is set
    // to.
    const QDateTime istjece = QLocale::c().toDateTime(kraj, "MMM d HH:mm:ss yyyy 'GMT'").toLocalTime();
    ASSERT_TRUE(istjece.isValid()) << kraj.toStdString();
    // ProvjeriCertifikat takes the password in its stored, scrambled form, so the test scrambles
    // it first.
    const QString lozinka = PravilaPoslovneJedinice::PohranaLozinkeCertifikata("Tajna1", "PP1");
    // The moment of the check is an argument, which lets expiry be tried without waiting the 30
    // days.
    const QDateTime sada = QDateTime::currentDateTime();

    const QString podaci = PravilaPoslovneJedinice::ProvjeriCertifikat(dir.path(), "pj.p12", lozinka, sada);
    EXPECT_TRUE(podaci.contains("OIB: 94577403194")) << podaci.toStdString();
    EXPECT_TRUE(podaci.contains("Serijski broj: " + serijski)) << podaci.toStdString();
    EXPECT_TRUE(podaci.contains("Vrijedi do: " + istjece.toString("dd.MM.yyyy. HH:mm:ss")))
        << podaci.toStdString();
    EXPECT_FALSE(podaci.contains("istekao"));

    // The same file and password a minute after the end of validity; only the time differs from
    // the first call.
    const QString istekao =
        PravilaPoslovneJedinice::ProvjeriCertifikat(dir.path(), "pj.p12", lozinka, istjece.addSecs(60));
    // The expiry note comes last in the text, so an expired certificate is still read and not
    // rejected as unreadable.
    EXPECT_TRUE(istekao.endsWith("Certifikat je istekao " + istjece.toString("dd.MM.yyyy. HH:mm:ss") +
                                 ". Obnovu certifikata obavite u Registracijskom uredu FINA-e."))
        << istekao.toStdString();

    // Scrambled correctly but from another password, so the file is found and only opening it
    // fails.
    const QString kriva = PravilaPoslovneJedinice::ProvjeriCertifikat(
        dir.path(), "pj.p12", PravilaPoslovneJedinice::PohranaLozinkeCertifikata("Kriva", "PP1"), sada);
    EXPECT_TRUE(kriva.startsWith("Certifikat nije moguće pročitati. Provjerite lozinku certifikata."))
        << kriva.toStdString();
    EXPECT_EQ(PravilaPoslovneJedinice::ProvjeriCertifikat(dir.path(), "nema.p12", lozinka, sada),
              "Datoteka certifikata ne postoji:\r\n" + QDir(dir.path()).filePath("nema.p12"));
}

// "<<" of the certificate: the three default folders beside the program, made when missing; a
// folder that cannot be made (a file of its name is in the way) leaves its path empty.
TEST(MapeJedinice, DefaultFoldersAreMadeOrLeftEmpty) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("certifikati")) << "an existing folder is kept";
    // An ordinary file with the folder's name makes creating the folder fail. Opening it for
    // writing is enough to create it.
    QFile zapreka(dir.filePath("zahtjevi"));
    ASSERT_TRUE(zapreka.open(QIODevice::WriteOnly));
    zapreka.close();
    // The slash is needed because folder names are appended directly to this path.
    const QString p = dir.path() + "/";
    // The failed folder keeps its place as an empty entry, so the third path does not move up to
    // the second.
    EXPECT_EQ(PravilaPoslovneJedinice::ZadaneMapeCertifikata(p),
              QStringList({p + "certifikati/", QString(), p + "odgovori/"}));
    // The folder has to be on the disk, not merely named in the list.
    EXPECT_TRUE(QDir(dir.filePath("odgovori")).exists());
    // The single-folder call also returns the path with a closing slash, ready for a file name.
    EXPECT_EQ(PravilaPoslovneJedinice::NapraviMapu(p, "POS_racuni"), p + "POS_racuni/");
}
