/*
 * Lists the current entity's receipts that need a phytosanitary sale report and have no
 * confirmation, lets the user mark some, and reports them or flags them by hand. The marks live in
 * a set of receipt IDs beside the data set, and the painting, the list building and the reload all
 * read that set. A report runs from the quoted ID list through a query giving one row per sold
 * item to a JSON array, then the "Sales" call, and on full success an UPDATE of the receipts. The
 * free functions do that work with a connection passed in, so a sale at the till can be reported
 * without the form, whose methods call them with the later-report variant.
 */
#include "net/POSFitosanitarniSustavPrijavaProdaje.h"

#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "net/ApiFitosanitarniInfSustavThread.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonSql.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QUuid>
#include <QVBoxLayout>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace net {

namespace {

const QString kPrefiks = QStringLiteral("[Fitosanitarni-sustav] \r\n");

// A quantity as the workstation writes a number: no trailing zeros, its decimal separator.
QString brojRadneStanice(rtl::Currency v) {
    // Formatting uses a fixed '.' and no thousands separator so that the trimming below can rely
    // on the point; the workstation's own separator goes in at the end. With a decimal comma, 2.5
    // becomes "2.5000", then "2.5", then "2,5".
    QString s = rtl::FormatFloat(u"0.0000", v, [] {
        rtl::FormatSettings f = rtl::userFormatSettings();
        f.DecimalSeparator = '.';
        f.ThousandSeparator = QChar();
        return f;
    }());
    // Zeros are cut only while a point remains, so 10 goes from "10.0000" to "10." to "10" and
    // keeps its own zero.
    while (s.contains('.') && (s.endsWith('0') || s.endsWith('.')))
        s.chop(1);
    return s.replace('.', rtl::userFormatSettings().DecimalSeparator);
}

// A list of receipt IDs (quoted, comma-separated) rebuilt from the IDs it holds, so that
// nothing but GUID literals reaches the statement; empty when it holds none.
QString listaID(const QString& lista) {
    // Each part is parsed as a GUID and written anew with braces, capitals and quotes, so the
    // input may come with or without quotes and spaces. A part that does not parse, and the null
    // GUID, are dropped without a message, so the result can hold fewer IDs than the input.
    QStringList ids;
    for (QString dio : lista.split(',')) {
        dio = dio.trimmed();
        // The length check keeps a lone quote from counting as both the opening and the closing
        // one.
        if (dio.startsWith('\'') && dio.endsWith('\'') && dio.size() >= 2)
            dio = dio.mid(1, dio.size() - 2).trimmed();
        const QUuid id(dio);
        if (!id.isNull())
            ids << rtl::QuotedStr(id.toString(QUuid::WithBraces).toUpper());
    }
    return ids.join(',');
}

} // namespace

