// Opening the POS sale screens: the decisions of the opener against a scripted till
// environment (database tables, dialogs and windows stand in as plain data).
#include "framework/EAbort.h"
#include "shell/vrpca/POSOtvaranjeProdaje.h"
#include "testsupport/ScriptedDialogs.h"

#include <QMap>
#include <QSet>
#include <deque>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using namespace shell::vrpca;
using namespace framework;

class TillDouble : public IPOSOkruzenje {
public:
    bool fiskalizacija = true;
    int dupli = 0;
    bool novaForma = false;
    bool pdvNull = false;
    bool kemikalije = false;
    bool fitoProdaje = false;
    IzborBlagajne izbor{3, "{B3}", 7, false, true, 1.5};
    bool zatvoren = false;
    bool prostorGreska = false;
    bool pravo = true;
    std::deque<PrijavaDjelatnika> prijave; // answers of the sign-in dialog, in order
    int prijavaGresaka = 0;                // the first n sign-ins throw
    QMap<QString, int> tablice;            // existing tables and their row counts
    QMap<QString, int> aktivnePozicije;
    QSet<QString> otvoreneTablice; // tables a screen of this workstation works on
    bool noviOtvoren = false;
    int guid = 0;

    QStringList log;
    QStringList otvoreno; // "klasicni|novi|...:N/R:table:pozicije:inic"

    bool FiskalizacijaPrimjenjiva() override { return fiskalizacija; }
    QDate DajDatumPrimjeneFiskalizacije() override { return QDate(2013, 1, 1); }
    int BrojDuplihIdentifikatoraDjelatnika() override { return dupli; }
    bool POSNovaFormaZaUnosPoPozicijama() override { return novaForma; }
    bool USustavuPDVaNijeOdreden() override { return pdvNull; }
    bool OpasneKemikalije() override { return kemikalije; }
    bool PostojeNeprijavljeneFitoProdaje() override { return fitoProdaje; }
    void prikaziFitosanitarnuPrijavuProdaje() override { log << "fito"; }
    IzborBlagajne izaberiBlagajnu(int trenutna) override {
        log << QString("blagajna:%1").arg(trenutna);
        return izbor;
    }
    PrinterBlagajne printerBlagajne(int oznaka) override {
        log << QString("printer:%1").arg(oznaka);
        return {"Epson TM", 2};
    }
    bool FiskProstorZatvoren(const QString& id) override {
        log << "prostor:" + id;
        if (prostorGreska)
            throw std::runtime_error("veza prekinuta");
        return zatvoren;
    }
    bool ProvjeriPravoModula(const QString& m, const QString& o, bool) override {
        log << "pravo:" + m + "/" + o;
        return pravo;
    }
    bool magnetniIdentifikatorBlagajne(const QString&) override { return true; }
    PrijavaDjelatnika prijaviDjelatnika(bool magnetni) override {
        log << QString("prijava:%1").arg(magnetni);
        if (prijavaGresaka > 0) {
            --prijavaGresaka;
            throw std::runtime_error("čitač kartica nije spojen");
        }
        if (prijave.empty())
            return {mrCancel, {}};
        PrijavaDjelatnika p = prijave.front();
        prijave.pop_front();
        return p;
    }
    void sakrijNumerickuTipkovnicu() override { log << "tipkovnica"; }
    QStringList PopisPrekinutihPOSRacuna(const QString& prefiks) override {
        QStringList out;
        for (auto it = tablice.cbegin(); it != tablice.cend(); ++it)
            if (it.key().startsWith(prefiks, Qt::CaseInsensitive)) // as the catalogue's lower-case names
                out << it.key();
        return out;
    }
    bool zaslonRadiNaTablici(ZaslonProdaje, const QString& t) override { return otvoreneTablice.contains(t); }
    bool TablicaPostoji(const QString& t) override { return tablice.contains(t); }
    int BrojZapisaUTablici(const QString& t) override {
        if (!tablice.contains(t))
            throw std::runtime_error("Invalid object name");
        return tablice.value(t);
    }
    int BrojAktivnihPozicija(const QString& t) override { return aktivnePozicije.value(t); }
    void ObrisiTablicu(const QString& t) override {
        log << "drop:" + t;
        tablice.remove(t);
    }
    QString NoviGUIDBezCrtica() override { return QString("G%1").arg(++guid); }
    bool noviZaslonOtvoren() override { return noviOtvoren; }
    void prikaziNoviZaslon() override { log << "naprijed"; }
    void otvoriZaslon(ZaslonProdaje z, bool novi, const QString& t, bool poz, int inic) override {
        static const char* ime[] = {"klasicni", "novi", "radniNalozi"};
        otvoreno
            << QString("%1:%2:%3:%4:%5").arg(ime[int(z)], novi ? "N" : "R", t, poz ? "P" : "-").arg(inic);
        otvoreneTablice << t;
    }

