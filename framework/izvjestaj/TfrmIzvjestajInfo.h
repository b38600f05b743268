#pragma once

#include <QDialog>

namespace framework::izvjestaj {

// The one-second notice that a report went to the printer.
class TfrmIzvjestajInfo : public QDialog {
public:
    explicit TfrmIzvjestajInfo(QWidget* Owner);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace framework::izvjestaj
