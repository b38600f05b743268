/*
 * Drives the entry of sales documents: it opens the headers of one document kind and unit, fills
 * and checks a header, prices its items and passes the finished document on to closing, posting or
 * printing. Refusals from the rule classes come back as an Odbijanje, which odbijZaglavlje turns
 * into a message, a focused control and an abort of the dataset event. Item field events go
 * through racunaj, which loads the item's fields into a calculator, applies one rule and writes
 * the results back. Handlers that write other header fields detach the header handlers first and
 * reattach them afterwards. A saved or deleted item refreshes the header's totals and sets
 * StavkePromijenjene, which makes the page change reread the header list. The kind must be loaded
 * before the headers open, because the headers' parameters are read from it.
 */
#include "sales/dokumenti/TfrmFakturiranjeKnjizenje.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "fiskal/FiskalnoBrojenje.h"
#include "framework/Cursor.h"
#include "framework/FormHelpers.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/RibbonHost.h"
#include "framework/ShellHooks.h"
#include "framework/StatusKnjizenja.h"
#include "framework/TDBEdit.h"
#include "framework/TDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmLookup.h"
#include "framework/TfrmPorukaDaNeGrid.h"
#include "framework/TfrmProgress.h"
#include "framework/TfrmUnosDodatnoStavke.h"
#include "framework/Upit.h"
#include "funkcije/AtributiRobe.h"
#include "funkcije/Cijene.h"
#include "funkcije/Djelatnici.h"
#include "funkcije/Fiskalizacija.h"
#include "funkcije/KnjizenjeRobnihDokumenata.h"
#include "funkcije/KnjizenjeUFinancijsko.h"
#include "funkcije/NabavnaCijena.h"
#include "funkcije/NefiskaliziraniRacuni.h"
#include "funkcije/OtvoreneStavke.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/PravaPoslovneJedinice.h"
#include "funkcije/PreduvjetiIzdavanja.h"
#include "funkcije/PretragaRobe.h"
#include "funkcije/Roba.h"
#include "funkcije/Sastavnice.h"
#include "funkcije/StanjeZaliha.h"
#include "funkcije/ValutaZaDatum.h"
#include "funkcije/ZapisniciCijena.h"
#include "masterdata/DodaciPolja.h"
#include "masterdata/PravaKorisnika.h"
#include "masterdata/TfrmMaticniPoslovniPartneriDodaj.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "sales/dokumenti/CijenaRobeZaStavku.h"
#include "sales/dokumenti/DokumentProdaje.h"
#include "sales/dokumenti/PoredakStavaka.h"
#include "sales/dokumenti/ProvjeraStanjaStavke.h"
#include "sales/dokumenti/ProvjereNovogZaglavlja.h"
#include "sales/dokumenti/RobaZaStavku.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenjeUnosRabataUzStavke.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenjeUnosTecajaIValute.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenjeUnosUlazneKolicineZita.h"
#include "sales/dokumenti/TfrmLOTBrojInic.h"
#include "sales/dokumenti/UvjetiProdajePartnera.h"
#include "shell/CommonRights.h"
#include "shell/CommonSql.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QUuid>