    static constexpr int mrOk = 1, mrCancel = 2, mrContinue = 11;

    // A header table with its three items tables; items = rows of the items table.
    void racun(const QString& zaglavlja, int stavke) {
        tablice[zaglavlja] = 1;
        const QStringList st = POSOtvaranjeProdaje::tabliceStavki(zaglavlja);
        tablice[st[0]] = 0;
        tablice[st[1]] = 0;
        tablice[st[2]] = stavke;
    }
};

class POSOpening : public ::testing::Test {
protected:
    void SetUp() override {
        till.tablice["POSBlagajnaPozicije"] = 4;
        till.prijave = {{TillDouble::mrOk, "{D1}"}};
    }
    POSOtvaranjeProdaje opener() { return POSOtvaranjeProdaje(till, ctx); }

    testsupport::ScriptedDialogs dialogs;
    TillDouble till;
    POSKontekst ctx;
};

TEST_F(POSOpening, EntryChecksStopBeforeAnythingElse) {
    struct Case {
        const char* name;
        void (*setup)(TillDouble&);
        const char* message;
    };
    const Case cases[] = {
        {"fiscalization", [](TillDouble& t) { t.fiskalizacija = false; },
         "POZOR!\r\n\r\nNe možete izdavati gotovinske račune ako\r\nfiskalizacija na tekući "
         "datum nije aktivna.\r\n\r\nDatum početka fiskalizacije: 01.01.2013"},
        {"duplicate identifiers", [](TillDouble& t) { t.dupli = 2; },
         "POZOR!\r\n\r\nKod aktivnih djelatnika postoje dupli identifikatori.\r\nAžurirajte "
         "podatke djelatnika prije ulaska u blagajnu."},
        {"VAT status", [](TillDouble& t) { t.pdvNull = true; },
         "Izdavanje računa nije omogućeno zbog nepotpunih postavki:\r\nza poslovni subjekt nije "
         "upisano je li danas u sustavu PDV-a (Program > Matični podaci > Poslovni subjekti, stranica "
         "\"Pravnost i PDV\"); upisuje ga administrator."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        till = TillDouble();
        c.setup(till);
        dialogs.clear();
        dialogs.answer(QMessageBox::Ok);
        EXPECT_THROW(opener().izdavanjeNovihRacuna(), framework::EAbort); // silent abort
        EXPECT_EQ(dialogs.lastText(), QString::fromUtf8(c.message));
        EXPECT_TRUE(till.log.isEmpty()) << till.log.join(",").toStdString();
        EXPECT_TRUE(till.otvoreno.isEmpty());
    }
}

TEST_F(POSOpening, FirstOpeningResumesEveryInterruptedReceiptThenStartsNewOnes) {
    till.racun("_POS_3_Zaglavlja_A", 2);
    till.racun("_POS_3_Zaglavlja_B", 1);
    till.racun("_POS_4_Zaglavlja_C", 5); // another register
    opener().izdavanjeNovihRacuna();
    EXPECT_EQ(till.otvoreno,
              (QStringList{"klasicni:R:_POS_3_Zaglavlja_A:-:0", "klasicni:R:_POS_3_Zaglavlja_B:-:0"}));
    EXPECT_FALSE(ctx.PostojePrekinutiPOSRacuni);
    EXPECT_EQ(ctx.DefaultFakturiraDjelatnikID, "{D1}");
    // The register, its printer and settings are kept for the run.
    EXPECT_EQ(ctx.DefaultPOSBlagajna, 3);
    EXPECT_EQ(ctx.DefaultPOSBlagajnaID, "{B3}");
    EXPECT_EQ(ctx.OznakaPosPrintera, 7);
    EXPECT_EQ(ctx.NazivPosPrintera, "Epson TM");
    EXPECT_EQ(ctx.IndexPosPrintera, 2);
    EXPECT_TRUE(ctx.DefaultPOSBlagajna_UkljuciTouchScreen);

    till.otvoreno.clear();
    till.log.clear();
    till.prijave = {{TillDouble::mrOk, "{D2}"}};
    opener().izdavanjeNovihRacuna();
    EXPECT_EQ(till.otvoreno, QStringList{"klasicni:N:_POS_3_Zaglavlja_G1:-:0"});
    EXPECT_FALSE(till.log.join(",").contains("blagajna:")); // no register dialog again
}

TEST_F(POSOpening, EmptyLeftoverIsDroppedAndOneAlreadyOnScreenIsNotOpenedTwice) {
    till.racun("_POS_3_Zaglavlja_E", 0);
    opener().izdavanjeNovihRacuna();
    const QStringList drops = till.log.filter("drop:");
    EXPECT_EQ(drops, (QStringList{"drop:_POS_3_StavkeAtributi_E", "drop:_POS_3_StavkeSerijskiBrojevi_E",
                                  "drop:_POS_3_Stavke_E", "drop:_POS_3_Zaglavlja_E"}));
    EXPECT_EQ(till.otvoreno, QStringList{"klasicni:N:_POS_3_Zaglavlja_G1:-:0"});

    // The catalogue lists the tables in lower case: the same tables go, the header last.
    till = TillDouble();
    till.tablice["POSBlagajnaPozicije"] = 4;
    till.prijave = {{TillDouble::mrOk, "{D1}"}};
    ctx = POSKontekst();
    till.racun("_pos_3_zaglavlja_e", 0);
    opener().izdavanjeNovihRacuna();
    EXPECT_EQ(till.log.filter("drop:"),
              (QStringList{"drop:_pos_3_StavkeAtributi_e", "drop:_pos_3_StavkeSerijskiBrojevi_e",
                           "drop:_pos_3_Stavke_e", "drop:_pos_3_zaglavlja_e"}));

    // A receipt that a screen of this workstation already shows counts, so nothing opens.
    till = TillDouble();
    till.prijave = {{TillDouble::mrOk, "{D1}"}};
    ctx = POSKontekst();
    till.racun("_POS_3_Zaglavlja_X", 3);
    till.otvoreneTablice << "_POS_3_Zaglavlja_X";
    opener().izdavanjeNovihRacuna();
    EXPECT_TRUE(till.otvoreno.isEmpty());
    EXPECT_FALSE(ctx.PostojePrekinutiPOSRacuni);
}

TEST_F(POSOpening, CancelledRegisterChoiceEndsSilentlyAndAsksAgainNextTime) {
    till.izbor = IzborBlagajne{};
    opener().izdavanjeNovihRacuna();
    opener().izdavanjeNovihRacuna();
    EXPECT_EQ(till.log, (QStringList{"blagajna:0", "blagajna:0"}));
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_TRUE(till.otvoreno.isEmpty());
}

TEST_F(POSOpening, ClosedPremisesStopBeforeTheRightAndTheSignIn) {
    till.zatvoren = true;
    dialogs.answer(QMessageBox::Ok);
    EXPECT_THROW(opener().izdavanjeNovihRacuna(), framework::EAbort);
    EXPECT_EQ(dialogs.lastText(), "Poslovni prostor za POS blagajnu 3 je zatvoren!");
    EXPECT_EQ(till.log, (QStringList{"blagajna:0", "printer:7", "prostor:{B3}"}));

    till.zatvoren = false;
    till.prostorGreska = true;
    dialogs.answer(QMessageBox::Ok);
    EXPECT_THROW(opener().izdavanjeNovihRacuna(), framework::EAbort);
    EXPECT_EQ(dialogs.lastText(), "veza prekinuta");

    // The new screen stops after the same message without an abort.
    dialogs.answer(QMessageBox::Ok);
    EXPECT_NO_THROW(opener().POSKnjizenjeIzdavanjeNovihRacunaNovo());
    EXPECT_EQ(dialogs.lastText(), "veza prekinuta");
    EXPECT_TRUE(till.otvoreno.isEmpty());
}

TEST_F(POSOpening, RefusedRightAndMissingClerkOpenNothing) {
    till.pravo = false;
    opener().izdavanjeNovihRacuna();
    EXPECT_FALSE(till.log.join(",").contains("prijava"));
    till.pravo = true;
    till.prijave = {{TillDouble::mrCancel, ""}};
    opener().izdavanjeNovihRacuna();
    EXPECT_TRUE(till.otvoreno.isEmpty());
    EXPECT_TRUE(ctx.PostojePrekinutiPOSRacuni); // nothing opened, the resume is still due
}

TEST_F(POSOpening, SignInRepeatsUntilItsEndingResults) {
    // Classic screen: Continue ends the loop; any other result shows the dialog again.
    till.prijave = {{0, ""}, {5, ""}, {TillDouble::mrContinue, "{D9}"}};
    opener().izdavanjeNovihRacuna();
    EXPECT_EQ(till.log.filter("prijava").size(), 3);
    EXPECT_EQ(till.otvoreno.size(), 1);

    // New screen: Continue shows it again, as does a failing dialog; OK ends it.
    till = TillDouble();
    ctx = POSKontekst();
    ctx.PrikaziTouchKeyBoard = true;
    till.tablice["POSBlagajnaPozicije"] = 4;
    till.novaForma = true;
    till.prijavaGresaka = 1;
    till.prijave = {{TillDouble::mrContinue, "{D9}"}, {TillDouble::mrOk, "{D8}"}};
    opener().izdavanjeNovihRacunaPozicije();
    EXPECT_EQ(till.log.filter("prijava").size(), 3);
    EXPECT_TRUE(till.log.contains("tipkovnica"));
    EXPECT_EQ(ctx.DefaultFakturiraDjelatnikID, "{D8}");
    EXPECT_EQ(till.otvoreno, QStringList{"novi:N:_POS_Pozicije_3_Zaglavlja_G1:P:0"});

    // A sign-in that keeps failing is reported and ends the opening.
    till = TillDouble();
    ctx = POSKontekst();
    till.prijavaGresaka = 100;
    dialogs.answer(QMessageBox::Ok, "čitač kartica");
    opener().POSKnjizenjeIzdavanjeNovihRacunaNovo();
    EXPECT_TRUE(till.otvoreno.isEmpty());
    EXPECT_LT(till.log.filter("prijava").size(), 10);
}

TEST_F(POSOpening, PositionsNeedPositionsAndChooseTheScreenBySetting) {
    till.tablice.remove("POSBlagajnaPozicije"); // the count fails: no positions
    dialogs.answer(QMessageBox::Ok);
    opener().izdavanjeNovihRacunaPozicije();
    EXPECT_EQ(dialogs.lastText(), "Nisu definirane pozicije u POS blagajni.");
    EXPECT_TRUE(till.log.isEmpty());

    till.tablice["POSBlagajnaPozicije"] = 2;
    ctx.PostojePrekinutiPOSRacuni = false;
    opener().izdavanjeNovihRacunaPozicije();
    EXPECT_EQ(till.otvoreno, QStringList{"klasicni:N:_POS_3_Zaglavlja_G1:P:0"});

    // The classic screen asks for a further screen on a chosen position.
    till.prijave = {{TillDouble::mrOk, "{D1}"}};
    opener().POSKnjizenjeIzdavanjeNovihRacuna(true, 12);
    EXPECT_EQ(till.otvoreno.last(), "klasicni:N:_POS_3_Zaglavlja_G2:P:12");

    // With the new screen set and already open, it is only brought to the front.
    till.novaForma = true;
    till.noviOtvoren = true;
    till.log.clear();
    opener().izdavanjeNovihRacunaPozicije();
    EXPECT_EQ(till.log, QStringList{"naprijed"});
}

TEST_F(POSOpening, NewScreenResumesItsOneInterruptedReceipt) {
    struct Case {
        const char* name;
        int tables;
        int items;
        int activePositions;
        const char* message;
        const char* opened;
    };
    const Case cases[] = {
        {"none", 0, 0, 0, nullptr, "novi:N:_POS_Pozicije_3_Zaglavlja_G1:P:0"},
        {"with items", 1, 2, 0, nullptr, "novi:R:_POS_Pozicije_3_Zaglavlja_T0:P:0"},
        {"active positions only", 1, 0, 1, nullptr, "novi:R:_POS_Pozicije_3_Zaglavlja_T0:P:0"},
        {"empty: dropped", 1, 0, 0, nullptr, "novi:N:_POS_Pozicije_3_Zaglavlja_G1:P:0"},
        {"two tables", 2, 1, 0, "Greška u dohvatu prekinutih POS računa. \r\nPostoji više tablica zaglavlja.",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        till = TillDouble();
        ctx = POSKontekst();
        till.prijave = {{TillDouble::mrOk, "{D1}"}};
        for (int i = 0; i < c.tables; ++i) {
            const QString t = QString("_POS_Pozicije_3_Zaglavlja_T%1").arg(i);
            till.racun(t, c.items);
            till.aktivnePozicije[t] = c.activePositions;
        }
        dialogs.clear();
        if (c.message)
            dialogs.answer(QMessageBox::Ok);
        opener().POSKnjizenjeIzdavanjeNovihRacunaNovo();
        EXPECT_EQ(dialogs.lastText(), c.message ? QString::fromUtf8(c.message) : QString());
        EXPECT_EQ(till.otvoreno, c.opened ? QStringList{c.opened} : QStringList{});
    }
}

TEST_F(POSOpening, WorkOrderTillSkipsTheReceiptChecksAndSignsInOnce) {
    till.fiskalizacija = false;
    till.dupli = 3;
    till.zatvoren = true;
    till.racun("_RN_3_Zaglavlja_W", 4);
    till.racun("_POS_3_Zaglavlja_A", 4);
    till.prijave = {{TillDouble::mrContinue, "{D4}"}};
    opener().izdavanjeNovihRadnihNaloga();
    EXPECT_EQ(till.log, (QStringList{"blagajna:0", "printer:7", "pravo:POS blagajna/Pristup", "prijava:1"}));
    EXPECT_EQ(till.otvoreno, QStringList{"radniNalozi:R:_RN_3_Zaglavlja_W:-:0"});
    EXPECT_FALSE(ctx.PostojePrekinutiPOSNalozi);
    EXPECT_TRUE(ctx.PostojePrekinutiPOSRacuni);
}

TEST_F(POSOpening, PhytosanitaryReportIsOfferedAndTheOpeningGoesOn) {
    till.kemikalije = true;
    till.fitoProdaje = true;
    ctx.PostojePrekinutiPOSRacuni = false;
    dialogs.answer(QMessageBox::Yes, "fitosanitarna prijava prodaje");
    opener().izdavanjeNovihRacuna();
    EXPECT_EQ(till.log.first(), "fito");
    EXPECT_EQ(till.otvoreno.size(), 1);

    till.log.clear();
    till.prijave = {{TillDouble::mrOk, "{D1}"}};
    dialogs.answer(QMessageBox::No);
    opener().izdavanjeNovihRacuna();
    EXPECT_FALSE(till.log.contains("fito"));
    EXPECT_EQ(till.otvoreno.size(), 2);
}

TEST_F(POSOpening, TheActionArgumentChoosesTheOpener) {
    ctx.PostojePrekinutiPOSRacuni = false;
    ctx.PostojePrekinutiPOSNalozi = false;
    opener().izvrsi("Nacin=radniNalozi");
    till.prijave = {{TillDouble::mrOk, "{D1}"}};
    opener().izvrsi("Nacin=racuni");
    EXPECT_EQ(till.otvoreno,
              (QStringList{"radniNalozi:N:_RN_3_Zaglavlja_G1:-:0", "klasicni:N:_POS_3_Zaglavlja_G2:-:0"}));
}

} // namespace
