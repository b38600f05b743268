/*
 * Lets the user enter search conditions for document headers and applies them as a filter on the
 * owner form's qZaglavlja. The constructor builds the controls, FormShow fills the dates and opens
 * the lookups, and the confirm button collects everything through Uvjeti, has IzrazFiltera turn it
 * into an expression and sets that on the query. The opener must set the three public switches
 * before the dialog is shown, because FormShow reads them to decide on dates and visible groups.
 * No filter expression means the owner's filter is switched off and the dialog ends as rejected.
 */
#include "sales/cjenik/TfrmFakturiranjeFiltriraj.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/TfrmInheritZaglavljaStavkeOsnova.h"
#include "framework/Upit.h"
#include "platform/ado/TADOQuery.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace sales::cjenik {

using framework::On;

namespace {

// The settings table of a module's posting period.
QString tablicaPostavki(const QString& modul) {
    // Module names are compared exactly, diacritics included. Any other module, such as
    // "Recepcija", takes the invoicing settings at the end.
    if (modul == QStringLiteral("Nabava"))
        return QStringLiteral("NabavaPostavke");
    if (modul == QStringLiteral("Skladišno poslovanje"))
        return QStringLiteral("SkladisnoPostavke");
    if (modul == QStringLiteral("Proizvodnja"))
        return QStringLiteral("ProizvodnjaPostavke");
    return QStringLiteral("FakturiranjePostavke");
}

QString id(const framework::TKWLookupEdit* le) {
    // The text is tested first because an open lookup query has a current row even when the user
    // chose nothing. Without this test an untouched field would filter by whichever row is
    // current. An empty result stands for no choice.
    if (le->text().trimmed().isEmpty() || !le->LookupDataSet || !le->LookupDataSet->Active() ||
        le->LookupDataSet->IsEmpty())
        return {};
    return le->LookupDataSet->FieldByName("ID").AsString();
}

} // namespace

QString TfrmFakturiranjeFiltriraj::NatpisBroja(const QDate& danas) {
    // 31 December 2025 still gives "Broj dokumenta:", the next day "Interni broj:". The day is
    // passed in, so the rule does not depend on the clock.
    return danas >= QDate(2026, 1, 1) ? QStringLiteral("Interni broj:") : QStringLiteral("Broj dokumenta:");
}

