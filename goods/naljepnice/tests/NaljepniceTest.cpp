// Labels and declarations without the viewer: the layout file read and written (refusals
// included), the sheet's lines and pages, and the label rows as the forms gather them, each
// against values worked by hand (FiksturaNaljepnica.h).
#include "goods/naljepnice/IzgledNaljepnice.h"
#include "goods/naljepnice/ListNaljepnica.h"
#include "goods/naljepnice/TfrmNaljepnicePomoc.h"
#include "goods/naljepnice/tests/FiksturaNaljepnica.h"
#include "platform/rtl/Currency.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSize>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QUuid>
#include <cerrno>
#include <cstring>

namespace {

using namespace goods::naljepnice;

QString vrijednost(const RedNaljepnice& r, const char* stupac) {
    const PodatakNaljepnice p = r.value(QString::fromLatin1(stupac));
    if (p.Broj)
        return QString::number(p.Vrijednost.value<rtl::Currency>().toDouble(), 'f', 2);
    return p.Vrijednost.toString();
}

QStringList procitajLinije(const QString& datoteka) {
    QFile f(datoteka);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString t = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(t.endsWith("\r\n"));
    t.chop(2);
    return t.split("\r\n");
}

void zapisi(const QString& datoteka, const QStringList& linije) {
    QFile f(datoteka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(linije.join("\r\n").toLatin1() + "\r\n");
}

class Naljepnice : public FiksturaNaljepnica {};

TEST_F(Naljepnice, LayoutSavedAndOpenedAgainInTheLayoutsFolder) {
    ASSERT_TRUE(otvori("TfrmNaljepniceIspisEtiketaPoIzboru"));
    auto* f = forma->fraNaljepnice1;
    // The opening layout, normalised with the decimal comma.
    EXPECT_EQ(f->edtMarginePapiraLijeva->text(), "10,0");
    EXPECT_EQ(f->edtDimenzijeNaljepniceX->text(), "50,0");
    EXPECT_EQ(f->edtBrojNaljepnicaX->text(), "3");
    EXPECT_EQ(f->BrojRedova(), 4);
    f->edtDimenzijeNaljepniceX->setText("široko"); // not a number: 50,0
    f->edtMargineNaljepniceLijeva->setText("1.5"); // a decimal point does not read: 0,0
    f->edtRazmakX->setText("2,25");
    redovi({"#Naziv;1;10# #Oznaka#", "#Cijena# #ValutaVazeca#", "*PRANJE40* *PEGLA2*", "",
            "#BarKodEAN13_48mm_1#"});
    f->Redovi().at(1).cbBold->setChecked(true);
    f->Redovi().at(1).cbRight->setChecked(true);
    f->Redovi().at(4).edtVelicina->setText("12");
    f->cbIspisOkvira->setChecked(true);
    ASSERT_TRUE(f->SpremiNaljepnicu(" Police.ETN ")) << seam.lastText().toStdString();
    const QString datoteka = program.path() + "/izvjestaji/Police.etn";
    const QStringList l = procitajLinije(datoteka);
    ASSERT_EQ(l.size(), 20 + 6 * 5);
    const QStringList pocetak = {"iz baze", "3",   "7",   "50,0", "30,0", "10,0", "10,0", "10,0", "10,0",
                                 "0,0",     "2,0", "2,0", "2,0",  "2,3",  "5,0",  "5",    "3,0"};
    EXPECT_EQ(l.mid(0, 17), pocetak);
    EXPECT_EQ(l.at(18), "#Naziv;1;10# #Oznaka#");
    EXPECT_EQ(l.mid(24, 6), QStringList({"#Cijena# #ValutaVazeca#", "right", "bold", "", "", "3,0"}));
    EXPECT_EQ(l.at(20 + 6 * 5 - 2), "1"); // frame
    EXPECT_EQ(l.at(20 + 6 * 5 - 1), "0"); // wrap
    // Without the extension it is the same file.
    ASSERT_TRUE(f->SpremiNaljepnicu("Police"));
    EXPECT_EQ(QDir(program.path() + "/izvjestaji").entryList({"*.etn"}), QStringList({"Police.etn"}));

    // Opened into a frame in another state: every value back, lines made to the count.
    f->edtBrojRedova->setText("2");
    f->edtDimenzijeNaljepniceY->setText("44");
    f->cbIspisOkvira->setChecked(false);
    IzvorTeksta() = kJedna;
    ASSERT_TRUE(f->OtvoriNaljepnicu("Police.etn")) << seam.lastText().toStdString();
    EXPECT_EQ(IzvorTeksta(), kIzBaze);
    EXPECT_EQ(f->BrojRedova(), 5);
    EXPECT_EQ(f->edtDimenzijeNaljepniceY->text(), "30,0");
    EXPECT_EQ(f->Redovi().at(2).edtRed->text(), "*PRANJE40* *PEGLA2*");
    EXPECT_TRUE(f->Redovi().at(1).cbRight->isChecked());
    EXPECT_FALSE(f->Redovi().at(0).cbBold->isChecked());
    EXPECT_EQ(f->Redovi().at(4).edtVelicina->text(), "12,0");
    EXPECT_TRUE(f->cbIspisOkvira->isChecked());
}

TEST_F(Naljepnice, ALayoutTheDiskRefusesIsNotSavedAndLeavesNoFile) {
    ASSERT_TRUE(otvori("TfrmNaljepniceIspisEtiketaPoIzboru"));
    // The layout's file leads to a device that is always full: the opening and the buffered
    // write succeed, the bytes are refused only when they reach the disk.
    const QString datoteka = program.path() + "/izvjestaji/Police.etn";
    ASSERT_TRUE(QFile::link("/dev/full", datoteka));
    EXPECT_FALSE(forma->fraNaljepnice1->SpremiNaljepnicu("Police"));
    EXPECT_EQ(seam.lastText(),
              "Nije moguće spremiti etiketu: \r\n" + QString::fromLocal8Bit(std::strerror(ENOSPC)));
    // Nothing half written is left to be opened as the layout.
    EXPECT_FALSE(QFileInfo(datoteka).isSymLink());
    EXPECT_FALSE(forma->fraNaljepnice1->OtvoriNaljepnicu("Police.etn"));
}

TEST_F(Naljepnice, LineCountOutsideOneToFiftyIsNotTaken) {
    ASSERT_TRUE(otvori("TfrmNaljepniceIspisEtiketaPoIzboru"));
    auto* f = forma->fraNaljepnice1;
    f->Redovi().at(3).edtRed->setText("zadnji");
    for (const char* unos : {"51", "0", "", "-2", "tri"}) {
        SCOPED_TRACE(unos);
        f->edtBrojRedova->setText(QString::fromLatin1(unos));
        EXPECT_EQ(f->edtBrojRedova->text(), "4");
        EXPECT_EQ(f->BrojRedova(), 4);
    }
    f->edtBrojRedova->setText("50");
    EXPECT_EQ(f->BrojRedova(), 50);
    // Lowered and raised again: the lines come back empty with height 3.
    f->edtBrojRedova->setText("3");
    f->edtBrojRedova->setText("4");
    EXPECT_EQ(f->Redovi().at(3).edtRed->text(), "");
    EXPECT_EQ(f->Redovi().at(3).edtVelicina->text(), "3");
}

TEST_F(Naljepnice, ShownAgainTheFormKeepsWhatTheUserSet) {
    // A window over the form (the viewer) closes and the form is shown again.
    ASSERT_TRUE(otvori("TfrmNaljepniceIspisEtiketaPoPrijemu"));
    redovi({"#Naziv#", "#Cijena#"});
    forma->fraNaljepnice1->edtBrojNaljepnicaX->setText("2");
    forma->edtOdBrojaDokumenta->setText("5");
    forma->hide();
    forma->show();
    EXPECT_EQ(forma->fraNaljepnice1->BrojRedova(), 2);
    EXPECT_EQ(forma->fraNaljepnice1->Redovi().at(1).edtRed->text(), "#Cijena#");
    EXPECT_EQ(forma->fraNaljepnice1->edtBrojNaljepnicaX->text(), "2");
    EXPECT_EQ(forma->edtOdBrojaDokumenta->text(), "5");
}

TEST_F(Naljepnice, ALayoutThatDoesNotReadIsRefusedWhole) {
    ASSERT_TRUE(otvori("TfrmNaljepniceIspisEtiketaPoIzboru"));
    auto* f = forma->fraNaljepnice1;
    f->edtBrojNaljepnicaX->setText("3");
    f->Redovi().at(0).edtRed->setText("#Naziv#");
    const QString mapa = program.path() + "/izvjestaji/";
    QStringList dobra = {"iz baze", "5", "8", "40", "20",    "5",       "5", "5",    "5", "1", "1", "1", "1",
                         "2",       "2", "1", "3",  "Arial", "#Naziv#", "",  "bold", "",  "",  "4", "0", "0"};
    struct Slucaj {
        int linija; // 1-based line changed in the good file
        const char* sadrzaj;
        const char* razlog;
    } slucajevi[] = {
        {19, "Cijena: #Cjena# EUR", "Redak 19: nepoznato polje #Cjena#"},
        {19, "#Naziv;1;10# #BarKodEAN8#", "Redak 19: nepoznato polje #BarKodEAN8#"},
        {16, "51", "Redak 16: broj redova teksta 51 nije između 1 i 50"},
        {16, "0", "Redak 16: broj redova teksta 0 nije između 1 i 50"},
        {1, "sve", "Redak 1: izvor teksta \"sve\" nije \"jedna\" ni \"iz baze\""},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.razlog);
        QStringList linije = dobra;
        linije[s.linija - 1] = QString::fromUtf8(s.sadrzaj);
        zapisi(mapa + "losa.etn", linije);
        IzvorTeksta() = kJedna;
        EXPECT_FALSE(f->OtvoriNaljepnicu("losa.etn"));
        EXPECT_EQ(seam.lastText(), "Nije moguće otvoriti etiketu: \r\n[" + mapa + "losa.etn]\r\n" +
                                       QString::fromUtf8(s.razlog));
        // Nothing of the file was taken.
        EXPECT_EQ(IzvorTeksta(), kJedna);
        EXPECT_EQ(f->edtBrojNaljepnicaX->text(), "3");
        EXPECT_EQ(f->BrojRedova(), 4);
        EXPECT_EQ(f->Redovi().at(0).edtRed->text(), "#Naziv#");
    }
    // The good file reads; one that ends after line 18 gives its lines empty, switches off.
    zapisi(mapa + "dobra.etn", dobra);
    ASSERT_TRUE(f->OtvoriNaljepnicu("dobra.etn"));
    EXPECT_EQ(f->edtBrojNaljepnicaX->text(), "5");
    EXPECT_EQ(f->edtMargineNaljepniceLijeva->text(), "1,0");
    EXPECT_TRUE(f->Redovi().at(0).cbBold->isChecked());
    zapisi(mapa + "kratka.etn", dobra.mid(0, 15) + QStringList({"2", "3", "NemaTakvogFonta"}));
    ASSERT_TRUE(f->OtvoriNaljepnicu("kratka.etn"));
    ASSERT_EQ(f->BrojRedova(), 2);
    EXPECT_EQ(f->Redovi().at(1).edtRed->text(), "");
    EXPECT_EQ(f->Redovi().at(1).edtVelicina->text(), "3,0");
    EXPECT_FALSE(f->cbPrijelomTeksta->isChecked());
    EXPECT_EQ(f->cmbFont->currentIndex(), 0); // a font the computer lacks: the first
}

TEST_F(Naljepnice, WhatIsSavedOpensAgain) {
    // On a sheet of one text "#AKCIJA#" is text: saved and opened again as typed.
    ASSERT_TRUE(otvori("TfrmNaljepniceIspisPojedinacno"));
    redovi({"#AKCIJA#", "Sniženo 20 %"});
    ASSERT_TRUE(forma->fraNaljepnice1->SpremiNaljepnicu("akcija")) << seam.lastText().toStdString();
    forma->fraNaljepnice1->Redovi().at(0).edtRed->clear();
    ASSERT_TRUE(forma->fraNaljepnice1->OtvoriNaljepnicu("akcija.etn")) << seam.lastText().toStdString();
    EXPECT_EQ(forma->fraNaljepnice1->Redovi().at(0).edtRed->text(), "#AKCIJA#");
    EXPECT_EQ(IzvorTeksta(), kJedna);
    // A label layout naming a column the labels lack is not saved, so no file is left that
    // could not be opened; the line and the placeholder are named.
    ASSERT_TRUE(otvori("TfrmNaljepniceIspisEtiketaPoIzboru"));
    redovi({"#Naziv#", "Cijena: #Cjena# EUR"});
    EXPECT_FALSE(forma->fraNaljepnice1->SpremiNaljepnicu("tipfeler"));
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("Nije moguće spremiti etiketu: \r\nRedak 25: nepoznato polje #Cjena#"));
    EXPECT_FALSE(QFile::exists(program.path() + "/izvjestaji/tipfeler.etn"));
    // The line put right; a font typed that the computer does not have is not saved as another.
    forma->fraNaljepnice1->Redovi().at(1).edtRed->setText("Cijena: #Cijena# EUR");
    auto* font = forma->fraNaljepnice1->cmbFont;
    const QString prvi = font->itemText(0);
    font->setEditText("Nema Takvog Fonta");
    EXPECT_FALSE(forma->fraNaljepnice1->SpremiNaljepnicu("tipfeler"));
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Nije moguće spremiti etiketu: \r\nFont nije izabran."));
    EXPECT_EQ(font->currentText(), "Nema Takvog Fonta");
    EXPECT_FALSE(QFile::exists(program.path() + "/izvjestaji/tipfeler.etn"));
    // A font of the list: saved, and opened again.
    font->setCurrentIndex(0);
    ASSERT_TRUE(forma->fraNaljepnice1->SpremiNaljepnicu("tipfeler")) << seam.lastText().toStdString();
    ASSERT_TRUE(forma->fraNaljepnice1->OtvoriNaljepnicu("tipfeler.etn")) << seam.lastText().toStdString();
    EXPECT_EQ(forma->fraNaljepnice1->Redovi().at(1).edtRed->text(), "Cijena: #Cijena# EUR");
    EXPECT_EQ(font->currentText(), prvi);
}

