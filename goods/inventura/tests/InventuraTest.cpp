// The stock-taking through its screens as a program user with the stock and purchasing rights,
// over a unit whose book stock is worked by hand: Vijak M8 10 received at 2,00 and 3 issued (7),
// Matica M8 5 received at 1,00 (5), Brtva 4 received at 0,50 and 4 issued (0); the unit's price
// list sells Vijak at 5,00, Matica at 2,50 and Brtva at 1,25 with VAT 25 % (net 4,00, 2,00, 1,00).
// The road: the stock-taking generated from the book, counted in the interactive entry and from a
// workbook sheet built here, compared in the inventory list and processed into a surplus and a
// shortage document whose lines are the hand-worked differences; the stock after it is the count.
// Processing twice makes no second pair; a faulty sheet imports nothing.
#include "goods/inventura/Modul.h"
#include "goods/inventura/ObradaInventure.h"
#include "goods/inventura/TfrmNabavaGeneriranjeDokumentaInventure.h"
#include "goods/inventura/TfrmNabavaGeneriranjeDokumentaInventureIzExcela.h"
#include "goods/inventura/TfrmNabavaInteraktivniUnosInventurnogStanja.h"
#include "goods/inventura/TfrmSkladisnoInventurnaKartica.h"
#include "goods/inventura/TfrmSkladisnoIspisInventurnaLista.h"
#include "goods/inventura/TfrmSkladisnoIspisPredinventurnaLista.h"
#include "goods/inventura/TfrmSkladisnoObradaInventure.h"
#include "goods/inventura/TfrmSkladisnoUnosInventurnogStanja.h"
#include "goods/tests/SkladisniDokumentFixture.h"

#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmLookupForm.h"
#include "framework/izvjestaj/Cp1250.h"
#include "shell/UslugeMreze.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColor>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTableWidget>
#include <QUuid>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <xlsxwriter.h>
#include <zip.h>

namespace {

using namespace goods::inventura;

class Inventura : public SkladisniDokumentFixture {
protected:
    int godina = QDate::currentDate().year();
    QDate dan{godina, 3, 1};
    QString kindInventura, manjak, eur;

    void SetUp() override {
        SkladisniDokumentFixture::SetUp();
        seam.allowUnscriptedNotices(true);
        auto& vlasnik = testsupport::vlasnikVeze(db());
        // Goods of earlier tests lost their codes; a codeless item would block every sheet.
        vlasnik.Execute("UPDATE FakturiranjeRoba SET Oznaka = 'X-' || ID WHERE coalesce(Oznaka, '') = ''");
        vlasnik.Execute(
            "DELETE FROM InventuraObrade; DELETE FROM FakturiranjeProdajniCjenikStavke; DELETE FROM "
            "FakturiranjeProdajniCjenikZaglavlja");
        // The euro as the initial data ship it, with its period from 2023.
        eur = tekst("SELECT ID FROM Valute WHERE TroslovnaOznaka = 'EUR' LIMIT 1");
        eur = eur.isEmpty()
                  ? skladisniId("INSERT INTO Valute (Naziv, TroslovnaOznaka) VALUES ('Euro', 'EUR')")
                  : "{" + eur.toUpper() + "}";
        // The stock-taking and its shortage (an issue of the missing quantity) as the initial data
        // ship them.
        kindInventura = isporucenaVrsta("Inventura", "INV", "Inventura");
        manjak = isporucenaVrsta("Inventurni manjak", "IM", "Inventurne izdatnice");
        db().Execute("UPDATE FakturiranjeRoba SET KlasifikatorID = NULL");
        dokument(primke, QDate(godina, 2, 1),
                 {{0, "10", "NULL", "2"}, {1, "5", "NULL", "1"}, {2, "4", "NULL", "0.5"}});
        dokument(izdatnice, QDate(godina, 2, 10), {{0, "NULL", "3", "0"}, {2, "NULL", "4", "0"}});
        const QString cjenik =
            skladisniId("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (PoslovnaJedinicaID, "
                        "ValutaID, Vazeci) VALUES (" +
                        lit(pj) + ", " + lit(eur) + ", 1)");
        const char* cijene[3][3] = {{"4", "5", "2"}, {"2", "2.5", "1"}, {"1", "1.25", "0.5"}};
        for (int i = 0; i < 3; ++i)
            db().Execute(
                QString(
                    "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, "
                    "CijenaSPDV, NabavnaCijena) VALUES (%1, %2, 1, %3, %4, %5)")
                    .arg(lit(cjenik), lit(roba[i]), cijene[i][0], cijene[i][1], cijene[i][2]));
        goods::inventura::registriraj(framework::FormRegistry::instance());
    }

    struct Red {
        int roba;
        const char* ulaz;
        const char* izlaz;
        const char* cijena;
    };
    int broj = 0;
    void dokument(const QString& vrsta, const QDate& datum, const QList<Red>& redovi) {
        const QString z =
            skladisniId(QString("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                                "DokumentFakturiranjaID, Datum, Broj) VALUES (%1, %2, %3, '%4', %5)")
                            .arg(lit(ro), lit(pj), lit(vrsta), datum.toString(Qt::ISODate))
                            .arg(++broj));
        int rb = 0;
        for (const Red& r : redovi)
            db().Execute(QString("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, "
                                 "UlaznaKolicina, IzlaznaKolicina, UlaznaNabavnaCijena) VALUES (%1, %2, %3, "
                                 "(SELECT Naziv FROM FakturiranjeRoba WHERE ID = %3), %4, %5, %6)")
                             .arg(lit(z))
                             .arg(++rb)
                             .arg(lit(roba[r.roba]), r.ulaz, r.izlaz, r.cijena));
    }

    template <class T> std::unique_ptr<T> otvoriFormu(const char* ime, const char* modul) {
        framework::FormArgs a;
        a.Modul = QString::fromUtf8(modul);
        std::unique_ptr<T> f(qobject_cast<T*>(framework::FormRegistry::instance().create(ime, nullptr, a)));
        EXPECT_TRUE(f) << ime;
        return f;
    }
    static void izaberi(QComboBox* c, const QString& id) {
        for (int i = 0; i < c->count(); ++i)
            if (QUuid(c->itemData(i).toString()) == QUuid(id))
                c->setCurrentIndex(i);
        ASSERT_EQ(QUuid(c->currentData().toString()), QUuid(id));
    }

    // "Generiranje dokumenta inventure" from the book of 1 January up to the count date.
    void generiraj() {
        auto f = otvoriFormu<TfrmNabavaGeneriranjeDokumentaInventure>(
            "TfrmNabavaGeneriranjeDokumentaInventure", "Nabava");
        f->FormShow();
        izaberi(f->lePoslovnaJedinica, pj);
        f->dtpOdDatuma->SetDate(QDateTime(QDate(godina, 1, 1), QTime(0, 0)));
        f->dtpDoDatuma->SetDate(QDateTime(dan, QTime(0, 0)));
        ASSERT_TRUE(f->btnPrikaziClick()) << seam.lastText().toStdString();
        EXPECT_EQ(seam.lastText(), QString::fromUtf8("Generiranje dokumenta Inventura je obavljeno."));
    }
    // The lines of the documents of a kind: number, name, quantities, purchase and selling figures.
    QString stavke(const QString& vrsta) {
        return tekst(
            "SELECT string_agg(concat_ws(' ', s.RedniBroj, s.RobaNaziv, s.UlaznaKolicina::numeric(19, 2), "
            "s.IzlaznaKolicina::numeric(19, 2), coalesce(s.UlaznaNabavnaCijena, "
            "s.IzlaznaNabavnaCijena)::numeric(19, 2), "
            "coalesce(s.UlaznaNabavnaCijenaIznos, s.IzlaznaNabavnaCijenaIznos)::numeric(19, 2), "
            "s.ProdajnaCijenaBezPDVa::numeric(19, 2), s.ProdajniIznosBezPDVa::numeric(19, 2), "
            "s.ProdajnaCijenaSPDVom::numeric(19, 2), s.ProdajniIznosSPDVom::numeric(19, 2), "
            "s.PorezNaDodanuVrijednostPosto::numeric(19, 0)), ' | ' ORDER BY z.Broj, s.RedniBroj) FROM "
            "FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID WHERE "
            "z.DokumentFakturiranjaID = " +
            lit(vrsta));
    }
    // The unit's stock of the year per item, by name.
    QString zalihe() {
        return tekst(
            "SELECT string_agg(r.Naziv || ' ' || st.Stanje::numeric(19, 2), ', ' ORDER BY r.Naziv) FROM "
            "FakturiranjeStanje st JOIN FakturiranjeRoba r ON r.ID = st.RobaID WHERE st.PoslovnaJedinicaID "
            "= " +
            lit(pj) + " AND st.Godina = " + QString::number(godina));
    }
    // "Obrada inventure" of the stock module on the count date; the message it ended with.
    QString obradi(const QString& manjakID, const QDate& knjizenje) {
        auto f =
            otvoriFormu<TfrmSkladisnoObradaInventure>("TfrmSkladisnoObradaInventure", "Skladišno poslovanje");
        f->FormShow();
        EXPECT_EQ(QUuid(f->lePoslovnaJedinica->currentData().toString()), QUuid(pj));
        EXPECT_EQ(f->dtpNaDatum->Date().toDate(), dan);
        EXPECT_EQ(f->dtpDatumKnjizenja->Date().toDate(), dan);
        EXPECT_EQ(QUuid(f->leDokumentVisak->currentData().toString()), QUuid(visak));
        izaberi(f->leDokumentManjak, manjakID);
        f->dtpOdDatuma->SetDate(QDateTime(QDate(godina, 1, 1), QTime(0, 0)));
        f->dtpDatumKnjizenja->SetDate(QDateTime(knjizenje, QTime(0, 0)));
        seam.clear();
        f->btnPrikaziClick();
        return seam.lastText();
    }
    int zaglavlja() { return tekst("SELECT count(*) FROM FakturiranjeZaglavlja").toInt(); }