namespace sales::dokumenti {

using framework::Abort;
using framework::dokumentServisi;
using framework::On;
using framework::ShowMessage;

namespace {

// The class that klasa() is compared with. Kinds of another class skip the fiscal data check
// before a new header, the issue time written on saving and the final number given at closing.
const QString kKlasaRacunaForme = QStringLiteral("Računi");

// Settings and kind flags arrive as text. The comparison is exact, so "True" and "1" count as yes,
// while "true", "0" and an empty or missing setting count as no.
bool daLi(const QString& tekst) {
    return tekst == QLatin1String("True") || tekst == QLatin1String("1");
}

} // namespace

// Shown by mnuKnjiziUFinancijskoClick in two cases: the named posting run is not registered, or
// the general ledger hook is not set.
QString TfrmFakturiranjeKnjizenje::RazlogNedostupnostiKnjizenja() {
    return QStringLiteral("Knjiženje računa u knjigovodstvo još nije ugrađeno u program.");
}

QString TfrmFakturiranjeKnjizenje::RazlogNedostupnostiERacuna() {
    return QStringLiteral("Slanje i provjera eRačuna još nisu ugrađeni u program.");
}

// Shown by OtvoriAtributeRobe when the goods have attributes but the dialog for entering them is
// not registered.
QString TfrmFakturiranjeKnjizenje::RazlogNedostupnostiNabave() {
    return QStringLiteral("Pozicije i atributi robe dio su nabave, koja još nije ugrađena u program.");
}

// With no kind loaded the result is an empty string, so a comparison with a class name fails and
// the rules tied to that class are skipped instead of reading a closed dataset.
QString TfrmFakturiranjeKnjizenje::klasa() const {
    return qFilter->Active() && !qFilter->IsEmpty() ? qFilter->FieldByName("Klasa").AsString() : QString();
}

QString TfrmFakturiranjeKnjizenje::radnaOrganizacija() const {
    return dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
}

// The unit of the current header, which can differ from the one chosen in cmbPoslovnaJedinica
// because that combo also has a first entry that stands for no single unit. Empty while the
// headers are closed.
QString TfrmFakturiranjeKnjizenje::jedinica() const {
    return qZaglavlja->Active() ? qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString() : QString();
}

// Loads the kinds that meet the condition and picks one of them by name. The name wanted is the
// one behind the setting zadanaPostavka, or naziv when there is no setting or it gives no name.
// The loop notes the ID for both names, so with naziv "Računi" and a setting that names a kind not
// in the list, odabrani stays empty and the ID of "Računi" is used. Where two kinds share a name,
// the later row wins.
void TfrmFakturiranjeKnjizenje::postaviVrstuDokumenta(const QString& uvjet, const QString& naziv,
                                                      const QString& zadanaPostavka) {
    QString trazeni = naziv;
    if (!zadanaPostavka.isEmpty()) {
        const QString nazivZadanog = DokumentProdaje(*qFilter->Connection()).NazivZadaneVrste(zadanaPostavka);
        if (!nazivZadanog.isEmpty())
            trazeni = nazivZadanog;
    }
    // The condition comes from the program's own action table, never from input.
    qFilter->SQL.SetText(DokumentProdaje::SqlVrstaUzUvjet(sqlVrsta_, uvjet));
    qFilter->Close();
    qFilter->Open();
    cmbFilter->clear();
    QString odabrani, vlastiti;
    for (qFilter->First(); !qFilter->Eof(); qFilter->Next()) {
        cmbFilter->addItem(qFilter->FieldByName("Naziv").AsString(), qFilter->FieldByName("ID").AsString());
        if (qFilter->FieldByName("Naziv").AsString() == trazeni)
            odabrani = qFilter->FieldByName("ID").AsString();
        if (qFilter->FieldByName("Naziv").AsString() == naziv)
            vlastiti = qFilter->FieldByName("ID").AsString();
    }
    // A setting that names a kind outside the command's list (another class) leaves the
    // command's own kind.
    cmbFilter->setCurrentIndex(cmbFilter->findData(odabrani.isEmpty() ? vlastiti : odabrani));
    // Called outright, so the form follows the kind even when the index did not move. When neither
    // name was found, the index is -1 and nothing is selected; qZaglavljaBeforeInsert then tells
    // the check for a new header that no kind is chosen.
    cmbFilterChange();
}

void TfrmFakturiranjeKnjizenje::FormCreate() {
    TfrmInheritZaglavljaStavke::FormCreate();
    RedniBrojeviStavaka = true;
    RobnoKnjizenjeFakturiranjeZaglavljaStavke = true;
}

// Turns three flags of the document kind into the query of VAT calculations it offers. The same
// text serves the lookup (PostaviObracuniPDVaDokument) and the defaults of a new header, so a
// default is sought among the calculations that the user can also pick.
QString TfrmFakturiranjeKnjizenje::SqlObracunaPDVaVrste() const {
    const bool ima = qFilter->Active() && !qFilter->IsEmpty();
    const auto zastavica = [&](const char* ime) {
        // FindField gives null for a missing column where FieldByName would not serve, so a query
        // without the flag, or a closed or empty one, simply reads as "not set".
        const ado::TField* f = ima ? qFilter->FindField(QLatin1String(ime)) : nullptr;
        return f && f->AsInteger() == 1;
    };
    return documents::PravilaZaglavljaProdaje::SqlObracunaPDVaDokumenta(
        zastavica("PorezNijeUCijeni"), zastavica("PorezJeUCijeni"), zastavica("Neoporezivo"));
}

// Gives the VAT lookup the query of the current kind. An unchanged text returns early, which
// spares a reread and keeps the lookup's position. A lookup that was closed stays closed and gets
// its rows when it is next opened; one that was open is opened again here.
void TfrmFakturiranjeKnjizenje::PostaviObracuniPDVaDokument() {
    auto* obracuni = dynamic_cast<ado::TADOQuery*>(leObracunPDVa->LookupDataSet);
    if (!obracuni)
        return;
    const QString sql = SqlObracunaPDVaVrste();
    if (obracuni->SQL.Text() == sql)
        return;
    const bool otvoren = obracuni->Active();
    obracuni->SQL.SetText(sql);
    if (otvoren)
        obracuni->Open();
}

// The items close before the headers they belong to and open after them. Opening the headers runs
// qZaglavljaBeforeOpen, which reads the unit from the combo and may abort; the items then stay
// closed too. At the end the form stands on the last header of the list.
void TfrmFakturiranjeKnjizenje::cmbPoslovnaJedinicaChange() {
    SrediCaptione();
    qStavke->Close();
    qZaglavlja->Close();
    qParametri->Close();
    qParametri->Open();
    qZaglavlja->Open();
    qStavke->Open();
    qZaglavlja->Last();
}

// Suggests the next number for the key made of kind, organisation, unit and date. Without a valid
// date there is no key, and the number in the field is left alone. The suggestion is kept in
// predlozeniBroj_ because DodijeliBrojNovomZaglavlju needs it again at saving.
void TfrmFakturiranjeKnjizenje::PostaviIduciBroj() {
    const documents::KljucBroja k{qFilter->FieldByName("ID").AsString(), radnaOrganizacija(),
                                  qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(),
                                  qZaglavlja->FieldByName("Datum").AsDate()};
    if (!k.datum.isValid())
        return;
    predlozeniBroj_ = documents::PravilaZaglavljaProdaje(*qZaglavlja->Connection()).IduciBroj(k);
    qZaglavlja->FieldByName("Broj").SetAsInteger(predlozeniBroj_);
}

// Settles the number at the moment of saving, since time has passed since it was suggested. The
// rule gets both the number in the field and the one suggested: 20 against 15 shows that the user
// typed another number, 15 against 15 that the suggestion was left. A header being edited keeps
// its number, and the field is written only when the result differs.
void TfrmFakturiranjeKnjizenje::DodijeliBrojNovomZaglavlju(ado::TDataSet& d) {
    if (d.State() != ado::dsInsert)
        return;
    const documents::KljucBroja k{d.FieldByName("DokumentFakturiranjaID").AsString(), radnaOrganizacija(),
                                  d.FieldByName("PoslovnaJedinicaID").AsString(),
                                  d.FieldByName("Datum").AsDate()};
    const int upisani = d.FieldByName("Broj").AsInteger();
    const int broj = documents::PravilaZaglavljaProdaje(*qZaglavlja->Connection())
                         .BrojNovogZaglavlja(k, upisani, predlozeniBroj_);
    if (broj != upisani)
        d.FieldByName("Broj").SetAsInteger(broj);
}

// Abort leaves by an exception, so nothing after a call to odbij runs and callers need no return.
// The focus is set before it for the same reason. A null fokus gives the message alone.
void TfrmFakturiranjeKnjizenje::odbij(const QString& poruka, QWidget* fokus) {
    ShowMessage(poruka);
    if (fokus)
        fokus->setFocus();
    Abort();
}

// Translates the field name in a refusal into the control that shows it. A field that is not in
// the table gives a null control, so the user still gets the message but the focus stays where it
// was. For the number the text is selected as well, so that typing replaces it.
void TfrmFakturiranjeKnjizenje::odbijZaglavlje(const documents::Odbijanje& o) {
    const QHash<QString, QWidget*> kontrole{{QStringLiteral("Broj"), dbeBroj},
                                            {QStringLiteral("Datum"), meDatum},
                                            {QStringLiteral("PoslovniPartnerID"), lePoslovniPartner},
                                            {QStringLiteral("FakturiraID"), leFakturira},
                                            {QStringLiteral("NacinPlacanjaID"), leNacinPlacanja},
                                            {QStringLiteral("FakturiranjeObracunPDVaID"), leObracunPDVa},
                                            {QStringLiteral("PoslovnaJedinicaID"), cmbPoslovnaJedinica},
                                            {QStringLiteral("DokumentFakturiranjaID"), cmbFilter}};
    QWidget* fokus = kontrole.value(o.polje);
    if (fokus == dbeBroj)
        dbeBroj->selectAll();
    odbij(o.poruka, fokus);
}

// The checks stand before the filter is dropped and before the base handler runs, so a refused new
// header leaves the list as the user had it.
void TfrmFakturiranjeKnjizenje::qZaglavljaBeforeInsert(ado::TDataSet& d) {
    auto& conn = *qZaglavlja->Connection();
    // The first entry of the combo is not a unit and is left out of the count; with one unit in
    // the list count() is 2 and the check gets 1. qZaglavljaAfterInsert follows the same
    // convention and takes the unit from index 1 on.
    if (const documents::Odbijanje o = DokumentProdaje(conn).ProvjeriNovoZaglavlje(
            cmbPoslovnaJedinica->count() - 1, cmbPoslovnaJedinica->currentData().toString(),
            qFilter->Active() && !qFilter->IsEmpty() && cmbFilter->currentIndex() >= 0,
            FModul == QStringLiteral("Proizvodnja")))
        odbijZaglavlje(o);
    // An invoice needs the fiscal marks of its unit and kind (the missing ones are listed).
    if (provjeriNoviRacunProdaje_ && klasa() == kKlasaRacunaForme &&
        !funkcije::ProvjeriFiskalnePodatke(conn, radnaOrganizacija(),
                                           cmbPoslovnaJedinica->currentData().toString(),
                                           qFilter->FieldByName("ID").AsString(), QDate::currentDate()))
        Abort();
    // NeplaceniRacunKrajnjePotrosnje returns the text of the refusal itself. An empty text means
    // there is no obstacle. No control is named, because nothing on the new header could remove
    // the cause.
    if (provjeriNoviRacunProdaje_ &&
        qFilter->FieldByName("Naziv").AsString() == QStringLiteral("Računi krajnja potrošnja")) {
        const QString neplacen = NeplaceniRacunKrajnjePotrosnje(conn, radnaOrganizacija());
        if (!neplacen.isEmpty())
            odbij(neplacen, nullptr);
    }
    // With a filter on, a new row that does not meet its condition could vanish from the list
    // while it is being entered.
    qZaglavlja->SetFiltered(false);
    TfrmInheritZaglavljaStavke::qZaglavljaBeforeInsert(d);
    vrstaPosla.clear();
}

// Fills a new header. The order matters: the kind, date and unit make up the key of the document
// number, and the date is also the base of the due date. Writes to the date and the unit start
// their own handlers, so part of the header is filled by those handlers between the lines seen
// here.
void TfrmFakturiranjeKnjizenje::qZaglavljaAfterInsert(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qZaglavljaAfterInsert(d);
    d.FieldByName("RadnaOrganizacijaID").SetAsString(radnaOrganizacija());
    d.FieldByName("DokumentFakturiranjaID").SetValue(qFilter->FieldByName("ID").Value());
    // The field handlers stay attached: the date, unit and VAT writes run their rules.
    d.FieldByName("Datum").SetAsDateTime(QDateTime(documents::PravilaZaglavljaProdaje::PocetniDatum(
                                                       QDate::currentDate(), PeriodOdDatuma, PeriodDoDatuma),
                                                   QTime(0, 0)));
    // Kinds marked NeInitDatumValute start without a computed due date. For the others a term of
    // 15 days on a document of 1 March gives 16 March. The days are put into edtValuta as well,
    // because a later change of the date reads the term from that edit.
    if (!daLi(qFilter->FieldByName("NeInitDatumValute").AsString())) {
        const int dana = documents::PravilaZaglavljaProdaje::RokPlacanjaDana(
            dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ProdajaRokPlacanjaDana")));
        edtValuta->setText(QString::number(dana));
        d.FieldByName("Valuta").SetAsDateTime(
            QDateTime(d.FieldByName("Datum").AsDate().addDays(dana), QTime(0, 0)));
    }
    // Writing the unit runs qZaglavljaPoslovnaJedinicaIDChange, which brings the number of that
    // unit and its own buyer and clerk. With the first entry of the combo selected there is no
    // unit to write, and the user has to choose one.
    if (cmbPoslovnaJedinica->currentIndex() > 0)
        d.FieldByName("PoslovnaJedinicaID").SetAsString(cmbPoslovnaJedinica->currentData().toString());
    // The user's default payment method and clerk, when they still exist.
    const ZadanoNovogZaglavlja zadano =
        DokumentProdaje(*qZaglavlja->Connection())
            .ZadanoNovog(qFilter->FieldByName("ID").AsString(), klasa(), SqlObracunaPDVaVrste());
    if (!zadano.nacinPlacanjaID.isNull())
        d.FieldByName("NacinPlacanjaID").SetValue(zadano.nacinPlacanjaID);
    // The unit's own clerk may already have been written by the unit's handler above. It takes
    // precedence, so the user's default goes in only while the field is empty.
    if (!zadano.fakturiraID.isNull() && d.FieldByName("FakturiraID").IsNull())
        d.FieldByName("FakturiraID").SetValue(zadano.fakturiraID);
    d.FieldByName("Popust1").SetAsFloat(0);
    d.FieldByName("Popust2").SetAsFloat(0);
    d.FieldByName("Provizija").SetAsFloat(0);
    // setChecked does not count as a click in Qt, so the click handler is called by hand; without
    // it the button would look chosen while the frequency field stayed empty.
    rbMjesecno->setChecked(true);
    rbTjednoClick(rbMjesecno);
    // An invoice takes the e-invoice business process and document kind of its kind.
    if (!zadano.poslovniProcesID.isNull())
        d.FieldByName("PoslovniProcesID").SetValue(zadano.poslovniProcesID);
    if (!zadano.eRacunVrstaDokumentaID.isNull())
        d.FieldByName("eRacunVrstaDokumentaID").SetValue(zadano.eRacunVrstaDokumentaID);
    // Called here as well as from the date and unit handlers, because with no unit written the
    // unit's handler has not run. By now the kind, the date and, if chosen, the unit are in place.
    PostaviIduciBroj();
    // The user's default VAT calculation kind when the document kind offers it, else the
    // document kind's initial one.
    const QVariant& obracun = zadano.obracunPDVaID;
    // The write runs the handler of the VAT calculation, which copies that calculation's text into
    // the note. It therefore also determines the starting note of the document.
    if (!obracun.isNull())
        d.FieldByName("FakturiranjeObracunPDVaID").SetValue(obracun);
    else if (!qFilter->FieldByName("InicijalniObracunPDVaID").IsNull())
        d.FieldByName("FakturiranjeObracunPDVaID")
            .SetValue(qFilter->FieldByName("InicijalniObracunPDVaID").Value());
    // The provisional fiscal number (from 2026), or the document number before.
    fiskal::ZakljuciDokumentFiskalnimBrojem(*qZaglavlja->Connection(), radnaOrganizacija(), &d, false);
    PrikaziFiskalnaPolja(false);
}

// Keeps the kind of work as it was before the edit. The column is looked up with FindField, so a
// query without it gives an empty text instead of an error.
void TfrmFakturiranjeKnjizenje::qZaglavljaBeforeEdit(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qZaglavljaBeforeEdit(d);
    const ado::TField* vrsta = d.FindField(QStringLiteral("VrstaPoslaID"));
    vrstaPosla = vrsta ? vrsta->AsString() : QString();
}

void TfrmFakturiranjeKnjizenje::qZaglavljaAfterPost(ado::TDataSet& d) {
    // The saved header may bring another buyer, unit or date, and its save may have made a new
    // price list valid: the partners and the goods with their prices are read again (the goods
    // once: the first item that the base handler starts reads them itself).
    if (!PreskociAfterPost)
        kljucRobe_.clear();
    TfrmInheritZaglavljaStavke::qZaglavljaAfterPost(d);
    if (!PreskociAfterPost) {
        if (auto* partneri = dynamic_cast<ado::TADOQuery*>(lePoslovniPartner->LookupDataSet);
            partneri && partneri->Active()) {
            // Requery leaves the position of the list open, so the saved buyer is located again
            // and the lookup goes on showing the buyer of this header.
            partneri->Requery();
            partneri->Locate(QStringLiteral("ID"), d.FieldByName("PoslovniPartnerID").Value());
        }
        // OsvjeziListuRobe sets kljucRobe_ when it reads. A key that is still empty here means
        // that the base handler started no item, so the goods have to be read now. A filled key
        // means that they have just been read.
        if (kljucRobe_.isEmpty() && qRoba->Active())
            OsvjeziListuRobe();
    }
    const ado::TField* vrsta = d.FindField(QStringLiteral("VrstaPoslaID"));
    if (PreskociAfterPost || !UnosVrstePoslaNakonSpremanja() || !vrsta || vrsta->IsNull())
        return;
    // The saved header stands whatever happens to the dialog.
    try {
        // An abort from the dialog ends quietly, as the user's own choice; another error is shown.
        // Neither leaves this handler, so a failure in the dialog is not reported as a failure of
        // the save that came before it.
        dokumentServisi().OtvoriDijalog(*this, QStringLiteral("UnosVrstePosla"), 0);
    } catch (const ado::EAbort&) {
    } catch (const std::exception& e) {
        ShowMessage(QStringLiteral("Nije moguće otvoriti formu za unos vrste posla!\r\n") +
                    QString::fromUtf8(e.what()) + QStringLiteral("\r\n"));
    }
}

void TfrmFakturiranjeKnjizenje::qZaglavljaAfterEdit(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qZaglavljaAfterEdit(d);
    if (d.FindField(QStringLiteral("FrekvencijaFakturiranjaID")))
        prikaziFrekvenciju();
}

// Keeps the number and the due date in step with the date. The header handlers are detached while
// these fields are written, so the due date's own handler does not answer. They must come back on
// both paths: if an exception skipped the reattaching, later changes in the header would no longer
// be followed.
void TfrmFakturiranjeKnjizenje::qZaglavljaDatumChange() {
    if (!ado::InEditModes(qZaglavlja->State()))
        return;
    ZaglavljaMakniEventHandlere();
    try {
        // A saved document keeps its number when its date is changed; the number is worked out
        // again for a header that is still being inserted.
        if (qZaglavlja->State() == ado::dsInsert)
            PostaviIduciBroj();
        bool ok = false;
        // An empty text or one that is not a whole number makes ok false, and the due date then
        // stays as it is. With 30 in the edit, moving the date from 1 to 5 March moves the due
        // date from 31 March to 4 April.
        const int dana = edtValuta->text().toInt(&ok);
        if (ok && !daLi(qFilter->FieldByName("NeInitDatumValute").AsString()))
            qZaglavlja->FieldByName("Valuta").SetAsDateTime(
                QDateTime(qZaglavlja->FieldByName("Datum").AsDate().addDays(dana), QTime(0, 0)));
    } catch (...) {
        ZaglavljaVratiEventHandlere();
        throw;
    }
    ZaglavljaVratiEventHandlere();
}

// The unit is part of the number's key, so the number is worked out again here for an edited
// header too, unlike in the date handler. The unit's buyer and clerk are starting values and go
// into a header being inserted; an edited one keeps the buyer and clerk it has.
void TfrmFakturiranjeKnjizenje::qZaglavljaPoslovnaJedinicaIDChange() {
    if (!ado::InEditModes(qZaglavlja->State()))
        return;
    ZaglavljaMakniEventHandlere();
    try {
        PostaviIduciBroj();
        if (qZaglavlja->State() == ado::dsInsert)
            PostaviPartneraJedinice();
        if (qZaglavlja->State() == ado::dsInsert) {
            // A unit without a clerk gives a null or an empty string. Both are passed over, which
            // leaves the field free for the user's default in qZaglavljaAfterInsert.
            const QVariant fakturira = qFilterPoslovneJedinice->Lookup(
                "ID", qZaglavlja->FieldByName("PoslovnaJedinicaID").Value(), "DefFakturiraID");
            if (!fakturira.isNull() && !fakturira.toString().isEmpty())
                qZaglavlja->FieldByName("FakturiraID").SetValue(fakturira);
        }
    } catch (...) {
        ZaglavljaVratiEventHandlere();
        throw;
    }
    ZaglavljaVratiEventHandlere();
}

// Brings the buyer and contact that are set for the unit. The three controls are enabled before
// the early returns, so a lock left by a strict unit is lifted even when the header now has no
// unit or the unit is not found.
void TfrmFakturiranjeKnjizenje::PostaviPartneraJedinice() {
    for (QWidget* w : {static_cast<QWidget*>(lePoslovniPartner),
                       static_cast<QWidget*>(btnNoviPoslovniPartner), static_cast<QWidget*>(leKontakt)})
        w->setEnabled(true);
    const QString pj = qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString();
    if (pj.isEmpty())
        return;
    const PartnerJedinice u = DokumentProdaje(*qZaglavlja->Connection()).PartnerPoslovneJedinice(pj);
    if (!u.postoji)
        return;
    // The unit's own buyer and contact, when they are still there.
    const auto postavi = [this](const char* polje, const QVariant& id, bool postoji, const QString& poruka) {
        // There are three outcomes: no buyer set for the unit empties the field, a buyer that is
        // no longer in the list warns and empties it, and an existing one is written. A dead ID
        // therefore does not get into the header.
        ado::TField& f = qZaglavlja->FieldByName(QLatin1String(polje));
        if (id.isNull()) {
            f.Clear();
        } else if (!postoji) {
            ShowMessage(poruka);
            f.Clear();
        } else {
            f.SetValue(id);
        }
    };
    postavi("PoslovniPartnerID", u.poslovniPartnerID, u.partnerPostoji,
            QStringLiteral("POZOR! Inicijalni poslovni partner ne postoji u popisu."));
    postavi("PoslovniPartnerKontaktID", u.kontaktID, u.kontaktPostoji,
            QStringLiteral("POZOR! Inicijalni kontakt poslovnog partnera ne postoji u popisu."));
    // A strict unit sells to its own buyer alone, so the buyer, the button for a new buyer and the
    // contact are locked after the values have been written.
    if (u.strogo)
        for (QWidget* w : {static_cast<QWidget*>(lePoslovniPartner),
                           static_cast<QWidget*>(btnNoviPoslovniPartner), static_cast<QWidget*>(leKontakt)})
            w->setEnabled(false);
}

// Brings the buyer's sales terms that are valid on the document date: discounts, commission,
// payment term and order number. Values of the previous buyer are overwritten, including discounts
// typed by hand. With the handlers detached the fields below do not start each other's rules.
void TfrmFakturiranjeKnjizenje::qZaglavljaPoslovniPartnerIDChange() {
    if (!ado::InEditModes(qZaglavlja->State()))
        return;
    ZaglavljaMakniEventHandlere();
    try {
        const QDate datum = qZaglavlja->FieldByName("Datum").AsDate();
        const QString partner = qZaglavlja->FieldByName("PoslovniPartnerID").AsString();
        const UvjetiProdajePartnera u =
            UcitajUvjeteProdajePartnera(*qZaglavlja->Connection(), partner, datum);
        auto f = [this](const char* ime) -> ado::TField& {
            return qZaglavlja->FieldByName(QLatin1String(ime));
        };
        f("Popust1").SetAsFloat(u.rabat1);
        f("Popust2").SetAsFloat(u.rabat2);
        f("Provizija").SetAsFloat(u.provizija);
        if (!daLi(qFilter->FieldByName("NeInitDatumValute").AsString()) && datum.isValid()) {
            // The rule gets the buyer's own term and the organisation's setting and returns the
            // date. The days are then counted back from the result: 9 April for a document of 10
            // March shows 30. They are written here because the due date's handler, which
            // otherwise does this, is detached.
            const QDate valuta = documents::PravilaZaglavljaProdaje::DatumValute(
                datum, u.rokPlacanja,
                dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ProdajaRokPlacanjaDana")));
            f("Valuta").SetAsDateTime(QDateTime(valuta, QTime(0, 0)));
            edtValuta->setText(QString::number(datum.daysTo(valuta)));
        }
        // A buyer without an order number leaves what already stands in NaTemelju.
        if (!u.brojNarudzbenice.isEmpty())
            f("NaTemelju").SetValue(u.brojNarudzbenice);
        const QString vrsta = qFilter->FieldByName("Naziv").AsString();
        // The delivery date is set for kinds other than "Računi" and those whose name begins with
        // "Ponud", which covers both "Ponuda" and "Ponude". The comparison is by the name of the
        // kind, so renaming a kind changes which rule it falls under.
        if (vrsta != QStringLiteral("Računi") && !vrsta.startsWith(QStringLiteral("Ponud")))
            f("DatumDopreme").SetAsDateTime(QDateTime(datum, QTime(0, 0)));
        // A contact belongs to one buyer, so the previous buyer's contact must not stay on the
        // header.
        f("PoslovniPartnerKontaktID").Clear();
        // The contacts and cost centres offered are the new buyer's.
        for (ado::TDataSet* popis : {leKontakt->LookupDataSet, leMjestoTroska->LookupDataSet})
            popis->Close();
    } catch (...) {
        ZaglavljaVratiEventHandlere();
        throw;
    }
    ZaglavljaVratiEventHandlere();
}

// Copies the text of the chosen VAT calculation into the note. A calculation without text changes
// nothing, and a note that already has content is replaced only after a Yes. The early returns
// leave just the inner function, so the handlers are reattached on those paths too.
void TfrmFakturiranjeKnjizenje::qZaglavljaFakturiranjeObracunPDVaIDChange() {
    if (!ado::InEditModes(qZaglavlja->State()))
        return;
    ZaglavljaMakniEventHandlere();
    framework::Guard([this] {
        const QString tekst =
            DokumentProdaje(*qZaglavlja->Connection())
                .TekstObracunaPDVa(qZaglavlja->FieldByName("FakturiranjeObracunPDVaID").AsString());
        if (tekst.trimmed().isEmpty())
            return;
        ado::TField& napomena = qZaglavlja->FieldByName("Napomena");
        if (!napomena.AsString().isEmpty() &&
            framework::AskYesNo(QStringLiteral("POZOR!\r\n\r\nŽelite postojeću napomenu poništiti i\r\n"
                                               "inicijalizirati tekstom iz obračuna PDV-a?")) !=
                QMessageBox::Yes)
            return;
        napomena.SetValue(tekst);
    });
    ZaglavljaVratiEventHandlere();
}

// Serves whichever frequency button it is given and finds the frequency by the button's caption.
// The captions must therefore match the names in the frequency table. A header that is only being
// viewed is put into edit first, since a field can be written only then.
void TfrmFakturiranjeKnjizenje::rbTjednoClick(QRadioButton* gumb) {
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    if (!ado::InEditModes(qZaglavlja->State()))
        qZaglavlja->Edit();
    const QVariant id = DokumentProdaje(*qZaglavlja->Connection()).FrekvencijaPoNazivu(gumb->text());
    qZaglavlja->FieldByName("FrekvencijaFakturiranjaID").SetValue(id);
}

// Home amount from the foreign amount and the rate, so 100 at a rate of 7.5 gives 750. The
// handlers of the foreign amount and of the rate both end here, which keeps a single formula for
// the two.
void TfrmFakturiranjeKnjizenje::qZaglavljaURUkupniIznosChange() {
    if (!ado::InEditModes(qZaglavlja->State()))
        return;
    ZaglavljaMakniEventHandlere();
    // The amount in home currency, unrounded.
    const double iznos = qZaglavlja->FieldByName("URUkupniIznosUStranojValuti").AsFloat() *
                         qZaglavlja->FieldByName("URUkupniIznosTecaj").AsFloat();
    framework::Guard([&] { qZaglavlja->FieldByName("URUkupniIznos").SetAsFloat(iznos); });
    ZaglavljaVratiEventHandlere();
}

void TfrmFakturiranjeKnjizenje::qZaglavljaURUkupniIznosUStranojValutiChange() {
    qZaglavljaURUkupniIznosChange();
}

void TfrmFakturiranjeKnjizenje::qZaglavljaURUkupniIznosTecajChange() {
    qZaglavljaURUkupniIznosChange();
}

// The counterpart of edtValutaChange: here the due date was changed and the days follow, so 1
// March and 16 March show 15. While one of the two dates is missing the text stays as it was.
void TfrmFakturiranjeKnjizenje::qZaglavljaValutaChange() {
    if (!ado::InEditModes(qZaglavlja->State()))
        return;
    // The edit's own handler answers typing only, so the text written here goes no further.
    const QDate datum = qZaglavlja->FieldByName("Datum").AsDate();
    const QDate valuta = qZaglavlja->FieldByName("Valuta").AsDate();
    if (datum.isValid() && valuta.isValid())
        edtValuta->setText(QString::number(datum.daysTo(valuta)));
}

// The days were typed and the due date follows. A half-typed or empty text is not a number and
// changes nothing, and kinds marked NeInitDatumValute do not take a due date from the days.
void TfrmFakturiranjeKnjizenje::edtValutaChange() {
    if (!ado::InEditModes(qZaglavlja->State()))
        return;
    bool ok = false;
    const int dana = edtValuta->text().toInt(&ok);
    if (!ok || daLi(qFilter->FieldByName("NeInitDatumValute").AsString()))
        return;
    // The days stay as typed: the due date's own handler does not write them back.
    ZaglavljaMakniEventHandlere();
    try {
        qZaglavlja->FieldByName("Valuta").SetAsDateTime(
            QDateTime(qZaglavlja->FieldByName("Datum").AsDate().addDays(dana), QTime(0, 0)));
    } catch (...) {
        ZaglavljaVratiEventHandlere();
        throw;
    }
    ZaglavljaVratiEventHandlere();
}

// Binds the parameters from the form's present state before an opening, so whoever changes the
// kind, unit or period has to reopen the headers for it to show.
void TfrmFakturiranjeKnjizenje::qZaglavljaBeforeOpen(ado::TDataSet&) {
    auto& p = qZaglavlja->Parameters;
    p.ParamByName("ro").SetValue(documents::GuidParametar(radnaOrganizacija()), ado::ftGuid);
    p.ParamByName("dok").SetValue(
        qFilter->Active() && !qFilter->IsEmpty() ? qFilter->FieldByName("ID").Value() : QVariant(),
        ado::ftGuid);
    p.ParamByName("pj").SetValue(documents::GuidParametar(cmbPoslovnaJedinica->currentData().toString()),
                                 ado::ftGuid);
    p.ParamByName("od").SetValue(QDateTime(PeriodOdDatuma, QTime(0, 0)));
    // The period ends at the last second of its final day, so documents of that day which carry a
    // time are still within it.
    p.ParamByName("do").SetValue(QDateTime(PeriodDoDatuma, QTime(23, 59, 59)));
    // In a remote session the workstation's rules decide which unit may be seen. The abort stops
    // the opening itself, so no headers of that unit are read.
    if (shell::JeUdaljenaSesija() &&
        !funkcije::ProvjeriPravoUvidaPJ(funkcije::UcitajPravilaRadneStanice(*qZaglavlja->Connection(),
                                                                            radnaOrganizacija(),
                                                                            shell::NazivRDPKlijenta()),
                                        cmbPoslovnaJedinica->currentData().toString(), true))
        Abort();
}

// Puts in the rate of the chosen currency on the document date. The rate's own handler is detached
// meanwhile, so the home amount is not recalculated here; that follows a write of the foreign
// amount or of the rate.
void TfrmFakturiranjeKnjizenje::qZaglavljaURUkupniIznosValutaIDChange() {
    if (!ado::InEditModes(qZaglavlja->State()))
        return;
    ZaglavljaMakniEventHandlere();
    framework::Guard([&] {
        qZaglavlja->FieldByName("URUkupniIznosTecaj")
            .SetValue(documents::PravilaZaglavljaProdaje(*qZaglavlja->Connection())
                          .TecajNaDan(qZaglavlja->FieldByName("URUkupniIznosValutaID").AsString(),
                                      qZaglavlja->FieldByName("Datum").AsDate()));
    });
    ZaglavljaVratiEventHandlere();
}

void TfrmFakturiranjeKnjizenje::qStavkeUlaznaCijenaUStranojValutiChange() {
    qStavkeUlaznaCijenaChange();
}

void TfrmFakturiranjeKnjizenje::qStavkeUlaznaCijenaTecajChange() {
    qStavkeUlaznaCijenaChange();
}

// Common to the foreign purchase price and its rate, whose handlers both call it. The two values
// are copied before racunaj is called, and the rule works on those copies.
void TfrmFakturiranjeKnjizenje::qStavkeUlaznaCijenaChange() {
    const long double f = qStavke->FieldByName("UlaznaCijenaUStranojValuti").AsFloat();
    const long double t = qStavke->FieldByName("UlaznaCijenaTecaj").AsFloat();
    racunaj([f, t](ObracunStavke& o) { o.IzStraneCijene(f, t); });
}

void TfrmFakturiranjeKnjizenje::qStavkeUlaznaCijenaValutaIDChange() {
    if (!ado::InEditModes(qStavke->State()))
        return;
    // The rate follows the currency; the price waits until the foreign price or the rate is written.
    Preracun p(*this);
    qStavke->FieldByName("UlaznaCijenaTecaj")
        .SetValue(documents::PravilaZaglavljaProdaje(*qStavke->Connection())
                      .TecajNaDan(qStavke->FieldByName("UlaznaCijenaValutaID").AsString(),
                                  qZaglavlja->FieldByName("Datum").AsDate()));
}

// Last checks before a header is saved, followed by the values derived from it. A refusal or a No
// aborts the save and leaves the header open for correction. The values that depend on the checks
// are written at the end.
void TfrmFakturiranjeKnjizenje::qZaglavljaBeforePost(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qZaglavljaBeforePost(d);
    const QString partner = d.FieldByName("PoslovniPartnerID").AsString();
    auto& conn = *qZaglavlja->Connection();
    // Must come before z.broj is filled, so that the checks look at the number that will really be
    // saved and not at the earlier suggestion.
    DodijeliBrojNovomZaglavlju(d);
    documents::ZaglavljeZaProvjeru z;
    z.id = d.FieldByName("ID").AsString();
    z.kljuc = {d.FieldByName("DokumentFakturiranjaID").AsString(), radnaOrganizacija(),
               d.FieldByName("PoslovnaJedinicaID").AsString(), d.FieldByName("Datum").AsDate()};
    z.broj = d.FieldByName("Broj").AsInteger();
    z.klasa = klasa();
    z.nazivDokumenta = qFilter->FieldByName("Naziv").AsString();
    z.izlazni = qFilter->FieldByName("Izlazni").AsBoolean();
    z.poslovniPartnerID = partner;
    z.fiskalniBroj = d.FieldByName("FiskalniBroj").Value();
    z.zakljucen = d.FieldByName("Zakljucen").AsBoolean();
    z.fakturiraID = d.FieldByName("FakturiraID").AsString();
    z.nacinPlacanjaID = d.FieldByName("NacinPlacanjaID").AsString();
    z.obracunPDVaID = d.FieldByName("FakturiranjeObracunPDVaID").AsString();
    z.knjizenjeOd = PeriodOdDatuma;
    z.knjizenjeDo = PeriodDoDatuma;
    z.obracunPDVaObavezan =
        daLi(dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ObracunPDVaUnosObavezan")));
    const DokumentProdaje dokument(conn);
    // The delivery columns may be missing from the query or be empty. The check then gets an empty
    // period and an invalid QTime, which stand for "not entered".
    const ado::TField* period = d.FindField(QStringLiteral("PeriodDostaveID"));
    const ado::TField* vrijeme = d.FindField(QStringLiteral("DostavnoVrijeme"));
    if (const documents::Odbijanje o = dokument.ProvjeriSpremanjeZaglavlja(
            z, period ? period->AsString() : QString(),
            vrijeme && !vrijeme->IsNull() ? vrijeme->AsDateTime().time() : QTime()))
        odbijZaglavlje(o);
    // The question about the buyer's unpaid invoices comes after the checks of the fields, so the
    // user is not asked about a header that those checks turn down.
    if (!ProvjeriOtvoreneStavkeINastavi())
        Abort();
    // A newer sales list of the unit that has started on the date becomes the valid one.
    const QString pj = d.FieldByName("PoslovnaJedinicaID").AsString();
    const NoviCjenikZaglavlja cjenik = dokument.PostaviNoviCjenik(radnaOrganizacija(), pj, z.kljuc.datum);
    if (cjenik.odbijanje)
        odbijZaglavlje(cjenik.odbijanje);
    if (cjenik.postavljen)
        framework::WarningBox(QStringLiteral("NOVI PRODAJNI CJENIK je postavljen kao važeći!"));
    if (const documents::Odbijanje o = dokument.ProvjeriPocetnoStanje(d.State() == ado::dsInsert,
                                                                      z.kljuc.datum, radnaOrganizacija(), pj))
        odbijZaglavlje(o);
    // The buyer's name is stored on the header beside the ID, taken afresh on saving so that it
    // goes with the buyer now chosen.
    if (!partner.isEmpty())
        d.FieldByName("PoslovniPartner").SetValue(dokument.NazivPartnera(partner));
    // Filled once: later saves find a value and keep the first time. Documents of another class do
    // not get it here.
    if (z.klasa == kKlasaRacunaForme && d.FieldByName("FisDatumVrijemeIzdavanja").IsNull())
        d.FieldByName("FisDatumVrijemeIzdavanja").SetAsDateTime(QDateTime::currentDateTime());
    // What counts is today's date, not the document's. Until the new numbering begins, the fiscal
    // number is simply the document number, so a header renumbered from 26 to 27 gets 27 in both.
    // The comparison avoids a write that would change nothing.
    if (QDate::currentDate() < fiskal::kDatumFiskalnogBrojenja &&
        d.FieldByName("FiskalniBroj").AsInteger() != d.FieldByName("Broj").AsInteger())
        d.FieldByName("FiskalniBroj").SetAsInteger(d.FieldByName("Broj").AsInteger());
}

// The rule gets the class, the fiscal number and the closed flag, which between them tell whether
// the document may still be removed. A refusal aborts the deletion before the row is touched.
void TfrmFakturiranjeKnjizenje::qZaglavljaBeforeDelete(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qZaglavljaBeforeDelete(d);
    if (const documents::Odbijanje o = DokumentProdaje(*qZaglavlja->Connection())
                                           .PripremiBrisanjeZaglavlja(d.FieldByName("ID").AsString(), klasa(),
                                                                      d.FieldByName("FiskalniBroj").Value(),
                                                                      d.FieldByName("Zakljucen").AsBoolean()))
        odbijZaglavlje(o);
}

// --- items ---------------------------------------------------------------------------------

NacinObracunaStavke TfrmFakturiranjeKnjizenje::NacinStavke() const {
    // Collects the settings that decide how an item is calculated, from its purpose, the header's
    // unit and the organisation. A part whose lookup dataset is closed, or whose ID is empty,
    // keeps its default, and a lookup without a match reads as 0, that is "no". The result follows
    // the purpose in the field at that moment, so NamjenaID must be written before this is called.
    NacinObracunaStavke n;
    const QVariant namjena = qStavke->FieldByName("NamjenaID").Value();
    if (!namjena.isNull() && qNamjene->Active())
        n.porezUCijeni = qNamjene->Lookup("ID", namjena, "PorezUCijeni").toInt() == 1;
    const QVariant pj = qZaglavlja->FieldByName("PoslovnaJedinicaID").Value();
    if (!pj.isNull() && qFilterPoslovneJedinice->Active()) {
        n.cijeneSPDVom = qFilterPoslovneJedinice->Lookup("ID", pj, "PoCijeniSaPDVom").toInt() == 1;
        n.iznosNaCetiriDecimale =
            qFilterPoslovneJedinice->Lookup("ID", pj, "OsnovnaCijenaNaDvijeDecimale").toInt() == 1;
        n.porezNaPotrosnju = qFilterPoslovneJedinice->Lookup("ID", pj, "PorezNaPotrosnju").toInt() == 1;
    }
    n.korekcijaNaRabatu =
        daLi(dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ProdajaKorekcijaNaRabatu")));
    return n;
}

// The one place where the calculator is made. A descendant overrides it to bring its own item
// rules, and both racunaj and the margin check in ProvjeriNabavnuCijenu then use them.
std::unique_ptr<ObracunStavke> TfrmFakturiranjeKnjizenje::NoviObracun(NacinObracunaStavke nacin,
                                                                      const VrijednostiStavke& v) const {
    return std::make_unique<ObracunStavke>(nacin, v);
}

// The path shared by the item's calculations: read the fields, apply the rule passed in, write
// back prices, discounts, fee and amount, then refresh the display. Quantity and tax rates are
// input and are not written back. While recalculation is switched off or the item is only being
// viewed, it returns without doing anything.
void TfrmFakturiranjeKnjizenje::racunaj(const std::function<void(ObracunStavke&)>& pravilo) {
    if (!PreracunUkljucen || !ado::InEditModes(qStavke->State()))
        return;
    auto f = [this](const char* ime) -> ado::TField& { return qStavke->FieldByName(QLatin1String(ime)); };
    VrijednostiStavke v;
    v.Q = f("IzlaznaKolicina").AsFloat();
    v.C = f("IzlaznaCijena").AsFloat();
    v.R = f("IzlazniRabatPosto").AsFloat();
    v.RC = f("IzlazniRabatCijena").AsFloat();
    v.RI = f("IzlazniRabatIznos").AsFloat();
    v.V = f("PorezNaDodanuVrijednostPosto").AsFloat();
    v.P = f("PorezNaPotrosnjuPosto").AsFloat();
    v.N = f("PovratnaNaknadaCijena").AsFloat();
    v.NI = f("PovratnaNaknadaIznos").AsFloat();
    v.I = f("IzlazniIznos").AsFloat();
    const std::unique_ptr<ObracunStavke> obracun = NoviObracun(NacinStavke(), v);
    ObracunStavke& o = *obracun;
    // The display values are not kept in fields of the item, so the form holds them in prikaz_
    // between two calculations. They are handed to the calculator before the rule and taken back
    // after it.
    o.prikaz = prikaz_;
    // Must exist before the results are written. Each write below sets off a field handler, and
    // those handlers call racunaj again; with recalculation held off they return at once instead
    // of calculating from a half-written item.
    Preracun p(*this);
    pravilo(o);
    auto upisi = [&](const char* ime, long double x) { f(ime).SetAsFloat(static_cast<double>(x)); };
    upisi("IzlaznaCijena", o.s.C);
    upisi("IzlazniRabatPosto", o.s.R);
    upisi("IzlazniRabatCijena", o.s.RC);
    upisi("IzlazniRabatIznos", o.s.RI);
    upisi("PovratnaNaknadaCijena", o.s.N);
    upisi("PovratnaNaknadaIznos", o.s.NI);
    upisi("IzlazniIznos", o.s.I);
    prikaz_ = o.prikaz;
    prikaziVrijednosti();
}

long double TfrmFakturiranjeKnjizenje::procitaj(QLineEdit* e) const {
    // A text that is not a number raises the conversion error and the rule stops there.
    return shell::BrojZaSQL(shell::UkloniTocke(e->text())).toDouble();
}

// Calculates forward from the values in the fields. The handlers that follow start from the one
// value just changed and let the calculator work out the others from it: the amount, the discount
// per unit, the discount amount or the return fee.
void TfrmFakturiranjeKnjizenje::qStavkeKolicinaChange() {
    racunaj([](ObracunStavke& o) { o.Naprijed(); });
}

void TfrmFakturiranjeKnjizenje::qStavkeIznosChange() {
    const long double iznos = qStavke->FieldByName("IzlazniIznos").AsFloat();
    racunaj([iznos](ObracunStavke& o) { o.IzIznosa(iznos); });
}

void TfrmFakturiranjeKnjizenje::qStavkeIzlazniRabatCijenaChange() {
    const long double rc = qStavke->FieldByName("IzlazniRabatCijena").AsFloat();
    racunaj([rc](ObracunStavke& o) { o.IzRabataPoJedinici(rc); });
}

void TfrmFakturiranjeKnjizenje::qStavkeIzlazniRabatIznosChange() {
    // An item being edited keeps the typed amount until the next forward computation.
    if (qStavke->State() != ado::dsInsert)
        return;
    const long double ri = qStavke->FieldByName("IzlazniRabatIznos").AsFloat();
    racunaj([ri](ObracunStavke& o) { o.IzRabatnogIznosa(ri); });
}

void TfrmFakturiranjeKnjizenje::qStavkePovratnaNaknadaCijenaChange() {
    const long double n = qStavke->FieldByName("PovratnaNaknadaCijena").AsFloat();
    racunaj([n](ObracunStavke& o) { o.IzNaknade(n); });
}

void TfrmFakturiranjeKnjizenje::qStavkePovratnaNaknadaIznosChange() {
    const long double ni = qStavke->FieldByName("PovratnaNaknadaIznos").AsFloat();
    racunaj([ni](ObracunStavke& o) { o.IzNaknadeIznosa(ni); });
}

// The gross price and the two prices with discount are read from plain edits when the user leaves
// them. Their typed value reaches the item only through the rule, which turns it into the stored
// price, discount and amount.
void TfrmFakturiranjeKnjizenje::eCijenaSPDVExit() {
    const long double g = procitaj(eCijenaSPDV);
    racunaj([g](ObracunStavke& o) { o.IzBrutoCijene(g); });
}

void TfrmFakturiranjeKnjizenje::eCijenaSRabatomExit() {
    const long double s = procitaj(eCijenaSRabatom);
    racunaj([s](ObracunStavke& o) { o.IzCijeneSRabatom(s); });
}

void TfrmFakturiranjeKnjizenje::eCijenaSRabatomIznosExit() {
    const long double sa = procitaj(eCijenaSRabatomIznos);
    racunaj([sa](ObracunStavke& o) { o.IzIznosaSRabatom(sa); });
}

// Choosing goods fills the item in three steps: terms and taxes from the price sources, the price
// worked out from them, then the forward calculation. After that the side information is renewed
// for the new goods: the last price to this buyer, earlier sales and the stock. A change of goods
// is a fresh start, so quantity and discount typed before are lost.
void TfrmFakturiranjeKnjizenje::qStavkeRobaIDChange() {
    if (!ado::InEditModes(qStavke->State()))
        return;
    {
        // Recalculation is held off for this block alone, so the writes inside do not each start a
        // calculation. The single calculation stands after the closing brace, because inside the
        // block racunaj would return without result.
        Preracun p(*this);
        auto& conn = *qStavke->Connection();
        const QDate dan = qZaglavlja->FieldByName("Datum").AsDate();
        const QDateTime datum(dan, QTime(0, 0));
        const QString partner = qZaglavlja->FieldByName("PoslovniPartnerID").AsString();
        // Prices, discount and taxes from the partner's contract list, the unit's sales list or
        // the goods' own price (kuna before the euro changeover, euro from 1.1.2023).
        const UvjetiRobe u = UcitajUvjeteRobe(
            conn,
            ParametriRobeZaglavlja(conn, radnaOrganizacija(),
                                   qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(), partner, dan),
            qStavke->FieldByName("RobaID").AsString());
        auto f = [this](const char* ime) -> ado::TField& { return qStavke->FieldByName(QLatin1String(ime)); };
        f("IzlaznaKolicina").SetAsFloat(1);
        f("IzlazniRabatPosto").SetAsFloat(0);
        const bool oporezivo = qNamjene->Lookup("ID", f("NamjenaID").Value(), "Oporezivo").toInt() == 1;
        // Goods that are not found leave a zero price and no tax rate, so nothing of the
        // previously chosen goods stays in the calculation.
        if (!u.pronadjena) {
            f("IzlaznaCijena").SetAsFloat(0);
            f("PorezNaDodanuVrijednostID").Clear();
            f("PorezNaDodanuVrijednostPosto").SetAsFloat(0);
        } else {
            f("RobaNaziv").SetValue(u.naziv);
            // The rates have to be in the fields first: the circumstances for the price are filled
            // further down by reading the two percentages back from the item. For an untaxed
            // purpose that value is 0 whatever rate the goods have.
            postaviStopuPDVa(u, oporezivo);
            const NacinObracunaStavke n = NacinStavke();
            if (n.porezNaPotrosnju) {
                f("PorezNaPotrosnjuID").SetValue(documents::GuidParametar(u.porezNaPotrosnjuID));
                f("PorezNaPotrosnjuPosto").SetAsFloat(u.porezPotrosnja);
            }
            OkolnostiStavke o;
            o.poCijeniSaPDVom = n.cijeneSPDVom;
            o.porezNaPotrosnju = n.porezNaPotrosnju;
            o.naknadaUpisiva = n.naknadaUpisiva;
            o.neoporezivo = !oporezivo;
            o.porezUCijeni = n.porezUCijeni;
            o.V = f("PorezNaDodanuVrijednostPosto").AsFloat();
            o.P = f("PorezNaPotrosnjuPosto").AsFloat();
            o.valutaZaglavljaID = qZaglavlja->FieldByName("URUkupniIznosValutaID").AsString();
            o.tecajZaglavlja = qZaglavlja->FieldByName("URUkupniIznosTecaj").AsFloat();
            // Asked for the document date and not for today, so a document dated before the
            // changeover is still priced in the currency of its day.
            o.domacaValutaHRK = funkcije::OznakaDomaceValute(conn, datum) == QLatin1String("HRK");
            o.cijenaSRabatom = qFilter->FieldByName("CijenaSRabatom").AsInteger() == 1;
            o.popustUzStavku = PopustUzStavkuPartnera(conn, partner, dan);
            const CijenaStavke c = IzracunajCijenuStavke(u, o);
            f("IzlaznaCijena").SetAsFloat(c.C);
            f("IzlazniRabatPosto").SetAsFloat(c.R);
            // The calculation may give no return fee. The field then keeps its value instead of
            // being set to zero.
            if (c.N)
                f("PovratnaNaknadaCijena").SetAsFloat(*c.N);
            f("IzlaznaCijenaCjenik").SetAsFloat(c.IzlaznaCijenaCjenik);
            f("IzlaznaOsnovnaCijena").SetAsFloat(c.IzlaznaOsnovnaCijena);
            f("IzlaznaCijenaCjenikSPDVom").SetAsFloat(c.IzlaznaCijenaCjenikSPDVom);
            f("IzlaznaOsnovnaCijenaSPDVom").SetAsFloat(c.IzlaznaOsnovnaCijenaSPDVom);
        }
    }
    racunaj([](ObracunStavke& o) { o.Naprijed(); });
    // The last price and discount of these goods to this buyer, the last sales and the stock.
    const QString zaglavlje = qZaglavlja->FieldByName("ID").AsString();
    const QString partner = qZaglavlja->FieldByName("PoslovniPartnerID").AsString();
    const QString roba = qStavke->FieldByName("RobaID").AsString();
    // Cleared first, so that without a buyer or goods the edits stay empty and do not show the
    // price of the goods chosen before.
    edtZadnjaIzlaznaCijena->clear();
    edtZadnjiIzlazniRabatPosto->clear();
    if (!zaglavlje.isEmpty() && !partner.isEmpty() && !roba.isEmpty()) {
        const auto [cijena, rabat] =
            funkcije::DajZadnjuProdajnuCijenuPartneru(*qStavke->Connection(), zaglavlje, roba, partner);
        edtZadnjaIzlaznaCijena->setText(shell::FormatirajIznos(static_cast<long double>(cijena), 2));
        edtZadnjiIzlazniRabatPosto->setText(shell::FormatirajIznos(static_cast<long double>(rabat), 2));
    }
    OtvoriZadnjiProdajniUvjetiPrikaz();
    PrikaziRobu();
}

// Writes rate ID and percentage together so that they cannot drift apart. Goods at 25 get 25 only
// if the purpose is taxable, the goods were found and the organisation is in the VAT system on the
// document date; otherwise the item gets the ID of the zero rate and 0. Calling it with empty
// terms and false, as rbNamjenaClick does, therefore forces the zero rate.
void TfrmFakturiranjeKnjizenje::postaviStopuPDVa(const UvjetiRobe& u, bool oporezivo) {
    auto& conn = *qStavke->Connection();
    const QDateTime datum(qZaglavlja->FieldByName("Datum").AsDate(), QTime(0, 0));
    // Outside the VAT system on the document date, or for an untaxed purpose: the zero rate.
    if (oporezivo && u.pronadjena && funkcije::USustavuPDVaNaDan(conn, radnaOrganizacija(), datum)) {
        qStavke->FieldByName("PorezNaDodanuVrijednostID")
            .SetValue(documents::GuidParametar(u.porezNaDodanuVrijednostID));
        qStavke->FieldByName("PorezNaDodanuVrijednostPosto").SetAsFloat(u.porez);
    } else {
        qStavke->FieldByName("PorezNaDodanuVrijednostID").SetValue(DokumentProdaje(conn).NultaStopaPDVa());
        qStavke->FieldByName("PorezNaDodanuVrijednostPosto").SetAsFloat(0);
    }
}

// The three purpose buttons differ in two flags, tax in the price and taxable, and share
// rbNamjenaClick. An untaxed item has no tax in its price, so it passes false for both.
void TfrmFakturiranjeKnjizenje::rbNamjenaNeoporezivoClick() {
    rbNamjenaClick(false, false);
}

void TfrmFakturiranjeKnjizenje::rbNamjenaPorezNijeUCijeniClick() {
    rbNamjenaClick(false, true);
}

void TfrmFakturiranjeKnjizenje::rbNamjenaPorezJeUCijeniClick() {
    rbNamjenaClick(true, true);
}

// Changes the purpose of the item and converts its price to match. The purpose is found by its two
// flags, the user is asked before tax is dropped, purpose and rate are written with recalculation
// held off, and the calculation then depends on what the purpose was before.
void TfrmFakturiranjeKnjizenje::rbNamjenaClick(bool porezUCijeni, bool oporezivo) {
    if (!ado::InEditModes(qStavke->State()) || !qNamjene->Active())
        return;
    QVariant nova;
    // The first purpose with both flags as wanted is taken. When there is none, the method returns
    // below without touching the item.
    for (qNamjene->First(); !qNamjene->Eof(); qNamjene->Next())
        if ((qNamjene->FieldByName("Oporezivo").AsInteger() == 1) == oporezivo &&
            (qNamjene->FieldByName("PorezUCijeni").AsInteger() == 1) == porezUCijeni) {
            nova = qNamjene->FieldByName("ID").Value();
            break;
        }
    if (nova.isNull())
        return;
    if (!oporezivo) {
        // Asked when the header has no VAT treatment or one whose purpose is taxable; on No the
        // item keeps the purpose it had.
        const bool oporeziva =
            DokumentProdaje(*qStavke->Connection())
                .OporezivaNamjenaObracuna(qZaglavlja->FieldByName("FakturiranjeObracunPDVaID").AsString());
        const bool pitaj = qZaglavlja->FieldByName("FakturiranjeObracunPDVaID").IsNull() || oporeziva;
        if (pitaj && framework::AskYesNo(
                         QStringLiteral("POZOR!\r\n\r\nŽelite inicijalizirati stavku s porezom od 0% ?")) !=
                         QMessageBox::Yes) {
            // The click has already moved the mark on the buttons, so after a No it is put back
            // from the purpose that the item still has.
            const bool uCijeni = NacinStavke().porezUCijeni;
            rbNamjenaPorezJeUCijeni->setChecked(uCijeni);
            rbNamjenaPorezNijeUCijeni->setChecked(!uCijeni);
            return;
        }
    }
    // Both old flags must be read before NamjenaID is overwritten, since they describe the step
    // being made. From tax in the price to tax outside it, bio is true and porezUCijeni false, so
    // the price is converted. From untaxed to taxable outside the price the basis is the same and
    // only the forward calculation runs. Choosing the taxable purpose that the item already has
    // calculates nothing.
    const bool bio = NacinStavke().porezUCijeni;
    const bool bioOporeziv =
        qNamjene->Lookup("ID", qStavke->FieldByName("NamjenaID").Value(), "Oporezivo").toInt() == 1;
    const QString roba = qStavke->FieldByName("RobaID").AsString();
    {
        Preracun p(*this);
        qStavke->FieldByName("NamjenaID").SetValue(nova);
        if (!oporezivo)
            postaviStopuPDVa({}, false);
        else if (!bioOporeziv && !roba.isEmpty()) {
            // Back to a taxable purpose: the goods' rate again.
            auto& conn = *qStavke->Connection();
            const QDate dan = qZaglavlja->FieldByName("Datum").AsDate();
            postaviStopuPDVa(
                UcitajUvjeteRobe(
                    conn,
                    ParametriRobeZaglavlja(conn, radnaOrganizacija(),
                                           qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(),
                                           qZaglavlja->FieldByName("PoslovniPartnerID").AsString(), dan),
                    roba),
                true);
        }
    }
    // An untaxed price is a net price: back to the tax in the price it gains the tax.
    if (oporezivo && !bioOporeziv && porezUCijeni)
        racunaj([](ObracunStavke& o) {
            // The new purpose is already in the field, so the calculator starts out believing that
            // the price contains tax. It is set back to a net price first; otherwise
            // PromjenaNamjene(true) would see no change and leave the tax out.
            o.nacin.porezUCijeni = false;
            o.PromjenaNamjene(true);
            o.Naprijed();
        });
    else if (bio != porezUCijeni || !oporezivo)
        racunaj([porezUCijeni](ObracunStavke& o) { o.PromjenaNamjene(porezUCijeni); });
    else if (!bioOporeziv)
        racunaj([](ObracunStavke& o) { o.Naprijed(); });
}

void TfrmFakturiranjeKnjizenje::qStavkeBeforeInsert(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qStavkeBeforeInsert(d);
    if (documents::PravilaZaglavljaProdaje::ZakljucenRacun(klasa(),
                                                           qZaglavlja->FieldByName("FiskalniBroj").Value(),
                                                           qZaglavlja->FieldByName("Zakljucen").AsBoolean()))
        odbij(QStringLiteral("Ne možete dodati stavku jer je dokument u međuvremenu zaključen."), nullptr);
}

void TfrmFakturiranjeKnjizenje::qStavkeAfterInsert(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qStavkeAfterInsert(d);
    // Lives to the end of the method, so neither the purpose nor the zeros written below start a
    // calculation on an item that is only half filled.
    Preracun p(*this);
    // The purpose of the header's VAT treatment, else the first taxable without tax in the price.
    QVariant namjena =
        DokumentProdaje(*qStavke->Connection())
            .NamjenaObracunaPDVa(qZaglavlja->FieldByName("FakturiranjeObracunPDVaID").AsString());
    // The fallback serves headers whose VAT calculation names no purpose. The first match is taken
    // and the loop ends there.
    if (namjena.isNull() && qNamjene->Active())
        for (qNamjene->First(); !qNamjene->Eof(); qNamjene->Next())
            if (qNamjene->FieldByName("Oporezivo").AsInteger() == 1 &&
                qNamjene->FieldByName("PorezUCijeni").AsInteger() == 0) {
                namjena = qNamjene->FieldByName("ID").Value();
                break;
            }
    d.FieldByName("NamjenaID").SetValue(namjena);
    // Read after NamjenaID is written, since NacinStavke looks the answer up by that field; the
    // buttons then show the purpose the item really has.
    const bool uCijeni = NacinStavke().porezUCijeni;
    rbNamjenaPorezJeUCijeni->setChecked(uCijeni);
    rbNamjenaPorezNijeUCijeni->setChecked(!uCijeni);
    for (const char* f :
         {"IzlaznaKolicina", "IzlaznaCijena", "IzlazniRabatPosto", "PorezNaDodanuVrijednostPosto",
          "PorezNaPotrosnjuPosto", "IzlazniIznos", "IzlazniRabatCijena", "IzlazniRabatIznos",
          "PovratnaNaknadaCijena", "PovratnaNaknadaIznos"})
        d.FieldByName(QLatin1String(f)).SetAsFloat(0);
    // The form keeps the display values of the last calculation. Without this reset the new item
    // would start with those of the previous one.
    prikaz_ = {};
    prikaziVrijednosti();
    edtZadnjaIzlaznaCijena->clear();
    edtZadnjiIzlazniRabatPosto->clear();
    edtRoba->clear();
    OsvjeziListuRobe();
    OtvoriZadnjiProdajniUvjetiPrikaz();
    PrikaziRobu();
    PostaviFokus(QStringLiteral("Dodavanje"));
}

void TfrmFakturiranjeKnjizenje::qStavkeAfterEdit(ado::TDataSet& d) {
    // Taken before the user changes anything. At saving they tell whether the goods or the
    // quantity changed, and the stock check gets the old quantity from here.
    StaraRobaID = d.FieldByName("RobaID").AsString();
    StaraKolicina = d.FieldByName("IzlaznaKolicina").AsFloat();
    TfrmInheritZaglavljaStavke::qStavkeAfterEdit(d);
    const bool uCijeni = NacinStavke().porezUCijeni;
    rbNamjenaPorezJeUCijeni->setChecked(uCijeni);
    rbNamjenaPorezNijeUCijeni->setChecked(!uCijeni);
    // Rounding the amount to its decimals runs the rule from the amount, as typing it would.
    racunaj([](ObracunStavke& o) { o.Naprijed(); });
    OsvjeziListuRobe();
    OtvoriZadnjiProdajniUvjetiPrikaz();
    PrikaziRobu();
    PostaviFokus(QStringLiteral("Izmjena"));
}

// The closed-document check comes first, then the stock and the purchase price; each of them can
// abort the save. The goods' name is written last, from the goods table, so it replaces the text
// that came with the price terms.
void TfrmFakturiranjeKnjizenje::qStavkeBeforePost(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qStavkeBeforePost(d);
    if (const documents::Odbijanje o =
            DokumentProdaje::ProvjeriIzmjenuStavke(klasa(), qZaglavlja->FieldByName("FiskalniBroj").Value(),
                                                   qZaglavlja->FieldByName("Zakljucen").AsBoolean(), false))
        odbijZaglavlje(o);
    d.FieldByName("StanjeNabavno").SetValue(d.FieldByName("IzlaznaKolicina").Value());
    // Noted now because the dataset is no longer in insert state once the row is saved.
    // qStavkeAfterPost uses the flags to decide about the attribute dialog.
    qStavkeLastStateInsert = d.State() == ado::dsInsert;
    // A new item counts as changed by itself: StaraRobaID and StaraKolicina are set when an edit
    // begins, so during an insert they still belong to an item edited earlier.
    qStavkeRobaIDPromijenjen = qStavkeLastStateInsert || StaraRobaID != d.FieldByName("RobaID").AsString();
    qStavkeKolicinaPromijenjena =
        qStavkeLastStateInsert || StaraKolicina != d.FieldByName("IzlaznaKolicina").AsFloat();
    ProvjeriStanje(d);
    ProvjeriNabavnuCijenu(d);
    if (!d.FieldByName("RobaID").IsNull())
        d.FieldByName("RobaNaziv")
            .SetValue(DokumentProdaje(*qStavke->Connection()).NazivRobe(d.FieldByName("RobaID").AsString()));
}

// Stores the purchase price on the item and then checks the margin against it. An item without
// goods, or goods without a purchase price record, is let through unchanged.
void TfrmFakturiranjeKnjizenje::ProvjeriNabavnuCijenu(ado::TDataSet& d) {
    const QString roba = d.FieldByName("RobaID").AsString();
    if (roba.isEmpty())
        return;
    auto& conn = *qStavke->Connection();
    const NabavnaCijenaStavke u = DokumentProdaje(conn).NabavnaCijena(
        radnaOrganizacija(), qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(),
        qZaglavlja->FieldByName("PoslovniPartnerID").AsString(), qZaglavlja->FieldByName("Datum").AsDate(),
        roba);
    if (!u.pronadjena)
        return;
    d.FieldByName("IzlaznaNabavnaCijena").SetAsCurrency(u.nabavna);
    // The amount is reckoned in Currency, so 3 pieces at 12.50 give exactly 37.50. A service has
    // no purchase amount and gets zero, although its unit price is still stored.
    d.FieldByName("IzlaznaNabavnaCijenaIznos")
        .SetAsCurrency(u.usluga ? rtl::Currency()
                                : u.nabavna * d.FieldByName("IzlaznaKolicina").AsCurrency());
    // The setting of the kind switches off the margin check alone; by this point the purchase
    // price is already on the item.
    if (qFilter->FieldByName("NeProvjeravajProdajuIspodNabavneCijene").AsInteger() == 1)
        return;
    // The margin per unit of the item as it stands, against the sales list's purchase price.
    auto f = [&d](const char* ime) {
        return static_cast<long double>(d.FieldByName(QLatin1String(ime)).AsFloat());
    };
    // A separate calculator is filled from the fields and run forward just to get the margin. Its
    // results are not written back, so the check leaves the item's price and amount as they are.
    VrijednostiStavke v;
    v.Q = f("IzlaznaKolicina");
    v.C = f("IzlaznaCijena");
    v.R = f("IzlazniRabatPosto");
    v.V = f("PorezNaDodanuVrijednostPosto");
    v.P = f("PorezNaPotrosnjuPosto");
    v.N = f("PovratnaNaknadaCijena");
    const std::unique_ptr<ObracunStavke> o = NoviObracun(NacinStavke(), v);
    o->Naprijed();
    const long double marza = o->RucProdajni(u.nabavnaIzProdajnogCjenika.toDouble());
    if (funkcije::ProvjeriProdajuIspodNabavneCijene(conn, radnaOrganizacija(), u.usluga,
                                                    static_cast<double>(marza),
                                                    u.nabavnaIzProdajnogCjenika.toDouble()))
        Abort();
}

// Checks the item against the stock in the year of the document. The decision is made by
// ProvjeriStanjeStavke; this method gathers what it needs and carries out the answer, which can be
// to go on, to warn and go on, or to ask.
void TfrmFakturiranjeKnjizenje::ProvjeriStanje(ado::TDataSet& d) {
    const QString roba = d.FieldByName("RobaID").AsString();
    if (roba.isEmpty())
        return;
    auto& conn = *qStavke->Connection();
    StavkaZaStanje s;
    if (!ProcitajRobuZaStanje(conn, roba, s))
        return;
    s.izlazni = qFilter->FieldByName("Izlazni").AsBoolean();
    // The old quantity has a meaning for the check only when the same item still holds the same
    // goods. For a new item or changed goods StaraKolicina belongs to something else, and this
    // flag tells the check so.
    s.istaRoba = d.State() == ado::dsEdit && !StaraRobaID.isEmpty() && StaraRobaID == roba;
    s.staraKolicina = StaraKolicina;
    s.kolicina = d.FieldByName("IzlaznaKolicina").AsFloat();
    s.stanje = StanjeRobe(
        conn, radnaOrganizacija(), roba, qZaglavlja->FieldByName("Datum").AsDate().year(),
        daLi(dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("RobnoStanjeIZaPrethodnuGodinu"))));
    // The setting says "do not check", so it is negated: with the setting on, the check is not
    // strict; with it off or empty, it is.
    const bool stroga = !daLi(
        dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("RobnoNeProvjeravajOdlazakRobeUMinus")));
    // The user's setting silences the warning about goods going below zero.
    const bool neUpozoravaj = postavkaKorisnika(QStringLiteral("RobnoNeUpozoriNaMinus")).toInt() == 1;
    const ProvjeraStanja p = ProvjeriStanjeStavke(s, stroga, neUpozoravaj);
    if (p.odluka == ProvjeraStanja::Odluka::Upozorenje) {
        framework::WarningBox(p.poruka);
    } else if (p.odluka == ProvjeraStanja::Odluka::Pitanje) {
        if (framework::AskYesNo(p.poruka) != QMessageBox::Yes)
            Abort();
        // A Yes is not enough: someone with the right to let goods go below zero must also sign
        // in. If the main window cannot offer that sign-in, the save is aborted as if the right
        // had been denied.
        auto* host = dynamic_cast<framework::IRibbonHost*>(framework::shellHooks().GlavniProzor());
        if (!host ||
            !host->AutorizirajKorisnika(QStringLiteral("RobnoDozvoliOdlazakRobeUMinus = 1"), QString(),
                                        QStringLiteral("Autorizacija korisnika za odlazak robe u minus"),
                                        QStringLiteral("Pravo za odlazak robe u minus"), false))
            Abort();
    }
}

// The totals are recalculated in the database, so the record shown must be read again to match. It
// is read only when the update reports a changed row, and RefreshRecord keeps the position in the
// list.
void TfrmFakturiranjeKnjizenje::osvjeziUkupno() {
    const QString id = qZaglavlja->FieldByName("ID").AsString();
    if (id.isEmpty())
        return;
    if (documents::PravilaZaglavljaProdaje(*qZaglavlja->Connection())
            .OsvjeziZaglavlje(id, radnaOrganizacija()) > 0)
        qZaglavlja->RefreshRecord();
}

// The follow-up of a saved item runs in a fixed order: purchase prices and the discount record,
// the base handler, the header's totals, then messages and dialogs. What the user sees last
// therefore rests on finished data.
void TfrmFakturiranjeKnjizenje::qStavkeAfterPost(ado::TDataSet& d) {
    // Copied at the start, so the calls below work with the saved row's values wherever the
    // dataset stands by then.
    const QString id = d.FieldByName("ID").AsString();
    const QString roba = d.FieldByName("RobaID").AsString();
    const double kolicina = d.FieldByName("IzlaznaKolicina").AsFloat();
    auto& conn = *qStavke->Connection();
    // The row is saved: the purchase prices of the receipts it takes its goods from, and for a
    // gross-price unit a price below or above the list recorded as an approved discount. Both
    // write before the base reads the document's change times again.
    funkcije::RobnoObradiNabavnuCijenu(conn, radnaOrganizacija(), id, roba, jedinica(), kolicina);
    // The old line of the discount record is removed before a new one is made, so an item saved
    // twice does not appear there twice. The last argument is true here and false in
    // qStavkeBeforeDelete, where the user has to agree.
    funkcije::ObrisiStavkuZapisnikaOOdobrenomPopustu(conn, id, true);
    const bool zapisnik =
        NacinStavke().cijeneSPDVom && funkcije::GenerirajZapisnikOOdobrenomPopustu(conn, id);
    TfrmInheritZaglavljaStavke::qStavkeAfterPost(d);
    edtRoba->clear();
    imgRobaSlika->clear();
    imgRobaSlika->hide();
    // Read by pcZaglavljaStavkeChanging: it is the sign that the header list must be reread when
    // the items page is left.
    StavkePromijenjene = true;
    osvjeziUkupno();
    if (zapisnik) {
        ShowMessage(QStringLiteral("Za stavku je generiran Zapisnik o odobrenom popustu."));
        grdStavke->setFocus();
    }
    // With the setting on, the attributes are offered after a new item or a change of goods or
    // quantity. Saving, say, a changed discount alone does not bring up the dialog.
    if (daLi(dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("POSUnosiStavkeAtributi"))) &&
        (qStavkeLastStateInsert || qStavkeRobaIDPromijenjen || qStavkeKolicinaPromijenjena))
        OtvoriAtributeRobe(qStavkeLastStateInsert);
    qStavkeLastStateInsert = qStavkeRobaIDPromijenjen = qStavkeKolicinaPromijenjena = false;
}

void TfrmFakturiranjeKnjizenje::qStavkeAfterCancel(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qStavkeAfterCancel(d);
    imgRobaSlika->clear();
    imgRobaSlika->hide();
}

void TfrmFakturiranjeKnjizenje::OtvoriAtributeRobe(bool nova) {
    const QString stavka = qStavke->FieldByName("ID").AsString();
    const QString roba = qStavke->FieldByName("RobaID").AsString();
    if (roba.isEmpty())
        return;
    auto& conn = *qStavke->Connection();
    // Values of other goods do not belong to the item.
    if (qStavkeRobaIDPromijenjen && !nova) {
        // A failure to delete the old values is reported, but the method goes on, so the user can
        // still enter the attributes of the new goods.
        if (const documents::Odbijanje greska = DokumentProdaje(conn).ObrisiAtributeStavke(stavka))
            ShowMessage(greska.poruka);
    }
    // Goods without attributes have nothing to enter, so no dialog and no message appears for
    // them.
    if (funkcije::BrojAtributaRobe(conn, roba) == 0)
        return;
    // The attribute dialog belongs to purchasing; until it is registered the user is told why.
    if (framework::FormRegistry::instance().hasDocumentDialog(QStringLiteral("AtributiRobeStavke")))
        Pregledaj(QStringLiteral("AtributiRobeStavke"));
    else
        ShowMessage(RazlogNedostupnostiNabave());
}

void TfrmFakturiranjeKnjizenje::qStavkeBeforeDelete(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qStavkeBeforeDelete(d);
    if (const documents::Odbijanje o =
            DokumentProdaje::ProvjeriIzmjenuStavke(klasa(), qZaglavlja->FieldByName("FiskalniBroj").Value(),
                                                   qZaglavlja->FieldByName("Zakljucen").AsBoolean(), true))
        odbijZaglavlje(o);
    auto& conn = *qStavke->Connection();
    const QString id = d.FieldByName("ID").AsString();
    // Lines of a discount-approval record go with the item, when the user agrees.
    const bool imaZapisnik = DokumentProdaje(conn).ImaZapisnikOPopustu(id);
    // A refusal by the user ends the deletion of the item too; otherwise the record would keep a
    // line for an item that no longer exists.
    if (imaZapisnik && !funkcije::ObrisiStavkuZapisnikaOOdobrenomPopustu(conn, id, false))
        Abort();
    // Comes after the checks and the question, so a deletion that was given up leaves the purchase
    // prices of the item in place.
    funkcije::RobnoObrisiNabavnuCijenu(conn, radnaOrganizacija(), id);
}

void TfrmFakturiranjeKnjizenje::qStavkeAfterDelete(ado::TDataSet& d) {
    TfrmInheritZaglavljaStavke::qStavkeAfterDelete(d);
    StavkePromijenjene = true;
    osvjeziUkupno();
}

// --- commands ------------------------------------------------------------------------------

void TfrmFakturiranjeKnjizenje::mnuKnjiziUFinancijskoClick() {
    TfrmInheritZaglavljaStavke::mnuKnjiziUFinancijskoClick();
    // Posting has two ways. The legal form of the organisation gives the name of a posting run for
    // non-profit bodies and craftsmen; an empty name means the general ledger. Either way the
    // posting must be present in the program and the user must have the right to add in that
    // ledger, tested in that order.
    if (const documents::Odbijanje o = DokumentProdaje::ProvjeriKnjizenje(klasa())) {
        ShowMessage(o.poruka);
        return;
    }
    const QDate datum = qZaglavlja->FieldByName("Datum").AsDate();
    // A non-profit body's invoice goes into the non-profit ledger, a craftsman's into the
    // craftsmen's books, each by its named run.
    const QString rutina = DokumentProdaje::RutinaKnjizenja(
        dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("OblikRadneOrganizacije")),
        daLi(dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("PravnaOsoba"))));
    if (!rutina.isEmpty()) {
        // Serves only to choose the module whose right is tested; the run itself is started by its
        // name.
        const bool neprofitna = rutina == QStringLiteral("KnjiziIzlazneRacuneUNeprofitno");
        auto& r = funkcije::RutineKnjizenja::instance();
        if (!r.Postoji(rutina)) {
            ShowMessage(RazlogNedostupnostiKnjizenja());
            return;
        }
        if (!framework::ProvjeriPravoModula(neprofitna ? QStringLiteral("Neprofitno knjigovodstvo")
                                                       : QStringLiteral("Knjigovodstvo obrtnika"),
                                            QStringLiteral("Dodavanje"), true))
            return;
        funkcije::ZahtjevKnjizenja z;
        z.ZaglavljeID = qZaglavlja->FieldByName("ID").AsString();
        z.DokumentID = qZaglavlja->FieldByName("DokumentFakturiranjaID").AsString();
        // The period begins and ends on the document's date, and the document's ID is given with
        // it, so the request covers this one document.
        z.OdDatuma = datum;
        z.DoDatuma = datum;
        const int n = r.Pokreni(rutina, z);
        // The run returns how many documents it posted, so 0 means that this one was not. The
        // record is then read again to show its new posting state.
        ShowMessage(n < 1 ? QStringLiteral("Račun nije proknjižen.")
                          : QStringLiteral("Račun je proknjižen."));
        qZaglavlja->RefreshRecord();
        return;
    }
    // The general ledger serves a legal person.
    if (!funkcije::knjizenjeUFinancijskoUsluge().KnjiziIzlazneRacune.isSet()) {
        // The hook is tested first because the general ledger routine is attached from elsewhere
        // and may not be there; the user is told so instead of the call failing.
        ShowMessage(RazlogNedostupnostiKnjizenja());
        return;
    }
    if (!framework::ProvjeriPravoModula(QStringLiteral("Financijsko knjigovodstvo"),
                                        QStringLiteral("Dodavanje"), true))
        return;
    const int n = funkcije::knjizenjeUFinancijskoUsluge().KnjiziIzlazneRacune(
        qZaglavlja->FieldByName("ID").AsString(),
        qZaglavlja->FieldByName("DokumentFakturiranjaID").AsString(), true, datum, datum, true);
    ShowMessage(n < 1 ? QStringLiteral("Račun nije proknjižen.") : QStringLiteral("Račun je proknjižen."));
    qZaglavlja->RefreshRecord();
}