TEST_F(Naljepnice, LayoutFilesStayInTheLayoutsFolder) {
    ASSERT_TRUE(otvori("TfrmNaljepniceIspisDeklaracijaPoIzboru"));
    auto* f = forma->fraNaljepnice1;
    const QString izvan = program.path() + "/tajna.dek";
    zapisi(izvan, {"iz baze", "1", "1", "50", "30",    "5",       "5", "5", "5", "0", "0", "0", "0",
                   "5",       "5", "1", "3",  "Arial", "#Naziv#", "",  "",  "",  "",  "3", "0", "0"});
    for (const QString& naziv :
         {QString("../tajna.dek"), izvan, QString("pod/../../tajna.dek"), QString("/etc/passwd")}) {
        SCOPED_TRACE(naziv.toStdString());
        EXPECT_FALSE(f->OtvoriNaljepnicu(naziv));
        EXPECT_TRUE(seam.lastText().startsWith("Etikete se spremaju i otvaraju samo u mapi "))
            << seam.lastText().toStdString();
        EXPECT_FALSE(f->SpremiNaljepnicu(naziv));
    }
    EXPECT_FALSE(QFile::exists(program.path() + "/tajna.dek.dek"));
    EXPECT_FALSE(QFile::exists("/etc/passwd.dek"));
    // A declaration form writes ".dek" whatever the typed name ends in.
    ASSERT_TRUE(f->SpremiNaljepnicu("deklaracija.etn"));
    EXPECT_TRUE(QFile::exists(program.path() + "/izvjestaji/deklaracija.dek"));
    EXPECT_FALSE(f->OtvoriNaljepnicu("nema.dek"));
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("Datoteka ne postoji ili pristup nije omogućen: \r\nnema.dek"));
}

