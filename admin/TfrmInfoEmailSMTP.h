#pragma once

// "Info - e-mail - SMTP serveri i portovi": the SMTP servers and ports of common Internet providers,
// read only; opened from the e-mail page of the general settings.

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace admin {

class TfrmInfoEmailSMTP : public QDialog {
    Q_OBJECT
public:
    explicit TfrmInfoEmailSMTP(QWidget* owner = nullptr);

    QTableWidget* grdProvideri;
    QPushButton* btnZatvori;
};

} // namespace admin