// The button does what its caption says: a closed document is posted as the menu posts it.
void TfrmFakturiranjeKnjizenje::btnKnjiziClick() {
    // The caption itself decides the action, so a changed or translated caption would send the
    // click to the base handler.
    if (btnKnjizi->text() == QStringLiteral("Knjiži"))
        mnuKnjiziUFinancijskoClick();
    else
        TfrmInheritZaglavljaStavke::btnKnjiziClick();
}

// An invoice is issued when it is closed: from 2026 its final fiscal number and issue time are
// written with the closed flag (the provisional number of its saves gives way), then its status.
void TfrmFakturiranjeKnjizenje::mnuZakljuciDokumentClick() {
    // Returns without a word when there is no document, its status does not allow closing or the
    // user may not write documents. The base handler, which changes the status, is called last, so
    // a refusal on the way leaves the status as it was.
    const QString id = qZaglavlja->Active() ? qZaglavlja->FieldByName("ID").AsString() : QString();
    if (id.isEmpty() ||
        !framework::StatusiKnjizenja::MozeZakljuciti(qZaglavlja->FieldByName("StatusKnjizenja").AsString()) ||
        !SmijePisatiDokumente())
        return;
    const ado::TField* zakljucen = qZaglavlja->FindField(QStringLiteral("Zakljucen"));
    // An invoice that already carries the closed flag skips this block and keeps its number;
    // giving a new one would change a document already issued.
    if (klasa() == kKlasaRacunaForme && !(zakljucen && zakljucen->AsBoolean())) {
        // An invoice is closed only with the number it keeps: without the marks it is made of,
        // it stays open and unnumbered.
        documents::PravilaZaglavljaProdaje pravila(*qZaglavlja->Connection());
        if (const documents::Odbijanje odbijeno = pravila.ProvjeriBrojRacuna(id)) {
            ShowMessage(odbijeno.poruka);
            return;
        }
        // The number and the issue time are written to the database past the dataset, so the
        // record has to be reread before the base handler works on it.
        pravila.GenerirajFiskalniBroj(id);
        qZaglavlja->RefreshRecord();
    }
    TfrmInheritZaglavljaStavke::mnuZakljuciDokumentClick();
}