TEST_F(Naljepnice, HelpOfTheModeTheFrameIsIn) {
    // "Pomoć" of a label form lists the placeholders (a larger window); of the one-text sheet,
    // the symbols only. A click on the picture closes it.
    struct Slucaj {
        const char* klasa;
        const char* mod;
        int sirina, visina;
    } slucajevi[] = {{"TfrmNaljepniceIspisEtiketaPoPrijemu", "iz baze", 1000, 700},
                     {"TfrmNaljepniceIspisPojedinacno", "jedna", 800, 500}};
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.klasa);
        ASSERT_TRUE(otvori(s.klasa));
        bool zatvoren = false;
        seam.onDialog([&](QDialog& d) {
            auto& pomoc = dynamic_cast<TfrmNaljepnicePomoc&>(d);
            EXPECT_EQ(pomoc.FModul, s.mod);
            EXPECT_EQ(pomoc.size(), QSize(s.sirina, s.visina));
            pomoc.show();
            QTest::mouseClick(pomoc.Image1, Qt::LeftButton);
            // Closed by the click, and gone once the events are done.
            QPointer<QDialog> prozor(&d);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            zatvoren = prozor.isNull();
            return int(QDialog::Rejected);
        });
        forma->fraNaljepnice1->imgPomoc->click();
        EXPECT_TRUE(zatvoren);
    }
}