TfrmFakturiranjeFiltriraj::TfrmFakturiranjeFiltriraj(framework::TfrmInheritZaglavljaStavkeOsnova* owner)
    : TfrmInheritForm(owner), vlasnik_(owner) {
    setObjectName(QStringLiteral("frmFakturiranjeFiltriraj"));
    SetCaption(QStringLiteral("Filtriranje"));
    auto* glavni = new QVBoxLayout(this);
    auto* kartice = new QTabWidget(this);
    glavni->addWidget(kartice);
    auto* osnovno = new QGroupBox(QStringLiteral("Osnovno filtriranje:"));
    auto* dodatno = new QWidget;
    kartice->addTab(osnovno, QStringLiteral("Osnovno"));
    kartice->addTab(dodatno, QStringLiteral("Dodatno"));
    auto* placanja = new QWidget;
    kartice->addTab(placanja, QStringLiteral("Načini plaćanja"));

    auto* datumi = Row(osnovno, new QWidget(osnovno));
    auto* dl = new QHBoxLayout(datumi);
    dl->setContentsMargins(0, 0, 0, 0);
    dtpOdDatuma = new framework::TKWDateEdit(datumi);
    dtpDoDatuma = new framework::TKWDateEdit(datumi);
    dl->addWidget(new QLabel(QStringLiteral("Od datuma:"), datumi));
    dl->addWidget(dtpOdDatuma);
    dl->addWidget(new QLabel(QStringLiteral("Do datuma:"), datumi));
    dl->addWidget(dtpDoDatuma);
    const std::pair<const char*, const char*> gumbi[] = {{"D", "Današnji datum"},
                                                         {"J", "Jučerašnji datum"},
                                                         {"M", "Tekući mjesec"},
                                                         {"T", "Cijela tekuća godina"},
                                                         {"P", "Prošla godina"},
                                                         {"G", "Cijela godina knjiženja"},
                                                         {"U", "Od prvog do zadnjeg datuma knjiženja"},
                                                         {"Z", "Zadnji knjiženi datum"}};
    // The letter serves as caption, as the end of the object name and as the argument of
    // BrziDatum, so a new button also needs a case there.
    for (const auto& [slovo, savjet] : gumbi) {
        auto* b = new QPushButton(QString::fromLatin1(slovo), datumi);
        b->setObjectName(QStringLiteral("btn") + QString::fromLatin1(slovo));
        b->setToolTip(QString::fromUtf8(savjet));
        // Keeps Enter for the default button "Filtriraj"; an auto-default date button with the
        // focus would otherwise take it.
        b->setAutoDefault(false);
        dl->addWidget(b);
        // The letter is copied into the handler because the array it comes from is gone once the
        // constructor returns.
        const QChar c = QLatin1Char(slovo[0]);
        On(b, &QPushButton::clicked, this, [this, c] { BrziDatum(c); });
    }
    // Typing a start date copies it to the end date, so one day needs one entry and a range needs
    // its end typed second. textEdited reports only the user's typing, so dates set by code do not
    // overwrite the end date.
    On(dtpOdDatuma, &QLineEdit::textEdited, this, [this] { dtpDoDatuma->setText(dtpOdDatuma->text()); });

    // The group box gets its form layout from the Row call above, so that call has to come first.
    // The rows below are added straight to this layout.
    auto* forma = qobject_cast<QFormLayout*>(osnovno->layout());
    edtBroj = new QLineEdit(osnovno);
    lblBroj = new QLabel(NatpisBroja(QDate::currentDate()), osnovno);
    forma->addRow(lblBroj, edtBroj);
    edtFiskalniBroj = new QLineEdit(osnovno);
    lblFiskalniBroj = new QLabel(QStringLiteral("Fiskalni broj:"), osnovno);
    forma->addRow(lblFiskalniBroj, edtFiskalniBroj);
    // Lookups bound to no field: the chosen row stays current in the lookup's own query.
    const auto pregledaj = [this, forma](QWidget* panel, const char* polje, const char* natpis,
                                         const char* sql, const char* stupac) {
        auto* le = new framework::TKWLookupEdit(panel);
        le->setObjectName(QStringLiteral("le") + QString::fromLatin1(polje));
        // The query is only prepared here and is opened in FormShow. Its SQL must select a column
        // ID, because that is what id() reads from the current row.
        le->LookupDataSet = Query(QStringLiteral("q") + QString::fromLatin1(polje), QString::fromUtf8(sql));
        le->LookupResultField = QString::fromLatin1(stupac);
        forma->addRow(QString::fromUtf8(natpis), le);
        return le;
    };
    lePeriodDostaveNaziv = pregledaj(osnovno, "PeriodDostaveID", "Period dostave:",
                                     "SELECT ID, Oznaka, Naziv, KontrolnoVrijemeOd, KontrolnoVrijemeDo FROM "
                                     "ProizvodnjaPeriodiDostave ORDER BY Naziv",
                                     "Naziv");
    lePoslovniPartner =
        pregledaj(osnovno, "PoslovniPartnerID",
                  "Poslovni partner:", "SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1", "Naziv1");
    // The list holds the contacts of all partners; the SQL does not narrow it to the chosen one.
    lePPKontaktiOrganizacijskaJedinica = pregledaj(
        osnovno, "PoslovniPartnerKontaktID", "Posl. jed. PP:",
        "SELECT ID, PoslovniPartnerID, OrganizacijskaJedinica FROM PoslovniPartneriKontakti ORDER BY "
        "OrganizacijskaJedinica",
        "OrganizacijskaJedinica");
    leStatusKnjizenjaNaziv = pregledaj(
        osnovno, "StatusKnjizenjaID",
        "Status dokumenta:", "SELECT ID, Oznaka, Naziv FROM StatusiKnjizenja ORDER BY Naziv", "Naziv");
    cbBezStatusaKnjizenja = Row(osnovno, new QCheckBox(QStringLiteral("Bez statusa"), osnovno));
    leDjelatniknaziv =
        pregledaj(osnovno, "FakturiraID",
                  "Djelatnik:", "SELECT ID, Ime FROM FakturiranjeDjelatnici ORDER BY Ime", "Ime");
    leNacinDopremeNaziv = pregledaj(
        osnovno, "NacinDopremeID",
        "Način dopreme:", "SELECT ID, Naziv FROM FakturiranjeNaciniDopreme ORDER BY Naziv", "Naziv");
    edtUlazniRacunBroj = new QLineEdit(osnovno);
    forma->addRow(QStringLiteral("UR - broj:"), edtUlazniRacunBroj);
    cbFiskaliziraniDok = Row(osnovno, new QCheckBox(QStringLiteral("Fiskalizirani dokumenti"), osnovno));
    cbNefiskaliziraniDok = Row(osnovno, new QCheckBox(QStringLiteral("Nefiskalizirani dokumenti"), osnovno));
    // Ticking one box clears the other, whose own handler then finds it unticked and does nothing,
    // so the two do not call each other in a loop. Both may stay unticked.
    On(cbFiskaliziraniDok, &QCheckBox::toggled, this, [this] {
        if (cbFiskaliziraniDok->isChecked())
            cbNefiskaliziraniDok->setChecked(false);
    });
    On(cbNefiskaliziraniDok, &QCheckBox::toggled, this, [this] {
        if (cbNefiskaliziraniDok->isChecked())
            cbFiskaliziraniDok->setChecked(false);
    });
    labFILTER = Row(osnovno, new QLabel(osnovno));

    // Created without a parent; adding them to the form layout of the group box below makes the
    // box their owner.
    edtNaTemelju = new QLineEdit;
    dtpValuta = new framework::TKWDateEdit;
    edtOpis = new QLineEdit;
    edtNapomena = new QLineEdit;
    auto* dl2 = new QVBoxLayout(dodatno);
    auto* gbDodatno = new QGroupBox(QStringLiteral("Dodatno filtriranje:"), dodatno);
    auto* fd = new QFormLayout(gbDodatno);
    fd->addRow(QStringLiteral("Na temelju:"), edtNaTemelju);
    fd->addRow(QStringLiteral("Valuta:"), dtpValuta);
    fd->addRow(QStringLiteral("Opis:"), edtOpis);
    fd->addRow(QStringLiteral("Napomena:"), edtNapomena);
    dl2->addWidget(gbDodatno);
    gbPosBlagajna = new QGroupBox(QStringLiteral("Pos blagajna:"), dodatno);
    auto* fp = new QFormLayout(gbPosBlagajna);
    const char* const opisi[] = {"Opis 1 - Naziv 1: ", "Opis 2 - Naziv 2: ",      "Opis 3 - Adresa: ",
                                 "Opis 4 - OIB: ",     "Opis 5 - Registracija: ", "Opis 6 - Mjesto: "};
    // The position in the array carries the meaning: Uvjeti copies field i to opisPos[i], so
    // labels and conditions must keep the same order.
    for (int i = 0; i < 6; ++i) {
        edtOpisPos[i] = new QLineEdit(gbPosBlagajna);
        fp->addRow(QString::fromLatin1(opisi[i]), edtOpisPos[i]);
    }
    dl2->addWidget(gbPosBlagajna);
    auto* pl = new QVBoxLayout(placanja);
    gbNacinPlacanja = new QGroupBox(QStringLiteral("Način plaćanja: "), placanja);
    auto* gl = new QVBoxLayout(gbNacinPlacanja);
    const char* const nacini[] = {"Gotovina", "Kartica:", "Dokument:", "Kredit", "Odgoda", "Ostalo"};
    for (int i = 0; i < 6; ++i) {
        cbPlacanja[i] = new QCheckBox(QString::fromLatin1(nacini[i]), gbNacinPlacanja);
        // Every payment method starts ticked, so the user narrows the selection by unticking. The
        // index again matches placanja[i] in Uvjeti.
        cbPlacanja[i]->setChecked(true);
        gl->addWidget(cbPlacanja[i]);
    }
    pl->addWidget(gbNacinPlacanja);

    auto* gumbiDno = new QHBoxLayout;
    btnPotvrdi = new QPushButton(QStringLiteral("&Filtriraj"), this);
    btnPotvrdi->setDefault(true);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbiDno->addWidget(btnPotvrdi);
    gumbiDno->addWidget(btnZatvori);
    glavni->addLayout(gumbiDno);
    On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    // Closing this way leaves the filter on the owner's query as it was.
    On(btnZatvori, &QPushButton::clicked, this, [this] { reject(); });
}