// Gives the documents new numbers for the year of the current one, within its kind and unit. It
// runs only on a saved header, because the list is reread at the end. A descendant can change the
// question and the order, through PitanjePrenumeriranja and PrenumerirajPoDatumu.
void TfrmFakturiranjeKnjizenje::Prenumeriraj() {
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty() || qZaglavlja->State() != ado::dsBrowse)
        return;
    const QDate datum = qZaglavlja->FieldByName("Datum").AsDate();
    if (framework::AskYesNo(PitanjePrenumeriranja(datum.year())) != QMessageBox::Yes)
        return;
    // The ID is the one mark of the document that renumbering does not change, so it is kept for
    // finding the same header after the reread.
    const QString id = qZaglavlja->FieldByName("ID").AsString();
    documents::PravilaZaglavljaProdaje(*qZaglavlja->Connection())
        .Prenumeriraj({qZaglavlja->FieldByName("DokumentFakturiranjaID").AsString(), radnaOrganizacija(),
                       qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(), datum},
                      PrenumerirajPoDatumu());
    qZaglavlja->Requery();
    qZaglavlja->Locate(QStringLiteral("ID"), id);
}

QString TfrmFakturiranjeKnjizenje::PitanjePrenumeriranja(int godina) const {
    return QStringLiteral("Da li želite da se brojevi dokumenata generiraju ponovo za %1. godinu?")
        .arg(godina);
}

