// Working hours of business premises: the summary text, the stored registration, and the
// fetch and registration requests against the fake fiscal service over loopback.
#include "fiskal/FiskalnePoruke.h"
#include "fiskal/ProgramLog.h"
#include "fiskal/tests/FiskalTestEnv.h"
#include "fiskalmodul/FiskalnePomocne.h"
#include "fiskalmodul/RadnoVrijemePrijava.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "shell/SettingsPassword.h"
#include "testsupport/OdbijenePromjene.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cerrno>
#include <cstring>

using namespace fiskaltest;
using namespace fiskalmodul::radnovrijeme;
using namespace fiskalmodul;
using fiskalmodul::PodaciRadnogVremena;
using fiskalmodul::VrstaRadnogVremena;
using Fake = testsupport::FakeFiscalService;

namespace {

// Gives a one-part week that the service accepts, starting on the given day. The tests below rely
// on two details of it: the note has spaces to be trimmed, and Saturday has hours without a tick.
PodaciRadnogVremena jednokratno(const QDate& od) {
    PodaciRadnogVremena k;
    k.Redovno = true;
    k.Vrsta = VrstaRadnogVremena::Jednokratno;
    k.OdDatuma = od;
    k.Napomena = "  Ljeti duže  ";
    for (int d = 0; d < 5; ++d) { // Monday to Friday 8-16, ticked
        // The hours and the tick are kept apart: jednokratno holds the period of a day and
        // chJednokratno tells whether the day is registered. Index 0 is Monday.
        k.jednokratno[size_t(d)] = {QTime(8, 0), QTime(16, 0)};
        k.chJednokratno[size_t(d)] = true;
    }
    // These hours must reach the stored row but not the request, so the tests can tell the two
    // apart.
    k.jednokratno[5] = {QTime(9, 0), QTime(13, 0)}; // Saturday set but not ticked
    return k;
}

// Fixture for the tests that talk to the fake fiscal service. Members are destroyed in reverse
// order, so env, which is pointed at fake, goes before it.
class RadnoVrijeme : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::ScriptedDialogs seam;
    Fake fake;
    Env env;
    QString ro, pj;

    void SetUp() override {
        env.pointAt(fake);
        // The connection is set for the whole module and stays set after the test; it is the
        // shared one, so it does not dangle.
        setVeza(&conn);
        // The registration's window opens only for a user who keeps the important fiscal data.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        // Both tables are emptied completely because the tests count all their rows, without a
        // filter by unit.
        conn.Execute("DELETE FROM FakturiranjePrijaveRadnogVremenaIznimke; DELETE FROM "
                     "FakturiranjePrijaveRadnogVremena;");
        // The organisation gets the tax number of the client certificate, the same one the tests
        // pass when they register and fetch.
        ro = testsupport::connOwner()
                 .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv, PorezniBroj) VALUES ('Test', '" +
                                pki().clientOib + "') RETURNING ID")
                 .toString();
        // The unit's request folder is made in advance; the tests look there for the signed
        // copies.
        QDir().mkpath(env.path("zahtjevi"));
        fiskalmodul::Izvrsi(
            conn,
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, FiskalnaOznakaPJ,"
            " FisPutanjaCertifikat, FisCertifikatFile, FisCertifikatPass, FisNoviEncodeDecodePass,"
            " FisPutanjaZahtjevXML, FisPutanjaOdgovorXML) VALUES (:RO, 'Trgovina', 'PJ7', :Mapa,"
            " 'fiskal.pfx', :Lozinka, 1, :Zahtjevi, :Odgovori)",
            {{"RO", ro},
             {"Mapa", env.path("certifikati")},
             {"Lozinka", shell::sakrijLozinkuZaPostavke(pki().clientPassword)},
             {"Zahtjevi", env.path("zahtjevi/")},
             {"Odgovori", env.path("odgovori/")}});
        // The organisation was created a few lines above, so it has exactly this one unit and the
        // query cannot return another.
        pj = conn.ExecuteScalar("SELECT ID FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = '" +
                                ro + "'")
                 .toString();
    }
    static void setVeza(ado::TADOConnection* v) { PostaviVezu(v); }

    QVariant polje(const QString& sql) { return conn.ExecuteScalar(sql); }
};

} // namespace

