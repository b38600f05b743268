/*
 * Keeps the help texts for settings and attaches them to the widgets that show them. A form gets
 * its help by matching each field widget's object name against the column names in a table of
 * texts; a match turns that row's caption into an underlined, clickable label. Longer topics are
 * returned as whole strings, which suit either the same caption hook or a small "?" button. Both
 * routes end in the same message box. The form's rows, captions and object names must be in place
 * before the matching pass, since it reads the layout once and does not see rows added later.
 */
#include "admin/PomocPostavki.h"

#include "framework/Poruke.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace admin {

namespace {

// Shows its text when the caption it watches is clicked.
class KlikNaNatpis : public QObject {
public:
    // The caption becomes the Qt parent, so the filter is deleted with it and nobody has to keep a
    // pointer to it.
    KlikNaNatpis(QLabel* natpis, QString tekst) : QObject(natpis), tekst_(std::move(tekst)) {}

protected:
    // Returning true ends the handling of the click, so neither the label nor a filter installed
    // earlier receives it. Every other event, including the press and other mouse buttons, returns
    // false and reaches the label as usual.
    bool eventFilter(QObject*, QEvent* e) override {
        // The type test has to come first: the static_cast is valid only once the event is known
        // to be a mouse event.
        if (e->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            framework::ShowMessage(tekst_);
            return true;
        }
        return false;
    }

private:
    QString tekst_;
};

} // namespace

