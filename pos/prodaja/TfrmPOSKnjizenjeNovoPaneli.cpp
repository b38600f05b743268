// The touch panels of the sale screen: goods, classifier, favourite, card and attribute
// buttons built from the panel rules (DugmadPanela), and what a press does.
#include "pos/prodaja/TfrmPOSKnjizenjeNovo.h"

#include "pos/prodaja/DugmadKartica.h"
#include "pos/prodaja/SqlVrijednosti.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "shell/CommonText.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

namespace pos::prodaja {

namespace {

// Built from the program's own folder, so the pictures are found whatever the current working
// directory is.
QString mapaSlika(const char* podmapa) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(podmapa));
}

// A fixed grid ignores the settings and returns its built-in layout. For the others, a missing
// setting is passed on as nullopt rather than 0, so RasporedIzPostavki can tell an absent value
// from a stored zero.
RasporedMreze raspored(const QMap<QString, QVariant>& ini, VrstaMreze vrsta) {
    const OpisMreze& m = Mreza(vrsta);
    if (m.fiksno)
        return m.zadano;
    auto v = [&ini](const char* k) -> std::optional<int> {
        const QVariant x = ini.value(QString::fromLatin1(k));
        return x.isValid() ? std::optional<int>(x.toInt()) : std::nullopt;
    };
    return RasporedIzPostavki(vrsta, v(m.postavkaVisina), v(m.postavkaSirina), v(m.postavkaKomada),
                              v(m.postavkaRazmak));
}

// Removes the children of the box's content whose names begin with one of the prefixes. A
// press may be running in one of them, so they go once it returns; their names go at once.
void ukloni(QWidget* sadrzaj, std::initializer_list<const char*> prefiksi) {
    // Direct children are enough: a goods or classifier button sits inside a holder panel, and the
    // holder is what matches the prefix and takes the button with it.
    const QList<QWidget*> djeca = sadrzaj->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : djeca)
        for (const char* p : prefiksi)
            if (w->objectName().startsWith(QLatin1String(p))) {
                w->hide();
                w->deleteLater();
                w->setObjectName(QString());
                // The names inside the holder are cleared too. Deletion waits for the event loop,
                // and the searches by name, such as the highlighting ones, would otherwise still
                // find an old button beside its new namesake.
                for (QWidget* d : w->findChildren<QWidget*>())
                    d->setObjectName(QString());
                break;
            }
}

} // namespace

// Takes the furthest right and bottom edge over all buttons, since the last one may stand in a
// short row and not mark the full width. With a rightmost button at x 108, width 100 and gap 4,
// the content is 108 + 100 + 4 = 212 wide. No buttons give an empty size.
QSize TfrmPOSKnjizenjeNovo::velicinaSadrzaja(const RasporedMreze& r, int broj) const {
    if (broj <= 0)
        return {0, 0};
    int desno = 0, dolje = 0;
    for (int n = 0; n < broj; ++n) {
        const QPoint p = PolozajDugmeta(r, n);
        desno = std::max(desno, p.x() + r.Sirina);
        dolje = std::max(dolje, p.y() + r.Visina);
    }
    return {desno + r.Razmak, dolje + r.Razmak};
}