std::pair<QDate, QDate> TfrmFakturiranjeFiltriraj::periodModula() const {
    auto& conn = *vlasnik_->qZaglavlja->Connection();
    // Only the column and table names are pasted into the text, and both come from fixed strings
    // in this code; the user ID is bound as a parameter. The period is kept per user, so two users
    // of one module can start with different dates.
    const QString sql = QStringLiteral("SELECT p.%1 FROM %2 p WHERE p.UserID = :uid LIMIT 1");
    const QString tablica = tablicaPostavki(vlasnik_->FModul);
    const int uid = framework::UidKorisnika(conn);
    // A missing value converts to an invalid date, which callers turn into an empty date field.
    return {framework::Skalar(conn, sql.arg("KnjizenjeOdDatuma", tablica), {{"uid", uid}}).toDate(),
            framework::Skalar(conn, sql.arg("KnjizenjeDoDatuma", tablica), {{"uid", uid}}).toDate()};
}

void TfrmFakturiranjeFiltriraj::FormShow() {
    TfrmInheritForm::FormShow();
    lblBroj->setText(NatpisBroja(QDate::currentDate()));
    gbPosBlagajna->setVisible(nePosBlagajnaVisible);
    gbNacinPlacanja->setVisible(nePosBlagajnaVisible);
    // The fiscal fields are hidden under the same switch that makes Uvjeti skip them, so a field
    // that cannot be seen adds no condition.
    for (QWidget* w : std::initializer_list<QWidget*>{lblFiskalniBroj, edtFiskalniBroj, cbFiskaliziraniDok,
                                                      cbNefiskaliziraniDok})
        w->setVisible(dbFakturiranjeZaglavlja);
    // With the switch set, dates that the opener placed before showing the dialog are left alone.
    if (!neInicirajDatume) {
        const auto [od, doD] = periodModula();
        dtpOdDatuma->SetDate(od.isValid() ? QVariant(QDateTime(od, QTime(0, 0))) : QVariant());
        dtpDoDatuma->SetDate(doD.isValid() ? QVariant(QDateTime(doD, QTime(0, 0))) : QVariant());
        // For this one owner form the posting period just written is replaced by the dates of its
        // first and last document.
        if (vlasnik_->objectName() == QStringLiteral("frmProizvodnjaPredlosciZaNarudzbeniceProizvodnji"))
            BrziDatum(QLatin1Char('U'));
    }
    // A lookup that is already open is not opened again, and a missing query is skipped.
    for (framework::TKWLookupEdit* l :
         {lePeriodDostaveNaziv, lePoslovniPartner, lePPKontaktiOrganizacijskaJedinica, leStatusKnjizenjaNaziv,
          leDjelatniknaziv, leNacinDopremeNaziv})
        if (l->LookupDataSet && !l->LookupDataSet->Active())
            l->LookupDataSet->Open();
    ZapisiAktivnost(QStringLiteral("Pristup"), QString());
}

