/*
 * Builds the editor of a label layout and moves its values between the input fields, layout files
 * and the HTML sheet. All of these paths go through an Izgled: Vrijednosti reads the fields into
 * one, PostaviVrijednosti writes one back, and ProvjeriVrijednosti does both with a normalisation
 * in between. Saving, opening and building the sheet each run that check, so the fields show the
 * normalised values too. The constructor leaves the editor with no text rows and no fonts, so
 * Pripremi has to run before use. The source text belonging to the layout is kept apart, behind
 * IzvorTeksta().
 */
#include "goods/naljepnice/TfraNaljepnice.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "goods/naljepnice/ListNaljepnica.h"
#include "goods/naljepnice/TfrmNaljepnicePomoc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace goods::naljepnice {

namespace {

// The field has no validator: it accepts any text, and numbers are put right later, when
// ProvjeriVrijednosti normalises the whole layout.
QLineEdit* poljeBroja(QWidget* owner, const char* ime, int sirina = 50) {
    auto* e = new QLineEdit(QStringLiteral("0"), owner);
    e->setObjectName(QString::fromLatin1(ime));
    e->setFixedWidth(sirina);
    return e;
}

// Caption and name are read as Latin-1, so a caption with letters such as č or š would come out
// garbled here; the present ones are plain ASCII.
QCheckBox* stil(QWidget* owner, const char* natpis, const char* ime) {
    auto* c = new QCheckBox(QString::fromLatin1(natpis), owner);
    c->setObjectName(QString::fromLatin1(ime));
    return c;
}

} // namespace

