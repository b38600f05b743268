/*
 * Finds or opens the window in which a saved document is shown. The routes for documents read the
 * class, kind and unit from the stored header, then reuse a suitable open window or create the
 * form that a fixed table gives for the class. A new window is first placed in the MDI area, then
 * set to the unit, and the document is located last. For a cash invoice a clerk must sign in
 * before its new window is created. The e-invoice route works with one fixed form and starts the
 * sending once the invoice is found in it.
 */
#include "sales/dokumenti/OtvaranjeDokumenta.h"

#include "framework/FormHelpers.h"
#include "framework/FormRegistry.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "platform/ado/TADOQuery.h"
#include "sales/dokumenti/IzborDjelatnikaProdaje.h"
#include "sales/dokumenti/TfrmFakturiranjeGotovinskiRacuni.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenje.h"
#include "shell/MdiRegistry.h"

#include <QComboBox>
#include <QStringList>
#include <QUuid>

namespace sales::dokumenti {

namespace {

// What decides where a document is shown: klasa picks the form, naziv becomes the filter value of
// a new window, and dokumentID and jedinicaID are compared with what open windows show.
struct VrstaDokumenta {
    QString klasa, naziv, dokumentID, jedinicaID;
};

// The class, the kind's name, the kind and the unit of a saved header; an empty class when the
// header is not found.
VrstaDokumenta vrstaDokumenta(ado::TADOConnection& conn, const QString& zaglavljeID) {
    ado::TADOQuery q(nullptr, QStringLiteral("qVrsta"));
    q.SetConnection(&conn);
    // The kind must exist, while the class is joined loosely, so a kind without a class still
    // yields its name and unit.
    q.SQL.SetText(QStringLiteral(
        "SELECT k.Naziv AS Klasa, d.Naziv, z.DokumentFakturiranjaID, z.PoslovnaJedinicaID FROM "
        "FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID LEFT JOIN "
        "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE z.ID = CAST(:id AS uuid)"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(zaglavljeID);
    q.Open();
    if (q.IsEmpty())
        return {};
    return {q.FieldByName(QStringLiteral("Klasa")).AsString(),
            q.FieldByName(QStringLiteral("Naziv")).AsString(),
            q.FieldByName(QStringLiteral("DokumentFakturiranjaID")).AsString(),
            q.FieldByName(QStringLiteral("PoslovnaJedinicaID")).AsString()};
}

// The list is requeried first, because a document saved after the list was loaded would not be
// found in it. False means the list is closed or does not contain the document.
bool naDokumentu(framework::TfrmInheritZaglavljaStavkeOsnova& f, const QString& zaglavljeID) {
    if (!f.qZaglavlja->Active())
        return false;
    f.qZaglavlja->Requery();
    return f.qZaglavlja->Locate(QStringLiteral("ID"), zaglavljeID);
}

// The unit filter of a sales window set to the document's unit, its headers reopened.
void odaberiJedinicu(QWidget* w, const QString& jedinicaID) {
    // A window that is not a sales posting form is left alone, so the unit flag in the class table
    // has an effect only on forms that derive from it. A unit missing from the box also leaves the
    // filter as it was.
    auto* f = dynamic_cast<TfrmFakturiranjeKnjizenje*>(w);
    if (!f || jedinicaID.isEmpty() || !f->qZaglavlja->Active())
        return;
    const int i = framework::IndeksKljuca(f->cmbPoslovnaJedinica, jedinicaID);
    if (i < 0)
        return;
    f->cmbPoslovnaJedinica->setCurrentIndex(i);
    f->cmbPoslovnaJedinicaChange();
}

} // namespace

bool IdentificirajBlagajnika(ado::TADOConnection& conn, QWidget* owner) {
    funkcije::TfrmIzborPOSDjelatnika d(owner, conn, {}, OpcijeIzboraDjelatnikaProdaje());
    // The setting is compared as text: only exactly "True" switches the identifier on.
    d.InicijalnoUkljuciMagnetniIdentifikator =
        framework::dokumentServisi().PodatakRadneOrganizacije(
            QStringLiteral("InicijalnoUkljuciMagnetniIdentifikatorDjelatnika")) == QStringLiteral("True");
    const QString djelatnik =
        framework::ShowModal(d) == framework::mrOk ? d.DefaultFakturiraDjelatnikID : QString();
    // The call is made after a cancelled dialog too, then with an empty ID.
    gotovinskiServisi().PostaviDjelatnika(djelatnik);
    return !djelatnik.isEmpty();
}

QWidget* OtvoriDokumentUFormiKlase(ado::TADOConnection& conn, const QString& zaglavljeID,
                                   bool otvoreneBlagajne) {
    const VrstaDokumenta v = vrstaDokumenta(conn, zaglavljeID);
    // One row ties the document classes to a registered form name and to the module passed to the
    // new window.
    struct Forma {
        QStringList klase;
        const char* forma;
        const char* modul;
        bool jedinica; // the unit filter is set to the document's unit
    };
    // Classes are matched by their whole text, so "Primke" does not catch "Primke proizvodnje". No
    // class stands in two rows, so the order of the rows has no effect.
    static const Forma forme[] = {
        {{QStringLiteral("Prodaja"), QStringLiteral("Računi")}, "TfrmFakturiranjeKnjizenje", "Prodaja", true},
        {{QStringLiteral("Gotovinski računi")}, "TfrmFakturiranjeGotovinskiRacuni", "Prodaja", true},
        {{QStringLiteral("Prijemni list")}, "TfrmNabavaKnjizenje", "Nabava", true},
        {{QStringLiteral("Nabava")}, "TfrmNabavaNarudzbenicaDobavljacu", "Nabava", false},
        {{QStringLiteral("Primke po prodajnoj cijeni")}, "TfrmNabavaPrimkePoProdajnojCijeni", "Nabava", true},
        {{QStringLiteral("Prijemni listovi proizvodnje"), QStringLiteral("Izdatnice proizvodnje")},
         "TfrmProizvodnjaKnjizenje",
         "Proizvodnja",
         true},
        {{QStringLiteral("Primke proizvodnje")}, "TfrmProizvodnjaPredatnice", "Proizvodnja", true},
        {{QStringLiteral("Narudžbenice proizvodnji")},
         "TfrmProizvodnjaNarudzbeniceProizvodnji",
         "Proizvodnja",
         true},
        {{QStringLiteral("Primke"), QStringLiteral("Izdatnice"), QStringLiteral("Inventurne primke"),
          QStringLiteral("Inventurne izdatnice")},
         "TfrmSkladisnoKnjizenje",
         "Proizvodnja",
         true},
    };
    const bool blagajna = v.klasa == QStringLiteral("Gotovinski računi");
    // Each open cash window is brought forward and moved to the document, and the last one handled
    // is returned. No sign-in is asked on this path.
    if (blagajna && otvoreneBlagajne) {
        QWidget* prikazan = nullptr;
        for (QWidget* w : framework::OtvoreneForme())
            if (auto* f = dynamic_cast<TfrmFakturiranjeGotovinskiRacuni*>(w)) {
                shell::AktivirajFormu(f);
                naDokumentu(*f, zaglavljeID);
                prikazan = f;
            }
        if (prikazan)
            return prikazan;
    }
    for (const Forma& f : forme) {
        if (!f.klase.contains(v.klasa))
            continue;
        const QString ime = QString::fromLatin1(f.forma);
        // A form whose module is not part of this installation is not registered: nothing opens.
        if (!framework::FormRegistry::instance().hasForm(ime))
            return nullptr;
        QWidget* glavni = framework::izvjestaj::reportEnvironment().mainWindow;
        // The sign-in comes before the form is created, so a cancelled one leaves no window
        // behind.
        if (blagajna && !IdentificirajBlagajnika(conn, glavni))
            return nullptr;
        framework::FormArgs args;
        args.Modul = QString::fromLatin1(f.modul);
        args.VrijednostFiltera = v.naziv;
        QWidget* w = framework::FormRegistry::instance().create(ime, glavni, args);
        if (!w)
            return nullptr;
        shell::OtvoriMDIFormu(w);
        if (f.jedinica)
            odaberiJedinicu(w, v.jedinicaID);
        // Locating comes last because setting the unit reopens the headers, which would lose the
        // position.
        if (auto* d = dynamic_cast<framework::TfrmInheritZaglavljaStavkeOsnova*>(w);
            d && d->qZaglavlja->Active())
            d->qZaglavlja->Locate(QStringLiteral("ID"), zaglavljeID);
        return w;
    }
    return nullptr;
}

QWidget* OtvoriDokumentProdaje(ado::TADOConnection& conn, const QString& zaglavljeID) {
    const VrstaDokumenta v = vrstaDokumenta(conn, zaglavljeID);
    const QString ime = v.klasa == QStringLiteral("Gotovinski računi")
                            ? QStringLiteral("TfrmFakturiranjeGotovinskiRacuni")
                            : QStringLiteral("TfrmFakturiranjeKnjizenje");
    QWidget* prikazan = nullptr;
    const QList<QWidget*> otvorene = framework::OtvoreneForme();
    // Walking from the last window to the first makes the first matching window of the list the
    // one activated last and returned.
    for (int i = otvorene.size() - 1; i >= 0; --i) {
        auto* f = dynamic_cast<TfrmFakturiranjeKnjizenje*>(otvorene[i]);
        // The cast alone would also accept forms derived from the sales form, so the class name,
        // stripped of its namespace, must be equal too. The window's filter must stand on the
        // document's kind as well.
        if (!f ||
            QString::fromLatin1(f->metaObject()->className()).section(QStringLiteral("::"), -1) != ime ||
            !f->qFilter->Active() || f->qFilter->IsEmpty() ||
            !framework::IstiKljuc(f->qFilter->FieldByName(QStringLiteral("ID")).AsString(), v.dokumentID))
            continue;
        shell::AktivirajFormu(f);
        // Only the box is set and no change handler is called: the filter query already stands on
        // this kind, and naDokumentu does the requery.
        if (const int k = framework::IndeksKljuca(f->cmbFilter, v.dokumentID); k >= 0)
            f->cmbFilter->setCurrentIndex(k);
        naDokumentu(*f, zaglavljeID);
        prikazan = f;
    }
    return prikazan ? prikazan : OtvoriDokumentUFormiKlase(conn, zaglavljeID);
}

QWidget* PrikaziNastaliDokument(framework::TfrmInheritZaglavljaStavkeOsnova& forma,
                                const QString& zaglavljeID, bool otvoreneBlagajne) {
    ado::TADOQuery& z = *forma.qZaglavlja;
    const VrstaDokumenta v = vrstaDokumenta(*z.Connection(), zaglavljeID);
    // The form is reused only if its current row has both the kind and the unit of the new
    // document. The form must therefore still stand on the source header when this is called; a
    // closed or empty list leads to another window.
    if (z.Active() && !z.IsEmpty() &&
        framework::IstiKljuc(z.FieldByName(QStringLiteral("DokumentFakturiranjaID")).AsString(),
                             v.dokumentID) &&
        framework::IstiKljuc(z.FieldByName(QStringLiteral("PoslovnaJedinicaID")).AsString(), v.jedinicaID)) {
        naDokumentu(forma, zaglavljeID);
        return &forma;
    }
    return OtvoriDokumentUFormiKlase(*z.Connection(), zaglavljeID, otvoreneBlagajne);
}

void PosaljiERacunRacunaBlagajne(const QString& zaglavljeID, const QString& poslovnaJedinicaID,
                                 const QString& nazivDokumenta) {
    const QString ime = QStringLiteral("TfrmFakturiranjeKnjizenje");
    if (!framework::FormRegistry::instance().hasForm(ime))
        return;
    TfrmFakturiranjeKnjizenje* forma = nullptr;
    const QList<QWidget*> otvorene = framework::OtvoreneForme();
    // The loop runs backwards and overwrites forma, so the first such window of the list is the
    // one used below.
    for (int i = otvorene.size() - 1; i >= 0; --i) {
        auto* f = dynamic_cast<TfrmFakturiranjeKnjizenje*>(otvorene[i]);
        if (!f || QString::fromLatin1(f->metaObject()->className()).section(QStringLiteral("::"), -1) != ime)
            continue;
        shell::AktivirajFormu(f);
        forma = f;
    }
    if (!forma) {
        framework::FormArgs args;
        args.Modul = QStringLiteral("Prodaja");
        QWidget* w = framework::FormRegistry::instance().create(
            ime, framework::izvjestaj::reportEnvironment().mainWindow, args);
        // When the created widget is not a sales form it is deleted here, before it is placed in
        // the MDI area; deleting a null pointer does nothing.
        forma = dynamic_cast<TfrmFakturiranjeKnjizenje*>(w);
        if (!forma) {
            delete w;
            return;
        }
        shell::OtvoriMDIFormu(forma);
    }
    // The kind is set first, then the unit, and only then is the invoice looked for, as both
    // choices decide which headers the list holds.
    forma->postaviVrstuDokumenta(QStringLiteral("Klasa = 'Računi'"), nazivDokumenta.trimmed(), {});
    odaberiJedinicu(forma, poslovnaJedinicaID);
    // An ID that is not a UUID, or an invoice not in the list, stops before the sending; the
    // window stays open on the chosen kind and unit.
    if (QUuid::fromString(zaglavljeID).isNull() || !naDokumentu(*forma, zaglavljeID))
        return;
    forma->Pregledaj(QStringLiteral("SlanjeERacuna"));
}

} // namespace sales::dokumenti
