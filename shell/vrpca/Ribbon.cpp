/*
 * Builds the ribbon pages from the data behind kartice() and runs their actions by name. Each page
 * becomes a menu bar and a tool bar; their items are remembered by action name, so that a registry
 * listener can refresh their state when a window is registered later. A click and Ribbon::izvrsi
 * meet in Impl::izvrsi, which checks the rights, runs the preceding routine and then runs the
 * target routine or opens the window. The enabled state tells only whether the target is
 * available; rights are tested when the action runs.
 */
#include "shell/vrpca/Ribbon.h"

#include "framework/DialogSeam.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/RibbonHost.h"
#include "shell/vrpca/RibbonData.h"

#include <QAction>
#include <QDialog>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStandardPaths>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>
#include <stdexcept>
#include <string>

namespace shell::vrpca {

using framework::DocumentKindPreset;
using framework::FormArgs;
using framework::RoutineCall;

namespace {

// Both pointers lead into the data behind kartice(), which therefore has to stay at the same
// addresses while the index is in use.
struct MjestoAkcije {
    const Akcija* akcija;
    const Kartica* kartica;
};

// Built on first use and kept until the program ends. Action names are the keys: if a name occurs
// twice, the later entry replaces the earlier one.
const QHash<QString, MjestoAkcije>& indeksAkcija() {
    static const QHash<QString, MjestoAkcije> sve = [] {
        QHash<QString, MjestoAkcije> h;
        for (const Kartica* k : kartice())
            for (const Akcija& a : k->akcije)
                h.insert(QString::fromUtf8(a.naziv), {&a, k});
        return h;
    }();
    return sve;
}

// A null pointer, which the tables use for "not given", becomes an empty string, so callers can
// test the result with isEmpty.
QString tekstVrpce(const char* s) {
    return s ? QString::fromUtf8(s) : QString();
}

// The action's own module wins, and only a null one falls back to the page. The result may list
// alternatives, as in "Prodaja|Recepcija", which the callers split at the bar.
QString modulVrpce(const Akcija& a, const Kartica& k) {
    return a.modul ? tekstVrpce(a.modul) : tekstVrpce(k.modul);
}

void porukaVrpce(framework::MessageKind kind, const QString& text) {
    framework::MessageRequest r;
    r.kind = kind;
    r.text = text;
    framework::dialogSeam().message(r);
}

// The PNG files of the Tango theme by icon name, every size the theme draws up to 32 pixels.
const QHash<QString, QStringList>& slikeTeme() {
    // The theme folders are walked once, on the first request for an icon; files added later are
    // not seen until the next start.
    static const QHash<QString, QStringList> slike = [] {
        QHash<QString, QStringList> h;
        const QStringList teme =
            QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons/Tango"),
                                      QStandardPaths::LocateDirectory);
        for (const QString& tema : teme)
            for (const char* velicina : {"16x16", "22x22", "24x24", "32x32"}) {
                // The theme sorts its pictures into category folders below each size, hence the
                // search through subdirectories.
                QDirIterator it(tema + u'/' + QLatin1String(velicina), {QStringLiteral("*.png")}, QDir::Files,
                                QDirIterator::Subdirectories);
                while (it.hasNext()) {
                    const QString f = it.next();
                    // Files with the same base name gather under one key: an icon drawn in four
                    // sizes gives a list of four paths, which ikonaTeme joins into one QIcon.
                    h[QFileInfo(f).completeBaseName()].append(f);
                }
            }
        return h;
    }();
    return slike;
}

// A letter tile, for a machine without the icon theme.
QIcon slovoVrpce(const QString& natpis) {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor boja(90, 110, 150);
    p.setBrush(boja);
    p.setPen(boja.darker(140));
    p.drawRoundedRect(QRectF(2, 2, 28, 28), 6, 6);
    QString slovo = natpis;
    // The mnemonic mark goes before the first letter is taken: "&Otvori" gives "O", not "&". A
    // blank caption leaves the tile without a letter.
    slovo.remove(QLatin1Char('&'));
    slovo = slovo.trimmed().left(1).toUpper();
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(18);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(pm.rect(), Qt::AlignCenter, slovo);
    // Painting is finished before the icon takes the pixmap, so it is not copied while a painter
    // is still active on it.
    p.end();
    return QIcon(pm);
}

// The action's picture; the menu bar and the tool bar show the same one for the same action.
QIcon ikonaVrpce(const Akcija& a) {
    // A name without a theme file gives a null icon, and a tile with the first letter of the
    // caption takes its place.
    const QIcon tema = Ribbon::ikonaTeme(QString::fromLatin1(ikonaAkcije(a)));
    return tema.isNull() ? slovoVrpce(tekstVrpce(a.natpis)) : tema;
}

} // namespace