TEST_F(Naljepnice, LinesOfALabel) {
    funkcije::PostavkeKodova kodovi;
    kodovi.PutanjaPrograma = program.path() + "/";
    RedNaljepnice red;
    red.insert("Naziv", {QString::fromUtf8("Čokolada mliječna s lješnjacima"), false});
    red.insert("Oznaka", {"ABCDEFGHIJKL", false});
    red.insert("Cijena", {QVariant::fromValue(rtl::Currency::fromDouble(1234.5)), true});
    red.insert("PoslovniPartner", {"A & B <d.o.o.>", false});
    red.insert("BarKodEAN13_23mm", {"385123456789", false}); // 12 digits
    red.insert("Opis1", {"prvi red\r\ndrugi red", false});
    red.insert("Slika", {"nema.jpg", false});
    struct Slucaj {
        const char* tekst;
        const char* ocekivano;
    } slucajevi[] = {
        // A part applies to every value of its line; blanks stay blanks after "#Naziv".
        {"#Naziv;1;10# #Oznaka#", "Čokolada m ABCDEFGHIJ"},
        {"#Naziv;5;10#", "lada mlije"},
        {"#Naziv#", "Čokolada mliječna s lješnjacima"},
        // Numbers with two decimals and the Croatian separators, part or not.
        {"Cijena: #Cijena# EUR", "Cijena:&nbsp;1.234,50&nbsp;EUR"},
        {"#Cijena;1;3#", "1.234,50"},
        // Values are HTML; typed text is as typed.
        {"#PoslovniPartner#", "A &amp; B &lt;d.o.o.&gt;"},
        {"<b>#Oznaka;11;5#</b>", "<b>KL</b>"},
        // A bar code of 12 digits is no bar code: the line is empty; after other text it is text.
        {"#BarKodEAN13_23mm#", "&nbsp;"},
        {"Kod #BarKodEAN13_23mm#", "Kod&nbsp;385123456789"},
        {"#Opis1#", "prvi red<br>drugi red"},
        {"#Slika#", "&nbsp;"},
        {"", "&nbsp;"},
        {"Za #Naziv;1;4# kupce", "Za&nbsp;Čoko&nbsp;kupce"},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.tekst);
        EXPECT_EQ(PopuniRedNaljepnice(QString::fromUtf8(s.tekst), 3, &red, kodovi),
                  QString::fromUtf8(s.ocekivano));
    }
    // Symbols in both modes; the blanks inside a picture stay.
    // The pictures are reached by their full path in the program's folder, the report file
    // lying in the data folder.
    const QString simboli = program.path() + "/Resources/Naljepnice/";
    EXPECT_EQ(PopuniRedNaljepnice("*PRANJE40* *PEGLA2*", 5, nullptr, kodovi),
              "<img src=\"" + simboli + "simbol_pranje_40.bmp\" style=\"height: 5.0mm\"> <img src=\"" +
                  simboli + "simbol_pegla_2.bmp\" style=\"height: 5.0mm\">");
    EXPECT_EQ(PopuniRedNaljepnice("Pranje *PRANJE40*", 3, nullptr, kodovi),
              "Pranje&nbsp;<img src=\"" + simboli + "simbol_pranje_40.bmp\" style=\"height: 3.0mm\">");
    // In mode "jedna" a placeholder is printed as typed.
    EXPECT_EQ(PopuniRedNaljepnice("#Naziv#", 3, nullptr, kodovi), "#Naziv#");
    // A goods picture that is there, 30 mm high by the part's count.
    QDir(program.path()).mkdir("Roba");
    QFile slika(program.path() + "/Roba/kava.png");
    ASSERT_TRUE(slika.open(QIODevice::WriteOnly));
    slika.close();
    red.insert("Slika", {"kava.png", false});
    EXPECT_EQ(PopuniRedNaljepnice("#Slika;50;30#", 3, &red, kodovi),
              "<img src=\"" + program.path() + "/Roba/kava.png\" style=\"height: 30.0mm\">");
}

TEST_F(Naljepnice, PagesOfTheSheet) {
    funkcije::PostavkeKodova kodovi;
    kodovi.PutanjaPrograma = program.path() + "/";
    Izgled i = PocetniIzgled();
    i.Redovi = {RedTeksta{"#Naziv#"}};
    QList<RedNaljepnice> redovi;
    for (int k = 1; k <= 23; ++k) {
        RedNaljepnice r;
        r.insert("Naziv", {QString("Artikl %1").arg(k), false});
        redovi << r;
    }
    const QString list = FormirajHTML(i, kIzBaze, redovi, kodovi);
    // 3 x 7: 21 labels on the first page, 2 and 19 empty ones on the second.
    EXPECT_EQ(list.count("<div style=\"page-break-after: auto\">"), 2);
    EXPECT_EQ(list.count("<span class=\"k\">"), 42);
    EXPECT_EQ(list.count("&nbsp;</span></div>"), 19);
    EXPECT_TRUE(list.contains("Artikl 23"));
    EXPECT_TRUE(
        list.contains("padding-left: 2.0mm; padding-right: 2.0mm; padding-top: 2.0mm; padding-bottom: "
                      "2.0mm; width: 50.0mm; height: 30.0mm; font-size: 3.0mm; font-family: Arial; "
                      "overflow: hidden; }"));
    EXPECT_TRUE(list.contains("<body style=\"white-space: nowrap; margin-left: 10.0mm; margin-right: 10.0mm; "
                              "margin-top: 10.0mm; margin-bottom: 10.0mm;\">"));
    // One text: one page whose every label holds the line as typed.
    const QString jedna = FormirajHTML(i, kJedna, {}, kodovi);
    EXPECT_EQ(jedna.count("<div style=\"page-break-after: auto\">"), 1);
    EXPECT_EQ(jedna.count("#Naziv#"), 21);
    // No positions: one empty page, whatever the rows.
    i.BrojNaljepnicaX = "0";
    const QString prazna = FormirajHTML(i, kIzBaze, redovi, kodovi);
    EXPECT_EQ(prazna.count("<span class=\"k\">"), 0);
    EXPECT_EQ(prazna.count("<div style=\"page-break-after: auto\">"), 1);
    // Without a horizontal gap no gap follows a label.
    i.BrojNaljepnicaX = "3";
    i.RazmakX = "0";
    EXPECT_EQ(FormirajHTML(i, kIzBaze, redovi.mid(0, 1), kodovi).count("height: 2mm"), 0);
}

