// The JOPPD return of payroll runs as the payroll clerk makes them: the January 2026 run of eight
// employees, its page B and page A against the hand-worked table, its e-filing file against the
// official schema, the payouts closed by it, a correction and a supplement, a filed run held and
// reopened, closed again only by its correcting return, sick pay borne by HZZO on its own line, a
// run of other income, and the refusals of bad input.
#include "payroll/obracun/DokumentObracunaPlace.h"
#include "payroll/obrasci/tests/Joppd.h"
#include "platform/ado/EDatabaseError.h"
#include "testsupport/ShemaXML.h"

#include <QCoreApplication>
#include <QFile>
#include <QUuid>

using namespace joppdtest;
using namespace payroll::obrasci;

namespace {

IzborJOPPD Izbor(const QString& run, const QString& vrsta = kPrvoIzvjesce) {
    IzborJOPPD i;
    i.Obracuni = {run};
    i.VrstaIzvjesca = vrsta;
    return i;
}

const LinijaB* Linija(const std::vector<LinijaB>& l, const QString& prezime) {
    for (const LinijaB& x : l)
        if (x.p5 == QStringLiteral("Test ") + prezime)
            return &x;
    return nullptr;
}

QByteArray Procitaj(const QString& put) {
    QFile f(put);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The state of the payroll clerk's refusal of the statement, none where it passed.
QString odbijeno(const QString& upit) {
    try {
        referent().Execute(upit);
    } catch (const ado::EDatabaseError& e) {
        return e.sqlState();
    }
    return QString();
}

} // namespace

TEST_F(JoppdTest, TheJanuaryRunGivesOneLinePerEmployeeAndThePageASumsOfTheHandTable) {
    const QString run = sijecanj();
    ObrazacJOPPD j(referent(), entitet(), "Plaće");
    // The salary module lists the run once, the other-income module only with "Svi dohoci"; the
    // runs the suite's other tests leave beside it are not counted.
    const auto ovaj = [&run](const std::vector<IsplataJOPPD>& isplate) {
        std::vector<IsplataJOPPD> r;
        for (const IsplataJOPPD& i : isplate)
            if (i.ID == run)
                r.push_back(i);
        return r;
    };
    const std::vector<IsplataJOPPD> isplate = ovaj(j.Isplate());
    ASSERT_EQ(isplate.size(), 1u);
    EXPECT_EQ(isplate[0].OznakaJOPPD, "26041");
    EXPECT_EQ(isplate[0].VrstaIzvjesca, "1 - Izvorno ");
    EXPECT_EQ(ovaj(j.Isplate(false, "26041")).size(), 1u);
    EXPECT_TRUE(ovaj(j.Isplate(false, "26042")).empty());
    for (const IsplataJOPPD& i : j.Isplate(false, "26042"))
        EXPECT_EQ(i.OznakaJOPPD, "26042");
    ObrazacJOPPD drugi(referent(), entitet(), "Drugi dohoci");
    EXPECT_TRUE(ovaj(drugi.Isplate()).empty());
    EXPECT_EQ(ovaj(drugi.Isplate(true)).size(), 1u);
    ASSERT_TRUE(j.Obradi(Izbor(run))) << j.Poruka().toStdString();
    ASSERT_EQ(j.Linije().size(), 8u);
    for (const Red& r : kSijecanj2026) {
        SCOPED_TRACE(r.prezime);
        const LinijaB* l = Linija(j.Linije(), QString::fromUtf8(r.prezime));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->p2, QString::fromLatin1(r.sifraOpcine));
        EXPECT_EQ(l->p3, "01333");
        EXPECT_EQ(l->p61, "0001");
        EXPECT_EQ(l->p62, "0001");
        EXPECT_EQ(l->p8, "3");
        EXPECT_EQ(l->p9, "1");
        EXPECT_EQ(l->p101, QDate(2026, 1, 1));
        EXPECT_EQ(l->p102, QDate(2026, 1, 31));
        EXPECT_EQ(iznos(l->p11), r.bruto);
        EXPECT_EQ(iznos(l->p12), r.bruto);
        EXPECT_EQ(iznos(l->p121), r.mio1);
        EXPECT_EQ(iznos(l->p122), r.mio2);
        EXPECT_EQ(iznos(l->p123), r.zdravstveno);
        EXPECT_EQ(iznos(l->p129), r.umanjenjeMIO1);
        EXPECT_EQ(iznos(l->p132), iznos(l->p121 + l->p122));
        EXPECT_EQ(iznos(l->p133), r.neto);
        EXPECT_EQ(iznos(l->p134), r.odbitak);
        EXPECT_EQ(iznos(l->p135), r.osnovica);
        EXPECT_EQ(iznos(l->p141), r.porez);
        EXPECT_EQ(iznos(l->p142), "0.00");
        EXPECT_EQ(l->p151, "0");
        EXPECT_EQ(l->p161, "1");
        EXPECT_EQ(iznos(l->p162), r.isplata);
        EXPECT_EQ(iznos(l->p17), r.bruto);
    }
    // Page A: hand sums of the table (the run's sums of the calculation test).
    const StranaA& a = j.A();
    EXPECT_EQ(a.DatumIzvjesca, QDate(2026, 2, 10));
    EXPECT_EQ(a.OznakaIzvjesca, "26041");
    EXPECT_EQ(a.VrstaIzvjesca, "1");
    EXPECT_EQ(a.PodnositeljOznaka, "1");
    EXPECT_EQ(a.PodnositeljBroj, "3a");
    EXPECT_EQ(a.BrojOsoba, 8);
    EXPECT_EQ(a.BrojRedaka, 8);
    const SumeStraneA& s = j.Sume();
    EXPECT_EQ(iznos(s.V11), "2786.17");
    EXPECT_EQ(iznos(s.V1), "2786.17");
    EXPECT_EQ(iznos(s.VI1[0]), "3710.75");
    EXPECT_EQ(iznos(s.VI2[0]), "1078.50");
    EXPECT_EQ(iznos(s.VI3[0]), "3971.55");
    EXPECT_EQ(iznos(s.VI4[0]), "0.00");
    EXPECT_EQ(iznos(s.VII), "0.00");
    EXPECT_TRUE(j.Napomena().isEmpty());
    // Printed with two copies of page A and three lines a page: 8 lines on 3 pages; two breaks
    // after the copies, one before page B, two between its pages.
    const QString h = j.Html("Plaće", 2, 3);
    EXPECT_EQ(h.count("OBRAZAC JOPPD<br />- stranica A -"), 2);
    EXPECT_EQ(h.count("page-break-after:always"), 5);
    EXPECT_TRUE(h.contains("IV. Redni broj stranice: 3 / 3"));
    EXPECT_FALSE(h.contains("IV. Redni broj stranice: 4 / 3"));
    EXPECT_TRUE(h.contains("12.9. Iznos umanjenja osnovice za MO na temelju generacijske solidarnosti"));
    EXPECT_TRUE(j.ProvjereStraneB().isEmpty());
}