// Holds the host and the registry by reference, so both must outlive the ribbon.
struct Ribbon::Impl {
    IRibbonHost& host;
    FormRegistry& registry;
    QHash<QString, QList<QPointer<QAction>>> stavke; // bar items may go before the ribbon
    // Zero means that no listener is attached; izgradi and the destructor both test for it.
    int listener = 0;

    Impl(IRibbonHost& h, FormRegistry& r) : host(h), registry(r) {}

    // Says whether the action has something to run, not whether the user may run it. Closing
    // windows and the "in progress" notice need no target. A routine is asked for its
    // availability, because it can be registered and still have nothing to work on.
    bool omogucena(const Akcija& a) const {
        switch (a.oblik) {
        case Oblik::BezRukovatelja:
            return false;
        case Oblik::Zatvori:
        case Oblik::UIzradi:
            return true;
        case Oblik::Rutina:
            return registry.routineAvailable(tekstVrpce(a.cilj));
        case Oblik::Forma:
        case Oblik::PoKlasi:
        case Oblik::Dijalog:
        case Oblik::Prozor:
        case Oblik::FormaFilter:
            return registry.hasForm(tekstVrpce(a.cilj));
        }
        return false;
    }

    // Why the action cannot run now; empty when it can.
    QString razlog(const Akcija& a, const Kartica& k) const {
        if (omogucena(a))
            return {};
        if (a.oblik == Oblik::BezRukovatelja)
            return QStringLiteral("Ova radnja još nije izrađena.");
        const QString cilj = tekstVrpce(a.cilj);
        // A routine that is registered but unavailable is told apart from a missing one; otherwise
        // the user would read that an installed module is not installed.
        if (a.oblik == Oblik::Rutina && registry.hasRoutine(cilj))
            return QStringLiteral(
                "Radnja trenutno nije dostupna (nema otvorenog prozora na kojem bi radila).");
        // Only the first alternative is named: "Prodaja|Recepcija" gives "Prodaja". With no module
        // at all the page caption stands in.
        QString modul = modulVrpce(a, k).section(QLatin1Char('|'), 0, 0);
        if (modul.isEmpty())
            modul = tekstVrpce(k.natpis);
        return QStringLiteral("Modul „%1“ još nije instaliran.").arg(modul);
    }

    // The module right that the action asks for, as the user's rights list names it.
    static QString potrebnoPravo(const Akcija& a, const Kartica& k) {
        if (a.provjera != Provjera::Modul)
            return {};
        const QString modul = modulVrpce(a, k);
        if (modul.isEmpty())
            return {};
        const QString operacija = a.operacija ? tekstVrpce(a.operacija) : QStringLiteral("Pristup");
        // With "Pristup" and "Prodaja|Recepcija" the text names the right Pristup in the modules
        // „Prodaja“ ili „Recepcija“, since any one of them is enough.
        QStringList moduli = modul.split(QLatin1Char('|'));
        for (QString& m : moduli)
            m = QStringLiteral("„%1“").arg(m);
        return QStringLiteral("Potrebno pravo: %1 u modulu %2.")
            .arg(operacija, moduli.join(QStringLiteral(" ili ")));
    }

    // Enabled state, tooltip and status line of a bar item: the tip names the item first (a
    // button that shows only its picture is known by it), then a disabled item says why.
    void primijeniStanje(QAction* act, const Akcija& a, const Kartica& k) const {
        const QString zasto = razlog(a, k);
        // text() returns a copy, so removing the marks here does not touch the mnemonic in the
        // caption itself.
        QStringList opis{act->text().remove(QLatin1Char('&')).trimmed()};
        if (a.hint)
            opis << tekstVrpce(a.hint);
        // The needed right is described only on an item that can run. Lacking it does not disable
        // the item; the refusal comes when the action is started.
        if (!zasto.isEmpty())
            opis << QStringLiteral("Nedostupno. ") + zasto;
        else if (const QString pravo = potrebnoPravo(a, k); !pravo.isEmpty())
            opis << pravo;
        act->setEnabled(zasto.isEmpty());
        act->setToolTip(opis.join(QLatin1Char('\n')));
        act->setStatusTip(zasto.isEmpty() ? tekstVrpce(a.hint) : QStringLiteral("Nedostupno. ") + zasto);
    }