TEST(RadnoVrijemeTekst, SummaryOfEachKindAndTheLimitOfItsNote) {
    PodaciRadnogVremena k;
    k.OdDatuma = QDate(2027, 2, 1);
    k.Vrsta = VrstaRadnogVremena::PoDogovoru;
    k.Napomena = " Samo ljeti ";
    // Day and month are written without leading zeros and the note is trimmed. Hours by
    // arrangement list no days.
    EXPECT_EQ(fiskalmodul::getFisRadnoVrijeme(k),
              "Radno vrijeme: Redovno  Datum: 1.2.2027. Radno vrijeme po dogovoru: DA  Napomena: Samo ljeti");
    k.Vrsta = VrstaRadnogVremena::Jednokratno;
    k.Napomena.clear();
    // Only Monday gets hours and no day is ticked. The summary still names the days, with 0:00:00
    // for those not set, so it does not depend on the ticks.
    k.jednokratno[0] = {QTime(7, 0), QTime(15, 30)};
    const QString s = fiskalmodul::getFisRadnoVrijeme(k);
    EXPECT_TRUE(
        s.startsWith(QString::fromUtf8("Radno vrijeme: Redovno  Datum: 1.2.2027. Vrsta radnog vremena: "
                                       "Jednokratno  Ponedjeljak: od 7:00:00 do 15:30:00 Utorak: od 0:00:00 "
                                       "do 0:00:00 Srijeda:")))
        << s.toStdString();
    EXPECT_TRUE(s.endsWith(QString::fromUtf8("Praznik: od 0:00:00 do 0:00:00")));
    k.Napomena = QString(2000, 'x');
    const QString dugo = fiskalmodul::getFisRadnoVrijeme(k);
    // The summary is cut at 1000 characters, whatever the length of the note.
    EXPECT_EQ(dugo.size(), 1000);
    // " Napomena: x" has 12 characters, so this compares everything up to the first letter of the
    // note: the cut falls within the note and the hours before it stay whole.
    EXPECT_EQ(dugo.left(s.size() + 12), s + " Napomena: x");
    // For exceptions the summary is one fixed sentence; the date, kind and note still set in k do
    // not appear in it.
    k.Redovno = false;
    EXPECT_EQ(fiskalmodul::getFisRadnoVrijeme(k), "Radno vrijeme iznimke: DA");
}

// Builds the request's XML without sending it. The same z is changed step by step, so each part
// starts from what the previous one left.
TEST(RadnoVrijemeTekst, EnvelopeWritesTimesAsHoursAndMinutesAndRefusesNonTimes) {
    Env env;
    TPrijavaNovogRadnogVremenaZahtjev z;
    // An OIB has 11 digits. The two added ones must be cut off, as the check of the whole element
    // shows.
    z.PoslovniProstor.Oib = pki().clientOib + "99";
    z.PoslovniProstor.OznPosPr = " PJ7 ";
    z.PoslovniProstor.OibOper = pki().clientOib;
    z.PoslovniProstor.RadnoVrijeme.Redovno.DatumOd = QDate(2027, 3, 1);
    // "8:5" has to come out as 08:05 and "13:00:00" as 13:00. The second entry has no day.
    z.PoslovniProstor.RadnoVrijeme.Redovno.Jednokratno = {{"6", "8:5", "13:00:00"}, {"", "1:00", "2:00"}};
    const QString xml = QString::fromUtf8(XMLPrijaviRadnoVrijemeZahtjev(*env.kwf, z));
    EXPECT_TRUE(xml.contains("<tns:Oib>" + pki().clientOib + "</tns:Oib>"));
    EXPECT_TRUE(xml.contains("<tns:RadnoVrijemeOd>08:05</tns:RadnoVrijemeOd>"));
    EXPECT_TRUE(xml.contains("<tns:RadnoVrijemeDo>13:00</tns:RadnoVrijemeDo>"));
    EXPECT_EQ(xml.count("<tns:Jednokratno>"), 1) << "an entry without a day is not sent";
    // The position of OibOper is fixed: after the working hours, but still inside the premises
    // element.
    EXPECT_LT(xml.indexOf("</tns:RadnoVrijeme>"), xml.indexOf("<tns:OibOper>"));
    EXPECT_LT(xml.indexOf("<tns:OibOper>"), xml.indexOf("</tns:PoslovniProstor>"));
    // There is no hour 25. One bad time empties the whole result, so a request with a day silently
    // left out cannot arise.
    z.PoslovniProstor.RadnoVrijeme.Redovno.Jednokratno = {{"6", "25:00", "13:00"}};
    EXPECT_TRUE(XMLPrijaviRadnoVrijemeZahtjev(*env.kwf, z).isEmpty());
    // Without a start date the regular part is left out altogether. The entry with 25:00 is still
    // in z, but it no longer spoils the envelope.
    z.PoslovniProstor.RadnoVrijeme.Redovno.DatumOd = {};
    // An exception holds its date, the one-part periods and the two-part ones, here empty. Its
    // date is written as 01.05.2027 and its times again without seconds.
    z.PoslovniProstor.RadnoVrijeme.Iznimke = {{QDate(2027, 5, 1), {{"7:00:00", "15:00:00"}}, {}}};
    const QString samoIznimke = QString::fromUtf8(XMLPrijaviRadnoVrijemeZahtjev(*env.kwf, z));
    EXPECT_FALSE(samoIznimke.contains("Redovno"));
    EXPECT_TRUE(samoIznimke.contains("<tns:Datum>01.05.2027</tns:Datum>"));
    EXPECT_TRUE(samoIznimke.contains("<tns:RadnoVrijemeOd>07:00</tns:RadnoVrijemeOd>"));
}

