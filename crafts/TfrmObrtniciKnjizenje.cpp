/*
 * Runs the posting screen's own work around saving, deleting and moving through voucher items.
 * Before an item is saved its account and description are checked; once it is saved, the matching
 * with an invoice, the VAT or daily turnover book, the receipts-and-expenses entry and the
 * template offer follow in that order. Closing an invoice is a round trip: leaving the partner
 * column opens a dialog, its choice comes back to ZatvoriRacun, which leaves the invoice and
 * amounts in fields and posts, and qStavkeAfterPost reads those fields. The VAT share waits in two
 * optional fields until OtvoriKPI proposes a new entry.
 */
#include "crafts/TfrmObrtniciKnjizenje.h"

#include "crafts/KnjigeObrtnika.h"

#include "crafts/IspisTemeljnice.h"
#include "crafts/KnjigaPrimitaka.h"
#include "crafts/Pomocne.h"
#include "crafts/PredlosciObrtnika.h"
#include "crafts/TemeljnicaObrtnika.h"
#include "crafts/TfrmObrtniciDnevniPromet.h"
#include "crafts/TfrmObrtniciKPI.h"
#include "crafts/TfrmObrtniciZatvaranjeRacuna.h"
#include "framework/EAbort.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDBGrid.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/TfrmInheritZaglavljaStavkeGrid.h"
#include "framework/Upit.h"
#include "ledger/Knjige.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <exception>
#include <memory>
#include <utility>

