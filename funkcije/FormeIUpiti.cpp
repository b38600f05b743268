/*
 * Finds the program's open windows and acts on them, and runs small database steps whose failure
 * comes back as a result instead of an exception. The class-based functions share one road:
 * MdiForme lists the forms, preferably from the main window's hook, FormeKlase narrows them by
 * class, and the till checks, counts and closing work on that list. Object names are compared
 * exactly, while class matching also accepts subclasses. Nothing is cached, so an answer describes
 * only the moment of the call.
 */
#include "funkcije/FormeIUpiti.h"

#include "framework/ShellHooks.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/DataSetRegistry.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaMethod>
#include <QWidget>
#include <algorithm>
#include <exception>
#include <vector>

namespace funkcije {

namespace {

// An MDI form is brought forward through its subwindow, and the FormaAktivirana hook, when set, is
// told about it. A form without such a parent is raised directly and the hook stays silent.
void Aktiviraj(QWidget* forma) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(forma->parentWidget())) {
        if (sub->isMinimized())
            sub->showMaximized();
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
        framework::ShellHooks& h = framework::shellHooks();
        if (h.FormaAktivirana.isSet())
            h.FormaAktivirana(forma);
    } else {
        forma->raise();
        forma->activateWindow();
    }
}

// The open MDI forms: the main window's list when it has one, else every MDI child.
QList<QWidget*> MdiForme() {
    framework::ShellHooks& h = framework::shellHooks();
    if (h.OtvoreneForme.isSet())
        return h.OtvoreneForme();
    // Without the hook the order is that of allWidgets, which is not the tab order.
    QList<QWidget*> forme;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w); sub && sub->widget())
            forme.append(sub->widget());
    return forme;
}

QList<QWidget*> FormeKlase(const std::vector<const char*>& klase) {
    QList<QWidget*> forme;
    // The names are tested together for one form, so a form that matches two of them is still
    // listed once.
    for (QWidget* f : MdiForme())
        if (f && std::any_of(klase.begin(), klase.end(), [f](const char* k) { return JeKlaseForme(f, k); }))
            forme.append(f);
    return forme;
}

// The till's sale screens: the classic one and the touch one.
const std::vector<const char*> ProdajniEkrani = {"TfrmPOSKnjizenje", "TfrmPOSKnjizenjeNovo"};

bool OtvorenoZaBlagajnu(const std::vector<const char*>& klase, const QString& tablica) {
    // A form without the property reads as an empty string, so it can match only an empty table
    // name.
    for (QWidget* f : FormeKlase(klase))
        if (f->property("FNazivTabliceZaglavlja").toString() == tablica)
            return true;
    return false;
}

} // namespace

// Whether the window is of the class or descends from it, by the class's own name: the
// program's classes live in namespaces ("pos::klasicna::TfrmPOSKnjizenje"), callers name them bare.
bool JeKlaseForme(const QWidget* f, const char* klasa) {
    // Walking up the superclasses is what lets a subclass match. Only the part after the last "::"
    // is compared, and as a whole: for "pos::klasicna::TfrmPOSKnjizenje" the separator is at 13
    // and the name starts at 15.
    for (const QMetaObject* m = f->metaObject(); m; m = m->superClass()) {
        const QByteArrayView ime(m->className());
        const qsizetype kraj = ime.lastIndexOf("::");
        if ((kraj < 0 ? ime : ime.sliced(kraj + 2)) == QByteArrayView(klasa))
            return true;
    }
    return false;
}

bool FormaOtvorena(const QString& nazivForme, bool aktiviraj) {
    bool otvorena = false;
    // The document windows in their own order (so the last one matched ends on top), then the
    // free-standing windows.
    QList<QWidget*> forme = MdiForme();
    // Subwindows are skipped because their inner forms are already listed, and the contains test
    // keeps a form from being handled twice.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!qobject_cast<QMdiSubWindow*>(w) && !forme.contains(w))
            forme.append(w);
    for (QWidget* w : forme) {
        if (!w || w->objectName() != nazivForme)
            continue;
        otvorena = true;
        if (aktiviraj)
            Aktiviraj(w);
    }
    return otvorena;
}