// Returns the inner button; the holder owns it and the parent owns the holder, so removing the
// holder removes both. The index n is the cell in the grid, not the number of the goods or
// classifier. Caption, picture and click handler are left to the caller.
QToolButton* TfrmPOSKnjizenjeNovo::noviGumb(QWidget* roditelj, const QString& naziv, const RasporedMreze& r,
                                            int n, const QString& panelNaziv, const QString& boja) {
    // A holder panel placed in the grid, its flat button of the same size at 0, 0.
    auto* drzac = new QFrame(roditelj);
    drzac->setObjectName(panelNaziv);
    drzac->setGeometry(QRect(PolozajDugmeta(r, n), QSize(r.Sirina, r.Visina)));
    // The holder keeps its normal palette when BojaPanela gives no colour for the text passed in.
    if (const std::optional<QColor> b = BojaPanela(boja, palette().color(QPalette::ButtonText))) {
        drzac->setAutoFillBackground(true);
        QPalette pal = drzac->palette();
        pal.setColor(QPalette::Window, *b);
        pal.setColor(QPalette::Button, *b);
        drzac->setPalette(pal);
    }
    drzac->setFrameShape(QFrame::Panel);
    drzac->setFrameShadow(QFrame::Raised);
    drzac->setLineWidth(2);
    auto* g = new QToolButton(drzac);
    g->setObjectName(naziv);
    g->setAutoRaise(true);
    g->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    g->setGeometry(0, 0, r.Sirina, r.Visina);
    // A press must not take the keyboard focus away from the field that has it.
    g->setFocusPolicy(Qt::NoFocus);
    // With tracking on, mouse moves arrive without a pressed button, and the filter hands the
    // button's events to this form first.
    g->setMouseTracking(true);
    g->installEventFilter(this);
    // A widget added to a parent that is already visible stays hidden until shown. The button
    // needs no call of its own, as it appears with its holder.
    drzac->show();
    return g;
}

void TfrmPOSKnjizenjeNovo::UkloniDugmadRobe() {
    ukloni(ScrollBoxRoba->widget(), {"pnlBtnRoba", "roba"});
    // The stored name must go with the buttons, because PotraziKlasifikator uses it to set the
    // focus.
    nazivPrvogDugmetaRobe.clear();
}

void TfrmPOSKnjizenjeNovo::UkloniDugmadKlasifikatora() {
    ukloni(ScrollBoxKlasifikatori->widget(), {"pnlBtnKlas", "klas"});
}

void TfrmPOSKnjizenjeNovo::UkloniAtributeRobe() {
    // The attribute panel is a child of the scroll box itself, not of its scrolled content, so it
    // is searched for here and is not touched when the goods buttons are rebuilt.
    ukloni(ScrollBoxRoba, {"pnlAtributiRobe"});
}

void TfrmPOSKnjizenjeNovo::UkloniDugmadFavoriteBara() {
    ukloni(ScrollBoxFavoriteBar->widget(), {"favoriteBar"});
}

void TfrmPOSKnjizenjeNovo::UkloniDugmadIzboraKartica() {
    ukloni(pnlIzborKartica, {"btnKartica"});
}

// Rebuilds the buttons for the current classifier and name filter, so both must be set before the
// call. The box is hidden meanwhile, so the half-built grid is not seen.
void TfrmPOSKnjizenjeNovo::UcitajDugmadRobe() {
    ScrollBoxRoba->hide();
    UkloniDugmadRobe();
    const RasporedMreze r = raspored(ini, VrstaMreze::Roba);
    const QString slike = mapaSlika("Roba/Ikone");
    QWidget* sadrzaj = ScrollBoxRoba->widget();
    int n = 0;
    // The loop gives indexes into the goods list, while n counts the cells filled. If the filter
    // lets through indexes 3 and 7, they take cells 0 and 1 without a gap.
    for (const int i : RobaZaDugmad(this->roba, tekuciKlasifikatorID, filterNaziva)) {
        const RobaProdaje& roba = this->roba[i];
        const QString naziv = "roba" + QString::number(roba.Rbr);
        QToolButton* g = noviGumb(sadrzaj, naziv, r, n, "pnlBtnRoba" + QString::number(roba.Rbr),
                                  roba.BojaPozadineArtikla);
        // Remembers the first button placed, which gets the focus in the keyboard mode.
        if (nazivPrvogDugmetaRobe.isEmpty())
            nazivPrvogDugmetaRobe = naziv;
        const QString slika = SlikaDugmeta(slike, roba.SlikaMala);
        const QString natpis =
            NaslovDugmetaRobe(roba.Naziv, !slika.isEmpty(), roba.POSIspisiNazivRobeNaDugmetu);
        // The caption is measured in the button's own font, so the font must be final before the
        // text is fitted to the button's width.
        const QFontMetrics fm(g->font());
        g->setText(NamjestiNaslovZaGumb(natpis, r.Sirina,
                                        [&fm](const QString& s) { return fm.horizontalAdvance(s); }));
        if (!slika.isEmpty()) {
            const QIcon ikona(slika);
            // The caption fitted above stays when the icon turns out null; it is cleared only once
            // there is a picture to replace it.
            if (!ikona.isNull()) {
                // A goods button with a picture shows the picture alone.
                g->setIcon(ikona);
                // Leaves 4 pixels on each side: a button 100 wide gets an icon 92 wide.
                g->setIconSize(QSize(r.Sirina - 8, r.Visina - 8));
                g->setText(QString());
            }
        }
        // The handler keeps the number by value, not a reference into the list, and
        // btnDugmeRobeClick looks the goods up again at the time of the press.
        const int rbr = roba.Rbr;
        g->setProperty("Rbr", rbr); // the goods button's number, read by the keyboard mode
        connect(g, &QToolButton::clicked, this,
                [this, rbr] { framework::Guard([&] { btnDugmeRobeClick(rbr); }); });
        ++n;
    }
    sadrzaj->resize(velicinaSadrzaja(r, n));
    ScrollBoxRoba->show();
}