namespace crafts {

namespace {

// NULL becomes a null string, for which isEmpty() is true, so callers need one test for a missing
// and an empty value.
QString tekst(const ado::TDataSet& d, const char* polje) {
    const ado::TField& f = d.FieldByName(QLatin1String(polje));
    return f.IsNull() ? QString() : f.AsString();
}

// A NULL amount is read as a default Currency, so an item with one side unfilled can be compared
// and passed on without a null test at each use.
rtl::Currency iznos(const ado::TDataSet& d, const char* polje) {
    const ado::TField& f = d.FieldByName(QLatin1String(polje));
    return f.IsNull() ? rtl::Currency() : f.AsCurrency();
}

} // namespace

// The base constructor gets the craftsmen's books and runs first; the body relies on the panels,
// pages and queries it leaves behind.
TfrmObrtniciKnjizenje::TfrmObrtniciKnjizenje(QWidget* owner, const QString& modul, const QString& filter)
    : TfrmKnjizenjeTemeljnica(owner, modul, filter, ledger::Obrtnici()) {
    PitanjeBrisanjaZaglavlja = QStringLiteral("Želite obrisati odabrano zaglavlje sa stavkama?");
    btnKPI = new QPushButton(QStringLiteral("&KPI/PE"), pnlStavkeCommand);
    btnKPI->setObjectName(QStringLiteral("btnKPI"));
    btnKPI->setAutoDefault(false);
    // The button is already a child of the panel, so without a layout it still exists and is
    // merely not placed by one.
    if (pnlStavkeCommand->layout())
        pnlStavkeCommand->layout()->addWidget(btnKPI);
    btnBLA = new QPushButton(QStringLiteral("&BLA"), pnlStavkeCommand);
    btnBLA->setObjectName(QStringLiteral("btnBLA"));
    btnBLA->setAutoDefault(false);
    if (pnlStavkeCommand->layout())
        pnlStavkeCommand->layout()->addWidget(btnBLA);
    framework::On(btnBLA, &QPushButton::clicked, this, [this] { OtvoriBLA(); });
    // A template is kept on the way back to the headers page, when the items typed after the
    // question are in the voucher too. The flags are tested first, so an ordinary page change does
    // nothing. The work runs inside Guard because an exception must not leave a Qt slot.
    connect(pcZaglavljaStavke, &QTabWidget::currentChanged, this, [this](int i) {
        if (pcZaglavljaStavke->widget(i) == tsZaglavlja && (SpremiBezPartnera || SpremiSPartnerom))
            framework::Guard([this] { SpremiPredlozak(); });
    });
    NatpisiGumbaKnjiga(QStringLiteral("&URA"), QStringLiteral("&IRA"));
    framework::On(btnKPI, &QPushButton::clicked, this, [this] { OtvoriKPI(); });
    btnPregled = new QPushButton(QStringLiteral("&Pregled"), pnlStavkeCommand);
    btnPregled->setObjectName(QStringLiteral("btnPregled"));
    btnPregledZaglavlja = new QPushButton(QStringLiteral("&Pregled"), pnlZaglavljaCommand);
    btnPregledZaglavlja->setObjectName(QStringLiteral("btnPregledZaglavlja"));
    // Both buttons print the current voucher through the same handler; each goes into the layout
    // of its own panel.
    for (QPushButton* b : {btnPregled, btnPregledZaglavlja}) {
        b->setAutoDefault(false);
        if (b->parentWidget()->layout())
            b->parentWidget()->layout()->addWidget(b);
        framework::On(b, &QPushButton::clicked, this, [this] { Ispisi(); });
    }
    // The vouchers' list names the first item's partner and cost centre together, shown for the
    // documents of invoices only.
    qZaglavlja->SQL.SetText(TemeljnicaObrtnika::SqlZaglavlja(qZaglavlja->SQL.Text()));
    // Assigning AfterOpen replaces the handler already there, so that one is copied and called
    // first. Without the copy, whatever was set up on opening before would be lost.
    auto nakonOtvaranja = qZaglavlja->AfterOpen;
    qZaglavlja->AfterOpen = [this, nakonOtvaranja](ado::TDataSet& d) {
        if (nakonOtvaranja)
            nakonOtvaranja(d);
        // The fields are set up at each opening, so the visibility follows the document current at
        // that moment. PPMT takes the place of the plain partner column, which stays hidden for
        // the other documents too.
        ado::TField& ppmt = d.FieldByName(QStringLiteral("PPMT"));
        ppmt.SetDisplayLabel(QStringLiteral("Poslovni partner / Profitni centar / mjesto troška"));
        ppmt.SetReadOnly(true);
        d.FieldByName(QStringLiteral("PoslovniPartner")).SetVisible(false);
        const QString opis = opisDokumenta();
        ppmt.SetVisible(opis == QLatin1String("IRA") || opis == QLatin1String("URA"));
    };
}

// Prints the current voucher after the right to view is checked; with no voucher to print it
// returns without a message.
void TfrmObrtniciKnjizenje::Ispisi() {
    if (!framework::ProvjeriPravoModula(QString::fromUtf8(knjiga().modul), QStringLiteral("Pregled"), true))
        return;
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Qt keeps override cursors on a stack, so the one set above needs exactly one restore. The
    // scope guard does it even when the printing throws.
    const auto kraj = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    IspisiTemeljnicu(this, *qZaglavlja->Connection(), tekst(*qZaglavlja, "ID"),
                     framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("Naziv")));
}

// Turns the flag into the book's name, so this question and the "BLA" one in OtvoriBLA come from
// the same function.
QString TfrmObrtniciKnjizenje::PitanjeKnjige(bool ura, const QString& opisDokumenta,
                                             const QString& opisKonta) const {
    return PitanjeKnjigeObrtnika(ura ? QStringLiteral("URA") : QStringLiteral("IRA"), opisDokumenta,
                                 opisKonta);
}

// Empty when no document is chosen. The comparisons with "Dugovni" and "Potražni" then fail, so
// neither a template nor a closing is offered.
QString TfrmObrtniciKnjizenje::tipDokumenta() const {
    if (!qFilter->Active() || qFilter->IsEmpty())
        return {};
    return TemeljnicaObrtnika(*qZaglavlja->Connection()).TipDokumenta(qFilter->FieldByName("ID").AsString());
}