    // A workbook with one sheet "Uvoz" of the rows given (the first row the column names).
    QString radnaKnjiga(const QList<QStringList>& redovi) {
        const QString put = program.path() + "/popis.xlsx";
        const QByteArray ime = QFile::encodeName(put);
        lxw_workbook* wb = workbook_new(ime.constData());
        lxw_worksheet* ws = workbook_add_worksheet(wb, "Uvoz");
        for (int r = 0; r < redovi.size(); ++r)
            for (int c = 0; c < redovi[r].size(); ++c) {
                bool broj = false;
                const double v = redovi[r][c].toDouble(&broj);
                if (broj && r > 0)
                    worksheet_write_number(ws, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), v,
                                           nullptr);
                else
                    worksheet_write_string(ws, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c),
                                           redovi[r][c].toUtf8().constData(), nullptr);
            }
        EXPECT_EQ(workbook_close(wb), LXW_NO_ERROR);
        return put;
    }
    // The workbook of radnaKnjiga with its sheet's XML replaced by the given text, as another
    // program (or a hostile one) may write it.
    QString radnaKnjigaSListom(const QByteArray& xml) {
        const QString put = radnaKnjiga({{"OZNAKA", "NAZIV", "CIJENA", "STANJE", "KOLICINA"}});
        int err = 0;
        zip_t* z = zip_open(QFile::encodeName(put).constData(), 0, &err);
        EXPECT_TRUE(z);
        auto* kopija = static_cast<char*>(malloc(static_cast<size_t>(xml.size())));
        memcpy(kopija, xml.constData(), static_cast<size_t>(xml.size()));
        zip_source_t* izvor = zip_source_buffer(z, kopija, static_cast<zip_uint64_t>(xml.size()), 1);
        EXPECT_GE(zip_file_add(z, "xl/worksheets/sheet1.xml", izvor, ZIP_FL_OVERWRITE), 0);
        EXPECT_EQ(zip_close(z), 0);
        return put;
    }
    std::unique_ptr<TfrmNabavaGeneriranjeDokumentaInventureIzExcela> uvoz(const QString& datoteka) {
        auto f = otvoriFormu<TfrmNabavaGeneriranjeDokumentaInventureIzExcela>(
            "TfrmNabavaGeneriranjeDokumentaInventureIzExcela", "Nabava");
        f->FormShow();
        izaberi(f->lePoslovnaJedinica, pj);
        f->dtpDatum->SetDate(QDateTime(dan, QTime(0, 0)));
        EXPECT_EQ(f->leDokument->currentText(), "Inventura");
        f->edtNazivDatoteke->setText(datoteka);
        return f;
    }
    // The text of every cell of each row after the table head, markup dropped.
    static QString redovi(const QString& html) {
        QStringList l;
        const QString tijelo = html.mid(html.lastIndexOf("</thead>"));
        auto tr = QRegularExpression("<tr[^>]*>(.*?)</tr>", QRegularExpression::DotMatchesEverythingOption)
                      .globalMatch(tijelo);
        while (tr.hasNext()) {
            QStringList celije;
            auto td =
                QRegularExpression("<td[^>]*>(.*?)</td>", QRegularExpression::DotMatchesEverythingOption)
                    .globalMatch(tr.next().captured(1));
            while (td.hasNext())
                celije << td.next()
                              .captured(1)
                              .replace("&nbsp;", " ")
                              .remove(QRegularExpression("<[^>]*>"))
                              .simplified();
            l << celije.join(" | ").simplified();
        }
        return l.join("\n");
    }
    QString izvjestaj() const {
        QFile f(framework::izvjestaj::reportEnvironment().reportFile(false));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        return framework::izvjestaj::fromCp1250(f.readAll());
    }
};

TEST_F(Inventura, GeneratedCountedListedAndProcessedTheStockEqualsTheCount) {
    generiraj();
    // One line per item that moved, in the order of the (empty) classifier and the name, with the
    // book stock and the price list's prices: Brtva 0 (nothing priced), Matica 5 × 2,50, Vijak 7 × 5,00.
    EXPECT_EQ(stavke(kindInventura),
              QString::fromUtf8("1 Brtva 0.00 25 | 2 Matica M8 5.00 1.00 5.00 2.00 10.00 2.50 12.50 "
                                "25 | 3 Vijak M8 7.00 2.00 14.00 4.00 28.00 5.00 35.00 25"));

    // Counted: Vijak 9 found by its code, Brtva 3 by the beginning of its name, Matica 4 by its bar-less
    // code.
    auto u = otvoriFormu<TfrmNabavaInteraktivniUnosInventurnogStanja>(
        "TfrmNabavaInteraktivniUnosInventurnogStanja", "Nabava");
    u->FormShow();
    izaberi(u->lePoslovnaJedinica, pj);
    EXPECT_EQ(u->dtpDatum->Date().toDate(), dan);
    ASSERT_TRUE(u->btnPrikaziClick());
    ASSERT_EQ(u->grdStavke->rowCount(), 3);
    using S = TfrmNabavaInteraktivniUnosInventurnogStanja;
    const auto unesi = [&](const QString& trazi, const QString& kolicina) {
        ASSERT_TRUE(u->Trazi(trazi)) << trazi.toStdString() << ": " << seam.lastText().toStdString();
        u->grdStavke->item(u->grdStavke->currentRow(), S::Kolicina)->setText(kolicina);
    };
    const int vijak = 2;
    EXPECT_EQ(u->grdStavke->item(vijak, S::Naziv)->background().style(), Qt::NoBrush);
    unesi("100", "9");
    // The changed line is drawn grey.
    EXPECT_EQ(u->grdStavke->item(vijak, S::Naziv)->background().color(), QColor(0xE2, 0xE2, 0xE2));
    EXPECT_EQ(u->grdStavke->item(vijak, S::Stanje)->text(), "7,0000");
    EXPECT_EQ(u->grdStavke->item(vijak, S::Visak)->text(), "2,0000");
    EXPECT_EQ(u->grdStavke->item(vijak, S::Dugovni)->text(), "10,0000");
    EXPECT_TRUE(u->grdStavke->item(vijak, S::Manjak)->text().isEmpty());
    // A name is picked from the choice list of the document's goods that begin with it.
    QStringList ponudjeno;
    seam.onDialog([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Izbor artikla - robe/usluge");
        ado::TDataSet* roba = dynamic_cast<framework::TfrmLookupForm&>(d).LookupDataSet();
        for (roba->First(); !roba->Eof(); roba->Next())
            ponudjeno << roba->FieldByName("Naziv").AsString();
        return roba->Locate("Naziv", "Brtva") ? QDialog::Accepted : QDialog::Rejected;
    });
    unesi("Brt", "3");
    EXPECT_EQ(ponudjeno, QStringList{"Brtva"});
    unesi("101", "4,5");
    unesi("101", "4");
    EXPECT_EQ(u->grdStavke->item(1, S::Manjak)->text(), "1,0000");
    EXPECT_EQ(u->grdStavke->item(1, S::Potrazni)->text(), "2,5000");
    EXPECT_FALSE(u->Trazi("999"));
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Ne postoji roba s Oznakom: \"999\""));
    // A counted line worked out again from the price list: Vijak 9 × 5,00 = 45,00, at cost 9 × 2,00.
    EXPECT_EQ(stavke(kindInventura),
              QString::fromUtf8("1 Brtva 3.00 0.50 1.50 1.00 3.00 1.25 3.75 25 | 2 Matica M8 "
                                "4.00 1.00 4.00 2.00 8.00 2.50 10.00 25 | 3 Vijak M8 9.00 2.00 "
                                "18.00 4.00 36.00 5.00 45.00 25"));

    // The inventory list at the selling price: book, count and the differences by hand.
    auto l = otvoriFormu<TfrmSkladisnoIspisInventurnaLista>("TfrmSkladisnoIspisInventurnaLista",
                                                            "Skladišno poslovanje");
    l->show();
    l->Izaberi(*l->grpPoslovnaJedinica, pj);
    EXPECT_EQ(l->dtpDoDatuma->Date().toDate(), dan);
    l->rbCijenaProdajna->setChecked(true);
    l->btnPrikaziClick();
    EXPECT_EQ(
        redovi(izvjestaj()),
        QString::fromUtf8(
            "*** | Nedefiniran klasifikator\n"
            "1. | 102 | Brtva | | KOM | 1,25 | 0,00 | 0,00 | 1,25 | 3,00 | 3,75 | 3,00 | 3,75 | |\n"
            "2. | 101 | Matica M8 | | KOM | 2,50 | 5,00 | 12,50 | 2,50 | 4,00 | 10,00 | | | -1,00 | -2,50\n"
            "3. | 100 | Vijak M8 | | KOM | 5,00 | 7,00 | 35,00 | 5,00 | 9,00 | 45,00 | 2,00 | 10,00 | |\n"
            "| 47,50 | | 58,75 | | 13,75 | | -2,50"));

    // Processing: Brtva +3 and Vijak +2 on the surplus, Matica 1 issued on the shortage.
    const QString poruka = obradi(manjak, dan);
    EXPECT_EQ(poruka, QString::fromUtf8(
                          "Obrada inventure je obavljena.\r\n\r\nFormirani su sljedeći dokumenti:\r\n\r\n- "
                          "Inventurni višak, broj 1 (ukupno stavki: 2)\r\n- Inventurni manjak, broj 1 "
                          "(ukupno stavki: 1)\r\n"));
    EXPECT_EQ(stavke(visak),
              QString::fromUtf8("1 Brtva 3.00 0.50 1.50 1.00 3.00 1.25 3.75 25 | 2 Vijak M8 2.00 2.00 "
                                "4.00 4.00 8.00 5.00 10.00 25"));
    EXPECT_EQ(stavke(manjak), QString::fromUtf8("1 Matica M8 1.00 1.00 1.00 2.00 2.00 2.50 2.50 25"));
    EXPECT_EQ(zalihe(), QString::fromUtf8("Brtva 3.00, Matica M8 4.00, Vijak M8 9.00"));

    // The card lists the counted lines of the date and opens the entry form on their document.
    auto k =
        otvoriFormu<TfrmSkladisnoInventurnaKartica>("TfrmSkladisnoInventurnaKartica", "Skladišno poslovanje");
    k->FormShow();
    izaberi(k->lePoslovnaJedinicaNaziv, pj);
    EXPECT_EQ(k->meNaDatum->Date().toDate(), dan);
    ASSERT_TRUE(k->btnPrikaziClick());
    ASSERT_EQ(k->grdMain->rowCount(), 3);
    EXPECT_EQ(k->grdMain->item(2, 3)->text(), "Vijak M8");
    EXPECT_EQ(k->grdMain->item(2, 4)->text(), "9,0000");
}

