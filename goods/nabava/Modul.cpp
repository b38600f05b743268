/*
 * Binds form names to factory lambdas in the registry, which build a purchasing screen when the
 * registry calls them. Because the bodies run at opening time, whatever they read from
 * shellHooks(), such as the main connection, is the state at that moment and not at registration.
 * Plain screens take an owner and FormArgs and return a widget; the two document dialogs work
 * instead on a document form that is already open. The posting of receipt notes has no class of
 * its own here: it is the warehouse period form, given a description and then a row of date
 * buttons whose year choice reads the user's purchasing period.
 */
#include "goods/nabava/Modul.h"

#include "einvoice/registri/UvozXMLERacuna.h"
#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "funkcije/KnjizenjeRobnihDokumenata.h"
#include "goods/nabava/GumbiDatuma.h"
#include "goods/nabava/TfrmGeneriranjeNarudzbenice.h"
#include "goods/nabava/TfrmNabavaAzuriranjeNabavneCijeneTemeljemProsjecnogRUCa.h"
#include "goods/nabava/TfrmNabavaGeneriranjeDokumentaIzTxtDatoteke.h"
#include "goods/nabava/TfrmNabavaGodisnjaInicijalizacija.h"
#include "goods/nabava/TfrmNabavaIspisDokumenata.h"
#include "goods/nabava/TfrmNabavaIspisKnjigaUlaznihRacunaUDokumentima.h"
#include "goods/nabava/TfrmNabavaIspisRekapitulacijaPoreza.h"
#include "goods/nabava/TfrmNabavaIzvozUDBF.h"
#include "goods/nabava/TfrmNabavaIzvozUDBFProvjeraUskladjenosti.h"
#include "goods/nabava/TfrmNabavaKnjizenje.h"
#include "goods/nabava/TfrmNabavaNarudzbenicaDobavljacu.h"
#include "goods/nabava/TfrmNabavaPostavke.h"
#include "goods/nabava/TfrmNabavaPrimkePoProdajnojCijeni.h"
#include "goods/nabava/TfrmNabavaUnosAtributaRobe.h"
#include "goods/nabava/TfrmNabavaUnosPozicija.h"
#include "goods/nabava/TfrmNabavaUskladaNabavnihCijenaNaInternimDokumentima.h"
#include "goods/nabava/TfrmNabavaUvid.h"
#include "goods/nabava/TfrmNabavaUvozIzCSVa.h"
#include "goods/nabava/TfrmNabavaUvozIzDBFa.h"
#include "goods/skladiste/TfrmSkladisnoKnjizenjePerioda.h"
#include "platform/ado/TADOQuery.h"

#include <QFormLayout>
#include <QHBoxLayout>

