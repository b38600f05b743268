#include "crafts/TfrmObrtniciKnjiga.h"

#include "crafts/Pomocne.h"
#include "crafts/TfrmObrtniciZatvaranjeRacuna.h"
#include "crafts/ZatvaranjeRacuna.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/NoviPoslovniPartner.h"
#include "framework/PlacanjaERacuna.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/TfrmTrazenje.h"
#include "framework/Upit.h"
#include "funkcije/Cijene.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "ledger/Knjige.h"
#include "ledger/knjizenje/Postavke.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonSql.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

namespace crafts {

namespace {

const QString kDatum = QStringLiteral("dd.MM.yyyy");

QDate datum(const QLineEdit* e) {
    return QDate::fromString(e->text().trimmed(), QStringLiteral("d.M.yyyy"));
}

QString tekstCelije(const QVariant& v) {
    if (v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().date().toString(kDatum);
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().toString(kDatum);
    return v.toString();
}

bool iznosniStupac(const QString& ime) {
    return !(ime.startsWith(QLatin1String("Datum")) || ime == QLatin1String("Broj") ||
             ime == QLatin1String("PoslovniPartner") || ime == QLatin1String("Opis") ||
             ime.startsWith(QLatin1String("Konto")) || ime == QLatin1String("KratkiNazivDokumenta"));
}

void napuni(QComboBox* c, ado::TADOConnection& conn, const QString& sql) {
    c->clear();
    c->addItem(QString(), QString());
    ado::TADOQuery q(nullptr, QStringLiteral("qPopis"));
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Open();
    for (; !q.Eof(); q.Next())
        c->addItem(q.Fields(1).AsString(), Kljuc(q.Fields(0).AsString()));
}

// The item of the key (the data sets give keys in capitals, the lists in small letters).
void odaberi(QComboBox* c, const QString& id) {
    int i = 0;
    for (int n = 0; n < c->count() && i == 0; ++n)
        if (!Kljuc(id).isEmpty() && c->itemData(n).toString().compare(Kljuc(id), Qt::CaseInsensitive) == 0)
            i = n;
    c->setCurrentIndex(i);
}

QString kljucOdabranog(const QComboBox* c) {
    return c ? c->currentData().toString() : QString();
}

// A currency's rate as typed and shown: six decimals after a comma.
QString tecajTekst(double t) {
    return QString::number(t, 'f', 6).replace(QLatin1Char('.'), QLatin1Char(','));
}

double procitajTecaj(const QLineEdit* e) {
    return QString(e->text().trimmed())
        .remove(QLatin1Char('.'))
        .replace(QLatin1Char(','), QLatin1Char('.'))
        .toDouble();
}

} // namespace

TfrmObrtniciKnjiga::TfrmObrtniciKnjiga(QWidget* owner, const OpisKnjige& opis, const QString& modul,
                                       const QString& vrijednostFiltera)
    : TfrmInheritForm(owner), opis_(opis), modul_(modul), filter_(vrijednostFiltera) {
    setObjectName(QString::fromLatin1(opis.klasa).mid(1));
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    pravila_ = std::make_unique<KnjigeObrtnika>(
        conn, opis, framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID")));
    auto* glavni = new QVBoxLayout(this);
    auto* vrh = new QHBoxLayout;
    auto* lblFilter = new QLabel(QStringLiteral("&Knjiga:"), this);
    vrh->addWidget(lblFilter);
    cmbFilter = new QComboBox(this);
    cmbFilter->setObjectName(QStringLiteral("cmbFilter"));
    lblFilter->setBuddy(cmbFilter);
    cmbFilter->setMaxVisibleItems(15);
    vrh->addWidget(cmbFilter, 1);
    glavni->addLayout(vrh);
    grdMain = new QTableWidget(this);
    grdMain->setObjectName(QStringLiteral("grdMain"));
    grdMain->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdMain->setSelectionMode(QAbstractItemView::SingleSelection);
    grdMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    glavni->addWidget(grdMain, 1);
    lblUkupno = new QLabel(this);
    lblUkupno->setObjectName(QStringLiteral("lblUkupno"));
    lblUkupno->setWordWrap(true);
    glavni->addWidget(lblUkupno);
    if (primitak()) {
        lblSalda = new QLabel(this);
        lblSalda->setObjectName(QStringLiteral("lblSalda"));
        glavni->addWidget(lblSalda);
    }
    izgradiUnos();
    glavni->addWidget(pnlUnos);
    auto* dno = new QHBoxLayout;
    const auto gumb = [&](const char* ime, const QString& tekst) {
        auto* b = new QPushButton(tekst, this);
        b->setObjectName(QString::fromLatin1(ime));
        b->setAutoDefault(false);
        dno->addWidget(b);
        return b;
    };
    btnDodaj = gumb("btnDodaj", QStringLiteral("Dodaj"));
    btnObrisi = gumb("btnObrisi", QStringLiteral("Obriši"));
    btnIzmijeni = gumb("btnIzmijeni", QStringLiteral("Izmijeni"));
    btnPotvrdi = gumb("btnPotvrdi", QStringLiteral("Potvrdi"));
    btnOdustani = gumb("btnOdustani", QStringLiteral("Odustani"));
    btnOsvjezi = gumb("btnOsvjezi", QStringLiteral("Osvježi"));
    btnStavkeTrazi = gumb("btnStavkeTrazi", QStringLiteral("&Traži"));
    dno->addStretch();
    glavni->addLayout(dno);
    framework::On(btnDodaj, &QPushButton::clicked, this, [this] { Dodaj(); });
    framework::On(btnIzmijeni, &QPushButton::clicked, this, [this] { Izmijeni(); });
    framework::On(btnObrisi, &QPushButton::clicked, this, [this] { Obrisi(); });
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { Potvrdi(); });
    framework::On(btnOdustani, &QPushButton::clicked, this, [this] { Odustani(); });
    framework::On(btnOsvjezi, &QPushButton::clicked, this, [this] { Osvjezi(); });
    framework::On(btnStavkeTrazi, &QPushButton::clicked, this, [this] {
        if (auto d = OtvoriTrazenje()) {
            framework::ShowModal(*d);
            NadjenRedak();
        }
    });
    framework::On(cmbFilter, &QComboBox::activated, this, [this] { cmbFilterChange(); });

    knjige_ = pravila_->Knjige();
    for (const PoreznaKnjiga& k : knjige_)
        cmbFilter->addItem(k.Naziv, k.ID);
    const QString zadana = filter_.isEmpty() ? pravila_->ZadanaKnjiga() : filter_;
    cmbFilter->setCurrentIndex(std::max(0, cmbFilter->findText(zadana, Qt::MatchExactly)));
    PostaviNaslovKnjige();
    Osvjezi();
    prikaziUnos(false);
}

TfrmObrtniciKnjiga::~TfrmObrtniciKnjiga() = default;

void TfrmObrtniciKnjiga::izgradiUnos() {
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    pnlUnos = new QWidget(this);
    pnlUnos->setObjectName(QStringLiteral("pnlUnos"));
    auto* stupci = new QHBoxLayout(pnlUnos);
    auto* zaglavlje = new QFormLayout;
    stupci->addLayout(zaglavlje);
    const auto edit = [&](QFormLayout* l, const char* ime, const QString& naslov) {
        auto* e = new QLineEdit(pnlUnos);
        e->setObjectName(QString::fromLatin1(ime));
        l->addRow(naslov, e);
        return e;
    };
    const bool dnevni = opis_.vrsta == VrstaRetka::DnevniPromet;
    edtDatumKnjizenja =
        edit(zaglavlje, "edtDatumKnjizenja",
             primitak() ? QStringLiteral("Datum:")
                        : (dnevni ? QStringLiteral("Datum dokumenta:") : QStringLiteral("Datum knjiženja:")));
    if (primitak()) {
        cmbKnjiga = new QComboBox(pnlUnos);
        cmbKnjiga->setObjectName(QStringLiteral("cmbKnjiga"));
        zaglavlje->addRow(QStringLiteral("Knjiga:"), cmbKnjiga);
        cmbDokument = new QComboBox(pnlUnos);
        cmbDokument->setObjectName(QStringLiteral("cmbDokument"));
        zaglavlje->addRow(QStringLiteral("Dokument:"), cmbDokument);
        napuni(
            cmbDokument, conn,
            QStringLiteral("SELECT d.ID::text, d.Naziv::text FROM ObrtniciDokumentiKnjizenja d JOIN "
                           "TipoviDokumenataKnjizenja t ON t.ID = d.TipDokumentaKnjizenjaID WHERE t.Naziv = "
                           "'Potražni' ORDER BY d.Naziv"));
        // Another document numbers a new row by its own vouchers of the day.
        connect(cmbDokument, &QComboBox::currentIndexChanged, this, [this] { dtpDatumKnjizenjaExit(); });
    }
    edtBroj = edit(zaglavlje, "edtBroj", QStringLiteral("Broj:"));
    edtBroj->setFocusPolicy(Qt::ClickFocus);
    edtDatumDokumenta =
        edit(zaglavlje, "edtDatumDokumenta",
             opis_.eu ? QStringLiteral("Datum dokumenta:") : QStringLiteral("Datum izdavanja:"));
    edtDatumValute = edit(zaglavlje, "edtDatumValute", QStringLiteral("Datum dospjeća:"));
    if (primitak()) {
        cmbKonto = new QComboBox(pnlUnos);
        cmbKonto->setObjectName(QStringLiteral("cmbKonto"));
        zaglavlje->addRow(QStringLiteral("Konto:"), cmbKonto);
    }
    cmbPoslovniPartner = new QComboBox(pnlUnos);
    cmbPoslovniPartner->setObjectName(QStringLiteral("cmbPoslovniPartner"));
    btnNoviPartner = new QPushButton(QStringLiteral("+"), pnlUnos);
    btnNoviPartner->setObjectName(QStringLiteral("btnNoviPoslovniPartner"));
    btnNoviPartner->setToolTip(QStringLiteral("Dodavanje novog poslovnog partnera"));
    btnNoviPartner->setAutoDefault(false);
    btnNoviPartner->setFocusPolicy(Qt::ClickFocus);
    btnNoviPartner->setMaximumWidth(30);
    auto* partner = new QHBoxLayout;
    partner->addWidget(cmbPoslovniPartner, 1);
    partner->addWidget(btnNoviPartner);
    zaglavlje->addRow(QStringLiteral("Poslovni partner:"), partner);
    framework::On(btnNoviPartner, &QPushButton::clicked, this, [this] { NoviPartner(); });
    napuniPartnere();
    edtOpis = edit(zaglavlje, "edtOpis",
                   primitak() || dnevni ? QStringLiteral("Opis:") : QStringLiteral("Broj računa:"));
    if (primitak() || dnevni) {
        edtDatumDokumenta->hide();
        edtDatumValute->hide();
        zaglavlje->labelForField(edtDatumDokumenta)->hide();
        zaglavlje->labelForField(edtDatumValute)->hide();
    }
    if (dnevni) {
        cmbPoslovniPartner->hide();
        btnNoviPartner->hide();
        zaglavlje->labelForField(partner)->hide();
    }
    // Leaving the dates: a new row's invoice takes the posting date, the due date follows the
    // invoice's date (15 days later; a cash invoice's is the same day).
    if (!primitak() && !dnevni) {
        framework::On(edtDatumKnjizenja, &QLineEdit::editingFinished, this,
                      [this] { dtpDatumKnjizenjaExit(); });
        framework::On(edtDatumDokumenta, &QLineEdit::editingFinished, this,
                      [this] { dtpDatumDokumentaExit(); });
    }
    // Leaving the date of a new row of the book of receipts and expenses: its number is the one of
    // its document on that day.
    if (primitak())
        framework::On(edtDatumKnjizenja, &QLineEdit::editingFinished, this,
                      [this] { dtpDatumKnjizenjaExit(); });
    if (!primitak() && !dnevni) {
        const bool ulazni = opis_.vrsta == VrstaRetka::Ulazni || opis_.vrsta == VrstaRetka::Gotovinski;
        edtRbrKnjige = edit(zaglavlje, "edtRbrKnjige",
                            ulazni ? QStringLiteral("Rbr. knjige URA:") : QStringLiteral("Rbr. knjige IRA:"));
        edtRbrKnjige->setEnabled(false);
    }
    auto* iznosi = new QFormLayout;
    iznosi_ = iznosi;
    stupci->addLayout(iznosi);
    // The sums of an invoice's rate lines and of the whole entry, shown while it is typed.
    const bool saZbrojevima = !primitak() && !opis_.eu;
    for (const StupacKnjige& s : opis_.iznosi) {
        QLineEdit* e = edit(iznosi, (std::string("edt") + s.polje).c_str(), QString::fromUtf8(s.naslov));
        e->setAlignment(Qt::AlignRight);
        const QString polje = QString::fromLatin1(s.polje);
        edtIznosi[polje] = e;
        const bool krajStope =
            (polje.startsWith(QLatin1String("Pretporez")) && polje.endsWith(QLatin1String("NMSO"))) ||
            (polje.startsWith(QLatin1String("Porez")) && polje.size() <= 7);
        if (saZbrojevima && krajStope) {
            auto* l = new QLabel(pnlUnos);
            const int stopa = polje.mid(polje.startsWith(QLatin1String("Pretporez")) ? 9 : 5)
                                  .remove(QLatin1String("NMSO"))
                                  .toInt();
            l->setObjectName(QStringLiteral("lblStopa%1").arg(stopa));
            iznosi->addRow(QString(), l);
            lblStope[stopa] = l;
        }
    }
    if (saZbrojevima) {
        lblZbrojevi = new QLabel(pnlUnos);
        lblZbrojevi->setObjectName(QStringLiteral("lblZbrojevi"));
        QFont f = lblZbrojevi->font();
        f.setBold(true);
        lblZbrojevi->setFont(f);
        iznosi->addRow(lblZbrojevi);
    }
    // What an amount typed derives in the others (bases from the total, VAT from a base); an
    // amount typed and left is what the field holds from then on.
    for (const auto& [polje, e] : edtIznosi) {
        framework::On(e, &QLineEdit::textEdited, this, [this, ime = polje] { iznosUpisan(ime); });
        framework::On(e, &QLineEdit::editingFinished, this, [this, edt = e] {
            if (!edt->text().trimmed().endsWith(QLatin1Char('%')))
                zadnji_[edt] = ProcitajIznos(edt);
        });
    }
    if (opis_.eu) {
        auto* valuta = new QFormLayout;
        stupci->addLayout(valuta);
        valuta->addRow(new QLabel(QStringLiteral("Iznos u valuti"), pnlUnos));
        edtIznosUValuti = edit(valuta, "edtIznosUValuti", QStringLiteral("Iznos:"));
        cmbValuta = new QComboBox(pnlUnos);
        cmbValuta->setObjectName(QStringLiteral("cmbValuta"));
        valuta->addRow(QStringLiteral("Valuta:"), cmbValuta);
        napuni(cmbValuta, conn,
               QStringLiteral(
                   "SELECT ID::text, concat_ws(' - ', Oznaka, Naziv) FROM FakturiranjeValute ORDER BY "
                   "Naziv"));
        edtTecaj = edit(valuta, "edtTecaj", QStringLiteral("Tečaj:"));
        edtIznosUKunama = edit(valuta, "edtIznosUKunama", QStringLiteral("Iznos:"));
        for (QLineEdit* e : {edtIznosUValuti, edtTecaj, edtIznosUKunama})
            e->setAlignment(Qt::AlignRight);
        framework::On(cmbValuta, &QComboBox::activated, this, [this] { ValutaPromijenjena(); });
        framework::On(edtTecaj, &QLineEdit::textEdited, this, [this] { IznosUKunama(); });
        framework::On(edtIznosUValuti, &QLineEdit::textEdited, this, [this] { IznosUKunama(); });
        lblUkupnoEU = new QLabel(QStringLiteral("0,00"), pnlUnos);
        lblUkupnoEU->setObjectName(QStringLiteral("lblUkupnoEU"));
        QFont f = lblUkupnoEU->font();
        f.setBold(true);
        lblUkupnoEU->setFont(f);
        iznosi->addRow(QString(), lblUkupnoEU);
    }
    // The captions that explain their field when clicked.
    for (const auto& [polje, tekst] :
         {std::pair{
              "NePodlijezeOporezivanju",
              "Neoporezivo\r\n-------------------------------------------------------------------------------"
              "--"
              "\r\nNe prikazuje se na obrascu PDV-a.\r\nTo polje koristimo za podatke koji se ne prikazuju u "
              "obrascu PDV-a\r\nnpr. kod povratne naknade i prolaznih stavaka."},
          std::pair{"OslobodjenoOstalo",
                    "Oslobođeno ostalo\r\n---------------------------------------------------------"
                    "\r\nPrikazujemo na obrascu PDV-a."}}) {
        const auto it = edtIznosi.find(QString::fromLatin1(polje));
        if (it == edtIznosi.end())
            continue;
        if (auto* l = qobject_cast<QLabel*>(iznosi->labelForField(it->second))) {
            const QString naslov = l->text();
            l->setText(QStringLiteral("<a href=\"#\">%1</a>").arg(naslov.toHtmlEscaped()));
            const QString poruka = QString::fromUtf8(tekst);
            framework::On(l, &QLabel::linkActivated, this, [poruka] { framework::ShowMessage(poruka); });
        }
    }
    // A percentage typed into a non-deductible VAT or the amount not recognised for tax ("50%").
    if (opis_.vrsta == VrstaRetka::Ulazni || opis_.vrsta == VrstaRetka::Gotovinski) {
        lblUputa = new QLabel(QString::fromUtf8(opis_.uputaPostotka), pnlUnos);
        lblUputa->setObjectName(QStringLiteral("lblUputa"));
        lblUputa->hide();
        zaglavlje->addRow(lblUputa);
        // The field, its rate (none: the amount not recognised for tax) and its kind (goods or
        // "_Usluge"). The EU book takes the percentage in both input VAT edits of each rate and
        // kind; the others in the non-deductible one.
        struct Postotni {
            QString polje, stopa, vrsta;
        };
        std::vector<Postotni> polja;
        if (opis_.eu) {
            for (const char* vrsta : {"", "_Usluge"})
                for (const char* stopa : {"25", "10", "5"})
                    for (const char* dio : {"MSO", "NMSO"})
                        polja.push_back(
                            {QStringLiteral("Pretporez%1%2%3")
                                 .arg(QLatin1String(stopa), QLatin1String(dio), QLatin1String(vrsta)),
                             QLatin1String(stopa), QLatin1String(vrsta)});
        } else {
            for (const char* stopa : {"13", "5", "10", "23", "22"})
                polja.push_back({QStringLiteral("Pretporez%1NMSO").arg(QLatin1String(stopa)),
                                 QLatin1String(stopa), QString()});
            polja.push_back({QStringLiteral("PoreznoNepriznato"), QString(), QString()});
        }
        std::vector<QLineEdit*> postotni;
        for (const Postotni& pp : polja) {
            const auto it = edtIznosi.find(pp.polje);
            if (it == edtIznosi.end())
                continue;
            postotni.push_back(it->second);
            const QString s = pp.stopa, vrsta = pp.vrsta;
            framework::On(it->second, &QLineEdit::textEdited, this, [this, s, vrsta, e = it->second] {
                const QString t = e->text().trimmed();
                if (!t.endsWith(QLatin1Char('%')))
                    return;
                QLineEdit broj;
                broj.setText(t.left(t.size() - 1));
                const rtl::Currency p = ProcitajIznos(&broj);
                // The field being typed over counts with what it held before.
                std::map<QString, rtl::Currency> v;
                for (const auto& [ime, edt] : edtIznosi)
                    v[ime] = edt == e ? prijeUpisa(edt) : ProcitajIznos(edt);
                if (s.isEmpty())
                    PostotakNepriznatog(v, p, datum(edtDatumKnjizenja));
                else
                    PostotakNeodbitnog(v, s, p, vrsta);
                for (const auto& [ime, edt] : edtIznosi)
                    postaviIznos(edt, v[ime]);
                IzracunajUkupnoEU();
            });
        }
        framework::On(qApp, &QApplication::focusChanged, this, [this, postotni] {
            lblUputa->setVisible(std::find(postotni.begin(), postotni.end(), QApplication::focusWidget()) !=
                                 postotni.end());
        });
    }
    if (primitak()) {
        edtDuguje = edit(iznosi, "edtDuguje", QStringLiteral("Duguje:"));
        edtPotrazuje = edit(iznosi, "edtPotrazuje", QStringLiteral("Potražuje:"));
        btnZatvaranje = new QPushButton(QStringLiteral("Zatvaranje s računom:"), pnlUnos);
        btnZatvaranje->setObjectName(QStringLiteral("btnZatvaranje"));
        btnZatvaranje->setAutoDefault(false);
        zaglavlje->addRow(btnZatvaranje);
        framework::On(btnZatvaranje, &QPushButton::clicked, this, [this] {
            if (QDialog* d = OtvoriZatvaranje())
                framework::ShowModal(*d);
        });
        for (const char* p : {"PrimitakGotovina", "PrimitakZiro", "PrimitakNarav"})
            framework::On(edtIznosi[QString::fromLatin1(p)], &QLineEdit::textEdited, this,
                          [this] { izracunajPDV(true); });
        for (const char* p : {"IzdatakGotovina", "IzdatakZiro", "IzdatakNarav", "IzdatakClanak"})
            framework::On(edtIznosi[QString::fromLatin1(p)], &QLineEdit::textEdited, this,
                          [this] { izracunajPDV(false); });
        framework::On(cmbKnjiga, &QComboBox::currentIndexChanged, this, [this] {
            napuni(
                cmbKonto, *framework::shellHooks().connMain,
                QStringLiteral("SELECT k.ID::text, k.Konto || ' ' || k.Naziv FROM ObrtniciKontniPlan k LEFT "
                               "JOIN ObrtniciKontniPlanVeze v ON v.KontoID = k.ID WHERE ") +
                    (KnjigaPrimitaka(*framework::shellHooks().connMain)
                                 .VrstaKnjige(kljucOdabranog(cmbKnjiga)) == QLatin1String("TEM")
                         ? QStringLiteral(
                               "coalesce(k.PomocneEvidencije, 0) = 1 AND (v.PomocneEvidencijeID IS "
                               "NULL OR v.PomocneEvidencijeID = CAST(NULLIF(") +
                               rtl::QuotedStr(kljucOdabranog(cmbKnjiga)) + QStringLiteral(", '') AS uuid))")
                         : QStringLiteral("coalesce(k.KPI, 0) = 1 AND (v.KPIID IS NULL OR v.KPIID = "
                                          "CAST(NULLIF(") +
                               rtl::QuotedStr(kljucOdabranog(cmbKnjiga)) +
                               QStringLiteral(", '') AS uuid))")) +
                    QStringLiteral(" ORDER BY k.Naziv"));
            prikaziPanelKnjige();
        });
        for (const PoreznaKnjiga& k : pravila_->Knjige())
            cmbKnjiga->addItem(k.Naziv, Kljuc(k.ID));
    }
}

// The partners as they are now: one added while the form is open is offered at the next row.
void TfrmObrtniciKnjiga::napuniPartnere() {
    napuni(cmbPoslovniPartner, *framework::shellHooks().connMain,
           QStringLiteral("SELECT ID::text, Naziv1::text FROM PoslovniPartneri ORDER BY Naziv1, ID"));
}

QString TfrmObrtniciKnjiga::OdabranaKnjiga() const {
    return cmbFilter->currentData().toString();
}

void TfrmObrtniciKnjiga::PostaviNaslovKnjige() {
    SetCaption(modul_ + QStringLiteral(" - ") + QString::fromUtf8(opis_.naslov) + QStringLiteral(": ") +
               cmbFilter->currentText());
}

void TfrmObrtniciKnjiga::cmbFilterChange() {
    PostaviNaslovKnjige();
    Osvjezi();
}

void TfrmObrtniciKnjiga::FormShow() {
    TfrmInheritForm::FormShow();
    const bool euUlazni = opis_.vrsta == VrstaRetka::Ulazni && opis_.eu;
    if (opis_.vrsta == VrstaRetka::Gotovinski || opis_.vrsta == VrstaRetka::DnevniPromet || euUlazni) {
        // Cash invoices and daily takings write their receipts and expenses into the book of
        // that name, and the EU book of incoming invoices needs it too: without it the form is
        // not used, or the book is made first.
        ado::TADOConnection& conn = *framework::shellHooks().connMain;
        const auto ima = [&conn] {
            return framework::Skalar(conn, QStringLiteral("SELECT 1 FROM PorezneKnjige WHERE Naziv = 'Knjiga "
                                                          "primitaka i izdataka' LIMIT 1"))
                .isValid();
        };
        while (!ima()) {
            if (!framework::AskedYes(
                    euUlazni
                        ? QStringLiteral("Da bi unosili gotovinske račune morate imati definiranu knjigu "
                                         "primitaka i izdataka.\r\nNaziv mora biti: \"Knjiga primitaka i "
                                         "izdataka\".\r\nŽelite sada definirati ovu knjigu?")
                        : QStringLiteral("Da bi unosili gotovinske račune morate imati definiranu knjigu "
                                         "primitaka i izdataka.\r\nNaziv mora biti: \"Knjiga primitaka i "
                                         "izdataka\".\r\nŽelite sada definirati tu knjigu?"))) {
                QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
                return;
            }
            framework::FormArgs a;
            a.Modul = modul_;
            std::unique_ptr<QWidget> registar(framework::FormRegistry::instance().create(
                QStringLiteral("TfrmObrtniciMPKnjigePI"), this, a));
            if (auto* d = qobject_cast<QDialog*>(registar.get()))
                framework::ShowModal(*d);
            else
                return;
        }
    }
    Osvjezi();
}

void TfrmObrtniciKnjiga::FormClose(framework::TCloseAction& action) {
    if (primitak())
        framework::PrijaviPlacanjaERacunaPosredniku(
            *framework::shellHooks().connMain,
            framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID")),
            QStringLiteral("Obrtnici"));
    TfrmInheritForm::FormClose(action);
}

void TfrmObrtniciKnjiga::Osvjezi() {
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    const ledger::knjizenje::PostavkeKnjizenja p =
        ledger::knjizenje::UcitajPostavke(conn, ledger::Obrtnici());
    retci_ = pravila_->Retci(OdabranaKnjiga(), p.KnjizenjeOdDatuma, p.KnjizenjeDoDatuma);
    grdMain->clear();
    grdMain->setColumnCount(static_cast<int>(opis_.stupci.size()));
    grdMain->setRowCount(static_cast<int>(retci_.size()));
    QStringList naslovi;
    for (const StupacKnjige& s : opis_.stupci)
        naslovi << QString::fromUtf8(s.naslov);
    grdMain->setHorizontalHeaderLabels(naslovi);
    for (int c = 0; c < static_cast<int>(opis_.stupci.size()); ++c)
        grdMain->setColumnHidden(c, skriven(QString::fromLatin1(opis_.stupci[static_cast<size_t>(c)].polje)));
    for (int r = 0; r < static_cast<int>(retci_.size()); ++r)
        for (int c = 0; c < static_cast<int>(opis_.stupci.size()); ++c) {
            const QString ime = QString::fromLatin1(opis_.stupci[static_cast<size_t>(c)].polje);
            const QVariant v = retci_[static_cast<size_t>(r)].Vrijednost(ime);
            auto* item = new QTableWidgetItem(iznosniStupac(ime) && !v.isNull()
                                                  ? shell::FormatirajIznos(IznosVrijednosti(v), 2)
                                                  : tekstCelije(v));
            if (iznosniStupac(ime))
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdMain->setItem(r, c, item);
        }
    if (!retci_.empty())
        grdMain->selectRow(static_cast<int>(retci_.size()) - 1);
    QStringList ukupno;
    const std::map<QString, rtl::Currency> z =
        pravila_->Zbrojevi(OdabranaKnjiga(), p.KnjizenjeOdDatuma, p.KnjizenjeDoDatuma);
    for (const StupacKnjige& s : opis_.stupci)
        if (const auto it = z.find(QString::fromLatin1(s.polje));
            it != z.end() && it->second != rtl::Currency() && !skriven(it->first))
            ukupno << QString::fromUtf8(s.naslov) + QStringLiteral(": ") +
                          shell::FormatirajIznos(it->second, 2);
    lblUkupno->setText(QStringLiteral("Ukupno - ") + ukupno.join(QStringLiteral("; ")));
    if (lblSalda) {
        const int godina =
            framework::Skalar(
                conn, QStringLiteral("SELECT KnjizenjeGodina FROM ObrtniciPostavke WHERE UserID = :uid"),
                {{"uid", framework::UidKorisnika(conn)}})
                .toInt();
        QStringList salda;
        for (const auto& [dokument, saldo] :
             pravila_->SaldaIzvoda(godina > 0 ? godina : QDate::currentDate().year()))
            salda << dokument + QStringLiteral(": ") + shell::FormatirajIznos(saldo, 2);
        lblSalda->setText(salda.join(QStringLiteral("   ")));
    }
}

bool TfrmObrtniciKnjiga::pomocna(const QString& knjigaID) const {
    const auto k = std::find_if(knjige_.begin(), knjige_.end(),
                                [&](const PoreznaKnjiga& x) { return Kljuc(x.ID) == Kljuc(knjigaID); });
    return k != knjige_.end() && k->Opis == QLatin1String("TEM");
}

bool TfrmObrtniciKnjiga::skriven(const QString& polje) const {
    if (!primitak())
        return false;
    const bool tem = pomocna(OdabranaKnjiga());
    const bool iznosKPI =
        polje.startsWith(QLatin1String("Primitak")) || polje.startsWith(QLatin1String("Izdatak"));
    const bool dugPot = polje == QLatin1String("Dugovni") || polje == QLatin1String("Potrazni");
    return tem ? iznosKPI : dugPot;
}

void TfrmObrtniciKnjiga::prikaziPanelKnjige() {
    if (!primitak())
        return;
    const bool tem = pomocna(kljucOdabranog(cmbKnjiga));
    QFormLayout* l = iznosi_;
    const auto pokazi = [l](QWidget* w, bool da) {
        w->setVisible(da);
        if (l)
            if (QWidget* n = l->labelForField(w))
                n->setVisible(da);
    };
    for (const auto& [ime, e] : edtIznosi)
        pokazi(e, !tem);
    pokazi(edtDuguje, tem);
    pokazi(edtPotrazuje, tem);
    btnZatvaranje->setVisible(!tem);
}

void TfrmObrtniciKnjiga::prikaziUnos(bool da) {
    unos_ = da;
    pnlUnos->setVisible(da);
    cmbFilter->setEnabled(!da);
    btnPotvrdi->setEnabled(da);
    btnOdustani->setEnabled(da);
    btnDodaj->setEnabled(!da);
    btnIzmijeni->setEnabled(!da);
    btnObrisi->setEnabled(!da);
}

void TfrmObrtniciKnjiga::Dodaj() {
    if (unos_ || !framework::ProvjeriPravoModula(modul_, QStringLiteral("Dodavanje"), true))
        return;
    if (OdabranaKnjiga().isEmpty())
        return;
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    const ledger::knjizenje::PostavkeKnjizenja p =
        ledger::knjizenje::UcitajPostavke(conn, ledger::Obrtnici());
    urediID_.clear();
    RacunID.clear();
    // A new row takes today within the posting period, else the period's nearer end; a day's
    // takings follow the book's last day.
    QDate d = p.DatumNoveTemeljnice(QDate::currentDate());
    if (opis_.vrsta == VrstaRetka::DnevniPromet)
        d = (retci_.empty() ? d : retci_.back().Vrijednost(QStringLiteral("DatumDokumenta")).toDate())
                .addDays(1);
    else if (primitak() && !retci_.empty())
        d = retci_.back().Vrijednost(QStringLiteral("Datum")).toDate();
    edtDatumKnjizenja->setText(d.toString(kDatum));
    edtDatumDokumenta->setText(d.toString(kDatum));
    edtDatumValute->setText(d.addDays(15).toString(kDatum));
    edtOpis->clear();
    if (edtRbrKnjige)
        edtRbrKnjige->clear();
    napuniPartnere();
    cmbPoslovniPartner->setCurrentIndex(0);
    for (auto& [ime, e] : edtIznosi)
        postaviIznos(e, {});
    prikaziZbrojeve();
    if (opis_.eu) {
        // A reverse-charge book takes no EU supplies, an EU book no reverse charge.
        const PravilaUnosa pu = pravilaUnosa();
        for (auto& [ime, e] : edtIznosi)
            if (ime == QLatin1String("TuzemniPrijenosPorezneObveze"))
                e->setEnabled(!pu.knjigaEU);
            else if (ime.contains(QLatin1String("EU")) || ime.contains(QLatin1String("HR")))
                e->setEnabled(!pu.knjigaTPPO);
        cmbValuta->setCurrentIndex(0);
        for (QLineEdit* e : {edtIznosUValuti, edtIznosUKunama})
            e->setText(QStringLiteral("0,0000"));
        edtTecaj->setText(tecajTekst(0));
        IzracunajUkupnoEU();
    }
    if (primitak()) {
        // The books as their register has them now (a document given to a book meanwhile).
        knjige_ = pravila_->Knjige();
        odaberi(cmbKnjiga, OdabranaKnjiga());
        const auto k = std::find_if(knjige_.begin(), knjige_.end(),
                                    [&](const PoreznaKnjiga& x) { return Kljuc(x.ID) == OdabranaKnjiga(); });
        if (k != knjige_.end() && k->DokumentID.isEmpty()) {
            framework::ShowMessage(QStringLiteral("Nije definiran dokument za knjigu."));
            return;
        }
        odaberi(cmbDokument, k != knjige_.end() ? k->DokumentID : QString());
        edtBroj->setText(QString::number(pravila_->BrojPrimitka(kljucOdabranog(cmbDokument), d)));
        edtDuguje->setText(QStringLiteral("0,00"));
        edtPotrazuje->setText(QStringLiteral("0,00"));
    } else {
        edtBroj->clear();
    }
    prikaziPanelKnjige();
    prikaziUnos(true);
    edtDatumKnjizenja->setFocus();
}

void TfrmObrtniciKnjiga::Izmijeni() {
    const int r = grdMain->currentRow();
    if (unos_ || r < 0 || r >= static_cast<int>(retci_.size()) ||
        !framework::ProvjeriPravoModula(modul_, QStringLiteral("Izmjena"), true))
        return;
    const RedakKnjige& red = retci_[static_cast<size_t>(r)];
    ZapisiAktivnost(QStringLiteral("Ažuriranje zapisa"), QStringLiteral("ID: ") + red.ID);
    urediID_ = red.ID;
    RacunID.clear();
    const auto v = [&](const char* ime) { return red.Vrijednost(QString::fromLatin1(ime)); };
    edtDatumKnjizenja->setText(v("Datum").toDate().toString(kDatum));
    edtDatumDokumenta->setText(v("DatumDokumenta").toDate().toString(kDatum));
    edtDatumValute->setText(v("DatumValute").toDate().toString(kDatum));
    edtBroj->setText(v("Broj").toString());
    urediDatum_ = v("Datum").toDate();
    urediDokument_ = Kljuc(v("DokumentKnjizenjaID").toString());
    urediBroj_ = v("Broj").toString();
    edtOpis->setText(v("Opis").toString());
    if (edtRbrKnjige)
        edtRbrKnjige->setText(v(opis_.vrsta == VrstaRetka::Ulazni || opis_.vrsta == VrstaRetka::Gotovinski
                                    ? "RbrKnjigeURA"
                                    : "RbrKnjigeIRA")
                                  .toString());
    napuniPartnere();
    odaberi(cmbPoslovniPartner, v("PoslovniPartnerID").toString());
    for (auto& [ime, e] : edtIznosi)
        postaviIznos(e, red.Iznos(ime.toLatin1().constData()));
    prikaziZbrojeve();
    if (opis_.eu) {
        odaberi(cmbValuta, v("ValutaID").toString());
        edtIznosUValuti->setText(
            QString::number(red.Iznos("IznosUValuti").toDouble(), 'f', 4).replace('.', ','));
        edtTecaj->setText(tecajTekst(v("IznosTecaja").toDouble()));
        edtIznosUKunama->setText(
            QString::number(red.Iznos("IznosUKunama").toDouble(), 'f', 4).replace('.', ','));
        IzracunajUkupnoEU();
    }
    if (primitak()) {
        odaberi(cmbKnjiga, red.KnjigaID);
        odaberi(cmbDokument, v("DokumentKnjizenjaID").toString());
        odaberi(cmbKonto, v("KontoID").toString());
        edtDuguje->setText(shell::FormatirajIznos(red.Iznos("Dugovni"), 2));
        edtPotrazuje->setText(shell::FormatirajIznos(red.Iznos("Potrazni"), 2));
    }
    prikaziPanelKnjige();
    prikaziUnos(true);
    edtDatumKnjizenja->setFocus();
}

UnosRacuna TfrmObrtniciKnjiga::unosRacuna() const {
    UnosRacuna u;
    u.ID = urediID_;
    u.KnjigaID = OdabranaKnjiga();
    u.DatumKnjizenja = datum(edtDatumKnjizenja);
    u.DatumDokumenta = opis_.vrsta == VrstaRetka::DnevniPromet ? u.DatumKnjizenja : datum(edtDatumDokumenta);
    u.DatumValute = opis_.vrsta == VrstaRetka::DnevniPromet ? QDate() : datum(edtDatumValute);
    u.Broj = edtBroj->text().trimmed().toInt();
    u.PoslovniPartnerID = kljucOdabranog(cmbPoslovniPartner);
    u.BrojRacuna = edtOpis->text().trimmed();
    for (const auto& [ime, e] : edtIznosi)
        u.Iznosi[ime] = ProcitajIznos(e);
    if (opis_.eu) {
        u.ValutaID = kljucOdabranog(cmbValuta);
        u.IznosUValuti = ProcitajIznos(edtIznosUValuti);
        u.IznosTecaja = procitajTecaj(edtTecaj);
        u.IznosUKunama = ProcitajIznos(edtIznosUKunama);
    }
    return u;
}

UnosPrimitka TfrmObrtniciKnjiga::unosPrimitka() const {
    UnosPrimitka u;
    u.ID = urediID_;
    u.KnjigaID = kljucOdabranog(cmbKnjiga);
    u.DokumentID = kljucOdabranog(cmbDokument);
    u.KontoID = kljucOdabranog(cmbKonto);
    u.PoslovniPartnerID = kljucOdabranog(cmbPoslovniPartner);
    u.Opis = edtOpis->text().trimmed();
    u.Datum = datum(edtDatumKnjizenja);
    u.Broj = edtBroj->text().trimmed().toInt();
    const auto iz = [&](const char* ime) { return ProcitajIznos(edtIznosi.at(QString::fromLatin1(ime))); };
    u.Red.PrimitakGotovina = iz("PrimitakGotovina");
    u.Red.PrimitakZiro = iz("PrimitakZiro");
    u.Red.PrimitakNarav = iz("PrimitakNarav");
    u.Red.PrimitakPDV = iz("PrimitakPDV");
    u.Red.IzdatakGotovina = iz("IzdatakGotovina");
    u.Red.IzdatakZiro = iz("IzdatakZiro");
    u.Red.IzdatakNarav = iz("IzdatakNarav");
    u.Red.IzdatakPDV = iz("IzdatakPDV");
    u.Red.IzdatakClanak = iz("IzdatakClanak");
    u.Duguje = ProcitajIznos(edtDuguje);
    u.Potrazuje = ProcitajIznos(edtPotrazuje);
    u.RacunID = RacunID;
    return u;
}

bool TfrmObrtniciKnjiga::Potvrdi() {
    if (!unos_)
        return false;
    QString id;
    QString greska;
    try {
        if (primitak()) {
            id =
                pravila_->SpremiPrimitak(unosPrimitka(), [](const QString& p) { framework::ShowMessage(p); });
        } else {
            const UnosRacuna u = unosRacuna();
            // A total the split does not make up is kept only when the user says so.
            rtl::Currency zbroj;
            const QString ukupnoPolje = QString::fromLatin1(opis_.iznosi.front().polje);
            // The EU books of incoming invoices are kept net: their self-assessed VAT is not in the total.
            const bool samoOsnovice = opis_.eu && opis_.vrsta == VrstaRetka::Ulazni;
            for (const auto& [ime, iznos] : u.Iznosi)
                if (ime != ukupnoPolje && ime != QLatin1String("PoreznoNepriznato") &&
                    (!samoOsnovice || ime.startsWith(QLatin1String("Osnovica"))))
                    zbroj = zbroj + iznos;
            const rtl::Currency ukupno = u.Iznosi.at(ukupnoPolje);
            if (pravila_->ProvjeriRacun(u).isEmpty() && zbroj != ukupno &&
                !framework::AskedYes(
                    opis_.pitanjeIznosa
                        ? QString::fromUtf8(opis_.pitanjeIznosa)
                        : QStringLiteral("Iznos računa ne odgovara:\r\nUkupan iznos: %1\r\nOsnovica + "
                                         "pdv: %2\r\nŽelite nastaviti?")
                              .arg(ukupno.toDouble(), 0, 'f', 2)
                              .arg(zbroj.toDouble(), 0, 'f', 2)))
                return false;
            // The same invoice number of the supplier in another voucher of the year.
            if (const QString isti = pravila_->IstiRacuni(u);
                !isti.isEmpty() && pravila_->ProvjeriRacun(u).isEmpty() &&
                !framework::AskedYes(
                    QStringLiteral("Već postoji dokument s takvim opisom knjiženja:\r\n\r\n") + isti +
                    QStringLiteral("\r\nIpak želite spremiti ovu stavku?")))
                return false;
            id = pravila_->SpremiRacun(u);
        }
    } catch (const std::exception& e) {
        greska = QString::fromUtf8(e.what());
    }
    if (!greska.isEmpty()) {
        framework::ShowMessage(greska);
        return false;
    }
    if (urediID_.isEmpty())
        ZapisiAktivnost(QStringLiteral("Dodavanje zapisa"), QStringLiteral("ID: ") + id);
    prikaziUnos(false);
    RacunID.clear();
    // A row moved to another book is followed there.
    if (primitak()) {
        const QString knjiga = kljucOdabranog(cmbKnjiga);
        const int k = cmbFilter->findData(knjiga, Qt::UserRole, Qt::MatchFixedString);
        if (!knjiga.isEmpty() && k >= 0 && k != cmbFilter->currentIndex()) {
            cmbFilter->setCurrentIndex(k);
            PostaviNaslovKnjige();
        }
    }
    Osvjezi();
    for (int r = 0; r < static_cast<int>(retci_.size()); ++r)
        if (Kljuc(retci_[static_cast<size_t>(r)].ID) == Kljuc(id))
            grdMain->selectRow(r);
    return true;
}

void TfrmObrtniciKnjiga::Odustani() {
    RacunID.clear();
    prikaziUnos(false);
}

void TfrmObrtniciKnjiga::Obrisi() {
    const int r = grdMain->currentRow();
    if (unos_ || r < 0 || r >= static_cast<int>(retci_.size()) ||
        !framework::ProvjeriPravoModula(modul_, QStringLiteral("Brisanje"), true))
        return;
    const RedakKnjige& red = retci_[static_cast<size_t>(r)];
    const QString razlog = pravila_->ProvjeriBrisanje(red.ID);
    if (!razlog.isEmpty()) {
        framework::ShowMessage(razlog);
        return;
    }
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    const bool zatvorena =
        framework::Skalar(conn,
                          QStringLiteral("SELECT 1 FROM ObrtniciVeze WHERE Stavka1ID = CAST(:s AS uuid) OR "
                                         "Stavka2ID = CAST(:s AS uuid) LIMIT 1"),
                          {{QStringLiteral("s"), Kljuc(red.StavkaID)}})
            .isValid();
    QString pitanje = QStringLiteral("Želite obrisati zapis?");
    if (opis_.vrsta == VrstaRetka::Gotovinski && zatvorena)
        pitanje = QStringLiteral("Automatski će biti obrisan i zapis u KPI.\r\nŽelite nastaviti?");
    else if (opis_.vrsta == VrstaRetka::DnevniPromet)
        pitanje = QStringLiteral("Automatski će biti obrisan i zapis u KPI.\r\nŽelite nastaviti?");
    else if (primitak() && zatvorena)
        pitanje = QStringLiteral("Stavka je zatvorena! \r\nŽelite nastaviti?");
    if (!framework::AskedYes(pitanje))
        return;
    ZapisiAktivnost(QStringLiteral("Brisanje zapisa"), QStringLiteral("ID: ") + red.ID);
    try {
        const QString upozorenje = pravila_->Obrisi(red.ID);
        if (!upozorenje.isEmpty())
            framework::ShowMessage(upozorenje);
    } catch (const std::exception& e) {
        framework::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    Osvjezi();
}

void TfrmObrtniciKnjiga::postaviVrstuDokumenta(const QString& uvjet, const QString&, const QString&) {
    const QString u = QString(uvjet).remove(QLatin1Char(' ')).toUpper();
    const bool eu = u == QLatin1String("KNJIGAEU=1"), tppo = u == QLatin1String("KNJIGATPPO=1");
    if (!eu && !tppo)
        return;
    std::vector<PoreznaKnjiga> odabrane;
    for (const PoreznaKnjiga& k : pravila_->Knjige())
        if (eu ? k.KnjigaEU : k.KnjigaTPPO)
            odabrane.push_back(k);
    knjige_ = odabrane;
    cmbFilter->clear();
    for (const PoreznaKnjiga& k : knjige_)
        cmbFilter->addItem(k.Naziv, k.ID);
    cmbFilter->setCurrentIndex(cmbFilter->count() - 1);
    cmbFilterChange();
}

void TfrmObrtniciKnjiga::ValutaPromijenjena() {
    if (!unos_ || !edtTecaj)
        return;
    const QString valuta = kljucOdabranog(cmbValuta);
    const QDate dospijece = datum(edtDatumValute);
    // The rate of the currency on the due date.
    edtTecaj->setText(tecajTekst(valuta.isEmpty() || !dospijece.isValid()
                                     ? 0.0
                                     : funkcije::DajTecajValute(*framework::shellHooks().connMain, valuta,
                                                                QDateTime(dospijece, QTime(0, 0)))));
    IznosUKunama();
}

void TfrmObrtniciKnjiga::IznosUKunama() {
    if (!edtIznosUKunama)
        return;
    const rtl::Currency kune =
        rtl::Currency::fromDouble(ProcitajIznos(edtIznosUValuti).toDouble() * procitajTecaj(edtTecaj));
    edtIznosUKunama->setText(
        QString::number(kune.toDouble(), 'f', 4).replace(QLatin1Char('.'), QLatin1Char(',')));
}

void TfrmObrtniciKnjiga::dtpDatumKnjizenjaExit() {
    const QDate d = datum(edtDatumKnjizenja);
    if (!unos_ || !d.isValid())
        return;
    if (primitak()) {
        // Without a document there is no voucher to number yet. A new row, and a row moved to
        // another day or document, takes the number of that document's voucher of the day (of the
        // month, when it numbers by month); a row back on its own day and document, its own.
        const QString dokument = kljucOdabranog(cmbDokument);
        if (dokument.isEmpty())
            return;
        if (!urediID_.isEmpty() && d == urediDatum_ && Kljuc(dokument) == urediDokument_)
            edtBroj->setText(urediBroj_);
        else
            edtBroj->setText(QString::number(pravila_->BrojPrimitka(dokument, d)));
        return;
    }
    const bool gotovinski = opis_.vrsta == VrstaRetka::Gotovinski;
    if (urediID_.isEmpty() || gotovinski || opis_.vrsta == VrstaRetka::Izlazni)
        edtDatumDokumenta->setText(d.toString(kDatum));
    if (urediID_.isEmpty() || gotovinski)
        edtDatumValute->setText(d.addDays(gotovinski ? 0 : 15).toString(kDatum));
    // On the first day of a year the invoice may be of the year before.
    (d.month() == 1 && d.day() == 1 ? edtDatumDokumenta : edtDatumValute)->setFocus();
}

void TfrmObrtniciKnjiga::dtpDatumDokumentaExit() {
    const QDate d = datum(edtDatumDokumenta);
    if (!unos_ || !d.isValid())
        return;
    edtDatumValute->setText(d.addDays(opis_.vrsta == VrstaRetka::Gotovinski ? 0 : 15).toString(kDatum));
}

void TfrmObrtniciKnjiga::NoviPartner() {
    const QString id = framework::DodajPoslovnogPartnera(this);
    if (id.isEmpty())
        return;
    napuniPartnere();
    odaberi(cmbPoslovniPartner, id);
    cmbPoslovniPartner->setFocus();
}

std::unique_ptr<framework::TfrmTrazenje> TfrmObrtniciKnjiga::OtvoriTrazenje() {
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    const ledger::knjizenje::PostavkeKnjizenja p =
        ledger::knjizenje::UcitajPostavke(conn, ledger::Obrtnici());
    qTrazi_ = std::make_unique<ado::TADOQuery>(nullptr, QStringLiteral("qMain"));
    qTrazi_->SetConnection(&conn);
    pravila_->OtvoriRetke(*qTrazi_, OdabranaKnjiga(), p.KnjizenjeOdDatuma, p.KnjizenjeDoDatuma);
    // The grid's columns under their titles are what can be searched.
    for (int i = 0; i < qTrazi_->FieldCount(); ++i) {
        ado::TField& f = qTrazi_->Fields(i);
        const auto s = std::find_if(opis_.stupci.begin(), opis_.stupci.end(), [&](const StupacKnjige& c) {
            return f.FieldName().compare(QLatin1String(c.polje), Qt::CaseInsensitive) == 0;
        });
        f.SetVisible(s != opis_.stupci.end() && !skriven(QString::fromLatin1(s->polje)));
        if (s != opis_.stupci.end())
            f.SetDisplayLabel(QString::fromUtf8(s->naslovPolja ? s->naslovPolja : s->naslov));
    }
    const int r = grdMain->currentRow();
    if (r >= 0 && r < static_cast<int>(retci_.size()))
        qTrazi_->Locate(QStringLiteral("ID"), retci_[static_cast<size_t>(r)].ID, {});
    auto d = std::make_unique<framework::TfrmTrazenje>(this);
    d->AQuery = qTrazi_.get();
    return d;
}

void TfrmObrtniciKnjiga::NadjenRedak() {
    if (!qTrazi_ || qTrazi_->IsEmpty())
        return;
    const QString id = Kljuc(qTrazi_->FieldByName(QStringLiteral("ID")).AsString());
    for (int r = 0; r < static_cast<int>(retci_.size()); ++r)
        if (Kljuc(retci_[static_cast<size_t>(r)].ID).compare(id, Qt::CaseInsensitive) == 0)
            grdMain->selectRow(r);
}

void TfrmObrtniciKnjiga::postaviIznos(QLineEdit* e, rtl::Currency iznos) {
    e->setText(shell::FormatirajIznos(iznos, 2));
    zadnji_[e] = iznos;
}

rtl::Currency TfrmObrtniciKnjiga::prijeUpisa(const QLineEdit* e) const {
    const auto it = zadnji_.find(e);
    return it == zadnji_.end() ? rtl::Currency() : it->second;
}

PravilaUnosa TfrmObrtniciKnjiga::pravilaUnosa() const {
    PravilaUnosa p;
    p.vrsta = opis_.vrsta;
    p.eu = opis_.eu;
    p.novi = urediID_.isEmpty();
    const UnosRacuna u = unosRacuna();
    p.datumDokumenta = u.DatumDokumenta.isValid() ? u.DatumDokumenta : u.DatumKnjizenja;
    p.uSustavuPDV = funkcije::USustavuPDVaNaDan(
        *framework::shellHooks().connMain,
        framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID")),
        QDateTime(p.datumDokumenta.isValid() ? p.datumDokumenta : QDate::currentDate(), QTime(0, 0)));
    const auto k = std::find_if(knjige_.begin(), knjige_.end(), [&](const PoreznaKnjiga& x) {
        return Kljuc(x.ID) == Kljuc(OdabranaKnjiga());
    });
    if (k != knjige_.end()) {
        p.knjigaEU = k->KnjigaEU;
        p.knjigaTPPO = k->KnjigaTPPO;
    }
    return p;
}

void TfrmObrtniciKnjiga::iznosUpisan(const QString& polje) {
    if (!unos_ || primitak())
        return;
    QLineEdit* e = edtIznosi.at(polje);
    if (e->text().trimmed().endsWith(QLatin1Char('%')))
        return;
    std::map<QString, rtl::Currency> v;
    for (const auto& [ime, edt] : edtIznosi)
        v[ime] = ProcitajIznos(edt);
    for (const QString& c : IznosUpisan(v, polje, pravilaUnosa()))
        if (const auto it = edtIznosi.find(c); it != edtIznosi.end())
            postaviIznos(it->second, v[c]);
    IzracunajUkupnoEU();
}

void TfrmObrtniciKnjiga::prikaziZbrojeve() {
    if (!lblZbrojevi)
        return;
    std::map<QString, rtl::Currency> v;
    for (const auto& [ime, edt] : edtIznosi)
        v[ime] = ProcitajIznos(edt);
    const auto f = [](rtl::Currency c) { return shell::FormatirajIznos(c, 2); };
    const bool ulazni = opis_.vrsta == VrstaRetka::Ulazni || opis_.vrsta == VrstaRetka::Gotovinski;
    for (const auto& [stopa, l] : lblStope) {
        const auto [porez, iznos] = ZbrojStope(v, stopa);
        l->setText(ulazni ? QStringLiteral("Pretporez ukupno: %1   Iznos: %2").arg(f(porez), f(iznos))
                          : QStringLiteral("Iznos: %1").arg(f(iznos)));
    }
    const ZbrojeviUnosa z = ZbrojiUnos(v, opis_.vrsta);
    lblZbrojevi->setText(
        ulazni ? QStringLiteral(
                     "Osnovica: %1   Pretporez može se odbiti: %2   Pretporez ne može se odbiti: %3   "
                     "Pretporez ukupno: %4   Iznos: %5")
                     .arg(f(z.Osnovica), f(z.PretporezMSO), f(z.PretporezNMSO), f(z.Porez), f(z.Iznos))
               : QStringLiteral("Osnovica: %1   Porez: %2   Iznos: %3   Oslobođeno: %4")
                     .arg(f(z.Osnovica), f(z.Porez), f(z.Iznos), f(z.Oslobodjeno)));
}

void TfrmObrtniciKnjiga::IzracunajUkupnoEU() {
    prikaziZbrojeve();
    if (!lblUkupnoEU)
        return;
    const auto iznos = [&](const QString& polje) {
        const auto it = edtIznosi.find(polje);
        return it == edtIznosi.end() ? rtl::Currency() : ProcitajIznos(it->second);
    };
    const auto f = [](rtl::Currency c) { return shell::FormatirajIznos(c, 2); };
    if (opis_.vrsta == VrstaRetka::Ulazni) {
        // An EU book of incoming invoices: the goods' and the services' bases and input VAT, each
        // rate's, and all of them.
        rtl::Currency dobra[3], usluge[3], stope[3], ukupno;
        const int st[] = {25, 10, 5};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int u = 0; u < 2; ++u) {
                    const QString polje =
                        QStringList{QStringLiteral("Osnovica%1"), QStringLiteral("Pretporez%1MSO"),
                                    QStringLiteral("Pretporez%1NMSO")}[j]
                            .arg(st[i]) +
                        (u ? QStringLiteral("_Usluge") : QString());
                    const rtl::Currency x = iznos(polje);
                    (u ? usluge : dobra)[j] += x;
                    stope[i] += x;
                    ukupno += x;
                }
        lblUkupnoEU->setText(
            QStringLiteral("Osnovica: %1   Pretporez može se odbiti: %2   Pretporez ne može se odbiti: %3   "
                           "(usluge: %4 / %5 / %6)\n25%: %7   10%/13%: %8   5%: %9   UKUPNO: %10")
                .arg(f(dobra[0]), f(dobra[1]), f(dobra[2]), f(usluge[0]), f(usluge[1]), f(usluge[2]),
                     f(stope[0]), f(stope[1]), f(stope[2]))
                .arg(f(ukupno)));
        return;
    }
    rtl::Currency z;
    for (const char* c :
         {"TuzemniPrijenosPorezneObveze", "IsporukaDobaraUDrugimClanicamaEU", "IsporukaDobaraUnutarEU",
          "ObavljeneUslugeUnutarEU", "ObavljeneUslugeOsobamaIzvanHR", "SastavljanjeDobaraUDrugojClaniciEU",
          "IsporukeNPSuEU"})
        if (const auto it = edtIznosi.find(QString::fromLatin1(c)); it != edtIznosi.end())
            z = z + ProcitajIznos(it->second);
    lblUkupnoEU->setText(shell::FormatirajIznos(z, 2));
}

void TfrmObrtniciKnjiga::izracunajPDV(bool primitakPromijenjen) {
    if (!RacunID.isEmpty())
        return;
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    UnosPrimitka u = unosPrimitka();
    const rtl::Currency stopa = KnjigaPrimitaka(conn).StopaRetkaKnjige(
        framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID")), u.Datum, u.KontoID,
        u.PoslovniPartnerID, !primitakPromijenjen);
    if (primitakPromijenjen) {
        PrimitakPromijenjen(u.Red, stopa);
        edtIznosi[QStringLiteral("PrimitakPDV")]->setText(shell::FormatirajIznos(u.Red.PrimitakPDV, 2));
    } else {
        IzdatakPromijenjen(u.Red, stopa);
        edtIznosi[QStringLiteral("IzdatakPDV")]->setText(shell::FormatirajIznos(u.Red.IzdatakPDV, 2));
    }
}

QDialog* TfrmObrtniciKnjiga::OtvoriZatvaranje() {
    const UnosPrimitka u = unosPrimitka();
    if (u.PoslovniPartnerID.isEmpty() || u.KontoID.isEmpty())
        return nullptr;
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    const ledger::knjizenje::PostavkeKnjizenja p =
        ledger::knjizenje::UcitajPostavke(conn, ledger::Obrtnici());
    const int godina =
        framework::Skalar(conn,
                          QStringLiteral("SELECT KnjizenjeGodina FROM ObrtniciPostavke WHERE UserID = :uid"),
                          {{"uid", framework::UidKorisnika(conn)}})
            .toInt();
    std::vector<OtvorenaStavka> stavke = ZatvaranjeRacuna(conn).Protustavke(
        framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID")), u.PoslovniPartnerID,
        u.KontoID, godina > 0 ? godina : p.KnjizenjeOdDatuma.year());
    if (stavke.empty()) {
        framework::ShowMessage(QStringLiteral("Nema protustavaka za zatvaranje."));
        return nullptr;
    }
    RacunID.clear();
    auto* d = new TfrmObrtniciZatvaranjeKPI(
        this, std::move(stavke), [this](const OtvorenaStavka& s, rtl::Currency dug, rtl::Currency pot) {
            const QString poruka = ZatvaranjeRacuna::Provjeri(s, dug, pot);
            if (!poruka.isEmpty()) {
                framework::ShowMessage(poruka);
                return false;
            }
            ado::TADOConnection& c = *framework::shellHooks().connMain;
            const UnosPrimitka sada = unosPrimitka();
            const QString opisKPI =
                framework::Skalar(
                    c,
                    QStringLiteral("SELECT o.Naziv::text FROM ObrtniciKontniPlan k JOIN "
                                   "ObrtniciKPIOpisi o ON o.ID = k.OpisKPIID WHERE k.ID = CAST(:k AS "
                                   "uuid)"),
                    {{QStringLiteral("k"), sada.KontoID}})
                    .toString();
            RedKPI red = sada.Red;
            PrimitakIzRacuna(
                red, opisKPI,
                {s.Dugovni, s.Potrazni, s.Pretporez + s.Porez, s.NeodbitniPretporez, s.PoreznoNepriznato},
                dug, pot,
                funkcije::USustavuPDVaNaDan(
                    c, framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID")),
                    QDateTime(sada.Datum, QTime(0, 0))));
            const auto postavi = [&](const char* ime, rtl::Currency v) {
                edtIznosi[QString::fromLatin1(ime)]->setText(shell::FormatirajIznos(v, 2));
            };
            postavi("PrimitakGotovina", red.PrimitakGotovina);
            postavi("PrimitakZiro", red.PrimitakZiro);
            postavi("PrimitakNarav", red.PrimitakNarav);
            postavi("PrimitakPDV", red.PrimitakPDV);
            postavi("IzdatakGotovina", red.IzdatakGotovina);
            postavi("IzdatakZiro", red.IzdatakZiro);
            postavi("IzdatakNarav", red.IzdatakNarav);
            postavi("IzdatakPDV", red.IzdatakPDV);
            postavi("IzdatakClanak", red.IzdatakClanak);
            edtDuguje->setText(shell::FormatirajIznos(dug, 2));
            edtPotrazuje->setText(shell::FormatirajIznos(pot, 2));
            edtOpis->setText(s.Opis);
            RacunID = s.ID;
            framework::UpisiAktivnost(modul_, QStringLiteral("Zatvaranje KPI"), QStringLiteral("Ažuriranje"),
                                      {});
            return true;
        });
    d->setAttribute(Qt::WA_DeleteOnClose);
    return d;
}

void TfrmObrtniciKnjiga::FormKeyUp(int& key, Qt::KeyboardModifiers shift) {
    TfrmInheritForm::FormKeyUp(key, shift);
    if (!unos_ && key == Qt::Key_Plus)
        Dodaj();
    else if (!unos_ && key == Qt::Key_Asterisk)
        Izmijeni();
    else if (!unos_ && key == Qt::Key_Minus)
        Obrisi();
    else if (!unos_ && key == Qt::Key_F5)
        Osvjezi();
    else if (unos_ && key == Qt::Key_F12)
        Potvrdi();
}

void TfrmObrtniciKnjiga::FormKeyPress(QChar& key) {
    TfrmInheritForm::FormKeyPress(key);
    if (key == QChar('\r') && framework::EnterKaoTab()) {
        focusNextPrevChild(!(KeyShift() & Qt::ShiftModifier));
        key = QChar();
    }
}

void RegistrirajKnjige(framework::FormRegistry& registar) {
    for (const OpisKnjige& o : OpisiKnjiga())
        registar.registerForm(QString::fromLatin1(o.klasa),
                              [&o](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
                                  return new TfrmObrtniciKnjiga(owner, o, a.Modul, a.VrijednostFiltera);
                              });
}

} // namespace crafts