// The counted quantity is read as the user's number settings read it (decimal comma, no
// thousands point): a refused entry leaves the stored count; a name search with a leading "%"
// finds the names that contain the text.
TEST_F(Inventura, TheInteractiveEntryReadsQuantitiesAndNamesAsTyped) {
    generiraj();
    auto u = otvoriFormu<TfrmNabavaInteraktivniUnosInventurnogStanja>(
        "TfrmNabavaInteraktivniUnosInventurnogStanja", "Nabava");
    u->FormShow();
    izaberi(u->lePoslovnaJedinica, pj);
    ASSERT_TRUE(u->btnPrikaziClick());
    ASSERT_EQ(u->grdStavke->rowCount(), 3);
    using S = TfrmNabavaInteraktivniUnosInventurnogStanja;
    const auto kolicina = [&] {
        return tekst("SELECT s.UlaznaKolicina::numeric(19, 2) FROM FakturiranjeStavke s JOIN "
                     "FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID WHERE s.RobaNaziv = 'Matica M8' AND "
                     "z.DokumentFakturiranjaID = " +
                     lit(kindInventura));
    };
    struct Unos {
        const char* upisano;
        const char* poruka; // empty when the entry is taken
        const char* spremljeno;
        const char* uCeliji;
    };
    // Matica's generated count is its book stock of 5.
    const Unos unosi[] = {
        {"4.5", "'4.5' nije ispravna količina.", "5.00", "5,0000"},
        {"1.000", "'1.000' nije ispravna količina.", "5.00", "5,0000"},
        {"pet", "'pet' nije ispravna količina.", "5.00", "5,0000"},
        {"4,5", "", "4.50", "4,5000"},
        {" 3 ", "", "3.00", "3,0000"},
    };
    const int matica = 1;
    for (const Unos& c : unosi) {
        SCOPED_TRACE(c.upisano);
        seam.clear();
        u->grdStavke->item(matica, S::Kolicina)->setText(QString::fromUtf8(c.upisano));
        if (QByteArray(c.poruka).isEmpty())
            EXPECT_TRUE(seam.lastText().isEmpty()) << seam.lastText().toStdString();
        else
            EXPECT_EQ(seam.lastText(), QString::fromUtf8(c.poruka));
        EXPECT_EQ(kolicina(), QString::fromUtf8(c.spremljeno));
        EXPECT_EQ(u->grdStavke->item(matica, S::Kolicina)->text(), QString::fromUtf8(c.uCeliji));
    }

    // Lines by number: 1 Brtva, 2 Matica M8, 3 Vijak M8 (codes 102, 101, 100). A code is one
    // item; a text offers the document's goods it names, and the chosen one's line becomes current.
    struct Trazenje {
        const char* tekst;
        QStringList ponudjeno; // the choice list; empty: none shown
        const char* izabrana;  // the item chosen there; empty: the list is cancelled
        int red;               // the current line after it; -1: none
        const char* poruka;
    };
    const Trazenje trazenja[] = {
        {"%jak", {"Vijak M8"}, "Vijak M8", 2, ""},
        {"%m8", {"Matica M8", "Vijak M8"}, "Vijak M8", 2, ""},
        {"%tica%m8", {"Matica M8"}, "Matica M8", 1, ""},
        {"%ak%m8", {"Vijak M8"}, "Vijak M8", 2, ""},
        {"%a%", {"Brtva", "Matica M8", "Vijak M8"}, "Brtva", 0, ""},
        {"Vij", {"Vijak M8"}, "Vijak M8", 2, ""},
        {"%m8", {"Matica M8", "Vijak M8"}, "", -1, ""},
        {"jak", {}, "", -1, "Ne postoji roba Naziv: \"jak\""},
        {"%xyz", {}, "", -1, "Ne postoji roba Naziv: \"%xyz\""},
        {"101", {}, "", 1, ""},
        {"777", {}, "", -1, "Ne postoji roba s Oznakom: \"777\""},
    };
    const auto izbor = [&](QStringList* ponudjeno, const QString& izabrana) {
        seam.onDialog([ponudjeno, izabrana](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Izbor artikla - robe/usluge");
            ado::TDataSet* roba = dynamic_cast<framework::TfrmLookupForm&>(d).LookupDataSet();
            for (roba->First(); !roba->Eof(); roba->Next())
                *ponudjeno << roba->FieldByName("Naziv").AsString();
            return !izabrana.isEmpty() && roba->Locate("Naziv", izabrana) ? QDialog::Accepted
                                                                          : QDialog::Rejected;
        });
    };
    for (const Trazenje& t : trazenja) {
        SCOPED_TRACE(t.tekst);
        u->grdStavke->setCurrentCell(-1, -1);
        seam.clear();
        QStringList ponudjeno;
        if (!t.ponudjeno.isEmpty())
            izbor(&ponudjeno, QString::fromUtf8(t.izabrana));
        EXPECT_EQ(u->Trazi(QString::fromUtf8(t.tekst)), t.red >= 0);
        EXPECT_EQ(ponudjeno, t.ponudjeno);
        EXPECT_EQ(u->grdStavke->currentRow(), t.red);
        EXPECT_EQ(seam.lastText(), QString::fromUtf8(t.poruka));
    }
    // The classifier filter follows the codes' order as the database keeps it (regardless of
    // case): Matica "a1", Vijak "B2", Brtva without a classifier.
    const QString a1 =
        skladisniId("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('a1', 'Matice')");
    const QString b2 =
        skladisniId("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('B2', 'Vijci')");
    db().Execute("UPDATE FakturiranjeRoba SET KlasifikatorID = " + lit(a1) + " WHERE ID = " + lit(roba[1]));
    db().Execute("UPDATE FakturiranjeRoba SET KlasifikatorID = " + lit(b2) + " WHERE ID = " + lit(roba[0]));
    ASSERT_TRUE(u->btnPrikaziClick());
    const auto vidljivi = [&] {
        QStringList l;
        for (int r = 0; r < u->grdStavke->rowCount(); ++r)
            if (!u->grdStavke->isRowHidden(r))
                l << u->grdStavke->item(r, S::Naziv)->text();
        return l;
    };
    struct Raspon {
        const char* od;
        const char* do_;
        QStringList vidljivi;
    };
    const Raspon rasponi[] = {
        {"a1", "B2", {"Matica M8", "Vijak M8"}},
        {"B2", "B2", {"Vijak M8"}},
        {"a1", "a1", {"Matica M8"}},
    };
    for (const Raspon& r : rasponi) {
        SCOPED_TRACE(r.od);
        u->leOdKlasifikatora->setCurrentIndex(u->leOdKlasifikatora->findData(QString::fromUtf8(r.od)));
        u->leDoKlasifikatora->setCurrentIndex(u->leDoKlasifikatora->findData(QString::fromUtf8(r.do_)));
        ASSERT_TRUE(u->rbOdDoKlasifikatora->isChecked());
        EXPECT_TRUE(u->btnFiltrirajClick());
        EXPECT_EQ(vidljivi(), r.vidljivi);
        EXPECT_EQ(u->btnFiltriraj->text(), QString::fromUtf8("Poništi &filter"));
        EXPECT_FALSE(u->btnFiltrirajClick());
        EXPECT_EQ(vidljivi(), (QStringList{"Brtva", "Matica M8", "Vijak M8"}));
    }

    // Ctrl+Delete deletes the current line after the grid's question; "No" keeps it.
    const auto brisi = [&](int red, int odgovor) {
        u->grdStavke->setCurrentCell(red, S::Kolicina);
        seam.answer(odgovor, "Obrisati zapis?");
        QKeyEvent k(QEvent::KeyPress, Qt::Key_Delete, Qt::ControlModifier);
        QApplication::sendEvent(u->grdStavke, &k);
        EXPECT_EQ(seam.pendingAnswers(), 0);
    };
    const QString brojStavki =
        "SELECT string_agg(RobaNaziv, ', ' ORDER BY RedniBroj) FROM FakturiranjeStavke WHERE ZaglavljeID = " +
        lit(u->ZaglavljeID);
    brisi(0, QMessageBox::No);
    EXPECT_EQ(tekst(brojStavki), "Brtva, Matica M8, Vijak M8");
    EXPECT_EQ(u->grdStavke->rowCount(), 3);
    brisi(0, QMessageBox::Yes);
    EXPECT_EQ(tekst(brojStavki), "Matica M8, Vijak M8");
    ASSERT_EQ(u->grdStavke->rowCount(), 2);
    EXPECT_EQ(u->grdStavke->item(0, S::Naziv)->text(), "Matica M8");
    EXPECT_EQ(u->grdStavke->item(1, S::Naziv)->text(), "Vijak M8");

    // A click on the search field's caption explains the search.
    seam.clear();
    QMouseEvent klik(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(u->labRobaUsluga, &klik);
    EXPECT_TRUE(seam.lastText().startsWith("Upute za pretragu robe")) << seam.lastText().toStdString();

    // "..." offers every goods item of the document (Brtva's line is gone).
    QStringList sve;
    izbor(&sve, "Matica M8");
    u->grdStavke->setCurrentCell(-1, -1);
    u->btnRobaTrazi->click();
    EXPECT_EQ(sve, (QStringList{"Matica M8", "Vijak M8"}));
    EXPECT_EQ(u->grdStavke->currentRow(), 0);
}

TEST_F(Inventura, TheCardOpensTheEntryFormWhosePurchasePricesComeFromTheReceipts) {
    generiraj();
    const QString z =
        tekst("SELECT ID FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " + lit(kindInventura));
    db().Execute("UPDATE FakturiranjeStavke SET UlaznaNabavnaCijena = 9, UlaznaNabavnaCijenaIznos = 99 WHERE "
                 "ZaglavljeID = " +
                 lit(z));
    framework::izvjestaj::reportEnvironment().openMdiForm = [this](QWidget* w) {
        prozori.emplace_back(w);
        w->show();
    };
    auto k =
        otvoriFormu<TfrmSkladisnoInventurnaKartica>("TfrmSkladisnoInventurnaKartica", "Skladišno poslovanje");
    k->FormShow();
    k->rbSviDatumi->setChecked(true);
    ASSERT_TRUE(k->btnPrikaziClick());
    ASSERT_EQ(k->grdMain->rowCount(), 3);
    k->grdMain->setCurrentCell(1, 0);
    ASSERT_TRUE(k->btnOtvoriDokumentClick());
    ASSERT_EQ(prozori.size(), 1u);
    auto* f = qobject_cast<TfrmSkladisnoUnosInventurnogStanja*>(prozori.back().get());
    ASSERT_TRUE(f);
    EXPECT_TRUE(
        f->windowTitle().startsWith(QString::fromUtf8("Skladišno poslovanje - Unos inventurnog stanja")))
        << f->windowTitle().toStdString();
    EXPECT_EQ(QUuid(f->qZaglavlja->FieldByName("ID").AsString()), QUuid(z));
    // The last receipt prices: Brtva 0,50 × 0, Matica 1,00 × 5, Vijak 2,00 × 7.
    ASSERT_TRUE(f->mnuAzurirajNabavneCijeneClick());
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("Ažuriranje nabavne cijene za izabrano zaglavlje je obavljeno."));
    EXPECT_EQ(tekst("SELECT string_agg(RobaNaziv || ' ' || UlaznaNabavnaCijena::numeric(19, 2) || ' ' || "
                    "UlaznaNabavnaCijenaIznos::numeric(19, 2), ', ' ORDER BY RedniBroj) FROM "
                    "FakturiranjeStavke WHERE "
                    "ZaglavljeID = " +
                    lit(z)),
              QString::fromUtf8("Brtva 0.50 0.00, Matica M8 1.00 5.00, Vijak M8 2.00 14.00"));
}

// The card reaches a stock-taking of another stock unit, dated before the user's posting period
// (this year): the entry form turns to that unit and shows the document.
TEST_F(Inventura, TheCardOpensAStockTakingOfAnotherUnitAndAnEarlierYear) {
    generiraj();
    const QString druga =
        skladisniId("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, "
                    "Skladisno) VALUES (" +
                    lit(ro) + ", 'Skladište Split', 'ST', 1)");
    const QString z =
        skladisniId(QString("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                            "DokumentFakturiranjaID, Datum, Broj) VALUES (%1, %2, %3, '%4-12-31', 1)")
                        .arg(lit(ro), lit(druga), lit(kindInventura))
                        .arg(godina - 1));
    db().Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, UlaznaKolicina) "
                 "VALUES (" +
                 lit(z) + ", 1, " + lit(roba[0]) + ", 'Vijak M8', 3)");
    framework::izvjestaj::reportEnvironment().openMdiForm = [this](QWidget* w) {
        prozori.emplace_back(w);
        w->show();
    };
    auto k =
        otvoriFormu<TfrmSkladisnoInventurnaKartica>("TfrmSkladisnoInventurnaKartica", "Skladišno poslovanje");
    k->FormShow();
    izaberi(k->lePoslovnaJedinicaNaziv, druga);
    k->rbSviDatumi->setChecked(true);
    ASSERT_TRUE(k->btnPrikaziClick());
    ASSERT_EQ(k->grdMain->rowCount(), 1);
    k->grdMain->setCurrentCell(0, 0);
    ASSERT_TRUE(k->btnOtvoriDokumentClick());
    ASSERT_EQ(prozori.size(), 1u);
    auto* f = qobject_cast<TfrmSkladisnoUnosInventurnogStanja*>(prozori.back().get());
    ASSERT_TRUE(f);
    EXPECT_EQ(QUuid(f->qZaglavlja->FieldByName("ID").AsString()), QUuid(z));
    EXPECT_EQ(QUuid(f->cmbPoslovnaJedinica->currentData().toString()), QUuid(druga));
    // Its line, not one of the generated document of the default unit.
    EXPECT_EQ(f->qStavke->FieldByName("RobaNaziv").AsString(), "Vijak M8");
    EXPECT_EQ(f->qStavke->RecordCount(), 1);
}