    // A special right, when the action names one, has to pass before the check chosen by provjera
    // is made. POS reports branch off first, because there a set special right bars the user.
    bool pravaProlaze(const Akcija& a, const QString& modul) {
        if (a.provjera == Provjera::POSIzvjestaj)
            return posIzvjestajProlazi(a);
        if (a.pravo) {
            // pravoObrnuto turns the meaning round: the action is then refused to a user who has
            // the right.
            bool ima = host.posebnoPravo(tekstVrpce(a.pravo));
            if (a.pravoObrnuto)
                ima = !ima;
            if (!ima) {
                porukaVrpce(framework::MessageKind::Warning, tekstVrpce(a.poruka));
                return false;
            }
        }
        const QString operacija = a.operacija ? tekstVrpce(a.operacija) : QStringLiteral("Pristup");
        switch (a.provjera) {
        case Provjera::Nema:
            return true;
        case Provjera::Modul: {
            // Splitting an empty module still gives one element, so it takes the single path. With
            // several modules one granted right is enough; they are asked one after another with
            // false, and a single message follows when none is granted.
            const QStringList moduli = modul.split(QLatin1Char('|'));
            if (moduli.size() == 1)
                return host.ProvjeriPravoModula(modul, operacija, true);
            for (const QString& m : moduli)
                if (host.ProvjeriPravoModula(m, operacija, false))
                    return true;
            porukaVrpce(framework::MessageKind::Warning, QStringLiteral("Niste ovlašteni."));
            return false;
        }
        case Provjera::VlasnikBaze:
            if (host.jeVlasnikBaze())
                return true;
            porukaVrpce(framework::MessageKind::Warning,
                        a.poruka ? tekstVrpce(a.poruka) : QStringLiteral("Niste ovlašteni."));
            return false;
        // Already handled at the top of the method; the case is here so that the switch names
        // every kind of check.
        case Provjera::POSIzvjestaj:
            break;
        }
        return false;
    }

    // The till's own right, or another user who has it signs in. A special right here bars
    // the user (set means barred) without a message of its own.
    bool posIzvjestajProlazi(const Akcija& a) {
        const QString op = a.operacija ? tekstVrpce(a.operacija) : QStringLiteral("Pregled");
        bool ok = host.ProvjeriPravoModula(QStringLiteral("POS blagajna"), op, a.porukaPrava);
        // The special right is asked for only when the module right was granted. Either refusal
        // leads to the sign-in of another user and not to an immediate no.
        if (ok && a.pravo && host.posebnoPravo(tekstVrpce(a.pravo)))
            ok = false;
        if (ok)
            return true;
        return host.AutorizirajKorisnika(
            tekstVrpce(a.korisnikFilter), QStringLiteral("Modul='POS blagajna' AND Pristup=1"),
            a.autorizacijaNaslov ? tekstVrpce(a.autorizacijaNaslov)
                                 : QStringLiteral("Autorizacija korisnika za pristup izvješćima"),
            a.autorizacijaOpis ? tekstVrpce(a.autorizacijaOpis)
                               : QStringLiteral("Pravo pristupa izvješćima u POS blagajni"),
            false);
    }

    FormArgs argumenti(const Akcija& a, const QString& modul) const {
        // Gathers what the window is given at creation. PoKlasi, Prozor and actions marked
        // bezModula get no module. FormaFilter gets no filter value here, because otvori passes it
        // through postaviVrstuDokumenta once the window is open.
        FormArgs args;
        if (a.oblik != Oblik::PoKlasi && a.oblik != Oblik::Prozor && !a.bezModula)
            args.Modul = a.modulForme ? tekstVrpce(a.modulForme) : modul.section(QLatin1Char('|'), 0, 0);
        if (a.oblik != Oblik::FormaFilter)
            args.VrijednostFiltera = tekstVrpce(a.filter);
        args.zadanaPostavka = tekstVrpce(a.zadano);
        args.akcija = tekstVrpce(a.naziv);
        if (a.nacin) {
            // A name and value pair: "Nacin=racuni" gives the name "Nacin" and the value "racuni".
            // Without the sign the value is empty.
            const QString n = tekstVrpce(a.nacin);
            args.nazivNacina = n.section(QLatin1Char('='), 0, 0);
            args.vrijednostNacina = n.section(QLatin1Char('='), 1);
        }
        return args;
    }