// A clerk who may see payroll but not file it makes the return, and the database refuses to
// record it: no file is left behind to be sent, the run stays open, and he is told so.
TEST_F(JoppdTest, AReturnTheDatabaseDoesNotRecordLeavesNoFileAndTheRunOpen) {
    const QString run = sijecanj();
    const QString ime = QStringLiteral("pregled_joppd_%1").arg(QCoreApplication::applicationPid());
    const std::unique_ptr<ado::TADOConnection> pregled =
        testsupport::vezaNovogKorisnika(ime, QStringLiteral("Lozinka.196"));
    for (const char* o : {"Pristup", "Pregled"})
        testsupport::dajPravoModulaKorisniku(ime, QStringLiteral("Plaće"), QString::fromLatin1(o));
    const auto predanih = [&] {
        return skalar(referent(), "SELECT count(*) FROM PlacaPredaniJOPPD WHERE RadnaOrganizacijaID = '" +
                                      entitet() + "'");
    };
    const QString prije = predanih();
    ASSERT_FALSE(prije.isEmpty());
    ObrazacJOPPD j(*pregled, entitet(), "Plaće");
    ASSERT_TRUE(j.Obradi(Izbor(run))) << j.Poruka().toStdString();
    const QString put = mapa.filePath("Neupisan.xml");
    QString poruka;
    EXPECT_FALSE(j.ZapisiXml(put, true, &poruka));
    EXPECT_TRUE(poruka.startsWith("Nije uspjelo zaključivanje obračuna!")) << poruka.toStdString();
    EXPECT_TRUE(poruka.contains("Nemate pravo predaje obrasca JOPPD.")) << poruka.toStdString();
    EXPECT_TRUE(poruka.contains("XML datoteka NIJE spremljena.")) << poruka.toStdString();
    EXPECT_FALSE(QFile::exists(put));
    EXPECT_EQ(
        skalar(referent(),
               "SELECT coalesce(PlacaObracunata, 0) FROM PlacaObracunParametri WHERE ID = '" + run + "'"),
        "0");
    EXPECT_EQ(predanih(), prije);
}