TfrmPOSFitosanitarniSustavPrijavaProdaje::TfrmPOSFitosanitarniSustavPrijavaProdaje(QWidget* owner,
                                                                                   const QString& modul)
    : TfrmInheritForm(owner) {
    setObjectName("frmPOSFitosanitarniSustavPrijavaProdaje");
    const QString naslov = QStringLiteral("Fitosanitarni sustav - prijava prodaje");
    SetCaption(modul.isEmpty() ? naslov : modul + " - " + naslov);
    resize(760, 480);
    // The query comes first because the data source is built on it, and the grid is then attached
    // to that data source. The query stays closed until FormShow loads the receipts.
    qMain = AddQuery("qMain");
    dsMain = AddDataSource(qMain);

    auto* glavni = new QVBoxLayout(this);
    grdMain = new framework::TDBGrid(this);
    grdMain->setObjectName("grdMain");
    grdMain->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdMain->SetDataSource(dsMain);
    grdMain->SetEditing(false);
    glavni->addWidget(grdMain, 1);

    auto* ctrl = new QHBoxLayout;
    labCtrlKlik = new QLabel(QStringLiteral("Ctrl + Klik"), this);
    QFont f = labCtrlKlik->font();
    f.setBold(true);
    labCtrlKlik->setFont(f);
    labCtrlKlikOpis = new QLabel(QStringLiteral("- označuje / odoznačuje"), this);
    btnOznaciSve = new QPushButton(QStringLiteral("Označi sve"), this);
    btnOdznaciSve = new QPushButton(QStringLiteral("Odznači sve"), this);
    ctrl->addWidget(labCtrlKlik);
    ctrl->addWidget(labCtrlKlikOpis);
    ctrl->addStretch();
    ctrl->addWidget(btnOznaciSve);
    ctrl->addWidget(btnOdznaciSve);
    glavni->addLayout(ctrl);

    auto* gumbi = new QHBoxLayout;
    btnNaknadnaPrijava = new QPushButton(QStringLiteral("Naknadna prijava prodaje"), this);
    btnNaknadnaPrijava->setDefault(true);
    btnOznaciPotvrdu =
        new QPushButton(QStringLiteral("Označi potvrdu prijave potvrde za određeni račun"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbi->addWidget(btnNaknadnaPrijava);
    gumbi->addWidget(btnOznaciPotvrdu);
    gumbi->addStretch();
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);

    connect(btnOznaciSve, &QPushButton::clicked, this, [this] { SelektirajGrdMain(true); });
    connect(btnOdznaciSve, &QPushButton::clicked, this, [this] { SelektirajGrdMain(false); });
    connect(btnNaknadnaPrijava, &QPushButton::clicked, this, [this] { btnNaknadnaPrijavaClick(); });
    connect(btnOznaciPotvrdu, &QPushButton::clicked, this, [this] { btnOznaciPotvrduClick(); });
    // The value 2 is neither Accepted (1) nor Rejected (0), so a caller can tell this button from
    // the two actions, which end with Accepted.
    connect(btnZatvori, &QPushButton::clicked, this, [this] { done(2); });

    // Ctrl + click marks or unmarks the clicked receipt.
    grdMain->OnMouseUp = [this](QMouseEvent* e) {
        // The ID is taken from the query's current record, not from the mouse position, so this
        // relies on the click having already moved the current row. With a closed or empty query
        // there is no record to read, hence the early return.
        if (!(e->modifiers() & Qt::ControlModifier) || !qMain->Active() || qMain->IsEmpty())
            return;
        const QString id = qMain->FieldByName("ID").AsString();
        OznaciRed(id, !oznaceni_.contains(id));
    };
    // Marked rows are drawn as selected; Boolean columns as check boxes.
    grdMain->OnDrawColumnCell = [this](framework::TDBGridCell& c) {
        // The row is recognised by its ID, which need not be a displayed column. Brush and text
        // colour change together to keep the text readable on the highlight.
        if (oznaceni_.contains(c.Value("ID").toString())) {
            c.Option.backgroundBrush = c.Option.palette.highlight();
            c.Option.palette.setColor(QPalette::Text, c.Option.palette.color(QPalette::HighlightedText));
        }
        // The background is filled first, with the highlight brush if the row was marked just
        // above, because the check box does not cover the whole cell. A NULL value is drawn as
        // unchecked.
        if (c.Field && c.Field->DataType() == ado::ftBoolean) {
            c.Painter->fillRect(c.Option.rect, c.Option.backgroundBrush.style() == Qt::NoBrush
                                                   ? c.Option.palette.base()
                                                   : c.Option.backgroundBrush);
            QStyleOptionButton kvadrat;
            kvadrat.rect = c.Option.rect.adjusted(2, 2, -2, -2);
            kvadrat.state =
                QStyle::State_Enabled |
                (!c.Field->IsNull() && c.Field->AsBoolean() ? QStyle::State_On : QStyle::State_Off);
            QApplication::style()->drawControl(QStyle::CE_CheckBox, &kvadrat, c.Painter);
            c.Handled = true;
        }
    };
}

// The connection is looked up at each call instead of being kept, and a missing one throws rather
// than letting a null pointer be dereferenced.
ado::TADOConnection& TfrmPOSFitosanitarniSustavPrijavaProdaje::veza() const {
    ado::TADOConnection* c = framework::shellHooks().connMain;
    if (!c)
        throw std::logic_error("TfrmPOSFitosanitarniSustavPrijavaProdaje: no connMain");
    return *c;
}

// Subtracting the form's own centre turns the main window's centre into a top-left position: a
// main window of 1000 x 800 at 0,0 puts a form of 760 x 480 at 120,160. Without a main window the
// position is left as it is.
void TfrmPOSFitosanitarniSustavPrijavaProdaje::FormShow() {
    TfrmInheritForm::FormShow();
    if (QWidget* glavni = framework::shellHooks().GlavniProzor())
        move(glavni->geometry().center() - rect().center());
    OtvoriRacune();
}

// Reloads the list; also run by F5 and after a report. Both action buttons are disabled first and
// enabled again only at the end if there are rows, so an exception while connecting or opening
// leaves them disabled.
void TfrmPOSFitosanitarniSustavPrijavaProdaje::OtvoriRacune() {
    btnNaknadnaPrijava->setEnabled(false);
    btnOznaciPotvrdu->setEnabled(false);
    const QString ro = framework::dokumentServisi().PodatakRadneOrganizacije("ID");
    qMain->Close();
    qMain->SetConnection(&veza());
    qMain->SQL.SetText(
        "SELECT * FROM POSBlagajnaZaglavlja WHERE RadnaOrganizacijaID = :RadnaOrganizacijaID AND "
        "FitoPotrebnaPrijavaProdaje = 1 AND ISNULL(FitoPotvrdaPrijaveProdaje, 0) = 0 "
        "ORDER BY Broj, YEAR(Datum)");
    // An empty entity ID is passed as NULL; the comparison with NULL is never true, so the list
    // comes out empty instead of showing another entity's receipts.
    qMain->Parameters.ParamByName("RadnaOrganizacijaID").SetValue(ro.isEmpty() ? QVariant() : QVariant(ro));
    qMain->Open();
    auto stupac = [](const char* polje, const QString& naslov) {
        framework::TColumn c;
        c.FieldName = QString::fromLatin1(polje);
        c.TitleCaption = naslov;
        return c;
    };
    grdMain->SetColumns({stupac("Broj", {}), stupac("Datum", {}),
                         stupac("FitoPotvrdaPrijaveProdaje", QStringLiteral("Potvrda prijave")),
                         stupac("FitoDatumVrijemePrijaveProdaje", QStringLiteral("Datum prijave")),
                         stupac("Opis4", QStringLiteral("OIB"))});
    // Marks of receipts no longer listed go.
    QSet<QString> ostali;
    // The marks outlive the reopening because they are kept outside the query, so the set is
    // rebuilt from the rows now present. The walk leaves the cursor past the end, which is why
    // First() follows it.
    for (qMain->First(); !qMain->Eof(); qMain->Next())
        if (oznaceni_.contains(qMain->FieldByName("ID").AsString()))
            ostali.insert(qMain->FieldByName("ID").AsString());
    oznaceni_ = ostali;
    qMain->First();
    const bool imaRedova = !qMain->IsEmpty();
    btnNaknadnaPrijava->setEnabled(imaRedova);
    btnOznaciPotvrdu->setEnabled(imaRedova);
    grdMain->viewport()->update();
}

// The reload keeps the marks of receipts that are still listed.
void TfrmPOSFitosanitarniSustavPrijavaProdaje::FormKeyUp(int& key, Qt::KeyboardModifiers shift) {
    TfrmInheritForm::FormKeyUp(key, shift);
    if (key == Qt::Key_F5)
        OtvoriRacune();
}

// The base class runs first, so the action set here is the one that stands.
void TfrmPOSFitosanitarniSustavPrijavaProdaje::FormClose(framework::TCloseAction& action) {
    TfrmInheritForm::FormClose(action);
    action = framework::caFree;
}

// Marking a marked receipt, or unmarking one that is not, changes nothing. The repaint is needed
// because the drawing handler reads the set, and Qt merges repeated update() calls, so marking a
// long list row by row stays cheap.
void TfrmPOSFitosanitarniSustavPrijavaProdaje::OznaciRed(const QString& id, bool oznaci) {
    if (oznaci)
        oznaceni_.insert(id);
    else
        oznaceni_.remove(id);
    grdMain->viewport()->update();
}

// Walks the rows rather than the set, which gives the grid's order and leaves out marks without a
// row. Two marked receipts give '{A}','{B}', the form that the report functions split again; no
// marks or a closed query give an empty string.
QString TfrmPOSFitosanitarniSustavPrijavaProdaje::OznaceniKaoLista() const {
    QStringList ids;
    if (!qMain->Active())
        return {};
    // Although the method is const, it moves the shared cursor of the query, and with it the
    // grid's current row, so the position is saved here and restored after the walk.
    const ado::TBookmark b = qMain->GetBookmark();
    for (qMain->First(); !qMain->Eof(); qMain->Next()) {
        const QString id = qMain->FieldByName("ID").AsString().trimmed();
        if (oznaceni_.contains(id))
            ids << rtl::QuotedStr(id);
    }
    if (qMain->BookmarkValid(b))
        qMain->GotoBookmark(b);
    return ids.join(',');
}

// Goes through OznaciRed for each listed row, then returns the cursor to where it was.
void TfrmPOSFitosanitarniSustavPrijavaProdaje::SelektirajGrdMain(bool oznaci) {
    if (!qMain->Active() || qMain->IsEmpty())
        return;
    const ado::TBookmark b = qMain->GetBookmark();
    for (qMain->First(); !qMain->Eof(); qMain->Next())
        OznaciRed(qMain->FieldByName("ID").AsString().trimmed(), oznaci);
    if (qMain->BookmarkValid(b))
        qMain->GotoBookmark(b);
}

// The dialog closes with Accepted whether or not the system confirmed the report, so that result
// says only that a report was attempted. Unconfirmed receipts still match the query and are listed
// again the next time.
void TfrmPOSFitosanitarniSustavPrijavaProdaje::btnNaknadnaPrijavaClick() {
    const QString ids = OznaceniKaoLista();
    if (ids.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Niste izabrali niti jedan račun za prijavu prodaje."));
        return;
    }
    PrijavaProdajeFitosanitarnomSustavu(ids);
    OtvoriRacune();
    done(QDialog::Accepted);
}

void TfrmPOSFitosanitarniSustavPrijavaProdaje::btnOznaciPotvrduClick() {
    // Row by row through the grid's data set; the confirmation date is not set.
    if (qMain->Active()) {
        // The IDs are gathered before the first edit, because Locate and Post work on the same
        // cursor that the walk uses.
        QStringList ids;
        for (qMain->First(); !qMain->Eof(); qMain->Next())
            if (oznaceni_.contains(qMain->FieldByName("ID").AsString().trimmed()))
                ids << qMain->FieldByName("ID").AsString();
        // A receipt that can no longer be located is skipped. With nothing marked, no row changes
        // and the dialog still closes.
        for (const QString& id : ids)
            if (qMain->Locate("ID", id)) {
                qMain->Edit();
                qMain->FieldByName("FitoPotvrdaPrijaveProdaje").SetAsBoolean(true);
                qMain->Post();
            }
    }
    done(QDialog::Accepted);
}

QString TfrmPOSFitosanitarniSustavPrijavaProdaje::StripNonConforming(const QString& tekst) {
    QString s;
    for (const QChar c : tekst)
        if ((c >= '0' && c <= '9') || c == ',' || c == '.' || c == QChar(8))
            s += c;
    return s;
}

// A non-empty porukaGreske is the sign of failure, and the returned body is then empty. The
// message is cleared at the start, so text left by an earlier call cannot be taken for a new
// error.
QString PrijavaProdajeFitosanitarnomSustavu_json(ado::TADOConnection& conn, const QString& zaglavljaID,
                                                 QString& porukaGreske, VrstaPrijaveProdaje vrsta) {
    porukaGreske.clear();
    const QString ids = listaID(zaglavljaID);
    const bool naBlagajni = vrsta == VrstaPrijaveProdaje::NaBlagajni;
    // One row per receipt item, and only for goods whose catalogue entry has a SzbID; the others
    // do not enter the report. The variant changes just the seller and buyer columns. At the till,
    // TRIM and NULLIF turn a blank Opis4 into NULL so that COALESCE moves on to the entity's
    // PorezniBroj. Without a valid ID the list becomes IN (NULL), which is valid SQL and matches
    // nothing, so that case ends as "Broj stavki: 0".
    const QString sql =
        "SELECT ISNULL(FisKatalog.SzbID, '') AS pppId, " +
        (naBlagajni ? QStringLiteral("ISNULL(FakturiranjeDjelatnici.OIB, '')")
                    : QStringLiteral("ISNULL(RadneOrganizacije.PorezniBroj, '')")) +
        " AS oibSeller, "
        "POSBlagajnaZaglavlja.Broj, ISNULL(FakturiranjePoslovneJedinice.Oznaka, '') AS OznakaPJ, "
        "ISNULL(POSBlagajnaBlagajne.FiskalnaOznakaBlagajne, '') AS FiskalnaOznakaBlagajne, "
        "YEAR(POSBlagajnaZaglavlja.Datum) AS Godina, ISNULL(FisKatalog.NkID, '') AS packagingId, "
        "ISNULL(FisKatalog.OdobrenaKolicina, '') AS OdobrenaKolicina, POSBlagajnaStavke.IzlaznaKolicina, "
        "POSBlagajnaStavke.IzlaznaCijena, " +
        (naBlagajni ? QStringLiteral("COALESCE(NULLIF(TRIM(POSBlagajnaZaglavlja.Opis4), ''), "
                                     "RadneOrganizacije.PorezniBroj, '')")
                    : QStringLiteral("ISNULL(POSBlagajnaZaglavlja.Opis4, '')")) +
        " AS oibCustomer, "
        "POSBlagajnaZaglavlja.Datum "
        "FROM POSBlagajnaStavke "
        "LEFT JOIN FakturiranjeRoba ON FakturiranjeRoba.ID = POSBlagajnaStavke.RobaID "
        "LEFT JOIN FisKatalog ON FisKatalog.ID = FakturiranjeRoba.FisKatalogID "
        "LEFT JOIN POSBlagajnaZaglavlja ON POSBlagajnaZaglavlja.ID = POSBlagajnaStavke.ZaglavljeID "
        "LEFT JOIN RadneOrganizacije ON RadneOrganizacije.ID = POSBlagajnaZaglavlja.RadnaOrganizacijaID "
        "LEFT JOIN FakturiranjeDjelatnici ON FakturiranjeDjelatnici.ID = POSBlagajnaZaglavlja.FakturiraID "
        "LEFT JOIN FakturiranjePoslovneJedinice ON FakturiranjePoslovneJedinice.ID = "
        "POSBlagajnaZaglavlja.PoslovnaJedinicaID "
        "LEFT JOIN POSBlagajnaBlagajne ON POSBlagajnaBlagajne.ID = "
        "POSBlagajnaZaglavlja.POSBlagajnaBlagajnaID "
        "WHERE POSBlagajnaStavke.ZaglavljeID IN (" +
        (ids.isEmpty() ? QStringLiteral("NULL") : ids) +
        ") AND ISNULL(FisKatalog.SzbID, '') <> '' "
        "ORDER BY POSBlagajnaZaglavlja.Broj, POSBlagajnaStavke.ID";
    ado::TADOQuery q;
    bool otvoren = false;
    // A failed query is shown together with its SQL and not passed on. The flag then leads into
    // the same exit as an empty result and keeps IsEmpty from being asked of a query that did not
    // open.
    try {
        q.SetConnection(&conn);
        q.SetParamCheck(false);
        q.SQL.SetText(sql);
        q.Open();
        otvoren = true;
    } catch (const std::exception& e) {
        framework::ShowMessage(ado::messageOf(e) + "\r\n\r\n" + sql);
    }
    QStringList greske;
    if (!otvoren || q.IsEmpty())
        greske << QStringLiteral("- Broj stavki: 0");
    else if (q.FieldByName("oibSeller").AsString().trimmed().isEmpty())
        greske << QStringLiteral("- Nedostaje OIB prodavatelja (Prodavatelj nije validiran).");
    if (!greske.isEmpty()) {
        for (const QString& g : greske)
            porukaGreske += "\r\n" + g;
        porukaGreske = porukaGreske.trimmed();
        return {};
    }
    // Prices have a point and two decimals on every workstation, while quantities go through
    // brojRadneStanice with the local separator: with a decimal comma, a price of 12.5 is sent as
    // "12.50" and a quantity of 2.5 as "2,5".
    rtl::FormatSettings tocka = rtl::userFormatSettings();
    tocka.DecimalSeparator = '.';
    // The ordered variant writes the keys in the order they are assigned below; the plain json
    // type would sort them by name.
    nlohmann::ordered_json niz = nlohmann::ordered_json::array();
    for (q.First(); !q.Eof(); q.Next()) {
        auto t = [&q](const char* polje) {
            return q.FieldByName(QString::fromLatin1(polje)).AsString().trimmed();
        };
        // Number, premises mark, till mark and year, so receipt 15 of "PJ1" at till "2" in 2024
        // gives "15_PJ1_2_2024". All items of a receipt share the value. A missing part leaves its
        // underscores in place, as in "15___2024".
        const QString transakcija =
            t("Broj") + "_" + t("OznakaPJ") + "_" + t("FiskalnaOznakaBlagajne") + "_" + t("Godina");
        const ado::TField& kolicina = q.FieldByName("IzlaznaKolicina");
        const ado::TField& cijena = q.FieldByName("IzlaznaCijena");
        const ado::TField& datum = q.FieldByName("Datum");
        nlohmann::ordered_json o;
        o["pppId"] = t("pppId").toStdString();
        o["oibSeller"] = t("oibSeller").toStdString();
        o["transactionId"] = transakcija.trimmed().toStdString();
        o["packagingId"] = t("packagingId").toStdString();
        o["quantityPerBasicUnitOfMeasure"] =
            TfrmPOSFitosanitarniSustavPrijavaProdaje::StripNonConforming(t("OdobrenaKolicina"))
                .trimmed()
                .toStdString();
        // A NULL quantity or price is sent as an empty string, which keeps it distinct from a real
        // zero.
        o["quantityPerPackage"] =
            (kolicina.IsNull() ? QString() : brojRadneStanice(kolicina.AsCurrency())).toStdString();
        o["pricePerPackage"] =
            (cijena.IsNull() ? QString() : rtl::FormatFloat(u"0.00", cijena.AsCurrency(), tocka))
                .toStdString();
        o["oibCustomer"] = t("oibCustomer").toStdString();
        o["dateOfSale"] =
            (datum.IsNull() ? QString() : datum.AsDateTime().date().toString("yyyy-MM-dd")).toStdString();
        niz.push_back(o);
    }
    return QString::fromStdString(niz.dump());
}

namespace {

// The IDs are rebuilt as GUID literals again because they go straight into the statement, and an
// empty list returns early since "IN ()" is not valid SQL. The flag and today's date are set for
// all the receipts in one UPDATE.
void potvrdiPrijavu(ado::TADOConnection& conn, const QString& zaglavljaID) {
    const QString ids = listaID(zaglavljaID);
    if (ids.isEmpty())
        return;
    conn.Execute(
        "UPDATE POSBlagajnaZaglavlja SET FitoPotvrdaPrijaveProdaje = 1, FitoDatumVrijemePrijaveProdaje = " +
        shell::SQLDatum(QDate::currentDate()) + " WHERE ID IN (" + ids + ")");
}

} // namespace

// Confirms all or nothing: the receipts passed in are updated together, and a single refused item
// leaves every one of them unconfirmed.
bool PrijaviProdajuFitosanitarnomSustavu(ado::TADOConnection& conn, const QString& zaglavljaID,
                                         VrstaPrijaveProdaje vrsta, bool prikaziZahtjevOdgovor) {
    QString greska;
    const QString tijelo = PrijavaProdajeFitosanitarnomSustavu_json(conn, zaglavljaID, greska, vrsta);
    // A body that could not be built ends the report here, before anything is sent.
    if (!greska.isEmpty()) {
        framework::ShowMessage(kPrefiks + greska);
        return false;
    }
    TOdgovorList odgovori;
    QString poruka;
    const TParametriFis parametri{{"json", tijelo}};
    PozoviFisApi(conn, "Sales", &parametri, odgovori, poruka, prikaziZahtjevOdgovor);
    // At the till each refusal has a box of its own; the later report gathers them under the
    // client's text. A refused item leaves the report unconfirmed even under the status 200.
    bool odbijeno = false;
    // In the later report the appended text alone would already make poruka differ from "[200]".
    // At the till poruka stays untouched, so only odbijeno stops a confirmation there.
    for (int i = 0; i < odgovori.Count(); ++i) {
        const QString p = odgovori.Get(i).FverificationErrorMessage;
        if (p.isEmpty())
            continue;
        odbijeno = true;
        if (vrsta == VrstaPrijaveProdaje::NaBlagajni)
            framework::ShowMessage(kPrefiks + p);
        else
            poruka += "\r\n" + p;
    }
    poruka = poruka.trimmed();
    // The comparison is with the whole trimmed text, so a status followed by further text does not
    // count as success.
    if (poruka == "[200]" && !odbijeno) {
        potvrdiPrijavu(conn, zaglavljaID);
        return true;
    }
    if (!poruka.isEmpty())
        framework::ShowMessage(kPrefiks + poruka);
    return false;
}

// The net:: qualifier is required: inside the class the member of the same name hides the free
// function.
QString TfrmPOSFitosanitarniSustavPrijavaProdaje::PrijavaProdajeFitosanitarnomSustavu_json(
    const QString& FPOSBlagajnaZaglavljaID, QString& porukaGreske) {
    return net::PrijavaProdajeFitosanitarnomSustavu_json(veza(), FPOSBlagajnaZaglavljaID, porukaGreske,
                                                         VrstaPrijaveProdaje::Naknadna);
}

// The outcome reaches the user through the message boxes; the returned bool is not used. The final
// false is prikaziZahtjevOdgovor, handed on to the call.
void TfrmPOSFitosanitarniSustavPrijavaProdaje::PrijavaProdajeFitosanitarnomSustavu(
    const QString& PrijavaPOSBlagajnaZaglavljaID) {
    PrijaviProdajuFitosanitarnomSustavu(veza(), PrijavaPOSBlagajnaZaglavljaID, VrstaPrijaveProdaje::Naknadna,
                                        false);
}

// Writes the confirmation without sending a report. Unlike the button that marks receipts by hand,
// it also sets the report date.
void TfrmPOSFitosanitarniSustavPrijavaProdaje::Set_FitoPotvrdaPrijaveProdaje(
    const QString& FPOSBlagajnaZaglavljaID) {
    potvrdiPrijavu(veza(), FPOSBlagajnaZaglavljaID);
}

} // namespace net