// Follows one registration all the way: the signed request, its copy on disk, the stored rows, and
// the fetch that must give the same hours back.
TEST_F(RadnoVrijeme, RegisteredAgainstTheServiceStoredAndFetchedBackEqual) {
    const PodaciRadnogVremena novo = jednokratno(QDate::currentDate().addDays(1));
    const fiskalmodul::RezultatPrijaveRadnogVremena r =
        fiskalmodul::PrijaviNovoRadnoVrijeme(env.kwf.get(), conn, ro, pki().clientOib, pj, "PJ7", novo);
    // Everything below reads the results of a successful registration, so the test stops here with
    // the reported error if there was none.
    ASSERT_TRUE(r.prijavljeno) << r.greska.toStdString();
    EXPECT_TRUE(seam.lastText().contains("Radno vrijeme je prijavljeno.")) << seam.lastText().toStdString();
    auto got = fake.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].element, "PrijaviRadnoVrijemeZahtjev");
    EXPECT_TRUE(got[0].schemaValid) << got[0].schemaErrors.toStdString();
    EXPECT_TRUE(got[0].signatureValid);
    EXPECT_EQ(QString::fromUtf8(got[0].body).count("<tns:Jednokratno>"), 5) << "only the ticked days";

    // The signed request was stored in the unit's request folder and verifies with xmlsec1.
    const QStringList datoteke = QDir(env.path("zahtjevi")).entryList({"*-PrijaviRadnoVrijemeZahtjev.XML"});
    ASSERT_EQ(datoteke.size(), 1);
    QProcess xmlsec;
    // xmlsec1 has to be told that Id on this element is an XML ID, or it cannot find the part of
    // the document the signature refers to. The certificate must also lead to the test's client
    // CA.
    xmlsec.start("xmlsec1", {"--verify", "--trusted-pem", pki().clientCaPem, "--id-attr:Id",
                             QString(fiskal::FiskalnePoruke::kNamespace) + ":PrijaviRadnoVrijemeZahtjev",
                             env.path("zahtjevi/") + datoteke[0]});
    // Also false when xmlsec1 could not be started, so a machine without it fails here and not on
    // the exit code.
    ASSERT_TRUE(xmlsec.waitForFinished(20000));
    EXPECT_EQ(xmlsec.exitCode(), 0) << xmlsec.readAllStandardError().toStdString();

    // Stored: one registration row with the hours, and the unit confirmed with the summary.
    EXPECT_EQ(polje("SELECT count(*) FROM FakturiranjePrijaveRadnogVremena").toInt(), 1);
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The row is read with the module's own query for this registration's ID, which gives the
    // hours as text.
    q.SQL.SetText(fiskalmodul::qNovoRadnoVrijemeSQL(r.idPrijave));
    q.Open();
    ASSERT_FALSE(q.IsEmpty());
    EXPECT_EQ(q.FieldByName("RedovnoJKPonedjeljakOd").AsString(), "08:00");
    // Saturday was not ticked and not sent, yet its hours are stored: the row keeps what was
    // entered, the request only what is registered.
    EXPECT_EQ(q.FieldByName("RedovnoJKSubotaDo").AsString(), "13:00");
    // The columns of the two-part hours stay null for a one-part registration.
    EXPECT_TRUE(q.FieldByName("RedovnoDKPonedjeljak1Od").IsNull());
    EXPECT_EQ(q.FieldByName("RedovnoNapomena").AsString(), "Ljeti duže");
    EXPECT_TRUE(q.FieldByName("RedovnoJednokratno").AsBoolean());
    // The unit keeps the same summary that getFisRadnoVrijeme makes from the data passed in, so
    // the two texts must not drift apart.
    EXPECT_EQ(
        polje("SELECT FisRadnoVrijeme FROM FakturiranjePoslovneJedinice WHERE ID = '" + pj + "'").toString(),
        fiskalmodul::getFisRadnoVrijeme(novo));
    EXPECT_FALSE(
        polje(
            "SELECT FisDatumVrijemePrijaveNovogRadnogVremena FROM FakturiranjePoslovneJedinice WHERE ID = '" +
            pj + "'")
            .isNull());

    // Fetched back: the service holds exactly the ticked days with their hours.
    const fiskalmodul::RezultatDohvataRadnogVremena d =
        fiskalmodul::DohvatiRadnoVrijemeJedinice(env.kwf.get(), conn, pki().clientOib, pj);
    ASSERT_TRUE(d.inicijalizirano) << d.greska.toStdString();
    got = fake.received();
    // The fake keeps the earlier request as well: got[0] is the registration and got[1] the fetch.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(got[1].schemaValid) << got[1].schemaErrors.toStdString();
    EXPECT_TRUE(got[1].signatureValid);
    PodaciRadnogVremena procitano;
    // Turns the service's answer into the structure used for registering, so that both sides can
    // be compared field by field.
    ASSERT_TRUE(fiskalmodul::SkupIzOdgovora(d.odgovor, procitano));
    EXPECT_EQ(procitano.OdDatuma, novo.OdDatuma);
    EXPECT_EQ(procitano.Napomena, "Ljeti duže");
    EXPECT_EQ(procitano.Vrsta, VrstaRadnogVremena::Jednokratno);
    for (int dan = 0; dan < fiskalmodul::kBrojDana; ++dan) {
        SCOPED_TRACE(dan);
        // A day without a tick is expected to come back as an empty period. For Saturday that
        // means not 9 to 13, although novo holds those hours.
        const fiskalmodul::PeriodDana ocekivano =
            novo.chJednokratno[size_t(dan)] ? novo.jednokratno[size_t(dan)] : fiskalmodul::PeriodDana{};
        EXPECT_EQ(procitano.jednokratno[size_t(dan)].od, ocekivano.od);
        EXPECT_EQ(procitano.jednokratno[size_t(dan)].do_, ocekivano.do_);
    }
}