// Each entry pairs a column name with its text. The name is later read as Latin-1 and the text as
// UTF-8, so keep names plain ASCII and this source saved as UTF-8, or the Croatian letters come
// out garbled. An entry whose name matches no field on the form has no effect.
const QList<PomocPolja>& PomocOpcihPostavki() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const QList<PomocPolja> pomoc = {
        {"BrojDanaZaZadnjiBackupPoZakljuckuBlagajne",
         "Radi zadnji backup svakih N dana\r\n\r\n"
         "Broj dana između dvije sigurnosne kopije na lokaciji za zadnji backup nakon zaključka "
         "blagajne:\r\n"
         "0 - nakon svakog zaključka,\r\n1 - nakon jednog dana,\r\n7 - svakih 7 dana.\r\n\r\n"
         "Ako lokacija za zadnji backup nije upisana, zadnji backup se ne radi."},
        {"PutanjaZaZadnjiBackupPoZakljuckuBlagajne",
         "Lokacija za zadnji backup\r\n\r\n"
         "Na toj lokaciji ostaju samo dvije zadnje sigurnosne kopije, sve ostalo se iz te mape "
         "uklanja.\r\n"
         "Mapa može biti lokalna ili na mreži, ali mora biti različita od ostalih mapa za backup.\r\n"
         "Ostavite je praznu ako ne želite zadnji backup.\r\n\r\n"
         "Zadnji backup se ne radi ni kada je za POS blagajnu ili vrstu dokumenta prodaje označeno "
         "\"Ne radi zaštitu podataka\"."},
        {"PutanjaZaBackupPoZakljuckuBlagajne",
         "Lokacija 1\r\n\r\n"
         "Mapa u koju se sprema sigurnosna kopija po zaključku blagajne ili klikom na zaštitu podataka "
         "u alatnoj traci.\r\n"
         "Ako nije upisana, ta se kopija ne radi. Mora biti različita od ostalih mapa za backup."},
        {"PutanjaZaBackupPoZakljuckuBlagajne2",
         "Lokacija 2\r\n\r\n"
         "Mapa u koju se sprema sigurnosna kopija po zaključku blagajne ili klikom na zaštitu podataka "
         "u alatnoj traci.\r\n"
         "Ako nije upisana, ta se kopija ne radi. Mora biti različita od ostalih mapa za backup."},
        {"BrojKopijaZaBackupPoZakljuckuBlagajne",
         "Broj sigurnosnih kopija koje se čuvaju na lokacijama 1 i 2.\r\n\r\n"
         "Ako koristite ovu opciju, upišite broj između 1 i 10."},
        {"FisTrenutnoArhiviranjeXMLuZIP",
         "Kada je uključeno, XML datoteke fiskalizacije arhiviraju se u ZIP odmah pri fiskalizaciji "
         "svakog računa."},
        {"FisSOAP_URL",
         "Primjer SOAP parametara:\r\n\r\n- Timeout: 6000\r\n- URL: https://cis.porezna-uprava.hr:8449/"
         "FiskalizacijaService\r\n- Port: 8449\r\n- Action: FiskalizacijaService"},
        {"FisSOAP_URL_Test",
         "Primjer SOAP parametara:\r\n\r\n- Timeout: 6000\r\n- URL: https://cistest.apis-it.hr:8449/"
         "FiskalizacijaServiceTest\r\n- Port: 8449\r\n- Action: FiskalizacijaServiceTest"},
        {"FisAdresaRutera",
         "Adresa routera.\r\n\r\nPrimjer: 192.168.1.1 za ADSL router,\r\n127.0.0.1 za USB mobilne "
         "stickove."},
        {"FisTimeoutZatvaranjaForme",
         "Vrijeme u ms nakon kojeg se zatvara forma prikaza fiskalizacije.\r\n\r\nPrimjer: 2000 ms"},
        {"FisTimeoutStatusa",
         "Vrijeme u ms prikaza statusa fiskalizacije; nešto više od SOAP timeouta.\r\n\r\nPrimjer: 6500 ms"},
        {"POSZadnjiSatZaIzdavanjeRacunaSljedecegDana",
         "Ako blagajna prethodnog dana nije zaključena, izdavanje računa s datumom prethodnog dana "
         "dozvoljeno je sljedećeg dana samo do ovog sata.\r\n\r\n"
         "Dozvoljen je upis 0 - 23. Sve drugo se tretira kao 0.\r\n\r\n"
         "Npr. uz 7 izdavanje s datumom prethodnog dana dozvoljeno je do 6:59."},
        {"EMailAdresa",
         "E-mail FROM\r\n\r\nAdresa koja stoji u FROM sekciji e-maila. Ako nije upisana, uzima se "
         "adresa poslovnog subjekta.\r\n\r\n"
         "Pružatelji usluga mogu odbiti adrese drugih pružatelja, a uz sigurnu vezu i svaku adresu "
         "osim korisničkog imena."},
        {"EMail_SMTP_Port",
         "Port SMTP servera:\r\n\r\n25 - pretpostavljeni, bez sigurne veze\r\n587 - TLS\r\n465 - SSL"},
        {"EMail_User",
         "Korisničko ime kod pružatelja e-mail usluge (najčešće, ali ne nužno, e-mail adresa)."},
    };
    return pomoc;
}

// The 177 px default is only wording here; nothing in this function applies it, so the text has to
// be kept in step with the code that does.
QString PomocQRKoda() {
    return QStringLiteral("Širina QR koda u pikselima:\r\n\r\n90 px = 2,0 cm\r\n135 px = 2,9 cm\r\n"
                          "157 px = 3,4 cm\r\n176 px = 3,8 cm\r\n\r\n"
                          "Uračunat je rub od 4 mm.\r\n\r\nAko nije definirano, onda je 177 px.");
}

QString PomocObrtnika() {
    return QStringLiteral(
        "Kada je uključeno, knjiženja obrtnika smiju ponoviti isti broj za isti dokument unutar "
        "godine.\r\n"
        "Ostavite isključeno ako brojevi moraju biti jedinstveni unutar godine i dokumenta.\r\n\r\n"
        "Opcija je vezana uz nadogradnju baze: pogrešna postavka dovodi do pogrešnih knjiženja i "
        "neuspjele nadogradnje.");
}

