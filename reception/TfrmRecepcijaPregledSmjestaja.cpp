/*
 * Draws the reception's room board for a window of days and turns mouse work on it into changes of
 * reservations, stays and room statuses. The constructor builds the controls and ties the board's
 * signals to the methods, while FormShow resets the state, loads the statuses with their icons and
 * then asks for the first window around today. A full load goes through UcitajTPlannerSmjestaj,
 * which writes the window's first and last day into two labels; paging and refreshing read the
 * dates back from there. Context menus first store what was clicked, and the chosen action uses
 * that stored item or header section. Dialogs reload the board when they end with mrOk, and a
 * dragged item that cannot be saved is put back from its earlier state.
 */
#include "reception/TfrmRecepcijaPregledSmjestaja.h"

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBColorBox.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "funkcije/Recepcija.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reception/TfrmRecepcijaUvid.h"
#include "reception/TfrmRecepcijaUvidPrijave.h"
#include "reception/TfrmRecepcijaUvidRezervacija.h"
#include "shell/CommonRights.h"
#include "shell/CommonSql.h"
#include "shell/MdiRegistry.h"
#include "shell/Otkucaj.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

namespace reception {

namespace {

// The sixteen basic colours of the colour grid.
const Qt::GlobalColor kBoje[] = {Qt::black,    Qt::darkRed,     Qt::darkGreen, Qt::darkYellow,
                                 Qt::darkBlue, Qt::darkMagenta, Qt::darkCyan,  Qt::gray,
                                 Qt::darkGray, Qt::red,         Qt::green,     Qt::yellow,
                                 Qt::blue,     Qt::magenta,     Qt::cyan,      Qt::white};

// The two date labels are the board's only record of the window on show, so their text format must
// match the one written by the load. A cleared label parses to an invalid date, which the callers
// test for: paging and refreshing then fall back to today.
QDate datumLabele(const QLabel* l) {
    const QDate d = QDate::fromString(l->text(), QStringLiteral("dd.MM.yyyy."));
    return d;
}

} // namespace

TfrmRecepcijaPregledSmjestaja::TfrmRecepcijaPregledSmjestaja(QWidget* owner, ado::TADOConnection& conn)
    : framework::TfrmInheritForm(owner), conn_(conn) {
    setObjectName(QStringLiteral("frmRecepcijaPregledSmjestaja"));
    SetCaption(QStringLiteral("Recepcija - Pregled smještaja"));
    auto* glavni = new QVBoxLayout(this);
    auto* vrh = new QHBoxLayout;
    btnDatumPrikazaPrethodni = new QPushButton(QStringLiteral("<"), this);
    lbOdDatuma = new QLabel(this);
    lbDoDatuma = new QLabel(this);
    btnDatumPrikazaSljedeci = new QPushButton(QStringLiteral(">"), this);
    btnDatumPrikazaKalendar = new QPushButton(QStringLiteral("D"), this);
    btnOsvjezi = new QPushButton(QStringLiteral("&Osvježi"), this);
    // Escape acts as a click on the refresh button, so the key reloads the current window.
    btnOsvjezi->setShortcut(QKeySequence(Qt::Key_Escape));
    cbSamoPromet = new QCheckBox(QStringLiteral("Samo promet"), this);
    cbDanasnjiDolasci = new QCheckBox(QStringLiteral("Današnji dolasci"), this);
    cbDanasnjiOdlasci = new QCheckBox(QStringLiteral("Današnji odlasci"), this);
    lePoslovniPartneriStatusiNaziv = new QComboBox(this);
    lePoslovniPartneriStatusiNaziv->setMinimumWidth(140);
    sbPonistiStatusSoba = new QPushButton(QStringLiteral("x"), this);
    edtPretrazivanje = new QLineEdit(this);
    edtPretrazivanje->setPlaceholderText(QStringLiteral("Pretraživanje"));
    btnPretrazivanje = new QPushButton(QStringLiteral(">"), this);
    togglePlannerMod = new QPushButton(QStringLiteral("Po danu"), this);
    // The checked state is passed to the board's period at each load: up means whole days, down
    // means half days.
    togglePlannerMod->setCheckable(true);
    for (QPushButton* b : {btnDatumPrikazaPrethodni, btnDatumPrikazaSljedeci, btnDatumPrikazaKalendar,
                           sbPonistiStatusSoba, btnPretrazivanje})
        b->setMaximumWidth(32);
    vrh->addWidget(btnDatumPrikazaPrethodni);
    vrh->addWidget(lbOdDatuma);
    vrh->addWidget(new QLabel(QStringLiteral("-"), this));
    vrh->addWidget(lbDoDatuma);
    vrh->addWidget(btnDatumPrikazaSljedeci);
    vrh->addWidget(btnDatumPrikazaKalendar);
    vrh->addWidget(btnOsvjezi);
    vrh->addSpacing(12);
    vrh->addWidget(cbSamoPromet);
    vrh->addWidget(cbDanasnjiDolasci);
    vrh->addWidget(cbDanasnjiOdlasci);
    vrh->addWidget(new QLabel(QStringLiteral("Status:"), this));
    vrh->addWidget(lePoslovniPartneriStatusiNaziv);
    vrh->addWidget(sbPonistiStatusSoba);
    vrh->addStretch();
    vrh->addWidget(edtPretrazivanje);
    vrh->addWidget(btnPretrazivanje);
    vrh->addWidget(togglePlannerMod);
    glavni->addLayout(vrh);

    lbSobeIzvanPlanera = new QLabel(this);
    lbSobeIzvanPlanera->setObjectName(QStringLiteral("lbSobeIzvanPlanera"));
    lbSobeIzvanPlanera->setTextFormat(Qt::PlainText);
    lbSobeIzvanPlanera->setWordWrap(true);
    // Stays hidden until a load finds text for it, so an ordinary board loses no height to it.
    lbSobeIzvanPlanera->hide();
    glavni->addWidget(lbSobeIzvanPlanera);
    plSmjestaj = new TPlannerSmjestaj(this);
    glavni->addWidget(plSmjestaj, 1);
    kalendar = new QCalendarWidget(this);
    // As a popup the calendar is a window of its own, so it is positioned in global coordinates
    // and closes on a click outside it.
    kalendar->setWindowFlags(Qt::Popup);
    kalendar->hide();

    bojeGrid = new QWidget(this, Qt::Popup);
    auto* bl = new QGridLayout(bojeGrid);
    bl->setSpacing(2);
    // Fills a grid of four by four in the order of the colour table; for example i = 6 goes to row
    // 6 / 4 = 1 and column 6 % 4 = 2.
    for (int i = 0; i < 16; ++i) {
        auto* b = new QPushButton(bojeGrid);
        b->setFixedSize(22, 22);
        const QColor boja(kBoje[i]);
        b->setStyleSheet(QStringLiteral("background-color: %1").arg(boja.name()));
        b->setToolTip(framework::TekstBoje(boja));
        // The colour is captured by value because the loop's variable is gone by the time a button
        // is clicked.
        framework::On(b, &QPushButton::clicked, this, [this, boja] { OdabirBoje(boja); });
        bl->addWidget(b, i / 4, i % 4);
    }
    bojeGrid->hide();

    auto* dno = new QHBoxLayout;
    btnMenuDodatno = new QPushButton(QStringLiteral("Pregledi"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    dno->addWidget(btnMenuDodatno);
    dno->addStretch();
    dno->addWidget(btnZatvori);
    glavni->addLayout(dno);

    pmCelije = new QMenu(this);
    framework::On(pmCelije->addAction(QStringLiteral("Nova rezervacija")), &QAction::triggered, this,
                  [this] { NovaRezervacija(); });
    framework::On(pmCelije->addAction(QStringLiteral("Grupna rezervacija")), &QAction::triggered, this,
                  [this] { GrupnaRezervacija(); });
    QAction* walkIn = pmCelije->addAction(QStringLiteral("Walk-in"));
    framework::On(walkIn, &QAction::triggered, this, [this] { WalkIn(); });
    // Entries the menu keeps hidden, without an action.
    pmCelije->addAction(QStringLiteral("Rezervacija grupe"))->setVisible(false);
    pmCelije->addAction(QStringLiteral("Van upotrebe"))->setVisible(false);

    pmStavke = new QMenu(this);
    // Opens the way for one move only; the next dragged item uses the permission up.
    framework::On(pmStavke->addAction(QStringLiteral("Uključi premještanje na novu poziciju")),
                  &QAction::triggered, this, [this] { UkljuciPremjestanje(); });
    framework::On(pmStavke->addAction(QStringLiteral("Brisanje rezervacije")), &QAction::triggered, this,
                  [this] { BrisanjeRezervacije(); });
    // The palette opens at the mouse pointer and acts on the item stored when the context menu
    // came up, so it needs no selection of its own.
    framework::On(pmStavke->addAction(QStringLiteral("Odabir boje")), &QAction::triggered, this, [this] {
        bojeGrid->move(QCursor::pos());
        bojeGrid->show();
    });
    pmStavke->addAction(QStringLiteral("&Dodaj alarm"))->setVisible(false);
    // Left empty here; FormShow fills it with one entry per status.
    pmStatusi = new QMenu(this);
    pmDodatno = new QMenu(this);
    const std::pair<const char*, const char*> pregledi[] = {
        {"Statusi smještajnih jedinica", "TfrmRecepcijaIspisStatusiSmjestajnihJedinica"},
        {"Pregled knjige gostiju", "TfrmRecepcijaIspisPregledKnjigeGostiju"},
        {"Pregled smještaja", "TfrmRecepcijaIspisPregledSmjestaja"}};
    // Captions hold accented letters and are read as UTF-8, while the class names are plain ASCII
    // keys of the form registry.
    for (const auto& [natpis, klasa] : pregledi) {
        QAction* a = pmDodatno->addAction(QString::fromUtf8(natpis));
        const QString k = QString::fromLatin1(klasa);
        // Availability is settled once, while the menu is built, so a form class has to be
        // registered before this window is constructed for its entry to be usable.
        a->setEnabled(framework::FormRegistry::instance().hasForm(k));
        // The access right is checked at each click, before the form is created. A registry that
        // returns no form simply opens nothing.
        framework::On(a, &QAction::triggered, this, [this, k] {
            if (!framework::ProvjeriPravoModula(QStringLiteral("Recepcija"), QStringLiteral("Pristup"), true))
                return;
            // Owned by the main window: a form inside the board's frame would be registered in it
            // and never shown.
            QWidget* vlasnik = framework::izvjestaj::reportEnvironment().mainWindow;
            if (QWidget* w = framework::FormRegistry::instance().create(
                    k, vlasnik ? vlasnik : this, framework::FormArgs{.Modul = QStringLiteral("Recepcija")}))
                shell::OtvoriMDIFormu(w);
        });
    }

    framework::On(btnDatumPrikazaPrethodni, &QPushButton::clicked, this, [this] {
        // Paging back starts from the first day shown and goes back by the constant for the days
        // after the central week. The result is the day to build a window around, not the new
        // first day.
        const QDate d = datumLabele(lbOdDatuma);
        UcitajTPlannerSmjestaj(d.isValid() ? d.addDays(-BrDanaPosljeTjedna) : QDate::currentDate());
    });
    framework::On(btnDatumPrikazaSljedeci, &QPushButton::clicked, this, [this] {
        // Paging forward mirrors this from the last day shown, with the constant for the days
        // before the week.
        const QDate d = datumLabele(lbDoDatuma);
        UcitajTPlannerSmjestaj(d.isValid() ? d.addDays(BrDanaPrijeTjedna) : QDate::currentDate());
    });
    framework::On(btnDatumPrikazaKalendar, &QPushButton::clicked, this, [this] {
        // The calendar opens on today whatever window the board shows, directly under its button,
        // and a further click on the button toggles it.
        kalendar->setSelectedDate(QDate::currentDate());
        kalendar->move(btnDatumPrikazaKalendar->mapToGlobal(QPoint(0, btnDatumPrikazaKalendar->height())));
        kalendar->setVisible(!kalendar->isVisible());
    });
    framework::On(kalendar, &QCalendarWidget::clicked, this, [this] {
        kalendar->hide();
        UcitajTPlannerSmjestaj(kalendar->selectedDate());
    });
    framework::On(btnOsvjezi, &QPushButton::clicked, this, [this] { OsvjeziIsti(); });
    // The caption names the mode now in force, and the reload follows because the time of each
    // cell depends on that mode.
    framework::On(togglePlannerMod, &QPushButton::toggled, this, [this] {
        togglePlannerMod->setText(togglePlannerMod->isChecked() ? QStringLiteral("Po pola dana")
                                                                : QStringLiteral("Po danu"));
        OsvjeziIsti();
    });
    // Index 0 is the blank entry that FormShow puts first, which filter() reads as no status. The
    // board follows at its next load.
    framework::On(sbPonistiStatusSoba, &QPushButton::clicked, this,
                  [this] { lePoslovniPartneriStatusiNaziv->setCurrentIndex(0); });
    framework::On(btnPretrazivanje, &QPushButton::clicked, this, [this] { btnPretrazivanjeClick(); });
    framework::On(edtPretrazivanje, &QLineEdit::returnPressed, this, [this] { btnPretrazivanjeClick(); });
    framework::On(btnMenuDodatno, &QPushButton::clicked, this, [this] {
        pmDodatno->popup(btnMenuDodatno->mapToGlobal(
            QPoint(btnMenuDodatno->width() / 2, -btnMenuDodatno->height() / 2 - 40)));
    });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    framework::On(plSmjestaj, &TPlannerSmjestaj::klikCelija, this, [this] {
        bojeGrid->hide();
        kalendar->hide();
    });
    connect(plSmjestaj, &TPlannerSmjestaj::izbornikCelija, this, [this](const QPoint& p) {
        bojeGrid->hide();
        pmCelije->popup(p);
    });
    // Index and reservation id are stored together before the menu opens, because deleting needs
    // the id and colouring needs both. An index outside the list yields an item with an empty hint
    // instead of failing.
    connect(plSmjestaj, &TPlannerSmjestaj::izbornikStavke, this, [this](int i, const QPoint& p) {
        bojeGrid->hide();
        odabranaStavka = i;
        odabranaRezervacija = ProcitajLociranje(plSmjestaj->Stavke().value(i).hint).id;
        pmStavke->popup(p);
    });
    // Header sections count from 1 for rooms, section 0 being no room, so PostaviStatusSobe can
    // tell a room from the corner by the stored number.
    connect(plSmjestaj, &TPlannerSmjestaj::izbornikZaglavlja, this, [this](int sekcija, const QPoint& p) {
        bojeGrid->hide();
        sekcijaZaglavlja = sekcija;
        pmStatusi->popup(p);
    });
    connect(plSmjestaj, &TPlannerSmjestaj::dvostrukiKlikStavke, this,
            [this](int i) { framework::Guard([this, i] { OtvoriUvid(i); }); });
    // The board has already moved the item when this arrives; the earlier state comes along so
    // that a refused change can be undone.
    connect(plSmjestaj, &TPlannerSmjestaj::stavkaPremjestena, this,
            [this](int i, const TPlannerSmjestaj::Stavka& prije) {
                framework::Guard([this, i, prije] { StavkaPremjestena(i, prije); });
            });
    connect(plSmjestaj, &TPlannerSmjestaj::stavkaPromijenjenaVelicina, this,
            [this](int i, const TPlannerSmjestaj::Stavka& prije) {
                framework::Guard([this, i, prije] { StavkaPromijenjenaVelicina(i, prije); });
            });
    // The interval is 245000 ms, or 4 minutes 5 seconds. The timer is only set up here; FormShow
    // decides whether it runs.
    tmrCiscenje.setInterval(245000);
    tmrCiscenje.setObjectName(QStringLiteral("tmrCiscenje"));
    shell::NaOtkucaj(&tmrCiscenje, this, [this] { tmrCiscenjeTimer(); });
}

// Brings the window to a fresh state each time it is shown. The order matters: the status list and
// icons must be in place before the board is loaded, since the load reads the status filter and
// looks up each room's icon.
void TfrmRecepcijaPregledSmjestaja::FormShow() {
    TfrmInheritForm::FormShow();
    sekcijaZaglavlja = 0;
    bojeGrid->hide();
    kalendar->hide();
    statusiIkone.clear();
    grupnaLista.clear();
    pogoci.clear();
    odabranaRezervacija.clear();
    lbOdDatuma->clear();
    lbDoDatuma->clear();
    edtPretrazivanje->clear();
    premjestanjeDozvoljeno = false;

    // The statuses: a menu entry each, and the icon of each code that has a readable one.
    slike_ = {slikaZauzetosti(false), slikaZauzetosti(true), QPixmap()};
    // Cleared before refilling, otherwise showing the window again would double every status in
    // the menu and in the filter.
    pmStatusi->clear();
    lePoslovniPartneriStatusiNaziv->clear();
    // The blank first entry stands for no status filter and is what the reset button returns to.
    lePoslovniPartneriStatusiNaziv->addItem(QString(), QString());
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // The id is cast to text so that it can be kept as a string in the filter list and cast back
    // to uuid when it is written.
    q.SQL.SetText(
        QStringLiteral("SELECT CAST(ID AS text) AS ID, Oznaka, Naziv, Ikona FROM PoslovniPartneriStatusi"
                       " ORDER BY Naziv"));
    q.Open();
    // The folder name is appended without a separator, so the program path has to end with one.
    const QString mapa = shell::PutanjaPrograma() + QStringLiteral("Ikone/");
    for (q.First(); !q.Eof(); q.Next()) {
        const QString naziv = q.FieldByName(QStringLiteral("Naziv")).AsString();
        const QString oznaka = q.FieldByName(QStringLiteral("Oznaka")).AsString();
        lePoslovniPartneriStatusiNaziv->addItem(naziv, q.FieldByName(QStringLiteral("ID")).AsString());
        QAction* a = pmStatusi->addAction(naziv);
        // The status is identified later by the entry's text, read at the moment of the click;
        // PostaviStatusSobe removes any '&' from it.
        framework::On(a, &QAction::triggered, this, [this, a] { PostaviStatusSobe(a->text()); });
        const QString ikona = q.FieldByName(QStringLiteral("Ikona")).AsString();
        QPixmap slika;
        // The file is read only if a name is given and the code has no icon yet, so the first
        // readable icon of a repeated code wins. A status skipped here is still in the menu and
        // the filter, and its rooms fall back to the occupancy dot.
        if (ikona.trimmed().isEmpty() || statusiIkone.contains(oznaka) || !slika.load(mapa + ikona.trimmed()))
            continue;
        slike_.append(slika);
        // Keeps the position in slike_, not the picture. Positions 0 and 1 are the free and
        // occupied dots and 2 is an empty picture, so the first icon loaded gets 3.
        statusiIkone.insert(oznaka, static_cast<int>(slike_.size()) - 1);
    }
    UcitajTPlannerSmjestaj(QDate::currentDate());
    // A window shown after ten in the morning never starts the timer for that showing; one shown
    // earlier runs it until the first tick past ten.
    if (QTime::currentTime() <= QTime(10, 0))
        tmrCiscenje.start();
}

// The timer has to stop with the window, or its ticks would go on changing statuses for a board
// that is no longer open.
void TfrmRecepcijaPregledSmjestaja::FormClose(framework::TCloseAction& action) {
    TfrmInheritForm::FormClose(action);
    tmrCiscenje.stop();
    statusiIkone.clear();
    grupnaLista.clear();
    pogoci.clear();
}

// Draws a dot 12 pixels wide, centred in a transparent 16 by 16 picture: red for occupied, green
// for free.
QPixmap TfrmRecepcijaPregledSmjestaja::slikaZauzetosti(bool zauzeto) const {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter s(&p);
    s.setRenderHint(QPainter::Antialiasing);
    s.setBrush(zauzeto ? QColor(0xD0, 0x30, 0x30) : QColor(0x30, 0xA0, 0x40));
    s.setPen(Qt::NoPen);
    s.drawEllipse(2, 2, 12, 12);
    return p;
}

// Gives an empty picture for a code without a loaded icon. Callers test for that, either to keep
// the picture they have or to use the occupancy dot.
QPixmap TfrmRecepcijaPregledSmjestaja::slikaStatusa(const QString& oznaka) const {
    const auto i = statusiIkone.constFind(oznaka);
    return i == statusiIkone.constEnd() ? QPixmap() : slike_.value(*i);
}

// Reads the controls at the moment of the call; the constructor gives the check boxes and the
// status list no reload of their own, so a changed condition shows with the next load. The blank
// status becomes an empty id.
FilterPlanera TfrmRecepcijaPregledSmjestaja::filter() const {
    FilterPlanera f;
    f.samoPromet = cbSamoPromet->isChecked();
    f.danasnjiDolasci = cbDanasnjiDolasci->isChecked();
    f.danasnjiOdlasci = cbDanasnjiOdlasci->isChecked();
    f.statusID = lePoslovniPartneriStatusiNaziv->currentText().isEmpty()
                     ? QString()
                     : lePoslovniPartneriStatusiNaziv->currentData().toString();
    return f;
}

// Rebuilds the whole board for the window around the given day, with the form disabled meanwhile.
// Labels and period are set before the data is read, so after a failed read the board stands empty
// on the new dates and a refresh tries the same window again.
void TfrmRecepcijaPregledSmjestaja::UcitajTPlannerSmjestaj(const QDate& dan) {
    setEnabled(false);
    const ProzorPlanera prozor = ProzorOkoDana(dan);
    lbOdDatuma->setText(prozor.pocetak.toString(QStringLiteral("dd.MM.yyyy.")));
    lbDoDatuma->setText(prozor.kraj.toString(QStringLiteral("dd.MM.yyyy.")));
    plSmjestaj->Isprazni();
    plSmjestaj->PostaviRazdoblje(prozor.pocetak, prozor.dana(), togglePlannerMod->isChecked());
    try {
        // The aggregate returns a row even from an empty settings table, and coalesce turns its
        // null into 0, so the check of unregistered guests runs only where the setting is 1.
        const bool evisitor =
            framework::Skalar(conn_, QStringLiteral("SELECT coalesce(max(AutoeVisitorPrijava), 0)"
                                                    " FROM PostavkeOpce"))
                .toInt() == 1;
        if (evisitor) {
            // Runs on every load, refreshing and paging included, so the warning returns for as
            // long as the window holds such guests.
            const QString gosti =
                ProvjeraGostiKojiSuPrijavljeniANisuPrijavljeniNaEVisitor(conn_, prozor.pocetak, prozor.kraj);
            if (!gosti.isEmpty())
                framework::ShowMessage(
                    QStringLiteral("Postoje gosti koji su prijavljeni, ali NISU prijavljeni na eVisitor: ") +
                    kCRLF + kCRLF + gosti);
        }
        podaci_ = UcitajPlaner(conn_, prozor, filter(), QDate::currentDate());
        QVector<TPlannerSmjestaj::Soba> sobe;
        sobe.reserve(podaci_.sobe.size());
        // The rooms keep the order of the loaded data, because each stay refers to its room by
        // position in this list.
        for (const SobaPlanera& s : podaci_.sobe)
            sobe.append({s.Soba, slikaStatusa(s.OznakaStatusa)});
        QVector<TPlannerSmjestaj::Stavka> stavke;
        stavke.reserve(podaci_.stavke.size());
        // The locating text travels with the item, and ProcitajLociranje later takes the
        // reservation id, room and guest back out of it. The position must be a valid index into
        // the rooms. Since a picture is set only while it is empty, the first stay decides: for a
        // room without an icon whose stays read occupied and then free, the dot remains red.
        for (const StavkaPlanera& s : podaci_.stavke) {
            stavke.append({s.PodaciZaLociranje(), s.naslov, s.opis, s.Boja(), s.od, s.do_, s.pozicija});
            // A room without a status picture shows the occupancy of its first stay.
            if (sobe[s.pozicija].slika.isNull())
                sobe[s.pozicija].slika = slike_.value(s.stanjeSobe ? 1 : 0);
        }
        plSmjestaj->PostaviSobe(sobe);
        plSmjestaj->PostaviStavke(stavke);
        const QString izvan = SobeIzvanPlanera(conn_);
        lbSobeIzvanPlanera->setText(izvan);
        lbSobeIzvanPlanera->setVisible(!izvan.isEmpty());
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Nije moguće učitati podatke za smještaj. ") + kCRLF +
                               ado::messageOf(e));
    }
    // Reached after a failed read as well, since the handler above ends with the message; without
    // this line the form would stay disabled.
    setEnabled(true);
}

// Adds seven days to the first day shown to get back the day the window was built around: a label
// of 08.03.2024. asks for the window around 15.03.2024. This holds as long as ProzorOkoDana starts
// a window seven days before its day, so the two must change together.
void TfrmRecepcijaPregledSmjestaja::OsvjeziIsti() {
    const QDate d = datumLabele(lbOdDatuma);
    UcitajTPlannerSmjestaj(d.isValid() ? d.addDays(7) : QDate::currentDate());
}

// Changed text starts a new search and selects its first hit; unchanged text works through the
// hits already stored. No hits, or an empty box on first use, select nothing.
void TfrmRecepcijaPregledSmjestaja::btnPretrazivanjeClick() {
    const QString tekst = edtPretrazivanje->text().trimmed();
    if (tekst != zadnjiTekstPretrage) {
        pogoci = plSmjestaj->Pretrazi(tekst);
        kursorPretrage = 0;
        if (!pogoci.isEmpty())
            plSmjestaj->OdaberiStavku(pogoci.first());
    } else if (kursorPretrage < pogoci.size()) {
        plSmjestaj->OdaberiStavku(pogoci[kursorPretrage]);
        // Wraps at the end of the list: with three hits, position 2 is followed by 0.
        kursorPretrage = kursorPretrage + 1 >= pogoci.size() ? 0 : kursorPretrage + 1;
    }
    zadnjiTekstPretrage = tekst;
}

// Writes the chosen status to the room whose header was clicked. The room is known by its title
// alone, so the title on the board has to equal the room's name in the database.
void TfrmRecepcijaPregledSmjestaja::PostaviStatusSobe(const QString& nazivStatusa) {
    const QString naziv = QString(nazivStatusa).remove(QLatin1Char('&')).trimmed();
    const QString soba = plSmjestaj->NaslovZaglavlja(sekcijaZaglavlja).trimmed();
    if (sekcijaZaglavlja <= 0 || soba.isEmpty())
        return;
    try {
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        q.SQL.SetText(QStringLiteral("SELECT CAST(ID AS text) AS StatusID, Oznaka AS OznakaStatusa"
                                     " FROM PoslovniPartneriStatusi WHERE Naziv = :n"));
        q.Parameters.ParamByName(QStringLiteral("n")).SetValue(naziv);
        q.Open();
        // A status renamed or removed since the menu was filled matches no row, and the room is
        // left alone.
        if (q.IsEmpty())
            return;
        const QString oznaka = q.FieldByName(QStringLiteral("OznakaStatusa")).AsString();
        // The condition on SmjestajnaJedinica keeps the update to rooms, as the same table also
        // holds rows that are not rooms and could share the name.
        framework::Izvrsi(
            conn_,
            QStringLiteral("UPDATE PoslovniPartneri SET PoslovniPartneriStatusiID = CAST(:s AS uuid)"
                           " WHERE Naziv1 = :soba AND SmjestajnaJedinica = 1"),
            {{QStringLiteral("s"), q.FieldByName(QStringLiteral("StatusID")).AsString()},
             {QStringLiteral("soba"), soba}});
        const QPixmap slika = slikaStatusa(oznaka);
        // Sections count from 1 and rooms from 0, so section 3 repaints room 2. A status without
        // an icon leaves the picture as it is until the next load.
        if (!slika.isNull())
            plSmjestaj->PostaviSlikuSobe(sekcijaZaglavlja - 1, slika);
    } catch (const ado::EDatabaseError&) {
        // A room status that cannot be written leaves the board as it was.
    }
}

// Repaints room pictures without touching items, selection or scroll position. The pictures are
// assigned by position, so it relies on the rooms coming back in the order of the last full load.
// Before the first load the labels are empty and nothing is read.
void TfrmRecepcijaPregledSmjestaja::PlSmjestaj_OsvjeziStatuse() {
    const ProzorPlanera prozor{datumLabele(lbOdDatuma), datumLabele(lbDoDatuma)};
    if (!prozor.pocetak.isValid())
        return;
    const PodaciPlanera p = UcitajPlaner(conn_, prozor, filter(), QDate::currentDate());
    for (int i = 0; i < p.sobe.size(); ++i) {
        const QPixmap slika = slikaStatusa(p.sobe[i].OznakaStatusa);
        if (!slika.isNull())
            plSmjestaj->PostaviSlikuSobe(i, slika);
    }
}

// Uses the first selected range only; further ranges matter to the group reservation. Title
// sections are one ahead of the range's room number, hence the + 1.
void TfrmRecepcijaPregledSmjestaja::NovaRezervacija() {
    if (plSmjestaj->Odabir().isEmpty())
        return;
    const TPlannerSmjestaj::Raspon o = plSmjestaj->Odabir().first();
    const QString soba = plSmjestaj->NaslovZaglavlja(o.red + 1);
    const QDateTime od = plSmjestaj->VrijemeCelije(o.prva);
    const QDateTime do_ = plSmjestaj->VrijemeCelije(o.zadnja);
    // An overlap does not forbid the reservation, it only asks; any answer other than Yes ends
    // here.
    if (funkcije::ProvjeriZauzetostSobe(conn_, soba, od, do_) &&
        framework::AskYesNo(QStringLiteral("Unutar perioda postoji rezervacija. ") + kCRLF +
                            QStringLiteral("Da li želite dodati novu rezervaciju unutar istog perioda?")) !=
            QMessageBox::Yes)
        return;
    try {
        TfrmRecepcijaUvidRezervacija f(this, conn_);
        f.TSmjestajOdDatuma = od;
        f.TSmjestajDoDatuma = do_;
        f.TSobaApartman = soba;
        if (framework::ShowModal(f) == framework::mrOk)
            OsvjeziIsti();
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Greška pri otvaranju forme za rezervaciju smještaja!") +
                               kCRLF + kCRLF + ado::messageOf(e));
    }
}

// Turns every selected range into one numbered entry, counting from 1, with the room's title and
// the dates of its first and last cell. The time of day is dropped, so half-day cells count as
// their date.
void TfrmRecepcijaPregledSmjestaja::GrupnaRezervacija() {
    grupnaLista.clear();
    int n = 0;
    for (const TPlannerSmjestaj::Raspon& o : plSmjestaj->Odabir()) {
        ++n;
        grupnaLista.insert(n, {QString::number(n), plSmjestaj->NaslovZaglavlja(o.red + 1),
                               plSmjestaj->VrijemeCelije(o.prva).date(),
                               plSmjestaj->VrijemeCelije(o.zadnja).date()});
    }
    try {
        // The form gets a pointer to this list, so the list is declared before the form and
        // outlives it.
        const QVector<recListaGrupnaRezervacija> lista(grupnaLista.begin(), grupnaLista.end());
        TfrmRecepcijaUvidRezervacija f(this, conn_);
        f.TGrupnaRezervacija = true;
        f.ListaGrupnaRezervacija = &lista;
        if (framework::ShowModal(f) == framework::mrOk)
            OsvjeziIsti();
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Greška pri otvaranju forme za rezervaciju smještaja!") +
                               kCRLF + kCRLF + ado::messageOf(e));
    }
}