namespace goods::nabava {

namespace {

// The period posting of receipt notes: the kinds of both receipt-note classes, every kind at once
// without the run's own messages.
const goods::skladiste::OpisKnjizenjaPerioda& KnjizenjePrijemnihListova() {
    // Built on the first call and kept until the program ends, so the reference stays valid
    // however long the form that receives it holds on to it.
    static const goods::skladiste::OpisKnjizenjaPerioda o{"Prijemni list",
                                                          "Nabava - Knjiženje prijemnih listova",
                                                          "Ukupno proknjiženih prijemnih listova / primki: ",
                                                          {{"", funkcije::kKnjiziPrijemneListove}},
                                                          "Primke po prodajnoj cijeni",
                                                          true,
                                                          "Nabava",
                                                          "Knjiženje prijemnih listova"};
    return o;
}

// The user's purchasing period (empty dates where it is not set).
std::pair<QDate, QDate> RazdobljeNabave(ado::TADOConnection& conn) {
    // The query has no owner and lives on the stack, so it is gone when the function returns; the
    // dates are copied into the pair before that.
    ado::TADOQuery p(nullptr, QStringLiteral("qPostavke"));
    p.SetConnection(&conn);
    p.SQL.SetText(
        QStringLiteral("SELECT p.KnjizenjeOdDatuma, p.KnjizenjeDoDatuma FROM NabavaPostavke p WHERE "
                       "p.UserID = :uid LIMIT 1"));
    // The user is taken from the same connection the query runs on, so the period always belongs
    // to the user of that connection.
    p.Parameters.ParamByName("uid").SetValue(framework::UidKorisnika(*p.Connection()));
    p.Open();
    // A user without a settings row gets two null QDate values. That is a normal result, not an
    // error, and the callback in DodajGumbePerioda returns the same pair when there is no
    // connection.
    if (p.IsEmpty())
        return {};
    // The order matters: first is the start of the period, second its end.
    return {p.FieldByName("KnjizenjeOdDatuma").AsDateTime().date(),
            p.FieldByName("KnjizenjeDoDatuma").AsDateTime().date()};
}

// "D", "G", "T", "J" beside the period of the receipt notes' posting; "G" takes the years of the
// purchasing period.
void DodajGumbePerioda(goods::skladiste::TfrmSkladisnoKnjizenjePerioda& d) {
    // The row is placed through the parent widget of the start date field, so the buttons depend
    // on that field sitting directly in a widget with a QFormLayout. With another kind of layout
    // the cast gives null and the form simply opens without the buttons.
    auto* forma = qobject_cast<QFormLayout*>(d.meOdDatuma->parentWidget()->layout());
    if (!forma)
        return;
    auto* red = new QHBoxLayout;
    // The empty label keeps the buttons in the column of the date fields. Adding the row also
    // hands the layout over to the form, so it is not deleted here.
    forma->addRow(QString(), red);
    ado::TADOConnection* conn = framework::shellHooks().connMain;
    // The lambda holds the connection pointer by value, because it can run after this function has
    // returned. The period is queried each time the lambda runs, not while the buttons are being
    // made.
    DodajGumbeDatuma(&d, red, d.meOdDatuma, d.meDoDatuma, QStringLiteral("DGTJ"),
                     [conn] { return conn ? RazdobljeNabave(*conn) : std::pair<QDate, QDate>{}; });
    // The stretch has to come after the buttons: it takes the remaining width and keeps them
    // together at the left.
    red->addStretch();
}

} // namespace

void registriraj(framework::FormRegistry& registar) {
    // An empty Modul falls back to "Nabava", while a given one is passed on as it is: Modul
    // "Prodaja" opens the same class for "Prodaja". The filter value goes to the form unchanged.
    registar.registerForm("TfrmNabavaKnjizenje", [](QWidget* owner, const framework::FormArgs& args) {
        return framework::CreateForm<TfrmNabavaKnjizenje>(
            owner, args.Modul.isEmpty() ? QStringLiteral("Nabava") : args.Modul, args.VrijednostFiltera);
    });
    registar.registerForm(
        "TfrmNabavaNarudzbenicaDobavljacu", [](QWidget* owner, const framework::FormArgs& args) {
            return framework::CreateForm<TfrmNabavaNarudzbenicaDobavljacu>(
                owner, args.Modul.isEmpty() ? QStringLiteral("Nabava") : args.Modul, args.VrijednostFiltera);
        });
    registar.registerForm(
        "TfrmNabavaPrimkePoProdajnojCijeni", [](QWidget* owner, const framework::FormArgs& args) {
            return framework::CreateForm<TfrmNabavaPrimkePoProdajnojCijeni>(
                owner, args.Modul.isEmpty() ? QStringLiteral("Nabava") : args.Modul, args.VrijednostFiltera);
        });
    // The goods attributes and storage positions of a document form's current item.
    registar.registerDocumentDialog("AtributiRobeStavke", [](QWidget& forma, double) {
        // The cast is done on a pointer, so a form of the wrong kind gives null and a clear
        // message instead of std::bad_cast. Reaching the throw means the dialog was called from a
        // form without items, which is a programming error. The number passed beside the form is
        // ignored, since the dialog gets everything from the form itself.
        auto* f = dynamic_cast<framework::TfrmInheritZaglavljaStavkeOsnova*>(&forma);
        if (!f)
            throw std::logic_error("AtributiRobeStavke: the form has no items");
        return OtvoriUnosAtributaRobe(*f);
    });
    registar.registerDocumentDialog("PozicijeStavke", [](QWidget& forma, double) {
        // The same precondition as for the attributes: only forms derived from the
        // header-and-items base can open the positions.
        auto* f = dynamic_cast<framework::TfrmInheritZaglavljaStavkeOsnova*>(&forma);
        if (!f)
            throw std::logic_error("PozicijeStavke: the form has no items");
        return OtvoriUnosPozicija(*f);
    });
    registar.registerForm("TfrmNabavaIspisRekapitulacijaPoreza",
                          [](QWidget* owner, const framework::FormArgs&) {
                              return framework::CreateForm<TfrmNabavaIspisRekapitulacijaPoreza>(owner);
                          });
    // Only the module reaches this form; a filter value in the arguments has no effect.
    registar.registerForm("TfrmNabavaIspisKnjigaUlaznihRacunaUDokumentima",
                          [](QWidget* owner, const framework::FormArgs& args) {
                              return framework::CreateForm<TfrmNabavaIspisKnjigaUlaznihRacunaUDokumentima>(
                                  owner, args.Modul.isEmpty() ? QStringLiteral("Nabava") : args.Modul);
                          });
    registar.registerForm("TfrmNabavaGodisnjaInicijalizacija",
                          [](QWidget* owner, const framework::FormArgs&) {
                              return framework::CreateForm<TfrmNabavaGodisnjaInicijalizacija>(owner);
                          });
    registar.registerForm(
        "TfrmNabavaAzuriranjeNabavneCijeneTemeljemProsjecnogRUCa",
        [](QWidget* owner, const framework::FormArgs&) {
            return framework::CreateForm<TfrmNabavaAzuriranjeNabavneCijeneTemeljemProsjecnogRUCa>(owner);
        });
    registar.registerForm(
        "TfrmNabavaUskladaNabavnihCijenaNaInternimDokumentima",
        [](QWidget* owner, const framework::FormArgs&) {
            return framework::CreateForm<TfrmNabavaUskladaNabavnihCijenaNaInternimDokumentima>(owner);
        });
    // The default module here is "Prodaja", not "Nabava" as in the other entries that have a
    // default. A caller that wants the purchasing variant must name the module.
    registar.registerForm("TfrmNabavaIzvozUDBF", [](QWidget* owner, const framework::FormArgs& args) {
        return framework::CreateForm<TfrmNabavaIzvozUDBF>(
            owner, args.Modul.isEmpty() ? QStringLiteral("Prodaja") : args.Modul);
    });
    registar.registerForm("TfrmGeneriranjeNarudzbenice", [](QWidget* owner, const framework::FormArgs& args) {
        return framework::CreateForm<TfrmGeneriranjeNarudzbenice>(
            owner, args.Modul.isEmpty() ? QStringLiteral("Nabava") : args.Modul);
    });
    registar.registerForm("TfrmNabavaGeneriranjeDokumentaIzTxtDatoteke", [](QWidget* owner,
                                                                            const framework::FormArgs& args) {
        // The value is passed on only when its name is exactly "VrstaDokumenta". With any other
        // name the form gets an empty string, so a value meant for something else is never taken
        // for a document kind.
        return framework::CreateForm<TfrmNabavaGeneriranjeDokumentaIzTxtDatoteke>(
            owner, args.nazivNacina == QLatin1String("VrstaDokumenta") ? args.vrijednostNacina : QString());
    });
    // The module is fixed for this import and the two DBF imports below; Modul in the arguments is
    // not looked at.
    registar.registerForm("TfrmNabavaUvozIzCSVa", [](QWidget* owner, const framework::FormArgs&) {
        return framework::CreateForm<TfrmNabavaUvozIzCSVa>(owner, QStringLiteral("Nabava"));
    });
    registar.registerForm("TfrmNabavaUvozIzDBFa", [](QWidget* owner, const framework::FormArgs&) {
        return framework::CreateForm<TfrmNabavaUvozIzDBFa>(owner, QStringLiteral("Nabava"));
    });
    registar.registerForm("TfrmNabavaUvozIzDBFaUgostitelji", [](QWidget* owner, const framework::FormArgs&) {
        return framework::CreateForm<TfrmNabavaUvozIzDBFaUgostitelji>(owner, QStringLiteral("Nabava"));
    });
    registar.registerForm("TfrmNabavaIzvozUDBFProvjeraUskladjenosti",
                          [](QWidget* owner, const framework::FormArgs& args) {
                              return framework::CreateForm<TfrmNabavaIzvozUDBFProvjeraUskladjenosti>(
                                  owner, args.Modul.isEmpty() ? QStringLiteral("Nabava") : args.Modul);
                          });
    // The return type is written out because the two returns, nullptr and a form pointer, would
    // not deduce to one type.
    registar.registerForm("TfrmNabavaPostavke", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
        ado::TADOConnection* conn = framework::shellHooks().connMain;
        // The form takes the connection by reference, so it cannot be built without one. The
        // opener gets null and must be ready for it.
        if (!conn)
            return nullptr;
        return framework::CreateForm<TfrmNabavaPostavke>(owner, *conn);
    });
    registar.registerForm("TfrmNabavaUvid", [](QWidget* owner, const framework::FormArgs& args) {
        return framework::CreateForm<TfrmNabavaUvid>(owner, args.Modul.isEmpty() ? QStringLiteral("Nabava")
                                                                                 : args.Modul);
    });
    registar.registerForm("TfrmNabavaIspisDokumenata", [](QWidget* owner, const framework::FormArgs&) {
        return framework::CreateForm<TfrmNabavaIspisDokumenata>(owner);
    });
    registar.registerForm(
        "TfrmNabavaKnjizenjePrijemnihListova", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            // This is the general warehouse form; the description is what makes it post receipt
            // notes.
            auto* d = framework::CreateForm<goods::skladiste::TfrmSkladisnoKnjizenjePerioda>(
                owner, KnjizenjePrijemnihListova());
            // The buttons attach to the form's own date fields, so they can be added only after it
            // is built. If creation gave null, that null is returned as it is.
            if (d)
                DodajGumbePerioda(*d);
            return d;
        });
    // The tab's "Uvoz podataka iz eRačuna": the chosen e-invoice files into the register of incoming
    // e-invoices; the ribbon asks the right and shows it modally.
    registar.registerForm("TfrmNabavaUvozPodatakaIzERacuna", [](QWidget* owner, const framework::FormArgs&) {
        // Built with plain new, unlike the other forms here, which go through
        // framework::CreateForm. Anything added to CreateForm will therefore not reach this
        // screen.
        return new einvoice::registri::TfrmNabavaUvozPodatakaIzERacuna(
            owner, QStringLiteral("FinancijskoUlazniERacuni"));
    });
}

} // namespace goods::nabava