// Works out a date range for one button letter and writes it to both date fields. Each known
// letter sets both ends, where an invalid date means that end stays open.
void TfrmFakturiranjeFiltriraj::BrziDatum(QChar slovo) {
    const QDate danas = QDate::currentDate();
    QDate od, doD;
    switch (slovo.toLatin1()) {
    case 'D':
        od = doD = danas;
        break;
    case 'J':
        od = doD = danas.addDays(-1);
        break;
    case 'M':
        od = QDate(danas.year(), danas.month(), 1);
        // The last day is found from the first of the next month: for February 2024 that is 1
        // March minus one day, 29 February, so month lengths and leap years need no table.
        doD = od.addMonths(1).addDays(-1);
        break;
    case 'T':
        od = QDate(danas.year(), 1, 1);
        doD = QDate(danas.year(), 12, 31);
        break;
    case 'P':
        od = QDate(danas.year() - 1, 1, 1);
        doD = QDate(danas.year() - 1, 12, 31);
        break;
    case 'G': {
        const auto [o, d] = periodModula();
        // The reception module takes the posting period as it stands. The others widen it to whole
        // calendar years: 15 March 2024 to 10 February 2025 becomes 1 January 2024 to 31 December
        // 2025.
        if (vlasnik_->FModul == QStringLiteral("Recepcija")) {
            od = o;
            doD = d;
        } else {
            od = o.isValid() ? QDate(o.year(), 1, 1) : QDate();
            doD = d.isValid() ? QDate(d.year(), 12, 31) : QDate();
        }
        break;
    }
    case 'U':
    case 'Z': {
        auto& conn = *vlasnik_->qZaglavlja->Connection();
        // Gives null when the owner has no parameter query, when it is closed, when the field does
        // not exist or when it is empty. Each of these means no restriction in the query below.
        const auto parametar = [this](const char* polje) {
            ado::TADOQuery* p = vlasnik_->qParametri;
            ado::TField* f = p && p->Active() ? p->FindField(QString::fromLatin1(polje)) : nullptr;
            return f && !f->IsNull() ? f->Value() : QVariant();
        };
        ado::TADOQuery q;
        q.SetConnection(&conn);
        // A null unit or document type switches its condition off, so the range then covers the
        // whole entity. The casts give the parameters a type for the IS NULL test. MIN and MAX
        // without grouping return one row even when no document matches, so the result is read
        // without a test for emptiness.
        q.SQL.SetText("SELECT MIN(Datum) AS Od, MAX(Datum) AS Do FROM FakturiranjeZaglavlja WHERE "
                      "RadnaOrganizacijaID = :ro AND (CAST(:pj AS uuid) IS NULL OR PoslovnaJedinicaID = :pj) "
                      "AND (CAST(:dok AS uuid) IS NULL OR DokumentFakturiranjaID = :dok)");
        q.Parameters.ParamByName("ro").SetValue(framework::dokumentServisi().PodatakRadneOrganizacije("ID"),
                                                ado::ftGuid);
        q.Parameters.ParamByName("pj").SetValue(parametar("PoslovnaJedinicaID"), ado::ftGuid);
        q.Parameters.ParamByName("dok").SetValue(parametar("DokumentFakturiranjaID"), ado::ftGuid);
        q.Open();
        doD = q.FieldByName("Do").AsDate();
        // 'U' spans the first to the last document date, while 'Z' uses the last date for both
        // ends.
        od = slovo == QLatin1Char('U') ? q.FieldByName("Od").AsDate() : doD;
        break;
    }
    // An unknown letter returns before the fields are written, so the dates already entered stay.
    default:
        return;
    }
    dtpOdDatuma->SetDate(od.isValid() ? QVariant(QDateTime(od, QTime(0, 0))) : QVariant());
    dtpDoDatuma->SetDate(doD.isValid() ? QVariant(QDateTime(doD, QTime(0, 0))) : QVariant());
}