// The extension decides the dialog filter and is passed on when a file name is resolved for
// saving. It is fixed for the life of the widget.
TfraNaljepnice::TfraNaljepnice(QWidget* owner, const QString& ekstenzija)
    : QWidget(owner), ekstenzija_(ekstenzija) {
    setObjectName(QStringLiteral("fraNaljepnice1"));
    auto* glavni = new QVBoxLayout(this);
    auto* vrh = new QHBoxLayout;
    // Each call appends to the top row, so the order of the calls is the order of the buttons from
    // left to right.
    const auto gumb = [&](const char* ime, const QString& natpis, QStyle::StandardPixmap slika) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(ime));
        b->setText(natpis);
        b->setIcon(style()->standardIcon(slika));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        vrh->addWidget(b);
        return b;
    };
    imgOtvori = gumb("imgOtvori", QStringLiteral("Otvori"), QStyle::SP_DialogOpenButton);
    imgSpremi = gumb("imgSpremi", QStringLiteral("Spremi"), QStyle::SP_DialogSaveButton);
    imgPomoc = gumb("imgPomoc", QStringLiteral("Pomoć"), QStyle::SP_DialogHelpButton);
    vrh->addSpacing(20);
    vrh->addWidget(new QLabel(QStringLiteral("Format: A4"), this));
    vrh->addSpacing(10);
    vrh->addWidget(new QLabel(QStringLiteral("Mjerna jedinica: mm"), this));
    vrh->addStretch();
    glavni->addLayout(vrh);

    auto* vrijednosti = new QGridLayout;
    // Puts captions in column 0 and fields in column 1 of a titled box, then the box in the given
    // cell of the outer grid. The fields are created with this widget as parent, and adding them
    // to the box's layout makes the box their parent.
    const auto grupa = [&](const QString& naslov, int red, int stupac,
                           std::initializer_list<std::pair<QString, QWidget*>> polja) {
        auto* g = new QGroupBox(naslov, this);
        auto* l = new QGridLayout(g);
        int i = 0;
        for (const auto& [natpis, w] : polja) {
            l->addWidget(new QLabel(natpis, g), i, 0);
            l->addWidget(w, i, 1);
            ++i;
        }
        vrijednosti->addWidget(g, red, stupac);
        return g;
    };
    edtMarginePapiraLijeva = poljeBroja(this, "edtMarginePapiraLijeva");
    edtMarginePapiraDesna = poljeBroja(this, "edtMarginePapiraDesna");
    edtMarginePapiraGornja = poljeBroja(this, "edtMarginePapiraGornja");
    edtMarginePapiraDonja = poljeBroja(this, "edtMarginePapiraDonja");
    grupa(QStringLiteral("Margine papira:"), 0, 0,
          {{QStringLiteral("Lijeva:"), edtMarginePapiraLijeva},
           {QStringLiteral("Desna:"), edtMarginePapiraDesna},
           {QStringLiteral("Gornja:"), edtMarginePapiraGornja},
           {QStringLiteral("Donja:"), edtMarginePapiraDonja}});
    edtDimenzijeNaljepniceX = poljeBroja(this, "edtDimenzijeNaljepniceX");
    edtDimenzijeNaljepniceY = poljeBroja(this, "edtDimenzijeNaljepniceY");
    grupa(QStringLiteral("Dimenzije naljepnice:"), 0, 1,
          {{QStringLiteral("Širina:"), edtDimenzijeNaljepniceX},
           {QStringLiteral("Visina:"), edtDimenzijeNaljepniceY}});
    edtMargineNaljepniceLijeva = poljeBroja(this, "edtMargineNaljepniceLijeva");
    edtMargineNaljepniceDesna = poljeBroja(this, "edtMargineNaljepniceDesna");
    edtMargineNaljepniceGornja = poljeBroja(this, "edtMargineNaljepniceGornja");
    edtMargineNaljepniceDonja = poljeBroja(this, "edtMargineNaljepniceDonja");
    grupa(QStringLiteral("Margine naljepnice:"), 0, 2,
          {{QStringLiteral("Lijeva:"), edtMargineNaljepniceLijeva},
           {QStringLiteral("Desna:"), edtMargineNaljepniceDesna},
           {QStringLiteral("Gornja:"), edtMargineNaljepniceGornja},
           {QStringLiteral("Donja:"), edtMargineNaljepniceDonja}});
    edtBrojNaljepnicaX = poljeBroja(this, "edtBrojNaljepnicaX");
    edtBrojNaljepnicaY = poljeBroja(this, "edtBrojNaljepnicaY");
    grupa(QStringLiteral("Broj naljepnica:"), 1, 0,
          {{QStringLiteral("Vodoravno:"), edtBrojNaljepnicaX},
           {QStringLiteral("Okomito:"), edtBrojNaljepnicaY}});
    edtRazmakX = poljeBroja(this, "edtRazmakX");
    edtRazmakY = poljeBroja(this, "edtRazmakY");
    grupa(QStringLiteral("Razmak između naljepnica:"), 1, 1,
          {{QStringLiteral("Vodoravno:"), edtRazmakX}, {QStringLiteral("Okomito:"), edtRazmakY}});
    edtBrojRedova = poljeBroja(this, "edtBrojRedova");
    grupa(QStringLiteral("Postavke teksta:"), 1, 2, {{QStringLiteral("Broj redova:"), edtBrojRedova}});
    edtFontVisina = poljeBroja(this, "edtFontVisina");
    cmbFont = new QComboBox(this);
    cmbFont->setObjectName(QStringLiteral("cmbFont"));
    cmbFont->setEditable(true);
    cmbFont->setMinimumWidth(180);
    grupa(QStringLiteral("Font:"), 2, 0,
          {{QStringLiteral("Font:"), cmbFont}, {QStringLiteral("Visina:"), edtFontVisina}});
    cbIspisOkvira = stil(this, "Iscrtaj okvir po marginama", "cbIspisOkvira");
    cbPrijelomTeksta = stil(this, "Prijelom teksta u drugi red", "cbPrijelomTeksta");
    auto* dodatno = new QGroupBox(QStringLiteral("Dodatno:"), this);
    auto* ld = new QVBoxLayout(dodatno);
    ld->addWidget(cbIspisOkvira);
    ld->addWidget(cbPrijelomTeksta);
    // Row 2, column 1, one row high and two columns wide: it fills the space beside the font box
    // under the three columns above.
    vrijednosti->addWidget(dodatno, 2, 1, 1, 2);
    glavni->addLayout(vrijednosti);

    auto* tekst = new QGroupBox(QStringLiteral("Tekst:"), this);
    auto* lt = new QVBoxLayout(tekst);
    auto* sbTekst = new QScrollArea(tekst);
    sbTekst->setObjectName(QStringLiteral("sbTekst"));
    sbTekst->setWidgetResizable(true);
    auto* sadrzaj = new QWidget(sbTekst);
    redoviLayout_ = new QVBoxLayout(sadrzaj);
    redoviLayout_->setSpacing(2);
    // The stretch stays the last item and pushes the rows to the top; postaviBrojRedova inserts
    // new rows before it.
    redoviLayout_->addStretch();
    sbTekst->setWidget(sadrzaj);
    lt->addWidget(sbTekst);
    glavni->addWidget(tekst, 1);

    framework::On(edtBrojRedova, &QLineEdit::textChanged, this, [this] { edtBrojRedovaChange(); });
    framework::On(imgSpremi, &QToolButton::clicked, this, [this] { imgSpremiClick(); });
    framework::On(imgOtvori, &QToolButton::clicked, this, [this] { imgOtvoriClick(); });
    framework::On(imgPomoc, &QToolButton::clicked, this, [this] { imgPomocClick(); });

    // The file choice is a replaceable function: true asks for a name to save to, false for a file
    // to open, and an empty answer means that nothing was chosen.
    OdaberiDatoteku = [this](bool spremanje) {
        // The filter of the layout files as the forms name it; the dialog shows its first part.
        const QString filter =
            (ekstenzija_ == QLatin1String(".dek") ? QStringLiteral("Deklaracije (*.dek)|*.dek")
                                                  : QStringLiteral("Etikete (*.etn)|*.etn"))
                .section('|', 0, 0);
        return spremanje ? QFileDialog::getSaveFileName(this, QString(), MapaIzgleda(), filter)
                         : QFileDialog::getOpenFileName(this, QString(), MapaIzgleda(), filter);
    };
}