    static void prefiksirajNaslov(QWidget* w, const QString& modul) {
        // Without a module the title would begin with a bare " - ", so it stays as it is.
        if (modul.isEmpty())
            return;
        const QString prefiks = modul + QStringLiteral(" - ");
        if (!w->windowTitle().startsWith(prefiks))
            w->setWindowTitle(prefiks + w->windowTitle());
    }

    // Shows the window in one of three ways: Dijalog runs modally, Prozor becomes a window of its
    // own and the others go to the host as MDI children. Only the last group reaches the presets
    // and the following routine.
    void otvori(const Akcija& a, const QString& modul) {
        const FormArgs args = argumenti(a, modul);
        QWidget* owner = host.ownerWidget();
        if (a.oblik == Oblik::Dijalog) {
            QWidget* w = registry.create(tekstVrpce(a.cilj), owner, args);
            if (!w)
                return;
            prefiksirajNaslov(w, args.Modul);
            QDialog* dlg = qobject_cast<QDialog*>(w);
            if (!dlg) {
                // A window that is normally an MDI child, shown modally in a frame of its own.
                dlg = new QDialog(owner);
                // The title is copied after the module prefix was added, so the frame shows the
                // prefixed one.
                dlg->setWindowTitle(w->windowTitle());
                auto* layout = new QVBoxLayout(dlg);
                layout->setContentsMargins(0, 0, 0, 0);
                w->setParent(dlg);
                layout->addWidget(w);
            }
            framework::dialogSeam().showModal(*dlg);
            // Runs after the modal call has returned. A wrapped window goes too, because it became
            // a child of the frame.
            dlg->deleteLater();
            return;
        }
        QWidget* w = registry.create(tekstVrpce(a.cilj), owner, args);
        if (!w)
            return;
        if (a.oblik == Oblik::Prozor) {
            // The flag makes it a top-level window even if it has a parent; a plain child would be
            // drawn inside that parent.
            w->setWindowFlag(Qt::Window);
            w->show();
            return;
        }
        if (a.oblik != Oblik::PoKlasi)
            prefiksirajNaslov(w, args.Modul);
        host.OtvoriMDIFormu(w);
        if (a.bankovniIzvodi) {
            // The action's data promises a window that takes bank statements, so one without that
            // interface is a contradiction and throws. A FormaFilter window without its preset
            // interface is simply left as it opened.
            auto* izvodi = dynamic_cast<framework::BankStatementPreset*>(w);
            if (!izvodi)
                throw std::logic_error(a.cilj + std::string(" takes no bank statements"));
            izvodi->postaviBankovneIzvode();
        }
        if (a.oblik == Oblik::FormaFilter) {
            if (auto* preset = dynamic_cast<DocumentKindPreset*>(w))
                preset->postaviVrstuDokumenta(tekstVrpce(a.uvjet), tekstVrpce(a.filter),
                                              tekstVrpce(a.zadano));
        }
        // The window's module brings the routine that follows it; its absence is a fault.
        if (a.nakon && !registry.run(tekstVrpce(a.nakon), RoutineCall{host, tekstVrpce(a.naziv), modul,
                                                                      tekstVrpce(a.nakonArgument)}))
            throw std::logic_error(a.nakon + std::string(" is not registered"));
    }