// A business unit without folders of its own (a new installation): the signed registration and
// fetch requests are still kept, as sent, in the program's "zahtjevi" folder (made when missing),
// never in whatever folder the program was started from.
TEST_F(RadnoVrijeme, UnitWithoutFoldersKeepsTheSignedRequestsInTheProgramsFolder) {
    // Null in both columns means that the unit names no folder; SetUp had given it both.
    fiskalmodul::Izvrsi(conn,
                        "UPDATE FakturiranjePoslovneJedinice SET FisPutanjaZahtjevXML = NULL, "
                        "FisPutanjaOdgovorXML = NULL WHERE ID = :PJ",
                        {{"PJ", pj}});
    // SetUp made this folder, so it is removed here to show that the program makes it when it is
    // missing.
    ASSERT_TRUE(QDir(env.path("zahtjevi")).removeRecursively());
    const auto r = fiskalmodul::PrijaviNovoRadnoVrijeme(env.kwf.get(), conn, ro, pki().clientOib, pj, "PJ7",
                                                        jednokratno(QDate::currentDate().addDays(1)));
    ASSERT_TRUE(r.prijavljeno) << r.greska.toStdString();
    const auto d = fiskalmodul::DohvatiRadnoVrijemeJedinice(env.kwf.get(), conn, pki().clientOib, pj);
    ASSERT_TRUE(d.inicijalizirano) << d.greska.toStdString();
    const auto got = fake.received();
    ASSERT_EQ(got.size(), 2u);
    // The name of a stored file ends with the name of the request's element, so the pattern finds
    // the copy of the registration and of the fetch separately.
    for (const auto& zahtjev : got) {
        SCOPED_TRACE(zahtjev.element.toStdString());
        const QStringList uzorak{"*-" + zahtjev.element + ".XML"};
        // The current folder is where a file would land if an empty path were simply put before
        // its name.
        const QStringList zalutale = QDir::current().entryList(uzorak, QDir::Files);
        EXPECT_TRUE(zalutale.isEmpty()) << zalutale.join(' ').toStdString();
        // Stray copies are deleted after they have been reported, otherwise they would make the
        // next run fail too.
        for (const QString& z : zalutale)
            QFile::remove(QDir::current().filePath(z));
        const QStringList datoteke = QDir(env.path("zahtjevi")).entryList(uzorak, QDir::Files);
        ASSERT_EQ(datoteke.size(), 1) << datoteke.join(' ').toStdString();
        QFile f(env.path("zahtjevi/") + datoteke[0]);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Compared byte for byte with what the service received. A copy formatted anew could look
        // the same and no longer match its signature.
        EXPECT_EQ(f.readAll(), zahtjev.body);
    }
}

