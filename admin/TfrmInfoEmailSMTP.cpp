/*
 * Shows a fixed table of outgoing-mail servers and ports in a dialog that changes nothing. All the
 * data sits in the constant array kProvideri, and the constructor copies it row by row into a
 * three-column grid. The class has no other logic: the close button goes straight to
 * QDialog::accept. A new entry in the array is enough to get a new row.
 */
#include "admin/TfrmInfoEmailSMTP.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace admin {

namespace {

// Plain C strings, so the table can be constexpr; they become QString only when the grid is
// filled.
struct Provider {
    const char* provider;
    const char* server;
    // Text and not a number, because some entries carry a remark with the port, as in "587 za
    // SSL/TLS".
    const char* port;
};
// The providers' outgoing-mail servers as they publish them.
constexpr Provider kProvideri[] = {
    {"Amis", "mail.amis.net", "25"},
    {"B-Net", "mail.b-net.hr", "25"},
    {"CarNet", "smtp.carnet.hr", "25"},
    {"GlobalNet", "mail.globalnet.hr", "25"},
    {"H1 Telekom", "mail.h1telekom.hr", "25"},
    {"Iskon", "mail.iskon.hr", "25"},
    {"MetroNet", "mail.metronet.hr", "25"},
    {"", "smtp.metronet.hr", "??? za SSL/TLS"},
    {"Optima", "mail.optinet.hr", "25"},
    {"", "mail.optinet.hr", "587 za SSL/TLS"},
    {"Tele 2", "mail.tele2.hr", "25"},
    {"Terracom", "mail.terracom.hr", "25"},
    {"A1 (VIP)", "mail.vip.hr", "25"},
    {"HT T-com", "mail.t-com.hr", "25"},
    {"", "smtp.t-com.hr", "465 za SSL/TLS"},
    {"Yahoo", "smtp.mail.yahoo.com", "465 za SSL/TLS"},
    {"Google", "smtp.gmail.com", "465 za SSL/TLS *"},
};

} // namespace

TfrmInfoEmailSMTP::TfrmInfoEmailSMTP(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmInfoEmailSMTP"));
    setWindowTitle(QStringLiteral("Info - e-mail - SMTP serveri i portovi"));
    // Closing only hides the dialog, so its lifetime stays with its owner or creator.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* l = new QVBoxLayout(this);
    auto* naslov = new QLabel(QStringLiteral("Podaci o SMTP serverima i portovima providera"), this);
    QFont f = naslov->font();
    f.setBold(true);
    naslov->setFont(f);
    l->addWidget(naslov);
    // The row count is taken from the array, so grid and data cannot drift apart.
    grdProvideri = new QTableWidget(static_cast<int>(std::size(kProvideri)), 3, this);
    grdProvideri->setObjectName(QStringLiteral("grdProvideri"));
    grdProvideri->setHorizontalHeaderLabels(
        {QStringLiteral("Provider"), QStringLiteral("SMTP server"), QStringLiteral("SMTP port")});
    grdProvideri->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdProvideri->verticalHeader()->hide();
    for (int r = 0; r < static_cast<int>(std::size(kProvideri)); ++r) {
        // Column 0 takes the name, 1 the server, 2 the port; the grid owns each item once it is
        // set.
        const Provider& p = kProvideri[r];
        for (int c = 0; c < 3; ++c)
            grdProvideri->setItem(r, c,
                                  new QTableWidgetItem(QString::fromUtf8(c == 0   ? p.provider
                                                                         : c == 1 ? p.server
                                                                                  : p.port)));
    }
    // Has to follow the filling loop, since the widths are measured from the cells present at the
    // time of the call.
    grdProvideri->resizeColumnsToContents();
    l->addWidget(grdProvideri, 1);
    // Explains the star that ends the port text of the entry "465 za SSL/TLS *".
    l->addWidget(new QLabel(QStringLiteral("* Samo ako je prijava na Google račun u jednom koraku\n"
                                           "  i ako je dopušten pristup manje sigurnim aplikacijama!"),
                            this));
    btnZatvori = new QPushButton(QStringLiteral("Zatvori"), this);
    btnZatvori->setObjectName(QStringLiteral("btnZatvori"));
    btnZatvori->setDefault(true);
    l->addWidget(btnZatvori, 0, Qt::AlignRight);
    connect(btnZatvori, &QPushButton::clicked, this, &QDialog::accept);
    resize(560, 520);
}

} // namespace admin