bool UpitUUredjivanjuNaFormi(const QString& nazivForme, const QString& nazivUpita, bool aktiviraj) {
    bool uredjuje = false;
    try {
        for (QWidget* forma : MdiForme()) {
            if (!forma || forma->objectName() != nazivForme)
                continue;
            for (ado::TDataSet* ds : ado::registry::dataSetsOf(forma)) {
                if (ds->ClassName() == "TADOQuery" && ds->Name() == nazivUpita &&
                    ado::InEditModes(ds->State())) {
                    // The walk goes on after a hit, so with the flag several matching forms are
                    // activated in turn and the last one stays in front.
                    uredjuje = true;
                    if (aktiviraj)
                        Aktiviraj(forma);
                }
            }
        }
    } catch (const std::exception&) {
        // The walk ends with what it found.
    }
    return uredjuje;
}

void PozoviMetoduForme(QObject* forma, const QString& nazivMetode) {
    if (!forma)
        return;
    // indexOfMethod needs the normalized signature and also finds inherited methods. The direct
    // connection runs the method before this function returns.
    const QByteArray potpis = QMetaObject::normalizedSignature((nazivMetode + "()").toUtf8().constData());
    const int i = forma->metaObject()->indexOfMethod(potpis.constData());
    if (i >= 0)
        forma->metaObject()->method(i).invoke(forma, Qt::DirectConnection);
}

void IzvrsiSQLNaredbu(ado::TADOConnection& conn, const QString& sql, QString& greska) {
    greska.clear();
    try {
        conn.Execute(sql);
    } catch (const std::exception& e) {
        greska = QString::fromUtf8("GREŠKA U IZVRŠENJU SQL-a: \r\n\r\n") + TekstGreske(e);
    }
}

bool OsvjeziTrenutniZapis(ado::TCustomADODataSet& upit) {
    try {
        // A closed or empty query has no current row, so the server is not asked.
        if (!upit.Active() || upit.IsEmpty())
            return false;
        upit.RefreshRecord();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool POSIzdavanjeOtvorenoZaBlagajnu(const QString& nazivTabliceZaglavlja) {
    return OtvorenoZaBlagajnu(ProdajniEkrani, nazivTabliceZaglavlja);
}

bool POSRadniNaloziOtvorenoZaBlagajnu(const QString& nazivTabliceZaglavlja) {
    return OtvorenoZaBlagajnu({"TfrmPOSKnjizenjeRadniNalozi"}, nazivTabliceZaglavlja);
}

// Touch screens are included here, so adding BrojOtvorenihPOSFormiNovo to this count would count
// them twice.
int BrojOtvorenihPOSFormi() {
    return static_cast<int>(FormeKlase(ProdajniEkrani).size());
}

int BrojOtvorenihPOSFormiNovo() {
    return static_cast<int>(FormeKlase({"TfrmPOSKnjizenjeNovo"}).size());
}

int BrojOtvorenihPOSFormiRadnihNaloga() {
    return static_cast<int>(FormeKlase({"TfrmPOSKnjizenjeRadniNalozi"}).size());
}

bool ZatvoriPOSForme() {
    bool zatvoreno = true;
    for (QWidget* f :
         FormeKlase({"TfrmPOSKnjizenje", "TfrmPOSKnjizenjeNovo", "TfrmPOSKnjizenjeRadniNalozi"})) {
        auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
        // close() stands before the && so that a window that refuses does not stop the others from
        // being asked.
        zatvoreno = (sub ? sub->close() : f->close()) && zatvoreno;
    }
    return zatvoreno;
}

QWidget* PrvaOtvorenaFormaKlase(const char* klasa, bool aktiviraj) {
    const QList<QWidget*> forme = FormeKlase({klasa});
    if (forme.isEmpty())
        return nullptr;
    if (aktiviraj)
        Aktiviraj(forme.front());
    return forme.front();
}

} // namespace funkcije