// Opens the check-in form for a guest without a reservation, prefilled from the first selected
// range. The fields must be set before the form is shown; the stay starts out with the same dates
// as the room, and the reservation date is the current moment.
void TfrmRecepcijaPregledSmjestaja::WalkIn() {
    if (plSmjestaj->Odabir().isEmpty())
        return;
    const TPlannerSmjestaj::Raspon o = plSmjestaj->Odabir().first();
    try {
        TfrmRecepcijaUvidPrijave f(this, conn_, QStringLiteral("Pregled smještaja"), {},
                                   QStringLiteral("IWalk-in"), 0, {});
        f.F_DatumRezervacije = QDateTime::currentDateTime();
        f.F_Rezervacija = kWalkIn;
        f.F_SmjestajOdDatuma = plSmjestaj->VrijemeCelije(o.prva);
        f.F_SmjestajDoDatuma = plSmjestaj->VrijemeCelije(o.zadnja);
        f.F_BoravakOdDatuma = f.F_SmjestajOdDatuma;
        f.F_BoravakDoDatuma = f.F_SmjestajDoDatuma;
        f.F_SobaApartmanNaziv = plSmjestaj->NaslovZaglavlja(o.red + 1);
        if (framework::ShowModal(f) == framework::mrOk)
            OsvjeziIsti();
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Greška pri otvaranju forme za walk-in prijavu!") + kCRLF +
                               kCRLF + ado::messageOf(e));
    }
}