QString PomocNarudzbi() {
    return QStringLiteral(
        "Postavke web narudžbi nalaze se na više mjesta:\r\n\r\n"
        "- poslovne jedinice: automatska provjera narudžbi i njen interval,\r\n"
        "- ova grupa: korisničko ime za stranicu narudžbi i poslovna jedinica,\r\n"
        "- postavke API-ja: naziv API-ja \"welmoapi\", korisničko ime i lozinka web servisa, API ključ "
        "jednak lozinci i osnovna adresa web API-ja.");
}

// Sentences are broken by hand with \r\n and indented with blanks, so rewording one means breaking
// its lines again.
QString PomocKorisnika() {
    return QStringLiteral(
        "Ako na istom SQL serveru imamo više baza\r\nu koje dodajemo iste ili različite korisnike,\r\n"
        "važe ova pravila:\r\n\r\n- Pri dodavanju korisnika ne treba voditi računa\r\n"
        "   o UserID broju jer se on automatski dodjeljuje\r\n"
        "   korisniku na pojedinoj bazi, tako da isti korisnik\r\n"
        "   u dvije baze može imati različit UserID.\r\n\r\n"
        "- Kada na dvije baze imamo istog korisnika\r\n"
        "   uvijek vrijedi samo zadnja upisana lozinka\r\n"
        "   pri dodavanju ili ažuriranju tog korisnika.");
}

// The menu path is typed out, not looked up: renaming a menu entry means editing this text too.
QString PomocLogPolja() {
    return QStringLiteral(
        "Pravo za aktiviranje prikaza LOG polja u gridovima.\r\n\r\nAktiviranje prikaza:\r\n"
        "Program - Administratorski alati - Prikaz log polja: Uključi prikaz LOG "
        "polja\r\n\r\n"
        "Aktiviranje prikaza vrijedi samo u tekućoj instanci Welmoa i ne pamti se.");
}

// A second call on the same caption adds another filter. Qt asks the newest one first and it
// consumes the click, so the latest text is shown while the older filter stays idle until the
// label is destroyed.
void PoveziPomocNatpisa(QLabel* natpis, const QString& tekst) {
    // Works on a copy of the label's font, so family and size stay as they were and only the
    // underline is added.
    QFont f = natpis->font();
    f.setUnderline(true);
    natpis->setFont(f);
    natpis->setCursor(Qt::PointingHandCursor);
    natpis->installEventFilter(new KlikNaNatpis(natpis, tekst));
}

// Names are compared whole and case-sensitively: a field named "FisSOAP_URL_Test" gets its own
// text and not that of "FisSOAP_URL". Fields without an entry keep a plain caption.
void PoveziPomocPolja(QFormLayout* forma, const QList<PomocPolja>& pomoc) {
    for (int r = 0; r < forma->rowCount(); ++r) {
        QLayoutItem* polje = forma->itemAt(r, QFormLayout::FieldRole);
        QLayoutItem* natpis = forma->itemAt(r, QFormLayout::LabelRole);
        // Skips rows without a caption, such as a widget spanning both columns, and rows whose
        // field is a nested layout; a widget inside such a layout is not found even if its name
        // matches.
        if (!polje || !polje->widget() || !natpis)
            continue;
        // Null when the caption is not a QLabel; the condition in the loop below tests it before
        // use.
        auto* l = qobject_cast<QLabel*>(natpis->widget());
        // The loop does not stop at a match, so with duplicate names the last entry's text would
        // be the one shown.
        for (const PomocPolja& p : pomoc)
            if (l && polje->widget()->objectName() == QLatin1String(p.stupac))
                PoveziPomocNatpisa(l, QString::fromUtf8(p.tekst));
    }
}

// The text is captured by value and the connection is bound to the button, so both live exactly as
// long as it does. With a null parent the caller has to place the button in a layout or delete it.
QPushButton* GumbPomoci(const QString& tekst, const QString& naziv, QWidget* parent) {
    auto* b = new QPushButton(QStringLiteral("?"), parent);
    b->setObjectName(naziv);
    b->setFixedWidth(28);
    QObject::connect(b, &QPushButton::clicked, b, [tekst] { framework::ShowMessage(tekst); });
    return b;
}

} // namespace admin