    void izvrsi(const Akcija& a, const Kartica& k) {
        const QString modul = modulVrpce(a, k);
        switch (a.oblik) {
        case Oblik::BezRukovatelja:
            return;
        case Oblik::UIzradi:
            // There is no break after this case: it relies on Abort leaving by an exception before
            // control could reach Zatvori.
            porukaVrpce(framework::MessageKind::Warning, QStringLiteral("KNJIŽENJE JE U FAZI IZRADE!"));
            framework::Abort();
        case Oblik::Zatvori:
            // The page may say what to close; when its value is null or empty, the action's module
            // is used. No rights are checked for closing.
            host.ZatvoriOtvoreneForme(k.zatvori && *k.zatvori ? tekstVrpce(k.zatvori) : modul, true);
            return;
        default:
            break;
        }
        if (!pravaProlaze(a, modul))
            return;
        // Stands after the rights check, so a refused user does not set it off, and before both
        // the target routine and the window.
        if (a.prije)
            registry.run(tekstVrpce(a.prije), RoutineCall{host, tekstVrpce(a.naziv), modul, QString()});
        if (a.oblik == Oblik::Rutina) {
            registry.run(tekstVrpce(a.cilj),
                         RoutineCall{host, tekstVrpce(a.naziv), modul, tekstVrpce(a.nacin)});
            return;
        }
        // An action without an error text lets exceptions pass to the Guard around the call.
        if (!a.greska) {
            otvori(a, modul);
            return;
        }
        try {
            otvori(a, modul);
        } catch (const framework::EAbort&) {
            // Abort is a silent stop and must pass on before the general handler could show it to
            // the user as an error.
            throw;
        } catch (const std::exception& e) {
            porukaVrpce(framework::MessageKind::Error, tekstVrpce(a.greska) + QString::fromUtf8(e.what()));
        }
    }

    // Makes one item for a menu or tool bar and ties it to its action by name. The parent owns the
    // item; stavke only watches it through QPointer.
    QAction* stavka(QObject* parent, const char* natpis, const char* akcija) {
        auto* act = new QAction(tekstVrpce(natpis), parent);
        const QString naziv = tekstVrpce(akcija);
        act->setObjectName(naziv);
        const auto it = indeksAkcija().constFind(naziv);
        if (it == indeksAkcija().constEnd()) {
            // A name that is not in the index gives a dead item: it is not connected and not
            // entered in stavke, so a later refresh does not enable it.
            act->setEnabled(false);
            return act;
        }
        const MjestoAkcije m = *it;
        // A null caption means that the action's own is used. It has to be set before
        // primijeniStanje, which builds the tooltip from the item's text.
        if (!natpis)
            act->setText(tekstVrpce(m.akcija->natpis));
        act->setIcon(ikonaVrpce(*m.akcija));
        primijeniStanje(act, *m.akcija, *m.kartica);
        // The click handler outlives this call, so it captures pointers into the page data and not
        // the local m.
        const Akcija* a = m.akcija;
        const Kartica* k = m.kartica;
        // What an action starts is the main window's work, not that of the window with the focus.
        QObject::connect(act, &QAction::triggered, act, [this, act, a, k] {
            ado::ActingScope acting(act);
            framework::Guard([&] { izvrsi(*a, *k); });
        });
        // The same action can stand in a menu and on a tool bar, so a name leads to a list and a
        // refresh reaches all its items.
        stavke[naziv].append(act);
        return act;
    }
};

// A null registry stands for the shared instance; a caller may pass one of its own instead.
Ribbon::Ribbon(IRibbonHost& host, FormRegistry* registry)
    : d(std::make_unique<Impl>(host, registry ? *registry : FormRegistry::instance())) {}

Ribbon::~Ribbon() {
    // The listener captures this, so it has to be removed before the ribbon is gone.
    if (d->listener)
        d->registry.removeListener(d->listener);
}