void TfrmRecepcijaPregledSmjestaja::UkljuciPremjestanje() {
    premjestanjeDozvoljeno = true;
}

// A drag counts only after it was allowed from the item's menu; otherwise the user is told how to
// allow it and the item goes back.
void TfrmRecepcijaPregledSmjestaja::StavkaPremjestena(int indeks, const TPlannerSmjestaj::Stavka& prije) {
    if (!premjestanjeDozvoljeno) {
        framework::ShowMessage(QStringLiteral(
            "Opcija premještanja smještaja na novu poziciju nije omogućena. Ako želite omogućiti "
            "premještanje "
            "rezervacije na novu poziciju kliknite desni klik iznad rezervacije i odaberite opciju Uključi "
            "premještanje na novu poziciju."));
        plSmjestaj->VratiStavku(indeks, prije);
        return;
    }
    // Cleared before the save is tried, so a move that fails uses up the permission too.
    premjestanjeDozvoljeno = false;
    if (!PromjeniPodatkeZaRezervaciju(indeks))
        plSmjestaj->VratiStavku(indeks, prije);
}

// A changed length needs no permission beforehand, but is undone in the same way when it cannot be
// saved.
void TfrmRecepcijaPregledSmjestaja::StavkaPromijenjenaVelicina(int indeks,
                                                               const TPlannerSmjestaj::Stavka& prije) {
    if (!PromjeniPodatkeZaRezervaciju(indeks))
        plSmjestaj->VratiStavku(indeks, prije);
}