TEST_F(Naljepnice, MoreLabelsThanTheSheetHoldsAreRefused) {
    // A4 is 210 x 297 mm: more labels across or down than millimetres is a typing error; it is
    // refused before anything is gathered or written (a sheet of 3000 x 7000 would never end).
    struct Slucaj {
        const char* klasa;
        const char* vodoravno;
        const char* okomito;
    } slucajevi[] = {{"TfrmNaljepniceIspisPojedinacno", "300", "3"},
                     {"TfrmNaljepniceIspisEtiketaPoPrijemu", "3", "400"}};
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.klasa);
        ASSERT_TRUE(otvori(s.klasa));
        forma->fraNaljepnice1->edtBrojNaljepnicaX->setText(s.vodoravno);
        forma->fraNaljepnice1->edtBrojNaljepnicaY->setText(s.okomito);
        const auto poruka = seam.shown().size();
        EXPECT_EQ(forma->btnPrikaziClick(), nullptr);
        ASSERT_EQ(seam.shown().size(), poruka + 1);
        EXPECT_EQ(seam.lastText(), QString::fromUtf8("Broj naljepnica na stranici A4 je prevelik: vodoravno "
                                                     "najviše 210, okomito najviše 297."));
        EXPECT_TRUE(prozori.empty());
        EXPECT_TRUE(forma->btnPrikazi->isEnabled());
        EXPECT_EQ(forma->pcGlavni->currentWidget(), forma->fraNaljepnice1);
    }
    // 210 across still fits: one row of a sheet of one text.
    ASSERT_TRUE(otvori("TfrmNaljepniceIspisPojedinacno"));
    forma->fraNaljepnice1->edtBrojNaljepnicaX->setText("210");
    forma->fraNaljepnice1->edtBrojNaljepnicaY->setText("1");
    EXPECT_EQ(forma->fraNaljepnice1->FormirajHTML({}).count("<span class=\"k\">"), 210);
}

TEST_F(Naljepnice, ReceiptLinesGiveOneLabelOrOneAPiece) {
    ASSERT_TRUE(otvori("TfrmNaljepniceIspisEtiketaPoPrijemu"));
    // The form opens on the last receipt of the unit and year.
    EXPECT_EQ(forma->lePoslovnaJedinicaNaziv->currentText(), "Prodavaonica 1");
    EXPECT_EQ(forma->leFakturiranjeDokumenti->currentText(), "Prijemni listovi");
    EXPECT_EQ(forma->edtOdBrojaDokumenta->text(), "7");
    EXPECT_EQ(forma->edtDoBrojaDokumenta->text(), "7");
    ASSERT_TRUE(forma->DohvatiPodatke()) << seam.lastText().toStdString();
    const QList<RedNaljepnice>& r = forma->Podaci();
    // 2,4 pieces of coffee: 3 labels; tea and salt one each.
    ASSERT_EQ(r.size(), 5);
    const char* nazivi[] = {"Kava Jubilarna 250 g", "Kava Jubilarna 250 g", "Kava Jubilarna 250 g",
                            "Čaj & keksi <mix>", "Sol"};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(vrijednost(r.at(k), "Naziv"), QString::fromUtf8(nazivi[k]));
    EXPECT_EQ(vrijednost(r.at(0), "Cijena"), "4.50");
    EXPECT_EQ(vrijednost(r.at(0), "StaraCijena"), "4.20");
    EXPECT_EQ(vrijednost(r.at(0), "CijenaPoJM"), QString::fromUtf8("1 KG = 18,00 €"));
    EXPECT_EQ(vrijednost(r.at(3), "CijenaPoJM"), "");
    EXPECT_EQ(vrijednost(r.at(3), "Rabat"), "10.00");
    EXPECT_EQ(vrijednost(r.at(3), "CijenaSRabatom"), "10,80");
    EXPECT_EQ(vrijednost(r.at(0), "DokumentOznaka"), "PL-7");
    EXPECT_EQ(vrijednost(r.at(0), "Godina"), QString::number(godina) + ".");
    EXPECT_EQ(vrijednost(r.at(0), "PoslovniPartner"), QString::fromUtf8("Dobavljač & sin d.d."));
    EXPECT_EQ(vrijednost(r.at(0), "ZemljaUvoza"), "Italija");
    EXPECT_EQ(vrijednost(r.at(0), "ValutaVazeca"), QString::fromUtf8("€"));
    EXPECT_EQ(vrijednost(r.at(0), "TecajKonverzije"), QString::fromUtf8("(1 € = 0,00000 kn)"));
    EXPECT_EQ(vrijednost(r.at(0), "BarKodEAN13_48mm_1"), "3851234567893");

    // Line 2 only, and then the name part; a part typed with the box off is ignored.
    forma->rbStavkeOdDoClick();
    forma->edtDoBrojaStavke->setText("2");
    forma->edtOdBrojaStavke->setText("2");
    forma->edtDioNaziva->setText("Sol");
    ASSERT_TRUE(forma->DohvatiPodatke());
    ASSERT_EQ(forma->Podaci().size(), 1);
    EXPECT_EQ(vrijednost(forma->Podaci().at(0), "Oznaka"), "101");
    forma->rbStavkeSveClick();
    forma->cbDioNaziva->setChecked(true);
    ASSERT_TRUE(forma->DohvatiPodatke());
    ASSERT_EQ(forma->Podaci().size(), 1);
    EXPECT_EQ(vrijednost(forma->Podaci().at(0), "Naziv"), "Sol");
    // Another year than that of the date has no receipt 7.
    forma->cbDioNaziva->setChecked(false);
    forma->dtpNaDatum->setDate(QDate(godina - 1, 6, 1));
    EXPECT_FALSE(forma->DohvatiPodatke());
    EXPECT_EQ(seam.lastText(), "Nema podataka za ispis.");
    // From 0 or a range turned round, "Prikaži" does nothing.
    forma->dtpNaDatum->setDate(QDate::currentDate());
    for (const auto& [od, doBroja] : {std::pair{"0", "7"}, std::pair{"", "7"}, std::pair{"7", "6"}}) {
        forma->edtOdBrojaDokumenta->setText(od);
        forma->edtDoBrojaDokumenta->setText(doBroja);
        const auto poruka = seam.shown().size();
        EXPECT_EQ(forma->btnPrikaziClick(), nullptr);
        EXPECT_EQ(seam.shown().size(), poruka);
        EXPECT_TRUE(prozori.empty());
    }
}