// A stock-taking document entered by hand in the stock module's entry form: no partner is asked
// for or shown, the prices are not typed, and the header is saved.
TEST_F(Inventura, AStockTakingEnteredByHandNeedsNoPartner) {
    framework::FormArgs a;
    a.Modul = QString::fromUtf8("Skladišno poslovanje");
    forma = qobject_cast<goods::skladiste::TfrmSkladisnoKnjizenje*>(
        framework::FormRegistry::instance().create("TfrmSkladisnoUnosInventurnogStanja", nullptr, a));
    ASSERT_TRUE(forma);
    forma->show();
    QApplication::setActiveWindow(forma);
    EXPECT_FALSE(forma->lePoslovniPartner->isVisible());
    EXPECT_FALSE(forma->pnlCijene->isEnabled());
    seam.clear();
    novoZaglavlje(false);
    EXPECT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " +
                    lit(kindInventura) + " AND PoslovnaJedinicaID = " + lit(pj) +
                    " AND PoslovniPartnerID IS NULL")
                  .toInt(),
              1);
}

// A year-end count is entered in the new year: the form has no incoming document, so leaving the
// count's date warns about no invoice's date, the saved count tells the maker's service of no two
// years, and the lines page offers neither serial numbers nor positions.
TEST_F(Inventura, AYearEndCountEnteredInTheNewYearIsNoInvoiceOfAnotherYear) {
    // The storekeeper opens his period from last year's first day in his stock settings.
    ASSERT_TRUE(upisiPostavkeSkladista(*veza, QDate(godina - 1, 1, 1), QDate()));
    QStringList obavijesti;
    const auto staro = shell::uslugeMreze().PozoviWebApi;
    const auto vrati = qScopeGuard([&] { shell::uslugeMreze().PozoviWebApi = staro; });
    shell::uslugeMreze().PozoviWebApi = [&](const QString& operacija, const QString&,
                                            const QMap<QString, QString>& p) -> std::optional<QJsonObject> {
        obavijesti << operacija + " " + p.value("Obavjest");
        return QJsonObject();
    };
    framework::FormArgs a;
    a.Modul = QString::fromUtf8("Skladišno poslovanje");
    forma = qobject_cast<goods::skladiste::TfrmSkladisnoKnjizenje*>(
        framework::FormRegistry::instance().create("TfrmSkladisnoUnosInventurnogStanja", nullptr, a));
    ASSERT_TRUE(forma);
    forma->show();
    QApplication::setActiveWindow(forma);
    EXPECT_EQ(forma->findChild<QPushButton*>("btnStavkeDodatno"), nullptr);
    EXPECT_EQ(forma->findChild<QPushButton*>("btnStavkePregledPozicija"), nullptr);
    tipka(Qt::Key_Plus);
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
    postavi(z("Datum"), QDateTime(QDate(godina - 1, 12, 31), QTime(0, 0)));
    seam.clear();
    emit forma->meDatum->exited();
    EXPECT_TRUE(seam.shown().isEmpty()) << seam.lastText().toStdString();
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " +
                    lit(kindInventura) + " AND Datum = '" + QString::number(godina - 1) + "-12-31'"),
              "1");
    EXPECT_TRUE(obavijesti.isEmpty()) << obavijesti.join('\n').toStdString();
}