// Saves an item's room and period as they now stand on the board. False means nothing should
// remain of the change, and both callers then restore the item.
bool TfrmRecepcijaPregledSmjestaja::PromjeniPodatkeZaRezervaciju(int indeks) {
    if (indeks < 0 || indeks >= plSmjestaj->Stavke().size())
        return false;
    const TPlannerSmjestaj::Stavka s = plSmjestaj->Stavke()[indeks];
    // The hint still names the room from before the move, while the item's position gives the new
    // one; the preparation needs both.
    const Lociranje l = ProcitajLociranje(s.hint);
    const QString novaSoba = plSmjestaj->NaslovZaglavlja(s.pozicija + 1).trimmed();
    if (l.id.isEmpty() || novaSoba.isEmpty())
        return false;
    const PremjestanjeRezervacije p = PripremiPremjestanje(conn_, l.id, l.soba, novaSoba, s.od, s.do_);
    if (!p.podsjetnik.isEmpty())
        framework::ShowMessage(p.podsjetnik);
    try {
        // The qualified name reaches the free function; unqualified, the call would find this
        // method of the same name instead.
        return reception::PromjeniPodatkeZaRezervaciju(conn_, l.id, novaSoba, s.od, s.do_, p.novaCijena);
    } catch (const EZauzeto& e) {
        framework::ShowMessage(e.poruka());
        return false;
    } catch (const ado::EDatabaseError&) {
        return false;
    }
}