void TfrmFakturiranjeKnjizenje::mnuGenerirajFisBrojDatumIzdavanjaClick() {
    const QString id = qZaglavlja->Active() ? qZaglavlja->FieldByName("ID").AsString() : QString();
    if (id.isEmpty())
        return;
    ShowMessage(documents::PravilaZaglavljaProdaje(*qZaglavlja->Connection()).GenerirajFiskalniBroj(id));
}

void TfrmFakturiranjeKnjizenje::mnuOsvjeziZaglavljeDokumentaClick() {
    const QString id = qZaglavlja->Active() ? qZaglavlja->FieldByName("ID").AsString() : QString();
    if (id.isEmpty())
        return;
    // Only a database error is turned into a message, and the list is then left unread. On success
    // the whole list is reread and the same header found again by its ID.
    try {
        documents::PravilaZaglavljaProdaje(*qZaglavlja->Connection())
            .OsvjeziZaglavlje(id, radnaOrganizacija());
    } catch (const ado::EDatabaseError& e) {
        ShowMessage(QStringLiteral("Ažuriranje nije uspjelo!\r\n") + e.message());
        return;
    }
    qZaglavlja->Requery();
    qZaglavlja->Locate(QStringLiteral("ID"), id);
    ShowMessage(QStringLiteral("Ažuriranje je obavljeno."));
}