TEST_F(JoppdTest, TheFileValidatesCarriesItsMetadataAndClosesTheRun) {
    const QString run = sijecanj();
    // The returns of the designation the suite's other tests filed before this one.
    const int ranije =
        skalar(referent(), "SELECT count(*) FROM PlacaPredaniJOPPD WHERE RadnaOrganizacijaID = '" +
                               entitet() + "' AND OznakaIzvjesca = '26041'")
            .toInt();
    ObrazacJOPPD j(referent(), entitet(), "Plaće");
    ASSERT_TRUE(j.Obradi(Izbor(run))) << j.Poruka().toStdString();
    const QString put = mapa.filePath("ObrazacJOPPD.xml");
    QString poruka;
    ASSERT_TRUE(j.ZapisiXml(put, true, &poruka)) << poruka.toStdString();
    EXPECT_TRUE(poruka.startsWith("XML datoteka je formirana.\r\nLokacija: ")) << poruka.toStdString();
    EXPECT_EQ(testsupport::greskeSheme(put, shema()), QString());
    const QByteArray b = Procitaj(put);
    EXPECT_TRUE(
        b.startsWith("\xEF\xBB\xBF<ObrazacJOPPD verzijaSheme=\"1.1\" "
                     "xmlns=\"http://e-porezna.porezna-uprava.hr/sheme/zahtjevi/ObrazacJOPPD/v1-1\">\r\n"));
    const QString t = QString::fromUtf8(b);
    EXPECT_TRUE(t.contains("<Identifikator dc=\"http://purl.org/dc/elements/1.1/identifier\">" + run +
                           "</Identifikator>"));
    EXPECT_TRUE(t.contains(">Izvješće o primicima, porezu na dohodak i prirezu te doprinosima za obvezna "
                           "osiguranja</Naslov>"));
    EXPECT_TRUE(t.contains(">ObrazacJOPPD-v1-1</Uskladjenost>"));
    EXPECT_TRUE(t.contains(">Ministarstvo financija, Porezna uprava, Zagreb</Adresant>"));
    EXPECT_TRUE(t.contains("<Naziv>JOPPD &amp; proba d.o.o.</Naziv>"));
    EXPECT_TRUE(t.contains("<P1>2786.17</P1>"));
    EXPECT_FALSE(t.contains("ObveznikPlacanja"));
    // The payouts are closed: the calculation refuses them from now on.
    EXPECT_EQ(
        skalar(referent(), "SELECT PlacaObracunata FROM PlacaObracunParametri WHERE ID = '" + run + "'"),
        "1");
    EXPECT_FALSE(calc.Izracunaj(run));
    EXPECT_EQ(calc.Greska(), payroll::obracun::PorukaZakljucanObracun());
    j.ZapisiOznaku();
    EXPECT_EQ(
        skalar(referent(), "SELECT OznakaObrascaJOPPD FROM PlacaObracunParametri WHERE ID = '" + run + "'"),
        "26041");
    // A second file of the same day is the next in order; with a new identifier it differs.
    EXPECT_EQ(j.RedniBrojPredaje(), ranije + 1);
    const QString drugi = mapa.filePath("Drugi.xml");
    ASSERT_TRUE(j.ZapisiXml(drugi, false, &poruka));
    EXPECT_EQ(j.RedniBrojPredaje(), ranije + 2);
    EXPECT_FALSE(QString::fromUtf8(Procitaj(drugi)).contains(">" + run + "</Identifikator>"));
    EXPECT_EQ(skalar(referent(),
                     "SELECT string_agg(RedniBroj::text, ',' ORDER BY RedniBroj) FROM PlacaPredaniJOPPD "
                     "WHERE RadnaOrganizacijaID = '" +
                         entitet() + "' AND OznakaIzvjesca = '26041'"),
              QStringList([&] {
                  QStringList r;
                  for (int i = 1; i <= ranije + 2; ++i)
                      r << QString::number(i);
                  return r;
              }())
                  .join(','));
}

TEST_F(JoppdTest, ACorrectionAndASupplementKeepTheMarkedLinesAndSumOnlyThem) {
    const QString run = sijecanj();
    ObrazacJOPPD ispravak(referent(), entitet(), "Plaće");
    ASSERT_TRUE(ispravak.Obradi(Izbor(run, kIspravak))) << ispravak.Poruka().toStdString();
    EXPECT_FALSE(ispravak.ZadrziZaIspravak({}));
    EXPECT_EQ(ispravak.Poruka(), "Niste označili niti jednu stavku!");
    const int a = Linija(ispravak.SveLinije(), "Samobor1500")->p1;
    const int b = Linija(ispravak.SveLinije(), "Zagreb7000")->p1;
    ASSERT_TRUE(ispravak.ZadrziZaIspravak({a, b}));
    ASSERT_EQ(ispravak.Linije().size(), 2u);
    EXPECT_EQ(ispravak.A().VrstaIzvjesca, "2");
    EXPECT_EQ(ispravak.A().OznakaIzvjesca, "26041");
    EXPECT_EQ(ispravak.A().BrojRedaka, 2);
    EXPECT_EQ(ispravak.A().BrojOsoba, 2);
    // 120.00 + 1150.00, 225.00 + 1050.00, 75.00 + 350.00, 247.50 + 1155.00.
    EXPECT_EQ(iznos(ispravak.Sume().V1), "1270.00");
    EXPECT_EQ(iznos(ispravak.Sume().VI1[0]), "1275.00");
    EXPECT_EQ(iznos(ispravak.Sume().VI2[0]), "425.00");
    EXPECT_EQ(iznos(ispravak.Sume().VI3[0]), "1402.50");
    const QString put = mapa.filePath("Ispravak.xml");
    QString poruka;
    ASSERT_TRUE(ispravak.ZapisiXml(put, false, &poruka));
    EXPECT_EQ(testsupport::greskeSheme(put, shema()), QString());
    EXPECT_TRUE(QString::fromUtf8(Procitaj(put)).contains("<VrstaIzvjesca>2</VrstaIzvjesca>"));

    // A supplement of lines 5 and 8 of the eight: they take the last numbers, 7 and 8.
    ObrazacJOPPD dopuna(referent(), entitet(), "Plaće");
    ASSERT_TRUE(dopuna.Obradi(Izbor(run, kDopuna)));
    ASSERT_TRUE(dopuna.ZadrziZaIspravak({5, 8}, false));
    ASSERT_EQ(dopuna.Linije().size(), 2u);
    EXPECT_EQ(dopuna.Linije()[0].p1, 7);
    EXPECT_EQ(dopuna.Linije()[1].p1, 8);
    EXPECT_EQ(dopuna.Linije()[0].p4, dopuna.SveLinije()[4].p4);
    EXPECT_EQ(dopuna.A().VrstaIzvjesca, "3");
    EXPECT_EQ(dopuna.A().BrojRedaka, 8); // the last line number when the physical count is off
    const QString d = mapa.filePath("Dopuna.xml");
    ASSERT_TRUE(dopuna.ZapisiXml(d, false, &poruka));
    EXPECT_EQ(testsupport::greskeSheme(d, shema()), QString());
    const QString t = QString::fromUtf8(Procitaj(d));
    EXPECT_TRUE(t.contains("<VrstaIzvjesca>3</VrstaIzvjesca>"));
    EXPECT_TRUE(t.contains("<OznakaIzvjesca>26041</OznakaIzvjesca>"));
    EXPECT_TRUE(t.contains("<P1>7</P1>"));
    // Numbers typed with a jump are refused.
    std::vector<LinijaB> l = dopuna.Linije();
    l[1].p1 = 9;
    EXPECT_EQ(ProvjeriSlijednost(l), "Ne postoji slijednost rednih brojeva.");
    // A zeroed line of a correction keeps its person and codes, nothing else.
    LinijaB n = ispravak.Linije()[0];
    NulirajKolone10do17(n);
    EXPECT_EQ(iznos(n.p11 + n.p121 + n.p133 + n.p141 + n.p162 + n.p17), "0.00");
    EXPECT_EQ(n.p151, "0");
    EXPECT_EQ(n.p161, "0");
    EXPECT_EQ(n.p61, "0001");
}