TEST_F(Naljepnice, ARemoteWorkstationOffersOnlyItsOwnUnit) {
    const QString druga =
        id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, Skladisno)"
           " VALUES (" +
           lit(ro) + ", 'Skladište Istok', 'S2', 1)");
    db().Execute(
        "DELETE FROM RemoteDesktopKlijenti; INSERT INTO RemoteDesktopKlijenti (RadnaOrganizacijaID, Naziv,"
        " IUDPoslovnaJedinicaID, UvidUOstalePoslovneJedinice) VALUES (" +
        lit(ro) + ", 'KASA2', " + lit(druga) + ", 0)");
    qputenv("XRDP_SESSION", "1");
    qputenv("CLIENTNAME", "KASA2");
    struct Vrati {
        ~Vrati() {
            qunsetenv("XRDP_SESSION");
            qunsetenv("CLIENTNAME");
        }
    } vrati;
    // The entity's default unit is another one: the workstation's own is the only choice.
    for (const char* klasa : {"TfrmNaljepniceIspisEtiketaPoPrijemu", "TfrmNaljepniceIspisEtiketaPoIzboru"}) {
        SCOPED_TRACE(klasa);
        ASSERT_TRUE(otvori(klasa));
        ASSERT_EQ(forma->lePoslovnaJedinicaNaziv->count(), 1);
        EXPECT_EQ(forma->lePoslovnaJedinicaNaziv->currentText(), QString::fromUtf8("Skladište Istok"));
    }
    EXPECT_EQ(forma->grdRoba->rowCount(), 0); // nothing in stock there
    db().Execute("UPDATE RemoteDesktopKlijenti SET UvidUOstalePoslovneJedinice = 1");
    ASSERT_TRUE(otvori("TfrmNaljepniceIspisEtiketaPoPrijemu"));
    EXPECT_EQ(forma->lePoslovnaJedinicaNaziv->count(), 2);
    EXPECT_EQ(forma->lePoslovnaJedinicaNaziv->currentText(), "Prodavaonica 1");
}

TEST_F(Naljepnice, ClassifierRangeOfReceiptLines) {
    ASSERT_TRUE(otvori("TfrmNaljepniceIspisEtiketaPoPrijemu"));
    // The range chosen without its classifiers: the message, and nothing is printed.
    forma->rbOdDoKlasifikatora->setChecked(true);
    EXPECT_EQ(forma->btnPrikaziClick(), nullptr);
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Nije izabran klasifikator."));
    EXPECT_TRUE(prozori.empty());
    // Only the from classifier picked: the to classifier follows it, salt (none) is left out.
    const int k = forma->leOdKlasifikatora->findData("01");
    ASSERT_GE(k, 0);
    forma->leOdKlasifikatora->setCurrentIndex(k);
    emit forma->leOdKlasifikatora->activated(k);
    EXPECT_EQ(forma->leDoKlasifikatora->currentData().toString(), "01");
    ASSERT_TRUE(forma->DohvatiPodatke());
    ASSERT_EQ(forma->Podaci().size(), 4);
    for (const RedNaljepnice& r : forma->Podaci())
        EXPECT_EQ(vrijednost(r, "KlasifikatorOznaka"), "01");
}

TEST_F(Naljepnice, ChosenGoodsInTheOrderOfAdding) {
    ASSERT_TRUE(otvori("TfrmNaljepniceIspisEtiketaPoIzboru"));
    // Goods with stock in the shop: all three came in on receipt 7.
    EXPECT_EQ(forma->grdRoba->rowCount(), 3);
    dodaj(QString::fromUtf8("čaj"), "1");
    dodaj("3851234567893", "2");
    dodaj("100", "5"); // the same coffee again, by its code
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Nije moguće dva puta dodati istu robu u popis."));
    dodaj("102", "0"); // quantity 0 adds nothing
    dodaj("102", "1,5");
    ASSERT_EQ(forma->Izabrana().size(), 2);
    EXPECT_EQ(forma->Izabrana().at(1).Kolicina, 2);
    forma->edtRoba->setText("#nema");
    forma->edtRobaExit();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Ne postoji roba KataloskaOznaka: \"nema\""));
    ASSERT_TRUE(forma->DohvatiPodatke()) << seam.lastText().toStdString();
    const QList<RedNaljepnice>& r = forma->Podaci();
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(vrijednost(r.at(0), "Oznaka"), "101");
    EXPECT_EQ(vrijednost(r.at(0), "Cijena"), "12.00");
    EXPECT_EQ(vrijednost(r.at(0), "CijenaSRabatom"), "10,80");
    EXPECT_EQ(vrijednost(r.at(1), "Oznaka"), "100");
    EXPECT_EQ(vrijednost(r.at(2), "Oznaka"), "100");
    // The current price of the list, per kg from it; no receipt behind the list line.
    EXPECT_EQ(vrijednost(r.at(1), "Cijena"), "4.60");
    EXPECT_EQ(vrijednost(r.at(1), "CijenaPoJM"), QString::fromUtf8("1 KG = 18,40 €"));
    EXPECT_EQ(vrijednost(r.at(1), "StaraCijena"), "0.00");
    EXPECT_EQ(vrijednost(r.at(1), "DokumentOznaka"), "Br.-0");
    EXPECT_EQ(vrijednost(r.at(1), "PovratnaNaknada"), QString::fromUtf8("Povratna naknada: 0,07 €"));

    // Goods without a line in the shop during the date's year give no labels.
    forma->dtpNaDatum->setDate(QDate(godina - 1, 3, 3));
    EXPECT_FALSE(forma->DohvatiPodatke());
    EXPECT_EQ(seam.lastText(), "Nema podataka za ispis.");
    // Choosing a classifier empties the chosen list and lists its goods with stock.
    forma->dtpNaDatum->setDate(QDate::currentDate());
    int k = 0;
    while (k < forma->leZaKlasifikator->count() &&
           QUuid(forma->leZaKlasifikator->itemData(k).toString()) != QUuid(klasifikator))
        ++k;
    forma->leZaKlasifikator->setCurrentIndex(k);
    emit forma->leZaKlasifikator->activated(k);
    EXPECT_TRUE(forma->Izabrana().empty());
    EXPECT_EQ(forma->grdRoba->rowCount(), 2);
}