// Opens a dialog that other modules register by name, with this form as its document. The name
// matters: those beginning with "Pregled" need the right to view sales and have their own message
// when absent, while "AtributiRobeStavke", for one, is opened without that test.
void TfrmFakturiranjeKnjizenje::Pregledaj(const QString& dijalog) {
    const bool pregled = dijalog.startsWith(QLatin1String("Pregled"));
    if (pregled &&
        !framework::ProvjeriPravoModula(QStringLiteral("Prodaja"), QStringLiteral("Pregled"), true))
        return;
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    auto& registar = framework::FormRegistry::instance();
    if (registar.hasDocumentDialog(dijalog)) {
        registar.runDocumentDialog(dijalog, *this, 0);
        return;
    }
    ShowMessage(pregled ? QStringLiteral("Ispis dokumenata prodaje još nije ugrađen u program.")
                        : QStringLiteral("Ova naredba još nije ugrađena u program."));
}

// Two conditions have to be met: the user's settings allow changes to the facsimile, and a member
// of staff authorises this one. If the authorisation gives no one, the document stays unchanged.
void TfrmFakturiranjeKnjizenje::PostaviFaksimil(bool ukljuci) {
    if (!daLi(dokumentServisi().PravoKorisnika(QStringLiteral("Faksimil_Ukljuci")))) {
        ShowMessage(
            QStringLiteral("U vašim korisničkim postavkama nije uključeno ažuriranje ispisa faksimila."));
        return;
    }
    const QString id = qZaglavlja->Active() ? qZaglavlja->FieldByName("ID").AsString() : QString();
    if (id.isEmpty())
        return;
    auto& conn = *qZaglavlja->Connection();
    const QString djelatnik = funkcije::AutorizirajDjelatnikaZaFaksimil(conn);
    if (!djelatnik.isEmpty())
        funkcije::PostaviFaksimilNaDokumentu(conn, ukljuci, id, djelatnik);
}