// A run whose JOPPD was filed, as the filing closes it, is held against a payroll clerk who may
// write payroll but not change closed runs: over his own connection neither its amounts, its
// payment date, its lines nor its closing change, also with the correction's path asked for. The
// holder of that right reopens it through the program, recalculates it and files a correction,
// which holds it again.
TEST_F(JoppdTest, AFiledRunIsHeldUntilItIsReopenedForItsCorrection) {
    const QString run = sijecanj();
    ObrazacJOPPD j(referent(), entitet(), "Plaće");
    ASSERT_TRUE(j.Obradi(Izbor(run))) << j.Poruka().toStdString();
    QString poruka;
    ASSERT_TRUE(j.ZapisiXml(mapa.filePath("Predan.xml"), true, &poruka)) << poruka.toStdString();
    // The form writes the filed return's designation into the run once the return is recorded.
    j.ZapisiOznaku();

    const QString ime = QStringLiteral("referent_joppd_%1").arg(QCoreApplication::applicationPid());
    const QString lozinka = QStringLiteral("Lozinka.194");
    const std::unique_ptr<ado::TADOConnection> referentBezPrava =
        testsupport::vezaNovogKorisnika(ime, lozinka);
    for (const char* o : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModulaKorisniku(ime, QStringLiteral("Plaće"), QString::fromLatin1(o));
    const QString uObracunu = "(SELECT ID FROM PlacaZaglavlja WHERE ObracunID = '" + run + "')";
    const auto stanje = [&] {
        return skalar(
            referent(),
            "SELECT format('%s %s %s %s %s %s', (SELECT sum(BrutoUkupno)::numeric(10, 2) FROM PlacaZaglavlja "
            "WHERE ObracunID = o.ID), (SELECT sum(NetoUkupno)::numeric(10, 2) FROM PlacaZaglavlja WHERE "
            "ObracunID = o.ID), (SELECT count(*) FROM PlacaStavke WHERE ZaglavljeID IN " +
                uObracunu +
                "), o.DatumIsplate::date, o.PlacaObracunata, o.OznakaObrascaJOPPD) FROM "
                "PlacaObracunParametri o "
                "WHERE o.ID = '" +
                run + "'");
    };
    // The hand table's gross 24.070,00 and net 19.280,75 of the eight employees; the designation of
    // the payment on 10 February 2026: the year's 26 and the day of the year 041.
    const QString prije = stanje();
    EXPECT_EQ(prije, "24070.00 19280.75 8 2026-02-10 1 26041");
    const QString napadi[] = {
        "UPDATE PlacaZaglavlja SET BrutoUkupno = 9000, NetoUkupno = 6000 WHERE ObracunID = '" + run + "'",
        "UPDATE PlacaStavke SET BrutoPlaca = 9000, NetoPlaca = 6000 WHERE ZaglavljeID IN " + uObracunu,
        "UPDATE PlacaObracunParametri SET DatumIsplate = '2026-02-20' WHERE ID = '" + run + "'",
        "UPDATE PlacaObracunParametri SET PlacaObracunata = 0 WHERE ID = '" + run + "'",
        "UPDATE PlacaObracunParametri SET PredanJOPPD = false WHERE ID = '" + run + "'",
        // The designation the payment orders and the payslips name the run by.
        "UPDATE PlacaObracunParametri SET OznakaObrascaJOPPD = '26099' WHERE ID = '" + run + "'",
        "UPDATE PlacaObracunParametri SET OznakaObrascaJOPPD = NULL WHERE ID = '" + run + "'",
        "SELECT welmo_putevi.OtvoriPut('ispravak_obracuna_place', ARRAY['" + run +
            "'::uuid]); UPDATE PlacaObracunParametri SET PlacaObracunata = 0 WHERE ID = '" + run + "'",
        "INSERT INTO PlacaStavke (ZaglavljeID, RedniBroj, BrutoPlaca) SELECT ID, 9, 5000 FROM PlacaZaglavlja "
        "WHERE ObracunID = '" +
            run + "' LIMIT 1",
        "DELETE FROM PlacaStavke WHERE ZaglavljeID IN " + uObracunu,
        // A deduction and a loan instalment, which the payment orders and the loan's balance read.
        "INSERT INTO PlacaObustavePrometna (ZaglavljeID, Iznos) SELECT ID, 500 FROM PlacaZaglavlja WHERE "
        "ObracunID = '" +
            run + "' LIMIT 1",
        "INSERT INTO PlacaKreditiPrometna (ZaglavljeID, IznosKredita) SELECT ID, 500 FROM PlacaZaglavlja "
        "WHERE "
        "ObracunID = '" +
            run + "' LIMIT 1",
        "DELETE FROM PlacaZaglavlja WHERE ObracunID = '" + run + "'",
        "DELETE FROM PlacaObracunParametri WHERE ID = '" + run + "'",
    };
    for (const QString& n : napadi) {
        QString greska;
        try {
            referentBezPrava->Execute(n);
        } catch (const ado::EDatabaseError& e) {
            greska = e.sqlState();
        }
        EXPECT_EQ(greska, "P0001") << n.toStdString();
    }
    payroll::obracun::DokumentObracunaPlace obracuni(*referentBezPrava, entitet());
    const framework::Odbijanje bezPrava = obracuni.Zakljucaj(run, false);
    EXPECT_TRUE(bezPrava);
    EXPECT_TRUE(bezPrava.poruka.contains("predan obrascem JOPPD")) << bezPrava.poruka.toStdString();
    EXPECT_EQ(stanje(), prije);

    // The correction: reopened with the right, recalculated, filed again as a correction.
    payroll::obracun::DokumentObracunaPlace nositeljPrava(referent(), entitet());
    EXPECT_EQ(nositeljPrava.Zakljucaj(run, false).poruka.toStdString(), "");
    EXPECT_EQ(stanje(), "24070.00 19280.75 8 2026-02-10 0 26041");
    EXPECT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
    ObrazacJOPPD ispravak(referent(), entitet(), "Plaće");
    ASSERT_TRUE(ispravak.Obradi(Izbor(run, kIspravak))) << ispravak.Poruka().toStdString();
    ASSERT_TRUE(ispravak.ZadrziZaIspravak({Linija(ispravak.SveLinije(), "Zagreb7000")->p1}));
    ASSERT_TRUE(ispravak.ZapisiXml(mapa.filePath("Ispravak.xml"), false, &poruka)) << poruka.toStdString();
    EXPECT_EQ(stanje(), prije);
    QString greska;
    try {
        referentBezPrava->Execute(napadi[0]);
    } catch (const ado::EDatabaseError& e) {
        greska = e.sqlState();
    }
    EXPECT_EQ(greska, "P0001");
}

// A filed run reopened for its correction by the holder of the right to change closed runs gets
// a line more and is recalculated, but his own write does not close it again: neither the run's
// closing, nor over his plain connection the closing, the clearing of the filed mark or the
// deletion, nor a second original return. The correcting return closes it and holds it again;
// reopened once more, a supplement does the same.
TEST_F(JoppdTest, AReopenedFiledRunClosesOnlyByItsCorrectingReturn) {
    const QString run = sijecanj();
    ObrazacJOPPD j(referent(), entitet(), "Plaće");
    ASSERT_TRUE(j.Obradi(Izbor(run))) << j.Poruka().toStdString();
    QString poruka;
    ASSERT_TRUE(j.ZapisiXml(mapa.filePath("Predan.xml"), true, &poruka)) << poruka.toStdString();
    const QString zaglavlje =
        skalar(referent(), "SELECT Z.ID::text FROM PlacaZaglavlja Z JOIN KadrovskaDjelatnici "
                           "D ON D.ID = Z.DjelatnikID WHERE Z.ObracunID = '" +
                               run + "' AND D.Prezime = 'Zagreb7000'");
    const QString dodatak = vrstaZarade("Plaća JOPPD", "0001", "0001");
    const auto stanje = [&] {
        return skalar(referent(),
                      "SELECT format('%s %s %s', (SELECT sum(BrutoUkupno)::numeric(10, 2) FROM "
                      "PlacaZaglavlja WHERE ObracunID = o.ID), coalesce(o.PlacaObracunata, 0), "
                      "(SELECT string_agg(VrstaIzvjesca, ',' ORDER BY InsertTime, RedniBroj) FROM "
                      "PlacaPredaniJOPPD WHERE ObracuniID = o.ID::text)) FROM PlacaObracunParametri o "
                      "WHERE o.ID = '" +
                          run + "'");
    };
    payroll::obracun::DokumentObracunaPlace obracuni(referent(), entitet());
    // The hand table's gross 24.070,00, and 100,00 more for each added line of "Iznos bruto".
    const struct {
        QString vrsta;
        const char *otvoren, *zatvoren;
    } ispravci[] = {
        {kIspravak, "24170.00 0 1", "24170.00 1 1,2"},
        {kDopuna, "24270.00 0 1,2", "24270.00 1 1,2,3"},
    };
    for (const auto& c : ispravci) {
        SCOPED_TRACE(c.vrsta.toStdString());
        ASSERT_EQ(obracuni.Zakljucaj(run, false).poruka.toStdString(), "");
        calc.DodajStavku(zaglavlje, dodatak, "100.00");
        ASSERT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
        EXPECT_EQ(stanje(), c.otvoren);
        const framework::Odbijanje zakljucavanje = obracuni.Zakljucaj(run, true);
        EXPECT_TRUE(zakljucavanje);
        EXPECT_TRUE(
            zakljucavanje.poruka.contains("zaključuje ga tek predaja ispravka ili dopune obrasca JOPPD"))
            << zakljucavanje.poruka.toStdString();
        for (const QString& n :
             {"UPDATE PlacaObracunParametri SET PlacaObracunata = 1 WHERE ID = '" + run + "'",
              "UPDATE PlacaObracunParametri SET PredanJOPPD = false WHERE ID = '" + run + "'",
              "UPDATE PlacaObracunParametri SET PredanJOPPD = false, PlacaObracunata = 1 WHERE ID = '" + run +
                  "'",
              "DELETE FROM PlacaObracunParametri WHERE ID = '" + run + "'"})
            EXPECT_EQ(odbijeno(n), "P0001") << n.toStdString();
        // A second original return does not close it: the closing is rolled back with the record.
        ObrazacJOPPD izvorno(referent(), entitet(), "Plaće");
        ASSERT_TRUE(izvorno.Obradi(Izbor(run))) << izvorno.Poruka().toStdString();
        izvorno.ZapisiXml(mapa.filePath("Izvorno.xml"), false, &poruka);
        EXPECT_TRUE(poruka.startsWith("Nije uspjelo zaključivanje obračuna!")) << poruka.toStdString();
        EXPECT_EQ(stanje(), c.otvoren);

        ObrazacJOPPD ispravak(referent(), entitet(), "Plaće");
        ASSERT_TRUE(ispravak.Obradi(Izbor(run, c.vrsta))) << ispravak.Poruka().toStdString();
        const int redak = Linija(ispravak.SveLinije(), "Zagreb7000")->p1;
        ASSERT_TRUE(ispravak.ZadrziZaIspravak({redak}, c.vrsta == kIspravak));
        ASSERT_TRUE(ispravak.ZapisiXml(mapa.filePath("Ispravak.xml"), false, &poruka))
            << poruka.toStdString();
        EXPECT_TRUE(poruka.startsWith("XML datoteka je formirana.")) << poruka.toStdString();
        EXPECT_EQ(stanje(), c.zatvoren);
        EXPECT_EQ(odbijeno("UPDATE PlacaZaglavlja SET BrutoUkupno = 9000 WHERE ID = '" + zaglavlje + "'"),
                  "P0001");
    }
}

// A return is recorded as filed only by the JOPPD form's filing of its file. The payroll clerk
// (payroll's rights) over his plain connection cannot record one himself, for a run whose return no
// file was written for (it would close the run), nor change or delete one the form recorded; the
// filing's routine, called by hand, refuses a return that does not match its runs. Nothing is
// written by any of them, and the run stays open.
TEST_F(JoppdTest, AReturnIsRecordedAsFiledOnlyByTheFilingOfItsFile) {
    const QString run = sijecanj();
    const auto stanje = [&] {
        return skalar(referent(),
                      "SELECT format('%s %s %s', coalesce(o.PlacaObracunata, 0), o.PredanJOPPD, (SELECT "
                      "count(*) FROM PlacaPredaniJOPPD WHERE RadnaOrganizacijaID = o.RadnaOrganizacijaID)) "
                      "FROM PlacaObracunParametri o WHERE o.ID = '" +
                          run + "'");
    };
    const QString prije = stanje();
    ASSERT_TRUE(prije.startsWith("0 f ")) << prije.toStdString();
    const QString ro = "'" + entitet() + "'";
    const QString popis = "'" + run + "'";
    // The run is paid on 10 February 2026: designation 26041.
    const QString napadi[] = {
        "INSERT INTO PlacaPredaniJOPPD (RadnaOrganizacijaID, OznakaIzvjesca, RedniBroj, VrstaIzvjesca, "
        "Identifikator, BrojRedaka, ObracuniID) VALUES (" +
            ro + ", '26041', 99, '1', 'bez-datoteke', 8, " + popis + ")",
        "SELECT welmo_putevi.ZapisiPredaniJOPPD(" + ro + ", '26042', '1', 'id', 8, " + popis + ")",
        "SELECT welmo_putevi.ZapisiPredaniJOPPD(" + ro + ", '26041', '1', '', 8, " + popis + ")",
        "SELECT welmo_putevi.ZapisiPredaniJOPPD(" + ro + ", '26041', '9', 'id', 8, " + popis + ")",
        "SELECT welmo_putevi.ZapisiPredaniJOPPD(" + ro + ", '26041', '1', 'id', 0, " + popis + ")",
        "SELECT welmo_putevi.ZapisiPredaniJOPPD(" + ro + ", '26041', '1', 'id', 8, '')",
        "SELECT welmo_putevi.ZapisiPredaniJOPPD(" + ro + ", '26041', '1', 'id', 8, '" +
            QUuid::createUuid().toString(QUuid::WithoutBraces) + "')",
        "SELECT welmo_putevi.ZapisiPredaniJOPPD(" + ro + ", '26041', '1', 'id', 8, 'x'' OR true')",
    };
    for (const QString& n : napadi)
        EXPECT_EQ(odbijeno(n), "WP001") << n.toStdString();
    EXPECT_EQ(stanje(), prije);

    ObrazacJOPPD j(referent(), entitet(), "Plaće");
    ASSERT_TRUE(j.Obradi(Izbor(run))) << j.Poruka().toStdString();
    QString poruka;
    ASSERT_TRUE(j.ZapisiXml(mapa.filePath("Predan.xml"), true, &poruka)) << poruka.toStdString();
    EXPECT_TRUE(poruka.startsWith("XML datoteka je formirana.")) << poruka.toStdString();
    const QString zapis = "SELECT format('%s %s %s %s', OznakaIzvjesca, VrstaIzvjesca, BrojRedaka, "
                          "ObracuniID) FROM PlacaPredaniJOPPD WHERE ObracuniID = " +
                          popis;
    EXPECT_EQ(skalar(referent(), zapis), "26041 1 8 " + run);
    const QString poslije = stanje();
    EXPECT_TRUE(poslije.startsWith("1 t ")) << poslije.toStdString();
    for (const QString& n : {"UPDATE PlacaPredaniJOPPD SET VrstaIzvjesca = '2' WHERE ObracuniID = " + popis,
                             "UPDATE PlacaPredaniJOPPD SET ObracuniID = '' WHERE ObracuniID = " + popis,
                             "DELETE FROM PlacaPredaniJOPPD WHERE ObracuniID = " + popis})
        EXPECT_EQ(odbijeno(n), "WP001") << n.toStdString();
    EXPECT_EQ(skalar(referent(), zapis), "26041 1 8 " + run);
    EXPECT_EQ(stanje(), poslije);
}

// January 2026: one employee worked part of the month (1.000,00 gross of "Iznos bruto") and was on
// sick leave borne by HZZO for the rest, paid by the employer on the fund's behalf on the shipped
// wage kind (400,00 net). The sick pay is a line of its own, worked by hand from the tax
// administration's JOPPD instructions and code lists:
//   6.1 5201  insured person whose sick pay is borne by the compulsory health insurance, in general
//   6.2 0000  no receipt taxed or subject to contributions by the payer
//   7.1 0, 7.2 0  no extended service, no disability reduction on this line
//   8   3     the wage kind's month in insurance (an ordinary month of that insurance)
//   9   0     working time does not apply to recipient 5201
//   10.1-10.2 the month, 1.1.-31.1.2026
//   11-14     0: no gross, contributions, income, tax on it (the fund's benefit is no income)
//   15.1 12   sick pay borne by compulsory insurance, non-taxable; 15.2 its 400,00
//   16.1 1    paid to the current account; 16.2 400,00
//   17  0     no gross salary on this line
TEST_F(JoppdTest, SickPayBorneByHZZOGoesOutOnItsOwnLineWithTheFundsCodes) {
    const QString run = obracun(2026, 1, QDate(2026, 2, 10));
    const QString h = calc.DodajDjelatnika(run, djelatnik("Bolovanje", "Zagreb", oib(40)));
    ASSERT_FALSE(h.isEmpty()) << calc.Greska().toStdString();
    calc.DodajStavku(h, vrstaZarade("Plaća JOPPD", "0001", "0001"), "1000.00");
    calc.DodajStavku(h, id("PlacaVrsteZarada", "Naziv = 'Naknada za bolovanje na teret HZZO-a'"), "400.00");
    ASSERT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
    ObrazacJOPPD j(referent(), entitet(), "Plaće");
    ASSERT_TRUE(j.Obradi(Izbor(run))) << j.Poruka().toStdString();
    ASSERT_EQ(j.Linije().size(), 2u);
    const LinijaB& placa = j.Linije()[0];
    EXPECT_EQ(placa.p61, "0001");
    EXPECT_EQ(placa.p62, "0001");
    EXPECT_EQ(iznos(placa.p11), "1000.00");
    const LinijaB& l = j.Linije()[1];
    EXPECT_EQ(l.p1, 2);
    EXPECT_EQ(l.p4, oib(40));
    EXPECT_EQ(l.p5, "Test Bolovanje");
    EXPECT_EQ(l.p2, "01333");
    EXPECT_EQ(l.p3, "00000");
    EXPECT_EQ(l.p61, "5201");
    EXPECT_EQ(l.p62, "0000");
    EXPECT_EQ(l.p71, "0");
    EXPECT_EQ(l.p72, "0");
    EXPECT_EQ(l.p8, "3");
    EXPECT_EQ(l.p9, "0");
    EXPECT_EQ(l.p101, QDate(2026, 1, 1));
    EXPECT_EQ(l.p102, QDate(2026, 1, 31));
    for (const rtl::Currency& c : {l.p11, l.p12, l.p121, l.p122, l.p123, l.p129, l.p131, l.p132, l.p133,
                                   l.p134, l.p135, l.p141, l.p142, l.p17})
        EXPECT_EQ(iznos(c), "0.00");
    EXPECT_EQ(l.p151, "12");
    EXPECT_EQ(iznos(l.p152), "400.00");
    EXPECT_EQ(l.p161, "1");
    EXPECT_EQ(iznos(l.p162), "400.00");
    // Page A: the non-taxable receipts of VII are the sick pay alone.
    EXPECT_EQ(iznos(j.Sume().VII), "400.00");
    const QString put = mapa.filePath("Bolovanje.xml");
    QString poruka;
    ASSERT_TRUE(j.ZapisiXml(put, false, &poruka)) << poruka.toStdString();
    EXPECT_EQ(testsupport::greskeSheme(put, shema()), QString());
}

TEST_F(JoppdTest, AWageKindOfOtherIncomeFeedsTheOtherIncomeRowsAndValidates) {
    const QString run = obracun(2026, 3, QDate(2026, 4, 15));
    const QString vrsta = vrstaZarade("Drugi dohodak JOPPD", "4002", "4002");
    const QString h = calc.DodajDjelatnika(run, djelatnik("Honorar", "Samobor", oib(20)));
    calc.DodajStavku(h, vrsta, "1500.00");
    ASSERT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
    ObrazacJOPPD j(referent(), entitet(), "Plaće");
    ASSERT_TRUE(j.Obradi(Izbor(run))) << j.Poruka().toStdString();
    ASSERT_EQ(j.Linije().size(), 1u);
    const LinijaB& l = j.Linije()[0];
    EXPECT_EQ(l.p3, "00000");
    EXPECT_EQ(l.p9, "0");
    EXPECT_EQ(iznos(l.p17), "0.00");
    // The hand row of a gross of 1500.00: tax 120.00, pension 225.00 and 75.00, health 247.50.
    EXPECT_EQ(iznos(j.Sume().V5), "120.00");
    EXPECT_EQ(iznos(j.Sume().V1), "0.00");
    EXPECT_EQ(iznos(j.Sume().VI1[1]), "225.00");
    EXPECT_EQ(iznos(j.Sume().VI1[0]), "0.00");
    EXPECT_EQ(iznos(j.Sume().VI2[1]), "75.00");
    EXPECT_EQ(iznos(j.Sume().VI3[4]), "247.50");
    const QString put = mapa.filePath("Drugi.xml");
    QString poruka;
    ASSERT_TRUE(j.ZapisiXml(put, false, &poruka));
    EXPECT_EQ(testsupport::greskeSheme(put, shema()), QString());
}

TEST_F(JoppdTest, BadInputIsRefusedNamingTheEmployeeAndNoFileIsWritten) {
    const QString bruto = vrstaZarade("Plaća JOPPD", "0001", "0001");
    struct Slucaj {
        const char* prezime;
        const char* opcina;
        bool saOIB;
        const char* poruka;
    } const slucajevi[] = {
        {"BezOIB", "Zagreb", false, "- OIB za: TestBezOIB\r\n"},
        {"BezOpcine", "", true, "- općina prebivališta za: TestBezOpcine\r\n"},
    };
    int n = 30;
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.prezime);
        const QString run = obracun(2026, 5, QDate(2026, 6, 10));
        const QString h =
            calc.DodajDjelatnika(run, djelatnik(s.prezime, s.opcina, s.saOIB ? oib(++n) : QString()));
        calc.DodajStavku(h, bruto, "1500.00");
        ASSERT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
        ObrazacJOPPD j(referent(), entitet(), "Plaće");
        EXPECT_FALSE(j.Obradi(Izbor(run)));
        EXPECT_EQ(j.Poruka(),
                  QStringLiteral("Nisu ažurirani ovi podaci:\r\n\r\n") + QString::fromUtf8(s.poruka));
        EXPECT_EQ(
            skalar(referent(),
                   "SELECT coalesce(PlacaObracunata, 0) FROM PlacaObracunParametri WHERE ID = '" + run + "'"),
            "0");
    }
    // The registry refuses a run without a payment date; such a run comes only from data of
    // before that rule, so its date is taken away as an earlier version left it.
    const QString bezDatuma = obracun(2026, 7, QDate(2026, 8, 10));
    testsupport::connOwner().Execute("UPDATE PlacaObracunParametri SET DatumIsplate = NULL WHERE ID = '" +
                                     bezDatuma + "'");
    ObrazacJOPPD j(referent(), entitet(), "Plaće");
    EXPECT_FALSE(j.Obradi(Izbor(bezDatuma)));
    EXPECT_EQ(j.Poruka(),
              "Obračun 7/2026 br. 1 nema upisan datum isplate.\r\nUpišite datum isplate u parametrima "
              "obračuna.");
    EXPECT_FALSE(j.Obradi({}));
    EXPECT_EQ(j.Poruka(), "Niste izabrali niti jednu isplatu.");
    // Extra page-A data only with the disabled-persons report.
    IzborJOPPD i = Izbor(bezDatuma);
    i.X1 = 3;
    EXPECT_FALSE(j.Obradi(i));
    EXPECT_TRUE(j.Poruka().startsWith("Dodatne podatke na stranici A moguće je dostaviti"));
    i.VrstaIzvjesca = kNaknadaZaInvalide;
    EXPECT_FALSE(j.Obradi(i));
    EXPECT_TRUE(j.Poruka().startsWith("Za vrstu izvješća 4. Naknada za invalide"));
}