// Collects the controls into a plain structure without changing anything. Dates that are empty or
// invalid leave their member at its default, and lookups contribute the ID of the chosen row or an
// empty string.
UvjetiFiltera TfrmFakturiranjeFiltriraj::Uvjeti() const {
    UvjetiFiltera u;
    if (dtpOdDatuma->DateValid())
        u.odDatuma = dtpOdDatuma->Date().toDate();
    if (dtpDoDatuma->DateValid())
        u.doDatuma = dtpDoDatuma->Date().toDate();
    u.broj = edtBroj->text();
    u.periodDostaveID = id(lePeriodDostaveNaziv);
    u.nacinDopremeID = id(leNacinDopremeNaziv);
    u.poslovniPartnerID = id(lePoslovniPartner);
    u.kontaktID = id(lePPKontaktiOrganizacijskaJedinica);
    u.statusID = id(leStatusKnjizenjaNaziv);
    u.bezStatusa = cbBezStatusaKnjizenja->isChecked();
    u.fakturiraID = id(leDjelatniknaziv);
    u.naTemelju = edtNaTemelju->text();
    u.urBroj = edtUlazniRacunBroj->text();
    if (dtpValuta->DateValid())
        u.valuta = dtpValuta->Date().toDate();
    u.opis = edtOpis->text();
    u.napomena = edtNapomena->text();
    // Without the sales document switch the three fiscal members keep their defaults, whatever the
    // hidden controls contain.
    if (dbFakturiranjeZaglavlja) {
        u.fiskalniBroj = edtFiskalniBroj->text();
        u.fiskalizirani = cbFiskaliziraniDok->isChecked();
        u.nefiskalizirani = cbNefiskaliziraniDok->isChecked();
    }
    // The values of the POS groups are copied even when those groups are hidden, and the payment
    // boxes start ticked. This flag therefore goes along to tell whether the user could see them.
    u.posVidljiv = nePosBlagajnaVisible;
    for (int i = 0; i < 6; ++i) {
        u.opisPos[i] = edtOpisPos[i]->text();
        u.placanja[i] = cbPlacanja[i]->isChecked();
    }
    return u;
}