void TfrmPOSKnjizenjeNovo::UcitajDugmadKlasifikatora() {
    // Built even while the panel is hidden, so the buttons exist when it is shown.
    ScrollBoxKlasifikatori->hide();
    UkloniDugmadKlasifikatora();
    const RasporedMreze r = raspored(ini, VrstaMreze::Klasifikatori);
    const QString slike = mapaSlika("Roba/Ikone");
    QWidget* sadrzaj = ScrollBoxKlasifikatori->widget();
    int n = 0;
    for (const Klasifikator& k : std::as_const(klasifikatori)) {
        QToolButton* g = noviGumb(sadrzaj, "klas" + QString::number(k.Rbr), r, n,
                                  "pnlBtnKlas" + QString::number(k.Rbr), k.Boja);
        const QString slika = SlikaDugmeta(slike, k.SlikaMala);
        const QFontMetrics fm(g->font());
        // The classifier's shortcut and the keyboard mode both go into the caption, so a change of
        // either needs the buttons rebuilt.
        g->setText(NamjestiNaslovZaGumb(
            NaslovDugmetaKlasifikatora(k.Naziv, !slika.isEmpty(), k.BrziPristup, fokusNaDugmeRobe), r.Sirina,
            [&fm](const QString& s) { return fm.horizontalAdvance(s); }));
        if (!slika.isEmpty()) {
            g->setIcon(QIcon(slika));
            g->setIconSize(QSize(r.Sirina - 8, r.Visina - 8));
            g->setText(QString());
        }
        const int rbr = k.Rbr;
        connect(g, &QToolButton::clicked, this,
                [this, rbr] { framework::Guard([&] { btnDugmeKlasifikatoraClick(rbr); }); });
        ++n;
    }
    sadrzaj->resize(velicinaSadrzaja(r, n));
    ScrollBoxKlasifikatori->show();
}

// isHidden tells of a panel hidden on purpose, not of one whose window is not yet open, so the bar
// can be filled before the form appears. With no favourites the panel hides itself, and later
// calls then return at once until it is shown again.
void TfrmPOSKnjizenjeNovo::UcitajFavoriteBar() {
    if (pnlFavoriteBar->isHidden())
        return;
    QWidget* sadrzaj = ScrollBoxFavoriteBar->widget();
    UkloniDugmadFavoriteBara();
    if (favoriti.isEmpty()) {
        pnlFavoriteBar->hide();
        return;
    }
    const RasporedMreze r = raspored(ini, VrstaMreze::Favoriti);
    const QString slike = mapaSlika("Roba/Ikone");
    int n = 0;
    for (const Favorit& f : std::as_const(favoriti)) {
        // These buttons have no holder panel, so the prefix UkloniDugmadFavoriteBara looks for is
        // on the button itself.
        auto* g = new QToolButton(sadrzaj);
        g->setObjectName("favoriteBar" + QString::number(f.RedniBroj));
        g->setGeometry(QRect(PolozajDugmeta(r, n), QSize(r.Sirina, r.Visina)));
        g->setFocusPolicy(Qt::NoFocus);
        g->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        const QString slika = SlikaDugmeta(slike, f.SlikaMala);
        const QFontMetrics fm(g->font());
        g->setText(
            NamjestiNaslovZaGumb(NaslovDugmetaRobe(f.RobaNaziv, !slika.isEmpty(), f.ispisiNaziv).trimmed(),
                                 r.Sirina, [&fm](const QString& s) { return fm.horizontalAdvance(s); }));
        if (!slika.isEmpty())
            g->setIcon(QIcon(slika));
        g->setProperty("FInfo", f.RobaID);
        const QString robaID = f.RobaID;
        connect(g, &QToolButton::clicked, this,
                [this, robaID] { framework::Guard([&] { btnDugmeFavoriteBaraClick(robaID); }); });
        g->show();
        ++n;
    }
    const QSize s = velicinaSadrzaja(r, n);
    sadrzaj->resize(s);
    // The box is one gap taller than its content and the panel two. Content 100 high with a gap of
    // 4 gives 104 and 108.
    ScrollBoxFavoriteBar->setFixedHeight(s.height() + r.Razmak);
    pnlFavoriteBar->setFixedHeight(s.height() + 2 * r.Razmak);
}