TEST_F(Naljepnice, WhatTheSearchFindsIsPickedInItsWindow) {
    // Two goods whose names begin alike and nothing else does, without stock.
    db().Execute("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, KataloskaOznaka) VALUES"
                 " ('Probna naljepka A', '9101', 'PNA-1'), ('Probna naljepka B', '9102', 'PNB-1')");
    ASSERT_TRUE(otvori("TfrmNaljepniceIspisEtiketaPoIzboru"));
    EXPECT_EQ(forma->grdRoba->rowCount(), 3);
    forma->cbSamoRobaSaZalihomUPJ->click(); // every goods item, stock or not
    const int svi = forma->grdRoba->rowCount();
    ASSERT_GE(svi, 5);
    const auto oznakaTekuce = [this] {
        return forma->grdRoba->item(forma->grdRoba->currentRow(), 1)->text();
    };
    // "probna nalj": the window holds the two; the second is picked.
    seam.onShownDialog([](QDialog& d) {
        auto& izbor = dynamic_cast<framework::TfrmLookup&>(d);
        EXPECT_EQ(izbor.windowTitle(), "Izbor artikla - robe/usluge");
        EXPECT_EQ(izbor.btnFiltriraj->text(), "F6 &Daj sve");
        EXPECT_FALSE(izbor.btnDodaj->isVisible());
        ado::TDataSet* roba = izbor.LookupDataSet();
        EXPECT_EQ(roba->RecordCount(), 2);
        EXPECT_TRUE(roba->Locate("Oznaka", "9102"));
        izbor.btnPrikazi->click();
    });
    forma->edtRoba->setText("probna nalj");
    forma->edtRobaExit();
    EXPECT_EQ(oznakaTekuce(), "9102");
    EXPECT_EQ(forma->edtRoba->text(), "");
    // A catalogue code typed and "..." clicked: one window, of that code; cancelled, the list
    // stands on the first match.
    seam.onShownDialog([](QDialog& d) {
        auto& izbor = dynamic_cast<framework::TfrmLookup&>(d);
        EXPECT_EQ(izbor.LookupDataSet()->RecordCount(), 1);
        EXPECT_EQ(izbor.LookupDataSet()->FieldByName("Naziv").AsString(), "Probna naljepka A");
        izbor.btnZatvori->click();
    });
    forma->edtRoba->setText("#pna");
    forma->btnRoba->click();
    EXPECT_EQ(oznakaTekuce(), "9101");
    // The list was never narrowed: "Dodaj SVE ->>" takes every goods item.
    forma->edtKolicina->setText("2");
    forma->btnDodajSveClick();
    ASSERT_EQ(forma->Izabrana().size(), svi);
    for (const IzabranaRoba& r : forma->Izabrana())
        EXPECT_EQ(r.Kolicina, 2);
    // "<- Ukloni" the chosen row under the cursor (the last added), "<<- Ukloni SVE" the rest.
    const QString zadnji = forma->Izabrana().last().ID;
    forma->btnUkloniClick();
    ASSERT_EQ(forma->Izabrana().size(), svi - 1);
    for (const IzabranaRoba& r : forma->Izabrana())
        EXPECT_NE(r.ID, zadnji);
    forma->btnUkloniSveClick();
    EXPECT_TRUE(forma->Izabrana().empty());
    // Added again after the removals, the places start at 1.
    dodaj("9101", "1");
    ASSERT_EQ(forma->Izabrana().size(), 1);
    EXPECT_EQ(forma->Izabrana().at(0).Sort, 1);
}

TEST_F(Naljepnice, DeclarationsOfChosenGoodsAndOfReceiptLines) {
    ASSERT_TRUE(otvori("TfrmNaljepniceIspisDeklaracijaPoIzboru"));
    EXPECT_EQ(forma->fraNaljepnice1->Ekstenzija(), ".dek");
    // Every goods item, stock or not.
    const auto uPopisu = [this](const QString& oznaka) {
        for (int i = 0; i < forma->grdRoba->rowCount(); ++i)
            if (forma->grdRoba->item(i, 1)->text() == oznaka)
                return true;
        return false;
    };
    testsupport::vlasnikVeze(db()).Execute("DELETE FROM FakturiranjeStanje");
    forma->OsvjeziRobu();
    EXPECT_TRUE(uPopisu("100") && uPopisu("101") && uPopisu("102"));
    dodaj("102", "1");
    EXPECT_FALSE(forma->DohvatiPodatke()); // salt has no classifier
    EXPECT_EQ(seam.lastText(), "Nema podataka za ispis.");
    dodaj("100", "3");
    ASSERT_TRUE(forma->DohvatiPodatke()) << seam.lastText().toStdString();
    const QList<RedNaljepnice>& r = forma->Podaci();
    ASSERT_EQ(r.size(), 3);
    for (const RedNaljepnice& d : r) {
        EXPECT_EQ(vrijednost(d, "ProizvodjacNaziv"), "Franck d.d.");
        EXPECT_EQ(vrijednost(d, "ProizvodjacAdresa"), "Vodovodna 20, Zagreb");
        EXPECT_EQ(vrijednost(d, "ZemljaPorijekla"), "Hrvatska");
        EXPECT_EQ(vrijednost(d, "ZemljaUvoza"), "Italija");
        EXPECT_EQ(vrijednost(d, "GodinaUvoza"), QString::number(godina));
        EXPECT_EQ(vrijednost(d, "Godina"), QString::number(godina) + ".");
        EXPECT_EQ(vrijednost(d, "Cijena"), "4.60");
        EXPECT_EQ(vrijednost(d, "Mjera"), "KOM");
        EXPECT_EQ(vrijednost(d, "KlasifikatorNaziv"), "Prehrana");
    }

    ASSERT_TRUE(otvori("TfrmNaljepniceIspisDeklaracijaPoPrijemu"));
    ASSERT_TRUE(forma->DohvatiPodatke()) << seam.lastText().toStdString();
    // Coffee is not marked for one declaration a piece; salt has no classifier.
    ASSERT_EQ(forma->Podaci().size(), 2);
    EXPECT_EQ(vrijednost(forma->Podaci().at(0), "Cijena"), "4.50");
    EXPECT_EQ(vrijednost(forma->Podaci().at(0), "ReferentnaCijena"), "0.00");
    EXPECT_EQ(vrijednost(forma->Podaci().at(1), "DokumentOznaka"), "PL-7");
    EXPECT_EQ(vrijednost(forma->Podaci().at(1), "ZemljaUvoza"), "Italija");
}

