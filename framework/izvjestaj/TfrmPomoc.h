#pragma once

#include "framework/TfrmInheritForm.h"

#include <QUrl>

class QWebEngineView;

namespace framework::izvjestaj {

// The help window: the local HTML help page of the control that has the focus, found as
// {form}_{control}.html, else that of the nearest enclosing control, else {form}.html,
// else the help index, in {program folder}Pomoc.
class TfrmPomoc : public TfrmInheritForm {
public:
    TfrmPomoc(QWidget* Owner, QWidget* Control);

    QWebEngineView* wbMain;
    QUrl adresa; // the page the window opened

    // The address of the help page of a control.
    static QUrl adresaPomoci(const QWidget* Control);
};

} // namespace framework::izvjestaj