// The signed request is kept in the unit's request folder. The copy is no step of the signing:
// a copy the disk refuses is logged and leaves nothing half written under its name, and the
// request still goes and its registration is stored.
TEST_F(RadnoVrijeme, ARequestWhoseCopyTheDiskRefusesIsStillSentAndTheFailureLogged) {
    // Every name the request can take in the next minute leads to a device that is always full:
    // the opening and the buffered write succeed, the bytes are refused only at the flush.
    const QDateTime sada = QDateTime::currentDateTime();
    QStringList veze;
    // The file name carries the time to the second, so each second needs a link of its own: 61 in
    // all, from one second before the start to 59 after it.
    for (int s = -1; s < 60; ++s) {
        const QString put = env.path("zahtjevi/") + sada.addSecs(s).toString("yyyy-MM-dd-HH-mm-ss") +
                            "-PrijaviRadnoVrijemeZahtjev.XML";
        ASSERT_TRUE(QFile::link("/dev/full", put));
        veze << put;
    }
    const auto r = fiskalmodul::PrijaviNovoRadnoVrijeme(env.kwf.get(), conn, ro, pki().clientOib, pj, "PJ7",
                                                        jednokratno(QDate::currentDate().addDays(1)));
    // The registration must succeed although its copy could not be written.
    EXPECT_TRUE(r.prijavljeno) << r.greska.toStdString();
    const auto got = fake.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].signatureValid);
    EXPECT_EQ(polje("SELECT count(*) FROM FakturiranjePrijaveRadnogVremena").toInt(), 1);
    QStringList zapisane;
    // isSymLink looks at the link and not at its target, so an untouched link to /dev/full still
    // counts. A name that is no longer a link is the one the program wrote to and then removed.
    for (const QString& put : veze)
        if (!QFileInfo(put).isSymLink())
            zapisane << put;
    ASSERT_EQ(zapisane.size(), 1) << "the one name written to is gone, the others are left";
    EXPECT_FALSE(QFileInfo::exists(zapisane[0]));
    // The remaining links are filtered out, so an empty list means that no ordinary file is left
    // in the folder, under this or any other name.
    EXPECT_TRUE(QDir(env.path("zahtjevi")).entryList(QDir::Files | QDir::NoSymLinks).isEmpty());
    // The log is flushed before it is read, so that a line still held in memory is not missed.
    fiskal::ProgramLog::flush();
    const QString dnevnik = readFile(fiskal::ProgramLog::fileName());
    // The line names the file and gives the system's own text for a full disk. strerror returns it
    // in the local encoding, hence fromLocal8Bit.
    EXPECT_TRUE(dnevnik.contains("Digitalni potpis: " + zapisane[0] + ": " +
                                 QString::fromLocal8Bit(std::strerror(ENOSPC))))
        << dnevnik.toStdString();
}

