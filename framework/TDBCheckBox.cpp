/*
 * Keeps a check box and a Boolean field in step: refresh copies the field into the box, and a
 * click writes the field.
 */
#include "framework/TDBCheckBox.h"

#include "framework/Guard.h"
#include "platform/ado/TDataSource.h"

namespace framework {

TDBCheckBox::TDBCheckBox(const QString& text, QWidget* parent)
    : QCheckBox(text, parent), link_({.refresh = [this] { refresh(); }}) {
    connect(this, &QCheckBox::clicked, this,
            [this](bool checked) { Guard([this, checked] { clicked(checked); }); });
}

TDBCheckBox::~TDBCheckBox() = default;

void TDBCheckBox::refresh() {
    if (refreshing_)
        return;
    ado::TField* f = Field();
    const bool on = f && !f->IsNull() && f->AsBoolean();
    if (on != isChecked()) {
        refreshing_ = true;
        setChecked(on);
        refreshing_ = false;
    }
}

void TDBCheckBox::clicked(bool checked) {
    if (!Field()) {
        // Qt has already toggled the box by now, so refresh unticks it.
        refresh();
        return;
    }
    if (!link_.Edit())
        return;
    Field()->SetAsBoolean(checked);
    // Shows what the field holds after its change rules have run.
    refresh();
}

} // namespace framework