// Only prepares the panel and leaves it hidden; btnIzborKarticaClick places and shows it. The
// early return on an empty list also keeps the size calculation below from running without
// buttons.
void TfrmPOSKnjizenjeNovo::UcitajPanelIzboraKartica() {
    pnlIzborKartica->hide();
    UkloniDugmadIzboraKartica();
    if (kartice.isEmpty())
        return;
    const RasporedMreze r = Mreza(VrstaMreze::Kartice).zadano;
    const int n = DodajDugmadKartica(pnlIzborKartica, kartice, mapaSlika("Ikone"),
                                     [this](const QString& id) { btnDugmeIzboraKarticaClick(id); });
    // The width is fixed and the height follows the last button: if that one starts at y 176, the
    // panel is 176 + 88 = 264 high.
    pnlIzborKartica->resize(358, PolozajDugmeta(r, n - 1).y() + 88);
}

// Shows a one-column panel of the goods' attributes over the goods buttons. The previous panel
// goes first, even when the new goods have no attributes, so an old choice cannot be applied to a
// newer item.
void TfrmPOSKnjizenjeNovo::KreirajAtributiRobe(const QString& robaID) {
    UkloniAtributeRobe();
    if (robaID.isEmpty())
        return;
    const QStringList atributi = racun().AtributiRobe(robaID);
    if (atributi.isEmpty())
        return;
    auto* p = new QFrame(ScrollBoxRoba);
    p->setObjectName("pnlAtributiRobe" + robaID);
    p->setFrameShape(QFrame::Box);
    p->setAutoFillBackground(true);
    const RasporedMreze r = Mreza(VrstaMreze::AtributiRobe).zadano;
    int n = 0;
    for (; n < atributi.size(); ++n) {
        const QString& naziv = atributi[n];
        auto* g = new QPushButton(naziv, p);
        g->setObjectName("btnAtributiRobe" + QString::number(n + 1));
        g->setGeometry(QRect(PolozajDugmeta(r, n), QSize(r.Sirina, r.Visina)));
        g->setFocusPolicy(Qt::NoFocus);
        g->setProperty("FInfo", naziv);
        connect(g, &QPushButton::clicked, this,
                [this, naziv] { framework::Guard([&] { btnAtributiRobeClick(naziv); }); });
    }
    // The list is not empty here, so n - 1 is a valid last button. Its bottom edge plus one gap is
    // the height.
    const int visina = PolozajDugmeta(r, n - 1).y() + r.Visina + r.Razmak;
    // One column with three gaps in all: for a gap of 4 and a button of 200, 204 + 8 = 212.
    const int sirina = 1 * (r.Razmak + r.Sirina) + 2 * r.Razmak;
    // Centred in the visible box. A box 600 wide and a panel 212 wide give x = 300 - 106 = 194.
    p->setGeometry(ScrollBoxRoba->width() / 2 - sirina / 2, ScrollBoxRoba->height() / 2 - visina / 2, sirina,
                   visina);
    p->show();
    // Lifts the panel above the scrolled content, which is its sibling in the box and would
    // otherwise be able to cover it.
    p->raise();
}