void TfrmRecepcijaPregledSmjestaja::BrisanjeRezervacije() {
    if (odabranaRezervacija.trimmed().isEmpty())
        return;
    bool moze = true;
    try {
        moze = MozeSeObrisati(conn_, odabranaRezervacija);
    } catch (const ado::EDatabaseError&) {
    }
    // A reservation that may not be deleted is refused before the question, so the user is not
    // asked to confirm something that cannot happen.
    if (!moze) {
        framework::ShowMessage(PorukaNijeMogucePobrisati());
        return;
    }
    if (framework::AskYesNo(QStringLiteral("Želite obrisati zapis?")) != QMessageBox::Yes)
        return;
    try {
        ObrisiRezervaciju(conn_, odabranaRezervacija);
    } catch (const ado::EDatabaseError&) {
    }
    // Reloads after the attempt whatever its outcome, so the board shows what the database now
    // holds.
    OsvjeziIsti();
}

// Stores the colour first and repaints the item only when the write reports success. The item is
// repainted in place, without a reload.
void TfrmRecepcijaPregledSmjestaja::OdabirBoje(const QColor& boja) {
    bojeGrid->hide();
    try {
        if (!odabranaRezervacija.isEmpty() &&
            PostaviBoju(conn_, odabranaRezervacija, framework::TekstBoje(boja)))
            plSmjestaj->PostaviBojuStavke(odabranaStavka, boja);
    } catch (const ado::EDatabaseError&) {
    }
}