// Registers two-part hours for single days and checks both the request and the rows stored for
// them.
TEST_F(RadnoVrijeme, ExceptionsAreSentValidAndStoredOneRowPerFilledLine) {
    PodaciRadnogVremena k;
    k.Redovno = false;
    k.Vrsta = VrstaRadnogVremena::Dvokratno;
    const QDate a = QDate::currentDate().addDays(3), b = QDate::currentDate().addDays(4);
    // Each line holds the date, the first period and the second period. The third line is empty,
    // as an unused line of a grid would be, and must be skipped.
    k.iznimkeDvokratno = {{fiskalmodul::TekstDatuma(a), "7:00:00", "11:00:00", "15:01:00", "23:00:00"},
                          {fiskalmodul::TekstDatuma(b), "8:00:00", "12:00:00", "16:00:00", "20:00:00"},
                          {"", "", "", "", ""}};
    const auto r =
        fiskalmodul::PrijaviNovoRadnoVrijeme(env.kwf.get(), conn, ro, pki().clientOib, pj, "PJ7", k);
    ASSERT_TRUE(r.prijavljeno) << r.greska.toStdString();
    const auto got = fake.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].schemaValid) << got[0].schemaErrors.toStdString();
    // Three lines were given and two are sent.
    EXPECT_EQ(QString::fromUtf8(got[0].body).count("<tns:Iznimke>"), 2);
    // The registration row itself is marked as one of exceptions; the days are in the other table.
    EXPECT_EQ(polje("SELECT Iznimke FROM FakturiranjePrijaveRadnogVremena WHERE ID = '" + r.idPrijave + "'")
                  .toInt(),
              1);
    // Joins all stored days into one text, so a single comparison proves their number, dates and
    // second start. The minute in 15:01 shows that times are not rounded to the hour.
    EXPECT_EQ(polje("SELECT string_agg(to_char(IznimkeDatum, 'YYYY-MM-DD') || ' ' || to_char(IznimkeDK2Od, "
                    "'HH24:MI'), ',' ORDER BY IznimkeDatum) FROM FakturiranjePrijaveRadnogVremenaIznimke")
                  .toString(),
              a.toString("yyyy-MM-dd") + " 15:01," + b.toString("yyyy-MM-dd") + " 16:00");
}

// The service answers with an error of its own, so the request does arrive but nothing may be
// recorded as registered.
TEST_F(RadnoVrijeme, RefusedRegistrationStoresNothingAndShowsTheError) {
    fake.setMode(Fake::Mode::ServiceError);
    const auto r = fiskalmodul::PrijaviNovoRadnoVrijeme(env.kwf.get(), conn, ro, pki().clientOib, pj, "PJ7",
                                                        jednokratno(QDate::currentDate().addDays(1)));
    EXPECT_FALSE(r.prijavljeno);
    // A registration's error starts with the name of the action in brackets; the fetch below shows
    // the same error without it.
    EXPECT_TRUE(
        seam.lastText().startsWith(QString::fromUtf8("[Prijava novog radnog vremena] Greška: \r\nOIB iz "
                                                     "poruke")))
        << seam.lastText().toStdString();
    EXPECT_EQ(polje("SELECT count(*) FROM FakturiranjePrijaveRadnogVremena").toInt(), 0);
    // The unit must not get a time of confirmation either, as it would then pass for registered.
    EXPECT_TRUE(
        polje(
            "SELECT FisDatumVrijemePrijaveNovogRadnogVremena FROM FakturiranjePoslovneJedinice WHERE ID = '" +
            pj + "'")
            .isNull());
    // A fetch refused the same way is not initialised and shows its error.
    const auto d = fiskalmodul::DohvatiRadnoVrijemeJedinice(env.kwf.get(), conn, pki().clientOib, pj);
    // The fake is still in its error mode, which applies to the fetch as well.
    EXPECT_FALSE(d.inicijalizirano);
    EXPECT_TRUE(seam.lastText().startsWith(QString::fromUtf8("Greška: OIB iz poruke")));
}