TEST_F(Naljepnice, PricesInTheSecondCurrencyOfTheDate) {
    // 1.6.2023: euro with kuna shown at 7,5345. 18,00 € a kg is 135,62 kn (18 x 7,5345 =
    // 135,621); 12,00 less 10 % is 10,80 €, 81,37 kn (81,3726).
    RedNaljepnice r;
    r.insert("Cijena", {QVariant::fromValue(rtl::Currency::fromDouble(12)), true});
    r.insert("CijenaPoJediniciMjere", {QVariant::fromValue(rtl::Currency::fromDouble(18)), true});
    r.insert("Rabat", {QVariant::fromValue(rtl::Currency::fromDouble(10)), true});
    r.insert("MjeraMedjuodnosa", {"kg", false});
    r.insert("PovratnaNaknadaCijena", {QVariant::fromValue(rtl::Currency::fromDouble(0.07)), true});
    QList<RedNaljepnice> redovi = {r};
    DovrsiRedove(*veza, QDate(2023, 6, 1), redovi);
    EXPECT_EQ(vrijednost(redovi.at(0), "CijenaPoJM"), QString::fromUtf8("1 kg = 18,00 €/135,62 kn"));
    EXPECT_EQ(vrijednost(redovi.at(0), "ValutaKonverzije"), "kn");
    EXPECT_EQ(vrijednost(redovi.at(0), "TecajKonverzije"), QString::fromUtf8("(1 € = 7,53450 kn)"));
    EXPECT_EQ(vrijednost(redovi.at(0), "CijenaKonverzije"), "90.41");
    EXPECT_EQ(vrijednost(redovi.at(0), "CijenaSRabatom"), "10,80");
    EXPECT_EQ(vrijednost(redovi.at(0), "CijenaKonverzijeSRabatom"), "81.37");
    EXPECT_EQ(vrijednost(redovi.at(0), "PovratnaNaknada"), QString::fromUtf8("Povratna naknada: 0,07 €"));
}

TEST_F(Naljepnice, AnEntityWithoutUnitsAndADateWithoutACurrency) {
    // A new company with no business unit yet: the forms open with their layout and print nothing.
    const QString trgovina = ro;
    ro = id("INSERT INTO RadneOrganizacije (Naziv, USustavuPDVa) VALUES ('Nova d.o.o.', 1)");
    for (const char* klasa : {"TfrmNaljepniceIspisEtiketaPoPrijemu", "TfrmNaljepniceIspisEtiketaPoIzboru",
                              "TfrmNaljepniceIspisDeklaracijaPoIzboru"}) {
        SCOPED_TRACE(klasa);
        const auto poruka = seam.shown().size();
        ASSERT_TRUE(otvori(klasa));
        EXPECT_EQ(seam.shown().size(), poruka) << seam.lastText().toStdString();
        EXPECT_EQ(forma->lePoslovnaJedinicaNaziv->count(), 0);
        EXPECT_EQ(forma->fraNaljepnice1->BrojRedova(), 4);
        EXPECT_EQ(forma->btnPrikaziClick(), nullptr);
        EXPECT_EQ(seam.shown().size(), poruka) << seam.lastText().toStdString();
        EXPECT_TRUE(prozori.empty());
    }

    // A receipt of a year before the first currency period: its labels carry the line's price,
    // no discount of a price list and no currency mark.
    ro = trgovina;
    const QString stara = id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID,"
                             " DokumentFakturiranjaID, Godina, Broj, Datum) VALUES (" +
                             lit(ro) + ", " + lit(pj) + ", " + lit(primke) + ", 2022, 3, '2022-05-05')");
    db().Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, UlaznaKolicina,"
                 " ProdajnaCijenaSPDVom) VALUES (" +
                 lit(stara) + ", 1, " + lit(caj) + ", 1, 80.00)");
    ASSERT_TRUE(otvori("TfrmNaljepniceIspisEtiketaPoPrijemu"));
    forma->dtpNaDatum->setDate(QDate(2022, 6, 1));
    forma->dtpNaDatumExit();
    EXPECT_EQ(forma->edtOdBrojaDokumenta->text(), "3");
    ASSERT_TRUE(forma->DohvatiPodatke()) << seam.lastText().toStdString();
    ASSERT_EQ(forma->Podaci().size(), 1);
    EXPECT_EQ(vrijednost(forma->Podaci().at(0), "Cijena"), "80.00");
    EXPECT_EQ(vrijednost(forma->Podaci().at(0), "Rabat"), "0.00");
    EXPECT_EQ(vrijednost(forma->Podaci().at(0), "CijenaSRabatom"), "");
    EXPECT_EQ(vrijednost(forma->Podaci().at(0), "ValutaVazeca"), "");
}

} // namespace