// Adds or removes rows at the end only, so the remaining ones keep their text and styles. The
// count must not be negative, or the first loop would go on taking from an empty list; the callers
// here pass 1 or more, or a list's size.
void TfraNaljepnice::postaviBrojRedova(int n) {
    while (redovi_.size() > n) {
        Red r = redovi_.takeLast();
        // The row's fields are children of this frame and go with it, so the pointers in r are
        // dead from here on. The text of a removed row is not kept: growing again gives empty
        // rows.
        delete r.okvir;
    }
    while (redovi_.size() < n) {
        auto* okvir = new QWidget(redoviLayout_->parentWidget());
        auto* l = new QHBoxLayout(okvir);
        l->setContentsMargins(0, 0, 0, 0);
        // Taken before the append, so the count so far is the zero-based index of the new row: the
        // first row gets edtRed0 and edtVelicina0.
        const int i = static_cast<int>(redovi_.size());
        // The values are matched to the fields of Red by position, so this order must follow its
        // declaration. A new row starts without text or styles and with the height 3.
        Red r{okvir,
              new QLineEdit(okvir),
              stil(okvir, "R", "cbRight"),
              stil(okvir, "B", "cbBold"),
              stil(okvir, "I", "cbItalic"),
              stil(okvir, "U", "cbUnderline"),
              new QLineEdit(QStringLiteral("3"), okvir)};
        r.edtRed->setObjectName(QStringLiteral("edtRed%1").arg(i));
        r.edtRed->setFixedWidth(375);
        r.edtVelicina->setObjectName(QStringLiteral("edtVelicina%1").arg(i));
        r.edtVelicina->setFixedWidth(40);
        QFont f = r.cbBold->font();
        f.setBold(true);
        r.cbBold->setFont(f);
        f = r.cbItalic->font();
        f.setItalic(true);
        r.cbItalic->setFont(f);
        f = r.cbUnderline->font();
        f.setUnderline(true);
        r.cbUnderline->setFont(f);
        for (QWidget* w : {static_cast<QWidget*>(r.edtRed), static_cast<QWidget*>(r.cbRight),
                           static_cast<QWidget*>(r.cbBold), static_cast<QWidget*>(r.cbItalic),
                           static_cast<QWidget*>(r.cbUnderline), static_cast<QWidget*>(r.edtVelicina)})
            l->addWidget(w);
        l->addStretch();
        // Index i is the place of the closing stretch: with two rows present the third goes in at
        // 2 and the stretch moves to 3.
        redoviLayout_->insertWidget(i, okvir);
        redovi_.append(r);
    }
}