void TfrmObrtniciKnjizenje::OtvoriBLA() {
    if (!framework::ProvjeriPravoModula(QString::fromUtf8(knjiga().modul), QStringLiteral("Izmjena"), true))
        return;
    // The book's entry hangs on the item's ID, so the item must be saved. A row still being typed
    // or changed gets the same message as no row.
    if (!qStavke->Active() || qStavke->IsEmpty() || qStavke->State() != ado::dsBrowse) {
        framework::ShowMessage(QStringLiteral("Nije odabrana niti jedna stavka."));
        return;
    }
    const QString pitanje =
        PitanjeKnjigeObrtnika(QStringLiteral("BLA"), opisDokumenta(), opisKonta(tekst(*qStavke, "KontoID")));
    // An empty question means there is nothing to confirm, and the dialog is prepared at once.
    if (!pitanje.isEmpty() && !framework::AskedYes(pitanje))
        return;
    // Pripremi can give back no dialog, in which case nothing is shown. The unique_ptr frees the
    // dialog once the modal run ends.
    std::unique_ptr<TfrmObrtniciDnevniPromet> dlg(
        TfrmObrtniciDnevniPromet::Pripremi(this, tekst(*qStavke, "ID")));
    if (dlg)
        framework::ShowModal(*dlg);
}

void TfrmObrtniciKnjizenje::OtvoriKPI() {
    if (!framework::ProvjeriPravoModula(QString::fromUtf8(knjiga().modul), QStringLiteral("Izmjena"), true))
        return;
    if (!qStavke->Active() || qStavke->IsEmpty() || qStavke->State() != ado::dsBrowse) {
        framework::ShowMessage(QStringLiteral("Nije odabrana niti jedna stavka."));
        return;
    }
    ado::TADOConnection& conn = *qZaglavlja->Connection();
    const KnjigaPrimitaka knjiga(conn);
    const QString stavka = tekst(*qStavke, "ID");
    RedKPI red;
    // An item that already has an entry gets that one opened; a new one is proposed from the item
    // only when none is found.
    if (const std::optional<RedKPI> postojeci = knjiga.Postojeci(stavka)) {
        red = *postojeci;
    } else {
        // The VAT a closing carried goes into this entry only. An entry whose VAT needs the rate
        // the user has not set is not begun: he is told where to set it.
        try {
            red = knjiga.Predlozi(stavka, FPorez22, FPretporez22MSO);
        } catch (const std::exception& e) {
            framework::ShowMessage(QString::fromUtf8(e.what()));
            return;
        }
        // Cleared once a proposal has taken them, so that this invoice's VAT does not go into a
        // later entry as well. When the proposal fails, the method has returned before this point
        // and the shares are still there for another try.
        FPorez22.reset();
        FPretporez22MSO.reset();
    }
    // The dialog changes the item's two amounts through this callback. Its Post goes through the
    // same checks and follow-up work as a save made in the grid.
    TfrmObrtniciKPI dlg(this, conn, red, iznos(*qStavke, "Dugovni"), iznos(*qStavke, "Potrazni"),
                        [this](rtl::Currency d, rtl::Currency p) {
                            qStavke->Edit();
                            qStavke->FieldByName("Dugovni").SetValue(QVariant::fromValue(d));
                            qStavke->FieldByName("Potrazni").SetValue(QVariant::fromValue(p));
                            qStavke->Post();
                        });
    framework::ShowModal(dlg);
}

// The caller must have an item with a partner and an account, as grdStavkeColExit checks. The year
// is that of the posting date and only without one today's: with a posting date in December 2023
// the items of 2023 are searched, even if the user works in January 2024.
QDialog* TfrmObrtniciKnjizenje::OtvoriZatvaranje() {
    ZatvaranjeRacuna zatvaranje(*qZaglavlja->Connection());
    std::vector<OtvorenaStavka> stavke = zatvaranje.Protustavke(
        radnaOrganizacija(), tekst(*qStavke, "PoslovniPartnerID"), tekst(*qStavke, "KontoID"),
        postavke().KnjizenjeOdDatuma.isValid() ? postavke().KnjizenjeOdDatuma.year()
                                               : QDate::currentDate().year());
    if (stavke.empty()) {
        framework::ShowMessage(QStringLiteral("Nema protustavaka za zatvaranje."));
        return nullptr;
    }
    // The dialog is not modal and deletes itself on closing, so the returned pointer holds only
    // while it is open.
    auto* dlg = new TfrmObrtniciZatvaranjeRacuna(this, std::move(stavke));
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->show();
    return dlg;
}