// The entry form keeps to what a count needs: unit, date and number in the header; the goods by
// seven fields, the quantity typed and the prices shown. A new header is numbered within its date over
// all units, or with the unit's next number of the year where the unit already holds that one. A line
// takes its prices from the receipt behind the item's price-list row (Vijak: received at 2,00, sold at
// 4,00 net, 25 %, 5,00 with VAT) and its values are the count at those prices: 3 × 2 = 6,
// 3 × 4 = 12, 3 × 5 = 15, VAT 1 a piece and 3 in all. Matica's price-list row has no receipt: no
// prices, whatever is counted.
TEST_F(Inventura, TheEntryFormNumbersByDateAndPricesTheCountFromTheLastReceipt) {
    const QString druga =
        skladisniId("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, "
                    "Skladisno) VALUES (" +
                    lit(ro) + QString::fromUtf8(", 'Skladište Split', 'ST', 1)"));
    // The counted document of the unit on the count date, number 1.
    skladisniId(QString("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                        "DokumentFakturiranjaID, Datum, Broj) VALUES (%1, %2, %3, '%4', 1)")
                    .arg(lit(ro), lit(pj), lit(kindInventura), dan.toString(Qt::ISODate)));
    const QString primkaVijka = tekst(
        "SELECT s.ID FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID WHERE "
        "z.DokumentFakturiranjaID = " +
        lit(primke) + " AND s.RobaID = " + lit(roba[0]));
    db().Execute(
        "UPDATE FakturiranjeStavke SET ProdajnaCijenaBezPDVa = 4, PorezNaDodanuVrijednostPosto = 25, "
        "ProdajnaCijenaSPDVom = 5, UlaznaNabavnaCijenaIznos = 20 WHERE ID = " +
        lit(primkaVijka));
    db().Execute("UPDATE FakturiranjeProdajniCjenikStavke SET PrimkaID = " + lit(primkaVijka) +
                 " WHERE RobaID = " + lit(roba[0]));

    framework::FormArgs a;
    a.Modul = QString::fromUtf8("Skladišno poslovanje");
    forma = qobject_cast<goods::skladiste::TfrmSkladisnoKnjizenje*>(
        framework::FormRegistry::instance().create("TfrmSkladisnoUnosInventurnogStanja", nullptr, a));
    ASSERT_TRUE(forma);
    auto* f = qobject_cast<TfrmSkladisnoUnosInventurnogStanja*>(forma.data());
    ASSERT_TRUE(f);
    forma->show();
    QApplication::setActiveWindow(forma);
    const auto vidljiviStupci = [](ado::TDataSet& d) {
        QStringList l;
        for (const auto& polje : d.FieldList())
            if (polje->Visible())
                l << polje->DisplayLabel();
        return l;
    };
    EXPECT_EQ(vidljiviStupci(*forma->qZaglavlja), (QStringList{"SK", "Poslovna jedinica", "Datum", "Broj"}));
    for (QWidget* w : std::initializer_list<QWidget*>{
             forma->lePoslovniPartner, forma->pnlUlazniDokument, forma->pnlDoprema, forma->cmbFilter,
             forma->leMjestoTroska, forma->leFakturira, forma->edtCijena})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();

    // Numbers: a unit, a date, the number proposed and kept at saving.
    struct Novi {
        QString jedinica;
        QDate datum;
        int broj;
    };
    const Novi novi[] = {
        {druga, dan, 2},            // the date has number 1 (of the other unit)
        {druga, dan.addDays(1), 1}, // a date without documents
        {pj, dan.addDays(1), 2},    // the date has 1 (Split); the unit has no 2 this year
        {pj, dan.addDays(2), 3},    // a new date would be 1, which the unit holds: its next of the year
    };
    QString zadnje;
    for (const Novi& n : novi) {
        SCOPED_TRACE(n.datum.toString(Qt::ISODate).toStdString() + " " + std::to_string(n.broj));
        tipka(Qt::Key_Plus);
        ASSERT_EQ(forma->qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
        postavi(z("PoslovnaJedinicaID"), n.jedinica);
        // The number follows a new header's date: first today's, then the chosen one's.
        postavi(z("Datum"), QDateTime(n.datum, QTime(0, 0)));
        EXPECT_EQ(z("Broj").AsInteger(), n.broj);
        tipka(Qt::Key_F12);
        ASSERT_EQ(forma->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
        zadnje =
            tekst(QString("SELECT Broj FROM FakturiranjeZaglavlja WHERE PoslovnaJedinicaID = %1 AND Datum "
                          "= '%2' AND DokumentFakturiranjaID = %3")
                      .arg(lit(n.jedinica), n.datum.toString(Qt::ISODate), lit(kindInventura)));
        EXPECT_EQ(zadnje.toInt(), n.broj);
        if (ado::InEditModes(forma->qStavke->State()))
            framework::Guard([&] { forma->qStavke->Cancel(); });
        forma->btnZaglavljaClick();
    }
    // A saved header keeps its number when its date changes.
    ASSERT_TRUE(forma->qZaglavlja->Locate("Broj", 3));
    EXPECT_EQ(z("PoslovnaJedinicaNaziv").AsString(), "Veleprodaja");
    framework::Guard([&] { forma->qZaglavlja->Edit(); });
    postavi(z("Datum"), QDateTime(dan.addDays(5), QTime(0, 0)));
    EXPECT_EQ(z("Broj").AsInteger(), 3);
    framework::Guard([&] { forma->qZaglavlja->Cancel(); });

    // The lines of the unit's count-date document.
    const QString z1 =
        tekst("SELECT ID FROM FakturiranjeZaglavlja WHERE Broj = 1 AND PoslovnaJedinicaID = " + lit(pj) +
              " AND DokumentFakturiranjaID = " + lit(kindInventura));
    ASSERT_TRUE(forma->qZaglavlja->Locate("ID", z1));
    tipka(Qt::Key_F9);
    EXPECT_EQ(vidljiviStupci(*forma->qStavke),
              (QStringList{QString::fromUtf8("Roba"), QString::fromUtf8("Količina"), "Nabavna cijena",
                           "Nabavni iznos", "Prodajna cijena bez PDV-a", "Prodajni iznos bez PDV-a", "PDV %",
                           "PDV", "Iznos PDV-a", "Prodajna cijena s PDV-om", "Prodajni iznos s PDV-om"}));
    if (!ado::InEditModes(forma->qStavke->State()))
        tipka(Qt::Key_Plus);
    ASSERT_EQ(forma->qStavke->State(), ado::dsInsert) << seam.lastText().toStdString();
    EXPECT_FALSE(forma->pnlCijene->isEnabled());
    postavi(s("RobaID"), roba[0]);
    // The goods fields show the item; the stock panel its book stock of 7 in the unit and in all.
    EXPECT_EQ(f->poljaRobe.polja[0]->text(), "100");
    EXPECT_EQ(f->poljaRobe.naziv()->text(), "Vijak M8");
    EXPECT_EQ(f->lblPoslovnaJedinica->text(), "Veleprodaja");
    EXPECT_EQ(forma->lblStanje->text(), "Stanje ukupno: 7,0000");
    // The goods list of the header: Vijak's price-list purchase price 2,00, 5,00 with VAT, 7 in the unit.
    ado::TDataSet* lista = f->poljaRobe.naziv()->LookupDataSet;
    ASSERT_TRUE(lista->Active());
    // The list holds other goods too, Vijak may be its last row: the loop stops on it.
    bool nadjen = false;
    for (lista->First(); !lista->Eof(); lista->Next())
        if ((nadjen = QUuid(lista->FieldByName("ID").AsString()) == QUuid(roba[0])))
            break;
    ASSERT_TRUE(nadjen);
    EXPECT_EQ(lista->FieldByName("NabavnaCijenaIzProdajnogCjenika").AsCurrency(), rtl::Currency::fromInt(2));
    EXPECT_EQ(lista->FieldByName("CijenaSPDVom").AsCurrency(), rtl::Currency::fromInt(5));
    EXPECT_EQ(lista->FieldByName("Veleprodaja").AsCurrency(), rtl::Currency::fromInt(7));
    EXPECT_EQ(lista->FieldByName("NabavnaCijenaIzProdajnogCjenika").DisplayLabel(),
              "Nab. cij. iz prod. cjen.");
    EXPECT_EQ(lista->FieldByName("Veleprodaja").DisplayLabel(), "U posl. jed.");
    EXPECT_EQ(s("UlaznaNabavnaCijena").AsCurrency(), rtl::Currency::fromInt(2));
    EXPECT_EQ(s("ProdajnaCijenaSPDVom").AsCurrency(), rtl::Currency::fromInt(5));
    postavi(s("UlaznaKolicina"), 3);
    EXPECT_EQ(s("ProdajniPDVIznos").AsCurrency(), rtl::Currency::fromInt(3));
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    tipka(Qt::Key_Plus);
    postavi(s("RobaID"), roba[1]);
    postavi(s("UlaznaKolicina"), 4);
    tipka(Qt::Key_F12);
    ASSERT_EQ(forma->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT string_agg(concat_ws(' ', RedniBroj, RobaNaziv, UlaznaKolicina::numeric(19, 2), "
                    "UlaznaNabavnaCijena::numeric(19, 2), UlaznaNabavnaCijenaIznos::numeric(19, 2), "
                    "ProdajnaCijenaBezPDVa::numeric(19, 2), ProdajniIznosBezPDVa::numeric(19, 2), "
                    "PorezNaDodanuVrijednostPosto::numeric(19, 0), ProdajnaCijenaSPDVom::numeric(19, 2), "
                    "ProdajniIznosSPDVom::numeric(19, 2)), ' | ' ORDER BY RedniBroj) FROM FakturiranjeStavke "
                    "WHERE ZaglavljeID = " +
                    lit(z1)),
              "1 Vijak M8 3.00 2.00 6.00 4.00 12.00 25 5.00 15.00 | 2 Matica M8 4.00");

    // F8 in the quick search field opens the code field's list; the item chosen there is the line's.
    tipka(Qt::Key_Plus);
    ASSERT_EQ(forma->qStavke->State(), ado::dsInsert) << seam.lastText().toStdString();
    QString naslov;
    seam.onDialog([&naslov](QDialog& d) {
        naslov = d.windowTitle();
        auto& lista = dynamic_cast<framework::TfrmLookupForm&>(d);
        if (!lista.LookupDataSet()->Locate("Naziv", "Brtva"))
            return QDialog::Rejected;
        lista.grdLookupDblClick();
        return QDialog::Accepted;
    });
    forma->edtRoba->setFocus();
    QKeyEvent f8(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
    QApplication::sendEvent(forma->edtRoba, &f8);
    QApplication::processEvents();
    EXPECT_TRUE(naslov.contains("Oznaka")) << naslov.toStdString();
    EXPECT_EQ(tekst("SELECT Naziv FROM FakturiranjeRoba WHERE ID = " + lit(s("RobaID").AsString())), "Brtva");
    EXPECT_EQ(f->poljaRobe.naziv()->text(), "Brtva");
}

// The user's settings of "Moje postavke" name the control a new and an edited count line starts in:
// each of the seven goods fields by its name, the quantity, the quick search when empty; a text the
// settings do not offer leaves the focus where the form put it (never the code field for it).
TEST_F(Inventura, TheEntryFormStartsALineInTheControlTheUserChose) {
    const QString zaglavlje =
        skladisniId(QString("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                            "DokumentFakturiranjaID, Datum, Broj) VALUES (%1, %2, %3, '%4', 1)")
                        .arg(lit(ro), lit(pj), lit(kindInventura), dan.toString(Qt::ISODate)));
    skladisniId("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, UlaznaKolicina) "
                "VALUES (" +
                lit(zaglavlje) + ", 1, " + lit(roba[0]) + ", 'Vijak M8', 2)");
    const QString korisnik = rtl::QuotedStr(korisnikSkladista());
    // The user's own row, as "Moje postavke" writes it.
    veza->Execute("INSERT INTO Postavke (UserID) SELECT uid FROM sysusers WHERE login = " + korisnik +
                  " AND NOT EXISTS (SELECT 1 FROM Postavke p JOIN sysusers u ON u.uid = p.UserID WHERE "
                  "u.login = " +
                  korisnik + ")");
    const auto postavi = [&](const QVariant& v) {
        veza->Execute(QString("UPDATE Postavke SET RobnoStavkeDodavanjeFokusiranaKontrola = %1, "
                              "RobnoStavkeIzmjenaFokusiranaKontrola = %1 WHERE UserID = (SELECT uid FROM "
                              "sysusers WHERE login = %2)")
                          .arg(v.isNull() ? QStringLiteral("NULL") : rtl::QuotedStr(v.toString()), korisnik));
    };
    auto cleanup = qScopeGuard([&] { postavi(QVariant()); });
    framework::FormArgs a;
    a.Modul = QString::fromUtf8("Skladišno poslovanje");
    forma = qobject_cast<goods::skladiste::TfrmSkladisnoKnjizenje*>(
        framework::FormRegistry::instance().create("TfrmSkladisnoUnosInventurnogStanja", nullptr, a));
    auto* f = qobject_cast<TfrmSkladisnoUnosInventurnogStanja*>(forma.data());
    ASSERT_TRUE(f);
    forma->show();
    QApplication::setActiveWindow(forma);
    ASSERT_TRUE(forma->qZaglavlja->Locate("ID", zaglavlje));
    tipka(Qt::Key_F9);
    if (ado::InEditModes(forma->qStavke->State()))
        framework::Guard([&] { forma->qStavke->Cancel(); });
    const auto& polja = f->poljaRobe.polja;
    const struct {
        QVariant postavka;
        QWidget* kontrola; // nullptr: wherever the form put it, but not the code field
    } slucajevi[] = {
        {QVariant(), forma->edtRoba},
        {"Oznaka", polja[0]},
        {QString::fromUtf8("Kataloša oznaka"), polja[2]},
        {"Klasifikator + naziv", polja[3]},
        {"Bar kod", polja[1]},
        {"Naziv", polja[4]},
        {QString::fromUtf8("Količina"), forma->dbeKolicina},
        {QString::fromUtf8("Kataloška oznaka"), nullptr},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.postavka.toString().toStdString());
        postavi(c.postavka);
        for (const bool nova : {true, false}) {
            if (nova)
                tipka(Qt::Key_Plus);
            else
                tipka(Qt::Key_Asterisk, Qt::KeypadModifier);
            ASSERT_EQ(forma->qStavke->State(), nova ? ado::dsInsert : ado::dsEdit)
                << seam.lastText().toStdString();
            QWidget* fokus = QApplication::focusWidget();
            if (c.kontrola)
                EXPECT_EQ(fokus, c.kontrola) << (fokus ? fokus->objectName().toStdString() : "none");
            else
                EXPECT_NE(fokus, polja[0]);
            framework::Guard([&] { forma->qStavke->Cancel(); });
        }
    }
    // "..." beside the name chooses the line's item (Brtva, code 102), empties the quick search and
    // goes on to "Pregled stanja"; a filled goods field left by Tab goes on to the quantity.
    postavi(QVariant());
    tipka(Qt::Key_Plus);
    ASSERT_EQ(forma->qStavke->State(), ado::dsInsert) << seam.lastText().toStdString();
    forma->edtRoba->setText("brt");
    seam.onDialog([](QDialog& d) {
        auto& lista = dynamic_cast<framework::TfrmLookupForm&>(d);
        if (!lista.LookupDataSet()->Locate("Oznaka", "102"))
            return QDialog::Rejected;
        lista.grdLookupDblClick();
        return QDialog::Accepted;
    });
    f->lbRoba->click();
    QApplication::processEvents();
    EXPECT_EQ(QUuid(s("RobaID").AsString()), QUuid(roba[2]));
    EXPECT_EQ(polja[0]->text(), "102");
    EXPECT_EQ(f->poljaRobe.naziv()->text(), "Brtva");
    EXPECT_TRUE(forma->edtRoba->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), forma->btnPregledStanja);
    const auto napusti = [&](QWidget* polje, Qt::FocusReason razlog) {
        forma->edtRoba->setFocus();
        QFocusEvent e(QEvent::FocusOut, razlog);
        QApplication::sendEvent(polje, &e);
        QApplication::processEvents();
        return QApplication::focusWidget() == forma->dbeKolicina;
    };
    EXPECT_TRUE(napusti(polja[0], Qt::TabFocusReason));
    EXPECT_FALSE(napusti(polja[0], Qt::BacktabFocusReason));
    EXPECT_FALSE(napusti(polja[2], Qt::TabFocusReason)); // Brtva has no catalogue code
    framework::Guard([&] { forma->qStavke->Cancel(); });
}

// The card's goods choice: a code typed finds the item and the other fields follow, the stock panel
// shows its book stock (Matica 5, all of it in the unit) and the result holds its line only; an emptied
// name leaves no item. Escape runs "&Prikaži", Enter opens the current row's document, and the mark
// buttons mark and unmark every row and keep the current one.
TEST_F(Inventura, TheCardChoosesAnItemByItsFieldsAndShowsItsStock) {
    generiraj();
    framework::izvjestaj::reportEnvironment().openMdiForm = [this](QWidget* w) {
        prozori.emplace_back(w);
        w->show();
    };
    auto k =
        otvoriFormu<TfrmSkladisnoInventurnaKartica>("TfrmSkladisnoInventurnaKartica", "Skladišno poslovanje");
    k->show();
    k->FormShow();
    izaberi(k->lePoslovnaJedinicaNaziv, pj);
    EXPECT_EQ(k->meNaDatum->Date().toDate(), dan);
    // "&Sve" empties the unit and keeps the date.
    k->rbSvePoslovneJedinice->click();
    EXPECT_EQ(k->lePoslovnaJedinicaNaziv->currentIndex(), 0);
    EXPECT_EQ(k->meNaDatum->Date().toDate(), dan);
    izaberi(k->lePoslovnaJedinicaNaziv, pj);
    const auto pusti = [](QWidget* w, int tipka, const QString& tekst) {
        QKeyEvent e(QEvent::KeyRelease, tipka, Qt::NoModifier, tekst);
        QApplication::sendEvent(w, &e);
    };
    const auto pritisni = [](QWidget* w, int tipka) {
        QKeyEvent e(QEvent::KeyPress, tipka, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    auto* oznaka = k->poljaRobe.polja[0];
    oznaka->setText("101");
    pusti(oznaka, Qt::Key_1, "1");
    EXPECT_TRUE(k->rbRobaJedna->isChecked());
    EXPECT_EQ(k->poljaRobe.naziv()->text(), "Matica M8");
    EXPECT_EQ(k->poljaRobe.polja[2]->text(), "");
    EXPECT_EQ(k->lblPoslovnaJedinica->text(), "Veleprodaja");
    EXPECT_EQ(k->lblVeleprodaja->text(), "5,0000");
    EXPECT_EQ(k->lblStanje->text(), "Stanje ukupno: 5,0000");
    pritisni(k->grdMain, Qt::Key_Escape);
    EXPECT_TRUE(k->isVisible());
    ASSERT_EQ(k->grdMain->rowCount(), 1);
    EXPECT_EQ(k->grdMain->item(0, 3)->text(), "Matica M8");

    k->poljaRobe.naziv()->clear();
    pusti(k->poljaRobe.naziv(), Qt::Key_Backspace, QString());
    EXPECT_EQ(oznaka->text(), "");
    EXPECT_EQ(k->lblStanje->text(), "");
    k->rbRobaSva->click();
    pritisni(k->grdMain, Qt::Key_Escape);
    ASSERT_EQ(k->grdMain->rowCount(), 3);

    k->grdMain->setCurrentCell(2, 0);
    k->btnSelecAll->click();
    EXPECT_EQ(k->grdMain->selectionModel()->selectedRows().size(), 3);
    EXPECT_EQ(k->grdMain->currentRow(), 2);
    k->btnUnselectAll->click();
    EXPECT_EQ(k->grdMain->selectionModel()->selectedRows().size(), 0);
    EXPECT_EQ(k->grdMain->currentRow(), 2);
    k->grdMain->setFocus();
    pritisni(k->grdMain, Qt::Key_Return);
    ASSERT_EQ(prozori.size(), 1u);
    auto* f = qobject_cast<TfrmSkladisnoUnosInventurnogStanja*>(prozori.back().get());
    ASSERT_TRUE(f);
    EXPECT_EQ(f->qZaglavlja->FieldByName("ID").AsString(),
              k->grdMain->item(2, 0)->data(Qt::UserRole).toString());
}

// The card keeps an item however it is chosen: a code typed and then a Tab into a field the item
// leaves empty (Matica has no catalogue code), a choice from the code field's list by F8, by its
// arrow or by "..." beside the name each leave that item chosen with its fields and stock (Vijak 7,
// Matica 5), and "&Prikaži" lists its line only.
TEST_F(Inventura, TheCardKeepsAnItemChosenFromAFieldsListOrTabbedPast) {
    generiraj();
    auto k =
        otvoriFormu<TfrmSkladisnoInventurnaKartica>("TfrmSkladisnoInventurnaKartica", "Skladišno poslovanje");
    k->show();
    k->FormShow();
    izaberi(k->lePoslovnaJedinicaNaziv, pj);
    const auto pusti = [](QWidget* w, int tipka, const QString& tekst) {
        QKeyEvent e(QEvent::KeyRelease, tipka, Qt::NoModifier, tekst);
        QApplication::sendEvent(w, &e);
    };
    const auto prikazano = [&] {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(k->grdMain, &e);
        QStringList l;
        for (int r = 0; r < k->grdMain->rowCount(); ++r)
            l << k->grdMain->item(r, 3)->text();
        return l;
    };
    // The lists hold the goods of other tests too: the choice goes by the code.
    const auto izaberiSPopisa = [&](const char* oznaka) {
        seam.onDialog([oznaka](QDialog& d) {
            auto& lista = dynamic_cast<framework::TfrmLookupForm&>(d);
            if (!lista.LookupDataSet()->Locate("Oznaka", QString::fromUtf8(oznaka)))
                return QDialog::Rejected;
            lista.grdLookupDblClick();
            return QDialog::Accepted;
        });
    };
    struct Izbor {
        const char* kako;
        const char* roba;
        const char* oznaka;
        const char* stanje;
        std::function<void()> izaberi;
    };
    auto& polja = k->poljaRobe.polja;
    const Izbor izbori[] = {
        {"typed, then Tab", "Matica M8", "101", "5,0000",
         [&] {
             polja[0]->setText("101");
             pusti(polja[0], Qt::Key_1, "1");
             pusti(polja[2], Qt::Key_Tab, "\t");
         }},
        {"F8 in the code field", "Vijak M8", "100", "7,0000",
         [&] {
             izaberiSPopisa("100");
             pusti(polja[0], Qt::Key_F8, QString());
         }},
        {"the code field's arrow", "Matica M8", "101", "5,0000",
         [&] {
             izaberiSPopisa("101");
             polja[0]->GumbPopisa()->trigger();
         }},
        {"\"...\" beside the name", "Vijak M8", "100", "7,0000",
         [&] {
             izaberiSPopisa("100");
             k->lbRoba->click();
         }},
    };
    for (const Izbor& i : izbori) {
        SCOPED_TRACE(i.kako);
        k->rbRobaSva->click();
        i.izaberi();
        QApplication::processEvents();
        EXPECT_TRUE(k->rbRobaJedna->isChecked());
        EXPECT_EQ(k->poljaRobe.naziv()->text(), QString::fromUtf8(i.roba));
        EXPECT_EQ(polja[0]->text(), QString::fromUtf8(i.oznaka));
        EXPECT_EQ(k->lblStanje->text(), QStringLiteral("Stanje ukupno: ") + QString::fromUtf8(i.stanje));
        EXPECT_EQ(prikazano(), QStringList{QString::fromUtf8(i.roba)});
    }
    // A filled goods field left forward by Tab goes on to "&Prikaži"; an empty one, or Shift+Tab, not.
    QApplication::setActiveWindow(k.get());
    const auto napusti = [&](int polje, Qt::FocusReason razlog) {
        k->btnZatvori->setFocus();
        QFocusEvent e(QEvent::FocusOut, razlog);
        QApplication::sendEvent(polja[polje], &e);
        QApplication::processEvents();
        return k->btnPrikazi->hasFocus();
    };
    EXPECT_TRUE(napusti(0, Qt::TabFocusReason));
    EXPECT_FALSE(napusti(0, Qt::BacktabFocusReason));
    EXPECT_FALSE(napusti(2, Qt::TabFocusReason));
}

// The generation's query switch: a click on the bottom panel turns it on, the next run puts its goods
// query on the clipboard before it runs and turns the switch off; a second click turns it off unused.
TEST_F(Inventura, TheGenerationPutsItsQueryOnTheClipboardOnce) {
    auto f = otvoriFormu<TfrmNabavaGeneriranjeDokumentaInventure>("TfrmNabavaGeneriranjeDokumentaInventure",
                                                                  "Nabava");
    f->FormShow();
    izaberi(f->lePoslovnaJedinica, pj);
    f->dtpOdDatuma->SetDate(QDateTime(QDate(godina, 1, 1), QTime(0, 0)));
    f->dtpDoDatuma->SetDate(QDateTime(dan, QTime(0, 0)));
    const auto klik = [&] {
        QMouseEvent e(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(f->pnlBottom, &e);
    };
    const auto poruke = [&] {
        QStringList l;
        for (const auto& p : seam.shown())
            l << p.text;
        return l;
    };
    klik();
    EXPECT_EQ(seam.lastText(), "Prikaz upita aktiviran.");
    klik();
    EXPECT_EQ(seam.lastText(), "Prikaz upita deaktiviran.");
    QApplication::clipboard()->clear();
    klik();
    seam.clear();
    ASSERT_TRUE(f->btnPrikaziClick());
    EXPECT_EQ(poruke(), (QStringList{"SQL.Text je u Clipboardu...",
                                     QString::fromUtf8("Generiranje dokumenta Inventura je obavljeno.")}));
    EXPECT_TRUE(QApplication::clipboard()->text().contains("FakturiranjeRoba"));
    EXPECT_FALSE(f->prikaziSqlText);
    // The day's document is replaced on Yes; the switch is off, the clipboard not written again.
    QApplication::clipboard()->clear();
    seam.clear();
    seam.answer(QMessageBox::Yes);
    ASSERT_TRUE(f->btnPrikaziClick());
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Generiranje dokumenta Inventura je obavljeno."));
    EXPECT_FALSE(poruke().contains("SQL.Text je u Clipboardu..."));
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
}

TEST_F(Inventura, ProcessedTwiceMakesNoSecondPairOfDocuments) {
    generiraj();
    db().Execute(
        "UPDATE FakturiranjeStavke SET UlaznaKolicina = 6 WHERE RobaNaziv = 'Vijak M8' AND ZaglavljeID IN "
        "(SELECT ID FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " +
        lit(kindInventura) + ")");
    const QString prva = obradi(manjak, dan);
    ASSERT_TRUE(prva.startsWith(QString::fromUtf8("Obrada inventure je obavljena."))) << prva.toStdString();
    const int poslije = zaglavlja();
    const QString zaliheNakon = zalihe();
    EXPECT_EQ(zaliheNakon, QString::fromUtf8("Brtva 0.00, Matica M8 5.00, Vijak M8 6.00"));
    // Again on the same posting date, and on a later one that would leave the first documents
    // outside the book period: refused, nothing written.
    for (const QDate& knjizenje : {dan, dan.addDays(5)}) {
        const QString p = obradi(manjak, knjizenje);
        EXPECT_TRUE(p.contains(QString::fromUtf8("već je obrađena"))) << p.toStdString();
        EXPECT_TRUE(p.contains(QString::fromUtf8("Inventurni manjak, broj 1"))) << p.toStdString();
        EXPECT_EQ(zaglavlja(), poslije);
        EXPECT_EQ(zalihe(), zaliheNakon);
    }
    // With its documents deleted the stock-taking may be processed anew.
    db().Execute(
        "DELETE FROM FakturiranjeStavke WHERE ZaglavljeID IN (SELECT ID FROM FakturiranjeZaglavlja WHERE "
        "DokumentFakturiranjaID = " +
        lit(manjak) + "); DELETE FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " + lit(manjak));
    EXPECT_TRUE(obradi(manjak, dan).startsWith(QString::fromUtf8("Obrada inventure je obavljena.")));
    EXPECT_EQ(stavke(manjak), QString::fromUtf8("1 Vijak M8 1.00 2.00 2.00 4.00 4.00 5.00 5.00 25"));
}

// A stock-taking processed in two classifier parts: Vijak (K1) counted 9 against 7, Matica (K2)
// 4 against 5 and Brtva (K2) 3 against 0. The second part is processed after the first; a third
// run over all goods is refused, since Vijak is on the first part's document.
TEST_F(Inventura, AStockTakingIsProcessedInClassifierParts) {
    generiraj();
    const QString k1 =
        skladisniId("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('K1', 'Vijci')");
    const QString k2 =
        skladisniId("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('K2', 'Ostalo')");
    db().Execute("UPDATE FakturiranjeRoba SET KlasifikatorID = " + lit(k1) + " WHERE ID = " + lit(roba[0]));
    db().Execute("UPDATE FakturiranjeRoba SET KlasifikatorID = " + lit(k2) + " WHERE ID IN (" + lit(roba[1]) +
                 ", " + lit(roba[2]) + ")");
    const char* brojevi[][2] = {{"Vijak M8", "9"}, {"Matica M8", "4"}, {"Brtva", "3"}};
    for (const auto& b : brojevi)
        db().Execute(QString("UPDATE FakturiranjeStavke SET UlaznaKolicina = %1 WHERE RobaNaziv = '%2' AND "
                             "ZaglavljeID IN (SELECT ID FROM FakturiranjeZaglavlja WHERE "
                             "DokumentFakturiranjaID = %3)")
                         .arg(b[1], b[0], lit(kindInventura)));
    const auto dio = [&](const char* klasifikator) {
        auto f =
            otvoriFormu<TfrmSkladisnoObradaInventure>("TfrmSkladisnoObradaInventure", "Skladišno poslovanje");
        f->FormShow();
        izaberi(f->leDokumentManjak, manjak);
        f->dtpOdDatuma->SetDate(QDateTime(QDate(godina, 1, 1), QTime(0, 0)));
        if (klasifikator) {
            f->leOdKlasifikatora->setCurrentIndex(f->leOdKlasifikatora->findData(klasifikator));
            f->leDoKlasifikatora->setCurrentIndex(f->leDoKlasifikatora->findData(klasifikator));
            EXPECT_TRUE(f->rbKlasifikatorOdDo->isChecked());
        }
        seam.clear();
        f->btnPrikaziClick();
        return seam.lastText();
    };
    EXPECT_EQ(dio("K1"),
              QString::fromUtf8("Obrada inventure je obavljena.\r\n\r\nFormirani su sljedeći "
                                "dokumenti:\r\n\r\n- Inventurni višak, broj 1 (ukupno stavki: 1)\r\n"));
    EXPECT_EQ(
        dio("K2"),
        QString::fromUtf8("Obrada inventure je obavljena.\r\n\r\nFormirani su sljedeći dokumenti:\r\n\r\n- "
                          "Inventurni višak, broj 2 (ukupno stavki: 1)\r\n- Inventurni manjak, broj 1 "
                          "(ukupno stavki: 1)\r\n"));
    // Brtva's counted line was generated at 0 and so carries no selling price; its cost comes from
    // the receipts: 3 × 0,50.
    EXPECT_EQ(stavke(visak),
              QString::fromUtf8("1 Vijak M8 2.00 2.00 4.00 4.00 8.00 5.00 10.00 25 | 1 Brtva 3.00 "
                                "0.50 1.50 0.00 0.00 0.00 0.00 25"));
    EXPECT_EQ(stavke(manjak), QString::fromUtf8("1 Matica M8 1.00 1.00 1.00 2.00 2.00 2.50 2.50 25"));
    EXPECT_EQ(zalihe(), QString::fromUtf8("Brtva 3.00, Matica M8 4.00, Vijak M8 9.00"));
    const int poslije = zaglavlja();
    const QString p = dio(nullptr);
    EXPECT_TRUE(p.contains(QString::fromUtf8("već je obrađena"))) << p.toStdString();
    EXPECT_TRUE(p.contains(QString::fromUtf8("Inventurni višak, broj 1"))) << p.toStdString();
    EXPECT_EQ(zaglavlja(), poslije);
}

TEST_F(Inventura, ARunRefusedByTheDatabaseInTheMiddleLeavesNothing) {
    generiraj();
    db().Execute("UPDATE FakturiranjeStavke SET UlaznaKolicina = UlaznaKolicina + 1 WHERE ZaglavljeID IN "
                 "(SELECT ID FROM "
                 "FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " +
                 lit(kindInventura) + ") AND RobaNaziv <> 'Brtva'");
    db().Execute("UPDATE FakturiranjeStavke SET UlaznaKolicina = 0 WHERE RobaNaziv = 'Brtva'");
    const int prije = zaglavlja();
    const QString zalihePrije = zalihe();
    // The owner's trigger refuses the shortage lines, written after the surplus document.
    auto& vlasnik = testsupport::vlasnikVeze(db());
    vlasnik.Execute(
        "CREATE OR REPLACE FUNCTION welmo_test_odbij() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF "
        "NEW.IzlaznaKolicina IS NOT NULL THEN RAISE EXCEPTION 'odbijeno'; END IF; RETURN NEW; END $$");
    vlasnik.Execute(
        "CREATE TRIGGER welmo_test_odbij BEFORE INSERT ON FakturiranjeStavke FOR EACH ROW EXECUTE FUNCTION "
        "welmo_test_odbij()");
    const auto makni = qScopeGuard([&vlasnik] {
        vlasnik.Execute("DROP TRIGGER IF EXISTS welmo_test_odbij ON FakturiranjeStavke");
        vlasnik.Execute("DROP FUNCTION IF EXISTS welmo_test_odbij()");
    });
    db().Execute(
        "UPDATE FakturiranjeStavke SET UlaznaKolicina = 2 WHERE RobaNaziv = 'Matica M8' AND ZaglavljeID IN "
        "(SELECT ID FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " +
        lit(kindInventura) + ")");
    const QString p = obradi(manjak, dan);
    EXPECT_TRUE(p.startsWith(QString::fromUtf8("Neuspjelo formiranje stavke.\r\n\r\n"))) << p.toStdString();
    EXPECT_TRUE(p.contains("odbijeno")) << p.toStdString();
    EXPECT_EQ(zaglavlja(), prije);
    EXPECT_EQ(zalihe(), zalihePrije);
    EXPECT_EQ(tekst("SELECT count(*) FROM InventuraObrade").toInt(), 0);
}

TEST_F(Inventura, AConsignmentWarehouseIsPricedFromTheMainWebWarehouse) {
    // The unit is a customers' consignment warehouse; the main web warehouse sells Vijak at 10,00
    // (net 8,00) less 10 % and received it last at 3,00.
    db().Execute("UPDATE FakturiranjePoslovneJedinice SET SkladisteKupciKomisija = 1 WHERE ID = " + lit(pj));
    const QString web =
        skladisniId("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, "
                    "Skladisno, WebGlavnoSkladiste) VALUES (" +
                    lit(ro) + ", 'Web skladište', 'WEB', 1, 1)");
    const QString cjenik =
        skladisniId("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (PoslovnaJedinicaID, ValutaID, "
                    "Vazeci) VALUES (" +
                    lit(web) + ", " + lit(eur) + ", 1)");
    db().Execute(
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, CijenaSPDV, "
        "NabavnaCijena, Rabat_VP) VALUES (" +
        lit(cjenik) + ", " + lit(roba[0]) + ", 1, 8, 10, 3, 10)");
    const QString primka =
        skladisniId(QString("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                            "DokumentFakturiranjaID, Datum, Broj) VALUES (%1, %2, %3, '%4', 1)")
                        .arg(lit(ro), lit(web), lit(primke), QDate(godina, 2, 20).toString(Qt::ISODate)));
    db().Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, UlaznaKolicina, "
                 "UlaznaNabavnaCijena) VALUES (" +
                 lit(primka) + ", 1, " + lit(roba[0]) + ", 'Vijak M8', 1, 3)");
    generiraj();
    db().Execute(
        "UPDATE FakturiranjeStavke SET UlaznaKolicina = 9 WHERE RobaNaziv = 'Vijak M8' AND ZaglavljeID IN "
        "(SELECT ID FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " +
        lit(kindInventura) + ")");
    const QString p = obradi(manjak, dan);
    ASSERT_TRUE(p.startsWith(QString::fromUtf8("Obrada inventure je obavljena."))) << p.toStdString();
    // Vijak counted 9 against 7: at cost 2 × 3,00, net 2 × 7,20, with VAT 2 × 9,00; the unit's own.
    EXPECT_EQ(stavke(visak), QString::fromUtf8("1 Vijak M8 2.00 3.00 6.00 7.20 14.40 9.00 18.00 25"));
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " +
                    lit(visak) + " AND PoslovnaJedinicaID = " + lit(pj))
                  .toInt(),
              1);
}

TEST_F(Inventura, TheShortageKindTakesItsDirectionOrIsRefused) {
    struct Slucaj {
        const char* naziv;
        const char* zastave; // Ulazni, Izlazni, Dugovni, Potrazni
        const char* stavke;  // the shortage line, empty when the run is refused
        const char* zaliha;
    };
    const Slucaj slucajevi[] = {
        {"an input and debit kind carries the negative difference", "1, 0, 1, 0",
         "1 Matica M8 -2.00 1.00 -2.00 2.00 -4.00 2.50 -5.00 25",
         "Brtva 0.00, Matica M8 3.00, Vijak M8 7.00"},
        {"an issue kind carries the missing quantity", "0, 1, 0, 1",
         "1 Matica M8 2.00 1.00 2.00 2.00 4.00 2.50 5.00 25", "Brtva 0.00, Matica M8 3.00, Vijak M8 7.00"},
        {"an input kind without debit is refused", "1, 0, 0, 0", "",
         "Brtva 0.00, Matica M8 5.00, Vijak M8 7.00"},
        {"an input and output kind is refused", "1, 1, 1, 0", "",
         "Brtva 0.00, Matica M8 5.00, Vijak M8 7.00"},
    };
    generiraj();
    db().Execute(
        "UPDATE FakturiranjeStavke SET UlaznaKolicina = 3 WHERE RobaNaziv = 'Matica M8' AND ZaglavljeID IN "
        "(SELECT ID FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " +
        lit(kindInventura) + ")");
    int i = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        db().Execute("DELETE FROM InventuraObrade");
        // A shortage kind of the company's own in the shortages' class, its direction ticked in the
        // kinds' window.
        ++i;
        const QStringList zastave = QString::fromLatin1(c.zastave).split(", ");
        const QString vrsta = novaVrsta(
            QString("Manjak %1").arg(i), QString("M%1").arg(i),
            "{" + tekst("SELECT KlasaID FROM FakturiranjeDokumenti WHERE ID = " + lit(manjak)).toUpper() +
                "}",
            [&](ado::TDataSet& d) {
                const char* stupci[] = {"Ulazni", "Izlazni", "Dugovni", "Potrazni"};
                for (int k = 0; k < 4; ++k)
                    d.FieldByName(stupci[k]).SetValue(zastave[k].toInt());
            });
        const QString p = obradi(vrsta, dan);
        SCOPED_TRACE(p.toStdString());
        if (QByteArray(c.stavke).isEmpty()) {
            EXPECT_EQ(p, QString::fromUtf8("Dokument inventurnog manjka \r\nmora biti označen kao Ulazni i "
                                           "Dugovni\r\ni ne smije biti označen kao Izlazni ili Potražni."));
            EXPECT_EQ(stavke(vrsta), QString());
        } else {
            EXPECT_EQ(stavke(vrsta), QString::fromUtf8(c.stavke));
        }
        EXPECT_EQ(zalihe(), QString::fromUtf8(c.zaliha));
        // Back to the count before the next case.
        db().Execute(
            "DELETE FROM FakturiranjeStavke WHERE ZaglavljeID IN (SELECT ID FROM FakturiranjeZaglavlja WHERE "
            "DokumentFakturiranjaID = " +
            lit(vrsta) + "); DELETE FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " + lit(vrsta));
    }
}

TEST_F(Inventura, ASheetReplacesTheGeneratedCountAndIsProcessed) {
    generiraj();
    const int prije = zaglavlja();
    // Vijak 6 at the sheet's price 5,00; Matica 0 is left out with the default condition, Brtva 4.
    auto f = uvoz(radnaKnjiga({{"Oznaka", "Naziv", "Cijena", "Stanje", "Kolicina"},
                               {"100", "Vijak M8", "5", "7", "6"},
                               {"101", "Matica M8", "2.5", "5", "0"},
                               {"102", "Brtva", "1.25", "", "4"}}));
    // The preview shows the rows the import takes, the sheet's stock column among them; the
    // condition's box read again takes the row of quantity 0 as well.
    const auto pregled = [&] {
        QStringList l;
        for (int r = 0; r < f->dbgridExcel->rowCount(); ++r) {
            QStringList c;
            for (int k = 0; k < f->dbgridExcel->columnCount(); ++k)
                c << f->dbgridExcel->item(r, k)->text();
            l << c.join(" | ");
        }
        return l;
    };
    f->OsvjeziPregled();
    EXPECT_FALSE(f->gbGrid->isHidden());
    EXPECT_EQ(pregled(), (QStringList{"100 | Vijak M8 | 5 | 7 | 6", "102 | Brtva | 1,25 |  | 4"}));
    f->rbUvjetKolicina->click();
    EXPECT_EQ(pregled(), (QStringList{"100 | Vijak M8 | 5 | 7 | 6", "101 | Matica M8 | 2,5 | 5 | 0",
                                      "102 | Brtva | 1,25 |  | 4"}));
    f->rbUvjetKolicina->click();
    seam.answer(QMessageBox::Yes, QString::fromUtf8("Želite ga obrisati i formirati novi dokument?"));
    ASSERT_TRUE(f->btnPrikaziClick()) << seam.lastText().toStdString();
    EXPECT_EQ(zaglavlja(), prije);
    EXPECT_EQ(stavke(kindInventura),
              QString::fromUtf8("1 Vijak M8 6.00 2.00 12.00 4.00 24.00 5.00 30.00 25 | 2 Brtva "
                                "4.00 0.50 2.00 1.00 4.00 1.25 5.00 25"));
    // Matica not counted: its whole book stock of 5 is short, priced from the price list.
    ASSERT_TRUE(obradi(manjak, dan).startsWith(QString::fromUtf8("Obrada inventure je obavljena.")));
    EXPECT_EQ(stavke(visak), QString::fromUtf8("1 Brtva 4.00 0.50 2.00 1.00 4.00 1.25 5.00 25"));
    EXPECT_EQ(stavke(manjak),
              QString::fromUtf8("1 Matica M8 5.00 1.00 5.00 2.00 10.00 2.50 12.50 25 | 2 Vijak M8 1.00 "
                                "2.00 2.00 4.00 4.00 5.00 5.00 25"));
    EXPECT_EQ(zalihe(), QString::fromUtf8("Brtva 4.00, Matica M8 0.00, Vijak M8 6.00"));
}

// An empty row between the counted rows of a sheet is passed over; the rows below it are counted.
TEST_F(Inventura, AnEmptyRowInTheSheetLosesNoCount) {
    generiraj();
    auto f = uvoz(radnaKnjiga({{"Oznaka", "Naziv", "Cijena", "Stanje", "Kolicina"},
                               {"100", "Vijak M8", "5", "7", "6"},
                               {},
                               {"102", "Brtva", "1.25", "", "4"}}));
    seam.answer(QMessageBox::Yes, QString::fromUtf8("Želite ga obrisati i formirati novi dokument?"));
    ASSERT_TRUE(f->btnPrikaziClick()) << seam.lastText().toStdString();
    // As in the sheet that has no empty row: Vijak 6 × 5,00 at cost 2,00, Brtva 4 × 1,25 at 0,50.
    EXPECT_EQ(stavke(kindInventura),
              QString::fromUtf8("1 Vijak M8 6.00 2.00 12.00 4.00 24.00 5.00 30.00 25 | 2 Brtva "
                                "4.00 0.50 2.00 1.00 4.00 1.25 5.00 25"));
}

TEST_F(Inventura, AFaultySheetIsReportedByRowAndImportsNothing) {
    struct Slucaj {
        const char* naziv;
        QList<QStringList> redovi;
        const char* poruka;
    };
    const QStringList glava{"OZNAKA", "NAZIV", "CIJENA", "STANJE", "KOLICINA"};
    const Slucaj slucajevi[] = {
        {"a column missing",
         {{"OZNAKA", "NAZIV", "CIJENA", "STANJE", "KOL"}, {"100", "Vijak M8", "5", "7", "6"}},
         "U prvom redu tablice nedostaju kolone: KOLICINA."},
        {"a text in a quantity cell",
         {glava, {"100", "Vijak M8", "5", "7", "6"}, {"101", "Matica M8", "2.5", "5", "pet"}},
         "Red 3: u koloni KOLICINA (ćelija E3) nije broj: \"pet\" (101 Matica M8)"},
        {"a negative count",
         {glava, {"100", "Vijak M8", "5", "7", "6"}, {"101", "Matica M8", "2.5", "5", "-3"}},
         "Red 3: u koloni KOLICINA (ćelija E3) broj ne smije biti negativan: \"-3\" (101 Matica M8)"},
        {"a negative price",
         {glava, {"100", "Vijak M8", "-5", "7", "6"}},
         "Red 2: u koloni CIJENA (ćelija C2) broj ne smije biti negativan: \"-5\" (100 Vijak M8)"},
        {"a count of thirty digits, more than the items' columns hold",
         {glava, {"100", "Vijak M8", "5", "7", "123456789012345678901234567890"}},
         "Red 2: u koloni KOLICINA (ćelija E2) broj je prevelik"},
        {"an unknown code",
         {glava, {"100", "Vijak M8", "5", "7", "6"}, {"777", "Nepoznato", "1", "0", "2"}},
         "ROBA S OVIM OZNAKAMA NE POSTOJI U BAZI:\r\n\r\nRed 3: - 777 Nepoznato"},
        {"a row without a code",
         {glava, {"", "Bez oznake", "1", "0", "2"}},
         "Red 2: *** Bez oznake - ROBA NEMA OZNAKE!"},
    };
    generiraj();
    const QString prije = stavke(kindInventura);
    const int zaglavljaPrije = zaglavlja();
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        auto f = uvoz(radnaKnjiga(c.redovi));
        seam.clear();
        EXPECT_FALSE(f->btnPrikaziClick());
        EXPECT_TRUE(seam.lastText().contains(QString::fromUtf8(c.poruka))) << seam.lastText().toStdString();
        EXPECT_EQ(stavke(kindInventura), prije);
        EXPECT_EQ(zaglavlja(), zaglavljaPrije);
    }
}