// The empty goods ID stands for all goods of the unit, so the case of current goods without an ID
// must return early; otherwise it would turn into a recalculation of everything. The stock view is
// reread only if the update succeeded and the view is open.
void TfrmFakturiranjeKnjizenje::OsvjeziStanjeZaliha(bool tekucaRoba) {
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty() || !qStavke->Active() || qStavke->IsEmpty())
        return;
    const QString roba = qStavke->FieldByName("RobaID").AsString();
    if (tekucaRoba && roba.isEmpty())
        return;
    if (funkcije::RobnoAzurirajStanjeZaliha(*qStavke->Connection(), jedinica(),
                                            tekucaRoba ? roba : QString()) &&
        qStanjePoJedinicama->Active())
        qStanjePoJedinicama->Requery();
}

void TfrmFakturiranjeKnjizenje::btnPregledClick() {
    if (!framework::ProvjeriPravoModula(QStringLiteral("Prodaja"), QStringLiteral("Pregled"), true))
        return;
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    // The print routine of sales documents registers itself as this document dialog.
    auto& registar = framework::FormRegistry::instance();
    if (registar.hasDocumentDialog(QStringLiteral("IspisDokumentaProdaje"))) {
        registar.runDocumentDialog(QStringLiteral("IspisDokumentaProdaje"), *this, 0);
        return;
    }
    ShowMessage(QStringLiteral("Ispis dokumenata prodaje još nije ugrađen u program."));
}