// Runs at each change of the count box, whether typed or set by code. A number from 1 to
// kNajviseRedova resizes the rows at once; other text, an empty box included, is replaced by the
// count in force.
void TfraNaljepnice::edtBrojRedovaChange() {
    // Set while this class writes the box itself, so that the signal raised by setText does not
    // start a second round.
    if (mijenja_)
        return;
    bool ok = false;
    const int n = edtBrojRedova->text().trimmed().toInt(&ok);
    if (!ok || n < 1 || n > kNajviseRedova) {
        // The previous count comes back; nothing else changes.
        mijenja_ = true;
        edtBrojRedova->setText(QString::number(BrojRedova()));
        mijenja_ = false;
        return;
    }
    postaviBrojRedova(n);
}

// Copies the fields as text without checking them, so a caller that needs clean numbers runs
// ProvjeriVrijednosti first. The four margins go in the order left, right, top, bottom, the same
// as in PostaviVrijednosti.
Izgled TfraNaljepnice::Vrijednosti() const {
    Izgled i;
    i.MarginePapira[0] = edtMarginePapiraLijeva->text();
    i.MarginePapira[1] = edtMarginePapiraDesna->text();
    i.MarginePapira[2] = edtMarginePapiraGornja->text();
    i.MarginePapira[3] = edtMarginePapiraDonja->text();
    i.SirinaNaljepnice = edtDimenzijeNaljepniceX->text();
    i.VisinaNaljepnice = edtDimenzijeNaljepniceY->text();
    i.MargineNaljepnice[0] = edtMargineNaljepniceLijeva->text();
    i.MargineNaljepnice[1] = edtMargineNaljepniceDesna->text();
    i.MargineNaljepnice[2] = edtMargineNaljepniceGornja->text();
    i.MargineNaljepnice[3] = edtMargineNaljepniceDonja->text();
    i.BrojNaljepnicaX = edtBrojNaljepnicaX->text();
    i.BrojNaljepnicaY = edtBrojNaljepnicaY->text();
    i.RazmakX = edtRazmakX->text();
    i.RazmakY = edtRazmakY->text();
    i.FontVisina = edtFontVisina->text();
    // The box is editable, so its text may be a name that is not in the list; such a name is
    // handed over as an empty font.
    i.Font =
        cmbFont->findText(cmbFont->currentText(), Qt::MatchExactly) >= 0 ? cmbFont->currentText() : QString();
    for (const Red& r : redovi_)
        i.Redovi.append(RedTeksta{r.edtRed->text(), r.cbRight->isChecked(), r.cbBold->isChecked(),
                                  r.cbItalic->isChecked(), r.cbUnderline->isChecked(),
                                  r.edtVelicina->text()});
    i.IspisOkvira = cbIspisOkvira->isChecked();
    i.PrijelomTeksta = cbPrijelomTeksta->isChecked();
    return i;
}