// Writes the attribute as the note of the current item, cut to its first 200 characters, and
// refreshes the list on that item. The panel closes even when there was nothing to write.
void TfrmPOSKnjizenjeNovo::btnAtributiRobeClick(const QString& atribut) {
    const QString stavka = TekucaStavka();
    if (!atribut.isEmpty() && !stavka.isEmpty()) {
        racun().UpisiNapomenuStavke(stavka, atribut.left(200));
        OsvjeziStavke(stavka);
    }
    UkloniAtributeRobe();
}

// Every classifier button is set anew, bold or not, so the earlier mark disappears without being
// remembered. With naglasi false no button stays bold, whatever rbr is.
void TfrmPOSKnjizenjeNovo::PodesiBojuIzabranogDugmetaKlasifikatora(int rbr, bool naglasi) {
    for (QToolButton* g : ScrollBoxKlasifikatori->widget()->findChildren<QToolButton*>()) {
        if (!g->objectName().startsWith(QLatin1String("klas")))
            continue;
        QFont f = g->font();
        f.setBold(naglasi && g->objectName() == "klas" + QString::number(rbr));
        g->setFont(f);
    }
}

void TfrmPOSKnjizenjeNovo::PodesiBojuFokusiranogDugmetaRobe(int rbr, bool naglasi) {
    if (!fokusNaDugmeRobe)
        return;
    // The search goes through all levels, since the buttons lie inside their holders. Removed
    // buttons that still wait for deletion have lost their names and are skipped.
    for (QToolButton* g : ScrollBoxRoba->widget()->findChildren<QToolButton*>()) {
        if (!g->objectName().startsWith(QLatin1String("roba")))
            continue;
        QFont f = g->font();
        f.setBold(naglasi && g->objectName() == "roba" + QString::number(rbr));
        g->setFont(f);
    }
}

// Enters the keyboard choice of goods. The flag set here is what PotraziDugmeRobe requires before
// it searches.
void TfrmPOSKnjizenjeNovo::btnDugmeRobeEnter(int rbr) {
    if (!fokusNaDugmeRobe)
        return;
    PodesiBojuFokusiranogDugmetaRobe(rbr, true);
    dugmeRobeFokusirano = true;
    PodesiPristupObjektima(false);
}

// Returns the number of the first goods button whose caption begins with the given letter, and
// marks it, or 0 when there is none. Case does not matter. The caption on the button is compared,
// not the goods' name, so a button showing only its picture has no letter to match.
int TfrmPOSKnjizenjeNovo::PotraziDugmeRobe(const QString& prvoSlovo) {
    if (!dugmeRobeFokusirano || prvoSlovo.isEmpty())
        return 0;
    const QString trazeno = shell::VelikaSlova(prvoSlovo.left(1));
    for (QToolButton* g : ScrollBoxRoba->widget()->findChildren<QToolButton*>()) {
        const int rbr = g->property("Rbr").toInt();
        if (rbr <= 0 || !g->objectName().startsWith(QLatin1String("roba")))
            continue;
        if (shell::VelikaSlova(g->text().left(1)) == trazeno) {
            PodesiBojuFokusiranogDugmetaRobe(rbr, true);
            return rbr;
        }
    }
    return 0;
}

void TfrmPOSKnjizenjeNovo::PonudiRobu(const QString& klasifikatorID) {
    // Must precede the rebuild, which filters the goods by this value.
    tekuciKlasifikatorID = klasifikatorID;
    UcitajDugmadRobe();
}

void TfrmPOSKnjizenjeNovo::PotraziKlasifikator(const QString& BrziPristup) {
    if (const Klasifikator* k = KlasifikatorPoBrzomPristupu(klasifikatori, BrziPristup)) {
        // An earlier name filter would otherwise narrow the newly chosen classifier's goods.
        filterNaziva.clear();
        PonudiRobu(k->ID);
        PodesiBojuIzabranogDugmetaKlasifikatora(k->Rbr, true);
    }
    // Runs after PonudiRobu because the rebuild is what sets the first button's name. The focus is
    // set even when the shortcut matched no classifier.
    PostaviFokus(fokusNaDugmeRobe ? nazivPrvogDugmetaRobe : QString());
}