// The dialog calls this when the choice is confirmed. True lets it close; false keeps it open with
// the amounts as typed.
bool TfrmObrtniciKnjizenje::ZatvoriRacun(const OtvorenaStavka& racun, rtl::Currency dugovni,
                                         rtl::Currency potrazni) {
    // The matching takes no more than the invoice has open: checked before the item is saved, so
    // that a refusal leaves the item as it was.
    const QString preko =
        ZatvaranjeRacuna(*qStavke->Connection()).ProvjeriOtvoreno(racun.ID, dugovni, potrazni);
    if (!preko.isEmpty()) {
        framework::ShowMessage(preko);
        return false;
    }
    // A row already being inserted or changed keeps its state; only a browsed one has to be put
    // into edit before its fields are set.
    if (!ado::InEditModes(qStavke->State()))
        qStavke->Edit();
    qStavke->FieldByName("Opis").SetAsString(racun.Opis);
    qStavke->FieldByName("Dugovni").SetValue(QVariant::fromValue(dugovni));
    qStavke->FieldByName("Potrazni").SetValue(QVariant::fromValue(potrazni));
    const ZatvaranjeRacuna::Udio u = ZatvaranjeRacuna::UdioRacuna(racun, dugovni, potrazni);
    // All of this must be set before Post, because qStavkeAfterPost runs within it: it matches
    // with the stored invoice and amounts, and the entry it may open takes the VAT shares.
    FZatvaranjeDug = dugovni;
    FZatvaranjePot = potrazni;
    FPretporez22MSO = u.Pretporez;
    FPorez22 = u.Porez;
    FZatvaranjeRacunID = racun.ID;
    FZatvoriStavku = true;
    zatvaranjeNijeUspjelo_ = false;
    framework::Guard([this] { qStavke->Post(); });
    // Cleared whatever the post did. Left set, it would have the next ordinary item matched with
    // this invoice.
    FZatvoriStavku = false;
    // Two refusals are told apart here. A save that was stopped leaves the row in edit or insert,
    // so the state is not dsBrowse. A matching that failed came after a good save, so the state
    // looks right and only the flag tells of it.
    const bool zatvoreno = qStavke->State() == ado::dsBrowse && !zatvaranjeNijeUspjelo_;
    if (zatvoreno) {
        // The open parts the matching left, shown on the item it stays on.
        const QString id = tekst(*qStavke, "ID");
        // Requery reads the rows anew and may lose the place, so the ID is taken beforehand and
        // the item is found again by it.
        framework::Guard([&] {
            qStavke->Requery();
            qStavke->Locate(QStringLiteral("ID"), id, {});
        });
    }
    return zatvoreno;
}

// The checks run from the craftsmen's own to the ledger's, and the question about a repeated
// description comes last, so the user is not asked about an item that would be refused anyway.
void TfrmObrtniciKnjizenje::qStavkeBeforePost(ado::TDataSet& d) {
    const TemeljnicaObrtnika model(*qStavke->Connection());
    TemeljnicaObrtnika::Stavka s{Kljuc(tekst(d, "ID")),
                                 Kljuc(tekst(d, "KontoID")),
                                 tekst(d, "PoslovniPartnerID"),
                                 tekst(d, "MjestoTroskaID"),
                                 iznos(d, "Dugovni"),
                                 iznos(d, "Potrazni"),
                                 d.State() == ado::dsEdit,
                                 Kljuc(d.FieldByName("KontoID").OldValue().toString()),
                                 {},
                                 {}};
    // The two descriptions start out empty and are looked up only when the account changes, which
    // spares the lookups on other saves.
    if (TemeljnicaObrtnika::MijenjaKonto(s)) {
        s.OpisStarogKonta = opisKonta(s.StariKontoID);
        s.OpisNovogKonta = opisKonta(s.KontoID);
    }
    if (const framework::Odbijanje o = model.ProvjeriStavku(s)) {
        framework::ShowMessage(o.poruka);
        framework::Abort();
    }
    TfrmKnjizenjeTemeljnica::qStavkeBeforePost(d);
    if (!qFilter->Active() || qFilter->IsEmpty())
        return;
    // The year is that of the voucher, not today's. In a closing, the description compared is the
    // invoice's, which ZatvoriRacun has just put in; answering no stops that post, and
    // ZatvoriRacun then returns false.
    const QString isti =
        model.IstiOpis(radnaOrganizacija(), qFilter->FieldByName("ID").AsString(),
                       tekst(d, "PoslovniPartnerID"), tekst(d, "Opis"), tekst(*qZaglavlja, "ID"),
                       qZaglavlja->FieldByName("Datum").AsDateTime().date().year());
    if (!isti.isEmpty() &&
        !framework::AskedYes(QStringLiteral("Već postoji dokument s takvim opisom knjiženja:\r\n\r\n") +
                             isti + QStringLiteral("\r\n") +
                             QStringLiteral("Ipak želite spremiti ovu stavku?")))
        framework::Abort();
}