// A cell the spreadsheet could not compute is no count: it is refused by its cell, never taken as 0.
TEST_F(Inventura, AnErrorCellIsRefusedByItsCell) {
    generiraj();
    const QString prije = stavke(kindInventura);
    auto f = uvoz(radnaKnjigaSListom(
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
        "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>OZNAKA</t></is></c><c r=\"B1\" t=\"inlineStr\"><is>"
        "<t>NAZIV</t></is></c><c r=\"C1\" t=\"inlineStr\"><is><t>CIJENA</t></is></c><c r=\"D1\" "
        "t=\"inlineStr\"><is><t>STANJE</t></is></c><c r=\"E1\" t=\"inlineStr\"><is><t>KOLICINA</t></is></c>"
        "</row><row r=\"2\"><c r=\"A2\"><v>100</v></c><c r=\"B2\" t=\"inlineStr\"><is><t>Vijak "
        "M8</t></is></c><c r=\"C2\"><v>5</v></c><c r=\"E2\" t=\"e\"><f>6/0</f><v>#DIV/0!</v></c></row>"
        "</sheetData></worksheet>"));
    seam.clear();
    EXPECT_FALSE(f->btnPrikaziClick());
    EXPECT_TRUE(seam.lastText().contains(
        QString::fromUtf8("Red 2: u koloni KOLICINA (ćelija E2) nije broj: \"#DIV/0!\" (100 Vijak M8)")))
        << seam.lastText().toStdString();
    EXPECT_EQ(stavke(kindInventura), prije);
}