// Turns the button's number into the classifier's shortcut and leaves loading, marking and focus
// to PotraziKlasifikator. The card panel closes whether or not the number was found.
void TfrmPOSKnjizenjeNovo::btnDugmeKlasifikatoraClick(int rbr) {
    UkloniAtributeRobe();
    for (const Klasifikator& k : std::as_const(klasifikatori))
        if (k.Rbr == rbr) {
            PotraziKlasifikator(k.BrziPristup);
            break;
        }
    pnlIzborKartica->hide();
}

void TfrmPOSKnjizenjeNovo::btnDugmeRobeClick(int rbr) {
    const RobaProdaje* r = nullptr;
    for (const RobaProdaje& x : std::as_const(roba))
        if (x.Rbr == rbr)
            r = &x;
    if (!r)
        return;
    // A copy, because the pointer leads into the roba list and must not be relied on after
    // DodajStavku; the ID is still needed below.
    const RobaProdaje dodana = *r;
    const bool dodano = DodajStavku(1, dodana);
    // In the keyboard mode each choice starts over: the goods buttons go and no classifier stays
    // marked.
    if (fokusNaDugmeRobe) {
        UkloniDugmadRobe();
        PodesiBojuIzabranogDugmetaKlasifikatora(0, false);
    }
    PostaviFokus();
    // Attributes are offered only for an item that was really added, since btnAtributiRobeClick
    // writes to the current item.
    if (dodano)
        KreirajAtributiRobe(dodana.ID);
}

void TfrmPOSKnjizenjeNovo::btnDugmeFavoriteBaraClick(const QString& robaID) {
    LociranjeZaFavBar(robaID);
    pnlIzborKartica->hide();
}

void TfrmPOSKnjizenjeNovo::LociranjeZaFavBar(const QString& RobaIDinfo) {
    // Found among all goods on sale, whichever classifier the buttons show.
    const RobaProdaje* r = RobaPoID(RobaIDinfo);
    if (!r) {
        framework::ShowMessage(QStringLiteral("Roba nije pronađena (fb)."));
        return;
    }
    // Copied for the same reason as in btnDugmeRobeClick: the pointer is not used once adding
    // begins.
    const RobaProdaje roba = *r;
    PodesiTimerPozicije(true);
    DodajStavku(1, roba);
    PodesiTimerPozicije(false);
}

// With the terminal box ticked and a terminal set for the till, payment opens at once and no card
// is picked here. Otherwise the button opens the card panel, or closes it if it is open.
void TfrmPOSKnjizenjeNovo::btnIzborKarticaClick() {
    UkloniAtributeRobe();
    if (cbPayPOSTerminal->isChecked() && !blagajna.PaymentPosID.isEmpty()) {
        // Stands before the flags are set, so a refused preparation leaves nothing to undo.
        if (!PripremiZakljucakRacuna())
            return;
        izabranaKartica = true;
        epay_posterminal_aktivan = true;
        try {
            OtvoriNacinPlacanja(OtvaranjePlacanja{pozicija, true, false, false});
        } catch (const std::exception& e) {
            framework::ErrorBox(QString::fromUtf8(e.what()));
        }
        // The flags hold only while the payment window runs. Its errors are caught above, so this
        // reset and the refresh also follow a failed payment.
        izabranaKartica = false;
        epay_posterminal_aktivan = false;
        OsvjeziNakonPlacanja();
        return;
    }
    if (pnlIzborKartica->isVisible()) {
        pnlIzborKartica->hide();
        return;
    }
    // Right-aligned with the button, directly above it.
    const QPoint gumb = btnIzborKartica->mapTo(this, QPoint(0, 0));
    // The right edges meet: a button at x 500, 100 wide, and a panel 358 wide give x = 500 + 100 -
    // 358 = 242. The position is worked out at each opening, so it follows a moved or resized
    // form.
    pnlIzborKartica->move(gumb.x() + btnIzborKartica->width() - pnlIzborKartica->width(),
                          gumb.y() - pnlIzborKartica->height());
    pnlIzborKartica->show();
    pnlIzborKartica->raise();
}