// Works from the current item, which qStavkeAfterPost has just seen saved as the voucher's first.
// Its document, account and partner pick the template.
void TfrmObrtniciKnjizenje::PonudiPredlozak() {
    ado::TADOConnection& conn = *qStavke->Connection();
    const std::optional<ledger::knjizenje::Predlozak> p =
        NadjiPredlozak(conn, qFilter->FieldByName("ID").AsString(), tekst(*qStavke, "KontoID"),
                       tekst(*qStavke, "PoslovniPartnerID"));
    // A template without lines counts as none. The answers only set one of two flags here;
    // SpremiPredlozak does the saving later.
    if (!p || p->Linije.isEmpty()) {
        if (framework::AskedYes(QStringLiteral("Nema predloška.\r\nUpamtiti temeljnicu kao predložak?"))) {
            if (framework::AskedYes(QStringLiteral("Upamtiti poslovnog partnera?")))
                SpremiSPartnerom = true;
            else
                SpremiBezPartnera = true;
        }
        return;
    }
    if (!framework::AskedYes(QStringLiteral("Dodati po predlošku?")))
        return;
    // Both amounts are read before the loop, since Append makes the new, still empty row the
    // current one.
    const rtl::Currency dug = iznos(*qStavke, "Dugovni"), pot = iznos(*qStavke, "Potrazni");
    // While this is set, qStavkeAfterPost stops after the base's part, so the added rows open no
    // books and offer no further template. The scope guard clears it on the early return as well.
    PrimjenaPredloska = true;
    const auto kraj = qScopeGuard([this] { PrimjenaPredloska = false; });
    for (const ledger::knjizenje::LinijaPredloska& l : p->Linije) {
        // One amount of the first item is the base for both sides of the line. With a first item
        // of 100 debit and 0 credit, a line with Dugovna set computes both sides from 100, and a
        // line without it from 0.
        const rtl::Currency prvi = l.Dugovna ? dug : pot;
        qStavke->Last();
        qStavke->Append();
        qStavke->FieldByName("KontoID").SetAsString(Kljuc(l.KontoID));
        qStavke->FieldByName("Dugovni").SetAsCurrency(ledger::knjizenje::IznosLinije(l.Dugovni, prvi));
        qStavke->FieldByName("Potrazni").SetAsCurrency(ledger::knjizenje::IznosLinije(l.Potrazni, prvi));
        // A row its checks refuse (their message shown) stops here and stays for input.
        try {
            qStavke->Post();
        } catch (const ado::EAbort&) {
            return;
        }
    }
}

void TfrmObrtniciKnjizenje::SpremiPredlozak() {
    // The choice is copied and both flags cleared before the saving, so a failure is not repeated
    // at each later return to the headers page.
    const bool sPartnerom = SpremiSPartnerom;
    SpremiBezPartnera = SpremiSPartnerom = false;
    if (qZaglavlja->Active() && !qZaglavlja->IsEmpty())
        ZapamtiPredlozak(*qZaglavlja->Connection(), tekst(*qZaglavlja, "ID"), sPartnerom);
}