// The inverse of Vrijednosti, apart from the font, which depends on the list. It neither
// normalises the values nor touches the source text.
void TfraNaljepnice::PostaviVrijednosti(const Izgled& i) {
    edtMarginePapiraLijeva->setText(i.MarginePapira[0]);
    edtMarginePapiraDesna->setText(i.MarginePapira[1]);
    edtMarginePapiraGornja->setText(i.MarginePapira[2]);
    edtMarginePapiraDonja->setText(i.MarginePapira[3]);
    edtDimenzijeNaljepniceX->setText(i.SirinaNaljepnice);
    edtDimenzijeNaljepniceY->setText(i.VisinaNaljepnice);
    edtMargineNaljepniceLijeva->setText(i.MargineNaljepnice[0]);
    edtMargineNaljepniceDesna->setText(i.MargineNaljepnice[1]);
    edtMargineNaljepniceGornja->setText(i.MargineNaljepnice[2]);
    edtMargineNaljepniceDonja->setText(i.MargineNaljepnice[3]);
    edtBrojNaljepnicaX->setText(i.BrojNaljepnicaX);
    edtBrojNaljepnicaY->setText(i.BrojNaljepnicaY);
    edtRazmakX->setText(i.RazmakX);
    edtRazmakY->setText(i.RazmakY);
    edtFontVisina->setText(i.FontVisina);
    const int f = cmbFont->findText(i.Font, Qt::MatchExactly);
    // With a filled list, a font that is missing from it gives way to the first entry. Before
    // PopuniFont has run the list is empty, and the name is simply written into the box.
    if (cmbFont->count() > 0)
        cmbFont->setCurrentIndex(f >= 0 ? f : 0);
    else
        cmbFont->setEditText(i.Font);
    // The guard lets a count through that edtBrojRedovaChange would reject: a layout without rows
    // writes 0, which would otherwise be put back to the old count.
    mijenja_ = true;
    edtBrojRedova->setText(QString::number(i.Redovi.size()));
    mijenja_ = false;
    // Must come before the loop, which reads redovi_ at each index of the layout's rows.
    postaviBrojRedova(static_cast<int>(i.Redovi.size()));
    for (qsizetype k = 0; k < i.Redovi.size(); ++k) {
        const RedTeksta& t = i.Redovi.at(k);
        const Red& r = redovi_.at(k);
        r.edtRed->setText(t.Tekst);
        r.cbRight->setChecked(t.Desno);
        r.cbBold->setChecked(t.Podebljano);
        r.cbItalic->setChecked(t.Kurziv);
        r.cbUnderline->setChecked(t.Podcrtano);
        r.edtVelicina->setText(t.Visina);
    }
    cbIspisOkvira->setChecked(i.IspisOkvira);
    cbPrijelomTeksta->setChecked(i.PrijelomTeksta);
}

// Refills the list and selects Arial, or the first font where there is no Arial. The font chosen
// before is lost, so callers set a wanted font afterwards.
void TfraNaljepnice::PopuniFont() {
    cmbFont->clear();
    QStringList fontovi = QFontDatabase::families();
    fontovi.removeDuplicates();
    cmbFont->addItems(fontovi);
    int i = cmbFont->findText(QStringLiteral("Arial"), Qt::MatchExactly);
    if (i < 0 && !fontovi.isEmpty())
        i = 0;
    // With no fonts at all the index is still -1, which leaves nothing selected.
    cmbFont->setCurrentIndex(i);
}

void TfraNaljepnice::ProvjeriVrijednosti() {
    // The font is not a value to normalise: a name typed that is not in the list stays as
    // typed, and saving then says so.
    const QString font = cmbFont->currentText();
    // For a typed name missing from the list, Vrijednosti returns an empty font and
    // PostaviVrijednosti then selects the first entry; the last line of this method puts the typed
    // name back over it.
    Izgled i = Vrijednosti();
    Normaliziraj(i);
    PostaviVrijednosti(i);
    cmbFont->setEditText(font);
}