// A workbook whose sheet unpacks to far more than its packed size (forty megabytes of blanks in
// a file of a few dozen kilobytes) is refused while it is read, with nothing imported.
TEST_F(Inventura, AWorkbookThatUnpacksPastItsBoundsIsRefused) {
    generiraj();
    const QString prije = stavke(kindInventura);
    const QByteArray bomba =
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" +
        QByteArray(40 * 1024 * 1024, ' ') + "</sheetData></worksheet>";
    const QString put = radnaKnjigaSListom(bomba);
    EXPECT_LT(QFileInfo(put).size(), 1024 * 1024);
    auto f = uvoz(put);
    seam.clear();
    EXPECT_FALSE(f->btnPrikaziClick());
    EXPECT_TRUE(seam.lastText().contains(QString::fromUtf8("raspakiran je veći od dopuštenog")))
        << seam.lastText().toStdString();
    EXPECT_EQ(stavke(kindInventura), prije);
}

TEST_F(Inventura, ProcessingRefusesAMissingStockTaking) {
    auto f =
        otvoriFormu<TfrmSkladisnoObradaInventure>("TfrmSkladisnoObradaInventure", "Skladišno poslovanje");
    f->FormShow();
    EXPECT_FALSE(f->dtpNaDatum->Date().toDate().isValid());
    f->dtpNaDatum->SetDate(QDateTime(dan, QTime(0, 0)));
    f->dtpDatumKnjizenja->SetDate(QDateTime(dan, QTime(0, 0)));
    izaberi(f->leDokumentManjak, manjak);
    EXPECT_FALSE(f->btnPrikaziClick());
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Na traženi datum ne postoji unos inventure."));
    EXPECT_EQ(zaglavlja(), 2);
}