void TfrmObrtniciKnjizenje::qStavkeAfterPost(ado::TDataSet& d) {
    // Taken before the base handler runs, so nothing that handler does to the state or the row can
    // change the answer.
    const bool novaPrva = qStavkeState == ado::dsInsert && d.FieldByName("RedniBroj").AsInteger() == 1;
    // The item's own save ends first, so that the matching and the entries stand on their own.
    TfrmInheritZaglavljaStavkeGrid::qStavkeAfterPost(d);
    if (PrimjenaPredloska)
        return;
    if (FZatvoriStavku) {
        // The item is already saved here, so an error is caught and shown instead of leaving Post
        // as if the save had failed. The flag reports it to ZatvoriRacun, and the return keeps the
        // books and the entry from opening for an unmatched payment.
        try {
            ZatvaranjeRacuna(*qZaglavlja->Connection())
                .Zatvori(radnaOrganizacija(), tekst(d, "ID"), FZatvaranjeRacunID, FZatvaranjeDug,
                         FZatvaranjePot, [](const QString& poruka) { framework::ShowMessage(poruka); });
        } catch (const std::exception& e) {
            zatvaranjeNijeUspjelo_ = true;
            framework::ShowException(e);
            return;
        }
    }
    // A daily turnover's item opens its own book, not the outgoing invoices'.
    if (opisDokumenta() == QStringLiteral("BLA") && opisKonta(tekst(d, "KontoID")) == QStringLiteral("BLA"))
        OtvoriBLA();
    else
        OtvoriKnjigeStavke(d);
    // Comes after the matching, so in a closing the VAT shares are carried into an entry only once
    // the invoice has been matched.
    if (KnjigaPrimitaka(*qZaglavlja->Connection()).OtvaraSe(tekst(d, "ID")))
        OtvoriKPI();
    // Stands last because the template's rows move the current row away from this item, on which
    // the steps above depend.
    if (novaPrva && !postavke().Predlosci && tipDokumenta() == QStringLiteral("Dugovni"))
        PonudiPredlozak();
}

void TfrmObrtniciKnjizenje::grdStavkeColExit() {
    TfrmKnjizenjeTemeljnica::grdStavkeColExit();
    const ado::TField* polje = grdStavke->SelectedField();
    if (!polje || polje->FieldName() != QStringLiteral("PoslovniPartner") || !qStavke->Active() ||
        tekst(*qStavke, "PoslovniPartnerID").isEmpty() || tekst(*qStavke, "KontoID").isEmpty())
        return;
    // Only a payment still wholly open, in a credit document.
    if (iznos(*qStavke, "DugovniOtvoren") != iznos(*qStavke, "Dugovni") ||
        iznos(*qStavke, "PotrazniOtvoren") != iznos(*qStavke, "Potrazni") ||
        tipDokumenta() != QStringLiteral("Potražni"))
        return;
    OtvoriZatvaranje();
}

void TfrmObrtniciKnjizenje::qZaglavljaBeforeDelete(ado::TDataSet& d) {
    TfrmKnjizenjeTemeljnica::qZaglavljaBeforeDelete(d);
    // Read while the row still exists, and after the base, so a delete the base stops by an
    // exception leaves no key behind.
    brisanoZaglavlje_ = Kljuc(d.FieldByName("ID").AsString());
}

void TfrmObrtniciKnjizenje::qZaglavljaAfterDelete(ado::TDataSet& d) {
    // The key is taken and cleared in one step, before anything can throw, so a later delete
    // cannot meet an old one.
    const QString id = std::exchange(brisanoZaglavlje_, QString());
    TfrmKnjizenjeTemeljnica::qZaglavljaAfterDelete(d);
    const QString poruka = OdvojiERacune(*qZaglavlja->Connection(), id);
    if (!poruka.isEmpty())
        framework::ShowMessage(poruka);
}