void TfrmFakturiranjeFiltriraj::btnPotvrdiClick() {
    // A contact without its partner: nothing is touched.
    if (lePoslovniPartner->text().trimmed().isEmpty() &&
        !lePPKontaktiOrganizacijskaJedinica->text().trimmed().isEmpty()) {
        accept();
        return;
    }
    const QString izraz = IzrazFiltera(Uvjeti());
    ado::TADOQuery* z = vlasnik_->qZaglavlja;
    // No condition at all removes an earlier filter and shows all headers again. The dialog ends
    // as rejected, so the opener does not take it for a filter that was set.
    if (izraz.isEmpty()) {
        z->SetFiltered(false);
        reject();
        return;
    }
    // The expression is stored before filtering is switched on, so the query does not run an older
    // one in between. If either step throws, filtering is switched off and the list is left
    // unfiltered. The message then shows the expression together with the error text.
    try {
        z->SetFilter(izraz);
        z->SetFiltered(true);
    } catch (const std::exception& e) {
        z->SetFiltered(false);
        framework::ShowMessage(QStringLiteral("Postavka filtera nije uspjela!\r\n\r\n[ ") + izraz + " ]" +
                               "\r\n" + "\r\n" + QString::fromUtf8(e.what()));
        reject();
        return;
    }
    // Reached only once the filter is in force, so the activity log holds just the expressions
    // that the query accepted.
    ZapisiAktivnost(QStringLiteral("Filter postavljen"), izraz);
    accept();
}

} // namespace sales::cjenik