void TfrmPOSKnjizenjeNovo::btnDugmeIzboraKarticaClick(const QString& karticaID) {
    pnlIzborKartica->hide();
    if (!PripremiZakljucakRacuna())
        return;
    // The card is recorded on the position before the payment window opens for that same position.
    racun().PostaviKarticu(pozicija, karticaID);
    izabranaKartica = true;
    try {
        OtvoriNacinPlacanja(OtvaranjePlacanja{pozicija, true, false, false});
    } catch (const std::exception& e) {
        framework::ErrorBox(QString::fromUtf8(e.what()));
    }
    izabranaKartica = false;
    OsvjeziNakonPlacanja();
}

void TfrmPOSKnjizenjeNovo::OsvjeziNakonPlacanja() {
    // A paid receipt has left the position: its next receipt is shown, with the title and the
    // state of fiscalization.
    OsvjeziStavke();
    OsvjeziZaglavlje();
}

// Sets the current classifier and its mark but builds no goods buttons; the caller does that
// afterwards. In the keyboard mode it instead clears the goods and the mark, leaving the choice to
// the user.
void TfrmPOSKnjizenjeNovo::PodesiFilterRobeZaTekuciKlasifikator() {
    // The initial classifier in touch mode: the till's, else the first.
    if (!ini.value(QStringLiteral("iniPodrskaZaTouchScreen")).toBool() || klasifikatori.isEmpty())
        return;
    if (fokusNaDugmeRobe) {
        UkloniDugmadRobe();
        PodesiBojuIzabranogDugmetaKlasifikatora(0, false);
        return;
    }
    const Klasifikator* izabran = &klasifikatori.first();
    for (const Klasifikator& x : std::as_const(klasifikatori))
        if (x.ID == blagajna.InicijalniKlasifikatorID)
            izabran = &x;
    PodesiBojuIzabranogDugmetaKlasifikatora(izabran->Rbr, true);
    tekuciKlasifikatorID = izabran->ID;
}

// The order matters: the classifier buttons must exist before one can be marked, and the current
// classifier must be set before the goods buttons are built from it. Without touch support only
// the focus is set.
void TfrmPOSKnjizenjeNovo::PodesiPaneleZaTouchScreen() {
    if (!ini.value(QStringLiteral("iniPodrskaZaTouchScreen")).toBool()) {
        PostaviFokus();
        return;
    }
    const RasporedMreze k = raspored(ini, VrstaMreze::Klasifikatori);
    const int sirinaK = (k.Sirina + k.Razmak) * k.Komada + 40;
    // Three columns of 100 with a gap of 4 give 104 * 3 + 40 = 352. A result of 40 or less means
    // the settings left no room for columns, and 190 is used instead.
    pnlKlasifikatori->setFixedWidth(sirinaK > 40 ? sirinaK : 190);
    UcitajDugmadKlasifikatora();
    // Asks whether the panel would show together with the form, so the answer also holds before
    // the form itself is on screen.
    if (pnlKlasifikatori->isVisibleTo(this))
        PodesiFilterRobeZaTekuciKlasifikator();
    const RasporedMreze r = raspored(ini, VrstaMreze::Roba);
    const int sirinaR = (r.Sirina + r.Razmak) * r.Komada + 40;
    pnlRoba->setFixedWidth(sirinaR > 40 ? sirinaR : 580);
    pnlRoba->show();
    // In the keyboard mode the screen starts without goods buttons; they come when a classifier is
    // chosen.
    if (!roba.isEmpty() && !fokusNaDugmeRobe)
        UcitajDugmadRobe();
    // A till that prints the receipt at once gets the cash caption and the second payment button,
    // and the kitchen order button is hidden.
    if (blagajna.OdmahIspisiRacun) {
        btnNacinPlacanja->setText(QStringLiteral("[F12] &Gotovina"));
        btnNacinPlacanja2->show();
        btnNarudzbenicaKuhinji->hide();
    }
    PostaviFokus();
}

} // namespace pos::prodaja