// An item in insert or edit may not yet be in the database, and dialogs that attach data to it
// need the saved row. After that the checks of Pregledaj apply.
void TfrmFakturiranjeKnjizenje::UnosUzSpremljenuStavku(const QString& dijalog) {
    if (ado::InEditModes(qStavke->State())) {
        ShowMessage(QStringLiteral("Prvo spremite izmjene za tekuću stavku."));
        return;
    }
    Pregledaj(dijalog);
}

// Returns true when the save may go on: there is no buyer, nothing is overdue, or the user
// confirmed the list of unpaid invoices. It is called on saving the header, where false becomes an
// abort.
bool TfrmFakturiranjeKnjizenje::ProvjeriOtvoreneStavkeINastavi() {
    const QString partner = qZaglavlja->FieldByName("PoslovniPartnerID").AsString();
    if (partner.isEmpty())
        return true;
    auto& conn = *qZaglavlja->Connection();
    const QDate danas = QDate::currentDate();
    const DugKupca dug = DokumentProdaje(conn).DospjeliDug(radnaOrganizacija(), partner, danas);
    const rtl::Currency saldo = dug.saldo;
    const QDate od = dug.od;
    const QDate doDatuma = dug.doDatuma;
    if (saldo <= rtl::Currency())
        return true;
    funkcije::arrFinOtvoreneStavke stavke;
    // The same account is passed as both the start and the end of the range, so the list is
    // limited to the account that is set for this buyer.
    const QString konto = funkcije::DohvatiPostavkeOtvorenihStavkiZaPP(conn, radnaOrganizacija(), partner);
    funkcije::DohvatiOtvoreneStavkePoslovnogPartnera(conn, radnaOrganizacija(), konto, konto, partner, od,
                                                     doDatuma, danas, true, false, stavke);
    framework::TfrmPorukaDaNeGrid dlg(this);
    funkcije::PripremiPitanjeOtvorenihStavki(
        dlg,
        QStringLiteral("Za ovog poslovnog partnera postoje neplaćeni računi u iznosu od ") +
            shell::FormatirajIznos(static_cast<long double>(std::abs(saldo.toDouble())), 2) +
            QStringLiteral(" ") + funkcije::KraticaDomaceValute(conn, QDateTime(danas, QTime(0, 0))) +
            QStringLiteral("."),
        stavke);
    dlg.nazivSlike = QStringLiteral("imgUsklicnik");
    return framework::ShowModal(dlg) == framework::mrOk;
}

// --- goods of the item ---------------------------------------------------------------------

QVariant TfrmFakturiranjeKnjizenje::postavkaKorisnika(const QString& kolona) const {
    return DokumentProdaje(*qStavke->Connection()).PostavkaKorisnika(kolona);
}

// The goods list carries prices that depend on buyer, unit, organisation and date. These four are
// joined into a key such as "buyer|unit|organisation|2026-03-10", and the list is read again only
// when the key differs or the list is closed. Clearing kljucRobe_, as the header's save does, thus
// forces a reread.
void TfrmFakturiranjeKnjizenje::OsvjeziListuRobe() {
    const bool ima = qZaglavlja->Active() && !qZaglavlja->IsEmpty();
    const QString kljuc =
        ima ? QStringList{qZaglavlja->FieldByName("PoslovniPartnerID").AsString(),
                          qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(), radnaOrganizacija(),
                          qZaglavlja->FieldByName("Datum").AsDate().toString(Qt::ISODate)}
                  .join('|')
            : QString();
    if (qRoba->Active() && kljuc == kljucRobe_)
        return;
    // Set before the reading. If the opening fails, the list stays closed, and the test above then
    // reads again at the next call despite the equal key.
    kljucRobe_ = kljuc;
    // The row is remembered because reopening moves to the start of the list; it is looked up
    // again at the end.
    const QString id = qRoba->Active() && !qRoba->IsEmpty() ? qRoba->FieldByName("ID").AsString() : QString();
    framework::HourglassCursor();
    try {
        qRoba->Close();
        qRoba->Open();
    } catch (...) {
        framework::NormalCursor();
        throw;
    }
    framework::NormalCursor();
    if (!id.isEmpty())
        qRoba->Locate(QStringLiteral("ID"), id);
}

// Reopened even without goods or a buyer, then with the query for that case and an empty goods ID,
// so that the view does not go on showing the sales of the previous goods.
void TfrmFakturiranjeKnjizenje::OtvoriZadnjiProdajniUvjetiPrikaz() {
    const QString roba = qStavke->Active() ? qStavke->FieldByName("RobaID").AsString() : QString();
    const bool ima = !roba.isEmpty() && qZaglavlja->Active() &&
                     !qZaglavlja->FieldByName("PoslovniPartnerID").AsString().isEmpty();
    qZadnjiProdajniUvjetiPrikaz->Close();
    qZadnjiProdajniUvjetiPrikaz->SQL.SetText(SqlZadnjihProdaja(ima));
    qZadnjiProdajniUvjetiPrikaz->Parameters.ParamByName("roba").SetValue(
        documents::GuidParametar(ima ? roba : QString()), ado::ftGuid);
    qZadnjiProdajniUvjetiPrikaz->Open();
}

// Interprets what was typed in the goods edit. A code that matches exactly puts the goods on the
// item straight away; a text search only narrows the list and leaves the choice to the user. A
// hidden entry panel or an empty text does nothing.
void TfrmFakturiranjeKnjizenje::edtRobaExit() {
    if (!pnlStavkeUnos->isVisible() || edtRoba->text().trimmed().isEmpty())
        return;
    funkcije::PostavkePretrageRobe postavke;
    postavke.InicijalnoTraziPoKataloskojOznaci =
        postavkaKorisnika(QStringLiteral("InicijalnoTraziPoKataloskojOznaci")).toInt() == 1;
    postavke.PretragaRobeTretirajRazmakKaoAND =
        postavkaKorisnika(QStringLiteral("PretragaRobeTretirajRazmakKaoAND")).toInt() == 1;
    const funkcije::PretragaRobe p = funkcije::ProtumaciPretraguRobe(edtRoba->text(), postavke);
    // The list must be current before the search, since the search moves within it and the row
    // found there supplies the goods.
    OsvjeziListuRobe();
    funkcije::PronadjiRobuZaStavku(this, postavke);
    // A code, catalogue code or bar code that was found leaves the list on its row: the item takes it.
    if (p.nacin != funkcije::PretragaRobe::Trazi || qRoba->IsEmpty() ||
        qRoba->FieldByName(p.Kolona).AsString().compare(p.Vrijednost, Qt::CaseInsensitive) != 0)
        return;
    const QVariant id = qRoba->FieldByName("ID").Value();
    // Writing the same goods again would run qStavkeRobaIDChange, which sets the quantity back to
    // 1 and the discount to 0. Leaving the edit a second time must not undo what was typed.
    if (qStavke->FieldByName("RobaID").AsString() == qRoba->FieldByName("ID").AsString())
        return;
    if (!ado::InEditModes(qStavke->State()))
        qStavke->Edit();
    qStavke->FieldByName("RobaID").SetValue(id);
    dbeKolicina->setFocus();
}

// --- entry panel, page changes and the header list ----------------------------------------

void TfrmFakturiranjeKnjizenje::pnlStavkeUnosEnter() {
    TfrmInheritZaglavljaStavke::pnlStavkeUnosEnter();
    PrikaziSlikuRobe();
}

bool TfrmFakturiranjeKnjizenje::pcZaglavljaStavkeChanging() {
    // Asked when the tab bar has already moved: the page shown now is the one being entered.
    if (pcZaglavljaStavke->currentWidget() == tsStavke) {
        // Counting of changes starts anew on entering the items, so leaving them without a change
        // spares the reread of the headers.
        StavkePromijenjene = false;
        return TfrmInheritZaglavljaStavke::pcZaglavljaStavkeChanging();
    }
    // Leaving the items: an item being written is saved first; a failed save keeps the page.
    if (ado::InEditModes(qStavke->State()))
        framework::Guard([this] { qStavke->Post(); });
    // A dataset still in edit or insert after the attempt means that the save was refused or
    // failed. False keeps the user on the items, where the entry can be corrected.
    if (ado::InEditModes(qStavke->State()))
        return false;
    if (StavkePromijenjene && qZaglavlja->Active() && !qZaglavlja->IsEmpty()) {
        // The header list is reread whole, so the ID is kept to return to the same document. The
        // cursor is put back on the error path as well.
        const QString id = qZaglavlja->FieldByName("ID").AsString();
        framework::HourglassCursor();
        try {
            qZaglavlja->Requery();
            qZaglavlja->Locate(QStringLiteral("ID"), id);
        } catch (...) {
            framework::NormalCursor();
            throw;
        }
        framework::NormalCursor();
    }
    return TfrmInheritZaglavljaStavke::pcZaglavljaStavkeChanging();
}

void TfrmFakturiranjeKnjizenje::btnZaglavljaClick() {
    // The page change runs the items page's leaving rules.
    pcZaglavljaStavke->setCurrentWidget(tsZaglavlja);
    TfrmInheritZaglavljaStavke::btnZaglavljaClick();
}

} // namespace sales::dokumenti