void TfrmRecepcijaPregledSmjestaja::OtvoriUvid(int indeks) {
    bojeGrid->hide();
    if (indeks < 0 || indeks >= plSmjestaj->Stavke().size())
        return;
    try {
        TfrmRecepcijaUvid* uvid = nullptr;
        // An open overview window is used again, so repeated double clicks change its filter
        // instead of stacking up windows. The cast gives null for a form of another type with the
        // same name, and a new window is then created.
        for (QWidget* w : framework::OtvoreneForme())
            if (w && w->objectName() == QLatin1String("frmRecepcijaUvid"))
                uvid = qobject_cast<TfrmRecepcijaUvid*>(w);
        if (!uvid) {
            uvid = new TfrmRecepcijaUvid(this, conn_, QStringLiteral("Recepcija"));
            uvid->RunCreate();
            shell::OtvoriMDIFormu(uvid);
        }
        const TPlannerSmjestaj::Stavka& s = plSmjestaj->Stavke()[indeks];
        const Lociranje l = ProcitajLociranje(s.hint);
        uvid->FiltrirajNaBoravak(s.od, s.do_, l.soba, l.gost, l.rezervacija);
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Greška pri otvaranju forme (Recepcija uvid).") + kCRLF +
                               kCRLF + ado::messageOf(e));
    }
}

// Reloads the room pictures only when the status call reports true. The stop is tested after the
// work, so the first tick past ten still does it: opened at 9:58:00, the board ticks once at
// 10:02:05 and then stops.
void TfrmRecepcijaPregledSmjestaja::tmrCiscenjeTimer() {
    if (funkcije::PostaviStatusGeneralnoCiscenje(conn_, QStringLiteral("GENERALNO CISCENJE")))
        PlSmjestaj_OsvjeziStatuse();
    if (QTime::currentTime() > QTime(10, 0))
        tmrCiscenje.stop();
}

} // namespace reception