// Brings the editor to its starting state. The fonts are filled after the starting layout is set,
// so the font shown is the choice of PopuniFont and not that of PocetniIzgled.
void TfraNaljepnice::Pripremi(const QString& izvor, const QString& zadanaDatoteka) {
    IzvorTeksta() = izvor;
    PostaviVrijednosti(PocetniIzgled());
    PopuniFont();
    ProvjeriVrijednosti();
    // Comes last because an opened file replaces both the layout and the source text. If it cannot
    // be opened, a message is shown and the starting layout stays with the source passed in.
    if (!zadanaDatoteka.trimmed().isEmpty())
        OtvoriNaljepnicu(zadanaDatoteka.trimmed());
}

// Returns false once the reason has been shown, so callers need no message of their own. The name
// is resolved first; if that fails, the fields are left as they were.
bool TfraNaljepnice::SpremiNaljepnicu(const QString& nazivDatoteke) {
    QString greska;
    const QString datoteka = DatotekaIzgleda(nazivDatoteke, ekstenzija_, &greska);
    if (datoteka.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Nije moguće spremiti etiketu: \r\n") + greska);
        return false;
    }
    // Normalises before the values are read for writing, so the file and the fields hold the same
    // numbers.
    ProvjeriVrijednosti();
    if (!SpremiIzgled(datoteka, Vrijednosti(), IzvorTeksta(), &greska)) {
        framework::ShowMessage(greska);
        return false;
    }
    return true;
}

// Reads into local variables first, so a missing or unreadable file leaves the fields and the
// source text unchanged. On failure the message has been shown when false is returned.
bool TfraNaljepnice::OtvoriNaljepnicu(const QString& nazivDatoteke) {
    QString greska;
    const QString datoteka = PostojecaDatotekaIzgleda(nazivDatoteke, &greska);
    if (datoteka.isEmpty()) {
        framework::ShowMessage(greska);
        return false;
    }
    Izgled izgled;
    QString izvor;
    if (!OtvoriIzgled(datoteka, izgled, izvor, &greska)) {
        framework::ShowMessage(greska);
        return false;
    }
    IzvorTeksta() = izvor;
    PostaviVrijednosti(izgled);
    // Values from a file get the same normalisation as typed ones.
    ProvjeriVrijednosti();
    return true;
}

// Also changes what is on screen, since the fields are normalised before the sheet is built from
// them.
QString TfraNaljepnice::FormirajHTML(const QList<RedNaljepnice>& redovi) {
    ProvjeriVrijednosti();
    funkcije::PostavkeKodova kodovi;
    kodovi.PutanjaPrograma = framework::izvjestaj::reportEnvironment().programFolder;
    // The sheet names the font as the box shows it.
    Izgled i = Vrijednosti();
    // Vrijednosti empties a font that is not in the list; this puts the typed name back for the
    // sheet.
    i.Font = cmbFont->currentText();
    // The qualified name is needed: inside this method a plain FormirajHTML would find the member
    // itself.
    return goods::naljepnice::FormirajHTML(i, IzvorTeksta(), redovi, kodovi);
}

// An empty name, from a cancelled dialog or an unset OdaberiDatoteku, ends the click without a
// message.
void TfraNaljepnice::imgSpremiClick() {
    const QString naziv = OdaberiDatoteku ? OdaberiDatoteku(true) : QString();
    if (!naziv.isEmpty())
        SpremiNaljepnicu(naziv);
}

void TfraNaljepnice::imgOtvoriClick() {
    const QString naziv = OdaberiDatoteku ? OdaberiDatoteku(false) : QString();
    if (!naziv.isEmpty())
        OtvoriNaljepnicu(naziv);
}

// The help form is made anew at each click with the source text of that moment, which changes when
// another layout is opened.
void TfraNaljepnice::imgPomocClick() {
    auto* pomoc = new TfrmNaljepnicePomoc(this, IzvorTeksta());
    framework::ShowModal(*pomoc);
}

} // namespace goods::naljepnice