TEST_F(Inventura, ThePreInventoryListIsTheCountingSheet) {
    auto f =
        otvoriFormu<TfrmSkladisnoIspisPredinventurnaLista>("TfrmSkladisnoIspisPredinventurnaLista", "Nabava");
    f->show();
    f->Izaberi(*f->grpPoslovnaJedinica, pj);
    f->dtpOdDatuma->SetDate(QDateTime(QDate(godina, 1, 1), QTime(0, 0)));
    f->dtpDoDatuma->SetDate(QDateTime(dan, QTime(0, 0)));
    f->cbPrikazStanjeZaliha->setChecked(true);
    f->btnPrikaziClick();
    EXPECT_EQ(redovi(izvjestaj()),
              QString::fromUtf8("*** | Nedefiniran klasifikator\n"
                                "1. | 102 | Brtva | | KOM | 1,25 | 0,00 | _____________\n"
                                "2. | 101 | Matica M8 | | KOM | 2,50 | 5,00 | _____________\n"
                                "3. | 100 | Vijak M8 | | KOM | 5,00 | 7,00 | _____________\n"));
    // Only services in the kind boxes: nothing to count.
    for (QCheckBox* c : f->cbVrsta)
        if (c)
            c->setChecked(false);
    f->cbVrsta[0]->setChecked(true);
    seam.clear();
    f->btnPrikaziClick();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Ne postoje stavke za tražene uvjete."));
}

} // namespace