// A repeated call adds the pages again but does not attach a second listener.
void Ribbon::izgradi(QTabWidget* pcRibbon) {
    // A window registered later lights up its actions at once.
    if (!d->listener)
        d->listener = d->registry.addListener([this] { osvjeziOmogucenost(); });
    for (const Kartica* k : kartice()) {
        auto* page = new QWidget;
        page->setObjectName(tekstVrpce(k->list));
        if (k->hint)
            page->setToolTip(tekstVrpce(k->hint));
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);

        auto* bar = new QMenuBar(page);
        bar->setObjectName(QStringLiteral("ammb") + tekstVrpce(k->trake));
        // On platforms with a global menu bar a native one would leave the page; this keeps it
        // above the tool bar.
        bar->setNativeMenuBar(false);
        QList<QMenu*> razine; // the open menu of each razina
        for (const Stavka& s : k->izbornik) {
            const int r = s.razina;
            // An item cannot hang deeper than the open menus: with one menu open, razina 1 goes
            // into it, while razina 2 has no parent and is skipped. The test also keeps the index
            // r - 1 within the list below.
            if (r > razine.size())
                continue;
            if (!s.akcija && !s.natpis) {
                // A separator needs an open menu; at razina 0 it is dropped.
                if (r > 0)
                    razine[r - 1]->addSeparator();
            } else if (!s.akcija) {
                QMenu* m = r == 0 ? bar->addMenu(tekstVrpce(s.natpis))
                                  : razine[r - 1]->addMenu(tekstVrpce(s.natpis));
                m->setToolTipsVisible(true);
                // Closes the menus at this level and deeper. With three open, a new one at razina
                // 1 cuts the list to one and becomes the second, so items of razina 2 that follow
                // land in it.
                razine.resize(r);
                razine.append(m);
            } else if (r > 0) {
                // An action at razina 0 has no menu to go into and is left out of the bar.
                razine[r - 1]->addAction(d->stavka(razine[r - 1], s.natpis, s.akcija));
            }
        }
        layout->addWidget(bar);

        auto* traka = new QToolBar(page);
        traka->setObjectName(QStringLiteral("atb") + tekstVrpce(k->trake));
        // Designed small: 16-pixel icons in a bar of 26; the icon-size button adds 18 to both.
        traka->setIconSize(QSize(16, 16));
        traka->setProperty("visinaTrake", 26);
        traka->setFixedHeight(26);
        for (const Gumb& g : k->alatnaTraka) {
            QAction* act = d->stavka(traka, g.natpis, g.akcija);
            traka->addAction(act);
            // The tool bar makes the button when the action is added, so the style can be set only
            // after addAction.
            if (auto* btn = qobject_cast<QToolButton*>(traka->widgetForAction(act)))
                btn->setToolButtonStyle(g.samoIkona ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
        }
        layout->addWidget(traka);
        layout->addStretch(1);
        // The page was made without a parent; the tab widget takes it over here, together with
        // both bars.
        pcRibbon->addTab(page, tekstVrpce(k->natpis));
    }
}

bool Ribbon::izvrsi(const QString& naziv) {
    const Kartica* k = nullptr;
    const Akcija* a = akcija(naziv, &k);
    if (!a)
        return false;
    // A refusal or a failure inside the run does not change the result: true means that the name
    // is known, not that the action was carried out.
    framework::Guard([&] { d->izvrsi(*a, *k); });
    return true;
}

bool Ribbon::omogucena(const QString& naziv) const {
    const Akcija* a = akcija(naziv);
    // An unknown name counts as not enabled. Rights play no part in the answer.
    return a && d->omogucena(*a);
}

QString Ribbon::razlogNedostupnosti(const QString& naziv) const {
    const Kartica* k = nullptr;
    const Akcija* a = akcija(naziv, &k);
    // An empty result means that the action can run, so an unknown name needs a text of its own.
    return a ? d->razlog(*a, *k) : QStringLiteral("Radnja ne postoji.");
}

void Ribbon::osvjeziOmogucenost() {
    // Recomputes state, tooltip and status tip of the items made so far. Items deleted with their
    // bar are null by now and are skipped, though their entries stay in the lists.
    for (auto it = d->stavke.cbegin(); it != d->stavke.cend(); ++it) {
        const Kartica* k = nullptr;
        const Akcija* a = akcija(it.key(), &k);
        for (QAction* act : it.value())
            if (act && a)
                d->primijeniStanje(act, *a, *k);
    }
}

QList<QAction*> Ribbon::stavke(const QString& naziv) const {
    QList<QAction*> out;
    // value() gives an empty list for an unknown name and does not add the name to the hash.
    for (QAction* act : d->stavke.value(naziv))
        if (act)
            out.append(act);
    return out;
}

QIcon Ribbon::ikonaTeme(const QString& ime) {
    // Shared by all ribbons. A name without files is stored as a null icon too, so it is not
    // looked up again.
    static QHash<QString, QIcon> cache;
    if (const auto it = cache.constFind(ime); it != cache.constEnd())
        return *it;
    QIcon icon;
    // Every size goes into the same icon, and Qt picks the fitting one when it draws.
    for (const QString& f : slikeTeme().value(ime))
        icon.addFile(f);
    cache.insert(ime, icon);
    return icon;
}

// vlasnik is optional and is written only when the name is found; callers start it at null and use
// it only after testing the returned action.
const Akcija* Ribbon::akcija(const QString& naziv, const Kartica** vlasnik) {
    const auto it = indeksAkcija().constFind(naziv);
    if (it == indeksAkcija().constEnd())
        return nullptr;
    if (vlasnik)
        *vlasnik = it->kartica;
    return it->akcija;
}

} // namespace shell::vrpca