// The working hours registered with the service are the administration's important fiscal data:
// a sales clerk and a cashier, each with every right of his module and over his own plain login,
// neither add a registration or a day apart from it, nor change or delete the registered ones;
// what the holder of the right registered stays as he registered it.
TEST_F(RadnoVrijeme, ARegistrationIsWrittenOnlyWithTheImportantFiscalDataRight) {
    PodaciRadnogVremena k;
    k.Redovno = false;
    k.Vrsta = VrstaRadnogVremena::Jednokratno;
    const QDate dan = QDate::currentDate().addDays(2);
    // One day with one period; the two fields of the second period stay empty.
    k.iznimkeJednokratno = {{fiskalmodul::TekstDatuma(dan), "9:00:00", "13:00:00", "", ""}};
    const auto r =
        fiskalmodul::PrijaviNovoRadnoVrijeme(env.kwf.get(), conn, ro, pki().clientOib, pj, "PJ7", k);
    ASSERT_TRUE(r.prijavljeno) << r.greska.toStdString();
    // The ID is stripped of braces and put in quotes, ready to be joined into the statements
    // below.
    const QString prijava = "'" + QString(r.idPrijave).remove('{').remove('}') + "'";
    // Gathers both tables into one text to compare before and after. concat_ws leaves out null
    // fields, so a column set to null changes the text. Joining with || gives null when either
    // table is empty, so deleted rows show as well.
    const QString stanje =
        "SELECT (SELECT string_agg(concat_ws('|', PoslovnaJedinicaID, Iznimke, FisRadnoVrijeme, "
        "RedovnoOdDatuma), ';') FROM FakturiranjePrijaveRadnogVremena) || ' / ' || (SELECT "
        "string_agg(concat_ws('|', IznimkeDatum::date, IznimkeJKOd, IznimkeJKDo), ';') FROM "
        "FakturiranjePrijaveRadnogVremenaIznimke)";
    const QString prije = testsupport::connOwner().ExecuteScalar(stanje).toString();
    // Proves that the text really holds the registered day. Two empty texts would also be equal at
    // the end and would prove nothing.
    ASSERT_TRUE(prije.endsWith(" / " + dan.toString("yyyy-MM-dd") + "|09:00:00|13:00:00"))
        << prije.toStdString();

    // Adding, changing and deleting in both tables. Each statement would alter the text of stanje
    // if it went through.
    const QStringList napadi = {
        "INSERT INTO FakturiranjePrijaveRadnogVremena (RadnaOrganizacijaID, PoslovnaJedinicaID, "
        "RedovnoOdDatuma, FisRadnoVrijeme) VALUES ('" +
            ro + "', '" + pj + "', current_date, 'Radno vrijeme: 0-24')",
        "UPDATE FakturiranjePrijaveRadnogVremena SET FisRadnoVrijeme = 'Radno vrijeme: 0-24', "
        "DatumVrijemePrijaveNaPoreznu = NULL WHERE ID = " +
            prijava,
        "UPDATE FakturiranjePrijaveRadnogVremena SET PoslovnaJedinicaID = NULL WHERE ID = " + prijava,
        "DELETE FROM FakturiranjePrijaveRadnogVremena WHERE ID = " + prijava,
        "INSERT INTO FakturiranjePrijaveRadnogVremenaIznimke (FakturiranjePrijaveRadnogVremenaID, "
        "IznimkeDatum, IznimkeJKOd, IznimkeJKDo) VALUES (" +
            prijava + ", current_date + 5, '00:00', '23:59')",
        "UPDATE FakturiranjePrijaveRadnogVremenaIznimke SET IznimkeJKDo = '23:00'",
        "DELETE FROM FakturiranjePrijaveRadnogVremenaIznimke",
    };
    // The process number keeps the names of the new logins apart when several runs share a
    // database server.
    const QString pid = QString::number(QCoreApplication::applicationPid());
    for (const char* modul : {"Prodaja", "POS blagajna"}) {
        SCOPED_TRACE(modul);
        // Three letters of the module are enough to tell the two logins apart: radno_vrijeme_pro_
        // and radno_vrijeme_pos_, each followed by the process number.
        const QString ime = "radno_vrijeme_" + QString::fromUtf8(modul).left(3).toLower() + "_" + pid;
        auto napadac = testsupport::vezaNovogKorisnika(ime, "Radno-1");
        // The user gets all four rights of the module, so a refusal cannot be explained by one of
        // them missing.
        for (const char* o : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
            testsupport::dajPravoModulaKorisniku(ime, QString::fromUtf8(modul), QString::fromLatin1(o));
        testsupport::provjeriOdbijenePromjene(
            *napadac, napadi,
            {"FakturiranjePrijaveRadnogVremena", "FakturiranjePrijaveRadnogVremenaIznimke"});
    }
    // Read again as the owner after both users, so their own rights cannot hide a change. The
    // texts are compared as std::string, so that a failure prints them readably.
    EXPECT_EQ(testsupport::connOwner().ExecuteScalar(stanje).toString().toStdString(), prije.toStdString());
}