void TfrmObrtniciKnjizenje::qStavkeBeforeDelete(ado::TDataSet& d) {
    TfrmKnjizenjeTemeljnica::qStavkeBeforeDelete(d);
    brisanaStavka_ = Kljuc(d.FieldByName("ID").AsString());
}

void TfrmObrtniciKnjizenje::qStavkeAfterDelete(ado::TDataSet& d) {
    const QString id = std::exchange(brisanaStavka_, QString());
    TfrmKnjizenjeTemeljnica::qStavkeAfterDelete(d);
    // The same pair of steps as for a voucher, but the voucher argument stays empty and only the
    // item's key is given.
    const QString poruka = OdvojiERacune(*qStavke->Connection(), {}, id);
    if (!poruka.isEmpty())
        framework::ShowMessage(poruka);
}

// Depends on its arguments alone. For a "Potražni" document and a "Dugovni" account, arriving in
// "Dugovni" gives "Potrazni"; if both are "Dugovni", arriving in "Potrazni" gives "+". Column
// names are spelled without the diacritic that the type has.
QString TfrmObrtniciKnjizenje::StupacNakonTaba(const QString& dolazak, const QString& tipKonta,
                                               const QString& tipDokumenta, bool partnerUredljiv,
                                               bool mjestoUredljiv) {
    const bool istiTip = !tipKonta.isEmpty() && tipKonta == tipDokumenta;
    if (istiTip && dolazak == QLatin1String("Potrazni"))
        return QStringLiteral("+");
    // Both types must be known: an empty one also makes istiTip false, but says nothing about a
    // difference.
    if (!istiTip && !tipKonta.isEmpty() && !tipDokumenta.isEmpty() && dolazak == QLatin1String("Dugovni"))
        return QStringLiteral("Potrazni");
    // The partner goes before the cost centre, and the description is what remains when neither
    // can be edited.
    if (dolazak == QLatin1String("NazivKonta"))
        return partnerUredljiv ? QStringLiteral("PoslovniPartner")
                               : (mjestoUredljiv ? QStringLiteral("MjestoTroska") : QStringLiteral("Opis"));
    return {};
}

void TfrmObrtniciKnjizenje::FormKeyUp(int& key, Qt::KeyboardModifiers shift) {
    // The key is passed by reference and the base may change it, so the released key is kept
    // first. Shift+Tab is left alone, or going back would be sent forward again.
    const int pusteno = key;
    TfrmKnjizenjeTemeljnica::FormKeyUp(key, shift);
    if (pusteno != Qt::Key_Tab || (shift & Qt::ShiftModifier))
        return;
    QWidget* fokus = QApplication::focusWidget();
    // The form sees Tab released in other controls too, so the grid itself must have the focus. By
    // then the cursor has moved, and the selected field is the column arrived in.
    if (fokus != grdStavke || !qStavke->Active() || tekst(*qStavke, "KontoID").isEmpty())
        return;
    const ado::TField* polje = grdStavke->SelectedField();
    if (!polje)
        return;
    const TemeljnicaObrtnika::VrstaKonta k =
        TemeljnicaObrtnika(*qStavke->Connection()).Konto(tekst(*qStavke, "KontoID"));
    const QString &tipKonta = k.Tip, &vrsta = k.Vrsta;
    const QString cilj =
        StupacNakonTaba(polje->FieldName(), tipKonta, tipDokumenta(), vrsta == QLatin1String("Analitički"),
                        vrsta == QLatin1String("Mjesto troška"));
    // Columns without a field are skipped, and a name not among the columns leaves the selection
    // where it is.
    const auto odaberi = [this](const QString& ime) {
        for (int c = 0; c < grdStavke->ColumnCount(); ++c)
            if (grdStavke->ColumnField(c) && grdStavke->ColumnField(c)->FieldName() == ime)
                grdStavke->SetSelectedIndex(c);
    };
    if (cilj == QLatin1String("+")) {
        qStavke->Append();
        odaberi(QStringLiteral("Konto"));
    } else if (!cilj.isEmpty()) {
        odaberi(cilj);
    }
}

} // namespace crafts
